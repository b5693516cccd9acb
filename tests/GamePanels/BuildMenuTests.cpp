// The build menu bar (panel 4), its sub-menu (10) and the clear-tools menu (11) of the data
// tree, driven through the clicked bytes the GUI update sets: which panels open and close,
// the open category, where the highlight frames stand, which clearing mode the area tool
// takes, which tools an opening cancels, the sub-menu's layout of its entries and icons,
// what the sub-menu lets the player choose (coins, requirements, the sandbox's barracks)
// and a house chosen from it starting the building tool.
#include "NewGameFixture.h"
#include "BuildMenu.h"
#include "Morvane_AreaTool.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_FenceTemplates.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_BuildingPlacement.h"
#include "QE_Assembly.h"
#include "Morvane_Player.h"
#include "QDL2_SaveState.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "TestDevice.h"
#include "LogCapture.h"
#include "FileTestEnvironment.h"
#include "TestFiles.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_TextureList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both constants exist for the side effect of their initialisers, which register environments
// before main starts the tests. The comma expression yields true whatever the call returns.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Build menu test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// The same index serves as the template's place in the list and as the number of the house's
// button, BTN_BUILDING_1.
const int32_t HOUSE_ROW = 1;                   // "House" of the building and build-menu tables
const int32_t STOREHOUSE_ROW = 11;

// Drives the three menus without a running game. A test marks a button as clicked, Frame() lets
// the menus react, and the result is read from panel visibility, OpenBuildCategory, the player's
// tools and the highlight frames. Player and templates are globals, so SetUp() clears what an
// earlier test may have left.
class BuildMenuTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        player = &GameGlobal.Player;
        for (PlacementTool& tool : player->Tools) {
            tool = PlacementTool{};
        }
        player->AreaToolMode = AREA_TOOL_OFF;
        // Mode 1 is the sandbox, which adds the barracks to the production menu. 0 keeps them out
        // unless a test asks for them.
        GameGlobal.NewGameMode = 0;
        // -1 stands for no open category. The two menus are hidden to match, so the first click on
        // a bar button opens something instead of closing it.
        OpenBuildCategory = -1;
        HidePanel(BUILD_SUBMENU_PANEL);
        HidePanel(CLEAR_TOOLS_PANEL);
        ShowBuildMenuPanel();
        // One template per building kind, as the template list holds them; the house costs
        // 50 coins, the storehouse needs a research.
        ReleaseProductionBuildingTemplateList(&GameGlobal.ProductionBuildingTemplates.Templates);
        // Templates are found by building-table row, so there must be exactly as many as the table
        // has rows. An empty template costs nothing and requires nothing, which is why the tests
        // can choose most buildings with no coins.
        for (int32_t row = 0; row < GetBaseRowCount(BUILDING_KIND_TABLE); row++) {
            GameGlobal.ProductionBuildingTemplates.Templates.AddNew();
        }
        // This flat cost is what the coins are measured against: 49 leave the house disabled, 50
        // enable it.
        ResourceAmount* cost = GameGlobal.ProductionBuildingTemplates.Templates[HOUSE_ROW]->BuildCostFlatFee.AddNew();
        cost->ResourceId = 0;
        cost->Amount = 50;
        // The text is matched with the names that Fulfil() adds, so a storehouse stays disabled
        // until REQ_STOREHOUSE is among them.
        FormatString(GameGlobal.ProductionBuildingTemplates.Templates[STOREHOUSE_ROW]->Requirements.AddNew()->Text, 64,
                     L"REQ_STOREHOUSE");
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        BuildingRequirementList = &GameGlobal.Saved.Requirements;   // as a started game sets it
        // Plenty for the house's 50, so tests that are not about coins can choose it without
        // setting any.
        SetCoins(1000);
    }
    void TearDown() override
    {
        ReleaseProductionBuildingTemplateList(&GameGlobal.ProductionBuildingTemplates.Templates);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        NewGameFixture::TearDown();
    }

    // Sets the stock to this amount and does not add to it, so cases in a loop do not build on one
    // another.
    void SetCoins(float coins)
    {
        player->Resources.GetStock(GetFieldId(STOCK_RESOURCE_TABLE, L"Coin"))->Quantity = coins;
    }
    // Adds a requirement that counts as met. Both parts matter: an entry with the right name but
    // Enabled at 0 leaves the building locked, as WhatCanBeChosenFollowsTheCoinsAndTheRequirements
    // checks.
    void Fulfil(const wChar* name)
    {
        SaveRequirement* entry = GameGlobal.Saved.Requirements.AddNew();
        FormatString(entry->Name, SAVE_NAME_UNITS, L"%s", name);
        entry->Enabled = 1;
    }
    // One frame of the three menus in the game's order, after the clicks of the frame.
    void Frame()
    {
        UpdateBuildMenuPanel();
        UpdateClearToolsPanel();
        UpdateBuildSubmenuPanel();
        // The click marks would stay set, as no GUI update runs here to clear them. A mark left on
        // a category button would act as a second click in the next frame and close the menu just
        // opened.
        for (int32_t id : { BUILD_MENU_PANEL, BUILD_SUBMENU_PANEL, CLEAR_TOOLS_PANEL }) {
            CGuiPanel* panel = Panel(id);
            for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
                panel->Button[i]->Clicked = false;
            }
        }
    }
    // The mark and the frame that acts on it belong together: a bare Click() changes no menu until
    // Frame() has run.
    void ClickFrame(int32_t panel, const wChar* button)
    {
        Click(panel, button);
        Frame();
    }
    // The bar's holder has a key spelled differently from those of the other two menus, and the
    // lookup needs it letter for letter.
    static CSpriteHolder* Highlight(int32_t panel)
    {
        return Panel(panel)->GetSpriteHolder(panel == BUILD_MENU_PANEL ? L"SPR_HIHHLIGHTS" : L"SPR_HIGHLIGHTS");
    }
    static qeFloat2 ButtonPosition(int32_t panel, const wChar* key) { return Panel(panel)->GetButton(key)->Position; }
    // The frame starts 4 units left of and above its button: over the bar's first button at (48,
    // 5) it stands at (44, 1). A failed ASSERT here leaves this helper, not the test that called
    // it.
    static void ExpectFrameOver(int32_t panel, const wChar* key)
    {
        const CSpriteHolder* frame = Highlight(panel);
        ASSERT_TRUE(frame->Visible) << key;
        EXPECT_FLOAT_EQ(ButtonPosition(panel, key).x - 4.0f, frame->Position.x) << key;
        EXPECT_FLOAT_EQ(ButtonPosition(panel, key).y - 4.0f, frame->Position.y) << key;
    }
    static CButton* Entry(int32_t b)
    {
        wChar name[32];
        FormatString(name, 32, L"BTN_BUILDING_%d", b);
        return Panel(BUILD_SUBMENU_PANEL)->GetButton(name);
    }
    // Counts from entry 0 up to the first hidden one, so it relies on entries being shown without
    // gaps. The limit is tested before Entry() is called, which keeps the lookup from asking for a
    // button past the last.
    static int32_t VisibleEntries()
    {
        int32_t n = 0;
        while (n < BUILD_SUBMENU_BUTTONS && Entry(n)->Visible) {
            n++;
        }
        return n;
    }

    CMVPlayer* player = nullptr;
};

