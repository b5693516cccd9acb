#include "Dunmarrow3GameCamera.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_CameraMath.h"
#include "QE_CameraController.h"
#include "QE_FileIO.h"
#include "TestDataFiles.h"
#include "QE_Options.h"
#include "QE_GUI_Cursor.h"
#include "QE_GUI_Panel.h"
#include "EngineRootEnvironment.h"

#include <cstring>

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
        GameGlobal.GameOverLock = 0;
        CameraControl = CameraControlState();
        GroundHeight = 0.0f;
        CameraControl.TerrainHeight = TestGround;
        Input.frameX = Input.frameY = 0;
        Input.WheelUp = Input.WheelDown = 0;
        Input.Cursor = MouseCursor();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
    }
    void TearDown() override
    {
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        QEngine->IsometryCameraGraph.ReleasePoints();
        GameGlobal.GameFlowState = 0;
        CameraControl = CameraControlState();
        FreshEngineRootTest::TearDown();
    }
    CCamera& Camera() { return QEngine->Camera; }
    // A keyboard binding of the action (to a key of the input record), named as given.
    void Bind(int action, int key, const wchar_t* name = L"KEY_TEST")
    {
        OptionKeyBind* binding = QEngine->Options.m_keyBindOptions.AddNew();
        wcscpy(binding->m_keyName, name);
        binding->m_actionId = action;
        binding->m_keyBinding[0] = key;
    }
};

const int KEY_Q = 0x10;
const int KEY_E = 0x12;
const int KEY_W = 0x11;
const int CODE_WHEEL_UP = 256;

TEST_F(GameCameraTest, EyeSitsAtTheIsometricCurveOffsetTurnedByTheYaw)
{
    struct Case {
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
        for (int frame = 0; frame < 200; frame++) {
            UpdateGameCamera(nullptr);
        }
        EXPECT_NEAR(GetCameraTargetX(&Camera()), c.X, 1e-3f) << c.Zoom << " " << c.Pan.x << " " << c.Pan.y;
        EXPECT_NEAR(GetCameraTargetZ(&Camera()), c.Z, 1e-3f) << c.Zoom << " " << c.Pan.x << " " << c.Pan.y;
    }
}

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
    UpdateGameCamera(nullptr);
    Camera().PanInput = qeFloat2(0.01f, 0.0f);
    const float before = GetCameraTargetX(&Camera());
    UpdateGameCamera(nullptr);
    EXPECT_NEAR((GetCameraTargetX(&Camera()) - before) / steps[0], 1.0f, 1e-3f);
}

TEST_F(GameCameraTest, BlockedInputKeepsTheTargetAndScriptedModeTakesTheSteadyView)
{
    GameGlobal.GameOverLock = 1;
    Camera().PanInput = qeFloat2(50.0f, 0.0f);
    UpdateGameCamera(nullptr);
    EXPECT_FLOAT_EQ(GetCameraTargetX(&Camera()), 0.0f);
    EXPECT_NEAR(Camera().Position.x, -0.8f, 1e-3f);     // still placed from its target (yaw pi: right is -x)
    GameGlobal.GameOverLock = 0;

    GameGlobal.CameraMode = 3;
    Camera().SteadyView.m[0][1] = 7.0f;
    GameGlobal.ScriptCameraRequests[0] = 1;
    Frustum frustum = {};
    UpdateGameCamera(&frustum);
    EXPECT_FLOAT_EQ(Camera().Matrix1.m[1][0], 7.0f);
    EXPECT_FLOAT_EQ(Camera().Matrix4.m[1][0], 7.0f);
    EXPECT_EQ(GameGlobal.ScriptCameraRequests[0], 0);
    GameGlobal.CameraMode = 0;
}

