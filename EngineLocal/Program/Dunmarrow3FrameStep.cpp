#include "Dunmarrow3FrameStep.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3GameFlow.h"
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Tutorial.h"
#include "Dunmarrow3GameUpdate.h"
#include "Dunmarrow3Sound.h"
#include "QE_Render.h"
#include "Dunmarrow3FrameUpdates.h"
#include "QDL2_DrawLoadingScreen.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3StateDump.h"
#include "QE_Frustum.h"
#include "QE_RenderDevice.h"
#include "QE_DebugLines.h"
#include "QE_PostEffect.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_Assembly.h"
#include "QDL2_PendingServices.h"
#include "QE_GUI_Layers.h"
#include "QE_Sound.h"
#include "Morvane_Player.h"
#include "Morvane_Census.h"

#include <windows.h>
#include <mmsystem.h>

static uint32_t SystemNowMs()
{
    return timeGetTime();
}

static void SystemSleepMs(uint32_t ms)
{
    Sleep(ms);
}

FrameClock FrameTimerClock = { SystemNowMs, SystemSleepMs };

void (*FrameStepTrace)(const char* step) = nullptr;

static void TraceStep(const char* step)
{
    if (FrameStepTrace) {
        FrameStepTrace(step);
    }
}

static float FrameSamples[FRAME_SAMPLE_COUNT];   // the last measured deltas

DeveloperFrameCounters DeveloperCounters;

// Profile slots of the frame.
const int PROFILE_WHOLE_FRAME     = 8;
const int PROFILE_RENDER          = 9;
const int PROFILE_PRESENT         = 10;
const int PROFILE_THREAD_WAIT     = 12;
const int PROFILE_GAME_UPDATE     = 30;   // the game update's first of 20 slots
const int GAME_UPDATE_SLOT_COUNT  = 20;

/*
================
ReadFrameClock

Steps 1 and 2 of every clock reading: the first reading is the clock's start; the result
is the time since the last reading. The clock is kept in double so that a long session
does not lose the milliseconds. A clock that wrapped around counts as no time.
================
*/
static double ReadFrameClock(QE_EngineGlobalClass* engine)
{
    uint32_t now = FrameTimerClock.NowMs();
    if (engine->ClockStartTick == 0) {
        engine->ClockStartTick = now;
    }
    double seconds = (double)(uint32_t)(now - engine->ClockStartTick) * 0.001;
    double delta = seconds - engine->ClockSeconds;
    engine->ClockSeconds = seconds;
    return delta < 0.0 ? 0.0 : delta;
}

/*
================
UpdateFrameTimer

A stall of more than a second counts as one frame at 30 frames per second. The cap
sleeps only while less than a tenth of the shortest frame has passed, and spins for the
rest, so that it does not overshoot by a whole scheduler tick.
================
*/
void UpdateFrameTimer(QE_EngineGlobalClass* engine)
{
    double delta = ReadFrameClock(engine);
    if (delta > 1.0) {
        delta = STALL_FRAME_DELTA;
    }
    double minFrame = engine->MinFrameTime;
    while (delta < minFrame) {
        if (delta + 0.9 * minFrame < minFrame) {
            FrameTimerClock.SleepMs(1);
        }
        delta += ReadFrameClock(engine);
    }
    engine->FrameDelta = (float)delta;
    engine->RunTime += delta;
    if (engine->FrameSampleCount > FRAME_SAMPLE_COUNT - 1) {
        float sum = 0.0f;
        for (float sample : FrameSamples) {
            sum += sample;
        }
        engine->MeanFrameDelta = sum * (1.0f / FRAME_SAMPLE_COUNT);
        engine->FrameSampleCount = 0;
    }
    engine->RealFrameDelta = (float)delta;
    FrameSamples[engine->FrameSampleCount] = (float)delta;
    engine->FrameSampleCount++;
}

/*
================
UpdateGameTime

The damping per speed level makes the damped delta 1, 1.32, 2.5 and 3.3 times the frame
delta at levels 0 to 3 with the standard scales; level 4 runs at frame speed.
================
*/
static float AnimationDeltaOf(const QE_EngineGlobalClass* engine)
{
    const int level = engine->GameSpeed;
    if (level < 0 || level >= 4) {
        return engine->FrameDelta;             // as the damped game delta: the top level runs at frame speed
    }
    const float speed = level >= 0 && level < GAME_SPEED_LEVELS ? engine->GameSpeedScales[level] : 1.0f;
    if (speed < 0.001f) {
        return 0.0f;
    }
    static const float Damping[4] = { 1.0f, 0.66f, 0.5f, 0.33f };
    return engine->FrameDelta * speed * Damping[level];
}

