#include "Morvane_Nebula.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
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
