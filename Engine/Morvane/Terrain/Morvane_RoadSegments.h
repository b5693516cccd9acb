#pragma once
// The roads the player lays, on the ground: the player's list of road segments (one per
// straight leg of a road) and the clearing of roads from a rectangle of tiles. Clearing
// takes the road bits out of the tile words and has the navigation graph look again at
// the nav points that stood on those tiles. Main thread only.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class CMorvane_Terrain;
class NavMeshGraph;

// One straight leg of a road, between two end tiles.
struct RoadSegment {
    qeInt2                  Start;             // start tile (x, z)
    qeInt2                  End;               // end tile (x, z)
    int32_t                 Kind = 0;          // the road type chosen in the tool: 0 dirt, 1 stone
    CContainer<RoadSegment> Parts{ 1, 1 };     // sub-segments; empty when the segment is made
};

// Appends a segment of the road type; a segment from a tile to the same tile is not kept.
void AddRoadSegment(CContainer<RoadSegment>* segments, const qeInt2& from, const qeInt2& to, int32_t roadType);
// Deletes every segment with its parts (and theirs) and leaves the list empty.
void ReleaseRoadSegments(CContainer<RoadSegment>* segments);
// Clears both road bits over the footprint of width x depth tiles at the centre, after
// queueing a one-tile area update of the graph for each nav point on a road tile of it.
void ClearRoadsInArea(CMorvane_Terrain* terrain, NavMeshGraph* graph, const qeFloat3& centre, int32_t width,
                      int32_t depth);
// The same on the game's terrain and navigation graph.
void ClearRoadsInArea(const qeFloat3& centre, int32_t width, int32_t depth);
