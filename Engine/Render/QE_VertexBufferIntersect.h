#pragma once
// Segment tests against the CPU-side triangles of vertex buffers: any mesh buffer, and
// the terrain chunk layout tested in two halves, one after the other on the calling thread.

#include "QE_Math.h"

#include <cstdint>

class CVertexBuffer;

// The crossing nearest to a among the triangles of one terrain chunk's index array
// from position start to end (every triangle whose three positions lie in the range);
// (0, -1, 0) when none. Every index position and vertex index is checked against the arrays.
qeFloat3 TerrainSegmentWalk(int32_t start, const uint32_t* indices, int32_t indexSize, int32_t end,
                            const float* positions, int32_t stride, int32_t vertexCount, const qeFloat3& a,
                            const qeFloat3& b);

// The terrain form: both halves on the calling thread, the nearer of their crossings.
bool GetIntersectPoint_ThoroughFast(CVertexBuffer* buffer, const qeFloat3& a, const qeFloat3& b, qeFloat3* point);
