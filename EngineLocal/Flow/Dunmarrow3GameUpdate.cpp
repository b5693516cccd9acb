#include "Morvane_ReflectionProbe.h"
#include "QDL2_FloatingLabels.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Terrain.h"
#include "Dunmarrow3GameUpdate.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_Bridges.h"
#include "Morvane_ToolDrags.h"
#include "QDL2_Requirements.h"
#include "Dunmarrow3Villagers.h"
#include "Morvane_HumanJobs.h"
#include "Morvane_JobAssignment.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Quests.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "Dunmarrow3FrameUpdates.h"
#include "QDL2_PlayerUpdate.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3Sound.h"
#include "Dunmarrow3Stats.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_CalendarServices.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorMarkers.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_WorldActors.h"
#include "QDL2_CarriageServices.h"
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "QE_ShockWave.h"
#include "QE_Ambient.h"
#include "QDL2_ScriptServices.h"
#include "QDL2_ScriptTextTags.h"
#include "QDL2_SaveGame.h"
#include "QE_FreeModels.h"
#include "QE_Billboard3D.h"
#include "QE_Debris.h"
#include "QE_Thunderbolt.h"
#include "QE_GUI_Cursor.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ForceFeedback.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_PadActions.h"
#include "QE_PostEffectTable.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_ScriptSystem.h"
#include "QE_String.h"
#include "Morvane_Census.h"
#include "Morvane_OrvaneHuman.h"

#include <cmath>
#include <cwchar>

void (*GameUpdateTrace)(const char* step) = nullptr;
EngineMutex GameDataLock;

static void Step(const char* name)
{
    if (GameUpdateTrace) {
        GameUpdateTrace(name);
    }
}

// Profile slots of the update's phases; the frame step reports the slow ones.
const int PROFILE_UPDATE_START   = 30;         // time, input and the calendar
const int PROFILE_UPDATE_CITY    = 31;         // the simulation of the running city
const int PROFILE_UPDATE_TIMERS  = 34;         // timers, labels, ambience
const int PROFILE_UPDATE_LEVELS  = 35;
const int PROFILE_UPDATE_EFFECTS = 36;
const int PROFILE_UPDATE_SCRIPTS = 40;         // the script system and the clocks
const int PROFILE_UPDATE_GUI     = 41;         // the cursor, the panels and the sound
const int PROFILE_VILLAGER_JOBS  = 49;         // the job assignment and the villagers' job steps

const int MAP_TABLE              = 47;
const int MAP_CLIMATE_FIELD      = 8;
const int CLIMATE_YEARS          = 25;         // calendar years before a climate achievement
const int ACHIEVEMENT_COOL_CLIMATE = 48;       // "Temperate" or "Cold"
const int ACHIEVEMENT_WARM_CLIMATE = 49;       // "Tropical" or "Dry"
const int TUTORIAL_CAMPAIGN_STEP = 17;
const int POPUP_PANEL = 51;
const int PANEL_TOWN_CENTRE_HINT = 13;         // the minimap, shown while the town centre is placed
const int PANEL_GRID_NOTICE = 6;
const int PANEL_TOP_RIGHT = 8;
const int PANEL_GAME_OVER = 35;
const float VILLAGER_ROW_LENGTH = 8;

static bool InGame()
{
    return GameGlobal.GameFlowState == EGPS_INGAME;
}

// A calendar or fire script: loaded, run from its start and released in the same frame.
// One that still runs when it is released is reported by the release.
static void RunScriptOnce(const wChar* path)
{
    CScriptPointer script;
    if (script.CreateScriptAct(path, nullptr)) {
        script.RunScript();
    }
    script.ReleaseScriptAct();
}

// ---------------------------------------------------------------------------------
// Steps 1 to 5: every frame

// The play time of the profile, the game's playing time and the calendar's, the time
// since the scripted camera; the hint request moves on by one frame.
static void UpdateTimes(QE_EngineGlobalClass* engine)
{
    StartProfileTimer(PROFILE_UPDATE_START);
    engine->PlayTime += engine->FrameDelta;
    GameGlobal.Flow.PlayingTime += engine->FrameDelta;
    GameGlobal.GameCalendar.PlayTime += engine->FrameDelta;
    if (GameGlobal.CameraMode == CAMERA_MODE_SCRIPT) {
        GameGlobal.CameraMode3Time = 0.0f;
    } else {
        GameGlobal.CameraMode3Time += engine->FrameDelta;
    }
    AdvanceHintRequest(engine);
    GameGlobal.ScreenView.ResetMarkers();
    GameGlobal.ScreenView.UpdateScreenFade(engine->FrameDelta);
}

// Changed statistics go to the platform once per frame, at its start.
static void StoreStatisticsAndEditor()
{
    StoreStatsAndAchievements();
    if (GameGlobal.EditorMode) {
        UpdateInGameEditor();
    }
    ServeTutorialPanelRequests(ServeScriptInterfaceRequest);
}

static void UpdateInputMode(QE_EngineGlobalClass* engine)
{
    if (InGame() && GameGlobal.InputModeRequest && engine->InputDeviceKind >= 0 && engine->InputDeviceKind <= 2) {
        Input.Mode = 1;
    }
    if (GameGlobal.GameStatus != 1) {           // 1: the frame's input is suspended
        DetectGameController(&GameController);
        UpdatePadActions(GetPadActionSet());
    }
}

