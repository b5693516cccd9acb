// The skinned FBX import: the parent rule of skeleton nodes, the four weight slots and their
// normalising, the bind matrices, the 30 fps sampling of the first stack, the clip names,
// the files saved beside the FBX file (read back by the engine's readers) and the import of
// animations alone into the model the assembly shows.
#include <cfloat>
#include <cmath>
#include "ShadewrightImportSkinned.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightSkinModel.h"
#include "ShadewrightState.h"
#include "FbxDocumentWriter.h"
#include "FbxScene.h"
#include "FbxSceneWriter.h"
#include "LogCapture.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Skinned FBX import test", true), 0);

const std::wstring FOLDER = L"FbxSkinned";

std::wstring WriteFbx(const std::wstring& name, const FbxWriterScene& scene)
{
    MakeFolders(FOLDER);
    const FbxDocument document = FbxSceneDocument(scene, 7500);
    const std::wstring path = FOLDER + L"\\" + name;
    EXPECT_TRUE(WriteFileBytes(path, FbxWriteBinary(document, 7500, FBX_ARRAYS_DEFLATED)));
    return path;
}

bool BuildScene(const FbxWriterScene& written, FbxScene* scene)
{
    std::string why;
    return FbxBuildScene(FbxSceneDocument(written, 7500), scene, &why);
}

FbxNode* Find(FbxNode* node, const char* name)
{
    if (node->Name == name) return node;
    for (int i = 0; i < node->GetChildCount(); i++) {
        if (FbxNode* found = Find(node->GetChild(i), name)) return found;
    }
    return nullptr;
}

FbxWriterNode Node(const char* name, const char* kind, int32_t parent)
{
    FbxWriterNode node;
    node.Name = name;
    node.Kind = kind;
    node.Parent = parent;
    return node;
}

std::string BonesOf(const AnimationSet& set)
{
    std::string out;
    for (int32_t i = 0; i < set.Bones.Size; i++) {
        out += (i ? " " : "") + Narrow(set.Bones.Data[i].Name) + ":" + std::to_string(set.Bones.Data[i].ParentId);
    }
    return out;
}

// The imported model's assembly: a fresh one as the editor's current assembly.
struct AssemblyScope {
    std::unique_ptr<QE_Assembly> Assembly = std::make_unique<QE_Assembly>();
    QE_Assembly* Saved = GetEditorState().CurrentAssembly;
    FbxImportOptions SavedOptions = GetEditorSettings().FbxImport;
    AssemblyScope() { GetEditorState().CurrentAssembly = Assembly.get(); }
    ~AssemblyScope()
    {
        GetEditorState().CurrentAssembly = Saved;
        GetEditorSettings().FbxImport = SavedOptions;
    }
};

void ReleaseSkinned(QE_Mesh* mesh)
{
    if (!mesh || !mesh->MeshInstances.ElementNum()) return;
    MeshInstance* instance = mesh->MeshInstances[0];
    if (AnimationSystem* system = instance->Animation) {
        instance->Animation = nullptr;
        system->Active = 0;
        delete system;
    }
    ReleaseMeshAndAllInstance((uint32_t)instance->MeshId);
}

}   // namespace

