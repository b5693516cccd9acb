// The release of the production-building templates at the end of the game: what each
// template owns goes in a fixed order, then the templates themselves.

#include "Morvane_BuildingTemplates.h"
#include "QE_Assembly.h"

namespace {

// Every assembly gives up its elements first; then each is released and deleted.
void ReleaseModelList(CContainer<QE_Assembly>& models)
{
    // A null entry is skipped in both passes, so a list with gaps is accepted.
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

// Releases what the template owns but not the template object, which the caller still has to
// delete; a null template is ignored.
void ReleaseProductionBuildingTemplate(CProductionBuildingTemplate* buildingTemplate)
{
    if (!buildingTemplate) {
        return;
    }
    CContainer<TemplateBuildingStage>& stages = buildingTemplate->BuildingStages;
    // Works from the inside out, because the models can only be reached through their entry and
    // the entries through their stage. Two stages of three entries each make 18 calls of
    // ReleaseModelList. Stage and entry pointers are read unchecked, so they must not be null.
    for (uint32_t s = 0; s < stages.ElementNum(); s++) {
        CContainer<TemplateBuildStage>& entries = stages[s]->Stages;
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
        // The six cost lists must go while the line that holds them still exists.
        TemplateProductionLine* line = lines[l];
        line->ProductionFlatFee.DeleteAllPointers();
        line->ProductionPerTile.DeleteAllPointers();
        line->ProductionPerWorker.DeleteAllPointers();
        line->UpkeepFlatFee.DeleteAllPointers();
        line->UpkeepPerTile.DeleteAllPointers();
        line->UpkeepPerWorker.DeleteAllPointers();
    }
    lines.DeleteAllPointers();
    buildingTemplate->OnCreate.ReleaseScriptAct();
    buildingTemplate->OnDestroy.ReleaseScriptAct();
    buildingTemplate->OnUpgrade.ReleaseScriptAct();
}

// The list object itself stays with the caller.
void ReleaseProductionBuildingTemplateList(CContainer<CProductionBuildingTemplate>* list)
{
    if (!list) {
        return;
    }
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        // A null element passes through here harmlessly, since the callee returns at once.
        ReleaseProductionBuildingTemplate((*list)[i]);
    }
    list->DeleteAllPointers();
}
