// Edit boxes: the block, the per-frame focus, caret and view, the key step with its
// sorting rules and keyboard schemes, key repeat, limits and paste.

#include "QE_GUI_EditBox.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "QE_Windows.h"

#include <cmath>
#include <cwchar>
#include <windows.h>

// Seams --------------------------------------------------------------------------------

/*
=================
ReadWindowsClipboard

false when the clipboard cannot be opened, holds no wide text or its memory cannot be
locked; the clipboard is closed on every path that opened it.
=================
*/
static bool ReadWindowsClipboard(wChar* text, int capacity)
{
    // The text is emptied first, so each failing path leaves a valid empty string behind.
    text[0] = 0;
    if (!OpenClipboard(nullptr)) {
        return false;
    }
    bool   read = false;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data) {
        const wChar* locked = (const wChar*)GlobalLock(data);
        if (locked) {
            int i = 0;
            // The capacity includes the terminator, so longer clipboard text is cut at capacity -
            // 1 characters. The copy has to finish before the clipboard is closed, as the memory
            // belongs to the clipboard; that is also why it is unlocked but not freed.
            for (; i < capacity - 1 && locked[i]; i++) {
                text[i] = locked[i];
            }
            text[i] = 0;
            read = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return read;
}

static EditBoxClipboardReader ClipboardReader = ReadWindowsClipboard;
static EditBoxClock           RepeatClock = GetTimeMicroseconds;

// Null puts the Windows reader back, so HandleKey can call through the pointer without a test.
void SetEditBoxClipboardReader(EditBoxClipboardReader reader) { ClipboardReader = reader ? reader : ReadWindowsClipboard; }
void SetEditBoxClock(EditBoxClock clock) { RepeatClock = clock ? clock : GetTimeMicroseconds; }

// Plain bounded copies: texts here are copied character by character, never interpreted.
static void CopyText(wChar* destination, const wChar* source, int count = EDIT_TEXT_CAPACITY - 1)
{
    // The count is bounded by the buffer as well as by the caller, which leaves room for the
    // terminator. A count of 2 on "1234" gives "12", which is how the caret halves are cut; a
    // count of 0 gives an empty text.
    int i = 0;
    for (; i < count && i < EDIT_TEXT_CAPACITY - 1 && source[i]; i++) {
        destination[i] = source[i];
    }
    destination[i] = 0;
}

static void AppendText(wChar* destination, const wChar* source)
{
    // Characters beyond the capacity are dropped without a report; a full destination stays as it
    // is.
    int length = (int)wcslen(destination);
    for (int i = 0; source[i] && length < EDIT_TEXT_CAPACITY - 1; i++) {
        destination[length++] = source[i];
    }
    destination[length] = 0;
}

static float SourceWidth(const CSprite* sprite) { return sprite ? sprite->SourceRect.y - sprite->SourceRect.x : 0.0f; }

// Key repeat -----------------------------------------------------------------------------

static int32_t RepeatKey = 0;
// Times are in microseconds. The repeat state is held once for all edit boxes, not per box.
static int64_t RepeatLastPoll = 0;
static int64_t RepeatFirstSeen = 0;

// With RepeatKey back at 0, a key that is still held counts as freshly pressed at the next poll.
void ResetKeyRepeat()
{
    RepeatKey = 0;
    RepeatLastPoll = 0;
    RepeatFirstSeen = 0;
}

// One key is reported per poll, the first match in this order. The results are the key codes
// HandleKey works with: 12 types a minus, 14 deletes backwards, 2 to 11 type digits.
static int32_t PollHeldKey()
{
    if (IsAsyncKeyDown(VK_OEM_MINUS)) return 12;
    if (IsAsyncKeyDown(VK_NUMPAD0)) return 11;
    for (int i = 1; i <= 9; i++) {
        // Numpad 7 gives 8, which HandleKey turns into '1' + 6, the digit 7.
        if (IsAsyncKeyDown(VK_NUMPAD0 + i)) return 1 + i;
    }
    if (IsAsyncKeyDown(VK_BACK)) return 14;
    return 0;
}

/*
=================
ApplyKeyRepeat

The main minus key is seen both as this frame's key and by the poll (one key under the
Windows layout): like Backspace, its fresh press is dropped and the poll alone types it,
so one press enters one minus.
=================
*/
void ApplyKeyRepeat(int32_t* key)
{
    // Without window focus the key passes unchanged and nothing is polled, as the asynchronous key
    // state also shows keys pressed for other windows.
    if (!QEngine || !QEngine->WindowFocused) {
        return;
    }
    // Other keys go through as this frame's key and leave the repeat state untouched, so they do
    // not repeat here.
    if (*key != 0 && *key != 14 && *key != 12) {
        return;
    }
    *key = 0;
    const int64_t now = RepeatClock();
    // Polls are at least 50 ms apart. The frames between them report no key, which limits a held
    // key to about 20 characters a second.
    if (now - RepeatLastPoll < 50000) {
        return;
    }
    const int32_t polled = PollHeldKey();
    RepeatLastPoll = now;
    if (polled != RepeatKey) {
        *key = polled;
        // A changed key is typed at once and starts the delay. Pressed at 0 ms, it is typed then,
        // stays silent in the polls before 500 ms and is typed at each poll from there on.
        RepeatFirstSeen = now;
    } else if (now - RepeatFirstSeen >= 500000) {
        *key = polled;
    }
    // A release is stored as 0, so the next press of the same key differs from it and is typed at
    // once.
    RepeatKey = polled;
}

// The box ----------------------------------------------------------------------------------

CEditBox::CEditBox()
    : BlinkTime(0.0f), Sprites(8, 4), WidthLimit(0.0f), FirstVisibleChar(0), TextSort(0), TextLimitOnWidth(false)
    , TextLimitByNumber(-1), Alignment(0), Pressed(false), HasFocus(false), TookFocus(false), FocusLost(false)
    , EnterPressed(false), TextChanged(false), CapsLock(false), LastAction(0), EditBoxType(0), EntryBase(0)
    , ReadOnly(false), AllowPaste(false), EntriesMissing(false)
{
    TypeCode = GTC_EditBox;
    Visible = true;
    EditText[0] = TextBeforeCaret[0] = TextAfterCaret[0] = PreviousText[0] = UndoText[0] = WorkText[0] = 0;
}

// The list owns only the small index records. The sprites they name are given back by
// ReleaseSprites, which has to run before this.
CEditBox::~CEditBox() { Sprites.DeleteAllPointers(); }

// An entry outside the list gives -1 instead of reading past it; callers test the sprite they look
// up for null.
int32_t CEditBox::SpriteAt(int32_t entry) const
{
    return entry >= 0 && entry < (int32_t)Sprites.ElementNum() ? *Sprites[(uint32_t)entry] : -1;
}

int32_t CEditBox::TextId() const
{
    // The text follows the frame or background: it is entry 3 when EntryBase is 2 and entry 1 when
    // it is 0. The caret is the entry after it.
    const CSprite* sprite = GetSprite(SpriteAt(EntryBase + 1));
    return sprite ? sprite->TextEntry : -1;
}

// The box measures with the font of its text entry and shows as much as that entry is
// wide; without an entry it falls back to font 0 and the width its block gave.
int32_t CEditBox::TextFont() const
{
    // The id is looked up before the lock is taken, and only the plain font number leaves the
    // locked part, so no entry pointer is used after it.
    const int32_t               id = TextId();
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    const GuiTextEntry*         entry = GetTextEntry(id);
    return entry && entry->InUse ? entry->FontId : 0;
}

float CEditBox::TextWidth() const
{
    const int32_t               id = TextId();
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    const GuiTextEntry*         entry = GetTextEntry(id);
    return entry && entry->InUse ? entry->Width : (GetSprite(SpriteAt(EntryBase + 1)) ? WidthLimit : 0.0f);
}

int32_t CEditBox::SetTextColor(const qeFloat4& color)
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        const CSprite* sprite = GetSprite(*Sprites[i]);
        // Frame and caret sprites keep their colour; only entries of the text kind are changed.
        if (sprite && sprite->Kind == SpriteKindText) {
            ::SetTextColor(sprite->TextEntry, color);   // takes the text-table lock, skips an entry not in use
        }
    }
    return 0;
}

