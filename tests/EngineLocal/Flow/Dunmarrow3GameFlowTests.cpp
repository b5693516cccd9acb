// The game flow: the city's difficulty values and the stored-panel rule as tables; the
// resumable load answering once per load; a new game on the shipped map and a saved game
// both entering the game through LoadNewGamePreUpdate, with their log lines in order and
// the map's level loaded; loads that cannot go on going back to the front end; and the
// whole road from the main loop's first pass through the front end into the game, and a
// grid switched on in one game drawn on the next one's terrain.
#include <gtest/gtest.h>
#include "Dunmarrow3GameFlow.h"
#include "GamePanelRegistration.h"
#include "Dunmarrow3GameInit.h"
#include "Dunmarrow3Main.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Tutorial.h"
#include "Dunmarrow3Villagers.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityStock.h"
#include "QDL2_EngineInit.h"
#include "QDL2_FloatingLabels.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "QDL2_Requirements.h"
#include "Morvane_TradingList.h"
#include "Morvane_Terrain.h"
#include "GridModes.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "MainMenu.h"
#include "PopupPanel.h"
#include "QE_Input.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "GameFlowFixtures.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The position in text after the last of the parts, each found after the one before;
// std::string::npos names the first part missing.
std::string FirstMissingInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& part : parts) {
        const size_t found = text.find(part, at);
        if (found == std::string::npos) {
            return part;
        }
        at = found + part.size();
    }
    return "";
}

// The lines of a load, in the order the game writes them.
const std::vector<std::string> NewGameLines = {
    "LoadSaveOrNewGame() 3  FSG: 0 <FlowTown>",
    "IMainGameLoop EGPS_LOADNEWGAME",
    "ReleaseAllScripts",
    "LoadNewGame<FlowTown>>>>>>>>>>",
    "LoadNewGame0",
    "LoadNewGame1",
    "LoadNewGame2",
    "LoadNewGame3",
    "LoadTimer_1_",
    "LoadGameWorld <Thornmere> <Data\\Maps\\Thornmere\\Map.lev> level <MAP>",
    "LoadTimer_2_",
    "LoadTimer_3_",
    "LoadTimer_4_",
    "LoadNewGameFirstTime: UpdateWorldFirstTime:",
    "LoadTimer_5_",
    "LoadNewGameFirstTime: MM>>>TM",
    "LoadTimer_5A_",
    "LoadTimer_5B_",
    "GameplayStatus: 1",
    "RunWeatherEntryFirstTimeInYear Day:0 ",
    "LoadSaveOrNewGame <<<<<<<",
    "LoadTimer_6_",
    "LoadSaveOrNewGame-LoadNewGame:",
    "LoadNewGamePreUpdate<<<<<<<",
};

void RequestSavedGame(const wchar_t* name)
{
    GameStartSettings& request = GameGlobal.StartSettings;
    request = GameStartSettings();
    request.LoadFromSave = true;
    copywchar(name, START_PATH_UNITS, request.LoadGamePath);
    GameGlobal.GameFlowState = EGPS_LOADSAVEDGAME;
}

}   // namespace

// ---------------------------------------------------------------------------------
// Rules

TEST(GameFlowRules, CityDifficultyValuesByTheGamesDifficulty)
{
    struct Case { int32_t Difficulty; int32_t Want[3]; } cases[] = {
        { 0, { 7, 3, 2 } }, { 1, { 9, 5, 2 } }, { 2, { 10, 6, 3 } }, { 3, { 12, 7, 4 } },
        { -1, { 7, 3, 2 } }, { 4, { 7, 3, 2 } }, { 1000, { 7, 3, 2 } },   // any other value counts as 0
    };
    for (const Case& c : cases) {
        const CityDifficultyValues values = GetCityDifficultyValues(c.Difficulty);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(c.Want[i], values.Values[i]) << c.Difficulty << " value " << i;
        }
    }
}

