/*
 * Prices, buys and applies the upgrade levels of a production building, and copies a building's
 * lasting state into its successor. A purchase goes from the template's upgrade record through the
 * stock check and the charge to the bonus table, which writes straight into building fields, and
 * ends with the building recomputed from its template. The levels bought are kept in the
 * building's UpgradeLevels, which lines up by index with the template's Upgrades but may be
 * shorter. The row and level queries change nothing, and the purchase repeats the checks it
 * depends on.
 */
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// Where a bonus key writes: a float field, an int field (the value cut toward zero), or no
// field at all (the key is known and the level still counts).
struct BonusKeyRow {
    const wChar* Key;
    // Pointers to members let one loop write any listed field of any building. A row sets at most
    // one of the two.
    float CMVOrvaneProductionBuilding::*FloatField;
    int32_t CMVOrvaneProductionBuilding::*IntField;
    // These two flags are passed on to the caller's UpgradeFollowUps and do not depend on which
    // field the row writes.
    bool InventorySpace;
    bool ResidentItems;
};

using B = CMVOrvaneProductionBuilding;

// In the order the keys are compared; the first match applies.
const BonusKeyRow BONUS_KEYS[] = {
    { L"UPKEEP", &B::UpkeepBonus, nullptr, false, false },
    { L"CUSTOMS_HOUSE", nullptr, nullptr, false, false },
    { L"INVENTORY_SPACE", &B::InventorySpaceBonus, nullptr, true, false },
    { L"PRODUCTION", &B::ProductionBonus, nullptr, false, false },
    { L"MASTER", &B::ProductionBonus, nullptr, false, false },
    { L"PLANTING", nullptr, &B::PlantingBonus, false, false },
    { L"WORKER_SLOTS", nullptr, &B::WorkerSlotsBonus, false, false },
    { L"WINTER_PRODUCTION", &B::WinterProductionBonus, nullptr, false, false },
    { L"LEATHER_PRODUCTION", &B::LeatherProductionBonus, nullptr, false, false },
    { L"VENISON_PRODUCTION", &B::VenisonProductionBonus, nullptr, false, false },
    { L"HERBS_GATHERING", &B::HerbsGatheringBonus, nullptr, false, false },
    { L"HEALTH", nullptr, nullptr, false, false },
    { L"TOOLS_UPKEEP", &B::ToolsUpkeepBonus, nullptr, false, false },
    { L"FIELD_1", nullptr, nullptr, false, false },
    { L"FIELD_2", nullptr, nullptr, false, false },
    { L"FIELD_3", nullptr, nullptr, false, false },
    { L"FIELD_4", nullptr, nullptr, false, false },
    { L"FIELD_5", nullptr, nullptr, false, false },
    { L"FIELD_6", nullptr, nullptr, false, false },
    { L"RIVER_PRODUCTION", &B::RiverProductionBonus, nullptr, false, false },
    { L"RANCH_1", nullptr, nullptr, false, false },
    { L"RANCH_2", nullptr, nullptr, false, false },
    { L"RANCH_3", nullptr, nullptr, false, false },
    { L"EMPTY_PRODUCTION", nullptr, nullptr, false, false },
    { L"FIRESTART", nullptr, nullptr, false, false },
    { L"GOLD_PER_HOUSE", &B::GoldPerHouseBonus, nullptr, false, false },
    { L"SCHOOL_SEATS", &B::SchoolSeatsBonus, nullptr, false, false },
    { L"HATTER", nullptr, &B::HatterBonus, false, true },
    { L"GUARD_SEATS", nullptr, nullptr, false, false },
    { L"HAPPINESS", nullptr, nullptr, false, false },
    { L"SAFETY", nullptr, nullptr, false, false },
    { L"RELIGION", nullptr, nullptr, false, false },
    { L"FIREWOOD_UPKEEP", &B::InsulationUpkeepBonusFactor, nullptr, false, false },
    { L"TRADE_CARGO", &B::TradeCargoBonus, nullptr, false, false },
    { L"TRADE_TIME", &B::ShipTimeBonus, nullptr, false, false },
    { L"TRADE_VOLUME", nullptr, nullptr, false, false },   // the deal record's bonus, below
    { L"SCOUT", nullptr, &B::ScoutBonus, false, false },
};

// Null stands for a missing building or template, an index outside the list, or a null record in
// it, so one test of the result covers them all.
const TemplateUpgrade* UpgradeOf(const CMVOrvaneProductionBuilding* b, int32_t u)
{
    if (!b || !b->Template || u < 0 || (uint32_t)u >= b->Template->Upgrades.ElementNum()) {
        return nullptr;
    }
    return b->Template->Upgrades[(uint32_t)u];
}

} // namespace

