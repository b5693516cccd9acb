/*
 * Starts the worker threads of CGlobalThreads for real and steers them through the flags of their
 * control blocks. A test raises Work, polls until the thread answers by lowering Work, counting a
 * pass or emptying a queue, then raises Stop and polls Stopped. Game objects and queue entries are
 * put in place before the thread that reads them is created, and taken out after it has stopped,
 * because both sides share the same global lists. The last test needs no thread: it checks the
 * ambient sky's time step as a plain calculation.
 */
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3PathRequests.h"
#include "LogCapture.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace {

// Polls until the condition holds or two seconds have passed.
bool WaitFor(const std::function<bool()>& condition)
{
    // A condition that is not met costs 2000 sleeps, so a failing test takes at least about two
    // seconds for each wait. A condition that already holds returns without sleeping.
    for (int i = 0; i < 2000; i++) {
        if (condition()) {
            return true;
        }
        Sleep(1);
    }
    // One more look after the last sleep, so that a change made during that sleep still counts.
    return condition();
}

class WorkerThreads : public ::testing::Test {
protected:
    CGlobalThreads* Threads = nullptr;

    void SetUp() override
    {
        // The engine global is made once and stays for the tests that follow, since TearDown
        // deletes only Threads. What one test leaves in QEngine is therefore seen by the next.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        Threads = new CGlobalThreads;
    }

    void TearDown() override
    {
        // The stop calls come before the delete because the control blocks that the threads read
        // are members of CGlobalThreads. Most tests create a single thread and stop it themselves,
        // so both calls must cope with threads that were not created or have already stopped.
        Threads->RaiseStopFlags();
        Threads->StopSoundManagerThread();
        delete Threads;
    }

    static bool HasStopped(const ThreadControlBlock& block) { return block.Stopped == 1; }
};

// Reads the description that Windows keeps for a thread. It answers "?" when the function is not
// in kernel32.dll or the call fails, and callers take that as "cannot be checked", not as a wrong
// name.
std::wstring ThreadName(HANDLE thread)
{
    // The function is looked up at run time because older Windows releases do not have it; linking
    // to it directly would keep the program from starting there.
    typedef HRESULT (WINAPI* GetThreadDescriptionProc)(HANDLE, PWSTR*);
    GetThreadDescriptionProc describe = reinterpret_cast<GetThreadDescriptionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
    PWSTR name = nullptr;
    if (!describe || FAILED(describe(thread, &name))) {
        return L"?";
    }
    std::wstring result = name;
    // The system allocates the name and the caller must free it with LocalFree, so it is copied
    // into the result first.
    LocalFree(name);
    return result;
}

}   // namespace

