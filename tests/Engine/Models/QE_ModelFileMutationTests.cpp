// The models' text files in the mutation harness: a text mesh (the signpost) and the
// animation systems (the banner's, read by its mesh instance, and the villager's, read as
// the cutscene's character reads it), each seeded with the shipped file.
//   A text mesh is refused, with its "Error!" line and an empty mesh, when its records
//   are damaged; a mesh read is valid when its records agree (the check every reader of
//   the mesh ends with).
//   A mesh's material file takes every "Material:" block it finds, so every input is
//   read: each material read is valid when its name ends inside its field and it holds no
//   more texture entries than the file has texture keywords.
//   An animation system takes every node and transition it finds and passes over the
//   rest, so every input is read; the system read is valid when it holds no more nodes
//   than its file names (in node blocks and transitions), every node and clip it points to is its own, and it runs.
//   The block that ends a text clip file (the banner's clips with its system's text after
//   them, as a mesh without a system file of its own carries it) is read the same way:
//   every input is read, into a system that is valid as above, from one block at most.
//   The model conversions read a model and write its other form over it: a text model to
//   the binary model (the signpost) and a binary model, with the material file beside it,
//   to the self-contained text model (the signpost's binary twin). One the readers refuse
//   is reported with its "Error!" line and its file is left byte for byte; one read is
//   valid when the file it wrote is read back whole by the engine's readers, with the
//   vertex count of the source.
#include "QE_AnimationSystem.h"
#include "QE_MeshWriters.h"
#include "QE_Animation.h"
#include "QE_MaterialList.h"
#include "QE_MeshFiles.h"
#include "QE_StaticMeshList.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Model file mutations", true), true);

// Meshes ------------------------------------------------------------------------------

std::unique_ptr<QE_Mesh> Mesh;

std::string MeshState()
{
    return Mesh ? Counts({ Mesh->MeshInstances.ElementNum(), Mesh->MeshMaterials.ElementNum(), (size_t)Mesh->SubsetsNo,
                           Mesh->MeshSubset.ElementNum(), (size_t)Mesh->MeshVertexBuffer.VertexCount })
                : "";
}

// A mesh's material file: one material per "Material:" block, in file order.
void ReleaseMeshMaterials()
{
    if (Mesh) {
        for (uint32_t i = 0; i < Mesh->MeshMaterials.ElementNum(); i++) {
            if (*Mesh->MeshMaterials[i] != MATERIAL_NONE) {
                ReleaseMaterial(*Mesh->MeshMaterials[i]);
            }
        }
        Mesh->MeshMaterials.DeleteAllPointers();
    }
}

::testing::AssertionResult MaterialsAreWhole(const std::string& bytes)
{
    if (Mesh->MeshMaterials.ElementNum() > CountTextOccurrences(bytes, "Material:")) {
        return ::testing::AssertionFailure() << Mesh->MeshMaterials.ElementNum() << " materials from "
                                             << CountTextOccurrences(bytes, "Material:") << " material keys";
    }
    for (uint32_t i = 0; i < Mesh->MeshMaterials.ElementNum(); i++) {
        const CMaterial* m = GetMaterial(*Mesh->MeshMaterials[i]);
        if (!m) {
            return ::testing::AssertionFailure() << "material " << i << " has no record";
        }
        if (wcsnlen(m->Name, MATERIAL_NAME_CAPACITY) >= (size_t)MATERIAL_NAME_CAPACITY) {
            return ::testing::AssertionFailure() << "material " << i << ": the name fills its whole field";
        }
        // Each texture keyword ("Texture:", "TextureCube:", "RenderTargetTexture:", "UITexture:") makes its
        // entry at once, whether a "{" follows it or not.
        const size_t keywords = CountTextOccurrences(bytes, "Texture:") + CountTextOccurrences(bytes, "TextureCube:");
        if (m->Textures.ElementNum() > keywords) {
            return ::testing::AssertionFailure() << "material " << i << ": " << m->Textures.ElementNum()
                                                 << " texture entries from " << keywords << " texture keywords";
        }
    }
    return ::testing::AssertionSuccess();
}

// Animation systems -------------------------------------------------------------------