static bool AnyToolPlacing(const CMVPlayer& player)
{
    for (const PlacementTool& tool : player.Tools) {
        if (tool.Placing) {
            return true;
        }
    }
    return false;
}

// The player may act on the world unless the free camera runs, a full window is open or
// a tool is in its placing step.
static void UpdateWorldInteraction()
{
    if (InGame()) {
        const bool blocked = GameGlobal.CameraMode == CAMERA_MODE_FREE || IsPanelVisible(35) || IsPanelVisible(30) ||
                             IsPanelVisible(31) || IsPanelVisible(28) || IsPanelVisible(29) || IsPanelVisible(37) ||
                             AnyToolPlacing(GameGlobal.Player);
        GameGlobal.WorldInteraction = blocked ? 0 : 1;
    }
    if (GameGlobal.CameraMode < 2) {
        UpdateConsoleEditBoxFocus();
    }
}

// ---------------------------------------------------------------------------------
// Step 6: the running city

static const wChar* MapClimateName()
{
    const int row = GetFieldId(MAP_TABLE, GameGlobal.StartSettings.LoadMapKey);
    return row >= 0 ? QueryFieldString(MAP_TABLE, row, MAP_CLIMATE_FIELD) : nullptr;
}

/*
================
StartNewYear

The histories get one more year (the annual log's heading is the player's year step); the map's
climate is applied again; after 25 years a
city of a cool climate or of a warm one earns its achievement, not in a game without
statistics.
================
*/
static void StartNewYear()
{
    GameGlobal.Player.Resources.AddResourceHistoryYear();
    AddClassNeedStatsYear(&GameGlobal.Player);
    AddPopulationStatsYear(&GameGlobal.Player);
    const wChar* climate = MapClimateName();
    // One new timeline a year; a map without a climate still gets the fallback timeline.
    GameGlobal.Player.Weather.SelectWeatherTimeline(climate);
    if (climate && GameGlobal.GameCalendar.Year >= CLIMATE_YEARS && GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
        if (wcscmp(climate, L"Temperate") == 0 || wcscmp(climate, L"Cold") == 0) {
            UnlockAchievementIfNew(AchievementThresholds, ACHIEVEMENT_COOL_CLIMATE);
        } else if (wcscmp(climate, L"Tropical") == 0 || wcscmp(climate, L"Dry") == 0) {
            UnlockAchievementIfNew(AchievementThresholds, ACHIEVEMENT_WARM_CLIMATE);
        }
    }
    RunScriptOnce(L"Data\\Scripts\\TimeCycle\\OnYearStart.sal");
}

static void UpdateCalendar()
{
    AdvanceCalendar(&GameGlobal);
    if (GameGlobal.YearStarted) {
        StartNewYear();
    }
    Step("CalendarScripts");
    if (GameGlobal.MonthStarted) {
        RunScriptOnce(L"Data\\Scripts\\TimeCycle\\OnMonthStart.sal");
    }
    if (GameGlobal.WeekStarted) {
        RunScriptOnce(L"Data\\Scripts\\TimeCycle\\OnWeekStart.sal");
    }
    // The weather follows the calendar's days; its new timeline of the year was drawn in
    // StartNewYear above.
    if (GameGlobal.GameCalendar.NewDay) {
        GameGlobal.Player.Weather.RunTodaysWeatherEntry();
    }
}

void CancelPlacementTools(CMVPlayer* player)
{
    for (int t = 0; t < PLACEMENT_TOOL_COUNT; t++) {
        if (player->Tools[t].Active) {
            SwitchToolOff(player, t);          // its drag, markers and pieces with it
        }
    }
    CancelBuildingPlacement();                 // the ghost's grid plane and work radius with it
    HighlightBuildSubmenu(0, qeFloat2(0.0f, 0.0f));
}

/*
================
UpdateRightClickCancel

A right click cancels an active tool; a drag of 5 pixels or more turns the camera and
keeps it. The town centre's placement cannot be cancelled this way. The field tool keeps
its own press position. The rectangle tools (fields, orchards, pens, plazas) first lose
the drag in progress and stay chosen; a click with no drag switches them off. Every other
tool goes off at once, with its drag and all it shows.
================
*/
void UpdateRightClickCancel(CMVPlayer* player, const qeFloat2& cursor, uint8_t rightPressed, uint8_t rightReleased)
{
    bool cancelled = false;
    for (int t = 0; t < PLACEMENT_TOOL_COUNT; t++) {
        PlacementTool& tool = player->Tools[t];
        if (!tool.Active) {
            continue;
        }
        qeFloat2& press = t == TOOL_FIELD ? player->FieldRightPressPosition : player->RightPressPosition;
        if (rightPressed) {
            press = cursor;
        }
        if (!rightReleased) {
            continue;
        }
        const float dx = cursor.x - press.x;
        const float dy = cursor.y - press.y;
        const bool click = std::sqrt(dx * dx + dy * dy) < TOOL_CLICK_PIXELS;
        if (click && !(t == TOOL_BUILDING && player->TownCentrePlacement)) {
            const bool rectangle = t == TOOL_FIELD || t == TOOL_ORCHARD || t == TOOL_ANIMAL_PEN || t == TOOL_PLAZA;
            if (rectangle && tool.Placing) {
                EndToolDrag(player, t);
                continue;
            }
            SwitchToolOff(player, t);
            if (t == TOOL_BUILDING) {
                CancelBuildingPlacement();
            }
            cancelled = true;
        }
    }
    if (cancelled) {
        HighlightBuildSubmenu(0, qeFloat2(0.0f, 0.0f));
    }
}

