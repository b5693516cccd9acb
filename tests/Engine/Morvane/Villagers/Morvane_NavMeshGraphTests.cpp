#include "Morvane_NavMeshGraph.h"
#include "Morvane_CityRecords.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tile flags of the tests: open ground unless a tile is set here.
std::map<std::pair<int32_t, int32_t>, int32_t> Flags;

int32_t TestTileFlags(int32_t x, int32_t z)
{
    auto found = Flags.find({ x, z });
    return found == Flags.end() ? 0 : found->second;
}

std::vector<int32_t> ToVector(const CGrowableArray<int32_t>& array)
{
    return std::vector<int32_t>(array.Data, array.Data + array.Size);
}

class NavGraph : public ::testing::Test {
protected:
    NavMeshGraph Graph;
    int32_t (*SavedReader)(int32_t, int32_t) = nullptr;

    void SetUp() override
    {
        EnsureEngineRoot();
        Flags.clear();
        SavedReader = NavMeshGraph::TileFlagsAt;
        NavMeshGraph::TileFlagsAt = TestTileFlags;
        MakeFolders(L"NavBlocks");
    }
    void TearDown() override { NavMeshGraph::TileFlagsAt = SavedReader; }

    // A point with no links; edges and links are added by hand.
    int32_t Point(int32_t x, int32_t z)
    {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
        point->Z = z;
        return (int32_t)Graph.Points.ElementNum() - 1;
    }
    void Edge(int32_t a, int32_t b, float weight)
    {
        qeNavPoint* pa = Graph.Points[(uint32_t)a];
        qeNavPoint* pb = Graph.Points[(uint32_t)b];
        pa->Links.Add(new NavLink{ pa, pb, 1.0f, weight, pa->Id, pb->Id });
        pb->Links.Add(new NavLink{ pb, pa, 1.0f, weight, pb->Id, pa->Id });
        Graph.Edges.Add(new NavEdge{ a, b, weight });
    }
    // Points connected as the humans-paths thread connects them.
    int32_t Connected(int32_t x, int32_t z)
    {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
        point->Z = z;
        Graph.ConnectNavPoint(point, -1, false);
        return (int32_t)Graph.Points.ElementNum() - 1;
    }
    bool Linked(int32_t a, int32_t b) const
    {
        return Graph.Points[(uint32_t)a]->FindLinkTo(Graph.Points[(uint32_t)b]) != nullptr;
    }
};

// A hand-made graph: 0-1 (1), 1-2 (1), 0-2 (5), 2-3 (2), 0-4 (10), 4-3 (0.5); 5 alone.
class ShortestPaths : public NavGraph {
protected:
    void SetUp() override
    {
        NavGraph::SetUp();
        for (int32_t i = 0; i < 6; i++) {
            Point(i * 10, 0);
        }
        Edge(0, 1, 1.0f);
        Edge(1, 2, 1.0f);
        Edge(0, 2, 5.0f);
        Edge(2, 3, 2.0f);
        Edge(0, 4, 10.0f);
        Edge(4, 3, 0.5f);
        Graph.BuildKDTreeMap();
    }
};

} // namespace

TEST_F(NavGraph, LineCostCountsEachTileBeforeTheEndAndRefusesClosedTiles)
{
    Flags[{ 2, 0 }] = 0x02;
    Flags[{ 3, 0 }] = 0x04;
    Flags[{ 4, 0 }] = 0x4000;
    Flags[{ 0, 5 }] = 0x01;
    Flags[{ 5, 5 }] = 0x10;
    struct Case {
        int32_t Ax, Az, Bx, Bz;
        float   Want;
    } cases[] = {
        { 1, 1, 1, 1, 0.0f },                      // same tile
        { 0, 0, 1, 0, 1.0f },                      // the end tile is not counted
        { 0, 0, 6, 0, 1 + 1 + 0.5f + 0.3f + 0.4f + 1 },   // road, second road, plaza
        { 0, 0, 0, 9, -1.0f },                     // a building on the way
        { 5, 5, 9, 5, -1.0f },                     // the start tile is counted: a field
        { 9, 5, 5, 5, 4.0f },                      // the same line backwards ends on the field
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Want, GetNavLineCost(c.Ax, c.Az, c.Bx, c.Bz)) << c.Ax << "," << c.Az << " " << c.Bx << "," << c.Bz;
    }
    for (int32_t bit : { 0x01, 0x10, 0x40, 0x80 }) {
        Flags[{ 1, 0 }] = bit;
        EXPECT_FLOAT_EQ(-1.0f, GetNavLineCost(0, 0, 3, 0)) << bit;
    }
}

TEST_F(NavGraph, WeightTableHoldsOneEntryPerPairAtItsPlace)
{
    Point(0, 0);
    EXPECT_TRUE(Graph.Points.ElementNum() == 1);
    Graph.BuildKDTreeMap();
    ASSERT_NE(nullptr, Graph.Map);
    EXPECT_EQ(0u, Graph.Map->Weights.size());

    for (int32_t i = 1; i < 5; i++) {
        Point(i, 0);
    }
    Edge(3, 1, 7.0f);                          // stored with the larger index first
    Graph.BuildKDTreeMap();
    const int32_t n = 5;
    ASSERT_EQ((size_t)(n * (n - 1) / 2), Graph.Map->Weights.size());
    std::vector<bool> seen(Graph.Map->Weights.size(), false);
    for (int32_t i = 0; i < n; i++) {
        for (int32_t j = i + 1; j < n; j++) {
            const size_t at = KDTreeMap::PairIndex(i, j, n);
            ASSERT_LT(at, seen.size());
            EXPECT_FALSE(seen[at]);
            seen[at] = true;
        }
    }
    EXPECT_EQ(1, Graph.Map->Edges[0].From);
    EXPECT_FLOAT_EQ(7.0f, Graph.Map->Weight(1, 3));
    EXPECT_FLOAT_EQ(7.0f, Graph.Map->Weight(3, 1));
    EXPECT_EQ(FLT_MAX, Graph.Map->Weight(0, 4));
}