struct SystemTarget {
    std::unique_ptr<QE_Mesh>         Model;    // the clips the system's nodes name
    std::unique_ptr<AnimationSystem> System;
    MeshInstance                     Instance;
};
SystemTarget Target;

void LoadClips(const wchar_t* clipFile)
{
    Target.Model = std::make_unique<QE_Mesh>();
    wcscpy(Target.Model->FileName, L"Mutated.mdl");
    ASSERT_TRUE(LoadAnimModel(&Target.Model->Animations, clipFile, nullptr)) << "the clips of the seed do not load";
    Target.Model->AnimationLoadState = ANIMATION_LOADED;
}

void FreshSystem()
{
    if (Target.System) {
        Target.System->Active = 0;
    }
    Target.Instance.Animation = nullptr;
    Target.System.reset();
    ForgetAnimationSystemText(Target.Model.get());   // the mesh reads its file again
    QE_Mesh* mesh = Target.Model.get();
    Target.System = std::make_unique<AnimationSystem>(mesh);
    MakeAnimationSystemInstance(&Target.System->Master, &mesh->Animations, Target.System.get());
    Target.System->Output = new AnimationOutput();
    Target.System->Output->SkinMatrices.resize((size_t)mesh->Animations.GetBoneCount());
    Target.System->Output->BoneTransforms.resize((size_t)mesh->Animations.GetBoneCount());
    InitMeshInstance(&Target.Instance);
    Target.Instance.Animation = Target.System.get();
}

void ReleaseSystem()
{
    FreshSystem();
    Target.Instance.Animation = nullptr;
    Target.System->Active = 0;
    Target.System.reset();
    ForgetAnimationSystemText(Target.Model.get());
    Target.Model.reset();
}

bool OwnNode(const AnimationSystemRuntime* r, const SkinNode* node)
{
    for (uint32_t i = 0; i < r->Nodes.ElementNum(); i++) {
        if (r->Nodes[i] == node) {
            return true;
        }
    }
    return false;
}

bool OwnClip(const AnimationClip* clip)
{
    const AnimationSet& set = Target.Model->Animations;
    for (uint32_t i = 0; i < set.Clips.ElementNum(); i++) {
        if (set.Clips[i] == clip) {
            return true;
        }
    }
    return false;
}

::testing::AssertionResult SystemIsWhole(const std::string& bytes)
{
    AnimationSystemRuntime* r = &Target.System->Runtime;
    // A node is made by its own block or by the first transition that names it.
    size_t names = 0;
    for (const char* key : { "SkinNode:", "NextNodeName:", "NextClipName:", "ParentNodeName:", "ParentClipName:" }) {
        names += CountTextOccurrences(bytes, key);
    }
    if (r->Nodes.ElementNum() > names) {
        return ::testing::AssertionFailure() << r->Nodes.ElementNum() << " nodes from " << names << " keys that name nodes";
    }
    for (uint32_t i = 0; i < r->Nodes.ElementNum(); i++) {
        const SkinNode* node = r->Nodes[i];
        if (wcsnlen(node->Name, SKIN_NODE_NAME) >= (size_t)SKIN_NODE_NAME) {
            return ::testing::AssertionFailure() << "node " << i << ": the name fills its whole field";
        }
        if (node->Clip && !OwnClip(node->Clip)) {
            return ::testing::AssertionFailure() << "node " << i << " plays a clip the mesh does not hold";
        }
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            const Transition* transition = node->Transitions[t];
            if (transition->Next && !OwnNode(r, transition->Next)) {
                return ::testing::AssertionFailure() << "node " << i << ": transition " << t << " leads out of the system";
            }
        }
    }
    // What the game does with a system it read: start it and let it run.
    InitAnimationAnimationSystem(Target.System.get());
    for (int step = 0; step < 8; step++) {
        UpdateAnimationSystem(r, 0.25f);
    }
    if (r->CurrentNode && !OwnNode(r, r->CurrentNode)) {
        return ::testing::AssertionFailure() << "the running system stands on a node it does not hold";
    }
    return ::testing::AssertionSuccess();
}

