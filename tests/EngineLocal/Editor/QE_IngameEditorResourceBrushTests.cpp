/*
 * Exercises the editor's resource brush panel without a mouse: a test sets a control's value and
 * its one-frame flag by hand, runs one panel update, then reads the result from the global editor
 * state, the grid overlay mode and the controls. The fixture loads the panel and initialises it
 * before each test, and hides and releases it afterwards, because the editor, input and engine
 * objects are globals shared by the tests. The last test also swaps in its own world and tree
 * list, and checks the saved files by reading them back.
 */
#include "QE_IngameEditorResourceBrush.h"
#include "QE_IngameEditor.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"
#include "ScriptedInputBackend.h"
#include "TestFiles.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The comma expression makes the registration run during static initialisation, before any test
// starts; the value kept is true whatever the call returns.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Resource brush panel test", true), true);

const auto* const Release = AddEditorPanelsRelease();

class ResourceBrushPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure while loading leaves SetUp here, so the initialisation below never runs
        // without a loaded panel.
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_RESOURCE_BRUSH, &Panel));
        Input.Cursor = MouseCursor{};
        QEngine->GridOverlayMode = 0;
        InitEditorResourceBrush();
    }
    void TearDown() override
    {
        // Clears key state left by a test that held a key, such as left Shift in the size box
        // test, so it can't reach the next one.
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        // Hiding comes before the release because it still works on the panel, whose Visible flag
        // it turns off.
        HideEditorResourceBrush();
        QEngine->GridOverlayMode = 0;
        ReleaseEditorPanels();
    }
    // A frame of the panel pass: the panel's update, then the one-frame flags are gone.
    void Frame()
    {
        UpdateEditorResourceBrush();
        // Without this reset the next Frame would handle the same selection again. Button clicks
        // are not reset here, so a test that sets Clicked must clear it itself.
        for (const wchar_t* key : { L"COM_RESOURCE_SORT", L"COM_TREE_SORT", L"COM_RESOURCE_QUANT", L"COM_PLANT_SORT" }) {
            Panel->GetComboBox(key)->SelectionChanged = false;
        }
        ForgetTypedText(Panel);
    }
    // Stands in for a user's pick: the index alone is not enough, so the changed flag is raised
    // too, and Frame consumes it before returning.
    void Choose(const wchar_t* combo, int32_t row)
    {
        CComboBox* box = Panel->GetComboBox(combo);
        box->SetSelectedIndex(row);
        box->SelectionChanged = true;
        Frame();
    }
    bool Shown(const wchar_t* edit) { return Panel->GetEditBox(edit)->Visible; }
    bool ComboShown(const wchar_t* combo) { return Panel->GetComboBox(combo)->Visible; }
    CGuiPanel* Panel = nullptr;
};

TEST_F(ResourceBrushPanel, TheInitFillsTheTenRowsAndTheQuantityLevels)
{
    CComboBox* sort = Panel->GetComboBox(L"COM_RESOURCE_SORT");
    // Fatal on a mismatch, since the cell reads below go up to row 9.
    ASSERT_EQ(10, sort->ListBox.RowCount);
    EXPECT_STREQ(L"Stone", sort->ListBox.GetFirstCell(0)->Text);
    EXPECT_STREQ(L"SoilFertility", sort->ListBox.GetFirstCell(6)->Text);
    EXPECT_STREQ(L"DeerHabitat", sort->ListBox.GetFirstCell(9)->Text);
    CComboBox* quantity = Panel->GetComboBox(L"COM_RESOURCE_QUANT");
    ASSERT_EQ(4, quantity->ListBox.RowCount);
    // The text is compared literally, so the cell holds both percent signs.
    EXPECT_STREQ(L"33%%", quantity->ListBox.GetFirstCell(1)->Text);
    EXPECT_FALSE(Shown(L"EDB_BRUSH_DENSITY"));
    EXPECT_FALSE(Panel->GetButton(L"BTN_BRUSH_DENSITY")->Visible);
    EXPECT_FALSE(ComboShown(L"COM_TREE_SORT"));
    EXPECT_FLOAT_EQ(278.0f, Panel->Size.x);
    EXPECT_FLOAT_EQ(207.0f, Panel->Size.y);
}

