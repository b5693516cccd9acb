#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"

#include <cmath>
#include <vector>

namespace {

const int32_t WILD_BLOCKING_TILE = 0x80 | 0x40 | 0x01 | 0x10;

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The point of the graph nearest to the tile (x, z) by the distance between tile pairs,
// the first one found on ties; -1 for an empty graph.
int32_t NearestGraphPoint(const NavMeshGraph* graph, int32_t x, int32_t z)
{
    int32_t best = -1;
    int64_t bestDistance = 0;
    for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
        const qeNavPoint* p = graph->Points[i];
        const int64_t dx = p->X - x, dz = p->Z - z;
        const int64_t d = dx * dx + dz * dz;
        if (best < 0 || d < bestDistance) {
            best = (int32_t)i;
            bestDistance = d;
        }
    }
    return best;
}

// The trace of one computation: the target copied when the computation began, so that a
// goal the main thread moves meanwhile does not change the search half way.
struct PathWork {
    qeFloat3 Target;
    qeFloat3 LineEnd;
};

void Trace(PathWork& work, int32_t startX, int32_t startZ, bool skipLeading)
{
    const int32_t endX = (int32_t)work.Target.x, endZ = (int32_t)work.Target.z;
    if (startX == endX && startZ == endZ) {
        return;
    }
    const float dx = (float)(endX - startX), dz = (float)(endZ - startZ);
    const float length = std::sqrt(dx * dx + dz * dz);
    const int32_t n = (int32_t)std::floor(length);
    if (n <= 1) {
        return;
    }
    const float ux = dx / length, uz = dz / length;
    for (int32_t i = 1; i < n; i++) {
        const int32_t x = startX + (int32_t)std::floor((float)i * ux);
        const int32_t z = startZ + (int32_t)std::floor((float)i * uz);
        if (WildAnimalTileFlags(x, z) & WILD_BLOCKING_TILE) {
            work.LineEnd = qeFloat3((float)x, 0.0f, (float)z);
            if (!skipLeading) {
                return;
            }
        } else {
            skipLeading = false;
        }
    }
}

} // namespace

int32_t WildAnimalTileFlags(int32_t x, int32_t z)
{
    if (WildAnimalServicesTable.TileFlags) {
        return WildAnimalServicesTable.TileFlags(x, z);
    }
    const CMorvane_Terrain* terrain = GetTerrain();
    return terrain ? terrain->GetTileFlagsAtGridPoint(x, z) : 0;
}

// The main thread's half: the state and the pending list change together under the lock.
void RequestWildAnimalPath(CMVOrvaneWildAnimal* animal)
{
    if (WildAnimalServicesTable.RequestPath) {
        WildAnimalServicesTable.RequestPath(animal);
    }
}

void TraceWildAnimalLine(CMVOrvaneWildAnimal* animal, int32_t startX, int32_t startZ, bool skipLeading)
{
    PathWork work{ animal->PathTarget, animal->LineEnd };
    Trace(work, startX, startZ, skipLeading);
    animal->LineEnd = work.LineEnd;
}

/*
================
ComputeWildAnimalPath

On the humans-paths thread. Near the target, or with a free straight line up to 2 units
from it, no graph search is made. A start on a closed tile first steps 2 or 4 tiles aside.
The graph's path runs from the point nearest the start to the point nearest the target;
its last point is dropped when the line from the point before it reaches the target.
The new list replaces the old one under the animal's path lock.
================
*/
void ComputeWildAnimalPath(CMVOrvaneWildAnimal* animal, NavMeshGraph* graph)
{
    PathWork work{ animal->PathTarget, animal->PathTarget };
    std::vector<qeFloat3> points;
    auto publish = [&] {
        EngineMutexGuard guard(animal->PathPointLock);
        animal->PathPointList.DeleteAllPointers();
        for (const qeFloat3& p : points) {
            animal->PathPointList.AddValue(RecordPoint{ p });
        }
        animal->LineEnd = work.LineEnd;
    };
    if (Distance(animal->Position, work.Target) <= 10.0f) {
        publish();
        return;
    }
    int32_t sx = (int32_t)animal->Position.x, sz = (int32_t)animal->Position.z;
    if (WildAnimalTileFlags(sx, sz) & 0x01) {
        const int32_t offsets[8][2] = { { 0, 2 }, { 0, -2 }, { 2, 0 }, { -2, 0 }, { 0, 4 }, { 0, -4 }, { 4, 0 }, { -4, 0 } };
        for (const auto& o : offsets) {
            if (!(WildAnimalTileFlags(sx + o[0], sz + o[1]) & 0x01)) {
                sx += o[0];
                sz += o[1];
                points.push_back(qeFloat3((float)sx, 0.0f, (float)sz));
                break;
            }
        }
    }
    work.LineEnd = work.Target;
    Trace(work, sx, sz, true);
    if (Distance(work.LineEnd, work.Target) <= 2.0f) {
        publish();
        return;
    }
    int32_t graphPoints = 0;
    if (graph && graph->Edges.ElementNum() > 0) {
        const int32_t l = NearestGraphPoint(graph, sx, sz);
        const int32_t h = NearestGraphPoint(graph, (int32_t)work.Target.x, (int32_t)work.Target.z);
        CGrowableArray<int32_t> path;
        float cost = 0.0f;
        if (l >= 0 && h >= 0 && graph->GetShortestPath(l, h, path, cost)) {
            for (int32_t i = path.Size - 1; i >= 0; i--) {
                const qeNavPoint* p = graph->Points[(uint32_t)path[i]];
                points.push_back(qeFloat3((float)p->X + 0.5f, 0.0f, (float)p->Z + 0.5f));
                graphPoints++;
            }
        }
    }
    if (graphPoints >= 2 && points.size() > 1) {
        work.LineEnd = work.Target;
        const qeFloat3& before = points[points.size() - 2];
        Trace(work, (int32_t)(before.x - 0.5f), (int32_t)(before.z - 0.5f), false);
        if (Distance(work.LineEnd, work.Target) <= 2.0f) {
            points.pop_back();
        }
    }
    publish();
}
