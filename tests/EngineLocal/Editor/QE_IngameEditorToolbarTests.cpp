// The in-game editor's toolbar (panel 59), the editor panels' window frame and the map's
// "save all".

#include "QE_IngameEditor.h"
#include "QE_IngameEditorToolbar.h"
#include "QE_IngameEditorSave.h"
#include "QE_EditorPanelFrame.h"
#include "QE_IngameEditorFoliage.h"
#include "QE_IngameEditorPaths.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_Path.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3GameCamera.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Styles.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The comma expression exists for its side effect: the environment is registered while statics are
// initialised, before any test runs.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Editor toolbar test", true), true);

// Panels, fonts and base tables are shared by the tests of this program, so they are released
// once, after the last test, and not in each fixture.
class ToolbarRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new ToolbarRelease);

// Loads the real panel files for each test and drives the toolbar through its update. Toolbar
// points into PanelTable and is valid only as long as the loaded panels are.
class EditorToolbar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside the loader returns only from the loader. The macro makes SetUp
        // stop as well, before the table is indexed.
        ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
        // Panels are looked up by using their id as the index, so the table has to be long enough
        // first.
        ASSERT_GT(PanelTable.ElementNum(), 71u);
        Toolbar = PanelTable[EDITOR_PANEL_TOOLBAR];
        InitEditorToolbarPanel();
        ShowPanel(EDITOR_PANEL_TOOLBAR);
        // Brush switches, selection and decal are globals, so each test starts with them off,
        // whatever ran before it.
        InGameEditor.TerrainBrushOn = 0;
        InGameEditor.Foliage.Enabled = 0;
        InGameEditor.SelectedObject = nullptr;
        GameGlobal.BrushDecal = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    void TearDown() override
    {
        // The camera test selects an actor on its own stack, which is gone by now. The pointer is
        // dropped before the panels are released.
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.TerrainBrushOn = 0;
        InGameEditor.TexturePaintMode = 0;
        InGameEditor.Foliage.Enabled = 0;
        InGameEditor.StoneBrushOn = 0;
        ReleaseEditorPanels();
    }
    // One frame of the toolbar with the button clicked, as the GUI's update leaves it.
    void Click(const wchar_t* key)
    {
        Toolbar->GetButton(key)->Clicked = true;
        UpdateEditorToolbar();
        // The flag is taken back by hand, since no GUI update runs here to do it. Left set, it
        // would press this button again on the next click of another one.
        Toolbar->GetButton(key)->Clicked = false;
    }
    bool Shown(int32_t id) { return PanelTable[(uint32_t)id]->Visible; }
    CGuiPanel* Toolbar = nullptr;
};

TEST_F(EditorToolbar, TheLayoutPutsTheButtonsInARowOverTheirBackground)
{
    struct Case {
        const wchar_t* Key;
        float X;
    };
    // The buttons stand 32 apart, starting at 11: the tenth is at 11 + 9 * 32 = 299.
    const Case cases[] = {
        { L"BTN_SAVE_ALL", 11 },  { L"BTN_NEW_MAP", 43 },        { L"BTN_SAVE_WATER_MASK", 75 },
        { L"BTN_OBJECT_MANIPULATION", 107 }, { L"BTN_CAMERATOCENTER", 139 }, { L"BTN_VIEW", 171 },
        { L"BTN_TERRAIN", 203 },  { L"BTN_FOLIAGE", 235 },       { L"BTN_RESOURCES", 267 },
        { L"BTN_HELP", 299 },
    };
    for (const Case& c : cases) {
        // SetUp has already laid the toolbar out. Moving everything away first proves that the
        // positions checked below come from the call in this test.
        Toolbar->GetButton(c.Key)->SetPosition(qeFloat2(500.0f, 70.0f));
    }
    Toolbar->GetSprite3x3Holder(L"S3H_TOOLS1")->SetSize(qeFloat2(10.0f, 10.0f));
    LogCapture log;
    InitEditorToolbarPanel();
    for (const Case& c : cases) {
        bool missing = false;
        CButton* button = Toolbar->GetButton(c.Key, &missing);
        // A button absent from the panel file is reported by its own message, apart from one that
        // is merely misplaced.
        EXPECT_FALSE(missing) << Narrow(c.Key) << " is not in the panel file";
        EXPECT_FLOAT_EQ(c.X, button->Position.x) << Narrow(c.Key);
        EXPECT_FLOAT_EQ(5.0f, button->Position.y) << Narrow(c.Key);
    }
    const CSprite3x3Holder* background = Toolbar->GetSprite3x3Holder(L"S3H_TOOLS1");
    EXPECT_FLOAT_EQ(339.0f, background->Size.x);
    EXPECT_FLOAT_EQ(42.0f, background->Size.y);
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
}

