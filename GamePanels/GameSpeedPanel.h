#pragma once
// The game-speed bar, panel 5: the speed number with the pause and play buttons, and the
// warning line above the bar that tells the player a save is being written ("HINT_Saving",
// with growing dots) or that too many resources are marked ("HINT_ResMarkLimit"). A
// warning runs 2.3 seconds of real time, fading by the HUD warning curve, and only while
// the bar is visible in play. Main thread only.

#include "QE_Types.h"

#include <cstdint>

const int32_t GAME_SPEED_PANEL       = 5;
const int32_t SPEED_WARNING_NONE     = -1;
const int32_t SPEED_WARNING_SAVING   = 0;
const int32_t SPEED_WARNING_MARKING  = 1;
const float   SPEED_WARNING_SECONDS  = 2.3f;
const float   SPEED_WARNING_LINE     = 436.0f; // the warning is centred on a line this wide
const int     SPEED_TUTORIAL_STEP    = 16;     // a speed button completes this tutorial step

extern int32_t SpeedWarningKind;               // -1 none, 0 saving, 1 the marking limit
extern float   SpeedWarningTime;               // real seconds left of the warning

void InitGameSpeedPanel();                     // once, after the texts: the warning line hidden
void ShowGameSpeedPanel();                     // the bar with the speed; a running warning stays unseen
// Starts a warning (0 saving, 1 the marking limit); any other kind is only remembered.
void SetSpeedPanelWarning(int32_t kind);
// Once a frame of play: takes the marking-limit flag and runs the warning line.
void UpdateSpeedPanelWarning();
// Once a frame of play, after the warning line: the grid notice and the speed buttons.
void UpdateGameSpeedControls();
// The level one step down (-1) or up (+1) from a level: 0 at least, 3 at most, 4 with the
// developer's fifth speed.
int32_t SteppedSpeedLevel(int32_t level, int32_t step, bool debugSpeed);
// The text key of the grid overlay's notice; null for no grid and for the editor's modes.
const wChar* GridNoticeKey(int32_t gridMode);
