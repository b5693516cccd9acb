// The game's panel passes over the data tree's panel list: the order of the set-up and of
// the per-frame updates, the show and hide request queue with the HUD requests, the
// first frame's main menu, the developer FPS average, the level countdown, the object
// panels' close buttons and the wealth achievements.
#include "Dunmarrow3GamePanels.h"
#include "GamePanelRegistration.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Controls.h"
#include "QE_String.h"
#include "QE_EngineGlobal.h"
#include "QE_TextList.h"
#include "Dunmarrow3Stats.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QDL2_PendingServices.h"
#include "GameStart.h"
#include "MainMenu.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "GogGalaxyScript.h"
#include "PlatformTestSupport.h"
#include "Dunmarrow3Gog.h"
#include "EventPanel.h"
#include "DeveloperTools.h"
#include "PromptPanel.h"
#include "QE_GUI_Profiler.h"
#include "Morvane_EventsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const auto* const Release = AddGuiReleaseEnvironment();

std::vector<std::string> Steps;

// Every entry of the event answers' resource and social-issue hint lists is empty.
void ExpectAnswerHintsEmpty()
{
    const EventPanelData& data = GetEventPanelData();
    for (const auto& row : data.ResourceHints) {
        EXPECT_EQ(-1, row[0]);
        EXPECT_EQ(-1, row[1]);
    }
    for (const auto& row : data.SocialIssueHints) {
        EXPECT_EQ(-1, row[0]);
        EXPECT_EQ(-1, row[1]);
    }
}

void RecordStep(const char* step)
{
    Steps.push_back(step);
}

class GamePanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->ShowFrameStats = 0;
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        ASSERT_EQ((uint32_t)GAME_PANEL_COUNT, PanelTable.ElementNum());
        PanelRequestQueue.Clear();
        HudShowRequest = HudHideRequest = 0;
        MainMenuRequest = 0;
        FrameStats = FrameStatsAverage();
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.World.ShownTimerTime = 0.0f;
        CityStones.SelectedStone = nullptr;
        CityTrees.SelectedTree = nullptr;
        GameGlobal.Player.SelectedLair = nullptr;
        EventPanel = EventPanelState();
        Steps.clear();
        GamePanelsTrace = RecordStep;
        RegisterGamePanels();
    }
    void TearDown() override
    {
        GamePanelsTrace = nullptr;
        QEngine->Options.ActionInputEnabled = 1;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.World.ShownTimerTime = 0.0f;
        PanelRequestQueue.Clear();
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    bool Visible(int id) const { return PanelTable[(uint32_t)id]->Visible; }
};

const std::vector<std::string> FrontEndOrder = {
    "UpdatePromptPanel",     "UpdateMapChoicePanel", "UpdateTownNamePanel", "UpdateGameModePanel",
    "UpdateSaveGamePanel",   "UpdateScrollTextPanel", "UpdateMapPresetPanel", "UpdateLoadGamePanel",
    "UpdateAchievementsPanel", "UpdateOptionsPanel",  "UpdateMainMenuPanel",
};
const std::vector<std::string> DeveloperOrder = {
    "UpdateConsolePanel", "UpdateEnvironmentPanel", "UpdateColorCorrectionPanel",
    "UpdateViewModePanel", "UpdateFadeOverlayPanel", "UpdatePopupPanel",
};
const std::vector<std::string> TownOrder = {
    "UpdateDecreesPanel",  "UpdateTownOverviewPanel", "UpdateResearchPanel", "UpdateBuildMenuPanel",
    "UpdateTopBarPanel",   "UpdateSpeedPanelWarning", "UpdateGameSpeedControls", "UpdateGridNoticePanel", "UpdateWindowButtonsPanel",
    "UpdateWindowsBarPanel", "UpdateJobBoardPanel",   "UpdateStatisticsPanel", "UpdateAnnualLogPanel",
    "UpdateBuildingsListPanel", "UpdateStockPanel",   "UpdateTradePanel",    "UpdateProductionBuildingPanel",
    "UpdateCropFieldPanel", "UpdatePenPanel",         "UpdateOrchardPanel",  "TreePanelClose",
    "UpdateHousePanel",    "RockPanelClose",          "LairPanelClose",      "UpdateBuildingCataloguePanel",
    "UpdateCampaignMapPanel", "UpdateCampaignQuestPanel", "UpdateMinimapPanel", "ResidentPanel",
    "UpdateClearToolsPanel", "UpdateBuildSubmenuPanel", "UpdateNotifications", "UpdateWorldStatusPanel",
    "WealthAchievements",
};
const std::vector<std::string> EditorOrder = {
    "UpdateParamSliderPanel", "UpdateObjectCataloguePanel", "UpdateEditorObjectListPanel", "UpdateEditorToolbar",
    "UpdateObjectPropertiesPanel", "UpdateTransformPanel", "UpdateSoundEmitterPanel", "UpdateFoliageBrushPanel",
    "UpdateEditorResourceBrush", "UpdateTerrainBrushPanel", "UpdateEditorNewMap", "UpdateDeletePopup",
    "UpdateCampaignIntroPanel", "UpdateStartOfferPanel", "UpdateGameOverPanel", "UpdateEventPanel",
    "UpdateTutorialPanel", "UpdateEditorPathParam", "UpdateEditorTriggerPanel",
};

} // namespace

