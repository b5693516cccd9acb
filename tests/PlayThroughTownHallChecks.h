#pragma once
// Play-through checks of the buildings-by-type list and the town hall's windows through the
// real game window: the build menu bar's list button opens the list, its quarry button
// starts the quarry's placement and a click on the ground places it; the town hall key opens
// the town overview, an empty slot opens the decrees window, and the first decree chosen
// there stands in the slot, takes its influence and gives the city its bonus, read back
// from the state dump ("Buildings:", "Decrees:", "DecreeBonus:").

class PlayThrough;
struct GameStateDump;

// The list opened from the build menu bar, its quarry placed on the first free spot of a
// few in the view, the tool put away and the list closed; the list as it opened is kept.
void PlaceAQuarryFromTheBuildingsList(PlayThrough& play, GameStateDump* openedList);
void CheckBuildingFromTheBuildingsList(PlayThrough& play);
void CheckADecreeChosenInTheTownOverview(PlayThrough& play);
