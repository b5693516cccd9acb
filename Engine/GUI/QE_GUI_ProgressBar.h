#pragma once
// A bar that shows an integer value between a minimum and a maximum, filled from its
// start. It takes no input: the owner writes BarPosition (and the range when needed) and
// the per-frame update clamps the value and stretches the fill. The bar is one sprite
// (the fill) or three (start cap, stretched middle, end cap); a bar of any other sprite
// count is drawn as loaded.

#include "QE_GUI_BaseObject.h"

#include <cstdint>

class QE_TokenReader;

// One marker per own keyword of a "ProgressBar:" block, read by style inheritance.
enum ProgressBarGivenKey {
    PGK_Horizontal, PGK_BarPosition, PGK_PositionMin, PGK_PositionMax, PGK_GraphicWidth, PGK_Width,
    PGK_HintPosition,
    PGK_Count
};

class CProgressBar : public CGuiBaseObject {
public:
    bool                Horizontal;            // the fill grows along x; false: upward along y
    int32_t             BarPosition;
    int32_t             PositionMin;
    int32_t             PositionMax;
    float               GraphicWidth;          // drawn length of a full bar, in pixels
    float               Width;                 // length of the fill image along the bar at scale 1
    CContainer<int32_t> Sprites;               // sprite entries, in block order
    int32_t             SpriteCount;
    bool                HintPosition;          // kept and inherited; nothing reads it
    bool                OwnColor;              // the block gave "Color:"
    bool                GivenBarKeys[PGK_Count];

    CProgressBar();
    ~CProgressBar();
    int32_t Load(QE_TokenReader& reader);      // one "ProgressBar:" block, from its first token
    int32_t Update();                          // clamps the value and stretches the fill
    int32_t SetPosition(const qeFloat2& position);   // relative to the panel
    int32_t SetColorRGB(const qeFloat3& color);      // sprites without their own "Color:"
    int32_t SetVisible(bool visible);
    int32_t GetSpriteIndex(int32_t i, int32_t n) const;
    float   GetFillFraction() const;           // the fill's scale for the current value
    void    CheckLoaded() const;               // warns about a bar that cannot show its value
    void    ReleaseSprites();                  // gives the sprites back and empties the list
};
