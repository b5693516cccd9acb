#pragma once

// The parameter slider of the in-game editor's panels: a slide button beside an edit box
// opens the slider bound to that box, below the button and right-aligned with it.

class CGuiPanel;

// Opens (or, on a second press for the same box, hides) the slider for the box with the
// range 0..maximum and scale 100.
void OpenEditorSlider(CGuiPanel* panel, const wchar_t* button, const wchar_t* box, float maximum);

// The brush panels' size row (EDB_BRUSH_SIZE, its slide button BTN_BRUSH_SIZE, range 0..128):
// the button opens the slider, an edit of the box sets *radius, and while Left Shift is held
// the box shows *radius as a whole number.
void UpdateBrushSizeRow(CGuiPanel* panel, float* radius);
// The brush panels' density row (EDB_BRUSH_DENSITY, its slide button BTN_BRUSH_DENSITY, range
// 0..1): the button opens the slider, an edit of the box sets *density, and while Right Shift
// is held the box shows *density with two decimals.
void UpdateBrushDensityRow(CGuiPanel* panel, float* density);
