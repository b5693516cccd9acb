#include "Dunmarrow3PathRequests.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Carriage.h"
#include "QDL2_CarriageServices.h"
#include "LogCapture.h"
#include "QE_EngineGlobal.h"

#include <gtest/gtest.h>
#include <array>
#include <thread>
#include <vector>

namespace {

// A small hand-made graph: a river along x = 10 that a bridge crosses from (5,0) to
// (15,0), the points (0,0) and (5,0) on one bank, (15,0) and (20,0) on the other, and the
// pair (300,300)-(302,300) that nothing on the river's banks reaches. A villager at (0,0)
// cannot walk straight over the river.
class PathRequests : public ::testing::Test {
protected:
    ThreadControlBlock Block;
    NavMeshGraph&      Graph = GameGlobal.NavMeshGraph;

    static int32_t RiverFlags(int32_t x, int32_t z) { return x == 10 && z >= -400 && z <= 400 ? 0x80 : 0; }

    void SetUp() override
    {
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass();
        }
        SavedTileFlags = NavMeshGraph::TileFlagsAt;
        NavMeshGraph::TileFlagsAt = RiverFlags;
        Graph.BridgeLinks.Add(new NavBridgeLink{ { 5, 0, 15, 0 } });
        AddPoint(0, 0);
        AddPoint(5, 0);
        AddPoint(15, 0);
        AddPoint(20, 0);
        AddPoint(300, 300);
        AddPoint(302, 300);
        Graph.BuildKDTreeMap();
        Graph.KDTreeBuildCount = 0;
    }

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

    void AddPoint(int32_t x, int32_t y)
    {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
        point->Z = y;
        Graph.ConnectNavPoint(point, -1, false);
    }

    // A villager standing at (0,0) that wants to reach the tile (x, z).
    static void Request(CMVOrvaneHuman& villager, int32_t x, int32_t z)
    {
        villager.Position = qeFloat3(0.5f, 0.0f, 0.5f);
        villager.PathTarget = qeFloat3((float)x + 0.5f, 0.0f, (float)z + 0.5f);
        villager.AIDestination = villager.PathTarget;
        villager.MovementPathStatus = PATH_REQUESTED;
        GameGlobal.HumanPathQueue.Incoming.Add(&villager);
    }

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

TEST_F(PathRequests, VillagerRequestIsQueuedInOnePassAndSearchedInTheNext)
{
    CMVOrvaneHuman reachable;
    CMVOrvaneHuman unreachable;
    Request(reachable, 20, 0);
    Request(unreachable, 301, 300);

    Pass(2);
    EXPECT_EQ(PATH_QUEUED, reachable.MovementPathStatus);
    EXPECT_EQ(PATH_QUEUED, unreachable.MovementPathStatus);
    EXPECT_EQ(2u, GameGlobal.HumanPathQueue.Processing.ElementNum());
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Incoming.ElementNum());
    EXPECT_EQ(2, PendingPathRequestCount);

    Pass(2);
    EXPECT_EQ(PATH_DONE, reachable.MovementPathStatus);
    // Over the bridge: (0,0), (5,0), (15,0), (20,0), from the start.
    ASSERT_EQ(4u, reachable.PathPoints.ElementNum());
    const float xs[4] = { 0.5f, 5.5f, 15.5f, 20.5f };
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(xs[i], reachable.PathPoints[i]->Position.x) << i;
        EXPECT_EQ(Graph.Points[i], reachable.PathPoints[i]->NavPoint) << i;
    }
    EXPECT_EQ(PATH_NOT_FOUND, unreachable.MovementPathStatus);
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

TEST_F(PathRequests, EveryVillagerIsServedWhateverThePoolSize)
{
    const int32_t poolSizes[] = { 1, 2, 3 };
    for (int32_t workers : poolSizes) {
        CMVOrvaneHuman villagers[7];
        for (CMVOrvaneHuman& villager : villagers) {
            Request(villager, 20, 0);
        }
        Pass(workers);
        Pass(workers);
        for (CMVOrvaneHuman& villager : villagers) {
            EXPECT_EQ(PATH_DONE, villager.MovementPathStatus) << workers << " workers";
        }
    }
}

