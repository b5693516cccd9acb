/*
 * Pins down the maths library's numeric conventions with values worked out by hand. Vectors are
 * rows multiplied from the left, so the left matrix of a product acts first and translation sits
 * in row 3; the view and projection builders are left-handed. The tests also fix what happens at
 * the edges: zero length, overflow, NaN, parallel lines, singular matrices and a pitch of a
 * quarter turn. The helpers at the top compare within a tolerance, while bit patterns and signs of
 * zero are compared exactly where they are part of the result.
 */
#include "QE_Math.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// An absolute tolerance, suited to the small values used here; results in the thousands would need
// a wider one.
const float Tolerance = 1e-5f;

void ExpectNear3(const qeFloat3& expected, const qeFloat3& actual, float tolerance = Tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Compares bits because a NaN is unequal even to itself. Just one pattern passes: the positive
// quiet NaN with no further payload bits.
void ExpectAllQuietNaN(const qeFloat3& v)
{
    for (float c : { v.x, v.y, v.z }) {
        uint32_t bits;
        memcpy(&bits, &c, 4);
        EXPECT_EQ(0x7FC00000u, bits);
    }
}

void ExpectIdentity(const qeMatrix& m, float tolerance)
{
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            EXPECT_NEAR(i == j ? 1.0f : 0.0f, m.m[i][j], tolerance) << "element " << i << "," << j;
        }
    }
}

// The same rotation written as quaternion q or -q.
void ExpectSameRotation(const qeFloat4& expected, const qeFloat4& actual)
{
    // The dot product of two unit quaternions is the cosine of half the angle between their
    // rotations, and fabsf makes q and -q equal. The cosine is flat near 1, so this tolerance
    // still accepts rotations about 0.009 radians apart.
    EXPECT_NEAR(1.0f, fabsf(DotFloat4(expected, actual)), 1e-5f);
}

} // namespace

TEST(QE_Math, NormaliseFollowsZeroAndOverflowRules)
{
    struct Case { qeFloat3 in; qeFloat3 expected; };
    const Case cases[] = {
        { qeFloat3(0, 0, 0), qeFloat3(0, 0, 0) },
        { qeFloat3(3, 0, 4), qeFloat3(0.6f, 0, 0.8f) },
        { qeFloat3(0, -2, 0), qeFloat3(0, -1, 0) },
        { qeFloat3(1e-30f, 0, 0), qeFloat3(0, 0, 0) },   // squared length underflows to 0
    };
    for (const Case& c : cases) {
        ExpectNear3(c.expected, NormalizeFloat3(c.in));
    }
    // The square of 1e20 is 1e40, beyond the range of a float, so the squared length is infinite.
    // The result is NaN in all three components, not a zero or unit vector.
    ExpectAllQuietNaN(NormalizeFloat3(qeFloat3(1e20f, 0, 0)));
    // The NaN is in x but y is tested: it spreads to the other components through the length.
    EXPECT_TRUE(IsNaN(NormalizeFloat3(qeFloat3(NAN, 1, 0)).y));

    const qeFloat2 zero2 = NormalizeFloat2(qeFloat2(0, 0));
    EXPECT_EQ(0.0f, zero2.x);
    EXPECT_EQ(0.0f, zero2.y);
    const qeFloat2 unit2 = NormalizeFloat2(qeFloat2(3, 4));
    EXPECT_NEAR(0.6f, unit2.x, Tolerance);
    EXPECT_NEAR(0.8f, unit2.y, Tolerance);

    ExpectNear3(qeFloat3(0, 0, 0), SafeNormalizeFloat3(qeFloat3(-0.0f, 0, 0)));
    ExpectNear3(qeFloat3(0, 0, 1), SafeNormalizeFloat3(qeFloat3(0, 0, 9)));
}

TEST(QE_Math, ScalarHelpersTestInTheirStatedOrder)
{
    // Clamp lets the lower bound win: NaN gives 0, and with the bounds swapped 0.5 is below 1 and
    // gives 1. ClampInt favours the upper bound: for (5, 10, 0) the value 5 is above 0 and gives
    // 0, where a lower-bound test first would have given 10.
    EXPECT_EQ(0.0f, Clamp(NAN, 0, 1));
    EXPECT_EQ(1.0f, Clamp(2, 0, 1));
    EXPECT_EQ(1.0f, Clamp(0.5f, 1, 0));
    EXPECT_EQ(0.25f, Clamp(0.25f, 0, 1));
    EXPECT_EQ(0, ClampInt(5, 10, 0));
    EXPECT_EQ(10, ClampInt(3, 10, 20));
    EXPECT_EQ(7, ClampInt(7, 0, 20));

    const float negativeZero = -0.0f;
    EXPECT_TRUE(std::signbit(MaxFloat(0.0f, negativeZero)));   // equal: the second argument
    // A comparison with NaN is false, so the second argument is returned here as well.
    EXPECT_EQ(1.0f, MaxFloat(NAN, 1));
    EXPECT_EQ(3.0f, MaxFloat(3, 1));

    EXPECT_EQ(3.0f, Lerp(2, 6, 0.25f));
    EXPECT_EQ(10.0f, Lerp(2, 6, 2.0f));                         // t is not clamped
    EXPECT_NEAR(3.1415927f, DegToRad(180), 1e-6f);
    EXPECT_NEAR(-1.5707964f, DegToRad(-90), 1e-6f);
    EXPECT_EQ(0x34, LowByte(0x1234));
    EXPECT_TRUE(IsNaN(NAN));
    EXPECT_FALSE(IsNaN(1.0f));
}

