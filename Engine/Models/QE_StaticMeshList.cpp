// The static mesh manager: slots, ids, instances, releases and statistics.

#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_ByteCursor.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <mutex>

namespace {

StaticMeshList* TheMeshList = nullptr;

std::mutex LoadErrorLock;                     // loader threads add to the text too
// The text stays zero-terminated between calls, since AddEngineLoadError finds its end with
// wcslen. Reads and writes of it happen while LoadErrorLock is held.
wChar      LoadErrorText[ENGINE_LOAD_ERROR_CAPACITY] = {};

void Set4(float* to, float a, float b, float c, float d)
{
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

// InitMeshInstance and ResetMeshInstanceState copy this table with the size of ShaderVectors, so
// both must keep the same shape of four vectors of four floats.
const float DEFAULT_SHADER_VECTORS[4][4] = {
    { 0, 1, 0, 1 }, { 1, 1, 1, 1 }, { 1, 1, 0, 0 }, { 0, 0, 0, 0 },
};

}   // namespace

// Instances ---------------------------------------------------------------------------------

void InitMeshInstance(MeshInstance* in)
{
    MakeIdentityMatrix(in->World);
    MakeIdentityMatrix(in->Local);
    MakeIdentityMatrix(in->Third);
    // The whole state is zeroed first, and the defaults that are not zero are set afterwards. A
    // field added to the state therefore starts at 0 unless it gets its own line below.
    memset(&in->State, 0, sizeof(in->State));
    MeshInstanceState& s = in->State;
    s.Scale[0] = s.Scale[1] = s.Scale[2] = 1.0f;
    s.FixedMatrix = 1;
    s.Visible = 1;
    Set4(s.Color, 1, 1, 1, 1);
    Set4(s.Tint, 1, 1, 1, 1);
    memcpy(s.ShaderVectors, DEFAULT_SHADER_VECTORS, sizeof(s.ShaderVectors));
    in->SortCategory = 0;
    in->MeshId = -1;
    in->LodFade = 0;
    in->ShaderBits = 0;
    ResetMeshMaterialOverride(&in->Override);
    in->OverrideAfter = 1;
    in->Highlight = 0;
    in->AfterHighlight = 0;
    in->Animation = nullptr;
    in->ShaderInt = 0;
    in->TrailingByte = 1;
}

// Prepares a record for its next user without touching its matrices, its mesh id or the in-use and
// hand-out flags, which AddMeshInstance sets itself. The Animation pointer is dropped without
// deleting what it points to; on the release path ReleaseInstance has already called
// ReleaseAnimationSystem.
void ResetMeshInstanceState(MeshInstance* in)
{
    MeshInstanceState& s = in->State;
    memset(s.PositionOffset, 0, sizeof(s.PositionOffset));
    memset(s.Rotation, 0, sizeof(s.Rotation));
    memset(s.AngularVelocity, 0, sizeof(s.AngularVelocity));
    s.Scale[0] = s.Scale[1] = s.Scale[2] = 1.0f;
    Set4(s.Color, 1, 1, 1, 1);
    Set4(s.Tint, 1, 1, 1, 1);
    memcpy(s.ShaderVectors, DEFAULT_SHADER_VECTORS, sizeof(s.ShaderVectors));
    ResetMeshMaterialOverride(&in->Override);
    in->OverrideAfter = 1;
    in->Animation = nullptr;
    in->ShaderInt = 0;
    in->TrailingByte = 1;
}

namespace {

// Starts a blend from the present value, replacing whatever the slot was doing. Only n floats are
// copied, and clearing both arrays first leaves the others at 0: a scale blend (n = 3) does not
// inherit the fourth component of an earlier use. n must not exceed the length of Start or Target.
void StartBlend(MeshBlendSlot* slot, float delay, float duration, const float* current, const float* target, int n)
{
    memset(slot->Start, 0, sizeof(slot->Start));
    memset(slot->Target, 0, sizeof(slot->Target));
    memcpy(slot->Start, current, (size_t)n * sizeof(float));
    memcpy(slot->Target, target, (size_t)n * sizeof(float));
    slot->Delay = delay;
    slot->Duration = duration;
    slot->Elapsed = 0;
    slot->Active = 1;
}

}   // namespace

void MeshInstance::StartTintBlend(float delay, float duration, const float target[4])
{
    // The index into Blends decides what a blend drives: 0 tint, 1 visibility, 2 offset, 3
    // rotation, 4 angular velocity, 5 scale, 6 light. Blends of different kinds can therefore run
    // side by side, while a second one of the same kind replaces the first.
    StartBlend(&State.Blends[0], delay, duration, State.Tint, target, 4);
}

void MeshInstance::StartVisibilitySwitch(float delay, float duration, float target)
{
    // Visibility is a flag, so it is turned into 1.0 or 0.0 to fit the float slots and blended as
    // a single value.
    const float current = State.Visible ? 1.0f : 0.0f;
    StartBlend(&State.Blends[1], delay, duration, &current, &target, 1);
}

void MeshInstance::StartOffsetBlend(float delay, float duration, const float target[3])
{
    StartBlend(&State.Blends[2], delay, duration, State.PositionOffset, target, 3);
}

void MeshInstance::StartRotationBlend(float delay, float duration, const float target[3])
{
    StartBlend(&State.Blends[3], delay, duration, State.Rotation, target, 3);
}

void MeshInstance::StartAngularVelocityBlend(float delay, float duration, const float target[3])
{
    StartBlend(&State.Blends[4], delay, duration, State.AngularVelocity, target, 3);
}

void MeshInstance::StartScaleBlend(float delay, float duration, const float target[3])
{
    StartBlend(&State.Blends[5], delay, duration, State.Scale, target, 3);
}

void MeshInstance::StartLightBlend(float delay, float duration, float target)
{
    // This blend starts from a value of the material override, not of the state. The override is
    // enabled at once, even when a delay still has to pass.
    StartBlend(&State.Blends[6], delay, duration, &Override.Values[MOV_LMMultiplier], &target, 1);
    Override.Enabled = 1;
}

// Meshes ------------------------------------------------------------------------------------

QE_Mesh::QE_Mesh()
    : SlotNumber(0), InUse(0), RenderClass(MESH_CLASS_DEFAULT), CastsShadows(0), FreeInstanceHint(MESH_NONE16),
      TopFreeInstance(-1), InstancesKnown(0),
      LoadState(MESH_FREE), Ready(1), Instanced(0), Unique(0), ReleasePending(0), LoadFailed(0), Priority(0),
      CreatedSynchronously(0), LoaderThread(nullptr), Topology(2), MeshInstances(16, 16), MeshMaterials(8, 8),
      SubsetsNo(0), MeshSubset(8, 8), DrawGroup(0), TerrainChunkTag(0xFFFF), PlacementPreview(0),
      AnimationLoadState(ANIMATION_NOT_LOADED), LoaderStage(0), EffectiveShadowDistance(1000.0f),
      DrawShadowDistance(500.0f)
{
    // An empty FileName also tells FreeMeshSlot that there is no path index entry to remove.
    FileName[0] = 0;
    MaterialFileName[0] = 0;
    AnimationSystemFileName[0] = 0;
}

QE_Mesh::~QE_Mesh()
{
    // Animations belong to the instances and are deleted here, marked inactive first. Materials
    // are not released here: ResetGeometry does that, and the list's destructor calls it for
    // loaded meshes in use.
    for (uint32_t i = 0; i < MeshInstances.ElementNum(); i++) {
        if (MeshInstances[i]->Animation) {
            MeshInstances[i]->Animation->Active = 0;
            delete MeshInstances[i]->Animation;
            MeshInstances[i]->Animation = nullptr;
        }
    }
}

// Answers null beyond the last record. A record that was released is still returned, so a caller
// who cares has to test State.InUse.
MeshInstance* QE_Mesh::GetInstance(uint32_t instance)
{
    return instance < MeshInstances.ElementNum() ? MeshInstances[instance] : nullptr;
}

// Finds a number in three steps: the hint left by a release, a scan downwards from
// TopFreeInstance, then a new record at the end. The record is not marked in use here. The caller
// must do that before asking again, or the hint can give out the same number twice.
uint16_t QE_Mesh::AddInstance()
{
    const uint32_t count = MeshInstances.ElementNum();
    // The hint is not cleared when it is used. The next call finds that record in use, sets the
    // hint to none and goes on to the scan. A hint of MESH_NONE16 fails this test because the
    // count never exceeds it.
    if (FreeInstanceHint < count) {
        if (!MeshInstances[FreeInstanceHint]->State.InUse) {
            return FreeInstanceHint;
        }
        FreeInstanceHint = MESH_NONE16;
    }
    // The highest free instance: none lies above TopFreeInstance, unless records came or
    // went by another way than this one.
    if (count != InstancesKnown) {
        TopFreeInstance = (int32_t)count - 1;
        InstancesKnown = count;
    }
    // Example without a hint: of records 0 to 4, 1 and 3 are free and the top is 4. The scan
    // passes 4, returns 3 and sets the top to 2. The next call returns 1 and sets it to 0. The one
    // after finds 0 in use, sets the top to -1 and appends record 5.
    const int32_t top = TopFreeInstance < (int32_t)count ? TopFreeInstance : (int32_t)count - 1;
    for (int32_t i = top; i >= 0; i--) {
        if (!MeshInstances[(uint32_t)i]->State.InUse) {
            TopFreeInstance = i - 1;           // the caller takes this one into use
            return (uint16_t)i;
        }
    }
    TopFreeInstance = -1;
    // Instance numbers are 16-bit and 0xffff means none: the 65535th instance is the last.
    if (count >= MESH_NONE16) {
        LogMessage(L"Error! AddInstance <%s>: no instance number left", FileName);
        return MESH_NONE16;
    }
    MeshInstance* instance = new MeshInstance();
    InitMeshInstance(instance);
    MeshInstances.Add(instance);
    InstancesKnown = MeshInstances.ElementNum();
    return (uint16_t)count;
}

void QE_Mesh::ResetGeometry()
{
    // MeshMaterials holds pointers to material ids, not to materials. The ids must be released
    // before DeleteAllPointers throws away the cells that hold them. Instance records are not
    // touched, so a mesh can lose its geometry and keep its instances.
    for (uint32_t i = 0; i < MeshMaterials.ElementNum(); i++) {
        if (MeshMaterials[i]) {
            ReleaseMaterial(*MeshMaterials[i]);
        }
    }
    MeshMaterials.DeleteAllPointers();
    MeshSubset.DeleteAllPointers();
    SubsetsNo = 0;
    MeshVertexBuffer.Release();
    MeshVertexBuffer.ListIndex = -1;           // the list went back to its pool
    BoundsKnown = 0;
}

/*
================
QE_Mesh::ComputeBounds

Every vertex type begins with its position (three floats). All vertices of the list count,
drawn or not, so the box holds whatever a subset draws.
================
*/
void QE_Mesh::ComputeBounds()
{
    // Cleared before the early returns below, so a mesh for which no box can be made does not keep
    // the box of its earlier geometry.
    BoundsKnown = 0;
    if (MeshVertexBuffer.VertexType == VD_XYZNTUVSKINN || MeshVertexBuffer.Stride < (int32_t)(3 * sizeof(float))) {
        return;
    }
    int32_t count = 0;
    const uint8_t* data = static_cast<const uint8_t*>(MeshVertexBuffer.VertexData(&count));
    if (!data || count < 1) {
        return;
    }
    float low[3] = { FLT_MAX, FLT_MAX, FLT_MAX }, high[3] = { -FLT_MAX, -FLT_MAX, -FLT_MAX };
    for (int32_t i = 0; i < count; i++) {
        float p[3];
        // The position is copied out as bytes because a vertex is known only by its stride, not by
        // a type. The offset is computed in size_t, so a large buffer does not overflow a 32-bit
        // product.
        memcpy(p, data + (size_t)i * (size_t)MeshVertexBuffer.Stride, sizeof(p));
        for (int k = 0; k < 3; k++) {
            // The limits start inside out, so the first vertex with ordinary numbers replaces
            // both. With x values 5 and -2, low ends at -2 and high at 5. A NaN component fails
            // both comparisons and leaves the limits as they were.
            low[k] = p[k] < low[k] ? p[k] : low[k];
            high[k] = p[k] > high[k] ? p[k] : high[k];
        }
    }
    BoundsMinimum = qeFloat3(low[0], low[1], low[2]);
    BoundsMaximum = qeFloat3(high[0], high[1], high[2]);
    BoundsKnown = 1;
}

// The hit record is the crossing point nearest to from (a qeFloat3); it is left as it
// was when nothing is crossed or the mesh is not ready.
bool QE_Mesh::IntersectRay(void* hit, const qeFloat3& from, const qeFloat3& to)
{
    // The load state alone is not enough: Ready and LoadFailed are separate marks, and each of
    // them can rule out a mesh whose state already says loaded.
    if (!hit || !InUse || LoadState != MESH_LOADED || !Ready || LoadFailed) {
        return false;
    }
    return MeshVertexBuffer.GetIntersectPoint_Thorough(from, to, static_cast<qeFloat3*>(hit));
}

/*
================
QE_Mesh::LoadMaterialFromFile

A mesh's material file: every "Material:" block becomes one material of the mesh in file
order; the subsets then give the mesh its shadow and render-class flags.
================
*/
bool OpenMaterialFile(QE_TokenReader* reader, const wChar* path);   // QE_MaterialList.cpp

bool QE_Mesh::LoadMaterialFromFile(const wChar* path)
{
    QE_TokenReader reader;
    if (!path || !OpenMaterialFile(&reader, path)) {
        LogMessage(L"Error: QE_Mesh::LoadMaterialFromFile <%s> NotExist", path ? path : L"");
        return false;
    }
    wChar folder[MESH_NAME_CAPACITY];
    copywchar(path, MESH_NAME_CAPACITY, folder);
    if (wChar* slash = wcsrchr(folder, L'\\')) {
        *slash = 0;
    }
    while (reader.Next()) {
        if (!reader.Is(L"Material:")) {
            continue;
        }
        // The cell is added whether or not a material can be made from the block. Subsets refer to
        // materials by position in the file, so leaving out a failed block would shift the numbers
        // of those behind it.
        uint32_t* cell = MeshMaterials.Add(new uint32_t(MATERIAL_NONE));
        *cell = CreateMaterialFromTag(&reader, folder);
        CMaterial* material = GetMaterial(*cell);
        // One material with an instanced shader is enough to mark the whole mesh. Nothing in this
        // method takes the mark away again.
        if (material && material->ShaderInstanced >= 0) {
            Instanced = 1;
        }
    }
    if (SubsetsNo != (int32_t)MeshSubset.ElementNum()) {
        LogMessage(L"Error! LoadMaterialFromFile <%s> SubsetsNo != MeshSubset.ElementNum() %d %d", path, SubsetsNo,
                   (int)MeshSubset.ElementNum());
    }
    const int32_t materials = (int32_t)MeshMaterials.ElementNum();
    if (MeshSubset.ElementNum() > 0 && materials > 0) {
        // The two counts may differ, which is logged above but does not stop the load, so the loop
        // is bounded by both. With SubsetsNo 5 and three records it visits three.
        for (int32_t i = 0; i < SubsetsNo && i < (int32_t)MeshSubset.ElementNum(); i++) {
            const MeshSubsetRecord* subset = MeshSubset[(uint32_t)i];
            if (!subset) {
                continue;
            }
            // With 4 materials the valid numbers are 0 to 3. A subset outside that range is logged
            // and adds no flags to the mesh, but the method still answers true.
            if (subset->MaterialNumber < 0 || subset->MaterialNumber >= materials) {
                LogMessage(L"Error! LoadMaterialFromFile <%s> MaterialId >= MeshMaterials.ElementNum() Subset:%d %d id:%d MeshMaterials:%d",
                           path, i, SubsetsNo, subset->MaterialNumber, materials);
                continue;
            }
            const CMaterial* m = GetMaterial(*MeshMaterials[(uint32_t)subset->MaterialNumber]);
            if (!m) {
                continue;
            }
            // One subset that casts is enough for the whole mesh, whereas RenderClass is
            // overwritten in subset order. Blend modes 3, 0, 1 give MESH_CLASS_BLEND3, leave it,
            // then change it to MESH_CLASS_BLENDED. Rasterizer mode 7 is tested last, so it wins
            // over the blend mode of its own subset, though a later blended subset can still
            // replace it.
            CastsShadows |= m->ShadowCast;
            if (m->BlendMode == 3) {
                RenderClass = MESH_CLASS_BLEND3;
            } else if (m->BlendMode != 0) {
                RenderClass = MESH_CLASS_BLENDED;
            }
            if (m->RasterizerMode == 7) {
                RenderClass = MESH_CLASS_RASTER7;
            }
        }
    }
    return true;
}

// The list ----------------------------------------------------------------------------------

// The slot table's pointer array is made at its full size (slot numbers are 16-bit), so
// it never moves: GetMesh and the other look-ups read it without the lock while a
// loader appends a slot.
StaticMeshList::StaticMeshList() : Slots(MESH_NONE16, 150), LoadQueue(3000, 150)
{
    memset(FrameConstants, 0, sizeof(FrameConstants));
    memset(TessellationConstants, 0, sizeof(TessellationConstants));
    TessellationConstants[0] = 100.0f;         // MinTessDistance
    TessellationConstants[1] = 200.0f;         // MaxTessDistance
    TessellationConstants[2] = 0.0f;           // DisplacementStrength
    TessellationConstants[3] = 0.5f;           // DisplacementOffset
    TessellationConstants[4] = 4.0f;           // MaxTessFactor
    for (ProjectionRecord& record : Projection) {
        MakeIdentityMatrix(record.Matrix);
        record.Used = 0;
    }
    memset(Counters, 0, sizeof(Counters));
}

StaticMeshList::~StaticMeshList()
{
    // Only loaded slots in use are reset here, which releases their materials. A slot that went
    // through FreeMeshSlot while loaded has given its geometry back already.
    for (uint32_t i = 0; i < Slots.ElementNum(); i++) {
        QE_Mesh* mesh = Slots[i];
        if (mesh && mesh->LoadState == MESH_LOADED && mesh->InUse) {
            mesh->ResetGeometry();
        }
    }
}

// The list is made on the first call, so callers use the result without a null test. A call after
// DestroyStaticMeshList makes a new, empty list.
StaticMeshList* GetStaticMeshList()
{
    if (!TheMeshList) {
        RENDER_LOCK();
        if (!TheMeshList) {
            TheMeshList = new StaticMeshList();
        }
        RENDER_UNLOCK();
    }
    return TheMeshList;
}

void DestroyStaticMeshList()
{
    RENDER_LOCK();
    if (RenderDevice* device = GetRenderDevice()) {
        // The device holds a plain copy of the pointer, which would dangle after the delete below.
        // It is cleared only when it is this list; a different list set on the device stays.
        if (device->MeshList == TheMeshList) {
            device->MeshList = nullptr;
        }
    }
    delete TheMeshList;
    TheMeshList = nullptr;
    RENDER_UNLOCK();
}

/*
================
InitMeshRenderList

The frame's render buckets walk the device's mesh list: the manager's list is made here,
before the first mesh, and handed to the device, its counters at zero.
================
*/
void InitMeshRenderList()
{
    StaticMeshList* list = GetStaticMeshList();
    if (RenderDevice* device = GetRenderDevice()) {
        device->MeshList = list;
    }
    ResetStaticMeshCounters();
}

// The count is read and the slot appended under one lock, so two threads cannot get the same
// number. A slot's number is its index in the table. Numbers run from 0 to 65534, which leaves
// 0xffff free to mean none. The new slot is not in use yet.
int32_t AddMeshSlot()
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    const uint32_t count = list->Slots.ElementNum();
    if (count >= MESH_NONE16) {
        RENDER_UNLOCK();
        LogMessage(L"Error! AddMeshSlot: no slot number left (%d)", (int)count);
        return -1;
    }
    QE_Mesh* mesh = new QE_Mesh();
    mesh->SlotNumber = (int32_t)count;
    // Slot records are never freed before shutdown and the pointer array never moves.
    list->Slots.Add(mesh);
    RENDER_UNLOCK();
    return (int32_t)count;
}

