/*
 * Turns a matrix into six planes, tests spheres, points and boxes against them, maps between
 * viewport pixels and space, and intersects lines and segments with simple shapes.
 * BuildFrustumFromMatrix must fill a Frustum before a visibility test reads it, because the tests
 * go through PlaneValue, which relies on the unit normals SetPlane leaves. Points are row vectors,
 * so clip coordinates come from matrix columns. Nothing is kept between calls but the C runtime's
 * random sequence, which SeedRandom starts and RandomPointAround draws from.
 */
#include "QE_Frustum.h"

#include <cmath>
#include <cstdlib>

// Column k of m: the plane (m[0][k], m[1][k], m[2][k]) with distance m[3][k].
static qeFloat4 Column(const qeMatrix& m, int k)
{
    return qeFloat4(m.m[0][k], m.m[1][k], m.m[2][k], m.m[3][k]);
}

// Normal and distance are divided by the same length, which leaves the plane where it is: (0, 0,
// 2) with -4 becomes (0, 0, 1) with -2. The normal must not be zero.
static void SetPlane(Frustum* frustum, int index, const qeFloat4& plane)
{
    const qeFloat3 normal(plane.x, plane.y, plane.z);
    const float scale = 1.0f / LengthFloat3(normal);
    frustum->Normals[index] = normal * scale;
    frustum->Distances[index] = plane.w * scale;
}

// A point is in the clip volume when -w <= x <= w, -w <= y <= w and 0 <= z <= w; each inequality,
// written as a sum of columns that must not be negative, is one plane. The near plane is z alone
// because Direct3D depth starts at 0.
bool BuildFrustumFromMatrix(Frustum* frustum, const qeMatrix& m)
{
    const qeFloat4 x = Column(m, 0), y = Column(m, 1), z = Column(m, 2), w = Column(m, 3);
    SetPlane(frustum, FRUSTUM_LEFT, x + w);
    SetPlane(frustum, FRUSTUM_RIGHT, w - x);
    SetPlane(frustum, FRUSTUM_BOTTOM, y + w);
    SetPlane(frustum, FRUSTUM_TOP, w - y);
    SetPlane(frustum, FRUSTUM_NEAR, z);
    SetPlane(frustum, FRUSTUM_FAR, w - z);
    return true;
}

// Signed distance of p to plane i (for the unit normals the builder makes).
static float PlaneValue(const Frustum& frustum, int i, const qeFloat3& p)
{
    const qeFloat3& normal = frustum.Normals[i];
    // With a unit normal this equals dot(normal, p) + distance; a normal of another length would
    // scale the distance by its square.
    return DotFloat3(normal, p + normal * frustum.Distances[i]);
}

const int TESTED_PLANES = 5;   // left, right, bottom, top, near

bool IsSphereInFrustum(const Frustum& frustum, const qeFloat3& centre, float radius)
{
    for (int i = 0; i < TESTED_PLANES; i++) {
        // With radius 2 a centre at -1.5 passes and one at -2.5 is rejected. Each plane is judged
        // alone, so a sphere just outside a corner can still pass.
        if (PlaneValue(frustum, i, centre) < -radius) {
            return false;
        }
    }
    return true;
}

bool IsPointInFrustum(const Frustum& frustum, const qeFloat3& point)
{
    for (int i = 0; i < TESTED_PLANES; i++) {
        // A point exactly on a plane passes here, unlike a box corner.
        if (PlaneValue(frustum, i, point) < 0.0f) {
            return false;
        }
    }
    return true;
}

/*
================
IsBoxInFrustum

Conservative: a box is rejected only when all eight corners lie outside one plane, so a
box outside near a frustum edge can still pass. A corner exactly on a plane does not
count as inside.
================
*/
bool IsBoxInFrustum(const Frustum& frustum, const qeFloat3& position, const AABB& box)
{
    for (int i = 0; i < TESTED_PLANES; i++) {
        bool anyInside = false;
        for (int c = 0; c < 8 && !anyInside; c++) {
            anyInside = PlaneValue(frustum, i, box.Corners[c] + position) > 0.0f;
        }
        if (!anyInside) {
            return false;
        }
    }
    return true;
}

// The test of IsBoxInFrustum for corners that are already in the frustum's space.
bool IsBoxCornersInFrustum(const Frustum& frustum, const AABB& box)
{
    for (int i = 0; i < TESTED_PLANES; i++) {
        int inside = 0;
        for (int c = 0; c < 8; c++) {
            if (PlaneValue(frustum, i, box.Corners[c]) > 0.0f) {
                inside++;
            }
        }
        if (inside == 0) {
            return false;
        }
    }
    return true;
}

