// Models that the editor opens for editing (see ShadewrightModelLoad.h).

#include "ShadewrightModelLoad.h"
#include "ShadewrightObjModel.h"
#include "ShadewrightState.h"
#include "EditorMessageLine.h"
#include "PanelMenu.h"
#include "PanelStandIns.h"
#include "QE_EditorPanelFrame.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshWriters.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstring>
#include <windows.h>

namespace {

// Puts a model into the editor's current assembly, either as a static mesh built from an OBJ file
// or as a whole assembly file, and also turns OBJ files into text collision models. Both OBJ paths
// fill a mesh slot through the same helpers: a fresh vertex list first, then the geometry, which
// needs that list. Only the edited model goes on to materials and GPU buffers; the collision path
// writes its file from the CPU data and releases the slot. The assembly path leaves reading to
// loader threads, waits for them and then shows the meshes. The editor state carries the current
// assembly and the selection between these commands.
const char* const  THIS_FILE_NARROW = "ShadewrightFunction";

// Every mesh element of the assembly and its levels of detail released, the list emptied.
void ReleaseAssemblyMeshElements(QE_Assembly* assembly)
{
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        QE_AssemblyMesh* element = assembly->Meshes[i];
        // An id of -1 marks an element without a mesh. Meshes are released by id before the
        // elements go, because the ids are stored only in the elements deleted below.
        if (element->MeshId != -1) {
            ReleaseMesh((uint32_t)element->MeshId);
        }
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            if (element->LODs[l]->MeshId != -1) {
                ReleaseMesh((uint32_t)element->LODs[l]->MeshId);
            }
        }
        element->LODs.DeleteAllPointers();
    }
    assembly->Meshes.DeleteAllPointers();
}

void PlaceInstanceAtOrigin(MeshInstance* instance)
{
    memset(instance->State.WorldPosition, 0, sizeof(instance->State.WorldPosition));
    memset(instance->State.PositionOffset, 0, sizeof(instance->State.PositionOffset));
    memset(instance->State.Rotation, 0, sizeof(instance->State.Rotation));
    instance->State.Scale[0] = instance->State.Scale[1] = instance->State.Scale[2] = 1.0f;
}

// The new element of the current assembly with its empty mesh slot, shown at the origin.
QE_Mesh* AddNewModelElement(QE_Assembly* assembly, const wChar* path)
{
    // The slot is taken before the element is created, so a failure leaves no element with an
    // invalid id in the assembly.
    const uint32_t id = CreateEmptyMeshSlot();
    if (id == 0xFFFFFFFFu) {
        return nullptr;
    }
    QE_AssemblyMesh* element = assembly->Meshes.Add(new QE_AssemblyMesh());
    element->Instanced = 0;
    element->MeshId = (int32_t)id;
    if (MeshInstance* instance = GetMeshInstance(id)) {
        PlaceInstanceAtOrigin(instance);
        instance->State.Visible = 1;
        instance->State.InView = 1;
        instance->State.Hidden = 0;
    }
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    mesh->RenderClass = MESH_CLASS_DEFAULT;
    copywchar(path, MESH_NAME_CAPACITY, mesh->FileName);
    GetEditorState().SelectedMeshInstance = id;
    return mesh;
}

// One material is made for every group, including those past the group limit. The order matters:
// material g belongs to the subset that the geometry fill later records for group g.
void AddNewModelMaterials(QE_Mesh* mesh, uint32_t groups)
{
    for (uint32_t g = 0; g < groups; g++) {
        mesh->MeshMaterials.Add(new uint32_t(CreateMaterial(NEW_MODEL_DEFAULT_MATERIAL)));
    }
}

// A fresh XYZNTUV vertex list with the buffer's counts and runs reset.
void TakeXYZNTUVList(QE_Mesh* mesh)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    // The old list has to be released under its old vertex type, so this comes before the type is
    // changed. An index below zero means the buffer holds no list yet.
    if (vb.ListIndex >= 0) {
        ReleaseVertexList(vb.VertexType, vb.ListIndex);
        vb.ListIndex = -1;
    }
    vb.VertexType = VD_XYZNTUV;
    vb.Stride = (int32_t)sizeof(VertexXYZNTUV);
    vb.ListIndex = AddVertexList(VD_XYZNTUV);
    vb.Reset();
}

