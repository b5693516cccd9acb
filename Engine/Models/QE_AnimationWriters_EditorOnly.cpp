// The editor's animation writers and the animation folder conversion (see QE_AnimationWriters.h).

#include "QE_AnimationWriters.h"
#include "QE_Animation.h"
#include "QE_AnimationConditions.h"
#include "QE_AnimationSystem.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Math.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <windows.h>

#include <cmath>
#include <cstdarg>
#include <cwctype>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The editor's save and convert functions share one pattern: check the input, pass WriteWholeFile
// a callback that puts out the content, and let ReportWholeWrite turn its result into a bool. Text
// output runs through TaggedLine, which WordLine, ValueLine and KeyLine feed with a depth and a
// key, so the layout of a line is decided in one place. The folder walk loads a file into a
// temporary mesh and hands that to the same writers, apart from text without a skeleton, which is
// parsed again here. The animation-system functions walk the graph in the token order
// ParseAnimationSystem expects.
const int32_t LINE_CAPACITY = 1024;
const int32_t FOLDER_PATH_CAPACITY = 1024;

// depth tabs, the key, a tab, the value and a line end.
void TaggedLine(QE_FileIO* file, int32_t depth, const wChar* key, const wChar* value)
{
    // Key and value share a buffer of 1024 units, while the tabs are added afterwards in a string,
    // so a deep line loses no room to its indentation. Depth 2 with key "Name:" and value "hip"
    // gives two tabs, "Name:", a tab, "hip" and the line end.
    wChar line[LINE_CAPACITY];
    FormatString(line, LINE_CAPACITY, L"%s\t%s\n", key, value);
    std::wstring text(depth > 0 ? (size_t)depth : 0, L'\t');
    text += line;
    // The finished text goes through "%s" rather than serving as the format itself, so a percent
    // sign in a bone or clip name is printed as it stands.
    file->Print(L"%s", text.c_str());
}

// The animation text's structural word: the key empty and the word as the value, so the
// word stands depth tabs in ("txt" at depth 0 is a key with an empty value).
void WordLine(QE_FileIO* file, int32_t depth, const wChar* word)
{
    // TaggedLine puts a tab between key and value, and with an empty key that tab counts as one
    // level. Depth 3 therefore asks for 2 tabs and gets the third from the separator. Depth 0 has
    // no level to give away, so there the word becomes the key and the tab follows it.
    if (depth <= 0) {
        TaggedLine(file, 0, word, L"");
        return;
    }
    TaggedLine(file, depth - 1, L"", word);
}

// Formats the value into a buffer of its own and leaves key and indentation to TaggedLine. The
// arguments must match the wide format, as in any printf-style call. The most numbers passed at
// once are the four of a rotation, which at 48 characters for the longest float and three tabs
// need 195 units of the 1024.
void ValueLine(QE_FileIO* file, int32_t depth, const wChar* key, const wChar* format, ...)
{
    wChar value[LINE_CAPACITY];
    va_list args;
    va_start(args, format);
    FormatStringV(value, LINE_CAPACITY, format, args);
    va_end(args);
    TaggedLine(file, depth, key, value);
}

// The clip's track for bone b: the first of the bone's name, a name of an earlier bone
// served to that bone only.
const AnimationTrack* TrackOfBone(const AnimationSet* set, const AnimationClip* clip, int32_t b)
{
    // With bones named a, b, a, the calls for bones 0 and 1 search the clip's tracks, while bone 2
    // gets null at once because bone 0 has its name. Null thus means either a repeated bone name
    // or a clip without such a track, and callers must handle it.
    const wChar* name = set->Bones.Data[b].Name;
    for (int32_t e = 0; e < b; e++) {
        if (wcscmp(set->Bones.Data[e].Name, name) == 0) {
            return nullptr;                    // the earlier bone of this name took it
        }
    }
    for (uint32_t t = 0; t < clip->Tracks.ElementNum(); t++) {
        if (wcscmp(clip->Tracks[t]->Name, name) == 0) {
            return clip->Tracks[t];
        }
    }
    return nullptr;
}

// Writes a name as a field of fixed width, which lets a reader find the next value without a
// length. The array starts zeroed and the copy stops one unit short, so a long name is cut but
// still ends in a zero, and the unused units are zeros rather than stack contents.
void WriteName128(QE_FileIO* file, const wChar* name)
{
    wChar field[CLIP_NAME_LENGTH] = { 0 };
    wcsncpy(field, name, CLIP_NAME_LENGTH - 1);
    file->WriteBytes(field, sizeof(field));
}

// The quaternion of a 180 degree turn about one axis, in x, y, z, w order: the axis times sin(90)
// = 1, and w = cos(90) = 0. Writing the constants directly keeps the result exact, so axis 1 gives
// (0, 1, 0, 0).
qeFloat4 HalfTurn(int axis)
{
    return qeFloat4(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f, 0.0f);
}

}   // namespace

// Binary writer ----------------------------------------------------------------------------

void SaveBonesToFileBin(const AnimationSet* set, QE_FileIO* file)
{
    const int32_t bones = set->GetBoneCount();
    // The count is written even when it is 0, because the clip count comes right after the bone
    // records and is found only by knowing how many of them to pass.
    file->WriteInt32(bones);
    if (bones > 0) {
        // The records go out as they lie in memory, so the layout of SkeletonBone is the file's
        // layout: a field added, moved or resized there changes the format.
        file->WriteBytes(set->Bones.Data, bones * (int)sizeof(SkeletonBone));
    }
}

