/*
 * Turns the rows of the orchard table into plant templates, reading for each row a text file of
 * nested blocks. CreateCityOrchardTemplates adds one template per row and has
 * ReadOrchardTemplateFile fill it; that passes each section to a reader of its own, and all of
 * them draw on the same token reader, so each must consume exactly its own words. Wrong words are
 * logged and reading goes on. The stages own prototype models, which stay loaded until
 * ReleaseOrchardPlantTemplateModels. The small queries at the end accept a null template or list.
 */
#include "Morvane_OrchardTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

namespace {

const int32_t NAME_CAPACITY = 256;
// The prototypes are shown, not hidden, so this distance is what keeps them from view.
const qeFloat3 TEMPLATE_PARK(2000.0f, 0.0f, 2000.0f);   // where prototype models wait, out of sight

QE_Assembly* LoadStageModel(const wChar* path)
{
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::LoadModelEntity(model, path, true, 0);
    model->SetPosition(TEMPLATE_PARK);
    model->ShowAssembly(true, 2);
    return model;
}

// Reads the token that opens a block (not checked); false when the file ended before it,
// which is logged as a block the file ends in (what was read is kept).
bool OpenBlock(QE_TokenReader& r)
{
    return r.Next() || r.NextInBlock();
}

// "Item:" name amount. An unknown name logs and its amount is skipped.
void ReadItem(QE_TokenReader& r, CContainer<ResourceAmount>* list, bool production)
{
    wChar name[NAME_CAPACITY] = {};
    r.ReadString(name, NAME_CAPACITY);
    const int32_t row = GetFieldId(ORCHARD_TEMPLATE_RESOURCES, name);
    if (row < 0) {
        LogMessage(production ? L"Error! CreateCityOrchardTemplates Production PerTile Item <%s> not exist in base"
                              : L"Error! CreateCityOrchardTemplates Upkeep PerTile Item <%s> not exist in base",
                   name);
        // Without this the amount would be taken for the next command and logged as a second
        // error.
        r.Next();
        return;
    }
    // Added after the name is known, so an unknown resource leaves no empty entry in the list.
    ResourceAmount* pair = InitResourceAmount(list->AddNew());
    pair->ResourceId = row;
    if (production) {
        float amount = 0.0f;
        r.ReadFloat(&amount);
        // An amount of 2.75 per tile becomes 2, and 0.9 becomes 0.
        pair->Amount = (int32_t)amount;        // whole units, cut toward zero
    } else {
        r.ReadInt(&pair->Amount);
    }
}

void ReadItemSection(QE_TokenReader& r, CContainer<ResourceAmount>* list, bool production)
{
    const wChar* section = production ? L"Production" : L"Upkeep";
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (!r.Is(L"PerTile:")) {
            LogMessage(L"Error! CreateCityOrchardTemplates %s wrong command <%s>", section, r.Token());
            // Passes over the wrong word alone; words that belong to it are then tested, and
            // logged, one by one.
            continue;
        }
        if (!OpenBlock(r)) {
            return;
        }
        while (r.NextInBlock()) {
            if (r.Is(L"Item:")) {
                ReadItem(r, list, production);
            } else {
                LogMessage(L"Error! CreateCityOrchardTemplates %s PerTile wrong command <%s>", section, r.Token());
            }
        }
    }
}

void ReadSeedtime(QE_TokenReader& r, OrchardPlantTemplate* t)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        const long month = wcstol(r.Token(), nullptr, 10);
        if (month < 0 || month > 11) {
            // The calendar counts months 0 to 11: no other month ever comes.
            LogMessage(L"Error! CreateCityOrchardTemplates Seedtime month <%s> is not 0 to 11", r.Token());
            continue;
        }
        // A month listed twice is stored twice, which does no harm: IsOrchardSeedtimeMonth stops
        // at the first match.
        t->Seedtime.AddValue((int32_t)month);
    }
}

void ReadTriple(QE_TokenReader& r, qeFloat3* v, bool three)
{
    if (three) {
        r.ReadFloat(&v->x);
        r.ReadFloat(&v->y);
        r.ReadFloat(&v->z);
        return;
    }
    float s = 1.0f;
    r.ReadFloat(&s);
    *v = qeFloat3(s, s, s);
}

void ReadVisualStage(QE_TokenReader& r, OrchardVisualStage* stage)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (r.Is(L"Color:")) {
            ReadTriple(r, &stage->Color, true);
        } else if (r.Is(L"Scale:")) {
            ReadTriple(r, &stage->Scale, false);
        } else if (r.Is(L"ScaleXYZ:")) {
            ReadTriple(r, &stage->Scale, true);
        } else if (r.Is(L"DurationFactor:")) {
            r.ReadFloat(&stage->DurationFactor);
        } else if (r.Is(L"Model:")) {
            wChar path[NAME_CAPACITY] = {};
            r.ReadString(path, NAME_CAPACITY);
            // The order of the "Model:" lines matters: a saved seedling keeps its model as an
            // index into this list, so reordering them changes how trees of existing saves look.
            stage->Models.Add(LoadStageModel(path));
        } else {
            LogMessage(L"Error! CreateCityOrchardTemplates VisualStages VisualStage wrong command <%s>", r.Token());
        }
    }
}