TEST_F(PathRequests, PoolHasAtLeastOneWorker)
{
    EXPECT_EQ(1, PathWorkerPool(0).WorkerCount);
    EXPECT_EQ(1, PathWorkerPool(-3).WorkerCount);
    EXPECT_EQ(4, PathWorkerPool(4).WorkerCount);
}

TEST_F(PathRequests, IncomingVillagersAreQueuedOnceAndOnlyWhileStillRequested)
{
    CMVOrvaneHuman twice;
    CMVOrvaneHuman withdrawn;
    CMVOrvaneHuman removed;
    Request(twice, 20, 0);
    GameGlobal.HumanPathQueue.Incoming.Add(&twice);
    Request(withdrawn, 20, 0);
    withdrawn.MovementPathStatus = PATH_NO_REQUEST;
    Request(removed, 20, 0);
    removed.RemovalFlag = 1;

    Pass(1);
    ASSERT_EQ(1u, GameGlobal.HumanPathQueue.Processing.ElementNum());
    EXPECT_EQ(&twice, GameGlobal.HumanPathQueue.Processing[0]);
    EXPECT_EQ(PATH_NO_REQUEST, withdrawn.MovementPathStatus);
    EXPECT_EQ(PATH_REQUESTED, removed.MovementPathStatus);   // dropped without a change

    // Already queued: a new request of the same villager is not appended again.
    GameGlobal.HumanPathQueue.Incoming.Add(&twice);
    twice.MovementPathStatus = PATH_QUEUED;
    Block.Stop = 1;   // the stop skips the searches, so only the incoming step acts
    Pass(1);
    EXPECT_EQ(1u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

TEST_F(PathRequests, RemovedVillagerInTheProcessingListIsDropped)
{
    CMVOrvaneHuman villager;
    Request(villager, 20, 0);
    Pass(1);
    villager.RemovalFlag = 1;
    Pass(1);
    EXPECT_EQ(PATH_NO_REQUEST, villager.MovementPathStatus);
    EXPECT_EQ(0u, GameGlobal.HumanPathQueue.Processing.ElementNum());
}

// The main thread may change a villager's request while a worker searches for it: set
// idle or arrived (cleared), asked again for another place, or its walk moved the target
// while it waited. The search's result then belongs to nobody: it leaves no path points,
// no error line, and the status the main thread gave (a moved target is forgotten, so
// that the walk asks for the new one). Here the change comes from the tile lookup the
// search makes, that is in the middle of the search.
namespace {
CMVOrvaneHuman* ChangedDuringSearch = nullptr;
int             ChangeKind = 0;
int32_t         ChangingRiverFlags(int32_t x, int32_t z)
{
    if (CMVOrvaneHuman* villager = ChangedDuringSearch) {
        ChangedDuringSearch = nullptr;
        if (ChangeKind >= 1) {
            villager->ClearPath();
        }
        if (ChangeKind == 2) {
            villager->PathTarget = qeFloat3(15.5f, 0.0f, 0.5f);
            villager->MovementPathStatus = PATH_REQUESTED;
        }
        if (ChangeKind == 0) {
            villager->PathTarget = qeFloat3(15.5f, 0.0f, 0.5f);   // the walk's new target, still queued
            villager->AIDestination = villager->PathTarget;
        }
    }
    return x == 10 && z >= -400 && z <= 400 ? 0x80 : 0;
}
}   // namespace

TEST_F(PathRequests, AResultForARequestChangedDuringItsSearchIsDroppedQuietly)
{
    struct Case {
        int         Kind;
        int32_t     Status;                    // after the pass
        bool        TargetForgotten;
        const char* What;
    };
    const Case cases[] = {
        { 0, PATH_NO_REQUEST, true, "target moved while queued" },
        { 1, PATH_NO_REQUEST, true, "cleared" },
        { 2, PATH_REQUESTED, false, "cleared and asked again" },
    };
    for (const Case& c : cases) {
        CMVOrvaneHuman villager;
        Request(villager, 20, 0);
        Pass(1);
        ASSERT_EQ(PATH_QUEUED, villager.MovementPathStatus) << c.What;
        NavMeshGraph::TileFlagsAt = ChangingRiverFlags;
        ChangedDuringSearch = &villager;
        ChangeKind = c.Kind;
        LogCapture log;
        Pass(1);
        NavMeshGraph::TileFlagsAt = RiverFlags;
        EXPECT_EQ(nullptr, ChangedDuringSearch) << c.What << ": the search made no tile lookup";
        EXPECT_EQ(c.Status, villager.MovementPathStatus) << c.What;
        EXPECT_EQ(0u, villager.PathPoints.ElementNum()) << c.What;
        EXPECT_EQ(c.TargetForgotten, villager.PathTarget.y < 0.0f) << c.What;
        EXPECT_FALSE(log.Contains("Error! [ProcessingHumanPath]")) << c.What;
        GameGlobal.HumanPathQueue.Incoming.ClearPointers();
    }

    // Unchanged, the same search keeps its result.
    CMVOrvaneHuman villager;
    Request(villager, 20, 0);
    Pass(1);
    Pass(1);
    EXPECT_EQ(PATH_DONE, villager.MovementPathStatus);
    EXPECT_EQ(4u, villager.PathPoints.ElementNum());
}

// A villager that went idle while its request waited has let its target go (the idle
// choice clears it and leaves the status): the search is not run toward the cleared target,
// nothing is logged, and the next walk asks again.
TEST_F(PathRequests, ARequestWhoseTargetWasLetGoIsNotSearched)
{
    CMVOrvaneHuman villager;
    Request(villager, 20, 0);
    Pass(1);
    ASSERT_EQ(PATH_QUEUED, villager.MovementPathStatus);
    villager.SetIdle(0);
    ASSERT_LT(villager.PathTarget.y, 0.0f) << "going idle kept the path's target";
    LogCapture log;
    Pass(1);
    EXPECT_FALSE(log.Contains("Error! [ProcessingHumanPath]")) << log.Text();
    EXPECT_EQ(PATH_NO_REQUEST, villager.MovementPathStatus);
    EXPECT_EQ(0u, villager.PathPoints.ElementNum());
    EXPECT_LT(villager.PathTarget.y, 0.0f);
}

TEST_F(PathRequests, StopKeepsVillagersQueuedButEmptiesTheAnimalAndCarriageLists)
{
    CMVOrvaneHuman villager;
    CMVOrvaneWildAnimal animal;
    CMVOrvaneCarriage carriage;
    Request(villager, 20, 0);
    Request(animal, GameGlobal.WildAnimalPathQueue);
    Request(carriage, GameGlobal.CarriagePathQueue);
    Pass(1);
    ASSERT_EQ(PATH_QUEUED, animal.PathRequestState);

    Block.Stop = 1;
    Pass(1);
    EXPECT_EQ(PATH_QUEUED, villager.MovementPathStatus);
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
    Request(carriage, GameGlobal.CarriagePathQueue);
    Request(animal, GameGlobal.WildAnimalPathQueue);
    Request(removedAnimal, GameGlobal.WildAnimalPathQueue);
    Request(villager, 20, 0);
    Pass(1);
    removedAnimal.RemovalFlag = 1;
    Pass(1);

    EXPECT_EQ(PATH_DONE, villager.MovementPathStatus);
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
    for (int i = 0; i < 2000 && !heldByPass; i++) {
        if (GameGlobal.WildAnimalPathQueue.ProcessingLock.Mutex.try_lock()) {
            GameGlobal.WildAnimalPathQueue.ProcessingLock.Mutex.unlock();
            Sleep(1);
        } else {
            heldByPass = true;
        }
    }
    Sleep(10);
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
        EngineMutexGuard guard(GameGlobal.HumanPathQueue.IncomingLock);
        Request(villager, 20, 0);
    }
    // Work is handed over every frame: one pass takes the request in, a later one searches.
    for (int i = 0; i < 2000; i++) {
        {
            EngineMutexGuard guard(villager.PathStatusLock);
            if (villager.MovementPathStatus == PATH_DONE) {
                break;
            }
        }
        threads->HumansPaths.Work = 1;
        Sleep(1);
    }
    threads->RaiseStopFlags();
    threads->StopSoundManagerThread();
    delete threads;
    EXPECT_EQ(PATH_DONE, villager.MovementPathStatus);
    EXPECT_EQ(4u, villager.PathPoints.ElementNum());
}

TEST_F(PathRequests, SingleTileOnAConnectedPointAddsNothingAndDoesNotRebuild)
{
    QueueTile(20, 0);
    Pass(1);
    EXPECT_EQ(6u, Graph.Points.ElementNum());
    EXPECT_EQ(0, Graph.KDTreeBuildCount);
    EXPECT_EQ(0u, Graph.PendingPoints.ElementNum());
}

TEST_F(PathRequests, BatchJoinedToTheGraphIsNotConnectedAgainWithoutLimit)
{
    QueueBatch({ { 22, 0 }, { 24, 0 } });   // (22,0) lies beside (20,0)
    Pass(1);
    ASSERT_EQ(8u, Graph.Points.ElementNum());
    EXPECT_TRUE(IsLinkedTo(6, 20, 0));
    EXPECT_FALSE(IsLinkedTo(7, 300, 300));   // the unlimited connection would have reached the far pair
    EXPECT_EQ(1, Graph.KDTreeBuildCount);
    EXPECT_EQ(0u, Graph.PendingBatches.ElementNum());
}

TEST_F(PathRequests, IsolatedBatchIsConnectedWithoutTheDistanceLimit)
{
    QueueBatch({ { 700, 700 }, { 701, 700 } });
    Pass(1);
    ASSERT_EQ(8u, Graph.Points.ElementNum());
    EXPECT_EQ(1, Graph.KDTreeBuildCount);
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    EXPECT_TRUE(Graph.GetShortestPath(7, 4, path, cost));
}

TEST_F(PathRequests, SingleTilesAndAreaEditsRebuildTheTable)
{
    QueueTile(0, 3);
    Pass(1);
    EXPECT_EQ(7u, Graph.Points.ElementNum());
    EXPECT_EQ(1, Graph.KDTreeBuildCount);

    // An area over (5,0), which carries no road, takes the point out: without bridge
    // handling a bridge end goes too.
    Graph.QueueAreaUpdate(qeFloat3(5.0f, 0.0f, 0.0f), 1, 1, 0, 0, 0);
    Pass(1);
    EXPECT_EQ(2, Graph.KDTreeBuildCount);
    EXPECT_EQ(-1, Graph.FindPointAt(5, 0));
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());
}

