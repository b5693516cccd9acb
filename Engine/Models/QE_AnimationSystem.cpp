// The animation runtime, its ".anisys" reader and the pose (see QE_AnimationSystem.h).

#include "QE_AnimationSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// Copies at most capacity - 1 characters and always ends the copy with a zero, so capacity must be
// at least 1. A null source gives an empty string. With capacity 99, a name of 120 characters is
// cut to 98 and the terminator lands at index 98.
void CopyCutName(const wChar* source, wChar* destination, int capacity, bool logCut)
{
    size_t length = source ? wcslen(source) : 0;
    if (length >= (size_t)capacity) {
        if (logCut) {
            LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", source);
        }
        length = (size_t)capacity - 1;
    }
    if (length) {
        memcpy(destination, source, length * sizeof(wChar));
    }
    destination[length] = 0;
}

// Looks at the first character alone. An empty name counts as broken, because its first unit is
// the terminator, 0.
bool BrokenName(const wChar* name)
{
    return name[0] < 32 || name[0] > 128;
}

}   // namespace

// Records ------------------------------------------------------------------------------------

Transition::Transition()
    : UpdateInterval(0), Conditions(150, 150), Duration(0), Next(nullptr), Parent(nullptr), RootBone(1), PlayDirection(1)
{
}

SkinNode::SkinNode()
    : CheckMode(0), StartTime(0), ClipDuration(0), BlendTime(0), Transitions(150, 150), Clip(nullptr)
{
    Name[0] = 0;
}

AnimationSystemRuntime::AnimationSystemRuntime()
    : Owner(nullptr), CurrentNode(nullptr), QueuedNode(nullptr), NodeStack(150, 150), Nodes(150, 150)
{
}

namespace {

// Deletes the elements from the last to the first. The test i-- > 0 lets the unsigned index run
// down to 0 and stop there without wrapping, also for an empty list. The Items array itself stays;
// only the count goes back to 0.
template <typename T>
void DeleteFromLast(CContainer<T>& list)
{
    for (uint32_t i = list.ElementNum(); i-- > 0;) {
        delete list.Items[i];
        list.Items[i] = nullptr;
    }
    list.ElementCount = 0;
}

}   // namespace

// Can be called twice: the first call leaves every list empty, so the second finds nothing to
// delete. ReleaseAnimationSystem relies on this, since it calls this directly and the destructor
// of AnimationSystem calls it again.
void AnimationSystemRuntime::ClearGlobalConstants()
{
    Clock = 0;
    CurrentNode = nullptr;
    QueuedNode = nullptr;
    // Reverse order of construction: the conditions of the nodes point into the
    // variables, so the nodes go before them.
    DeleteFromLast(Nodes);
    DeleteFromLast(NodeStack);
    DeleteFromLast(Texts);
    DeleteFromLast(Ints);
    DeleteFromLast(Floats);
    DeleteFromLast(Bools);
}

// The comparison is exact, including case, and the first of several nodes with the same name wins.
// The name must not be null.
SkinNode* AnimationSystemRuntime::FindNode(const wChar* name) const
{
    for (uint32_t i = 0; i < Nodes.ElementNum(); i++) {
        if (wcscmp(Nodes[i]->Name, name) == 0) {
            return Nodes[i];
        }
    }
    return nullptr;
}

// Every layer entry starts as the neutral transform: scale 1, position 0 and the identity
// quaternion (0, 0, 0, 1). A bone whose track has no keys is passed over by EvaluateClips, so
// these values are what it shows until something writes its entry.
SkinnedPose::SkinnedPose()
    : Pairs(150, 150), SearchHint(0), TransformationSort(0), Set(nullptr), System(nullptr)
{
    MakeIdentityMatrix(Root);
    for (int i = 0; i < POSE_LAYER_ENTRIES; i++) {
        Scale[i] = qeFloat4(1, 1, 1, 0);
        Position[i] = qeFloat4(0, 0, 0, 0);
        Rotation[i] = qeFloat4(0, 0, 0, 1);
    }
}

AnimationSystem::AnimationSystem(QE_Mesh* mesh)
    : Mesh(mesh), Version(0), NodesDefined(0), Active(0), Master(nullptr), Output(nullptr),
      GlobalConstants(&Runtime), ClipInstances(150, 150), LastClipInstance(0)
{
    Name[0] = 0;
    // The runtime reaches the mesh, the clip instances and the output through this pointer;
    // UpdateAnimationSystem returns at once without it.
    Runtime.Owner = this;
}

