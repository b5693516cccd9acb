#include "GameHotKeys.h"
#include "TownOverviewPanel.h"
#include "NaturePanels.h"
#include "GridModes.h"
#include "MinimapPanel.h"
#include "AnnualLogPanel.h"
#include "BuildMenu.h"
#include "JobBoardPanel.h"
#include "CropFieldPanel.h"
#include "OrchardPanel.h"
#include "TradePanel.h"
#include "BuildingCatalogue.h"
#include "MainMenu.h"
#include "PopupPanel.h"
#include "ResearchPanel.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3FrameUpdates.h"
#include "Dunmarrow3GameUpdate.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3Tutorial.h"
#include "CampaignPanels.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "StatisticsPanel.h"
#include "StockPanel.h"
#include "TopBarPanel.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_SaveGame.h"
#include "Morvane_Player.h"
#include "Morvane_ToolDrags.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_OptionFlags.h"
#include "QE_String.h"

// Panels the hot keys test, open and close.
static const int32_t PANEL_TOP_BAR        = 3;
static const int32_t PANEL_BUILD_MENU     = 4;
static const int32_t PANEL_GAME_SPEED     = 5;
static const int32_t PANEL_TOP_RIGHT      = 8;
static const int32_t PANEL_BUILD_SUBMENU  = 10;
static const int32_t PANEL_CLEAR_TOOLS    = 11;
static const int32_t PANEL_MINIMAP        = 13;
static const int32_t PANEL_JOB_BOARD      = 14;
static const int32_t PANEL_STATISTICS     = 15;
static const int32_t PANEL_NOTES          = 16;
static const int32_t PANEL_STOCK          = 17;
static const int32_t PANEL_CATALOGUE      = 27;
static const int32_t PANEL_TOWN_WINDOW_FIRST = 14;   // the town's windows the back key closes by id
static const int32_t PANEL_TOWN_WINDOW_LAST  = 28;
static const int32_t PANEL_RESEARCH       = 29;
static const int32_t PANEL_WORLD_MAP      = 30;
static const int32_t PANEL_TOWN_OVERVIEW  = 31;
static const int32_t PANEL_DECREES        = 32;
static const int32_t PANEL_QUESTION       = 34;
static const int32_t PANEL_INTRODUCTION   = 36;
static const int32_t PANEL_START_OFFER    = 37;
static const int32_t PANEL_CAMPAIGN_QUEST = 38;
static const int32_t PANEL_CONSOLE        = 56;

static const int32_t WORLD_MAP_QUEST      = 1;
static const int32_t CAMERA_MODE_PHOTO    = 4;

// Tutorial steps the hot keys complete.
static const int TUTORIAL_STEP_MOVE     = 1;
static const int TUTORIAL_STEP_ROTATE   = 4;
static const int TUTORIAL_STEP_GRID     = 8;
static const int TUTORIAL_STEP_SPEED    = 16;

static const int KEYBOARD_DEVICE = 0;
static const int KEY_CODE_5      = 6;          // the 5 key of the number row
static const int FIFTH_SPEED     = 4;

static bool Held(int action) { return GetActionState(action, ACTION_HELD, nullptr); }
static bool Pressed(int action) { return GetActionState(action, ACTION_PRESSED, nullptr); }
static bool Released(int action) { return GetActionState(action, ACTION_RELEASED, nullptr); }

static bool PhotoMode() { return GameGlobal.CameraMode == CAMERA_MODE_PHOTO; }

float EdgePanValue(float coordinate, float size)
{
    if (coordinate < EDGE_PAN_BAND) {
        const float f = 1.0f - 0.1f * coordinate;
        return HOT_KEY_PAN * f * f;
    }
    if (coordinate > size - EDGE_PAN_BAND) {
        const float d = coordinate - (size - EDGE_PAN_BAND);
        return -0.2f * 0.1f * d * d;
    }
    return 0.0f;
}

