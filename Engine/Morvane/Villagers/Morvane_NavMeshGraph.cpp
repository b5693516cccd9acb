#include "Morvane_NavMeshGraph.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Terrain.h"
#include "QE_Log.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

NavMeshGraph* NavMeshGraph::Instance = nullptr;
int32_t       NavPointNextId = 0;

static int32_t TerrainTileFlags(int32_t x, int32_t z)
{
    CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTileFlagsAtGridPoint(x + 1, z + 1) : 0;
}

int32_t (*NavMeshGraph::TileFlagsAt)(int32_t x, int32_t z) = TerrainTileFlags;

const NavLink* qeNavPoint::FindLinkTo(const qeNavPoint* other) const
{
    for (uint32_t i = 0; i < Links.ElementNum(); i++) {
        if (Links[i]->To == other) {
            return Links[i];
        }
    }
    return nullptr;
}

bool PathCacheEntry::UsesIndex(int32_t index) const
{
    if (From == index || To == index) {
        return true;
    }
    for (int32_t i = 0; i < Path.Size; i++) {
        if (Path[i] == index) {
            return true;
        }
    }
    return false;
}

static float TileDistance(int32_t ax, int32_t az, int32_t bx, int32_t bz)
{
    const float dx = (float)(bx - ax);
    const float dz = (float)(bz - az);
    return sqrtf(dx * dx + dz * dz);
}

float GetNavLineCost(int32_t ax, int32_t az, int32_t bx, int32_t bz)
{
    if (ax == bx && az == bz) {
        return 0.0f;
    }
    const float dx = (float)(bx - ax);
    const float dz = (float)(bz - az);
    const float length = sqrtf(dx * dx + dz * dz);
    const float ux = dx / length;
    const float uz = dz / length;
    const int32_t steps = (int32_t)floorf(length);
    float cost = 0.0f;
    for (int32_t i = 0; i < steps; i++) {
        const int32_t x = ax + (int32_t)floorf((float)i * ux);
        const int32_t z = az + (int32_t)floorf((float)i * uz);
        const int32_t flags = NavMeshGraph::TileFlagsAt(x, z);
        if (flags & 0xd1) {
            return -1.0f;
        }
        if (flags & 0x02) {
            cost += 0.5f;
        } else if (flags & 0x04) {
            cost += 0.3f;
        } else if (flags & 0x4000) {
            cost += 0.4f;
        } else {
            cost += 1.0f;
        }
    }
    return cost;
}

// Two segments of the ground plane cross only strictly inside both; near-parallel never.
static bool SegmentsCross(float ax, float az, float bx, float bz, float cx, float cz, float dx, float dz)
{
    const float rx = bx - ax;
    const float rz = bz - az;
    const float sx = dx - cx;
    const float sz = dz - cz;
    const float cross = rx * sz - rz * sx;
    if (fabsf(cross) < 0.0001f) {
        return false;
    }
    const float t = ((cx - ax) * sz - (cz - az) * sx) / cross;
    const float u = ((cx - ax) * rz - (cz - az) * rx) / cross;
    return t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f;
}

// Squared distance from p to the segment a-b, the nearest point clamped to its ends.
static float SegmentDistanceSquared(float px, float pz, float ax, float az, float bx, float bz)
{
    const float vx = bx - ax;
    const float vz = bz - az;
    const float lengthSquared = vx * vx + vz * vz;
    float t = lengthSquared > 0.0f ? ((px - ax) * vx + (pz - az) * vz) / lengthSquared : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float nx = ax + t * vx - px;
    const float nz = az + t * vz - pz;
    return nx * nx + nz * nz;
}

// The first graph made is the game's (the game-global object's, made before the entry).
NavMeshGraph::NavMeshGraph()
{
    if (!Instance) {
        Instance = this;
    }
}

NavMeshGraph::~NavMeshGraph()
{
    Release();
    if (Instance == this) {
        Instance = nullptr;
    }
}

void NavMeshGraph::QueueNavPoint(int32_t x, int32_t z, float weight)
{
    if (!IsTileOpen(x, z)) {
        return;
    }
    EngineMutexGuard guard(PendingLock);
    for (uint32_t i = 0; i < PendingPoints.ElementNum(); i++) {
        if (PendingPoints[i]->X == x && PendingPoints[i]->Z == z) {
            return;
        }
    }
    PendingPoints.Add(new NavPendingPoint{ x, z, weight });
}

void NavMeshGraph::QueueNavPointBatch(const int32_t (*tiles)[2], int32_t count)
{
    EngineMutexGuard guard(PendingLock);
    CContainer<NavPendingPoint>* batch = nullptr;
    for (int32_t t = 0; t < count; t++) {
        const int32_t x = tiles[t][0];
        const int32_t z = tiles[t][1];
        bool pending = !IsTileOpen(x, z);
        for (uint32_t i = 0; !pending && i < PendingPoints.ElementNum(); i++) {
            pending = PendingPoints[i]->X == x && PendingPoints[i]->Z == z;
        }
        for (uint32_t b = 0; !pending && b < PendingBatches.ElementNum(); b++) {
            const CContainer<NavPendingPoint>& other = *PendingBatches[b];
            for (uint32_t i = 0; !pending && i < other.ElementNum(); i++) {
                pending = other[i]->X == x && other[i]->Z == z;
            }
        }
        for (uint32_t i = 0; !pending && batch && i < batch->ElementNum(); i++) {
            pending = (*batch)[i]->X == x && (*batch)[i]->Z == z;
        }
        if (pending) {
            continue;
        }
        if (!batch) {
            batch = new CContainer<NavPendingPoint>(16, 16);
        }
        batch->Add(new NavPendingPoint{ x, z, 1.0f });
    }
    if (batch) {
        PendingBatches.Add(batch);
    }
}

