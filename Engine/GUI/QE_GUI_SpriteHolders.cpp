// Sprite holders, sprite lines and the three- and nine-part frames: their layouts,
// setters and per-frame pointer handling.

#include "QE_GUI_Controls.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

static bool IsToken(const wChar* token, const wChar* word) { return CompareWchar(token, word); }

// SourceRect holds left, right, top and bottom in x, y, z, w, so the width is y - x and the height
// w - z: (16, 48, 0, 20) is 32 by 20. No sprite counts as size 0, which lets the layouts go on
// with an empty slot.
static float SourceWidth(const CSprite* sprite) { return sprite ? sprite->SourceRect.y - sprite->SourceRect.x : 0.0f; }
static float SourceHeight(const CSprite* sprite) { return sprite ? sprite->SourceRect.w - sprite->SourceRect.z : 0.0f; }

// Trans is overwritten, not shifted, so a sprite's Offset plays no part in a layout.
static void PlaceAt(int32_t index, const qeFloat2& at)
{
    if (CSprite* sprite = GetSprite(index)) {
        sprite->Trans = at;
    }
}

static void ScaleTo(int32_t index, const qeFloat2& scale)
{
    if (CSprite* sprite = GetSprite(index)) {
        sprite->Scale = scale;
    }
}

// Layouts ----------------------------------------------------------------------------

void ThreePartLayout(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size, bool horizontal)
{
    // Only the two ends are measured; the middle starts where the first ends and the last is set
    // flush with the far side. With size.x 100 and ends 10 and 12 wide, the middle goes to P.x +
    // 10 and the last to P.x + 88.
    const CSprite* first = GetSprite(sprites[0]);
    const CSprite* last = GetSprite(sprites[2]);
    PlaceAt(sprites[0], P);
    if (horizontal) {
        PlaceAt(sprites[1], P + qeFloat2(SourceWidth(first), 0.0f));
        PlaceAt(sprites[2], P + qeFloat2(size.x - SourceWidth(last), 0.0f));
    } else {
        PlaceAt(sprites[1], P + qeFloat2(0.0f, SourceHeight(first)));
        PlaceAt(sprites[2], P + qeFloat2(0.0f, size.y - SourceHeight(last)));
    }
}

// Places the nine pieces without touching their scales, so a new size also needs NinePartStretch
// or the edges keep their old length.
void NinePartLayout(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size)
{
    // Three corners set the whole grid: piece 0 gives the left column's width and the top row's
    // height, piece 2 the right column's width, piece 6 the bottom row's height. For a size of 100
    // by 60 with 8 by 8 corners the columns start at 0, 8, 92 and the rows at 0, 8, 52.
    const float columns[3] = { 0.0f, SourceWidth(GetSprite(sprites[0])), size.x - SourceWidth(GetSprite(sprites[2])) };
    const float rows[3] = { 0.0f, SourceHeight(GetSprite(sprites[0])), size.y - SourceHeight(GetSprite(sprites[6])) };
    for (int i = 0; i < 9; i++) {
        // The pieces run row by row from the top left: piece 5 is column 2, row 1, the right edge.
        PlaceAt(sprites[i], P + qeFloat2(columns[i % 3], rows[i / 3]));
    }
}

/*
=================
NinePartStretch

Corners keep their texture size, edges stretch along their side and the centre along
both. A top piece of width 0 or a left piece of height 0 gives no stretch factor: the
pieces that would be divided by it keep the scales they had (the centre takes a new
scale only when both factors exist).
=================
*/
void NinePartStretch(const int32_t* sprites, const qeFloat2& P, const qeFloat2& size)
{
    NinePartLayout(sprites, P, size);
    for (int corner : { 0, 2, 6, 8 }) {
        ScaleTo(sprites[corner], qeFloat2(1.0f, 1.0f));
    }
    const float w0 = SourceWidth(GetSprite(sprites[0]));
    const float w1 = SourceWidth(GetSprite(sprites[1]));
    const float w2 = SourceWidth(GetSprite(sprites[2]));
    const float h0 = SourceHeight(GetSprite(sprites[0]));
    const float h3 = SourceHeight(GetSprite(sprites[3]));
    const float h6 = SourceHeight(GetSprite(sprites[6]));
    // The top edge decides the horizontal factor and the left edge the vertical one; the bottom
    // and right edges take the same factors without being measured. With size.x 100, corners 10
    // wide and a top edge 16 wide, J is (100 - 20) / 16 = 5.
    const bool  across = w1 != 0.0f;
    const bool  down = h3 != 0.0f;
    const float J = across ? (size.x - w0 - w2) / w1 : 1.0f;
    const float S = down ? (size.y - h0 - h6) / h3 : 1.0f;
    if (across) {
        ScaleTo(sprites[1], qeFloat2(J, 1.0f));
        ScaleTo(sprites[7], qeFloat2(J, 1.0f));
    }
    if (down) {
        ScaleTo(sprites[3], qeFloat2(1.0f, S));
        ScaleTo(sprites[5], qeFloat2(1.0f, S));
    }
    if (across && down) {
        ScaleTo(sprites[4], qeFloat2(J, S));
    }
}

