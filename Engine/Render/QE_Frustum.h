#pragma once
// The camera frustum and its visibility tests, the mouse pick ray and the projection of
// points to the screen, ray and segment intersections, and a few small geometric
// helpers (easing curves, random points, angles). Pure computations: nothing here
// allocates, locks or logs; only RandomPointAround and SeedRandom touch the process-wide
// pseudo-random generator.

#include "QE_Math.h"

#include <d3d11.h>
#include <cstdint>

// Plane i is (Normals[i], Distances[i]); a point p is inside it when
// dot(normal, p) + distance > 0. Order: left, right, bottom, top, near, far.
struct Frustum {
    qeFloat3 Normals[6];
    float    Distances[6];
};

enum FrustumPlane { FRUSTUM_LEFT, FRUSTUM_RIGHT, FRUSTUM_BOTTOM, FRUSTUM_TOP, FRUSTUM_NEAR, FRUSTUM_FAR };

// Planes in the space the matrix maps from (a projection gives view space, a view x
// projection world space), normalised so that plane values are signed distances.
bool BuildFrustumFromMatrix(Frustum* frustum, const qeMatrix& m);

// The far plane is never tested: far cuts are the caller's, by distance or detail level.
bool IsSphereInFrustum(const Frustum& frustum, const qeFloat3& centre, float radius);
bool IsPointInFrustum(const Frustum& frustum, const qeFloat3& point);
bool IsBoxInFrustum(const Frustum& frustum, const qeFloat3& position, const AABB& box);   // corners + position
bool IsBoxCornersInFrustum(const Frustum& frustum, const AABB& box);

// Direction (not normalised) of the ray through viewport pixel (x, y); its origin is the
// inverse view's translation. The viewport's top-left offsets are not applied.
qeFloat3 GetPickRayDirection(float x, float y, const D3D11_VIEWPORT& viewport, const qeMatrix& projection,
                             const qeMatrix& view);
// Pixel position of a point; (0, 0) when the projection is not finite (a point on the
// eye plane). Points behind the eye come out mirrored.
qeFloat2 ProjectPointToScreen(const qeFloat3& point, const D3D11_VIEWPORT& viewport, const qeMatrix& projection,
                              const qeMatrix& view, const qeMatrix& world);

// The infinite line through p1 and p2; a grazing line is a miss (t1 = t2 = 0).
bool  IntersectLineSphere(const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& centre, float radius, float* t1,
                          float* t2);
// A ray test from start towards end unless either end is inside the box: a hit beyond
// the end point still counts.
bool  IntersectSegmentBox(const AABB& box, qeFloat3 start, qeFloat3 end);
bool  IntersectSegmentTriangle(const qeFloat3& a, const qeFloat3& b, const qeFloat3& k0, const qeFloat3& k1,
                               const qeFloat3& k2, qeFloat3* hit);
// Distance between the closest points of two infinite lines; point gets the one on the first.
float GetClosestPointsOfTwoLines(const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& q1, const qeFloat3& q2,
                                 qeFloat3* point);

qeFloat3 RandomPointAround(const qeFloat3& centre, float minimumDistance, float maximumDistance);
float    AngleBetweenVectors(const qeFloat3& a, const qeFloat3& b);
float    GetDirectionIndexAngle(int32_t index);
void     SeedRandom(uint32_t seed);
