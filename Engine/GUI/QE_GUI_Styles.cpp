// Style sheets: class objects and the three inheritance passes for the kinds that take
// styles.

#include "QE_GUI_Styles.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Ids.h"
#include "QE_Log.h"
#include "QE_RenderTargetTexture.h"
#include "QE_Sound.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <vector>

// Sprites ----------------------------------------------------------------------------------

// Drops the texture reference a sprite holds, so that a texture taken from an earlier
// source is not kept twice when a later source gives another.
static void DropTextureReference(CSprite* sprite)
{
    // A texture id packs what it refers to along with an index, so the id is decoded first to find
    // which counter to lower. An id that is neither a slot nor a render target has no count here
    // and is left alone.
    const TextureIdParts id = DecodeTextureId(sprite->TextureId);
    if (id.Kind == TEXTURE_ID_SLOT) {
        ReleaseTexture(sprite->TextureId);
    } else if (id.Kind == TEXTURE_ID_TARGET) {
        ReleaseRenderTargetTexture(GetRenderTargetTextureSt(id.Index));
    }
}

// Counterpart of DropTextureReference: it raises the count that the other lowers, for the same two
// kinds of id. Each TextureId a sprite takes over must pass through here once, or a later drop
// would lower a count that was never raised.
static void TakeTextureReference(int32_t textureId)
{
    const TextureIdParts id = DecodeTextureId(textureId);
    if (id.Kind == TEXTURE_ID_SLOT) {
        IncreaseTextureUsageInSlot(textureId);
    } else if (id.Kind == TEXTURE_ID_TARGET) {
        AddRenderTargetTextureRef(textureId);
    }
}

// Fills in what this sprite's own block left unset with what proto did set. The sprite's own
// GivenKeys are not touched, so a value taken here still counts as unset, and the next source that
// gives it overwrites it. Values from the sprite's own block are never replaced. Returns 1 when
// proto is null, otherwise 0.
int32_t CSprite::AppendStyleFromSprite(const CSprite* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSprite::AppendStyleFromSprite pointer proto is NULL");
        return 1;
    }
    // A key passes only if proto gave it and this sprite did not. Default values in proto are
    // therefore never copied as if they were styles.
    auto from = [&](SpriteGivenKey key) { return !GivenKeys[key] && proto->GivenKeys[key]; };
    if (from(SGK_Scale)) Scale = proto->Scale;
    if (from(SGK_Size)) Size = proto->Size;
    if (from(SGK_Center)) Center = proto->Center;
    if (from(SGK_Trans2)) Trans2 = proto->Trans2;
    if (from(SGK_Rotation)) Rotation = proto->Rotation;
    if (from(SGK_Transparent)) Transparent = proto->Transparent;
    if (from(SGK_BlendMod)) BlendMod = proto->BlendMod;
    if (from(SGK_SourceRect)) SourceRect = proto->SourceRect;
    if (from(SGK_Sort)) Sort = proto->Sort;
    if (from(SGK_Color)) Color = proto->Color;
    // Equal ids are skipped because the sprite already holds its reference. Otherwise the old
    // reference goes before TextureId is overwritten, since afterwards the old id would be lost
    // and its count could not be lowered.
    if (from(SGK_Texture) && TextureId != proto->TextureId) {
        DropTextureReference(this);
        TextureId = proto->TextureId;
        TakeTextureReference(TextureId);
    }
    // Trans and Offset both start from proto's Offset and not from its Trans, because Trans can
    // already contain the position of the object that owns proto. AppendSpriteList adds this
    // control's position afterwards.
    if (from(SGK_Trans)) {
        Trans = proto->Offset;
        Offset = proto->Offset;
    }
    // A sprite with no size in either direction takes the size of its source rectangle, where x
    // and y are the horizontal limits and z and w the vertical ones. A rectangle of (10, 42, 0,
    // 16) gives 32 by 16. The absolute value keeps the size positive when the limits are swapped.
    // This runs even when the source gave nothing, and a size with one nonzero side is kept.
    if (Size.x == 0.0f && Size.y == 0.0f) {
        Size = qeFloat2(std::fabs(SourceRect.y - SourceRect.x), std::fabs(SourceRect.w - SourceRect.z));
    }
    // Taking the value also selects the mode that uses it. If proto gives both an intensity and a
    // glow point, the point is handled further down and so its mode is the one that stays.
    if (from(SGK_GlowIntensity)) {
        GlowIntensity = proto->GlowIntensity;
        GlowMode = SpriteGlowIntensity;
    }
    if (from(SGK_SamplerState)) SamplerState = proto->SamplerState;
    if (from(SGK_SamplerTile)) SamplerTile = proto->SamplerTile;
    // The two gradient types are 8-bit fields inside EffectFlags. Each mask clears just its own
    // field before proto's bits are put in, so the other effect bits survive the copy.
    const uint32_t alphaBits = 0xFFu << SpriteAlphaGradientShift;
    const uint32_t glowBits = 0xFFu << SpriteGlowGradientShift;
    if (from(SGK_AlphaGradientType)) EffectFlags = (EffectFlags & ~alphaBits) | (proto->EffectFlags & alphaBits);
    if (from(SGK_GlowGradientType)) EffectFlags = (EffectFlags & ~glowBits) | (proto->EffectFlags & glowBits);
    if (from(SGK_AlphaPoint)) AlphaPoint = proto->AlphaPoint;
    if (from(SGK_GlowPoint)) {
        GlowPoint = proto->GlowPoint;
        GlowMode = SpriteGlowPoint;
    }
    // The flag travels with the colour, so that the sprite is marked as having a glow colour of
    // its own.
    if (from(SGK_GlowColor)) {
        GlowColor = proto->GlowColor;
        EffectFlags |= SpriteEffectGlowColorGiven;
    }
    // Copies one flag bit when proto gave its key. A cleared bit is copied as well as a set one,
    // so a source can switch an effect off that an earlier source switched on.
    auto bit = [&](SpriteGivenKey key, uint32_t mask) {
        if (from(key)) EffectFlags = (EffectFlags & ~mask) | (proto->EffectFlags & mask);
    };
    bit(SGK_OccludeGlow, SpriteEffectGlowNotOccluded);
    bit(SGK_InverseAlpha, SpriteEffectInverseAlpha);
    bit(SGK_InverseGlow, SpriteEffectInverseGlow);
    bit(SGK_BlurBackground, SpriteEffectBlurBackground);
    return 0;
}

// Class objects ----------------------------------------------------------------------------

CGuiClassObject::CGuiClassObject()
    : ClassButtonCount(0), ClassSpriteCount(0), ClassFrameCount(0), HasFrames(false), Horizontal(true)
    , SliderPosition(0), SliderPositionMin(0), SliderPositionMax(0), SliderGraphicWidth(0.0f)
    , SliderGraphicStart(0.0f), SliderWidth(0.0f), HintSliderPosition(false), BarPosition(0), PositionMin(0)
    , PositionMax(0), GraphicWidth(0.0f), Width(0.0f), HintPosition(false), ClassShape(4, 4), ButtonType(0)
    , RolloverSound(-1), ClickSound(-1), GroopIndex(0), RadioType(0)
{
    Visible = true;
    // -1 marks an entry without a sprite, in the same way that -1 marks a missing sound. The key
    // markers start false, so a class hands on nothing until Load has seen a key.
    for (int32_t& sprite : ClassSprites) sprite = -1;
    for (bool& given : ClassGivenKeys) given = false;
}

