// The list of building templates with the pair bonuses, and the look-ups of the HUD and
// the tooltips (requirements, coin cost).
#include "Morvane_BuildingTemplates.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_BuildingRequirements.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

ProductionBuildingTemplateList* BuildingTemplateList = nullptr;

namespace {

// Crop fields, orchards and pens are no rows of the building table: they have codes.
int32_t PairBonusBuildingCode(const wChar* text)
{
    if (wcscmp(text, L"CropField") == 0) {
        return PAIR_BONUS_CROP_FIELD;
    }
    if (wcscmp(text, L"Orchard") == 0) {
        return PAIR_BONUS_ORCHARD;
    }
    if (wcscmp(text, L"Ranch") == 0) {
        return PAIR_BONUS_RANCH;
    }
    return GetFieldId(BUILDING_KIND_TABLE, text);
}

int32_t PairBonusKind(const wChar* text)
{
    return wcscmp(text, L"NONE") == 0 ? -1 : GetFieldId(BUILDING_BONUS_KIND_TABLE, text);
}

void LoadPairBonus(CContainer<BuildingPairBonus>* list, int32_t row)
{
    BuildingPairBonus* b = list->AddNew();
    FormatString(b->Name, 32, L"%s", QueryFieldString(BUILDING_PAIR_BONUS_TABLE, row, 2));
    b->BuildingA = PairBonusBuildingCode(QueryFieldString(BUILDING_PAIR_BONUS_TABLE, row, 3));
    b->BuildingB = PairBonusBuildingCode(QueryFieldString(BUILDING_PAIR_BONUS_TABLE, row, 4));
    b->Range = QueryFieldFloat(BUILDING_PAIR_BONUS_TABLE, row, 5);
    b->BonusValueA = QueryFieldFloat(BUILDING_PAIR_BONUS_TABLE, row, 7);
    b->BonusValueB = QueryFieldFloat(BUILDING_PAIR_BONUS_TABLE, row, 9);
    b->BonusA = PairBonusKind(QueryFieldString(BUILDING_PAIR_BONUS_TABLE, row, 6));
    b->BonusB = PairBonusKind(QueryFieldString(BUILDING_PAIR_BONUS_TABLE, row, 8));
}

} // namespace

/*
================
ProductionBuildingTemplateList::LoadProductionBuildingTemplates

One template per building table row, in row order, so that a template's index is its
building type; a row whose file does not open keeps a template of defaults. A file read
whole that held nothing after its first word (the reserved rows share one such file) set
nothing but the template's path: a later row naming the same path gets the same without
the file being opened and read again.
================
*/
void ProductionBuildingTemplateList::LoadProductionBuildingTemplates()
{
    const int32_t rows = GetBaseRowCount(BUILDING_KIND_TABLE);
    std::vector<std::wstring> emptyFiles;
    for (int32_t row = 0; row < rows; row++) {
        CProductionBuildingTemplate* t = Templates.AddNew();
        const wChar* path = QueryFieldString(BUILDING_KIND_TABLE, row, 7);
        const std::wstring name(path ? path : L"");
        if (std::find(emptyFiles.begin(), emptyFiles.end(), name) != emptyFiles.end()) {
            FormatString(t->FilePath, 256, L"%s", name.c_str());
            continue;
        }
        int32_t sections = -1;
        if (CreateCityProductionBuildingTemplate(t, path, row, &sections) && sections == 0) {
            emptyFiles.push_back(name);
        }
    }
    const int32_t pairs = GetBaseRowCount(BUILDING_PAIR_BONUS_TABLE);
    for (int32_t row = 0; row < pairs; row++) {
        LoadPairBonus(&PairBonuses, row);
    }
}

void ProductionBuildingTemplateList::ReleaseProductionBuildingTemplates()
{
    ReleaseProductionBuildingTemplateList(&Templates);
}

CProductionBuildingTemplate* ProductionBuildingTemplateList::TemplateAt(int32_t type) const
{
    if (type < 0 || (uint32_t)type >= Templates.ElementNum()) {
        return nullptr;
    }
    return Templates[(uint32_t)type];
}

int32_t GetRequirementCount(const CProductionBuildingTemplate* t)
{
    return (int32_t)t->Requirements.ElementNum();
}

// Indexes at or beyond the count answer false (not fulfilled) rather than reading past the list.
bool IsRequirementFulfilled(const CProductionBuildingTemplate* t, uint32_t i)
{
    if (!t || i >= t->Requirements.ElementNum() || !t->Requirements[i] || !BuildingRequirementList) {
        return false;
    }
    const wChar* name = t->Requirements[i]->Text;
    const CContainer<SaveRequirement>& list = *BuildingRequirementList;
    for (uint32_t k = 0; k < list.ElementNum(); k++) {
        if (list[k] && wcscmp(list[k]->Name, name) == 0 && list[k]->Enabled) {
            return true;
        }
    }
    return false;
}

int32_t GetRequirementRow(const CProductionBuildingTemplate* t, uint32_t i)
{
    if (!t || i >= t->Requirements.ElementNum() || !t->Requirements[i]) {
        return -1;
    }
    return GetFieldId(BUILDING_REQUIREMENT_TABLE, t->Requirements[i]->Text);
}

bool AreBuildingRequirementsFulfilled(const ProductionBuildingTemplateList* list, const wChar* name)
{
    const int32_t row = GetFieldId(BUILDING_KIND_TABLE, name ? name : L"");
    if (row < 0) {
        return true;
    }
    const CProductionBuildingTemplate* t = list->TemplateAt(row);
    if (!t) {
        return true;
    }
    for (uint32_t i = 0; i < t->Requirements.ElementNum(); i++) {
        if (!IsRequirementFulfilled(t, i)) {
            return false;
        }
    }
    return true;
}

// The amount of the last coin entry (resource row 0) of the flat build cost.
int32_t GetBuildCostCoins(const CProductionBuildingTemplate* t)
{
    int32_t coins = 0;
    for (uint32_t i = 0; i < t->BuildCostFlatFee.ElementNum(); i++) {
        if (t->BuildCostFlatFee[i]->ResourceId == 0) {
            coins = t->BuildCostFlatFee[i]->Amount;
        }
    }
    return coins;
}
