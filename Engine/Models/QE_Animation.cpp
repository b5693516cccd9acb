// Skeletons, clips and the ".ani" readers (see QE_Animation.h).

#include "QE_Animation.h"
#include "QE_StandIn.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cstring>
#include <vector>
#include <cwchar>

// The bind matrix starts as all zeros, not as an identity, and stays so for a bone whose file
// gives no complete matrix.
SkeletonBone::SkeletonBone() : ParentId(0)
{
    memset(Name, 0, sizeof(Name));
    memset(Reserved, 0, sizeof(Reserved));
    memset(BindMatrix, 0, sizeof(BindMatrix));
}

// The defaults are a neutral transform: no offset, scale 1 and the identity quaternion with its w
// in the last place. A text keyframe that omits an attribute keeps these values.
AnimationKey::AnimationKey() : Time(0)
{
    Position[0] = Position[1] = Position[2] = 0;
    Scale[0] = Scale[1] = Scale[2] = 1;
    Rotation[0] = Rotation[1] = Rotation[2] = 0;
    Rotation[3] = 1;
}

AnimationTrack::AnimationTrack() : Flag(1)
{
    Name[0] = 0;
}

// Takes the last stored key, not the largest time, so the keys have to be stored in time order;
// nothing here sorts them.
float AnimationTrack::LastKeyTime() const
{
    return Keys.Size > 0 ? Keys.Data[Keys.Size - 1].Time : 0.0f;
}

AnimationClip::AnimationClip() : Tracks(32, 16)
{
    Name[0] = 0;
}

AnimationSet::AnimationSet() : Clips(150, 150) {}

// A clip lasts as long as its longest track: tracks ending at 1.5 and 2.0 give 2.0. A null clip or
// one without tracks gives 0.
float GetClipLength(const AnimationClip* clip)
{
    float length = 0;
    for (uint32_t i = 0; clip && i < clip->Tracks.ElementNum(); i++) {
        const float last = clip->Tracks[i]->LastKeyTime();
        if (last > length) {
            length = last;
        }
    }
    return length;
}

AnimationClip* AnimationSet::GetAnimation(const wChar* name)
{
    // The literal text "nullptr" is an accepted way to name no animation and returns null without
    // a log line, unlike an unknown name.
    if (name && wcscmp(name, L"nullptr") == 0) {
        return nullptr;
    }
    for (uint32_t i = 0; name && i < Clips.ElementNum(); i++) {
        if (wcscmp(Clips[i]->Name, name) == 0) {
            return Clips[i];
        }
    }
    LogMessage(L"Error! GetAnimation(wChar* name) animation with name = %s doesn't exist.", name ? name : L"");
    return nullptr;
}

// On true the set holds the pointer; on false the clip still belongs to the caller, who has to
// delete it. The clip already in the set wins.
bool AnimationSet::AddAnimationIfUnique(AnimationClip* clip)
{
    for (uint32_t i = 0; i < Clips.ElementNum(); i++) {
        if (wcscmp(Clips[i]->Name, clip->Name) == 0) {
            return false;
        }
    }
    Clips.Add(clip);
    return true;
}

void AnimationSet::ClearAnimationClips()
{
    Clips.DeleteAllPointers();
}

// Both loaders take a skeleton from a file only while the set has no bones, so after this the next
// file may bring a new one.
void AnimationSet::ClearBones()
{
    Bones.Clear();
}

namespace {

// count elements at their defaults.
template <typename T>
bool SizeTo(CGrowableArray<T>& array, int32_t count)
{
    array.Clear();
    if (count == 0) {
        return true;
    }
    if (FAILED(array.ReserveConstructed(count)) || !array.Data) {
        return false;
    }
    // Size is set only once the storage exists, because the binary loader then reads straight into
    // Data.
    array.Size = count;
    return true;
}

bool SetBoneCount(AnimationSet* set, int32_t count)
{
    return SizeTo(set->Bones, count);
}

}   // namespace

// Binary files ------------------------------------------------------------------------------