// A front-end frame: the queue first, the front-end panels with the main menu last, the
// countdown, the developer and overlay panels, the editor and game popups, the tooltip;
// no town panel runs.
TEST_F(GamePanelsTest, AFrontEndFrameRunsTheFrontEndPanelsAndNoTownPanel)
{
    UpdateGamePanels();
    std::vector<std::string> expected = { "UpdatePanelVisibility" };
    expected.insert(expected.end(), FrontEndOrder.begin(), FrontEndOrder.end());
    expected.push_back("LevelCountdown");
    expected.insert(expected.end(), DeveloperOrder.begin(), DeveloperOrder.end());
    expected.insert(expected.end(), EditorOrder.begin(), EditorOrder.end());
    expected.push_back("UpdateTooltipPanel");
    EXPECT_EQ(expected, Steps);
}

// An in-game frame adds the town's panels between the overlay panels and the editor
// panels, and the HUD rows and notification icons where their panels are up.
TEST_F(GamePanelsTest, AnInGameFrameAddsTheTownPanelsInTheirOrder)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    ShowPanel(2);
    ShowPanel(1);
    ShowPanel(53);
    QEngine->ShowFrameStats = 1;
    UpdateGamePanels();
    std::vector<std::string> expected = { "FrameStatistics", "UpdatePanelVisibility", "UpdateOnScreenKeyboard" };
    expected.insert(expected.end(), FrontEndOrder.begin(), FrontEndOrder.end());
    expected.push_back("UpdateHUDWarningsPanel");
    expected.push_back("LevelCountdown");
    expected.insert(expected.end(), DeveloperOrder.begin(), DeveloperOrder.end());
    expected.insert(expected.end(), TownOrder.begin(), TownOrder.end());
    expected.insert(expected.end(), EditorOrder.begin(), EditorOrder.end());
    expected.push_back("EmptyUnusedNotificationIcons");
    expected.push_back("UpdateTooltipPanel");
    EXPECT_EQ(expected, Steps);
    // The keyboard is still open after its update: key bindings report nothing outside it.
    EXPECT_EQ(0, QEngine->Options.ActionInputEnabled);
}

