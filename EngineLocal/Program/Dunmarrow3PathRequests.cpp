#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cstring>

EngineMutex PathWorkerSlotLock;
int32_t     PendingPathRequestCount = 0;

PathWorkerPool::PathWorkerPool(int32_t workerCount)
    : WorkerCount(workerCount < 1 ? 1 : workerCount)
{
    PathWorkerSlot = new uint8_t[WorkerCount];
    memset(PathWorkerSlot, 0, (size_t)WorkerCount);
}

PathWorkerPool::~PathWorkerPool()
{
    delete[] PathWorkerSlot;
}

/*
================
RunPathWorker

One worker of the villagers' pool: one search, its result under the villager's lock
(dropped when the main thread cleared or moved the request meanwhile), then the slot
byte that tells the pass this worker is done.
================
*/
static void RunPathWorker(uint8_t* slot, CMVOrvaneHuman* villager)
{
    FinishServedPathRequest(villager, ProcessingHumanPath(villager));
    EngineMutexGuard guard(PathWorkerSlotLock);
    *slot = 1;
}

// One running worker of the pool.
struct PathWorkerThread {
    HANDLE          Handle;
    uint8_t*        Slot;
    CMVOrvaneHuman* Villager;
};

static DWORD WINAPI PathWorkerProc(LPVOID parameter)
{
    PathWorkerThread* worker = static_cast<PathWorkerThread*>(parameter);
    RunPathWorker(worker->Slot, worker->Villager);
    return 0;
}

/*
================
StartPathWorker

A worker that cannot be started is not left waiting: its search runs on the calling
thread instead, and the record comes back already finished (no handle).
================
*/
static PathWorkerThread* StartPathWorker(uint8_t* slot, CMVOrvaneHuman* villager)
{
    PathWorkerThread* worker = new PathWorkerThread{ nullptr, slot, villager };
    worker->Handle = CreateThread(nullptr, 0, PathWorkerProc, worker, 0, nullptr);
    if (!worker->Handle) {
        RunPathWorker(slot, villager);
    }
    return worker;
}

static void JoinPathWorker(PathWorkerThread* worker)
{
    if (worker->Handle) {
        WaitForSingleObject(worker->Handle, INFINITE);
        CloseHandle(worker->Handle);
        worker->Handle = nullptr;
    }
}

// Spins until a worker of the pool has finished; its slot index.
static int32_t WaitForFreePathWorker(PathWorkerPool* pool)
{
    for (;;) {
        EngineMutexGuard guard(PathWorkerSlotLock);
        for (int32_t i = 0; i < pool->WorkerCount; i++) {
            if (pool->PathWorkerSlot[i] == 1) {
                return i;
            }
        }
    }
}

/*
================
ServeVillagerPaths

Under the processing lock. Each queued villager gets a fresh worker thread, at most
WorkerCount at once; all are joined before the list is trimmed. A stop request cuts the
walk short and leaves the unreached entries queued.
================
*/
static void ServeVillagerPaths(ThreadControlBlock* block, PathWorkerPool* pool)
{
    PathRequestQueue<CMVOrvaneHuman>& queue = GameGlobal.HumanPathQueue;
    EngineMutexGuard processingGuard(queue.ProcessingLock);
    CContainer<PathWorkerThread> workers(32, 32);
    int32_t running = 0;
    uint32_t processed = 0;
    for (uint32_t i = 0; i < queue.Processing.ElementNum(); i++) {
        if (block->Stop == 1) {
            break;
        }
        processed = i + 1;
        CMVOrvaneHuman* villager = queue.Processing[i];
        {
            EngineMutexGuard pathGuard(villager->PathStatusLock);
            if (villager->RemovalFlag) {
                villager->MovementPathStatus = PATH_NO_REQUEST;
                continue;
            }
            if (villager->MovementPathStatus != PATH_QUEUED) {
                continue;
            }
        }
        if (running < pool->WorkerCount) {
            workers.Add(StartPathWorker(&pool->PathWorkerSlot[running], villager));
            running++;
            continue;
        }
        int32_t slot = WaitForFreePathWorker(pool);
        JoinPathWorker(workers[(uint32_t)slot]);
        delete workers[(uint32_t)slot];
        {
            EngineMutexGuard guard(PathWorkerSlotLock);
            pool->PathWorkerSlot[slot] = 0;
        }
        workers.Items[slot] = StartPathWorker(&pool->PathWorkerSlot[slot], villager);
    }
    for (uint32_t i = 0; i < workers.ElementNum(); i++) {
        JoinPathWorker(workers[i]);
    }
    workers.DeleteAllPointers();
    int32_t served = 0;
    int32_t noLink = 0;
    for (uint32_t i = 0; i < processed; i++) {
        CMVOrvaneHuman* villager = queue.Processing[i];
        EngineMutexGuard pathGuard(villager->PathStatusLock);
        served += villager->MovementPathStatus == PATH_DONE || villager->MovementPathStatus == PATH_NOT_FOUND ? 1 : 0;
        noLink += villager->MovementPathStatus == PATH_NOT_FOUND ? 1 : 0;
    }
    if (served > 0) {
        LogMessage(L"HumanPaths: %d path requests served, %d without a link", served, noLink);
    }

    if (processed == queue.Processing.ElementNum()) {
        queue.Processing.ClearPointers();
    } else {
        for (uint32_t i = 0; i < processed; i++) {
            queue.Processing.DeletePointerOrder(0);
        }
    }
}

