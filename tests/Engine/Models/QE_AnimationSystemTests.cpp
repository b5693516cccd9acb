/*
 * Checks how clips turn into bone transforms and how animation graphs are read and run, using
 * small meshes built in memory, graph texts written to disk for a case, and one shipped banner
 * model. A mesh gets its bones first, then its clips, and only then is a system made on it, since
 * the output is sized from the skeleton. Tests either call the pose functions directly on the
 * system's pose, or initialise the system and step its runtime by fixed times, reading the result
 * as a bone's x. The system is given a plain pointer to the mesh, so the mesh has to outlive it.
 */
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_TokenReader.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Initialised before main runs, so the environment is registered by the time the tests start.
// Nothing here reads the pointer; it only gives the call a declaration to run from.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// One hand-written key of a fixture track. Only x and the turn about y can be set; the other
// position and rotation components stay as the engine's key constructor leaves them.
struct Key {
    float Time;
    float X;                                   // position x
    float Angle;                               // rotation about y, radians
};

// Builds a clip with one track per inner list, track index matching bone index, and adds it to the
// mesh. The returned pointer is the clip in the mesh's own list, which is what FindClipInstance
// needs to look it up. The name must fit the clip's Name field.
AnimationClip* AddClip(QE_Mesh* mesh, const wchar_t* name, const std::vector<std::vector<Key>>& tracks)
{
    AnimationClip* clip = new AnimationClip();
    wcscpy(clip->Name, name);
    for (const auto& keys : tracks) {
        AnimationTrack* track = clip->Tracks.Add(new AnimationTrack());
        track->Keys.ReserveConstructed((int32_t)keys.size());
        // The keys are written straight through Data, which does not count them, so the size is
        // set by hand to make them part of the track.
        track->Keys.Size = (int32_t)keys.size();
        for (size_t k = 0; k < keys.size(); k++) {
            AnimationKey& key = track->Keys.Data[k];
            key.Time = keys[k].Time;
            key.Position[0] = keys[k].X;
            // A turn by angle a about y is the quaternion (0, sin(a/2), 0, cos(a/2)); an angle of
            // 1.0 gives y = 0.479 and w = 0.878. The tests get the angle back as 2 * atan2(y, w).
            key.Rotation[1] = std::sin(keys[k].Angle / 2);
            key.Rotation[3] = std::cos(keys[k].Angle / 2);
        }
    }
    // The order of these calls matters to a caller that parses no graph:
    // DefaultGraphPlaysEveryClipInTurn expects the clips to play in the order they were added.
    mesh->Animations.Clips.Add(clip);
    return clip;
}

// A mesh with a skeleton of identity bind matrices and the given clips.
std::unique_ptr<QE_Mesh> MakeMesh(int32_t bones)
{
    auto mesh = std::make_unique<QE_Mesh>();
    wcscpy(mesh->FileName, L"Fixture.mdl");
    mesh->Animations.Bones.ReserveConstructed(bones);
    mesh->Animations.Bones.Size = bones;
    for (int32_t b = 0; b < bones; b++) {
        // Elements 0, 5, 10 and 15 are the diagonal of the 4x4 matrix. With an identity bind
        // matrix a key's x reaches the bone transform unchanged, so expected values can be
        // compared with the keys directly.
        float* m = mesh->Animations.Bones[b].BindMatrix;
        m[0] = m[5] = m[10] = m[15] = 1;
    }
    // The clips are added by hand and no loader runs, so the mesh is marked as loaded here.
    mesh->AnimationLoadState = ANIMATION_LOADED;
    return mesh;
}

// A running system on the mesh, with output sized to the skeleton.
std::unique_ptr<AnimationSystem> MakeSystem(QE_Mesh* mesh)
{
    // The mesh must have its final bone count by now, because both output arrays below are sized
    // from it and BoneX indexes them without a check.
    auto system = std::make_unique<AnimationSystem>(mesh);
    MakeAnimationSystemInstance(&system->Master, &mesh->Animations, system.get());
    system->Output = new AnimationOutput();
    system->Output->SkinMatrices.resize((size_t)mesh->Animations.GetBoneCount());
    system->Output->BoneTransforms.resize((size_t)mesh->Animations.GetBoneCount());
    return system;
}

void Release(AnimationSystem* system)
{
    // Only clears the flag and frees nothing; the system is still destroyed by the unique_ptr of
    // the calling test.
    system->Active = 0;
}

float BoneX(const AnimationSystem* system, int bone)
{
    // The translation sits in the fourth row of the matrix, so [3][0] is the bone's x.
    return system->Output->BoneTransforms[(size_t)bone].m[3][0];
}

