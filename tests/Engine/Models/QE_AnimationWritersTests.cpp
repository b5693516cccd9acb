// The editor's animation writers: every file is read back by the engine's own readers.
#include "QE_AnimationWriters.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_TokenReader.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const float PLUS[3] = { 1.0f, 1.0f, 1.0f };

AnimationKey MakeKey(float time, float x, float y, float z, const float q[4])
{
    AnimationKey key;
    key.Time = time;
    key.Position[0] = x;
    key.Position[1] = y;
    key.Position[2] = z;
    key.Scale[1] = 2.0f;
    memcpy(key.Rotation, q, sizeof(key.Rotation));
    return key;
}

AnimationTrack* AddTrack(AnimationClip* clip, const wchar_t* name, const std::vector<AnimationKey>& keys)
{
    AnimationTrack* track = clip->Tracks.Add(new AnimationTrack());
    wcscpy(track->Name, name);
    track->Keys.ReserveConstructed((int32_t)keys.size());
    track->Keys.Size = (int32_t)keys.size();
    for (size_t k = 0; k < keys.size(); k++) {
        track->Keys.Data[k] = keys[k];
    }
    return track;
}

// Three bones, the last two sharing a name; clip "Walk" holds two tracks of that name and
// none for "Root", clip "Idle" one track for "Root".
std::unique_ptr<QE_Mesh> MakeModel()
{
    auto mesh = std::make_unique<QE_Mesh>();
    const wchar_t* names[] = { L"Root", L"Arm", L"Arm" };
    mesh->Animations.Bones.ReserveConstructed(3);
    mesh->Animations.Bones.Size = 3;
    for (int b = 0; b < 3; b++) {
        SkeletonBone& bone = mesh->Animations.Bones[b];
        wcscpy(bone.Name, names[b]);
        bone.ParentId = b - 1;
        float* m = bone.BindMatrix;
        m[0] = m[5] = m[10] = m[15] = 1.0f;
        m[12] = 0.5f * (float)b;                // translation x
        m[3] = 0.25f;                           // the element the position signs turn
        m[1] = 0.125f;
    }
    const float q[4] = { 0.0f, 0.3826834f, 0.0f, 0.9238795f };
    const float id[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    AnimationClip* walk = new AnimationClip();
    wcscpy(walk->Name, L"Walk");
    AddTrack(walk, L"Arm", { MakeKey(0.0f, 1.0f, 2.0f, 3.0f, q), MakeKey(0.5f, -1.5f, 0.25f, 4.0f, id) });
    AddTrack(walk, L"Arm", { MakeKey(0.0f, 9.0f, 9.0f, 9.0f, id) });
    mesh->Animations.Clips.Add(walk);
    AnimationClip* idle = new AnimationClip();
    wcscpy(idle->Name, L"Idle");
    AddTrack(idle, L"Root", { MakeKey(0.25f, 0.0f, 1.0f, 0.0f, id) });
    mesh->Animations.Clips.Add(idle);
    return mesh;
}

std::wstring Fixture(const wchar_t* name)
{
    MakeFolders(L"AniWriters");
    return std::wstring(L"AniWriters\\") + name;
}

void ExpectKeysNear(const AnimationTrack* read, const AnimationTrack* held, float tolerance)
{
    ASSERT_EQ(held->Keys.Size, read->Keys.Size) << Narrow(held->Name);
    for (int32_t k = 0; k < held->Keys.Size; k++) {
        const float* a = &held->Keys.Data[k].Time;
        const float* b = &read->Keys.Data[k].Time;
        for (int f = 0; f < 11; f++) {
            EXPECT_NEAR(a[f], b[f], tolerance) << Narrow(held->Name) << " key " << k << " float " << f;
        }
    }
}

// What each bone of a clip read back gets: (track name, source track or none).
struct BoneTrack {
    const wchar_t* Name;
    int            SourceTrack;                // -1: an entry without keys
};

void ExpectClipTracks(const AnimationClip* read, const AnimationClip* held, const std::vector<BoneTrack>& expected,
                      float tolerance)
{
    ASSERT_EQ(expected.size(), read->Tracks.ElementNum()) << Narrow(held->Name);
    for (size_t t = 0; t < expected.size(); t++) {
        EXPECT_STREQ(expected[t].Name, read->Tracks[(uint32_t)t]->Name);
        if (expected[t].SourceTrack < 0) {
            EXPECT_EQ(0, read->Tracks[(uint32_t)t]->Keys.Size);
        } else {
            ExpectKeysNear(read->Tracks[(uint32_t)t], held->Tracks[(uint32_t)expected[t].SourceTrack], tolerance);
        }
    }
}

const std::vector<BoneTrack> WALK_TRACKS = { { L"Root", -1 }, { L"Arm", 0 }, { L"Arm", -1 } };
const std::vector<BoneTrack> IDLE_TRACKS = { { L"Root", 0 }, { L"Arm", -1 }, { L"Arm", -1 } };

}   // namespace

