#pragma once
// In-game checks of the player's selection and area tool.
class PlayThrough;

// A click at the screen spot (x, y) in the dump's cursor space, where a complete building
// stands, selects it (the "PlayerTools:" line names its index); the clear menu's demolish
// tool (panel 11, "BTN_DEMOLISH") switches the area tool to mode 5; a click on the same
// spot (press and release on one tile) demolishes the building: the building count falls
// by one, the selection is gone and the drag has ended.
void CheckSelectAndDemolishBuilding(PlayThrough& play, float x, float y);
