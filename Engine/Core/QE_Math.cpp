/*
 * Scalar, vector, box, matrix, quaternion and plane math for row vectors: a point stands left of
 * its matrix, translation sits in row 3, and the left factor of a product acts first. Functions
 * with an out matrix fill it and return the same reference, so calls can be nested. Angles are in
 * radians. Quaternion products follow the same first-then-second order as matrix products, so
 * either form can be used to chain rotations. Nothing is kept between calls except constant
 * tables; bad input shows up as zeros, NaNs or a false result, and a misaligned matrix as a log
 * line.
 */
#include "QE_Math.h"
#include "QE_Log.h"

#include <cmath>
#include <cstring>
#include <cstdint>

float QuietNaN()
{
    // All exponent bits and the top mantissa bit are set, which is the quiet NaN pattern of an
    // IEEE single. memcpy moves the bits as they are, where a cast would convert the number.
    uint32_t bits = 0x7FC00000u;
    float value;
    memcpy(&value, &bits, sizeof(value));
    return value;
}

/*
================
Matrix storage

Zeroing and copying go through untyped pointers in this file, so that the compiler
cannot assume the 16-byte alignment that the type promises: a misplaced matrix is
still filled (and reported) instead of faulting on an aligned store.
================
*/
static void ZeroMatrixStorage(void* storage)
{
    memset(storage, 0, 16 * sizeof(float));
}

static void CopyMatrixStorage(void* target, const void* source)
{
    // memmove rather than memcpy, because target and source may be the same matrix, as in m = m or
    // CopyMatrix(m, m).
    memmove(target, source, 16 * sizeof(float));
}

// A 16-byte aligned address has its low four bits clear: 0x1010 passes, 0x1008 leaves 8 and is
// logged. The check just reports; the caller carries on with the matrix.
static void CheckMatrixAlignment(const void* address)
{
    if (((uintptr_t)address & 15u) != 0) {
        LogMessage(L"qeMatrix not 16 BYTE aligned");
    }
}

// A new matrix is all zeros, not the identity, so multiplying by it before it is filled wipes out
// the other factor.
qeMatrix::qeMatrix()
{
    ZeroMatrixStorage(this);
    CheckMatrixAlignment(this);
}

// Neither this constructor nor the sixteen-value one checks the alignment; the default constructor
// and the assignment do.
qeMatrix::qeMatrix(const qeMatrix& other)
{
    CopyMatrixStorage(this, &other);
}

qeMatrix::qeMatrix(float m00, float m01, float m02, float m03,
                   float m10, float m11, float m12, float m13,
                   float m20, float m21, float m22, float m23,
                   float m30, float m31, float m32, float m33)
{
    // Listed row by row, which is the m[row][column] order in memory, so one block copy fills the
    // matrix.
    const float values[16] = { m00, m01, m02, m03, m10, m11, m12, m13,
                               m20, m21, m22, m23, m30, m31, m32, m33 };
    CopyMatrixStorage(this, values);
}

qeMatrix& qeMatrix::operator=(const qeMatrix& other)
{
    CopyMatrixStorage(this, &other);
    CheckMatrixAlignment(this);
    return *this;
}

// ---------------------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------------------

AABB::AABB()
{
    // Corners holds values computed from Centre and HalfSize, so it goes stale when either is
    // changed without another UpdateCorners.
    UpdateCorners();
}

AABB::AABB(const qeFloat3& centre, const qeFloat3& halfSize) : Centre(centre), HalfSize(halfSize)
{
    UpdateCorners();
}

/*
================
AABB::UpdateCorners

Corners 0-3 circle the bottom face and 4-7 the top face in the same order, so corner i
and i + 4 lie above each other; box drawing and box tests index the corners this way.
================
*/
void AABB::UpdateCorners()
{
    for (int i = 0; i < 8; i++) {
        Corners[i] = GetCorner(i);
    }
}

// Works from Centre and HalfSize and does not read the stored Corners. With centre (0, 0, 0) and
// half size (1, 2, 3), corner 2 is (1, -2, 3) and corner 6, right above it, is (1, 2, 3).
qeFloat3 AABB::GetCorner(int index) const
{
    // Signs of the half sizes per corner, in the order above.
    static const float signs[8][3] = {
        { -1, -1, -1 }, { 1, -1, -1 }, { 1, -1, 1 }, { -1, -1, 1 },
        { -1, 1, -1 },  { 1, 1, -1 },  { 1, 1, 1 },  { -1, 1, 1 },
    };
    // The mask keeps the table access in range for any index: 8 wraps to corner 0 and -1 to corner
    // 7.
    const float* s = signs[index & 7];
    return qeFloat3(Centre.x + s[0] * HalfSize.x, Centre.y + s[1] * HalfSize.y, Centre.z + s[2] * HalfSize.z);
}

// ---------------------------------------------------------------------------------------
// Scalars
// ---------------------------------------------------------------------------------------

float Lerp(float a, float b, float t)
{
    // This form gives exactly a at t = 0 and exactly b at t = 1 for finite input, which a + (b -
    // a) * t can miss by rounding. t is not limited: Lerp(2, 6, 1.5) is 2 - 3 + 9 = 8.
    return a - a * t + b * t;
}

float Clamp(float v, float low, float high)
{
    // Written as a negated >= so that NaN, which fails every comparison, ends up here and comes
    // out as low. A plain v < low would let it through.
    if (!(v >= low)) {
        return low;
    }
    if (v > high) {
        return high;
    }
    return v;
}