// No track count is stored for a clip, so the number of tracks must equal the bone count written
// by SaveBonesToFileBin before it. With 2 clips and 3 bones, 6 name and key-count pairs are
// written, whatever number of tracks the clips hold. A track whose name belongs to no bone is left
// out.
void SaveAnimationClipsToFileBin(const AnimationSet* set, QE_FileIO* file)
{
    file->WriteInt32((int32_t)set->Clips.ElementNum());
    for (uint32_t c = 0; c < set->Clips.ElementNum(); c++) {
        const AnimationClip* clip = set->Clips[c];
        WriteName128(file, clip->Name);
        for (int32_t b = 0; b < set->GetBoneCount(); b++) {
            const AnimationTrack* track = TrackOfBone(set, clip, b);
            // A bone without a track still takes its place, under its own name and with 0 keys.
            // Skipping it would shift the tracks of the bones after it by one.
            WriteName128(file, track ? track->Name : set->Bones.Data[b].Name);
            const int32_t keys = track ? track->Keys.Size : 0;
            file->WriteInt32(keys);
            if (keys > 0) {
                file->WriteBytes(track->Keys.Data, keys * (int)sizeof(AnimationKey));
            }
        }
    }
}

bool SaveAnimationToFileBin(const QE_Mesh* mesh, const wChar* path)
{
    if (!mesh || !path || !path[0]) {
        LogMessage(L"Error! SaveAnimationToFileBin <%s>: no model to save", path ? path : L"");
        return false;
    }
    const AnimationSet* set = &mesh->Animations;
    if (set->GetBoneCount() == 0) {
        // Having no bones is only a warning here and the save goes on: the file then holds a bone
        // count of 0, the clip count and the clip names, with no tracks.
        LogMessage(L"Warrning, saving animation with no bones in file %s", path);
    }
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        // The two tags and the version take 3 + 3 + 4 = 10 bytes before the bone count.
        // ConvertAnimationFile tells binary from text by the first three bytes, so nothing may be
        // put in front of them.
        file.WriteBytes("bin", 3);
        file.WriteBytes("ver", 3);
        file.WriteInt32(1);
        SaveBonesToFileBin(set, &file);
        SaveAnimationClipsToFileBin(set, &file);
    });
    return ReportWholeWrite(result, L"SaveAnimationToFileBin", path);
}

// Text writer ------------------------------------------------------------------------------

qeMatrix SignedBoneMatrix(const float matrix[16], const float positionSigns[3], const float rotationSigns[3],
                          const float scaleSigns[3])
{
    qeMatrix m;
    // Works on a copy, so the caller's bone keeps its matrix. The 16 floats are taken in row
    // order, which puts the translation in the fourth element of the first three rows; those are
    // the elements the position signs negate.
    memcpy(&m, matrix, sizeof(float) * 16);
    for (int r = 0; r < 3; r++) {
        if (positionSigns[r] < 0.0f) {
            m.m[r][3] = -m.m[r][3];
        }
    }
    qeMatrix s;
    // Only the sign of a scale entry counts, not its size: -2 mirrors the axis just as -1 does,
    // and 0 or 3 leave it as it is.
    MatrixScaling(s, scaleSigns[0] < 0.0f ? -1.0f : 1.0f, scaleSigns[1] < 0.0f ? -1.0f : 1.0f,
                  scaleSigns[2] < 0.0f ? -1.0f : 1.0f);
    qeMatrix turns;
    // Starting from the identity means that signs without a negative entry add no turn. Negative
    // ones are multiplied on in the order X, Y, Z, so the signs (-1, 1, -1) give the X turn
    // followed by the Z turn.
    MakeIdentityMatrix(turns);
    for (int axis = 0; axis < 3; axis++) {
        if (rotationSigns[axis] >= 0.0f) {
            continue;
        }
        qeMatrix turn, product;
        const float angle = 3.1415927f;
        if (axis == 0) {
            MatrixRotationX(turn, angle);
        } else if (axis == 1) {
            MatrixRotationY(turn, angle);
        } else {
            MatrixRotationZ(turn, angle);
        }
        // The product is formed in a matrix of its own and then copied back, so that turns is not
        // read and overwritten within the same multiplication.
        MatrixMultiply(product, turns, turn);
        turns = product;
    }
    qeMatrix ms, out;
    // The order of the two products matters, since matrix multiplication does not commute: the
    // scale signs are applied to the bone matrix first and the turns to that result.
    MatrixMultiply(ms, m, s);
    MatrixMultiply(out, ms, turns);
    return out;
}