TEST_F(WorkerThreads, StartUpStartsTheSevenInOrderWithNamesPrioritiesAndFirstWork)
{
    ASSERT_TRUE(Threads->StartThreads());
    ASSERT_EQ(7, Threads->Dispatcher.ThreadCount());

    struct Expected {
        const wchar_t*      Name;
        int                 Priority;
        ThreadControlBlock* Block;
        uint8_t             Work;
        bool                Registered;
    };
    // Row i is compared with Dispatcher.Handles[i], so the rows must stand in the order in which
    // StartThreads creates the threads. Work is 1 for the three threads that are handed work at
    // start-up.
    const Expected expected[] = {
        { L"ProgressBarThread()",                 THREAD_PRIORITY_NORMAL,       &Threads->ProgressBar,    0, true },
        { L"UpdateAssemblyThreadData",            THREAD_PRIORITY_NORMAL,       &Threads->Assembly,       0, true },
        { L"UpdateAmbientSkyThreadData",          THREAD_PRIORITY_NORMAL,       &Threads->AmbientSky,     0, true },
        { L"UpdateHumansPathsThreadData",         THREAD_PRIORITY_NORMAL,       &Threads->HumansPaths,    1, true },
        { L"UpdateAnimalPathsThreadData()",       THREAD_PRIORITY_ABOVE_NORMAL, &Threads->AnimalPaths,    0, false },
        { L"UpdateTextureAndMeshManagerThread()", THREAD_PRIORITY_NORMAL,       &Threads->TextureAndMesh, 1, true },
        { L"SoundManagerThread()",                THREAD_PRIORITY_NORMAL,       &Threads->SoundManager,   1, true },
    };
    for (int i = 0; i < 7; i++) {
        HANDLE thread = Threads->Dispatcher.Handles[i];
        std::wstring name = ThreadName(thread);
        if (name != L"?") {
            EXPECT_EQ(expected[i].Name, name) << i;
        }
        EXPECT_EQ(expected[i].Priority, GetThreadPriority(thread)) << i;
        if (expected[i].Work == 1) {
            // Raised at once; a thread that lowers its work may already have taken it.
            EXPECT_TRUE(expected[i].Block->Work == 1 || expected[i].Block->Passes.load() > 0) << i;
        } else {
            EXPECT_EQ(0, (uint8_t)expected[i].Block->Work) << i;
        }
        int32_t id = (int32_t)GetThreadId(thread);
        ThreadRegistryEntry entry;
        // Polled, because the entry may not be there yet when the thread has only just been
        // created. For the animal paths row the expected answer is false, so the wait ends at the
        // first look that finds no entry.
        EXPECT_TRUE(WaitFor([&] { return GetThreadRegistry()->FindEntry(id, &entry) == expected[i].Registered; })) << i;
    }
    ThreadRegistryEntry entry;
    // The registry keeps a name of its own, different from the thread's description: handle 1 is
    // "UpdateAssemblyThreadData" to Windows and carries the name of its create method here.
    ASSERT_TRUE(GetThreadRegistry()->FindEntry((int32_t)GetThreadId(Threads->Dispatcher.Handles[1]), &entry));
    EXPECT_STREQ("CGlobalThreads::CreateUpdateAssemblyThread", entry.Name);

    Threads->RaiseStopFlags();
    Threads->StopSoundManagerThread();
    const ThreadControlBlock* blocks[] = { &Threads->ProgressBar, &Threads->Assembly, &Threads->AmbientSky,
        &Threads->HumansPaths, &Threads->AnimalPaths, &Threads->TextureAndMesh, &Threads->SoundManager };
    for (const ThreadControlBlock* block : blocks) {
        EXPECT_TRUE(WaitFor([&] { return HasStopped(*block); }));
    }
    // A raised Stopped flag does not prove that the thread has ended, so the handles are waited
    // for before the registry is expected to be empty. The handles must still be open afterwards,
    // since GetThreadId needs them to find the ids.
    Threads->Dispatcher.WaitForThreads();
    for (int i = 0; i < 7; i++) {
        EXPECT_FALSE(GetThreadRegistry()->FindEntry((int32_t)GetThreadId(Threads->Dispatcher.Handles[i]), &entry)) << i;
    }
}

TEST_F(WorkerThreads, AssemblyPassRefreshesFieldsOrchardsAndBuildingsThenLowersWork)
{
    // The lists are filled before the thread exists, so nothing is added while a pass may be
    // walking them. One orchard and one field carry RemovalFlag, and their counts must stay at 0.
    CMVOrvaneOrchard* orchard = GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
    CMVOrvaneOrchard* removedOrchard = GameGlobal.Orchards.Add(new CMVOrvaneOrchard);
    removedOrchard->RemovalFlag = 1;
    CMVOrvaneFarm* field = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
    CMVOrvaneFarm* removedField = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
    removedField->RemovalFlag = 1;
    CMVOrvaneProductionBuilding building;
    building.RemovalFlag = 1;   // buildings are not tested for removal
    GameGlobal.AssemblyRefreshBuildings.Add(&building);

    ASSERT_LE(0, Threads->CreateUpdateAssemblyThread());
    Sleep(20);
    EXPECT_EQ(0, orchard->AssemblyRefreshCount);   // idle: no pass without work

    Threads->Assembly.Work = 1;
    // The lowered Work is the sign that the pass is over; only then are the counters compared.
    ASSERT_TRUE(WaitFor([&] { return Threads->Assembly.Work == 0; }));
    EXPECT_EQ(1, orchard->AssemblyRefreshCount);
    EXPECT_EQ(0, removedOrchard->AssemblyRefreshCount);
    EXPECT_EQ(1, field->AssemblyRefreshCount);
    EXPECT_EQ(0, removedField->AssemblyRefreshCount);
    EXPECT_EQ(1, building.AssemblyRefreshCount);

    Threads->Assembly.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->Assembly); }));
    // Still 1: raising Stop must not give the objects another refresh.
    EXPECT_EQ(1, orchard->AssemblyRefreshCount);
    // The building lives on the stack, so its list only drops the pointer. The orchards and fields
    // came from new and are deleted through their lists. Both are done after the thread has
    // stopped using them.
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.Orchards.DeleteAllPointers();
    GameGlobal.FarmFields.DeleteAllPointers();
}

