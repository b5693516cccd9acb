// The skinned import and the animation import of an FBX scene (see ShadewrightImportSkinned.h).

#include "ShadewrightImportSkinned.h"
#include <cfloat>
#include "ShadewrightImportFbx.h"
#include "ShadewrightSkinModel.h"
#include "Shadewright.h"
#include "ShadewrightState.h"
#include "PanelMenu.h"
#include "PanelStandIns.h"
#include "FbxScene.h"
#include "QE_Animation.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ListBox.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_VertexList.h"

#include <windows.h>

#include <cmath>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

// Turns a read FBX scene into a skinned engine mesh with skeleton, weights and sampled animation,
// or adds just the scene's animations to a mesh that is already skinned. ImportFbxSkinnedModel
// picks the path, and both paths work on a SkinnedRun that carries the input and the results
// gathered so far. The full import takes a mesh slot, reads the skeleton, then the mesh children,
// and last hands bind poses, clips and vertices to the mesh. The skeleton has to come first
// because weights find their bones by name. Clips belong to the run until the mesh's animation set
// accepts them.
const wChar* const FBX_SKINNED_MATERIAL_FILE = L"MorvaData\\Models\\DefaultMaterialSkinn.mtr";

namespace {

// Start value for the search of a material's lowest polygon: the first polygon found is below it
// and replaces it. A material no polygon uses keeps 999999999 as minimum and -1 as maximum, so the
// test minimum < maximum turns it down.
const int32_t NO_POLYGON = 999999999;
const int32_t NAME_UNITS = 128;                // a widened scene name: at most 127 characters

// A scene name (UTF-8) widened into at most capacity - 1 characters; spaces to '_' when asked.
std::wstring Widen(const std::string& text, size_t capacity, bool blanksToUnderscores)
{
    std::wstring out;
    // The first call has no output buffer and just returns the number of characters needed. The
    // byte length is passed explicitly, so that number includes no terminator and the string can
    // be sized to it exactly.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0);
    if (size > 0) {
        out.resize((size_t)size);
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), (int)text.size(), &out[0], size);
    } else {
        // Reached when the conversion gives nothing. Each byte then becomes one character; the
        // cast through uint8_t keeps bytes above 127 from being sign-extended. An empty name also
        // comes here and stays empty.
        for (char c : text) out.push_back((wChar)(uint8_t)c);
    }
    // The cut leaves room for the terminator of a fixed array of that capacity: with 128, a name
    // of 130 characters keeps its first 127.
    if (out.size() > capacity - 1) {
        out.resize(capacity - 1);
    }
    if (blanksToUnderscores) {
        for (wChar& c : out) {
            if (c == L' ') c = L'_';
        }
    }
    return out;
}

// Copies as much of the text as fits and always terminates it. The capacity must be at least 1,
// since capacity - 1 is computed unsigned and would wrap at 0.
void CopyBounded(const std::wstring& text, wChar* out, size_t capacity)
{
    const size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(out, text.c_str(), n * sizeof(wChar));
    out[n] = 0;
}

// Narrows the elements from double to float and leaves each at its row and column; nothing is
// transposed.
qeMatrix ToEngine(const FbxAMatrix& m)
{
    qeMatrix out;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) out.m[r][c] = (float)m.M[r][c];
    }
    return out;
}

// One influence of one bone on one control point, as a cluster lists it. SkinNode stays -1 until
// ImportSkinnedChild looks the bone name up in the skeleton; AssignSkinWeight ignores a record
// whose lookup failed.
struct ImportedSkinWeight {
    wChar   Bone[BONE_NAME_LENGTH];
    int32_t ControlPoint;
    double  Weight;
    int32_t SkinNode;
};

// The bind matrix of one bone, kept under the bone's name until the mesh children are read and it
// can be copied into the skeleton entry of that name.
struct ImportedBindPose {
    std::wstring Name;
    float        Matrix[16];
};

// The state of one import call. Scene, path and the two matrices are borrowed from the caller, so
// a run must not outlive the call. Set points into Mesh's own animation set; importing animations
// alone leaves Mesh and Set null and fills just Clips. Vertices and Indices collect the triangles
// of all mesh children before the mesh's buffer is filled in one go.
struct SkinnedRun {
    FbxScene*        Scene;
    const wChar*     Path;
    const qeMatrix*  VertexMatrix;
    const qeMatrix*  NormalMatrix;
    FbxImportOptions Options;
    QE_Mesh*         Mesh = nullptr;
    uint32_t         MeshId = 0xFFFFFFFFu;
    AnimationSet*    Set = nullptr;
    std::vector<VertexXYZNTUVSKINN> Vertices;
    std::vector<uint32_t>           Indices;
    std::vector<ImportedBindPose>   BindPoses;
    std::vector<std::unique_ptr<AnimationClip>> Clips;   // ImportedClipList
};

// One corner: the control point times the vertex matrix (y kept), normal, tangent and UV as
// in the static import, no weights yet.
VertexXYZNTUVSKINN MakeSkinnedVertex(const SkinnedRun& run, const FbxMesh* mesh, int32_t polygon, int32_t corner)
{
    // Zeroing the vertex matters beyond its padding: AssignSkinWeight takes a weight of 0 to mean
    // a free influence slot.
    VertexXYZNTUVSKINN v = {};
    const FbxVector4& p = mesh->ControlPoints[(size_t)mesh->GetPolygonVertex(polygon, corner)];
    const qeFloat3 position = TransformFloat3(FbxToFloat3(p), *run.VertexMatrix);
    FbxVector4 value;
    mesh->GetPolygonVertexNormal(polygon, corner, &value);
    const qeFloat3 normal = TransformNormalFloat3(FbxNormalised(FbxToFloat3(value)), *run.NormalMatrix);
    const FbxLayer* layer = mesh->GetLayer(0);
    mesh->GetElementValue(layer ? layer->GetTangents() : nullptr, polygon, corner, &value);
    const qeFloat3 tangent = ApplyTangentSignOptions(TransformNormalFloat3(FbxToFloat3(value), *run.NormalMatrix), run.Options);
    const qeFloat2 uv = FbxCornerUV(mesh, polygon, corner);
    const float parts[3][3] = { { position.x, position.y, position.z }, { normal.x, normal.y, normal.z },
                                { tangent.x, tangent.y, tangent.z } };
    std::memcpy(v.Position, parts[0], sizeof(v.Position));
    std::memcpy(v.Normal, parts[1], sizeof(v.Normal));
    std::memcpy(v.Tangent, parts[2], sizeof(v.Tangent));
    v.TexCoord0[0] = uv.x;
    v.TexCoord0[1] = uv.y;
    return v;
}