// A panel of 300 x 200 on a screen of 1920 x 1080: an edge that would pass the screen
// lands 50 units inside it; an edge at or inside the screen stays; only a negative
// vertical position is raised to 0.
TEST(GameFlowRules, StoredPanelsComeBackInsideTheScreen)
{
    const qeFloat2 screen(1920.0f, 1080.0f);
    struct Case { float X, Y, W, H; float WantX, WantY; } cases[] = {
        { 100.0f, 120.0f, 300.0f, 200.0f, 100.0f, 120.0f },
        { 1700.0f, 100.0f, 300.0f, 200.0f, 1570.0f, 100.0f },     // past the right edge
        { 1620.0f, 100.0f, 300.0f, 200.0f, 1620.0f, 100.0f },     // right edge on the screen's edge
        { 1600.0f, 100.0f, 300.0f, 200.0f, 1600.0f, 100.0f },     // 20 inside: stays
        { 100.0f, 900.0f, 300.0f, 200.0f, 100.0f, 830.0f },       // past the bottom
        { 5000.0f, 5000.0f, 300.0f, 200.0f, 1570.0f, 830.0f },
        { 100.0f, -30.0f, 300.0f, 200.0f, 100.0f, 0.0f },
        { -40.0f, 100.0f, 300.0f, 200.0f, -40.0f, 100.0f },       // left of the screen: kept
        { 10.0f, 10.0f, 300.0f, 1200.0f, 10.0f, 0.0f },           // taller than the screen: top at 0
    };
    for (const Case& c : cases) {
        const qeFloat2 position = ClampStoredPanelPosition(qeFloat2(c.X, c.Y), qeFloat2(c.W, c.H), screen);
        EXPECT_FLOAT_EQ(c.WantX, position.x) << c.X << ", " << c.Y;
        EXPECT_FLOAT_EQ(c.WantY, position.y) << c.X << ", " << c.Y;
    }
}

// ---------------------------------------------------------------------------------
// Loads on the shipped data, without a device

