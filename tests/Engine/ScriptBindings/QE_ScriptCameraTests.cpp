// The "camera" statement on the script camera controller: function names, operand types
// and their messages, the controller's moves, orbit and targets, and the shakes.
#include "QE_ScriptSystem.h"
#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <vector>
#include <windows.h>

namespace {

class ScriptCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        StopAndReleaseAllScript();
        ResetCameraController(GetCameraController());
        ResetScriptCameraState();
        QEngine->WorldOriginOffset = qeFloat3();
        QEngine->Camera.Position = qeFloat3(0.0f, 0.0f, 0.0f);
        QEngine->Camera.TargetPoint = qeFloat3(0.0f, 0.0f, 10.0f);
        QEngine->Camera.Up = qeFloat3(0.0f, 1.0f, 0.0f);
    }
    void TearDown() override
    {
        ResetCameraController(GetCameraController());
        StopAndReleaseAllScript();
    }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Camera.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Camera.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static float Float(CScriptSystem* s, const wchar_t* name) { return s->FloatStack.Get_variable(s->FloatStack.FindUsed(name)); }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

// The easing numbers scripts give: 1 the sine curve, 2 the circular one, anything else linear.
TEST_F(ScriptCamera, EasingNumbersMapToTheControllersCurves)
{
    const struct {
        int Given;
        int Curve;
    } cases[] = { { 2, 0 }, { 1, 1 }, { 0, 3 }, { 5, 3 } };
    for (const auto& c : cases) {
        Run("int e = " + std::to_string(c.Given) + " ;\ncamera SetPositionEasing e ;\ncamera SetRotationEasing e ;\n");
        EXPECT_EQ(c.Curve, GetCameraController()->PositionEasing) << c.Given;
        EXPECT_EQ(c.Curve, GetCameraController()->RotationEasing) << c.Given;
    }
}

// A straight move: "SetPosition" finishes at once; "SetPositionTime" 2.0 then takes two
// seconds from where the controlled camera stood; 0 or less is ignored.
TEST_F(ScriptCamera, MovesByTimeFromTheControlledCamera)
{
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\n");
    QDL_CameraController* c = GetCameraController();
    ASSERT_TRUE(c->hasCamera());
    Run("float3 p = 0.0 0.0 8.0 ;\ncamera SetPosition p ;\nfloat t = -1.0 ;\ncamera SetPositionTime t ;\n");
    EXPECT_FLOAT_EQ(1.0f, c->PositionDuration) << "a time of 0 or less is ignored";
    EXPECT_FLOAT_EQ(1.0f, c->PositionElapsed);
    Run("float t = 2.0 ;\ncamera SetPositionTime t ;\nfloat r = -1.0 ;\ncamera GetPositionTime r ;\nfloat v = -1.0 ;\ncamera GetPositionSpeed v ;\n");
    EXPECT_FLOAT_EQ(2.0f, c->PositionDuration);
    EXPECT_FLOAT_EQ(4.0f, c->PositionSpeed) << "8 units in 2 seconds";
    c->OrbitDistanceSpeed = 3.0f;              // an orbit distance move under way
    Run("float3 p = 0.0 0.0 8.0 ;\nfloat3 g = 1.0 1.0 1.0 ;\ncamera Update ;\ncamera GetPosition g ;\n");
    EXPECT_FLOAT_EQ(8.0f, QEngine->Camera.Position.z) << "Update ends the move at its target";
    EXPECT_FLOAT_EQ(0.0f, c->OrbitDistanceSpeed) << "Update ends the distance move too";

    // Handing the camera back: the controller lets go, and the Get functions give 0.
    CScriptSystem* s = Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\nfloat r = -1.0 ;\ncamera GetPositionTime r ;\n");
    EXPECT_FALSE(c->hasCamera());
    EXPECT_FLOAT_EQ(0.0f, Float(s, L"r"));
}

