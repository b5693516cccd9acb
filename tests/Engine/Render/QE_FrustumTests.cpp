/*
 * Checks the frustum planes and the culling tests, the conversions between screen pixels and rays,
 * the intersection routines and a few small math helpers. The frustum tests turn a matrix into
 * planes first and then ask about points, spheres or boxes against them. The picking tests start
 * from a projection matrix and a viewport, go from pixel to ray, and in one case back to the
 * pixel. Expected values are worked out by hand from simple shapes, so a failure points at a
 * convention such as a plane's sign or a boundary rule. The tests share one identity matrix, which
 * they only read.
 */
#include <gtest/gtest.h>

#include "QE_Frustum.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <cmath>

namespace {

// The initialiser runs during static initialisation, so the environment is handed over before main
// starts the tests.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const float EPS = 1e-4f;

// Builds the matrix on the first call and returns the same pointer from then on. It is never
// deleted, and callers must not write through it, since a change would reach the tests that run
// later.
qeMatrix* Identity()
{
    static qeMatrix* identity = nullptr;
    if (!identity) {
        identity = new qeMatrix;
        MakeIdentityMatrix(*identity);
    }
    return identity;
}

TEST(Frustum, IdentityMatrixGivesTheUnitClipBox)
{
    Frustum f;
    EXPECT_TRUE(BuildFrustumFromMatrix(&f, *Identity()));
    struct Plane {
        int   Index;
        float Nx, Ny, Nz, D;
    };
    // Normals point inwards, so a point p is inside a plane when Normal·p + D is not negative. The
    // left plane reads x + 1 >= 0 and the right one -x + 1 >= 0. Depth runs from 0 to 1 and not
    // from -1, which is why the near plane has D = 0.
    const Plane planes[] = {
        { FRUSTUM_LEFT, 1, 0, 0, 1 },  { FRUSTUM_RIGHT, -1, 0, 0, 1 }, { FRUSTUM_BOTTOM, 0, 1, 0, 1 },
        { FRUSTUM_TOP, 0, -1, 0, 1 },  { FRUSTUM_NEAR, 0, 0, 1, 0 },   { FRUSTUM_FAR, 0, 0, -1, 1 },
    };
    for (const Plane& p : planes) {
        EXPECT_NEAR(f.Normals[p.Index].x, p.Nx, EPS) << p.Index;
        EXPECT_NEAR(f.Normals[p.Index].y, p.Ny, EPS) << p.Index;
        EXPECT_NEAR(f.Normals[p.Index].z, p.Nz, EPS) << p.Index;
        EXPECT_NEAR(f.Distances[p.Index], p.D, EPS) << p.Index;
    }
}

TEST(Frustum, PointAndSphereCases)
{
    Frustum f;
    BuildFrustumFromMatrix(&f, *Identity());
    struct PointCase {
        qeFloat3 Point;
        bool     Inside;
    };
    // A plane distance of exactly 0 counts as inside for points: (-1, 0, 0.5) gives -1 + 1 = 0 on
    // the left plane. At x = 1.01 the right plane gives -1.01 + 1 = -0.01, which is enough to
    // reject.
    const PointCase points[] = {
        { qeFloat3(0, 0, 5), true },          // beyond the far plane: far is not tested
        { qeFloat3(0, 0, -0.1f), false },     // behind the near plane
        { qeFloat3(-1, 0, 0.5f), true },      // on the left plane
        { qeFloat3(1.01f, 0, 0.5f), false },
        { qeFloat3(0, -1.01f, 0.5f), false },
        { qeFloat3(0, 1.01f, 0.5f), false },
    };
    for (const PointCase& c : points) {
        EXPECT_EQ(IsPointInFrustum(f, c.Point), c.Inside) << c.Point.x << " " << c.Point.y << " " << c.Point.z;
    }
    struct SphereCase {
        qeFloat3 Centre;
        float    Radius;
        bool     Inside;
    };
    // A sphere stays in until its centre lies more than one radius behind a plane. At x = -2 the
    // left distance is -1, equal to -Radius, and passes; at x = -2.001 it is -1.001 and fails. The
    // last case lies 49 units beyond the far plane and passes, so spheres ignore that plane just
    // as points do.
    const SphereCase spheres[] = {
        { qeFloat3(-2.0f, 0, 0.5f), 1.0f, true },      // touches the left plane from outside
        { qeFloat3(-2.001f, 0, 0.5f), 1.0f, false },
        { qeFloat3(0, 0, -0.5f), 0.6f, true },        // reaches over the near plane
        { qeFloat3(0, 0, 50.0f), 0.1f, true },        // far away, still in
    };
    for (const SphereCase& c : spheres) {
        EXPECT_EQ(IsSphereInFrustum(f, c.Centre, c.Radius), c.Inside) << c.Centre.x;
    }
}

TEST(Frustum, BoxCases)
{
    Frustum f;
    BuildFrustumFromMatrix(&f, *Identity());
    // Every corner exactly on the left plane x = -1: outside for the box test, while
    // the same corners are inside as points.
    AABB onPlane(qeFloat3(-1, 0, 0.5f), qeFloat3(0, 0.5f, 0.25f));
    // The half extent of 0 in x flattens the box, so its corners all have a left distance of -1 +
    // 1 = 0. With y within ±0.5 and z from 0.25 to 0.75, no other plane can be the one that
    // rejects it. A box therefore needs a corner strictly in front of the plane.
    EXPECT_FALSE(IsBoxInFrustum(f, qeFloat3(), onPlane));
    EXPECT_FALSE(IsBoxCornersInFrustum(f, onPlane));
    for (int c = 0; c < 8; c++) {
        EXPECT_TRUE(IsPointInFrustum(f, onPlane.Corners[c]));
    }
    struct Case {
        qeFloat3 Position;
        qeFloat3 Centre;
        bool     Inside;
    };
    const qeFloat3 half(0.5f, 0.5f, 0.5f);
    // The position is added to the box before the test: centre -3 plus position 3 puts it back at
    // x = 0. The straddling box starts at 1.4 - 0.5 = 0.9, just inside x = 1, and one such side is
    // enough. The last one ends at z = -0.6 + 0.5 = -0.1, still behind the near plane.
    const Case cases[] = {
        { qeFloat3(), qeFloat3(0, 0, 0.5f), true },
        { qeFloat3(), qeFloat3(-3, 0, 0.5f), false },
        { qeFloat3(3, 0, 0), qeFloat3(-3, 0, 0.5f), true },    // moved into view by the position
        { qeFloat3(), qeFloat3(1.4f, 0, 0.5f), true },         // straddles the right plane
        { qeFloat3(), qeFloat3(0, 0, -0.6f), false },          // wholly behind the near plane
    };
    for (const Case& c : cases) {
        AABB box(c.Centre, half);
        EXPECT_EQ(IsBoxInFrustum(f, c.Position, box), c.Inside) << c.Centre.x << " +" << c.Position.x;
    }
    // Corner order: bottom face circles first, then the top face.
    AABB unit(qeFloat3(0, 0, 0), qeFloat3(1, 2, 3));
    // Corners c and c + 4 differ only in the sign of y. The three half extents are different
    // numbers, so swapped axes would show up here.
    const float corners[8][3] = { { -1, -2, -3 }, { 1, -2, -3 }, { 1, -2, 3 }, { -1, -2, 3 },
                                  { -1, 2, -3 },  { 1, 2, -3 },  { 1, 2, 3 },  { -1, 2, 3 } };
    for (int c = 0; c < 8; c++) {
        qeFloat3 corner = unit.GetCorner(c);
        // Exact comparison is fine because the coordinates are small whole numbers, which floats
        // hold without rounding.
        EXPECT_EQ(corner, qeFloat3(corners[c][0], corners[c][1], corners[c][2])) << c;
        EXPECT_EQ(unit.Corners[c], corner);
    }
}

TEST(Frustum, CameraViewProjectionCullsInWorldSpace)
{
    CCamera* camera = new CCamera;
    // Projection and view are both set before ViewProjection is read, because the planes are taken
    // from that combined matrix and so come out in world space.
    SetCameraProjection(camera, QE_PIDIV2, 1.0f, 1.0f, 100.0f);
    SetCameraLookTo(camera, qeFloat3(10, 0, 0), qeFloat3(1, 0, 0), qeFloat3(0, 1, 0));
    Frustum f;
    BuildFrustumFromMatrix(&f, camera->ViewProjection);
    // 90 degrees: the side planes run at 45 degrees from the view direction.
    EXPECT_TRUE(IsPointInFrustum(f, qeFloat3(20, 0, 0)));
    // The eye is at x = 10, so x = 20 is a depth of 10, where the half height is 10 * tan(45°) =
    // 10. That puts 9.9 inside and 10.1 outside.
    EXPECT_TRUE(IsPointInFrustum(f, qeFloat3(20, 9.9f, 0)));
    EXPECT_FALSE(IsPointInFrustum(f, qeFloat3(20, 10.1f, 0)));
    EXPECT_FALSE(IsPointInFrustum(f, qeFloat3(5, 0, 0)));        // behind the eye
    EXPECT_FALSE(IsPointInFrustum(f, qeFloat3(10.5f, 0, 0)));    // before the near plane
    // This also pins that the planes are normalised. The projection scales depth by 100 / 99, so
    // an unscaled plane would give about -11.11 instead of -11.
    EXPECT_NEAR(f.Distances[FRUSTUM_NEAR], -11.0f, EPS);          // x > 11 in world space
    delete camera;
}

TEST(Picking, RaysThroughKnownScreenPoints)
{
    qeMatrix* projection = new qeMatrix;
    MatrixPerspectiveFovLH(*projection, QE_PIDIV2, 2.0f, 1.0f, 100.0f);   // m00 0.5, m11 1
    const D3D11_VIEWPORT viewport = { 0, 0, 200, 100, 0, 1 };
    struct Case {
        float X, Y;
        float Dx, Dy, Dz;
    };
    // A pixel maps to ((2X / 200 - 1) / m00, (1 - 2Y / 100) / m11, 1). For (150, 50) that is 0.5 /
    // 0.5 = 1 in x and 0 in y. Screen y grows downwards, hence the flipped sign. The direction is
    // not normalised: its depth part stays 1.
    const Case cases[] = {
        { 100, 50, 0, 0, 1 },      // centre
        { 200, 0, 2, 1, 1 },       // top-right corner
        { 0, 100, -2, -1, 1 },     // bottom-left corner
        { 150, 50, 1, 0, 1 },
    };
    for (const Case& c : cases) {
        qeFloat3 d = GetPickRayDirection(c.X, c.Y, viewport, *projection, *Identity());
        EXPECT_NEAR(d.x, c.Dx, EPS) << c.X << "," << c.Y;
        EXPECT_NEAR(d.y, c.Dy, EPS) << c.X << "," << c.Y;
        EXPECT_NEAR(d.z, c.Dz, EPS) << c.X << "," << c.Y;
    }

    // A camera at (1, 2, 3) looking along +x: camera x is world -z, camera z world +x.
    CCamera* camera = new CCamera;
    SetCameraLookTo(camera, qeFloat3(1, 2, 3), qeFloat3(1, 0, 0), qeFloat3(0, 1, 0));
    // The camera-space direction for this corner is (2, 1, 1). Camera x turns into -2 in world z
    // and camera z into 1 in world x, giving (1, 1, -2). The eye position must not leak into a
    // direction.
    qeFloat3 d = GetPickRayDirection(200, 0, viewport, *projection, camera->View);
    EXPECT_NEAR(d.x, 1.0f, EPS);
    EXPECT_NEAR(d.y, 1.0f, EPS);
    EXPECT_NEAR(d.z, -2.0f, EPS);
    // The point along that ray projects back to the pixel it came from.
    qeFloat2 pixel = ProjectPointToScreen(qeFloat3(1, 2, 3) + d * 7.0f, viewport, *projection, camera->View,
                                          *Identity());
    // The point is (8, 9, -11), which is (14, 7, 7) in camera space. Its clip x and y are both 7
    // with w = 7, so the factor 7 cancels in the divide. The tolerance is wider because these are
    // pixels, with values up to 200.
    EXPECT_NEAR(pixel.x, 200.0f, 1e-2f);
    EXPECT_NEAR(pixel.y, 0.0f, 1e-2f);
    delete camera;
    delete projection;
}

TEST(Picking, ProjectionToTheScreen)
{
    qeMatrix* projection = new qeMatrix;
    MatrixPerspectiveFovLH(*projection, QE_PIDIV2, 2.0f, 1.0f, 100.0f);
    const D3D11_VIEWPORT viewport = { 10, 20, 200, 100, 0, 1 };
    struct Case {
        qeFloat3 Point;
        float    X, Y;
    };
    // Clip (1, 1) is the top-right corner: 10 + 200 = 210 across and 20 + 0 = 20 down. With w = 0
    // there is no quotient to form, and the expected answer is plain (0, 0), without the viewport
    // offsets of 10 and 20.
    const Case cases[] = {
        { qeFloat3(0, 0, 10), 110, 70 },       // centre, moved by the top-left offsets
        { qeFloat3(20, 10, 10), 210, 20 },     // clip (1, 1)
        { qeFloat3(0, 0, 0), 0, 0 },           // on the eye plane: w = 0
    };
    for (const Case& c : cases) {
        qeFloat2 p = ProjectPointToScreen(c.Point, viewport, *projection, *Identity(), *Identity());
        EXPECT_NEAR(p.x, c.X, 1e-3f) << c.Point.x;
        EXPECT_NEAR(p.y, c.Y, 1e-3f) << c.Point.x;
    }
    delete projection;
}

TEST(Intersections, SegmentAndTriangle)
{
    const qeFloat3 k0(0, 0, 0), k1(1, 0, 0), k2(0, 1, 0);
    struct Case {
        qeFloat3 A, B;
        bool     Hit;
        qeFloat3 Point;
    };
    // The end points must lie strictly on opposite sides of the plane, so touching it with B is a
    // miss, while a crossing on the triangle's edge is a hit. The second case crosses a quarter of
    // the way along: 1 - 4 * 0.25 = 0.
    const Case cases[] = {
        { qeFloat3(0.25f, 0.25f, -1), qeFloat3(0.25f, 0.25f, 1), true, qeFloat3(0.25f, 0.25f, 0) },
        { qeFloat3(0.25f, 0.25f, 1), qeFloat3(0.25f, 0.25f, -3), true, qeFloat3(0.25f, 0.25f, 0) },
        { qeFloat3(0.25f, 0.25f, -1), qeFloat3(0.25f, 0.25f, 0), false, qeFloat3() },   // ends on the plane
        { qeFloat3(0.25f, 0.25f, 1), qeFloat3(0.25f, 0.25f, 2), false, qeFloat3() },    // one side
        { qeFloat3(2, 2, -1), qeFloat3(2, 2, 1), false, qeFloat3() },                     // beside it
        { qeFloat3(0.5f, 0, -1), qeFloat3(0.5f, 0, 1), true, qeFloat3(0.5f, 0, 0) },      // on an edge
    };
    for (const Case& c : cases) {
        // The start value matches none of the expected points, so a hit that leaves the output
        // unwritten fails below.
        qeFloat3 hit(9, 9, 9);
        EXPECT_EQ(IntersectSegmentTriangle(c.A, c.B, k0, k1, k2, &hit), c.Hit) << c.A.x << " " << c.B.z;
        if (c.Hit) {
            EXPECT_NEAR(hit.x, c.Point.x, EPS);
            EXPECT_NEAR(hit.y, c.Point.y, EPS);
            EXPECT_NEAR(hit.z, c.Point.z, EPS);
        }
        // Winding does not matter.
        qeFloat3 reversed;
        EXPECT_EQ(IntersectSegmentTriangle(c.A, c.B, k0, k2, k1, &reversed), c.Hit);
    }
    qeFloat3 unused;
    // The three corners lie on one line, so the triangle has no area and no normal. The segment
    // runs right through k0 and still has to miss.
    EXPECT_FALSE(IntersectSegmentTriangle(qeFloat3(0, 0, -1), qeFloat3(0, 0, 1), k0, k1, qeFloat3(2, 0, 0), &unused));
}

TEST(Intersections, SegmentAndBox)
{
    AABB box(qeFloat3(0, 0, 0), qeFloat3(1, 1, 1));
    struct Case {
        qeFloat3 Start, End;
        bool     Hit;
    };
    // The end point only gives the direction; the hit may lie beyond it but not behind the start.
    // From (5, 0, 0) to (2, 0, 0) the face x = 1 is reached at 4/3 of the segment. Pointing to (6,
    // 0, 0) it would be at -4, which is refused.
    const Case cases[] = {
        { qeFloat3(0.5f, 0, 0), qeFloat3(50, 50, 50), true },   // start inside
        { qeFloat3(5, 0, 0), qeFloat3(0, 0, 0.5f), true },      // end inside
        { qeFloat3(5, 0, 0), qeFloat3(2, 0, 0), true },         // ends 1 unit short: a ray test
        { qeFloat3(5, 0, 0), qeFloat3(6, 0, 0), false },        // pointing away
        { qeFloat3(5, 5, 0), qeFloat3(4, 5, 0), false },        // passes above
        { qeFloat3(0, 0, -5), qeFloat3(0.1f, 0.1f, -4), true }, // through the z-min face at (0.4, 0.4)
        { qeFloat3(0, 0, -5), qeFloat3(0.5f, 0.5f, -4), false }, // crosses z = -1 at (2, 2): beside it
        { qeFloat3(3, 3, 3), qeFloat3(2, 2, 2), true },         // towards a corner
        { qeFloat3(0, 5, 0), qeFloat3(0, 3, 0), true },         // down through y-max
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntersectSegmentBox(box, c.Start, c.End), c.Hit)
            << c.Start.x << "," << c.Start.y << "," << c.Start.z;
    }
}