// Parses an animation-system text (UTF-16 file written for the case) into the system.
int32_t ParseText(AnimationSystem* system, const std::wstring& text, const wchar_t* name)
{
    // A failed write or open is recorded by EXPECT but does not stop the helper, so the parse
    // still runs. Callers therefore assert that the returned code is 0 before they look at the
    // graph.
    const std::wstring path = std::wstring(L"AnisysFixtures\\") + name;
    EXPECT_TRUE(WriteUtf16File(path, text));
    QE_TokenReader in;
    EXPECT_TRUE(in.Open(path.c_str()));
    return system->ParseAnimationSystem(&in, path.c_str());
}

TEST(PoseEvaluation, KeySearchAndInterpolationAtBetweenAndPastKeys)
{
    auto mesh = MakeMesh(1);
    // The two intervals have different slopes, so taking the wrong one shows up. At 1.25 the
    // position is 2 + 0.25 * (6 - 2) = 3 and the angle 1 + 0.25 * (0 - 1) = 0.75.
    AnimationClip* clip = AddClip(mesh.get(), L"Walk", { { { 0.0f, 0.0f, 0.0f }, { 1.0f, 2.0f, 1.0f }, { 2.0f, 6.0f, 0.0f } } });
    auto system = MakeSystem(mesh.get());
    SkinnedPose* pose = system->Master->Pose;
    CContainer<PoseClipPair> pairs(4, 4);
    PoseClipPair* pair = pairs.AddNew();
    pair->Clip = clip;
    struct Case {
        float Time;
        float X;
        float Angle;
    };
    // The order of the rows is part of the test: one pose serves them in turn, so each search
    // starts from where the row before left it. 0.25 has to follow 1.25 to exercise the step back
    // to an earlier interval.
    const Case cases[] = {
        { -1.0f, 0.0f, 0.0f },                 // before the first key: the first key
        { 0.0f, 0.0f, 0.0f },                  // at a key
        { 0.5f, 1.0f, 0.5f },                  // between: linear position, slerped rotation
        { 1.0f, 2.0f, 1.0f },
        { 1.25f, 3.0f, 0.75f },                // in the second interval (the hint moves on)
        { 0.25f, 0.5f, 0.25f },                // back in the first (the search wraps to 0)
        { 5.0f, 6.0f, 0.0f },                  // past the last key: the last key
    };
    for (const Case& c : cases) {
        pair->Time = c.Time;
        EvaluateClips(pose, &pairs, 1);
        // Read from the pose itself and not through BoneX, because EvaluateClips is called
        // directly here and no system update fills the output.
        EXPECT_NEAR(c.X, pose->Position[0].x, 1e-4f) << "time " << c.Time;
        const float angle = 2.0f * std::atan2(pose->Rotation[0].y, pose->Rotation[0].w);
        EXPECT_NEAR(c.Angle, angle, 1e-3f) << "time " << c.Time;
    }
}

TEST(PoseEvaluation, SecondLayerIsSlerpedOverTheFirstByItsBlendFactor)
{
    auto mesh = MakeMesh(2);
    // Bone 0: three keys in both clips, so it blends; bone 1: two keys, so it does not.
    AnimationClip* base = AddClip(mesh.get(), L"Base", { { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } }, { { 0, 0, 0 }, { 2, 0, 0 } } });
    // Both clips hold constant values, so the sampled time of 0.5 has no influence and the result
    // depends on the weight alone.
    AnimationClip* over = AddClip(mesh.get(), L"Over", { { { 0, 4, 1.2f }, { 1, 4, 1.2f }, { 2, 4, 1.2f } }, { { 0, 8, 0 }, { 2, 8, 0 } } });
    auto system = MakeSystem(mesh.get());
    // The weight belongs to the system's own instance of a clip, not to the shared clip.
    // InitAnimationAnimationSystem is not called in this test, so the instances are built
    // explicitly.
    ASSERT_TRUE(BuildClipInstances(system.get()));
    SkinnedPose* pose = system->Master->Pose;
    // BlendClipPoses writes one matrix per bone into this array, which the test also hands over as
    // the target, so it needs room for both bones first.
    pose->Local.resize(2);
    CContainer<PoseClipPair> pairs(4, 4);
    *pairs.AddNew() = { base, 0.5f };
    *pairs.AddNew() = { over, 0.5f };
    ClipInstance* instance = FindClipInstance(over, system.get());
    ASSERT_NE(nullptr, instance);
    // The weight is the share the first clip keeps: 1.0 shows only Base and 0.0 only Over. At 0.75
    // the factor a is 0.25, which puts bone 0 at x = 4 * 0.25 = 1 with an angle of 1.2 * 0.25 =
    // 0.3.
    const float weights[] = { 1.0f, 0.75f, 0.5f, 0.0f };
    for (float weight : weights) {
        instance->Weight = weight;
        BlendClipPoses(pose, &pairs, &pose->Local);
        const float a = 1.0f - weight;
        EXPECT_NEAR(4.0f * a, pose->Local[0].m[3][0], 1e-4f) << "weight " << weight;
        qeFloat4 q = pose->Rotation[0];
        EXPECT_NEAR(1.2f * a, 2.0f * std::atan2(q.y, q.w), 1e-3f) << "weight " << weight;
        // Over has bone 1 at x = 8, so any blending of that track would move it away from 0 at the
        // weights below 1.
        EXPECT_NEAR(0.0f, pose->Local[1].m[3][0], 1e-4f) << "a two-key track keeps the base clip";
    }
}

