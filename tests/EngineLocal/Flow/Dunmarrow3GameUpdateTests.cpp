// The game update: its fixed order of steps in a game and in the front end, the
// statistics stored at its start, the work it hands to the update threads, and the rules
// of its steps (right-click cancel, free camera, cursor shapes, the town's first
// villagers, the new year's climate achievement, the campaign, the fire, game over).
#include <gtest/gtest.h>
#include <vector>
#include "QE_ScriptSystem.h"
#include "Dunmarrow3GameUpdate.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Tutorial.h"
#include "Dunmarrow3Stats.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_ScriptServices.h"
#include "QE_ScriptGameWorld.h"
#include "QE_ScriptSystem.h"
#include "Morvane_CityStock.h"
#include "Morvane_Quests.h"
#include "QDL2_CalendarServices.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_CarriageServices.h"
#include "QDL2_NatureServices.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "PopupPanel.h"
#include "MinimapPanel.h"
#include "TooltipComposer.h"
#include "QE_BaseTable.h"
#include "QE_Input.h"
#include "QE_Options.h"
#include "QE_String.h"
#include "QE_GUI_Panel.h"
#include "Morvane_Player.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <string>
#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

std::vector<std::string> Recorded;
std::function<void(const char*)> OnStep;

void RecordStep(const char* step)
{
    Recorded.push_back(step);
    if (OnStep) {
        OnStep(step);
    }
}

const int KEY_F = 0x21;                        // DirectInput code of F
const int KEY_ESCAPE = 0x01;

class GameUpdateTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallGameWorldServices();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.CameraMode = 0;
        GameGlobal.ResynchroniseRequest = 0;
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        GameGlobal.NewGameMode = 0;
        for (PlacementTool& tool : GameGlobal.Player.Tools) {
            tool = PlacementTool();
        }
        GameGlobal.Player.TownCentrePlacement = 0;
        GameGlobal.Player.ActiveToolType = 0;
        PopupKind = 0;
        Recorded.clear();
        OnStep = nullptr;
        GameUpdateTrace = RecordStep;
    }
    void TearDown() override
    {
        GameUpdateTrace = nullptr;
        OnStep = nullptr;
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.CameraMode = 0;
        GameGlobal.ResynchroniseRequest = 0;
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        GameGlobal.Saved.FireActive = 0;
        ReleaseQuestManager(&GameGlobal.Quests);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        GameGlobal.Quests.CampaignStarted = 0;
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        for (auto* work : { &GlobalThreads.Assembly, &GlobalThreads.AnimalPaths, &GlobalThreads.AmbientSky }) {
            work->Work = 0;
            work->FastIdle = 0;
        }
        ReleaseGameWorld();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    // A keyboard binding of the action, as the configuration makes it.
    static void Bind(int action, int key)
    {
        OptionKeyBind* binding = QEngine->Options.m_keyBindOptions.AddNew();
        wcscpy(binding->m_keyName, L"KEY_TEST");
        binding->m_actionId = action;
        binding->m_keyBinding[0] = key;
    }
    static void Press(int key)
    {
        Input.keyStates[key].pressed = 1;
        Input.keyStates[key].down = 1;
    }
};

const std::vector<std::string> Head = { "Time", "Statistics", "InputMode", "WorldInteraction", "SaveGameState" };
const std::vector<std::string> City = {
    "Calendar", "CalendarScripts", "RightClickCancel", "FrameCounters", "ThreadLists", "Player", "Terrain",
    "Villagers", "VillagersSecondPass", "Population", "NatureAndAnimals", "Campaign", "ResearchRequests",
    "FreeCamera", "TimersAndAmbience", "WorldLevels", "Effects", "Fire", "BonusesAndGameOver", "Notifications" };
const std::vector<std::string> Tail = {
    "ScriptSystem", "Clocks", "Cursor", "GuiPanels", "GamePanels", "TownCentre", "Shortcuts", "DeveloperScript",
    "SaveRequest", "SavePicture", "ScreenEffects", "SoundListener", "SoundQueue" };

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}   // namespace

// The update runs its steps in one fixed order; a running city adds its simulation in the
// middle and hands the assembly, animal-paths and ambient threads their work, the front
// end does neither. The statistics are stored in the update's second step, before any
// step that could count something new.
TEST_F(GameUpdateTest, StepsRunInTheirFixedOrderAndTheStatisticsAreStoredFirst)
{
    struct Case {
        const char*              Name;
        int32_t                  FlowState;
        std::vector<std::string> Steps;
        uint8_t                  ThreadsWork;
    };
    const Case cases[] = {
        { "in game", EGPS_INGAME, Joined({ Head, City, Tail }), 1 },
        { "front end", EGPS_MAINMENU, Joined({ Head, { "FrontEnd" }, Tail }), 0 },
    };
    for (const Case& c : cases) {
        GameGlobal.GameFlowState = c.FlowState;
        PopupKind = POPUP_TOWN_CENTRE;    // a new town, so that no game over is shown
        GameGlobal.Player.TownCentrePlacement = 1;
        for (auto* work : { &GlobalThreads.Assembly, &GlobalThreads.AnimalPaths, &GlobalThreads.AmbientSky }) {
            work->Work = 0;
            work->FastIdle = 0;
        }
        StatsDirty = 1;
        std::vector<int> dirtyAt;
        OnStep = [&](const char*) { dirtyAt.push_back(StatsDirty); };
        Recorded.clear();
        GameUpdate();
        EXPECT_EQ(c.Steps, Recorded) << c.Name;
        ASSERT_GE(dirtyAt.size(), 3u);
        EXPECT_EQ(1, dirtyAt[1]) << c.Name;    // still dirty when the statistics step begins
        EXPECT_EQ(0, dirtyAt[2]) << c.Name;    // stored by the next step
        EXPECT_EQ(c.ThreadsWork, GlobalThreads.Assembly.Work) << c.Name;
        EXPECT_EQ(c.ThreadsWork, GlobalThreads.AnimalPaths.Work) << c.Name;
        EXPECT_EQ(c.ThreadsWork, GlobalThreads.AmbientSky.Work) << c.Name;
        EXPECT_EQ(c.ThreadsWork, GlobalThreads.Assembly.FastIdle) << c.Name;
    }
}

