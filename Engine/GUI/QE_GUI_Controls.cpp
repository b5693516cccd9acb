/*
 * Implements the simple sprite-based parts of the GUI: clip rectangles, groups of sprites, lines
 * and lists of sprite ids. Each Load walks the reader's tokens up to the closing brace and logs an
 * error if the file ends first. The objects hold ids instead of sprites: CreateSprite gives an id,
 * GetSprite leads from it to the sprite, and ReleaseSprite gives the sprite back. Places read from
 * a block are shifted by the owner's Position, at once for a line and after the whole block for a
 * group. Clip rectangles hold no sprites and take their default size and scale from the engine
 * object.
 */
#include "QE_GUI_Controls.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_TokenReader.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_Input.h"
#include "QE_GUI_Panel.h"

#include <cmath>

static bool IsToken(const wChar* token, const wChar* word) { return CompareWchar(token, word); }

// Clip rectangles --------------------------------------------------------------------

CClipRect::CClipRect()
{
    TypeCode = GTC_ClipRect;
    Rect[0] = Rect[1] = Rect[2] = Rect[3] = 0;
}

/*
=================
CClipRect::Load

Only "Rect:" is read in a "Scissor:" block. A rectangle of four zeros means the whole
GUI area.
=================
*/
int32_t CClipRect::Load(QE_TokenReader& reader)
{
    // The token pointer is not fetched again in the loop, which relies on reader.Next putting the
    // next token in the same place.
    const wChar* token = reader.Token();
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    while (!IsToken(token, L"}")) {
        if (IsToken(token, L"Rect:")) {
            for (int i = 0; i < 4; i++) {
                reader.ReadInt(&Rect[i]);
            }
        }
        if (!reader.Next()) {
            LogMessage(L"Error! Scissor: block not closed at the end of <%s>", reader.Path());
            break;
        }
    }
    if (Rect[0] == 0 && Rect[1] == 0 && Rect[2] == 0 && Rect[3] == 0) {
        // With a back buffer of 1280 by 720 the rectangle becomes 0, 0, 1280, 720; without an
        // engine it stays at four zeros.
        Rect[2] = QEngine ? QEngine->BackBufferWidth : 0;
        Rect[3] = QEngine ? QEngine->BackBufferHeight : 0;
    }
    return 0;
}

int32_t CClipRect::SetRect(float left, float top, float right, float bottom)
{
    // The casts drop the fraction, so 10.9 becomes 10, and a rectangle with edges of 0 to 0.9 also
    // counts as the whole area.
    Rect[0] = (int32_t)left;
    Rect[1] = (int32_t)top;
    Rect[2] = (int32_t)right;
    Rect[3] = (int32_t)bottom;
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    if (Rect[0] == 0 && Rect[1] == 0 && Rect[2] == 0 && Rect[3] == 0) {
        Rect[2] = QEngine ? QEngine->BackBufferWidth : 0;
        Rect[3] = QEngine ? QEngine->BackBufferHeight : 0;
    }
    return 0;
}

// Multiplies the stored edges in place: at a scale of 1.5 an edge of 100 becomes 150, and a second
// call would make it 225. Run it once for each rectangle set.
void CClipRect::ScaleToScreen()
{
    if (!QEngine || !QEngine->GuiScaling) {
        return;
    }
    Rect[0] = (int32_t)((float)Rect[0] * QEngine->GuiScaleX);
    Rect[1] = (int32_t)((float)Rect[1] * QEngine->GuiScaleY);
    Rect[2] = (int32_t)((float)Rect[2] * QEngine->GuiScaleX);
    Rect[3] = (int32_t)((float)Rect[3] * QEngine->GuiScaleY);
}

// Sprite holders ---------------------------------------------------------------------

CSpriteHolder::CSpriteHolder()
    : MainSprite(-1)
    , SpriteCount(0)
    , Horizontal(true)
    , Pressed(false)
    , Clicked(false)
    , MouseOver(false)
    , OwnColor(false)
    , SimulateSpriteBoxes(true)
{
    TypeCode = GTC_SpriteHolder;
    Visible = true;
    for (int i = 0; i < SPRITE_HOLDER_MAX_SPRITES; i++) {
        Sprites[i] = -1;
    }
}

// Appends without a bound check, so callers must keep SpriteCount below SPRITE_HOLDER_MAX_SPRITES.
// The first sprite also becomes MainSprite.
int32_t CSpriteHolder::AddSprite()
{
    int32_t index = CreateSprite();
    GetSprite(index)->Init();
    Sprites[SpriteCount++] = index;
    if (SpriteCount == 1) {
        MainSprite = index;
    }
    return index;
}

