// List boxes: their blocks (own text, frame, scroll bar, cell layouts, literal and table
// rows), layout, the per-frame scroll, pointer and stick handling, and the row drawing.

#include "QE_GUI_ListBox.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cwchar>
#include <mutex>

static bool MouseIsActiveInput()
{
    // Kind 0 is the mouse; with any other kind the rollover follows the selection instead of the
    // pointer.
    return QEngine->InputDeviceKind == 0;
}

static bool IsStrictlyInside(const qeFloat2& p, const qeFloat2& at, const qeFloat2& size)
{
    // A point on an edge is outside. With slots 20 high and 20 apart, y = 20 hits neither slot 0
    // nor slot 1, so touching rows are never both hit.
    return p.x > at.x && p.y > at.y && p.x < at.x + size.x && p.y < at.y + size.y;
}

CListBox::CListBox()
    : VisibleRows(0), RowPitch(0), Rows(4, 4), RowCount(0), FirstVisibleRow(0), SourceKind(-1), TextSprite(-1)
    , NormalColor(0.0f, 0.0f, 0.0f, 1.0f), ReadOnly(true), SelectColor(1.0f, 0.0f, 0.0f, 1.0f)
    , ScrollBarShowOnlyIfNeeded(false), HasFrame(false), ScrollBarOffset(0.0f, 0.0f), SelectionChanged(false)
    , Clicked(false), RightClicked(false), DoubleClicked(false), RightClickedOutsideRows(false), MouseOver(false)
    , RepeatTimer(0.0f), NavigationEnabled(true), SelectedIndex(0), RolloverIndex(-1)
{
    TypeCode = GTC_ListBox;
    Visible = true;
    TextBuffer[0] = 0;
    Frame.Visible = true;
}

CListBox::~CListBox()
{
    Rows.DeleteAllPointers();
}

// Loading --------------------------------------------------------------------------------

/*
=================
CListBox::Load

Reads the block from its first token ("{") up to its "}" or the end of the file. Rows
without "ListCellOffset:" are spaced by the normal layout's cell height.
=================
*/
int32_t CListBox::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    SelectionChanged = Clicked = RightClicked = DoubleClicked = RightClickedOutsideRows = MouseOver = false;
    RepeatTimer = 0.0f;
    NavigationEnabled = true;
    NormalColor = qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
    SelectColor = qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
    ReadOnly = true;
    RowCount = 0;
    SelectedIndex = 0;
    RolloverIndex = -1;
    Visible = true;
    HintKey[0] = 0;
    RowPitch = 0;
    bool hadScrollBar = false;
    GuiBlockKeys keys(reader);
    while (keys.Next()) {
        // The key goes to LoadKey first; the same reader is then tested against the list box's own
        // keys.
        LoadKey(reader, vPos);
        int32_t value = 0;
        if (reader.Is(L"NormalColor:")) {
            reader.ReadFloats(&NormalColor.x, 4);
        } else if (reader.Is(L"SelectColor:")) {
            reader.ReadFloats(&SelectColor.x, 4);
        } else if (reader.Is(L"ScrollBarOffset:")) {
            reader.ReadFloats(&ScrollBarOffset.x, 2);
        } else if (reader.Is(L"ReadOnly:")) {
            if (reader.ReadInt(&value)) ReadOnly = value != 0;
        } else if (reader.Is(L"ListCellNo:")) {
            reader.ReadInt(&VisibleRows);
        } else if (reader.Is(L"ListCellOffset:")) {
            reader.ReadInt(&RowPitch);
        } else if (reader.Is(L"Text:")) {
            LoadOwnText(reader);
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            reader.Next();
            Frame.Load(reader, qeFloat2(0.0f, 0.0f));
            HasFrame = true;
        } else if (reader.Is(L"ScrollBar:")) {
            reader.Next();
            // Position and, below, Size.y are taken as they stand when this key is met; the rest
            // of this function does not pass a later change of them on to the bar.
            ScrollBar.Load(reader, Position);
            hadScrollBar = true;
            if (!ScrollBar.GivenBarKeys[SBK_Horizontal]) {
                ScrollBar.Horizontal = false;   // a list scrolls down its rows
            }
            ScrollBar.Size = qeFloat2(ScrollBar.Size.x, Size.y);
        } else if (reader.Is(L"ScrollBarShowOnlyIfNeeded:")) {
            if (reader.ReadInt(&value)) ScrollBarShowOnlyIfNeeded = value != 0;
        } else if (reader.Is(L"ListCell:")) {
            LoadCellLayouts(reader);
        } else if (reader.Is(L"List:")) {
            LoadList(reader);
        }
    }
    if (!keys.Closed()) {
        LogMessage(L"Error! CListBox::Load block <%s> not closed at the end of <%s>", KeyName, reader.Path());
    }
    if (hadScrollBar) {
        ScrollBar.CheckButtons(reader.Path());
    }
    FirstVisibleRow = 0;
    // Done after the loop because "ListCell:" may follow the other keys. A written 0 counts as
    // missing, and the cast drops fractions: a height of 24.5 gives a pitch of 24.
    if (RowPitch == 0) {
        RowPitch = (int32_t)NormalLayout.Size.y;
    }
    // A negative count would also widen the scroll range: 5 rows with -2 slots would give a
    // maximum of 7 in Update.
    if (VisibleRows < 0) {
        LogMessage(L"Warning! CListBox <%s> ListCellNo: %d, no row slots <%s>", KeyName, VisibleRows, reader.Path());
        VisibleRows = 0;
    }
    return 0;
}

