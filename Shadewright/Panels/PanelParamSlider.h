#pragma once
// The editor's shared parameter slider (editor panel 66): a slide button beside an edit box
// opens it bound to that box; dragging the slider writes value / scale into the box in the
// binding's format and the owning panel applies the box's number as for typed text. A
// second press on the same button, a left click outside the panel or any right click closes
// it. Callers place panel 66 before showing it (ParamSliderPlaceBelow).
//
// The bound box is borrowed: an owner that frees or reloads its edit boxes while the slider
// may still write to them drops the binding with ForgetParamSliderBox or
// ForgetParamSliderBoxesOf; the slider then closes.

#include "QE_Types.h"

#include <cstddef>
#include <cstdint>

class CEditBox;
class CButton;
class CGuiPanel;

const float PARAM_SLIDER_LEFT_OF_BUTTON = 222.0f;   // panel's left edge from the button's right edge
const size_t PARAM_SLIDER_TEXT_CAPACITY = 64;

struct ParamSliderBinding {
    CEditBox* Box = nullptr;                   // the bound edit box; none until the first show
    float     Scale = 1.0f;                    // slider units per unit of the parameter
    char      Format = 'f';                    // f "%0.2f", d "%0.3f", p "%0.4f", i "%d"
};

namespace Shadewright {
// Stores scale and format; on the bound box while open it closes (toggle); else shows panel
// 66 with the range (int)(minimum x scale) .. (int)(maximum x scale) and the value
// (int)(the box's number x scale), binds the box and clears this frame's left press.
void ShowParamSliderPanel(CEditBox* box, float minimum, float maximum, float scale, char format);
// The per-frame step while panel 66 is shown (the panel table must hold more than 66).
void UpdateParamSliderPanel();
}

ParamSliderBinding& GetParamSliderBinding();
bool IsParamSliderOpenOn(const CEditBox* box);
// The slider panel's place for a slide button: x = button x + width - 222, y = button y + height.
void ParamSliderPlaceBelow(const CButton* button);
// Drops the binding to box (and closes panel 66 when open on it); true when it was bound.
bool ForgetParamSliderBox(const CEditBox* box);
// The same when the bound box is one of that panel's edit boxes.
bool ForgetParamSliderBoxesOf(const CGuiPanel* panel);
// The text for slider value v: v / scale by the format code ('i' truncates toward zero,
// any other code writes "0").
void FormatParamSliderValue(int32_t value, float scale, char format, wChar* text, size_t capacity);