// The orbit distance goal is at least 1; a distance time of 0.01 is ignored, 0.02 taken.
TEST_F(ScriptCamera, OrbitDistanceAndItsTime)
{
    QDL_CameraController* c = GetCameraController();
    const struct {
        const char* Script;
        float       Goal;
        float       Duration;
    } cases[] = {
        { "float d = 0.5 ;\ncamera SetOrbitDistance d ;\n", 1.0f, 1.0f },
        { "float d = 30.0 ;\ncamera SetOrbitDistance d ;\nfloat t = 0.01 ;\ncamera SetOrbitDistanceTime t ;\n", 30.0f, 1.0f },
        { "float t = 0.02 ;\ncamera SetOrbitDistanceTime t ;\n", 30.0f, 0.02f },
    };
    for (const auto& k : cases) {
        Run(k.Script);
        EXPECT_FLOAT_EQ(k.Goal, c->OrbitDistanceGoal) << k.Script;
        EXPECT_FLOAT_EQ(k.Duration, c->OrbitDistanceDuration) << k.Script;
    }
}

// Wrong operand types of one-operand functions, an unknown name and a wrong choice of target.
TEST_F(ScriptCamera, WrongOperandsAndUnknownFunctionsAreReported)
{
    const struct {
        const char* Script;
        const char* Line;
    } cases[] = {
        { "int d = 5 ;\ncamera SetOrbitDistance d ;\n",
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_SetOrbitDistance var0 is wrong type (1) (Camera.sal)" },
        { "float e = 1.0 ;\ncamera ClearTarget e ;\n",
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_ClearTarget var0 is wrong type (1) (Camera.sal)" },
        { "int r = 0 ;\ncamera GetNearPlane r ;\n",
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_GetNearPlane var0 is wrong type (1) (Camera.sal)" },
        { "camera Wobble ;\n", "Error! ScriptError: wrong ProcessScriptObjectCameraFunction <Wobble> in line 0 in script <Camera.sal>!" },
        { "camera Wobble ;\n", "Error! ScriptError: Camera Function not exist! (0) (Camera.sal) Func:65535" },
        { "int c = 5 ;\nstr k = scenery ;\nstr n = Tower ;\ncamera SetTargetByKeyName c k n ;\n",
          "Error! QDL_CameraController::setTargetByKeyName camera object choice 5 not supported! Supported types are [0-2]" },
        { "int c = 2 ;\nstr k = building ;\nstr n = Tower ;\ncamera SetTargetByKeyName c k n ;\n",
          "Error! QDL_CameraController::setTargetByKeyName object type 0 not supported!" },
    };
    for (const auto& c : cases) {
        Run(c.Script);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
    }
    // The wrong kind of target clears both targets but is no failure of the statement.
    EXPECT_FALSE(Logged("Error! ScriptError_UpdateScriptSystemEngine ESC_Camera SetTargetByKeyName return error (3) (Camera.sal) (Type:0) (KN:Tower)"));
}

// A shake felt with distance: full inside the inner radius, none beyond the outer one,
// and in between falling off in a straight line.
TEST_F(ScriptCamera, ShakeKindOneFallsOffWithDistance)
{
    const struct {
        float Inner;
        float Outer;
        float Amplitude;
    } cases[] = { { 10.0f, 100.0f, 2.0f }, { 60.0f, 100.0f, 4.0f }, { 10.0f, 50.0f, 0.0f }, { 100.0f, 10.0f, 0.0f } };
    for (const auto& c : cases) {
        QEngine->Camera.ImpulseAmplitude = -1.0f;
        Run("int k = 1 ;\nint w = 0 ;\nfloat a = 4.0 ;\nfloat d = 1.0 ;\nint l = 0 ;\nfloat3 p = 0.0 0.0 55.0 ;\nfloat n = " +
            std::to_string(c.Inner) + " ;\nfloat m = " + std::to_string(c.Outer) + " ;\ncamera Shake k w a d l p n m ;\n");
        EXPECT_FLOAT_EQ(c.Amplitude, QEngine->Camera.ImpulseAmplitude) << c.Inner << " " << c.Outer;
        EXPECT_EQ(1, QEngine->Camera.ImpulseActive);
    }
}

// A cutscene the controller holds: the first frame only plays one frame and stops;
// stopping leaves it on the shot's last frame; from the start goes back to the shot's start.
TEST_F(ScriptCamera, CutscenePlayAndStop)
{
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\n");
    QDL_CameraController* c = GetCameraController();
    CCutscene& cut = c->Cutscene;
    // Two sequences (0 to 3 s and 3 to 8 s) flying along z at 10 units a second.
    ASSERT_TRUE(WriteUtf16File(L"TwoShots.cutsc",
        L"Duration: 8\n"
        L"Sequence: { Timestamp: 0 PositionKeyframes: { Keyframe: { Timestamp: 0 Value: 0 2 0 EaseIn: Linear EaseOut: Linear }"
        L" Keyframe: { Timestamp: 3 Value: 0 2 30 EaseIn: Linear EaseOut: Linear } } }\n"
        L"Sequence: { Timestamp: 3 PositionKeyframes: { Keyframe: { Timestamp: 0 Value: 0 2 30 EaseIn: Linear EaseOut: Linear }"
        L" Keyframe: { Timestamp: 5 Value: 0 2 80 EaseIn: Linear EaseOut: Linear } } }\n"));
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"TwoShots.cutsc", L"r,ccs=UNICODE"));
        ASSERT_TRUE(c->loadCutscene(&file, nullptr));
        file.CloseFile();
    }
    c->enterCutsceneMode();
    cut.SetTime(4.0f);
    UpdateCutscene(&cut, 0.0f);                // the second sequence is current
    ASSERT_EQ(1, cut.GetSequenceIndex());

    Run("camera PlayCutsceneFirstFrame ;\n");
    EXPECT_FALSE(c->isCutscenePlaying()) << "one frame, then it stops";
    EXPECT_FLOAT_EQ(4.0f, cut.GetTime());
    EXPECT_FLOAT_EQ(40.0f, QEngine->Camera.Position.z) << "the frame at 4 s placed the camera";

    Run("camera StopCutscene ;\n");
    EXPECT_FALSE(c->isCutscenePlaying());
    EXPECT_NEAR(7.999f, cut.GetTime(), 1e-4f) << "the last frame of the shot";

    c->CutsceneStep = 1;                       // as a first-frame-only play leaves it before its frame
    Run("camera PlayCutsceneFromStart ;\n");
    EXPECT_TRUE(c->isCutscenePlaying());
    EXPECT_FLOAT_EQ(3.0f, cut.GetTime());
    EXPECT_EQ(1, CutsceneCameraFlag) << "the sound volumes take the cutscene level while it plays";
    c->update(1.0f);
    EXPECT_FLOAT_EQ(4.0f, cut.GetTime());
    Run("camera StopCutscene ;\n");
    EXPECT_EQ(0, CutsceneCameraFlag) << "stopped: the game's cutscene flag is down again";
    Run("camera PlayCutscene ;\n");
    EXPECT_EQ(1, CutsceneCameraFlag);
    Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\n");
    EXPECT_EQ(0, CutsceneCameraFlag);
    EXPECT_FALSE(c->isCutscenePlaying());
    EXPECT_EQ(0, c->CutsceneMode);
}

