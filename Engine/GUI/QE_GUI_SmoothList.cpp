// The smooth-scroll list box: loading, layout, selection with wrap, the per-frame update
// (drag and fling, wheel, navigation with key repeat, easing, hot spots, row fades) and
// the drawing of its rows through the cell layouts.

#include "QE_GUI_SmoothList.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "QE_Log.h"
#include "QE_Options.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cwchar>
#include <mutex>

namespace {

// UI navigation actions (ids of the key-binding table).
const int ACTION_UI_UP = 13;
const int ACTION_UI_DOWN = 14;
const int ACTION_UI_AXIS_UP = 17;
const int ACTION_UI_AXIS_DOWN = 18;


// A missing engine or a null state pointer counts as an inactive action. UpdateNavigation asks
// with mode 1 for a step to take at once and with mode 0 for an action that is being held.
bool ActionState(int action, int mode)
{
    if (!QEngine) {
        return false;
    }
    uint8_t* state = nullptr;
    float*   value = nullptr;
    QEngine->Options.GetActionInput(action, mode, &state, &value, false);
    return state && *state;
}

// Keyboard and mouse are the input method: rows follow the pointer.
bool IsMouseInput()
{
    return QEngine && QEngine->InputDeviceKind == 0;
}

// The comparisons are strict, so a point exactly on an edge is outside, and a rectangle of zero
// width or height contains nothing.
bool Inside(const qeFloat2& p, const qeFloat2& at, const qeFloat2& size)
{
    return at.x < p.x && p.x < at.x + size.x && at.y < p.y && p.y < at.y + size.y;
}

// Rounds toward minus infinity, where the plain division rounds toward zero: -5 / 20 gives 0 with
// a remainder, the signs differ, and the result becomes -1. The divisor must not be 0.
int32_t FloorDiv(int32_t a, int32_t b)
{
    int32_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        q--;
    }
    return q;
}

// The remainder that belongs to FloorDiv, in the range 0 to b - 1 for a positive b: -5 and 20 give
// 15, and -1 * 20 + 15 is -5 again.
int32_t PositiveMod(int32_t a, int32_t b)
{
    const int32_t r = a % b;
    return r < 0 ? r + b : r;
}

// The sprites go first, because their indices are stored in the holders that DeleteAllPointers
// then deletes.
void ReleaseLayoutSprites(ListCellLayout* layout)
{
    for (uint32_t i = 0; i < layout->Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(layout->Sprites[i]->SpriteIndex));
    }
    layout->Sprites.DeleteAllPointers();
}

} // namespace

CSmoothScrollListBox::CSmoothScrollListBox()
    : SfxRollOver(-1), SfxClick(-1), VisibleRows(6), RowPitch(0), ListVerticalOffset(0.0f), Rows(4, 4), TopRow(0)
    , SourceKind(-1), TextSprite(-1), NormalColor(0.0f, 0.0f, 0.0f, 1.0f), ReadOnly(true), ScrollBarOnLeftSide(false)
    , ScrollBarSecretMargin(0.0f), FirstVisibleRow(0), SmoothOffset(0), SelectColor(1.0f, 0.0f, 0.0f, 1.0f)
    , ScrollBarShowOnlyIfNeeded(false), HasFrame(false), SelectionChanged(false), Clicked(false), RightClicked(false)
    , DoubleClicked(false), RightClickedOutsideRows(false), MouseOver(false), RepeatTimer(0.0f), NavigationEnabled(true)
    , SelectedIndex(0), RolloverIndex(-1), PreviousRolloverIndex(0)
{
    TypeCode = GTC_SmoothScrollListBox;
    Visible = true;
    TextBuffer[0] = 0;
    Frame.TypeCode = GTC_Sprite3x3Holder;
    Frame.Visible = true;
    RowScroll.Vertical = true;
}

// Only the heap objects held by the containers are deleted here. Giving back the sprites is the
// work of ReleaseSprites, which needs the indices in these holders and so has to be called before.
CSmoothScrollListBox::~CSmoothScrollListBox()
{
    Rows.DeleteAllPointers();                  // each row deletes its cells and hot spots
    NormalLayout.Sprites.DeleteAllPointers();
    RolloverLayout.Sprites.DeleteAllPointers();
    SelectLayout.Sprites.DeleteAllPointers();
    SpecialLayout.Sprites.DeleteAllPointers();
}

// These flags are the results of one frame: Update clears them near its start and sets them again
// from the input, so they have to be read before the next Update.
void CSmoothScrollListBox::ClearFrameFlags()
{
    SelectionChanged = Clicked = RightClicked = DoubleClicked = RightClickedOutsideRows = MouseOver = false;
}

// Loading ----------------------------------------------------------------------------------

