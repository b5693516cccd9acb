#pragma once
// Records of the fields that villagers work and of what grows on them: the orchard's
// trees and the parts that the orchard, farm and pen share. Orchard, farm (with its
// crops) and animal pen (with its animals) stand in their own modules.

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

// One work record of a field; the villager code clears Worker when he dies or leaves.
struct FieldWorkRecord {
    CMVOrvaneHuman* Worker = nullptr;
    int32_t         WorkerId = -1;
    int32_t         Tile = -1;
    float           Progress = 0.0f;
};

// One of the five pairs of a field: world objects and their ids.
struct FieldObjectList {
    CRefContainer<QEActor> Objects;
    ActorIdList            Ids;
};

// Half the field's diagonal in tiles.
inline float FieldHalfSize(int32_t sizeX, int32_t sizeZ)
{
    return 0.5f * std::sqrt((float)(sizeX * sizeX + sizeZ * sizeZ));
}

// One tree of an orchard (no kind code of its own).
class CMVOrvaneOrchardSeedling : public QEActor {
public:
    int32_t  Value = 0;
    qeFloat3 Position;
    qeFloat3 Scale{ 1.0f, 1.0f, 1.0f };
    qeFloat3 Position2;
    qeFloat3 Scale2{ 1.0f, 1.0f, 1.0f };
    int64_t  State64 = 0;
    int32_t  StateA = 0;
    qeFloat3 StageScales[4]{ { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f } };
    int32_t  Growth = 1000;
    float    FloatA = 1.0f;
    int32_t  Stage = 0;
    qeFloat3 GrowthScales[4]{ { 0.1f, 0.1f, 0.1f }, { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f } };
    QE_Assembly* ModelA = nullptr;
    QE_Assembly* ModelB = nullptr;
    int64_t  ModelReference = 0;
};

// The bounding box of two corner points.
AABB FieldBounds(const qeFloat3& corner0, const qeFloat3& corner1);