// Edge scrolling: the pointer on the screen or just off it pans the camera towards that
// edge. The camera's input was cleared at the start of the frame.
static void UpdateEdgeScrolling()
{
    QE_EngineGlobalClass* engine = QEngine;
    if (!engine->OptionFlags[CHC_PAN_CAMERA_ON_EDGE]) {
        return;
    }
    const float width = (float)engine->BackBufferWidth;
    const float height = (float)engine->BackBufferHeight;
    const qeFloat2 mouse = Input.Cursor.renderPos;
    if (mouse.x < -EDGE_PAN_OUTSIDE || mouse.y < -EDGE_PAN_OUTSIDE || mouse.x > width + EDGE_PAN_OUTSIDE ||
        mouse.y > height + EDGE_PAN_OUTSIDE) {
        return;
    }
    CCamera& camera = engine->Camera;
    camera.PanInput.x = EdgePanValue(Clamp(mouse.x, 0.0f, width), width);
    camera.PanInput.y = EdgePanValue(Clamp(mouse.y, 0.0f, height), height);
}

// The camera keys, all held; a key overrides the edge's value of its axis.
static void UpdateCameraKeys()
{
    CCamera& camera = QEngine->Camera;
    struct CameraKey {
        int    Action;
        float* Value;
        float  Amount;
        int    TutorialStep;
    };
    const CameraKey keys[6] = {
        { HOT_KEY_MOVEMENT_LEFT, &camera.PanInput.x, HOT_KEY_PAN, TUTORIAL_STEP_MOVE },
        { HOT_KEY_MOVEMENT_RIGHT, &camera.PanInput.x, -HOT_KEY_PAN, TUTORIAL_STEP_MOVE },
        { HOT_KEY_MOVEMENT_UP, &camera.PanInput.y, HOT_KEY_PAN, TUTORIAL_STEP_MOVE },
        { HOT_KEY_MOVEMENT_DOWN, &camera.PanInput.y, -HOT_KEY_PAN, TUTORIAL_STEP_MOVE },
        { HOT_KEY_MOVEMENT_ROLLLEFT, &camera.RotationSpeed, HOT_KEY_ROTATION, TUTORIAL_STEP_ROTATE },
        { HOT_KEY_MOVEMENT_ROLLRIGHT, &camera.RotationSpeed, -HOT_KEY_ROTATION, TUTORIAL_STEP_ROTATE },
    };
    for (const CameraKey& key : keys) {
        if (Held(key.Action)) {
            *key.Value = key.Amount;
            CompleteTutorialStepIfCurrent(key.TutorialStep);
        }
    }
}

static void ToggleGrid()
{
    CompleteTutorialStepIfCurrent(TUTORIAL_STEP_GRID);
    ToggleGridDisplayMode();
    SetActionState(HOT_KEY_TOGGLEGRID, ACTION_PRESSED, 0.0f);
}

// The world map opens only in the sandbox and once the first quest is completed; it
// closes at any time but while the campaign-quest panel fades.
static void ToggleWorldMap()
{
    if (IsPanelVisible(PANEL_WORLD_MAP)) {
        if (GetPanelTransition(PANEL_CAMPAIGN_QUEST) == 0) {
            HideCampaignMapPanel();
        }
    } else if (GameGlobal.NewGameMode == GAME_MODE_SANDBOX && IsQuestDone(&GameGlobal.Quests, WORLD_MAP_QUEST)) {
        ShowCampaignMapPanel();
    }
}

// ---------------------------------------------------------------------------------
// The back key

// A drag in progress only ends, with everything it shows (the rectangles' markers, the
// road's legs, the bridge's pieces, the fence's posts); otherwise the tool goes off with its
// menu highlight.
static void EndDragOrTool(EPlacementTool t, void (*highlightOff)())
{
    CMVPlayer& player = GameGlobal.Player;
    if (!player.Tools[t].Placing) {
        player.Tools[t].Active = 0;
        highlightOff();
    }
    EndToolDrag(&player, t);
}

static void ClearMenuHighlightOff() { SetClearMenuHighlight(false, qeFloat2(0.0f, 0.0f)); }
static void SubmenuHighlightOff() { SetBuildSubmenuHighlight(0, qeFloat2(0.0f, 0.0f)); }

// The first active placement tool takes the back key, in the order the player meets
// them: clearing, a building of a chosen kind, roads, plazas, fields, orchards, pens, bridges, fences.
static bool CancelActiveTool()
{
    PlacementTool* tools = GameGlobal.Player.Tools;
    if (tools[TOOL_CLEAR].Active) {
        EndDragOrTool(TOOL_CLEAR, ClearMenuHighlightOff);
        return true;
    }
    // A building kind chosen: the placement is cancelled even in its placing step. The
    // town hall's placement never gets here: its phase keeps the back key to itself.
    if (tools[TOOL_BUILDING].Active && GameGlobal.Player.AddingTemplateIndex >= 0) {
        CancelBuildingPlacement();
        return true;
    }
    static const EPlacementTool dragTools[] = { TOOL_ROAD,       TOOL_PLAZA,  TOOL_FIELD, TOOL_ORCHARD,
                                                TOOL_ANIMAL_PEN, TOOL_BRIDGE, TOOL_FENCE };
    for (EPlacementTool t : dragTools) {
        if (tools[t].Active) {
            EndDragOrTool(t, SubmenuHighlightOff);
            return true;
        }
    }
    return false;
}