// Takes a plain slot number, not a mesh id. The -1 of a failed AddMeshSlot is logged and answers
// null. Free slots are returned without a warning.
QE_Mesh* GetMeshById(int32_t slot)
{
    StaticMeshList* list = GetStaticMeshList();
    if (slot < 0 || (uint32_t)slot >= list->Slots.ElementNum()) {
        LogMessage(L"Error! GetMeshById Mesh: %d %d", slot, (int)list->Slots.ElementNum());
        return nullptr;
    }
    return list->Slots[(uint32_t)slot];
}

// Takes a mesh id and looks at its slot part only; the instance part is not checked. A free slot
// is logged as a warning but still returned, so a non-null answer does not mean a loaded mesh.
// file, line and function name the caller in the log.
QE_Mesh* GetMeshChecked(uint32_t id, const char* file, int line, const char* function)
{
    StaticMeshList* list = GetStaticMeshList();
    const uint16_t slot = GetMeshIdSlot(id);
    if (slot >= list->Slots.ElementNum()) {
        LogMessage(L"Error! GetMesh Mesh: FF %d %d <cpp file: %S, line: %d, function: %S()>", (int)slot,
                   (int)list->Slots.ElementNum(), file, line, function);
        return nullptr;
    }
    QE_Mesh* mesh = list->Slots[slot];
    if (mesh->LoadState == MESH_FREE) {
        LogMessage(L"Warning! GetMesh !_ReadyForUse (%d) <%s> <cpp file: %S, line: %d, function: %S()>", (int)slot,
                   mesh->FileName, file, line, function);
    }
    return mesh;
}

