#pragma once
// Play-through check of the sample map's cutscene, read from the state dump while the
// flight over the town plays.

class PlayThrough;

// The continue button's click script plays the flight over the town: the main camera
// stands where the cutscene file's track puts it at two clock readings some seconds
// apart, having moved along it in between, while the map's crier walks his street as the
// flight's path link drives it; at the flight's first resume time the script rings the
// town hall's bell, which rings at the town hall; at the last the script ends the
// cutscene, the player's camera mode is back and the crier stands at his street's end.
void CheckCutscenePlaysInGame(PlayThrough& play);