TEST_F(BuildMenuTest, TheBarsButtonsStandInTheirScreenOrder)
{
    const wChar* order[] = { L"BTN_BUILD_HOUSE", L"BTN_BUILD_TOWN", L"BTN_BUILD_FARM", L"BTN_BUILD_PRODUCTION",
                             L"BTN_BUILD_BEAUTIFICATION", L"BTN_BUILD_ROADS", L"BTN_REMOVE_OBJECTS" };
    // Buttons are 54 apart: 48, 102, 156 and so on up to 372 for the remove button. Nothing has
    // been clicked, so no highlight may show yet.
    for (int i = 0; i < 7; i++) {
        EXPECT_FLOAT_EQ(48.0f + 54.0f * (float)i, ButtonPosition(BUILD_MENU_PANEL, order[i]).x) << order[i];
        EXPECT_FLOAT_EQ(5.0f, ButtonPosition(BUILD_MENU_PANEL, order[i]).y) << order[i];
    }
    EXPECT_FALSE(Highlight(BUILD_MENU_PANEL)->Visible);
    EXPECT_FALSE(Panel(BUILD_SUBMENU_PANEL)->GetSprite3x1Holder(L"SPR31_STATUS_BAR")->Visible);
}

TEST_F(BuildMenuTest, TheClearToolsOpenOnResourcesAndEachButtonSetsItsMode)
{
    // Opening this menu picks a mode at once: everything is marked for clearing without a click on
    // one of its buttons. It is no build category, so OpenBuildCategory stays at -1 while both the
    // bar and the menu show a frame.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");
    ASSERT_TRUE(IsPanelVisible(CLEAR_TOOLS_PANEL));
    EXPECT_FALSE(IsPanelVisible(BUILD_SUBMENU_PANEL));
    EXPECT_EQ(-1, OpenBuildCategory);
    EXPECT_EQ(AREA_MARK_ALL, player->AreaToolMode);
    ExpectFrameOver(CLEAR_TOOLS_PANEL, L"BTN_CLEAR_RESOURCES");
    ExpectFrameOver(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");

    struct Case {
        const wChar* Button;
        int32_t      Mode;
    };
    // The cancel button is a mode of its own: the tool stays on and takes orders back.
    const Case cases[] = { { L"BTN_CLEAR_TREES", AREA_MARK_TREES },     { L"BTN_CLEAR_BUILDINGS", AREA_DEMOLISH },
                           { L"BTN_CLEAR_STONES", AREA_MARK_STONES_0 }, { L"BTN_CLEAR_METAL", AREA_MARK_STONES_1 },
                           { L"BTN_CANCEL_CLEAR", AREA_UNMARK },        { L"BTN_CLEAR_RESOURCES", AREA_MARK_ALL } };
    // The last case returns to the resources button. The repeated click after the loop depends on
    // that, since it needs a button whose mode is already set.
    for (const Case& c : cases) {
        ClickFrame(CLEAR_TOOLS_PANEL, c.Button);
        EXPECT_EQ(c.Mode, player->AreaToolMode) << c.Button;
        ExpectFrameOver(CLEAR_TOOLS_PANEL, c.Button);
    }

    // The same button again keeps the mode and drops the drag in progress.
    player->AreaDragState = 1;
    // A drag is put in progress first, so the check can tell a restarted tool from an untouched
    // one: the mode stays and the drag state falls to 0.
    ClickFrame(CLEAR_TOOLS_PANEL, L"BTN_CLEAR_RESOURCES");
    EXPECT_EQ(AREA_MARK_ALL, player->AreaToolMode);
    EXPECT_EQ(0, player->AreaDragState);

    // The remove button again closes the menu and ends the clearing.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");
    EXPECT_FALSE(IsPanelVisible(CLEAR_TOOLS_PANEL));
    EXPECT_EQ(AREA_TOOL_OFF, player->AreaToolMode);
    EXPECT_FALSE(Highlight(BUILD_MENU_PANEL)->Visible);
}

TEST_F(BuildMenuTest, ACategoryOpensItsSubmenuAndASecondClickClosesIt)
{
    // The clear tools are opened first so that the category has a menu to close and a clearing
    // mode to end.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_PRODUCTION");
    EXPECT_TRUE(IsPanelVisible(BUILD_SUBMENU_PANEL));
    EXPECT_FALSE(IsPanelVisible(CLEAR_TOOLS_PANEL));
    EXPECT_EQ(BUILD_CATEGORY_PRODUCTION, OpenBuildCategory);
    EXPECT_EQ(AREA_TOOL_OFF, player->AreaToolMode) << "opening a category ends the clearing";
    ExpectFrameOver(BUILD_MENU_PANEL, L"BTN_BUILD_PRODUCTION");
    // An open category has no chosen entry yet, so the sub-menu's own frame stays hidden until one
    // is clicked.
    EXPECT_FALSE(Highlight(BUILD_SUBMENU_PANEL)->Visible);

    // Another category goes straight over.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_TOWN");
    EXPECT_TRUE(IsPanelVisible(BUILD_SUBMENU_PANEL));
    EXPECT_EQ(BUILD_CATEGORY_TOWN, OpenBuildCategory);
    ExpectFrameOver(BUILD_MENU_PANEL, L"BTN_BUILD_TOWN");

    // The town button is now the open one, so this click closes its menu, where the click before
    // it had switched over from production.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_TOWN");
    EXPECT_FALSE(IsPanelVisible(BUILD_SUBMENU_PANEL));
    EXPECT_EQ(-1, OpenBuildCategory);
    EXPECT_FALSE(Highlight(BUILD_MENU_PANEL)->Visible);
}

// The sub-menu (one line of houses, two lines of the town's buildings) and the clear tools
// open above the bar: a click on any of the bar's buttons reaches the bar, not a menu
// lying over it.
TEST_F(BuildMenuTest, TheMenusOpenAboveTheBarAndLeaveItsButtonsFree)
{
    const CGuiPanel* bar = Panel(BUILD_MENU_PANEL);
    const struct {
        const wChar* Opener;
        int32_t      Menu;
    } openings[] = { { L"BTN_BUILD_HOUSE", BUILD_SUBMENU_PANEL }, { L"BTN_BUILD_TOWN", BUILD_SUBMENU_PANEL },
                     { L"BTN_REMOVE_OBJECTS", CLEAR_TOOLS_PANEL } };
    // The menus are not closed in between, so each opener after the first also has to replace the
    // menu before it.
    for (const auto& o : openings) {
        ClickFrame(BUILD_MENU_PANEL, o.Opener);
        ASSERT_TRUE(IsPanelVisible(o.Menu)) << Narrow(o.Opener);
        const CGuiPanel* menu = Panel(o.Menu);
        EXPECT_GT(menu->Size.y, 0.0f) << Narrow(o.Opener);
        // The menu's foot may pass the bar's top by half a unit at most, which leaves room for
        // rounding in the alignment.
        EXPECT_LE(menu->Position.y + menu->Size.y, bar->Position.y + 0.5f)
            << Narrow(o.Opener) << ": the menu's foot at " << menu->Position.y + menu->Size.y << ", the bar's top at "
            << bar->Position.y;
        for (uint32_t i = 0; i < bar->Button.ElementNum(); i++) {
            const CButton* b = bar->Button[i];
            if (!b->Visible) {
                continue;
            }
            // A button counts as covered if its centre lies in the menu's rectangle. The left and
            // top edges belong to the rectangle, the right and bottom ones do not.
            const qeFloat2 centre = b->ScreenPosition + b->Size * 0.5f;
            const bool covered = centre.x >= menu->Position.x && centre.x < menu->Position.x + menu->Size.x &&
                                 centre.y >= menu->Position.y && centre.y < menu->Position.y + menu->Size.y;
            EXPECT_FALSE(covered) << Narrow(b->KeyName) << " lies under the menu of " << Narrow(o.Opener);
        }
    }
}

TEST_F(BuildMenuTest, AnOpeningCancelsTheToolsOfOtherMenus)
{
    struct Case {
        const wChar* Button;
        bool         KeepsBridge;
        bool         KeepsField;
    };
    // Roads keep the bridge tool and the farm keeps the field tool, since those menus list the
    // entries that start them. Houses and clearing keep neither.
    const Case cases[] = {
        { L"BTN_BUILD_ROADS", true, false },  { L"BTN_BUILD_FARM", false, true },
        { L"BTN_BUILD_HOUSE", false, false }, { L"BTN_REMOVE_OBJECTS", false, false },
    };
    for (const Case& c : cases) {
        // Closed first, because a click on the button of a menu that is already open would close
        // it and cancel nothing of other menus.
        CloseBuildSubmenus();
        // Tools are switched on after the closing, which would otherwise end some of them before
        // the click under test.
        player->Tools[TOOL_BRIDGE].Active = 1;
        player->BridgeDragState = 1;
        player->Tools[TOOL_FIELD].Active = 1;
        player->FieldDragState = 1;
        player->Tools[TOOL_ROAD].Active = 1;
        player->Tools[TOOL_PLAZA].Active = 1;
        ClickFrame(BUILD_MENU_PANEL, c.Button);
        EXPECT_EQ(c.KeepsBridge, player->Tools[TOOL_BRIDGE].Active != 0) << c.Button;
        // The drag has to follow its tool: kept at 1 while the tool stays, back to 0 when it is
        // cancelled.
        EXPECT_EQ(c.KeepsBridge ? 1 : 0, player->BridgeDragState) << c.Button;
        EXPECT_EQ(c.KeepsField, player->Tools[TOOL_FIELD].Active != 0) << c.Button;
        EXPECT_EQ(c.KeepsField ? 1 : 0, player->FieldDragState) << c.Button;
        // The road and plaza tools belong to the sub-menus, which every opening closes.
        EXPECT_EQ(0, player->Tools[TOOL_ROAD].Active) << c.Button;
        EXPECT_EQ(0, player->Tools[TOOL_PLAZA].Active) << c.Button;
    }
    // A closing click cancels nothing beyond the sub-menu's own tools.
    player->Tools[TOOL_BRIDGE].Active = 1;
    // The loop's last case left the clear tools open, so this click closes them, and the bridge
    // tool just switched on must survive it.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");
    EXPECT_EQ(1, player->Tools[TOOL_BRIDGE].Active);
}

TEST_F(BuildMenuTest, EntriesFillLinesOfSevenFromTheBottomWithAPartLineToTheRight)
{
    struct Case {
        int32_t B, N;
        float   X, Y;
    };
    // Columns stand at 25 + 54 * column and lines are 56 apart, with y 0 at the top. With 22
    // entries there are four lines: entry 14 opens the third from the bottom at (25, 56), and
    // entry 21 is alone on the top line, pushed right to 349. With 5 entries two columns stay free
    // on the left, so entry 0 stands at 25 + 2 * 54 = 133.
    const Case cases[] = {
        { 0, 7, 25, 0 },   { 6, 7, 349, 0 },  { 0, 8, 25, 56 },    { 7, 8, 349, 0 },
        { 6, 8, 349, 56 }, { 13, 14, 349, 0 }, { 14, 22, 25, 56 },  { 21, 22, 349, 0 },
        { 0, 5, 133, 0 },  { 4, 5, 349, 0 },
    };
    for (const Case& c : cases) {
        const qeFloat2 p = BuildSubmenuButtonPosition(c.B, c.N);
        EXPECT_FLOAT_EQ(c.X, p.x) << c.B << " of " << c.N;
        EXPECT_FLOAT_EQ(c.Y, p.y) << c.B << " of " << c.N;
    }
    // Lines are rounded up: 21 entries fill three, one more starts a fourth, and none need no
    // line.
    EXPECT_EQ(0, BuildSubmenuLines(0));
    EXPECT_EQ(1, BuildSubmenuLines(7));
    EXPECT_EQ(3, BuildSubmenuLines(21));
    EXPECT_EQ(4, BuildSubmenuLines(22));
}

TEST_F(BuildMenuTest, TheSubmenuListsItsCategoryWithIconsAndTooltips)
{
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE");
    ASSERT_EQ(5, VisibleEntries()) << "the houses of the build-menu table";
    for (int32_t b = 0; b < 5; b++) {
        CButton* button = Entry(b);
        // Houses fill the first rows of the build-menu table, so here the button's number and its
        // row are equal. In other categories they differ, which is why the button carries the row.
        EXPECT_EQ(b, button->UserValue) << "the entry's build-menu row";
        EXPECT_EQ(13, button->HintSort);
        // Wrapped in strings so that the text is compared. Two wide character pointers would be
        // compared by address.
        EXPECT_EQ(std::wstring(QueryFieldString(BUILD_MENU_TABLE, b, 1)), std::wstring(button->HintValKN));
        EXPECT_FLOAT_EQ(BuildSubmenuButtonPosition(b, 5).x, button->Position.x);
        // The three looks take the table's three cells.
        for (int s = 0; s < 3; s++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[(uint32_t)s]);
            // Columns 7 and 8 hold left and top of the first look, 9 and 10 those of the second,
            // 11 and 12 those of the third.
            const float left = QueryFieldFloat(BUILD_MENU_TABLE, b, 7 + 2 * s);
            const float top = QueryFieldFloat(BUILD_MENU_TABLE, b, 8 + 2 * s);
            EXPECT_FLOAT_EQ(left, sprite->SourceRect.x) << b << " " << s;
            // The rectangle is stored as left, right, top, bottom in x, y, z, w. A cell is 56 wide
            // and 57 high, so a cell at left 0 and top 57 gives 0, 56, 57, 114.
            EXPECT_FLOAT_EQ(left + 56.0f, sprite->SourceRect.y) << b << " " << s;
            EXPECT_FLOAT_EQ(top, sprite->SourceRect.z) << b << " " << s;
            EXPECT_FLOAT_EQ(top + 57.0f, sprite->SourceRect.w) << b << " " << s;
            EXPECT_EQ(std::wstring(L"data\\textures\\gui\\ingamemenuicon.dds"), GetTextureName(sprite->TextureId));
        }
    }
    // Entry 5 is the first button past the five houses and must not show.
    EXPECT_FALSE(Entry(5)->Visible);

    // The roads: two roads and a bridge with the road tooltips.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_ROADS");
    // Going from five entries to three also has to hide the two left over, otherwise the count
    // would stay at five.
    ASSERT_EQ(3, VisibleEntries());
    for (int32_t b = 0; b < 3; b++) {
        EXPECT_EQ(37, Entry(b)->HintSort) << b;
    }
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_FARM");
    ASSERT_EQ(3, VisibleEntries());
    EXPECT_EQ(36, Entry(0)->HintSort);
}

