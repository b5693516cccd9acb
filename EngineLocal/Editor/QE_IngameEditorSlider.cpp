// The parameter slider of the in-game editor's panels.

#include "QE_IngameEditorSlider.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_EditBox.h"
#include "DeveloperConsole.h"
#include "DeveloperTools.h"
#include "QE_IngameEditor.h"
#include "QE_String.h"

#include <windows.h>
#include <cstdlib>

namespace {
// Opens the slider panel under a brush box's button and keeps the size and density boxes in step
// with the floats they edit. A row's update reads the box first and then, while its Shift key is
// held, writes the value back into the box.
const float SLIDER_PANEL_WIDTH = 222.0f;
}

void OpenEditorSlider(CGuiPanel* p, const wchar_t* button, const wchar_t* box, float maximum)
{
    CButton* b = p->GetButton(button);
    ShowParamSliderPanel(p->GetEditBox(box), 0.0f, maximum, 100.0f);
    if (CGuiPanel* slider = FindPanelById(PANEL_PARAMSLIDER_ID)) {
        // The right edges line up: a button at x 500 and 16 wide puts the slider at 500 + 16 - 222
        // = 294, so it ends at 516.
        slider->Position = qeFloat2(b->ScreenPosition.x + b->Size.x - SLIDER_PANEL_WIDTH, b->ScreenPosition.y + b->Size.y);
        slider->UpdateControlPositions(slider->Position);
    }
}

void UpdateBrushSizeRow(CGuiPanel* p, float* radius)
{
    if (p->GetButton(L"BTN_BRUSH_SIZE")->Pressed) {
        OpenEditorSlider(p, L"BTN_BRUSH_SIZE", L"EDB_BRUSH_SIZE", 128.0f);
    }
    CEditBox* size = p->GetEditBox(L"EDB_BRUSH_SIZE");
    // wcstod gives 0 for text without a number, so an emptied box sets the radius to 0.
    if (size->TextChanged) {
        *radius = (float)wcstod(size->EditText, nullptr);
    }
    if (IsKeyDown(VK_LSHIFT)) {
        wChar text[32];
        // The cast drops the fraction: a radius of 12.7 is shown as 12.
        FormatString(text, 32, L"%d", (int32_t)*radius);
        size->SetText(text, false);
    }
}

void UpdateBrushDensityRow(CGuiPanel* p, float* density)
{
    if (p->GetButton(L"BTN_BRUSH_DENSITY")->Pressed) {
        OpenEditorSlider(p, L"BTN_BRUSH_DENSITY", L"EDB_BRUSH_DENSITY", 1.0f);
    }
    CEditBox* box = p->GetEditBox(L"EDB_BRUSH_DENSITY");
    if (box->TextChanged) {
        *density = (float)wcstod(box->EditText, nullptr);
    }
    if (IsKeyDown(VK_RSHIFT)) {
        box->SetText(FormatFloatFixed2(*density).c_str(), false);
    }
}
