// The editor's mouse editing and overlays against hand-computed values: the drag solver with
// the snap of the transform panel and its refusal of a ray parallel to the plane, the
// 45-degree rotation steps, the free scenery name, the picking by bounding sphere, the
// Catmull-Rom path lines and the ground grid, read back from a real draw.
#include "QE_EditorOverlays.h"
#include "QE_EditorSceneEditing.h"
#include "ShadewrightState.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "QE_Actor.h"
#include "Morvane_World.h"
#include "Morvane_Nebula.h"
#include "QDL2_GameGlobal.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "GuiFixtures.h"
#include "TestDataFiles.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_EditBox.h"
#include "QE_StaticMeshList.h"
#include "QE_Assembly.h"
#include "QE_TextList.h"
#include "QE_Frustum.h"
#include "QE_Sprite.h"
#include "QE_GUI_Controls.h"
#include "TestDevice.h"
#include "ShadewrightPanelFixtures.h"
#include "QE_BeamEmiter.h"
#include "QE_LightEmitter.h"
#include "PanelAssemblyParts.h"
#include "QE_GUI_ListBox.h"
#include "QE_ParticleEmiter.h"
#include "QE_Ambient.h"
#include "Morvane_Sun.h"
#include "PanelViewOptions.h"
#include "Morvane_Character.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"
#include "PanelMaterialParam.h"
#include "QE_BaseTable.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <algorithm>
#include <cwchar>
#include <functional>
#include <vector>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor scene editing test", true), 0);
::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

const float PI_HALF = 1.5707963f;
const float STEP = 0.7853982f;

// A camera with a 90-degree view on a 200 x 200 view: 50 pixels off the centre is a slope of 1/2.
CCamera LookingFrom(const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& up)
{
    CCamera camera;
    SetCameraProjection(&camera, PI_HALF, 1.0f, 0.1f, 1000.0f);
    SetCameraLookTo(&camera, eye, direction, up);
    return camera;
}

// Looking down from (0, 10, 0) with only x allowed: a pixel moves the object by 0.1.
qeFloat3 DragSideways(int32_t snapMode, float pixels)
{
    GetEditorState().SnapMode = snapMode;
    const CCamera camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    EditorDragGlobal.Init();
    EditorDragGlobal.YAllowed = EditorDragGlobal.ZAllowed = false;
    StartEditorDrag(qeFloat3(0, 0, 0), qeFloat2(300, 300));
    Input.Cursor.renderPos = qeFloat2(300.0f + pixels, 300.0f);
    return ComputeDragPosition(camera, 200.0f, 200.0f);
}

TEST(ShadewrightDrag, SnapOfTheTransformPanelKeepsWholeStepsFromTheStart)
{
    struct Row {
        int32_t Mode;
        float   Pixels;
        float   X;
    };
    const Row rows[] = {
        { 2, 9.9f, 0.0f },   // +0.99 with snap 1: stays
        { 2, 25.0f, 2.0f },  // +2.5: two steps
        { 2, -25.0f, -2.0f },
        { 3, 250.0f, 20.0f },   // snap 10, +25
        { 1, 25.5f, 2.5f },     // snap 0.1: 2.55 is 25 whole steps
        { 0, 9.9f, 0.99f },     // off
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(DragSideways(r.Mode, r.Pixels).x, r.X, 1e-3f) << r.Mode << " " << r.Pixels;
    }
    // Exactly one step snaps back to the start.
    float value = 1.0f;
    SnapToGrid(0.0f, value, 1.0f);
    EXPECT_EQ(value, 0.0f);
    GetEditorState().SnapMode = 0;
}

TEST(ShadewrightDrag, NoAxisAllowedMovesNothing)
{
    const CCamera camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    EditorDragGlobal.Init();
    EditorDragGlobal.XAllowed = EditorDragGlobal.YAllowed = EditorDragGlobal.ZAllowed = false;
    StartEditorDrag(qeFloat3(1, 2, 3), qeFloat2(300, 300));
    Input.Cursor.renderPos = qeFloat2(350, 280);
    const qeFloat3 p = ComputeDragPosition(camera, 200.0f, 200.0f);
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 3.0f);
}

// Looking level along +z, x allowed and y not: the plane y = 0 holds the whole ray, whose
// cut is no number. The position stays finite where it was, and the refusal is said once.
TEST(ShadewrightDrag, ARayParallelToThePlaneKeepsThePositionAndSaysSo)
{
    LogCapture log;
    const CCamera camera = LookingFrom(qeFloat3(0, 0, -10), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    EditorDragGlobal.Init();
    EditorDragGlobal.YAllowed = false;
    StartEditorDrag(qeFloat3(4, 0, 2), qeFloat2(300, 300));
    for (int frame = 0; frame < 3; frame++) {
        Input.Cursor.renderPos = qeFloat2(340.0f + (float)frame, 300.0f);
        const qeFloat3 p = ComputeDragPosition(camera, 200.0f, 200.0f);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_EQ(p.x, 4.0f);
        EXPECT_EQ(p.z, 2.0f);
    }
    EXPECT_EQ(log.Count("Error! ComputeDragPosition: the pick ray runs parallel"), 1) << log.Text();
}

TEST(ShadewrightRotation, FortyFiveDegreeStepsFloorTheAccumulatedAngle)
{
    struct Row {
        float Start, Accumulated, Expected;
    };
    const Row rows[] = {
        { 0.0f, -0.01f, -STEP },       // a small negative turn jumps a whole step
        { 0.0f, 0.01f, 0.0f },         // a small positive one waits
        { 0.0f, STEP, STEP },
        { 0.5f, 1.6f, 0.5f + 2.0f * STEP },
        { 1.0f, -1.6f, 1.0f - 3.0f * STEP },
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(StepRotation(r.Start, r.Accumulated), r.Expected, 1e-5f) << r.Start << " " << r.Accumulated;
    }
}

TEST(ShadewrightRotation, AxisKeysMaskTheMiddleButtonTurn)
{
    struct Row {
        const char* What;
        bool        X, Y, Z, Shift;
        qeFloat3    Delta;
    };
    // dx = 10, dy = 20 pixels.
    const Row rows[] = {
        { "free", false, false, false, false, qeFloat3(-0.1f, -0.05f, 0.0f) },
        { "shift: z only", false, false, false, true, qeFloat3(0.0f, 0.0f, -0.05f) },
        { "X held", true, false, false, false, qeFloat3(-0.1f, 0.0f, 0.0f) },
        { "X and Z held, no shift: nothing", true, false, true, false, qeFloat3(0.0f, 0.0f, 0.0f) },
        { "X and Z held with shift: z", true, false, true, true, qeFloat3(0.0f, 0.0f, -0.05f) },
        { "Y then Z: Z wins", false, true, true, true, qeFloat3(0.0f, 0.0f, -0.05f) },
    };
    for (const Row& r : rows) {
        SceneEditInput in;
        in.Dx = 10.0f;
        in.Dy = 20.0f;
        in.X = r.X;
        in.Y = r.Y;
        in.Z = r.Z;
        in.Shift = r.Shift;
        bool moved[3];
        const qeFloat3 d = RotationDeltas(in, moved);
        EXPECT_NEAR(d.x, r.Delta.x, 1e-6f) << r.What;
        EXPECT_NEAR(d.y, r.Delta.y, 1e-6f) << r.What;
        EXPECT_NEAR(d.z, r.Delta.z, 1e-6f) << r.What;
    }
    // Stepped over three frames: -0.05 a frame about y jumps to -45 degrees at once and
    // stays there; x, without a delta under Shift, keeps its value.
    RotationGesture gesture{ qeFloat3(0, 0, 0), qeFloat3(0.3f, 0.0f, 0.0f) };
    SceneEditInput  in;
    in.Dx = 10.0f;
    qeFloat3 r(0.3f, 0.0f, 0.0f);
    for (int frame = 0; frame < 3; frame++) {
        r = ApplyRotationFrame(in, r, true, &gesture);
    }
    EXPECT_NEAR(r.y, -STEP, 1e-5f);
    EXPECT_NEAR(r.x, 0.3f, 1e-5f);
    in.Shift = true;
    r = ApplyRotationFrame(in, r, false, &gesture);
    EXPECT_NEAR(r.z, -0.05f, 1e-6f);
    EXPECT_NEAR(r.y, -STEP, 1e-5f);
}

TEST(ShadewrightLevelObjects, ANewSceneryTakesTheFirstFreeName)
{
    struct Row {
        std::vector<const wchar_t*> Names;
        const wchar_t*              Expected;
    };
    const Row rows[] = {
        { {}, L"Scenery0" },
        { { L"Scenery0", L"Scenery2" }, L"Scenery1" },
        { { L"Scenery0", L"Scenery1" }, L"Scenery2" },
        { { L"Scenery2", L"Scenery0", L"Scenery1" }, L"Scenery3" },
        { { L"Scenery1", L"Mill" }, L"Scenery2" },
    };
    for (const Row& r : rows) {
        CMorvane_Level level;
        for (const wchar_t* n : r.Names) {
            CMVScenery* s = new CMVScenery;
            s->SetKeyName(n);
            level.Scenery.Add(s);
        }
        wchar_t name[EDITOR_NAME_CAPACITY];
        MakeSceneryName(&level, name, EDITOR_NAME_CAPACITY);
        EXPECT_STREQ(name, r.Expected);
    }
}

TEST(ShadewrightLevelObjects, ThePickTakesTheNearestSphereOnTheRay)
{
    CMorvane_Level level;
    struct Place {
        qeFloat3 At;
        float    Radius;
        bool     Model;
    };
    const Place places[] = {
        { qeFloat3(0, 0, 50), 2.0f, true },    // behind the near one
        { qeFloat3(0, 0, 20), 2.0f, true },    // the nearest on the ray
        { qeFloat3(0, 0, 10), 2.0f, false },   // nearer, but its model is not loaded
        { qeFloat3(10, 0, 5), 2.0f, true },    // off the ray
        { qeFloat3(0, 0, -20), 2.0f, true },   // behind the camera
    };
    QE_Assembly models[5];
    std::vector<CMVScenery*> made;
    for (int i = 0; i < 5; i++) {
        CMVScenery* s = new CMVScenery;
        s->Position = places[i].At;
        s->BoundingRadius = places[i].Radius;
        s->Assembly = places[i].Model ? &models[i] : nullptr;
        level.Scenery.Add(s);
        made.push_back(s);
    }
    EXPECT_EQ(PickLevelObject(&level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1)), made[1]);
    EXPECT_EQ(PickLevelObject(&level, qeFloat3(0, 0, 0), qeFloat3(1, 0, 0)), nullptr);
    for (CMVScenery* s : made) {
        s->Assembly = nullptr;                 // the models are the test's
    }
}