TEST_F(BuildMenuTest, BarracksAreListedInTheSandboxGameOnly)
{
    // Counted from the table, so the test holds when entries are added to the production menu's
    // data.
    int32_t production = 0;                    // the data tree's entries of the production menu
    for (int32_t row = 0; row < GetBaseRowCount(BUILD_MENU_TABLE); row++) {
        production += QueryFieldInt(BUILD_MENU_TABLE, row, 3) == 2 ? 1 : 0;
    }
    ASSERT_GT(production, 0);
    // Column 1 is the key, 2 the kind, 3 the category, 4 the texture, 5 and 6 the cell's size,
    // followed by left and top for the three looks. Values are passed as text, as a table row is
    // read.
    const wChar* fields[] = { L"99", L"Barracks", L"Building", L"2", L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56", L"57",
                              L"0", L"0", L"0", L"57", L"0", L"114" };
    ASSERT_GE(AddBaseRow(BUILD_MENU_TABLE, fields, 13), 0);
    struct Case {
        int32_t Mode;
        int32_t Entries;
    };
    for (const Case& c : { Case{ 0, production }, Case{ 1, production + 1 }, Case{ 2, production } }) {
        GameGlobal.NewGameMode = c.Mode;
        // Closing first makes the click open the menu afresh, which lists the entries again under
        // the mode just set.
        CloseBuildSubmenus();
        ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_PRODUCTION");
        EXPECT_EQ(c.Entries, VisibleEntries()) << "game mode " << c.Mode;
    }
}