void SaveAnimationClipToFileTxt(const AnimationSet* set, QE_FileIO* file, int32_t clipIndex, const float positionSigns[3],
                                const float rotationSigns[3], char* clipName)
{
    // An index outside the list writes nothing, not even an empty block. The test for a negative
    // value must come before the cast, which would turn -1 into a very large index.
    if (clipIndex < 0 || (uint32_t)clipIndex >= set->Clips.ElementNum()) {
        return;
    }
    const AnimationClip* clip = set->Clips[(uint32_t)clipIndex];
    ValueLine(file, 2, L"Animation:", L"%s", clip->Name);
    WordLine(file, 2, L"{");
    // Copies at most 255 characters and then a zero, so the caller's buffer must have room for
    // 256. Since the first copied name makes the buffer non-empty, later clips of the same save
    // leave it alone. Only the low byte of a character is kept: 0x0416 becomes 0x16.
    if (clipName && clipName[0] == 0) {
        int i = 0;
        for (; clip->Name[i] && i < 255; i++) {
            clipName[i] = (char)(clip->Name[i] & 0xFF);
        }
        clipName[i] = 0;
    }
    for (int32_t b = 0; b < set->GetBoneCount(); b++) {
        const AnimationTrack* track = TrackOfBone(set, clip, b);
        WordLine(file, 3, L"Bone:");
        WordLine(file, 3, L"{");
        // The bone block is written with its name alone, which stands for a track with no keys,
        // the same outcome as the 0 key count in the binary form.
        if (!track) {
            LogMessage(L"AddEmptyBone<%s>", set->Bones.Data[b].Name);
            ValueLine(file, 4, L"Name:", L"%s", set->Bones.Data[b].Name);
            WordLine(file, 3, L"}");
            continue;
        }
        ValueLine(file, 4, L"Name:", L"%s", track->Name);
        for (int32_t k = 0; k < track->Keys.Size; k++) {
            const AnimationKey& key = track->Keys.Data[k];
            // The key is const and belongs to the clip, so the signs are applied to local copies.
            // Position (1, 2, 3) with the signs (1, -1, 1) is written as (1, -2, 3).
            float position[3] = { key.Position[0], key.Position[1], key.Position[2] };
            for (int a = 0; a < 3; a++) {
                if (positionSigns[a] < 0.0f) {
                    position[a] = -position[a];
                }
            }
            qeFloat4 rotation(key.Rotation[0], key.Rotation[1], key.Rotation[2], key.Rotation[3]);
            for (int a = 0; a < 3; a++) {
                if (rotationSigns[a] < 0.0f) {
                    // The half turn is the second factor, and each further negative axis
                    // multiplies onto the result so far. An identity rotation (0, 0, 0, 1) with
                    // only the X sign negative becomes (1, 0, 0, 0).
                    rotation = QuaternionMultiply(rotation, HalfTurn(a));
                }
            }
            WordLine(file, 4, L"Keyframe:");
            WordLine(file, 4, L"{");
            ValueLine(file, 5, L"Time:", L"%0.7f", key.Time);
            ValueLine(file, 5, L"Position:", L"%0.7f\t%0.7f\t%0.7f", position[0], position[1], position[2]);
            ValueLine(file, 5, L"Scale:", L"%0.7f\t%0.7f\t%0.7f", key.Scale[0], key.Scale[1], key.Scale[2]);
            ValueLine(file, 5, L"RotationQuat:", L"%0.7f\t%0.7f\t%0.7f\t%0.7f", rotation.x, rotation.y, rotation.z,
                      rotation.w);
            WordLine(file, 4, L"}");
        }
        WordLine(file, 3, L"}");
    }
    WordLine(file, 2, L"}");
}

namespace {

// A name the text reader takes back as the same one token: not empty, no white space, not
// a brace or a comment mark.
bool IsOneToken(const wChar* name)
{
    // Whole names are compared, so only a name that is exactly a brace or a comment mark is
    // refused; one that merely contains a brace, such as "a{b", passes.
    if (!name[0] || !wcscmp(name, L"{") || !wcscmp(name, L"}") || !wcscmp(name, L"/*") || !wcscmp(name, L"*/")) {
        return false;
    }
    for (const wChar* c = name; *c; c++) {
        if (iswspace(*c)) {
            return false;
        }
    }
    return true;
}

// What the text form cannot carry back: a name that is no single token (the reader would
// take the next key as the name and lose the bone), a value that is not a number.
bool CheckTextAnimation(const AnimationSet* set, const wChar* path)
{
    for (int32_t b = 0; b < set->GetBoneCount(); b++) {
        const SkeletonBone& bone = set->Bones.Data[b];
        // The bind matrix is tested along with the name because "%0.7f" prints an infinity or a
        // NaN as a word, not as digits.
        if (!IsOneToken(bone.Name) || !FloatsAreFinite(bone.BindMatrix, 16)) {
            LogMessage(L"Error! SaveAnimationToFileTxt <%s>: bone %d <%s> has a name or matrix the text form cannot hold",
                       path, b, bone.Name);
            return false;
        }
    }
    for (uint32_t c = 0; c < set->Clips.ElementNum(); c++) {
        const AnimationClip* clip = set->Clips[c];
        if (!IsOneToken(clip->Name)) {
            LogMessage(L"Error! SaveAnimationToFileTxt <%s>: clip %d <%s> has a name the text form cannot hold", path,
                       (int32_t)c, clip->Name);
            return false;
        }
        // Goes over the keys of every track, including those that no bone will claim. Track names
        // need no test: the writer puts out a track only when its name equals a bone's, and the
        // bones have passed above.
        for (uint32_t t = 0; t < clip->Tracks.ElementNum(); t++) {
            const AnimationTrack* track = clip->Tracks[t];
            for (int32_t k = 0; k < track->Keys.Size; k++) {
                // One call covers the whole key, counting from Time: 1 for the time, 3 for the
                // position, 3 for the scale and 4 for the rotation make 11. This relies on the
                // fields lying next to each other with Time first.
                if (!FloatsAreFinite(&track->Keys.Data[k].Time, 11)) {
                    LogMessage(L"Error! SaveAnimationToFileTxt <%s>: clip <%s> holds a key that is not a number", path,
                               clip->Name);
                    return false;
                }
            }
        }
    }
    return true;
}

}   // namespace

