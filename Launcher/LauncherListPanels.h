#pragma once
// The mods panel (panel 2) and the DLC list panel (panel 3): eleven rows of a radio
// button and a check box over a scrolling list; the player selects, switches on and
// off, orders (mods) and applies. Apply saves the mod list and unpacks the newly
// activated archives, or writes the DLC list.

#include "QE_Types.h"

const int LAUNCHER_LIST_ROWS = 11;
const int LAUNCHER_ROW_TEXT_CAPACITY = 260;      // a row's text: a name of at most 259 characters

// One panel's scroll and selection state.
struct LauncherListState {
    int  First;                                // entry shown in row 0
    int  Selected;                             // selected entry; below 0 none
    int  Previous;                             // selection seen by the last update; -1 forces a refresh
    bool Prepared;                             // the rows may show
};

extern LauncherListState ModsPanelState;
extern LauncherListState DlcPanelState;

void ShowLAUNCHERModsPanel();
void RefreshLAUNCHERModsPanel(int row);
void UpdateLAUNCHERModsPanel();
void ShowLAUNCHERDlcPanel(bool saveAtOnce);
void RefreshLAUNCHERDlcPanel(int row);
void UpdateLauncherListPanel();

// The list rules, shared by both panels and by the tests.
void ScrollLauncherList(LauncherListState& state, int count, int direction);   // -1 up, +1 down
// Swaps the selected mod with its neighbour (direction -1 up, +1 down); the two keep
// their Order values at their places. False when there is no such neighbour.
bool MoveSelectedMod(LauncherListState& state, int direction);
// The mods panel's Apply: saves the list, unpacks every active mod not yet unpacked,
// reloads the list and the engine's active mods.
void ApplyLauncherMods();
