// Text boxes: a wrapped text shown through a window of whole rows that the wheel, the
// right stick and the scroll bar move.
#include "QE_GUI_TextBox.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <mutex>

float   StickScrollTime = 0.0f;
int32_t StickScrollStep = -1;

CTextBox::CTextBox()
    : TextSprite(-1), ReadOnly(true), VisibleRows(0), FirstRow(0), LastRow(0), ScrollBarShowOnlyIfNeeded(false)
    , HasFrame(false)
{
    TextBuffer[0] = 0;
    TypeCode = GTC_TextBox;
    Visible = true;
    Frame.TypeCode = GTC_Sprite3x3Holder;
    Frame.Visible = true;
}

int32_t CTextBox::TextId() const
{
    const CSprite* sprite = GetSprite(TextSprite);
    return sprite ? sprite->TextEntry : -1;
}

/*
=================
CTextBox::Load

The text's sprite and entry sit at the description's offset plus the box's relative
position as read so far, so "Position:" comes before "Text:" in a block. A second
"Text:" replaces the first (its sprite is given back).
=================
*/
int32_t CTextBox::Load(QE_TokenReader& reader)
{
    ReadOnly = true;
    HasFrame = false;
    Visible = true;
    bool hadScrollBar = false;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        int32_t value = 0;
        if (reader.Is(L"ReadOnly:")) {
            if (reader.ReadInt(&value)) ReadOnly = value != 0;
        } else if (reader.Is(L"Text:")) {
            reader.Next();
            TextDescription d;
            InitTextDescription(&d);
            LoadTextVariable(&d, reader);
            ReleaseSprite(GetSprite(TextSprite));
            TextSprite = CreateSprite();
            CSprite* sprite = GetSprite(TextSprite);
            sprite->Init();
            sprite->Kind = SpriteKindText;
            sprite->Visible = true;
            copywchar(d.Text, TEXT_BOX_TEXT_CAPACITY, TextBuffer);
            sprite->Trans = sprite->Offset = d.Offset + Position;
            const int32_t entry = AddText(sprite->Trans.x, sprite->Trans.y, d.Width, (float)d.LineSpacing, TextBuffer,
                                          d.KeyName, d.Color, d.Alignment, d.FontId, 0, 1.0f);
            GetSprite(TextSprite)->TextEntry = entry;
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            reader.Next();
            Frame.Load(reader, qeFloat2(0.0f, 0.0f));
            HasFrame = true;
        } else if (reader.Is(L"ScrollBar:")) {
            reader.Next();
            ScrollBar.Load(reader, Position);
            hadScrollBar = true;
        } else if (reader.Is(L"ScrollBarShowOnlyIfNeeded:")) {
            if (reader.ReadInt(&value)) ScrollBarShowOnlyIfNeeded = value != 0;
        }
    }
    if (hadScrollBar) {
        ScrollBar.CheckButtons(reader.Path());
    }
    return 0;
}

int32_t CTextBox::SetPanelPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    return 0;
}

/*
=================
CTextBox::SetSize

The frame covers the box and the scroll bar runs down its right edge. A text whose line
height is 0 fits no rows rather than dividing by it.
=================
*/
int32_t CTextBox::SetSize(const qeFloat2& size)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Size = size;
    if (HasFrame) {
        Frame.Cover(Position, size, origin);
    }
    const qeFloat2 barAt(Position.x + size.x, Position.y);
    ScrollBar.Position = barAt;
    ScrollBar.UpdatePosition(origin);
    if (!ScrollBar.MissingButtons && ScrollBar.Buttons.ElementNum() >= 3) {
        CButton* up = ScrollBar.Buttons[0];
        ScrollBar.Buttons[0]->SetPosition(barAt);
        ScrollBar.Buttons[1]->SetPosition(barAt + qeFloat2(0.0f, size.y - up->Size.y));
        ScrollBar.Buttons[2]->SetPosition(barAt + qeFloat2(0.0f, up->Size.y));
    }
    ScrollBar.UpdatePosition(origin);
    ScrollBar.SetSize(qeFloat2(ScrollBar.Size.x, size.y));
    const int32_t textId = TextId();
    if (textId < 0) {
        return 0;
    }
    const CSprite* sprite = GetSprite(TextSprite);
    SetTextWidth(textId, size.x - 2.0f * (sprite->Offset.x - Position.x));
    float lineHeight = 0.0f;
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        if (const GuiTextEntry* entry = GetTextEntry(textId)) {
            lineHeight = entry->LineSpacing;
        }
    }
    VisibleRows = 0;
    if (lineHeight > 0.0f) {
        const float rows = floorf((size.y - 2.0f * (sprite->Offset.y - Position.y)) / lineHeight);
        VisibleRows = rows > 0.0f ? (int32_t)rows : 0;
    }
    FirstRow = 0;
    LastRow = VisibleRows;
    SetTextRowWindow(textId, 0, VisibleRows);
    const int32_t maximum = GetTextRow(textId) - VisibleRows;
    ScrollBar.SliderPositionMin = 0;
    ScrollBar.SliderPositionMax = maximum > 0 ? maximum : 0;
    if (ScrollBar.SliderPosition > ScrollBar.SliderPositionMax) {
        ScrollBar.SliderPosition = ScrollBar.SliderPositionMax;
    }
    return 0;
}