bool LoadAnimationFromFileBin(AnimationSet* set, const wChar* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! LoadAnimationFromFileBin <%s> cannot be opened", path);
        return false;
    }
    struct CloseAtEnd {
        QE_FileIO* File;
        ~CloseAtEnd() { File->CloseFile(); }   // every way out closes the file it read
    } closeAtEnd{ &file };
    QE_ByteCursor in(&file);
    char tag[3];
    int32_t bones = 0;
    // The version block is optional. Three bytes are read to look for "ver"; if they are something
    // else they already belong to the bone count and are given back. With "bin" followed by 14 00
    // 00 00, the bytes 14 00 00 are returned and the count is then read as 20.
    bool good = in.Read(tag, 3) && memcmp(tag, "bin", 3) == 0 && in.Read(tag, 3);
    if (good && memcmp(tag, "ver", 3) == 0) {
        int32_t version = 0;
        good = in.Value(&version);
    } else if (good) {
        good = in.Back(3);
    }
    good = good && in.Count(&bones, (int64_t)sizeof(SkeletonBone));
    if (!good) {
        LogMessage(L"Error! LoadAnimationFromFileBin <%s>: damaged header or bone count", path);
        return false;
    }
    // Checked before the set is touched, so a refusal here needs no clean-up.
    if (bones > ANIMATION_MAX_BONES) {
        LogMessage(L"Error! LoadAnimationFromFileBin <%s>: %d bones, at most %d fit the pose", path, bones,
                   ANIMATION_MAX_BONES);
        return false;
    }
    // Remembered now because the bone count changes below; the failure path needs it to remove
    // only bones that this file brought.
    const bool takesBones = set->GetBoneCount() == 0;
    if (!takesBones) {
        // The first file fixed the skeleton; this file's bones are passed over, but its
        // clips still carry one track per bone of this file.
        good = in.Skip((int64_t)bones * (int64_t)sizeof(SkeletonBone));
    } else {
        // Bones are read as raw memory, and so are the keys further down. The member layout of
        // SkeletonBone and AnimationKey is therefore the file format, and changing either makes
        // existing files unreadable.
        good = SetBoneCount(set, bones) && in.Read(set->Bones.Data, (int64_t)bones * (int64_t)sizeof(SkeletonBone));
        if (!good) {
            set->ClearBones();
        }
    }
    // The smallest possible track: a 256-byte name and a 4-byte key count. A clip for 20 bones
    // thus takes at least 256 + 20 * 260 = 5456 bytes, which is the element size passed for the
    // clip count.
    const int64_t trackBytes = 256 + 4;
    int32_t clips = 0;
    good = good && in.Count(&clips, 256 + (int64_t)bones * trackBytes);
    // Clips wait here until the whole file has been read, so the set never receives part of a
    // damaged file.
    std::vector<AnimationClip*> read;
    for (int32_t c = 0; good && c < clips; c++) {
        AnimationClip* clip = new AnimationClip();
        good = in.Read(clip->Name, 256);
        // The name fills its whole field in the file and may come without a terminator, so one is
        // forced.
        clip->Name[CLIP_NAME_LENGTH - 1] = 0;
        for (int32_t t = 0; good && t < bones; t++) {
            // The clip gets the track before it is read, so a failure further on has only the clip
            // to delete.
            AnimationTrack* track = clip->Tracks.Add(new AnimationTrack());
            int32_t keys = 0;
            good = in.Read(track->Name, 256) && in.Count(&keys, (int64_t)sizeof(AnimationKey));
            track->Name[CLIP_NAME_LENGTH - 1] = 0;
            good = good && SizeTo(track->Keys, keys);
            good = good && in.Read(track->Keys.Data, (int64_t)keys * (int64_t)sizeof(AnimationKey));
        }
        if (good) {
            read.push_back(clip);
        } else {
            // The failed clip was never added to the list, so the clean-up below would miss it.
            delete clip;
        }
    }
    // A damaged file gives the set nothing: its clips and, when it brought the skeleton,
    // its bones go again.
    if (!good) {
        for (AnimationClip* clip : read) {
            delete clip;
        }
        if (takesBones) {
            set->ClearBones();
        }
        LogMessage(L"Error! LoadAnimationFromFileBin <%s>: a count is larger than the file", path);
        return false;
    }
    for (AnimationClip* clip : read) {
        // A name the set already has is no error: the newcomer is deleted and the load still
        // succeeds.
        if (!set->AddAnimationIfUnique(clip)) {
            delete clip;
        }
    }
    return true;
}