TEST_F(ShortestPaths, CostsAndPointOrder)
{
    struct Case {
        int32_t From, To;
        bool    Found;
        float   Cost;
        std::vector<int32_t> Path;             // destination first
    } cases[] = {
        { 0, 2, true, 2.0f, { 2, 1, 0 } },
        { 0, 3, true, 4.0f, { 3, 2, 1, 0 } },
        { 4, 1, true, 3.5f, { 1, 2, 3, 4 } },
        { 0, 4, true, 4.5f, { 4, 3, 2, 1, 0 } },   // cheaper than the direct edge of 10
        { 3, 3, true, 0.0f, { 3 } },
        { 0, 5, false, 0.0f, {} },
        { 5, 0, false, 0.0f, {} },
        { 0, 6, false, 0.0f, {} },             // beyond the point list
        { -1, 2, false, 0.0f, {} },
    };
    for (const Case& c : cases) {
        CGrowableArray<int32_t> path;
        float cost = -1.0f;
        EXPECT_EQ(c.Found, Graph.GetShortestPath(c.From, c.To, path, cost)) << c.From << "->" << c.To;
        EXPECT_FLOAT_EQ(c.Cost, cost) << c.From << "->" << c.To;
        EXPECT_EQ(c.Path, ToVector(path)) << c.From << "->" << c.To;
    }
    // Only the found paths were cached, in the order they were found.
    ASSERT_EQ(5u, Graph.PathCache.ElementNum());
    EXPECT_EQ(4, Graph.PathCache[2]->From);
    EXPECT_EQ(1, Graph.PathCache[2]->To);
}

TEST_F(ShortestPaths, ReverseRequestIsAnsweredFromTheCache)
{
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(0, 3, path, cost));
    // The table no longer leads there: only the cache can answer.
    delete Graph.Map;
    Graph.Map = nullptr;
    ASSERT_TRUE(Graph.GetShortestPath(3, 0, path, cost));
    EXPECT_EQ((std::vector<int32_t>{ 0, 1, 2, 3 }), ToVector(path));
    EXPECT_FLOAT_EQ(4.0f, cost);
    ASSERT_EQ(1u, Graph.PathCache.ElementNum());
    EXPECT_EQ(1, Graph.PathCache[0]->UseCount);
    ASSERT_TRUE(Graph.GetShortestPath(0, 3, path, cost));
    EXPECT_EQ((std::vector<int32_t>{ 3, 2, 1, 0 }), ToVector(path));
    EXPECT_EQ(2, Graph.PathCache[0]->UseCount);
    EXPECT_FALSE(Graph.GetShortestPath(0, 1, path, cost));   // not cached, no table
}

TEST_F(ShortestPaths, CorruptCachedPathIsDroppedAndSearchedAgain)
{
    PathCacheEntry* entry = Graph.PathCache.AddNew();
    entry->From = 0;
    entry->To = 2;
    entry->Cost = 99.0f;
    entry->Path.SetSize(2);
    entry->Path[0] = 6;
    entry->Path[1] = 0;
    LogCapture log;
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(0, 2, path, cost));
    EXPECT_TRUE(log.Contains("Warning! GetShortestPath pathCache corrupted: 0\tcontains 6 nav point in the path"));
    EXPECT_FLOAT_EQ(2.0f, cost);
    ASSERT_EQ(1u, Graph.PathCache.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, Graph.PathCache[0]->Cost);
}

TEST_F(ShortestPaths, FullCacheEvictsTheFirstUnusedOrElseTheLeastUsedEntry)
{
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> Counts;   // (position, use count) set before; others 5
        int32_t Evicted;
    } cases[] = {
        { {}, 0 },                                           // all equal: the first
        { { { 7, 0 }, { 9, 0 } }, 7 },                       // the first unused
        { { { 500, 2 }, { 600, 1 }, { 700, 1 } }, 600 },      // the first of the least used
    };
    for (const Case& c : cases) {
        Graph.PathCache.DeleteAllPointers();
        for (int32_t i = 0; i < NAV_PATH_CACHE_SIZE; i++) {
            PathCacheEntry* entry = Graph.PathCache.AddNew();
            entry->From = 1000 + i;            // never asked for
            entry->To = 1000 + i;
            entry->UseCount = 5;
        }
        for (const auto& count : c.Counts) {
            Graph.PathCache[(uint32_t)count.first]->UseCount = count.second;
        }
        CGrowableArray<int32_t> path;
        float cost = 0.0f;
        ASSERT_TRUE(Graph.GetShortestPath(0, 3, path, cost));
        ASSERT_EQ((uint32_t)NAV_PATH_CACHE_SIZE, Graph.PathCache.ElementNum());
        for (int32_t i = 0; i < NAV_PATH_CACHE_SIZE - 1; i++) {
            const int32_t wantFrom = 1000 + (i < c.Evicted ? i : i + 1);
            ASSERT_EQ(wantFrom, Graph.PathCache[(uint32_t)i]->From) << "evicting " << c.Evicted << " at " << i;
        }
        EXPECT_EQ(0, Graph.PathCache[NAV_PATH_CACHE_SIZE - 1]->From);
        EXPECT_EQ(3, Graph.PathCache[NAV_PATH_CACHE_SIZE - 1]->To);
        EXPECT_EQ(0, Graph.PathCache[NAV_PATH_CACHE_SIZE - 1]->UseCount);
    }
}

// The search against a plain array Dijkstra on random dense graphs.
TEST_F(NavGraph, SearchAgreesWithAPlainDijkstraOnRandomGraphs)
{
    srand(7);
    const int32_t n = 40;
    for (int32_t i = 0; i < n; i++) {
        Point(i, 0);
    }
    std::vector<std::vector<float>> weight(n, std::vector<float>(n, FLT_MAX));
    for (int32_t e = 0; e < 90; e++) {
        const int32_t a = rand() % n;
        const int32_t b = rand() % n;
        if (a == b || weight[a][b] != FLT_MAX) {
            continue;
        }
        const float w = (float)(rand() % 100) / 10.0f;
        weight[a][b] = weight[b][a] = w;
        Edge(a, b, w);
    }
    Graph.BuildKDTreeMap();
    for (int32_t from = 0; from < n; from += 3) {
        std::vector<float> dist(n, FLT_MAX);
        std::vector<bool> done(n, false);
        dist[from] = 0.0f;
        for (int32_t step = 0; step < n; step++) {
            int32_t best = -1;
            for (int32_t i = 0; i < n; i++) {
                if (!done[i] && dist[i] != FLT_MAX && (best < 0 || dist[i] < dist[best])) {
                    best = i;
                }
            }
            if (best < 0) {
                break;
            }
            done[best] = true;
            for (int32_t i = 0; i < n; i++) {
                if (weight[best][i] != FLT_MAX && dist[best] + weight[best][i] < dist[i]) {
                    dist[i] = dist[best] + weight[best][i];
                }
            }
        }
        for (int32_t to = 0; to < n; to++) {
            CGrowableArray<int32_t> path;
            float cost = 0.0f;
            const bool found = RunNavDijkstra(*Graph.Map, from, to, path, cost);
            ASSERT_EQ(dist[to] != FLT_MAX, found) << from << "->" << to;
            if (!found) {
                continue;
            }
            EXPECT_NEAR(dist[to], cost, 1e-3f) << from << "->" << to;
            ASSERT_GE(path.Size, 1);
            EXPECT_EQ(to, path[0]);
            EXPECT_EQ(from, path[path.Size - 1]);
            float walked = 0.0f;
            for (int32_t p = 0; p + 1 < path.Size; p++) {
                ASSERT_NE(FLT_MAX, weight[path[p]][path[p + 1]]);
                walked += weight[path[p]][path[p + 1]];
            }
            EXPECT_NEAR(cost, walked, 1e-3f);
        }
    }
}

