#pragma once
// The options menu of the front end (panel 45): the options of the engine's option
// container in four tabs, one scrolling list whose lines come from the option layout
// table (base table 5). Choice, check and slider lines get option rows over them
// (OptionRows.h, the same row manager that serves the launcher's settings); key bindings
// are list text and are rebound by clicking a line of the controls tab and pressing the
// new key. Every edit changes a pending value; Apply commits them all and writes
// "GameConfiguration.cfg", Default restores the default key bindings and writes it, Cancel
// or the back action returns to the main menu and leaves the pending values as they are.

#include "Dunmarrow3GamePanels.h"   // OPTIONS_PANEL, OPTIONS_LAYOUT_TABLE

#include <cstdint>

class OptionRowManager;

// Menu state, one of each.
extern float             OptionsNoticeTimer;   // seconds the notice under the list still shows
extern int32_t           OptionsNoticeCount;   // notices shown since start-up (the state dump reads it)
extern bool              KeybindCaptureActive; // a key is awaited for a binding
extern int32_t           KeybindCaptureRow;    // the line whose binding is captured, -1 none
extern OptionRowManager* OptionRows;           // the row widgets of panel 45, from InitOptionsPanel to shutdown

void ShowOptionsPanel();                       // the main menu's Options button
void InitOptionsPanel();                       // start-up, after the texts are loaded
void BuildOptionsList();                       // the lines and row widgets of the selected tab
void UpdateOptionsPanel();                     // once per frame, in the panel update pass
void ReleaseOptionsPanel();                    // shutdown: every row widget and the manager
