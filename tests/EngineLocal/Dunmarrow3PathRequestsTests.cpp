/*
 * Drives the path passes by hand on a tiny graph. A request goes into a queue's Incoming list; one
 * Pass moves it to Processing and the next one searches it, so a finished search takes two calls.
 * A pass also takes in queued graph edits, and KDTreeBuildCount tells whether they caused a
 * rebuild. The queues and the graph are globals, so SetUp builds the graph anew and TearDown
 * empties them. Two tests run passes on another thread and follow the locks.
 */
#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"

#include <gtest/gtest.h>
#include <array>
#include <thread>
#include <vector>

namespace {

// A small hand-made graph on open ground: a road of three linked points (0,0)-(2,0)-(4,0)
// and a point (300,300) beyond the link distance that nothing reaches.
class PathRequests : public ::testing::Test {
protected:
    ThreadControlBlock Block;
    NavMeshGraph&      Graph = GameGlobal.NavMeshGraph;

    void SetUp() override
    {
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        SavedTileFlags = NavMeshGraph::TileFlagsAt;
        // The stub is in place before the first point is added, so every tile reads 0 while the
        // points are linked and during the passes. The hook is static and outlives the fixture,
        // hence the saved value.
        NavMeshGraph::TileFlagsAt = [](int32_t, int32_t) { return 0; };
        AddPoint(0, 0);
        AddPoint(2, 0);
        AddPoint(4, 0);
        AddPoint(300, 300);
        Graph.BuildKDTreeMap();
        // Zeroed after the fixture's own build, so that the tests count just the rebuilds made by
        // their passes.
        Graph.KDTreeBuildCount = 0;
    }

    // The lists may still point to actors that were locals of the test and are gone by now. They
    // are therefore emptied without deleting or touching what they point to.
    void TearDown() override
    {
        GameGlobal.HumanPathQueue.Processing.ClearPointers();
        GameGlobal.HumanPathQueue.Incoming.ClearPointers();
        GameGlobal.WildAnimalPathQueue.Processing.ClearPointers();
        GameGlobal.WildAnimalPathQueue.Incoming.ClearPointers();
        GameGlobal.CarriagePathQueue.Processing.ClearPointers();
        GameGlobal.CarriagePathQueue.Incoming.ClearPointers();
        Graph.Release();
        NavMeshGraph::TileFlagsAt = SavedTileFlags;
    }

    int32_t (*SavedTileFlags)(int32_t, int32_t) = nullptr;

    // Points are numbered in the order of the calls, and the tests rely on it: 0 is (0,0), 1 is
    // (2,0), 2 is (4,0) and 3 is (300,300). Each new point is connected to those added before it.
    // The y argument is stored in Z.
    void AddPoint(int32_t x, int32_t y)
    {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
        point->Z = y;
        Graph.ConnectNavPoint(point, -1, false);
    }

    // The two numbers are point indexes, not tiles. The state is set before the villager is added,
    // because intake drops an entry that is not in PATH_REQUESTED. No lock is taken here, so a
    // caller with a running path thread must hold IncomingLock.
    static void Request(CMVOrvaneHuman& villager, int32_t from, int32_t to)
    {
        villager.PathStartPoint = from;
        villager.PathTargetPoint = to;
        villager.PathRequestState = PATH_REQUESTED;
        GameGlobal.HumanPathQueue.Incoming.Add(&villager);
    }

    // For animals and carriages; their start and target points keep the defaults.
    template <typename T>
    static void Request(T& actor, PathRequestQueue<T>& queue)
    {
        actor.PathRequestState = PATH_REQUESTED;
        queue.Incoming.Add(&actor);
    }

    void Pass(int32_t workers)
    {
        PathWorkerPool pool(workers);
        RunHumansPathsPass(&Block, &pool);
    }

    void QueueTile(int32_t x, int32_t y) { Graph.QueueNavPoint(x, y, 1.0f); }

    void QueueBatch(std::initializer_list<std::pair<int32_t, int32_t>> tiles)
    {
        std::vector<std::array<int32_t, 2>> list;
        for (const auto& tile : tiles) {
            list.push_back({ tile.first, tile.second });
        }
        // An array of two int32_t has the layout of int32_t[2], which makes the cast work. The
        // list ends with this call, before Pass handles the batch, so the coordinates have to be
        // taken over here.
        Graph.QueueNavPointBatch(reinterpret_cast<const int32_t(*)[2]>(list.data()), (int32_t)list.size());
    }