void UpdateGameTime(QE_EngineGlobalClass* engine, bool inGame)
{
    engine->AnimationDelta = inGame ? AnimationDeltaOf(engine) : 0.0f;
    if (!inGame) {
        engine->GameDelta = 0.0f;
        engine->DampedGameDelta = 0.0f;
        return;
    }
    if (engine->RealTimeGame) {
        if (engine->TimeScale > 0.0f) {
            engine->GameDelta = engine->FrameDelta;
        }
        engine->DampedGameDelta = engine->FrameDelta;
        return;
    }
    engine->GameDelta = engine->FrameDelta * engine->TimeScale;
    if (engine->TimeScale < 0.001f) {
        engine->DampedGameDelta = 0.0f;
        return;
    }
    switch (engine->GameSpeed) {
    case 0:  engine->DampedGameDelta = engine->GameDelta; break;
    case 1:  engine->DampedGameDelta = engine->GameDelta * 0.66f; break;
    case 2:  engine->DampedGameDelta = engine->GameDelta * 0.5f; break;
    case 3:  engine->DampedGameDelta = engine->GameDelta * 0.33f; break;
    default: engine->DampedGameDelta = engine->FrameDelta; break;
    }
}

void ResetFrameDelta(QE_EngineGlobalClass* engine)
{
    engine->FrameSampleCount = 0;
    engine->MeanFrameDelta = engine->FrameDelta;
}

// Frozen while the window is inactive, unless a window (not full screen) may run in the background.
bool IsFrameFrozen(const QE_EngineGlobalClass* engine)
{
    return !engine->WindowFocused && (engine->WindowType == 0 || !engine->OptionFlags[CHC_RUNGAMEINBACKGROUND]);
}

// The timer runs, but the frame's game clock stands still.
static void UpdateFrameTimerStanding(QE_EngineGlobalClass* engine)
{
    double runTime = engine->RunTime;
    UpdateFrameTimer(engine);
    engine->FrameDelta = 0.0f;
    engine->MeanFrameDelta = 0.0f;
    engine->RunTime = runTime;
}

static void LogSlowGameUpdatePhases()
{
    for (int i = 0; i < GAME_UPDATE_SLOT_COUNT; i++) {
        double limit = i == 8 ? 0.00333 : 0.002;
        double time = GetProfileTime(PROFILE_GAME_UPDATE + i);
        if (time > limit) {
            LogMessage(L"SLOW!!! GameUpdate:%d, %0.5f", i, time);
        }
    }
}

// Panels that hold back the tutorial: two that keep a new step from starting, one that
// stops the scheduler for the frame.
const int PANEL_TUTORIAL_HOLD_A = 29;
const int PANEL_TUTORIAL_HOLD_B = 31;
const int PANEL_TUTORIAL_PAUSE  = 36;
const int PANEL_DEVELOPER_CONSOLE = 56;

// One render phase's slow line: its profile slot, the line and the time above which it is written.
struct SlowRenderPhase {
    int          Slot;
    const wChar* Line;
    double       Limit;
};

static const SlowRenderPhase SlowRenderPhases[] = {
    { 21, L"SLOW!!! VideoManagerUpdate: %0.5f",             0.003333 },
    { 10, L"SLOW!!! Present: %0.5f",                        0.02 },
    { 9,  L"SLOW!!! Draw: %0.5f",                           0.02 },
    { 22, L"SLOW!!! UpdateWorld_Levels: %0.5f",             0.003333 },
    { 23, L"SLOW!!! Update_World_Levels_Asteroids: %0.5f",  0.003333 },
    { 24, L"SLOW!!! Update_World_Levels_Ships: %0.5f",      0.003333 },
    { 25, L"SLOW!!! Update_World_Levels_Characters: %0.5f", 0.003333 },
    { 28, L"SLOW!!! Update_Characters_Assembly: %0.5f",     0.003333 },
    { 26, L"SLOW!!! Update_World_Levels_Objects: %0.5f",    0.003333 },
    { 27, L"SLOW!!! DCT_Update_World_Levels_ObjectsA: %0.5f", 0.003333 },
};

const int PROFILE_GAME_DRAW      = 60;   // the renderer's first of 12 draw slots
const int GAME_DRAW_SLOT_COUNT   = 12;

// The draw slots first, then the other phases, each in table order.
static void LogSlowRenderPhases()
{
    for (int i = 0; i < GAME_DRAW_SLOT_COUNT; i++) {
        double time = GetProfileTime(PROFILE_GAME_DRAW + i);
        if (time > 0.003333) {
            LogMessage(L"SLOW!!! GameDraw:%d, %0.5f", i, time);
        }
    }
    for (const SlowRenderPhase& phase : SlowRenderPhases) {
        double time = GetProfileTime(phase.Slot);
        if (time > phase.Limit) {
            LogMessage(phase.Line, time);
        }
    }
}

