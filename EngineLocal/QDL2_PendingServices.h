#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name and signature; it goes away when its module lands. None of them reports
// work done that it did not do.

#include <cstdint>

// The tutorial panel (panel 33) with the texts of that row of the tutorial table. Filled
// by the GUI's tutorial panel; until then nothing is shown and the step stays current.
void ShowTutorialPanel(int step);

// True when the city has a production building of the template whose state lies in
// [minimum, maximum]. Filled by the world's building lists; until then there is no city,
// so no building is found.
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

void SetRandomLoadingHint();                  // one of the loading texts into the loading panel

// Weather services whose modules are still being written.
#include "Engine/QE_Types.h"
class CScriptPointer;
void ShowWinterAssemblies();                   // the winter dressing of the production buildings
void HideWinterAssemblies();
void SetTreeEmittersOfSort(int sort, bool start);   // every tree's particle emitters of that sort
bool CreateScriptAct(CScriptPointer* holder, const wChar* path, bool deferred);
bool TornadoExists();                          // the tornado's assembly is present

// Height of the terrain under (x, z). Filled by the terrain; until then there is no
// terrain, and the ground is the plane at height 0.
float GetTerrainHeight(float x, float z);
// True when no control under the mouse takes the wheel. Filled by the GUI's scrolling
// controls; until then no control takes it.
bool IsGuiWheelFree();
// Selects the software cursor's shape (1: the pan hand). Filled by the GUI's cursor
// table; until then the cursor keeps its shape and the call is logged once.
void SetSoftwareCursor(int shape);
// The menu track of the music manager, from the main menu when it is shown. Until the
// music list file is read, the first music row of the sound table is the menu track.
void PlayMenuMusic();
// The script interpreter's built-in text tags ("[HIGHLIGHTCOLOR]", "[SHORTCUT_Pause]", ...)
// and its global script variables for "[$name]" tokens (brackets included): the text
// into value, false (and nothing written) when the name is not known.
bool ResolveBuiltInTextTag(const wChar* token, wChar* value, int size);
bool ResolveScriptVariableTag(const wChar* token, wChar* value, int size);

// The developer console (panel 56): shown by the console's own opening, which fills its
// contents; until the console module lands only its panel is shown. Closing clears the
// console's object pointer and visible flag, which do not exist yet.
void ShowConsolePanel();
void CloseConsole();
// The in-game map editor; until it exists the request is logged and nothing changes.
void ToggleInGameEditor(bool on);
// The gameplay input mode of the input system (mode 1 is the running game); until the
// input modes exist the input keeps its mode.
void SetGameplayInputMode(int mode);

// A label's text laid out again at its next draw. Filled by the GUI's text layout cache;
// until it exists text sprites are laid out at every draw and nothing is kept to reset.
class CLabel;
void ResetTextLayout(CLabel* label);

// The cursor system's own switch for the pad cursor modes. Filled by the GUI's cursor
// table; until then the pad cursor shows whenever the game wants a cursor.
bool IsPadCursorShown();
// The day-night blend colour; its alpha above 0.75 is night, when the world lights the
// cursor itself. Filled by the ambient cycle; until then it is always day (alpha 0).
#include "Engine/QE_Math.h"
qeFloat4 GetDayNightBlend();