AnimationSystem::~AnimationSystem()
{
    // ReleaseAnimationSystem sets Active to 0 before it deletes the system, so this message means
    // the system was deleted by another way while still active.
    if (Active) {
        LogMessage(L"Animation System, has not been released");
    }
    ClipInstances.DeleteAllPointers();
    Runtime.ClearGlobalConstants();
    delete Output;
    Output = nullptr;
    // The set is kept here because it belongs to the mesh and its other instances use it. After
    // ReleaseAnimationSystem the master is already null and this call does nothing.
    ReleaseMasterSkinnedModel(this, true);
}

AnimationSet* AnimationSystem::GetSet() const
{
    return Mesh ? &Mesh->Animations : nullptr;
}

void MakeAnimationSystemInstance(MasterSkinnedModel** holder, AnimationSet* set, AnimationSystem* system)
{
    if (!*holder) {
        *holder = new MasterSkinnedModel();
        (*holder)->Pose = nullptr;
    }
    // A holder that already exists keeps its master but gets a fresh pose. For a new master the
    // pose was just set to null, which makes this delete harmless.
    delete (*holder)->Pose;
    SkinnedPose* pose = new SkinnedPose();
    pose->Set = set;
    pose->System = system;
    (*holder)->Pose = pose;
    (*holder)->Paths.Clear();
}

// With keepSet false the mesh's shared clips and bones go too, and the load state returns to not
// loaded, so BuildClipInstances builds no records from the emptied set. Without a master the
// function returns before it touches the set.
void ReleaseMasterSkinnedModel(AnimationSystem* system, bool keepSet)
{
    MasterSkinnedModel* master = system->Master;
    if (!master) {
        return;
    }
    if (!keepSet && system->Mesh) {
        system->Mesh->Animations.ClearAnimationClips();
        system->Mesh->Animations.ClearBones();
        system->Mesh->AnimationLoadState = ANIMATION_NOT_LOADED;
    }
    delete master->Pose;
    master->Paths.Clear();
    delete master;
    system->Master = nullptr;
}

// Clip instances ---------------------------------------------------------------------------------

bool BuildClipInstances(AnimationSystem* system)
{
    AnimationSet* set = system->GetSet();
    if (system->ClipInstances.ElementNum() == 0 && set && system->Mesh->AnimationLoadState == ANIMATION_LOADED) {
        for (uint32_t i = 0; i < set->Clips.ElementNum(); i++) {
            ClipInstance* instance = system->ClipInstances.AddNew();
            instance->Clip = set->Clips[i];
            instance->Weight = 1.0f;
            instance->PlayMode = set->Clips[i]->PlayMode;
            instance->RootMotion = set->Clips[i]->RootMotion;
            instance->StartTime = set->Clips[i]->StartTime;
        }
    }
    return system->ClipInstances.ElementNum() > 0;
}

ClipInstance* FindClipInstance(AnimationClip* clip, AnimationSystem* system)
{
    // The hint belongs to the system, so two systems updated on two threads never hand
    // each other their instances.
    CContainer<ClipInstance>& list = system->ClipInstances;
    const uint32_t count = list.ElementNum();
    if (!clip || count == 0) {
        return nullptr;
    }
    // A negative hint becomes a very large unsigned number and fails the range test below, so the
    // search falls back to the full scan.
    const uint32_t hint = (uint32_t)system->LastClipInstance;
    if (hint < count && list[hint]->Clip == clip) {
        return list[hint];
    }
    for (uint32_t i = 0; i < count; i++) {
        if (list[i]->Clip == clip) {
            system->LastClipInstance = (int32_t)i;
            return list[i];
        }
    }
    return nullptr;
}

// Runtime ---------------------------------------------------------------------------------------

void AdvanceAnimationTime(AnimationSystemRuntime* r, float step)
{
    if (r->PlayState == 0) {
        r->Clock += step;
    } else if (r->PlayState == 2) {
        r->Clock = 0;
        if (r->CurrentNode) {
            r->CurrentNode->StartTime = 0;
            if (r->CurrentNode->Clip && r->Owner && r->Owner->ClipInstances.ElementNum() > 0) {
                ClipInstance* instance = FindClipInstance(r->CurrentNode->Clip, r->Owner);
                if (instance) {
                    instance->StartTime = 0;
                }
            }
        }
    }
}