TEST_F(EditorToolbar, TheToolbarAndPropertiesPanelFilesLoadWhole)
{
    // The panels of SetUp are dropped so that the two files below fill the table alone. Index and
    // id part here: panel 60 becomes entry 1, and Toolbar must not be used any more.
    PanelTable.DeleteAllPointers();
    PanelDrawOrder.DeleteAllPointers();
    LogCapture log;
    LoadPanelList(WriteFixture(L"EditorPanelFixtures", L"Editor.pan",
                               "Data\\Panels\\GAME_Panel59.pan\nData\\Panels\\GAME_Panel60.pan\n")
                      .c_str());
    ASSERT_EQ(2u, PanelTable.ElementNum());
    // The list of this fixture names no fonts: only the controls' own errors count here.
    std::istringstream lines(log.Text());
    std::string line;
    while (std::getline(lines, line)) {
        // A line passes if it holds no error or if its error is about a missing font. Any other
        // error fails and is printed.
        EXPECT_TRUE(line.find("Error") == std::string::npos || line.find("Font with id") != std::string::npos) << line;
    }
    // Looks for a control of the second file by name; an id of 0 or more means that it was found.
    EXPECT_GE(PanelTable[1]->GetEditBoxId(L"EDB_ROTATION"), 0);
}

TEST_F(EditorToolbar, TheToolPanelsExcludeEachOther)
{
    // Each press goes through one toolbar update, so the checks after it show what that single
    // press did to all the tool panels.
    Click(L"BTN_TERRAIN");
    EXPECT_TRUE(Shown(EDITOR_PANEL_TERRAIN_BRUSH));
    EXPECT_EQ(1, InGameEditor.TerrainBrushOn);
    // The brush's own update does not run here, so the circle is set by hand. Without a value
    // other than 0, the check that the foliage press clears it would prove nothing.
    GameGlobal.BrushDecal.w = 12.0f;           // the brush circle of the terrain brush

    Click(L"BTN_FOLIAGE");
    EXPECT_TRUE(Shown(EDITOR_PANEL_FOLIAGE_BRUSH));
    EXPECT_FALSE(Shown(EDITOR_PANEL_TERRAIN_BRUSH));
    EXPECT_EQ(0, InGameEditor.TerrainBrushOn);
    EXPECT_EQ(0.0f, GameGlobal.BrushDecal.w);
    EXPECT_EQ(1, InGameEditor.Foliage.Enabled);

    // A second press on the same button closes its panel again, and the loop below checks that no
    // other tool panel opens in its place.
    Click(L"BTN_FOLIAGE");
    EXPECT_FALSE(Shown(EDITOR_PANEL_FOLIAGE_BRUSH));
    EXPECT_EQ(0, InGameEditor.Foliage.Enabled);
    for (int32_t id : { EDITOR_PANEL_TRANSFORM, EDITOR_PANEL_TERRAIN_BRUSH, EDITOR_PANEL_RESOURCE_BRUSH }) {
        EXPECT_FALSE(Shown(id)) << id;
    }

    Click(L"BTN_RESOURCES");
    EXPECT_TRUE(Shown(EDITOR_PANEL_RESOURCE_BRUSH));
    // Opening one tool panel has to go through the full closing of the other, not just hide it, or
    // the brushes of the closed panel would stay armed.
    Click(L"BTN_OBJECT_MANIPULATION");
    EXPECT_TRUE(Shown(EDITOR_PANEL_TRANSFORM));
    EXPECT_FALSE(Shown(EDITOR_PANEL_RESOURCE_BRUSH));
    EXPECT_EQ(0, InGameEditor.StoneBrushOn) << "closing the resource brush switches its brushes off";
}