TEST(AnimationRuntime, BlendDurationGivesTheNewClipItsWeightOverTime)
{
    auto mesh = MakeMesh(1);
    AddClip(mesh.get(), L"A", { { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } } });
    AddClip(mesh.get(), L"B", { { { 0, 10, 0 }, { 1, 10, 0 }, { 2, 10, 0 } } });
    auto system = MakeSystem(mesh.get());
    // The transition has no conditions and node A is checked on every update, so elapsed time
    // alone makes it fire.
    ASSERT_EQ(0, ParseText(system.get(),
                           L"AnimationSystem: { SkinNodes: { SkinNode: A { AnimationClipName: A "
                           L"CheckForNextAnimInterval: checkEveryUpdate Transitions: { Transition: { NextNodeName: B "
                           L"ParentNodeName: A TransitionDuration: 0.25 } } } SkinNode: B { AnimationClipName: B } } }",
                           L"blend.anisys"));
    InitAnimationAnimationSystem(system.get());
    AnimationSystemRuntime* r = &system->Runtime;
    UpdateAnimationSystem(r, 0.0f);            // A becomes current; nothing has elapsed in it yet
    EXPECT_EQ(1u, r->NodeStack.ElementNum());
    UpdateAnimationSystem(r, 0.01f);           // fires into B (0.25 x 2 s = 0.5 s blend)
    ASSERT_EQ(2u, r->NodeStack.ElementNum());
    // A stands at 0 and B at 10, so x is ten times B's share of the blend: 0.25 s of the 0.5 s
    // gives 5 and 0.5 s gives 10. The last step runs past the end of the blend and must stay at
    // 10.
    const struct {
        float Step;
        float X;
    } steps[] = { { 0.0f, 0.0f }, { 0.25f, 5.0f }, { 0.25f, 10.0f }, { 0.5f, 10.0f } };
    for (const auto& s : steps) {
        UpdateAnimationSystem(r, s.Step);
        EXPECT_NEAR(s.X, BoneX(system.get(), 0), 1e-3f) << "clock " << r->Clock;
    }
    EXPECT_STREQ(L"B", r->CurrentNode->Name);
    Release(system.get());
}