TEST_F(BuildMenuTest, WhatCanBeChosenFollowsTheCoinsAndTheRequirements)
{
    struct Case {
        const wChar* Key;
        float        Coins;
        const wChar* Fulfilled;                // null: none
        bool         Enabled;
    };
    // A cost is met by the exact amount: 49 coins are too few for the house and 50 are enough.
    // Shelter passes with none because its template here is empty. Coins do not replace a
    // requirement, and a requirement of another name does not count. Field, pen and stone road are
    // locked by requirements although this fixture gives them none through a template.
    const Case cases[] = {
        { L"House", 49, nullptr, false },        { L"House", 50, nullptr, true },
        { L"Shelter", 0, nullptr, true },        { L"Storehouse", 1000, nullptr, false },
        { L"Storehouse", 1000, L"REQ_OTHER", false }, { L"Storehouse", 1000, L"REQ_STOREHOUSE", true },
        { L"CropField", 0, nullptr, false },     { L"CropField", 0, L"REQ_GATHERING_HALL", true },
        { L"FarmPen", 0, L"REQ_GATHERING_HALL", true }, { L"RoadDirt", 0, nullptr, true },
        { L"RoadStone", 0, nullptr, false },     { L"RoadStone", 0, L"REQ_STONEROAD", true },
        { L"WoodenBridge", 0, nullptr, true },
    };
    for (const Case& c : cases) {
        // Emptied for each case, since a requirement met in one would unlock buildings in the
        // next.
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        if (c.Fulfilled) {
            Fulfil(c.Fulfilled);
        }
        SetCoins(c.Coins);
        const int32_t row = GetFieldIdByColumn(BUILD_MENU_TABLE, 1, c.Key);
        ASSERT_GE(row, 0) << c.Key;
        EXPECT_EQ(c.Enabled, IsBuildMenuEntryEnabled(row)) << c.Key << " with " << c.Coins << " coins";
    }

    // An unfulfilled entry of the same name does not count.
    GameGlobal.Saved.Requirements.DeleteAllPointers();
    Fulfil(L"REQ_STONEROAD");
    GameGlobal.Saved.Requirements[0]->Enabled = 0;
    EXPECT_FALSE(IsBuildMenuEntryEnabled(GetFieldIdByColumn(BUILD_MENU_TABLE, 1, L"RoadStone")));
}

TEST_F(BuildMenuTest, AKeyMissingFromTheBuildingTableIsLoggedAndNeverChosen)
{
    const wChar* fields[] = { L"99", L"NoSuchBuilding", L"Building", L"4", L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56",
                              L"57", L"0", L"0", L"0", L"57", L"0", L"114" };
    // Counted before the row is added. The new entry is listed after the shipped ones, so this
    // count is also its button number.
    int32_t shipped = 0;                       // the shipped beautification entries come first
    for (int32_t r = 0; r < GetBaseRowCount(BUILD_MENU_TABLE); r++) {
        shipped += QueryFieldInt(BUILD_MENU_TABLE, r, 3) == 4 ? 1 : 0;
    }
    const int32_t row = AddBaseRow(BUILD_MENU_TABLE, fields, 13);
    ASSERT_GE(row, 0);
    // The capture starts before the menu opens, because filling the sub-menu is what looks the key
    // up and writes the error.
    LogCapture log;
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_BEAUTIFICATION");
    ASSERT_EQ(shipped + 1, VisibleEntries());
    EXPECT_TRUE(Entry(shipped)->Disabled);
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Buildings> 1 (NoSuchBuilding)"));
    // Click() marks the button even though it is disabled, so it is the menu that has to refuse
    // it. The joined name is a temporary that lives until the call returns, which keeps its
    // c_str() valid for that long.
    Click(BUILD_SUBMENU_PANEL, (L"BTN_BUILDING_" + std::to_wstring(shipped)).c_str());
    Frame();
    EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
}

TEST_F(BuildMenuTest, ChoosingAHouseStartsTheBuildingToolTurnedHalfRound)
{
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE");
    // Switched on after the category was opened, as the opening would have cancelled both. What
    // ends them here is the choice of the house.
    player->Tools[TOOL_ROAD].Active = 1;
    player->Tools[TOOL_BRIDGE].Active = 1;
    ClickFrame(BUILD_SUBMENU_PANEL, L"BTN_BUILDING_1");
    EXPECT_EQ(1, player->Tools[TOOL_BUILDING].Active);
    EXPECT_EQ(HOUSE_ROW, player->AddingTemplateIndex);
    EXPECT_EQ(2, player->AddingRotation);
    EXPECT_EQ(0, player->Tools[TOOL_ROAD].Active);
    EXPECT_EQ(0, player->Tools[TOOL_BRIDGE].Active);
    ExpectFrameOver(BUILD_SUBMENU_PANEL, L"BTN_BUILDING_1");

    // Without the coins the entry is disabled and its placement cancelled in the same frame.
    SetCoins(10);
    // No click is made in this frame. The menu checks its entries again on its own, finds 10 coins
    // against a cost of 50 and drops the placement with its frame.
    Frame();
    EXPECT_TRUE(Entry(1)->Disabled);
    EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
    EXPECT_FALSE(Highlight(BUILD_SUBMENU_PANEL)->Visible);
}

