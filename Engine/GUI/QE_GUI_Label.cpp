// Labels: one text sprite with its text entry, hover and press reports, a text that can
// be clipped to the label's box and scrolled by dragging, and dragging of the label.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <mutex>

// A TextSprite of -1 means that no sprite has been made yet; Load and InitDynamic make it through
// MakeTextSprite.
CLabel::CLabel()
    : TextSprite(-1), BoxSize(0.0f, 0.0f), Alignment(taLeft), TextWidth(0), Pressed(false), ReleasedOver(false),
      Draggable(false), Dragging(false), DragAnchor(0.0f, 0.0f), ScissorMode(0)
{
    TypeCode = GTC_Label;
    Visible = true;
    TextScroll.Vertical = true;
}

// The label keeps no entry number of its own: it is read from the sprite at each call, and is -1
// when there is no sprite, as after ReleaseTextSprite.
int32_t CLabel::TextId() const
{
    const CSprite* sprite = GetSprite(TextSprite);
    return sprite ? sprite->TextEntry : -1;
}

/*
=================
CLabel::MakeTextSprite

A second "Text:" in one block reuses the label's sprite and its text entry, so that
nothing is left behind.
=================
*/
void CLabel::MakeTextSprite(const TextDescription& d)
{
    CSprite* sprite = GetSprite(TextSprite);
    int32_t entryId = sprite ? sprite->TextEntry : -1;
    if (!sprite) {
        TextSprite = CreateSprite();
        sprite = GetSprite(TextSprite);
        sprite->Init();
    }
    sprite->Kind = SpriteKindText;
    sprite->Visible = true;
    sprite->Trans = d.Offset + Position;
    sprite->Offset = d.Offset;
    const qeFloat2 at = d.Offset + Position;
    // An entry still in the table is rewritten in place; only a sprite without one goes on to
    // AddText.
    if (entryId >= 0 && GetTextEntry(entryId)) {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        // Looked up again under the lock, because the test above was made before the lock was
        // taken.
        GuiTextEntry* entry = GetTextEntry(entryId);
        copywchar(d.Text, TEXT_ENTRY_CAPACITY, entry->Text);
        copywchar(d.KeyName, TEXT_KEYNAME_CAPACITY, entry->KeyName);
        entry->Position = at;
        entry->Width = d.Width;
        entry->LineSpacing = (float)d.LineSpacing;
        entry->Color = d.Color;
        entry->Alignment = d.Alignment;
        entry->FontId = d.FontId;
        entry->FirstVisibleRow = 0;
        entry->LastVisibleRow = 0;
        entry->Size = d.Size;
    } else {
        entryId = AddText(at.x, at.y, d.Width, (float)d.LineSpacing, d.Text, d.KeyName, d.Color, d.Alignment, d.FontId,
                          0, d.Size);
        sprite = GetSprite(TextSprite);
        sprite->TextEntry = entryId;
    }
    SetTextShadows(entryId, d.ShadowCount, d.Snap);
    CheckTextMarkup(d.Text);
    // Update chooses the hover box and GetCenterOffset its result from this copy, not from the
    // text entry.
    Alignment = d.Alignment;
}

// Takes the text's width and height for hovering and scrolling, so it has to run after the sprite
// exists and again after the text changes. The height is rows times line spacing: 4 rows at 25
// give a ContentLength of 100. The 25 set here stands when there is no entry to read the spacing
// from.
void CLabel::MeasureText()
{
    TextWidth = GetTextWidth();
    float spacing = 25.0f;
    {
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        if (const GuiTextEntry* entry = GetTextEntry(TextId())) {
            spacing = entry->LineSpacing;
        }
    }
    TextScroll.ContentLength = (float)GetTextRows() * spacing;
    ResetTextLayout(&TextScroll);
}

/*
=================
CLabel::Load

The parser has read "Label:" and the token after it. A label without "Text:" still
gets an empty text sprite, so that every label operation has a sprite to act on.
=================
*/
int32_t CLabel::Load(QE_TokenReader& reader)
{
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    ScissorMode = 0;
    ResetTextLayoutAndContent(&TextScroll);
    // -1 while no blend mode is waiting; one read before "Text:" has no sprite to go to yet.
    int32_t pendingBlend = -1;
    while (!reader.Is(L"}")) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (reader.Is(L"Text:")) {
            reader.Next();
            TextDescription d;
            InitTextDescription(&d);
            LoadTextVariable(&d, reader);
            MakeTextSprite(d);
        } else if (reader.Is(L"ScissorMode:")) {
            reader.ReadInt(&ScissorMode);
        } else if (reader.Is(L"BlendMod:")) {
            int32_t blend = 0;
            if (reader.ReadInt(&blend)) {
                if (CSprite* sprite = GetSprite(TextSprite)) {
                    sprite->BlendMod = blend;
                } else {
                    pendingBlend = blend;      // applied to the sprite made at the end
                }
            }
        }
        // Running out of tokens before the closing brace is logged, not returned as a failure: the
        // label is finished from the keys read so far.
        if (!reader.Next()) {
            LogMessage(L"Error! control block <%s> not closed at the end of <%s>", KeyName, reader.Path());
            break;
        }
    }
    if (TextSprite < 0) {
        TextDescription d;
        // Without a positive width of its own the label gets a text width of 100.
        MakeTextDescription(&d, qeFloat2(0.0f, 0.0f), Size.x > 0.0f ? Size.x : 100.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f),
                            1.0f);
        MakeTextSprite(d);
    }
    if (pendingBlend >= 0) {
        GetSprite(TextSprite)->BlendMod = pendingBlend;
    }
    // Taken only now, when the block's keys have been read. MeasureText follows the making of the
    // sprite because it reaches the text entry through it.
    BoxSize = Size;
    MeasureText();
    return 0;
}