TEST(Intersections, LineAndSphere)
{
    float t1 = -1, t2 = -1;
    // The parameters are fractions of the way from the first point to the second, larger one
    // first. Here x = -5 + 10t, so 0.6 gives 1 and 0.4 gives -1.
    EXPECT_TRUE(IntersectLineSphere(qeFloat3(-5, 0, 0), qeFloat3(5, 0, 0), qeFloat3(0, 0, 0), 1.0f, &t1, &t2));
    EXPECT_NEAR(t1, 0.6f, 1e-5f);   // point x = 1
    EXPECT_NEAR(t2, 0.4f, 1e-5f);   // point x = -1
    EXPECT_TRUE(IntersectLineSphere(qeFloat3(0, 10, 3), qeFloat3(0, 20, 3), qeFloat3(0, 0, 3), 2.0f, &t1, &t2));
    // The line is not limited to its two points: y = 10 + 10t reaches the sphere's surface at y =
    // 2 and y = -2, both before the start.
    EXPECT_NEAR(t1, -0.8f, 1e-5f);
    EXPECT_NEAR(t2, -1.2f, 1e-5f);
    // Tangent line: a miss with both parameters 0.
    t1 = t2 = -1;
    // The parameters start at -1, so the zeros below prove that a miss writes them.
    EXPECT_FALSE(IntersectLineSphere(qeFloat3(-5, 1, 0), qeFloat3(5, 1, 0), qeFloat3(0, 0, 0), 1.0f, &t1, &t2));
    EXPECT_EQ(t1, 0.0f);
    EXPECT_EQ(t2, 0.0f);
    EXPECT_FALSE(IntersectLineSphere(qeFloat3(-5, 3, 0), qeFloat3(5, 3, 0), qeFloat3(0, 0, 0), 1.0f, &t1, &t2));
}

