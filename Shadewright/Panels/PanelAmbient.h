#pragma once
// The ambient panel (editor panel 2, the toolbar's ambient mode and every ambient load):
// the current ambient edited live: saturation, the colour correction panel's three modes,
// the reflection cube maps and their factors, the main light's colour and position, light
// sort, camera dirt, depth of field (pushed to the renderer every frame), fog, the
// environment clouds, and the lists of the ambient's flares (added and deleted through the
// pop-up menu, opened in the flare panel) and suns (the sun properties panel).

#include <cstdint>

struct qeAmbient;

// The ambient edited: the mixer's current one, or the mixer's own record while none is.
qeAmbient* AmbientOfEditor();
// Shows panel 2 and fills it from the current ambient, then lays it out.
void ShowAmbientPanel();
// The same under the name the toolbar uses after a load.
void RefreshAmbientPanel();
// Places every control in one column and sizes the panel (228 wide).
void LayoutAmbientPanel();
// Every frame while panel 2 is shown.
void UpdateAmbientPanel();
// The flare and sun picked in the lists forgotten (the helper ambient is made current again).
void ClearEditorAmbientSelection();
// The current ambient's auto camera flag.
bool IsAmbientAutoCameraOn();
// A new flare of the ambient: at 10000, 0, 0 with one part of sprite 0 and size 2000; its id.
int32_t AddFlareToAmbient(qeAmbient* ambient);
// The flare at the list position taken out of the ambient (the last one moves into its
// place) and released; false when there is none there.
bool DeleteFlareOfAmbient(qeAmbient* ambient, int32_t position);