// A null root child with skeleton children A (holding C) and B: A is bone 0 with parent 0,
// C bone 1 with parent 0, B bone 2 with parent 0. A skeleton root child R is bone 0 with
// parent -1, its children have parent 0; a null between two bones passes its own index on.
TEST(ShadewrightSkinnedImport, ParentRuleOfSkeletonNodes)
{
    struct Case { const char* Name; std::vector<FbxWriterNode> Nodes; const char* Bones; };
    const Case cases[] = {
        { "null root", { Node("Root", "Null", -1), Node("A", "LimbNode", 0), Node("C", "LimbNode", 1), Node("B", "LimbNode", 0) },
          "A:0 C:0 B:0" },
        { "skeleton root", { Node("R", "LimbNode", -1), Node("S", "LimbNode", 0), Node("T", "LimbNode", 1) }, "R:-1 S:0 T:1" },
        { "null between", { Node("R", "LimbNode", -1), Node("Mid", "Null", 0), Node("Tip", "LimbNode", 1) }, "R:-1 Tip:1" },
        { "blank in name", { Node("Upper Arm", "LimbNode", -1) }, "Upper_Arm:-1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FbxWriterScene written;
        written.Nodes = c.Nodes;
        FbxScene scene;
        ASSERT_TRUE(BuildScene(written, &scene));
        AnimationSet set;
        FbxNode* root = scene.GetRootNode();
        for (int i = 0; i < root->GetChildCount(); i++) {
            ListSkeletonNodes(&set, root->GetChild(i), 0, 0, -1);
        }
        EXPECT_EQ(c.Bones, BonesOf(set));
    }
}

// Four slots: the first empty slot takes a weight, a fifth replaces the smallest below it, a
// weight below all four is dropped; then the sum is one. The weight of a bone of no skin node
// is left out (a bone byte of 255 would name no skinning matrix); a vertex no bone reaches
// keeps zero weights (no division by zero).
TEST(ShadewrightSkinnedImport, FourWeightSlotsThenNormalising)
{
    struct Case { const char* Name; std::vector<std::pair<float, int32_t>> In; float Weights[4]; uint8_t Bones[4]; bool Any; };
    const Case cases[] = {
        { "two halves", { { 0.5f, 3 }, { 0.5f, 7 } }, { 0.5f, 0.5f, 0, 0 }, { 3, 7, 0, 0 }, true },
        { "five bones", { { 0.1f, 1 }, { 0.4f, 2 }, { 0.2f, 3 }, { 0.2f, 4 }, { 0.3f, 5 } }, { 0.3f / 1.1f, 0.4f / 1.1f, 0.2f / 1.1f, 0.2f / 1.1f }, { 5, 2, 3, 4 }, true },
        { "dropped", { { 0.4f, 1 }, { 0.4f, 2 }, { 0.4f, 3 }, { 0.4f, 4 }, { 0.1f, 5 } }, { 0.25f, 0.25f, 0.25f, 0.25f }, { 1, 2, 3, 4 }, true },
        { "unknown bone", { { 0.5f, -1 }, { 0.25f, 6 } }, { 1.0f, 0, 0, 0 }, { 6, 0, 0, 0 }, true },
        { "weightless", {}, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, false },
        { "minus infinity left out", { { -INFINITY, 1 }, { 0.5f, 2 } }, { 1.0f, 0, 0, 0 }, { 2, 0, 0, 0 }, true },
        { "no number left out", { { NAN, 1 }, { 0.25f, 2 } }, { 1.0f, 0, 0, 0 }, { 2, 0, 0, 0 }, true },
        { "negative left out", { { -0.5f, 1 }, { 0.5f, 2 } }, { 1.0f, 0, 0, 0 }, { 2, 0, 0, 0 }, true },
        { "infinity only", { { INFINITY, 1 } }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, false },
        { "two of the largest", { { FLT_MAX, 1 }, { FLT_MAX, 2 } }, { 0.5f, 0.5f, 0, 0 }, { 1, 2, 0, 0 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        VertexXYZNTUVSKINN v = {};
        for (const auto& w : c.In) AssignSkinWeight(v, w.first, w.second);
        EXPECT_EQ(c.Any, NormaliseSkinWeights(v));
        for (int s = 0; s < 4; s++) {
            EXPECT_TRUE(std::isfinite(v.BoneWeights[s]));
            EXPECT_NEAR(c.Weights[s], v.BoneWeights[s], 1e-6f) << "slot " << s;
            EXPECT_EQ(c.Bones[s], v.BoneIndices[s]) << "slot " << s;
        }
    }
}

// One second at 30 fps is 31 keys at whole milliseconds; each key is the bone relative to the
// mesh node. Two clusters of one bone give one track; a stop before the start gives no key;
// a scene without a stack samples nothing.
TEST(ShadewrightSkinnedImport, SamplingAtThirtyFramesPerSecond)
{
    FbxScene scene;
    ASSERT_TRUE(BuildScene(FbxSkinnedTestScene(), &scene));
    FbxNode* body = Find(scene.GetRootNode(), "Body");
    FbxNode* leg = Find(scene.GetRootNode(), "Leg");
    std::vector<std::unique_ptr<AnimationClip>> clips;
    ASSERT_TRUE(SampleBoneAnimation(&scene, body, body->GeometricTransform(), leg, L"Leg", &clips));
    ASSERT_TRUE(SampleBoneAnimation(&scene, body, body->GeometricTransform(), leg, L"Leg", &clips));
    ASSERT_EQ(1u, clips.size());
    EXPECT_STREQ(L"Armature|Walk_Cycle", clips[0]->Name);
    ASSERT_EQ(1u, clips[0]->Tracks.ElementNum());
    const AnimationTrack* track = clips[0]->Tracks[0];
    ASSERT_EQ(31, track->Keys.Size);
    const int32_t milliseconds[] = { 0, 33, 66, 100, 500, 1000 };
    const int32_t frames[] = { 0, 1, 2, 3, 15, 30 };
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ((float)milliseconds[i] * 0.001f, track->Keys.Data[frames[i]].Time) << "frame " << frames[i];
    }
    // Frame 30: Hip two along x, Leg one up and a quarter turn about z.
    const AnimationKey& last = track->Keys.Data[30];
    EXPECT_NEAR(2.0f, last.Position[0], 1e-5f);
    EXPECT_NEAR(1.0f, last.Position[1], 1e-5f);
    EXPECT_NEAR(1.0f, last.Scale[0], 1e-5f);
    EXPECT_NEAR(std::sqrt(0.5f), std::fabs(last.Rotation[2]), 1e-5f);
    EXPECT_NEAR(std::sqrt(0.5f), std::fabs(last.Rotation[3]), 1e-5f);
    EXPECT_NEAR(0.0f, track->Keys.Data[0].Rotation[2], 1e-6f);

    FbxWriterScene backwards = FbxSkinnedTestScene();
    backwards.StackStart = 1.0;
    backwards.StackStop = 0.5;
    FbxScene reversed;
    ASSERT_TRUE(BuildScene(backwards, &reversed));
    std::vector<std::unique_ptr<AnimationClip>> empty;
    ASSERT_TRUE(SampleBoneAnimation(&reversed, Find(reversed.GetRootNode(), "Body"), FbxAMatrix(),
                                    Find(reversed.GetRootNode(), "Leg"), L"Leg", &empty));
    ASSERT_EQ(1u, empty[0]->Tracks.ElementNum());
    EXPECT_EQ(0, empty[0]->Tracks[0]->Keys.Size);

    FbxWriterScene still = FbxSkinnedTestScene();
    still.StackName.clear();
    FbxScene none;
    ASSERT_TRUE(BuildScene(still, &none));
    std::vector<std::unique_ptr<AnimationClip>> nothing;
    EXPECT_FALSE(SampleBoneAnimation(&none, Find(none.GetRootNode(), "Body"), FbxAMatrix(), Find(none.GetRootNode(), "Leg"),
                                     L"Leg", &nothing));
    EXPECT_TRUE(nothing.empty());
}

// The whole import of a skinned character: bones (children of the null root child take its
// index 0 as parent) with their bind matrices inv(link) * T * G,
// skinned vertices (first triangle of the quad only, positions (x, z, -y) at the start-up
// options), one clip "Walk_Cycle" of a track per bone in bone order, and the four files
// beside the FBX file, which the engine's readers take back. A blend shape before the skin
// is logged and passed over.
TEST(ShadewrightSkinnedImport, ASkinnedCharacterWithItsClipAndFiles)
{
    ASSERT_TRUE(HasTestDevice());
    AssemblyScope scope;
    GetEditorSettings().FbxImport = FbxImportOptions();
    DeleteTree(FOLDER);
    FbxWriterScene written = FbxSkinnedTestScene();
    written.Nodes[3].BlendShapeFirst = true;
    written.Nodes[3].Clusters[1].Transform.M[3][0] = 3.0;   // the mesh three along x at bind time
    written.Nodes[3].GeometricTranslation = FbxVector4{ 0.0, 0.0, 4.0, 0.0 };   // G: four along z
    const std::wstring path = WriteFbx(L"Walker.fbx", written);
    QE_AssemblyMesh* part = scope.Assembly->Meshes.AddNew();
    LogCapture log;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, false);
    ASSERT_NE(nullptr, mesh) << log.Text();
    EXPECT_TRUE(log.Contains("\t\tDeformersType:2 (2 = BlendShape)"));
    EXPECT_TRUE(log.Contains("\t\tDeformersType:1 (1 = Skin)"));
    EXPECT_TRUE(log.Contains("\t\tcurrSkin == NULL"));
    EXPECT_EQ(part->MeshId, (int32_t)mesh->MeshInstances[0]->MeshId);

    EXPECT_EQ("Hip:0 Leg:0", BonesOf(mesh->Animations));
    const float* legBind = mesh->Animations.Bones.Data[1].BindMatrix;
    EXPECT_FLOAT_EQ(3.0f, legBind[12]) << "inv(link) * transform: x from the mesh's bind translation";
    EXPECT_FLOAT_EQ(-1.0f, legBind[13]) << "and minus the bone's one unit up";
    EXPECT_FLOAT_EQ(4.0f, legBind[14]) << "G applied first";
    EXPECT_FLOAT_EQ(1.0f, legBind[0]);

    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    ASSERT_EQ(VD_XYZNTUVSKINN, vb.VertexType);
    ASSERT_EQ(9, vb.VertexCount);
    CVertexListXYZNTUVSKINN* list = GetVertexListXYZNTUVSKINN(vb.ListIndex);
    ASSERT_NE(nullptr, list);
    const VertexXYZNTUVSKINN& top = list->Vertices.Data[5];   // triangle 1, corner 2: point 3 (0, 2, 0)
    EXPECT_NEAR(0.0f, top.Position[0], 1e-6f);
    EXPECT_NEAR(0.0f, top.Position[1], 1e-6f);
    EXPECT_NEAR(-2.0f, top.Position[2], 1e-6f);
    EXPECT_EQ(1, top.BoneIndices[0]);
    EXPECT_FLOAT_EQ(1.0f, top.BoneWeights[0]);
    const VertexXYZNTUVSKINN& shared = list->Vertices.Data[2];   // point 2: half Hip, half Leg
    EXPECT_FLOAT_EQ(0.5f, shared.BoneWeights[0]);
    EXPECT_FLOAT_EQ(0.5f, shared.BoneWeights[1]);
    EXPECT_EQ(0, shared.BoneIndices[0]);
    EXPECT_EQ(1, shared.BoneIndices[1]);

    ASSERT_EQ(1u, mesh->Animations.Clips.ElementNum());
    const AnimationClip* clip = mesh->Animations.Clips[0];
    EXPECT_STREQ(L"Walk_Cycle", clip->Name);
    ASSERT_EQ(2u, clip->Tracks.ElementNum());
    EXPECT_STREQ(L"Hip", clip->Tracks[0]->Name);
    EXPECT_STREQ(L"Leg", clip->Tracks[1]->Name);
    ASSERT_EQ(31, clip->Tracks[1]->Keys.Size);
    // Keys are the bone relative to the mesh node and its geometric offset: inv(G) * Leg.
    EXPECT_NEAR(2.0f, clip->Tracks[1]->Keys.Data[30].Position[0], 1e-5f);
    EXPECT_NEAR(1.0f, clip->Tracks[1]->Keys.Data[30].Position[1], 1e-5f);
    EXPECT_NEAR(-4.0f, clip->Tracks[1]->Keys.Data[30].Position[2], 1e-5f);
    ASSERT_EQ(1, mesh->AnimationFiles.Size);
    EXPECT_EQ(FOLDER + L"\\Walker.ani", std::wstring(mesh->AnimationFiles.Data[0].Path));
    MeshInstance* instance = mesh->MeshInstances[0];
    ASSERT_NE(nullptr, instance->Animation);
    EXPECT_EQ(FOLDER + L"\\Walker.anisys", std::wstring(instance->Animation->Name));
    EXPECT_STREQ(instance->Animation->Name, mesh->AnimationSystemFileName);
    EXPECT_EQ(2u, instance->Animation->Output->SkinMatrices.size());

    // The files, by the engine's readers.
    QE_Mesh model;
    wcscpy(model.MaterialFileName, (FOLDER + L"\\Walker.mtr").c_str());
    ASSERT_TRUE(ReadMeshFile(&model, (FOLDER + L"\\Walker.mdl").c_str()));
    EXPECT_EQ(VD_XYZNTUVSKINN, model.MeshVertexBuffer.VertexType);
    EXPECT_EQ(9, model.MeshVertexBuffer.VertexCount);
    QE_Mesh clips;
    ASSERT_TRUE(LoadAnimModel(&clips.Animations, (FOLDER + L"\\Walker.ani").c_str(), nullptr));
    EXPECT_EQ("Hip:0 Leg:0", BonesOf(clips.Animations));
    ASSERT_EQ(1u, clips.Animations.Clips.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle", clips.Animations.Clips[0]->Name);
    ASSERT_EQ(2u, clips.Animations.Clips[0]->Tracks.ElementNum());
    const AnimationTrack* read = clips.Animations.Clips[0]->Tracks[1];
    ASSERT_EQ(31, read->Keys.Size);
    for (int32_t k = 0; k < 31; k++) {
        EXPECT_NEAR(clip->Tracks[1]->Keys.Data[k].Time, read->Keys.Data[k].Time, 1e-4f) << "key " << k;
    }
    auto graph = std::make_unique<AnimationSystem>(&clips);
    graph->LoadAnimationSystem((FOLDER + L"\\Walker.anisys").c_str());
    ASSERT_EQ(1u, graph->Runtime.Nodes.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle", graph->Runtime.Nodes[0]->Name);

    // Saved again, the model's files are byte for byte the same (a save changes nothing in
    // memory).
    const std::string ani = ReadFileBytes(FOLDER + L"\\Walker.ani");
    const std::string graphText = ReadFileBytes(FOLDER + L"\\Walker.anisys");
    const std::string modelText = ReadFileBytes(FOLDER + L"\\Walker.mdl");
    ASSERT_TRUE(SaveSkinModel(mesh, path.c_str()));
    EXPECT_EQ(ani, ReadFileBytes(FOLDER + L"\\Walker.ani"));
    EXPECT_EQ(graphText, ReadFileBytes(FOLDER + L"\\Walker.anisys"));
    EXPECT_EQ(modelText, ReadFileBytes(FOLDER + L"\\Walker.mdl"));

    // "Import Animation" twice: the clip comes in as Walk_Cycle0, then as Walk_Cycle01 (each
    // clip of an equal name adds its position in turn); the animation file is listed once
    // however often.
    EXPECT_EQ(mesh, Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, true));
    ASSERT_EQ(2u, mesh->Animations.Clips.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle0", mesh->Animations.Clips[1]->Name);
    EXPECT_EQ(2u, mesh->Animations.Clips[1]->Tracks.ElementNum());
    EXPECT_EQ(mesh, Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, true));
    ASSERT_EQ(3u, mesh->Animations.Clips.ElementNum());
    EXPECT_STREQ(L"Walk_Cycle01", mesh->Animations.Clips[2]->Name);
    EXPECT_EQ(1, mesh->AnimationFiles.Size);
    EXPECT_EQ(1, instance->Animation->Master->Paths.Size);
    ReleaseSkinned(mesh);
}

// A node of one material whose polygons name another (a damaged index array): the subset
// takes the node's material 0, never one the mesh has not, and the import says so.
TEST(ShadewrightSkinnedImport, APolygonNamingAMaterialTheNodeHasNotTakesMaterialZero)
{
    ASSERT_TRUE(HasTestDevice());
    for (int32_t named : { 1, 65536 }) {
        SCOPED_TRACE(named);
        AssemblyScope scope;
        FbxWriterScene written = FbxSkinnedTestScene();
        written.Nodes[3].Mesh.PolygonMaterials = { named };
        const std::wstring path = WriteFbx(L"Misnamed.fbx", written);
        QE_AssemblyMesh* part = scope.Assembly->Meshes.AddNew();
        LogCapture log;
        QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, false);
        ASSERT_NE(nullptr, mesh) << log.Text();
        ASSERT_EQ(1u, mesh->MeshSubset.ElementNum());
        EXPECT_EQ(1u, mesh->MeshMaterials.ElementNum());
        EXPECT_EQ(0, mesh->MeshSubset[0]->MaterialNumber);
        EXPECT_TRUE(log.Contains("Error! ImportFBX <" + Narrow(path) + "> node <Body>: polygon 0 names material " +
                                 std::to_string(named) + " of the node's 1: material 0 taken"))
            << log.Text();
        ReleaseSkinned(mesh);
    }
}

// Importing animations into an element whose model has no animation system changes nothing
// and says so.
TEST(ShadewrightSkinnedImport, AnimationsWithoutASkinnedModelAreRefused)
{
    ASSERT_TRUE(HasTestDevice());
    AssemblyScope scope;
    const std::wstring path = WriteFbx(L"Lonely.fbx", FbxSkinnedTestScene());
    QE_AssemblyMesh part;
    part.MeshId = -1;
    LogCapture log;
    EXPECT_EQ(nullptr, Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, &part, false, false, true));
    EXPECT_TRUE(log.Contains("Error! ImportFBX"));
}

