#include "QE_SplinePath.h"

#include "QE_Log.h"

#include <cmath>
#include <vector>

static const float   LOOK_AHEAD_CLOSED   = 0.01f;     // parameter units
static const float   LOOK_AHEAD_OPEN     = 0.05f;     // fraction of the current segment
static const int     LENGTH_SAMPLES      = 500;       // straight pieces per measured segment
static const float   LENGTH_SAMPLE_STEP  = 0.002f;
static const float   NEAREST_POINT_LIMIT = 1000000.0f;

CSplinePath::CSplinePath()
    : startFlag(0)
    , lookAhead(0)
    , speed(1.0f)
    , linear(0)
    , closed(0)
    , endReached(0)
    , ControlPoints(4, 8)
    , window{ 0, 1, 2, 3 }
    , totalLength(0.0f)
    , distanceTravelled(0.0f)
    , parameter(0.0f)
    , pastFirstUnit(0)
    , useSegmentSpeed(0)
    , lastPoint(0)
{
}

CSplinePath::~CSplinePath()
{
    ControlPoints.DeleteAllPointers();
}

void CSplinePath::Reset()
{
    ControlPoints.DeleteAllPointers();
    speed = 1.0f;
    linear = 0;
    closed = 0;
    endReached = 0;
    lookAhead = 0;
    useSegmentSpeed = 0;
    parameter = 0.0f;
    distanceTravelled = 0.0f;
    lastPoint = 0;
    window[0] = 0;
    window[1] = 1;
    window[2] = 2;
    window[3] = 3;
    startFlag = 1;
}

void CSplinePath::AddControlPoint(const qeFloat3& position)
{
    SSplineControlPoint* point = new SSplineControlPoint;
    point->position = position;
    ControlPoints.Add(point);
    lastPoint = ControlPointCount() - 1;
}

void CSplinePath::InsertControlPoint(const qeFloat3& position, int32_t index)
{
    const int32_t count = ControlPointCount();
    if (index < 0 || index > count) {
        return;
    }
    SSplineControlPoint* point = new SSplineControlPoint;
    point->position = position;
    ControlPoints.Add(point);
    for (int32_t i = count; i > index; i--) {
        ControlPoints.Items[i] = ControlPoints.Items[i - 1];
    }
    ControlPoints.Items[index] = point;
    lastPoint = ControlPointCount() - 1;
}

void CSplinePath::ReleaseControlPoints()
{
    ControlPoints.DeleteAllPointers();
}