TEST(QE_Math, ScalarSinCosWrapsTheAngle)
{
    struct Case { float angle; float sine; float cosine; };
    // The angles cover more than one full turn, negative values, and the half circle beyond a
    // quarter turn either way, where the cosine must come out negative.
    const Case cases[] = {
        { 0.0f, 0.0f, 1.0f },
        { QE_PI / 6, 0.5f, 0.8660254f },
        { QE_2PI + QE_PI / 6, 0.5f, 0.8660254f },
        { -QE_PI / 2, -1.0f, 0.0f },
        { 3.0f * QE_PI / 4, 0.70710678f, -0.70710678f },
        { -5.0f * QE_PI / 6, -0.5f, -0.8660254f },
    };
    for (const Case& c : cases) {
        float s, co;
        ScalarSinCos(&s, &co, c.angle);
        EXPECT_NEAR(c.sine, s, 2e-6f) << c.angle;
        EXPECT_NEAR(c.cosine, co, 2e-6f) << c.angle;
    }
}

TEST(QE_Math, VectorOperatorsAndComparisons)
{
    // Negative zero equals zero in floating point, so it counts as zero for IsZero and for the
    // comparison operators.
    const qeFloat3 negativeZero(-0.0f, 0, 0);
    EXPECT_TRUE(negativeZero.IsZero());
    EXPECT_FALSE(qeFloat3(0, 0, 0) != negativeZero);
    // A vector holding NaN differs even from an identical one, so != cannot be used to detect a
    // change in such a value.
    EXPECT_TRUE(qeFloat3(NAN, 0, 0) != qeFloat3(NAN, 0, 0));
    EXPECT_TRUE(qeFloat3(1, 2, 3) == qeFloat3(1, 2, 3));
    // Negating 0 must flip its sign to give -0; subtracting from 0 would give +0.
    EXPECT_TRUE(std::signbit(qeFloat3(0, 1, 2).Negate().x));

    ExpectNear3(qeFloat3(1, 2, 4), qeFloat3(2, 4, 8) / 2.0f);
    // Division by zero is not caught: 1 / 0 gives infinity, as IEEE arithmetic defines it.
    EXPECT_TRUE(std::isinf((qeFloat3(1, 0, 0) / 0.0f).x));
    ExpectNear3(qeFloat3(2, 4, 6), 2.0f * qeFloat3(1, 2, 3));
    ExpectNear3(qeFloat3(0, 0, 1), CrossFloat3(qeFloat3(1, 0, 0), qeFloat3(0, 1, 0)));

    // Both distances come from a 3-4-5 triangle: the points differ by 3 in x and 4 in y.
    EXPECT_FLOAT_EQ(5.0f, DistanceInt2(qeInt2(1, 1), qeInt2(4, 5)));
    EXPECT_FLOAT_EQ(5.0f, DistanceFloat3(qeFloat3(1, 1, 1), qeFloat3(4, 5, 1)));
    EXPECT_FLOAT_EQ(25.0f, LengthSqFloat3(qeFloat3(3, 4, 0)));
    const qeInt2 d = qeInt2(5, 3) - qeInt2(1, 7);
    EXPECT_EQ(4, d.x);
    EXPECT_EQ(-4, d.y);
    const qeFloat4 product = qeFloat4(1, 2, 3, 4) * qeFloat4(2, 3, 4, 5);
    EXPECT_EQ(20.0f, product.w);
    const qeFloat4 half = LerpFloat4(qeFloat4(0, 0, 0, 0), qeFloat4(2, 4, 6, 8), 0.5f);
    EXPECT_EQ(3.0f, half.z);
}

TEST(QE_Math, CatmullRomPassesThroughItsInnerPoints)
{
    // The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 shape it without being reached. At
    // the midpoint only p2 has a height, so y is 9 * 1 / 16 = 0.5625.
    const qeFloat3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 1, 0), p3(3, 0, 0);
    ExpectNear3(p1, CatmullRomFloat3(p0, p1, p2, p3, 0.0f));
    ExpectNear3(p2, CatmullRomFloat3(p0, p1, p2, p3, 1.0f));
    // Evenly spaced points on a line give the linear point.
    ExpectNear3(qeFloat3(1.5f, 0, 0),
                CatmullRomFloat3(qeFloat3(0, 0, 0), qeFloat3(1, 0, 0), qeFloat3(2, 0, 0), qeFloat3(3, 0, 0), 0.5f));
    // Midpoint: (-p0 + 9 p1 + 9 p2 - p3) / 16 = (1.5, 0.5625, 0).
    ExpectNear3(qeFloat3(1.5f, 0.5625f, 0), CatmullRomFloat3(p0, p1, p2, p3, 0.5f));
}