// Rendering starts only once the three update threads have handed their work back.
static void WaitForUpdateThreads()
{
    StartProfileTimer(PROFILE_THREAD_WAIT);
    WaitUntilWorkDone(GlobalThreads.Assembly);
    GlobalThreads.Assembly.SlowIdle = 1;
    WaitUntilWorkDone(GlobalThreads.AnimalPaths);
    WaitUntilWorkDone(GlobalThreads.AmbientSky);
    GlobalThreads.AmbientSky.SlowIdle = 1;
    StopProfileTimer(PROFILE_THREAD_WAIT);
}

// A frame after a state change: nothing is drawn, the threads are brought to rest first,
// and the assembly thread's pass over the new state ends within the frame.
static void StepResynchronisingFrame()
{
    WaitUntilWorkDone(GlobalThreads.Assembly);
    WaitUntilWorkDone(GlobalThreads.AnimalPaths);
    WaitUntilWorkDone(GlobalThreads.AmbientSky);
    TraceStep("ResynchroniseThreads");
    GlobalThreads.HoldTextureAndMeshThread();
    TraceStep("ResetGuiLayerBuffers");
    ResetGuiLayerBuffers();
    TraceStep("LoadNewGamePreUpdate");
    LoadNewGamePreUpdate();
    GlobalThreads.ResumeTextureAndMeshThread();
    GlobalThreads.Assembly.Work = 1;
    // The pass is awaited here: the next frame's update clears the lists it walks and
    // changes the fields, orchards and buildings it refreshes.
    WaitUntilWorkDone(GlobalThreads.Assembly);
}

static void StepNormalFrame(QE_EngineGlobalClass* engine)
{
    TraceStep("WaitForUpdateThreads");
    WaitForUpdateThreads();
    StartProfileTimer(PROFILE_RENDER);
    if (!GameGlobal.SkipRender) {
        TraceStep("Render");
        Render();
    }
    StopProfileTimer(PROFILE_RENDER);
    if (engine->LogSlowFrames) {
        LogSlowRenderPhases();
    }
    TraceStep("WorldUpkeep");
    StepWorldUpkeep();
    TraceStep("ResetGuiLayerBuffers");
    ResetGuiLayerBuffers();
    StartProfileTimer(PROFILE_PRESENT);
    TraceStep("PresentFrame");
    PresentFrame();
    StopProfileTimer(PROFILE_PRESENT);
    StopProfileTimer(PROFILE_WHOLE_FRAME);
    engine->LastFrameTime = (float)GetProfileTime(PROFILE_WHOLE_FRAME);
    StartProfileTimer(PROFILE_WHOLE_FRAME);
    if (engine->LogSlowFrames && engine->LastFrameTime > 0.1f) {
        LogMessage(L"SLOW!!! TimeFrame: %0.5f", engine->LastFrameTime);
    }
    TraceStep("LoadNewGamePreUpdate");
    LoadNewGamePreUpdate();
    // Game over hides every page and holds the town: the current step's page, which the
    // tutorial shows again whenever it is hidden, would come back over the game-over panel.
    if (!IsPanelVisible(PANEL_TUTORIAL_PAUSE) && !IsTownCentreQuestionOpen() && !GameGlobal.GameOverLock) {
        TraceStep("UpdateTutorialSteps");
        UpdateTutorialSteps(IsPanelVisible(PANEL_TUTORIAL_HOLD_A) || IsPanelVisible(PANEL_TUTORIAL_HOLD_B));
    }
}

// The last step of every frame, frozen ones included: the one-frame flags are lowered,
// and a play-through test's request for the state dump is answered.
static void EndFrame()
{
    TraceStep("ClearOneFrameFlags");
    GameGlobal.NewGameStarted = 0;
    if (RenderDevice* device = GetRenderDevice()) {
        device->LogDrawCalls = 0;
    }
    TraceStep("ServeStateDumpRequest");
    ServeStateDumpRequest();
}