TEST(ShadewrightLevelObjects, PlacementPointsByHeightMode)
{
    struct Row {
        int32_t  Mode, Kind;
        qeFloat3 Direction, Expected;
    };
    const Row rows[] = {
        { 0, PLACE_PATH, qeFloat3(0, 0, 2), qeFloat3(0, 10, 1000) },
        { 0, PLACE_TRIGGER, qeFloat3(0, 0, 2), qeFloat3(0, 10, 50) },
        { 1, PLACE_PATH, qeFloat3(0, -1, 1), qeFloat3(0, 0, 10) },
        { 2, PLACE_TRIGGER, qeFloat3(1, -1, 0), qeFloat3(10, 0, 0) },
        { 1, PLACE_PATH, qeFloat3(1, 0, 0), qeFloat3(0, 10, 0) },   // never meets the ground: the camera's place
    };
    for (const Row& r : rows) {
        const qeFloat3 p = PlacementPoint(qeFloat3(0, 10, 0), r.Direction, r.Mode, r.Kind);
        EXPECT_NEAR(p.x, r.Expected.x, 1e-3f) << r.Mode << " " << r.Kind;
        EXPECT_NEAR(p.y, r.Expected.y, 1e-3f) << r.Mode << " " << r.Kind;
        EXPECT_NEAR(p.z, r.Expected.z, 1e-3f) << r.Mode << " " << r.Kind;
    }
}

// A trigger and a path placed, the trigger dragged with snap 1 along x, the path turned in
// 45-degree steps; the level written by the engine's writer and read back by its reader.
TEST(ShadewrightLevelObjects, PlacedDraggedAndTurnedObjectsComeBackFromTheSavedLevel)
{
    CMorvane_Level level;
    wcscpy(level.KeyName, L"EditedLevel");
    QEActor* trigger = PlaceLevelObject(&level, PLACE_TRIGGER, 0, qeFloat3(3, 0, 4));
    QEActor* pathObject = PlaceLevelObject(&level, PLACE_PATH, 0, qeFloat3(0, 0, 0));
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(pathObject, nullptr);
    EXPECT_EQ(GetEditorState().SelectedLevelObject, pathObject);
    EXPECT_STREQ(trigger->GetKeyName(), L"Trigger1");
    EXPECT_STREQ(pathObject->GetKeyName(), L"Path0");
    EXPECT_EQ(PlaceLevelObject(&level, 3, 0, qeFloat3(0, 0, 0)), nullptr) << "a kind that places nothing";
    CMVPath* path = static_cast<CMVPath*>(pathObject);
    for (int i = 0; i < 4; i++) {
        path->Spline.AddControlPoint(qeFloat3((float)i * 10.0f, 0.0f, 0.0f));
    }
    // The drag: looking down from above the trigger, 27 pixels right with snap 1 is +2.
    GetEditorState().SnapMode = 2;
    const CCamera camera = LookingFrom(qeFloat3(3, 10, 4), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    EditorDragGlobal.Init();
    EditorDragGlobal.YAllowed = false;
    StartEditorDrag(QEActor::GetPosition(trigger), qeFloat2(300, 300));
    Input.Cursor.renderPos = qeFloat2(327, 300);
    trigger->SetPosition(ComputeDragPosition(camera, 200.0f, 200.0f));
    GetEditorState().SnapMode = 0;
    EXPECT_NEAR(trigger->Position.x, 5.0f, 1e-4f);
    // Three frames of a middle-button turn about y, 20 pixels each, in steps: -45 degrees.
    RotationGesture turn{ qeFloat3(0, 0, 0), trigger->Rotation };
    SceneEditInput  in;
    in.Dx = 20.0f;
    qeFloat3 r = trigger->Rotation;
    for (int frame = 0; frame < 3; frame++) {
        r = ApplyRotationFrame(in, r, true, &turn);
    }
    trigger->SetRotation(r);

    ASSERT_EQ(SaveLevel(&level, L"EditedLevel.lev"), 0);
    CMorvane_Level again;
    ASSERT_EQ(ReadLevelFile(&again, L"EditedLevel.lev"), 0);
    ASSERT_EQ(again.GetTriggerCount(), 1u);
    const CMVTrigger* read = again.GetTriggerAt(0);
    EXPECT_STREQ(read->GetKeyName(), L"Trigger1");
    EXPECT_NEAR(read->Position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(read->Position.z, 4.0f, 1e-4f);
    ASSERT_EQ(again.GetPathCount(), 1u);
    EXPECT_STREQ(again.GetPathAt(0)->GetKeyName(), L"Path0");
    EXPECT_EQ(again.GetPathAt(0)->PointCount(), 4u);
    GetEditorState().SelectedLevelObject = nullptr;
}

// Looking down from (0, 10, 0) on a 200 x 200 view: the path point at the origin is at the
// centre pixel (100, 100); one world unit is 10 pixels.
TEST(ShadewrightLevelObjects, APathPointIsPickedStrictlyWithinSixteenPixels)
{
    const CCamera  camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    CMorvane_Level level;
    CMVPath*       path = new CMVPath;
    path->Position = qeFloat3(3, 0, 0);
    path->Spline.AddControlPoint(qeFloat3(-3, 0, 0));   // at the origin
    path->Spline.AddControlPoint(qeFloat3(3, 0, 0));    // at x = 6, 60 pixels right
    level.Paths.Add(path);
    struct Row {
        qeFloat2 Cursor;
        int32_t  Point;                        // -1: nothing picked
    };
    const Row rows[] = {
        { qeFloat2(100, 100), 0 },  { qeFloat2(115.5f, 84.5f), 0 }, { qeFloat2(116, 100), -1 },
        { qeFloat2(100, 84), -1 },  { qeFloat2(160, 110), 1 },      { qeFloat2(130, 100), -1 },
    };
    for (const Row& r : rows) {
        int32_t point = -1;
        CMVPath* hit = PickPathPoint(&level, r.Cursor, camera, 200.0f, 200.0f, &point);
        EXPECT_EQ(hit != nullptr, r.Point >= 0) << r.Cursor.x << "," << r.Cursor.y;
        if (hit) {
            EXPECT_EQ(point, r.Point) << r.Cursor.x << "," << r.Cursor.y;
        }
    }
}

TEST(ShadewrightPreviewLightEditing, ShiftClickPutsItFarOutAndCtrlDragMovesIt)
{
    const CCamera camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    EditorState&  state = GetEditorState();
    SceneEditInput in;
    in.Shift = true;
    in.LeftPressed = true;
    in.Cursor = qeFloat2(100, 100);            // straight down
    EXPECT_TRUE(EditPreviewLight(in, camera, 200.0f, 200.0f));
    EXPECT_NEAR(state.PreviewLightPosition.y, 10.0f - FAR_LIGHT_DISTANCE, 1.0f);
    EXPECT_NEAR(state.PreviewLightPosition.x, 0.0f, 1e-2f);
    // Ctrl: the press starts a drag from the light, the held button moves it on the plane
    // facing the camera.
    state.PreviewLightPosition = qeFloat3(0, 0, 0);
    EditorDragGlobal.Init();
    GetEditorState().SnapMode = 0;
    SceneEditInput drag;
    drag.Ctrl = true;
    drag.LeftPressed = drag.LeftDown = true;
    drag.Cursor = qeFloat2(300, 300);
    Input.Cursor.renderPos = drag.Cursor;
    EXPECT_TRUE(EditPreviewLight(drag, camera, 200.0f, 200.0f));
    drag.LeftPressed = false;
    Input.Cursor.renderPos = qeFloat2(350, 300);
    ClearDebugLines();
    EXPECT_TRUE(EditPreviewLight(drag, camera, 200.0f, 200.0f));
    EXPECT_NEAR(state.PreviewLightPosition.x, 5.0f, 1e-2f);
    EXPECT_GT(GetDebugLines()->ElementNum(), 1u) << "the box and the line to the origin mark it";
    ClearDebugLines();
    // Neither key: the mouse is left to the camera.
    SceneEditInput plain;
    plain.LeftPressed = plain.LeftDown = true;
    EXPECT_FALSE(EditPreviewLight(plain, camera, 200.0f, 200.0f));
    state.PreviewLightPosition = qeFloat3(-3500.0f, 7000.0f, -1000.0f);
}

// A one-quad model's instance selected in the edited model: Ctrl with the right button drags
// it (the assembly panel open) and EDB_POSITION shows where; Ctrl with the middle button
// turns it and EDB_ROTATION shows the degrees.
TEST(ShadewrightMeshInstanceEditing, CtrlRightDragsAndCtrlMiddleTurnsTheSelectedInstance)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_ASSEMBLY), nullptr);
    ShowPanel(EP_ASSEMBLY);
    ASSERT_TRUE(WriteUtf16File(L"EditScene\\Quad.mdl",
                               L"txt Mesh: { Vertices: { XYZNTUV 4\n0 -1 -1 0 0 0 -1 1 0 0 0 0\n1 -1 1 0 0 0 -1 1 0 0 1 0\n"
                               L"2 1 1 0 0 0 -1 1 0 0 1 1\n3 1 -1 0 0 0 -1 1 0 0 0 1\n} Indices: { 6 0 1 2 0 2 3 } "
                               L"Subsets: { 1 0 0 6 } }"));
    const uint32_t quad = CreateMesh(L"EditScene\\Quad.mdl", false, false, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    MeshInstance* instance = GetMeshInstance(quad);
    ASSERT_NE(instance, nullptr);
    EditorState& state = GetEditorState();
    state.SelectedMeshInstance = quad;
    state.SnapMode = 0;
    // The editor's camera: looking down from (0, 10, 0) on a 200 x 200 back buffer.
    QEngine->Camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    QEngine->BackBufferWidth = 200;
    QEngine->BackBufferHeight = 200;
    EditorDragGlobal.Init();
    EditorDragGlobal.YAllowed = false;
    SceneEditInput in;
    in.Ctrl = in.RightPressed = in.RightDown = true;
    in.Cursor = qeFloat2(100, 100);
    EXPECT_TRUE(EditSelectedMeshInstance(in));
    in.RightPressed = false;
    Input.Cursor.renderPos = qeFloat2(130, 80);   // 3 right, 2 up the screen: +z
    EditSelectedMeshInstance(in);
    EXPECT_NEAR(instance->State.WorldPosition[0], 3.0f, 1e-3f);
    EXPECT_NEAR(instance->State.WorldPosition[2], 2.0f, 1e-3f);
    EXPECT_STREQ(EditorPanel(EP_ASSEMBLY)->GetEditBox(L"EDB_POSITION")->EditText, L"3.00, 0.00, 2.00");
    // The overlay's axes of the selected instance: three lines of 10 from its place.
    InitDebugLineSystem();
    ClearDebugLines();
    DrawEditorGridAndAxes();
    int fromInstance = 0;
    for (uint32_t i = 0; i < GetDebugLines()->ElementNum(); i++) {
        const DebugLine* line = (*GetDebugLines())[i];
        if (std::fabs(line->Start.x - 3.0f) < 1e-3f && std::fabs(line->Start.y) < 1e-3f &&
            std::fabs(line->Start.z - 2.0f) < 1e-3f) {
            fromInstance++;
            const qeFloat3 d = line->End - line->Start;
            EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 10.0f, 1e-3f);
        }
    }
    EXPECT_EQ(fromInstance, 3);
    ClearDebugLines();
    // The turn: 10 pixels right about y with Left Shift off, then z with it.
    SceneEditInput turn;
    turn.Ctrl = turn.MiddleDown = true;
    turn.Dx = 10.0f;
    const float y0 = instance->State.Rotation[1];
    EditSelectedMeshInstance(turn);
    EXPECT_NEAR(instance->State.Rotation[1], y0 - 0.05f, 1e-6f);
    wchar_t expected[96];
    _snwprintf(expected, 96, L"%0.4f, %0.4f, %0.4f", instance->State.Rotation[0] * 180.0f / 3.14159265f,
               instance->State.Rotation[1] * 180.0f / 3.14159265f, instance->State.Rotation[2] * 180.0f / 3.14159265f);
    EXPECT_STREQ(EditorPanel(EP_ASSEMBLY)->GetEditBox(L"EDB_ROTATION")->EditText, expected);
    // Without Ctrl nothing moves.
    SceneEditInput plain;
    plain.RightDown = true;
    Input.Cursor.renderPos = qeFloat2(180, 80);
    EditSelectedMeshInstance(plain);
    EXPECT_NEAR(instance->State.WorldPosition[0], 3.0f, 1e-3f);
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    EXPECT_FALSE(EditSelectedMeshInstance(in));
    ReleaseMesh(quad);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
    HidePanel(EP_ASSEMBLY);
}