// Gameplay's "play this clip" with a blend time: the clip that played stays beneath and
// the new one weighs in over the blend; no blend, the same clip again or nothing played
// before starts the new clip at once.
TEST(AnimationRuntime, PlayingAClipBlendsFromTheClipThatPlayedOverTheBlendTime)
{
    // Steps are increments, not absolute times. In the first row 0, 0.25 and 0.75 s have passed of
    // a 1 s blend from 0 to 10, giving 0, 2.5 and 7.5. From B to A over 2 s the value falls
    // instead: after 0.5 s it is 10 * (1 - 0.25) = 7.5.
    const struct {
        const wchar_t* First;                  // played before, or null
        const wchar_t* Second;
        float          Blend;
        float          Steps[3];               // clock steps after the second clip starts
        float          X[3];                   // bone x after each step
        uint32_t       Layers;                 // clips on the stack after the second starts
    } cases[] = {
        { L"A", L"B", 1.0f, { 0.0f, 0.25f, 0.5f }, { 0.0f, 2.5f, 7.5f }, 2 },
        { L"A", L"B", 0.5f, { 0.25f, 0.25f, 0.5f }, { 5.0f, 10.0f, 10.0f }, 2 },
        { L"A", L"B", 0.0f, { 0.0f, 0.25f, 0.5f }, { 10.0f, 10.0f, 10.0f }, 1 },
        { L"B", L"A", 2.0f, { 0.5f, 0.5f, 1.0f }, { 7.5f, 5.0f, 0.0f }, 2 },
        { L"B", L"B", 1.0f, { 0.0f, 0.5f, 0.5f }, { 10.0f, 10.0f, 10.0f }, 1 },
        { nullptr, L"B", 1.0f, { 0.0f, 0.5f, 0.5f }, { 10.0f, 10.0f, 10.0f }, 1 },
    };
    for (const auto& c : cases) {
        // A new mesh and system for each row, so no node stack, clock or weight carries over from
        // the row before.
        auto mesh = MakeMesh(1);
        // Three keys a track: the blend passes over tracks of two keys or fewer.
        AddClip(mesh.get(), L"A", { { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } } });
        AddClip(mesh.get(), L"B", { { { 0, 10, 0 }, { 1, 10, 0 }, { 2, 10, 0 } } });
        auto system = MakeSystem(mesh.get());
        // Nodes that never move on by themselves: the test alone changes the clip.
        ASSERT_EQ(0, ParseText(system.get(),
                               L"AnimationSystem: { SkinNodes: { SkinNode: A { AnimationClipName: A } "
                               L"SkinNode: B { AnimationClipName: B } } }",
                               L"play.anisys"));
        InitAnimationAnimationSystem(system.get());
        AnimationSystemRuntime* r = &system->Runtime;
        const std::wstring label = std::wstring(c.First ? c.First : L"-") + L">" + c.Second;
        if (c.First) {
            ASSERT_TRUE(PlayAnimationClip(system.get(), c.First, 0.0f, 0.0f));
        } else {
            // Clears the stack and both node pointers so that nothing can lie beneath the second
            // clip. That row asks for a 1 s blend and still expects one layer and x = 10 from the
            // first step.
            r->EmptyNodeStack();
            r->SetCurrentNode(nullptr);
            r->SetQueuedNode(nullptr);
        }
        // Lets the first clip play for a while, so the second starts in the middle of it and not
        // at its beginning.
        UpdateAnimationSystem(r, 0.3f);
        ASSERT_TRUE(PlayAnimationClip(system.get(), c.Second, 0.0f, c.Blend));
        // Two layers mean the old clip was kept beneath for the blend; one means the new clip
        // replaced it at once. The label is narrowed character by character, which is enough for
        // the plain letters used as names.
        EXPECT_EQ(c.Layers, r->NodeStack.ElementNum()) << std::string(label.begin(), label.end());
        EXPECT_STREQ(c.Second, r->CurrentNode->Name);
        for (int i = 0; i < 3; i++) {
            UpdateAnimationSystem(r, c.Steps[i]);
            EXPECT_NEAR(c.X[i], BoneX(system.get(), 0), 1e-3f)
                << std::string(label.begin(), label.end()) << " blend " << c.Blend << " step " << i;
        }
        Release(system.get());
    }
}

// A name the graph lacks changes nothing: the clip that plays goes on.
TEST(AnimationRuntime, PlayingAnUnknownClipLeavesThePlayingOne)
{
    auto mesh = MakeMesh(1);
    // The clip holds x at 4 for its whole length, so the last check does not depend on how far it
    // has played, only on its still being the clip shown.
    AddClip(mesh.get(), L"A", { { { 0, 4, 0 }, { 1, 4, 0 }, { 2, 4, 0 } } });
    auto system = MakeSystem(mesh.get());
    // No graph is parsed here, yet a node named A is current after the next update: without a file
    // the system plays the mesh's clips through nodes named after them.
    InitAnimationAnimationSystem(system.get());
    AnimationSystemRuntime* r = &system->Runtime;
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_FALSE(PlayAnimationClip(system.get(), L"Nowhere", 0.0f, 0.5f));
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_STREQ(L"A", r->CurrentNode->Name);
    EXPECT_NEAR(4.0f, BoneX(system.get(), 0), 1e-4f);
    Release(system.get());
}

