#pragma once
// Play-through checks of the map editor's object panels through the real game window.

#include <string>

class PlayThrough;

// Opens a combo box of an editor panel (comboWidth panel units wide, rows 16 high) and clicks
// its row.
bool ChooseEditorComboRow(PlayThrough& play, int panel, const std::string& combo, int row, float comboWidth);

// The same for a combo box 192 panel units wide (the catalogue's and the emitter panel's).
bool ChooseEditorComboRow(PlayThrough& play, int panel, const std::string& combo, int row);

// In the editor (the terrain steps done): the toolbar's transform button opens panel 64,
// whose Y box switches the drag's y axis off (random yaw off as it starts) and whose random
// yaw box turns random yaw on; a click on the catalogue's first row (panel 62) arms that
// template, and a click on open ground places it there turned, selected, with its key name and position in the properties panel (60);
// a right click drops the selection and a click on the model picks it again, the panel
// filled once more; with the selection dropped again, a click on the object list's first
// shown row (panel 63) selects that object and fills the panel with it.
void CheckCatalogueModelIsPlacedAndSelected(PlayThrough& play);

// After the catalogue checks: the catalogue's gameplay filter arms the trigger row and a
// click on open ground places a trigger (radius 10, exit radius 0, the actor's radius 10),
// whose radii the trigger panel's boxes (66) then set to 25 and 7; the emitter row places a
// sound emitter, the emitter panel (61) makes it a "Child" emitter and checks its sphere box,
// Ctrl-clicks add two spheres of radius 10, a click on the first selects it, a Shift-drag
// upwards shrinks it by half the drag, and Delete takes it away; the second keeps radius 10.
void CheckTriggerRadiiAndEmitterSpheres(PlayThrough& play);
