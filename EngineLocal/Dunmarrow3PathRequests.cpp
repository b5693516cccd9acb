#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"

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

bool IsWithinOneUnit(const NavPoint* linkTarget, const NavPoint* newPoint)
{
    float dx = (float)(linkTarget->X - newPoint->X);
    float dy = (float)(linkTarget->Y - newPoint->Y);
    return sqrtf(dx * dx + dy * dy) < 1.0f;
}

/*
================
RunPathWorker

One worker of the villagers' pool: one search, its result under the villager's lock,
then the slot byte that tells the pass this worker is done.
================
*/
static void RunPathWorker(uint8_t* slot, CMVOrvaneHuman* villager)
{
    bool found = ProcessingHumanPath(villager);
    {
        EngineMutexGuard guard(villager->PathLock);
        villager->PathRequestState = found ? PATH_DONE : PATH_NOT_FOUND;
    }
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
            EngineMutexGuard pathGuard(villager->PathLock);
            if (villager->RemovalFlag) {
                villager->PathRequestState = PATH_NO_REQUEST;
                continue;
            }
            if (villager->PathRequestState != PATH_QUEUED) {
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

    if (processed == queue.Processing.ElementNum()) {
        queue.Processing.ClearPointers();
    } else {
        for (uint32_t i = 0; i < processed; i++) {
            queue.Processing.DeletePointerOrder(0);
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
        EngineMutexGuard pathGuard(villager->PathLock);
        if (villager->PathRequestState == PATH_REQUESTED) {
            queue.Processing.Add(villager);
            villager->PathRequestState = PATH_QUEUED;
        }
    }
    PendingPathRequestCount = (int32_t)queue.Processing.ElementNum();
    queue.Incoming.ClearPointers();
}

/*
================
ServeActorPaths

Wild animals and carriages: searched on this thread under the graph lock. The processing
list is emptied also after a stop; the incoming requests are queued for the next pass.
================
*/
template <typename T>
static void ServeActorPaths(ThreadControlBlock* block, PathRequestQueue<T>& queue)
{
    {
        EngineMutexGuard processingGuard(queue.ProcessingLock);
        EngineMutexGuard graphGuard(GameGlobal.NavMeshGraph.GraphLock);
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

// True when a nav point with at least one link stands on the tile.
static bool IsOnConnectedNavPoint(const NavMeshGraph& graph, const NavTileEntry* tile)
{
    for (uint32_t i = 0; i < graph.Points.ElementNum(); i++) {
        const NavPoint* point = graph.Points[i];
        if (point->X == tile->X && point->Y == tile->Y && point->Links.Size > 0) {
            return true;
        }
    }
    return false;
}

// Under the batch lock: every batch's tiles not yet on a connected point become one new group.
static void CollectNewPointGroups(NavMeshGraph& graph)
{
    EngineMutexGuard batchGuard(graph.BatchLock);
    for (uint32_t b = 0; b < graph.PendingBatches.ElementNum(); b++) {
        CContainer<NavTileEntry>* batch = graph.PendingBatches[b];
        CContainer<NavTileEntry>* group = nullptr;
        for (uint32_t t = 0; t < batch->ElementNum(); t++) {
            if (IsOnConnectedNavPoint(graph, (*batch)[t])) {
                continue;
            }
            if (!group) {
                group = new CContainer<NavTileEntry>(150, 150);
            }
            group->Add(new NavTileEntry(*(*batch)[t]));
        }
        if (group) {
            graph.NewPointGroups.Add(group);
        }
        batch->DeleteAllPointers();
    }
    graph.PendingBatches.DeleteAllPointers();
}

static NavPoint* AddNavPoint(NavMeshGraph& graph, const NavTileEntry* tile)
{
    NavPoint* point = new NavPoint(tile->X, tile->Y, tile->Weight);
    graph.Points.Add(point);
    graph.ConnectNavPoint(point, -1, false);
    return point;
}

/*
================
AddNewPointGroups

Under the structure lock. A group whose links all stay inside the group was not joined to
the older graph by the plain connection, so its points are connected once more with the
full search.
================
*/
static void AddNewPointGroups(NavMeshGraph& graph)
{
    for (uint32_t g = 0; g < graph.NewPointGroups.ElementNum(); g++) {
        CContainer<NavTileEntry>* group = graph.NewPointGroups[g];
        uint32_t first = graph.Points.ElementNum();
        for (uint32_t t = 0; t < group->ElementNum(); t++) {
            AddNavPoint(graph, (*group)[t]);
        }
        uint32_t end = graph.Points.ElementNum();
        bool isolated = true;
        for (uint32_t p = first; p < end && isolated; p++) {
            const NavPoint* point = graph.Points[p];
            for (int32_t l = 0; l < point->Links.Size && isolated; l++) {
                bool inGroup = false;
                for (uint32_t q = first; q < end && !inGroup; q++) {
                    inGroup = IsWithinOneUnit(point->Links[l], graph.Points[q]);
                }
                isolated = inGroup;
            }
        }
        if (isolated) {
            for (uint32_t p = first; p < end; p++) {
                graph.ConnectNavPoint(graph.Points[p], (int32_t)p, true);
            }
        }
        group->DeleteAllPointers();
    }
    graph.NewPointGroups.DeleteAllPointers();
}

// Single tiles: copied out under the batch lock, added outside it. True when any was added.
static bool AddPendingSingleTiles(NavMeshGraph& graph)
{
    {
        EngineMutexGuard batchGuard(graph.BatchLock);
        for (uint32_t t = 0; t < graph.PendingTiles.ElementNum(); t++) {
            if (!IsOnConnectedNavPoint(graph, graph.PendingTiles[t])) {
                graph.TilesToAdd.Add(new NavTileEntry(*graph.PendingTiles[t]));
            }
        }
        graph.PendingTiles.DeleteAllPointers();
    }
    bool added = graph.TilesToAdd.ElementNum() > 0;
    for (uint32_t t = 0; t < graph.TilesToAdd.ElementNum(); t++) {
        AddNavPoint(graph, graph.TilesToAdd[t]);
    }
    graph.TilesToAdd.DeleteAllPointers();
    return added;
}

static void ApplyPendingAreaUpdates(NavMeshGraph& graph)
{
    {
        EngineMutexGuard areaGuard(graph.AreaUpdateLock);
        for (uint32_t i = 0; i < graph.PendingAreaUpdates.ElementNum(); i++) {
            graph.AreaUpdatesToApply.Add(new NavAreaUpdate(*graph.PendingAreaUpdates[i]));
        }
        graph.PendingAreaUpdates.DeleteAllPointers();
    }
    EngineMutexGuard graphGuard(graph.GraphLock);
    for (uint32_t i = 0; i < graph.AreaUpdatesToApply.ElementNum(); i++) {
        const NavAreaUpdate* update = graph.AreaUpdatesToApply[i];
        graph.ApplyAreaUpdate(update->Position, update->Extent, update->Flags);
    }
    graph.AreaUpdatesToApply.DeleteAllPointers();
}

/*
================
UpdateNavigationGraph

Applies what the game queued since the last pass. The search tree is rebuilt at most
once, and only when points came or a rebuild was asked for.
================
*/
static void UpdateNavigationGraph(NavMeshGraph& graph)
{
    CollectNewPointGroups(graph);
    bool changed = graph.NewPointGroups.ElementNum() > 0;
    {
        EngineMutexGuard structureGuard(graph.StructureLock);
        AddNewPointGroups(graph);
        changed = AddPendingSingleTiles(graph) || changed;
        ApplyPendingAreaUpdates(graph);
        if (graph.RebuildRequest == 1) {
            changed = true;
            graph.RebuildRequest = 0;
        }
    }
    if (changed) {
        EngineMutexGuard graphGuard(graph.GraphLock);
        graph.BuildKDTreeMap();
    }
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
    UpdateNavigationGraph(GameGlobal.NavMeshGraph);
}