// Sprite holders ---------------------------------------------------------------------

int32_t CSpriteHolder::SetPosition(const qeFloat2& position)
{
    // The panel origin is not stored; it is the difference of the two positions and must be taken
    // before Position changes. Screen (110, 60) with position (10, 10) gives origin (100, 50), so
    // a move to (30, 10) puts the holder at screen (130, 60).
    qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (int32_t i = 0; i < SpriteCount; i++) {
        // With simulated boxes only the first sprite is moved here. If there are 3 or 9 sprites,
        // LayoutSpriteBoxes then places them all, the first one again and without its Offset.
        if (SimulateSpriteBoxes && i > 0) {
            break;
        }
        CSprite* sprite = GetSprite(Sprites[i]);
        sprite->Trans = Position + sprite->Offset;
    }
    LayoutSpriteBoxes();
    return 0;
}

// Only ScreenPosition takes in the panel's origin. The sprites are laid out from Position, so
// their Trans stays relative to the panel.
int32_t CSpriteHolder::UpdatePosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    LayoutSpriteBoxes();
    return 0;
}

// A count other than 3 or 9 has no layout, and the sprites stay where they are.
int32_t CSpriteHolder::LayoutSpriteBoxes()
{
    if (!SimulateSpriteBoxes) {
        return 0;
    }
    if (SpriteCount == 9) {
        NinePartLayout(Sprites, Position, Size);
    } else if (SpriteCount == 3) {
        ThreePartLayout(Sprites, Position, Size, Horizontal);
    }
    return 0;
}

/*
=================
CSpriteHolder::SetSize

Without simulated boxes only the sprites' sizes change, so the holder's hover rectangle
stays as read. A horizontal strip keeps the scales of its ends and uses their scaled
widths; a vertical one resets its first end. A holder without sprites (the stand-by
that a missed look-up answers with) takes the size alone.
=================
*/
int32_t CSpriteHolder::SetSize(const qeFloat2& size)
{
    if (!SimulateSpriteBoxes) {
        for (int32_t i = 0; i < SpriteCount; i++) {
            if (CSprite* sprite = GetSprite(Sprites[i])) {
                sprite->Size = size;
            }
        }
        return 0;
    }
    if (CSprite* main = GetSprite(MainSprite)) {
        main->Size = size;
    }
    // From here on the holder's own Size follows, and later calls of LayoutSpriteBoxes place the
    // pieces by it.
    Size = size;
    const qeFloat2 P = Position;
    if (SpriteCount == 9) {
        NinePartStretch(Sprites, P, size);
    } else if (SpriteCount == 3) {
        CSprite* first = GetSprite(Sprites[0]);
        CSprite* middle = GetSprite(Sprites[1]);
        CSprite* last = GetSprite(Sprites[2]);
        const float w1 = SourceWidth(middle);
        const float h1 = SourceHeight(middle);
        if (Horizontal) {
            // An end 10 wide at scale 2 takes up 20 pixels. With two such ends, size.x 200 and a
            // middle 32 wide, the middle's scale becomes (200 - 20 - 20) / 32 = 5; its scale down
            // the other axis is left alone.
            const float L = SourceWidth(first) * first->Scale.x;
            const float R = SourceWidth(last) * last->Scale.x;
            first->Trans = P;
            middle->Trans = P + qeFloat2(L, 0.0f);
            last->Trans = P + qeFloat2(size.x - R, 0.0f);
            if (w1 != 0.0f) {
                middle->Scale.x = (size.x - L - R) / w1;
            }
        } else {
            const float h0 = SourceHeight(first);
            const float h2 = SourceHeight(last);
            first->Trans = P;
            first->Scale = qeFloat2(1.0f, 1.0f);
            middle->Trans = P + qeFloat2(0.0f, h0);
            last->Trans = P + qeFloat2(0.0f, size.y - h2);
            if (h1 != 0.0f) {
                middle->Scale.y = (size.y - h0 - h2) / h1;
            }
        }
    }
    return 0;
}

