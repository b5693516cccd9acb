#pragma once
// Core game initialisation once per run, and the release of a game and of the game core.

int  CoreGameInit();                           // 0; once, on the pass after the engine initialisation
void ReleaseGame();                            // releases the running game
void DeInitGame();                             // releases what CoreGameInit made
