/*
 * Edits a caller's text buffer in place through one global state: which key is highlighted, where
 * the cursor stands, and the Shift and Caps modes. OpenOnScreenKeyboard must run first, since it
 * binds the buffer and the result byte that the other functions write to. From then on the frame
 * update turns UI actions into highlight moves or a key press, and a press either types, edits,
 * switches a mode or closes. Closing reports the outcome and, on cancel, copies the saved text
 * back. Typing works on the buffer, while the prompt's edit box only receives the caret here.
 */
#include "OnScreenKeyboard.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_String.h"

#include <cwchar>
#include <cwctype>

OnScreenKeyboardState OnScreenKeyboard;

// OpenOnScreenKeyboard is given no length and assumes this one, so a caller's buffer must hold at
// least 260 characters, the terminating zero included.
static const int32_t KEYBOARD_CAPACITY = 260;

// Action ids of the option system.
static const int KEY_TOGGLE_INTERFACE = 48;

void InitOnScreenKeyboard()
{
    // Emptied first, so that a repeated call does not append a second set of rows.
    OnScreenKeyboard.RowKeyCounts.DeleteAllPointers();
    for (int32_t count : { 10, 10, 10, 7, 3, 4 }) {
        OnScreenKeyboard.RowKeyCounts.AddValue(count);
    }
}

int32_t OnScreenKeyboardState::SumRowKeys(int32_t rows) const
{
    // Three rows give 30, the index of row 4's first key. A count above the number of rows stops
    // at the total.
    int32_t sum = 0;
    for (int32_t i = 0; i < rows && i < (int32_t)RowKeyCounts.ElementNum(); i++) {
        sum += *RowKeyCounts[(uint32_t)i];
    }
    return sum;
}

// Rows 4 and 5 are narrower than the rows above them, so up and down go by a table.
void OnScreenKeyboardState::MoveRow(int32_t step)
{
    const int32_t key = HighlightedKey;
    int32_t next = key;
    if (step > 0) {
        // Row 4 ends at key 36, so adding 10 works only up to key 25 (25 to 35). Keys 26 to 29
        // share 36, and row 4's own keys spread over row 5, which is 37 to 39. These numbers are
        // fixed here and do not follow RowKeyCounts.
        if (key <= 25) {
            next = key + 10;
        } else if (key <= 29) {
            next = 36;
        } else if (key <= 32) {
            next = 37;
        } else if (key <= 35) {
            next = 38;
        } else {
            // Indexed by key - 36, so the highlight must never exceed 43; the clamp below keeps
            // that. Key 38, for example, reads entry 2 and goes to 41.
            static const int32_t down[8] = { 39, 40, 41, 42, 43, 43, 43, 43 };   // from 36 .. 43
            next = down[key - 36];
        }
    } else if (step < 0) {
        if (key <= 9) {
            next = 0;
        } else if (key <= 35) {
            next = key - 10;
        } else {
            static const int32_t up[8] = { 27, 31, 34, 36, 37, 38, 39, 39 };     // from 36 .. 43
            next = up[key - 36];
        }
    }
    HighlightedKey = next < 0 ? 0 : (next > KEYBOARD_KEYS - 1 ? KEYBOARD_KEYS - 1 : next);
}

static CEditBox* PromptEditBox()
{
    CGuiPanel* prompt = FindPanelById(KEYBOARD_PROMPT_PANEL);
    return prompt ? prompt->GetEditBox(L"EDB_TEXTBOX") : nullptr;
}

void OnScreenKeyboardState::MoveCursor(int32_t step)
{
    const int32_t length = Text ? (int32_t)wcslen(Text) : 0;
    // The upper limit is applied before the lower one, so with no text or an empty one the cursor
    // ends at 0.
    Cursor += step;
    Cursor = Cursor > length ? length : Cursor;
    Cursor = Cursor < 0 ? 0 : Cursor;
    if (CEditBox* box = PromptEditBox()) {
        box->SetCaret(Cursor);
    }
}

static CGuiPanel* KeyboardPanel() { return FindPanelById(KEYBOARD_PANEL); }

