#pragma once
// The production building window (panel 18) of the selected completed building: its
// workers, upkeep, products and yearly amounts, the lines of its kind, its stock, and the
// drop-down list of its production lines (or a forester's working modes).
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;
class CButton;
class CGuiPanel;
class CSpriteHolder;

const int32_t PRODUCTION_ROW_COUNT = 6;        // rows of each upkeep, output and stock family
const int32_t PRODUCTION_ACTION_ROWS = 4;
const int32_t FEATURE_BUILDING_CLASS = 2;      // column 12 of the building table: no production

struct ProductionBuildingPanelState {
    int32_t KindClass = 0;                     // column 12 of the building table, read when the window opened
    float   FlashProgress[PRODUCTION_ACTION_ROWS] = { 1.0f, 1.0f, 1.0f, 1.0f };   // 1.0 idle
};
extern ProductionBuildingPanelState ProductionBuildingPanel;

void InitProductionBuildingPanel();
void ShowProductionBuildingPanel();
void UpdateProductionBuildingPanel();
void HideProductionBuildingPanel();

// Fills and lays out every information line of the window for the selected building and
// sizes the window to them; each output entry keeps the yield factor its row was shown with.
void RefreshProductionBuildingInfo();

// The upgrade and change-into rows of the selected building from y down (the description
// layout is the tighter one), with their heading; without upgrade and change-into the rows
// and heading are hidden and take no height. Returns the y below the rows.
float LayoutBuildingActionRows(float y, bool description);

// The kinds whose production the window cannot stop.
bool ProductionCanBeStopped(int32_t kind);

// The action rows of the production building and house windows ("BTN_UPGRADE_%d" and its
// flash bar "SPR_UPGRADE_%d"). After a purchase a row's progress starts at 0 and its bar
// widens over one second of real frame time, then hides.
CButton*       ActionRowButton(CGuiPanel* panel, int32_t row);
CSpriteHolder* ActionRowBar(CGuiPanel* panel, int32_t row);
void           UpdateActionFlashBars(CGuiPanel* panel, float* progress, int32_t rows);
// The "SPR_PAUSE" picture's source rectangle (left, right, top, bottom) and its tooltip key
// for a production-active flag.
qeFloat4     PauseIconRect(bool producing);
const wChar* PauseIconHint(bool producing);

// The workers the city's distribution allots to the building (its share of the
// profession's headcount). The catalogue's rows and this window's worker line show it.
int32_t AllottedWorkers(const CMVOrvaneProductionBuilding* building);
