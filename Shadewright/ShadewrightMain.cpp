// The editor program's entry point.
#include "Shadewright.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    return EditorWinMain(instance, previous, commandLine, showCommand);
}