// The editor's camera looking down from (0, 10, 0) on a 200 x 200 back buffer: 10 pixels
// off the centre are one unit on the ground, screen right is +x and screen up +z.
void LookDownOnTheGround()
{
    QEngine->Camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    QEngine->BackBufferWidth = 200;
    QEngine->BackBufferHeight = 200;
    GetEditorState().SnapMode = 0;
    EditorDragGlobal.Init();
    EditorDragGlobal.YAllowed = false;
}

// A permanent beam from (0, 0, 0) to (0, 0, 5) with one live beam: Ctrl + right press takes
// the end nearer to the pick ray, the held button drags that end, the live beam follows and
// panel 7 shows the end in its own box.
TEST(ShadewrightBeamEditing, CtrlRightDragsTheBeamEndNearerToTheRay)
{
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_ASSEMBLY), nullptr);
    LookDownOnTheGround();
    CBeamEntity beam;
    beam.PositionStart = qeFloat3(0, 0, 0);
    beam.PositionEnd = qeFloat3(0, 0, 5);
    beam.Permanent = 0;                        // a beam that is not permanent: its live beam follows too
    CBeam live{};
    beam.AddBeam(live);
    EditorState& state = GetEditorState();
    state.CurrentBeam = &beam;
    struct Case {
        qeFloat2    Press, To;
        bool        First;                     // the end that moves
        qeFloat3    Expected;
        const wchar_t* Box;
        const wchar_t* Text;
    };
    const Case cases[] = {
        { { 102, 98 }, { 132, 78 }, true, { 3, 0, 2 }, L"EDB_POSITION", L"3.00, 0.00, 2.00" },   // near (0, 0, 0)
        { { 100, 52 }, { 110, 52 }, false, { 1, 0, 5 }, L"EDB_POSITION2", L"1.00, 0.00, 5.00" }, // near (0, 0, 5)
    };
    for (const Case& c : cases) {
        const qeFloat3 other = c.First ? beam.PositionEnd : beam.PositionStart;
        SceneEditInput in;
        in.Ctrl = in.RightPressed = in.RightDown = true;
        in.Cursor = c.Press;
        Input.Cursor.renderPos = c.Press;
        EXPECT_TRUE(EditSelectedBeam(in));
        in.RightPressed = false;
        Input.Cursor.renderPos = c.To;
        EditSelectedBeam(in);
        const qeFloat3 moved = c.First ? beam.PositionStart : beam.PositionEnd;
        const qeFloat3 kept = c.First ? beam.PositionEnd : beam.PositionStart;
        EXPECT_NEAR(moved.x, c.Expected.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.Expected.y, 1e-3f);
        EXPECT_NEAR(moved.z, c.Expected.z, 1e-3f);
        EXPECT_NEAR(LengthFloat3(kept - other), 0.0f, 1e-6f) << "the other end stays";
        EXPECT_STREQ(EditorPanel(EP_ASSEMBLY)->GetEditBox(c.Box)->EditText, c.Text);
        ASSERT_EQ(beam.BeamList.ElementNum(), 1u);
        EXPECT_NEAR(LengthFloat3(beam.BeamList[0]->Start - beam.PositionStart), 0.0f, 1e-6f) << "the live beam follows";
        EXPECT_NEAR(LengthFloat3(beam.BeamList[0]->End - beam.PositionEnd), 0.0f, 1e-6f);
    }
    // Without Ctrl the held button moves nothing; without a beam nothing is edited.
    SceneEditInput plain;
    plain.RightDown = true;
    Input.Cursor.renderPos = qeFloat2(190, 10);
    EditSelectedBeam(plain);
    EXPECT_NEAR(beam.PositionEnd.x, 1.0f, 1e-3f);
    state.CurrentBeam = nullptr;
    EXPECT_FALSE(EditSelectedBeam(plain));
    beam.ReleaseBeamEmiter();
}

// The light row of the assembly editor's part list makes its light the selected one: Ctrl
// with the right button drags it on the ground (y locked) and panel 7 shows where; a beam
// row afterwards selects the beam instead and the light no longer moves.
TEST(ShadewrightLightEditing, TheSelectedLightRowIsDraggedWithCtrlAndTheRightButton)
{
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_ASSEMBLY), nullptr);
    LookDownOnTheGround();
    EditorState& state = GetEditorState();
    QE_Assembly* before = state.CurrentAssembly;
    QE_Assembly assembly;
    CLightEmitter* light = assembly.LightEmitters.Add(new CLightEmitter);
    light->SetOffset(qeFloat3(0, 0, 0));
    CBeamEntity* beam = assembly.BeamEmitters.AddNew();
    state.CurrentAssembly = &assembly;
    ShowAssemblyEditorPropsPanel(true);
    CListBox* parts = EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS");
    ASSERT_EQ(parts->RowCount, 2);
    parts->SetSelectedIndex(0);                // rows: the light, then the beam
    RefreshAssemblyPartBlock();
    SetAssemblySelection(GetAssemblyPartEntry(0));
    ASSERT_EQ(SelectedAssemblyLight(), light);
    SceneEditInput in;
    in.Ctrl = in.RightPressed = in.RightDown = true;
    in.Cursor = qeFloat2(100, 100);
    Input.Cursor.renderPos = in.Cursor;
    EXPECT_TRUE(EditSelectedLight(in));
    in.RightPressed = false;
    Input.Cursor.renderPos = qeFloat2(140, 110);   // 4 right, 1 down the screen: -z
    EditSelectedLight(in);
    EXPECT_NEAR(light->GetOffset().x, 4.0f, 1e-3f);
    EXPECT_NEAR(light->GetOffset().z, -1.0f, 1e-3f);
    EXPECT_STREQ(EditorPanel(EP_ASSEMBLY)->GetEditBox(L"EDB_POSITION")->EditText, L"4.00, 0.00, -1.00");
    parts->SetSelectedIndex(1);                // the user's choice: the block, then the selection
    RefreshAssemblyPartBlock();
    SetAssemblySelection(GetAssemblyPartEntry(1));
    EXPECT_EQ(state.CurrentBeam, beam);
    EXPECT_EQ(SelectedAssemblyLight(), nullptr);
    EXPECT_FALSE(EditSelectedLight(in));
    state.CurrentBeam = nullptr;
    ForgetAssemblyCurves(&assembly);
    state.CurrentAssembly = before;
    assembly.ReleaseAssemblyElements();
    assembly.Release();
    HidePanel(EP_ASSEMBLY);
}

// The selected particle emitter with the camera 10 out: Ctrl + right button moves it with the
// mouse in the view plane, or along the one axis whose key is held (Z before Y before X), by
// 0.001 x 10 a pixel; panel 7 shows where.
TEST(ShadewrightEmitterEditing, CtrlRightMovesTheEmitterInTheViewOrAlongTheHeldAxis)
{
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_ASSEMBLY), nullptr);
    LookDownOnTheGround();
    GetEditorCamera().OrbitDistance = 10.0f;
    CParticleEmiter emitter;
    GetEditorState().CurrentParticleEmitter = &emitter;
    struct Case {
        bool     X, Y, Z;
        float    Dx, Dy;
        qeFloat3 Delta;
    };
    const Case cases[] = {
        { false, false, false, 10, 0, { 0.1f, 0, 0 } },     // right on the screen: +x
        { false, false, false, 0, -20, { 0, 0, 0.2f } },    // up on the screen: +z
        { false, true, false, 10, 20, { 0, -0.3f, 0 } },    // along y by dx + dy
        { true, false, false, -5, 0, { 0.05f, 0, 0 } },
        { true, true, true, 10, 0, { 0, 0, -0.1f } },       // Z wins
        { true, true, false, 10, 0, { 0, -0.1f, 0 } },      // Y before X
    };
    for (const Case& c : cases) {
        emitter.Position = qeFloat3(1, 2, 3);
        SceneEditInput in;
        in.Ctrl = in.RightDown = true;
        in.X = c.X;
        in.Y = c.Y;
        in.Z = c.Z;
        in.Dx = c.Dx;
        in.Dy = c.Dy;
        EXPECT_TRUE(EditSelectedParticleEmitter(in));
        EXPECT_NEAR(emitter.Position.x, 1 + c.Delta.x, 1e-5f) << c.Dx << " " << c.Dy;
        EXPECT_NEAR(emitter.Position.y, 2 + c.Delta.y, 1e-5f) << c.Dx << " " << c.Dy;
        EXPECT_NEAR(emitter.Position.z, 3 + c.Delta.z, 1e-5f) << c.Dx << " " << c.Dy;
    }
    wchar_t expected[96];
    _snwprintf(expected, 96, L"%0.2f, %0.2f, %0.2f", emitter.Position.x, emitter.Position.y, emitter.Position.z);
    EXPECT_STREQ(EditorPanel(EP_ASSEMBLY)->GetEditBox(L"EDB_POSITION")->EditText, expected);
    GetEditorState().CurrentParticleEmitter = nullptr;
    GetEditorCamera().OrbitDistance = 15.316f;
}