TEST(AnimationRuntime, TransitionFiredByItsTriggerConsumesIt)
{
    auto mesh = MakeMesh(1);
    AddClip(mesh.get(), L"Idle", { { { 0, 0, 0 }, { 1, 0, 0 } } });
    AddClip(mesh.get(), L"Wave", { { { 0, 3, 0 }, { 1, 3, 0 } } });
    auto system = MakeSystem(mesh.get());
    // Idle moves to Wave when Go equals 1, and the condition's event then writes 7 into Count.
    // Idle names no check interval, so its transition is tested on updates in the middle of the
    // clip too.
    ASSERT_EQ(0, ParseText(system.get(),
                           L"AnimationSystem: { GlobalStack: { BoolStack: { KeyName: Go Value: 0 } IntStack: { "
                           L"KeyName: Count Value: 0 } } SkinNodes: { SkinNode: Idle { AnimationClipName: Idle "
                           L"Transitions: { Transition: { NextNodeName: Wave ParentNodeName: Idle Conditions: { "
                           L"Conditions: { ConditionOperator: == Condition: { GlobalKeyName: Go bool } Condition: { "
                           L"boolValue: 1 } OnCondition: Count int 7 } } } } } SkinNode: Wave { AnimationClipName: "
                           L"Wave } } }",
                           L"trigger.anisys"));
    InitAnimationAnimationSystem(system.get());
    AnimationSystemRuntime* r = &system->Runtime;
    // The pointers lead to the variables themselves, not to copies: writing through go sets the
    // trigger, and count shows what the event wrote. The lookup returns an untyped pointer, so
    // each cast must match the kind of stack the variable was declared in; a bool is one byte.
    uint8_t* go = static_cast<uint8_t*>(r->GetGlobalVariable(L"Go"));
    int32_t* count = static_cast<int32_t*>(r->GetGlobalVariable(L"Count"));
    ASSERT_TRUE(go && count);
    UpdateAnimationSystem(r, 0.1f);
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_STREQ(L"Idle", r->CurrentNode->Name) << "no trigger, no switch";
    *go = 1;
    // Firing only queues the next node; Wave becomes current in the update after it. The trigger
    // and the event can be checked at once, the node name only after one more update.
    UpdateAnimationSystem(r, 0.1f);            // fires, queues Wave
    EXPECT_EQ(0, *go) << "the trigger is consumed";
    EXPECT_EQ(7, *count) << "the condition's event ran";
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_STREQ(L"Wave", r->CurrentNode->Name);
    // The transition gives no duration, so Wave shows at its full 3 straight away with no share of
    // Idle left.
    EXPECT_NEAR(3.0f, BoneX(system.get(), 0), 1e-4f);
    Release(system.get());
}

TEST(AnimationRuntime, TwoInstancesOfOneClipPlayIndependently)
{
    auto mesh = MakeMesh(1);
    // The clip moves x by 2 units a second, from 0 to 4 over 2 s, so x tells the time each
    // instance has reached.
    AnimationClip* clip = AddClip(mesh.get(), L"Swing", { { { 0, 0, 0 }, { 2, 4, 0 } } });
    auto first = MakeSystem(mesh.get());
    auto second = MakeSystem(mesh.get());
    InitAnimationAnimationSystem(first.get());
    InitAnimationAnimationSystem(second.get());
    // The second plays the shared clip backward and is paused; the first plays on.
    FindClipInstance(clip, second.get())->PlayMode = CLIP_PLAY_BACKWARD;
    // A step of zero length makes the node current in both systems without moving their clocks.
    // The second system is paused only after that, so it holds a real pose at the clip's end.
    UpdateAnimationSystem(&first->Runtime, 0.0f);
    UpdateAnimationSystem(&second->Runtime, 0.0f);
    SetAnimationState(&second->Runtime, 1);
    for (int i = 0; i < 5; i++) {
        UpdateAnimationSystem(&first->Runtime, 0.1f);
        UpdateAnimationSystem(&second->Runtime, 0.1f);
    }
    EXPECT_NEAR(1.0f, BoneX(first.get(), 0), 1e-4f) << "forward, 0.5 s in";
    EXPECT_NEAR(4.0f, BoneX(second.get(), 0), 1e-4f) << "backward from the end, clock held";
    // The play mode was changed on the second system's instance; the first system's instance of
    // the same clip must not see it.
    EXPECT_EQ(CLIP_PLAY_FORWARD, FindClipInstance(clip, first.get())->PlayMode);
    EXPECT_NE(FindClipInstance(clip, first.get()), FindClipInstance(clip, second.get()));
    SetAnimationState(&second->Runtime, 0);
    // Backward play starts at 2 s, so 0.5 s after resuming the clip is sampled at 1.5 s, where x
    // is 3. The five steps taken while paused must not count.
    UpdateAnimationSystem(&second->Runtime, 0.5f);
    EXPECT_NEAR(3.0f, BoneX(second.get(), 0), 1e-4f) << "resumed: 0.5 s played backward";
    Release(first.get());
    Release(second.get());
}

