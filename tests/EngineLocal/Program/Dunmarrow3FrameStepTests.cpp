#include "Dunmarrow3FrameStep.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "TestFiles.h"
#include "LogCapture.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Controls.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"

#include "QE_TextList.h"
#include "QE_StaticMeshList.h"
#include "QDL2_DrawLoadingScreen.h"
#include "QE_GUI_Layers.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "Morvane_Player.h"
#include <gtest/gtest.h>

#include <string>
#include "Morvane_Census.h"
#include "GamePanelsEnvironment.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <string>
#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

// The worker threads run for the whole program, as in the game: in-game frames hand
// them work and wait for it.
class WorkerThreadsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The texture manager belongs to the root object, which each test remakes: the
        // thread starts with a root of its own and is held until a frame resumes it.
        QEngine = new QE_EngineGlobalClass();
        ASSERT_TRUE(GlobalThreads.StartThreads());
        GlobalThreads.SoundManager.Work = 0;   // it reads the root object, which each test remakes
        GlobalThreads.HoldTextureAndMeshThread();
        delete QEngine;
        QEngine = nullptr;
    }
    void TearDown() override
    {
        GlobalThreads.RaiseStopFlags();
        GlobalThreads.StopSoundManagerThread();
        GlobalThreads.Dispatcher.WaitForThreads();
    }
};
::testing::Environment* const Threads = AddFileTestEnvironment(new WorkerThreadsEnvironment);

// Polls until the condition holds or two seconds have passed.
template <typename Condition>
bool WaitUntil(Condition condition)
{
    for (int i = 0; i < 2000 && !condition(); i++) {
        Sleep(1);
    }
    return condition();
}

// A scripted clock: every reading returns the current time and then moves it on by
// ReadStepMs (the cost of one spin turn); every sleep moves it on by its length.
struct FakeClock {
    static uint32_t NowValue;
    static uint32_t ReadStepMs;
    static int32_t  Sleeps;

    static uint32_t Now()
    {
        uint32_t now = NowValue;
        NowValue += ReadStepMs;
        return now;
    }
    static void Sleep(uint32_t ms)
    {
        Sleeps++;
        NowValue += ms;
    }
};
uint32_t FakeClock::NowValue = 0;
uint32_t FakeClock::ReadStepMs = 0;
int32_t  FakeClock::Sleeps = 0;

class FrameTimer : public ::testing::Test {
protected:
    QE_EngineGlobalClass* Engine = nullptr;
    FrameClock            SavedClock;

    void SetUp() override
    {
        SavedClock = FrameTimerClock;
        FrameTimerClock = { FakeClock::Now, FakeClock::Sleep };
        FakeClock::NowValue = 5000;
        FakeClock::ReadStepMs = 1;
        FakeClock::Sleeps = 0;
        Engine = new QE_EngineGlobalClass();
        QEngine = Engine;
        Engine->NebulaSphereMesh = AddMeshSlot();  // the debug spheres' mesh, as the engine registers it
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.ResynchroniseRequest = 0;
        // The frames' town has no villagers: game over counts as shown already, so that the
        // game update of an in-game frame does not end the town and lock it.
        GameGlobal.GameOverShown = 1;
        GameGlobal.GameOverLock = 0;
    }

    void TearDown() override
    {
        GameGlobal.GameOverShown = 0;
        GameGlobal.GameOverLock = 0;
        FrameTimerClock = SavedClock;
        GlobalThreads.HoldTextureAndMeshThread();   // a frame may have resumed it
        QEngine = nullptr;
        delete Engine;
    }

    // The first frame takes the clock's start; the next frame's work then takes workMs
    // from the last reading.
    void StartClockAndWork(uint32_t workMs)
    {
        UpdateFrameTimer(Engine);
        WorkFor(workMs);
        FakeClock::Sleeps = 0;
    }

    // The frame's work: the clock moves on by workMs from its last reading.
    static void WorkFor(uint32_t workMs) { FakeClock::NowValue += workMs - FakeClock::ReadStepMs; }
};

}   // namespace

TEST_F(FrameTimer, FirstFrameLastsAtLeastTheShortestFrame)
{
    Engine->MinFrameTime = 1.0f / 60.0f;
    UpdateFrameTimer(Engine);
    // Readings at 5000 (start), 5001 ... 5017: the first one at or past 16.67 ms.
    EXPECT_NEAR(0.017f, Engine->FrameDelta, 1e-6f);
    EXPECT_EQ(5000u, Engine->ClockStartTick);
}