// The search against the rule's own form, which keeps every point in the heap and scans
// all of them at each step: on graphs full of equal costs (a grid of equal weights, and
// random graphs of small whole weights) both give the same point order, not only the same
// cost, so the villagers walk the same way among equally short paths.
static bool ScanEveryRemainingPoint(const KDTreeMap& map, int32_t from, int32_t to, std::vector<int32_t>& path,
                                    float& cost)
{
    struct Entry {
        int32_t Index;
        float   Distance;
    };
    const auto greater = [](const Entry& a, const Entry& b) { return a.Distance > b.Distance; };
    const int32_t n = map.PointCount();
    path.clear();
    cost = 0.0f;
    if (from == to) {
        path.push_back(from);
        return true;
    }
    std::vector<float> distance((size_t)n, FLT_MAX);
    std::vector<int32_t> previous((size_t)n, -1);
    distance[(size_t)from] = 0.0f;
    std::vector<Entry> heap;
    for (int32_t i = 0; i < n; i++) {
        heap.push_back(Entry{ i, distance[(size_t)i] });
    }
    std::make_heap(heap.begin(), heap.end(), greater);
    size_t size = heap.size();
    while (size > 0) {
        std::pop_heap(heap.begin(), heap.begin() + (ptrdiff_t)size, greater);
        const Entry current = heap[--size];
        if (current.Distance == FLT_MAX) {
            return false;
        }
        if (current.Index == to) {
            for (int32_t at = to; at != -1 && (path.empty() || path.back() != from); at = previous[(size_t)at]) {
                path.push_back(at);
            }
            cost = current.Distance;
            return true;
        }
        for (size_t k = 0; k < size; k++) {
            const float weight = map.Weight(current.Index, heap[k].Index);
            if (weight == FLT_MAX || distance[(size_t)heap[k].Index] <= current.Distance + weight) {
                continue;
            }
            distance[(size_t)heap[k].Index] = current.Distance + weight;
            previous[(size_t)heap[k].Index] = current.Index;
            heap[k].Distance = current.Distance + weight;
            for (size_t child = k; child > 0 && heap[(child - 1) / 2].Distance > heap[child].Distance;
                 child = (child - 1) / 2) {
                std::swap(heap[(child - 1) / 2], heap[child]);
            }
        }
    }
    return false;
}

TEST_F(NavGraph, SearchTakesTheSamePathAsAScanOfEveryPointAmongEqualCosts)
{
    struct Case {
        const char* Name;
        int32_t     Side;                      // grid side, or 0 for a random graph
        int32_t     Points;
        int32_t     Edges;
    };
    const Case cases[] = {
        { "grid of equal weights", 9, 81, 0 },
        { "random small whole weights", 0, 60, 200 },
        { "random sparse with islands", 0, 70, 60 },
    };
    srand(5);
    for (const Case& c : cases) {
        Graph.Release();
        if (c.Side > 0) {
            for (int32_t z = 0; z < c.Side; z++) {
                for (int32_t x = 0; x < c.Side; x++) {
                    Point(x, z);
                }
            }
            for (int32_t z = 0; z < c.Side; z++) {
                for (int32_t x = 0; x < c.Side; x++) {
                    const int32_t at = z * c.Side + x;
                    if (x + 1 < c.Side) {
                        Edge(at, at + 1, 1.0f);
                    }
                    if (z + 1 < c.Side) {
                        Edge(at, at + c.Side, 1.0f);
                    }
                    if (x + 1 < c.Side && z + 1 < c.Side && (x + z) % 3 == 0) {
                        Edge(at, at + c.Side + 1, 2.0f);   // a diagonal as long as the two sides
                    }
                }
            }
        } else {
            for (int32_t i = 0; i < c.Points; i++) {
                Point(i, 0);
            }
            for (int32_t e = 0; e < c.Edges; e++) {
                const int32_t a = rand() % c.Points;
                const int32_t b = rand() % c.Points;
                if (a != b) {
                    Edge(a, b, (float)(1 + rand() % 3));       // a pair listed twice keeps its last weight
                }
            }
        }
        Graph.BuildKDTreeMap();
        ASSERT_NE(nullptr, Graph.Map) << c.Name;
        int32_t compared = 0;
        const int32_t n = Graph.Map->PointCount();
        for (int32_t from = 0; from < n; from += 2) {
            for (int32_t to = 0; to < n; to += 3) {
                std::vector<int32_t> expected;
                float expectedCost = 0.0f;
                const bool reachable = ScanEveryRemainingPoint(*Graph.Map, from, to, expected, expectedCost);
                CGrowableArray<int32_t> path;
                float cost = -1.0f;
                ASSERT_EQ(reachable, RunNavDijkstra(*Graph.Map, from, to, path, cost)) << c.Name << " " << from << "->" << to;
                EXPECT_EQ(expected, ToVector(path)) << c.Name << " " << from << "->" << to;
                EXPECT_EQ(expectedCost, cost) << c.Name << " " << from << "->" << to;
                compared += reachable ? 1 : 0;
            }
        }
        EXPECT_GT(compared, 20) << c.Name;    // enough trips with a path to compare
    }
}