TEST(QE_Math, IntersectLinePlaneUsesTheInfiniteLine)
{
    struct Case { qeFloat3 planePoint, normal, a, b, expected; };
    // The point is a + t * (b - a), with t = dot(normal, planePoint - a) / dot(normal, b - a). The
    // normal's length cancels out: in the third case it is 2, and t = -8 / -4 = 2. The last case
    // gives t = 2 / 1 and so (2, 2, 2).
    const Case cases[] = {
        { qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 1, 0), qeFloat3(0, -1, 0), qeFloat3(0, 0, 0) },
        // b between a and the plane: the point lies beyond b (t = 3).
        { qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), qeFloat3(0, 3, 0), qeFloat3(0, 2, 0), qeFloat3(0, 0, 0) },
        // Normal not of unit length, plane y = 0 through (5, 0, 5): t = 2.
        { qeFloat3(5, 0, 5), qeFloat3(0, 2, 0), qeFloat3(1, 4, 1), qeFloat3(1, 2, 1), qeFloat3(1, 0, 1) },
        // Plane x = 2, slanted line.
        { qeFloat3(2, 0, 0), qeFloat3(1, 0, 0), qeFloat3(0, 0, 0), qeFloat3(1, 1, 1), qeFloat3(2, 2, 2) },
    };
    for (const Case& c : cases) {
        qeFloat3 out;
        ExpectNear3(c.expected, IntersectLinePlane(out, c.planePoint, c.normal, c.a, c.b));
    }
    qeFloat3 parallel;
    // The line runs along the plane, so the divisor is zero. The caller gets NaN in the point and
    // no separate failure result.
    ExpectAllQuietNaN(IntersectLinePlane(parallel, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0),
                                         qeFloat3(0, 5, 0), qeFloat3(3, 5, 1)));
    // Floats near 5 are about 4.8e-7 apart, so 5.0000001f is stored as exactly 5 and this line is
    // parallel too.
    ExpectAllQuietNaN(IntersectLinePlane(parallel, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0),
                                         qeFloat3(0, 5, 0), qeFloat3(3, 5.0000001f, 1)));
}

TEST(QE_Math, BoxCornersFollowTheFixedOrder)
{
    const AABB box(qeFloat3(0, 0, 0), qeFloat3(1, 2, 3));
    // The box is given by its centre and half sizes. Corners 0 to 3 go round the lower face at y =
    // -2, and corners 4 to 7 repeat the same round at y = 2, so corner i + 4 lies directly above
    // corner i. Code that builds edges or faces by index depends on this order.
    const qeFloat3 expected[8] = { qeFloat3(-1, -2, -3), qeFloat3(1, -2, -3), qeFloat3(1, -2, 3), qeFloat3(-1, -2, 3),
                                   qeFloat3(-1, 2, -3), qeFloat3(1, 2, -3), qeFloat3(1, 2, 3), qeFloat3(-1, 2, 3) };
    for (int i = 0; i < 8; i++) {
        ExpectNear3(expected[i], box.Corners[i]);
    }
    const AABB empty;
    for (const qeFloat3& corner : empty.Corners) {
        EXPECT_TRUE(corner.IsZero());
    }
}

TEST(QE_Math, MatrixProductsApplyTheLeftMatrixFirst)
{
    // Doubling and a shift by 1 do not commute, so the results 4 and 3 tell the two multiplication
    // orders apart.
    qeMatrix translate, scale, both;
    MatrixTranslationFromVector(translate, qeFloat3(1, 0, 0));
    MatrixScaling(scale, 2, 2, 2);
    // Translate then scale: (1 + 1) * 2.
    ExpectNear3(qeFloat3(4, 0, 0), TransformFloat3(qeFloat3(1, 0, 0), MatrixMultiply(both, translate, scale)));
    // Scale then translate: 1 * 2 + 1.
    ExpectNear3(qeFloat3(3, 0, 0), TransformFloat3(qeFloat3(1, 0, 0), MatrixMultiply(both, scale, translate)));
    // Normals ignore the translation.
    ExpectNear3(qeFloat3(2, 0, 0), TransformNormalFloat3(qeFloat3(1, 0, 0), both));

    qeMatrix rotation;
    // These three lines fix the direction of a positive quarter turn: about y it takes x to -z,
    // about x it takes y to z, and about z it takes x to y.
    ExpectNear3(qeFloat3(0, 0, -1), TransformFloat3(qeFloat3(1, 0, 0), MatrixRotationY(rotation, QE_PIDIV2)));
    ExpectNear3(qeFloat3(0, 0, 1), TransformFloat3(qeFloat3(0, 1, 0), MatrixRotationX(rotation, QE_PIDIV2)));
    ExpectNear3(qeFloat3(0, 1, 0), TransformFloat3(qeFloat3(1, 0, 0), MatrixRotationZ(rotation, QE_PIDIV2)));

    qeMatrix transposed;
    MatrixTranspose(transposed, translate);
    // The translation is stored in row 3, so transposing moves the 1 from m[3][0] to m[0][3].
    EXPECT_EQ(1.0f, transposed.m[0][3]);
    EXPECT_EQ(0.0f, transposed.m[3][0]);

    // A two-component point is moved by the translation like a full point: (1 + 1, 2).
    const qeFloat2 moved = TransformFloat2(qeFloat2(1, 2), translate);
    EXPECT_FLOAT_EQ(2.0f, moved.x);
    EXPECT_FLOAT_EQ(2.0f, moved.y);
    const qeFloat4 direction = Vector4Transform(qeFloat4(1, 0, 0, 0), translate);
    EXPECT_FLOAT_EQ(1.0f, direction.x);   // w = 0: no translation
}

