/*
 * Turns clicks on the category bar into an open sub-menu and clicks on its entries into an active
 * placement tool of the player. Each frame UpdateBuildMenuPanel opens or closes menus and records
 * the category in OpenBuildCategory, FillBuildSubmenu assigns matching rows of the build-menu
 * table to the buttons, and UpdateBuildSubmenuPanel reads those rows back to enable entries and
 * start tools. InitBuildSubmenuPanel has to run before the first fill, because it makes and names
 * the buttons the other methods look up. The cancel methods end one tool each, and which of them
 * run on an opening depends on what was opened.
 */
#include "BuildMenu.h"
#include "QDL2_BuildingPlacement.h"
#include "Dunmarrow3GameUpdate.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_RoadTool.h"
#include "QDL2_PendingServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_CityCoins.h"
#include "Morvane_ToolDrags.h"
#include "Morvane_Player.h"
#include "Morvane_AreaTool.h"
#include "QE_EngineGlobal.h"
#include "QDL2_SaveState.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

int32_t OpenBuildCategory = -1;

namespace {

const int32_t GAME_MODE_SANDBOX = 1;
const float   ENTRY_STEP = 54.0f;              // one entry to the next, across
const float   LINE_STEP = 56.0f;               // one line to the next, up
const float   SUBMENU_LEFT = 25.0f;
const float   SUBMENU_WIDTH = 428.0f;          // 25 + 7 x 54 + 25
const qeFloat2 HIGHLIGHT_OFFSET(4.0f, 4.0f);   // the frame stands this far up and left of its button

// A panel of the table, or null when the table does not hold it or it is hidden.
CGuiPanel* ShownPanel(int32_t id)
{
    // The count is compared first, so an id beyond the table never reaches the visibility query.
    if (PanelTable.ElementNum() <= (uint32_t)id || !IsPanelVisible(id)) {
        return nullptr;
    }
    return GetPanelById(id);
}

// Unlike ShownPanel this also returns a hidden panel, so layout, filling and highlights can be
// prepared while the panel is off screen.
CGuiPanel* PanelOfTable(int32_t id)
{
    return PanelTable.ElementNum() > (uint32_t)id ? GetPanelById(id) : nullptr;
}

void HideIfShown(int32_t id)
{
    if (ShownPanel(id)) {
        HidePanel(id);
    }
}

// A missing panel or holder ends the call quietly. The position is used only when showing, which
// is why callers that hide the frame pass (0, 0).
void SetHolderHighlight(int32_t panelId, const wChar* key, bool show, const qeFloat2& position)
{
    CGuiPanel* panel = PanelOfTable(panelId);
    if (!panel) {
        return;
    }
    CSpriteHolder* holder = panel->GetSpriteHolder(key);
    if (!holder) {
        return;
    }
    if (show) {
        holder->SetPosition(position);
        holder->SetVisible(true);
    } else {
        holder->SetVisible(false);
    }
}

void HideAssembly(QE_Assembly* assembly)
{
    if (assembly) {
        assembly->ShowAssembly(false, 2);
    }
}

// A button at (48, 5) gets its frame at (44, 1).
qeFloat2 FrameAt(const CGuiBaseObject* control)
{
    return qeFloat2(control->Position.x - HIGHLIGHT_OFFSET.x, control->Position.y - HIGHLIGHT_OFFSET.y);
}

// An entry of the player's requirement list of that exact name whose fulfilled flag is set.
bool RequirementFulfilled(const wChar* name)
{
    const CContainer<SaveRequirement>* list = BuildingRequirementList;
    if (!list) {
        return false;
    }
    // An entry of the right name whose flag is off does not end the search, so a later entry of
    // the same name can still count.
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        const SaveRequirement* entry = (*list)[i];
        if (entry->Enabled && wcscmp(entry->Name, name) == 0) {
            return true;
        }
    }
    return false;
}

// A null key compares as different, so table texts can be passed in unchecked; the comparison
// covers the whole text and is case-sensitive.
bool KeyIs(const wChar* key, const wChar* name)
{
    return key && wcscmp(key, name) == 0;
}