/*
=================
CSmoothScrollListBox::Load

The reader stands on the block's "{". Every division of the update and the drawing is by
RowPitch, so a list whose pitch is still below 1 after loading (no "ListCellOffset:" and
a normal layout less than a pixel high) is reported and spaced by one pixel; a list with
no slot is reported and gets one.
=================
*/
int32_t CSmoothScrollListBox::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    // A key that is absent from the block leaves the default set here, so a second load does not
    // inherit these values from the first.
    ClearFrameFlags();
    RepeatTimer = 0.0f;
    NavigationEnabled = true;
    NormalColor = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    SelectColor = qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
    HasFrame = false;
    ReadOnly = true;
    ScrollBarOnLeftSide = false;
    SelectedIndex = 0;
    RolloverIndex = -1;
    Visible = true;
    HintKey[0] = 0;
    VisibleRows = 6;
    RowPitch = 0;
    ScrollBarSecretMargin = 0.0f;
    ListVerticalOffset = 0.0f;
    bool hadScrollBar = false;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        // The keys common to GUI objects are tried first, then the list's own chain below looks at
        // the same token.
        LoadKey(reader, vPos);
        int32_t value = 0;
        if (ReadTagVector(reader, L"NormalColor:", &NormalColor)) {
        } else if (ReadTagVector(reader, L"SelectColor:", &SelectColor)) {
        } else if (reader.Is(L"ScrollBarOnLeftSide:")) {
            if (reader.ReadInt(&value)) ScrollBarOnLeftSide = value != 0;
        } else if (reader.Is(L"ReadOnly:")) {
            if (reader.ReadInt(&value)) ReadOnly = value != 0;
        } else if (reader.Is(L"ListCellNo:")) {
            reader.ReadInt(&VisibleRows);
        } else if (reader.Is(L"ListCellOffset:")) {
            reader.ReadInt(&RowPitch);
        } else if (reader.Is(L"ScrollBarSecretMargin:")) {
            reader.ReadFloat(&ScrollBarSecretMargin);
        } else if (reader.Is(L"ListVerticalOffset:")) {
            reader.ReadFloat(&ListVerticalOffset);
        } else if (reader.Is(L"Text:")) {
            LoadOwnText(reader);
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            reader.Next();
            Frame.Load(reader, qeFloat2(0.0f, 0.0f));
            HasFrame = true;
        } else if (reader.Is(L"ScrollBar:")) {
            reader.Next();
            // Position and Size are used as read so far, so keys that set them take effect here
            // only if they stand before "ScrollBar:" in the block. SetSize later puts the bar at
            // the list's edge.
            ScrollBar.Load(reader, Position);
            ScrollBar.SetSize(qeFloat2(ScrollBar.Size.x, Size.y));
            hadScrollBar = true;
        } else if (reader.Is(L"ScrollBarShowOnlyIfNeeded:")) {
            if (reader.ReadInt(&value)) ScrollBarShowOnlyIfNeeded = value != 0;
        } else if (reader.Is(L"ListCell:")) {
            LoadCellLayouts(reader);
        } else if (reader.Is(L"List:")) {
            LoadRows(reader);
        }
    }
    // Checked only when the block had a scroll bar; a list without one has no buttons and would be
    // reported for nothing.
    if (hadScrollBar) {
        ScrollBar.CheckButtons(reader.Path());
    }
    TopRow = 0;
    // A pitch of 0 means that none was given, and the height of the normal cell is taken, cut to
    // whole pixels: 23.7 gives 23. A negative pitch is not replaced here but falls to the check
    // below.
    if (RowPitch == 0) {
        RowPitch = (int32_t)NormalLayout.Size.y;
    }
    if (RowPitch < 1) {
        LogMessage(L"Error! CSmoothScrollListBox <%s> row pitch %d (no ListCellOffset: and a normal cell height "
                   L"below 1): rows are spaced by 1 pixel <%s>",
                   KeyName, RowPitch, reader.Path());
        RowPitch = 1;
    }
    if (VisibleRows < 1) {
        LogMessage(L"Error! CSmoothScrollListBox <%s> ListCellNo: %d, needs at least 1 slot: 1 is used <%s>", KeyName,
                   VisibleRows, reader.Path());
        VisibleRows = 1;
    }
    return 0;
}

void CSmoothScrollListBox::LoadOwnText(QE_TokenReader& reader)
{
    TextSprite = LoadListOwnText(reader, TextSprite, Position, TextBuffer, SMOOTH_LIST_TEXT_CAPACITY);
}

/*
=================
CSmoothScrollListBox::LoadCellLayouts

One "ListCell:" block: "Sort:" chooses the layout the following keywords fill.
=================
*/
void CSmoothScrollListBox::LoadCellLayouts(QE_TokenReader& reader)
{
    // The count 3 passed below is the length of this table and has to change with it.
    const ListLayoutWord words[] = { { L"SELECT", &SelectLayout }, { L"ROLLOVER", &RolloverLayout },
                                     { L"SPECIAL", &SpecialLayout } };
    LoadListCellLayouts(reader, &NormalLayout, words, 3, Position, TextBuffer, [this](QE_TokenReader& r) {
        if (r.Is(L"Sound:")) {
            LoadSounds(r);
        }
    });
}

// If no block can be entered, both sounds keep their slots. Inside the block, keys other than the
// two known ones are passed over.
void CSmoothScrollListBox::LoadSounds(QE_TokenReader& reader)
{
    if (!reader.EnterBlock()) {
        return;
    }
    while (reader.NextInBlock()) {
        const bool rollover = reader.Is(L"Rollover:");
        if (!rollover && !reader.Is(L"Click:")) {
            continue;
        }
        wChar name[FILEIO_TOKEN_CAPACITY] = {};
        reader.ReadString(name, FILEIO_TOKEN_CAPACITY);
        const int32_t slot = GetSoundByKeyName(name, false);
        if (slot < 0) {
            LogMessage(rollover ? L"Error! HRESULT CSmoothScrollListBox::Load(QE_FileIO* IOFile, wChar *CBuffer, "
                                  L"qeFloat2 vPos) SfxRollOver <%s>"
                                : L"Error! HRESULT CSmoothScrollListBox::Load(QE_FileIO* IOFile, wChar *CBuffer, "
                                  L"qeFloat2 vPos) SfxClick <%s>",
                       rollover ? L"Rollover:" : L"Click:");
        }
        (rollover ? SfxRollOver : SfxClick) = slot < 0 ? -1 : slot;
    }
}

