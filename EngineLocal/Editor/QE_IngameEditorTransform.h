#pragma once

// The in-game map editor's transform panel (panel 64): along which axes a dragged object or
// path point may move (AxisMoveX, AxisMoveY, AxisMoveZ of the game-global object), where a
// new object goes (PlaceHeightMode: 0 on the ground under the mouse, 1 on the plane y = 0,
// 2 at the object's height) and whether a placed scenery object gets a random yaw
// (RandomYawOnPlace). Left Shift with X, Y or Z flips an axis from the keyboard, whether the
// panel is shown or not. The settings outlive the panel and the editor.
//
// ShowTransformPanel and UpdateTransformPanel are declared with the other editor panels in
// QDL2_PendingServices.h.

#include "QE_Types.h"

const float TRANSFORM_PANEL_WIDTH = 254.0f;
const float TRANSFORM_PANEL_HEIGHT = 188.0f;

// Scan codes of the keys that flip the axes with Left Shift.
const int32_t TRANSFORM_KEY_X = 0x2D;
const int32_t TRANSFORM_KEY_Y = 0x15;
const int32_t TRANSFORM_KEY_Z = 0x2C;

// The next show is a first show again (its controls are set up anew).
void ResetTransformPanelFirstShow();