std::string SystemState()
{
    const AnimationSystemRuntime* r = &Target.System->Runtime;
    std::string text = Counts({ r->Nodes.ElementNum(), (size_t)Target.System->Version });
    for (uint32_t i = 0; i < r->Nodes.ElementNum(); i++) {
        text += std::to_string(r->Nodes[i]->Transitions.ElementNum()) + (r->Nodes[i]->Clip ? "c;" : ";");
    }
    return text;
}

// A text clip file with the system's block at its end: the clips' text, then the system's
// without its byte-order mark.
std::string BannerClipsWithBlock()
{
    const std::string block = ReadFileBytes(L"Data\\Models\\Banner\\Banner.anisys");
    const std::string text = ReadFileBytes(L"Data\\Models\\Banner\\Banner.ani");
    return text.empty() || block.size() < 2 ? "" : text + block.substr(2);
}

int32_t BlocksParsed = 0;

void NameClipFile(const wchar_t* path)
{
    CGrowableArray<AnimationFileName>& files = Target.Model->AnimationFiles;
    ASSERT_TRUE(SUCCEEDED(files.GrowTo(1)));
    wcscpy(files.Data[0].Path, path);
    files.Size = 1;
}

bool ReadBlocks(const std::string& bytes)
{
    if (!WriteFileBytes(L"Mutations\\Blocks.ani", bytes)) {
        return false;
    }
    BlocksParsed = ReadAnimationBlocks(Target.Model.get(), &Target.Instance);
    return true;
}

::testing::AssertionResult BlockSystemIsWhole(const std::string& bytes)
{
    if (BlocksParsed > 1) {
        return ::testing::AssertionFailure() << BlocksParsed << " blocks from one file";
    }
    if (BlocksParsed == 0 && Target.System->Runtime.Nodes.ElementNum() > 0) {
        return ::testing::AssertionFailure() << "no block, yet " << Target.System->Runtime.Nodes.ElementNum() << " nodes";
    }
    return SystemIsWhole(bytes);
}

// Model conversions -------------------------------------------------------------------

std::string ConvertedInput;                    // the bytes last given to a conversion
MeshConversion ConvertedResult = MeshConversion::Failed;
int32_t ConvertedVertices = 0;                 // of the input, as the readers take it

bool Convert(const std::string& bytes, bool toBinary)
{
    ConvertedInput = bytes;
    if (!WriteFileBytes(L"Mutations\\Convert.mdl", bytes)) {
        return false;
    }
    {
        QE_Mesh source;
        wcscpy(source.MaterialFileName, toBinary ? L"" : L"Mutations\\Convert.mtr");
        ConvertedVertices = ReadMeshFile(&source, L"Mutations\\Convert.mdl") ? source.MeshVertexBuffer.VertexCount : 0;
    }
    wchar_t path[MESH_CONVERT_PATH_CAPACITY] = L"Mutations\\Convert.mdl";
    ConvertedResult = toBinary ? ConvertMeshToBINMesh(path, false) : ConvertMeshToTXTMesh(path);
    return ConvertedResult != MeshConversion::Failed;
}

::testing::AssertionResult SourceKept()
{
    return ReadFileBytes(L"Mutations\\Convert.mdl") == ConvertedInput
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << "the refused model's file was changed";
}

::testing::AssertionResult ConvertedReadsBack(const std::string& bytes)
{
    const std::string written = ReadFileBytes(L"Mutations\\Convert.mdl");
    if (ConvertedResult == MeshConversion::Skipped) {
        return written == bytes ? ::testing::AssertionSuccess()
                                : ::testing::AssertionFailure() << "a skipped model's file was changed";
    }
    QE_Mesh back;
    if (!ReadMeshFile(&back, L"Mutations\\Convert.mdl")) {
        return ::testing::AssertionFailure() << "the written model is not read back";
    }
    if (back.MeshVertexBuffer.VertexCount != ConvertedVertices) {
        return ::testing::AssertionFailure() << back.MeshVertexBuffer.VertexCount << " vertices written of "
                                             << ConvertedVertices;
    }
    return ::testing::AssertionSuccess();
}

class ModelFileMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(ModelFileMutations, TextMeshes)
{
    RunMutationReader({ "mesh (text)", [] { return ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mdl"); },
                        [] { Mesh = std::make_unique<QE_Mesh>(); },
                        [](const std::string& b) {
                            return WriteFileBytes(L"Mutations\\Mutated.mdl", b) && ReadMeshFile(Mesh.get(), L"Mutations\\Mutated.mdl");
                        },
                        MeshState, nullptr,
                        [](const std::string&) {
                            return ValidateMeshRecords(Mesh.get(), L"Mutations\\Mutated.mdl", false)
                                       ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << "its records disagree";
                        },
                        [] { Mesh.reset(); } });
}

TEST_F(ModelFileMutations, MeshMaterialFiles)
{
    RunMutationReader({ "material file (.mtr of a mesh)", [] { return ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mtr"); },
                        [] {
                            ReleaseMeshMaterials();
                            Mesh = std::make_unique<QE_Mesh>();
                        },
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Mutated.mtr", b)) {
                                return false;
                            }
                            Mesh->LoadMaterialFromFile(L"Mutations\\Mutated.mtr");
                            return true;
                        },
                        nullptr, nullptr, MaterialsAreWhole,
                        [] {
                            ReleaseMeshMaterials();
                            Mesh.reset();
                        } });
}

TEST_F(ModelFileMutations, MeshAnimationSystems)
{
    LoadClips(L"Data\\Models\\Banner\\Banner.ani");
    RunMutationReader({ "animation system (.anisys)", [] { return ReadFileBytes(L"Data\\Models\\Banner\\Banner.anisys"); },
                        FreshSystem,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Mutated.anisys", b)) {
                                return false;
                            }
                            loadAnimationSystemFromFile(Target.Model.get(), L"Mutations\\Mutated.anisys", &Target.Instance);
                            return true;
                        },
                        SystemState, nullptr, SystemIsWhole, ReleaseSystem });
}

TEST_F(ModelFileMutations, CharacterAnimationSystems)
{
    LoadClips(L"Data\\Models\\Characters\\Villager.ani");
    RunMutationReader({ "character's animation system (Villager.anisys)",
                        [] { return ReadFileBytes(L"Data\\Models\\Characters\\Villager.anisys"); }, FreshSystem,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Character.anisys", b)) {
                                return false;
                            }
                            Target.System->LoadAnimationSystem(L"Mutations\\Character.anisys");
                            return true;
                        },
                        SystemState, nullptr, SystemIsWhole, ReleaseSystem });
}

TEST_F(ModelFileMutations, ClipFileAnimationBlocks)
{
    LoadClips(L"Data\\Models\\Banner\\Banner.ani");
    NameClipFile(L"Mutations\\Blocks.ani");
    // The sound file gives the banner's graph, each node with its clip.
    FreshSystem();
    ASSERT_TRUE(ReadBlocks(BannerClipsWithBlock()));
    ASSERT_EQ(BlocksParsed, 1);
    ASSERT_GT(Target.System->Runtime.Nodes.ElementNum(), 1u);
    RunMutationReader({ "animation block of a clip file (.ani)", BannerClipsWithBlock, FreshSystem, ReadBlocks, SystemState,
                        nullptr, BlockSystemIsWhole, ReleaseSystem });
}

TEST_F(ModelFileMutations, ModelConversionToBinary)
{
    RunMutationReader({ "model conversion to binary (text model)",
                        [] { return ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mdl"); },
                        [] { DeleteFileW(L"Mutations\\Convert.mtr"); },
                        [](const std::string& b) { return Convert(b, true); }, nullptr, SourceKept, ConvertedReadsBack,
                        [] { DeleteFileW(L"Mutations\\Convert.mtr"); } });
}

TEST_F(ModelFileMutations, ModelConversionToText)
{
    ASSERT_TRUE(WriteFileBytes(L"Mutations\\Convert.mtr", ReadFileBytes(L"Data\\Models\\Signpost\\Signpost.mtr")));
    RunMutationReader({ "model conversion to text (binary model)",
                        [] { return ReadFileBytes(L"Data\\Models\\Signpost\\Signpost_bin.mdl"); }, nullptr,
                        [](const std::string& b) { return Convert(b, false); }, nullptr, SourceKept, ConvertedReadsBack,
                        nullptr });
}
