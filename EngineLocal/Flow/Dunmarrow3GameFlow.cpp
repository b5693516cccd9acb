#include "Morvane_CityPlazas.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_ScriptTextTags.h"
#include "Dunmarrow3GameFlow.h"
#include "Morvane_BuildingFinders.h"
#include "QDL2_CityPopulation.h"
#include "QDL2_CityDaySteps.h"
#include "QE_ScriptHUDMessages.h"
#include "Morvane_Trees.h"
#include "Morvane_Foliage.h"
#include "Dunmarrow3GameRelease.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Villagers.h"
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_StockServices.h"
#include "QDL2_GameState.h"
#include "QDL2_GameWeather.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QDL2_PlayerTools.h"
#include "QDL2_Requirements.h"
#include "Morvane_TradingList.h"
#include "QDL2_SaveGame.h"
#include "QDL2_FloatingLabels.h"
#include "Morvane_Terrain.h"
#include "QE_GUI_Panel.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_SoundMusic.h"
#include "QE_SoundQueue.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Windows.h"
#include "Morvane_Census.h"

#include <windows.h>
#include <cwchar>
#include <cstring>

int32_t LoadStep = -1;
uint8_t TownLoaded = 0;

// Profile slots of the load.
const int PROFILE_LOAD_STEPS       = 60;      // restarted after each "LoadTimer" line
const int PROFILE_LOAD_WHOLE       = 20;
const int PROFILE_FIRST_WORLD_STEP = 16;

const int32_t RESEARCH_TABLE            = 64;
const int32_t PRODUCTION_BUILDING_TABLE = 32;
const int32_t MAP_TABLE_ID              = 47;
const int32_t TERRAIN_CHUNKS            = 8;   // on a side
const int32_t FLOW_PANEL_LIMIT          = 77;  // panel ids 0..76
const float   LOAD_PROGRESS_TOTAL       = 5000.0f;
const int32_t MESHES_PER_REPORT         = 3;
const int32_t TEXTURES_PER_REPORT       = 2;
const wChar* const START_SCRIPT_FILE    = L"Data\\Scripts\\InitGlobalVar.sal";

// What a load remembers between its waiting steps: the queue length and the count of
// loading textures when the wait began (then lowered as they finish), and the progress
// each finished one is worth.
static int32_t RememberedMeshQueue = -1;
static int32_t RememberedTextures = -1;
static float   ItemProgress = 0.0f;

// Each progress step moves the loading screen on, then lets the window answer.
static void AddLoadProgress(float amount)
{
    StartLoadingScreen(LoadingProgress + amount);
    PumpOneMessage();
}

// The time since the steps' slot was last started, then the slot starts again.
static void LogLoadTimer(const wChar* format)
{
    LogMessage(format, StopProfileTimer(PROFILE_LOAD_STEPS));
    StartProfileTimer(PROFILE_LOAD_STEPS);
}

static bool LoadWaitTooLong()
{
    return StopProfileTimer(PROFILE_LOAD_STEPS) > LOAD_WAIT_REPORT;
}

CityDifficultyValues GetCityDifficultyValues(int32_t difficulty)
{
    static const CityDifficultyValues table[4] = { { { 7, 3, 2 } }, { { 9, 5, 2 } }, { { 10, 6, 3 } }, { { 12, 7, 4 } } };
    return table[difficulty >= 0 && difficulty < 4 ? difficulty : 0];
}

// ---------------------------------------------------------------------------------
// The new-game reset

