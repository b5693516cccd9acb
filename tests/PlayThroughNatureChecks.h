#pragma once
// In-game checks of the map's nature, run inside the play-through's first game.
class PlayThrough;

// The sample map's foliage is loaded from its file and drawn in view: the state dump's
// "Foliage:" line (instances in the world, sorts and instances drawn in the last frame);
// its forest, stones and forest plants are seeded: the "Nature:" line; its level's boulder
// field is read with its data file: the "Fields:" line.
void CheckNatureInGame(PlayThrough& play);
