#pragma once
// The developer tool windows: the view modes (panel 74), the colour picker (72), the
// parameter slider (73), the RGB and levels editor (58) and the environment panel (57),
// with the panel reload of the console. Main thread only, inside the panel passes.

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
class CEditBox;
struct qeAmbient;

// Reloads a panel from its file, keeping its visibility and its controls'. A panel whose
// controls the game holds (CGuiPanel::ControlsHeld: kept by pointer, or cloned and made in
// code) is reloaded only when the game gave it a re-take (CGuiPanel::RetakeControls), which
// runs after the reload; otherwise it is refused with an error line. A tool window whose
// target lies in the panel lets go of it first. False when the panel was left as it was.
bool ReloadDeveloperPanel(CGuiPanel* panel);

// View modes.
void ShowViewModePanel();
void UpdateViewModePanel();

// Colour picker. The target's four floats (0..1) are written on OK only.
void ShowColorPickerPanel(float* target);
void UpdateColorPickerPanel();
float* ColorPickerTarget();
// The hue of a slider position on the 0..255 scale; positions of 1530 and more keep the hue.
void     HueRampColour(int32_t position, qeFloat3* hue);
// The colour of a pick (x, y inside the 256 square) with that hue: white at the top left, the
// hue at the top right, black at the bottom.
qeFloat3 SquareColour(const qeFloat3& hue, float x, float y);
// A channel text clamped to 0..255: "0" below, "255" above, kept as typed between; the value read.
float    ClampChannelText(wChar* text);

// Parameter slider.
void      ShowParamSliderPanel(CEditBox* target, float minimum, float maximum, float scale);
void      UpdateParamSliderPanel();
CEditBox* ParamSliderTarget();
void      ReleaseParamSliderTarget();
bool      IsParamSliderOn(const CEditBox* box);   // the slider is open on that box

// RGB and levels editor.
enum ColorCorrectionValue : int32_t { CCV_BRIGHTNESS_CONTRAST = 0, CCV_LEVEL_LIMIT = 1, CCV_GAMMA = 2 };
float   ColorCorrectionValueOf(int32_t kind, int32_t position);
int32_t ColorCorrectionPositionOf(int32_t kind, float value);
void    ShowColorCorrectionPanel(int32_t mode);
void    LayOutColorCorrectionPanel();
void    UpdateColorCorrectionPanel();

// Environment panel.
void ShowEnvironmentPanel();
void LayOutEnvironmentPanel();
void HideEnvironmentPanel();
void UpdateEnvironmentPanel();
// The current ambient for editing: the mixer's current one, or the mixer's own record.
qeAmbient* GetEditedAmbient();
// The depth-of-field order rule on near start, near end, far start, far end: each distance
// stays at least 100 past the one before; the answer's bit k is set when distance k changed.
int32_t ApplyDepthOfFieldOrder(float distances[4]);
// Cloud depth (low at least 1) and scale (low at least 0.00001); high never below low.
void    ClampCloudDepth(float range[2]);
void    ClampCloudScale(float range[2]);
// The cubemap file choice's answer: a path relative to the start-up folder is taken, one
// outside it (a whole path) refused; on a load that gives a slot the old slot is released.
bool    ReplaceCubemap(int32_t* slot, const wChar* relativePath);
