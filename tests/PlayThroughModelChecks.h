#pragma once
// Models in the world, seen in a game the play-through has started and brought onto the
// sample map: the map's scenery is drawn where it stands, its animated pennant moves
// between two pictures, and an object beyond its release distance holds no model.

class PlayThrough;

void CheckModelsInTheWorld(PlayThrough& play);