int32_t ResetGameValues()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.ResearchRequests.DeleteAllPointers();
    // The weather starts from its no-entry state without a switch, so that the day's entry
    // the load runs later is a change; the world's minute clock starts again.
    game.Player.Weather.ResetCurrentWeather();
    game.World.MinuteAccumulator = 0.0f;
    for (int32_t& counter : game.World.MinuteCounters) {
        counter = 0;
    }
    GetFoliage()->ResetFoliage();
    StopAllScripts();

    GameFlowValues& values = game.Flow;
    values.ScriptFlags[0] = values.ScriptFlags[1] = values.ScriptFlags[2] = 0;
    values.ScriptFlags[3] = 1;
    if (game.CameraMode == 3) {
        game.ResynchroniseRequest = 1;
    }
    game.CameraMode = 0;
    values.ScriptCameraValue = 0.0f;
    game.CameraTargetDistance = 50.0f;
    game.SaveVersion = SaveFormatVersion;
    values.PlayingTime = 0.0f;
    values.PlayCounter = 0;
    for (int32_t& counter : values.DailyCounters) {
        counter = 0;
    }
    values.ResetFlags[0] = 1;
    values.ResetFlags[1] = 0;
    values.ResetSelection = -1;
    values.PlayerValue = 0;
    for (int i = 0; i < GAME_STATISTICS_SIZE; i++) {
        game.StatisticsA[i] = 0;
        game.StatisticsB[i] = 0;
    }
    values.ScriptCameraTime = 10.0f;
    values.ScriptCameraRange = 30.0f;

    // The first new game of a run starts from empty global script variables and number
    // tables; later games keep what the scripts of the earlier ones left.
    static bool firstNewGame = true;
    if (firstNewGame) {
        firstNewGame = false;
        ClearGlobalScriptVariables();
        ClearScriptGlobalTables();
    }
    // The start script: loaded into the pool, run once and released. Under the script
    // debug switch it is not kept when a game releases its scripts.
    const int32_t slot = LoadScriptSystemFromFile(START_SCRIPT_FILE);
    int32_t result = 1;
    if (slot >= 0) {
        CScriptSystem* script = GetScriptPool()[(uint32_t)slot];
        script->Persistent = game.ScriptDebug ? false : true;
        RunScriptSystem(script, 0, false);
        result = script->Created ? ReleaseScriptSystem(slot) : 0;
    }
    // The start script may have moved the camera's target distance.
    game.CameraDistance = game.CameraTargetDistance;
    return result;
}

// ---------------------------------------------------------------------------------
// Releasing the running game

template <typename T>
static void ClearBorrowed(CContainer<T>& list)
{
    list.ClearPointers();
}


// The objects of the running game, in the game flow's order (Dunmarrow3GameRelease):
// every game list and the world are empty afterwards.
static void ReleaseRunningGame()
{
    TownLoaded = 0;                            // no town to return to until the next one stands
    ReleaseGameObjects();
}

// The music of the front end or the last game makes way for the game's: the script's
// ambient track and the loaded songs go, the current track unless it is the in-game track
// the music list asks for (a load while that track plays keeps it).
static void PrepareMusicForLoad()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.Flow.MusicStartPending = 1;
    StartMusic();                              // every game begins with its first in-game track
    StopAmbientTrackForLoad();
    ReleaseMusicSounds();
    const int32_t requested = GetRequestedMusicSlot();
    if (requested == -1 || GetSoundUnit()->CurrentMusic != requested) {
        StopCurrentMusic(true);
    }
    if (QEngine) {
        QEngine->SoundQueue.UpdateSoundQueue();
    }
}

static void HideIfVisible(int32_t id)
{
    if (IsPanelVisible(id)) {
        HidePanel(id);
    }
}

