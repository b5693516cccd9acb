#pragma once
// Play-through checks of the tooltip composer (panel 75) over the build menu and the
// building tool, driven by the pointer and read back from the state dump and a picture.
class PlayThrough;

// With a town running and no tool on: the houses category of the build menu opens and the
// pointer rests on its house entry ("BTN_BUILDING_1") without a click: the tooltip panel
// shows, one of its labels reads the house's name and one its placement size, and the
// picture "BuildMenuTooltip.png" is taken. The production category's woodcutter's lodge then
// starts the building tool; with the pointer over the ground the placement tooltip shows
// the work efficiency at the ghost ("PlacementTooltip.png"). The right button puts the
// tool away and the tooltip goes. Resting on the top bar's happiness icon and its population
// line then shows the happiness table and the population tooltip.
void CheckBuildMenuAndPlacementTooltips(PlayThrough& play);