TEST_F(FrameTimer, CapSleepsOnlyInItsFirstTenth)
{
    struct Case {
        uint32_t WorkMs;
        int32_t  Sleeps;
        float    Delta;
    };
    // At 60 frames a second the tenth is 1.67 ms. After 1 ms of work: one sleep of 1 ms
    // (3 ms have passed with the reading), then spinning in 1 ms readings to 17 ms.
    // After 2 ms: spinning from the start, readings at 2, 3 ... 17 ms.
    const Case cases[] = { { 1, 1, 0.017f }, { 2, 0, 0.017f }, { 30, 0, 0.030f } };
    for (const Case& c : cases) {
        Engine->ClockStartTick = 0;
        Engine->ClockSeconds = 0.0;
        Engine->MinFrameTime = 1.0f / 60.0f;
        StartClockAndWork(c.WorkMs);
        UpdateFrameTimer(Engine);
        EXPECT_EQ(c.Sleeps, FakeClock::Sleeps) << c.WorkMs << " ms";
        EXPECT_NEAR(c.Delta, Engine->FrameDelta, 1e-6f) << c.WorkMs << " ms";
        EXPECT_EQ(Engine->FrameDelta, Engine->RealFrameDelta);
    }
}

TEST_F(FrameTimer, StallOfMoreThanASecondCountsAsOneFrameAt30)
{
    const uint32_t stalls[] = { 1001, 3000, 60000 };
    for (uint32_t stall : stalls) {
        StartClockAndWork(stall);
        UpdateFrameTimer(Engine);
        EXPECT_NEAR(1.0f / 30.0f, Engine->FrameDelta, 1e-6f) << stall;
    }
    StartClockAndWork(1000);   // exactly one second is kept
    UpdateFrameTimer(Engine);
    EXPECT_NEAR(1.0f, Engine->FrameDelta, 1e-6f);
}

TEST_F(FrameTimer, MeanIsRenewedEveryThirtyFrames)
{
    Engine->MinFrameTime = 0.005f;
    UpdateFrameTimer(Engine);              // the first frame: readings 5000 ... 5005, a 5 ms sample
    FakeClock::ReadStepMs = 0;             // from here every frame is 20 ms, past the cap
    FakeClock::NowValue -= 1;
    for (int frame = 2; frame <= 30; frame++) {
        FakeClock::NowValue += 20;
        UpdateFrameTimer(Engine);
        EXPECT_EQ(0.0f, Engine->MeanFrameDelta) << frame;
    }
    FakeClock::NowValue += 20;
    UpdateFrameTimer(Engine);              // frame 31: (0.005 + 29 x 0.020) / 30
    EXPECT_NEAR(0.0195f, Engine->MeanFrameDelta, 1e-6f);
    EXPECT_EQ(1, Engine->FrameSampleCount);
    for (int frame = 32; frame <= 61; frame++) {
        FakeClock::NowValue += 20;
        UpdateFrameTimer(Engine);
    }
    EXPECT_NEAR(0.020f, Engine->MeanFrameDelta, 1e-6f);
    EXPECT_NEAR(0.005 + 60 * 0.020, Engine->RunTime, 1e-9);
}

TEST_F(FrameTimer, GameTimeFollowsTheSpeedLevel)
{
    struct Case {
        bool    InGame;
        uint8_t RealTime;
        float   TimeScale;
        int32_t Speed;
        float   GameDelta;                 // multiples of FrameDelta = 0.01
        float   Damped;
        float   Animation;                 // the speed level's scale and damping, paused or not
    };
    const Case cases[] = {
        { false, 0, 1.0f,  0, 0.0f,   0.0f,    0.0f },     // no game: game time stands
        { true,  0, 1.0f,  0, 0.01f,  0.01f,   0.01f },
        { true,  0, 2.0f,  1, 0.02f,  0.0132f, 0.0132f },
        { true,  0, 5.0f,  2, 0.05f,  0.025f,  0.025f },
        { true,  0, 10.0f, 3, 0.1f,   0.033f,  0.033f },
        { true,  0, 50.0f, 4, 0.5f,   0.01f,   0.01f },
        { true,  0, 0.0f,  2, 0.0f,   0.0f,    0.025f },   // paused: models still move
        { true,  1, 5.0f,  2, 0.01f,  0.01f,   0.025f },   // real-time game
    };
    for (const Case& c : cases) {
        Engine->FrameDelta = 0.01f;
        Engine->RealTimeGame = c.RealTime;
        Engine->TimeScale = c.TimeScale;
        Engine->GameSpeed = c.Speed;
        UpdateGameTime(Engine, c.InGame);
        EXPECT_NEAR(c.GameDelta, Engine->GameDelta, 1e-6f) << c.Speed << " " << c.TimeScale;
        EXPECT_NEAR(c.Damped, Engine->DampedGameDelta, 1e-6f) << c.Speed << " " << c.TimeScale;
        EXPECT_NEAR(c.Animation, Engine->AnimationDelta, 1e-6f) << c.Speed << " " << c.TimeScale;
    }
    // Paused in a real-time game: the game delta keeps its last value.
    Engine->RealTimeGame = 1;
    Engine->GameDelta = 0.02f;
    Engine->TimeScale = 0.0f;
    UpdateGameTime(Engine, true);
    EXPECT_EQ(0.02f, Engine->GameDelta);
    EXPECT_EQ(0.01f, Engine->DampedGameDelta);
}