void CListBox::LoadOwnText(QE_TokenReader& reader)
{
    TextSprite = LoadListOwnText(reader, TextSprite, Position, TextBuffer, LIST_BOX_TEXT_CAPACITY);
}

void CListBox::LoadCellLayouts(QE_TokenReader& reader)
{
    // The word after "ListCell:" picks the select or rollover layout, while the normal layout is
    // passed on its own. The count in the call has to match this table.
    const ListLayoutWord words[] = { { L"SELECT", &SelectLayout }, { L"ROLLOVER", &RolloverLayout } };
    if (!LoadListCellLayouts(reader, &NormalLayout, words, 2, Position, TextBuffer)) {
        LogMessage(L"Warning! CListBox <%s> ListCell: without a block <%s>", KeyName, reader.Path());
    }
}

/*
=================
CListBox::LoadList

Literal members ("Sort:" 0) or one column of a base table ("Sort:" 1 with "Base:" and
"Column:"). The table is appended once, however many tokens follow its two numbers.
=================
*/
void CListBox::LoadList(QE_TokenReader& reader)
{
    // Rows of both sources go through AddRow, which keeps RowCount in step with Rows.
    if (!LoadListRows(reader, &SourceKind, [this](const wChar* text) { AddRow(text); })) {
        LogMessage(L"Warning! CListBox <%s> List: without a block <%s>", KeyName, reader.Path());
    }
}

// Rows -----------------------------------------------------------------------------------

void CListBox::CopyCellText(wChar* destination, const wChar* source)
{
    copywchar(source ? source : L"", LIST_CELL_TEXT_CAPACITY, destination);
}

int32_t CListBox::AddRow(const wChar* text)
{
    ListRow*  row = Rows.Add(NewListRow());
    ListCell* cell = AddListCell(row);
    cell->TextFlag = 0;
    // The value -1 tells Clear and RemoveRow that the cell holds no texture to release.
    cell->TextureId = -1;
    CopyCellText(cell->Text, text);
    RowCount++;
    return 0;
}

int32_t CListBox::AppendRow(ListRow* row)
{
    // A null row is refused because Clear, RemoveRow and DrawListBox use the row pointers without
    // testing them.
    if (!row) {
        LogMessage(L"Error! CListBox::AppendRow <%s> null row", KeyName);
        return 1;
    }
    Rows.Add(row);
    RowCount++;
    return 0;
}