/*
================
StepFrame

One frame on the main thread, in order. The humans-paths thread gets its work before the
update; the update hands work to the assembly, ambient and animal-paths threads, which
are awaited before anything is drawn.
================
*/
void StepFrame()
{
    QE_EngineGlobalClass* engine = QEngine;
    ProcessGalaxyData();
    int32_t flowStateAtStart = GameGlobal.GameFlowState;

    if (IsFrameFrozen(engine)) {
        TraceStep("UpdateFrameTimer");
        UpdateFrameTimerStanding(engine);
        TraceStep("FinalPostPass");
        DrawToBackBuffer(nullptr);   // the last final image again
        TraceStep("PresentFrame");
        PresentFrame();
        EndFrame();
        return;
    }
    // Game time stands in the front end, and while the developer test mode holds the
    // console (panel 56) open.
    TraceStep("UpdateFrameTimer");
    const bool consoleHoldsTime = GameGlobal.DeveloperTestMode && IsPanelVisible(PANEL_DEVELOPER_CONSOLE);
    if (GameGlobal.GameFlowState == EGPS_MAINMENU || consoleHoldsTime) {
        UpdateFrameTimerStanding(engine);
    } else {
        UpdateFrameTimer(engine);
    }
    if (engine->AddFrameStep) {
        engine->FrameDelta += FRAME_STEP_DELTA;
        engine->AddFrameStep = 0;
    }
    TraceStep("UpdateGameTime");
    UpdateGameTime(engine, GameGlobal.GameFlowState == EGPS_INGAME);
    // The free camera's mouse look is no activity that switches the input method.
    const uint8_t mouseActivity = Input.keyboardMouseActivity;
    TraceStep("UpdateInput");
    UpdateInput();
    if (engine->WindowFocused && GameGlobal.CameraMode == 4) {
        Input.keyboardMouseActivity = mouseActivity;
    }
    if (GameGlobal.GameStatus == 1) {
        ResetVirtualCursor(&Input);
    }
    RebuildWorldView();

    GlobalThreads.Assembly.SlowIdle = 0;
    GlobalThreads.AmbientSky.SlowIdle = 0;
    TraceStep("UpdateDebugLines");
    UpdateDebugLines(engine->FrameDelta, engine->EffectsFrozen != 0);
    ResetEffectBuffers();
    GameGlobal.SkipRender = 0;
    TraceStep("UpdateGameCamera");
    UpdateGameCamera(nullptr);
    BuildFrustumFromMatrix(&GameGlobal.CameraFrustum, engine->Camera.ViewProjection);
    BuildFrustumFromMatrix(&GameGlobal.ViewFrustum, engine->Camera.ViewFarProjection);
    // World objects measure their distances from the camera of this frame.
    SetAssemblyFrameView(&engine->Camera, engine->EffectsFrozen);
    TraceStep("ResetDeveloperCounters");
    memset(DeveloperCounters.Current, 0, sizeof(DeveloperCounters.Current));
    engine->UpdatedAssemblies = 0;
    engine->LightEmitterUpdates = 0;
    engine->ObjectsLeftView = 0;
    GlobalThreads.HumansPaths.Work = 1;
    TraceStep("GameUpdate");
    GameUpdate();                              // its last steps are the sound listener and queue

    if (engine->LogSlowFrames) {
        LogSlowGameUpdatePhases();
    }
    if (GlobalThreads.ProgressBar.Work == 1) {
        TraceStep("LowerLoadingScreen");
        LowerLoadingScreen();
    }
    TraceStep("KeepDeveloperCounters");
    memcpy(DeveloperCounters.Previous, DeveloperCounters.Current, sizeof(DeveloperCounters.Previous));
    TraceStep("UpdateEditorDebugSpheres");
    UpdateEditorDebugSpheres();
    TraceStep("UpdateChurchBellTimer");
    UpdateChurchBellTimer(&GameGlobal.Player, engine->FrameDelta);   // real time: the bell ends while paused too
    TraceStep("UpdateGameMusic");
    UpdateGameMusic();
    // The weather's ambience follows the camera height; there is none outside a game.
    if (GameGlobal.GameFlowState == EGPS_INGAME) {
        TraceStep("UpdateAmbienceByCameraHeight");
        GameGlobal.Player.Weather.UpdateWeather();
    }

    // A camera that jumped 5,000 units or more in one frame resynchronises the threads.
    static bool cameraKnown = false;
    static qeFloat3 lastCameraPosition;
    if (!cameraKnown) {
        lastCameraPosition = engine->Camera.Position;
        cameraKnown = true;
    }
    const qeFloat3 jump = engine->Camera.Position - lastCameraPosition;
    lastCameraPosition = engine->Camera.Position;
    const bool cameraJumped = DotFloat3(jump, jump) >= 2.5e7f;
    bool resynchronise = GameGlobal.GameFlowState != flowStateAtStart || cameraJumped ||
                         GameGlobal.ResynchroniseRequest;
    TraceStep(resynchronise ? "ResynchronisingPath" : "NormalPath");
    if (resynchronise) {
        // The request is taken by this frame: left raised, every later frame would take
        // this path too and the game would never render again (a cutscene's end or any
        // leave of the script camera raises it).
        GameGlobal.ResynchroniseRequest = 0;
        StepResynchronisingFrame();
    } else {
        StepNormalFrame(engine);
    }
    engine->FrameCounter++;
    EndFrame();
}
