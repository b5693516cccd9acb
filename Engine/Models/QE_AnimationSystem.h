#pragma once
// The animation runtime of one skinned mesh instance: a graph of skin nodes (each plays a
// clip of the mesh's AnimationSet) joined by transitions that fire on conditions over the
// system's variables, a clock and play state, a stack of at most two clips being blended,
// and the pose that turns those clips into one skin matrix per bone.
//
// What changes while a clip plays (its start, blend, weight, play direction and
// root-motion flag) lives in the system's own ClipInstance records, never in the clip,
// which all instances of the mesh share.
//
// The ".anisys" text (also the block that ends a text ".ani" after "AnimationSystem:"):
//   AnimationSystem: { Version: n  GlobalStack: { BoolStack: { KeyName: k Value: v } ...
//   FloatStack: IntStack: wCharStack: }  SkinNodes: { SkinNode: name { AnimationClipName:
//   CheckForNextAnimInterval: ClipDuration: Transitions: { Transition: { NextNodeName:
//   ParentNodeName: PlayDirection: TransitionDuration: TransitionUpdateInterval:
//   updateRootBone: Conditions: { Conditions: { ConditionOperator: Condition: { ... }
//   Condition: { ... } OnCondition: ... } } } } } }  BlendShapeNodes: { } }

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Animation.h"
#include "QE_AnimationConditions.h"

#include <cstdint>
#include <vector>

class QE_Mesh;
class QE_TokenReader;
class AnimationSystem;
class SkinNode;

const int32_t SKIN_NODE_NAME         = 50;     // UTF-16 units, at most 49 characters
const int32_t NODE_STACK_NAME        = 100;    // clip names on the node stack, at most 98 characters
const int32_t POSE_LAYER_ENTRIES     = 256;    // bone x 2 + layer

struct ClipInstance {
    AnimationClip* Clip;
    float   StartTime;                         // clock when the clip was started
    float   BlendDuration;                     // seconds
    float   Weight;                            // 1 when created
    float   BlendStart;                        // clock when last pushed on the node stack
    int32_t PlayMode;                          // 0, 1 forward; 2, 3 backward
    uint8_t RootMotion;
};

class Transition {
public:
    Transition();
    int32_t               UpdateInterval;      // 0 every update, 1 only when the clip has ended
    CContainer<Condition> Conditions;
    float                 Duration;            // fraction of the next node's clip length
    SkinNode*             Next;
    SkinNode*             Parent;
    uint8_t               RootBone;
    int32_t               PlayDirection;       // 1 forward, 0 backward
};

class SkinNode {
public:
    SkinNode();
    int32_t                CheckMode;          // 0 every update, 1 when the clip has ended
    wChar                  Name[SKIN_NODE_NAME];
    float                  StartTime;
    float                  ClipDuration;       // 0: the clip's length
    float                  BlendTime;
    CContainer<Transition> Transitions;
    AnimationClip*         Clip;
};

struct NodeStackEntry {
    wChar Name[NODE_STACK_NAME];
};

// The runtime, the container block every AnimationSystem builds with itself: six lists of
// capacity 150 (the bool, float, int and text variables of the base class, then the node
// stack and the skin nodes) and its fields at 0. A skin node is the record the
// animation-system reader builds for each node it reads. ClearGlobalConstants tears the
// block down in reverse order of construction, each list from its last element: a skin
// node goes depth first (its transitions, each with its conditions, each condition with
// its one event value), the other elements plainly.
class AnimationSystemRuntime : public AnimationSystemGlobalConstants {
public:
    AnimationSystemRuntime();
    AnimationSystem*           Owner;
    SkinNode*                  CurrentNode;
    SkinNode*                  QueuedNode;
    CContainer<NodeStackEntry> NodeStack;
    CContainer<SkinNode>       Nodes;

    float GetClock() const { return Clock; }
    void  SetClock(float clock) { Clock = clock; }
    void  SetCurrentNode(SkinNode* node) { CurrentNode = node; }
    void  SetQueuedNode(SkinNode* node) { QueuedNode = node; }
    void  EmptyNodeStack() { NodeStack.DeleteAllPointers(); }
    void  ClearGlobalConstants();              // clock 0, no nodes, empty stacks and variables
    SkinNode* FindNode(const wChar* name) const;
};

struct PoseClipPair {
    AnimationClip* Clip;
    float          Time;
};

