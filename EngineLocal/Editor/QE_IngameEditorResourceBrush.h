#pragma once

// The resource brush panel of the in-game map editor (panel 69): its ten rows choose what
// the nature brushes of the editor's frame paint (stone and metal deposits, trees of the
// level's templates, the three lairs and the deer habitat, soil fertility and ore levels,
// forest plants). The panel only sets the brush fields of the editor's state; it also saves
// the map data and tree files and switches the grid overlay to soil or ores for those rows.

#include "QE_Types.h"

const int32_t RESOURCE_BRUSH_PANEL_WIDTH = 278;
const int32_t RESOURCE_BRUSH_PANEL_HEIGHT = 207;

// The rows of COM_RESOURCE_SORT.
enum ResourceBrushRow : int32_t {
    RESOURCE_ROW_STONE = 0,
    RESOURCE_ROW_METAL = 1,
    RESOURCE_ROW_TREE = 2,
    RESOURCE_ROW_BOAR_LAIR = 3,
    RESOURCE_ROW_BEAR_LAIR = 4,
    RESOURCE_ROW_FOX_LAIR = 5,
    RESOURCE_ROW_SOIL = 6,
    RESOURCE_ROW_ORE = 7,
    RESOURCE_ROW_PLANTS = 8,
    RESOURCE_ROW_DEER_HABITAT = 9,
    RESOURCE_ROW_COUNT = 10,
};

// The brush fields one row sets in the editor's state (the row's own brush on, every other
// off), without the panel's controls. Rows outside 0..9 turn every brush off. Plant rows
// take the plant kind shown by the plant combo box.
void ApplyResourceBrushRow(int32_t row, int32_t plantRow);

// Once, after the panel files are loaded: the ten rows, the quantity levels, the layout and
// the frame.
void InitEditorResourceBrush();
// Shows the panel with the level's tree templates and the plant kinds; arms the brush of the
// row the combo box shows (a show no longer arms the stone brush whatever the row).
void ShowEditorResourceBrush();
// Hides the panel and turns every resource brush off.
void HideEditorResourceBrush();
// Every frame while the panel is shown: the row, the tree, plant and quantity choices, the
// save button, the size box and its slider.
void UpdateEditorResourceBrush();
