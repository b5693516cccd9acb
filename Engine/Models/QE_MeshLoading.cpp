// The mesh loading pipeline: CreateMesh, the load queue, loader threads, the Direct3D
// finish on the texture-and-mesh thread, and the idle test and teardown.

#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_LoaderSwitches.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshFiles.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_ThreadDispatch.h"
#include "QE_TokenReader.h"

#include <cstring>
#include <cwchar>

namespace {

int32_t RequestCounter = 0;
int32_t WorkerLimit = 0;

// A queued slot is never handed to a second worker: its state is 1 from the moment its
// worker is started until the worker ends.
const int32_t MESH_FAILED_MARK = 1;

QE_Mesh* SlotRecord(StaticMeshList* list, int32_t slot)
{
    return (slot >= 0 && (uint32_t)slot < list->Slots.ElementNum()) ? list->Slots[(uint32_t)slot] : nullptr;
}

void HandOut(QE_Mesh* mesh, MeshInstance* instance, uint16_t number)
{
    instance->State.InUse = 1;
    instance->State.Visible = 1;
    instance->State.HandedOut[0] = 1;
    instance->State.HandedOut[1] = 1;
    instance->MeshId = (int32_t)MakeMeshId(number, (uint32_t)mesh->SlotNumber);
    instance->LodFade = 0;
    ResetMeshInstanceState(instance);
}

bool NamesAnimations(const QE_Mesh* mesh)
{
    return mesh->AnimationFiles.Size > 0 || mesh->AnimationSystemFileName[0] != 0;
}

HRESULT MakeBuffer(UINT bytes, D3D11_USAGE usage, UINT cpuAccess, ID3D11Buffer** buffer)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return E_POINTER;
    }
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = bytes;
    desc.Usage = usage;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    desc.CPUAccessFlags = cpuAccess;
    return device->Device->CreateBuffer(&desc, nullptr, buffer);
}

long LastErrorCode()
{
    const DWORD code = GetLastError();
    return (long)(code > 0 ? (0x80070000u | (code & 0xFFFF)) : code);
}

}   // namespace

// The trailing "AnimationSystem:" block of the mesh's text animation files, when one has
// one, is the instance's graph unless an animation-system file names another.
int32_t ReadAnimationBlocks(QE_Mesh* mesh, MeshInstance* instance)
{
    int32_t parsed = 0;
    for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
        const wChar* path = mesh->AnimationFiles[i].Path;
        QE_TokenReader in;
        if (!in.Open(path)) {
            continue;
        }
        if (!in.Next() || in.Is(L"bin")) {
            continue;
        }
        while (in.Next()) {
            if (in.Is(L"AnimationSystem:")) {
                parsed++;
                if (instance->Animation->ParseAnimationSystem(&in, path) == 1) {
                    LogMessage(L"Error,void AnimationSystem::LoadAnimationSystem(wChar * path) could not load animation system from file <%s>",
                               path);
                }
                break;
            }
        }
    }
    return parsed;
}