TEST_F(WorkerThreads, AnimalPathsPassUpdatesTheQueuedVillagersOnce)
{
    CMVOrvaneHuman first;
    CMVOrvaneHuman second;
    GameGlobal.AsyncUpdateHumans.Add(&first);
    GameGlobal.AsyncUpdateHumans.Add(&second);
    ASSERT_LE(0, Threads->CreateAnimalPathsThread());
    Threads->AnimalPaths.Work = 1;
    // Each villager must have been counted once by the time Work is lowered, so a second walk over
    // the queue in the same pass would show up as 2.
    ASSERT_TRUE(WaitFor([&] { return Threads->AnimalPaths.Work == 0; }));
    EXPECT_EQ(1, first.AsyncUpdateCount);
    EXPECT_EQ(1, second.AsyncUpdateCount);
    Threads->AnimalPaths.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->AnimalPaths); }));
    // Both villagers are stack objects: the global list must let go of them without deleting them,
    // before they go out of scope.
    GameGlobal.AsyncUpdateHumans.ClearPointers();
}

TEST_F(WorkerThreads, AmbientPassLowersWorkAndStops)
{
    ASSERT_LE(0, Threads->CreateUpdateAmbientSkyThread());
    // Three rounds show that the thread comes back for work after a pass instead of running once.
    for (int pass = 0; pass < 3; pass++) {
        Threads->AmbientSky.Work = 1;
        ASSERT_TRUE(WaitFor([&] { return Threads->AmbientSky.Work == 0; })) << pass;
    }
    // FastIdle selects the idle wait without a time limit. Stop must get through whichever kind of
    // wait the thread is in at this moment.
    Threads->AmbientSky.FastIdle = 1;
    Threads->AmbientSky.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->AmbientSky); }));
}

// The progress bar keeps drawing while Work is up and leaves Work as it is when it stops.
TEST_F(WorkerThreads, ProgressBarKeepsWorkRaisedUntilTheMainThreadLowersIt)
{
    ASSERT_LE(0, Threads->CreateProgressBarThread());
    Threads->ProgressBar.Work = 1;
    // The pause gives the thread time to see Work. One that lowers it after a pass, as the
    // assembly thread does, would leave 0 here.
    Sleep(120);
    EXPECT_EQ(1, (uint8_t)Threads->ProgressBar.Work);
    Threads->ProgressBar.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->ProgressBar); }));
    EXPECT_EQ(1, (uint8_t)Threads->ProgressBar.Work);
}

TEST_F(WorkerThreads, TextureAndMeshThreadCanBeHeldAndResumed)
{
    ASSERT_LE(0, Threads->CreateUpdateTextureAndMeshManagerThread());
    Threads->TextureAndMesh.Work = 1;
    Sleep(10);
    // Repeated holds meet the thread at different moments, within a pass or between two. After
    // each one, Work 0 means that no pass is due and Busy 0 that none is running.
    for (int i = 0; i < 20; i++) {
        Threads->HoldTextureAndMeshThread();
        EXPECT_EQ(0, (uint8_t)Threads->TextureAndMesh.Work);
        EXPECT_EQ(0, (uint8_t)Threads->TextureAndMesh.Busy);
        Sleep(2);
        EXPECT_EQ(0, (uint8_t)Threads->TextureAndMesh.Busy);   // no pass starts while held
        Threads->ResumeTextureAndMeshThread();
        Sleep(1);
    }
    Threads->TextureAndMesh.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->TextureAndMesh); }));
    // Work is down after the stop, where the progress bar thread would have left it raised.
    EXPECT_EQ(0, (uint8_t)Threads->TextureAndMesh.Work);
}