// Appends a material to the mesh and returns its slot. A material that cannot be created is
// recorded as MATERIAL_NONE instead of being left out, so the slots after it keep their numbers;
// DropSkinnedMesh steps over such entries.
int32_t AddSkinnedMaterial(SkinnedRun& run)
{
    const uint32_t material = CreateMaterial(FBX_SKINNED_MATERIAL_FILE);
    if (material == MATERIAL_NONE) {
        LogMessage(L"Error! ImportFBX <%s>: the material file <%s> cannot be read", run.Path, FBX_SKINNED_MATERIAL_FILE);
    }
    const int32_t slot = (int32_t)run.Mesh->MeshMaterials.ElementNum();
    run.Mesh->MeshMaterials.AddValue(material);
    return slot;
}

// The range is half open: start is the first index of the subset and end is one past its last.
void AddSubset(SkinnedRun& run, int32_t slot, int32_t start, int32_t end)
{
    run.Mesh->MeshSubset.AddValue(MeshSubsetRecord{ slot, start, end });
}

void LogDeformerType(const FbxDeformer* deformer, int32_t)
{
    const int32_t type = deformer ? (int32_t)deformer->GetDeformerType() : 0;
    if (type == FBX_DEFORMER_SKIN) {
        LogMessage(L"\t\tDeformersType:%d (1 = Skin)", type);
    } else if (type == FBX_DEFORMER_BLENDSHAPE) {
        LogMessage(L"\t\tDeformersType:%d (2 = BlendShape)", type);
    } else {
        LogMessage(L"\t\tDeformersType:%d", type);
    }
}

}   // namespace

// Skeleton, weights and clips ---------------------------------------------------------------

void ListSkeletonNodes(AnimationSet* set, FbxNode* node, int32_t depth, int32_t index, int32_t parent)
{
    const FbxNodeAttribute* attribute = node->GetNodeAttribute();
    if (attribute && attribute->GetAttributeType() == FBX_ATTRIBUTE_SKELETON) {
        const std::wstring name = Widen(node->Name, NAME_UNITS, false);
        LogMessage(L"\t\tSkeleton index:%d <%s> dubina:%d parent:%d childNo:%d", index, name.c_str(), depth, parent,
                   node->GetChildCount());
        if (SUCCEEDED(set->Bones.GrowTo(set->Bones.Size + 1))) {
            SkeletonBone bone;
            bone.ParentId = parent;
            // Spaces become underscores here just as in the cluster names ReadSkins makes: "Left
            // Arm" is "Left_Arm" on both sides. Weights, bind poses and tracks are matched to
            // bones by comparing these strings, so a change to one side must be made to the other.
            std::wstring bounded = Widen(node->Name, BONE_NAME_LENGTH, true);
            CopyBounded(bounded, bone.Name, BONE_NAME_LENGTH);
            set->Bones.Data[set->Bones.Size++] = bone;
        }
    }
    for (int32_t i = 0; i < node->GetChildCount(); i++) {
        // The current bone count is the slot the child will take if it is a bone. With the first
        // bone in slot 0, its first child bone is called with index 1 and parent 0.
        ListSkeletonNodes(set, node->GetChild(i), depth + 1, set->Bones.Size, index);
    }
}

// The comparison is exact, including case, and the first bone wins when two share a name. A null
// set or an unknown name gives -1.
int32_t GetSkinNodeIndex(const AnimationSet* set, const wChar* name)
{
    for (int32_t i = 0; set && i < set->Bones.Size; i++) {
        if (wcscmp(set->Bones.Data[i].Name, name) == 0) {
            return i;
        }
    }
    return -1;
}

// The result points into the Bones array itself, so it is meant for immediate use once the
// skeleton is complete, as when the bind matrices are copied in.
SkeletonBone* FindSkinNode(AnimationSet* set, const wChar* name)
{
    const int32_t index = GetSkinNodeIndex(set, name);
    return index >= 0 ? &set->Bones.Data[index] : nullptr;
}

// Gives the vertex one more influence while keeping at most four. Free slots are filled in order
// of arrival; after that a new influence has to displace a weaker one. The weights need not add up
// to 1 here, since NormaliseSkinWeights runs after the last influence.
void AssignSkinWeight(VertexXYZNTUVSKINN& v, float weight, int32_t skinNode)
{
    if (skinNode < 0 || skinNode >= ANIMATION_MAX_BONES) {
        return;                                // no skinning matrix: bone byte 255 would read past them
    }
    if (!IsUsableSkinWeight(weight)) {
        return;                                // no influence (the import reports the unusable ones)
    }
    const uint8_t bone = (uint8_t)skinNode;
    for (int s = 0; s < 4; s++) {
        if (v.BoneWeights[s] == 0.0f) {
            v.BoneWeights[s] = weight;
            v.BoneIndices[s] = bone;
            return;
        }
    }
    // All four slots are taken, so the smallest stored weight that is below the new one gives way.
    // With 0.4, 0.3, 0.2 and 0.1 stored, a new 0.15 replaces the 0.1, while a new 0.05 finds
    // nothing smaller and is dropped. An equal weight does not replace.
    int replace = -1;
    float smallest = 1.0f;
    for (int s = 0; s < 4; s++) {
        if (v.BoneWeights[s] < weight && v.BoneWeights[s] < smallest) {
            smallest = v.BoneWeights[s];
            replace = s;
        }
    }
    if (replace >= 0) {
        v.BoneWeights[replace] = weight;
        v.BoneIndices[replace] = bone;
    }
}

