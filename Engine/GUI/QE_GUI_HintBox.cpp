// The tooltip window: lines stacked top to bottom inside one panel, laid out by the
// current line style, drawn between two clip-rectangle controls of the panel.
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

#include <mutex>

// A line whose control the panel no longer holds (its controls were released first)
// is passed over.
static CLabel* LabelAt(CGuiPanel* panel, int32_t index)
{
    return index >= 0 && (uint32_t)index < panel->Label.ElementNum() ? panel->Label[(uint32_t)index] : nullptr;
}

// Gives null for an index outside the list, as LabelAt does for labels; callers test the result
// before they use it.
static CSpriteHolder* HolderAt(CGuiPanel* panel, int32_t index)
{
    return index >= 0 && (uint32_t)index < panel->SpriteHolder.ElementNum() ? panel->SpriteHolder[(uint32_t)index]
                                                                           : nullptr;
}

// With these defaults a text line of one row moves the cursor by 25 + 5 = 30: one LineSpacing plus
// the bottom padding.
HintLineStyle::HintLineStyle()
    : Layout(HINT_LAYOUT_LEFT), FontId(1), ScissorMode(0), FixedLineHeight(25.0f), LineSpacing(25.0f), Alpha(1.0f)
    , OffsetY(0.0f), OffsetX(0.0f), Padding(0.0f, 0.0f, 5.0f, 0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f)
    , ImageSize(50.0f, 50.0f), AlternateColors(0)
{
    copywchar(L"_", HINT_TEXTURE_CAPACITY, ImageTexture);
}

// Panel is null and both clip indexes are -1 at first, so this Release only empties the index
// lists. Position, Size and Margins must be stored before Build, which places the pool with them.
// With a null panel no pool is built, and adding lines does nothing.
CHintBox::CHintBox(CGuiPanel* panel, const qeFloat2& position, const qeFloat2& size, const qeFloat4& margins)
    : Panel(nullptr), Size(0.0f, 0.0f), Position(0.0f, 0.0f), Margins(0.0f, 0.0f, 0.0f, 0.0f), GrowWidth(false)
    , GrowHeight(false), ImageLines(32, 16), TextLines(32, 16), ClipRect(-1), ClosingClipRect(-1), TextLinesUsed(0)
    , ImageLinesUsed(0), Cursor(0.0f), Column(1)
{
    Release();
    Panel = panel;
    Position = position;
    Size = size;
    Margins = margins;
    Build();
}

// Release still uses the panel, so the panel must outlive the box.
CHintBox::~CHintBox()
{
    Release();
}

// Appends a clip rectangle to the panel's list and stores its place there in index. A fresh
// creation id becomes its draw order, so the moment of the call decides which controls it comes
// before and after.
static CClipRect* AddScreenClip(CGuiPanel* panel, int32_t* index)
{
    CClipRect* clip = panel->ClipRect.Add(new CClipRect);
    clip->SetRect(0.0f, 0.0f, 0.0f, 0.0f);   // all zeros: the whole screen
    clip->DrawOrder = panel->TakeCreationId();
    *index = (int32_t)panel->ClipRect.ElementNum() - 1;
    return clip;
}

/*
=================
CHintBox::Build

The pool the lines are taken from: one hidden image line, fourteen hidden text lines
(a new white label and thirteen clones of it), between two clip rectangles that cover
the screen until UpdateClip narrows the first to the box.
=================
*/
void CHintBox::Build()
{
    if (!Panel) {
        return;
    }
    // This clip must take its creation id before the lines take theirs, and the closing clip after
    // them; otherwise lines would fall outside the clipped stretch of the draw list.
    AddScreenClip(Panel, &ClipRect);
    const int32_t holder = Panel->AddSpriteHolder(qeFloat3(1.0f, 1.0f, 1.0f), qeFloat4(0.0f, 1.0f, 0.0f, 1.0f),
                                                  qeFloat2(1.0f, 1.0f), Position);
    Panel->SpriteHolder[(uint32_t)holder]->Visible = false;
    ImageLines.AddValue(holder);
    const int32_t first = Panel->AddLabel(qeFloat4(1.0f, 1.0f, 1.0f, 1.0f), Position, qeFloat2(Size.x, Style.LineSpacing));
    TextLines.AddValue(first);
    for (int i = 1; i < HINT_POOL_TEXT_LINES; i++) {
        TextLines.AddValue(Panel->CloneLabelByIndex(first));
    }
    // Hiding runs after the cloning, so it reaches the first label and its clones alike.
    // AddTextLine shows them one by one later.
    for (uint32_t i = 0; i < TextLines.ElementNum(); i++) {
        if (CLabel* label = LabelAt(Panel, *TextLines[i])) {
            label->Visible = false;
            ResetTextLayout(&label->TextScroll);
            label->SetShadowed();
        }
    }
    AddScreenClip(Panel, &ClosingClipRect);
    Panel->RebuildDrawList();
    Cursor = Margins.x;
    TextLinesUsed = ImageLinesUsed = 0;
    Column = 1;
}