class GameFlowLoad : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        RegisterGamePanels();                  // the front end that the loads leave and come back to
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallGameWorldServices();
        InstallGameWeatherServices();
        GameGlobal.Player.Weather.InitWeatherVisualManager();
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        GameGlobal.GameState = GS_FRONTEND;
        GameGlobal.GameCalendar.DayOfYear = 0;
    }
    void TearDown() override
    {
        GlobalThreads.HoldTextureAndMeshThread();   // a load lets the loader thread work on this root
        ResetGameGlobalsAfterTest();
        ReleaseGuiStyles();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

// A wait ends in the call that starts it when nothing is pending: step 10 then leaves the
// load at 12 and step 12 at 14. The map's ship model streams in, and a texture can still be
// in a loader, so the mesh wait holds the load at step 11 and the texture wait at step 13
// until the loaders (pumped here as the game's texture-and-mesh thread pumps them) are
// done. The answer is 1 once, after the last step, and the next load starts again at step 0.
TEST_F(GameFlowLoad, LoadStepAnswersOneOnceAndTheNextLoadStartsAtZero)
{
    RequestNewGame(L"Thornmere");
    LogCapture log;
    EXPECT_EQ(-1, LoadStep);
    std::vector<int32_t> stepsBefore;
    std::vector<int32_t> stepsAfter;
    int32_t answer = 0;
    for (const ULONGLONG end = GetTickCount64() + 120000; answer == 0 && GetTickCount64() < end;) {
        if (LoadStep == 1 || LoadStep == 2) {
            Sleep(1);                              // the loader thread lets go meanwhile
        }
        if (LoadStep == 11) {
            UpdateMeshManager();
            Sleep(1);
        }
        if (LoadStep == 13) {
            UpdateTextureManager();
            Sleep(1);
        }
        stepsBefore.push_back(LoadStep);
        answer = LoadNewGameFirstTime(L"FlowTown");
        stepsAfter.push_back(LoadStep);
    }
    ASSERT_EQ(1, answer);
    stepsBefore.erase(std::unique(stepsBefore.begin(), stepsBefore.end()), stepsBefore.end());
    std::vector<int32_t> wantBefore = { -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17 };
    for (int32_t waitStep : { 11, 13 }) {   // a held wait shows once, before the step after it
        if (std::find(stepsBefore.begin(), stepsBefore.end(), waitStep) != stepsBefore.end()) {
            wantBefore.insert(std::find(wantBefore.begin(), wantBefore.end(), waitStep + 1), waitStep);
        }
    }
    EXPECT_EQ(wantBefore, stepsBefore);
    EXPECT_EQ(-1, stepsAfter.back());
    EXPECT_EQ(0, GameGlobal.LoadingFlag);
    EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    EXPECT_EQ(std::string("FlowTown"), Narrow(GameGlobal.GameFileName));
    EXPECT_EQ(1, log.Count("LoadNewGame<FlowTown>>>>>>>>>>"));

    EXPECT_EQ(0, LoadNewGameFirstTime(L"FlowTown"));   // a second load begins at step 0
    EXPECT_EQ(1, LoadStep);
    EXPECT_EQ(2, log.Count("LoadNewGame<FlowTown>>>>>>>>>>"));
    EXPECT_EQ(1, GameGlobal.LoadingFlag);
}

// The road the frame step takes: the request of a new game on the shipped map is loaded
// inside LoadNewGamePreUpdate, the map's level is loaded and enabled, and the game is
// entered paused with the town-centre placement open. The script camera and the weather
// start afresh.
TEST_F(GameFlowLoad, ANewGameOnTheSampleMapEntersTheGamePaused)
{
    CCamera scriptCamera;
    CameraController.attachCamera(&scriptCamera);
    CameraController.PositionMode = 2;
    GameGlobal.Player.Weather.CurrentWeather = 5;
    Input.Mode = 1;
    ResetMusicManager();
    LoadMusicList();                           // the core initialisation's reading of the music list
    RequestNewGame(L"Thornmere");
    copywchar(L"Second", 256, GameGlobal.LoadSecondName);
    LogCapture log;
    LoadNewGamePreUpdate();

    EXPECT_EQ("", FirstMissingInOrder(log.Text(), NewGameLines));
    EXPECT_EQ(GS_INGAME, GameGlobal.GameState);
    EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    EXPECT_EQ(1, TownLoaded);                  // the main menu offers the town from now on
    EXPECT_EQ(-1, LoadStep);
    EXPECT_EQ(0, GameGlobal.LoadingFlag);
    EXPECT_EQ(1, GameGlobal.NewGameStarted);   // the second name was given
    // The map's level, loaded and enabled, is the world's one level.
    CMorvane_Level* level = GameGlobal.World.GetLevelByKeyName(L"MAP");
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(1, level->Enabled);
    EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
    EXPECT_EQ(&GameGlobal.World, QEngine->World);
    // Paused, with the town-centre placement open.
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);
    EXPECT_FLOAT_EQ(1.0f, QEngine->PostEffectWeight);
    EXPECT_FLOAT_EQ(0.7f, GameGlobal.Flow.NewGameCameraBlend);
    EXPECT_EQ(POPUP_TOWN_CENTRE_PLACEMENT, PopupKind);
    EXPECT_TRUE(IsTownCentrePopupOpen());
    EXPECT_EQ(0, GameGlobal.Flow.ResumedFromSave);
    // In the game: keyboard and mouse, the world set up by the frame, the camera at the start.
    EXPECT_EQ(0, Input.Mode);
    EXPECT_EQ(1, QEngine->InGame);
    EXPECT_EQ(0, QEngine->AwaitingFirstGame);
    EXPECT_EQ(0, GameGlobal.CameraMode);
    EXPECT_FLOAT_EQ(-64.0f, GameGlobal.StartPosition.x);   // the town hall on the map's plain
    EXPECT_EQ(1, QEngine->RunGameCounter);
    // The script camera was reset and the day's weather entry ran.
    EXPECT_EQ(nullptr, CameraController.Controlled);
    EXPECT_EQ(0, CameraController.PositionMode);
    EXPECT_NE(5, GameGlobal.Player.Weather.CurrentWeather);
    EXPECT_EQ(SaveFormatVersion, GameGlobal.SaveVersion);
    EXPECT_FLOAT_EQ(50.0f, GameGlobal.CameraDistance);
    // The annual log begins with the year's heading (the year shown) and the founding.
    CContainer<AnnualLogEntry>& annual = *GetAnnualLog();
    ASSERT_LE(2u, annual.ElementNum());
    EXPECT_EQ(ANNUAL_LOG_YEAR_HEADING, annual[0]->Sort);
    EXPECT_EQ(GameGlobal.GameCalendar.Year + 1, annual[0]->N1);
    EXPECT_EQ(2, annual[1]->Sort);
    EXPECT_EQ(std::wstring(L"LOG_TownFounded"), annual[1]->Key);
    // The in-game channel plays the first in-game track of the music list, the one its
    // reader loaded (so the game's start kept it rather than loading it again).
    const MusicManager* music = GetMusicManager();
    EXPECT_EQ(MUSIC_STATE_GAME, music->State);
    ASSERT_LE(0, music->GameSlot);
    EXPECT_EQ(std::wstring(FIRST_GAME_TRACK), music->Playlist[0]->Name);
    EXPECT_FALSE(log.Contains("StartMusic: Last:"));
    EXPECT_FALSE(log.Contains("Error! StartMusic"));
    EXPECT_TRUE(log.Contains("ResumeGameMusic Slot:" + std::to_string(music->GameSlot)));
    ResetMusicManager();
}

