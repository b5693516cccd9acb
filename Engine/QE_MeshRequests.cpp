#include "QE_MeshRequests.h"
#include "QE_MeshFiles.h"
#include "QE_RenderDevice.h"
#include "QE_Log.h"

#include <cstring>

// Stand-in until the mesh loading pipeline lands: a new slot per request (no reuse by
// path), the file read on the calling thread, no Direct3D buffers and no animation
// set-up. A mesh whose file could not be read is left not ready.
uint32_t CreateMesh(const wChar* fileName, bool unique, bool asynchronous, int32_t priority,
                    const wChar* materialFileName, CGrowableArray<AnimationFileName>* animationFiles,
                    const wChar* animationSystemFileName)
{
    (void)asynchronous;
    if (!fileName || !fileName[0]) {
        LogMessage(L"Error! CreateMesh: no file name");
        return 0xFFFFFFFFu;
    }
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    uint16_t slot = FindFreeMeshSlot();
    RENDER_UNLOCK();
    if (slot == MESH_NONE16) {
        const int32_t added = AddMeshSlot();
        if (added < 0) {
            return 0xFFFFFFFFu;
        }
        slot = (uint16_t)added;
    }
    QE_Mesh* mesh = list->Slots[slot];
    wcsncpy(mesh->FileName, fileName, MESH_NAME_CAPACITY - 1);
    mesh->FileName[MESH_NAME_CAPACITY - 1] = 0;
    wcsncpy(mesh->MaterialFileName, materialFileName ? materialFileName : L"", MESH_NAME_CAPACITY - 1);
    mesh->MaterialFileName[MESH_NAME_CAPACITY - 1] = 0;
    wcsncpy(mesh->AnimationSystemFileName, animationSystemFileName ? animationSystemFileName : L"",
            MESH_NAME_CAPACITY - 1);
    mesh->AnimationSystemFileName[MESH_NAME_CAPACITY - 1] = 0;
    if (animationFiles) {
        for (int32_t i = 0; i < animationFiles->Size; i++) {
            const int32_t at = mesh->AnimationFiles.Size;
            if (SUCCEEDED(mesh->AnimationFiles.SetSize(at + 1)) && mesh->AnimationFiles.Size == at + 1) {
                memcpy(&mesh->AnimationFiles[at], &(*animationFiles)[i], sizeof(AnimationFileName));
            }
        }
    }
    mesh->Unique = unique ? 1 : 0;
    mesh->RenderClass = MESH_CLASS_DEFAULT;
    mesh->InUse = 1;
    mesh->SlotNumber = slot;
    mesh->ReleasePending = 0;
    mesh->Priority = priority;
    const uint32_t id = AddMeshInstance(slot);
    if (id == 0xFFFFFFFFu) {
        return id;
    }
    MeshInstance* instance = GetMeshInstance(id);
    instance->State.Visible = 1;
    instance->LodFade = 0.0f;
    const bool read = ReadMeshFile(mesh, fileName);
    mesh->LoadState = MESH_LOADED;
    mesh->Ready = read ? 1 : 0;
    mesh->CreatedSynchronously = read ? 1 : 0;
    return id;
}

// Stand-in until the animation runtime evaluates poses: no instance has bone transforms.
bool GetAnimationBoneTransform(MeshInstance*, int32_t, qeMatrix*)
{
    return false;
}
