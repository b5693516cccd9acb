#pragma once
// The editor's guide geometry over the scene, rebuilt every frame as one-frame debug lines
// (life 0, drawn over everything): the ground grid, the world's axes and the selection's,
// and the edited level's paths (straight, or Catmull-Rom curves for spline type 1).

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>
#include <functional>
#include <vector>

class CMVPath;

const float   EDITOR_GRID_SPACING = 400.0f;
const int32_t EDITOR_GRID_X_LINES = 100;       // i = -100 .. 100 along x
const int32_t EDITOR_GRID_Z_LINES = 50;        // i = -50 .. 50 along z
const float   EDITOR_WORLD_AXIS_LENGTH = 30.0f;
const float   EDITOR_SELECTION_AXIS_LENGTH = 10.0f;
const float   EDITOR_OBJECT_AXIS_LENGTH = 20.0f;
const int32_t PATH_CURVE_STEPS = 10;           // lines per span of a curve
const int32_t PATH_SPLINE_STRAIGHT = 0;
const int32_t PATH_SPLINE_CURVE = 1;

struct OverlayLine {
    qeFloat3 Start;
    qeFloat3 End;
    qeFloat4 Colour;
};

// The colour of grid line i: white at 0, green on the tens, dark green between.
qeFloat4 GridLineColour(int32_t i);
// The 302 lines of the ground grid.
std::vector<OverlayLine> BuildGridLines();
// Red, green, blue axes of the given length from a point along three directions.
void     AppendAxes(std::vector<OverlayLine>* lines, const qeFloat3& at, const qeFloat3 axes[3], float length);
// The Catmull-Rom point of the span P1 -> P2 at t (0..1).
qeFloat3 CatmullRomPoint(const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& p3, float t);
// The lines of one path of n points (already in render space): spline type 1 with more than
// 2 points gives 10 curve lines per span whose ends are not both outside (the missing end
// neighbours mirrored); type 0 or at most 2 points straight lines between consecutive points
// under the same rule; any other type nothing.
std::vector<OverlayLine> BuildPathLines(const std::vector<qeFloat3>& points, int32_t splineType, const qeFloat4& colour,
                                        const std::function<bool(const qeFloat3&)>& inView);
// Queues lines for one frame (life 0, flag 0).
void     QueueOverlayLines(const std::vector<OverlayLine>& lines);
// Frame step 14: the grid when shown (CHB_SHOW_GRID of the view options), the world axes
// and the selection's when the axes are shown (CHB_SHOW_COORD).
void     DrawEditorGridAndAxes();
// Frame step 14: the edited level's shown paths as lines (when CHB_SHOW_PATH is on).
void     UpdatePathDisplay();
// Whether a view option check box of the view panel is on (false when the panel lacks it).
bool     IsViewOptionOn(const wChar* key, bool byDefault);