// A saved game ends in the game as a new game does: the game state and the flow state
// are in the game, the last game's level went first (one level, not two), and the HUD
// comes back; the frame's game update then moves the loaded world on.
TEST_F(GameFlowLoad, ASavedGameEndsInTheGameLikeANewGame)
{
    RequestNewGame(L"Thornmere");
    LoadNewGamePreUpdate();
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);
    MakeFolders(L"Saves");
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\FlowSave.zrs"));

    RequestSavedGame(L"Saves\\FlowSave.zrs");
    LogCapture log;
    LoadNewGamePreUpdate();
    EXPECT_EQ("", FirstMissingInOrder(log.Text(), { "LoadSaveOrNewGame() 2  FSG: 0 <Saves\\FlowSave.zrs>", "IMainGameLoop EGPS_LOADSAVEDGAME",
                                                    "LoadNewGame<Saves\\FlowSave.zrs>>>>>>>>>>", "SaveVersion <149>", "GameplayStatus: 1",
                                                    "LoadSaveOrNewGame <<<<<<<", "LoadNewGamePreUpdate<<<<<<<" }));
    EXPECT_FALSE(log.Contains("Error! LoadSavedGame"));
    EXPECT_EQ(GS_INGAME, GameGlobal.GameState);
    EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    EXPECT_EQ(1u, GameGlobal.World.Levels.ElementNum());
    EXPECT_EQ(1u, GameGlobal.LoadedLevels.ElementNum());
    EXPECT_NE(nullptr, GameGlobal.World.GetLevelByKeyName(L"MAP"));
    EXPECT_EQ(std::string("Thornmere"), Narrow(GameGlobal.StartSettings.LoadMapKey));   // from the file
    EXPECT_EQ(1, GameGlobal.Flow.ResumedFromSave);
    // This town was saved before its centre stood (no buildings in it): it goes on with
    // the question of the town centre, as a new town does, and not with a game over for
    // want of villagers. A town whose buildings stand gets its HUD back instead.
    EXPECT_EQ(POPUP_TOWN_CENTRE_PLACEMENT, PopupKind);
    EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID));
    EXPECT_FALSE(IsPanelVisible(4));
    EXPECT_FLOAT_EQ(0.0f, QEngine->TimeScale);

    GameGlobal.World.MinuteAccumulator = 0.0f;
    QEngine->RealFrameDelta = 0.25f;
    UpdateGameWorld();
    EXPECT_FLOAT_EQ(0.25f, GameGlobal.World.MinuteAccumulator);
}

// The new town stands when the world is built: after step 5 the settlers of the
// starting-population choice and the start stock are there (the start script and the
// steps after it find them), and the town's founding lines of the annual log follow at
// the end of the load without a second set of settlers.
TEST_F(GameFlowLoad, TheNewTownStandsOnceTheWorldIsBuilt)
{
    RequestNewGame(L"Thornmere");
    GameGlobal.StartSettings.StartSettlers = 1;          // 9 adults, 5 children, 2 infants
    GameGlobal.StartSettings.StartResources = 0;
    const int32_t coin = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
    ASSERT_LE(0, coin);
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    const uint32_t first = humans.ElementNum();   // villagers an earlier load of this program left
    const uint32_t logBefore = GetAnnualLog()->ElementNum();
    // Steps 1 and 2 wait for the loader threads to let go of what an earlier load of this
    // program queued; on a busy machine that takes longer than a count of calls.
    const ULONGLONG waitEnd = GetTickCount64() + 120000;
    while (LoadStep != 6 && GetTickCount64() < waitEnd) {
        if (LoadStep == 1 || LoadStep == 2) {
            Sleep(1);                              // the loader thread works meanwhile
        }
        ASSERT_EQ(0, LoadNewGameFirstTime(L"FlowTown"));
    }
    ASSERT_EQ(6, LoadStep);
    ASSERT_EQ(first + 16u, humans.ElementNum());
    EXPECT_FLOAT_EQ(200.0f, GameGlobal.Player.Resources.GetResourceQuantity(coin));
    EXPECT_EQ(logBefore, GetAnnualLog()->ElementNum()) << "the founding is written at the end of the load";
    // The settlers gather at the town-hall spot the map names.
    ASSERT_TRUE(MapGaveStartPosition());
    EXPECT_FLOAT_EQ(floorf(GameGlobal.StartPosition.x) + 0.5f, humans[first]->Position.x);
    EXPECT_FLOAT_EQ(floorf(GameGlobal.StartPosition.z) - 6.0f + 0.5f, humans[first]->Position.z);

    for (const ULONGLONG end = GetTickCount64() + 120000; LoadStep != -1 && GetTickCount64() < end;) {
        if (LoadStep == 11) {
            UpdateMeshManager();
            Sleep(1);
        }
        if (LoadStep == 13) {
            UpdateTextureManager();
            Sleep(1);
        }
        LoadNewGameFirstTime(L"FlowTown");
    }
    ASSERT_EQ(-1, LoadStep);
    EXPECT_EQ(first + 16u, humans.ElementNum()) << "one set of settlers";
    EXPECT_FLOAT_EQ(200.0f, GameGlobal.Player.Resources.GetResourceQuantity(coin));
    ASSERT_EQ(logBefore + 2, GetAnnualLog()->ElementNum());
    EXPECT_EQ(std::wstring(L"LOG_TownFounded"), (*GetAnnualLog())[logBefore + 1]->Key);
}