// Scales the four weights so that they add up to 1: 0.4, 0.3, 0.2 and 0.15 have the sum 1.05 and
// become about 0.381, 0.286, 0.190 and 0.143. This makes up for influences dropped beyond the
// fourth. False tells the caller to count the vertex as weightless.
bool NormaliseSkinWeights(VertexXYZNTUVSKINN& v)
{
    // Summed in double: four of the largest floats do not overflow there.
    const double sum = (double)v.BoneWeights[0] + v.BoneWeights[1] + v.BoneWeights[2] + v.BoneWeights[3];
    // Written as a negated comparison so that a sum that is not a number is turned down too.
    if (!(sum > 0.0) || !std::isfinite(sum)) {
        return false;                          // no influence: the weights stay as they are (zero)
    }
    for (float& w : v.BoneWeights) w = (float)(w / sum);
    return true;
}

// A NaN fails the first comparison. The upper bound is there because the weight is later narrowed
// to float: 1e39 is finite as a double but lies above the largest float, about 3.4e38.
bool IsUsableSkinWeight(double weight)
{
    return weight > 0.0 && std::isfinite(weight) && weight <= (double)FLT_MAX;
}

// Samples the bone's motion relative to the mesh, one key per frame at 30 frames a second, into a
// track of the clip named after the scene's first animation stack. As every call reads stack 0,
// the bones of one run gather their tracks in one clip. False means there was no stack, no take
// information or too long a take, and the clip list is then unchanged.
bool SampleBoneAnimation(FbxScene* scene, FbxNode* meshNode, const FbxAMatrix& geometry, FbxNode* link,
                         const std::wstring& boneName, std::vector<std::unique_ptr<AnimationClip>>* clips)
{
    FbxAnimStack* stack = scene->GetAnimStack(0);
    if (!stack) {
        return false;
    }
    const FbxTakeInfo* take = scene->GetTakeInfo(stack->Name);
    if (!take) {
        return false;
    }
    const int64_t startFrame = take->LocalTimeSpan.Start.GetFrameCount30();
    const int64_t stopFrame = take->LocalTimeSpan.Stop.GetFrameCount30();
    // A damaged take can span years of frames: sampled one key a frame, it held the import
    // for minutes and filled the memory. A take of more than an hour is refused.
    if (stopFrame - startFrame > MAX_TAKE_FRAMES) {
        LogMessage(L"Error! ImportFBX: take <%S> spans %lld frames (%lld to %lld), more than an hour at 30 a second: "
                   L"bone <%s> gets no track",
                   stack->Name.c_str(), (long long)(stopFrame - startFrame + 1), (long long)startFrame,
                   (long long)stopFrame, boneName.c_str());
        return false;
    }
    if (stack->Name.size() > 128) {
        LogMessage(L"Error!!! Shadewright_ImportModel_FBX, animation name is longer than 128 characters");
    }
    const std::wstring clipName = Widen(stack->Name, NAME_UNITS, true);
    AnimationClip* clip = nullptr;
    for (auto& known : *clips) {
        if (clipName == known->Name) clip = known.get();
    }
    if (!clip) {
        clips->push_back(std::make_unique<AnimationClip>());
        clip = clips->back().get();
    }
    // The name is written for a known clip too, which changes nothing, since the clip was found by
    // that same name.
    CopyBounded(clipName, clip->Name, CLIP_NAME_LENGTH);
    for (uint32_t t = 0; t < clip->Tracks.ElementNum(); t++) {
        if (boneName == clip->Tracks[t]->Name) {
            return true;                       // the first cluster of the bone gave its track
        }
    }
    AnimationTrack* track = new AnimationTrack();
    CopyBounded(boneName, track->Name, BONE_NAME_LENGTH);
    // Both ends are included: a take from frame 0 to 30 gives 31 keys. A take that stops before it
    // starts gives a track without keys.
    for (int64_t f = startFrame; f <= stopFrame; f++) {
        FbxTime t;
        t.SetFrame30(f);
        // The bone's global transform is expressed in the space of the mesh's own vertices by
        // undoing the mesh node's global transform together with its geometric offset. Movement
        // the mesh and the bone share therefore cancels out of the keys. Both transforms have to
        // be evaluated at the same time t.
        const FbxAMatrix m = (meshNode->EvaluateGlobalTransform(t) * geometry).Inverse() * link->EvaluateGlobalTransform(t);
        AnimationKey key;
        // Milliseconds become seconds, so frame 15 lies at 0.5. Times are those of the take and
        // are not shifted to start at zero: a take that begins at frame 30 has its first key at
        // 1.0.
        key.Time = (float)t.GetMilliSeconds() * 0.001f;
        qeFloat3 scale, translation;
        qeFloat4 rotation;
        MatrixDecompose(&scale, &rotation, &translation, ToEngine(m));
        key.Position[0] = translation.x;
        key.Position[1] = translation.y;
        key.Position[2] = translation.z;
        key.Scale[0] = scale.x;
        key.Scale[1] = scale.y;
        key.Scale[2] = scale.z;
        key.Rotation[0] = rotation.x;
        key.Rotation[1] = rotation.y;
        key.Rotation[2] = rotation.z;
        key.Rotation[3] = rotation.w;
        if (SUCCEEDED(track->Keys.GrowTo(track->Keys.Size + 1))) {
            track->Keys.Data[track->Keys.Size++] = key;
        }
    }
    clip->Tracks.Add(track);
    return true;
}

