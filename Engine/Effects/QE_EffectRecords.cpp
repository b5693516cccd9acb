#include "QE_EffectRecords.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_TextureList.h"

CFlare::~CFlare()
{
    if (FlarePart.ElementNum() > 0) {
        LogMessage(L"Error! CFlare FlarePart.ElementNum() %d > 0", (int)FlarePart.ElementNum());
    }
    FlarePart.DeleteAllPointers();
}

void CFlare::Release()
{
    FlarePart.DeleteAllPointers();
}

void ReleaseAssemblyList(CContainer<QE_Assembly>& list)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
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
        if (effect->Assembly) {
            effect->Assembly->Release();
            delete effect->Assembly;
            effect->Assembly = nullptr;
        }
    }
    sky->WeatherEffects.DeleteAllPointers();
    sky->Loaded = 0;
}
