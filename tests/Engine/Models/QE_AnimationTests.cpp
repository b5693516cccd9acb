#include "QE_Animation.h"
#include "QE_StaticMeshList.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

struct Bytes {
    std::string Data;
    Bytes& I32(int32_t v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& F32(float v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& Raw(const std::string& s) { Data += s; return *this; }
    Bytes& Wide(const std::wstring& s, size_t units)
    {
        std::wstring padded = s;
        padded.resize(units, L'\0');
        Data.append(reinterpret_cast<const char*>(padded.data()), units * 2);
        return *this;
    }
    Bytes& Bone(const std::wstring& name, int32_t parent)
    {
        Wide(name, 64).I32(parent).Raw(std::string(12, '\0'));
        for (int k = 0; k < 16; k++) {
            F32(k % 5 == 0 ? 1.0f : 0.0f);
        }
        return *this;
    }
    Bytes& Key(float time, float x)
    {
        return F32(time).F32(x).F32(0).F32(0).F32(1).F32(1).F32(1).F32(0).F32(0).F32(0).F32(1);
    }
};

std::wstring WriteFixture(const wchar_t* name, const std::string& bytes)
{
    std::wstring path = std::wstring(L"AniFixtures\\") + name;
    WriteDataFile(path, bytes);
    return path;
}

std::wstring WriteTextFixture(const wchar_t* name, const std::wstring& text)
{
    std::wstring path = std::wstring(L"AniFixtures\\") + name;
    WriteUtf16File(path, text);
    return path;
}

} // namespace

// The shipped banner clips: the text file and its binary twin give the same bones,
// parents, bind matrices, clips, tracks and keys.
TEST(Animation, TextFileAndItsBinaryTwinGiveTheSameSet)
{
    AnimationSet text;
    AnimationSet binary;
    AnimationFileExtras extras;
    ASSERT_TRUE(LoadAnimModel(&text, L"Data\\Models\\Banner\\Banner.ani", &extras));
    ASSERT_TRUE(LoadAnimationFromFileBin(&binary, L"Data\\Models\\Banner\\Banner_bin.ani"));
    EXPECT_EQ(1, extras.TransformationSort);
    EXPECT_STREQ("Still", extras.FirstClipName);

    struct BoneCase {
        const wchar_t* Name;
        int32_t        Parent;
        float          TranslationY;           // bind matrix row 3, column 1
    } bones[] = { { L"Root", -1, 0.0f }, { L"Middle", 0, -0.5f }, { L"Top", 1, -1.0f } };
    ASSERT_EQ(3, text.GetBoneCount());
    ASSERT_EQ(3, binary.GetBoneCount());
    for (int32_t b = 0; b < 3; b++) {
        SCOPED_TRACE(::testing::Message() << bones[b].Name);
        for (AnimationSet* set : { &text, &binary }) {
            EXPECT_STREQ(bones[b].Name, set->Bones[b].Name);
            EXPECT_EQ(bones[b].Parent, set->Bones[b].ParentId);
            EXPECT_FLOAT_EQ(bones[b].TranslationY, set->Bones[b].BindMatrix[13]);
        }
        EXPECT_EQ(0, memcmp(text.Bones[b].BindMatrix, binary.Bones[b].BindMatrix, 64));
    }

    ASSERT_EQ(2u, text.Clips.ElementNum());
    ASSERT_EQ(2u, binary.Clips.ElementNum());
    for (uint32_t c = 0; c < 2; c++) {
        AnimationClip* a = text.Clips[c];
        AnimationClip* b = binary.GetAnimation(a->Name);
        ASSERT_NE(nullptr, b);
        ASSERT_EQ(3u, a->Tracks.ElementNum());
        ASSERT_EQ(3u, b->Tracks.ElementNum());
        for (uint32_t t = 0; t < 3; t++) {
            EXPECT_STREQ(a->Tracks[t]->Name, b->Tracks[t]->Name);
            ASSERT_EQ(a->Tracks[t]->Keys.Size, b->Tracks[t]->Keys.Size);
            EXPECT_EQ(0, memcmp(a->Tracks[t]->Keys.Data, b->Tracks[t]->Keys.Data,
                                sizeof(AnimationKey) * (size_t)a->Tracks[t]->Keys.Size));
        }
    }
    AnimationClip* flutter = text.GetAnimation(L"Flutter");
    ASSERT_NE(nullptr, flutter);
    EXPECT_FLOAT_EQ(2.0f, GetClipLength(flutter));
    EXPECT_FLOAT_EQ(0.0998334f, flutter->Tracks[1]->Keys[1].Rotation[1]);
    EXPECT_FLOAT_EQ(1.0f, flutter->Tracks[1]->Keys[1].Scale[2]);
    EXPECT_FLOAT_EQ(0.0f, GetClipLength(text.GetAnimation(L"Still")));
}

TEST(Animation, ClipLookUpByExactName)
{
    AnimationSet set;
    ASSERT_TRUE(LoadAnimModel(&set, L"Data\\Models\\Banner\\Banner.ani", nullptr));
    LogCapture log;
    EXPECT_EQ(nullptr, set.GetAnimation(L"nullptr"));
    EXPECT_FALSE(log.Contains("GetAnimation"));
    EXPECT_EQ(nullptr, set.GetAnimation(L"flutter"));
    EXPECT_TRUE(log.Contains("Error! GetAnimation(wChar* name) animation with name = flutter doesn't exist."));
    EXPECT_EQ(nullptr, set.GetAnimation(L"Flutte"));
    EXPECT_NE(nullptr, set.GetAnimation(L"Flutter"));

    // A second file with a clip of the same name adds nothing.
    AnimationClip* duplicate = new AnimationClip();
    wcscpy(duplicate->Name, L"Still");
    EXPECT_FALSE(set.AddAnimationIfUnique(duplicate));
    delete duplicate;
    EXPECT_EQ(2u, set.Clips.ElementNum());
}

// A later binary file keeps the skeleton of the first but reads its clips with its own
// bone count: each of its clips has one track per bone of that file.
TEST(Animation, LaterBinaryFileIsReadWithItsOwnBoneCount)
{
    const std::wstring two = WriteFixture(L"two-bones.ani",
        Bytes().Raw("bin").I32(2).Bone(L"A", -1).Bone(L"B", 0).I32(1)
            .Wide(L"Sway", 128)
            .Wide(L"A", 128).I32(1).Key(0.0f, 1.0f)
            .Wide(L"B", 128).I32(2).Key(0.0f, 2.0f).Key(0.5f, 3.0f).Data);
    AnimationSet set;
    ASSERT_TRUE(LoadAnimModel(&set, L"Data\\Models\\Banner\\Banner.ani", nullptr));
    ASSERT_TRUE(LoadAnimationFromFileBin(&set, two.c_str()));
    EXPECT_EQ(3, set.GetBoneCount());
    EXPECT_STREQ(L"Root", set.Bones[0].Name);
    AnimationClip* sway = set.GetAnimation(L"Sway");
    ASSERT_NE(nullptr, sway);
    ASSERT_EQ(2u, sway->Tracks.ElementNum());
    ASSERT_EQ(2, sway->Tracks[1]->Keys.Size);
    EXPECT_FLOAT_EQ(3.0f, sway->Tracks[1]->Keys[1].Position[0]);
    EXPECT_FLOAT_EQ(0.5f, GetClipLength(sway));
}

// Damaged binary files: an "Error!" line, nothing read past the data, nothing kept of a
// clip that was not read whole.
TEST(Animation, DamagedBinaryFilesAreRefused)
{
    Bytes manyBones;
    manyBones.Raw("binver").I32(1).I32(129);
    for (int b = 0; b < 129; b++) {
        manyBones.Bone(L"B" + std::to_wstring(b), b - 1);
    }
    manyBones.I32(0);
    struct Case {
        const wchar_t* Name;
        std::string    Bytes;
        const char*    Line;
    } cases[] = {
        { L"129-bones.ani", manyBones.Data, "129 bones, at most 128 fit the pose" },
        { L"huge-bone-count.ani", Bytes().Raw("bin").I32(1000000).Data, "damaged header or bone count" },
        { L"huge-key-count.ani",
          Bytes().Raw("bin").I32(1).Bone(L"A", -1).I32(1).Wide(L"Walk", 128).Wide(L"A", 128).I32(50000000).Key(0, 0).Data,
          "a count is larger than the file" },
        { L"huge-clip-count.ani", Bytes().Raw("bin").I32(1).Bone(L"A", -1).I32(70000).Data,
          "a count is larger than the file" },
        { L"ends-in-clip.ani",
          Bytes().Raw("bin").I32(2).Bone(L"A", -1).Bone(L"B", 0).I32(2).Wide(L"One", 128).Wide(L"A", 128).I32(0)
              .Wide(L"B", 128).I32(0).Wide(L"Two", 128).Wide(L"A", 128).I32(0).Data,
          "a count is larger than the file" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Name);
        LogCapture log;
        AnimationSet set;
        EXPECT_FALSE(LoadAnimationFromFileBin(&set, WriteFixture(c.Name, c.Bytes).c_str()));
        EXPECT_TRUE(log.Contains("Error! LoadAnimationFromFileBin")) << log.Text();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        // A refused file gives the set nothing: neither its bones nor the clips read
        // before the damage.
        EXPECT_EQ(0, set.GetBoneCount());
        EXPECT_EQ(0u, set.Clips.ElementNum());
    }
}

// Damaged text files: bones beyond what a pose holds are refused; a file cut inside a clip
// is refused and gives the set nothing.
TEST(Animation, DamagedTextFilesKeepOnlyWhatFits)
{
    std::wstring bones = L"txt Bones: { ";
    for (int b = 0; b < 130; b++) {
        bones += L"Bone: { Name: B" + std::to_wstring(b) + L" ParentId: " + std::to_wstring(b - 1) + L" } ";
    }
    bones += L"} Animations: { Animation: Idle { Bone: { Name: B0 Keyframe: { Time: 1 } } } }";
    {
        LogCapture log;
        AnimationSet set;
        EXPECT_TRUE(LoadAnimModel(&set, WriteTextFixture(L"130-bones.ani", bones).c_str(), nullptr));
        EXPECT_EQ(ANIMATION_MAX_BONES, set.GetBoneCount());
        EXPECT_STREQ(L"B127", set.Bones[127].Name);
        EXPECT_EQ(126, set.Bones[127].ParentId);
        EXPECT_TRUE(log.Contains("Error! LoadBonesText boneCounter:128 >= 128"));
        EXPECT_TRUE(log.Contains("130 bones, only the first 128 fit the pose"));
        ASSERT_NE(nullptr, set.GetAnimation(L"Idle"));
    }
    {
        LogCapture log;
        AnimationSet set;
        EXPECT_FALSE(LoadAnimModel(&set, WriteTextFixture(L"cut.ani",
            L"txt Animations: { Animation: Whole { Bone: { Name: A } } Animation: Cut { Bone: { Name: A Keyframe: { Time: 2").c_str(),
            nullptr));
        // Refused as a whole, as the binary reader refuses: the complete clip before the
        // cut one is not kept either, and no bones are made.
        EXPECT_EQ(nullptr, set.GetAnimation(L"Whole"));
        EXPECT_EQ(0u, set.Clips.ElementNum());
        EXPECT_EQ(0, set.GetBoneCount());
        EXPECT_TRUE(log.Contains("Error! LoadAnimModel <AniFixtures\\cut.ani>: the file ends inside clip <Cut>, the clip is dropped"));
    }
    {
        // A clip name of 3000 characters is cut to the record's 127.
        LogCapture log;
        AnimationSet set;
        const std::wstring name(3000, L'c');
        LoadAnimModel(&set, WriteTextFixture(L"long.ani", L"txt Animations: { Animation: " + name + L" { } }").c_str(), nullptr);
        ASSERT_EQ(1u, set.Clips.ElementNum());
        EXPECT_EQ(std::wstring(127, L'c'), set.Clips[0]->Name);
        EXPECT_TRUE(log.Contains("Error, void copywchar(), Str1Source larger than destination"));
    }
}

// A mesh's files load once, binary and text told apart by their first bytes; a missing
// file is logged and the others still load.
TEST(Animation, MeshAnimationsLoadOncePerMesh)
{
    auto mesh = std::make_unique<QE_Mesh>();
    const wChar* paths[] = { L"Data\\Models\\Banner\\Banner_bin.ani", L"AniFixtures\\missing.ani",
                             L"Data\\Models\\Banner\\Banner.ani" };
    MeshInstance instance;
    InitMeshInstance(&instance);
    LogCapture log;
    EXPECT_EQ(0, LoadMeshInstanceAnimations(mesh.get(), &instance, paths, 3));
    EXPECT_EQ(ANIMATION_LOADED, mesh->AnimationLoadState);
    EXPECT_EQ(3, mesh->Animations.GetBoneCount());
    EXPECT_EQ(2u, mesh->Animations.Clips.ElementNum());
    EXPECT_TRUE(log.Contains(
        "Error, void AnimationSystem::LoadAnimationFromFile(wChar * filename, bool loadBones), path <AniFixtures\\missing.ani>"));
    EXPECT_EQ(3, mesh->AnimationFiles.Size);

    // Another instance of the same mesh reuses the set.
    mesh->Animations.ClearAnimationClips();
    LoadMeshAnimations(mesh.get());
    EXPECT_EQ(0u, mesh->Animations.Clips.ElementNum());

    ReleaseAnimationSystem(mesh.get(), &instance, false);
    EXPECT_EQ(0, mesh->Animations.GetBoneCount());
    EXPECT_EQ(ANIMATION_NOT_LOADED, mesh->AnimationLoadState);
}

namespace {

// A text clip file cut anywhere before the end of its clips is a failure with its
// reason logged, never a set without clips read as a success; the whole text reads.
TEST(Animation, ATextFileCutBeforeItsClipsIsAFailure)
{
    const std::wstring whole =
        L"txt Bones: { Bone: { Name: Root ParentId: -1 } Bone: { Name: Top ParentId: 0 } } "
        L"Animations: { TransformationSort: 1 Animation: Sway { Bone: { Name: Root Keyframe: { Time: 0 } } } }";
    struct Case {
        const wchar_t* Name;
        size_t         Length;                 // characters kept
    };
    const size_t bonesEnd = whole.find(L"Animations:");
    const Case cases[] = {
        { L"empty.ani", 0 },
        { L"tag.ani", 3 },
        { L"inbones.ani", whole.find(L"Bone: { Name: Top") },
        { L"afterbones.ani", bonesEnd },
        { L"animkey.ani", bonesEnd + 11 },
        { L"sort.ani", whole.find(L"Animation: Sway") },
        { L"open.ani", whole.rfind(L"}") },
    };
    for (const Case& c : cases) {
        LogCapture log;
        AnimationSet set;
        const std::wstring path = WriteTextFixture(c.Name, whole.substr(0, c.Length));
        EXPECT_FALSE(LoadAnimModel(&set, path.c_str(), nullptr)) << c.Length;
        EXPECT_TRUE(log.Contains("Error! LoadAnimModel")) << c.Length << "\n" << log.Text();
    }
    {
        LogCapture log;
        AnimationSet set;
        EXPECT_FALSE(LoadAnimModel(&set, WriteFixture(L"zero.ani", "").c_str(), nullptr)) << "a 0-byte file";
        EXPECT_TRUE(log.Contains("the file ends before its clips are read")) << log.Text();
    }
    LogCapture log;
    AnimationSet set;
    EXPECT_TRUE(LoadAnimModel(&set, WriteTextFixture(L"whole.ani", whole).c_str(), nullptr));
    EXPECT_NE(nullptr, set.GetAnimation(L"Sway"));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

}  // namespace