// A name already in the set is replaced by that name plus the index of the clip that holds it: a
// second "Walk" becomes "Walk0" when the first is clip 0. The scan goes on with the new name
// against the clips that follow. The text is built in a separate buffer and cut to the name's
// capacity.
void MakeClipNameUnique(AnimationClip* clip, const AnimationSet* set)
{
    for (uint32_t i = 0; i < set->Clips.ElementNum(); i++) {
        if (wcscmp(set->Clips[i]->Name, clip->Name) == 0) {
            wChar name[CLIP_NAME_LENGTH];
            _snwprintf(name, CLIP_NAME_LENGTH - 1, L"%s%d", set->Clips[i]->Name, (int)i);
            name[CLIP_NAME_LENGTH - 1] = 0;
            wcscpy(clip->Name, name);
        }
    }
}

namespace {

// The clip's tracks in the order of the bones they drive (the runtime takes track k for bone
// k); a bone without a track gets an empty one of its name, tracks of no bone go last.
void OrderTracksByBones(AnimationClip* clip, const AnimationSet* set)
{
    std::vector<AnimationTrack*> tracks;
    for (uint32_t t = 0; t < clip->Tracks.ElementNum(); t++) tracks.push_back(clip->Tracks[t]);
    std::vector<AnimationTrack*> ordered;
    for (int32_t b = 0; b < set->Bones.Size; b++) {
        AnimationTrack* found = nullptr;
        for (AnimationTrack*& track : tracks) {
            if (track && wcscmp(track->Name, set->Bones.Data[b].Name) == 0) {
                found = track;
                // A matched track is struck from the list, so what remains afterwards belongs to
                // no bone. It also keeps one track from being placed twice when two bones share a
                // name; the second bone gets an empty one.
                track = nullptr;
                break;
            }
        }
        if (!found) {
            found = new AnimationTrack();
            wcscpy(found->Name, set->Bones.Data[b].Name);
        }
        ordered.push_back(found);
    }
    for (AnimationTrack* track : tracks) {
        if (track) ordered.push_back(track);
    }
    // The clip has to forget its pointers here without deleting the tracks, because the same
    // objects are added back in the new order on the next line.
    clip->Tracks.ClearPointers();
    for (AnimationTrack* track : ordered) clip->Tracks.Add(track);
}

// The hand-over of the imported clips to the mesh's set (with unique names when importing
// animations alone), the animation file of each added clip, then the system's holders.
void HandOverClips(std::vector<std::unique_ptr<AnimationClip>>& clips, QE_Mesh* mesh, AnimationSystem* system,
                   bool animationOnly)
{
    AnimationSet* set = &mesh->Animations;
    for (auto& owned : clips) {
        AnimationClip* clip = owned.get();
        if (clip->Tracks.ElementNum() >= (uint32_t)ANIMATION_MAX_BONES) {
            LogMessage(L"CriticalError, more bones than supported on model with animation %s", clip->Name);
        }
        if (clip->Tracks.ElementNum() > (uint32_t)ANIMATION_MAX_BONES) {
            // The pose holds 128 bones: a clip of more cannot play, and is not taken.
            LogMessage(L"Error! ImportFBX: clip <%s> drives %u bones, more than %d: not added", clip->Name,
                       clip->Tracks.ElementNum(), ANIMATION_MAX_BONES);
            continue;
        }
        // "Armature|Walk" becomes "Walk". The prefix goes before the uniqueness check, so that the
        // check sees the name the clip will really carry. The rest is copied through a second
        // buffer because source and destination overlap.
        if (wcsncmp(clip->Name, L"Armature|", 9) == 0) {
            wChar rest[CLIP_NAME_LENGTH];
            wcsncpy(rest, clip->Name + 9, CLIP_NAME_LENGTH - 1);
            rest[CLIP_NAME_LENGTH - 1] = 0;
            wcscpy(clip->Name, rest);
        }
        if (animationOnly) {
            MakeClipNameUnique(clip, set);
        }
        OrderTracksByBones(clip, set);
        if (!set->AddAnimationIfUnique(clip)) {
            continue;                          // freed with the list below
        }
        // Ownership passes to the set only once it has accepted the clip. Released earlier, a
        // refused clip would leak; not released at all, an accepted one would be deleted by the
        // clear below while the set still holds it.
        owned.release();
        // One entry per distinct path: the same file is written and loaded once.
        std::wstring path(mesh->FileName);
        // The last three characters of the mesh's file name are exchanged for the animation
        // extension: "guard.fbx" gives "guard.ani". The path depends on the mesh alone, so several
        // clips of one import share one entry.
        path.resize(path.size() >= 3 ? path.size() - 3 : 0);
        path += L"ani";
        bool listed = false;
        for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
            listed = listed || path == mesh->AnimationFiles.Data[i].Path;
        }
        if (!listed && SUCCEEDED(mesh->AnimationFiles.GrowTo(mesh->AnimationFiles.Size + 1))) {
            AnimationFileName entry = {};
            CopyBounded(path, entry.Path, 256);
            mesh->AnimationFiles.Data[mesh->AnimationFiles.Size++] = entry;
        }
    }
    clips.clear();
    // The output arrays get one entry per bone. This can happen only now because the skeleton was
    // still empty when SetUpSkinnedMesh created the output.
    if (system->Output) {
        system->Output->SkinMatrices.resize((size_t)set->GetBoneCount());
        system->Output->BoneTransforms.resize((size_t)set->GetBoneCount());
    }
    // The mesh's animation files are merged into the master's list, leaving out paths it already
    // has, so importing again into the same model adds no duplicates.
    if (system->Master) {
        for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
            bool listed = false;
            for (int32_t k = 0; k < system->Master->Paths.Size; k++) {
                listed = listed || wcscmp(system->Master->Paths.Data[k].Path, mesh->AnimationFiles.Data[i].Path) == 0;
            }
            if (!listed && SUCCEEDED(system->Master->Paths.GrowTo(system->Master->Paths.Size + 1))) {
                system->Master->Paths.Data[system->Master->Paths.Size++] = mesh->AnimationFiles.Data[i];
            }
        }
    }
    copywchar(system->Name, MESH_NAME_CAPACITY, mesh->AnimationSystemFileName);
}