// FillBuildSubmenu uses this test both to count the entries and to place them. Both passes must
// accept the same rows, or the positions worked out from the count would be wrong.
bool ListedInSubmenu(int32_t row)
{
    if (QueryFieldInt(BUILD_MENU_TABLE, row, 3) != OpenBuildCategory) {
        return false;
    }
    // Barracks belong to the sandbox game only.
    return !KeyIs(QueryFieldString(BUILD_MENU_TABLE, row, 1), L"Barracks") || GameGlobal.NewGameMode == GAME_MODE_SANDBOX;
}

// The building-table row of an entry's key; a miss is logged and gives -1, which never
// indexes the template list.
int32_t BuildingRowOfKey(const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key);
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", L"Buildings", 1, key);
    }
    return row;
}

// Finds button b by the name InitBuildSubmenuPanel gave it, for example BTN_BUILDING_7 for b = 7.
CButton* SubmenuButton(CGuiPanel* panel, int32_t b)
{
    wChar name[32];
    FormatString(name, 32, L"BTN_BUILDING_%d", b);
    return panel->GetButton(name);
}

// The entry's icon: sprite s of the button takes the cell of columns 7 + 2 s and 8 + 2 s.
void SetEntryIcon(CButton* button, int32_t row)
{
    const wChar* texture = QueryFieldString(BUILD_MENU_TABLE, row, 4);
    const float w = QueryFieldFloat(BUILD_MENU_TABLE, row, 5);
    const float h = QueryFieldFloat(BUILD_MENU_TABLE, row, 6);
    for (int32_t s = 0; s < 3 && s < (int32_t)button->SpriteIds.ElementNum(); s++) {
        CSprite* sprite = GetSprite(*button->SpriteIds[(uint32_t)s]);
        if (!sprite) {
            continue;
        }
        // With left 100, top 200, w 56 and h 57 the rectangle is (100, 156, 200, 257), in the
        // order left, right, top, bottom, and the scale is 1. A cell 28 wide gets a scale of 0.5
        // across.
        const float left = QueryFieldFloat(BUILD_MENU_TABLE, row, 7 + 2 * s);
        const float top = QueryFieldFloat(BUILD_MENU_TABLE, row, 8 + 2 * s);
        sprite->SetTexture(texture, 0, false);
        sprite->Scale = qeFloat2(w / 56.0f, h / 57.0f);
        sprite->SourceRect = qeFloat4(left, left + w, top, top + h);
    }
}

// Row t of the building table decides the tool: class 5 is dragged as a fence, a plaza flag of 1
// as a rectangle, and the rest is placed as a single building by its key. The caller sets the
// highlight afterwards, because the fence and plaza cancels in here switch it off.
void StartBuildingEntry(CMVPlayer* player, const wChar* key, int32_t t)
{
    const int32_t buildingClass = QueryFieldInt(BUILDING_KIND_TABLE, t, 10);
    const int32_t plaza = QueryFieldInt(BUILDING_KIND_TABLE, t, 23);
    if (buildingClass == 5 || plaza == 1) {
        CancelBuildingTool(player);
        if (buildingClass == 5) {
            CancelPlazaTool(player);           // one line or rectangle tool at a time
            SetPlayerAddingFence(player, t);
        } else {
            CancelFenceTool(player);
            SetPlayerAddingPlaza(player, t);
        }
        return;
    }
    SetPlayerAddingBuilding(player, key);
    // A production building is first shown turned half round, facing the camera.
    player->AddingRotation = 2;
    // Both models are set back to zero before the turn, so the result is the same half turn
    // whatever rotation an earlier placement left on them. AddingRotation has to agree with what
    // the models show.
    for (QE_Assembly* model : { player->PlacementGhost, player->PlacementGhost2 }) {
        if (model) {
            model->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
            model->Rotate(qeFloat3(0.0f, 3.14159265f, 0.0f));
        }
    }
}

}   // namespace