int32_t CListBox::SetRowText(int32_t row, const wChar* text)
{
    // The test goes by Rows and not RowCount, so a row that is stored but not yet counted can have
    // its text set. A row that is out of range or has no cells is left alone, also with result 0.
    if (row < 0 || (uint32_t)row >= Rows.ElementNum() || Rows[(uint32_t)row]->Cells.ElementNum() == 0) {
        return 0;
    }
    copywchar(text ? text : L"", 128, Rows[(uint32_t)row]->Cells[0]->Text);
    return 0;
}

const ListCell* CListBox::GetFirstCell(int32_t row) const
{
    // Both limits are tested because RowCount is also kept by code that builds its own rows, and
    // may differ from the number stored.
    if (row < 0 || row >= RowCount || (uint32_t)row >= Rows.ElementNum()) {
        return nullptr;
    }
    const ListRow* r = Rows[(uint32_t)row];
    return r && r->Cells.ElementNum() > 0 ? r->Cells[0] : nullptr;
}

int32_t CListBox::Clear()
{
    RowCount = 0;
    FirstVisibleRow = 0;
    SelectedIndex = 0;
    // The bar has to go back as well, since Update copies its position into FirstVisibleRow.
    ScrollBar.SliderPosition = 0;
    // The texture ids live in the cells, so they are released before the rows are deleted.
    for (uint32_t i = 0; i < Rows.ElementNum(); i++) {
        ListRow* row = Rows[i];
        for (uint32_t c = 0; c < row->Cells.ElementNum(); c++) {
            if (row->Cells[c]->TextureId != -1) {
                ReleaseTexture(row->Cells[c]->TextureId);
            }
        }
    }
    Rows.DeleteAllPointers();
    return 0;
}

int32_t CListBox::RemoveRow(int32_t row)
{
    if (row < 0 || (uint32_t)row >= Rows.ElementNum()) {
        return 1;
    }
    ListRow* removed = Rows[(uint32_t)row];
    for (uint32_t c = 0; c < removed->Cells.ElementNum(); c++) {
        if (removed->Cells[c]->TextureId != -1) {
            ReleaseTexture(removed->Cells[c]->TextureId);
        }
    }
    Rows.DeleteElementOrder((uint32_t)row);
    // The count is taken from the container again, so both agree afterwards even if they differed
    // before.
    RowCount = (int32_t)Rows.ElementNum();
    // The index is kept, not the row: with row 2 selected, removing row 0 leaves index 2 on the
    // former row 3. Only an index past the end moves: of 5 rows with 4 selected, removing one
    // leaves 4 rows and selects 3.
    if (SelectedIndex >= RowCount) {
        SelectedIndex = RowCount > 0 ? RowCount - 1 : 0;
    }
    // Keeps the first slot on an existing row until the next Update, which bounds the bar's
    // position and copies it here.
    if (FirstVisibleRow > 0 && FirstVisibleRow >= RowCount) {
        FirstVisibleRow = RowCount > 0 ? RowCount - 1 : 0;
    }
    return 0;
}

// Selection ------------------------------------------------------------------------------

int32_t CListBox::SetSelectedIndex(int32_t index)
{
    if (RowCount <= 0) {
        SelectedIndex = 0;
        return 0;
    }
    // Clamps to the rows: with 10 rows, 12 becomes 9 and -3 becomes 0. It neither raises
    // SelectionChanged nor scrolls, so a caller that wants the row in view calls ClampScroll as
    // well.
    SelectedIndex = index < 0 ? 0 : (index > RowCount - 1 ? RowCount - 1 : index);
    return 0;
}

int32_t CListBox::SelectLastRow()
{
    const int32_t last = RowCount - 1;
    // The flag is raised only when the selection really moves. Update clears it before its own
    // test, so scrolling to the row takes a call of ClampScroll.
    if (SelectedIndex != last) {
        SelectionChanged = true;
    }
    SelectedIndex = last;
    return 0;
}