// Bonuses of successive levels do not add up: UPKEEP at 0.1 and then 0.25 leaves 0.25, not 0.35.
// PRODUCTION and MASTER share one field, so whichever is applied last decides its value.
bool ApplyUpgradeBonus(CMVOrvaneProductionBuilding* building, const wChar* key, float value, UpgradeFollowUps* followUps)
{
    if (!building || !key) {
        return false;
    }
    for (const BonusKeyRow& row : BONUS_KEYS) {
        if (wcscmp(row.Key, key) != 0) {
            continue;
        }
        if (row.FloatField) {
            building->*row.FloatField = value;
        } else if (row.IntField) {
            // The cast drops the fraction, so 2.9 is stored as 2 and -1.5 as -1.
            building->*row.IntField = (int32_t)value;
        } else if (wcscmp(key, L"TRADE_VOLUME") == 0) {
            // The target sits inside the nested TradeDeals record, which a pointer to a member of
            // the building cannot reach, so this key is matched by name.
            building->TradeDeals.DealQuantityBonus = value;
        }
        if (followUps) {
            // The flags are OR-ed in, so one raised by an earlier bonus of the same purchase
            // survives. They are not cleared here; the caller starts from a fresh record.
            followUps->InventorySpace |= row.InventorySpace;
            followUps->ResidentItems |= row.ResidentItems;
        }
        return true;
    }
    return false;
}

// A list that is too short or a null entry reads as level 0, so a building that has bought nothing
// needs no entries. A negative stored level is returned as it is.
int32_t UpgradeLevelOf(const CMVOrvaneProductionBuilding* building, int32_t u)
{
    if (!building || u < 0 || (uint32_t)u >= building->UpgradeLevels.ElementNum() || !building->UpgradeLevels[(uint32_t)u]) {
        return 0;
    }
    return *building->UpgradeLevels[(uint32_t)u];
}

// The level counts the levels bought: with three in the template, 2 is still open and 3 is
// complete. An upgrade with no levels is complete at once, while one that does not exist gives
// false.
bool UpgradeComplete(const CMVOrvaneProductionBuilding* building, int32_t u)
{
    const TemplateUpgrade* up = UpgradeOf(building, u);
    return up && UpgradeLevelOf(building, u) >= (int32_t)up->Levels.ElementNum();
}

const TemplateUpgradeLevel* ShownUpgradeLevel(const CMVOrvaneProductionBuilding* building, int32_t u)
{
    const TemplateUpgrade* up = UpgradeOf(building, u);
    if (!up || up->Levels.ElementNum() == 0) {
        return nullptr;
    }
    // The number of levels bought is also the index of the next one. With three levels, level 1
    // shows Levels[1], and level 3 has no record of its own and falls back to index 2.
    int32_t level = UpgradeLevelOf(building, u);
    if (level < 0 || level >= (int32_t)up->Levels.ElementNum()) {
        level = (int32_t)up->Levels.ElementNum() - 1;
    }
    return up->Levels[(uint32_t)level];
}

// Each entry is compared alone with the full stock, so the check relies on a resource being listed
// once. An empty list is affordable, and null entries are skipped.
bool CostsAffordable(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        const ResourceAmount* c = costs[i];
        if (c && stock->GetResourceQuantity(c->ResourceId) < (float)c->Amount) {
            return false;
        }
    }
    return true;
}

// On ordinary stock this agrees with the float test: 4.9 units fail an amount of 5 in both. They
// differ just below zero, where -0.5 is cut to 0 and passes an amount of 0.
bool CostsAffordableWhole(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        const ResourceAmount* c = costs[i];
        if (c && (int32_t)stock->GetResourceQuantity(c->ResourceId) < c->Amount) {
            return false;
        }
    }
    return true;
}

// Nothing is checked here, so an affordability test on the same list has to come first.
void ChargeCosts(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock)
{
    for (uint32_t i = 0; i < costs.ElementNum(); i++) {
        if (const ResourceAmount* c = costs[i]) {
            stock->DecResource(c->ResourceId, (float)c->Amount);
        }
    }
}

int32_t UpgradeRowCount(const CMVOrvaneProductionBuilding* building)
{
    if (!building || !building->Template) {
        return 0;
    }
    // A template with six upgrades gives 4 rows; BuyBuildingUpgrade refuses indexes past the same
    // limit.
    const int32_t n = (int32_t)building->Template->Upgrades.ElementNum();
    return n < BUILDING_UPGRADE_ROWS ? n : BUILDING_UPGRADE_ROWS;
}

int32_t ChangeIntoRow(const CMVOrvaneProductionBuilding* building)
{
    if (!building || !building->Template || !building->Template->ChangeIntoBuilding[0]) {
        return -1;
    }
    // The change takes the row right after the upgrades: two upgrades fill rows 0 and 1 and put it
    // in row 2.
    const int32_t n = (int32_t)building->Template->Upgrades.ElementNum();
    return n < BUILDING_UPGRADE_ROWS ? n : -1;
}

