#pragma once
// The game-over panel, panel 35: it ends a town that has lost all its villagers. The game
// update opens it (ShowGameOverPanel, EngineLocal/Flow/Dunmarrow3GameUpdate.h): the other
// windows close, the town freezes under the "GameOver" effect with the "EventFail" music.
// Its close button, or the back key, leads to the main menu with the town stopped.

// The modal windows the opening closes: the popup (51), research (29), the event panel (as
// for an answer, without its script), the decrees (32) and the town overview (31, with the
// building selection).
void CloseWindowsForGameOver();
// Every frame, in the menus too: while panel 35 is visible, a click on "BTN_CLOSE" or the back
// key brings the kept windows back, hides the panel, stops the effect, sets the speed to
// normal, marks the town as no longer in progress, releases the music, shows the main menu
// (the front end: the town's update stops), frees the camera and the keys and consumes the
// back key.
void UpdateGameOverPanel();
