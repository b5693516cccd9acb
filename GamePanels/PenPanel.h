#pragma once
// The animal pen window (panel 21): the selected pen's workers and the city's Farmer
// target, the kind of animals chosen with its drop-down, the animals kept, the upkeep and
// a yearly production estimate, the livestock market and the pest's cure. Every line is
// rebuilt from the pen each frame the window is open.

#include "QDL2_PenServices.h"   // the services the window reads: PenPanelServicesTable
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneAnimalPen;
class CGuiPanel;

const int32_t PEN_PANEL = 21;
const int32_t PEN_PANEL_WIDTH = 378;
const int32_t PEN_CHANGE_POPUP = 9;            // the popup kind that confirms a change of animals

void InitPenPanel();
// The field windows' target and worker buttons' hints, the Farmer's name standing for
// "[PROFESSION]" (the pen and crop-field windows).
void SetFarmerTargetHints(CGuiPanel* panel, const wChar* farmer);
void RefreshPenPanel();
void UpdatePenPanel();
void HidePenPanel();
void ShowPenDropDown();
void HidePenDropDown();
// The yearly production estimate of the pen's current kind: kinds and whole amounts, at
// most `capacity` products; their count.
int32_t PenProductionEstimate(const CMVOrvaneAnimalPen* pen, float bonusFactor, int32_t* kinds, float* values,
                              int32_t capacity);