qeFloat3 GetPickRayDirection(float x, float y, const D3D11_VIEWPORT& viewport, const qeMatrix& projection,
                             const qeMatrix& view)
{
    // From pixel to view space at depth 1: in a viewport 800 wide, x = 600 gives 2 * 600 / 800 - 1
    // = 0.5, which is then divided by the projection's x scale. y changes sign because pixel rows
    // grow downwards.
    const float vx = (2.0f * x / viewport.Width - 1.0f) / projection.m[0][0];
    const float vy = -(2.0f * y / viewport.Height - 1.0f) / projection.m[1][1];
    qeMatrix inverse;
    InvertMatrix(inverse, view);
    const qeFloat3 row0(inverse.m[0][0], inverse.m[0][1], inverse.m[0][2]);
    const qeFloat3 row1(inverse.m[1][0], inverse.m[1][1], inverse.m[1][2]);
    const qeFloat3 row2(inverse.m[2][0], inverse.m[2][1], inverse.m[2][2]);
    return row0 * vx + row1 * vy + row2;
}

qeFloat2 ProjectPointToScreen(const qeFloat3& point, const D3D11_VIEWPORT& viewport, const qeMatrix& projection,
                              const qeMatrix& view, const qeMatrix& world)
{
    qeMatrix worldView, all;
    MatrixMultiply(worldView, world, view);
    MatrixMultiply(all, worldView, projection);
    const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), all);
    const float cx = clip.x / clip.w;
    const float cy = clip.y / clip.w;
    const float halfWidth = viewport.Width * 0.5f;
    const float halfHeight = viewport.Height * 0.5f;
    const float sx = cx * halfWidth + viewport.TopLeftX + halfWidth;
    const float sy = -cy * halfHeight + viewport.TopLeftY + halfHeight;
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        return qeFloat2(0.0f, 0.0f);
    }
    return qeFloat2(sx, sy);
}

/*
================
IntersectLineSphere

Solved in double precision; a discriminant below 2e-4 is a miss, so a line that only
grazes the sphere never counts.
================
*/
bool IntersectLineSphere(const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& centre, float radius, float* t1,
                         float* t2)
{
    const double dx = (double)p2.x - p1.x, dy = (double)p2.y - p1.y, dz = (double)p2.z - p1.z;
    const double qa = dx * dx + dy * dy + dz * dz;
    const double qb = 2.0 * (((double)p1.x - centre.x) * dx + ((double)p1.y - centre.y) * dy +
                             ((double)p1.z - centre.z) * dz);
    const double centreSq = (double)centre.x * centre.x + (double)centre.y * centre.y + (double)centre.z * centre.z;
    const double p1Sq = (double)p1.x * p1.x + (double)p1.y * p1.y + (double)p1.z * p1.z;
    const double centreDotP1 = (double)centre.x * p1.x + (double)centre.y * p1.y + (double)centre.z * p1.z;
    const double qc = centreSq + p1Sq - 2.0 * centreDotP1 - (double)radius * radius;
    const double disc = qb * qb - 4.0 * qa * qc;
    // Equal points p1 and p2 make qa, qb and disc zero, so they leave here before the division by
    // qa.
    if (disc < 2e-4) {
        *t1 = 0.0f;
        *t2 = 0.0f;
        return false;
    }
    // t is 0 at p1 and 1 at p2, and t1 is the farther root. The line from (0, 0, 0) through (1, 0,
    // 0) and a sphere of radius 1 at (5, 0, 0) give qa = 1, qb = -10, qc = 24, disc = 4, so t1 = 6
    // and t2 = 4.
    const double root = sqrt(disc);
    *t1 = (float)((root - qb) / (2.0 * qa));
    *t2 = (float)((-qb - root) / (2.0 * qa));
    return true;
}

static bool InsideBox(const qeFloat3& p, const qeFloat3& centre, const qeFloat3& half, float margin)
{
    return fabsf(p.x - centre.x) <= half.x + margin && fabsf(p.y - centre.y) <= half.y + margin &&
           fabsf(p.z - centre.z) <= half.z + margin;
}

bool IntersectSegmentBox(const AABB& box, qeFloat3 start, qeFloat3 end)
{
    const qeFloat3& centre = box.Centre;
    const qeFloat3& half = box.HalfSize;
    if (InsideBox(start, centre, half, 0.0f) || InsideBox(end, centre, half, 0.0f)) {
        return true;
    }
    const qeFloat3 dir = NormalizeFloat3(end - start);
    const qeFloat3 low = centre - half;
    const qeFloat3 high = centre + half;
    // Faces in the order z-max, x-max, z-min, x-min, y-max, y-min: the start's
    // coordinate, the plane's and the direction's on that axis, and which side.
    struct Face {
        float Start, Plane, Direction;
        bool  High;
    };
    const Face faces[6] = {
        { start.z, high.z, dir.z, true }, { start.x, high.x, dir.x, true },
        { start.z, low.z, dir.z, false }, { start.x, low.x, dir.x, false },
        { start.y, high.y, dir.y, true }, { start.y, low.y, dir.y, false },
    };
    // The ray can be inside the box only after it has crossed every face plane that the start lies
    // outside of, so the largest t is the one candidate; -1 means there is none.
    float best = -1.0f;
    for (const Face& face : faces) {
        const bool outside = face.High ? face.Start > face.Plane : face.Start < face.Plane;
        const bool facing = face.High ? face.Direction < 0.0f : face.Direction > 0.0f;
        if (outside && facing && face.Direction != 0.0f) {
            const float t = (face.Plane - face.Start) / face.Direction;
            if (t > 0.0f && t > best) {
                best = t;
            }
        }
    }
    if (best < 0.0f) {
        return false;
    }
    // The candidate can still miss the box on another axis, so the point itself is checked; the
    // margin of 0.01 absorbs rounding in a point that should lie exactly on a face.
    return InsideBox(start + dir * best, centre, half, 0.01f);
}