// "VisualStages:", "VisualFlowerStages:" and "VisualFruitStages:" share one grammar.
void ReadVisualStages(QE_TokenReader& r, CContainer<OrchardVisualStage>* stages, qeFloat3* startScale)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (r.Is(L"StartScale:")) {
            ReadTriple(r, startScale, false);
        } else if (r.Is(L"StartScaleXYZ:")) {
            ReadTriple(r, startScale, true);
        } else if (r.Is(L"VisualStage:")) {
            // The stage is added before its block is read, so it keeps its place even when it has
            // no model. Saved tree stages are indexes into this list, and loading falls back to an
            // earlier stage where a model is lacking.
            ReadVisualStage(r, stages->AddNew());
        } else {
            LogMessage(L"Error! CreateCityOrchardTemplates VisualStages wrong command <%s>", r.Token());
        }
    }
}

// The stages themselves remain, with their colours, scales and durations; only their models go.
// The list is emptied last, as the loop still needs its pointers.
void ReleaseStages(CContainer<OrchardVisualStage>& stages)
{
    for (uint32_t s = 0; s < stages.ElementNum(); s++) {
        CContainer<QE_Assembly>& models = stages[s]->Models;
        for (uint32_t m = 0; m < models.ElementNum(); m++) {
            models[m]->ReleaseAssemblyElements();
            models[m]->Release();
        }
        models.DeleteAllPointers();
    }
}

} // namespace

void ReadOrchardTemplateFile(OrchardPlantTemplate* t, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        return;                                // the file layer has said why
    }
    // A file that lacked them would lose its first command here.
    r.Next();                                  // the two leading words are not examined
    r.Next();
    while (r.Next()) {
        if (r.Is(L"Upkeep:")) {
            // Sections add to their lists, so a section that appears twice is joined, not
            // replaced.
            ReadItemSection(r, &t->Upkeep, false);
        } else if (r.Is(L"Production:")) {
            ReadItemSection(r, &t->Production, true);
        } else if (r.Is(L"Seedtime:")) {
            ReadSeedtime(r, t);
        } else if (r.Is(L"VisualStages:")) {
            ReadVisualStages(r, &t->VisualStages, &t->StartScale);
        } else if (r.Is(L"VisualFlowerStages:")) {
            ReadVisualStages(r, &t->VisualFlowerStages, &t->FlowerStartScale);
        } else if (r.Is(L"VisualFruitStages:")) {
            ReadVisualStages(r, &t->VisualFruitStages, &t->FruitStartScale);
        } else {
            LogMessage(L"Error! CreateCityOrchardTemplates wrong command <%s>", r.Token());
        }
    }
}

void CreateCityOrchardTemplates(CContainer<OrchardPlantTemplate>* list)
{
    const int32_t rows = GetBaseRowCount(ORCHARD_TEMPLATE_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // Added before the file is read and kept even if the file cannot be opened: the index in
        // the list must equal the table row, because OrchardSort is used as that index. Skipping a
        // bad row would give every later orchard the wrong plant. For the same reason the list has
        // to be empty at the start.
        OrchardPlantTemplate* t = list->AddNew();
        wChar path[NAME_CAPACITY];
        FormatString(path, NAME_CAPACITY, L"%s", QueryFieldString(ORCHARD_TEMPLATE_TABLE, row, ORCHARD_TEMPLATE_FILE));
        ReadOrchardTemplateFile(t, path);
        if (!IsOrchardTemplatePlantable(t)) {
            // Its orchards wait in the sowing stage: no tree could be given a model.
            LogMessage(L"Warning! CreateCityOrchardTemplates row %d <%s>: no tree stage with a model", row, path);
        }
    }
}

void ReleaseOrchardPlantTemplateModels(CContainer<OrchardPlantTemplate>* list)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        OrchardPlantTemplate* t = (*list)[i];
        ReleaseStages(t->VisualStages);
        ReleaseStages(t->VisualFlowerStages);
        ReleaseStages(t->VisualFruitStages);
    }
}

// Null for any index outside the list, such as the -1 of an orchard without a plant, so callers
// must test the result.
const OrchardPlantTemplate* OrchardTemplateAt(const CContainer<OrchardPlantTemplate>* list, int32_t index)
{
    if (!list || index < 0 || (uint32_t)index >= list->ElementNum()) {
        return nullptr;
    }
    return (*list)[(uint32_t)index];
}

bool IsOrchardSeedtimeMonth(const OrchardPlantTemplate* t, int32_t month)
{
    for (uint32_t i = 0; t && i < t->Seedtime.ElementNum(); i++) {
        if (*t->Seedtime[i] == month) {
            return true;
        }
    }
    return false;
}

// Looks at the first stage alone: a template whose models begin with the second stage does not
// count as plantable.
bool IsOrchardTemplatePlantable(const OrchardPlantTemplate* t)
{
    return t && t->VisualStages.ElementNum() > 0 && t->VisualStages[0]->Models.ElementNum() > 0;
}
