#pragma once
// The buildings-by-type list (panel 9): ten buttons, one per basic production building
// type. Each frame a button is enabled while the city can build its type now (its coin cost
// and its requirements), and a click starts placing a building of that type and moves the
// highlight frame onto the button. The build menu bar's list button opens and closes it.
// Main thread only.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CProductionBuildingTemplate;

const int32_t BUILDINGS_LIST_TYPES = 10;

// One row of the list: its button and the building type key (column 1 of table 32).
struct BuildingsListRow {
    const wChar* Button;
    const wChar* TypeKey;
};
extern const BuildingsListRow BuildingsListRows[BUILDINGS_LIST_TYPES];

// The row of table 32 of a list row's type, looked up on first use and kept; -1 (logged
// once, by the look-up) for a type the table does not hold.
int32_t BuildingsListTypeRow(int32_t listRow);
void    ResetBuildingsListTypeRows();          // the look-ups run again (a new data tree)
// Whether the city can build a type now: its coin cost (the last coin entry of its build
// cost, 0 without one) within the coins, and every requirement met. A null template (a type
// without a row) cannot be built.
bool    IsBuildingsListTypeAvailable(const CProductionBuildingTemplate* buildingTemplate, int32_t coins);

void UpdateBuildingsListPanel();
// Shows the highlight frame at a position relative to panel 9, or hides it where it stands.
void SetBuildingsListHighlight(int show, const qeFloat2& position);
