#pragma once
// Play-through checks of the render effects, read from pictures of the played map.

class PlayThrough;

// The sample map's chimney smokes: two pictures a moment apart differ in the region above
// its stack, where its smoke rises, and barely on the bare ground in front of it. It
// starts the town's time at the first speed (a new town stands, and so does its smoke).
// Not in the first game yet: with the time running from the town hall on, the rest of
// that game has yet to be shown to pass; it goes in after the town hall once it has.
void CheckChimneySmokes(PlayThrough& play);