// Text files --------------------------------------------------------------------------------

namespace {

// Three lists filled independently of each other and joined by position: entry i of each belongs
// to bone i, so every bone in the file needs its attributes for the lists to stay in step.
struct TextBones {
    wChar                  Names[ANIMATION_MAX_BONES][BONE_NAME_LENGTH];
    int32_t                NameCount = 0;
    CGrowableArray<int32_t> Parents;
    CGrowableArray<float>  Matrices;           // 16 floats per bone
};

template <typename T>
void Append(CGrowableArray<T>& array, const T& value)
{
    if (SUCCEEDED(array.GrowTo(array.Size + 1))) {
        array.Data[array.Size++] = value;
    }
}

// The capacity includes the terminator: "abcdef" into a capacity of 5 is logged and becomes
// "abcd".
void CopyCut(const wChar* source, wChar* destination, int capacity)
{
    size_t length = wcslen(source);
    if (length >= (size_t)capacity) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", source);
        length = (size_t)capacity - 1;
    }
    memcpy(destination, source, length * sizeof(wChar));
    destination[length] = 0;
}

void LoadBonesText(QE_TokenReader* in, TextBones* bones)
{
    in->EnterBlock();
    while (in->NextInBlock()) {
        if (!in->Is(L"Bone:")) {
            continue;
        }
        in->EnterBlock();
        while (in->NextInBlock()) {
            if (in->Is(L"Name:")) {
                if (!in->Next()) {
                    break;
                }
                // Only names are limited here. Parents and matrices keep growing past the limit
                // and are cut in BuildBonesFromLists.
                if (bones->NameCount >= ANIMATION_MAX_BONES) {
                    LogMessage(L"Error! LoadBonesText boneCounter:%d >= %d", bones->NameCount, ANIMATION_MAX_BONES);
                    continue;
                }
                CopyCut(in->Token(), bones->Names[bones->NameCount++], BONE_NAME_LENGTH);
            } else if (in->Is(L"ParentId:")) {
                int32_t parent = 0;
                if (in->ReadInt(&parent)) {
                    Append(bones->Parents, parent);
                }
            } else if (in->Is(L"Matrix:")) {
                // All 16 values are appended whatever ReadFloats reports, so a short matrix does
                // not shift those of the bones after it.
                float m[16] = { 0 };
                in->ReadFloats(m, 16);
                for (float value : m) {
                    Append(bones->Matrices, value);
                }
            }
        }
    }
}

void BuildBonesFromLists(AnimationSet* set, const TextBones& bones, const wChar* path)
{
    // The number of parent ids decides the number of bones, not the names or the matrices. Without
    // any, the set is left as it is.
    int32_t count = bones.Parents.Size;
    if (count <= 0) {
        return;
    }
    if (count > ANIMATION_MAX_BONES) {
        LogMessage(L"Error! LoadAnimModel <%s>: %d bones, only the first %d fit the pose", path, count, ANIMATION_MAX_BONES);
        count = ANIMATION_MAX_BONES;
    }
    if (!SetBoneCount(set, count)) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        set->Bones[i].ParentId = bones.Parents.Data[i];
        // A matrix is copied only when all its 16 floats (64 bytes) are present. With 40 floats,
        // bones 0 and 1 get theirs, while bone 2 would need 48 and keeps zeros.
        if ((i + 1) * 16 <= bones.Matrices.Size) {
            memcpy(set->Bones[i].BindMatrix, &bones.Matrices.Data[i * 16], 64);
        }
    }
}

// One "Keyframe:" block; false when the data ended inside it.
bool ReadKey(QE_TokenReader* in, AnimationKey* key)
{
    in->EnterBlock();
    while (in->NextInBlock()) {
        if (in->Is(L"Time:")) {
            in->ReadFloat(&key->Time);
        } else if (in->Is(L"Position:")) {
            in->ReadFloats(key->Position, 3);
        } else if (in->Is(L"Scale:")) {
            in->ReadFloats(key->Scale, 3);
        } else if (in->Is(L"RotationQuat:")) {
            in->ReadFloats(key->Rotation, 4);
        }
    }
    // The loop ends both at the closing brace and at the end of the data; IsEnd tells the two
    // apart. ReadTrack and ReadClip rely on the same test.
    return !in->IsEnd();
}

