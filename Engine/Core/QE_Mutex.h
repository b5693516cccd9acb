#pragma once
// The engine's locks: EngineMutex (a plain mutex with an informational locked flag),
// its scoped guard, and the process-wide recursive RenderLock around the device context.

#include <atomic>
#include <mutex>
#include <cstdint>

struct EngineMutex {
    std::atomic<bool> Locked{false};           // informational; set after taking, cleared before releasing
    std::mutex        Mutex;                   // the lock itself, not re-entrant
};

void LockEngineMutex(EngineMutex& mutex);      // blocks; a system failure raises std::system_error
void UnlockEngineMutex(EngineMutex& mutex);
void DestroyEngineMutex(EngineMutex& mutex);   // the owner's release; the mutex is not used again
void LockMutex(std::mutex& mutex);             // a plain standard mutex

// Takes the lock for its scope; releases it at the end unless Release ran first.
class EngineMutexGuard {
public:
    explicit EngineMutexGuard(EngineMutex& mutex) : Owns(false), Mutex(&mutex)
    {
        LockEngineMutex(mutex);
        Owns = true;
    }
    ~EngineMutexGuard() { Release(); }
    EngineMutexGuard(const EngineMutexGuard&) = delete;
    EngineMutexGuard& operator=(const EngineMutexGuard&) = delete;

    void Release()                             // unlocks early; the end of the scope then does nothing
    {
        if (Owns) {
            Owns = false;
            UnlockEngineMutex(*Mutex);
        }
    }

private:
    bool         Owns;                         // still holds the lock
    EngineMutex* Mutex;
};

// The calling thread's id as the lock owner words store it.
int32_t CurrentThreadOwnerId();

// Recursive for its owner thread; records the holder's source file and line.
class RenderLock {
public:
    std::atomic<int32_t> Recursion{0};         // extra takes by the owner
    std::atomic<int32_t> Owner{0};             // holder's thread id, or the negated id of the last holder
    const char*          File = nullptr;       // holder's source path
    int32_t              Line = 0;             // holder's source line
    EngineMutex          Mutex;                // the lock itself

    void Lock(const char* file, int line);
    void Unlock();                             // nothing on a thread that does not hold it
};

extern RenderLock GlobalRenderLock;