TEST(QE_Math, InverseTimesMatrixIsIdentity)
{
    qeMatrix scale, turn, move, work, m, inverse, product;
    // Uneven scale, a turn about three axes and a translation are combined, so that a mistake in
    // any part of the inverse shows up in the product.
    MatrixScaling(scale, 2, 4, 0.5f);
    MatrixRotationRollPitchYaw(turn, 0.3f, 0.7f, -1.1f);
    MatrixTranslationFromVector(move, qeFloat3(1, -2, 30));
    MatrixMultiply(work, scale, turn);
    MatrixMultiply(m, work, move);
    InvertMatrix(inverse, m);
    // Both orders are checked, as a true inverse must give the identity from either side.
    ExpectIdentity(MatrixMultiply(product, m, inverse), 1e-5f);
    ExpectIdentity(MatrixMultiply(product, inverse, m), 1e-5f);

    // Inverses known by hand.
    MatrixTranslationFromVector(move, qeFloat3(1, 2, 3));
    InvertMatrix(inverse, move);
    EXPECT_FLOAT_EQ(-1.0f, inverse.m[3][0]);
    EXPECT_FLOAT_EQ(-2.0f, inverse.m[3][1]);
    EXPECT_FLOAT_EQ(-3.0f, inverse.m[3][2]);
    MatrixScaling(scale, 2, 4, 8);
    InvertMatrix(inverse, scale);
    EXPECT_FLOAT_EQ(0.5f, inverse.m[0][0]);
    EXPECT_FLOAT_EQ(0.25f, inverse.m[1][1]);
    EXPECT_FLOAT_EQ(0.125f, inverse.m[2][2]);
    // The determinant of a pure scaling is the product of its factors: 2 * 4 * 8 = 64.
    EXPECT_FLOAT_EQ(64.0f, MatrixDeterminant(scale));

    // A singular matrix is inverted anyway: non-finite elements, no failure.
    qeMatrix singular;
    // A y scale of 0 makes the determinant 0. Callers cannot rely on a failure result here and
    // have to look at the matrix or its determinant themselves. The test does not fix which
    // elements become infinite or NaN.
    MatrixScaling(singular, 1, 0, 1);
    InvertMatrix(inverse, singular);
    bool anyNonFinite = false;
    for (int i = 0; i < 16; i++) {
        anyNonFinite |= !std::isfinite(inverse.m[i / 4][i % 4]);
    }
    EXPECT_TRUE(anyNonFinite);
}

TEST(QE_Math, OrthonormaliseKeepsRowOneAndDropsTranslation)
{
    // Row 1, (0, 3, 0), keeps its direction and becomes (0, 1, 0). Rows 0 and 2 lose their part
    // along it: (2, 1, 0) becomes (1, 0, 0) and (0, 1, 5) becomes (0, 0, 1). The values in the
    // fourth column and in row 3 are replaced by those of the identity.
    const qeMatrix skewed(2, 1, 0, 5,
                          0, 3, 0, 6,
                          0, 1, 5, 7,
                          7, 8, 9, 1);
    qeMatrix out;
    OrthonormalizeMatrix(out, skewed);
    const float expected[4][4] = { { 1, 0, 0, 0 }, { 0, 1, 0, 0 }, { 0, 0, 1, 0 }, { 0, 0, 0, 1 } };
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            EXPECT_NEAR(expected[i][j], out.m[i][j], Tolerance);
        }
    }

    const qeMatrix noRowOne(1, 0, 0, 0,
                            0, 0, 0, 0,
                            0, 0, 1, 0,
                            4, 5, 6, 1);
    OrthonormalizeMatrix(out, noRowOne);
    // A zero row 1 has no direction to keep. It stays zero instead of turning into NaN, so the
    // result is then not a rotation, although row 0 still has unit length and row 3 is still
    // reset.
    for (int j = 0; j < 4; j++) {
        EXPECT_EQ(0.0f, out.m[1][j]);
        EXPECT_EQ(j == 3 ? 1.0f : 0.0f, out.m[3][j]);
    }
    EXPECT_FLOAT_EQ(1.0f, out.m[0][0]);
}