// A long link is refused when a linked third point lies next to its line anywhere along it,
// however far from either end and on whichever side of the ground's cells.
TEST_F(NavGraph, LongLinkIsRefusedWhereverALinkedPointLiesNextToItsLine)
{
    // The line from (-37, -21) to (83, 59) runs through (-37 + 3k, -21 + 2k).
    struct Case {
        int32_t K;                             // where along the line the third point lies
        int32_t Dx, Dz;                        // its offset from the line's tile there
        bool    Linked;                        // whether the long link is made
    };
    const Case cases[] = {
        { 13, 0, 0, false },                   // on the line, in the middle
        { 1, 1, 0, false },                    // 0.55 tiles off, near the first end
        { 39, 0, 1, false },                   // 0.83 tiles off, near the other end
        { 8, -1, 1, true },                    // 1.39 tiles off
        { 20, 2, 0, true },                    // 1.11 tiles off
        { 27, 1, 1, false },                   // 0.28 tiles off, further along
        { 45, 0, 0, true },                    // on the line's extension, past its end
        { -2, 0, 0, true },                    // before its start
    };
    for (const Case& c : cases) {
        Graph.Release();
        Flags.clear();
        const int32_t a = Connected(-37, -21);
        const int32_t third = Point(-37 + 3 * c.K + c.Dx, -21 + 2 * c.K + c.Dz);
        const int32_t partner = Point(-37 + 3 * c.K + c.Dx - 60, -21 + 2 * c.K + c.Dz + 90);
        Edge(third, partner, 1.0f);            // the third point has a link of its own
        const int32_t b = Connected(83, 59);
        EXPECT_EQ(c.Linked, Linked(a, b)) << "k " << c.K << " offset " << c.Dx << ", " << c.Dz;
    }
    // An unlinked point next to the line does not refuse it.
    Graph.Release();
    const int32_t a = Connected(-37, -21);
    Point(2, 5);
    const int32_t b = Connected(83, 59);
    EXPECT_TRUE(Linked(a, b));
}

TEST_F(NavGraph, QueuedPointsAreMadeOnceAndNeverOnClosedTiles)
{
    Flags[{ 5, 5 }] = 0x01;
    Graph.QueueNavPoint(1, 0, 1.0f);
    Graph.QueueNavPoint(1, 0, 2.0f);
    Graph.QueueNavPoint(5, 5, 1.0f);           // a building: never queued
    Graph.QueueNavPoint(2, 0, 0.5f);
    Graph.QueueNavPoint(3, 0, 1.0f);
    Flags[{ 3, 0 }] = 0x01;                    // closed after queueing: still made
    EXPECT_EQ(3u, Graph.PendingPoints.ElementNum());
    Graph.ProcessQueues();
    ASSERT_EQ(3u, Graph.Points.ElementNum());
    EXPECT_FLOAT_EQ(1.0f, Graph.Points[0]->Weight);
    EXPECT_FLOAT_EQ(0.5f, Graph.Points[1]->Weight);
    EXPECT_EQ(3, Graph.Points[2]->X);
    EXPECT_EQ(0u, Graph.PendingPoints.ElementNum());
    EXPECT_EQ(1, Graph.KDTreeBuildCount);
    // Ids come from the one counter.
    EXPECT_EQ(Graph.Points[0]->Id + 1, Graph.Points[1]->Id);
    EXPECT_EQ(NavPointNextId, Graph.Points[2]->Id + 1);
}

TEST_F(NavGraph, ConnectionLeavesOutLinksANearNeighbourOrAnotherPointAlreadyServes)
{
    const int32_t a = Connected(0, 0);
    const int32_t b = Connected(2, 0);
    const int32_t c = Connected(4, 0);
    const int32_t d = Connected(4, 2);
    const int32_t distant = Connected(160, 0);
    EXPECT_TRUE(Linked(a, b));
    EXPECT_TRUE(Linked(b, c));
    EXPECT_FALSE(Linked(a, c));                // b, the near neighbour of c, already leads to a
    EXPECT_TRUE(Linked(d, c));                 // its first near neighbour
    EXPECT_FALSE(Linked(d, b));                // c, a near neighbour, leads to b
    EXPECT_FALSE(Linked(d, a));                // the line passes next to b
    EXPECT_EQ(b, Graph.FindPointAt(2, 0));
    EXPECT_EQ(0u, Graph.Points[(uint32_t)distant]->Links.ElementNum());   // beyond 150 tiles
    // Each connection is one edge, with the new point's index first.
    ASSERT_EQ(3u, Graph.Edges.ElementNum());
    EXPECT_EQ(b, Graph.Edges[0]->From);
    EXPECT_EQ(a, Graph.Edges[0]->To);
}

TEST_F(NavGraph, IsolatedBatchIsConnectedWithoutTheDistanceLimit)
{
    Connected(0, 0);
    Connected(1, 0);
    const int32_t tiles[2][2] = { { 300, 0 }, { 301, 0 } };
    Graph.QueueNavPointBatch(tiles, 2);
    Graph.QueueNavPointBatch(tiles, 2);        // already pending: no second batch
    EXPECT_EQ(1u, Graph.PendingBatches.ElementNum());
    Graph.ProcessQueues();
    ASSERT_EQ(4u, Graph.Points.ElementNum());
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    EXPECT_TRUE(Graph.GetShortestPath(3, 0, path, cost));
}

TEST_F(NavGraph, ABatchSkipsTilesThatAlreadyCarryALinkedPoint)
{
    Connected(0, 0);
    Connected(2, 0);
    const int32_t lone = Point(8, 0);          // a point without links does not count
    struct Case {
        const char* What;
        std::vector<std::pair<int32_t, int32_t>> Tiles;
        uint32_t Added;
        bool Rebuilt;
    };
    const Case cases[] = {
        { "every tile already served", { { 0, 0 }, { 2, 0 } }, 0, false },
        { "a tile with an unlinked point", { { 8, 0 } }, 1, true },
        { "one new tile beside a served one", { { 2, 0 }, { 4, 0 } }, 1, true },
    };
    for (const Case& c : cases) {
        const uint32_t before = Graph.Points.ElementNum();
        const int32_t builds = Graph.KDTreeBuildCount;
        std::vector<int32_t> tiles;
        for (const auto& t : c.Tiles) {
            tiles.push_back(t.first);
            tiles.push_back(t.second);
        }
        Graph.QueueNavPointBatch(reinterpret_cast<const int32_t(*)[2]>(tiles.data()), (int32_t)c.Tiles.size());
        Graph.ProcessQueues();
        EXPECT_EQ(before + c.Added, Graph.Points.ElementNum()) << c.What;
        EXPECT_EQ(c.Rebuilt, Graph.KDTreeBuildCount > builds) << c.What;
        EXPECT_EQ(0u, Graph.PendingBatches.ElementNum()) << c.What;
    }
    EXPECT_EQ(lone, Graph.FindPointAt(8, 0));  // the first point on the tile is the one found
}

