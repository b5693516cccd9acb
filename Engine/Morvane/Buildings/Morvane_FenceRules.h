#pragma once
// The tiling rules of walls and hedges: each one-tile segment shows one of seven tile
// models, chosen from the same-template segments on its four neighbouring tiles and turned
// to join them; and the two tiles beside each end that navigation is told about.

#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

enum EFenceTileType : int32_t {
    FENCE_TILE_START  = 0,
    FENCE_TILE_END    = 1,
    FENCE_TILE_MID    = 2,
    FENCE_TILE_CROSS  = 3,
    FENCE_TILE_TSIDE  = 4,
    FENCE_TILE_CORNER = 5,
    FENCE_TILE_CLOSED = 6,
};

const float FENCE_HALF_PI = 1.5707964f;
const float FENCE_PI      = 3.1415927f;

// The tile type from the neighbour tiles found (each a tile centre); `first` is set for
// the fence's first segment.
int32_t DetermineFenceTileType(const CContainer<qeFloat3>& neighbours, bool first);

// (0, angle, 0): the turn about the vertical axis that joins the tile to its neighbours.
// A neighbour set that does not fit the type is logged and gives no turn.
qeFloat3 CalculateRotation(int32_t type, const qeFloat3& direction, const qeFloat3& position,
                           const CContainer<qeFloat3>& neighbours);

struct FenceSideTile {
    int32_t X = 0;
    int32_t Z = 0;
};
// The two tiles flanking the tile before the start and after the end of a fence running
// in `direction` (one of x and z is +1 or -1).
void GetFenceStartSideTiles(const qeFloat3& direction, const qeFloat3& start, FenceSideTile out[2]);
void GetFenceEndSideTiles(const qeFloat3& direction, const qeFloat3& end, FenceSideTile out[2]);
