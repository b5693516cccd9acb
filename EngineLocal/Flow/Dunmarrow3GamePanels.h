#pragma once
// The game's two panel passes and the panel request queue. Every panel has its own code
// (a one-time set-up, a per-frame update, for some a show operation that fills it); this
// module fixes when each runs, in which order and under which conditions:
//
// - InitGamePanels runs once, from the core initialisation right after the panel list is
//   loaded: caption keys, the default town name, and every panel's set-up.
// - UpdateGamePanels runs once a frame, from the game update right after the GUI's own
//   control update: the developer frame statistics, the queued show and hide requests,
//   every panel's update in one fixed order (the front-end panels first, the main menu
//   last among them), the close buttons of the object panels, the HUD notification rows,
//   the level countdown and the coin and population achievements.
//
// Panel and game code ask for a panel to be shown or hidden through QueuePanelRequest;
// the requests of a frame are served in the order queued at the next pass.
// Main thread only: the queue, the request bytes and the counters have no lock.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t GAME_PANEL_COUNT      = 77;      // ids 0 to 76 of "Panels\Panels.pan"
const int32_t HUD_WARNING_ROWS      = 8;       // rows of the HUD notification panel (2)
const int32_t FPS_AVERAGE_FRAMES    = 10;
const int32_t MAP_DESCRIPTION_KEYS  = 11;      // two scales of three words, then five climates
const int32_t MAP_DESCRIPTION_UNITS = 64;

class QEActor;

struct PanelRequest {
    uint8_t Show;                              // 1 show the panel, 0 hide it
    int32_t PanelId;
};

// The developer FPS line: the mean over the last complete group of ten frames.
struct FrameStatsAverage {
    float   TimeSum = 0.0f;
    int32_t FrameCount = 0;
    float   Fps = 0.0f;
};

extern CGrowableArray<PanelRequest> PanelRequestQueue;   // this frame's requests, in the order queued
extern uint8_t           HudShowRequest;      // 1: show panels 2 and 0 (cutscenes, the script camera)
extern uint8_t           HudHideRequest;      // 1: hide panels 2 and 0 (the script camera)
extern uint8_t           MainMenuRequest;     // 1 at program start: the first pass opens the main menu
extern FrameStatsAverage FrameStats;
extern int32_t           HUDWarningRowCount;  // rows of panel 2 written in this frame
// The map choice panel's description words: the keys themselves, translated when shown.
extern wChar             MapDescriptionKeys[MAP_DESCRIPTION_KEYS][MAP_DESCRIPTION_UNITS];

// Appends a request; a request that the queue cannot take is dropped with a log line.
void QueuePanelRequest(uint8_t show, int32_t panelId);
void SwitchOffHighlight(QEActor* object);   // the selected object's highlight off; null does nothing
// Serves and empties the queue (a request queued meanwhile is served in the same call),
// then the HUD show or hide request.
void UpdatePanelVisibility();
void UpdateGamePanels();
void InitGamePanels();

// Called with the name of each step of the passes as it runs (tests follow the order).
extern void (*GamePanelsTrace)(const char* step);
