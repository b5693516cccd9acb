// The release of the production-building templates at the end of the game: what each
// template owns goes in a fixed order, then the templates themselves.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityRecords.h"
#include "QE_Assembly.h"

BuildStageEntry::BuildStageEntry() : Models(2, 2), AfterBurnModels(2, 2), FireModels(2, 2) {}

namespace {

// Every assembly gives up its elements first; then each is released and deleted.
void ReleaseModelList(CContainer<QE_Assembly>& models)
{
    for (uint32_t i = 0; i < models.ElementNum(); i++) {
        if (models[i]) {
            models[i]->ReleaseAssemblyElements();
        }
    }
    for (uint32_t i = 0; i < models.ElementNum(); i++) {
        if (models[i]) {
            models[i]->Release();
        }
    }
    models.DeleteAllPointers();
}

} // namespace

BuildStageEntry::~BuildStageEntry()
{
    // The release empties the lists first; an entry deleted without it still frees its models.
    ReleaseModelList(Models);
    ReleaseModelList(AfterBurnModels);
    ReleaseModelList(FireModels);
}

void ReleaseProductionBuildingTemplate(CProductionBuildingTemplate* buildingTemplate)
{
    if (!buildingTemplate) {
        return;
    }
    CContainer<BuildingStageRecord>& stages = buildingTemplate->BuildingStages;
    for (uint32_t s = 0; s < stages.ElementNum(); s++) {
        CContainer<BuildStageEntry>& entries = stages[s]->BuildStages;
        for (uint32_t e = 0; e < entries.ElementNum(); e++) {
            ReleaseModelList(entries[e]->Models);
            ReleaseModelList(entries[e]->AfterBurnModels);
            ReleaseModelList(entries[e]->FireModels);
        }
        entries.DeleteAllPointers();
    }
    stages.DeleteAllPointers();
    buildingTemplate->BuildCostFlatFee.DeleteAllPointers();
    CContainer<TemplateProductionLine>& lines = buildingTemplate->ProductionLines;
    for (uint32_t l = 0; l < lines.ElementNum(); l++) {
        TemplateProductionLine* line = lines[l];
        line->ProductionFlatFee.DeleteAllPointers();
        line->ProductionPerTile.DeleteAllPointers();
        line->ProductionPerWorker.DeleteAllPointers();
        line->UpkeepFlatFee.DeleteAllPointers();
        line->UpkeepPerTile.DeleteAllPointers();
        line->UpkeepPerWorker.DeleteAllPointers();
    }
    lines.DeleteAllPointers();
    buildingTemplate->OnCreateScript.ReleaseScriptAct();
    buildingTemplate->OnDestroyScript.ReleaseScriptAct();
    buildingTemplate->OnUpgradeScript.ReleaseScriptAct();
}

void ReleaseProductionBuildingTemplateList(CContainer<CProductionBuildingTemplate>* list)
{
    if (!list) {
        return;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        ReleaseProductionBuildingTemplate((*list)[i]);
    }
    list->DeleteAllPointers();
}