TEST(Intersections, ClosestPointsOfTwoLines)
{
    struct Case {
        qeFloat3 P1, P2, Q1, Q2;
        float    Distance;
        qeFloat3 Point;
    };
    // The point returned lies on the first line, and both lines are endless: in the second case it
    // is at x = 3, past P2 at x = 2. Parallel lines have no single closest point, and the expected
    // choice is P1.
    const Case cases[] = {
        { qeFloat3(0, 0, 0), qeFloat3(1, 0, 0), qeFloat3(0, 1, 1), qeFloat3(0, 1, 2), 1.0f, qeFloat3(0, 0, 0) },
        { qeFloat3(0, 0, 0), qeFloat3(2, 0, 0), qeFloat3(3, -1, 5), qeFloat3(3, 1, 5), 5.0f, qeFloat3(3, 0, 0) },
        { qeFloat3(0, 0, 0), qeFloat3(1, 0, 0), qeFloat3(0, 2, 0), qeFloat3(1, 2, 0), 2.0f, qeFloat3(0, 0, 0) },  // parallel
        { qeFloat3(4, 1, 1), qeFloat3(6, 1, 1), qeFloat3(5, 0, 1), qeFloat3(5, 3, 1), 0.0f, qeFloat3(5, 1, 1) },  // crossing
    };
    for (const Case& c : cases) {
        qeFloat3 point;
        EXPECT_NEAR(GetClosestPointsOfTwoLines(c.P1, c.P2, c.Q1, c.Q2, &point), c.Distance, EPS);
        EXPECT_NEAR(point.x, c.Point.x, EPS);
        EXPECT_NEAR(point.y, c.Point.y, EPS);
        EXPECT_NEAR(point.z, c.Point.z, EPS);
    }
}

