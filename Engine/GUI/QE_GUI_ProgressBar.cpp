// Progress bars: their block, the per-frame fill and the position and colour setters.

#include "QE_GUI_ProgressBar.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

CProgressBar::CProgressBar()
    : Horizontal(true), BarPosition(0), PositionMin(0), PositionMax(0), GraphicWidth(0.0f), Width(0.0f), Sprites(4, 4)
    , SpriteCount(0), HintPosition(false), OwnColor(false)
{
    TypeCode = GTC_ProgressBar;
    Visible = true;
    for (bool& given : GivenBarKeys) {
        given = false;
    }
}

// The panel gives the sprites back before it destroys its controls; only the holders
// are freed here.
CProgressBar::~CProgressBar() { Sprites.DeleteAllPointers(); }

/*
=================
CProgressBar::Load

Every token of the block goes to the common keywords first. Sub-blocks the bar does not
know (a "Text:" or "Button:" written by mistake) are read past whole, so that their
closing brace never ends the bar's block.
=================
*/
int32_t CProgressBar::Load(QE_TokenReader& reader)
{
    HintPosition = false;
    Horizontal = true;
    Visible = true;
    SpriteCount = 0;
    bool opened = false;
    for (bool more = !reader.IsEnd(); more; more = reader.Next()) {
        if (reader.Is(L"}")) {
            break;
        }
        if (reader.Is(L"{")) {
            if (opened) {
                reader.SkipBlock();
            }
            opened = true;
            continue;
        }
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        int32_t value = 0;
        if (reader.Is(L"Horizontal:")) {
            if (reader.ReadInt(&value)) Horizontal = value != 0;
            GivenBarKeys[PGK_Horizontal] = true;
        } else if (reader.Is(L"GraphicWidth:")) {
            reader.ReadFloat(&GraphicWidth);
            GivenBarKeys[PGK_GraphicWidth] = true;
        } else if (reader.Is(L"BarPosition:")) {
            reader.ReadInt(&BarPosition);
            GivenBarKeys[PGK_BarPosition] = true;
        } else if (reader.Is(L"PositionMin:")) {
            reader.ReadInt(&PositionMin);
            GivenBarKeys[PGK_PositionMin] = true;
        } else if (reader.Is(L"PositionMax:")) {
            reader.ReadInt(&PositionMax);
            GivenBarKeys[PGK_PositionMax] = true;
        } else if (reader.Is(L"Width:")) {
            reader.ReadFloat(&Width);
            GivenBarKeys[PGK_Width] = true;
        } else if (reader.Is(L"HintPosition:")) {
            if (reader.ReadInt(&value)) HintPosition = value != 0;
            GivenBarKeys[PGK_HintPosition] = true;
        } else if (reader.Is(L"Sprite:")) {
            int32_t  index = CreateSprite();
            CSprite* sprite = GetSprite(index);
            sprite->Init();
            CSprite::Load(sprite, reader);
            sprite->Trans = sprite->Offset + Position;
            *Sprites.Add(new int32_t) = index;
            SpriteCount++;
        }
    }
    if (reader.IsEnd()) {
        LogMessage(L"Error! CProgressBar::Load block <%s> not closed at the end of <%s>", KeyName, reader.Path());
    }
    OwnColor = GivenKeys[GGK_Color];
    return 0;
}

/*
=================
CProgressBar::CheckLoaded

A bar whose range or image length is 0 cannot be filled: it is drawn empty, and said so
once when its panel loads.
=================
*/
void CProgressBar::CheckLoaded() const
{
    if (SpriteCount != 1 && SpriteCount != 3) {
        LogMessage(L"Warning! CProgressBar <%s> has %d sprites; only bars of 1 or 3 follow their value", KeyName,
                   SpriteCount);
        return;
    }
    if (PositionMax <= PositionMin || Width == 0.0f) {
        LogMessage(L"Warning! CProgressBar <%s> range %d..%d, Width %g: the bar stays empty", KeyName, PositionMin,
                   PositionMax, (double)Width);
    }
}

/*
=================
CProgressBar::GetFillFraction

The fill's scale: the share of the range times the ratio of the full length to the
image length, so that a full bar is GraphicWidth long. The share is taken of the range,
so a bar whose minimum is not 0 starts empty at its minimum and ends full at its
maximum. An empty range or an image of length 0 gives an empty fill.
=================
*/
float CProgressBar::GetFillFraction() const
{
    const int64_t range = (int64_t)PositionMax - PositionMin;
    if (range <= 0 || Width == 0.0f) {
        return 0.0f;
    }
    return (float)((double)((int64_t)BarPosition - PositionMin) * GraphicWidth / ((double)range * Width));
}

/*
=================
CProgressBar::Update

A vertical bar grows upward from a base line GraphicWidth below its own top, so that a
full bar covers the span from its position down to that line.
=================
*/
int32_t CProgressBar::Update()
{
    if (!Visible || (SpriteCount != 1 && SpriteCount != 3) || (int32_t)Sprites.ElementNum() < SpriteCount) {
        return 0;
    }
    if (BarPosition < PositionMin) BarPosition = PositionMin;
    if (BarPosition > PositionMax) BarPosition = PositionMax;
    const float f = GetFillFraction();
    const float base = Position.y + GraphicWidth;
    if (SpriteCount == 1) {
        CSprite* fill = GetSprite(*Sprites[0]);
        if (!fill) return 0;
        if (Horizontal) {
            fill->Scale.x = f;
        } else {
            fill->Scale.y = f;
            fill->Trans.y = base - f * Width;
        }
        return 0;
    }
    CSprite* start = GetSprite(*Sprites[0]);
    CSprite* middle = GetSprite(*Sprites[1]);
    CSprite* end = GetSprite(*Sprites[2]);
    if (!start || !middle || !end) return 0;
    const bool shown = BarPosition != PositionMin;
    start->Visible = middle->Visible = end->Visible = shown;
    if (!shown) {
        return 0;
    }
    if (Horizontal) {
        middle->Scale.x = f;
        end->Trans = qeFloat2(middle->Trans.x + f * Width, Position.y);
    } else {
        middle->Scale.y = f;
        middle->Trans.y = base - f * Width;
    }
    return 0;
}

int32_t CProgressBar::SetPosition(const qeFloat2& position)
{
    const qeFloat2 origin = ScreenPosition - Position;
    Position = position;
    ScreenPosition = origin + position;
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        if (CSprite* sprite = GetSprite(*Sprites[i])) {
            sprite->Trans = position + sprite->Offset;
        }
    }
    return 0;
}

int32_t CProgressBar::SetColorRGB(const qeFloat3& color)
{
    for (int32_t i = 0; i < SpriteCount && i < (int32_t)Sprites.ElementNum(); i++) {
        CSprite* sprite = GetSprite(*Sprites[(uint32_t)i]);
        if (sprite && !sprite->GivenKeys[SGK_Color]) {
            sprite->Color = color;
        }
    }
    return 0;
}

int32_t CProgressBar::SetVisible(bool visible)
{
    Visible = visible;
    return 0;
}

int32_t CProgressBar::GetSpriteIndex(int32_t i, int32_t n) const
{
    if (n == 0 || Sprites.ElementNum() == 0) {
        return 0;
    }
    if (i >= 0 && i < n && i < (int32_t)Sprites.ElementNum()) {
        return *Sprites[(uint32_t)i];
    }
    return *Sprites[0];
}

void CProgressBar::ReleaseSprites()
{
    for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Sprites[i]));
    }
    Sprites.DeleteAllPointers();
    SpriteCount = 0;
}