// The body frees the outline points, which were allocated one by one in Load. Sprites held by
// index are given up in ReleaseSprites, which is a separate call.
CGuiClassObject::~CGuiClassObject() { ClassShape.DeleteAllPointers(); }

// An index outside the count falls back to the first button: with count 2, index 5 gives button 0.
// The result is null only when count is zero or negative. The count comes from the caller, so the
// array limit is tested as well.
CButton* CGuiClassObject::GetButton(int32_t i, int32_t count)
{
    if (count <= 0) return nullptr;
    return (i >= 0 && i < count && i < CLASS_MAX_BUTTONS) ? &ClassButtons[i] : &ClassButtons[0];
}

// Same fallback as GetButton, but for sprite indexes: an index out of range gives the first
// sprite, and a count of zero or less gives 0.
int32_t CGuiClassObject::GetSpriteIndex(int32_t i, int32_t count) const
{
    if (count <= 0) return 0;
    return (i >= 0 && i < count && i < CLASS_MAX_SPRITES) ? ClassSprites[i] : ClassSprites[0];
}

// Walks the whole entry list, so texts are released along with sprites. The list is emptied
// afterwards, which keeps a second call from releasing the same entries again.
static void ReleaseButtonEntries(CButton* button)
{
    for (int32_t i = 0; i < (int32_t)button->SpriteIds.ElementNum(); i++) {
        ReleaseSprite(GetSprite(button->EntrySprite(i)));
    }
    button->EmptySpriteLists();
}

// Gives up the sprites of the buttons, the loose sprites and the frames. Each count goes back to
// zero after its loop, so calling this twice releases nothing twice. The old indexes stay in
// ClassSprites, and only the count tells which of them are live.
int32_t CGuiClassObject::ReleaseSprites()
{
    for (int32_t b = 0; b < ClassButtonCount; b++) {
        ReleaseButtonEntries(&ClassButtons[b]);
    }
    ClassButtonCount = 0;
    for (int32_t i = 0; i < ClassSpriteCount; i++) {
        ReleaseSprite(GetSprite(ClassSprites[i]));
    }
    ClassSpriteCount = 0;
    for (int32_t f = 0; f < ClassFrameCount; f++) {
        ClassFrames[f].ReleaseSprites();
    }
    ClassFrameCount = 0;
    return 0;
}

// Reads the sound name that follows a key. If the input ends first, the slot and its marker keep
// their values. A name that is not found is logged, yet the key still counts as given, so the
// negative index is passed on to the controls like any other value.
static void ReadClassSound(QE_TokenReader& reader, int32_t* slot, bool* given, const wChar* line)
{
    if (!reader.Next()) return;
    *slot = GetSoundByKeyName(reader.Token(), false);
    *given = true;
    if (*slot < 0) {
        LogMessage(line, reader.Token());
    }
}

/*
=================
CGuiClassObject::Load

A class holds at most 3 buttons, 9 sprites and 3 frames; a further block is read past
with a warning. A "Shape:" count above 1024 is refused, and the points stop at the
first value that is not a number.
=================
*/
int32_t CGuiClassObject::Load(QE_TokenReader& reader)
{
    // Load fills the class from one block. Each key it recognises sets a marker in ClassGivenKeys,
    // and the AppendStyleFrom functions copy only marked values to controls. The marker is set
    // even when the value after the key cannot be read, in which case the value held before is the
    // one handed on. The result is always 0; problems are only logged.
    Visible = true;
    HintSort = HintVal = 0;
    ClassButtonCount = ClassSpriteCount = ClassFrameCount = 0;
    GroopIndex = RadioType = 0;
    for (GuiBlockKeys keys(reader); keys.Next();) {
        // LoadKey sees each key first, for the part that class objects share with other GUI
        // objects. The same token is then compared with the keys that belong to classes.
        LoadKey(reader, qeFloat2(0.0f, 0.0f));
        int32_t value = 0;
        if (reader.Is(L"Type:")) {
            // One key serves two kinds of control: buttons read the number as ButtonType and radio
            // buttons as RadioType. Both markers are set, so either kind can inherit it.
            if (reader.ReadInt(&value)) ButtonType = RadioType = value;
            ClassGivenKeys[CGK_ButtonType] = ClassGivenKeys[CGK_RadioType] = true;
        } else if (reader.Is(L"GroopIndex:")) {
            reader.ReadInt(&GroopIndex);
            ClassGivenKeys[CGK_GroopIndex] = true;
        } else if (reader.Is(L"Horizontal:")) {
            // The number goes through a temporary because the field is a bool: 0 means vertical,
            // any other number horizontal. An unreadable number leaves the orientation as it was.
            if (reader.ReadInt(&value)) Horizontal = value != 0;
            ClassGivenKeys[CGK_Horizontal] = true;
        } else if (reader.Is(L"SliderGraphicWidth:")) {
            reader.ReadFloat(&SliderGraphicWidth);
            ClassGivenKeys[CGK_SliderGraphicWidth] = true;
        } else if (reader.Is(L"SliderGraphicStart:")) {
            reader.ReadFloat(&SliderGraphicStart);
            ClassGivenKeys[CGK_SliderGraphicStart] = true;
        } else if (reader.Is(L"SliderPosition:")) {
            reader.ReadInt(&SliderPosition);
            ClassGivenKeys[CGK_SliderPosition] = true;
        } else if (reader.Is(L"SliderPositionMin:")) {
            reader.ReadInt(&SliderPositionMin);
            ClassGivenKeys[CGK_SliderPositionMin] = true;
        } else if (reader.Is(L"SliderPositionMax:")) {
            reader.ReadInt(&SliderPositionMax);
            ClassGivenKeys[CGK_SliderPositionMax] = true;
        } else if (reader.Is(L"SliderWidth:")) {
            reader.ReadFloat(&SliderWidth);
            ClassGivenKeys[CGK_SliderWidth] = true;
        } else if (reader.Is(L"HintSliderPosition:")) {
            if (reader.ReadInt(&value)) HintSliderPosition = value != 0;
            ClassGivenKeys[CGK_HintSliderPosition] = true;
        } else if (reader.Is(L"GraphicWidth:")) {
            reader.ReadFloat(&GraphicWidth);
            ClassGivenKeys[CGK_GraphicWidth] = true;
        } else if (reader.Is(L"BarPosition:")) {
            reader.ReadInt(&BarPosition);
            ClassGivenKeys[CGK_BarPosition] = true;
        } else if (reader.Is(L"PositionMin:")) {
            reader.ReadInt(&PositionMin);
            ClassGivenKeys[CGK_PositionMin] = true;
        } else if (reader.Is(L"PositionMax:")) {
            reader.ReadInt(&PositionMax);
            ClassGivenKeys[CGK_PositionMax] = true;
        } else if (reader.Is(L"Width:")) {
            reader.ReadFloat(&Width);
            ClassGivenKeys[CGK_Width] = true;
        } else if (reader.Is(L"HintPosition:")) {
            if (reader.ReadInt(&value)) HintPosition = value != 0;
            ClassGivenKeys[CGK_HintPosition] = true;
        } else if (reader.Is(L"Button:")) {
            reader.Next();
            if (ClassButtonCount >= CLASS_MAX_BUTTONS) {
                LogMessage(L"Warning! CGuiClassObject::Load <%s> more than %d buttons, Button: skipped <%s>", ClassName,
                           CLASS_MAX_BUTTONS, reader.Path());
                // The surplus block is loaded into a temporary button so that the reader ends up
                // behind it and the next key is read correctly. Loading can create sprites, so
                // these are released before the temporary goes away.
                CButton scratch;
                scratch.Load(reader, Position);
                ReleaseButtonEntries(&scratch);
            } else {
                // The button gets the Position known at this point of the block. Raising the count
                // in the same step makes the button visible to ReleaseSprites.
                ClassButtons[ClassButtonCount++].Load(reader, Position);
            }
        } else if (reader.Is(L"Sprite:")) {
            if (ClassSpriteCount >= CLASS_MAX_SPRITES) {
                LogMessage(L"Warning! CGuiClassObject::Load <%s> more than %d sprites, Sprite: skipped <%s>", ClassName,
                           CLASS_MAX_SPRITES, reader.Path());
                // As with a surplus button, the block is read into a temporary only to move the
                // reader past it. ClassSprites and its count stay as they are.
                CSprite scratch;
                CSprite::Load(&scratch, reader);
                ReleaseSprite(&scratch);
            } else {
                // The index is stored before the sprite is loaded, so the class owns the sprite
                // from the start and ReleaseSprites will find it. Init runs first because Load
                // only adds to what is already there for keys the block names.
                int32_t  index = CreateSprite();
                CSprite* sprite = GetSprite(index);
                sprite->Init();
                ClassSprites[ClassSpriteCount++] = index;
                CSprite::Load(sprite, reader);
                // Adds the Position known so far to Trans and leaves Offset alone. A change of
                // Position later in the block does not move this sprite here; LayoutStrip, which
                // runs after the loop, works with the final Position.
                sprite->Trans = sprite->Trans + Position;
            }
        } else if (reader.Is(L"Sprite3x3Holder:")) {
            if (ClassFrameCount >= CLASS_MAX_FRAMES) {
                LogMessage(L"Warning! CGuiClassObject::Load <%s> more than %d frames, Sprite3x3Holder: skipped <%s>",
                           ClassName, CLASS_MAX_FRAMES, reader.Path());
                // A surplus frame is skipped as raw tokens, so unlike a surplus button or sprite
                // it creates nothing that would need releasing.
                if (reader.EnterBlock()) reader.SkipBlock();
            } else {
                reader.Next();
                // Frames are loaded from a zero origin, not from Position. HasFrames is raised
                // only once a frame has been read, and the bars test it before they use
                // ClassFrames[0].
                ClassFrames[ClassFrameCount++].Load(reader, qeFloat2(0.0f, 0.0f));
                HasFrames = true;
            }
        } else if (reader.Is(L"Shape:")) {
            // The count comes first, then that many pairs of numbers. A count that is missing,
            // zero or negative reads no points, but the key still counts as given.
            int32_t count = 0;
            reader.ReadInt(&count);
            ClassGivenKeys[CGK_Shape] = true;
            if (count > CLASS_MAX_SHAPE_POINTS) {
                LogMessage(L"Error! CGuiClassObject::Load <%s> Shape: %d points, at most %d are read <%s>", ClassName,
                           count, CLASS_MAX_SHAPE_POINTS, reader.Path());
                count = CLASS_MAX_SHAPE_POINTS;
            }
            float point[2];
            for (int32_t i = 0; i < count && reader.ReadFloats(point, 2); i++) {
                *ClassShape.Add(new qeFloat2) = qeFloat2(point[0], point[1]);
            }
            // Repeats the first point at the end so that the outline closes. Four corners are
            // stored as five points, and the last equals the first.
            if (ClassShape.ElementNum() > 0 && count > 0) {
                *ClassShape.Add(new qeFloat2) = *ClassShape[0];
            }
        } else if (reader.Is(L"Sound:")) {
            // This loop consumes the closing brace of the sound block itself, so that the outer
            // loop does not take it for the end of the class. Tokens it does not know, the opening
            // brace among them, are passed over.
            while (reader.Next() && !reader.Is(L"}")) {
                if (reader.Is(L"Rollover:")) {
                    ReadClassSound(reader, &RolloverSound, &ClassGivenKeys[CGK_Rollover],
                                   L"Error! CGuiClassObject::Load EQDL2B_Sound SfxRollOver <%s>");
                } else if (reader.Is(L"Click:")) {
                    ReadClassSound(reader, &ClickSound, &ClassGivenKeys[CGK_Click],
                                   L"Error! CGuiClassObject::Load EQDL2B_Sound SfxClick <%s>");
                }
            }
        }
    }
    // Reaching the end of the input is reported, but what was read so far is kept and laid out
    // like a complete class.
    if (reader.IsEnd()) {
        LogMessage(L"Error! CGuiClassObject::Load class <%s> not closed at the end of <%s>", ClassName, reader.Path());
    }
    // Both steps need the finished block, since the keys may come in any order. At most one of
    // them changes anything: the strip needs exactly one button, the track length at least two.
    LayoutStrip();
    ComputeTrackLength();
    return 0;
}

