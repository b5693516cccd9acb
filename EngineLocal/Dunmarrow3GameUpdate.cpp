#include "EngineLocal/Dunmarrow3GameUpdate.h"
#include "EngineLocal/Dunmarrow3Threads.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_MaterialList.h"
#include "EngineLocal/QDL2_PendingServices.h"
#include "Engine/QE_EngineGlobal.h"
#include "EngineLocal/QDL2_SaveGame.h"

// Script requests for the tutorial and panels: a tutorial panel is shown; the other
// kinds have no panel code yet and end served.
static void ServeTutorialPanelRequest(const CTutorialPanelRequest& request)
{
    if (request.Kind == TPR_SHOW_TUTORIAL_PANEL) {
        ShowTutorialStep(request.Panel);
    }
}

/*
================
GameUpdate

In a running game the per-frame lists of the update threads are refilled, then the
assembly, animal-paths and ambient threads get their work; the frame step waits for
them before it renders. The fast-idle flags are never lowered again. Animated material
textures step on to their frame for this frame's time.
================
*/
void GameUpdate()
{
    GameGlobal.ScreenView.ResetMarkers();
    GameGlobal.ScreenView.UpdateScreenFade(QEngine ? QEngine->FrameDelta : 0.0f);
    ServeTutorialPanelRequests(ServeTutorialPanelRequest);
    if (GameGlobal.GameFlowState != EGPS_INGAME) {
        return;
    }
    // The weather's calendar steps: a new timeline each year, the day's entry each day
    // (the player update takes the daily step over when it lands).
    if (GameGlobal.GameCalendar.NewYear) {
        GameGlobal.Player.Weather.SelectWeatherTimeline(GameGlobal.MapClimate[0] ? GameGlobal.MapClimate : nullptr);
    }
    if (GameGlobal.GameCalendar.NewDay) {
        GameGlobal.Player.Weather.RunTodaysWeatherEntry();
    }
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.AsyncUpdateHumans.ClearPointers();
    GlobalThreads.Assembly.FastIdle = 1;
    GlobalThreads.AmbientSky.FastIdle = 1;
    GlobalThreads.Assembly.Work = 1;
    GlobalThreads.AnimalPaths.Work = 1;
    GlobalThreads.AmbientSky.Work = 1;
    UpdateAnimatedTextures();
    WriteSavePictureWhenReady();               // the picture of the save one frame back
    PerformSaveRequest();
}