// The call with step 0 applies a rewind at once instead of at the next update, and moves nothing
// in the other states. Without a current node the request is dropped; that includes the time
// between InitAnimationAnimationSystem and the first update, when the first node is still queued.
void SetAnimationState(AnimationSystemRuntime* r, int32_t state)
{
    if (r && r->CurrentNode) {
        r->PlayState = state;
        AdvanceAnimationTime(r, 0);
    }
}

// Pushes the node's clip as the next layer; the caller empties the stack first when the clip is to
// replace what plays. The runtime must have an owner. With setTime false the clip keeps its own
// start time, which is how an outgoing clip goes on playing beneath a blend.
void AddSkinNodeToStack(AnimationSystemRuntime* r, SkinNode* node, bool setTime, float offset)
{
    AnimationSystem* system = r->Owner;
    if (!node || !node->Clip || !BuildClipInstances(system)) {
        return;
    }
    ClipInstance* instance = FindClipInstance(node->Clip, system);
    NodeStackEntry* entry = new NodeStackEntry();
    // The entry holds the clip's name rather than a pointer, and ComputeSkinMatrices looks the
    // clip up by that name in every update.
    CopyCutName(node->Clip->Name, entry->Name, NODE_STACK_NAME - 1, false);
    bool known = false;
    AnimationSet* set = system->GetSet();
    for (uint32_t i = 0; set && i < set->Clips.ElementNum(); i++) {
        known = known || wcscmp(set->Clips[i]->Name, entry->Name) == 0;
    }
    // An unmatched name is logged but still pushed; ComputeSkinMatrices passes over entries it
    // can't find in the set.
    if (!known) {
        LogMessage(L"Error! AddSkinNodeToStack clip = NULL");
    }
    r->NodeStack.Add(entry);
    if (setTime) {
        // A negative offset starts the clip part way in: at clock 10 with offset -0.5 the start is
        // 9.5, so the clip is evaluated at 0.5 seconds.
        node->StartTime = r->Clock + offset;
        if (instance) {
            instance->StartTime = r->Clock + offset;
        }
    }
    if (instance) {
        // Set even when setTime is false, since the weight of a blend is measured from the push
        // and not from the start of the clip.
        instance->BlendStart = r->Clock;
    }
}

// The conditions are alternatives: the first one that holds is enough, and those after it are not
// evaluated. An empty list passes. This is more than a test, because the condition that holds has
// its triggers consumed and its event run before the caller decides about the move.
bool TestTransitionConditions(Transition* transition, AnimationSystem* system)
{
    const uint32_t count = transition->Conditions.ElementNum();
    if (count == 0) {
        return true;
    }
    for (uint32_t c = 0; c < count; c++) {
        Condition* condition = transition->Conditions[c];
        bool error = false;
        if (!condition->Compare(&error)) {
            continue;
        }
        if (error) {
            LogMessage(L"Error! CanGoToNextNode %d", (int)c);
        }
        ConsumeTrigger(&condition->Left, &system->Runtime);
        ConsumeTrigger(&condition->Right, &system->Runtime);
        condition->ExecuteOnConditionEvent();
        return true;
    }
    return false;
}

// Null until it is assigned, so CanGoToNextNode tests it before the call.
void (*AnimationRootMotionStep)(AnimationSystem* system) = nullptr;