/*
=================
CGuiClassObject::LayoutStrip

One strip-type button (type 2 or 3) with at least three sprites: the sprites become a
left cap, a stretched middle and a right cap across the button's width. A middle piece
without width keeps its scale rather than being divided by.
=================
*/
void CGuiClassObject::LayoutStrip()
{
    const int32_t type = ClassButtons[0].ButtonType;
    if (ClassButtonCount != 1 || (type != 2 && type != 3) || ClassSpriteCount < 3) {
        return;
    }
    // The order of the sprites in the block decides their roles: first the left cap, then the
    // middle, then the right cap. Further sprites are not moved.
    CSprite* left = GetSprite(ClassSprites[0]);
    CSprite* middle = GetSprite(ClassSprites[1]);
    CSprite* right = GetSprite(ClassSprites[2]);
    if (!left || !middle || !right) {
        return;
    }
    const float leftWidth = left->SourceRect.y - left->SourceRect.x;
    const float rightWidth = right->SourceRect.y - right->SourceRect.x;
    const float middleSource = middle->SourceRect.y - middle->SourceRect.x;
    // The middle gets what the caps leave of the button's width. With a button 100 wide, caps of
    // 10 each and a middle piece 40 wide in the texture, middleWidth is 80, the scale is 2, the
    // middle starts at 10 and the right cap at 90.
    const float middleWidth = ClassButtons[0].Size.x - leftWidth - rightWidth;
    // Trans is built afresh from Position and Offset and not added to, so the position that Load
    // already put into Trans is not counted twice.
    left->Trans = Position + left->Offset;
    middle->Trans = Position + middle->Offset + qeFloat2(leftWidth, 0.0f);
    if (middleSource != 0.0f) {
        middle->Scale = qeFloat2(middleWidth / middleSource, 1.0f);
    }
    right->Trans = Position + right->Offset + qeFloat2(leftWidth + middleWidth, 0.0f);
}

/*
=================
CGuiClassObject::ComputeTrackLength

With the class and its first two buttons sized and no track length of its own, the track
is what the two arrows leave of the class's length. The marker stays as it was, so the
length reaches controls only when the block also named SliderGraphicWidth: (with 0).
=================
*/
void CGuiClassObject::ComputeTrackLength()
{
    // All three sizes must have been given, because a default size would yield a meaningless
    // length. A track length other than 0 was set by the class and is kept.
    if (ClassButtonCount < 2 || !ClassButtons[0].GivenKeys[GGK_Size] || !ClassButtons[1].GivenKeys[GGK_Size] ||
        !GivenKeys[GGK_Size] || SliderGraphicWidth != 0.0f) {
        return;
    }
    // Horizontal picks the axis to measure along. A horizontal class 200 wide with two arrows of
    // 16 each leaves a track of 168.
    SliderGraphicWidth = Horizontal ? Size.x - ClassButtons[0].Size.x - ClassButtons[1].Size.x
                                    : Size.y - ClassButtons[0].Size.y - ClassButtons[1].Size.y;
}