// The new row gets a single cell with a copy of the text. Rows owns it from here on and deletes it
// in Clear or in the destructor.
void CSmoothScrollListBox::AddTextRow(const wChar* text)
{
    ListRow*  row = NewListRow();
    ListCell* cell = AddListCell(row);
    copywchar(text, LIST_CELL_TEXT_CAPACITY, cell->Text);
    cell->TextFlag = 0;
    Rows.Add(row);
}

/*
=================
CSmoothScrollListBox::LoadRows

One "List:" block. A base table fills its rows once, as soon as both "Base:" and
"Column:" are known; later tokens of the block do not append the table again.
=================
*/
void CSmoothScrollListBox::LoadRows(QE_TokenReader& reader)
{
    LoadListRows(reader, &SourceKind, [this](const wChar* text) { AddTextRow(text); });
}

// Size, place, rows -------------------------------------------------------------------------

/*
=================
CSmoothScrollListBox::SetSize

The scroll bar is moved to the list's edge as a whole: its buttons and entries keep their
places relative to the bar.
=================
*/
int32_t CSmoothScrollListBox::SetSize(const qeFloat2& size)
{
    // The panel's origin is not stored; it is recovered from ScreenPosition = origin + Position,
    // as SetPanelPosition left it. The two must therefore be in step when this is called.
    const qeFloat2 origin = ScreenPosition - Position;
    Size = size;
    if (HasFrame) {
        Frame.Cover(Position, size, origin);
    }
    // On the left the bar ends where the list begins, on the right it begins where the list ends.
    // With Position.x 100, width 200 and a bar 16 wide, x is 84 or 300.
    const float    x = ScrollBarOnLeftSide ? Position.x - ScrollBar.Size.x : Position.x + size.x;
    const qeFloat2 at(x, Position.y - ScrollBarSecretMargin);
    // The shift has to be taken before the bar's Position is overwritten. Button 0 is set to the
    // bar's corner itself, while the other buttons and the sprites move by the shift.
    const qeFloat2 shift = at - ScrollBar.Position;
    ScrollBar.Position = at;
    for (uint32_t i = 0; i < ScrollBar.Buttons.ElementNum(); i++) {
        ScrollBar.Buttons[i]->SetPosition(i == 0 ? at : ScrollBar.Buttons[i]->Position + shift);
    }
    for (uint32_t i = 0; i < ScrollBar.Sprites.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*ScrollBar.Sprites[i])) sprite->Trans = sprite->Trans + shift;
    }
    ScrollBar.UpdatePosition(origin);
    // The bar starts one margin above the list and is two margins taller, so it sticks out equally
    // at both ends: for a list from y 50 to 250 and a margin of 4 it runs from 46 to 254.
    ScrollBar.SetSize(qeFloat2(ScrollBar.Size.x, size.y + 2.0f * ScrollBarSecretMargin));
    ResetTextLayout(&RowScroll);
    // The area is given as left, right, top, bottom relative to the list's corner, the same
    // coordinates that UpdatePointer passes to Press and Drag.
    RowScroll.DragArea[0] = 0.0f;
    RowScroll.DragArea[1] = size.x;
    RowScroll.DragArea[2] = 0.0f;
    RowScroll.DragArea[3] = size.y;
    CSprite* text = GetSprite(TextSprite);
    if (TextSprite >= 0 && text) {
        // The text's distance from the left edge is repeated on the right: an inset of 10 in a
        // list 200 wide leaves 180.
        SetTextWidth(text->TextEntry, size.x - 2.0f * (text->Offset.x - Position.x));
        float lineHeight = 0.0f;
        {
            // The entry is touched only under the lock, and its line spacing is copied out for the
            // division below.
            std::lock_guard<std::mutex> lock(GuiTextTableMutex);
            if (GuiTextEntry* entry = GetTextEntry(text->TextEntry)) lineHeight = entry->LineSpacing;
        }
        int32_t rows = 0;
        if (lineHeight > 0.0f) {
            // Only whole lines count, with the top inset repeated at the bottom: height 100, inset
            // 5 and a line of 20 give 90 / 20, so 4 rows. A list smaller than its insets gives a
            // negative number, which becomes 0.
            rows = (int32_t)floorf((size.y - 2.0f * (text->Offset.y - Position.y)) / lineHeight);
        }
        SetTextRowWindow(text->TextEntry, 0, rows < 0 ? 0 : rows);
    }
    return 0;
}

// Position stays relative to the panel, while ScreenPosition is what the pointer tests use. It has
// to be renewed whenever the panel moves, or clicks would be matched against the old place.
int32_t CSmoothScrollListBox::SetPanelPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    ScrollBar.UpdatePosition(panelOrigin);
    return 0;
}