TEST_F(FrameTimer, FocusFreezesFullScreenAndWindowsUnlessTheyRunInBackground)
{
    struct Case {
        uint8_t Active;
        int     WindowType;
        uint8_t Background;
        bool    Frozen;
    };
    const Case cases[] = {
        { 1, 0, 0, false }, { 0, 0, 0, true }, { 0, 0, 1, true },
        { 0, 1, 0, true },  { 0, 1, 1, false }, { 1, 1, 0, false },
    };
    for (const Case& c : cases) {
        Engine->WindowFocused = c.Active;
        Engine->WindowType = c.WindowType;
        Engine->OptionFlags[CHC_RUNGAMEINBACKGROUND] = c.Background;
        EXPECT_EQ(c.Frozen, IsFrameFrozen(Engine)) << (int)c.Active << c.WindowType << (int)c.Background;
    }
}

TEST_F(FrameTimer, FrontEndFrameKeepsGameTimeStillAndHandsPathWork)
{
    StartClockAndWork(20);
    Engine->RunTime = 4.0;
    GlobalThreads.Assembly.SlowIdle = 0;
    const uint32_t passesBefore = GlobalThreads.HumansPaths.Passes.load();
    StepFrame();
    EXPECT_EQ(0.0f, Engine->FrameDelta);
    EXPECT_EQ(0.0f, Engine->GameDelta);
    EXPECT_EQ(0.0f, Engine->DampedGameDelta);
    EXPECT_NEAR(0.020f, Engine->RealFrameDelta, 1e-6f);
    EXPECT_EQ(4.0, Engine->RunTime);
    EXPECT_EQ(1, Engine->FrameCounter);
    // The humans-paths thread takes the frame's work: it runs a pass and lowers Work.
    EXPECT_TRUE(WaitUntil([&] { return GlobalThreads.HumansPaths.Passes.load() > passesBefore
                                      && GlobalThreads.HumansPaths.Work == 0; }));
    EXPECT_EQ(1, (uint8_t)GlobalThreads.Assembly.SlowIdle);   // raised again once the work was collected
}

TEST_F(FrameTimer, InGameFrameRunsGameTimeAndAddsTheFrameStepOnce)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    Engine->TimeScale = 5.0f;
    Engine->GameSpeed = 2;
    StartClockAndWork(20);
    Engine->AddFrameStep = 1;
    StepFrame();
    float frame = 0.020f + 1.0f / 60.0f;
    EXPECT_NEAR(frame, Engine->FrameDelta, 1e-6f);
    EXPECT_NEAR(frame * 5.0f, Engine->GameDelta, 1e-5f);
    EXPECT_NEAR(frame * 2.5f, Engine->DampedGameDelta, 1e-5f);
    EXPECT_EQ(0, Engine->AddFrameStep);

    WorkFor(20);
    StepFrame();
    EXPECT_NEAR(0.020f, Engine->FrameDelta, 1e-6f);
    EXPECT_EQ(2, Engine->FrameCounter);
}

TEST_F(FrameTimer, FrozenFrameMeasuresButStepsNothing)
{
    Engine->WindowFocused = 0;
    Engine->WindowType = 0;
    GameGlobal.GameFlowState = EGPS_INGAME;
    StartClockAndWork(20);
    Engine->RunTime = 2.5;
    StepFrame();
    EXPECT_EQ(0.0f, Engine->FrameDelta);
    EXPECT_NEAR(0.020f, Engine->RealFrameDelta, 1e-6f);
    EXPECT_EQ(2.5, Engine->RunTime);
    EXPECT_EQ(0, Engine->FrameCounter);
}

