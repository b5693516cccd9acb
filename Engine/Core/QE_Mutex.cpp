#include "QE_Mutex.h"
#include <windows.h>

RenderLock GlobalRenderLock;

static_assert(sizeof(SRWLOCK) == sizeof(void*), "the lock word holds a slim system lock");

void EngineLockWord::lock()
{
    AcquireSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&Word));
}

void EngineLockWord::unlock()
{
    ReleaseSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&Word));
}

bool EngineLockWord::try_lock()
{
    return TryAcquireSRWLockExclusive(reinterpret_cast<PSRWLOCK>(&Word)) != 0;
}

void LockEngineMutex(EngineMutex& mutex)
{
    mutex.Mutex.lock();
    mutex.Locked.store(true, std::memory_order_release);
}

void UnlockEngineMutex(EngineMutex& mutex)
{
    mutex.Locked.store(false, std::memory_order_release);
    mutex.Mutex.unlock();
}

/*
================
DestroyEngineMutex

The standard mutex is destroyed with the object that holds it; here the owner only
marks the end of its use.
================
*/
void DestroyEngineMutex(EngineMutex& mutex)
{
    mutex.Locked.store(false, std::memory_order_release);
}

void LockMutex(std::mutex& mutex)
{
    mutex.lock();
}

int32_t CurrentThreadOwnerId()
{
    return (int32_t)GetCurrentThreadId();
}

/*
================
RenderLock::Lock

The owner word is read without the mutex: only the holding thread writes it, so a thread
reads its own id there only while it holds the lock.
================
*/
void RenderLock::Lock(const char* file, int line)
{
    const int32_t self = CurrentThreadOwnerId();
    if (Owner.load(std::memory_order_acquire) == self) {
        Recursion.fetch_add(1, std::memory_order_acq_rel);
        return;
    }
    LockEngineMutex(Mutex);
    Owner.store(self, std::memory_order_release);
    File = file;
    Line = line;
    Recursion.store(0, std::memory_order_release);
}

/*
================
RenderLock::Unlock

The last release leaves the negated id of its holder in the owner word, so a debugger
shows who held the lock last.
================
*/
void RenderLock::Unlock()
{
    const int32_t self = CurrentThreadOwnerId();
    if (Owner.load(std::memory_order_acquire) != self) {
        return;
    }
    if (Recursion.load(std::memory_order_acquire) == 0) {
        Owner.store(-self, std::memory_order_release);
        UnlockEngineMutex(Mutex);
        return;
    }
    Recursion.fetch_sub(1, std::memory_order_acq_rel);
}
