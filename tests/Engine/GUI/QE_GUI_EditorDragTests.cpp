// The editor's drag projection against hand-computed points: a camera with a 90 degree
// view on a 200 x 200 viewport, the object at the origin (the screen's centre), the mouse
// moved by 50 pixels, so the pick ray leaves the eye with a slope of one half.
#include "QE_GUI_EditorDrag.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_Input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float PI_HALF = 1.5707963f;

struct Case {
    const char* What;
    qeFloat3    Eye, Direction, Up;
    qeFloat2    MouseDelta;
    bool        Allowed[3];
    bool        Keys[3];
    float       Grid;
    qeFloat3    Expected;
};

} // namespace

TEST(EditorDragProjection, MovesAlongTheAllowedAxes)
{
    const Case cases[] = {
        // Looking down from (0, 10, 0), screen right is world +x: the ray meets y = 0 at x = 5.
        { "only x allowed, moved sideways", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1), qeFloat2(50, 0),
          { true, false, false }, { false, false, false }, 0.0f, qeFloat3(5, 0, 0) },
        { "all axes: the plane facing the camera", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1),
          qeFloat2(50, 0), { true, true, true }, { false, false, false }, 0.0f, qeFloat3(5, 0, 0) },
        { "x and z on the ground plane, moved up the screen", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1),
          qeFloat2(0, -50), { true, false, true }, { false, false, false }, 0.0f, qeFloat3(0, 0, 5) },
        // Looking along +x from (-10, 0, 0), screen right is world -z: the ray meets x = 0 at z = -5.
        { "key Z held while x and y are allowed", qeFloat3(-10, 0, 0), qeFloat3(1, 0, 0), qeFloat3(0, 1, 0),
          qeFloat2(50, 0), { true, true, false }, { false, false, true }, 0.0f, qeFloat3(0, 0, -5) },
        // Looking down, moved up the screen: the ray stays in the plane x = 0, so z keeps its value.
        { "ray parallel to the plane", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1), qeFloat2(0, -50),
          { false, false, true }, { false, false, false }, 0.0f, qeFloat3(0, 0, 0) },
        { "no axis allowed", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1), qeFloat2(50, 0),
          { false, false, false }, { false, false, false }, 0.0f, qeFloat3(0, 0, 0) },
        { "snapped to a grid of 2", qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1), qeFloat2(50, 0),
          { true, false, false }, { false, false, false }, 2.0f, qeFloat3(4, 0, 0) },
    };
    for (const Case& c : cases) {
        CCamera camera;
        SetCameraProjection(&camera, PI_HALF, 1.0f, 0.1f, 1000.0f);
        SetCameraLookTo(&camera, c.Eye, c.Direction, c.Up);
        EditorDragGlobal.Init();
        Input.Cursor.renderPos = qeFloat2(300, 300);
        BeginEditorDrag(qeFloat3(0, 0, 0));
        EditorDragGlobal.GridStep = c.Grid;
        EditorDragGlobal.XAllowed = c.Allowed[0];
        EditorDragGlobal.YAllowed = c.Allowed[1];
        EditorDragGlobal.ZAllowed = c.Allowed[2];
        EditorDragGlobal.XKey = c.Keys[0];
        EditorDragGlobal.YKey = c.Keys[1];
        EditorDragGlobal.ZKey = c.Keys[2];
        Input.Cursor.renderPos = qeFloat2(300, 300) + c.MouseDelta;
        const qeFloat3 p = DragEditorObject(camera, 200.0f, 200.0f);
        EXPECT_NEAR(c.Expected.x, p.x, 0.01f) << c.What;
        EXPECT_NEAR(c.Expected.y, p.y, 0.01f) << c.What;
        EXPECT_NEAR(c.Expected.z, p.z, 0.01f) << c.What;
        EXPECT_EQ(p.x, EditorDragGlobal.DraggedPosition.x) << c.What;
    }
}

TEST(EditorDragProjection, SnapToGridKeepsWholeStepsFromTheOrigin)
{
    const struct {
        float Origin, Value, Step, Expected;
    } rows[] = {
        { 10, 27, 5, 25 }, { 10, 14, 5, 10 }, { 10, -3, 5, 0 }, { 10, 15, 5, 10 }, { 10, 15.5f, 5, 15 }, { 0, -7, 2, -6 },
    };
    for (const auto& row : rows) {
        float value = row.Value;
        SnapToGrid(row.Origin, value, row.Step);
        EXPECT_EQ(row.Expected, value) << row.Origin << " " << row.Value << " " << row.Step;
    }
}

TEST(EditorDragProjection, BeginTakesTheMouseAndClearsTheGrid)
{
    EditorDragGlobal.Init();
    EditorDragGlobal.GridStep = 3.0f;
    Input.Cursor.renderPos = qeFloat2(12, 34);
    BeginEditorDrag(qeFloat3(1, 2, 3));
    EXPECT_EQ(0.0f, EditorDragGlobal.GridStep);
    EXPECT_EQ(12.0f, EditorDragGlobal.StartMouse.x);
    EXPECT_EQ(34.0f, EditorDragGlobal.StartMouse.y);
    EXPECT_EQ(2.0f, EditorDragGlobal.StartPosition.y);
    EXPECT_EQ(3.0f, EditorDragGlobal.DraggedPosition.z);
    // Without a camera the position stays where it is.
    EditorDragCamera = nullptr;
    const qeFloat3 p = DragEditorObject();
    EXPECT_EQ(1.0f, p.x);
}
