/*
 * Constant lookup tables, filled during static initialisation, turn state numbers into text and
 * give wild animal kinds their animations, ranges and factors. The name, animation and range
 * tables are written out as literals, while the time limits are computed by a helper that runs
 * once at start-up. Being const, the maps have no operator[], so readers go through at() or
 * find(). The one function that reads a table here draws a random number from an animal's range.
 */
#include "QE_NameTables.h"

#include <cstdlib>

// The rows run in two columns, 0 to 15 on the left and 16 to 31 on the right; the map sorts by
// key, so the layout has no effect. If a key is written twice, one entry is silently dropped.
const std::map<int32_t, const wChar*> AIStateNames = {
    { 0, L"None" },                          { 16, L"TakeResourceFromWorkPlace" },
    { 1, L"Wait" },                          { 17, L"RestFromWork" },
    { 2, L"GoHome" },                        { 18, L"EnterHouse" },
    { 3, L"GoToWork" },                      { 19, L"WaitInside" },
    { 4, L"TreeCutting" },                   { 20, L"TakeResourceFromStockForWorkPlace" },
    { 5, L"Quarry" },                        { 21, L"ForesterTreeCutting" },
    { 6, L"Builiding" },                     { 22, L"PlantTree" },
    { 7, L"Hunting" },                       { 23, L"FarmCultivation" },
    { 8, L"Gathering" },                     { 24, L"FarmHarvest" },
    { 9, L"GoAround" },                      { 25, L"OrhcardCultivation" },
    { 10, L"TakeResource" },                 { 26, L"OrchardHarvest" },
    { 11, L"DeliverResourceToStock" },       { 27, L"WaitForTimer" },
    { 12, L"TakeResourceFromStock" },        { 28, L"GoToRest" },
    { 13, L"DeliverResourceToConstructionSize" }, { 29, L"FenceBuilding" },
    { 14, L"EnterInWorkPlace" },             { 30, L"DeliverResourceToCarriage" },
    { 15, L"DeliverResourceToWorkPlace" },   { 31, L"SAFENULL" },
};

const std::map<int32_t, const wChar*> ProductionStateNames = {
    { 0, L"None" }, { 1, L"WaitForProcessing" }, { 2, L"Processing" }, { 3, L"Ready" }, { 4, L"NoLink" },
};

// Five states are limited; every other state has no limit.
static std::map<int32_t, AIStateTimeLimit> MakeAIStateTimeLimits()
{
    std::map<int32_t, AIStateTimeLimit> limits;
    // Seeding the whole span, last state included, gives each state an entry, so a lookup needs no
    // missing-key case.
    for (int32_t state = EHMN_AIS_None; state <= EHMN_AIS_SAFENULL; state++) {
        limits[state] = { false, 0.0f };
    }
    // These assignments must follow the loop, which would otherwise reset them to unlimited.
    limits[EHMN_AIS_GoHome] = { true, 3.0f };
    limits[EHMN_AIS_GoToWork] = { true, 5.0f };
    limits[EHMN_AIS_Builiding] = { true, 5.0f };
    limits[EHMN_AIS_DeliverResourceToStock] = { true, 5.0f };
    limits[EHMN_AIS_GoToRest] = { true, 3.0f };
    return limits;
}

const std::map<int32_t, AIStateTimeLimit> AIStateTimeLimits = MakeAIStateTimeLimits();

