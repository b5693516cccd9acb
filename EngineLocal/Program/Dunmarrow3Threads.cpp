#include "Dunmarrow3Threads.h"
#include "Dunmarrow3StateDump.h"
#include "Dunmarrow3GamePanels.h"
#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3FrameUpdates.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_DrawLoadingScreen.h"
#include "QDL2_PendingServices.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Mutex.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"

CGlobalThreads GlobalThreads;
float          LoadingProgress = 0.0f;
float          LoadingProgressStep = 0.0f;

const int32_t NO_SLEEP = -1;                   // a pass rule: start the next pass at once

// Profile slots filled by the worker passes.
const int PROFILE_ANIMAL_PATHS_PASS  = 32;
const int PROFILE_ASSEMBLY_FIELDS    = 54;
const int PROFILE_ASSEMBLY_BUILDINGS = 55;

// How one kind of worker thread behaves inside the common loop.
struct WorkerThreadKind {
    const char* CreationName;                  // registry name: the thread's creation function
    bool        Registers;                     // enters itself in the thread registry
    bool        LowersWorkAtExit;
    int32_t   (*Pass)(ThreadControlBlock* block, void* context);   // one pass; the sleep after it in ms
    int32_t   (*IdleSleep)(const ThreadControlBlock* block);      // the sleep of an idle poll in ms
};

static void SleepMs(int32_t ms)
{
    if (ms >= 0) {
        Sleep((DWORD)ms);
    }
}

