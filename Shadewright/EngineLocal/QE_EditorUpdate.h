#pragma once
// The editor's whole per-frame logic step, called by the frame loop before the render:
// debug lines, the test script, the engine's timed updates, the status bar and its
// old-error button, the message lines, the loaders, the world and the ambient, the edited
// model, the camera, the overlays and the per-frame steps of every editor panel.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

namespace Shadewright {
void Update();
}

// The test script "%s\Scripts\testScript.sal" loaded afresh and run; the script id.
int32_t RunEditorTestScript(const wChar* dataFolder);
// Whether a loader's script id names a slot of a pool of that size.
bool    IsScriptIdInPool(int32_t id, int32_t poolSize);
// The old-error button's pulse strength at the running time t: clamp((cos(0.5 t) - 0.75) 8, 0, 4).
float   ErrorButtonPulse(double t);
// Each sprite of the button takes the colour and the highlight (glow) strength.
void    SetButtonPulse(class CButton* button, const qeFloat3& colour, float highlight);
// The status bar's old-error button: a click shows the expired error again, an expired
// error makes it pulse, a right click opens its "ClearMessage" menu.
void    UpdateOldErrorButton();
// The smoothed model update time: (s 49 + t) / 50.
double  SmoothModelTime(double smoothed, double measured);
// The animated models of the edited assembly's tree advanced by dt seconds (a system that
// is not playing is left as it is); the number of systems stepped.
int32_t UpdateMeshInstancesBy(float dt);
void    UpdateMeshInstances();                 // by the engine's frame time
// The editor's and the world's view frustums from the camera's view x projection.
void    RebuildEditorViewFrustums();