// The houses' sub-menu drawn with the data tree's icons: each entry its category's colour
// inside its light rim, the chosen one under the translucent highlight frame, nothing
// beside the part-filled line.
TEST_F(BuildMenuTest, TheSubmenuIsDrawnWithItsIconsAndTheChosenEntrysFrame)
{
    // A machine without the device fails the test here instead of passing it without having drawn
    // anything.
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE");
    ClickFrame(BUILD_SUBMENU_PANEL, L"BTN_BUILDING_1");
    UpdateGuiPanels();
    // Loading goes on in the texture manager's updates, so they are repeated until no texture is
    // pending or 2000 rounds are over. Drawing earlier could sample icons that are not there yet.
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    CGuiPanel* panel = Panel(BUILD_SUBMENU_PANEL);
    const qeFloat2 origin = panel->Position;
    // The samples below index the pixels directly, so the panel's full width of 428 and its rows
    // down to 20 must lie within the target.
    ASSERT_GE(origin.x, 0.0f);
    ASSERT_LE(origin.x + 428.0f, (float)SIDE);
    ASSERT_LE(origin.y + 21.0f, (float)SIDE);   // the rows sampled below
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(panel, target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    // Takes a place within the panel, adds the panel's origin and cuts it down to a whole texel. A
    // channel may differ by 8, which allows for small losses in texture and blending.
    auto expectNear = [&](float x, float y, int r, int g, int b, const char* what) {
        const uint32_t texel = pixels[(size_t)(origin.y + y) * SIDE + (size_t)(origin.x + x)];
        EXPECT_NEAR(r, channel(texel, 0), 8) << what;
        EXPECT_NEAR(g, channel(texel, 8), 8) << what;
        EXPECT_NEAR(b, channel(texel, 16), 8) << what;
    };
    // Five houses stand right-aligned: the first at x 133.
    expectNear(133.0f + 28.0f, 20.0f, 176, 120, 64, "the first house's icon");
    // One unit in from the icon's left edge is its rim. The samples at + 28 are the middle of a
    // cell 56 wide.
    expectNear(133.0f + 1.0f, 20.0f, 230, 210, 160, "its rim");
    expectNear(349.0f + 28.0f, 20.0f, 176, 120, 64, "the last house's icon");
    // The chosen entry under the frame: 0.4 of its gold over the icon.
    expectNear(187.0f + 28.0f, 20.0f, 208, 159, 79, "the chosen house under its frame");
    // With five entries the two left columns stay empty. x 60 lies in the first of them, which
    // would span 25 to 81, and must still have the black of an untouched target.
    expectNear(60.0f, 20.0f, 0, 0, 0, "left of the part-filled line");
}

}   // namespace

