/*
 * Lays out an editor window's frame from its width: the named controls are placed first, then the
 * drag region is stored, and the control positions are updated last so that they take in the new
 * places. Both entry points share the first step, differ only in the drag region and do nothing
 * for a null panel.
 */
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"

namespace {

// Size, close button and caption strip, shared by both frames.
void LayOutFrameControls(CGuiPanel* panel, float width, float height)
{
    panel->SetSize(qeFloat2(width, height));
    if (CButton* close = panel->GetButton(L"BTN_WINEXIT")) {
        close->SetPosition(qeFloat2(width - 20.0f, 5.0f));
    }
    CLabel* caption = panel->GetLabel(L"LAB_WINCAPTION");
    const int32_t textId = caption ? caption->TextId() : -1;
    const float t = textId >= 0 ? (float)GetTextRowLenght(textId) : 0.0f;
    CSprite3x1Holder* strip = panel->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
    if (strip) {
        strip->SetPosition(qeFloat2(t + 28.0f, 9.0f));
        // At width 400 and t 100 the strip runs from 128 to 376, 4 short of the close button at
        // 380.
        strip->SetSize(qeFloat2(width - 20.0f - (t + 28.0f) - 4.0f, 9.0f));
    }
}

void SetDragRegion(CGuiPanel* panel, float left, float top, float right, float bottom)
{
    panel->DragRegion[0] = left;
    panel->DragRegion[1] = top;
    panel->DragRegion[2] = right;
    panel->DragRegion[3] = bottom;
}

} // namespace

void PlaceEditorPanel(CGuiPanel* panel, float width, float height)
{
    if (!panel) {
        return;
    }
    LayOutFrameControls(panel, width, height);
    // Width 400 gives 21 to 380 across and 4 to 25 down, up to the close button's left edge.
    SetDragRegion(panel, 21.0f, 4.0f, 21.0f + (width - 41.0f), 4.0f + 21.0f);
    panel->UpdateControlPositions(panel->Position);
}

void LayoutEditorPanelFrame(CGuiPanel* panel, float width, float height)
{
    if (!panel) {
        return;
    }
    LayOutFrameControls(panel, width, height);
    SetDragRegion(panel, 21.0f, 4.0f, width - 41.0f, 21.0f);
    panel->UpdateControlPositions(panel->Position);
}