// The set-up runs every panel's one-time step once, in its order, and hides panel 76.
TEST_F(GamePanelsTest, TheSetUpRunsInItsOrder)
{
    AddTextToList(&MainTextList, L"DEFAULT_TOWN_NAME", L"Ashford");
    ShowPanel(76);
    InitGamePanels();
    const std::vector<std::string> expected = {
        "InitTooltipPanel", "InitConsolePanel", "InitOptionsPanel", "InitMapPresetPanel", "MapDescriptionKeys",
        "DefaultTownName", "InitPromptPanel", "ClearHUDWarningsPanel", "LayoutBuildMenuButtons", "InitGameSpeedPanel",
        "InitWindowButtonsPanel", "InitTopBarPanel", "InitJobBoardPanel", "InitStatisticsPanel", "InitAnnualLogPanel",
        "InitStockGraphBars", "InitTradePanel", "InitProductionBuildingPanel", "InitCropFieldPanel", "InitPenPanel",
        "InitOrchardPanel", "InitTreePanel", "InitHousePanel", "InitRockPanel", "InitLairPanel", "InitMinimapPanel",
        "InitBuildingCataloguePanel", "InitResidentPanel", "InitBuildSubmenuPanel", "InitCampaignMapPanel",
        "QuestionAnswers", "InitWorldStatusPanel", "InitMenuBackgroundPanel", "InitEditorToolbarPanel",
        "InitObjectPropertiesPanel", "InitSoundEmitterPanel", "InitFoliageBrushPanel", "InitTerrainBrushPanel",
        "InitEditorResourceBrush", "PlaceEditorPanel", "InitEditorPathParam", "InitTriggerPanel",
        "InitWorldMarkerPanel", "InitTownOverviewPanel", "InitResearchPanel", "InitDecreesPanel", "HidePanel76",
    };
    EXPECT_EQ(expected, Steps);
    EXPECT_FALSE(Visible(76));
    EXPECT_STREQ(L"Ashford", NewGame.TownName);
    const wchar_t* const keys[MAP_DESCRIPTION_KEYS] = {
        L"CAP_Low", L"CAP_Medium", L"CAP_High", L"CAP_Low", L"CAP_Medium", L"CAP_High",
        L"CAP_Temperate", L"CAP_Dry", L"CAP_Tropical", L"CAP_Cold", L"CAP_Mediterranean",
    };
    for (int i = 0; i < MAP_DESCRIPTION_KEYS; i++) {
        EXPECT_STREQ(keys[i], MapDescriptionKeys[i]) << i;
    }
    ExpectAnswerHintsEmpty();
    EXPECT_STREQ(L"v 1.906.0", PanelTable[40]->GetLabel(L"LAB_VERSION")->GetText());
    ClearTextTable(&MainTextList);
}

// After the set-up the game keeps the controls of the panels it set up: the console's
// reload refuses those whose set-up gave no re-take, with its line, and leaves them as they
// are; it reloads the console, the prompt, the campaign map and the options menu, whose
// set-up runs again on the new controls, and a panel the set-up never touched.
TEST_F(GamePanelsTest, AfterTheSetUpTheReloadRefusesTheHeldPanelsAndSetsUpTheRetaken)
{
    AddTextToList(&MainTextList, L"DEFAULT_TOWN_NAME", L"Ashford");
    InitGamePanels();
    const struct {
        int32_t Id;
        bool    Reloads;
    } cases[] = { { 3, false }, { 14, false }, { 32, false }, { 44, false }, { 45, true }, { 48, false },
                  { 53, false }, { 75, false }, { 56, true }, { 52, true }, { 30, true }, { 74, true } };
    for (const auto& c : cases) {
        CGuiPanel* panel = PanelTable[(uint32_t)c.Id];
        ASSERT_NE(nullptr, panel) << c.Id;
        const uint32_t controls = panel->GuiObjectList.ElementNum();
        LogCapture log;
        EXPECT_EQ(c.Reloads, ReloadDeveloperPanel(panel)) << "panel " << c.Id;
        EXPECT_EQ(!c.Reloads, log.Contains("Error! ReloadPanel <" + Narrow(panel->KeyName) + ">: the game holds its controls"))
            << "panel " << c.Id << ": " << log.Text();
        EXPECT_EQ(controls, panel->GuiObjectList.ElementNum()) << "panel " << c.Id << " lost or gained controls";
    }
    // The re-taken panels work on their new controls.
    CGuiPanel* console = PanelTable[56];
    EXPECT_GT(console->SpriteHolder.ElementNum(), (uint32_t)PROFILER_BAR_POOL) << "the profiler's pool went with the reload";
    CGuiPanel* map = PanelTable[30];
    EXPECT_STREQ(L"SPR_PATCH_54", map->SpriteHolder[(uint32_t)map->GetSpriteHolderId(L"SPR_PATCH_54")]->KeyName);
    uint8_t open = 0;
    ASSERT_TRUE(OpenPromptPanel(PROMPT_SAVE_NAME, &open, L"Reloaded"));
    EXPECT_STREQ(L"Reloaded", PanelTable[52]->GetEditBox(L"EDB_TEXTBOX")->EditText);
    HidePanel(52);
    ClearTextTable(&MainTextList);
}