    bool IsLinkedTo(int32_t index, int32_t x, int32_t y)
    {
        const qeNavPoint* point = Graph.Points[(uint32_t)index];
        for (uint32_t l = 0; l < point->Links.ElementNum(); l++) {
            if (point->Links[l]->To->X == x && point->Links[l]->To->Z == y) {
                return true;
            }
        }
        return false;
    }
};

}   // namespace

// A pass searches what is in Processing before it takes in Incoming, so a new request waits for
// the next pass. The found path lists both ends, 0, 1, 2, while point 3 has no links and ends as
// PATH_NOT_FOUND.
TEST_F(PathRequests, VillagerRequestIsQueuedInOnePassAndSearchedInTheNext)
{
    CMVOrvaneHuman reachable;
    CMVOrvaneHuman unreachable;
    Request(reachable, 0, 2);
    Request(unreachable, 0, 3);

    Pass(2);
    EXPECT_EQ(PATH_QUEUED, reachable.PathRequestState);
    EXPECT_EQ(PATH_QUEUED, unreachable.PathRequestState);
    EXPECT_EQ(2u, GameGlobal.HumanPathQueue.Processing.ElementNum());
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Incoming.ElementNum());
    EXPECT_EQ(2, PendingPathRequestCount);

    Pass(2);
    EXPECT_EQ(PATH_DONE, reachable.PathRequestState);
    ASSERT_EQ(3, reachable.PathPoints.Size);
    EXPECT_EQ(0, reachable.PathPoints[0]);
    EXPECT_EQ(1, reachable.PathPoints[1]);
    EXPECT_EQ(2, reachable.PathPoints[2]);
    EXPECT_EQ(PATH_NOT_FOUND, unreachable.PathRequestState);
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

TEST_F(PathRequests, EveryVillagerIsServedWhateverThePoolSize)
{
    const int32_t poolSizes[] = { 1, 2, 3 };
    for (int32_t workers : poolSizes) {
        // Seven does not divide evenly by 2 or 3, so a villager lost in the remainder of the split
        // would show. The array may end with each round because a finished search leaves
        // Processing.
        CMVOrvaneHuman villagers[7];
        for (CMVOrvaneHuman& villager : villagers) {
            Request(villager, 0, 2);
        }
        Pass(workers);
        Pass(workers);
        for (CMVOrvaneHuman& villager : villagers) {
            EXPECT_EQ(PATH_DONE, villager.PathRequestState) << workers << " workers";
        }
    }
}

TEST_F(PathRequests, PoolHasAtLeastOneWorker)
{
    EXPECT_EQ(1, PathWorkerPool(0).WorkerCount);
    EXPECT_EQ(1, PathWorkerPool(-3).WorkerCount);
    EXPECT_EQ(4, PathWorkerPool(4).WorkerCount);
}