// Tries the transitions in list order, and the first whose conditions pass decides the result,
// even when it then answers false; later ones are not tried. On success the node stack already
// holds the new clips, while the next node is merely queued, and UpdateAnimationSystem makes it
// current in the following update.
bool CanGoToNextNode(SkinNode* node, AnimationSystem* system, bool clipEnded)
{
    AnimationSystemRuntime* r = &system->Runtime;
    for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
        Transition* transition = node->Transitions[t];
        if (transition->UpdateInterval == 1 && !clipEnded) {
            continue;
        }
        if (!TestTransitionConditions(transition, system)) {
            continue;
        }
        SkinNode* next = transition->Next;
        SkinNode* parent = transition->Parent;
        if (!next) {
            return false;
        }
        // A node without a clip has nothing to push, so the stack is left empty and no new pose is
        // computed until another node fills it.
        if (!next->Clip) {
            r->EmptyNodeStack();
            r->QueuedNode = next;
            return true;
        }
        BuildClipInstances(system);
        ClipInstance* nextInstance = FindClipInstance(next->Clip, system);
        if (nextInstance) {
            // Any PlayDirection other than 0 or 1 leaves the instance's play mode as it was.
            if (transition->PlayDirection == 0) {
                nextInstance->PlayMode = CLIP_PLAY_BACKWARD;
            } else if (transition->PlayDirection == 1) {
                nextInstance->PlayMode = CLIP_PLAY_FORWARD;
            }
        }
        // Leaving a clip that carries its root motion moves the owner by it (characters);
        // only in the game, where owners walk by their clips.
        if (AnimationRootMotionStep && QEngine && QEngine->ApplicationKind == 2 && node->Clip) {
            const ClipInstance* leaving = FindClipInstance(node->Clip, system);
            if (leaving && leaving->RootMotion) {
                AnimationRootMotionStep(system);
            }
        }
        const float length = GetClipLength(next->Clip);
        // Duration is a fraction of the next clip's length: 0.2 on a clip of 2 seconds gives a
        // blend of 0.4 seconds. Below 0.01 the change is immediate and takes the branch at the
        // end.
        if (transition->Duration >= 0.01f) {
            if (system->ClipInstances.ElementNum() == 0) {
                return false;
            }
            if (next == parent && nextInstance) {
                // A transition back to its own parent restarts the clip, so it has to wait until
                // the clip has played through. With a length of 2 and a start at 10, clock 11.5
                // answers false and clock 12.1 restarts it.
                if (!(r->Clock - next->StartTime > length)) {
                    return false;
                }
                r->EmptyNodeStack();
                next->BlendTime = length * transition->Duration;
            } else {
                r->EmptyNodeStack();
                next->BlendTime = length * transition->Duration;
                if (nextInstance) {
                    nextInstance->BlendDuration = next->BlendTime;
                }
            }
            // The parent must be pushed before the next node: the first entry is the base layer
            // and the second is blended over it. It is pushed without a new start time, so it
            // continues from where it was.
            if (parent && parent->Clip) {
                ClipInstance* parentInstance = FindClipInstance(parent->Clip, system);
                if (parentInstance) {
                    parentInstance->BlendDuration = next->BlendTime;
                    parentInstance->RootMotion = transition->RootBone;
                }
                AddSkinNodeToStack(r, parent, false, 0);
            }
            AddSkinNodeToStack(r, next, true, 0);
        } else {
            if (next == parent && !(r->Clock - next->StartTime > length)) {
                return false;
            }
            r->EmptyNodeStack();
            AddSkinNodeToStack(r, next, true, 0);
        }
        r->QueuedNode = next;
        return true;
    }
    return false;
}

// No transition is tested while the node is still blending in: with a start at 10 and a BlendTime
// of 0.4, nothing happens up to clock 10.4. This keeps a second transition from emptying the stack
// in the middle of a blend.
void CheckTransitions(SkinNode* node, AnimationSystem* system)
{
    AnimationSystemRuntime* r = &system->Runtime;
    const float elapsed = r->Clock - node->StartTime;
    if (!(elapsed > node->BlendTime)) {
        return;
    }
    const float length = node->Clip ? GetClipLength(node->Clip) : 0.0f;
    // Mode 0 tests in every update and passes on whether the clip has ended, so transitions with
    // UpdateInterval 1 still wait. A node without a clip counts as not ended.
    if (node->CheckMode == 0) {
        CanGoToNextNode(node, system, node->Clip && elapsed > length);
    } else if (node->CheckMode == 1 && node->Clip) {
        // A ClipDuration above 0 can end the clip early but not extend it: 1 on a clip of 3
        // seconds ends it after 1 second, while 5 still ends it after 3.
        if ((node->ClipDuration > 0 && elapsed > node->ClipDuration) || elapsed > length) {
            CanGoToNextNode(node, system, true);
        }
    }
}

