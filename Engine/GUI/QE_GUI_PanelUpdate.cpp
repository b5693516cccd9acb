// The per-frame panel update: the modal rule, mouse ownership from the top panel down,
// radio groups, click-script release on visibility changes, fades and edit focus.

#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"

bool              GuiMouseFree = true;
bool              MouseWheelFree = true;
FocusedEditBoxRef FocusedEditBox = { -1, -1 };

// An open drop-down list lies over the other controls of its panel: its combo box is
// updated before them, and not a second time in the panel's control loop.
static CComboBox* OpenComboUpdatedFirst = nullptr;

static int32_t FindModalPanel()
{
    int32_t modal = -1;
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        if (PanelTable[i]->Visible && PanelTable[i]->WindowStyle == 1) {
            modal = (int32_t)i;
        }
    }
    return modal;
}

/*
=================
CheckVisibilityChange

Outside the game program a panel that changed visibility gives back its buttons' click
scripts to the script pool.
=================
*/
static void CheckVisibilityChange(CGuiPanel* panel)
{
    if (!panel->KeyName[0] || panel->Visible == panel->PreviousVisible) {
        return;
    }
    if (QEngine->ApplicationKind != APPLICATION_GAME) {
        CButton::CleanScriptsOfPanel(panel);
    }
    panel->PreviousVisible = panel->Visible;
}

/*
=================
ApplyRadioGroup

A radio button clicked this frame unchecks every other radio button of its group in
the same panel; their Changed flags are left alone.
=================
*/
static void ApplyRadioGroup(CGuiPanel* panel, uint32_t clickedIndex)
{
    CRadioButton* clicked = panel->RadioButton[clickedIndex];
    if (!clicked->Clicked) {
        return;
    }
    for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
        CRadioButton* other = panel->RadioButton[i];
        if (i != clickedIndex && other->GroopIndex == clicked->GroopIndex) {
            other->Checked = false;
        }
    }
}

/*
=================
UpdateControl

The kinds' own per-frame updates come with the kinds; the panel already keeps the
order (top control first) and the rules that span controls.
=================
*/
static void UpdateControl(CGuiPanel* panel, const DrawListEntry& entry)
{
    switch (entry.Kind) {
    case DLK_SpriteHolder:
        panel->SpriteHolder[(uint32_t)entry.Index]->Update();
        break;
    case DLK_Sprite3x3Holder:
        panel->Sprite3x3Holder[(uint32_t)entry.Index]->Update();
        break;
    case DLK_Sprite3x1Holder:
        panel->Sprite3x1Holder[(uint32_t)entry.Index]->Update();
        break;
    case DLK_Button:
        panel->Button[(uint32_t)entry.Index]->UpdateButton(true);
        break;
    case DLK_Label:
        panel->Label[(uint32_t)entry.Index]->Update();
        break;
    case DLK_EditBox:
        panel->EditBox[(uint32_t)entry.Index]->Update();
        break;
    case DLK_SmoothScrollListBox:
        panel->SmoothScrollListBox[(uint32_t)entry.Index]->Update();
        break;
    case DLK_ToolBar:
        panel->ToolBar[(uint32_t)entry.Index]->Update();
        break;
    case DLK_CheckBox:
        panel->CheckBox[(uint32_t)entry.Index]->Update();
        break;
    case DLK_ScrollBar:
        panel->ScrollBar[(uint32_t)entry.Index]->Update();
        break;
    case DLK_DynamicRangeScrollBar:
        panel->DynamicRangeScrollBar[(uint32_t)entry.Index]->Update();
        break;
    case DLK_Slider:
        panel->Slider[(uint32_t)entry.Index]->Update();
        break;
    case DLK_ProgressBar:
        panel->ProgressBar[(uint32_t)entry.Index]->Update();
        break;
    case DLK_TextBox:
        panel->TextBox[(uint32_t)entry.Index]->Update();
        break;
    case DLK_RadioButton:
        panel->RadioButton[(uint32_t)entry.Index]->Update();
        ApplyRadioGroup(panel, (uint32_t)entry.Index);
        break;
    case DLK_ListBox:
        panel->ListBox[(uint32_t)entry.Index]->Update();
        break;
    case DLK_ComboBox:
        if (panel->ComboBox[(uint32_t)entry.Index] != OpenComboUpdatedFirst) {
            panel->ComboBox[(uint32_t)entry.Index]->Update();
        }
        break;
    default:
        break;
    }
}

static void UpdateVisiblePanel(CGuiPanel* panel, int32_t modal, const qeFloat2& pointer)
{
    QEngine->VisiblePanelCount++;
    if (modal >= 0) {
        GuiMouseFree = panel->PanelId == modal;
    }
    // The controls, the open combo list first among them, see the pointer in GUI units;
    // the window frame scales the screen pointer itself.
    const qeFloat2 scaled = QEngine->GuiScaling ? qeFloat2(pointer.x / QEngine->GuiScaleX, pointer.y / QEngine->GuiScaleY)
                                                : pointer;
    Input.Cursor.renderPos = scaled;
    OpenComboUpdatedFirst = nullptr;
    for (uint32_t i = 0; i < panel->ComboBox.ElementNum(); i++) {
        if (panel->ComboBox[i]->Open) {
            OpenComboUpdatedFirst = panel->ComboBox[i];
            OpenComboUpdatedFirst->Update();
            GuiMouseFree = false;
            break;
        }
    }
    Input.Cursor.renderPos = pointer;
    panel->UpdateWindowFrame();
    Input.Cursor.renderPos = scaled;
    for (int32_t i = (int32_t)panel->GuiObjectElementDrawList.ElementNum() - 1; i >= 0; i--) {
        UpdateControl(panel, *panel->GuiObjectElementDrawList[(uint32_t)i]);
    }
    Input.Cursor.renderPos = pointer;
    OpenComboUpdatedFirst = nullptr;
}

