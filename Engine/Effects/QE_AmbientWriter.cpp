#include "QE_AmbientWriter.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EnvironmentCloudList.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cwchar>

namespace {

const int AMBIENT_LINE_CAPACITY = 512;
const int CAMERA_DIRT_TABLE = 19;

// A base-table text that resolved: QueryFieldString gives its fixed "Wrong Base Link"
// text (with its own line end) for a row that does not, after its log line.
bool Resolved(const wChar* text)
{
    return text && text[0] && !wcschr(text, L'\n');
}

void PrintTexture(QE_FileIO* file, const wChar* key, int32_t slot)
{
    const wChar* name = slot != -1 ? GetTextureName(slot) : nullptr;
    if (!name || !name[0]) {
        return;
    }
    PrintAmbientLine(file, 0, key, L"");
    PrintAmbientLine(file, 0, L"{", L"");
    PrintAmbientLine(file, 1, L"Name:", name);
    PrintAmbientLine(file, 0, L"}", L"");
}

void PrintInt(QE_FileIO* file, int depth, const wChar* key, int32_t value)
{
    wChar text[32];
    FormatString(text, 32, L"%d", value);
    PrintAmbientLine(file, depth, key, text);
}

void PrintFlare(QE_FileIO* file, int32_t id)
{
    // A bad identifier gives the fallback flare (logged by GetFlare for each use).
    const CFlare* flare = GetFlare(id);
    PrintAmbientLine(file, 0, L"Flare:", L"");
    PrintAmbientLine(file, 0, L"{", L"");
    PrintAmbientFloats(file, 1, L"Position:", &GetFlare(id)->Position.x, 3);
    PrintAmbientFloats(file, 1, L"FocusY:", &GetFlare(id)->FocusY, 1);
    PrintAmbientFloats(file, 1, L"Size:", &GetFlare(id)->Size, 1);
    // The sort is kept as well: the reader takes it, and without it a flare read back
    // would lose the sort it was given.
    PrintInt(file, 1, L"Sort:", GetFlare(id)->Sort);
    for (uint32_t i = 0; i < flare->FlarePart.ElementNum(); i++) {
        const CFlarePart* part = flare->FlarePart[i];
        wChar value[256];
        FormatString(value, 256, L"%d\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f", part->PatchTexture,
                     (double)part->PatchSize, (double)part->PatchOffset, (double)part->PatchOffsetAbs,
                     (double)part->PatchColor.x, (double)part->PatchColor.y, (double)part->PatchColor.z,
                     (double)part->PatchColor.w);
        PrintAmbientLine(file, 1, L"FlarePart:", value);
    }
    PrintAmbientLine(file, 0, L"}", L"");
}

}   // namespace

void PrintAmbientLine(QE_FileIO* file, int depth, const wChar* key, const wChar* value)
{
    wChar line[AMBIENT_LINE_CAPACITY];
    int at = 0;
    for (int i = 0; i < depth && at < AMBIENT_LINE_CAPACITY - 1; i++) {
        line[at++] = L'\t';
    }
    line[at] = 0;
    FormatString(line + at, AMBIENT_LINE_CAPACITY - at, L"%s\t%s\n", key, value ? value : L"");
    file->Print(L"%s", line);
}

void PrintAmbientText(QE_FileIO* file, int depth, const wChar* key, const wChar* text)
{
    if (text && text[0]) {
        PrintAmbientLine(file, depth, key, text);
    }
}

void PrintAmbientFloats(QE_FileIO* file, int depth, const wChar* key, const float* values, int count)
{
    wChar text[AMBIENT_LINE_CAPACITY] = {};
    int at = 0;
    for (int i = 0; i < count; i++) {
        const int n = FormatString(text + at, AMBIENT_LINE_CAPACITY - at, i == 0 ? L"%0.4f" : L"\t%0.4f", (double)values[i]);
        if (n < 0) {
            break;
        }
        at += n;
    }
    PrintAmbientLine(file, depth, key, text);
}