// Prototype lists --------------------------------------------------------------------------

void* GetAbstractListFromPanelStyleShets(int32_t styleIndex, int32_t typeCode)
{
    // Returns the address of one of the style's prototype lists without its type. The caller must
    // cast it to a container of the kind that typeCode stands for; ApplyStylesOfKind does so by
    // passing the control's own code. A bad index or a kind without a list is logged and gives
    // null, so callers have to test the result.
    if (styleIndex < 0 || (uint32_t)styleIndex >= StyleSheetTable.ElementNum()) {
        LogMessage(L"Error! GetAbstractListFromPanelStyleShets style index %d outside the table", styleIndex);
        return nullptr;
    }
    CGuiStyle* style = StyleSheetTable[(uint32_t)styleIndex];
    switch (typeCode) {
    case GTC_SpriteHolder: return &style->SpriteHolder;
    case GTC_Sprite3x3Holder: return &style->Sprite3x3Holder;
    case GTC_Sprite3x1Holder: return &style->Sprite3x1Holder;
    case GTC_Button: return &style->Button;
    case GTC_CheckBox: return &style->CheckBox;
    case GTC_RadioButton: return &style->RadioButton;
    case GTC_ScrollBar: return &style->ScrollBar;
    case GTC_DynamicRangeScrollBar: return &style->DynamicRangeScrollBar;
    case GTC_ProgressBar: return &style->ProgressBar;
    default:
        LogMessage(L"Error! GetAbstractListFromPanelStyleShets returned NULL");
        return nullptr;
    }
}

// The sprite-list step ---------------------------------------------------------------------

enum SpriteListRule { HolderRule, ControlRule };

/*
=================
AppendSpriteList

Missing sprites are created up to the source's count and the list's capacity (a full
list is reported, never written past); then each sprite takes the source sprite's unset
values and, when only the source placed it, is anchored at the control.
=================
*/
template <typename AddSprite, typename SpriteAt>
static void AppendSpriteList(CGuiBaseObject* control, int32_t* count, int32_t capacity, const int32_t* sourceOf,
                             int32_t sourceCount, SpriteListRule rule, AddSprite addSprite, SpriteAt spriteAt)
{
    // The warning appears only if sprites will really be left out: the source must offer more than
    // the control has and more than the list can hold.
    if (sourceCount > *count && sourceCount > capacity) {
        LogMessage(L"Warning! AppendSpriteList <%s> style gives %d sprites, the control keeps %d", control->KeyName,
                   sourceCount, capacity);
    }
    // The loop ends only because addSprite raises *count, so every adder passed in must do that,
    // directly or through the object whose counter is handed over.
    while (*count < sourceCount && *count < capacity) {
        CSprite* sprite = addSprite();
        // Under ControlRule a new sprite starts at the control's position, so it is in place even
        // if the source never positions it. Under HolderRule it keeps what the adder gave it.
        if (rule == ControlRule) sprite->Trans = control->Position;
    }
    // Sprites are matched by index, and the shorter list sets the limit. Own sprites beyond the
    // source's count stay unchanged.
    for (int32_t i = 0; i < sourceCount && i < *count; i++) {
        CSprite*       own = spriteAt(i);
        const CSprite* source = GetSprite(sourceOf[i]);
        if (!own || !source) continue;
        // True when the position comes from the source alone. A sprite positioned by its own block
        // is not moved again.
        const bool placedBySource = !own->GivenKeys[SGK_Trans] && source->GivenKeys[SGK_Trans];
        own->AppendStyleFromSprite(source);
        if (placedBySource) {
            // The two rules differ in the starting point. HolderRule takes the source's Trans,
            // while ControlRule takes the value just copied, which is the source's Offset. With a
            // source Offset of 5 and Trans of 15 and a control at 100, a holder's sprite lands at
            // 115 and a bar's or button's at 105.
            own->Trans = (rule == HolderRule ? source->Trans : own->Trans) + control->Position;
        }
    }
}

// Runs the part common to all GUI objects and notes whether the colour came from the source. The
// test is made before the copy so that nothing the copy changes can affect it. The flag is only
// ever raised, so a later source without a colour does not clear it. Callers without such a flag
// pass null.
static void CommonAndColor(CGuiBaseObject* control, const CGuiBaseObject* source, bool* ownColor)
{
    const bool colorFromSource = !control->GivenKeys[GGK_Color] && source->GivenKeys[GGK_Color];
    control->AppendStyleFromGuiBaseObject(source);
    if (ownColor && colorFromSource) *ownColor = true;
}

// Sprite holders ---------------------------------------------------------------------------

static void HolderSprites(CSpriteHolder* control, const int32_t* source, int32_t sourceCount)
{
    // The holder's own SpriteCount serves as the running count here, so AddSprite has to raise it
    // for the filling loop to move on.
    AppendSpriteList(
        control, &control->SpriteCount, SPRITE_HOLDER_MAX_SPRITES, source, sourceCount, HolderRule,
        [&]() { return GetSprite(control->AddSprite()); }, [&](int32_t i) { return GetSprite(control->Sprites[i]); });
}

// Styles a holder from a prototype of the same kind. The common part comes first because the
// sprite step anchors at control->Position and must see it in its final state. The other
// AppendStyleFrom functions follow the same order and also return 1 for a null source.
int32_t AppendStyleFrom(CSpriteHolder* control, const CSpriteHolder* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom SpriteHolder pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, proto, &control->OwnColor);
    HolderSprites(control, proto->Sprites, proto->SpriteCount);
    return 0;
}

// Same steps with a class object as the source: its loose sprites take the place of a prototype's
// sprites.
int32_t AppendStyleFrom(CSpriteHolder* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom SpriteHolder pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, source, &control->OwnColor);
    HolderSprites(control, source->ClassSprites, source->ClassSpriteCount);
    if (source->ClassGivenKeys[CGK_Horizontal]) control->Horizontal = source->Horizontal;
    return 0;
}

// Nine is the number of cells in a 3x3 frame, so a source with more sprites triggers the warning
// in AppendSpriteList. The adder stores the index and raises SpriteCount in one statement, which
// is also what advances the filling loop.
static void FrameSprites(CSprite3x3Holder* control, const int32_t* source, int32_t sourceCount)
{
    AppendSpriteList(
        control, &control->SpriteCount, 9, source, sourceCount, HolderRule,
        [&]() {
            const int32_t index = CreateSprite();
            GetSprite(index)->Init();
            control->Sprites[control->SpriteCount++] = index;
            return GetSprite(index);
        },
        [&](int32_t i) { return GetSprite(control->Sprites[i]); });
}

int32_t AppendStyleFrom(CSprite3x3Holder* control, const CSprite3x3Holder* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom Sprite3x3Holder pointer proto is NULL");
        return 1;
    }
    // This kind passes no colour flag, so the colour is left entirely to the common part.
    CommonAndColor(control, proto, nullptr);
    FrameSprites(control, proto->Sprites, proto->SpriteCount);
    return 0;
}

int32_t AppendStyleFrom(CSprite3x3Holder* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom Sprite3x3Holder pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, source, nullptr);
    // The frame is styled from the class's loose sprites. The class's own frames are used
    // elsewhere, by the two kinds of scroll bar.
    FrameSprites(control, source->ClassSprites, source->ClassSpriteCount);
    return 0;
}

