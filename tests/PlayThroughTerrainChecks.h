#pragma once
// In-game checks of the terrain, run inside the play-through's first game: the ground is
// drawn where the camera looks, a pan by the player's mouse moves the camera and the
// picture, and the camera's least zoom follows the height of the ground under the eye.

class PlayThrough;

void CheckTerrainInGame(PlayThrough& play);
