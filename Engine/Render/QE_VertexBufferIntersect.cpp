#include "QE_VertexBufferIntersect.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "QE_Frustum.h"
#include "QE_Log.h"

#include <atomic>
#include <cfloat>
#include <cmath>

namespace {

qeFloat3 PositionOf(const float* positions, int32_t stride, uint32_t index)
{
    const float* p = positions + (size_t)index * (size_t)stride;
    return qeFloat3(p[0], p[1], p[2]);
}

// One triangle: keeps its crossing when strictly nearer to a than the best so far.
void TestTriangle(const float* positions, int32_t stride, uint32_t i0, uint32_t i1, uint32_t i2, const qeFloat3& a,
                  const qeFloat3& b, float* best, qeFloat3* point, bool* found)
{
    qeFloat3 hit;
    if (IntersectSegmentTriangle(a, b, PositionOf(positions, stride, i0), PositionOf(positions, stride, i1),
                                 PositionOf(positions, stride, i2), &hit)) {
        const float d = DistanceFloat3(a, hit);
        if (d < *best) {
            *best = d;
            *point = hit;
            *found = true;
        }
    }
}

// One ground triangle: the segment's crossing with its plane counts when it lies inside the
// triangle or within a hair of its edges. A segment through a grid point or along a cell's
// edge meets the shared corner or edge of several triangles, and the rounding of each
// plane's crossing can put it just outside every one of them; the hair (a tenth of a
// millimetre, growing with the distance from the mesh's origin) keeps such a point on the
// ground. Kept only when strictly nearer to a than the best so far.
void TestGroundTriangle(const float* positions, int32_t stride, uint32_t i0, uint32_t i1, uint32_t i2, const qeFloat3& a,
                        const qeFloat3& b, float* best, qeFloat3* point, bool* found)
{
    const qeFloat3 k0 = PositionOf(positions, stride, i0), k1 = PositionOf(positions, stride, i1),
                   k2 = PositionOf(positions, stride, i2);
    qeFloat3 normal = CrossFloat3(k1 - k0, k2 - k0);
    if (normal.IsZero()) {
        return;
    }
    normal = NormalizeFloat3(normal);
    const float da = DotFloat3(normal, a - k0);
    const float db = DotFloat3(normal, b - k0);
    if (da * db > 0.0f || da == db) {
        return;
    }
    const qeFloat3 p = a + (b - a) * (-da / (db - da));
    const float hair = 1e-4f + 1e-6f * LengthFloat3(p);
    const qeFloat3 edges[3][2] = { { k0, k1 }, { k1, k2 }, { k2, k0 } };
    for (const auto& edge : edges) {
        const qeFloat3 along = edge[1] - edge[0];
        const float length = LengthFloat3(along);
        if (DotFloat3(CrossFloat3(along, p - edge[0]), normal) < -hair * length) {
            return;
        }
    }
    const float d = DistanceFloat3(a, p);
    if (d < *best) {
        *best = d;
        *point = p;
        *found = true;
    }
}

// A triplet whose last position lies beyond the index array, in the words of its walk. The
// XYZNTUV walk serves per-frame queries: it tells of it once per run of the program.
void ReportShortIndexArray(int32_t type, int32_t i, int32_t indexCount, int32_t size)
{
    static std::atomic<bool> toldXYZNTUV{ false };
    switch (type) {
    case VD_XYZ:
        LogMessage(L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZ::i+2 >= indices.GetSize() %d %d", i, size);
        break;
    case VD_XYZNTUV:
        if (!toldXYZNTUV.exchange(true)) {
            LogMessage(L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUV::i+2 >= indices.GetSize() %d %d %d",
                       i, indexCount, size);
        }
        break;
    case VD_XYZNTUVSKINN:
        LogMessage(L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUVSKINN::i+2 >= indices.GetSize() %d %d",
                   i, size);
        break;
    default:
        LogMessage(L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUV::i+2 >= indices.GetSize() %d %d", i, size);
        break;
    }
}

// A vertical segment on a square grid mesh (n x n vertices, vertex (r, s) at r * n + s on a
// regular x/z grid, cell (r, s) as the six indices from 6 * (r * (n - 1) + s) naming its four
// corners) meets the ground only in the cell under it, or in a neighbour when it lies within
// the edge hair of their shared edge or corner. The cells around the point are tested in
// index order, which keeps the full walk's answer (the first strictly nearest crossing of
// each half, the nearer of the two).
// 1 with a crossing, 0 without, -1 when the mesh or the segment is not of that shape (the
// caller then walks every triangle).
int32_t TerrainCellLookup(const uint32_t* indices, int32_t indexCount, int32_t half, const float* positions,
                          int32_t stride, int32_t vertexCount, const qeFloat3& a, const qeFloat3& b, qeFloat3* point)
{
    if (a.x != b.x || a.z != b.z || !std::isfinite(a.x) || !std::isfinite(a.z)) {
        return -1;
    }
    const int32_t n = (int32_t)std::lround(std::sqrt((double)vertexCount));
    if (n < 2 || n * n != vertexCount || indexCount < 6 * (n - 1) * (n - 1)) {
        return -1;
    }
    const qeFloat3 origin = PositionOf(positions, stride, 0);
    const float dx = PositionOf(positions, stride, 1).x - origin.x;
    const float dz = PositionOf(positions, stride, (uint32_t)n).z - origin.z;
    if (!(dx > 0.0f) || !(dz > 0.0f)) {
        return -1;
    }
    const float column = std::floor((a.x - origin.x) / dx), row = std::floor((a.z - origin.z) / dz);
    if (column < -1.0f || row < -1.0f || column > (float)(n - 1) || row > (float)(n - 1)) {
        // More than a cell off the grid: no triangle reaches the point, when the grid's
        // far corners are where its layout puts them.
        const float tolerance = 1e-3f * (dx < dz ? dx : dz);
        const qeFloat3 opposite = PositionOf(positions, stride, (uint32_t)(n * n - 1));
        const qeFloat3 side = PositionOf(positions, stride, (uint32_t)(n - 1));
        const qeFloat3 other = PositionOf(positions, stride, (uint32_t)(n * (n - 1)));
        const float width = (float)(n - 1) * dx, depth = (float)(n - 1) * dz;
        const bool corners = std::fabs(opposite.x - (origin.x + width)) <= tolerance && std::fabs(opposite.z - (origin.z + depth)) <= tolerance &&
                             std::fabs(side.x - (origin.x + width)) <= tolerance && std::fabs(side.z - origin.z) <= tolerance &&
                             std::fabs(other.x - origin.x) <= tolerance && std::fabs(other.z - (origin.z + depth)) <= tolerance;
        return corners ? 0 : -1;
    }
    // On the grid or within a cell of its rim: the nearest cell and its neighbours.
    const int32_t s = column < 0.0f ? 0 : column > (float)(n - 2) ? n - 2 : (int32_t)column;
    const int32_t r = row < 0.0f ? 0 : row > (float)(n - 2) ? n - 2 : (int32_t)row;
    const int32_t r0 = r > 0 ? r - 1 : 0, r1 = r < n - 2 ? r + 1 : n - 2;
    const int32_t s0 = s > 0 ? s - 1 : 0, s1 = s < n - 2 ? s + 1 : n - 2;
    // The block's corners must lie where the grid puts them, so that no other cell can
    // reach the point, and each cell's indices must name its own corners.
    const float tolerance = 1e-3f * (dx < dz ? dx : dz);
    for (int32_t i = r0; i <= r1 + 1; i++) {
        for (int32_t j = s0; j <= s1 + 1; j++) {
            const qeFloat3 v = PositionOf(positions, stride, (uint32_t)(i * n + j));
            if (std::fabs(v.x - (origin.x + (float)j * dx)) > tolerance ||
                std::fabs(v.z - (origin.z + (float)i * dz)) > tolerance) {
                return -1;
            }
        }
    }
    // Split as the full walk splits its two halves at index position half, each half's
    // nearest crossing kept apart and below the mesh's y 0 none, so the answer is the walk's.
    float best[2] = { FLT_MAX, FLT_MAX };
    bool found[2] = { false, false };
    qeFloat3 nearest[2];
    for (int32_t i = r0; i <= r1; i++) {
        for (int32_t j = s0; j <= s1; j++) {
            const uint32_t corner = (uint32_t)(i * n + j);
            const int32_t at = 6 * (i * (n - 1) + j);
            const uint32_t* cell = indices + at;
            for (int32_t k = 0; k < 6; k++) {
                const uint32_t v = cell[k];
                if (v != corner && v != corner + 1 && v != corner + (uint32_t)n && v != corner + (uint32_t)n + 1) {
                    return -1;
                }
            }
            const int h0 = at < half ? 0 : 1, h1 = at + 3 < half ? 0 : 1;
            TestGroundTriangle(positions, stride, cell[0], cell[1], cell[2], a, b, &best[h0], &nearest[h0], &found[h0]);
            TestGroundTriangle(positions, stride, cell[3], cell[4], cell[5], a, b, &best[h1], &nearest[h1], &found[h1]);
        }
    }
    const bool hasP = found[0] && nearest[0].y >= 0.0f;
    const bool hasQ = found[1] && nearest[1].y >= 0.0f;
    if (!hasP && !hasQ) {
        return 0;
    }
    *point = hasP && (!hasQ || DistanceFloat3(a, nearest[0]) <= DistanceFloat3(a, nearest[1])) ? nearest[0] : nearest[1];
    return 1;
}

} // namespace

bool CVertexBuffer::GetIntersectPoint_Thorough(const qeFloat3& a, const qeFloat3& b, qeFloat3* point)
{
    if (VertexType != VD_XYZ && VertexType != VD_XYZNTUV && VertexType != VD_XYZNTUVSKINN &&
        VertexType != VD_XYZNTUVUV) {
        return false;
    }
    const int32_t size = Indices.Size;
    // The XYZ walk runs over the whole array; the others over the indices in use.
    const int32_t walk = VertexType == VD_XYZ ? size : IndexCount;
    if (walk <= 0 || size <= 0) {
        return false;
    }
    bool found = false;
    bool failed = false;
    float best = FLT_MAX;
    qeFloat3 nearest;
    const int32_t type = VertexType;
    const int32_t listIndex = ListIndex;
    const int32_t indexCount = IndexCount;
    // The skinned and two-UV walks check every index against their list and stop at a bad
    // one, as their messages tell. The XYZ and XYZNTUV walks have no such message; a
    // triangle of theirs that names a vertex beyond the list is passed over unread.
    const bool checked = type == VD_XYZNTUVSKINN || type == VD_XYZNTUVUV;
    const wChar* const rangeText =
        type == VD_XYZNTUVSKINN
            ? L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUVSKINN.GetSize() < indexID! "
              L"indexIDs == [%d,%d,%d], VertexBuffer.GetSize() == %d, VertexListId == %d"
            : L"Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUV.GetSize() < indexID! "
              L"indexIDs == [%d,%d,%d], VertexBuffer.GetSize() == %d, VertexListId == %d";
    const bool visited = VisitVertexList(type, listIndex, [&](auto& list) {
        typedef typename std::remove_reference<decltype(list)>::type::Vertex Vertex;
        const int32_t vertexCount = list.Vertices.Size;
        const float* positions = reinterpret_cast<const float*>(list.Vertices.Data);
        const int32_t stride = (int32_t)(sizeof(Vertex) / sizeof(float));
        for (int32_t i = 0; i < walk; i += 3) {
            if (i + 2 >= size) {
                ReportShortIndexArray(type, i, indexCount, size);
                continue;
            }
            const uint32_t i0 = Indices[i], i1 = Indices[i + 1], i2 = Indices[i + 2];
            const bool inRange = i0 < (uint32_t)vertexCount && i1 < (uint32_t)vertexCount && i2 < (uint32_t)vertexCount;
            if (!inRange && checked) {
                LogMessage(rangeText, (int)i0, (int)i1, (int)i2, vertexCount, listIndex);
                failed = true;
                return;
            }
            if (inRange) {
                TestTriangle(positions, stride, i0, i1, i2, a, b, &best, &nearest, &found);
            }
        }
    });
    if (!visited || failed || !found) {
        return false;
    }
    *point = nearest;
    return true;
}

qeFloat3 TerrainSegmentWalk(int32_t start, const uint32_t* indices, int32_t indexSize, int32_t end,
                            const float* positions, int32_t stride, int32_t vertexCount, const qeFloat3& a,
                            const qeFloat3& b)
{
    // Every triangle of the range, three index positions each: a chunk's cells are two
    // triangles apiece, and a vertical segment meets the ground only in the cell under it,
    // so the height at a grid point is its vertex's and between them the cell's triangle's.
    float best = FLT_MAX;
    qeFloat3 nearest(0, -1, 0);
    bool found = false;
    const int32_t first = start < 0 ? 0 : start - start % 3;
    for (int32_t p = first; p + 2 < end && p + 2 < indexSize; p += 3) {
        const uint32_t i0 = indices[p], i1 = indices[p + 1], i2 = indices[p + 2];
        if (i0 < (uint32_t)vertexCount && i1 < (uint32_t)vertexCount && i2 < (uint32_t)vertexCount) {
            TestGroundTriangle(positions, stride, i0, i1, i2, a, b, &best, &nearest, &found);
        }
    }
    return found ? nearest : qeFloat3(0, -1, 0);
}

bool GetIntersectPoint_ThoroughFast(CVertexBuffer* buffer, const qeFloat3& a, const qeFloat3& b, qeFloat3* point)
{
    if (!buffer || buffer->VertexType != VD_XYZNTUV) {
        LogMessage(L"Warning! [GetIntersectPoint_ThoroughFast] This method should only be used for terrain mesh "
                   L"calculation and it is presumed that terrain is of type VD_XYZNTUV!");
        return false;
    }
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(buffer->ListIndex);
    if (!list) {
        return false;
    }
    const int32_t n = buffer->IndexCount < buffer->Indices.Size ? buffer->IndexCount : buffer->Indices.Size;
    const int32_t h = n / 2 - (n / 2) % 3;   // the halves split between two triangles
    const uint32_t* indices = buffer->Indices.Data;
    const float* positions = reinterpret_cast<const float*>(list->Vertices.Data);
    const int32_t stride = (int32_t)(sizeof(VertexXYZNTUV) / sizeof(float));
    const int32_t count = list->Vertices.Size;
    const int32_t size = buffer->Indices.Size;
    // The height query's vertical segment: the cell under it, not every triangle.
    const int32_t cell = TerrainCellLookup(indices, n, h, positions, stride, count, a, b, point);
    if (cell >= 0) {
        return cell == 1;
    }
    // Both halves on the calling thread, one after the other: a walk costs far less than
    // starting a thread for it, and the query runs many times a frame.
    const qeFloat3 p = TerrainSegmentWalk(0, indices, size, h, positions, stride, count, a, b);
    const qeFloat3 q = TerrainSegmentWalk(h, indices, size, n, positions, stride, count, a, b);
    const bool hasP = p.y >= 0.0f;
    const bool hasQ = q.y >= 0.0f;
    if (!hasP && !hasQ) {
        return false;
    }
    // The nearer crossing of the two halves, not simply the first half's.
    if (hasP && (!hasQ || DistanceFloat3(a, p) <= DistanceFloat3(a, q))) {
        *point = p;
    } else {
        *point = q;
    }
    return true;
}
