#include "QDL2_DrawLoadingScreen.h"

void DrawLoadingScreen()
{
}
