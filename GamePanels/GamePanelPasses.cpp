#include "GamePanelPasses.h"
#include "DeveloperConsole.h"
#include "DeveloperTools.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_EditorPanelFrame.h"
#include "QE_IngameEditorToolbar.h"
#include "QE_IngameEditorFoliage.h"
#include "QE_IngameEditorNewMap.h"
#include "QE_IngameEditorResourceBrush.h"
#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditorPaths.h"
#include "QE_IngameEditorTriggers.h"
#include "PenPanel.h"
#include "AnnualLogPanel.h"
#include "BuildMenu.h"
#include "BuildingCatalogue.h"
#include "BuildingsListPanel.h"
#include "DecreesPanel.h"
#include "TownOverviewPanel.h"
#include "DropDownList.h"
#include "ProductionBuildingPanel.h"
#include "HousePanel.h"
#include "ResidentPanel.h"
#include "EventPanel.h"
#include "Morvane_EventsManager.h"
#include "JobBoardPanel.h"
#include "CropFieldPanel.h"
#include "TooltipComposer.h"
#include "GameSpeedPanel.h"
#include "GridModes.h"
#include "MinimapPanel.h"
#include "WindowsBar.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Sprite.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "Dunmarrow3Stats.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "StatisticsPanel.h"
#include "StockPanel.h"
#include "OrchardPanel.h"
#include "TradePanel.h"
#include "TopBarPanel.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "FadeOverlay.h"
#include "GameStart.h"
#include "MainMenu.h"
#include "MenuBackground.h"
#include "NewGamePanels.h"
#include "OptionsMenu.h"
#include "PopupPanel.h"
#include "PromptPanel.h"
#include "ResearchPanel.h"
#include "OnScreenKeyboard.h"
#include "AchievementsPanel.h"
#include "SaveGameLists.h"
#include "ScrollTextPanel.h"
#include "WorldStatusPanel.h"
#include "NotificationListPanel.h"
#include "NaturePanels.h"
#include "GameOverPanel.h"
#include "CampaignPanels.h"

// Panel ids the passes name.
static const int32_t PANEL_NOTIFICATIONS  = 1;
static const int32_t PANEL_TREE           = 22;
static const int32_t PANEL_HOUSE          = 23;
static const int32_t PANEL_RESIDENT       = 24;
static const int32_t PANEL_ROCK           = 25;
static const int32_t PANEL_LAIR           = 26;
static const int32_t PANEL_TOWN_OVERVIEW  = 31;
static const int32_t PANEL_QUESTION       = 34;
static const int32_t PANEL_LEVEL_COUNTDOWN = 39;
static const int32_t PANEL_KEYBOARD       = 53;
static const int32_t PANEL_NEW_MAP        = 71;
static const int32_t PANEL_HIDDEN_AT_START = 76;

// The panel when the table holds it and it is visible; null otherwise, without a log
// line, since several of these panels may be missing from a data tree.
static CGuiPanel* VisiblePanel(int32_t id)
{
    return IsPanelVisible(id) ? FindPanelById(id) : nullptr;
}

// Panels 19 to 21 come to the front, are filled for their selection and close their
// drop-down list.
static void ShowFieldPanel(int32_t id, void (*fill)(), void (*closeDropDown)())
{
    ShowPanel(id);
    BringPanelToFront(id);
    fill();
    closeDropDown();
}

void ServeShowRequest(int32_t id)
{
    switch (id) {
    case 17: ShowStockPanel(); break;
    case 18: ShowProductionBuildingPanel(); break;
    case 19: ShowFieldPanel(19, RefreshCropFieldPanel, HideCropDropDown); break;
    case 20: ShowFieldPanel(20, FillOrchardPanel, CloseOrchardDropDown); break;
    case 21: ShowFieldPanel(21, RefreshPenPanel, HidePenDropDown); break;
    case 22: ShowTreePanel(); break;
    case 23: ShowHousePanel(); break;
    case 24: ShowResidentPanel(); break;
    case 25: ShowRockPanel(); break;
    case 26: ShowLairPanel(); break;
    case 31: ShowTownOverviewPanel(); break;
    case 34: ShowEventPanel(); break;
    default:
        LogMessage(L"Error, void UpdatePanelVisibility(), Show panel with id <%d> not implemented", id);
        break;
    }
}