// The game statement queues camera shakes on the list that the frame's view reads, only
// while a game runs and as the list accepts them; handing the camera to a script or back
// empties the list.
TEST_F(ScriptCamera, QueuedShakesComeFromTheGameAndGoWithTheCutsceneCamera)
{
    const uint8_t option = QEngine->OptionFlags[CHC_CAMERASHAKE];
    QEngine->OptionFlags[CHC_CAMERASHAKE] = 1;
    int32_t flow = 1;
    GetScriptGameHooks().GameFlowState = &flow;
    GetCameraShakeList()->DeleteAllPointers();
    const struct {
        int32_t     Flow;
        const char* Operands;
        uint32_t    Queued;
    } cases[] = {
        { 1, "float f = 4.0 ;\nfloat a = 20.0 ;\nfloat d = 1.5 ;\nint e = 2 ;\n", 1 },
        { 0, "float f = 4.0 ;\nfloat a = 20.0 ;\nfloat d = 1.5 ;\nint e = 2 ;\n", 0 },    // no game runs
        { 1, "float f = 0.05 ;\nfloat a = 20.0 ;\nfloat d = 1.5 ;\nint e = 2 ;\n", 0 },   // too slow for the list
        { 1, "int f = 4 ;\nfloat a = 20.0 ;\nfloat d = 1.5 ;\nint e = 2 ;\n", 0 },        // a wrong type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Operands);
        GetCameraShakeList()->DeleteAllPointers();
        flow = c.Flow;
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Operands) + "game AddCameraShake f a d e ;\n");
        ASSERT_EQ(c.Queued, GetCameraShakeList()->ElementNum());
        if (c.Queued) {
            const CameraShakeRequest* r = (*GetCameraShakeList())[0];
            EXPECT_FLOAT_EQ(4.0f, r->Frequency);
            EXPECT_FLOAT_EQ(20.0f, r->Amplitude);
            EXPECT_FLOAT_EQ(1.5f, r->Duration);
            EXPECT_EQ(2, r->EnvelopeKind);
            EXPECT_FLOAT_EQ(0.0f, r->Elapsed);
        }
        EXPECT_EQ(c.Operands[0] == 'i',
                  Logged("Error! ScriptError: ESC_Game ESFG_AddCameraShake variables are wrong type or not init (4) (Camera.sal)"));
    }

    // Both ways through the cutscene camera leave no queued shake and no curve amplitude.
    flow = 1;
    for (const char* on : { "1", "0" }) {
        Run("float f = 4.0 ;\nfloat a = 20.0 ;\nfloat d = 0.0 ;\nint e = 0 ;\ngame AddCameraShake f a d e ;\n");
        ASSERT_EQ(1u, GetCameraShakeList()->ElementNum());
        GetCameraShakeOffset(&QEngine->Camera);   // the frame's view takes the amplitude from the list
        EXPECT_GT(QEngine->Camera.ShakeAmplitude, 0.0f);
        Run(std::string("int on = ") + on + " ;\ncamera SetCutSceneCamera on ;\n");
        EXPECT_EQ(0u, GetCameraShakeList()->ElementNum()) << on;
        EXPECT_EQ(0.0f, QEngine->Camera.ShakeAmplitude) << on;
    }
    GetScriptGameHooks().GameFlowState = nullptr;
    QEngine->OptionFlags[CHC_CAMERASHAKE] = option;
}

