/*
 * Turns the buttons of ten building types into placements. While the panel is visible, each update
 * maps a button to its row in the building table, disables it unless the player has the coins and
 * meets the requirements, and starts a placement on a click. The rows are looked up once and kept
 * in a shared array until they are reset.
 */
#include "BuildingsListPanel.h"
#include "BuildMenu.h"
#include "Dunmarrow3FrameUpdates.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityCoins.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"

// The position in this array is the list row that also indexes TypeRows, so both must keep the
// same order and length.
const BuildingsListRow BuildingsListRows[BUILDINGS_LIST_TYPES] = {
    { L"BTN_WAREHOUSE", L"Warehouse" },           { L"BTN_GETHERER_SHELTER", L"GatherersShelter" },
    { L"BTN_SAWMILL", L"Sawmill" },               { L"BTN_HUNTING_BLIND", L"HuntingLodge" },
    { L"BTN_QUARRY", L"Quarry" },                 { L"BTN_FISHERMANS_HUT", L"FishermansHut" },
    { L"BTN_WORKSHOP", L"Toolsmith" },            { L"BTN_FORESTER_HUT", L"ForrestersHut" },
    { L"BTN_MINE", L"Mine" },                     { L"BTN_WINDMILL", L"Windmill" },
};

// Differs from -1, so a type the table lacks is not taken for one still to be looked up.
static const int32_t NOT_LOOKED_UP = -2;
// An added type needs its own NOT_LOOKED_UP here: an element left out starts at 0 and would pass
// for a found row 0.
static int32_t TypeRows[BUILDINGS_LIST_TYPES] = { NOT_LOOKED_UP, NOT_LOOKED_UP, NOT_LOOKED_UP, NOT_LOOKED_UP,
                                                  NOT_LOOKED_UP, NOT_LOOKED_UP, NOT_LOOKED_UP, NOT_LOOKED_UP,
                                                  NOT_LOOKED_UP, NOT_LOOKED_UP };
static const float HIGHLIGHT_OFFSET = 4.0f;    // the frame stands this far up and left of its button

int32_t BuildingsListTypeRow(int32_t listRow)
{
    if (listRow < 0 || listRow >= BUILDINGS_LIST_TYPES) {
        return -1;
    }
    if (TypeRows[listRow] == NOT_LOOKED_UP) {
        TypeRows[listRow] = GetFieldId(BUILDING_KIND_TABLE, BuildingsListRows[listRow].TypeKey);   // a miss logs its line
    }
    return TypeRows[listRow];
}

// Call this when the table's rows may have moved; until then a cached row is returned without
// asking the table again.
void ResetBuildingsListTypeRows()
{
    for (int32_t& row : TypeRows) {
        row = NOT_LOOKED_UP;
    }
}

bool IsBuildingsListTypeAvailable(const CProductionBuildingTemplate* buildingTemplate, int32_t coins)
{
    if (!buildingTemplate) {
        return false;
    }
    // Having exactly the price is enough: a cost of 50 with 50 coins passes, with 49 it fails.
    bool available = GetBuildCostCoins(buildingTemplate) <= coins;
    for (int32_t i = 0; i < GetRequirementCount(buildingTemplate); i++) {
        available = IsRequirementFulfilled(buildingTemplate, (uint32_t)i) && available;   // every one is asked
    }
    return available;
}

static CGuiPanel* ListPanel()
{
    return PanelTable.ElementNum() > (uint32_t)BUILDINGS_LIST_PANEL ? GetPanelById(BUILDINGS_LIST_PANEL) : nullptr;
}

/*
================
UpdateBuildingsListPanel

A type that the table lacks has no template: its button stays disabled, so it can never
start a placement of row -1. A placement of a type that became unavailable ends, for all
ten types alike (the quarry and the toolsmith too: an unaffordable placement is never left
running).
================
*/
void UpdateBuildingsListPanel()
{
    CGuiPanel* panel = ListPanel();
    // While the panel is hidden, the buttons keep their last state and no placement is ended from
    // here.
    if (!panel || !IsPanelVisible(BUILDINGS_LIST_PANEL)) {
        return;
    }
    CMVPlayer* player = &GameGlobal.Player;
    for (int32_t i = 0; i < BUILDINGS_LIST_TYPES; i++) {
        const int32_t row = BuildingsListTypeRow(i);
        const CProductionBuildingTemplate* buildingTemplate =
            row >= 0 ? GameGlobal.ProductionBuildingTemplates.TemplateAt(row) : nullptr;
        CButton* button = panel->GetButton(BuildingsListRows[i].Button);
        const bool available = IsBuildingsListTypeAvailable(buildingTemplate, GetCoinNo(player));
        button->Disabled = !available;
        if (!available && row >= 0 && player->Tools[TOOL_BUILDING].Active && player->AddingTemplateIndex == row) {
            CancelBuildingPlacement();
        }
        // Availability is tested again because Disabled was only just set, and the click may date
        // from before it.
        if (button->Clicked && available) {
            SetPlayerAddingBuilding(player, BuildingsListRows[i].TypeKey);
            // A button at (100, 60) gets its frame at (96, 56).
            SetBuildingsListHighlight(1, qeFloat2(button->Position.x - HIGHLIGHT_OFFSET, button->Position.y - HIGHLIGHT_OFFSET));
        }
    }
}

void SetBuildingsListHighlight(int show, const qeFloat2& position)
{
    CGuiPanel* panel = ListPanel();
    if (!panel) {
        return;
    }
    CSpriteHolder* frame = panel->GetSpriteHolder(L"SPR_HIGHLIGHTS");
    if (show) {
        frame->SetPosition(position);
        frame->SetVisible(true);
    } else {
        // Hiding ignores the position, so the frame stays where it last stood.
        frame->SetVisible(false);
    }
}
