/*
 * Checks the per-frame camera update against hand-worked positions. Each test sets fields of the
 * engine's camera and of the global game, input and control state, calls UpdateGameCamera once per
 * simulated frame and reads the camera back. The ground comes from a stub and the frame time is
 * fixed at 0.1. Because this state is global, SetUp restores a known start, and tests with a case
 * table also reset the camera for each case.
 */
#include "EngineLocal/Dunmarrow3GameCamera.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Input.h"
#include "Engine/QE_CameraMath.h"
#include "Engine/QE_Options.h"
#include "Support/EngineRootEnvironment.h"

#include <gtest/gtest.h>

namespace {

float GroundHeight = 0.0f;
float TestGround(float, float) { return GroundHeight; }

// A running game in the strategy camera, no input, flat ground, and an isometric curve
// from (0, 10, -20) at zoom 0 to (4, 100, -200) at zoom 1.
class GameCameraTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QEngine->IsometryCameraGraph.AddPoint(0.0f, qeFloat3(0.0f, 10.0f, -20.0f));
        QEngine->IsometryCameraGraph.AddPoint(1.0f, qeFloat3(4.0f, 100.0f, -200.0f));
        QEngine->MeanFrameDelta = 0.1f;
        QEngine->FrameDelta = 0.1f;
        GameGlobal.GameFlowState = EGPS_INGAME;
        GameGlobal.CameraMode = 0;
        GameGlobal.GameStatus = 0;
        GameGlobal.GameOverShown = 0;
        // The whole control state is replaced before the ground hook is set; the other way round,
        // the fresh state would overwrite TestGround.
        CameraControl = CameraControlState();
        GroundHeight = 0.0f;
        CameraControl.TerrainHeight = TestGround;
        Input.frameX = Input.frameY = 0;
        Input.WheelUp = Input.WheelDown = 0;
        Input.Cursor = MouseCursor();
    }
    void TearDown() override
    {
        QEngine->IsometryCameraGraph.ReleasePoints();
        GameGlobal.GameFlowState = 0;
        CameraControl = CameraControlState();
        FreshEngineRootTest::TearDown();
    }
    CCamera& Camera() { return QEngine->Camera; }
};

// The expected eye is the target plus the curve offset, whose ground part is turned by the yaw and
// scaled by 1 - tilt. At zoom 0.5 the curve gives (2, 55, -110), so yaw 0 puts the eye at (10 + 2,
// 55, 20 - 110) = (12, 55, -90). After the quarter turn it is (10 - 110, 55, 20 - 2) = (-100, 55,
// 18).
TEST_F(GameCameraTest, EyeSitsAtTheIsometricCurveOffsetTurnedByTheYaw)
{
    struct Case {
        // Yaw is in neither radians nor degrees: a quarter turn is 78.5398, which is 50 times pi /
        // 2.
        float    Zoom, Yaw, Tilt;
        qeFloat3 Eye;
    };
    // Target (10, 20). Yaw 78.5398 turns forward to +x and right to -z.
    const Case cases[] = {
        { 0.0f, 0.0f, 0.0f, qeFloat3(10.0f, 10.0f, 0.0f) },
        { 0.5f, 0.0f, 0.0f, qeFloat3(12.0f, 55.0f, -90.0f) },
        { 1.0f, 0.0f, 0.0f, qeFloat3(14.0f, 100.0f, -180.0f) },
        { 0.5f, 78.5398f, 0.0f, qeFloat3(-100.0f, 55.0f, 18.0f) },
        { 0.5f, 0.0f, 0.5f, qeFloat3(11.0f, 55.0f, -35.0f) },   // the tilt halves the ground offset
        { 0.5f, 0.0f, 0.98f, qeFloat3(10.04f, 55.0f, 17.8f) },
    };
    for (const Case& c : cases) {
        // The reset makes every case a first frame, which jumps onto the curve; otherwise the eye
        // would ease from the previous case's place.
        Camera() = CCamera();
        CameraControl = CameraControlState();
        CameraControl.TerrainHeight = TestGround;
        Camera().Zoom = c.Zoom;
        Camera().Yaw = c.Yaw;
        SetCameraTarget(&Camera(), 10.0f, 20.0f);
        SetCameraTilt(&Camera(), c.Tilt);
        EXPECT_FALSE(UpdateGameCamera(nullptr));
        EXPECT_NEAR(Camera().Position.x, c.Eye.x, 0.05f) << c.Zoom << " " << c.Yaw << " " << c.Tilt;
        EXPECT_NEAR(Camera().Position.y, c.Eye.y, 0.05f) << c.Zoom << " " << c.Yaw << " " << c.Tilt;
        EXPECT_NEAR(Camera().Position.z, c.Eye.z, 0.05f) << c.Zoom << " " << c.Yaw << " " << c.Tilt;
    }
}