// The skin deformers of a mesh node: each deformer's type logged, the d-th skin taken; per
// cluster the bind pose, the weights (when wanted) and the bone's animation.
void ReadSkins(SkinnedRun& run, FbxNode* node, std::vector<ImportedSkinWeight>* weights)
{
    const FbxMesh* mesh = node->GetNodeMesh();
    LogMessage(L"\t\tDeformersCount:%d", mesh->GetDeformerCount());
    const FbxAMatrix geometry = node->GeometricTransform();
    for (int32_t d = 0; d < mesh->GetDeformerCount(); d++) {
        LogDeformerType(mesh->GetDeformer(d), d);
        // The count covers deformers of every type, but this call counts skins alone. With one
        // blend shape and one skin the loop runs twice: d = 0 already yields the skin, and d = 1
        // yields null and is passed over.
        FbxSkin* skin = static_cast<FbxSkin*>(mesh->GetDeformer(d, FBX_DEFORMER_SKIN));
        if (!skin) {
            LogMessage(L"\t\tcurrSkin == NULL");
            continue;
        }
        LogMessage(L"BoneAmount: %d", skin->GetClusterCount());
        for (int32_t c = 0; c < skin->GetClusterCount(); c++) {
            FbxCluster* cluster = skin->GetCluster(c);
            FbxNode* link = cluster->GetLink();
            if (!link) {
                LogMessage(L"Error! ImportFBX <%s>: a cluster of <%S> names no bone: skipped", run.Path, node->Name.c_str());
                continue;
            }
            const std::wstring bone = Widen(link->Name, NAME_UNITS, true);
            if (weights) {
                FbxAMatrix transform, transformLink;
                cluster->GetTransformMatrix(transform);
                cluster->GetTransformLinkMatrix(transformLink);
                // Read from right to left: the geometric offset is applied to the vertex, then the
                // mesh's transform at binding, then the inverse of the bone's. The result takes a
                // vertex of the mesh into the bone's space at the moment of binding.
                const FbxAMatrix bind = transformLink.Inverse() * transform * geometry;
                for (int32_t i = 0; i < cluster->GetControlPointIndicesCount(); i++) {
                    ImportedSkinWeight w = {};
                    CopyBounded(bone, w.Bone, BONE_NAME_LENGTH);
                    w.ControlPoint = cluster->GetControlPointIndices()[i];
                    w.Weight = cluster->GetControlPointWeights()[i];
                    w.SkinNode = -1;
                    weights->push_back(w);
                }
                bool known = false;
                for (const ImportedBindPose& pose : run.BindPoses) {
                    // The name is cut to the length a skeleton entry can hold, so that
                    // FindSkinNode can match it later. The list lives in the run, so the first
                    // cluster naming a bone settles its bind pose for the mesh children that
                    // follow as well.
                    known = known || pose.Name == bone.substr(0, BONE_NAME_LENGTH - 1);
                }
                if (!known) {
                    ImportedBindPose pose;
                    pose.Name = bone.substr(0, BONE_NAME_LENGTH - 1);
                    // The 16 values are laid out row by row: i = 6 is row 1, column 2.
                    for (int i = 0; i < 16; i++) pose.Matrix[i] = (float)bind.M[i / 4][i % 4];
                    run.BindPoses.push_back(pose);
                }
            }
            SampleBoneAnimation(run.Scene, node, geometry, link, bone.substr(0, BONE_NAME_LENGTH - 1), &run.Clips);
        }
    }
}