// A stored rotation is kept bit for bit when it is one, and what it gives for any other
// matrix is kept bit for bit when it is given again: a saved rotation reads back the same.
TEST(QE_Math, AStoredRotationReadsBackBitForBit)
{
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    const float nan = std::nanf("");
    // Kept and Identity exclude each other. A row with neither flag, such as the skewed matrix, is
    // held just to the common rules: a second pass changes nothing and the upper three rows are
    // orthonormal.
    struct Case {
        const char* What;
        qeMatrix    Stored;
        bool        Kept;      // the stored bits themselves
        bool        Identity;  // no rotation can be made of it
    } cases[] = {
        { "a turn about y", qeMatrix(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1), true, false },
        { "a skewed matrix", qeMatrix(2, 1, 0.3f, 0, 0.2f, 3, 0, 0, 0, 1, 5, 0, 0, 0, 0, 1), false, false },
        { "a flipped bit in a turn", qeMatrix(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c * 4096.0f, 0, 0, 0, 0, 1), false, false },
        { "a translation in row 3", qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1), false, false },
        { "a zero row", qeMatrix(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), false, true },
        { "a NaN", qeMatrix(nan, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), false, true },
    };
    const qeMatrix identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    for (const Case& k : cases) {
        qeMatrix once, twice;
        StoredRotationMatrix(once, k.Stored);
        StoredRotationMatrix(twice, once);
        // memcmp is stricter than ==, because it tells -0 from 0. A result that drifted by one bit
        // per pass would change a rotation a little with each save and load.
        EXPECT_EQ(0, memcmp(&once, &twice, sizeof(qeMatrix))) << k.What << ": read again, it changed";
        if (k.Kept) {
            EXPECT_EQ(0, memcmp(&once, &k.Stored, sizeof(qeMatrix))) << k.What;
        }
        if (k.Identity) {
            EXPECT_EQ(0, memcmp(&once, &identity, sizeof(qeMatrix))) << k.What;
        }
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                // Row i times row j must be 1 for the same row and 0 for two different ones, which
                // means unit length and right angles. This also holds for the identity used in
                // place of a hopeless matrix.
                const float dot = once.m[i][0] * once.m[j][0] + once.m[i][1] * once.m[j][1] + once.m[i][2] * once.m[j][2];
                EXPECT_NEAR(i == j ? 1.0f : 0.0f, dot, 1e-5f) << k.What << ": rows " << i << " and " << j;
            }
        }
    }
}

TEST(QE_Math, TransformWithProjectionDoesNotDivideByW)
{
    qeMatrix projection;
    // The undivided result is (1, 1, 2); dividing by w' = 2 would have given (0.5, 0.5, 1).
    // Callers that want screen positions must use Vector4Transform and divide by its w, which here
    // equals the view depth of 2.
    MatrixPerspectiveFovLH(projection, QE_PIDIV2, 1.0f, 1.0f, 2.0f);
    // Height = cot(45 degrees) = 1, range = 2 / (2 - 1) = 2: z' = 2 * 2 - 2 * 1 = 2, w' = 2.
    ExpectNear3(qeFloat3(1, 1, 2), TransformFloat3(qeFloat3(1, 1, 2), projection));
    const qeFloat4 clip = Vector4Transform(qeFloat4(1, 1, 2, 1), projection);
    EXPECT_NEAR(2.0f, clip.w, Tolerance);

    qeMatrix ortho;
    // Width 100 and height 50 map to -1 to 1, and depth 0 to 10 maps to 0 to 1. So x = 50 / 50 =
    // 1, y = -25 / 25 = -1 and z = 5 / 10 = 0.5.
    MatrixOrthographicLH(ortho, 100, 50, 0, 10);
    ExpectNear3(qeFloat3(1, -1, 0.5f), TransformFloat3(qeFloat3(50, -25, 5), ortho));
}

