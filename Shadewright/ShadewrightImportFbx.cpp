/*
 * Turns an FBX file into an engine mesh, with one path for static models, one for collision and a
 * hand-over for skinned scenes. The entry routine reads the scene, copies the editor's import
 * options, builds the two axis matrices and passes them on in an ImportRun. The static and
 * collision paths open a mesh slot first, gather vertices and indices child by child in the run's
 * vectors, and note subsets as index ranges. The engine's lists and device buffers are filled
 * afterwards in one step, and a failure before that step ends gives the slot back. The scene
 * belongs to the FBX manager, so all reading of it has to finish before the manager is destroyed.
 */
#include "ShadewrightImportFbx.h"
#include "Shadewright.h"
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "FbxScene.h"
#include "ShadewrightImportSkinned.h"
#include "QE_StaticMeshList.h"
#include "QE_Assembly.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_VertexList.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "QE_Log.h"

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

const wChar* const FBX_DEFAULT_MATERIAL_FILE = L"MorvaData\\Models\\DefaultMaterial.mdl";

namespace {

const int32_t NO_POLYGON = 999999999;          // where a material's smallest polygon number starts

// Text -------------------------------------------------------------------------------

// The path as UTF-8 for the FBX layer (which opens it as the same wide path).
std::string WideToUtf8(const wChar* text)
{
    // The first call measures and the second writes. With a length of -1 the size includes the
    // terminating zero, so "ab" gives 3.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        // ReadScene treats an empty name as a failed open.
        return std::string();
    }
    std::string out((size_t)size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
    // Drops the terminator that was counted in the size, so that size() is the length of the text.
    out.resize((size_t)size - 1);
    return out;
}

// A UTF-8 name of the file widened, cut to capacity - 1 characters.
void Utf8ToWide(const std::string& text, wChar* out, int capacity)
{
    out[0] = 0;
    const int written = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out, capacity);
    if (written <= 0) {
        // Too long for the field, or not UTF-8: the characters that fit, one byte each.
        int i = 0;
        // Starts again at 0, over whatever the failed conversion left behind. As bytes are copied
        // singly, a letter that takes two bytes in UTF-8 shows as two characters here.
        for (; i < capacity - 1 && i < (int)text.size(); i++) {
            out[i] = (wChar)(uint8_t)text[i];
        }
        out[i] = 0;
    }
}

// The import ---------------------------------------------------------------------------

struct ImportedSubset {
    int32_t Start;
    int32_t End;
};

// The state of one import, handed by reference through the static and collision helpers. Path is
// borrowed from the caller and must outlive the run. Mesh and MeshId belong together: SetUpMesh
// fills both and DropMesh clears both.
struct ImportRun {
    const wChar*     Path;
    int32_t          Mode;
    FbxImportOptions Options;
    qeMatrix         VertexMatrix;
    qeMatrix         NormalMatrix;
    QE_Mesh*         Mesh = nullptr;
    // All bits set means that no slot is held.
    uint32_t         MeshId = 0xFFFFFFFFu;
    // Holds one entry per triangle corner; corners are not shared between triangles, so the vertex
    // count equals the index count.
    std::vector<VertexXYZNTUVUV> Vertices;     // modes 4 and 9 (mode 4 drops the second UV)
    std::vector<VertexXYZ>       Points;       // mode 0
    std::vector<uint32_t>        Indices;
    bool             AnyTwoMaterialNode = false;
    bool             AnySingleSubset = false;
};

// The order in which a child's polygons are turned into triangles, and the index range each
// polygon gives. A child of two or more materials has its polygons grouped by material
// (polygons in file order within each group, those of no valid material last), so that every
// material's triangles form one run whatever order the file keeps them in.
struct PolygonPlan {
    // Example: two materials and three triangles whose materials are 1, 0, 1. Order becomes 1, 0,
    // 2, GroupStart 0, 3, 9, GroupEnd 3, 9, 9 and Total 9. Material 0 owns indices 0 to 2 and
    // material 1 owns 3 to 8.
    std::vector<int32_t> Order;
    std::vector<int32_t> First;                // by polygon number: its first index, relative to the child
    std::vector<int32_t> End;
    // Has one entry more than there are materials, for the polygons of no valid material; with
    // fewer than two materials it has a single entry for the whole child.
    std::vector<int32_t> GroupStart;           // by material: its run, relative to the child
    std::vector<int32_t> GroupEnd;
    int32_t              Total = 0;
    int32_t              WithoutMaterial = 0;  // polygons whose material number is not the node's
};

// Corners of a polygon's triangles: mode 4 splits a quad into (0,1,2) and (0,2,3); every
// other polygon gives its first three corners. A polygon of fewer corners gives none.
int32_t CornersOf(const FbxMesh* mesh, int32_t polygon, int32_t mode, int32_t corners[6])
{
    const int32_t size = mesh->GetPolygonSize(polygon);
    // The corners array is left untouched in this case, so callers must go by the returned count.
    if (size < 3) {
        return 0;
    }
    const int32_t quad[6] = { 0, 1, 2, 0, 2, 3 };
    const int32_t count = mode == ImportStaticModel && size == 4 ? 6 : 3;
    // The first three entries of the quad table are also the plain triangle (0,1,2), so one table
    // serves both counts.
    std::memcpy(corners, quad, sizeof(int32_t) * count);
    return count;
}