TEST(AnimationRuntime, DefaultGraphPlaysEveryClipInTurn)
{
    auto mesh = MakeMesh(1);
    AddClip(mesh.get(), L"A", { { { 0, 1, 0 }, { 1, 1, 0 } } });
    AddClip(mesh.get(), L"B", { { { 0, 2, 0 }, { 1, 2, 0 } } });
    AddClip(mesh.get(), L"C", { { { 0, 3, 0 }, { 1, 3, 0 } } });
    auto system = MakeSystem(mesh.get());
    InitAnimationAnimationSystem(system.get());
    AnimationSystemRuntime* r = &system->Runtime;
    // Collects a node's name only when it differs from the one before, so a clip that plays for
    // many updates appears once. The last pointer leads into the node's own name and is valid as
    // long as the system lives.
    std::wstring order;
    const wchar_t* last = L"";
    for (int i = 0; i < 60; i++) {
        UpdateAnimationSystem(r, 0.1f);
        if (r->CurrentNode && wcscmp(last, r->CurrentNode->Name) != 0) {
            last = r->CurrentNode->Name;
            order += last;
        }
    }
    // The clips last 1 s each and the loop covers about 6 s, enough for five of them. Only the
    // first five names are compared, because whether a sixth starts in time depends on rounding
    // and on the updates spent switching.
    EXPECT_EQ(L"ABCAB", order.substr(0, 5));
    Release(system.get());
}

TEST(AnimationSystemFile, KeywordsDefaultsAndEdgeRules)
{
    auto mesh = MakeMesh(1);
    AddClip(mesh.get(), L"Run", { { { 0, 0, 0 }, { 1, 0, 0 } } });
    auto system = MakeSystem(mesh.get());
    LogCapture log;
    // One text gathers many edge cases: Later is named by a transition before its own block, a
    // single = stands for equality, one condition has three operand blocks, and the direction,
    // interval and one event type are unknown words. The parse must still return 0.
    ASSERT_EQ(0, ParseText(system.get(),
                           L"AnimationSystem: { Version: 1 GlobalStack: { IntStack: { KeyName: N Value: 3 } BoolStack: "
                           L"{ KeyName: B Value: 1 } wCharStack: { KeyName: T Value: hello } } SkinNodes: { SkinNode: "
                           L"First { AnimationClipName: Run Transitions: { Transition: { NextNodeName: Later "
                           L"ParentNodeName: First PlayDirection: Sideways TransitionUpdateInterval: sometimes "
                           L"Conditions: { Conditions: { ConditionOperator: = Condition: { IntValue: 1 } Condition: { "
                           L"IntValue: 2 } Condition: { IntValue: 3 } OnCondition: N int rand 2 5 } Conditions: { "
                           L"ConditionOperator: != Condition: { wCharValue: word } OnCondition: N text 1 } } } } } "
                           L"SkinNode: Later { AnimationClipName: Run CheckForNextAnimInterval: checkOnAnimationEnd "
                           L"ClipDuration: 0.5 } } BlendShapeNodes: { } } Version: 9",
                           L"keywords.anisys"));
    AnimationSystemRuntime* r = &system->Runtime;
    EXPECT_EQ(1, system->Version) << "the BlendShapeNodes block's end ends reading";
    // Still the value from the file: reading an event that targets N must not run it.
    EXPECT_EQ(3, *static_cast<int32_t*>(r->GetGlobalVariable(L"N")));
    EXPECT_EQ(1, *static_cast<uint8_t*>(r->GetGlobalVariable(L"B")));
    EXPECT_STREQ(L"hello", static_cast<wchar_t*>(r->GetGlobalVariable(L"T")));
    ASSERT_EQ(2u, r->Nodes.ElementNum()) << "a node named before its block is one node";
    SkinNode* later = r->FindNode(L"Later");
    ASSERT_NE(nullptr, later);
    EXPECT_NE(nullptr, later->Clip);
    EXPECT_EQ(1, later->CheckMode);
    EXPECT_FLOAT_EQ(0.5f, later->ClipDuration);
    Transition* t = r->FindNode(L"First")->Transitions[0];
    EXPECT_EQ(later, t->Next);
    EXPECT_EQ(1, t->PlayDirection) << "an unknown direction leaves forward";
    EXPECT_EQ(0, t->UpdateInterval);
    EXPECT_TRUE(log.Contains("TransitionUpdateInterval <sometimes> not implemented"));
    // The text names no root bone, so this is the value a transition starts with.
    EXPECT_EQ(1, t->RootBone);
    ASSERT_EQ(2u, t->Conditions.ElementNum());
    Condition* c = t->Conditions[0];
    EXPECT_EQ((uint32_t)COP_Equal, c->Operator);
    EXPECT_EQ(1, *c->Left.IntValue) << "the first operand block is the left";
    EXPECT_EQ(3, *c->Right.IntValue) << "the last of the later blocks is the right";
    EXPECT_EQ(CET_RandomInt, c->EventType);
    // For a random event the lower bound is kept in EventInt and the upper one in RandomHigh, here
    // 2 and 5.
    EXPECT_EQ(2, *c->EventInt);
    EXPECT_EQ(5, c->RandomHigh);
    Condition* d = t->Conditions[1];
    EXPECT_EQ((uint32_t)COP_NotEqual, d->Operator);
    ASSERT_NE(nullptr, d->Left.TextValue);
    EXPECT_STREQ(L"word", d->Left.TextValue);
    // Only the event is dropped for its unknown type; the condition keeps its operator and its
    // text operand.
    EXPECT_EQ(nullptr, d->EventTarget);
    EXPECT_TRUE(log.Contains("OnCondition: type <text> not implemented"));
}

