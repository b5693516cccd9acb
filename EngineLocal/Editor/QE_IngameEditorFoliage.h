#pragma once

// The foliage brush of the in-game map editor and its panel (68) with the model list's
// pop-up (70). The brush follows the ground under the mouse; a click with left Alt erases
// the foliage in its circle, with left Ctrl paints every model of its list into the circle
// (erasing first when both are held). The panel sets the brush's size, density and ground
// sort, keeps its model list and saves, clears, optimises and reloads the map's foliage.

#include "QE_Types.h"
#include "QE_Math.h"

struct CFoliageManipulation;
class qeFoliage;

const int32_t FOLIAGE_BRUSH_PANEL_WIDTH = 278;
const int32_t FOLIAGE_BRUSH_PANEL_EXTRA_HEIGHT = 333;   // below the model list's height

// One click of the brush at its position: erase (left Alt) with the density as the
// strength, then (left Ctrl) each model in list order with the density x its weight and
// the brush's ground sort.
void ApplyFoliageBrushClick(qeFoliage* foliage, const CFoliageManipulation& brush, bool erase, bool paint);

void InitFoliageBrushPanel();
// Shows the panel with the radius and density, the level's foliage models to add, and arms
// the brush.
void ShowFoliageBrushPanel();
// Every frame while the panel shows (the brush's frame step first).
void UpdateFoliageBrushPanel();
// LSB_BRUSH_MODELS rebuilt from the brush's models.
void FillBrushModelList();
void ShowDeletePopup();
void UpdateDeletePopup();