// A skinned FBX file of another exporter (the build root's assimp, from the Collada fixture
// tests/SdkLayers/Fbx/Fixtures/SkinnedWalker.dae): its bones, weights and its stack's clip,
// and the files saved beside it read back by the engine's readers.
TEST(ShadewrightSkinnedImport, ASkinnedFileOfAnotherExporter)
{
    ASSERT_TRUE(HasTestDevice());
    AssemblyScope scope;
    GetEditorSettings().FbxImport = FbxImportOptions();
    const std::wstring source = ProgramFolder() + L"\\AssimpFbx\\SkinnedWalker.fbx";
    const std::string bytes = ReadFileBytes(source);
    ASSERT_FALSE(bytes.empty()) << Narrow(source) << " is missing: is assimp in the build root?";
    MakeFolders(FOLDER);
    const std::wstring path = FOLDER + L"\\Assimp.fbx";
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    QE_AssemblyMesh* part = scope.Assembly->Meshes.AddNew();
    LogCapture log;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, false);
    ASSERT_NE(nullptr, mesh) << log.Text();
    EXPECT_EQ("Hip:0 Leg:0", BonesOf(mesh->Animations));
    ASSERT_EQ(6, mesh->MeshVertexBuffer.VertexCount);
    CVertexListXYZNTUVSKINN* list = GetVertexListXYZNTUVSKINN(mesh->MeshVertexBuffer.ListIndex);
    ASSERT_NE(nullptr, list);
    for (int32_t i = 0; i < 6; i++) {
        const VertexXYZNTUVSKINN& v = list->Vertices.Data[i];
        EXPECT_NEAR(1.0f, v.BoneWeights[0] + v.BoneWeights[1] + v.BoneWeights[2] + v.BoneWeights[3], 1e-6f) << i;
    }
    const VertexXYZNTUVSKINN& top = list->Vertices.Data[5];   // (0, 2, 0): the leg's alone
    EXPECT_NEAR(-2.0f, top.Position[2], 1e-5f);
    EXPECT_EQ(1, top.BoneIndices[0]);
    EXPECT_FLOAT_EQ(1.0f, top.BoneWeights[0]);
    ASSERT_EQ(1u, mesh->Animations.Clips.ElementNum());
    const AnimationClip* clip = mesh->Animations.Clips[0];
    ASSERT_EQ(2u, clip->Tracks.ElementNum());
    ASSERT_EQ(31, clip->Tracks[0]->Keys.Size) << "one second at 30 frames per second";
    EXPECT_NEAR(2.0f, clip->Tracks[0]->Keys.Data[30].Position[0], 1e-4f) << "Hip moves two along x";
    EXPECT_NEAR(1.0f, clip->Tracks[0]->Keys.Data[15].Position[0], 1e-4f);

    QE_Mesh clips;
    ASSERT_TRUE(LoadAnimModel(&clips.Animations, (FOLDER + L"\\Assimp.ani").c_str(), nullptr));
    EXPECT_EQ("Hip:0 Leg:0", BonesOf(clips.Animations));
    ASSERT_EQ(1u, clips.Animations.Clips.ElementNum());
    EXPECT_STREQ(clip->Name, clips.Animations.Clips[0]->Name);
    QE_Mesh model;
    wcscpy(model.MaterialFileName, (FOLDER + L"\\Assimp.mtr").c_str());
    ASSERT_TRUE(ReadMeshFile(&model, (FOLDER + L"\\Assimp.mdl").c_str()));
    EXPECT_EQ(6, model.MeshVertexBuffer.VertexCount);
    ReleaseSkinned(mesh);
}