// One mesh child of the root: its triangles (first three corners of each polygon), its
// subsets, then its skin weights.
void ImportSkinnedChild(SkinnedRun& run, FbxNode* node, int32_t childIndex)
{
    const FbxMesh* mesh = node->GetNodeMesh();
    const int32_t materialCount = node->GetMaterialCount();
    // Both start positions are taken before anything is appended. They turn numbers counted within
    // this child into positions in the lists shared by all children.
    const int32_t childStart = (int32_t)run.Indices.size();
    const int32_t firstVertex = (int32_t)run.Vertices.size();
    // With several materials, each gets a subset spanning its lowest to its highest polygon. The
    // ranges are computed from polygon numbers alone, which is why they can be recorded before the
    // triangles are appended.
    if (materialCount >= 2) {
        for (int32_t m = 0; m < materialCount; m++) {
            int32_t iMin = NO_POLYGON, iMax = -1;
            for (int32_t p = 0; p < mesh->GetPolygonCount(); p++) {
                if (mesh->GetPolygonMaterialIndex(p) == m) {
                    iMin = p < iMin ? p : iMin;
                    iMax = p > iMax ? p : iMax;
                }
            }
            if (!(iMin < iMax && iMin >= 0 && iMax >= 1)) {
                LogMessage(L"\t\tError! Material %d (%d), iMin(%d) >= iMax(%d)", m, (int)run.Mesh->MeshSubset.ElementNum(),
                           iMin, iMax);
                continue;
            }
            // Wherever a subset is added, exactly one material is added with it. The number of
            // subsets so far therefore equals the slot of the material just added, and it is used
            // as such below.
            AddSkinnedMaterial(run);
            const int32_t subsets = (int32_t)run.Mesh->MeshSubset.ElementNum();
            LogMessage(L"\tMeshSubset:%d MeshSubsetNo:%d", childIndex, subsets);
            int32_t start = childStart + iMin * 3;
            if (iMin == 0 && subsets > 0) {
                start = run.Mesh->MeshSubset[(uint32_t)subsets - 1]->EndIndex;
                LogMessage(L"\tmatIdA:%d MeshSubsetNo:%d", m, subsets);
            } else {
                LogMessage(L"\tmatIdB:%d MeshSubsetNo:%d %d", m, subsets, start);
            }
            // The last polygon's three indices are included and the end is one past them. For a
            // child starting at index 300, polygons 2 to 9 give a start of 306 and an end of 330.
            const int32_t end = childStart + iMax * 3 + 3;
            AddSubset(run, subsets, start, end);
            LogMessage(L"\tMaterialId Sk %d %d iMin(%d) iMax(%d) StartIndex:%d EndIndex:%d", subsets, m, iMin, iMax, start,
                       end);
        }
    }
    LogMessage(L"\t\tControlPointsCount:%d", mesh->GetControlPointsCount());
    LogMessage(L"\t\tPolygonCount:%d VertexCount:%d", mesh->GetPolygonCount(), mesh->GetPolygonCount() * 3);
    const FbxLayer* layer = mesh->GetLayer(0);
    if (layer && layer->GetUVs()) LogMessage(L"\t\tUVCount:%d", layer->GetUVs()->GetDirectCount());
    if (layer && layer->GetTangents()) LogMessage(L"\t\tTangentsCount:%d", layer->GetTangents()->GetDirectCount());
    std::vector<int32_t> controlPoints;
    for (int32_t p = 0; p < mesh->GetPolygonCount(); p++) {
        if (mesh->GetPolygonSize(p) < 3) {
            continue;
        }
        for (int32_t k = 0; k < 3; k++) {
            run.Indices.push_back((uint32_t)run.Vertices.size());
            run.Vertices.push_back(MakeSkinnedVertex(run, mesh, p, k));
            // Pushed in step with the vertices, so entry i is the control point of vertex
            // firstVertex + i. The weights are given per control point and need this way back once
            // the corners have become separate vertices.
            controlPoints.push_back(mesh->GetPolygonVertex(p, k));
        }
    }
    if (materialCount == 1) {
        const int32_t before = (int32_t)run.Mesh->MeshSubset.ElementNum();
        AddSkinnedMaterial(run);
        // The material index of polygon 0 names the subset's material; one past the node's
        // material (a damaged index array) would name a material the mesh has not: 0 is taken.
        const int32_t named = mesh->GetPolygonMaterialIndex(0);
        if (named >= materialCount) {
            LogMessage(L"Error! ImportFBX <%s> node <%S>: polygon 0 names material %d of the node's %d: material 0 taken",
                       run.Path, node->Name.c_str(), named, materialCount);
        }
        // A negative index also falls back to 0, though without the error line.
        const int32_t slot = named >= 0 && named < materialCount ? named : 0;
        AddSubset(run, slot, childStart, (int32_t)run.Indices.size());
        LogMessage(L"\tMeshSubsetEx:%d %d MeshSubsetNo:%d MaterialId:%d  indexStart:%d indexNo:%d", childIndex, 1, before,
                   slot, childStart, (int32_t)run.Indices.size());
    }
    std::vector<ImportedSkinWeight> weights;
    ReadSkins(run, node, &weights);
    for (ImportedSkinWeight& w : weights) {
        w.SkinNode = GetSkinNodeIndex(run.Set, w.Bone);
        if (w.SkinNode < 0) {
            LogMessage(L"Error! ImportFBX <%s>: bone <%s> is no skeleton node: its weights are left out", run.Path, w.Bone);
        }
    }
    int32_t unusable = 0;
    for (const ImportedSkinWeight& w : weights) {
        // A weight of exactly zero is a harmless absence of influence and is not counted.
        // Negative, infinite, NaN and too large weights are.
        unusable += w.Weight != 0.0 && !IsUsableSkinWeight(w.Weight) ? 1 : 0;
    }
    if (unusable > 0) {
        LogMessage(L"Error! ImportFBX <%s> node <%S>: %d bone weights are no finite number above zero: left out", run.Path,
                   node->Name.c_str(), unusable);
    }
    const int32_t count = (int32_t)run.Vertices.size() - firstVertex;
    LogMessage(L"\t\tWeightAlign:%d %d", firstVertex, count);
    int32_t weightless = 0;
    for (int32_t i = 0; i < count; i++) {
        VertexXYZNTUVSKINN& v = run.Vertices[(size_t)(firstVertex + i)];
        // The whole list is searched for each vertex, so a control point shared by six corners
        // passes its influences to all six vertices. The time taken grows with vertices times
        // weights.
        for (const ImportedSkinWeight& w : weights) {
            if (w.ControlPoint == controlPoints[(size_t)i]) {
                AssignSkinWeight(v, (float)w.Weight, w.SkinNode);
            }
        }
        // Has to follow the last influence of the vertex: a weight added after the scaling would
        // be compared with scaled ones and would spoil the sum of 1.
        weightless += NormaliseSkinWeights(v) ? 0 : 1;
    }
    if (weightless > 0) {
        LogMessage(L"Warning! ImportFBX <%s> node <%S>: %d vertices have no bone weight: left at zero", run.Path,
                   node->Name.c_str(), weightless);
    }
}

// Takes a mesh slot and prepares everything the reading steps write into: the instance, the
// animation system and an empty vertex buffer. It may fail halfway, so the caller answers false
// with DropSkinnedMesh, which copes with a mesh that was never obtained.
bool SetUpSkinnedMesh(SkinnedRun& run, QE_AssemblyMesh* target)
{
    run.MeshId = CreateEmptyMeshSlot();
    run.Mesh = run.MeshId != 0xFFFFFFFFu ? GetMesh(run.MeshId) : nullptr;
    MeshInstance* instance = run.Mesh ? GetMeshInstance(run.MeshId) : nullptr;
    if (!run.Mesh || !instance) {
        return false;
    }
    ResetInstance(run.MeshId, 1, 0);
    run.Mesh->RenderClass = MESH_CLASS_DEFAULT;
    run.Mesh->CastsShadows = 1;
    copywchar(run.Path, MESH_NAME_CAPACITY, run.Mesh->FileName);
    if (target) {
        target->MeshId = (int32_t)run.MeshId;
        target->Instanced = 0;
    }
    GetEditorState().SelectedMeshInstance = run.MeshId;
    AnimationSystem* system = new AnimationSystem(run.Mesh);
    // The instance holds the system from here on, which is how the later steps and DropSkinnedMesh
    // get at it.
    instance->Animation = system;
    MakeAnimationSystemInstance(&system->Master, &run.Mesh->Animations, system);
    system->Output = new AnimationOutput();
    run.Mesh->AnimationLoadState = ANIMATION_LOADED;   // the clips come from the import, not from files
    run.Set = &run.Mesh->Animations;
    return StartImportedVertexBuffer(run.Mesh, VD_XYZNTUVSKINN);
}