WakeEvent::WakeEvent() : Handle(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

WakeEvent::~WakeEvent()
{
    if (Handle) {
        CloseHandle(Handle);
    }
}

void WakeEvent::Signal()
{
    if (Handle) {
        SetEvent(Handle);
    }
}

// Without an event (creation failed) the wait falls back to a plain sleep of at most 1 ms.
void WakeEvent::Wait(uint32_t timeoutMs)
{
    if (Handle) {
        WaitForSingleObject(Handle, timeoutMs);
    } else {
        Sleep(timeoutMs == 0 ? 0 : 1);
    }
}

// An idle poll waits on the block's event: a zero idle time blocks until Work or Stop is
// raised instead of spinning, a longer one ends early when they are.
static void IdleWait(ThreadControlBlock* block, int32_t ms)
{
    if (ms < 0) {
        return;
    }
    block->Wake.Wait(ms == 0 ? INFINITE : (uint32_t)ms);
}

/*
================
RunWorkerLoop

The common frame of every worker thread: poll Stop, then Work; run a pass when work was
handed over, else wait on the block's event for at most the idle time. Busy is 1 around
each pass, so that a release can hold the thread (HoldWorkerThread). Stopped is the last
thing the thread writes.
================
*/
static uint32_t RunWorkerLoop(ThreadControlBlock* block, const WorkerThreadKind& kind, void* context,
                              const char* file, int line)
{
    CThreadRegistry* registry = kind.Registers ? GetThreadRegistry() : nullptr;
    int32_t self = (int32_t)GetCurrentThreadId();
    if (registry) {
        registry->AddThread(self, file, line, kind.CreationName);
    }
    UnregisterThread unregister(registry, registry ? self : -1);

    while (block->Stop == 0) {
        if (block->Work == 1) {
            // Busy is raised before Work is looked at again: a holder that lowered Work and
            // then sees Busy at 0 knows that no pass has started behind its back.
            block->Busy = 1;
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (block->Work != 1) {
                block->Busy = 0;
                continue;
            }
            int32_t sleep = kind.Pass(block, context);
            block->Passes.fetch_add(1, std::memory_order_release);
            block->Busy = 0;
            SleepMs(sleep);
        } else {
            IdleWait(block, kind.IdleSleep(block));
        }
    }
    if (kind.LowersWorkAtExit) {
        block->Work = 0;
    }
    block->Stopped = 1;
    return 0;
}

static int32_t SleepOneMs(const ThreadControlBlock*) { return 1; }
static int32_t SleepNoneMs(const ThreadControlBlock*) { return 0; }
static int32_t SleepEightMs(const ThreadControlBlock*) { return 8; }

static int32_t UpdateIdleSleep(const ThreadControlBlock* block)
{
    if (block->FastIdle == 1) {
        return 0;
    }
    return block->SlowIdle == 1 ? 4 : 1;
}

static int32_t HumansPathsIdleSleep(const ThreadControlBlock* block)
{
    return block->IdleSleepMs.load(std::memory_order_acquire);
}

/*
================
Passes
================
*/
// Work stays raised: the loading screen is redrawn until the main thread lowers it.
// A test's state-dump request is answered here too: the load holds the main thread.
static int32_t ProgressBarPass(ThreadControlBlock*, void*)
{
    ServeLoadingStateDumpRequest();
    DrawLoadingScreen();
    return 48;
}

// Work stays raised; the loop's Busy tells the main thread whether a pass runs.
static int32_t TextureAndMeshPass(ThreadControlBlock*, void*)
{
    bool more = UpdateMeshManager();
    UpdateTextureManager();
    return more ? 0 : 1;
}

// Work stays raised: the thread loads every create request it finds, then sleeps.
static int32_t SoundManagerPass(ThreadControlBlock*, void*)
{
    if (!QEngine) {
        return 8;
    }
    wChar name[SOUND_REQUEST_NAME_SIZE];
    int32_t slot = -1;
    uint8_t forceNoLoop = 0;
    while (QEngine->SoundQueue.PopCreateMusicItem(name, &slot, &forceNoLoop)) {
        CreateSound(name, forceNoLoop != 0, slot);
    }
    return 8;
}

// The list counts are read afresh at every step: the update may still append.
static int32_t AssemblyPass(ThreadControlBlock* block, void*)
{
    StartProfileTimer(PROFILE_ASSEMBLY_FIELDS);
    UpdateGameOrchardAssemblies();
    UpdateAllCityFarmAssemblies(&GameGlobal.FarmFields);
    StopProfileTimer(PROFILE_ASSEMBLY_FIELDS);
    StartProfileTimer(PROFILE_ASSEMBLY_BUILDINGS);
    for (uint32_t i = 0; i < GameGlobal.AssemblyRefreshBuildings.ElementNum(); i++) {
        GameGlobal.AssemblyRefreshBuildings[i]->UpdateBuildingAssembly();
    }
    StopProfileTimer(PROFILE_ASSEMBLY_BUILDINGS);
    block->Work = 0;
    return 1;
}

/*
================
AmbientSkyTimeStep

The sky moves at a quarter of real time while the game is paused, at 1.33, 1.66 and 2
times real time at speed levels 1 to 3 whatever the time scale, and never more than
0.05 s per pass.
================
*/
float AmbientSkyTimeStep(float frameDelta, float gameDelta, float dampedGameDelta, float timeScale, int32_t gameSpeed)
{
    float step;
    if (timeScale < 0.001f) {
        step = frameDelta * 0.25f;
    } else {
        switch (gameSpeed) {
        case 0:  step = gameDelta; break;
        case 1:  step = frameDelta * 1.33f; break;
        case 2:  step = frameDelta * 1.66f; break;
        case 3:  step = frameDelta * 2.0f; break;
        default: step = dampedGameDelta; break;
        }
    }
    return step < 0.05f ? step : 0.05f;
}

static int32_t AmbientSkyPass(ThreadControlBlock* block, void*)
{
    if (QEngine) {
        UpdateAmbientSky(AmbientSkyTimeStep(QEngine->FrameDelta, QEngine->GameDelta, QEngine->DampedGameDelta,
                                            QEngine->TimeScale, QEngine->GameSpeed));
    }
    block->Work = 0;
    return 1;
}

// The main thread raises Work every frame. It is lowered before the pass, so a raise
// that comes during the pass gets one more pass, and an idle thread waits for the next
// frame instead of running passes back to back.
static int32_t HumansPathsPass(ThreadControlBlock* block, void* context)
{
    block->Work = 0;
    RunHumansPathsPass(block, static_cast<PathWorkerPool*>(context));
    return NO_SLEEP;
}

// Despite the thread's name: the villagers' off-thread animation update.
static int32_t AnimalPathsPass(ThreadControlBlock* block, void*)
{
    StartProfileTimer(PROFILE_ANIMAL_PATHS_PASS);
    for (uint32_t i = 0; i < GameGlobal.AsyncUpdateHumans.ElementNum(); i++) {
        GameGlobal.AsyncUpdateHumans[i]->UpdateHumanAsinc();
    }
    StopProfileTimer(PROFILE_ANIMAL_PATHS_PASS);
    block->Work = 0;
    return 1;
}

static const WorkerThreadKind ProgressBarKind = {
    "CGlobalThreads::CreateProgressBarThread", true, false, ProgressBarPass, SleepOneMs };
static const WorkerThreadKind TextureAndMeshKind = {
    "CGlobalThreads::CreateUpdateTextureAndMeshManagerThread", true, true, TextureAndMeshPass, SleepOneMs };
static const WorkerThreadKind SoundManagerKind = {
    "CGlobalThreads::CreateSoundManagerThread", true, true, SoundManagerPass, SleepEightMs };
static const WorkerThreadKind AssemblyKind = {
    "CGlobalThreads::CreateUpdateAssemblyThread", true, true, AssemblyPass, UpdateIdleSleep };
static const WorkerThreadKind AmbientSkyKind = {
    "CGlobalThreads::CreateUpdateAmbientSkyThread", true, true, AmbientSkyPass, UpdateIdleSleep };
static const WorkerThreadKind HumansPathsKind = {
    "CGlobalThreads::CreateHumansPathsThread", true, true, HumansPathsPass, HumansPathsIdleSleep };
static const WorkerThreadKind AnimalPathsKind = {
    "CGlobalThreads::CreateAnimalPathsThread", false, true, AnimalPathsPass, SleepNoneMs };

/*
================
Thread bodies
================
*/
static uint32_t ProgressBarThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), ProgressBarKind, nullptr, __FILE__, __LINE__);
}

static uint32_t UpdateTextureAndMeshManagerThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), TextureAndMeshKind, nullptr, __FILE__, __LINE__);
}

static uint32_t SoundManagerThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), SoundManagerKind, nullptr, __FILE__, __LINE__);
}

static uint32_t UpdateAssemblyThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), AssemblyKind, nullptr, __FILE__, __LINE__);
}

static uint32_t UpdateAmbientSkyThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), AmbientSkyKind, nullptr, __FILE__, __LINE__);
}

// The slot bytes of the path workers live as long as this thread.
static uint32_t HumansPathsThread(void* data)
{
    if (!data) {
        return 0;
    }
    PathWorkerPool pool(QEngine ? QEngine->WorkerThreadCount : 1);
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), HumansPathsKind, &pool, __FILE__, __LINE__);
}

static uint32_t AnimalPathsThread(void* data)
{
    if (!data) {
        return 0;
    }
    return RunWorkerLoop(static_cast<ThreadControlBlock*>(data), AnimalPathsKind, nullptr, __FILE__, __LINE__);
}

/*
================
Creation functions
================
*/
int32_t CGlobalThreads::CreateProgressBarThread()
{
    return Dispatcher.CreateNewThread(ProgressBarThread, &ProgressBar, THREAD_PRIORITY_NORMAL).Index;
}

int32_t CGlobalThreads::CreateUpdateAssemblyThread()
{
    return Dispatcher.CreateNewThread(UpdateAssemblyThread, &Assembly, THREAD_PRIORITY_NORMAL).Index;
}

int32_t CGlobalThreads::CreateUpdateAmbientSkyThread()
{
    return Dispatcher.CreateNewThread(UpdateAmbientSkyThread, &AmbientSky, THREAD_PRIORITY_NORMAL).Index;
}

int32_t CGlobalThreads::CreateHumansPathsThread()
{
    return Dispatcher.CreateNewThread(HumansPathsThread, &HumansPaths, THREAD_PRIORITY_NORMAL).Index;
}

// This thread does not enter the registry itself: its creator is entered around the creation.
int32_t CGlobalThreads::CreateAnimalPathsThread()
{
    CThreadRegistry* registry = GetThreadRegistry();
    int32_t self = (int32_t)GetCurrentThreadId();
    registry->AddThread(self, __FILE__, __LINE__, "CGlobalThreads::CreateAnimalPathsThread");
    UnregisterThread unregister(registry, self);
    return Dispatcher.CreateNewThread(AnimalPathsThread, &AnimalPaths, THREAD_PRIORITY_ABOVE_NORMAL).Index;
}

int32_t CGlobalThreads::CreateUpdateTextureAndMeshManagerThread()
{
    return Dispatcher.CreateNewThread(UpdateTextureAndMeshManagerThread, &TextureAndMesh, THREAD_PRIORITY_NORMAL).Index;
}

int32_t CGlobalThreads::CreateSoundManagerThread()
{
    return Dispatcher.CreateNewThread(SoundManagerThread, &SoundManager, THREAD_PRIORITY_NORMAL).Index;
}

/*
================
CGlobalThreads::StartThreads

Start-up's last step. Threads 4, 6 and 7 get work at once and keep it. A thread that
could not be made would leave the main thread waiting for its work flag forever, so the
failure is logged and reported to the caller.
================
*/
bool CGlobalThreads::StartThreads()
{
    struct ThreadStart {
        int32_t (CGlobalThreads::*Create)();
        const char*         DebuggerName;
        ThreadControlBlock* WorkAtOnce;        // raised after the creation, or null
    };
    const ThreadStart starts[] = {
        { &CGlobalThreads::CreateProgressBarThread,                 "ProgressBarThread()",                  nullptr },
        { &CGlobalThreads::CreateUpdateAssemblyThread,              "UpdateAssemblyThreadData",             nullptr },
        { &CGlobalThreads::CreateUpdateAmbientSkyThread,            "UpdateAmbientSkyThreadData",           nullptr },
        { &CGlobalThreads::CreateHumansPathsThread,                 "UpdateHumansPathsThreadData",          &HumansPaths },
        { &CGlobalThreads::CreateAnimalPathsThread,                 "UpdateAnimalPathsThreadData()",        nullptr },
        { &CGlobalThreads::CreateUpdateTextureAndMeshManagerThread, "UpdateTextureAndMeshManagerThread()",  &TextureAndMesh },
        { &CGlobalThreads::CreateSoundManagerThread,                "SoundManagerThread()",                 &SoundManager },
    };
    bool allStarted = true;
    for (const ThreadStart& start : starts) {
        int32_t index = (this->*start.Create)();
        if (index >= 0 && index < Dispatcher.ThreadCount()) {
            Dispatcher.SetThreadNameByIndex(index, start.DebuggerName);
            LogMessage(L"Worker thread %d: %S", index, start.DebuggerName);
        } else {
            LogMessage(L"Error! Worker thread %S could not be started", start.DebuggerName);
            allStarted = false;
        }
        if (start.WorkAtOnce) {
            start.WorkAtOnce->Work = 1;
        }
    }
    return allStarted;
}

