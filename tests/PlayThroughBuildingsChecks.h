#pragma once
// In-game checks of the buildings, run inside the play-through's second game.
class PlayThrough;

// The town-centre question answered starts the building tool with the town hall; a click
// on the world places it where its ghost stood: the city's first building, complete and
// shown, after which the town's panels open and the villagers come out.
void CheckTownCentrePlacement(PlayThrough& play);