/*
================
The tool cancels of the menus. Each hides what its tool shows (mode 2 of the assembly's
hiding), for a tool that is on only.
================
*/
void CancelBuildingTool(CMVPlayer* player)
{
    // The tool must be on and the building model must exist, otherwise nothing is changed. Unlike
    // the fence and plaza cancels, this one leaves the sub-menu's frame where it is.
    PlacementTool& tool = player->Tools[TOOL_BUILDING];
    if (!tool.Active || !player->PlacementGhost) {
        return;
    }
    tool.Active = 0;
    tool.Placing = 0;
    HideAssembly(player->PlacementGhost);      // the building model
    HideAssembly(player->PlacementGhost2);     // the grid plane under it
    if (QEngine->GridOverlayMode == 0) {
        HideAssembly(GameGlobal.PlacementGridModel);   // the grid overlay stays while the grid is switched on
    }
    HideAssembly(player->RadiusMask);          // the radius marker
    HideAssembly(tool.Preview);
}

void CancelRoadTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_ROAD];
    if (!tool.Active) {
        return;
    }
    tool.Active = 0;
    tool.Placing = 0;
    // Clearing Active alone would leave the drag state standing for the next start of the tool.
    player->RoadDragState = 0;                 // a drag of this tool ends with it, in this frame
    HideAssembly(tool.Preview);
    for (uint32_t i = 0; i < player->RoadMarkers.ElementNum(); i++) {
        HideAssembly(player->RoadMarkers[i]);  // the road tool's leg markers
    }
}

void CancelFenceTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_FENCE];
    if (!tool.Active) {
        return;
    }
    tool.Active = 0;
    tool.Placing = 0;
    player->FenceDragState = 0;
    HideAssembly(tool.Preview);
    for (uint32_t i = 0; i < player->FenceInPlacement.Segments.ElementNum(); i++) {
        HideAssembly(player->FenceInPlacement.Segments[i]->Assembly);   // the prepared posts
    }
    // The frame stands on the entry that started this tool, so it goes with it. Code that cancels
    // this tool and starts another must set the highlight after the cancel.
    SetBuildSubmenuHighlight(0, qeFloat2(0.0f, 0.0f));
}

void CancelPlazaTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_PLAZA];
    if (!tool.Active) {
        return;
    }
    tool.Active = 0;
    tool.Placing = 0;
    player->PlazaDragState = 0;
    HideAssembly(player->PlazaSizeMarker);     // the dragged rectangle's marker
    SetBuildSubmenuHighlight(0, qeFloat2(0.0f, 0.0f));
}

void CancelBridgeTool(CMVPlayer* player)
{
    PlacementTool& tool = player->Tools[TOOL_BRIDGE];
    if (!tool.Active) {
        return;
    }
    tool.Active = 0;
    tool.Placing = 0;
    player->BridgeDragState = 0;
    HideAssembly(tool.Preview);
    for (uint32_t i = 0; i < player->BridgeInPlacement.Segments.ElementNum(); i++) {
        HideAssembly(player->BridgeInPlacement.Segments[i]->Assembly);  // the prepared pieces
    }
}

// Fields, orchards and animal pens share one way of being switched off; a tool that is not active
// is passed over, so calling this at any time does no harm to the others.
void CancelFieldTools(CMVPlayer* player)
{
    for (int32_t t : { TOOL_FIELD, TOOL_ORCHARD, TOOL_ANIMAL_PEN }) {
        if (!player->Tools[t].Active) {
            continue;
        }
        SwitchToolOff(player, t);              // the drag, its marker and the pen's fence preview
    }
}

/*
================
The build menu bar
================
*/
void ShowBuildMenuPanel()
{
    // Showing the bar starts it without a clearing tool and without a frame on any button;
    // OpenBuildCategory is not touched here.
    ShowPanel(BUILD_MENU_PANEL);
    SetPlayerAreaTool(&GameGlobal.Player, AREA_TOOL_OFF);
    SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
}