// Wild animals' path computation --------------------------------------------------------------

namespace {

// The river of the fixture, and closed tiles (0x01) on the start tile and 2 tiles in +z.
int32_t AnimalTileFlags(int32_t x, int32_t z)
{
    if (x == 10 && z >= -400 && z <= 400) {
        return 0x80;
    }
    if (x == 40 && (z == 0 || z == 2)) {
        return 0x01;
    }
    return 0;
}

struct AnimalPathCase {
    const char* Name;
    qeFloat3 Position;
    qeFloat3 Target;
    std::vector<qeFloat3> Want;
};

}   // namespace

TEST_F(PathRequests, WildAnimalPathsGoStraightOrAroundTheRiverOverTheGraph)
{
    WildAnimalServicesTable.TileFlags = AnimalTileFlags;
    const AnimalPathCase cases[] = {
        { "a target within 10 units gives no points", qeFloat3(0.5f, 0, 0.5f), qeFloat3(8.5f, 0, 0.5f), {} },
        { "a free straight line gives no search", qeFloat3(0.5f, 0, 0.5f), qeFloat3(-30.5f, 0, 0.5f), {} },
        { "across the river: to the bridge, over it, the point nearest the target dropped",
          qeFloat3(0.5f, 0, 0.5f), qeFloat3(20.5f, 0, 0.5f),
          { qeFloat3(0.5f, 0, 0.5f), qeFloat3(5.5f, 0, 0.5f), qeFloat3(15.5f, 0, 0.5f) } },
        { "a closed start tile steps 2 tiles aside, -z being the first free",
          qeFloat3(40.5f, 0, 0.5f), qeFloat3(70.5f, 0, 0.5f), { qeFloat3(40, 0, -2) } },
    };
    for (const AnimalPathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CMVOrvaneWildAnimal animal;
        animal.Position = c.Position;
        animal.PathTarget = c.Target;
        animal.PathPointList.AddValue(RecordPoint{ qeFloat3(99, 0, 99) });   // an earlier path goes
        ComputeWildAnimalPath(&animal, &Graph);
        ASSERT_EQ(c.Want.size(), animal.PathPointList.ElementNum());
        for (size_t i = 0; i < c.Want.size(); i++) {
            EXPECT_EQ(c.Want[i].x, animal.PathPointList[(uint32_t)i]->Position.x) << i;
            EXPECT_EQ(c.Want[i].z, animal.PathPointList[(uint32_t)i]->Position.z) << i;
        }
    }
    // The line trace stops at the first closed tile after the free ones.
    CMVOrvaneWildAnimal animal;
    animal.PathTarget = qeFloat3(30.5f, 0, 0.5f);
    animal.LineEnd = animal.PathTarget;
    TraceWildAnimalLine(&animal, 0, 0, false);
    EXPECT_EQ(10.0f, animal.LineEnd.x);
    WildAnimalServicesTable.TileFlags = nullptr;
}