void UpdateKeyboardHighlight()
{
    float rect[4] = {};
    QueryFieldFloat4(KEYBOARD_TABLE, OnScreenKeyboard.HighlightedKey, 2, rect);
    CGuiPanel* panel = KeyboardPanel();
    if (!panel) {
        return;
    }
    CSpriteHolder* highlight = panel->GetSpriteHolder(L"SPR_HIGHLIGHT");
    // With Caps off the cut moves 368 down into the lower-case half: a key with top 100 is cut
    // from 468. The position below stays at 100, because both halves are shown at the same place.
    const float offset = OnScreenKeyboard.Caps ? 0.0f : (float)KEYBOARD_LOWER_OFFSET;
    highlight->SetSourceRect(qeFloat4(rect[0], rect[1], rect[2] + offset, rect[3] + offset));
    highlight->SetPosition(qeFloat2(rect[0], rect[2]));
}

static void CloseKeyboard(uint8_t result)
{
    OnScreenKeyboardState& keyboard = OnScreenKeyboard;
    if (keyboard.Result) {
        *keyboard.Result = result;
    }
    // Accept needs no copy, as the typed text is already in the caller's buffer.
    if (result == 0 && keyboard.Text) {
        copywchar(keyboard.SavedText, keyboard.Capacity, keyboard.Text);
    }
    if (QEngine) {
        QEngine->Options.ActionInputEnabled = 1;
    }
    HidePanel(KEYBOARD_PANEL);
}

static void SetShiftMark(bool visible)
{
    if (CGuiPanel* panel = KeyboardPanel()) {
        panel->GetSpriteHolder(L"SPR_SHIFT")->Visible = visible;
    }
}

// A character key: its text (up to four characters) at the cursor; what follows the
// cursor comes back after it as far as the buffer holds.
static void TypeKeyText(int32_t key)
{
    OnScreenKeyboardState& keyboard = OnScreenKeyboard;
    wChar keyText[5];
    copywchar(QueryFieldString(KEYBOARD_TABLE, key, 1), 5, keyText);
    // Shift is used up by this character even when Caps is on, and the two together still give
    // upper case.
    if (keyboard.Shift || keyboard.Caps) {
        keyboard.Shift = false;
        SetShiftMark(false);
        ToUpperWide(keyText);
    } else {
        for (wChar* c = keyText; *c; c++) {
            *c = (wChar)towlower(*c);
        }
    }
    if (!keyboard.Text || keyboard.Capacity < 1) {
        return;
    }
    // The last index is kept for the terminating zero: with a capacity of 260, characters go to 0
    // to 258 at most, and whatever no longer fits drops off the end.
    const int32_t limit = keyboard.Capacity - 1;
    wChar rest[KEYBOARD_CAPACITY + 8] = {};
    const int32_t length = (int32_t)wcslen(keyboard.Text);
    const int32_t cursor = keyboard.Cursor < length ? keyboard.Cursor : length;
    // The tail is copied out before the key's text overwrites it. With "abcd", the cursor at 2 and
    // key text "x", rest holds "cd" and the buffer becomes "abxcd".
    copywchar(keyboard.Text + cursor, KEYBOARD_CAPACITY + 8, rest);
    int32_t at = cursor;
    for (const wChar* c = keyText; *c && at < limit; c++) {
        keyboard.Text[at++] = *c;
    }
    for (const wChar* c = rest; *c && at < limit; c++) {
        keyboard.Text[at++] = *c;
    }
    keyboard.Text[at] = 0;
    keyboard.MoveCursor(1);
}

