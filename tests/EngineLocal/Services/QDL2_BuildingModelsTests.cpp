// The construction models of a kind that no pass has loaded: the data tree's house row
// leaves its models to the model pass and no research unlocks the house, so the first
// building of it (or the building tool's start) loads them, once; a site then gets its
// stage model instead of the "Master assembly not loaded" error.
#include <gtest/gtest.h>
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TestDevice.h"

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Building models test", true), 0);

const qeMatrix Identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

uint32_t ModelsOfStage(const CProductionBuildingTemplate* t, uint32_t stage)
{
    return t->BuildingStages[0]->Stages[stage]->Models.ElementNum();
}

class BuildingModels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        List.LoadProductionBuildingTemplates();
        SavedList = BuildingTemplateList;
        BuildingTemplateList = &List;
        BuildingServicesTable = BuildingServices();
        House = GetFieldId(BUILDING_KIND_TABLE, L"House");
        Townhouse = GetFieldId(BUILDING_KIND_TABLE, L"Townhouse");
        ASSERT_GE(House, 0);
        ASSERT_GE(Townhouse, 0);
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->BuildingItems.DeleteAllPointers();
            GameGlobal.Buildings[i]->ReleaseAssembly();
        }
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.Player.Houses.ClearPointers();
        GameGlobal.Player.ProductionBuilding.ClearPointers();
        GameGlobal.BuildingsChanged = 0;
        BuildingTemplateList = SavedList;
        List.ReleaseProductionBuildingTemplates();
    }

    ProductionBuildingTemplateList  List;
    ProductionBuildingTemplateList* SavedList = nullptr;
    int32_t                         House = -1, Townhouse = -1;
};

TEST_F(BuildingModels, AKindWithoutItsModelsGetsThemOnceAndOthersAreLeftAsTheyAre)
{
    const CProductionBuildingTemplate* house = List.TemplateAt(House);
    const CProductionBuildingTemplate* hall = List.TemplateAt(Townhouse);
    ASSERT_EQ(0, house->ModelsLoaded) << "the house row should leave its models to the model pass";
    ASSERT_EQ(2u, house->BuildingStages[0]->Stages.ElementNum());
    ASSERT_EQ(0u, ModelsOfStage(house, 0));
    ASSERT_EQ(1, hall->ModelsLoaded);

    for (int pass = 0; pass < 2; pass++) {     // the second call finds them loaded
        LoadBuildingModelsWhenMissing(&List, House);
        EXPECT_EQ(1, house->ModelsLoaded);
        for (uint32_t stage = 0; stage < 2; stage++) {
            EXPECT_EQ(1u, ModelsOfStage(house, stage)) << "pass " << pass << ", stage " << stage;
        }
    }
    LoadBuildingModelsWhenMissing(&List, Townhouse);
    EXPECT_EQ(1u, ModelsOfStage(hall, 0)) << "the hall's models, loaded at start, are not loaded twice";

    // Kinds outside the list and no list are passed over.
    LoadBuildingModelsWhenMissing(&List, -1);
    LoadBuildingModelsWhenMissing(&List, (int32_t)List.Templates.ElementNum());
    LoadBuildingModelsWhenMissing(nullptr, House);
}

TEST_F(BuildingModels, TheFirstHouseSiteHasItsStageModel)
{
    LogCapture log;
    CMVOrvaneProductionBuilding* site = AddNewProductionBuilding(&GameGlobal.Player, House, qeFloat3(50.5f, 0, 61.5f),
                                                                 Identity, 0, false, qeFloat3(), qeFloat3(), -1);
    ASSERT_NE(nullptr, site);
    EXPECT_FALSE(log.Contains("Master assembly not loaded")) << log.Text();
    ASSERT_NE(nullptr, site->Assembly) << "the site has no copy of its stage model";
    EXPECT_GT(site->Assembly->Meshes.ElementNum(), 0u);
    EXPECT_FALSE(site->Assembly->IsShown()) << "a site at stage 0 stays hidden until it is built up";
    EXPECT_EQ(1, List.TemplateAt(House)->ModelsLoaded);
}

}   // namespace