// Goes through the whole pool, used or not, and leaves the index lists, the counters and the
// cursor alone; Clear resets the counters and cursor itself.
void CHintBox::HideLines()
{
    for (uint32_t i = 0; i < ImageLines.ElementNum(); i++) {
        if (CSpriteHolder* holder = HolderAt(Panel, *ImageLines[i])) {
            holder->Visible = false;
        }
    }
    for (uint32_t i = 0; i < TextLines.ElementNum(); i++) {
        if (CLabel* label = LabelAt(Panel, *TextLines[i])) {
            label->Visible = false;
            ResetTextLayout(&label->TextScroll);
        }
    }
}

/*
=================
CHintBox::Release

The lines stay in the panel (hidden); the two clip rectangles leave it, the higher
index first so that the lower one still names its control. The draw list is rebuilt
at once: it must not keep entries of controls that are gone.
=================
*/
void CHintBox::Release()
{
    // Must come before the index lists are emptied, as those lists are the box's only way to its
    // controls.
    if (Panel) {
        HideLines();
    }
    ImageLines.DeleteAllPointers();
    TextLines.DeleteAllPointers();
    if (Panel) {
        const int32_t high = ClipRect > ClosingClipRect ? ClipRect : ClosingClipRect;
        const int32_t low = ClipRect > ClosingClipRect ? ClosingClipRect : ClipRect;
        bool removed = false;
        // With clips at 3 and 5, removing 3 first would move the other to 4, and index 5 would no
        // longer name it. An index of -1 or one past the end is skipped, so a repeated Release
        // removes nothing more.
        for (int32_t index : { high, low }) {
            if (index >= 0 && (uint32_t)index < Panel->ClipRect.ElementNum()) {
                Panel->ClipRect.DeleteElementOrder((uint32_t)index);
                removed = true;
            }
        }
        if (removed) {
            Panel->RebuildDrawList();
        }
    }
    ClipRect = ClosingClipRect = -1;
}

// Starts a new tooltip on the same pool. Size and Style are kept, so a box that has grown stays
// that large until SetSize is called, and the next lines use the last style set.
void CHintBox::Clear()
{
    if (!Panel) {
        return;
    }
    HideLines();
    for (uint32_t i = 0; i < TextLines.ElementNum(); i++) {
        if (CLabel* label = LabelAt(Panel, *TextLines[i])) {
            label->KeyName[0] = 0;
        }
    }
    TextLinesUsed = ImageLinesUsed = 0;
    Cursor = Margins.x;
    Column = 1;
}

void CHintBox::SetStyle(const HintLineStyle& style)
{
    const wChar* texture = style.ImageTexture;
    Style = style;
    copywchar(texture, HINT_TEXTURE_CAPACITY, Style.ImageTexture);
}

void CHintBox::SetAutoGrow(bool growWidth, bool growHeight)
{
    GrowWidth = growWidth;
    GrowHeight = growHeight;
}

// The y of the text line added last, which includes the box position, the style's OffsetY and its
// top padding. The result is 0 when no text line has been added since Clear.
float CHintBox::GetLastTextLineY() const
{
    if (!Panel || TextLinesUsed <= 0 || (uint32_t)TextLinesUsed > TextLines.ElementNum()) {
        return 0.0f;
    }
    const CLabel* label = LabelAt(Panel, *TextLines[(uint32_t)(TextLinesUsed - 1)]);
    return label ? label->Position.y : 0.0f;
}