void ServeHideRequest(int32_t id)
{
    switch (id) {
    case 17: case 18: case 19: case 20: case 21: case 22: case 25: case 26:
        if (IsPanelVisible(id)) {
            HidePanel(id);
        }
        break;
    case PANEL_HOUSE:
        HideHousePanel();                      // its lines to the workplaces go with it
        break;
    case PANEL_RESIDENT:
        HideResidentPanel();                   // the villager's links go with it
        break;
    case PANEL_TOWN_OVERVIEW:
        HideTownOverviewPanel();               // the building selection goes with it
        break;
    case PANEL_QUESTION:
        CloseEventPanel();
        break;
    default:
        LogMessage(L"Error, void UpdatePanelVisibility(), Hide panel with id <%d> not implemented", id);
        break;
    }
}

// Step 1: the developer statistics, as the counters stand after the last rendered frame.
static void PrintFrameStatistics()
{
    FrameStats.TimeSum += QEngine->LastFrameTime;
    FrameStats.FrameCount++;
    if (FrameStats.FrameCount == FPS_AVERAGE_FRAMES) {
        FrameStats.Fps = (float)FPS_AVERAGE_FRAMES / FrameStats.TimeSum;
        FrameStats.TimeSum = 0.0f;
        FrameStats.FrameCount = 0;
    }
    wChar line[256];
    FormatString(line, 256, L"Draw: %d(Diff:%d)(%s) Sprite: %d All GUI Draw: %d(%s) Particles: %d(%s)",
                 QEngine->DrawCallCounter, QEngine->DrawDiffCounter, dToCommaString(GetMeshTriangleCount()).c_str(),
                 QEngine->SpriteDrawCounter, QEngine->GuiDrawCounter, dToCommaString(QEngine->GuiTriangleCount).c_str(),
                 GetParticleQuadCount(), dToCommaString(GetEffectTriangleCount()).c_str());
    SelectFirstOverlay()->PrintToScreen(0.0f, nullptr, L"%s", line);
    SelectFirstOverlay()->PrintToScreen(0.0f, nullptr, L"FPS:%0.1f", FrameStats.Fps);
}

// Step 4: key bindings report input only inside the keyboard's own update while it is
// open; when the keyboard closes itself the input stays on.
static void UpdateOnScreenKeyboardStep()
{
    if (!IsPanelVisible(PANEL_KEYBOARD)) {
        return;
    }
    QEngine->Options.ActionInputEnabled = 1;
    TracePanelStep("UpdateOnScreenKeyboard");
    UpdateOnScreenKeyboard();
    if (IsPanelVisible(PANEL_KEYBOARD)) {
        QEngine->Options.ActionInputEnabled = 0;
    }
}

struct PanelUpdateStep {
    const char* Name;
    void (*Run)();
};

#define PANEL_STEP(function) { #function, function }

static void RunSteps(const PanelUpdateStep* steps, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        TracePanelStep(steps[i].Name);
        steps[i].Run();
    }
}

// Step 5, always, in this order (the panel ids in the comments).
static const PanelUpdateStep FrontEndUpdates[] = {
    PANEL_STEP(UpdatePromptPanel),        // 52
    PANEL_STEP(UpdateMapChoicePanel),     // 47
    PANEL_STEP(UpdateTownNamePanel),      // 48
    PANEL_STEP(UpdateGameModePanel),      // 49
    PANEL_STEP(UpdateSaveGamePanel),      // 42
    PANEL_STEP(UpdateScrollTextPanel),    // 50
    PANEL_STEP(UpdateMapPresetPanel),     // 44
    PANEL_STEP(UpdateLoadGamePanel),      // 43
    PANEL_STEP(UpdateAchievementsPanel),  // 46
    PANEL_STEP(UpdateOptionsPanel),       // 45
    PANEL_STEP(UpdateMainMenuPanel),      // 41
};

