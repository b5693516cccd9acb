// The game's hot keys in a running town, driven through the real input record: the
// scripted devices give the keys of the shipped bindings, the input poll turns them into
// the frame's key states and the hot keys read the bound actions. Tables of a key and its
// effect: the window toggles, the back key's chain, the camera keys and the screen edge,
// the game speed and pause, the grid and interface keys, and the states in which no key
// acts.
#include "NewGameFixture.h"
#include "GameHotKeys.h"
#include "PopupPanel.h"
#include "QE_Camera.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_InputActions.h"
#include "QE_OptionFlags.h"
#include "QE_Options.h"
#include "Dunmarrow3GameCamera.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "FileTestEnvironment.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Game hot keys test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// Scan codes of the keys the shipped configuration binds.
const int K_ESCAPE = 0x01, K_1 = 0x02, K_3 = 0x04, K_4 = 0x05, K_5 = 0x06, K_Q = 0x10, K_W = 0x11, K_E = 0x12,
          K_R = 0x13, K_T = 0x14, K_Y = 0x15, K_I = 0x17, K_O = 0x18, K_P = 0x19, K_A = 0x1E, K_S = 0x1F,
          K_D = 0x20, K_G = 0x22, K_H = 0x23, K_J = 0x24, K_B = 0x30, K_M = 0x32, K_SPACE = 0x39, K_F2 = 0x3C,
          K_F5 = 0x3F, K_F10 = 0x44;

class GameHotKeysTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        DeleteFileW(L"GameConfiguration.cfg");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        QEngine->WindowFocused = 1;
        QEngine->ScreenWidth = QEngine->BackBufferWidth = 1920;
        QEngine->ScreenHeight = QEngine->BackBufferHeight = 1080;
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 1;   // the pointer is where the system puts it
        QEngine->OptionFlags[CHC_PAN_CAMERA_ON_EDGE] = 1;
        QEngine->GameSpeed = 0;
        QEngine->TimeScale = 1.0f;
        QEngine->DebugSpeed = 0;
        QEngine->ShowGui = 1;
        QEngine->GridOverlayMode = 0;
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.GameStatus = 0;
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        GameGlobal.CameraMode = 0;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SaveName[0] = 0;
        GameGlobal.TutorialSteps.DeleteAllPointers();
        for (int i = 0; i < 20; i++) {
            GameGlobal.TutorialSteps.AddNew();
        }
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.TutorialCloseDelay = 0.0f;
        for (PlacementTool& tool : GameGlobal.Player.Tools) {
            tool = PlacementTool{};
        }
        GameGlobal.Player.TownCentrePlacement = 0;
        GameGlobal.Player.AddingTemplateIndex = -1;
        PopupKind = PopupResult = 0;
        PopupBackRequest = 0;
        for (int32_t id = 0; id < 77; id++) {
            if (IsPanelVisible(id)) {
                HidePanel(id);
            }
        }
        devices.Cursor = { 960, 540 };         // the middle of the screen: no edge scrolling
        Frame();
    }
    void TearDown() override
    {
        devices.ClearAll();
        UpdateInput();
        UpdateInput();
        QEngine->OptionFlags[CHC_HARDVERS_CURSOR] = 0;
        QEngine->DebugSpeed = 0;
        QEngine->ShowGui = 1;
        QEngine->TimeScale = 1.0f;
        QEngine->GameSpeed = 0;
        QEngine->GridOverlayMode = 0;
        QEngine->Camera.PanInput = qeFloat2(0.0f, 0.0f);
        QEngine->Camera.RotationSpeed = 0.0f;
        GameGlobal.TutorialSteps.DeleteAllPointers();
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.CameraMode = 0;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        PopupKind = PopupResult = 0;
        PopupBackRequest = 0;
        NewGameFixture::TearDown();
    }

    // One frame of the game as far as the keys go: the input poll, then the hot keys.
    void Frame()
    {
        UpdateInput();
        UpdateGameHotKeys();
    }
    // A key goes down for one frame and up for the next.
    void Key(int scan)
    {
        devices.Press(scan);
        Frame();
        devices.Release(scan);
        Frame();
    }
    static const CCamera& Camera() { return QEngine->Camera; }

    ScriptedInputBackend devices;
};

} // namespace