void LayoutBuildMenuButtons()
{
    CGuiPanel* panel = PanelOfTable(BUILD_MENU_PANEL);
    if (!panel) {
        return;
    }
    // The screen order differs from the category numbers.
    static const wChar* const order[] = { L"BTN_BUILD_HOUSE", L"BTN_BUILD_TOWN", L"BTN_BUILD_FARM",
                                          L"BTN_BUILD_PRODUCTION", L"BTN_BUILD_BEAUTIFICATION",
                                          L"BTN_BUILD_ROADS", L"BTN_REMOVE_OBJECTS" };
    for (int32_t i = 0; i < 7; i++) {
        // Positions run from x = 48 for the houses to 48 + 54 x 6 = 372 for the remove button. The
        // list button is not placed here.
        panel->GetButton(order[i])->SetPosition(qeFloat2(48.0f + ENTRY_STEP * (float)i, 5.0f));
    }
}

void SetBuildMenuHighlight(bool show, const qeFloat2& position)
{
    SetHolderHighlight(BUILD_MENU_PANEL, L"SPR_HIHHLIGHTS", show, position);
}

// Ends the building, road, fence and plaza tools and hides the three menus. Bridge and field tools
// are left running on purpose of UpdateBuildMenuPanel, which decides about them once it knows what
// was opened; the area tool and the bar's highlight are also up to the caller.
void CloseBuildSubmenus()
{
    CMVPlayer* player = &GameGlobal.Player;
    CancelBuildingTool(player);
    CancelRoadTool(player);
    CancelFenceTool(player);
    CancelPlazaTool(player);
    HideIfShown(BUILDINGS_LIST_PANEL);
    HideIfShown(CLEAR_TOOLS_PANEL);
    HideIfShown(BUILD_SUBMENU_PANEL);
    OpenBuildCategory = -1;
}

