/*
 * Checks the engine's mutex, its scope guard and the render lock by taking and releasing them and
 * then looking at two things: the public fields, and whether a second thread could get in. Every
 * test builds its own lock, so no state passes between tests. A helper thread answers the second
 * question, and worker threads create real contention. The render lock can be taken repeatedly by
 * its holder, while the plain mutex cannot, so their tests count holds differently.
 */
#include "QE_Mutex.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// True when another thread can take the mutex right now (the test thread cannot probe a
// non-recursive mutex it may hold itself).
bool FreeForOtherThreads(EngineMutex& mutex)
{
    // The probe writes this plain bool and the caller reads it only after join, which orders the
    // two accesses.
    bool taken = false;
    std::thread probe([&] {
        taken = mutex.Mutex.try_lock();
        if (taken) {
            // A successful probe gives the mutex back at once, so asking the question does not
            // change the answer for the next check.
            mutex.Mutex.unlock();
        }
    });
    probe.join();
    return taken;
}

} // namespace

TEST(QE_Mutex, LockedFlagFollowsTheMutex)
{
    EngineMutex mutex;
    EXPECT_FALSE(mutex.Locked);
    LockEngineMutex(mutex);
    EXPECT_TRUE(mutex.Locked);
    EXPECT_FALSE(FreeForOtherThreads(mutex));
    UnlockEngineMutex(mutex);
    EXPECT_FALSE(mutex.Locked);
    EXPECT_TRUE(FreeForOtherThreads(mutex));
}

TEST(QE_Mutex, GuardReleasesAtScopeEndOrEarlyOnce)
{
    EngineMutex mutex;
    {
        EngineMutexGuard guard(mutex);
        EXPECT_TRUE(mutex.Locked);
        EXPECT_FALSE(FreeForOtherThreads(mutex));
    }
    EXPECT_FALSE(mutex.Locked);
    EXPECT_TRUE(FreeForOtherThreads(mutex));
    {
        EngineMutexGuard guard(mutex);
        guard.Release();
        EXPECT_TRUE(FreeForOtherThreads(mutex));
        // The guard gave up its hold one line earlier. Were its destructor to unlock a second
        // time, this new hold would be lost and Locked would read false below.
        LockEngineMutex(mutex);                        // someone else's hold: the scope end must not undo it
    }
    EXPECT_TRUE(mutex.Locked);
    EXPECT_FALSE(FreeForOtherThreads(mutex));
    UnlockEngineMutex(mutex);
}

TEST(QE_RenderLock, ThreeTakesNeedThreeReleases)
{
    RenderLock lock;
    const int32_t self = (int32_t)GetCurrentThreadId();
    lock.Lock("EngineLocal\\QE_Render", 10);
    lock.Lock("Engine\\QE_TextureList", 20);
    lock.Lock("Engine\\QE_RenderTargetTexture", 30);
    // Recursion counts the takes beyond the first, so three takes read 2.
    EXPECT_EQ(2, lock.Recursion.load());
    EXPECT_STREQ("EngineLocal\\QE_Render", lock.File);   // the first take is the holder's record
    EXPECT_EQ(10, lock.Line);

    lock.Unlock();
    EXPECT_EQ(self, lock.Owner.load());
    lock.Unlock();
    EXPECT_EQ(self, lock.Owner.load());
    EXPECT_FALSE(FreeForOtherThreads(lock.Mutex));
    lock.Unlock();
    // The last release negates Owner: a positive id means held by that thread, a negative one
    // means last held by it.
    EXPECT_EQ(-self, lock.Owner.load());
    EXPECT_FALSE(lock.Mutex.Locked);
    EXPECT_TRUE(FreeForOtherThreads(lock.Mutex));

    lock.Unlock();                                     // not held any more: nothing
    EXPECT_EQ(-self, lock.Owner.load());
}

TEST(QE_RenderLock, ReleaseFromAnotherThreadLeavesTheHolderAlone)
{
    RenderLock lock;
    const int32_t self = (int32_t)GetCurrentThreadId();
    lock.Lock("EngineLocal\\QE_Render", 1);
    lock.Lock("EngineLocal\\QE_Render", 2);
    // An Unlock from a thread that is not the owner is ignored. Recursion stays at 1, meaning two
    // holds, and the owner still needs two releases.
    std::thread other([&] { lock.Unlock(); });
    other.join();
    EXPECT_EQ(self, lock.Owner.load());
    EXPECT_EQ(1, lock.Recursion.load());
    EXPECT_FALSE(FreeForOtherThreads(lock.Mutex));
    lock.Unlock();
    lock.Unlock();
    EXPECT_TRUE(FreeForOtherThreads(lock.Mutex));
}

TEST(QE_RenderLock, AnotherThreadWaitsUntilTheLastRelease)
{
    RenderLock lock;
    lock.Lock("EngineLocal\\QE_Render", 5);
    lock.Lock("EngineLocal\\QE_Render", 6);
    std::atomic<bool> entered{false};
    std::atomic<int32_t> otherId{0};
    std::thread other([&] {
        otherId = (int32_t)GetCurrentThreadId();
        lock.Lock("EngineLocal\\QDL2_DrawLoadingScreen", 77);
        entered = true;
        lock.Unlock();
    });
    // Gives the other thread time to reach its Lock call while both holds are still in place.
    Sleep(50);
    lock.Unlock();
    Sleep(50);
    EXPECT_FALSE(entered) << "still held once";
    lock.Unlock();
    other.join();
    EXPECT_TRUE(entered);
    // The final release ran on the other thread, so its negated id remains, and File and Line
    // still describe its take after the unlock.
    EXPECT_EQ(-otherId.load(), lock.Owner.load());
    EXPECT_STREQ("EngineLocal\\QDL2_DrawLoadingScreen", lock.File);
    EXPECT_EQ(77, lock.Line);
}

// Threads that add to one count under the lock lose none of their additions; a mutex
// made afresh many times over is taken and given back each time.
TEST(QE_Mutex, ThreadsTakeTurns)
{
    EngineMutex mutex;
    // A plain integer on purpose of the check: without mutual exclusion, additions could be lost
    // and the sum would miss 4 * 20000 = 80000.
    int64_t count = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; t++) {
        workers.emplace_back([&] {
            for (int i = 0; i < 20000; i++) {
                EngineMutexGuard guard(mutex);
                count++;
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    EXPECT_EQ(count, 80000);
    EXPECT_FALSE(mutex.Locked);
    for (int i = 0; i < 1000; i++) {
        EngineMutex fresh;
        EXPECT_TRUE(fresh.Mutex.try_lock());
        EXPECT_FALSE(fresh.Mutex.try_lock());   // not re-entrant
        fresh.Mutex.unlock();
    }
}