TEST(AnimationSystemFile, BadNamesAreLoggedAndBindNothing)
{
    auto mesh = MakeMesh(1);
    AddClip(mesh.get(), L"Run", { { { 0, 0, 0 }, { 1, 0, 0 } } });
    auto system = MakeSystem(mesh.get());
    LogCapture log;
    // Unknown names are no parse error: the code is still 0 and the node, its transition and its
    // condition are all built, with the clip and the event target left null. Code that walks such
    // a graph has to expect those nulls.
    ASSERT_EQ(0, ParseText(system.get(),
                           L"AnimationSystem: { SkinNodes: { SkinNode: X { AnimationClipName: Missing Transitions: { "
                           L"Transition: { NextNodeName: X Conditions: { Conditions: { ConditionOperator: == "
                           L"Condition: { GlobalKeyName: Nowhere int } OnCondition: Nowhere bool 1 } } } } }",
                           L"bad.anisys"));
    SkinNode* x = system->Runtime.FindNode(L"X");
    ASSERT_NE(nullptr, x);
    EXPECT_EQ(nullptr, x->Clip);
    EXPECT_TRUE(log.Contains("Error! LoadAnimationSystem animation with name <Missing> doesn't exist in anisys"));
    EXPECT_TRUE(log.Contains("variable with keyname <Nowhere> could not be found in anisys"));
    EXPECT_EQ(nullptr, x->Transitions[0]->Conditions[0]->EventTarget);
}

// Node names as wide as the field (49 characters) are one node wherever they are named; a
// longer name is cut to 49 the same way at each naming, so it is one node too.
TEST(AnimationSystemFile, FullWidthNodeNamesNameOneNode)
{
    // Length is what the text contains, Kept what the node's name holds afterwards; a name of 60
    // characters ends up as its first 49.
    struct Case { size_t Length; size_t Kept; };
    const Case cases[] = { { 48, 48 }, { 49, 49 }, { 60, 49 } };
    for (const Case& c : cases) {
        auto mesh = MakeMesh(1);
        AddClip(mesh.get(), L"Run", { { { 0, 0, 0 }, { 1, 0, 0 } } });
        auto system = MakeSystem(mesh.get());
        const std::wstring name(c.Length, L'n');
        // The name appears three times: as the node's own block, as the next node and as the
        // parent. If one place cut it to another length, the lookup would miss and a second node
        // would be made.
        ASSERT_EQ(0, ParseText(system.get(),
                               L"AnimationSystem: { SkinNodes: { SkinNode: " + name + L" { AnimationClipName: Run Transitions: { "
                               L"Transition: { NextNodeName: " + name + L" ParentNodeName: " + name + L" } } } } }",
                               L"wide.anisys"));
        ASSERT_EQ(1u, system->Runtime.Nodes.ElementNum()) << c.Length;
        SkinNode* node = system->Runtime.Nodes[0];
        EXPECT_EQ(c.Kept, wcslen(node->Name)) << c.Length;
        ASSERT_EQ(1u, node->Transitions.ElementNum());
        // The node's transition leads back to itself, which shows that the cut name in
        // NextNodeName found the existing node.
        EXPECT_EQ(node, node->Transitions[0]->Next) << c.Length;
        Release(system.get());
    }
}

