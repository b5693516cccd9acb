#pragma once
// Controller names and the pad action set: known pads are recognised by their product
// name and mapped one to one from the pad state; any other pad goes through the pad
// codes bound in the engine root. The GUI's controller navigation and the developer
// console read the 27 action records.

#include "QE_Types.h"

#include <cstdint>

const int PAD_ACTION_COUNT = 27;

struct PadAction {
    uint8_t pressed;
    uint8_t released;
    uint8_t down;
};

struct PadActionSet {
    PadAction Actions[PAD_ACTION_COUNT];
};

// Copies the joystick name (260 characters) into buffer, then lower-cases the stored name.
void GetJoystickName(wChar* buffer);
int  ControllerKindByName(const wChar* normalisedName);   // 1..14 known, 0 anything else
void UpdatePadActions(PadActionSet* set);
void ResetPadActions(PadActionSet* set);
PadActionSet* GetPadActionSet();
