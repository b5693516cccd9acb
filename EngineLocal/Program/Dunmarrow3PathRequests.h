#pragma once
// Path requests of villagers, wild animals and carriages, served on the humans-paths
// worker thread, and the navigation graph's upkeep between two passes.

#include "QE_Container.h"
#include "QE_Mutex.h"

#include <cstdint>

class CMVOrvaneHuman;
class NavMeshGraph;
struct ThreadControlBlock;

// One queue per actor kind. Actors append themselves to Incoming under IncomingLock;
// the pass moves them to Processing. The two locks are never held together by the pass.
// Both lists borrow their actors.
template <typename T>
struct PathRequestQueue {
    EngineMutex   IncomingLock;                // guards Incoming
    EngineMutex   ProcessingLock;              // guards Processing
    CContainer<T> Processing;
    CContainer<T> Incoming;

    ~PathRequestQueue()
    {
        Processing.ClearPointers();
        Incoming.ClearPointers();
    }

    // Forgets every request when the actors go (a game released or loaded): under both
    // locks, so that no pass is between its two lists meanwhile.
    void Forget()
    {
        LockEngineMutex(ProcessingLock);
        LockEngineMutex(IncomingLock);
        Processing.ClearPointers();
        Incoming.ClearPointers();
        UnlockEngineMutex(IncomingLock);
        UnlockEngineMutex(ProcessingLock);
    }
};

// ClearPathRequestQueue: the queue's requests forgotten at a game's release and before a
// game is loaded or started. Both locks are taken (the processing lock first, as a pass
// takes them), so that a pass computing on the processing list is waited for rather than
// having its list emptied under it; the actors themselves are not touched.
template <typename T>
void ClearPathRequestQueue(PathRequestQueue<T>* queue)
{
    queue->Forget();
}

// The slot bytes of the villagers' path workers: byte i is 1 once worker i has finished.
class PathWorkerPool {
public:
    explicit PathWorkerPool(int32_t workerCount);
    ~PathWorkerPool();
    PathWorkerPool(const PathWorkerPool&) = delete;
    PathWorkerPool& operator=(const PathWorkerPool&) = delete;

    int32_t  WorkerCount;                      // at most this many searches at once
    uint8_t* PathWorkerSlot;                   // WorkerCount bytes, under PathWorkerSlotLock
};

extern EngineMutex PathWorkerSlotLock;         // guards every PathWorkerSlot byte
extern int32_t     PendingPathRequestCount;    // villagers' processing list after the last pass

void RunHumansPathsPass(ThreadControlBlock* block, PathWorkerPool* pool);
void PostHumanPathRequest(CMVOrvaneHuman* villager);   // RequestHumanPath's queue step
class CMVOrvaneWildAnimal;
void PostWildAnimalPathRequest(CMVOrvaneWildAnimal* animal);   // RequestWildAnimalPath's queue step
// Takes the animal out of both lists of the wild animals' queue: the processing lock waits
// for a pass that is computing, so that no pass holds the animal once this returns.
void ForgetWildAnimalPathRequest(CMVOrvaneWildAnimal* animal);
