/*
 * Turns the crop table into a list of templates by reading one text file of words per row.
 * CreateCityFarmTemplates walks the rows and hands each path to ReadCropTemplateFile, which picks
 * a reader by section word. The readers share one QE_TokenReader, so each has to consume its own
 * block to the end before the next section word can be recognised. Item names are resolved to rows
 * of the resource table, and model paths become prototype assemblies that the template owns until
 * ReleaseCropTemplateModels frees them.
 */
#include "Morvane_CropTemplates.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

namespace {

const int32_t CROP_NAME_CAPACITY = 256;
const qeFloat3 TEMPLATE_PARK(2000.0f, 0.0f, 2000.0f);   // where prototype models wait, out of sight

// The caller owns the new model and has to store it in a template, because
// ReleaseCropTemplateModels finds models only through their templates.
QE_Assembly* LoadCropModel(const wChar* path, bool show)
{
    QE_Assembly* model = new QE_Assembly;
    QE_Assembly::LoadModelEntity(model, path, true, 0);
    model->SetPosition(TEMPLATE_PARK);
    model->ShowAssembly(show, 2);
    return model;
}

// Reads the block's opening word; false when the file ended before it, which is logged as
// a block the file ends in (what was read is kept).
bool OpenBlock(QE_TokenReader& r)
{
    return r.Next() || r.NextInBlock();
}

// "Item:" name amount. An unknown name logs the look-up line (GetFieldId) and the block's
// own line and skips the amount.
void ReadItem(QE_TokenReader& r, CContainer<ResourceAmount>* list, bool realAmount, int32_t tableRow)
{
    wChar name[CROP_NAME_CAPACITY] = {};
    r.ReadString(name, CROP_NAME_CAPACITY);
    const int32_t row = GetFieldId(CROP_RESOURCE_TABLE, name);
    if (row < 0) {
        if (realAmount) {
            LogMessage(L"Error! CreateCityFarmTemplates Production PerTile Item <%s> not exist in base", name);
        } else {
            LogMessage(L"Error! CreateCityFarmTemplates Upkeep PerTile Item <%s> not exist in base Field:%d", name, tableRow);
        }
        // Left unread, the amount would come back to the loop in ReadItemSection as a word of its
        // own and be logged as a wrong command.
        r.Next();                              // the amount of the unknown item
        return;
    }
    ResourceAmount* pair = InitResourceAmount(list->AddNew());
    pair->ResourceId = row;
    if (realAmount) {
        float amount = 0.0f;
        r.ReadFloat(&amount);
        // A production amount written as 2.9 becomes 2. Upkeep amounts take the other branch and
        // are read as integers from the start.
        pair->Amount = (int32_t)amount;        // whole units, cut toward zero
    } else {
        r.ReadInt(&pair->Amount);
    }
}

// "Upkeep:" or "Production:": "PerTile:" blocks of items. The end of the file ends the
// section as it ends the block (nothing waits for a "}" that never comes).
void ReadItemSection(QE_TokenReader& r, CContainer<ResourceAmount>* list, bool production, int32_t tableRow)
{
    const wChar* section = production ? L"Production" : L"Upkeep";
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (!r.Is(L"PerTile:")) {
            LogMessage(L"Error! CreateCityFarmTemplates %s wrong command <%s>", section, r.Token());
            // Only this one word is skipped, so whatever follows an unknown command is tested as a
            // command in its turn.
            continue;
        }
        if (!OpenBlock(r)) {
            return;
        }
        while (r.NextInBlock()) {
            if (r.Is(L"Item:")) {
                ReadItem(r, list, production, tableRow);
            } else {
                LogMessage(L"Error! CreateCityFarmTemplates %s PerTile wrong command <%s>", section, r.Token());
            }
        }
    }
}

void ReadSeedtime(QE_TokenReader& r, CropTemplate* t)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        const long month = wcstol(r.Token(), nullptr, 10);
        // The range is tested on the long, before the value is narrowed to int32_t.
        if (month < 0 || month > 11) {
            // The calendar counts months 0 to 11: no other month ever comes, and the hint's
            // month names would be looked up past their table.
            LogMessage(L"Error! CreateCityFarmTemplates Seedtime month <%s> is not 0 to 11", r.Token());
            continue;
        }
        *t->SeedtimeMonths.Add(new int32_t) = (int32_t)month;
    }
}

// Fills a vector from three numbers, or spreads one number over all axes: "Scale: 0.5" gives (0.5,
// 0.5, 0.5). "Color:" comes through here too, with its three channels in x, y and z.
void ReadScale(QE_TokenReader& r, qeFloat3* scale, bool threeValues)
{
    if (threeValues) {
        r.ReadFloat(&scale->x);
        r.ReadFloat(&scale->y);
        r.ReadFloat(&scale->z);
        return;
    }
    float s = 1.0f;
    r.ReadFloat(&s);
    *scale = qeFloat3(s, s, s);
}

