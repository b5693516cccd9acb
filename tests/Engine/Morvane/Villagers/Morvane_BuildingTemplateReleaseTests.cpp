// The release of the production-building templates: what a template gives up (stage
// models, flat build costs, production lines, event scripts), what it keeps until it is
// deleted (per-tile costs), and the list release.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_BuildingTemplates.h"
#include "QE_Assembly.h"
#include "QE_ScriptSystem.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

void AddCosts(CContainer<ResourceAmount>& list, int32_t count)
{
    for (int32_t i = 0; i < count; i++) {
        ResourceAmount* cost = list.AddNew();
        cost->ResourceId = i;
        cost->Amount = 10 * (i + 1);
    }
}

// A template with two construction stages: the first with one build step holding models
// in all three lists, the second with a step whose model lists are empty.
CProductionBuildingTemplate* FullTemplate()
{
    CProductionBuildingTemplate* t = new CProductionBuildingTemplate;
    TemplateBuildingStage* stage = t->BuildingStages.AddNew();
    stage->WorkerMax = 4;
    TemplateBuildStage* step = stage->Stages.AddNew();
    step->Models.AddNew();
    step->Models.AddNew();
    step->AfterBurnModels.AddNew();
    step->FireModels.AddNew();
    t->BuildingStages.AddNew()->Stages.AddNew();
    AddCosts(t->BuildCostFlatFee, 2);
    AddCosts(t->BuildCostPerTile, 3);
    TemplateProductionLine* line = t->ProductionLines.AddNew();
    AddCosts(line->UpkeepFlatFee, 1);
    AddCosts(line->ProductionPerWorker, 2);
    t->ProductionLines.AddNew();               // all six lists empty
    return t;
}

TEST(TemplateRelease, ATemplateGivesUpStagesFlatCostsLinesAndScriptsButKeepsPerTileCosts)
{
    CProductionBuildingTemplate* t = FullTemplate();
    ASSERT_TRUE(WriteFileBytes(L"OnCreate.sal", "int r = 1 ;\n"));
    ASSERT_TRUE(t->OnCreate.CreateScriptAct(L"OnCreate.sal", nullptr));
    ASSERT_TRUE(t->OnUpgrade.CreateScriptAct(L"OnCreate.sal", nullptr));
    ReleaseProductionBuildingTemplate(t);
    EXPECT_EQ(0u, t->BuildingStages.ElementNum());
    EXPECT_EQ(0u, t->BuildCostFlatFee.ElementNum());
    EXPECT_EQ(0u, t->ProductionLines.ElementNum());
    ASSERT_EQ(3u, t->BuildCostPerTile.ElementNum());   // the destructor frees them
    EXPECT_EQ(30, t->BuildCostPerTile[2]->Amount);
    EXPECT_EQ(nullptr, t->OnCreate.Script);
    EXPECT_EQ(nullptr, t->OnDestroy.Script);
    EXPECT_EQ(nullptr, t->OnUpgrade.Script);
    ReleaseProductionBuildingTemplate(t);      // a second release finds nothing
    EXPECT_EQ(3u, t->BuildCostPerTile.ElementNum());
    delete t;
    StopAndReleaseAllScript();
}

TEST(TemplateRelease, AnEmptyTemplateIsLeftAsItWas)
{
    CProductionBuildingTemplate t;
    t.HouseType = 7;
    ReleaseProductionBuildingTemplate(&t);
    EXPECT_EQ(0u, t.BuildingStages.ElementNum());
    EXPECT_EQ(7, t.HouseType);
    ReleaseProductionBuildingTemplate(nullptr);
}

TEST(TemplateRelease, TheListReleasesEveryTemplateThenDeletesThemAll)
{
    CContainer<CProductionBuildingTemplate> list{ 4, 4 };
    ReleaseProductionBuildingTemplateList(&list);   // empty: nothing happens
    EXPECT_EQ(0u, list.ElementNum());
    list.Add(FullTemplate());
    list.Add(new CProductionBuildingTemplate);
    list.Add(FullTemplate());
    ReleaseProductionBuildingTemplateList(&list);
    EXPECT_EQ(0u, list.ElementNum());
    ReleaseProductionBuildingTemplateList(nullptr);
}

} // namespace
