#pragma once

// The in-game map editor's twin object panels: the object catalogue (panel 62) lists what
// can be placed, every scenery template of base table 7 or the four gameplay objects, and a
// click on a row arms it for the editor's placement step; the object list (panel 63) lists
// what the active level holds, its scenery or its sound emitters, paths and triggers, and a
// click on a row selects that object and opens its panel. Both have a filter combo (row 0
// "Scenery", row 1 "Gameplay_Objects") above one list box of icon and text rows.
//
// The show, fill and update steps the editor calls are declared with the other editor
// panels in QDL2_PendingServices.h (ShowObjectCataloguePanel, ShowObjectListPanel,
// FillObjectList, SetObjectListSelectedRow, ClearCatalogueSelection, GetObjectCatalogueRow,
// UpdateObjectCataloguePanel, UpdateEditorObjectListPanel).

#include "QE_Types.h"

// The icons of the catalogue's gameplay rows and of the object list's gameplay objects.
extern const wChar* const EDITOR_ICON_SOUND_EMITTER;
extern const wChar* const EDITOR_ICON_PATH;
extern const wChar* const EDITOR_ICON_TRIGGER;
extern const wChar* const EDITOR_ICON_FREE_ANIMALS;

// Height of the panels' window: the list box as the panel file sizes it, plus the filter row
// and the frame.
const float EDITOR_OBJECT_LIST_EXTRA_HEIGHT = 46.0f;
const float EDITOR_OBJECT_LIST_WIDTH = 278.0f;

// Disarms any armed row and rebuilds the catalogue's rows by its filter: the four gameplay
// rows with row 0 highlighted (nothing armed), or one row per scenery template.
void FillObjectCatalogue();