void UpdateBuildMenuPanel()
{
    CGuiPanel* panel = ShownPanel(BUILD_MENU_PANEL);
    if (!panel) {
        return;
    }
    CMVPlayer* player = &GameGlobal.Player;
    struct CategoryButton {
        const wChar* Key;
        int32_t      Category;
    };
    static const CategoryButton buttons[] = {
        { L"BTN_BUILD_HOUSE", BUILD_CATEGORY_HOUSES },       { L"BTN_BUILD_TOWN", BUILD_CATEGORY_TOWN },
        { L"BTN_BUILD_FARM", BUILD_CATEGORY_FARMING },       { L"BTN_BUILD_PRODUCTION", BUILD_CATEGORY_PRODUCTION },
        { L"BTN_BUILD_ROADS", BUILD_CATEGORY_ROADS },        { L"BTN_BUILD_BEAUTIFICATION", BUILD_CATEGORY_BEAUTIFICATION },
    };
    // What opened this frame: a category, or -2 for the clear tools; more than one opening
    // counts as neither roads nor farming alone.
    int32_t openings = 0;
    // The value -3 stands for the buildings list. The negative values match no category, so
    // neither the clear tools nor the list can pass for roads or farming further down.
    int32_t opened = -1;
    for (const CategoryButton& entry : buttons) {
        CButton* button = panel->GetButton(entry.Key);
        if (!button->Clicked) {
            continue;
        }
        // A click on the category already open closes it and is not counted as an opening, so a
        // bridge or field in placement survives it.
        if (ShownPanel(BUILD_SUBMENU_PANEL) && OpenBuildCategory == entry.Category) {
            CloseBuildSubmenus();
            SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
            continue;
        }
        CloseBuildSubmenus();
        ShowPanel(BUILD_SUBMENU_PANEL);
        // This has to come after CloseBuildSubmenus, which resets it to -1, and before the fill,
        // which lists only the rows of this category.
        OpenBuildCategory = entry.Category;
        FillBuildSubmenu();
        SetBuildSubmenuHighlight(0, qeFloat2(0.0f, 0.0f));
        UpdateBuildSubmenuPanel();             // the new buttons show their enabled state at once
        SetBuildMenuHighlight(true, FrameAt(button));
        SetPlayerAreaTool(player, AREA_TOOL_OFF);
        openings++;
        opened = entry.Category;
    }
    CButton* remove = panel->GetButton(L"BTN_REMOVE_OBJECTS");
    if (remove->Clicked) {
        // Asked before the menus are closed, since CloseBuildSubmenus hides this panel and the
        // second click could no longer be told from the first.
        if (ShownPanel(CLEAR_TOOLS_PANEL)) {
            CloseBuildSubmenus();
            SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
            SetPlayerAreaTool(player, AREA_TOOL_OFF);
        } else {
            CloseBuildSubmenus();
            ShowPanel(CLEAR_TOOLS_PANEL);
            if (CGuiPanel* clear = PanelOfTable(CLEAR_TOOLS_PANEL)) {
                // The frame starts on the button whose mode is AREA_MARK_ALL, the same mode the
                // area tool is given below, so display and tool agree from the first frame.
                SetClearMenuHighlight(true, FrameAt(clear->GetButton(L"BTN_CLEAR_RESOURCES")));
            }
            SetBuildMenuHighlight(true, FrameAt(remove));
            SetPlayerAreaTool(player, AREA_MARK_ALL);
            openings++;
            opened = -2;
        }
    }
    CButton* list = panel->GetButton(L"BTN_BUILD_LIST");
    if (list->Clicked) {
        // The list closes the other menus and their tools, as a category does; a second
        // click closes it.
        const bool wasOpen = ShownPanel(BUILDINGS_LIST_PANEL) != nullptr;
        // The open state was taken before this call because the call hides the list; taken later,
        // a second click would open it again.
        CloseBuildSubmenus();
        SetPlayerAreaTool(player, AREA_TOOL_OFF);
        if (wasOpen) {
            SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
        } else {
            ShowPanel(BUILDINGS_LIST_PANEL);
            SetBuildMenuHighlight(true, FrameAt(list));
            openings++;
            opened = -3;
        }
    }
    // Frames without a click, and frames in which a menu was only closed, leave the bridge and
    // field tools alone.
    if (openings == 0) {
        return;
    }
    // Reopening the roads menu keeps a bridge in placement, reopening the farming menu a
    // field; every other opening cancels both.
    const bool onlyRoads = openings == 1 && opened == BUILD_CATEGORY_ROADS;
    const bool onlyFarming = openings == 1 && opened == BUILD_CATEGORY_FARMING;
    // Opening roads gives one opening of category 5, which keeps the bridge and ends the fields;
    // farming does the reverse. Roads and farming clicked in one frame make two openings, and both
    // kinds of tool end.
    if (!onlyRoads) {
        CancelBridgeTool(player);
    }
    if (!onlyFarming) {
        CancelFieldTools(player);
    }
}

/*
================
The build sub-menu
================
*/
int32_t BuildSubmenuLines(int32_t n)
{
    // Rounds up to whole lines of seven: 0 entries give 0 lines, 7 give 1 and 8 give 2.
    return (n + 6) / 7;
}

// Entries fill lines of seven from the left, the first line at the greatest y and the last at y =
// 0. For n = 10 entry 0 stands at (25, 56) and entry 7 at (25 + 4 x 54, 0) = (241, 0), so entry 9
// ends up at x = 349 under the same column as entry 6.
qeFloat2 BuildSubmenuButtonPosition(int32_t b, int32_t n)
{
    const int32_t rows = BuildSubmenuLines(n);
    const int32_t k = b % 7;
    const int32_t l = b / 7;
    float x = SUBMENU_LEFT + ENTRY_STEP * (float)k;
    // A full last line is left out of the shift; without the second test its remainder of 0 would
    // move it seven places to the right.
    if (l == rows - 1 && n % 7 != 0) {
        x += ENTRY_STEP * (float)(7 - n % 7);  // a part-filled top line stands to the right
    }
    return qeFloat2(x, LINE_STEP * (float)(rows - 1) - LINE_STEP * (float)l);
}