int32_t CListBox::ClampScroll()
{
    // Scrolls by the least amount that shows the selection. With 5 slots and position 2, rows 2 to
    // 6 show: selecting 9 gives 9 - 5 + 1 = 5, selecting 1 gives 1, and selecting 4 changes
    // nothing.
    int32_t& position = ScrollBar.SliderPosition;
    if (position > SelectedIndex) {
        position = SelectedIndex;
    }
    if (VisibleRows > 0 && position + VisibleRows - 1 < SelectedIndex) {
        position = SelectedIndex - VisibleRows + 1;
    }
    if (position < 0) {
        position = 0;
    }
    return 0;
}

int32_t CListBox::ResetInputState()
{
    SelectionChanged = Clicked = RightClicked = DoubleClicked = RightClickedOutsideRows = MouseOver = false;
    RepeatTimer = 0.0f;
    NavigationEnabled = true;
    return 0;
}

// Layout ---------------------------------------------------------------------------------

int32_t CListBox::SetSize(const qeFloat2& size)
{
    // The panel's origin is not stored; it is the difference of the two positions, so both must
    // belong together when this is called.
    const qeFloat2 origin = ScreenPosition - Position;
    Size = size;
    if (HasFrame) {
        Frame.Cover(Position, size, origin);
    }
    // The bar starts at the list's right edge: position (10, 20), width 200 and offset (4, 0) put
    // it at (214, 20).
    const qeFloat2 at = qeFloat2(Position.x + size.x, Position.y) + ScrollBarOffset;
    ScrollBar.Position = at;
    ScrollBar.ScreenPosition = origin + at;
    // Button 0 sits at the top, button 1 at the bottom and button 2 right below button 0. The
    // bottom place uses button 0's height: in a list 100 high with a button of 16, the offsets are
    // 0, 84 and 16.
    if (ScrollBar.Buttons.ElementNum() >= 3) {
        CButton*    up = ScrollBar.Buttons[0];
        const float upHeight = up->Size.y;
        up->SetPosition(at);
        ScrollBar.Buttons[1]->SetPosition(at + qeFloat2(0.0f, size.y - upHeight));
        ScrollBar.Buttons[2]->SetPosition(at + qeFloat2(0.0f, upHeight));
    }
    ScrollBar.UpdatePosition(origin);
    ScrollBar.SetSize(qeFloat2(ScrollBar.Size.x, size.y));
    CSprite* text = GetSprite(TextSprite);
    if (text && TextSprite >= 0) {
        // The text's left margin is kept on the right too: a width of 200 with a margin of 8
        // leaves 184.
        const float width = size.x - 2.0f * (text->Offset.x - Position.x);
        SetTextWidth(text->TextEntry, width);
        float lineHeight = 0.0f;
        {
            // The lock covers only the reading of the line spacing and is released before
            // SetTextRowWindow is called.
            std::lock_guard<std::mutex> lock(GuiTextTableMutex);
            if (const GuiTextEntry* entry = GetTextEntry(text->TextEntry)) {
                lineHeight = entry->LineSpacing;
            }
        }
        int32_t rows = 0;
        // Without a line spacing the count stays 0, which avoids a division by zero. Otherwise
        // only whole lines count: height 100, margin 6 and spacing 20 give 88 / 20, so 4 lines.
        // Margins larger than the box give a negative count, passed on as 0.
        if (lineHeight > 0.0f) {
            rows = (int32_t)floorf((size.y - 2.0f * (text->Offset.y - Position.y)) / lineHeight);
        }
        SetTextRowWindow(text->TextEntry, 0, rows < 0 ? 0 : rows);
    }
    return 0;
}

