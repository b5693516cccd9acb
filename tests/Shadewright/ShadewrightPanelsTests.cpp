// The editor's panels as its code meets them, loaded from its own panel list: the 67
// panels in their order, the window frame of PlaceEditorPanel, the toolbar's mode
// switches, the pop-up menu's entries, and the message lines on the footer's label 6
// (and a short list whose footer lacks it, which the start-up's hiding does not overrun).
#include "EditorMessageLine.h"
#include "QE_EditorRender.h"
#include "QE_EditorUpdate.h"
#include "PanelMenu.h"
#include "PanelPopups.h"
#include "PanelExplosions.h"
#include "PanelFrame.h"
#include "PanelStandIns.h"
#include "ShadewrightCubemapBake.h"
#include "Shadewright.h"
#include "ShadewrightFunction.h"
#include "ShadewrightState.h"
#include "ShadewrightCamera.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "Morvane_NatureRecords.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_CameraMath.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_DynamicPanelBuilder.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_SceneLights.h"
#include "QE_ShaderList.h"
#include "QE_Sprite.h"
#include "QE_StaticMeshList.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include "QE_BeamEmiter.h"
#include "QE_ParticleEmiter.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// A panel list is appended to the table: each test starts from an empty one.
void EmptyPanelTable()
{
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}

std::string KeyOf(int id)
{
    CGuiPanel* panel = EditorPanel(id);
    return panel ? Narrow(panel->KeyName) : "";
}

TEST(ShadewrightPanels, TheListHoldsTheSixtySevenPanelsInTheirOrder)
{
    LoadShadewrightPanels();
    ASSERT_EQ(GetPanelList()->ElementNum(), 67u);
    EXPECT_EQ(KeyOf(EP_SCENE_OVERLAY), "PNL_EDITOR_SCENE_OVERLAY");
    EXPECT_EQ(KeyOf(EP_TOOLBAR), "PNL_EDITOR_TOOLBAR");
    EXPECT_EQ(KeyOf(EP_STATUS), "PNL_EDITOR_STATUS");
    EXPECT_EQ(KeyOf(EP_TOOLS), "PNL_EDITOR_TOOLS");
    EXPECT_EQ(KeyOf(EP_COMMAND_MENU), "PNL_EDITOR_COMMAND_MENU");
    EXPECT_EQ(KeyOf(EP_HELP), "PNL_EDITOR_HELP");
    EXPECT_EQ(KeyOf(EP_PARAM_SLIDER), "PNL_EDITOR_PARAM_SLIDER");
    EXPECT_EQ(EditorPanel(67), nullptr);
}

// Every id of the editor's table names its own panel of the list file, 0 to 66 in order.
TEST(ShadewrightPanels, EveryIdNamesItsPanelInTheListsOrder)
{
    LoadShadewrightPanels();
    ASSERT_EQ(GetPanelList()->ElementNum(), (uint32_t)EDITOR_PANEL_COUNT);
    struct Row {
        int32_t     Id;
        const char* Key;
    };
    const Row rows[] = {
        { EP_SCENE_OVERLAY, "PNL_EDITOR_SCENE_OVERLAY" },
        { EP_THIRDS, "PNL_EDITOR_THIRDS" },
        { EP_AMBIENT, "PNL_EDITOR_AMBIENT" },
        { EP_TOOLBAR, "PNL_EDITOR_TOOLBAR" },
        { EP_STATUS, "PNL_EDITOR_STATUS" },
        { EP_MATERIAL, "PNL_EDITOR_MATERIAL" },
        { EP_PARTICLE, "PNL_EDITOR_PARTICLE" },
        { EP_ASSEMBLY, "PNL_EDITOR_ASSEMBLY" },
        { EP_SHIP, "PNL_EDITOR_SHIP" },
        { EP_BEAM, "PNL_EDITOR_BEAM" },
        { EP_FLARE, "PNL_EDITOR_FLARE" },
        { EP_FLARE_PATCH, "PNL_EDITOR_FLARE_PATCH" },
        { EP_SUN, "PNL_EDITOR_SUN" },
        { EP_TURRET, "PNL_EDITOR_TURRET" },
        { EP_WAYPOINTS, "PNL_EDITOR_WAYPOINTS" },
        { EP_CURVE_POINTS, "PNL_EDITOR_CURVE_POINTS" },
        { EP_PARTICLE_PATCHES, "PNL_EDITOR_PARTICLE_PATCHES" },
        { EP_BEAM_PATCHES, "PNL_EDITOR_BEAM_PATCHES" },
        { EP_BEAM_CURVES, "PNL_EDITOR_BEAM_CURVES" },
        { EP_SHADOW_CASCADES, "PNL_EDITOR_SHADOW_CASCADES" },
        { EP_COLLISION_LIST, "PNL_EDITOR_COLLISION_LIST" },
        { EP_FONT_GENERATOR, "PNL_EDITOR_FONT_GENERATOR" },
        { EP_LOCKIT, "PNL_EDITOR_LOCKIT" },
        { EP_CONSOLE, "PNL_EDITOR_CONSOLE" },
        { EP_ASSEMBLY_SCALE, "PNL_EDITOR_ASSEMBLY_SCALE" },
        { EP_TOOLS, "PNL_EDITOR_TOOLS" },
        { EP_VIEW, "PNL_EDITOR_VIEW" },
        { EP_HIERARCHY, "PNL_EDITOR_HIERARCHY" },
        { EP_ANIMATION, "PNL_EDITOR_ANIMATION" },
        { EP_GAME_PROPERTIES, "PNL_EDITOR_GAME_PROPERTIES" },
        { EP_LEVEL_PROPERTIES, "PNL_EDITOR_LEVEL_PROPERTIES" },
        { EP_SCENE_OBJECTS, "PNL_EDITOR_SCENE_OBJECTS" },
        { EP_LEVEL_OBJECTS, "PNL_EDITOR_LEVEL_OBJECTS" },
        { EP_OBJECT_PROPERTIES, "PNL_EDITOR_OBJECT_PROPERTIES" },
        { EP_ASTEROID_FIELD, "PNL_EDITOR_ASTEROID_FIELD" },
        { EP_NEBULA, "PNL_EDITOR_NEBULA" },
        { EP_POINT_PATH, "PNL_EDITOR_POINT_PATH" },
        { EP_RANGE_PATH, "PNL_EDITOR_RANGE_PATH" },
        { EP_PATH, "PNL_EDITOR_PATH" },
        { EP_CAPTURE_ZONE, "PNL_EDITOR_CAPTURE_ZONE" },
        { EP_RADIATION_ZONE, "PNL_EDITOR_RADIATION_ZONE" },
        { EP_TRIGGER, "PNL_EDITOR_TRIGGER" },
        { EP_ACTOR, "PNL_EDITOR_ACTOR" },
        { EP_UNNAMED, "PNL_EDITOR_UNNAMED" },
        { EP_CUTSCENE_TIMELINE, "PNL_EDITOR_CUTSCENE_TIMELINE" },
        { EP_SCREEN_EFFECTS, "PNL_EDITOR_SCREEN_EFFECTS" },
        { EP_SHOCKWAVES, "PNL_EDITOR_SHOCKWAVES" },
        { EP_FORCE_FEEDBACK, "PNL_EDITOR_FORCE_FEEDBACK" },
        { EP_GRAPH_HOLDER, "PNL_EDITOR_GRAPH_HOLDER" },
        { EP_BLEND_CURVES, "PNL_EDITOR_BLEND_CURVES" },
        { EP_BLEND_CURVE_EDIT, "PNL_EDITOR_BLEND_CURVE_EDIT" },
        { EP_ANIMATION_SYSTEM, "PNL_EDITOR_ANIMATION_SYSTEM" },
        { EP_EXPLOSIONS, "PNL_EDITOR_EXPLOSIONS" },
        { EP_NEBULA_PATCHES, "PNL_EDITOR_NEBULA_PATCHES" },
        { EP_COLOUR_LEVELS, "PNL_EDITOR_COLOUR_LEVELS" },
        { EP_UNUSED, "PNL_EDITOR_UNUSED" },
        { EP_SHIP_PATHS, "PNL_EDITOR_SHIP_PATHS" },
        { EP_PROJECT_PACKER, "PNL_EDITOR_PROJECT_PACKER" },
        { EP_RECALCULATION, "PNL_EDITOR_RECALCULATION" },
        { EP_COLOUR_PICKER, "PNL_EDITOR_COLOUR_PICKER" },
        { EP_MESSAGE_BOX, "PNL_EDITOR_MESSAGE_BOX" },
        { EP_DELETE_CONFIRM, "PNL_EDITOR_DELETE_CONFIRM" },
        { EP_COMMAND_MENU, "PNL_EDITOR_COMMAND_MENU" },
        { EP_HINT_BOX, "PNL_EDITOR_HINT_BOX" },
        { EP_HELP, "PNL_EDITOR_HELP" },
        { EP_OBJECT_MANIPULATION, "PNL_EDITOR_OBJECT_MANIPULATION" },
        { EP_PARAM_SLIDER, "PNL_EDITOR_PARAM_SLIDER" },
    };
    int32_t expectedId = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(row.Id, expectedId++) << row.Key << ": the table lists the ids in order";
        EXPECT_EQ(KeyOf(row.Id), row.Key) << "panel " << row.Id;
    }
    EXPECT_EQ(expectedId, (int32_t)EDITOR_PANEL_COUNT);
}

TEST(ShadewrightPanels, PlaceEditorPanelLaysOutTheWindowFrame)
{
    LoadShadewrightPanels();
    CGuiPanel* tools = EditorPanel(EP_TOOLS);
    ASSERT_NE(tools, nullptr);
    PlaceEditorPanel(tools, 300.0f, 200.0f);
    EXPECT_FLOAT_EQ(tools->Size.x, 300.0f);
    EXPECT_FLOAT_EQ(tools->Size.y, 200.0f);
    EXPECT_FLOAT_EQ(tools->GetButton(L"BTN_WINEXIT")->Position.x, 280.0f);
    EXPECT_FLOAT_EQ(tools->GetButton(L"BTN_WINEXIT")->Position.y, 5.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[0], 21.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[1], 4.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[2] - tools->DragRegion[0], 259.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[3] - tools->DragRegion[1], 21.0f);
    CSprite3x1Holder* strip = tools->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
    EXPECT_GE(strip->Position.x, 28.0f) << "the strip starts after the caption";
    EXPECT_FLOAT_EQ(strip->Position.x + strip->Size.x, 300.0f - 24.0f);
}