// Stricter than GetMeshChecked, as a slot that is not in use answers null. The record's own in-use
// flag is not tested, so the id of a released instance still finds its record while the mesh is in
// use.
MeshInstance* GetMeshInstance(uint32_t id)
{
    StaticMeshList* list = GetStaticMeshList();
    const uint16_t slot = GetMeshIdSlot(id);
    const uint16_t instance = GetMeshIdInstance(id);
    if (slot >= list->Slots.ElementNum()) {
        LogMessage(L"Error! GetMeshInstance Mesh: %d %d", (int)slot, (int)instance);
        return nullptr;
    }
    QE_Mesh* mesh = list->Slots[slot];
    if (!mesh->InUse) {
        LogMessage(L"Error! GetMeshInstance Mesh NOT CREATED: %d %d", (int)slot, (int)instance);
        return nullptr;
    }
    MeshInstance* record = mesh->GetInstance(instance);
    if (!record) {
        LogMessage(L"Error! GetMeshInstance instance beyond the mesh: %d %d (%d) <%s>", (int)slot, (int)instance,
                   (int)mesh->MeshInstances.ElementNum(), mesh->FileName);
    }
    return record;
}

uint32_t AddMeshInstance(int32_t slot)
{
    QE_Mesh* mesh = GetMeshById(slot);
    if (!mesh) {
        return 0xFFFFFFFFu;
    }
    if (!mesh->InUse) {
        LogMessage(L"Error! AddMeshInstance slot %d is not loaded", slot);
        return 0xFFFFFFFFu;
    }
    const uint16_t number = mesh->AddInstance();
    if (number == MESH_NONE16) {
        return 0xFFFFFFFFu;
    }
    // A new user withdraws a pending release. Only the flag is cleared: the slot number may still
    // stand in LoadQueue, where QueueMeshRelease put it.
    mesh->ReleasePending = 0;
    MeshInstance* instance = mesh->MeshInstances[number];
    ResetMeshInstanceState(instance);
    // Taking the record into use completes what AddInstance leaves to its caller. It comes after
    // the reset, which does not touch this flag.
    instance->State.InUse = 1;
    instance->State.HandedOut[0] = 1;
    instance->State.HandedOut[1] = 1;
    // The id packs both numbers: for instance 2 of slot 7, GetMeshIdSlot gives back 7 and
    // GetMeshIdInstance 2.
    instance->MeshId = (int32_t)MakeMeshId(number, (uint32_t)slot);
    return (uint32_t)instance->MeshId;
}

