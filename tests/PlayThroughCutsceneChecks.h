#pragma once
// Play-through check of the sample map's cutscene, read from the state dump while the
// flight over the town plays.

class PlayThrough;

// The continue button's click script plays the flight over the town: the main camera
// stands where the cutscene file's track puts it at two clock readings some seconds
// apart, having moved along it in between; then the script, resumed at the file's resume
// time, ends the cutscene and the player's camera mode is back.
void CheckCutscenePlaysInGame(PlayThrough& play);