// The play time grows in every frame, the game's playing time too; the time since the
// scripted camera starts again while mode 3 is on.
TEST_F(GameUpdateTest, TimesGrowByTheFrameDelta)
{
    QEngine->FrameDelta = 0.25f;
    QEngine->PlayTime = 10.0f;
    GameGlobal.Flow.PlayingTime = 1.0f;
    GameGlobal.GameCalendar.PlayTime = 3.0f;
    GameGlobal.CameraMode3Time = 5.0f;
    GameGlobal.CameraMode = CAMERA_MODE_SCRIPT;
    GameUpdate();
    EXPECT_FLOAT_EQ(10.25f, QEngine->PlayTime);
    EXPECT_FLOAT_EQ(1.25f, GameGlobal.Flow.PlayingTime);
    EXPECT_FLOAT_EQ(3.25f, GameGlobal.GameCalendar.PlayTime);
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.CameraMode3Time);
    GameGlobal.CameraMode = 0;
    GameUpdate();
    EXPECT_FLOAT_EQ(0.25f, GameGlobal.CameraMode3Time);
}

// The effects step ages the timed shock-wave objects by the frame time, in the front end
// as in a running town, and deletes one once it is past its lifetime.
TEST_F(GameUpdateTest, TheTimedShockWaveObjectsAgeByTheFrameDeltaAndGo)
{
    QEngine->FrameDelta = 0.25f;
    TimedShockWaveObject* object = GameGlobal.ShockWaveObjects.Objects.AddNew();
    object->Lifetime = 0.4f;
    GameUpdate();
    ASSERT_EQ(1u, GameGlobal.ShockWaveObjects.Objects.ElementNum());
    EXPECT_FLOAT_EQ(0.25f, GameGlobal.ShockWaveObjects.Objects[0]->Age);
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameUpdate();
    EXPECT_EQ(0u, GameGlobal.ShockWaveObjects.Objects.ElementNum());
    GameGlobal.ShockWaveObjects.Objects.AddNew();
    ReleaseShockWaveObjects();
    EXPECT_EQ(0u, GameGlobal.ShockWaveObjects.Objects.ElementNum());
}

// Each update of a running town advances the calendar by the game's time; the game's own
// month flag lasts that update, and the town's forest plants and trees read the same day.
TEST_F(GameUpdateTest, TheCalendarAdvancesEachUpdate)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    PopupKind = POPUP_TOWN_CENTRE;
    InitDayCycle(&GameGlobal.GameCalendar, 4);
    GameGlobal.GameCalendar.DayTime = 29.99f;
    QEngine->FrameDelta = 0.5f;
    QEngine->GameDelta = 0.5f;                 // a fortieth of a day
    InstallCalendarServices();
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    stock.InitCityResources();
    stock.ReleaseResourceHistory();
    stock.AddResourceHistoryYear();
    ASSERT_GT(stock.KindCount, 1);
    stock.Stock[1].Quantity = 12.0f;           // no change during the month recorded it
    GameUpdate();
    const DayCycle& calendar = GameGlobal.GameCalendar;
    EXPECT_EQ(5, calendar.Month);
    EXPECT_EQ(12.0f, (*stock.Stock[1].History[(uint32_t)calendar.HistoryYear])[4]->End) << "the month's closing stock";
    EXPECT_EQ(0.0f, calendar.DayTime);
    EXPECT_EQ(1, calendar.NewMonth);           // the calendar's flags stand until its next step
    EXPECT_EQ(1, calendar.NewDay);
    EXPECT_EQ(0, GameGlobal.MonthStarted);     // the game's are cleared at the end of the update
    GameUpdate();
    EXPECT_NEAR(0.025f, calendar.DayTime, 1e-5f);
    EXPECT_EQ(0, calendar.NewMonth);
    EXPECT_EQ(0, calendar.NewDay);
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    GameUpdate();                              // the front end's calendar stands
    EXPECT_NEAR(0.025f, calendar.DayTime, 1e-5f);
    stock.ReleaseResourceHistory();
}

