#pragma once
// The beam editor panel (editor panel 9) with its patch panel (17) and curve point panel
// (18): the beam the editor edits, field by field, with its curves and patch list.

#include "QE_Types.h"

#include <cstdint>

void ShowBeamEditorPanel();
void LayoutBeamEditorPanel();
void UpdateBeamEditorPanel();
// The first beam patch whose atlas rectangle (table 2, in atlas pixels) holds the point
// (dx, dy) of a holder of the given size showing the whole 128 by 2048 atlas; -1 none.
int32_t BeamPatchAt(float dx, float dy, float holderWidth, float holderHeight);