TEST(QE_Math, LookToViewPutsTheDirectionOnPositiveZ)
{
    qeMatrix view;
    MatrixLookToLH(view, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    ExpectIdentity(view, 1e-6f);

    // The direction has length 2 on purpose. The first point lies 5 units ahead of the eye and
    // must give z = 5; without normalising the direction it would give 10.
    MatrixLookToLH(view, qeFloat3(1, 2, 3), qeFloat3(2, 0, 0), qeFloat3(0, 1, 0));
    struct Case { qeFloat3 world, viewSpace; };
    const Case cases[] = {
        { qeFloat3(6, 2, 3), qeFloat3(0, 0, 5) },    // straight ahead
        { qeFloat3(1, 2, 2), qeFloat3(1, 0, 0) },    // right of a viewer looking along +x is -z
        { qeFloat3(1, 5, 3), qeFloat3(0, 3, 0) },    // above
    };
    for (const Case& c : cases) {
        ExpectNear3(c.viewSpace, TransformFloat3(c.world, view));
    }
    qeMatrix lookAt;
    // Unlike MatrixLookToLH, this takes a target point. The target less the eye is (10, 0, 0), the
    // same direction as before, so the view must be the same.
    MatrixLookAtLH(lookAt, qeFloat3(1, 2, 3), qeFloat3(11, 2, 3), qeFloat3(0, 1, 0));
    ExpectNear3(qeFloat3(0, 0, 5), TransformFloat3(qeFloat3(6, 2, 3), lookAt));
}

TEST(QE_Math, RollPitchYawRotatesRollFirstThenPitchThenYaw)
{
    qeMatrix m, yawOnly;
    // The arguments are pitch, yaw, roll, although the name and the order of application begin
    // with roll. With the other two at zero the result must match a plain turn about y.
    MatrixRotationRollPitchYaw(m, 0, 0.8f, 0);
    MatrixRotationY(yawOnly, 0.8f);
    for (int i = 0; i < 16; i++) {
        EXPECT_NEAR(yawOnly.m[i / 4][i % 4], m.m[i / 4][i % 4], 1e-6f);
    }
    MatrixRotationRollPitchYaw(m, 0, QE_PIDIV2, QE_PIDIV2);
    // (1,0,0): roll takes it to (0,1,0), which the yaw leaves alone.
    ExpectNear3(qeFloat3(0, 1, 0), TransformFloat3(qeFloat3(1, 0, 0), m));
    // (0,0,1): roll leaves it, yaw by 90 degrees takes it to (1,0,0).
    ExpectNear3(qeFloat3(1, 0, 0), TransformFloat3(qeFloat3(0, 0, 1), m));
    // Pitch alone, a quarter turn about x, takes y to z.
    MatrixRotationRollPitchYaw(m, QE_PIDIV2, 0, 0);
    ExpectNear3(qeFloat3(0, 0, 1), TransformFloat3(qeFloat3(0, 1, 0), m));
}

TEST(QE_Math, QuaternionSlerpAtEndsMiddleAndForOppositeInputs)
{
    const qeFloat4 identity = QuaternionIdentity();
    const float h = 0.70710678f;
    const qeFloat4 quarterTurnY(0, h, 0, h);
    // A turn of 45 degrees about y, half of the quarter turn: sin(22.5 degrees) = 0.3827 and
    // cos(22.5 degrees) = 0.9239.
    const qeFloat4 eighthTurnY(0, 0.38268343f, 0, 0.92387953f);

    struct Case { qeFloat4 from, to; float t; qeFloat4 expected; };
    const Case cases[] = {
        { identity, quarterTurnY, 0.0f, identity },
        { identity, quarterTurnY, 1.0f, quarterTurnY },
        { identity, quarterTurnY, 0.5f, eighthTurnY },
        // -q1 is the same rotation: the shorter arc is taken and the result is unchanged.
        { identity, qeFloat4(0, -h, 0, -h), 0.5f, eighthTurnY },
        // Opposite quaternions: linear weights, which stay on the first.
        { quarterTurnY, qeFloat4(0, -h, 0, -h), 0.5f, quarterTurnY },
        { quarterTurnY, qeFloat4(0, -h, 0, -h), 1.0f, quarterTurnY },
    };
    for (const Case& c : cases) {
        // Components are compared directly and not with ExpectSameRotation, so the sign of the
        // result is tested too. For the target -q1 the dot product with the identity is negative
        // and the result must still come out as the positive form.
        const qeFloat4 r = QuaternionSlerp(c.from, c.to, c.t);
        EXPECT_NEAR(c.expected.x, r.x, 1e-5f);
        EXPECT_NEAR(c.expected.y, r.y, 1e-5f);
        EXPECT_NEAR(c.expected.z, r.z, 1e-5f);
        EXPECT_NEAR(c.expected.w, r.w, 1e-5f);
    }
}

TEST(QE_Math, QuaternionsAndMatricesAgree)
{
    const float h = 0.70710678f;
    // A quaternion holds half the angle, so a quarter turn has sin(45 degrees) on its axis and
    // cos(45 degrees) in w, both equal to h.
    const qeFloat4 quarterTurnZ(0, 0, h, h);
    const qeFloat4 quarterTurnX(h, 0, 0, h);
    ExpectNear3(qeFloat3(0, 1, 0), RotateFloat3ByQuaternion(qeFloat3(1, 0, 0), quarterTurnZ));
    // About z first, then about x: x -> y -> z.
    ExpectNear3(qeFloat3(0, 0, 1), RotateFloat3ByQuaternion(qeFloat3(1, 0, 0),
                                                           QuaternionMultiply(quarterTurnZ, quarterTurnX)));
    ExpectSameRotation(quarterTurnZ, QuaternionRotationNormal(qeFloat3(0, 0, 1), QE_PIDIV2));

    // Round trips through the matrix, one per branch of the matrix-to-quaternion choice.
    const struct { qeFloat3 axis; float angle; } rotations[] = {
        { qeFloat3(0, 0, 1), 0.3f }, { qeFloat3(1, 0, 0), 2.8f }, { qeFloat3(0, 1, 0), 3.0f },
        { qeFloat3(0, 0, 1), 2.9f }, { qeFloat3(0.48f, 0.6f, 0.64f), 1.7f },
    };
    // The trace of a rotation is 1 + 2 * cos(angle). It is positive for 0.3 and 1.7, and negative
    // for 2.8, 3.0 and 2.9, where the largest diagonal element is x, y and z in turn. The axes
    // must have unit length: 0.2304 + 0.36 + 0.4096 = 1 for the last.
    for (const auto& r : rotations) {
        const qeFloat4 q = QuaternionRotationNormal(r.axis, r.angle);
        qeMatrix m;
        MatrixRotationQuaternion(m, q);
        ExpectSameRotation(q, QuaternionRotationMatrix(m));
        qeMatrix viaAxis;
        MatrixRotationNormal(viaAxis, r.axis, r.angle);
        // The same axis and angle must move a point alike by matrix and by quaternion, which also
        // fixes that both turn the same way.
        ExpectNear3(TransformFloat3(qeFloat3(1, 2, 3), viaAxis), RotateFloat3ByQuaternion(qeFloat3(1, 2, 3), q));
    }
}

TEST(QE_Math, DecomposeSplitsScaleRotationAndTranslation)
{
    qeMatrix scale, turn, move, work, m;
    MatrixScaling(scale, 2, 3, 4);
    const qeFloat4 q = QuaternionRotationNormal(qeFloat3(0, 1, 0), 0.6f);
    MatrixRotationQuaternion(turn, q);
    MatrixTranslationFromVector(move, qeFloat3(5, 6, 7));
    MatrixMultiply(work, scale, turn);
    // Scale, then rotation, then translation: the order that MatrixDecompose takes apart again and
    // that MatrixAffineTransformation builds in one call.
    MatrixMultiply(m, work, move);

    qeFloat3 s, t;
    qeFloat4 r;
    // The outputs are scale, rotation, translation in that order, and they are read only once the
    // call has succeeded.
    ASSERT_TRUE(MatrixDecompose(&s, &r, &t, m));
    ExpectNear3(qeFloat3(2, 3, 4), s);
    ExpectNear3(qeFloat3(5, 6, 7), t);
    ExpectSameRotation(q, r);

    const qeMatrix sheared(1, 1, 0, 0,
                           0, 1, 0, 0,
                           0, 0, 1, 0,
                           0, 0, 0, 1);
    // Rows 0 and 1 are not at right angles, so no scale followed by a rotation can produce this
    // matrix. The caller has to test the return value.
    EXPECT_FALSE(MatrixDecompose(&s, &r, &t, sheared));

    qeMatrix affine;
    // The zero vector is the centre of rotation; with it the result must equal the product m built
    // step by step above.
    MatrixAffineTransformation(affine, qeFloat3(2, 3, 4), qeFloat3(0, 0, 0), q, qeFloat3(5, 6, 7));
    for (int i = 0; i < 16; i++) {
        EXPECT_NEAR(m.m[i / 4][i % 4], affine.m[i / 4][i % 4], 1e-5f);
    }
    qeMatrix affine2D;
    MatrixAffineTransformation2D(affine2D, qeFloat2(1, 1), qeFloat2(1, 1), QE_PIDIV2, qeFloat2(0, 0));
    // (2,1) turned a quarter about (1,1) lands on (1,2).
    ExpectNear3(qeFloat3(1, 2, 0), TransformFloat3(qeFloat3(2, 1, 0), affine2D));
}

TEST(QE_Math, EasingCurves)
{
    struct Case {
        int32_t Kind;
        float   T;
        float   Value;
    };
    // Kind 0 at 0.25 matches (1 - sqrt(1 - 4 * t * t)) / 2 = (1 - 0.8660254) / 2. Kind 2 is t * t
    // * (3 - 2 * t), which gives 1.44 * 0.6 = 0.864 at 1.2, so it also turns back past 1. Kind 3
    // is t held between 0 and 1, and kind 4 is 2t - t * t.
    const Case cases[] = {
        { 0, 0.0f, 0.0f }, { 0, 0.25f, 0.0669873f }, { 0, 0.5f, 0.5f }, { 0, 1.0f, 1.0f }, { 7, 0.5f, 0.5f },
        { 1, 0.5f, 0.5f }, { 1, 1.0f, 1.0f }, { 1, 1.2f, 0.9045085f },     // not clamped: the cosine turns back
        { 2, 0.5f, 0.5f }, { 2, 1.2f, 0.864f },
        { 3, 0.4f, 0.4f }, { 3, 1.2f, 1.0f }, { 3, -0.5f, 0.0f },
        { 4, 0.5f, 0.75f }, { 4, 3.0f, 0.0f },                               // 6 - 9 = -3 clamped
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetEasedValue(c.T, c.Kind), c.Value, 1e-5f) << c.Kind << " " << c.T;
    }
}

