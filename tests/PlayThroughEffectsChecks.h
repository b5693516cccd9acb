#pragma once
// Play-through checks of the render effects, read from pictures of the played map.

class PlayThrough;

// The sample map's chimney smokes: two pictures a moment apart differ in the region above
// its stack, where its smoke rises, and barely on the bare ground in front of it.
void CheckChimneySmokes(PlayThrough& play);