// Requests are served in the order queued: show then hide leaves a panel hidden, hide
// then show leaves it shown; the queue is empty afterwards.
TEST_F(GamePanelsTest, RequestsAreServedInTheOrderQueued)
{
    QueuePanelRequest(1, 17);
    QueuePanelRequest(0, 17);
    QueuePanelRequest(1, 22);
    QueuePanelRequest(0, 25);                  // hidden already: nothing, no log
    QueuePanelRequest(0, 22);
    QueuePanelRequest(1, 22);
    LogCapture log;
    UpdatePanelVisibility();
    EXPECT_FALSE(Visible(17));
    EXPECT_TRUE(Visible(22));
    EXPECT_FALSE(Visible(25));
    EXPECT_EQ(0, PanelRequestQueue.Size);
    EXPECT_FALSE(log.Contains("not implemented"));
}

// Only the named ids have a case; any other is logged and dropped, the rest still served.
TEST_F(GamePanelsTest, AnIdWithoutACaseIsLoggedAndTheOthersServed)
{
    for (int id : { 27, 28, 29, 30, 32, 33, 16, 35 }) {
        QueuePanelRequest(1, id);
    }
    QueuePanelRequest(0, 40);
    QueuePanelRequest(1, 22);
    LogCapture log;
    UpdatePanelVisibility();
    for (int id : { 27, 28, 29, 30, 32, 33, 16, 35 }) {
        EXPECT_TRUE(log.Contains("Error, void UpdatePanelVisibility(), Show panel with id <" + std::to_string(id) +
                                 "> not implemented"))
            << id;
        EXPECT_FALSE(Visible(id)) << id;
    }
    EXPECT_TRUE(log.Contains("Error, void UpdatePanelVisibility(), Hide panel with id <40> not implemented"));
    EXPECT_TRUE(Visible(22));
}

// Before the panels register, the calls through the panel services table answer idle:
// the pass runs none of its steps, a queued request is dropped without a handler's log
// line, and the main menu counts as closed even while its panel shows.
TEST_F(GamePanelsTest, AnUnfilledPanelTableAnswersIdle)
{
    GamePanelServicesTable = GamePanelServices();
    QueuePanelRequest(1, 22);
    QueuePanelRequest(0, 40);
    LogCapture log;
    UpdateGamePanels();
    EXPECT_TRUE(Steps.empty());
    UpdatePanelVisibility();
    EXPECT_EQ(0, PanelRequestQueue.Size);
    EXPECT_FALSE(Visible(22));
    EXPECT_FALSE(log.Contains("not implemented"));
    ShowPanel(MAIN_MENU_PANEL);
    EXPECT_FALSE(IsMainMenuOpen());
    RegisterGamePanels();
    EXPECT_TRUE(IsMainMenuOpen());
}

// Panels 19 to 21 are shown and brought to the front.
TEST_F(GamePanelsTest, FieldPanelsComeToTheFront)
{
    QueuePanelRequest(1, 20);
    QueuePanelRequest(1, 19);
    UpdatePanelVisibility();
    EXPECT_TRUE(Visible(19));
    EXPECT_TRUE(Visible(20));
    EXPECT_EQ(19, *PanelDrawOrder[PANEL_FRONT_POSITION]);     // the top of the panels that come to the front
    EXPECT_EQ(20, *PanelDrawOrder[PANEL_FRONT_POSITION - 1]);
}

// Closing the question panel restores the game speed and exactly the panels it covered.
TEST_F(GamePanelsTest, HidingTheQuestionPanelRestoresTheSpeedAndTheCoveredPanels)
{
    ShowPanel(34);
    EventPanel.SavedPanels[3] = 1;
    EventPanel.SavedPanels[13] = 1;
    EventPanel.SavedPanels[34] = 1;
    GetEventPanelData().ResourceHints[5][1] = 77;
    GetEventPanelData().SocialIssueHints[2][0] = 3;
    QEngine->GameSpeed = 2;
    QEngine->GameSpeedScales[2] = 5.0f;
    QEngine->TimeScale = 0.0f;
    QEngine->PostEffectWeight = 1.0f;
    QueuePanelRequest(0, 34);
    UpdatePanelVisibility();
    EXPECT_FALSE(Visible(34));
    EXPECT_TRUE(Visible(3));
    EXPECT_TRUE(Visible(13));
    EXPECT_FALSE(Visible(4));
    EXPECT_FLOAT_EQ(5.0f, QEngine->TimeScale);
    EXPECT_FLOAT_EQ(0.0f, QEngine->PostEffectWeight);
    ExpectAnswerHintsEmpty();
}

