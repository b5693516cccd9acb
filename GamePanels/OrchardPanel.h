#pragma once
// The orchard window (panel 20) of the selected orchard: its workers and the city's Farmer
// target, the tree kind of the next season chosen in its drop-down (a second choice is
// confirmed through the popup), the upkeep and the production of the kind grown now scaled
// to the field, its efficiency and fertility, and the pests' extermination. Every line is
// rebuilt from the orchard each frame the window is open; the window grows with the pest
// block. The window holds no rule of the orchard: it asks the orchard's records.
#include <cstdint>

class CMVOrvaneOrchard;

const int32_t ORCHARD_PANEL       = 20;
const int32_t ORCHARD_PANEL_SLOTS = 3;         // upkeep and production slots of the panel file

extern int32_t PendingOrchardSort;             // the kind chosen while the replace-tree question is open

void InitOrchardPanel();
void FillOrchardPanel();
void UpdateOrchardPanel();
void OpenOrchardDropDown();
void CloseOrchardDropDown();
void HideOrchardPanel();

// The multipliers and figures the window shows, for the tests as well.
struct OrchardFigures {
    float P = 1.0f;                            // 0.5 with pests
    float B = 1.0f;                            // the bees' factor while they visit
    float F = 1.0f;                            // 1.15 near a staffed farm centre
};
OrchardFigures OrchardMultipliers(const CMVOrvaneOrchard* orchard, bool farmCentreReaches);
// A production entry's yearly amount scaled to the field.
int32_t OrchardProductionValue(const CMVOrvaneOrchard* orchard, const OrchardFigures& m, int32_t amount);
// The yearly amount the window shows for a production entry of the orchard as it stands (its
// pests, bees and a staffed farm centre in range); its yield tooltip shows the same.
int32_t OrchardShownProduction(const CMVOrvaneOrchard* orchard, int32_t amount);
int32_t OrchardEfficiencyPercent(const CMVOrvaneOrchard* orchard, const OrchardFigures& m);
// The window's content bottom: the fertility line's y (407 without a valid sort, 441 with
// one) plus the pest block; the window is 38 taller.
float   OrchardContentBottom(bool validSort, bool pests);
// Applies a tree kind chosen for the orchard: the next season's, and the one grown now
// while the trees are not planted yet (stage below 8).
void    ApplyOrchardTreeChoice(CMVOrvaneOrchard* orchard, int32_t kind);
