#pragma once

// Panel 59, the in-game editor's toolbar: one row of buttons along the top of the screen
// that saves the map, opens the new-map panel, writes the water mask, centres the camera
// on the selection and opens and closes the tool panels. The four tool panels (transform
// 64, terrain brush 67, foliage brush 68, resource brush 69) exclude each other.

#include "QE_Types.h"

// Positions of the toolbar's controls (pixels from the panel's corner).
const float EDITOR_TOOLBAR_FIRST_X = 11.0f;
const float EDITOR_TOOLBAR_STEP_X  = 32.0f;
const float EDITOR_TOOLBAR_Y       = 5.0f;
const float EDITOR_TOOLBAR_WIDTH   = 339.0f;
const float EDITOR_TOOLBAR_HEIGHT  = 42.0f;

// The layout step of the panel initialisation pass: the buttons 32 pixels apart from
// x 11, the background 339 x 42.
void InitEditorToolbarPanel();
// The per-frame step: runs the action of every button clicked this frame, in the
// toolbar's order. Nothing unless the table holds panel 59 and it is on the screen.
void UpdateEditorToolbar();
// Closes one tool panel (64, 67, 68 or 69) when it is on the screen, switching its brush
// off; any other id, or a panel that is not shown, is left alone.
void CloseEditorToolPanel(int32_t id);
