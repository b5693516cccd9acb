// The parameter slider of the in-game editor's panels.

#include "QE_IngameEditorSlider.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_EditBox.h"
#include "DeveloperConsole.h"
#include "DeveloperTools.h"

namespace {
const float SLIDER_PANEL_WIDTH = 222.0f;
}

void OpenEditorSlider(CGuiPanel* p, const wchar_t* button, const wchar_t* box, float maximum)
{
    CButton* b = p->GetButton(button);
    ShowParamSliderPanel(p->GetEditBox(box), 0.0f, maximum, 100.0f);
    if (CGuiPanel* slider = FindPanelById(PANEL_PARAMSLIDER_ID)) {
        slider->Position = qeFloat2(b->ScreenPosition.x + b->Size.x - SLIDER_PANEL_WIDTH, b->ScreenPosition.y + b->Size.y);
        slider->UpdateControlPositions(slider->Position);
    }
}