// With both HUD requests set, the first call shows panels 2 and 0, the second hides them.
TEST_F(GamePanelsTest, TheHudShowRequestComesBeforeTheHideRequest)
{
    HudShowRequest = 1;
    HudHideRequest = 1;
    UpdatePanelVisibility();
    EXPECT_TRUE(Visible(2));
    EXPECT_TRUE(Visible(0));
    EXPECT_EQ(0, HudShowRequest);
    EXPECT_EQ(1, HudHideRequest);
    UpdatePanelVisibility();
    EXPECT_FALSE(Visible(2));
    EXPECT_FALSE(Visible(0));
    EXPECT_EQ(0, HudHideRequest);
}

// The first pass opens the main menu once.
TEST_F(GamePanelsTest, TheFirstPassOpensTheMainMenuOnce)
{
    MainMenuRequest = 1;
    UpdateGamePanels();
    EXPECT_TRUE(Visible(41));
    EXPECT_EQ(0, MainMenuRequest);
    HidePanel(41);
    UpdateGamePanels();
    EXPECT_FALSE(Visible(41));
}

// The FPS shown is the mean of the last complete group of ten frames; 0 before it.
TEST_F(GamePanelsTest, TheFpsIsTheMeanOfTheLastTenFrames)
{
    QEngine->ShowFrameStats = 1;
    QEngine->LastFrameTime = 0.02f;
    for (int i = 0; i < 9; i++) {
        UpdateGamePanels();
    }
    EXPECT_FLOAT_EQ(0.0f, FrameStats.Fps);
    UpdateGamePanels();
    EXPECT_NEAR(50.0f, FrameStats.Fps, 0.01f);
    QEngine->LastFrameTime = 0.04f;
    for (int i = 0; i < 10; i++) {
        UpdateGamePanels();
    }
    EXPECT_NEAR(25.0f, FrameStats.Fps, 0.01f);
    QEngine->ShowFrameStats = 0;
    QEngine->LastFrameTime = 1.0f;
    UpdateGamePanels();
    EXPECT_EQ(0, FrameStats.FrameCount);   // off: the average is frozen
}

// The countdown panel is shown one frame before it shows a time, and stays away while
// the main menu is open.
TEST_F(GamePanelsTest, TheLevelCountdownShowsItsPanelAFrameBeforeItsTime)
{
    GameGlobal.World.ShownTimerTime = 65.0f;
    UpdateGamePanels();
    EXPECT_TRUE(Visible(39));
    UpdateGamePanels();
    EXPECT_TRUE(Visible(39));
    ShowPanel(41);
    UpdateGamePanels();
    EXPECT_FALSE(Visible(39));
    HidePanel(41);
    UpdateGamePanels();
    EXPECT_TRUE(Visible(39));
    GameGlobal.World.ShownTimerTime = 0.0f;
    UpdateGamePanels();
    EXPECT_FALSE(Visible(39));
}

// An object panel without its object closes itself in a running game.
TEST_F(GamePanelsTest, ObjectPanelsWithoutTheirObjectClose)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    for (int id : { 24, 25, 26 }) {
        ShowPanel(id);
    }
    UpdateGamePanels();
    for (int id : { 24, 25, 26 }) {
        EXPECT_FALSE(Visible(id)) << id;
    }
}

// The tree and rock windows belong to the tree and stone the world click selected: they
// stay open while it is held, and their close button lets it go and closes them.
TEST_F(GamePanelsTest, TheTreeAndRockWindowsKeepTheClickedObjectUntilClosed)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    CMVOrvaneTree tree;
    CMVOrvaneStone stone;
    const struct {
        int32_t  Panel;
        QEActor* Object;
    } cases[] = { { 22, &tree }, { 25, &stone } };
    for (const auto& c : cases) {
        CityTrees.SelectedTree = c.Panel == 22 ? &tree : nullptr;
        CityStones.SelectedStone = c.Panel == 25 ? &stone : nullptr;
        CGuiPanel* panel = GetPanelById(c.Panel);
        ASSERT_NE(nullptr, panel);
        CButton* close = panel->GetButton(L"BTN_CLOSE");
        ShowPanel(c.Panel);
        UpdateGamePanels();
        EXPECT_TRUE(Visible(c.Panel)) << c.Panel << ": closed while its object is selected";
        close->Pressed = true;
        UpdateGamePanels();
        close->Pressed = false;
        EXPECT_FALSE(Visible(c.Panel)) << c.Panel;
        EXPECT_EQ(nullptr, CityTrees.SelectedTree) << c.Panel;
        EXPECT_EQ(nullptr, CityStones.SelectedStone) << c.Panel;
    }
}