// With simulated boxes the loop stops after the first sprite, so the stretch factors that SetSize
// gave the other pieces survive.
int32_t CSpriteHolder::SetScale(const qeFloat2& scale)
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        if (SimulateSpriteBoxes && i > 0) {
            break;
        }
        GetSprite(Sprites[i])->Scale = scale;
    }
    return 0;
}

// Alpha goes to every sprite, simulated boxes or not. It also steers Update: once the main
// sprite's alpha is 0, the holder no longer reports hover, press or click.
int32_t CSpriteHolder::SetAlpha(float alpha)
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        GetSprite(Sprites[i])->Transparent = alpha;
    }
    return 0;
}

int32_t CSpriteHolder::SetColorRGB(const qeFloat3& color)
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        GetSprite(Sprites[i])->Color = color;
    }
    return 0;
}

// The fourth component is the alpha and goes to Transparent, so this call replaces an earlier
// SetAlpha.
int32_t CSpriteHolder::SetColor(const qeFloat4& color)
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        CSprite* sprite = GetSprite(Sprites[i]);
        sprite->Color = qeFloat3(color.x, color.y, color.z);
        sprite->Transparent = color.w;
    }
    return 0;
}

// Piece positions and stretch factors are derived from the source rectangles but are not renewed
// here: SetPosition or UpdatePosition renews the positions, SetSize the factors as well.
int32_t CSpriteHolder::SetSourceRect(const qeFloat4& rect)
{
    if (CSprite* sprite = GetSprite(MainSprite)) {
        sprite->SourceRect = rect;
    }
    return 0;
}

// The sprites keep their own state; the flag makes Update return early with its results cleared.
int32_t CSpriteHolder::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

// GuiMouseFree is shared by the controls. The Update functions below only clear it, so the first
// control to take the pointer shuts out those updated after it, and the order of the updates
// decides which of two overlapping controls reacts.
static bool IsPointerInside(const CGuiBaseObject* control)
{
    return GuiMouseFree && control->IsMouseOver();
}

// A hint text of the control's own goes before the hint id.
static void RequestControlHint(const CGuiBaseObject* control)
{
    if (control->HintValKN[0]) {
        SetHintWithText(QEngine, control->HintSort, control->HintValKN);
    } else {
        SetHintWithId(QEngine, control->HintSort, control->HintVal);
    }
}

/*
=================
CSpriteHolder::Update

An active holder (main sprite visible by alpha and scale) under a free pointer takes
the pointer unless it is mouse-opaque, asks for its hint and reports the press and
click of this frame. A fully transparent holder is a hint zone: it asks for its hint
and nothing else.
=================
*/
int32_t CSpriteHolder::Update()
{
    // Cleared before any of the returns, so the flags hold for one update only and a hidden holder
    // reports nothing.
    Pressed = Clicked = MouseOver = false;
    if (!Visible) {
        return 0;
    }
    const CSprite* main = GetSprite(MainSprite);
    if (!main) {
        return 0;
    }
    if (main->Transparent > 0.0f && main->Scale.x > 0.0f && main->Scale.y > 0.0f) {
        if (!IsPointerInside(this)) {
            return 0;
        }
        MouseOver = true;
        if (HintSort != 0) {
            // The order of the calls differs by sort: for 10000 the key text is set before the
            // request, and only if there is one; for 3 it is set after the request, without that
            // check.
            if (HintSort == 10000 && HintKey[0]) {
                SetHintText(HintKey);
            }
            RequestControlHint(this);
            if (HintSort == 3) {
                SetHintText(HintKey);
            }
        }
        // A mouse-opaque holder leaves the pointer free for controls updated later, yet still
        // reports its own press and click below.
        if (!MouseOpaque) {
            GuiMouseFree = false;
        }
        if (Input.Cursor.leftPressed) {
            Pressed = true;
        }
        // A release over the holder is enough for a click; where the button went down is not
        // checked.
        if (Input.Cursor.leftReleased) {
            Clicked = true;
        }
        return 0;
    }
    // The pointer stays free and MouseOver stays false here. The alpha must be exactly 0: a holder
    // with some alpha but a scale of 0 fails both tests and does nothing.
    if (main->Transparent == 0.0f && HintSort != 0 && IsPointerInside(this)) {
        RequestControlHint(this);
    }
    return 0;
}