TEST(AnimationWriters, BinaryFileReadsBackWithOneTrackPerBone)
{
    auto model = MakeModel();
    const std::wstring path = Fixture(L"Model.ani");
    ASSERT_TRUE(SaveAnimationToFileBin(model.get(), path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ("binver", bytes.substr(0, 6));
    int32_t version = 0;
    memcpy(&version, bytes.data() + 6, 4);
    EXPECT_EQ(1, version);

    QE_Mesh back;
    ASSERT_TRUE(LoadAnimationFromFileBin(&back.Animations, path.c_str()));
    ASSERT_EQ(3, back.Animations.GetBoneCount());
    EXPECT_EQ(0, memcmp(model->Animations.Bones.Data, back.Animations.Bones.Data, 3 * sizeof(SkeletonBone)));
    ASSERT_EQ(2u, back.Animations.Clips.ElementNum());
    EXPECT_STREQ(L"Walk", back.Animations.Clips[0]->Name);
    ExpectClipTracks(back.Animations.Clips[0], model->Animations.Clips[0], WALK_TRACKS, 0.0f);
    ExpectClipTracks(back.Animations.Clips[1], model->Animations.Clips[1], IDLE_TRACKS, 0.0f);

    // A model without bones: the warning, and clips without tracks.
    QE_Mesh empty;
    AnimationClip* clip = new AnimationClip();
    wcscpy(clip->Name, L"Lone");
    empty.Animations.Clips.Add(clip);
    LogCapture log;
    ASSERT_TRUE(SaveAnimationToFileBin(&empty, path.c_str()));
    EXPECT_TRUE(log.Contains("Warrning, saving animation with no bones in file"));
    QE_Mesh none;
    ASSERT_TRUE(LoadAnimationFromFileBin(&none.Animations, path.c_str()));
    EXPECT_EQ(0, none.Animations.GetBoneCount());
    ASSERT_EQ(1u, none.Animations.Clips.ElementNum());
    EXPECT_EQ(0u, none.Animations.Clips[0]->Tracks.ElementNum());
}

TEST(AnimationWriters, TextFileReadsBackAndLeavesTheSkeletonAsItWas)
{
    auto model = MakeModel();
    const std::wstring path = Fixture(L"Model.txt.ani");
    std::vector<SkeletonBone> before(model->Animations.Bones.Data, model->Animations.Bones.Data + 3);
    char clipName[256] = "";
    LogCapture log;
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), path.c_str(), PLUS, PLUS, PLUS, clipName));
    EXPECT_TRUE(log.Contains("AddEmptyBone<Root>"));
    EXPECT_TRUE(log.Contains("AnimationNo: 2"));
    EXPECT_STREQ("Walk", clipName);
    const std::string text = ReadFileBytes(path);
    EXPECT_EQ("txt\t\r\n\tBones:\r\n\t{\r\n\t\tBone:\r\n", text.substr(0, 28));
    EXPECT_NE(std::string::npos, text.find("\t\tTransformationSort:\t0\r\n"));

    QE_Mesh back;
    ASSERT_TRUE(LoadAnimModel(&back.Animations, path.c_str(), nullptr));
    ASSERT_EQ(3, back.Animations.GetBoneCount());
    for (int b = 0; b < 3; b++) {
        EXPECT_STREQ(model->Animations.Bones[b].Name, back.Animations.Bones[b].Name);
        EXPECT_EQ(model->Animations.Bones[b].ParentId, back.Animations.Bones[b].ParentId);
        for (int e = 0; e < 16; e++) {
            EXPECT_NEAR(model->Animations.Bones[b].BindMatrix[e], back.Animations.Bones[b].BindMatrix[e], 1e-7f);
        }
    }
    ASSERT_EQ(2u, back.Animations.Clips.ElementNum());
    ExpectClipTracks(back.Animations.Clips[0], model->Animations.Clips[0], WALK_TRACKS, 1e-7f);
    ExpectClipTracks(back.Animations.Clips[1], model->Animations.Clips[1], IDLE_TRACKS, 1e-7f);

    // Negative signs turn the file, never the model: two saves write the same bytes.
    const float minus[3] = { -1.0f, -1.0f, -1.0f };
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), path.c_str(), minus, minus, minus));
    const std::string first = ReadFileBytes(path);
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), path.c_str(), minus, minus, minus));
    EXPECT_EQ(first, ReadFileBytes(path));
    EXPECT_NE(text, first);
    EXPECT_EQ(0, memcmp(before.data(), model->Animations.Bones.Data, 3 * sizeof(SkeletonBone)));
}