// Each row into the brush fields of the editor and the panel's second row.
TEST_F(ResourceBrushPanel, EachRowArmsItsBrushAndShowsItsSecondRow)
{
    struct Case {
        int32_t Row;
        uint8_t Stone, Lair, Soil, Ore;
        int32_t Scatter, LairKind;
        float   Radius;                        // the field the row sets: scatter or quantity radius, 0 none
        const wchar_t* Combo;                  // the second row's combo, null none
        bool    SizeRow;
        int32_t Grid;
    } cases[] = {
        { 0, 1, 0, 0, 0, 0, -1, 0.0f, nullptr, true, 0 },
        { 1, 1, 0, 0, 0, 0, -1, 0.0f, nullptr, true, 0 },
        { 2, 0, 0, 0, 0, 1, -1, 2.0f, L"COM_TREE_SORT", true, 0 },
        { 3, 0, 1, 0, 0, 0, 0, 2.0f, nullptr, false, 0 },
        { 4, 0, 1, 0, 0, 0, 1, 2.0f, nullptr, false, 0 },
        { 5, 0, 1, 0, 0, 0, 2, 2.0f, nullptr, false, 0 },
        { 6, 0, 0, 1, 0, 0, -1, 10.0f, L"COM_RESOURCE_QUANT", true, 2 },
        { 7, 0, 0, 0, 1, 0, -1, 10.0f, L"COM_RESOURCE_QUANT", true, 3 },
        { 8, 0, 0, 0, 0, 2, -1, 2.0f, L"COM_PLANT_SORT", true, 0 },
        { 9, 0, 1, 0, 0, 0, 3, 2.0f, nullptr, false, 0 },
    };
    ShowEditorResourceBrush();
    for (const Case& c : cases) {
        // 7 is no row's expected radius, so a 2 or 10 found afterwards was written by this choice.
        // Likewise a LairKind still at -1 shows that the row left it alone.
        InGameEditor.ScatterRadius = 7.0f;
        InGameEditor.QuantityBrushRadius = 7.0f;
        InGameEditor.LairKind = -1;
        // The rows run in sequence on one open panel, so each also shows that the previous brush
        // went off: row 6 expects the lair brush of row 5 to be 0.
        Choose(L"COM_RESOURCE_SORT", c.Row);
        const InGameEditorState& e = InGameEditor;
        EXPECT_EQ(c.Stone, e.StoneBrushOn) << c.Row;
        // The kind follows the row number for all ten rows, not just the stone ones.
        EXPECT_EQ(c.Row, e.StoneKind) << c.Row;
        EXPECT_EQ(c.Lair, e.LairBrushOn) << c.Row;
        EXPECT_EQ(c.Soil, e.SoilBrushOn) << c.Row;
        EXPECT_EQ(c.Ore, e.OreBrushOn) << c.Row;
        EXPECT_EQ(c.Scatter, e.ScatterMode) << c.Row;
        EXPECT_EQ(c.LairKind, e.LairKind) << c.Row;
        if (c.Soil || c.Ore) {
            EXPECT_FLOAT_EQ(c.Radius, e.QuantityBrushRadius) << c.Row;
        } else if (c.Radius > 0.0f) {
            EXPECT_FLOAT_EQ(c.Radius, e.ScatterRadius) << c.Row;
        }
        EXPECT_EQ(c.Grid, QEngine->GridOverlayMode) << c.Row;
        for (const wchar_t* combo : { L"COM_TREE_SORT", L"COM_RESOURCE_QUANT", L"COM_PLANT_SORT" }) {
            // With a null Combo all three boxes must be hidden; for row 6 only COM_RESOURCE_QUANT
            // may show.
            EXPECT_EQ(c.Combo && wcscmp(c.Combo, combo) == 0, ComboShown(combo)) << c.Row;
        }
        EXPECT_EQ(c.Combo != nullptr, Shown(L"EDB_CAPTION_TREE_SORT")) << c.Row;
        EXPECT_STREQ(c.Soil || c.Ore ? L"Quality" : L"TreeSort", Panel->GetEditBox(L"EDB_CAPTION_TREE_SORT")->EditText)
            << c.Row;
        EXPECT_EQ(c.SizeRow, Shown(L"EDB_BRUSH_SIZE")) << c.Row;
        // The save button sits 18 units lower when there is a second row: 113 for row 8, 95 for
        // row 3.
        EXPECT_FLOAT_EQ(c.Combo ? 113.0f : 95.0f, Panel->GetButton(L"BTN_SAVE_FOLIAGE")->Position.y) << c.Row;
    }
}

// Showing the panel arms the brush of the row its combo box shows, not the stone brush.
TEST_F(ResourceBrushPanel, ShowingArmsTheBrushOfTheRowShown)
{
    ShowEditorResourceBrush();
    Choose(L"COM_RESOURCE_SORT", 2);               // "Tree"
    HideEditorResourceBrush();
    EXPECT_EQ(0, InGameEditor.ScatterMode);
    EXPECT_EQ(0, InGameEditor.StoneBrushOn);
    ShowEditorResourceBrush();
    EXPECT_EQ(0, InGameEditor.StoneBrushOn);
    EXPECT_EQ(1, InGameEditor.ScatterMode);
    EXPECT_TRUE(ComboShown(L"COM_TREE_SORT"));
    EXPECT_EQ(1, InGameEditor.ResourceQuantity);
    EXPECT_EQ(1, Panel->GetComboBox(L"COM_RESOURCE_QUANT")->ListBox.SelectedIndex);
    // Hiding turns every resource brush off, whatever the row.
    Choose(L"COM_RESOURCE_SORT", 6);
    // Proves the brush was on, so that the 0 after hiding means something.
    ASSERT_EQ(1, InGameEditor.SoilBrushOn);
    HideEditorResourceBrush();
    EXPECT_EQ(0, InGameEditor.SoilBrushOn);
    EXPECT_FALSE(Panel->Visible);
}