// Every framed panel of the list, shown alone, is dragged by the strip along its title bar
// through the GUI's own update: the press on the strip takes it, the moved pointer carries
// it with its controls, the release lets it go; a press below the strip moves nothing.
TEST(ShadewrightPanels, EveryFramedPanelIsDraggedByItsTitleStrip)
{
    LoadShadewrightPanels();
    const qeFloat2 screen = GetGuiScreenSize();
    std::vector<uint32_t> dragged;
    for (uint32_t id = 0; id < PanelTable.ElementNum(); id++) {
        CGuiPanel* panel = PanelTable[id];
        bool framed = false;
        for (uint32_t i = 0; i < panel->Label.ElementNum(); i++) {
            framed = framed || wcscmp(panel->Label[i]->KeyName, L"LAB_WINCAPTION") == 0;
        }
        if (!framed || panel->Size.x + 200.0f > screen.x || panel->Size.y + 200.0f > screen.y) {
            continue;
        }
        for (uint32_t other = 0; other < PanelTable.ElementNum(); other++) {
            PanelTable[other]->Visible = false;
        }
        ShowPanel((int32_t)id);
        panel->UpdateControlPositions(qeFloat2(60.0f, 60.0f));
        CLabel* caption = panel->GetLabel(L"LAB_WINCAPTION");
        const qeFloat2 captionAt = caption->ScreenPosition;
        struct Step {
            qeFloat2 Pointer;
            bool     Pressed, Down, Released;
        };
        // Below the strip first (nothing moves), then on the strip.
        for (const Step& step : { Step{ qeFloat2(90.0f, 60.0f + 40.0f), true, true, false },
                                  Step{ qeFloat2(120.0f, 140.0f), false, true, false },
                                  Step{ qeFloat2(120.0f, 140.0f), false, false, true } }) {
            Input.Cursor.renderPos = step.Pointer;
            Input.Cursor.leftPressed = step.Pressed;
            Input.Cursor.leftDown = step.Down;
            Input.Cursor.leftReleased = step.Released;
            UpdateGuiPanels();
        }
        EXPECT_FLOAT_EQ(panel->Position.x, 60.0f) << "a press below the strip, panel " << id;
        EXPECT_FLOAT_EQ(panel->Position.y, 60.0f) << "a press below the strip, panel " << id;
        for (const Step& step : { Step{ qeFloat2(90.0f, 60.0f + 12.0f), true, true, false },
                                  Step{ qeFloat2(120.0f, 140.0f), false, true, false },
                                  Step{ qeFloat2(150.0f, 180.0f), false, true, false },
                                  Step{ qeFloat2(150.0f, 180.0f), false, false, true },
                                  Step{ qeFloat2(400.0f, 400.0f), false, false, false } }) {
            Input.Cursor.renderPos = step.Pointer;
            Input.Cursor.leftPressed = step.Pressed;
            Input.Cursor.leftDown = step.Down;
            Input.Cursor.leftReleased = step.Released;
            UpdateGuiPanels();
        }
        EXPECT_FLOAT_EQ(panel->Position.x, 120.0f) << "panel " << id;
        EXPECT_FLOAT_EQ(panel->Position.y, 168.0f) << "panel " << id;
        EXPECT_FLOAT_EQ(caption->ScreenPosition.x, captionAt.x + 60.0f) << "its caption moves with it, panel " << id;
        EXPECT_FLOAT_EQ(caption->ScreenPosition.y, captionAt.y + 108.0f) << "its caption moves with it, panel " << id;
        EXPECT_FALSE(panel->Dragging) << "the release ends the drag, panel " << id;
        HidePanel((int32_t)id);
        dragged.push_back(id);
    }
    Input.Cursor.leftPressed = Input.Cursor.leftDown = Input.Cursor.leftReleased = false;
    for (uint32_t id : { (uint32_t)EP_SCENE_OBJECTS, (uint32_t)EP_LEVEL_OBJECTS, 37u, 59u }) {
        EXPECT_NE(std::find(dragged.begin(), dragged.end(), id), dragged.end()) << "panel " << id << " was not tried";
    }
}

TEST(ShadewrightPanels, ModeSwitchesShowTheirGroupAndHideTheOthers)
{
    LoadShadewrightPanels();
    ShowToolbarMenu();
    CGuiPanel* toolbar = EditorPanel(EP_TOOLBAR);
    ASSERT_TRUE(toolbar && toolbar->Visible);
    ShowLevelEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 9);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_RUN_GAME")->Visible);
    EXPECT_FALSE(toolbar->GetButton(L"BTN_ASSEMBLY_NEW")->Visible);
    EXPECT_FLOAT_EQ(toolbar->GetButton(L"BTN_RUN_GAME")->Position.x, 446.0f);
    EXPECT_TRUE(IsEditorPanelVisible(EP_SCENE_OBJECTS));
    EXPECT_TRUE(IsEditorPanelVisible(EP_LEVEL_OBJECTS));
    EXPECT_FALSE(toolbar->GetCheckBox(L"CHB_BOUNDSPHERE")->Visible) << "the view group belongs to the assembly layout";
    ShowAmbientEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 4);
    EXPECT_FALSE(IsEditorPanelVisible(EP_SCENE_OBJECTS));
    EXPECT_FALSE(toolbar->GetButton(L"BTN_RUN_GAME")->Visible);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_AMB_LOAD")->Visible);
    // Without a selected model the model mode does not start: the toolbar stays as it was.
    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    ShowModelToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 4);
    ShowAssemblyEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 0);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_ASSEMBLY_SAVE")->Visible);
    EXPECT_TRUE(toolbar->GetCheckBox(L"CHB_HITMESH")->Visible);
    EXPECT_FALSE(toolbar->GetCheckBox(L"CHB_WAYPOINTS_SHOW")->Visible);
}

// Each mode keeps its own mode panels as they were and hides the other modes' panels: the
// particle mode keeps the curve points and particle patches (15, 16), the beam mode the beam
// patches and curves (17, 18), the ship mode the ship and turret panels (8, 13).
TEST(ShadewrightPanels, EachModeKeepsOnlyItsOwnModePanels)
{
    LoadShadewrightPanels();
    ShowToolbarMenu();
    EditorState& state = GetEditorState();
    CParticleEmiter emitter;                   // the panels the switches refresh read them
    CBeamEntity beam;
    state.CurrentParticleEmitter = &emitter;
    state.CurrentBeam = &beam;
    const int32_t watched[] = { EP_SHIP, EP_TURRET, EP_CURVE_POINTS, EP_PARTICLE_PATCHES, EP_BEAM_PATCHES,
                                EP_BEAM_CURVES, EP_WAYPOINTS };
    struct Case {
        const char* What;
        void        (*Switch)();
        int32_t     Kept[2];                   // -1: none
    };
    const Case cases[] = {
        { "particle", ShowParticleEditorPanelAndToolbarButtons, { EP_CURVE_POINTS, EP_PARTICLE_PATCHES } },
        { "beam", ShowBeamEditorPanelAndToolbarButtons, { EP_BEAM_PATCHES, EP_BEAM_CURVES } },
        { "ship", ShowShipToolbarButtons, { EP_SHIP, EP_TURRET } },
        { "ambient", ShowAmbientEditorPanelAndToolbarButtons, { -1, -1 } },
        { "level", ShowLevelEditorPanelAndToolbarButtons, { -1, -1 } },
    };
    for (const Case& c : cases) {
        for (int32_t id : watched) {
            ShowPanel(id);
        }
        c.Switch();
        for (int32_t id : watched) {
            bool kept = false;
            for (int32_t k : c.Kept) {
                kept = kept || k == id;
            }
            EXPECT_EQ(IsPanelVisible(id), kept) << c.What << ": panel " << id;
        }
    }
    // Without an emitter the particle mode does not start: the panels stay as they are.
    state.CurrentParticleEmitter = nullptr;
    ShowPanel(EP_BEAM_PATCHES);
    const int32_t mode = state.ToolbarMode;
    ShowParticleEditorPanelAndToolbarButtons();
    EXPECT_EQ(state.ToolbarMode, mode);
    EXPECT_TRUE(IsPanelVisible(EP_BEAM_PATCHES));
    state.CurrentBeam = nullptr;
    for (int32_t id : watched) {
        HidePanel(id);
    }
    HidePanel(EP_PARTICLE);
    HidePanel(EP_BEAM);
    emitter.Release();
    beam.ReleaseBeamEntity();
}

// A letter key acts only while no visible edit box takes typed text and the camera is not
// the free camera (whose keys move it); the function keys act either way.
TEST(ShadewrightPanels, LetterKeysWaitForTheEditBoxAndTheFreeCamera)
{
    LoadShadewrightPanels();
    EditorState& state = GetEditorState();
    CGuiPanel* console = EditorPanel(EP_CONSOLE);
    ASSERT_NE(console, nullptr);
    CEditBox* line = console->GetEditBox(L"EDB_CONSOLE");
    const struct {
        const char* What;
        int32_t     CameraMode;
        bool        Typing;
        bool        HelpOpens;
    } cases[] = {
        { "orbit camera, nothing typed", 0, false, true },
        { "top view, nothing typed", 1, false, true },
        { "free camera", 2, false, false },
        { "an edit box takes the text", 0, true, false },
    };
    for (const auto& c : cases) {
        HidePanel(EP_HELP);
        state.CameraMode = c.CameraMode;
        if (c.Typing) {
            ShowPanel(EP_CONSOLE);
        } else {
            HidePanel(EP_CONSOLE);
        }
        line->Visible = true;
        line->HasFocus = c.Typing;
        EXPECT_EQ(HandleEditorKey('H'), c.HelpOpens) << c.What;
        EXPECT_EQ(IsPanelVisible(EP_HELP), c.HelpOpens) << c.What;
        QEngine->ScreenshotRequest = 0;
        EXPECT_TRUE(HandleEditorKey(VK_F6)) << c.What;
        EXPECT_EQ(QEngine->ScreenshotRequest, 1) << c.What << ": a function key needs no permission";
    }
    line->HasFocus = false;
    state.CameraMode = 0;
    QEngine->ScreenshotRequest = 0;
    HidePanel(EP_CONSOLE);
    HidePanel(EP_HELP);
}

TEST(ShadewrightPanels, ThePopupMenuFillsItsButtonsInOrderOfTheGivenEntries)
{
    LoadShadewrightPanels();
    ShowPopupMenu(nullptr, L"First", nullptr, L"Third");
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    ASSERT_TRUE(menu && menu->Visible);
    EXPECT_EQ(GetEditorPopup().EntryCount, 2);
    EXPECT_TRUE(menu->GetButton(L"BTN_ENTRY_0")->Visible);
    EXPECT_TRUE(menu->GetButton(L"BTN_ENTRY_1")->Visible) << "the third entry takes the second button";
    EXPECT_FALSE(menu->GetButton(L"BTN_ENTRY_2")->Visible);
    EXPECT_FALSE(menu->GetButton(L"BTN_ENTRY_5")->Visible);
}

