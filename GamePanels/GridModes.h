#pragma once
// The grid display mode's cycle (none, grid, soil fertility, ores), the grid overlay that
// shows it, the windows bar's grid button that names it, and the grid notice (panel 6):
// one line naming the mode and the grid key, shown while a new town's centre is placed.
// The mode itself lives in the engine root object (GridOverlayMode). Main thread only.
#include "QE_Types.h"

#include <cstdint>

const int32_t GRID_NOTICE_PANEL = 6;
const int32_t GRID_MODE_COUNT   = 4;           // the cycle 0..3; the map editor also sets 4
const int32_t GRID_KEY_ACTION   = 60;          // "KEY_TOGGLEGRID"
const float   GRID_NOTICE_CENTRE = 200.0f;     // the notice's background is centred here
const float   GRID_NOTICE_MARGIN = 40.0f;      // background width over the text's
const float   GRID_NOTICE_HEIGHT = 40.0f;
const float   GRID_NOTICE_TOP    = -30.0f;
const float   GRID_CELL_ROWS[4]  = { 0.0f, 57.0f, 114.0f, 171.0f };   // the button's three sprites

// One mode of the cycle.
struct GridModeRow {
    const wChar* ButtonKey;                    // text of the grid button's tooltip and of the notice's show
    const wChar* NoticeKey;                    // text of the notice's per-frame update
    float        CellLeft, CellRight;          // the mode's column in the grid button's texture
};
const GridModeRow* GetGridModeRow(int32_t mode);   // null outside 0..3

// The mode text of a key: its caption, then the grid key's name in brackets in the hint colour.
void FormatGridModeText(wChar* out, const wChar* textKey);

void ToggleGridDisplayMode();                  // one step of the cycle; a mode of 3 or more gives 0
void ShowGridNoticePanel();                    // the notice, with the "HINT_ToggleGridOff" caption
void UpdateGridNoticePanel();                  // every frame of play while the notice shows
