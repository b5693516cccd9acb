#pragma once
// The editor's colour correction panel (editor panel 54, from the ambient panel): the
// current ambient's brightness (mode 0), contrast (mode 1) or levels (mode 2) per red,
// green and blue, edited with sliders (0..100) and seen at once; RGB lock spreads a move
// to all three channels; OK keeps the values (writing brightness or contrast back into the
// ambient panel's box), Cancel restores those of the opening.

#include <cstdint>

// Opens panel 54 for a mode: the rows of the mode shown and filled, the rest hidden; the
// values in force kept for Cancel.
void ShowEditorColorCorrectionPanel(int32_t mode);
// OK, Cancel and the lock placed and the panel sized by the mode.
void LayOutEditorColorCorrectionPanel();
// Every frame while panel 54 is shown (the panel table must hold 55 panels).
void UpdateEditorColorCorrectionPanel();
int32_t EditorColorCorrectionMode();
