// The static mesh manager's editor-only part: slots for models that the editor builds in
// memory (imports, new models). Built into the editor alone (files named *_EditorOnly.cpp
// form the EngineEditorOnly library, which the game programs do not link).

#include "QE_StaticMeshList.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"

/*
================
CreateEmptyMeshSlot

A slot in use with one shown instance and nothing else: no file, no material file, no
vertex list, load state as a free record has it (the caller fills the mesh and marks it
loaded). A slot released earlier is taken first, the highest free number first; with
none free a new record is appended. The search, the append and the marking are made
under the mesh manager's lock, as CreateMesh makes them, so that a loader thread taking
a slot meanwhile never gets the same one.
================
*/
uint32_t CreateEmptyMeshSlot()
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    uint16_t slot = FindFreeMeshSlot();
    if (slot == MESH_NONE16) {
        const int32_t added = AddMeshSlot();   // the lock is recursive
        if (added < 0) {
            RENDER_UNLOCK();
            LogMessage(L"Error! CreateEmptyMeshSlot: no mesh slot can be had");
            return 0xFFFFFFFFu;
        }
        slot = (uint16_t)added;
    }
    QE_Mesh* mesh = list->Slots[slot];
    mesh->InUse = 1;
    mesh->SlotNumber = slot;
    const uint16_t number = mesh->AddInstance();
    if (number == MESH_NONE16) {
        mesh->InUse = 0;
        RENDER_UNLOCK();
        LogMessage(L"Error! CreateEmptyMeshSlot: slot %d has no instance number left", (int)slot);
        return 0xFFFFFFFFu;
    }
    MeshInstance* instance = mesh->MeshInstances[number];
    // Shown, as CreateMesh hands out the first instance of a newly loaded mesh.
    instance->State.InUse = 1;
    instance->State.Visible = 1;
    instance->State.HandedOut[0] = 1;
    instance->State.HandedOut[1] = 1;
    instance->MeshId = (int32_t)MakeMeshId(number, slot);
    instance->LodFade = 0;
    ResetMeshInstanceState(instance);
    instance->State.Hidden = 0;
    const uint32_t id = (uint32_t)instance->MeshId;
    RENDER_UNLOCK();
    return id;
}