// Sprite lines -----------------------------------------------------------------------

int32_t CSpriteLine::SetAlpha(float alpha)
{
    if (CSprite* sprite = GetSprite(Sprite)) {
        sprite->Transparent = alpha;
    }
    return 0;
}

int32_t CSpriteLine::SetColor(const qeFloat4& color)
{
    if (CSprite* sprite = GetSprite(Sprite)) {
        sprite->Color = qeFloat3(color.x, color.y, color.z);
        sprite->Transparent = color.w;
    }
    return 0;
}

int32_t CSpriteLine::SetScale(const qeFloat2& scale)
{
    if (CSprite* sprite = GetSprite(Sprite)) {
        sprite->Scale = scale;
    }
    return 0;
}

int32_t CSpriteLine::SetVisible(bool visible)
{
    Visible = visible;
    if (CSprite* sprite = GetSprite(Sprite)) {
        sprite->Visible = true;
    }
    return 0;
}

int32_t CSpriteLine::Release()
{
    ReleaseSprite(GetSprite(Sprite));
    return 0;
}

int32_t CSpriteLine::RefreshScreenPosition(const qeFloat2& panelOrigin)
{
    ScreenPosition = panelOrigin + Position;
    return 0;
}

int32_t CSpriteLine::SetLine(const qeFloat2& from, const qeFloat2& to)
{
    // Shifting by the same step as Position keeps the panel origin in ScreenPosition; it has to
    // come before Position is overwritten.
    ScreenPosition = ScreenPosition + (from - Position);
    Position = from;
    if (CSprite* sprite = GetSprite(Sprite)) {
        sprite->Trans = from + sprite->Offset;
        // The second end is measured from the first, so it carries the sprite's Offset too. A line
        // from (0, 0) to (50, 10) with Offset (2, 2) runs from (2, 2) to (52, 12).
        sprite->Trans2 = sprite->Trans + (to - from);
    }
    return 0;
}

// Three- and nine-part holders -------------------------------------------------------

CSprite3x3Holder::CSprite3x3Holder() : SpriteCount(0), Pressed(false), MouseOver(false)
{
    TypeCode = GTC_Sprite3x3Holder;
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    // -1 marks an empty slot. LoadFrameBlock releases what the slots name before it fills them, so
    // an unset index could give back another owner's sprite.
    for (int i = 0; i < 9; i++) {
        Sprites[i] = -1;
    }
}

CSprite3x1Holder::CSprite3x1Holder()
    : SpriteCount(0), Pressed(false), MouseOver(false), Horizontal(true), OwnColor(false), HorizontalGiven(false)
{
    TypeCode = GTC_Sprite3x1Holder;
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    for (int i = 0; i < 3; i++) {
        Sprites[i] = -1;
    }
}