// Works in two passes: the first sorts polygon numbers into groups, the second walks the groups
// and adds up indices. It counts with CornersOf, which the vertex loops call too, so ranges
// computed before a vertex exists match the indices pushed later. A change to the triangulation
// must stay inside CornersOf, or the subsets drift away from their triangles.
PolygonPlan PlanPolygons(const FbxMesh* mesh, int32_t mode, int32_t materialCount)
{
    PolygonPlan plan;
    const int32_t polygons = mesh->GetPolygonCount();
    // Below two materials there is nothing to sort: all polygons go to group 0 in file order and
    // their material numbers are not looked at.
    const bool grouped = materialCount >= 2;
    const int32_t groups = grouped ? materialCount + 1 : 1;
    std::vector<std::vector<int32_t>> byGroup((size_t)groups);
    for (int32_t p = 0; p < polygons; p++) {
        int32_t group = 0;
        if (grouped) {
            const int32_t material = mesh->GetPolygonMaterialIndex(p);
            // With two materials, numbers 0 and 1 keep their own group, while -1 or 5 goes to
            // group 2, the extra one at the end.
            group = material >= 0 && material < materialCount ? material : materialCount;
            plan.WithoutMaterial += group == materialCount;
        }
        byGroup[group].push_back(p);
    }
    plan.First.assign((size_t)polygons, 0);
    plan.End.assign((size_t)polygons, 0);
    plan.GroupStart.assign((size_t)groups, 0);
    plan.GroupEnd.assign((size_t)groups, 0);
    int32_t corners[6];
    for (int32_t g = 0; g < groups; g++) {
        plan.GroupStart[g] = plan.Total;
        for (int32_t p : byGroup[g]) {
            plan.Order.push_back(p);
            plan.First[p] = plan.Total;
            // A polygon of fewer than three corners adds 0, which leaves its First equal to its
            // End.
            plan.Total += CornersOf(mesh, p, mode, corners);
            plan.End[p] = plan.Total;
        }
        plan.GroupEnd[g] = plan.Total;
    }
    return plan;
}

// The smallest and largest polygon numbers of the material.
void MaterialPolygonSpan(const FbxMesh* mesh, int32_t material, int32_t* iMin, int32_t* iMax)
{
    *iMin = NO_POLYGON;
    *iMax = -1;
    // A material that owns no polygon keeps iMin at 999999999 and iMax at -1. That pair fails the
    // iMin against iMax comparison made by the callers, so it needs no separate flag.
    for (int32_t p = 0; p < mesh->GetPolygonCount(); p++) {
        if (mesh->GetPolygonMaterialIndex(p) == material) {
            *iMin = p < *iMin ? p : *iMin;
            *iMax = p > *iMax ? p : *iMax;
        }
    }
}

// The control point of the corner with y negated, then the vertex matrix (when given).
qeFloat3 CornerPosition(const FbxMesh* mesh, int32_t polygon, int32_t corner, const qeMatrix* matrix)
{
    const int32_t point = mesh->GetPolygonVertex(polygon, corner);   // checked by the layer
    const FbxVector4& p = mesh->ControlPoints[(size_t)point];
    // The negation comes before the matrix, so the flips and the rotation chosen in the options
    // act on the already mirrored point.
    const qeFloat3 flipped((float)p.X, (float)-p.Y, (float)p.Z);
    return matrix ? TransformFloat3(flipped, *matrix) : flipped;
}

// The second UV of mode 9: the set "Lightmap", else "UVChannel_2", when layer 1 has UVs.
qeFloat2 CornerSecondUV(const FbxMesh* mesh, int32_t polygon, int32_t corner)
{
    // Whether there is a second UV at all is decided by layer 1, but the value is then looked up
    // by set name.
    const FbxLayer* layer = mesh->GetLayer(1);
    if (!layer || !layer->GetUVs()) {
        return qeFloat2(0.0f, 0.0f);
    }
    FbxVector2 uv;
    const char* set = mesh->FindUVSet("Lightmap") ? "Lightmap" : "UVChannel_2";
    // A corner the set cannot answer for becomes (0,0) without being counted, unlike a miss in the
    // first UV set.
    if (!mesh->GetPolygonVertexUV(polygon, corner, set, &uv)) {
        return qeFloat2(0.0f, 0.0f);
    }
    return qeFloat2((float)uv.X, (float)uv.Y);
}

// Builds the full two-UV vertex for both static modes. The position goes through VertexMatrix, the
// normal and tangent through NormalMatrix, so the two groups can be flipped independently in the
// options. The y negation of CornerPosition applies to the position alone.
VertexXYZNTUVUV MakeVertex(ImportRun& run, const FbxMesh* mesh, int32_t polygon, int32_t corner, int32_t* badUVs)
{
    // Zeroed first, so TexCoord1 holds (0,0) in mode 4, where it is never filled.
    VertexXYZNTUVUV v = {};
    const qeFloat3 position = CornerPosition(mesh, polygon, corner, &run.VertexMatrix);
    FbxVector4 value;
    mesh->GetPolygonVertexNormal(polygon, corner, &value);             // zero without normals
    // Normalised before the matrix. NormalMatrix is built from sign flips and a rotation, neither
    // of which changes a length, so no second normalisation follows.
    const qeFloat3 normal = TransformNormalFloat3(FbxNormalised(FbxToFloat3(value)), run.NormalMatrix);
    // The tangent of this corner by the element's own mapping (zero without tangents, or
    // where its arrays do not reach).
    const FbxLayer* layer = mesh->GetLayer(0);
    mesh->GetElementValue(layer ? layer->GetTangents() : nullptr, polygon, corner, &value);
    // The sign options come last because they test the sign of each component, and that has to be
    // the sign after the axis change.
    const qeFloat3 tangent =
        ApplyTangentSignOptions(TransformNormalFloat3(FbxToFloat3(value), run.NormalMatrix), run.Options);
    const qeFloat2 uv = FbxCornerUV(mesh, polygon, corner, badUVs);
    const float parts[3][3] = { { position.x, position.y, position.z }, { normal.x, normal.y, normal.z },
                                { tangent.x, tangent.y, tangent.z } };
    std::memcpy(v.Position, parts[0], sizeof(v.Position));
    std::memcpy(v.Normal, parts[1], sizeof(v.Normal));
    std::memcpy(v.Tangent, parts[2], sizeof(v.Tangent));
    v.TexCoord0[0] = uv.x;
    v.TexCoord0[1] = uv.y;
    if (run.Mode == ImportStaticModelTwoUV) {
        const qeFloat2 second = CornerSecondUV(mesh, polygon, corner);
        v.TexCoord1[0] = second.x;
        v.TexCoord1[1] = second.y;
    }
    return v;
}

