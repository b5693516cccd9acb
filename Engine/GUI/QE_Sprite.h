#pragma once
// Sprites: the textured rectangles, text lines and bands that everything in the GUI is
// drawn with. Controls never own sprite objects; they keep 32-bit indices into one
// global table, SpriteTable, so that styles, clones and the drawing can address any
// sprite by number. Released indices are recycled through the FreeSpriteIndices bag.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include "QE_Ids.h"

#include <cstdint>

class QE_FileIO;
class QE_TokenReader;

const int32_t SpriteKindImage = 0;
const int32_t SpriteKindText  = 1;
const int32_t SpriteKindLine  = 2;

const uint32_t SPRITE_TABLE_CAPACITY  = 16000;
const uint32_t SPRITE_TABLE_GROW_STEP = 1500;

// Bits of CSprite::EffectFlags.
const uint32_t SpriteEffectBlurBackground  = 1u << 10;
const uint32_t SpriteEffectGlowNotOccluded = 1u << 12;
const uint32_t SpriteEffectGlowColorGiven  = 1u << 13;
const uint32_t SpriteEffectInverseGlow     = 1u << 14;
const uint32_t SpriteEffectInverseAlpha    = 1u << 15;
const int      SpriteGlowGradientShift     = 16;   // bits 16-23
const int      SpriteAlphaGradientShift    = 24;   // bits 24-31

enum SpriteGlowMode : int32_t {
    SpriteGlowNone      = 0,
    SpriteGlowIntensity = 1,                   // GlowIntensity applies
    SpriteGlowPoint     = 2,                   // GlowPoint applies
};

// One marker per "Sprite:" keyword that the block gave, in this order.
enum SpriteGivenKey {
    SGK_Scale, SGK_Size, SGK_Center, SGK_Trans, SGK_Trans2, SGK_Rotation, SGK_Transparent,
    SGK_BlendMod, SGK_SourceRect, SGK_Sort, SGK_Color, SGK_Texture, SGK_GlowIntensity,
    SGK_SamplerState, SGK_SamplerTile, SGK_AlphaGradientType, SGK_GlowGradientType,
    SGK_AlphaPoint, SGK_OccludeGlow, SGK_GlowColor, SGK_GlowPoint, SGK_InverseAlpha,
    SGK_InverseGlow, SGK_BlurBackground,
    SGK_Count
};

class CSprite {
public:
    int32_t        Index;                      // own index in SpriteTable
    bool           InUse;                      // handed out; cleared by ReleaseSprite
    bool           Visible;
    int32_t        TextureId;                  // -1 none, else a texture id (QE_Ids.h: slot, movie or render target)
    int32_t        Kind;                       // SpriteKindImage, SpriteKindText or SpriteKindLine
    int32_t        TextEntry;                  // text sprites: text entry drawn in the sprite's place
    qeFloat2       Trans;                      // top-left corner, relative to the panel origin
    qeFloat2       Scale;
    qeFloat2       Size;                       // logical size for layout and hit tests
    qeFloat2       Center;                     // rotation origin, in scaled sprite units
    qeFloat4       SourceRect;                 // left, right, top, bottom in texture pixels
    qeFloat3       Color;
    qeFloat2       Offset;                     // "Trans:" as read: the offset inside the holder
    qeFloat2       Trans2;                     // second end point of a line sprite
    float          Rotation;                   // radians
    int32_t        BlendMod;
    float          Transparent;                // alpha
    int32_t        Sort;                       // 8 selects CornerColors
    float          GlowIntensity;
    SpriteGlowMode GlowMode;                   // setting one mode clears the other
    qeFloat4       GlowPoint;                  // third and fourth component swapped against the file
    int32_t        SamplerState;               // 1 clamp, 2 wrap, 3 mirror, 0 other
    qeFloat2       SamplerTile;                // kept and copied only
    uint32_t       EffectFlags;
    qeFloat4       AlphaPoint;                 // third and fourth component swapped against the file
    qeFloat4       GlowColor;
    qeFloat4       CornerColors[4];            // filled by the code that uses Sort 8; Init leaves them
    bool           FlippedY;                   // swaps the vertical texture coordinates
    bool           GivenKeys[SGK_Count];       // keywords the sprite's own block gave

    CSprite();

    void Init();                               // every defaulted field, InUse and Visible
    static int32_t Load(CSprite* sprite, QE_TokenReader& reader);   // one "Sprite:" block
    static int32_t Load(CSprite* sprite, QE_FileIO* file);          // the same from a file's current position
    static void    CopyTo(const CSprite* source, CSprite* target); // look and a texture reference
    // Copies what this sprite's block left unset from a prototype (style sheets); 1 for a null proto.
    int32_t        AppendStyleFromSprite(const CSprite* proto);
    void           SetTexture(const wChar* name, int32_t loadOption, bool force);

    // Small accessors.
    qeFloat4 GetGlowColor() const { return GlowColor; }
    qeFloat4 GetGlowPoint() const { return GlowPoint; }
    qeFloat4 GetAlphaPoint() const { return AlphaPoint; }
    int32_t  GetAlphaGradientType() const { return (int32_t)(EffectFlags >> SpriteAlphaGradientShift) & 0xFF; }
    int32_t  GetGlowGradientType() const { return (int32_t)(EffectFlags >> SpriteGlowGradientShift) & 0xFF; }
    int32_t  GetSamplerState() const { return SamplerState; }
    qeFloat2 GetSamplerTile() const { return SamplerTile; }
    bool     IsEffectBit(uint32_t bit) const { return (EffectFlags & bit) != 0; }
    void     SetEffectBit(uint32_t bit) { EffectFlags |= bit; }
    void     ClearEffectBit(uint32_t bit) { EffectFlags &= ~bit; }
    void     SetGlowColor(const qeFloat4& color);          // also marks the colour as given
    void     SetGlowIntensity(float intensity);            // selects intensity mode
    void     SetGlowPoint(const qeFloat2& point, float third, float fourth);   // selects point mode
    void     SetAlphaPoint(const qeFloat2& point, float third, float fourth);
    void     SetAlphaGradientType(int32_t type);
    void     SetGlowGradientType(int32_t type);
    void     SetSamplerState(int32_t state) { SamplerState = state; }
    void     SetSamplerTile(const qeFloat2& tile) { SamplerTile = tile; }
};

extern CContainer<CSprite> SpriteTable;        // every slot ever created; slots are never removed
extern CContainer<int32_t> FreeSpriteIndices;  // released indices, used as a bag

int32_t  CreateSprite();                       // an index whose record the caller resets with Init
void     ReleaseSprite(CSprite* sprite);       // drops the texture reference and recycles the index
CSprite* GetSprite(int32_t index);             // null outside the table
int32_t  TakeFreeSpriteIndex();                // pops the bag; -1 when empty
void     ReleaseSpriteTable();                 // exit: frees every record and both arrays

// Code of a gradient word: 1..4 the "Ex" kinds, 6..9 the plain kinds, 5 any other word.
int32_t  GetGradientTypeFromName(const wChar* name);
int32_t  GetSamplerStateFromName(const wChar* name);

// Narrow-to-wide copies for other subsystems: at most n - 1 characters, terminated.
wChar*   WidenNarrowString(const char* source, wChar* target, int n);
int      WidenNarrowStringCount(const char* source, wChar* target, int n);
