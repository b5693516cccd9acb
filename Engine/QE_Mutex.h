#pragma once
// The engine's locks: EngineMutex (a plain mutex with an informational locked flag),
// its scoped guard, and the process-wide recursive RenderLock around the device context.

#include <atomic>
#include <mutex>
#include <cstdint>

struct EngineMutex {
    bool       Locked = false;                 // informational; nothing waits on it
    std::mutex Mutex;
};

void LockEngineMutex(EngineMutex& mutex);
void UnlockEngineMutex(EngineMutex& mutex);
void DestroyEngineMutex(EngineMutex& mutex);

// Takes the lock for its scope.
class EngineMutexGuard {
public:
    explicit EngineMutexGuard(EngineMutex& mutex) : Owns(true), Mutex(&mutex) { LockEngineMutex(mutex); }
    ~EngineMutexGuard()
    {
        if (Owns) {
            UnlockEngineMutex(*Mutex);
        }
    }
    EngineMutexGuard(const EngineMutexGuard&) = delete;
    EngineMutexGuard& operator=(const EngineMutexGuard&) = delete;

private:
    bool         Owns;
    EngineMutex* Mutex;
};

// Recursive for its owner thread; records the holder's source file and line.
class RenderLock {
public:
    std::atomic<int32_t> Recursion{0};         // extra takes by the owner
    std::atomic<int32_t> Owner{0};             // holder's thread id, or the negated id of the last holder
    const char*          File = nullptr;       // holder's source path
    int32_t              Line = 0;             // holder's source line
    EngineMutex          Mutex;                // the lock itself

    void Lock(const char* file, int line);
    void Unlock();
};

extern RenderLock GlobalRenderLock;
