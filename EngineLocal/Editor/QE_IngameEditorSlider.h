#pragma once

// The parameter slider of the in-game editor's panels: a slide button beside an edit box
// opens the slider bound to that box, below the button and right-aligned with it.

class CGuiPanel;

// Opens (or, on a second press for the same box, hides) the slider for the box with the
// range 0..maximum and scale 100.
void OpenEditorSlider(CGuiPanel* panel, const wchar_t* button, const wchar_t* box, float maximum);