// Zoom 1 puts the curve at y 100 and z -200, so one eased frame gives 10 + 0.1 * 90 = 19 and -20 -
// 0.1 * 180 = -38.
TEST_F(GameCameraTest, FocusEasesTowardsANewZoomOnceTheFirstJumpIsDone)
{
    Camera().Zoom = 0.0f;
    UpdateGameCamera(nullptr);                 // the first frame jumps onto the curve
    EXPECT_FLOAT_EQ(Camera().FocusPoint.y, 10.0f);
    Camera().Zoom = 1.0f;
    UpdateGameCamera(nullptr);                 // then a tenth of the way per frame
    EXPECT_NEAR(Camera().FocusPoint.y, 19.0f, 1e-3f);
    EXPECT_NEAR(Camera().FocusPoint.z, -38.0f, 1e-3f);
}

// The minimum zoom rises in steps with the ground height, and a lower zoom is lifted to it. A
// height of 30.0 already belongs to the higher step: 29.9 gives 0.6, 30.0 gives 0.7. Heights of 0
// and below report a minimum of 0.2 without lifting the zoom.
TEST_F(GameCameraTest, GroundUnderTheCameraRaisesTheZoom)
{
    struct Case {
        float Height, StartZoom, Zoom, Minimum;
    };
    const Case cases[] = {
        { 0.0f, 0.1f, 0.1f, 0.2f },      // no ground above 0: the zoom is not raised
        { -5.0f, 0.1f, 0.1f, 0.2f },
        { 0.5f, 0.1f, 0.4f, 0.4f },
        { 14.0f, 0.1f, 0.5f, 0.5f },
        { 29.9f, 0.1f, 0.6f, 0.6f },
        { 30.0f, 0.1f, 0.7f, 0.7f },
        { 55.0f, 0.1f, 0.8f, 0.8f },
        { 100.0f, 0.1f, 0.9f, 0.9f },
        { 160.0f, 0.1f, 1.0f, 1.0f },
        { 10.0f, 0.7f, 0.7f, 0.4f },     // above the minimum: kept
    };
    for (const Case& c : cases) {
        Camera() = CCamera();
        GroundHeight = c.Height;
        Camera().Zoom = c.StartZoom;
        Camera().ZoomGoal = c.StartZoom;
        UpdateGameCamera(nullptr);
        EXPECT_FLOAT_EQ(Camera().Zoom, c.Zoom) << c.Height;
        EXPECT_FLOAT_EQ(Camera().MinimumZoom, c.Minimum) << c.Height;
    }
}

// Height 60 first lifts the zoom to 0.8, then the ground drops. The zoom follows the new minimum
// down if that is above the goal: goal 0.3 at height 15 gives 0.5. With goal 0.6 the minimum of
// 0.5 is below it, and the zoom stays at 0.8 instead of settling on the goal.
TEST_F(GameCameraTest, LeavingAHillLowersTheZoomOnlyDownToThePlayersChoice)
{
    struct Case {
        float Goal, LowerHeight, ZoomAfter;
    };
    const Case cases[] = {
        { 0.3f, 15.0f, 0.5f },           // back down to the lower ground's minimum
        { 0.6f, 15.0f, 0.8f },           // the lower minimum is below the player's zoom: stays
        { 0.3f, 0.0f, 0.8f },            // flat ground has no minimum to follow (0.2 < goal)
    };
    for (const Case& c : cases) {
        Camera() = CCamera();
        Camera().Zoom = c.Goal;
        Camera().ZoomGoal = c.Goal;
        GroundHeight = 60.0f;
        UpdateGameCamera(nullptr);
        ASSERT_FLOAT_EQ(Camera().Zoom, 0.8f);
        GroundHeight = c.LowerHeight;
        UpdateGameCamera(nullptr);
        EXPECT_FLOAT_EQ(Camera().Zoom, c.ZoomAfter) << c.Goal << " " << c.LowerHeight;
    }
}

// Each edge moves inwards by 80 from zoom 0 to zoom 1, for example from 430 to 350 and from -570
// to -490. The edges are not symmetric about 0, so each direction has its own case.
TEST_F(GameCameraTest, PanningStopsAtTheZoomDependentMapEdges)
{
    struct Case {
        float    Zoom;
        qeFloat2 Pan;
        float    X, Z;
    };
    // Yaw 0: pan x moves along +x, pan y along -z.
    const Case cases[] = {
        { 0.0f, qeFloat2(50.0f, 0.0f), 430.0f, 0.0f },
        { 0.0f, qeFloat2(-50.0f, 0.0f), -570.0f, 0.0f },
        { 0.0f, qeFloat2(0.0f, -50.0f), 0.0f, 450.0f },
        { 0.0f, qeFloat2(0.0f, 50.0f), 0.0f, -570.0f },
        { 1.0f, qeFloat2(50.0f, 0.0f), 350.0f, 0.0f },
        { 1.0f, qeFloat2(-50.0f, 0.0f), -490.0f, 0.0f },
        { 1.0f, qeFloat2(0.0f, -50.0f), 0.0f, 370.0f },
        { 1.0f, qeFloat2(0.0f, 50.0f), 0.0f, -490.0f },
    };
    for (const Case& c : cases) {
        Camera() = CCamera();
        CameraControl = CameraControlState();
        CameraControl.TerrainHeight = TestGround;
        Camera().Yaw = 0.0f;
        Camera().Zoom = c.Zoom;
        Camera().ZoomGoal = c.Zoom;
        Camera().PanInput = c.Pan;
        // Enough frames to cover the longest way, 570 units, and keep pushing, so the check sees
        // where the target comes to rest.
        for (int frame = 0; frame < 200; frame++) {
            UpdateGameCamera(nullptr);
        }
        EXPECT_NEAR(GetCameraTargetX(&Camera()), c.X, 1e-3f) << c.Zoom << " " << c.Pan.x << " " << c.Pan.y;
        EXPECT_NEAR(GetCameraTargetZ(&Camera()), c.Z, 1e-3f) << c.Zoom << " " << c.Pan.x << " " << c.Pan.y;
    }
}

