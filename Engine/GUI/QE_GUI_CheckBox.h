#pragma once
// A two-state control: its embedded button takes the click, the box keeps Checked and
// shows or hides its sprite entries by that state (and by hover for type 1). Toggled and
// PressedInside describe the current frame only.

#include "QE_GUI_Controls.h"   // the embedded button

#include <cstdint>

class QE_TokenReader;

const int CHECKBOX_CAPTION_CAPACITY = 256;

class CCheckBox : public CGuiBaseObject {
public:
    int32_t             Type;                  // visibility rule: 0 or 1
    bool                Checked;
    CContainer<int32_t> Sprites;               // "Sprite:" and "Text:" entries in block order
    int32_t             SpriteCount;
    int32_t             TextCount;
    CButton             Button;
    wChar               Caption[CHECKBOX_CAPTION_CAPACITY];
    bool                PressedInside;
    bool                Toggled;
    bool                OwnColor;
    bool                TypeSet;
    bool                ButtonSet;

    CCheckBox();
    ~CCheckBox();
    int32_t  Load(QE_TokenReader& reader);
    int32_t  Update();
    int32_t  ApplyButtonState(bool mouseWasFree);   // toggle, entry visibility and hover of this frame
    int32_t  UpdatePosition(const qeFloat2& panelOrigin);
    int32_t  SetPosition(const qeFloat2& position);
    int32_t  SetColorRGB(const qeFloat3& color);
    int32_t  SetText(const wChar* text);
    int32_t  GetSpriteIndex(int32_t i, int32_t n) const;
    CButton* GetButton() { return ButtonSet ? &Button : nullptr; }
    bool     CheckButton(const wChar* path) const;   // after styles: a box without a button warns
    void     LayoutStrip();                    // entries 0..2 across the button's width
    void     ReleaseSprites();                 // the entries' sprites (the button's go with the panel's buttons)
    void     Release();
};

// One of a group: radio buttons of one list with equal GroopIndex. The owner (the panel
// update or a toolbar) unchecks the rest of the group after a click.
class CRadioButton : public CGuiBaseObject {
public:
    int32_t             Type;                  // visibility rule 0..3
    bool                Checked;
    CContainer<int32_t> Sprites;
    int32_t             SpriteCount;
    CButton             Button;
    wChar               Caption[CHECKBOX_CAPTION_CAPACITY];
    bool                Changed;               // became checked this frame
    bool                Clicked;               // clicked or selected this frame
    int32_t             GroopIndex;
    bool                OwnColor;
    bool                ButtonSet;
    bool                GroupSet;
    bool                TypeSet;

    CRadioButton();
    ~CRadioButton();
    int32_t  Load(QE_TokenReader& reader);
    int32_t  Update();
    int32_t  ApplyButtonState(bool mouseWasFree);
    int32_t  UpdateVisuals();
    int32_t  Select();
    int32_t  Reset();
    int32_t  ResetForShow();                   // its panel is shown: unchecked, button reset and run
    int32_t  SetVisible(bool visible);         // hiding also clears Checked, Changed and Clicked
    int32_t  SetText(const wChar* text);       // every text sprite and the caption (cut to its size)
    void     SetVisibleState(bool visible) { SetVisible(visible); }
    int32_t  UpdatePosition(const qeFloat2& panelOrigin);
    int32_t  SetPosition(const qeFloat2& position);
    int32_t  SetColorRGB(const qeFloat3& color);
    int32_t  GetSpriteIndex(int32_t i, int32_t n) const;
    CButton* GetButton() { return ButtonSet ? &Button : nullptr; }
    bool     CheckButton(const wChar* path) const;   // after styles: a radio button without a button warns
    void     LayoutStrip();
    void     ReleaseSprites();
    void     Release();
};