// Each window key opens its window and closes it again on the next press.
TEST_F(GameHotKeysTest, EachWindowKeyTogglesItsWindow)
{
    const struct {
        int         Key;
        int32_t     Panel;
        const char* What;
    } cases[] = {
        { K_M, 13, "minimap" },     { K_O, 3, "top bar" },     { K_B, 27, "building catalogue" },
        { K_I, 17, "stock" },       { K_P, 15, "statistics" }, { K_Y, 16, "notes" },
        { K_J, 14, "job board" },   { K_R, 29, "research" },   { K_T, 31, "town overview" },
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, FindPanelById(c.Panel)) << c.What;
        Key(c.Key);
        EXPECT_TRUE(IsPanelVisible(c.Panel)) << c.What << " opens";
        Key(c.Key);
        EXPECT_FALSE(IsPanelVisible(c.Panel)) << c.What << " closes";
    }
}

// The research key opens the research panel and completes the research step of the
// tutorial; the town-overview key does nothing while the decrees are open.
TEST_F(GameHotKeysTest, TheResearchKeyCompletesItsTutorialStepAndTheDecreesHoldTheTownKey)
{
    GameGlobal.TutorialCurrentStep = 15;
    Key(K_R);
    EXPECT_EQ(2, GameGlobal.TutorialSteps[15]->State);
    EXPECT_FLOAT_EQ(1.5f, GameGlobal.TutorialCloseDelay);

    ShowPanel(32);
    Key(K_T);
    EXPECT_FALSE(IsPanelVisible(31));
    HidePanel(32);
    Key(K_T);
    EXPECT_TRUE(IsPanelVisible(31));
}