// The sign corrections of the text form: M' x S x R for the bone matrices (row-vector
// products), negated positions and half turns after the rotation for the keys.
TEST(AnimationWriters, SignCorrectionsOfTheTextForm)
{
    float m[16] = { 1, 0, 0, 2,  0, 1, 0, 3,  0, 0, 1, 4,  5, 6, 7, 1 };
    struct Case {
        float Position[3], Rotation[3], Scale[3];
        float Expected[16];
    } cases[] = {
        { { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 }, { 1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1, 4, 5, 6, 7, 1 } },
        { { -1, 1, -1 }, { 1, 1, 1 }, { 1, 1, 1 }, { 1, 0, 0, -2, 0, 1, 0, 3, 0, 0, 1, -4, 5, 6, 7, 1 } },
        { { 1, 1, 1 }, { 1, 1, 1 }, { 1, -1, 1 }, { 1, 0, 0, 2, 0, -1, 0, 3, 0, 0, 1, 4, 5, -6, 7, 1 } },
        // a half turn about x: the y and z columns change sign
        { { 1, 1, 1 }, { -1, 1, 1 }, { 1, 1, 1 }, { 1, 0, 0, 2, 0, -1, 0, 3, 0, 0, -1, 4, 5, -6, -7, 1 } },
        // about x then y: only the z column is turned twice over
        { { 1, 1, 1 }, { -1, -1, 1 }, { 1, 1, 1 }, { -1, 0, 0, 2, 0, -1, 0, 3, 0, 0, 1, 4, -5, -6, 7, 1 } },
        // the scale sign first, then the turn about z
        { { 1, 1, 1 }, { 1, 1, -1 }, { -1, 1, 1 }, { 1, 0, 0, 2, 0, -1, 0, 3, 0, 0, 1, 4, 5, -6, 7, 1 } },
    };
    for (const Case& c : cases) {
        const qeMatrix out = SignedBoneMatrix(m, c.Position, c.Rotation, c.Scale);
        for (int e = 0; e < 16; e++) {
            EXPECT_NEAR(c.Expected[e], out.m[e / 4][e % 4], 2e-6f) << "element " << e << " of case " << (&c - cases);
        }
    }

    // Keys: one bone, one key rotated a quarter turn about y.
    QE_Mesh model;
    model.Animations.Bones.ReserveConstructed(1);
    model.Animations.Bones.Size = 1;
    wcscpy(model.Animations.Bones[0].Name, L"Root");
    AnimationClip* clip = new AnimationClip();
    wcscpy(clip->Name, L"Turn");
    const float s = 0.7071068f;
    const float q[4] = { 0.0f, s, 0.0f, s };
    AddTrack(clip, L"Root", { MakeKey(0.5f, 1.0f, 2.0f, 3.0f, q) });
    model.Animations.Clips.Add(clip);
    struct KeyCase {
        float Position[3], Rotation[3];
        float ExpectedPosition[3], ExpectedRotation[4];
    } keyCases[] = {
        { { 1, 1, 1 }, { 1, 1, 1 }, { 1, 2, 3 }, { 0, s, 0, s } },
        { { -1, 1, -1 }, { 1, 1, 1 }, { -1, 2, -3 }, { 0, s, 0, s } },
        { { 1, 1, 1 }, { -1, 1, 1 }, { 1, 2, 3 }, { s, 0, s, 0 } },      // (0,s,0,s) then (1,0,0,0)
        { { 1, 1, 1 }, { 1, 1, -1 }, { 1, 2, 3 }, { -s, 0, s, 0 } },     // then (0,0,1,0)
        { { 1, 1, 1 }, { -1, -1, 1 }, { 1, 2, 3 }, { s, 0, -s, 0 } },    // x, then y
    };
    const std::wstring path = Fixture(L"Signs.ani");
    for (const KeyCase& c : keyCases) {
        ASSERT_TRUE(SaveAnimationToFileTxt(&model, path.c_str(), c.Position, c.Rotation, PLUS));
        QE_Mesh back;
        ASSERT_TRUE(LoadAnimModel(&back.Animations, path.c_str(), nullptr));
        ASSERT_EQ(1u, back.Animations.Clips.ElementNum());
        const AnimationKey& key = back.Animations.Clips[0]->Tracks[0]->Keys.Data[0];
        for (int a = 0; a < 3; a++) {
            EXPECT_NEAR(c.ExpectedPosition[a], key.Position[a], 1e-6f) << "case " << (&c - keyCases);
        }
        for (int a = 0; a < 4; a++) {
            EXPECT_NEAR(c.ExpectedRotation[a], key.Rotation[a], 1e-6f) << "case " << (&c - keyCases) << " comp " << a;
        }
        EXPECT_NEAR(0.5f, key.Time, 1e-7f);
        EXPECT_NEAR(2.0f, key.Scale[1], 1e-7f);
    }
    // The clip in memory is as it was.
    EXPECT_EQ(1.0f, clip->Tracks[0]->Keys.Data[0].Position[0]);
    EXPECT_EQ(s, clip->Tracks[0]->Keys.Data[0].Rotation[1]);
}

