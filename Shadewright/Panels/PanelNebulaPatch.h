#pragma once
// The nebula patch panel (editor panel 53): one of the selected nebula's four patch sets,
// chosen in COM_SELECT, listed one row a patch; patches added and removed, and the six
// numbers of the selected patch edited in their boxes or with the parameter slider. Edits
// go straight into the nebula's patch records.
#include "QE_Types.h"

#include <cstdint>

const float NEBULA_PATCH_PANEL_WIDTH = 392.0f;

void InitPatchPanel();
void RefreshPatchPanel();
void UpdatePatchPanel();
// A slider opened from this panel waits for its close (survives the panel being hidden).
bool IsPatchSliderPending();