// A material made from the default material file; mode 4 names it after the node.
int32_t AddImportMaterial(ImportRun& run, const wChar* nodeName, bool nameAfterNode)
{
    const uint32_t material = CreateMaterial(FBX_DEFAULT_MATERIAL_FILE);
    if (material == MATERIAL_NONE) {
        LogMessage(L"Error! ImportFBX <%s>: the material file <%s> cannot be read", run.Path, FBX_DEFAULT_MATERIAL_FILE);
    } else if (nameAfterNode) {
        if (CMaterial* record = GetMaterial(material)) {
            int i = 0;
            // Spaces become underscores, so "Left Door" names its material "Left_Door". The zero
            // goes in after at most FBX_MATERIAL_NAME_LENGTH characters, so Name needs room for
            // one more than that. All the materials of one node get the same name.
            for (; i < FBX_MATERIAL_NAME_LENGTH && nodeName[i]; i++) {
                record->Name[i] = nodeName[i] == L' ' ? L'_' : nodeName[i];
            }
            record->Name[i] = 0;
        }
    }
    // The count before the addition is the position the new entry will take.
    const int32_t slot = (int32_t)run.Mesh->MeshMaterials.ElementNum();
    // Added even when it is MATERIAL_NONE, so that the returned slot exists and later slots keep
    // their numbers. DropMesh skips such entries.
    run.Mesh->MeshMaterials.AddValue(material);
    return slot;
}

// Start and end are positions in the index list, with end one past the last index.
void AddSubset(ImportRun& run, int32_t slot, int32_t start, int32_t end)
{
    run.Mesh->MeshSubset.AddValue(MeshSubsetRecord{ slot, start, end });
}

// Subsets of a node of two or more materials: one per material that owns polygons (in
// mode 4 at least two of them), covering that material's run of triangles.
void AddMaterialSubsets(ImportRun& run, const FbxMesh* mesh, const PolygonPlan& plan, int32_t materialCount,
                        int32_t childStart, const wChar* nodeName)
{
    for (int32_t m = 0; m < materialCount; m++) {
        int32_t iMin, iMax;
        MaterialPolygonSpan(mesh, m, &iMin, &iMax);
        // The plan counts from the child's own first index, so the indices already collected are
        // added: with childStart 30, a run of 3 to 9 becomes 33 to 39.
        const int32_t start = childStart + plan.GroupStart[m];
        const int32_t end = childStart + plan.GroupEnd[m];
        // A material that owns just polygon 7 has iMin and iMax both 7: mode 4 refuses it and mode
        // 9 takes it.
        const bool taken = run.Mode == ImportStaticModel ? iMin < iMax && iMin >= 0 && iMax >= 1
                                                         : iMin <= iMax && iMin >= 0 && iMax >= 1;
        // Read before the material is made, so it equals the slot AddImportMaterial returns below.
        const int32_t slot = (int32_t)run.Mesh->MeshMaterials.ElementNum();
        // The second test catches a material whose polygons all have fewer than three corners. A
        // material passed over here still has its triangles written to the vertex and index lists;
        // they just belong to no subset of this node.
        if (!taken || end <= start) {
            if (run.Mode == ImportStaticModel) {
                LogMessage(L"\t\tMaterial %d (%d), iMin(%d) >= iMax(%d)", m, slot, iMin, iMax);
            }
            continue;
        }
        AddImportMaterial(run, nodeName, run.Mode == ImportStaticModel);
        AddSubset(run, slot, start, end);
        if (run.Mode == ImportStaticModel) {
            LogMessage(L"\t\tMaterialId:%d StartIndex:%d EndIndex:%d", slot, iMin, iMax);
        }
    }
}

void LogElementCounts(const FbxMesh* mesh, int32_t mode)
{
    const int32_t polygons = mesh->GetPolygonCount();
    LogMessage(L"\t\tPolygonCount:%d VertexCount:%d", polygons, polygons * 3);
    const FbxLayer* layer = mesh->GetLayer(0);
    if (layer && layer->GetUVs()) {
        LogMessage(L"\t\tUVCount:%d", layer->GetUVs()->GetDirectCount());
    }
    if (layer && layer->GetTangents()) {
        LogMessage(L"\t\tTangentsCount:%d", layer->GetTangents()->GetDirectCount());
    }
    const FbxLayer* second = mesh->GetLayer(1);
    if (mode == ImportStaticModelTwoUV && second && second->GetUVs()) {
        LogMessage(L"\t\tUV2Count:%d", second->GetUVs()->GetDirectCount());
    }
}

// One mesh child of the root in modes 4 and 9.
void ImportStaticChild(ImportRun& run, FbxNode* node, int32_t childIndex, const wChar* nodeName)
{
    const FbxMesh* mesh = node->GetNodeMesh();
    const int32_t materialCount = node->GetMaterialCount();
    if (run.Mode == ImportStaticModel) {
        LogMessage(L"\tMaterialCount:%d", materialCount);
    }
    const FbxLayer* layer = mesh->GetLayer(0);
    // A mesh without a material element on layer 0 adds no triangles at all, even when its node
    // lists materials.
    if (!layer || !layer->GetMaterials()) {
        return;
    }
    // Has to be taken before this child's indices are pushed, since the subset ranges are measured
    // from it.
    const int32_t childStart = (int32_t)run.Indices.size();
    const PolygonPlan plan = PlanPolygons(mesh, run.Mode, materialCount);
    if (materialCount >= 2) {
        run.AnyTwoMaterialNode = true;
        if (plan.WithoutMaterial > 0) {
            LogMessage(L"Error! ImportFBX <%s> node <%s>: %d polygons name no material of the node's %d: in no subset",
                       run.Path, nodeName, plan.WithoutMaterial, materialCount);
        }
        // Can run before the triangles exist because the plan already knows their ranges. A node
        // with one material is handled after the loop instead, from the indices really pushed.
        AddMaterialSubsets(run, mesh, plan, materialCount, childStart, nodeName);
    }
    LogElementCounts(mesh, run.Mode);
    int32_t badUVs = 0;
    int32_t corners[6];
    for (int32_t p : plan.Order) {
        const int32_t count = CornersOf(mesh, p, run.Mode, corners);
        for (int32_t k = 0; k < count; k++) {
            // The index is pushed before its vertex, so it is the number that vertex is about to
            // get. Indices therefore run 0, 1, 2 and so on, and a quad in mode 4 costs six
            // vertices.
            run.Indices.push_back((uint32_t)run.Vertices.size());
            run.Vertices.push_back(MakeVertex(run, mesh, p, corners[k], &badUVs));
        }
    }
    if (badUVs > 0) {
        LogMessage(L"Error! ImportFBX <%s> node <%s>: %d corners name a UV outside the UV array: (0,0) taken", run.Path,
                   nodeName, badUVs);
    }
    // Nodes of two or more materials already have their subsets. A node of none gets no subset
    // here and relies on the fallback in ImportStaticModelScene, which applies when the whole mesh
    // has none.
    if (materialCount != 1) {
        return;
    }
    const int32_t childEnd = (int32_t)run.Indices.size();
    // Leaves before a material is created, so an empty child uses up no slot.
    if (childEnd <= childStart) {
        LogMessage(L"\t\tError! Material %d StartIndex:%d EndIndex:%d", childIndex, childStart, childEnd);
        return;
    }
    const int32_t slot = AddImportMaterial(run, nodeName, run.Mode == ImportStaticModel);
    AddSubset(run, slot, childStart, childEnd);
    run.AnySingleSubset = true;
    if (run.Mode == ImportStaticModel) {
        LogMessage(L"\t\tMaterialId:%d %d StartIndex:%d EndIndex:%d", slot, *run.Mesh->MeshMaterials[slot], childStart,
                   childEnd);
    }
}