/*
=================
CSmoothScrollListBox::SetSelectedIndex

Out-of-range indices wrap to the other end. A row that cannot be selected is passed over
in the direction the selection was moving (toward row 0 when it came from a higher row),
wrapping at both ends.
=================
*/
int32_t CSmoothScrollListBox::SetSelectedIndex(int32_t index)
{
    const int32_t n = RowCount();
    // An empty list selects index 0, not -1, so code that uses SelectedIndex still has to compare
    // it with the row count.
    if (n == 0) {
        SelectedIndex = 0;
        return 0;
    }
    // This is a jump to the opposite end, not a modulo: with 5 rows, -1 and -3 both give row 4,
    // and 5 and 9 both give row 0.
    int32_t row = index < 0 ? n - 1 : (index > n - 1 ? 0 : index);
    if (Rows[(uint32_t)row]->Selectable) {
        SelectedIndex = row;
        return 0;
    }
    bool any = false;
    for (uint32_t i = 0; i < (uint32_t)n && !any; i++) {
        any = Rows[i]->Selectable;
    }
    // Without this exit the search below would run forever on a list that has no selectable row.
    // -1 then stands for no selection.
    if (!any) {
        SelectedIndex = -1;
        return 0;
    }
    // The direction comes from the index as asked for, not from the wrapped row. Going up from row
    // 0 asks for -1, so the step is -1, and if the last of 5 rows cannot be selected the search
    // goes on to row 3. Comparing with the wrapped row 4 would turn it downward.
    const int32_t step = SelectedIndex > index ? -1 : 1;
    while (!Rows[(uint32_t)row]->Selectable) {
        row += step;
        if (row < 0) row = n - 1;
        if (row > n - 1) row = 0;
    }
    SelectedIndex = row;
    return 0;
}

// The list takes ownership of the row, which must be on the heap since Rows deletes it later. A
// null pointer is ignored.
int32_t CSmoothScrollListBox::AppendRow(ListRow* row)
{
    if (row) {
        Rows.Add(row);
    }
    return 0;
}

// Textures are released before the rows are deleted, as the ids are stored in the cells. With the
// selection at 0, KeepSelectionVisible then brings FirstVisibleRow and the scroll offset back to
// 0; SmoothOffset is not reset, so the view eases there in later updates.
int32_t CSmoothScrollListBox::Clear()
{
    TopRow = 0;
    SelectedIndex = 0;
    for (uint32_t r = 0; r < Rows.ElementNum(); r++) {
        ListRow* row = Rows[r];
        for (uint32_t c = 0; c < row->Cells.ElementNum(); c++) {
            if (row->Cells[c]->TextureId != -1) {
                ReleaseTexture(row->Cells[c]->TextureId);
            }
        }
    }
    Rows.DeleteAllPointers();
    KeepSelectionVisible();
    return 0;
}

int32_t CSmoothScrollListBox::ReleaseScrollBar()
{
    ScrollBar.Release();
    return 0;
}

int32_t CSmoothScrollListBox::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CSmoothScrollListBox::ReleaseSprites()
{
    ReleaseLayoutSprites(&NormalLayout);
    ReleaseLayoutSprites(&RolloverLayout);
    ReleaseLayoutSprites(&SelectLayout);
    ReleaseLayoutSprites(&SpecialLayout);
    if (HasFrame) {
        Frame.ReleaseSprites();
        // Clearing the flag keeps SetSize and the drawing away from the released frame, and the -1
        // in TextSprite keeps SetSize from laying out the released text.
        HasFrame = false;
    }
    ReleaseSprite(GetSprite(TextSprite));
    TextSprite = -1;
    ScrollBar.ReleaseAll();
    Clear();
    return 0;
}

// The five small members --------------------------------------------------------------------

void CSmoothScrollListBox::PlayRolloverSound()
{
    if (SfxRollOver != -1) {
        PlayMusic(L"-", SfxRollOver, 1.0f, 0.0f);
    }
}

void CSmoothScrollListBox::PlayClickSound()
{
    if (SfxClick != -1) {
        PlayMusic(L"-", SfxClick, 1.0f, 0.0f);
    }
}

// A row with RolloverEnabled off does not take the highlight; it stays on the row of the previous
// frame. An index outside the list, such as -1, is stored as it is.
void CSmoothScrollListBox::SetRolloverIndex(int32_t index)
{
    RolloverIndex = index;
    if (index >= 0 && index < RowCount() && !Rows[(uint32_t)index]->RolloverEnabled) {
        RolloverIndex = PreviousRolloverIndex;
    }
}

// Scrolls by as few rows as will bring the selection into view. With 6 slots, first row 0 and
// selection 7, the first row becomes 2, and a pitch of 20 gives an offset of 40. A selection of -1
// ends at row 0. SmoothOffset is left alone, so the view glides to the new place.
void CSmoothScrollListBox::KeepSelectionVisible()
{
    int32_t first = FirstVisibleRow;
    if (SelectedIndex < first) {
        first = SelectedIndex;
    }
    if (first + VisibleRows - 1 < SelectedIndex) {
        first = SelectedIndex - VisibleRows + 1;
    }
    if (first < 0) {
        first = 0;
    }
    FirstVisibleRow = first;
    RowScroll.Offset = (float)(first * RowPitch);
}

// Update returns before clearing its flags when the list is hidden, so results of the last visible
// frame would otherwise remain set.
void CSmoothScrollListBox::ResetInputState()
{
    ClearFrameFlags();
    RepeatTimer = 0.0f;
    NavigationEnabled = true;
    RowScroll.Dragging = false;                // a drag does not outlive a hidden panel
}