// The back key: the first case of the chain that matches takes it, then the key is
// spent for the rest of the frame.
TEST_F(GameHotKeysTest, TheBackKeyRunsItsChainInOrder)
{
    struct Case {
        const char*    What;
        EPlacementTool Tool;                   // PLACEMENT_TOOL_COUNT: none active
        bool           Dragging;
        std::vector<int32_t> Open;             // panels open before the key, in draw order
        bool           ToolActiveAfter;
        std::vector<int32_t> OpenAfter;        // panels of Open still open after it
        bool           PopupRequest;
        bool           MainMenu;
        int32_t        Template = -1;          // the building kind chosen for the building tool
    };
    const Case cases[] = {
        { "a road without a drag goes off", TOOL_ROAD, false, { 17 }, false, { 17 }, false, false },
        { "a road drag only ends", TOOL_ROAD, true, { 17 }, true, { 17 }, false, false },
        { "a clearing drag only ends", TOOL_CLEAR, true, {}, true, {}, false, false },
        { "the building placement is cancelled even in its drag", TOOL_BUILDING, true, {}, false, {}, false, false, 3 },
        { "a building tool with no kind chosen is not the placement's case", TOOL_BUILDING, false, { 17 }, true, {},
          false, false },
        { "a fence goes off before the windows", TOOL_FENCE, false, { 10, 51 }, false, { 10, 51 }, false, false },
        { "the build sub-menu closes before the decrees", PLACEMENT_TOOL_COUNT, false, { 32, 10 }, false, { 32 },
          false, false },
        { "the decrees close before the town overview", PLACEMENT_TOOL_COUNT, false, { 31, 32 }, false, { 31 }, false,
          false },
        { "the town overview closes before the popup", PLACEMENT_TOOL_COUNT, false, { 51, 31 }, false, { 51 }, false,
          false },
        { "the popup is asked to close before the research", PLACEMENT_TOOL_COUNT, false, { 29, 51 }, false, { 29, 51 },
          true, false },
        { "the research closes before the town windows", PLACEMENT_TOOL_COUNT, false, { 17, 29 }, false, { 17 }, false,
          false },
        { "the topmost town window closes", PLACEMENT_TOOL_COUNT, false, { 17, 14 }, false, { 17 }, false, false },
        { "the topmost by draw order, not by id", PLACEMENT_TOOL_COUNT, false, { 14, 17 }, false, { 14 }, false,
          false },
        { "nothing to close: the HUD goes and the menu opens", PLACEMENT_TOOL_COUNT, false, { 3, 4, 5, 8 }, false, {},
          false, true },
    };
    for (const Case& c : cases) {
        for (PlacementTool& tool : GameGlobal.Player.Tools) {
            tool = PlacementTool{};
        }
        GameGlobal.Player.AddingTemplateIndex = c.Template;
        if (c.Tool != PLACEMENT_TOOL_COUNT) {
            GameGlobal.Player.Tools[c.Tool].Active = 1;
            GameGlobal.Player.Tools[c.Tool].Placing = c.Dragging ? 1 : 0;
        }
        for (int32_t id : c.Open) {
            ShowPanel(id);
            BringPanelToFront(id);
        }
        PopupBackRequest = 0;
        devices.Press(K_ESCAPE);
        Frame();
        EXPECT_FALSE(GetActionState(KEY_UI_BACK, 1, nullptr)) << c.What << ": the key is spent";
        devices.Release(K_ESCAPE);
        Frame();
        if (c.Tool != PLACEMENT_TOOL_COUNT) {
            EXPECT_EQ(c.ToolActiveAfter ? 1 : 0, GameGlobal.Player.Tools[c.Tool].Active) << c.What;
            EXPECT_EQ(0, GameGlobal.Player.Tools[c.Tool].Placing) << c.What << ": the drag ends";
        }
        for (int32_t id : c.Open) {
            const bool stays = std::find(c.OpenAfter.begin(), c.OpenAfter.end(), id) != c.OpenAfter.end();
            EXPECT_EQ(stays, IsPanelVisible(id)) << c.What << ": panel " << id;
        }
        EXPECT_EQ(c.PopupRequest ? 1 : 0, PopupBackRequest) << c.What;
        EXPECT_EQ(c.MainMenu, IsPanelVisible(MAIN_MENU_PANEL)) << c.What;
        for (int32_t id = 0; id < 77; id++) {
            if (IsPanelVisible(id)) {
                HidePanel(id);
            }
        }
    }
    GameGlobal.Player.AddingTemplateIndex = -1;
}

// Closing a selected object's window with the back key turns the object's highlight off
// and forgets it: the tree, the villager, the rock and the lair.
TEST_F(GameHotKeysTest, TheBackKeyTurnsOffTheHighlightOfTheClosedWindowsObject)
{
    CMVPlayer& player = GameGlobal.Player;
    // The tree and the rock are held where the world click puts them (the tree and stone
    // lists); the villager and the lair where theirs do.
    enum Kind { TREE, VILLAGER, ROCK, LAIR };
    struct Case {
        const char* What;
        int32_t     Panel;
        Kind        Object;
    };
    const Case cases[] = {
        { "tree", 22, TREE },
        { "villager", 24, VILLAGER },
        { "rock", 25, ROCK },
        { "lair", 26, LAIR },
    };
    auto held = [&](Kind kind) -> QEActor* {
        switch (kind) {
        case TREE: return CityTrees.SelectedTree;
        case VILLAGER: return SelectedResident;
        case ROCK: return CityStones.SelectedStone;
        default: return player.SelectedLair;
        }
    };
    for (const Case& c : cases) {
        std::unique_ptr<QEActor> object;
        switch (c.Object) {
        case TREE: object.reset(new CMVOrvaneTree()); break;
        case VILLAGER: object.reset(new CMVOrvaneHuman()); break;
        case ROCK: object.reset(new CMVOrvaneStone()); break;
        default: object.reset(new QEActor()); break;
        }
        object->Assembly = new QE_Assembly();
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(object->Assembly, L"Data\\Models\\Signpost\\Signpost.asb", false, 0))
            << c.What;
        ASSERT_GT(object->Assembly->Meshes.ElementNum(), 0u) << c.What;
        const uint32_t mesh = (uint32_t)object->Assembly->Meshes[0]->MeshId;
        ASSERT_NE(nullptr, GetMeshInstance(mesh)) << c.What;
        object->Assembly->SetHighlight(1);
        ASSERT_EQ(1, GetMeshInstance(mesh)->Highlight) << c.What;
        switch (c.Object) {
        case TREE: CityTrees.SelectedTree = static_cast<CMVOrvaneTree*>(object.get()); break;
        case VILLAGER: SelectedResident = static_cast<CMVOrvaneHuman*>(object.get()); break;
        case ROCK: CityStones.SelectedStone = static_cast<CMVOrvaneStone*>(object.get()); break;
        default: player.SelectedLair = object.get(); break;
        }
        ShowPanel(c.Panel);
        BringPanelToFront(c.Panel);
        Key(K_ESCAPE);
        EXPECT_FALSE(IsPanelVisible(c.Panel)) << c.What;
        EXPECT_EQ(0, GetMeshInstance(mesh)->Highlight) << c.What << ": still highlighted";
        EXPECT_EQ(nullptr, held(c.Object)) << c.What << ": not forgotten";
        SelectedResident = nullptr;
        CityTrees.SelectedTree = nullptr;
        CityStones.SelectedStone = nullptr;
        player.SelectedLair = nullptr;
        object->ReleaseAssembly();
        UpdatePanelVisibility();               // the queued hides of this frame
    }
}

