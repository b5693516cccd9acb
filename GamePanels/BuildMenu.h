#pragma once
// The build menu bar (panel 4), its build sub-menu (panel 10) and the clear-tools menu
// (panel 11): the row of category buttons through which every construction starts, the
// grid of entries of the open category filled from the build-menu table, and the clearing
// tools. A choice starts the matching tool of the player object.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVPlayer;

const int32_t BUILD_MENU_PANEL = 4;
const int32_t BUILDINGS_LIST_PANEL = 9;
const int32_t BUILD_SUBMENU_PANEL = 10;
const int32_t CLEAR_TOOLS_PANEL = 11;
const int32_t BUILD_MENU_TABLE = 60;           // the build-menu list: key, kind, category, icon
const int32_t BUILD_SUBMENU_BUTTONS = 60;

// A build-menu entry's category (column 3 of the build-menu table).
enum BuildCategory : int32_t {
    BUILD_CATEGORY_HOUSES = 0,
    BUILD_CATEGORY_FARMING = 1,
    BUILD_CATEGORY_PRODUCTION = 2,
    BUILD_CATEGORY_TOWN = 3,
    BUILD_CATEGORY_BEAUTIFICATION = 4,
    BUILD_CATEGORY_ROADS = 5,
};

// The category whose sub-menu is open, -1 when none is. Written by the bar only.
extern int32_t OpenBuildCategory;

// The bar.
void ShowBuildMenuPanel();
void LayoutBuildMenuButtons();
void SetBuildMenuHighlight(bool show, const qeFloat2& position);
void CloseBuildSubmenus();
void UpdateBuildMenuPanel();

// The sub-menu.
void InitBuildSubmenuPanel();
void FillBuildSubmenu();
void UpdateBuildSubmenuPanel();
void SetBuildSubmenuHighlight(int show, const qeFloat2& position);

// The clear-tools menu.
void SetClearMenuHighlight(bool show, const qeFloat2& position);
void UpdateClearToolsPanel();

// The tools the menus cancel, each by its fixed steps (nothing for a tool that is off).
void CancelBuildingTool(CMVPlayer* player);
void CancelRoadTool(CMVPlayer* player);
void CancelFenceTool(CMVPlayer* player);
void CancelPlazaTool(CMVPlayer* player);
void CancelBridgeTool(CMVPlayer* player);
void CancelFieldTools(CMVPlayer* player);

// Where the sub-menu puts entry b of n (panel-relative), and the sub-menu's height.
qeFloat2 BuildSubmenuButtonPosition(int32_t b, int32_t n);
int32_t  BuildSubmenuLines(int32_t n);
// Whether a build-menu entry may be chosen now; a building entry by its template's coin
// cost against the coins in stock and its requirements, the others by the requirement
// their key needs.
bool     IsBuildMenuEntryEnabled(int32_t row);