void CGlobalThreads::RaiseStopFlags()
{
    ProgressBar.Stop = 1;
    TextureAndMesh.Stop = 1;
    Assembly.Stop = 1;
    AmbientSky.Stop = 1;
    HumansPaths.Stop = 1;
    AnimalPaths.Stop = 1;
}

void CGlobalThreads::StopSoundManagerThread()
{
    SoundManager.Stop = 1;
}

/*
================
CGlobalThreads::WaitForSoundThreadStopped

The sound thread uses the root object's request list, so shutdown waits for it to stop
before the root object goes; the wait is bounded so that a hung thread cannot hold the
program open. A thread that was never started counts as stopped.
================
*/
bool CGlobalThreads::WaitForSoundThreadStopped(uint32_t timeoutMs)
{
    if (Dispatcher.ThreadCount() == 0) {
        return true;
    }
    ULONGLONG start = GetTickCount64();
    while (SoundManager.Stopped != 1) {
        if (GetTickCount64() - start >= timeoutMs) {
            LogMessage(L"Warning! SoundManagerThread() has not stopped after %d ms", (int)timeoutMs);
            return false;
        }
        Sleep(1);
    }
    return true;
}

/*
================
HoldWorkerThread

Lowering Work and then reading Busy pairs with the loop's raising Busy and then reading
Work: the full fences make sure one side sees the other. The wait yields its time slice
(the pass it waits for may need the processor) and is bounded, so that a pass that never
ends cannot hold the program.
================
*/
bool HoldWorkerThread(ThreadControlBlock& block, const char* name, uint32_t capMs)
{
    block.Work = 0;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (block.Busy == 0) {
        return true;
    }
    block.HoldWaiting = 1;
    const ULONGLONG start = GetTickCount64();
    bool ended = true;
    while (block.Busy != 0) {
        if (GetTickCount64() - start >= capMs) {
            LogMessage(L"Error! %S still runs its pass after %u ms of the hold; going on without it", name,
                       (unsigned)capMs);
            ended = false;
            break;
        }
        Sleep(0);
    }
    block.HoldWaiting = 0;
    return ended;
}

void CGlobalThreads::HoldTextureAndMeshThread()
{
    HoldWorkerThread(TextureAndMesh, "UpdateTextureAndMeshManagerThread()");
}

bool CGlobalThreads::HoldGameObjectThreads(uint32_t capMs)
{
    bool held = HoldWorkerThread(HumansPaths, "UpdateHumansPathsThreadData", capMs);
    held = HoldWorkerThread(Assembly, "UpdateAssemblyThreadData", capMs) && held;
    held = HoldWorkerThread(AnimalPaths, "UpdateAnimalPathsThreadData()", capMs) && held;
    return held;
}

void CGlobalThreads::ResumeTextureAndMeshThread()
{
    TextureAndMesh.Work = 1;
}

CGlobalThreads::~CGlobalThreads()
{
    RaiseStopFlags();
    Dispatcher.WaitForThreads();
}

void WaitUntilWorkDone(const ThreadControlBlock& block)
{
    while (block.Work != 0) {
    }
}

/*
================
StartLoadingScreen

Called before long loads. A second call while the screen is up only moves the progress.
The loading panel is edited under the render lock: the loading screen's thread may be
drawing it (a frame of the previous load, or the first one once Work is raised). The
start-up's raise, after its pre-load screen, leaves the panel's controls as they are.
================
*/
bool IsLoadingScreenUp()
{
    return GlobalThreads.ProgressBar.Work == 1;
}

void StartLoadingScreen(float progress, bool showControls)
{
    LoadingProgress = progress;
    if (GlobalThreads.ProgressBar.Work == 1) {
        return;
    }
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    GlobalThreads.ProgressBar.Work = 1;
    ShowNextLoadingHint();
    if (showControls) {
        ShowLoadingScreenControls();
    }
    GlobalRenderLock.Unlock();
}