// A right-button release less than 5 pixels from its press cancels the active tool; a
// drag of 5 pixels or more keeps it; the town centre's placement is never cancelled so.
TEST_F(GameUpdateTest, ARightClickCancelsTheToolAndADragKeepsIt)
{
    struct Case {
        const char* Name;
        int         Tool;
        float       Distance;
        bool        TownCentre;
        bool        Cancelled;
        bool        DragOnly = false;          // a rectangle tool in its drag loses the drag only
    };
    const Case cases[] = {
        { "road, 4.9 pixels", TOOL_ROAD, 4.9f, false, true },
        { "road, 5.0 pixels", TOOL_ROAD, 5.0f, false, false },
        { "field (own press), 3 pixels", TOOL_FIELD, 3.0f, false, true, true },
        { "building, 1 pixel", TOOL_BUILDING, 1.0f, false, true },
        { "town centre, 1 pixel", TOOL_BUILDING, 1.0f, true, false },
    };
    for (const Case& c : cases) {
        CMVPlayer player;
        player.Tools[c.Tool].Active = 1;
        player.Tools[c.Tool].Placing = 1;
        player.TownCentrePlacement = c.TownCentre ? 1 : 0;
        UpdateRightClickCancel(&player, qeFloat2(100.0f, 200.0f), 1, 0);
        UpdateRightClickCancel(&player, qeFloat2(100.0f + c.Distance * 0.6f, 200.0f + c.Distance * 0.8f), 0, 1);
        EXPECT_EQ(c.Cancelled && !c.DragOnly ? 0 : 1, player.Tools[c.Tool].Active) << c.Name;
        EXPECT_EQ(c.Cancelled ? 0 : 1, player.Tools[c.Tool].Placing) << c.Name;
    }
}

// Pressing the free-camera action twice returns to the previous mode; entering from the
// scripted camera (mode 3) raises the resynchronise request, leaving mode 4 does not. The
// interface hides and game time follows real time while the free camera is on.
TEST_F(GameUpdateTest, TheFreeCameraActionEntersAndLeavesMode4)
{
    Bind(ACTION_FREE_CAMERA, KEY_F);
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.CameraMode = CAMERA_MODE_SCRIPT;
    GameGlobal.Player.Tools[TOOL_ROAD].Active = 1;
    QEngine->Options.ActionInputEnabled = 1;
    Press(KEY_F);
    EXPECT_TRUE(UpdateFreeCameraToggle());
    EXPECT_EQ(CAMERA_MODE_FREE, GameGlobal.CameraMode);
    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest);
    EXPECT_EQ(0, QEngine->ShowGui);
    EXPECT_EQ(1, QEngine->RealTimeGame);
    EXPECT_EQ(0, GameGlobal.Player.Tools[TOOL_ROAD].Active);
    EXPECT_EQ(0, QEngine->Options.ActionInputEnabled);
    EXPECT_EQ(0, Input.keyStates[KEY_F].pressed);          // consumed

    GameGlobal.ResynchroniseRequest = 0;
    EXPECT_FALSE(UpdateFreeCameraToggle());                // nothing pressed: the gate gets its value back
    EXPECT_EQ(0, QEngine->Options.ActionInputEnabled);
    Press(KEY_F);
    EXPECT_TRUE(UpdateFreeCameraToggle());
    EXPECT_EQ(CAMERA_MODE_SCRIPT, GameGlobal.CameraMode);
    EXPECT_EQ(0, GameGlobal.ResynchroniseRequest);
    EXPECT_EQ(1, QEngine->ShowGui);
    EXPECT_EQ(0, QEngine->RealTimeGame);
    EXPECT_EQ(1, QEngine->Options.ActionInputEnabled);

    GameGlobal.GameFlowState = EGPS_MAINMENU;             // only while a game runs
    Press(KEY_F);
    EXPECT_FALSE(UpdateFreeCameraToggle());
    EXPECT_EQ(CAMERA_MODE_SCRIPT, GameGlobal.CameraMode);
}

// The cursor shape by the tools and what lies under the cursor; a held cursor keeps its
// shape where the plain pointer would be set (-1: no shape set).
TEST_F(GameUpdateTest, TheCursorShapeFollowsTheToolsAndThePanelsUnderIt)
{
    struct Case {
        const char* Name;
        bool        InGame, OverWorld, Hold;
        int         PlacingTool, ActiveTool, ToolType;
        int32_t     Shape;
    };
    const Case cases[] = {
        { "front end", false, true, false, TOOL_BUILDING, -1, 3, 0 },
        { "building placing", true, false, false, TOOL_BUILDING, -1, 0, 4 },
        { "road placing", true, true, true, TOOL_ROAD, -1, 0, 4 },
        { "field tool", true, true, false, -1, TOOL_FIELD, 2, 3 },
        { "type 1 over the world", true, true, false, -1, -1, 1, 2 },
        { "type 6 over the world", true, true, false, -1, -1, 6, 10 },
        { "type 7 over the world", true, true, false, -1, -1, 7, 0 },
        { "type 0 held", true, true, true, -1, -1, 0, -1 },
        { "type 2 held", true, true, true, -1, -1, 2, 6 },
        { "over a panel", true, false, false, -1, -1, 3, 0 },
        { "over a panel held", true, false, true, -1, -1, 3, -1 },
    };
    for (const Case& c : cases) {
        CMVPlayer player;
        if (c.PlacingTool >= 0) {
            player.Tools[c.PlacingTool].Active = player.Tools[c.PlacingTool].Placing = 1;
        }
        if (c.ActiveTool >= 0) {
            player.Tools[c.ActiveTool].Active = 1;
        }
        player.ActiveToolType = c.ToolType;
        EXPECT_EQ(c.Shape, ChooseCursorShape(c.InGame, c.OverWorld, c.Hold, &player)) << c.Name;
    }
}

// The first villagers stand in rows of eight, from six rows below the town centre's
// corner (its grid cell minus 4).
TEST_F(GameUpdateTest, TheFirstVillagersStandInRowsOfEight)
{
    struct Case { int32_t K, X, Y; };
    const Case cases[] = { { 0, 8, -6 }, { 7, 15, -6 }, { 8, 8, -7 }, { 17, 9, -8 } };
    for (const Case& c : cases) {
        int32_t x = 0, y = 0;
        StartingVillagerCell(c.K, 8, 0, &x, &y);
        EXPECT_EQ(c.X, x) << c.K;
        EXPECT_EQ(c.Y, y) << c.K;
    }
}