// Placing the town hall: the grid key and the camera work, the back key does nothing, so
// the hall's placement cannot be put away, and the windows and the quick save wait.
TEST_F(GameHotKeysTest, PlacingTheTownHallLeavesOnlyTheGridAndTheCamera)
{
    GameGlobal.Player.TownCentrePlacement = 1;
    GameGlobal.Player.AddingTemplateIndex = 5;
    PlacementTool& building = GameGlobal.Player.Tools[TOOL_BUILDING];
    building.Active = 1;
    Key(K_G);
    EXPECT_EQ(1, QEngine->GridOverlayMode);
    EXPECT_FALSE(GetActionState(HOT_KEY_TOGGLEGRID, 1, nullptr));
    devices.Press(K_D);
    Frame();
    EXPECT_EQ(-2.0f, Camera().PanInput.x);
    devices.Release(K_D);
    Frame();
    ShowPanel(17);
    for (int press = 0; press < 2; press++) {
        Key(K_ESCAPE);
        EXPECT_EQ(1, building.Active) << press;
        EXPECT_EQ(1, GameGlobal.Player.TownCentrePlacement) << press;
        EXPECT_TRUE(IsPanelVisible(17)) << press;
        EXPECT_FALSE(IsPanelVisible(MAIN_MENU_PANEL)) << press;
    }
    GameGlobal.Player.TownCentrePlacement = 0;
    Key(K_ESCAPE);
    EXPECT_EQ(0, building.Active) << "out of the phase the back key cancels the placement";
    EXPECT_TRUE(IsPanelVisible(17));
    GameGlobal.Player.AddingTemplateIndex = -1;
}

// Two presses during a road drag: the first ends the drag, the second puts the tool away.
TEST_F(GameHotKeysTest, TwoBackPressesEndARoadDragThenTheRoadTool)
{
    PlacementTool& road = GameGlobal.Player.Tools[TOOL_ROAD];
    road.Active = 1;
    road.Placing = 1;
    Key(K_ESCAPE);
    EXPECT_EQ(1, road.Active);
    EXPECT_EQ(0, road.Placing);
    Key(K_ESCAPE);
    EXPECT_EQ(0, road.Active);
    EXPECT_FALSE(IsPanelVisible(MAIN_MENU_PANEL)) << "the second press went to the tool, not the menu";
}