// A tree of animation files converted to binary and back: the binary written from text
// carries its bones (also after the "txt" header), other files are left as they are, and
// binary -> text -> binary gives the same bytes.
TEST(AnimationWriters, FolderConversionBothWays)
{
    DeleteTree(L"AniTree");
    MakeFolders(L"AniTree\\Sub");
    auto model = MakeModel();
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), L"AniTree\\Sub\\Model.ani", PLUS, PLUS, PLUS));
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), L"AniTree\\Upper.ANI", PLUS, PLUS, PLUS));
    ASSERT_TRUE(SaveAnimationToFileBin(model.get(), L"AniTree\\Binary.ani"));
    const std::string upper = ReadFileBytes(L"AniTree\\Upper.ANI");
    const std::string original = ReadFileBytes(L"AniTree\\Binary.ani");
    // A text file without a skeleton and one whose first token is the block itself.
    const std::string loose =
        "txt\nAnimations:\n{\nTransformationSort: 0\nAnimation: Sway\n{\nBone:\n{\nName: Tip\nKeyframe:\n{\n"
        "Time: 0.5\nPosition: 1 2 3\nScale: 1 1 1\nRotationQuat: 0 0 0 1\nBogus: 1\n}\n}\n}\n}\n";
    ASSERT_TRUE(WriteFileBytes(L"AniTree\\Loose.bsc", loose));
    ASSERT_TRUE(WriteFileBytes(L"AniTree\\Headless.ani", "Animations:\n{\nAnimation: A\n{\n}\n}\n"));

    LogCapture log;
    ASSERT_EQ(0, ConvertAllAnimationFiles(L"AniTree", true));
    EXPECT_EQ(upper, ReadFileBytes(L"AniTree\\Upper.ANI"));
    EXPECT_EQ(original, ReadFileBytes(L"AniTree\\Binary.ani"));
    QE_Mesh fromText;
    ASSERT_TRUE(LoadAnimationFromFileBin(&fromText.Animations, L"AniTree\\Sub\\Model.ani"));
    ASSERT_EQ(3, fromText.Animations.GetBoneCount());
    ASSERT_EQ(2u, fromText.Animations.Clips.ElementNum());
    ExpectClipTracks(fromText.Animations.Clips[0], model->Animations.Clips[0], WALK_TRACKS, 1e-7f);
    EXPECT_TRUE(log.Contains("Saved file [AniTree\\Sub\\Model.ani] bin"));

    // No skeleton: "bin" "ver" 1, no bones, one clip of one track of one key, a final 0.
    const std::string sway = ReadFileBytes(L"AniTree\\Loose.bsc");
    ASSERT_EQ(6u + 4 + 4 + 4 + 256 + 256 + 4 + 44 + 4, sway.size());
    EXPECT_EQ("binver", sway.substr(0, 6));
    int32_t numbers[3];
    memcpy(numbers, sway.data() + 6, 12);
    EXPECT_EQ(1, numbers[0]);
    EXPECT_EQ(0, numbers[1]);
    EXPECT_EQ(1, numbers[2]);
    EXPECT_EQ(std::wstring(L"Tip"), std::wstring(reinterpret_cast<const wchar_t*>(sway.data() + 18 + 256)));
    float key[11];
    memcpy(key, sway.data() + 18 + 512 + 4, 44);
    EXPECT_EQ(0.5f, key[0]);
    EXPECT_EQ(3.0f, key[3]);
    EXPECT_EQ(1.0f, key[10]);
    EXPECT_TRUE(log.Contains("Error! Wrong command C<Bogus:> inBone:<Tip>"));
    EXPECT_TRUE(log.Contains("Saved file [AniTree\\Loose.bsc] no bone - bin ani:1 bs:0"));
    // The text reader refuses a text whose first word is the block: it is kept as it is.
    EXPECT_EQ("Animations:\n{\nAnimation: A\n{\n}\n}\n", ReadFileBytes(L"AniTree\\Headless.ani"));
    EXPECT_TRUE(log.Contains("Error! ConvertAllAnimationFiles <AniTree\\Headless.ani>: the text animation is not read whole"));

    // Binary -> text -> binary: the same bytes; the text is read back by the text reader.
    const std::string binary = ReadFileBytes(L"AniTree\\Sub\\Model.ani");
    ASSERT_EQ(0, ConvertAllAnimationFiles(L"AniTree\\Sub", false));
    QE_Mesh asText;
    ASSERT_TRUE(LoadAnimModel(&asText.Animations, L"AniTree\\Sub\\Model.ani", nullptr));
    EXPECT_EQ(3, asText.Animations.GetBoneCount());
    ASSERT_EQ(0, ConvertAllAnimationFiles(L"AniTree\\Sub", true));
    EXPECT_EQ(binary, ReadFileBytes(L"AniTree\\Sub\\Model.ani"));

    EXPECT_EQ(-1, ConvertAllAnimationFiles(L"AniTree\\Missing", true));
}

