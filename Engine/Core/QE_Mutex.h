#pragma once
// The engine's locks: EngineMutex (a plain mutex with an informational locked flag),
// its scoped guard, and the process-wide recursive RenderLock around the device context.

#include <atomic>
#include <mutex>
#include <cstdint>

// The lock itself: a slim system lock, one pointer wide and ready at construction. The
// standard mutex of this tool chain made its system object on the first lock and never
// gave it back, which cost each record with locks (every villager has three) an
// allocation then and a leak at its deletion. Not re-entrant; lock, unlock and try_lock
// as the standard mutex.
class EngineLockWord {
public:
    constexpr EngineLockWord() = default;
    EngineLockWord(const EngineLockWord&) = delete;
    EngineLockWord& operator=(const EngineLockWord&) = delete;

    void lock();
    void unlock();
    bool try_lock();

private:
    void* Word = nullptr;                      // the system lock's word (SRWLOCK_INIT is null)
};

struct EngineMutex {
    std::atomic<bool> Locked{false};           // informational; set after taking, cleared before releasing
    EngineLockWord    Mutex;                   // the lock itself, not re-entrant
};

void LockEngineMutex(EngineMutex& mutex);      // blocks until the lock is free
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