// A saved town keeps the profession counts its file brings: its set-up empties them before
// the file is read, not after, and makes no settlers of its own.
TEST_F(GameFlowLoad, ASavedTownKeepsTheProfessionCountsOfItsFile)
{
    RequestNewGame(L"Thornmere");
    LoadNewGamePreUpdate();
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);
    const uint32_t settlers = GameGlobal.Villagers.Humans.ElementNum();
    ASSERT_EQ(12u, settlers);
    GameGlobal.Player.ProfessionCounts[3] = 5;
    GameGlobal.Player.ProfessionCounts[1] = 2;
    MakeFolders(L"Saves");
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Counts.zrs"));
    GameGlobal.Player.ProfessionCounts[3] = 0;
    int32_t adults = 0;
    for (uint32_t i = 0; i < settlers; i++) {
        adults += GameGlobal.Villagers.Humans[i]->Age >= 144 ? 1 : 0;
    }
    ASSERT_GT(adults, 0);
    GameGlobal.Player.AdultCount = 0;          // as in a fresh process: the file keeps no adult count

    RequestSavedGame(L"Saves\\Counts.zrs");
    LoadNewGamePreUpdate();
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);
    EXPECT_EQ(5, GameGlobal.Player.ProfessionCounts[3]);
    EXPECT_EQ(2, GameGlobal.Player.ProfessionCounts[1]);
    EXPECT_EQ(settlers, GameGlobal.Villagers.Humans.ElementNum()) << "the file's villagers, no new settlers";
    // The loaded villagers are counted at once: the day's reconcile of the trades' counts
    // takes the free adults as the adults less the trades.
    EXPECT_EQ(adults, GameGlobal.Player.AdultCount) << "the loaded town's adults are not counted";
}

// Where the settlers gather: beside the city's first building (4 back in x and z), else at
// the town-hall spot of the map, else, on a map that names none, at the fixed spot (12, 0).
TEST_F(GameFlowLoad, TheSettlersGatherBesideTheFirstBuildingOrTheMapsStartOrAFixedSpot)
{
    struct Case { const char* What; bool Map; bool Building; float X, Z; } cases[] = {
        { "no map start, no building", false, false, 12.0f, 0.0f },
        { "the map's start", true, false, 0.0f, 0.0f },  // read below from the map
        { "a building at (100, 0, 60)", true, true, 96.0f, 56.0f },
    };
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (const Case& c : cases) {
        ReleaseGameWorld();
        float x = c.X, z = c.Z;
        if (c.Map) {
            ASSERT_EQ(0, LoadGameWorld(L"Thornmere")) << c.What;
            ASSERT_TRUE(MapGaveStartPosition());
            if (!c.Building) {
                x = floorf(GameGlobal.StartPosition.x);
                z = floorf(GameGlobal.StartPosition.z);
            }
        }
        EXPECT_EQ(c.Map, MapGaveStartPosition()) << c.What;
        CMVOrvaneProductionBuilding* building = nullptr;
        if (c.Building) {
            building = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
            building->Position = qeFloat3(100.0f, 0.0f, 60.0f);
        }
        humans.DeleteAllPointers();
        CreateStartingVillagers(StartingPopulationOf(0));
        ASSERT_EQ(12u, humans.ElementNum()) << c.What;
        EXPECT_FLOAT_EQ(x + 0.5f, humans[0]->Position.x) << c.What << ": the first adult";
        EXPECT_FLOAT_EQ(z - 6.0f + 0.5f, humans[0]->Position.z) << c.What;
        EXPECT_FLOAT_EQ(x + 0.5f, humans[7]->Position.x) << c.What << ": the first child";
        EXPECT_FLOAT_EQ(z - 7.0f + 0.5f, humans[7]->Position.z) << c.What;
        EXPECT_FLOAT_EQ(z - 8.0f + 0.5f, humans[10]->Position.z) << c.What << ": the first infant";
        if (building) {
            GameGlobal.Buildings.ClearPointers();
            delete building;
        }
    }
    humans.DeleteAllPointers();
}

// The new-game reset puts the weather back to its no-entry state (11) without a switch and
// starts the world's minute clock again.
TEST_F(GameFlowLoad, TheResetStartsTheWeatherAndTheMinuteClockAfresh)
{
    GameGlobal.Player.Weather.CurrentWeather = 5;
    GameGlobal.World.MinuteAccumulator = 42.0f;
    for (int i = 0; i < 4; i++) {
        GameGlobal.World.MinuteCounters[i] = 3 + i;
    }
    ResetGameValues();
    EXPECT_EQ(WEATHER_DEFAULT_STATE, GameGlobal.Player.Weather.CurrentWeather);
    EXPECT_EQ(11, GameGlobal.Player.Weather.CurrentWeather);
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.World.MinuteAccumulator);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(0, GameGlobal.World.MinuteCounters[i]) << i;
    }
}

