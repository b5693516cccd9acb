#pragma once
// Families whose workers work far from home trade houses with other families, or move into
// an empty house, when both sides end up nearer their workplaces. One whole pass at a time
// (CMVPlayer::SwitchFamilyHouses): at the start of each week and after a save is loaded.

#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

class CMVOrvaneProductionBuilding;

const float HOUSE_SWAP_NEAR_ENOUGH = 140.0f;   // a family this near its work centre stays

// A family's wish to live nearer its work: the centre of its workplaces and how far from
// it a house may stand (negative: no limit, a house of a family without work).
struct MoveWish {
    qeFloat3                     Centre;
    float                        Radius = 0.0f;
    CMVOrvaneProductionBuilding* House = nullptr;
};

// The houses that take part: not removed, a house of a kind other than 0 (tents), no
// upgrade waiting.
bool IsHouseSwapCandidate(const CMVOrvaneProductionBuilding* house);
// The family's wish, false when it has no working member or lives near enough.
bool MakeMoveWish(CMVOrvaneProductionBuilding* house, MoveWish* wish);
// The whole pass over the buildings; the number of swaps made.
int32_t SwitchFamilyHousesIn(CContainer<CMVOrvaneProductionBuilding>* buildings);
