#include "QE_ThreadDispatch.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <cmath>
#include <new>

using QE_ThreadDispatch::ThreadDispatchFuncVoidData;

void ThreadDispatchFuncVoidData::Execute()
{
    if (Function) {
        Function(Data);
    }
}

/*
================
ThreadDispatchProc

The procedure of every dispatcher thread: runs the work, then counts the thread out of
its dispatcher before the start record is freed.
================
*/
static DWORD WINAPI ThreadDispatchProc(LPVOID parameter)
{
    ThreadDispatchFuncVoidData* record = static_cast<ThreadDispatchFuncVoidData*>(parameter);
    if (record->Dispatcher) {
        record->Execute();
        record->Dispatcher->Running.fetch_sub(1, std::memory_order_acq_rel);
    }
    delete record;
    return 0;
}

/*
================
CThreadDispatcher::CreateNewThread
================
*/
StartResult CThreadDispatcher::CreateNewThread(ThreadFunction function, void* data, int priority)
{
    CThreadRegistry* registry = GetThreadRegistry();
    int32_t self = (int32_t)GetCurrentThreadId();
    registry->AddThread(self, __FILE__, __LINE__, "QE_ThreadDispatch::CThreadDispatcher::CreateNewThread");
    UnregisterThread unregister(registry, self);

    if (Handles.Size >= DISPATCHER_MAX_THREADS) {
        return { -1, -2 };
    }
    ThreadDispatchFuncVoidData* record = new ThreadDispatchFuncVoidData;
    record->Dispatcher = this;
    record->Index = Handles.Size;
    record->Function = function;
    record->Data = data;
    Running.fetch_add(1, std::memory_order_acq_rel);
    HANDLE thread = CreateThread(nullptr, 0, ThreadDispatchProc, record, CreationFlags, nullptr);
    if (!thread) {
        Running.fetch_sub(1, std::memory_order_acq_rel);
        delete record;
        return { -1, -1 };
    }
    SetThreadPriority(thread, priority);
    Handles.SetSize(Handles.Size + 1);
    Handles[Handles.Size - 1] = thread;
    return { Handles.Size - 1, 0 };
}

StartResult CThreadDispatcher::StartThread(ThreadFunction function, void* data)
{
    return CreateNewThread(function, data, THREAD_PRIORITY_NORMAL);
}

void CThreadDispatcher::SetThreadNameByIndex(int32_t index, const char* name)
{
    if (index < 0 || index >= Handles.Size) {
        return;
    }
    SetThreadName((uint32_t)GetThreadId(Handles[index]), name);
}

// One waiter's share of the handles: at most one system wait's worth from First on.
struct ThreadWaitGroup {
    const CGrowableArray<HANDLE>* Handles;
    int32_t                       First;
    BOOL                          WaitAll;
    DWORD                         Timeout;
};

static DWORD WINAPI WaitForThreadsThread(LPVOID parameter)
{
    const ThreadWaitGroup* group = static_cast<const ThreadWaitGroup*>(parameter);
    int32_t count = group->Handles->Size - group->First;
    if (count > WAIT_GROUP_SIZE) {
        count = WAIT_GROUP_SIZE;
    }
    DWORD result = WaitForMultipleObjects((DWORD)count, &group->Handles->Data[group->First], group->WaitAll, group->Timeout);
    if (result == WAIT_FAILED) {
        LogMessage(L"WaitForThreadsThread() failed, error = %d", (int)GetLastError());
    }
    return 0;
}

/*
================
CThreadDispatcher::WaitForThreads

One system wait takes at most 64 handles, so the handles are split in groups of 64 and a
plain waiter thread waits for each group; this thread then waits for the waiters.
================
*/
void CThreadDispatcher::WaitForThreads()
{
    int32_t groups = (int32_t)ceilf((float)Handles.Size * (1.0f / WAIT_GROUP_SIZE));
    if (groups <= 0) {
        return;   // nothing to wait for: a wait on no handles would only fail
    }
    ThreadWaitGroup* records = new ThreadWaitGroup[groups];
    HANDLE* waiters = new HANDLE[groups];
    int32_t started = 0;
    for (int32_t g = 0; g < groups; g++) {
        records[g] = { &Handles, g * WAIT_GROUP_SIZE, TRUE, INFINITE };
        HANDLE waiter = CreateThread(nullptr, 0, WaitForThreadsThread, &records[g], 0, nullptr);
        if (waiter) {
            waiters[started++] = waiter;
        } else {
            // Without a waiter this group is waited for here, so no thread is left unwaited.
            WaitForThreadsThread(&records[g]);
        }
    }
    if (started > 0 && WaitForMultipleObjects((DWORD)started, waiters, TRUE, INFINITE) == WAIT_FAILED) {
        LogMessage(L"WaitForThreads() failed, error = %d", (int)GetLastError());
    }
    for (int32_t i = 0; i < started; i++) {
        CloseHandle(waiters[i]);
    }
    delete[] waiters;
    delete[] records;
}

CThreadDispatcher::~CThreadDispatcher()
{
    if (Running.load(std::memory_order_acquire) > 0) {
        WaitForThreads();
    }
    for (int32_t i = 0; i < Handles.Size; i++) {
        CloseHandle(Handles[i]);
    }
    Handles.Clear();
}

/*
================
Thread registry
================
*/
CThreadRegistry* GetThreadRegistry()
{
    // Never destroyed: threads may still leave tracked functions while the process ends.
    static CThreadRegistry* registry = new CThreadRegistry;
    return registry;
}

void CThreadRegistry::AddThread(int32_t threadId, const char* file, int32_t line, const char* name)
{
    EngineMutexGuard guard(Lock);
    for (uint32_t i = 0; i < Entries.ElementNum(); i++) {
        if (Entries[i]->ThreadId == threadId) {
            Entries[i]->NestingCount++;
            return;
        }
    }
    Entries.Add(new ThreadRegistryEntry{ name, file, line, nullptr, threadId, 0 });
}

void CThreadRegistry::AddCurrentThread(const char* file, int32_t line, const char* name)
{
    AddThread((int32_t)GetCurrentThreadId(), file, line, name);
}

/*
================
CThreadRegistry::RemoveThread

A nested entry only counts down; the last removal frees the entry and moves the last
entry into its slot, so the order of the others is not kept.
================
*/
bool CThreadRegistry::RemoveThread(int32_t threadId)
{
    if (threadId == -1) {
        return false;
    }
    EngineMutexGuard guard(Lock);
    for (uint32_t i = 0; i < Entries.ElementNum(); i++) {
        ThreadRegistryEntry* entry = Entries[i];
        if (entry->ThreadId != threadId) {
            continue;
        }
        entry->NestingCount--;
        if (entry->NestingCount <= 0) {
            if (entry->Thread) {
                CloseHandle(entry->Thread);
            }
            Entries.DeletePointer((int32_t)i);
            return true;
        }
    }
    return false;
}

int32_t CThreadRegistry::EntryCount()
{
    EngineMutexGuard guard(Lock);
    return (int32_t)Entries.ElementNum();
}

bool CThreadRegistry::FindEntry(int32_t threadId, ThreadRegistryEntry* copy)
{
    EngineMutexGuard guard(Lock);
    for (uint32_t i = 0; i < Entries.ElementNum(); i++) {
        if (Entries[i]->ThreadId == threadId) {
            *copy = *Entries[i];
            return true;
        }
    }
    return false;
}

UnregisterThread::~UnregisterThread()
{
    if (Registry && ThreadId != -1) {
        Registry->RemoveThread(ThreadId);
    }
}
