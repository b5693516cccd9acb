/*
 * Builds camera frames, projections and shakes from small inputs and compares them with values
 * worked out by hand. The cameras are new for each test, but the world offset, shake option, frame
 * time, shake curve and request list are global, so the fixture resets them around the tests. Time
 * moves through FrameDelta: one call to GetCameraShakeOffset or GetCameraImpulseOffset counts as
 * one frame. The shake tests therefore set the option and the frame time first, then add requests,
 * then step. The envelope test needs no camera and runs without the fixture.
 */
#include <gtest/gtest.h>

#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <cmath>

namespace {

// Runs during static initialisation, so the engine root environment is registered before the first
// test reads QEngine.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// An absolute tolerance: near 10001 neighbouring floats lie about 0.001 apart, so there it demands
// the exact value.
const float EPS = 1e-4f;

// A failure is reported at the lines in this helper whoever called it, so the text in what has to
// tell the calls apart.
void ExpectVector(const qeFloat3& v, float x, float y, float z, const char* what)
{
    EXPECT_NEAR(v.x, x, EPS) << what;
    EXPECT_NEAR(v.y, y, EPS) << what;
    EXPECT_NEAR(v.z, z, EPS) << what;
}

// Taking the table by reference keeps both dimensions, so one of another shape does not compile.
// Rows are compared as stored, with the translation in row 3.
void ExpectMatrix(const qeMatrix& m, const float (&expected)[4][4], const char* what)
{
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            EXPECT_NEAR(m.m[r][c], expected[r][c], EPS) << what << " [" << r << "][" << c << "]";
        }
    }
}

// GoogleTest builds a fixture object per test, so no camera state carries over from one test to
// the next.
class Camera : public ::testing::Test {
protected:
    CCamera* Cam = new CCamera;                // heap: the matrices want 16-byte placement

    void SetUp() override
    {
        QEngine->WorldOriginOffset = qeFloat3();
        // With the option off AddCameraShake returns null, so each test that shakes turns it on
        // before adding requests.
        QEngine->OptionFlags[CHC_CAMERASHAKE] = 0;
        QEngine->FrameDelta = 0.0f;
        // The request list belongs to no single camera, so a new CCamera does not empty it.
        GetCameraShakeList()->DeleteAllPointers();
    }
    void TearDown() override
    {
        GetCameraShakeList()->DeleteAllPointers();
        // Points left behind would change the curve for later tests, and a curve destroyed with
        // points still in it logs an error.
        QEngine->CameraShakeCurve.ReleasePoints();
        delete Cam;
    }
};

// Depth scale is far / (far - near) and the offset is -near times that scale. With planes 1 and
// 101, z = 1 gives 1.01 - 1.01 = 0 and z = 101 gives 101, which divided by w = 101 is 1.
TEST_F(Camera, ProjectionsFromFieldOfViewAspectAndPlanes)
{
    // fov pi/2: cot(pi/4) = 1; aspect 2 halves x; depth scale 101/100, offset -1.01.
    SetCameraProjection(Cam, QE_PIDIV2, 2.0f, 1.0f, 101.0f);
    const float projection[4][4] = { { 0.5f, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1.01f, 1 }, { 0, 0, -1.01f, 0 } };
    ExpectMatrix(Cam->Projection, projection, "projection");
    // The scale 50000 / (50000 - 1) belongs to planes 1 and 50000: the far projection keeps the
    // field of view and aspect but not the far plane 101 passed in.
    const float farScale = 50000.0f / 49999.0f;
    const float farProjection[4][4] = { { 0.5f, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, farScale, 1 }, { 0, 0, -farScale, 0 } };
    ExpectMatrix(Cam->FarProjection, farProjection, "far projection");
    EXPECT_FLOAT_EQ(Cam->FieldOfView, QE_PIDIV2);

    // While the controller holds the camera its fixed field of view wins.
    Cam->FixedFieldOfViewOn = 1;
    // The 0.3 passed next would give cot(0.15), about 6.6, in [0][0]; the fixed angle gives 1.
    // Planes 2 and 12 still apply: 12 / 10 = 1.2, and -2 x 1.2 = -2.4.
    Cam->FixedFieldOfView = QE_PIDIV2;
    SetCameraProjection(Cam, 0.3f, 1.0f, 2.0f, 12.0f);
    EXPECT_FLOAT_EQ(Cam->FieldOfView, QE_PIDIV2);
    EXPECT_NEAR(Cam->Projection.m[0][0], 1.0f, EPS);
    EXPECT_NEAR(Cam->Projection.m[2][2], 1.2f, EPS);
    EXPECT_NEAR(Cam->Projection.m[3][2], -2.4f, EPS);

    // The far plane 12 is kept from the call before: 12 / (12 - 6) = 2, and -6 x 2 = -12.
    SetCameraNearPlane(Cam, 6.0f);
    EXPECT_FLOAT_EQ(Cam->NearPlane, 6.0f);
    EXPECT_NEAR(Cam->Projection.m[2][2], 2.0f, EPS);
    EXPECT_NEAR(Cam->Projection.m[3][2], -12.0f, EPS);
}