// Positions must reach past i, since they are read unchecked. The other streams may be missing or
// shorter: the normal then points up, the tangent along +x and the texture coordinate is zero.
// Only an imported tangent goes through NewModelTangent, so the default keeps its positive x.
VertexXYZNTUV NewModelVertex(const ObjSubset& group, uint32_t i)
{
    const bool normals = group.Normals.ElementNum() > i;
    const bool tangents = group.Tangents.ElementNum() > i;
    const bool texCoords = group.TexCoords[0].ElementNum() > i;
    const qeFloat3 p = *group.Positions[i];
    const qeFloat3 n = normals ? *group.Normals[i] : qeFloat3(0.0f, 1.0f, 0.0f);
    const qeFloat3 t = tangents ? NewModelTangent(*group.Tangents[i]) : qeFloat3(1.0f, 0.0f, 0.0f);
    const qeFloat2 uv = texCoords ? *group.TexCoords[0][i] : qeFloat2(0.0f, 0.0f);
    return VertexXYZNTUV{ { p.x, p.y, p.z }, { n.x, n.y, n.z }, { t.x, t.y, t.z }, { uv.x, uv.y } };
}

// The buffer's GPU side, the mesh's constant buffers, the mesh ready.
void FinishNewModel(QE_Mesh* mesh)
{
    // The lock spans both the vertex buffer and the constant buffers, so other render work that
    // takes it cannot come between the two.
    RENDER_LOCK();
    if (mesh->MeshVertexBuffer.FinishVertexBuffer() != 0) {
        LogMessage(L"Error! NewModel FinishVertexBuffer <%s>", mesh->FileName);
    }
    CreateMeshConstantBuffers(mesh, L"NewModel");
    RENDER_UNLOCK();
    // The mesh was filled on the calling thread, so the load state that a loader would normally
    // set is written here. MESH_LOADED is also what IsAssemblyMeshSettled looks for.
    mesh->LoadFailed = 0;
    mesh->Ready = 1;
    mesh->LoaderThread = nullptr;
    mesh->LoadState = MESH_LOADED;
}

// Settled means there is nothing left to wait for, not that the load succeeded: no mesh at all, a
// slot no longer in use and a free slot all count, so a mesh that never arrives this way cannot
// hold up the wait.
bool IsAssemblyMeshSettled(int32_t id)
{
    if (id == -1) {
        return true;
    }
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)id));
    return !mesh || !mesh->InUse || mesh->LoadState == MESH_LOADED || mesh->LoadState == MESH_FREE;
}

bool AssemblyMeshesSettled(QE_Assembly* assembly)
{
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        QE_AssemblyMesh* element = assembly->Meshes[i];
        if (!IsAssemblyMeshSettled(element->MeshId)) {
            return false;
        }
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            if (!IsAssemblyMeshSettled(element->LODs[l]->MeshId)) {
                return false;
            }
        }
    }
    return true;
}

// The assembly's meshes are read by the loader threads; the editor places and shows them
// once read, so the load waits for them (a bounded time), driving the manager itself.
void WaitForAssemblyMeshes(QE_Assembly* assembly)
{
    const ULONGLONG start = GetTickCount64();
    while (!AssemblyMeshesSettled(assembly)) {
        // The wait blocks the caller, so the manager must be driven from inside the loop for the
        // finishing work of loaded meshes to go on.
        UpdateMeshManager();
        // The limit is in seconds and the tick count in milliseconds, so 10.0 becomes 10000.
        // Running out of time is only a warning: the caller carries on with whatever has been
        // loaded.
        if (GetTickCount64() - start > (ULONGLONG)(ASSEMBLY_LOAD_WAIT_SECONDS * 1000.0f)) {
            LogMessage(L"Warning! LoadAssemblyToShadewright <%s>: meshes still loading after %0.0f s", assembly->FileName,
                       ASSEMBLY_LOAD_WAIT_SECONDS);
            return;
        }
        // The short sleep leaves processor time to the loader threads instead of spinning on the
        // check.
        Sleep(2);
    }
    UpdateMeshManager();                       // the last ones finished on the Direct3D side
}

// Steps 6 and 8 of the load for one mesh id: a mesh that cannot be had is reported by the
// look-ups and passed over.
void ShowAssemblyMesh(int32_t id)
{
    if (id == -1) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)id, THIS_FILE_NARROW, __LINE__, "LoadAssemblyToShadewright");
    MeshInstance* instance = GetMeshInstance((uint32_t)id);
    if (!mesh || !instance) {
        return;
    }
    mesh->Shown = 1;
    instance->State.Visible = 1;
    instance->State.ShaderVectors[2][0] = 0.01f;
    instance->State.ShaderVectors[2][1] = 1.0f;
    instance->State.ShaderVectors[2][2] = 0.0f;
}

// Levels of detail are only moved to the origin. They are not marked as shown here, unlike the
// elements' main meshes in ShowAssemblyMesh.
void PlaceLodsAtOrigin(QE_AssemblyMesh* element)
{
    for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
        if (element->LODs[l]->MeshId == -1) {
            continue;
        }
        if (MeshInstance* instance = GetMeshInstance((uint32_t)element->LODs[l]->MeshId)) {
            PlaceInstanceAtOrigin(instance);
        }
    }
}

} // namespace