// Three-part holders style the sprites they have; they never create any.
static void StripSprites(CSprite3x1Holder* control, const int32_t* source, int32_t sourceCount)
{
    // Passing the present count as the capacity and cutting the source down to it keeps the
    // creation loop and the warning from running. With 3 own sprites and 5 offered, 3 are styled
    // and the empty adder is never called.
    int32_t count = control->SpriteCount;
    AppendSpriteList(
        control, &count, count, source, sourceCount < count ? sourceCount : count, HolderRule,
        [&]() { return (CSprite*)nullptr; }, [&](int32_t i) { return GetSprite(control->Sprites[i]); });
}

int32_t AppendStyleFrom(CSprite3x1Holder* control, const CSprite3x1Holder* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom Sprite3x1Holder pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, proto, &control->OwnColor);
    StripSprites(control, proto->Sprites, proto->SpriteCount);
    // HorizontalGiven is left as it is, so a later source may still change the orientation, while
    // one given in the control's own block is safe from all of them.
    if (!control->HorizontalGiven && proto->HorizontalGiven) control->Horizontal = proto->Horizontal;
    return 0;
}

int32_t AppendStyleFrom(CSprite3x1Holder* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom Sprite3x1Holder pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, source, &control->OwnColor);
    StripSprites(control, source->ClassSprites, source->ClassSpriteCount);
    if (!control->HorizontalGiven && source->ClassGivenKeys[CGK_Horizontal]) control->Horizontal = source->Horizontal;
    return 0;
}

// Progress bars ----------------------------------------------------------------------------

static void BarSprites(CProgressBar* control, const int32_t* source, int32_t sourceCount)
{
    // The count is a local copy of the list length, so the adder has to raise it along with
    // SpriteCount: the first ends the filling loop, the second keeps the bar's own counter in step
    // with its list. The list grows on demand, and the large capacity only serves as an upper
    // limit.
    int32_t count = (int32_t)control->Sprites.ElementNum();
    AppendSpriteList(
        control, &count, 1 << 20, source, sourceCount, ControlRule,
        [&]() {
            const int32_t index = CreateSprite();
            GetSprite(index)->Init();
            *control->Sprites.Add(new int32_t) = index;
            control->SpriteCount++;
            count++;
            return GetSprite(index);
        },
        [&](int32_t i) { return GetSprite(*control->Sprites[(uint32_t)i]); });
}

template <typename T>
static void CopyBarValue(bool given, bool sourceGiven, T* value, const T& source)
{
    // The same test as for sprites: the control's own value wins, and an unset source value is not
    // copied. The control's marker stays false, so the last source to give a value decides.
    if (!given && sourceGiven) *value = source;
}

int32_t AppendStyleFrom(CProgressBar* control, const CProgressBar* proto)
{
    if (!proto) {
        LogMessage(L"Error! CProgressBar::AppendStyleFrom ProgressBar pointer proto is NULL");
        return 1;
    }
    const bool* own = control->GivenBarKeys;
    const bool* from = proto->GivenBarKeys;
    CopyBarValue(own[PGK_Horizontal], from[PGK_Horizontal], &control->Horizontal, proto->Horizontal);
    CopyBarValue(own[PGK_BarPosition], from[PGK_BarPosition], &control->BarPosition, proto->BarPosition);
    CopyBarValue(own[PGK_PositionMin], from[PGK_PositionMin], &control->PositionMin, proto->PositionMin);
    CopyBarValue(own[PGK_PositionMax], from[PGK_PositionMax], &control->PositionMax, proto->PositionMax);
    CopyBarValue(own[PGK_GraphicWidth], from[PGK_GraphicWidth], &control->GraphicWidth, proto->GraphicWidth);
    CopyBarValue(own[PGK_Width], from[PGK_Width], &control->Width, proto->Width);
    CopyBarValue(own[PGK_HintPosition], from[PGK_HintPosition], &control->HintPosition, proto->HintPosition);
    CommonAndColor(control, proto, &control->OwnColor);
    // The bar keeps its sprite indexes as separately allocated integers, whereas AppendSpriteList
    // expects a plain array. The indexes are therefore collected first.
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < proto->Sprites.ElementNum(); i++) ids.push_back(*proto->Sprites[i]);
    BarSprites(control, ids.data(), (int32_t)ids.size());
    return 0;
}

int32_t AppendStyleFrom(CProgressBar* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CProgressBar::AppendStyleFrom ProgressBar pointer proto is NULL");
        return 1;
    }
    // The two marker arrays are numbered differently: own is indexed with PGK_ keys and from with
    // CGK_ keys. Each line must pair the keys of the same value; swapping the prefixes would test
    // an unrelated marker.
    const bool* own = control->GivenBarKeys;
    const bool* from = source->ClassGivenKeys;
    CopyBarValue(own[PGK_Horizontal], from[CGK_Horizontal], &control->Horizontal, source->Horizontal);
    CopyBarValue(own[PGK_BarPosition], from[CGK_BarPosition], &control->BarPosition, source->BarPosition);
    CopyBarValue(own[PGK_PositionMin], from[CGK_PositionMin], &control->PositionMin, source->PositionMin);
    CopyBarValue(own[PGK_PositionMax], from[CGK_PositionMax], &control->PositionMax, source->PositionMax);
    CopyBarValue(own[PGK_GraphicWidth], from[CGK_GraphicWidth], &control->GraphicWidth, source->GraphicWidth);
    CopyBarValue(own[PGK_Width], from[CGK_Width], &control->Width, source->Width);
    CopyBarValue(own[PGK_HintPosition], from[CGK_HintPosition], &control->HintPosition, source->HintPosition);
    CommonAndColor(control, source, &control->OwnColor);
    BarSprites(control, source->ClassSprites, source->ClassSpriteCount);
    return 0;
}

// Buttons ----------------------------------------------------------------------------------

// A button's entries hold its sprites first and its texts after them: a sprite made from
// a source goes after the last sprite entry.
static void ButtonSprites(CButton* control, const int32_t* source, int32_t sourceCount)
{
    // The count starts from SpriteCount and not from the length of the entry list, because that
    // list also contains the texts.
    int32_t count = control->SpriteCount;
    AppendSpriteList(
        control, &count, 1 << 20, source, sourceCount, ControlRule,
        [&]() {
            const int32_t index = CreateSprite();
            GetSprite(index)->Init();
            // Inserting at SpriteCount keeps the sprites in front of the texts. With two sprites
            // and one text the new sprite becomes entry 2 and the text moves to entry 3. Appending
            // at the end instead would make the index ranges of sprites and texts overlap.
            control->SpriteIds.InsertAt(new int32_t(index), (uint32_t)control->SpriteCount);
            control->SpriteCount++;
            count++;
            return GetSprite(index);
        },
        [&](int32_t i) { return GetSprite(control->EntrySprite(i)); });
}

// Replaces the whole outline; points of two sources are never mixed. The points are copied by
// value, so each control owns its own. Since the target is emptied first, shape and source must be
// different containers.
static void CopyShape(CContainer<qeFloat2>& shape, const CContainer<qeFloat2>& source)
{
    shape.DeleteAllPointers();
    for (uint32_t i = 0; i < source.ElementNum(); i++) {
        shape.AddValue(*source[i]);
    }
}