/*
================
BuyBuildingUpgrade

The row's enabled look comes from the last refresh; the stock may have changed since, so
the costs are checked here again before anything is taken.
================
*/
UpgradePurchase BuyBuildingUpgrade(CMVOrvaneProductionBuilding* building, int32_t u, CMVOrvaneResources* stock,
                                   UpgradeFollowUps* followUps)
{
    const TemplateUpgrade* up = UpgradeOf(building, u);
    // Passing the completeness test also means the level is below the number of level records,
    // which the indexing further down relies on.
    if (!up || !stock || u >= BUILDING_UPGRADE_ROWS || UpgradeComplete(building, u)) {
        return UPGRADE_REFUSED;
    }
    // Zeros are added until entry u exists: buying upgrade 2 with one entry recorded adds entries
    // 1 and 2. If the purchase is then refused they stay, and read the same as missing entries.
    while ((int32_t)building->UpgradeLevels.ElementNum() <= u) {
        building->UpgradeLevels.AddValue(0);
    }
    int32_t& level = *building->UpgradeLevels[(uint32_t)u];
    // A negative level passes the completeness test and, cast to unsigned, would index far outside
    // the level list.
    if (level < 0) {
        LogMessage(L"Error! BuyBuildingUpgrade %d of building kind %d: level %d is below 0", u, building->BuildingType, level);
        return UPGRADE_REFUSED;
    }
    const TemplateUpgradeLevel* entry = up->Levels[(uint32_t)level];
    // Counting the empty level moves the row on to the next record; otherwise the upgrade would
    // stay stuck here.
    if (!entry) {
        level++;
        building->PanelDirty = 1;
        return UPGRADE_LEVEL_MISSING;
    }
    if (!CostsAffordable(entry->CostFlatFee, stock)) {
        LogMessage(L"Warning! BuyBuildingUpgrade %d of building kind %d: the stock no longer holds its costs", u,
                   building->BuildingType);
        return UPGRADE_REFUSED;
    }
    // There is no refusal after this point, so the charge is always followed by the bonuses and
    // the raised level.
    ChargeCosts(entry->CostFlatFee, stock);
    for (uint32_t i = 0; i < entry->Bonuses.ElementNum(); i++) {
        if (const TemplateBonus* bonus = entry->Bonuses[i]) {
            ApplyUpgradeBonus(building, bonus->Name, bonus->Value, followUps);
        }
    }
    // The bonus fields are written first so that the recomputation can take them in. The level
    // still has its old value while this runs.
    SetupBuildingFromTemplate(building);
    level++;
    building->PanelDirty = 1;
    return UPGRADE_BOUGHT;
}

void CarryBuildingOver(const CMVOrvaneProductionBuilding* from, CMVOrvaneProductionBuilding* to)
{
    for (uint32_t i = 0; i < from->Inventory.ElementNum(); i++) {
        const InventoryItem* item = from->Inventory[i];
        AddItemToInventory(&to->Inventory, item->Resource, item->Quantity);
    }
    for (uint32_t i = 0; i < from->ExportInventory.ElementNum(); i++) {
        const InventoryItem* item = from->ExportInventory[i];
        AddItemToInventory(&to->ExportInventory, item->Resource, item->Quantity);
    }
    // Levels are paired by index and none are added, so the new building needs its entries
    // beforehand: three old levels and two new entries carry over two.
    for (uint32_t i = 0; i < from->UpgradeLevels.ElementNum() && i < to->UpgradeLevels.ElementNum(); i++) {
        *to->UpgradeLevels[i] = *from->UpgradeLevels[i];
    }
    to->ShipDaysElapsed = from->ShipDaysElapsed;
    to->ShipUnderway = from->ShipUnderway;
    to->TradeCargoBonus = from->TradeCargoBonus;
    to->TradeDeals.DealQuantityBonus = from->TradeDeals.DealQuantityBonus;
    to->TradeDeals.DealEnabled = from->TradeDeals.DealEnabled;
    to->TradeDeals.DealDays = from->TradeDeals.DealDays;
    to->TradeDeals.DealInterval = from->TradeDeals.DealInterval;
    // Bonus values are copied as they stand, not worked out again from the levels, so a bonus
    // field missing from this list does not reach the new building.
    to->WorkerSlotsBonus = from->WorkerSlotsBonus;
    to->UpkeepBonus = from->UpkeepBonus;
    to->InventorySpaceBonus = from->InventorySpaceBonus;
    to->ProductionBonus = from->ProductionBonus;
    to->PlantingBonus = from->PlantingBonus;
    to->WinterProductionBonus = from->WinterProductionBonus;
    to->LeatherProductionBonus = from->LeatherProductionBonus;
    to->VenisonProductionBonus = from->VenisonProductionBonus;
    to->HerbsGatheringBonus = from->HerbsGatheringBonus;
    to->ToolsUpkeepBonus = from->ToolsUpkeepBonus;
    to->RiverProductionBonus = from->RiverProductionBonus;
    to->GoldPerHouseBonus = from->GoldPerHouseBonus;
    to->InsulationUpkeepBonusFactor = from->InsulationUpkeepBonusFactor;
    // Cargo is appended as new records, so a second call on the same pair would double it.
    for (uint32_t i = 0; i < from->ShipCargo.ElementNum(); i++) {
        *to->ShipCargo.AddNew() = *from->ShipCargo[i];
    }
    for (uint32_t i = 0; i < from->TradeDeals.DealSlots.ElementNum() && i < to->TradeDeals.DealSlots.ElementNum(); i++) {
        *to->TradeDeals.DealSlots[i] = *from->TradeDeals.DealSlots[i];
    }
}
