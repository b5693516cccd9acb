#include "Dunmarrow3GameInit.h"
#include "Engine/QE_Log.h"

/*
================
CoreGameInit

Effect systems, sounds, models, templates and the panel set come with their own
modules; the marks show in the log how far the start-up came.
================
*/
int CoreGameInit()
{
    LogMessage(L"CoreGameInit>>>");
    LogMessage(L"CoreGameInit<<<");
    return 0;
}

void ReleaseGame()
{
    LogMessage(L"ReleaseGame>>>");
    LogMessage(L"ReleaseGame<<<");
}

void DeInitGame()
{
    LogMessage(L"DeInitGame>>>");
    LogMessage(L"DeInitGame<<<");
}