// One "Bone:" track of a clip; null when the data ended inside it.
AnimationTrack* ReadTrack(QE_TokenReader* in)
{
    AnimationTrack* track = new AnimationTrack();
    in->EnterBlock();
    while (in->NextInBlock()) {
        if (in->Is(L"Name:")) {
            if (in->Next()) {
                CopyCut(in->Token(), track->Name, CLIP_NAME_LENGTH);
            }
        } else if (in->Is(L"Keyframe:")) {
            AnimationKey key;
            if (!ReadKey(in, &key)) {
                // The data has ended, so the test after the loop deletes the track along with the
                // keys read so far.
                break;
            }
            Append(track->Keys, key);
        }
    }
    if (in->IsEnd()) {
        delete track;
        return nullptr;
    }
    return track;
}

// One "Animation:" clip; null when the data ended inside it.
AnimationClip* ReadClip(QE_TokenReader* in, AnimationFileExtras* extras, const wChar* path)
{
    AnimationClip* clip = new AnimationClip();
    if (in->Next()) {
        CopyCut(in->Token(), clip->Name, CLIP_NAME_LENGTH);
    }
    // Only the first clip with a non-empty name fills this, so the caller has to pass it empty.
    // Each character is cut to its low byte, and at most 255 are kept.
    if (extras && extras->FirstClipName[0] == 0) {
        int i = 0;
        for (; clip->Name[i] && i < 255; i++) {
            extras->FirstClipName[i] = (char)(clip->Name[i] & 0xFF);
        }
        extras->FirstClipName[i] = 0;
    }
    in->EnterBlock();
    while (in->NextInBlock()) {
        if (!in->Is(L"Bone:")) {
            continue;
        }
        AnimationTrack* track = ReadTrack(in);
        if (!track) {
            break;
        }
        // Tested after the track has been read, so the reader already stands behind its block and
        // an extra track can be dropped without losing the place.
        if ((int32_t)clip->Tracks.ElementNum() >= ANIMATION_MAX_BONES) {
            LogMessage(L"Error! LoadAnimModel <%s>: clip <%s> has more tracks than the %d bones a pose holds", path,
                       clip->Name, ANIMATION_MAX_BONES);
            delete track;
            continue;
        }
        clip->Tracks.Add(track);
    }
    if (in->IsEnd()) {
        LogMessage(L"Error! LoadAnimModel <%s>: the file ends inside clip <%s>, the clip is dropped", path, clip->Name);
        delete clip;
        return nullptr;
    }
    return clip;
}

}   // namespace

