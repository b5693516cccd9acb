#pragma once
// In-game checks of the build menus (panels 4, 10 and 11), driven by scripted clicks and read
// back from the state dump.
#include <string>

class PlayThrough;

// With a game running, the build menu bar shown and coins enough for a house: a click on
// "BTN_BUILD_HOUSE" opens the sub-menu (panel 10 shown, the clear tools, panel 11, hidden)
// and shows its entry "BTN_BUILDING_1"; a click on that entry (the "House" row of the
// build-menu table) starts the building tool: the dump's "Buildings:" line reads the tool
// on (1) for building kind 1 ("House"), and the "PlayerTools:" line's clearing mode is 0.
// The sub-menu stays open and the tool stays on for the caller to place the house.
void CheckBuildMenuChoosesAHouse(PlayThrough& play);

// The build menus' way to start a tool, for the placement checks that take a starter:
// "house" through the houses category's "BTN_BUILDING_1", "road" through the roads
// category's "BTN_BUILDING_0" (the dirt road). False when a click could not be made or the
// tool is unknown.
bool StartToolThroughBuildMenu(PlayThrough& play, const std::string& tool);

// A click on a button of the build menu bar (panel 4), which lies on the client area's
// lowest rows. The game's cursor follows the pointer's movements, not its place: after
// moves that ran into the screen's edge the pointer may lie on the bottom edge of the
// virtual screen while the cursor stands above the bar. The pointer is first put in the
// middle of the screen, which leaves room to move down onto the bar.
bool ClickBuildMenuBar(PlayThrough& play, const std::string& button);

// A category's entry (its number in the sub-menu): the bar's button of the category (as
// "BTN_BUILD_PRODUCTION"), then, once the sub-menu shows it, the sub-menu's
// "BTN_BUILDING_<entry>". False when a click could not be made or the entry did not come.
bool StartThroughBuildMenu(PlayThrough& play, const std::string& category, int entry);