bool IntersectSegmentTriangle(const qeFloat3& a, const qeFloat3& b, const qeFloat3& k0, const qeFloat3& k1,
                              const qeFloat3& k2, qeFloat3* hit)
{
    qeFloat3 normal = CrossFloat3(k1 - k0, k2 - k0);
    if (normal.IsZero()) {
        return false;
    }
    normal = NormalizeFloat3(normal);
    const float da = DotFloat3(normal, a - k0);
    const float db = DotFloat3(normal, b - k0);
    if (da * db >= 0.0f || da == db) {
        return false;
    }
    // da = 1 and db = -3 give -1 / -4 = 0.25, a quarter of the way from a to b.
    const qeFloat3 p = a + (b - a) * (-da / (db - da));
    const qeFloat3 edges[3][2] = { { k0, k1 }, { k1, k2 }, { k2, k0 } };
    for (const auto& edge : edges) {
        // The normal comes from the same winding as the edges, so both windings work; a point on
        // an edge gives 0 and counts as a hit.
        if (DotFloat3(CrossFloat3(edge[1] - edge[0], p - edge[0]), normal) < 0.0f) {
            return false;
        }
    }
    *hit = p;
    return true;
}

float GetClosestPointsOfTwoLines(const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& q1, const qeFloat3& q2,
                                 qeFloat3* point)
{
    const qeFloat3 u = p2 - p1, v = q2 - q1, w = p1 - q1;
    const float uu = DotFloat3(u, u), uv = DotFloat3(u, v), vv = DotFloat3(v, v);
    const float uw = DotFloat3(u, w), vw = DotFloat3(v, w);
    const float d = uu * vv - uv * uv;
    float s, t;
    // d is the squared length of u x v, near zero for parallel lines. Then s stays at p1 and t is
    // divided by the larger of uv and vv.
    if (d < 1e-6f) {
        s = 0.0f;
        t = uv > vv ? uw / uv : vw / vv;
    } else {
        s = (uv * vw - vv * uw) / d;
        t = (uu * vw - uv * uw) / d;
    }
    *point = p1 + u * s;
    return LengthFloat3(w + u * s - v * t);
}

static float RandomUnit()
{
    // Steps of 0.001 from 0 to 0.999, so RandomPointAround stops just short of its maximum
    // distance.
    return (float)(rand() % 1000) / 1000.0f;
}

/*
================
RandomPointAround

The direction comes from a cube, not a sphere, so directions are not uniform; the
distance is drawn first.
================
*/
qeFloat3 RandomPointAround(const qeFloat3& centre, float minimumDistance, float maximumDistance)
{
    const float f = RandomUnit();
    qeFloat3 direction(-1.0f + 2.0f * RandomUnit(), 0.0f, 0.0f);
    direction.y = -1.0f + 2.0f * RandomUnit();
    direction.z = -1.0f + 2.0f * RandomUnit();
    // Three draws of exactly 0.5 give the zero vector, which has no direction; the x axis stands
    // in for it.
    if (fabsf(direction.x) < 1e-5f && fabsf(direction.y) < 1e-5f && fabsf(direction.z) < 1e-5f) {
        direction.x = 1.0f;
    }
    direction = NormalizeFloat3(direction);
    return centre + direction * (minimumDistance + f * (maximumDistance - minimumDistance));
}

float AngleBetweenVectors(const qeFloat3& a, const qeFloat3& b)
{
    // Rounding can push the dot product of two unit vectors just past 1, where acosf returns NaN.
    return acosf(Clamp(DotFloat3(NormalizeFloat3(a), NormalizeFloat3(b)), -1.0f, 1.0f));
}

float GetDirectionIndexAngle(int32_t index)
{
    static const float angles[8] = {
        0.0f, QE_PI, QE_PI / 2.0f, 3.0f * QE_PI / 2.0f, QE_PI / 4.0f, 5.0f * QE_PI / 4.0f, 3.0f * QE_PI / 4.0f,
        7.0f * QE_PI / 4.0f,
    };
    // Entries 2k and 2k + 1 are opposite directions. Index -3 gives angles[3], 3 pi / 2, and index
    // 10 gives angles[2], pi / 2.
    return angles[abs(index) % 8];
}

void SeedRandom(uint32_t seed)
{
    srand(seed);
}
