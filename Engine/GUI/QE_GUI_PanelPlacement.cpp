// Panel placement: alignment against the GUI area, moving a panel with its controls,
// keeping a resized panel inside the GUI area, and dragging.

#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_String.h"

#include <cmath>

int32_t GetAlignFromString(const wChar* name)
{
    static const wChar* const names[] = {
        L"aTopLeft", L"aTopCenter", L"aTopRight", L"aBottomLeft", L"aBottomCenter",
        L"aBottomRight", L"aCenter", L"aCenterLeft", L"aCenterRight",
    };
    if (!name) {
        return ALIGN_NONE;
    }
    for (int32_t i = 0; i < 9; i++) {
        if (CompareWchar(name, names[i])) {
            return i + 1;
        }
    }
    return ALIGN_NONE;
}

// The GUI's screen in pixels when a program gave one (the editor: its client area after a
// resize), else (0, 0): the back buffer's.
static qeFloat2 GuiScreenPixels(0.0f, 0.0f);

void SetGuiScreenPixels(const qeFloat2& pixels)
{
    GuiScreenPixels = pixels.x > 0.0f && pixels.y > 0.0f ? pixels : qeFloat2(0.0f, 0.0f);
}

qeFloat2 GetGuiScreenPixels()
{
    if (GuiScreenPixels.x > 0.0f && GuiScreenPixels.y > 0.0f) {
        return GuiScreenPixels;
    }
    return QEngine ? qeFloat2((float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight) : qeFloat2(0.0f, 0.0f);
}

qeFloat2 GetGuiScreenSize()
{
    qeFloat2 size = GetGuiScreenPixels();
    if (QEngine->GuiScaling) {
        size = qeFloat2(size.x / QEngine->GuiScaleX, size.y / QEngine->GuiScaleY);
    }
    return size;
}

qeFloat2 GetGuiMousePosition()
{
    qeFloat2 pointer = Input.Cursor.renderPos;
    if (QEngine->GuiScaling) {
        pointer = qeFloat2(pointer.x / QEngine->GuiScaleX, pointer.y / QEngine->GuiScaleY);
    }
    return pointer;
}

/*
=================
CGuiPanel::UpdateAlignment

Only "aBottomCenter" takes the absolute value of its x, so it differs from
"aTopCenter" only for panels wider than the GUI area.
=================
*/
void CGuiPanel::UpdateAlignment()
{
    const qeFloat2 screen = GetGuiScreenSize();
    const float    W = screen.x, H = screen.y, w = Size.x, h = Size.y;
    qeFloat2 at(0.0f, 0.0f);
    switch (Align) {
    case ALIGN_TOP_LEFT:      at = qeFloat2(0.0f, 0.0f); break;
    case ALIGN_TOP_CENTER:    at = qeFloat2((W - w) * 0.5f, 0.0f); break;
    case ALIGN_TOP_RIGHT:     at = qeFloat2(W - w, 0.0f); break;
    case ALIGN_BOTTOM_LEFT:   at = qeFloat2(0.0f, H - h); break;
    case ALIGN_BOTTOM_CENTER: at = qeFloat2(fabsf((W - w) * 0.5f), H - h); break;
    case ALIGN_BOTTOM_RIGHT:  at = qeFloat2(W - w, H - h); break;
    case ALIGN_CENTER:        at = qeFloat2((W - w) * 0.5f, (H - h) * 0.5f); break;
    case ALIGN_CENTER_LEFT:   at = qeFloat2(0.0f, (H - h) * 0.5f); break;
    case ALIGN_CENTER_RIGHT:  at = qeFloat2(W - w, (H - h) * 0.5f); break;
    default:                  return;
    }
    UpdateControlPositions(at + AlignOffset);
}

template <typename T>
static void MoveList(CContainer<T>& list, const qeFloat2& position)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        list[i]->ScreenPosition = position + list[i]->Position;
    }
}

static void MoveButtons(CContainer<CButton>& buttons, const qeFloat2& position)
{
    MoveList(buttons, position);
}

