// The files of a skinned model import, each read back by the engine's readers.
#include "ShadewrightSkinModel.h"
#include "ShadewrightState.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Saves a skinned mesh with SaveSkinModel and loads the results with the engine's own readers to
// compare them with the source. The first save runs without an animation system and has to fail
// after writing the model; the second has one and has to write the material and animation system
// files too. The clips are then read into a fresh mesh, and the graph is loaded on top of that
// mesh. The initialiser here is run for its effect, registering the test device, and the comma
// gives the variable its 0.
const auto Environment = (AddTestDeviceEnvironment(L"Skinned model save test", true), 0);

}   // namespace

// b.fbx gives b.mdl (skinned vertices), b.mtr, the listed .ani and b.anisys with the
// default graph: a node per clip in clip order, each leading to the next, the last to the
// first, with a blend of 0.2.
TEST(ShadewrightSkinModel, WritesTheFourFilesBesideTheFbxFile)
{
    ASSERT_TRUE(HasTestDevice());
    // Files left by an earlier run would spoil the check below that the failed save wrote no
    // b.mtr.
    DeleteTree(L"SkinSave");
    MakeFolders(L"SkinSave");
    auto mesh = std::make_unique<QE_Mesh>();
    ASSERT_TRUE(ReadMeshFile(mesh.get(), L"Data\\Models\\Banner\\Banner.mdl"));
    ASSERT_EQ(VD_XYZNTUVSKINN, mesh->MeshVertexBuffer.VertexType);
    ASSERT_TRUE(LoadAnimModel(&mesh->Animations, L"Data\\Models\\Banner\\Banner.ani", nullptr));
    // Two clips are the least that can show one node leading to a different one; a single node
    // would lead to itself.
    ASSERT_GE(mesh->Animations.Clips.ElementNum(), 2u);
    ASSERT_TRUE(SUCCEEDED(mesh->AnimationFiles.GrowTo(1)));
    wcscpy(mesh->AnimationFiles.Data[0].Path, L"SkinSave\\b.ani");
    // The path is written straight into the grown storage, so the size is set by hand to make the
    // entry count.
    mesh->AnimationFiles.Size = 1;
    GetEditorState().BonePositionSigns[2] = 1.0f;
    GetEditorState().BoneRotationSigns[2] = 1.0f;
    GetEditorState().BoneScaleSigns[2] = 1.0f;

    // Without an animation system only the model is written.
    LogCapture log;
    EXPECT_FALSE(SaveSkinModel(mesh.get(), L"SkinSave\\b.fbx"));
    EXPECT_TRUE(log.Contains("Error! SaveSkinModel mesh->AnimSystem is null."));
    EXPECT_NE("", ReadFileBytes(L"SkinSave\\b.mdl"));
    EXPECT_EQ("", ReadFileBytes(L"SkinSave\\b.mtr"));

    MeshInstance* instance = mesh->GetInstance(mesh->AddInstance());
    ASSERT_NE(nullptr, instance);
    auto system = std::make_unique<AnimationSystem>(mesh.get());
    instance->Animation = system.get();
    system->Output = new AnimationOutput();
    ASSERT_TRUE(SaveSkinModel(mesh.get(), L"SkinSave\\b.fbx"));
    EXPECT_EQ(Narrow(mesh->Animations.Clips[0]->Name), std::string(system->Output->Name)) << "the first clip's name";
    EXPECT_STREQ(L"SkinSave\\b.mdl", mesh->FileName);
    EXPECT_STREQ(L"SkinSave\\b.mtr", mesh->MaterialFileName);
    EXPECT_STREQ(L"SkinSave\\b.anisys", system->Name);

    QE_Mesh model;
    wcscpy(model.MaterialFileName, L"SkinSave\\b.mtr");
    ASSERT_TRUE(ReadMeshFile(&model, L"SkinSave\\b.mdl"));
    EXPECT_EQ(VD_XYZNTUVSKINN, model.MeshVertexBuffer.VertexType);
    EXPECT_EQ(mesh->MeshVertexBuffer.VertexCount, model.MeshVertexBuffer.VertexCount);
    EXPECT_EQ(mesh->MeshVertexBuffer.IndexCount, model.MeshVertexBuffer.IndexCount);
    EXPECT_NE("", ReadFileBytes(L"SkinSave\\b.mtr"));

    QE_Mesh clips;
    ASSERT_TRUE(LoadAnimModel(&clips.Animations, L"SkinSave\\b.ani", nullptr));
    ASSERT_EQ(mesh->Animations.Clips.ElementNum(), clips.Animations.Clips.ElementNum());
    EXPECT_EQ(mesh->Animations.GetBoneCount(), clips.Animations.GetBoneCount());

    // The graph is built on clips, which is declared earlier and so destroyed later than read.
    auto read = std::make_unique<AnimationSystem>(&clips);
    read->LoadAnimationSystem(L"SkinSave\\b.anisys");
    const AnimationSystemRuntime* r = &read->Runtime;
    const uint32_t n = clips.Animations.Clips.ElementNum();
    ASSERT_EQ(n, r->Nodes.ElementNum());
    for (uint32_t i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(clips.Animations.Clips[i]->Name, r->Nodes[i]->Name);
        // Compares pointers: the node has to refer to the clip object held by this mesh, not to an
        // equal one.
        EXPECT_EQ(clips.Animations.Clips[i], r->Nodes[i]->Clip);
        ASSERT_EQ(1u, r->Nodes[i]->Transitions.ElementNum());
        // The remainder closes the ring: with 2 clips, node 0 leads to 1 and node 1 back to 0.
        EXPECT_EQ(r->Nodes[(i + 1) % n], r->Nodes[i]->Transitions[0]->Next);
        EXPECT_FLOAT_EQ(0.2f, r->Nodes[i]->Transitions[0]->Duration);
    }
    // Locals are destroyed in reverse order, so system goes before mesh; clearing the pointer
    // keeps the instance from referring to a destroyed object.
    instance->Animation = nullptr;
    system->Active = 0;
}
