#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"

void PlaceEditorPanel(CGuiPanel* panel, float width, float height)
{
    if (!panel) {
        return;
    }
    panel->SetSize(qeFloat2(width, height));
    panel->GetButton(L"BTN_WINEXIT")->SetPosition(qeFloat2(width - 20.0f, 5.0f));
    CLabel* caption = panel->GetLabel(L"LAB_WINCAPTION");
    const int32_t textId = caption ? caption->TextId() : -1;
    const float t = textId >= 0 ? (float)GetTextRowLenght(textId) : 0.0f;
    CSprite3x1Holder* strip = panel->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
    strip->SetPosition(qeFloat2(t + 28.0f, 9.0f));
    strip->SetSize(qeFloat2(width - 20.0f - (t + 28.0f) - 4.0f, 9.0f));
    panel->DragRegion[0] = 21.0f;
    panel->DragRegion[1] = 4.0f;
    panel->DragRegion[2] = 21.0f + (width - 41.0f);
    panel->DragRegion[3] = 4.0f + 21.0f;
    panel->UpdateControlPositions(panel->Position);
}