// The two end pieces keep their texture width and the middle piece is stretched between them. With
// a box 200 wide, ends of 10 each and a middle source of 4, the middle is scaled by 45.
void CEditBox::LayoutFrame()
{
    CSprite* left = GetSprite(SpriteAt(0));
    CSprite* middle = GetSprite(SpriteAt(1));
    CSprite* right = GetSprite(SpriteAt(2));
    if (!left || !middle || !right) {
        return;
    }
    const float wL = SourceWidth(left);
    const float wR = SourceWidth(right);
    const float w1 = SourceWidth(middle);
    left->Trans = Position;
    middle->Trans = Position + qeFloat2(wL, 0.0f);
    // A middle piece without source width keeps its scale, as dividing by it is impossible.
    if (w1 != 0.0f) {
        middle->Scale = qeFloat2((Size.x - wL - wR) / w1, 1.0f);
    }
    right->Trans = Position + qeFloat2(Size.x - wR, 0.0f);
}

/*
=================
CEditBox::Load

A block needs the text entry and the caret after its frame or background; a box with
fewer entries is reported and stays disabled, so that no update touches an entry that
does not exist.
=================
*/
int32_t CEditBox::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    TextLimitByNumber = -1;
    BlinkTime = 0.0f;
    HasFocus = TextLimitOnWidth = EnterPressed = CapsLock = ReadOnly = false;
    FirstVisibleChar = Alignment = TextSort = 0;
    Visible = true;
    HintKey[0] = 0;
    bool opened = false;
    for (bool more = !reader.IsEnd(); more; more = reader.Next()) {
        if (reader.Is(L"}")) {
            break;
        }
        if (reader.Is(L"{")) {
            // The first opening brace is the block's own. Any later one that reaches this test
            // opens a sub-block no key has consumed, and it is skipped whole so that its keys are
            // not taken for the box's.
            if (opened) {
                reader.SkipBlock();
            }
            opened = true;
            continue;
        }
        LoadKey(reader, vPos);
        int32_t value = 0;
        if (reader.Is(L"Type:")) {
            reader.ReadInt(&EditBoxType);
        } else if (reader.Is(L"ReadOnly:")) {
            // The flag changes only when a number could be read; otherwise the reset value from
            // above stays.
            if (reader.ReadInt(&value)) ReadOnly = value != 0;
        } else if (reader.Is(L"TextSort:")) {
            reader.ReadInt(&TextSort);
        } else if (reader.Is(L"TextLimitOnWidth:")) {
            if (reader.ReadInt(&value)) TextLimitOnWidth = value != 0;
        } else if (reader.Is(L"TextLimitByNumber:")) {
            reader.ReadInt(&TextLimitByNumber);
        } else if (reader.Is(L"Text:")) {
            reader.Next();                     // the sub-block's opening token
            // Entries are stored in the order of the file and later found by place. A block of
            // type 1 therefore has to list left, middle, right, text and caret in exactly this
            // order.
            int32_t  index = CreateSprite();
            CSprite* sprite = GetSprite(index);
            sprite->Init();
            sprite->Kind = SpriteKindText;
            sprite->Visible = true;
            TextDescription description;
            InitTextDescription(&description);
            description.KeyName[0] = 0;
            LoadTextVariable(&description, reader);
            CopyText(EditText, description.Text);
            // The whole text goes before the caret, so the caret starts at its end.
            CopyText(TextBeforeCaret, description.Text);
            TextAfterCaret[0] = 0;
            EditText[255] = 0;
            sprite->Trans = description.Offset + Position;
            // Offset keeps the text's place within the box, from which SetPosition computes Trans
            // again after a move.
            sprite->Offset = description.Offset;
            sprite->TextEntry = AddText(sprite->Trans.x, sprite->Trans.y, description.Width, 25.0f, EditText,
                                        description.KeyName, description.Color, description.Alignment,
                                        description.FontId, 0, 1.0f);
            WidthLimit = description.Width;
            Alignment = description.Alignment;
            *Sprites.Add(new int32_t) = index;
        } else if (reader.Is(L"Sprite:")) {
            int32_t  index = CreateSprite();
            CSprite* sprite = GetSprite(index);
            sprite->Init();
            CSprite::Load(sprite, reader);
            sprite->Trans = sprite->Trans + Position;
            *Sprites.Add(new int32_t) = index;
        }
    }
    // A closed block leaves the loop at its brace, so standing at the end of the input means that
    // the brace never came.
    if (reader.IsEnd()) {
        LogMessage(L"Error! CEditBox::Load block <%s> not closed at the end of <%s>", KeyName, reader.Path());
    }
    // The frame can be laid out only now, since it needs the source widths of all three pieces.
    if (EditBoxType == 1) {
        LayoutFrame();
    } else {
        LogMessage(L"Error, Editbox of type <%d> not implemented", EditBoxType);
    }
    EntryBase = EditBoxType == 1 ? 2 : 0;
    // Type 1 needs five entries (three frame pieces, text, caret), other types three.
    EntriesMissing = (int32_t)Sprites.ElementNum() < EntryBase + 3;
    if (EntriesMissing) {
        LogMessage(L"Error! CEditBox::Load <%s> has %d entries, needs %d (text and caret): the box is disabled <%s>",
                   KeyName, (int)Sprites.ElementNum(), EntryBase + 3, reader.Path());
    }
    UndoText[0] = 0;
    // The empty previous text makes the first Update report TextChanged when the block brought a
    // text.
    PreviousText[0] = 0;
    return 0;
}