/*
================
SaveAnimationToFileTxt

The signed bone matrices are written, never put back into the skeleton: a second save
with the same signs writes the same file.
================
*/
bool SaveAnimationToFileTxt(const QE_Mesh* mesh, const wChar* path, const float positionSigns[3],
                            const float rotationSigns[3], const float scaleSigns[3], char* clipName)
{
    if (!mesh || !path || !path[0]) {
        LogMessage(L"Error! SaveAnimationToFileTxt <%s>: no model to save", path ? path : L"");
        return false;
    }
    wChar target[ANIMATION_PATH_CAPACITY];
    size_t length = wcslen(path);
    if (length >= (size_t)ANIMATION_PATH_CAPACITY) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", path);
        length = ANIMATION_PATH_CAPACITY - 1;
    }
    memcpy(target, path, length * sizeof(wChar));
    target[length] = 0;
    const AnimationSet* set = &mesh->Animations;
    // Runs before WriteWholeFile is called, so a refused mesh leaves the file at the target path
    // as it was.
    if (!CheckTextAnimation(set, target)) {
        return false;
    }
    const WholeWrite result = WriteWholeFile(target, L"w", [&](QE_FileIO& file) {
        WordLine(&file, 0, L"txt");
        WordLine(&file, 1, L"Bones:");
        WordLine(&file, 1, L"{");
        for (int32_t b = 0; b < set->GetBoneCount(); b++) {
            const SkeletonBone& bone = set->Bones.Data[b];
            const qeMatrix m = SignedBoneMatrix(bone.BindMatrix, positionSigns, rotationSigns, scaleSigns);
            WordLine(&file, 2, L"Bone:");
            WordLine(&file, 2, L"{");
            ValueLine(&file, 3, L"Name:", L"%s", bone.Name);
            ValueLine(&file, 3, L"ParentId:", L"%d", bone.ParentId);
            std::wstring values;
            // Builds the matrix as one value in row order: element 7 is m[1][3], the translation
            // of the second row. The longest float in "%0.7f" has 48 characters, so number[64]
            // holds it, and 16 of them with 15 tabs make 783, which fits the line buffer of
            // TaggedLine.
            for (int e = 0; e < 16; e++) {
                wChar number[64];
                FormatString(number, L"%0.7f", m.m[e / 4][e % 4]);
                if (e > 0) {
                    values += L'\t';
                }
                values += number;
            }
            TaggedLine(&file, 3, L"Matrix:", values.c_str());
            WordLine(&file, 2, L"}");
        }
        WordLine(&file, 1, L"}");
        WordLine(&file, 1, L"Animations:");
        WordLine(&file, 1, L"{");
        ValueLine(&file, 2, L"TransformationSort:", L"%d", 0);
        LogMessage(L"AnimationNo: %d", (int32_t)set->Clips.ElementNum());
        for (uint32_t c = 0; c < set->Clips.ElementNum(); c++) {
            // The same clipName buffer goes to every clip, so it ends up with the name of the
            // first one. It is filled while the text is being produced and may therefore hold a
            // name even if the write is reported as failed.
            SaveAnimationClipToFileTxt(set, &file, (int32_t)c, positionSigns, rotationSigns, clipName);
        }
        WordLine(&file, 1, L"}");
    });
    return ReportWholeWrite(result, L"SaveAnimationToFileTxt", target);
}

// Folder conversion -------------------------------------------------------------------------

namespace {

// The length test keeps name + n - 4 from pointing before the start of a short name. "walk.ani"
// has 8 characters and is compared from index 4; "walk.ANI" does not match.
bool HasAnimationExtension(const wChar* name)
{
    const size_t n = wcslen(name);
    return n >= 4 && (wcscmp(name + n - 4, L".ani") == 0 || wcscmp(name + n - 4, L".bsc") == 0);
}

// Holds a track in memory while a text without a skeleton is converted. The tracks of a clip are
// kept in file order, repeated names included, because there are no bones to match them against.
struct NoSkeletonTrack {
    std::wstring              Name;
    std::vector<AnimationKey> Keys;
};
struct NoSkeletonClip {
    std::wstring                 Name;
    std::vector<NoSkeletonTrack> Tracks;
};

// Cuts a name to what a 128-unit field holds beside its ending zero, so a token of 130 characters
// keeps its first 127.
std::wstring Cut127(const wChar* token)
{
    std::wstring name(token);
    if (name.size() > 127) {
        name.resize(127);
    }
    return name;
}

// Takes the next count tokens as numbers, whatever they are: a token that is no number gives 0 and
// is still used up. If the text ends early, the remaining values keep what the caller put there.
void ReadFloatsInto(QE_TokenReader* in, float* values, int count)
{
    for (int i = 0; i < count; i++) {
        if (!in->Next()) {
            return;
        }
        values[i] = (float)wcstod(in->Token(), nullptr);
    }
}

// A text file without a skeleton: its clips as the binary form without a bone list.
bool ConvertWithoutSkeleton(const wChar* path)
{
    QE_TokenReader in;
    if (!in.Open(path)) {
        LogMessage(L"Error! ConvertAllAnimationFiles <%s> cannot be opened", path);
        return false;
    }
    std::vector<NoSkeletonClip> clips;
    in.Next();                                 // the header, not interpreted
    // Everything up to the "Animations:" word is passed over, and the break after its block means
    // that only the first such block is read. If there is none, clips stays empty and a file with
    // a clip count of 0 is written.
    while (in.Next()) {
        if (!in.Is(L"Animations:")) {
            continue;
        }
        while (in.Next() && !in.Is(L"}")) {
            if (in.Is(L"{")) {
                continue;
            }
            // The value after this key has to be consumed here, otherwise the loop would meet it
            // as a token of its own and log it as a wrong command.
            if (in.Is(L"TransformationSort:")) {
                in.Next();
                continue;
            }
            if (!in.Is(L"Animation:")) {
                LogMessage(L"Error! Wrong command A<%s> <%s>", in.Token(), path);
                continue;
            }
            NoSkeletonClip clip;
            if (in.Next()) {
                clip.Name = Cut127(in.Token());
            }
            // Steps over the opening brace, so that the loop below starts inside the block and the
            // first "}" it meets at its own level closes the clip. Tracks and keys are entered in
            // the same way.
            in.Next();                         // its "{"
            while (in.Next() && !in.Is(L"}")) {
                if (!in.Is(L"Bone:")) {
                    continue;
                }
                NoSkeletonTrack track;
                in.Next();                     // its "{"
                while (in.Next() && !in.Is(L"}")) {
                    if (in.Is(L"Name:")) {
                        if (in.Next()) {
                            track.Name = Cut127(in.Token());
                        }
                    } else if (in.Is(L"Keyframe:")) {
                        AnimationKey key;
                        // Zeroed first because a key may lack some of its lines; what is not
                        // given, scale and rotation included, is then 0 rather than an undefined
                        // value.
                        memset(&key, 0, sizeof(key));
                        in.Next();             // its "{"
                        while (in.Next() && !in.Is(L"}")) {
                            if (in.Is(L"Time:")) {
                                ReadFloatsInto(&in, &key.Time, 1);
                            } else if (in.Is(L"Position:")) {
                                ReadFloatsInto(&in, key.Position, 3);
                            } else if (in.Is(L"Scale:")) {
                                ReadFloatsInto(&in, key.Scale, 3);
                            } else if (in.Is(L"RotationQuat:")) {
                                ReadFloatsInto(&in, key.Rotation, 4);
                            } else {
                                LogMessage(L"Error! Wrong command C<%s> inBone:<%s> <%s>", in.Token(), track.Name.c_str(),
                                           path);
                            }
                        }
                        track.Keys.push_back(key);
                    } else {
                        LogMessage(L"Error! Wrong command B<%s> inBone:<%s> <%s>", in.Token(), track.Name.c_str(), path);
                    }
                }
                clip.Tracks.push_back(track);
            }
            clips.push_back(clip);
        }
        break;
    }
    // The output goes to the same path, so the input must be closed first: on Windows an open
    // handle can keep a file from being replaced. Nothing is lost by it, as the clips are fully in
    // memory by now.
    in.Close();
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& file) {
        file.WriteBytes("bin", 3);
        file.WriteBytes("ver", 3);
        file.WriteInt32(1);
        // The bone count of 0 marks the missing skeleton, and no track count is written for a clip
        // either. With no clips the file is 3 + 3 + 4 + 4 + 4 + 4 = 22 bytes long, the last four
        // being the closing zero.
        file.WriteInt32(0);
        file.WriteInt32((int32_t)clips.size());
        for (const NoSkeletonClip& clip : clips) {
            WriteName128(&file, clip.Name.c_str());
            for (const NoSkeletonTrack& track : clip.Tracks) {
                WriteName128(&file, track.Name.c_str());
                file.WriteInt32((int32_t)track.Keys.size());
                if (!track.Keys.empty()) {
                    file.WriteBytes(track.Keys.data(), (int)(track.Keys.size() * sizeof(AnimationKey)));
                }
            }
        }
        file.WriteInt32(0);
    });
    if (!ReportWholeWrite(result, L"ConvertAllAnimationFiles", path)) {
        return false;
    }
    LogMessage(L"Saved file [%s] no bone - bin ani:%d bs:%d", path, (int32_t)clips.size(), 0);
    return true;
}

}   // namespace