// Update -------------------------------------------------------------------------------------

int32_t CSmoothScrollListBox::RoundToRow(int32_t pixels) const
{
    // Rounds to the nearest row, with an exact half going down: for a pitch of 20, 30 pixels give
    // row 1 and 31 give row 2. It is meant for offsets from 0 up, and RowPitch must be at least 1.
    const int32_t q = pixels / RowPitch;
    const int32_t r = pixels % RowPitch;
    return r > RowPitch / 2 ? q + 1 : q;
}

// The list's rectangle with the scroll bar's width added. The width grows on either side, but the
// corner moves only when the bar is on the left.
bool CSmoothScrollListBox::IsInsideWidened(const qeFloat2& pointer) const
{
    const float bar = ScrollBar.Size.x;
    const qeFloat2 at = ScrollBarOnLeftSide ? ScreenPosition - qeFloat2(bar, 0.0f) : ScreenPosition;
    return Inside(pointer, at, Size + qeFloat2(bar, 0.0f));
}

void CSmoothScrollListBox::UpdatePointer(int32_t n, const qeFloat2& pointer)
{
    if (n > VisibleRows) {
        // Release and Drag come before the test for the pointer being inside, so a drag that began
        // in the list goes on and ends properly after the pointer has left it. When all rows fit
        // there is nothing to drag.
        if (Input.Cursor.leftReleased) {
            RowScroll.Release();
        }
        if (Input.Cursor.leftDown) {
            RowScroll.Drag(pointer - ScreenPosition);
        }
    }
    if (!Inside(pointer, ScreenPosition, Size)) {
        return;
    }
    MouseOver = true;
    if (n > VisibleRows && Input.Cursor.leftPressed) {
        RowScroll.Press(pointer - ScreenPosition);
    }
    // The highest row that may stand at the top: 10 rows in 6 slots give 4, and a list that fits
    // gives 0.
    const int32_t last = n - VisibleRows > 0 ? n - VisibleRows : 0;
    if (Input.Cursor.wheelUp) {
        FirstVisibleRow = FirstVisibleRow - 1 < 0 ? 0 : FirstVisibleRow - 1;
        // The offset has to follow, because Update computes FirstVisibleRow from it again after
        // this call and would undo the wheel step.
        RowScroll.Offset = (float)(FirstVisibleRow * RowPitch);
    }
    if (Input.Cursor.wheelDown) {
        FirstVisibleRow = FirstVisibleRow + 1 > last ? last : FirstVisibleRow + 1;
        RowScroll.Offset = (float)(FirstVisibleRow * RowPitch);
    }
    if (HintKey[0]) {
        SetHintText(HintKey);
    }
    // With other input devices Update sets this hint itself, without asking where the pointer is.
    if (IsMouseInput() && HintSort != 0) {
        SetHintWithId(QEngine, HintSort, HintVal);
    }
}

void CSmoothScrollListBox::UpdateNavigation(int32_t n)
{
    bool up = ActionState(ACTION_UI_UP, 1) || ActionState(ACTION_UI_AXIS_UP, 1);
    bool down = ActionState(ACTION_UI_DOWN, 1) || ActionState(ACTION_UI_AXIS_DOWN, 1);
    // Holding counts only in frames without a fresh press. The frame times add up until they
    // exceed GuiKeyRepeatInterval, and then one step is made as if the key had been pressed again.
    // If both directions are active, up wins.
    if (!up && !down) {
        const bool heldUp = ActionState(ACTION_UI_UP, 0) || ActionState(ACTION_UI_AXIS_UP, 0);
        const bool heldDown = ActionState(ACTION_UI_DOWN, 0) || ActionState(ACTION_UI_AXIS_DOWN, 0);
        if (heldUp || heldDown) {
            RepeatTimer += QEngine ? QEngine->FrameDelta : 0.0f;
            if (RepeatTimer > GuiKeyRepeatInterval) {
                RepeatTimer = 0.1f;
                up = heldUp;
                down = !heldUp;
            }
        }
    }
    if (!NavigationEnabled || n <= 1 || (!up && !down)) {
        return;
    }
    // Set even if the search comes back to the same row, so that Update calls KeepSelectionVisible
    // and a selection that was scrolled out of view returns.
    SelectionChanged = true;
    RepeatTimer = 0.0f;
    SetSelectedIndex(up ? SelectedIndex - 1 : SelectedIndex + 1);
    SetRolloverIndex(SelectedIndex);
    if (SelectedIndex != PreviousRolloverIndex) {
        PlayRolloverSound();
    }
}

/*
=================
CSmoothScrollListBox::UpdateEasing

SmoothOffset moves 15 x the frame time of the way to its target each frame, rounded away
from where it started so that it always arrives. Frame times are not exact in binary, so a
step that lands within a thousandth of a pixel of a whole pixel counts as that pixel.
=================
*/
void CSmoothScrollListBox::UpdateEasing()
{
    const int32_t target = FirstVisibleRow * RowPitch;
    const double  t = (double)(QEngine ? QEngine->FrameDelta : 0.0f) * 15.0;
    const double  p = (double)SmoothOffset;
    // With a pitch of 20, first row 3 and a frame of 1/60, t is about 0.25 and the target 60: from
    // 0 the offset goes to 15, then from 26.25 up to 27. The float 1/60 is slightly too large and
    // gives 15.0000008, which would become 16 without the tolerance.
    const double  lerp = p - p * t + (double)target * t;
    if (SmoothOffset > target) {
        int32_t next = (int32_t)floor(lerp + 0.001);
        SmoothOffset = next < target ? target : next;
    } else if (SmoothOffset < target) {
        int32_t next = (int32_t)ceil(lerp - 0.001);
        // A long frame makes t greater than 1 and lerp overshoots: t = 2 takes 0 to 120 for a
        // target of 60. The limit stops it at the target.
        SmoothOffset = next > target ? target : next;
    }
}