// A new year of a city on a cool map unlocks its climate achievement from the 25th year
// on, unless already unlocked or in a game without statistics; every new year heads its
// part of the annual log with the year shown.
TEST_F(GameUpdateTest, ANewYearUnlocksTheClimateAchievementFromYear25)
{
    struct Case {
        int32_t Years;
        int32_t Mode;
        uint8_t Unlocked;
    };
    const Case cases[] = { { 24, 0, 0 }, { 25, 0, 1 }, { 40, GAME_MODE_NO_STATISTICS, 0 } };
    copywchar(L"Thornmere", GameGlobal.StartSettings.LoadMapKey);   // a "Temperate" map
    // The year's script of the data tree counts the new years in a global variable that
    // the new game's start script makes.
    CScriptVariableStack<int32_t>& globals = GetScriptRegistry().GlobalVars.Int;
    globals.Set_variable_name(L"$YearStarts", 0);
    int32_t years = 0;
    ReleaseAnnualLog();
    for (const Case& c : cases) {
        GameGlobal.GameFlowState = EGPS_INGAME;
        PopupKind = POPUP_TOWN_CENTRE;
        // The last moment of the year before: this update's calendar step starts year c.Years.
        InitDayCycle(&GameGlobal.GameCalendar, 11);
        GameGlobal.GameCalendar.DayTime = 30.0f;
        GameGlobal.GameCalendar.Year = c.Years - 1;
        QEngine->FrameDelta = 0.05f;
        QEngine->GameDelta = 0.05f;
        GameGlobal.NewGameMode = c.Mode;
        AchievementThresholds[48].Unlocked = 0;
        AchievementThresholds[49].Unlocked = 0;
        LogCapture log;
        GameUpdate();
        EXPECT_EQ(c.Years, GameGlobal.GameCalendar.Year);
        EXPECT_EQ(c.Unlocked, AchievementThresholds[48].Unlocked) << c.Years;
        EXPECT_EQ(0, AchievementThresholds[49].Unlocked) << c.Years;
        EXPECT_EQ(0, GameGlobal.YearStarted);  // the calendar flags last one update
        // One new weather timeline for the year, drawn for the map's own climate.
        EXPECT_EQ(1, log.Count("CreateWeatherTimeline Id:")) << c.Years;
        EXPECT_EQ(0, GameGlobal.Player.Weather.Climate) << "Temperate";
        // The year's script ran once.
        EXPECT_EQ(++years, globals.Entries[globals.FindUsed(L"$YearStarts")].Value) << log.Text();
        std::vector<int32_t> headings;
        for (uint32_t i = 0; i < GetAnnualLog()->ElementNum(); i++) {
            if ((*GetAnnualLog())[i]->Sort == ANNUAL_LOG_YEAR_HEADING) {
                headings.push_back((*GetAnnualLog())[i]->N1);
            }
        }
        EXPECT_EQ(std::vector<int32_t>{ c.Years + 1 }, headings) << c.Years;
        ReleaseAnnualLog();
    }
    GameGlobal.StartSettings.LoadMapKey[0] = 0;
}

// A campaign starts with the mine's requirement: its first quest becomes active and is
// shown at once, since nothing covers the world. A quest counts as shown only when its
// panel came up: while the panel cannot show, the quest stays ready and is asked again.
TEST_F(GameUpdateTest, TheCampaignStartsWithAMineAndShowsItsFirstQuest)
{
    static std::vector<int32_t> asked;
    static bool panelShows = false;
    asked.clear();
    panelShows = false;
    const GamePanelServices savedPanels = GamePanelServicesTable;
    GamePanelServicesTable.ShowQuestIntro = [](int32_t quest) {
        asked.push_back(quest);
        return panelShows;
    };
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.NewGameMode = 1;
    PopupKind = POPUP_TOWN_CENTRE;
    GameGlobal.Quests.Quests.AddNew();
    GameGlobal.Quests.Quests.AddNew();
    SaveRequirement* mine = GameGlobal.Saved.Requirements.AddNew();
    copywchar(L"REQ_MINE", mine->Name);
    LogCapture log;
    GameUpdate();
    EXPECT_FALSE(log.Contains("Start campaign!"));
    mine->Enabled = 1;
    GameUpdate();
    EXPECT_TRUE(log.Contains("Start campaign!"));
    EXPECT_EQ(std::vector<int32_t>{ 0 }, asked);
    EXPECT_EQ(2, GameGlobal.Quests.Quests[0]->State) << "not shown: still ready";
    panelShows = true;
    GameUpdate();
    EXPECT_EQ((std::vector<int32_t>{ 0, 0 }), asked);
    EXPECT_EQ(3, GameGlobal.Quests.Quests[0]->State);
    EXPECT_EQ(0, GameGlobal.Quests.Quests[1]->State);
    GameGlobal.Quests.Quests[0]->State = 4;     // completed: the next quest becomes active and is shown
    GameUpdate();
    EXPECT_EQ(3, GameGlobal.Quests.Quests[1]->State);
    EXPECT_EQ(1, log.Count("Start campaign!"));
    GamePanelServicesTable = savedPanels;
}

