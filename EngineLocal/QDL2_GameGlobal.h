#pragma once
// The game-global object: the game's one static object with its states, lists,
// managers and requests; constructed before the entry runs.

#include "Engine/QE_Types.h"
#include <cstdint>

// States of the main loop's game-state machine.
enum EGameState : int32_t {
    GS_START            = 0,
    GS_COREGAMEINIT     = 1,
    GS_RELEASE          = 2,
    GS_WAITFORLOADERS   = 3,
    GS_ENTERFRONTEND    = 6,
    GS_FRONTEND         = 7,
    GS_LOADING          = 8,
    GS_INGAME           = 9,
    GS_SETTLE1          = 11,
    GS_SETTLE2          = 12,
};

class QDL2_GameGlobalClass {
public:
    int32_t GameState = GS_START;              // main loop state; main thread only
    int32_t GameFlowState = 0;                 // game-flow state (EGPS)
};

extern QDL2_GameGlobalClass GameGlobal;