// One step of an instance. The order matters: the clock moves first, then the node queued by the
// previous update becomes current, then its transitions are tested, and the pose comes last so
// that it shows any clips those transitions have just pushed. Nothing happens until the mesh's
// animations are loaded and the system is active.
void UpdateAnimationSystem(AnimationSystemRuntime* r, float step)
{
    if (!r || !r->Owner) {
        return;
    }
    AnimationSystem* system = r->Owner;
    if (!system->Mesh || system->Mesh->AnimationLoadState != ANIMATION_LOADED || !system->Active) {
        return;
    }
    const size_t bones = (size_t)system->Mesh->Animations.GetBoneCount();
    if (system->Output) {
        // The arrays are sized once, when still empty; ComputeSkinMatrices stops at their end.
        if (system->Output->SkinMatrices.empty()) {
            system->Output->SkinMatrices.resize(bones);
        }
        if (system->Output->BoneTransforms.empty()) {
            system->Output->BoneTransforms.resize(bones);
        }
    }
    AdvanceAnimationTime(r, step);
    if (r->QueuedNode) {
        r->CurrentNode = r->QueuedNode;
        r->QueuedNode = nullptr;
    }
    if (r->CurrentNode) {
        CheckTransitions(r->CurrentNode, system);
    }
    if (r->NodeStack.ElementNum() > 0 && system->Master && system->Master->Pose && system->Output) {
        ComputeSkinMatrices(system->Master->Pose, &r->NodeStack, r->Clock, system->Output);
    }
}

// Makes the system ready to play and starts its first node. When no graph was defined it builds a
// default one: a node per clip, joined in a ring, so the clips play one after another for ever.
void InitAnimationAnimationSystem(AnimationSystem* system)
{
    AnimationSystemRuntime* r = &system->Runtime;
    AnimationSet* set = system->GetSet();
    if (!system->NodesDefined && set) {
        const uint32_t clips = set->Clips.ElementNum();
        for (uint32_t i = 0; i < clips; i++) {
            SkinNode* node = r->Nodes.AddNew();
            // Mode 1 together with a transition that has no conditions moves on as soon as the
            // clip has ended.
            node->CheckMode = 1;
            node->StartTime = r->Clock;
            node->Clip = set->Clips[i];
            if (BrokenName(node->Clip->Name)) {
                LogMessage(L"Error! InitAnimationAnimationSystem animation name is broken.");
            }
            CopyCutName(node->Clip->Name, node->Name, 49, false);
        }
        // A second loop is needed because each transition points to the node after it, which must
        // exist by then. The modulo closes the ring: with 3 clips node 2 leads to node 0, and a
        // single clip leads to itself and so repeats.
        for (uint32_t i = 0; i < clips; i++) {
            Transition* transition = r->Nodes[i]->Transitions.AddNew();
            transition->Duration = 0.2f;
            transition->Next = r->Nodes[(i + 1) % clips];
            transition->Parent = r->Nodes[i];
            transition->RootBone = 0;
            transition->PlayDirection = 1;
        }
    }
    // Marks the graph as present, so another call does not add the default nodes again.
    system->NodesDefined = 1;
    // The clock goes to 0 before the first node is pushed, since the push takes the clip's start
    // time from it.
    r->Clock = 0;
    if (r->Nodes.ElementNum() > 0) {
        r->QueuedNode = r->Nodes[0];
        if (r->Nodes[0]->Clip) {
            AddSkinNodeToStack(r, r->Nodes[0], true, 0);
        }
    }
    system->Active = 1;
}

// Jumps straight to a node without asking its transitions. An unknown name answers false and
// leaves the system unchanged. A node without a clip becomes current, but the stack keeps what it
// showed.
bool PlayAnimationClip(AnimationSystem* system, const wChar* clipName, float offset, float blendTime)
{
    AnimationSystemRuntime* r = &system->Runtime;
    SkinNode* node = r->FindNode(clipName);
    if (!node) {
        return false;
    }
    // The clip that shows now: a node queued by the last transition has not been taken
    // over by an update yet, but its clip is the one on top of the stack.
    SkinNode* previous = r->QueuedNode ? r->QueuedNode : r->CurrentNode;
    // A node left in the queue would replace the requested one at the next update.
    r->QueuedNode = nullptr;
    r->CurrentNode = node;
    if (node->Clip) {
        r->EmptyNodeStack();
        // With a blend time the clip that played stays beneath as the first layer, where
        // it keeps its own time, and the new clip's weight grows from 0 to 1 over the
        // blend; the same clip again, or no clip before, starts at once.
        if (blendTime > 0.0f && previous && previous != node && previous->Clip && BuildClipInstances(system)) {
            ClipInstance* from = FindClipInstance(previous->Clip, system);
            ClipInstance* to = FindClipInstance(node->Clip, system);
            if (from && to && from != to) {
                // Both instances get the blend time, though ComputeSkinMatrices reads the one of
                // the upper layer. The node's BlendTime, set below, makes CheckTransitions hold
                // back until the blend is over.
                from->BlendDuration = blendTime;
                to->BlendDuration = blendTime;
                to->Weight = 1.0f;
                node->BlendTime = blendTime;
                AddSkinNodeToStack(r, previous, false, 0);
            }
        }
        AddSkinNodeToStack(r, node, true, offset);
    }
    // Playing a clip also starts the clock again if the system was paused or stopped.
    r->PlayState = 0;
    return true;
}

