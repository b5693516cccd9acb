#pragma once

// The in-game map editor's sound emitters: the sound emitter panel (panel 61: sort, sound,
// key name, position and the child sort's sphere list with its edit switch) and the editing
// of a child emitter's spheres in the scene while that switch is on (Ctrl-click adds,
// a click picks, a drag moves along the free axes, Shift with the mouse resizes, Delete
// deletes).

#include "QE_Types.h"
#include "QE_Math.h"

class CMVSoundEmitter;
struct SoundEmitterSphere;
struct EditorDragInput;

const int32_t EMITTER_PANEL_WIDTH = 278;
const float   EDITOR_SPHERE_RADIUS = 10.0f;    // a new sphere's radius
const float   EDITOR_SPHERE_PICK_RADIUS = 1.0f;
const float   EDITOR_SPHERE_PICK_LENGTH = 6000.0f;

// Panel 61's set-up, once after the panel files and texts are loaded: the layout, the
// emitter sorts and one sound row per row of the sound table.
void InitSoundEmitterPanel();
// Shows panel 61 for the selected emitter: its sort chosen, filled and laid out.
void ShowSoundEmitterPanel();
void HideSoundEmitterPanel();
// The selected emitter's sort name, sound, key name, position and rotation into the boxes
// (and the playing sound's position follows the emitter).
void FillSoundEmitterPanel();
// The rows of the selected emitter's sort and the frame's height (153 default, 171 path,
// the sphere list's height + 188 child).
void LayoutSoundEmitterPanel();
// One row "x, y, z, radius" per sphere of the selected emitter.
void RefreshSphereList();
// Every frame: the key name, position, rotation, sound, sort and the sphere switch, each in
// the frame the GUI reports its edit.
void UpdateSoundEmitterPanel();

// The selected object when it is a sound emitter, else null.
CMVSoundEmitter* GetSelectedSoundEmitter();
// The selected sphere when it is one of the selected emitter's; any other value of the
// selection (a sphere of another emitter, a freed one) is cleared first.
SoundEmitterSphere* GetSelectedSphere();
// Sphere editing and the selected sphere dropped (and the switch unchecked): the editor
// is left, the emitter deleted or another object selected.
void ForgetEditorSpheres();
// Once a frame before the sphere step: sphere editing that no longer belongs to the
// selected emitter is dropped. True while the step applies (a selected emitter with its
// sphere editing on).
bool EditorSphereStepApplies();
// The sphere step of the editor's frame.
void UpdateEditorSoundEmitterSpheres();

// The sphere drag: the start remembered, the sphere following the mouse along the free
// axes while the left button is held, the end.
void BeginSphereDrag();
void UpdateSphereDrag();
void EndSphereDrag();
// The drag input of this frame with the editor's axis switches and keys.
EditorDragInput GatherSphereDragInput();
