#pragma once
// The sun properties panel (editor panel 12, opened from a sun row of the ambient panel):
// the engine root's current sun, edited in place: its size and glow threshold (each with
// a slide button) and its two disc colours and glow colour (each with a swatch that opens
// the colour picker and a box of four numbers). The key name and position are shown only.
// With no current sun the boxes show "-" and nothing is edited.

class CMVSun;

// The sun the panel edits: the engine root's selected sun, or null.
CMVSun* SunOfPropertiesPanel();
// Fills the boxes and swatches from the current sun, places the controls and sizes panel
// 12 (309 x 154); the caller has shown the panel.
void ShowSunPropertiesPanel();
// Every frame while panel 12 is shown (the panel table must hold 13 panels).
void UpdateSunPropertiesPanel();
