#pragma once
// The text tags of shown texts that the script module knows, and the game's side of the
// script commands.

#include "QE_Types.h"

#include <cstdint>

// The value of a known tag (brackets included) into value; false leaves value untouched.
bool ExpandTagToken(const wChar* token, wChar* value, int size);
// "[$name]": the global script variable of that name (int, float or string); false when
// there is none, with value untouched.
bool ExpandScriptVariableToken(const wChar* token, wChar* value, int size);
// 0 when the tag was expanded, 100 (with the tag itself in value) when it is unknown.
int  ExpandToken(const wChar* token, wChar* value, int size);
// The name "[NOTE_NAME]" shows (cut to 63 characters).
void SetNoteName(const wChar* name);

// A script's screen text (the text id of the "screen" statement's ShowText) on the first
// on-screen text overlay for its display time; an id without a text is logged.
void ShowScriptScreenText(int32_t textId, float delay, float duration);

// The game's server of the queue of script requests, once per update: a tutorial page
// (kind 2) shows its step, a screen line (6) and a screen text (7) go to their displays.
struct CTutorialPanelRequest;
void ServeScriptInterfaceRequest(const CTutorialPanelRequest& request);

// Points the engine's script executor at the game's panels, buttons, tutorial and number
// tables; once, at the core initialisation.
void InstallScriptGameHooks();
// The "globalStack" tables set to zero and the scripts' tutorial switch on again (the
// first new game of a run).
void ClearScriptGlobalTables();
