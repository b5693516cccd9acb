/*
 * Tests a spline path by filling it with simple points whose curve can be worked out by hand and
 * comparing positions, lengths and flags. A path is filled, optionally closed or given speed
 * factors, then sampled with GetPointAt or moved with Advance. Both calls leave their results in
 * the path's public fields, such as the window of four point indices, the parameter and the
 * current point, so the order of calls within a test matters. The last test feeds in empty,
 * coincident and stale data and expects finite results.
 */
#include "QE_SplinePath.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Compares each component separately, so the tolerance applies per axis and not to the distance
// between the points.
void ExpectNear3(const qeFloat3& expected, const qeFloat3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

bool IsFinite3(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Open path through P_i = (i*i, i, 0), i = 0..4.
void FillParabola(CSplinePath& path)
{
    // Reset comes before the points so that nothing from an earlier fill, such as the closed flag,
    // carries over into this open path.
    path.Reset();
    for (int i = 0; i < 5; i++) {
        path.AddControlPoint(qeFloat3((float)(i * i), (float)i, 0.0f));
    }
}

// Evenly spaced points on the x axis, 10 units apart.
void FillLine(CSplinePath& path, int count)
{
    path.Reset();
    for (int i = 0; i < count; i++) {
        path.AddControlPoint(qeFloat3(10.0f * (float)i, 0.0f, 0.0f));
    }
}

void FillSquare(CSplinePath& path)
{
    path.Reset();
    path.AddControlPoint(qeFloat3(0, 0, 0));
    path.AddControlPoint(qeFloat3(10, 0, 0));
    path.AddControlPoint(qeFloat3(10, 0, 10));
    path.AddControlPoint(qeFloat3(0, 0, 10));
    // Set after Reset, which would clear it again.
    path.closed = 1;
}

} // namespace

TEST(QE_SplinePath, OpenCatmullRomPathRunsFromPointOneToTheLastPoint)
{
    CSplinePath path;
    FillParabola(path);
    // w0 to w3 are the expected control point indices. The curve runs between the middle two, so x
    // = 1.5 lies halfway from P2 to P3. Near the open end the last index repeats: at 2.5 the
    // window is 2, 3, 4, 4, and -P4 + 9 P4 gives the 8 P4 in the formula.
    struct Case { float x; qeFloat3 expected; int w0, w1, w2, w3; bool end; };
    const Case cases[] = {
        { 0.0f, qeFloat3(1, 1, 0), 0, 1, 2, 3, false },
        { 1.0f, qeFloat3(4, 2, 0), 0, 1, 2, 3, false },
        // (-P1 + 9 P2 + 9 P3 - P4) / 16
        { 1.5f, qeFloat3(6.25f, 2.5f, 0), 1, 2, 3, 4, false },
        { 2.0f, qeFloat3(9, 3, 0), 2, 3, 4, 4, true },
        // (-P2 + 9 P3 + 8 P4) / 16
        { 2.5f, qeFloat3(12.8125f, 3.5625f, 0), 2, 3, 4, 4, true },
        { 3.0f, qeFloat3(16, 4, 0), 3, 4, 4, 4, true },   // held at P4
        { 3.7f, qeFloat3(16, 4, 0), 3, 4, 4, 4, true },
    };
    for (const Case& c : cases) {
        // Window and flags persist between calls, so each row starts from a restarted path.
        path.Restart();
        ExpectNear3(c.expected, path.GetPointAt(c.x));
        EXPECT_EQ(c.w0, path.window[0]) << c.x;
        EXPECT_EQ(c.w1, path.window[1]) << c.x;
        EXPECT_EQ(c.w2, path.window[2]) << c.x;
        EXPECT_EQ(c.w3, path.window[3]) << c.x;
        EXPECT_EQ(c.end, path.endReached != 0) << c.x;
        // Exactly 1.0 still belongs to the first unit, which is why its row keeps the window 0, 1,
        // 2, 3.
        EXPECT_EQ(c.x > 1.0f, path.pastFirstUnit != 0) << c.x;
    }
    path.GetPointAt(2.5f);
    EXPECT_FLOAT_EQ(0.5f, path.parameter);   // open path beyond 1: the fraction

    // In linear mode the path starts at P0, not P1: 0.5 gives the midpoint of (0, 0, 0) and (1, 1,
    // 0).
    path.linear = 1;
    ExpectNear3(qeFloat3(0, 0, 0), path.GetPointAt(0.0f));
    ExpectNear3(qeFloat3(0.5f, 0.5f, 0), path.GetPointAt(0.5f));
    path.Reset();
}

TEST(QE_SplinePath, ClosedPathLoopsAndReportsTheWrap)
{
    CSplinePath path;
    FillSquare(path);
    path.Restart();
    // On a closed path the point before point 0 is the last one, index 3.
    EXPECT_EQ(3, path.window[0]);
    EXPECT_EQ(0, path.window[1]);

    path.GetPointAt(1.5f);
    EXPECT_EQ(0, path.endReached);
    // (-P3 + 9 P0 + 9 P1 - P2) / 16
    ExpectNear3(qeFloat3(5, 0, -1.25f), path.GetPointAt(3.5f));
    EXPECT_EQ(3, path.window[0]);
    EXPECT_EQ(0, path.window[1]);
    EXPECT_EQ(1, path.window[2]);
    EXPECT_EQ(2, path.window[3]);
    EXPECT_EQ(1, path.endReached);
    // A closed path keeps the whole parameter, where an open one keeps the fraction.
    EXPECT_FLOAT_EQ(3.5f, path.parameter);
    // Four points give a period of 4, so 7.5 and -0.5 both land on 3.5.
    ExpectNear3(qeFloat3(5, 0, -1.25f), path.GetPointAt(7.5f));
    ExpectNear3(qeFloat3(5, 0, -1.25f), path.GetPointAt(-0.5f));   // negative parameters wrap too
    path.Reset();
}

TEST(QE_SplinePath, LengthsAndConstantSpeed)
{
    CSplinePath path;
    FillLine(path, 4);
    // Open path: segments 1 and 2 are measured (10 units each), the end points are not.
    EXPECT_NEAR(20.0f, path.ComputeLength(), 1e-3f);
    EXPECT_NEAR(20.0f, path.totalLength, 1e-3f);
    // Each length is stored on the point where its segment begins: 10 to 20 on point 1, 20 to 30
    // on point 2.
    const float lengths[] = { 0.0f, 10.0f, 10.0f, 0.0f };
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(lengths[i], path.ControlPoints[i]->length, 1e-3f);
    }
    path.speed = 5.0f;
    path.ComputeSpeedFactors();
    // The factor is speed divided by segment length, 5 / 10 = 0.5. Point 0 has length 0, so its
    // factor is infinite.
    EXPECT_NEAR(0.5f, path.ControlPoints[1]->speedFactor, 1e-5f);
    EXPECT_TRUE(std::isinf(path.ControlPoints[0]->speedFactor));
    path.useSegmentSpeed = 1;
    path.Restart();
    // One time unit at factor 0.5 moves the parameter to 0.5, halfway from 10 to 20. The second
    // step reaches 1.0 and the point at 20.
    path.Advance(1.0f);
    EXPECT_NEAR(0.5f, path.parameter, 1e-5f);
    ExpectNear3(qeFloat3(15, 0, 0), path.currentPoint);
    path.Advance(1.0f);
    EXPECT_NEAR(1.0f, path.parameter, 1e-5f);
    ExpectNear3(qeFloat3(20, 0, 0), path.currentPoint);

    // Closed square: four segments of equal length, each at least its 10-unit chord.
    FillSquare(path);
    // A curve between two points cannot be shorter than the straight line, and the square's
    // symmetry makes all four segments equal.
    const float total = path.ComputeLength();
    for (int i = 0; i < 4; i++) {
        EXPECT_GE(path.ControlPoints[i]->length, 10.0f);
        EXPECT_NEAR(path.ControlPoints[0]->length, path.ControlPoints[i]->length, 1e-3f);
    }
    EXPECT_NEAR(4.0f * path.ControlPoints[0]->length, total, 1e-3f);

    FillLine(path, 2);
    EXPECT_EQ(0.0f, path.ComputeLength());   // an open two-point path has no measured segment
    path.Reset();
}

