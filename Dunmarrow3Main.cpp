// The game program's entry point.
#include "Dunmarrow3Main.h"
#include "Engine/QE_EngineGlobal.h"
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    QEngine = new QE_EngineGlobalClass();
    if (StartUpGame(instance, showCommand) == 1) {
        return 0;
    }
    delete QEngine;
    QEngine = nullptr;
    return 0;
}