int32_t CListBox::SetPosition(const qeFloat2& position)
{
    // Both differences need the old Position, so they are taken before it is overwritten.
    const qeFloat2 offset = position - Position;
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    // The text moves before SetSize runs, because SetSize derives the margins from its distance to
    // Position. Moving a list from x 10 to 50 with its text left at 18 would give a margin of -32
    // instead of 8.
    if (CSprite* text = GetSprite(TextSprite)) {
        text->Offset = text->Offset + offset;
        text->Trans = text->Offset;
        SetTextPosition(text->TextEntry, text->Trans);
    }
    // Must be set before SetSize, which works out the panel's origin from ScreenPosition and
    // Position.
    ScreenPosition = origin + Position;
    SetSize(Size);
    // Layout sprites hold the place of slot 0, and drawing adds the slot's distance to it, so
    // moving each sprite once moves every row.
    for (ListCellLayout* layout : { &NormalLayout, &RolloverLayout, &SelectLayout }) {
        for (uint32_t i = 0; i < layout->Sprites.ElementNum(); i++) {
            if (CSprite* sprite = GetSprite(layout->Sprites[i]->SpriteIndex)) {
                sprite->Offset = sprite->Offset + offset;
                sprite->Trans = sprite->Offset;
            }
        }
    }
    ScrollBar.UpdatePosition(origin);
    return 0;
}

int32_t CListBox::SetPanelPosition(const qeFloat2& panelOrigin)
{
    // Only screen places change here; Position and the sprite offsets stay relative to the panel.
    ScreenPosition = panelOrigin + Position;
    ScrollBar.UpdatePosition(panelOrigin);
    if (HasFrame) {
        Frame.ScreenPosition = panelOrigin + Frame.Position;
    }
    return 0;
}

int32_t CListBox::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

bool CListBox::ScrollBarShown() const
{
    // Depends on the range Update sets: 5 rows in 5 slots give 0 and hide the bar if the option is
    // on, 6 rows give 1 and show it.
    return !(ScrollBarShowOnlyIfNeeded && ScrollBar.SliderPositionMax < 1);
}

// Update ---------------------------------------------------------------------------------

/*
=================
CListBox::StepSelection

A step of the stick moves the selection by one row inside the rows; a list without rows
has nothing to select and stays as it is.
=================
*/
void CListBox::StepSelection(int32_t step)
{
    // Each step restarts the repeat time, so a held stick waits a full interval before the next
    // one.
    RepeatTimer = 0.0f;
    if (!NavigationEnabled || RowCount <= 0) {
        return;
    }
    int32_t index = SelectedIndex + step;
    index = index < 0 ? 0 : (index > RowCount - 1 ? RowCount - 1 : index);
    SelectedIndex = index;
    // Raised even when the clamp kept the same row, so Update still calls ClampScroll and brings a
    // selection that was scrolled away back into view.
    SelectionChanged = true;
}

void CListBox::UpdateStickNavigation()
{
    const PadDirectionFlags& back = Input.pad.direction[PAD_LY_POS];      // "JOYSTICKYPLUS"
    const PadDirectionFlags& forward = Input.pad.direction[PAD_LY_NEG];   // "JOYSTICKYMINUS"
    if (!NavigationEnabled) {
        return;
    }
    // A short push moves one row when the stick is let go; holding it repeats through the timer
    // below.
    if (back.releasedEdge) {
        StepSelection(-1);
    }
    if (forward.releasedEdge) {
        StepSelection(1);
    }
    if (back.beyond || forward.beyond) {
        RepeatTimer += QEngine->FrameDelta;
        // The time has to exceed the interval: with an interval of 0.5 and frames of 0.25, the
        // third frame steps. If both directions are set, back wins.
        if (RepeatTimer > GuiKeyRepeatInterval) {
            RepeatTimer = 0.0f;
            StepSelection(back.beyond ? -1 : 1);
        }
    }
}

