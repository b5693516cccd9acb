#pragma once
// Scene editing with the mouse in the editor's 3D view: the drag tool that turns mouse
// motion into a new position under axis locks and a snap step (ComputeDragPosition), the
// level objects' moving with Ctrl + right button or G + left button, their rotation with
// Ctrl + middle button (in 45-degree steps when the transform panel asks), and the picking
// of a level object under the cursor.
//
// A drag whose pick ray runs parallel to its plane gives no position: the solver keeps the
// last one and says so with an "Error!" line (once per drag), so that no NaN reaches an
// object and its level file.

#include "PanelSceneObjects.h"                 // the placement kinds and the object to place
#include "QE_GUI_EditorDrag.h"
#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>
#include <vector>

class CCamera;
class QEActor;
class CMorvane_Level;

using EditorDragTool = EditorDragState;        // the one instance is EditorDragGlobal

const float   EDITOR_ROTATION_STEP = 0.7853982f;   // 45 degrees
const float   EDITOR_ROTATION_PER_PIXEL = 0.005f;
const float   EDITOR_PICK_LENGTH = 100000.0f;
const int32_t EDITOR_NAME_CAPACITY = 64;

// One frame's mouse buttons and keys as the editing reads them.
struct SceneEditInput {
    qeFloat2 Cursor;
    float    Dx = 0.0f, Dy = 0.0f;             // mouse motion of the frame in pixels
    bool     LeftPressed = false, LeftDown = false, LeftReleased = false;
    bool     RightPressed = false, RightDown = false;
    bool     MiddlePressed = false, MiddleDown = false;
    bool     Ctrl = false, Shift = false, Alt = false;
    bool     G = false, X = false, Y = false, Z = false;
    bool     OverView = true;                  // the cursor is over the 3D view, not a panel
};

// The level object rotation in progress.
struct RotationGesture {
    qeFloat3 Accumulated;
    qeFloat3 Start;
};

// The emitter's velocity turn in progress: the angles so far and the start velocities the
// emitter had when the left button went down.
struct EmitterGesture {
    qeFloat3 Angles;
    qeFloat3 StartVelocityMin;
    qeFloat3 StartVelocityMax;
};

struct SceneEditingState {
    RotationGesture         Rotation;
    EmitterGesture          Emitter;
    uint8_t                 BeamFirstPoint = 0;   // 1: the beam's first point is being moved
    std::vector<qeFloat3>   PositionHistory;   // where a moved object was when its move began
    std::vector<qeFloat3>   RotationHistory;
    bool                    Dragging = false;  // a drag began and its button is still down
};

SceneEditingState& GetSceneEditingState();
SceneEditInput     ReadSceneEditInput();

// Start a drag: snap step from the snap mode, start cursor = cursor, start = current = position.
void     StartEditorDrag(const qeFloat3& position, const qeFloat2& cursor);
// The drag solver through the editor camera and the back buffer; a parallel ray keeps the
// position with an "Error!" line.
qeFloat3 ComputeDragPosition();
qeFloat3 ComputeDragPosition(const CCamera& camera, float width, float height);
// One axis of a 45-degree rotation: start + floor(accumulated / step) x step.
float    StepRotation(float start, float accumulated);
// The rotation deltas of a middle-button drag (x from dy, y from dx; z from dx with Shift),
// masked by the X, Y, Z keys (checked in that order, the last held wins); which axes moved.
qeFloat3 RotationDeltas(const SceneEditInput& in, bool moved[3]);
// The new rotation of a middle-button frame, stepped or free.
qeFloat3 ApplyRotationFrame(const SceneEditInput& in, const qeFloat3& current, bool steps45, RotationGesture* gesture);
// A free "Scenery%d" name: the count first, then a counter from 0 whenever a scenery of
// the level bears the name (the scan starts again from the first).
void     MakeSceneryName(const CMorvane_Level* level, wChar* name, int32_t capacity);
// The scenery, trigger or reflection probe of the level the ray hits nearest to its start.
QEActor* PickLevelObject(CMorvane_Level* level, const qeFloat3& from, const qeFloat3& direction);

class CZQRUniversalField;
struct Frustum;
// The active field or nebula of the level (a nebula of the level's world whose level it is),
// one of whose blobs (inside the frustum when one is given) the ray hits, nearest to the
// ray's start by its position; null when none.
QEActor* PickFieldBlob(CMorvane_Level* level, const qeFloat3& from, const qeFloat3& direction, const Frustum* frustum);

const int32_t SCENERY_MODEL_COLUMN = 1;        // base table 7's model file column
const float   PLACE_DISTANCE = 1000.0f;        // placement height mode 0: this far along the ray
const float   PLACE_DISTANCE_NEAR = 50.0f;     // for kinds 9 and 11
// The definition a placed asteroid field reads.
#define DEFAULT_ASTEROID_FIELD_FILE L"Data\\Models\\Asteroids\\DefaultAsteroidField.txt"

