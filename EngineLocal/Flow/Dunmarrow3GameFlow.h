#pragma once
// The game flow: the switch from the front end into a new or saved game. The front end
// fills the load request of the game globals and sets GameFlowState to 3 (new game) or 2
// (saved game); the frame step's LoadNewGamePreUpdate notices it, releases the running
// game and drives the resumable load step by step while the loading screen shows, and
// the game is entered in the same call.

#include "QE_Types.h"

#include <cstdint>

void LoadNewGamePreUpdate();                   // the frame step's game-flow check
// Releases the running game, resets the game's values and runs the whole load of the
// request; returns when the game has been entered (or the load went back to the front end).
void LoadSaveOrNewGame();
// One step of the load of that game name: 0 while steps remain, 1 after the last one,
// which leaves LoadStep at -1 for the next load.
int32_t LoadNewGameFirstTime(const wChar* loadName);
// The new-game reset of the game's values and the start script "InitGlobalVar.sal";
// answers what the release of that script answers (1 when it could not be loaded).
int32_t ResetGameValues();

extern int32_t LoadStep;                       // the next step of the load; -1 outside a load
extern uint8_t TownLoaded;                     // a new or saved town has finished loading (the main menu offers it)

const int32_t LOAD_STEP_COUNT    = 17;         // steps 0 to 16 do the work; step 17 ends the load
const float   LOAD_WAIT_REPORT   = 120.0f;     // seconds a loader may take before it is reported
const int32_t GAME_START_SCRIPT  = 0;          // the game's start script among the game's script pointers

class CMVPlayer;
// A new game's city set up with its first settlers (adults, children, infants) and stock;
// a saved game's city is left to the save.
void CreateCityPlayer(CMVPlayer* player, int32_t adults, int32_t children, int32_t infants);

// The three difficulty values handed to the city, by the game's difficulty 0 to 3 (any
// other value counts as 0).
struct CityDifficultyValues {
    int32_t Values[3];
};
CityDifficultyValues GetCityDifficultyValues(int32_t difficulty);

void SetAutomaticWorkerDistribution(bool on);   // the save's switch of the automatic worker distribution
