#pragma once
// A point moving along control points: a Catmull-Rom spline or straight lines, open or
// closed (looping), at a constant parameter rate or, after measuring, at a constant
// speed in world units. The parameter runs over segments of one unit each; with
// k = floor(x) the four-point window is (k, k+1, k+2, k+3). Catmull-Rom draws the
// stretch from window point 1 to 2 (so an open path starts at control point 1), linear
// mode the stretch from window point 0 to 1.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

struct SSplineControlPoint {
    qeFloat3 position;
    float    speedFactor;                      // parameter rate of the segment starting here
    float    length;                           // measured length of that segment

    SSplineControlPoint() : position(0.0f, 0.0f, 0.0f), speedFactor(1.0f), length(0.0f) {}
};

class CSplinePath {
public:
    CSplinePath();
    ~CSplinePath();
    CSplinePath(const CSplinePath&) = delete;
    CSplinePath& operator=(const CSplinePath&) = delete;

    void     Reset();                          // no points, speed 1, every switch off
    void     AddControlPoint(const qeFloat3& position);
    void     InsertControlPoint(const qeFloat3& position, int32_t index);   // before index; count appends
    void     ReleaseControlPoints();
    int32_t  FindNearestControlPoint(const qeFloat3& position) const;     // 0 when none qualifies
    void     Restart();                        // back to the start of the path
    float    ComputeLength();                  // measures every segment; the total
    void     ComputeSpeedFactors();            // constant speed in world units per second
    // Replaces the control points by n points (speed 1) where the walked length of the
    // measured curve reaches 0, 1/n, 2/n, ... of its total; one "PathDensityRecalc:" log line
    // per point. A count below 1, or a curve of fewer than two points or no finite length,
    // changes nothing and returns false with an "Error!" line.
    bool     RecalculateDensity(int32_t n);
    qeFloat3 GetPointAt(float x);              // evaluates and moves the current point
    qeFloat3 Advance(float dt);                // moves on by dt seconds
    int32_t  ControlPointCount() const { return (int32_t)ControlPoints.ElementNum(); }

    uint8_t  startFlag;                        // set by Reset; not read here
    uint8_t  lookAhead;                        // also compute lookAheadPoint
    float    speed;                            // parameter units per second without segment speeds
    uint8_t  linear;                           // straight segments instead of Catmull-Rom
    uint8_t  closed;                           // loops from the last point back to the first
    uint8_t  endReached;                       // wrapped (closed) or on the last segment (open)
    CContainer<SSplineControlPoint> ControlPoints;
    int32_t  window[4];                        // control points of the last evaluation
    qeFloat3 currentPoint;
    qeFloat3 lookAheadPoint;
    float    totalLength;                      // sum of the measured segment lengths
    float    distanceTravelled;                // sum of the steps between successive current points
    float    parameter;
    uint8_t  pastFirstUnit;                    // an open-path evaluation went beyond parameter 1
    uint8_t  useSegmentSpeed;                  // Advance uses the segment's speedFactor
    int32_t  lastPoint;                        // count - 1 after an add or insert

private:
    void     ClosedWindow(float x, int32_t w[4], float* fraction) const;
    void     ClampToList(int32_t w[4]) const;
    void     SegmentWindow(int32_t i, int32_t w[4]) const;
    qeFloat3 PointOnWindow(const int32_t w[4], float fraction) const;
    qeFloat3 LookAheadOpen(const int32_t w[4], float fraction) const;
    float    MeasureSegment(int32_t i);
    float    SegmentSpeedFactor() const;
    const qeFloat3& Position(int32_t index) const { return ControlPoints[(uint32_t)index]->position; }
};

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(SSplineControlPoint);
