#pragma once
// The text tags of shown texts that the script module knows, and the game's side of the
// script commands.

#include "QE_Types.h"

// The value of a known tag (brackets included) into value; false leaves value untouched.
bool ExpandTagToken(const wChar* token, wChar* value, int size);
// "[$name]": the global script variable of that name (int, float or string); false when
// there is none, with value untouched.
bool ExpandScriptVariableToken(const wChar* token, wChar* value, int size);
// 0 when the tag was expanded, 100 (with the tag itself in value) when it is unknown.
int  ExpandToken(const wChar* token, wChar* value, int size);
// The name "[NOTE_NAME]" shows (cut to 63 characters).
void SetNoteName(const wChar* name);

// Points the engine's script executor at the game's panels, buttons, tutorial and number
// tables; once, at the core initialisation.
void InstallScriptGameHooks();
// The "globalStack" tables set to zero and the scripts' tutorial switch on again (the
// first new game of a run).
void ClearScriptGlobalTables();
