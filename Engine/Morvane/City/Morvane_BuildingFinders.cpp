/*
 * Answers questions about a city's buildings by walking a building list from start to end, and
 * keeps a few of the city's own records. The nearest-building searches differ only in the type
 * rows they hand to GetNearestBuildingOfTypes, which does the filtering and measuring.
 * FileBuildingInCityLists fills the list that RecalculateInfluencePointMax later sums. For the
 * bell, SetChurchBellPosition has to run before PlayChurchBell, since it supplies both the sound
 * id and the position.
 */
#include "Morvane_BuildingFinders.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>

namespace {

const float FAR_AWAY = 1000000.0f;             // the start distance: anything nearer wins

const int32_t OLDER_INMATE_AGE = 168;          // months: the inmates counted near a point
const int32_t HOUSE_TYPE_SHELTER = 4;          // a shared home: taken while it has room

// The rows named by key are looked up once per program run (each caller keeps its row in
// a static); a missing row is logged as every base link is, stays -1 and matches no building.
int32_t RowOf(const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(TABLE_BUILDINGS, 1, key);
    if (row < 0) {
        const BaseTable* table = GetBaseTable(TABLE_BUILDINGS);
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", table ? table->Name : L"", 1, key);
    }
    return row;
}

} // namespace

// A missing list or predicate gives false, because both are tested in the loop condition. The
// comparison is strict, so a building with radius 0 covers nothing, not even its own position.
bool IsInSpeedBonusArea(const BuildingList* list, const qeFloat3& point,
                        bool (*onSpeedBonusList)(const CMVOrvaneProductionBuilding* building))
{
    for (uint32_t i = 0; list && onSpeedBonusList && i < list->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*list)[i];
        if (b && !b->RemovalFlag && onSpeedBonusList(b) && DistanceFloat3(point, b->Position) < b->Radius) {
            return true;
        }
    }
    return false;
}

// One pass keeps the best candidate so far. With listed buildings at distances 40, 25 and 25, the
// second is returned, as the third is not strictly nearer.
CMVOrvaneProductionBuilding* GetNearestBuildingOfTypes(const BuildingList* list, const qeFloat3& position,
                                                       const int32_t* types, int32_t count)
{
    CMVOrvaneProductionBuilding* best = nullptr;
    float bestDistance = FAR_AWAY;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (!b || b->BuildingState != BUILDING_STATE_COMPLETE) {
            continue;
        }
        bool listed = false;
        // The test for a negative entry keeps the -1 of a failed key lookup from matching a
        // building whose own type is negative.
        for (int32_t t = 0; t < count && !listed; t++) {
            listed = types[t] >= 0 && types[t] == b->BuildingType;
        }
        // An unlisted building gets the start distance, which can never pass the strict test
        // below. A listed one at 1000000 or beyond is passed over in the same way.
        const float d = listed ? DistanceFloat3(position, b->Position) : FAR_AWAY;
        if (d < bestDistance) {
            bestDistance = d;
            best = b;
        }
    }
    return best;
}

CMVOrvaneProductionBuilding* GetNearestEducationBuilding(const BuildingList* list, const qeFloat3& position)
{
    // The static is set on the first call and kept, so the buildings table must be loaded by then;
    // a -1 from too early a call would last for the whole run.
    static const int32_t university = RowOf(L"University");
    static const int32_t bookBinder = RowOf(L"BookBinder");
    const int32_t types[] = { 33, 36, 74, university, bookBinder };
    return GetNearestBuildingOfTypes(list, position, types, 5);
}

CMVOrvaneProductionBuilding* GetNearestIdleVisitBuilding(const BuildingList* list, const qeFloat3& position)
{
    // The count passed below is written by hand and must follow the length of this array, here and
    // in the other searches.
    static const int32_t types[] = { 17, 26, 35, 36, 37, 48, 49, 50, 74 };
    return GetNearestBuildingOfTypes(list, position, types, 9);
}

CMVOrvaneProductionBuilding* GetNearestCaravanTradeBuilding(const BuildingList* list, const qeFloat3& position)
{
    static const int32_t caravan = RowOf(L"CaravanTrade");
    const int32_t types[] = { 10, 26, 27, 30, 73, caravan };
    return GetNearestBuildingOfTypes(list, position, types, 6);
}

CMVOrvaneProductionBuilding* GetNearestStockBuilding(const BuildingList* list, const qeFloat3& position)
{
    static const int32_t types[] = { 11, 12, 85 };
    return GetNearestBuildingOfTypes(list, position, types, 3);
}

CMVOrvaneProductionBuilding* GetNearestStockBuildingOrFallback(const BuildingList* list, const qeFloat3& position)
{
    if (CMVOrvaneProductionBuilding* stock = GetNearestStockBuilding(list, position)) {
        return stock;
    }
    // The fallback goes by list order, not distance, and tests no state, so the caller may get an
    // unfinished building, or null when there is none of these types either.
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (b && b->BuildingType >= 5 && b->BuildingType <= 9) {
            return b;
        }
    }
    return nullptr;
}