// Copies the gathered vertices and indices into the mesh's buffer and creates the device
// resources. The ready flags are set last, so a mesh whose buffers failed is never marked as
// loaded.
bool FinishSkinnedMesh(SkinnedRun& run)
{
    QE_Mesh* mesh = run.Mesh;
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    bool filled = false;
    VisitVertexList(vb.VertexType, vb.ListIndex, [&](auto& list) {
        using L = std::decay_t<decltype(list)>;
        // The visitor is compiled for each vertex type, but the copy exists just for the skinned
        // one. If the buffer's list is of another type, filled stays false and the import fails
        // below.
        if constexpr (std::is_same_v<typename L::Vertex, VertexXYZNTUVSKINN>) {
            if (SUCCEEDED(list.Vertices.GrowTo((int32_t)run.Vertices.size() + 1)) && list.Vertices.Data) {
                std::memcpy(list.Vertices.Data, run.Vertices.data(), run.Vertices.size() * sizeof(VertexXYZNTUVSKINN));
                list.Vertices.Size = (int32_t)run.Vertices.size();
                filled = true;
            }
        }
    });
    if (!filled || FAILED(vb.Indices.GrowTo((int32_t)run.Indices.size() + 1)) || !vb.Indices.Data) {
        LogMessage(L"Error! ImportFBX <%s>: no memory for %d vertices", run.Path, (int)run.Indices.size());
        return false;
    }
    std::memcpy(vb.Indices.Data, run.Indices.data(), run.Indices.size() * sizeof(uint32_t));
    vb.Indices.Size = (int32_t)run.Indices.size();
    mesh->SubsetsNo = (int32_t)mesh->MeshSubset.ElementNum();
    vb.VertexCount = (int32_t)run.Vertices.size();
    vb.IndexCount = (int32_t)run.Indices.size();
    // The lock covers both creation calls and is given back before either result is tested, so the
    // early return below cannot leave it held.
    RENDER_LOCK();
    const int32_t finished = vb.FinishVertexBuffer();
    const int32_t buffers = CreateMeshConstantBuffers(mesh, L"ImportFBX");
    RENDER_UNLOCK();
    if (buffers != 1) {
        LogMessage(L"Error!!! renderengine()->getDevice()->CreateBuffer() failed");
    }
    // The two calls report success differently: 0 from finishing the vertex buffer, 1 from
    // creating the constant buffers.
    if (finished != 0 || buffers != 1) {
        return false;
    }
    mesh->LoadState = MESH_LOADED;
    mesh->LoadFailed = 0;
    mesh->CreatedSynchronously = 1;
    mesh->Ready = 1;
    return true;
}

// Undoes SetUpSkinnedMesh and whatever followed it. Materials and the animation system go first
// because they are reached through the mesh and its instance, which the last call releases.
void DropSkinnedMesh(SkinnedRun& run, QE_AssemblyMesh* target)
{
    if (run.Mesh) {
        for (uint32_t i = 0; i < run.Mesh->MeshMaterials.ElementNum(); i++) {
            if (*run.Mesh->MeshMaterials[i] != MATERIAL_NONE) ReleaseMaterial(*run.Mesh->MeshMaterials[i]);
        }
        if (MeshInstance* instance = GetMeshInstance(run.MeshId)) {
            if (AnimationSystem* system = instance->Animation) {
                // The instance lets go of the system before it is deleted, so releasing the
                // instance afterwards meets no dangling pointer.
                instance->Animation = nullptr;
                system->Active = 0;
                delete system;
            }
        }
        ReleaseMeshAndAllInstance(run.MeshId);
    }
    if (target) target->MeshId = -1;
    run.Mesh = nullptr;
}

