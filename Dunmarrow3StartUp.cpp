/*
 * Fills in QEngine, which must already exist, and returns 0 to continue.
 */
#include "Dunmarrow3Main.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"

int StartUpGame(HINSTANCE, int)
{
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->MainThreadId = GetCurrentThreadId();
    VersionConfirm();
    return 0;
}