// The angle between two vectors.
float AngleBetween(const qeFloat3& a, const qeFloat3& b)
{
    const float c = DotFloat3(a, b) / (LengthFloat3(a) * LengthFloat3(b));
    return std::acos(std::max(-1.0f, std::min(1.0f, c)));
}

// Ctrl + left button turns the start velocities the emitter had at the press: about x by
// dx and y by dy, about z alone with Left Shift, 0.0005 x 10 a pixel, the angles summed over
// the frames of one press; the lengths stay and panel 6 shows both.
TEST(ShadewrightEmitterEditing, CtrlLeftTurnsTheStartVelocitiesFromThePress)
{
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_PARTICLE), nullptr);
    LookDownOnTheGround();
    GetEditorCamera().OrbitDistance = 10.0f;
    CParticleEmiter emitter;
    GetEditorState().CurrentParticleEmitter = &emitter;
    struct Case {
        bool     Shift;
        float    Dx;
        qeFloat3 Min, Max;
        int      Kept;                         // the axis the turn is about: its component stays
    };
    const Case cases[] = {
        { false, 10, { 0, 1, 0 }, { 0, 2, 0 }, 0 },
        { true, 10, { 1, 0, 0 }, { 0, 3, 0 }, 2 },
    };
    for (const Case& c : cases) {
        emitter.StartVelMin = c.Min;
        emitter.StartVelMax = c.Max;
        SceneEditInput press;
        press.LeftPressed = press.LeftDown = true;   // the press alone records, without Ctrl
        EditSelectedParticleEmitter(press);
        EXPECT_NEAR(LengthFloat3(emitter.StartVelMin - c.Min), 0.0f, 1e-6f) << "a press turns nothing";
        SceneEditInput held;
        held.Ctrl = held.LeftDown = true;
        held.Shift = c.Shift;
        held.Dx = c.Dx;
        for (int frame = 1; frame <= 2; frame++) {
            EditSelectedParticleEmitter(held);
            EXPECT_NEAR(AngleBetween(emitter.StartVelMin, c.Min), 0.05f * (float)frame, 1e-4f) << frame;
            EXPECT_NEAR(AngleBetween(emitter.StartVelMax, c.Max), 0.05f * (float)frame, 1e-4f) << frame;
        }
        EXPECT_NEAR(LengthFloat3(emitter.StartVelMin), LengthFloat3(c.Min), 1e-5f);
        EXPECT_NEAR(LengthFloat3(emitter.StartVelMax), LengthFloat3(c.Max), 1e-5f);
        EXPECT_NEAR((&emitter.StartVelMin.x)[c.Kept], (&c.Min.x)[c.Kept], 1e-6f);
        EXPECT_NEAR((&emitter.StartVelMax.x)[c.Kept], (&c.Max.x)[c.Kept], 1e-6f);
        wchar_t expected[96];
        _snwprintf(expected, 96, L"%0.2f, %0.2f, %0.2f", emitter.StartVelMax.x, emitter.StartVelMax.y, emitter.StartVelMax.z);
        EXPECT_STREQ(EditorPanel(EP_PARTICLE)->GetEditBox(L"EDB_STARTVELOCITYMAX")->EditText, expected);
    }
    GetEditorState().CurrentParticleEmitter = nullptr;
    EXPECT_FALSE(EditSelectedParticleEmitter(SceneEditInput()));
    GetEditorCamera().OrbitDistance = 15.316f;
}

// Two sceneries whose spheres the ray meets: the nearer one's quad lies beside the ray, the
// farther one's across it; the mesh hit decides, not the distance.
TEST(ShadewrightLevelObjects, AMeshHitWinsOverANearerSphere)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    ASSERT_TRUE(WriteUtf16File(L"EditScene\\PickQuad.mdl",
                               L"txt Mesh: { Vertices: { XYZNTUV 4\n0 -1 -1 0 0 0 -1 1 0 0 0 0\n1 -1 1 0 0 0 -1 1 0 0 1 0\n"
                               L"2 1 1 0 0 0 -1 1 0 0 1 1\n3 1 -1 0 0 0 -1 1 0 0 0 1\n} Indices: { 6 0 1 2 0 2 3 } "
                               L"Subsets: { 1 0 0 6 } }"));
    const uint32_t first = CreateMesh(L"EditScene\\PickQuad.mdl", false, false, 0, nullptr, nullptr, nullptr);
    const uint32_t second = CreateMesh(L"EditScene\\PickQuad.mdl", false, false, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    ASSERT_TRUE(IsMeshReady(first));
    ASSERT_TRUE(IsMeshReady(second));
    auto place = [](uint32_t id, const qeFloat3& at) {
        MeshInstance* instance = GetMeshInstance(id);
        MakeIdentityMatrix(instance->World);
        instance->World.m[3][0] = at.x;
        instance->World.m[3][1] = at.y;
        instance->World.m[3][2] = at.z;
    };
    place(first, qeFloat3(2.5f, 0, 10));      // beside the ray along z
    place(second, qeFloat3(0, 0, 20));        // across it
    CMorvane_Level level;
    QE_Assembly    models[2];
    const uint32_t ids[2] = { first, second };
    std::vector<CMVScenery*> made;
    for (int i = 0; i < 2; i++) {
        QE_AssemblyMesh* element = new QE_AssemblyMesh;
        element->MeshId = (int32_t)ids[i];
        models[i].Meshes.Add(element);
        CMVScenery* s = new CMVScenery;
        s->Position = qeFloat3(0, 0, 10.0f + 10.0f * (float)i);
        s->BoundingRadius = 4.0f;
        s->Assembly = &models[i];
        level.Scenery.Add(s);
        made.push_back(s);
    }
    EXPECT_EQ(PickLevelObject(&level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1)), made[1]);
    // Along a ray through the first quad (x = 2.5) both spheres are met: the first quad is nearer.
    EXPECT_EQ(PickLevelObject(&level, qeFloat3(2.5f, 0, 0), qeFloat3(0, 0, 1)), made[0]);
    for (int i = 0; i < 2; i++) {
        made[(size_t)i]->Assembly = nullptr;
        models[i].Meshes.DeleteAllPointers();
    }
    ReleaseMesh(first);
    ReleaseMesh(second);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// ------------------------------------------------------------------------------------
// Overlays

TEST(ShadewrightOverlay, CatmullRomWeightsPassThroughTheSpanEnds)
{
    const qeFloat3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 1), p3(4, 0, 1);
    const qeFloat3 a = CatmullRomPoint(p0, p1, p2, p3, 0.0f);
    const qeFloat3 b = CatmullRomPoint(p0, p1, p2, p3, 1.0f);
    EXPECT_NEAR(a.x, 1.0f, 1e-6f);
    EXPECT_NEAR(a.y, 2.0f, 1e-6f);
    EXPECT_NEAR(b.x, 3.0f, 1e-6f);
    EXPECT_NEAR(b.z, 1.0f, 1e-6f);
    // t = 0.5: (-p0 + 9 p1 + 9 p2 - p3) / 16
    const qeFloat3 m = CatmullRomPoint(p0, p1, p2, p3, 0.5f);
    EXPECT_NEAR(m.x, (-0.0f + 9.0f + 27.0f - 4.0f) / 16.0f, 1e-5f);
    EXPECT_NEAR(m.y, (18.0f + 18.0f) / 16.0f, 1e-5f);
    EXPECT_NEAR(m.z, (9.0f - 1.0f) / 16.0f, 1e-5f);
}

TEST(ShadewrightOverlay, PathLinesByTypeAndView)
{
    const qeFloat4 colour(1, 0, 0, 1);
    auto all = [](const qeFloat3&) { return true; };
    auto nearOnly = [](const qeFloat3& p) { return p.x < 15.0f; };   // the last point lies outside
    const std::vector<qeFloat3> three = { qeFloat3(0, 0, 0), qeFloat3(10, 0, 0), qeFloat3(20, 0, 10) };
    const std::vector<qeFloat3> two = { qeFloat3(0, 0, 0), qeFloat3(10, 0, 0) };
    const std::vector<qeFloat3> four = { qeFloat3(0, 0, 0), qeFloat3(10, 0, 0), qeFloat3(20, 0, 0), qeFloat3(30, 0, 0) };
    struct Row {
        const char*                                  What;
        const std::vector<qeFloat3>*                 Points;
        int32_t                                      Type;
        std::function<bool(const qeFloat3&)>         InView;
        size_t                                       Lines;
    };
    const Row rows[] = {
        { "curve of three points", &three, 1, all, 20 },
        { "two points of a curve: straight", &two, 1, all, 1 },
        { "straight path", &three, 0, all, 2 },
        { "another type draws nothing", &three, 2, all, 0 },
        { "a span with one end in view is drawn", &three, 0, nearOnly, 2 },
        { "spans with both ends out are not", &four, 1, nearOnly, 20 },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(BuildPathLines(*r.Points, r.Type, colour, r.InView).size(), r.Lines) << r.What;
    }
    // The curve starts at point 0, runs through point 1 and ends on point 2; the mirrored
    // neighbour P(-1) = (-10, 0, 0) keeps the first span straight along x.
    const std::vector<OverlayLine> curve = BuildPathLines(three, 1, colour, all);
    EXPECT_EQ(curve.front().Start.x, 0.0f);
    EXPECT_NEAR(curve[9].End.x, 10.0f, 1e-4f);
    EXPECT_NEAR(curve.back().End.x, 20.0f, 1e-4f);
    EXPECT_NEAR(curve.back().End.z, 10.0f, 1e-4f);
    const qeFloat3 mid = CatmullRomPoint(qeFloat3(-10, 0, 0), three[0], three[1], three[2], 0.5f);
    EXPECT_NEAR(curve[4].End.x, mid.x, 1e-4f);
    EXPECT_NEAR(curve[4].End.z, mid.z, 1e-4f);
}