namespace {

// The sub-menu and the clear tools stand above the bar: none of their buttons lies over a
// button of the bar, at the shipped resolution unscaled and with the GUI scaled to it.
TEST_F(BuildMenuTest, TheMenusStandAboveTheBarsButtons)
{
    struct Case {
        int32_t Width, Height;
        uint8_t Scaling;
    };
    const wChar* barButtons[] = { L"BTN_BUILD_HOUSE", L"BTN_BUILD_TOWN", L"BTN_BUILD_FARM", L"BTN_BUILD_PRODUCTION",
                                  L"BTN_BUILD_BEAUTIFICATION", L"BTN_BUILD_ROADS", L"BTN_REMOVE_OBJECTS" };
    // The comparisons are strict, so rectangles that merely touch do not overlap. That matters
    // because the menus stand directly on the bar.
    auto overlap = [](const CGuiBaseObject* a, const CGuiBaseObject* b) {
        return a->ScreenPosition.x < b->ScreenPosition.x + b->Size.x && b->ScreenPosition.x < a->ScreenPosition.x + a->Size.x &&
               a->ScreenPosition.y < b->ScreenPosition.y + b->Size.y && b->ScreenPosition.y < a->ScreenPosition.y + a->Size.y;
    };
    // Covers a screen of 720 lines without and with scaling, and one of 1080 where the layout's
    // own size and the screen agree.
    for (const Case& c : { Case{ 1280, 720, 0 }, Case{ 1280, 720, 1 }, Case{ 1920, 1080, 0 } }) {
        QEngine->BackBufferWidth = c.Width;
        QEngine->BackBufferHeight = c.Height;
        QEngine->GuiScaling = c.Scaling;
        QEngine->GuiScaleX = (float)c.Width / 1920.0f;
        QEngine->GuiScaleY = (float)c.Height / 1080.0f;
        // With scaling on, positions are in units of a screen 1080 high whatever the real height.
        // The bar's top is then at 1022, while on an unscaled screen of 720 lines it is at 662.
        const float screenHeight = c.Scaling ? 1080.0f : (float)c.Height;
        // The screen size was changed after the panels were set up, so they have to be aligned
        // again by hand before positions are read.
        for (int32_t id : { BUILD_MENU_PANEL, CLEAR_TOOLS_PANEL }) {
            Panel(id)->UpdateAlignment();
        }
        CGuiPanel* bar = Panel(BUILD_MENU_PANEL);
        ASSERT_FLOAT_EQ(screenHeight - 58.0f, bar->Position.y) << c.Width;
        std::vector<const wChar*> openers(barButtons, barButtons + 7);
        for (const wChar* opener : openers) {
            CloseBuildSubmenus();
            ClickFrame(BUILD_MENU_PANEL, opener);
            // The remove button opens the clear tools and the other six open the sub-menu, so the
            // visible panel decides which one is measured.
            const int32_t id = IsPanelVisible(CLEAR_TOOLS_PANEL) ? CLEAR_TOOLS_PANEL : BUILD_SUBMENU_PANEL;
            CGuiPanel* menu = Panel(id);
            ASSERT_TRUE(IsPanelVisible(id)) << opener;
            EXPECT_FLOAT_EQ(bar->Position.y, menu->Position.y + menu->Size.y) << opener << " stands on the bar";
            // Hidden buttons are passed over, since they take no clicks and their positions need
            // not fit the menu now open.
            for (uint32_t i = 0; i < menu->Button.ElementNum(); i++) {
                const CButton* entry = menu->Button[i];
                if (!entry->Visible) {
                    continue;
                }
                for (const wChar* key : barButtons) {
                    EXPECT_FALSE(overlap(entry, bar->GetButton(key)))
                        << std::wstring(entry->KeyName) << " of panel " << id << " over " << std::wstring(key) << " at "
                        << c.Width << " x " << c.Height << (c.Scaling ? " scaled" : "");
                }
            }
        }
    }
}

TEST_F(BuildMenuTest, ACategoryWithoutEntriesShowsNoButtonsAndHasNoHeight)
{
    // Opened with houses first, so there are five visible buttons that the refill has to hide
    // again.
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE");
    OpenBuildCategory = 7;                     // no row of the table belongs to it
    // The category was set directly and not by a click, so the list is refilled by hand. No
    // entries means no lines: the width stays at 428 and the height falls to 0.
    FillBuildSubmenu();
    EXPECT_EQ(0, VisibleEntries());
    EXPECT_FLOAT_EQ(428.0f, Panel(BUILD_SUBMENU_PANEL)->Size.x);
    EXPECT_FLOAT_EQ(0.0f, Panel(BUILD_SUBMENU_PANEL)->Size.y);
}

// The shipped beautification menu offers the cobbled plaza: its entry starts the plaza tool
// on the plaza kind of the same key, not the building tool.
TEST_F(BuildMenuTest, TheShippedPlazaEntryStartsThePlazaTool)
{
    // A menu that is already open would be closed by the click that follows.
    CloseBuildSubmenus();
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_BEAUTIFICATION");
    const wChar* entry = nullptr;
    for (int32_t b = 0; b < VisibleEntries(); b++) {
        if (wcscmp(Entry(b)->HintValKN, L"PlazaI") == 0) {
            entry = Entry(b)->KeyName;
        }
    }
    // The key comes from the button found by its tooltip value, so the test does not depend on
    // where in the menu the plaza stands.
    ASSERT_NE(nullptr, entry) << "no plaza entry in the beautification menu";
    ClickFrame(BUILD_SUBMENU_PANEL, entry);
    EXPECT_EQ(1, player->Tools[TOOL_PLAZA].Active);
    EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
    EXPECT_EQ(GetFieldId(88, L"PlazaI"), player->PlazaTemplateIndex);
    // Two failed lookups could agree in the comparison above, so the index must also be a real
    // row, 0 or higher.
    EXPECT_LE(0, player->PlazaTemplateIndex);
    CancelPlazaTool(player);
}

// Every shipped entry's icon cell of the menu texture is drawn in all three looks: the cell's
// middle texel is opaque (the texture is 1024 x 400 texels of four bytes after its header).
TEST_F(BuildMenuTest, EveryShippedEntryHasItsIconDrawnInEachLook)
{
    const std::string file = ReadFileBytes(L"Data\\Textures\\GUI\\InGameMenuIcon.dds");
    const size_t header = 128, width = 1024, height = 400;
    // 1024 * 400 * 4 + 128 gives 1638528 bytes. Any other size means another layout, and the
    // offsets computed below would read the wrong bytes.
    ASSERT_EQ(header + width * height * 4, file.size());
    for (int32_t row = 0; row < GetBaseRowCount(BUILD_MENU_TABLE); row++) {
        const wChar* key = QueryFieldString(BUILD_MENU_TABLE, row, 1);
        SCOPED_TRACE(std::string(key, key + wcslen(key)));
        // Cells need not have one common size, so width and height are read for each row before
        // the middle is worked out.
        const int32_t w = QueryFieldInt(BUILD_MENU_TABLE, row, 5), h = QueryFieldInt(BUILD_MENU_TABLE, row, 6);
        for (int32_t look = 0; look < 3; look++) {
            // For a cell 56 by 57 at left 0 and top 57 the middle is (28, 85). Its alpha byte is
            // then at 128 + (85 * 1024 + 28) * 4 + 3 = 348403.
            const size_t x = (size_t)(QueryFieldInt(BUILD_MENU_TABLE, row, 7 + 2 * look) + w / 2);
            const size_t y = (size_t)(QueryFieldInt(BUILD_MENU_TABLE, row, 8 + 2 * look) + h / 2);
            // Both coordinates are checked before they index the file, as a cell outside the
            // texture would read another row or run past the end.
            ASSERT_LT(x, width);
            ASSERT_LT(y, height);
            const uint8_t alpha = (uint8_t)file[header + (y * width + x) * 4 + 3];
            EXPECT_EQ(255, alpha) << "look " << look << " at " << x << ", " << y;
        }
    }
}

// The shipped beautification menu offers the hedge and the stone wall: each entry starts the
// fence line tool on the fence kind of its key, whose file gives a piece for every tile shape
// and a cost per tile, and the tool's preview posts are copies of those pieces.
TEST_F(BuildMenuTest, TheShippedHedgeAndWallEntriesStartTheFenceToolWithEveryTileShape)
{
    // The list has to start empty, because a fence kind's table row is used as its index below.
    ASSERT_EQ(0u, GameGlobal.FenceTemplates.ElementNum());
    LogCapture log;
    InitFenceTemplateList(&GameGlobal.FenceTemplates);   // as the game state's start reads them
    EXPECT_FALSE(log.Contains("InitFenceTemplateList")) << log.Text();
    for (const wChar* key : { L"Hedge", L"WallStone" }) {
        SCOPED_TRACE(std::string(key, key + wcslen(key)));
        CloseBuildSubmenus();
        ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_BEAUTIFICATION");
        const wChar* entry = nullptr;
        for (int32_t b = 0; b < VisibleEntries(); b++) {
            if (wcscmp(Entry(b)->HintValKN, key) == 0) {
                entry = Entry(b)->KeyName;
            }
        }
        ASSERT_NE(nullptr, entry) << "no entry of this wall in the beautification menu";
        // Set after the menu was opened, which would have ended the tool. The click on the wall
        // has to cancel it.
        player->Tools[TOOL_PLAZA].Active = 1;   // a plaza being laid when the wall is picked
        ClickFrame(BUILD_SUBMENU_PANEL, entry);
        EXPECT_EQ(1, player->Tools[TOOL_FENCE].Active);
        EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
        EXPECT_EQ(0, player->Tools[TOOL_PLAZA].Active) << "one line or rectangle tool at a time";
        const int32_t kind = GetFieldIdByColumn(FENCE_KIND_TABLE, 1, key);
        // Checked for a real row, then for a row within the list, before it is used as an index.
        ASSERT_LE(0, kind);
        ASSERT_EQ(kind, player->FenceInPlacement.TemplateIndex);
        ASSERT_LT((uint32_t)kind, GameGlobal.FenceTemplates.ElementNum());
        const FenceTemplate* t = GameGlobal.FenceTemplates[(uint32_t)kind];
        // One list for every shape a tile of the line can take. Each must hold a single piece of
        // one tile with its model loaded.
        for (const CContainer<FencePiece>* pieces : { &t->StartAssembly, &t->MiddleAssembly, &t->EndAssembly,
                                                      &t->CornerAssembly, &t->CrossAssembly, &t->TSideAssembly,
                                                      &t->ClosedAssembly }) {
            ASSERT_EQ(1u, pieces->ElementNum());
            const FencePiece* piece = (*pieces)[0];
            EXPECT_EQ(1, piece->SizeX);
            EXPECT_EQ(1, piece->SizeZ);
            ASSERT_NE(nullptr, piece->Model);
            EXPECT_LT(0u, piece->Model->Meshes.ElementNum()) << "the piece's model file was read";
        }
        EXPECT_EQ(1, t->LineWidth);
        EXPECT_EQ(44, t->MaxMiddlePieces);
        EXPECT_LT(0u, t->PerTile.ElementNum()) << "a wall costs by its length";
        const CContainer<CMVOrvaneFenceAssembly>& posts = player->FenceInPlacement.Segments;
        // The preview holds two posts more than the longest line has segments.
        ASSERT_EQ(2u + (uint32_t)player->FenceMaxSegments, posts.ElementNum());
        // The step is the count less one, so the loop visits the first and the last post and then
        // stops. With 12 posts that is 0 and 11.
        for (uint32_t i = 0; i < posts.ElementNum(); i += posts.ElementNum() - 1) {
            ASSERT_NE(nullptr, posts[i]->Assembly);
            EXPECT_LT(0u, posts[i]->Assembly->Meshes.ElementNum()) << "post " << i;
        }
        // Cancelled within the loop, so the next wall starts from an idle tool and its own Active
        // flag proves something.
        CancelFenceTool(player);
        EXPECT_EQ(0, player->Tools[TOOL_FENCE].Active);
    }
    // The preview is released first and its template index reset, as the list that the index
    // points into is emptied next.
    ReleaseFencePreview(&player->FenceInPlacement);
    player->FenceInPlacement.TemplateIndex = -1;
    // The contents go before the templates, since they can no longer be reached once the templates
    // are deleted.
    ReleaseFenceTemplateContents(&GameGlobal.FenceTemplates);
    GameGlobal.FenceTemplates.DeleteAllPointers();
}

// Rows the shipped tables do not have: a fence and a plaza of the building table, the stone
// and tower bridges, each with its build-menu entry.
class BuildMenuEntryTest : public BuildMenuTest {
protected:
    void SetUp() override
    {
        BuildMenuTest::SetUp();
        // Building rows come before the menu entries that name them, so that the keys can be
        // resolved when a menu is filled.
        fenceRow = AddBuilding(L"TestFence", L"5", L"0");
        plazaRow = AddBuilding(L"TestPlaza", L"0", L"1");
        AddEntry(L"TestFence", L"Building", L"4");
        AddEntry(L"TestPlaza", L"Building", L"4");
        for (const wChar* key : { L"BridgeStone", L"BridgeStoneBig", L"TowerBridge" }) {
            AddEntry(key, L"Bridge", L"5");
        }
        // The stone bridge has a bridge kind; the big one is missing from the bridge table.
        for (const wChar* key : { L"BridgeStone", L"TowerBridge" }) {
            // Two of the three bridges get a row. BridgeStoneBig is left out on purpose for the
            // check of a key that cannot be resolved.
            const wChar* bridge[] = { L"99", key, L"BRG_X", L"BRG_DESC_X", L"3", L"Data\\Bridges\\WoodenBridge.bri", L"0", L"8" };
            ASSERT_GE(AddBaseRow(BRIDGE_KIND_TABLE, bridge, 8), 0);
        }
    }
    int32_t AddBuilding(const wChar* key, const wChar* buildingClass, const wChar* plaza)
    {
        // All 24 columns start as "0", and then just the ones these tests need are filled. Column
        // 10 takes the building class and 23 the plaza mark.
        std::vector<const wChar*> fields(24, L"0");
        fields[0] = L"99";
        fields[1] = key;
        fields[2] = L"BLD_X";
        fields[3] = L"BLD_DESC_X";
        fields[7] = L"Data\\Buildings\\Hedge.bld";
        fields[10] = buildingClass;
        fields[23] = plaza;
        const int32_t row = AddBaseRow(BUILDING_KIND_TABLE, fields.data(), 24);
        // EXPECT and not ASSERT, because an ASSERT can stand only in a function that returns
        // nothing.
        EXPECT_GE(row, 0) << std::wstring(key);
        // A table row needs a template at the same index. Without it the new building's row would
        // point past the end of the list.
        GameGlobal.ProductionBuildingTemplates.Templates.AddNew();
        return row;
    }
    // The entry borrows the first icon column of the shipped menu texture, with its three looks at
    // top 0, 57 and 114.
    static void AddEntry(const wChar* key, const wChar* kind, const wChar* category)
    {
        const wChar* fields[] = { L"99", key, kind, category, L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56", L"57",
                                  L"0", L"0", L"0", L"57", L"0", L"114" };
        EXPECT_GE(AddBaseRow(BUILD_MENU_TABLE, fields, 13), 0) << std::wstring(key);
    }
    // The sub-menu button that lists a key, after its category was opened.
    static const wChar* EntryOf(const wChar* key)
    {
        for (int32_t b = 0; b < VisibleEntries(); b++) {
            if (wcscmp(Entry(b)->HintValKN, key) == 0) {
                return Entry(b)->KeyName;
            }
        }
        // A key that the open menu does not list gives null, so callers have to check before they
        // click.
        return nullptr;
    }

