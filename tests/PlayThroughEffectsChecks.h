#pragma once
// Play-through checks of the render effects, read from pictures of the played map.

class PlayThrough;

// The sample map's chimney smokes: two pictures a moment apart differ in the region above
// its stack, where its smoke rises, and barely on the bare ground in front of it. It
// starts the town's time at the first speed (a new town stands, and so does its smoke).
// Not in the first game yet: called right after the town hall it passes (the region above
// the stack changes in 4% of its pixels, none on the ground), but the time it starts there
// runs the house site's work before the site-work check watches it (no carrier counted).
// Its place is where the game's own checks already run the time with the start camera.
void CheckChimneySmokes(PlayThrough& play);
