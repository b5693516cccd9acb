#pragma once
// Play-through checks of the render effects, read from pictures of the played map.

class PlayThrough;

// The sample map's chimney smokes: two pictures a moment apart differ in the region above
// its stack, where its smoke rises, and barely on the bare ground in front of it.
// Not in the first game yet: there the region above the stack changes in under 1% of its
// pixels (the smoke does not show), so the game would fail it; it goes in, after the town
// hall is placed, once the chimney's particles reach the picture.
void CheckChimneySmokes(PlayThrough& play);