// A text is converted as the text reader reads it: its skeleton is kept wherever the reader
// finds it (after a header of more than one word, or one a zero character cuts), and a text
// the reader refuses is kept byte for byte with an "Error!" line and false.
TEST(AnimationWriters, TextConversionKeepsWhatTheTextReaderReads)
{
    auto model = MakeModel();
    const std::wstring path = Fixture(L"Converted.ani");
    ASSERT_TRUE(SaveAnimationToFileTxt(model.get(), path.c_str(), PLUS, PLUS, PLUS));
    const std::string text = ReadFileBytes(path.c_str());
    ASSERT_EQ("txt\t\r\n", text.substr(0, 6)) << "the header";
    const std::string loose = "txt\nAnimations:\n{\nAnimation: Sway\n{\nBone:\n{\nName: Tip\nKeyframe:\n{\n"
                              "Time: 0.5\nPosition: 1 2 3\n}\n}\n}\n}\n";
    struct Case {
        const char* What;
        std::string Bytes;
        int         Bones;                     // -1: refused
    };
    const Case cases[] = {
        { "a word after the header", "txt x" + text.substr(3), 3 },
        { "the header cut by a zero character", "t" + std::string(1, '\0') + text.substr(2), 3 },
        { "the block as the first word", text.substr(text.find("Bones:")), -1 },
        { "without a skeleton, cut inside its clips", loose.substr(0, loose.size() - 4), -1 },
        { "without a skeleton, whole", loose, 0 },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(path.c_str(), c.Bytes));
        LogCapture log;
        const bool converted = ConvertAnimationFile(path.c_str(), true);
        const std::string written = ReadFileBytes(path.c_str());
        if (c.Bones < 0) {
            EXPECT_FALSE(converted) << c.What;
            EXPECT_EQ(c.Bytes, written) << c.What << ": the refused file is kept";
            EXPECT_TRUE(log.Contains("Error! ConvertAllAnimationFiles <AniWriters\\Converted.ani>: the text animation is not read whole"))
                << c.What << "\n" << log.Text();
            continue;
        }
        ASSERT_TRUE(converted) << c.What << "\n" << log.Text();
        ASSERT_EQ("binver", written.substr(0, 6)) << c.What;
        int32_t bones = -1;
        memcpy(&bones, written.data() + 10, 4);
        EXPECT_EQ(c.Bones, bones) << c.What;
        if (c.Bones > 0) {
            QE_Mesh back;
            ASSERT_TRUE(LoadAnimationFromFileBin(&back.Animations, path.c_str())) << c.What;
            EXPECT_EQ(3, back.Animations.GetBoneCount()) << c.What;
            ASSERT_EQ(2u, back.Animations.Clips.ElementNum()) << c.What;
            ExpectClipTracks(back.Animations.Clips[0], model->Animations.Clips[0], WALK_TRACKS, 1e-7f);
        }
    }
}

