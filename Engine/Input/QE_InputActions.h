#pragma once
// Input actions: game code asks for an action (KEY_ names, ids 0..74) in a mode (0 held,
// 1 pressed, 2 released) and consumes a press it acted on. The action's key binding
// gives the input code for the current input method, which selects a state byte (and,
// for axes, an analogue value) of the frame's input state.

#include "QE_Types.h"

const wChar* GetActionName(int actionId);      // null outside 0..74

// The interface's navigation actions, shared by every panel that a keyboard or pad drives.
const int KEY_UI_ENTER      = 12;
const int KEY_UI_UP         = 13;
const int KEY_UI_DOWN       = 14;
const int KEY_UI_LEFT       = 15;
const int KEY_UI_RIGHT      = 16;
const int KEY_UI_AXIS_UP    = 17;
const int KEY_UI_AXIS_DOWN  = 18;
const int KEY_UI_AXIS_LEFT  = 19;
const int KEY_UI_AXIS_RIGHT = 20;
const int KEY_UI_BACK       = 61;

// The modes an action is read in.
const int ACTION_HELD     = 0;
const int ACTION_PRESSED  = 1;
const int ACTION_RELEASED = 2;

// Reads an action through the engine's option container: true when its state byte is
// set; value (optional) receives 1, the axis value, or 0.
bool GetActionState(int action, int mode, float* value);
// Clears the action's state byte and writes value into its analogue cell.
void SetActionState(int action, int mode, float value);