// The new slot of modes 0, 4 and 9: its instance placed at the origin, its vertex buffer set
// to the vertex type with a new list.
bool SetUpMesh(ImportRun& run, int32_t vertexType)
{
    run.MeshId = CreateEmptyMeshSlot();
    run.Mesh = run.MeshId != 0xFFFFFFFFu ? GetMesh(run.MeshId) : nullptr;
    if (!run.Mesh) {
        return false;
    }
    const bool collision = vertexType == VD_XYZ;
    ResetInstance(run.MeshId, collision ? 0 : 1, collision ? 0 : 1);
    run.Mesh->RenderClass = collision ? MESH_CLASS_COLLISION : MESH_CLASS_DEFAULT;
    if (!collision) {
        run.Mesh->CastsShadows = 1;
    }
    copywchar(run.Path, MESH_NAME_CAPACITY, run.Mesh->FileName);
    // False when no vertex list could be had. The slot is already taken by then, which is why the
    // callers run DropMesh after a false result.
    return StartImportedVertexBuffer(run.Mesh, vertexType);
}

// The collected vertices into the mesh's list.
template <typename V, typename S>
bool FillVertexList(CVertexBuffer& vb, const std::vector<S>& source, V (*convert)(const S&))
{
    bool ok = false;
    // The generic lambda is compiled for every list type the visitor offers, and the constexpr
    // test empties it for lists of another vertex type. If V does not match the buffer's type,
    // nothing is copied and ok stays false.
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        using L = std::decay_t<decltype(list)>;
        if constexpr (std::is_same_v<typename L::Vertex, V>) {
            // An empty source needs no memory: the allocation is skipped and the list simply ends
            // with size 0.
            if (source.empty() || (SUCCEEDED(list.Vertices.GrowTo((int32_t)source.size() + 1)) && list.Vertices.Data)) {
                for (size_t i = 0; i < source.size(); i++) {
                    list.Vertices.Data[i] = convert(source[i]);
                }
                // The elements were written straight into Data, so the size has to be set by hand.
                list.Vertices.Size = (int32_t)source.size();
                ok = true;
            }
        }
    });
    return ok;
}

// Relies on both structs having the same layout up to the second UV. A field added to one of them
// before that point must be added to the other as well.
VertexXYZNTUV ToXYZNTUV(const VertexXYZNTUVUV& v)
{
    VertexXYZNTUV out;
    std::memcpy(&out, &v, sizeof(out));        // the same fields in the same order, less the second UV
    return out;
}
// FillVertexList expects a conversion in every case; these two stand in where source and target
// types are the same.
VertexXYZNTUVUV AsIs(const VertexXYZNTUVUV& v) { return v; }
VertexXYZ PointAsIs(const VertexXYZ& v) { return v; }

// Counts stored, the Direct3D buffers and the per-mesh constants made, the mesh ready.
bool FinishImportedMesh(ImportRun& run)
{
    QE_Mesh* mesh = run.Mesh;
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    bool filled = false;
    // Mode 0 uses the bare points, mode 4 drops the second UV on the way, and mode 9 takes the
    // vertices unchanged.
    switch (vb.VertexType) {
    case VD_XYZ: filled = FillVertexList(vb, run.Points, PointAsIs); break;
    case VD_XYZNTUV: filled = FillVertexList(vb, run.Vertices, ToXYZNTUV); break;
    default: filled = FillVertexList(vb, run.Vertices, AsIs); break;
    }
    if (!filled || FAILED(vb.Indices.GrowTo((int32_t)run.Indices.size() + 1)) || !vb.Indices.Data) {
        LogMessage(L"Error! ImportFBX <%s>: no memory for %d vertices", run.Path, (int)run.Indices.size());
        return false;
    }
    std::memcpy(vb.Indices.Data, run.Indices.data(), run.Indices.size() * sizeof(uint32_t));
    vb.Indices.Size = (int32_t)run.Indices.size();
    mesh->SubsetsNo = (int32_t)mesh->MeshSubset.ElementNum();
    vb.VertexCount = vb.VertexType == VD_XYZ ? (int32_t)run.Points.size() : (int32_t)run.Vertices.size();
    vb.IndexCount = (int32_t)run.Indices.size();
    // Both results are kept and tested after the unlock, so the failure return below cannot leave
    // the render lock held. The lists and counts above must be complete by now, as the device
    // buffers are made from them.
    RENDER_LOCK();
    const int32_t finished = vb.FinishVertexBuffer();
    const int32_t buffers = CreateMeshConstantBuffers(mesh, L"ImportFBX");
    RENDER_UNLOCK();
    // The two calls report success differently: 0 from the first, 1 from the second.
    if (finished != 0 || buffers != 1) {
        LogMessage(L"Error! ImportFBX <%s>: the mesh's buffers could not be made", run.Path);
        return false;
    }
    // The mesh is marked loaded and ready after everything that can fail, so a half-built mesh
    // never carries these flags.
    mesh->LoadState = MESH_LOADED;
    mesh->LoadFailed = 0;
    mesh->CreatedSynchronously = 1;
    mesh->Ready = 1;
    return true;
}

