#pragma once
// Records of the render effects and the environment whose construction and teardown are
// the engine's own code: flares, thunderbolts, explosion definitions, cloud layers, shock
// waves and the environment's sky with its flares and weather effects.
// Their owners release them in two steps: the owner's release empties their lists, then
// the destructor logs any list still filled and frees the rest anyway. The loaders and
// per-frame updates that fill them come with the effects system.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_ReferencedObject.h"
#include "QE_Assembly.h"
#include "QE_ParticleEmiter.h"
#include "QE_FlareStack.h"

#include <cstdint>


// A node of a thunderbolt's strip: its offset wanders from a start offset to a target
// offset as its phase runs from 0 to 1, then a new target is drawn.
struct ThunderboltNode {
    qeFloat3 Offset;                           // the current offset
    qeFloat3 StartOffset;
    qeFloat3 TargetOffset;
    float    Phase = 0.0f;                     // 0..1
};

// A thunderbolt: an animated lightning strip between two points, its nodes and the
// particle emitters along it.
class CThunderbolt {
public:
    uint8_t  Active = 0;
    uint8_t  Finished = 0;
    float    Jitter = 0.0f;                    // the nodes' wander amplitude
    float    Timer = 0.0f;                     // counts down; the strip runs from 0 on
    float    EndTime = 0.0f;                   // seconds past 0 until it finishes; 0 or less: never
    float    WidthA = 0.5f;                    // the two edges' widths
    float    WidthB = 0.5f;
    float    ScrollLength = 1.0f;              // texture length along the whole strip
    int32_t  StripSteps = 16;
    int32_t  NodeCount = 0;
    qeFloat3 Colour = qeFloat3(1.0f, 1.0f, 1.0f);
    float    NodeSpeed = 1.0f;                 // phase per second
    qeFloat3 Start;                            // the strip's two ends
    qeFloat3 End;
    int32_t  VerticesWritten = 0;              // of its last strip
    CContainer<ThunderboltNode> ThunderboltNodes{ 16, 16 };
    CContainer<CParticleEmiter> ParticleEntity{ 4, 4 };

    CThunderbolt() = default;
    // Reports nodes and emitters left, then tears the emitters down and frees them and the nodes.
    ~CThunderbolt();
    CThunderbolt(const CThunderbolt&) = delete;
    CThunderbolt& operator=(const CThunderbolt&) = delete;
    void Release();                            // the emitters released and freed, the nodes freed
};

// One patch parameter of an explosion (a particle patch and its share).
struct ExplosionPatchParam {
    int32_t Patch = 0;
    float   Share = 1.0f;
};

// An explosion's definition from the explosion table.
class CExplosionDefinition {
public:
    int32_t  Index = -1;
    int32_t  Kind = 0;
    qeFloat2 Size = qeFloat2(0.0f, 0.0f);
    float    Duration = 0.0f;
    int32_t  SoundId = 0;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    CContainer<ExplosionPatchParam> PatchParam{ 8, 8 };

    CExplosionDefinition() = default;
    // Resets its six fields first, then reports patch parameters left and frees them.
    ~CExplosionDefinition();
    CExplosionDefinition(const CExplosionDefinition&) = delete;
    CExplosionDefinition& operator=(const CExplosionDefinition&) = delete;
};

// A mixer of the cloud layer: the blend of two cloud sets.
struct CloudMixer {
    int32_t From = -1;
    int32_t To = -1;
    float   Blend = 0.0f;
};

// The cloud layer of the environment.
class EnvironmentClouds {
public:
    CContainer<CloudMixer> CloudMixers{ 8, 8 };

    EnvironmentClouds() = default;
    ~EnvironmentClouds();                      // reports mixers left, then frees them
    EnvironmentClouds(const EnvironmentClouds&) = delete;
    EnvironmentClouds& operator=(const EnvironmentClouds&) = delete;
};

// A shock wave: a ring of displaced screen space spreading from a point.
struct ShockWaveRecord {
    qeFloat3 Position;
    qeFloat3 Scale = qeFloat3(1.0f, 1.0f, 1.0f);
    qeFloat3 Velocity;
    qeFloat4 Colour = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    uint8_t  State[56] = {};
    float    Strength = 1.0f;
    float    Age = 0.0f;
    qeMatrix Matrices[6];                      // zero until the wave is placed
};

// The record the effects reset whenever the current sky changes.
struct SkyChangeRecord {
    int64_t                 Serial = 1;
    int32_t                 Kind = 8;
    qeFloat4                Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    void*                   SkyA = nullptr;
    void*                   SkyB = nullptr;
    CContainer<QE_Assembly> Borrowed{ 4, 4 };  // the sky's assemblies, borrowed

    void Reset();                              // the defaults again, the list emptied (slots nulled)
};
SkyChangeRecord* GetSkyChangeRecord();

// A weather effect of the sky (rain, snow, fog banks): its model.
struct WeatherEffectRecord {
    QE_Assembly* Assembly = nullptr;          // owned
};

// The sky of the environment as the game loads it with an ambient: an id, two textures,
// its assemblies, flares and weather objects.
struct EnvironmentSky {
    uint8_t  Loaded = 0;
    int32_t  SkyId = -1;
    int32_t  Textures[2] = { -1, -1 };
    CContainer<QE_Assembly>         Assemblies{ 4, 4 };
    CContainer<CFlare>              Flares{ 8, 8 };
    CContainer<QE_Assembly>         ListA{ 4, 4 };   // the sky's two further model lists
    CContainer<QE_Assembly>         ListB{ 4, 4 };
    CContainer<QE_Assembly>         WeatherObjects{ 4, 4 };
    uint8_t  Flags[3] = {};
    CContainer<WeatherEffectRecord> WeatherEffects{ 8, 8 };

    EnvironmentSky() = default;
    ~EnvironmentSky();
    EnvironmentSky(const EnvironmentSky&) = delete;
    EnvironmentSky& operator=(const EnvironmentSky&) = delete;
};

EnvironmentSky* GetEnvironmentSky();           // the engine's one sky record
// Releases the loaded sky: its id cleared, its textures released, its assemblies,
// flares, lists and weather objects deleted, its flags cleared, its weather effects
// released and the list emptied. Nothing while it is not loaded.
void ReleaseEnvironmentSky(EnvironmentSky* sky);

// Releases an owned assembly of a list and deletes it.
void ReleaseAssemblyList(CContainer<QE_Assembly>& list);
