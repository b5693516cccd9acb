#pragma once
// The path search that wild animals and carriages share: on the humans-paths thread, a
// start on a closed tile first steps 2 or 4 tiles aside; near the target, or with a free
// straight line up to 2 units from it, no graph search is made; otherwise the graph's
// path runs from the point nearest the start to the point nearest the target, and its
// last point is dropped when the line from the point before it reaches the target.

#include "QE_Math.h"

#include <cstdint>
#include <vector>

class NavMeshGraph;

// Tiles whose flags have one of these bits stop a straight line: above and below the level,
// a building, fence or bridge, a field.
const int32_t GRID_LINE_BLOCKING_TILE = 0x80 | 0x40 | 0x01 | 0x10;

struct GridPathSearch {
    int32_t (*TileFlags)(int32_t x, int32_t z) = nullptr;   // 0 everywhere when null
    NavMeshGraph* Graph = nullptr;
    bool     NeedEdges = false;                // search the graph only when it has links (else points)
    qeFloat3 Target;                           // copied when the search began
    qeFloat3 LineEnd;                          // the scan's result
};

// Walks the grid from the start towards the target's grid point; every blocked point sets
// the line end. skipLeading: the blocked run next to the start is passed over (its last
// point kept) and the walk stops at the first blocked point after a free one.
void TraceGridLine(GridPathSearch& search, int32_t startX, int32_t startZ, bool skipLeading);
// The way points from the start to the target, first point first.
void SearchGridPath(GridPathSearch& search, const qeFloat3& start, std::vector<qeFloat3>& points);
