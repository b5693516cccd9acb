/*
 * Tears down effect and environment records and holds the single sky and sky change records. Owned
 * lists are emptied by deleting their elements, with Release called first on emitters, flares and
 * assemblies; the borrowed list has just its pointers cleared. The sky's teardown hangs on its
 * Loaded flag, so a repeated call, or the destructor after an explicit release, does nothing more.
 */
#include "QE_EffectRecords.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_TextureList.h"

CThunderbolt::~CThunderbolt()
{
    if (ThunderboltNodes.ElementNum() > 0) {
        LogMessage(L"Error! CThunderbolt ThunderboltNodes.ElementNum() %d > 0", (int)ThunderboltNodes.ElementNum());
    }
    if (ParticleEntity.ElementNum() > 0) {
        LogMessage(L"Error! CThunderbolt ParticleEntity.ElementNum() %d > 0", (int)ParticleEntity.ElementNum());
    }
    ParticleEntity.DeleteAllPointers();       // each emitter's own teardown first
    ThunderboltNodes.DeleteAllPointers();
}

void CThunderbolt::Release()
{
    for (uint32_t i = 0; i < ParticleEntity.ElementNum(); i++) {
        ParticleEntity[i]->Release();
    }
    // Both lists are empty after this, so a destructor that follows logs no error.
    ParticleEntity.DeleteAllPointers();
    ThunderboltNodes.DeleteAllPointers();
}

CExplosionDefinition::~CExplosionDefinition()
{
    Index = -1;
    Kind = 0;
    Size = qeFloat2(0.0f, 0.0f);
    Duration = 0.0f;
    SoundId = 0;
    Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    if (PatchParam.ElementNum() > 0) {
        LogMessage(L"Error! CExplosionDefinition PatchParam.ElementNum() %d > 0", (int)PatchParam.ElementNum());
    }
    PatchParam.DeleteAllPointers();
}

EnvironmentClouds::~EnvironmentClouds()
{
    if (CloudMixers.ElementNum() > 0) {
        LogMessage(L"Error! EnvironmentClouds CloudMixers.ElementNum() %d > 0", (int)CloudMixers.ElementNum());
    }
    CloudMixers.DeleteAllPointers();
}

void SkyChangeRecord::Reset()
{
    Serial = 1;
    Kind = 8;
    Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    SkyA = nullptr;
    SkyB = nullptr;
    // The assemblies belong to the sky, so the pointers are dropped without deleting what they
    // point at.
    Borrowed.ClearPointers();
}

SkyChangeRecord* GetSkyChangeRecord()
{
    static SkyChangeRecord record;
    return &record;
}

void ReleaseAssemblyList(CContainer<QE_Assembly>& list)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        // A null slot is passed over here, whereas the flare and emitter loops expect filled
        // slots.
        if (list[i]) {
            list[i]->Release();
        }
    }
    list.DeleteAllPointers();
}

EnvironmentSky::~EnvironmentSky()
{
    ReleaseEnvironmentSky(this);
}

EnvironmentSky* GetEnvironmentSky()
{
    static EnvironmentSky sky;
    return &sky;
}

void ReleaseEnvironmentSky(EnvironmentSky* sky)
{
    if (!sky || !sky->Loaded) {
        return;
    }
    sky->SkyId = -1;
    for (int32_t& texture : sky->Textures) {
        if (texture != -1) {
            ReleaseTexture(texture);
            // -1 marks an empty texture slot, so the same texture is not released twice.
            texture = -1;
        }
    }
    ReleaseAssemblyList(sky->Assemblies);
    for (uint32_t i = 0; i < sky->Flares.ElementNum(); i++) {
        sky->Flares[i]->Release();
    }
    sky->Flares.DeleteAllPointers();
    ReleaseAssemblyList(sky->ListA);
    ReleaseAssemblyList(sky->ListB);
    ReleaseAssemblyList(sky->WeatherObjects);
    for (uint8_t& flag : sky->Flags) {
        flag = 0;
    }
    for (uint32_t i = 0; i < sky->WeatherEffects.ElementNum(); i++) {
        WeatherEffectRecord* effect = sky->WeatherEffects[i];
        // The record has no destructor of its own: deleting it alone would leak the assembly, so
        // that goes first.
        if (effect->Assembly) {
            effect->Assembly->Release();
            delete effect->Assembly;
            effect->Assembly = nullptr;
        }
    }
    sky->WeatherEffects.DeleteAllPointers();
    // Cleared last; from here on a further call returns at the guard until a loader sets it again.
    sky->Loaded = 0;
}