/*
================
SaveAmbient

The lines follow the order of the file layout; the blocks the reader skips when they are
missing (textures, depth of field, fog) are written only when they hold something.
================
*/
bool SaveAmbient(const qeAmbient* a, const wChar* path)
{
    if (!a || !path || !path[0]) {
        LogMessage(L"Error! SaveAmbient: no ambient or no path");
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"w") != 0) {
        return false;
    }
    QE_FileIO* f = &file;
    // An ambient without a sky writes no "Sky:" line: read back, it again has none.
    if (a->Sky && a->Sky->Name[0]) {
        PrintAmbientLine(f, 0, L"Sky:", a->Sky->Name);
    }
    PrintAmbientFloats(f, 0, L"Saturation:", &a->Saturation, 1);
    PrintAmbientFloats(f, 0, L"Brightness:", &a->Brightness.x, 3);
    PrintAmbientFloats(f, 0, L"Contrast:", &a->Contrast.x, 3);
    PrintAmbientFloats(f, 0, L"LevelGamma:", &a->LevelGamma.x, 3);
    PrintAmbientFloats(f, 0, L"LevelInMin:", &a->LevelInMin.x, 3);
    PrintAmbientFloats(f, 0, L"LevelInMax:", &a->LevelInMax.x, 3);
    PrintAmbientFloats(f, 0, L"LevelOutMin:", &a->LevelOutMin.x, 3);
    PrintAmbientFloats(f, 0, L"LevelOutMax:", &a->LevelOutMax.x, 3);
    PrintAmbientFloats(f, 0, L"CubeMultyplier:", &a->CubeMultiplier, 1);
    PrintAmbientFloats(f, 0, L"CubePower:", &a->CubePower, 1);
    PrintAmbientFloats(f, 0, L"CubeSaturation:", &a->CubeSaturation, 1);
    if (a->CameraDirtRow >= 0) {
        // A row that does not resolve has been logged by the look-up; its placeholder
        // text would be read back as three words, so the line is left out.
        const wChar* dirt = QueryFieldString(CAMERA_DIRT_TABLE, a->CameraDirtRow, 1);
        if (Resolved(dirt)) {
            PrintAmbientLine(f, 0, L"CameraDirtTexture:", dirt);
        }
    }
    PrintAmbientFloats(f, 0, L"CameraDirtStrength:", &a->CameraDirtStrength, 1);
    PrintAmbientFloats(f, 0, L"CameraDirtPower:", &a->CameraDirtPower, 1);
    PrintAmbientFloats(f, 1, L"CruiseTunnelColor:", a->Factors, 4);
    PrintAmbientFloats(f, 0, L"SkyRotationUp:", &a->Up.x, 3);
    PrintAmbientFloats(f, 0, L"SkyRotationForward:", &a->Forward.x, 3);
    PrintTexture(f, L"TextureAditionalCube:", a->AdditionalCubemap);
    PrintTexture(f, L"TextureReflect:", a->ReflectionCubemap);
    if (a->DofEnabled == 1) {
        PrintAmbientLine(f, 0, L"DoF_Enabled:", L"1");
        PrintAmbientFloats(f, 0, L"DoF_NearStrength:", &a->DofNearStrength, 1);
        PrintAmbientFloats(f, 0, L"DoF_FarStrength:", &a->DofFarStrength, 1);
        PrintAmbientFloats(f, 0, L"DoF_NearStart:", &a->DofDistances[0], 1);
        PrintAmbientFloats(f, 0, L"DoF_NearEnd:", &a->DofDistances[1], 1);
        PrintAmbientFloats(f, 0, L"DoF_FarStart:", &a->DofDistances[2], 1);
        PrintAmbientFloats(f, 0, L"DoF_FarEnd:", &a->DofDistances[3], 1);
    }
    if (a->FogEnabled == 1) {
        PrintAmbientLine(f, 0, L"Fog_Enabled:", L"1");
        PrintAmbientFloats(f, 0, L"Fog_Density:", &a->FogDensity, 1);
        PrintAmbientFloats(f, 0, L"Fog_Power:", &a->FogPower, 1);
        PrintAmbientFloats(f, 0, L"Fog_Color:", &a->FogColour.x, 4);
        PrintAmbientFloats(f, 0, L"Fog_StartDistance:", &a->FogStartDistance, 1);
        PrintAmbientFloats(f, 0, L"Fog_EndDistance:", &a->FogEndDistance, 1);
    }
    PrintAmbientText(f, 0, L"ColorCorrection:", a->ColourCorrection.Path);
    for (uint32_t i = 0; i < a->Lights.ElementNum(); i++) {
        const AmbientLight* light = a->Lights[i];
        PrintAmbientLine(f, 0, L"Light:", L"");
        PrintAmbientLine(f, 0, L"{", L"");
        PrintAmbientFloats(f, 1, L"LightPosition:", &light->Position.x, 3);
        PrintAmbientFloats(f, 1, L"LightColor:", &light->Colour.x, 3);
        PrintAmbientLine(f, 0, L"}", L"");
    }
    PrintInt(f, 0, L"LightSort:", a->LightSort);
    // The wind entries go with the block: an empty block would lose them.
    PrintAmbientLine(f, 0, L"SpaceWinds:", L"");
    PrintAmbientLine(f, 0, L"{", L"");
    for (uint32_t i = 0; i < a->Winds.ElementNum(); i++) {
        PrintInt(f, 1, L"SpaceWind:", *a->Winds[i]);
    }
    PrintAmbientLine(f, 0, L"}", L"");
    const AmbientClouds& clouds = a->Clouds;
    PrintAmbientLine(f, 0, L"SpaceClouds:", L"");
    PrintAmbientLine(f, 0, L"{", L"");
    PrintAmbientFloats(f, 1, L"Density:", &clouds.Density, 1);
    PrintAmbientFloats(f, 1, L"Color:", &clouds.Colour.x, 4);
    PrintAmbientFloats(f, 1, L"Depth:", clouds.DepthRange, 2);
    PrintAmbientFloats(f, 1, L"Scale:", clouds.ScaleRange, 2);
    for (uint32_t i = 0; i < clouds.CloudMixers.ElementNum(); i++) {
        const AmbientCloudMixer* cloud = clouds.CloudMixers[i];
        // The reader finds a cloud by its key name in the environment's list, so the name
        // that list holds is written; a cloud the list no longer has keeps the fixed text.
        const wChar* name = GetEnvironmentCloudName(cloud->Index);
        const bool present = name && name[0];
        const qeFloat4 white(1.0f, 1.0f, 1.0f, 1.0f);
        PrintAmbientLine(f, 1, L"SpaceCloud:", L"");
        PrintAmbientLine(f, 1, L"{", L"");
        PrintAmbientLine(f, 2, L"KeyName:", present ? name : L"ERROR_GCDKNBP_1");
        PrintAmbientFloats(f, 2, L"Color:", present ? &cloud->Colour.x : &white.x, 4);
        PrintAmbientLine(f, 1, L"}", L"");
    }
    PrintAmbientLine(f, 0, L"}", L"");
    static const wChar* const PARTICLE_KEYS[11] = { L"Transparent:",       L"TransparentVar:",    L"FadeSpeed:",
                                                    L"MaximalDistance:",   L"FadeDistanceMin:",   L"FadeDistanceMax:",
                                                    L"CreateDistanceMin:", L"CreateDistanceMax:", L"FrontFactor:",
                                                    L"BackFactor:",        L"OffsetFactor:" };
    const int32_t particles = a->SkyParticleCount < AMBIENT_SKY_PARTICLE_RECORDS ? a->SkyParticleCount
                                                                                 : AMBIENT_SKY_PARTICLE_RECORDS;
    for (int32_t i = 0; i < particles; i++) {
        const float* values = &a->SkyParticles[i].Transparent;
        PrintAmbientLine(f, 0, L"SkyParticles:", L"");
        PrintAmbientLine(f, 0, L"{", L"");
        for (int k = 0; k < 11; k++) {
            PrintAmbientFloats(f, 1, PARTICLE_KEYS[k], &values[k], 1);
        }
        PrintAmbientLine(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        PrintFlare(f, *a->Flares[i]);
    }
    for (uint32_t i = 0; i < a->Suns.ElementNum(); i++) {
        if (AmbientSunServicesTable.SaveSun) {
            AmbientSunServicesTable.SaveSun(a->Suns[i], f);
        } else {
            LogMessage(L"Error! SaveAmbient <%s>: no sun writer, sun %d not written", path, (int)i);
        }
    }
    return file.FinishWholeFile(L"SaveAmbient", path);
}