// Makes the buttons of the sub-menu out of the single one in the panel. It is a one-time step:
// running it again on the same panel would add another set of clones under the same names.
void InitBuildSubmenuPanel()
{
    CGuiPanel* panel = PanelOfTable(BUILD_SUBMENU_PANEL);
    if (!panel) {
        return;
    }
    panel->GetButton(L"BTN_BUILDING_0");      // a miss is logged by the look-up
    for (int32_t i = 1; i < BUILD_SUBMENU_BUTTONS; i++) {
        const int32_t clone = panel->CloneButton(L"BTN_BUILDING_0");
        if (clone >= 0) {
            // The new name is what lets SubmenuButton find the clone. A negative index means no
            // clone was made, and nothing is renamed.
            FormatString(panel->Button[(uint32_t)clone]->KeyName, GUI_KEYNAME_CAPACITY, L"BTN_BUILDING_%d", i);
        }
    }
    panel->GetSprite3x1Holder(L"SPR31_STATUS_BAR")->Visible = false;
    // The frame has to be drawn over the buttons cloned above, and the draw list is rebuilt once
    // these changes are complete.
    panel->BringToFrontSpriteHolder(L"SPR_HIGHLIGHTS");
    panel->RebuildDrawList();
}

void FillBuildSubmenu()
{
    CGuiPanel* panel = PanelOfTable(BUILD_SUBMENU_PANEL);
    if (!panel) {
        return;
    }
    const int32_t tableRows = GetBaseRowCount(BUILD_MENU_TABLE);
    int32_t n = 0;
    // The entries are counted before any is placed, because each position depends on the total
    // through the number of lines and the shift of the last one.
    for (int32_t row = 0; row < tableRows; row++) {
        n += ListedInSubmenu(row) ? 1 : 0;
    }
    // The count is held to the number of buttons, as the second pass is: 64 matching rows would be
    // laid out as 60, in 9 lines.
    n = n < BUILD_SUBMENU_BUTTONS ? n : BUILD_SUBMENU_BUTTONS;
    const int32_t lines = BuildSubmenuLines(n);
    int32_t b = 0;
    for (int32_t row = 0; row < tableRows && b < BUILD_SUBMENU_BUTTONS; row++) {
        if (!ListedInSubmenu(row)) {
            continue;
        }
        CButton* button = SubmenuButton(panel, b);
        // UpdateBuildSubmenuPanel reads this row back every frame to find the key and kind behind
        // the button, so it must be renewed on every fill.
        button->UserValue = row;               // the entry's row of the build-menu table
        button->ShowButton(true);
        const wChar* kind = QueryFieldString(BUILD_MENU_TABLE, row, 2);
        const int32_t sort = KeyIs(kind, L"Building") ? 13 : KeyIs(kind, L"Farm") ? 36
                           : KeyIs(kind, L"Road") || KeyIs(kind, L"Bridge") ? 37 : 0;
        // A kind outside the four gives 0, and the button's hint is then left as it was.
        if (sort) {
            button->HintSort = sort;
            FormatString(button->HintValKN, 64, L"%s", QueryFieldString(BUILD_MENU_TABLE, row, 1));
        }
        SetEntryIcon(button, row);
        button->SetPosition(BuildSubmenuButtonPosition(b, n));
        b++;
    }
    // Hiding the rest keeps the visible buttons in one unbroken run from 0, which
    // UpdateBuildSubmenuPanel relies on to stop early.
    for (int32_t i = b; i < BUILD_SUBMENU_BUTTONS; i++) {
        SubmenuButton(panel, i)->ShowButton(false);
    }
    // The size follows the lines in use, so 10 entries take 428 by 112; the panel is placed again
    // because the height changes with the category.
    PlacePanelInsideScreen(panel, qeFloat2(SUBMENU_WIDTH, LINE_STEP * (float)lines));
    panel->UpdateAlignment();
}

