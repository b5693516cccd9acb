// The city's requirement switches.
#include "QDL2_Requirements.h"
#include "Morvane_BuildingRequirements.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityServices.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// The game's list; none (no entry found) before the game has installed it.
SaveRequirement* FindRequirement(const wChar* key)
{
    // The pointer is tested at every lookup because the list is not this file's own: it belongs to
    // the city services and may not be set yet.
    if (!CityServicesTable.Requirements) {
        return nullptr;
    }
    CContainer<SaveRequirement>& list = *CityServicesTable.Requirements;
    // A null key ends the loop before wcscmp can read it. Empty slots are skipped, and with
    // duplicate keys the first one in list order is found.
    for (uint32_t i = 0; key && i < list.ElementNum(); i++) {
        if (list[i] && wcscmp(list[i]->Name, key) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

} // namespace

void FillRequirementList(CContainer<SaveRequirement>* list)
{
    // The old entries go first, so a second fill does not double the list. A pointer to an entry
    // must not be kept across this call.
    list->DeleteAllPointers();
    const int32_t rows = GetBaseRowCount(BUILDING_REQUIREMENT_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        SaveRequirement* entry = list->AddNew();
        copywchar(QueryFieldString(BUILDING_REQUIREMENT_TABLE, row, 1), SAVE_NAME_UNITS, entry->Name);
        // The last unit is zeroed after the copy, so the wcscmp in FindRequirement meets an end
        // even when the key fills the whole field.
        entry->Name[SAVE_NAME_UNITS - 1] = 0;
        entry->Enabled = 0;
    }
}

bool EnableRequirementInList(const wChar* key)
{
    // Tested before the lookup so that a null key has its own message and never reaches the %s
    // below.
    if (!key) {
        LogMessage(L"Error! EnableRequirementInList: no requirement key");
        return false;
    }
    SaveRequirement* entry = FindRequirement(key);
    if (!entry) {
        LogMessage(L"Error EnableRequirementInList Req <%s> not exist!", key);
        return false;
    }
    entry->Enabled = 1;
    return true;
}

bool IsRequirementEnabled(const wChar* key)
{
    const SaveRequirement* entry = FindRequirement(key);
    return entry && entry->Enabled != 0;
}