TEST(QE_SplinePath, RestartStandsOnPointZeroAndTheFirstAdvanceJumpsOntoThePath)
{
    CSplinePath path;
    FillLine(path, 4);
    path.GetPointAt(1.5f);
    path.Restart();
    ExpectNear3(qeFloat3(0, 0, 0), path.currentPoint);
    EXPECT_EQ(0.0f, path.distanceTravelled);
    // Even a zero step evaluates the path at parameter 0, which is point 1. The jump from 0 to 10
    // counts as distance travelled, so code that reads the distance starts with 10 already in it.
    path.Advance(0.0f);
    ExpectNear3(qeFloat3(10, 0, 0), path.currentPoint);
    EXPECT_NEAR(10.0f, path.distanceTravelled, 1e-4f);
    path.Advance(0.5f);   // speed 1: parameter 0.5
    EXPECT_NEAR(15.0f, path.distanceTravelled, 1e-4f);
    path.Reset();
}

TEST(QE_SplinePath, LookAheadPoint)
{
    CSplinePath path;
    FillLine(path, 6);
    path.lookAhead = 1;
    path.GetPointAt(0.5f);
    // On an open path the look-ahead is 0.05 further on: parameter 0.55 gives 10 + 5.5 = 15.5.
    ExpectNear3(qeFloat3(15.5f, 0, 0), path.lookAheadPoint);
    path.GetPointAt(1.98f);   // 0.98 + 0.05 runs into the next segment
    // 1.98 + 0.05 = 2.03, which is 0.03 past point 3 at x = 30, hence 30.3.
    ExpectNear3(qeFloat3(30.3f, 0, 0), path.lookAheadPoint, 2e-3f);

    FillSquare(path);
    path.lookAhead = 1;
    path.GetPointAt(2.25f);
    const qeFloat3 ahead = path.lookAheadPoint;
    CSplinePath plain;
    FillSquare(plain);
    // A closed path looks ahead by 0.01 instead, from 2.25 to 2.26. A second path without
    // look-ahead supplies the expected point.
    ExpectNear3(plain.GetPointAt(2.26f), ahead);
    plain.Reset();
    path.Reset();
}