// The back key that ends a line tool, or only its drag, hides what the tool has prepared:
// the bridge's pieces, the fence's posts and the road's leg markers.
TEST_F(GameHotKeysTest, TheBackKeyHidesTheLineToolsPreparedPieces)
{
    CMVPlayer& player = GameGlobal.Player;
    std::vector<QE_Assembly*> markersBefore;
    for (uint32_t i = 0; i < player.RoadMarkers.ElementNum(); i++) {
        markersBefore.push_back(player.RoadMarkers[i]);
    }
    player.RoadMarkers.ClearPointers();
    struct Case {
        EPlacementTool Tool;
        bool           Dragging;
    };
    for (const Case& c : { Case{ TOOL_BRIDGE, false }, Case{ TOOL_BRIDGE, true }, Case{ TOOL_FENCE, false },
                           Case{ TOOL_FENCE, true }, Case{ TOOL_ROAD, false }, Case{ TOOL_ROAD, true } }) {
        for (PlacementTool& tool : player.Tools) {
            tool = PlacementTool{};
        }
        std::vector<QE_Assembly*> pieces;
        for (int i = 0; i < 3; i++) {
            QE_Assembly* piece = new QE_Assembly;
            piece->ShowAssembly(true, 2);
            pieces.push_back(piece);
            if (c.Tool == TOOL_BRIDGE) {
                player.BridgeInPlacement.Segments.AddNew()->Assembly = piece;
            } else if (c.Tool == TOOL_FENCE) {
                player.FenceInPlacement.Segments.AddNew()->Assembly = piece;
            } else {
                player.RoadMarkers.Add(piece);
            }
        }
        ASSERT_TRUE(pieces[0]->IsShown());
        player.Tools[c.Tool].Active = 1;
        player.Tools[c.Tool].Placing = c.Dragging ? 1 : 0;
        Key(K_ESCAPE);
        EXPECT_EQ(c.Dragging ? 1 : 0, player.Tools[c.Tool].Active) << c.Tool;
        for (QE_Assembly* piece : pieces) {
            EXPECT_FALSE(piece->IsShown()) << "tool " << c.Tool << (c.Dragging ? " in its drag" : "");
        }
        for (QE_Assembly* piece : pieces) {
            piece->ReleaseAssemblyElements();
            piece->Release();
            delete piece;
        }
        for (uint32_t i = 0; i < player.BridgeInPlacement.Segments.ElementNum(); i++) {
            player.BridgeInPlacement.Segments[i]->Assembly = nullptr;
        }
        for (uint32_t i = 0; i < player.FenceInPlacement.Segments.ElementNum(); i++) {
            player.FenceInPlacement.Segments[i]->Assembly = nullptr;
        }
        player.BridgeInPlacement.Segments.DeleteAllPointers();
        player.FenceInPlacement.Segments.DeleteAllPointers();
        player.RoadMarkers.ClearPointers();
        for (QE_Assembly* marker : markersBefore) {
            player.RoadMarkers.Add(marker);
        }
    }
}

// The back key in the middle of a rectangle or area drag ends the drag with its marker (the
// tool stays for the next one); without a drag it switches the tool off, the marker hidden too.
TEST_F(GameHotKeysTest, TheBackKeyEndsARectangleOrAreaDragWithItsMarker)
{
    CMVPlayer& player = GameGlobal.Player;
    struct Case {
        EPlacementTool Tool;
        bool           Dragging;
    };
    for (const Case& c : { Case{ TOOL_FIELD, true }, Case{ TOOL_ANIMAL_PEN, true }, Case{ TOOL_PLAZA, true },
                           Case{ TOOL_CLEAR, true }, Case{ TOOL_PLAZA, false }, Case{ TOOL_CLEAR, false } }) {
        for (PlacementTool& tool : player.Tools) {
            tool = PlacementTool{};
        }
        QE_Assembly* marker = new QE_Assembly;
        marker->ShowAssembly(true, 2);
        QE_Assembly*& slot = c.Tool == TOOL_PLAZA ? player.PlazaSizeMarker
                             : c.Tool == TOOL_CLEAR ? player.SelectMarker
                                                    : player.SizeMarker;
        QE_Assembly* const kept = slot;
        slot = marker;
        int32_t& drag = c.Tool == TOOL_PLAZA ? player.PlazaDragState
                        : c.Tool == TOOL_CLEAR ? player.AreaDragState
                                               : player.FieldDragState;
        drag = c.Dragging ? 1 : 0;
        player.Tools[c.Tool].Active = 1;
        player.Tools[c.Tool].Placing = c.Dragging ? 1 : 0;
        Key(K_ESCAPE);
        EXPECT_EQ(c.Dragging ? 1 : 0, player.Tools[c.Tool].Active) << c.Tool;
        EXPECT_EQ(0, player.Tools[c.Tool].Placing) << c.Tool;
        EXPECT_EQ(0, drag) << c.Tool << ": the drag ends";
        EXPECT_FALSE(marker->IsShown()) << c.Tool << (c.Dragging ? " in its drag" : "");
        slot = kept;
        marker->ReleaseAssemblyElements();
        marker->Release();
        delete marker;
        player.Tools[c.Tool] = PlacementTool{};
    }
}

