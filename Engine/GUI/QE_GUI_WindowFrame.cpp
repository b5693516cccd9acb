// Panels that behave like small windows: dragged by their drag region and kept on the
// screen; with a "Window:" block of border style 4 also a caption, a minimise button, a
// close button and a status bar, and folded to a strip of their caption's height.

#include "QE_GUI_Panel.h"
#include "QE_GUI_TextLayout.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

static const float MINIMISED_HEIGHT = 27.0f;
static const int   WINDOW_FRAME_HOLDERS = 5;

enum FrameControl : uint8_t {
    FRAME_CAPTION = 1, FRAME_MINIMISE = 2, FRAME_EXIT = 4, FRAME_STATUS_BAR = 8,
};

// The first control of a list with the key name; a miss is logged once per panel and
// control (the buttons are looked up every frame), then element 0 stands in.
template <typename T>
static T* FindFrameControl(CGuiPanel* panel, CContainer<T>& list, const wChar* key, uint8_t bit, const wChar* format)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (CompareWchar(list[i]->KeyName, key)) {
            return list[i];
        }
    }
    if (!(panel->FrameLookUpsReported & bit)) {
        panel->FrameLookUpsReported |= bit;
        LogMessage(format, key, panel->PanelFileName);
    }
    return list.ElementNum() > 0 ? list[0] : nullptr;
}

static CButton* FindFrameButton(CGuiPanel* panel, const wChar* key, uint8_t bit)
{
    return FindFrameControl(panel, panel->Button, key, bit, L"Error!!! GetButton S <%s> in panel <%s>");
}

static void ShowFrameButton(CButton* button)
{
    button->ShowButton(true);
}

// The caption's rows are laid out again for its new size.
static void ResetFrameCaptionLayout(CLabel* label)
{
    ResetTextLayout(&label->TextScroll);
}

/*
=================
CGuiPanel::UpdateWindowFrame

Dragging starts on a press strictly inside the drag region while the mouse is free.
A panel that lies fully on the screen follows the mouse and is clamped back onto it; one
that is partly off the screen (moved there by its alignment or its file) is brought
onto the screen by the first drag step instead of staying stuck.
=================
*/
void CGuiPanel::UpdateWindowFrame()
{
    if (WindowDragStyle != 1) {
        return;
    }
    const qeFloat2 mouse = GetGuiMousePosition();
    if (GuiMouseFree && mouse.x > Position.x + DragRegion[0] && mouse.y > Position.y + DragRegion[1] &&
        mouse.x < Position.x + DragRegion[2] && mouse.y < Position.y + DragRegion[3] && Input.Cursor.leftPressed) {
        BringPanelToFront(PanelId);
        StartDrag();
    }
    if (Dragging) {
        const qeFloat2 screen = GetGuiScreenSize();
        const bool     onScreen = Position.x >= 0.0f && Position.x <= screen.x - Size.x && Position.y >= 0.0f &&
                              Position.y <= screen.y - Size.y;
        qeFloat2 target = onScreen ? mouse - DragGrabOffset : Position;
        qeFloat2 clamped = target;
        clamped.x = clamped.x < 0.0f ? 0.0f : clamped.x;
        clamped.x = clamped.x > screen.x - Size.x ? screen.x - Size.x : clamped.x;
        clamped.y = clamped.y < 0.0f ? 0.0f : clamped.y;
        clamped.y = clamped.y > screen.y - Size.y ? screen.y - Size.y : clamped.y;
        if (onScreen) {
            UpdateControlPositions(target);
        }
        if (clamped.x != target.x || clamped.y != target.y) {
            UpdateControlPositions(clamped);
        }
        if (Input.Cursor.leftReleased) {
            StopDrag();
        }
    }
    if (!WindowFrame.HasWindowFrame || WindowFrame.BorderStyle != 4) {
        return;
    }
    CButton* minimise = FindFrameButton(this, L"BTN_WINMINIMIZE", FRAME_MINIMISE);
    if (minimise && minimise->Clicked) {
        SetMinimised(!Minimised);
    }
    CButton* exit = FindFrameButton(this, L"BTN_WINEXIT", FRAME_EXIT);
    if (exit && exit->Clicked) {
        Visible = false;
        Alpha = 0.0f;
        for (uint32_t i = 0; i < Button.ElementNum(); i++) {
            Button[i]->Clicked = false;
        }
        TransitionState = 0;
        if (Closed) {
            Closed();
        }
    }
}