static void ResetFrameCounters()
{
    for (int i = 0; i < 3; i++) {
        GameGlobal.PreviousFrameCounts[i] = GameGlobal.FrameCounts[i];
        GameGlobal.FrameCounts[i] = 0;
    }
    ResetWorldOverlayCounts(&GameGlobal.HudLabels, &GameGlobal.WorldOverlay);
    StopProfileTimer(PROFILE_UPDATE_START);
    StartProfileTimer(PROFILE_UPDATE_CITY);
}

static void ClearThreadLists()
{
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.AsyncUpdateHumans.ClearPointers();
    GlobalThreads.Assembly.FastIdle = 1;
    GlobalThreads.AmbientSky.FastIdle = 1;
}

bool IsTownHallPlacementPhase()
{
    return GameGlobal.Player.TownCentrePlacement != 0;
}

static bool TownCentreBeingPlaced()
{
    return PopupKind == POPUP_TOWN_CENTRE || GameGlobal.Player.TownCentrePlacement;
}

// What the villagers' job steps read of the calendar, the rules, the population and the
// last villager loop, refreshed before the steps of each frame.
static void RefreshHumanJobValues(const CContainer<CMVOrvaneHuman>& humans)
{
    HumanJobs.YearsElapsed = GameGlobal.GameCalendar.HistoryYear;
    HumanJobs.PlantTreeDuration = GameGlobal.Player.Rules.PlantTreeDuradion;
    HumanJobs.TreeCutDuration = GameGlobal.Player.Rules.TreeCutDuradion;
    HumanJobs.StoneExploitDuration = GameGlobal.Player.Rules.StoneExploitDuradion;
    HumanJobs.Stock = &GameGlobal.Player.Resources;
    HumanJobs.Bonuses = &GameGlobal.Player.GlobalBonuses;
    HumanJobs.Villagers = &GameGlobal.Villagers.Humans;
    HumanJobs.ChildCount = HumanJobs.YoungCount = 0;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* h = humans[i];
        HumanJobs.ChildCount += !h->RemovalFlag && h->Age < 72 ? 1 : 0;
        HumanJobs.YoungCount += !h->RemovalFlag && h->Age >= 72 && h->Age < 144 ? 1 : 0;
    }
    HumanJobs.ForceHiddenCount = VillagerCounts.Hidden;
    HumanJobs.FrameCounter = VillagerCounts.FrameCounter;
    HumanJobs.StepsThisFrame = 0;
    HumanJobs.InsideThisFrame = 0;
    HumanJobs.FindFieldWorkplace = [](CMVOrvaneHuman* villager) -> QEActor* {
        QEActor* farm = FindFarmFieldWorkplace(villager);
        QEActor* orchard = farm ? farm : FindOrchardWorkplace(villager);
        return orchard ? orchard : FindPenWorkplace(villager);
    };
    HumanJobs.AddWorkerTool = [](CMVOrvaneHuman* villager, int32_t row) { villager->AddWorkerTool(row); };
    HumanJobs.InSpeedBonusArea = [](const qeFloat3& point) {
        return IsInSpeedBonusArea(&GameGlobal.Buildings, point, IsSpeedBonusBuilding);
    };
}

// What the job assignment reads of the city, then one call of it.
static void AssignGameVillagerJobs(CContainer<CMVOrvaneHuman>* humans)
{
    JobAssignmentCity& city = JobCity;
    city.Villagers = humans;
    city.Buildings = &GameGlobal.Buildings;
    city.Farms = &GameGlobal.FarmFields;
    city.Orchards = &GameGlobal.Orchards;
    city.AnimalPens = &GameGlobal.AnimalPens;
    city.Trees = &GameGlobal.Trees;
    city.Stones = &GameGlobal.Stones;
    city.Stock = &GameGlobal.Player.Resources;
    city.BuildingScanIndex = &GameGlobal.Villagers.BuildingScanIndex;
    city.AdultCount = GameGlobal.Player.AdultCount;
    city.DaysElapsed = GameGlobal.GameCalendar.DaysSinceStart;
    const CityStockServices& stock = CityStockServicesTable;
    city.UnlimitedStock = GameGlobal.NewGameMode == 2 || (stock.StockUnlimited && stock.StockUnlimited());
    city.YoungChanceForHome = GameGlobal.Player.Rules.YoungChanceForHome;
    city.YoungChanceForGathering = GameGlobal.Player.Rules.YoungChanceForGathering;
    AssignVillagerJobs(city);
}