/*
================
QE_Mesh::PrepareInstanceAnimations

The instance's animation system, pose and output, the mesh's clips (read once per mesh),
then the graph: the animation-system file, or the block at the end of a text clip file,
or the default graph that plays every clip in turn.
================
*/
void QE_Mesh::PrepareInstanceAnimations(MeshInstance* only)
{
    for (uint32_t i = 0; i < MeshInstances.ElementNum(); i++) {
        MeshInstance* instance = MeshInstances[i];
        if (only ? instance != only : instance->Animation != nullptr) {
            continue;
        }
        if (!instance->Animation) {
            instance->Animation = new AnimationSystem(this);
        }
        AnimationSystem* system = instance->Animation;
        if (!system->Master) {
            MakeAnimationSystemInstance(&system->Master, &Animations, system);
            for (int32_t f = 0; f < AnimationFiles.Size; f++) {
                if (SUCCEEDED(system->Master->Paths.GrowTo(system->Master->Paths.Size + 1))) {
                    system->Master->Paths.Data[system->Master->Paths.Size++] = AnimationFiles.Data[f];
                }
            }
        }
        if (!system->Output) {
            system->Output = new AnimationOutput();
        }
        LoadMeshAnimations(this);
        if (AnimationLoadState != ANIMATION_LOADED) {
            LogMessage(L"Error!!!! CreateMeshFromFile: Could not load animations MeshName<%s>", FileName);
        }
        if (Animations.Clips.ElementNum() > 0 && system->Output->Name[0] == 0) {
            int c = 0;
            for (; Animations.Clips[0]->Name[c] && c < 255; c++) {
                system->Output->Name[c] = (char)(Animations.Clips[0]->Name[c] & 0xFF);
            }
            system->Output->Name[c] = 0;
        }
        const size_t bones = (size_t)Animations.GetBoneCount();
        system->Output->SkinMatrices.resize(bones);
        system->Output->BoneTransforms.resize(bones);
        if (AnimationSystemFileName[0]) {
            loadAnimationSystemFromFile(this, AnimationSystemFileName, instance);
        } else {
            ReadAnimationBlocks(this, instance);
        }
        InitAnimationAnimationSystem(system);
        if (only) {
            return;
        }
    }
}

// File and buffers --------------------------------------------------------------------------

int32_t CreateMeshFromFileA(QE_Mesh* mesh, const wChar* fileName)
{
    mesh->MeshVertexBuffer.Init();
    mesh->MeshVertexBuffer.VertexCount = 0;
    mesh->MeshVertexBuffer.IndexCount = 0;
    mesh->MeshSubset.DeleteAllPointers();
    mesh->SubsetsNo = 0;
    // The material file is the pipeline's own step; the reader reads the geometry only.
    // The slot's material name stays as it is meanwhile: other creators compare it
    // (under the render lock) to find the slot again, and a blank one would make them
    // take a second slot for the same mesh. The reader's own open tells a missing file.
    bool notOpened = false;
    ReadMeshFile(mesh, fileName, false, &notOpened);
    if (notOpened) {
        LogMessage(L"Error! CreateMeshFromFileA <%s>", fileName);
        return 1;
    }
    return 0;
}

