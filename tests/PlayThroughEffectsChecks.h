#pragma once
// Play-through checks of the render effects, read from pictures of the played map.

class PlayThrough;

// The sample map's chimney smokes: two pictures a moment apart differ in the region above
// its stack, where its smoke rises, and barely on the bare ground in front of it. It
// starts the town's time at the first speed (a new town stands, and so does its smoke).
// The second town calls it while its time runs under the start camera: in the first game,
// right after the town hall, the time it starts would run the house site's work before the
// site-work check watches it (no carrier counted).
void CheckChimneySmokes(PlayThrough& play);

// The torches carry a flare: with the town's signpost in view, the last frame drew at least
// the two patches of its flare (the state dump's count of drawn flare patches).
void CheckTorchFlareDrawn(PlayThrough& play);
