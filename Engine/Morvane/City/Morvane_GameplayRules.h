#pragma once
// The gameplay rules file: the tuning numbers of the city simulation, read once at start-up.
// Most values go into the player's rules block; the day length into the calendar, and four
// into the game's own values.

#include "QE_Types.h"
#include "Morvane_CityRecords.h"

#include <cstdint>

// The rules-file values that the game keeps beside the player (the event timer's start count
// is randomised once per run by the reader).
struct GameplayGlobalRules {
    int32_t EventTimerCounter = 30;
    float   StoneRoadPrice = 1.0f;
    float   ForesterFastAgedTree = 1.0f;       // ageing of the trees a forester planted
    int32_t RiotsWaitDuration = 0;
};

// Reads the file at path: the built-in defaults of the first keys, then every key the file
// names (a token equal to a key, colon included, followed by its value; every other token is
// passed over). A missing file logs "Error! No gameplay configuration file found!" and leaves
// the defaults. Then the event timer is randomised.
void ReadGameplayRulesFile(const wChar* path, GameplayRules* rules, GameplayGlobalRules* globals, float* dayLength);
