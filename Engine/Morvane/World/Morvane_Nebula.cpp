#include "Morvane_Nebula.h"
#include "Morvane_ObjectBlocks.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>
#include "QE_TextureList.h"

NebulaPart::~NebulaPart()
{
    if (Assembly) {
        Assembly->Release();
        delete Assembly;
        Assembly = nullptr;
    }
}

// Every element deleted, its slot emptied, the count 0.
template <typename T>
static void DeleteElements(CContainer<T>& list)
{
    list.DeleteAllPointers();
}

/*
================
ReleaseNebula

In this order: the actor's graph players, scripts and model; the second record list; the
parts (every part's model elements first, then every part); the four object lists; the
vertex buffer; the first record list; the layers (every group's items, then the groups
of each layer, then the layers); the texture; the ambient; the two scripts; the gas pockets. An ambient
that others still hold after the nebula lets go of it stays; the pointer is dropped
either way.
================
*/
void ReleaseNebula(CMVNebula* nebula)
{
    if (!nebula) {
        return;
    }
    nebula->Release();
    DeleteElements(nebula->SecondRecords);
    for (uint32_t i = 0; i < nebula->Parts.ElementNum(); i++) {
        if (NebulaPart* part = nebula->Parts[i]; part && part->Assembly) {
            part->Assembly->ReleaseAssemblyElements();
        }
    }
    DeleteElements(nebula->Parts);
    for (CContainer<NebulaObject>& list : nebula->ObjectLists) {
        DeleteElements(list);
    }
    nebula->VertexBuffer.Release();
    DeleteElements(nebula->FirstRecords);
    for (uint32_t l = 0; l < nebula->Layers.ElementNum(); l++) {
        NebulaLayer* layer = nebula->Layers[l];
        for (uint32_t g = 0; g < layer->Groups.ElementNum(); g++) {
            DeleteElements(layer->Groups[g]->Items);
        }
        DeleteElements(layer->Groups);
    }
    DeleteElements(nebula->Layers);
    nebula->BlobRecords.DeleteAllPointers();
    nebula->Blobs.DeleteAllPointers();
    nebula->CoreDefinitions.DeleteAllPointers();
    for (CContainer<NebulaSpriteDefinition>& layer : nebula->LayerDefinitions) {
        layer.DeleteAllPointers();
    }
    if (nebula->TextureId != -1) {
        ReleaseTexture(nebula->TextureId);
        nebula->TextureId = -1;
    }
    if (nebula->Ambient) {
        qeAmbientMixer* mixer = QEngine ? &QEngine->AmbientMixer : nullptr;
        ReleseAmbient(mixer, nebula->Ambient);
        if (nebula->Ambient->RefCount < 1) {
            DestroyAmbient(mixer, nebula->Ambient);
        }
        nebula->Ambient = nullptr;
    }
    nebula->Scripts[0].ReleaseScriptAct();
    nebula->Scripts[1].ReleaseScriptAct();
    // Its gas pockets go with it, each model first.
    for (uint32_t i = 0; i < nebula->GasPockets.ElementNum(); i++) {
        nebula->GasPockets[i]->ReleaseAssembly();
    }
    DeleteElements(nebula->GasPockets);
}

bool LoadNebulaBlock(CMVNebula* nebula, QE_TokenReader& reader)
{
    if (!OpenObjectBlock(reader, L"LoadNebulaBlock")) {
        return false;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, nebula);
        } else if (reader.Is(L"Position:")) {
            float v[3] = {};
            if (reader.ReadFloats(v, 3) && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])) {
                nebula->Position = qeFloat3(v[0], v[1], v[2]);
            } else {
                LogMessage(L"Error! LoadNebulaBlock <%s> a position that is no number in file <%s>", nebula->GetKeyName(),
                           reader.Path());
            }
        } else if (reader.Is(L"Blobs:")) {
            int32_t n = 0;
            if (!reader.ReadInt(&n) || n < 0 || n > NEBULA_FILE_BLOB_LIMIT) {
                LogMessage(L"Error! LoadNebulaBlock <%s> blob count %d is not 0..%d in file <%s>", nebula->GetKeyName(), n,
                           NEBULA_FILE_BLOB_LIMIT, reader.Path());
                continue;
            }
            for (int32_t i = 0; i < n; i++) {
                float v[4] = {};
                if (!reader.ReadFloats(v, 4) || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) ||
                    !std::isfinite(v[3])) {
                    LogMessage(L"Error! LoadNebulaBlock <%s> blob %d of %d holds no number in file <%s>",
                               nebula->GetKeyName(), i, n, reader.Path());
                    break;
                }
                *nebula->Blobs.Add(new NebulaBlob) = NebulaBlob{ v[0], v[1], v[2], v[3] };
            }
        }
    }
    return true;
}

void SaveNebulaBlock(const CMVNebula* nebula, QE_FileIO& out)
{
    out.Print(L"Nebula:\t\n{\t\n");
    out.Print(L"\tKeyName:\t%s\n", nebula->GetKeyName());
    out.Print(L"\tPosition:\t%0.4f\t%0.4f\t%0.4f\n", nebula->Position.x, nebula->Position.y, nebula->Position.z);
    out.Print(L"\tBlobs:\t%d\n", (int)nebula->Blobs.ElementNum());
    for (uint32_t i = 0; i < nebula->Blobs.ElementNum(); i++) {
        const NebulaBlob* b = nebula->Blobs[i];
        out.Print(L"\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n", b->x, b->y, b->z, b->size);
    }
    out.Print(L"}\t\n");
}