void NavMeshGraph::QueueAreaUpdate(const qeFloat3& centre, int32_t sizeX, int32_t sizeZ, uint8_t bridgeHandling,
                                   uint8_t keepWeights, uint8_t shrink)
{
    EngineMutexGuard guard(AreaQueueLock);
    AreaRequests.Add(new NavAreaRequest{ centre, { sizeX, sizeZ }, 0, bridgeHandling, keepWeights, shrink });
}

int32_t NavMeshGraph::FindPointAt(int32_t x, int32_t z) const
{
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        if (Points[i]->X == x && Points[i]->Z == z) {
            return (int32_t)i;
        }
    }
    return -1;
}

bool NavMeshGraph::IsBridgeEnd(int32_t x, int32_t z) const
{
    for (uint32_t i = 0; i < BridgeLinks.ElementNum(); i++) {
        const int32_t* e = BridgeLinks[i]->Ends;
        if ((e[0] == x && e[1] == z) || (e[2] == x && e[3] == z)) {
            return true;
        }
    }
    return false;
}

/*
================
NavMeshGraph::ApplyBridgeRule

The first bridge link with either tile as an end decides: its two ends cross for free,
even over closed tiles; a line touching one end costs half.
================
*/
float NavMeshGraph::ApplyBridgeRule(int32_t ax, int32_t az, int32_t bx, int32_t bz, float cost) const
{
    for (uint32_t i = 0; i < BridgeLinks.ElementNum(); i++) {
        const int32_t* e = BridgeLinks[i]->Ends;
        const bool aEnd1 = e[0] == ax && e[1] == az;
        const bool aEnd2 = e[2] == ax && e[3] == az;
        const bool bEnd1 = e[0] == bx && e[1] == bz;
        const bool bEnd2 = e[2] == bx && e[3] == bz;
        if (!aEnd1 && !aEnd2 && !bEnd1 && !bEnd2) {
            continue;
        }
        if ((aEnd1 && bEnd2) || (aEnd2 && bEnd1)) {
            return 0.0f;
        }
        return cost * 0.5f;
    }
    return cost;
}

// Hands the bridge with that end tile the other point of a link (or takes it back).
void NavMeshGraph::JoinBridge(int32_t endX, int32_t endZ, const qeNavPoint* other, bool join)
{
    if (!Bridges) {
        return;
    }
    for (uint32_t i = 0; i < Bridges->ElementNum(); i++) {
        CMVOrvaneBridge* bridge = (*Bridges)[i];
        const bool isEnd = (bridge->StartTileX == endX && bridge->StartTileZ == endZ) ||
                           (bridge->EndTileX == endX && bridge->EndTileZ == endZ);
        if (!isEnd) {
            continue;
        }
        EngineMutexGuard guard(bridge->NavLock);
        for (uint32_t c = 0; c < bridge->NavPointConnections.ElementNum(); c++) {
            if (bridge->NavPointConnections[c]->NavId == other->Id) {
                if (!join) {
                    bridge->NavPointConnections.DeletePointer((int32_t)c);
                }
                return;
            }
        }
        if (join) {
            BridgeConnection* connection = bridge->NavPointConnections.AddNew();
            connection->Ends[0] = other->X;
            connection->Ends[1] = other->Z;
            connection->NavId = other->Id;
        }
        return;
    }
}

void NavMeshGraph::UpdateDisplayCounts()
{
    DisplayPointCount = (int32_t)Points.ElementNum();
    DisplayEdgeCount = (int32_t)Edges.ElementNum();
}

namespace {

/*
================
NavPointBuckets

The points sorted into square cells of the ground, so that the test "does a linked point
lie next to this segment" looks only at the cells along the segment instead of at every
point. The links are read when asked, so points linked earlier in the same connection
count as in a scan of the whole list.
================
*/
class NavPointBuckets {
public:
    static constexpr int32_t Cell = 8;         // tiles per cell side

    void Fill(const CContainer<qeNavPoint>& points)
    {
        const uint32_t count = points.ElementNum();
        Start.clear();
        Listed.clear();
        if (count == 0) {
            return;
        }
        int32_t x0 = points[0]->X, x1 = x0, z0 = points[0]->Z, z1 = z0;
        for (uint32_t i = 1; i < count; i++) {
            x0 = std::min(x0, points[i]->X);
            x1 = std::max(x1, points[i]->X);
            z0 = std::min(z0, points[i]->Z);
            z1 = std::max(z1, points[i]->Z);
        }
        MinX = x0;
        MinZ = z0;
        Width = (x1 - x0) / Cell + 1;
        Height = (z1 - z0) / Cell + 1;
        Start.assign((size_t)Width * (size_t)Height + 1, 0);
        for (uint32_t i = 0; i < count; i++) {
            Start[CellOf(points[i]->X, points[i]->Z) + 1]++;
        }
        for (size_t c = 1; c < Start.size(); c++) {
            Start[c] += Start[c - 1];
        }
        Listed.resize(count);
        std::vector<uint32_t> fill(Start.begin(), Start.end() - 1);
        for (uint32_t i = 0; i < count; i++) {
            Listed[fill[CellOf(points[i]->X, points[i]->Z)]++] = points[i];
        }
    }