// Gives back the slot of an import that did not finish.
void DropMesh(ImportRun& run)
{
    if (run.Mesh) {
        // The material list lives in the mesh, so it has to be walked before the slot is released.
        for (uint32_t i = 0; i < run.Mesh->MeshMaterials.ElementNum(); i++) {
            if (*run.Mesh->MeshMaterials[i] != MATERIAL_NONE) {
                ReleaseMaterial(*run.Mesh->MeshMaterials[i]);
            }
        }
        ReleaseMeshAndAllInstance(run.MeshId);
    }
    // Cleared so that the run no longer refers to the released slot and a second call does
    // nothing.
    run.Mesh = nullptr;
    run.MeshId = 0xFFFFFFFFu;
}

QE_Mesh* ImportStaticModelScene(ImportRun& run, FbxScene* scene, QE_AssemblyMesh* target)
{
    if (!SetUpMesh(run, run.Mode == ImportStaticModel ? VD_XYZNTUV : VD_XYZNTUVUV)) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh slot", run.Path);
        DropMesh(run);
        return nullptr;
    }
    FbxNode* root = scene->GetRootNode();
    wChar name[128];
    Utf8ToWide(root->Name, name, 128);
    LogMessage(L"RootNode <%s> ChildNodeNo:%d", name, root->GetChildCount());
    // Walks the direct children of the root. A child's own children are counted in the log line
    // but their meshes are not imported.
    for (int32_t i = 0; i < root->GetChildCount(); i++) {
        FbxNode* child = root->GetChild(i);
        wChar childName[MESH_NAME_CAPACITY];
        Utf8ToWide(child->Name, childName, MESH_NAME_CAPACITY);
        FbxNodeAttribute* attribute = child->GetNodeAttribute();
        LogMessage(L"\tChildNode %d <%s>, childNo:%d Atribute:%d", i, childName, child->GetChildCount(),
                   attribute ? (int)attribute->GetAttributeType() : 0);
        if (attribute && attribute->GetAttributeType() == FBX_ATTRIBUTE_MESH) {
            ImportStaticChild(run, child, i, childName);
        }
    }
    if (run.Indices.empty()) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh node under the scene's root holds a triangle", run.Path);
        DropMesh(run);
        return nullptr;
    }
    // Reached when no child produced a subset, for example when the nodes list no materials or
    // mode 4 refused all of them. One default material then covers the whole index list.
    if (run.Mesh->MeshSubset.ElementNum() == 0) {
        const int32_t slot = AddImportMaterial(run, L"material", run.Mode == ImportStaticModel);
        AddSubset(run, slot, 0, (int32_t)run.Indices.size());
    }
    if (!FinishImportedMesh(run)) {
        DropMesh(run);
        return nullptr;
    }
    // Written after the mesh is finished, so a failed import leaves the target as it was.
    if (target) {
        target->MeshId = (int32_t)run.MeshId;
        target->Instanced = 0;                  // the integer after the two distances
    }
    GetEditorState().SelectedMeshInstance = run.MeshId;
    return run.Mesh;
}

// Collision ---------------------------------------------------------------------------------

struct CollisionRange {
    // Slot is a position in the mesh's material list. Start and End are index positions, but they
    // also select points, because a collision triangle adds exactly three of each.
    int32_t Slot;
    int32_t Start;
    int32_t End;
};

// Three points per triangle, indices in reverse order; the vertex matrix only when given.
void AddCollisionTriangles(ImportRun& run, const FbxMesh* mesh, const PolygonPlan& plan, const qeMatrix* matrix)
{
    int32_t corners[6];
    for (int32_t p : plan.Order) {
        if (CornersOf(mesh, p, ImportCollision, corners) == 0) {
            continue;
        }
        const uint32_t n = (uint32_t)run.Points.size();
        for (int32_t k = 0; k < 3; k++) {
            const qeFloat3 position = CornerPosition(mesh, p, corners[k], matrix);
            run.Points.push_back(VertexXYZ{ { position.x, position.y, position.z } });
        }
        // Reverses the winding: with n = 6 the triangle is stored as 8, 7, 6.
        run.Indices.insert(run.Indices.end(), { n + 2, n + 1, n });
    }
}

float CutToThreeDecimals(float value)
{
    // The cast cuts toward zero and does not round: 1.2349 becomes 1.234 and -1.2349 becomes
    // -1.234. The value times 1000 has to fit an int, which limits coordinates to about 2.1
    // million either way.
    return (float)((int)(value * 1000.0f)) * 0.001f;
}

void PrintKeyword(QE_FileIO& file, int indent, const wChar* keyword)
{
    wChar key[64] = {};
    int i = 0;
    for (; i < indent; i++) key[i] = L'\t';
    // Tabs and keyword share the 64 characters, so an indent of 2 leaves 62 for the keyword and
    // its terminator.
    copywchar(keyword, 64 - i, key + i);
    file.Print(L"%s\t%s\n", key, L"");
}

// "Models\\Hull.fbx" with number 2 gives "Models\\Hull_2_Col.mdl", next to the source file.
std::wstring CollisionFileName(const wChar* path, int32_t number)
{
    std::wstring base(path);
    const size_t dot = base.rfind(L'.');
    if (dot != std::wstring::npos) {
        base.resize(dot);
    }
    wChar name[MESH_NAME_CAPACITY + 32];
    _snwprintf(name, sizeof(name) / sizeof(name[0]), L"%s_%d_Col.mdl", base.c_str(), number);
    // _snwprintf writes no terminator when the text fills the buffer, so the last character is set
    // by hand.
    name[sizeof(name) / sizeof(name[0]) - 1] = 0;
    return name;
}

