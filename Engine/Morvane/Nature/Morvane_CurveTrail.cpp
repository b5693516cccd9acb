// A curve trail is drawn as the lines between its sampled points, in the frame's line
// pass (debug lines that live for the one frame). Its brightness runs from the first
// shape value at its start to the second at its end, and a bright pulse travels from
// start to end, once every 1 / Rate seconds of its timer, to show which way it leads.

#include "Morvane_NatureRecords.h"
#include "QE_DebugLines.h"

#include <cmath>

namespace {

const float TRAIL_PULSE_HALF_WIDTH = 0.1f;     // of the curve's parameter, 0..1

}   // namespace

float CurveTrailPulsePlace(const CurveTrail& trail)
{
    const float runs = trail.Timer * trail.Rate;
    const float place = runs - floorf(runs);
    return std::isfinite(place) ? place : 0.0f;
}

int32_t UpdateCurveTrail(CurveTrail* trail, float frameTime)
{
    if (!trail) {
        return 0;
    }
    trail->Timer += frameTime;
    const uint32_t points = trail->CurvePoints.ElementNum();
    if (points < 2) {
        return 0;
    }
    const float pulse = CurveTrailPulsePlace(*trail);
    const float last = (float)(points - 1);
    int32_t queued = 0;
    for (uint32_t i = 0; i + 1 < points; i++) {
        const float middle = ((float)i + 0.5f) / last;
        float brightness = trail->ShapeA + (trail->ShapeB - trail->ShapeA) * middle;
        if (fabsf(middle - pulse) <= TRAIL_PULSE_HALF_WIDTH) {
            brightness = 1.0f;
        }
        brightness = brightness < 0.0f ? 0.0f : (brightness > 1.0f ? 1.0f : brightness);
        AddDebugLine(trail->CurvePoints[i]->Position, trail->CurvePoints[i + 1]->Position,
                     qeFloat4(brightness, brightness, brightness, 1.0f), 0.0f, true);
        queued++;
    }
    return queued;
}

CurveTrail* CreateCurveTrail(const qeFloat3& start, const qeFloat3& control, const qeFloat3& end, float step)
{
    CurveTrail* trail = new CurveTrail;
    // Counted steps, so that the end point is reached whatever the rounding of the sum.
    const int32_t steps = step > 0.0f ? (int32_t)floorf(1.0f / step + 0.0001f) : 0;
    for (int32_t i = 0; i <= steps; i++) {
        const float t = i == steps ? 1.0f : (float)i * step;
        const float a = (1.0f - t) * (1.0f - t), b = 2.0f * (1.0f - t) * t, c = t * t;
        trail->CurvePoints.AddNew()->Position = qeFloat3(a * start.x + b * control.x + c * end.x,
                                                         a * start.y + b * control.y + c * end.y,
                                                         a * start.z + b * control.z + c * end.z);
    }
    return trail;
}
