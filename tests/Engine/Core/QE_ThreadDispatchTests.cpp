/*
 * Starts real Windows threads through CThreadDispatcher and checks how they are counted, waited
 * for, named and closed, then tests the thread registry on its own. The thread functions report
 * through a shared CountingWork or a plain int, which the test reads after WaitForThreads. A
 * deliberately slow thread makes a wait that returns too early show up as a missing count. The
 * work object must stay alive until the threads using it have been waited for.
 */
#include "QE_ThreadDispatch.h"

#include <gtest/gtest.h>
#include <atomic>
#include <vector>

namespace {

// Shared by all threads of a test, hence the atomics. Started hands out the indices and Done
// counts the threads that got to their end.
struct CountingWork {
    std::atomic<int32_t> Done{0};
    std::atomic<int32_t> Started{0};
    int32_t              SlowIndex = -1;    // the thread started as this index sleeps before it counts
};

uint32_t CountOnce(void* data)
{
    CountingWork* work = static_cast<CountingWork*>(data);
    // fetch_add returns the value before the addition, so the first thread gets 0 and no two
    // threads get the same index.
    int32_t index = work->Started.fetch_add(1);
    if (index == work->SlowIndex) {
        Sleep(150);
    }
    work->Done.fetch_add(1);
    return 0;
}

uint32_t StoreData(void* data)
{
    *static_cast<int32_t*>(data) = 42;
    return 7;
}

}   // namespace

TEST(ThreadDispatcher, StartsThreadsWithTheirDataAndCountsThemOut)
{
    CThreadDispatcher dispatcher;
    // Plain ints are enough: each thread writes its own element, and the test reads them after the
    // wait.
    int32_t values[3] = { 0, 0, 0 };
    for (int32_t i = 0; i < 3; i++) {
        StartResult result = dispatcher.StartThread(StoreData, &values[i]);
        EXPECT_EQ(i, result.Index);
        EXPECT_EQ(0, result.Error);
    }
    dispatcher.WaitForThreads();
    // Waiting doesn't reset the count of threads started; only Running goes back to 0.
    EXPECT_EQ(3, dispatcher.ThreadCount());
    EXPECT_EQ(0, dispatcher.Running.load());
    for (int32_t value : values) {
        EXPECT_EQ(42, value);
    }
}

// Only the last group holds the slow thread: a wait that missed a group, or the last
// partial group, would return before it has counted.
TEST(ThreadDispatcher, WaitCoversEveryGroupOf64Handles)
{
    // Windows waits for at most 64 handles in one call. The counts cover a single thread, one full
    // group, a full group plus one, and 130 = 64 + 64 + 2.
    const int32_t cases[] = { 1, 64, 65, 130 };
    for (int32_t count : cases) {
        CThreadDispatcher dispatcher;
        CountingWork work;
        work.SlowIndex = count - 1;
        // Start one at a time so that the slow thread is the last handle.
        for (int32_t i = 0; i < count; i++) {
            ASSERT_EQ(i, dispatcher.StartThread(CountOnce, &work).Index);
            // Started exceeds i once thread i has taken its index, which ties the index to the
            // order of the starts.
            while (work.Started.load() <= i) {
                Sleep(0);
            }
        }
        dispatcher.WaitForThreads();
        EXPECT_EQ(count, work.Done.load()) << count << " threads";
    }
}

TEST(ThreadDispatcher, RefusesThe4097thThreadEvenWhenAllHaveEnded)
{
    CThreadDispatcher dispatcher;
    CountingWork work;
    for (int32_t i = 0; i < DISPATCHER_MAX_THREADS; i++) {
        StartResult result = dispatcher.StartThread(CountOnce, &work);
        ASSERT_EQ(i, result.Index);
        if (i % 256 == 255) {
            dispatcher.WaitForThreads();   // keep the number of live threads small
        }
    }
    dispatcher.WaitForThreads();
    EXPECT_EQ(DISPATCHER_MAX_THREADS, work.Done.load());

    // All threads have ended by now, yet the start is refused: ended threads keep their places.
    // The refusal changes neither count.
    StartResult refused = dispatcher.StartThread(CountOnce, &work);
    EXPECT_EQ(-1, refused.Index);
    EXPECT_EQ(-2, refused.Error);
    EXPECT_EQ(DISPATCHER_MAX_THREADS, dispatcher.ThreadCount());
    EXPECT_EQ(0, dispatcher.Running.load());
}

TEST(ThreadDispatcher, NamesOnlyThreadsItHolds)
{
    typedef HRESULT (WINAPI* GetThreadDescriptionProc)(HANDLE, PWSTR*);
    // Looked up at run time because older Windows versions lack this function; the name is then
    // not checked.
    GetThreadDescriptionProc describe = reinterpret_cast<GetThreadDescriptionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
    CThreadDispatcher dispatcher;
    CountingWork work;
    // The sleep keeps the thread alive while it is being named.
    work.SlowIndex = 0;
    ASSERT_EQ(0, dispatcher.StartThread(CountOnce, &work).Index);
    dispatcher.SetThreadNameByIndex(0, "UpdateAssemblyThreadData");
    // Indices on both sides of the valid range must be ignored and leave the name of thread 0 as
    // it is.
    dispatcher.SetThreadNameByIndex(-1, "Nothing");
    dispatcher.SetThreadNameByIndex(1, "Nothing");
    if (describe) {
        PWSTR name = nullptr;
        ASSERT_TRUE(SUCCEEDED(describe(dispatcher.Handles[0], &name)));
        EXPECT_STREQ(L"UpdateAssemblyThreadData", name);
        // GetThreadDescription allocates the text, and the caller has to release it with
        // LocalFree.
        LocalFree(name);
    }
    dispatcher.WaitForThreads();
}

