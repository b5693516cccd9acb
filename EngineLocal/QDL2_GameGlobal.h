#pragma once
// The game-global object: the game's one static object with its states, lists,
// managers and requests; constructed before the entry runs.

#include "Engine/QE_Types.h"
#include "Engine/QE_Container.h"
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

// One step of the tutorial: 0 not shown yet, 1 shown, 2 done.
struct TutorialStep {
    int32_t State = 0;
};

class QDL2_GameGlobalClass {
public:
    int32_t GameState = GS_START;              // main loop state; main thread only
    int32_t GameFlowState = 0;                 // game-flow state (EGPS)
    int32_t NewGameMode = 0;                   // kind of the game chosen; 2 = no statistics and no tutorial

    // Tutorial steps: one per row of the tutorial table, rebuilt for every game.
    uint8_t                  OpeningPlacement = 0;          // the player is placing the first hall
    CContainer<TutorialStep> TutorialSteps;                 // in row order
    int32_t                  TutorialCurrentStep = -1;      // step on screen, -1 none
    int32_t                  TutorialDoneRequest = -1;      // step that game code reports done, -1 none
    float                    TutorialNextStepDelay = 0.0f;  // seconds before the next step may start
    float                    TutorialStartTimer = 0.0f;     // scheduler run time over the whole process
    float                    TutorialCloseDelay = 0.0f;     // seconds a done step stays on screen
};

extern QDL2_GameGlobalClass GameGlobal;
