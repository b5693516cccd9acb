#pragma once
// The on-screen keyboard, panel 53: text entry with a game controller. A keyboard picture
// of 44 keys (rows of 10, 10, 10, 7, 3 and 4) with a highlight that the UI direction
// actions move and the enter action presses. It edits its caller's buffer in place,
// keeps a copy to give back on cancel, and reports accept (1) or cancel (0) through a
// byte of the caller. The typed text shows in EDB_TEXTBOX of the text prompt (panel 52).
// Main thread only; one keyboard for the program.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t KEYBOARD_PANEL          = 53;
const int32_t KEYBOARD_PROMPT_PANEL   = 52;
const int32_t KEYBOARD_KEYS           = 44;
const int32_t KEYBOARD_TABLE          = 13;    // field database: key text, then left, right, top, bottom
const int32_t KEYBOARD_SAVED_UNITS    = 100;
const int32_t KEYBOARD_LOWER_OFFSET   = 368;   // the lower-case half of the picture starts here
const float   KEYBOARD_PICTURE_WIDTH  = 680.0f;
const float   KEYBOARD_UPPER_BOTTOM   = 364.0f;
const float   KEYBOARD_LOWER_BOTTOM   = 732.0f;

// Keys with a role of their own; 0 .. 35 type their text.
const int32_t KEY_BACKSPACE    = 36;
const int32_t KEY_SHIFT        = 37;
const int32_t KEY_CAPS_LOCK    = 38;
const int32_t KEY_SPACE        = 39;
const int32_t KEY_CURSOR_LEFT  = 40;
const int32_t KEY_ACCEPT       = 41;
const int32_t KEY_CANCEL       = 42;
const int32_t KEY_CURSOR_RIGHT = 43;

struct OnScreenKeyboardState {
    int32_t             RowCount = 6;
    CContainer<int32_t> RowKeyCounts{ 6, 6 };  // 10, 10, 10, 7, 3, 4 once the program starts
    bool                Shift = false;         // upper case for the next character only
    bool                Caps = true;           // upper case until toggled
    wChar               SavedText[KEYBOARD_SAVED_UNITS] = {};
    wChar*              Text = nullptr;        // the caller's buffer
    uint8_t*            Result = nullptr;      // the caller's byte: 1 accepted, 0 cancelled
    int32_t             Capacity = 0;          // the caller's buffer in characters
    int32_t             HighlightedKey = 0;
    int32_t             Cursor = 0;

    void    MoveRow(int32_t step);             // -1 up, +1 down, by the layout's table
    void    MoveCursor(int32_t step);          // kept within the text; the prompt's caret follows
    int32_t SumRowKeys(int32_t rows) const;    // keys of the first rows (44 for all six)
};
extern OnScreenKeyboardState OnScreenKeyboard;

// The row key counts; the program's start-up calls it once.
void InitOnScreenKeyboard();
// Opens the keyboard on the caller's buffer (capacity 260), as the text prompt does after
// it copied its edit box's text into that buffer.
void OpenOnScreenKeyboard(wChar* text, uint8_t* result);
void UpdateOnScreenKeyboard();                 // once a frame while panel 53 is visible
void UpdateKeyboardHighlight();
void PressKeyboardKey();