// The pop-up menu reports the entry clicked and closes; a left click outside it (its edge
// pixel counts as outside) closes it without a choice; one strictly inside leaves it open.
TEST(ShadewrightPanels, ThePopupMenuReportsItsChoiceAndClosesOnAClickOutside)
{
    LoadShadewrightPanels();
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    ASSERT_NE(menu, nullptr);
    struct Case {
        const char* What;
        int         Clicked;                   // entry button clicked, -1 none
        float       MouseDX, MouseDY;          // from the menu's top-left corner
        bool        LeftPressed;
        bool        Chosen;
        bool        StaysOpen;
    };
    for (const Case& c : { Case{ "entry 3 clicked", 3, 5.0f, 5.0f, false, true, false },
                           Case{ "a click far outside", -1, -50.0f, -50.0f, true, false, false },
                           Case{ "a click on the edge pixel", -1, 0.0f, 0.0f, true, false, false },
                           Case{ "a click inside", -1, 3.0f, 3.0f, true, false, true },
                           Case{ "no click", -1, -50.0f, -50.0f, false, false, true } }) {
        Input.Cursor.renderPos = qeFloat2(300.0f, 200.0f);
        ShowPopupMenu(EditorPanel(EP_STATUS), L"A", L"B", L"C", L"D");
        ASSERT_TRUE(IsPanelVisible(EP_COMMAND_MENU)) << c.What;
        EXPECT_FLOAT_EQ(menu->Position.x, 316.0f) << "at the mouse + 16";
        EXPECT_FLOAT_EQ(menu->Position.y, 216.0f) << "at the mouse + 16";
        ASSERT_GT(menu->Size.x, 6.0f);
        ASSERT_GT(menu->Size.y, 6.0f);
        GetEditorPopup().Chosen = -1;
        if (c.Clicked >= 0) {
            menu->GetButton((L"BTN_ENTRY_" + std::to_wstring(c.Clicked)).c_str())->Clicked = true;
        }
        Input.Cursor.renderPos = qeFloat2(menu->Position.x + c.MouseDX, menu->Position.y + c.MouseDY);
        Input.Cursor.leftPressed = c.LeftPressed;
        UpdatePopupMenu();
        Input.Cursor.leftPressed = false;
        for (int i = 0; i < 6; i++) {
            menu->GetButton((L"BTN_ENTRY_" + std::to_wstring(i)).c_str())->Clicked = false;
        }
        EXPECT_EQ(GetEditorPopup().ChosenFlag, c.Chosen) << c.What;
        EXPECT_EQ(GetEditorPopup().Chosen, c.Chosen ? c.Clicked : -1) << c.What;
        EXPECT_EQ(GetEditorPopup().Caller, EditorPanel(EP_STATUS)) << c.What;
        EXPECT_EQ(IsPanelVisible(EP_COMMAND_MENU), c.StaysOpen) << c.What;
        HidePanel(EP_COMMAND_MENU);
    }
}

// The delete menu: BTN_DELETE reports the choice and closes it; a click outside closes it.
TEST(ShadewrightPanels, TheDeleteMenuReportsItsOneEntry)
{
    LoadShadewrightPanels();
    CGuiPanel* menu = EditorPanel(EP_DELETE_CONFIRM);
    ASSERT_NE(menu, nullptr);
    for (bool deleteClicked : { true, false }) {
        Input.Cursor.renderPos = qeFloat2(100.0f, 100.0f);
        ShowDeleteMenu();
        ASSERT_TRUE(IsPanelVisible(EP_DELETE_CONFIRM));
        EXPECT_FALSE(GetEditorPopup().DeleteChosen);
        menu->GetButton(L"BTN_DELETE")->Clicked = deleteClicked;
        Input.Cursor.renderPos = qeFloat2(10.0f, 10.0f);   // outside the menu
        Input.Cursor.leftPressed = !deleteClicked;
        UpdateDeleteMenu();
        Input.Cursor.leftPressed = false;
        menu->GetButton(L"BTN_DELETE")->Clicked = false;
        EXPECT_EQ(GetEditorPopup().DeleteChosen, deleteClicked) << deleteClicked;
        EXPECT_FALSE(IsPanelVisible(EP_DELETE_CONFIRM)) << deleteClicked;
    }
}

// The console's command line: the command is the first word, compared exactly.
TEST(ShadewrightPanels, TheConsoleRunsItsThreeCommands)
{
    LoadShadewrightPanels();
    struct Case {
        const wchar_t* Line;
        int            Result;                 // 1: the editor is to end
        int            Shown;                  // the panel id shown, -1 none
    };
    const Case cases[] = {
        { L"ShowPanel 5", 0, 5 },    { L"ShowPanel 23.9", 0, 23 }, { L"ShowPanel 2", 0, 2 },
        { L"ShowPanel 30", 0, -1 },  { L"ShowPanel 1", 0, -1 },    { L"ShowPanel", 0, -1 },
        { L"showpanel 5", 0, -1 },   { L"Exit", 1, -1 },           { L"Exit now and then", 1, -1 },
        { L"exit", 0, -1 },          { L"", 0, -1 },               { L"Exit2", 0, -1 },
    };
    for (const Case& c : cases) {
        for (int id : { 1, 2, 5, 23, 30 }) {
            HidePanel(id);
        }
        EXPECT_EQ(RunEditorConsoleCommand(c.Line), c.Result) << Narrow(c.Line);
        for (int id : { 1, 2, 5, 23, 30 }) {
            EXPECT_EQ(IsPanelVisible(id), id == c.Shown) << Narrow(c.Line) << ": panel " << id;
        }
    }
    // Through the panel: BTN_OK runs the line typed, "RunScriptFromFile" closes the console,
    // BTN_CANCEL closes it too.
    CGuiPanel* console = EditorPanel(EP_CONSOLE);
    ASSERT_NE(console, nullptr);
    struct PanelCase {
        const wchar_t* Line;
        const wchar_t* Button;
        bool           ConsoleOpen;
        int            Shown;
    };
    for (const PanelCase& c : { PanelCase{ L"ShowPanel 5", L"BTN_OK", true, 5 },
                                PanelCase{ L"RunScriptFromFile Scripts\\x.sal", L"BTN_OK", false, -1 },
                                PanelCase{ L"ShowPanel 5", L"BTN_CANCEL", false, -1 } }) {
        HidePanel(5);
        ShowPanel(EP_CONSOLE);
        console->GetEditBox(L"EDB_CONSOLE")->SetText(c.Line, true);
        console->GetButton(c.Button)->Pressed = true;
        UpdateEditorConsolePanel();
        console->GetButton(c.Button)->Pressed = false;
        EXPECT_EQ(IsPanelVisible(EP_CONSOLE), c.ConsoleOpen) << Narrow(c.Line);
        EXPECT_EQ(IsPanelVisible(5), c.Shown == 5) << Narrow(c.Line);
    }
    HidePanel(EP_CONSOLE);
    HidePanel(5);
}

// The help panel opens with its start-up check box and its link button hidden.
TEST(ShadewrightPanels, TheHelpPanelHidesItsStartCheckBoxAndLink)
{
    LoadShadewrightPanels();
    CGuiPanel* help = EditorPanel(EP_HELP);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->GetCheckBox(L"CHB_DISPLAY_ON_START")->Visible) << "the panel file shows both";
    ASSERT_TRUE(help->GetButton(L"BTN_TUTORIAL_LINK")->Visible);
    ShowHelpPanel();
    EXPECT_TRUE(IsPanelVisible(EP_HELP));
    EXPECT_FALSE(help->GetCheckBox(L"CHB_DISPLAY_ON_START")->Visible);
    EXPECT_FALSE(help->GetButton(L"BTN_TUTORIAL_LINK")->Visible);
    HidePanel(EP_HELP);
}

// The caption follows the mouse while a caption is asked for in that frame: a text caption
// fills LAB_TEXT with the label and the background as wide as the text and 12 more; the
// request is used up, so a frame without one hides the caption.
TEST(ShadewrightPanels, TheCaptionShowsTheTextAskedForThisFrameOnly)
{
    LoadShadewrightPanels();
    InitObjectCaptionPanel();
    CGuiPanel* caption = EditorPanel(EP_HINT_BOX);
    ASSERT_NE(caption, nullptr);
    HidePanel(EP_HINT_BOX);
    EditorCaptionRequest& request = GetEditorCaptionRequest();
    struct Case {
        const char*    What;
        const wchar_t* Text;                   // null: no request this frame
        bool           Shown;
    };
    for (const Case& c : { Case{ "a text asked for", L"Barrel_01", true }, Case{ "the next frame, none", nullptr, false },
                           Case{ "another text", L"Stone wall, long", true } }) {
        if (c.Text) {
            request.TextCaption = true;
            wcsncpy(request.Text, c.Text, 255);
        }
        Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
        UpdateObjectCaptionPanel();
        EXPECT_EQ(IsPanelVisible(EP_HINT_BOX), c.Shown) << c.What;
        EXPECT_FALSE(request.TextCaption) << c.What << ": the request is used up";
        EXPECT_FALSE(caption->GetSpriteHolder(L"SPR_IMG")->Visible) << c.What;
        if (!c.Text) {
            continue;
        }
        CLabel* label = caption->GetLabel(L"LAB_TEXT");
        EXPECT_STREQ(label->GetText(), c.Text) << c.What;
        CSprite3x3Holder* background = caption->GetSprite3x3Holder(L"SP3_BACKGROUND");
        EXPECT_GE(label->Size.x, 12.0f) << c.What;
        EXPECT_FLOAT_EQ(label->Size.y, 19.0f) << c.What;
        EXPECT_FLOAT_EQ(background->Size.x, label->Size.x) << c.What;
        EXPECT_FLOAT_EQ(background->Size.y, 26.0f) << c.What;
        EXPECT_FLOAT_EQ(caption->Position.x, 416.0f) << c.What << ": at the mouse + 16";
        EXPECT_FLOAT_EQ(caption->Position.y, 316.0f) << c.What;
    }
    HidePanel(EP_HINT_BOX);
}

