#pragma once
// Keyboard and pad navigation over a column (or row) of a launcher panel's buttons: an
// ordered list of the panel's buttons and a current index, moved by the up and down (or
// left and right) actions with a repeat every 0.2 s while held, skipping hidden and
// disabled buttons, highlighting the current one and clicking it on the enter action.
// Any mouse movement hands the panel back to the mouse until the next key or pad action.

#include "QE_Container.h"
#include "QE_GUI_Controls.h"
#include "QE_InputActions.h"

#include <cstdint>

class CGuiPanel;

const float PANEL_BUTTON_REPEAT_SECONDS = 0.2f;

class QE_PanelButtonList {
public:
    int32_t             CurrentIndex;
    int32_t             ListType;              // 0 up and down, 1 left and right
    uint8_t             Enabled;
    CContainer<CButton> Buttons;               // not owned: the panel owns its buttons
    uint8_t             MouseMode;             // the mouse drives the panel; the list waits
    float               RepeatTimer;           // seconds a navigation action has been held

    QE_PanelButtonList();
    ~QE_PanelButtonList();
    QE_PanelButtonList(const QE_PanelButtonList&) = delete;
    QE_PanelButtonList& operator=(const QE_PanelButtonList&) = delete;

    void AddButton(CButton* button);
    void Clear();
    void SelectButtonWithIndex(const int& index);
    int  UpdatePanelButtonList();              // 0 no step, 1 forward, 2 back
    void Update();

private:
    void Step(int direction);                  // +1 or -1, past hidden and disabled buttons
    bool IsSelectable(int index) const;
};

// The launcher's additions to the panels.
void HideAllPanelControls(CGuiPanel* panel);