static void ClearBuildingSelection() { GameGlobal.Player.SelectBuilding(nullptr); }

// Closes one of the town's windows 14 to 28 with what its selection needs; the tree,
// villager, rock and lair windows also turn their object's highlight off.
static void CloseTownWindow(int32_t id)
{
    CMVPlayer& player = GameGlobal.Player;
    switch (id) {
    case PANEL_STOCK:
        HideStockPanel();
        break;
    case 18:
        HidePanel(id);
        ClearBuildingSelection();
        break;
    case 19:                                   // field, orchard and pen: clearing the selection
        HideCropFieldPanel();
        player.SelectFarmField(nullptr);       // queues the hide of its window
        break;
    case 20:
        HideOrchardPanel();
        player.SelectOrchard(nullptr);
        break;
    case 21:
        HidePanel(id);
        player.SelectAnimalPen(nullptr);
        break;
    case 22:
        HidePanel(id);
        SetHoveredTree(&CityTrees, nullptr);   // highlight off and the hide request
        break;
    case 23:
        if (IsPanelVisible(id)) {
            if (GameGlobal.Player.SelectedBuilding) {
                DeleteBuildingDisplayObjects(GameGlobal.Player.SelectedBuilding);
            }
            HidePanel(id);
        }
        ClearBuildingSelection();
        break;
    case 24:
        if (IsPanelVisible(id)) {
            if (SelectedResident) {
                SelectedResident->ClearSelection(1);
            }
            HidePanel(id);
        }
        SwitchOffHighlight(SelectedResident);
        SelectedResident = nullptr;
        break;
    case 25:
        HideRockPanel();
        SetHoveredStone(&CityStones, nullptr); // highlight off and the hide request
        break;
    case 26:
        HideLairPanel();
        SwitchOffHighlight(player.SelectedLair);
        player.SelectedLair = nullptr;
        break;
    case TRADE_PANEL:
        HideTradePanel();
        break;
    default:
        HidePanel(id);
        break;
    }
}

// The topmost visible town window, searched from the top of the draw order; -1 none.
static int32_t TopTownWindow()
{
    for (int32_t d = (int32_t)PanelDrawOrder.ElementNum() - 1; d >= 0; d--) {
        const int32_t id = *PanelDrawOrder[(uint32_t)d];
        if (id >= PANEL_TOWN_WINDOW_FIRST && id <= PANEL_TOWN_WINDOW_LAST && IsPanelVisible(id)) {
            return id;
        }
    }
    return -1;
}

// The first case that matches takes the key.
static void RunBackKeyChain()
{
    if (CancelActiveTool()) {
        return;
    }
    if (IsPanelVisible(PANEL_BUILD_SUBMENU) || IsPanelVisible(PANEL_CLEAR_TOOLS)) {
        CloseBuildSubmenus();
        SetBuildMenuHighlight(false, qeFloat2(0.0f, 0.0f));
        return;
    }
    if (IsPanelVisible(PANEL_DECREES)) {
        HidePanel(PANEL_DECREES);
        return;
    }
    if (IsPanelVisible(PANEL_TOWN_OVERVIEW)) {
        HidePanel(PANEL_TOWN_OVERVIEW);
        ClearBuildingSelection();
        return;
    }
    if (IsPanelVisible(POPUP_PANEL_ID)) {
        PopupBackRequest = 1;
        return;
    }
    if (IsPanelVisible(PANEL_RESEARCH)) {
        HidePanel(PANEL_RESEARCH);
        return;
    }
    const int32_t window = TopTownWindow();
    if (window >= 0) {
        CloseTownWindow(window);
        return;
    }
    for (int32_t id : { PANEL_BUILD_MENU, PANEL_TOP_BAR, PANEL_GAME_SPEED, PANEL_TOP_RIGHT }) {
        if (IsPanelVisible(id)) {
            HidePanel(id);
        }
    }
    ShowMainMenuPanel(true);
}

