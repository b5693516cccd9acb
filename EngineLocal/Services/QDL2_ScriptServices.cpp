// Services that the scripts and the rest of the game share, on the game globals and the
// city's building list.

#include "QDL2_ScriptServices.h"
#include "Morvane_BuildingFinders.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_ResearchEffects.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_SaveGame.h"
#include "Dunmarrow3Stats.h"
#include "Dunmarrow3Villagers.h"
#include "QDL2_ScreenView.h"
#include "Dunmarrow3GameUpdate.h"
#include "QE_EngineGlobal.h"
#include "QE_Assembly.h"
#include "QE_GUI_Panel.h"
#include "QE_ScriptGameWorld.h"
#include "QE_Log.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3GameFlow.h"
#include "Morvane_Cutscene.h"
#include "QE_CameraController.h"

namespace {

const int SHOW_ALL_MODE = 2;                   // mesh instances with their LODs, parts, flares, lights, children

void ShowEveryBuildingModel(bool show)
{
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* building = buildings[i];
        if (!building || !building->Assembly || building->LeftOutOfShowAll) {
            continue;
        }
        building->Assembly->ShowAssembly(show, SHOW_ALL_MODE);
    }
}

}   // namespace

void HideAllBuildingModels() { ShowEveryBuildingModel(false); }
void ShowAllBuildingModels() { ShowEveryBuildingModel(true); }

namespace {

// Showing a whole model shows its winter child as well, so each building's winter look is
// set after the models are shown again.
void DressBuildingsForWinter(bool winter)
{
    HideAllBuildingModels();
    ShowAllBuildingModels();
    CContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Buildings;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        if (buildings[i]) {
            SetBuildingWinterLook(buildings[i], winter);
        }
    }
}

}   // namespace

void ShowWinterAssemblies() { DressBuildingsForWinter(true); }
void HideWinterAssemblies() { DressBuildingsForWinter(false); }

/*
================
StoreCameraDefault

The camera's "GetDefault": the settings of the game camera as they stand, so that a
cutscene can take the camera and "SetDefault" can give the player back the same view.
================
*/
void StoreCameraDefault()
{
    LogMessage(L"GetCameraParam:%d", GameGlobal.CameraMode);
    ScriptCameraSettings& kept = GameGlobal.ScriptCameraDefault;
    kept.Mode = GameGlobal.CameraMode;
    kept.ModeParams[0] = GameGlobal.CameraTargetDistance;
    kept.ModeParams[1] = GameGlobal.CameraDistance;
    if (!QEngine) {
        return;
    }
    const CCamera& camera = QEngine->Camera;
    kept.View = camera.View;
    kept.Target = camera.FocusPoint;
    kept.Control.Zoom = camera.Zoom;
    kept.Control.ZoomGoal = camera.ZoomGoal;
    kept.Control.Yaw = camera.Yaw;
    for (int i = 0; i < 3; i++) {
        kept.Control.ControlValues[i] = camera.ControlValues[i];
    }
}

void RestoreCameraDefault()
{
    const ScriptCameraSettings& kept = GameGlobal.ScriptCameraDefault;
    if (GameGlobal.CameraMode == CAMERA_MODE_SCRIPT && kept.Mode != CAMERA_MODE_SCRIPT) {
        GameGlobal.ResynchroniseRequest = 1;
    }
    GameGlobal.CameraMode = kept.Mode;
    GameGlobal.CameraTargetDistance = kept.ModeParams[0];
    GameGlobal.CameraDistance = kept.ModeParams[1];
    GameGlobal.CameraOneShot = 1;              // the camera is placed afresh at its next update
    if (!QEngine) {
        return;
    }
    CCamera& camera = QEngine->Camera;
    camera.View = kept.View;
    camera.FocusPoint = kept.Target;
    camera.Zoom = kept.Control.Zoom;
    camera.ZoomGoal = kept.Control.ZoomGoal;
    camera.Yaw = kept.Control.Yaw;
    for (int i = 0; i < 3; i++) {
        camera.ControlValues[i] = kept.Control.ControlValues[i];
    }
}

void SetTutorialEvent(int32_t event)
{
    GameGlobal.TutorialDoneRequest = event;
}

void QueueBuildingKindForNeighbourEffects(int32_t kind)
{
    CGrowableArray<int32_t>& queue = GameGlobal.NeighbourEffectKinds;
    for (int32_t i = 0; i < queue.Size; i++) {
        if (queue[i] == kind) {
            return;
        }
    }
    if (FAILED(queue.SetSize(queue.Size + 1))) {
        LogMessage(L"Error! QueueBuildingKindForNeighbourEffects out of memory (%d)", kind);
        return;
    }
    queue[queue.Size - 1] = kind;
}