TEST_F(Camera, LookToBuildsTheViewsFromEyeAndDirection)
{
    // Eye (1, 2, 3) looking along +x, up +y: the camera's x axis is (0, 0, -1), y (0, 1, 0), z (1, 0, 0).
    SetCameraProjection(Cam, QE_PIDIV2, 1.0f, 1.0f, 101.0f);
    QEngine->WorldOriginOffset = qeFloat3(10.0f, 0.0f, 0.0f);
    SetCameraLookTo(Cam, qeFloat3(1, 2, 3), qeFloat3(1, 0, 0), qeFloat3(0, 1, 0));

    // The axes stand in the columns, and row 3 holds minus the dot product of each axis with the
    // eye: -(0, 0, -1) . (1, 2, 3) = 3, then -2 and -1.
    const float baseView[4][4] = { { 0, 0, 1, 0 }, { 0, 1, 0, 0 }, { -1, 0, 0, 0 }, { 3, -2, -1, 1 } };
    ExpectMatrix(Cam->View, baseView, "base view");
    // The render and steady views look from the eye moved by the world origin offset.
    const float renderView[4][4] = { { 0, 0, 1, 0 }, { 0, 1, 0, 0 }, { -1, 0, 0, 0 }, { 3, -2, -11, 1 } };
    ExpectMatrix(Cam->ShaderView, renderView, "render view");
    ExpectMatrix(Cam->SteadyView, renderView, "steady view");
    // View x projection: row 3 = (3, -2, -1 x 1.01 - 1.01, -1).
    EXPECT_NEAR(Cam->ViewProjection.m[3][0], 3.0f, EPS);
    // ViewProjection comes from the base view; the render view's -11 would give -12.12 here.
    EXPECT_NEAR(Cam->ViewProjection.m[3][2], -2.02f, EPS);
    EXPECT_NEAR(Cam->ViewProjection.m[3][3], -1.0f, EPS);

    ExpectVector(Cam->TargetPoint, 10001, 2, 3, "target");
    ExpectVector(Cam->ViewFocus, 16, 2, 3, "focus");
    // Right is direction x up and TrueUp is direction x Right, so both point opposite to the x and
    // y axes of the view matrix. Shake offsets are laid along these two vectors and take their
    // signs from them.
    ExpectVector(Cam->Right, 0, 0, 1, "right");
    ExpectVector(Cam->TrueUp, 0, -1, 0, "true up");
}

TEST_F(Camera, FrameVectorsFollowTheCrossProductsDirectionFirst)
{
    // (0, 0, 2) x (0, 1, 0) = (-2, 0, 0), yet Right is expected as (-1, 0, 0): the frame vectors
    // are unit length even when the direction is not.
    SetCameraLookTo(Cam, qeFloat3(0, 0, 0), qeFloat3(0, 0, 2), qeFloat3(0, 1, 0));
    ExpectVector(Cam->Right, -1, 0, 0, "right");
    ExpectVector(Cam->TrueUp, 0, -1, 0, "true up");
    // The direction keeps its length; the target lies 10000 directions away, the focus 15 units.
    ExpectVector(Cam->ViewDirection, 0, 0, 2, "direction");
    ExpectVector(Cam->TargetPoint, 0, 0, 20000, "target");
    ExpectVector(Cam->ViewFocus, 0, 0, 15, "focus");
}

TEST_F(Camera, LookAtMovesATooCloseTargetToOneUnit)
{
    struct Case {
        qeFloat3 Target;
        qeFloat3 Direction;
    };
    // The second direction is parallel to up, which makes direction x up zero; the loop checks the
    // direction and target, not Right or the views.
    const Case cases[] = {
        { qeFloat3(5, 5, 5), qeFloat3(1, 0, 0) },          // on the eye
        { qeFloat3(5, 5.5f, 5), qeFloat3(0, 1, 0) },       // half a unit above
        { qeFloat3(5, 5, 8), qeFloat3(0, 0, 3) },          // far enough: kept
    };
    for (const Case& c : cases) {
        SetCameraLookAt(Cam, qeFloat3(5, 5, 5), c.Target, qeFloat3(0, 1, 0));
        ExpectVector(Cam->ViewDirection, c.Direction.x, c.Direction.y, c.Direction.z, "direction");
        // LookAt leaves the target where the direction ends, for the second case at (5, 6, 5),
        // while LookTo puts it 10000 directions away.
        const qeFloat3 target = qeFloat3(5, 5, 5) + c.Direction;
        ExpectVector(Cam->TargetPoint, target.x, target.y, target.z, "target");
    }
}