// The range as a text collision model; its points cut to three decimals here and in the mesh.
bool WriteCollisionFile(ImportRun& run, const CollisionRange& range, const std::wstring& name)
{
    QE_FileIO file;
    if (file.OpenFile(name.c_str(), L"w") != 0) {
        return false;                          // the open has logged it
    }
    // Counts indices and points alike, since the two run in step; both blocks of the file start
    // with this number.
    const int32_t n = range.End - range.Start;
    PrintKeyword(file, 0, L"txt");
    PrintKeyword(file, 0, L"Mesh:");
    PrintKeyword(file, 0, L"{");
    PrintKeyword(file, 1, L"Vertices:");
    PrintKeyword(file, 1, L"{");
    PrintKeyword(file, 2, L"XYZ");
    file.Print(L"\t\t%d\n", n);
    for (int32_t i = 0; i < n; i++) {
        // Points into the run's own list, not at a copy, and that is how the cut values also reach
        // the mesh.
        float* p = run.Points[(size_t)(range.Start + i)].Position;
        for (int c = 0; c < 3; c++) p[c] = CutToThreeDecimals(p[c]);
        file.Print(L"\t\t%d\t%0.3f\t%0.3f\t%0.3f\n", i, p[0], p[1], p[2]);
    }
    PrintKeyword(file, 1, L"}");
    PrintKeyword(file, 1, L"Indices:");
    PrintKeyword(file, 1, L"{");
    file.Print(L"\t\t%d\n", n);
    // Undoes the reversal of AddCollisionTriangles and numbers the points from 0 for each file.
    // With range.Start 6 and stored indices 8, 7, 6, the line written is 0, 1, 2.
    for (int32_t t = range.Start; t + 2 < range.End; t += 3) {
        file.Print(L"\t\t%d\t%d\t%d\n", (int)run.Indices[(size_t)t + 2] - range.Start,
                   (int)run.Indices[(size_t)t + 1] - range.Start, (int)run.Indices[(size_t)t] - range.Start);
    }
    PrintKeyword(file, 1, L"}");
    PrintKeyword(file, 0, L"}");
    // The flush is what tells whether the text was written whole, so its result is taken before
    // the file is closed. On false the caller leaves the name out of the files to load.
    const bool written = file.FlushWrites();
    file.CloseFile();
    if (!written) {
        LogMessage(L"Error! ImportFBX <%s>: the collision file <%s> could not be written whole", run.Path, name.c_str());
    }
    return written;
}

// The ranges of one child when the collision is split by material.
std::vector<CollisionRange> SplitCollisionChild(ImportRun& run, const FbxMesh* mesh, int32_t materialCount,
                                                int32_t childIndex)
{
    std::vector<CollisionRange> ranges;
    const int32_t childStart = (int32_t)run.Indices.size();
    // Planned for mode 0, so a quad counts as one triangle here, as it does in
    // AddCollisionTriangles.
    const PolygonPlan plan = PlanPolygons(mesh, ImportCollision, materialCount);
    if (materialCount >= 2) {
        for (int32_t m = 0; m < materialCount; m++) {
            int32_t iMin, iMax;
            MaterialPolygonSpan(mesh, m, &iMin, &iMax);
            const int32_t start = childStart + plan.GroupStart[m], end = childStart + plan.GroupEnd[m];
            // A material needs at least two polygons to get a collision file: iMin 4 and iMax 4 is
            // refused, 4 and 5 is taken.
            if (iMin < iMax && iMin >= 0 && iMax >= 1 && end > start) {
                const int32_t slot = (int32_t)run.Mesh->MeshMaterials.ElementNum();
                run.Mesh->MeshMaterials.AddValue(CreateMaterial(FBX_DEFAULT_MATERIAL_FILE));
                ranges.push_back(CollisionRange{ slot, start, end });
            } else {
                LogMessage(L"\t\tMaterial %d, iMin(%d) >= iMax(%d)", m, iMin, iMax);
            }
        }
    }
    // Has to run before the ranges are returned, because the caller writes the files from these
    // points straight away. The ranges of several materials were computed from the plan above;
    // that of a single material is measured afterwards.
    AddCollisionTriangles(run, mesh, plan, &run.VertexMatrix);
    if (materialCount == 1) {
        const int32_t end = (int32_t)run.Indices.size();
        if (end > childStart) {
            ranges.push_back(CollisionRange{ 0, childStart, end });
        } else {
            LogMessage(L"\t\tError! Material %d StartIndex:%d EndIndex:%d", childIndex, childStart, end);
        }
    }
    for (const CollisionRange& range : ranges) {
        run.Mesh->MeshSubset.AddValue(MeshSubsetRecord{ range.Slot, range.Start, range.End });
    }
    return ranges;
}

// Null while no assembly is being edited; both users test for that.
QE_Assembly* CollisionListOwner()
{
    return GetEditorState().CurrentAssembly;
}

// Loads the collision files that were written into the edited assembly's collision list.
void LoadCollisionFiles(ImportRun& run, const std::vector<std::wstring>& written)
{
    QE_Assembly* assembly = CollisionListOwner();
    // A file that fails to load is logged and passed over, and the others still go in. With no
    // assembly edited the meshes are loaded all the same but join no list.
    for (const std::wstring& name : written) {
        const uint32_t id = CreateMesh(name.c_str(), false, false, 0, nullptr, nullptr, nullptr);
        QE_Mesh* mesh = id != 0xFFFFFFFFu ? GetMesh(id) : nullptr;
        if (!mesh) {
            LogMessage(L"Error! ImportFBX <%s>: the collision file <%s> could not be loaded", run.Path, name.c_str());
            continue;
        }
        mesh->RenderClass = MESH_CLASS_COLLISION;
        ResetInstance(id, 0, 0);
        if (assembly) {
            // The list holds pointers to ids, so each id is put in its own heap integer and handed
            // over.
            assembly->CollisionMeshes.Add(new int32_t((int32_t)id));
        }
    }
}