    // True when a point other than the two ends, with at least one link, lies within a
    // squared distance of 0.9 of the segment between them. Samples along the segment at
    // most one cell apart; each looks at the cells within half that step plus the reach
    // of 0.9 around it, which together cover every place that near the segment.
    bool AnyLinkedPointNear(const qeNavPoint* a, const qeNavPoint* b) const
    {
        if (Listed.empty()) {
            return false;
        }
        const float ax = (float)a->X, az = (float)a->Z, bx = (float)b->X, bz = (float)b->Z;
        const float length = sqrtf((bx - ax) * (bx - ax) + (bz - az) * (bz - az));
        const int32_t steps = std::max(1, (int32_t)ceilf(length / (float)Cell));
        const float reach = (float)Cell * 0.5f + 1.0f;
        for (int32_t s = 0; s <= steps; s++) {
            const float t = (float)s / (float)steps;
            const float sx = ax + (bx - ax) * t;
            const float sz = az + (bz - az) * t;
            const int32_t cx0 = std::max(0, CellX(sx - reach));
            const int32_t cx1 = std::min(Width - 1, CellX(sx + reach));
            const int32_t cz0 = std::max(0, CellZ(sz - reach));
            const int32_t cz1 = std::min(Height - 1, CellZ(sz + reach));
            for (int32_t cz = cz0; cz <= cz1; cz++) {
                for (int32_t cx = cx0; cx <= cx1; cx++) {
                    const size_t c = (size_t)cz * (size_t)Width + (size_t)cx;
                    for (uint32_t k = Start[c]; k < Start[c + 1]; k++) {
                        const qeNavPoint* third = Listed[k];
                        if (third == a || third == b || third->Links.ElementNum() == 0) {
                            continue;
                        }
                        if (SegmentDistanceSquared((float)third->X, (float)third->Z, ax, az, bx, bz) < 0.9f) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

private:
    std::vector<uint32_t>          Start;
    std::vector<const qeNavPoint*> Listed;
    int32_t                        MinX = 0;
    int32_t                        MinZ = 0;
    int32_t                        Width = 0;
    int32_t                        Height = 0;

    size_t CellOf(int32_t x, int32_t z) const
    {
        return (size_t)((z - MinZ) / Cell) * (size_t)Width + (size_t)((x - MinX) / Cell);
    }
    int32_t CellX(float x) const { return (int32_t)floorf((x - (float)MinX) / (float)Cell); }
    int32_t CellZ(float z) const { return (int32_t)floorf((z - (float)MinZ) / (float)Cell); }
};

} // namespace

/*
================
NavMeshGraph::ConnectNavPoint

Links the point to every point it can walk to straight, except where a near neighbour
already leads there or the line passes next to another linked point: the graph stays
sparse and a search walks the road rather than jumping across it.
================
*/
void NavMeshGraph::ConnectNavPoint(qeNavPoint* point, int32_t index, bool noDistanceLimit)
{
    const uint32_t count = Points.ElementNum();
    CContainer<qeNavPoint> nearPoints(8, 8);
    for (uint32_t i = 0; i < count; i++) {
        qeNavPoint* other = Points[i];
        const float distance = TileDistance(point->X, point->Z, other->X, other->Z);
        if (other != point && distance > 0.0001f && distance < NAV_NEAR_DISTANCE) {
            nearPoints.Add(other);
        }
    }
    const qeNavPoint* firstNear = nearPoints.ElementNum() > 0 ? nearPoints[0] : nullptr;
    const int32_t fromIndex = index >= 0 ? index : (int32_t)count - 1;
    NavPointBuckets buckets;
    buckets.Fill(Points);

    for (uint32_t i = 0; i < count; i++) {
        qeNavPoint* other = Points[i];
        if (other == point) {
            continue;
        }
        const float distance = TileDistance(point->X, point->Z, other->X, other->Z);
        if ((distance > NAV_LINK_MAX_DISTANCE && !noDistanceLimit) || distance < 0.9f) {
            continue;
        }
        if (point->FindLinkTo(other)) {
            continue;
        }
        bool viaNear = false;
        for (uint32_t n = 0; !viaNear && n < nearPoints.ElementNum(); n++) {
            viaNear = nearPoints[n]->FindLinkTo(other) != nullptr;
        }
        if (viaNear && !(other == firstNear && distance < NAV_NEAR_DISTANCE)) {
            continue;
        }
        if (distance > 2.0f && buckets.AnyLinkedPointNear(point, other)) {
            continue;
        }
        float cost = GetNavLineCost(point->X, point->Z, other->X, other->Z);
        cost = ApplyBridgeRule(point->X, point->Z, other->X, other->Z, cost);
        if (cost < 0.0f) {
            continue;
        }
        point->Links.Add(new NavLink{ point, other, distance, cost, point->Id, other->Id });
        other->Links.Add(new NavLink{ other, point, distance, cost, other->Id, point->Id });
        Edges.Add(new NavEdge{ fromIndex, (int32_t)i, cost });
        const bool pointEnd = IsBridgeEnd(point->X, point->Z);
        const bool otherEnd = IsBridgeEnd(other->X, other->Z);
        if ((pointEnd || otherEnd) && ApplyBridgeRule(point->X, point->Z, other->X, other->Z, 1.0f) != 0.0f) {
            if (pointEnd) {
                JoinBridge(point->X, point->Z, other, true);
            }
            if (otherEnd) {
                JoinBridge(other->X, other->Z, point, true);
            }
        }
    }
    nearPoints.ClearPointers();
    UpdateDisplayCounts();
}

void NavMeshGraph::RemoveCacheEntriesTouching(int32_t index)
{
    EngineMutexGuard guard(PathCacheLock);
    for (uint32_t i = 0; i < PathCache.ElementNum();) {
        PathCacheEntry* entry = PathCache[i];
        if (entry->UsesIndex(index)) {
            PathCache.DeleteElementOrder(i);
            continue;
        }
        entry->From -= entry->From > index ? 1 : 0;
        entry->To -= entry->To > index ? 1 : 0;
        for (int32_t p = 0; p < entry->Path.Size; p++) {
            entry->Path[p] -= entry->Path[p] > index ? 1 : 0;
        }
        i++;
    }
}

// Entries whose path walks the connection a-b, or that are that connection alone.
void NavMeshGraph::RemoveCacheEntriesUsing(int32_t a, int32_t b)
{
    EngineMutexGuard guard(PathCacheLock);
    for (uint32_t i = 0; i < PathCache.ElementNum();) {
        const PathCacheEntry* entry = PathCache[i];
        bool uses = entry->Path.Size == 0 && ((entry->From == a && entry->To == b) || (entry->From == b && entry->To == a));
        for (int32_t p = 0; !uses && p + 1 < entry->Path.Size; p++) {
            uses = (entry->Path[p] == a && entry->Path[p + 1] == b) || (entry->Path[p] == b && entry->Path[p + 1] == a);
        }
        if (uses) {
            PathCache.DeleteElementOrder(i);
        } else {
            i++;
        }
    }
}

/*
================
NavMeshGraph::RemovePoint

Every link to the point goes, the cache forgets the paths through it and lowers the
indices above it; the rest of the point list keeps its order.
================
*/
void NavMeshGraph::RemovePoint(int32_t index)
{
    if (index < 0 || (uint32_t)index >= Points.ElementNum()) {
        return;
    }
    qeNavPoint* point = Points[(uint32_t)index];
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        CContainer<NavLink>& links = Points[i]->Links;
        for (uint32_t l = 0; l < links.ElementNum();) {
            if (links[l]->To == point) {
                links.DeleteElementOrder(l);
            } else {
                l++;
            }
        }
    }
    RemoveCacheEntriesTouching(index);
    Points.DeleteElementOrder((uint32_t)index);
}

int32_t IndexOfPoint(const CContainer<qeNavPoint>& points, const qeNavPoint* point)
{
    for (uint32_t i = 0; point && i < points.ElementNum(); i++) {
        if (points[i] == point) {
            return (int32_t)i;
        }
    }
    return -1;
}

// One edge per pair of linked points, in the order of the points and their links: the
// points' numbers and the pairs already listed are looked up in tables, not by walking the
// point and edge lists for every link (a town's graph has thousands of each).
void NavMeshGraph::RebuildEdges()
{
    Edges.DeleteAllPointers();
    std::unordered_map<const qeNavPoint*, int32_t> numbers;
    numbers.reserve(Points.ElementNum());
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        numbers.emplace(Points[i], (int32_t)i);   // the first place of a point, as the walk found it
    }
    std::unordered_set<uint64_t> listed;
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        const qeNavPoint* point = Points[i];
        for (uint32_t l = 0; l < point->Links.ElementNum(); l++) {
            const NavLink* link = point->Links[l];
            const auto found = link->To ? numbers.find(link->To) : numbers.end();
            if (found == numbers.end()) {
                continue;
            }
            const int32_t to = found->second;
            const uint32_t low = (uint32_t)std::min((int32_t)i, to), high = (uint32_t)std::max((int32_t)i, to);
            if (listed.insert(((uint64_t)low << 32) | high).second) {
                Edges.Add(new NavEdge{ (int32_t)i, to, link->Weight });
            }
        }
    }
}

/*
================
NavMeshGraph::UpdateArea

An area was built on or cleared: points inside it that lost their road go (bridge ends
stay when asked), links crossing its border go, and points left without links go.
================
*/
void NavMeshGraph::UpdateArea(const NavAreaRequest& request)
{
    EngineMutexGuard structureGuard(StructureLock);
    const float cx = request.Centre.x;
    const float cz = request.Centre.z;
    const int32_t w = request.Size[0];
    const int32_t d = request.Size[1];
    int32_t xmin = (int32_t)(cx - (float)w / 2.0f);
    int32_t xmax = xmin + w;
    int32_t zmin = (int32_t)(cz - (float)d / 2.0f);
    int32_t zmax = zmin + d;
    if (w == 1 && d == 1) {
        xmax = (int32_t)cx;
        xmin = xmax - 1;
        zmax = (int32_t)cz;
        zmin = zmax - 1;
    }
    if (request.Shrink) {
        xmax--;
        zmax--;
    }

    if (!request.SkipRemoval) {
        for (uint32_t i = 0; i < Points.ElementNum();) {
            qeNavPoint* point = Points[i];
            const bool inside = xmin < point->X && point->X <= xmax && zmin < point->Z && point->Z <= zmax;
            if (!inside) {
                i++;
                continue;
            }
            if (TileFlagsAt(point->X, point->Z) & 0x06) {
                for (uint32_t l = 0; !request.KeepWeights && l < point->Links.ElementNum(); l++) {
                    point->Links[l]->Weight = 1.0f;
                }
                i++;
                continue;
            }
            if (request.BridgeHandling && IsBridgeEnd(point->X, point->Z)) {
                i++;
                continue;
            }
            RemovePoint((int32_t)i);
            Changed = 1;
        }
    }
    if (Stop) {
        return;
    }

    const float x0 = cx - (float)w / 2.0f;
    const float x1 = cx + (float)w / 2.0f;
    const float z0 = cz - (float)d / 2.0f + 0.01f;
    const float z1 = cz + (float)d / 2.0f - 0.01f;
    const float sides[4][4] = { { x0, z0, x1, z0 }, { x1, z0, x1, z1 }, { x1, z1, x0, z1 }, { x0, z1, x0, z0 } };
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        qeNavPoint* point = Points[i];
        for (uint32_t l = 0; l < point->Links.ElementNum();) {
            NavLink* link = point->Links[l];
            qeNavPoint* other = link->To;
            bool crosses = false;
            if (other) {
                const float ax = (float)point->X + 0.5f;
                const float az = (float)point->Z + 0.5f;
                const float bx = (float)other->X + 0.5f;
                const float bz = (float)other->Z + 0.5f;
                for (const auto& s : sides) {
                    crosses = crosses || SegmentsCross(ax, az, bx, bz, s[0], s[1], s[2], s[3]);
                }
            }
            if (!crosses) {
                l++;
                continue;
            }
            const bool pointEnd = IsBridgeEnd(point->X, point->Z);
            const bool otherEnd = IsBridgeEnd(other->X, other->Z);
            if (request.BridgeHandling) {
                if (pointEnd && otherEnd && ApplyBridgeRule(point->X, point->Z, other->X, other->Z, 1.0f) == 0.0f) {
                    l++;
                    continue;
                }
                if (pointEnd) {
                    JoinBridge(point->X, point->Z, other, false);
                }
                if (otherEnd) {
                    JoinBridge(other->X, other->Z, point, false);
                }
            }
            RemoveCacheEntriesUsing((int32_t)i, IndexOfPoint(Points, other));
            point->Links.DeleteElementOrder(l);
            Changed = 1;
        }
    }
    if (Stop) {
        return;
    }