// Frees the instance's system and leaves its pointer null. The instance must not be null. Pass
// keepSet true while other instances still use the mesh's clips; false gives up the clips, the
// bones and the kept text of the animation-system file as well.
void ReleaseAnimationSystem(QE_Mesh* mesh, MeshInstance* instance, bool keepSet)
{
    if (!keepSet && mesh) {
        ForgetAnimationSystemText(mesh);
    }
    AnimationSystem* system = instance->Animation;
    if (system) {
        system->Active = 0;
        system->Runtime.ClearGlobalConstants();
        delete system->Output;
        system->Output = nullptr;
        ReleaseMasterSkinnedModel(system, keepSet);
        delete system;
    } else if (!keepSet && mesh) {
        // Without a system there is no ReleaseMasterSkinnedModel call to empty the set, so the
        // same three steps are done here.
        mesh->Animations.ClearAnimationClips();
        mesh->Animations.ClearBones();
        mesh->AnimationLoadState = ANIMATION_NOT_LOADED;
    }
    instance->Animation = nullptr;
}

// Pose ---------------------------------------------------------------------------------------

namespace {

qeFloat4 Lerp4(const qeFloat4& a, const qeFloat4& b, float h)
{
    return a + (b - a) * h;
}

void TakeKey(SkinnedPose* pose, int32_t entry, const AnimationKey& key)
{
    pose->Scale[entry] = qeFloat4(key.Scale[0], key.Scale[1], key.Scale[2], 0);
    pose->Position[entry] = qeFloat4(key.Position[0], key.Position[1], key.Position[2], 0);
    pose->Rotation[entry] = qeFloat4(key.Rotation[0], key.Rotation[1], key.Rotation[2], key.Rotation[3]);
}

}   // namespace