/*
================
LoadSaveOrNewGame

Everything a game left behind goes before the requested one is loaded, so that a second
game finds the lists empty; then the resumable load runs to its end inside this call.
================
*/
void LoadSaveOrNewGame()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    LogMessage(L"LoadSaveOrNewGame() %d  FSG: %d <%s>", game.GameFlowState, game.FSGFlag, game.StartSettings.LoadGamePath);
    if (game.GameFlowState == EGPS_LOADSAVEDGAME) {
        LogMessage(L"IMainGameLoop EGPS_LOADSAVEDGAME");
    } else if (game.GameFlowState == EGPS_LOADNEWGAME) {
        LogMessage(L"IMainGameLoop EGPS_LOADNEWGAME");
    }

    // 2: full music volume; a point far below the map.
    if (GetSoundUnit()->DialogueDim < 1.0f) {
        SetDialogueVolume(false, 0.0f);
    }
    QEngine->LoadResetPoint = qeFloat3(0.0f, -10000.0f, 0.0f);

    // 3: the game's per-game lists and the per-game parts of the player.
    ReleaseAnnualLog();
    ReleaseHUDNotificationList();
    RemoveFirstHUDMessage();                   // the scripts' HUD messages lose their first
    ResetGameplayVariablesForLoad();
    for (auto& list : game.NotificationLists) {
        ClearBorrowed(list);
    }
    ClearBorrowed(game.BuildingBarEntries);
    ClearBorrowed(game.LevelListA);
    ClearBorrowed(game.LevelListB);
    game.SavedFields.DeleteAllPointers();
    for (auto& list : game.TownOverviewLists) {
        list.DeleteAllPointers();
    }
    game.LevelObjects.DeleteAllPointers();
    for (auto& list : game.EditorListsA) {
        list.DeleteAllPointers();
    }
    game.EditorListD.DeleteAllPointers();
    game.BuildingBarRefresh = 1;
    // The city's part of the last game goes with the game's release below (its buildings,
    // their lists and its histories); the tools' part is reset here.
    ResetPlayerToolsForLoad(&game.Player);
    // A new game must not take over the fire, riot, campaign stage or lists of the game
    // played before it; a saved game reads its own values over these.
    game.ResetSavedValuesForNextGame();
    // A creative town assigns its villagers' professions itself from the start (the
    // front end switched the balancing off for the other modes).
    if (game.GameFlowState == EGPS_LOADNEWGAME && game.NewGameMode == GAME_MODE_NO_STATISTICS) {
        SetAutomaticWorkerDistribution(true);
    }

    // 4: music.
    PrepareMusicForLoad();

    // 5: the game's values.
    QEngine->GameSpeed = 0;
    QEngine->TimeScale = QEngine->GameSpeedScales[0];
    game.WeekStarted = game.MonthStarted = game.YearStarted = 0;
    game.GameOverShown = 0;
    game.GameOverLock = 0;
    game.StationExitClicked = 0;
    game.CountdownTimer = 0.0f;
    game.SaveRequest = 0;
    game.SkipRender = 0;
    game.ResetValue = 1000;
    ResetTutorialSteps();
    game.TutorialCurrentStep = -1;

    // 6: the scripts' game object list and the timed labels over world objects.
    if (game.ScriptTimerList) {
        game.ScriptTimerList->Release();
    }
    // The whole list goes, not only its first record: a label of the game left behind
    // would hang over an object that the release below deletes. Taking only the first
    // record (RemoveFirstFloatingLabel) would keep the others, with their dangling objects,
    // into the next game.
    ClearFloatingLabels(game.TimedMarkerList);

    // 7: the click scripts of every panel's buttons; panels of the last game close.
    CContainer<CGuiPanel>* panels = GetPanelList();
    const uint32_t panelCount = panels ? panels->ElementNum() : 0;
    for (uint32_t id = 0; id < panelCount && id < (uint32_t)FLOW_PANEL_LIMIT; id++) {
        if (CGuiPanel* panel = (*panels)[id]) {
            CButton::CleanScriptsOfPanel(panel);
        }
    }
    game.FSGFlag = 0;
    HideIfVisible(17);
    HideIfVisible(14);
    HideIfVisible(18);
    HideIfVisible(27);
    if (IsPanelVisible(TUTORIAL_PANEL)) {
        HidePanel(TUTORIAL_PANEL);
        game.TutorialNextStepDelay = 2.0f;
        game.TutorialCurrentStep = -1;
    }

    // 8: research and the city's stock.
    QEngine->TimeScale = 1.0f;
    game.ResearchListA.DeleteAllPointers();
    {
        EngineMutexGuard guard(game.CityStockLock);
        game.CityStock.DeleteAllPointers();
    }
    game.WorldListA.DeleteAllPointers();
    ResetResearchManager(&game.Research);
    ClearBorrowed(game.ObjectListsA);
    for (auto& list : game.ObjectListsB) {
        ClearBorrowed(list);
    }

    // 9, 10: the objects and the scripts of the running game.
    ReleaseRunningGame();
    ReleaseAllScripts();

    // 11: ambient and the script camera start afresh.
    ResetAmbientMixerForGame(&QEngine->AmbientMixer);
    ResetCameraController(&CameraController);
    ResetScriptCameraState();
    CameraController.CameraPositionObject.Set(nullptr);
    CameraController.CameraTargetObject.Set(nullptr);

    // 12: the tree-falling curves and the quests.
    StartProfileTimer(PROFILE_LOAD_WHOLE);
    LoadTreeFallCurves(&CityTrees);
    MarkedForClearingCount = 0;
    InitQuestManager(&game.Quests);

    // 13: the load, step by step.
    while (LoadNewGameFirstTime(game.StartSettings.LoadGamePath) == 0) {
    }

    // 14.
    GetWindowCenterOnScreen();
    if (QEngine->WindowHandle) {
        SetForegroundWindow(QEngine->WindowHandle);
    }
    StopProfileTimer(PROFILE_LOAD_WHOLE);
    LogMessage(L"LoadSaveOrNewGame-LoadNewGame:%0.6f", GetProfileTime(PROFILE_LOAD_WHOLE));
}