    for (uint32_t i = 0; i < Points.ElementNum();) {
        if (Points[i]->Links.ElementNum() == 0) {
            RemovePoint((int32_t)i);
            Changed = 1;
        } else {
            i++;
        }
    }
    if (Stop) {
        return;
    }
    RebuildEdges();
    Changed = 1;
    UpdateDisplayCounts();
}

static bool HasConnectedPointAt(const CContainer<qeNavPoint>& points, int32_t x, int32_t z)
{
    for (uint32_t i = 0; i < points.ElementNum(); i++) {
        if (points[i]->X == x && points[i]->Z == z && points[i]->Links.ElementNum() > 0) {
            return true;
        }
    }
    return false;
}

/*
================
NavMeshGraph::ProcessQueues

One pass of the humans-paths thread after its path searches are joined: batches, then
single points, then area edits; the weight table is rebuilt when anything changed.
================
*/
void NavMeshGraph::ProcessQueues()
{
    // The point list is read and changed under the graph lock only: release and load
    // change it under that lock while this thread filters the queues against it.
    EngineMutexGuard graphGuard(GraphLock);
    {
        // A tile that already carries a linked point gets no second one; a batch left
        // without tiles is dropped.
        EngineMutexGuard pendingGuard(PendingLock);
        for (uint32_t b = 0; b < PendingBatches.ElementNum(); b++) {
            CContainer<NavPendingPoint>* batch = PendingBatches[b];
            for (uint32_t e = batch->ElementNum(); e-- > 0;) {
                if (HasConnectedPointAt(Points, (*batch)[e]->X, (*batch)[e]->Z)) {
                    batch->DeleteElementOrder(e);
                }
            }
            if (batch->ElementNum() > 0) {
                WorkBatches.Add(batch);
            } else {
                delete batch;
            }
        }
        PendingBatches.ClearPointers();
    }
    bool added = false;
    for (uint32_t b = 0; b < WorkBatches.ElementNum() && !Stop; b++) {
        const CContainer<NavPendingPoint>& batch = *WorkBatches[b];
        const uint32_t first = Points.ElementNum();
        for (uint32_t e = 0; e < batch.ElementNum(); e++) {
            qeNavPoint* point = Points.AddNew();
            point->X = batch[e]->X;
            point->Z = batch[e]->Z;
            point->Weight = batch[e]->Weight;
            ConnectNavPoint(point, -1, false);
            added = true;
        }
        const uint32_t end = Points.ElementNum();
        bool leadsOutside = false;
        for (uint32_t p = first; !leadsOutside && p < end; p++) {
            const qeNavPoint* point = Points[p];
            for (uint32_t l = 0; !leadsOutside && l < point->Links.ElementNum(); l++) {
                const int32_t to = IndexOfPoint(Points, point->Links[l]->To);
                leadsOutside = to < (int32_t)first || to >= (int32_t)end;
            }
        }
        if (!leadsOutside) {
            for (uint32_t p = first; p < end; p++) {
                ConnectNavPoint(Points[p], (int32_t)p, true);
            }
        }
    }
    WorkBatches.DeleteAllPointers();

    {
        EngineMutexGuard pendingGuard(PendingLock);
        for (uint32_t i = 0; i < PendingPoints.ElementNum(); i++) {
            if (!HasConnectedPointAt(Points, PendingPoints[i]->X, PendingPoints[i]->Z)) {
                WorkPoints.Add(PendingPoints[i]);
                PendingPoints.Items[i] = nullptr;
            }
        }
        PendingPoints.DeleteAllPointers();
    }
    for (uint32_t i = 0; i < WorkPoints.ElementNum() && !Stop; i++) {
        qeNavPoint* point = Points.AddNew();
        point->X = WorkPoints[i]->X;
        point->Z = WorkPoints[i]->Z;
        point->Weight = WorkPoints[i]->Weight;
        ConnectNavPoint(point, -1, false);
        added = true;
    }
    WorkPoints.DeleteAllPointers();

    {
        EngineMutexGuard areaGuard(AreaQueueLock);
        for (uint32_t i = 0; i < AreaRequests.ElementNum(); i++) {
            WorkAreaRequests.Add(AreaRequests[i]);
        }
        AreaRequests.ClearPointers();
    }
    for (uint32_t i = 0; i < WorkAreaRequests.ElementNum() && !Stop; i++) {
        UpdateArea(*WorkAreaRequests[i]);
    }
    WorkAreaRequests.DeleteAllPointers();
    const bool changed = Changed != 0;
    Changed = 0;
    if ((added || changed) && !Stop) {
        BuildKDTreeMap();
    }
}

/*
================
NavMeshGraph::BuildKDTreeMap

Under the graph lock. The new table replaces the old one only when it is whole.
================
*/
void NavMeshGraph::BuildKDTreeMap()
{
    delete Map;
    Map = nullptr;
    KDTreeBuildCount++;
    KDTreeMap* map = new KDTreeMap();
    const int32_t n = (int32_t)Points.ElementNum();
    map->Points.reserve((size_t)n);
    for (int32_t i = 0; i < n; i++) {
        if (Stop) {
            delete map;
            return;
        }
        map->Points.push_back(qeFloat3((float)Points[(uint32_t)i]->X, 0.0f, (float)Points[(uint32_t)i]->Z));
    }
    bool valid = true;
    map->Edges.reserve(Edges.ElementNum());
    for (uint32_t e = 0; e < Edges.ElementNum(); e++) {
        if (Stop) {
            delete map;
            return;
        }
        const NavEdge* edge = Edges[e];
        if (edge->From < 0 || edge->To < 0 || edge->From >= n || edge->To >= n || edge->From == edge->To) {
            valid = false;
            continue;
        }
        map->Edges.push_back(NavEdge{ std::min(edge->From, edge->To), std::max(edge->From, edge->To), edge->Weight });
    }
    if (!valid || map->PointCount() != n) {
        LogMessage(L"Invalid input parameters for KDTreeMap initialization. NavMeshGraph");
        delete map;
        return;
    }
    map->Weights.assign(n > 1 ? (size_t)n * (size_t)(n - 1) / 2 : 0, NAV_NO_CONNECTION);
    for (const NavEdge& edge : map->Edges) {
        map->Weights[KDTreeMap::PairIndex(edge.From, edge.To, n)] = edge.Weight;
    }
    map->BuildNeighbours();
    Map = map;
}

/*
================
NavMeshGraph::Release

Empties the graph for the next game: a pass that is running stops at its next check.
================
*/
void NavMeshGraph::Release()
{
    Stop = 1;
    EngineMutexGuard graphGuard(GraphLock);
    {
        EngineMutexGuard structureGuard(StructureLock);
        Points.DeleteAllPointers();
        delete Map;
        Map = nullptr;
        BridgeLinks.DeleteAllPointers();
        Edges.DeleteAllPointers();
        {
            EngineMutexGuard pendingGuard(PendingLock);
            PendingPoints.DeleteAllPointers();
            for (uint32_t b = 0; b < PendingBatches.ElementNum(); b++) {
                PendingBatches[b]->DeleteAllPointers();
            }
            PendingBatches.DeleteAllPointers();
        }
        {
            EngineMutexGuard areaGuard(AreaQueueLock);
            AreaRequests.DeleteAllPointers();
        }
        WorkAreaRequests.DeleteAllPointers();
        WorkPoints.DeleteAllPointers();
        WorkBatches.DeleteAllPointers();
        UpdateDisplayCounts();
    }
    Stop = 0;
    EngineMutexGuard cacheGuard(PathCacheLock);
    PathCache.DeleteAllPointers();
}

void KDTreeMap::BuildNeighbours()
{
    const int32_t n = PointCount();
    NeighbourStart.assign((size_t)n + 1, 0);
    Neighbours.clear();
    NeighbourWeights.clear();
    if (n < 2 || Weights.size() != (size_t)n * (size_t)(n - 1) / 2) {
        return;
    }
    // Both directions of every edge, grouped by point, each neighbour once with the
    // weight the table holds for the pair (the last edge of a pair listed twice).
    std::vector<int32_t> count((size_t)n, 0);
    for (const NavEdge& edge : Edges) {
        count[(size_t)edge.From]++;
        count[(size_t)edge.To]++;
    }
    for (int32_t i = 0; i < n; i++) {
        NeighbourStart[(size_t)i + 1] = NeighbourStart[(size_t)i] + count[(size_t)i];
    }
    std::vector<int32_t> listed((size_t)NeighbourStart[(size_t)n]);
    std::vector<int32_t> fill(NeighbourStart.begin(), NeighbourStart.end() - 1);
    for (const NavEdge& edge : Edges) {
        listed[(size_t)fill[(size_t)edge.From]++] = edge.To;
        listed[(size_t)fill[(size_t)edge.To]++] = edge.From;
    }
    Neighbours.reserve(listed.size());
    NeighbourWeights.reserve(listed.size());
    int32_t written = 0;
    for (int32_t i = 0; i < n; i++) {
        const auto first = listed.begin() + NeighbourStart[(size_t)i];
        const auto last = listed.begin() + NeighbourStart[(size_t)i + 1];
        std::sort(first, last);
        NeighbourStart[(size_t)i] = written;
        for (auto at = first; at != last; ++at) {
            if (at != first && *at == *(at - 1)) {
                continue;
            }
            const float weight = Weight(i, *at);
            if (weight == NAV_NO_CONNECTION) {
                continue;
            }
            Neighbours.push_back(*at);
            NeighbourWeights.push_back(weight);
            written++;
        }
    }
    NeighbourStart[(size_t)n] = written;
}

/*
================
RunNavDijkstra

Dijkstra on the weight table. The heap holds every point from the start; each step pops
the nearest and relaxes every point still in the heap that the table connects to it,
moving a lowered entry up. The points without a connection to the popped one are left
as they are, so only its neighbours are visited: in the order of their places in the
heap, which is the order a scan of the whole heap meets them (a move up changes only
the places before the one being relaxed). The heap's pop is the standard library's,
written out so that each entry's place is known; the answers, ties included, are those
of the scan of every remaining point.
================
*/
struct NavHeapEntry {
    int32_t Index;
    float   Distance;
};

static bool HeapGreater(const NavHeapEntry& a, const NavHeapEntry& b)
{
    return a.Distance > b.Distance;
}

namespace {

struct NavSearchScratch {
    std::vector<float>        Distance;
    std::vector<int32_t>      Previous;
    std::vector<NavHeapEntry> Heap;
    std::vector<int32_t>      Place;           // each point's place in the heap, -1 once popped
    std::vector<uint64_t>     Relax;           // place << 32 | neighbour slot, of one step
};

// The standard pop-heap: the last entry fills the hole the top leaves, the hole walks down
// along the smaller children and the entry is pushed up into it.
void PopNavHeap(NavSearchScratch& s, size_t size)
{
    std::vector<NavHeapEntry>& heap = s.Heap;
    const size_t last = size - 1;
    const NavHeapEntry value = heap[last];
    heap[last] = heap[0];
    s.Place[(size_t)heap[last].Index] = -1;
    const ptrdiff_t len = (ptrdiff_t)last;
    if (len == 0) {
        return;
    }
    ptrdiff_t hole = 0;
    ptrdiff_t child = 0;
    while (child < (len - 1) / 2) {
        child = 2 * (child + 1);
        if (HeapGreater(heap[(size_t)child], heap[(size_t)child - 1])) {
            child--;
        }
        heap[(size_t)hole] = heap[(size_t)child];
        s.Place[(size_t)heap[(size_t)hole].Index] = (int32_t)hole;
        hole = child;
    }
    if ((len & 1) == 0 && child == (len - 2) / 2) {
        child = 2 * (child + 1);
        heap[(size_t)hole] = heap[(size_t)child - 1];
        s.Place[(size_t)heap[(size_t)hole].Index] = (int32_t)hole;
        hole = child - 1;
    }
    ptrdiff_t parent = (hole - 1) / 2;
    while (hole > 0 && HeapGreater(heap[(size_t)parent], value)) {
        heap[(size_t)hole] = heap[(size_t)parent];
        s.Place[(size_t)heap[(size_t)hole].Index] = (int32_t)hole;
        hole = parent;
        parent = (hole - 1) / 2;
    }
    heap[(size_t)hole] = value;
    s.Place[(size_t)value.Index] = (int32_t)hole;
}

} // namespace

bool RunNavDijkstra(const KDTreeMap& map, int32_t from, int32_t to, CGrowableArray<int32_t>& path, float& cost)
{
    path.Size = 0;
    cost = 0.0f;
    const int32_t n = map.PointCount();
    if (from < 0 || to < 0 || from >= n || to >= n) {
        return false;
    }
    if (from == to) {
        path.SetSize(1);
        path[0] = from;
        return true;
    }
    if (map.NeighbourStart.size() != (size_t)n + 1) {
        return false;
    }
    // One scratch per thread: the searches of one thread reuse its arrays.
    thread_local NavSearchScratch s;
    s.Distance.assign((size_t)n, NAV_NO_CONNECTION);
    s.Previous.assign((size_t)n, -1);
    s.Distance[(size_t)from] = map.StartDistance;
    s.Heap.resize((size_t)n);
    for (int32_t i = 0; i < n; i++) {
        s.Heap[(size_t)i] = NavHeapEntry{ i, s.Distance[(size_t)i] };
    }
    std::make_heap(s.Heap.begin(), s.Heap.end(), HeapGreater);
    s.Place.resize((size_t)n);
    for (int32_t i = 0; i < n; i++) {
        s.Place[(size_t)s.Heap[(size_t)i].Index] = i;
    }
    size_t size = s.Heap.size();
    while (size > 0) {
        PopNavHeap(s, size);
        size--;
        const NavHeapEntry current = s.Heap[size];
        if (current.Distance == NAV_NO_CONNECTION) {
            return false;
        }
        if (current.Index == to) {
            int32_t length = 0;
            for (int32_t at = to; at != -1; at = s.Previous[(size_t)at]) {
                length++;
                if (at == from) {
                    break;
                }
            }
            path.SetSize(length);
            int32_t k = 0;
            for (int32_t at = to; k < length; at = s.Previous[(size_t)at]) {
                path[k++] = at;
            }
            cost = current.Distance;
            return true;
        }
        // Only the neighbours that get nearer move in the heap, and each is looked at once
        // in a step, so those alone are put in heap order; the others change nothing.
        s.Relax.clear();
        const int32_t first = map.NeighbourStart[(size_t)current.Index];
        const int32_t last = map.NeighbourStart[(size_t)current.Index + 1];
        for (int32_t slot = first; slot < last; slot++) {
            const int32_t point = map.Neighbours[(size_t)slot];
            const int32_t place = s.Place[(size_t)point];
            if (place >= 0 && s.Distance[(size_t)point] > current.Distance + map.NeighbourWeights[(size_t)slot]) {
                s.Relax.push_back(((uint64_t)(uint32_t)place << 32) | (uint32_t)slot);
            }
        }
        std::sort(s.Relax.begin(), s.Relax.end());
        for (const uint64_t entry : s.Relax) {
            const int32_t slot = (int32_t)(uint32_t)entry;
            const int32_t point = map.Neighbours[(size_t)slot];
            const float candidate = current.Distance + map.NeighbourWeights[(size_t)slot];
            s.Distance[(size_t)point] = candidate;
            s.Previous[(size_t)point] = current.Index;
            size_t child = (size_t)s.Place[(size_t)point];
            s.Heap[child].Distance = candidate;
            while (child > 0) {
                const size_t parent = (child - 1) / 2;
                if (s.Heap[parent].Distance <= s.Heap[child].Distance) {
                    break;
                }
                std::swap(s.Heap[parent], s.Heap[child]);
                s.Place[(size_t)s.Heap[parent].Index] = (int32_t)parent;
                s.Place[(size_t)s.Heap[child].Index] = (int32_t)child;
                child = parent;
            }
        }
    }
    return false;
}

/*
================
NavMeshGraph::GetShortestPath

The cache first, in either direction; otherwise Dijkstra under the graph lock, and the
answer is cached, evicting the least used entry when the cache is full. The two locks
are never held together.
================
*/
bool NavMeshGraph::GetShortestPath(int32_t from, int32_t to, CGrowableArray<int32_t>& path, float& cost,
                                   bool* fromCache)
{
    path.Size = 0;
    cost = 0.0f;
    if (fromCache) {
        *fromCache = false;
    }
    for (;;) {
        EngineMutexGuard cacheGuard(PathCacheLock);
        int32_t found = -1;
        bool swapped = false;
        for (uint32_t i = 0; found < 0 && i < PathCache.ElementNum(); i++) {
            if (PathCache[i]->From == from && PathCache[i]->To == to) {
                found = (int32_t)i;
            }
        }
        for (uint32_t i = 0; found < 0 && i < PathCache.ElementNum(); i++) {
            if (PathCache[i]->From == to && PathCache[i]->To == from) {
                found = (int32_t)i;
                swapped = true;
            }
        }
        if (found < 0) {
            break;
        }
        PathCacheEntry* entry = PathCache[(uint32_t)found];
        const int32_t count = (int32_t)Points.ElementNum();
        bool corrupt = false;
        int32_t bad = 0;
        for (int32_t p = 0; !corrupt && p < entry->Path.Size; p++) {
            corrupt = entry->Path[p] >= count || entry->Path[p] < 0;
            bad = entry->Path[p];
        }
        if (corrupt) {
            LogMessage(L"Warning! GetShortestPath pathCache corrupted: %d\tcontains %d nav point in the path", found, bad);
            PathCache.DeleteElementOrder((uint32_t)found);
            break;
        }
        entry->UseCount++;
        path.SetSize(entry->Path.Size);
        for (int32_t p = 0; p < entry->Path.Size; p++) {
            path[p] = swapped ? entry->Path[entry->Path.Size - 1 - p] : entry->Path[p];
        }
        cost = entry->Cost;
        if (fromCache) {
            *fromCache = true;
        }
        return true;
    }

    bool ok = false;
    {
        EngineMutexGuard graphGuard(GraphLock);
        ok = Map && RunNavDijkstra(*Map, from, to, path, cost);
    }
    if (!ok) {
        path.Size = 0;
        cost = 0.0f;
        return false;
    }
    PathCacheEntry* entry = new PathCacheEntry();
    entry->From = from;
    entry->To = to;
    entry->Cost = cost;
    entry->Path.SetSize(path.Size);
    for (int32_t p = 0; p < path.Size; p++) {
        entry->Path[p] = path[p];
    }
    EngineMutexGuard cacheGuard(PathCacheLock);
    if (PathCache.ElementNum() >= (uint32_t)NAV_PATH_CACHE_SIZE) {
        uint32_t evict = 0;
        for (uint32_t i = 0; i < PathCache.ElementNum(); i++) {
            if (PathCache[i]->UseCount < PathCache[evict]->UseCount) {
                evict = i;
            }
            if (PathCache[i]->UseCount == 0) {
                evict = i;
                break;
            }
        }
        PathCache.DeleteElementOrder(evict);
    }
    PathCache.Add(entry);
    return true;
}
