#pragma once
// Starting engine worker threads (CThreadDispatcher) and the process-wide diagnostic
// table of which engine thread is inside which tracked function (CThreadRegistry).

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"

#include <windows.h>
#include <atomic>
#include <cstdint>

const int32_t DISPATCHER_MAX_THREADS = 4096;   // handles one dispatcher may ever hold
const int32_t WAIT_GROUP_SIZE        = MAXIMUM_WAIT_OBJECTS;   // handles one system wait takes

// Result of a thread start: (index, 0) started; (-1, -1) not created; (-1, -2) limit reached.
struct StartResult {
    int32_t Index;
    int32_t Error;
};

typedef uint32_t (*ThreadFunction)(void* data);   // a thread's work; its result is ignored

class CThreadDispatcher;

namespace QE_ThreadDispatch {

// The start record of one thread, made by CreateNewThread and freed by the thread.
struct ThreadDispatchStruct {
    virtual ~ThreadDispatchStruct() {}
    virtual void Execute() = 0;                // runs the thread's work
};

struct ThreadDispatchFuncVoidData : ThreadDispatchStruct {
    CThreadDispatcher* Dispatcher = nullptr;   // owner; its running count drops when Execute returns
    int32_t            Index = -1;             // the thread's index in the owner's handle array
    void*              Data = nullptr;         // passed to Function
    ThreadFunction     Function = nullptr;

    void Execute() override;
};

}   // namespace QE_ThreadDispatch

class CThreadDispatcher {
public:
    std::atomic<int32_t>    Running{0};        // started threads whose function has not returned yet
    CGrowableArray<HANDLE>  Handles;           // every handle ever started, in start order; only grows
    uint32_t                CreationFlags = 0; // passed unchanged to CreateThread

    CThreadDispatcher() = default;
    ~CThreadDispatcher();                      // waits while threads run, then closes every handle
    CThreadDispatcher(const CThreadDispatcher&) = delete;
    CThreadDispatcher& operator=(const CThreadDispatcher&) = delete;

    StartResult CreateNewThread(ThreadFunction function, void* data, int priority);
    StartResult StartThread(ThreadFunction function, void* data);   // normal priority
    void        SetThreadNameByIndex(int32_t index, const char* name);
    void        WaitForThreads();              // returns once every held thread has ended
    int32_t     ThreadCount() const { return Handles.Size; }
};

// One tracked thread: where it entered the registry and how often it re-entered.
struct ThreadRegistryEntry {
    const char* Name;                          // the tracked function's name (constant text)
    const char* File;                          // the caller's source path (constant text)
    int32_t     Line;
    HANDLE      Thread;                        // null; closed on removal when set
    int32_t     ThreadId;
    int32_t     NestingCount;                  // re-entries beyond the first
};

class CThreadRegistry {
public:
    CContainer<ThreadRegistryEntry> Entries{32, 8};
    EngineMutex                     Lock;      // every operation holds it

    void AddThread(int32_t threadId, const char* file, int32_t line, const char* name);
    void AddCurrentThread(const char* file, int32_t line, const char* name);
    bool RemoveThread(int32_t threadId);       // true when an entry went away

    // Diagnostics for debuggers and tests: the entry count and a copy of one thread's entry.
    int32_t EntryCount();
    bool    FindEntry(int32_t threadId, ThreadRegistryEntry* copy);
};

CThreadRegistry* GetThreadRegistry();           // created on first use, never destroyed

// Removes its thread's registry entry when the scope ends (also when an exception passes).
class UnregisterThread {
public:
    UnregisterThread(CThreadRegistry* registry, int32_t threadId) : Registry(registry), ThreadId(threadId) {}
    ~UnregisterThread();
    UnregisterThread(const UnregisterThread&) = delete;
    UnregisterThread& operator=(const UnregisterThread&) = delete;

private:
    CThreadRegistry* Registry;
    int32_t          ThreadId;
};

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(ThreadRegistryEntry);
