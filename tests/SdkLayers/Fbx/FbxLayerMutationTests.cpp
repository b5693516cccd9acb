// The FBX layer's reader in the mutation harness: a binary scene with deflated arrays and
// 64-bit offsets, a binary scene with plain arrays and 32-bit offsets, and an ASCII scene.
// The layer answers with a result and a reason alone (its caller, the editor's import,
// writes the "Error!" line): a refused file leaves an empty scene. A file read is valid when
// every polygon corner names a control point and every element look-up of every corner
// answers without leaving its arrays.
#include "FbxDocumentWriter.h"
#include "FbxScene.h"
#include "FbxSceneWriter.h"
#include "MutationHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FbxScene Scene;

std::string SeedScene(bool binary, uint32_t version, FbxArrayStorage arrays)
{
    FbxWriterScene scene;
    FbxWriterNode cube;
    cube.Name = "Cube";
    cube.HasMesh = true;
    cube.Mesh = FbxCubeMesh(true);
    cube.Mesh.PolygonMaterials = { 0, 1, 0, 1, 0, 1 };
    cube.Materials = { "A", "B" };
    cube.Mesh.HasTangents = true;
    cube.Mesh.Tangents.Mapping = FBX_MAP_BY_CONTROL_POINT;
    for (int i = 0; i < 8; i++) cube.Mesh.Tangents.Values.push_back(FbxVector4{ 1.0, 0.0, (double)i, 0.0 });
    scene.Nodes.push_back(cube);
    FbxWriterNode group;
    group.Name = "Group";
    group.Kind = "Null";
    scene.Nodes.push_back(group);
    FbxWriterNode inner = cube;
    inner.Name = "Inner";
    inner.Parent = 1;
    inner.Mesh = FbxCubeMesh(false);
    scene.Nodes.push_back(inner);
    const FbxDocument document = FbxSceneDocument(scene, version);
    return binary ? FbxWriteBinary(document, version, arrays) : FbxWriteAscii(document);
}

::testing::AssertionResult EveryLookUpStaysInside(FbxNode* node, int depth)
{
    if (depth > FBX_MAX_DEPTH + 2) {
        return ::testing::AssertionFailure() << "the node tree is deeper than the records allow";
    }
    if (const FbxMesh* mesh = node->GetNodeMesh()) {
        for (int32_t p = 0; p < mesh->GetPolygonCount(); p++) {
            for (int32_t k = 0; k < mesh->GetPolygonSize(p); k++) {
                const int32_t point = mesh->GetPolygonVertex(p, k);
                if (point < 0 || point >= mesh->GetControlPointsCount()) {
                    return ::testing::AssertionFailure() << "polygon " << p << " names control point " << point;
                }
                FbxVector4 value;
                FbxVector2 uv;
                for (int32_t l = 0; l < mesh->GetLayerCount(); l++) {
                    for (const FbxLayerElement* element : mesh->GetLayer(l)->Elements) {
                        mesh->GetElementValue(element, p, k, &value);
                    }
                }
                mesh->GetTextureUVIndex(p, k);
                mesh->GetPolygonVertexUV(p, k, "UVChannel_1", &uv);
                mesh->GetPolygonMaterialIndex(p);
            }
        }
        for (const FbxDeformer* deformer : mesh->Deformers) {
            const FbxSkin* skin = dynamic_cast<const FbxSkin*>(deformer);
            for (int32_t c = 0; skin && c < skin->GetClusterCount(); c++) {
                if (skin->GetCluster(c)->Weights.size() != skin->GetCluster(c)->Indices.size()) {
                    return ::testing::AssertionFailure() << "a cluster of more weights or points than the other";
                }
            }
        }
    }
    for (const FbxAnimCurveNode* animated : node->Animated) {
        for (int c = 0; animated && c < 3; c++) {
            if (animated->Curves[c] && animated->Curves[c]->Times.size() != animated->Curves[c]->Values.size()) {
                return ::testing::AssertionFailure() << "a curve of more key times or values than the other";
            }
        }
    }
    for (int32_t i = 0; i < node->GetChildCount(); i++) {
        if (node->GetChild(i)->Parent != node) {
            return ::testing::AssertionFailure() << "a child whose parent is another node";
        }
        auto inner = EveryLookUpStaysInside(node->GetChild(i), depth + 1);
        if (!inner) {
            return inner;
        }
    }
    return ::testing::AssertionSuccess();
}

void RunReader(const char* name, std::string (*seed)())
{
    MutationReader reader;
    reader.Name = name;
    reader.Seed = seed;
    reader.Reset = [] { Scene.Clear(); };
    reader.Read = [](const std::string& bytes) {
        FbxImporter importer;
        return importer.InitializeFromBytes((const uint8_t*)bytes.data(), bytes.size()) && importer.Import(&Scene);
    };
    reader.State = [] { return std::to_string(Scene.GetRootNode()->GetChildCount()) + " " + std::to_string(Scene.Objects.size()); };
    reader.Valid = [](const std::string&) { return EveryLookUpStaysInside(Scene.GetRootNode(), 0); };
    reader.Quiet = true;                       // the layer gives its reason to the caller, which logs it
    RunMutationReader(reader);
}

TEST(FbxLayerMutation, BinaryDeflated7500)
{
    RunReader("FBX binary 7500, deflated arrays", [] { return SeedScene(true, 7500, FBX_ARRAYS_DEFLATED); });
}

TEST(FbxLayerMutation, BinaryPlain7400)
{
    RunReader("FBX binary 7400, plain arrays", [] { return SeedScene(true, 7400, FBX_ARRAYS_PLAIN); });
}

TEST(FbxLayerMutation, Ascii)
{
    RunReader("FBX ASCII", [] { return SeedScene(false, 7400, FBX_ARRAYS_PLAIN); });
}

// A skinned and animated scene: skins, clusters, a blend shape, a stack, its take and curves.
TEST(FbxLayerMutation, SkinnedAndAnimated)
{
    RunReader("FBX binary 7500, skinned and animated", [] {
        FbxWriterScene scene = FbxSkinnedTestScene();
        scene.Nodes[3].BlendShapeFirst = true;
        return FbxWriteBinary(FbxSceneDocument(scene, 7500), 7500, FBX_ARRAYS_DEFLATED);
    });
}

}   // namespace