TEST_F(Camera, UpdateFrameOffsetTakesTheStoredFrameAsRenderSpace)
{
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 100);
    Cam->Position = qeFloat3(0, 0, 100);
    Cam->TargetPoint = qeFloat3(0, 0, 110);
    Cam->Up = qeFloat3(0, 1, 0);
    UpdateCameraFrameOffset(Cam);
    // Steady view from the stored (render-space) eye; base view from eye - offset = origin.
    EXPECT_NEAR(Cam->SteadyView.m[3][2], -100.0f, EPS);
    EXPECT_NEAR(Cam->View.m[3][2], 0.0f, EPS);
    // A new camera's ViewDirection (1, 0, 0) would give Right (0, 0, 1), so the direction was
    // taken from Position to TargetPoint.
    ExpectVector(Cam->Right, -1, 0, 0, "right");

    // The same stored eye is now read as a world position: the base view uses z = 100 and the
    // steady view 100 + 100. Position itself was not changed by the first call.
    UpdateCameraFrame(Cam);
    EXPECT_NEAR(Cam->SteadyView.m[3][2], -200.0f, EPS);
    EXPECT_NEAR(Cam->View.m[3][2], -100.0f, EPS);
}

TEST_F(Camera, ShakeRequestsCombineByAmplitude)
{
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    struct Case {
        float SecondAmplitude;
        float ExpectedAmplitude;
        float ExpectedFrequency;
    };
    // Visited from the last request down: (10, 2) first, then the second one with frequency 5.
    const Case cases[] = { { 11.0f, 11.0f, 2.0f }, { 10.2f, 10.0f, 5.0f }, { 16.0f, 16.0f, 5.0f }, { 9.0f, 10.0f, 2.0f } };
    // Against amplitude 10, 10.2 changes only the frequency, 11 only the amplitude, 16 both and 9
    // neither.
    for (const Case& c : cases) {
        GetCameraShakeList()->DeleteAllPointers();
        // Arguments are frequency, amplitude, duration and envelope kind; duration 0 means
        // endless. The order of the two calls matters because the list is walked from its end.
        ASSERT_NE(AddCameraShake(Cam, 5.0f, c.SecondAmplitude, 0.0f, 0), nullptr);
        ASSERT_NE(AddCameraShake(Cam, 2.0f, 10.0f, 0.0f, 0), nullptr);
        GetCameraShakeOffset(Cam);
        EXPECT_FLOAT_EQ(Cam->ShakeAmplitude, c.ExpectedAmplitude) << c.SecondAmplitude;
        EXPECT_FLOAT_EQ(Cam->ShakeFrequency, c.ExpectedFrequency) << c.SecondAmplitude;
        EXPECT_EQ(GetCameraShakeList()->ElementNum(), 2u);   // endless requests stay
    }
}

TEST_F(Camera, ShakeOffsetFollowsTheCurveAlongRightAndTrueUp)
{
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    QEngine->FrameDelta = 0.1f;
    QEngine->CameraShakeCurve.AddPoint(0.0f, qeFloat2(0.0f, 0.0f));
    QEngine->CameraShakeCurve.AddPoint(1.0f, qeFloat2(1.0f, 2.0f));
    SetCameraLookTo(Cam, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));   // right -x, true up -y
    AddCameraShake(Cam, 2.0f, 10.0f, 0.0f, 0);
    // Phase 0 + 0.1 x 2 = 0.2: curve (0.2, 0.4) x 10 = (2, 4).
    qeFloat3 offset = GetCameraShakeOffset(Cam);
    ExpectVector(offset, -2.0f, -4.0f, 0.0f, "offset");
    EXPECT_NEAR(Cam->ShakePhase, 0.2f, EPS);
    // Each call adds another 0.2 to the phase, so five more go once round the curve's range of 0
    // to 1.
    for (int i = 0; i < 5; i++) {
        GetCameraShakeOffset(Cam);
    }
    // 1.2 wraps to 0.2.
    EXPECT_NEAR(Cam->ShakePhase, 0.2f, EPS);
}