/*
=================
UpdatePanelFade

Fade-out lowers Alpha in proportion to the timer and hides the panel when the timer
runs out; fade-in keeps Alpha at 0 through the delay and then rises linearly.
=================
*/
static void UpdatePanelFade(CGuiPanel* panel, float delta)
{
    if (panel->TransitionState == 2) {
        panel->TransitionTimer -= delta;
        if (panel->TransitionTimer < 0.0f) {
            panel->Visible = false;
            panel->TransitionState = 0;
            panel->TransitionTimer = 0.0f;
        }
        panel->Alpha = panel->TransitionTime > 0.0f
                           ? panel->TransitionTimer * panel->TransitionStartAlpha / panel->TransitionTime
                           : 0.0f;
        return;
    }
    if (panel->TransitionState != 1) {
        return;
    }
    float fadeTime = panel->TransitionTime - panel->TransitionDelay;
    if (fadeTime < 0.000001f && fadeTime > -0.000001f) {
        fadeTime = 0.000001f;
    }
    panel->TransitionTimer -= delta;
    if (panel->TransitionTimer < fadeTime) {
        if (panel->TransitionTimer < 0.0f) {
            panel->TransitionState = 0;
            panel->TransitionTimer = 0.0f;
        }
        panel->Alpha = (1.0f - panel->TransitionTimer / fadeTime) * (1.0f - panel->TransitionStartAlpha) +
                       panel->TransitionStartAlpha;
    } else {
        panel->Alpha = 0.0f;
    }
}

static void AssignEditFocus()
{
    FocusedEditBox = { -1, -1 };
    for (uint32_t p = 0; p < PanelTable.ElementNum(); p++) {
        CGuiPanel* panel = PanelTable[p];
        if (!panel->Visible) {
            continue;
        }
        for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
            CEditBox* box = panel->EditBox[i];
            if (box->Visible && box->TookFocus) {
                FocusedEditBox = { (int32_t)p, (int32_t)i };
                break;
            }
        }
    }
    if (FocusedEditBox.PanelId < 0) {
        return;
    }
    for (uint32_t p = 0; p < PanelTable.ElementNum(); p++) {
        CGuiPanel* panel = PanelTable[p];
        if (!panel->Visible) {
            continue;
        }
        for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
            if ((int32_t)p != FocusedEditBox.PanelId || (int32_t)i != FocusedEditBox.Index) {
                panel->EditBox[i]->HasFocus = false;
            }
        }
    }
}

/*
=================
UpdateGuiPanels

Panels are walked from the top of the draw order down, so a panel sees the mouse only
after every panel above it had its turn.
=================
*/
void UpdateGuiPanels()
{
    GuiMouseFree = true;
    QEngine->VisiblePanelCount = 0;
    const int32_t  modal = FindModalPanel();
    const qeFloat2 pointer = Input.Cursor.renderPos;
    for (int32_t d = (int32_t)PanelDrawOrder.ElementNum() - 1; d >= 0; d--) {
        int32_t id = *PanelDrawOrder[(uint32_t)d];
        if (id < 0 || (uint32_t)id >= PanelTable.ElementNum()) {
            continue;
        }
        CGuiPanel* panel = PanelTable[(uint32_t)id];
        Input.Cursor.renderPos = pointer;
        CheckVisibilityChange(panel);
        if (panel->Visible) {
            UpdateVisiblePanel(panel, modal, pointer);
        }
        UpdatePanelFade(panel, QEngine->FrameDelta);
    }
    Input.Cursor.renderPos = pointer;
    AssignEditFocus();
    // Every control that scrolls with the wheel (list boxes, smooth lists, an open combo
    // list) takes the pointer when it lies over it, as does any opaque control: the wheel is
    // free for the camera exactly when nothing under the mouse took the pointer. Kept apart
    // from GuiMouseFree, which the next update resets, for readers later in the frame.
    MouseWheelFree = GuiMouseFree;
}

bool IsEditBoxFocused(int32_t* panelId)
{
    bool focused = false;
    for (uint32_t p = 0; p < PanelTable.ElementNum(); p++) {
        CGuiPanel* panel = PanelTable[p];
        if (!panel->Visible) {
            continue;
        }
        for (uint32_t i = 0; i < panel->EditBox.ElementNum(); i++) {
            if (panel->EditBox[i]->Visible && panel->EditBox[i]->HasFocus) {
                focused = true;
                if (panelId) {
                    *panelId = (int32_t)p;
                }
                break;
            }
        }
    }
    return focused;
}
