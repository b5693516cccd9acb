#pragma once
// Play-through checks of the map editor's object panels through the real game window.

class PlayThrough;

// In the editor (the terrain steps done): the toolbar's transform button opens panel 64,
// whose Y box switches the drag's y axis off (random yaw off as it starts); a click on the
// catalogue's first row (panel 62) arms that template, and a click on open ground places it
// there unturned, selected, with its key name and position in the properties panel (60);
// a right click drops the selection and a click on the model picks it again, the panel
// filled once more; with the selection dropped again, a click on the object list's first
// shown row (panel 63) selects that object and fills the panel with it.
void CheckCatalogueModelIsPlacedAndSelected(PlayThrough& play);