// Step 8, always.
static const PanelUpdateStep DeveloperAndOverlayUpdates[] = {
    PANEL_STEP(UpdateConsolePanel),          // 56
    PANEL_STEP(UpdateEnvironmentPanel),      // 57
    PANEL_STEP(UpdateColorCorrectionPanel),  // 58
    PANEL_STEP(UpdateViewModePanel),         // 74
    PANEL_STEP(UpdateFadeOverlayPanel),      // 55
    PANEL_STEP(UpdatePopupPanel),            // 51
};

// Step 9.1, while a game runs.
static const PanelUpdateStep TownWindowUpdates[] = {
    PANEL_STEP(UpdateDecreesPanel),             // 32
    PANEL_STEP(UpdateTownOverviewPanel),        // 31
    PANEL_STEP(UpdateResearchPanel),            // 29
    PANEL_STEP(UpdateBuildMenuPanel),           // 4
    PANEL_STEP(UpdateTopBarPanel),              // 3
    PANEL_STEP(UpdateSpeedPanelWarning),        // 5
    PANEL_STEP(UpdateGameSpeedControls),        // 5
    PANEL_STEP(UpdateGridNoticePanel),          // 6
    PANEL_STEP(UpdateWindowButtonsPanel),       // 8
    PANEL_STEP(UpdateWindowsBarPanel),          // 7
    PANEL_STEP(UpdateJobBoardPanel),            // 14
    PANEL_STEP(UpdateStatisticsPanel),          // 15
    PANEL_STEP(UpdateAnnualLogPanel),           // 16
    PANEL_STEP(UpdateBuildingsListPanel),       // 9
    PANEL_STEP(UpdateStockPanel),               // 17
    PANEL_STEP(UpdateTradePanel),               // 28
    PANEL_STEP(UpdateProductionBuildingPanel),  // 18
    PANEL_STEP(UpdateCropFieldPanel),           // 19
    PANEL_STEP(UpdatePenPanel),                 // 21
    PANEL_STEP(UpdateOrchardPanel),             // 20
};

// Step 9.6.
static const PanelUpdateStep TownMapUpdates[] = {
    PANEL_STEP(UpdateBuildingCataloguePanel),  // 27
    PANEL_STEP(UpdateCampaignMapPanel),        // 30
    PANEL_STEP(UpdateCampaignQuestPanel),      // 38
    PANEL_STEP(UpdateMinimapPanel),            // 13
};

// Step 9.8.
static const PanelUpdateStep TownToolUpdates[] = {
    PANEL_STEP(UpdateClearToolsPanel),     // 11
    PANEL_STEP(UpdateBuildSubmenuPanel),   // 10
    PANEL_STEP(UpdateNotifications),
    PANEL_STEP(UpdateWorldStatusPanel),    // 0: the labels over world objects not shown this frame
};