// The toolbar's tool buttons toggle their panels (a second click closes), the project
// packer's button only ever opens its panel, and camera to centre resets the orbit.
TEST(ShadewrightPanels, TheToolbarsToolButtonsToggleTheirPanels)
{
    LoadShadewrightPanels();
    ShowToolbarMenu();
    ShowAssemblyEditorPanelAndToolbarButtons();
    CGuiPanel* toolbar = EditorPanel(EP_TOOLBAR);
    ASSERT_NE(toolbar, nullptr);
    auto click = [&](const wchar_t* key) {
        CButton* button = toolbar->GetButton(key);
        button->Clicked = true;
        UpdateToolbarMenu();
        button->Clicked = false;
    };
    struct Case {
        const wchar_t* Button;
        int32_t        Panel;
        bool           AfterFirst, AfterSecond;
    };
    for (const Case& c : { Case{ L"BTN_VIEW", EP_VIEW, true, false }, Case{ L"BTN_TOOLS", EP_TOOLS, true, false },
                           Case{ L"BTN_HELP", EP_HELP, true, false },
                           Case{ L"BTN_PROJECT_PACKER", EP_PROJECT_PACKER, true, true } }) {
        HidePanel(c.Panel);
        click(c.Button);
        EXPECT_EQ(IsPanelVisible(c.Panel), c.AfterFirst) << Narrow(c.Button) << ": first click";
        click(c.Button);
        EXPECT_EQ(IsPanelVisible(c.Panel), c.AfterSecond) << Narrow(c.Button) << ": second click";
        HidePanel(c.Panel);
    }
    // The level properties button of the level mode's group: opened at 278 x 258, then closed.
    ShowLevelEditorPanelAndToolbarButtons();
    HidePanel(EP_LEVEL_PROPERTIES);
    click(L"BTN_LEVEL_PROPERTIES");
    EXPECT_TRUE(IsPanelVisible(EP_LEVEL_PROPERTIES));
    EXPECT_FLOAT_EQ(EditorPanel(EP_LEVEL_PROPERTIES)->Size.x, 278.0f);
    EXPECT_FLOAT_EQ(EditorPanel(EP_LEVEL_PROPERTIES)->Size.y, 258.0f);
    click(L"BTN_LEVEL_PROPERTIES");
    EXPECT_FALSE(IsPanelVisible(EP_LEVEL_PROPERTIES));

    // Camera to centre: distance 10, angles 0, the target at the origin (10 up the z axis with
    // the alternative movement), the camera looking down -z with +y up.
    EditorCameraState& camera = GetEditorCamera();
    EditorSettings& settings = GetEditorSettings();
    const uint8_t keptScheme = settings.AlternativeCameraMovement;
    for (uint8_t alternative : { 0, 1 }) {
        settings.AlternativeCameraMovement = alternative;
        camera.OrbitDistance = 55.0f;
        camera.OrbitPitch = 3.0f;
        camera.OrbitYaw = -7.0f;
        camera.Target = qeFloat3(4.0f, 5.0f, 6.0f);
        QEngine->Camera.ViewDirection = qeFloat3(1.0f, 0.0f, 0.0f);
        QEngine->Camera.Up = qeFloat3(0.0f, 0.0f, 1.0f);
        click(L"BTN_CAMERATOCENTER");
        EXPECT_FLOAT_EQ(camera.OrbitDistance, 10.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(camera.OrbitPitch, 0.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(camera.OrbitYaw, 0.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(camera.Target.x, 0.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(camera.Target.y, 0.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(camera.Target.z, alternative ? 10.0f : 0.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(QEngine->Camera.ViewDirection.z, -1.0f) << (int)alternative;
        EXPECT_FLOAT_EQ(QEngine->Camera.Up.y, 1.0f) << (int)alternative;
    }
    settings.AlternativeCameraMovement = keptScheme;

    // The C key released re-centres the camera as the button does, unless left Shift or left
    // Ctrl is held.
    struct KeyCase {
        const char* What;
        int         HeldKey;                   // key code held with C, -1 none
        bool        Centred;
    };
    for (const KeyCase& k : { KeyCase{ "C alone", -1, true }, KeyCase{ "C with left Ctrl", 29, false },
                              KeyCase{ "C with left Shift", 42, false } }) {
        camera.OrbitDistance = 55.0f;
        Input.keyStates[46].released = 1;
        if (k.HeldKey >= 0) {
            Input.keyStates[k.HeldKey].down = 1;
        }
        UpdateToolbarMenu();
        Input.keyStates[46].released = 0;
        if (k.HeldKey >= 0) {
            Input.keyStates[k.HeldKey].down = 0;
        }
        toolbar->GetButton(L"BTN_CAMERATOCENTER")->Clicked = false;
        EXPECT_FLOAT_EQ(camera.OrbitDistance, k.Centred ? 10.0f : 55.0f) << k.What;
    }
}

// With the level object list open, camera to centre aims at the selected level object (a
// point group's selected point, the origin for an index past its points) and the assembly
// mode edits that object's assembly.
TEST(ShadewrightPanels, TheToolbarCentresOnAndEditsTheSelectedLevelObject)
{
    LoadShadewrightPanels();
    ShowToolbarMenu();
    ShowLevelEditorPanelAndToolbarButtons();
    ASSERT_TRUE(IsEditorPanelVisible(EP_LEVEL_OBJECTS));
    CGuiPanel* toolbar = EditorPanel(EP_TOOLBAR);
    auto click = [&](const wchar_t* key) {
        CButton* button = toolbar->GetButton(key);
        button->Clicked = true;
        UpdateToolbarMenu();
        button->Clicked = false;
    };
    EditorState& state = GetEditorState();
    EditorCameraState& camera = GetEditorCamera();
    QEActor actor;
    actor.Position = qeFloat3(3.0f, 4.0f, 5.0f);
    CMVPointGroup group, pastItsPoints;
    ASSERT_TRUE(SUCCEEDED(group.Points.SetSize(2)));
    group.Points[0] = qeFloat3(1.0f, 1.0f, 1.0f);
    group.Points[1] = qeFloat3(7.0f, 8.0f, 9.0f);
    group.Position = qeFloat3(-2.0f, -2.0f, -2.0f);
    group.SelectedPoint = 1;
    pastItsPoints.Position = qeFloat3(6.0f, 6.0f, 6.0f);
    pastItsPoints.SelectedPoint = 0;
    struct Case {
        const char* What;
        QEActor*    Object;
        qeFloat3    Target;
    };
    for (const Case& c : { Case{ "an object", &actor, qeFloat3(3.0f, 4.0f, 5.0f) },
                           Case{ "a point group", &group, qeFloat3(7.0f, 8.0f, 9.0f) },
                           Case{ "a point group without its point", &pastItsPoints, qeFloat3(0.0f, 0.0f, 0.0f) } }) {
        state.SelectedLevelObject = c.Object;
        camera.Target = qeFloat3(-9.0f, -9.0f, -9.0f);
        click(L"BTN_CAMERATOCENTER");
        EXPECT_FLOAT_EQ(camera.Target.x, c.Target.x) << c.What;
        EXPECT_FLOAT_EQ(camera.Target.y, c.Target.y) << c.What;
        EXPECT_FLOAT_EQ(camera.Target.z, c.Target.z) << c.What;
        EXPECT_FLOAT_EQ(camera.OrbitDistance, 10.0f) << c.What;
    }
    QE_Assembly model;
    actor.Assembly = &model;
    QE_Assembly* const kept = state.CurrentAssembly;
    state.CurrentAssembly = nullptr;
    state.SelectedLevelObject = &actor;
    click(L"BTN_ASSEMBLY");
    EXPECT_EQ(state.CurrentAssembly, &model);
    state.CurrentAssembly = kept;
    state.SelectedLevelObject = nullptr;
    actor.Assembly = nullptr;
}

TEST(ShadewrightPanels, TheMessageLinesShareTheFootersLabelSix)
{
    LoadShadewrightPanels();
    CEditorMessageLine error, info;
    ASSERT_TRUE(error.Attach());
    ASSERT_TRUE(info.Attach());
    CLabel* label = EditorPanel(EP_STATUS)->Label[EDITOR_MESSAGE_LABEL];
    EXPECT_EQ(error.Label, label);
    info.DisplayTime = 10.0f;
    EditorErrorLine = &error;
    EditorInfoLine = &info;
    info.Print(L"Reload Shaders completed");
    UpdateEditorMessageLinesBy(0.0f);
    EXPECT_STREQ(label->GetText(), L"Reload_Shaders_completed");
    EXPECT_EQ(info.Visible, 1);
    error.Print(L"Error! %d", 7);               // an error takes the label over at once
    UpdateEditorMessageLinesBy(0.5f);
    EXPECT_STREQ(label->GetText(), L"Error!_7");
    EXPECT_FLOAT_EQ(info.Elapsed, 0.5f) << "the information runs on behind the error";
    for (int i = 0; i < 31; i++) {
        UpdateEditorMessageLinesBy(0.5f);
    }
    EXPECT_EQ(error.Active, 0) << "15 s passed";
    EXPECT_EQ(info.Active, 0) << "the information expired unseen behind it";
    EXPECT_STREQ(error.Text, L"Error!_7") << "the text is kept for a re-show";
    EditorErrorLine = nullptr;
    EditorInfoLine = nullptr;
}

TEST(ShadewrightPanels, AFooterWithoutASeventhLabelLeavesTheLinesUnattached)
{
    PrepareGuiRoot();
    const std::wstring footer = WriteFixture(L"ShortFooter", L"Footer.pan",
                                             "KeyName:\tPNL_FOOTER\nSize:\t200\t40\nLabel:\t{\n\tKeyName:\tLAB_0\n\tPosition:\t0\t0\n"
                                             "\tSize:\t100\t16\n\tText:\t{\n\t\tText:\t-\n\t\tWidth:\t100\n\t}\n}\n");
    std::string list;
    for (int i = 0; i < 5; i++) {
        list += Narrow(footer) + "\n";
    }
    const std::wstring listPath = WriteFixture(L"ShortFooter", L"Panels.pan", list);
    EmptyPanelTable();
    LoadPanelList(listPath.c_str());
    ASSERT_EQ(GetPanelList()->ElementNum(), 5u);
    // The start-up's hiding stops at the table's end: no id past it is looked up.
    {
        PrivateLogFolder log;
        ShowPanel(2);
        EXPECT_EQ(HideEditorPanels(), 5);
        EXPECT_FALSE(IsPanelVisible(2));
        EXPECT_EQ(ReadLogText().find("wrong panelId"), std::string::npos) << ReadLogText();
    }
    // An id past the short list is refused with its line; the panels below keep working.
    {
        PrivateLogFolder log;
        ShowPanel(EP_TOOLS);
        EXPECT_NE(ReadLogText().find("Error!! ShowPanel wrong panelId 25"), std::string::npos) << ReadLogText();
        EXPECT_FALSE(IsEditorPanelVisible(EP_TOOLS));
        ShowPanel(EP_AMBIENT);
        EXPECT_TRUE(IsPanelVisible(EP_AMBIENT));
    }
    CEditorMessageLine line;
    EXPECT_FALSE(line.Attach());
    EXPECT_EQ(line.Attached, 0);
    line.Print(L"dropped");
    EXPECT_EQ(line.Active, 0);
}

// The old-error button pulses once the error's display time ran out, with the running
// time's strength in every sprite's colour and glow; a fresh error leaves it alone.
TEST(ShadewrightPanels, TheOldErrorButtonPulsesOnlyAfterTheErrorExpired)
{
    LoadShadewrightPanels();
    CButton* button = EditorPanel(EP_STATUS)->GetButton(L"BTN_DISPLAY_OLD_ERROR_MESSAGE");
    ASSERT_GT(button->SpriteIds.ElementNum(), 0u);
    CEditorMessageLine error;
    ASSERT_TRUE(error.Attach());
    EditorErrorLine = &error;
    auto spritesAre = [&](float red, float green, float glow) {
        for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_FLOAT_EQ(sprite->Color.x, red) << i;
            EXPECT_FLOAT_EQ(sprite->Color.y, green) << i;
            EXPECT_FLOAT_EQ(sprite->GlowIntensity, glow) << i;
        }
    };
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        GetSprite(*button->SpriteIds[i])->Color = qeFloat3(0.5f, 0.5f, 0.5f);
    }
    QEngine->RunTime = 0.0;                      // v = (1 - 0.75) 8 = 2
    error.Print(L"Error! %d", 3);
    UpdateOldErrorButton();
    spritesAre(0.5f, 0.5f, 0.0f);                // still on screen: no pulse
    for (int i = 0; i < 32; i++) {
        UpdateEditorMessageLinesBy(0.5f);
    }
    ASSERT_EQ(error.Active, 0);
    const struct {
        double Time;
        float  Red, Glow;
    } cases[] = {
        { 0.0, 3.0f, 2.0f },
        { 3.14159265358979 * 2.0, 1.0f, 0.0f },  // cos(pi) = -1: no pulse
        { 0.5, 1.0f + (std::cos(0.25f) - 0.75f) * 8.0f, (std::cos(0.25f) - 0.75f) * 8.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Time);
        QEngine->RunTime = c.Time;
        UpdateOldErrorButton();
        spritesAre(c.Red, 1.0f, c.Glow);
    }
    EditorErrorLine = nullptr;
}

// The preview light lights the view: the ambient's first light moves along it to 100000
// from the origin (straight up when it stands at the origin), and the frame's sun shines
// from there, both in the mixer's direction that the lit draws copy and in the first sun
// record that the shadow set-up reads; the other suns keep what the ambient gave them.
TEST(ShadewrightPanels, ThePreviewLightPointsTheFirstSun)
{
    PrepareGuiRoot();
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* saved = mixer.Current;
    qeAmbient ambient;
    ambient.Lights.AddValue(AmbientLight{ qeFloat3(500.0f, 450.0f, -300.0f), qeFloat3(1.0f, 1.0f, 1.0f) });
    mixer.Current = &ambient;
    const struct {
        qeFloat3 Position;
        float    X, Y, Z;                      // the unit vector towards the light
    } cases[] = {
        { qeFloat3(0.0f, 0.0f, 0.0f), 0.0f, 1.0f, 0.0f },
        { qeFloat3(3.0f, 0.0f, 4.0f), 0.6f, 0.0f, 0.8f },
        { qeFloat3(0.0f, -0.5f, 0.0f), 0.0f, -1.0f, 0.0f },
        { qeFloat3(-3500.0f, 7000.0f, -1000.0f), -3500.0f / 7889.867f, 7000.0f / 7889.867f, -1000.0f / 7889.867f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        SceneLightSet set;
        for (int i = 0; i < 2; i++) {
            GpuLightRecord* sun = AddSceneSun(&set);
            sun->FirstVector[0] = 0.1f;
            sun->FirstVector[1] = -0.6f;
            sun->FirstVector[2] = 0.8f;
        }
        mixer.SunDirection[0] = 0.1f;
        mixer.SunDirection[1] = -0.6f;
        mixer.SunDirection[2] = 0.8f;
        GetEditorState().PreviewLightPosition = c.Position;
        ApplyEditorPreviewLight(&set);
        const float towards[3] = { c.X, c.Y, c.Z };
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(set.Suns[0]->FirstVector[k], -towards[k], 1e-5f) << k;
            EXPECT_NEAR(mixer.SunDirection[k], -towards[k], 1e-5f) << k;
        }
        EXPECT_NEAR(ambient.Lights[0]->Position.x, c.X * 100000.0f, 0.5f);
        EXPECT_NEAR(ambient.Lights[0]->Position.y, c.Y * 100000.0f, 0.5f);
        EXPECT_NEAR(ambient.Lights[0]->Position.z, c.Z * 100000.0f, 0.5f);
        EXPECT_FLOAT_EQ(set.Suns[1]->FirstVector[1], -0.6f);
    }
    GetEditorState().PreviewLightPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    SceneLightSet none;
    ApplyEditorPreviewLight(&none);              // no sun record: nothing to point
    EXPECT_EQ(none.Suns.ElementNum(), 0u);
    EXPECT_NEAR(mixer.SunDirection[1], -7000.0f / 7889.867f, 1e-5f) << "the last case's sun stays";
    qeAmbient dark;                              // an ambient without a light: nothing to point
    mixer.Current = &dark;
    SceneLightSet one;
    AddSceneSun(&one)->FirstVector[1] = -0.6f;
    ApplyEditorPreviewLight(&one);
    EXPECT_FLOAT_EQ(one.Suns[0]->FirstVector[1], -0.6f);
    mixer.Current = saved;
    GetEditorState().PreviewLightPosition = qeFloat3(-3500.0f, 7000.0f, -1000.0f);
}

// A level queued for release (a level the editor closed) leaves the world in the next
// frame update, after the world and the ambient have been stepped; one not queued stays.
TEST(ShadewrightPanels, TheFrameUpdateReleasesTheQueuedLevels)
{
    LoadShadewrightPanels();
    CMorvane_World& world = GameGlobal.World;
    CMorvane_Level* closed = world.CreateLevel();
    CMorvane_Level* kept = world.CreateLevel();
    ASSERT_EQ(world.RemoveLevelReferences(closed), 0);
    QEngine->FrameDelta = 0.0f;
    Shadewright::Update();
    EXPECT_EQ(world.Levels.ElementNum(), 1u);
    EXPECT_EQ(world.Levels.ElementNum() > 0 ? world.Levels[0] : nullptr, kept);
    EXPECT_EQ(world.LevelReleaseQueue.ElementNum(), 0u);
    world.ReleaseWorld();
}

// After the ambient mixer the frame update hands the blend of the two ambients' reflection
// cubemaps to the frame: the settled ambient's cubemap on both registers with weight 0,
// and during a transition the next one's with 1 - (remaining time) / 3.
TEST(ShadewrightPanels, TheFrameUpdateHandsTheAmbientBlendToTheFrame)
{
    LoadShadewrightPanels();
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* const keptCurrent = mixer.Current;
    qeAmbient* const keptNext = mixer.Next;
    void* const keptWorld = QEngine->World;
    QEngine->World = &GameGlobal.World;
    qeAmbient day, dusk;
    day.ReflectionCubemap = 41;
    dusk.ReflectionCubemap = 42;
    struct Case {
        const char* What;
        qeAmbient*  Next;
        float       Blend;
        int32_t     ExpectNext;
        float       ExpectWeight;
    };
    for (const Case& c : { Case{ "settled", nullptr, 0.0f, 41, 0.0f },
                           Case{ "half-way through a transition", &dusk, 1.5f, 42, 0.5f } }) {
        mixer.Current = &day;
        mixer.Next = c.Next;
        mixer.BlendValue = c.Blend;
        SetFrameReflectionBlend(-1, -1, 0.0f);
        QEngine->FrameDelta = 0.0f;
        Shadewright::Update();
        int32_t current = 0, next = 0;
        float weight = -1.0f;
        memcpy(&current, GetFrameConstantBlock() + 0, 4);
        memcpy(&next, GetFrameConstantBlock() + 4, 4);
        memcpy(&weight, GetFrameConstantBlock() + 8, 4);
        EXPECT_EQ(current, 41) << c.What;
        EXPECT_EQ(next, c.ExpectNext) << c.What;
        EXPECT_NEAR(weight, c.ExpectWeight, 1e-5f) << c.What;
        EXPECT_EQ(GetMeshDrawSettings()->EnvironmentTexture, 41) << c.What;
        EXPECT_EQ(GetMeshDrawSettings()->BlendedEnvironmentTexture, c.ExpectNext) << c.What;
    }
    mixer.Current = keptCurrent;
    mixer.Next = keptNext;
    mixer.BlendValue = 0.0f;
    QEngine->World = keptWorld;
}

// The frame update rebuilds the editor's and the world's frustums from the camera: a point
// ahead of the camera is inside both, one behind it in neither; turning the camera round
// turns the frustums with it in the next update.
TEST(ShadewrightPanels, TheFrameUpdateRebuildsBothViewFrustumsFromTheCamera)
{
    LoadShadewrightPanels();
    EditorCameraState& editorCamera = GetEditorCamera();
    const int32_t keptMode = editorCamera.Mode;
    editorCamera.Mode = 3;                     // the camera stays where the test puts it
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 1.0f, 1.0f, 1.0f, 1000.0f);
    CMorvane_World& world = GameGlobal.World;
    world.View.HasFrustum = 0;
    const qeFloat3 ahead(0.0f, 0.0f, 50.0f), behind(0.0f, 0.0f, -50.0f);
    struct Case {
        const char* What;
        float       LookZ;
        bool        AheadInside, BehindInside;
    };
    for (const Case& c : { Case{ "looking along +z", 10.0f, true, false },
                           Case{ "looking along -z", -10.0f, false, true } }) {
        SetCameraLookAt(&camera, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, c.LookZ), qeFloat3(0.0f, 1.0f, 0.0f));
        QEngine->FrameDelta = 0.0f;
        Shadewright::Update();
        const Frustum& editor = GetEditorState().ViewFrustum;
        EXPECT_EQ(IsPointInFrustum(editor, ahead), c.AheadInside) << c.What;
        EXPECT_EQ(IsPointInFrustum(editor, behind), c.BehindInside) << c.What;
        EXPECT_EQ(world.View.HasFrustum, 1) << c.What;
        EXPECT_EQ(IsPointInFrustum(world.ViewFrustums[0], ahead), c.AheadInside) << c.What;
        EXPECT_EQ(IsPointInFrustum(world.ViewFrustums[0], behind), c.BehindInside) << c.What;
        EXPECT_EQ(IsPointInFrustum(world.ViewFrustums[1], ahead), c.AheadInside) << c.What;
    }
    editorCamera.Mode = keptMode;
}

// An animated material texture steps through its frames with the editor's frame time.
TEST(ShadewrightPanels, TheFrameUpdateStepsTheAnimatedTextures)
{
    LoadShadewrightPanels();
    CMaterialTexture entry;
    for (int32_t id : { 11, 12, 13 }) {
        entry.Frames.AddValue(id);
    }
    entry.TextureId = 11;
    entry.FrameDuration = 0.2f;
    AddAnimatedTexture(&entry);
    const float kept = QEngine->FrameDelta;
    QEngine->FrameDelta = 0.5f;                // 3 frames of 0.2 s: the third is shown
    Shadewright::Update();
    QEngine->FrameDelta = kept;
    RemoveAnimatedTexture(&entry);
    EXPECT_NEAR(entry.FrameTime, 0.5f, 1e-5f);
    EXPECT_EQ(entry.TextureId, 13);
}

// A hand-made model in the mesh table: one subset whose material has a shader entry and
// textures, one instance selected in the editor.
class SelectedModel : public ::testing::Test {
protected:
    static const int32_t SHADER = 140;
    void SetUp() override
    {
        StaticMeshList* list = GetStaticMeshList();
        Slot = list->Slots.ElementNum();
        Mesh = list->Slots.Add(new QE_Mesh);
        Mesh->InUse = 1;
        Mesh->Ready = 1;
        Mesh->LoadState = MESH_LOADED;
        Material = AllocateMaterial();
        GetMaterial(Material)->Shader = SHADER;
        Mesh->MeshMaterials.AddValue(Material);
        Mesh->MeshSubset.AddValue(MeshSubsetRecord{ 0, 0, 3 });
        MeshInstance* instance = Mesh->MeshInstances.Add(new MeshInstance);
        InitMeshInstance(instance);
        Id = MakeMeshId(0, Slot);
        Entry = GetShader(SHADER);
        SavedInUse = Entry->InUse;
        Entry->InUse = 1;
        wcscpy(Entry->Path, L"data\\shaders\\pbr\\qdl_sun_shader.fx");
        GetEditorState().SelectedMeshInstance = Id;
    }
    void TearDown() override
    {
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
        GetEditorState().CurrentAssembly = nullptr;
        Entry->InUse = SavedInUse;
        Entry->Path[0] = 0;
        MeshInstance* instance = Mesh->GetInstance(0);
        delete instance->Animation;
        instance->Animation = nullptr;
        GetMaterial(Material)->Textures.DeleteAllPointers();
        GetStaticMeshList()->Slots.DeletePointer((int32_t)Slot);
    }
    uint32_t     Slot = 0, Id = 0, Material = 0;
    QE_Mesh*     Mesh = nullptr;
    ShaderEntry* Entry = nullptr;
    uint8_t      SavedInUse = 0;
};

TEST_F(SelectedModel, TheSunShaderGivesTheAssemblysInstancesTheirParameters)
{
    QE_Assembly assembly;
    QE_AssemblyMesh* element = assembly.Meshes.AddNew();
    element->MeshId = (int32_t)Id;
    GetEditorState().CurrentAssembly = &assembly;
    EXPECT_TRUE(MaterialUsesShader(Mesh, 0, L"qdl_sun_shader.fx"));
    EXPECT_FALSE(MaterialUsesShader(Mesh, 1, L"qdl_sun_shader.fx")) << "no second subset";
    SetShaderAditionalInstanceParameters();
    const float* values = &Mesh->GetInstance(0)->State.ShaderVectors[0][0];
    const float expected[11] = { 0.25f, 0.75f, 1.0f, 1.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.01f, 1.0f, 0.0f };
    for (int i = 0; i < 11; i++) {
        EXPECT_FLOAT_EQ(values[i], expected[i]) << i;
    }
    // Another shader: the parameters stay as they are.
    wcscpy(Entry->Path, L"data\\shaders\\pbr\\pbr_standard.fx");
    Mesh->GetInstance(0)->State.ShaderVectors[0][0] = 9.0f;
    EXPECT_FALSE(MaterialUsesShader(Mesh, 0, L"qdl_sun_shader.fx"));
    SetShaderAditionalInstanceParameters();
    EXPECT_FLOAT_EQ(values[0], 9.0f);
    GetEditorState().CurrentAssembly = nullptr;
}

TEST_F(SelectedModel, TheMaterialReloadRecompilesTheShaderAndReadsOnlyFileTexturesAgain)
{
    CMaterial* material = GetMaterial(Material);
    for (int32_t id : { 99999, 100000, 100003, 200001 }) {
        material->Textures.AddNew()->TextureId = id;
    }
    PrivateLogFolder log;                        // no shader file here: its recompile fails and says so
    ReloadMeshMaterials(Mesh);
    const std::string text = ReadLogText();
    EXPECT_NE(text.find("The Reload VS FX file cannot be compiled. <data\\shaders\\pbr\\qdl_sun_shader.fx>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ReLoadTexture texture id 99999 outside the table"), std::string::npos) << text;
    EXPECT_EQ(text.find("texture id 100000"), std::string::npos) << "render targets are not reloaded";
    EXPECT_EQ(text.find("texture id 100003"), std::string::npos);
    EXPECT_EQ(text.find("texture id 200001"), std::string::npos);
}

TEST_F(SelectedModel, ThePlayCheckBoxStartsAndStopsTheSelectedAnimation)
{
    SetSelectedAnimationPlaying(true);           // no animation system yet: nothing to do
    MeshInstance* instance = Mesh->GetInstance(0);
    instance->Animation = new AnimationSystem(Mesh);
    instance->Animation->Active = 1;
    instance->Animation->Runtime.SetClock(2.5f);
    SetSelectedAnimationPlaying(false);
    EXPECT_EQ(instance->Animation->Active, 0);
    EXPECT_FLOAT_EQ(instance->Animation->Runtime.GetClock(), 2.5f) << "advanced by 0";
    SetSelectedAnimationPlaying(true);
    EXPECT_EQ(instance->Animation->Active, 1);
}

// A texture dropped while the material panel is open goes into the slot its name names
// ("spe" before "nor", else the diffuse slot) of the selected subset's material: the edit
// box shows the path, the slot's entry holds the texture loaded under it, and a second
// drop into the slot replaces the first. Without a selected mesh nothing changes.
TEST_F(SelectedModel, ADroppedTextureGoesIntoTheSlotItsNameNames)
{
    LoadShadewrightPanels();
    ShowPanel(EP_MATERIAL);
    ASSERT_TRUE(IsEditorPanelVisible(EP_MATERIAL));
    if (CGuiPanel* assembly = EditorPanel(EP_ASSEMBLY)) {
        assembly->Visible = false;
    }
    wChar keptFolder[256];
    wcscpy(keptFolder, QEngine->WorkingDirectory);
    wcscpy(QEngine->WorkingDirectory, L"C:\\Work");
    CMaterial* material = GetMaterial(Material);
    auto entryOf = [&](int32_t slot) -> CMaterialTexture* {
        CMaterialTexture* found = nullptr;
        int count = 0;
        for (uint32_t i = 0; i < material->Textures.ElementNum(); i++) {
            if (material->Textures[i]->Slot == slot) {
                found = material->Textures[i];
                count++;
            }
        }
        EXPECT_LE(count, 1) << "one entry per slot";
        return found;
    };
    const struct {
        const wchar_t* Relative;
        int32_t        Slot;
        const wchar_t* Box;
    } cases[] = {
        { L"Data\\Tex\\Wall_Nor.dds", 1, L"EDB_NORMALTEXTURE" },
        { L"Data\\Tex\\wall_spe_nor.dds", 2, L"EDB_SPECIALTEXTURE" },
        { L"Data\\Tex\\wall.dds", 0, L"EDB_DIFFUSETEXTURE" },
        { L"Data\\Tex\\other_nor.dds", 1, L"EDB_NORMALTEXTURE" },   // replaces the first
    };
    PrivateLogFolder log;
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.Relative));
        HandleDroppedFiles({ std::wstring(L"C:\\Work\\") + c.Relative }, POINT{ 0, 0 });
        CMaterialTexture* entry = entryOf(c.Slot);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Type, MTT_FromFile);
        EXPECT_GE(entry->TextureId, 0);
        EXPECT_EQ(entry->TextureId, FindTextureByPath(c.Relative));
        EXPECT_EQ(std::wstring(EditorPanel(EP_MATERIAL)->GetEditBox(c.Box)->EditText), c.Relative);
    }
    EXPECT_EQ(material->Textures.ElementNum(), 3u);
    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    HandleDroppedFiles({ L"C:\\Work\\Data\\Tex\\late_nor.dds" }, POINT{ 0, 0 });
    EXPECT_NE(ReadLogText().find("Error! Texture drop <Data\\Tex\\late_nor.dds>: no selected mesh subset"),
              std::string::npos)
        << ReadLogText();
    EXPECT_EQ(entryOf(1)->TextureId, FindTextureByPath(L"Data\\Tex\\other_nor.dds"));
    wcscpy(QEngine->WorkingDirectory, keptFolder);
    HidePanel(EP_MATERIAL);
}