// Whichever toolbar press closes the terrain brush, its paint is disarmed in that press,
// before any later step of the frame (the editor's brushes, the panel's own update) runs.
TEST_F(EditorToolbar, ClosingTheTerrainBrushDisarmsItsPaintAtOnce)
{
    // The first closer is the terrain button itself, which toggles its panel shut. The other three
    // close it by opening a panel of their own.
    for (const wchar_t* closer : { L"BTN_TERRAIN", L"BTN_FOLIAGE", L"BTN_RESOURCES", L"BTN_OBJECT_MANIPULATION" }) {
        Click(L"BTN_TERRAIN");
        ASSERT_TRUE(Shown(EDITOR_PANEL_TERRAIN_BRUSH)) << Narrow(closer);
        InGameEditor.TexturePaintMode = 1;     // as the panel's paint radio arms it
        GameGlobal.BrushDecal.w = 10.0f;
        // The capture starts after the panel was opened and armed, so the message found below can
        // only come from the closing press.
        LogCapture log;
        Click(closer);
        EXPECT_FALSE(Shown(EDITOR_PANEL_TERRAIN_BRUSH)) << Narrow(closer);
        EXPECT_EQ(0, InGameEditor.TexturePaintMode) << Narrow(closer);
        EXPECT_EQ(0, InGameEditor.TerrainBrushOn) << Narrow(closer);
        EXPECT_EQ(0.0f, GameGlobal.BrushDecal.w) << Narrow(closer);
        EXPECT_TRUE(log.Contains("Terrain paint: disarmed, its panel is closed")) << Narrow(closer) << log.Text();
        // Whatever panel the closer opened is shut again, so that each pass starts with no tool
        // panel open.
        CloseEditorToolPanel(EDITOR_PANEL_FOLIAGE_BRUSH);
        CloseEditorToolPanel(EDITOR_PANEL_RESOURCE_BRUSH);
        CloseEditorToolPanel(EDITOR_PANEL_TRANSFORM);
    }
}

TEST_F(EditorToolbar, TheViewButtonLeavesTheToolPanelsAsTheyAre)
{
    // The view panel, 74, stands outside the group of tools that exclude each other: it opens and
    // closes beside the terrain brush, which stays armed throughout.
    Click(L"BTN_TERRAIN");
    Click(L"BTN_VIEW");
    EXPECT_TRUE(Shown(74));
    EXPECT_TRUE(Shown(EDITOR_PANEL_TERRAIN_BRUSH));
    EXPECT_EQ(1, InGameEditor.TerrainBrushOn);
    Click(L"BTN_VIEW");
    EXPECT_FALSE(Shown(74));
    EXPECT_TRUE(Shown(EDITOR_PANEL_TERRAIN_BRUSH));
}

TEST_F(EditorToolbar, TheCameraButtonCentresOnTheSelectionOnly)
{
    // A target different from the selection's position makes both outcomes visible: it stays at 5,
    // 6 without a selection and moves to 310, 95 with one.
    SetCameraTarget(&QEngine->Camera, 5.0f, 6.0f);
    Click(L"BTN_CAMERATOCENTER");
    EXPECT_EQ(5.0f, GetCameraTargetX(&QEngine->Camera)) << "no selection, no move";
    EXPECT_EQ(6.0f, GetCameraTargetZ(&QEngine->Camera));
    QEActor selected;
    // Only x and z reach the camera target; the height of 4 is not among the values compared.
    selected.Position = qeFloat3(310.0f, 4.0f, 95.0f);
    InGameEditor.SelectedObject = &selected;
    Click(L"BTN_CAMERATOCENTER");
    EXPECT_EQ(310.0f, GetCameraTargetX(&QEngine->Camera));
    EXPECT_EQ(95.0f, GetCameraTargetZ(&QEngine->Camera));
}

TEST_F(EditorToolbar, AHiddenToolbarDoesNothing)
{
    // The buttons still get their click flag, so it is the toolbar's update that has to check its
    // own visibility and ignore them.
    HidePanel(EDITOR_PANEL_TOOLBAR);
    Click(L"BTN_TERRAIN");
    Click(L"BTN_NEW_MAP");
    EXPECT_FALSE(Shown(EDITOR_PANEL_TERRAIN_BRUSH));
    EXPECT_FALSE(Shown(EDITOR_PANEL_NEW_MAP));
    EXPECT_EQ(0, InGameEditor.TerrainBrushOn);
}