// Step 10, always.
static const PanelUpdateStep EditorAndGamePopupUpdates[] = {
    PANEL_STEP(UpdateParamSliderPanel),       // 73
    PANEL_STEP(UpdateObjectCataloguePanel),   // 62
    PANEL_STEP(UpdateEditorObjectListPanel),  // 63
    PANEL_STEP(UpdateEditorToolbar),          // 59
    PANEL_STEP(UpdateObjectPropertiesPanel),  // 60
    PANEL_STEP(UpdateTransformPanel),         // 64
    PANEL_STEP(UpdateSoundEmitterPanel),      // 61
    PANEL_STEP(UpdateFoliageBrushPanel),      // 68
    PANEL_STEP(UpdateEditorResourceBrush),    // 69
    PANEL_STEP(UpdateTerrainBrushPanel),      // 67
    PANEL_STEP(UpdateEditorNewMap),           // 71
    PANEL_STEP(UpdateDeletePopup),            // 70
    PANEL_STEP(UpdateCampaignIntroPanel),     // 36
    PANEL_STEP(UpdateStartOfferPanel),        // 37
    PANEL_STEP(UpdateGameOverPanel),          // 35
    PANEL_STEP(UpdateEventPanel),             // 34
    PANEL_STEP(UpdateTutorialPanel),          // 33
    PANEL_STEP(UpdateEditorPathParam),        // 65
    PANEL_STEP(UpdateEditorTriggerPanel),     // 66
};

#define RUN_STEPS(table) RunSteps(table, sizeof(table) / sizeof(table[0]))

// Step 6: the notification rows (NotificationListPanel.h).
static void UpdateHudWarningRows()
{
    if (!VisiblePanel(PANEL_HUD_WARNINGS)) {
        return;
    }
    TracePanelStep("UpdateHUDWarningsPanel");
    UpdateHUDWarningRows();
}

// Step 7: the countdown panel stays away while the main menu is open. The caption is
// first written in the frame after the panel is shown.
static void UpdateLevelCountdown()
{
    TracePanelStep("LevelCountdown");
    const float countdown = GameGlobal.World.ShownTimerTime;
    if (countdown > 0.0f) {
        if (IsPanelVisible(MAIN_MENU_PANEL)) {
            if (IsPanelVisible(PANEL_LEVEL_COUNTDOWN)) {
                HidePanel(PANEL_LEVEL_COUNTDOWN);
            }
        } else if (!IsPanelVisible(PANEL_LEVEL_COUNTDOWN)) {
            ShowPanel(PANEL_LEVEL_COUNTDOWN);
        } else {
            wChar text[64];
            SecondsToTimeString(countdown, text);
            VisiblePanel(PANEL_LEVEL_COUNTDOWN)->GetLabel(L"LAB_CAPTION")->SetText(text);
        }
    } else if (IsPanelVisible(PANEL_LEVEL_COUNTDOWN)) {
        HidePanel(PANEL_LEVEL_COUNTDOWN);
    }
}

// Step 9.2.
static void UpdateTreePanelClose()
{
    TracePanelStep("TreePanelClose");
    CGuiPanel* panel = VisiblePanel(PANEL_TREE);
    if (!panel || !panel->GetButton(L"BTN_CLOSE")->Pressed) {
        return;
    }
    HidePanel(PANEL_TREE);
    SetHoveredTree(&CityTrees, nullptr);       // highlight off and the hide request, when a tree was selected
}

// Step 9.4: the rock window closes when its stone is gone; its close button lets the
// clicked stone go (highlight off, its own hide request).
static void UpdateRockPanelClose()
{
    TracePanelStep("RockPanelClose");
    CGuiPanel* panel = VisiblePanel(PANEL_ROCK);
    if (!panel) {
        return;
    }
    if (!CityStones.SelectedStone) {
        HidePanel(PANEL_ROCK);
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Pressed) {
        HidePanel(PANEL_ROCK);
        SetHoveredStone(&CityStones, nullptr);
    }
}

// Steps 9.4 and 9.5: a panel whose object is gone closes; the close button turns the
// object's highlight off. The rock panel also queues its own hide request.
static void UpdateObjectPanelClose(const char* step, int32_t id, QEActor*& selected, bool queueHide)
{
    TracePanelStep(step);
    CGuiPanel* panel = VisiblePanel(id);
    if (!panel) {
        return;
    }
    if (!selected) {
        HidePanel(id);
        return;
    }
    if (panel->GetButton(L"BTN_CLOSE")->Pressed) {
        HidePanel(id);
        SwitchOffHighlight(selected);
        if (queueHide) {
            QueuePanelRequest(0, id);
        }
        selected = nullptr;
    }
}