TEST_F(Camera, TimedRequestsAgeAndLeave)
{
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    // Four steps of 0.25 add up to exactly 1 in floating point, so the request ends on the fourth
    // call.
    QEngine->FrameDelta = 0.25f;
    CameraShakeRequest* request = AddCameraShake(Cam, 4.0f, 20.0f, 1.0f, 6);   // envelope 1 - g
    ASSERT_NE(request, nullptr);
    const float expectedAmplitude[4] = { 20.0f, 15.0f, 10.0f, 5.0f };
    // The amplitude is taken before the request ages: progress 0, 0.25, 0.5 and 0.75 give 20, 15,
    // 10 and 5. The fourth call still contributes and then drops the request.
    for (int step = 0; step < 4; step++) {
        EXPECT_EQ(GetCameraShakeList()->ElementNum(), 1u);
        GetCameraShakeOffset(Cam);
        EXPECT_NEAR(Cam->ShakeAmplitude, expectedAmplitude[step], EPS) << step;
    }
    EXPECT_EQ(GetCameraShakeList()->ElementNum(), 0u);   // elapsed reached the duration

    // A negative duration is dropped without contributing.
    AddCameraShake(Cam, 4.0f, 20.0f, -1.0f, 0);
    GetCameraShakeOffset(Cam);
    EXPECT_EQ(GetCameraShakeList()->ElementNum(), 0u);
    // With no request left the amplitude falls to 0 instead of keeping the 5 of the last step.
    EXPECT_FLOAT_EQ(Cam->ShakeAmplitude, 0.0f);
}

TEST_F(Camera, ShakeOptionOffRefusesAndFreezesRequests)
{
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    QEngine->FrameDelta = 0.25f;
    CameraShakeRequest* request = AddCameraShake(Cam, 4.0f, 20.0f, 1.0f, 0);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(AddCameraShake(Cam, 0.05f, 20.0f, 1.0f, 0), nullptr);   // too slow
    EXPECT_EQ(AddCameraShake(Cam, 4.0f, 0.05f, 1.0f, 0), nullptr);    // too weak
    // The request accepted earlier stays in the list while the option is off; it gives no offset
    // and does not age, though FrameDelta is 0.25. ClearCameraShakes still removes it.
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 0;
    EXPECT_EQ(AddCameraShake(Cam, 4.0f, 20.0f, 1.0f, 0), nullptr);
    qeFloat3 offset = GetCameraShakeOffset(Cam);
    EXPECT_TRUE(offset.IsZero());
    EXPECT_FLOAT_EQ(request->Elapsed, 0.0f);
    ClearCameraShakes(Cam);
    EXPECT_EQ(GetCameraShakeList()->ElementNum(), 0u);
    EXPECT_FLOAT_EQ(Cam->ShakeFrequency, 0.0f);
}

TEST_F(Camera, ImpulseWaitsForItsDelayAndEndsAtItsDuration)
{
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    SetCameraLookTo(Cam, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));   // right (-1, 0, 0)
    QEngine->FrameDelta = 0.25f;
    // Amplitude 2, duration 1, delay 0.5. The second frame uses up the delay and already advances
    // the impulse to p = 0.25, where sin(2.5 pi) = 1 and x = -1.848.
    StartCameraImpulseShake(Cam, 0, 2.0f, 1.0f, 0.5f);
    // Offset x = -(sin(10 pi p) cos(pi p / 2) 2) at p = elapsed / duration.
    const float expectedX[5] = {
        0.0f,                                          // delay 0.25 left
        -(1.0f * cosf(QE_PI / 8.0f) * 2.0f),           // p 0.25
        0.0f,                                          // p 0.5: sin(5 pi) = 0
        -(-1.0f * cosf(3.0f * QE_PI / 8.0f) * 2.0f),   // p 0.75
        0.0f,                                          // p 1: ended
    };
    for (int step = 0; step < 5; step++) {
        qeFloat3 offset = GetCameraImpulseOffset(Cam);
        EXPECT_NEAR(offset.x, expectedX[step], 1e-3f) << step;
        EXPECT_NEAR(offset.y, 0.0f, EPS);
    }
    EXPECT_EQ(Cam->ImpulseActive, 0);
}

// Progress is clamped to 0..1 before use, and a kind outside the table's 1 to 6, such as 9, leaves
// the amplitude unscaled at 1. Kind 6 is the falling 1 - g that the timed request test relies on.
TEST(ShakeEnvelope, KindsAtKnownProgress)
{
    struct Case {
        int32_t Kind;
        float   Progress;
        float   Value;
    };
    const Case cases[] = {
        { 1, 0.0f, 0.0f },            // (1 - 1) x 2.1
        { 1, 0.5f, 0.516797f },       // (0.25 - 0.00390625) x 2.1
        { 2, 0.5f, 1.0f }, { 2, 0.25f, 0.5f },
        { 3, 0.5f, 1.0f }, { 3, 1.0f, 0.0f },
        { 4, 0.5f, 1.0f }, { 4, 0.0f, 0.0f },
        { 5, 0.3f, 0.3f }, { 6, 0.3f, 0.7f },
        { 9, 0.3f, 1.0f }, { 5, 1.5f, 1.0f },   // clamped
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetCameraShakeEnvelope(c.Kind, c.Progress), c.Value, 1e-4f) << c.Kind << " " << c.Progress;
    }
}

} // namespace