// ---------------------------------------------------------------------------------
// Windows

// One window key: hide the panel when it is visible, else open it its own way.
static void ToggleWindow(int action, int32_t panel, void (*open)(), void (*close)() = nullptr)
{
    if (!Pressed(action)) {
        return;
    }
    if (IsPanelVisible(panel)) {
        if (close) {
            close();
        } else {
            HidePanel(panel);
        }
    } else {
        open();
    }
}

static void OpenStatistics() { ShowStatisticsPanel(0, 0, 0); }
static void CloseTownOverview()
{
    HidePanel(PANEL_TOWN_OVERVIEW);
    ClearBuildingSelection();
}

static void UpdateWindowKeys()
{
    ToggleWindow(HOT_KEY_SHOWMINIMAP, PANEL_MINIMAP, ShowMinimapPanel);
    if (GameGlobal.NewGameMode == GAME_MODE_SANDBOX && Pressed(HOT_KEY_SHOWWORLDMAP)) {
        ToggleWorldMap();
    }
    ToggleWindow(HOT_KEY_SHOWSTATUS, PANEL_TOP_BAR, ShowTopBarPanel);
    ToggleWindow(HOT_KEY_SHOWBUILDINGSPREV, PANEL_CATALOGUE, ShowBuildingCataloguePanel);
    ToggleWindow(HOT_KEY_SHOWINVENTORY, PANEL_STOCK, ShowStockPanel, HideStockPanel);
    ToggleWindow(HOT_KEY_SHOWRESIDENTS, PANEL_STATISTICS, OpenStatistics);
    ToggleWindow(HOT_KEY_SHOWANNUAL, PANEL_NOTES, ShowAnnualLogPanel, HideAnnualLogPanel);
    ToggleWindow(HOT_KEY_SHOWJOBSBOARD, PANEL_JOB_BOARD, ShowJobBoardPanel);
    ToggleWindow(HOT_KEY_SHOWRESEARCH, PANEL_RESEARCH, ShowResearchPanel, HideResearchPanel);
    if (!IsPanelVisible(PANEL_DECREES)) {
        ToggleWindow(HOT_KEY_SHOWTOWNHALL, PANEL_TOWN_OVERVIEW, ShowTownOverviewPanel, CloseTownOverview);
    }
}

// The town's buildings stand in building order, so the first is the town hall.
static void MoveCameraToTownHall()
{
    const CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    if (buildings.ElementNum() == 0) {
        return;                                // no town hall stands yet
    }
    const CMVOrvaneProductionBuilding* hall = buildings[0];
    SetCameraTarget(&QEngine->Camera, hall->Position.x, hall->Position.z);
}

// ---------------------------------------------------------------------------------
// Game speed

