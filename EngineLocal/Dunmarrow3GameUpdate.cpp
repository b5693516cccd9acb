#include "EngineLocal/Dunmarrow3GameUpdate.h"
#include "EngineLocal/Dunmarrow3Threads.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PadActions.h"
#include "Engine/QE_ForceFeedback.h"

/*
================
GameUpdate

In a running game the per-frame lists of the update threads are refilled, then the
assembly, animal-paths and ambient threads get their work; the frame step waits for
them before it renders. The pad action set is filled and the pad rumble stepped. The fast-idle flags are never lowered again.
================
*/
void GameUpdate()
{
    if (GameGlobal.GameFlowState != EGPS_INGAME) {
        return;
    }
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.AsyncUpdateHumans.ClearPointers();
    GlobalThreads.Assembly.FastIdle = 1;
    GlobalThreads.AmbientSky.FastIdle = 1;
    GlobalThreads.Assembly.Work = 1;
    GlobalThreads.AnimalPaths.Work = 1;
    GlobalThreads.AmbientSky.Work = 1;
    if (GameGlobal.GameStatus != 1) {         // 1: the frame's input is suspended
        UpdatePadActions(GetPadActionSet());
    }
    UpdateForceFeedback(QEngine->FrameDelta);
}