// The ambient cycle timer of the root advances by the frame time; a rate of 0 or less
// resets it (and 0.05 is used); while the auto camera runs it wraps once it passes
// (1 / rate)(0.7 - 0.3 max(0, v - 10) / v); with the auto camera off it only advances.
TEST(ShadewrightPanels, TheAmbientCycleTimerFollowsTheAmbientsRate)
{
    LoadShadewrightPanels();
    qeAmbient* ambient = QEngine->AmbientMixer.Current ? QEngine->AmbientMixer.Current
                                                       : &QEngine->AmbientMixer.OwnAmbient;
    const float keptRate = ambient->CycleRate;
    const uint8_t keptAuto = ambient->ObjectFlags[0];
    const qeFloat3 keptPosition = QEngine->Camera.Position;
    const float keptDelta = QEngine->FrameDelta;
    const double keptTime = QEngine->RunTime;
    QEngine->RunTime = 15.0 * 3.14159265358979;  // sin(0.1 t) = -1: v = 10, the bound is 0.7 / rate
    QEngine->FrameDelta = 0.5f;
    const struct {
        const char* What;
        float       Rate;
        uint8_t     Auto;
        float       Before, After;
    } cases[] = {
        { "rate 0 resets", 0.0f, 0, 5.0f, 0.0f },
        { "a negative rate resets", -1.0f, 1, 5.0f, 0.0f },
        { "auto camera off: no bound", 0.1f, 0, 40.0f, 40.5f },
        { "below the bound of 7", 0.1f, 1, 6.0f, 6.5f },
        { "past the bound of 7", 0.1f, 1, 6.8f, 0.0f },
        { "a faster rate, bound 3.5", 0.2f, 1, 3.2f, 0.0f },
    };
    for (const auto& c : cases) {
        ambient->CycleRate = c.Rate;
        ambient->ObjectFlags[0] = c.Auto;
        QEngine->AmbientCycleTimer = c.Before;
        UpdateAutoCamera();
        EXPECT_NEAR(QEngine->AmbientCycleTimer, c.After, 1e-4f) << c.What;
    }
    ambient->CycleRate = keptRate;
    ambient->ObjectFlags[0] = keptAuto;
    QEngine->Camera.Position = keptPosition;
    QEngine->FrameDelta = keptDelta;
    QEngine->RunTime = keptTime;
    QEngine->AmbientCycleTimer = 0.0f;
}