int32_t CreateMeshConstantBuffers(QE_Mesh* mesh, const wChar* caller)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const wChar* name = mesh->FileName;
    HRESULT hr = S_OK;
    if (!vb.ConstantBuffer) {
        hr = MakeBuffer(608, D3D11_USAGE_DYNAMIC, D3D11_CPU_ACCESS_WRITE, &vb.ConstantBuffer);
        if (FAILED(hr)) {
            LogMessage(L"Error! %s LoadMesh CreateBuffer g_pCBChangesEveryFrame <%s> Error <%ld>", caller, name, LastErrorCode());
            LogHResultText(hr);
            return -1;
        }
    }
    if (mesh->MeshMaterials.ElementNum() == 0) {
        if (!vb.SecondConstantBuffer) {
            hr = MakeBuffer(64, D3D11_USAGE_DYNAMIC, D3D11_CPU_ACCESS_WRITE, &vb.SecondConstantBuffer);
            if (FAILED(hr)) {
                LogMessage(L"Error! 4 %s LoadMesh CreateBuffer g_pCBMaterialPBR <%s> Error <%ld>", caller, name, LastErrorCode());
                LogHResultText(hr);
                return -5;
            }
        }
    } else {
        const CMaterial* first = GetMaterial(*mesh->MeshMaterials[0]);
        const ShaderEntry* shader = first && first->Shader >= 0 && first->Shader < SHADER_TABLE_SIZE ? GetShader(first->Shader) : nullptr;
        if (shader && shader->HullShader) {
            if (vb.TessellationConstantBuffer) {
                LogMessage(L"Warning! %s MeshVertexBuffer.g_pCBTesselationParameters != NULL  <%s>", caller, name);
            } else {
                hr = MakeBuffer(32, D3D11_USAGE_DYNAMIC, D3D11_CPU_ACCESS_WRITE, &vb.TessellationConstantBuffer);
                if (FAILED(hr)) {
                    LogMessage(L"Error! %s LoadMesh CreateBuffer g_pCBTesselationParameters (Tesselation Constant Buffer) <%s> Error <%ld>",
                               caller, name, LastErrorCode());
                    LogHResultText(hr);
                    return -2;
                }
                vb.TessellationParamCount++;
            }
        }
        ID3D11Buffer** projection = reinterpret_cast<ID3D11Buffer**>(&vb.AuxiliaryB);
        if (*projection) {
            LogMessage(L"Warning! %s MeshVertexBuffer.g_pCBProjectionMapping != NULL  <%s>", caller, name);
        } else {
            hr = MakeBuffer(640, D3D11_USAGE_DEFAULT, 0, projection);
            if (FAILED(hr)) {
                LogMessage(L"Error! %s LoadMesh CreateBuffer g_pCBProjectionMapping (Projection Mapping Constant Buffer) <%s> Error <%ld>",
                           caller, name, LastErrorCode());
                LogHResultText(hr);
                return -3;
            }
        }
        if (vb.SecondConstantBuffer) {
            LogMessage(L"Warning! 1 %s MeshVertexBuffer.g_pCBMaterialPBR != NULL  <%s>", caller, name);
        } else {
            hr = MakeBuffer(64, D3D11_USAGE_DYNAMIC, D3D11_CPU_ACCESS_WRITE, &vb.SecondConstantBuffer);
            if (FAILED(hr)) {
                LogMessage(L"Error! 2 %s LoadMesh CreateBuffer g_pCBMaterialPBR <%s> Error <%ld>", caller, name, LastErrorCode());
                LogHResultText(hr);
                return -5;
            }
        }
    }
    if (vb.VertexType == VD_XYZNTUVSKINN && !vb.BoneBuffer) {
        D3D11_BUFFER_DESC desc = {};
        RenderDevice* device = GetRenderDevice();
        desc.ByteWidth = BONE_BUFFER_BYTES;
        desc.Usage = D3D11_USAGE_DYNAMIC;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
        hr = device && device->Device ? device->Device->CreateBuffer(&desc, nullptr, &vb.BoneBuffer) : E_POINTER;
        if (FAILED(hr)) {
            LogMessage(L"Error! %s LoadMesh CreateBuffer bone matrices <%s> Error <%ld>", caller, name, LastErrorCode());
            LogHResultText(hr);
            return -5;
        }
    }
    return 1;
}

// Creation -------------------------------------------------------------------------------------