namespace {

// The record stays in the mesh, so its number can be given out again by AddInstance. keepSet is
// handed on to ReleaseAnimationSystem: true when a single instance goes, false when all of them
// go.
void ReleaseInstance(QE_Mesh* mesh, MeshInstance* instance, bool keepSet)
{
    ReleaseAnimationSystem(mesh, instance, keepSet);
    instance->State.InUse = 0;
    instance->State.Visible = 0;
    instance->AfterHighlight = 0;
}

bool AnyInstanceInUse(QE_Mesh* mesh)
{
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
        if (mesh->MeshInstances[i]->State.InUse) {
            return true;
        }
    }
    return false;
}

}   // namespace

// Answers 1 while other instances still use the mesh, and 0 when the mesh was queued for release
// or the id has no mesh. The slot is not emptied here; that is the work of FreeMeshSlot.
int32_t ReleaseMesh(uint32_t id)
{
    QE_Mesh* mesh = GetMeshChecked(id, __FILE__, __LINE__, "ReleaseMesh");
    if (!mesh) {
        return 0;
    }
    const uint16_t number = GetMeshIdInstance(id);
    if (number < mesh->MeshInstances.ElementNum()) {
        ReleaseInstance(mesh, mesh->MeshInstances[number], true);
    } else {
        LogMessage(L"Error! ReleaseMesh instance beyond the mesh: %d %d (%d) <%s>", (int)GetMeshIdSlot(id), (int)number,
                   (int)mesh->MeshInstances.ElementNum(), mesh->FileName);
    }
    // The hint keeps the lowest released number: releasing 5, 2 and 4 from no hint gives 5, then
    // 2, and 2 stays.
    if (number < mesh->FreeInstanceHint) {
        mesh->FreeInstanceHint = number;
    }
    // Keeps the rule that no free record lies above TopFreeInstance. With the top at 2 and
    // instance 7 released, the scan in AddInstance would otherwise never reach 7 and would append
    // a record instead. AddInstance cuts a top beyond the last record back to it.
    if ((int32_t)number > mesh->TopFreeInstance) {
        mesh->TopFreeInstance = number;
    }
    if (AnyInstanceInUse(mesh)) {
        return 1;
    }
    QueueMeshRelease(GetMeshIdSlot(id));
    return 0;
}

