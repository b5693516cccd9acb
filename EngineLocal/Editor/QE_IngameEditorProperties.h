#pragma once

// The in-game map editor's object properties panel (panel 60): the selected scenery
// object's sort ("Scenery"), its template's key name (column 1 of its base table 7 row), its
// own key name, its position and its rotation. The key name, position and rotation are
// edited in place and applied when their box is confirmed with Enter.
//
// The steps the editor calls are declared with the other editor panels in
// QDL2_PendingServices.h (InitObjectPropertiesPanel, ShowObjectPropertiesPanel,
// FillObjectPropertiesPanel, HideObjectPropertiesPanel, UpdateObjectPropertiesPanel).

#include "QE_Types.h"
#include "QE_Math.h"

const float OBJECT_PROPERTIES_PANEL_WIDTH = 278.0f;
const float OBJECT_PROPERTIES_PANEL_HEIGHT = 153.0f;
// Characters of an object's key name, without its terminator.
const int32_t OBJECT_KEY_NAME_LENGTH = 63;

// Reads "x, y, z": exactly three numbers between commas, each finite. False for any other
// text, and the value is left as it was.
bool ParseEditorFloat3(const wChar* text, qeFloat3* value);