/*
=================
CButton::AppendStyleFrom

The sounds, type and outline the block left unset, then the common part, then the
sprite entries (a prototype offers its sprite entries, never its texts).
=================
*/
int32_t CButton::AppendStyleFrom(const CButton* proto)
{
    if (!proto) {
        LogMessage(L"Error! CButton::AppendStyleFrom Button pointer proto is NULL");
        return 1;
    }
    // Each of these values has its own marker outside GivenKeys and is settled before the common
    // part. The markers are not changed, so a later source can still replace what was taken here.
    if (!RolloverGiven && proto->RolloverGiven) SfxRollOver = proto->SfxRollOver;
    if (!ClickGiven && proto->ClickGiven) SfxClick = proto->SfxClick;
    if (!TypeGiven && proto->TypeGiven) ButtonType = proto->ButtonType;
    if (!ShapeGiven && proto->ShapeGiven) CopyShape(Shape, proto->Shape);
    CommonAndColor(this, proto, &TintSprites);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < proto->SpriteCount; i++) ids.push_back(proto->EntrySprite(i));
    ButtonSprites(this, ids.data(), (int32_t)ids.size());
    return 0;
}

// Here the button takes its sprites, type, outline and sounds from the class itself. The buttons
// listed inside the class are meant for the controls that embed buttons and are not read here.
int32_t CButton::AppendStyleFrom(const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CButton::AppendStyleFrom Button pointer proto is NULL");
        return 1;
    }
    const bool* from = source->ClassGivenKeys;
    if (!RolloverGiven && from[CGK_Rollover]) SfxRollOver = source->RolloverSound;
    if (!ClickGiven && from[CGK_Click]) SfxClick = source->ClickSound;
    if (!TypeGiven && from[CGK_ButtonType]) ButtonType = source->ButtonType;
    if (!ShapeGiven && from[CGK_Shape]) CopyShape(Shape, source->ClassShape);
    CommonAndColor(this, source, &TintSprites);
    ButtonSprites(this, source->ClassSprites, source->ClassSpriteCount);
    return 0;
}

// These forward to the methods so that ApplyStylesOfKind can call AppendStyleFrom in the same way
// for a button as for every other kind.
int32_t AppendStyleFrom(CButton* control, const CButton* proto) { return control->AppendStyleFrom(proto); }
int32_t AppendStyleFrom(CButton* control, const CGuiClassObject* source) { return control->AppendStyleFrom(source); }

// The button step of the controls that embed buttons: the embedded button takes the
// source button's styles, and a button placed only by its source is placed at the
// control. Check boxes and bars re-anchor only when the control has a place of its own
// and the source control gave none.
static void StyleEmbeddedButton(CButton* button, const CButton* source, const CGuiBaseObject* control,
                                const CGuiBaseObject* sourceControl, bool controlRule)
{
    button->AppendStyleFrom(source);
    // Moving the button only makes sense if its own block gave no position and the source button
    // did. Otherwise it stays where the styles left it.
    if (button->GivenKeys[GGK_Position] || !source->GivenKeys[GGK_Position]) {
        return;
    }
    // The stricter test of check boxes and bars: a control at exactly (0, 0) counts as having no
    // place of its own, and a source control with a position also rules out the move. Radio
    // buttons pass false and skip this test.
    if (controlRule && ((control->Position.x == 0.0f && control->Position.y == 0.0f) ||
                        sourceControl->GivenKeys[GGK_Position])) {
        return;
    }
    // A source button at (4, 0) inside a control at (100, 50) ends up at (104, 50). Its entries
    // are then shifted by that sum, because each one has its own Trans and does not follow the
    // button by itself.
    button->Position = source->Position + control->Position;
    for (int32_t i = 0; i < button->SpriteCount + button->TextCount; i++) {
        CSprite* sprite = GetSprite(button->EntrySprite(i));
        if (!sprite) continue;
        sprite->Trans = sprite->Trans + button->Position;
        // Entries from SpriteCount on are texts. Their new position must also be handed to the
        // text entry, or only the sprite that carries the text would have moved.
        if (i >= button->SpriteCount) {
            SetTextPosition(sprite->TextEntry, sprite->Trans);
        }
    }
}

static void CheckBoxButtonStep(CCheckBox* control, const CButton* source, const CGuiBaseObject* sourceControl)
{
    // The reset happens only for the first source. Resetting for each one would wipe what the
    // earlier sources had given the button.
    if (!control->ButtonSet) {
        control->Button.ResetForLoad();        // later sources append to this same button
        control->ButtonSet = true;
    }
    StyleEmbeddedButton(&control->Button, source, control, sourceControl, true);
}

// A scroll bar that its styles gave its three buttons is no longer refused.
static void RecountButtons(CScrollBar* bar) { bar->MissingButtons = bar->ButtonCount < 3; }
// This kind of bar has nothing to recount. The empty overload exists so that BarButtonStep can
// make the same call for both kinds.
static void RecountButtons(CDynamicRangeScrollBar*) {}

// Bars make the buttons a source has more of, up to three, and style the first three.
template <typename Bar>
static void BarButtonStep(Bar* control, const std::vector<const CButton*>& source, const CGuiBaseObject* sourceControl)
{
    // No more than three buttons are taken from a source. A bar with one button and a source with
    // five gets two new ones, and all three are then styled in order.
    const int32_t count = source.size() < 3 ? (int32_t)source.size() : 3;
    while ((int32_t)control->Buttons.ElementNum() < count) {
        CButton* button = control->Buttons.Add(new CButton);
        // A new button is reset before it is styled, so it starts with nothing marked as given and
        // can take every value the source offers. ButtonCount is raised with it to match the
        // container.
        button->ResetForLoad();
        control->ButtonCount++;
    }
    for (int32_t i = 0; i < count; i++) {
        StyleEmbeddedButton(control->Buttons[(uint32_t)i], source[(size_t)i], control, sourceControl, true);
    }
    // The recount comes last because it depends on the buttons that were just added.
    RecountButtons(control);
}

// Collects pointers to the source's buttons without copying them. The list must not outlive the
// source, which holds for BarButtonStep as it uses the list at once.
static std::vector<const CButton*> ButtonsOf(const CContainer<CButton>& buttons)
{
    std::vector<const CButton*> list;
    for (uint32_t i = 0; i < buttons.ElementNum(); i++) list.push_back(buttons[i]);
    return list;
}

// Lists only the buttons the class has loaded. The rest of the fixed array holds buttons no block
// has filled, which must not be taken for styles.
static std::vector<const CButton*> ButtonsOf(const CGuiClassObject* source)
{
    std::vector<const CButton*> list;
    for (int32_t i = 0; i < source->ClassButtonCount && i < CLASS_MAX_BUTTONS; i++) list.push_back(&source->ClassButtons[i]);
    return list;
}

// Scroll bars, dynamic-range bars and check boxes -------------------------------------------

static void EntrySprites(CGuiBaseObject* control, CContainer<int32_t>& sprites, int32_t* spriteCount,
                         const int32_t* source, int32_t sourceCount)
{
    // Works like BarSprites, with the list and its counter passed in so that scroll bars, check
    // boxes and radio buttons can share it. The adder has three things to keep in step: the list,
    // the control's counter and the local count that ends the filling loop.
    int32_t count = (int32_t)sprites.ElementNum();
    AppendSpriteList(
        control, &count, 1 << 20, source, sourceCount, ControlRule,
        [&]() {
            const int32_t index = CreateSprite();
            GetSprite(index)->Init();
            *sprites.Add(new int32_t) = index;
            (*spriteCount)++;
            count++;
            return GetSprite(index);
        },
        [&](int32_t i) { return GetSprite(*sprites[(uint32_t)i]); });
}