/*
================
PostHumanPathRequest

The main thread's half of a villager's path request: the status and the pending list
change together under the pending list's lock.
================
*/
void PostHumanPathRequest(CMVOrvaneHuman* villager)
{
    PathRequestQueue<CMVOrvaneHuman>& queue = GameGlobal.HumanPathQueue;
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    villager->MovementPathStatus = PATH_REQUESTED;
    queue.Incoming.Add(villager);
}

void PostWildAnimalPathRequest(CMVOrvaneWildAnimal* animal)
{
    PathRequestQueue<CMVOrvaneWildAnimal>& queue = GameGlobal.WildAnimalPathQueue;
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    animal->PathRequestState = PATH_REQUESTED;
    queue.Incoming.Add(animal);
}

// Both locks together, processing then incoming: the path thread moves a request into the
// processing list under the incoming lock alone, so letting one go between the two lists
// would let the animal slip into the list already cleaned and be read after its removal.
void ForgetWildAnimalPathRequest(CMVOrvaneWildAnimal* animal)
{
    PathRequestQueue<CMVOrvaneWildAnimal>& queue = GameGlobal.WildAnimalPathQueue;
    EngineMutexGuard processingGuard(queue.ProcessingLock);
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    while (queue.Processing.ElementNum() > 0) {
        const uint32_t before = queue.Processing.ElementNum();
        queue.Processing.FindAndDeleteElement(animal);
        if (queue.Processing.ElementNum() == before) {
            break;
        }
    }
    while (queue.Incoming.ElementNum() > 0) {
        const uint32_t before = queue.Incoming.ElementNum();
        queue.Incoming.FindAndDeleteElement(animal);
        if (queue.Incoming.ElementNum() == before) {
            break;
        }
    }
}

template <typename T>
static bool IsInList(const CContainer<T>& list, const T* actor)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == actor) {
            return true;
        }
    }
    return false;
}

/*
================
QueueIncomingVillagers

Under the incoming lock only: a request moves to the processing list once, and only while
its state still says requested; it is searched in the next pass.
================
*/
static void QueueIncomingVillagers()
{
    PathRequestQueue<CMVOrvaneHuman>& queue = GameGlobal.HumanPathQueue;
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    for (uint32_t i = 0; i < queue.Incoming.ElementNum(); i++) {
        CMVOrvaneHuman* villager = queue.Incoming[i];
        if (villager->RemovalFlag || IsInList(queue.Processing, villager)) {
            continue;
        }
        EngineMutexGuard pathGuard(villager->PathStatusLock);
        if (villager->MovementPathStatus == PATH_REQUESTED) {
            queue.Processing.Add(villager);
            villager->MovementPathStatus = PATH_QUEUED;
        }
    }
    PendingPathRequestCount = (int32_t)queue.Processing.ElementNum();
    queue.Incoming.ClearPointers();
}

/*
================
ServeActorPaths

Wild animals and carriages: searched on this thread under the graph's structure lock
(the search takes the graph lock itself). The processing
list is emptied also after a stop; the incoming requests are queued for the next pass.
================
*/
template <typename T>
static void ServeActorPaths(ThreadControlBlock* block, PathRequestQueue<T>& queue)
{
    {
        EngineMutexGuard processingGuard(queue.ProcessingLock);
        EngineMutexGuard structureGuard(GameGlobal.NavMeshGraph.StructureLock);
        for (uint32_t i = 0; i < queue.Processing.ElementNum(); i++) {
            if (block->Stop == 1) {
                break;
            }
            T* actor = queue.Processing[i];
            if (actor->RemovalFlag) {
                actor->PathRequestState = PATH_NO_REQUEST;
            } else {
                actor->ComputePath();
                actor->PathRequestState = PATH_DONE;
            }
        }
        queue.Processing.ClearPointers();
    }
    // The processing lock is free again here: the two locks of a queue are never held together.
    EngineMutexGuard incomingGuard(queue.IncomingLock);
    for (uint32_t i = 0; i < queue.Incoming.ElementNum(); i++) {
        T* actor = queue.Incoming[i];
        if (!IsInList(queue.Processing, actor)) {
            queue.Processing.Add(actor);
            actor->PathRequestState = PATH_QUEUED;
        }
    }
    queue.Incoming.ClearPointers();
}

/*
================
RunHumansPathsPass

One pass of the humans-paths thread: villagers (searched by the worker pool), then wild
animals, then carriages, then the navigation graph's upkeep.
================
*/
void RunHumansPathsPass(ThreadControlBlock* block, PathWorkerPool* pool)
{
    {
        EngineMutexGuard guard(PathWorkerSlotLock);
        memset(pool->PathWorkerSlot, 0, (size_t)pool->WorkerCount);
    }
    ServeVillagerPaths(block, pool);
    QueueIncomingVillagers();
    ServeActorPaths(block, GameGlobal.WildAnimalPathQueue);
    ServeActorPaths(block, GameGlobal.CarriagePathQueue);
    GameGlobal.NavMeshGraph.ProcessQueues();
}