// Looking down from (0, 10, 0) on a 200 x 200 view (x right, z up the screen, 10 pixels a
// unit): the points in view get markers centred on them, the one outside none; the markers
// are kept for the next frame.
TEST(ShadewrightOverlay, PathPointsInViewGetScreenMarkers)
{
    LoadShadewrightPanels();
    CGuiPanel* overlay = EditorPanel(EP_SCENE_OVERLAY);
    ASSERT_NE(overlay, nullptr);
    ASSERT_GE(overlay->SpriteHolder.ElementNum(), 1u);
    const CCamera camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera.View, camera.Projection);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, viewProjection);
    CMorvane_Level level;
    CMVPath* path = new CMVPath;
    path->RenderColor = qeFloat4(1.0f, 0.5f, 0.2f, 0.9f);
    path->Position = qeFloat3(1, 0, 0);
    path->Spline.AddControlPoint(qeFloat3(-1, 0, 0));   // the centre
    path->Spline.AddControlPoint(qeFloat3(2, 0, 3));    // (3, 0, 3): 30 right, 30 up
    path->Spline.AddControlPoint(qeFloat3(40, 0, 0));   // far outside the view
    level.Paths.Add(path);
    const uint32_t holders = overlay->SpriteHolder.ElementNum();
    for (int frame = 0; frame < 2; frame++) {
        EXPECT_EQ(UpdatePathMarkers(&level, camera, 200.0f, 200.0f, frustum), 2);
    }
    EXPECT_EQ(overlay->SpriteHolder.ElementNum(), holders + 2) << "two markers made once, reused";
    const CSpriteHolder* first = overlay->SpriteHolder[holders];
    const CSpriteHolder* second = overlay->SpriteHolder[holders + 1];
    EXPECT_NEAR(first->ScreenPosition.x, 100.0f - 16.0f, 0.5f);
    EXPECT_NEAR(first->ScreenPosition.y, 100.0f - 16.0f, 0.5f);
    EXPECT_NEAR(second->ScreenPosition.x, 130.0f - 16.0f, 0.5f);
    EXPECT_NEAR(second->ScreenPosition.y, 70.0f - 16.0f, 0.5f);
    const CSprite* sprite = GetSprite(first->MainSprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->Color.x, 0.5f, 1e-4f) << "an unselected path's point: half its colour";
    EXPECT_NEAR(sprite->Color.y, 0.25f, 1e-4f);
    // Fewer points in view: the marker left over goes to (-32, -32).
    path->Spline.ControlPoints[1]->position = qeFloat3(60, 0, 0);
    EXPECT_EQ(UpdatePathMarkers(&level, camera, 200.0f, 200.0f, frustum), 1);
    EXPECT_EQ(second->ScreenPosition.x, PATH_MARKER_HIDDEN);
    EXPECT_EQ(second->ScreenPosition.y, PATH_MARKER_HIDDEN);
    HidePathMarkers();
    EXPECT_EQ(first->ScreenPosition.x, PATH_MARKER_HIDDEN);
}

// Near 1000, far 3000, a marker of scale 10 straight ahead along x.
TEST(ShadewrightOverlay, MarkerSpheresFollowTheDistanceRule)
{
    struct Row {
        float Distance, DrawnAt, Scale;
    };
    const Row rows[] = {
        { 500.0f, 500.0f, 10.0f },                          // inside near: as it is
        { 1500.0f, 2000.0f, 10.0f * 2000.0f / 1500.0f },    // near + (far - near)(d - near) / near
        { 2500.0f, 3000.0f, 10.0f * 3000.0f / 2500.0f },    // beyond 2 near: at far
        { 170000.0f, 3000.0f, 0.5f * 10.0f * 3000.0f / 170000.0f },   // half faded
        { 200000.0f, 3000.0f, 0.0f },                       // faded out
        { 260000.0f, 3000.0f, 0.0f },                       // beyond: clamped at 0
    };
    for (const Row& r : rows) {
        const BlobMarker m = ApplyBlobDistanceRule(qeFloat3(0, 0, 0), BlobMarker{ qeFloat3(r.Distance, 0, 0), 10.0f, qeFloat4() },
                                                   1000.0f, 3000.0f);
        EXPECT_NEAR(m.Position.x, r.DrawnAt, 1e-2f) << r.Distance;
        EXPECT_NEAR(m.Scale, r.Scale, 1e-5f) << r.Distance;
    }
}

TEST(ShadewrightOverlay, TriggerSpheresInTheTriggersColour)
{
    CMVTrigger plain, chosen;
    plain.Position = qeFloat3(0, 0, 10);
    plain.Radius = 2.0f;
    plain.ExitRadius = 3.0f;
    plain.Color = qeFloat3(1.0f, 0.5f, 0.25f);
    chosen.Position = qeFloat3(5, 0, 0);
    chosen.Color = qeFloat3(1.0f, 1.0f, 1.0f);
    const std::vector<BlobMarker> m = BuildTriggerMarkers({ &plain, &chosen }, &chosen, qeFloat3(0, 0, 0), 1000.0f, 3000.0f);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_FLOAT_EQ(m[0].Scale, 4.0f);
    EXPECT_FLOAT_EQ(m[1].Scale, 6.0f);
    EXPECT_NEAR(m[0].Colour.x, 0.56f, 1e-6f);
    EXPECT_NEAR(m[0].Colour.y, 0.28f, 1e-6f);
    EXPECT_NEAR(m[0].Colour.w, 0.28f, 1e-6f);
    EXPECT_NEAR(m[2].Colour.x, 0.728f, 1e-6f) << "the selected trigger: x 0.91 x 0.8";
    EXPECT_NEAR(m[2].Colour.w, 0.392f, 1e-6f);
}

TEST(ShadewrightOverlay, BonesRunFromTheirParentsAndTheSelectedOneIsGreen)
{
    auto at = [](float x, float y, float z) {
        qeMatrix m;
        MakeIdentityMatrix(m);
        m.m[3][0] = x;
        m.m[3][1] = y;
        m.m[3][2] = z;
        return m;
    };
    const std::vector<qeMatrix> world = { at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(0, 0, 2) };
    const std::vector<int32_t>  parents = { -1, 0, 1, -5 };
    const std::vector<OverlayLine> lines = BuildBoneLines(world, parents, 2);
    ASSERT_EQ(lines.size(), 4u);
    struct Row {
        size_t   Line;
        qeFloat3 From, To;
        float    Red;
    };
    const Row rows[] = {
        { 0, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), 1.0f },   // the root from bone 0 to itself
        { 1, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), 1.0f },
        { 2, qeFloat3(0, 1, 0), qeFloat3(1, 1, 0), 0.0f },   // selected: green
        { 3, qeFloat3(0, 0, 0), qeFloat3(0, 0, 2), 1.0f },   // a negative parent is bone 0
    };
    for (const Row& r : rows) {
        const OverlayLine& l = lines[r.Line];
        EXPECT_EQ(l.Start.y, r.From.y) << r.Line;
        EXPECT_EQ(l.Start.x, r.From.x) << r.Line;
        EXPECT_EQ(l.End.x, r.To.x) << r.Line;
        EXPECT_EQ(l.End.z, r.To.z) << r.Line;
        EXPECT_EQ(l.Colour.x, r.Red) << r.Line;
        EXPECT_EQ(l.Colour.y, 1.0f) << r.Line;
        EXPECT_EQ(l.Colour.w, 2.0f) << r.Line;
    }
    EXPECT_TRUE(BuildBoneLines({}, {}, -1).empty()) << "no bones, no lines";
}

TEST(ShadewrightOverlay, GridColoursAndExtent)
{
    const std::vector<OverlayLine> grid = BuildGridLines();
    ASSERT_EQ(grid.size(), 302u);
    struct Row {
        size_t   Line;
        qeFloat3 Start;
        qeFloat4 Colour;
    };
    const Row rows[] = {
        { 0, qeFloat3(-40000, 0, 20000), qeFloat4(0, 1, 0, 0.8f) },          // x line i = -100
        { 100, qeFloat3(0, 0, 20000), qeFloat4(1, 1, 1, 0.8f) },             // x line i = 0
        { 101, qeFloat3(400, 0, 20000), qeFloat4(0, 0.6f, 0, 0.25f) },       // i = 1
        { 201, qeFloat3(40000, 0, -20000), qeFloat4(0, 1, 0, 0.8f) },        // z line i = -50
        { 251, qeFloat3(40000, 0, 0), qeFloat4(1, 1, 1, 0.8f) },             // z line i = 0
        { 261, qeFloat3(40000, 0, 4000), qeFloat4(0, 1, 0, 0.8f) },          // i = 10
    };
    for (const Row& r : rows) {
        const OverlayLine& l = grid[r.Line];
        EXPECT_EQ(l.Start.x, r.Start.x) << r.Line;
        EXPECT_EQ(l.Start.z, r.Start.z) << r.Line;
        EXPECT_EQ(l.Colour.x, r.Colour.x) << r.Line;
        EXPECT_EQ(l.Colour.y, r.Colour.y) << r.Line;
        EXPECT_EQ(l.Colour.w, r.Colour.w) << r.Line;
    }
}

// The grid and the world axes of one editor frame step, drawn from above and read back: the
// centre lines white, the line of i = 1 dark green, between them nothing.
TEST(ShadewrightOverlay, TheGridIsDrawnIntoTheView)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int      side = 256;
    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(side));
    CCamera camera;
    SetCameraProjection(&camera, PI_HALF, 1.0f, 1.0f, 5000.0f);
    SetCameraLookTo(&camera, qeFloat3(200.0f, 2000.0f, 200.0f), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    InitDebugLineSystem();
    ClearDebugLines();
    DrawEditorGridAndAxes();
    const float black[4] = { 0, 0, 0, 1 };
    scene.Begin(black);
    RenderDebugLines(camera.View, camera.Projection);
    const std::vector<uint32_t> texels = scene.Read();
    ClearDebugLines();
    // World (x, z) on the screen: the view spans 4000 units over 256 pixels around (200, 200).
    auto brightest = [&](float x, float z, int channel) {
        const int cx = (int)((x - 200.0f) / 4000.0f * side + side / 2);
        const int cy = (int)(side / 2 - (z - 200.0f) / 4000.0f * side);
        int best = 0;
        for (int dy = -2; dy <= 2; dy++) {
            for (int dx = -2; dx <= 2; dx++) {
                const int px = cx + dx, py = cy + dy;
                if (px >= 0 && px < side && py >= 0 && py < side) {
                    best = std::max(best, (int)((texels[(size_t)py * side + (size_t)px] >> (8 * channel)) & 0xFF));
                }
            }
        }
        return best;
    };
    // The x line of i = 0, away from the z line and the axes.
    EXPECT_GT(brightest(0.0f, 1000.0f, 0), 150) << "red of the white centre line";
    EXPECT_GT(brightest(0.0f, 1000.0f, 2), 150) << "blue of the white centre line";
    // The line of i = 1 (x = 400) is dark green, faint: green without red.
    EXPECT_GT(brightest(400.0f, 1000.0f, 1), 20);
    EXPECT_LT(brightest(400.0f, 1000.0f, 0), 10);
    // Half way between two lines: nothing.
    EXPECT_LT(brightest(200.0f, 1000.0f, 1), 10);
}