// Maps progress t to eased progress. For t = 0.25 the kinds give: 1 (cosine) 0.146, 2 (cubic)
// 0.156, 3 (linear) 0.25, 4 (fast start) 0.4375, anything else (circular) 0.067. Kinds 3 and 4
// clamp their result to [0, 1]; the others expect t to be in that range already.
float GetEasedValue(float t, int32_t kind)
{
    switch (kind) {
    case 1:
        return 0.5f - 0.5f * cosf(QE_PI * t);
    case 2:
        return 3.0f * t * t - 2.0f * t * t * t;
    case 3:
        return Clamp(t, 0.0f, 1.0f);
    case 4:
        return Clamp(2.0f * t - t * t, 0.0f, 1.0f);
    default: {
        // Circular ease in and out: two quarter circles meeting at (0.5, 0.5).
        if (t < 0.5f) {
            // sin(acos(x)) is sqrt(1 - x * x), the height of the unit circle at x. acosf is
            // defined on [-1, 1], so the circular ease yields NaN for t below -0.5 or above 1.5.
            const float x = 2.0f * t;
            return (1.0f - sinf(acosf(x))) * 0.5f;
        }
        // x runs from -1 at t = 0.5 to 0 at t = 1, so the result climbs from 0.5 to 1; t = 0.75
        // gives x = -0.5 and 0.933.
        const float x = 2.0f * t - 2.0f;
        return (1.0f + sinf(acosf(x))) * 0.5f;
    }
    }
}

// The upper bound is tested first, the reverse of Clamp. This matters when the bounds are crossed:
// ClampInt(5, 8, 3) returns 3, while Clamp with the same numbers returns 8.
int32_t ClampInt(int32_t v, int32_t low, int32_t high)
{
    if (v > high) {
        return high;
    }
    if (v < low) {
        return low;
    }
    return v;
}

// If either argument is NaN the comparison fails and b is returned, so a NaN in a is dropped and a
// NaN in b is passed on.
float MaxFloat(float a, float b)
{
    return a > b ? a : b;
}

float DegToRad(float degrees)
{
    return degrees / 180.0f * 3.1415927f;
}

uint8_t LowByte(uint32_t n)
{
    return (uint8_t)(n & 0xFFu);
}

bool IsNaN(float x)
{
    volatile float copy = x;   // kept from being folded away under fast-math style options
    return copy != copy;
}

/*
================
ScalarSinCos

The angle is first wrapped to [-pi, pi] and then folded to [-pi/2, pi/2]; sine and
cosine come from fixed odd and even polynomials there. Rotation matrices built from it
match those of the four-lane library the engine's data was authored with.
================
*/
void ScalarSinCos(float* sine, float* cosine, float angle)
{
    // Rounds angle / 2pi to the nearest whole number of turns; the cast truncates toward zero,
    // hence +0.5 or -0.5 by sign. The turn count has to fit an int. For angle 4 the quotient is
    // 0.637, which becomes 1, and y = 4 - 6.283 = -2.283.
    float quotient = QE_1DIV2PI * angle;
    if (angle >= 0.0f) {
        quotient = (float)(int)(quotient + 0.5f);
    } else {
        quotient = (float)(int)(quotient - 0.5f);
    }
    float y = angle - QE_2PI * quotient;

    // Mirroring y about +pi/2 or -pi/2 keeps the sine and flips the cosine, so sign is applied to
    // the cosine alone. Continuing with angle 4: y = -2.283 becomes -0.858, the sine is -0.757 and
    // the cosine -0.654.
    float sign;
    if (y > QE_PIDIV2) {
        y = QE_PI - y;
        sign = -1.0f;
    } else if (y < -QE_PIDIV2) {
        y = -QE_PI - y;
        sign = -1.0f;
    } else {
        sign = 1.0f;
    }
    const float y2 = y * y;
    *sine = (((((-2.3889859e-08f * y2 + 2.7525562e-06f) * y2 - 0.00019840874f) * y2 + 0.0083333310f) * y2
              - 0.16666667f) * y2 + 1.0f) * y;
    // At y = 0 this sum is exactly 1 and the sine exactly 0, so a rotation matrix for angle 0 is
    // an exact identity.
    const float p = ((((-2.6051615e-07f * y2 + 2.4760495e-05f) * y2 - 0.0013888378f) * y2 + 0.041666638f) * y2
                     - 0.5f) * y2 + 1.0f;
    *cosine = sign * p;
}

// ---------------------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------------------

