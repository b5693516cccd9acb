#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"
#include "Morvane_GridPathSearch.h"

#include <cmath>
#include <vector>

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
    GridPathSearch search;
    search.TileFlags = WildAnimalTileFlags;
    search.Target = animal->PathTarget;
    search.LineEnd = animal->LineEnd;
    TraceGridLine(search, startX, startZ, skipLeading);
    animal->LineEnd = search.LineEnd;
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
    GridPathSearch search;
    search.TileFlags = WildAnimalTileFlags;
    search.Graph = graph;
    search.NeedEdges = true;
    search.Target = animal->PathTarget;
    search.LineEnd = animal->PathTarget;
    std::vector<qeFloat3> points;
    SearchGridPath(search, animal->Position, points);
    EngineMutexGuard guard(animal->PathPointLock);
    animal->PathPointList.DeleteAllPointers();
    for (const qeFloat3& p : points) {
        animal->PathPointList.AddValue(RecordPoint{ p });
    }
    animal->LineEnd = search.LineEnd;
}