// The caret goes to the end of the new text, which must not be null. The drawn string follows at
// the next Update.
int32_t CEditBox::SetText(const wChar* text, bool silent)
{
    CopyText(EditText, text);
    CopyText(TextBeforeCaret, text);
    TextAfterCaret[0] = 0;
    // A silent change also becomes the previous text, so the next Update finds no difference and
    // leaves TextChanged false; otherwise it reports the change.
    if (silent) {
        CopyText(UndoText, TextBeforeCaret);
        CopyText(PreviousText, text);
    }
    return 0;
}

int32_t CEditBox::SetCaret(int32_t n)
{
    const int32_t length = (int32_t)wcslen(EditText);
    if (length == 0) {
        return 0;
    }
    // The place is clamped to the text: in "1234", 2 splits it into "12" and "34", while 9 counts
    // as 4 and puts the caret at the end.
    n = n < 0 ? 0 : (n > length ? length : n);
    CopyText(TextBeforeCaret, EditText, n);
    CopyText(TextAfterCaret, EditText + n);
    return 0;
}

int32_t CEditBox::SetPosition(const qeFloat2& position)
{
    // The panel's origin is recovered from the old pair before Position is overwritten. Screen 110
    // at position 10 means origin 100, so moving to 30 gives screen 130.
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        CSprite* sprite = GetSprite(*Sprites[i]);
        if (!sprite) continue;
        sprite->Trans = Position + sprite->Offset;
        if (sprite->Kind == SpriteKindText) {
            SetTextPosition(sprite->TextEntry, sprite->Trans);
        }
    }
    // This has to follow the loop, because it replaces the places the loop gave the three frame
    // pieces.
    if (EditBoxType == 1) {
        LayoutFrame();
    }
    return 0;
}