// The data tree's campaign asks for a building in one of its quests (the one before the
// campaign map opens): once the town has that building complete, the quest is done and the
// next one comes. Nothing else ends a building quest, so without this the campaign stops.
TEST_F(GameUpdateTest, ABuildingQuestEndsOnceTheTownHasItsBuildingComplete)
{
    const GamePanelServices savedPanels = GamePanelServicesTable;
    GamePanelServicesTable.ShowQuestIntro = [](int32_t) { return true; };
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.NewGameMode = 1;
    PopupKind = POPUP_TOWN_CENTRE;
    InitQuestManager(&GameGlobal.Quests);
    CContainer<QuestRecord>& quests = GameGlobal.Quests.Quests;
    int32_t asked = -1;
    for (uint32_t i = 0; i < quests.ElementNum() && asked < 0; i++) {
        if (!quests[i]->ResearchKey[0] && quests[i]->BuildKey[0]) {
            asked = (int32_t)i;
        }
    }
    ASSERT_GE(asked, 0) << "the data tree's campaign has no building quest";
    const int32_t type = GetFieldId(32, quests[(uint32_t)asked]->BuildKey);
    ASSERT_GE(type, 0) << "the building table lacks the quest's building";
    GameGlobal.Quests.CampaignStarted = 1;
    for (int32_t i = 0; i < asked; i++) {
        quests[(uint32_t)i]->State = 4;
    }
    quests[(uint32_t)asked]->State = 3;
    GameUpdate();
    ASSERT_EQ(3, quests[(uint32_t)asked]->State) << "the town has no such building yet";
    CMVOrvaneProductionBuilding* built = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    built->BuildingType = type;
    built->BuildingState = 8;
    GameUpdate();
    GameUpdate();
    EXPECT_EQ(4, quests[(uint32_t)asked]->State) << "the quest's building stands complete";
    if ((uint32_t)asked + 1 < quests.ElementNum()) {
        EXPECT_EQ(3, quests[(uint32_t)asked + 1]->State) << "the next quest comes";
    }
    GameGlobal.Buildings.DeleteAllPointers();
    GamePanelServicesTable = savedPanels;
}

// A fire burns down by the game time; at its end its script runs once (the data tree's
// script clears the fire's place and reach). A carriage without its farm is reported and
// skipped. A city without villagers that is not placing its town centre is over.
TEST_F(GameUpdateTest, FireCarriagesAndGameOver)
{
    const ScriptGameHooks savedGame = GetScriptGameHooks();
    const ScriptWorldHooks savedWorld = GetScriptWorldHooks();
    InstallScriptServiceHooks();
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.Saved.FireActive = 1;
    GameGlobal.Saved.FireTimeLeft = 1.5f;
    GameGlobal.Saved.FireRadius = 12.0f;
    GameGlobal.Saved.FirePosition = qeFloat3(3.0f, 0.0f, 4.0f);
    QEngine->GameDelta = 1.0f;
    CMVOrvaneCarriage* carriage = GetCityCarriages()->Add(new CMVOrvaneCarriage);
    carriage->ActorId = 77;
    GameGlobal.Player.TownCentrePlacement = 1;
    LogCapture log;
    GameUpdate();
    EXPECT_EQ(1, GameGlobal.Saved.FireActive);
    EXPECT_TRUE(log.Contains("Error! UpdateCarriage ParentFarmOrOrchard == NULL: 0 (Max:1) ID:77"));
    EXPECT_FALSE(log.Contains("ShowGameOverPanel"));
    GameUpdate();
    EXPECT_EQ(0, GameGlobal.Saved.FireActive);
    EXPECT_FALSE(log.Contains("LoadScriptSystemFromFile NNN <Data\\Scripts\\Fire\\OnEndFire.sal>"));   // the script is there
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.Saved.FireRadius);   // and it ran
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.Saved.FirePosition.x);
    GetScriptGameHooks() = savedGame;
    GetScriptWorldHooks() = savedWorld;
    GetCityCarriages()->DeleteAllPointers();

    GameGlobal.Player.TownCentrePlacement = 0;
    GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    GameUpdate();
    EXPECT_FALSE(log.Contains("ShowGameOverPanel"));
    GameGlobal.Villagers.Humans.DeleteAllPointers();
    GameUpdate();
    GameUpdate();
    EXPECT_EQ(1, log.Count("ShowGameOverPanel"));   // once
    EXPECT_EQ(1, GameGlobal.GameOverShown);
    EXPECT_EQ(1, GameGlobal.GameOverLock);     // the camera and the keys held
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale); // the town frozen
}

// The job assignment of a running town is made under the game-data lock, which another
// thread then cannot take; the villagers' own steps before and after it run without it.
TEST_F(GameUpdateTest, TheJobAssignmentRunsUnderTheGameDataLock)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.Player.TownCentrePlacement = 0;
    GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);   // a town with people: no game over
    auto freeForAnotherThread = [] {
        bool taken = false;
        std::thread other([&] {
            taken = GameDataLock.Mutex.try_lock();
            if (taken) {
                GameDataLock.Mutex.unlock();
            }
        });
        other.join();
        return taken;
    };
    std::map<std::string, bool> freeAt;
    OnStep = [&](const char* step) {
        const std::string name = step;
        if (name == "Villagers" || name == "VillagerJobs" || name == "VillagersSecondPass") {
            freeAt[name] = freeForAnotherThread();
        }
    };
    GameUpdate();
    const struct {
        const char* Step;
        bool        Free;
    } cases[] = { { "Villagers", true }, { "VillagerJobs", false }, { "VillagersSecondPass", true } };
    for (const auto& c : cases) {
        ASSERT_EQ(1u, freeAt.count(c.Step)) << c.Step << " did not run";
        EXPECT_EQ(c.Free, freeAt[c.Step]) << c.Step;
    }
    EXPECT_TRUE(freeForAnotherThread()) << "the update let the lock go";
    GameGlobal.Villagers.Humans.DeleteAllPointers();
}