// The selected light's marks of one editor frame step, drawn from above and read back: a
// yellow cross at the light and a yellow wire icosahedron of its range around it while the
// selection is shown, its red x axis while the axes are shown; each switch takes its part
// away. A selected emitter or beam takes the axes instead, a selected mesh instance keeps
// them all away.
TEST(ShadewrightOverlay, TheSelectedLightsCrossRangeAndAxesAreDrawn)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    LoadShadewrightPanels();
    ASSERT_NE(EditorPanel(EP_ASSEMBLY), nullptr);
    EditorState&       state = GetEditorState();
    ViewOptionsState&  view = GetViewOptionsState();
    const ViewOptionsState viewBefore = view;
    QE_Assembly* before = state.CurrentAssembly;
    QE_Assembly  assembly;
    CLightEmitter* light = assembly.LightEmitters.Add(new CLightEmitter);
    light->SetOffset(qeFloat3(-4.0f, 0.0f, 3.0f));
    light->RadiusGraph.AddPoint(0.0f, 3.0f);
    state.CurrentAssembly = &assembly;
    ShowAssemblyEditorPropsPanel(true);
    EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS")->SetSelectedIndex(0);
    RefreshAssemblyPartBlock();
    SetAssemblySelection(GetAssemblyPartEntry(0));
    ASSERT_EQ(SelectedAssemblyLight(), light);
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;

    const int side = 256;
    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(side));
    const CCamera camera = LookingFrom(qeFloat3(0, 10, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 1));
    InitDebugLineSystem();
    auto draw = [&] {
        ClearDebugLines();
        DrawSelectionAxesAndMarker();
        const float black[4] = { 0, 0, 0, 1 };
        scene.Begin(black);
        RenderDebugLines(camera.View, camera.Projection);
        ClearDebugLines();
        return scene.Read();
    };
    // World (x, z) on the ground: 10 units from the centre are 128 pixels; the corners of
    // the icosahedron nearer the camera stand up to 47 pixels off the light.
    const float cx = side / 2 + (-4.0f) / 10.0f * side / 2, cy = side / 2 - 3.0f / 10.0f * side / 2;
    struct Count {
        int Centre = 0, Ring = 0, Beyond = 0, Red = 0;
    };
    auto count = [&](const std::vector<uint32_t>& t) {
        Count c;
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) {
                const uint32_t v = t[(size_t)y * side + (size_t)x];
                const int r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
                const float d = std::hypot((float)x - cx, (float)y - cy);
                if (r > 150 && g > 150 && b < 80) {
                    (d <= 4.0f ? c.Centre : d <= 55.0f ? c.Ring : c.Beyond)++;
                } else if (r > 150 && g < 80 && b < 80 && std::fabs((float)y - cy) <= 2.0f && x > cx + 60.0f) {
                    c.Red++;                   // the x axis beyond the ring: 10 units are 128 pixels
                }
            }
        }
        return c;
    };
    view.ShowCoordinateAxes = 1;
    view.ShowSelection = 1;
    Count all = count(draw());
    EXPECT_GT(all.Centre, 3) << "the cross";
    EXPECT_GT(all.Ring, 60) << "the icosahedron of range 3";
    EXPECT_EQ(all.Beyond, 0);
    EXPECT_GT(all.Red, 40) << "the light's x axis";
    view.ShowSelection = 0;
    Count axesOnly = count(draw());
    EXPECT_EQ(axesOnly.Centre + axesOnly.Ring + axesOnly.Beyond, 0);
    EXPECT_GT(axesOnly.Red, 40);
    view.ShowSelection = 1;
    view.ShowCoordinateAxes = 0;
    Count markOnly = count(draw());
    EXPECT_GT(markOnly.Ring, 60);
    EXPECT_EQ(markOnly.Red, 0);

    // The axes' place by the selection: the emitter first, then both beam ends; none under
    // a selected mesh instance.
    view.ShowCoordinateAxes = 1;
    view.ShowSelection = 0;
    CParticleEmiter emitter;
    emitter.Position = qeFloat3(1.0f, 2.0f, 3.0f);
    CBeamEntity beam;
    beam.PositionStart = qeFloat3(-1.0f, 0.0f, 0.0f);
    beam.PositionEnd = qeFloat3(0.0f, 5.0f, 0.0f);
    auto startsAt = [](const qeFloat3& p) {
        int n = 0;
        for (uint32_t i = 0; i < GetDebugLines()->ElementNum(); i++) {
            const DebugLine* line = (*GetDebugLines())[i];
            const qeFloat3 d = line->End - line->Start;
            n += LengthFloat3(line->Start - p) < 1e-4f && std::fabs(LengthFloat3(d) - 10.0f) < 1e-3f;
        }
        return n;
    };
    struct Case {
        void*    Emitter;
        void*    Beam;
        uint32_t Mesh;
        int      AtEmitter, AtBeamStart, AtBeamEnd, AtLight;
    };
    const Case cases[] = {
        { &emitter, &beam, 0xFFFFFFFFu, 3, 0, 0, 0 },
        { nullptr, &beam, 0xFFFFFFFFu, 0, 3, 3, 0 },
        { nullptr, nullptr, 0xFFFFFFFFu, 0, 0, 0, 3 },
        { &emitter, nullptr, 12345u, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        state.CurrentParticleEmitter = c.Emitter;
        state.CurrentBeam = c.Beam;
        state.SelectedMeshInstance = c.Mesh;
        ClearDebugLines();
        DrawSelectionAxesAndMarker();
        EXPECT_EQ(startsAt(emitter.Position), c.AtEmitter);
        EXPECT_EQ(startsAt(beam.PositionStart), c.AtBeamStart);
        EXPECT_EQ(startsAt(beam.PositionEnd), c.AtBeamEnd);
        EXPECT_EQ(startsAt(qeFloat3(-4.0f, 0.0f, 3.0f)), c.AtLight);
    }
    ClearDebugLines();
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    view = viewBefore;
    ForgetAssemblyCurves(&assembly);           // the light selection goes with it
    state.CurrentAssembly = before;
    assembly.ReleaseAssemblyElements();
    assembly.Release();
    HidePanel(EP_ASSEMBLY);
}