void ReadVisualStage(QE_TokenReader& r, CropVisualStage* stage)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (r.Is(L"Color:")) {
            ReadScale(r, &stage->Tint, true);
        } else if (r.Is(L"Scale:")) {
            ReadScale(r, &stage->Scale, false);
        } else if (r.Is(L"ScaleXYZ:")) {
            ReadScale(r, &stage->Scale, true);
        } else if (r.Is(L"DurationFactor:")) {
            r.ReadFloat(&stage->DurationFactor);
        } else if (r.Is(L"Model:")) {
            wChar path[CROP_NAME_CAPACITY] = {};
            r.ReadString(path, CROP_NAME_CAPACITY);
            // Model lines accumulate, and their order is the index a crop's ModelVariant refers
            // to. Reordering the lines in a template file therefore changes which model a saved
            // crop gets back.
            stage->Models.Add(LoadCropModel(path, true));
        } else {
            LogMessage(L"Error! CreateCityFarmTemplates VisualStages VisualStage wrong command <%s>", r.Token());
        }
    }
}

void ReadVisualStages(QE_TokenReader& r, CropTemplate* t)
{
    if (!OpenBlock(r)) {
        return;
    }
    while (r.NextInBlock()) {
        if (r.Is(L"StartScale:")) {
            ReadScale(r, &t->StartScale, false);
        } else if (r.Is(L"StartScaleXYZ:")) {
            ReadScale(r, &t->StartScale, true);
        } else if (r.Is(L"StaticModel:")) {
            wChar path[CROP_NAME_CAPACITY] = {};
            r.ReadString(path, CROP_NAME_CAPACITY);
            if (t->StaticModel) {              // a second line replaces the first without leaking it
                t->StaticModel->ReleaseAssemblyElements();
                t->StaticModel->Release();
                delete t->StaticModel;
            }
            // Loaded with showing switched off, unlike the stage models; PlacedCopy turns the
            // copies on when a loaded crop gets its static model.
            t->StaticModel = LoadCropModel(path, false);
        } else if (r.Is(L"VisualStage:")) {
            ReadVisualStage(r, t->VisualStages.AddNew());
        } else {
            LogMessage(L"Error! CreateCityFarmTemplates VisualStages wrong command <%s>", r.Token());
        }
    }
}

void FreeModel(QE_Assembly*& model)
{
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

} // namespace

void ReadCropTemplateFile(CropTemplate* t, const wChar* path, int32_t tableRow)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        return;                                // the file layer has said why
    }
    r.Next();                                  // the first word is not examined
    // Sections may come in any order and may repeat. A repeated item section appends to the same
    // list, so the first production item in the file stays at index 0.
    while (r.Next()) {
        if (r.Is(L"Upkeep:")) {
            ReadItemSection(r, &t->UpkeepPerTile, false, tableRow);
        } else if (r.Is(L"Production:")) {
            ReadItemSection(r, &t->ProductionPerTile, true, tableRow);
        } else if (r.Is(L"Seedtime:")) {
            ReadSeedtime(r, t);
        } else if (r.Is(L"VisualStages:")) {
            ReadVisualStages(r, t);
        } else {
            LogMessage(L"Error! CreateCityFarmTemplates wrong command <%s>", r.Token());
        }
    }
}

void CreateCityFarmTemplates(CContainer<CropTemplate>* list)
{
    const int32_t rows = GetBaseRowCount(CROP_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        CropTemplate* t = list->AddNew();
        wChar path[CROP_NAME_CAPACITY];
        // Going through "%s" keeps a percent sign in a path from being taken as a format
        // directive.
        FormatString(path, CROP_NAME_CAPACITY, L"%s", QueryFieldString(CROP_TABLE, row, CROP_TABLE_FILE));
        ReadCropTemplateFile(t, path, row);
    }
}

void ReleaseCropTemplateModels(CContainer<CropTemplate>* list)
{
    // Stage models get the same element release and Release call as in FreeModel, but their
    // deletion waits for DeleteAllPointers, after the loop has finished indexing the list. The
    // templates themselves stay in the list.
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        CropTemplate* t = (*list)[i];
        for (uint32_t s = 0; s < t->VisualStages.ElementNum(); s++) {
            CContainer<QE_Assembly>& models = t->VisualStages[s]->Models;
            for (uint32_t m = 0; m < models.ElementNum(); m++) {
                models[m]->ReleaseAssemblyElements();
                models[m]->Release();
            }
            models.DeleteAllPointers();
        }
        FreeModel(t->StaticModel);
    }
}

const CropTemplate* CropTemplateAt(const CContainer<CropTemplate>* list, int32_t index)
{
    // RebuildCropModels passes a CropSort straight from a save, so this test is what keeps a
    // damaged value from indexing outside the list.
    if (!list || index < 0 || (uint32_t)index >= list->ElementNum()) {
        return nullptr;
    }
    return (*list)[(uint32_t)index];
}

bool IsSeedtimeMonth(const CropTemplate* t, int32_t month)
{
    // The null test sits in the loop condition, so a null template gives false just like one
    // without months. A month listed twice does no harm, since the first match returns.
    for (uint32_t i = 0; t && i < t->SeedtimeMonths.ElementNum(); i++) {
        if (*t->SeedtimeMonths[i] == month) {
            return true;
        }
    }
    return false;
}