/*
=================
CSpriteHolder::Load

A holder keeps at most 13 sprites: a surplus "Sprite:" block is read past with a
warning instead of being written beyond the array.
=================
*/
int32_t CSpriteHolder::Load(QE_TokenReader& reader, const qeFloat2& vPos)
{
    const wChar* token = reader.Token();
    Visible = true;
    HintSort = 0;
    HintVal = 0;
    Pressed = Clicked = MouseOver = false;
    SpriteCount = 0;
    // One sprite exists before any block is read, and the first "Sprite:" fills it. No blocks
    // therefore leave one sprite, and three blocks leave three.
    AddSprite();
    int32_t spritesRead = 0;
    while (!IsToken(token, L"}")) {
        LoadKey(reader, vPos);
        if (IsToken(token, L"Sprite:")) {
            if (spritesRead >= SPRITE_HOLDER_MAX_SPRITES) {
                LogMessage(L"Warning! CSpriteHolder::Load <%s> more than %d sprites, Sprite: skipped <%s>",
                           KeyName, SPRITE_HOLDER_MAX_SPRITES, reader.Path());
                // Loading into a scratch sprite moves the reader past the whole block, so its keys
                // are not taken for the holder's own.
                CSprite scratch;
                CSprite::Load(&scratch, reader);
                ReleaseSprite(&scratch);
            } else {
                if (spritesRead > 0) {
                    AddSprite();
                }
                CSprite::Load(GetSprite(Sprites[spritesRead]), reader);
                spritesRead++;
            }
        } else if (IsToken(token, L"SimulateSpriteBoxes:")) {
            int32_t value = SimulateSpriteBoxes ? 1 : 0;
            reader.ReadInt(&value);
            // The two kinds of file differ for negative values: -1 means false in a packaged file
            // and true in any other.
            SimulateSpriteBoxes = reader.File()->IsPackaged() ? value > 0 : value != 0;
        }
        if (!reader.Next()) {
            LogMessage(L"Error! SpriteHolder: block <%s> not closed at the end of <%s>", KeyName, reader.Path());
            break;
        }
    }
    // Done after the whole block, so a position given after the sprites still reaches them.
    for (int32_t i = 0; i < SpriteCount; i++) {
        CSprite* sprite = GetSprite(Sprites[i]);
        sprite->Trans = sprite->Trans + Position;
    }
    if (GivenKeys[GGK_Color]) {
        OwnColor = true;
    }
    return 0;
}

int32_t CSpriteHolder::HandDownColor(const qeFloat3& color)
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        CSprite* sprite = GetSprite(Sprites[i]);
        if (!sprite->GivenKeys[SGK_Color]) {
            sprite->Color = color;
        }
    }
    return 0;
}

int32_t CSpriteHolder::ReleaseSprites()
{
    for (int32_t i = 0; i < SpriteCount; i++) {
        ReleaseSprite(GetSprite(Sprites[i]));
    }
    return 0;
}

int32_t CSpriteHolder::InitDynamicClone(const qeFloat3& color, const qeFloat4& sourceRect, const qeFloat2& scale,
                                        const qeFloat2& position)
{
    HintSort = 0;
    HintVal = 0;
    Pressed = Clicked = MouseOver = false;
    Visible = true;
    SpriteCount = 0;
    CSprite* sprite = GetSprite(AddSprite());
    const float width = sourceRect.y - sourceRect.x;
    const float height = sourceRect.w - sourceRect.z;
    // The holder gets the scaled size while the sprite keeps the unscaled one: a cut of 64 by 32
    // at scale (2, 0.5) gives a holder of 128 by 16.
    Size = qeFloat2(scale.x * width, scale.y * height);
    Position = position;
    Color = color;
    GivenKeys[GGK_Position] = GivenKeys[GGK_PosX] = GivenKeys[GGK_PosY] = true;
    HintKey[0] = 0;
    copywchar(L"DynamicSpriteHolderClone", GUI_KEYNAME_CAPACITY, KeyName);
    MouseOpaque = true;
    HintSort = -1;
    HintVal = 0;
    sprite->Scale = scale;
    sprite->Trans = position;
    sprite->SourceRect = sourceRect;
    sprite->Color = color;
    sprite->TextureId = LoadTexture(L"MorvaData\\Textures\\White.dds", 0, 0);
    sprite->Offset = qeFloat2(0.0f, 0.0f);
    sprite->Size = qeFloat2(width, height);
    return 0;
}

// Sprite lines -----------------------------------------------------------------------

CSpriteLine::CSpriteLine() : Sprite(-1) { TypeCode = GTC_SpriteLine; }

/*
=================
CSpriteLine::Load

The line sprite is anchored at the position read so far. A second "Sprite:" replaces
the first, which is given back rather than left in use with no owner.
=================
*/
int32_t CSpriteLine::Load(QE_TokenReader& reader)
{
    const wChar* token = reader.Token();
    Visible = true;
    while (!IsToken(token, L"}")) {
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        if (IsToken(token, L"Sprite:")) {
            ReleaseSprite(GetSprite(Sprite));
            Sprite = CreateSprite();
            CSprite* sprite = GetSprite(Sprite);
            sprite->Init();
            CSprite::Load(sprite, reader);
            sprite->Trans = sprite->Trans + Position;
            sprite->Trans2 = sprite->Trans2 + Position;
            // Set after Load, so the sprite is a line whatever kind the block left in it.
            sprite->Kind = SpriteKindLine;
        }
        if (!reader.Next()) {
            LogMessage(L"Error! SpriteLine: block <%s> not closed at the end of <%s>", KeyName, reader.Path());
            break;
        }
    }
    return 0;
}

// Sprite lists ------------------------------------------------------------------------

CSpriteList::CSpriteList() : Entries(4, 4) { Visible = true; }

void CSpriteList::Release()
{
    // Here Release gives the sprites back itself, before the ids that lead to them are deleted.
    for (uint32_t i = 0; i < Entries.ElementNum(); i++) {
        ReleaseSprite(GetSprite(*Entries[i]));
    }
    Entries.DeleteAllPointers();
}


