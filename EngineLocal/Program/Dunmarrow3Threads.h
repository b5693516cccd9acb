#pragma once
// The game program's seven long-lived worker threads and their control blocks. The main
// thread hands work to a thread by raising its block's Work flag after it has prepared
// the thread's input; the thread runs one pass and (for most threads) lowers Work again.

#include "QE_ThreadDispatch.h"

#include <atomic>
#include <cstdint>

// A byte flag handed between two threads: every write publishes what the writer did
// before it (release), every read sees what the other side published (acquire).
class ThreadFlag {
public:
    ThreadFlag(uint8_t value = 0) : Value(value) {}
    ThreadFlag& operator=(uint8_t value)
    {
        Value.store(value, std::memory_order_release);
        return *this;
    }
    operator uint8_t() const { return Value.load(std::memory_order_acquire); }

private:
    std::atomic<uint8_t> Value;
};

// The event an idle worker blocks on: raising its Work or Stop flag sets it (auto-reset,
// so one raise wakes the thread once; a raise before the wait is not lost).
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;
    void Signal();
    void Wait(uint32_t timeoutMs);             // returns when signalled or after timeoutMs (INFINITE: no limit)

private:
    void* Handle;
};

// A ThreadFlag whose raising wakes the thread that owns the event.
class WakingFlag : public ThreadFlag {
public:
    explicit WakingFlag(WakeEvent* event) : Event(event) {}
    WakingFlag& operator=(uint8_t value)
    {
        ThreadFlag::operator=(value);
        if (value != 0) {
            Event->Signal();
        }
        return *this;
    }

private:
    WakeEvent* Event;
};

struct ThreadControlBlock {
    WakeEvent            Wake;                 // set whenever Work or Stop is raised
    ThreadFlag           SlowIdle;             // idle waits last at most 4 ms instead of 1 (assembly, ambient)
    ThreadFlag           FastIdle;             // idle waits last until Work is raised; wins over SlowIdle (assembly, ambient)
    WakingFlag           Work{&Wake};          // 1 = work has been handed over
    WakingFlag           Stop{&Wake};          // the thread leaves its loop at the next test
    ThreadFlag           Stopped;              // set by the thread as the last thing it does
    std::atomic<int32_t> IdleSleepMs{1};       // longest idle wait of the humans-paths thread
    ThreadFlag           Busy;                 // 1 while a pass runs (every thread: the loop raises it around the pass)
    ThreadFlag           HoldWaiting;          // 1 while a hold waits for this thread's running pass to end
    std::atomic<uint32_t> Passes{0};           // passes run since the thread started
};

const int32_t  SOUND_REQUEST_NAME_SIZE   = 50;     // characters of a queued sound name
const uint32_t SOUND_THREAD_STOP_WAIT_MS = 1000;   // shutdown's longest wait for the sound thread
const uint32_t WORKER_HOLD_WAIT_MS       = 30000;  // a hold's longest wait for a running pass

// Holds a worker: lowers its Work, so that no pass starts, and waits until the pass that
// may be running has ended. True once none runs; after capMs of waiting it logs "Error!"
// with the thread's name and answers false (the caller goes on rather than hang). The
// next raise of Work resumes the thread.
bool HoldWorkerThread(ThreadControlBlock& block, const char* name, uint32_t capMs = WORKER_HOLD_WAIT_MS);

class CGlobalThreads {
public:
    ThreadControlBlock ProgressBar;
    ThreadControlBlock TextureAndMesh;
    ThreadControlBlock Assembly;
    ThreadControlBlock AmbientSky;
    ThreadControlBlock HumansPaths;
    ThreadControlBlock AnimalPaths;
    ThreadControlBlock SoundManager;
    CThreadDispatcher  Dispatcher;             // starts the seven threads

    CGlobalThreads() = default;
    ~CGlobalThreads();                         // raises the six stop flags again and waits for every thread
    CGlobalThreads(const CGlobalThreads&) = delete;
    CGlobalThreads& operator=(const CGlobalThreads&) = delete;

    // Each starts its thread with its block as data; the result is the thread's index or -1.
    int32_t CreateProgressBarThread();
    int32_t CreateUpdateAssemblyThread();
    int32_t CreateUpdateAmbientSkyThread();
    int32_t CreateHumansPathsThread();
    int32_t CreateAnimalPathsThread();
    int32_t CreateUpdateTextureAndMeshManagerThread();
    int32_t CreateSoundManagerThread();

    bool StartThreads();                       // the seven in start-up order; false when one could not start
    void RaiseStopFlags();                     // every thread but the sound manager
    void StopSoundManagerThread();             // the shutdown's stop of the sound manager
    bool WaitForSoundThreadStopped(uint32_t timeoutMs);   // true once it has stopped, false after the time-out
    void HoldTextureAndMeshThread();           // lowers its Work and waits until no pass runs
    // The threads that walk the objects of a game (the villagers, their path queues, the
    // navigation graph, the fields, orchards and buildings), held before a release frees
    // them: humans paths, assembly and animal paths. The frame step's next raises of their
    // Work flags resume them. False when one of them was still running after the cap.
    bool HoldGameObjectThreads(uint32_t capMs = WORKER_HOLD_WAIT_MS);
    void ResumeTextureAndMeshThread();         // raises its Work again
};

extern CGlobalThreads GlobalThreads;
extern float          LoadingProgress;         // the value the loading screen shows
extern float          LoadingProgressStep;     // what each step of a load adds

// Sets the progress; raises the loading screen once, with the next hint and (unless told
// not to) the loading panel's background and hint shown.
void  StartLoadingScreen(float progress, bool showControls = true);
bool  IsLoadingScreenUp();                     // the loading screen's thread draws it

void  WaitUntilWorkDone(const ThreadControlBlock& block);   // spins until the thread lowered Work
float AmbientSkyTimeStep(float frameDelta, float gameDelta, float dampedGameDelta, float timeScale, int32_t gameSpeed);
