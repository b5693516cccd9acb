#pragma once
// Constant lookup tables of game enumerations: display names of the villager AI states
// and production states, the time limits of AI states, and the animation names and
// per-kind parameters of wild animals. Built before the entry runs, never changed;
// callers only ask for keys a table holds.

#include "QE_Types.h"

#include <cstdint>
#include <map>

// Villager AI states.
enum EHMN_AIS : int32_t {
    EHMN_AIS_None = 0,
    EHMN_AIS_Wait,
    EHMN_AIS_GoHome,
    EHMN_AIS_GoToWork,
    EHMN_AIS_TreeCutting,
    EHMN_AIS_Quarry,
    EHMN_AIS_Builiding,
    EHMN_AIS_Hunting,
    EHMN_AIS_Gathering,
    EHMN_AIS_GoAround,
    EHMN_AIS_TakeResource,
    EHMN_AIS_DeliverResourceToStock,
    EHMN_AIS_TakeResourceFromStock,
    EHMN_AIS_DeliverResourceToConstructionSize,
    EHMN_AIS_EnterInWorkPlace,
    EHMN_AIS_DeliverResourceToWorkPlace,
    EHMN_AIS_TakeResourceFromWorkPlace,
    EHMN_AIS_RestFromWork,
    EHMN_AIS_EnterHouse,
    EHMN_AIS_WaitInside,
    EHMN_AIS_TakeResourceFromStockForWorkPlace,
    EHMN_AIS_ForesterTreeCutting,
    EHMN_AIS_PlantTree,
    EHMN_AIS_FarmCultivation,
    EHMN_AIS_FarmHarvest,
    EHMN_AIS_OrhcardCultivation,
    EHMN_AIS_OrchardHarvest,
    EHMN_AIS_WaitForTimer,
    EHMN_AIS_GoToRest,
    EHMN_AIS_FenceBuilding,
    EHMN_AIS_DeliverResourceToCarriage,
    EHMN_AIS_SAFENULL,
};

// Kinds of wild animal; the doe is the stag's negative.
enum EWildAnimalKind : int32_t {
    WILD_ANIMAL_BOAR      = 0,
    WILD_ANIMAL_BEAR      = 1,
    WILD_ANIMAL_FOX       = 2,
    WILD_ANIMAL_DEER_STAG = 3,
    WILD_ANIMAL_DEER_DOE  = -3,
};

// Animation roles of the wild-animal tables.
const int32_t ANIMATION_IDLE   = 0;
const int32_t ANIMATION_WALK   = 1;
const int32_t ANIMATION_ATTACK = 2;

struct AIStateTimeLimit {
    bool  Limited;                             // the villager update acts when the limit is reached
    float Limit;                               // seconds
};

struct AnimalRange {
    int32_t Low;                               // both bounds included
    int32_t High;
};

struct AnimalIdleWalk {
    std::map<int32_t, const wChar*> Names;     // role (1 idle, 2 walk) -> animation name
    std::map<int32_t, float>        Values;    // role -> value
};

extern const std::map<int32_t, const wChar*>                    AIStateNames;
extern const std::map<int32_t, const wChar*>                    ProductionStateNames;
extern const std::map<int32_t, AIStateTimeLimit>                AIStateTimeLimits;
extern const std::map<int32_t, std::map<int32_t, const wChar*>> WildAnimalAnimations;
extern const std::map<int32_t, AnimalRange>                     WildAnimalRanges;
extern const std::map<int32_t, float>                           WildAnimalParamA;
extern const std::map<int32_t, float>                           WildAnimalParamB;
extern const std::map<int32_t, AnimalIdleWalk>                  AnimalIdleWalkAnimations;
extern const std::map<int32_t, int32_t>                         SixValueMapA;   // -1 = none
extern const std::map<int32_t, int32_t>                         SixValueMapB;

// A whole number between the kind's two range bounds, both included.
int32_t DrawWildAnimalRange(int32_t kind);