// Infinite components become 0 as well as NaN ones. For example (0.5, NaN, 0.2) gives (-0.5, 0,
// 0.2). Only x changes sign, and the result is not normalized again.
qeFloat3 NewModelTangent(const qeFloat3& tangent)
{
    qeFloat3 t(std::isfinite(tangent.x) ? tangent.x : 0.0f, std::isfinite(tangent.y) ? tangent.y : 0.0f,
               std::isfinite(tangent.z) ? tangent.z : 0.0f);
    if (t.x > 0.0f) {
        t.x = -t.x;
    }
    return t;
}

void FillNewModelGeometry(QE_Mesh* mesh, const ObjModel* model, bool logSteps, uint32_t groupLimit)
{
    auto step = [logSteps](const wChar* line) {
        if (logSteps) {
            LogMessage(L"%s", line);
        }
    };
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const uint32_t groups = model->Subsets.ElementNum();
    std::vector<uint32_t> vertexBase(groups, 0);
    uint32_t total = 0;
    // Each group's face corners count from its own first vertex, so the groups' starting places in
    // the joined list are worked out first. Groups of 24 and 36 vertices get bases 0 and 24, and
    // total 60.
    for (uint32_t g = 0; g < groups; g++) {
        vertexBase[g] = total;
        total += model->Subsets[g]->VertexCount();
    }
    step(L"NewMDL 7");
    if (CVertexListXYZNTUV* list = GetVertexListXYZNTUV(vb.ListIndex)) {
        if (SUCCEEDED(list->Vertices.GrowTo((int32_t)total + 1))) {
            list->Vertices.Size = 0;
            for (uint32_t g = 0; g < groups; g++) {
                const ObjSubset& group = *model->Subsets[g];
                for (uint32_t i = 0; i < group.VertexCount(); i++) {
                    list->Vertices.Data[list->Vertices.Size++] = NewModelVertex(group, i);
                }
            }
        } else {
            total = 0;
            LogMessage(L"Error! NewModel <%s>: no room for %d vertices", mesh->FileName, (int)total);
        }
    } else {
        total = 0;
        LogMessage(L"Error! NewModel <%s>: the mesh has no vertex list", mesh->FileName);
    }
    step(L"NewMDL 8");
    vb.VertexCount = (int32_t)total;
    step(L"NewMDL 9");
    vb.Indices.Clear();
    // Only the indices and subsets are bounded; the vertices above were taken from all groups.
    // With 70 groups and a limit of 64, the last six have vertices that no index refers to.
    const uint32_t indexed = groups < groupLimit ? groups : groupLimit;
    mesh->MeshSubset.DeleteAllPointers();
    int32_t first = 0;
    for (uint32_t g = 0; g < indexed; g++) {
        const ObjSubset& group = *model->Subsets[g];
        for (uint32_t f = 0; f < group.Faces.ElementNum(); f++) {
            for (int32_t corner : group.Faces[f]->Corners) {
                if (SUCCEEDED(vb.Indices.GrowTo(vb.Indices.Size + 1))) {
                    // The base turns a corner local to the group into one for the whole buffer:
                    // corner 5 of a group with base 24 is stored as 29.
                    vb.Indices.Data[vb.Indices.Size++] = (uint32_t)corner + vertexBase[g];
                }
            }
        }
        const int32_t end = vb.Indices.Size;
        // The end is exclusive and becomes the next start. Groups of 12 and 20 triangles give the
        // ranges 0 to 36 and 36 to 96. A group without faces still gets an empty record, which
        // keeps subset numbers equal to group numbers.
        mesh->MeshSubset.AddValue(MeshSubsetRecord{ (int32_t)g, first, end });
        first = end;
    }
    step(L"NewMDL 10");
    vb.IndexCount = vb.Indices.Size;
    mesh->SubsetsNo = (int32_t)mesh->MeshSubset.ElementNum();
}

/*
================
SaveObjAsCollisionText

The OBJ file's subsets, mirrored along z and without tangents, in a mesh slot of its own
(the edited model stays as it is), written as the text collision model and given back.
================
*/
bool SaveObjAsCollisionText(const wChar* objPath, const wChar* output)
{
    ObjModel* model = ImportObjModel(objPath, OBJ_IMPORT_MIRROR_Z);
    if (!model) {
        return false;
    }
    const uint32_t id = CreateEmptyMeshSlot();
    QE_Mesh* mesh = id != 0xFFFFFFFFu ? GetMeshById(GetMeshIdSlot(id)) : nullptr;
    bool saved = false;
    if (mesh) {
        // The geometry fill writes into an existing XYZNTUV list, so the empty slot must be given
        // one first.
        TakeXYZNTUVList(mesh);
        // No step lines; a collision model has no subsets to bound, so no group is left out.
        FillNewModelGeometry(mesh, model, false, model->Subsets.ElementNum());
        LogMessage(L"\tSave file file <%s>", output);
        saved = SaveCollisionMeshToFileTxt(output, mesh);
        LogMessage(L"<<<");
        ReleaseMeshAndAllInstance(id);
    } else {
        LogMessage(L"Error! SaveObjAsCollisionText <%s>: no mesh slot", objPath);
    }
    FreeObjModel(model);
    return saved;
}

