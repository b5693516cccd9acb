#include "QDL2_DrawLoadingScreen.h"
#include "Engine/QE_Log.h"

void DrawPreLoadScreen()
{
    LogMessage(L"DrawPreLoadScreen");
}

void DrawLoadingScreen()
{
}
