#pragma once
// The window buttons (panel 8) and the windows bar (panel 7). The seven window buttons
// toggle the top bar, the job board, the research window and the town overview, and open
// the windows bar in one of its three kinds: the city lists (annual log, stock, residents,
// buildings), the view options (minimap, grid, trees) and the game menu (quick save, exit
// to the main menu). The bar's buttons toggle their windows, step the grid, switch the
// trees, ask for a quick save and leave for the main menu. Tooltips name the bound key:
// the text, then the key in square brackets in the hint colour. Main thread only.
#include "QE_Types.h"

#include <cstdint>

const int32_t WINDOWS_BAR_PANEL      = 7;
const int32_t WINDOW_BUTTONS_PANEL   = 8;
const int32_t WINDOWS_BAR_NONE       = -1;     // the bar was never opened
const int32_t WINDOWS_BAR_LISTS      = 0;
const int32_t WINDOWS_BAR_VIEW       = 1;
const int32_t WINDOWS_BAR_GAME_MENU  = 2;
const int32_t KEY_HINT_UNITS         = 128;    // a hint with its key name
const int32_t HINT_KIND_PLAIN_TEXT   = 28;     // the tooltip shows the hint text as it stands
const wChar* const KEY_HINT_COLOUR   = L"Cec8d17ff";
const int32_t GRID_TUTORIAL_STEP     = 8;      // the bar's grid button completes this step

// The kind in which the bar was last opened; only ShowWindowsBarPanel writes it.
extern int32_t WindowsBarKind;

// "%s <%s>[%s]<C>": the text of the key, the hint colour, and the name of the key bound to
// the action for the current input method ("N/A" when none); at most 128 characters.
void FormatKeyHint(wChar* out, const wChar* textKey, int32_t action);

void InitWindowButtonsPanel();                 // once, after the texts: places and hints
void UpdateWindowButtonsPanel();               // every frame of play
void ShowWindowsBarPanel(int32_t kind);        // the bar in a kind, with its hints written afresh
void UpdateWindowsBarPanel();                  // every frame of play: the bar's clicks