// The object properties panel (60) in its frame: the close button at the right, the drag
// strip between the corner and the close button, the caption strip ending 24 pixels short.
TEST_F(EditorToolbar, TheEditorFrameLaysOutTheObjectPropertiesPanel)
{
    CGuiPanel* properties = PanelTable[EDITOR_PANEL_OBJECT_PROPERTIES];
    LogCapture log;
    // The layout runs twice because it must give the same result on a panel already laid out.
    // Offsets added to the current values, not computed from the size, would drift on the second
    // pass.
    for (int pass = 0; pass < 2; pass++) {
        LayoutEditorPanelFrame(properties, 278.0f, 153.0f);
        EXPECT_FLOAT_EQ(278.0f, properties->Size.x);
        EXPECT_FLOAT_EQ(153.0f, properties->Size.y);
        EXPECT_FLOAT_EQ(258.0f, properties->GetButton(L"BTN_WINEXIT")->Position.x);   // relative to the panel
        EXPECT_FLOAT_EQ(5.0f, properties->GetButton(L"BTN_WINEXIT")->Position.y);
        // The sides are left, top, right and bottom. The right one is 278 - 41 = 237, which leaves
        // room for the close button at 258.
        const float drag[4] = { 21.0f, 4.0f, 237.0f, 21.0f };
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(drag[i], properties->DragRegion[i]) << "pass " << pass << " side " << i;
        }
        const CSprite3x1Holder* strip = properties->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
        // Where the strip starts depends on the caption, so only a lower bound is checked for it.
        // Its right end is fixed at 278 - 24 = 254, and the width has to make up the difference.
        const float x = strip->Position.x;
        EXPECT_GE(x, 28.0f) << "the strip starts after the caption";
        EXPECT_FLOAT_EQ(278.0f - 24.0f, x + strip->Size.x);
        EXPECT_FLOAT_EQ(9.0f, strip->Size.y);
    }
    for (const wchar_t* key : { L"EDB_SORT", L"EDB_SUBSORT", L"EDB_KEYNAME", L"EDB_POSITION", L"EDB_ROTATION" }) {
        EXPECT_GE(properties->GetEditBoxId(key), 0) << Narrow(key);
    }
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
}

TEST_F(EditorToolbar, TheEditorProgramsFrameKeepsItsOwnDragStrip)
{
    CGuiPanel* properties = PanelTable[EDITOR_PANEL_OBJECT_PROPERTIES];
    // Two layouts exist for the same panel and size. This one lets the drag strip run to 258 and
    // down to 25, the in-game one ends it at 237 and 21. They are not interchangeable, and the
    // later call replaces the values of the earlier one.
    PlaceEditorPanel(properties, 278.0f, 153.0f);
    EXPECT_FLOAT_EQ(258.0f, properties->DragRegion[2]);
    EXPECT_FLOAT_EQ(25.0f, properties->DragRegion[3]);
    LayoutEditorPanelFrame(properties, 278.0f, 153.0f);
    EXPECT_FLOAT_EQ(237.0f, properties->DragRegion[2]);
    EXPECT_FLOAT_EQ(21.0f, properties->DragRegion[3]);
}