/*
=================
CListBox::UpdateRowPointer

Only the rows the list knows of (RowCount) can be hit: a slot without a row, and any
slot of an empty list, selects nothing.
=================
*/
void CListBox::UpdateRowPointer()
{
    const qeFloat2& pointer = Input.Cursor.renderPos;
    const bool      mouseActive = MouseIsActiveInput();
    bool            hitRow = false;
    for (int32_t k = 0; k < VisibleRows; k++) {
        const int32_t r = FirstVisibleRow + k;
        if (r < 0 || r >= RowCount) {
            continue;
        }
        const qeFloat2 at = ScreenPosition + qeFloat2(0.0f, (float)(k * RowPitch));
        // Without the mouse the selected row also counts as the rollover row, so a list with no
        // select sprites can still show it with its rollover layout.
        if (!mouseActive) {
            RolloverIndex = SelectedIndex;
        }
        // The search goes on after a hit. If the pitch is smaller than the cell height, slots
        // overlap and the lower one wins: with pitch 20 and height 24, y = 22 ends on slot 1.
        if (!IsStrictlyInside(pointer, at, NormalLayout.Size)) {
            continue;
        }
        if (mouseActive) {
            RolloverIndex = r;
        }
        // Either button selects, so a right press raises Clicked as well as RightClicked. A press
        // on the row already selected raises Clicked but not SelectionChanged.
        if (Input.Cursor.leftPressed || Input.Cursor.rightPressed) {
            hitRow = true;
            if (SelectedIndex != r) {
                SelectionChanged = true;
            }
            SelectedIndex = r;
            Clicked = true;
            if (Input.Cursor.leftDoubleClick) {
                DoubleClicked = true;
            }
            if (Input.Cursor.rightPressed) {
                RightClicked = true;
            }
        }
    }
    // The bar's width is added so that a right press on the bar counts as outside the rows, and
    // the hint shows there too.
    const qeFloat2 widened(Size.x + ScrollBar.Size.x, Size.y);
    const bool     overList = IsStrictlyInside(pointer, ScreenPosition, widened);
    if (Input.Cursor.rightPressed && !hitRow && overList) {
        RightClickedOutsideRows = true;
    }
    if (overList) {
        // Claims the pointer, so later tests of GuiMouseFree find it taken; with MouseOpaque set
        // it stays free.
        if (!MouseOpaque) {
            GuiMouseFree = false;
        }
        if (HintKey[0]) {
            SetHintText(HintKey);
        }
    }
}

int32_t CListBox::Update()
{
    // A hidden list keeps its flags as they were; ResetInputState clears them.
    if (!Visible) {
        return 0;
    }
    SelectionChanged = Clicked = RightClicked = DoubleClicked = RightClickedOutsideRows = MouseOver = false;
    // The highest first row that still fills the slots: 12 rows in 5 slots give 7, the page of
    // rows 7 to 11. Fewer rows than slots give 0.
    int32_t maximum = RowCount - VisibleRows;
    if (maximum < 0) {
        maximum = 0;
    }
    // The range is set before ScrollBarShown reads it and before the bar updates.
    ScrollBar.SliderPositionMin = 0;
    ScrollBar.SliderPositionMax = maximum;
    RolloverIndex = -1;
    if (ScrollBarShown()) {
        ScrollBar.Update();
    }
    // This is a reference, so the wheel and ClampScroll below change the same value that is copied
    // into FirstVisibleRow.
    int32_t& position = ScrollBar.SliderPosition;
    // Rows may have gone since the last frame: the bar never points past the last page.
    position = position < 0 ? 0 : (position > maximum ? maximum : position);
    const bool mouseActive = MouseIsActiveInput();
    if (GuiMouseFree && IsStrictlyInside(Input.Cursor.renderPos, ScreenPosition, Size)) {
        MouseOver = true;
        if (Input.Cursor.wheelUp && position > 0) {
            position--;
        }
        if (Input.Cursor.wheelDown && position < maximum) {
            position++;
        }
        if (HintKey[0]) {
            SetHintText(HintKey);
        }
        if (mouseActive && HintSort != 0) {
            if (HintValKN[0]) {
                SetHintWithText(QEngine, HintSort, HintValKN);
            } else {
                SetHintWithId(QEngine, HintSort, HintVal);
            }
        }
    }
    // Away from the mouse the hint needs no pointer over the list.
    if (NavigationEnabled && !mouseActive && HintSort != 0) {
        SetHintWithId(QEngine, HintSort, HintVal);
    }
    UpdateStickNavigation();
    // Runs before the copy below, so a stick step shows its row in the same frame. A click raises
    // the flag only later, in UpdateRowPointer, and needs no scrolling since its row is already in
    // a slot.
    if (SelectionChanged) {
        ClampScroll();
    }
    FirstVisibleRow = position;
    // Comes after FirstVisibleRow is set, because the hit test turns slots into rows with it.
    if (GuiMouseFree) {
        UpdateRowPointer();
    }
    return 0;
}

