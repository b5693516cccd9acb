#pragma once
// The game update: advances a running city by one frame in a fixed order of steps and
// hands work to the update threads while it goes on; in the front end it keeps the
// world's levels, the ambience and the effects moving.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Mutex.h"

#include <cstdint>

class CMVPlayer;

const int ACTION_FREE_CAMERA  = 46;            // KEY_PHOTOMODE: enters and leaves the free camera
const int ACTION_UI_BACK      = 61;            // KEY_UI_BACK: leaves the free camera, cancels, closes
const int CAMERA_MODE_SCRIPT  = 3;             // the scripted camera; leaving it resynchronises the frame
const int CAMERA_MODE_FREE    = 4;
const int POPUP_TOWN_CENTRE   = 10;            // the popup kind of the town-centre placement
const int POPUP_CLOSED        = 1;             // answered with the back action
const int POPUP_CONFIRMED     = 3;
const float TOOL_CLICK_PIXELS = 5.0f;          // a right-button release nearer than this to its press is a click

void GameUpdate();

// The game-data lock: the update holds it while it hands out the villagers' jobs (their
// bindings, destinations and the objects' workers change then), and not over the villagers'
// own steps. Code on another thread that reads those takes it first. The job assignment
// itself never takes it, so a caller may hold it around the assignment.
extern EngineMutex GameDataLock;

// Receives the name of each step of the update as it runs, while set (tests record the
// order with it); null in the game.
extern void (*GameUpdateTrace)(const char* step);

// Every placement tool off: active flag cleared, preview hidden, the build-menu
// highlight removed.
void CancelPlacementTools(CMVPlayer* player);
// The right-click cancel of one frame: a press stores the cursor, a release less than
// TOOL_CLICK_PIXELS away cancels the active tools (not the town centre's placement).
void UpdateRightClickCancel(CMVPlayer* player, const qeFloat2& cursor, uint8_t rightPressed, uint8_t rightReleased);
// The placement of the first building of a new town: from the answer to the town-centre
// popup until the first click on the world once the hall stands.
bool IsTownHallPlacementPhase();
// The requirement list holds the key with its fulfilled byte set.
bool RequirementMet(const wChar* name);
// Free camera toggle; answers true when the mode changed.
bool UpdateFreeCameraToggle();
// The cursor shape of the frame (SelectCursor's id), or -1 when no shape is set.
int32_t ChooseCursorShape(bool inGame, bool overWorld, bool cursorHold, const CMVPlayer* player);
// The villager grid cell of the k-th villager placed next to a town centre at (x0, y0).
void StartingVillagerCell(int32_t k, int32_t x0, int32_t y0, int32_t* x, int32_t* y);

const int32_t GAME_OVER_PANEL        = 35;
const int32_t GAME_OVER_SAVED_PANELS = 77;    // the panels whose visible flags the game over keeps
const float   GAME_OVER_CAMERA_YAW   = 157.0796f;   // half a turn
void ShowGameOverPanel();                      // once per game: the town frozen under panel 35
