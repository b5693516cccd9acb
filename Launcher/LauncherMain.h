#pragma once
// The launcher's spine: its start-up, its borderless 800 x 600 window with the drag of
// the window by the mouse, the frame loop near 60 frames a second, the per-frame update
// of its five panels, the drawing of a frame and the shutdown.

#include "QE_Types.h"

#include <windows.h>

const wChar* const LAUNCHER_WINDOW_CLASS = L"ZRWLauncher";
const wChar* const LAUNCHER_WINDOW_TITLE = L"Launcher";
const int          LAUNCHER_EXIT_START_UP_FAILED = 1;   // exit code of a start-up step that failed
const int          LAUNCHER_WIDTH = 800;
const int          LAUNCHER_HEIGHT = 600;
const float        LAUNCHER_FRAME_SECONDS = 0.01668f;
const int          LAUNCHER_DRAG_STRIP = 55;   // pixels at the top that drag the window off the main panel

// Launcher panel ids: the order of "MorvaData\Panels\Launcher\Panels.pan".
const int LAUNCHER_PANEL_MAIN = 0;
const int LAUNCHER_PANEL_SETTINGS = 1;
const int LAUNCHER_PANEL_MODS = 2;
const int LAUNCHER_PANEL_DLC = 3;
const int LAUNCHER_PANEL_LANGUAGE = 4;
const int LAUNCHER_PANEL_COUNT = 5;

int     LauncherWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
HRESULT LauncherInitWindow(HINSTANCE instance, int showCommand);
int     CoreLauncherInit();
int     LauncherInitDevice();
void    LauncherRelease();
LRESULT CALLBACK LauncherWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool    IsMouseOverNoControl();
bool    DragLauncherWindow();
void    OnLauncherResize();
void    LauncherRenderFrame();

// The frame wait: sleeps and reads the multimedia timer until one frame time has gone
// by; a wait of more than a second counts as one frame. The seconds waited.
float   WaitLauncherFrame();

// The drag machine's state (read by the tests).
struct LauncherDragState {
    bool  WindowActive;
    bool  DragActive;
    POINT DragAnchor;
};
extern LauncherDragState LauncherDrag;
