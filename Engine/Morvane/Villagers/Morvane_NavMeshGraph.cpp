#include "Morvane_NavMeshGraph.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Terrain.h"
#include "QE_Log.h"

#include <algorithm>
#include <cmath>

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
        bool passesPoint = false;
        if (distance > 2.0f) {
            for (uint32_t t = 0; !passesPoint && t < count; t++) {
                const qeNavPoint* third = Points[t];
                if (third == point || third == other || third->Links.ElementNum() == 0) {
                    continue;
                }
                passesPoint = SegmentDistanceSquared((float)third->X, (float)third->Z, (float)point->X,
                                                     (float)point->Z, (float)other->X, (float)other->Z) < 0.9f;
            }
        }
        if (passesPoint) {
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

void NavMeshGraph::RebuildEdges()
{
    Edges.DeleteAllPointers();
    for (uint32_t i = 0; i < Points.ElementNum(); i++) {
        const qeNavPoint* point = Points[i];
        for (uint32_t l = 0; l < point->Links.ElementNum(); l++) {
            const NavLink* link = point->Links[l];
            const int32_t to = IndexOfPoint(Points, link->To);
            if (to < 0) {
                continue;
            }
            bool listed = false;
            for (uint32_t e = 0; !listed && e < Edges.ElementNum(); e++) {
                const NavEdge* edge = Edges[e];
                listed = (edge->From == (int32_t)i && edge->To == to) || (edge->From == to && edge->To == (int32_t)i);
            }
            if (!listed) {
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

/*
================
RunNavDijkstra

Dijkstra on the dense table. The heap holds every point from the start; each step pops
the nearest and relaxes every point still in the heap, moving a lowered entry up.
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
    std::vector<float> distance((size_t)n, NAV_NO_CONNECTION);
    std::vector<int32_t> previous((size_t)n, -1);
    distance[(size_t)from] = map.StartDistance;
    std::vector<NavHeapEntry> heap((size_t)n);
    for (int32_t i = 0; i < n; i++) {
        heap[(size_t)i] = NavHeapEntry{ i, distance[(size_t)i] };
    }
    std::make_heap(heap.begin(), heap.end(), HeapGreater);
    size_t size = heap.size();
    while (size > 0) {
        std::pop_heap(heap.begin(), heap.begin() + (ptrdiff_t)size, HeapGreater);
        size--;
        const NavHeapEntry current = heap[size];
        if (current.Distance == NAV_NO_CONNECTION) {
            return false;
        }
        if (current.Index == to) {
            int32_t length = 0;
            for (int32_t at = to; at != -1; at = previous[(size_t)at]) {
                length++;
                if (at == from) {
                    break;
                }
            }
            path.SetSize(length);
            int32_t k = 0;
            for (int32_t at = to; k < length; at = previous[(size_t)at]) {
                path[k++] = at;
            }
            cost = current.Distance;
            return true;
        }
        for (size_t k = 0; k < size; k++) {
            const int32_t point = heap[k].Index;
            const float weight = map.Weight(current.Index, point);
            if (weight == NAV_NO_CONNECTION) {
                continue;
            }
            const float candidate = current.Distance + weight;
            if (distance[(size_t)point] <= candidate) {
                continue;
            }
            distance[(size_t)point] = candidate;
            previous[(size_t)point] = current.Index;
            heap[k].Distance = candidate;
            size_t child = k;
            while (child > 0) {
                const size_t parent = (child - 1) / 2;
                if (heap[parent].Distance <= heap[child].Distance) {
                    break;
                }
                std::swap(heap[parent], heap[child]);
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