// A hold does not hang on a pass that never ends: after its cap it logs the thread and
// answers false; once the pass has ended a hold succeeds at once, and the next raise of
// Work gives the thread its next pass. The pass is kept running by the path workers' slot
// lock, which a humans-paths pass takes first.
TEST_F(WorkerThreads, AHoldWaitsForTheRunningPassWithACapAndTheThreadResumesAfter)
{
    ASSERT_LE(0, Threads->CreateHumansPathsThread());
    ThreadControlBlock& block = Threads->HumansPaths;
    ASSERT_TRUE(WaitFor([&] { return block.Work == 0 && block.Busy == 0; }));   // the start-up's pass
    std::atomic<bool> locked{false};
    std::atomic<bool> go{false};
    // A helper thread takes the slot lock and gives it back, so the test thread stays free to
    // raise Work and try the hold while the lock is kept.
    std::thread holder([&] {
        LockEngineMutex(PathWorkerSlotLock);
        locked = true;
        while (!go) {
            Sleep(1);
        }
        UnlockEngineMutex(PathWorkerSlotLock);
    });
    // The lock must be taken before Work is raised; otherwise the pass could get it first and
    // finish before the hold is tried.
    ASSERT_TRUE(WaitFor([&] { return locked.load(); }));
    const uint32_t before = block.Passes.load();
    block.Work = 1;
    ASSERT_TRUE(WaitFor([&] { return block.Busy == 1; }));
    {
        LogCapture log;
        EXPECT_FALSE(HoldWorkerThread(block, "UpdateHumansPathsThreadData", 30));
        EXPECT_TRUE(log.Contains("Error! UpdateHumansPathsThreadData still runs its pass after 30 ms of the hold"))
            << log.Text();
        EXPECT_EQ(1, (uint8_t)block.Busy);
        // A hold that gave up must take back its HoldWaiting mark as well, so that it does not
        // count as still waiting.
        EXPECT_EQ(0, (uint8_t)block.HoldWaiting);
    }
    go = true;
    holder.join();
    // With the lock free the stuck pass can finish, and this hold has up to 5000 ms to see it end.
    // The one raise of Work gave one pass: with 1 in before, Passes is 2 here and 3 after the next
    // raise.
    EXPECT_TRUE(Threads->HoldGameObjectThreads(5000));
    EXPECT_EQ(0, (uint8_t)block.Busy);
    EXPECT_EQ(before + 1, block.Passes.load());
    Sleep(5);
    EXPECT_EQ(before + 1, block.Passes.load());   // held: no pass without a hand-over
    block.Work = 1;
    EXPECT_TRUE(WaitFor([&] { return block.Passes.load() == before + 2; }));
    block.Stop = 1;
    EXPECT_TRUE(WaitFor([&] { return HasStopped(block); }));
}

TEST_F(WorkerThreads, SoundThreadTakesEveryQueuedRequest)
{
    int32_t slotA = GetFreeSoundSlot();
    int32_t slotB = GetFreeSoundSlot();
    ASSERT_LE(0, slotA);
    AddSoundLoadRequest(L"Ambient_Birds", slotA, 1);
    AddSoundLoadRequest(L"A_sound_name_that_is_longer_than_its_field_of_fifty_characters", slotB, 1);
    // A request whose name fills the whole field, with no terminator.
    auto* full = new QE_SoundQueue::sCreateMusicItem;
    // Fills every character of the field, so a reader that looks for a terminator inside the name
    // would run on past it.
    for (wChar& c : full->name) {
        c = L'x';
    }
    full->slot = GetFreeSoundSlot();
    full->forceNoLoop = 1;
    {
        // This request goes into the list by hand instead of through AddSoundLoadRequest, so the
        // test takes the queue's lock itself. The item is not freed here; the queue has it from
        // now on.
        EngineMutexGuard guard(QEngine->SoundQueue.CreateLock);
        QEngine->SoundQueue.CreateList.Add(full);
    }
    // No sound thread has been created yet, so the count is steady: two requests through the
    // function and one by hand.
    ASSERT_EQ(3u, QEngine->SoundQueue.CreateCount());
    ASSERT_LE(0, Threads->CreateSoundManagerThread());
    Threads->SoundManager.Work = 1;
    // Work is no use as a signal here because this thread leaves it raised, so the length of the
    // queue is polled.
    ASSERT_TRUE(WaitFor([&] { return QEngine->SoundQueue.CreateCount() == 0; }));
    EXPECT_EQ(1, (uint8_t)Threads->SoundManager.Work);   // the sound thread keeps its work
    // The full name is cut to the 49 characters that fit beside a terminator in a field of fifty,
    // and the log line must show that cut text.
    std::string cut = "Error, void copywchar(), Str1Source larger than destination<" + std::string(49, 'x') + ">";
    EXPECT_LE(0, FindLine(ReadLogLines(), cut));

    Threads->StopSoundManagerThread();
    EXPECT_TRUE(Threads->WaitForSoundThreadStopped(2000));
    EXPECT_EQ(0, (uint8_t)Threads->SoundManager.Work);
}

TEST_F(WorkerThreads, WaitForTheSoundThreadIsBounded)
{
    ASSERT_LE(0, Threads->CreateSoundManagerThread());
    // Without a stop request the thread goes on, so the wait must come back with false after its
    // 30 ms. The same call answers true once the stop has been asked for.
    EXPECT_FALSE(Threads->WaitForSoundThreadStopped(30));   // still running: the wait gives up
    Threads->StopSoundManagerThread();
    EXPECT_TRUE(Threads->WaitForSoundThreadStopped(2000));
}