int32_t CEditBox::RefreshScreenPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    return 0;
}

int32_t CEditBox::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

void CEditBox::ReleaseSprites()
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Sprites[i]));
    }
    Sprites.DeleteAllPointers();
    // Marking the entries as missing makes Update return early for a box whose sprites are gone.
    EntriesMissing = true;
}

void CEditBox::CheckLimits()
{
    // The limits apply to the whole text, so the part after the caret counts as well.
    CopyText(WorkText, TextBeforeCaret);
    AppendText(WorkText, TextAfterCaret);
    // The margin of 2 pixels is the one Update takes off the visible width.
    const bool tooWide = TextLimitOnWidth && LenText(GetFont(TextFont()), WorkText) > WidthLimit - 2.0f;
    // A number limit of zero or less, or one not below the buffer's capacity, means no limit.
    const bool tooLong = TextLimitByNumber > 0 && TextLimitByNumber < EDIT_TEXT_CAPACITY &&
                         (int32_t)wcslen(WorkText) > TextLimitByNumber;
    if (tooWide || tooLong) {
        // Text that breaks a limit is refused as a whole, not shortened: with a limit of 4, adding
        // "56" to "123" leaves "123".
        CopyText(TextBeforeCaret, UndoText);
    }
}

void CEditBox::Insert(const wChar* text)
{
    // Insertion starts from the text saved in UndoText, so HandleKey has to save it before any
    // Insert; CheckLimits goes back to the same copy.
    CopyText(TextBeforeCaret, UndoText);
    AppendText(TextBeforeCaret, text);
    CheckLimits();
    // Also set when the text was refused. TextChanged is not affected, as Update compares the
    // texts themselves.
    LastAction = EDIT_ACTION_EDITED;
}

