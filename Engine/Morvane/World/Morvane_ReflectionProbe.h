#pragma once
// The level objects that carry no behaviour of their own: the reflection probe (a point
// of the level with a cubemap for reflections, its "ReflectionProbe:" block of the level
// file) and the frame's reflection blend record (the pair of ambient reflection cubemaps
// and their weight, refreshed every frame for the renderer).

#include "QE_Actor.h"
#include "QE_Math.h"

#include <cstdint>

class QE_TokenReader;
class QE_FileIO;
struct qeAmbientMixer;

const int32_t REFLECTION_CUBEMAP_PATH = 260;

enum EReflectionSpaceType : int32_t {
    REFLECTION_OUTDOOR_INFINITE,
    REFLECTION_INDOOR_SPHERICAL,
    REFLECTION_INDOOR_BOX,
};

class CMVReflectionProbe : public QEActor {
public:
    int32_t  SpaceType = REFLECTION_OUTDOOR_INFINITE;
    wChar    CubemapPath[REFLECTION_CUBEMAP_PATH] = L"EditorCache";
    int32_t  CubemapTexture = -1;              // texture id of the loaded cubemap, -1 none
    qeFloat3 Vector;
    uint8_t  CubemapChanged = 0;               // 1 from a cubemap load until the next level update
    uint8_t  Initialized = 0;                  // must be 1 before the probe is read or written

    CMVReflectionProbe();
    // The sphere size is kept in the actor's first general float (1.0 by default), which
    // every full actor update copies on.
    float&       SphereSize() { return NearValue; }
    const float& SphereSize() const { return NearValue; }
    void Initialize() { Initialized = 1; }
    // The block after "ReflectionProbe:"; false (nothing read) for a probe not initialised.
    bool LoadReflectionProbe(QE_TokenReader& reader);
    void SaveReflectionProbe(QE_FileIO& file) const;
    // (Re)loads the cubemap "<path>\<key name>.dds".
    void SetReflectionCubemapPath();
    void ReleaseReflectionProbe();
};

// Which reflection cubemaps the frame blends and how far: (current, next, weight).
struct ReflectionBlendRecord {
    int32_t Current = -1;
    int32_t Next = 0;
    float   Weight = 0.0f;
};
ReflectionBlendRecord* GetReflectionBlendRecord();
void ResetReflectionBlendRecord();
// Once per frame after the ambient mixer: the current ambient's cubemap and, while a
// transition runs, the next one's with 1 - (remaining blend time) / 3.
void UpdateReflectionBlend(ReflectionBlendRecord* record, const qeAmbientMixer* mixer);
// The record into the frame's shader constants and environment textures (the game does
// this each frame right after the update above).
void CopyReflectionBlendToFrame(const ReflectionBlendRecord* record);