TEST(QE_Math, EulerAnglesRoundTrip)
{
    // The middle angle stays within a quarter turn either way and the outer two within half a
    // turn. Outside those ranges another set of angles describes the same rotation and could be
    // returned instead.
    const qeFloat3 angles[] = { qeFloat3(0.3f, -0.4f, 0.5f), qeFloat3(-1.2f, 0.9f, 2.5f),
                                qeFloat3(3.0f, 1.4f, -3.0f), qeFloat3(0, 0, 0.7f) };
    for (const qeFloat3& a : angles) {
        qeMatrix rz, ry, rx, zy, m;
        MatrixRotationZ(rz, a.z);
        MatrixRotationY(ry, a.y);
        MatrixRotationX(rx, a.x);
        // The angles apply about z first, then y, then x. MatrixToEulerAngles undoes exactly this
        // order, so a matrix composed in another order would give different angles.
        MatrixMultiply(zy, rz, ry);
        MatrixMultiply(m, zy, rx);
        ExpectNear3(a, MatrixToEulerAngles(m), 2e-5f);
    }
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    const qeFloat3 none = MatrixToEulerAngles(identity);
    EXPECT_EQ(0.0f, none.x);
    EXPECT_EQ(0.0f, none.y);
    EXPECT_EQ(0.0f, none.z);
    EXPECT_TRUE(std::signbit(none.x));   // -atan2(0, 1)

    // First column with m00 = m10 = 0: a quarter turn about y, third angle 0.
    const qeMatrix lock(0, 0, -1, 0,
                        0, 1, 0, 0,
                        1, 0, 0, 0,
                        0, 0, 0, 1);
    ExpectNear3(qeFloat3(0, QE_PIDIV2, 0), MatrixToEulerAngles(lock));
}