// Returns a capital letter, or 0 for a key without one. The schemes list only the keys that differ
// and leave the rest to the common rows: key 30 is Q under scheme 1 and A otherwise, key 21 is Z
// under scheme 2 and Y otherwise.
static wChar LetterOfKey(int32_t key, int scheme)
{
    if (scheme == 1) {
        if (key == 16) return L'A';
        if (key == 17) return L'Z';
        if (key == 30) return L'Q';
        if (key == 44) return L'W';
    } else if (scheme == 2) {
        if (key == 21) return L'Z';
        if (key == 44) return L'Y';
    }
    if (key >= 16 && key <= 25) return L"QWERTYUIOP"[key - 16];
    if (key >= 30 && key <= 38) return L"ASDFGHJKL"[key - 30];
    if (key >= 44 && key <= 50) return L"ZXCVBNM"[key - 44];
    return 0;
}

static int CountOf(const wChar* text, wChar c)
{
    int count = 0;
    for (; *text; text++) {
        count += *text == c;
    }
    return count;
}

/*
=================
CEditBox::HandleKey

A paste that could not read the clipboard changes nothing and is not counted as an edit.
=================
*/
int32_t CEditBox::HandleKey()
{
    int32_t key = Input.newKeyPressed;
    ApplyKeyRepeat(&key);
    // Cleared before the early return, so that UpdateView does not repeat the last key's scrolling
    // in frames without a key.
    LastAction = EDIT_ACTION_NONE;
    if (key == 0) {
        return 0;
    }
    CopyText(UndoText, TextBeforeCaret);
    // An unknown sorting rule falls back to 3, which takes digits and marks but no letters.
    const int  sort = (TextSort < 0 || TextSort > 5) ? 3 : TextSort;
    const bool shift = IsAsyncKeyDown(VK_LSHIFT) || IsAsyncKeyDown(VK_RSHIFT) || IsAsyncKeyDown(VK_SHIFT);
    const bool ctrl = IsAsyncKeyDown(VK_LCONTROL) || IsAsyncKeyDown(VK_RCONTROL) || IsAsyncKeyDown(VK_CONTROL);
    const bool refusesMarks = sort == 1 || sort == 4 || sort == 5;
    // These keys are settled before the Ctrl test below, so holding Ctrl does not stop them.
    switch (key) {
    case 52:
        // Rule 2 takes a point only while the text has no more points than commas, which suits a
        // list of decimals: "1.5" refuses another point, "1.5,2" takes one.
        if (sort == 0 || sort == 3 || (sort == 2 && CountOf(PreviousText, L'.') <= CountOf(PreviousText, L','))) {
            Insert(L".");
        }
        return 0;
    case 53:
        if (shift && sort != 1 && sort != 5) Insert(L"_");
        return 0;
    case 57:
        if (sort != 1 && sort != 5) Insert(L" ");
        return 0;
    case 51:
        if (!refusesMarks) Insert(L",");
        return 0;
    case 86:
    case 115:
        return 0;
    default:
        break;
    }
    // Has to come before the digit branch, which would type a 1 for this key. The key is used up
    // even where the rule refuses the mark.
    if (key == 2 && shift) {
        if (!refusesMarks) Insert(L"!");
        return 0;
    }
    // With Ctrl held the remaining keys type nothing; only key 47, the V key, pastes where that is
    // allowed. Rule 4 ignores Ctrl and types as usual.
    if (ctrl && sort != 4) {
        if (key == 47 && AllowPaste) {
            wChar pasted[EDIT_TEXT_CAPACITY];
            if (ClipboardReader(pasted, EDIT_TEXT_CAPACITY)) {
                Insert(pasted);
            }
        }
        return 0;
    }
    if (key >= 2 && key <= 11) {
        // Keys 2 to 10 give 1 to 9 in sequence, and key 11 gives 0.
        const wChar digit[2] = { key == 11 ? L'0' : (wChar)(L'1' + key - 2), 0 };
        Insert(digit);
    } else if (const wChar letter = LetterOfKey(key, Input.keyboardScheme)) {
        // Only rules 0 and 4 take letters. Under the others a letter key is used up without
        // effect.
        if (sort == 0 || sort == 4) {
            const wChar text[2] = { (CapsLock || shift) ? letter : (wChar)towlower(letter), 0 };
            Insert(text);
        }
    } else if (key == 12 || key == 74) {
        if (sort == 1) {
            // Rule 1 takes a minus only with nothing before the caret, so it can stand only in
            // front.
            if (TextBeforeCaret[0] == 0) Insert(L"-");
        } else if (sort != 5) {
            Insert(shift ? L"_" : L"-");
        }
    } else if (key == 14) {
        const size_t length = wcslen(TextBeforeCaret);
        // With nothing before the caret LastAction stays at none, so neither text nor view moves.
        if (length > 0) {
            TextBeforeCaret[length - 1] = 0;
            LastAction = EDIT_ACTION_EDITED;
        }
    } else if (key == 28) {
        LastAction = EDIT_ACTION_ENTER;
    } else if (key == 58) {
        CapsLock = !CapsLock;
    } else if (key == 203) {
        const size_t length = wcslen(TextBeforeCaret);
        if (length > 0) {
            // The character passes from the end of one half to the front of the other: "12" and
            // "3" become "1" and "23". The old second half waits in WorkText, as AppendText can
            // only add at the end.
            CopyText(WorkText, TextAfterCaret);
            TextAfterCaret[0] = TextBeforeCaret[length - 1];
            TextAfterCaret[1] = 0;
            AppendText(TextAfterCaret, WorkText);
            TextBeforeCaret[length - 1] = 0;
            LastAction = EDIT_ACTION_LEFT;
        }
    } else if (key == 205) {
        if (TextAfterCaret[0]) {
            const wChar moved[2] = { TextAfterCaret[0], 0 };
            AppendText(TextBeforeCaret, moved);
            // The shortened half goes through WorkText, so the copy does not read from the buffer
            // it writes.
            CopyText(WorkText, TextAfterCaret + 1);
            CopyText(TextAfterCaret, WorkText);
            LastAction = EDIT_ACTION_RIGHT;
        }
    }
    return 0;
}