/*
=================
LoadFrameBlock

The block of a three- or nine-part frame: exactly slotCount sprites exist before it is
read and its "Sprite:" blocks fill them in order. A surplus "Sprite:" block is read
past with a warning; it never writes beyond the slots.
=================
*/
static void LoadFrameBlock(CGuiBaseObject* frame, int32_t* sprites, int32_t slotCount, QE_TokenReader& reader,
                           const qeFloat2& vPos, const wChar* who, bool* horizontal, bool* horizontalGiven)
{
    // The pointer is fetched once and compared again after each Next, so the loop relies on the
    // reader writing every new token to the same place.
    const wChar* token = reader.Token();
    // Every slot gets a fresh sprite up front, so a block with fewer "Sprite:" entries still
    // leaves valid pieces, which the placement after the loop uses without a check. Old sprites
    // are released first, so a frame can be loaded again.
    for (int32_t i = 0; i < slotCount; i++) {
        ReleaseSprite(GetSprite(sprites[i]));
        sprites[i] = CreateSprite();
        GetSprite(sprites[i])->Init();
    }
    int32_t filled = 0;
    while (!IsToken(token, L"}")) {
        frame->LoadKey(reader, vPos);
        if (IsToken(token, L"Sprite:")) {
            if (filled < slotCount) {
                CSprite::Load(GetSprite(sprites[filled]), reader);
                filled++;
            } else {
                LogMessage(L"Warning! %s <%s> more than %d sprites, Sprite: skipped <%s>", who, frame->KeyName, slotCount,
                           reader.Path());
                // The surplus block is parsed into a throwaway sprite to move the reader past it.
                // Skipping the key alone would let that block's own "}" end the frame's loop
                // early.
                CSprite scratch;
                CSprite::Load(&scratch, reader);
                ReleaseSprite(&scratch);
            }
        } else if (horizontal && IsToken(token, L"Horizontal:")) {
            // Any value other than 0 means horizontal. The second flag records that the key was
            // present, which a value equal to the default could not show.
            int32_t value = 1;
            reader.ReadInt(&value);
            *horizontalGiven = true;
            *horizontal = value != 0;
        }
        // If the input ends before the "}", what was read so far is kept and still placed below.
        if (!reader.Next()) {
            LogMessage(L"Error! %s block <%s> not closed at the end of <%s>", who, frame->KeyName, reader.Path());
            break;
        }
    }
    // Done after the loop so that the frame's final Position counts, whatever the order of the
    // keys. It is added to the place each sprite was loaded with; the next layout replaces that
    // sum.
    for (int32_t i = 0; i < slotCount; i++) {
        CSprite* sprite = GetSprite(sprites[i]);
        sprite->Trans = sprite->Trans + frame->Position;
    }
}

int32_t CSprite3x3Holder::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    SpriteCount = 9;
    Visible = true;
    // The null pointers make the loader ignore a "Horizontal:" key, which has no meaning for nine
    // parts.
    LoadFrameBlock(this, Sprites, 9, reader, vPos, L"Sprite3x3Holder:", nullptr, nullptr);
    return 0;
}

// Places the pieces again by the stored Size but leaves their scales, which only SetSize renews.
int32_t CSprite3x3Holder::UpdatePosition(const qeFloat2& origin)
{
    ScreenPosition = origin + Position;
    NinePartLayout(Sprites, Position, Size);
    return 0;
}

int32_t CSprite3x3Holder::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    NinePartLayout(Sprites, Position, Size);
    return 0;
}

int32_t CSprite3x3Holder::SetSize(const qeFloat2& size)
{
    Size = size;
    NinePartStretch(Sprites, Position, Size);
    return 0;
}

// The frame a control draws around itself: placed at the control's position in its panel,
// stretched to the control's size and moved with the panel's origin.
int32_t CSprite3x3Holder::Cover(const qeFloat2& position, const qeFloat2& size, const qeFloat2& origin)
{
    // Position is assigned directly because the origin is passed in and need not be worked out
    // from the old ScreenPosition. It must be set before SetSize, which lays the pieces out from
    // it; UpdatePosition then brings ScreenPosition up to date.
    Position = position;
    SetSize(size);
    return UpdatePosition(origin);
}

int32_t CSprite3x3Holder::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CSprite3x3Holder::ReleaseSprites()
{
    for (int32_t& index : Sprites) {
        ReleaseSprite(GetSprite(index));
    }
    return 0;
}

int32_t CSprite3x3Holder::Update()
{
    if (!Visible) {
        return 0;
    }
    Pressed = MouseOver = false;
    // While the right or middle button is held the frame neither reports the pointer nor takes it,
    // so controls updated later can still have it.
    if (!IsPointerInside(this) || Input.Cursor.rightDown || Input.Cursor.middleDown) {
        return 0;
    }
    MouseOver = true;
    if (Input.Cursor.leftPressed) {
        Pressed = true;
    }
    if (!MouseOpaque) {
        GuiMouseFree = false;
    }
    return 0;
}

int32_t CSprite3x1Holder::Load(QE_TokenReader& reader)
{
    SpriteCount = 3;
    // Back to the default before reading, so a second load without the key does not keep the
    // direction of the first.
    Horizontal = true;
    Visible = true;
    LoadFrameBlock(this, Sprites, 3, reader, qeFloat2(0.0f, 0.0f), L"Sprite3x1Holder:", &Horizontal,
                   &HorizontalGiven);
    return 0;
}

