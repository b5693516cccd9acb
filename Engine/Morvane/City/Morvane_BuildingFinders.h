#pragma once
// The city's searches for the nearest complete building of a kind of use: where villagers
// go to learn, to visit, to trade and to fetch from stock. Each looks at the buildings of
// the list that are complete (state 8) and takes the nearest one, the first of equals;
// none when no building qualifies.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;

const int32_t TABLE_BUILDINGS = 32;            // a building's type is its row

typedef CContainer<CMVOrvaneProductionBuilding> BuildingList;

// Types 33, 36, 74 and the rows keyed "University" and "BookBinder".
CMVOrvaneProductionBuilding* GetNearestEducationBuilding(const BuildingList* list, const qeFloat3& position);
// Types 17, 26, 35, 36, 37, 48, 49, 50, 74.
CMVOrvaneProductionBuilding* GetNearestIdleVisitBuilding(const BuildingList* list, const qeFloat3& position);
// Types 10, 26, 27, 30, 73 and the row keyed "CaravanTrade".
CMVOrvaneProductionBuilding* GetNearestTradeBuilding(const BuildingList* list, const qeFloat3& position);
// Types 11, 12, 85; when none, the first building of type 5 to 9 in any state.
CMVOrvaneProductionBuilding* GetNearestStockOrTownBuilding(const BuildingList* list, const qeFloat3& position);
// The nearest complete building whose type is one of the given ones (-1 entries skipped).
CMVOrvaneProductionBuilding* GetNearestBuildingOfTypes(const BuildingList* list, const qeFloat3& position,
                                                       const int32_t* types, int32_t count);

// True when the point is closer than its influence radius to a building of the list that
// is not queued for removal and that the predicate puts on the speed-bonus list; the first
// such building ends the search.
bool IsInSpeedBonusArea(const BuildingList* list, const qeFloat3& point,
                        bool (*onSpeedBonusList)(const CMVOrvaneProductionBuilding* building));

class CMVOrvanePlayer;

// A building of the city joins the city's list of every building and the lists of its kind:
// by its key name the irrigation wells, clothes shops or farm centres; by its type the houses
// (0 to 4 and 84), the gatherers (13) or the kind-51 list. A new building and a loaded one alike.
void FileBuildingInCityLists(CMVOrvanePlayer* city, CMVOrvaneProductionBuilding* building);
// The influence points of every building of the list not queued for removal, sites too.
float CountInfluencePointMax(const BuildingList* list);