QE_Mesh* ImportSkinnedScene(SkinnedRun& run, QE_AssemblyMesh* target)
{
    if (!SetUpSkinnedMesh(run, target)) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh slot", run.Path);
        DropSkinnedMesh(run, target);
        return nullptr;
    }
    FbxNode* root = run.Scene->GetRootNode();
    LogMessage(L"RootNode <%s> ChildNodeNo:%d", Widen(root->Name, NAME_UNITS, false).c_str(), root->GetChildCount());
    // This first pass over the children just builds the skeleton. It cannot be merged with the
    // mesh pass below: a mesh standing before its skeleton in the scene would find no bone for its
    // weights.
    for (int32_t i = 0; i < root->GetChildCount(); i++) {
        FbxNode* child = root->GetChild(i);
        LogMessage(L"\tNode <%s>", Widen(child->Name, NAME_UNITS, false).c_str());
        if (child->GetNodeAttribute()) {
            ListSkeletonNodes(run.Set, child, 0, 0, -1);
        }
    }
    for (int32_t i = 0; i < root->GetChildCount(); i++) {
        FbxNode* child = root->GetChild(i);
        LogMessage(L"\tNode <%s>", Widen(child->Name, NAME_UNITS, false).c_str());
        const FbxNodeAttribute* attribute = child->GetNodeAttribute();
        if (attribute && attribute->GetAttributeType() == FBX_ATTRIBUTE_MESH) {
            ImportSkinnedChild(run, child, i);
        }
    }
    if (run.Indices.empty()) {
        LogMessage(L"Error! ImportFBX <%s>: no mesh node under the scene's root holds a triangle", run.Path);
        DropSkinnedMesh(run, target);
        return nullptr;
    }
    // None of the children produced a subset, so a single one with one material covers all the
    // indices.
    if (run.Mesh->MeshSubset.ElementNum() == 0) {
        AddSkinnedMaterial(run);
        AddSubset(run, 0, 0, (int32_t)run.Indices.size());
        LogMessage(L"\tMeshSubsetCMA: MeshSubsetNo:%d", (int)run.Mesh->MeshSubset.ElementNum());
    }
    // A bind pose whose bone is not in the skeleton is dropped silently; its weights were already
    // reported while the child was read.
    for (const ImportedBindPose& pose : run.BindPoses) {
        if (SkeletonBone* bone = FindSkinNode(run.Set, pose.Name.c_str())) {
            std::memcpy(bone->BindMatrix, pose.Matrix, sizeof(pose.Matrix));
        }
    }
    // Used without a null check, because SetUpSkinnedMesh succeeded and that requires the instance
    // and gives it its animation system.
    MeshInstance* instance = GetMeshInstance(run.MeshId);
    AnimationSystem* system = instance->Animation;
    // Comes after the skeleton and the bind poses are complete, since the tracks are put in bone
    // order here, and before SaveSkinModel, so the saved model has its clips.
    HandOverClips(run.Clips, run.Mesh, system, false);
    if (!FinishSkinnedMesh(run)) {
        DropSkinnedMesh(run, target);
        return nullptr;
    }
    SaveSkinModel(run.Mesh, run.Path);
    copywchar(system->Name, MESH_NAME_CAPACITY, run.Mesh->AnimationSystemFileName);
    ResetInstance(run.MeshId, 1, 0);
    std::memset(instance->State.AngularVelocity, 0, sizeof(instance->State.AngularVelocity));
    instance->State.Hidden = 0;
    instance->State.Visible = 1;
    if (QE_Assembly* assembly = GetEditorState().CurrentAssembly) {
        for (uint32_t e = 0; e < assembly->Meshes.ElementNum(); e++) {
            if (MeshInstance* part = GetMeshInstance((uint32_t)assembly->Meshes[e]->MeshId)) {
                part->State.Visible = 1;
                part->State.InView = 1;
                part->State.ShaderVectors[0][0] = 0.01f;
                part->State.ShaderVectors[0][1] = 1.0f;
                part->State.ShaderVectors[0][2] = 0.0f;
            }
        }
    }
    SetShaderAditionalInstanceParameters();
    // The part list is filled again by the assembly editor's panel, the new part selected
    // (as a dropped part is).
    ShowAssemblyEditorPropsPanel(false);
    if (CGuiPanel* assemblyPanel = EditorPanel(EP_ASSEMBLY)) {
        if (CListBox* parts = assemblyPanel->GetListBox(L"LSB_ASSEMBLYPARTS")) {
            if (QE_Assembly* assembly = GetEditorState().CurrentAssembly) {
                // The import's element is expected at the end of the assembly: with five parts,
                // index 4 is selected.
                parts->SetSelectedIndex((int32_t)assembly->Meshes.ElementNum() - 1);
            }
        }
    }
    ShowAssemblyEditorPropsPanel(true);
    ShowAssemblyEditorPanelAndToolbarButtons();
    if (CGuiPanel* panel = EditorPanel(EP_WAYPOINTS)) {
        PlaceEditorPanel(panel, 278.0f, 200.0f);
    }
    return run.Mesh;
}

// The animations of the scene into the skinned mesh the element shows.
QE_Mesh* ImportAnimationsOnly(SkinnedRun& run, QE_AssemblyMesh* target)
{
    // The mesh is looked up by the low 16 bits of the element's id, the instance by the whole id.
    // For 0x00020005 that is mesh 5 and instance 0x00020005.
    QE_Mesh* mesh = target && target->MeshId >= 0 ? GetMesh((uint32_t)target->MeshId & 0xFFFF) : nullptr;
    MeshInstance* instance = target && target->MeshId >= 0 ? GetMeshInstance((uint32_t)target->MeshId) : nullptr;
    if (!mesh || !instance || !instance->Animation) {
        LogMessage(L"Error! ImportFBX <%s>: the edited model has no animation system: no animation imported", run.Path);
        return nullptr;
    }
    FbxNode* root = run.Scene->GetRootNode();
    for (int32_t i = 0; i < root->GetChildCount(); i++) {
        FbxNode* child = root->GetChild(i);
        LogMessage(L"\tNode <%s>", Widen(child->Name, NAME_UNITS, false).c_str());
        const FbxNodeAttribute* attribute = child->GetNodeAttribute();
        if (attribute && attribute->GetAttributeType() == FBX_ATTRIBUTE_MESH) {
            // The null list leaves weights and bind poses unread: the model keeps its own skin and
            // just the bone tracks are sampled.
            ReadSkins(run, child, nullptr);
        }
    }
    // The tracks are ordered by the bones the model already has, not by the scene's skeleton,
    // which is not read here. The mesh is returned even if the scene yielded no clip.
    HandOverClips(run.Clips, mesh, instance->Animation, true);
    return mesh;
}

}   // namespace

QE_Mesh* ImportFbxSkinnedModel(FbxScene* scene, const wChar* path, QE_AssemblyMesh* target, bool animationOnly,
                               const qeMatrix& vertexMatrix, const qeMatrix& normalMatrix, const FbxImportOptions& options)
{
    // The run lives on the stack and holds pointers to the arguments, which remain valid until the
    // call returns. Clips that were not handed over are freed with it, whichever way the import
    // ends.
    SkinnedRun run;
    run.Scene = scene;
    run.Path = path;
    run.VertexMatrix = &vertexMatrix;
    run.NormalMatrix = &normalMatrix;
    run.Options = options;
    return animationOnly ? ImportAnimationsOnly(run, target) : ImportSkinnedScene(run, target);
}