// Release --------------------------------------------------------------------------------

int32_t CListBox::ReleaseScrollBar()
{
    ScrollBar.ReleaseAll();
    return 0;
}

void CListBox::ReleaseSprites()
{
    for (ListCellLayout* layout : { &NormalLayout, &RolloverLayout, &SelectLayout }) {
        for (uint32_t i = 0; i < layout->Sprites.ElementNum(); i++) {
            ReleaseSprite(GetSprite(layout->Sprites[i]->SpriteIndex));
        }
        layout->Sprites.DeleteAllPointers();
    }
    ReleaseSprite(GetSprite(TextSprite));
    // The index is dropped with the sprite, so later calls do not reach a sprite the box has given
    // up.
    TextSprite = -1;
    if (HasFrame) {
        Frame.ReleaseSprites();
        HasFrame = false;
    }
    ReleaseScrollBar();
}

// Drawing --------------------------------------------------------------------------------

static void DrawSlots(CVertexBuffer* buffer, const int32_t* sprites, int count)
{
    for (int i = 0; i < count; i++) {
        // A negative index marks a frame part without a sprite.
        if (sprites[i] >= 0) {
            DrawSprite(buffer, sprites[i]);
        }
    }
}

static void DrawButton(CVertexBuffer* buffer, const CButton* button)
{
    for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
        DrawSprite(buffer, *button->SpriteIds[i]);
    }
}

static qeFloat4 Multiply(const qeFloat4& a, const float* b)
{
    // Works per channel: a factor of 1 keeps the channel and 0.5 halves it. The pointer must lead
    // to four floats.
    return qeFloat4(a.x * b[0], a.y * b[1], a.z * b[2], a.w * b[3]);
}

/*
=================
DrawRowSprite

Draws one layout sprite for one row. A text sprite's entry takes the cell's text,
offset and colour; a picture sprite the cell's texture, source rectangle, offset,
colour and scale. Everything the row changed is written back afterwards, so that the
same sprite serves the next row and a row without a cell for it shows it as loaded.
=================
*/
static void DrawRowSprite(CVertexBuffer* buffer, const CListBox* list, int32_t spriteIndex, int32_t slot,
                          const ListCell* cell, bool selected, bool inGame)
{
    CSprite* sprite = GetSprite(spriteIndex);
    if (!sprite) {
        return;
    }
    sprite->Visible = true;
    // Only Trans gets the row's distance, 60 pixels for slot 3 at pitch 20; Offset keeps the place
    // of slot 0 for the next row.
    sprite->Trans = sprite->Offset + qeFloat2(0.0f, (float)(slot * list->RowPitch));
    if (sprite->Kind == SpriteKindText) {
        wChar        savedText[TEXT_ENTRY_CAPACITY];
        qeFloat2     savedPosition;
        qeFloat4     savedColor;
        {
            // The lock ends with this block, before DrawSprite, so DrawSprite is free to take the
            // mutex itself; one thread must not lock a std::mutex twice.
            std::lock_guard<std::mutex> lock(GuiTextTableMutex);
            GuiTextEntry* entry = GetTextEntry(sprite->TextEntry);
            if (!entry) {
                return;
            }
            savedPosition = entry->Position;
            savedColor = entry->Color;
            if (cell) {
                // The old text is saved before the cell's text overwrites it.
                copywchar(entry->Text, TEXT_ENTRY_CAPACITY, savedText);
                copywchar(cell->Text, TEXT_ENTRY_CAPACITY, entry->Text);
                // The game tints the entry's own colour with the cell's; other programs show the
                // list's select or normal colour instead.
                if (inGame) {
                    entry->Color = Multiply(savedColor, cell->Color);
                } else {
                    entry->Color = selected ? list->SelectColor : list->NormalColor;
                }
            }
            // Set even without a cell, since the place depends on the slot.
            entry->Position = sprite->Trans + (cell ? cell->Offset : qeFloat2(0.0f, 0.0f));
        }
        DrawSprite(buffer, spriteIndex);
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        // The entry is looked up again, because the table was unlocked while drawing and the
        // earlier pointer may no longer hold.
        if (GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
            // Without a cell savedText was never filled, so copying it back would put garbage into
            // the entry.
            if (cell) {
                copywchar(savedText, TEXT_ENTRY_CAPACITY, entry->Text);
            }
            entry->Position = savedPosition;
            entry->Color = savedColor;
        }
        return;
    }
    DrawCellPicture(buffer, spriteIndex, cell, 1.0f);
}

