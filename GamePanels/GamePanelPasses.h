#pragma once
// The game's two panel passes and the handlers of the panel request queue. Every panel has
// its own code (a one-time set-up, a per-frame update, for some a show operation that
// fills it); this module fixes when each runs, in which order and under which conditions.
// The game program runs them through its panel services table (Dunmarrow3GamePanels.h),
// which RegisterGamePanels fills with them.

#include <cstdint>

void SetUpGamePanels();                        // once per run, after the panel list is loaded
void UpdateGamePanelPass();                    // once a frame, after the GUI's own control update
// The pass's last step: the buildings' and the stock's changed flags are cleared once every
// window that reads them has run.
void EndGamePanelPass();
void ServeShowRequest(int32_t panelId);        // a queued show: the panel's own show operation
void ServeHideRequest(int32_t panelId);        // a queued hide: the panel and what it selected
