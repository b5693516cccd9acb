/*
 * Adds production buildings to the city's list, answers questions about that list, and lends the
 * building code the game functions it calls through BuildingServicesTable. The table points at
 * these functions only once InstallBuildingServices has run. AddNewProductionBuilding sets a
 * building up and appends it to GameGlobal.Buildings; the state search, the access by index and
 * the storage count all read that one list.
 */
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStorage.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

float DayLength()
{
    return GetDayLength(&GameGlobal.GameCalendar);
}

void EnableRequirementInList(const wChar* name)
{
    CContainer<SaveRequirement>& requirements = GameGlobal.Saved.Requirements;
    for (uint32_t i = 0; i < requirements.ElementNum(); i++) {
        // The loop does not stop at a match, so entries that share a name are all enabled; the
        // comparison is case-sensitive.
        if (requirements[i] && wcscmp(requirements[i]->Name, name) == 0) {
            requirements[i]->Enabled = 1;
        }
    }
}

void SetTownHallLevel(int32_t level)
{
    GameGlobal.Player.TownHallLevel = level;
}

} // namespace

// Both state bounds are inclusive: 7 to 8 finds a building under construction or complete, 8 to 8
// only a complete one. A negative template number matches nothing.
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState)
{
    if (templateNumber < 0) {
        return false;
    }
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (b && b->BuildingType == templateNumber && b->BuildingState >= minimumState &&
            b->BuildingState <= maximumState) {
            return true;
        }
    }
    return false;
}

void SetBuildingWinterLook(CMVOrvaneProductionBuilding* building, bool winter)
{
    if (building && building->WinterAssembly) {
        building->WinterAssembly->ShowAssembly(winter, 2);
    }
}

void InstallBuildingServices()
{
    // Assigning a fresh table first puts entries not set below back to their defaults.
    BuildingServicesTable = BuildingServices();
    BuildingServicesTable.DayLength = DayLength;
    BuildingServicesTable.SetupFromTemplate = SetupBuildingFromTemplate;
    BuildingServicesTable.EnableRequirementInList = EnableRequirementInList;
    BuildingServicesTable.SetTownHallLevel = SetTownHallLevel;
}

/*
================
AddNewProductionBuilding

A level above 0 places the building at that stage, already under construction (state 7).
The cost is taken with the city stock (stand-in: there is no stock to take it from yet).
================
*/
CMVOrvaneProductionBuilding* AddNewProductionBuilding(CMVPlayer* city, int32_t type, const qeFloat3& position,
                                                      const qeMatrix& rotation, int32_t level, bool payCost,
                                                      const qeFloat3& endPosition, const qeFloat3& direction,
                                                      int32_t variant)
{
    (void)city;
    (void)payCost;
    if (type < 0 || type >= GetBaseRowCount(BUILDING_KIND_TABLE)) {
        LogMessage(L"Error! AddNewProductionBuilding kind %d outside the building table", type);
        return nullptr;
    }
    CMVOrvaneProductionBuilding* building = new CMVOrvaneProductionBuilding;
    // Level 0 starts in state 0; the placement tool's level 3 for a town centre starts in state 7.
    CreateCityProductionBuilding(building, type, position, rotation, level, true, endPosition, direction, variant,
                                 level == 0 ? 0 : 7);
    GameGlobal.Buildings.Add(building);
    return building;
}

int32_t GetCityBuildingCount()
{
    return (int32_t)GameGlobal.Buildings.ElementNum();
}

QE_Assembly* GetCityBuildingAssembly(int32_t index)
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    // Empty slots are included in GetCityBuildingCount, so a valid index can still give null.
    if (index < 0 || (uint32_t)index >= GameGlobal.Buildings.ElementNum() || !GameGlobal.Buildings[(uint32_t)index]) {
        return nullptr;
    }
    return GameGlobal.Buildings[(uint32_t)index]->Assembly;
}

void RecalculateInventorySpace(CMVPlayer* player)
{
    if (player) {
        // The capacity is recounted from the whole list and replaced, not added to, so repeated
        // calls do no harm; a new building must already be in the list to count.
        player->StorageCapacity = CountCityStorageCapacity(&GameGlobal.Buildings);
    }
}