namespace {

// A building entry of building-table row t (-1 after a logged miss): its coin cost against
// the coins in stock and every requirement of its template.
bool BuildingEntryEnabled(int32_t t)
{
    const CProductionBuildingTemplate* buildingTemplate = t >= 0 ? GameGlobal.ProductionBuildingTemplates.TemplateAt(t) : nullptr;
    if (!buildingTemplate) {
        return false;                          // no kind to build
    }
    // Having exactly the cost in stock is enough.
    bool affordable = GetBuildCostCoins(buildingTemplate) <= GetCoinNo(&GameGlobal.Player);
    for (int32_t i = 0; i < GetRequirementCount(buildingTemplate); i++) {
        // The call stands to the left of the &&, so it is made for each requirement even after the
        // price or an earlier requirement has failed.
        affordable = IsRequirementFulfilled(buildingTemplate, (uint32_t)i) && affordable;
    }
    return affordable;
}

}   // namespace

// Entries are open unless their key is tied to a requirement: RoadDirt may be chosen from the
// start, while RoadStone and the two stone bridges wait for the same REQ_STONEROAD. A kind that is
// not handled here counts as enabled.
bool IsBuildMenuEntryEnabled(int32_t row)
{
    const wChar* key = QueryFieldString(BUILD_MENU_TABLE, row, 1);
    const wChar* kind = QueryFieldString(BUILD_MENU_TABLE, row, 2);
    if (KeyIs(kind, L"Building")) {
        return BuildingEntryEnabled(BuildingRowOfKey(key));
    }
    if (KeyIs(kind, L"Farm")) {
        const bool needsHall = KeyIs(key, L"CropField") || KeyIs(key, L"Orchard") || KeyIs(key, L"FarmPen");
        return !needsHall || RequirementFulfilled(L"REQ_GATHERING_HALL");
    }
    if (KeyIs(kind, L"Road")) {
        return !KeyIs(key, L"RoadStone") || RequirementFulfilled(L"REQ_STONEROAD");
    }
    if (KeyIs(kind, L"Bridge")) {
        if (KeyIs(key, L"BridgeStone") || KeyIs(key, L"BridgeStoneBig")) {
            return RequirementFulfilled(L"REQ_STONEROAD");
        }
        if (KeyIs(key, L"TowerBridge")) {
            return RequirementFulfilled(L"REQ_TOWERBRIDGE");
        }
    }
    return true;
}