uint32_t CreateMesh(const wChar* fileName, bool unique, bool asynchronous, int32_t priority, const wChar* materialFile,
                    CGrowableArray<AnimationFileName>* animationFiles, const wChar* animationSystemFile)
{
    if (!fileName || !fileName[0]) {
        // Nothing to read: no slot is taken for it (and no loader is sent after it).
        LogMessage(L"Error! CreateMesh: no file name");
        return 0xFFFFFFFFu;
    }
    asynchronous = asynchronous && IsAsyncMeshLoading();   // the switch off: loaded at once
    StaticMeshList* list = GetStaticMeshList();
    const bool namesMaterial = materialFile && materialFile[0];
    RENDER_LOCK();
    // Under the separate-slots switch every load takes a slot of its own; the slot still
    // enters the name look-up below.
    if (!unique && !(QEngine && QEngine->SeparateMeshSlots)) {
        const uint16_t found = PathIndexTree::Find(&list->MeshPathIndex, fileName);
        QE_Mesh* mesh = found != PATH_INDEX_NONE ? SlotRecord(list, found) : nullptr;
        if (mesh && mesh->InUse && (!namesMaterial || wcscmp(mesh->MaterialFileName, materialFile) == 0)) {
            if (mesh->ReleasePending) {
                mesh->FreeInstanceHint = 0;
                mesh->TopFreeInstance = (int32_t)mesh->MeshInstances.ElementNum() - 1;
                for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
                    MeshInstance* instance = mesh->MeshInstances[i];
                    ReleaseAnimationSystem(mesh, instance, true);
                    instance->LodFade = 0;
                    ResetMeshInstanceState(instance);
                    instance->State.InUse = 0;
                }
                // The queue entry is only the release's when the manager has finished the
                // mesh: a mesh its worker has read but the manager has not finished yet (its
                // loader thread's handle still open) keeps the entry that finishes it.
                if (mesh->LoadState == MESH_LOADED && !mesh->LoaderThread) {
                    for (uint32_t q = list->LoadQueue.ElementNum(); q-- > 0;) {
                        if (*list->LoadQueue[q] == mesh->SlotNumber) {
                            list->LoadQueue.DeleteElementOrder(q);
                            break;
                        }
                    }
                }
            }
            mesh->ReleasePending = 0;
            const uint16_t number = mesh->AddInstance();
            if (number == MESH_NONE16) {
                RENDER_UNLOCK();
                return 0xFFFFFFFFu;
            }
            MeshInstance* instance = mesh->MeshInstances[number];
            HandOut(mesh, instance, number);
            // A slot whose worker is still reading leaves its animation set alone; the
            // worker's own step gives every instance without a system its system.
            if (mesh->LoadState == MESH_LOADED && mesh->AnimationLoadState != ANIMATION_LOADING
                && NamesAnimations(mesh)) {
                mesh->PrepareInstanceAnimations(instance);
            }
            const uint32_t id = (uint32_t)instance->MeshId;
            RENDER_UNLOCK();
            return id;
        }
    }
    // The lock is held from the search for a free slot (or the new slot at the end) until
    // the slot is marked taken, named, has its first instance and, when it is read on a
    // loader thread, stands in the queue: two creators never take one slot, a creator that
    // looks the file up meanwhile finds it with its material, and its own instance is never
    // added while this creator still adds the first one.
    uint16_t slot = FindFreeMeshSlot();
    if (slot == MESH_NONE16) {
        const int32_t added = AddMeshSlot();   // the lock is recursive
        if (added < 0) {
            RENDER_UNLOCK();
            return 0xFFFFFFFFu;
        }
        slot = (uint16_t)added;
    }
    QE_Mesh* mesh = list->Slots[slot];
    mesh->InUse = 1;
    copywchar(fileName, mesh->FileName);
    copywchar(namesMaterial ? materialFile : L"", mesh->MaterialFileName);
    if (!unique) {
        PathIndexTree::Insert(&list->MeshPathIndex, fileName, slot);
    }
    mesh->CreatedSynchronously = 0;
    mesh->Unique = unique ? 1 : 0;
    mesh->RenderClass = MESH_CLASS_DEFAULT;
    mesh->CastsShadows = 0;
    mesh->SlotNumber = slot;
    mesh->ReleasePending = 0;
    mesh->Ready = asynchronous ? 0 : 1;
    mesh->LoadFailed = 0;
    // Not loaded until the read below (or the loader thread) is done: a second creator
    // meanwhile leaves its instance's animations to the end of the read.
    mesh->LoadState = asynchronous ? MESH_QUEUED : MESH_LOADING;
    const uint16_t number = mesh->AddInstance();
    if (number == MESH_NONE16) {
        RENDER_UNLOCK();
        return 0xFFFFFFFFu;
    }
    MeshInstance* instance = mesh->MeshInstances[number];
    HandOut(mesh, instance, number);
    instance->State.Hidden = 0;
    mesh->AnimationFiles.Clear();
    for (int32_t i = 0; animationFiles && i < animationFiles->Size; i++) {
        if (SUCCEEDED(mesh->AnimationFiles.GrowTo(mesh->AnimationFiles.Size + 1))) {
            copywchar(animationFiles->Data[i].Path, mesh->AnimationFiles.Data[mesh->AnimationFiles.Size++].Path);
        }
    }
    copywchar(animationSystemFile ? animationSystemFile : L"", mesh->AnimationSystemFileName);

    if (asynchronous) {
        mesh->Priority = priority + RequestCounter;
        mesh->LoaderThread = nullptr;
        list->LoadQueue.AddValue((int32_t)slot);
        RequestCounter++;
        const uint32_t id = (uint32_t)instance->MeshId;
        RENDER_UNLOCK();
        return id;
    }
    RENDER_UNLOCK();

    bool failed = CreateMeshFromFileA(mesh, mesh->FileName) != 0;
    mesh->MeshVertexBuffer.Switches[0] = (uint8_t)mesh->Topology;
    if (mesh->MaterialFileName[0] && !mesh->LoadMaterialFromFile(mesh->MaterialFileName)) {
        failed = true;
    }
    RENDER_LOCK();
    if (mesh->MeshVertexBuffer.FinishVertexBuffer() != 0) {
        LogMessage(L"Error! LoadMesh FinishVertexBuffer <%s>", mesh->FileName);
    }
    mesh->ComputeBounds();
    if (mesh->Instanced) {
        mesh->MeshVertexBuffer.CreateInstanceBuffer();
    }
    const int32_t buffers = CreateMeshConstantBuffers(mesh, L"");
    RENDER_UNLOCK();
    mesh->LoadState = MESH_LOADED;
    mesh->CreatedSynchronously = 1;
    if (mesh->MeshVertexBuffer.VertexType == 0 && mesh->MeshVertexBuffer.VertexCount < 1) {
        LogMessage(L"Error! LoadMesh vertices < 1 %s", mesh->FileName);
    }
    if (failed || buffers != 1 || mesh->MeshVertexBuffer.VertexCount < 1) {
        LogMessage(L"Error! LoadMesh <%s>: the mesh could not be loaded", mesh->FileName);
        AddEngineLoadError(L"Error! Can't load mesh <%s>", mesh->FileName);
        mesh->LoadFailed = MESH_FAILED_MARK;
        mesh->Ready = 0;
    } else {
        mesh->Ready = 1;
    }
    // Every instance made meanwhile gets its animations with the creator's own.
    const uint32_t id = (uint32_t)instance->MeshId;
    if (NamesAnimations(mesh)) {
        RENDER_LOCK();
        mesh->PrepareInstanceAnimations(nullptr);
        RENDER_UNLOCK();
    }
    return id;
}

