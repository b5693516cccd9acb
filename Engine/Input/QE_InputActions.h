#pragma once
// Input actions: game code asks for an action (KEY_ names, ids 0..74) in a mode (0 held,
// 1 pressed, 2 released) and consumes a press it acted on. The action's key binding
// gives the input code for the current input method, which selects a state byte (and,
// for axes, an analogue value) of the frame's input state.

#include "QE_Types.h"

const wChar* GetActionName(int actionId);      // null outside 0..74

// Reads an action through the engine's option container: true when its state byte is
// set; value (optional) receives 1, the axis value, or 0.
bool GetActionState(int action, int mode, float* value);
// Clears the action's state byte and writes value into its analogue cell.
void SetActionState(int action, int mode, float value);
