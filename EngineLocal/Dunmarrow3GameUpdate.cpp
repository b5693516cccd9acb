#include "QE_GUI_Cursor.h"
#include "Dunmarrow3GameUpdate.h"
#include "Dunmarrow3FrameUpdates.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QE_MaterialList.h"
#include "Dunmarrow3Tutorial.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_PostEffectTable.h"
#include "QDL2_GameWorld.h"
#include "QDL2_SaveGame.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_PendingServices.h"

// Script requests for the tutorial and panels: a tutorial panel is shown; the other
// kinds have no panel code yet and end served.
static void ServeTutorialPanelRequest(const CTutorialPanelRequest& request)
{
    if (request.Kind == TPR_SHOW_TUTORIAL_PANEL) {
        ShowTutorialStep(request.Panel);
    }
}

static void UpdateCalendarWeather();
static void UpdateGameThreadsWork();
#include "QE_PadActions.h"
#include "QE_ForceFeedback.h"

/*
================
GameUpdate

In a running game the timed screen effects advance by the game time step, the weather
takes its calendar steps, the world is updated, the per-frame lists of the update threads are refilled, then
the assembly, animal-paths and ambient threads get their work; the frame step waits for
them before it renders. The fast-idle flags are never lowered again. Animated material
textures step on to their frame for this frame's time. In every state the hint request
moves on by one frame, the GUI takes its per-frame update and the panel passes run, then
the hot keys, which see what the panels left of the frame's input. The pad action set is
filled and the pad rumble stepped.
================
*/
void GameUpdate()
{
    GameGlobal.ScreenView.ResetMarkers();
    GameGlobal.ScreenView.UpdateScreenFade(QEngine ? QEngine->FrameDelta : 0.0f);
    ServeTutorialPanelRequests(ServeTutorialPanelRequest);
    if (GameGlobal.GameFlowState == EGPS_INGAME) {
        UpdatePostProcessingEffects(QEngine->GameDelta);
        if (QEngine->ShowPathLines || GameGlobal.InGameEditorActive) {
            DrawPathDebugLines();
        }
        UpdateCalendarWeather();
        UpdateGameWorld();
        UpdateGameThreadsWork();
    }
    AdvanceHintRequest(QEngine);
    // The plain pointer until the game's tools choose their own cursors.
    SelectCursor(0, 0.0f, 0.0f);
    UpdateGuiPanels();
    UpdateGamePanels();
    HandleGameShortcuts();
}

// The weather's calendar steps: a new timeline each year, the day's entry each day
// (the player update takes the daily step over when it lands).
static void UpdateCalendarWeather()
{
    if (GameGlobal.GameCalendar.NewYear) {
        GameGlobal.Player.Weather.SelectWeatherTimeline(GameGlobal.MapClimate[0] ? GameGlobal.MapClimate : nullptr);
    }
    if (GameGlobal.GameCalendar.NewDay) {
        GameGlobal.Player.Weather.RunTodaysWeatherEntry();
    }
}

static void UpdateGameThreadsWork()
{
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.AsyncUpdateHumans.ClearPointers();
    GlobalThreads.Assembly.FastIdle = 1;
    GlobalThreads.AmbientSky.FastIdle = 1;
    GlobalThreads.Assembly.Work = 1;
    GlobalThreads.AnimalPaths.Work = 1;
    GlobalThreads.AmbientSky.Work = 1;
    UpdateAnimatedTextures();
    if (GameGlobal.GameStatus != 1) {         // 1: the frame's input is suspended
        UpdatePadActions(GetPadActionSet());
    }
    UpdateForceFeedback(QEngine->FrameDelta);
    WriteSavePictureWhenReady();               // the picture of the save one frame back
    PerformSaveRequest();
}
