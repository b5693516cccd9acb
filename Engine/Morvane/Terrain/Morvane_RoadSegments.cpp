#include "Morvane_RoadSegments.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Log.h"

#include <vector>

void AddRoadSegment(CContainer<RoadSegment>* segments, const qeInt2& from, const qeInt2& to, int32_t roadType)
{
    if (!segments) {
        LogMessage(L"Error! AddRoadSegment: no segment list");
        return;
    }
    if (from.x == to.x && from.y == to.y) {
        return;                                // a road of one tile has no leg to keep
    }
    RoadSegment* segment = segments->AddNew();
    segment->Start = from;
    segment->End = to;
    segment->Kind = roadType;
}

// A segment's parts may have parts of their own: each level empties the one below first.
static void ReleaseSegmentParts(RoadSegment* segment)
{
    for (uint32_t i = 0; i < segment->Parts.ElementNum(); i++) {
        if (segment->Parts[i]) {
            ReleaseSegmentParts(segment->Parts[i]);
        }
    }
    segment->Parts.DeleteAllPointers();
}

void ReleaseRoadSegments(CContainer<RoadSegment>* segments)
{
    if (!segments) {
        return;
    }
    for (uint32_t i = 0; i < segments->ElementNum(); i++) {
        if ((*segments)[i]) {
            ReleaseSegmentParts((*segments)[i]);
        }
    }
    segments->DeleteAllPointers();
}

/*
================
ClearRoadsInArea

The rectangle x0 < tx <= x0 + width, z0 < tz <= z0 + depth holds the same cells as the
footprint the tile setter clears. The graph's requests are queued before the bits go: the
humans-paths thread applies them later, when the tiles are no road any more, so the nav
points on them are taken out of the graph. The tiles are gathered under the graph's lock
and queued after it is let go, so the main thread never holds two of the graph's locks.
================
*/
void ClearRoadsInArea(CMorvane_Terrain* terrain, NavMeshGraph* graph, const qeFloat3& centre, int32_t width,
                      int32_t depth)
{
    if (!terrain) {
        return;
    }
    if (width <= 0 || depth <= 0) {
        LogMessage(L"Error! ClearRoadsInArea: area %d x %d", width, depth);
        return;
    }
    const int32_t x0 = (int32_t)(centre.x - (float)width * 0.5f) - 1;
    const int32_t x1 = x0 + width;
    const int32_t z0 = (int32_t)(centre.z - (float)depth * 0.5f) - 1;
    const int32_t z1 = z0 + depth;
    if (graph) {
        std::vector<qeInt2> roadTiles;
        {
            EngineMutexGuard graphGuard(graph->GraphLock);
            for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
                const qeNavPoint* point = graph->Points[i];
                if (!point || point->X <= x0 || point->X > x1 || point->Z <= z0 || point->Z > z1) {
                    continue;
                }
                if (terrain->GetTileFlagsAtGridPoint(point->X + 1, point->Z + 1) & TILE_MASK_ROADS) {
                    roadTiles.push_back(qeInt2(point->X, point->Z));
                }
            }
        }
        for (const qeInt2& tile : roadTiles) {
            graph->QueueAreaUpdate(qeFloat3((float)tile.x, 0.0f, (float)tile.y), 1, 1, 1, 0, 0);
        }
    }
    SetTerrainTileFlags(terrain, centre, width, depth, 1, 0);
    SetTerrainTileFlags(terrain, centre, width, depth, 2, 0);
}

void ClearRoadsInArea(const qeFloat3& centre, int32_t width, int32_t depth)
{
    ClearRoadsInArea(GetTerrain(), NavMeshGraph::Instance, centre, width, depth);
}