// The town-centre popup: confirming it, pressing back or closing it with back starts the
// placement of the town centre (the royal hall in the mode without statistics); the first
// click on the world once the centre stands logs the welcome, points the camera at it and
// ends the placement.
TEST_F(GameUpdateTest, TheTownCentrePopupStartsThePlacementAndTheFirstClickEndsIt)
{
    struct Case {
        const char*    Name;
        int32_t        Result;
        bool           Back;
        int32_t        Mode;
        bool           Starts;
        const char*    Template;
    };
    const Case cases[] = {
        { "confirmed", POPUP_CONFIRMED, false, 0, true, "SetPlayerAddingBuilding <Townhouse>" },
        { "back", 0, true, 0, true, "SetPlayerAddingBuilding <Townhouse>" },
        { "closed by back, no statistics", POPUP_CLOSED, false, GAME_MODE_NO_STATISTICS, true,
          "SetPlayerAddingBuilding <RoyalHall>" },
        { "still open", 0, false, 0, false, "" },
    };
    Bind(ACTION_UI_BACK, KEY_ESCAPE);
    QEngine->Options.ActionInputEnabled = 1;
    for (const Case& c : cases) {
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.NewGameMode = c.Mode;
        GameGlobal.Player.TownCentrePlacement = 0;
        GameGlobal.Player.Tools[TOOL_BUILDING].Active = 0;
        PopupKind = POPUP_TOWN_CENTRE;
        PopupResult = c.Result;
        QEngine->PostEffectWeight = 1.0f;
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        if (c.Back) {
            Press(KEY_ESCAPE);
        }
        const qeFloat3 stale(-7.0f, -7.0f, -7.0f);   // an outline of where the camera was before
        MinimapPanel.LastCameraPosition = stale;
        QEngine->Camera.Position = qeFloat3(300.0f, 80.0f, 200.0f);
        LogCapture log;
        GameUpdate();
        // The placement shows the minimap with the outline of the view as it stands.
        const qeFloat3 outlined = MinimapPanel.LastCameraPosition;
        const qeFloat3 expected = c.Starts ? QEngine->Camera.Position : stale;
        EXPECT_FLOAT_EQ(expected.x, outlined.x) << c.Name;
        EXPECT_FLOAT_EQ(expected.y, outlined.y) << c.Name;
        EXPECT_FLOAT_EQ(expected.z, outlined.z) << c.Name;
        EXPECT_EQ(c.Starts ? 1 : 0, GameGlobal.Player.TownCentrePlacement) << c.Name;
        EXPECT_EQ(c.Starts ? 0 : POPUP_TOWN_CENTRE, PopupKind) << c.Name;
        EXPECT_FLOAT_EQ(c.Starts ? 0.0f : 1.0f, QEngine->PostEffectWeight) << c.Name;
        if (c.Starts) {
            EXPECT_TRUE(log.Contains(c.Template)) << c.Name << ": " << log.Text();
            EXPECT_EQ(1, GameGlobal.Player.Tools[TOOL_BUILDING].Active) << c.Name;
        }
    }

    // The centre stands: the first left click on the world ends the placement.
    PopupKind = 0;
    GameGlobal.Player.TownCentrePlacement = 1;
    GameGlobal.Player.Tools[TOOL_BUILDING].Active = 1;
    CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    hall->Position = qeFloat3(640.0f, 20.0f, 480.0f);
    GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    GuiMouseFree = true;
    Input.Cursor.leftReleased = 1;
    LogCapture log;
    GameUpdate();
    Input.Cursor.leftReleased = 0;
    EXPECT_EQ(0, GameGlobal.Player.TownCentrePlacement);
    EXPECT_EQ(0, GameGlobal.Player.Tools[TOOL_BUILDING].Active);
    EXPECT_TRUE(log.Contains("ShowWelcomePanel"));
    EXPECT_FLOAT_EQ(640.0f, GetCameraTargetX(&QEngine->Camera));
    EXPECT_FLOAT_EQ(480.0f, GetCameraTargetZ(&QEngine->Camera));
    GameGlobal.Buildings.DeleteAllPointers();
}