// Intake adds a villager listed twice once, and drops one whose request was withdrawn or whose
// RemovalFlag is set.
TEST_F(PathRequests, IncomingVillagersAreQueuedOnceAndOnlyWhileStillRequested)
{
    CMVOrvaneHuman twice;
    CMVOrvaneHuman withdrawn;
    CMVOrvaneHuman removed;
    Request(twice, 0, 1);
    GameGlobal.HumanPathQueue.Incoming.Add(&twice);
    Request(withdrawn, 0, 1);
    withdrawn.PathRequestState = PATH_NO_REQUEST;
    Request(removed, 0, 1);
    removed.RemovalFlag = 1;

    Pass(1);
    ASSERT_EQ(1u, GameGlobal.HumanPathQueue.Processing.ElementNum());
    EXPECT_EQ(&twice, GameGlobal.HumanPathQueue.Processing[0]);
    EXPECT_EQ(PATH_NO_REQUEST, withdrawn.PathRequestState);
    EXPECT_EQ(PATH_REQUESTED, removed.PathRequestState);   // dropped without a change

    // Already queued: a new request of the same villager is not appended again.
    GameGlobal.HumanPathQueue.Incoming.Add(&twice);
    twice.PathRequestState = PATH_QUEUED;
    Block.Stop = 1;   // the stop skips the searches, so only the incoming step acts
    Pass(1);
    EXPECT_EQ(1u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

// Unlike a removed villager met in Incoming, which keeps PATH_REQUESTED, one met in Processing is
// set back to PATH_NO_REQUEST.
TEST_F(PathRequests, RemovedVillagerInTheProcessingListIsDropped)
{
    CMVOrvaneHuman villager;
    Request(villager, 0, 2);
    Pass(1);
    villager.RemovalFlag = 1;
    Pass(1);
    EXPECT_EQ(PATH_NO_REQUEST, villager.PathRequestState);
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

TEST_F(PathRequests, StopKeepsVillagersQueuedButEmptiesTheAnimalAndCarriageLists)
{
    CMVOrvaneHuman villager;
    CMVOrvaneWildAnimal animal;
    CMVOrvaneCarriage carriage;
    Request(villager, 0, 2);
    Request(animal, GameGlobal.WildAnimalPathQueue);
    Request(carriage, GameGlobal.CarriagePathQueue);
    Pass(1);
    ASSERT_EQ(PATH_QUEUED, animal.PathRequestState);

    // With the stop raised, villagers stay listed for a later pass, but animals and carriages
    // leave their lists still marked PATH_QUEUED.
    Block.Stop = 1;
    Pass(1);
    EXPECT_EQ(PATH_QUEUED, villager.PathRequestState);
    EXPECT_EQ(1u, GameGlobal.HumanPathQueue.Processing.ElementNum());
    EXPECT_EQ(PATH_QUEUED, animal.PathRequestState);   // not searched
    EXPECT_EQ(0u, GameGlobal.WildAnimalPathQueue.Processing.ElementNum());
    EXPECT_EQ(PATH_QUEUED, carriage.PathRequestState);
    EXPECT_EQ(0u, GameGlobal.CarriagePathQueue.Processing.ElementNum());
}

TEST_F(PathRequests, VillagersThenWildAnimalsThenCarriagesAreServed)
{
    CMVOrvaneHuman villager;
    CMVOrvaneWildAnimal animal;
    CMVOrvaneWildAnimal removedAnimal;
    CMVOrvaneCarriage carriage;
    // The carriage asks first and the villager last, so the served order checked below comes from
    // the pass and not from the order of the requests. A PathServedOrder of 0 means never served.
    Request(carriage, GameGlobal.CarriagePathQueue);
    Request(animal, GameGlobal.WildAnimalPathQueue);
    Request(removedAnimal, GameGlobal.WildAnimalPathQueue);
    Request(villager, 0, 1);
    Pass(1);
    removedAnimal.RemovalFlag = 1;
    Pass(1);

    EXPECT_EQ(PATH_DONE, villager.PathRequestState);
    EXPECT_EQ(PATH_DONE, animal.PathRequestState);
    EXPECT_EQ(PATH_DONE, carriage.PathRequestState);
    EXPECT_EQ(PATH_NO_REQUEST, removedAnimal.PathRequestState);
    EXPECT_EQ(0, removedAnimal.PathServedOrder);
    EXPECT_LT(villager.PathServedOrder, animal.PathServedOrder);
    EXPECT_LT(animal.PathServedOrder, carriage.PathServedOrder);
}

// With the graph's structure lock held elsewhere, the pass is found holding the animals'
// processing lock and waiting: the processing lock is taken first, the structure lock second.
TEST_F(PathRequests, AnimalsTakeTheProcessingLockBeforeTheStructureLock)
{
    CMVOrvaneWildAnimal animal;
    Request(animal, GameGlobal.WildAnimalPathQueue);
    Pass(1);
    ASSERT_EQ(PATH_QUEUED, animal.PathRequestState);

    LockEngineMutex(Graph.StructureLock);
    std::thread pass([this] { Pass(1); });
    bool heldByPass = false;
    // Polls until the other thread holds the processing lock. A successful try_lock means the pass
    // has not got there yet, so the lock is given back at once. If the pass took the structure
    // lock first, it would wait there without the processing lock, and heldByPass would stay
    // false.
    for (int i = 0; i < 2000 && !heldByPass; i++) {
        if (GameGlobal.WildAnimalPathQueue.ProcessingLock.Mutex.try_lock()) {
            GameGlobal.WildAnimalPathQueue.ProcessingLock.Mutex.unlock();
            Sleep(1);
        } else {
            heldByPass = true;
        }
    }
    Sleep(10);
    // These checks must not be ASSERTs: returning here would leave the structure lock held and
    // destroy a joinable thread, which ends the program.
    EXPECT_TRUE(heldByPass);
    EXPECT_EQ(PATH_QUEUED, animal.PathRequestState);   // waiting for the structure lock
    UnlockEngineMutex(Graph.StructureLock);
    pass.join();
    EXPECT_EQ(PATH_DONE, animal.PathRequestState);
}

TEST_F(PathRequests, ServedOnTheHumansPathsThread)
{
    CGlobalThreads* threads = new CGlobalThreads;
    ASSERT_LE(0, threads->CreateHumansPathsThread());
    threads->HumansPaths.Work = 1;
    CMVOrvaneHuman villager;
    {
        // The path thread is already running, so the Incoming list is changed under its lock.
        EngineMutexGuard guard(GameGlobal.HumanPathQueue.IncomingLock);
        Request(villager, 2, 0);
    }
    // Work is handed over every frame: one pass takes the request in, a later one searches.
    for (int i = 0; i < 2000; i++) {
        {
            // The lock covers just the read of the state and is released before the sleep, so that
            // the thread can finish the villager meanwhile.
            EngineMutexGuard guard(villager.PathLock);
            if (villager.PathRequestState == PATH_DONE) {
                break;
            }
        }
        threads->HumansPaths.Work = 1;
        Sleep(1);
    }
    threads->RaiseStopFlags();
    threads->StopSoundManagerThread();
    // The threads object goes before the villager, a local the path thread points to, and before
    // the checks below, which read it without PathLock.
    delete threads;
    EXPECT_EQ(PATH_DONE, villager.PathRequestState);
    EXPECT_EQ(3, villager.PathPoints.Size);
}

TEST_F(PathRequests, SingleTileOnAConnectedPointAddsNothingAndDoesNotRebuild)
{
    QueueTile(4, 0);
    Pass(1);
    EXPECT_EQ(4u, Graph.Points.ElementNum());
    EXPECT_EQ(0, Graph.KDTreeBuildCount);
    EXPECT_EQ(0u, Graph.PendingPoints.ElementNum());
}

TEST_F(PathRequests, BatchJoinedToTheGraphIsNotConnectedAgainWithoutLimit)
{
    QueueBatch({ { 6, 0 }, { 8, 0 } });   // (6,0) lies beside (4,0)
    Pass(1);
    ASSERT_EQ(6u, Graph.Points.ElementNum());
    // Index 4 is the new (6,0) and index 5 is (8,0). One link to the old graph is enough for the
    // whole batch to count as joined, and both tiles share one rebuild.
    EXPECT_TRUE(IsLinkedTo(4, 4, 0));
    EXPECT_FALSE(IsLinkedTo(5, 300, 300));   // the unlimited connection would have reached the far point
    EXPECT_EQ(1, Graph.KDTreeBuildCount);
    EXPECT_EQ(0u, Graph.PendingBatches.ElementNum());
}

TEST_F(PathRequests, IsolatedBatchIsConnectedWithoutTheDistanceLimit)
{
    QueueBatch({ { 700, 700 }, { 701, 700 } });
    Pass(1);
    ASSERT_EQ(6u, Graph.Points.ElementNum());
    EXPECT_EQ(1, Graph.KDTreeBuildCount);
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    // Point 5 is (701,700). Reaching point 0 shows a connection to the road itself; a link to
    // (300,300) alone would not do, as that point has none to the road.
    EXPECT_TRUE(Graph.GetShortestPath(5, 0, path, cost));
}

TEST_F(PathRequests, SingleTilesAndAreaEditsRebuildTheTable)
{
    QueueTile(5, 5);
    Pass(1);
    EXPECT_EQ(5u, Graph.Points.ElementNum());
    EXPECT_EQ(1, Graph.KDTreeBuildCount);

    // An area over (2,0), which carries no road, takes the point out.
    Graph.QueueAreaUpdate(qeFloat3(2.0f, 0.0f, 0.0f), 1, 1, 0, 0, 0);
    Pass(1);
    // The count runs on from the single tile above, so 2 means one more rebuild for the area edit.
    EXPECT_EQ(2, Graph.KDTreeBuildCount);
    EXPECT_EQ(-1, Graph.FindPointAt(2, 0));
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());
}
