#pragma once
// The house window (panel 23) of the selected completed house: its residents, yearly
// income, happiness and sentiment grid, inventory and up to four action rows (upgrades, the
// change into the next house kind, the repair of a damaged house); a burned house shows its
// caption with demolish and rebuild instead. Every rule is asked of the buildings and the
// city; the window keeps only the flash progress of its rows.
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;

const int32_t HOUSE_PANEL = 23;
const int32_t HOUSE_INVENTORY_SLOTS = 18;
const int32_t HOUSE_ACTION_ROWS = 4;

struct HousePanelState {
    float FlashProgress[HOUSE_ACTION_ROWS] = { 1.0f, 1.0f, 1.0f, 1.0f };   // 1.0 idle
};
extern HousePanelState HousePanel;

void InitHousePanel();
void ShowHousePanel();
void RefreshHousePanel(CMVOrvaneProductionBuilding* house);
void UpdateHousePanel();
void HideHousePanel();

// The yearly income the window shows: every resident's daily tax x 360 (residents leaving
// included) plus the global bonus of the house kind (2 "GOLD_PER_HOUSE", 3
// "GOLD_PER_STONE_HOUSE", 4 and 84 "GOLD_PER_TWO_STOREY", none for the others).
float HouseYearlyIncome(const CMVOrvaneProductionBuilding* house);
// The part of it the house kind's global bonus gives (0 for a kind without one).
float HouseKindYearlyBonus(const CMVOrvaneProductionBuilding* house);
// The residents the residents line counts: those not being removed.
int32_t PresentResidents(const CMVOrvaneProductionBuilding* house);
// The action-row numbers of the repair row (-1 when the house shows none).
int32_t HouseRepairRow(const CMVOrvaneProductionBuilding* house);