// A script that loads a cutscene and waits on it goes on at the file's resume time,
// once, when the playing cutscene's clock passes it.
TEST_F(ScriptCamera, AWaitingScriptGoesOnAtTheResumeTime)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 2;
    QDL_CameraController* c = GetCameraController();
    ASSERT_TRUE(WriteUtf16File(L"Resume.cutsc", L"Duration: 6 ResumeScriptAt: 2 Sequence: { Timestamp: 0 }\n"));
    CScriptSystem* s = Run("int r = 0 ;\nstr f = Resume.cutsc ;\ncamera LoadCutscene f ;\ncutScenePause 0 ;\nr = 1 ;\n");
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(SCRIPT_STATUS_WAITING, s->ScriptStatus);
    auto r = [&] { return s->IntStack.Entries[s->IntStack.FindUsed(L"r")].Value; };
    c->setCutscenePlaying(1);
    UpdateCutscene(&c->Cutscene, 1.5f);
    EXPECT_EQ(0, r()) << "before the resume time";
    UpdateCutscene(&c->Cutscene, 1.0f);
    EXPECT_EQ(1, r());
    EXPECT_NE(SCRIPT_STATUS_WAITING, s->ScriptStatus);
    UpdateCutscene(&c->Cutscene, 1.0f);
    EXPECT_EQ(1, r()) << "a resume time is passed once";
    c->setCutscenePlaying(0);
    c->Cutscene.Clear();
    QEngine->ApplicationKind = kind;
}

