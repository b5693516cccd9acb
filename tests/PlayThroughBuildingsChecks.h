#pragma once
// In-game checks of the buildings, run in both games of the play-through (the first places
// its hall before the camera checks) and after a town saved without its buildings is loaded.
class PlayThrough;

// The town-centre question answered starts the building tool with the town hall; a click
// on the world places it where its ghost stood: the city's first building, complete and
// shown, after which the town's panels open and the villagers come out.
void CheckTownCentrePlacement(PlayThrough& play);
