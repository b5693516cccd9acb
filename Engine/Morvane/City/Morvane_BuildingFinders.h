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
CMVOrvaneProductionBuilding* GetNearestCaravanTradeBuilding(const BuildingList* list, const qeFloat3& position);
// Types 11, 12, 85.
CMVOrvaneProductionBuilding* GetNearestStockBuilding(const BuildingList* list, const qeFloat3& position);
// Types 11, 12, 85; when none, the first building of type 5 to 9 in any state.
CMVOrvaneProductionBuilding* GetNearestStockBuildingOrFallback(const BuildingList* list, const qeFloat3& position);
// The guild hall of a social class: class index 0 to 3 (peasants, labourers, merchants,
// gentry) takes type 57 to 60; any other index takes all four.
CMVOrvaneProductionBuilding* GetNearestGuildBuilding(const BuildingList* list, const qeFloat3& position,
                                                     int32_t classIndex);
// The first complete house in use of the template's house type that nobody lives in; a
// shelter (type 4) needs only a place left.
CMVOrvaneProductionBuilding* FindFreeHouseOfType(const BuildingList* list, int32_t houseType);
// Inmates of 168 months or more of every building within the radius, built or not.
int32_t CountOlderInmatesInRadius(const BuildingList* list, const qeFloat3& point, float radius);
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
// The city's influence point maximum: the points of every building of its list not queued
// for removal, sites too.
void RecalculateInfluencePointMax(CMVOrvanePlayer* city);

// The month's filing under the calendar's history year and month: the adult, young and child
// counts, and each resource kind's closing stock.
void RecordPopulationHistory(CMVOrvanePlayer* city, int32_t historyYear, int32_t month);
void RecordStockHistory(CMVOrvanePlayer* city, int32_t historyYear, int32_t month);

// The town's bell rings from the newest town centre: the loop "ChurchBell_Loop" is looked
// up once (a missing sound is logged and leaves the bell silent), the position kept and the
// ringing stopped.
void SetChurchBellPosition(CMVOrvanePlayer* city, const qeFloat3& position);
// Starts the bell at its position for the seconds given, or stops it; nothing without its sound.
void PlayChurchBell(CMVOrvanePlayer* city, bool start, float duration);
