#pragma once
// Mode 7 of the FBX import. A skinned model: the skeleton nodes of the scene become the
// bones of the new mesh's set (in tree order, each with the index of its nearest listed
// ancestor call as parent), the mesh children of the root become skinned vertices (the first
// three corners of each polygon, no y negation) with up to four bone weights each, the skin
// clusters' bind matrices inv(link) * transform * geometric become the bones' matrices, and
// the first animation stack is sampled at 30 frames per second into one clip (a track per
// bone, the bone's transform relative to the mesh node). The model is saved beside the FBX
// file and shown in the assembly editor. With animationOnly the clips alone go to the
// skinned mesh that the target element shows, their names made unique.
//
// The hand-over cuts "Armature|" from a clip's name, refuses a clip of 128 tracks or more (the
// pose holds 128 bones), orders each clip's tracks by the bones they drive and lists the
// mesh's ".ani" file once, however many clips or imports there are.

#include "QE_Types.h"
#include "QE_Math.h"
#include "ShadewrightState.h"

#include <memory>
#include <string>
#include <vector>

class FbxScene;
class FbxNode;
struct FbxAMatrix;
class QE_Mesh;
class QE_AssemblyMesh;
class AnimationSet;
class AnimationClip;
struct SkeletonBone;
struct VertexXYZNTUVSKINN;

// The skinned material every skinned subset's material is made from.
extern const wChar* const FBX_SKINNED_MATERIAL_FILE;   // "MorvaData\Models\DefaultMaterialSkinn.mtr"

QE_Mesh* ImportFbxSkinnedModel(FbxScene* scene, const wChar* path, QE_AssemblyMesh* target, bool animationOnly,
                               const qeMatrix& vertexMatrix, const qeMatrix& normalMatrix, const FbxImportOptions& options);

// Appends the skeleton nodes of the subtree to the set's bones; children are called with the
// list's length as index and this call's index as parent.
void ListSkeletonNodes(AnimationSet* set, FbxNode* node, int32_t depth, int32_t index, int32_t parent);
int32_t       GetSkinNodeIndex(const AnimationSet* set, const wChar* name);   // -1 when no bone has the name
SkeletonBone* FindSkinNode(AnimationSet* set, const wChar* name);

// One weight into the vertex's four slots: the first empty slot, else the smallest slot below
// it; the weight of a bone that is no skin node (-1) is left out. Then the weights divided by
// their sum; false (the weights kept at zero) for a vertex that no bone influences.
void AssignSkinWeight(VertexXYZNTUVSKINN& vertex, float weight, int32_t skinNode);
bool NormaliseSkinWeights(VertexXYZNTUVSKINN& vertex);
// A weight that can influence a vertex: a finite number above zero that a float holds.
bool IsUsableSkinWeight(double weight);

// The bone's track in the clip of the scene's first stack (made when the list has none of
// that name): one key per frame at 30 per second from the take's start to its stop frame.
// False when the scene has no stack or no take of its name, or the take spans more than
// MAX_TAKE_FRAMES frames (an hour: a damaged file's), with its "Error!" line.
constexpr int64_t MAX_TAKE_FRAMES = 30 * 60 * 60;
bool SampleBoneAnimation(FbxScene* scene, FbxNode* meshNode, const FbxAMatrix& geometry, FbxNode* link,
                         const std::wstring& boneName, std::vector<std::unique_ptr<AnimationClip>>* clips);

// A clip whose name a clip of the set has at position i is renamed to that name followed by i.
void MakeClipNameUnique(AnimationClip* clip, const AnimationSet* set);