// An animation system with every kind of operand, operator, event and interval: written,
// read back by the engine's reader into a fresh system and written again, byte for byte.
TEST(AnimationWriters, AnimationSystemFileReadsBackWhole)
{
    auto mesh = std::make_unique<QE_Mesh>();
    AnimationClip* walk = new AnimationClip();
    wcscpy(walk->Name, L"Walk");
    mesh->Animations.Clips.Add(walk);
    auto make = [&] {
        auto system = std::make_unique<AnimationSystem>(mesh.get());
        return system;
    };
    auto system = make();
    AnimationSystemRuntime* r = &system->Runtime;
    r->AddBool(L"Jump", 1);
    r->AddFloat(L"Speed", 1.5f);
    r->AddInt(L"Count", 7);
    r->AddText(L"Mood", L"calm");
    SkinNode* idle = r->Nodes.AddNew();
    wcscpy(idle->Name, L"Idle");
    idle->Clip = walk;
    idle->CheckMode = 1;
    idle->ClipDuration = 2.5f;
    SkinNode* run = r->Nodes.AddNew();
    wcscpy(run->Name, L"Run");
    run->CheckMode = 5;                        // no interval line
    Transition* t = idle->Transitions.AddNew();
    t->Next = run;
    t->Parent = idle;
    t->Duration = 0.25f;
    t->UpdateInterval = 1;
    t->RootBone = 1;
    t->PlayDirection = 0;
    struct OperandCase {
        const wchar_t* Key;                    // a variable, or null for a literal
        const std::type_info* Type;
        int Literal;                           // 0 int, 1 float, 2 text, 3 bool
    };
    const OperandCase operands[][2] = {
        { { L"Count", &typeid(int32_t), 0 }, { nullptr, nullptr, 0 } },
        { { L"Speed", &typeid(float), 0 }, { nullptr, nullptr, 1 } },
        { { L"Mood", &typeid(wchar_t), 0 }, { nullptr, nullptr, 2 } },
        { { L"Jump", &typeid(bool), 0 }, { nullptr, nullptr, 3 } },
        { { nullptr, nullptr, 0 }, { L"Count", &typeid(int32_t), 0 } },
        { { nullptr, nullptr, 1 }, { L"Speed", &typeid(float), 0 } },
    };
    for (uint32_t c = 0; c < 6; c++) {
        Condition* condition = t->Conditions.AddNew();
        condition->Operator = c;               // every operator once
        ConditionData* sides[2] = { &condition->Left, &condition->Right };
        for (int s = 0; s < 2; s++) {
            const OperandCase& o = operands[c][s];
            if (o.Key) {
                sides[s]->SetConditionValue(r, o.Key, *o.Type);
            } else if (o.Literal == 0) {
                sides[s]->SetInt(3);
            } else if (o.Literal == 1) {
                sides[s]->SetFloat(0.75f);
            } else if (o.Literal == 2) {
                sides[s]->SetText(L"angry");
            } else {
                sides[s]->SetBool(1);
            }
        }
    }
    t->Conditions[0]->CreateOnConditionEvent(r, L"Jump", false);
    t->Conditions[1]->CreateOnConditionEvent(r, L"Count", 4);
    t->Conditions[2]->CreateOnConditionEvent(r, L"Count", 2, 9);
    Transition* back = run->Transitions.AddNew();
    back->Next = idle;
    back->Parent = run;
    back->PlayDirection = 7;                   // no direction line
    back->UpdateInterval = 0;

    const std::wstring path = Fixture(L"Graph.anisys");
    ASSERT_TRUE(SaveAnimationSystemFile(system.get(), path.c_str()));
    EXPECT_STREQ(path.c_str(), system->Name);
    const std::string text = ReadFileBytes(path);
    EXPECT_EQ("AnimationSystem:\t\r\n{\t\r\n\tVersion:\t1\r\n\tGlobalStack:\t\r\n", text.substr(0, 52));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\t\t\t\t\tIntValue:\tnullptr\r\n\t\t\t\t\t\t\t\tFloatValue:\t0.7500\r\n"
                                           "\t\t\t\t\t\t\t\twCharValue:\tnullptr\r\n\t\t\t\t\t\t\t\tboolValue:\tnullptr\r\n"));
    EXPECT_NE(std::string::npos, text.find("\t\t\t\t\t\t\tConditionOperator:\t=\r\n"));
    EXPECT_NE(std::string::npos, text.find("\t\t\tClipDuration:\t2.5000\r\n"));
    EXPECT_EQ(1u, CountOccurrences(text, "ClipDuration:"));
    EXPECT_EQ(1u, CountOccurrences(text, "PlayDirection:\tBackward"));
    EXPECT_EQ(1u, CountOccurrences(text, "CheckForNextAnimInterval:"));
    EXPECT_NE(std::string::npos, text.find("\tBlendShapeNodes:\t\r\n\t{\t\r\n\t}\t\r\n}\t\r\n"));

    auto read = make();
    read->LoadAnimationSystem(path.c_str());
    AnimationSystemRuntime* q = &read->Runtime;
    ASSERT_EQ(2u, q->Nodes.ElementNum());
    const SkinNode* readIdle = q->Nodes[0];
    EXPECT_STREQ(L"Idle", readIdle->Name);
    EXPECT_EQ(walk, readIdle->Clip);
    EXPECT_EQ(1, readIdle->CheckMode);
    EXPECT_EQ(2.5f, readIdle->ClipDuration);
    ASSERT_EQ(1u, readIdle->Transitions.ElementNum());
    const Transition* readT = readIdle->Transitions[0];
    EXPECT_EQ(q->Nodes[1], readT->Next);
    EXPECT_EQ(readIdle, readT->Parent);
    EXPECT_EQ(1, readT->UpdateInterval);
    EXPECT_EQ(1, readT->RootBone);
    EXPECT_EQ(0, readT->PlayDirection);
    EXPECT_EQ(0.25f, readT->Duration);
    ASSERT_EQ(6u, readT->Conditions.ElementNum()) << "the group header is no condition";
    for (uint32_t c = 0; c < 6; c++) {
        EXPECT_EQ(c, readT->Conditions[c]->Operator);
    }
    EXPECT_EQ(q->GetGlobalVariable(L"Count"), readT->Conditions[0]->Left.IntValue);
    EXPECT_EQ(3, *readT->Conditions[0]->Right.IntValue);
    EXPECT_STREQ(L"angry", readT->Conditions[2]->Right.TextValue);
    EXPECT_EQ(CET_SetBool, readT->Conditions[0]->EventType);
    EXPECT_EQ(CET_SetInt, readT->Conditions[1]->EventType);
    EXPECT_EQ(4, *readT->Conditions[1]->EventInt);
    EXPECT_EQ(CET_RandomInt, readT->Conditions[2]->EventType);
    EXPECT_EQ(9, readT->Conditions[2]->RandomHigh);
    EXPECT_EQ(q->GetGlobalVariable(L"Count"), readT->Conditions[2]->EventTarget);
    EXPECT_EQ(nullptr, q->Nodes[1]->Clip);
    EXPECT_STREQ(L"calm", static_cast<const wchar_t*>(read->Runtime.GetGlobalVariable(L"Mood")));

    // With values the reader holds (an unknown kind reads as its default), a system read
    // back is written byte for byte as it was.
    run->CheckMode = 0;
    back->PlayDirection = 1;
    ASSERT_TRUE(SaveAnimationSystemFile(system.get(), path.c_str()));
    auto second = make();
    second->LoadAnimationSystem(path.c_str());
    const std::wstring again = Fixture(L"Again.anisys");
    ASSERT_TRUE(SaveAnimationSystemFile(second.get(), again.c_str()));
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(again));
}