// The resident window closes on its close button's click, not on the press that begins it:
// the press alone keeps the window and the villager; the click closes it and lets him go.
TEST_F(GamePanelsTest, TheResidentWindowClosesOnTheClickOfItsCloseButton)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    CMVOrvaneHuman villager;
    villager.Age = 300;
    SelectedResident = &villager;
    CButton* close = GetPanelById(24)->GetButton(L"BTN_CLOSE");
    ShowPanel(24);
    const struct { const char* Name; bool Pressed, Clicked, Open; } frames[] = {
        { "no press", false, false, true },
        { "the press", true, false, true },
        { "the click", false, true, false },
    };
    for (const auto& f : frames) {
        close->Pressed = f.Pressed;
        close->Clicked = f.Clicked;
        UpdateGamePanels();
        close->Pressed = false;
        close->Clicked = false;
        EXPECT_EQ(f.Open, Visible(24)) << f.Name;
        EXPECT_EQ(f.Open ? &villager : nullptr, SelectedResident) << f.Name;
    }
    SelectedResident = nullptr;
}

// The queue grows with its requests: a hundred in one frame are all kept and served.
TEST_F(GamePanelsTest, ManyRequestsAreAllKeptAndServed)
{
    for (int i = 0; i < 100; i++) {
        QueuePanelRequest((uint8_t)((i + 1) % 2), 17);   // show, hide, ..., hide
    }
    EXPECT_EQ(100, PanelRequestQueue.Size);
    UpdatePanelVisibility();
    EXPECT_FALSE(Visible(17));
    EXPECT_EQ(0, PanelRequestQueue.Size);
}

namespace {

// A running town with a signed-in player whose achievements are all still locked.
class GamePanelAchievements : public PlatformServicesTest {
protected:
    void SetUp() override
    {
        PlatformServicesTest::SetUp();
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        SignInOnline(777000222ull);
        LoadAchievementThresholds(AchievementThresholds);
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.NewGameMode = 0;
    }
    void TearDown() override
    {
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.NewGameMode = 0;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
        PlatformServicesTest::TearDown();
    }
    void SetPopulation(int count)
    {
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        for (int i = 0; i < count; i++) {
            GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        }
    }
};

} // namespace

// Only the highest population threshold reached is tested: 500 villagers unlock 26 and
// leave 24 and 25 locked; below 50 none; a game mode without statistics unlocks none.
// (Each achievement unlocks once here: Galaxy then reports it unlocked.)
TEST_F(GamePanelAchievements, OnlyTheHighestPopulationThresholdReachedUnlocks)
{
    struct Case {
        int     Population;
        int32_t Mode;
        int     Unlocked;                      // -1 none
    };
    const Case cases[] = {
        { 49, 0, -1 }, { 50, 0, 24 }, { 500, 0, 26 }, { 125, GAME_MODE_NO_STATISTICS, -1 }, { 1000, 0, 27 },
    };
    for (const Case& c : cases) {
        for (int a : { 24, 25, 26, 27 }) {
            AchievementThresholds[a].Unlocked = 0;
        }
        GameGlobal.NewGameMode = c.Mode;
        SetPopulation(c.Population);
        const int calls = galaxy::script::CallCount("SetAchievement");
        UpdateGamePanels();
        for (int a : { 24, 25, 26, 27 }) {
            EXPECT_EQ(a == c.Unlocked ? 1 : 0, (int)AchievementThresholds[a].Unlocked) << c.Population << " " << a;
        }
        EXPECT_EQ(c.Unlocked >= 0 ? calls + 1 : calls, galaxy::script::CallCount("SetAchievement")) << c.Population;
    }
}