void CEditBox::PlaceCaretAtPointer(float centreStart)
{
    const CSprite* textSprite = GetSprite(SpriteAt(EntryBase + 1));
    const float    s = Alignment == taCenter ? centreStart : (textSprite ? textSprite->Trans.x : Position.x);
    // The pointer's distance from the start of the text, with the text's offset in the box taken
    // off. Pointer 150, screen position 100, box position 20 and text start 24 give 46.
    const float    d = Input.Cursor.renderPos.x - ScreenPosition.x - (s - Position.x);
    const int32_t  length = (int32_t)wcslen(EditText);
    const GuiFont* font = GetFont(TextFont());
    int32_t        k = 0;
    if (length > 0) {
        const int32_t first = FirstVisibleChar < length ? FirstVisibleChar : length;
        const int32_t remaining = length - first;
        const int32_t measured = remaining < EDIT_CARET_MEASURE_LIMIT ? remaining : EDIT_CARET_MEASURE_LIMIT;
        // If no measured part reaches the pointer, the caret goes behind the last measured
        // character.
        int32_t       n = measured;
        for (int32_t count = 0; count <= measured; count++) {
            CopyText(WorkText, EditText + first, count);
            // The first part at least as wide as the distance wins: with characters 10 wide and a
            // distance of 25 that is three characters, so a click within a character puts the
            // caret after it.
            if (LenText(font, WorkText) >= d) {
                n = count;
                break;
            }
        }
        // The count began at the first shown character, so the scrolled-out ones are added back.
        k = first + n > length ? length : first + n;
    }
    CopyText(TextBeforeCaret, EditText, k);
    CopyText(TextAfterCaret, EditText + k);
}

