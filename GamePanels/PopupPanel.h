#pragma once
// The popup panel, panel 51: the game's question box, in the menus as in play. A title,
// a message, an optional one-line text box and up to three buttons (accept, cancel,
// close). ShowPopupPanel opens it in one of its kinds; the kind decides the texts, the
// buttons and whether the text box is used.
//
// The popup never acts on an answer itself. It records the kind, a result code and the
// entered text in the shared fields below and hides itself; the part that opened it
// reads them in its own per-frame code, acts, and sets PopupKind and PopupResult back to
// 0. Opening the popup again before the opener has read the answer replaces both.
//
//   kind  opened by                                  text box
//   1     the orchard window: replace the tree kind  no
//   2     the save list: a new save's name           yes, "NewSave"
//   3     the save list: overwrite a save            no
//   4     the save list: delete a save               no
//   5     the load list: delete a save               no
//   6     the main menu: the quit question           no
//   7     the top bar: rename the town               yes, the town's name, pasting allowed
//   9     the pen window: change the pen's animals   no
//   10    the game flow: place the town centre       no; only the accept button (OK)
//   11    the game update: a save failed            no; only the accept button (OK)
//   12    the game flow: a load failed, with why    no; only the accept button (OK)
//
// Kinds 11 and 12 are notices: no opener waits for their answer, so answering one clears
// the kind and the result at once. Kinds 0, 8 and above 12 get only the common
// preparation: the panel shows what the previous opening laid out. Main thread only.

#include "Dunmarrow3GamePanels.h"   // PopupKind, PopupResult
#include "QE_Types.h"

#include <cstdint>

const int32_t POPUP_PANEL_ID   = 51;
const int32_t POPUP_TEXT_UNITS = 64;           // PopupText with its terminator
const int32_t POPUP_LOOKUP_UNITS = 128;        // a caption looked up for a label or a button

// Kinds.
const int32_t POPUP_KIND_NONE               = 0;
const int32_t POPUP_ORCHARD_REPLACE_TREE    = 1;
const int32_t POPUP_ENTER_SAVE_NAME         = 2;
const int32_t POPUP_OVERWRITE_SAVE          = 3;
const int32_t POPUP_DELETE_SAVE             = 4;   // from the save list
const int32_t POPUP_DELETE_LOADABLE_SAVE    = 5;   // from the load list
const int32_t POPUP_QUIT_GAME               = 6;
const int32_t POPUP_RENAME_TOWN             = 7;
const int32_t POPUP_CHANGE_PEN_ANIMALS      = 9;
const int32_t POPUP_TOWN_CENTRE_PLACEMENT   = 10;
const int32_t POPUP_SAVE_FAILED             = 11;
const int32_t POPUP_LOAD_FAILED             = 12;
const int32_t POPUP_MAP_SAVE_FAILED         = 13;   // the map editor's save all

// Results.
const int32_t POPUP_RESULT_OPEN      = 0;      // no answer yet
const int32_t POPUP_RESULT_CLOSED    = 1;      // BTN_CLOSE or the back key
const int32_t POPUP_RESULT_CANCELLED = 2;      // BTN_CANCEL
const int32_t POPUP_RESULT_ACCEPTED  = 3;      // BTN_ACCEPT

// The shared fields. Process-wide: the frame step and the game update read the kind too.
extern wChar   PopupText[POPUP_TEXT_UNITS];    // the text box's text as last changed, cut to 63
extern uint8_t PopupBackRequest;               // the hot-key handler saw the back key over the popup

// The default text of kind 2's box.
#define POPUP_NEW_SAVE_NAME L"NewSave"

// Opens the popup in a kind: result 0, the kind recorded, the controls laid out and
// filled for it.
void ShowPopupPanel(int32_t kind);
// Kind 12 with its message: the reason the load failed (already in the player's language).
void ShowLoadFailedPopup(const wChar* reason);
// Once a frame from the panel update pass, in the menus as in play; does nothing unless
// the panel table holds panel 51 and it is visible. Accept is tested last, so an accept
// and a pending back request of one frame leave result 3.
void UpdatePopupPanel();

// The popup open in its town-centre kind and still on screen; the tutorial and the
// villagers wait for it.
bool IsTownCentrePopupOpen();