// Where a placement lands: on the ground plane y = 0 in height modes 1 and 2 (the camera's
// place when the ray never meets it), else along the ray (1000, or 50 for kinds 9 and 11);
// a character always one unit along the ray.
qeFloat3 PlacementPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t heightMode, int32_t kind);
// A new object of the kind in the level at the point, named by the count of its kind and
// selected; null for a kind that places nothing (or a scenery whose model row is empty).
QEActor* PlaceLevelObject(CMorvane_Level* level, int32_t kind, int32_t row, const qeFloat3& at);

// Frame step 6: the drag tool's axis locks from the transform panel's switches and the X, Y,
// Z keys held this frame (held only while the window is active).
void     CopyDragToolInputs();
// Frame step 13 (the level objects' part) and frame step 16, on this frame's input.
void     UpdateSunMarkerAndObjectEditing();
void     UpdateLevelObjectEditing();
const float   PATH_POINT_PICK_PIXELS = 16.0f;  // a path point is picked strictly inside this on both axes
const float   FAR_LIGHT_DISTANCE = 300000.0f;

// Frame step 11 without the sun: Left Shift + left press puts the preview light far out in the
// clicked direction, Ctrl + left press starts its drag, Ctrl + left held moves it (a yellow
// box and a line to the origin mark it for the frame). True when it took the mouse.
bool     EditPreviewLight(const SceneEditInput& in, const CCamera& camera, float width, float height);
// Frame step 11 while the ambient panel is shown: with S and the left button down the
// mouse turns the current ambient's sun (true: the camera is not moved this frame), else
// the preview light edits.
bool     UpdateLightAndSunEditing();
// The sun drag's speed: 10 in the frame the left button went down, 0 in the frame it went
// up, else as it was (10 at the start).
float    SunDragSpeed(const SceneEditInput& in);
// The sun's frame turned by the mouse motion: forward moves by (dx along the side axis, dy
// along the up axis) x 0.003 x speed, normalised; up is rebuilt perpendicular to it, its
// sign reversed when it would disagree with the old up by a dot product below 0.2.
void     DragSunFrame(qeFloat3* forward, qeFloat3* up, float dx, float dy, float speed);
// The path of the level with a point whose projection lies strictly within 16 pixels of the
// cursor on both axes (the first found); its point index in *point.
class CMVPath;
CMVPath* PickPathPoint(CMorvane_Level* level, const qeFloat2& cursor, const CCamera& camera, float width, float height,
                       int32_t* point);
// Frame step 13 for the selected mesh instance of the edited model while Ctrl is held: the
// right button drags it (the assembly panel 7 open), the middle button turns it; panel 7's
// EDB_POSITION shows the position ("%0.2f, %0.2f, %0.2f") and EDB_ROTATION the rotation in
// degrees ("%0.4f, %0.4f, %0.4f"). False when no instance of that id exists.
bool     EditSelectedMeshInstance(const SceneEditInput& in);
const float   BEAM_PICK_LENGTH = 30000.0f;      // the far point of the beam end's pick ray
const float   EMITTER_MOVE_PER_PIXEL = 0.001f;  // times the orbit distance
const float   EMITTER_TURN_PER_PIXEL = 0.0005f;
// Frame step 13 for the assembly editor's selected light while Ctrl is held: the right
// button drags it; panel 7's EDB_POSITION shows where. False when no light is selected.
bool     EditSelectedLight(const SceneEditInput& in);
// The same for the selected beam: the right press takes the beam point nearer to the pick
// ray (30000 out) and drags it; the beam follows at once and panel 7's EDB_POSITION (first
// point) or EDB_POSITION2 (second point) shows it. False when no beam is selected.
bool     EditSelectedBeam(const SceneEditInput& in);
// The same for the selected particle emitter, with d the camera's orbit distance: the right
// button moves it in the view plane (0.001 d a pixel) or, with X, Y or Z held, along that
// axis (Z before Y before X); the left button turns the start velocities recorded at the
// press (about x and y, or z with Left Shift, 0.0005 d a pixel). Panel 7's EDB_POSITION and
// panel 6's EDB_STARTVELOCITYMIN and EDB_STARTVELOCITYMAX show the results. A left press
// without Ctrl also records the velocities. False when no emitter is selected.
bool     EditSelectedParticleEmitter(const SceneEditInput& in);
// Frame step 13 for the level's selected object (Ctrl with the right or middle button).
void     EditSelectedLevelObject(const SceneEditInput& in);
// Frame step 16 on an input: the G move and the picking.
void     EditLevelObjects(const SceneEditInput& in);
