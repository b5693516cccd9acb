#pragma once
// The reflection probe panel (editor panel 39): the selected probe's key name, position,
// size and output folder (chosen by a folder dialog rooted at the current folder), and the
// capture of its cubemap "<folder>\<key name>.dds" from the probe's position.

#include "QE_Types.h"

#include <cstdint>

const float   PROBE_PANEL_WIDTH_UNITS = 392.0f;
const float   PROBE_PANEL_HEIGHT_UNITS = 118.0f;
const int32_t PROBE_FOLDER_CAPACITY = 256;

// The chosen folder relative to the root: the chosen path less the root and the separator
// after it. False (an "Error!" line, out empty) for a folder outside the root, the root
// itself, or a relative path of the capacity or more characters.
bool ProbeFolderBelowRoot(const wChar* root, const wChar* chosen, wChar* out, int32_t capacity);

void LayoutReflectionProbePanel();
void UpdateReflectionProbePanel();
namespace Shadewright {
// Shows panel 39 at once and fills it when the selection is a probe; nothing otherwise.
void ShowReflectionProbePanel();
}