// With the script camera on, a playing cutscene moves on by each frame's step and places
// the camera; once it reaches its end it stops and the camera stays.
TEST_F(GameCameraTest, APlayingCutsceneMovesTheScriptCameraEachFrame)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 2;
    const float frame = QEngine->FrameDelta;
    const qeFloat3 offset = QEngine->WorldOriginOffset;
    QEngine->WorldOriginOffset = qeFloat3();
    QDL_CameraController* c = GetCameraController();
    ASSERT_TRUE(WriteUtf16File(L"Frames.cutsc",
        L"Duration: 2 Sequence: { PositionKeyframes: {"
        L" Keyframe: { Timestamp: 0 Value: 0 10 0 EaseIn: Linear EaseOut: Linear }"
        L" Keyframe: { Timestamp: 2 Value: 40 10 0 EaseIn: Linear EaseOut: Linear } } }"));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Frames.cutsc", L"r,ccs=UNICODE"));
    ASSERT_TRUE(c->loadCutscene(&file, nullptr));
    file.CloseFile();
    c->attachCamera(&Camera());
    c->enterCutsceneMode();
    c->cutsceneCommand(0);
    GameGlobal.CameraMode = 3;
    QEngine->FrameDelta = 0.5f;
    const float expected[] = { 10.0f, 20.0f, 30.0f, 30.0f };   // the fourth frame reaches the end
    for (float x : expected) {
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(x, Camera().Position.x, 1e-3f);
        EXPECT_NEAR(10.0f, Camera().Position.y, 1e-3f);
    }
    EXPECT_FALSE(c->isCutscenePlaying());
    GameGlobal.CameraMode = 0;
    c->detachCamera();
    ResetCameraController(c);
    QEngine->FrameDelta = frame;
    QEngine->WorldOriginOffset = offset;
    QEngine->ApplicationKind = kind;
}

TEST_F(GameCameraTest, ZoomStepsStopAtTheLimitsAndTakeTheGoalAlong)
{
    struct Case {
        float Zoom, Minimum;
        int   Key;                             // KEY_Q zooms in (action 29), KEY_E out (action 30)
        float ZoomAfter, GoalAfter;
    };
    const Case cases[] = {
        { 0.5f, 0.2f, KEY_Q, 0.4f, 0.4f },
        { 0.25f, 0.2f, KEY_Q, 0.2f, 0.2f },    // below the minimum: both stop there
        { 0.55f, 0.5f, KEY_Q, 0.5f, 0.5f },    // the minimum the ground gave last frame
        { 0.5f, 0.2f, KEY_E, 0.6f, 0.6f },
        { 0.95f, 0.2f, KEY_E, 1.0f, 1.0f },    // above the maximum: both stop there
        { 0.5f, 0.2f, 0, 0.5f, 0.3f },         // no key: the goal stays the player's last choice
    };
    Bind(29, KEY_Q);
    Bind(30, KEY_E);
    for (const Case& c : cases) {
        Camera() = CCamera();
        CameraControl = CameraControlState();
        CameraControl.TerrainHeight = TestGround;
        Camera().Zoom = c.Zoom;
        Camera().ZoomGoal = 0.3f;
        Camera().MinimumZoom = c.Minimum;
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        if (c.Key) {
            Input.keyStates[c.Key].pressed = 1;
            Input.keyStates[c.Key].down = 1;
        }
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(Camera().Zoom, c.ZoomAfter, 1e-5f) << c.Zoom << " " << c.Key;
        EXPECT_NEAR(Camera().ZoomGoal, c.GoalAfter, 1e-5f) << c.Zoom << " " << c.Key;
    }
}