    int32_t fenceRow = -1;
    int32_t plazaRow = -1;
};

TEST_F(BuildMenuEntryTest, TheStoneAndTowerBridgesWaitForTheirRequirements)
{
    struct Case {
        const wChar* Key;
        const wChar* Fulfilled;                // null: none
        bool         Enabled;
    };
    // Both stone bridges wait for the stone road, the tower bridge for a requirement of its own,
    // and neither unlocks the other. BridgeStoneBig is enabled although the bridge table lacks it:
    // the missing row shows up when the entry is clicked.
    const Case cases[] = {
        { L"BridgeStone", nullptr, false },           { L"BridgeStone", L"REQ_STONEROAD", true },
        { L"BridgeStone", L"REQ_TOWERBRIDGE", false }, { L"BridgeStoneBig", nullptr, false },
        { L"BridgeStoneBig", L"REQ_STONEROAD", true }, { L"TowerBridge", nullptr, false },
        { L"TowerBridge", L"REQ_STONEROAD", false },  { L"TowerBridge", L"REQ_TOWERBRIDGE", true },
    };
    for (const Case& c : cases) {
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        if (c.Fulfilled) {
            Fulfil(c.Fulfilled);
        }
        CloseBuildSubmenus();
        // The entries are enabled or disabled while the menu is filled and updated, so it is
        // opened after the requirements were set.
        ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_ROADS");
        const wChar* entry = EntryOf(c.Key);
        ASSERT_NE(nullptr, entry) << c.Key;
        EXPECT_EQ(!c.Enabled, Panel(BUILD_SUBMENU_PANEL)->GetButton(entry)->Disabled)
            << c.Key << " with " << (c.Fulfilled ? c.Fulfilled : L"nothing");
    }
}

// A click on each kind of entry starts its own tool, cancels the tools the kind cancels and
// puts the frame over the entry.
TEST_F(BuildMenuEntryTest, EachKindOfEntryStartsItsTool)
{
    // All three are met for the whole test, so no entry is refused and what the click starts
    // depends on its kind alone.
    Fulfil(L"REQ_GATHERING_HALL");
    Fulfil(L"REQ_STONEROAD");
    Fulfil(L"REQ_TOWERBRIDGE");
    struct Case {
        const wChar* Opener;
        const wChar* Key;
        int32_t      Tool;
        int32_t      Cancelled;                // a tool the click ends, -1 none
    };
    const Case cases[] = {
        { L"BTN_BUILD_FARM", L"CropField", TOOL_FIELD, TOOL_PLAZA },
        { L"BTN_BUILD_FARM", L"Orchard", TOOL_ORCHARD, TOOL_FIELD },
        { L"BTN_BUILD_FARM", L"FarmPen", TOOL_ANIMAL_PEN, TOOL_BRIDGE },
        { L"BTN_BUILD_ROADS", L"RoadDirt", TOOL_ROAD, TOOL_BRIDGE },
        { L"BTN_BUILD_ROADS", L"RoadStone", TOOL_ROAD, TOOL_FENCE },
        { L"BTN_BUILD_ROADS", L"WoodenBridge", TOOL_BRIDGE, TOOL_ROAD },
        { L"BTN_BUILD_ROADS", L"BridgeStone", TOOL_BRIDGE, TOOL_ROAD },
        { L"BTN_BUILD_BEAUTIFICATION", L"TestFence", TOOL_FENCE, TOOL_ROAD },
        { L"BTN_BUILD_BEAUTIFICATION", L"TestPlaza", TOOL_PLAZA, TOOL_FENCE },
    };
    for (const Case& c : cases) {
        CloseBuildSubmenus();
        // Tools started by the previous case are ended here. Otherwise a tool still running could
        // pass for one started by this click.
        CancelFieldTools(player);
        CancelBridgeTool(player);
        ClickFrame(BUILD_MENU_PANEL, c.Opener);
        const wChar* entry = EntryOf(c.Key);
        ASSERT_NE(nullptr, entry) << c.Key;
        // Switched on between the two clicks: opening the menu cancels tools as well, and this has
        // to be the work of the entry.
        player->Tools[c.Cancelled].Active = 1;
        // A road drag is set up just where the road tool is the one to be cancelled. In the other
        // cases it starts at 0 and must stay there.
        player->RoadDragState = c.Cancelled == TOOL_ROAD ? 1 : 0;
        ClickFrame(BUILD_SUBMENU_PANEL, entry);
        EXPECT_EQ(1, player->Tools[c.Tool].Active) << c.Key;
        EXPECT_EQ(0, player->Tools[c.Cancelled].Active) << c.Key;
        EXPECT_EQ(0, player->RoadDragState) << c.Key << ": the road's drag ends with its tool";
        EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active) << c.Key;
        ExpectFrameOver(BUILD_SUBMENU_PANEL, entry);
    }
    EXPECT_EQ(plazaRow, GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TestPlaza"));
    // These values outlast the loop. The fence comes from TestFence, the bridge from BridgeStone
    // and the road from RoadStone, the last case of its sort in each instance, so reordering the
    // cases changes what is expected here.
    EXPECT_EQ(fenceRow, player->FenceKindIndex) << "the fence tool takes the building-table row";
    EXPECT_EQ(GetFieldIdByColumn(BRIDGE_KIND_TABLE, 1, L"BridgeStone"), player->BridgeInPlacement.TemplateIndex);
    EXPECT_EQ(1, player->RoadKind) << "the stone road";

    // A bridge key the bridge table lacks is logged and starts nothing.
    CloseBuildSubmenus();
    CancelBridgeTool(player);
    ClickFrame(BUILD_MENU_PANEL, L"BTN_BUILD_ROADS");
    // Captured from here on, after the menu was opened, so the logged error belongs to the click.
    LogCapture log;
    ClickFrame(BUILD_SUBMENU_PANEL, EntryOf(L"BridgeStoneBig"));
    EXPECT_EQ(0, player->Tools[TOOL_BRIDGE].Active);
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Bridges> 1 (BridgeStoneBig)"));
}

}   // namespace