TEST_F(WorkerThreads, HumansPathsThreadStopsWithWorkRaisedAndLowersIt)
{
    ASSERT_LE(0, Threads->CreateHumansPathsThread());
    Threads->HumansPaths.Work = 1;
    Sleep(10);
    Threads->HumansPaths.Stop = 1;
    // Stop is raised shortly after Work, so it may meet the thread during a pass or between two;
    // either way Work must end up lowered.
    EXPECT_TRUE(WaitFor([&] { return HasStopped(Threads->HumansPaths); }));
    EXPECT_EQ(0, (uint8_t)Threads->HumansPaths.Work);
}

// Idle threads wait for their next hand-over instead of running passes back to back:
// each raise of Work gives one pass (the raise at start-up included), and Work stays
// lowered until the next raise.
TEST_F(WorkerThreads, EachHandOverGivesOnePassThenTheThreadWaits)
{
    // Pointers to members let one loop drive four threads: Create picks the method that starts the
    // thread and Block the control block that belongs to it.
    struct Case {
        int32_t (CGlobalThreads::*Create)();
        ThreadControlBlock CGlobalThreads::*Block;
        const char* Name;
    };
    const Case cases[] = {
        { &CGlobalThreads::CreateHumansPathsThread,      &CGlobalThreads::HumansPaths, "humans paths" },
        { &CGlobalThreads::CreateAnimalPathsThread,      &CGlobalThreads::AnimalPaths, "animal paths" },
        { &CGlobalThreads::CreateUpdateAssemblyThread,   &CGlobalThreads::Assembly,    "assembly" },
        { &CGlobalThreads::CreateUpdateAmbientSkyThread, &CGlobalThreads::AmbientSky,  "ambient sky" },
    };
    for (const Case& c : cases) {
        ThreadControlBlock& block = Threads->*c.Block;
        // Set before the thread is created, so that its first idle wait is already of this kind.
        block.FastIdle = 1;                    // the idle wait with no time limit
        ASSERT_LE(0, (Threads->*c.Create)()) << c.Name;
        for (uint32_t handOver = 1; handOver <= 3; handOver++) {
            block.Work = 1;
            ASSERT_TRUE(WaitFor([&] { return block.Passes.load() == handOver && block.Work == 0; }))
                << c.Name << " " << handOver;
            // Time for an unwanted extra pass to show itself: after hand-over 2, for example,
            // Passes must still be 2 and Work still 0.
            Sleep(30);
            EXPECT_EQ(handOver, block.Passes.load()) << c.Name << " " << handOver;
            EXPECT_EQ(0, (uint8_t)block.Work) << c.Name << " " << handOver;
        }
        block.Stop = 1;                        // wakes the waiting thread
        EXPECT_TRUE(WaitFor([&] { return HasStopped(block); })) << c.Name;
    }
}

TEST(AmbientSkyStep, FollowsPauseSpeedLevelAndCap)
{
    struct Case {
        float   FrameDelta, GameDelta, DampedDelta, TimeScale;
        int32_t Speed;
        float   Expected;
    };
    // GameDelta is FrameDelta times TimeScale in each row, and a TimeScale of 0 means paused.
    // Paused, 0.016 / 4 gives 0.004, while 0.4 / 4 = 0.1 is cut to the cap of 0.05. Running at
    // level 2, 1.66 x 0.01 gives 0.0166 although the game delta is 0.05.
    const Case cases[] = {
        { 0.016f, 0.0f,   0.0f,   0.0f,  0, 0.004f },     // paused: a quarter of real time
        { 0.4f,   0.0f,   0.0f,   0.0f,  2, 0.05f },      // paused, capped
        { 0.016f, 0.032f, 0.032f, 2.0f,  0, 0.032f },     // level 0: the game delta
        { 0.01f,  0.02f,  0.0132f, 2.0f, 1, 0.0133f },    // level 1: 1.33 x frame delta
        { 0.01f,  0.05f,  0.025f, 5.0f,  2, 0.0166f },    // level 2: 1.66 x frame delta
        { 0.01f,  0.1f,   0.033f, 10.0f, 3, 0.02f },      // level 3: 2 x frame delta
        { 0.01f,  0.5f,   0.01f,  50.0f, 4, 0.01f },      // level 4: the damped delta
        { 0.04f,  0.2f,   0.1f,   5.0f,  2, 0.05f },      // 0.0664 capped
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Expected, AmbientSkyTimeStep(c.FrameDelta, c.GameDelta, c.DampedDelta, c.TimeScale, c.Speed), 1e-6f)
            << c.Speed << " " << c.TimeScale;
    }
}