// A system without nodes still has its blocks.
TEST(AnimationWriters, EmptyAnimationSystemKeepsItsBlocks)
{
    QE_Mesh mesh;
    AnimationSystem system(&mesh);
    const std::wstring path = Fixture(L"Empty.anisys");
    ASSERT_TRUE(SaveAnimationSystemFile(&system, path.c_str()));
    EXPECT_EQ(std::string("AnimationSystem:\t\r\n{\t\r\n\tVersion:\t1\r\n\tGlobalStack:\t\r\n\t{\t\r\n"
                          "\t\tBoolStack:\t\r\n\t\t{\t\r\n\t\t}\t\r\n\t\tFloatStack:\t\r\n\t\t{\t\r\n\t\t}\t\r\n"
                          "\t\tIntStack:\t\r\n\t\t{\t\r\n\t\t}\t\r\n\t\twCharStack:\t\r\n\t\t{\t\r\n\t\t}\t\r\n\t}\t\r\n"
                          "\tSkinNodes:\t\r\n\t{\t\r\n\t}\t\r\n\tBlendShapeNodes:\t\r\n\t{\t\r\n\t}\t\r\n}\t\r\n"),
              ReadFileBytes(path));
}

// What the text form could not carry back is refused and the file on disk is kept: a bone
// or clip name that is no single token (the reader would take the next key as the name and
// lose the bone), a value that is not a number.
TEST(AnimationWriters, TextFormRefusesWhatItCannotCarryBack)
{
    const std::wstring path = Fixture(L"Refused.ani");
    ASSERT_TRUE(WriteFileBytes(path, "kept"));
    const std::vector<void (*)(QE_Mesh*)> damages = {
        [](QE_Mesh* m) { m->Animations.Bones[1].Name[0] = 0; },
        [](QE_Mesh* m) { wcscpy(m->Animations.Bones[0].Name, L"Left Arm"); },
        [](QE_Mesh* m) { wcscpy(m->Animations.Bones[2].Name, L"}"); },
        [](QE_Mesh* m) { wcscpy(m->Animations.Clips[1]->Name, L"Walk\tCycle"); },
        [](QE_Mesh* m) { m->Animations.Bones[2].BindMatrix[5] = NAN; },
        [](QE_Mesh* m) { m->Animations.Clips[0]->Tracks[0]->Keys.Data[1].Rotation[2] = INFINITY; },
    };
    for (size_t d = 0; d < damages.size(); d++) {
        auto model = MakeModel();
        damages[d](model.get());
        LogCapture log;
        EXPECT_FALSE(SaveAnimationToFileTxt(model.get(), path.c_str(), PLUS, PLUS, PLUS)) << "damage " << d;
        EXPECT_TRUE(log.Contains("Error! SaveAnimationToFileTxt <")) << "damage " << d;
        EXPECT_EQ("kept", ReadFileBytes(path)) << "damage " << d;
    }
}

