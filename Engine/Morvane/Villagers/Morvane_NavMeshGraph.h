#pragma once
// The navigation graph the villagers, wild animals and carriages walk on: nav points on
// the tiles of roads and building entrances, linked where a villager can walk straight
// between them, a dense weight table for the shortest-path search and a cache of earlier
// answers. The main thread only queues points and area changes; the humans-paths thread
// applies them between two cycles of path searches and rebuilds the weight table.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"

#include <atomic>
#include <cstdint>
#include <vector>

class qeNavPoint;
class QE_FileIO;
class CMVOrvaneBridge;

const uint32_t NAV_CLOSED_TILE_MASK   = 0xd1;  // building, field, below and above the level
const int32_t  NAV_PATH_CACHE_SIZE    = 1000;
const float    NAV_LINK_MAX_DISTANCE  = 150.0f;
const float    NAV_NEAR_DISTANCE      = 2.01f;
const float    NAV_NO_CONNECTION      = 3.4028235e38f;

// One direction of a connection; each connection is stored in both of its points.
struct NavLink {
    qeNavPoint* From = nullptr;
    qeNavPoint* To = nullptr;
    float       Length = 0.0f;                 // straight distance between the two tiles
    float       Weight = 0.0f;                 // cost the search uses
    int32_t     FromId = -1;                   // ids while a save game is resolved
    int32_t     ToId = -1;
};

extern int32_t NavPointNextId;                 // the id the next point takes; saved with the graph

class qeNavPoint {
public:
    int32_t             X = 0;                 // tile
    int32_t             Z = 0;
    CContainer<NavLink> Links{ 4, 8 };
    float               Weight = 1.0f;         // kept and saved, not read by the search
    int32_t             Id;

    qeNavPoint() : Id(NavPointNextId++) {}
    const NavLink* FindLinkTo(const qeNavPoint* other) const;
};

// One connection of the search list, listed once (positions in the point list).
struct NavEdge {
    int32_t From;
    int32_t To;
    float   Weight;
};

struct NavBridgeLink {
    int32_t Ends[4];                           // end 1 x, z, end 2 x, z
};

struct NavPendingPoint {
    int32_t X;
    int32_t Z;
    float   Weight;
};

struct NavAreaRequest {
    qeFloat3 Centre;
    int32_t  Size[2];                          // tiles along x, then z
    uint8_t  SkipRemoval;                      // always 0 from the queue
    uint8_t  BridgeHandling;
    uint8_t  KeepWeights;
    uint8_t  Shrink;
};

// An earlier answer: the path runs from the destination (first) back to the start (last).
struct PathCacheEntry {
    int32_t                 From = 0;
    int32_t                 To = 0;
    float                   Cost = 0.0f;
    CGrowableArray<int32_t> Path;
    int32_t                 UseCount = 0;      // not saved
    bool UsesIndex(int32_t index) const;
};

// What the search reads: the points, the edges (smaller index first) and one weight per
// unordered pair of distinct points, NAV_NO_CONNECTION where there is no edge. Beside the
// table, each point's connected neighbours (ascending, with the table's weight), so that a
// search step visits a point's connections rather than every remaining point.
class KDTreeMap {
public:
    std::vector<qeFloat3> Points;
    std::vector<NavEdge>  Edges;
    std::vector<float>    Weights;
    std::vector<int32_t>  NeighbourStart;      // point i's neighbours are [NeighbourStart[i], NeighbourStart[i + 1])
    std::vector<int32_t>  Neighbours;
    std::vector<float>    NeighbourWeights;
    float                 StartDistance = 0.0f;

    // Fills the neighbour lists from the weight table's connections.
    void BuildNeighbours();

    int32_t PointCount() const { return (int32_t)Points.size(); }
    // Position of the pair (i, j), i < j, in a table of n points.
    static size_t PairIndex(int32_t i, int32_t j, int32_t n)
    {
        return (size_t)j + (size_t)(n - 1) * (size_t)i - (size_t)i * (size_t)(i + 1) / 2 - 1;
    }
    float Weight(int32_t i, int32_t j) const
    {
        if (i == j) {
            return NAV_NO_CONNECTION;
        }
        return i < j ? Weights[PairIndex(i, j, PointCount())] : Weights[PairIndex(j, i, PointCount())];
    }
};

// Dijkstra over the weight table with a binary min-heap of every point; the output runs
// from `to` back to `from`. False when `to` cannot be reached.
bool RunNavDijkstra(const KDTreeMap& map, int32_t from, int32_t to, CGrowableArray<int32_t>& path, float& cost);

// The cost of walking straight from tile a to tile b (the end tile not counted), or -1
// when the line crosses a closed tile.
float GetNavLineCost(int32_t ax, int32_t az, int32_t bx, int32_t bz);

