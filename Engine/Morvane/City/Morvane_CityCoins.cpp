/*
 * Moves the city's money through the stock entry of the "Coin" resource and answers small
 * questions about villagers, buildings, unlocks and taxes. Taking and giving follow one course:
 * find the entry, set the quantity through SetCoins, book the month's movement, mark the resources
 * changed, update the no-money notice and store the month's end. The calendar month comes from the
 * player's Resources, the game mode and notices from CityStockServicesTable.
 */
#include "Morvane_CityCoins.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

namespace {

bool Creative()
{
    return CityStockServicesTable.GameMode && CityStockServicesTable.GameMode() == STOCK_GAME_MODE_CREATIVE;
}

// The new quantity, never below 0; creative mode holds its 100000 whatever was taken.
void SetCoins(ResourceStockEntry* coins, float value)
{
    coins->Quantity = value;
    if (value < 0.0f) {
        LogMessage(L"Error! SetResourceQuantity val < 0 (%d)", (int32_t)value);
        coins->Quantity = 0.0f;
    }
    // Comes after the clamp so that creative mode wins: taking 50 from 30 gives -20, which is
    // logged and set to 0, or to 100000 in creative mode.
    if (Creative()) {
        coins->Quantity = CITY_CREATIVE_COINS;
    }
}

ResourceStockEntry* CoinEntry(CMVOrvanePlayer* player, int32_t row)
{
    // The row is negative when the resource table has no such name; callers then get null and
    // change nothing.
    return row >= 0 && player ? player->Resources.GetStock(row) : nullptr;
}

} // namespace

void IncCoinNo(CMVOrvanePlayer* player, int32_t amount)
{
    // Looked up on the first call and kept for the rest of the run, so the resource table must be
    // loaded before that call.
    static const int32_t row = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
    ResourceStockEntry* coins = CoinEntry(player, row);
    if (!coins) {
        return;
    }
    if (amount < 0) {
        LogMessage(L"Error! IncCoinNo < 0 (%d)", amount);
    }
    SetCoins(coins, coins->Quantity + (float)amount);
    // Null when the history has no row for the current year; the coins change all the same.
    ResourceMonthStats* month = player->Resources.CurrentMonth(row);
    if (month) {
        month->In += (float)amount;
    }
    player->Resources.Changed = 1;
    if (coins->Quantity >= 1.0f && CityStockServicesTable.ClearNotification) {
        CityStockServicesTable.ClearNotification(STOCK_NOTE_NO_MONEY);
    }
    // Written last, from the quantity after the clamp and the creative hold, so the history shows
    // what the city really has.
    if (month) {
        month->End = coins->Quantity;
    }
}

float DecCoinNo(CMVOrvanePlayer* player, int32_t amount)
{
    static const int32_t row = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
    ResourceStockEntry* coins = CoinEntry(player, row);
    if (!coins) {
        return 0.0f;
    }
    SetCoins(coins, coins->Quantity - (float)amount);
    ResourceMonthStats* month = player->Resources.CurrentMonth(row);
    if (month) {
        month->Out += (float)amount;
    }
    player->Resources.Changed = 1;
    // Coins are fractional, so less than one whole coin counts as no money; IncCoinNo clears the
    // notice from 1 up.
    if (coins->Quantity < 1.0f && CityStockServicesTable.RaiseNotification) {
        CityStockServicesTable.RaiseNotification(STOCK_NOTE_NO_MONEY);
    }
    if (month) {
        month->End = coins->Quantity;
    }
    return coins->Quantity;
}

int32_t GetCoinNo(CMVOrvanePlayer* player)
{
    static const int32_t row = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
    const ResourceStockEntry* coins = CoinEntry(player, row);
    // Cuts the fraction: 12.9 coins read as 12. Without a player or entry the answer is 0.
    return coins ? (int32_t)coins->Quantity : 0;
}

int32_t CountVillagersOfClassIn(const CContainer<CMVOrvaneHuman>& villagers, int32_t socialClass)
{
    int32_t count = 0;
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        const CMVOrvaneHuman* v = villagers[i];
        count += v && !v->RemovalFlag && v->SocialClass == socialClass ? 1 : 0;
    }
    return count;
}

CMVOrvaneProductionBuilding* GetFirstCityBuilding(const CContainer<CMVOrvaneProductionBuilding>& buildings)
{
    return buildings.ElementNum() > 0 ? buildings[0] : nullptr;
}

// Searches the whole list first, so unlocking an id again changes nothing.
static void UnlockOnce(CContainer<int32_t>& kinds, int32_t resource)
{
    for (uint32_t i = 0; i < kinds.ElementNum(); i++) {
        if (*kinds[i] == resource) {
            return;
        }
    }
    *kinds.AddNew() = resource;
}

void UnlockSeed(CMVOrvanePlayer* player, int32_t resource)
{
    UnlockOnce(player->UnlockedSeeds, resource);
}

void UnlockSeedling(CMVOrvanePlayer* player, int32_t resource)
{
    UnlockOnce(player->UnlockedSeedlings, resource);
}

float DifficultyTaxMultiplier(int32_t difficulty)
{
    static const float multipliers[4] = { 1.5f, 1.0f, 0.9f, 0.7f };
    // Clamped before it indexes the four multipliers, which any other level would read past.
    const int32_t level = difficulty < 0 ? 0 : (difficulty > 3 ? 3 : difficulty);
    return multipliers[level];
}

int32_t ClassTaxRatePerYear(float baseTax, int32_t difficulty, float bonus)
{
    // A base tax of 10 at difficulty 3 with a bonus of 0.1 gives 10 * 0.7 * 1.1 = 7.7, so 7.
    return (int32_t)(baseTax * DifficultyTaxMultiplier(difficulty) * (1.0f + bonus));
}