// A clip of 128 tracks or more cannot play (the pose holds 128 bones): it is reported and not
// taken; the model comes in without it.
TEST(ShadewrightSkinnedImport, AClipOfTooManyBonesIsNotTaken)
{
    ASSERT_TRUE(HasTestDevice());
    AssemblyScope scope;
    FbxWriterScene written = FbxSkinnedTestScene();
    for (int i = 0; i < 127; i++) {
        written.Nodes.push_back(Node(("Extra" + std::to_string(i)).c_str(), "LimbNode", 2));
        FbxWriterCluster cluster;
        cluster.Bone = (int32_t)written.Nodes.size() - 1;
        written.Nodes[3].Clusters.push_back(cluster);
    }
    const std::wstring path = WriteFbx(L"Crowd.fbx", written);
    QE_AssemblyMesh* part = scope.Assembly->Meshes.AddNew();
    LogCapture log;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, false);
    ASSERT_NE(nullptr, mesh) << log.Text();
    EXPECT_TRUE(log.Contains("CriticalError, more bones than supported on model with animation Armature|Walk_Cycle"));
    EXPECT_TRUE(log.Contains("Error! ImportFBX: clip <Armature|Walk_Cycle> drives 129 bones"));
    EXPECT_EQ(0u, mesh->Animations.Clips.ElementNum());
    EXPECT_EQ(0, mesh->AnimationFiles.Size);
    ReleaseSkinned(mesh);
}