// Many animals asking again and again while the humans-paths thread serves them: every
// request is answered once, and neither side waits for ever.
TEST_F(PathRequests, TenThousandWildAnimalRequestsAreAllAnsweredWithoutADeadlock)
{
    WildAnimalServicesTable.TileFlags = AnimalTileFlags;
    WildAnimalServicesTable.Graph = [] { return &GameGlobal.NavMeshGraph; };
    const int32_t animalCount = 64;
    const int32_t wanted = 10000;
    std::vector<CMVOrvaneWildAnimal> animals((size_t)animalCount);
    CGlobalThreads* threads = new CGlobalThreads;
    ASSERT_LE(0, threads->CreateHumansPathsThread());
    int32_t asked = 0, answered = 0, pointsSeen = 0, crossings = 0;
    std::vector<uint8_t> waiting((size_t)animalCount, 0);
    const DWORD start = GetTickCount();
    while (answered < wanted && GetTickCount() - start < 120000) {
        for (int32_t i = 0; i < animalCount; i++) {
            CMVOrvaneWildAnimal& a = animals[(size_t)i];
            if (waiting[(size_t)i] && a.PathRequestState == WILD_PATH_READY) {
                waiting[(size_t)i] = 0;
                answered++;
                EngineMutexGuard guard(a.PathPointLock);   // as the walking step reads the points
                pointsSeen += (int32_t)a.PathPointList.ElementNum();
            }
            if (!waiting[(size_t)i] && asked < wanted) {
                a.Position = qeFloat3(0.5f + (float)(i % 3), 0, 0.5f);
                a.PathTarget = qeFloat3(asked % 3 == 0 ? -30.5f : 20.5f, 0, 0.5f);   // across the river two times in three
                crossings += asked % 3 == 0 ? 0 : 1;
                waiting[(size_t)i] = 1;
                asked++;
                PostWildAnimalPathRequest(&a);
            }
        }
        threads->HumansPaths.Work = 1;
        Sleep(0);
    }
    threads->RaiseStopFlags();
    threads->StopSoundManagerThread();
    delete threads;
    EXPECT_EQ(wanted, asked);
    EXPECT_EQ(wanted, answered);
    EXPECT_EQ(3 * crossings, pointsSeen);      // each crossing: to the bridge, over it; a straight way: none
    EXPECT_EQ(0u, GameGlobal.WildAnimalPathQueue.Incoming.ElementNum());
    WildAnimalServicesTable = WildAnimalServices();
}