TEST_F(FrameTimer, InGameFrameWaitsForTheWorkItHandedOut)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    CMVOrvaneOrchard* orchard = GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
    StartClockAndWork(20);
    StepFrame();
    // Rendering starts only after the three update threads have lowered their work.
    EXPECT_EQ(0, (uint8_t)GlobalThreads.Assembly.Work);
    EXPECT_EQ(0, (uint8_t)GlobalThreads.AnimalPaths.Work);
    EXPECT_EQ(0, (uint8_t)GlobalThreads.AmbientSky.Work);
    EXPECT_EQ(1, orchard->AssemblyRefreshCount);
    EXPECT_EQ(1, (uint8_t)GlobalThreads.Assembly.FastIdle);
    EXPECT_EQ(1, (uint8_t)GlobalThreads.Assembly.SlowIdle);
    GameGlobal.Orchards.DeleteAllPointers();
}

TEST_F(FrameTimer, ResynchronisingFrameGivesTheAssemblyThreadAPass)
{
    // Enough orchards that the pass outlasts the rest of the frame: it must have ended
    // when the frame returns, since the next update clears the lists it walks.
    for (int i = 0; i < 20000; i++) {
        GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
    }
    GameGlobal.ResynchroniseRequest = 1;
    StartClockAndWork(20);
    StepFrame();
    EXPECT_EQ(1, (uint8_t)GlobalThreads.TextureAndMesh.Work);
    EXPECT_EQ(1, Engine->FrameCounter);
    EXPECT_EQ(0, (uint8_t)GlobalThreads.Assembly.Work);
    EXPECT_EQ(1, GameGlobal.Orchards[0]->AssemblyRefreshCount);
    EXPECT_EQ(1, GameGlobal.Orchards[GameGlobal.Orchards.ElementNum() - 1]->AssemblyRefreshCount);
    WaitUntilWorkDone(GlobalThreads.Assembly);   // without the frame's own wait, before the list goes
    GameGlobal.ResynchroniseRequest = 0;
    GameGlobal.Orchards.DeleteAllPointers();
}

TEST_F(FrameTimer, LoadingScreenIsRaisedOnceAndLoweredByTheNextFrame)
{
    GlobalThreads.ProgressBar.Work = 0;
    StartLoadingScreen(100.0f);
    EXPECT_EQ(1, (uint8_t)GlobalThreads.ProgressBar.Work);
    StartLoadingScreen(200.0f);
    EXPECT_EQ(200.0f, LoadingProgress);
    EXPECT_EQ(1, (uint8_t)GlobalThreads.ProgressBar.Work);
    StartClockAndWork(20);
    StepFrame();
    EXPECT_EQ(0, (uint8_t)GlobalThreads.ProgressBar.Work);
}

std::vector<std::string> RecordedSteps;
void RecordStep(const char* step)
{
    RecordedSteps.push_back(step);
}