// A new town starts with one switch per row of the requirement table, all off, the settlers
// of its starting-population choice and the first trade offers; a saved town comes back with
// the states of its switches, a key the table no longer has among them, and none doubled.
TEST_F(GameFlowLoad, TheTownsRequirementSwitchesComeFromTheTableAndASaveKeepsTheirStates)
{
    RequestNewGame(L"Thornmere");
    GameGlobal.StartSettings.StartSettlers = 2;
    TradingList.ListIndex = 1;                 // the list a game before had
    LogCapture start;
    LoadNewGamePreUpdate();
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);
    EXPECT_FALSE(start.Contains("Error! LoadTradingList")) << "the first trade offers are read";
    CContainer<SaveRequirement>& list = GameGlobal.Saved.Requirements;
    const uint32_t rows = (uint32_t)GetBaseRowCount(48);
    ASSERT_EQ(rows, list.ElementNum());
    for (uint32_t i = 0; i < rows; i++) {
        EXPECT_EQ(0, list[i]->Enabled) << i;
    }
    EXPECT_EQ(19u, GameGlobal.Villagers.Humans.ElementNum()) << "10 adults, 6 children and 3 infants";
    EXPECT_EQ(0, TradingList.ListIndex) << "a new town trades by the first list";

    EXPECT_TRUE(EnableRequirementInList(L"REQ_STONE_HOUSE"));
    SaveRequirement* old = list.AddNew();
    copywchar(L"REQ_FROM_AN_OLDER_TABLE", SAVE_NAME_UNITS, old->Name);
    old->Enabled = 1;
    MakeFolders(L"Saves");
    ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Switches.zrs"));

    RequestSavedGame(L"Saves\\Switches.zrs");
    LoadNewGamePreUpdate();
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);
    ASSERT_EQ(rows + 1, list.ElementNum());
    EXPECT_TRUE(IsRequirementEnabled(L"REQ_STONE_HOUSE"));
    EXPECT_FALSE(IsRequirementEnabled(L"REQ_TOWNHOUSE"));
    EXPECT_TRUE(IsRequirementEnabled(L"REQ_FROM_AN_OLDER_TABLE"));

    // The next new town starts with every switch off again.
    RequestNewGame(L"Thornmere");
    LoadNewGamePreUpdate();
    ASSERT_EQ(rows, list.ElementNum());
    EXPECT_FALSE(IsRequirementEnabled(L"REQ_STONE_HOUSE"));
    EXPECT_EQ(12u, GameGlobal.Villagers.Humans.ElementNum()) << "the first choice: 7 adults, 3 children, 2 infants";
}

// A new game after another game starts from a fresh game's saved values: no fire, riot,
// campaign stage or saved lists of the game before, while the town name, banner and
// start month that the new-game panels chose before the load are kept.
TEST_F(GameFlowLoad, ANewGameTakesNothingOverFromTheGameBefore)
{
    SavedGameValues& s = GameGlobal.Saved;
    s.FireActive = 1;
    s.FireTimeLeft = 12.0f;
    s.RiotActive = 1;
    GameGlobal.Quests.CampaignStarted = 3;
    GameGlobal.GameEvents.EventCounter = 7;
    CreateNewEvent(&GameGlobal.GameEvents, 1, 30.0f, 0);
    GameGlobal.Player.UnlockedCattle.AddNew();
    GameGlobal.Notifications.Notices.Add(new HUDNotification());
    *GameGlobal.Player.UnlockedSeeds.AddNew() = 2;
    *GameGlobal.Player.UnlockedSeedlings.AddNew() = 3;
    GameGlobal.Player.ProfessionCounts[3] = 5;
    GameGlobal.Player.TownHallLevel = 2;
    // Labels over objects of the game before: the switch empties the whole list, since
    // their objects do not outlive that game.
    FloatingLabelList labels;
    FloatingLabelList* const ownList = GameGlobal.TimedMarkerList;
    GameGlobal.TimedMarkerList = &labels;
    for (const wchar_t* text : { L"first", L"second", L"third" }) {
        AddFloatingLabel(&labels, 5.0f, text, nullptr);
    }

    RequestNewGame(L"Thornmere");
    copywchar(L"Elmstead", SAVE_NAME_UNITS, s.TownName);
    s.MapPreset = 2;
    InitDayCycle(&GameGlobal.GameCalendar, 4);
    LoadNewGamePreUpdate();
    GameGlobal.TimedMarkerList = ownList;
    ASSERT_EQ(GS_INGAME, GameGlobal.GameState);

    EXPECT_EQ(0u, labels.Records.ElementNum());
    EXPECT_EQ(0, labels.Busy);
    EXPECT_EQ(0, s.FireActive);
    EXPECT_FLOAT_EQ(0.0f, s.FireTimeLeft);
    EXPECT_EQ(0, s.RiotActive);
    EXPECT_EQ(0, GameGlobal.Quests.CampaignStarted);
    EXPECT_EQ(0, GameGlobal.GameEvents.EventCounter);
    EXPECT_EQ(0u, GameGlobal.GameEvents.Events.ElementNum());
    EXPECT_EQ(0u, GameGlobal.Player.UnlockedCattle.ElementNum());
    EXPECT_EQ(0u, GameGlobal.Notifications.Notices.ElementNum());
    EXPECT_EQ(0u, GameGlobal.Player.UnlockedSeeds.ElementNum());
    EXPECT_EQ(0u, GameGlobal.Player.UnlockedSeedlings.ElementNum());
    EXPECT_EQ(std::string("Elmstead"), Narrow(s.TownName));
    EXPECT_EQ(2, s.MapPreset);
    EXPECT_EQ(4, GameGlobal.GameCalendar.Month);
    EXPECT_EQ(0, GameGlobal.Player.ProfessionCounts[3]) << "the profession counts of the game before";
    EXPECT_EQ(0, GameGlobal.Player.TownHallLevel) << "the hall level of the game before";
}