/*
================
NewModel

Each step writes its log line "NewMDL 1" .. "NewMDL 13" before it runs; an OBJ file that
cannot be read ends the command after the first, with the assembly as it was.
================
*/
void NewModel(const wChar* path)
{
    LogMessage(L"NewMDL 1");
    // The import comes before any change to the editor state, which is why an unreadable file
    // leaves the assembly alone.
    ObjModel* model = ImportObjModel(path, OBJ_IMPORT_NEW_MODEL);
    if (!model) {
        return;
    }
    EditorState& state = GetEditorState();
    if (!state.CurrentAssembly) {
        state.CurrentAssembly = &state.SceneAssembly;
    }
    QE_Assembly* assembly = state.CurrentAssembly;
    LogMessage(L"NewMDL 2");
    ReleaseAssemblyMeshElements(assembly);
    LogMessage(L"NewMDL 3");
    QE_Mesh* mesh = AddNewModelElement(assembly, path);
    // The imported model belongs to this function, so the early return has to free it too.
    if (!mesh) {
        FreeObjModel(model);
        return;
    }
    LogMessage(L"NewMDL 4");
    AddNewModelMaterials(mesh, model->Subsets.ElementNum());
    LogMessage(L"NewMDL 5");
    TakeXYZNTUVList(mesh);
    LogMessage(L"NewMDL 6");
    FillNewModelGeometry(mesh, model, true);
    LogMessage(L"NewMDL 11");
    FinishNewModel(mesh);
    RefreshShadewrightPBRPropsPanel();
    LogMessage(L"NewMDL 12");
    // The geometry has been copied into the mesh by now, so nothing in the new model refers to the
    // import any more.
    FreeObjModel(model);
    LogMessage(L"NewMDL 13");
}

/*
================
LoadAssemblyToShadewright

The file always loads into the editor's one assembly object, with the format told by
its first bytes; the elements of the assembly shown before are released first.
================
*/
void LoadAssemblyToShadewright(const wChar* path)
{
    EditorState& state = GetEditorState();
    if (state.CurrentAssembly) {
        // The curves are forgotten while the assembly still has its elements; the next call
        // releases those.
        ForgetAssemblyCurves(state.CurrentAssembly);
        state.CurrentAssembly->ReleaseAssemblyElements();
    }
    // Emptying the error text before the load means that what is read back further down comes from
    // this load alone.
    ClearEngineLoadErrorText();
    state.CurrentAssembly = &state.SceneAssembly;
    QE_Assembly* assembly = state.CurrentAssembly;
    QE_Assembly::LoadModelEntity(assembly, path, true, 0);
    WaitForAssemblyMeshes(assembly);
    wChar errors[ENGINE_LOAD_ERROR_CAPACITY];
    // Read only after the wait, so that errors raised while the meshes were still loading are
    // included. An empty text leaves the error line untouched.
    GetEngineLoadErrorText(errors, ENGINE_LOAD_ERROR_CAPACITY);
    if (errors[0]) {
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"%s", errors);
        LogMessage(L"%s", errors);
    }
    // The transform is reset after the load, so whatever placement the load left on the assembly
    // is replaced by the origin, no rotation and unit scale.
    assembly->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    assembly->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
    assembly->Scale = qeFloat3(1.0f, 1.0f, 1.0f);
    // All ones means no instance is selected. The old selection, emitter and beam belonged to the
    // previous contents and must not outlive them.
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    state.SelectedSubset = 0;
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;
    copywchar(path, EDITOR_FILE_NAME_CAPACITY, state.CurrentFileName);
    assembly->Shown = 1;
    assembly->InView = 1;
    assembly->ForceInView = 1;
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        ShowAssemblyMesh(assembly->Meshes[i]->MeshId);
    }
    SetShaderAditionalInstanceParameters();
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        PlaceLodsAtOrigin(assembly->Meshes[i]);
    }
    ShowAssemblyEditorPanelAndToolbarButtons();
    if (CGuiPanel* buttons = EditorPanel(EP_WAYPOINTS)) {
        PlaceEditorPanel(buttons, 278.0f, 200.0f);
    }
}