// The camera keys, held, and the screen edge feed the strategy camera's pan and turn; a
// key overrides the edge on its axis; the input is gone in the frame the key is let go.
TEST_F(GameHotKeysTest, CameraKeysAndTheScreenEdgeFeedTheCamera)
{
    const struct {
        int   Key;                             // 0: none
        LONG  X, Y;                            // the pointer
        float PanX, PanY, Rotation;
    } cases[] = {
        { K_A, 960, 540, 2.0f, 0.0f, 0.0f },    { K_D, 960, 540, -2.0f, 0.0f, 0.0f },
        { K_W, 960, 540, 0.0f, 2.0f, 0.0f },    { K_S, 960, 540, 0.0f, -2.0f, 0.0f },
        { K_Q, 960, 540, 0.0f, 0.0f, 5.0f },    { K_E, 960, 540, 0.0f, 0.0f, -5.0f },
        { 0, 0, 540, 2.0f, 0.0f, 0.0f },        // the left edge
        { 0, 5, 540, 0.5f, 0.0f, 0.0f },        // half way into the band: 2 x 0.5 x 0.5
        { 0, 10, 540, 0.0f, 0.0f, 0.0f },       // the band's end
        { 0, 1920, 1080, -2.0f, -2.0f, 0.0f },  // the far corner
        { 0, 1915, 0, -0.5f, 2.0f, 0.0f },
        { K_D, 0, 540, -2.0f, 0.0f, 0.0f },     // the key wins over the left edge
        { K_W, 0, 1080, 2.0f, 2.0f, 0.0f },     // the key takes y, the edge keeps x
    };
    for (const auto& c : cases) {
        devices.Cursor = { c.X, c.Y };
        if (c.Key) {
            devices.Press(c.Key);
        }
        Frame();
        Frame();                               // held: still there in the second frame
        EXPECT_NEAR(c.PanX, Camera().PanInput.x, 1e-5f) << c.Key << " at " << c.X << "," << c.Y;
        EXPECT_NEAR(c.PanY, Camera().PanInput.y, 1e-5f) << c.Key << " at " << c.X << "," << c.Y;
        EXPECT_NEAR(c.Rotation, Camera().RotationSpeed, 1e-5f) << c.Key << " at " << c.X << "," << c.Y;
        devices.ClearAll();
        devices.Cursor = { 960, 540 };
        Frame();
        EXPECT_FLOAT_EQ(0.0f, Camera().PanInput.x) << c.Key;
        EXPECT_FLOAT_EQ(0.0f, Camera().PanInput.y) << c.Key;
        EXPECT_FLOAT_EQ(0.0f, Camera().RotationSpeed) << c.Key;
    }
    // With the edge option off only the keys move the camera.
    QEngine->OptionFlags[CHC_PAN_CAMERA_ON_EDGE] = 0;
    devices.Cursor = { 0, 0 };
    Frame();
    EXPECT_FLOAT_EQ(0.0f, Camera().PanInput.x);
    EXPECT_FLOAT_EQ(0.0f, Camera().PanInput.y);
}