int32_t ReleaseMeshAndAllInstance(uint32_t id)
{
    QE_Mesh* mesh = GetMeshChecked(id, __FILE__, __LINE__, "ReleaseMeshAndAllInstance");
    if (!mesh) {
        return 0;
    }
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
        ReleaseInstance(mesh, mesh->MeshInstances[i], false);
    }
    // All records are free now, so the hint goes to the first and the top to the last. In a mesh
    // without records the top becomes -1, and AddInstance ignores the hint because 0 is not below
    // a count of 0.
    mesh->FreeInstanceHint = 0;
    mesh->TopFreeInstance = (int32_t)mesh->MeshInstances.ElementNum() - 1;
    QueueMeshRelease(GetMeshIdSlot(id));
    return 0;
}

// Marks the mesh and puts its slot into LoadQueue, at most once: a number already waiting there
// gets only the flag. Slots out of range or not in use are ignored without a log line.
void QueueMeshRelease(int32_t slot)
{
    StaticMeshList* list = GetStaticMeshList();
    RENDER_LOCK();
    if (slot >= 0 && (uint32_t)slot < list->Slots.ElementNum()) {
        QE_Mesh* mesh = list->Slots[(uint32_t)slot];
        if (mesh->InUse) {
            mesh->ReleasePending = 1;
            if (list->LoadQueue.FindIndexById(&slot) < 0) {
                list->LoadQueue.AddValue(slot);
            }
        }
    }
    RENDER_UNLOCK();
}

