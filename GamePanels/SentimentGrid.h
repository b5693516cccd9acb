#pragma once
// The ten-slot grid of social-issue sentiments that the house and resident windows share:
// per slot a background, an icon tinted by the value and the value in the same colour. The
// windows place it at their own base line and fill it with their own values.
#include "QE_Math.h"

#include <cstdint>

class CGuiPanel;

const int32_t SENTIMENT_SLOTS = 10;

// The colour of a sentiment value: below 34 red, below 67 orange, otherwise the neutral
// light yellow (alpha 1).
qeFloat4 SentimentColor(int32_t value);
qeFloat4 NeutralSentimentColor();

// Slot i (column i mod 5, row i div 5) at base line y: background (36 + 63c, y + 29r), icon
// (38 + 63c, y + 2 + 29r), label (61 + 63c, y - 1 + 29r).
void PlaceSentimentGrid(CGuiPanel* panel, float y);
// Writes each value as its label and colours label and icon; neutral colours every slot
// with the neutral colour.
void FillSentimentGrid(CGuiPanel* panel, const int32_t values[SENTIMENT_SLOTS], bool neutral);
// Shows or hides all thirty controls of the grid.
void ShowSentimentGrid(CGuiPanel* panel, bool show);
