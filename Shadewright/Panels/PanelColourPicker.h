#pragma once
// The editor's shared colour picker (editor panel 59): a panel that owns an RGBA colour of
// four floats (0..1) opens it on that colour; the saturation/value square, the hue and alpha
// sliders and the four number boxes edit a working copy on the 0..255 scale; OK writes the
// copy back to the colour (each channel / 255), Cancel leaves it alone. The picker state
// (working colour, hue, pick point) lives for the whole program.
//
// The target is a borrowed address: an owner that frees or reloads the storage while the
// picker may still write to it withdraws it with ForgetColorPickerTargetIn (the ambient's
// release does so for its suns); the picker then closes without writing.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstddef>
#include <cstdint>

class CGuiPanel;
struct qeAmbient;
struct qeAmbientMixer;

const float COLOUR_PICKER_WIDTH = 310.0f;
const float COLOUR_PICKER_HEIGHT = 400.0f;
const float COLOUR_SQUARE_SIDE = 256.0f;
const int32_t COLOUR_HUE_LAST = 1529;          // the hue slider's last position

struct ColourPickerState {
    float*   Target = nullptr;                 // the caller's R, G, B, A (0..1), or none
    qeFloat4 Colour = qeFloat4(255.0f, 0.0f, 0.0f, 255.0f);   // 0..255, fractional while picking
    qeFloat3 Hue = qeFloat3(255.0f, 0.0f, 0.0f);               // 0..255
    qeFloat2 Pick = qeFloat2(255.0f, 0.0f);    // last pick in the square, from its top-left
};

namespace Shadewright {
// Sizes panel 59 to 310 x 400 through the panel frame, shows it and makes colour (four
// floats R, G, B, A in 0..1, or null) the target; the boxes and swatches show the colour.
void ShowColorPickerPanel(float* colour);
// The per-frame step while panel 59 is shown (the panel table must hold 60 panels).
void UpdateColorPickerPanel();
}

ColourPickerState& GetColourPickerState();
// Drops the target when it lies inside [owner, owner + bytes) and hides panel 59 when it
// is open on it; true when the target was dropped.
bool ForgetColorPickerTargetIn(const void* owner, size_t bytes);
// The same for every control of a panel that goes or reloads (swatch buttons hold colours).
bool ForgetColorPickerTargetsOf(const CGuiPanel* panel);

// The hue colour of a hue slider position v (0..1529); a position past the last leaves hue.
void     HueFromSliderPosition(int32_t v, qeFloat3* hue);
// The colour of the square at the pick point (x, y) for a hue (all on 0..255): top-left
// white, top-right the hue, bottom edge black.
qeFloat3 ColourOfSquarePoint(const qeFloat3& hue, float x, float y);
// A number box's text clamped to 0..255 in place ("0" below, "255" above); its number as it
// now stands (text that is no number reads as 0 and is left as typed).
float    ClampColourBoxText(wChar* text, size_t capacity);
// Whether the mouse lies in the square whose top-left is origin (left and top edges inside).
bool     IsInsideColourSquare(const qeFloat2& mouse, const qeFloat2& origin);
// The editor's watch over the owners that free colours: an ambient's sun released (an
// ambient reload or release frees its suns) drops a target inside it first. Installed once
// after the engine's services.
void InstallColourPickerOwnerWatch();
// An ambient destroyed by the editor, a target inside it dropped first; true when dropped.
bool ReleaseAmbientDroppingPickerTarget(qeAmbientMixer* mixer, qeAmbient* ambient);
