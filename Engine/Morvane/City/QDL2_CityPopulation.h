#pragma once
// The city's population steps: families move into better homes, the homeless find one, the
// monthly step ages the villagers, changes their classes, lets women conceive, youths leave
// home, immigrants arrive and single adults marry, and the weekly pass moves the villagers'
// satisfaction and class progress. All on the main thread, over the city services' villager
// list and the player's list of every building (Morvane_CityServices.h); without them a
// step does nothing.

#include <cstdint>

class CMVPlayer;
class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;

// The random draws of the steps (rand() % 101 rolls and the like). The game draws with
// rand(); a test may hand its own sequence in.
extern int (*CityPopulationRand)();
// The gender the next immigrant child and the next newborn get; it flips after each.
extern int32_t NextVillagerSex;

// How a homeless adult's family moved in: not at all, into an empty house or tent, or into a
// shelter with room for the whole family.
enum EHouseSearchResult : int32_t { HOUSE_SEARCH_NONE = 0, HOUSE_SEARCH_HOUSE = 1, HOUSE_SEARCH_SHELTER = 2 };

// What a caller of the house search tells it: the letter of its shelter log line, the log
// codes of the adult, the spouse and each child in the house case and in the shelter case,
// and whether the children gain the same housing satisfaction as their parents.
struct HouseSearchCaller {
    wchar_t ShelterLine = L'A';
    int32_t HouseCodes[3] = {};
    int32_t ShelterCodes[3] = {};
    bool    ChildrenGain = false;
};

// The family's size: the villager, a spouse and every child listed on the villager.
int32_t FamilySize(const CMVOrvaneHuman* villager);
// Finds the homeless adult's family a home among the buildings (an empty house of the best
// kind first, then a tent, then the first shelter with room left) and moves it in.
EHouseSearchResult SearchHouseForFamily(CMVOrvaneHuman* villager, const HouseSearchCaller& caller);

// Homeless men, then homeless women, move in with their families; then each homeless child
// is taken in by a married man whose home has room to spare.
void HouseHomelessVillagers(CMVPlayer* player);
// Every empty house takes the family of the next occupied tent, then the next empty houses
// each take one family out of the next occupied shelter.
void MoveFamiliesIntoHouses(CMVPlayer* player);
// The month's step (see the file's opening).
void UpdateMonthlyPopulation(CMVPlayer* player);
// The week's step: buildings' social impact, the global bonuses on the satisfaction, homes
// for the homeless and every adult's progress towards the class of its profession.
void UpdateWeeklyVillagers(CMVPlayer* player);
// A house whose living inmates are all children: each is taken in by a married man whose
// home has room to spare, or becomes homeless.
void TakeInChildrenLeftAlone(CMVPlayer* player);