TEST_F(NavGraph, BridgeEndsCrossForFreeAndItsNeighboursPayHalf)
{
    for (int32_t x = 2; x <= 8; x++) {
        Flags[{ x, 0 }] = 0x80;                // water under the bridge
    }
    Graph.BridgeLinks.Add(new NavBridgeLink{ { 1, 0, 9, 0 } });
    CContainer<CMVOrvaneBridge> bridges(2, 2);
    CMVOrvaneBridge* bridge = bridges.AddNew();
    bridge->StartTileX = 1;
    bridge->EndTileX = 9;
    Graph.Bridges = &bridges;
    const int32_t end1 = Connected(1, 0);
    const int32_t end2 = Connected(9, 0);
    const int32_t bank = Connected(1, 4);
    ASSERT_TRUE(Linked(end1, end2));
    EXPECT_FLOAT_EQ(0.0f, Graph.Points[(uint32_t)end1]->FindLinkTo(Graph.Points[(uint32_t)end2])->Weight);
    ASSERT_TRUE(Linked(bank, end1));
    EXPECT_FLOAT_EQ(2.0f, Graph.Points[(uint32_t)bank]->FindLinkTo(Graph.Points[(uint32_t)end1])->Weight);
    ASSERT_EQ(1u, bridge->NavPointConnections.ElementNum());   // the bank point joins the bridge
    EXPECT_EQ(Graph.Points[(uint32_t)bank]->Id, bridge->NavPointConnections[0]->NavId);
    Graph.Bridges = nullptr;
}

TEST_F(NavGraph, AreaEditRemovesPointsWithoutRoadAndPointsLeftAlone)
{
    Flags[{ 4, 0 }] = 0x02;                    // a road tile keeps its point
    for (int32_t x : { 0, 2, 4, 6, 12 }) {
        Connected(x, 0);
    }
    Graph.BuildKDTreeMap();
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(4, 3, path, cost));   // (12,0) to (6,0)
    ASSERT_TRUE(Graph.GetShortestPath(3, 2, path, cost));   // (6,0) to (4,0)
    ASSERT_TRUE(Graph.GetShortestPath(0, 2, path, cost));   // through (2,0)
    ASSERT_EQ(3, path.Size);
    for (uint32_t i = 0; i < Graph.Points.ElementNum(); i++) {
        for (uint32_t l = 0; l < Graph.Points[i]->Links.ElementNum(); l++) {
            Graph.Points[i]->Links[l]->Weight = 3.0f;
        }
    }
    // A 4 x 2 area centred on (3.5, -0.5): the tiles 2 to 5 of row 0 lie inside.
    Graph.QueueAreaUpdate(qeFloat3(3.5f, 0.0f, -0.5f), 4, 2, 0, 0, 0);
    Graph.ProcessQueues();
    // (2,0) lost its point; (0,0) was left without links and went too.
    ASSERT_EQ(3u, Graph.Points.ElementNum());
    EXPECT_EQ(0, Graph.FindPointAt(4, 0));
    EXPECT_EQ(1, Graph.FindPointAt(6, 0));
    EXPECT_EQ(2, Graph.FindPointAt(12, 0));
    for (uint32_t l = 0; l < Graph.Points[0]->Links.ElementNum(); l++) {
        EXPECT_FLOAT_EQ(1.0f, Graph.Points[0]->Links[l]->Weight);   // weights reset on the road
    }
    // The path through (2,0) is gone; the others now name the lowered indices.
    ASSERT_EQ(2u, Graph.PathCache.ElementNum());
    EXPECT_EQ(2, Graph.PathCache[0]->From);
    EXPECT_EQ(1, Graph.PathCache[0]->To);
    EXPECT_EQ((std::vector<int32_t>{ 0, 1 }), ToVector(Graph.PathCache[1]->Path));
    EXPECT_EQ(2u, Graph.Edges.ElementNum());
    EXPECT_EQ(2, Graph.KDTreeBuildCount);
    EXPECT_EQ(3, Graph.Map->PointCount());
}

TEST_F(NavGraph, LinksCrossingTheBorderOfAnAreaAreCut)
{
    Flags[{ 0, 1 }] = 0x02;                    // a road inside the area keeps its point
    const int32_t a = Connected(0, 0);
    const int32_t b = Connected(0, 1);
    Connected(5, 5);
    ASSERT_TRUE(Linked(a, b));
    ASSERT_EQ(2u, Graph.Edges.ElementNum());
    // A 4 x 1 area over row 1: the link (0,0)-(0,1) runs through its lower side.
    Graph.QueueAreaUpdate(qeFloat3(0.5f, 0.0f, 1.0f), 4, 1, 0, 0, 0);
    Graph.ProcessQueues();
    EXPECT_EQ(-1, Graph.FindPointAt(0, 0));    // its only link was cut
    const int32_t road = Graph.FindPointAt(0, 1);
    const int32_t distant = Graph.FindPointAt(5, 5);
    ASSERT_GE(road, 0);
    ASSERT_GE(distant, 0);
    EXPECT_TRUE(Linked(road, distant));
    EXPECT_EQ(1u, Graph.Edges.ElementNum());
}

TEST_F(NavGraph, RemovingAPointLowersTheIndicesInTheCache)
{
    for (int32_t i = 0; i < 4; i++) {
        Point(i * 10, 0);
    }
    Edge(0, 1, 1.0f);
    Edge(2, 3, 1.0f);
    Graph.BuildKDTreeMap();
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(0, 1, path, cost));
    ASSERT_TRUE(Graph.GetShortestPath(3, 2, path, cost));
    Graph.RemovePoint(1);
    ASSERT_EQ(1u, Graph.PathCache.ElementNum());
    EXPECT_EQ(2, Graph.PathCache[0]->From);
    EXPECT_EQ(1, Graph.PathCache[0]->To);
    EXPECT_EQ((std::vector<int32_t>{ 1, 2 }), ToVector(Graph.PathCache[0]->Path));
    EXPECT_EQ(0u, Graph.Points[0]->Links.ElementNum());
}

TEST_F(NavGraph, ReleaseEmptiesEverything)
{
    Connected(0, 0);
    Connected(1, 0);
    Graph.QueueNavPoint(5, 5, 1.0f);
    Graph.QueueAreaUpdate(qeFloat3(), 1, 1, 0, 0, 0);
    Graph.BridgeLinks.Add(new NavBridgeLink{ { 0, 0, 1, 0 } });
    Graph.BuildKDTreeMap();
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(0, 1, path, cost));
    Graph.Release();
    EXPECT_EQ(0u, Graph.Points.ElementNum());
    EXPECT_EQ(0u, Graph.Edges.ElementNum());
    EXPECT_EQ(0u, Graph.BridgeLinks.ElementNum());
    EXPECT_EQ(0u, Graph.PendingPoints.ElementNum());
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());
    EXPECT_EQ(0u, Graph.PathCache.ElementNum());
    EXPECT_EQ(nullptr, Graph.Map);
    EXPECT_EQ(0, Graph.Stop.load());
    EXPECT_FALSE(Graph.GetShortestPath(0, 1, path, cost));
}

