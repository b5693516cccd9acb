// The game program's entry point.
#include "Dunmarrow3Main.h"
#include "GamePanelRegistration.h"
#include "QE_EngineGlobal.h"

#include <windows.h>

/*
================
WinMain

The program takes no arguments. An early end of the start-up releases nothing: the
process simply ends, with EXIT_CODE_START_UP_FAILED, so that whoever started it sees that
it failed. A start-up that fails in the main loop's first pass (no device) ends through
the release states with the same code.
================
*/
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    QEngine = new QE_EngineGlobalClass();

    SYSTEM_INFO system;
    GetSystemInfo(&system);
    QEngine->ProcessorThreadCount = (int)system.dwNumberOfProcessors;
    QEngine->WorkerThreadCount = (int)((float)QEngine->ProcessorThreadCount * 0.5f);
    if (QEngine->WorkerThreadCount < 1) {
        QEngine->WorkerThreadCount = 1;
    }

    RegisterGamePanels();                      // the panels the game program calls through its table
    if (StartUpGame(instance, showCommand) == 1) {
        return EXIT_CODE_START_UP_FAILED;
    }
    MSG last = RunMainLoop();
    int exitCode = (int)(uint32_t)last.wParam;
    ShutDownGame(exitCode);
    return exitCode;
}