void CEditBox::UpdateView(int32_t font, float width)
{
    const int32_t before = (int32_t)wcslen(TextBeforeCaret);
    const int32_t length = (int32_t)wcslen(EditText);
    if (FirstVisibleChar > length) FirstVisibleChar = length;
    if (FirstVisibleChar < 0) FirstVisibleChar = 0;
    // A caret left of the view has no visible text before it, and an empty string avoids pointing
    // past the caret's half.
    const wChar* visibleBefore = FirstVisibleChar < before ? TextBeforeCaret + FirstVisibleChar : L"";
    // Text that fits completely is shown from its start, which also undoes scrolling after
    // deletions.
    if (LenText(GetFont(font), EditText) <= width) {
        FirstVisibleChar = 0;
        return;
    }
    if (LastAction == EDIT_ACTION_RIGHT) {
        // One step is enough, as a single key moves the caret by one character.
        if (LenText(GetFont(font), visibleBefore) > width) FirstVisibleChar++;
    } else if (LastAction == EDIT_ACTION_LEFT) {
        // Less than a pixel before the caret means it stands at the left edge, so one more
        // character is brought in.
        if (LenText(GetFont(font), visibleBefore) < 1.0f && FirstVisibleChar > 0) FirstVisibleChar--;
    } else if (LastAction == EDIT_ACTION_EDITED) {
        // Characters are collected backwards from the caret until they exceed the width. With
        // characters 10 wide, a width of 35 and five before the caret, the fourth makes 40, so the
        // view starts at character 2 and shows three. WorkText is overwritten here.
        wChar* reversed = WorkText;
        int    count = 0;
        for (int32_t i = before - 1; i >= 0; i--) {
            reversed[count++] = TextBeforeCaret[i];
            reversed[count] = 0;
            if (LenText(GetFont(font), reversed) > width) {
                FirstVisibleChar = i + 1;
                break;
            }
        }
    }
    if (FirstVisibleChar > length) FirstVisibleChar = length;
}

