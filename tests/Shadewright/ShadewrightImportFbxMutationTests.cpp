// The editor's FBX import in the mutation harness, fed damaged copies of binary scenes (two
// mesh children, quads, two materials on one of them, two UV sets, tangents) through its
// entry point in mode 4 and in mode 0, and of a skinned and animated scene in mode 7. A refused file gives no mesh, its "Error!" line and
// leaves the mesh list as it was (mode 4 reads plain arrays, mode 0 deflated ones); a file read gives a mesh whose every index names one of
// its vertices and whose subsets lie inside its indices.
#include "ShadewrightImportFbx.h"
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "MutationHarness.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"FBX import mutations", true), 0);

const wchar_t* const PATH = L"MutatedImport.fbx";
QE_Mesh* Imported = nullptr;

std::string SeedScene(bool plain)
{
    FbxWriterScene scene;
    FbxWriterNode box;
    box.Name = "Box";
    box.HasMesh = true;
    box.Mesh = FbxCubeMesh(true);
    box.Mesh.PolygonMaterials = { 0, 0, 1, 1, 0, 1 };
    box.Materials = { "A", "B" };
    box.Mesh.HasTangents = true;
    for (int i = 0; i < 24; i++) box.Mesh.Tangents.Values.push_back(FbxVector4{ 1.0, 0.0, 0.0, 0.0 });
    FbxWriterUVSet second;
    second.Name = "UVChannel_2";
    second.Element.Mapping = FBX_MAP_BY_CONTROL_POINT;
    for (int i = 0; i < 8; i++) second.Element.Values.push_back(FbxVector4{ i * 0.1, 0.5, 0.0, 0.0 });
    box.Mesh.UVSets.push_back(second);
    scene.Nodes.push_back(box);
    FbxWriterNode tri;
    tri.Name = "Tri";
    tri.HasMesh = true;
    tri.Mesh = FbxCubeMesh(false);
    tri.Mesh.PolygonMaterials = { 0 };
    tri.Materials = { "C" };
    scene.Nodes.push_back(tri);
    return plain ? FbxWriteBinary(FbxSceneDocument(scene, 7400), 7400, FBX_ARRAYS_PLAIN)
                 : FbxWriteBinary(FbxSceneDocument(scene, 7500), 7500, FBX_ARRAYS_DEFLATED);
}

void ReleaseImported()
{
    if (Imported && Imported->MeshInstances.ElementNum()) {
        ReleaseMeshAndAllInstance((uint32_t)Imported->MeshInstances[0]->MeshId);
    }
    Imported = nullptr;
    UpdateMeshManager();                       // the released slot is freed for the next input
}

int32_t MeshesInUse()
{
    StaticMeshList* list = GetStaticMeshList();
    int32_t count = 0;
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        count += list->Slots[i]->InUse && !list->Slots[i]->ReleasePending;
    }
    return count;
}

::testing::AssertionResult Sound(QE_Mesh* mesh)
{
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (vb.VertexCount <= 0 || vb.VertexCount != vb.IndexCount || vb.Indices.Size != vb.IndexCount) {
        return ::testing::AssertionFailure() << vb.VertexCount << " vertices, " << vb.IndexCount << " indices";
    }
    for (int32_t i = 0; i < vb.Indices.Size; i++) {
        if (vb.Indices.Data[i] >= (uint32_t)vb.VertexCount) {
            return ::testing::AssertionFailure() << "index " << i << " names vertex " << vb.Indices.Data[i];
        }
    }
    for (uint32_t s = 0; s < mesh->MeshSubset.ElementNum(); s++) {
        const MeshSubsetRecord* r = mesh->MeshSubset[s];
        if (r->FirstIndex < 0 || r->EndIndex <= r->FirstIndex || r->EndIndex > vb.IndexCount ||
            r->MaterialNumber < 0 || r->MaterialNumber >= (int32_t)mesh->MeshMaterials.ElementNum()) {
            return ::testing::AssertionFailure() << "subset " << s << " {" << r->MaterialNumber << "," << r->FirstIndex << ","
                                                 << r->EndIndex << "}";
        }
    }
    if (vb.VertexType == VD_XYZNTUVSKINN) {
        CVertexListXYZNTUVSKINN* list = GetVertexListXYZNTUVSKINN(vb.ListIndex);
        const int32_t bones = mesh->Animations.GetBoneCount();
        for (int32_t i = 0; list && i < list->Vertices.Size; i++) {
            const VertexXYZNTUVSKINN& v = list->Vertices.Data[i];
            for (int k = 0; k < 4; k++) {
                if (!std::isfinite(v.BoneWeights[k]) || (v.BoneWeights[k] != 0.0f && v.BoneIndices[k] >= bones)) {
                    return ::testing::AssertionFailure() << "vertex " << i << " slot " << k << ": weight " << v.BoneWeights[k]
                                                         << " on bone " << (int)v.BoneIndices[k] << " of " << bones;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void RunImportReader(const char* name, int32_t mode, bool plain)
{
    static int32_t Mode;
    static bool Plain;
    Mode = mode;
    Plain = plain;
    MutationReader reader;
    reader.Name = name;
    reader.Seed = [] {
        return Mode == ImportSkinnedModel ? FbxWriteBinary(FbxSceneDocument(FbxSkinnedTestScene(), 7400), 7400, FBX_ARRAYS_PLAIN)
                                          : SeedScene(Plain);
    };
    reader.Reset = [] { ReleaseImported(); };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(PATH, bytes);
        QE_AssemblyMesh target;
        Imported = Shadewright_ImportModel_FBX(PATH, 0, Mode, &target, false, false, false);
        return Imported != nullptr;
    };
    reader.State = [] { return std::to_string(MeshesInUse()); };
    reader.Valid = [](const std::string&) { return Sound(Imported); };
    reader.Finish = [] { ReleaseImported(); };
    RunMutationReader(reader);
}

TEST(ShadewrightFbxImportMutation, StaticModel)
{
    RunImportReader("FBX import, mode 4, plain arrays", ImportStaticModel, true);
}

// The skinned import: bones, skin, clusters and an animation stack; a file read gives
// finite weights, each on a bone of the skeleton.
TEST(ShadewrightFbxImportMutation, SkinnedModel)
{
    RunImportReader("FBX import, mode 7, plain arrays", ImportSkinnedModel, true);
}

TEST(ShadewrightFbxImportMutation, CollisionMesh)
{
    RunImportReader("FBX import, mode 0, deflated arrays", ImportCollision, false);
}

}   // namespace