// The world's removal of an animal takes it out of both lists, also while a pass runs.
TEST_F(PathRequests, AForgottenAnimalLeavesBothListsOfTheQueue)
{
    CMVOrvaneWildAnimal queued, pending;
    Request(queued, GameGlobal.WildAnimalPathQueue);
    Pass(1);
    ASSERT_EQ(1u, GameGlobal.WildAnimalPathQueue.Processing.ElementNum());
    PostWildAnimalPathRequest(&pending);
    PostWildAnimalPathRequest(&queued);        // asked again meanwhile
    ForgetWildAnimalPathRequest(&queued);
    EXPECT_EQ(0u, GameGlobal.WildAnimalPathQueue.Processing.ElementNum());
    ASSERT_EQ(1u, GameGlobal.WildAnimalPathQueue.Incoming.ElementNum());
    EXPECT_EQ(&pending, GameGlobal.WildAnimalPathQueue.Incoming[0]);
}

// A carriage's leg over the river: its request waits one pass in the queue, the next pass
// searches the graph over the bridge, and the last point is dropped where the far bank
// sees the target straight. Until then the carriage stands.
TEST_F(PathRequests, ACarriageAcrossTheRiverDrivesTheGraphsPathOverTheBridge)
{
    InstallCarriageServices();
    CarriageServicesTable.TileFlags = RiverFlags;
    CMVOrvaneCarriage carriage;
    carriage.Position = qeFloat3(0.5f, 0.0f, 0.5f);
    carriage.ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f);
    const qeFloat3 target(20.5f, 0.0f, 0.5f);
    EXPECT_FALSE(MoveToDestination(&carriage, target, 2.0f, 1.4f));
    EXPECT_EQ(ECRGP_Requested, carriage.PathRequestState);
    ASSERT_EQ(1u, GameGlobal.CarriagePathQueue.Incoming.ElementNum());
    Pass(1);
    EXPECT_EQ(ECRGP_Queued, carriage.PathRequestState);
    EXPECT_FALSE(MoveToDestination(&carriage, target, 2.0f, 1.4f));
    EXPECT_FLOAT_EQ(0.5f, carriage.Position.x);
    Pass(1);
    ASSERT_EQ(ECRGP_Ready, carriage.PathRequestState);
    const float expected[] = { 0.5f, 5.5f, 15.5f };
    ASSERT_EQ(3u, carriage.PathPointList.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(expected[i], carriage.PathPointList[i]->Position.x) << i;
    }
    // The first point is where it stands: dropped, then it drives on towards the bridge.
    EXPECT_FALSE(MoveToDestination(&carriage, target, 2.0f, 1.4f));
    EXPECT_EQ(2u, carriage.PathPointList.ElementNum());
    CarriageServicesTable = CarriageServices();
}