// Empties a slot for reuse; the QE_Mesh record itself stays in the table. Nothing happens while an
// instance is in use, so a mesh that gained a user after its release was queued survives.
void FreeMeshSlot(int32_t slot)
{
    QE_Mesh* mesh = GetMeshById(slot);
    if (!mesh || AnyInstanceInUse(mesh)) {
        return;
    }
    // A loaded mesh gives back geometry, clips, bones and instances, a queued one only its
    // instances. In other states the instance records are kept. Where they are deleted, pointers
    // obtained from GetMeshInstance become invalid.
    if (mesh->LoadState == MESH_LOADED) {
        mesh->AnimationFiles.Clear();
        mesh->ResetGeometry();
        mesh->Animations.ClearAnimationClips();
        mesh->Animations.ClearBones();
        mesh->AnimationLoadState = ANIMATION_NOT_LOADED;
        mesh->MeshInstances.DeleteAllPointers();
    } else if (mesh->LoadState == MESH_QUEUED) {
        mesh->MeshInstances.DeleteAllPointers();
    }
    // The file name is the key of the path index, so the entry has to go before the name is
    // cleared below. Otherwise the path would keep leading to a slot that may soon hold another
    // mesh.
    if (mesh->FileName[0]) {
        PathIndexTree::Remove(&GetStaticMeshList()->MeshPathIndex, mesh->FileName);
    }
    mesh->InUse = 0;
    mesh->FreeInstanceHint = MESH_NONE16;
    mesh->TopFreeInstance = (int32_t)mesh->MeshInstances.ElementNum() - 1;   // the records kept are all free
    mesh->ReleasePending = 0;
    mesh->DrawGroup = 0;
    mesh->RenderClass = MESH_CLASS_DEFAULT;
    mesh->FileName[0] = 0;
    mesh->MaterialFileName[0] = 0;
    mesh->AnimationSystemFileName[0] = 0;
    mesh->AnimationFiles.Clear();
    mesh->TerrainChunkTag = 0xFFFF;
    mesh->PlacementPreview = 0;
    // The slot keeps its own number: look-ups by slot and the free-slot scan rely on it.
    mesh->Ready = 1;
    mesh->LoaderThread = nullptr;
    mesh->CastsShadows = 0;
    mesh->CreatedSynchronously = 0;
    mesh->LoadFailed = 0;
    mesh->Priority = 0;
    mesh->Topology = 2;
    mesh->LoadState = MESH_FREE;
}

