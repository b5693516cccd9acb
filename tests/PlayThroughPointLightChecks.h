#pragma once
// Play-through check of the map's point lights and the frame's ambient occlusion, read
// from the state dump while a map is played.

class PlayThrough;

// The lights that the map's scenery carries are in the game's light list and lit: in view
// of the start camera they reach the light culling, whose tiles hold them in some tiles
// only; the ambient-occlusion map is neither flat white nor black.
void CheckPointLightsInGame(PlayThrough& play);