// Turns a list of separately allocated indexes into the plain array that the sprite step reads.
static std::vector<int32_t> EntryIds(const CContainer<int32_t>& sprites)
{
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < sprites.ElementNum(); i++) ids.push_back(*sprites[i]);
    return ids;
}

// The frame step: a bar whose block gave no frame takes every source's in turn (the last
// source that gives a value wins, as everywhere); it then has a frame to draw.
static void FrameStep(CSprite3x3Holder* frame, bool* frameSet, bool frameGiven, const CSprite3x3Holder* source)
{
    // A frame from the control's own block is kept whole, without taking even its unset values
    // from a source. A null source means the source has no frame to offer.
    if (frameGiven || !source) {
        return;
    }
    AppendStyleFrom(frame, source);
    *frameSet = *frameSet || frame->SpriteCount > 0;
}

int32_t AppendStyleFrom(CScrollBar* control, const CScrollBar* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom CScrollBar pointer proto is NULL");
        return 1;
    }
    // For two scroll bars both marker arrays use the same SBK_ numbering, so each value is tested
    // with one key on both sides.
    const bool* own = control->GivenBarKeys;
    const bool* from = proto->GivenBarKeys;
    CopyBarValue(own[SBK_Horizontal], from[SBK_Horizontal], &control->Horizontal, proto->Horizontal);
    CopyBarValue(own[SBK_SliderGraphicWidth], from[SBK_SliderGraphicWidth], &control->SliderGraphicWidth, proto->SliderGraphicWidth);
    CopyBarValue(own[SBK_SliderGraphicStart], from[SBK_SliderGraphicStart], &control->SliderGraphicStart, proto->SliderGraphicStart);
    CopyBarValue(own[SBK_SliderPosition], from[SBK_SliderPosition], &control->SliderPosition, proto->SliderPosition);
    CopyBarValue(own[SBK_SliderPositionMin], from[SBK_SliderPositionMin], &control->SliderPositionMin, proto->SliderPositionMin);
    CopyBarValue(own[SBK_SliderPositionMax], from[SBK_SliderPositionMax], &control->SliderPositionMax, proto->SliderPositionMax);
    CopyBarValue(own[SBK_SliderWidth], from[SBK_SliderWidth], &control->SliderWidth, proto->SliderWidth);
    CopyBarValue(own[SBK_HintSliderPosition], from[SBK_HintSliderPosition], &control->HintSliderPosition, proto->HintSliderPosition);
    CommonAndColor(control, proto, &control->OwnColor);
    // The buttons come after the common part because their placement depends on the control's
    // position.
    BarButtonStep(control, ButtonsOf(proto->Buttons), proto);
    const std::vector<int32_t> ids = EntryIds(proto->Sprites);
    EntrySprites(control, control->Sprites, &control->SpriteCount, ids.data(), (int32_t)ids.size());
    // A prototype offers its frame only if its own block gave one. Null is passed otherwise, and
    // FrameStep then does nothing.
    FrameStep(&control->Frame, &control->FrameSet, control->FrameGiven, proto->FrameGiven ? &proto->Frame : nullptr);
    return 0;
}

int32_t AppendStyleFrom(CScrollBar* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom CScrollBar pointer proto is NULL");
        return 1;
    }
    const bool* own = control->GivenBarKeys;
    // Class markers use CGK_ numbers while the bar uses SBK_ numbers, so every line pairs two
    // different names for the same value.
    const bool* from = source->ClassGivenKeys;
    CopyBarValue(own[SBK_Horizontal], from[CGK_Horizontal], &control->Horizontal, source->Horizontal);
    CopyBarValue(own[SBK_SliderGraphicWidth], from[CGK_SliderGraphicWidth], &control->SliderGraphicWidth, source->SliderGraphicWidth);
    CopyBarValue(own[SBK_SliderGraphicStart], from[CGK_SliderGraphicStart], &control->SliderGraphicStart, source->SliderGraphicStart);
    CopyBarValue(own[SBK_SliderPosition], from[CGK_SliderPosition], &control->SliderPosition, source->SliderPosition);
    CopyBarValue(own[SBK_SliderPositionMin], from[CGK_SliderPositionMin], &control->SliderPositionMin, source->SliderPositionMin);
    CopyBarValue(own[SBK_SliderPositionMax], from[CGK_SliderPositionMax], &control->SliderPositionMax, source->SliderPositionMax);
    CopyBarValue(own[SBK_SliderWidth], from[CGK_SliderWidth], &control->SliderWidth, source->SliderWidth);
    CopyBarValue(own[SBK_HintSliderPosition], from[CGK_HintSliderPosition], &control->HintSliderPosition, source->HintSliderPosition);
    CommonAndColor(control, source, &control->OwnColor);
    BarButtonStep(control, ButtonsOf(source), source);
    EntrySprites(control, control->Sprites, &control->SpriteCount, source->ClassSprites, source->ClassSpriteCount);
    // Of the frames a class can hold, only the first is used to style a bar.
    FrameStep(&control->Frame, &control->FrameSet, control->FrameGiven, source->HasFrames ? &source->ClassFrames[0] : nullptr);
    return 0;
}

int32_t AppendStyleFrom(CDynamicRangeScrollBar* control, const CDynamicRangeScrollBar* proto)
{
    if (!proto) {
        LogMessage(L"Error! CDynamicRangeScrollBar::AppendStyleFrom CDynamicRangeScrollBar pointer proto is NULL");
        return 1;
    }
    // This bar's markers are indexed with plain numbers: 0 stands for the orientation, 1 for the
    // slider width and 3 for the slider hint. Both arrays use this layout because both objects are
    // of the same kind.
    const bool* own = control->GivenBarKeys;
    const bool* from = proto->GivenBarKeys;
    CopyBarValue(own[0], from[0], &control->Horizontal, proto->Horizontal);
    CopyBarValue(own[1], from[1], &control->SliderWidth, proto->SliderWidth);
    CopyBarValue(own[3], from[3], &control->HintSliderPosition, proto->HintSliderPosition);
    CommonAndColor(control, proto, &control->OwnColor);
    BarButtonStep(control, ButtonsOf(proto->Buttons), proto);
    const std::vector<int32_t> ids = EntryIds(proto->Sprites);
    EntrySprites(control, control->Sprites, &control->SpriteCount, ids.data(), (int32_t)ids.size());
    FrameStep(&control->Frame, &control->FrameSet, control->FrameGiven, proto->FrameGiven ? &proto->Frame : nullptr);
    return 0;
}

int32_t AppendStyleFrom(CDynamicRangeScrollBar* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CDynamicRangeScrollBar::AppendStyleFrom CDynamicRangeScrollBar pointer proto is NULL");
        return 1;
    }
    const bool* own = control->GivenBarKeys;
    const bool* from = source->ClassGivenKeys;
    // The plain numbers belong to the bar and the CGK_ names to the class. These pairs must follow
    // the same layout as in the prototype version above.
    CopyBarValue(own[0], from[CGK_Horizontal], &control->Horizontal, source->Horizontal);
    CopyBarValue(own[1], from[CGK_SliderWidth], &control->SliderWidth, source->SliderWidth);
    CopyBarValue(own[3], from[CGK_HintSliderPosition], &control->HintSliderPosition, source->HintSliderPosition);
    CommonAndColor(control, source, &control->OwnColor);
    BarButtonStep(control, ButtonsOf(source), source);
    EntrySprites(control, control->Sprites, &control->SpriteCount, source->ClassSprites, source->ClassSpriteCount);
    FrameStep(&control->Frame, &control->FrameSet, control->FrameGiven, source->HasFrames ? &source->ClassFrames[0] : nullptr);
    return 0;
}