// BuildingType must be set before the call, as both the key and the type tests depend on it.
// Nothing here checks whether the building is already listed, so call it once per building.
void FileBuildingInCityLists(CMVOrvanePlayer* city, CMVOrvaneProductionBuilding* building)
{
    if (!city || !building) {
        return;
    }
    // The city's own list of every building, in the order the save writes them: the click
    // selection and the area demolition walk it.
    city->ProductionBuilding.Add(building);
    const wChar* key = QueryFieldString(TABLE_BUILDINGS, building->BuildingType, 1);
    if (wcscmp(key, L"IrrigationWell") == 0) {
        city->IrrigationWells.Add(building);
    } else if (wcscmp(key, L"ClothesShop") == 0) {
        city->ClothesShops.Add(building);
    } else if (wcscmp(key, L"FarmCenter") == 0) {
        city->FarmCenters.Add(building);
    }
    // This test is independent of the key test above, so a building can join a list by its key and
    // another by its type.
    const int32_t type = building->BuildingType;
    if ((type >= 0 && type <= 4) || type == 84) {
        city->Houses.Add(building);
    } else if (type == 13) {
        city->Row13Buildings.Add(building);
    } else if (type == 51) {
        city->Row51Buildings.Add(building);
    }
}

CMVOrvaneProductionBuilding* GetNearestGuildBuilding(const BuildingList* list, const qeFloat3& position,
                                                     int32_t classIndex)
{
    static const int32_t guilds[] = { 57, 58, 59, 60 };
    // A valid class passes a one-element slice of the array: class 2 points at the third entry and
    // searches for type 59 alone.
    if (classIndex >= 0 && classIndex < 4) {
        return GetNearestBuildingOfTypes(list, position, &guilds[classIndex], 1);
    }
    return GetNearestBuildingOfTypes(list, position, guilds, 4);
}

// Returns the first match in list order, without regard to distance. The house type comes from the
// template and is a different number from BuildingType.
CMVOrvaneProductionBuilding* FindFreeHouseOfType(const BuildingList* list, int32_t houseType)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (!b || b->BuildingState != BUILDING_STATE_COMPLETE || b->OutOfUse || !b->Template ||
            b->Template->HouseType != houseType) {
            continue;
        }
        const int32_t inmates = (int32_t)b->Inmates.ElementNum();
        // With MaxInmates 6, a shelter holding 5 is still free and one holding 6 is not. Any other
        // house is refused with a single inmate, however much room it has.
        if (houseType == HOUSE_TYPE_SHELTER ? inmates < b->MaxInmates : inmates == 0) {
            return b;
        }
    }
    return nullptr;
}

int32_t CountOlderInmatesInRadius(const BuildingList* list, const qeFloat3& point, float radius)
{
    int32_t count = 0;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*list)[i];
        // A building exactly at the radius is counted, unlike in IsInSpeedBonusArea. The distance
        // is measured to the building, not to the inmate.
        if (!b || DistanceFloat3(point, b->Position) > radius) {
            continue;
        }
        for (uint32_t k = 0; k < b->Inmates.ElementNum(); k++) {
            const CMVOrvaneHuman* inmate = b->Inmates[k];
            // The limit of 168 months is 14 years and is inclusive: inmates aged 167, 168 and 300
            // add 2.
            count += inmate && inmate->Age >= OLDER_INMATE_AGE ? 1 : 0;
        }
    }
    return count;
}

void RecalculateInfluencePointMax(CMVOrvanePlayer* city)
{
    if (!city) {
        return;
    }
    // The sum starts from zero each time, so the stored maximum stays as it was until this is
    // called again after a building is added, flagged for removal or given another template.
    float total = 0.0f;
    for (uint32_t i = 0; i < city->ProductionBuilding.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = city->ProductionBuilding[i];
        if (b && !b->RemovalFlag && b->Template) {
            total += (float)b->Template->InfluencePoint;
        }
    }
    city->InfluencePointMax = total;
}

void RecordPopulationHistory(CMVOrvanePlayer* city, int32_t historyYear, int32_t month)
{
    if (!city || historyYear < 0 || month < 0 || month >= 12) {
        return;
    }
    // The order here must match the indexes of MonthlyPopulationStats: 0 adults, 1 young, 2
    // children.
    const int32_t counts[3] = { city->AdultCount, city->YoungCount, city->ChildCount };
    for (int k = 0; k < 3; k++) {
        CContainer<PopulationYear>& years = city->MonthlyPopulationStats[k];
        // Rows are never created here: a year or month that the history has no place for is
        // dropped silently, and filing the same month again overwrites its count. The cast to
        // unsigned relies on the check for negative values above.
        PopulationYear* row = (uint32_t)historyYear < years.ElementNum() ? years[(uint32_t)historyYear] : nullptr;
        if (row && (uint32_t)month < row->ElementNum() && (*row)[(uint32_t)month]) {
            *(*row)[(uint32_t)month] = counts[k];
        }
    }
}

void RecordStockHistory(CMVOrvanePlayer* city, int32_t historyYear, int32_t month)
{
    if (city) {
        city->Resources.StoreMonthEndAmounts(historyYear, month);
    }
}

void SetChurchBellPosition(CMVOrvanePlayer* city, const qeFloat3& position)
{
    if (!city) {
        return;
    }
    // Only an id of -1 triggers the lookup, so a sound once found is kept when the bell moves.
    if (city->ChurchBellSoundId == -1) {
        city->ChurchBellSoundId = GetSoundByKeyName(L"ChurchBell_Loop", false);
    }
    city->ChurchBellPosition = position;
    city->ChurchBellTimer = 0.0f;
}

void PlayChurchBell(CMVOrvanePlayer* city, bool start, float duration)
{
    if (!city || city->ChurchBellSoundId == -1) {
        return;
    }
    // The duration goes into the city's timer only, not to the sound call, and is ignored when
    // stopping. The stop must use the same "-" name and sound id as the start.
    if (start) {
        PlaySound3D(city->ChurchBellPosition, L"-", city->ChurchBellSoundId, 1.0f, 0.1f);
        city->ChurchBellTimer = duration;
    } else {
        StopMusic(L"-", city->ChurchBellSoundId, 128, 0.0f);
        city->ChurchBellTimer = 0.0f;
    }
}