// Without the split, the scene becomes a single collision mesh, which is returned. With the split,
// the result is a set of files loaded as separate meshes, and the return value is null even on
// success; Shadewright_ImportModel_FBX allows for that.
QE_Mesh* ImportCollisionScene(ImportRun& run, FbxScene* scene, bool addToCollisionList, bool split)
{
    if (!SetUpMesh(run, VD_XYZ)) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh slot", run.Path);
        DropMesh(run);
        return nullptr;
    }
    FbxNode* root = scene->GetRootNode();
    std::vector<std::wstring> written;
    int32_t fileCounter = 0;
    for (int32_t i = 0; i < root->GetChildCount(); i++) {
        FbxNode* child = root->GetChild(i);
        const FbxMesh* mesh = child->GetNodeMesh();
        if (!mesh) {
            continue;
        }
        if (!split) {
            // A material count of 0 keeps the polygons in file order. No matrix is passed, so the
            // axis options do not affect an unsplit collision mesh; its points just have y
            // negated.
            AddCollisionTriangles(run, mesh, PlanPolygons(mesh, ImportCollision, 0), nullptr);
            continue;
        }
        LogMessage(L"\tMaterialCount:%d", child->GetMaterialCount());
        const FbxLayer* layer = mesh->GetLayer(0);
        if (!layer || !layer->GetMaterials()) {
            continue;
        }
        for (const CollisionRange& range : SplitCollisionChild(run, mesh, child->GetMaterialCount(), i)) {
            // The number goes up for every range, written or not, so a failed write leaves a gap,
            // such as _0 followed by _2.
            const std::wstring name = CollisionFileName(run.Path, fileCounter++);
            if (WriteCollisionFile(run, range, name)) {
                written.push_back(name);
            }
        }
    }
    if (split) {
        LoadCollisionFiles(run, written);
        DropMesh(run);                         // it only served as the source of the files
        if (written.empty()) {
            LogMessage(L"Error! ImportFBX <%s>: no collision file was written", run.Path);
        }
        return nullptr;
    }
    if (run.Indices.empty()) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh node under the scene's root holds a triangle", run.Path);
        DropMesh(run);
        return nullptr;
    }
    if (!FinishImportedMesh(run)) {
        DropMesh(run);
        return nullptr;
    }
    if (addToCollisionList) {
        if (QE_Assembly* assembly = CollisionListOwner()) {
            assembly->CollisionMeshes.Add(new int32_t((int32_t)run.MeshId));
        } else {
            LogMessage(L"Error! ImportFBX <%s>: no assembly is edited: the collision mesh joins no list", run.Path);
        }
    }
    return run.Mesh;
}

// The common start: the file read through the layer into a scene.
bool ReadScene(const wChar* path, FbxManager* manager, FbxScene** scene)
{
    const std::string name = WideToUtf8(path);
    FbxIOSettings* settings = manager->CreateIOSettings("IOSRoot");
    manager->SetIOSettings(settings);
    FbxImporter* importer = manager->CreateImporter("");
    *scene = manager->CreateScene("");
    // The empty name is tested first, so Initialize is not called with a path that could not be
    // converted.
    if (name.empty() || !importer->Initialize(name.c_str(), FBX_FORMAT_DETECT, manager->GetIOSettings())) {
        // %S prints the narrow status text inside a wide format string.
        LogMessage(L"Error! ImportFBX <%s>: %S", path, importer->GetStatusText());
        // The scene pointer is already set at this point, so callers must go by the return value
        // and not by the pointer. Both of them destroy the manager whatever comes back.
        return false;
    }
    if (!importer->Import(*scene)) {
        LogMessage(L"Error! ImportFBX <%s>: %S", path, importer->GetStatusText());
        return false;
    }
    manager->DestroyImporter(importer);
    return true;
}

}   // namespace

// Attaches a new list of the given type and leaves the buffer without vertices or indices; the
// static and collision paths fill it in FinishImportedMesh. A negative list index counts as
// failure.
bool StartImportedVertexBuffer(QE_Mesh* mesh, int32_t vertexType)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    vb.Init();
    vb.VertexType = vertexType;
    vb.ListIndex = AddVertexList(vertexType);
    vb.Stride = GetVertexStride(vertexType);
    vb.Reset();
    vb.Indices.Size = 0;
    return vb.ListIndex >= 0;
}

qeFloat3 FbxToFloat3(const FbxVector4& v)
{
    return qeFloat3((float)v.X, (float)v.Y, (float)v.Z);
}

qeFloat3 FbxNormalised(const qeFloat3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector, which is what a corner without normals delivers, comes back unchanged instead
    // of being divided by zero.
    return length > 0.0f ? qeFloat3(v.x / length, v.y / length, v.z / length) : v;
}

qeFloat2 FbxCornerUV(const FbxMesh* mesh, int32_t polygon, int32_t corner, int32_t* badIndices)
{
    const FbxLayer* layer = mesh->GetLayer(0);
    const FbxLayerElement* uvs = layer ? layer->GetUVs() : nullptr;
    // Having no UVs at all is not an error, so the counter stays as it is.
    if (!uvs) {
        return qeFloat2(0.0f, 0.0f);
    }
    int32_t at = 0;
    // Finds the entry in the UV array. Mapping by control point uses the point's number. Mapping
    // by polygon corner uses the corner's running number for direct data and the stored UV index
    // otherwise. Other mappings give entry 0 to all corners.
    switch (uvs->GetMappingMode()) {
    case FBX_MAP_BY_CONTROL_POINT: at = mesh->GetPolygonVertex(polygon, corner); break;
    case FBX_MAP_BY_POLYGON_VERTEX:
        at = uvs->GetReferenceMode() == FBX_REF_DIRECT ? mesh->GetPolygonVertexIndex(polygon, corner)
                                                      : mesh->GetTextureUVIndex(polygon, corner);
        break;
    default: at = 0; break;
    }
    FbxVector4 value;
    if (!uvs->GetDirect(at, &value)) {
        // The counter is optional. The static import passes one so that it can log a single line
        // per node, not one per corner.
        if (badIndices) {
            (*badIndices)++;
        }
        return qeFloat2(0.0f, 0.0f);
    }
    return qeFloat2((float)value.X, (float)value.Y);
}