namespace {

// The steps every unfrozen frame runs before it chooses its path.
const std::vector<std::string> FrameHead = {
    "UpdateFrameTimer", "UpdateGameTime", "UpdateInput", "UpdateDebugLines", "UpdateGameCamera",
    "ResetDeveloperCounters", "GameUpdate", "KeepDeveloperCounters", "UpdateEditorDebugSpheres",
    "UpdateChurchBellTimer", "UpdateGameMusic" };
const std::vector<std::string> NormalTail = {
    "NormalPath", "WaitForUpdateThreads", "Render", "WorldUpkeep", "ResetGuiLayerBuffers", "PresentFrame",
    "LoadNewGamePreUpdate", "UpdateTutorialSteps", "ClearOneFrameFlags", "ServeStateDumpRequest" };
const std::vector<std::string> ResynchronisingTail = {
    "ResynchronisingPath", "ResynchroniseThreads", "ResetGuiLayerBuffers", "LoadNewGamePreUpdate", "ClearOneFrameFlags",
    "ServeStateDumpRequest" };

std::vector<std::string> Steps(std::vector<std::string> head, const std::vector<std::string>& middle,
                               const std::vector<std::string>& tail)
{
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}   // namespace

// One frame's steps, recorded as they run, against the frame's order; and the game time
// each path leaves.
TEST_F(FrameTimer, OneFrameRunsItsStepsInOrder)
{
    struct Case {
        const char*              Name;
        int32_t                  FlowState;
        uint8_t                  Active;
        uint8_t                  Resynchronise;
        uint8_t                  TestModeConsole;  // developer test mode with the console (panel 56) open
        bool                     GameTimeRuns;
        std::vector<std::string> Steps;
    };
    const std::vector<std::string> ambience = { "UpdateAmbienceByCameraHeight" };
    const Case cases[] = {
        { "in game", EGPS_INGAME, 1, 0, 0, true, Steps(FrameHead, ambience, NormalTail) },
        { "front end", EGPS_MAINMENU, 1, 0, 0, false, Steps(FrameHead, {}, NormalTail) },
        { "resynchronising", EGPS_INGAME, 1, 1, 0, true, Steps(FrameHead, ambience, ResynchronisingTail) },
        { "test mode", EGPS_INGAME, 1, 0, 1, false, Steps(FrameHead, ambience, NormalTail) },
        { "frozen", EGPS_INGAME, 0, 0, 0, false,
          { "UpdateFrameTimer", "FinalPostPass", "PresentFrame", "ClearOneFrameFlags", "ServeStateDumpRequest" } },
    };
    ASSERT_EQ(0u, GetPanelList()->ElementNum());
    for (int id = 0; id <= 56; id++) {
        GetPanelList()->Add(new CGuiPanel());
    }
    FrameStepTrace = RecordStep;
    for (const Case& c : cases) {
        GameGlobal.GameFlowState = c.FlowState;
        GameGlobal.ResynchroniseRequest = c.Resynchronise;
        GameGlobal.DeveloperTestMode = c.TestModeConsole;
        (*GetPanelList())[56]->Visible = c.TestModeConsole != 0;
        Engine->WindowFocused = c.Active;
        Engine->WindowType = 0;
        Engine->TimeScale = 1.0f;
        StartClockAndWork(20);
        Engine->RunTime = 3.0;
        RecordedSteps.clear();
        StepFrame();
        EXPECT_EQ(RecordedSteps, c.Steps) << c.Name;
        EXPECT_EQ(c.GameTimeRuns, Engine->FrameDelta > 0.0f) << c.Name;
        EXPECT_EQ(c.GameTimeRuns, Engine->RunTime > 3.0) << c.Name;
        EXPECT_NEAR(0.020f, Engine->RealFrameDelta, 1e-6f) << c.Name;
    }
    FrameStepTrace = nullptr;
    GameGlobal.ResynchroniseRequest = 0;
    GameGlobal.DeveloperTestMode = 0;
    Engine->WindowFocused = 1;
    GetPanelList()->DeleteAllPointers();
}

// While game over holds the town the tutorial's steps wait: its current page, shown again
// whenever it is hidden, would come back over the game-over panel. The frame runs them
// again once the lock is gone.
TEST_F(FrameTimer, GameOverHoldsTheTutorialsSteps)
{
    ASSERT_EQ(0u, GetPanelList()->ElementNum());
    for (int id = 0; id <= 56; id++) {
        GetPanelList()->Add(new CGuiPanel());
    }
    FrameStepTrace = RecordStep;
    GameGlobal.GameFlowState = EGPS_INGAME;
    Engine->WindowFocused = 1;
    Engine->WindowType = 0;
    Engine->TimeScale = 1.0f;
    for (uint8_t lock : { (uint8_t)1, (uint8_t)0 }) {
        GameGlobal.GameOverLock = lock;
        StartClockAndWork(20);
        RecordedSteps.clear();
        StepFrame();
        const bool ran = std::find(RecordedSteps.begin(), RecordedSteps.end(), "UpdateTutorialSteps") != RecordedSteps.end();
        EXPECT_EQ(lock == 0, ran) << "game-over lock " << (int)lock;
        EXPECT_NE(RecordedSteps.end(), std::find(RecordedSteps.begin(), RecordedSteps.end(), "PresentFrame"))
            << "the frame was not drawn with the lock " << (int)lock;
    }
    FrameStepTrace = nullptr;
    GameGlobal.GameOverLock = 0;
    GetPanelList()->DeleteAllPointers();
}

namespace {
// The poll sees mouse activity.
void RaiseMouseActivityInPoll(const char* step)
{
    if (std::string(step) == "UpdateInput") {
        Input.keyboardMouseActivity = 1;
    }
}
}   // namespace

// In camera mode 4 the mouse moves the camera, which is no activity of the keyboard and
// mouse: the poll's flag keeps its value, while the window is active.
TEST_F(FrameTimer, FreeCameraKeepsTheMouseActivityFlag)
{
    struct Case {
        int32_t CameraMode;
        uint8_t Active;
        uint8_t FlagAfter;
    };
    const Case cases[] = { { 4, 1, 0 }, { 0, 1, 1 }, { 3, 1, 1 }, { 4, 0, 1 } };
    FrameStepTrace = RaiseMouseActivityInPoll;
    for (const Case& c : cases) {
        GameGlobal.CameraMode = c.CameraMode;
        Engine->WindowFocused = c.Active;
        Engine->WindowType = 1;                    // a window that runs in the background
        Engine->OptionFlags[CHC_RUNGAMEINBACKGROUND] = 1;
        Input.keyboardMouseActivity = 0;
        StartClockAndWork(20);
        StepFrame();
        EXPECT_EQ(c.FlagAfter, Input.keyboardMouseActivity) << c.CameraMode << " " << (int)c.Active;
    }
    FrameStepTrace = nullptr;
    GameGlobal.CameraMode = 0;
    Engine->WindowFocused = 1;
    Engine->WindowType = 0;
    Input.keyboardMouseActivity = 0;
}

// Every frame, a frozen one too, ends with the new-game-started flag and the renderer's
// one-frame draw-log request lowered.
TEST_F(FrameTimer, EveryFrameEndsWithTheOneFrameFlagsCleared)
{
    const uint8_t activeStates[] = { 1, 0 };
    for (uint8_t active : activeStates) {
        Engine->WindowFocused = active;
        Engine->WindowType = 0;
        GameGlobal.NewGameStarted = 1;
        GetRenderDevice()->LogDrawCalls = 1;
        StartClockAndWork(20);
        StepFrame();
        EXPECT_EQ(0, GameGlobal.NewGameStarted) << (int)active;
        EXPECT_EQ(0, GetRenderDevice()->LogDrawCalls) << (int)active;
    }
    Engine->WindowFocused = 1;
}

// The counts raised during the game update are the frame's previous-frame values; what
// was counted before the frame began does not leak into them.
namespace {
void CountDuringUpdate(const char* step)
{
    if (std::string(step) == "GameUpdate") {
        DeveloperCounters.Current[3] += 7;
    }
}
}   // namespace

TEST_F(FrameTimer, DeveloperCountersKeepWhatTheUpdateCounted)
{
    DeveloperCounters.Current[3] = 5;
    DeveloperCounters.Current[0] = 2;
    DeveloperCounters.Previous[1] = 9;
    FrameStepTrace = CountDuringUpdate;
    StartClockAndWork(20);
    StepFrame();
    FrameStepTrace = nullptr;
    EXPECT_EQ(7, DeveloperCounters.Previous[3]);
    EXPECT_EQ(0, DeveloperCounters.Previous[0]);
    EXPECT_EQ(0, DeveloperCounters.Previous[1]);
    StartClockAndWork(20);
    StepFrame();                                   // a frame that counts nothing
    EXPECT_EQ(0, DeveloperCounters.Previous[3]);
}

namespace {
std::vector<int32_t> StoppedSounds;
void RecordStoppedSound(int32_t soundId)
{
    StoppedSounds.push_back(soundId);
}
}   // namespace

// The church bell's loop ends in the frame in which its timer runs out, on the real time.
TEST_F(FrameTimer, TheChurchBellEndsInTheFrameItsTimerRunsOut)
{
    void (*saved)(int32_t) = CensusServicesTable.StopChurchBell;
    CensusServicesTable.StopChurchBell = RecordStoppedSound;
    StoppedSounds.clear();
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.Player.ChurchBellTimer = 0.015f;
    GameGlobal.Player.ChurchBellSoundId = 7;
    StartClockAndWork(20);
    StepFrame();
    EXPECT_EQ(std::vector<int32_t>{ 7 }, StoppedSounds);
    EXPECT_EQ(0.0f, GameGlobal.Player.ChurchBellTimer);
    CensusServicesTable.StopChurchBell = saved;
}

// Both paths leave the five GUI-layer buffers empty, each with its layer's texture.
TEST_F(FrameTimer, FrameEmptiesTheGuiLayerBuffers)
{
    std::vector<GuiLayer*> layers;
    for (GuiLayer& layer : GuiSpriteLayers) {
        layers.push_back(&layer);
    }
    for (GuiLayer& layer : GuiEffectLayers) {
        layers.push_back(&layer);
    }
    ASSERT_EQ(5u, layers.size());
    const uint8_t resynchronise[] = { 0, 1 };
    for (uint8_t request : resynchronise) {
        for (size_t i = 0; i < layers.size(); i++) {
            layers[i]->TextureId = 10 + (int32_t)i;
            layers[i]->Buffer.Reset();
            layers[i]->Buffer.VertexCount = 6;     // a frame's quads, drawn with another texture
            layers[i]->Buffer.SetTextureId(99);
            ASSERT_EQ(2u, layers[i]->Buffer.Runs.ElementNum());
        }
        GameGlobal.ResynchroniseRequest = request;
        StartClockAndWork(20);
        StepFrame();
        for (size_t i = 0; i < layers.size(); i++) {
            EXPECT_EQ(0, layers[i]->Buffer.VertexCount) << i << " " << (int)request;
            ASSERT_EQ(1u, layers[i]->Buffer.Runs.ElementNum()) << i;
            EXPECT_EQ(10 + (int32_t)i, layers[i]->Buffer.Runs[0]->TextureId) << i << " " << (int)request;
        }
    }
    GameGlobal.ResynchroniseRequest = 0;
    for (GuiLayer* layer : layers) {
        layer->TextureId = -1;
    }
}

// The request of the script camera's leave is served by one resynchronising frame; the
// frames after it take the normal path and render again.
TEST_F(FrameTimer, AResynchroniseRequestIsServedByOneFrame)
{
    FrameStepTrace = RecordStep;
    StartClockAndWork(20);
    StepFrame();
    GameGlobal.ResynchroniseRequest = 1;
    const char* const paths[] = { "ResynchronisingPath", "NormalPath", "NormalPath" };
    for (const char* path : paths) {
        WorkFor(20);
        RecordedSteps.clear();
        StepFrame();
        EXPECT_NE(std::find(RecordedSteps.begin(), RecordedSteps.end(), path), RecordedSteps.end()) << path;
        EXPECT_EQ(0, GameGlobal.ResynchroniseRequest);
    }
    FrameStepTrace = nullptr;
}

// A camera that moves 5,000 units or more in one frame takes the resynchronising path.
TEST_F(FrameTimer, CameraJumpResynchronisesTheThreads)
{
    struct Case {
        float       Jump;
        const char* Path;
    };
    const Case cases[] = { { 4999.0f, "NormalPath" }, { 5000.0f, "ResynchronisingPath" }, { 0.0f, "NormalPath" } };
    FrameStepTrace = RecordStep;
    StartClockAndWork(20);
    StepFrame();                                   // the position of the first frame is the start
    for (const Case& c : cases) {
        Engine->Camera.Position.x += c.Jump;
        WorkFor(20);
        RecordedSteps.clear();
        StepFrame();
        EXPECT_NE(std::find(RecordedSteps.begin(), RecordedSteps.end(), c.Path), RecordedSteps.end()) << c.Jump;
    }
    FrameStepTrace = nullptr;
}

// Raising and lowering the loading screen shows the loading panel's background and hint;
// a panel without them names the missing controls.
TEST_F(FrameTimer, LoadingScreenShowsItsBackgroundAndHint)
{
    CGuiPanel* panel = GetLoadingPanel();
    ASSERT_EQ(panel->SpriteHolder.ElementNum(), 0u);
    ASSERT_EQ(panel->Label.ElementNum(), 0u);
    {
        LogCapture log;
        GlobalThreads.ProgressBar.Work = 0;
        StartLoadingScreen(100.0f);
        EXPECT_TRUE(log.Contains("Error!! GetSpriteHolder:<SPR_LoadingBackground> in panel <"));
        EXPECT_TRUE(log.Contains("Error!!! GetLabelId <LAB_LOADING_SCREEN_MESSAGE> <"));
        StartClockAndWork(20);
        StepFrame();
    }
    CSpriteHolder* background = panel->SpriteHolder.Add(new CSpriteHolder);
    copywchar(L"SPR_LoadingBackground", background->KeyName);
    CLabel* hint = panel->Label.Add(new CLabel);
    copywchar(L"LAB_LOADING_SCREEN_MESSAGE", hint->KeyName);
    for (int pass = 0; pass < 2; pass++) {         // raised, then lowered by the next frame
        background->Visible = false;
        hint->Visible = false;
        if (pass == 0) {
            StartLoadingScreen(100.0f);
        } else {
            StartClockAndWork(20);
            StepFrame();
            EXPECT_EQ(0, (uint8_t)GlobalThreads.ProgressBar.Work);
        }
        EXPECT_TRUE(background->Visible) << pass;
        EXPECT_TRUE(hint->Visible) << pass;
    }
    // The start-up's raise, after its pre-load screen, leaves them as they are.
    background->Visible = false;
    hint->Visible = false;
    StartLoadingScreen(100.0f, false);
    EXPECT_EQ(1, (uint8_t)GlobalThreads.ProgressBar.Work);
    EXPECT_FALSE(background->Visible);
    EXPECT_FALSE(hint->Visible);
    GlobalThreads.ProgressBar.Work = 0;
    panel->SpriteHolder.DeleteAllPointers();
    panel->Label.DeleteAllPointers();
}

// The loading screen's thread draws the loading panel under the render lock. Raising the
// screen and the frame's lowering of it edit the panel (the hint, the background and the
// hint's visibility) under that lock too: while a frame of the screen is being drawn (the
// lock held here by a thread of the test), neither touches the panel, and each does its
// edit once the frame is through.
TEST_F(FrameTimer, TheLoadingPanelIsEditedOnlyBetweenFramesOfTheLoadingScreen)
{
    CGuiPanel* panel = GetLoadingPanel();
    CSpriteHolder* background = panel->SpriteHolder.Add(new CSpriteHolder);
    copywchar(L"SPR_LoadingBackground", background->KeyName);
    CLabel* hint = panel->Label.Add(new CLabel);
    copywchar(L"LAB_LOADING_SCREEN_MESSAGE", hint->KeyName);
    struct Case {
        const char* Name;
        uint8_t     WorkBefore;
        void      (*Edit)();
        uint8_t     WorkAfter;
    };
    const Case cases[] = {
        { "raised", 0, [] { StartLoadingScreen(100.0f); }, 1 },
        { "lowered", 1, [] { LowerLoadingScreen(); }, 0 },
    };
    for (const Case& c : cases) {
        GlobalThreads.ProgressBar.Work = c.WorkBefore;
        background->Visible = false;
        hint->Visible = false;
        std::atomic<bool> drawing{false};
        std::atomic<bool> frameDone{false};
        std::thread frame([&] {                // a frame of the loading screen
            GlobalRenderLock.Lock(__FILE__, __LINE__);
            drawing = true;
            while (!frameDone) {
                Sleep(1);
            }
            GlobalRenderLock.Unlock();
        });
        ASSERT_TRUE(WaitUntil([&] { return drawing.load(); }));
        std::atomic<bool> edited{false};
        std::thread edit([&] {
            c.Edit();
            edited = true;
        });
        for (int i = 0; i < 100 && !background->Visible && !edited; i++) {
            Sleep(1);
        }
        EXPECT_FALSE(background->Visible) << c.Name << ": the panel was edited while a frame was drawn";
        EXPECT_FALSE(hint->Visible) << c.Name;
        EXPECT_FALSE(edited) << c.Name;
        frameDone = true;
        frame.join();
        edit.join();
        EXPECT_TRUE(background->Visible) << c.Name;
        EXPECT_TRUE(hint->Visible) << c.Name;
        EXPECT_EQ(c.WorkAfter, (uint8_t)GlobalThreads.ProgressBar.Work) << c.Name;
    }
    GlobalThreads.ProgressBar.Work = 0;
    panel->SpriteHolder.DeleteAllPointers();
    panel->Label.DeleteAllPointers();
}

// Each phase is logged only above its own limit: 8 of the game update above 0.00333 s,
// the other update phases above 0.002 s, the draw phases above 0.003333 s.
TEST_F(FrameTimer, SlowPhasesAreLoggedAboveTheirLimits)
{
    struct Case {
        int         Slot;
        double      Seconds;
        const char* Line;                  // null: no line
    };
    const Case cases[] = {
        { 30 + 3, 0.0021, "SLOW!!! GameUpdate:3, 0.00210" },
        { 30 + 4, 0.0019, nullptr },
        { 30 + 8, 0.0030, nullptr },
        { 30 + 9, 0.0025, "SLOW!!! GameUpdate:9, 0.00250" },
        { 60 + 0, 0.0040, "SLOW!!! GameDraw:0, 0.00400" },
        { 60 + 11, 0.0030, nullptr },
        { 21, 0.0050, "SLOW!!! VideoManagerUpdate: 0.00500" },
        { 28, 0.0034, "SLOW!!! Update_Characters_Assembly: 0.00340" },
        { 27, 0.0010, nullptr },
    };
    for (int slot = 21; slot < 90; slot++) {
        SetProfileTime(slot, 0.0);
    }
    for (const Case& c : cases) {
        SetProfileTime(c.Slot, c.Seconds);
    }
    size_t before = ReadLogLines().size();
    Engine->LogSlowFrames = 1;
    StartClockAndWork(20);
    StepFrame();
    std::vector<std::string> all = ReadLogLines();
    std::vector<std::string> lines(all.begin() + (long)before, all.end());
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        if (c.Line) {
            expected.push_back(c.Line);
        }
    }
    EXPECT_EQ(expected, lines);
    for (int slot = 21; slot < 90; slot++) {
        SetProfileTime(slot, 0.0);
    }
}
