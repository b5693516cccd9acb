#pragma once
// The world status panel, panel 0: a screen-wide layer over the 3-D view whose controls are
// pools that the game places over world objects each frame. Its label pool ("LAB_TEXT" and
// its clones "LAB_0".."LAB_99", GameGlobal.HudLabels) carries the timed labels over world
// objects: the game update empties the pool's used count, the labels take pool entries
// from the front, and the panel's own update hides the entries not taken this frame.

#include <cstdint>

const int32_t WORLD_STATUS_PANEL  = 0;
const int32_t WORLD_STATUS_LABELS = 100;       // the label pool's size, the prototype included

// Once, from the panel set-up: entry 0 of the label pool is the panel's "LAB_TEXT" itself,
// entries 1 to 99 clones of it named "LAB_<n>"; every entry starts hidden with its text
// layout reset. A panel without labels gives an empty pool (the look-up logs the miss).
void InitWorldStatusPanel();

// Each frame of a running game, after the labels over world objects took their entries:
// hides the pool's labels from the used count to the end. Nothing while panel 0 is hidden.
void UpdateWorldStatusPanel();
