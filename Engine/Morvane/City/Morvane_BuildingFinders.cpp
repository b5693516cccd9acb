#include "Morvane_BuildingFinders.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"

#include <cmath>
#include <cwchar>

namespace {

const float FAR_AWAY = 1000000.0f;             // the start distance: anything nearer wins

// The rows named by key are looked up once per program run; a missing row stays -1 and
// matches no building. The look-up is quiet: a data tree without those buildings is valid.
int32_t RowOf(const wChar* key)
{
    return GetFieldIdByColumn(TABLE_BUILDINGS, 1, key);
}

} // namespace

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
        for (int32_t t = 0; t < count && !listed; t++) {
            listed = types[t] >= 0 && types[t] == b->BuildingType;
        }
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
    static const int32_t university = RowOf(L"University");
    static const int32_t bookBinder = RowOf(L"BookBinder");
    const int32_t types[] = { 33, 36, 74, university, bookBinder };
    return GetNearestBuildingOfTypes(list, position, types, 5);
}

CMVOrvaneProductionBuilding* GetNearestIdleVisitBuilding(const BuildingList* list, const qeFloat3& position)
{
    static const int32_t types[] = { 17, 26, 35, 36, 37, 48, 49, 50, 74 };
    return GetNearestBuildingOfTypes(list, position, types, 9);
}

CMVOrvaneProductionBuilding* GetNearestTradeBuilding(const BuildingList* list, const qeFloat3& position)
{
    static const int32_t caravan = RowOf(L"CaravanTrade");
    const int32_t types[] = { 10, 26, 27, 30, 73, caravan };
    return GetNearestBuildingOfTypes(list, position, types, 6);
}

CMVOrvaneProductionBuilding* GetNearestStockOrTownBuilding(const BuildingList* list, const qeFloat3& position)
{
    static const int32_t types[] = { 11, 12, 85 };
    if (CMVOrvaneProductionBuilding* stock = GetNearestBuildingOfTypes(list, position, types, 3)) {
        return stock;
    }
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (b && b->BuildingType >= 5 && b->BuildingType <= 9) {
            return b;
        }
    }
    return nullptr;
}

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
    const int32_t type = building->BuildingType;
    if ((type >= 0 && type <= 4) || type == 84) {
        city->Houses.Add(building);
    } else if (type == 13) {
        city->Row13Buildings.Add(building);
    } else if (type == 51) {
        city->Row51Buildings.Add(building);
    }
}

float CountInfluencePointMax(const BuildingList* list)
{
    float total = 0.0f;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*list)[i];
        if (b && !b->RemovalFlag && b->Template) {
            total += (float)b->Template->InfluencePoint;
        }
    }
    return total;
}