float LengthFloat2(const qeFloat2& v) { return sqrtf(v.x * v.x + v.y * v.y); }
float LengthFloat3(const qeFloat3& v) { return sqrtf(v.x * v.x + v.y * v.y + v.z * v.z); }
// Saves the square root; enough for comparing lengths, provided the other side is squared too.
float LengthSqFloat3(const qeFloat3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float DistanceFloat2(const qeFloat2& a, const qeFloat2& b) { return LengthFloat2(b - a); }
float DistanceFloat3(const qeFloat3& a, const qeFloat3& b) { return LengthFloat3(b - a); }

float DistanceInt2(const qeInt2& a, const qeInt2& b)
{
    // Converted before subtracting, so that far apart coordinates cannot overflow an integer
    // difference. Beyond 2^24 a float no longer holds every integer, and the distance becomes
    // approximate.
    const qeFloat2 fa((float)a.x, (float)a.y);
    const qeFloat2 fb((float)b.x, (float)b.y);
    return LengthFloat2(fb - fa);
}

float DotFloat3(const qeFloat3& a, const qeFloat3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float DotFloat4(const qeFloat4& a, const qeFloat4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/*
================
NormalizeComponents

The shared rule of every normalise: a length of exactly 0 gives the zero vector, an
infinite length (also a squared length that overflows) gives quiet NaNs in every
component, otherwise each component is divided by the length. NaN stays NaN.
================
*/
static void NormalizeComponents(float* components, int count)
{
    float lengthSq = 0.0f;
    for (int i = 0; i < count; i++) {
        lengthSq += components[i] * components[i];
    }
    const float length = sqrtf(lengthSq);
    // The square is tested, not the components: a finite component of 1e20 squares to 1e40, past
    // the float range. Without this exit the division by infinity would turn such a vector into a
    // plausible looking zero.
    if (lengthSq == INFINITY) {
        for (int i = 0; i < count; i++) {
            components[i] = QuietNaN();
        }
        return;
    }
    // Also reached by tiny non-zero vectors whose squares underflow: components of 1e-30 give a
    // squared length of 0 and come out as the zero vector.
    if (length == 0.0f) {
        for (int i = 0; i < count; i++) {
            components[i] = 0.0f;
        }
        return;
    }
    // A NaN component fails both tests above and arrives here with a NaN length, which spreads it
    // to the whole vector.
    for (int i = 0; i < count; i++) {
        components[i] = components[i] / length;
    }
}

qeFloat2 NormalizeFloat2(const qeFloat2& v)
{
    float c[2] = { v.x, v.y };
    NormalizeComponents(c, 2);
    return qeFloat2(c[0], c[1]);
}

qeFloat3 NormalizeFloat3(const qeFloat3& v)
{
    float c[3] = { v.x, v.y, v.z };
    NormalizeComponents(c, 3);
    return qeFloat3(c[0], c[1], c[2]);
}

qeFloat4 NormalizeFloat4(const qeFloat4& v)
{
    float c[4] = { v.x, v.y, v.z, v.w };
    NormalizeComponents(c, 4);
    return qeFloat4(c[0], c[1], c[2], c[3]);
}

// What IsZero accepts becomes the exact zero vector without a division; everything else follows
// the rules of NormalizeComponents, including NaNs for an infinite length.
qeFloat3 SafeNormalizeFloat3(const qeFloat3& v)
{
    if (v.IsZero()) {
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    return NormalizeFloat3(v);
}

// The order of the arguments sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
// MatrixDecompose and the view matrices depend on it.
qeFloat3 CrossFloat3(const qeFloat3& a, const qeFloat3& b)
{
    return qeFloat3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

qeFloat3 LerpFloat3(const qeFloat3& a, const qeFloat3& b, float t)
{
    return qeFloat3(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t));
}

// Plain blend per component, without renormalising: halfway between two perpendicular unit vectors
// the length is 0.707. Rotations go through QuaternionSlerp instead.
qeFloat4 LerpFloat4(const qeFloat4& a, const qeFloat4& b, float t)
{
    return qeFloat4(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t));
}

qeFloat3 CatmullRomFloat3(const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2,
                          const qeFloat3& p3, float t)
{
    // The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 just shape the tangents there. The
    // four weights add up to 1, for example -0.0625, 0.5625, 0.5625 and -0.0625 at t = 0.5, so
    // moving the four points together moves the curve with them.
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float w0 = (-t3 + 2.0f * t2 - t) * 0.5f;
    const float w1 = (3.0f * t3 - 5.0f * t2 + 2.0f) * 0.5f;
    const float w2 = (-3.0f * t3 + 4.0f * t2 + t) * 0.5f;
    const float w3 = (t3 - t2) * 0.5f;
    return p0 * w0 + p1 * w1 + p2 * w2 + p3 * w3;
}

// ---------------------------------------------------------------------------------------
// Matrices
// ---------------------------------------------------------------------------------------

static void SetRow(qeMatrix& out, int row, float a, float b, float c, float d)
{
    out.m[row][0] = a;
    out.m[row][1] = b;
    out.m[row][2] = c;
    out.m[row][3] = d;
}

// Differs from the assignment operator in that the alignment of out is not checked.
qeMatrix& CopyMatrix(qeMatrix& out, const qeMatrix& m)
{
    CopyMatrixStorage(&out, &m);
    return out;
}

qeMatrix& MakeIdentityMatrix(qeMatrix& out)
{
    SetRow(out, 0, 1, 0, 0, 0);
    SetRow(out, 1, 0, 1, 0, 0);
    SetRow(out, 2, 0, 0, 1, 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

qeMatrix& MatrixTranslationFromVector(qeMatrix& out, const qeFloat3& v)
{
    MakeIdentityMatrix(out);
    // With row vectors the last row is what gets added to a point, so the translation replaces row
    // 3 and the rotation part stays the identity.
    SetRow(out, 3, v.x, v.y, v.z, 1.0f);
    return out;
}

qeMatrix& MatrixScaling(qeMatrix& out, float sx, float sy, float sz)
{
    SetRow(out, 0, sx, 0, 0, 0);
    SetRow(out, 1, 0, sy, 0, 0);
    SetRow(out, 2, 0, 0, sz, 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

// A positive angle turns +y toward +z: row 1 is the image of the y axis, and at 90 degrees it is
// (0, 0, 1).
qeMatrix& MatrixRotationX(qeMatrix& out, float angle)
{
    float s, c;
    ScalarSinCos(&s, &c, angle);
    SetRow(out, 0, 1, 0, 0, 0);
    SetRow(out, 1, 0, c, s, 0);
    SetRow(out, 2, 0, -s, c, 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

// A positive angle turns +z toward +x, so the minus sign sits in row 0, unlike in the X and Z
// versions, where it is in the later row.
qeMatrix& MatrixRotationY(qeMatrix& out, float angle)
{
    float s, c;
    ScalarSinCos(&s, &c, angle);
    SetRow(out, 0, c, 0, -s, 0);
    SetRow(out, 1, 0, 1, 0, 0);
    SetRow(out, 2, s, 0, c, 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

// A positive angle turns +x toward +y; MatrixAffineTransformation2D relies on this for its turns
// in the plane.
qeMatrix& MatrixRotationZ(qeMatrix& out, float angle)
{
    float s, c;
    ScalarSinCos(&s, &c, angle);
    SetRow(out, 0, c, s, 0, 0);
    SetRow(out, 1, -s, c, 0, 0);
    SetRow(out, 2, 0, 0, 1, 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

// The turns are applied as roll about z, then pitch about x, then yaw about y, which is not the
// order of the parameters. Swapping any two factors gives another orientation.
qeMatrix& MatrixRotationRollPitchYaw(qeMatrix& out, float pitch, float yaw, float roll)
{
    qeMatrix rz, rx, ry, zx;
    MatrixRotationZ(rz, roll);
    MatrixRotationX(rx, pitch);
    MatrixRotationY(ry, yaw);
    MatrixMultiply(zx, rz, rx);
    return MatrixMultiply(out, zx, ry);
}

qeMatrix& MatrixRotationNormal(qeMatrix& out, const qeFloat3& unitAxis, float angle)
{
    return MatrixRotationQuaternion(out, QuaternionRotationNormal(unitAxis, angle));
}

// q has to be of unit length, since nothing here divides by it. Check: 90 degrees about z is (0,
// 0, 0.707, 0.707), so zz = wz = 0.5 and row 0 becomes (0, 1, 0), the same as MatrixRotationZ
// gives.
qeMatrix& MatrixRotationQuaternion(qeMatrix& out, const qeFloat4& q)
{
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    SetRow(out, 0, 1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0);
    SetRow(out, 1, 2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0);
    SetRow(out, 2, 2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0);
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

qeMatrix& MatrixMultiply(qeMatrix& out, const qeMatrix& a, const qeMatrix& b)
{
    // Since v * (a * b) equals (v * a) * b, a is the transformation that acts first and b the
    // second.
    float result[4][4];
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            result[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j]
                         + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
        }
    }
    CopyMatrixStorage(&out, result);   // out may be a or b
    return out;
}

qeMatrix& MatrixTranspose(qeMatrix& out, const qeMatrix& m)
{
    // Collected in a local array first; writing straight into out would overwrite elements still
    // to be read when out and m are the same matrix.
    float result[4][4];
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            result[i][j] = m.m[j][i];
        }
    }
    CopyMatrixStorage(&out, result);
    return out;
}

/*
================
Cofactors

The sixteen cofactors of a 4x4 matrix, already transposed (the adjugate), written in
the 2x2 sub-determinant form. Shared by the determinant and the inverse.
================
*/
static void Adjugate(float adj[16], const float* a)
{
    // a is the matrix as sixteen floats, element [row][column] at row * 4 + column. s0 to s5 are
    // the 2x2 determinants of rows 0 and 1, c0 to c5 those of rows 2 and 3, both for the column
    // pairs 01, 02, 03, 12, 13 and 23.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c0 = a[8] * a[13] - a[12] * a[9];

    // The signs alternate like a chessboard and the indices are already swapped, so that m times
    // adj is the determinant times the identity. A changed sign or index here breaks the
    // determinant and the inverse alike.
    adj[0]  =  a[5] * c5 - a[6] * c4 + a[7] * c3;
    adj[1]  = -a[1] * c5 + a[2] * c4 - a[3] * c3;
    adj[2]  =  a[13] * s5 - a[14] * s4 + a[15] * s3;
    adj[3]  = -a[9] * s5 + a[10] * s4 - a[11] * s3;
    adj[4]  = -a[4] * c5 + a[6] * c2 - a[7] * c1;
    adj[5]  =  a[0] * c5 - a[2] * c2 + a[3] * c1;
    adj[6]  = -a[12] * s5 + a[14] * s2 - a[15] * s1;
    adj[7]  =  a[8] * s5 - a[10] * s2 + a[11] * s1;
    adj[8]  =  a[4] * c4 - a[5] * c2 + a[7] * c0;
    adj[9]  = -a[0] * c4 + a[1] * c2 - a[3] * c0;
    adj[10] =  a[12] * s4 - a[13] * s2 + a[15] * s0;
    adj[11] = -a[8] * s4 + a[9] * s2 - a[11] * s0;
    adj[12] = -a[4] * c3 + a[5] * c1 - a[6] * c0;
    adj[13] =  a[0] * c3 - a[1] * c1 + a[2] * c0;
    adj[14] = -a[12] * s3 + a[13] * s1 - a[14] * s0;
    adj[15] =  a[8] * s3 - a[9] * s1 + a[10] * s0;
}

float MatrixDeterminant(const qeMatrix& m)
{
    float adj[16];
    const float* a = &m.m[0][0];
    Adjugate(adj, a);
    // Expansion along row 0: its four elements times the first column of the adjugate. A scaling
    // by 2, 3 and 4 gives 2 * 12 = 24.
    return a[0] * adj[0] + a[1] * adj[4] + a[2] * adj[8] + a[3] * adj[12];
}

qeMatrix& InvertMatrix(qeMatrix& out, const qeMatrix& m)
{
    float adj[16];
    const float* a = &m.m[0][0];
    Adjugate(adj, a);
    const float determinant = a[0] * adj[0] + a[1] * adj[4] + a[2] * adj[8] + a[3] * adj[12];
    // A singular matrix has determinant 0, so the reciprocal is infinite and the result holds
    // infinities or NaNs; no failure is returned. Callers that may meet such a matrix can ask
    // MatrixDeterminant first.
    const float reciprocal = 1.0f / determinant;
    for (int i = 0; i < 16; i++) {
        adj[i] *= reciprocal;
    }
    // adj is local and m is no longer needed at this point, so out may be m itself.
    CopyMatrixStorage(&out, adj);
    return out;
}

// Takes the three axis components of a row and replaces the fourth by w; with w = 0 the
// four-component dot product and normalise act as three-component ones.
static qeFloat4 Row4(const qeMatrix& m, int row, float w)
{
    return qeFloat4(m.m[row][0], m.m[row][1], m.m[row][2], w);
}

/*
================
OrthonormalizeMatrix

Gram-Schmidt with row 1 as the reference axis: row 1 keeps its direction exactly, row 0
keeps its half-plane and row 2 is rebuilt from what remains, so the handedness of the
input survives (no cross product). A degenerate axis comes out as zero.
================
*/
qeMatrix& OrthonormalizeMatrix(qeMatrix& out, const qeMatrix& m)
{
    // The three rows are copied before out is written, so out may be m.
    const qeFloat4 r0 = Row4(m, 0, 0.0f);
    const qeFloat4 r1 = Row4(m, 1, 0.0f);
    const qeFloat4 r2 = Row4(m, 2, 0.0f);
    const qeFloat4 e1 = NormalizeFloat4(r1);
    // Removes the part of row 0 that lies along e1, then normalises. With row 1 = (0, 2, 0) and
    // row 0 = (3, 1, 0), e1 is (0, 1, 0), the remainder (3, 0, 0) and e0 (1, 0, 0). e1 must
    // already be of unit length for this, hence the order.
    const qeFloat4 e0 = NormalizeFloat4(r0 - e1 * DotFloat4(r0, e1));
    const qeFloat4 e2 = NormalizeFloat4(r2 - e1 * DotFloat4(r2, e1) - e0 * DotFloat4(r2, e0));
    SetRow(out, 0, e0.x, e0.y, e0.z, e0.w);
    SetRow(out, 1, e1.x, e1.y, e1.z, e1.w);
    SetRow(out, 2, e2.x, e2.y, e2.z, e2.w);
    // Row 3 is reset, so any translation in the input is dropped.
    SetRow(out, 3, 0, 0, 0, 1);
    return out;
}

// angles holds pitch in x, yaw in y and roll in z. Each orthonormalising pass can still alter the
// last bits, so removing one could make the result differ from the matrix named below.
qeMatrix ModelRotationFromAngles(const qeFloat3& angles)
{
    qeMatrix turn, normal, rotation;
    MatrixRotationRollPitchYaw(turn, angles.x, angles.y, angles.z);
    OrthonormalizeMatrix(normal, turn);
    OrthonormalizeMatrix(rotation, normal);   // what QE_Assembly::SetRotationMatrix makes of it
    return rotation;
}

// Accepts a matrix whose upper 3x3 rows are unit length and perpendicular within the tolerance,
// with exact zeros in the translation and fourth column and an exact 1 in the corner. Handedness
// is not part of the test.
static bool IsStoredRotation(const qeMatrix& m)
{
    const float tolerance = 1e-4f;
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            // Has to come before the dot products: a NaN would make the comparison with the
            // tolerance false and so pass it.
            if (!std::isfinite(m.m[i][j])) {
                return false;
            }
        }
    }
    for (int i = 0; i < 3; i++) {
        if (m.m[i][3] != 0.0f || m.m[3][i] != 0.0f) {
            return false;
        }
        // Starting at i covers each pair of rows once, and j == i checks the squared length of the
        // row against 1.
        for (int j = i; j < 3; j++) {
            const float dot = m.m[i][0] * m.m[j][0] + m.m[i][1] * m.m[j][1] + m.m[i][2] * m.m[j][2];
            if (std::fabs(dot - (i == j ? 1.0f : 0.0f)) > tolerance) {
                return false;
            }
        }
    }
    return m.m[3][3] == 1.0f;
}

qeMatrix& StoredRotationMatrix(qeMatrix& out, const qeMatrix& stored)
{
    // Three outcomes: a matrix that already passes is kept bit for bit, one that passes after
    // orthonormalising is stored in that form, and anything else becomes the identity. A rotation
    // scaled by 2 is repaired; an all-zero matrix keeps zero axes and ends as the identity.
    if (IsStoredRotation(stored)) {
        out = stored;
        return out;
    }
    qeMatrix normal;
    OrthonormalizeMatrix(normal, stored);
    if (IsStoredRotation(normal)) {
        out = normal;
    } else {
        SetRow(out, 0, 1, 0, 0, 0);
        SetRow(out, 1, 0, 1, 0, 0);
        SetRow(out, 2, 0, 0, 1, 0);
        SetRow(out, 3, 0, 0, 0, 1);
    }
    return out;
}

qeMatrix& MatrixAffineTransformation(qeMatrix& out, const qeFloat3& scaling, const qeFloat3& rotationOrigin,
                                     const qeFloat4& rotation, const qeFloat3& translation)
{
    // Order: scale, shift the rotation origin to zero, turn, shift back, translate. The scaling is
    // about the coordinate origin, not rotationOrigin. Scaling 2, origin (1, 0, 0), 90 degrees
    // about z and translation (5, 0, 0) take the point (1, 0, 0) through (2, 0, 0), (1, 0, 0), (0,
    // 1, 0) and (1, 1, 0) to (6, 1, 0).
    qeMatrix scale, toOrigin, turn, back, move, work;
    MatrixScaling(scale, scaling.x, scaling.y, scaling.z);
    MatrixTranslationFromVector(toOrigin, rotationOrigin.Negate());
    MatrixRotationQuaternion(turn, rotation);
    MatrixTranslationFromVector(back, rotationOrigin);
    MatrixTranslationFromVector(move, translation);
    MatrixMultiply(work, scale, toOrigin);
    MatrixMultiply(work, work, turn);
    MatrixMultiply(work, work, back);
    return MatrixMultiply(out, work, move);
}

qeMatrix& MatrixAffineTransformation2D(qeMatrix& out, const qeFloat2& scaling, const qeFloat2& rotationOrigin,
                                       float rotation, const qeFloat2& translation)
{
    // Same chain as the 3D version with the turn about z. Depth is scaled by 1 and shifted by 0,
    // so z passes through unchanged.
    qeMatrix scale, toOrigin, turn, back, move, work;
    MatrixScaling(scale, scaling.x, scaling.y, 1.0f);
    MatrixTranslationFromVector(toOrigin, qeFloat3(-rotationOrigin.x, -rotationOrigin.y, 0.0f));
    MatrixRotationZ(turn, rotation);
    MatrixTranslationFromVector(back, qeFloat3(rotationOrigin.x, rotationOrigin.y, 0.0f));
    MatrixTranslationFromVector(move, qeFloat3(translation.x, translation.y, 0.0f));
    MatrixMultiply(work, scale, toOrigin);
    MatrixMultiply(work, work, turn);
    MatrixMultiply(work, work, back);
    return MatrixMultiply(out, work, move);
}

// Indices of three values from the largest (a) to the smallest (c).
static void RankThree(int* a, int* b, int* c, float x, float y, float z)
{
    // Each branch writes a permutation of 0, 1 and 2, also for equal values, so MatrixDecompose
    // handles each axis exactly once. For 2, 5, 3 the result is a = 1, b = 2, c = 0.
    if (x < y) {
        if (y < z) { *a = 2; *b = 1; *c = 0; }
        else { *a = 1; if (x < z) { *b = 2; *c = 0; } else { *b = 0; *c = 2; } }
    } else {
        if (x < z) { *a = 2; *b = 0; *c = 1; }
        else { *a = 0; if (y < z) { *b = 2; *c = 1; } else { *b = 1; *c = 2; } }
    }
}

/*
================
MatrixDecompose

Translation is row 3; the scales are the lengths of rows 0-2. The rows are normalised
from the longest to the shortest, a vanishing row is rebuilt from the others, and a
negative determinant is charged to the longest axis. When what is left is not a
rotation (determinant away from 1) the decomposition fails.
================
*/
bool MatrixDecompose(qeFloat3* scale, qeFloat4* rotation, qeFloat3* translation, const qeMatrix& m)
{
    // Used in two ways: as the length below which a row counts as vanished, and as the limit for
    // the squared error of the determinant at the end.
    const float epsilon = 0.0001f;
    static const qeFloat3 canonical[3] = { qeFloat3(1, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 0, 1) };

    *translation = qeFloat3(m.m[3][0], m.m[3][1], m.m[3][2]);

    qeFloat3 basis[3] = { qeFloat3(m.m[0][0], m.m[0][1], m.m[0][2]),
                          qeFloat3(m.m[1][0], m.m[1][1], m.m[1][2]),
                          qeFloat3(m.m[2][0], m.m[2][1], m.m[2][2]) };
    float scales[3] = { LengthFloat3(basis[0]), LengthFloat3(basis[1]), LengthFloat3(basis[2]) };

    int a, b, c;
    RankThree(&a, &b, &c, scales[0], scales[1], scales[2]);

    // The direction is replaced while scales[a] keeps the measured length. An all-zero matrix
    // therefore succeeds with scale 0, but the rebuilt axes (1, 0, 0), (0, -1, 0), (0, 0, -1) form
    // a half turn about x, not the identity.
    if (scales[a] < epsilon) {
        basis[a] = canonical[a];
    }
    basis[a] = NormalizeFloat3(basis[a]);

    if (scales[b] < epsilon) {
        // Crossing with the coordinate axis along which basis[a] is smallest keeps the two vectors
        // far from parallel, so the product cannot vanish.
        int largest, middle, smallest;
        RankThree(&largest, &middle, &smallest, fabsf(basis[a].x), fabsf(basis[a].y), fabsf(basis[a].z));
        basis[b] = CrossFloat3(basis[a], canonical[smallest]);
    }
    basis[b] = NormalizeFloat3(basis[b]);

    if (scales[c] < epsilon) {
        // Its sign may make the set of axes left-handed; the determinant step below corrects that.
        basis[c] = CrossFloat3(basis[a], basis[b]);
    }
    basis[c] = NormalizeFloat3(basis[c]);

    float determinant = DotFloat3(basis[0], CrossFloat3(basis[1], basis[2]));
    // A negative determinant means mirrored axes, which a quaternion cannot express, so one axis
    // and its scale change sign together and their product stays the same. Scaling by (2, 1, -1)
    // comes out as scale (-2, 1, 1) with a half turn about y.
    if (determinant < 0.0f) {
        scales[a] = -scales[a];
        basis[a] = basis[a].Negate();
        determinant = -determinant;
    }
    *scale = qeFloat3(scales[0], scales[1], scales[2]);

    determinant -= 1.0f;
    // Unit axes have determinant 1 only if they are perpendicular, so this rejects shear; the
    // limit on the square allows an error of 0.01. Two axes at 45 degrees give 0.707 and fail. By
    // then scale and translation have been written, while rotation is left untouched.
    if (determinant * determinant > epsilon) {
        return false;
    }
    const qeMatrix rotationMatrix(basis[0].x, basis[0].y, basis[0].z, 0,
                                  basis[1].x, basis[1].y, basis[1].z, 0,
                                  basis[2].x, basis[2].y, basis[2].z, 0,
                                  0, 0, 0, 1);
    *rotation = QuaternionRotationMatrix(rotationMatrix);
    return true;
}

// ---------------------------------------------------------------------------------------
// Views and projections
// ---------------------------------------------------------------------------------------

qeMatrix& MatrixLookToLH(qeMatrix& out, const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& up)
{
    // r2 is forward, r0 right and r1 up. up need not be perpendicular to direction, but if it is
    // parallel to it the cross product is zero and r0 and r1 collapse to zero. r1 needs no
    // normalising, being the product of two perpendicular unit vectors.
    const qeFloat3 r2 = NormalizeFloat3(direction);
    const qeFloat3 r0 = NormalizeFloat3(CrossFloat3(up, r2));
    const qeFloat3 r1 = CrossFloat3(r2, r0);
    const qeFloat3 negEye = eye.Negate();
    // The axes go into the columns, because the inverse of a rotation is its transpose; row 3 is
    // the negated eye position measured along them. With the eye at (0, 0, -5) looking along +z,
    // the world origin lands at view depth 5.
    SetRow(out, 0, r0.x, r1.x, r2.x, 0);
    SetRow(out, 1, r0.y, r1.y, r2.y, 0);
    SetRow(out, 2, r0.z, r1.z, r2.z, 0);
    SetRow(out, 3, DotFloat3(r0, negEye), DotFloat3(r1, negEye), DotFloat3(r2, negEye), 1);
    return out;
}

qeMatrix& MatrixLookAtLH(qeMatrix& out, const qeFloat3& eye, const qeFloat3& focus, const qeFloat3& up)
{
    // A focus equal to eye gives a zero direction and with it zero axes.
    return MatrixLookToLH(out, eye, focus - eye, up);
}

qeMatrix& MatrixPerspectiveFovLH(qeMatrix& out, float fovY, float aspect, float nearZ, float farZ)
{
    float s, c;
    // Half the vertical field of view; height is its cotangent, so a point on the upper edge of
    // the view ends at y / w = 1. aspect is width over height.
    ScalarSinCos(&s, &c, 0.5f * fovY);
    const float height = c / s;
    const float width = height / aspect;
    // Maps view depth nearZ to 0 and farZ to 1 after the division by w, which row 2 sets to the
    // view depth. With near 1 and far 101 the range is 1.01: depth 1 gives 0 / 1, depth 101 gives
    // 101 / 101.
    const float range = farZ / (farZ - nearZ);
    SetRow(out, 0, width, 0, 0, 0);
    SetRow(out, 1, 0, height, 0, 0);
    SetRow(out, 2, 0, 0, range, 1);
    SetRow(out, 3, 0, 0, -range * nearZ, 0);
    return out;
}

qeMatrix& MatrixOrthographicLH(qeMatrix& out, float width, float height, float nearZ, float farZ)
{
    // Depth goes linearly from 0 at nearZ to 1 at farZ and w stays 1, so no perspective division
    // is needed. x = width / 2 maps to 1.
    const float range = 1.0f / (farZ - nearZ);
    SetRow(out, 0, 2.0f / width, 0, 0, 0);
    SetRow(out, 1, 0, 2.0f / height, 0, 0);
    SetRow(out, 2, 0, 0, range, 0);
    SetRow(out, 3, 0, 0, -range * nearZ, 1);
    return out;
}

// ---------------------------------------------------------------------------------------
// Transforms
// ---------------------------------------------------------------------------------------

qeFloat3 TransformFloat3(const qeFloat3& p, const qeMatrix& m)
{
    // Treats p as having w = 1 and drops the resulting w, so there is no perspective division. For
    // a projection matrix use Vector4Transform and divide by w.
    return qeFloat3(p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
                    p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
                    p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]);
}

// Leaves out row 3, so directions are not moved by a translation. Scaling does apply and the
// result is not renormalised.
qeFloat3 TransformNormalFloat3(const qeFloat3& v, const qeMatrix& m)
{
    return qeFloat3(v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                    v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                    v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]);
}

// Takes z as 0 and reads just the x and y columns, which suits the matrices of
// MatrixAffineTransformation2D.
qeFloat2 TransformFloat2(const qeFloat2& p, const qeMatrix& m)
{
    return qeFloat2(p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[3][0],
                    p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[3][1]);
}

// Keeps w in and out, so the caller decides about the division: w = 1 includes the translation in
// row 3, w = 0 leaves it out.
qeFloat4 Vector4Transform(const qeFloat4& v, const qeMatrix& m)
{
    float r[4];
    for (int j = 0; j < 4; j++) {
        r[j] = v.x * m.m[0][j] + v.y * m.m[1][j] + v.z * m.m[2][j] + v.w * m.m[3][j];
    }
    return qeFloat4(r[0], r[1], r[2], r[3]);
}

qeFloat4 TransformFloat4(const qeFloat4& v, const qeMatrix& m)
{
    return Vector4Transform(v, m);
}

// ---------------------------------------------------------------------------------------
// Quaternions
// ---------------------------------------------------------------------------------------

qeFloat4 QuaternionIdentity()
{
    return qeFloat4(0.0f, 0.0f, 0.0f, 1.0f);
}

qeFloat4 QuaternionMultiply(const qeFloat4& first, const qeFloat4& second)
{
    const qeFloat4& a = first;
    const qeFloat4& b = second;
    // This is the Hamilton product second * first, which makes first the rotation that acts first,
    // in step with MatrixMultiply(out, first, second).
    return qeFloat4(b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y,
                    b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
                    b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w,
                    b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z);
}

qeFloat4 QuaternionRotationNormal(const qeFloat3& unitAxis, float angle)
{
    float s, c;
    // The half angle is used because a quaternion acts on a vector from both sides. 90 degrees
    // about z gives (0, 0, 0.707, 0.707). The axis must be of unit length, or the quaternion is
    // not.
    ScalarSinCos(&s, &c, 0.5f * angle);
    return qeFloat4(unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, c);
}

/*
================
QuaternionRotationMatrix

Picks the largest of the four squared components from the diagonal first and derives
the other three from it, which keeps the division well away from zero.
================
*/
qeFloat4 QuaternionRotationMatrix(const qeMatrix& m)
{
    const float* r0 = m.m[0];
    const float* r1 = m.m[1];
    const float* r2 = m.m[2];
    // In each of the four branches the value under the root is at least 1, so the root and the
    // division are well behaved. m must be free of scale, as the formulas assume a pure rotation.
    if (r2[2] <= 0.0f) {
        const float dif10 = r1[1] - r0[0];
        const float omr22 = 1.0f - r2[2];
        if (dif10 <= 0.0f) {
            // For a rotation this is 4 * x * x, so inv equals 1 / (4 * |x|). Multiplying gives |x|
            // here and the other components from sums such as 4 * x * y. The chosen component
            // comes out positive in every branch.
            const float fourXSq = omr22 - dif10;
            const float inv = 0.5f / sqrtf(fourXSq);
            return qeFloat4(fourXSq * inv, (r0[1] + r1[0]) * inv, (r0[2] + r2[0]) * inv, (r1[2] - r2[1]) * inv);
        }
        const float fourYSq = omr22 + dif10;
        const float inv = 0.5f / sqrtf(fourYSq);
        return qeFloat4((r0[1] + r1[0]) * inv, fourYSq * inv, (r1[2] + r2[1]) * inv, (r2[0] - r0[2]) * inv);
    }
    const float sum10 = r1[1] + r0[0];
    const float opr22 = 1.0f + r2[2];
    if (sum10 <= 0.0f) {
        const float fourZSq = opr22 - sum10;
        const float inv = 0.5f / sqrtf(fourZSq);
        return qeFloat4((r0[2] + r2[0]) * inv, (r1[2] + r2[1]) * inv, fourZSq * inv, (r0[1] - r1[0]) * inv);
    }
    // The identity arrives here with 2 + 2 = 4, inv = 0.25 and the result (0, 0, 0, 1).
    const float fourWSq = opr22 + sum10;
    const float inv = 0.5f / sqrtf(fourWSq);
    return qeFloat4((r1[2] - r2[1]) * inv, (r2[0] - r0[2]) * inv, (r0[1] - r1[0]) * inv, fourWSq * inv);
}

/*
================
QuaternionSlerp

Takes the shorter arc (the second quaternion is negated when the dot product is
negative). Nearly parallel inputs, and opposite ones, fall back to the linear weights
1 - t and t: a quaternion and its negation are the same rotation, so that blend stays
on the first one.
================
*/
qeFloat4 QuaternionSlerp(const qeFloat4& q0, const qeFloat4& q1, float t)
{
    const float oneMinusEpsilon = 1.0f - 0.00001f;
    float cosOmega = DotFloat4(q0, q1);
    float sign = 1.0f;
    if (cosOmega < 0.0f) {
        cosOmega = -cosOmega;
        sign = -1.0f;
    }
    float s0, s1;
    // Keeps the division away from a sine near 0, and the root away from a negative value when
    // rounding lifts the dot product slightly above 1.
    if (cosOmega < oneMinusEpsilon) {
        const float sinOmega = sqrtf(1.0f - cosOmega * cosOmega);
        const float omega = atan2f(sinOmega, cosOmega);
        // From the identity to 90 degrees about z at t = 0.5, omega is 45 degrees and both weights
        // are 0.541, giving z = 0.383 and w = 0.924, a turn of 45 degrees.
        s0 = sinf((1.0f - t) * omega) / sinOmega;
        s1 = sinf(t * omega) / sinOmega;
    } else {
        s0 = 1.0f - t;
        s1 = t;
    }
    // Applied after both branches, so the linear weights take the shorter arc as well.
    s1 *= sign;
    return q0 * s0 + q1 * s1;
}

qeFloat3 RotateFloat3ByQuaternion(const qeFloat3& v, const qeFloat4& q)
{
    // The conjugate is the inverse only for a unit quaternion; any other length would also scale
    // the vector by its square.
    const qeFloat4 conjugate(-q.x, -q.y, -q.z, q.w);
    // v' = q^-1 * v * q in the "first, then second" order of QuaternionMultiply.
    const qeFloat4 rotated = QuaternionMultiply(QuaternionMultiply(conjugate, qeFloat4(v, 0.0f)), q);
    return qeFloat3(rotated.x, rotated.y, rotated.z);
}

// ---------------------------------------------------------------------------------------
// Planes and geometry
// ---------------------------------------------------------------------------------------

qeFloat4 PlaneFromPointNormal(const qeFloat3& point, const qeFloat3& normal)
{
    // The fourth component is minus the distance along the normal, chosen so that PlaneDotCoord
    // gives 0 at point.
    return qeFloat4(normal, -DotFloat3(normal, point));
}

// With a unit normal this is the signed distance, positive on the side the normal points to. For
// the plane through (0, 2, 0) with normal (0, 1, 0), the point (5, 7, 1) gives 7 - 2 = 5.
float PlaneDotCoord(const qeFloat4& plane, const qeFloat3& p)
{
    return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}

/*
================
IntersectLinePlane

The infinite line through a and b, not the segment: t is not limited to [0, 1]. A line
parallel to the plane (|s| within single-precision epsilon) gives quiet NaNs.
================
*/
qeFloat3& IntersectLinePlane(qeFloat3& out, const qeFloat3& planePoint, const qeFloat3& planeNormal,
                             const qeFloat3& a, const qeFloat3& b)
{
    const qeFloat4 plane = PlaneFromPointNormal(planePoint, planeNormal);
    const float na = DotFloat3(planeNormal, a);
    const float s = na - DotFloat3(planeNormal, b);
    // s scales with the distance between a and b, so two nearly coinciding points count as
    // parallel too, and so does a line lying in the plane.
    if (fabsf(s) <= QE_FLT_EPSILON) {
        out = qeFloat3(QuietNaN(), QuietNaN(), QuietNaN());
        return out;
    }
    // The numerator is the plane value at a and s is how much it drops on the way to b. For the
    // plane y = 2 with a at y = 5 and b at y = 4, t = 3 / 1 = 3, a hit beyond b.
    const float t = (na + plane.w) / s;
    out = a + (b - a) * t;
    return out;
}

/*
================
MatrixToEulerAngles

Inverse of building the matrix as rotation z, then y, then x (row vectors). When the
first column nearly vanishes (pitch of +-90 degrees) the z angle is taken as 0 and the
x angle absorbs the rest.
================
*/
qeFloat3 MatrixToEulerAngles(const qeMatrix& m)
{
    // The cosine of the y angle, without its sign, so that angle is returned between -90 and 90
    // degrees. The order z, y, x differs from MatrixRotationRollPitchYaw, which turns z, x, y, so
    // the angles do not feed back into it.
    const float b = sqrtf(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    if (!((double)b < 1e-6)) {                 // the pole test is made in double precision
        return qeFloat3(-atan2f(m.m[2][1], m.m[2][2]), -atan2f(-m.m[2][0], b), -atan2f(m.m[1][0], m.m[0][0]));
    }
    // At the pole the x and z turns share one axis and cannot be told apart. With z fixed at 0,
    // row 1 is (0, cos x, sin x), from which x is read.
    return qeFloat3(-atan2f(-m.m[1][2], m.m[1][1]), -atan2f(-m.m[2][0], b), 0.0f);
}

// Stops at the first infinity or NaN; a count of 0 or less gives true without reading values.
bool FloatsAreFinite(const float* values, int32_t count)
{
    for (int32_t i = 0; i < count; i++) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}
