#pragma once
// The parts that the orchard, farm and pen share. Orchard (with its trees), farm (with
// its crops) and animal pen (with its animals) stand in their own modules.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"

#include <cmath>
#include <cstdint>

class CMVOrvaneHuman;
class QE_Assembly;

const uint8_t KIND_FARM             = 29;
const uint8_t KIND_ORCHARD          = 31;
const uint8_t KIND_ANIMAL_PEN       = 32;
const uint8_t KIND_DOMESTIC_ANIMAL  = 33;
const int32_t FIELD_STATE_CREATED   = 2;       // what the creators of the three fields set
const int32_t ANIMATION_NAME_LENGTH = 32;

// Half the field's diagonal in tiles.
inline float FieldHalfSize(int32_t sizeX, int32_t sizeZ)
{
    return 0.5f * std::sqrt((float)(sizeX * sizeX + sizeZ * sizeZ));
}

// The bounding box of two corner points.
AABB FieldBounds(const qeFloat3& corner0, const qeFloat3& corner1);