void DrawListBox(CVertexBuffer* buffer, CListBox* list)
{
    if (list->HasFrame && list->Frame.Visible) {
        DrawSlots(buffer, list->Frame.Sprites, 9);
    }
    const CScrollBar& bar = list->ScrollBar;
    // The three buttons are used by index below, so a bar with fewer is not drawn at all.
    if (list->ScrollBarShown() && bar.Buttons.ElementNum() >= 3) {
        DrawButton(buffer, bar.Buttons[0]);
        DrawButton(buffer, bar.Buttons[1]);
        for (uint32_t s = 0; s < bar.Sprites.ElementNum(); s++) {
            DrawSprite(buffer, *bar.Sprites[s]);
        }
        if (bar.FrameSet) {
            DrawSlots(buffer, bar.Frame.Sprites, 9);
        }
        DrawButton(buffer, bar.Buttons[2]);
    }
    const bool inGame = QEngine->ApplicationKind == APPLICATION_GAME;
    for (int32_t k = 0; k < list->VisibleRows; k++) {
        const int32_t r = list->FirstVisibleRow + k;
        // Goes by the rows stored, not by RowCount, so a row not yet counted is drawn although it
        // cannot be hit.
        if (r < 0 || (uint32_t)r >= list->Rows.ElementNum()) {
            continue;
        }
        const ListRow*        row = list->Rows[(uint32_t)r];
        const ListCellLayout* layout = &list->NormalLayout;
        // Selection comes before rollover, but a layout without sprites is passed over: a selected
        // row without select sprites falls to the rollover layout if it is also the rollover row,
        // else to the normal one.
        if (r == list->SelectedIndex && list->SelectLayout.Sprites.ElementNum() > 0) {
            layout = &list->SelectLayout;
        } else if (r == list->RolloverIndex && list->RolloverLayout.Sprites.ElementNum() > 0) {
            layout = &list->RolloverLayout;
        }
        uint32_t nextCell = 0;
        for (uint32_t i = 0; i < layout->Sprites.ElementNum(); i++) {
            const ListCellSpriteRef* ref = layout->Sprites[i];
            const ListCell*          cell = nullptr;
            // Cells are dealt out in sprite order. For a static sprite A followed by B and C, with
            // two cells, the game gives cell 0 to B and cell 1 to C; elsewhere A gets 0, B gets 1
            // and C is drawn as loaded.
            if ((!ref->Static || !inGame) && nextCell < row->Cells.ElementNum()) {
                cell = row->Cells[nextCell++];
            }
            DrawRowSprite(buffer, list, ref->SpriteIndex, k, cell, r == list->SelectedIndex, inGame);
        }
    }
}