// Moves the place of the next line; a negative dy moves it up, but not above the top margin. With
// GrowHeight the box follows: at height 100 and bottom margin 10, a cursor of 95 passes 90, so the
// height becomes 105. The height is never reduced here. Without GrowHeight the cursor simply runs
// on past the box.
void CHintBox::AdvanceCursor(float dy)
{
    Cursor += dy;
    if (Cursor < Margins.x) {
        Cursor = Margins.x;
    }
    if (Cursor > Size.y - Margins.z && GrowHeight) {
        Size.y = Cursor + Margins.z;
    }
}

// Adding lines doesn't touch the clip, so this has to be called after the box has been moved,
// resized or grown.
void CHintBox::UpdateClip()
{
    if (!Panel || ClipRect < 0 || (uint32_t)ClipRect >= Panel->ClipRect.ElementNum()) {
        return;
    }
    float left = Position.x, top = Position.y, right = Position.x + Size.x, bottom = Position.y + Size.y;
    // Both edges are scaled, not the position and size apart: x 10 and width 200 at scale 1.5 give
    // 15 and 315. The conversion to whole numbers below drops the fraction.
    if (QEngine && QEngine->GuiScaling) {
        left *= QEngine->GuiScaleX;
        right *= QEngine->GuiScaleX;
        top *= QEngine->GuiScaleY;
        bottom *= QEngine->GuiScaleY;
    }
    CClipRect* clip = Panel->ClipRect[(uint32_t)ClipRect];
    clip->Rect[0] = (int32_t)left;
    clip->Rect[1] = (int32_t)top;
    clip->Rect[2] = (int32_t)right;
    clip->Rect[3] = (int32_t)bottom;
}

// The closing clip rectangle is drawn after every line, so a new line moves it on.
void CHintBox::KeepClosingClipLast()
{
    if (ClosingClipRect >= 0 && (uint32_t)ClosingClipRect < Panel->ClipRect.ElementNum()) {
        CClipRect* closing = Panel->ClipRect[(uint32_t)ClosingClipRect];
        // A clone made just before has taken a newer creation id, so the clip takes the next one.
        // If it already has the newest id, no id is used up. The draw list is rebuilt in both
        // cases.
        if (closing->DrawOrder != Panel->CreationCounter - 1) {
            closing->DrawOrder = Panel->TakeCreationId();
        }
    }
    Panel->RebuildDrawList();
}

// Hands out the next label of the pool without counting it; AddTextLine raises TextLinesUsed once
// the line is laid out. When all 14 are used, the fifteenth line clones the last label, and the
// clone stays in the pool for later tooltips. Null means that no label could be had, and the
// caller drops the line.
CLabel* CHintBox::TakeTextLine()
{
    if ((uint32_t)TextLinesUsed >= TextLines.ElementNum()) {
        const int32_t last = TextLines.ElementNum() > 0 ? *TextLines[TextLines.ElementNum() - 1] : -1;
        const int32_t clone = Panel->CloneLabelByIndex(last);
        if (clone < 0) {
            return nullptr;
        }
        TextLines.AddValue(clone);
        KeepClosingClipLast();
    }
    return LabelAt(Panel, *TextLines[(uint32_t)TextLinesUsed]);
}

// Works as TakeTextLine does, but this pool starts with a single holder, so the second image of a
// tooltip already makes a clone.
CSpriteHolder* CHintBox::TakeImageLine()
{
    if ((uint32_t)ImageLinesUsed >= ImageLines.ElementNum()) {
        const int32_t last = ImageLines.ElementNum() > 0 ? *ImageLines[ImageLines.ElementNum() - 1] : -1;
        const int32_t clone = Panel->CloneSpriteHolderByIndex(last);
        if (clone < 0) {
            return nullptr;
        }
        ImageLines.AddValue(clone);
        KeepClosingClipLast();
    }
    return HolderAt(Panel, *ImageLines[(uint32_t)ImageLinesUsed]);
}

// The table mutex is held only for the lookup and the writes, and the entry pointer doesn't leave
// the lock. An id without an entry changes nothing. With setSpacing false the lineSpacing argument
// is ignored.
static void SetEntryFontAndSpacing(int32_t textId, int32_t fontId, float lineSpacing, bool setSpacing)
{
    std::lock_guard<std::mutex> lock(GuiTextTableMutex);
    if (GuiTextEntry* entry = GetTextEntry(textId)) {
        entry->FontId = fontId;
        if (setSpacing) {
            entry->LineSpacing = lineSpacing;
        }
    }
}