// This test program's new and delete count the blocks they hand out and take back, so
// that a test can count the blocks alive (the heap walk of the runtime does not see every
// small block under Wine).
static std::atomic<long> LiveBlockCount{ 0 };

void* operator new(size_t size)
{
    void* block = malloc(size ? size : 1);
    if (!block) {
        abort();
    }
    LiveBlockCount++;
    return block;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    void* block = malloc(size ? size : 1);
    LiveBlockCount += block ? 1 : 0;
    return block;
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept
{
    if (block) {
        LiveBlockCount--;
        free(block);
    }
}
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, size_t) noexcept { operator delete(block); }
void operator delete[](void* block, size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

static long LiveHeapBlocks()
{
    return LiveBlockCount.load();
}

// What the graph drops it frees: an evicted, a corrupt and a cut cache entry, a point an
// area edit removes with its links. Each round leaves the graph as it found it, so the
// heap holds as many blocks after the rounds as before (a few for the log and the
// runtime); a drop that only unlinked its object would leave at least one per round.
TEST_F(NavGraph, DroppedCacheEntriesPointsAndLinksAreFreed)
{
    const int32_t rounds = 400;
    struct Case {
        const char* What;
        std::function<void()> Prepare;
        std::function<void(int32_t)> Round;
    };
    auto fullCache = [this]() {
        // A line of 64 points and a cache full of entries never asked for.
        for (int32_t i = 0; i < 64; i++) {
            Point(i * 10, 0);
        }
        for (int32_t i = 0; i + 1 < 64; i++) {
            Edge(i, i + 1, 1.0f);
        }
        Graph.BuildKDTreeMap();
        for (int32_t i = 0; i < NAV_PATH_CACHE_SIZE; i++) {
            PathCacheEntry* entry = Graph.PathCache.AddNew();
            entry->From = entry->To = 1000 + i;
            entry->Path.SetSize(1);
            entry->Path[0] = 0;
        }
    };
    const Case cases[] = {
        { "evicted entries", fullCache,
          [this](int32_t round) {
              // Every round a pair not asked for before: its answer evicts the oldest.
              const int32_t from = round % 64;
              const int32_t to = (from + 1 + round / 64) % 64;
              CGrowableArray<int32_t> path;
              float cost = 0.0f;
              ASSERT_TRUE(Graph.GetShortestPath(from, to, path, cost));
          } },
        { "corrupt entries", fullCache,
          [this](int32_t) {
              PathCacheEntry* entry = new PathCacheEntry();
              entry->From = 0;
              entry->To = 5;
              entry->Path.SetSize(2);
              entry->Path[0] = 5;
              entry->Path[1] = 999;        // beyond the point list
              Graph.PathCache.InsertElement(entry, 0);
              CGrowableArray<int32_t> path;
              float cost = 0.0f;
              ASSERT_TRUE(Graph.GetShortestPath(0, 5, path, cost));
          } },
        { "points, links and cut entries of an area edit",
          [this]() {
              Connected(0, 10);
              Connected(10, 10);
          },
          [this](int32_t) {
              // A point on (5,0) linked to both, a cached path over it, then an area edit
              // over its tile that takes the point, its links and the path away.
              const int32_t p = Connected(5, 0);
              Graph.BuildKDTreeMap();
              CGrowableArray<int32_t> path;
              float cost = 0.0f;
              ASSERT_TRUE(Graph.GetShortestPath(p, 0, path, cost));
              Graph.QueueAreaUpdate(qeFloat3(5.5f, 0.0f, 0.5f), 1, 1, 0, 0, 0);
              Graph.ProcessQueues();
              ASSERT_EQ(2u, Graph.Points.ElementNum());
              ASSERT_EQ(0u, Graph.PathCache.ElementNum());
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Graph.Release();
        c.Prepare();
        c.Round(0);                     // the lists grow to their size once
        ASSERT_FALSE(HasFatalFailure());
        const long before = LiveHeapBlocks();
        ASSERT_GT(before, 0) << "no blocks counted";
        for (int32_t r = 1; r <= rounds && !HasFatalFailure(); r++) {
            c.Round(r);
        }
        const long after = LiveHeapBlocks();
        EXPECT_LT(after - before, rounds / 10) << after - before << " more live blocks after " << rounds << " rounds";
    }
}

// ---- save block ----------------------------------------------------------------------

namespace {

// The bytes of a block as a given version wrote it.
struct NavBlockBytes {
    std::string Bytes;
    void Int(int32_t v) { Bytes.append((const char*)&v, 4); }
    void Float(float v) { Bytes.append((const char*)&v, 4); }
    void Tag()
    {
        const wchar_t tag[8] = { L'N', L'a', L'v', L'M', L's', L'h', 0, 0 };
        for (wchar_t c : tag) {
            Bytes.push_back((char)(c & 0xff));
            Bytes.push_back((char)(c >> 8));
        }
    }
};

std::string WriteGraph(NavMeshGraph& graph, const wchar_t* path)
{
    QE_FileIO file;
    EXPECT_EQ(0, file.OpenFile(path, L"wb"));
    EXPECT_TRUE(graph.WriteSaveBlock(&file));
    file.CloseFile();
    return ReadFileBytes(path);
}

bool ReadGraph(NavMeshGraph& graph, const wchar_t* path, int32_t version)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const bool ok = LoadNavMeshFromSaveFileBin(&graph, &file, version);
    file.CloseFile();
    return ok;
}

// Three points in a row (ids 10, 11, 12), linked 10-11 and 11-12, one edge each.
NavBlockBytes OldBlock(int32_t version)
{
    NavBlockBytes b;
    b.Tag();
    b.Int(13);
    b.Int(3);
    const int32_t ids[3] = { 10, 11, 12 };
    for (int32_t i = 0; i < 3; i++) {
        b.Int(ids[i]);
        b.Int(i);
        b.Int(0);
        if (version >= 51) {
            b.Float(2.0f);
        }
        const int32_t links = i == 1 ? 2 : 1;
        b.Int(links);
        if (i != 0) { b.Int(ids[i]); b.Int(ids[i - 1]); b.Float(1.0f); b.Float(4.0f); }
        if (i != 2) { b.Int(ids[i]); b.Int(ids[i + 1]); b.Float(1.0f); b.Float(4.0f); }
    }
    if (version >= 49) {
        b.Int(3);
        b.Int(0); b.Int(1); b.Float(4.0f);
        b.Int(1); b.Int(2); b.Float(4.0f);
        b.Int(-1); b.Int(2); b.Float(4.0f);    // skipped
    }
    if (version >= 50) {
        b.Int(1);
        b.Int(1); b.Int(0); b.Int(2); b.Int(0);
    }
    if (version >= 111) {
        b.Int(2);
        b.Int(0); b.Int(2); b.Float(8.0f); b.Int(3); b.Int(2); b.Int(1); b.Int(0);
        b.Int(0); b.Int(1); b.Float(4.0f); b.Int(2); b.Int(7); b.Int(0);   // names point 7: corrupt
    }
    return b;
}

} // namespace

TEST_F(NavGraph, SaveBlockRoundTripKeepsPointsLinksEdgesBridgesAndCache)
{
    Flags[{ 5, 0 }] = 0x02;
    for (int32_t x = 0; x < 6; x++) {
        Connected(x, 0);
    }
    Connected(5, 4);
    Graph.Points[2]->Weight = 0.25f;
    Graph.BridgeLinks.Add(new NavBridgeLink{ { 40, 41, 42, 43 } });
    Graph.BuildKDTreeMap();
    CGrowableArray<int32_t> path;
    float cost = 0.0f;
    ASSERT_TRUE(Graph.GetShortestPath(0, 6, path, cost));
    ASSERT_TRUE(Graph.GetShortestPath(1, 4, path, cost));
    Graph.RebuildEdges();                      // the order a loaded graph rebuilds
    const int32_t nextId = NavPointNextId;
    const std::string block = WriteGraph(Graph, L"NavBlocks\\RoundTrip.bin");

    NavMeshGraph loaded;
    LogCapture log;
    ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\\RoundTrip.bin", 149));
    loaded.FixAfterLoad(149);
    EXPECT_TRUE(log.Contains("LoadNavMeshFromSaveFileBin <NavMsh>"));
    EXPECT_TRUE(log.Contains("Deleted 0 empty nav points"));
    EXPECT_FALSE(log.Contains("Updating NavMesh weights."));
    EXPECT_EQ(nextId + (int32_t)Graph.Points.ElementNum(), NavPointNextId);
    ASSERT_EQ(Graph.Points.ElementNum(), loaded.Points.ElementNum());
    for (uint32_t i = 0; i < Graph.Points.ElementNum(); i++) {
        const qeNavPoint* a = Graph.Points[i];
        const qeNavPoint* b = loaded.Points[i];
        EXPECT_EQ(a->Id, b->Id);
        EXPECT_EQ(a->X, b->X);
        EXPECT_EQ(a->Z, b->Z);
        EXPECT_FLOAT_EQ(a->Weight, b->Weight);
        ASSERT_EQ(a->Links.ElementNum(), b->Links.ElementNum());
        for (uint32_t l = 0; l < a->Links.ElementNum(); l++) {
            EXPECT_EQ(a->Links[l]->To->Id, b->Links[l]->To->Id);
            EXPECT_EQ(b, b->Links[l]->From);
            EXPECT_FLOAT_EQ(a->Links[l]->Weight, b->Links[l]->Weight);
            EXPECT_FLOAT_EQ(a->Links[l]->Length, b->Links[l]->Length);
        }
    }
    EXPECT_EQ(Graph.Edges.ElementNum(), loaded.Edges.ElementNum());
    ASSERT_EQ(1u, loaded.BridgeLinks.ElementNum());
    EXPECT_EQ(43, loaded.BridgeLinks[0]->Ends[3]);
    ASSERT_EQ(2u, loaded.PathCache.ElementNum());
    EXPECT_EQ(0, loaded.PathCache[0]->UseCount);
    EXPECT_EQ(ToVector(Graph.PathCache[1]->Path), ToVector(loaded.PathCache[1]->Path));
    ASSERT_NE(nullptr, loaded.Map);
    // The loaded graph answers like the saved one.
    CGrowableArray<int32_t> again;
    float againCost = 0.0f;
    loaded.PathCache.DeleteAllPointers();
    ASSERT_TRUE(loaded.GetShortestPath(0, 6, again, againCost));
    ASSERT_TRUE(Graph.GetShortestPath(0, 6, path, cost));
    EXPECT_FLOAT_EQ(cost, againCost);
    // Writing the loaded graph gives the same bytes.
    loaded.PathCache.DeleteAllPointers();
    Graph.PathCache.DeleteAllPointers();
    EXPECT_EQ(WriteGraph(Graph, L"NavBlocks\\A.bin"), WriteGraph(loaded, L"NavBlocks\\B.bin"));
}

TEST_F(NavGraph, EmptyGraphWritesZeroCountsAndReadsBackEmpty)
{
    const std::string block = WriteGraph(Graph, L"NavBlocks\\Empty.bin");
    ASSERT_EQ(16u + 5 * 4, block.size());
    NavMeshGraph loaded;
    ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\\Empty.bin", 149));
    loaded.FixAfterLoad(149);
    EXPECT_EQ(0u, loaded.Points.ElementNum());
    EXPECT_EQ(0u, loaded.Edges.ElementNum());
    ASSERT_NE(nullptr, loaded.Map);
    EXPECT_EQ(0u, loaded.Map->Weights.size());
}

TEST_F(NavGraph, OlderVersionsReadTheirOwnLayout)
{
    struct Case {
        int32_t Version;
        size_t  Points, Edges, Cache;
        float   Weight;                        // of point 0
        float   BridgeEdgeWeight;              // of the edge 0-1 (point 0 is a bridge end)
        bool    Reweighted;
    } cases[] = {
        { 49, 3, 2, 0, 1.0f, 1.0f, true },     // no bridge links yet: priced by the line
        { 50, 3, 2, 0, 1.0f, 0.5f, true },
        { 111, 3, 2, 0, 2.0f, 0.5f, true },    // cache entries read, not kept
        { 123, 3, 2, 1, 2.0f, 4.0f, false },   // kept; the corrupt one dropped
        { 149, 3, 2, 1, 2.0f, 4.0f, false },
    };
    for (const Case& c : cases) {
        NavMeshGraph loaded;
        ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\Old.bin", OldBlock(c.Version).Bytes));
        LogCapture log;
        ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\\Old.bin", c.Version)) << c.Version;
        loaded.FixAfterLoad(c.Version);
        EXPECT_EQ(c.Points, loaded.Points.ElementNum()) << c.Version;
        EXPECT_EQ(c.Edges, loaded.Edges.ElementNum()) << c.Version;
        EXPECT_EQ(c.Cache, loaded.PathCache.ElementNum()) << c.Version;
        EXPECT_FLOAT_EQ(c.Weight, loaded.Points[0]->Weight) << c.Version;
        EXPECT_FLOAT_EQ(c.BridgeEdgeWeight, loaded.Edges[0]->Weight) << c.Version;
        EXPECT_EQ(c.Reweighted, log.Contains("Updating NavMesh weights.")) << c.Version;
        EXPECT_EQ(c.Version >= 111, log.Contains("Error! pathCached corrupt: 1")) << c.Version;
        EXPECT_EQ(13 + 3, NavPointNextId) << c.Version;   // the stored id, then one per point read
    }
}

TEST_F(NavGraph, BridgeEdgeOfAnOldSaveReadsBackAtWeightZero)
{
    // Bridge link (1,0)-(2,0): the edge between its ends is free, the edge touching one
    // end costs half (as read, before the fix-up prices the lines again).
    ASSERT_TRUE(WriteFileBytes(L"NavBlocks\Bridge.bin", OldBlock(60).Bytes));
    NavMeshGraph loaded;
    ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\Bridge.bin", 60));
    ASSERT_EQ(2u, loaded.Edges.ElementNum());
    EXPECT_FLOAT_EQ(2.0f, loaded.Edges[0]->Weight);
    EXPECT_FLOAT_EQ(0.0f, loaded.Edges[1]->Weight);
    loaded.FixAfterLoad(60);
    ASSERT_EQ(2u, loaded.Edges.ElementNum());
    EXPECT_FLOAT_EQ(0.0f, loaded.Edges[1]->Weight);
    ASSERT_NE(nullptr, loaded.Map);
    EXPECT_FLOAT_EQ(0.0f, loaded.Map->Weight(1, 2));
}

TEST_F(NavGraph, Version48IsRebuiltFromItsTilesWithWeightZero)
{
    Flags[{ 1, 0 }] = 0x01;                    // closed since: not queued
    ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\V48.bin", OldBlock(48).Bytes));
    NavMeshGraph loaded;
    ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\\V48.bin", 48));
    EXPECT_EQ(0u, loaded.Points.ElementNum());
    ASSERT_EQ(2u, loaded.PendingPoints.ElementNum());
    EXPECT_EQ(0, loaded.PendingPoints[0]->X);
    EXPECT_EQ(2, loaded.PendingPoints[1]->X);
    EXPECT_FLOAT_EQ(0.0f, loaded.PendingPoints[1]->Weight);
    loaded.ProcessQueues();
    ASSERT_EQ(2u, loaded.Points.ElementNum());
    EXPECT_FLOAT_EQ(0.0f, loaded.Points[0]->Weight);
}

TEST_F(NavGraph, LinkToAnUnknownIdStaysEmptyAndGivesNoEdge)
{
    NavBlockBytes b;
    b.Tag();
    b.Int(5);
    b.Int(2);
    b.Int(1); b.Int(0); b.Int(0); b.Float(1.0f); b.Int(2);
    b.Int(1); b.Int(2); b.Float(1.0f); b.Float(1.0f);
    b.Int(1); b.Int(99); b.Float(1.0f); b.Float(1.0f);   // no point 99
    b.Int(2); b.Int(1); b.Int(0); b.Float(1.0f); b.Int(1);
    b.Int(2); b.Int(1); b.Float(1.0f); b.Float(1.0f);
    b.Int(0); b.Int(0); b.Int(0);
    ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\Unknown.bin", b.Bytes));
    NavMeshGraph loaded;
    ASSERT_TRUE(ReadGraph(loaded, L"NavBlocks\\Unknown.bin", 149));
    loaded.FixAfterLoad(149);
    ASSERT_EQ(2u, loaded.Points[0]->Links.ElementNum());
    EXPECT_EQ(nullptr, loaded.Points[0]->Links[1]->To);
    EXPECT_EQ(1u, loaded.Edges.ElementNum());
}

// The links of a later point are checked against the bytes left after all that came
// before them: links that fit to the byte are read, one byte short is refused with the
// bytes left in its line.
TEST_F(NavGraph, ALaterPointsLinksAreCheckedAgainstTheBytesLeftAtThem)
{
    struct Case {
        int32_t     Padding;                   // bytes after the second point's two links (32 bytes) and the three counts
        bool        Loads;
        const char* Line;
    };
    const Case cases[] = {
        { 0, true, nullptr },
        { -13, false, "Error! LoadNavMeshFromSaveFileBin: 2 nav links do not fit in the 31 bytes left" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Padding);
        NavBlockBytes block;
        block.Tag();
        block.Int(20);
        block.Int(2);
        block.Int(10), block.Int(1), block.Int(1), block.Float(1.0f), block.Int(1);
        block.Int(10), block.Int(11), block.Float(1.0f), block.Float(1.0f);
        block.Int(11), block.Int(2), block.Int(1), block.Float(1.0f), block.Int(2);
        for (int32_t link = 0; link < 2; link++) {
            block.Int(11), block.Int(10), block.Float(1.0f), block.Float(1.0f);
        }
        block.Int(0), block.Int(0), block.Int(0);   // edges, bridge links, cached paths
        block.Bytes.resize((size_t)((int32_t)block.Bytes.size() + c.Padding));
        ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\Links.bin", block.Bytes));
        NavMeshGraph loaded;
        LogCapture log;
        EXPECT_EQ(c.Loads, ReadGraph(loaded, L"NavBlocks\\Links.bin", 149));
        EXPECT_EQ(c.Loads ? 2u : 0u, loaded.Points.ElementNum());
        if (c.Loads && loaded.Points.ElementNum() == 2) {
            EXPECT_EQ(2u, loaded.Points[1]->Links.ElementNum());
        }
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        }
    }
}

TEST_F(NavGraph, EveryCutOfTheBlockIsRefusedWithTheGraphEmpty)
{
    const std::string block = OldBlock(149).Bytes;
    for (size_t cut = 0; cut < block.size(); cut += 3) {
        ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\Cut.bin", block.substr(0, cut)));
        NavMeshGraph loaded;
        LogCapture log;
        EXPECT_FALSE(ReadGraph(loaded, L"NavBlocks\\Cut.bin", 149)) << cut;
        EXPECT_EQ(0u, loaded.Points.ElementNum()) << cut;
        EXPECT_EQ(0u, loaded.PathCache.ElementNum()) << cut;
    }
    // A count distant beyond the file is refused before anything is made.
    NavBlockBytes huge;
    huge.Tag();
    huge.Int(0);
    huge.Int(0x7fffffff);
    ASSERT_TRUE(WriteFileBytes(L"NavBlocks\\Huge.bin", huge.Bytes));
    NavMeshGraph loaded;
    LogCapture log;
    EXPECT_FALSE(ReadGraph(loaded, L"NavBlocks\\Huge.bin", 149));
    EXPECT_TRUE(log.Contains("Error! LoadNavMeshFromSaveFileBin"));
}