TEST(QE_SplinePath, ControlPointEditing)
{
    CSplinePath path;
    path.Reset();
    EXPECT_EQ(1, path.startFlag);
    EXPECT_EQ(1.0f, path.speed);
    path.AddControlPoint(qeFloat3(1, 0, 0));
    path.AddControlPoint(qeFloat3(2, 0, 0));
    path.AddControlPoint(qeFloat3(3, 0, 0));
    // Inserting at 0 shifts the others up, giving x = 0, 1, 2, 3, and lastPoint is the index of
    // the last point, not the count.
    path.InsertControlPoint(qeFloat3(0, 0, 0), 0);
    EXPECT_EQ(3, path.lastPoint);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ((float)i, path.ControlPoints[i]->position.x);
    }
    path.InsertControlPoint(qeFloat3(9, 0, 0), 4);   // the count appends
    EXPECT_EQ(9.0f, path.ControlPoints[4]->position.x);
    path.InsertControlPoint(qeFloat3(7, 0, 0), 9);   // beyond: nothing
    EXPECT_EQ(5, path.ControlPointCount());
    EXPECT_EQ(1.0f, path.ControlPoints[0]->speedFactor);

    path.Reset();
    path.AddControlPoint(qeFloat3(1e7f, 0, 0));
    path.AddControlPoint(qeFloat3(5, 0, 0));
    path.AddControlPoint(qeFloat3(-5, 0, 0));
    // Points 1 and 2 are both 5 units away, so a later point must be strictly nearer to win.
    EXPECT_EQ(1, path.FindNearestControlPoint(qeFloat3(0, 0, 0)));   // tie: the lower index
    path.Reset();
    path.AddControlPoint(qeFloat3(2e6f, 0, 0));
    path.AddControlPoint(qeFloat3(3e6f, 0, 0));
    EXPECT_EQ(0, path.FindNearestControlPoint(qeFloat3(0, 0, 0)));
    path.ReleaseControlPoints();
    // An empty path also answers 0, so callers must check the count before using the result as an
    // index.
    EXPECT_EQ(0, path.FindNearestControlPoint(qeFloat3(0, 0, 0)));
}