// Each editor panel's own layout or show step gives the panel the size of the frame table,
// L being the height of the panel's list as its file loads it, and the frame follows the
// width: the close button 20 short of the right edge, the drag strip ending 41 short.
TEST_F(EditorToolbar, EachPanelsStepSizesItsFrameByTheTable)
{
    // One row per panel: the function that lays it out, and the size expected afterwards. With a
    // list, H is only the part of the height around it.
    struct Case {
        int32_t        Panel;
        void (*Step)();
        const wchar_t* List;                   // the list whose height H adds to, or none
        float          W, H;
    };
    // The transform panel as an example: with W = 254 its close button lies at 234, its drag strip
    // ends at 213 and its caption strip at 230. It has no list, so its height is plainly 188.
    const Case cases[] = {
        { EDITOR_PANEL_OBJECT_PROPERTIES, InitObjectPropertiesPanel, nullptr, 278.0f, 153.0f },
        { EDITOR_PANEL_OBJECT_CATALOGUE, ShowObjectCataloguePanel, L"LSB_OBJECTLIST", 278.0f, 46.0f },
        { EDITOR_PANEL_OBJECT_LIST, ShowObjectListPanel, L"LSB_OBJECTLIST", 278.0f, 46.0f },
        { EDITOR_PANEL_TRANSFORM, ShowTransformPanel, nullptr, 254.0f, 188.0f },
        { EDITOR_PANEL_FOLIAGE_BRUSH, InitFoliageBrushPanel, L"LSB_BRUSH_MODELS", 278.0f, 333.0f },
        { EDITOR_PANEL_PATH_POINTS, InitEditorPathParam, L"LSB_PATH_POINTS", 392.0f, 232.0f },
    };
    for (const Case& c : cases) {
        CGuiPanel* panel = PanelTable[(uint32_t)c.Panel];
        float list = 0.0f;
        if (c.List) {
            ASSERT_NE(nullptr, panel->GetListBox(c.List)) << c.Panel;
            // Read before the step runs, so a step that resized the list could not shift the
            // expected height along with it.
            list = panel->GetListBox(c.List)->Size.y;
            // A list of height 0 would let a step that ignores the list pass.
            EXPECT_GT(list, 0.0f) << c.Panel << ": the list has no height";
        }
        // Starting from a size of 1 by 1 proves that the step sets the size, not the panel file.
        panel->SetSize(qeFloat2(1.0f, 1.0f));
        c.Step();
        EXPECT_FLOAT_EQ(c.W, panel->Size.x) << c.Panel;
        EXPECT_FLOAT_EQ(list + c.H, panel->Size.y) << c.Panel;
        EXPECT_FLOAT_EQ(c.W - 20.0f, panel->GetButton(L"BTN_WINEXIT")->Position.x) << c.Panel;
        EXPECT_FLOAT_EQ(c.W - 41.0f, panel->DragRegion[2]) << c.Panel;
        const CSprite3x1Holder* strip = panel->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
        EXPECT_FLOAT_EQ(c.W - 24.0f, strip->Position.x + strip->Size.x) << c.Panel;
    }
}

// Save all: a world whose active level was read from folder A and whose data map lies in
// folder B.
class EditorSaveAll : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine object is created only if no earlier test left one, and it stays for later
        // tests.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass;
        }
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Files left by an earlier test or run would spoil the checks on which files exist, so
        // both folders start empty.
        DeleteTree(L"SaveAllA");
        DeleteTree(L"SaveAllB");
        MakeFolders(L"SaveAllA");
        MakeFolders(L"SaveAllB");
        UseFixtureMap(L"SaveAllB\\MapData.mpd");
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            // The pattern repeats after 977 words, not after a row of 1024, so each row starts 47
            // further on than the one above: word 1024 holds 1092 + 47. Rows swapped or shifted in
            // the file would therefore show in the comparison.
            GetTerrain()->DataMap[i] = 1092 + (i % 977);
        }
    }
    void TearDown() override
    {
        // The terrain is shared by the whole program, so it goes back to code 1092, flat ground at
        // height 0.
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            GetTerrain()->DataMap[i] = 1092;
        }
    }
    // Gives World the active level that the save looks for. Its File path decides the folder of
    // the level's files, and without this call the save reports that no level is active.
    CMorvane_Level* MakeLevel()
    {
        CMorvane_Level* level = World.CreateLevel();
        level->SetGlobal(true);
        level->Enabled = 1;
        wcscpy(level->File, L"SaveAllA\\Map.lev");
        return level;
    }
    // A new fixture object is made for each test, so each one starts with a world that holds no
    // level.
    CMorvane_World World;
};

TEST_F(EditorSaveAll, WithoutAnActiveLevelNothingIsWritten)
{
    LogCapture log;
    // A world without a level and no world at all must both fail cleanly, without writing a file.
    EXPECT_FALSE(SaveInGameEditorMap(&World));
    EXPECT_FALSE(SaveInGameEditorMap(nullptr));
    EXPECT_TRUE(log.Contains("Error! SaveInGameEditorMap: no active level")) << log.Text();
    // Files of both folders are checked, because a save that stopped halfway could already have
    // written some of them.
    for (const wchar_t* file : { L"SaveAllA\\Map.lev", L"SaveAllA\\MapData.mpd", L"SaveAllB\\ForestPlantData.fpt",
                                 L"SaveAllB\\LairsData.ldt" }) {
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file)) << Narrow(file);
    }
}

