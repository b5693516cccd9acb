#pragma once
// The animal pen window (panel 21): the selected pen's workers and the city's Farmer
// target, the kind of animals chosen with its drop-down, the animals kept, the upkeep and
// a yearly production estimate, the livestock market and the pest's cure. Every line is
// rebuilt from the pen each frame the window is open.

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneAnimalPen;

const int32_t PEN_PANEL = 21;
const int32_t PEN_PANEL_WIDTH = 378;
const int32_t PEN_CHANGE_POPUP = 9;            // the popup kind that confirms a change of animals

// The job-system records the window reads and changes, and the city it acts on. The game
// installs them; tests fill their own.
struct PenPanelServices {
    CMVOrvaneAnimalPen* (*SelectedPen)() = nullptr;
    void    (*ClearSelection)() = nullptr;     // highlight off, hide request 21, selection cleared
    int32_t* (*ProfessionTarget)(int32_t profession) = nullptr;   // entry 0: the free workers
    int32_t (*JobPlaces)(int32_t profession) = nullptr;
    bool    (*AutomaticJobs)() = nullptr;
    void    (*WorkersChanged)() = nullptr;
    int32_t (*Coins)() = nullptr;              // whole coins
    void    (*PayCoins)(int32_t amount) = nullptr;
    // The kinds of animals the player may keep, by key name, in unlock order.
    int32_t (*UnlockedAnimalCount)() = nullptr;
    const wChar* (*UnlockedAnimal)(int32_t index) = nullptr;
    // A villager of the city given the profession or losing his work (the Farmer buttons).
    bool    (*GiveProfession)(int32_t profession) = nullptr;
    void    (*TakeProfessionWorker)(int32_t profession) = nullptr;
    void    (*BuyAnimal)(CMVOrvaneAnimalPen* pen, const qeFloat3& position, float age) = nullptr;
    bool    (*FarmCentreReaches)(const CMVOrvaneAnimalPen* pen) = nullptr;
};
extern PenPanelServices PenPanelServicesTable;

void InitPenPanel();
void RefreshPenPanel();
void UpdatePenPanel();
void HidePenPanel();
void ShowPenDropDown();
void HidePenDropDown();
// The yearly production estimate of the pen's current kind: kinds and whole amounts, at
// most `capacity` products; their count.
int32_t PenProductionEstimate(const CMVOrvaneAnimalPen* pen, float bonusFactor, int32_t* kinds, float* values,
                              int32_t capacity);