// The hall's page ("Place your town hall") is on screen while the player places the first
// hall, however young the process, and the hall standing closes it: a page that came only
// after the hall stood would wait forever for it, and hold every later step. A hall placed
// before the page came (the next-step delay of a new game still ran) ends the hall's step
// unshown, and the next step's page follows.
TEST_F(GameUpdateTest, TheHallsTutorialPageComesDuringItsPlacementAndTheHallClosesIt)
{
    struct Case {
        const char* name;
        float       nextStepDelay;             // left of the delay when the placement starts
        int         pageBeforeHall;            // the step on screen when the hall is placed
    };
    const Case cases[] = {
        { "the page came with the placement", 0.0f, 0 },
        { "the hall placed before the page came", 2.0f, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QEngine->FrameDelta = 0.05f;
        GameGlobal.TutorialSteps.DeleteAllPointers();
        for (int i = 0; i < 18; i++) {
            GameGlobal.TutorialSteps.AddNew();
        }
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.TutorialNextStepDelay = c.nextStepDelay;
        GameGlobal.TutorialStartTimer = 0.0f;  // the first frames of the process
        GameGlobal.GameFlowState = EGPS_INGAME;
        PopupKind = POPUP_TOWN_CENTRE;
        PopupResult = POPUP_CONFIRMED;
        GameUpdate();
        ASSERT_EQ(1, GameGlobal.Player.TownCentrePlacement);
        UpdateTutorialSteps(false);
        EXPECT_EQ(c.pageBeforeHall, GameGlobal.TutorialCurrentStep);
        EXPECT_EQ(c.pageBeforeHall == 0 ? 1 : 0, GameGlobal.TutorialSteps[0]->State);

        CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        hall->Position = qeFloat3(640.0f, 20.0f, 480.0f);
        GuiMouseFree = true;
        Input.Cursor.leftReleased = 1;
        GameUpdate();
        Input.Cursor.leftReleased = 0;
        EXPECT_EQ(0, GameGlobal.Player.TownCentrePlacement);
        EXPECT_EQ(2, GameGlobal.TutorialSteps[0]->State) << "the hall stands and its step is not done";
        // With no page on screen the next page is step 1, after the start wait and the
        // next-step delay, never the hall's.
        for (int frame = 0; c.pageBeforeHall == -1 && frame < 400 && GameGlobal.TutorialCurrentStep == -1; frame++) {
            UpdateTutorialSteps(false);
        }
        if (c.pageBeforeHall == -1) {
            EXPECT_EQ(1, GameGlobal.TutorialCurrentStep) << "the page after the hall's is not step 1";
        }
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.TutorialSteps.DeleteAllPointers();
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.Player.TownCentrePlacement = 0;
    }
}

// The town hall's placement is the only way to a first building: whatever puts the building
// tool away before the hall stands (photo mode does), the frame update starts it again,
// once the camera is back; once the hall stands nothing is restarted.
TEST_F(GameUpdateTest, TheHallsPlacementComesBackWhenItsToolWasPutAway)
{
    struct Case {
        const char* Name;
        bool        ToolOn;
        bool        HallStands;
        int32_t     CameraMode;
        int32_t     Mode;
        const char* Restart;                   // the placement started again, or null
    };
    const Case cases[] = {
        { "put away", false, false, 0, 0, "SetPlayerAddingBuilding <Townhouse>" },
        { "put away, no statistics", false, false, 0, GAME_MODE_NO_STATISTICS, "SetPlayerAddingBuilding <RoyalHall>" },
        { "still on", true, false, 0, 0, nullptr },
        { "in photo mode it waits", false, false, CAMERA_MODE_FREE, 0, nullptr },
        { "the hall stands", false, true, 0, 0, nullptr },
    };
    for (const Case& c : cases) {
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.NewGameMode = c.Mode;
        GameGlobal.CameraMode = c.CameraMode;
        GameGlobal.Player.TownCentrePlacement = 1;
        GameGlobal.Player.Tools[TOOL_BUILDING].Active = c.ToolOn ? 1 : 0;
        if (c.HallStands) {
            GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        }
        Input.Cursor.leftReleased = 0;
        LogCapture log;
        GameUpdate();
        EXPECT_EQ(c.Restart || c.ToolOn ? 1 : 0, GameGlobal.Player.Tools[TOOL_BUILDING].Active) << c.Name;
        EXPECT_EQ(1, GameGlobal.Player.TownCentrePlacement) << c.Name;
        EXPECT_EQ(c.Restart ? 1 : 0, log.Count("SetPlayerAddingBuilding <")) << c.Name << ": " << log.Text();
        if (c.Restart) {
            EXPECT_TRUE(log.Contains(c.Restart)) << c.Name;
        }
        GameGlobal.Buildings.DeleteAllPointers();
    }

    // Through the photo mode's own key: in, the tools go; out, the hall's tool is back.
    Bind(ACTION_FREE_CAMERA, KEY_F);
    QEngine->Options.ActionInputEnabled = 1;
    GameGlobal.CameraMode = 0;
    GameGlobal.NewGameMode = 0;
    GameGlobal.Player.Tools[TOOL_BUILDING].Active = 1;
    Press(KEY_F);
    GameUpdate();
    EXPECT_EQ(CAMERA_MODE_FREE, GameGlobal.CameraMode);
    EXPECT_EQ(0, GameGlobal.Player.Tools[TOOL_BUILDING].Active);
    Input.keyStates[KEY_F] = {};
    Press(KEY_F);
    GameUpdate();
    Input.keyStates[KEY_F] = {};
    GameUpdate();
    EXPECT_EQ(0, GameGlobal.CameraMode);
    EXPECT_EQ(1, GameGlobal.Player.Tools[TOOL_BUILDING].Active);
    EXPECT_EQ(1, GameGlobal.Player.TownCentrePlacement);
    GameGlobal.Player.TownCentrePlacement = 0;
}

namespace {

// The trees' display pass asks where the building being placed stands and how far its
// work reaches: the ghost's position and the footprint's radius while the tool is on.
TEST_F(GameUpdateTest, TheTreesSeeTheBuildingBeingPlacedAndItsRadius)
{
    struct Case {
        const wchar_t* Kind;
        int32_t        Side;                   // the footprint in the buildings table, square
        int32_t        Quarters;               // turns of the ghost
        float          Radius;
    };
    const Case cases[] = {
        { L"Shelter", 3, 0, 11.625f },
        { L"Townhouse", 5, 1, 15.375f },
        { L"Townhouse", 5, 2, 15.375f },
    };
    InstallNatureServices();
    ASSERT_NE(nullptr, NatureServicesTable.PlacedBuilding);
    QE_Assembly* ghost = new QE_Assembly;
    GameGlobal.Player.PlacementGhost = ghost;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Radius);
        const int32_t kind = GetFieldId(32, c.Kind);
        ASSERT_GE(kind, 0);
        ASSERT_EQ(c.Side, QueryFieldInt(32, kind, 5));
        ASSERT_EQ(c.Side, QueryFieldInt(32, kind, 6));
        GameGlobal.Player.AddingTemplateIndex = kind;
        GameGlobal.Player.Tools[TOOL_BUILDING].Active = 1;
        ghost->SetPosition(qeFloat3(14.0f, 3.0f, -6.0f));
        ghost->Rotate(qeFloat3(0.0f, 1.57079633f * (float)c.Quarters, 0.0f));
        qeFloat3 at;
        float radius = -1.0f;
        LogCapture log;
        ASSERT_TRUE(NatureServicesTable.PlacedBuilding(&at, &radius));
        EXPECT_FLOAT_EQ(14.0f, at.x);
        EXPECT_FLOAT_EQ(-6.0f, at.z);
        EXPECT_FLOAT_EQ(c.Radius, radius);
        EXPECT_FALSE(log.Contains("Error")) << log.Text();

        GameGlobal.Player.Tools[TOOL_BUILDING].Active = 0;
        EXPECT_FALSE(NatureServicesTable.PlacedBuilding(&at, &radius));
        EXPECT_FALSE(log.Contains("Error")) << "asking every frame is no error";
        EXPECT_EQ(0.0f, GetAddingBuildingRadius());
        EXPECT_TRUE(log.Contains(
            "Error: There is no building that is currently being added! [GetAddingBuildingRadius]"));
    }
    GameGlobal.Player.PlacementGhost = nullptr;
    GameGlobal.Player.Tools[TOOL_BUILDING].Active = 1;
    qeFloat3 at;
    float radius = 0.0f;
    EXPECT_FALSE(NatureServicesTable.PlacedBuilding(&at, &radius)) << "a tool without its ghost places nothing";
    GameGlobal.Player.Tools[TOOL_BUILDING].Active = 0;
    delete ghost;
}

