#pragma once
// The scroll-text panel, panel 50: a long text picture (SPR_TEXT) that the player scrolls
// with the slider, the mouse wheel or Page Up and Page Down; BTN_APPLY goes on to the main
// menu, BTN_CANCEL ends the program. Shown by whoever asks for panel 50. Main thread.

#include <cstdint>

const int32_t SCROLL_TEXT_PANEL = 50;
const int32_t SCROLL_TEXT_STEP  = 128;         // slider units of one wheel notch or page key

void UpdateScrollTextPanel();                  // once a frame; nothing while panel 50 is hidden
