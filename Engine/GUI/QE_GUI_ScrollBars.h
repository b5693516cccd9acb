#pragma once
// Scroll bars and sliders: an integer position moved along a track by a thumb button (and,
// for scroll bars, two arrow buttons), drawn over a nine-part frame. The per-frame update
// runs the buttons and then ApplyInput with the pointer's coordinate along the bar, so
// that the drag rules can be driven with scripted button states.

#include "QE_GUI_Controls.h"   // the frame and button parts

#include <cstdint>

class QE_TokenReader;

enum ScrollBarGivenKey {
    SBK_Horizontal, SBK_SliderGraphicWidth, SBK_SliderGraphicStart, SBK_SliderPosition, SBK_SliderPositionMin,
    SBK_SliderPositionMax, SBK_SliderWidth, SBK_HintSliderPosition,
    SBK_Count
};

// Button 0 decreases the position, button 1 increases it, button 2 is the thumb.
class CScrollBar : public CGuiBaseObject {
public:
    bool                Disabled;
    bool                Horizontal;
    int32_t             SliderPosition;
    int32_t             SliderPositionMin;
    int32_t             SliderPositionMax;
    float               SliderGraphicWidth;    // track length
    float               SliderGraphicStart;    // where position 0 puts the thumb
    float               SliderWidth;           // thumb length
    CSprite3x3Holder    Frame;
    bool                FrameSet;              // the bar has a frame, of its block or its styles
    bool                FrameGiven;            // its block gave "Sprite3x3Holder:" (styles never set it)
    CContainer<int32_t> Sprites;
    int32_t             SpriteCount;
    CContainer<CButton> Buttons;
    int32_t             ButtonCount;
    bool                Dragging;
    int32_t             DragStartCursor;
    int32_t             DragStartPosition;
    bool                HintSliderPosition;
    bool                Changed;
    bool                OwnColor;
    qeFloat2            ButtonOffset;
    float               SliderSpriteAddSizeX;
    bool                GivenBarKeys[SBK_Count];
    bool                MissingButtons;        // fewer than three buttons: refused, never indexed

    CScrollBar();
    ~CScrollBar();
    int32_t           Load(QE_TokenReader& reader, const qeFloat2& vPos);
    bool              CheckButtons(const wChar* path);   // after styles: fewer than three buttons warns and disables
    int32_t           Update();
    int32_t           ApplyInput(float pointer);   // arrows, drag, clamp and thumb, from the buttons' states
    int32_t           SetSize(const qeFloat2& size);
    int32_t           SetPosition(const qeFloat2& position);
    int32_t           UpdatePosition(const qeFloat2& panelOrigin);
    int32_t           SetColorRGB(const qeFloat3& color);
    int32_t           SetVisible(bool visible);
    int32_t           GetSpriteIndex(int32_t i, int32_t n) const;
    CButton*          GetButton(int32_t i, int32_t n);
    CSprite3x3Holder* GetSprite3x3Holder() { return FrameSet ? &Frame : nullptr; }
    void              ReleaseSprites();            // the frame's and the entries' sprites
    void              Release();                   // deletes the entry holders and the buttons
    void              ReleaseAll();                // the buttons' sprites, ReleaseSprites, then Release
};

// A range selector along x: button 0 is the left end, button 1 the right end, button 2
// the middle that spans the selection. The results are StartFraction, Zoom and Changed.
class CDynamicRangeScrollBar : public CGuiBaseObject {
public:
    float               Zoom;                  // bar width / SliderWidth
    float               StartFraction;         // SliderStart / bar width
    float               MinMiddleButtonWidth;
    float               SliderWidth;           // the selection, end buttons included
    float               SliderStart;           // from the bar's left edge
    float               DragAnchor;
    bool                DraggingMiddle;
    bool                DraggingLeft;
    bool                DraggingRight;
    bool                Disabled;
    bool                Horizontal;
    CSprite3x3Holder    Frame;
    bool                FrameSet;              // the bar has a frame, of its block or its styles
    bool                FrameGiven;            // its block gave "Sprite3x3Holder:" (styles never set it)
    CContainer<int32_t> Sprites;
    int32_t             SpriteCount;
    CContainer<CButton> Buttons;
    int32_t             ButtonCount;
    bool                HintSliderPosition;
    bool                Changed;
    bool                OwnColor;
    bool                GivenBarKeys[4];       // Horizontal, SliderWidth, SliderStart, HintSliderPosition

    CDynamicRangeScrollBar();
    ~CDynamicRangeScrollBar();
    int32_t Load(QE_TokenReader& reader, const qeFloat2& vPos);
    bool    CheckButtons(const wChar* path);   // after styles: fewer than three buttons warns
    int32_t Update();
    int32_t ApplyInput(float pointer);
    int32_t LayoutButtons();
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPosition(const qeFloat2& position);
    int32_t UpdatePosition(const qeFloat2& panelOrigin);
    int32_t SetColorRGB(const qeFloat3& color);
    int32_t SetVisible(bool visible);
    int32_t GetSpriteIndex(int32_t i, int32_t n) const;
    CButton* GetButton(int32_t i, int32_t n);
    CSprite3x3Holder* GetSprite3x3Holder() { return FrameSet ? &Frame : nullptr; }
    void    ReleaseSprites();
    void    Release();
};

class CSlider : public CGuiBaseObject {
public:
    bool                Horizontal;
    int32_t             SliderPosition;
    int32_t             SliderPositionMin;
    int32_t             SliderPositionMax;
    float               SliderGraphicWidth;
    float               SliderWidth;
    int32_t             LastPosition;
    CSprite3x3Holder    Frame;
    bool                FrameSet;
    CContainer<int32_t> Sprites;
    CContainer<CButton> Buttons;               // button 0 is the thumb
    qeFloat2            ButtonOffset;
    bool                Dragging;
    int32_t             DragStartCursor;
    int32_t             DragStartPosition;
    bool                HintSliderPosition;
    bool                Changed;

    CSlider();
    ~CSlider();
    int32_t Load(QE_TokenReader& reader);
    int32_t Update();
    int32_t ApplyInput(int32_t pointer);
    int32_t SetSize(const qeFloat2& size);
    int32_t SetPosition(const qeFloat2& position);
    int32_t UpdatePosition(const qeFloat2& panelOrigin);
    int32_t SetVisible(bool visible);
    float   GetStep() const;
    void    ReleaseSprites();
    void    Release();
};
