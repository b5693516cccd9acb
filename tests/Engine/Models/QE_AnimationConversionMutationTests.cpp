// The mutation harness's rows of the animation file conversion of the folder command: a
// text animation to binary and a binary animation to text. Reader: ConvertAnimationFile.
//   A file the readers refuse is reported with its "Error!" line and left byte for byte; a
//   file read is valid when what was written over it is read back by the engine's readers
//   with the source's bones and clips (a file already in the asked form keeps its bytes; a
//   text without a skeleton becomes the binary form without bones).
#include "MutationHarness.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_AnimationWriters.h"
#include "QE_StaticMeshList.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const wchar_t* const PATH = L"Mutations\\Animation.ani";

std::string Input;
bool SourceRead = false;                       // the source as the converter's reader of its form reads it
int32_t SourceBones = 0;
uint32_t SourceClips = 0;

bool Convert(const std::string& bytes, bool toBinary)
{
    Input = bytes;
    if (!WriteFileBytes(PATH, bytes)) {
        return false;
    }
    QE_Mesh source;
    const bool binary = bytes.compare(0, 3, "bin") == 0;
    SourceRead = binary ? LoadAnimationFromFileBin(&source.Animations, PATH) : LoadAnimModel(&source.Animations, PATH, nullptr);
    SourceBones = source.Animations.GetBoneCount();
    SourceClips = source.Animations.Clips.ElementNum();
    return ConvertAnimationFile(PATH, toBinary);
}

::testing::AssertionResult SourceKept()
{
    return ReadFileBytes(PATH) == Input ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << "the refused file was changed";
}

::testing::AssertionResult WrittenReadsBack(const std::string& bytes, bool toBinary)
{
    const std::string written = ReadFileBytes(PATH);
    const bool wasBinary = bytes.compare(0, 3, "bin") == 0;
    if (wasBinary == toBinary) {
        return written == bytes ? ::testing::AssertionSuccess()
                                : ::testing::AssertionFailure() << "a file already in its form was changed";
    }
    QE_Mesh back;
    if (toBinary) {
        if (written.compare(0, 6, "binver") != 0) {
            return ::testing::AssertionFailure() << "the text was not written as binary";
        }
        if (!SourceRead || SourceBones == 0) {
            return ::testing::AssertionSuccess();   // the form without a skeleton
        }
        if (!LoadAnimationFromFileBin(&back.Animations, PATH)) {
            return ::testing::AssertionFailure() << "the written binary is not read back";
        }
    } else if (!LoadAnimModel(&back.Animations, PATH, nullptr)) {
        return ::testing::AssertionFailure() << "the written text is not read back";
    }
    if (!SourceRead || back.Animations.GetBoneCount() != SourceBones || back.Animations.Clips.ElementNum() != SourceClips) {
        return ::testing::AssertionFailure() << "written with " << back.Animations.GetBoneCount() << " bones and "
                                             << back.Animations.Clips.ElementNum() << " clips from " << SourceBones
                                             << " and " << SourceClips;
    }
    return ::testing::AssertionSuccess();
}

std::string TextSeed()
{
    return ReadFileBytes(L"Data\\Models\\Banner\\Banner.ani");
}

std::string BinarySeed()
{
    WriteFileBytes(L"Mutations\\Seed.ani", TextSeed());
    ConvertAnimationFile(L"Mutations\\Seed.ani", true);
    return ReadFileBytes(L"Mutations\\Seed.ani");
}

class AnimationConversionMutations : public ::testing::Test {
protected:
    void SetUp() override { MakeFolders(L"Mutations"); }
};

}   // namespace

TEST_F(AnimationConversionMutations, TextAnimationsToBinary)
{
    RunMutationReader({ "animation conversion to binary (text .ani)", TextSeed, nullptr,
                        [](const std::string& b) { return Convert(b, true); }, nullptr, SourceKept,
                        [](const std::string& b) { return WrittenReadsBack(b, true); }, nullptr });
}

TEST_F(AnimationConversionMutations, BinaryAnimationsToText)
{
    RunMutationReader({ "animation conversion to text (binary .ani)", BinarySeed, nullptr,
                        [](const std::string& b) { return Convert(b, false); }, nullptr, SourceKept,
                        [](const std::string& b) { return WrittenReadsBack(b, false); }, nullptr });
}

// The animation-system writer over what the reader made of each damaged file: the file it
// writes is read back into the same graph (nodes, their clips, transitions and conditions),
// and a system read from it is written byte for byte again. A text that 8-bit lines cannot
// hold is refused by the writer.
namespace {

std::unique_ptr<QE_Mesh> ClipMesh;
std::unique_ptr<AnimationSystem> Graph;

void LoadBannerClips()
{
    if (!ClipMesh) {
        ClipMesh = std::make_unique<QE_Mesh>();
        LoadAnimModel(&ClipMesh->Animations, L"Data\\Models\\Banner\\Banner.ani", nullptr);
    }
}

std::string Shape(const AnimationSystem* system)
{
    const AnimationSystemRuntime* r = &system->Runtime;
    std::string text = std::to_string(r->Nodes.ElementNum()) + ":";
    for (uint32_t n = 0; n < r->Nodes.ElementNum(); n++) {
        const SkinNode* node = r->Nodes[n];
        text += Narrow(node->Name) + (node->Clip ? "+" : "-") + std::to_string(node->CheckMode);
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            const Transition* transition = node->Transitions[t];
            text += "[" + std::to_string(transition->Conditions.ElementNum()) + (transition->Next ? "n" : "") +
                    std::to_string(transition->UpdateInterval) + "]";
        }
        text += ";";
    }
    return text;
}

::testing::AssertionResult WrittenGraphReadsBack(const std::string&)
{
    if (!SaveAnimationSystemFile(Graph.get(), L"Mutations\\Written.anisys")) {
        return ::testing::AssertionSuccess();  // refused by the writer (logged)
    }
    const std::string first = ReadFileBytes(L"Mutations\\Written.anisys");
    AnimationSystem back(ClipMesh.get());
    back.LoadAnimationSystem(L"Mutations\\Written.anisys");
    if (Shape(&back) != Shape(Graph.get())) {
        return ::testing::AssertionFailure() << "written " << Shape(Graph.get()) << " read back " << Shape(&back);
    }
    if (!SaveAnimationSystemFile(&back, L"Mutations\\Again.anisys")) {
        return ::testing::AssertionFailure() << "the system read back is not written";
    }
    return Same(first, ReadFileBytes(L"Mutations\\Again.anisys"), "the second write");
}

}   // namespace

TEST_F(AnimationConversionMutations, AnimationSystemsWrittenBack)
{
    LoadBannerClips();
    RunMutationReader({ "animation system written back (.anisys)",
                        [] { return ReadFileBytes(L"Data\\Models\\Banner\\Banner.anisys"); },
                        [] { Graph = std::make_unique<AnimationSystem>(ClipMesh.get()); },
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\Graph.anisys", b)) {
                                return false;
                            }
                            Graph->LoadAnimationSystem(L"Mutations\\Graph.anisys");
                            return true;
                        },
                        nullptr, nullptr, WrittenGraphReadsBack, [] {
                            Graph.reset();
                            ClipMesh.reset();
                        } });
}
