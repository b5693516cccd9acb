#pragma once
// Skeletons and animation clips of skinned meshes, and their ".ani" files. A skinned mesh
// carries one AnimationSet shared by all its instances: bones (208-byte records, the same
// in memory and in binary files) and named clips whose track k drives bone k.
//
// Binary ".ani": "bin", optional "ver" + int32, bone count B, B bone records, clip count C,
// then per clip a 128-unit name and per bone a 128-unit track name, a key count K and K
// 44-byte keys. Text ".ani": tokens "Bones:" { Bone: { Name: ParentId: Matrix: } ... },
// "Animations:" { TransformationSort: n  Animation: name { Bone: { Name: Keyframe: {
// Time: Position: Scale: RotationQuat: } } } }, and an optional trailing
// "AnimationSystem:" block that belongs to the animation-system reader.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Mesh;
class QE_TokenReader;
struct MeshInstance;
class AnimationSystem;                         // the per-instance animation state machine

const int32_t ANIMATION_MAX_BONES      = 128;  // the pose arrays hold 128 bones
const int32_t BONE_NAME_LENGTH         = 64;   // UTF-16 units with the terminator
const int32_t CLIP_NAME_LENGTH         = 128;
const int32_t ANIMATION_PATH_CAPACITY  = 260;

// Play modes of a clip and of its instances.
const int32_t CLIP_PLAY_FORWARD      = 1;
const int32_t CLIP_PLAY_BACKWARD     = 3;

// Animation load state of a mesh's set.
const int32_t ANIMATION_NOT_LOADED = 0;
const int32_t ANIMATION_LOADING    = 1;
const int32_t ANIMATION_LOADED     = 2;

struct SkeletonBone {
    wChar    Name[BONE_NAME_LENGTH];
    int32_t  ParentId;
    uint8_t  Reserved[12];
    float    BindMatrix[16];                   // a qeMatrix, row-major: kept plain so records copy as bytes

    SkeletonBone();
};
static_assert(sizeof(SkeletonBone) == 208, "bone records are stored raw in binary files");

struct AnimationKey {
    float Time;
    float Position[3];
    float Scale[3];
    float Rotation[4];                         // quaternion x y z w

    AnimationKey();
};
static_assert(sizeof(AnimationKey) == 44, "keys are stored raw in binary files");

class AnimationTrack {
public:
    CGrowableArray<AnimationKey> Keys;
    wChar   Name[CLIP_NAME_LENGTH];
    uint8_t Flag;                              // 1 when created

    AnimationTrack();
    float LastKeyTime() const;                 // 0 without keys
};

struct ClipInstance;                           // the animation runtime's per-system clip state

struct AnimationFileName {
    wChar Path[ANIMATION_PATH_CAPACITY];
};

// The record the text reader builds for each clip it reads, then hands to the mesh's set.
class AnimationClip {
public:
    CContainer<AnimationTrack> Tracks;         // capacity 32, step 16
    wChar         Name[CLIP_NAME_LENGTH];
    // The values a clip instance starts from. While a clip plays, its play mode,
    // root-motion flag and start are kept per animation system (ClipInstance): the clip
    // is shared by every instance of the mesh, so nothing changes these afterwards.
    int32_t       PlayMode = CLIP_PLAY_FORWARD;
    uint8_t       RootMotion = 0;
    float         StartTime = 0.0f;

    AnimationClip();
};

class AnimationSet {
public:
    CGrowableArray<SkeletonBone> Bones;
    CContainer<AnimationClip>    Clips;        // capacity 150, step 150

    AnimationSet();
    int32_t        GetBoneCount() const { return Bones.Size; }
    AnimationClip* GetAnimation(const wChar* name);   // exact name; "nullptr" is none without a line
    bool           AddAnimationIfUnique(AnimationClip* clip);
    void           ClearAnimationClips();
    void           ClearBones();
};

float GetClipLength(const AnimationClip* clip);

// What a text file's animation block sets beside the set: the transformation order of the
// instance's pose and the output's first clip name (both kept by the caller).
struct AnimationFileExtras {
    int32_t TransformationSort = 0;
    char    FirstClipName[256] = { 0 };        // the first clip name, low bytes only, when empty before
};

// Readers. Each answers false (with an "Error!" line) when the file cannot be opened or
// is damaged; what was read completely stays in the set, nothing is read past the data.
bool LoadAnimationFromFileBin(AnimationSet* set, const wChar* path);
bool LoadAnimModel(AnimationSet* set, const wChar* path, AnimationFileExtras* extras);

// Loads the mesh's animation files in order into its set (once per mesh: the load state
// goes 0 -> 1 -> 2). Binary files are told from text files by their first three bytes.
void LoadMeshAnimations(QE_Mesh* mesh);

// The mesh instance's animations: copies the file list (259 characters per path) and
// loads the set. The animation system itself belongs to the animation runtime.
int32_t LoadMeshInstanceAnimations(QE_Mesh* mesh, MeshInstance* instance, const wChar* const* paths, int32_t count);

// Lets go of the instance's animation system; when keepSet is false the mesh's bones and
// clips go too.
void ReleaseAnimationSystem(QE_Mesh* mesh, MeshInstance* instance, bool keepSet);