// The job assignment, then one job step of every villager in list order.
static void UpdateVillagers()
{
    if (TownCentreBeingPlaced()) {
        return;
    }
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    StartProfileTimer(PROFILE_VILLAGER_JOBS);
    PublishPathFootprints();                   // the path workers' copy of this frame's buildings
    {
        EngineMutexGuard dataLock(GameDataLock);
        Step("VillagerJobs");
        AssignGameVillagerJobs(&humans);
    }
    RefreshHumanJobValues(humans);
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        if (!humans[i]->RemovalFlag) {
            humans[i]->UpdateHumanAI();
        }
    }
    StopProfileTimer(PROFILE_VILLAGER_JOBS);
}

// The persons who died or left are taken out of the population, from the last. Each
// person's life has already run this frame: the villagers' second pass just before runs
// every villager's own update (the weekly health and safety with illness, the daily
// checks of death and leaving), and the player's month step ages them, so running it here
// again would count a week's or a day's losses twice.
static void UpdatePopulation()
{
    CContainer<CMVOrvaneHuman>& people = GameGlobal.Villagers.Humans;
    for (int32_t i = (int32_t)people.ElementNum() - 1; i >= 0; i--) {
        if ((uint32_t)i < people.ElementNum() && people[(uint32_t)i]->LeavesPopulation) {
            RemoveVillagerNow(people[(uint32_t)i]);
        }
    }
    GlobalThreads.AnimalPaths.Work = 1;
}

static void UpdateNatureAndAnimals()
{
    UpdateTrees(&CityTrees);
    UpdateLairs();                             // the lairs of the visible chunks, before their animals
    UpdateFreeWildAnimals();
    for (uint32_t i = 0; i < GameGlobal.WildAnimals.ElementNum(); i++) {
        UpdateWildAnimal(GameGlobal.WildAnimals[i]);
    }
    UpdateGameDomesticAnimals();
    UpdateCarriage(&GameGlobal.Carriages);
    UpdateStone(&CityStones);
    UpdateForestPlants(&CityForestPlants);
    UpdateCityBridges(&GameGlobal.Bridges);
    UpdateActiveResearch(&GameGlobal.Research);
    if (GameGlobal.MonthStarted) {
        for (uint32_t i = 0; i < GameGlobal.Lairs.ElementNum(); i++) {
            UpdateLairMonthly(GameGlobal.Lairs[i]);
        }
    }
    for (uint32_t i = 0; i < GameGlobal.Lairs.ElementNum(); i++) {
        UpdateLairFrame(GameGlobal.Lairs[i]);
    }
    for (uint32_t i = 0; i < GameGlobal.Ships.ElementNum(); i++) {
        UpdateShip(GameGlobal.Ships[i]);
    }
    QEngine->ObjectsLeftView += UpdateResourcesInWorldVisibility(&GameGlobal.Player.Resources, AssemblyFrame.CameraFrustum,
                                                                 EyePositionGlobal, QEngine->GameDelta);
    UpdateEventsManager(&GameGlobal.GameEvents, GameGlobal.GameCalendar.NewDay != 0, QEngine->GameDelta);
    ApplyQueuedNeighbourEffects();
    UpdateTornado(&GameGlobal);
    UpdateAnimalCutscenes();
}

bool RequirementMet(const wChar* name)
{
    return IsRequirementEnabled(name);
}

static bool TutorialStepDone(int step)
{
    return step >= 0 && (uint32_t)step < GameGlobal.TutorialSteps.ElementNum() &&
           GameGlobal.TutorialSteps[(uint32_t)step]->State == 2;
}

/*
================
UpdateCampaign

A campaign starts once the city has a mine, or, while the tutorial runs, a quarry. In a
started campaign the quest after the last completed one becomes active, and an active
quest is shown when nothing covers the world.
================
*/
static void UpdateCampaign()
{
    if (GameGlobal.NewGameMode != 1) {
        return;
    }
    QuestManager& campaign = GameGlobal.Quests;
    CContainer<QuestRecord>& quests = campaign.Quests;
    if (!campaign.CampaignStarted) {
        const bool tutorial = !QEngine->TutorialOff || TutorialStepDone(TUTORIAL_CAMPAIGN_STEP);
        if (RequirementMet(L"REQ_MINE") || (tutorial && RequirementMet(L"REQ_QUARRY"))) {
            StartCampaign(&campaign);
        }
    }
    if (!campaign.CampaignStarted) {
        return;
    }
    // A building quest the campaign has reached ends once the town has that building complete:
    // one that stood before the quest came counts as well as one finished later (whose
    // building tick completes the quest at once).
    for (uint32_t i = 0; i < quests.ElementNum(); i++) {
        const QuestRecord* quest = quests[i];
        if ((quest->State != QUEST_READY && quest->State != QUEST_SHOWN) || !quest->BuildKey[0]) {
            continue;
        }
        const int32_t kind = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, quest->BuildKey);
        for (uint32_t b = 0; kind >= 0 && b < GameGlobal.Buildings.ElementNum(); b++) {
            const CMVOrvaneProductionBuilding* building = GameGlobal.Buildings[b];
            if (building->BuildingType == kind && building->BuildingState == 8) {
                CompleteQuestOfBuilding(&campaign, quest->BuildKey);
                break;
            }
        }
    }
    for (int32_t i = (int32_t)quests.ElementNum() - 1; i >= 0; i--) {
        if (quests[(uint32_t)i]->State == QUEST_DONE) {
            if ((uint32_t)i + 1 < quests.ElementNum() && quests[(uint32_t)i + 1]->State == 0) {
                quests[(uint32_t)i + 1]->State = QUEST_READY;
            }
            break;
        }
    }
    for (uint32_t i = 0; i < quests.ElementNum(); i++) {
        if (quests[i]->State != QUEST_READY) {
            continue;
        }
        const bool covered = GameGlobal.CameraMode == CAMERA_MODE_FREE || IsPanelVisible(35) || IsPanelVisible(30) ||
                             IsPanelVisible(31) || IsPanelVisible(28) || IsPanelVisible(29) || IsPanelVisible(34) ||
                             AnyToolPlacing(GameGlobal.Player);
        if (!covered && ShowQuestIntroduction((int32_t)i)) {
            quests[i]->State = QUEST_SHOWN;
        }
    }
}