// Step n of a held pan is n times the first, up to the tenth, so index 4 holds 5 times steps[0]
// and index 9 holds 10 times. The pan is tiny to keep the target away from the map edges, which
// would cut steps short.
TEST_F(GameCameraTest, PanRampsUpOverTenFramesAndRestartsAfterAStop)
{
    Camera().Yaw = 0.0f;
    Camera().Zoom = 0.5f;
    Camera().PanInput = qeFloat2(0.01f, 0.0f);
    float steps[12];
    for (int frame = 0; frame < 12; frame++) {
        const float before = GetCameraTargetX(&Camera());
        UpdateGameCamera(nullptr);
        steps[frame] = GetCameraTargetX(&Camera()) - before;
    }
    ASSERT_GT(steps[0], 0.0f);
    EXPECT_NEAR(steps[4] / steps[0], 5.0f, 1e-3f);
    EXPECT_NEAR(steps[9] / steps[0], 10.0f, 1e-3f);
    EXPECT_NEAR(steps[11] / steps[0], 10.0f, 1e-3f);   // full speed from the tenth frame on
    Camera().PanInput = qeFloat2(0.0f, 0.0f);
    // One frame without pan is enough to start the ramp over.
    UpdateGameCamera(nullptr);
    Camera().PanInput = qeFloat2(0.01f, 0.0f);
    const float before = GetCameraTargetX(&Camera());
    UpdateGameCamera(nullptr);
    EXPECT_NEAR((GetCameraTargetX(&Camera()) - before) / steps[0], 1.0f, 1e-3f);
}

TEST_F(GameCameraTest, BlockedInputKeepsTheTargetAndScriptedModeTakesTheSteadyView)
{
    GameGlobal.GameOverShown = 1;
    Camera().PanInput = qeFloat2(50.0f, 0.0f);
    UpdateGameCamera(nullptr);
    EXPECT_FLOAT_EQ(GetCameraTargetX(&Camera()), 0.0f);
    EXPECT_NEAR(Camera().Position.x, -0.8f, 1e-3f);     // still placed from its target (yaw pi: right is -x)
    GameGlobal.GameOverShown = 0;

    GameGlobal.CameraMode = 3;
    // A marker off the diagonal makes the transpose visible: [0][1] of the steady view arrives at
    // [1][0] of both matrices.
    Camera().SteadyView.m[0][1] = 7.0f;
    GameGlobal.ScriptCameraRequests[0] = 1;
    Frustum frustum = {};
    UpdateGameCamera(&frustum);
    EXPECT_FLOAT_EQ(Camera().Matrix1.m[1][0], 7.0f);
    EXPECT_FLOAT_EQ(Camera().Matrix4.m[1][0], 7.0f);
    EXPECT_EQ(GameGlobal.ScriptCameraRequests[0], 0);
    GameGlobal.CameraMode = 0;
}

// The free camera flies on its actions even while the option container holds the action
// input off, and gives the gate back the value it had.
TEST_F(GameCameraTest, FreeCameraReadsItsActionsWhileTheGateIsClosedAndRestoresIt)
{
    const int key = 0x11;                          // any key of the input record
    OptionKeyBind* forward = QEngine->Options.m_keyBindOptions.Add(new OptionKeyBind);
    forward->m_actionId = 4;
    forward->m_keyBinding[0] = key;
    Input.keyStates[key].down = 1;
    QEngine->InputDeviceKind = 0;
    GameGlobal.CameraMode = 4;
    SetCameraLookTo(&Camera(), qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, 0.0f, 1.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    // Both values are tried because an update that left the gate at a fixed value would still pass
    // with one of them. The z is read anew each round, since the camera stays where it flew.
    for (uint8_t gate : { (uint8_t)0, (uint8_t)1 }) {
        const float z = Camera().Position.z;
        QEngine->Options.ActionInputEnabled = gate;
        UpdateGameCamera(nullptr);
        EXPECT_GT(Camera().Position.z, z + 0.5f) << (int)gate;   // dt 0.1 at speed 10
        EXPECT_EQ(QEngine->Options.ActionInputEnabled, gate);
    }
    // Input is global and SetUp does not clear the key states, so the key would still be held in
    // the next test.
    Input.keyStates[key].down = 0;
    GameGlobal.CameraMode = 0;
}

}  // namespace