// Every control list but clip rectangles and dynamic-range scroll bars, with its
// draw-list kind, so that a control can be named by kind and index.
template <typename F>
static void ForEachFramedControl(CGuiPanel* panel, F f)
{
    auto visit = [&](auto& list, int32_t kind) {
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            f(static_cast<CGuiBaseObject*>(list[i]), kind, (int32_t)i);
        }
    };
    visit(panel->Label, DLK_Label);
    visit(panel->EditBox, DLK_EditBox);
    visit(panel->ProgressBar, DLK_ProgressBar);
    visit(panel->ListBox, DLK_ListBox);
    visit(panel->SmoothScrollListBox, DLK_SmoothScrollListBox);
    visit(panel->ComboBox, DLK_ComboBox);
    visit(panel->SpriteList, DLK_SpriteList);
    visit(panel->SpriteHolder, DLK_SpriteHolder);
    visit(panel->SpriteLine, DLK_SpriteLine);
    visit(panel->Sprite3x3Holder, DLK_Sprite3x3Holder);
    visit(panel->Sprite3x1Holder, DLK_Sprite3x1Holder);
    visit(panel->ToolBar, DLK_ToolBar);
    visit(panel->Button, DLK_Button);
    visit(panel->CheckBox, DLK_CheckBox);
    visit(panel->RadioButton, DLK_RadioButton);
    visit(panel->ScrollBar, DLK_ScrollBar);
    visit(panel->Slider, DLK_Slider);
    visit(panel->TextBox, DLK_TextBox);
}

void CGuiPanel::SetAllControlsVisible(bool visible)
{
    ForEachFramedControl(this, [visible](CGuiBaseObject* control, int32_t, int32_t) { control->Visible = visible; });
}

/*
=================
CGuiPanel::SetMinimised

Folding notes which controls were hidden, so that restoring shows only the controls
that were shown before; the frame controls are shown in both states. The frame
holders are resized only on a panel whose "Window:" block made them.
=================
*/
void CGuiPanel::SetMinimised(bool minimised)
{
    Minimised = minimised;
    const float height = minimised ? MINIMISED_HEIGHT : WindowFrame.FirstFrameSize.y;
    Size.y = height;
    WindowFrame.FrameSize.y = height;
    const qeFloat2 S = WindowFrame.FrameSize;
    if (WindowFrame.HasWindowFrame) {
        const uint32_t first = (uint32_t)WindowFrame.FirstHolder;
        for (int k = 0; k < WINDOW_FRAME_HOLDERS && first + (uint32_t)k < SpriteHolder.ElementNum(); k++) {
            CSprite* sprite = GetSprite(SpriteHolder[first + (uint32_t)k]->MainSprite);
            if (!sprite) {
                continue;
            }
            sprite->Scale = k < 4 ? qeFloat2((S.x - 2.0f * k) / 32.0f, (S.y - 2.0f * k) / 32.0f)
                                  : qeFloat2((S.x - 6.0f) / 16.0f, 1.0f);
        }
    }
    if (minimised) {
        HiddenWhenMinimised.DeleteAllPointers();
        ForEachFramedControl(this, [this](CGuiBaseObject* control, int32_t kind, int32_t index) {
            if (!control->Visible) {
                HiddenWhenMinimised.Add(new DrawListEntry{ kind, index });
            }
        });
        SetAllControlsVisible(false);
        if (WindowFrame.HasWindowFrame) {
            const uint32_t first = (uint32_t)WindowFrame.FirstHolder;
            for (int k = 0; k < WINDOW_FRAME_HOLDERS && first + (uint32_t)k < SpriteHolder.ElementNum(); k++) {
                SpriteHolder[first + (uint32_t)k]->Visible = true;
            }
        }
    } else {
        SetAllControlsVisible(true);
        for (uint32_t h = 0; h < HiddenWhenMinimised.ElementNum(); h++) {
            const DrawListEntry hidden = *HiddenWhenMinimised[h];
            ForEachFramedControl(this, [hidden](CGuiBaseObject* control, int32_t kind, int32_t index) {
                if (kind == hidden.Kind && index == hidden.Index) {
                    control->Visible = false;
                }
            });
        }
        HiddenWhenMinimised.DeleteAllPointers();
    }
    CLabel* caption = FindFrameControl(this, Label, L"LAB_WINCAPTION", FRAME_CAPTION, L"Error!!! GetLabelId <%s> <%s>");
    if (caption) {
        caption->Visible = true;
        ResetFrameCaptionLayout(caption);
    }
    if (CButton* button = FindFrameButton(this, L"BTN_WINMINIMIZE", FRAME_MINIMISE)) {
        ShowFrameButton(button);
    }
    if (CButton* button = FindFrameButton(this, L"BTN_WINEXIT", FRAME_EXIT)) {
        ShowFrameButton(button);
    }
    CSprite3x1Holder* status = FindFrameControl(this, Sprite3x1Holder, L"S31_WINSTATUSBAR", FRAME_STATUS_BAR,
                                                L"Error!!! GetSprite3x1Holder <%s> in panel <%s>");
    if (status) {
        status->Visible = true;
    }
}