void CSmoothScrollListBox::UpdateRowSlots(int32_t n, const qeFloat2& pointer)
{
    const bool mouse = IsMouseInput();
    // Slot k holds row TopRow + k; slots beyond the end of a short list are skipped.
    for (int32_t k = 0; k < VisibleRows; k++) {
        const int32_t r = TopRow + k;
        if (r < 0 || r >= n) {
            continue;
        }
        ListRow* row = Rows[(uint32_t)r];
        for (int32_t h = 0; h < row->HotSpots.Size; h++) {
            row->HotSpots[h].Hit = false;
        }
        const qeFloat2 slot = ScreenPosition + qeFloat2(0.0f, (float)(k * RowPitch) + ListVerticalOffset);
        if (!mouse) {
            const bool keepPrevious = SelectedIndex >= 0 && SelectedIndex < n &&
                                      !Rows[(uint32_t)SelectedIndex]->RolloverEnabled;
            RolloverIndex = keepPrevious ? PreviousRolloverIndex : SelectedIndex;
        }
        // The area tested is the normal cell's size, not the pitch, so where cells are lower than
        // the pitch the gap between them belongs to no row. Where cells overlap, the upper slot
        // wins, because the loop ends at its first hit.
        if (!GuiMouseFree || !Inside(pointer, slot, NormalLayout.Size)) {
            continue;
        }
        if (mouse) {
            SetRolloverIndex(r);
            // PreviousRolloverIndex still holds the last frame's row, so the sound plays on
            // entering a row and not while the pointer rests on it.
            if (r != PreviousRolloverIndex && row->RolloverEnabled) {
                PlayRolloverSound();
            }
        }
        // Clicked is set for a press on the row that is already selected too, SelectionChanged
        // only for another row. If the pressed row cannot be selected, SetSelectedIndex moves on
        // to one that can.
        if (Input.Cursor.leftPressed || Input.Cursor.rightPressed) {
            if (r != SelectedIndex) {
                SetSelectedIndex(r);
                SelectionChanged = true;
            }
            DoubleClicked = DoubleClicked || Input.Cursor.leftDoubleClick;
            RightClicked = RightClicked || Input.Cursor.rightPressed;
            Clicked = true;
            for (int32_t h = 0; h < row->HotSpots.Size; h++) {
                // Hot spots are placed relative to the slot's corner and tested only in a frame
                // with a press, so Hit means pressed and not merely pointed at.
                ListHotSpot& spot = row->HotSpots[h];
                spot.Hit = Inside(pointer, slot + spot.Offset, spot.Size);
            }
        }
        break;
    }
    // This has to follow the loop, which sets RightClicked when the press landed on a row. What
    // remains is the space around the rows and the scroll bar.
    if (Input.Cursor.rightPressed && !RightClicked && IsInsideWidened(pointer)) {
        RightClickedOutsideRows = true;
    }
    // The list claims the pointer only now, because the loop above needs GuiMouseFree still set.
    // Controls that check the flag afterwards in the same frame find the pointer taken.
    if (GuiMouseFree && IsInsideWidened(pointer)) {
        GuiMouseFree = false;
        if (HintKey[0]) {
            SetHintText(HintKey);
        }
    }
}