// Scans from the last slot down: with three slots i takes the values 2, 1, 0, and an empty table
// skips the loop. The slot is not reserved, so it is found again until its InUse is set.
// MESH_NONE16 means that none is free.
uint16_t FindFreeMeshSlot()
{
    StaticMeshList* list = GetStaticMeshList();
    for (uint32_t i = list->Slots.ElementNum(); i-- > 0;) {
        if (!list->Slots[i]->InUse) {
            return (uint16_t)i;
        }
    }
    return MESH_NONE16;
}

void SetMeshDrawGroup(QE_Mesh* mesh, uint8_t group)
{
    if (mesh) {
        mesh->DrawGroup = group;
    }
}

/*
================
ReadMeshInstanceState

The raw state of an assembly element. The in-use and hand-out flags belong to the
instance's owner, not to the file, and are kept.
================
*/
bool ReadMeshInstanceState(MeshInstance* instance, QE_FileIO* file)
{
    if (!instance || !file || !file->IsOpen()) {
        return false;
    }
    QE_ByteCursor cursor(file);
    // A 32-bit value stands in front of the state and is read only to get past it. The state is
    // then read as raw bytes, so a change to the layout of MeshInstanceState makes existing files
    // unreadable. Reading into a local copy leaves the instance unchanged when the file ends
    // early.
    int32_t unused = 0;
    MeshInstanceState state;
    if (!cursor.Value(&unused) || !cursor.Read(&state, sizeof(state))) {
        LogMessage(L"Error! ReadMeshInstanceState <%s>: the file ends inside the state", file->GetPath());
        return false;
    }
    state.InUse = instance->State.InUse;
    state.HandedOut[0] = instance->State.HandedOut[0];
    state.HandedOut[1] = instance->State.HandedOut[1];
    instance->State = state;
    return true;
}

// Copies placement and look only. In-use flags, visibility, running blends, material override,
// mesh id and animation stay the target's own.
void CopyMeshInstanceState(MeshInstance* target, const MeshInstance* source)
{
    if (!target || !source) {
        return;
    }
    target->World = source->World;
    target->Local = source->Local;
    MeshInstanceState& t = target->State;
    const MeshInstanceState& s = source->State;
    memcpy(t.PositionOffset, s.PositionOffset, sizeof(t.PositionOffset));
    memcpy(t.Rotation, s.Rotation, sizeof(t.Rotation));
    memcpy(t.AngularVelocity, s.AngularVelocity, sizeof(t.AngularVelocity));
    memcpy(t.Scale, s.Scale, sizeof(t.Scale));
    memcpy(t.Color, s.Color, sizeof(t.Color));
    memcpy(t.Tint, s.Tint, sizeof(t.Tint));
    memcpy(t.ShaderVectors, s.ShaderVectors, sizeof(t.ShaderVectors));
    t.EyeDistance = s.EyeDistance;
}

void CopyMeshInstanceStateAndLod(MeshInstance* target, const MeshInstance* source)
{
    CopyMeshInstanceState(target, source);
    if (target && source) {
        target->LodFade = source->LodFade;
    }
}

