#pragma once
// The upgrades and the change into another kind of a production building: the bonus each
// upgrade level's key writes into the building, what a row of the building window offers
// (affordable, complete), the purchase of a level (checked against the stock when it is
// made, never from an earlier look), and the carrying over of a building's workers, stock,
// levels and trade state into the building of its next kind. The window only asks these.
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;
class CMVOrvaneResources;
struct TemplateUpgradeLevel;
struct ResourceAmount;
template <class T> class CContainer;

const int32_t BUILDING_UPGRADE_ROWS = 4;       // action rows of a building window

// What applying a level asks of the city afterwards.
struct UpgradeFollowUps {
    bool InventorySpace = false;               // "INVENTORY_SPACE": the city's storage is recounted
    bool ResidentItems = false;                // "HATTER": the residents' hats are refreshed
};

// Writes one bonus key's value into the building by the bonus-key table (the value replaces
// the old one; int fields take it cut toward zero). Returns false for a key the table does
// not know, which changes nothing; keys with no field return true and change nothing.
bool ApplyUpgradeBonus(CMVOrvaneProductionBuilding* building, const wChar* key, float value, UpgradeFollowUps* followUps);

// The level record the row of upgrade u shows: the next to buy, or the last one once the
// upgrade is complete; null without a template, upgrade or level.
const TemplateUpgradeLevel* ShownUpgradeLevel(const CMVOrvaneProductionBuilding* building, int32_t u);
// The building's level of upgrade u (0 when it has none recorded).
int32_t UpgradeLevelOf(const CMVOrvaneProductionBuilding* building, int32_t u);
bool    UpgradeComplete(const CMVOrvaneProductionBuilding* building, int32_t u);
// The stock holds every amount of the cost list (each compared as a float).
bool    CostsAffordable(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock);
// The stock cut to whole units holds every amount (the change-into row's rule).
bool    CostsAffordableWhole(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock);
// Takes every amount of the cost list from the stock.
void    ChargeCosts(const CContainer<ResourceAmount>& costs, CMVOrvaneResources* stock);

// The number of upgrades the rows show (at most four) and the row of the change into the
// next kind (-1 when the template names none or has four upgrades).
int32_t UpgradeRowCount(const CMVOrvaneProductionBuilding* building);
int32_t ChangeIntoRow(const CMVOrvaneProductionBuilding* building);

enum UpgradePurchase {
    UPGRADE_BOUGHT,                            // costs taken, bonuses applied, level raised
    UPGRADE_LEVEL_MISSING,                     // a null level record: the level is counted, nothing taken
    UPGRADE_REFUSED                            // complete, no such upgrade, or the stock lacks a cost: nothing changes
};
// Buys the next level of upgrade u. The stock is checked at the moment of the purchase, so
// a purchase the stock cannot pay changes nothing (one "Warning!" line); bought levels
// recompute the building from its template (and the follow-ups are reported).
UpgradePurchase BuyBuildingUpgrade(CMVOrvaneProductionBuilding* building, int32_t u, CMVOrvaneResources* stock,
                                   UpgradeFollowUps* followUps);

// Carries everything a change into the next kind keeps from the old building into the new
// one: both stocks, the upgrade levels below both counts, the trade state, the bonus fields
// (not school seats, hatter, scout or trade time), the ship cargo and the deal slots. The
// workers move by the caller (they need the city's worker bookkeeping).
void CarryBuildingOver(const CMVOrvaneProductionBuilding* from, CMVOrvaneProductionBuilding* to);