int32_t CSprite3x1Holder::UpdatePosition(const qeFloat2& origin)
{
    ScreenPosition = origin + Position;
    ThreePartLayout(Sprites, Position, Size, Horizontal);
    return 0;
}

int32_t CSprite3x1Holder::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    ThreePartLayout(Sprites, Position, Size, Horizontal);
    return 0;
}

/*
=================
CSprite3x1Holder::SetSize

The ends are placed at their unscaled texture size; across, both ends are reset to
scale 1, down only the first. A middle piece of width (height) 0 keeps its scale.
=================
*/
int32_t CSprite3x1Holder::SetSize(const qeFloat2& size)
{
    Size = size;
    CSprite* first = GetSprite(Sprites[0]);
    CSprite* middle = GetSprite(Sprites[1]);
    CSprite* last = GetSprite(Sprites[2]);
    // All three pieces are needed for the stretch. Size is already stored at this point, so later
    // layouts use it even after this return.
    if (!first || !middle || !last) {
        return 0;
    }
    const qeFloat2 P = Position;
    first->Trans = P;
    first->Scale = qeFloat2(1.0f, 1.0f);
    if (Horizontal) {
        const float w0 = SourceWidth(first), w1 = SourceWidth(middle), w2 = SourceWidth(last);
        middle->Trans = P + qeFloat2(w0, 0.0f);
        last->Trans = P + qeFloat2(size.x - w2, 0.0f);
        last->Scale = qeFloat2(1.0f, 1.0f);
        if (w1 != 0.0f) {
            // Both axes are written, so an earlier scale across the strip is reset to 1. With
            // size.x 120, ends 10 and 14 and a middle 24 wide, the factor is 96 / 24 = 4.
            middle->Scale = qeFloat2((size.x - w0 - w2) / w1, 1.0f);
        }
    } else {
        const float h0 = SourceHeight(first), h1 = SourceHeight(middle), h2 = SourceHeight(last);
        middle->Trans = P + qeFloat2(0.0f, h0);
        last->Trans = P + qeFloat2(0.0f, size.y - h2);
        if (h1 != 0.0f) {
            middle->Scale = qeFloat2(1.0f, (size.y - h0 - h2) / h1);
        }
    }
    return 0;
}

int32_t CSprite3x1Holder::SetAlpha(float alpha)
{
    for (int32_t index : Sprites) {
        if (CSprite* sprite = GetSprite(index)) {
            sprite->Transparent = alpha;
        }
    }
    return 0;
}

// A piece whose own block gave a colour keeps it; only the others take this one. Before Load the
// count is 0 and nothing happens.
int32_t CSprite3x1Holder::HandDownColor(const qeFloat3& color)
{
    for (int32_t i = 0; i < SpriteCount && i < 3; i++) {
        CSprite* sprite = GetSprite(Sprites[i]);
        if (sprite && !sprite->GivenKeys[SGK_Color]) {
            sprite->Color = color;
        }
    }
    return 0;
}

int32_t CSprite3x1Holder::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CSprite3x1Holder::ReleaseSprites()
{
    for (int32_t& index : Sprites) {
        ReleaseSprite(GetSprite(index));
    }
    return 0;
}

// The caller's count n limits i along with the three slots, and an index outside falls back to the
// first piece: i 2 with n 3 gives Sprites[2], i 2 with n 2 or i 3 with n 5 gives Sprites[0]. With
// n 0 the result is the plain number 0, not a slot's content.
int32_t CSprite3x1Holder::GetSpriteIndex(int32_t i, int32_t n) const
{
    if (n == 0) {
        return 0;
    }
    return (i >= 0 && i < n && i < 3) ? Sprites[i] : Sprites[0];
}

int32_t CSprite3x1Holder::Update()
{
    if (!Visible) {
        return 0;
    }
    Pressed = MouseOver = false;
    if (!IsPointerInside(this)) {
        return 0;
    }
    MouseOver = true;
    if (HintSort != 0) {
        // The hint is asked for by id alone; a text in HintValKN is not looked at here, unlike in
        // CSpriteHolder::Update.
        SetHintWithId(QEngine, HintSort, HintVal);
    }
    if (Input.Cursor.leftPressed) {
        Pressed = true;
    }
    if (!MouseOpaque) {
        GuiMouseFree = false;
    }
    return 0;
}