TEST(QE_SplinePath, DegeneratePathsNeverGiveNaN)
{
    CSplinePath path;
    path.Reset();
    // A recognisable position, so that a Restart or Advance without points can be seen to leave it
    // alone.
    path.currentPoint = qeFloat3(4, 5, 6);
    path.Restart();   // no point 0 to read
    ExpectNear3(qeFloat3(4, 5, 6), path.currentPoint);
    path.ComputeSpeedFactors();
    EXPECT_EQ(0.0f, path.totalLength);
    path.useSegmentSpeed = 1;
    ExpectNear3(qeFloat3(4, 5, 6), path.Advance(1.0f));

    path.AddControlPoint(qeFloat3(1, 1, 1));   // one point never moves
    path.Restart();
    ExpectNear3(qeFloat3(1, 1, 1), path.Advance(3.0f));
    ExpectNear3(qeFloat3(1, 1, 1), path.GetPointAt(2.0f));

    // Zero total length, open and closed: infinite segment rates, finite points.
    for (int isClosed = 0; isClosed < 2; isClosed++) {
        path.Reset();
        for (int i = 0; i < 4; i++) {
            path.AddControlPoint(qeFloat3(0, 0, 0));
        }
        path.closed = (uint8_t)isClosed;
        path.ComputeSpeedFactors();
        EXPECT_EQ(0.0f, path.totalLength);
        for (uint32_t i = 0; i < path.ControlPoints.ElementNum(); i++) {
            // Infinity is accepted here, as speed over a zero length gives it; NaN is not.
            EXPECT_FALSE(std::isnan(path.ControlPoints[i]->speedFactor));
        }
        path.useSegmentSpeed = 1;
        path.Restart();
        // Each step starts from the state the last one left, so a NaN or infinity produced once
        // would carry into later steps.
        for (int step = 0; step < 10; step++) {
            path.Advance(0.1f);
            ASSERT_TRUE(IsFinite3(path.currentPoint)) << isClosed << " step " << step;
            ASSERT_TRUE(std::isfinite(path.parameter)) << isClosed << " step " << step;
            ASSERT_TRUE(std::isfinite(path.distanceTravelled));
        }
    }

    // A stale window after the points were replaced, and a NaN parameter.
    FillLine(path, 8);
    // Leaves a window reaching up to index 7. Only two points exist after the replacement, so the
    // next Advance must not use those indices.
    path.GetPointAt(5.5f);
    path.ReleaseControlPoints();
    path.AddControlPoint(qeFloat3(0, 0, 0));
    path.AddControlPoint(qeFloat3(1, 0, 0));
    path.useSegmentSpeed = 1;
    EXPECT_TRUE(IsFinite3(path.Advance(0.1f)));
    const qeFloat3 before = path.currentPoint;
    // A NaN parameter leaves the current point as it was.
    ExpectNear3(before, path.GetPointAt(NAN));
    path.Reset();
}