// Samples each clip at its time and stores the result per bone at index bone x 2 + layer; bone 5
// of the second clip goes to entry 11. Times outside the keys are clamped to the first or last
// key, and between two keys scale and position are interpolated linearly and rotation spherically.
void EvaluateClips(SkinnedPose* pose, CContainer<PoseClipPair>* pairs, int32_t boneCount)
{
    // Two layers per bone: a third clip would write the next bone's base layer.
    const uint32_t layers = pairs->ElementNum() < 2 ? pairs->ElementNum() : 2;
    for (uint32_t j = 0; j < layers; j++) {
        const PoseClipPair* pair = (*pairs)[j];
        const AnimationClip* clip = pair->Clip;
        const float m = pair->Time;
        for (int32_t k = 0; k < boneCount && k < (int32_t)clip->Tracks.ElementNum() && k < ANIMATION_MAX_BONES; k++) {
            const CGrowableArray<AnimationKey>& keys = clip->Tracks[(uint32_t)k]->Keys;
            const int32_t n = keys.Size;
            const int32_t entry = k * 2 + (int32_t)j;
            if (n == 0) {
                continue;
            }
            // This test and the next one also settle a track with a single key, so the search
            // below works with at least two.
            if (m <= keys.Data[0].Time) {
                TakeKey(pose, entry, keys.Data[0]);
                continue;
            }
            if (m >= keys.Data[n - 1].Time) {
                TakeKey(pose, entry, keys.Data[n - 1]);
                continue;
            }
            int32_t found = -1;
            // The hint is the key interval found last, whichever bone it came from, as
            // neighbouring tracks often share key times. It is dropped when it lies beyond this
            // track. The search runs from the hint to the end and then from 0 up to the hint: with
            // keys at 0, 1, 2, 3, hint 2 and time 0.5, it tries interval 2 and then finds interval
            // 0.
            const int32_t hint = pose->SearchHint >= 0 && pose->SearchHint <= n - 2 ? pose->SearchHint : 0;
            for (int32_t i = hint; i <= n - 2 && found < 0; i++) {
                if (keys.Data[i].Time <= m && m <= keys.Data[i + 1].Time) {
                    found = i;
                }
            }
            for (int32_t i = 0; i < hint && found < 0; i++) {
                if (keys.Data[i].Time <= m && m <= keys.Data[i + 1].Time) {
                    found = i;
                }
            }
            if (found < 0) {
                continue;
            }
            pose->SearchHint = found;
            const AnimationKey& a = keys.Data[found];
            const AnimationKey& b = keys.Data[found + 1];
            const float span = b.Time - a.Time;
            // With keys at 1.0 and 1.5 and time 1.2, h is 0.4. Two keys at the same time would
            // divide by zero, so the earlier one is taken as it is.
            const float h = span > 0 ? (m - a.Time) / span : 0.0f;
            pose->Scale[entry] = Lerp4(qeFloat4(a.Scale[0], a.Scale[1], a.Scale[2], 0),
                                       qeFloat4(b.Scale[0], b.Scale[1], b.Scale[2], 0), h);
            pose->Position[entry] = Lerp4(qeFloat4(a.Position[0], a.Position[1], a.Position[2], 0),
                                          qeFloat4(b.Position[0], b.Position[1], b.Position[2], 0), h);
            pose->Rotation[entry] =
                QuaternionSlerp(qeFloat4(a.Rotation[0], a.Rotation[1], a.Rotation[2], a.Rotation[3]),
                                qeFloat4(b.Rotation[0], b.Rotation[1], b.Rotation[2], b.Rotation[3]), h);
        }
    }
}

// Mixes the second layer into the first, in place, and then builds one local matrix per bone from
// the first. With a single clip the blending loop does not run and that clip is used in full.
void BlendClipPoses(SkinnedPose* pose, CContainer<PoseClipPair>* pairs, std::vector<qeMatrix>* local)
{
    int32_t bones = (int32_t)local->size();
    if (bones > ANIMATION_MAX_BONES) {
        bones = ANIMATION_MAX_BONES;
    }
    EvaluateClips(pose, pairs, bones);
    AnimationSystem* system = pose->System;
    const uint32_t layers = pairs->ElementNum() < 2 ? pairs->ElementNum() : 2;
    for (uint32_t i = 1; i < layers; i++) {
        const PoseClipPair* pair = (*pairs)[i];
        ClipInstance* instance = system ? FindClipInstance(pair->Clip, system) : nullptr;
        // Weight belongs to the layer beneath, so the share of the upper clip is its complement: a
        // weight of 0.75 mixes in 0.25 of it. An instance that isn't found counts as weight 1,
        // which leaves the base layer alone.
        const float a = 1.0f - (instance ? instance->Weight : 1.0f);
        int32_t n = (int32_t)pair->Clip->Tracks.ElementNum();
        if (n > bones) {
            n = bones;
        }
        if (a != 0.0f) {
            for (int32_t b = 0; b < n; b++) {
                // Tracks with two keys or fewer don't take part in the blend; the bone keeps the
                // value of the base layer.
                if (pair->Clip->Tracks[(uint32_t)b]->Keys.Size <= 2) {
                    continue;
                }
                const int32_t base = b * 2;
                const int32_t over = b * 2 + (int32_t)i;
                pose->Scale[base] = Lerp4(pose->Scale[base], pose->Scale[over], a);
                pose->Position[base] = Lerp4(pose->Position[base], pose->Position[over], a);
                pose->Rotation[base] = QuaternionSlerp(pose->Rotation[base], pose->Rotation[over], a);
            }
        }
        bones = n;
    }
    for (int32_t b = 0; b < bones; b++) {
        const qeFloat4& s = pose->Scale[b * 2];
        const qeFloat4& p = pose->Position[b * 2];
        MatrixAffineTransformation((*local)[(size_t)b], qeFloat3(s.x, s.y, s.z), qeFloat3(0, 0, 0),
                                   pose->Rotation[b * 2], qeFloat3(p.x, p.y, p.z));
    }
}