// The load time is reported whenever the root's flag asks for it (at start-up and again
// after a level load sets it), once per request.
TEST(ShadewrightPanels, TheFrameUpdateReportsTheLoadTimeEachTimeTheRootAsks)
{
    LoadShadewrightPanels();
    PrivateLogFolder log;
    auto reports = [] {
        const std::string text = ReadLogText();
        int n = 0;
        for (size_t at = text.find("LoadTime:"); at != std::string::npos; at = text.find("LoadTime:", at + 1)) {
            n++;
        }
        return n;
    };
    QEngine->FrameDelta = 0.0f;
    QEngine->LoadTimeMeasurement = 1;
    Shadewright::Update();
    EXPECT_EQ(QEngine->LoadTimeMeasurement, 0);
    EXPECT_EQ(reports(), 1);
    Shadewright::Update();
    EXPECT_EQ(reports(), 1) << "no request, no report";
    QEngine->LoadTimeMeasurement = 1;           // as a level load sets it
    Shadewright::Update();
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(QEngine->LoadTimeMeasurement, 0);
}

// A click on the old-error button shows the kept error again from the start: the next
// update takes it over with elapsed 0 and it blinks as a fresh message does.
TEST(ShadewrightPanels, TheOldErrorButtonShowsTheErrorAgainFromTheStart)
{
    LoadShadewrightPanels();
    CButton* button = EditorPanel(EP_STATUS)->GetButton(L"BTN_DISPLAY_OLD_ERROR_MESSAGE");
    CEditorMessageLine error;
    ASSERT_TRUE(error.Attach());
    EditorErrorLine = &error;
    error.Print(L"Error! %d", 4);
    for (int i = 0; i < 32; i++) {
        UpdateEditorMessageLinesBy(0.5f);
    }
    ASSERT_EQ(error.Active, 0);
    button->Clicked = true;
    UpdateOldErrorButton();
    button->Clicked = false;
    EXPECT_EQ(error.Active, 1);
    UpdateEditorMessageLinesBy(0.25f);
    EXPECT_EQ(error.Visible, 1);
    EXPECT_FLOAT_EQ(error.Elapsed, 0.0f);
    UpdateEditorMessageLinesBy(0.25f);
    EXPECT_FLOAT_EQ(error.Elapsed, 0.25f);
    EXPECT_NEAR(EditorMessageFactor(error.Elapsed, error.DisplayTime), 0.5f, 1e-5f) << "blinking again";
    error.Clear();
    button->Clicked = true;                     // nothing kept: nothing shown
    UpdateOldErrorButton();
    button->Clicked = false;
    UpdateEditorMessageLinesBy(0.25f);
    EXPECT_EQ(error.Visible, 0);
    EditorErrorLine = nullptr;
}

