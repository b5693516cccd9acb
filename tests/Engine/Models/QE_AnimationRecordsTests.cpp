// The records of the animation runtime: the container block every animation system
// builds with itself (six lists of capacity 150, its fields at 0) and how it is torn down,
// the skin-node record the animation-system reader builds for each node it reads, and the
// clip record the text animation reader builds for each clip.
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_TokenReader.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "TestDataFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

// This test program's new and delete count the blocks alive and, while a test asks for it
// on its own thread, write down the order in which blocks are freed.
static std::atomic<long> LiveBlockCount{ 0 };
static thread_local bool RecordFrees = false;
static void* FreedBlocks[8192];
static size_t FreedCount = 0;

void* operator new(size_t size)
{
    void* block = malloc(size ? size : 1);
    if (!block) {
        abort();
    }
    LiveBlockCount++;
    return block;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    void* block = malloc(size ? size : 1);
    LiveBlockCount += block ? 1 : 0;
    return block;
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept
{
    if (block) {
        if (RecordFrees && FreedCount < sizeof(FreedBlocks) / sizeof(FreedBlocks[0])) {
            FreedBlocks[FreedCount++] = block;
        }
        LiveBlockCount--;
        free(block);
    }
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// A graph with a variable of each kind, two nodes, a transition between them whose
// condition carries an event value of its own.
const wchar_t* const Graph =
    L"AnimationSystem: { GlobalStack: { BoolStack: { KeyName: Go Value: 0 } FloatStack: { KeyName: Speed Value: 1.5 } "
    L"IntStack: { KeyName: Count Value: 0 } wCharStack: { KeyName: Mood Value: calm } } SkinNodes: { SkinNode: Idle { "
    L"Transitions: { Transition: { NextNodeName: Wave ParentNodeName: Idle Conditions: { Conditions: { "
    L"ConditionOperator: == Condition: { GlobalKeyName: Go bool } Condition: { boolValue: 1 } OnCondition: Count int 7 "
    L"} } } } } SkinNode: Wave { CheckForNextAnimInterval: checkOnAnimationEnd ClipDuration: 2.5 } } }";

std::wstring WriteGraph(const wchar_t* name)
{
    const std::wstring path = std::wstring(L"RecordFixtures\\") + name;
    EXPECT_TRUE(WriteUtf16File(path, Graph));
    return path;
}

int32_t Parse(AnimationSystem* system, const std::wstring& path)
{
    QE_TokenReader in;
    EXPECT_TRUE(in.Open(path.c_str()));
    return system->ParseAnimationSystem(&in, path.c_str());
}

template <typename T>
void ExpectList(const CContainer<T>& list, uint32_t capacity, uint32_t growStep, const char* what)
{
    EXPECT_EQ(capacity, list.Capacity) << what;
    EXPECT_EQ(growStep, list.GrowStep) << what;
    EXPECT_EQ(0u, list.ElementNum()) << what;
}

size_t FreedAt(const void* block)
{
    for (size_t i = 0; i < FreedCount; i++) {
        if (FreedBlocks[i] == block) {
            return i;
        }
    }
    return (size_t)-1;
}

}   // namespace

// What each record holds when it is made, before any file fills it.
TEST(AnimationRecords, EachRecordStartsWithItsDefaults)
{
    AnimationSystem system(nullptr);
    const AnimationSystemRuntime& block = system.Runtime;
    EXPECT_EQ(&system.Runtime, system.GlobalConstants);
    ExpectList(block.Bools, 150, 150, "bool variables");
    ExpectList(block.Floats, 150, 150, "float variables");
    ExpectList(block.Ints, 150, 150, "int variables");
    ExpectList(block.Texts, 150, 150, "text variables");
    ExpectList(block.NodeStack, 150, 150, "node stack");
    ExpectList(block.Nodes, 150, 150, "skin nodes");
    EXPECT_EQ(0.0f, block.Clock);
    EXPECT_EQ(0, block.PlayState);
    EXPECT_EQ(nullptr, block.CurrentNode);
    EXPECT_EQ(nullptr, block.QueuedNode);

    SkinNode node;
    EXPECT_EQ(0, node.CheckMode);
    EXPECT_EQ(0, node.Name[0]);
    EXPECT_EQ(0.0f, node.StartTime);
    EXPECT_EQ(0.0f, node.ClipDuration);
    ExpectList(node.Transitions, 150, 150, "transitions");
    EXPECT_EQ(nullptr, node.Clip);

    AnimationClip clip;
    ExpectList(clip.Tracks, 32, 16, "tracks");
    EXPECT_EQ(0, clip.Name[0]);
    EXPECT_EQ(1, clip.PlayMode);
    EXPECT_EQ(0, clip.RootMotion);
    EXPECT_EQ(0.0f, clip.StartTime);
}

// The reader builds one skin-node record for each node it reads (a node a transition
// names too) and fills it from the file; what the file leaves out keeps its default.
TEST(AnimationRecords, TheReaderBuildsARecordPerNodeFilledFromTheFile)
{
    AnimationSystem system(nullptr);
    ASSERT_EQ(0, Parse(&system, WriteGraph(L"graph.anisys")));
    const CContainer<SkinNode>& nodes = system.Runtime.Nodes;
    ASSERT_EQ(2u, nodes.ElementNum());
    EXPECT_STREQ(L"Idle", nodes[0]->Name);
    EXPECT_EQ(0, nodes[0]->CheckMode);
    ASSERT_EQ(1u, nodes[0]->Transitions.ElementNum());
    EXPECT_EQ(nodes[1], nodes[0]->Transitions[0]->Next);
    EXPECT_STREQ(L"Wave", nodes[1]->Name);
    EXPECT_EQ(1, nodes[1]->CheckMode);
    EXPECT_FLOAT_EQ(2.5f, nodes[1]->ClipDuration);
    EXPECT_EQ(0u, nodes[1]->Transitions.ElementNum());
    EXPECT_EQ(1, system.NodesDefined);
}

// Each clip instance of a system starts from its clip's values.
TEST(AnimationRecords, AClipInstanceStartsFromItsClip)
{
    auto mesh = std::make_unique<QE_Mesh>();
    mesh->AnimationLoadState = ANIMATION_LOADED;
    AnimationClip* forward = mesh->Animations.Clips.Add(new AnimationClip());
    AnimationClip* backward = mesh->Animations.Clips.Add(new AnimationClip());
    backward->PlayMode = CLIP_PLAY_BACKWARD;
    backward->RootMotion = 1;
    AnimationSystem system(mesh.get());
    ASSERT_TRUE(BuildClipInstances(&system));
    EXPECT_EQ(CLIP_PLAY_FORWARD, FindClipInstance(forward, &system)->PlayMode);
    EXPECT_EQ(0, FindClipInstance(forward, &system)->RootMotion);
    EXPECT_EQ(CLIP_PLAY_BACKWARD, FindClipInstance(backward, &system)->PlayMode);
    EXPECT_EQ(1, FindClipInstance(backward, &system)->RootMotion);
    EXPECT_FLOAT_EQ(1.0f, FindClipInstance(backward, &system)->Weight);
}

// The block goes in reverse order of construction (skin nodes, node stack, then the text,
// int, float and bool variables), each list from its last element; a skin node goes depth
// first: the event value of a condition, the condition, its transition, then the node.
// Nothing stays behind.
TEST(AnimationRecords, TheBlockIsTornDownInReverseOrderAndDepthFirst)
{
    const std::wstring path = WriteGraph(L"teardown.anisys");
    for (int round = 0; round < 2; round++) {   // the first round wakes what is made once
        const long before = LiveBlockCount.load();
        auto* system = new AnimationSystem(nullptr);
        ASSERT_EQ(0, Parse(system, path));
        AnimationSystemRuntime& block = system->Runtime;
        block.NodeStack.AddNew();
        ASSERT_EQ(2u, block.Nodes.ElementNum());
        SkinNode* idle = block.Nodes[0];
        SkinNode* wave = block.Nodes[1];
        ASSERT_EQ(1u, idle->Transitions.ElementNum());
        Transition* transition = idle->Transitions[0];
        ASSERT_EQ(1u, transition->Conditions.ElementNum());
        Condition* condition = transition->Conditions[0];
        ASSERT_NE(nullptr, condition->EventInt);
        std::vector<const void*> order = { wave, condition->EventInt, condition, transition, idle,
                                                 block.NodeStack[0], block.Texts[0], block.Ints[0],
                                                 block.Floats[0], block.Bools[0] };
        const char* const names[] = { "the last node", "the event value", "the condition", "the transition",
                                      "the first node", "the stack entry", "the text variable",
                                      "the int variable", "the float variable", "the bool variable" };
        FreedCount = 0;
        RecordFrees = true;
        delete system;
        RecordFrees = false;
        for (size_t i = 0; i < order.size(); i++) {
            ASSERT_NE((size_t)-1, FreedAt(order[i])) << names[i] << " was not freed";
            if (i > 0) {
                EXPECT_LT(FreedAt(order[i - 1]), FreedAt(order[i])) << names[i - 1] << " before " << names[i];
            }
        }
        order.clear();
        order.shrink_to_fit();                 // the list of this test's own is no block left behind
        if (round == 1) {
            EXPECT_EQ(before, LiveBlockCount.load()) << "blocks left behind by the teardown";
        }
    }
}