// Step 9.7.
static void UpdateResidentPanelStep()
{
    TracePanelStep("ResidentPanel");
    CGuiPanel* panel = VisiblePanel(PANEL_RESIDENT);
    if (!panel) {
        return;
    }
    if (!SelectedResident) {
        HidePanel(PANEL_RESIDENT);
        return;
    }
    SelectedResident->ShowSelection();
    FillResidentPanel(SelectedResident, true);
    if (!IsPanelVisible(PANEL_RESIDENT)) {
        return;                                // the fill closed the window of a villager being removed
    }
    // The close acts on the button's click, as the house window's: a press alone leaves
    // the window open, so its release never lands on the town under a closed window.
    CButton* close = panel->GetButton(L"BTN_CLOSE");
    if (close->Clicked && !close->Disabled) {
        HideResidentPanel();
        SelectedResident->ClearSelection(1);
        SwitchOffHighlight(SelectedResident);
        SelectedResident = nullptr;
    }
}

struct AchievementStep {
    int32_t AtLeast;
    int32_t Achievement;
};

// Highest threshold first: only the highest one reached is tested in a frame.
static const AchievementStep CoinAchievements[] = {
    { 1000000, 36 }, { 100000, 35 }, { 50000, 34 }, { 25000, 33 }, { 10000, 32 }, { 1000, 31 },
};
static const AchievementStep PopulationAchievements[] = {
    { 1000, 27 }, { 500, 26 }, { 125, 25 }, { 50, 24 },
};

static void TestAchievement(const AchievementStep* steps, size_t count, int32_t value)
{
    for (size_t i = 0; i < count; i++) {
        if (value < steps[i].AtLeast) {
            continue;
        }
        const int32_t achievement = steps[i].Achievement;
        AchievementThreshold& row = AchievementThresholds[achievement];
        row.Unlocked = IsAchievementUnlocked(achievement);
        if (!row.Unlocked && GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
            row.Unlocked = 1;
            UnlockAchievementPlatformDepend(achievement);
        }
        return;
    }
}