// Builds a label from arguments instead of a token block, with an empty hint key and a fixed key
// name.
int32_t CLabel::InitDynamic(const qeFloat4& color, const qeFloat2& position, const qeFloat2& size)
{
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    Pressed = ReleasedOver = Draggable = Dragging = false;
    ScissorMode = 0;
    ResetTextLayoutAndContent(&TextScroll);
    TextDescription d;
    MakeTextDescription(&d, qeFloat2(0.0f, 0.0f), size.x, color, 1.0f);
    MakeTextSprite(d);
    Size = size;
    Position = position;
    GivenKeys[GGK_Size] = GivenKeys[GGK_Position] = true;
    // Only the three colour parts are kept here; the alpha went into the text description above.
    Color = qeFloat3(color.x, color.y, color.z);
    HintKey[0] = 0;
    copywchar(L"DynamicLabClone", GUI_KEYNAME_CAPACITY, KeyName);
    MouseOpaque = true;
    // Not 0, so ShowLabelHint does not return early for such a label.
    HintSort = -1;
    HintVal = 0;
    BoxSize = size;
    MeasureText();
    return 0;
}

int32_t CLabel::SetPosition(const qeFloat2& position)
{
    if (CSprite* sprite = GetSprite(TextSprite)) {
        sprite->Trans = position;
    }
    SetTextPosition(TextId(), position);
    // The panel's origin is recovered from the old pair, so this must come before Position
    // changes: screen x 110 with position 10 gives origin 100, and a new position 30 then gives
    // screen x 130.
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    return 0;
}

int32_t CLabel::RefreshScreenPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    return 0;
}

// Measured again at the end, since the old width and content length belong to the old text.
int32_t CLabel::SetText(const wChar* text)
{
    SetTextString(TextId(), text);
    CheckTextMarkup(text);
    MeasureText();
    return 0;
}

// The result points into the text entry itself, so it shows later changes of that text and is no
// copy to keep.
const wChar* CLabel::GetText() const
{
    const GuiTextEntry* entry = GetTextEntry(TextId());
    return entry ? entry->Text : L"";
}

int32_t CLabel::GetTextWidth() const { return GetTextRowLenght(TextId()); }
int32_t CLabel::GetTextRows() const { return GetTextRow(TextId()); }

// The left margin of centred text: a width of 200 with a text of 80 gives 60. Text wider than the
// label gives a negative margin, 100 with 140 giving -20.
int32_t CLabel::GetCenterOffset() const
{
    if (Alignment != taCenter) {
        return 0;
    }
    return (int32_t)((Size.x - (float)GetTextWidth()) * 0.5f);
}

// Both sizes change together: hovering is tested against Size, while the scroll area and view
// length come from BoxSize.
int32_t CLabel::SetSize(const qeFloat2& size)
{
    BoxSize = size;
    Size = size;
    SetTextWidth(TextId(), size.x);
    return 0;
}

int32_t CLabel::Show(bool show)
{
    Visible = show;
    ResetTextLayout(&TextScroll);
    return 0;
}

int32_t CLabel::SetColor(const qeFloat4& color)
{
    SetTextColor(TextId(), color);
    return 0;
}

void CLabel::SetColorRGB(const qeFloat3& color) { SetTextColorRGB(TextId(), color); }
void CLabel::SetAlpha(float alpha) { SetTextAlpha(TextId(), alpha); }
void CLabel::SetAlign(int32_t alignment) { SetTextAlign(TextId(), alignment); }

int32_t CLabel::SetAlignByName(const wChar* name)
{
    SetTextAlignByName(TextId(), name);
    return 0;
}

void CLabel::SetShadowed()
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    if (GuiTextEntry* entry = GetTextEntry(TextId())) {
        if (entry->InUse) {
            entry->ShadowCount = 2;
        }
    }
}

// The number goes back to -1 so that no later call reaches the released sprite and the next
// MakeTextSprite creates a new one.
int32_t CLabel::ReleaseTextSprite()
{
    ReleaseSprite(GetSprite(TextSprite));
    TextSprite = -1;
    return 0;
}

int32_t CLabel::BeginDrag()
{
    if (Draggable) {
        Dragging = true;
        DragAnchor = Input.Cursor.renderPos;
    }
    return 0;
}