namespace {

// The bar's and the clear tools' buttons drawn with their icons: the light rim, the
// button's colour and the pale picture, each where its icon has it.
TEST_F(BuildMenuTest, TheBarAndTheClearToolsAreDrawnWithTheirIcons)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ClickFrame(BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS");
    // Both frames are translucent and would tint the icons below them. The opening click put one
    // over the remove button, which is sampled here.
    SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
    SetClearMenuHighlight(false, qeFloat2(0.0f, 0.0f));
    for (int32_t id : { BUILD_MENU_PANEL, CLEAR_TOOLS_PANEL }) {
        Panel(id)->UpdateAlignment();
    }
    UpdateGuiPanels();
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    struct Case {
        int32_t      Panel;
        const wChar* Button;
        float        X, Y;                     // inside the button
        int          R, G, B;
        const char*  What;
    };
    const Case cases[] = {
        { BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE", 1, 1, 230, 210, 160, "the house button's rim" },
        { BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE", 5, 5, 176, 120, 64, "the house button's colour" },
        { BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE", 16, 30, 250, 244, 220, "the house's wall" },
        { BUILD_MENU_PANEL, L"BTN_BUILD_HOUSE", 23, 33, 176, 120, 64, "the house's door" },
        { BUILD_MENU_PANEL, L"BTN_BUILD_ROADS", 23, 17, 140, 130, 120, "the road's dashes" },
        { BUILD_MENU_PANEL, L"BTN_BUILD_ROADS", 20, 20, 250, 244, 220, "the road" },
        { BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS", 12, 12, 250, 244, 220, "the remove cross" },
        { BUILD_MENU_PANEL, L"BTN_REMOVE_OBJECTS", 24, 12, 171, 61, 51, "beside the cross" },
        { CLEAR_TOOLS_PANEL, L"BTN_CLEAR_TREES", 23, 30, 250, 244, 220, "the fir" },
        { CLEAR_TOOLS_PANEL, L"BTN_CLEAR_TREES", 8, 40, 61, 130, 61, "the trees button's colour" },
        { CLEAR_TOOLS_PANEL, L"BTN_CANCEL_CLEAR", 23, 10, 250, 244, 220, "the ring" },
        { CLEAR_TOOLS_PANEL, L"BTN_CANCEL_CLEAR", 30, 18, 199, 181, 89, "inside the ring beside the slash" },
    };
    // One target serves both panels. They are drawn one after the other, and the cases are
    // filtered so that each is checked against the pixels of its own panel.
    TestRenderTarget target(SIDE);
    for (int32_t id : { BUILD_MENU_PANEL, CLEAR_TOOLS_PANEL }) {
        CGuiPanel* panel = Panel(id);
        const std::vector<uint32_t> pixels = DrawPanelInto(panel, target);
        ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
        for (const Case& c : cases) {
            if (c.Panel != id) {
                continue;
            }
            // The button's place on the screen already includes its panel's origin, so nothing has
            // to be added but the offset within the button.
            const qeFloat2 at = panel->GetButton(c.Button)->ScreenPosition;
            // The samples go down to 40 within a button, so 48 below its top keeps the row index
            // inside the target.
            ASSERT_LT(at.y + 48.0f, (float)SIDE) << c.What;
            const uint32_t texel = pixels[(size_t)(at.y + c.Y) * SIDE + (size_t)(at.x + c.X)];
            EXPECT_NEAR(c.R, (int)(texel & 0xFF), 8) << c.What;
            EXPECT_NEAR(c.G, (int)((texel >> 8) & 0xFF), 8) << c.What;
            EXPECT_NEAR(c.B, (int)((texel >> 16) & 0xFF), 8) << c.What;
        }
    }
}

}   // namespace