// Unlike CopyMeshInstanceState, this takes over the whole state, in-use flags and blends included,
// and the mesh id, so the target then answers to the source's id. The Animation pointer is not
// copied: ~QE_Mesh deletes the animation of each instance, and a shared one would be deleted
// twice.
void CopyMeshInstanceParameters(MeshInstance* target, const MeshInstance* source)
{
    if (!target || !source || target == source) {
        return;
    }
    target->World = source->World;
    target->Local = source->Local;
    // The last blend slot is saved around the copy of the state, so the target's own blend there
    // runs on.
    const MeshBlendSlot light = target->State.Blends[MESH_BLEND_SLOTS - 1];
    target->State = source->State;
    target->State.Blends[MESH_BLEND_SLOTS - 1] = light;
    target->MeshId = source->MeshId;
    target->LodFade = source->LodFade;
    MeshMaterialOverride& to = target->Override;
    const MeshMaterialOverride& from = source->Override;
    to.ShaderId = from.ShaderId;
    memcpy(to.Values, from.Values, sizeof(to.Values));
    memcpy(to.Color, from.Color, sizeof(to.Color));
    // These marks are set to 1 whatever the source holds, while the shader, values and colour
    // above are copied. The target's Enabled is left as it was.
    to.Reserved = 1;
    memset(to.Flags, 1, sizeof(to.Flags));
    to.FlagsTail = 1;
    target->OverrideAfter = source->OverrideAfter;
    target->AfterHighlight = source->AfterHighlight;
    target->TrailingByte = source->TrailingByte;
}

// Statistics ---------------------------------------------------------------------------------

void GetMeshListStatistics(int32_t* slots, int32_t* inUse, int32_t* loading, int32_t* instances)
{
    StaticMeshList* list = GetStaticMeshList();
    *slots = (int32_t)list->Slots.ElementNum();
    *inUse = 0;
    *loading = 0;
    *instances = 0;
    // The instance figure counts records of slots in use, including released ones waiting for
    // reuse. Slots being loaded are counted by load state alone, whether or not they are in use.
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        const QE_Mesh* mesh = list->Slots[i];
        if (mesh->InUse) {
            (*inUse)++;
            *instances += (int32_t)mesh->MeshInstances.ElementNum();
        }
        if (mesh->LoadState == MESH_QUEUED || mesh->LoadState == MESH_LOADING) {
            (*loading)++;
        }
    }
}

int32_t GetMeshTriangleCount()
{
    return GetStaticMeshList()->Counters[MC_DrawMesh];
}

int32_t GetMeshDrawCounter()
{
    return GetStaticMeshList()->Counters[MC_Gui];
}

int32_t GetEffectTriangleCount()
{
    int32_t sum = 0;
    // The sum relies on the eight effect counters standing one behind the other from MC_Effect0,
    // so a counter inserted among them would change the total.
    for (int i = 0; i < 8; i++) {
        sum += GetStaticMeshList()->Counters[MC_Effect0 + i];
    }
    return sum;
}

void ResetStaticMeshCounters()
{
    memset(GetStaticMeshList()->Counters, 0, sizeof(int32_t) * MC_Count);
}

// The load-error text ------------------------------------------------------------------------

void ClearEngineLoadErrorText()
{
    std::lock_guard<std::mutex> hold(LoadErrorLock);
    LoadErrorText[0] = 0;
}

// One line, behind what the text holds; what does not fit is left off.
void AddEngineLoadError(const wChar* format, ...)
{
    wChar line[FILEIO_TEXT_CAPACITY];
    va_list args;
    va_start(args, format);
    FormatStringV(line, FILEIO_TEXT_CAPACITY, format, args);
    va_end(args);
    std::lock_guard<std::mutex> hold(LoadErrorLock);
    const size_t used = wcslen(LoadErrorText);
    // One character is held back for the terminator. With "A" in the text and "B" to add, used is
    // 1 and a line break and "B" are written from index 1; the first line gets no break. Once the
    // text is full, room is 0 and nothing more is written.
    const size_t room = (size_t)ENGINE_LOAD_ERROR_CAPACITY - 1 - used;
    _snwprintf(LoadErrorText + used, room, L"%s%s", used ? L"\n" : L"", line);
    // _snwprintf writes no terminator when the line fills or exceeds the room, so the last
    // character is set here.
    LoadErrorText[ENGINE_LOAD_ERROR_CAPACITY - 1] = 0;
}

// The caller gets its own copy, made under the lock, and never a pointer into the shared text.
// capacity counts characters, not bytes.
void GetEngineLoadErrorText(wChar* text, int32_t capacity)
{
    if (!text || capacity <= 0) {
        return;
    }
    std::lock_guard<std::mutex> hold(LoadErrorLock);
    copywchar(LoadErrorText, capacity, text);
}
