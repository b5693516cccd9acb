#pragma once
// The per-frame input steps of every editor panel in their fixed order, and the editor
// panels' one-time layout at start-up. The common window frame of a panel is
// PlaceEditorPanel (QE_EditorPanelFrame.h).

#include "QE_EditorPanelFrame.h"

#include <cstdint>

void UpdateEditorPanels();
// The panels laid out once at start-up, in the entry's order.
void InitEditorPanelsOnce();
// The panels' support data at the editor's exit: the hint box (the caption builder of panel
// 63), the thirds overlay's button list, the graph holder's and the blend-shape editor's
// curve lists and the explosion list.
void ReleaseEditorSupportData();
// The panels' support data at the scene's release.
void ReleaseEditorPanelData();
// The radiation zone panel's rule: open only while a level object of kind 18 is selected.
bool RadiationZonePanelMayStay(bool objectSelected, int32_t objectKind);
