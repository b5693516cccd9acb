#pragma once
// The animal pen window (panel 21): the selected pen's workers and the city's Farmer
// target, the kind of animals chosen with its drop-down, the animals kept, the upkeep and
// a yearly production estimate, the livestock market and the pest's cure. Every line is
// rebuilt from the pen each frame the window is open.

#include "QDL2_PenServices.h"   // the services the window reads: PenPanelServicesTable
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>
#include <functional>

class CMVOrvaneAnimalPen;
class CGuiPanel;

const int32_t PEN_PANEL = 21;
const int32_t PEN_PANEL_WIDTH = 378;
const int32_t PEN_CHANGE_POPUP = 9;            // the popup kind that confirms a change of animals

void InitPenPanel();
// The field windows' target and worker buttons' hints, the Farmer's name standing for
// "[PROFESSION]" (the pen and crop-field windows).
void SetFarmerTargetHints(CGuiPanel* panel, const wChar* farmer);

// The city's side of a field window's Farmer target buttons: the free workers (entry 0) and
// the Farmer target with their job places, and how a villager is given the profession or
// loses his work. The jobs being automatic locks every button.
struct FarmerTargetCity {
    bool     Automatic = false;
    int32_t* Free = nullptr;
    int32_t* Target = nullptr;
    int32_t  Places = 0;
    std::function<void()> GiveFarmer;          // a free adult becomes a farmer
    std::function<void()> TakeFarmer;          // a farmer elsewhere loses his work
    std::function<void()> Changed;             // the job system counts again
};

// The town's own figures and rules for them (the crop-field and orchard windows).
FarmerTargetCity TownFarmerTarget();

// The worker buttons of a field's window (a pen, a crop field): BTN_WORKER_MINUS/PLUS move
// the building's wanted workers within 0..maxWorkers; BTN_LIMIT_PLUS takes a free worker
// into the Farmer target while it has job places, BTN_LIMIT_MINUS gives one back, the
// building's own first worker (releaseOwnWorker, when it has one) before any other farmer.
// The pest cure's click (pen and crop-field windows): the button's enabled look is the last
// refresh's, so the coins are asked again here; true when the cost was paid.
bool PayPestCure(int32_t cost);

void UpdateFarmWorkerButtons(CGuiPanel* panel, int32_t& wanted, int32_t maxWorkers, const FarmerTargetCity& city,
                             const std::function<void()>& releaseOwnWorker);
void RefreshPenPanel();
void UpdatePenPanel();
void HidePenPanel();
void ShowPenDropDown();
void HidePenDropDown();
// The yearly production estimate of the pen's current kind: kinds and whole amounts, at
// most `capacity` products; their count.
int32_t PenProductionEstimate(const CMVOrvaneAnimalPen* pen, float bonusFactor, int32_t* kinds, float* values,
                              int32_t capacity);