// What would read back as another graph: a transition without its nodes and a name bound to
// no variable are written so that they read back as they are held; a name that is no
// single word stops the save and keeps the file.
TEST(AnimationWriters, AnimationSystemWritesOnlyWhatReadsBackTheSame)
{
    QE_Mesh mesh;
    AnimationSystem system(&mesh);
    AnimationSystemRuntime* r = &system.Runtime;
    SkinNode* node = r->Nodes.AddNew();
    wcscpy(node->Name, L"Idle");
    Transition* loose = node->Transitions.AddNew();
    loose->Duration = 0.5f;
    Condition* condition = loose->Conditions.AddNew();
    condition->Operator = COP_Less;
    wcscpy(condition->Left.KeyName, L"Gone");  // bound to nothing
    condition->Right.SetInt(2);
    const std::wstring path = Fixture(L"Loose.anisys");
    ASSERT_TRUE(SaveAnimationSystemFile(&system, path.c_str()));
    const std::string text = ReadFileBytes(path);
    EXPECT_EQ(std::string::npos, text.find("NextNodeName:"));
    EXPECT_EQ(std::string::npos, text.find("GlobalKeyName:"));
    AnimationSystem back(&mesh);
    back.LoadAnimationSystem(path.c_str());
    ASSERT_EQ(1u, back.Runtime.Nodes.ElementNum());
    ASSERT_EQ(1u, back.Runtime.Nodes[0]->Transitions.ElementNum());
    const Transition* read = back.Runtime.Nodes[0]->Transitions[0];
    EXPECT_EQ(nullptr, read->Next);
    EXPECT_EQ(0.5f, read->Duration);
    ASSERT_EQ(1u, read->Conditions.ElementNum());
    EXPECT_EQ((uint32_t)COP_Less, read->Conditions[0]->Operator);
    EXPECT_EQ(nullptr, read->Conditions[0]->Left.IntValue);
    EXPECT_EQ(2, *read->Conditions[0]->Right.IntValue);

    for (const wchar_t* name : { L"Two words", L"", L"}" }) {
        wcscpy(node->Name, name);
        LogCapture log;
        EXPECT_FALSE(SaveAnimationSystemFile(&system, path.c_str())) << Narrow(name);
        EXPECT_TRUE(log.Contains("Error! SaveAnimationSystemToFile <")) << Narrow(name);
        EXPECT_EQ(text, ReadFileBytes(path));
    }
}
