#pragma once
// What the new-game flow chose and what the game flow is to start.
//
// NewGameChoices is front-end state kept for the whole run: going back, finishing a game
// or returning to the main menu keeps the last town name and banner, so a second new
// game starts from them.
//
// GameStartSettings is the game-global object's load request: every front-end road into
// a game (a new town, Continue, a save from the load list) fills it before it changes
// the game-flow state; the game flow reads it on its next pass.

#include "QE_Types.h"

#include <cstdint>

const int32_t TOWN_NAME_UNITS       = 64;      // town name with its terminator
const int32_t START_PATH_UNITS      = 256;     // save and level paths with their terminator
const int32_t START_MAP_KEY_UNITS   = 64;      // map key name with its terminator

// Game modes of a new game.
const int32_t GAME_MODE_CAMPAIGN = 0;
const int32_t GAME_MODE_SANDBOX  = 1;
const int32_t GAME_MODE_CREATIVE = 2;

struct NewGameChoices {
    int32_t GameMode = GAME_MODE_CAMPAIGN;     // 0 campaign, 1 sandbox, 2 creative
    wChar   TownName[TOWN_NAME_UNITS] = {};    // name of the new town
    int32_t BannerIndex = 0;                   // row of the banner table (72)
    int32_t MapListIndex = 0;                  // row of the maps table (47) on show
    int32_t ChosenMap = 0;                     // row of the maps table confirmed on the map choice
};

struct GameStartSettings {
    bool    LoadFromSave = false;              // load LoadGamePath as a saved game instead of founding a town
    wChar   LoadGamePath[START_PATH_UNITS] = {};   // save to load; for a new game only its name in the log
    wChar   LoadMapKey[START_MAP_KEY_UNITS] = {};  // key name of the map (maps table column 1)
    wChar   LoadLevelPath[START_PATH_UNITS] = {};  // "<map folder>\Map.lev"
    int32_t StartSettlers = 0;                 // 0..3: starting population choice
    int32_t StartResources = 0;                // 0..3: starting stock choice
    int32_t StartMonth = 0;                    // row of the months table (33)
    int32_t EventsLevel = 0;                   // 0..2
    int32_t DemolishRefund = 0;                // 0..2
    int32_t DisastersLevel = 0;                // 0..3
    int32_t Difficulty = 0;                    // 0..3
};

extern NewGameChoices NewGame;                 // the new-game flow's choices, kept for the whole run