// The sun marker of the frame step: shown 300 units from the camera toward the edited
// ambient's first sun, at scale 3 without rotation, the sun's place handed to it; without
// a sun it is left as it was.
TEST(ShadewrightSunMarker, StandsThreeHundredUnitsFromTheCameraTowardTheFirstSun)
{
    struct Case {
        qeFloat3 Eye, Sun, Marker;
    };
    const Case cases[] = {
        { qeFloat3(0, 0, 0), qeFloat3(0, 0, 1000), qeFloat3(0, 0, 300) },
        { qeFloat3(100, 0, 0), qeFloat3(100, 400, 300), qeFloat3(100, 240, 180) },
        { qeFloat3(10, 20, 30), qeFloat3(10, 20, 30), qeFloat3(10, 20, 30) },
    };
    for (const Case& c : cases) {
        const qeFloat3 m = SunMarkerPosition(c.Eye, c.Sun);
        EXPECT_NEAR(m.x, c.Marker.x, 1e-3f);
        EXPECT_NEAR(m.y, c.Marker.y, 1e-3f);
        EXPECT_NEAR(m.z, c.Marker.z, 1e-3f);
    }
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    ASSERT_TRUE(WriteUtf16File(L"EditScene\\Marker.mdl",
                               L"txt Mesh: { Vertices: { XYZNTUV 3\n0 0 0 0 0 0 -1 1 0 0 0 0\n1 1 0 0 0 0 -1 1 0 0 1 0\n"
                               L"2 0 1 0 0 0 -1 1 0 0 0 1\n} Indices: { 3 0 1 2 } Subsets: { 1 0 0 3 } }"));
    const uint32_t id = CreateMesh(L"EditScene\\Marker.mdl", false, false, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    MeshInstance* marker = GetMeshInstance(id);
    ASSERT_NE(marker, nullptr);
    marker->State.Visible = 0;
    marker->State.Rotation[1] = 0.5f;
    EditorState&    state = GetEditorState();
    const uint32_t  markerBefore = state.SunMarkerInstance;
    state.SunMarkerInstance = id;
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient*      current = mixer.Current;
    mixer.Current = nullptr;
    qeAmbient& own = mixer.OwnAmbient;
    std::vector<QEActor*> sunsBefore;          // the edited ambient's own suns, put back after
    for (uint32_t i = 0; i < own.Suns.ElementNum(); i++) {
        sunsBefore.push_back(own.Suns[i]);
    }
    own.Suns.ClearPointers();
    const CCamera cameraBefore = QEngine->Camera;
    QEngine->Camera = LookingFrom(qeFloat3(100, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    UpdateSunMarker();
    EXPECT_EQ(marker->State.Visible, 0) << "no sun, no marker";
    EXPECT_FLOAT_EQ(marker->State.Rotation[1], 0.5f);
    CMVSun sun;
    sun.SetPosition(qeFloat3(100, 400, 300));
    own.Suns.Add(&sun);
    UpdateSunMarker();
    EXPECT_EQ(marker->State.Visible, 1);
    EXPECT_NEAR(marker->State.WorldPosition[0], 100.0f, 1e-3f);
    EXPECT_NEAR(marker->State.WorldPosition[1], 240.0f, 1e-3f);
    EXPECT_NEAR(marker->State.WorldPosition[2], 180.0f, 1e-3f);
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(marker->State.Scale[i], 3.0f);
        EXPECT_FLOAT_EQ(marker->State.Rotation[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(marker->State.ShaderVectors[0][0], 100.0f);
    EXPECT_FLOAT_EQ(marker->State.ShaderVectors[0][1], 400.0f);
    EXPECT_FLOAT_EQ(marker->State.ShaderVectors[0][2], 300.0f);
    EXPECT_FLOAT_EQ(marker->State.ShaderVectors[0][3], 1.0f);
    own.Suns.ClearPointers();
    for (QEActor* kept : sunsBefore) {
        own.Suns.Add(kept);
    }
    QEngine->Camera = cameraBefore;
    mixer.Current = current;
    state.SunMarkerInstance = markerBefore;
    ReleaseMesh(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

} // namespace

// The sun drag: the speed is 10 from the press, 0 after the release; the frame turns toward
// the side axis with the horizontal motion and toward up with the vertical one, stays
// orthonormal, and does not move at speed 0.
TEST(ShadewrightSunDrag, TheMouseTurnsTheSunFrameAtTheDragSpeed)
{
    SceneEditInput press;
    press.LeftPressed = press.LeftDown = true;
    SceneEditInput held;
    held.LeftDown = true;
    SceneEditInput release;
    release.LeftReleased = true;
    EXPECT_FLOAT_EQ(SunDragSpeed(press), 10.0f);
    EXPECT_FLOAT_EQ(SunDragSpeed(held), 10.0f);
    EXPECT_FLOAT_EQ(SunDragSpeed(release), 0.0f);
    EXPECT_FLOAT_EQ(SunDragSpeed(held), 0.0f);
    EXPECT_FLOAT_EQ(SunDragSpeed(press), 10.0f);

    struct Case {
        float    Dx, Dy, Speed;
        qeFloat3 Towards;                      // the axis forward should lean to (0: stays)
    };
    const qeFloat3 side = CrossFloat3(qeFloat3(0, 1, 0), qeFloat3(0, 0, 1));
    const Case cases[] = { { 10, 0, 10, side }, { -10, 0, 10, side * -1.0f }, { 0, 10, 10, qeFloat3(0, 1, 0) },
                           { 0, -10, 10, qeFloat3(0, -1, 0) }, { 30, 30, 0, qeFloat3(0, 0, 0) } };
    for (const Case& c : cases) {
        qeFloat3 forward(0, 0, 1), up(0, 1, 0);
        DragSunFrame(&forward, &up, c.Dx, c.Dy, c.Speed);
        EXPECT_NEAR(LengthFloat3(forward), 1.0f, 1e-5f);
        EXPECT_NEAR(LengthFloat3(up), 1.0f, 1e-5f);
        EXPECT_NEAR(DotFloat3(forward, up), 0.0f, 1e-5f) << c.Dx << " " << c.Dy;
        EXPECT_GT(DotFloat3(up, qeFloat3(0, 1, 0)), 0.2f) << "up keeps its sign";
        if (c.Speed == 0.0f) {
            EXPECT_FLOAT_EQ(forward.z, 1.0f);
        } else {
            // 10 pixels x 0.003 x 10 = 0.3 before normalising.
            EXPECT_NEAR(DotFloat3(forward, c.Towards), 0.3f / std::sqrt(1.09f), 1e-4f) << c.Dx << " " << c.Dy;
        }
    }
}

// Each placement kind the catalogue offers besides scenery, paths and triggers: the object
// lands in its level list and the world's, named by the count of its kind, and is selected;
// the asteroid field reads the shipped default definition, the probe takes the level's
// folder, the character its table row. The saved level gives field and character back (a
// probe is written once its cubemap is captured).
TEST(ShadewrightLevelObjects, EveryCatalogueKindPlacesItsObject)
{
    // The shipped definition, copied when the test runs outside the program's folder.
    ASSERT_TRUE(GetFileAttributesW(DEFAULT_ASTEROID_FIELD_FILE) != INVALID_FILE_ATTRIBUTES ||
                CopyShippedFile(DEFAULT_ASTEROID_FIELD_FILE));
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    if (GetFieldIdByColumn(CHARACTER_TABLE, 1, L"PlacedGuard") == -1) {
        const wChar* guard[] = { L"0", L"PlacedGuard", L"-", L"Data\\Models\\Signpost\\SignpostScenery.asb", L"500", L"600", L"700" };
        AddBaseRow(CHARACTER_TABLE, guard, 7);
    }
    const int32_t guardRow = GetFieldIdByColumn(CHARACTER_TABLE, 1, L"PlacedGuard");
    ASSERT_GE(guardRow, 0);
    CMorvane_World& world = GameGlobal.World;
    CMorvane_Level* level = world.CreateLevel();
    wcscpy(level->File, L"Levels\\Placed\\Placed.lev");
    struct Row {
        int32_t      Kind;
        int32_t      Data;
        const wChar* Name;
        uint8_t      ActorKind;
    };
    const Row rows[] = {
        { PLACE_ASTEROID_FIELD, 0, L"AsteroidField0", KIND_UNIVERSAL_FIELD },
        { PLACE_ASTEROID_FIELD, 0, L"AsteroidField1", KIND_UNIVERSAL_FIELD },
        { PLACE_REFLECTION_PROBE, 0, L"ReflectionProbe0", KIND_REFLECTION_PROBE },
        { PLACE_POINT_GROUP, 0, L"PointGroup0", KIND_POINT_GROUP },
        { PLACE_INFLUENCE, 0, L"Influence0", KIND_INFLUENCE },
        { PLACE_INFLUENCE, 0, L"Influence1", KIND_INFLUENCE },
        { PLACE_CHARACTER, guardRow, L"", KIND_CHARACTER },
    };
    for (const Row& r : rows) {
        QEActor* placed = PlaceLevelObject(level, r.Kind, r.Data, qeFloat3(1, 2, 3));
        ASSERT_NE(placed, nullptr) << r.Kind;
        EXPECT_STREQ(placed->GetKeyName(), r.Name) << r.Kind;
        EXPECT_EQ(placed->Kind, r.ActorKind) << r.Kind;
        EXPECT_EQ(GetEditorState().SelectedLevelObject, placed) << r.Kind;
    }
    EXPECT_EQ(PlaceLevelObject(level, PLACE_CHARACTER, GetBaseRowCount(CHARACTER_TABLE), qeFloat3()), nullptr)
        << "a row past the table places nothing";
    ASSERT_EQ(level->UniversalFields.ElementNum(), 2u);
    EXPECT_EQ(world.UniversalFields.ElementNum(), 2u);
    const CZQRUniversalField* field = level->UniversalFields[0];
    ASSERT_EQ(field->Sectors.ElementNum(), 2u) << "the default definition's blobs";
    EXPECT_FLOAT_EQ(field->Sectors[1]->Radius, 800.0f);
    EXPECT_EQ(field->ExclusionSpheres.ElementNum(), 1u);
    ASSERT_EQ(level->ReflectionProbes.ElementNum(), 1u);
    EXPECT_EQ(world.ReflectionProbeList.ElementNum(), 1u);
    const CMVReflectionProbe* probe = level->ReflectionProbes[0];
    EXPECT_STREQ(probe->CubemapPath, L"Levels\\Placed") << "the folder of the level file";
    EXPECT_EQ(probe->CubemapChanged, 1);
    EXPECT_EQ(probe->Initialized, 1);
    EXPECT_EQ(level->PointGroups.ElementNum(), 1u);
    EXPECT_EQ(world.PointGroupList.ElementNum(), 1u);
    EXPECT_EQ(level->Influences.ElementNum(), 2u);
    EXPECT_EQ(world.InfluenceList.ElementNum(), 2u);
    ASSERT_EQ(level->Characters.ElementNum(), 1u);
    const CMVCharacter* character = level->Characters[0];
    EXPECT_EQ(character->ModelRow, guardRow);
    EXPECT_STREQ(character->ModelPath, L"Data\\Models\\Signpost\\SignpostScenery.asb") << "column 3";
    EXPECT_FLOAT_EQ(character->Position.z, 3.0f);
    // A character stands one unit along the ray whatever the height mode.
    const qeFloat3 at = PlacementPoint(qeFloat3(0, 10, 0), qeFloat3(0, -2, 0), 1, PLACE_CHARACTER);
    EXPECT_NEAR(at.y, 9.0f, 1e-5f);

    ASSERT_EQ(SaveLevel(level, L"Placed.lev"), 0);
    CMorvane_Level again;
    ASSERT_EQ(ReadLevelFile(&again, L"Placed.lev"), 0);
    ASSERT_EQ(again.UniversalFields.ElementNum(), 2u);
    EXPECT_STREQ(again.UniversalFields[1]->GetKeyName(), L"AsteroidField1");
    ASSERT_EQ(again.Characters.ElementNum(), 1u);
    EXPECT_EQ(again.Characters[0]->ModelRow, guardRow);
    GetEditorState().SelectedLevelObject = nullptr;
    world.ReleaseWorld();
}

// A field of two blobs and an exclusion sphere: each blob a sphere of twice its radius at the
// field's position plus its offset in the field's colour, the one chosen in the panel brighter
// and opaque; the exclusion sphere pink; the field chosen in its panel a green sphere of its
// radius, moved by the world origin offset.
TEST(ShadewrightOverlay, FieldBlobsAndExclusionSpheresBecomeMarkers)
{
    CZQRUniversalField field, other;
    field.Position = qeFloat3(100, 0, 0);
    field.EditorColor = qeFloat3(0.2f, 0.4f, 0.6f);
    field.BoundingRadius = 300.0f;
    for (const qeFloat4& b : { qeFloat4(0, 0, 0, 50), qeFloat4(0, 0, 200, 30) }) {
        FieldSector* blob = field.Sectors.Add(new FieldSector);
        blob->LocalCentre = qeFloat3(b.x, b.y, b.z);
        blob->Radius = b.w;
    }
    FieldExclusionSphere* sphere = field.ExclusionSpheres.Add(new FieldExclusionSphere);
    sphere->Position = qeFloat3(0, 10, 0);
    sphere->Radius = 5.0f;
    other.Sectors.Add(new FieldSector)->Radius = 7.0f;
    const std::vector<BlobMarker> m = BuildFieldMarkers({ &field, &other }, &field, 1, qeFloat3(0, 0, 0), 1e6f, 2e6f);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_FLOAT_EQ(m[0].Position.x, 100.0f);
    EXPECT_FLOAT_EQ(m[0].Scale, 100.0f);
    EXPECT_NEAR(m[0].Colour.y, 0.4f, 1e-6f);
    EXPECT_NEAR(m[0].Colour.w, 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(m[1].Position.z, 200.0f);
    EXPECT_NEAR(m[1].Colour.x, 0.3f, 1e-6f) << "the chosen blob x 1.5";
    EXPECT_NEAR(m[1].Colour.z, 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(m[1].Colour.w, 1.0f);
    EXPECT_FLOAT_EQ(m[2].Position.y, 10.0f);
    EXPECT_FLOAT_EQ(m[2].Scale, 10.0f);
    EXPECT_FLOAT_EQ(m[2].Colour.z, 0.5f);
    EXPECT_NEAR(m[3].Colour.w, 0.3f, 1e-6f) << "blob 1 of a field not chosen is plain";
    EXPECT_FLOAT_EQ(m[3].Scale, 14.0f);
    // Far away the distance rule draws them nearer and smaller.
    const std::vector<BlobMarker> distant = BuildFieldMarkers({ &field }, nullptr, -1, qeFloat3(-2900, 0, 0), 1000.0f, 2000.0f);
    EXPECT_FLOAT_EQ(distant[0].Position.x, -900.0f);
    EXPECT_NEAR(distant[0].Scale, 100.0f * 2000.0f / 3000.0f, 1e-3f);
    const BlobMarker chosen = SelectedFieldMarker(&field, qeFloat3(5, 0, 0));
    EXPECT_FLOAT_EQ(chosen.Position.x, 105.0f);
    EXPECT_FLOAT_EQ(chosen.Scale, 300.0f);
    EXPECT_FLOAT_EQ(chosen.Colour.y, 1.0f);
    EXPECT_FLOAT_EQ(chosen.Colour.w, 0.6f);
}

// The nebulae's blobs among the field spheres: a sphere of twice the blob's size at the
// nebula's position plus the blob's offset, in the blob colour with alpha 0.3, under the
// distance rule.
TEST(ShadewrightOverlay, NebulaBlobsBecomeMarkersInTheirBlobColour)
{
    CMVNebula nebula;
    nebula.Position = qeFloat3(0, 0, 100);
    nebula.BlobColour = qeFloat3(0.1f, 0.5f, 0.9f);
    for (const qeFloat4& b : { qeFloat4(10, 0, 0, 20), qeFloat4(0, 30, 0, 5) }) {
        NebulaBlob* blob = nebula.Blobs.Add(new NebulaBlob);
        blob->x = b.x;
        blob->y = b.y;
        blob->z = b.z;
        blob->size = b.w;
    }
    const std::vector<BlobMarker> m = BuildNebulaMarkers({ &nebula }, qeFloat3(0, 0, 0), 1e6f, 2e6f);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_FLOAT_EQ(m[0].Position.x, 10.0f);
    EXPECT_FLOAT_EQ(m[0].Position.z, 100.0f);
    EXPECT_FLOAT_EQ(m[0].Scale, 40.0f);
    EXPECT_FLOAT_EQ(m[0].Colour.y, 0.5f);
    EXPECT_FLOAT_EQ(m[0].Colour.w, 0.3f);
    EXPECT_FLOAT_EQ(m[1].Position.y, 30.0f);
    EXPECT_FLOAT_EQ(m[1].Scale, 10.0f);
    const std::vector<BlobMarker> distant = BuildNebulaMarkers({ &nebula }, qeFloat3(0, 0, -2900), 1000.0f, 2000.0f);
    ASSERT_EQ(distant.size(), 2u);
    EXPECT_LT(distant[0].Scale, 40.0f) << "drawn nearer and smaller";
}

// The blob pick reaches the nebulae of the level: a nebula's blob on the ray wins over a
// farther field; a nebula of another level and one switched off are passed over.
TEST(ShadewrightLevelObjects, TheRayPicksANebulaOfTheLevelByItsBlobs)
{
    CMorvane_World  world;
    CMorvane_Level* level = world.CreateLevel();
    CMorvane_Level  other;
    CZQRUniversalField* field = level->UniversalFields.Add(new CZQRUniversalField);
    field->Position = qeFloat3(0, 0, 500);
    FieldSector* sector = field->Sectors.Add(new FieldSector);
    sector->Radius = 20.0f;
    CMVNebula mine, foreign, hidden;
    const struct {
        CMVNebula*      Nebula;
        CMorvane_Level* Level;
        float           Z;
        uint8_t         Visible;
    } rows[] = { { &mine, level, 300.0f, 1 }, { &foreign, &other, 100.0f, 1 }, { &hidden, level, 50.0f, 0 } };
    for (const auto& r : rows) {
        r.Nebula->Level = r.Level;
        r.Nebula->Position = qeFloat3(0, 0, r.Z);
        r.Nebula->Visible = r.Visible;
        r.Nebula->Blobs.Add(new NebulaBlob)->size = 20.0f;
        world.Nebulae.Add(r.Nebula);
    }
    EXPECT_EQ(PickFieldBlob(level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), nullptr), (QEActor*)&mine);
    mine.Blobs[0]->x = 100.0f;                 // its blob beside the ray: the field
    EXPECT_EQ(PickFieldBlob(level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), nullptr), (QEActor*)field);
    world.Nebulae.ClearPointers();
}

// The blob pick: a field whose blob the ray meets, the nearest such field by its position;
// a field switched off, a blob beside the ray and a blob outside the frustum are passed over.
TEST(ShadewrightLevelObjects, TheRayPicksTheNearestFieldByItsBlobs)
{
    CMorvane_Level level;
    auto addField = [&](const qeFloat3& at, const qeFloat4& blob, bool on) {
        CZQRUniversalField* f = level.UniversalFields.Add(new CZQRUniversalField);
        f->Position = at;
        f->Visible = on ? 1 : 0;
        FieldSector* s = f->Sectors.Add(new FieldSector);
        s->LocalCentre = qeFloat3(blob.x, blob.y, blob.z);
        s->Radius = blob.w;
        return f;
    };
    addField(qeFloat3(0, 0, 500), qeFloat4(0, 0, 0, 20), true);          // on the ray, far
    CZQRUniversalField* nearOne = addField(qeFloat3(0, 0, 300), qeFloat4(0, 0, 0, 20), true);
    addField(qeFloat3(0, 0, 100), qeFloat4(0, 0, 0, 20), false);         // nearer, switched off
    addField(qeFloat3(0, 0, 50), qeFloat4(100, 0, 0, 20), true);         // its blob beside the ray
    EXPECT_EQ(PickFieldBlob(&level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), nullptr), (QEActor*)nearOne);
    EXPECT_EQ(PickFieldBlob(&level, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), nullptr), nullptr);
    // A frustum looking the other way sees no blob.
    const CCamera camera = LookingFrom(qeFloat3(0, 0, 0), qeFloat3(0, 0, -1), qeFloat3(0, 1, 0));
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera.View, camera.Projection);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, viewProjection);
    EXPECT_EQ(PickFieldBlob(&level, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), &frustum), nullptr);
}

// A volumetric shader's material: the panel's frame makes the specular, glossiness and gloss
// power triple unit length and writes the mesh's PBR constants at once, read back here from
// the mesh's own buffer.
TEST(ShadewrightMaterialPanel, AVolumetricMaterialFillsTheMeshsPbrBufferAtOnce)
{
    ASSERT_TRUE(HasTestDevice());
    LoadShadewrightPanels();
    QEngine->ScreenHeight = 768;
    const int32_t SHADER = 140;
    ShaderEntry*  entry = GetShader(SHADER);
    const uint8_t savedInUse = entry->InUse;
    entry->InUse = 1;
    wcscpy(entry->Path, L"data\\shaders\\qdl_volumetric_shader.fx");
    StaticMeshList* list = GetStaticMeshList();
    const uint32_t  slot = list->Slots.ElementNum();
    QE_Mesh*        mesh = list->Slots.Add(new QE_Mesh);
    mesh->InUse = 1;
    mesh->Ready = 1;
    mesh->LoadState = MESH_LOADED;
    wcscpy(mesh->FileName, L"Data\\Models\\Test\\Cloud.mdl");
    const uint32_t material = AllocateMaterial();
    mesh->MeshMaterials.AddValue(material);
    CMaterial* m = GetMaterial(material);
    m->Shader = SHADER;
    m->pbrSpecularLevel = 1.0f;
    m->pbrGlossiness = 1.0f;
    m->pbrGlossMapPower = 0.0f;
    m->pbrGlossMapOffset = 0.25f;
    m->pbrDiffuseReflect = 0.5f;
    m->pbrNormalScale = 2.0f;
    m->AlphaTestTreshold = 0.3f;
    RenderDevice*     device = GetRenderDevice();
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = 64;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    std::vector<float> before(16, -7.0f);
    D3D11_SUBRESOURCE_DATA initial = { before.data(), 0, 0 };
    ASSERT_TRUE(SUCCEEDED(device->Device->CreateBuffer(&desc, &initial, &mesh->MeshVertexBuffer.SecondConstantBuffer)));
    GetEditorState().SelectedMeshInstance = MakeMeshId(0, slot);
    GetMaterialPanelState().CurrentMaterial = 0;

    ShowShadewrightPropsPanel();
    UpdateShadewrightPBRPropsPanel();
    CGuiPanel* panel = EditorPanel(EP_MATERIAL);
    EXPECT_EQ(std::wstring(panel->GetEditBox(L"EDB_SPECULARLEVEL")->EditText), L"0.7071");
    EXPECT_EQ(std::wstring(panel->GetEditBox(L"EDB_GLOSSINESS")->EditText), L"0.7071");
    EXPECT_EQ(std::wstring(panel->GetEditBox(L"EDB_GLOSSMAPPOWER")->EditText), L"0.0000");

    D3D11_BUFFER_DESC stagingDesc = desc;
    stagingDesc.Usage = D3D11_USAGE_STAGING;
    stagingDesc.BindFlags = 0;
    stagingDesc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Buffer* staging = nullptr;
    ASSERT_TRUE(SUCCEEDED(device->Device->CreateBuffer(&stagingDesc, nullptr, &staging)));
    float read[16] = {};
    RENDER_LOCK();
    device->Context->CopyResource(staging, mesh->MeshVertexBuffer.SecondConstantBuffer);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        memcpy(read, mapped.pData, sizeof(read));
        device->Context->Unmap(staging, 0);
    }
    RENDER_UNLOCK();
    staging->Release();
    const float expected[16] = { 0.0f, 0.70710678f, 0.70710678f, 0.0f, 0.25f, 0.5f, 2.0f, 0.0f,
                                 0.3f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f };
    for (int i = 0; i < 16; i++) {
        EXPECT_NEAR(read[i], expected[i], 1e-5f) << "float " << i;
    }

    mesh->MeshVertexBuffer.SecondConstantBuffer->Release();
    mesh->MeshVertexBuffer.SecondConstantBuffer = nullptr;
    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    HidePanel(EP_MATERIAL);
    entry->InUse = savedInUse;
    entry->Path[0] = 0;
    list->Slots.DeletePointer((int32_t)slot);
}