void ApplyQueuedNeighbourEffects()
{
    CGrowableArray<int32_t>& queue = GameGlobal.NeighbourEffectKinds;
    for (int32_t i = 0; i < queue.Size; i++) {
        ApplyResearchNeighbourEffects(queue[i]);
    }
    queue.Clear();
}

/*
================
StartScreenFade

The fade's alpha runs from the start value to the other one over the duration; the
game's frame step (UpdateScreenFade) moves it.
================
*/
void StartScreenFade(float duration, const qeFloat3& colour, bool fadeIn)
{
    ScreenFadeState& fade = GameGlobal.ScreenView.Fade;
    fade.FadeColour[0] = colour.x;
    fade.FadeColour[1] = colour.y;
    fade.FadeColour[2] = colour.z;
    fade.Duration = duration;
    fade.Elapsed = 0.0f;
    fade.Reverse = fadeIn ? 1 : 0;
    fade.CurrentColour[0] = colour.x;
    fade.CurrentColour[1] = colour.y;
    fade.CurrentColour[2] = colour.z;
    fade.CurrentColour[3] = fadeIn ? 1.0f : 0.0f;
}

CutsceneTrackedObjects& GetCutsceneTrackedObjects()
{
    static CutsceneTrackedObjects tracked;
    return tracked;
}

void ForgetCutsceneObject(const QEActor* object)
{
    if (!object) {
        return;
    }
    CutsceneTrackedObjects& tracked = GetCutsceneTrackedObjects();
    QDL_CameraController* camera = GetCameraController();
    if (camera->Object == object) {
        camera->Object = nullptr;
    }
    if (tracked.SecondObject == object) {
        tracked.SecondObject = nullptr;
    }
}

bool LoadingIndicatorOn = false;

namespace {

int32_t GameCameraMode() { return GameGlobal.CameraMode; }

void SetGameCameraMode(int32_t mode)
{
    if (GameGlobal.CameraMode == CAMERA_MODE_SCRIPT && mode != CAMERA_MODE_SCRIPT) {
        GameGlobal.ResynchroniseRequest = 1;
    }
    GameGlobal.CameraMode = mode;
}

// The camera's "SetZoom": the view value moves from where it stands to the target.
void StartZoomTransition(int32_t curve, float duration, float target)
{
    GameScreenView& view = GameGlobal.ScreenView;
    ViewValueTransition& zoom = view.Fade.ViewTransition;
    zoom.Easing = curve;
    zoom.Duration = duration;
    zoom.End = target;
    zoom.Start = view.CameraViewValue;
    zoom.Elapsed = 0.0f;
    zoom.Active = 1;
}

// During a game, the HUD gives way to a script's camera and comes back with the player's.
// A town behind the main menu is a game too: a menu button's script may take the camera
// for the way back.
void CutsceneCameraSwitched(bool on)
{
    if (!QEngine || QEngine->ApplicationKind != APPLICATION_GAME || (!QEngine->InGame && !TownLoaded)) {
        return;
    }
    if (on) {
        HudHideRequest = 1;
    } else {
        HudShowRequest = 1;
    }
}

// A playing cutscene's colour track is the game's screen fade; a cutscene without
// sequences ends at once and gives the HUD back.
void CutsceneFadeChanged(const CutsceneScreenFade& fade)
{
    const qeFloat4& c = fade.fadeColorWithAlpha;
    GameGlobal.ScreenView.SetScreenFadeColour(c.x, c.y, c.z, c.w);
}

const float* CutsceneFadeInForce()
{
    return GameGlobal.ScreenView.GetScreenFadeColour();
}

void CutsceneShowHud()
{
    HudShowRequest = 1;
    HudHideRequest = 0;
}

// The Game object's side of the city: today's annual-log line, the statistics, a
// villager taken out, the notices and the current game's settings.
void ScriptAnnualLog(int32_t kind, const wChar* key, int32_t n1, int32_t n2, int32_t n3)
{
    const DayCycle& calendar = GameGlobal.GameCalendar;
    AddAnnualLog(calendar.Year, calendar.Month, (int32_t)calendar.DayTime, kind, key, n1, n2, n3);
}
void ScriptIncrementStat(int32_t index) { IncrementStat(GameGlobal.StatisticsA, index); }
bool ScriptVillagerLeaves(CMVOrvaneHuman* villager)
{
    HumanDiedOrLeave(villager);
    return true;
}
void ScriptNotification(int32_t row) { AddHUDNotification(row, 0, 0); }
int32_t ScriptGameMode() { return GameGlobal.NewGameMode; }
int32_t ScriptGameSetting(int32_t which)
{
    const GameStartSettings& chosen = GameGlobal.StartSettings;
    return which == 0 ? chosen.Difficulty : (which == 1 ? chosen.EventsLevel : chosen.DisastersLevel);
}

}   // namespace