TEST_F(EditorSaveAll, TheLevelAndItsMapFilesGoIntoTheirFolders)
{
    CMorvane_Level* level = MakeLevel();
    CMVTrigger* trigger = new CMVTrigger;
    trigger->SetKeyName(L"Trigger1");
    trigger->Position = qeFloat3(12.0f, 0.5f, -40.0f);
    trigger->Radius = 10.0f;
    // Zero is set on purpose: it must come back as 0 and not be taken for a value left unset.
    trigger->ExitRadius = 0.0f;
    level->AddTrigger(trigger);
    CMVScenery* scenery = new CMVScenery;
    level->AddScenery(scenery);
    // The model key is taken from the first column pair of the scenery table, so it names a real
    // row. The same lookup is the expected value after reading the level back.
    ASSERT_TRUE(scenery->CreateScenery(QueryFieldString(SCENERY_TABLE, 1, 1), qeFloat3(30.0f, 0.0f, 20.0f),
                                       qeFloat3(0.0f, 0.5f, 0.0f), L"SCE_TEST"));

    ASSERT_TRUE(SaveInGameEditorMap(&World));
    for (const wchar_t* file : { L"SaveAllA\\Map.lev", L"SaveAllA\\MapData.mpd", L"SaveAllA\\TreesData.trd",
                                 L"SaveAllB\\ForestPlantData.fpt", L"SaveAllB\\LairsData.ldt" }) {
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file)) << Narrow(file) << " not written";
    }
    // The data map was in use from folder B, yet the save puts its copy beside the level in A and
    // creates none in B.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"SaveAllB\\MapData.mpd"));
    // 1024 by 1024 cells of 4 bytes make 4194304, so the file is 4 bytes longer than the cells
    // alone.
    EXPECT_EQ(4194308u, ReadFileBytes(L"SaveAllA\\MapData.mpd").size());

    // The terrain's reader gives back the cells written.
    std::vector<int32_t> written(GetTerrain()->DataMap, GetTerrain()->DataMap + TERRAIN_MAP_WORDS);
    // The cells are copied and then wiped. Otherwise a reader that did nothing would still find
    // the right values in memory.
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        GetTerrain()->DataMap[i] = 0;
    }
    ASSERT_TRUE(GetTerrain()->ReadDataMap(L"SaveAllA\\MapData.mpd"));
    EXPECT_TRUE(std::equal(written.begin(), written.end(), GetTerrain()->DataMap));

    // The level reader gives back the objects written.
    CMorvane_World again;
    // The level is read into a second world, so nothing still held by the first one can satisfy
    // the checks.
    CMorvane_Level* back = again.CreateLevel();
    ASSERT_EQ(0, ReadLevelFile(back, L"SaveAllA\\Map.lev"));
    ASSERT_EQ(1u, back->GetTriggerCount());
    EXPECT_STREQ(L"Trigger1", back->GetTriggerAt(0)->GetKeyName());
    EXPECT_FLOAT_EQ(10.0f, back->GetTriggerAt(0)->Radius);
    EXPECT_FLOAT_EQ(0.0f, back->GetTriggerAt(0)->ExitRadius);
    EXPECT_FLOAT_EQ(-40.0f, back->GetTriggerAt(0)->Position.z);
    ASSERT_EQ(1u, back->GetSceneryCount());
    EXPECT_STREQ(QueryFieldString(SCENERY_TABLE, 1, 1), back->GetSceneryAt(0)->ModelKey);
    EXPECT_FLOAT_EQ(30.0f, back->GetSceneryAt(0)->Position.x);
}

// The counter is global because the service is a plain function pointer: only a lambda without
// captures converts to one, and that cannot reach a local variable.
int MapSaveFailedNotices = 0;

