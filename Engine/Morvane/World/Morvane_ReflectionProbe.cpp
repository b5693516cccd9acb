/*
 * Reads and writes a reflection probe's level-file block, manages its cubemap texture, and works
 * out the frame's blend between two ambient reflection cubemaps. A probe must be initialized
 * before its block is loaded or saved, and releasing it clears that mark again. A cubemap path
 * found while loading replaces the texture at once. For the blend, UpdateReflectionBlend fills a
 * record from the ambient mixer and CopyReflectionBlendToFrame passes it on to the frame, so they
 * must run in that order.
 */
#include "Morvane_ReflectionProbe.h"
#include "Morvane_ObjectBlocks.h"
#include "Morvane_NatureRecords.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_MeshDraw.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_TokenReader.h"

#include <cwchar>

// Indexed by SpaceType, so the order must match EReflectionSpaceType; the names are also the words
// stored in level files.
static const wChar* const SpaceTypeNames[] = { L"OutdoorInfinite", L"IndoorSpherical", L"IndoorBox" };

CMVReflectionProbe::CMVReflectionProbe()
{
    Kind = KIND_REFLECTION_PROBE;
    SetKeyName(L"");
}

bool CMVReflectionProbe::LoadReflectionProbe(QE_TokenReader& reader)
{
    // Returns before the brace is read, so the block is still waiting in the reader.
    if (Initialized != 1) {
        LogMessage(L"Error! CMVReflectionProbe::LoadReflectionProbe needs to be initialized before additional data can be loaded.");
        return false;
    }
    if (!OpenObjectBlock(reader, L"LoadReflectionProbe")) {
        return false;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, this);
        } else if (reader.Is(L"Position:")) {
            float v[3] = {};
            if (reader.ReadFloats(v, 3)) {
                Position = qeFloat3(v[0], v[1], v[2]);
            }
        } else if (reader.Is(L"SphereSize:")) {
            if (!reader.ReadFloat(&SphereSize())) {
                SphereSize() = 0.0f;
            }
        } else if (reader.Is(L"ReflectionCubemapPath:")) {
            if (reader.Next()) {
                copywchar(reader.Token(), CubemapPath);
                // The texture's file name uses the key name held at this moment, so "KeyName:" has
                // to come before this key, as SaveReflectionProbe writes it.
                SetReflectionCubemapPath();
            }
        } else if (reader.Is(L"ReflectionSpaceType:")) {
            if (reader.Next()) {
                // A word that matches none of the names leaves SpaceType as it was.
                for (int32_t t = 0; t < 3; t++) {
                    if (reader.Is(SpaceTypeNames[t])) {
                        SpaceType = t;
                    }
                }
            }
        }
    }
    return true;
}

void CMVReflectionProbe::SaveReflectionProbe(QE_FileIO& file) const
{
    if (Initialized != 1) {
        LogMessage(L"Error! CMVReflectionProbe::SaveReflectionProbe needs to be initialized before any data can be saved.");
        return;
    }
    // Tested before the first Print, so a probe without a cubemap leaves no half-written block.
    if (!CubemapPath[0] || CubemapTexture == -1) {
        LogMessage(L"Error! CMVReflectionProbe::SaveReflectionProbe needs to have a captured cubemap before any data can be saved.");
        return;
    }
    file.Print(L"ReflectionProbe:\t\n{\t\n");
    file.Print(L"\tKeyName:\t%s\n", GetKeyName());
    file.Print(L"\tPosition:\t%0.4f\t%0.4f\t%0.4f\n", Position.x, Position.y, Position.z);
    file.Print(L"\tSphereSize:\t%0.4f\n", SphereSize());
    file.Print(L"\tReflectionCubemapPath:\t%s\n", CubemapPath);
    if (SpaceType >= 0 && SpaceType < 3) {
        file.Print(L"\tReflectionSpaceType:\t%s\n", SpaceTypeNames[SpaceType]);
    }
    file.Print(L"}\t\n");
}

void CMVReflectionProbe::SetReflectionCubemapPath()
{
    if (!CubemapPath[0]) {
        LogMessage(L"Error! SetReflectionCubemapPath invalid path!");
        return;
    }
    // The old texture is let go before its id is overwritten; an empty path returns earlier and
    // keeps it.
    if (CubemapTexture != -1) {
        ReleaseTexture(CubemapTexture);
        CubemapTexture = -1;
    }
    wChar file[REFLECTION_CUBEMAP_PATH + 80];
    FormatString(file, REFLECTION_CUBEMAP_PATH + 80, L"%s\\%s.dds", CubemapPath, GetKeyName());
    CubemapTexture = LoadTexture(file, 2, 0);
    CubemapChanged = 1;
}

// The mark limits the texture release to an initialized probe, and clearing it makes a second call
// skip that part; the actor's own release runs on each call.
void CMVReflectionProbe::ReleaseReflectionProbe()
{
    if (Initialized) {
        if (CubemapTexture != -1) {
            ReleaseTexture(CubemapTexture);
        }
        CubemapTexture = -1;
        Initialized = 0;
    }
    QEActor::Release();
}

// Reflection blend ---------------------------------------------------------------------------

static ReflectionBlendRecord BlendRecord;

ReflectionBlendRecord* GetReflectionBlendRecord()
{
    return &BlendRecord;
}

void ResetReflectionBlendRecord()
{
    BlendRecord = ReflectionBlendRecord();
}

// An ambient's reflection cubemap is the texture its "TextureReflect:" entry loaded to;
// an ambient without one (or no ambient) gives -1.
static int32_t AmbientReflectionCubemap(const qeAmbient* ambient)
{
    return ambient ? ambient->ReflectionCubemap : -1;
}

void UpdateReflectionBlend(ReflectionBlendRecord* record, const qeAmbientMixer* mixer)
{
    // Without a mixer or a world the record keeps its previous values.
    if (!record || !mixer || !QEngine || !QEngine->World) {
        return;
    }
    const qeAmbient* current = GetCurrentAmbient(mixer);
    const qeAmbient* next = mixer->Next;
    const float remaining = mixer->BlendValue;
    if (remaining > 0.0f && current && next) {
        record->Current = AmbientReflectionCubemap(current);
        record->Next = AmbientReflectionCubemap(next);
        // BlendValue counts down from 3: 3 left gives weight 0, 1.5 gives 0.5, and 0.75 gives
        // 0.75.
        record->Weight = 1.0f - remaining / 3.0f;
    } else {
        record->Current = AmbientReflectionCubemap(current);
        // With no transition both entries name the same cubemap, so the weight of 0 cannot bring
        // in a stale one.
        record->Next = record->Current;
        record->Weight = 0.0f;
    }
}

void CopyReflectionBlendToFrame(const ReflectionBlendRecord* record)
{
    if (!record) {
        return;
    }
    SetFrameReflectionBlend(record->Current, record->Next, record->Weight);
}