// Deer have no attack: their attack role plays the idle animation.
const std::map<int32_t, std::map<int32_t, const wChar*>> WildAnimalAnimations = {
    { WILD_ANIMAL_BOAR,      { { 0, L"Boar_IdleBreathe" },        { 1, L"Boar_Walk" },     { 2, L"Boar_Attack1" } } },
    { WILD_ANIMAL_BEAR,      { { 0, L"Bear_Idle4Legs" },          { 1, L"Bear_Walk" },     { 2, L"Bear_BiteAttack4Legs" } } },
    { WILD_ANIMAL_FOX,       { { 0, L"Fox_IdleBreathe" },         { 1, L"Fox_Walk" },      { 2, L"Fox_Bite" } } },
    { WILD_ANIMAL_DEER_STAG, { { 0, L"DeerStag_IdleLookAround" }, { 1, L"DeerStag_Walk" }, { 2, L"DeerStag_IdleLookAround" } } },
    { WILD_ANIMAL_DEER_DOE,  { { 0, L"DeerDoe_IdleLookAround" },  { 1, L"DeerDoe_Walk" },  { 2, L"DeerDoe_IdleLookAround" } } },
};

// Both bounds can be drawn, and Low must not exceed High, because the draw divides by their
// distance plus one.
const std::map<int32_t, AnimalRange> WildAnimalRanges = {
    { WILD_ANIMAL_BOAR, { 15, 30 } },      { WILD_ANIMAL_BEAR, { 20, 40 } },     { WILD_ANIMAL_FOX, { 15, 25 } },
    { WILD_ANIMAL_DEER_STAG, { 15, 25 } }, { WILD_ANIMAL_DEER_DOE, { 15, 25 } },
};

const std::map<int32_t, float> WildAnimalParamA = {
    { WILD_ANIMAL_BOAR, 1.4f }, { WILD_ANIMAL_BEAR, 2.2f }, { WILD_ANIMAL_FOX, 1.0f },
    { WILD_ANIMAL_DEER_STAG, 1.0f }, { WILD_ANIMAL_DEER_DOE, 1.0f },
};

const std::map<int32_t, float> WildAnimalParamB = {
    { WILD_ANIMAL_BOAR, 2.0f }, { WILD_ANIMAL_BEAR, 2.0f }, { WILD_ANIMAL_FOX, 1.0f },
    { WILD_ANIMAL_DEER_STAG, 1.0f }, { WILD_ANIMAL_DEER_DOE, 1.0f },
};

// Here idle is key 1 and walk key 2, whereas WildAnimalAnimations uses 0 and 1. The inner number
// map shares these keys.
const std::map<int32_t, AnimalIdleWalk> AnimalIdleWalkAnimations = {
    { WILD_ANIMAL_BOAR,      { { { 1, L"Boar_IdleLookAround" },     { 2, L"Boar_Walk" } },     { { 1, 7.0f }, { 2, 1.2f } } } },
    { WILD_ANIMAL_BEAR,      { { { 1, L"Bear_Idle4Legs" },          { 2, L"Bear_Walk" } },     { { 1, 7.0f }, { 2, 1.2f } } } },
    { WILD_ANIMAL_FOX,       { { { 1, L"Fox_IdleLookAround" },      { 2, L"Fox_Walk" } },      { { 1, 7.0f }, { 2, 1.2f } } } },
    { WILD_ANIMAL_DEER_STAG, { { { 1, L"DeerStag_IdleLookAround" }, { 2, L"DeerStag_Walk" } }, { { 1, 7.0f }, { 2, 1.2f } } } },
};

// Only keys 2 and 3 give something other than -1: here 0 and 2, in SixValueMapB 1 and 1.
const std::map<int32_t, int32_t> SixValueMapA = { { 0, -1 }, { 1, -1 }, { 2, 0 }, { 3, 2 }, { 4, -1 }, { 5, -1 } };
const std::map<int32_t, int32_t> SixValueMapB = { { 0, -1 }, { 1, -1 }, { 2, 1 }, { 3, 1 }, { 4, -1 }, { 5, -1 } };

int32_t DrawWildAnimalRange(int32_t kind)
{
    // A kind without a range makes at() throw std::out_of_range.
    const AnimalRange& range = WildAnimalRanges.at(kind);
    // For a boar, 15 to 30, the remainder by 16 is 0 to 15, so the result is 15 to 30 inclusive.
    return range.Low + rand() % (range.High - range.Low + 1);
}