TEST_F(GameCameraTest, WheelZoomsWhenTheZoomBindingIsTheWheelAndTheKeyThenDoesNot)
{
    Bind(29, KEY_Q, L"KEY_UI_ALT_UP");
    struct Case {
        int     BoundCode;                     // the code of "KEY_UI_ALT_UP"
        uint8_t Wheel, Key;
        float   ZoomAfter;
    };
    const Case cases[] = {
        { CODE_WHEEL_UP, 1, 0, 0.4f },
        { CODE_WHEEL_UP, 0, 1, 0.5f },         // bound to the wheel: the action does not zoom
        { KEY_Q, 1, 0, 0.5f },                 // bound to a key: the wheel does not zoom
        { KEY_Q, 0, 1, 0.4f },
    };
    for (const Case& c : cases) {
        Camera() = CCamera();
        Camera().Zoom = 0.5f;
        QEngine->Options.m_keyBindOptions[0]->m_keyBinding[0] = c.BoundCode;
        Input.WheelUp = c.Wheel;
        Input.keyStates[KEY_Q].pressed = c.Key;
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(Camera().Zoom, c.ZoomAfter, 1e-5f) << c.BoundCode << " " << (int)c.Wheel;
    }
    Input.WheelUp = 0;
}

// The wheel over a control that takes it (the catalogue's list, a drop-down list) scrolls
// the control and leaves the camera's zoom alone.
TEST_F(GameCameraTest, TheWheelOverAControlDoesNotZoom)
{
    Bind(29, KEY_Q, L"KEY_UI_ALT_UP");
    QEngine->Options.m_keyBindOptions[0]->m_keyBinding[0] = CODE_WHEEL_UP;
    for (const bool free : { false, true }) {
        Camera() = CCamera();
        Camera().Zoom = 0.5f;
        MouseWheelFree = free;
        Input.WheelUp = 1;
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(Camera().Zoom, free ? 0.4f : 0.5f, 1e-5f) << free;
    }
    MouseWheelFree = true;
    Input.WheelUp = 0;
}

TEST_F(GameCameraTest, TiltStaysWithinItsRangeUnderKeysAndTheMiddleDrag)
{
    const int KEY_TILT_DOWN = 0x2C;
    const int KEY_TILT_UP = 0x2D;
    Bind(72, KEY_TILT_DOWN);
    Bind(73, KEY_TILT_UP);
    QEngine->Settings.CameraSensitivity = 0.5f;  // k1 = 0.151667
    struct Case {
        float   Tilt;
        int     Key;
        uint8_t Middle;
        int     Dy;
        float   TiltAfter;
    };
    const Case cases[] = {
        { 0.5f, KEY_TILT_DOWN, 0, 0, 0.38f },
        { 0.1f, KEY_TILT_DOWN, 0, 0, 0.0f },
        { 0.5f, KEY_TILT_UP, 0, 0, 0.62f },
        { 0.9f, KEY_TILT_UP, 0, 0, 0.98f },
        { 0.5f, 0, 1, 2, 0.5303333f },
        { 0.5f, 0, 1, 1, 0.5f },               // a one-pixel wobble is no drag
        { 0.5f, 0, 1, 100, 0.98f },
        { 0.5f, 0, 1, -100, 0.0f },
        { 0.5f, 0, 0, 100, 0.5f },             // the mouse moves without the middle button
    };
    for (const Case& c : cases) {
        Camera() = CCamera();
        SetCameraTilt(&Camera(), c.Tilt);
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        if (c.Key) {
            Input.keyStates[c.Key].down = 1;
        }
        Input.Cursor.middleDown = c.Middle;
        Input.frameY = c.Dy;
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(GetCameraTilt(&Camera()), c.TiltAfter, 1e-5f) << c.Tilt << " " << c.Key << " " << c.Dy;
    }
    Input.frameY = 0;
}