// A right click on the old-error button opens the one-entry menu "ClearMessage" 32 pixels
// above where the menu would stand; choosing the entry empties the error line and hides it.
// A choice made in a menu that the button did not open, or after its menu was closed
// without a choice, leaves the error line alone.
TEST(ShadewrightPanels, TheOldErrorButtonsClearMessageEntryEmptiesTheErrorLine)
{
    LoadShadewrightPanels();
    CButton* button = EditorPanel(EP_STATUS)->GetButton(L"BTN_DISPLAY_OLD_ERROR_MESSAGE");
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    CButton* entry = menu->GetButton(L"BTN_ENTRY_0");
    CEditorMessageLine error;
    ASSERT_TRUE(error.Attach());
    EditorErrorLine = &error;
    struct Case {
        const char* What;
        bool        RightClick;      // the button opens the menu
        bool        ClosedFirst;     // the menu is closed without a choice, then another opens
        bool        Cleared;
    };
    for (const Case& c : { Case{ "chosen from the button's menu", true, false, true },
                           Case{ "chosen from another menu", false, false, false },
                           Case{ "the button's menu closed, then another's chosen", true, true, false } }) {
        SCOPED_TRACE(c.What);
        error.Print(L"Error! %d", 7);
        UpdateEditorMessageLinesBy(0.25f);
        HidePanel(EP_COMMAND_MENU);
        UpdateOldErrorButton();                 // the menu closed: nothing open from before
        if (c.RightClick) {
            button->RightReleasedOver = true;
            UpdateOldErrorButton();
            button->RightReleasedOver = false;
            ASSERT_TRUE(IsEditorPanelVisible(EP_COMMAND_MENU));
            EXPECT_EQ(GetEditorPopup().EntryCount, 1);
            const float menuY = menu->Position.y;
            ShowPopupMenu(EditorPanel(EP_STATUS), L"ClearMessage");
            EXPECT_FLOAT_EQ(menuY, menu->Position.y - 32.0f);
            HidePanel(EP_COMMAND_MENU);
            button->RightReleasedOver = true;
            UpdateOldErrorButton();
            button->RightReleasedOver = false;
        }
        if (c.ClosedFirst) {
            HidePanel(EP_COMMAND_MENU);
            UpdateOldErrorButton();
        }
        if (!IsEditorPanelVisible(EP_COMMAND_MENU)) {
            ShowPopupMenu(EditorPanel(EP_STATUS), L"Other");
        }
        entry->Clicked = true;
        UpdatePopupMenu();
        entry->Clicked = false;
        ASSERT_TRUE(GetEditorPopup().ChosenFlag);
        UpdateOldErrorButton();
        if (c.Cleared) {
            EXPECT_EQ(error.Text[0], 0);
            EXPECT_EQ(error.Visible, 0);
            EXPECT_FLOAT_EQ(error.Elapsed, error.DisplayTime + 1.0f);
            EXPECT_FALSE(GetEditorPopup().ChosenFlag) << "the choice is used up";
            UpdateEditorMessageLinesBy(0.25f);
            EXPECT_EQ(error.Active, 0) << "the next update puts the line out";
        } else {
            EXPECT_NE(error.Text[0], 0) << "the text is kept";
            EXPECT_EQ(error.Visible, 1);
        }
        GetEditorPopup().ChosenFlag = false;
    }
    HidePanel(EP_COMMAND_MENU);
    UpdateOldErrorButton();
    EditorErrorLine = nullptr;
}

// At the editor's exit the panels' support data goes: the explosion list and its kept ages
// are freed and the hint box's caption builder is gone, so a caption asked for afterwards
// shows nothing (before the release the same request shows panel 63).
TEST(ShadewrightPanels, TheExitReleasesThePanelsSupportData)
{
    LoadShadewrightPanels();
    InitObjectCaptionPanel();
    ExplosionEditor& explosions = GetExplosionEditor();
    explosions.Explosions.AddNew()->Lifetime = 2.0f;
    explosions.Explosions.AddNew()->Lifetime = 3.0f;
    *explosions.SavedAges.AddNew() = 0.5f;
    auto askCaption = [] {
        EditorCaptionRequest& request = GetEditorCaptionRequest();
        request.TextCaption = true;
        wcscpy(request.Text, L"Caption");
        UpdateObjectCaptionPanel();
        return IsEditorPanelVisible(EP_HINT_BOX);
    };
    HidePanel(EP_HINT_BOX);
    EXPECT_TRUE(askCaption()) << "before the release";
    HidePanel(EP_HINT_BOX);
    ReleaseEditorSupportData();
    EXPECT_EQ(explosions.Explosions.ElementNum(), 0u);
    EXPECT_EQ(explosions.SavedAges.ElementNum(), 0u);
    EXPECT_FALSE(askCaption()) << "the hint box is released";
    InitObjectCaptionPanel();
}

// The hint of the control under the mouse (kinds 1 to 5, as the lists and the particle atlas
// ask for them) becomes the caption: panel 63 shows one item of the caption builder by the
// kind, inside the builder's margins 10 and paddings 5, its background sized to the filled
// area; the next frame without a hint hides it, and the exit's release takes the items out.
TEST(ShadewrightPanels, AnImageHintUnderTheMouseShowsItsItemOnTheCaptionPanel)
{
    LoadShadewrightPanels();
    CGuiPanel* panel = EditorPanel(EP_HINT_BOX);
    ASSERT_NE(panel, nullptr);
    const uint32_t ownHolders = panel->SpriteHolder.ElementNum(), ownLabels = panel->Label.ElementNum();
    InitObjectCaptionPanel();
    ASSERT_NE(GetObjectCaptionBuilder(), nullptr);
    HidePanel(EP_HINT_BOX);
    struct Case {
        int32_t        kind;
        const wChar*   hint;
        const wchar_t* texture;                // a part of the item's texture path, lower case
        float          side;
        qeFloat4       rect;                   // the source rectangle kind 3 shows
    } cases[] = {
        { 2, L"Data\\Textures\\Icons\\Scenery\\Signpost.dds", L"signpost.dds", 128.0f, qeFloat4() },
        { 4, L"Data\\Textures\\Icons\\Scenery\\Banner.dds", L"banner.dds", 128.0f, qeFloat4() },
        { 3, L"16.000000,32.000000,48.000000,96.000000", L"patriclesnew.dds", 200.0f, qeFloat4(16.0f, 48.0f, 32.0f, 96.0f) },
        { 5, L"", L"mipmaphint.dds", 256.0f, qeFloat4() },
    };
    for (const Case& c : cases) {
        SetHintWithText(QEngine, c.kind, c.hint);
        UpdateObjectCaptionPanel();
        EXPECT_TRUE(IsEditorPanelVisible(EP_HINT_BOX)) << "kind " << c.kind;
        const CSpriteHolder* item = nullptr;
        int shown = 0;
        for (uint32_t i = ownHolders; i < panel->SpriteHolder.ElementNum(); i++) {
            if (panel->SpriteHolder[i]->Visible) {
                item = panel->SpriteHolder[i];
                shown++;
            }
        }
        ASSERT_EQ(shown, 1) << "kind " << c.kind;
        EXPECT_FALSE(panel->GetSpriteHolder(L"SPR_IMG")->Visible);
        EXPECT_EQ(item->Size.x, c.side) << "kind " << c.kind;
        EXPECT_EQ(item->Size.y, c.side) << "kind " << c.kind;
        EXPECT_EQ(item->Position.x, 15.0f);
        EXPECT_EQ(item->Position.y, 15.0f);
        const CSprite* sprite = GetSprite(item->MainSprite);
        ASSERT_NE(sprite, nullptr);
        const TextureSlot* slot = GetTexture(sprite->TextureId);
        ASSERT_NE(slot, nullptr) << "kind " << c.kind;
        std::wstring path = slot->Path;
        for (wchar_t& ch : path) {
            ch = (wchar_t)towlower(ch);
        }
        EXPECT_NE(path.find(c.texture), std::wstring::npos) << "kind " << c.kind << ": " << Narrow(path.c_str());
        if (c.kind == 3) {
            EXPECT_EQ(sprite->SourceRect.x, c.rect.x);
            EXPECT_EQ(sprite->SourceRect.y, c.rect.y);
            EXPECT_EQ(sprite->SourceRect.z, c.rect.z);
            EXPECT_EQ(sprite->SourceRect.w, c.rect.w);
        }
        const CSprite3x3Holder* background = panel->GetSprite3x3Holder(L"SP3_BACKGROUND");
        EXPECT_EQ(background->Size.x, 10.0f + 5.0f + c.side + 5.0f + 10.0f) << "kind " << c.kind;
        EXPECT_EQ(background->Size.y, 10.0f + 5.0f + c.side + 5.0f + 10.0f) << "kind " << c.kind;
    }
    // A list's hint naming no picture (the field templates' model column) shows nothing.
    SetHintWithText(QEngine, 2, L"Data\\Models\\Foliage\\Grass.asb");
    UpdateObjectCaptionPanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_HINT_BOX)) << "a model path is no caption image";
    // Kind 1: the hint's text as a text line of the builder.
    SetHintWithText(QEngine, 1, L"A text item");
    UpdateObjectCaptionPanel();
    int texts = 0;
    for (uint32_t i = ownLabels; i < panel->Label.ElementNum(); i++) {
        if (panel->Label[i]->Visible) {
            EXPECT_STREQ(panel->Label[i]->GetText(), L"A text item");
            texts++;
        }
    }
    EXPECT_EQ(texts, 1);
    UpdateObjectCaptionPanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_HINT_BOX)) << "no hint this frame";
    DestroyObjectCaptionBuilder();
    EXPECT_EQ(GetObjectCaptionBuilder(), nullptr);
    EXPECT_EQ(panel->SpriteHolder.ElementNum(), ownHolders) << "the builder's images are out of the panel";
    EXPECT_EQ(panel->Label.ElementNum(), ownLabels);
    InitObjectCaptionPanel();
}