// The research window's clicks of the last frame, to the research tree in the order made.
static void ServeResearchRequests()
{
    CContainer<ResearchRequest>& queue = GameGlobal.ResearchRequests;
    for (uint32_t i = 0; i < queue.ElementNum(); i++) {
        QueueResearchRequest(&GameGlobal.Research, queue[i]);
    }
    queue.DeleteAllPointers();
    StopProfileTimer(PROFILE_UPDATE_CITY);
}

// Entering from mode 3 raises the resynchronise request (every change from mode 3 does).
static void SetCameraMode(int32_t mode)
{
    if (GameGlobal.CameraMode == CAMERA_MODE_SCRIPT && mode != CAMERA_MODE_SCRIPT) {
        GameGlobal.ResynchroniseRequest = 1;
    }
    GameGlobal.CameraMode = mode;
}

/*
================
UpdateFreeCameraToggle

The action gate of the option container is opened for the test: entering leaves it
closed (the free camera reads its keys itself), leaving opens it, and otherwise it gets
its value back.
================
*/
bool UpdateFreeCameraToggle()
{
    OptionDataContainer& options = QEngine->Options;
    const uint8_t gate = options.ActionInputEnabled;
    options.ActionInputEnabled = 1;
    const bool free = GameGlobal.CameraMode == CAMERA_MODE_FREE;
    const bool pressed = GetActionState(ACTION_FREE_CAMERA, 1, nullptr) || (free && GetActionState(ACTION_UI_BACK, 1, nullptr));
    const bool allowed = !IsPanelVisible(34) && !IsPanelVisible(36) && !IsPanelVisible(37) && InGame();
    if (!pressed || !allowed) {
        options.ActionInputEnabled = gate;
        return false;
    }
    if (free) {
        SetCameraMode(GameGlobal.PreviousCameraMode);
        QEngine->ShowGui = 1;
        QEngine->RealTimeGame = 0;
        SetActionState(ACTION_UI_BACK, 1, 0.0f);
        options.ActionInputEnabled = 1;
    } else {
        GameGlobal.PreviousCameraMode = GameGlobal.CameraMode;
        SetCameraMode(CAMERA_MODE_FREE);
        QEngine->ShowGui = 0;
        QEngine->RealTimeGame = 1;
        CancelPlacementTools(&GameGlobal.Player);
        options.ActionInputEnabled = 0;
    }
    SetActionState(ACTION_FREE_CAMERA, 1, 0.0f);
    return true;
}

static void UpdateTimersAndAmbience(QE_EngineGlobalClass* engine)
{
    StartProfileTimer(PROFILE_UPDATE_TIMERS);
    GameGlobal.CountdownTimer -= engine->FrameDelta;
    GameGlobal.CountUpTimer += engine->FrameDelta;
    // The script timers count down in the world's own update.
    GameGlobal.HudLabels.Used = 0;             // the labels over world objects take the pool afresh
    UpdateFloatingLabels(GameGlobal.TimedMarkerList);
    UpdateAmbientMixer(&engine->AmbientMixer, engine->FrameDelta * engine->TimeScale);
    UpdateReflectionBlend(GetReflectionBlendRecord(), &engine->AmbientMixer);
    CopyReflectionBlendToFrame(GetReflectionBlendRecord());
    UpdateEnvironmentSky();
    for (float& value : GameGlobal.FrameValues) {
        value = 0.0f;
    }
    GlobalThreads.AmbientSky.Work = 1;
    StopProfileTimer(PROFILE_UPDATE_TIMERS);
}

static void UpdateWorldLevelsTimed()
{
    StartProfileTimer(PROFILE_UPDATE_LEVELS);
    UpdateGameWorld();
    StopProfileTimer(PROFILE_UPDATE_LEVELS);
}

// The effects in their order; the front end runs them without the pad rumble.
static void UpdateEffects(QE_EngineGlobalClass* engine, bool forceFeedback)
{
    StartProfileTimer(PROFILE_UPDATE_EFFECTS);
    UpdateShockWaves();
    UpdateBillboards(engine->FrameDelta);
    qeMatrix up;
    UpdateDebris(MakeIdentityMatrix(up));
    if (forceFeedback) {
        UpdateForceFeedback(engine->FrameDelta);
    }
    UpdateFreeModels();
    UpdateShockWaveObjects();
    UpdateThunderbolts();
    FlushTrailVertices();
    StopProfileTimer(PROFILE_UPDATE_EFFECTS);
}