// ---------------------------------------------------------------------------------
// The load, step by step

// A load that cannot go on ends here: the game goes back to the front end.
static int32_t AbandonLoad()
{
    GameGlobal.LoadingFlag = 0;
    LoadStep = -1;
    return 1;
}

// The mode without statistics starts with the whole research tree done.
static void CompleteResearchTree()
{
    GameGlobal.Flow.AllResearchDone = 1;
    const int32_t rows = GetBaseRowCount(RESEARCH_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        if (ResearchRecord* research = GetResearch(&GameGlobal.Research, row)) {
            ApplyResearchAtStart(&GameGlobal.Research, research);
        }
        const wChar* name = QueryFieldString(RESEARCH_TABLE, row, 1);
        const int32_t building = GetFieldIdByColumn(PRODUCTION_BUILDING_TABLE, 1, name);
        CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(building);
        if (t && !t->ModelsLoaded) {
            LoadModelForProductionBuildingTemplate(t);
        }
    }
    EnableRequirementInList(L"REQ_TOWNHOUSE");
}

static void SetUpNewCity();

// Step 5: the map and, for a saved game, the file; false when the load cannot go on.
static bool BuildWorld(const wChar* loadName)
{
    QDL2_GameGlobalClass& game = GameGlobal;
    const bool saved = game.StartSettings.LoadFromSave != 0;
    // The request names the save by its path in the Saves folder, as the lists and
    // Continue found it; the save reader refuses any other folder.
    const wChar* savePath = loadName;

    QEngine->Camera.Position = game.StartPosition;
    AddLoadProgress(100.0f);
    LogLoadTimer(L"LoadTimer_1_%0.6f");
    if (saved && !ReadSaveMapKey(savePath, game.StartSettings.LoadMapKey, START_MAP_KEY_UNITS)) {
        FailSavedGameLoad(savePath, LOAD_FAILED_SAVE_UNREADABLE, savePath);
        return false;
    }
    if (LoadGameWorld(game.StartSettings.LoadMapKey) != 0) {
        if (saved) {
            FailSavedGameLoad(savePath, LOAD_FAILED_MAP_MISSING, game.StartSettings.LoadMapKey);
        } else {
            LogMessage(L"Error! LoadNewGame <%s> map <%s> not loaded; back to the front end", loadName,
                       game.StartSettings.LoadMapKey);
            game.GameFlowState = EGPS_MAINMENU;
            game.GameState = GS_ENTERFRONTEND;
            OpenMainMenu(true);           // the front-end panels were left for the load
            ShowLoadFailedNotice(LOAD_FAILED_MAP_MISSING, game.StartSettings.LoadMapKey);
        }
        return false;
    }
    PlaceMinimapSprite();
    LogLoadTimer(L"LoadTimer_2_%0.6f");
    // The player's city for this game, from here to the stock. The requirement switches
    // of the table, all off: a new game meets them as it goes, a
    // saved game reads its own states into them by key.
    FillRequirementList(&game.Saved.Requirements);
    if (!saved) {
        LoadDefaultTradingList(&TradingList);  // the trade offers of a new town
    }
    // Every bonus of the table at 0 before any research or policy applies; a saved game's
    // values are then read into them by key.
    InitGlobalBonusManager(&game.Player.GlobalBonuses);
    game.Player.Resources.InitCityResources();   // before the starting stock or the saved one
    if (!saved && game.NewGameMode == GAME_MODE_NO_STATISTICS) {
        CompleteResearchTree();
    }
    LogLoadTimer(L"LoadTimer_3_%0.6f");
    GetTerrain()->CreateTerrain(TERRAIN_CHUNKS, TERRAIN_CHUNKS);
    // The grid overlay of the grid modes and the placement tools is the terrain's mask model
    // (the terrain owns it; the game's release forgets it before the terrain goes).
    GameGlobal.PlacementGridModel = GetTerrain()->MaskModel;
    // The terrain makes its mask hidden, but the grid display mode outlives the game: a
    // grid switched on in the game before is drawn in this one too (its button and notice
    // still name it), until the next toggle.
    if (GameGlobal.PlacementGridModel && QEngine) {
        GameGlobal.PlacementGridModel->ShowAssembly(QEngine->GridOverlayMode != 0, 2);
    }
    LogLoadTimer(L"LoadTimer_4_%0.6f");
    // The city's set-up: a saved game has only its profession counts emptied, before the
    // file fills them (after the read it would wipe what the file brought); a new town gets
    // its settlers and stock here, so that the game's start script and everything after
    // this step find the town standing.
    if (saved) {
        CreateCityPlayer(&game.Player, 0, 0, 0);
        if (!LoadSavedGame(savePath)) {        // the file, then the HUD panels it carries
            return false;
        }
        // The census of the loaded villagers: the file keeps no adult count, and the day's
        // reconcile of the profession counts takes the free adults as the adults less the
        // trades' counts, so before the first census it made every adult of the town busy.
        CountCityPopulation(&game.Player, game.Villagers.Humans, -1, -1);
    } else {
        SetUpNewCity();
    }
    TownLoaded = 0;                            // no town to return to until the next one stands
    AddLoadProgress(1500.0f);
    return true;
}

