#include "EngineLocal/Dunmarrow3GameUpdate.h"
#include "EngineLocal/Dunmarrow3Threads.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/GUI/QE_GUI_Hint.h"
#include "Engine/GUI/QE_GUI_Panel.h"

static void UpdateGameThreadsWork();

/*
================
GameUpdate

In a running game the per-frame lists of the update threads are refilled, then the
assembly, animal-paths and ambient threads get their work; the frame step waits for
them before it renders. The fast-idle flags are never lowered again. In every state
the hint request moves on by one frame and the GUI takes its per-frame update.
================
*/
void GameUpdate()
{
    if (GameGlobal.GameFlowState == EGPS_INGAME) {
        UpdateGameThreadsWork();
    }
    AdvanceHintRequest(QEngine);
    UpdateGuiPanels();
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
}
