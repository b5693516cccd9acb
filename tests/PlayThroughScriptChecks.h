#pragma once
// Play-through checks of the script interpreter, called once in the first game.

class PlayThrough;

// The map's level script ran on the game start (its log line, and the global variables it
// set in the state dump); then, in the main menu, the continue button's click script that
// the level script gave it runs at a player's click, and the game goes on in the town.
void CheckScriptsInGame(PlayThrough& play, int logFrom);
// The creation script of a house placed in the running town counted it, the hall and the people.
void CheckTheHousesCreationScriptRan(PlayThrough& play);

// The camera keys take the eye over the ford of the sample map: its trigger's script takes
// the camera for a look (the eye where the script puts it) under a post effect, both read
// back from the state dump, then gives the player's view back and the effect passes.
void CheckFordTriggerInGame(PlayThrough& play);