TEST(AnimationSystemFile, ShippedBannerSystemRunsItsGustTransition)
{
    auto mesh = MakeMesh(3);
    ASSERT_TRUE(LoadAnimModel(&mesh->Animations, L"Data\\Models\\Banner\\Banner.ani", nullptr));
    mesh->AnimationLoadState = ANIMATION_LOADED;
    auto system = MakeSystem(mesh.get());
    system->Output->SkinMatrices.resize(3);
    system->Output->BoneTransforms.resize(3);
    MeshInstance instance;
    InitMeshInstance(&instance);
    // The instance only borrows the system, which the unique_ptr owns. The pointer is set back to
    // null before the end, so the instance goes out of scope without it.
    instance.Animation = system.get();
    LogCapture log;
    loadAnimationSystemFromFile(mesh.get(), L"Data\\Models\\Banner\\Banner.anisys", &instance);
    // The load call's result is not looked at here, so the log is where a problem with the shipped
    // file would show.
    EXPECT_FALSE(log.Contains("Error"));
    EXPECT_EQ(1, system->Version);
    InitAnimationAnimationSystem(system.get());
    AnimationSystemRuntime* r = &system->Runtime;
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_STREQ(L"Still", r->CurrentNode->Name);
    *static_cast<uint8_t*>(r->GetGlobalVariable(L"Gust")) = 1;
    // Two updates are needed: the first fires the transition and queues Flutter, the second makes
    // it current.
    UpdateAnimationSystem(r, 0.1f);
    UpdateAnimationSystem(r, 0.1f);
    EXPECT_STREQ(L"Flutter", r->CurrentNode->Name);
    EXPECT_EQ(1, *static_cast<int32_t*>(r->GetGlobalVariable(L"GustCount")));
    instance.Animation = nullptr;
    Release(system.get());
}

// A mesh reads its animation-system file once: its later instances parse the kept text,
// so a file changed meanwhile reaches only the instances made after the mesh gave its
// clips back; another mesh of the same file reads it itself. A missing file is reported
// for every instance, never kept.
TEST(AnimationSystemFile, TheFileIsReadOncePerMeshUntilTheMeshGivesItsClipsBack)
{
    const std::wstring path = L"AnisysFixtures\\kept.anisys";
    // Uses one word as both node and clip name, so the node's name alone tells which version of
    // the file a graph came from.
    const auto graph = [](const wchar_t* node) {
        return std::wstring(L"AnimationSystem: { SkinNodes: { SkinNode: ") + node + L" { AnimationClipName: " + node
               + L" } } }";
    };
    auto mesh = MakeMesh(1);
    auto other = MakeMesh(1);
    for (QE_Mesh* m : { mesh.get(), other.get() }) {
        AddClip(m, L"First", { { { 0, 0, 0 }, { 1, 0, 0 } } });
        AddClip(m, L"Second", { { { 0, 1, 0 }, { 1, 1, 0 } } });
    }
    // The node names each instance's graph got from the file.
    const auto nodeOf = [&](QE_Mesh* m) {
        // Each call makes a new system and instance, so calling this twice with one mesh stands
        // for two instances of that mesh. The system is never initialised, so its nodes can only
        // come from the file.
        auto system = MakeSystem(m);
        MeshInstance instance;
        InitMeshInstance(&instance);
        instance.Animation = system.get();
        loadAnimationSystemFromFile(m, path.c_str(), &instance);
        instance.Animation = nullptr;
        // The name is copied into a string before the system is destroyed on return. A graph
        // without exactly one node gives an empty name, which is what the missing file is expected
        // to produce.
        const std::wstring name = system->Runtime.Nodes.ElementNum() == 1 ? system->Runtime.Nodes[0]->Name : L"";
        Release(system.get());
        return name;
    };
    ASSERT_TRUE(WriteUtf16File(path, graph(L"First")));
    LogCapture log;
    EXPECT_EQ(L"First", nodeOf(mesh.get()));
    // From here the file says Second while the first mesh has kept the text with First, so each
    // result below shows whether a call used the kept text or the disk.
    ASSERT_TRUE(WriteUtf16File(path, graph(L"Second")));
    EXPECT_EQ(L"First", nodeOf(mesh.get())) << "the second instance read the file again";
    EXPECT_EQ(L"Second", nodeOf(other.get())) << "another mesh took the first mesh's text";
    ForgetAnimationSystemText(mesh.get());
    EXPECT_EQ(L"Second", nodeOf(mesh.get()));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();

    DeleteFileW(path.c_str());
    // Without this the mesh would still answer from its kept text and the missing file would go
    // unnoticed.
    ForgetAnimationSystemText(mesh.get());
    for (int i = 0; i < 2; i++) {
        // A new capture for each round, so the second round cannot pass on the message logged in
        // the first.
        LogCapture missing;
        EXPECT_EQ(L"", nodeOf(mesh.get()));
        EXPECT_TRUE(missing.Contains("provided path is not valid <AnisysFixtures\\kept.anisys>")) << missing.Text();
    }
    // Drops the kept texts while both meshes still exist; the other mesh has held its text since
    // its first load.
    ForgetAnimationSystemText(mesh.get());
    ForgetAnimationSystemText(other.get());
}

}  // namespace