// A skeleton of 128 bones fills the pose and no more: its clip is taken and drives them all.
TEST(ShadewrightSkinnedImport, AClipOfAsManyBonesAsThePoseHoldsIsTaken)
{
    ASSERT_TRUE(HasTestDevice());
    AssemblyScope scope;
    FbxWriterScene written = FbxSkinnedTestScene();
    for (int i = 0; i < 126; i++) {
        written.Nodes.push_back(Node(("Extra" + std::to_string(i)).c_str(), "LimbNode", 2));
        FbxWriterCluster cluster;
        cluster.Bone = (int32_t)written.Nodes.size() - 1;
        written.Nodes[3].Clusters.push_back(cluster);
    }
    const std::wstring path = WriteFbx(L"FullPose.fbx", written);
    QE_AssemblyMesh* part = scope.Assembly->Meshes.AddNew();
    LogCapture log;
    QE_Mesh* mesh = Shadewright_ImportModel_FBX(path.c_str(), 0, ImportSkinnedModel, part, false, false, false);
    ASSERT_NE(nullptr, mesh) << log.Text();
    ASSERT_EQ(ANIMATION_MAX_BONES, mesh->Animations.GetBoneCount());
    EXPECT_FALSE(log.Contains("Error! ImportFBX: clip <")) << log.Text();
    ASSERT_EQ(1u, mesh->Animations.Clips.ElementNum());
    EXPECT_EQ((uint32_t)ANIMATION_MAX_BONES, mesh->Animations.Clips[0]->Tracks.ElementNum());
    ASSERT_EQ(1, mesh->AnimationFiles.Size);
    QE_Mesh back;
    ASSERT_TRUE(LoadAnimModel(&back.Animations, mesh->AnimationFiles.Data[0].Path, nullptr)) << "the saved file reads back";
    EXPECT_EQ(ANIMATION_MAX_BONES, back.Animations.GetBoneCount());
    ASSERT_EQ(1u, back.Animations.Clips.ElementNum());
    ReleaseSkinned(mesh);
}