// A creative town balances its villagers' professions from its start (its farm fields find
// their farmers without the job board); a common game keeps the switch the front end set.
TEST_F(GameFlowLoad, ACreativeTownSwitchesTheAutomaticJobsOn)
{
    const int32_t kept = GameGlobal.NewGameMode;
    struct Case { int32_t Mode; uint8_t Before; uint8_t After; } cases[] = {
        { GAME_MODE_NO_STATISTICS, 0, 1 }, { 0, 0, 0 }, { 1, 0, 0 },
    };
    for (const Case& c : cases) {
        GameGlobal.NewGameMode = c.Mode;
        GameGlobal.Saved.AutomaticJobs = c.Before;
        RequestNewGame(L"Thornmere");
        LoadNewGamePreUpdate();
        ASSERT_EQ(GS_INGAME, GameGlobal.GameState) << c.Mode;
        EXPECT_EQ(c.After, GameGlobal.Saved.AutomaticJobs) << "mode " << c.Mode;
    }
    GameGlobal.NewGameMode = kept;
    GameGlobal.Saved.AutomaticJobs = 0;
}

// Loads that cannot go on: a saved game whose file is missing, cut in its header or of a
// later version (refused before its map is loaded), and a new game on a map the maps table
// does not name. All go back to the front end, the load ends and the game is not entered.
TEST_F(GameFlowLoad, LoadsThatCannotGoOnGoBackToTheFrontEnd)
{
    // A header of a version after this program's, naming a map that loads.
    std::string future(4 + 64 * 2, '\0');
    const int32_t later = SaveFormatVersion + 1;
    memcpy(&future[0], &later, 4);
    for (size_t i = 0; i < 9; i++) {
        future[4 + i * 2] = "Thornmere"[i];
    }
    struct Case { bool Saved; const wchar_t* Name; const char* Bytes; size_t Size; const char* Line; const wchar_t* Told; } cases[] = {
        { true, L"Saves\\Missing.zrs", nullptr, 0, "Error! LoadSavedGame <Saves\\Missing.zrs> failed; back to the front end",
          L"The saved game could not be read: the file is missing, damaged or from an unknown version. "
          L"(Saves\\Missing.zrs)" },
        { true, L"Saves\\Cut.zrs", "\x95\0\0\0T\0h", 7, "Error! ReadSaveMapKey <Saves\\Cut.zrs> header cut short",
          L"The saved game could not be read: the file is missing, damaged or from an unknown version. "
          L"(Saves\\Cut.zrs)" },
        { true, L"Saves\\Later.zrs", future.data(), future.size(),
          "Error! ReadSaveMapKey <Saves\\Later.zrs> header of no known version",
          L"The saved game could not be read: the file is missing, damaged or from an unknown version. "
          L"(Saves\\Later.zrs)" },
        { false, L"Nowhere", nullptr, 0, "Error! LoadNewGame <FlowTown> map <Nowhere> not loaded; back to the front end",
          L"The map of this game could not be loaded. (Nowhere)" },
    };
    LoadTextTable(&MainTextList, L"Data\\Texts\\english\\misc.txt");   // the popup's texts
    for (const Case& c : cases) {
        DeleteFileW(L"Saves\\Missing.zrs");
        if (c.Bytes) {
            MakeFolders(L"Saves");
            ASSERT_TRUE(WriteFileBytes(c.Name, std::string(c.Bytes, c.Size))) << c.Line;
        }
        if (c.Saved) {
            RequestSavedGame(c.Name);
        } else {
            RequestNewGame(c.Name);
        }
        LogCapture log;
        LoadNewGamePreUpdate();
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        EXPECT_FALSE(log.Contains("GameplayStatus:")) << c.Line;
        EXPECT_EQ(c.Saved, !log.Contains("LoadGameWorld")) << c.Line;   // a refused save loads no map
        EXPECT_EQ(GS_ENTERFRONTEND, GameGlobal.GameState) << c.Line;
        EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState) << c.Line;
        EXPECT_EQ(-1, LoadStep) << c.Line;
        EXPECT_EQ(0, GameGlobal.LoadingFlag) << c.Line;
        // The player is back on the main menu over its background, with no town to continue.
        EXPECT_TRUE(IsPanelVisible(41)) << c.Line;
        EXPECT_TRUE(IsPanelVisible(40)) << c.Line;
        EXPECT_EQ(0, TownLoaded) << c.Line;
        // Over the menu the popup's load-failed notice tells why.
        EXPECT_TRUE(IsPanelVisible(POPUP_PANEL_ID)) << c.Line;
        EXPECT_EQ(POPUP_LOAD_FAILED, PopupKind) << c.Line;
        CGuiPanel* popup = GetPanelById(POPUP_PANEL_ID);
        ASSERT_NE(nullptr, popup);
        EXPECT_STREQ(c.Told, popup->GetLabel(L"LAB_TEXT")->GetText()) << c.Line;
        HidePanel(POPUP_PANEL_ID);
        PopupKind = POPUP_KIND_NONE;
        HidePanel(41);
        HidePanel(40);
    }
    ClearTextTable(&MainTextList);
}