// A flight that acts on the town at a moment of its own: the waiting script goes on at the
// first resume time, rings the town hall's bell and waits again; at the second it ends. The
// bell rings once, for the script's seconds, only when the clock passes the first time.
TEST_F(ScriptCamera, TheFirstResumeTimeRingsTheTownHallBellAndTheScriptWaitsAgain)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 2;
    static std::vector<float> rung;
    rung.clear();
    const ScriptGameHooks saved = GetScriptGameHooks();
    GetScriptGameHooks().SetTownHallBell = [](bool on, float seconds) { rung.push_back(on ? seconds : -1.0f); };
    QDL_CameraController* c = GetCameraController();
    ASSERT_TRUE(WriteUtf16File(L"Bell.cutsc", L"Duration: 10 ResumeScriptAt: 5 ResumeScriptAt: 9.5 Sequence: { Timestamp: 0 }\n"));
    CScriptSystem* s = Run("int r = 0 ;\nstr f = Bell.cutsc ;\ncamera LoadCutscene f ;\ncutScenePause 0 ;\n"
                           "game PlayTownHallBell 3 ;\ncutScenePause 0 ;\nr = 1 ;\n");
    ASSERT_NE(nullptr, s);
    auto r = [&] { return s->IntStack.Entries[s->IntStack.FindUsed(L"r")].Value; };
    c->setCutscenePlaying(1);
    struct Step {
        float              Dt;
        std::vector<float> Rung;               // the bell's calls so far: seconds, -1 for a stop
        int                Done;               // the script's end reached
    };
    const Step steps[] = { { 4.9f, {}, 0 }, { 0.2f, { 3.0f }, 0 }, { 4.0f, { 3.0f }, 0 }, { 0.5f, { 3.0f }, 1 } };
    for (const Step& step : steps) {
        UpdateCutscene(&c->Cutscene, step.Dt);
        SCOPED_TRACE(c->Cutscene.GetTime());
        EXPECT_EQ(step.Rung, rung);
        EXPECT_EQ(step.Done, r());
        EXPECT_EQ(step.Done == 0, s->ScriptStatus == SCRIPT_STATUS_WAITING);
    }
    c->setCutscenePlaying(0);
    c->Cutscene.Clear();
    GetScriptGameHooks() = saved;
    QEngine->ApplicationKind = kind;
}

// "LoadCutscene": a missing file changes nothing; a file that opens is read into the
// controller's cutscene, which the running script then owns and waits on.
TEST_F(ScriptCamera, LoadCutsceneReadsTheFileIntoTheController)
{
    QDL_CameraController* c = GetCameraController();
    c->Cutscene.Duration = 8.0f;
    DeleteFileW(L"Missing.cutsc");
    Run("str f = Missing.cutsc ;\ncamera LoadCutscene f ;\n");
    EXPECT_EQ(0, GetScriptCameraState().CutsceneLoaded);
    EXPECT_FLOAT_EQ(8.0f, c->Cutscene.GetDuration());

    ASSERT_TRUE(WriteUtf16File(L"Shot.cutsc", L"KeyName: Shot Duration: 6 ResumeScriptAt: 2 Sequence: { Timestamp: 0 }\n"));
    c->setCutscenePlaying(1);
    CScriptSystem* s = Run("str f = Shot.cutsc ;\ncamera LoadCutscene f ;\n");
    EXPECT_FLOAT_EQ(6.0f, c->Cutscene.GetDuration());
    EXPECT_STREQ(L"Shot", c->Cutscene.KeyName);
    EXPECT_TRUE(c->Cutscene.HasSequences());
    EXPECT_EQ(s, c->Cutscene.OwnerScript) << "resumed at the file's resume times";
    EXPECT_FALSE(c->isCutscenePlaying());
    EXPECT_EQ(1, GetScriptCameraState().CutsceneLoaded);
    EXPECT_EQ(s, GetScriptCameraState().CutsceneOwner);

    Run("int f = 3 ;\ncamera LoadCutscene f ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_LoadCutscene var0 is wrong type (1) (Camera.sal)"));
}