TEST_F(GameCameraTest, FrameTimeIsClampedBetweenAHundredthAndATenthOfASecond)
{
    struct Case {
        float MeanFrameDelta;
        float Step;                            // the first frame's pan, relative to 0.1 s
    };
    const Case cases[] = { { 0.1f, 1.0f }, { 0.5f, 1.0f }, { 0.05f, 0.5f }, { 0.01f, 0.1f }, { 0.001f, 0.1f } };
    float reference = 0.0f;
    for (const Case& c : cases) {
        Camera() = CCamera();
        CameraControl = CameraControlState();
        CameraControl.TerrainHeight = TestGround;
        Camera().Yaw = 0.0f;
        Camera().Zoom = 0.5f;
        Camera().PanInput = qeFloat2(1.0f, 0.0f);
        QEngine->MeanFrameDelta = c.MeanFrameDelta;
        UpdateGameCamera(nullptr);
        const float moved = GetCameraTargetX(&Camera());
        if (reference == 0.0f) {
            reference = moved;
            ASSERT_GT(reference, 0.0f);
        }
        EXPECT_NEAR(moved / reference, c.Step, 1e-4f) << c.MeanFrameDelta;
    }
}

TEST_F(GameCameraTest, FreeCameraFliesOnItsActionsEvenWhileTheGameHasThemSwitchedOff)
{
    Bind(4, KEY_W);                            // forward
    GameGlobal.CameraMode = 4;
    struct Case {
        uint8_t ActionsEnabled;
        uint8_t Held;
        float   X;                             // along the view direction +x
    };
    // 0.1 s at speed 10, counted once for the active action and once for its value 1.0.
    const Case cases[] = { { 1, 1, 2.0f }, { 0, 1, 2.0f }, { 0, 0, 0.0f } };
    for (const Case& c : cases) {
        Camera() = CCamera();
        CameraControl = CameraControlState();
        QEngine->Options.ActionInputEnabled = c.ActionsEnabled;
        Input.keyStates[KEY_W].down = c.Held;
        Frustum frustum = {};
        EXPECT_FALSE(UpdateGameCamera(&frustum));
        EXPECT_NEAR(Camera().Position.x, c.X, 1e-4f) << (int)c.ActionsEnabled << " " << (int)c.Held;
        EXPECT_NEAR(Camera().Position.y, 0.0f, 1e-4f);
        EXPECT_EQ(QEngine->Options.ActionInputEnabled, c.ActionsEnabled);   // given back
        for (int row = 0; row < 4; row++) {                               // matrix 3 transposed, into 1 and 4
            for (int column = 0; column < 4; column++) {
                EXPECT_FLOAT_EQ(Camera().Matrix1.m[row][column], Camera().SteadyView.m[column][row]);
                EXPECT_FLOAT_EQ(Camera().Matrix4.m[row][column], Camera().Matrix1.m[row][column]);
            }
        }
    }
    QEngine->Options.ActionInputEnabled = 1;
    GameGlobal.CameraMode = 0;
}

TEST_F(GameCameraTest, OtherModesEaseTheScriptDistanceAndTimeTheLeftButtonButModeFiveDoesNothing)
{
    struct Case {
        int     Mode;
        uint8_t Hold;
        uint8_t LeftPressed, LeftDown;
        float   Distance, HeldTime;
        uint8_t RequestAfter;
    };
    // Distance 100 easing towards 200; the left button held for 1 s before.
    const Case cases[] = {
        { 3, 0, 0, 1, 110.0f, 1.1f, 0 },
        { 3, 1, 0, 1, 100.0f, 1.1f, 0 },       // held by the script
        { 3, 0, 1, 1, 110.0f, 0.0f, 0 },       // a new press starts the time again
        { 5, 0, 0, 1, 100.0f, 1.0f, 1 },
    };
    for (const Case& c : cases) {
        GameGlobal.CameraMode = c.Mode;
        GameGlobal.ScriptCameraHold = c.Hold;
        GameGlobal.CameraDistance = 100.0f;
        GameGlobal.CameraTargetDistance = 200.0f;
        GameGlobal.ScriptCameraRequests[0] = 1;
        QEngine->LeftButtonHeldTime = 1.0f;
        Input.Cursor.leftPressed = c.LeftPressed;
        Input.Cursor.leftDown = c.LeftDown;
        UpdateGameCamera(nullptr);
        EXPECT_NEAR(GameGlobal.CameraDistance, c.Distance, 1e-4f) << c.Mode << " " << (int)c.Hold;
        EXPECT_NEAR(QEngine->LeftButtonHeldTime, c.HeldTime, 1e-5f) << c.Mode;
        EXPECT_EQ(GameGlobal.ScriptCameraRequests[0], c.RequestAfter) << c.Mode;
    }
    GameGlobal.CameraMode = 0;
    GameGlobal.ScriptCameraHold = 0;
}