// The thread moves a request from the incoming list to the processing list holding the
// incoming lock alone. A wild animal forgotten while that move is under way ends in neither
// list: forgetting holds the processing lock until it has the incoming one too.
TEST_F(PathRequests, AForgottenAnimalLeavesBothListsWhileTheThreadQueuesIt)
{
    PathRequestQueue<CMVOrvaneWildAnimal>& queue = GameGlobal.WildAnimalPathQueue;
    struct Case {
        const char* What;
        bool        Incoming;
        bool        Processing;
    } cases[] = {
        { "waiting to be queued", true, false },
        { "queued for the next search", false, true },
        { "in both lists", true, true },
    };
    for (const Case& c : cases) {
        CMVOrvaneWildAnimal animal;
        if (c.Incoming) {
            queue.Incoming.Add(&animal);
        }
        if (c.Processing) {
            queue.Processing.Add(&animal);
        }
        LockEngineMutex(queue.IncomingLock);   // the thread in its queueing step
        std::thread forget([&] { ForgetWildAnimalPathRequest(&animal); });
        Sleep(150);
        for (uint32_t i = 0; i < queue.Incoming.ElementNum(); i++) {
            bool queued = false;
            for (uint32_t k = 0; k < queue.Processing.ElementNum(); k++) {
                queued = queued || queue.Processing[k] == queue.Incoming[i];
            }
            if (!queued) {
                queue.Processing.Add(queue.Incoming[i]);
            }
        }
        queue.Incoming.ClearPointers();
        UnlockEngineMutex(queue.IncomingLock);
        forget.join();
        for (const CContainer<CMVOrvaneWildAnimal>* list : { &queue.Incoming, &queue.Processing }) {
            for (uint32_t i = 0; i < list->ElementNum(); i++) {
                EXPECT_NE(&animal, (*list)[i]) << c.What;
            }
        }
        queue.Incoming.ClearPointers();
        queue.Processing.ClearPointers();
    }
}
