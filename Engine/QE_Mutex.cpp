#include "QE_Mutex.h"
#include <windows.h>

RenderLock GlobalRenderLock;

void LockEngineMutex(EngineMutex& mutex)
{
    mutex.Mutex.lock();
    mutex.Locked = true;
}

void UnlockEngineMutex(EngineMutex& mutex)
{
    mutex.Locked = false;
    mutex.Mutex.unlock();
}

void DestroyEngineMutex(EngineMutex& mutex)
{
    mutex.Locked = false;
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
    int32_t self = (int32_t)GetCurrentThreadId();
    if (Owner.load(std::memory_order_acquire) == self) {
        Recursion.fetch_add(1);
        return;
    }
    LockEngineMutex(Mutex);
    Owner.store(self, std::memory_order_release);
    File = file;
    Line = line;
    Recursion.store(0);
}

void RenderLock::Unlock()
{
    int32_t self = (int32_t)GetCurrentThreadId();
    if (Owner.load(std::memory_order_acquire) != self) {
        return;
    }
    if (Recursion.load() == 0) {
        Owner.store(-self, std::memory_order_release);
        UnlockEngineMutex(Mutex);
        return;
    }
    Recursion.fetch_sub(1);
}