// Turns the clip names on the stack into pairs of clip and local time, has them blended into local
// matrices, and writes the two matrices per bone to the output. When it returns early the output
// keeps the previous pose.
void ComputeSkinMatrices(SkinnedPose* pose, CContainer<NodeStackEntry>* stack, float clock, AnimationOutput* output)
{
    if (!pose || !stack || stack->ElementNum() == 0 || !pose->Set) {
        return;
    }
    AnimationSet* set = pose->Set;
    AnimationSystem* system = pose->System;
    if (pose->Local.empty()) {
        pose->Local.resize((size_t)set->GetBoneCount());
    }
    if (!system || !BuildClipInstances(system)) {
        return;
    }
    // Counts the pairs in use apart from j, so an entry whose clip isn't found leaves no gap.
    uint32_t filled = 0;
    for (uint32_t j = 0; j < stack->ElementNum(); j++) {
        AnimationClip* clip = nullptr;
        for (uint32_t c = 0; c < set->Clips.ElementNum() && !clip; c++) {
            if (wcscmp(set->Clips[c]->Name, (*stack)[j]->Name) == 0) {
                clip = set->Clips[c];
            }
        }
        if (!clip) {
            continue;
        }
        ClipInstance* instance = FindClipInstance(clip, system);
        const float length = GetClipLength(clip);
        float t = clock - (instance ? instance->StartTime : 0.0f);
        // Past its end a clip holds its last frame; starting it again is up to the transitions.
        if (t > length) {
            t = length;
        }
        if (j > 0 && instance) {
            const float d = instance->BlendDuration;
            float weight = 0;
            // A blend duration of practically zero would divide by zero; the weight stays 0 and
            // the upper clip counts in full. Otherwise the weight falls from 1 to 0: with a
            // duration of 0.4 and a start at 10, clock 10.1 gives 0.75. The clamp below holds it
            // at 0 once the blend is over.
            if (!(std::fabs(d) - 0.00001f <= 0)) {
                weight = 1.0f - (clock - instance->BlendStart) / d;
            }
            // The weight is that of the layer beneath: 1 - weight is how far the clip
            // blending in has come.
            instance->Weight = weight > 0 ? weight : 0.0f;
        }
        PoseClipPair* pair = filled < pose->Pairs.ElementNum() ? pose->Pairs[filled] : pose->Pairs.AddNew();
        pair->Clip = clip;
        const int32_t mode = instance ? instance->PlayMode : CLIP_PLAY_FORWARD;
        if (mode == 0 || mode == 1) {
            pair->Time = t;
        } else if (mode == 2 || mode == 3) {
            // Backward play mirrors the time: 0.5 seconds into a clip of 2 seconds samples it at
            // 1.5.
            pair->Time = length - t;
        }
        filled++;
    }
    // Pairs are reused between updates, so those left from a longer stack are removed, or an old
    // clip would still be blended in.
    while (pose->Pairs.ElementNum() > filled) {
        pose->Pairs.DeleteElementOrder(pose->Pairs.ElementNum() - 1);
    }
    BlendClipPoses(pose, &pose->Pairs, &pose->Local);
    for (int32_t b = 0; b < set->GetBoneCount(); b++) {
        if ((size_t)b >= output->SkinMatrices.size() || (size_t)b >= output->BoneTransforms.size()
            || (size_t)b >= pose->Local.size()) {
            break;
        }
        // No parent bone is multiplied in here: each local matrix is combined with the root alone.
        MatrixMultiply(output->BoneTransforms[(size_t)b], pose->Local[(size_t)b], pose->Root);
        qeMatrix bind;
        memcpy(bind.m, set->Bones[b].BindMatrix, 64);
        MatrixMultiply(output->SkinMatrices[(size_t)b], bind, output->BoneTransforms[(size_t)b]);
    }
}

// On false the target is left untouched. Before the first update has sized the output, every index
// is out of range and the answer is false.
bool GetAnimationBoneTransform(MeshInstance* instance, int32_t bone, qeMatrix* transform)
{
    if (!instance || !instance->Animation || !instance->Animation->Output || bone < 0 || !transform) {
        return false;
    }
    const std::vector<qeMatrix>& bones = instance->Animation->Output->BoneTransforms;
    if ((size_t)bone >= bones.size()) {
        return false;
    }
    *transform = bones[(size_t)bone];
    return true;
}