uint32_t LoadMeshAsync(int32_t slot, int32_t priority)
{
    StaticMeshList* list = GetStaticMeshList();
    QE_Mesh* mesh = SlotRecord(list, slot);
    if (!mesh) {
        LogMessage(L"Error!! LoadMeshAsync, slot: %d - Mesh == NULL", slot);
        return 0xFFFFFFFFu;
    }
    RENDER_LOCK();
    // A slot already queued or loading keeps its one queue entry and its one worker.
    if (mesh->LoadState == MESH_QUEUED || mesh->LoadState == MESH_LOADING) {
        RENDER_UNLOCK();
        return (uint32_t)slot;
    }
    mesh->LoadState = MESH_QUEUED;
    mesh->Priority = priority + RequestCounter;
    mesh->LoaderThread = nullptr;
    mesh->Ready = 0;
    mesh->LoadFailed = 0;
    list->LoadQueue.AddValue(slot);
    RequestCounter++;
    RENDER_UNLOCK();
    return (uint32_t)slot;
}

// Loader threads -------------------------------------------------------------------------------

DWORD WINAPI MeshManagerThreadLoadingEntry(void* record)
{
    return (DWORD)MeshManagerThreadLoading(static_cast<QE_Mesh*>(record));
}

int32_t MeshManagerThreadLoading(QE_Mesh* mesh)
{
    CThreadRegistry* registry = GetThreadRegistry();
    registry->AddCurrentThread(__FILE__, __LINE__, "MeshManagerThreadLoading");
    UnregisterThread leave(registry, (int32_t)GetCurrentThreadId());
    const int32_t slot = mesh->SlotNumber;
    if (slot < 0) {
        return 0;
    }
    mesh->LoaderStage = 1;
    if (CreateMeshFromFileA(mesh, mesh->FileName) != 0) {
        LogMessage(L"Error!!!! CreateMeshFromFile: %d %s", slot, mesh->FileName);
        AddEngineLoadError(L"Error! Can't load mesh <%s>", mesh->FileName);
        mesh->LoadFailed = MESH_FAILED_MARK;
        mesh->Ready = 0;
        mesh->LoadState = MESH_LOADED;
        return 0;
    }
    mesh->LoaderStage = 2;
    if (mesh->MaterialFileName[0] && !mesh->LoadMaterialFromFile(mesh->MaterialFileName)) {
        LogMessage(L"Error!!!! CreateMeshFromFile: %d <%s> LoadMaterialFromFile<%s>", slot, mesh->FileName,
                   mesh->MaterialFileName);
        AddEngineLoadError(L"Error! Can't load material <%s> of mesh <%s>", mesh->MaterialFileName, mesh->FileName);
        mesh->LoadFailed = MESH_FAILED_MARK;
        mesh->Ready = 0;
        mesh->LoadState = MESH_LOADED;
        return 0;
    }
    mesh->LoaderStage = 3;
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    if (mesh->MeshSubset.ElementNum() > 0 && (int32_t)mesh->MeshSubset.ElementNum() == materials) {
        for (int32_t i = 0; i < mesh->SubsetsNo && i < (int32_t)mesh->MeshSubset.ElementNum(); i++) {
            const int32_t number = mesh->MeshSubset[(uint32_t)i]->MaterialNumber;
            const CMaterial* m = number >= 0 && number < materials ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number]) : nullptr;
            if (!m) {
                continue;
            }
            mesh->CastsShadows |= m->ShadowCast;
            if (m->BlendMode != 0) {
                mesh->RenderClass = m->BlendMode == 3 ? MESH_CLASS_BLEND3 : MESH_CLASS_BLENDED;
            }
            if (m->RasterizerMode == 7) {
                mesh->RenderClass = MESH_CLASS_RASTER7;
            }
        }
    }
    mesh->LoaderStage = 4;
    if (mesh->MeshVertexBuffer.VertexCount < 1) {
        LogMessage(L"Error!!!! CreateMeshFromFile: %d %s has no vertices", slot, mesh->FileName);
        mesh->LoadFailed = MESH_FAILED_MARK;
    }
    if (NamesAnimations(mesh)) {
        // The instance list may grow under CreateMesh's lock while this runs.
        RENDER_LOCK();
        mesh->PrepareInstanceAnimations(nullptr);
        RENDER_UNLOCK();
    }
    mesh->LoaderStage = 5;
    MemoryBarrier();
    mesh->LoadState = MESH_LOADED;
    return 0;
}

