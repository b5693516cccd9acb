#pragma once
// The one-line text field: a click gives it the keyboard focus and a blinking caret,
// typed keys edit its text by its sorting rule, Enter commits. Game code reads the
// one-frame flags (EnterPressed, FocusLost, TextChanged, Pressed) after the panel update.
//
// Keys come from the input system (the scan code that went down this frame, Shift and
// Ctrl through the input backend's GetAsyncKeyState); the clipboard and the repeat
// clock sit behind the two setters below, so that tests can script them.

#include "QE_GUI_BaseObject.h"

#include <cstdint>

class QE_TokenReader;

const int EDIT_TEXT_CAPACITY = 2048;
const int EDIT_CARET_MEASURE_LIMIT = 127;      // shown characters a click can place the caret after

// What the key step did last.
const int16_t EDIT_ACTION_NONE = 0;
const int16_t EDIT_ACTION_EDITED = 255;
const int16_t EDIT_ACTION_ENTER = 31;
const int16_t EDIT_ACTION_LEFT = 25;
const int16_t EDIT_ACTION_RIGHT = 27;

class CEditBox : public CGuiBaseObject {
public:
    float               BlinkTime;
    CContainer<int32_t> Sprites;               // entries in block order: frame or background, text, caret
    wChar               EditText[EDIT_TEXT_CAPACITY];
    wChar               TextBeforeCaret[EDIT_TEXT_CAPACITY];
    wChar               TextAfterCaret[EDIT_TEXT_CAPACITY];
    wChar               PreviousText[EDIT_TEXT_CAPACITY];
    wChar               UndoText[EDIT_TEXT_CAPACITY];
    wChar               WorkText[EDIT_TEXT_CAPACITY];
    float               WidthLimit;
    int32_t             FirstVisibleChar;
    int32_t             TextSort;              // 0..5, what typing may insert; others act as 3
    bool                TextLimitOnWidth;
    int32_t             TextLimitByNumber;     // a limit when 0 < value < 2048
    int32_t             Alignment;
    bool                Pressed;
    bool                HasFocus;
    bool                TookFocus;
    bool                FocusLost;
    bool                EnterPressed;
    bool                TextChanged;
    bool                CapsLock;
    int16_t             LastAction;
    int32_t             EditBoxType;           // 1: three-part frame
    int32_t             EntryBase;             // 2 for type 1, else 0
    bool                ReadOnly;
    bool                AllowPaste;
    bool                EntriesMissing;        // too few entries for the text and the caret: never updated

    CEditBox();
    ~CEditBox();
    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);   // from the block's first token
    int32_t Update();
    int32_t SetText(const wChar* text, bool silent);
    int32_t SetCaret(int32_t n);
    int32_t SetPosition(const qeFloat2& position);
    int32_t RefreshScreenPosition(const qeFloat2& panelOrigin);
    int32_t SetVisible(bool visible);
    int32_t SetTextColor(const qeFloat4& color);   // every text entry of the box
    int32_t HandleKey();
    void    CheckLimits();
    void    ReleaseSprites();                  // gives the sprites back and empties the list

private:
    int32_t SpriteAt(int32_t entry) const;     // sprite index of an entry, -1 past the list
    int32_t TextId() const;                    // the text sprite's entry, -1 when none
    int32_t TextFont() const;                  // the font of the text entry
    float   TextWidth() const;                 // the width of the text entry
    void    Insert(const wChar* text);
    void    PlaceCaretAtPointer(float centreStart);
    void    UpdateView(int32_t font, float width);
    void    LayoutFrame();
};

// Turns the key of this frame into the key the boxes act on: Backspace and the main
// minus key are taken from the held-key poll, which repeats them after 0.5 s at most
// every 50 ms (the numeric keypad's digits come only from this poll).
void ApplyKeyRepeat(int32_t* key);
void ResetKeyRepeat();

typedef bool (*EditBoxClipboardReader)(wChar* text, int capacity);
typedef int64_t (*EditBoxClock)();
void SetEditBoxClipboardReader(EditBoxClipboardReader reader);   // null: the Windows clipboard
void SetEditBoxClock(EditBoxClock clock);                        // null: GetTimeMicroseconds