// The top row fades out in the first half of a step and the row entering below fades in during the
// second half. With a pitch of 20, a remainder of 5 gives 0.5 and 0, 10 gives 0 for both, and 15
// gives 0 and 0.5. At rest the top row has 1 and the extra row 0.
float CSmoothScrollListBox::RowVisibility(int32_t i) const
{
    const int32_t rem = PositiveMod(ScrollBar.SliderPosition, RowPitch);
    float v = 0.0f;
    if (i == TopRow) {
        v = (float)(RowPitch - 2 * rem) / (float)RowPitch;
    } else if (i == TopRow + VisibleRows) {
        v = 1.0f - 2.0f * (float)(RowPitch - rem) / (float)RowPitch;
    } else if (i > TopRow && i < TopRow + VisibleRows) {
        v = 1.0f;
    }
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

/*
=================
CSmoothScrollListBox::Update

Once per frame while visible. Three values move the view: the RowScroll offset (drags and
flings, in pixels), FirstVisibleRow (whole rows, from that offset or set with it by the
wheel, the navigation and the thumb) and SmoothOffset, which eases toward
FirstVisibleRow x RowPitch and is what is drawn.
=================
*/
int32_t CSmoothScrollListBox::Update()
{
    if (!Visible) {
        return 0;
    }
    if (RowPitch < 1) {
        RowPitch = 1;                          // set by code after loading: never divide by it
    }
    const int32_t  n = RowCount();
    const qeFloat2 pointer = Input.Cursor.renderPos;
    ClearFrameFlags();
    RolloverIndex = -1;
    // The scroll range in pixels, the unit the slider also uses: 10 rows in 6 slots with a pitch
    // of 20 give 80. It must be known before the bar is updated, since the bar limits its position
    // to it.
    const int32_t range = n - VisibleRows > 0 ? (n - VisibleRows) * RowPitch : 0;
    ScrollBar.SliderPositionMin = 0;
    ScrollBar.SliderPositionMax = range;
    // A bar that is hidden because all rows fit is not updated either, so it does not react to the
    // pointer.
    if (!ScrollBarShowOnlyIfNeeded || range != 0) {
        ScrollBar.Update();
    }
    if (GuiMouseFree) {
        UpdatePointer(n, pointer);
    }
    RowScroll.ContentLength = (float)(RowPitch * n);
    RowScroll.ViewLength = (float)(RowPitch * VisibleRows);
    if (n > VisibleRows) {
        RowScroll.Update();
        // A drag or fling may carry the offset past either end; it is brought back into 0 to range
        // before a row is derived from it.
        if (RowScroll.Offset < 0.0f) RowScroll.Offset = 0.0f;
        if (RowScroll.Offset > (float)range) RowScroll.Offset = (float)range;
    }
    // The first row is derived anew from the offset in every visible frame. Code that wants to
    // move the view has to set RowScroll.Offset as well, or its FirstVisibleRow is lost here.
    FirstVisibleRow = RoundToRow((int32_t)RowScroll.Offset);
    if (NavigationEnabled && !IsMouseInput() && HintSort != 0) {
        SetHintWithId(QEngine, HintSort, HintVal);
    }
    UpdateNavigation(n);
    // This covers the selection made by navigation. A click is handled further down and does not
    // scroll, since the clicked row already lies in a slot.
    if (SelectionChanged) {
        KeepSelectionVisible();
    }
    // Coming after the other sources, a held thumb overrides them. Its position snaps to whole
    // rows: 31 with a pitch of 20 gives row 2 and an offset of 40. It must be read before
    // SliderPosition is overwritten below.
    if (ScrollBar.Dragging) {
        FirstVisibleRow = RoundToRow(ScrollBar.SliderPosition);
        RowScroll.Offset = (float)(FirstVisibleRow * RowPitch);
    }
    UpdateEasing();
    // From here on SliderPosition is the eased position, so the thumb moves along with the view.
    // RowVisibility and the drawing take their remainder from it, which has to match TopRow: an
    // offset of 45 with a pitch of 20 gives row 2 and remainder 5.
    ScrollBar.SliderPosition = SmoothOffset;
    TopRow = FloorDiv(SmoothOffset, RowPitch);
    if (IsMouseInput()) {
        UpdateRowSlots(n, pointer);
    }
    const int32_t rem = PositiveMod(ScrollBar.SliderPosition, RowPitch);
    // Rows outside the view are placed as well; their visibility comes out as 0.
    for (int32_t i = 0; i < n; i++) {
        ListRow* row = Rows[(uint32_t)i];
        row->Position = Position + qeFloat2(0.0f, (float)((i - TopRow) * RowPitch - rem) + ListVerticalOffset);
        row->Visibility = RowVisibility(i);
    }
    if (Clicked) {
        PlayClickSound();
    }
    // Saved last, because the rollover sound and SetRolloverIndex compare with the previous frame
    // during the whole update.
    PreviousRolloverIndex = RolloverIndex;
    return 0;
}

// Drawing ------------------------------------------------------------------------------------

namespace {

/*
=================
DrawLayout

One pass of a row: every sprite of the layout, in order, at the row's place. Static
sprites are drawn as loaded (faded by v); the others take the row's cells in turn. Each
sprite gets its look back afterwards, so that the layout serves every row.
=================
*/
void DrawLayout(CVertexBuffer* buffer, const ListCellLayout& layout, const ListRow* row, const qeFloat2& rowOffset, float v)
{
    // Counts cells, not sprites: a static sprite or one that no longer exists uses up no cell, and
    // the next sprite takes it. Once the row has run out of cells, the remaining sprites get none.
    uint32_t cellIndex = 0;
    for (uint32_t s = 0; s < layout.Sprites.ElementNum(); s++) {
        const ListCellSpriteRef* ref = layout.Sprites[s];
        CSprite*                 sprite = GetSprite(ref->SpriteIndex);
        if (!sprite) {
            continue;
        }
        sprite->Visible = true;
        // Computed from the loaded Offset each time, so the movement of one row does not add to
        // that of the next.
        sprite->Trans = sprite->Offset + rowOffset;
        const ListCell* cell = nullptr;
        if (!ref->Static && cellIndex < row->Cells.ElementNum()) {
            cell = row->Cells[cellIndex++];
        }
        if (sprite->Kind == SpriteKindText) {
            qeFloat4 entryColor(1.0f, 1.0f, 1.0f, 1.0f);
            {
                std::lock_guard<std::mutex> lock(GuiTextTableMutex);
                GuiTextEntry* entry = GetTextEntry(sprite->TextEntry);
                if (entry) entryColor = entry->Color;
            }
            if (cell) {
                SetTextPosition(sprite->TextEntry, sprite->Trans + cell->Offset);
                SetTextString(sprite->TextEntry, cell->Text);
                // The cell's colour tints the layout's own colour, and v fades the alpha only:
                // entry alpha 0.8, cell alpha 0.5 and v 0.5 give 0.2.
                SetTextColor(sprite->TextEntry,
                             qeFloat4(entryColor.x * cell->Color[0], entryColor.y * cell->Color[1],
                                      entryColor.z * cell->Color[2], entryColor.w * cell->Color[3] * v));
            } else {
                SetTextPosition(sprite->TextEntry, sprite->Trans);
            }
            DrawSprite(buffer, ref->SpriteIndex);
            // Without this the next row would tint a colour that is already tinted and faded.
            SetTextColor(sprite->TextEntry, entryColor);
            continue;
        }
        DrawCellPicture(buffer, ref->SpriteIndex, cell, v);
    }
}

// The button number is checked against the container, so a scroll bar with missing buttons just
// draws fewer parts.
void DrawButtonEntries(CVertexBuffer* buffer, const CScrollBar& bar, uint32_t b)
{
    if (b >= bar.Buttons.ElementNum()) {
        return;
    }
    const CButton* button = bar.Buttons[b];
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        DrawSprite(buffer, *button->SpriteIds[i]);
    }
}

} // namespace