void BuildImportAxisMatrices(const FbxImportOptions& options, qeMatrix* vertexMatrix, qeMatrix* normalMatrix)
{
    qeMatrix rotation;
    MakeIdentityMatrix(rotation);
    if (options.rotateVerticesX90) {
        // A quarter turn about x: the cosine is practically 0 and the sine -1, so m[1][2] becomes
        // -1 and m[2][1] becomes 1. The y and z axes trade places, one of them with its sign
        // changed.
        const float angle = -1.5707964f;
        const float c = std::cos(angle), s = std::sin(angle);
        rotation.m[1][1] = c;
        rotation.m[1][2] = s;
        rotation.m[2][1] = -s;
        rotation.m[2][2] = c;
    }
    qeMatrix flips;
    MatrixScaling(flips, options.flipVertexX ? -1.0f : 1.0f, options.flipVertexY ? -1.0f : 1.0f,
                  options.flipVertexZ ? -1.0f : 1.0f);
    // Flips and rotation are combined in the same order for both matrices, so positions and
    // normals turn alike whenever their flip options agree.
    MatrixMultiply(*vertexMatrix, flips, rotation);
    MatrixScaling(flips, options.flipNormalX ? -1.0f : 1.0f, options.flipNormalY ? -1.0f : 1.0f,
                  options.flipNormalZ ? -1.0f : 1.0f);
    MatrixMultiply(*normalMatrix, flips, rotation);
}

qeFloat3 ApplyTangentSignOptions(const qeFloat3& tangent, const FbxImportOptions& options)
{
    qeFloat3 out = tangent;
    float* parts[3] = { &out.x, &out.y, &out.z };
    const uint8_t flags[3] = { options.flipTangentX, options.flipTangentY, options.flipTangentZ };
    for (int i = 0; i < 3; i++) {
        if (!flags[i]) {
            continue;
        }
        // The options force a sign; they do not simply invert. Normally a chosen component of 0.5
        // becomes -0.5 while -0.5 stays. With mirrorPositiveTangent it is the other way round:
        // -0.5 becomes 0.5 and 0.5 stays.
        if (options.mirrorPositiveTangent ? *parts[i] < 0.0f : *parts[i] >= 0.0f) {
            *parts[i] = -*parts[i];
        }
    }
    return out;
}

QE_Mesh* Shadewright_ImportModel_FBX(const wChar* path, uint16_t, int32_t mode, QE_AssemblyMesh* target,
                                     bool addToCollisionList, bool splitCollisionByMaterial, bool animationOnly)
{
    if (!path) {
        LogMessage(L"Error! ImportFBX: no path");
        return nullptr;
    }
    LogMessage(L"ImportFBX <%s>", path);
    // Checked before the manager is created, so the early returns have nothing to release. They
    // also leave the editor's error line alone and write to the log.
    if (mode != ImportCollision && mode != ImportStaticModel && mode != ImportSkinnedModel &&
        mode != ImportStaticModelTwoUV) {
        LogMessage(L"Error! ImportFBX <%s>: mode %d is not an import mode", path, mode);
        return nullptr;
    }
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = nullptr;
    QE_Mesh* mesh = nullptr;
    if (ReadScene(path, manager, &scene)) {
        ImportRun run;
        run.Path = path;
        run.Mode = mode;
        // A copy, so the whole import works with one set of options.
        run.Options = GetEditorSettings().FbxImport;
        BuildImportAxisMatrices(run.Options, &run.VertexMatrix, &run.NormalMatrix);
        switch (mode) {
        case ImportCollision: mesh = ImportCollisionScene(run, scene, addToCollisionList, splitCollisionByMaterial); break;
        case ImportSkinnedModel:
            mesh = ImportFbxSkinnedModel(scene, path, target, animationOnly, run.VertexMatrix, run.NormalMatrix, run.Options);
            break;
        default: mesh = ImportStaticModelScene(run, scene, target); break;
        }
    }
    // Comes after the import because the helpers read the scene while building. The finished mesh
    // holds its own copies of the vertices and indices.
    manager->Destroy();                        // the scene and the settings with it
    // A split collision import returns null on success too, so null says nothing there and its
    // failures appear in the log alone.
    if (!mesh && !(mode == ImportCollision && splitCollisionByMaterial)) {
        EnsureEditorErrorLine();               // the reason is in the log
        EditorErrorLine->Print(L"FBX import of %s failed", path);
    }
    return mesh;
}

// Searches the whole tree below the node and stops at the first skin, whereas the static import
// looks no deeper than the root's children.
static bool NodeHasSkin(const FbxNode* node)
{
    if (!node) {
        return false;
    }
    const FbxMesh* mesh = node->GetNodeMesh();
    if (mesh && mesh->GetDeformer(0, FBX_DEFORMER_SKIN)) {
        return true;
    }
    for (int32_t i = 0; i < node->GetChildCount(); i++) {
        if (NodeHasSkin(node->GetChild(i))) {
            return true;
        }
    }
    return false;
}

bool IsSkinnedFbxFile(const wChar* path)
{
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = nullptr;
    // The order matters: a null path must not reach ReadScene, and the scene may be searched only
    // after a successful read. An unreadable file counts as not skinned. The file is read in full
    // here and again by the import itself.
    const bool skinned = path && ReadScene(path, manager, &scene) && NodeHasSkin(scene->GetRootNode());
    manager->Destroy();
    return skinned;
}

bool ImportFbxAsNewAssemblyPart(const wChar* path)
{
    QE_Assembly* assembly = GetEditorState().CurrentAssembly;
    if (!assembly) {
        LogMessage(L"Error! ImportFBX <%s>: no assembly is edited: nothing imported", path ? path : L"");
        return false;
    }
    // A static import of a skinned scene would drop its skeleton, weights and clips.
    int32_t mode = ImportStaticModel;
    // A null or unreadable path falls through as static, and the import call below then reports
    // the reason.
    if (IsSkinnedFbxFile(path)) {
        LogMessage(L"ImportFBX <%s>: a skinned scene, imported as a skinned model", path);
        mode = ImportSkinnedModel;
    }
    // The part has to exist before the import, which writes the new mesh's id into it.
    QE_AssemblyMesh* part = assembly->Meshes.AddNew();
    if (Shadewright_ImportModel_FBX(path, 0, mode, part, false, false, false)) {
        return true;
    }
    // Takes the part out again so that the assembly keeps no entry without a mesh.
    assembly->Meshes.FindAndDeletePointer(part);
    return false;
}