// The speed panel's number and its pause and play buttons follow the speed.
static void ShowSpeedOnPanel()
{
    CompleteTutorialStepIfCurrent(TUTORIAL_STEP_SPEED);
    if (!IsPanelVisible(PANEL_GAME_SPEED)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(PANEL_GAME_SPEED);
    wChar text[16];
    FormatString(text, 16, L"%d", (int)QEngine->TimeScale);
    panel->GetLabel(L"LAB_SPEED")->SetText(text);
    const bool paused = QEngine->TimeScale == 0.0f;
    panel->GetButton(L"BTN_PAUSE")->ShowButton(paused);
    panel->GetButton(L"BTN_PLAY")->ShowButton(!paused);
}

static void SetSpeedIndex(int index)
{
    QE_EngineGlobalClass* engine = QEngine;
    engine->GameSpeed = index;
    engine->TimeScale = engine->GameSpeedScales[index];
}

static void UpdateGameSpeedKeys()
{
    QE_EngineGlobalClass* engine = QEngine;
    bool changed = false;
    if (Released(HOT_KEY_GAME_PAUSE)) {
        engine->TimeScale = engine->TimeScale > 0.0f ? 0.0f : engine->GameSpeedScales[engine->GameSpeed];
        changed = true;
    }
    for (int i = 0; i < 4; i++) {
        if (Pressed(HOT_KEY_USE_EQUIPMENT1 + i)) {
            SetSpeedIndex(i);
            changed = true;
        }
    }
    if (engine->DebugSpeed && IsInputKey(KEYBOARD_DEVICE, KEY_CODE_5, ACTION_RELEASED)) {
        SetSpeedIndex(FIFTH_SPEED);
        changed = true;
    }
    if (changed) {
        ShowSpeedOnPanel();
    }
}

/*
================
UpdateGameHotKeys

The steps run in a fixed order and each "return" ends the frame's keys there. The back
key and the grid key are cleared once handled, so that no later reader in the frame
acts on them again. The camera's input is cleared first, on every frame: a key let go
while a window or the console took the keys away must not keep the camera moving.
================
*/
void UpdateGameHotKeys()
{
    QE_EngineGlobalClass* engine = QEngine;
    CCamera& camera = engine->Camera;
    camera.PanInput = qeFloat2(0.0f, 0.0f);
    camera.RotationSpeed = 0.0f;

    // 1, 2. Scripts hold the player's controls, the game is over, or the console is open.
    if (GameGlobal.GameStatus == 1 || GameGlobal.GameOverLock || IsPanelVisible(PANEL_CONSOLE)) {
        return;
    }
    // 3. The front end: the back key answers an open popup.
    if (GameGlobal.GameFlowState == EGPS_MAINMENU) {
        if (Pressed(KEY_UI_BACK) && IsPanelVisible(POPUP_PANEL_ID)) {
            PopupBackRequest = 1;
        }
        return;
    }
    if (GameGlobal.GameFlowState != EGPS_INGAME) {
        return;                                // a load is under way: no town to act on
    }
    // 4. The world map.
    if (IsPanelVisible(PANEL_WORLD_MAP)) {
        if (GetPanelTransition(PANEL_CAMPAIGN_QUEST) != 0) {
            return;
        }
        if (GameGlobal.NewGameMode == GAME_MODE_SANDBOX) {
            if (Pressed(HOT_KEY_SHOWWORLDMAP)) {
                ToggleWorldMap();
            }
            if (IsPanelVisible(PANEL_WORLD_MAP) && Pressed(KEY_UI_BACK)) {
                ToggleWorldMap();
            }
        }
        return;
    }
    // 5. Panels that keep the keys to themselves; the frame update answers the back key
    // over the town centre's question.
    if (IsPanelVisible(PANEL_QUESTION) || IsPanelVisible(PANEL_START_OFFER) || IsPanelVisible(PANEL_INTRODUCTION) ||
        IsTownCentrePopupOpen()) {
        return;
    }
    // 6. Placing the first building of a new town: the grid and the camera only.
    if (IsTownHallPlacementPhase()) {
        if (GetPlayPhase() == PLAY_PHASE_NORMAL) {
            if (Pressed(HOT_KEY_TOGGLEGRID)) {
                ToggleGrid();
            }
            UpdateEdgeScrolling();
            if (!PhotoMode()) {
                UpdateCameraKeys();
            }
        }
        return;
    }
    // 7. Typing into any edit box takes every key; photo mode and the phases before
    // normal play take them too.
    if (IsEditBoxFocused(nullptr) || GetPlayPhase() != PLAY_PHASE_NORMAL || PhotoMode()) {
        return;
    }
    // 8, 9. The grid key and the back key.
    if (Pressed(HOT_KEY_TOGGLEGRID)) {
        ToggleGrid();
    }
    if (Pressed(KEY_UI_BACK)) {
        RunBackKeyChain();
        SetActionState(KEY_UI_BACK, ACTION_PRESSED, 0.0f);
    }
    // 10. The popup keeps the rest.
    if (IsPanelVisible(POPUP_PANEL_ID)) {
        return;
    }
    // 11, 12. The camera.
    UpdateEdgeScrolling();
    UpdateCameraKeys();
    // 13 .. 15. Windows, the town hall, the trees.
    UpdateWindowKeys();
    if (Pressed(HOT_KEY_CAMERATOTOWNHALL)) {
        MoveCameraToTownHall();
    }
    if (Pressed(HOT_KEY_SHOWTREES)) {
        ToggleTreeLook(&CityTrees);
    }
    // 16. Game speed.
    UpdateGameSpeedKeys();
    // 18. The interface switch.
    if (Released(HOT_KEY_TOGGLE_INTERFACE)) {
        engine->ShowGui = engine->ShowGui ? 0 : 1;
    }
    // 19. The quick save; the frame update writes it later in this frame.
    if (Pressed(HOT_KEY_QUICKSAVE)) {
        RequestQuickSave();
    }
}