static void EnableLoadedLevels()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.Flow.LevelsEnabled = 0;
    for (uint32_t i = 0; i < game.LoadedLevels.ElementNum(); i++) {
        game.LoadedLevels[i]->SetLevelEnabled(true, true, true);
    }
    for (int pass = 0; pass < 2; pass++) {
        StartLoadingScreen(LoadingProgress + 100.0f);
        PumpOneMessage();
        GlobalThreads.TextureAndMesh.Work = 1;
    }
}

// The map's own paved ground: each level path named "PlazaGround" gives the corners of a
// rectangle laid as the placement tool lays a dragged one, in the plaza type of its sort.
static void PaveMapPlazaGround()
{
    const CContainer<CMVPath>& paths = GameGlobal.World.PathList;
    for (uint32_t i = 0; i < paths.ElementNum(); i++) {
        const CMVPath* path = paths[i];
        if (wcscmp(path->GetKeyName(), L"PlazaGround") != 0 || path->PointCount() < 2) {
            continue;
        }
        const qeFloat3 a = path->Position + path->Point(0);
        const qeFloat3 b = path->Position + path->Point(1);
        AddCityPlazaTiles(GetCityPlazas(), qeFloat2(a.x < b.x ? a.x : b.x, a.z < b.z ? a.z : b.z),
                          qeFloat2(a.x < b.x ? b.x : a.x, a.z < b.z ? b.z : a.z), path->Sort);
    }
}

/*
================
CreateCityPlayer

The empty city of a new game becomes its starting settlement: the first year of its
histories, the influence maximum of the buildings the map brings, the hall level (the
highest in an unlimited town), the starting stock for the settlers asked for (a fixed
amount and a share per head) and the settlers themselves. A saved game keeps the city its
file brings: only the profession counts are emptied.
================
*/
void CreateCityPlayer(CMVPlayer* player, int32_t adults, int32_t children, int32_t infants)
{
    QDL2_GameGlobalClass& game = GameGlobal;
    memset(player->ProfessionCounts, 0, sizeof(player->ProfessionCounts));
    if (game.StartSettings.LoadFromSave) {
        return;
    }
    player->Resources.AddResourceHistoryYear();
    AddClassNeedStatsYear(player);
    AddPopulationStatsYear(player);
    RecalculateInfluencePointMax(player);
    player->TownHallLevel = game.NewGameMode == GAME_MODE_NO_STATISTICS ? 4 : 0;
    // The stock's shares per head follow the settlers asked for, also when they are too few
    // to make a town.
    FillStartingStock(player, game.StartSettings.StartResources, adults + children + infants, game.NewGameMode);
    CreateStartingVillagers(StartingPopulation{ adults, children, infants });
    memset(player->ProfessionCounts, 0, sizeof(player->ProfessionCounts));
}