// The tooltip pass works out the work efficiency of the building being placed: for a
// woodcutter's lodge the trees within the radius of its footprint around the ghost (two of
// the three here) count; a kind whose site does not decide its work, and no placing at all,
// leave no estimate.
TEST_F(GameUpdateTest, TheTooltipEstimatesTheWorkOfAWoodcutterBeingPlaced)
{
    CContainer<CMVOrvaneTree> trees{ 4, 4 };
    CContainer<CMVOrvaneTree>* savedTrees = CityTrees.Trees;
    CityTrees.Trees = &trees;
    const qeFloat3 ghostAt(14.0f, 0.0f, -6.0f);
    for (const float dx : { 5.0f, 11.0f, 12.0f }) {   // the lodge's radius is 3 x 1.875 + 6 = 11.625
        trees.AddNew()->Position = qeFloat3(ghostAt.x + dx, 0.0f, ghostAt.z);
    }
    QE_Assembly* ghost = new QE_Assembly;
    ghost->SetPosition(ghostAt);
    GameGlobal.Player.PlacementGhost = ghost;
    struct Case {
        const wchar_t* Kind;
        bool           ToolOn;
        float          Expected;
    };
    const Case cases[] = {
        { L"WoodcuttersLodge", true, 60.0f + 0.35f * 2.0f },
        { L"Woodshed", true, -1.0f },
        { L"WoodcuttersLodge", false, -1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Kind, c.Kind + wcslen(c.Kind)) + (c.ToolOn ? ", tool on" : ", tool off"));
        const int32_t kind = GetFieldId(32, c.Kind);
        ASSERT_GE(kind, 0);
        GameGlobal.Player.AddingTemplateIndex = kind;
        GameGlobal.Player.Tools[TOOL_BUILDING].Active = c.ToolOn ? 1 : 0;
        PlacementWorkEfficiency = -7.0f;       // what no pass leaves
        UpdateTooltipPanel();
        EXPECT_NEAR(c.Expected, PlacementWorkEfficiency, 0.001f);
    }
    GameGlobal.Player.Tools[TOOL_BUILDING].Active = 0;
    GameGlobal.Player.PlacementGhost = nullptr;
    delete ghost;
    CityTrees.Trees = savedTrees;
}

// The trees run on the game's time: a felled tree sinks not at all while the town is paused
// and twice as fast at double speed, whatever the frame took.
TEST_F(GameUpdateTest, AFelledTreeSinksOnTheGameTime)
{
    InstallNatureServices();
    CContainer<CMVOrvaneTree> owned{ 4, 4 };
    CityTreeList list;
    list.Trees = &owned;
    list.DrawTrees = 0;
    CMVOrvaneTree* tree = owned.AddNew();
    tree->Run.Falling = 1;
    tree->Run.FallTime = 9.0f;                 // down, sinking into the ground
    list.FallingTrees.Add(tree);
    struct Row { float game, fallTime, sinkTime; };
    const Row rows[] = { { 0.0f, 9.0f, 0.0f }, { 0.5f, 9.5f, 0.5f }, { 1.0f, 10.5f, 1.5f } };
    QEngine->FrameDelta = 0.5f;
    for (const Row& row : rows) {
        QEngine->GameDelta = row.game;
        UpdateTrees(&list);
        EXPECT_FLOAT_EQ(row.fallTime, tree->Run.FallTime) << "game time " << row.game;
        EXPECT_FLOAT_EQ(row.sinkTime, tree->Run.SinkTime) << "game time " << row.game;
    }
}

} // namespace