static void UpdateFire(QE_EngineGlobalClass* engine)
{
    SavedGameValues& saved = GameGlobal.Saved;
    if (!saved.FireActive) {
        return;
    }
    saved.FireTimeLeft -= engine->GameDelta;
    if (saved.FireTimeLeft <= 0.0f) {
        saved.FireActive = 0;
        RunScriptOnce(L"Data\\Scripts\\Fire\\OnEndFire.sal");
    }
}

// No villager left while the town centre is not being placed ends the game.
static void UpdateBonusesAndGameOver(QE_EngineGlobalClass* engine)
{
    if (engine->GameDelta != 0.0f) {
        UpdateTimedBonuses();
    }
    if (GameGlobal.Villagers.Humans.ElementNum() == 0 && !TownCentreBeingPlaced()) {
        ShowGameOverPanel();
    }
    GameGlobal.CalendarTime += engine->FrameDelta;
}

static void UpdateRunningCity(QE_EngineGlobalClass* engine)
{
    Step("Calendar");
    UpdateCalendar();
    Step("RightClickCancel");
    UpdateRightClickCancel(&GameGlobal.Player, Input.Cursor.renderPos, Input.Cursor.rightPressed,
                           Input.Cursor.rightReleased);
    Step("FrameCounters");
    ResetFrameCounters();
    Step("ThreadLists");
    ClearThreadLists();
    Step("Player");
    UpdatePlayer(&GameGlobal.Player);
    GlobalThreads.Assembly.Work = 1;
    Step("Terrain");
    GetTerrain()->UpdateTerrain();
    Step("Villagers");
    UpdateVillagers();
    Step("VillagersSecondPass");
    UpdateVillagersSecondPass(&GameGlobal.Villagers.Humans);
    Step("Population");
    UpdatePopulation();
    Step("NatureAndAnimals");
    UpdateNatureAndAnimals();
    Step("Campaign");
    UpdateCampaign();
    Step("ResearchRequests");
    ServeResearchRequests();
    Step("FreeCamera");
    UpdateFreeCameraToggle();
    Step("TimersAndAmbience");
    UpdateTimersAndAmbience(engine);
    Step("WorldLevels");
    UpdateWorldLevelsTimed();
    Step("Effects");
    UpdateEffects(engine, true);
    Step("Fire");
    UpdateFire(engine);
    Step("BonusesAndGameOver");
    UpdateBonusesAndGameOver(engine);
    Step("Notifications");
    UpdateHUDNotifications();
}

// The front end keeps the menu's scenery alive: the ambience, the levels and the effects.
static void UpdateFrontEnd(QE_EngineGlobalClass* engine)
{
    StopProfileTimer(PROFILE_UPDATE_START);
    if (GameGlobal.GameFlowState != EGPS_MAINMENU) {
        return;
    }
    UpdateAmbientMixer(&engine->AmbientMixer, engine->FrameDelta * engine->TimeScale);
    UpdateReflectionBlend(GetReflectionBlendRecord(), &engine->AmbientMixer);
    CopyReflectionBlendToFrame(GetReflectionBlendRecord());
    UpdateEnvironmentSky();
    UpdateWorldLevelsTimed();
    UpdateEffects(engine, false);
}

// ---------------------------------------------------------------------------------
// Steps 8 to 18: every frame

static void UpdateScriptsAndCalendarFlags()
{
    StartProfileTimer(PROFILE_UPDATE_SCRIPTS);
    UpdateWaitingScripts();
    GameGlobal.YearStarted = 0;
    GameGlobal.MonthStarted = 0;
    GameGlobal.WeekStarted = 0;
}

static void UpdateClocks(QE_EngineGlobalClass* engine)
{
    if (InGame()) {
        engine->GameClock += engine->FrameDelta;
        engine->SecondClock += engine->FrameDelta * 0.6f;
        GameGlobal.ClockFrameValue = 0.0f;
        UpdateAnimatedTextures();
    }
    StopProfileTimer(PROFILE_UPDATE_SCRIPTS);
    if (engine->InGame) {
        engine->InGameTime += engine->FrameDelta;
    }
}

/*
================
ChooseCursorShape

4 while a building or road is placed, 3 with the field tool, otherwise by the active
tool type over the world and the plain pointer over a panel. A control that holds the
cursor keeps its own shape where the plain pointer would be set.
================
*/
int32_t ChooseCursorShape(bool inGame, bool overWorld, bool cursorHold, const CMVPlayer* player)
{
    static const int32_t ShapeOfTool[7] = { 0, 2, 6, 7, 8, 9, 10 };
    if (!inGame) {
        return 0;
    }
    if (player->Tools[TOOL_BUILDING].Placing || player->Tools[TOOL_ROAD].Placing) {
        return 4;
    }
    if (player->Tools[TOOL_FIELD].Active) {
        return 3;
    }
    if (overWorld) {
        const int32_t type = player->ActiveToolType;
        const int32_t shape = type >= 0 && type <= 6 ? ShapeOfTool[type] : 0;
        return shape == 0 && cursorHold ? -1 : shape;
    }
    return cursorHold ? -1 : 0;
}

