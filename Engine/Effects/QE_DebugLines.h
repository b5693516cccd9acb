#pragma once
// Debug lines: coloured 3D segments any part of the game can queue for a time, to show
// paths, boxes and directions. One global list runs down their lifetimes once a frame;
// all lines of a frame go to the GPU in one vertex buffer and are drawn in at most two
// draws: the depth-tested ones first, then those drawn over everything.

#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

struct DebugLine {
    qeFloat3 Start;
    qeFloat3 End;
    qeFloat4 Color;
    float    Lifetime;                         // seconds left; removed once below 0
    uint8_t  DepthTested;                      // 0: drawn over everything
};

// A point marker: drawn as a white cross of three axis segments, each scale long and
// centred on the point, over everything, for its lifetime.
struct DebugPoint {
    qeFloat3 Position;
    float    Scale;
    float    Lifetime;                         // seconds left; removed once below 0
};

CContainer<DebugLine>*  GetDebugLines();
CContainer<DebugPoint>* GetDebugPoints();

void InitDebugLineSystem();
void AddDebugLine(const qeFloat3& start, const qeFloat3& end, const qeFloat4& color, float lifetime,
                  bool depthTested);
void AddDebugPoint(const qeFloat3& point, float scale, float life);
void AddDebugBox(const qeFloat3& centre, const qeFloat3& size, const qeFloat4& color, float lifetime);
// The 30 edges of a wire icosahedron about centre whose corners (the golden-ratio vertices)
// lie size from it; a flag other than 0 draws them depth-tested.
void AddDebugIcosahedron(const qeFloat3& centre, float size, const qeFloat4& color, float lifetime, int32_t flag);
// Ages the lines and the point markers by dt (nothing while the effects are frozen) and
// drops those whose lifetime fell below 0.
void UpdateDebugLines(float dt, bool effectsFrozen);
// Draws the queued lines with the frame camera's view and projection; answers the number
// of draw calls made (0 with no lines).
int32_t RenderDebugLines(const qeMatrix& view, const qeMatrix& projection);
void ClearDebugLines();                        // the lines and the point markers
void ReleaseDebugLineSystem();