// Step 9.9.
static void UpdateWealthAchievements()
{
    TracePanelStep("WealthAchievements");
    const int32_t coins = (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(0);
    TestAchievement(CoinAchievements, sizeof(CoinAchievements) / sizeof(CoinAchievements[0]), coins);
    const int32_t villagers = (int32_t)GameGlobal.Villagers.Humans.ElementNum();
    TestAchievement(PopulationAchievements, sizeof(PopulationAchievements) / sizeof(PopulationAchievements[0]), villagers);
}

// Step 9, while a game runs.
static void UpdateTownPanels()
{
    RUN_STEPS(TownWindowUpdates);
    UpdateTreePanelClose();
    TracePanelStep("UpdateHousePanel");
    UpdateHousePanel();
    UpdateRockPanelClose();
    UpdateObjectPanelClose("LairPanelClose", PANEL_LAIR, GameGlobal.Player.SelectedLair, false);
    RUN_STEPS(TownMapUpdates);
    UpdateResidentPanelStep();
    RUN_STEPS(TownToolUpdates);
    UpdateWealthAchievements();
}

// Step 11: the world markers that this frame did not use are hidden.
static void EmptyUnusedNotificationIcons()
{
    if (!IsPanelVisible(PANEL_NOTIFICATIONS)) {
        return;
    }
    TracePanelStep("EmptyUnusedNotificationIcons");
    HideUnusedWorldMarkers();
}

/*
================
UpdateGamePanelPass

The game's per-frame GUI step, right after the GUI's own control update. Requests
queued by the updates below, by the rest of the game update and by the hot keys are
served at the next frame's step 2.
================
*/
void UpdateGamePanelPass()
{
    if (QEngine->ShowFrameStats) {
        TracePanelStep("FrameStatistics");
        PrintFrameStatistics();
    }
    TracePanelStep("UpdatePanelVisibility");
    UpdatePanelVisibility();
    if (MainMenuRequest) {
        TracePanelStep("ShowMainMenuPanel");
        ShowMainMenuPanel(false);
        MainMenuRequest = 0;
    }
    UpdateOnScreenKeyboardStep();
    RUN_STEPS(FrontEndUpdates);
    UpdateHudWarningRows();
    UpdateLevelCountdown();
    RUN_STEPS(DeveloperAndOverlayUpdates);
    if (GameGlobal.GameFlowState == EGPS_INGAME) {
        UpdateTownPanels();
    }
    RUN_STEPS(EditorAndGamePopupUpdates);
    EmptyUnusedNotificationIcons();
    TracePanelStep("UpdateTooltipPanel");
    UpdateTooltipPanel();
    EndGamePanelPass();
}

void EndGamePanelPass()
{
    GameGlobal.BuildingsChanged = 0;
    GameGlobal.Player.Resources.Changed = 0;   // every window that refills on a stock change has run
}

// A set-up step and the panel whose controls it finds and keeps (or makes): once it has
// run, the panel is held, so that the console's reload does not free them under the game
// (a panel whose set-up gave a re-take is reloaded and set up again).
struct PanelSetUpStep {
    const char* Name;
    void (*Run)();
    int32_t     Panel;
};

#define PANEL_SET_UP(function, panel) { #function, function, panel }

static void HoldSetUpPanel(int32_t id)
{
    if (CGuiPanel* panel = FindPanelById(id)) {
        panel->HoldControls(nullptr);
    }
}

static void RunSetUps(const PanelSetUpStep* steps, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        TracePanelStep(steps[i].Name);
        steps[i].Run();
        HoldSetUpPanel(steps[i].Panel);
    }
}

#define RUN_SET_UPS(table) RunSetUps(table, sizeof(table) / sizeof(table[0]))

// Step 6 of the set-up.
static const PanelSetUpStep TownPanelSetUps[] = {
    PANEL_SET_UP(ClearHUDWarningsPanel, 2),
    PANEL_SET_UP(LayoutBuildMenuButtons, 4),
    PANEL_SET_UP(InitGameSpeedPanel, 5),
    PANEL_SET_UP(InitWindowButtonsPanel, 8),
    PANEL_SET_UP(InitTopBarPanel, 3),
    PANEL_SET_UP(InitJobBoardPanel, 14),
    PANEL_SET_UP(InitStatisticsPanel, 15),
    PANEL_SET_UP(InitAnnualLogPanel, 16),
    PANEL_SET_UP(InitStockGraphBars, 17),
    PANEL_SET_UP(InitTradePanel, 28),
    PANEL_SET_UP(InitProductionBuildingPanel, 18),
    PANEL_SET_UP(InitCropFieldPanel, 19),
    PANEL_SET_UP(InitPenPanel, 21),
    PANEL_SET_UP(InitOrchardPanel, 20),
    PANEL_SET_UP(InitTreePanel, 22),
    PANEL_SET_UP(InitHousePanel, 23),
    PANEL_SET_UP(InitRockPanel, 25),
    PANEL_SET_UP(InitLairPanel, 26),
    PANEL_SET_UP(InitMinimapPanel, 13),
    PANEL_SET_UP(InitBuildingCataloguePanel, 27),
    PANEL_SET_UP(InitResidentPanel, 24),
    PANEL_SET_UP(InitBuildSubmenuPanel, 10),
    PANEL_SET_UP(InitCampaignMapPanel, 30),
};