// Near a pitch of +-90 degrees: the first column's length against 1e-6 in double
// precision decides the branch; at the pole the third angle is 0 and the first takes the
// rest of the turn.
TEST(QE_Math, EulerAnglesNearTheQuarterTurnPitch)
{
    struct Case {
        float Pitch, Yaw;                      // rotation about x, then a quarter turn about y +- epsilon
        float M00;                             // m(0,0) forced, m(1,0) = 0
        bool  Pole;
    } cases[] = {
        { 0.0f, 0.0f, 1e-6f, true },           // 1e-6f lies below 1e-6 as a double
        { 0.0f, 0.0f, 1.1e-6f, false },
        { 0.0f, 0.0f, 0.0f, true },
        { 0.4f, 0.0f, 0.0f, true },
        { -0.7f, 0.0f, 0.0f, true },
    };
    for (const Case& c : cases) {
        for (float pitchSign : { 1.0f, -1.0f }) {
            qeMatrix ry, rx, m;
            MatrixRotationY(ry, pitchSign * QE_PIDIV2);
            MatrixRotationX(rx, c.Pitch);
            MatrixMultiply(m, ry, rx);
            // Rounding leaves a small remainder in these elements after a quarter turn. Setting
            // them makes the length of the first column exactly M00, so the case controls which
            // branch is taken.
            m.m[0][0] = c.M00;
            m.m[1][0] = 0.0f;
            const qeFloat3 a = MatrixToEulerAngles(m);
            const float s = c.M00;
            // The middle angle follows one formula in both branches, with the first column's
            // length s as its second argument.
            EXPECT_FLOAT_EQ(-atan2f(-m.m[2][0], s), a.y);
            if (c.Pole) {
                EXPECT_EQ(0.0f, a.z) << c.M00;
                // At the pole the first angle is read from row 1, elements 2 and 1; away from it,
                // from elements 1 and 2 of row 2.
                EXPECT_FLOAT_EQ(-atan2f(-m.m[1][2], m.m[1][1]), a.x);
            } else {
                EXPECT_FLOAT_EQ(-atan2f(m.m[1][0], m.m[0][0]), a.z);
                EXPECT_FLOAT_EQ(-atan2f(m.m[2][1], m.m[2][2]), a.x);
            }
        }
    }
    // A turn about z alone, in the row-vector form: (0, 0, a).
    for (float angle : { 0.3f, -1.2f, 2.9f }) {
        qeMatrix m;
        MakeIdentityMatrix(m);
        // The elements are written out by hand, so this check does not depend on the sign
        // convention of MatrixRotationZ.
        m.m[0][0] = cosf(angle);
        m.m[1][0] = -sinf(angle);
        m.m[0][1] = sinf(angle);
        m.m[1][1] = cosf(angle);
        ExpectNear3(qeFloat3(0, 0, angle), MatrixToEulerAngles(m), 1e-6f);
    }
}

TEST(QE_Math, MisalignedMatrixIsReportedAndStillZeroed)
{
    LogCapture log;
    // Offset 16 is aligned and offset 8 is not. Both 64-byte matrices fit, ending at bytes 80 and
    // 72.
    alignas(16) unsigned char storage[96];
    memset(storage, 0xFF, sizeof(storage));
    qeMatrix* aligned = new (storage + 16) qeMatrix();
    EXPECT_EQ(0, log.Count("qeMatrix not 16 BYTE aligned"));
    EXPECT_EQ(0.0f, aligned->m[3][3]);

    // The two matrices overlap. Filling the bytes again removes the zeros written by the first
    // constructor, so zeros found afterwards must come from the second.
    memset(storage, 0xFF, sizeof(storage));
    qeMatrix* misplaced = new (storage + 8) qeMatrix();
    EXPECT_EQ(1, log.Count("qeMatrix not 16 BYTE aligned"));
    float values[16];
    // Copied out as bytes because access through the misplaced pointer could assume 16-byte
    // alignment.
    memcpy(values, storage + 8, sizeof(values));
    for (float v : values) {
        EXPECT_EQ(0.0f, v);
    }
    (void)misplaced;

    // An ordinary local matrix must be aligned without help from the caller. The sizes show that
    // the types hold their floats and no padding: 16 * 4 = 64 bytes for the matrix and 3 * 4 = 12
    // for qeFloat3.
    qeMatrix m;
    EXPECT_EQ(0u, (uintptr_t)&m % 16);
    EXPECT_EQ(64u, sizeof(qeMatrix));
    EXPECT_EQ(12u, sizeof(qeFloat3));
    EXPECT_EQ(8u, sizeof(qeFloat2));
    EXPECT_EQ(16u, sizeof(qeFloat4));
    const XMFLOAT3 stored = ToXMFLOAT3(qeFloat3(1, 2, 3));
    EXPECT_TRUE(ToFloat3(stored) == qeFloat3(1, 2, 3));
}