// Step 5, for a new game: the settlers of the starting-population choice with their stock,
// then the town's first month and first day, as every later one runs them (the month's
// census files into the history year just made).
static void SetUpNewCity()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.Player.CityStartFlags[0] = 0;         // the game camera's first look at the new town
    const StartingPopulation start = StartingPopulationOf(game.StartSettings.StartSettlers);
    CreateCityPlayer(&game.Player, start.Adults, start.Children, start.Infants);
    UpdateMonthlyPopulation(&game.Player);
    UpdateNewDay(&game.Player, 1);
}

// Step 16, for a new game: the first lines of the annual log, the navigation points of
// the map's "NavMesh" path and the city plazas.
static void StartNewCity()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    const DayCycle& date = game.GameCalendar;
    AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, 0, L"", date.Year + 1, 0, 0);
    AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, 2, L"LOG_TownFounded", 0, 0, 0);
    if (const CMVPath* path = game.World.GetPathByKeyName(L"NavMesh")) {
        ::NavMeshGraph& graph = game.NavMeshGraph;
        for (uint32_t i = 0; i < path->PointCount(); i++) {
            const qeFloat3 point = path->Position + path->Point(i);
            graph.QueueNavPoint((int32_t)point.x, (int32_t)point.z, 1.0f);
        }
    }
    InitCityPlazas();
    PaveMapPlazaGround();
}

static void EnterGameValues()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.FSGFlag = 0;
    SetGameplayInputMode(&game, EGPS_INGAME);
    game.GameStatus = 0;
    game.Flow.LoadPending = 0;
    game.Flow.GameEntered = 1;
    RebuildBuildingCatalogue();                // the catalogue lists the buildings of the game entered
    TownLoaded = 1;                            // the main menu now offers the town
    game.AutosaveAllowed = 1;                  // until a script says otherwise
    QEngine->AwaitingFirstGame = 0;            // the frame sets the world up from now on
}

static void FinishGameStart()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    const bool newGame = !game.StartSettings.LoadFromSave;
    LogMessage(L"GameplayStatus: %d", game.GameFlowState);
    game.LoadingFlag = 0;
    SetCameraStartValues(game.StartPosition);
    if (!newGame) {
        ApplySavedCamera();                    // the saved town is seen as it was saved
    }
    // The game's start script, when its holder was given one (the map's own scripts run
    // as the level's events when the level is created).
    game.ScriptPointers[GAME_START_SCRIPT].RunScript();
    AddLoadProgress(100.0f);
    ShowPanel(2);
    ShowPanel(0);
    ResumeGameMusic();                         // the in-game channel from the first frame of play
    // The map's climate (table 47 column 8) came with the map's row; a saved game keeps
    // the timeline of its file. Both run the weather entry of the day.
    StartGameWeather(newGame);
    if (newGame) {
        StartNewCity();
    }
    if (game.CameraMode == 3) {
        game.ResynchroniseRequest = 1;
    }
    game.CameraMode = 0;
    if (CGuiPanel* research = GetPanelById(29)) {
        research->GetSlider(L"SLD_RESEARCH_BAR")->SliderPosition = 0;
    }
    RecalculateInventorySpace(&game.Player);
    LogMessage(L"LoadSaveOrNewGame <<<<<<<");
    LogMessage(L"LoadTimer_6_%0.6f", StopProfileTimer(PROFILE_LOAD_STEPS));
}

// Steps 10 and 11: the meshes the map asked for, with the progress they are worth.
static void StartMeshWait()
{
    LogMessage(L"LoadTimer_5_%0.6f", StopProfileTimer(PROFILE_LOAD_STEPS));
    RememberedMeshQueue = GetMeshLoadQueueLength();
    ItemProgress = RememberedMeshQueue > 0 ? (LOAD_PROGRESS_TOTAL - LoadingProgress) * 0.5f / RememberedMeshQueue : 0.0f;
    ItemProgress *= 0.995f;
    StartProfileTimer(PROFILE_LOAD_STEPS);
}

