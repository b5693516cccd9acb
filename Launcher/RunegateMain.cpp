// The launcher program's entry point.
#include "LauncherMain.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    return LauncherWinMain(instance, previous, commandLine, showCommand);
}
