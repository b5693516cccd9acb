#pragma once
// The villagers of a new game, checked in the running game: the starting villagers exist
// and their lines are in the state dump.

class PlayThrough;

void CheckVillagersInNewGame(PlayThrough& play);
void CheckVillagersWalkAfterTownCentre(PlayThrough& play);
