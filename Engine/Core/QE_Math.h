#pragma once
// The engine's maths types and the free helpers over them.
//
// Conventions every caller relies on: vectors are row vectors multiplied on the left of
// a matrix (p x M, translation in the fourth row, A x B applies A first), coordinates
// are left-handed, angles are radians. All arithmetic is single precision. No helper
// allocates, locks or fails; degenerate inputs give the values documented beside each
// helper (zero vectors, quiet NaNs, non-finite matrix elements).

#include <cstdint>
#include <directxmath.h>   // the platform header holds only the storage types, no routines

// The storage types of the four-lane library, for records that are laid out with them.
using DirectX::XMFLOAT2;
using DirectX::XMFLOAT3;
using DirectX::XMFLOAT4;

const float QE_PI          = 3.141592654f;
const float QE_2PI         = 6.283185307f;
const float QE_1DIV2PI     = 0.159154943f;
const float QE_PIDIV2      = 1.570796327f;
const float QE_FLT_EPSILON = 1.192092896e-7f;   // 2^-23
const float QE_FLT_MAX     = 3.402823466e38f;

// The quiet NaN that degenerate helpers write into every component (bits 0x7FC00000).
float QuietNaN();

struct qeFloat2 {
    float x, y;

    qeFloat2() : x(0.0f), y(0.0f) {}
    qeFloat2(float ax, float ay) : x(ax), y(ay) {}

    qeFloat2  operator+(const qeFloat2& v) const { return qeFloat2(x + v.x, y + v.y); }
    qeFloat2  operator-(const qeFloat2& v) const { return qeFloat2(x - v.x, y - v.y); }
    qeFloat2& operator-=(const qeFloat2& v) { x -= v.x; y -= v.y; return *this; }
    qeFloat2  operator*(float s) const { return qeFloat2(x * s, y * s); }
};
inline qeFloat2 operator*(float s, const qeFloat2& v) { return qeFloat2(v.x * s, v.y * s); }

struct qeFloat3 {
    float x, y, z;

    qeFloat3() : x(0.0f), y(0.0f), z(0.0f) {}
    qeFloat3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