// Moving and turning with the keys complete the tutorial's camera steps.
TEST_F(GameHotKeysTest, CameraKeysCompleteTheirTutorialSteps)
{
    for (const auto& c : { std::pair<int, int>{ K_A, 1 }, std::pair<int, int>{ K_Q, 4 } }) {
        GameGlobal.TutorialCurrentStep = c.second;
        Key(c.first);
        EXPECT_EQ(2, GameGlobal.TutorialSteps[(uint32_t)c.second]->State) << c.second;
    }
}

// The town-hall key looks at the first building of the town's building list, the one
// the town-centre placement put there; with none it leaves the camera where it is.
TEST_F(GameHotKeysTest, TheTownHallKeyLooksAtTheFirstBuilding)
{
    ASSERT_EQ(0u, GameGlobal.Buildings.ElementNum());
    SetCameraTarget(&QEngine->Camera, 5.0f, 6.0f);
    Key(K_H);
    EXPECT_FLOAT_EQ(5.0f, GetCameraTargetX(&Camera()));
    EXPECT_FLOAT_EQ(6.0f, GetCameraTargetZ(&Camera()));
    CMVOrvaneProductionBuilding hall, other;
    hall.Position = qeFloat3(120.0f, 3.0f, -40.0f);
    other.Position = qeFloat3(7.0f, 0.0f, 7.0f);
    GameGlobal.Buildings.Add(&hall);
    GameGlobal.Buildings.Add(&other);
    Key(K_H);
    GameGlobal.Buildings.ClearPointers();   // the buildings live on this stack
    EXPECT_FLOAT_EQ(120.0f, GetCameraTargetX(&Camera()));
    EXPECT_FLOAT_EQ(-40.0f, GetCameraTargetZ(&Camera()));
}

// The number keys choose x1, x2, x5 and x10; pause acts on release and gives back the
// speed of the current index; the 5 key chooses x50 only with the developer switch.
TEST_F(GameHotKeysTest, SpeedKeysAndPause)
{
    const struct {
        int   Key;
        bool  DebugSpeed;
        int   Index;
        float Speed;
    } steps[] = {
        { K_3, false, 2, 5.0f },   { K_SPACE, false, 2, 0.0f }, { K_SPACE, false, 2, 5.0f },
        { K_4, false, 3, 10.0f },  { K_5, false, 3, 10.0f },    { K_5, true, 4, 50.0f },
        { K_SPACE, true, 4, 0.0f }, { K_1, true, 0, 1.0f },     { K_SPACE, true, 0, 0.0f },
        { K_SPACE, true, 0, 1.0f },
    };
    for (const auto& s : steps) {
        QEngine->DebugSpeed = s.DebugSpeed ? 1 : 0;
        devices.Press(s.Key);
        Frame();
        if (s.Key == K_SPACE) {
            EXPECT_NE(s.Speed, QEngine->TimeScale) << "pause waits for the key to come up";
        }
        devices.Release(s.Key);
        Frame();
        EXPECT_EQ(s.Index, QEngine->GameSpeed) << s.Key;
        EXPECT_FLOAT_EQ(s.Speed, QEngine->TimeScale) << s.Key;
    }
}

// A speed change completes the speed step of the tutorial and writes the speed and the
// pause or play button into the open game-speed panel.
TEST_F(GameHotKeysTest, ASpeedChangeShowsOnTheSpeedPanel)
{
    EXPECT_FALSE(setUpLog.Contains("HUD_GameSpeed")) << "the bar's file reads without a complaint";
    GameGlobal.TutorialCurrentStep = 16;
    ShowPanel(5);
    CGuiPanel* panel = Panel(5);
    Key(K_4);
    EXPECT_EQ(2, GameGlobal.TutorialSteps[16]->State);
    EXPECT_EQ(std::wstring(L"10"), panel->GetLabel(L"LAB_SPEED")->GetText());
    EXPECT_FALSE(panel->GetButton(L"BTN_PAUSE")->Visible);
    EXPECT_TRUE(panel->GetButton(L"BTN_PLAY")->Visible);
    Key(K_SPACE);
    EXPECT_EQ(std::wstring(L"0"), panel->GetLabel(L"LAB_SPEED")->GetText());
    EXPECT_TRUE(panel->GetButton(L"BTN_PAUSE")->Visible);
    EXPECT_FALSE(panel->GetButton(L"BTN_PLAY")->Visible);
}