TEST(ThreadDispatcher, CreationLeavesNoRegistryEntryForTheCaller)
{
    CThreadDispatcher dispatcher;
    CountingWork work;
    dispatcher.StartThread(CountOnce, &work);
    ThreadRegistryEntry entry;
    EXPECT_FALSE(GetThreadRegistry()->FindEntry((int32_t)GetCurrentThreadId(), &entry));
    // work is declared after the dispatcher and so destroyed before it. Without this wait, the
    // thread could still be counting into it.
    dispatcher.WaitForThreads();
}

TEST(ThreadRegistry, SecondAddNestsAndOneRemoveDropsTheEntry)
{
    CThreadRegistry registry;
    registry.AddThread(501, "a.cpp", 10, "First");
    registry.AddThread(501, "b.cpp", 20, "Second");
    ASSERT_EQ(1, registry.EntryCount());
    ThreadRegistryEntry entry;
    ASSERT_TRUE(registry.FindEntry(501, &entry));
    EXPECT_EQ(1, entry.NestingCount);
    EXPECT_STREQ("First", entry.Name);     // the re-entry changes nothing else
    EXPECT_STREQ("a.cpp", entry.File);
    EXPECT_EQ(10, entry.Line);

    // One removal is enough although the nesting count is 1, so adds and removes are not paired.
    EXPECT_TRUE(registry.RemoveThread(501));
    EXPECT_EQ(0, registry.EntryCount());
    EXPECT_FALSE(registry.RemoveThread(501));
}

TEST(ThreadRegistry, RemovalMovesTheLastEntryIntoTheGap)
{
    CThreadRegistry registry;
    registry.AddThread(1, "f", 1, "A");
    registry.AddThread(2, "f", 2, "B");
    registry.AddThread(3, "f", 3, "C");
    EXPECT_FALSE(registry.RemoveThread(-1));
    EXPECT_FALSE(registry.RemoveThread(99));
    EXPECT_TRUE(registry.RemoveThread(1));
    // From A, B, C the removal of A leaves C, B: the gap is filled without shifting, and the order
    // of entries is not kept.
    ASSERT_EQ(2u, registry.Entries.ElementNum());
    EXPECT_EQ(3, registry.Entries[0]->ThreadId);
    EXPECT_EQ(2, registry.Entries[1]->ThreadId);
}

TEST(ThreadRegistry, GrowsPastItsFirstCapacity)
{
    CThreadRegistry registry;
    // The 33rd entry raises the capacity to 40 and the 41st to 48, so both steps are taken.
    for (int32_t id = 1; id <= 41; id++) {
        registry.AddThread(id, "f", id, "T");
    }
    EXPECT_EQ(41, registry.EntryCount());
    EXPECT_EQ(48u, registry.Entries.Capacity);   // 32, then steps of 8
}

TEST(ThreadRegistry, GuardRemovesItsEntryAlsoWhenAnExceptionPasses)
{
    CThreadRegistry registry;
    try {
        registry.AddThread(77, "f", 1, "Tracked");
        // The guard only removes; the entry has to be added first. Its destructor runs while the
        // exception unwinds the block.
        UnregisterThread guard(&registry, 77);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(0, registry.EntryCount());

    registry.AddThread(78, "f", 1, "Kept");
    {
        // A null registry or the id -1 turns the guard into one that does nothing, so entry 78
        // survives both.
        UnregisterThread nobody(nullptr, 78);
        UnregisterThread noId(&registry, -1);
    }
    EXPECT_EQ(1, registry.EntryCount());
}

TEST(ThreadDispatcher, DestructionWaitsForRunningThreadsAndClosesEveryHandle)
{
    CountingWork work;
    work.SlowIndex = 1;
    CThreadDispatcher* dispatcher = new CThreadDispatcher;
    ASSERT_EQ(0, dispatcher->StartThread(CountOnce, &work).Index);
    // The first thread must have taken index 0 before the second starts, or the slow index could
    // go to the wrong one.
    while (work.Done.load() < 1) {
        Sleep(1);
    }
    ASSERT_EQ(1, dispatcher->StartThread(CountOnce, &work).Index);   // sleeps before it counts
    // Copied out beforehand, because the dispatcher and its handle array are gone after the
    // delete.
    HANDLE handles[2] = { dispatcher->Handles[0], dispatcher->Handles[1] };
    delete dispatcher;
    EXPECT_EQ(2, work.Done.load());
    DWORD flags = 0;
    // The query fails for a handle that has been closed, which is the proof wanted here.
    EXPECT_FALSE(GetHandleInformation(handles[0], &flags));
    EXPECT_FALSE(GetHandleInformation(handles[1], &flags));
}
