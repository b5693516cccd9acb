#pragma once
// A strip of controls under one three-part frame: up to 16 buttons, 8 radio buttons and
// 16 check boxes held in the toolbar itself (look-ups by key name do not find them). The
// toolbar updates its children and keeps its radio groups apart from the panel's.

#include "QE_GUI_CheckBox.h"

#include <cstdint>

class QE_TokenReader;

const int TOOLBAR_MAX_BUTTONS = 16;
const int TOOLBAR_MAX_RADIO_BUTTONS = 8;
const int TOOLBAR_MAX_CHECK_BOXES = 16;

class CToolBar : public CGuiBaseObject {
public:
    CSprite3x1Holder    Frame;
    CContainer<int32_t> Sprites;
    CButton             ToolButtons[TOOLBAR_MAX_BUTTONS];
    int32_t             ToolButtonCount;
    CRadioButton        ToolRadioButtons[TOOLBAR_MAX_RADIO_BUTTONS];
    int32_t             ToolRadioCount;
    CCheckBox           ToolCheckBoxes[TOOLBAR_MAX_CHECK_BOXES];
    int32_t             ToolCheckBoxCount;

    CToolBar();
    ~CToolBar();
    int32_t Load(QE_TokenReader& reader);
    int32_t Update();
    int32_t SetSize(const qeFloat2& size);
    int32_t UpdatePosition(const qeFloat2& panelOrigin);
    int32_t SetVisible(bool visible);
    void    ReleaseSprites();                  // frame, entries and the children's sprites
    void    Release();
};
