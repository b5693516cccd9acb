#pragma once

// The terrain brush panel of the in-game map editor (panel 67): the four terrain modes
// (level toward zero, raise and lower, smooth, texture paint), the brush radius and
// strength, the brush shape and the texture layer for painting. It only sets the editor's
// brush fields; the dabs are the terrain steps of the editor's frame update.

#include "QE_Types.h"

const int32_t TERRAIN_BRUSH_PANEL_WIDTH = 278;
const int32_t TERRAIN_BRUSH_PANEL_HEIGHT = 361;

// Once, after the panel files and texts are loaded: radius 10, the sort and shape combo
// boxes filled, the sculpt layout, the unbound save row hidden.
void InitTerrainBrushPanel();
// Shows the panel in the raise and lower mode with the sculpt layout (the update of the
// same panel pass applies it) and turns the terrain tool on.
void ShowTerrainBrushPanel();
// Every frame while the panel is shown: the slider buttons, the size and strength boxes,
// the modes, the shape and the layer. While the panel is hidden it disarms painting.
void UpdateTerrainBrushPanel();
// Closes the panel (the toolbar's second press, another tool panel, leaving the editor):
// the terrain tool off, painting disarmed at once, no brush circle.
void CloseTerrainBrushPanel();
// The rows of the level, raise and lower and smooth modes.
void LayoutTerrainBrushHeight();
// The rows of the paint mode, with the level's texture list rebuilt after a level read.
void LayoutTerrainBrushPaint();
