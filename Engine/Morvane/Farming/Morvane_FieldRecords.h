#pragma once
// Records of the fields that villagers work and of what grows or lives on them: the
// animal pen, the orchard's trees and the pen's domestic animals, and the parts that the
// orchard, farm and pen share. Orchard and farm (with its crops) stand in their own
// modules.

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

// An animal kept in a pen; the animal table sets its kind and clips.
class CMVOrvaneDomesticAnimal : public QEActor {
public:
    int32_t  AnimalType = 0;
    int32_t  AnimalValue = 0;                  // set together with AnimalType
    qeFloat3 PointA;
    bool     FlagA = false;
    int64_t  State64A[2] = {};
    qeFloat3 PointB;
    int32_t  StateA = 0;
    int64_t  State64B = 0;
    int32_t  StateB = 0;
    int64_t  State64C = 0;
    wChar    AnimIdle1[ANIMATION_NAME_LENGTH];
    wChar    AnimIdle2[ANIMATION_NAME_LENGTH];
    wChar    AnimWalk[ANIMATION_NAME_LENGTH];
    wChar    AnimEat[ANIMATION_NAME_LENGTH];
    wChar    AnimSleepStart[ANIMATION_NAME_LENGTH];
    wChar    AnimSleepIdle[ANIMATION_NAME_LENGTH];
    wChar    AnimSleepEnd[ANIMATION_NAME_LENGTH];
    int32_t  StateC = 0;

    CMVOrvaneDomesticAnimal();
};

class CMVOrvaneAnimalPen : public QEActor {
public:
    int32_t  SizeX = 0;                        // set by the creator
    int32_t  SizeZ = 0;
    int32_t  CurrentSort = -1;                 // the animal kind
    int32_t  NextSort = -1;
    int32_t  FieldState = 0;
    int32_t  ValueA = 1;
    qeFloat3 Corner0;
    qeFloat3 Corner1;
    float    UsableArea = 100.0f;
    int32_t  WorkingState[2] = {};
    int64_t  WorkingState64[3] = {};
    CContainer<FieldWorkRecord>         WorkRecords;
    FieldObjectList                     ObjectLists[5];   // the fourth and fifth: villagers working it
    CContainer<CMVOrvaneDomesticAnimal> Plants{ 16, 16 };
    CContainer<int32_t>                 ListA{ 2, 2 };
    CContainer<int32_t>                 ListB{ 2, 2 };
    int64_t  State64[5] = {};
    AABB     Bounds;
    float    HalfSize = 1.0f;
    bool     FlagA = false;
    int64_t  State64B = 0;
    bool     FlagB = false;
    int64_t  State64C = 0;

    CMVOrvaneAnimalPen() { Kind = KIND_ANIMAL_PEN; }
    // What the creator does with the placement's size and corners.
    void SetPlacement(int32_t sizeX, int32_t sizeZ, const qeFloat3& corner0, const qeFloat3& corner1);
};

// The bounding box of two corner points.
AABB FieldBounds(const qeFloat3& corner0, const qeFloat3& corner1);