int32_t GetMeshWorkerLimit()
{
    if (WorkerLimit == 0) {
        WorkerLimit = (int32_t)((float)QEngine->ProcessorThreadCount * 0.5f);
        if (WorkerLimit < 1) {
            WorkerLimit = 1;
        }
    }
    return WorkerLimit;
}

void SetMeshWorkerLimit(int32_t limit)
{
    WorkerLimit = limit;
}

/*
================
UpdateMeshManager

One step of the texture-and-mesh thread: frees released slots, finishes the meshes whose
worker has ended on the Direct3D side, and starts at most one worker, lowest priority
value first.
================
*/
bool UpdateMeshManager()
{
    StaticMeshList* list = GetStaticMeshList();
    // An empty queue is answered before anything else is read: the thread's idle passes
    // touch nothing beyond the queue.
    RENDER_LOCK();
    if (list->LoadQueue.ElementNum() == 0) {
        RENDER_UNLOCK();
        return false;
    }
    RENDER_UNLOCK();
    const int32_t limit = GetMeshWorkerLimit();
    RENDER_LOCK();
    int32_t running = 0;
    int32_t releasesWaiting = 0;
    QE_Mesh* candidate = nullptr;
    const int32_t last = (int32_t)list->LoadQueue.ElementNum() - 1;
    for (int32_t i = last; i >= 0; i--) {
        const int32_t slot = *list->LoadQueue[(uint32_t)i];
        QE_Mesh* mesh = SlotRecord(list, slot);
        if (!mesh) {
            continue;
        }
        if (!mesh->InUse) {
            LogMessage(L"Error! UpdateMeshManager MeshNotCreated %d, %d, %d", i, last, (int)list->LoadQueue.ElementNum());
            continue;
        }
        if (mesh->ReleasePending) {
            if (mesh->LoadState == MESH_LOADED || mesh->LoadState == MESH_FREE) {
                if (mesh->LoaderThread) {
                    CloseHandle(mesh->LoaderThread);
                    mesh->LoaderThread = nullptr;
                }
                FreeMeshSlot(slot);
                list->LoadQueue.DeleteElementOrder((uint32_t)i);
            } else if (mesh->LoadState == MESH_QUEUED) {
                FreeMeshSlot(slot);
                list->LoadQueue.DeleteElementOrder((uint32_t)i);
            } else {
                releasesWaiting++;
            }
            continue;
        }
        switch (mesh->LoadState) {
        case MESH_LOADING:
            running++;
            break;
        case MESH_QUEUED:
            if (!candidate || mesh->Priority <= candidate->Priority) {
                candidate = mesh;
            }
            break;
        case MESH_LOADED: {
            if (mesh->LoaderThread) {
                if (!CloseHandle(mesh->LoaderThread)) {
                    LogMessage(L"Error! UpdateMeshManager CloseHandle 0 (%s)", mesh->FileName);
                }
                mesh->LoaderThread = nullptr;
            }
            mesh->MeshVertexBuffer.Switches[0] = (uint8_t)mesh->Topology;
            if (mesh->MeshVertexBuffer.FinishVertexBuffer() != 0) {
                LogMessage(L"Error! UpdateMeshManager FinishVertexBuffer <%s>", mesh->FileName);
            }
            mesh->ComputeBounds();
            if (mesh->Instanced) {
                mesh->MeshVertexBuffer.CreateInstanceBuffer();
            }
            if (CreateMeshConstantBuffers(mesh, L"UpdateMeshManager()") != 1) {
                LogMessage(L"Error! LoadMesh CreateBuffer in UpdateMeshManager <%s>", mesh->FileName);
                mesh->Ready = 0;
                mesh->CreatedSynchronously = 0;
            } else if (mesh->LoadFailed) {
                // A failed read stays a failure: it is never handed out as a ready mesh.
                mesh->Ready = 0;
                mesh->CreatedSynchronously = 0;
            } else {
                mesh->Ready = 1;
                mesh->CreatedSynchronously = 1;
            }
            // Instances handed out while the worker was past its animation step get
            // theirs now: the reuse path leaves a loading slot's set alone.
            if (!mesh->LoadFailed && NamesAnimations(mesh)) {
                mesh->PrepareInstanceAnimations(nullptr);
            }
            list->LoadQueue.DeleteElementOrder((uint32_t)i);
            break;
        }
        default:
            LogMessage(L"Error! UpdateMeshManager Wrong Status %d", mesh->LoadState, slot);
            break;
        }
    }
    RENDER_UNLOCK();
    if (releasesWaiting == 0 && running < limit && candidate) {
        RENDER_LOCK();
        if (candidate->LoadState == MESH_QUEUED && !candidate->ReleasePending) {
            candidate->LoadState = MESH_LOADING;
            candidate->LoaderStage = 0;
            HANDLE thread = CreateThread(nullptr, 0, MeshManagerThreadLoadingEntry, candidate, 0, nullptr);
            if (thread) {
                candidate->LoaderThread = thread;
            } else {
                candidate->LoadState = MESH_QUEUED;   // tried again on the next step
            }
        }
        RENDER_UNLOCK();
    } else if (running == limit) {
        Sleep(1);
    }
    return true;
}

