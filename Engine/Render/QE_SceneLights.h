#pragma once
// The frame light set: the lights that every lit draw of a frame copies into its
// shader constant block, and the writer that lays them out as the shaders read them.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

// One light as the shaders read it: three rows of four 32-bit values.
struct GpuLightRecord {
    float    FirstVector[3];
    float    FirstW;                           // 1.0 for lights of the second list
    float    SecondVector[3];
    float    Scalar;
    float    ThirdVector[3];
    uint32_t PackedWord;
};
static_assert(sizeof(GpuLightRecord) == 48);

// A light of the second list.
struct SceneLightRecord {
    int32_t  Id;                               // -1 none; the mesh draw reads entry 0's as a texture id
    float    FirstVector[3];
    float    SecondVector[3];
    float    ThirdVector[3];
    float    Scalar;
    uint32_t PackedWord;
};

struct SceneLightSet {
    CContainer<GpuLightRecord>   Suns;          // sun records (48 bytes, the GPU layout)
    CContainer<SceneLightRecord> Lights;        // the second light list
    uint8_t                      DefaultHandedOut = 0;   // an access returned a default record
    GpuLightRecord               DefaultSun;
    SceneLightRecord             DefaultLight;

    SceneLightSet();
};

// Where the light array starts in a receiving constant block, in bytes.
const int32_t LIGHT_CONSTANTS_OFFSET = 320;

void InitLightRecord(GpuLightRecord* record);          // zero, third vector's x 1.0
void InitLocalLightRecord(SceneLightRecord* record);   // id -1 and the default vectors
GpuLightRecord* AddSceneSun(SceneLightSet* set);        // appends a new default sun

// Entry index of its list, or the list's default record (which the next access resets).
GpuLightRecord*   GetSceneSun(SceneLightSet* set, int32_t index);
SceneLightRecord* GetSceneLight(SceneLightSet* set, int32_t index);
void              RefreshSceneLightDefaults(SceneLightSet* set);

// Writes the set into the block at LIGHT_CONSTANTS_OFFSET, one record per light, never
// past blockSize bytes. Answers the number of records written.
int32_t FillLightConstants(SceneLightSet* set, void* block, int32_t blockSize);