/*
=================
CHintBox::LayoutTextLine

A right-aligned line is anchored at the content's right edge. With grow width set a
wider text widens the box, and every line already shown takes the new content width.
=================
*/
void CHintBox::LayoutTextLine(CLabel* label, const wChar* text)
{
    const int32_t textId = label->TextId();
    SetEntryFontAndSpacing(textId, Style.FontId, 0.0f, false);
    const GuiFont* font = GetFont(Style.FontId);
    bool grew = false;
    if (GrowWidth) {
        float w = LenText(font, text) + 1.0f + LeftInset() + RightInset();
        // The right line of a pair needs room for the left one too. With texts 80 and 60 wide and
        // insets of 5 on each side, w is 60 + 1 + 10, then + 80 + 10, which makes 161.
        if (Style.Layout == HINT_LAYOUT_TWO_COLUMNS && Column == 0 && TextLinesUsed > 0) {
            if (const CLabel* previous = LabelAt(Panel, *TextLines[(uint32_t)(TextLinesUsed - 1)])) {
                w += LenText(font, previous->GetText()) + 10.0f;
            }
        }
        if (w > Size.x) {
            Size.x = w;
            grew = true;
        }
    }
    // Read only after the box may have grown, since it derives from Size.x; the anchor, the label
    // size and the text width below all rely on it.
    const float contentWidth = ContentWidth();
    label->SetSize(qeFloat2(contentWidth, Style.LineSpacing));
    qeFloat2 at = Position + qeFloat2(Style.OffsetX, Style.OffsetY) + qeFloat2(0.0f, Cursor + Style.Padding.x);
    const bool leftSide = Style.Layout == HINT_LAYOUT_LEFT || Style.Layout == HINT_LAYOUT_CENTRE ||
                          (Style.Layout == HINT_LAYOUT_TWO_COLUMNS && Column == 1);
    if (leftSide) {
        at.x += LeftInset();
        label->SetAlignByName(Style.Layout == HINT_LAYOUT_CENTRE ? L"taCenter" : L"taLeft");
    } else {
        // For right-aligned text x is the right end of the line: with a box 200 wide at x 0 and
        // insets of 10, the content is 180 wide and the anchor is 190.
        at.x += LeftInset() + contentWidth;
        label->SetAlignByName(L"taRight");
    }
    SetEntryFontAndSpacing(textId, Style.FontId, Style.LineSpacing, true);
    SetTextWidth(textId, contentWidth);
    if (grew) {
        for (int32_t i = 0; i < TextLinesUsed && (uint32_t)i < TextLines.ElementNum(); i++) {
            if (CLabel* shown = LabelAt(Panel, *TextLines[(uint32_t)i])) {
                shown->SetSize(qeFloat2(contentWidth, shown->Size.y));
            }
        }
    }
    qeFloat4 color = Style.Color;
    // TextLinesUsed doesn't count this line yet, so the first line has Color and the second is
    // white. In two columns filled with text alone, the left texts take Color and the right ones
    // white.
    if (Style.AlternateColors && (TextLinesUsed % 2) == 1) {
        color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    }
    label->SetColor(color);
    label->SetAlpha(Style.Alpha);
    label->SetPosition(at);
    label->SetText(text);
    label->ScissorMode = Style.ScissorMode;
    // The rows are counted after SetText, so they belong to the new text; the height set earlier
    // was only provisional. Three rows at a spacing of 25 give 75, while a clipped line is
    // FixedLineHeight high whatever its text.
    const float height = Style.ScissorMode > 0 ? Style.FixedLineHeight : (float)label->GetTextRows() * Style.LineSpacing;
    label->SetSize(qeFloat2(contentWidth, height));
}