struct SkinnedPose {
    SkinnedPose();
    CContainer<PoseClipPair> Pairs;            // capacity 150, step 150
    std::vector<qeMatrix>    Local;            // one per bone
    int32_t                  SearchHint;
    qeMatrix                 Root;
    int32_t                  TransformationSort;
    AnimationSet             OwnSet;
    AnimationSet*            Set;
    AnimationSystem*         System;
    qeFloat4                 Scale[POSE_LAYER_ENTRIES];
    qeFloat4                 Position[POSE_LAYER_ENTRIES];
    qeFloat4                 Rotation[POSE_LAYER_ENTRIES];
};

struct MasterSkinnedModel {
    SkinnedPose*                      Pose;
    CGrowableArray<AnimationFileName> Paths;
};

struct AnimationOutput {
    char                  Name[256];           // the first clip name of the text animation file
    std::vector<qeMatrix> SkinMatrices;        // bind x local x root
    std::vector<qeMatrix> BoneTransforms;      // local x root
    AnimationOutput() { Name[0] = 0; }
};

class AnimationSystem {
public:
    explicit AnimationSystem(QE_Mesh* mesh);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    QE_Mesh*                 Mesh;
    int32_t                  Version;
    wChar                    Name[260];
    uint8_t                  NodesDefined;
    uint8_t                  Active;
    MasterSkinnedModel*      Master;
    AnimationOutput*         Output;
    AnimationSystemRuntime   Runtime;
    AnimationSystemRuntime*  GlobalConstants;  // &Runtime
    CContainer<ClipInstance> ClipInstances;    // capacity 150, step 150
    int32_t                  LastClipInstance; // look-up hint of FindClipInstance, per system

    AnimationSet* GetSet() const;              // the mesh's set, null without a mesh

    // Parses the graph from the reader's current position; 0, or 1 without a runtime.
    int32_t ParseAnimationSystem(QE_TokenReader* in, const wChar* path);
    void    LoadAnimationSystem(const wChar* path);
};

void MakeAnimationSystemInstance(MasterSkinnedModel** holder, AnimationSet* set, AnimationSystem* system);
void ReleaseMasterSkinnedModel(AnimationSystem* system, bool keepSet);

void InitAnimationAnimationSystem(AnimationSystem* system);
void UpdateAnimationSystem(AnimationSystemRuntime* runtime, float step);
void AdvanceAnimationTime(AnimationSystemRuntime* runtime, float step);
void SetAnimationState(AnimationSystemRuntime* runtime, int32_t state);
void AddSkinNodeToStack(AnimationSystemRuntime* runtime, SkinNode* node, bool setTime, float offset);
// Called when a transition leaves a node whose clip instance carries the root-motion flag,
// in the game: the owner of the system moves by its root bone (set by the characters).
extern void (*AnimationRootMotionStep)(AnimationSystem* system);
bool CanGoToNextNode(SkinNode* node, AnimationSystem* system, bool clipEnded);
bool TestTransitionConditions(Transition* transition, AnimationSystem* system);
void CheckTransitions(SkinNode* node, AnimationSystem* system);
bool BuildClipInstances(AnimationSystem* system);
ClipInstance* FindClipInstance(AnimationClip* clip, AnimationSystem* system);
// Plays the node named like the clip (gameplay's "play this clip"): at once, or blended
// in from the clip that played over blendTime seconds.
bool PlayAnimationClip(AnimationSystem* system, const wChar* clipName, float offset, float blendTime = 0.0f);

// Pose evaluation.
void ComputeSkinMatrices(SkinnedPose* pose, CContainer<NodeStackEntry>* stack, float clock, AnimationOutput* output);
void BlendClipPoses(SkinnedPose* pose, CContainer<PoseClipPair>* pairs, std::vector<qeMatrix>* local);
void EvaluateClips(SkinnedPose* pose, CContainer<PoseClipPair>* pairs, int32_t boneCount);

// The mesh's animation-system file into the instance's system (mesh creation calls it).
// The file is read once per mesh; its text is kept for the mesh's later instances until
// ForgetAnimationSystemText (the mesh gives its clips back).
void loadAnimationSystemFromFile(QE_Mesh* mesh, const wChar* path, MeshInstance* instance);
void ForgetAnimationSystemText(const QE_Mesh* mesh);
// A mesh without an animation-system file: the "AnimationSystem:" block that ends one of
// its text animation files, when one has one, into the instance's system (mesh creation
// calls it). A file that does not open or is binary is passed over; the block takes every
// node it finds. Answers the number of blocks parsed.
int32_t ReadAnimationBlocks(QE_Mesh* mesh, MeshInstance* instance);

// The transform (local x root) of a bone of an instance's last evaluated pose; false when
// the instance has no animation system or the index is beyond its bones.
bool GetAnimationBoneTransform(MeshInstance* instance, int32_t bone, qeMatrix* transform);
