#include "Dunmarrow3Main.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Stats.h"
#include "QE_EngineGlobal.h"
#include "QE_HeapCheck.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3Profile.h"

#include <windows.h>
#include <objbase.h>

/*
================
ShutDownGame

The main loop has already released the game and stopped every worker but the sound
manager. The sound thread may still be running, so its stop is confirmed (with a
bounded wait) before the root object it reads is destroyed.
================
*/
void ShutDownGame(int exitCode)
{
    // A start-up that failed played nothing, and one that did not take the profile holds
    // none of its counters: the profile stays as the start-up left it.
    SaveGameProfileAtExit(exitCode);
    ReleaseSaveLists();                  // the load and save lists' header records
    StoreStatsAndAchievements();
    DeleteGogListeners();
    ShutdownGogInstance();
    GlobalThreads.StopSoundManagerThread();
    GlobalThreads.WaitForSoundThreadStopped(SOUND_THREAD_STOP_WAIT_MS);
    // The texture manager goes with the root: no texture pass may be running then, nor a
    // pass of a thread that walks the game's objects. ReleaseGame held those and no frame
    // has resumed them since, so this hold waits only for a pass that outlasted its hold.
    GlobalThreads.HoldTextureAndMeshThread();
    GlobalThreads.HoldGameObjectThreads();
    // Everything is released and no worker writes any more: a damaged heap now is named
    // in the log (the root's log writer goes with it) instead of crashing the exit.
    LogDamagedHeaps(L"the game's shut-down");
    delete QEngine;
    QEngine = nullptr;
    PostQuitMessage(exitCode);
    CoUninitialize();
}
