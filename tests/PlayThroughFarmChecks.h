#pragma once
// In-game check of a crop field through its seasons: placed with the build menu's field
// tool, given its crop in the field's window, sown, grown and harvested into the stock.

class PlayThrough;

// With the town hall standing and no tool on: the map's script has granted wheat
// ("$WheatGranted=1"); the farm category's first entry starts the field tool, a drag over
// open ground lays a field (the dump's "Farms:" count up by one), a right click puts the
// tool away; a click on the field selects it and opens its window (panel 19), whose
// drop-down offers the granted wheat and takes it as the field's crop. At the fastest
// speed the field is then sown ("FieldSown.png": crops standing at their first look) and
// ripens ("FieldRipe.png": the crops at their last look, the field's part of the picture
// changed), and its harvest reaches the city's stock of wheat. The speed is set back to
// the first afterwards.
void CheckCropFieldThroughTheSeasons(PlayThrough& play);
