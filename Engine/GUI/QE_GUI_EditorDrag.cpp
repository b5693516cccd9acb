/*
 * Solves one drag step from state that lasts between calls. BeginEditorDrag stores the object's
 * start and the cursor, and each later DragEditorObject call measures the whole cursor movement
 * from there, picks a plane by the free axes and writes the hit back into the shared
 * EditorDragGlobal. Axis flags, keys and grid step are read from that state, so they must be set
 * before the solve.
 */
#include "QE_GUI_EditorDrag.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Input.h"

#include <cmath>

EditorDragState EditorDragGlobal;
const CCamera*  EditorDragCamera = nullptr;

static const float EDITOR_PICK_RAY_LENGTH = 500000.0f;
static const float EDITOR_GRID_MINIMUM = 0.0001f;

void EditorDragState::Init()
{
    GridStep = 0.0f;
    StartMouse = qeFloat2(0.0f, 0.0f);
    StartPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    DraggedPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    XAllowed = YAllowed = ZAllowed = true;
    XKey = YKey = ZKey = false;
    RayParallel = false;
}

// Runs Init during static initialisation; EditorDragGlobal is defined above in the same file, so
// it is already constructed by then.
static const bool EditorDragReady = (EditorDragGlobal.Init(), true);

void BeginEditorDrag(const qeFloat3& position)
{
    EditorDragGlobal.StartPosition = position;
    EditorDragGlobal.DraggedPosition = position;
    EditorDragGlobal.StartMouse = Input.Cursor.renderPos;
    // Starting a drag switches snapping off, so a grid step has to be set after this call.
    EditorDragGlobal.GridStep = 0.0f;
}

/*
=================
SnapToGrid

A value within one step of the origin, the step itself included, snaps to the origin.
=================
*/
void SnapToGrid(float origin, float& value, float step)
{
    const float d = value - origin;
    if (fabsf(d) > step) {
        // Whole steps are counted towards the origin: origin 10, value 17 and step 2 give
        // floor(3.5) = 3 steps, so 16; value 5 gives 6.
        value = origin + (d < 0.0f ? -1.0f : 1.0f) * step * floorf(fabsf(d) / step);
    } else {
        value = origin;
    }
}

void EditorDragIdle()
{
}

// The ray's point on a plane; false when the ray runs parallel to it.
static bool CutRay(const qeFloat3& point, const qeFloat3& normal, const qeFloat3& a, const qeFloat3& b, qeFloat3* out)
{
    IntersectLinePlane(*out, point, normal, a, b);
    // A parallel ray is recognised only by a result that is not finite.
    return std::isfinite(out->x) && std::isfinite(out->y) && std::isfinite(out->z);
}

qeFloat3 DragEditorObject()
{
    if (!EditorDragCamera || !QEngine) {
        return EditorDragGlobal.DraggedPosition;
    }
    return DragEditorObject(*EditorDragCamera, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight);
}

/*
=================
DragEditorObject

Coordinates that would come from a plane the ray runs parallel to keep their values.
=================
*/
qeFloat3 DragEditorObject(const CCamera& camera, float width, float height)
{
    EditorDragState& s = EditorDragGlobal;
    // Any held key replaces the allowed flags entirely: X alone frees only x, even if x is not
    // allowed.
    const bool anyKey = s.XKey || s.YKey || s.ZKey;
    const bool x = anyKey ? s.XKey : s.XAllowed;
    const bool y = anyKey ? s.YKey : s.YAllowed;
    const bool z = anyKey ? s.ZKey : s.ZAllowed;

    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, width, height, 0.0f, 1.0f };
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    qeFloat2 screen = ProjectPointToScreen(s.StartPosition, viewport, camera.Projection, camera.View, identity);
    screen = screen + (Input.Cursor.renderPos - s.StartMouse);
    const qeFloat3 direction = NormalizeFloat3(GetPickRayDirection(screen.x, screen.y, viewport, camera.Projection, camera.View));
    const qeFloat3 a = camera.Position;
    const qeFloat3 b = a + direction * EDITOR_PICK_RAY_LENGTH;

    // A reference into the state, so the plane passes through the last result and locked axes keep
    // their values.
    qeFloat3& p = s.DraggedPosition;
    qeFloat3  hit;
    s.RayParallel = false;
    if (x && y && z) {
        const qeFloat3 facing = NormalizeFloat3(qeFloat3(-camera.ViewDirection.x, -camera.ViewDirection.y, -camera.ViewDirection.z));
        if (CutRay(p, facing, a, b, &hit)) {
            p = hit;
        } else {
            s.RayParallel = true;
        }
    } else if (!x) {
        if (!y && !z) {
        } else if (CutRay(p, qeFloat3(1.0f, 0.0f, 0.0f), a, b, &hit)) {
            p.y = y ? hit.y : p.y;
            p.z = z ? hit.z : p.z;
        } else {
            s.RayParallel = true;
        }
    } else if (!y) {
        // x is free in this branch, so only z needs a test.
        if (CutRay(p, qeFloat3(0.0f, 1.0f, 0.0f), a, b, &hit)) {
            p.x = hit.x;
            p.z = z ? hit.z : p.z;
        } else {
            s.RayParallel = true;
        }
    } else if (CutRay(p, qeFloat3(0.0f, 0.0f, 1.0f), a, b, &hit)) {
        p.x = hit.x;
        p.y = hit.y;
    } else {
        s.RayParallel = true;
    }
    // The threshold also keeps SnapToGrid from dividing by zero. All three axes snap relative to
    // the start, even after a parallel ray.
    if (s.GridStep > EDITOR_GRID_MINIMUM) {
        SnapToGrid(s.StartPosition.x, p.x, s.GridStep);
        SnapToGrid(s.StartPosition.y, p.y, s.GridStep);
        SnapToGrid(s.StartPosition.z, p.z, s.GridStep);
    }
    return p;
}