// The cube capture keeps the scene camera's projection and view in its record and puts
// them back; without a render callback the capture does nothing and never runs.
TEST(ShadewrightPanels, TheCaptureCameraIsKeptAndPutBack)
{
    LoadShadewrightPanels();
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 1.2f, 1.5f, 0.5f, 800.0f);
    SetCameraLookAt(&camera, qeFloat3(1.0f, 2.0f, 3.0f), qeFloat3(4.0f, 2.0f, 3.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    CubemapCapture& capture = GetCubemapCapture();
    StoreCaptureCamera(&camera);
    EXPECT_EQ(capture.TargetCamera, &camera);
    capture.RenderCallback = nullptr;
    CaptureCubemap(&capture);
    EXPECT_FALSE(IsCubeCaptureRunning());
    SetCameraProjection(&camera, 1.5707964f, 1.0f, 0.1f, 100.0f);
    SetCameraLookAt(&camera, qeFloat3(9.0f, 9.0f, 9.0f), qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f));
    RestoreCaptureCamera(&capture);
    EXPECT_EQ(capture.TargetCamera, nullptr);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 1.2f);
    EXPECT_FLOAT_EQ(camera.Aspect, 1.5f);
    EXPECT_FLOAT_EQ(camera.NearPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera.FarPlane, 800.0f);
    EXPECT_FLOAT_EQ(camera.Position.x, 1.0f);
    EXPECT_FLOAT_EQ(camera.Position.z, 3.0f);
    EXPECT_FLOAT_EQ(camera.TargetPoint.x, 4.0f);
    EXPECT_FLOAT_EQ(camera.Up.y, 1.0f);
    EXPECT_FLOAT_EQ(camera.Up.z, 0.0f);
}

// A model dropped on the assembly editor becomes a new level-of-detail record of the
// current assembly holding the new mesh, which is selected, keeps the name of the material
// file beside it, and is shown (shown and in-view on, hidden off).
TEST(ShadewrightPanels, ADroppedModelBecomesANewPartOfTheAssembly)
{
    LoadShadewrightPanels();
    ShowPanel(EP_ASSEMBLY);
    ASSERT_TRUE(IsEditorPanelVisible(EP_ASSEMBLY));
    wChar keptFolder[256];
    wcscpy(keptFolder, QEngine->WorkingDirectory);
    wcscpy(QEngine->WorkingDirectory, L"C:\\Work");
    QE_Assembly assembly;
    EditorState& state = GetEditorState();
    state.CurrentAssembly = &assembly;
    HandleDroppedFiles({ L"C:\\Work\\MorvaData\\Models\\Box\\Box.mdl" }, POINT{ -50, -50 });
    ASSERT_EQ(assembly.Meshes.ElementNum(), 1u);
    const uint32_t id = (uint32_t)assembly.Meshes[0]->MeshId;
    EXPECT_EQ(id, state.SelectedMeshInstance);
    QE_Mesh* mesh = GetMesh(id);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->RenderClass, 1);
    EXPECT_EQ(std::wstring(mesh->MaterialFileName), L"MorvaData\\Models\\Box\\Box.mtr");
    const MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->State.Visible, 1);
    EXPECT_EQ(instance->State.InView, 1);
    EXPECT_EQ(instance->State.Hidden, 0);
    EXPECT_FLOAT_EQ(instance->State.Scale[1], 1.0f);
    state.CurrentAssembly = nullptr;
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    wcscpy(QEngine->WorkingDirectory, keptFolder);
    HidePanel(EP_ASSEMBLY);
}

// A model dropped inside the assembly editor's collision list becomes a collision mesh of
// the current assembly (kind 4, both display flags off); once the collision list changed,
// the other files of the drop are passed over (a texture is not even looked up).
TEST(ShadewrightPanels, ADropOnTheCollisionListTakesOnlyCollisionModels)
{
    LoadShadewrightPanels();
    ShowPanel(EP_ASSEMBLY);
    CGuiPanel* panel = EditorPanel(EP_ASSEMBLY);
    ASSERT_NE(panel, nullptr);
    CListBox* list = panel->GetListBox(L"LSB_COLLISION");
    ASSERT_NE(list, nullptr);
    list->Visible = true;
    HidePanel(EP_MATERIAL);
    wChar keptFolder[256];
    wcscpy(keptFolder, QEngine->WorkingDirectory);
    wcscpy(QEngine->WorkingDirectory, L"C:\\Work");
    QE_Assembly assembly;
    EditorState& state = GetEditorState();
    state.CurrentAssembly = &assembly;
    const POINT inside{ (LONG)(list->ScreenPosition.x + list->Size.x / 2), (LONG)(list->ScreenPosition.y + list->Size.y / 2) };
    PrivateLogFolder log;
    HandleDroppedFiles({ L"C:\\Work\\MorvaData\\Models\\Box\\Box.mdl", L"C:\\Work\\Data\\Tex\\after.dds" }, inside);
    ASSERT_EQ(assembly.CollisionMeshes.ElementNum(), 1u);
    EXPECT_EQ(assembly.Meshes.ElementNum(), 0u);
    const uint32_t id = (uint32_t)*assembly.CollisionMeshes[0];
    ASSERT_NE(GetMesh(id), nullptr);
    EXPECT_EQ(GetMesh(id)->RenderClass, 4);
    const MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->State.Visible, 0);
    EXPECT_EQ(instance->State.InView, 0);
    EXPECT_EQ(ReadLogText().find("Texture Drop <C:\\Work\\Data\\Tex\\after.dds>"), std::string::npos) << ReadLogText();
    // The same texture outside the list is looked up.
    HandleDroppedFiles({ L"C:\\Work\\Data\\Tex\\after.dds" }, POINT{ -50, -50 });
    EXPECT_NE(ReadLogText().find("Texture Drop <C:\\Work\\Data\\Tex\\after.dds> <Data\\Tex\\after.dds>"), std::string::npos)
        << ReadLogText();
    state.CurrentAssembly = nullptr;
    wcscpy(QEngine->WorkingDirectory, keptFolder);
    HidePanel(EP_ASSEMBLY);
}

}   // namespace

// The animation editor's definition: every control its refresh and update look for by key
// is there under its own key (a miss would hand the first control of the kind out), the
// edit boxes used as captions read their word, the loop sorts are the combo's items and the
// mixer combos start empty (the panel fills them).
TEST(ShadewrightPanels, TheAnimationEditorHoldsItsControls)
{
    LoadShadewrightPanels();
    CGuiPanel* panel = EditorPanel(EP_ANIMATION);
    ASSERT_NE(nullptr, panel);
    const wChar* edits[] = { L"EDB_BONESNAME", L"EDB_PARENT", L"EDB_TEST_VOICE", L"EDB_ANIMNAME", L"EDB_ANIMSPEED",
                             L"EDB_USE_ATTACHMENTS", L"EDB_ASSEMBLY_ID", L"EDB_ASSEMBLY_OFFSET_X", L"EDB_ASSEMBLY_OFFSET_Z",
                             L"EDB_ASSEMBLY_ROTATION_Y", L"EDB_OPENBLENDSHAPES", L"EDB_WEIGHT_MIXER_ANIM4_VALUE",
                             L"EDB_SEQUENCE_ANIMATION", L"EDB_CAPTION_INCLUDED_BONES" };
    for (const wChar* key : edits) EXPECT_STREQ(key, panel->GetEditBox(key)->KeyName);
    const wChar* lists[] = { L"LSB_BONES", L"LSB_ANIMATION", L"LSB_ATTACHMENTS_LIST", L"LSB_INCLUDED_BONES" };
    for (const wChar* key : lists) EXPECT_STREQ(key, panel->GetListBox(key)->KeyName);
    const wChar* combos[] = { L"COM_SKIN_VIEW", L"COM_VIEW_SHAPE", L"COM_LOOPSORT", L"COM_MIXER_ANIM1", L"COM_MIXER_ANIM4" };
    for (const wChar* key : combos) EXPECT_STREQ(key, panel->GetComboBox(key)->KeyName);
    const wChar* checks[] = { L"CHB_USE_ATTACHMENTS", L"CHB_USE_MIXER", L"CHB_SEQUENCE_ANIMATION" };
    for (const wChar* key : checks) EXPECT_STREQ(key, panel->GetCheckBox(key)->KeyName);
    const wChar* buttons[] = { L"BTN_TEST_VOICE", L"BTN_ANIMSPEEDSLIDE", L"BTN_OPENBLENDSHAPES" };
    for (const wChar* key : buttons) EXPECT_STREQ(key, panel->GetButton(key)->KeyName);
    EXPECT_STREQ(L"Bones", panel->GetEditBox(L"EDB_CAPTION_BONES")->EditText);
    EXPECT_EQ(4, panel->GetComboBox(L"COM_LOOPSORT")->ListBox.RowCount);
    EXPECT_EQ(0, panel->GetComboBox(L"COM_MIXER_ANIM2")->ListBox.RowCount);
}