// A path of three points cannot be written: save all writes every file all the same, the
// level without that path, and the toolbar tells the user the save was not whole. With a
// fourth point the same save is whole and tells nothing.
TEST_F(EditorSaveAll, APathLeftOutMakesTheSaveAFailureTheToolbarShows)
{
    CMorvane_Level* level = MakeLevel();
    CMVTrigger* trigger = new CMVTrigger;
    trigger->SetKeyName(L"Trigger1");
    level->AddTrigger(trigger);
    CMVPath* path = new CMVPath;
    path->SetKeyName(L"PTH_Short");
    for (int i = 0; i < 3; i++) {
        path->Spline.AddControlPoint(qeFloat3(5.0f * (float)i, 0.0f, 1.0f));
    }
    level->AddPath(path);
    ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
    InitEditorToolbarPanel();
    ShowPanel(EDITOR_PANEL_TOOLBAR);
    CGuiPanel* toolbar = PanelTable[EDITOR_PANEL_TOOLBAR];
    void* const world = QEngine->World;
    // The toolbar's save works on the engine's world, not on a parameter. The old pointer is put
    // back at the end, since World is destroyed with the fixture.
    QEngine->World = &World;
    void (*const shown)() = GamePanelServicesTable.ShowMapSaveFailed;
    // The notice is replaced by a counter, so the test can tell how often the user would have been
    // told, without opening anything.
    GamePanelServicesTable.ShowMapSaveFailed = [] { MapSaveFailedNotices++; };
    MapSaveFailedNotices = 0;
    // One press of the button through the toolbar's update, with the flag taken back afterwards so
    // that the second save is a press of its own.
    auto saveAll = [&] {
        toolbar->GetButton(L"BTN_SAVE_ALL")->Clicked = true;
        UpdateEditorToolbar();
        toolbar->GetButton(L"BTN_SAVE_ALL")->Clicked = false;
    };

    LogCapture log;
    saveAll();
    EXPECT_EQ(1, MapSaveFailedNotices) << "the user was not told";
    // The log gives the number of paths left out, here 1, and the limit of 4 points that they
    // missed.
    EXPECT_TRUE(log.Contains("Error! SaveLevel <SaveAllA\\Map.lev> written without 1 paths of fewer than 4 points"))
        << log.Text();
    // The failure is reported only after the work is done: a path left out must not cost the user
    // the other files.
    for (const wchar_t* file : { L"SaveAllA\\Map.lev", L"SaveAllA\\MapData.mpd", L"SaveAllA\\TreesData.trd",
                                 L"SaveAllB\\ForestPlantData.fpt", L"SaveAllB\\LairsData.ldt" }) {
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file)) << Narrow(file) << " not written";
    }
    {
        CMorvane_World again;
        CMorvane_Level* back = again.CreateLevel();
        ASSERT_EQ(0, ReadLevelFile(back, L"SaveAllA\\Map.lev"));
        EXPECT_EQ(1u, back->GetTriggerCount()) << "the rest of the level was lost";
        EXPECT_EQ(0u, back->GetPathCount());
    }

    // The level holds this same path object, so the added point is all the second save needs to
    // write it.
    path->Spline.AddControlPoint(qeFloat3(20.0f, 0.0f, 1.0f));
    saveAll();
    // The counter is not reset between the saves, so it still reads 1 only if the second one
    // reported nothing.
    EXPECT_EQ(1, MapSaveFailedNotices) << "a whole save was reported as a failure";
    {
        CMorvane_World again;
        CMorvane_Level* back = again.CreateLevel();
        ASSERT_EQ(0, ReadLevelFile(back, L"SaveAllA\\Map.lev"));
        EXPECT_EQ(1u, back->GetPathCount());
    }
    GamePanelServicesTable.ShowMapSaveFailed = shown;
    QEngine->World = world;
    // This fixture's teardown restores only the terrain, so the panels loaded in this test are
    // released here.
    ReleaseEditorPanels();
}

TEST_F(EditorSaveAll, TheWaterMaskGoesBesideTheDataMap)
{
    // No level is made here: the mask follows the data map's folder alone, which is why it lands
    // in B and not in A, where save all puts the map.
    ASSERT_TRUE(SaveInGameEditorWaterMask());
    int32_t width = 0, height = 0;
    ASSERT_TRUE(ReadBitmapFileSize(L"SaveAllB\\WaterMask.bmp", &width, &height));
    EXPECT_EQ(1024, width);
    EXPECT_EQ(1024, height);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"SaveAllA\\WaterMask.bmp"));
}

TEST_F(EditorSaveAll, SavingTwiceWithoutEditsWritesTheSameDataMap)
{
    MakeLevel();
    ASSERT_TRUE(SaveInGameEditorMap(&World));
    // The bytes are kept in memory because the second save writes over the same file. Equal
    // contents show that saving leaves no trace in the data map's own words.
    const std::string first = ReadFileBytes(L"SaveAllA\\MapData.mpd");
    ASSERT_TRUE(SaveInGameEditorMap(&World));
    EXPECT_EQ(first, ReadFileBytes(L"SaveAllA\\MapData.mpd"));
}

} // namespace