/*
=================
CGuiPanel::UpdateControlPositions

Moves the panel and every control with it. Clip rectangles stay where they are, and a
vertical dynamic-range scroll bar is not moved.
=================
*/
void CGuiPanel::UpdateControlPositions(const qeFloat2& position)
{
    Position = position;
    MoveList(Label, position);
    MoveList(EditBox, position);
    MoveList(Button, position);
    MoveList(TextBox, position);
    for (uint32_t i = 0; i < TextBox.ElementNum(); i++) {
        TextBox[i]->ScrollBar.UpdatePosition(position);   // its arrows are hit where they are drawn
    }
    MoveList(SpriteLine, position);
    for (uint32_t i = 0; i < ListBox.ElementNum(); i++) {
        ListBox[i]->SetPanelPosition(position);
    }
    for (uint32_t i = 0; i < SmoothScrollListBox.ElementNum(); i++) {
        SmoothScrollListBox[i]->SetPanelPosition(position);
    }
    for (uint32_t i = 0; i < ComboBox.ElementNum(); i++) {
        ComboBox[i]->SetPanelPosition(position);
    }
    MoveList(Sprite3x3Holder, position);
    MoveList(Sprite3x1Holder, position);
    MoveList(ToolBar, position);
    for (uint32_t i = 0; i < ToolBar.ElementNum(); i++) {
        ToolBar[i]->UpdatePosition(position);   // its children's screen places follow the panel
    }
    MoveList(ProgressBar, position);
    for (uint32_t i = 0; i < SpriteHolder.ElementNum(); i++) {
        SpriteHolder[i]->UpdatePosition(position);
    }
    for (uint32_t i = 0; i < CheckBox.ElementNum(); i++) {
        CheckBox[i]->UpdatePosition(position);
    }
    for (uint32_t i = 0; i < RadioButton.ElementNum(); i++) {
        RadioButton[i]->UpdatePosition(position);
    }
    for (uint32_t i = 0; i < ScrollBar.ElementNum(); i++) {
        ScrollBar[i]->UpdatePosition(position);
    }
    for (uint32_t i = 0; i < DynamicRangeScrollBar.ElementNum(); i++) {
        CDynamicRangeScrollBar* bar = DynamicRangeScrollBar[i];
        if (bar->Horizontal) {
            bar->ScreenPosition = position + bar->Position;
            MoveButtons(bar->Buttons, position);
        }
    }
    for (uint32_t i = 0; i < Slider.ElementNum(); i++) {
        Slider[i]->ScreenPosition = position + Slider[i]->Position;
        MoveButtons(Slider[i]->Buttons, position);
    }
}

void CGuiPanel::SetSize(const qeFloat2& size)
{
    WindowFrame.FrameSize = size;
    WindowFrame.FirstFrameSize = size;
    Size = size;
}

/*
=================
PlacePanelInsideScreen

Resizes a panel and pulls it back into the GUI area. x is not clamped at 0, so a panel
wider than the GUI area ends with a negative x.
=================
*/
void PlacePanelInsideScreen(CGuiPanel* panel, const qeFloat2& size)
{
    panel->SetSize(size);
    panel->DragRegion[0] = 2.0f;
    panel->DragRegion[1] = 2.0f;
    panel->DragRegion[2] = size.x - 42.0f;
    panel->DragRegion[3] = 40.0f;
    const qeFloat2 screen = GetGuiScreenSize();
    float x = panel->Position.x;
    if (x + size.x > screen.x) {
        x = screen.x - size.x - 20.0f;
    }
    float y = panel->Position.y;
    if (y + size.y > screen.y) {
        y = screen.y - size.y - 50.0f;
    }
    if (y < 0.0f) {
        y = 0.0f;
    }
    panel->UpdateControlPositions(qeFloat2(x, y));
}

void CGuiPanel::StartDrag()
{
    Dragging = true;
    DragGrabOffset = GetGuiMousePosition() - Position;
}

void CGuiPanel::UpdateDrag()
{
    if (Dragging) {
        UpdateControlPositions(GetGuiMousePosition() - DragGrabOffset);
    }
}

void CGuiPanel::StopDrag()
{
    Dragging = false;
}
