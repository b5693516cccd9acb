#pragma once
// Records of the render effects and the environment whose teardown is the engine's own
// code: the environment's sky with its flares and weather effects. Their owners release
// them in two steps (the owner's release empties their lists, the destructor logs any
// list still filled and frees the rest); the loaders that fill them come with the
// effects system.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;

// One part of a flare: its sprite and placement along the flare's axis.
struct CFlarePart {
    int32_t  SpriteIndex = 0;
    float    Offset = 0.0f;
    float    Size = 1.0f;
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
};

// A lens flare of the environment (the sun's, a lamp's): its parts along the flare axis.
class CFlare {
public:
    int32_t  ValueA = 0;
    int32_t  ValueB = 0;
    int32_t  IndexA = -1;
    int32_t  IndexB = -1;
    float    Distance = 200.0f;
    qeMatrix Matrix;                           // zero until placed
    void*    Owner = nullptr;
    void*    Source = nullptr;
    CContainer<CFlarePart> FlarePart{ 150, 150 };

    CFlare() = default;
    ~CFlare();                                 // reports parts its release left
    CFlare(const CFlare&) = delete;
    CFlare& operator=(const CFlare&) = delete;
    void Release();                            // the parts deleted
};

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
