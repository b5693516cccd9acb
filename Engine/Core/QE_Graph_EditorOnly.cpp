// The binary block of a curve, as CGraphCurve::LoadBinaryBlock reads it: only the editor
// writes one.
#include "QE_Graph.h"
#include "QE_FileIO.h"

#include <cstring>
#include <vector>

template <typename Point, typename Value>
bool CGraphCurve<Point, Value>::SaveBinaryBlock(QE_FileIO* file) const
{
    if (!file || !file->IsOpen() || file->IsPackaged()) {
        return false;
    }
    // Packed by hand into 4 + 4 + 4 + 1 = 13 bytes, because a struct of these fields would be
    // padded.
    uint8_t state[GRAPH_BINARY_STATE_SIZE];
    memcpy(state, &currentNode, 4);
    memcpy(state + 4, &nextNode, 4);
    memcpy(state + 8, &blendFactor, 4);
    state[12] = stateFlag;
    const int32_t count = (int32_t)Nodes.ElementNum();
    // Nodes holds pointers to separate records, so they are gathered into one run for a single
    // write.
    std::vector<Point> points;
    points.reserve((size_t)count);
    for (int32_t i = 0; i < count; i++) {
        points.push_back(*Nodes[(uint32_t)i]);
    }
    // The chain stops at the first failed write, but bytes already written stay in the file. An
    // empty curve ends after its count.
    return file->WriteInt32(1) && file->WriteBytes(state, GRAPH_BINARY_STATE_SIZE) && file->WriteInt32(count) &&
           (count == 0 || file->WriteBytes(points.data(), (int)(sizeof(Point) * points.size())));
}

template bool CGraphCurve<SGraphPoint, float>::SaveBinaryBlock(QE_FileIO*) const;
template bool CGraphCurve<SGraphPoint2, qeFloat2>::SaveBinaryBlock(QE_FileIO*) const;
template bool CGraphCurve<SGraphPoint4, qeFloat4>::SaveBinaryBlock(QE_FileIO*) const;