TEST_F(GameCameraTest, MouseDragsTurnAndPanWhileTheirButtonsAreHeldAndEndWithThem)
{
    QEngine->Settings.CameraSensitivity = 0.5f;
    Camera().Yaw = 0.0f;
    Camera().Zoom = 0.5f;
    struct Frame {
        uint8_t Pressed, Down, Released;       // of the middle button (turn) or the right one (pan)
        bool    Right;
        int     Dx;
        uint8_t Dragging;                      // the camera's dragged flag after the frame
        float   Yaw, TargetX;
        int32_t Cursor;                        // the software cursor: 1 is the pan hand
    };
    // dt 0.1 (step 6), sensitivity 0.5: a turn of 0.3033329 x step per pixel; a pan of
    // (0.08 + 0.48) x 0.5 per pixel, a tenth of it on the ramp's first frame, x step.
    const Frame frames[] = {
        { 1, 1, 0, false, 10, 1, 18.199974f, 0.0f, 0 },
        { 0, 1, 0, false, 0, 1, 18.199974f, 0.0f, 0 },
        { 0, 0, 1, false, 0, 0, 18.199974f, 0.0f, 0 },
        { 0, 0, 0, false, 10, 0, 18.199974f, 0.0f, 0 },   // no button: the mouse turns nothing
        { 1, 1, 0, true, 10, 1, 0.0f, 1.68f, 1 },
        { 0, 0, 1, true, 10, 0, 0.0f, 1.68f, 1 },
    };
    SelectedCursor = 0;
    Input.Cursor.virtualPos = qeFloat2(300.0f, 200.0f);
    for (const Frame& f : frames) {
        if (f.Right && Camera().Yaw != 0.0f) {
            Camera().Yaw = 0.0f;
        }
        Input.Cursor = MouseCursor();
        Input.Cursor.virtualPos = qeFloat2(500.0f, 400.0f);   // the hidden cursor wanders off
        (f.Right ? Input.Cursor.rightPressed : Input.Cursor.middlePressed) = f.Pressed;
        (f.Right ? Input.Cursor.rightDown : Input.Cursor.middleDown) = f.Down;
        (f.Right ? Input.Cursor.rightReleased : Input.Cursor.middleReleased) = f.Released;
        Input.frameX = f.Dx;
        if (&f == &frames[0]) {
            Input.Cursor.virtualPos = qeFloat2(300.0f, 200.0f);
        }
        UpdateGameCamera(nullptr);
        const int row = (int)(&f - frames);
        EXPECT_EQ(Camera().ControlFlag, f.Dragging) << row;
        EXPECT_NEAR(Camera().Yaw, f.Yaw, 1e-3f) << row;
        EXPECT_NEAR(GetCameraTargetX(&Camera()), f.TargetX, 1e-4f) << row;
        EXPECT_EQ(GetSelectedCursor(), f.Cursor) << row;
        if (row == 0) {
            EXPECT_EQ(Input.cursorLocked, 1);                  // hidden while turning
        }
        if (row == 2) {
            EXPECT_EQ(Input.cursorLocked, 0);                  // and put back where the turn began
            EXPECT_FLOAT_EQ(Input.Cursor.virtualPos.x, 300.0f);
            EXPECT_FLOAT_EQ(Input.Cursor.virtualPos.y, 200.0f);
        }
    }
    Input.frameX = 0;
    Input.cursorLocked = 0;
    SelectedCursor = 0;
}

}  // namespace