TEST(Helpers, AnglesAndRandomPoints)
{
    EXPECT_NEAR(AngleBetweenVectors(qeFloat3(1, 0, 0), qeFloat3(0, 2, 0)), QE_PIDIV2, EPS);
    // The tolerance is wider here because a cosine near 1 barely changes with the angle. A
    // rounding error of 1e-7 in it already means about 0.00045 radians.
    EXPECT_NEAR(AngleBetweenVectors(qeFloat3(1, 1, 0), qeFloat3(3, 3, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleBetweenVectors(qeFloat3(1, 0, 0), qeFloat3(-4, 0, 0)), QE_PI, EPS);

    // An odd index is the direction opposite to the even index before it, so the angles do not
    // rise with the index.
    const float angles[8] = { 0, QE_PI, QE_PI / 2, 3 * QE_PI / 2, QE_PI / 4, 5 * QE_PI / 4, 3 * QE_PI / 4, 7 * QE_PI / 4 };
    for (int i = 0; i < 8; i++) {
        EXPECT_NEAR(GetDirectionIndexAngle(i), angles[i], EPS);
        EXPECT_NEAR(GetDirectionIndexAngle(i + 8), angles[i], EPS);
        // A negative index loses its sign and does not wrap round: -1 gives the angle of 1, which
        // is pi, not that of 7.
        EXPECT_NEAR(GetDirectionIndexAngle(-i), angles[i], EPS);
    }

    SeedRandom(1234);
    const qeFloat3 centre(10, 20, 30);
    qeFloat3 first = RandomPointAround(centre, 2.0f, 5.0f);
    for (int i = 0; i < 200; i++) {
        float distance = DistanceFloat3(RandomPointAround(centre, 2.0f, 5.0f), centre);
        EXPECT_GE(distance, 2.0f - EPS);
        EXPECT_LE(distance, 5.0f + EPS);
    }
    // Seeding again must come right before the draw, since the loop has moved the generator on.
    // The first point after each seeding is then the same to the last bit.
    SeedRandom(1234);
    EXPECT_EQ(RandomPointAround(centre, 2.0f, 5.0f), first);   // the same seed repeats
}

} // namespace