// ---------------------------------------------------------------------------------
// The whole road, from the main loop's first pass

namespace {

::testing::Environment* const Threads = AddFileTestEnvironment(new FlowThreadsEnvironment);

}   // namespace

// The front end's request is all it takes: the frame step's game-flow check runs the
// load, the game state comes to the game, and the next frames update the world.
TEST_F(GameFlowMainLoop, TheFrontEndsRequestLeadsIntoTheGame)
{
    ASSERT_TRUE(PassUntil(GS_FRONTEND, 50));
    MSG first = {};
    ASSERT_TRUE(RunMainLoopPass(first));       // the first front-end frame opens the main menu
    ASSERT_TRUE(IsPanelVisible(41));
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));
    EXPECT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    const std::string log = ReadLogText();
    EXPECT_EQ("", FirstMissingInOrder(log, { "CoreGameInit5" })) << "the core initialisation ran to its end";
    EXPECT_EQ("", FirstMissingInOrder(log, NewGameLines));
    ASSERT_NE(nullptr, GameGlobal.World.GetLevelByKeyName(L"MAP"));

    const int frames = QEngine->FrameCounter;
    GameGlobal.World.MinuteAccumulator = 0.0f;
    MSG message = {};
    for (int pass = 0; pass < 20 && QEngine->FrameCounter < frames + 3; pass++) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    EXPECT_GE(QEngine->FrameCounter, frames + 3);
    EXPECT_EQ(GS_INGAME, GameGlobal.GameState);
    EXPECT_GT(GameGlobal.World.MinuteAccumulator, 0.0f);   // the world moved on in the game's frames
}

// The grid overlay is the terrain's mask model of each game. A grid switched on in one game
// is drawn in the next, whose terrain makes its mask anew and hidden: the mode outlives the
// game, and its button and the speed bar's notice still name it.
TEST_F(GameFlowMainLoop, AGridSwitchedOnInOneGameIsDrawnOnTheNextGamesTerrain)
{
    ASSERT_TRUE(PassUntil(GS_FRONTEND, 50));
    MSG first = {};
    ASSERT_TRUE(RunMainLoopPass(first));
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));
    ASSERT_NE(nullptr, GetTerrain()->MaskModel) << "the game made no terrain";
    EXPECT_EQ(GetTerrain()->MaskModel, GameGlobal.PlacementGridModel);
    EXPECT_FALSE(GameGlobal.PlacementGridModel->IsShown()) << "a town starting with the grid off shows it";
    ToggleGridDisplayMode();
    ASSERT_EQ(1, QEngine->GridOverlayMode);
    ASSERT_TRUE(GameGlobal.PlacementGridModel->IsShown());

    RequestNewGame(L"Thornmere");
    MSG message = {};
    for (int pass = 0; pass < 50 && GameGlobal.GameFlowState != EGPS_INGAME; pass++) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    ASSERT_EQ(EGPS_INGAME, GameGlobal.GameFlowState);
    ASSERT_EQ(1, QEngine->GridOverlayMode) << "the mode is the program's, not the game's";
    ASSERT_NE(nullptr, GetTerrain()->MaskModel);
    EXPECT_EQ(GetTerrain()->MaskModel, GameGlobal.PlacementGridModel) << "the overlay is not the new terrain's";
    EXPECT_TRUE(GameGlobal.PlacementGridModel->IsShown()) << "the grid is on but the new terrain does not draw it";
    ToggleGridDisplayMode();
    ToggleGridDisplayMode();
    ToggleGridDisplayMode();
    EXPECT_EQ(0, QEngine->GridOverlayMode);
    EXPECT_FALSE(GameGlobal.PlacementGridModel->IsShown());
}
