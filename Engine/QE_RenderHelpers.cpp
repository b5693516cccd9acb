#include "QE_RenderHelpers.h"
#include "QE_Frustum.h"

static const int32_t GRID_QUADS_PER_ROW = 128;

static const qeFloat3& VertexPosition(const PickGridTask& task, int32_t index)
{
    return *reinterpret_cast<const qeFloat3*>(task.Vertices[task.Indices[index]].Position);
}

/*
================
PickGridChunk

Walks the grid's index list in the layout its index buffer is built with: one triangle
per step, with corners 770 / 7 / 0 entries ahead on even steps and 775 / 4 on odd ones;
an odd step skips 6 more entries and the end of each row of 128 steps 768 more. The
hit nearest to the second point wins; an equal distance keeps the first found.
================
*/
qeFloat3 PickGridChunk(const PickGridTask& task)
{
    float bestDistance = QE_FLT_MAX;
    bool found = false;
    qeFloat3 best = PICK_GRID_NO_HIT;
    int32_t step = 0;
    for (int32_t index = task.StartIndex; index < task.EndIndex;) {
        const bool odd = (step & 1) != 0;
        const qeFloat3& k0 = VertexPosition(task, index + 770);
        const qeFloat3& k1 = VertexPosition(task, odd ? index + 775 : index + 7);
        const qeFloat3& k2 = VertexPosition(task, odd ? index + 4 : index);
        qeFloat3 hit;
        if (IntersectSegmentTriangle(task.FirstPoint, task.SecondPoint, k0, k1, k2, &hit)) {
            const float distance = DistanceFloat3(task.SecondPoint, hit);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = hit;
                found = true;
            }
        }
        index += 3;
        if (odd) {
            index += 6;
        }
        if (step % GRID_QUADS_PER_ROW == GRID_QUADS_PER_ROW - 1) {
            index += 768;
        }
        step++;
    }
    return found ? best : PICK_GRID_NO_HIT;
}