/*
================
ConvertAnimationFile

A text file is converted as the text reader reads it: one with a skeleton keeps its bones
in the binary form (the binary reader needs a track per bone, and a file written without a
bone list would not be read back), one without becomes the binary form without bones. A
file the readers refuse, and a binary file without bones (its tracks cannot be told apart
without a skeleton), are left as they are, with an "Error!" line.
================
*/
bool ConvertAnimationFile(const wChar* path, bool toBinary)
{
    // Whatever does not start with "bin" is treated as text. A file shorter than three bytes gets
    // a zeroed tag and so counts as text too, which leaves the decision about it to the text
    // loader.
    char tag[3] = { 0 };
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            return false;                      // the open error is logged
        }
        if (!file.ReadBytes(tag, 3)) {
            memset(tag, 0, sizeof(tag));
        }
        // Only the tag was needed. The handle is released here because the file is opened again by
        // the loaders and later replaced by the writers.
        file.CloseFile();
    }
    const bool binary = memcmp(tag, "bin", 3) == 0;
    // Both sides are bools, so equality covers both directions: a binary file when binary is asked
    // for, and a text file when text is. This makes a second run over the same folder harmless,
    // since converted files are passed over.
    if (binary == toBinary) {
        return true;                           // already in the asked form
    }
    QE_Mesh model;
    if (binary) {
        if (!LoadAnimationFromFileBin(&model.Animations, path)) {
            return false;
        }
        // The clips are what makes a missing skeleton a reason to refuse: a file with neither
        // bones nor clips goes on and becomes an empty text form.
        if (model.Animations.GetBoneCount() == 0 && model.Animations.Clips.ElementNum() > 0) {
            LogMessage(L"Error! ConvertAllAnimationFiles <%s>: a binary animation without bones is kept as it is", path);
            return false;
        }
        // The writers test the signs with "less than 0", so zeros act like positive signs and the
        // data is written without any mirroring or turning.
        const float none[3] = { 0.0f, 0.0f, 0.0f };
        const float scale[3] = { 1.0f, 1.0f, 1.0f };
        if (!SaveAnimationToFileTxt(&model, path, none, none, scale)) {
            return false;
        }
        LogMessage(L"Saved file [%s]", path);
        return true;
    }
    // The text is loaded in full before anything is written, so a file the loader refuses is still
    // on disk unchanged.
    if (!LoadAnimModel(&model.Animations, path, nullptr)) {
        LogMessage(L"Error! ConvertAllAnimationFiles <%s>: the text animation is not read whole, it is kept as it is", path);
        return false;
    }
    if (model.Animations.GetBoneCount() == 0) {
        return ConvertWithoutSkeleton(path);
    }
    if (!SaveAnimationToFileBin(&model, path)) {
        return false;
    }
    LogMessage(L"Saved file [%s] bin", path);
    return true;
}

