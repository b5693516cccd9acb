#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Assembly.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A controller driving its own camera, which starts at the origin looking along +z.
class CameraControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->WorldOriginOffset = qeFloat3();
        QEngine->FrameDelta = 0.25f;
        SetCameraLookAt(&Camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
        Controller.attachCamera(&Camera);
    }

    void ExpectAt(const qeFloat3& expected, const qeFloat3& actual, float tolerance = 1e-3f)
    {
        EXPECT_NEAR(expected.x, actual.x, tolerance);
        EXPECT_NEAR(expected.y, actual.y, tolerance);
        EXPECT_NEAR(expected.z, actual.z, tolerance);
    }

    CCamera              Camera;
    QDL_CameraController Controller;
};

// A cutscene read from its text, as the script command reads one.
void LoadCutsceneText(CCutscene& cutscene, const std::wstring& text)
{
    ASSERT_TRUE(WriteUtf16File(L"ControllerCutscene.cutsc", text));
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"ControllerCutscene.cutsc", L"r,ccs=UNICODE"));
    wChar token[FILEIO_TOKEN_CAPACITY];
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&cutscene, &file, token));
    file.CloseFile();
}

}   // namespace

// Straight moves of the eye: without a time or speed it jumps; at a speed with easing 3
// it moves that far per second and snaps to the goal on the step that would reach it;
// with a time and the cosine easing it follows the eased curve.
TEST_F(CameraControl, StraightMoves)
{
    struct Case {
        const char* Name;
        int32_t     Easing;                    // the script value
        float       Time, Speed;
        float       X[6];                      // eye x after each step of 1 s (time: 0.5 s)
    };
    const Case cases[] = {
        { "jump", 0, 0, 0, { 50, 50, 50, 50, 50, 50 } },
        { "speed", 0, 0, 10, { 10, 20, 30, 40, 50, 50 } },
        { "time", 1, 2, 0, { 0, 7.3223305f, 25, 42.677669f, 50, 50 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Controller.attachCamera(&Camera);
        SetCameraLookAt(&Camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
        Controller.setRotationLookAtPoint(qeFloat3(0, 0, 1));
        Controller.setPositionEasing(c.Easing);
        Controller.setPosition(qeFloat3(50, 0, 0));
        if (c.Speed > 0) {
            Controller.setPositionSpeed(c.Speed);
            EXPECT_FLOAT_EQ(5.0f, Controller.PositionDuration);
        }
        if (c.Time > 0) {
            Controller.setPositionTime(c.Time);
        }
        for (int step = 0; step < 6; step++) {
            Controller.update(c.Time > 0 ? 0.5f : 1.0f);
            EXPECT_NEAR(c.X[step], Camera.Position.x, 1e-3f) << step;
        }
        EXPECT_FLOAT_EQ(1.0f, Controller.PositionElapsed);
        EXPECT_FLOAT_EQ(1.0f, Controller.PositionDuration);
        EXPECT_FLOAT_EQ(0.0f, Controller.PositionSpeed);
    }
}

// Curved moves: close controls make the quadratic curve, apart ones the cubic; halfway
// along the time the eye is on the curve's midpoint.
TEST_F(CameraControl, CurvedMoves)
{
    struct Case {
        qeFloat3 Control1, Control2, Middle;
    };
    const Case cases[] = {
        { qeFloat3(10, 10, 0), qeFloat3(10, 10.5f, 0), qeFloat3(10, 5, 0) },
        { qeFloat3(0, 10, 0), qeFloat3(20, 10, 0), qeFloat3(10, 7.5f, 0) },
    };
    for (const Case& c : cases) {
        Controller.attachCamera(&Camera);
        SetCameraLookAt(&Camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
        Controller.setRotationLookAtPoint(qeFloat3(0, 0, 1));
        Controller.setPositionEasing(0);
        Controller.setPositionCurve(c.Control1, c.Control2, qeFloat3(20, 0, 0));
        Controller.setPositionTime(1.0f);
        Controller.update(0.5f);               // evaluated at the start
        Controller.update(0.5f);               // at the middle
        ExpectAt(c.Middle, Camera.Position);
        Controller.update(0.5f);
        ExpectAt(qeFloat3(20, 0, 0), Camera.Position);
    }
}

// Orbit steps from a known start: x wraps to exactly 0 or 1, y stops at 0.05 and 0.95,
// and the eye lies on the orbit at its distance.
TEST_F(CameraControl, OrbitSteps)
{
    struct Case {
        float X, SpeedX, Y, SpeedY;
        float NewX, NewY;
    };
    const Case cases[] = {
        { 0.9f, 1, 0.5f, 0, 0, 0.5f },
        { 0.1f, -1, 0.5f, 0, 1, 0.5f },
        { 0.5f, 0.5f, 0.5f, 0, 0.625f, 0.5f },
        { 0.0f, 0, 0.9f, 1, 0, 0.95f },
        { 0.0f, 0, 0.1f, -1, 0, 0.05f },
        { 0.0f, 0, 0.0f, 0, 0, 0.05f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X * 10 + c.Y);
        Controller.setOrbitPosition(qeFloat3(0, 0, 0));
        Controller.setOrbitX(c.X);
        Controller.setOrbitY(c.Y);
        Controller.setOrbitSpeedX(c.SpeedX);
        Controller.setOrbitSpeedY(c.SpeedY);
        Controller.update(0.0f);
        EXPECT_FLOAT_EQ(c.NewX, Controller.getOrbitX());
        EXPECT_FLOAT_EQ(c.NewY, Controller.getOrbitY());
        EXPECT_NEAR(20.0f, LengthFloat3(Camera.Position), 1e-3f);
    }
    // A quarter round at the equator looks from -z.
    Controller.setOrbitX(0.25f);
    Controller.setOrbitY(0.5f);
    Controller.setOrbitSpeedX(0);
    Controller.setOrbitSpeedY(0);
    Controller.update(0.0f);
    ExpectAt(qeFloat3(0, 0, -20), Camera.Position);
}

// The orbit distance moves to its goal over its time; a goal below 1 is 1; and after a
// reset the first orbit update keeps the reset distance rather than a goal left from before.
TEST_F(CameraControl, OrbitDistanceAndReset)
{
    Controller.setOrbitPosition(qeFloat3(0, 0, 0));
    Controller.setOrbitY(0.5f);
    Controller.setOrbitDistance(0.5f);
    EXPECT_FLOAT_EQ(1.0f, Controller.OrbitDistanceGoal);
    Controller.setOrbitDistance(60.0f);
    Controller.setOrbitDistanceTime(1.0f);
    Controller.setPositionEasing(0);
    Controller.update(0.0f);                   // 0.25 s of the engine's frame step
    EXPECT_NEAR(30.0f, Controller.getOrbitDistance(), 1e-3f);
    for (int i = 0; i < 4; i++) {
        Controller.update(0.0f);
    }
    EXPECT_FLOAT_EQ(60.0f, Controller.getOrbitDistance());

    Controller.setOrbitDistance(80.0f);
    Controller.Reset();
    Controller.setOrbitPosition(qeFloat3(0, 0, 0));
    Controller.update(0.0f);
    EXPECT_FLOAT_EQ(20.0f, Controller.getOrbitDistance());
    EXPECT_NEAR(20.0f, LengthFloat3(Camera.Position), 1e-3f);
}

// Choosing targets: a bad choice or a kind that is not scenery is refused with its line;
// an unknown key name is refused after the chosen targets are cleared.
TEST_F(CameraControl, TargetChoices)
{
    QEActor stone;
    struct Case {
        int32_t     Choice, Type;
        bool        Answer;
        bool        PositionKept, RotationKept;
        const char* Line;
    };
    const Case cases[] = {
        { 3, 20, false, true, true,
          "Error! QDL_CameraController::setTargetByKeyName camera object choice 3 not supported! Supported types are [0-2]" },
        { 0, 5, false, false, true, "Error! QDL_CameraController::setTargetByKeyName object type 5 not supported!" },
        { 1, 20, false, true, false,
          "Error! QDL_CameraController::setTargetByKeyName could not reference the chosen object! <NoSuchStone>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Choice * 100 + c.Type);
        Controller.CameraPositionObject.obj = &stone;
        Controller.CameraTargetObject.obj = &stone;
        LogCapture log;
        EXPECT_EQ(c.Answer, Controller.setTargetByKeyName(c.Choice, c.Type, L"NoSuchStone"));
        EXPECT_EQ(c.PositionKept, Controller.CameraPositionObject.obj == &stone);
        EXPECT_EQ(c.RotationKept, Controller.CameraTargetObject.obj == &stone);
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
    EXPECT_FALSE(Controller.clearTarget(4));
    EXPECT_TRUE(Controller.clearTarget(2));
    EXPECT_EQ(nullptr, Controller.CameraPositionObject.obj);
}

// Cutscene playback: the camera follows the cutscene's channels while it plays, stays
// where it was when the cutscene reaches its end, and a step evaluates once and stops.
// The commands stop, seek and step as their table says.
TEST_F(CameraControl, CutscenePlayback)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 0;              // the time-line editor's playback
    CCutscene& cs = Controller.Cutscene;
    LoadCutsceneText(cs, L"Duration: 2 Sequence: { Timestamp: 0 PositionKeyframes: {"
                         L" Keyframe: { Timestamp: 0 Value: 0 0 0 EaseIn: Linear EaseOut: Linear }"
                         L" Keyframe: { Timestamp: 2 Value: 20 0 0 EaseIn: Linear EaseOut: Linear } } }");
    Controller.enterCutsceneMode();
    Controller.cutsceneCommand(0);
    EXPECT_EQ(1, CutsceneCameraFlag);
    Controller.update(0.5f);
    ExpectAt(qeFloat3(5, 0, 0), Camera.Position);
    EXPECT_NEAR(0.7853f, Camera.FixedFieldOfView, 1e-5f) << "cutscene files keep the wide field";
    Controller.update(1.0f);
    ExpectAt(qeFloat3(15, 0, 0), Camera.Position);
    Controller.update(1.0f);                   // reaches the end: stops, the camera stays
    EXPECT_FALSE(Controller.isCutscenePlaying());
    EXPECT_EQ(0, CutsceneCameraFlag);
    ExpectAt(qeFloat3(15, 0, 0), Camera.Position);

    struct Case {
        int32_t Command;
        float   Time;                          // cutscene time after the command
        bool    Playing;
    };
    Controller.CutsceneCursorTime = 1.0f;
    const Case cases[] = {
        { 2, 0.0f, false }, { 6, 1.0f, false }, { 7, 0.99f, false }, { 8, 1.01f, false },
        { 3, 1.999f, false }, { 1, 1.999f, false }, { 0, 1.999f, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        Controller.cutsceneCommand(c.Command);
        EXPECT_NEAR(c.Time, cs.GetTime(), 1e-4f);
        EXPECT_EQ(c.Playing, Controller.isCutscenePlaying());
    }
    Controller.cutsceneCommand(6);             // back to 1 s, stopped
    ExpectAt(qeFloat3(10, 0, 0), Camera.Position);
    Controller.cutsceneCommand(9);
    Controller.update(0.5f);                   // a step does not advance the time
    EXPECT_NEAR(1.0f, cs.GetTime(), 1e-5f);
    ExpectAt(qeFloat3(10, 0, 0), Camera.Position);
    EXPECT_FALSE(Controller.isCutscenePlaying());
    EXPECT_EQ(0, Controller.CutsceneStep);
    QEngine->ApplicationKind = kind;
}

// A new or loaded game starts with no cutscene of the last one: every cutscene byte clear,
// so a one-frame play left pending does not stop the next game's cutscene after a frame.
TEST_F(CameraControl, TheGameResetClearsEveryCutsceneByte)
{
    LoadCutsceneText(Controller.Cutscene, L"Duration: 2 Sequence: { Timestamp: 0 PositionKeyframes: {"
                                          L" Keyframe: { Timestamp: 0 Value: 0 0 0 EaseIn: Linear EaseOut: Linear }"
                                          L" Keyframe: { Timestamp: 2 Value: 20 0 0 EaseIn: Linear EaseOut: Linear } } }");
    Controller.enterCutsceneMode();
    Controller.setCutsceneOffsetting(1);
    Controller.cutsceneCommand(9);             // a one-frame play, not yet run
    ASSERT_EQ(1, Controller.CutsceneStep);
    QEActor character;
    Controller.Object = &character;            // the last game's current character
    ResetCameraController(&Controller);
    EXPECT_EQ(nullptr, Controller.Object);
    EXPECT_EQ(0, Controller.CutscenePlaying);
    EXPECT_EQ(0, Controller.CutsceneStep);
    EXPECT_EQ(0, Controller.CutsceneMode);
    EXPECT_EQ(0, Controller.CutsceneOffsetting);
    EXPECT_EQ(0, CutsceneCameraFlag);
    EXPECT_FALSE(Controller.Cutscene.HasSequences());

    // The next game's cutscene plays on past its first frame.
    LoadCutsceneText(Controller.Cutscene, L"Duration: 2 Sequence: { Timestamp: 0 PositionKeyframes: {"
                                          L" Keyframe: { Timestamp: 0 Value: 0 0 0 EaseIn: Linear EaseOut: Linear }"
                                          L" Keyframe: { Timestamp: 2 Value: 20 0 0 EaseIn: Linear EaseOut: Linear } } }");
    Controller.attachCamera(&Camera);
    Controller.enterCutsceneMode();
    Controller.setCutscenePlaying(1);
    Controller.update(0.5f);
    Controller.update(0.5f);
    EXPECT_TRUE(Controller.isCutscenePlaying());
    EXPECT_NEAR(1.0f, Controller.Cutscene.GetTime(), 1e-5f);
    ExpectAt(qeFloat3(10, 0, 0), Camera.Position);
}

// Scenery of the world registry is found by key name when it has a model: the target
// takes the model's up and forward rows, and with offsetting on the cutscene is placed
// at the model's translation. Scenery without a model cannot be followed.
TEST_F(CameraControl, ScenerySetsTheTargetAndTheCutsceneFrame)
{
    CMorvane_World world;
    void* previous = QEngine->World;
    QEngine->World = &world;
    CMVScenery stone, bare;
    stone.SetKeyName(L"SCE_Stone");
    bare.SetKeyName(L"SCE_Bare");
    stone.Position = qeFloat3(7, 0, 9);
    stone.Assembly = new QE_Assembly;
    MakeIdentityMatrix(stone.Assembly->RotationMatrix);
    stone.Assembly->RotationMatrix.m[1][0] = 0.0f;
    stone.Assembly->RotationMatrix.m[1][1] = 0.0f;
    stone.Assembly->RotationMatrix.m[1][2] = 1.0f;   // up along z
    MakeIdentityMatrix(stone.Assembly->WorldMatrix);
    stone.Assembly->WorldMatrix.m[3][0] = 100.0f;
    stone.Assembly->WorldMatrix.m[3][2] = -50.0f;
    world.SceneryList.Add(&stone);
    world.SceneryList.Add(&bare);

    EXPECT_FALSE(Controller.setTargetByKeyName(0, CAMERA_TARGET_OBJECT_TYPE, L"SCE_Bare"));
    EXPECT_EQ(nullptr, Controller.CameraPositionObject.Get());
    ASSERT_TRUE(Controller.setTargetByKeyName(0, CAMERA_TARGET_OBJECT_TYPE, L"SCE_Stone"));
    EXPECT_EQ(&stone, Controller.CameraPositionObject.Get());
    ExpectAt(qeFloat3(0, 0, 1), Controller.CameraPositionObject.Up);
    ExpectAt(qeFloat3(7, 0, 9), Controller.getPositionTargetPoint());

    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 0;
    LoadCutsceneText(Controller.Cutscene, L"Duration: 2 Sequence: { PositionKeyframes: { Keyframe: { Value: 1 2 3 } } }");
    Controller.setCutsceneOffsetting(1);
    Controller.enterCutsceneMode();
    Controller.cutsceneCommand(9);
    Controller.update(0.0f);
    ExpectAt(qeFloat3(101, 2, -47), Camera.Position);
    QEngine->ApplicationKind = kind;
    Controller.setCutsceneOffsetting(0);
    Controller.clearTarget(2);
    Controller.CutsceneMode = 0;
    world.SceneryList.ClearPointers();
    QEngine->World = previous;

    QEngine->CursorWanted = 0;                 // a cutscene without the mouse
    Controller.detachCamera();
    EXPECT_EQ(1, QEngine->CursorWanted) << "leaving the script camera gives the cursor back";
    EXPECT_FALSE(Controller.hasCamera());
}

// A target is held by a weak reference: once the object is destroyed the link reads
// empty, and following it is refused with its line instead of reading a freed object.
TEST_F(CameraControl, DestroyedTargetIsLetGo)
{
    {
        QEActor stone;
        Controller.CameraPositionObject.Set(&stone);
        Controller.CameraTargetObject.Set(&stone);
        EXPECT_EQ(&stone, Controller.CameraPositionObject.Get());
        EXPECT_EQ(&stone, Controller.CameraTargetObject.Get());
    }
    EXPECT_EQ(nullptr, Controller.CameraPositionObject.Get());
    EXPECT_EQ(nullptr, Controller.CameraTargetObject.Get());
    struct Case {
        void (QDL_CameraController::*Call)();
        const char* Line;
    };
    const Case cases[] = {
        { &QDL_CameraController::setOrbitToTarget,
          "Error! QDL_CameraController::setOrbitToTarget CameraPositionObject.obj is NULL" },
        { &QDL_CameraController::setRotationLookAtTarget,
          "Error! QDL_CameraController::setRotationLookAtTarget CameraTargetObject.obj is NULL" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        const int32_t positionMode = Controller.PositionMode;
        const int32_t rotationMode = Controller.RotationMode;
        (Controller.*c.Call)();
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line;
        EXPECT_EQ(positionMode, Controller.PositionMode);
        EXPECT_EQ(rotationMode, Controller.RotationMode);
    }
    Controller.update(0.0f);                   // nothing of the object is read
}