class NavMeshGraph {
public:
    // Lock order, outer first: graph, structure, then one of area queue, pending and
    // path cache (never two of those three at once). The humans-paths thread's pass holds
    // graph, then pending for its queue reads, and graph, structure, cache in an area edit;
    // release holds graph and structure, then pending and area queue one after the other,
    // then, with the structure lock let go, graph and cache; the save writer holds graph,
    // then cache; load fixing graph, structure, cache. Path searches hold structure and
    // take the cache lock and the graph lock inside GetShortestPath one at a time, never
    // the cache inside the graph: the two orders meet only where the pass runs, after
    // the searches of its cycle are joined.
    EngineMutex StructureLock;
    EngineMutex GraphLock;
    EngineMutex AreaQueueLock;
    EngineMutex PendingLock;
    EngineMutex PathCacheLock;

    CContainer<qeNavPoint>                      Points{ 512, 512 };
    CContainer<NavBridgeLink>                   BridgeLinks{ 16, 16 };
    CContainer<NavPendingPoint>                 WorkPoints{ 64, 64 };      // the pass's single points
    CContainer<CContainer<NavPendingPoint>>     WorkBatches{ 16, 16 };     // the pass's batches
    CContainer<NavPendingPoint>                 PendingPoints{ 64, 64 };
    CContainer<CContainer<NavPendingPoint>>     PendingBatches{ 16, 16 };
    CContainer<NavEdge>                         Edges{ 512, 512 };
    CContainer<NavAreaRequest>                  AreaRequests{ 16, 16 };
    CContainer<NavAreaRequest>                  WorkAreaRequests{ 16, 16 };
    CContainer<PathCacheEntry>                  PathCache{ 1000, 150 };
    KDTreeMap*                                  Map = nullptr;
    uint8_t                                     Changed = 0;
    int32_t                                     DisplayPointCount = 0;
    int32_t                                     DisplayEdgeCount = 0;
    std::atomic<uint8_t>                        Stop{ 0 };

    // The world's bridges, to hand them the points joined to their ends (none in tests).
    CContainer<CMVOrvaneBridge>*                Bridges = nullptr;
    int32_t                                     KDTreeBuildCount = 0;      // rebuilds since construction

    // Tile flags of tile (x, z): the terrain's word at grid point (x + 1, z + 1). Tests
    // and benchmarks put their own reader here.
    static int32_t (*TileFlagsAt)(int32_t x, int32_t z);
    static bool IsTileOpen(int32_t x, int32_t z) { return (TileFlagsAt(x, z) & NAV_CLOSED_TILE_MASK) == 0; }

    NavMeshGraph();
    ~NavMeshGraph();

    // Main thread.
    void QueueNavPoint(int32_t x, int32_t z, float weight);
    void QueueNavPointBatch(const int32_t (*tiles)[2], int32_t count);
    void QueueAreaUpdate(const qeFloat3& centre, int32_t sizeX, int32_t sizeZ, uint8_t bridgeHandling,
                         uint8_t keepWeights, uint8_t shrink);

    // Humans-paths thread (and load fixing, and tests).
    void ConnectNavPoint(qeNavPoint* point, int32_t index, bool noDistanceLimit);
    float ApplyBridgeRule(int32_t ax, int32_t az, int32_t bx, int32_t bz, float cost) const;
    void RemovePoint(int32_t index);
    void RebuildEdges();
    void UpdateArea(const NavAreaRequest& request);
    void ProcessQueues();
    void BuildKDTreeMap();
    void Release();
    int32_t FindPointAt(int32_t x, int32_t z) const;   // index of the point on that tile, or -1

    // Any thread: the path from `to` back to `from` (see PathCacheEntry) and its cost;
    // fromCache, when given, tells whether the cache answered.
    bool GetShortestPath(int32_t from, int32_t to, CGrowableArray<int32_t>& path, float& cost,
                         bool* fromCache = nullptr);

    // Save block "NavMsh".
    bool WriteSaveBlock(QE_FileIO* file);
    void FixAfterLoad(int32_t version);

    static NavMeshGraph* Instance;             // the game's one graph

private:
    void RemoveCacheEntriesTouching(int32_t index);
    void RemoveCacheEntriesUsing(int32_t a, int32_t b);
    void JoinBridge(int32_t endX, int32_t endZ, const qeNavPoint* other, bool join);
    bool IsBridgeEnd(int32_t x, int32_t z) const;
    void UpdateDisplayCounts();
};

// Reads the block into the (released, empty) graph; version is the file's save version.
bool LoadNavMeshFromSaveFileBin(NavMeshGraph* graph, QE_FileIO* file, int32_t version);