int32_t AppendStyleFrom(CCheckBox* control, const CCheckBox* proto)
{
    if (!proto) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom CCheckBox pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, proto, &control->OwnColor);
    // A prototype without a button of its own is skipped. Otherwise the check box would be marked
    // as having a button that no source had described.
    if (proto->ButtonSet) CheckBoxButtonStep(control, &proto->Button, proto);
    const std::vector<int32_t> ids = EntryIds(proto->Sprites);
    EntrySprites(control, control->Sprites, &control->SpriteCount, ids.data(), (int32_t)ids.size());
    // The strip is laid out again after each source, since the button, its type or the sprites may
    // just have changed. Fewer than three sprites cannot form two caps and a middle. Check boxes
    // do this for type 2 only, radio buttons for types 2 and 3.
    if (control->Button.ButtonType == 2 && control->Sprites.ElementNum() >= 3) control->LayoutStrip();
    return 0;
}

int32_t AppendStyleFrom(CCheckBox* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CSpriteHolder::AppendStyleFrom CCheckBox pointer proto is NULL");
        return 1;
    }
    CommonAndColor(control, source, &control->OwnColor);
    CheckBoxButtonStep(control, &source->ClassButtons[0], source);
    EntrySprites(control, control->Sprites, &control->SpriteCount, source->ClassSprites, source->ClassSpriteCount);
    if (control->Button.ButtonType == 2 && control->Sprites.ElementNum() >= 3) control->LayoutStrip();
    return 0;
}

int32_t AppendStyleFrom(CRadioButton* control, const CRadioButton* proto)
{
    if (!proto) {
        LogMessage(L"Error! CRadioButton::AppendStyleFrom CRadioButton pointer proto is NULL");
        return 1;
    }
    // Group and type each have a marker of their own. Taking them from a prototype does not set
    // these markers, so a later source can still replace them.
    if (!control->GroupSet && proto->GroupSet) control->GroopIndex = proto->GroopIndex;
    if (!control->TypeSet && proto->TypeSet) control->Type = proto->Type;
    CommonAndColor(control, proto, &control->OwnColor);
    // The last argument is false, so a radio button's button is moved to the control even if the
    // control is at (0, 0) or the source control has a position.
    if (proto->ButtonSet) StyleEmbeddedButton(&control->Button, &proto->Button, control, proto, false);
    const std::vector<int32_t> ids = EntryIds(proto->Sprites);
    EntrySprites(control, control->Sprites, &control->SpriteCount, ids.data(), (int32_t)ids.size());
    // The type is read only now because the button step may have just taken it from the source.
    const int32_t type = control->Button.ButtonType;
    if ((type == 2 || type == 3) && control->Sprites.ElementNum() >= 3) control->LayoutStrip();
    return 0;
}

int32_t AppendStyleFrom(CRadioButton* control, const CGuiClassObject* source)
{
    if (!source) {
        LogMessage(L"Error! CRadioButton::AppendStyleFrom CRadioButton pointer proto is NULL");
        return 1;
    }
    if (!control->GroupSet && source->ClassGivenKeys[CGK_GroopIndex]) control->GroopIndex = source->GroopIndex;
    // RadioType was filled by the same "Type:" key that sets the class's ButtonType, so one number
    // in the class can reach both the radio button and its embedded button.
    if (!control->TypeSet && source->ClassGivenKeys[CGK_RadioType]) control->Type = source->RadioType;
    CommonAndColor(control, source, &control->OwnColor);
    StyleEmbeddedButton(&control->Button, &source->ClassButtons[0], control, source, false);
    EntrySprites(control, control->Sprites, &control->SpriteCount, source->ClassSprites, source->ClassSpriteCount);
    const int32_t type = control->Button.ButtonType;
    if ((type == 2 || type == 3) && control->Sprites.ElementNum() >= 3) control->LayoutStrip();
    return 0;
}

// The three passes -------------------------------------------------------------------------

template <typename T>
static void ApplyStylesOfKind(CGuiPanel* panel, T* control)
{
    // Three passes run from weak to strong: prototypes without a class name, then class objects,
    // then prototypes with one. Since no step marks a copied value as given, each pass overwrites
    // the one before. If the three give a button the types 1, 2 and 3, it ends with 3, unless its
    // own block set a type, which then stays. Changing the order of the passes changes which style
    // wins.
    const uint32_t sheets = panel->StyleListIndexes.ElementNum();
    auto prototypes = [&](uint32_t s) {
        // The cast is valid only if the control's TypeCode names the list that holds objects of
        // type T. The list may be null, so every loop over it tests for that first.
        return static_cast<CContainer<T>*>(GetAbstractListFromPanelStyleShets(*panel->StyleListIndexes[s], control->TypeCode));
    };
    for (uint32_t s = 0; s < sheets; s++) {
        CContainer<T>* list = prototypes(s);
        for (uint32_t p = 0; list && p < list->ElementNum(); p++) {
            // Prototypes with a class name are left for the third pass, where they apply only to
            // controls that ask for that class.
            if (!(*list)[p]->HasClassName) AppendStyleFrom(control, (*list)[p]);
        }
    }
    // Class names form the outer loop and sheets the inner one. A class named later by the control
    // therefore beats one named earlier, whichever sheets they come from, and for the same class
    // the later sheet wins.
    for (uint32_t c = 0; c < control->UseClasses.ElementNum(); c++) {
        const wChar* name = control->UseClasses[c]->Name;
        for (uint32_t s = 0; s < sheets; s++) {
            const int32_t index = *panel->StyleListIndexes[s];
            // The table is read directly here, so the index needs its own range check. A bad index
            // is skipped without a message because the first pass has already logged it.
            if (index < 0 || (uint32_t)index >= StyleSheetTable.ElementNum()) continue;
            CGuiStyle* style = StyleSheetTable[(uint32_t)index];
            for (uint32_t o = 0; o < style->ClassObject.ElementNum(); o++) {
                // The search does not stop at the first match: several class objects with the same
                // name in one sheet are all applied, in the order they are stored.
                if (CompareWchar(style->ClassObject[o]->ClassName, name)) {
                    AppendStyleFrom(control, (const CGuiClassObject*)style->ClassObject[o]);
                }
            }
        }
    }
    for (uint32_t c = 0; c < control->UseClasses.ElementNum(); c++) {
        const wChar* name = control->UseClasses[c]->Name;
        for (uint32_t s = 0; s < sheets; s++) {
            CContainer<T>* list = prototypes(s);
            for (uint32_t p = 0; list && p < list->ElementNum(); p++) {
                T* proto = (*list)[p];
                // Named prototypes come last, so for a control that uses their class they override
                // both the unnamed prototypes and the class objects. The name is compared only if
                // HasClassName is set.
                if (proto->HasClassName && CompareWchar(proto->ClassName, name)) AppendStyleFrom(control, (const T*)proto);
            }
        }
    }
}

// One entry point per kind of control. The template is local to this source, so these overloads
// are what other code can call, and a new kind needs its own line here as well as both versions of
// AppendStyleFrom and a list in GetAbstractListFromPanelStyleShets.
void ApplyStyles(CGuiPanel* panel, CSpriteHolder* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CSprite3x3Holder* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CSprite3x1Holder* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CProgressBar* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CScrollBar* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CDynamicRangeScrollBar* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CCheckBox* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CRadioButton* control) { ApplyStylesOfKind(panel, control); }
void ApplyStyles(CGuiPanel* panel, CButton* control) { ApplyStylesOfKind(panel, control); }
