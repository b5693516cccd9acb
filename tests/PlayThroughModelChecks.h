#pragma once
// Models in the world, seen in a game the play-through has started and brought onto the
// sample map: the map's scenery is drawn where it stands, its animated pennant moves
// between two pictures, and an object beyond its release distance holds no model; a
// model held while the camera was near is given back once the camera has gone far away.

class PlayThrough;

void CheckModelsInTheWorld(PlayThrough& play);

// After the camera has left the town for the western hill (the terrain check's pans): the
// waymark east of the town, held at the start, has given its model back.
void CheckModelStreamedOut(PlayThrough& play);
