#pragma once
// Small routines of the renderer that live with the engine foundation: the per-task body
// of the multi-threaded ray pick over the terrain grid mesh.

#include "QE_Math.h"
#include "QE_VertexList.h"

#include <cstdint>

// The slice of the grid's index range that one pick task tests. Several tasks split the
// range; the caller keeps the nearest of their results.
struct PickGridTask {
    qeFloat3             FirstPoint;           // segment start
    qeFloat3             SecondPoint;          // segment end: hits are ranked by distance to it
    const VertexXYZNTUV* Vertices;             // the grid's vertices (position first)
    int32_t              EndIndex;             // one past the last index to test
    const int32_t*       Indices;              // the grid's index list
    int32_t              StartIndex;
};

const qeFloat3 PICK_GRID_NO_HIT = qeFloat3(0.0f, -1.0f, 0.0f);

// The hit nearest to the second point, or PICK_GRID_NO_HIT.
qeFloat3 PickGridChunk(const PickGridTask& task);
