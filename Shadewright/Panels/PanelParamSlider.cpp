#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_String.h"

#include <cwchar>

static ParamSliderBinding Binding;

ParamSliderBinding& GetParamSliderBinding()
{
    return Binding;
}

void FormatParamSliderValue(int32_t value, float scale, char format, wChar* text, size_t capacity)
{
    const float v = (float)value / scale;
    switch (format) {
    case 'f': FormatString(text, (int)capacity, L"%0.2f", v); break;
    case 'd': FormatString(text, (int)capacity, L"%0.3f", v); break;
    case 'p': FormatString(text, (int)capacity, L"%0.4f", v); break;
    case 'i': FormatString(text, (int)capacity, L"%d", (int32_t)v); break;
    default: FormatString(text, (int)capacity, L"0"); break;
    }
}

bool IsParamSliderOpenOn(const CEditBox* box)
{
    return box && Binding.Box == box && IsEditorPanelVisible(EP_PARAM_SLIDER);
}

void ParamSliderPlaceBelow(const CButton* button)
{
    CGuiPanel* p = EditorPanel(EP_PARAM_SLIDER);
    if (!p || !button) {
        return;
    }
    const qeFloat2 at(button->ScreenPosition.x + button->Size.x - PARAM_SLIDER_LEFT_OF_BUTTON,
                      button->ScreenPosition.y + button->Size.y);
    p->UpdateControlPositions(at);
}

/*
================
ShowParamSliderPanel

Scale and format are kept also when the call only closes the slider. The left press that
opened it is cleared, so the update does not take it as a click outside the panel.
================
*/
void Shadewright::ShowParamSliderPanel(CEditBox* box, float minimum, float maximum, float scale, char format)
{
    Binding.Scale = scale;
    Binding.Format = format;
    if (IsParamSliderOpenOn(box)) {
        HidePanel(EP_PARAM_SLIDER);
        return;
    }
    ShowPanel(EP_PARAM_SLIDER);                // logs a table too short for the id
    CGuiPanel* p = EditorPanel(EP_PARAM_SLIDER);
    if (!p) {
        return;
    }
    CSlider* slider = p->GetSlider(L"SLD_PARAMSLIDER");
    slider->SliderPositionMin = (int32_t)(minimum * scale);
    slider->SliderPositionMax = (int32_t)(maximum * scale);
    const float number = box ? (float)wcstod(box->EditText, nullptr) : 0.0f;
    slider->SliderPosition = (int32_t)(number * scale);
    Binding.Box = box;
    Input.Cursor.leftPressed = 0;
}

// Strictly inside: a point on an edge is outside.
static bool IsStrictlyInside(const CGuiPanel* p, const qeFloat2& m)
{
    return m.x > p->Position.x && m.x < p->Position.x + p->Size.x && m.y > p->Position.y &&
           m.y < p->Position.y + p->Size.y;
}

void Shadewright::UpdateParamSliderPanel()
{
    if (PanelTable.ElementNum() <= (uint32_t)EP_PARAM_SLIDER || !IsEditorPanelVisible(EP_PARAM_SLIDER)) {
        return;
    }
    CGuiPanel*     p = EditorPanel(EP_PARAM_SLIDER);
    const CSlider* slider = p->GetSlider(L"SLD_PARAMSLIDER");
    if (slider->Dragging && Binding.Box) {
        wChar text[PARAM_SLIDER_TEXT_CAPACITY];
        FormatParamSliderValue(slider->SliderPosition, Binding.Scale, Binding.Format, text, PARAM_SLIDER_TEXT_CAPACITY);
        Binding.Box->SetText(text, false);
    }
    if (Input.Cursor.leftPressed && !IsStrictlyInside(p, GetGuiMousePosition())) {
        HidePanel(EP_PARAM_SLIDER);
    }
    if (Input.Cursor.rightPressed) {
        HidePanel(EP_PARAM_SLIDER);
    }
}

/*
================
ForgetParamSliderBox

The box is about to go: the binding is dropped and the slider, when open on it, closes,
so that no later drag writes into a freed box.
================
*/
bool ForgetParamSliderBox(const CEditBox* box)
{
    if (!box || Binding.Box != box) {
        return false;
    }
    if (IsEditorPanelVisible(EP_PARAM_SLIDER)) {
        HidePanel(EP_PARAM_SLIDER);
    }
    Binding.Box = nullptr;
    return true;
}

bool ForgetParamSliderBoxesOf(const CGuiPanel* panel)
{
    if (!panel || !Binding.Box) {
        return false;
    }
    CGuiPanel* p = const_cast<CGuiPanel*>(panel);
    for (uint32_t i = 0; i < p->EditBox.ElementNum(); i++) {
        if (p->EditBox[i] == Binding.Box) {
            return ForgetParamSliderBox(Binding.Box);
        }
    }
    return false;
}
