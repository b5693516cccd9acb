#pragma once
// The animation editor (editor panel 28): the edited skinned model's skeleton (the bone
// whose weights the view shows), its clips (play, rename, loop sort, speed), a further clip
// imported from an FBX file, the mixer of up to four clips by weight, the bones a clip
// includes, a test voice file and a child assembly pinned to a bone with an offset.
//
// The current-animation name of the model's output is narrow text: it is kept as UTF-8,
// so that clip names beyond the low byte survive the round trip through it.

#include "QE_Types.h"

#include <cstddef>
#include <cstdint>

class AnimationClip;

// Refills the bone, attachment, clip and mixer lists, selects the first clip, lays the panel
// out and places it (278 wide).
void RefreshAnimationEditorPanel();
// The per-frame step; nothing unless the panel list holds panel 28 and it is shown.
void UpdateAnimationEditorPanel();
// One row per bone of the skeleton: the included or excluded icon, then the bone's name.
void RefreshIncludeBoneList(const AnimationClip* clip);
// The bone selected in the panel's bone list (-1 before any).
int SelectedSkinOfAnimationPanel();

// The wide name as the narrow current-animation name (UTF-8, at most 127 bytes, whole
// characters only, NUL-terminated), and back.
void NarrowAnimationName(const wChar* name, char* out, size_t capacity);
bool NarrowAnimationNameEquals(const char* narrow, const wChar* name);

// The menu owner of the panel's lists: which list last opened the pop-up menu.
enum AnimationMenuOwner : int32_t { AMO_NONE = 0, AMO_CLIPS = 1, AMO_INCLUDED = 2 };
AnimationMenuOwner AnimationEditorMenuOwner();