    qeFloat3  operator+(const qeFloat3& v) const { return qeFloat3(x + v.x, y + v.y, z + v.z); }
    qeFloat3  operator-(const qeFloat3& v) const { return qeFloat3(x - v.x, y - v.y, z - v.z); }
    qeFloat3& operator+=(const qeFloat3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    qeFloat3& operator-=(const qeFloat3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    qeFloat3  operator*(float s) const { return qeFloat3(x * s, y * s, z * s); }
    // One reciprocal, three products: s = 0 gives infinities (or NaN for 0 components).
    qeFloat3  operator/(float s) const { float r = 1.0f / s; return qeFloat3(x * r, y * r, z * r); }
    bool      operator==(const qeFloat3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool      operator!=(const qeFloat3& v) const { return !(x == v.x && y == v.y && z == v.z); }
    qeFloat3  Negate() const { return qeFloat3(-x, -y, -z); }
    bool      IsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }   // -0 counts as 0
};
inline qeFloat3 operator*(float s, const qeFloat3& v) { return qeFloat3(v.x * s, v.y * s, v.z * s); }

static_assert(sizeof(qeFloat3) == sizeof(XMFLOAT3), "qeFloat3 has the layout of XMFLOAT3");
inline qeFloat3 ToFloat3(const XMFLOAT3& v) { return qeFloat3(v.x, v.y, v.z); }
inline XMFLOAT3 ToXMFLOAT3(const qeFloat3& v) { return XMFLOAT3(v.x, v.y, v.z); }

struct qeFloat4 {
    float x, y, z, w;

    qeFloat4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    qeFloat4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    qeFloat4(const qeFloat3& v, float aw) : x(v.x), y(v.y), z(v.z), w(aw) {}

    qeFloat4 operator+(const qeFloat4& v) const { return qeFloat4(x + v.x, y + v.y, z + v.z, w + v.w); }
    qeFloat4 operator-(const qeFloat4& v) const { return qeFloat4(x - v.x, y - v.y, z - v.z, w - v.w); }
    qeFloat4 operator*(const qeFloat4& v) const { return qeFloat4(x * v.x, y * v.y, z * v.z, w * v.w); }
    qeFloat4 operator*(float s) const { return qeFloat4(x * s, y * s, z * s, w * s); }
};
inline qeFloat4 operator*(float s, const qeFloat4& v) { return qeFloat4(v.x * s, v.y * s, v.z * s, v.w * s); }

struct qeInt2 {
    int32_t x, y;

    qeInt2() : x(0), y(0) {}
    qeInt2(int32_t ax, int32_t ay) : x(ax), y(ay) {}

    qeInt2 operator+(const qeInt2& v) const { return qeInt2(x + v.x, y + v.y); }
    qeInt2 operator-(const qeInt2& v) const { return qeInt2(x - v.x, y - v.y); }
};

// Four rows of four floats, row-major. Owners place it on a 16-byte boundary so that it
// can be loaded with aligned four-lane loads; a misplaced one is reported, not repaired.
struct alignas(16) qeMatrix {
    float m[4][4];                             // m[row][column]

    qeMatrix();                                // all zero; logs a misaligned address
    qeMatrix(const qeMatrix& other);
    qeMatrix(float m00, float m01, float m02, float m03,
             float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23,
             float m30, float m31, float m32, float m33);
    qeMatrix& operator=(const qeMatrix& other);   // copies 64 bytes; logs a misaligned target

    float*       operator[](int row) { return m[row]; }
    const float* operator[](int row) const { return m[row]; }
};

// An axis-aligned box with its eight corners kept in step (see UpdateCorners for the order).
struct AABB {
    qeFloat3 Centre;
    qeFloat3 HalfSize;
    qeFloat3 Corners[8];                       // derived from Centre and HalfSize

    AABB();                                    // zero box
    AABB(const qeFloat3& centre, const qeFloat3& halfSize);
    void UpdateCorners();                      // every corner from GetCorner
    qeFloat3 GetCorner(int index) const;       // 0..7: see UpdateCorners for the order
};

// --- scalars ---
float   Lerp(float a, float b, float t);       // a - a*t + b*t, t not clamped
float   Clamp(float v, float low, float high); // low tested first: NaN gives low
int32_t ClampInt(int32_t v, int32_t low, int32_t high);   // high tested first
float   MaxFloat(float a, float b);            // b when equal or unordered
// An easing of t: 1 cosine, 2 smooth step, 3 clamped linear, 4 clamped ease out, any other
// circular ease in and out. Only 3 and 4 are clamped.
float   GetEasedValue(float t, int32_t kind);
float   DegToRad(float degrees);               // degrees / 180 * pi
uint8_t LowByte(uint32_t n);
bool    IsNaN(float x);
bool    FloatsAreFinite(const float* values, int32_t count);   // every value neither NaN nor infinite
void    ScalarSinCos(float* sine, float* cosine, float angle);   // wrapped to [-pi, pi], polynomial

// --- vectors ---
float    LengthFloat2(const qeFloat2& v);
float    LengthFloat3(const qeFloat3& v);
float    LengthSqFloat3(const qeFloat3& v);
float    DistanceFloat2(const qeFloat2& a, const qeFloat2& b);
float    DistanceFloat3(const qeFloat3& a, const qeFloat3& b);
float    DistanceInt2(const qeInt2& a, const qeInt2& b);
float    DotFloat3(const qeFloat3& a, const qeFloat3& b);
float    DotFloat4(const qeFloat4& a, const qeFloat4& b);
qeFloat2 NormalizeFloat2(const qeFloat2& v);   // zero stays zero; infinite length gives quiet NaNs
qeFloat3 NormalizeFloat3(const qeFloat3& v);   // same rules
qeFloat4 NormalizeFloat4(const qeFloat4& v);   // same rules, four components
qeFloat3 SafeNormalizeFloat3(const qeFloat3& v);
qeFloat3 CrossFloat3(const qeFloat3& a, const qeFloat3& b);
qeFloat3 LerpFloat3(const qeFloat3& a, const qeFloat3& b, float t);
qeFloat4 LerpFloat4(const qeFloat4& a, const qeFloat4& b, float t);
qeFloat3 CatmullRomFloat3(const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2,
                          const qeFloat3& p3, float t);

// --- matrices (result written into the caller's matrix, which is returned) ---
qeMatrix& CopyMatrix(qeMatrix& out, const qeMatrix& m);
qeMatrix& MakeIdentityMatrix(qeMatrix& out);
qeMatrix& MatrixTranslationFromVector(qeMatrix& out, const qeFloat3& v);
qeMatrix& MatrixScaling(qeMatrix& out, float sx, float sy, float sz);
qeMatrix& MatrixRotationX(qeMatrix& out, float angle);
qeMatrix& MatrixRotationY(qeMatrix& out, float angle);
qeMatrix& MatrixRotationZ(qeMatrix& out, float angle);
// Roll about z first, then pitch about x, then yaw about y.
qeMatrix& MatrixRotationRollPitchYaw(qeMatrix& out, float pitch, float yaw, float roll);
qeMatrix& MatrixRotationNormal(qeMatrix& out, const qeFloat3& unitAxis, float angle);
qeMatrix& MatrixRotationQuaternion(qeMatrix& out, const qeFloat4& q);
qeMatrix& MatrixMultiply(qeMatrix& out, const qeMatrix& a, const qeMatrix& b);   // a then b
qeMatrix& MatrixTranspose(qeMatrix& out, const qeMatrix& m);
float     MatrixDeterminant(const qeMatrix& m);
qeMatrix& InvertMatrix(qeMatrix& out, const qeMatrix& m);   // determinant not tested: singular gives non-finite
qeMatrix& OrthonormalizeMatrix(qeMatrix& out, const qeMatrix& m);
// A rotation read from a file: kept bit for bit when it already is one (orthonormal rows
// 0 to 2 within a small tolerance, row 3 and the fourth column those of a rotation), else
// orthonormalized; a matrix that gives no finite rotation that way becomes the identity.
// What it gives is itself kept bit for bit, so a saved and read rotation reads back the same.
qeMatrix& StoredRotationMatrix(qeMatrix& out, const qeMatrix& stored);
// The rotation an object's model holds for the object's angles (pitch x, yaw y, roll z):
// their roll-pitch-yaw matrix orthonormalized, then once more as a model's rotation setter
// takes any matrix. Every object list that turns its model by angles takes it from here
// (the model's SetRotation from angles orthonormalizes only once, which can differ in the
// last bits).
qeMatrix  ModelRotationFromAngles(const qeFloat3& angles);
// Scaling, then rotation about origin, then translation.
qeMatrix& MatrixAffineTransformation(qeMatrix& out, const qeFloat3& scaling, const qeFloat3& rotationOrigin,
                                     const qeFloat4& rotation, const qeFloat3& translation);
qeMatrix& MatrixAffineTransformation2D(qeMatrix& out, const qeFloat2& scaling, const qeFloat2& rotationOrigin,
                                       float rotation, const qeFloat2& translation);
// Splits scale, rotation and translation; false when the rest is not a rotation.
bool      MatrixDecompose(qeFloat3* scale, qeFloat4* rotation, qeFloat3* translation, const qeMatrix& m);

// --- views and projections (left-handed) ---
qeMatrix& MatrixLookToLH(qeMatrix& out, const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& up);
qeMatrix& MatrixLookAtLH(qeMatrix& out, const qeFloat3& eye, const qeFloat3& focus, const qeFloat3& up);
qeMatrix& MatrixPerspectiveFovLH(qeMatrix& out, float fovY, float aspect, float nearZ, float farZ);
qeMatrix& MatrixOrthographicLH(qeMatrix& out, float width, float height, float nearZ, float farZ);

// --- transforms ---
qeFloat3 TransformFloat3(const qeFloat3& p, const qeMatrix& m);         // affine: w dropped, no divide
qeFloat3 TransformNormalFloat3(const qeFloat3& v, const qeMatrix& m);   // no translation
qeFloat2 TransformFloat2(const qeFloat2& p, const qeMatrix& m);
qeFloat4 TransformFloat4(const qeFloat4& v, const qeMatrix& m);
qeFloat4 Vector4Transform(const qeFloat4& v, const qeMatrix& m);

// --- quaternions (x, y, z, w) ---
qeFloat4 QuaternionIdentity();
qeFloat4 QuaternionMultiply(const qeFloat4& first, const qeFloat4& second);   // rotation first, then second
qeFloat4 QuaternionRotationNormal(const qeFloat3& unitAxis, float angle);
qeFloat4 QuaternionRotationMatrix(const qeMatrix& m);
qeFloat4 QuaternionSlerp(const qeFloat4& q0, const qeFloat4& q1, float t);  // shorter arc
qeFloat3 RotateFloat3ByQuaternion(const qeFloat3& v, const qeFloat4& q);

// --- planes (n.x, n.y, n.z, d) and geometry ---
qeFloat4  PlaneFromPointNormal(const qeFloat3& point, const qeFloat3& normal);
float     PlaneDotCoord(const qeFloat4& plane, const qeFloat3& p);
qeFloat3& IntersectLinePlane(qeFloat3& out, const qeFloat3& planePoint, const qeFloat3& planeNormal,
                             const qeFloat3& a, const qeFloat3& b);

// Angles (x, y, z) of a matrix built as rotation z, then y, then x; third angle 0 at gimbal lock.
qeFloat3 MatrixToEulerAngles(const qeMatrix& m);
