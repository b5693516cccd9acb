#include "QE_SceneLights.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cstring>

SceneLightSet::SceneLightSet()
    : Suns(150, 150)
    , Lights(150, 150)
{
    InitLightRecord(&DefaultSun);
    InitLocalLightRecord(&DefaultLight);
}

void InitLightRecord(GpuLightRecord* record)
{
    memset(record, 0, sizeof(GpuLightRecord));
    record->ThirdVector[0] = 1.0f;
}

void InitLocalLightRecord(SceneLightRecord* record)
{
    memset(record, 0, sizeof(SceneLightRecord));
    record->Id = -1;
    record->FirstVector[0] = 1.0f;
    record->FirstVector[1] = 1.0f;
    record->FirstVector[2] = 1.0f;
    record->SecondVector[0] = -1.0f;
    record->ThirdVector[1] = 1.0f;
    record->Scalar = 1.0f;
}

GpuLightRecord* AddSceneSun(SceneLightSet* set)
{
    GpuLightRecord* sun = new GpuLightRecord;
    InitLightRecord(sun);
    return set->Suns.Add(sun);
}

/*
================
RefreshSceneLightDefaults

The defaults are shared by every caller that asked past a list's end; they are put
back before each access so that a caller's changes to one never survive.
================
*/
void RefreshSceneLightDefaults(SceneLightSet* set)
{
    if (set->DefaultHandedOut) {
        InitLightRecord(&set->DefaultSun);
        InitLocalLightRecord(&set->DefaultLight);
        set->DefaultHandedOut = 0;
    }
}

GpuLightRecord* GetSceneSun(SceneLightSet* set, int32_t index)
{
    RefreshSceneLightDefaults(set);
    if (index >= 0 && (uint32_t)index < set->Suns.ElementNum()) {
        return set->Suns[index];
    }
    set->DefaultHandedOut = 1;
    return &set->DefaultSun;
}

SceneLightRecord* GetSceneLight(SceneLightSet* set, int32_t index)
{
    RefreshSceneLightDefaults(set);
    if (index >= 0 && (uint32_t)index < set->Lights.ElementNum()) {
        return set->Lights[index];
    }
    set->DefaultHandedOut = 1;
    return &set->DefaultLight;
}

static void WriteLocalLight(GpuLightRecord* record, const SceneLightRecord* light)
{
    memcpy(record->FirstVector, light->FirstVector, sizeof(record->FirstVector));
    record->FirstW = 1.0f;
    memcpy(record->SecondVector, light->SecondVector, sizeof(record->SecondVector));
    record->Scalar = light->Scalar;
    memcpy(record->ThirdVector, light->ThirdVector, sizeof(record->ThirdVector));
    record->PackedWord = (light->PackedWord | 0x400u) << 16;
}

// Record 0 carries the ambient mixer's current sun direction and the rest of sun 0.
static void WriteSun(GpuLightRecord* record, const GpuLightRecord* sun)
{
    const float* direction = QEngine ? QEngine->AmbientMixer.SunDirection : nullptr;
    const size_t directionBytes = sizeof(record->FirstVector);
    if (direction) {
        memcpy(record->FirstVector, direction, directionBytes);
    } else {
        memset(record->FirstVector, 0, directionBytes);
    }
    memcpy((uint8_t*)record + directionBytes, (const uint8_t*)sun + directionBytes,
           sizeof(GpuLightRecord) - directionBytes);
}

/*
================
FillLightConstants

Light i of the second list goes to record i, and the sun then takes record 0. A block
without room for every light keeps the lights that fit; the others are dropped and
reported once, never written past the block.
================
*/
int32_t FillLightConstants(SceneLightSet* set, void* block, int32_t blockSize)
{
    static bool droppedReported = false;

    RefreshSceneLightDefaults(set);
    RefreshSceneLightDefaults(set);
    int32_t count = (int32_t)(set->Suns.ElementNum() + set->Lights.ElementNum());
    if (count == 0) {
        return 0;
    }
    int32_t room = blockSize > LIGHT_CONSTANTS_OFFSET
                       ? (blockSize - LIGHT_CONSTANTS_OFFSET) / (int32_t)sizeof(GpuLightRecord)
                       : 0;
    if (count > room && !droppedReported) {
        droppedReported = true;
        LogMessage(L"Warning! FillLightConstants %d lights, room for %d: the others are dropped", count, room);
    }
    if (room == 0) {
        return 0;
    }
    GpuLightRecord* records = (GpuLightRecord*)((uint8_t*)block + LIGHT_CONSTANTS_OFFSET);
    InitLightRecord(&records[0]);
    int32_t lightCount = (int32_t)set->Lights.ElementNum();
    for (int32_t i = 0; i < lightCount && i < room; i++) {
        WriteLocalLight(&records[i], GetSceneLight(set, i));
    }
    WriteSun(&records[0], GetSceneSun(set, 0));
    return count < room ? count : room;
}