void DrawSmoothScrollListBox(CVertexBuffer* buffer, const CGuiPanel* panel, CSmoothScrollListBox* list)
{
    if (!list->Visible) {
        return;
    }
    // The list may be drawn before its first Update, and the remainder below divides by the pitch.
    if (list->RowPitch < 1) {
        list->RowPitch = 1;
    }
    const float bar = list->ScrollBar.Size.x;
    float       left = list->Position.x;
    float       right = list->Position.x + list->Size.x;
    if (list->ScrollBarOnLeftSide) {
        left -= bar;
    } else {
        right += bar;
    }
    // The sides are widened by the bar, or it would be cut away. Top and bottom are the list's
    // own, so the parts of the bar that ScrollBarSecretMargin pushes beyond them are clipped.
    // Position is relative to the panel, hence the panel's position is added.
    int32_t clip[4] = { (int32_t)(left + panel->Position.x), (int32_t)(list->Position.y + panel->Position.y),
                        (int32_t)(right + panel->Position.x),
                        (int32_t)(list->Position.y + list->Size.y + panel->Position.y) };
    // Scissor rectangles are in back buffer pixels, so scaled GUI coordinates must be converted: a
    // left edge of 100 with a scale of 1.5 becomes 150.
    if (QEngine->GuiScaling) {
        clip[0] = (int32_t)((float)clip[0] * QEngine->GuiScaleX);
        clip[2] = (int32_t)((float)clip[2] * QEngine->GuiScaleX);
        clip[1] = (int32_t)((float)clip[1] * QEngine->GuiScaleY);
        clip[3] = (int32_t)((float)clip[3] * QEngine->GuiScaleY);
    }
    buffer->SetScissorRect(clip[0], clip[1], clip[2], clip[3]);
    if (list->HasFrame) {
        for (int32_t index : list->Frame.Sprites) {
            if (index >= 0) DrawSprite(buffer, index);
        }
    }
    const CScrollBar& scroll = list->ScrollBar;
    // SliderPositionMax is the range Update stored, 0 when all rows fit. The thumb is drawn after
    // the frame, which would otherwise cover it.
    if (!list->ScrollBarShowOnlyIfNeeded || scroll.SliderPositionMax >= 1) {
        DrawButtonEntries(buffer, scroll, 0);
        DrawButtonEntries(buffer, scroll, 1);
        if (scroll.FrameSet && scroll.Frame.Visible) {
            for (int32_t index : scroll.Frame.Sprites) {
                if (index >= 0) DrawSprite(buffer, index);
            }
        }
        DrawButtonEntries(buffer, scroll, 2);
    }
    const int32_t pitch = list->RowPitch;
    const int32_t rem = ((scroll.SliderPosition % pitch) + pitch) % pitch;
    const bool    mouse = QEngine->InputDeviceKind == 0;
    // The end is inclusive: between two rows the top one is partly scrolled out and one more row
    // than VisibleRows shows at the bottom.
    for (int32_t i = list->TopRow; i <= list->TopRow + list->VisibleRows; i++) {
        if (i < 0 || i >= list->RowCount()) {
            continue;
        }
        const ListRow* row = list->Rows[(uint32_t)i];
        if (!row->Shown) {
            continue;
        }
        const qeFloat2 rowOffset(0.0f, (float)((i - list->TopRow) * pitch - rem) + list->ListVerticalOffset);
        const float    v = list->RowVisibility(i);
        const ListCellLayout* first = &list->NormalLayout;
        // A special row keeps its own layout even when selected. For other rows the select layout
        // replaces the normal one, and a list that has none draws its selection like any other
        // row.
        if (row->Special) {
            first = &list->SpecialLayout;
        } else if (i == list->SelectedIndex && list->SelectLayout.Sprites.ElementNum() > 0) {
            first = &list->SelectLayout;
        }
        DrawLayout(buffer, *first, row, rowOffset, v);
        // Rollover is a second pass over the first, not a replacement, so its sprites take the
        // row's cells again from the first one.
        if (!row->Special && mouse && i == list->RolloverIndex && list->RolloverLayout.Sprites.ElementNum() > 0) {
            DrawLayout(buffer, list->RolloverLayout, row, rowOffset, v);
        }
    }
    // Opens the scissor to the whole back buffer again; later drawing would otherwise be cut to
    // this list.
    buffer->SetScissorRect(0, 0, QEngine->BackBufferWidth, QEngine->BackBufferHeight);
}
