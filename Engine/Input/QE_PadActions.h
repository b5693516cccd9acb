#pragma once
// Controller names and the pad action set: known pads are recognised by their product
// name and mapped one to one from the pad state; any other pad goes through the pad
// codes bound in the engine root. The GUI's controller navigation and the developer
// console read the 27 action records.

#include "QE_Types.h"

struct PadState;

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

// The game controller the game has met: the known controller its name matched first.
struct GameControllerRecord {
    int32_t Kind = 0;                          // 1..14 once a known controller was seen, else 0
    uint8_t Created = 0;                       // the controller object exists (first match)
};
extern GameControllerRecord GameController;

// Once a frame from the game update: matches the connected controller's name against
// the known controllers (the first match creates the controller object), and makes the
// pad the input method as soon as a connected pad is used. The poll gives the method
// back to the keyboard and mouse when they are used.
void DetectGameController(GameControllerRecord* controller);
// A connected pad pressed a button, a trigger, a stick direction or the direction pad
// this frame.
bool PadUsedThisFrame(const PadState& pad);