bool CTextBox::ScrollBarShown() const
{
    return !(ScrollBarShowOnlyIfNeeded && ScrollBar.SliderPositionMax < 1);
}

static void StepScroll(CScrollBar& bar, int32_t step)
{
    int32_t position = bar.SliderPosition + step;
    if (position > bar.SliderPositionMax) position = bar.SliderPositionMax;
    if (position < 0) position = 0;
    bar.SliderPosition = position;
}

/*
=================
CTextBox::Update

The wheel scrolls while the pointer is strictly inside the box (not over the bar to
its right) and leaves the mouse free for what lies below. Held out of its dead zone,
the right stick steps at once and then whenever 8 t^3 (t the seconds held) passes the
next whole number, at most once a frame; the stick timer is shared by all text boxes.
=================
*/
int32_t CTextBox::Update()
{
    // A hidden text box neither scrolls nor takes the pointer, as the lists do.
    if (!Visible) {
        return 0;
    }
    if (ScrollBarShown()) {
        ScrollBar.Update();
    }
    const bool mouseActive = !QEngine || QEngine->InputDeviceKind == 0;
    if (GuiMouseFree && mouseActive) {
        const qeFloat2& p = Input.Cursor.renderPos;
        const bool inside = p.x > ScreenPosition.x && p.y > ScreenPosition.y && p.x < ScreenPosition.x + Size.x &&
                            p.y < ScreenPosition.y + Size.y;
        if (inside && Input.Cursor.wheelUp) StepScroll(ScrollBar, -1);
        if (inside && Input.Cursor.wheelDown) StepScroll(ScrollBar, 1);
    }
    if (!mouseActive) {
        float d = Input.pad.stickRY / 1000.0f;
        if (fabsf(d) < 0.3f) d = 0.0f;
        if (fabsf(d) < 0.01f) {
            StickScrollTime = 0.0f;
            StickScrollStep = -1;
        } else if (d < -0.3f || d > 0.3f) {
            StickScrollTime += 2.0f * (QEngine ? QEngine->FrameDelta : 0.0f);
            const int32_t n = (int32_t)(StickScrollTime * StickScrollTime * StickScrollTime);
            if (n != StickScrollStep) {
                StepScroll(ScrollBar, d < 0.0f ? -1 : 1);
                StickScrollStep = n;
            }
        }
    }
    const int32_t textId = TextId();
    if (textId >= 0) {
        FirstRow = ScrollBar.SliderPosition;
        LastRow = FirstRow + VisibleRows;
        SetTextRowWindow(textId, FirstRow, LastRow);
    }
    return 0;
}

int32_t CTextBox::ReleaseScrollBar()
{
    ScrollBar.ReleaseAll();
    return 0;
}

int32_t CTextBox::Release()
{
    ReleaseSprite(GetSprite(TextSprite));
    TextSprite = -1;
    if (HasFrame) {
        Frame.ReleaseSprites();
        HasFrame = false;
    }
    return ReleaseScrollBar();
}

static void DrawEntries(CVertexBuffer* buffer, const CContainer<int32_t>& ids)
{
    for (uint32_t i = 0; i < ids.ElementNum(); i++) {
        DrawSprite(buffer, *ids[i]);
    }
}

static void DrawSlots(CVertexBuffer* buffer, const int32_t* sprites, int count)
{
    for (int i = 0; i < count; i++) {
        if (sprites[i] >= 0) {
            DrawSprite(buffer, sprites[i]);
        }
    }
}

// The frame, the text, then the bar: its arrows, its track and its thumb last.
void CTextBox::Draw(CVertexBuffer* buffer) const
{
    if (!Visible) {
        return;
    }
    if (HasFrame) {
        DrawSlots(buffer, Frame.Sprites, 9);
    }
    if (TextSprite >= 0) {
        DrawSprite(buffer, TextSprite);
    }
    if (!ScrollBarShown()) {
        return;
    }
    const CContainer<CButton>& buttons = ScrollBar.Buttons;
    if (buttons.ElementNum() > 0) DrawEntries(buffer, buttons[0]->SpriteIds);
    if (buttons.ElementNum() > 1) DrawEntries(buffer, buttons[1]->SpriteIds);
    DrawSlots(buffer, ScrollBar.Frame.Sprites, 9);
    if (buttons.ElementNum() > 2) DrawEntries(buffer, buttons[2]->SpriteIds);
}