void UpdateBuildSubmenuPanel()
{
    CGuiPanel* panel = ShownPanel(BUILD_SUBMENU_PANEL);
    if (!panel) {
        return;
    }
    CMVPlayer* player = &GameGlobal.Player;
    for (int32_t i = 0; i < BUILD_SUBMENU_BUTTONS; i++) {
        CButton* button = SubmenuButton(panel, i);
        // The fill leaves no gaps, so the first hidden button ends the list.
        if (!button->Visible) {
            break;
        }
        const int32_t row = button->UserValue;
        wChar key[32];
        FormatString(key, 32, L"%s", QueryFieldString(BUILD_MENU_TABLE, row, 1));
        const wChar* kind = QueryFieldString(BUILD_MENU_TABLE, row, 2);
        const qeFloat2 frame = FrameAt(button);
        if (KeyIs(kind, L"Building")) {
            const int32_t t = BuildingRowOfKey(key);   // a bad key is logged once a frame
            button->Disabled = !BuildingEntryEnabled(t);
            // The state is worked out anew each frame, so a building in placement is dropped as
            // soon as its own entry closes, for example when the coins fall below its cost.
            // Another building's entry closing does not disturb it.
            if (button->Disabled && player->Tools[TOOL_BUILDING].Active && player->AddingTemplateIndex == t && t >= 0) {
                CancelPlacementTools(player);
            }
            // Disabled was renewed just above, so a click in the very frame the entry closes
            // starts nothing.
            if (button->Clicked && !button->Disabled && t >= 0) {
                StartBuildingEntry(player, key, t);
                // Set after the start, since starting a fence or plaza may cancel the other tool
                // and so hide the frame.
                SetBuildSubmenuHighlight(1, frame);
                CancelFieldTools(player);
                CancelBridgeTool(player);
                CancelRoadTool(player);
            }
        } else if (KeyIs(kind, L"Farm")) {
            button->Disabled = !IsBuildMenuEntryEnabled(row);
            if (button->Clicked && !button->Disabled) {
                // The running placement ends before the new tool is switched on; in the opposite
                // order the cancel could take the new tool with it.
                CancelPlacementTools(player);
                if (KeyIs(key, L"CropField")) {
                    SetPlayerAddingFarm(player);
                    SetBuildSubmenuHighlight(1, frame);
                } else if (KeyIs(key, L"Orchard")) {
                    SetPlayerAddingOrchard(player);
                    SetBuildSubmenuHighlight(1, frame);
                } else if (KeyIs(key, L"FarmPen")) {
                    SetPlayerAddingAnimalPen(player);
                    SetBuildSubmenuHighlight(1, frame);
                }
            }
        } else if (KeyIs(kind, L"Road")) {
            button->Disabled = !IsBuildMenuEntryEnabled(row);
            if (button->Clicked && !button->Disabled) {
                // These cancels come first because those of the fence and the plaza also hide the
                // frame that is set below.
                CancelBuildingTool(player);
                CancelBridgeTool(player);
                CancelFenceTool(player);
                CancelPlazaTool(player);
                if (KeyIs(key, L"RoadDirt") || KeyIs(key, L"RoadStone")) {
                    SetPlayerAddingRoad(player, KeyIs(key, L"RoadStone"));
                    SetBuildSubmenuHighlight(1, frame);
                }
            }
        } else if (KeyIs(kind, L"Bridge")) {
            button->Disabled = !IsBuildMenuEntryEnabled(row);
            if (button->Clicked && !button->Disabled) {
                CancelRoadTool(player);
                CancelBuildingTool(player);
                // Bridges are started by their row in the bridge table, not by key. An unknown key
                // is logged and starts nothing, though the road and building tools have already
                // ended.
                const int32_t bridge = GetFieldIdByColumn(BRIDGE_KIND_TABLE, 1, key);
                if (bridge < 0) {
                    LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", L"Bridges", 1, key);
                } else {
                    SetPlayerAddingBridge(player, bridge);
                    SetBuildSubmenuHighlight(1, frame);
                }
            }
        }
    }
}

void SetBuildSubmenuHighlight(int show, const qeFloat2& position)
{
    SetHolderHighlight(BUILD_SUBMENU_PANEL, L"SPR_HIGHLIGHTS", show != 0, position);
}

/*
================
The clear-tools menu: each button sets its clearing mode of the area tool and moves the
frame over itself; a second click on the same one restarts the drag.
================
*/
void SetClearMenuHighlight(bool show, const qeFloat2& position)
{
    SetHolderHighlight(CLEAR_TOOLS_PANEL, L"SPR_HIGHLIGHTS", show, position);
}

void UpdateClearToolsPanel()
{
    CGuiPanel* panel = ShownPanel(CLEAR_TOOLS_PANEL);
    if (!panel) {
        return;
    }
    struct ClearButton {
        const wChar* Key;
        int32_t      Mode;
    };
    static const ClearButton buttons[] = {
        { L"BTN_CLEAR_RESOURCES", AREA_MARK_ALL }, { L"BTN_CLEAR_BUILDINGS", AREA_DEMOLISH },
        { L"BTN_CLEAR_TREES", AREA_MARK_TREES },   { L"BTN_CLEAR_STONES", AREA_MARK_STONES_0 },
        { L"BTN_CLEAR_METAL", AREA_MARK_STONES_1 }, { L"BTN_CANCEL_CLEAR", AREA_UNMARK },
    };
    // All buttons are looked at, so with two clicks in one frame the later one in the table
    // decides the mode and the frame's place.
    for (const ClearButton& entry : buttons) {
        CButton* button = panel->GetButton(entry.Key);
        if (button->Clicked) {
            SetClearMenuHighlight(true, FrameAt(button));
            SetPlayerAreaTool(&GameGlobal.Player, entry.Mode);
        }
    }
}
