#pragma once
// The launcher's home panel (panel 0): play, settings, DLC, mods, manual, language and
// exit, reachable by mouse and through its button list by keyboard or pad.

#include "QE_Types.h"
#include "QE_PanelButtonList.h"

#include <windows.h>

void InitLauncherMainPanel();
void ShowLauncherMainPanel();
void UpdateLauncherMainPanel();

// Starts "Tessary.exe" through the shell, waits up to 2.2 s for its process and closes
// the launcher window in any case.
void StartGameFromLauncher();

// The shell and the process check that the game start and the manual use; tests put
// their own in place so that no second program starts.
struct LauncherShellSeam {
    HINSTANCE (*Open)(const wChar* file, int showCommand);
    bool (*IsGameRunning)();
    void (*Sleep)(DWORD milliseconds);
};
extern LauncherShellSeam LauncherShell;

extern QE_PanelButtonList MainPanelButtonList;
