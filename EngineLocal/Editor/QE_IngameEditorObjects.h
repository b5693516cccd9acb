#pragma once

// The in-game editor's objects: placing a new scenery object, sound emitter, path or
// trigger where the user clicks, and selecting, deselecting, deleting and dragging the
// level's objects. Runs after the brushes in the editor's frame step.

#include "QE_Types.h"
#include "QE_Math.h"

class QEActor;
class CMorvane_Level;
class CMorvane_World;
class CMVTrigger;
class CMVScenery;
class CMVSoundEmitter;
class CMVPath;
class TerrainChunk;

// Gameplay rows of the object catalogue.
enum EditorGameplayRow : int32_t {
    EDITOR_PLACE_SOUND_EMITTER = 0,
    EDITOR_PLACE_PATH = 1,
    EDITOR_PLACE_TRIGGER = 2,
    EDITOR_PLACE_FREE_ANIMALS = 3,
};

// Radius and exit radius of a trigger the editor places.
const float EDITOR_TRIGGER_RADIUS = 10.0f;
const float EDITOR_TRIGGER_EXIT_RADIUS = 0.0f;
// Key name of a scenery object the editor places.
extern const wChar* const EDITOR_SCENERY_KEY_NAME;
// A right click: press and release closer than this in x and in y (pixels).
const float EDITOR_RIGHT_CLICK_SLOP = 4.0f;

// The terrain point under the mouse, visible-chunks pick: the chunk under the ground-plane
// point with its eight neighbours (PickTerrainPoint) and every chunk in view are ray-tested
// against their meshes and the nearest hit wins, the chunk being the hit's; without a hit
// the ground-plane point and the chunk under it. False (nothing picked) when the ray runs
// parallel to the ground or no chunk lies under it.
bool PickTerrainVisibleChunks(qeFloat3* point, TerrainChunk** chunk);
// Where a new object goes: on the plane y = 0 when the place-height mode is 1, else on the
// terrain (visible-chunks pick). False when the point is not a finite point over a chunk.
bool GetEditorPlacementPoint(qeFloat3* point);

// Creates the armed object at the point in the level and selects it; the yaw turns a
// scenery object about y. gameplayRow is used when sceneryRow is negative. Returns the new
// object, or null when nothing was created (row 3 or other, a point that is not finite).
// A scenery object whose template fails to load stays in the level, unselected.
QEActor* PlaceEditorObject(CMorvane_Level* level, int32_t sceneryRow, int32_t gameplayRow, const qeFloat3& point,
                           float yaw);
// The editor's placement step: a right click disarms; a left press places the armed object
// at the placement point and disarms it unless LShift is held.
void UpdateEditorPlacement();
// The editor's selection step: picking, deleting with the Delete key, deselecting with a
// right click and dragging the selected object.
void UpdateEditorSelection();

// The drag input of a frame with the transform panel's axis switches (AxisMoveX, AxisMoveY,
// AxisMoveZ of the game-global object): an axis switched off stays where it is.
struct EditorDragInput;
EditorDragInput EditorDragInputWithAxisSwitches(EditorDragInput input);

// Pick the nearest object of the kind hit by the segment start..end and select it.
void PickScenery(const qeFloat3& start, const qeFloat3& end);
void PickSoundEmitter(const qeFloat3& start, const qeFloat3& end);
// Selects the path whose control point lies under the mouse (16 pixels each way); false when
// none does or its path is already selected.
bool PickPathPoint();
// Deletes the selected scenery object or sound emitter from the active level; any other
// kind only clears the selection.
void DeleteSelectedEditorObject(CMorvane_Level* level);

// The editor frame's step after the brushes and the sphere step: the placement of an armed
// object, else the selection.
void UpdateEditorPlacementAndSelection();
