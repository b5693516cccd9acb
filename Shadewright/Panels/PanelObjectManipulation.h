#pragma once
// The object manipulation panel (editor panel 65): the transform settings of the editor
// state (axis switches, placement height mode, 45-degree rotation steps, snap mode) and the
// camera mode, with Left Shift + X, Y, Z toggling the axes from the keyboard (and Left
// Shift + 0 stepping the snap mode) even while the panel is closed.

#include <cstdint>

// DirectInput codes of the keyboard toggles.
const int32_t KEY_CODE_X = 0x2D, KEY_CODE_Y = 0x15, KEY_CODE_Z = 0x2C, KEY_CODE_0 = 0x0B;

void ShowObjectManipulationPanel();
void UpdateObjectManipulationPanel();
// The keyboard toggles of the frame: with Left Shift held and the window focused, X, Y or Z
// released inverts that axis switch (and its check box), 0 released steps the snap mode.
void ApplyTransformKeys(bool leftShiftHeld);
// The snap mode after Left Shift + 0: off, 0.1, 1, 10, then off again.
int32_t NextSnapMode(int32_t mode);
