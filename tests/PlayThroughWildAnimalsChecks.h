#pragma once

// In-game checks of the wild animals, run inside a play-through's running town.
class PlayThrough;

// The map's lairs hold their animals and the animals roam: two state dumps taken about
// eight seconds of play apart (the game running, not paused) list the same animals
// ("WildAnimal:" lines, matched by id), at least one lair and one animal, and at least
// one animal that has moved more than half a unit between them.
void CheckWildAnimalsMoveInGame(PlayThrough& play);