static void UpdateCursorAndPanels()
{
    StartProfileTimer(PROFILE_UPDATE_GUI);
    const int32_t shape = ChooseCursorShape(InGame(), GuiMouseFree, Input.CursorHold != 0, &GameGlobal.Player);
    if (shape >= 0) {
        SelectCursor(shape, 0.0f, 0.0f);
    }
    Step("GuiPanels");
    UpdateGuiPanels();
    Step("GamePanels");
    UpdateGamePanels();
}

void StartingVillagerCell(int32_t k, int32_t x0, int32_t y0, int32_t* x, int32_t* y)
{
    *x = x0 + k % (int32_t)VILLAGER_ROW_LENGTH;
    *y = y0 - (k / (int32_t)VILLAGER_ROW_LENGTH + 6);
}

// The tutorial's panel closes a little after the town centre stands. The hall's step is
// done also when its page had not come yet (the next-step delay still ran when the player
// placed the hall): shown after the hall stood, it would ask for a hall already built and
// hold every later step.
static void CloseTutorialAfterTownCentre()
{
    CContainer<TutorialStep>& steps = GameGlobal.TutorialSteps;
    if (steps.ElementNum() > 0 && (GameGlobal.TutorialCurrentStep == 0 || steps[0]->State == 0)) {
        steps[0]->State = 2;
        GameGlobal.TutorialStartTimer = 0.0f;
    }
    if (!IsPanelVisible(TUTORIAL_PANEL)) {
        return;
    }
    HidePanel(TUTORIAL_PANEL);
    const int32_t current = GameGlobal.TutorialCurrentStep;
    if (current >= 0 && (uint32_t)current < steps.ElementNum()) {
        steps[(uint32_t)current]->State = 2;
        GameGlobal.TutorialCloseDelay = 1.5f;
    }
    GameGlobal.TutorialNextStepDelay = 2.0f;
    GameGlobal.TutorialCurrentStep = -1;
}

// The villagers of the new town stand in rows of eight beside the town centre.
static void PlaceStartingVillagers()
{
    int32_t x0 = 12, y0 = 0;
    if (GetTownCentreGridPosition(&x0, &y0)) {
        x0 -= 4;
        y0 -= 4;
    }
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    for (uint32_t k = 0; k < humans.ElementNum(); k++) {
        int32_t x = 0, y = 0;
        StartingVillagerCell((int32_t)k, x0, y0, &x, &y);
        humans[k]->SetGridPosition(x, y);
        humans[k]->OnErrand = 0;
        humans[k]->ChooseIdleActivity();
    }
}

// The building tool on the town centre's kind: the royal hall in the mode without
// statistics, the town house otherwise.
static void StartTownCentrePlacement(CMVPlayer& player)
{
    SetPlayerAddingBuilding(&player, GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS ? L"RoyalHall" : L"Townhouse");
    player.TownCentrePlacement = 1;
}

/*
================
UpdateTownCentre

A new town first shows the town-centre popup; its confirmation (or the back action)
starts the placement of the town centre, and the first click on the world once it
stands opens the HUD and places the villagers.
================
*/
static void UpdateTownCentre()
{
    if (!InGame()) {
        return;
    }
    CMVPlayer& player = GameGlobal.Player;
    if (PopupKind == POPUP_TOWN_CENTRE) {
        // The popup's own update may have taken the back action first: it then closed
        // itself with the answer "closed".
        const bool back = GetActionState(ACTION_UI_BACK, 1, nullptr) || PopupResult == POPUP_CLOSED;
        if (back) {
            HidePanel(POPUP_PANEL);
            SetActionState(ACTION_UI_BACK, 1, 0.0f);   // taken here, not by the shortcuts after it
        }
        if (PopupResult == POPUP_CONFIRMED || back) {
            PopupKind = 0;
            PopupResult = 0;
            QEngine->PostEffectWeight = 0.0f;
            StartTownCentrePlacement(player);
            for (QE_Assembly* preview : { player.PlacementGhost, player.PlacementGhost2 }) {
                if (preview) {
                    preview->Rotate(qeFloat3(0.0f, 3.14159265f, 0.0f));
                }
            }
            ShowPanel(PANEL_TOWN_CENTRE_HINT);
            RefreshMinimapOutline();           // the minimap shows the view as it stands, not the last game's
            ShowGridNotice();
        }
    } else if (player.TownCentrePlacement && GameGlobal.Buildings.ElementNum() == 0 &&
               !player.Tools[TOOL_BUILDING].Active && GameGlobal.CameraMode != CAMERA_MODE_FREE) {
        // Nothing but this step starts the hall's placement: whatever put the building tool
        // away before the hall stood (photo mode does), it comes back, or the town could
        // never get its first building.
        StartTownCentrePlacement(player);
    }
    const bool placed = player.TownCentrePlacement && GameGlobal.Buildings.ElementNum() > 0 && GuiMouseFree &&
                        Input.Cursor.leftReleased;
    if (!placed) {
        return;
    }
    player.TownCentrePlacement = 0;
    HidePanel(PANEL_GRID_NOTICE);
    QEngine->GridOverlayMode = 0;              // the grid button keeps the icon of its last step
    HidePanel(PANEL_TOWN_CENTRE_HINT);
    GameGlobal.TownCentreCameraValue = 0;
    ShowBuildMenu();
    ShowTopBar();
    ShowSpeedBar();
    ShowPanel(PANEL_TOP_RIGHT);
    SwitchToolOff(&player, TOOL_BUILDING);
    CancelBuildingPlacement();
    ShowCampaignIntroduction();
    LogMessage(L"ShowWelcomePanel");
    if (CGuiPanel* tutorial = GetPanelById(TUTORIAL_PANEL)) {
        tutorial->UpdateAlignment();
    }
    CloseTutorialAfterTownCentre();
    PlaceStartingVillagers();
    const CMVOrvaneProductionBuilding* hall = GameGlobal.Buildings[0];
    SetCameraTarget(&QEngine->Camera, hall->Position.x, hall->Position.z);
}

