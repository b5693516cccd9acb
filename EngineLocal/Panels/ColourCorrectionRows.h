#pragma once
// The rows the editor's and the game's colour correction panels share: the channel and level
// part names their controls are made of, the ambient field each level part edits, the slider
// mapping each part uses, and which controls make up the value and level rows. Showing a
// control and placing the panel stay with each panel.

#include "QE_Types.h"

#include <cstdint>

class CGuiPanel;
struct qeAmbient;
struct qeFloat4;

extern const wChar* const COLOUR_CHANNELS[3];   // "R", "G", "B"
extern const wChar* const LEVEL_PARTS[5];       // in min, in max, out min, out max, gamma

// The ambient's field of a level part (0 to 4; anything else is the gamma).
qeFloat4* AmbientLevelGroup(qeAmbient* a, int part);
// The slider mapping of a level part: the gamma's own, the limits' for the other four.
int32_t   LevelPartKind(int part);

using ShowControlFn = void (*)(CGuiPanel* p, const wChar* key, bool shown);
// Shows or hides the three channels' caption, box and slider.
void ShowColourValueRows(CGuiPanel* p, bool shown, ShowControlFn show);
// Shows or hides each channel's caption and its five level parts' box, slider and label.
void ShowColourLevelRows(CGuiPanel* p, bool shown, ShowControlFn show);
