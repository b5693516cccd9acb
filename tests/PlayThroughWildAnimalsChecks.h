#pragma once

// In-game checks of the wild animals, run inside a play-through's running town.
class PlayThrough;

// The map's lairs hold their animals and the animals roam: two state dumps taken about
// eight seconds of play apart (the game running, not paused) list the same animals
// ("WildAnimal:" lines, matched by id), at least one lair and one animal, and at least
// one animal that has moved more than half a unit between them.
void CheckWildAnimalsMoveInGame(PlayThrough& play);

// The sun of the current ambient: the state dump's "Suns:" line is there, every sun the
// ambient mixer shows has its model loaded and shown, and no more flares fire than the
// shown suns have (two each in the data tree). With the map's clear-sky ambient current
// (no weather change yet) at least one sun is shown when requireShown is set.
void CheckSunsShownInGame(PlayThrough& play, bool requireShown);