int32_t CLabel::Drag()
{
    if (Draggable) {
        const qeFloat2 pointer = Input.Cursor.renderPos;
        SetPosition(Position + pointer - DragAnchor);
        // The anchor follows the pointer, so each call adds only the latest movement: position 50,
        // anchor 200 and pointer 207 give 57. With the anchor left at 200 the same 7 would be
        // added again.
        DragAnchor = pointer;
    }
    return 0;
}

// Does not ask for Draggable, so a drag can be ended after dragging has been switched off.
int32_t CLabel::EndDrag()
{
    Dragging = false;
    return 0;
}

// Mouse scrolling is for ScissorMode 1 alone, and only when the text is longer than the view. The
// view length compared here is the one left by the previous Update, which sets it after this call.
void CLabel::UpdateScrollInput(const qeFloat2& pointer)
{
    if (ScissorMode != 1 || !(TextScroll.ContentLength > TextScroll.ViewLength)) {
        return;
    }
    if (Input.Cursor.leftPressed) TextScroll.Press(pointer);
    if (Input.Cursor.leftDown) TextScroll.Drag(pointer);
    if (Input.Cursor.leftReleased) TextScroll.Release();
}

static void ShowLabelHint(const CLabel* label)
{
    if (label->HintSort == 0) {
        return;
    }
    // A hint named by key goes before one given by number.
    if (label->HintValKN[0]) {
        SetHintWithText(QEngine, label->HintSort, label->HintValKN);
    } else {
        SetHintWithId(QEngine, label->HintSort, label->HintVal);
    }
}

/*
=================
CLabel::Update

A label never takes the pointer from the controls below it. A taRight label's position
is the right end of its text, so its hover box lies to the left of it.
=================
*/
int32_t CLabel::Update()
{
    if (!Visible) {
        return 0;
    }
    // Both reports last for one Update of a visible label.
    Pressed = ReleasedOver = false;
    const qeFloat2 pointer = Input.Cursor.renderPos;
    const float x = pointer.x, y = pointer.y;
    const float left = ScreenPosition.x, top = ScreenPosition.y;
    if (Alignment == taRight) {
        // With the position at 500 and a text width of 120, x from 380 to 500 counts as hovered.
        const bool hovered = GuiMouseFree && x < left && y > top && x > left - (float)TextWidth && y < top + Size.y;
        if (hovered) {
            ShowLabelHint(this);
            ReleasedOver = Input.Cursor.leftReleased != 0;
            Pressed = Input.Cursor.leftPressed != 0;
            // The area is stored as left, right, top, bottom; here it too extends leftwards from
            // the position, by the box width.
            TextScroll.DragArea[0] = left - BoxSize.x;
            TextScroll.DragArea[1] = left;
            TextScroll.DragArea[2] = top;
            TextScroll.DragArea[3] = top + BoxSize.y;
            UpdateScrollInput(pointer);
        }
    } else {
        const bool hovered = GuiMouseFree && left < x && x < left + Size.x && top < y && y < top + Size.y;
        if (hovered) {
            // The hint of a left-aligned label needs the pointer over the text itself, while
            // presses count over the whole box: with a size of 300 and a text of 80, x at 150
            // reports a press but shows no hint.
            if (Alignment != taLeft || x < left + (float)TextWidth) {
                ShowLabelHint(this);
            }
            ReleasedOver = Input.Cursor.leftReleased != 0;
            Pressed = Input.Cursor.leftPressed != 0;
            TextScroll.DragArea[0] = left;
            TextScroll.DragArea[1] = left + BoxSize.x;
            TextScroll.DragArea[2] = top;
            TextScroll.DragArea[3] = top + BoxSize.y;
            // A scroll already begun goes on when the pointer leaves the label, until the button
            // is released. Press is not called here, so none can begin outside.
            UpdateScrollInput(pointer);
        } else if (TextScroll.Dragging && ScissorMode == 1 && TextScroll.ContentLength > TextScroll.ViewLength) {
            if (Input.Cursor.leftDown) TextScroll.Drag(pointer);
            if (Input.Cursor.leftReleased) TextScroll.Release();
        }
    }
    TextScroll.ViewLength = BoxSize.y;
    if (ScissorMode > 0 && TextScroll.ContentLength > TextScroll.ViewLength) {
        TextScroll.Update();
        if (const CSprite* sprite = GetSprite(TextSprite)) {
            std::lock_guard<std::mutex> lock(GuiTextTableMutex);
            if (GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
                // Worked out from the sprite's unscrolled place each time, so offsets do not add
                // up: y 40 with offset 15 gives 25. Only the text entry moves, not the sprite.
                entry->Position.y = sprite->Trans.y - TextScroll.Offset;
            }
        }
    }
    if (Input.Cursor.leftPressed && Draggable && x > left && y > top && x < left + Size.x && y < top + Size.y) {
        Dragging = true;
        // Anchored at the pointer, so the move just below is zero in the frame of the press.
        DragAnchor = pointer;
    }
    // No hover test here: once begun, the drag follows the pointer anywhere. The last movement is
    // applied before the release ends it.
    if (Dragging) {
        if (Draggable) {
            SetPosition(Position + pointer - DragAnchor);
            DragAnchor = pointer;
        }
        if (Input.Cursor.leftReleased) {
            Dragging = false;
        }
    }
    return 0;
}
