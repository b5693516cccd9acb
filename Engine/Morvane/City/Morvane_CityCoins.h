#pragma once
// The city's money, the stock entry of the resource "Coin": every panel, trade, production
// and building change goes through these, which keep the coin's monthly history, raise or
// clear the no-coins notice and hold the coins at 100000 in creative mode. Beside them,
// small queries of the city. Main thread only.

#include <cstdint>

class CMVOrvanePlayer;
class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
template <typename T>
class CContainer;

const float CITY_CREATIVE_COINS = 100000.0f;

void    IncCoinNo(CMVOrvanePlayer* player, int32_t amount);
float   DecCoinNo(CMVOrvanePlayer* player, int32_t amount);   // the coins left
int32_t GetCoinNo(CMVOrvanePlayer* player);                   // whole coins

// The tax multiplier of a game difficulty (0 easiest .. 3 hardest): 1.5, 1.0, 0.9, 0.7.
// A difficulty outside 0..3 (a damaged save) counts as the nearest one.
float   DifficultyTaxMultiplier(int32_t difficulty);
// A class's tax per villager and year: its base tax times the difficulty's multiplier
// times one plus its global bonus, cut toward zero.
int32_t ClassTaxRatePerYear(float baseTax, int32_t difficulty, float bonus);

// Villagers of the list of a social class that are not leaving the game.
int32_t CountVillagersOfClassIn(const CContainer<CMVOrvaneHuman>& villagers, int32_t socialClass);
// The first building of the city's list, where newborns and other villagers appear; none
// without.
CMVOrvaneProductionBuilding* GetFirstCityBuilding(const CContainer<CMVOrvaneProductionBuilding>& buildings);
// The developer console's unlocks: a resource id joins the seeds or seedlings once.
void UnlockSeed(CMVOrvanePlayer* player, int32_t resource);
void UnlockSeedling(CMVOrvanePlayer* player, int32_t resource);
