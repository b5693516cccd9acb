#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

void ShowTutorialStep(int step);               // the tutorial panel with that row of the tutorial table
// True when the city has a production building of the template whose state lies in [minimum, maximum].
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

bool IsMeshLoadQueueEmpty();
void InitGui();                               // GUI effect shaders, cursor, loading and movie panels
void SetRandomLoadingHint();                  // one of the loading texts into the loading panel
#include "Engine/QE_Types.h"
// The script interpreter's built-in text tags ("[HIGHLIGHTCOLOR]", "[SHORTCUT_Pause]", ...)
// and its global script variables for "[$name]" tokens (brackets included): the text
// into value, false (and nothing written) when the name is not known.
bool ResolveBuiltInTextTag(const wChar* token, wChar* value, int size);
bool ResolveScriptVariableTag(const wChar* token, wChar* value, int size);