// F9: the developer's test script of the data folder, once.
static void RunDeveloperScript(QE_EngineGlobalClass* engine)
{
    if (!engine->TestScriptRequest) {
        return;
    }
    engine->TestScriptRequest = 0;
    wChar path[260];
    FormatString(path, L"%s\\Scripts\\testScript.sal", engine->DataFolder);
    const int32_t id = LoadScriptSystemFromFile(path);
    CScriptSystem* script = GetScriptSystem(id);
    if (!script) {
        LogMessage(L"Error! GetScriptSystem ScriptId %d", id);
        return;
    }
    RunScriptSystem(script, 0, false);
}

static void UpdateScreenEffectsAndDebug(QE_EngineGlobalClass* engine)
{
    if (InGame()) {
        UpdatePostProcessingEffects(engine->FrameDelta);
    }
    PublishEditorSelection();                  // after the panels moved the brushes
    if (engine->ShowPathLines || GameGlobal.EditorMode) {
        DrawPathDebugLines();
    }
    DrawNavigationDebug();
}

/*
================
GameUpdate

One frame of the game, in a fixed order. The assembly, animal-paths and ambient threads
get their work at three points of the running city's update and run beside the rest;
the frame step waits for them before it renders. Their fast-idle flags are never
lowered again.
================
*/
void GameUpdate()
{
    QE_EngineGlobalClass* engine = QEngine;
    Step("Time");
    UpdateTimes(engine);
    Step("Statistics");
    StoreStatisticsAndEditor();
    Step("InputMode");
    UpdateInputMode(engine);
    Step("WorldInteraction");
    UpdateWorldInteraction();
    Step("SaveGameState");
    UpdateSaveGameState(&GameGlobal);
    if (InGame()) {
        UpdateRunningCity(engine);
    } else {
        Step("FrontEnd");
        UpdateFrontEnd(engine);
    }
    Step("ScriptSystem");
    UpdateScriptsAndCalendarFlags();
    Step("Clocks");
    UpdateClocks(engine);
    Step("Cursor");
    UpdateCursorAndPanels();
    Step("TownCentre");
    UpdateTownCentre();
    Step("Shortcuts");
    UpdatePanelHotKeys();
    Step("DeveloperScript");
    RunDeveloperScript(engine);
    Step("SaveRequest");
    PerformSaveRequest();
    Step("SavePicture");
    WriteSavePictureWhenReady();
    Step("ScreenEffects");
    UpdateScreenEffectsAndDebug(engine);
    Step("SoundListener");
    UpdateGameSoundListener();
    StopProfileTimer(PROFILE_UPDATE_GUI);
    Step("SoundQueue");
    ProcessGameSoundQueue();
    FlushGuiQuadLists();
}

/*
================
ShowGameOverPanel

Once per game: the modal windows close, every panel's visible flag is kept and cleared,
panel 35 shows over the frozen town with the "GameOver" effect and the "EventFail" music,
and the camera turns to the first building. A town without buildings keeps its camera
where it is (there is no first building to turn to).
================
*/
void ShowGameOverPanel()
{
    if (GameGlobal.GameOverShown || IsPanelVisible(GAME_OVER_PANEL)) {
        return;
    }
    LogMessage(L"ShowGameOverPanel");
    if (GamePanelServicesTable.CloseWindowsForGameOver) {
        GamePanelServicesTable.CloseWindowsForGameOver();
    }
    GameGlobal.GameOverShown = 1;
    for (int32_t id = 0; id < GAME_OVER_SAVED_PANELS; id++) {
        CGuiPanel* panel = FindPanelById(id);
        GameGlobal.GameOverSavedVisibility[id] = panel && panel->Visible ? 1 : 0;
        if (panel) {
            panel->Visible = false;
        }
    }
    if (FindPanelById(GAME_OVER_PANEL)) {
        ShowPanel(GAME_OVER_PANEL);
    }
    StartGameOverEffect();
    QEngine->TimeScale = 0.0f;
    GameGlobal.GameOverLock = 1;
    CCamera& camera = QEngine->Camera;
    camera.Zoom = camera.MinimumZoom;
    camera.Yaw = GAME_OVER_CAMERA_YAW;
    if (GameGlobal.Buildings.ElementNum() > 0 && GameGlobal.Buildings[0]) {
        const CMVOrvaneProductionBuilding* first = GameGlobal.Buildings[0];
        SetCameraTarget(&camera, first->Position.x, first->Position.z);
    }
    SetEventFailMusic();
    PlayEventMusic();
}