void CHintBox::AddTextLine(const wChar* text)
{
    if (!Panel || !text) {
        return;
    }
    CLabel* label = TakeTextLine();
    if (!label) {
        return;
    }
    LayoutTextLine(label, text);
    copywchar(L"DynamicLabClone", GUI_KEYNAME_CAPACITY, label->KeyName);
    // The left line of a pair leaves the cursor where it is, so the right line gets the same y;
    // the right line then moves the cursor on. The label height used here is the one
    // LayoutTextLine has just set.
    if (!(Style.Layout == HINT_LAYOUT_TWO_COLUMNS && Column == 1)) {
        AdvanceCursor(Style.Padding.z + Style.Padding.x + label->Size.y);
    }
    if (Style.Layout == HINT_LAYOUT_TWO_COLUMNS) {
        // Clear sets Column to 1, so a pair opens on the left. Images flip the same flag, so an
        // image and a text can share a row.
        Column = Column ? 0 : 1;
    }
    label->Visible = true;
    ResetTextLayout(&label->TextScroll);
    TextLinesUsed++;
}

/*
=================
CHintBox::LayoutImageLine

The main sprite is set back to a plain full-scale image of the style's texture; the
texture reference it held is handed over by SetTexture, never dropped.
=================
*/
void CHintBox::LayoutImageLine(CSpriteHolder* holder, const qeFloat2& rectangleSize)
{
    CSprite* sprite = GetSprite(holder->MainSprite);
    if (sprite) {
        sprite->Offset = qeFloat2(0.0f, 0.0f);
        sprite->Rotation = 0.0f;
        // The scale makes the chosen part of the texture fill ImageSize: an image width of 50 and
        // a rectangle width of 0.5 give 100. The caller keeps both divisors at 0.001 or more.
        sprite->Scale = qeFloat2(Style.ImageSize.x / rectangleSize.x, Style.ImageSize.y / rectangleSize.y);
        sprite->SetTexture(Style.ImageTexture, 0, false);
    }
    holder->Size = Style.ImageSize;
    // The box must grow before contentWidth is read, or centred and right-aligned images would be
    // placed by the old width.
    if (GrowWidth && Style.ImageSize.x + LeftInset() + RightInset() > Size.x) {
        Size.x = Style.ImageSize.x + LeftInset() + RightInset();
    }
    const float contentWidth = ContentWidth();
    qeFloat2 at = Position + qeFloat2(Style.OffsetX, Style.OffsetY) + qeFloat2(0.0f, Cursor + Style.Padding.x);
    if (Style.Layout == HINT_LAYOUT_LEFT || (Style.Layout == HINT_LAYOUT_TWO_COLUMNS && Column == 1)) {
        at.x += LeftInset();
    } else if (Style.Layout == HINT_LAYOUT_CENTRE) {
        at.x += LeftInset() + (contentWidth - Style.ImageSize.x) * 0.5f;
    } else {
        // Unlike a right-aligned text, an image is placed by its left edge, so its own width is
        // taken off: content 180 wide, a left inset of 10 and an image of 50 give 140.
        at.x += LeftInset() + contentWidth - Style.ImageSize.x;
    }
    holder->SetPosition(at);
    holder->SetColor(Style.Color);
}

void CHintBox::AddImageLine(const qeFloat4& sourceRectangle)
{
    if (!Panel) {
        return;
    }
    CSpriteHolder* holder = TakeImageLine();
    if (!holder) {
        return;
    }
    // The rectangle is ordered left, right, top, bottom, so y - x is the width and w - z the
    // height. An empty or reversed rectangle counts as 0.001, which keeps the scale division from
    // meeting zero; SetSourceRect still gets the rectangle unchanged.
    float w = sourceRectangle.y - sourceRectangle.x;
    float h = sourceRectangle.w - sourceRectangle.z;
    LayoutImageLine(holder, qeFloat2(w < 0.001f ? 0.001f : w, h < 0.001f ? 0.001f : h));
    copywchar(L"DynamicSpriteHolderClone", GUI_KEYNAME_CAPACITY, holder->KeyName);
    if (!(Style.Layout == HINT_LAYOUT_TWO_COLUMNS && Column == 1)) {
        AdvanceCursor(Style.Padding.z + Style.Padding.x + holder->Size.y);
    }
    if (Style.Layout == HINT_LAYOUT_TWO_COLUMNS) {
        Column = Column ? 0 : 1;
    }
    holder->SetSourceRect(sourceRectangle);
    holder->Visible = true;
    ImageLinesUsed++;
}