int32_t ConvertAllAnimationFiles(const wChar* folder, bool toBinary)
{
    wChar pattern[FOLDER_PATH_CAPACITY];
    // The ending "\\*" lists all entries, and the extension is tested later, because subfolders
    // have to be seen whatever they are called. The null test comes first, as the folder is an
    // argument of the format.
    if (!folder || FormatString(pattern, FOLDER_PATH_CAPACITY, L"%s\\*", folder) < 0) {
        LogMessage(L"Error! ConvertAllAnimationFiles <%s>: the folder path is too long", folder ? folder : L"");
        return -1;
    }
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileExW(pattern, FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error! ConvertAllAnimationFiles <%s>: the folder cannot be listed", folder);
        return -1;
    }
    // In a do-while loop, continue jumps to the condition, so skipped entries still move on to the
    // next one through FindNextFileW. The first entry was already filled in by FindFirstFileExW,
    // hence the test at the end.
    do {
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // These two name the folder itself and its parent; following them would make the walk call
        // itself again and again on the same folders.
        if (isFolder && (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0)) {
            continue;
        }
        if (!isFolder && !HasAnimationExtension(entry.cFileName)) {
            continue;
        }
        wChar path[FOLDER_PATH_CAPACITY];
        // The path with its ending zero must fit 1024 units. A file that exceeds this is logged
        // and skipped, while a folder ends the walk with -1, because its content would otherwise
        // be left out of a walk reported as complete.
        if (FormatString(path, FOLDER_PATH_CAPACITY, L"%s\\%s", folder, entry.cFileName) < 0) {
            LogMessage(L"Error! ConvertAllAnimationFiles <%s\\%s>: the path is too long", folder, entry.cFileName);
            if (isFolder) {
                FindClose(listing);
                return -1;
            }
            continue;
        }
        if (isFolder) {
            // Each level keeps its own listing open and two path buffers on the stack until its
            // subfolders are done, which is why the handle is closed before every return. A
            // failure below is passed up through all levels; files converted by then stay
            // converted.
            if (ConvertAllAnimationFiles(path, toBinary) != 0) {
                FindClose(listing);
                return -1;
            }
        } else {
            // The result is not used: a file that is refused or cannot be written does not stop
            // the walk or change its return value, and shows only in the log.
            ConvertAnimationFile(path, toBinary);
        }
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return 0;
}

// Animation-system writer ----------------------------------------------------------------

namespace {

// The animation system's structural word: the key with an empty value (the line ends in a tab).
void KeyLine(QE_FileIO* file, int32_t depth, const wChar* key)
{
    TaggedLine(file, depth, key, L"");
}

const wChar* OperatorWord(uint32_t op)
{
    // The operator's value is the index, so the words must stay in the order of the COP_ values.
    // For a value of 6 or more the result is null and the caller leaves the line out, so that the
    // reader keeps the operator a new condition starts with.
    static const wChar* const WORDS[] = { L"=", L"!=", L">", L">=", L"<", L"<=" };
    return op < 6 ? WORDS[op] : nullptr;
}

const wChar* IntervalWord(int32_t kind)
{
    // The same numbers that ReadSkinNode and ReadTransition assign for these words: 0 for every
    // update, 1 for the end of the animation. Another value has no word, and its line is omitted.
    return kind == 0 ? L"checkEveryUpdate" : kind == 1 ? L"checkOnAnimationEnd" : nullptr;
}

// A condition's event points at the variable's value and not at its name, so the name is found by
// comparing addresses. Comparing contents would mix up two variables that happen to hold the same
// number. Null means that the pointer belongs to no variable of this stack.
template <class T>
const wChar* NameOfValue(const CContainer<T>& stack, const void* value)
{
    for (uint32_t i = 0; i < stack.ElementNum(); i++) {
        if ((const void*)&stack[i]->Value == value) {
            return stack[i]->Name;
        }
    }
    return nullptr;
}

// A condition's event in the reader's form: "OnCondition:" name, type and value(s).
void SaveOnCondition(const AnimationSystemGlobalConstants* constants, const Condition* condition, QE_FileIO* file)
{
    if (!condition->EventTarget) {
        return;
    }
    // The stack to search depends on the event type: a bool event looks among the bools, the other
    // two among the ints. An event whose variable or value is not found writes no line.
    if (condition->EventType == CET_SetBool && condition->EventBool) {
        const wChar* name = NameOfValue(constants->Bools, condition->EventTarget);
        if (name) {
            ValueLine(file, 7, L"OnCondition:", L"%s\tbool\t%d", name, *condition->EventBool == 1 ? 1 : 0);
        }
        return;
    }
    const wChar* name = NameOfValue(constants->Ints, condition->EventTarget);
    if (!name || !condition->EventInt) {
        return;
    }
    if (condition->EventType == CET_SetInt) {
        ValueLine(file, 7, L"OnCondition:", L"%s\tint\t%d", name, *condition->EventInt);
    } else if (condition->EventType == CET_RandomInt) {
        // ReadOnCondition takes the first number after "rand" as the low end and the second as the
        // high end, so EventInt must come before RandomHigh. A range from 1 to 3 ends in "int",
        // "rand", "1", "3".
        ValueLine(file, 7, L"OnCondition:", L"%s\tint\trand\t%d\t%d", name, *condition->EventInt, condition->RandomHigh);
    }
}

}   // namespace

void SaveConditionData(const ConditionData* operand, QE_FileIO* file, int32_t depth)
{
    // An empty key name means a literal operand. It gets all four value lines, with "nullptr" for
    // the kinds it does not hold; ReadOperand skips that word, so only the real value is set on
    // reading.
    if (operand->KeyName[0] == 0) {
        wChar value[LINE_CAPACITY];
        FormatString(value, L"%d", operand->IntValue ? *operand->IntValue : 0);
        TaggedLine(file, depth, L"IntValue:", operand->IntValue ? value : L"nullptr");
        // Four decimals are kept, so 1.23456 is written as 1.2346 and comes back as that.
        FormatString(value, L"%0.4f", operand->FloatValue ? *operand->FloatValue : 0.0f);
        TaggedLine(file, depth, L"FloatValue:", operand->FloatValue ? value : L"nullptr");
        TaggedLine(file, depth, L"wCharValue:", operand->TextValue ? operand->TextValue : L"nullptr");
        FormatString(value, L"%d", operand->BoolValue ? (int)*operand->BoolValue : 0);
        TaggedLine(file, depth, L"boolValue:", operand->BoolValue ? value : L"nullptr");
        return;
    }
    // The type is not stored as such but follows from which value pointer is set. ReadOperand
    // needs the word to choose the kind of variable to bind under this name.
    const wChar* type = operand->IntValue ? L"int" : operand->FloatValue ? L"float" : operand->TextValue ? L"wChar"
                      : operand->BoolValue                                 ? L"bool"
                                                                           : nullptr;
    if (!type) {
        // A name bound to no variable reads back as an operand without a value: written so,
        // rather than as a name line without its type, which would take the next key.
        for (const wChar* key : { L"IntValue:", L"FloatValue:", L"wCharValue:", L"boolValue:" }) {
            TaggedLine(file, depth, key, L"nullptr");
        }
        return;
    }
    ValueLine(file, depth, L"GlobalKeyName:", L"%s\t%s", operand->KeyName, type);
}

void SaveAnimationSystemGlobalStack(const AnimationSystemGlobalConstants* constants, QE_FileIO* file)
{
    // The variables go out before the nodes, so that on reading they are in place when a condition
    // or an event names one. The order of the four stacks is free for ReadGlobalStack, which picks
    // each by its key.
    KeyLine(file, 1, L"GlobalStack:");
    KeyLine(file, 1, L"{");
    KeyLine(file, 2, L"BoolStack:");
    KeyLine(file, 2, L"{");
    for (uint32_t i = 0; i < constants->Bools.ElementNum(); i++) {
        TaggedLine(file, 3, L"KeyName:", constants->Bools[i]->Name);
        ValueLine(file, 3, L"Value:", L"%d", constants->Bools[i]->Value == 1 ? 1 : 0);
    }
    KeyLine(file, 2, L"}");
    KeyLine(file, 2, L"FloatStack:");
    KeyLine(file, 2, L"{");
    for (uint32_t i = 0; i < constants->Floats.ElementNum(); i++) {
        TaggedLine(file, 3, L"KeyName:", constants->Floats[i]->Name);
        ValueLine(file, 3, L"Value:", L"%0.4f", constants->Floats[i]->Value);
    }
    KeyLine(file, 2, L"}");
    KeyLine(file, 2, L"IntStack:");
    KeyLine(file, 2, L"{");
    for (uint32_t i = 0; i < constants->Ints.ElementNum(); i++) {
        TaggedLine(file, 3, L"KeyName:", constants->Ints[i]->Name);
        ValueLine(file, 3, L"Value:", L"%d", constants->Ints[i]->Value);
    }
    KeyLine(file, 2, L"}");
    KeyLine(file, 2, L"wCharStack:");
    KeyLine(file, 2, L"{");
    for (uint32_t i = 0; i < constants->Texts.ElementNum(); i++) {
        TaggedLine(file, 3, L"KeyName:", constants->Texts[i]->Name);
        TaggedLine(file, 3, L"Value:", constants->Texts[i]->Value);
    }
    KeyLine(file, 2, L"}");
    KeyLine(file, 1, L"}");
}

void SaveAnimationSystemToFile(const AnimationSystem* system, QE_FileIO* file)
{
    const AnimationSystemRuntime* r = &system->Runtime;
    KeyLine(file, 0, L"AnimationSystem:");
    KeyLine(file, 0, L"{");
    TaggedLine(file, 1, L"Version:", L"1");
    SaveAnimationSystemGlobalStack(r, file);
    KeyLine(file, 1, L"SkinNodes:");
    KeyLine(file, 1, L"{");
    // Nodes are written in list order, and ParseAnimationSystem restores that order from the
    // "SkinNode:" lines, even when a transition names a node before its own block.
    for (uint32_t n = 0; n < r->Nodes.ElementNum(); n++) {
        const SkinNode* node = r->Nodes[n];
        TaggedLine(file, 2, L"SkinNode:", node->Name);
        KeyLine(file, 2, L"{");
        // A word is written even without a clip, because ReadSkinNode takes the next token as the
        // clip name whatever it is; with an empty value it would swallow the following key.
        TaggedLine(file, 3, L"AnimationClipName:", node->Clip ? node->Clip->Name : L"nullptr");
        if (const wChar* word = IntervalWord(node->CheckMode)) {
            TaggedLine(file, 3, L"CheckForNextAnimInterval:", word);
        }
        if (node->ClipDuration > 0.0f) {
            ValueLine(file, 3, L"ClipDuration:", L"%0.4f", node->ClipDuration);
        }
        KeyLine(file, 3, L"Transitions:");
        KeyLine(file, 3, L"{");
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            const Transition* transition = node->Transitions[t];
            KeyLine(file, 4, L"Transition:");
            KeyLine(file, 4, L"{");
            if (transition->Next) {            // a transition without its node reads back without it
                // Links between nodes are pointers in memory and names in the file. FindOrAddNode
                // turns a name back into a node and creates it if its block has not come yet, so
                // forward and circular links need no special order.
                TaggedLine(file, 5, L"NextNodeName:", transition->Next->Name);
            }
            if (transition->Parent) {
                TaggedLine(file, 5, L"ParentNodeName:", transition->Parent->Name);
            }
            if (transition->PlayDirection == 0 || transition->PlayDirection == 1) {
                TaggedLine(file, 5, L"PlayDirection:", transition->PlayDirection == 1 ? L"Forward" : L"Backward");
            }
            ValueLine(file, 5, L"TransitionDuration:", L"%0.4f", transition->Duration);
            if (const wChar* word = IntervalWord(transition->UpdateInterval)) {
                TaggedLine(file, 5, L"TransitionUpdateInterval:", word);
            }
            TaggedLine(file, 5, L"updateRootBone:", transition->RootBone == 1 ? L"1" : L"0");
            KeyLine(file, 5, L"Conditions:");
            KeyLine(file, 5, L"{");
            for (uint32_t c = 0; c < transition->Conditions.ElementNum(); c++) {
                const Condition* condition = transition->Conditions[c];
                // The word "Conditions:" is used twice, for the list and again for each entry in
                // it. ReadTransition counts on this nesting: it opens the list on the outer word
                // and adds a condition for each inner one.
                KeyLine(file, 6, L"Conditions:");
                KeyLine(file, 6, L"{");
                if (const wChar* word = OperatorWord(condition->Operator)) {
                    TaggedLine(file, 7, L"ConditionOperator:", word);
                }
                // Both operands are written, even one without a value, since ReadCondition tells
                // them apart by order alone: the first block is the left one, the next the right
                // one. Leaving out an empty left operand would make the right one take its place.
                for (const ConditionData* operand : { &condition->Left, &condition->Right }) {
                    KeyLine(file, 7, L"Condition:");
                    KeyLine(file, 7, L"{");
                    SaveConditionData(operand, file, 8);
                    KeyLine(file, 7, L"}");
                }
                SaveOnCondition(r, condition, file);
                KeyLine(file, 6, L"}");
            }
            KeyLine(file, 5, L"}");
            KeyLine(file, 4, L"}");
        }
        KeyLine(file, 3, L"}");
        KeyLine(file, 2, L"}");
    }
    KeyLine(file, 1, L"}");
    // This block has to stay last. ParseAnimationSystem does not know its key, passes over the
    // word and the opening brace, and then takes the closing brace as the end of the system, so a
    // block written after it would not be read.
    KeyLine(file, 1, L"BlendShapeNodes:");
    KeyLine(file, 1, L"{");
    KeyLine(file, 1, L"}");
    KeyLine(file, 0, L"}");
}

