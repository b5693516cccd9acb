#pragma once
// The map editor's drag projection: the mouse movement since a drag began becomes a new
// world position. The object's start point is projected to the screen, moved by the
// mouse delta, and the pick ray through that point is cut with a plane through the
// dragged position chosen by the axes that may change; a grid step snaps the result.

#include "QE_Math.h"

class CCamera;

struct EditorDragState {
    float    GridStep;                         // snapping above 0.0001
    qeFloat2 StartMouse;                       // window pixels
    qeFloat3 StartPosition;
    qeFloat3 DraggedPosition;
    bool     XAllowed, YAllowed, ZAllowed;     // set by the editor from its settings each frame
    bool     XKey, YKey, ZKey;                 // the keys X, Y and Z held down this frame
    bool     RayParallel;                      // the last solve met a plane the ray runs parallel to

    void Init();
};

extern EditorDragState EditorDragGlobal;
extern const CCamera*  EditorDragCamera;       // the camera the editor looks through; null: no drag

void     BeginEditorDrag(const qeFloat3& position);
qeFloat3 DragEditorObject();
// The same through a given camera and a viewport of width x height pixels.
qeFloat3 DragEditorObject(const CCamera& camera, float width, float height);
void     SnapToGrid(float origin, float& value, float step);
void     EditorDragIdle();                     // does nothing
