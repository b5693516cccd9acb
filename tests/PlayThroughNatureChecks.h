#pragma once
// In-game checks of the map's nature, run inside the play-through's first game.
class PlayThrough;

// The sample map's foliage is loaded from its file and drawn in view: the state dump's
// "Foliage:" line (instances in the world, sorts and instances drawn in the last frame);
// its forest, stones and forest plants are seeded: the "Nature:" line; its level's boulder
// field is read with its data file: the "Fields:" line.
void CheckNatureInGame(PlayThrough& play);

// The forest in view is drawn: with the camera over the wooded western hill (after the
// terrain checks), the trees' look key (F2) turns every tree into its stump and back. The
// pictures with and without the crowns differ far more than two pictures of the same
// look a few frames apart, and the second press brings the first picture back.
void CheckForestDrawnInGame(PlayThrough& play);
