/*
 * Builds a list of way points across a tile grid, asking the navigation graph only when a straight
 * walk is not enough. SearchGridPath drives the work: it may move the start, traces a line with
 * TraceGridLine, then joins two NearestGraphPoint results through the graph. The trace answers
 * through LineEnd in the shared search record, which must hold the target before each trace, since
 * a free line writes nothing. The target itself is not appended to the points.
 */
#include "Morvane_GridPathSearch.h"
#include "Morvane_NavMeshGraph.h"

#include <cmath>

namespace {

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int32_t Flags(const GridPathSearch& s, int32_t x, int32_t z) { return s.TileFlags ? s.TileFlags(x, z) : 0; }

// The point of the graph nearest to the tile (x, z) by the distance between tile pairs,
// the first one found on ties; -1 for an empty graph.
int32_t NearestGraphPoint(const NavMeshGraph* graph, int32_t x, int32_t z)
{
    int32_t best = -1;
    int64_t bestDistance = 0;
    for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
        const qeNavPoint* p = graph->Points[i];
        const int64_t dx = p->X - x, dz = p->Z - z;
        // Summed in 64 bits: a gap of 50000 tiles squares to 2.5 billion, past the int32 range.
        const int64_t d = dx * dx + dz * dz;
        if (best < 0 || d < bestDistance) {
            best = (int32_t)i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

void TraceGridLine(GridPathSearch& s, int32_t startX, int32_t startZ, bool skipLeading)
{
    const int32_t endX = (int32_t)s.Target.x, endZ = (int32_t)s.Target.z;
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
    // Neither end tile is tested. From (0,0) to (6,8) the length is 10, so i runs from 1 to 9 and
    // i = 5 tests tile (3,4).
    for (int32_t i = 1; i < n; i++) {
        const int32_t x = startX + (int32_t)std::floor((float)i * ux);
        const int32_t z = startZ + (int32_t)std::floor((float)i * uz);
        if (Flags(s, x, z) & GRID_LINE_BLOCKING_TILE) {
            s.LineEnd = qeFloat3((float)x, 0.0f, (float)z);
            if (!skipLeading) {
                return;
            }
        } else {
            skipLeading = false;
        }
    }
}

void SearchGridPath(GridPathSearch& s, const qeFloat3& start, std::vector<qeFloat3>& points)
{
    points.clear();
    if (Distance(start, s.Target) <= 10.0f) {
        return;
    }
    int32_t sx = (int32_t)start.x, sz = (int32_t)start.z;
    // The nearer tiles come first and the first open one wins; if all eight are closed, the search
    // goes on from the closed tile.
    if (Flags(s, sx, sz) & 0x01) {
        const int32_t offsets[8][2] = { { 0, 2 }, { 0, -2 }, { 2, 0 }, { -2, 0 }, { 0, 4 }, { 0, -4 }, { 4, 0 }, { -4, 0 } };
        for (const auto& o : offsets) {
            if (!(Flags(s, sx + o[0], sz + o[1]) & 0x01)) {
                sx += o[0];
                sz += o[1];
                points.push_back(qeFloat3((float)sx, 0.0f, (float)sz));
                break;
            }
        }
    }
    s.LineEnd = s.Target;
    TraceGridLine(s, sx, sz, true);
    if (Distance(s.LineEnd, s.Target) <= 2.0f) {
        return;
    }
    int32_t graphPoints = 0;
    NavMeshGraph* graph = s.Graph;
    if (graph && (s.NeedEdges ? graph->Edges.ElementNum() : graph->Points.ElementNum()) > 0) {
        const int32_t l = NearestGraphPoint(graph, sx, sz);
        const int32_t h = NearestGraphPoint(graph, (int32_t)s.Target.x, (int32_t)s.Target.z);
        CGrowableArray<int32_t> path;
        float cost = 0.0f;
        if (l >= 0 && h >= 0 && graph->GetShortestPath(l, h, path, cost)) {
            // The graph's result is read back to front, because the way points must run from start
            // to target.
            for (int32_t i = path.Size - 1; i >= 0; i--) {
                const qeNavPoint* p = graph->Points[(uint32_t)path[i]];
                points.push_back(qeFloat3((float)p->X + 0.5f, 0.0f, (float)p->Z + 0.5f));
                graphPoints++;
            }
        }
    }
    if (graphPoints >= 2 && points.size() > 1) {
        s.LineEnd = s.Target;
        const qeFloat3& before = points[points.size() - 2];
        // Two graph points guarantee that this one is not the side step; subtracting 0.5 undoes
        // the tile-centre offset added above.
        TraceGridLine(s, (int32_t)(before.x - 0.5f), (int32_t)(before.z - 0.5f), false);
        if (Distance(s.LineEnd, s.Target) <= 2.0f) {
            points.pop_back();
        }
    }
}