void PressKeyboardKey()
{
    OnScreenKeyboardState& keyboard = OnScreenKeyboard;
    const int32_t key = keyboard.HighlightedKey;
    switch (key) {
    case KEY_BACKSPACE:
        if (keyboard.Cursor > 0 && keyboard.Text) {
            wChar* at = keyboard.Text + keyboard.Cursor - 1;
            // The tail moves together with its zero, and the ranges overlap, hence memmove. "abc"
            // with the cursor at 2 becomes "ac" with the cursor at 1.
            memmove(at, at + 1, (wcslen(at + 1) + 1) * sizeof(wChar));
            keyboard.MoveCursor(-1);
        }
        break;
    case KEY_SHIFT:
        keyboard.Shift = true;
        SetShiftMark(true);
        break;
    case KEY_CAPS_LOCK:
        keyboard.Caps = !keyboard.Caps;
        if (CGuiPanel* panel = KeyboardPanel()) {
            panel->GetSpriteHolder(L"SPR_NORMAL")
                ->SetSourceRect(keyboard.Caps ? qeFloat4(0.0f, KEYBOARD_PICTURE_WIDTH, 0.0f, KEYBOARD_UPPER_BOTTOM)
                                              : qeFloat4(0.0f, KEYBOARD_PICTURE_WIDTH, (float)KEYBOARD_LOWER_OFFSET,
                                                         KEYBOARD_LOWER_BOTTOM));
        }
        // The highlight is cut from the same half as the picture, so it has to be redone when Caps
        // changes.
        UpdateKeyboardHighlight();
        break;
    case KEY_SPACE:
        if (keyboard.Text && (int32_t)wcslen(keyboard.Text) < keyboard.Capacity - 1) {
            wcscat(keyboard.Text, L" ");
        }
        keyboard.MoveCursor(1);
        break;
    case KEY_CURSOR_LEFT:
        keyboard.MoveCursor(-1);
        break;
    case KEY_CURSOR_RIGHT:
        keyboard.MoveCursor(1);
        break;
    case KEY_ACCEPT:
        CloseKeyboard(1);
        break;
    case KEY_CANCEL:
        CloseKeyboard(0);
        break;
    default:
        TypeKeyText(key);
        break;
    }
}

// Both pointers are kept, not copied, so the buffer and the byte must outlive the open keyboard.
void OpenOnScreenKeyboard(wChar* text, uint8_t* result)
{
    OnScreenKeyboardState& keyboard = OnScreenKeyboard;
    copywchar(text ? text : L"", KEYBOARD_SAVED_UNITS, keyboard.SavedText);
    keyboard.Text = text;
    keyboard.Result = result;
    keyboard.Capacity = KEYBOARD_CAPACITY;
    keyboard.HighlightedKey = 0;
    keyboard.Cursor = 0;
    UpdateKeyboardHighlight();
    // Text must be set by now, since the step is cut to its length: "Town" puts the cursor at 4.
    keyboard.MoveCursor(100);
    ShowPanel(KEYBOARD_PANEL);
}

static bool Pressed(int action)
{
    return GetActionState(action, ACTION_PRESSED, nullptr);
}

void UpdateOnScreenKeyboard()
{
    OnScreenKeyboardState& keyboard = OnScreenKeyboard;
    if (Pressed(KEY_UI_UP) || Pressed(KEY_UI_AXIS_UP)) {
        keyboard.MoveRow(-1);
        UpdateKeyboardHighlight();
    }
    if (Pressed(KEY_UI_DOWN) || Pressed(KEY_UI_AXIS_DOWN)) {
        keyboard.MoveRow(1);
        UpdateKeyboardHighlight();
    }
    if (Pressed(KEY_UI_LEFT) || Pressed(KEY_UI_AXIS_LEFT)) {
        keyboard.HighlightedKey = keyboard.HighlightedKey > 0 ? keyboard.HighlightedKey - 1 : 0;
        UpdateKeyboardHighlight();
    }
    if (Pressed(KEY_UI_RIGHT) || Pressed(KEY_UI_AXIS_RIGHT)) {
        keyboard.HighlightedKey =
            keyboard.HighlightedKey < KEYBOARD_KEYS - 1 ? keyboard.HighlightedKey + 1 : KEYBOARD_KEYS - 1;
        UpdateKeyboardHighlight();
    }
    if (Pressed(KEY_UI_ENTER)) {
        PressKeyboardKey();
        // The press is cleared after use, so that a later check of the enter action does not act
        // on it again.
        SetActionState(KEY_UI_ENTER, ACTION_PRESSED, 0.0f);
    }
    if (Pressed(KEY_UI_BACK)) {
        CloseKeyboard(0);
    }
    CEditBox* box = PromptEditBox();
    // This shortcut accepts only while the prompt's box holds text; the accept key has no such
    // condition.
    if (box && box->EditText[0] && Pressed(KEY_TOGGLE_INTERFACE)) {
        CloseKeyboard(1);
    }
}