/*
=================
CEditBox::Update

The first shown character is kept inside the text, also when the text was replaced
from outside while it was wider than the box.
=================
*/
int32_t CEditBox::Update()
{
    EntryBase = EditBoxType == 1 ? 2 : 0;
    if (!Visible || EntriesMissing || (int32_t)Sprites.ElementNum() < EntryBase + 3) {
        return 0;                              // the flags keep their values, as for a hidden box
    }
    // These flags describe one update only; HasFocus is the state that lasts.
    Pressed = TookFocus = FocusLost = EnterPressed = TextChanged = false;
    CSprite*       textSprite = GetSprite(SpriteAt(EntryBase + 1));
    CSprite*       caret = GetSprite(SpriteAt(EntryBase + 2));
    const int32_t  textId = TextId();
    const float    cx = (float)GetTextCenterX(textId);
    const qeFloat2 pointer = Input.Cursor.renderPos;
    const bool     hovered = GuiMouseFree && ScreenPosition.x < pointer.x && pointer.x < ScreenPosition.x + Size.x &&
                         ScreenPosition.y < pointer.y && pointer.y < ScreenPosition.y + Size.y;
    if (hovered) {
        if (HintKey[0]) {
            SetHintText(HintKey);
        }
        if (Input.Cursor.leftPressed) {
            Pressed = HasFocus = TookFocus = true;
        }
        // Clearing GuiMouseFree claims the pointer: a box updated later does not count as hovered
        // while it stays false.
        if (!MouseOpaque) {
            GuiMouseFree = false;
        }
    } else if (Input.Cursor.leftReleased || Input.Cursor.rightReleased) {
        if (HasFocus) {
            FocusLost = true;
        }
        HasFocus = false;
    }
    if (ReadOnly || !HasFocus) {
        if (caret) caret->Transparent = 0.0f;
    } else {
        if (Pressed) {
            // Must run before HandleKey, so that a key in the same frame acts at the new caret.
            PlaceCaretAtPointer(cx);
        }
        // Frames of a second or more are left out, so a stall does not make the blink jump.
        if (QEngine->FrameDelta < 1.0f) {
            BlinkTime += QEngine->FrameDelta;
        }
        // The sine's period is 2 pi / 6, about 1.05 seconds, so the caret is shown and hidden for
        // roughly half a second each.
        if (caret) caret->Transparent = std::sin(6.0f * BlinkTime) > 0.0f ? 1.0f : 0.0f;
        HandleKey();
        if (LastAction == EDIT_ACTION_ENTER) {
            // Enter reports both flags in the same update, so a caller watching only for lost
            // focus also notices it.
            FocusLost = EnterPressed = true;
            HasFocus = false;
        }
    }
    // The two halves around the caret are what the keys edit. EditText is joined from them here,
    // before the view, the drawn string and the comparison below use it.
    CopyText(EditText, TextBeforeCaret);
    AppendText(EditText, TextAfterCaret);
    // The visible part is exchanged through this shared buffer, so it is emptied before
    // GetVisibleTextPart and read directly after it.
    VisibleTextBuffer[0] = 0;
    const int32_t font = TextFont();
    const float   width = TextWidth() - 2.0f;
    UpdateView(font, width);
    GetVisibleTextPart(GetFont(font), EditText, FirstVisibleChar, width);
    SetTextString(textId, VisibleTextBuffer);
    if (caret) {
        const int32_t before = (int32_t)wcslen(TextBeforeCaret);
        const wChar*  visibleBefore = FirstVisibleChar < before ? TextBeforeCaret + FirstVisibleChar : L"";
        // The caret stands at the start of the text plus the width of the shown characters before
        // it: a start of 24 and three characters of 10 give 54.
        caret->Trans.x = LenText(GetFont(font), visibleBefore) +
                         (Alignment == taCenter ? cx : (textSprite ? textSprite->Trans.x : Position.x));
    }
    // Compared before PreviousText is replaced. The comparison covers typing, pasting and a
    // SetText from outside that was not silent, and a refused key does not count as a change.
    TextChanged = wcscmp(EditText, PreviousText) != 0;
    CopyText(PreviousText, EditText);
    return 0;
}