namespace {

// The names and texts of the graph are written as single tokens: one that is empty or holds
// white space would read back as another graph, so such a system is not written.
bool CheckGraphTokens(const AnimationSystem* system, const wChar* path)
{
    const AnimationSystemRuntime* r = &system->Runtime;
    const wChar* bad = nullptr;
    const auto check = [&](const wChar* text) {
        // Keeps the first text that fails, which is the one the log names; later calls do nothing.
        if (!bad && !IsOneToken(text)) {
            bad = text;
        }
    };
    for (uint32_t i = 0; i < r->Bools.ElementNum(); i++) {
        check(r->Bools[i]->Name);
    }
    for (uint32_t i = 0; i < r->Floats.ElementNum(); i++) {
        check(r->Floats[i]->Name);
    }
    for (uint32_t i = 0; i < r->Ints.ElementNum(); i++) {
        check(r->Ints[i]->Name);
    }
    for (uint32_t i = 0; i < r->Texts.ElementNum(); i++) {
        check(r->Texts[i]->Name);
        check(r->Texts[i]->Value);
    }
    for (uint32_t n = 0; n < r->Nodes.ElementNum(); n++) {
        const SkinNode* node = r->Nodes[n];
        check(node->Name);
        if (node->Clip) {
            check(node->Clip->Name);
        }
        for (uint32_t t = 0; t < node->Transitions.ElementNum(); t++) {
            const Transition* transition = node->Transitions[t];
            for (uint32_t c = 0; c < transition->Conditions.ElementNum(); c++) {
                for (const ConditionData* operand : { &transition->Conditions[c]->Left, &transition->Conditions[c]->Right }) {
                    // Follows the choice made in SaveConditionData: a named operand is written by
                    // its name and a literal one by its text, so only the one that reaches the
                    // file is tested. Event names need no test here, as they come from the
                    // variable stacks checked above.
                    if (operand->KeyName[0]) {
                        check(operand->KeyName);
                    } else if (operand->TextValue) {
                        check(operand->TextValue);
                    }
                }
            }
        }
    }
    if (bad) {
        LogMessage(L"Error! SaveAnimationSystemToFile <%s>: the name or text <%s> cannot be written as one word", path, bad);
        return false;
    }
    return true;
}

}   // namespace

bool SaveAnimationSystemFile(AnimationSystem* system, const wChar* path)
{
    if (!system || !path || !path[0]) {
        LogMessage(L"Error! SaveAnimationSystemToFile <%s>: no animation system to save", path ? path : L"");
        return false;
    }
    // Checked before the path is copied, so a refused graph changes neither the file nor the
    // system's Name.
    if (!CheckGraphTokens(system, path)) {
        return false;
    }
    size_t length = wcslen(path);
    // Name takes 259 characters and the ending zero. The file is opened under Name and not under
    // the argument, so the field and the file written agree. The copy is made before the write,
    // and Name keeps the new path even if the write fails.
    if (length >= 260) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", path);
        length = 259;
    }
    memcpy(system->Name, path, length * sizeof(wChar));
    system->Name[length] = 0;
    const WholeWrite result =
        WriteWholeFile(system->Name, L"w", [&](QE_FileIO& file) { SaveAnimationSystemToFile(system, &file); });
    return ReportWholeWrite(result, L"SaveAnimationSystemToFile", system->Name);
}
