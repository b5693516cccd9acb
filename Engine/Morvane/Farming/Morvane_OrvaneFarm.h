#pragma once
// The farm fields: their size and sort, the work on them, their crops and the carriage
// that takes the harvest away.

#include "Morvane_FieldRecords.h"

#include <cstdint>

class CMVOrvaneCarriage;

class CMVOrvaneFarm : public QEActor {
public:
    int32_t  SizeX = 0;                        // set by the creator
    int32_t  SizeZ = 0;
    int32_t  CurrentSort = -1;                 // "FarmSort": row of the farm template list
    int32_t  NextSort = -1;                    // taken over at the start of a new cycle
    int32_t  FieldState = 0;
    int32_t  ValueA = 1;
    int32_t  StateA[8] = {};
    qeFloat3 Corner0;
    qeFloat3 Corner1;
    int32_t  StateB = 0;
    float    UsableArea = 100.0f;
    uint8_t  WorkingBlock[32] = {};
    qeFloat3 WorkingPoints[3];
    int64_t  WorkingState64 = 0;
    int32_t  WorkingState = 0;
    int16_t  WorkingState16 = 0;
    bool     WorkingFlag = false;
    CContainer<FieldWorkRecord>   WorkRecords;
    FieldObjectList               ObjectLists[5];   // the fourth and fifth: villagers working it
    CContainer<CMVOrvaneFarmCrop> Plants{ 144, 32 };
    CRefContainer<QEActor>        ObjectsB;
    CContainer<int32_t>           ListA{ 2, 2 };
    CContainer<int32_t>           ListB{ 2, 2 };
    int32_t  StateC = 0;
    bool     FlagA = false;
    int64_t  State64A = 0;
    bool     FlagB = false;
    int32_t  StateD = 0;
    bool     FlagC = false;
    int64_t  State64B = 0;
    AABB     Bounds;
    float    HalfSize = 1.0f;
    int64_t  State64C = 0;
    int32_t  StateE = -1;
    int32_t  StateF = 0;
    int64_t  State64D = 0;
    int32_t  StateG = -1;
    qeFloat3 PointA;
    int64_t  State64E = 0;
    int32_t  StateH = -1;
    qeFloat3 PointB;
    qeFloat3 PointC;
    int16_t  StateI = 0;
    CMVOrvaneCarriage* Carriage = nullptr;     // set by the creator
    int32_t  LastIndex = -1;

    int32_t  AssemblyRefreshCount = 0;         // refreshes of the crop models

    CMVOrvaneFarm() { Kind = KIND_FARM; }
    void SetPlacement(int32_t sizeX, int32_t sizeZ, const qeFloat3& corner0, const qeFloat3& corner1);
    void UpdateFarmAssembly();                 // refreshes the crop models; assembly thread
};