bool IsMeshLoadQueueEmpty()
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    const bool empty = list->LoadQueue.ElementNum() == 0;
    RENDER_UNLOCK();
    return empty;
}

int32_t GetMeshLoadQueueLength()
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    const int32_t length = (int32_t)list->LoadQueue.ElementNum();
    RENDER_UNLOCK();
    return length;
}

/*
================
IsMeshManagerIdle

A loading slot is not idle. Its worker is left to finish: taking its handle away and
queueing it again would hand the same slot to a second worker while the first still
writes into it.
================
*/
bool IsMeshManagerIdle()
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    const int32_t count = (int32_t)list->LoadQueue.ElementNum();
    bool idle = true;
    for (int32_t i = count - 1; i >= 0; i--) {
        QE_Mesh* mesh = SlotRecord(list, *list->LoadQueue[(uint32_t)i]);
        if (!mesh) {
            continue;
        }
        if (!mesh->InUse) {
            LogMessage(L"Error! IsMeshManagerIdle MeshNotCreated %d, %d, %d", i, count - 1, count);
        } else if (mesh->LoadState == MESH_LOADING) {
            LogMessage(L"Error! IsMeshManagerIdle MeshNotCreated %d <%s> Status:%d(%d) Handle:%d %d, %d", i, mesh->FileName,
                       mesh->LoadState, mesh->LoaderStage, (int)(intptr_t)mesh->LoaderThread, count - 1, count);
            idle = false;
        } else if (mesh->LoadState == MESH_QUEUED) {
            idle = false;
        }
    }
    RENDER_UNLOCK();
    return idle;
}