int32_t CSplinePath::FindNearestControlPoint(const qeFloat3& position) const
{
    int32_t best = 0;
    float bestDistance = NEAREST_POINT_LIMIT;
    for (int32_t i = 0; i < ControlPointCount(); i++) {
        const float distance = DistanceFloat3(position, Position(i));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

/*
================
CSplinePath::Restart

An empty path has no point 0 to stand on: the current point stays where it is and the
window keeps to its neutral start, so that nothing reads outside the list.
================
*/
void CSplinePath::Restart()
{
    const int32_t count = ControlPointCount();
    parameter = 0.0f;
    endReached = 0;
    distanceTravelled = 0.0f;
    if (count == 0) {
        window[0] = 0;
        window[1] = 1;
        window[2] = 2;
        window[3] = 3;
        return;
    }
    currentPoint = Position(0);
    if (closed) {
        window[0] = count - 1;
        window[1] = 0;
        window[2] = 1;
        window[3] = 2;
    } else {
        window[0] = 0;
        window[1] = 1;
        window[2] = 2;
        window[3] = 3;
    }
}

// ---------------------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------------------

// Indices outside the list become 0.
void CSplinePath::ClampToList(int32_t w[4]) const
{
    const int32_t count = ControlPointCount();
    for (int i = 0; i < 4; i++) {
        if (w[i] < 0 || w[i] >= count) {
            w[i] = 0;
        }
    }
}

// The four control points around segment i (i - 1 to i + 2): wrapped on a closed path, held
// at the last point past the end of an open one, any index still outside the list 0.
void CSplinePath::SegmentWindow(int32_t i, int32_t w[4]) const
{
    const int32_t count = ControlPointCount();
    for (int32_t k = 0; k < 4; k++) {
        int32_t index = i - 1 + k;
        if (closed) {
            index = ((index % count) + count) % count;
        } else if (index >= count) {
            index = count - 1;
        }
        w[k] = index;
    }
    ClampToList(w);
}

// The closed-path window at x: the integer part reduced modulo the count, each index
// that reaches the count wrapped once.
void CSplinePath::ClosedWindow(float x, int32_t w[4], float* fraction) const
{
    const int32_t count = ControlPointCount();
    const double whole = floor((double)x);
    *fraction = x - (float)whole;
    double reduced = fmod(whole, (double)count);
    if (reduced < 0.0) {
        reduced += count;
    }
    const int32_t k = (int32_t)reduced;
    for (int i = 0; i < 4; i++) {
        w[i] = k + i;
        if (w[i] >= count) {
            w[i] -= count;
        }
    }
}

qeFloat3 CSplinePath::PointOnWindow(const int32_t w[4], float fraction) const
{
    if (linear) {
        return LerpFloat3(Position(w[0]), Position(w[1]), fraction);
    }
    return CatmullRomFloat3(Position(w[0]), Position(w[1]), Position(w[2]), Position(w[3]), fraction);
}

qeFloat3 CSplinePath::LookAheadOpen(const int32_t w[4], float fraction) const
{
    const int32_t count = ControlPointCount();
    int32_t ahead[4] = { w[0], w[1], w[2], w[3] };
    float f = fraction + LOOK_AHEAD_OPEN;
    if (f > 1.0f) {
        f -= 1.0f;
        for (int32_t& index : ahead) {
            index += 1;
            if (index == count) {
                index = count - 1;
            }
        }
    }
    ClampToList(ahead);
    return PointOnWindow(ahead, f);
}

/*
================
CSplinePath::GetPointAt

A parameter that is not finite (NaN, or infinite after a runaway advance) has no place
on the path: the point stays where it is instead of turning into NaN.
================
*/
qeFloat3 CSplinePath::GetPointAt(float x)
{
    pastFirstUnit = 0;
    const int32_t count = ControlPointCount();
    if (count < 2 || !std::isfinite(x)) {
        return currentPoint;
    }
    int32_t w[4];
    float f;
    if (closed) {
        ClosedWindow(x, w, &f);
        if (w[1] == 0) {
            endReached = 1;
        }
    } else if (x <= 1.0f) {
        w[0] = 0;
        w[1] = 1;
        w[2] = 2;
        w[3] = 3;
        f = x;
    } else {
        const double whole = floor((double)x);
        f = x - (float)whole;
        const int32_t k = whole >= (double)(INT32_MAX - 3) ? INT32_MAX - 3 : (int32_t)whole;   // far beyond any list
        for (int i = 0; i < 4; i++) {
            w[i] = k + i;
        }
        pastFirstUnit = 1;
        for (int i = 0; i < 3; i++) {
            if (w[i] == count) {
                w[i] = count - 1;
            }
        }
        if (w[3] >= count) {
            w[3] = count - 1;
            endReached = 1;
        }
    }
    ClampToList(w);

    const qeFloat3 previous = currentPoint;
    qeFloat3 point = PointOnWindow(w, f);
    if (!closed && Position(w[1]) == Position(w[2])) {
        point = Position(w[1]);   // held at the end once the window has run onto the last point
    }
    for (int i = 0; i < 4; i++) {
        window[i] = w[i];
    }
    currentPoint = point;

    if (lookAhead) {
        if (closed) {
            int32_t ahead[4];
            float aheadFraction;
            ClosedWindow(x + LOOK_AHEAD_CLOSED, ahead, &aheadFraction);
            ClampToList(ahead);
            lookAheadPoint = PointOnWindow(ahead, aheadFraction);
        } else {
            lookAheadPoint = LookAheadOpen(w, f);
        }
    }
    parameter = (closed || x <= 1.0f) ? x : f;
    distanceTravelled += DistanceFloat3(previous, point);
    return currentPoint;
}

// The segment rate of window point 1; a stale window (points removed since) reads point 0.
float CSplinePath::SegmentSpeedFactor() const
{
    const int32_t index = window[1];
    if (index < 0 || index >= ControlPointCount()) {
        return ControlPoints[0]->speedFactor;
    }
    return ControlPoints[(uint32_t)index]->speedFactor;
}

/*
================
CSplinePath::Advance

A segment of zero measured length has an infinite rate: it is crossed in one step, to
the start of the next unit, instead of making the parameter infinite.
================
*/
qeFloat3 CSplinePath::Advance(float dt)
{
    if (ControlPointCount() < 2) {
        return currentPoint;
    }
    const float rate = useSegmentSpeed ? SegmentSpeedFactor() : speed;
    float next = parameter + dt * rate;
    if (!std::isfinite(next) && std::isfinite(parameter)) {
        next = floorf(parameter) + 1.0f;
    }
    GetPointAt(next);
    parameter = next;
    return currentPoint;
}

// ---------------------------------------------------------------------------------------
// Measuring
// ---------------------------------------------------------------------------------------

/*
================
CSplinePath::MeasureSegment

Segment i runs from control point i to i + 1 along the Catmull-Rom curve through
(i - 1, i, i + 1, i + 2), whatever the linear switch says; it is summed from 500
straight pieces.
================
*/
float CSplinePath::MeasureSegment(int32_t i)
{
    int32_t w[4];
    SegmentWindow(i, w);
    SSplineControlPoint* start = ControlPoints[(uint32_t)i];
    start->length = 0.0f;
    qeFloat3 previous = start->position;
    for (int j = 0; j <= LENGTH_SAMPLES; j++) {
        const float t = (float)j * LENGTH_SAMPLE_STEP;
        const qeFloat3 sample = CatmullRomFloat3(Position(w[0]), Position(w[1]), Position(w[2]), Position(w[3]), t);
        start->length += DistanceFloat3(previous, sample);
        previous = sample;
    }
    return start->length;
}

float CSplinePath::ComputeLength()
{
    const int32_t count = ControlPointCount();
    float total = 0.0f;
    const int32_t first = closed ? 0 : 1;
    const int32_t last = closed ? count - 1 : count - 2;
    for (int32_t i = first; i <= last; i++) {
        total += MeasureSegment(i);
    }
    totalLength = total;
    return total;
}

/*
================
CSplinePath::ComputeSpeedFactors

The rate of a segment is speed / length, so that every segment takes length / speed
seconds. It is computed in that form: going through the total length would give 0 / 0
(NaN) on a path whose total is 0. A segment of length 0 gets an infinite rate, which
Advance turns into a jump to the next segment.
================
*/
void CSplinePath::ComputeSpeedFactors()
{
    ComputeLength();
    for (uint32_t i = 0; i < ControlPoints.ElementNum(); i++) {
        SSplineControlPoint* point = ControlPoints[i];
        point->speedFactor = point->length > 0.0f ? speed / point->length : INFINITY;
    }
}

/*
================
CSplinePath::RecalculateDensity

The walk samples the same segments, at the same 500 pieces each, that ComputeLength
measures, so the n targets k x L / n lie on the curve the length describes. Each new point
is taken by linear interpolation inside the sampled piece that crosses its target. The
curve switches the walk does not use (the look-ahead, the current parameter) are restored.
================
*/
bool CSplinePath::RecalculateDensity(int32_t n)
{
    const int32_t count = ControlPointCount();
    if (n < 1) {
        LogMessage(L"Error! PathDensityRecalc: point count %d is below 1, the path keeps its %d points", n, count);
        return false;
    }
    if (count < 2) {
        LogMessage(L"Error! PathDensityRecalc: a path of %d points has no curve to resample", count);
        return false;
    }
    const uint8_t keptLookAhead = lookAhead;
    const float   keptParameter = parameter;
    const float total = ComputeLength();
    if (!std::isfinite(total) || total <= 0.0f) {
        LogMessage(L"Error! PathDensityRecalc: the curve's length %f gives no spacing, the path keeps its points",
                   (double)total);
        return false;
    }
    std::vector<qeFloat3> samples;
    const int32_t first = closed ? 0 : 1;
    const int32_t last = closed ? count - 1 : count - 2;
    for (int32_t i = first; i <= last; i++) {
        int32_t w[4];
        SegmentWindow(i, w);
        for (int j = (samples.empty() ? 0 : 1); j <= LENGTH_SAMPLES; j++) {
            const float t = (float)j * LENGTH_SAMPLE_STEP;
            samples.push_back(CatmullRomFloat3(Position(w[0]), Position(w[1]), Position(w[2]), Position(w[3]), t));
        }
    }
    std::vector<qeFloat3> points;
    points.reserve((size_t)n);
    float walked = 0.0f;
    size_t piece = 0;
    for (int32_t k = 0; k < n; k++) {
        const float target = total * (float)k / (float)n;
        while (piece + 1 < samples.size()) {
            const float step = DistanceFloat3(samples[piece], samples[piece + 1]);
            if (walked + step >= target) {
                break;
            }
            walked += step;
            piece++;
        }
        qeFloat3 at = samples[piece];
        if (piece + 1 < samples.size()) {
            const float step = DistanceFloat3(samples[piece], samples[piece + 1]);
            const float f = step > 0.0f ? (target - walked) / step : 0.0f;
            at = samples[piece] + (samples[piece + 1] - samples[piece]) * f;
        }
        LogMessage(L"PathDensityRecalc:%d %d CurPosition:%0.2f, %0.2f L:%0.2f, %0.2f, %0.2f", k, n, (double)walked,
                   (double)target, (double)at.x, (double)at.y, (double)at.z);
        points.push_back(at);
    }
    ControlPoints.DeleteAllPointers();
    for (const qeFloat3& p : points) {
        AddControlPoint(p);
    }
    ComputeLength();
    lookAhead = keptLookAhead;
    parameter = keptParameter;
    return true;
}
