#include "QDL2_DrawLoadingScreen.h"
#include "Engine/QE_Log.h"

void DrawPreLoadScreen()
{
    LogMessage(L"DrawPreLoadScreen");
}

// Filled by the loading panel's animation frame once the GUI draws; until then the
// progress-bar thread's passes draw nothing.
void DrawLoadingScreen()
{
}