bool IsMeshLoadFailed(uint32_t id)
{
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    return mesh && mesh->InUse && mesh->LoadState == MESH_LOADED && mesh->LoadFailed;
}

bool IsMeshReady(uint32_t id)
{
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    return mesh && mesh->InUse && mesh->LoadState == MESH_LOADED && mesh->Ready && !mesh->LoadFailed;
}

void DeinitAllMesh()
{
    StaticMeshList* list = GetStaticMeshList();
    int32_t waits = 0;
    while (!IsMeshLoadQueueEmpty()) {
        if (QEngine->ApplicationKind != 2) {
            UpdateMeshManager();
        }
        Sleep(1);
        if (++waits >= 1000) {
            RENDER_LOCK();
            for (uint32_t i = 0; i < list->LoadQueue.ElementNum(); i++) {
                QE_Mesh* mesh = SlotRecord(list, *list->LoadQueue[i]);
                if (mesh) {
                    LogMessage(L"DeinitAllMesh: <%s> Created:%d MeshStatus:%d", mesh->FileName, (int)mesh->InUse,
                               mesh->LoadState);
                }
            }
            RENDER_UNLOCK();
            break;
        }
    }
    // Every mesh goes, in use or not: nothing draws after this. A mesh that a loader thread
    // is still reading stays allocated (the thread writes into it until it ends) and only
    // leaves the table.
    RENDER_LOCK();
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        QE_Mesh* mesh = list->Slots[i];
        if (!mesh || mesh->LoadState == MESH_LOADING) {
            continue;
        }
        if (mesh->LoadState == MESH_LOADED) {
            mesh->ResetGeometry();
        }
        delete mesh;
    }
    list->Slots.ClearPointers();
    list->LoadQueue.DeleteAllPointers();
    list->MeshPathIndex.children.DeleteAllPointers();
    list->MeshPathIndex.leaves.DeleteAllPointers();
    RENDER_UNLOCK();
}