// The grid key steps the grid overlay and completes the grid step; the interface key
// flips the interface on release; the trees key switches the trees' look.
TEST_F(GameHotKeysTest, GridInterfaceAndTreeKeys)
{
    GameGlobal.TutorialCurrentStep = 8;
    for (int mode : { 1, 2, 3, 0 }) {
        Key(K_G);
        EXPECT_EQ(mode, QEngine->GridOverlayMode);
    }
    EXPECT_EQ(2, GameGlobal.TutorialSteps[8]->State);

    devices.Press(K_F10);
    Frame();
    EXPECT_EQ(1, QEngine->ShowGui) << "the interface flips when the key comes up";
    devices.Release(K_F10);
    Frame();
    EXPECT_EQ(0, QEngine->ShowGui);
    Key(K_F10);
    EXPECT_EQ(1, QEngine->ShowGui);

    const uint8_t look = CityTrees.FullLook;
    Key(K_F2);
    EXPECT_NE(look, CityTrees.FullLook);
    Key(K_F2);
    EXPECT_EQ(look, CityTrees.FullLook);
}

// The states in which no key acts, and those that let only some through.
TEST_F(GameHotKeysTest, StatesThatHoldTheKeys)
{
    const struct {
        const char* What;
        void (*Enter)();
        void (*Leave)();
        bool WindowKeys, CameraKeys, BackKey, QuickSave;
    } cases[] = {
        { "scripts hold the controls", [] { GameGlobal.GameStatus = 1; }, [] { GameGlobal.GameStatus = 0; }, false,
          false, false, false },
        { "the game is over", [] { GameGlobal.GameOverLock = 1; }, [] { GameGlobal.GameOverLock = 0; }, false, false,
          false, false },
        { "the console is open", [] { ShowPanel(56); }, [] { HidePanel(56); }, false, false, false, false },
        { "the question panel is open", [] { ShowPanel(34); }, [] { HidePanel(34); }, false, false, false, false },
        { "photo mode", [] { GameGlobal.CameraMode = 4; }, [] { GameGlobal.CameraMode = 0; }, false, false, false,
          false },
        { "a popup is open", [] { ShowPopupPanel(POPUP_OVERWRITE_SAVE); }, [] { HidePanel(POPUP_PANEL_ID); }, false,
          false, true, false },
        { "placing the town hall", [] { GameGlobal.Player.TownCentrePlacement = 1; },
          [] { GameGlobal.Player.TownCentrePlacement = 0; }, false, true, false, false },
        { "the front end", [] { GameGlobal.GameFlowState = EGPS_MAINMENU; },
          [] { GameGlobal.GameFlowState = EGPS_INGAME; }, false, false, false, false },
        { "nothing holds them", [] {}, [] {}, true, true, true, true },
    };
    for (const auto& c : cases) {
        c.Enter();
        Key(K_J);
        EXPECT_EQ(c.WindowKeys, IsPanelVisible(14)) << c.What;
        if (IsPanelVisible(14)) {
            HidePanel(14);
        }
        devices.Press(K_A);
        Frame();
        EXPECT_EQ(c.CameraKeys ? 2.0f : 0.0f, Camera().PanInput.x) << c.What;
        devices.Release(K_A);
        Key(K_F5);
        EXPECT_EQ(c.QuickSave ? 1 : 0, GameGlobal.SaveRequest) << c.What;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        // The back key over the stock window (with a popup: over the popup).
        ShowPanel(17);
        BringPanelToFront(17);
        PopupBackRequest = 0;
        Key(K_ESCAPE);
        const bool taken = PopupBackRequest == 1 || !IsPanelVisible(17);
        EXPECT_EQ(c.BackKey, taken) << c.What;
        PopupBackRequest = 0;
        c.Leave();
        for (int32_t id = 0; id < 77; id++) {
            if (IsPanelVisible(id)) {
                HidePanel(id);
            }
        }
    }
}