// The second rows' choices go into their fields; the size box sets the quantity radius
// unclamped and left Shift shows it as a whole number.
TEST_F(ResourceBrushPanel, TheChoicesAndTheSizeBoxSetTheirFields)
{
    ShowEditorResourceBrush();
    Choose(L"COM_RESOURCE_SORT", 8);
    const int32_t plants = Panel->GetComboBox(L"COM_PLANT_SORT")->ListBox.RowCount;
    // Row 1 is selected next, so the table needs at least two rows.
    ASSERT_GT(plants, 1) << "the forest plant table";
    Choose(L"COM_PLANT_SORT", 1);
    EXPECT_FLOAT_EQ(1.0f, InGameEditor.PlantSort);
    // Row 7 arms the ore brush and resets the quantity radius to 10, so the 300 read later can
    // only come from the size box.
    Choose(L"COM_RESOURCE_SORT", 7);
    Choose(L"COM_RESOURCE_QUANT", 3);
    EXPECT_EQ(3, InGameEditor.ResourceQuantity);
    CEditBox* size = Panel->GetEditBox(L"EDB_BRUSH_SIZE");
    size->SetText(L"300", false);
    size->TextChanged = true;
    Frame();
    EXPECT_FLOAT_EQ(300.0f, InGameEditor.QuantityBrushRadius);
    // Written straight to the field, past the box. A display that rounded halves up would show 11
    // instead of 10.
    InGameEditor.QuantityBrushRadius = 10.5f;
    ScriptedInputBackend keys;
    keys.HeldVirtualKeys[VK_LSHIFT] = true;
    Frame();
    EXPECT_STREQ(L"10", size->EditText);
}

// Its save writes the map data and the trees beside the active level's file, each read back
// by its reader; with no active level nothing is written.
TEST_F(ResourceBrushPanel, SaveWritesTheMapDataAndTheTreesBesideTheLevel)
{
    // Removes files of an earlier run, which would otherwise break the check that nothing was
    // written.
    DeleteTree(L"ResourceSave");
    MakeFolders(L"ResourceSave");
    // The world and tree list installed below are locals of this test, so the old pointers must be
    // back before it returns. The checks are all EXPECT, which lets a failure still reach the
    // restoring lines.
    void* worldWas = QEngine->World;
    CMorvane_World world;
    QEngine->World = &world;
    CContainer<CMVOrvaneTree> none{ 8, 8 };
    CContainer<CMVOrvaneTree>* treesWas = CityTrees.Trees;
    CityTrees.Trees = &none;
    ShowEditorResourceBrush();
    // The new world has no level yet, so this click must leave no map file.
    Panel->GetButton(L"BTN_SAVE_FOLIAGE")->Clicked = true;
    Frame();
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"ResourceSave\\MapData.mpd"));

    CMorvane_Level* level = world.CreateLevel();
    level->SetGlobal(true);
    level->Enabled = 1;
    // The save takes its folder from this path: ResourceSave\Map.lev leads to
    // ResourceSave\MapData.mpd and ResourceSave\TreesData.trd.
    wcscpy(level->File, L"ResourceSave\\Map.lev");
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        // Gives a ramp from 1092 to 1600 that restarts every 509 words: word 508 is 1600 and word
        // 509 is 1092 again. Data read back at a shifted position would not match.
        GetTerrain()->DataMap[i] = 1092 + (i % 509);
    }
    Panel->GetButton(L"BTN_SAVE_FOLIAGE")->Clicked = true;
    Frame();
    Panel->GetButton(L"BTN_SAVE_FOLIAGE")->Clicked = false;
    const std::vector<int32_t> written(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS);
    // Overwrites the ramp after copying it, so the comparison passes only if the reader really
    // restores the words.
    std::fill(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS, 1092);
    EXPECT_TRUE(GetTerrain()->ReadDataMap(L"ResourceSave\\MapData.mpd"));
    EXPECT_TRUE(std::equal(written.begin(), written.end(), GetTerrain()->DataMap));
    CContainer<CMVOrvaneTree> owned{ 8, 8 };
    CityTreeList loaded;
    loaded.Trees = &owned;
    EXPECT_TRUE(LoadTreesData(&loaded, L"ResourceSave\\TreesData.trd"));
    // The list installed for the save was empty, so a valid file with no trees is expected.
    EXPECT_EQ(0u, owned.ElementNum());
    std::fill(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS, 1092);
    CityTrees.Trees = treesWas;
    QEngine->World = worldWas;
}

} // namespace