// Reads a text file into the set. The "Bones:" block has to come before "Animations:", because the
// skeleton and its names are taken from the lists as they stand when the clips end. Extras may be
// null.
bool LoadAnimModel(AnimationSet* set, const wChar* path, AnimationFileExtras* extras)
{
    QE_TokenReader in;
    if (!in.Open(path, L"r,ccs=UNICODE")) {
        LogMessage(L"Error! LoadAnimModel <%s> cannot be opened", path);
        return false;
    }
    in.Next();                                 // the format tag
    // Every way out of the loop below is a break or its condition, so the single delete after it
    // is always reached.
    TextBones* bones = new TextBones();
    bool namesRead = false;
    bool good = true;
    bool clipsRead = false;                    // the "Animations:" block was read to its end
    while (in.Next() && !in.Is(L"}")) {
        if (in.Is(L"Bones:")) {
            LoadBonesText(&in, bones);
            namesRead = true;
        } else if (in.Is(L"Animations:")) {
            // Holds the clips until their block has ended properly; only then are they offered to
            // the set.
            CContainer<AnimationClip> clips(150, 150);
            in.EnterBlock();
            while (in.NextInBlock()) {
                if (in.Is(L"TransformationSort:")) {
                    int32_t sort = 0;
                    if (in.ReadInt(&sort) && extras) {
                        extras->TransformationSort = sort;
                    }
                } else if (in.Is(L"Animation:")) {
                    AnimationClip* clip = ReadClip(&in, extras, path);
                    if (!clip) {
                        good = false;
                        break;
                    }
                    clips.Add(clip);
                }
            }
            clipsRead = good && !in.IsEnd();
            if (!clipsRead) {
                // A refused file leaves the set as it was: the clips read before the
                // damage go, and the bones are not built from a cut list.
                clips.DeleteAllPointers();
                clips.ElementCount = 0;
                break;
            }
            if (set->GetBoneCount() == 0) {
                BuildBonesFromLists(set, *bones, path);
            }
            for (uint32_t i = 0; i < clips.ElementNum(); i++) {
                if (!set->AddAnimationIfUnique(clips[i])) {
                    delete clips[i];
                }
                // The pointer now belongs to the set or has been deleted. Clearing the slot, and
                // the count after the loop, keeps the local container from deleting it a second
                // time.
                clips.Items[i] = nullptr;
            }
            clips.ElementCount = 0;
            // Runs even when an earlier file supplied the skeleton: the names of this file then
            // replace the existing ones by position, as far as both lists reach.
            if (namesRead) {
                for (int32_t b = 0; b < set->GetBoneCount() && b < bones->NameCount; b++) {
                    CopyCut(bones->Names[b], set->Bones[b].Name, BONE_NAME_LENGTH);
                }
            }
        } else if (in.Is(L"AnimationSystem:")) {
            // The animation-system block is an instance's graph: the mesh's instances
            // read it with the animation-system reader when they are set up.
            break;
        }
    }
    delete bones;
    // A file cut anywhere before the end of its clips (an empty file too) is a failure,
    // never a set that merely has no clips.
    if (good && !clipsRead) {
        LogMessage(L"Error! LoadAnimModel <%s>: the file ends before its clips are read", path);
        good = false;
    }
    return good;
}

// Mesh animations ------------------------------------------------------------------------------

void LoadMeshAnimations(QE_Mesh* mesh)
{
    // The work is done once per mesh. The state changes to loading before any file is opened, so a
    // nested call returns here.
    if (mesh->AnimationLoadState != ANIMATION_NOT_LOADED) {
        return;
    }
    mesh->AnimationLoadState = ANIMATION_LOADING;
    // The order of the files matters: the first one with bones fixes the skeleton, and the first
    // clip of a given name is kept. A file that fails is passed over and the rest are still read.
    for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
        const wChar* path = mesh->AnimationFiles[i].Path;
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            LogMessage(L"Error, void AnimationSystem::LoadAnimationFromFile(wChar * filename, bool loadBones), path <%s>",
                       path);
            continue;
        }
        // Looks at the first three bytes only to choose the reader, which opens the file again
        // from its start. A file too short for the tag goes to the text reader.
        char tag[3] = { 0 };
        const bool binary = file.ReadBytes(tag, 3) && memcmp(tag, "bin", 3) == 0;
        file.CloseFile();
        if (binary) {
            LoadAnimationFromFileBin(&mesh->Animations, path);
        } else {
            LoadAnimModel(&mesh->Animations, path, nullptr);
        }
    }
    // Set even when files failed, so they are not tried again on the next call.
    mesh->AnimationLoadState = ANIMATION_LOADED;
}

int32_t LoadMeshInstanceAnimations(QE_Mesh* mesh, MeshInstance* instance, const wChar* const* paths, int32_t count)
{
    PENDING("MeshInstanceAnimationSystem");  // the instance's own animation system is not made here
    (void)instance;
    // The paths join the list of the mesh, not of the instance, and have to be there before the
    // load below, which reads the list only while the mesh is not loaded yet. A path that does not
    // fit is cut.
    for (int32_t i = 0; i < count; i++) {
        if (FAILED(mesh->AnimationFiles.GrowTo(mesh->AnimationFiles.Size + 1))) {
            break;
        }
        CopyCut(paths[i], mesh->AnimationFiles.Data[mesh->AnimationFiles.Size++].Path, ANIMATION_PATH_CAPACITY);
    }
    LoadMeshAnimations(mesh);
    return 0;
}