// Step 8 of the set-up.
static const PanelSetUpStep BackgroundAndEditorSetUps[] = {
    PANEL_SET_UP(InitWorldStatusPanel, 0),
    PANEL_SET_UP(InitMenuBackgroundPanel, 40),
    PANEL_SET_UP(InitEditorToolbarPanel, 59),
    PANEL_SET_UP(InitObjectPropertiesPanel, 60),
    PANEL_SET_UP(InitSoundEmitterPanel, 61),
    PANEL_SET_UP(InitFoliageBrushPanel, 68),
    PANEL_SET_UP(InitTerrainBrushPanel, 67),
    PANEL_SET_UP(InitEditorResourceBrush, 69),
};

// Step 10 of the set-up.
static const PanelSetUpStep LateSetUps[] = {
    PANEL_SET_UP(InitEditorPathParam, 65),
    PANEL_SET_UP(InitTriggerPanel, 66),
    PANEL_SET_UP(InitWorldMarkerPanel, 1),
    PANEL_SET_UP(InitTownOverviewPanel, 31),
    PANEL_SET_UP(InitResearchPanel, 29),
    PANEL_SET_UP(InitDecreesPanel, 32),
};

// Step 2 of the set-up: the keys themselves, not their texts; the map choice panel
// translates them when it shows a map.
static void StoreMapDescriptionKeys()
{
    static const wChar* const keys[MAP_DESCRIPTION_KEYS] = {
        L"CAP_Low", L"CAP_Medium", L"CAP_High", L"CAP_Low", L"CAP_Medium", L"CAP_High",
        L"CAP_Temperate", L"CAP_Dry", L"CAP_Tropical", L"CAP_Cold", L"CAP_Mediterranean",
    };
    for (int i = 0; i < MAP_DESCRIPTION_KEYS; i++) {
        copywchar(keys[i], MAP_DESCRIPTION_UNITS, MapDescriptionKeys[i]);
    }
}

/*
================
SetUpGamePanels

Once per run, after the panel list is loaded and before the first frame.
================
*/
void SetUpGamePanels()
{
    TracePanelStep("InitTooltipPanel");
    InitTooltipPanel();                        // 75
    HoldSetUpPanel(75);
    TracePanelStep("InitConsolePanel");
    InitConsolePanel();                        // 56
    TracePanelStep("InitOptionsPanel");
    InitOptionsPanel();                        // 45
    TracePanelStep("InitMapPresetPanel");
    InitMapPresetPanel();                      // 44
    HoldSetUpPanel(44);
    TracePanelStep("MapDescriptionKeys");
    StoreMapDescriptionKeys();
    TracePanelStep("DefaultTownName");
    copywchar(GetTextPtrByKeyname(&MainTextList, L"DEFAULT_TOWN_NAME"), TOWN_NAME_UNITS, NewGame.TownName);
    if (CGuiPanel* townName = FindPanelById(PANEL_TOWN_NAME)) {
        townName->GetEditBox(L"EDB_TOWN_NAME")->AllowPaste = true;
        townName->HoldControls(nullptr);
    }
    TracePanelStep("InitPromptPanel");
    InitPromptPanel();                         // 52
    InitOnScreenKeyboard();
    HoldSetUpPanel(PANEL_KEYBOARD);
    if (CGuiPanel* keyboard = FindPanelById(PANEL_KEYBOARD)) {
        keyboard->GetSpriteHolder(L"SPR_SHIFT")->Visible = OnScreenKeyboard.Shift;
    }
    RUN_SET_UPS(TownPanelSetUps);
    TracePanelStep("QuestionAnswers");
    GetEventPanelData().ClearHints();
    RUN_SET_UPS(BackgroundAndEditorSetUps);
    TracePanelStep("PlaceEditorPanel");
    if (CGuiPanel* newMap = FindPanelById(PANEL_NEW_MAP)) {
        LayoutEditorPanelFrame(newMap, 278.0f, 124.0f);
    }
    RUN_SET_UPS(LateSetUps);
    TracePanelStep("HidePanel76");
    HidePanel(PANEL_HIDDEN_AT_START);
}