void InstallScriptServiceHooks()
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    hooks.StoreCameraDefault = StoreCameraDefault;
    hooks.RestoreCameraDefault = RestoreCameraDefault;
    hooks.StartScreenFade = StartScreenFade;
    hooks.GetCameraMode = GameCameraMode;
    hooks.SetCameraMode = SetGameCameraMode;
    hooks.StartZoomTransition = StartZoomTransition;
    hooks.LoadingIndicator = &LoadingIndicatorOn;
    hooks.CameraRequests = GameGlobal.ScriptCameraRequests;
    hooks.StationExitClicked = &GameGlobal.StationExitClicked;
    hooks.CutsceneCameraSwitched = CutsceneCameraSwitched;
    CutscenePlayerHooks& cutscene = GetCutscenePlayerHooks();
    cutscene.FadeChanged = CutsceneFadeChanged;
    cutscene.FadeInForce = CutsceneFadeInForce;
    cutscene.ShowHudPanels = CutsceneShowHud;
    hooks.GameFlowState = &GameGlobal.GameFlowState;
    hooks.CityPlayer = &GameGlobal.Player;
    hooks.ClassStatsRequested = &GameGlobal.Player.ClassStatsRequested;
    hooks.AddRanchAnimal = AppendPenAnimal;
    hooks.HasRanchAnimal = IsPenAnimalUnlocked;
    hooks.Villagers = &GameGlobal.Villagers.Humans;
    hooks.Buildings = &GameGlobal.Buildings;
    hooks.Calendar = &GameGlobal.GameCalendar;
    hooks.GameStatus = &GameGlobal.GameStatus;
    hooks.SavingEnabled = &GameGlobal.AutosaveAllowed;
    hooks.SaveName = GameGlobal.SaveName;
    hooks.RequestAutosave = RequestScriptAutosave;
    hooks.AddNotification = ScriptNotification;
    hooks.GameSetting = ScriptGameSetting;
    hooks.GameMode = ScriptGameMode;
    hooks.AddAnnualLog = ScriptAnnualLog;
    hooks.IncrementStat = ScriptIncrementStat;
    hooks.VillagerLeaves = ScriptVillagerLeaves;
    hooks.SetTownHallBell = [](bool on, float seconds) { PlayChurchBell(&GameGlobal.Player, on, seconds); };
    hooks.Events = &GameGlobal.GameEvents;
    hooks.GameOverMessage = GetScriptGameSwitches().GameOverMessage;
    hooks.DialogActive = &GetScriptGameSwitches().DialogActive;
    hooks.SkipRender = &GameGlobal.SkipRender;
    hooks.SetGameStatus = SetGameStatus;
    hooks.ShowAllPanels = [](int32_t show) { GameGlobal.ScreenView.ShowAllPanels(show); };

    // The fire, the fields, the weather, the panels and the campaign for the same functions.
    ScriptWorldHooks& world = GetScriptWorldHooks();
    world.FireActive = &GameGlobal.Saved.FireActive;
    world.FireRadius = &GameGlobal.Saved.FireRadius;
    world.FireTimeLeft = &GameGlobal.Saved.FireTimeLeft;
    world.FirePosition = &GameGlobal.Saved.FirePosition;
    world.ClearNotification = ClearHUDNotification;
    world.Farms = &GameGlobal.FarmFields;
    world.Orchards = &GameGlobal.Orchards;
    world.Pens = &GameGlobal.AnimalPens;
    world.Weather = &GameGlobal.Player.Weather;
    world.MapKeyName = [] { return (const wChar*)GameGlobal.StartSettings.LoadMapKey; };
    world.FindPanel = GetPanel;
    world.UnlockAchievement = [](int32_t achievement) { UnlockAchievementIfNew(AchievementThresholds, achievement); };
    world.PlayingTime = &GameGlobal.Flow.PlayingTime;
    world.CampaignFlag = [] { return GameGlobal.Quests.CampaignStarted; };
    world.FieldSeeds = &GameGlobal.Player.UnlockedSeeds;
    world.OrchardSeedlings = &GameGlobal.Player.UnlockedSeedlings;
    world.RanchAnimalCount = [] { return (int32_t)GameGlobal.Player.UnlockedCattle.ElementNum(); };
    world.RanchAnimal = [](int32_t i) { return (const wChar*)GameGlobal.Player.UnlockedCattle[(uint32_t)i]->Text; };
}