static bool WaitForMeshes()
{
    PumpOneMessage();
    const int32_t queued = GetMeshLoadQueueLength();
    const int32_t finished = RememberedMeshQueue - queued;
    if (finished >= MESHES_PER_REPORT) {
        StartLoadingScreen(LoadingProgress + finished * ItemProgress);
        RememberedMeshQueue -= finished;
    }
    return queued == 0;
}

static void StartTextureWait()
{
    LogMessage(L"LoadNewGameFirstTime: MM>>>TM");
    LogLoadTimer(L"LoadTimer_5A_%0.6f");
    RememberedTextures = GetLoadingTextureCount();
    ItemProgress = RememberedTextures > 0 ? (LOAD_PROGRESS_TOTAL - LoadingProgress) / RememberedTextures : 0.0f;
    ItemProgress *= 0.992f;
}

static bool WaitForTextures()
{
    PumpOneMessage();
    const int32_t loading = GetLoadingTextureCount();
    const int32_t finished = RememberedTextures - loading;
    if (finished >= TEXTURES_PER_REPORT) {
        StartLoadingScreen(LoadingProgress + finished * ItemProgress);
        RememberedTextures -= finished;
    }
    return loading == 0;
}

/*
================
LoadNewGameFirstTime

One step per call; the caller calls again until the answer is 1. The waits for the
loader threads report after 120 s and go on waiting, so a hanging loader shows in the log
rather than ending the load early.
================
*/
int32_t LoadNewGameFirstTime(const wChar* loadName)
{
    QDL2_GameGlobalClass& game = GameGlobal;
    copywchar(loadName ? loadName : L"", 260, game.GameFileName);
    if (LoadStep == -1) {
        LoadStep = 0;
        game.StartPosition = qeFloat3(0.0f, 0.0f, 0.0f);
        RememberedMeshQueue = -1;
        RememberedTextures = -1;
        ItemProgress = 0.0f;
    }
    switch (LoadStep) {
    case 0:
        LogMessage(L"LoadNewGame<%s>>>>>>>>>>>", game.GameFileName);
        ClearCameraShakes(&QEngine->Camera);   // no shake of the last game reaches the new one
        StartProfileTimer(PROFILE_LOAD_STEPS);
        game.LoadingFlag = 1;
        game.Flow.LoadPending = 1;
        StartLoadingScreen(LoadingProgress + 100.0f);
        LoadStep++;
        LoadingProgress = 0.0f;
        LoadingProgressStep = 100.0f;
        break;
    case 1:
        AddLoadProgress(100.0f);
        GlobalThreads.TextureAndMesh.Work = 1;
        if (IsMeshLoadQueueEmpty()) {
            LoadStep++;
            StartProfileTimer(PROFILE_LOAD_STEPS);
        } else if (LoadWaitTooLong()) {
            LogMessage(L"Error! MeshRelease: %d", GetMeshLoadQueueLength());
            IsMeshManagerIdle();               // lists each mesh that hangs
            StartProfileTimer(PROFILE_LOAD_STEPS);
        }
        break;
    case 2:
        LogMessage(L"LoadNewGame0");
        AddLoadProgress(100.0f);
        if (!IsAnyTexturesWaitingForReleaseOrUnloaded()) {
            GlobalThreads.TextureAndMesh.Work = 0;
            LoadStep++;
        } else if (LoadWaitTooLong()) {
            LogMessage(L"Error! TextureRelease");
            IsAnyTexturesWaitingForReleaseOrUnloadedDebug();
            StartProfileTimer(PROFILE_LOAD_STEPS);
        }
        break;
    case 3:
        LogMessage(L"LoadNewGame1");
        AddLoadProgress(100.0f);
        ResetGameValues();
        LoadStep++;
        break;
    case 4:
        LogMessage(L"LoadNewGame2");
        copywchar(L"World\\", 64, QEngine->WorldFolder);
        AddLoadProgress(100.0f);
        LoadStep++;
        break;
    case 5:
        LogMessage(L"LoadNewGame3");
        if (!BuildWorld(game.GameFileName)) {
            return AbandonLoad();
        }
        LoadStep++;
        break;
    case 6:
        EnableLoadedLevels();
        LoadStep++;
        break;
    case 7:
        ResetGameCamera();
        UpdateGameCamera(nullptr);
        LoadStep++;
        break;
    case 8:
        AddLoadProgress(100.0f);
        LoadStep++;
        break;
    case 9:
        AddLoadProgress(100.0f);
        ShowPanel(2);
        ShowPanel(0);
        AddLoadProgress(100.0f);
        CreateCityShips(&game.Ships);
        StartProfileTimer(PROFILE_FIRST_WORLD_STEP);
        UpdateWorldLevels();
        AddLoadProgress(100.0f);
        UpdateWorldLevels();
        AddLoadProgress(100.0f);
        StopProfileTimer(PROFILE_FIRST_WORLD_STEP);
        LogMessage(L"LoadNewGameFirstTime: UpdateWorldFirstTime:%0.5f", GetProfileTime(PROFILE_FIRST_WORLD_STEP));
        LoadStep++;
        break;
    case 10:
        StartMeshWait();
        LoadStep++;
        // The wait starts in the same call.
        if (WaitForMeshes()) {
            LoadStep++;
        }
        break;
    case 11:
        if (WaitForMeshes()) {
            LoadStep++;
        }
        break;
    case 12:
        StartTextureWait();
        LoadStep++;
        if (WaitForTextures()) {
            LoadStep++;
        }
        break;
    case 13:
        if (WaitForTextures()) {
            LoadStep++;
        }
        break;
    case 14:
        LogLoadTimer(L"LoadTimer_5B_%0.6f");
        PumpOneMessage();
        LoadStep++;
        QEngine->RunGameCounter++;
        QEngine->RunLastUpdateCounter++;
        break;
    case 15:
        EnterGameValues();
        LoadStep++;
        break;
    case 16:
        FinishGameStart();
        LoadStep++;
        break;
    default:
        LoadStep = -1;
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------
// The frame step's check

/*
================
LoadNewGamePreUpdate

A new game with a second name stops the music first and is noted, so that a second call
in the same frame does not start it again. Once the load is through, the game state
moves on to the game: a saved game gets its HUD back, a new game starts paused with the
town-centre placement open.
================
*/
void LoadNewGamePreUpdate()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    const int32_t flow = game.GameFlowState;
    if (flow == EGPS_LOADSAVEDGAME || flow == EGPS_LOADNEWGAME) {
        game.GameState = GS_LOADING;
    }
    bool newGameNoted = false;
    if (flow == EGPS_LOADNEWGAME) {
        QEngine->FrameDelta = 0.0f;
        if (game.LoadSecondName[0]) {
            StopCurrentMusic(true);
            newGameNoted = true;
        }
    }
    if (flow == EGPS_LOADSAVEDGAME || (flow == EGPS_LOADNEWGAME && !game.NewGameStarted)) {
        ProcessGalaxyData();
        UpdateInput();
        LoadSaveOrNewGame();
        LogMessage(L"LoadNewGamePreUpdate<<<<<<<");
    }
    if (newGameNoted) {
        game.NewGameStarted = 1;
    }
    if (game.GameState != GS_LOADING) {
        return;
    }
    game.GameState = GS_INGAME;
    if (game.StartSettings.LoadFromSave && game.Buildings.ElementNum() == 0) {
        // A town saved before its centre stood goes on where it was: the question of the
        // town centre, not a game over for want of villagers.
        game.Flow.ResumedFromSave = 1;
        AskTownCentrePlacement();
        QEngine->TimeScale = 0.0f;
        QEngine->PostEffectWeight = 1.0f;
    } else if (game.StartSettings.LoadFromSave) {
        game.Flow.ResumedFromSave = 1;
        ShowBuildMenu();
        ShowTopBar();
        ShowSpeedBar();
        ShowPanel(8);
    } else {
        game.Flow.ResumedFromSave = 0;
        AskTownCentrePlacement();
        game.Flow.NewGameCameraValues[0] = 0.0f;
        game.Flow.NewGameCameraValues[1] = 0.0f;
        QEngine->TimeScale = 0.0f;
        QEngine->PostEffectWeight = 1.0f;
        game.Flow.NewGameCameraBlend = 0.7f;
    }
}

// The save's switch of the automatic worker distribution (a creative game starts with it on).
void SetAutomaticWorkerDistribution(bool on)
{
    GameGlobal.Saved.AutomaticJobs = on ? 1 : 0;
}
