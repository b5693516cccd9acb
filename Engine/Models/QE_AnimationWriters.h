#pragma once
// The editor's animation writers (linked only into the editor): a mesh's skeleton and clips
// as a binary or text ".ani", whole folder trees of ".ani"/".bsc" files converted between
// the two forms, and an animation system as its ".anisys" text. Every file written here is
// read back by the engine's own readers (QE_Animation.h, QE_AnimationSystem.h).
//
// Binary ".ani": "bin" "ver" int32 1, the bone count and the 208-byte bone records, the
// clip count, then per clip its 128-unit name and exactly one track per bone in bone
// order (the clip's first track of the bone's name; a bone without one gets its own name
// and 0 keys; a name shared by two bones is served once, for the first of them).
//
// Text ".ani": "txt", the Bones block (name, parent, matrix per bone) and the Animations
// block. The sign triples turn the model's axes on the way out only: a bone matrix M is
// written as M' x S x R (M' with the translation elements of the negative position signs
// negated, S the scale signs, R the half turns about the axes of the negative rotation
// signs), a key's position components of negative signs are negated and its rotation
// followed by a half turn about each such axis. The skeleton in memory stays as it was,
// so saving twice writes the same file.

#include "QE_Types.h"

#include <cstdint>

class QE_Mesh;
class QE_FileIO;
class AnimationSet;
class AnimationSystem;
class AnimationSystemGlobalConstants;
class ConditionData;
struct qeMatrix;

// The mesh's skeleton and clips as a binary ".ani" (written beside the path first: a
// failed write keeps the old file). False, logged, when nothing was written.
bool SaveAnimationToFileBin(const QE_Mesh* mesh, const wChar* path);
void SaveBonesToFileBin(const AnimationSet* set, QE_FileIO* file);
void SaveAnimationClipsToFileBin(const AnimationSet* set, QE_FileIO* file);

// The mesh's skeleton and clips as a text ".ani". When clipName is given and empty, it
// takes each clip's name in turn only while it is empty, cut to low bytes (the first clip
// name of an animation system's output).
bool SaveAnimationToFileTxt(const QE_Mesh* mesh, const wChar* path, const float positionSigns[3],
                            const float rotationSigns[3], const float scaleSigns[3], char* clipName = nullptr);
void SaveAnimationClipToFileTxt(const AnimationSet* set, QE_FileIO* file, int32_t clip, const float positionSigns[3],
                                const float rotationSigns[3], char* clipName = nullptr);

// The matrix the text writer writes for a bone matrix and the sign triples.
qeMatrix SignedBoneMatrix(const float matrix[16], const float positionSigns[3], const float rotationSigns[3],
                          const float scaleSigns[3]);

// Every ".ani" and ".bsc" file of the folder tree (exact, case-sensitive extensions) into
// binary (toBinary) or text, in place; files already in that form are passed over. 0 when
// the walk ended, -1 when the folder or a subfolder cannot be listed.
int32_t ConvertAllAnimationFiles(const wChar* folder, bool toBinary);
// One file of the walk; false when it was refused (logged) or could not be written.
bool ConvertAnimationFile(const wChar* path, bool toBinary);

// The animation system's text into an open file (see QE_AnimationSystem.h for the form).
// Transitions carry their update interval and conditions their event, in the reader's form.
void SaveAnimationSystemToFile(const AnimationSystem* system, QE_FileIO* file);
void SaveAnimationSystemGlobalStack(const AnimationSystemGlobalConstants* constants, QE_FileIO* file);
void SaveConditionData(const ConditionData* operand, QE_FileIO* file, int32_t depth);
// Opens path "w" (written beside it first), copies it into the system's path field and
// writes the system; false, logged, when the file was not written.
bool SaveAnimationSystemFile(AnimationSystem* system, const wChar* path);
