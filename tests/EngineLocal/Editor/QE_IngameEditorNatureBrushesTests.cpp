/*
 * Tests the arithmetic behind the nature brushes: the bits a quantity sets in a map cell and its
 * tile, the number and places of scattered objects, the ages rolled for trees, and the wheel
 * steps. The random parts are checked exactly: a second generator with the same seed runs beside
 * rand(), and the test repeats the draws in the expected order. One draw too many, too few or out
 * of turn in the tested code therefore shifts the results that follow. Changing the order of rolls
 * there means changing it here as well.
 */
#include "QE_IngameEditorNatureBrushes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The C runtime's rand() sequence, written out: x = x * 214013 + 2531011, the answer
// bits 16 to 30.
struct CrtRand {
    // Unsigned, so the multiplication wraps at 32 bits as the sequence needs; signed overflow
    // would be undefined.
    uint32_t State;
    explicit CrtRand(uint32_t seed) : State(seed) {}
    int32_t Next()
    {
        State = State * 214013u + 2531011u;
        return (int32_t)((State >> 16) & 0x7fff);
    }
};

TEST(NatureBrushes, TheQuantitySetsItsNibbleAndOneTileBit)
{
    // Quantities 1, 2 and 3 become the nibble values 1, 4 and 8, and one of three neighbouring
    // tile bits. For soil 2, 0x0500ABCD becomes 0x4500ABCD, and tile 0x700 becomes 0x200, since
    // the old bits of the group are cleared first. Quantity 0 clears both.
    struct Case {
        bool Soil;
        int32_t Quantity;
        uint32_t CellBefore, CellAfter;
        uint32_t TileBefore, TileAfter;
    } cases[] = {
        // soil: bits 28-31 and tile bits 8-10; the ore nibble and other tile bits kept
        { true, 0, 0x8500ABCDu, 0x0500ABCDu, 0x0000FF01u, 0x0000F801u },
        { true, 1, 0x0500ABCDu, 0x1500ABCDu, 0x00000001u, 0x00000101u },
        { true, 2, 0x0500ABCDu, 0x4500ABCDu, 0x00000700u, 0x00000200u },
        { true, 3, 0x0500ABCDu, 0x8500ABCDu, 0x00000000u, 0x00000400u },
        // ore: bits 24-27 and tile bits 11-13; the soil nibble kept
        { false, 0, 0x3F00ABCDu, 0x3000ABCDu, 0x00003800u, 0x00000000u },
        { false, 1, 0x3000ABCDu, 0x3100ABCDu, 0x00000700u, 0x00000F00u },
        { false, 2, 0x3000ABCDu, 0x3400ABCDu, 0x00000000u, 0x00001000u },
        { false, 3, 0x3000ABCDu, 0x3800ABCDu, 0x00000000u, 0x00002000u },
        // a code outside 0..3 clears like 0
        { false, 7, 0x3F00ABCDu, 0x3000ABCDu, 0x00003800u, 0x00000000u },
    };
    for (const Case& c : cases) {
        // The patterns are written unsigned because values such as 0x8500ABCD do not fit an
        // int32_t; the casts keep the bits for the call and for the comparison.
        int32_t cell = (int32_t)c.CellBefore;
        int32_t tile = (int32_t)c.TileBefore;
        ApplyQuantityToCell(&cell, &tile, c.Soil, c.Quantity);
        EXPECT_EQ(c.CellAfter, (uint32_t)cell) << c.Soil << " " << c.Quantity;
        EXPECT_EQ(c.TileAfter, (uint32_t)tile) << c.Soil << " " << c.Quantity;
    }
}

TEST(NatureBrushes, TheScatterCountIsTheDiscTimesTheDensityAtLeastOne)
{
    // The count is density * pi * radius squared * 0.25, cut to a whole number: 0.5 at radius 10
    // gives 39.27, so 39. For 1 at radius 1 it is 0.785, which would be no object and is lifted to
    // 1.
    struct Case { float Density, Radius; int32_t Count; } cases[] = {
        { 0.05f, 2.0f, 1 }, { 1.0f, 128.0f, 12867 }, { 0.5f, 10.0f, 39 }, { 1.0f, 1.0f, 1 }, { 0.05f, 0.5f, 1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Count, ScatterCount(c.Density, c.Radius)) << c.Density << " " << c.Radius;
    }
}

// A single object is planted at the snapped brush point and draws no number.
TEST(NatureBrushes, ASingleObjectStandsOnTheSnappedBrushPoint)
{
    srand(5);
    const qeFloat3 p = ScatterPoint(qeFloat3(10.2f, 0.0f, -3.7f), 2.0f, false);
    // The snap is ceil(v) - 0.5, the middle of a cell: 10.2 goes to 11 - 0.5, and -3.7 to -3 -
    // 0.5.
    EXPECT_FLOAT_EQ(10.5f, p.x);
    EXPECT_FLOAT_EQ(-3.5f, p.z);
    CrtRand crt(5);
    EXPECT_EQ(crt.Next(), rand());             // the sequence was not touched
}

// Seeded, the points follow the runtime's sequence: the ring roll, two direction rolls
// and the length roll, then the snap.
TEST(NatureBrushes, SeededScatterFollowsTheRuntimeSequence)
{
    const float inners[5] = { 0.0f, 0.2f, 0.4f, 0.6f, 0.8f };
    for (uint32_t seed : { 1u, 7u, 12345u }) {
        srand(seed);
        CrtRand crt(seed);
        const qeFloat3 brush(100.0f, 0.0f, 200.0f);
        const float radius = 20.0f;
        for (int32_t n = 0; n < 50; n++) {
            const qeFloat3 p = ScatterPoint(brush, radius, true);
            const int32_t r = crt.Next() % 101;
            // Of the 101 roll values, 3, 8, 15, 25 and 50 fall to the rings from the inside out,
            // so the wider outer rings get more points.
            const float inner = inners[r <= 2 ? 0 : r <= 10 ? 1 : r <= 25 ? 2 : r <= 50 ? 3 : 4];
            // Maps 0..999 to -1..0.998. x and z are drawn in separate statements because their
            // order in the sequence counts.
            float x = (float)(crt.Next() % 1000) * 0.001f * 2.0f - 1.0f;
            float z = (float)(crt.Next() % 1000) * 0.001f * 2.0f - 1.0f;
            ASSERT_FALSE(x == 0.0f && z == 0.0f);   // the seeds chosen never roll the zero direction
            const float l = std::sqrt(x * x + z * z);
            // The roll adds up to just under 0.2 of the radius to the ring's inner edge: inner 0.6
            // and roll 500 give 0.7 * 20 = 14.
            const float along = (inner + (float)(crt.Next() % 1000) * 0.2f * 0.001f) * radius;
            EXPECT_FLOAT_EQ(std::ceil(brush.x + x / l * along) - 0.5f, p.x) << seed << " " << n;
            EXPECT_FLOAT_EQ(std::ceil(brush.z + z / l * along) - 0.5f, p.z) << seed << " " << n;
            // The point lies in its ring (the snap moves it by under one cell).
            const float d = std::hypot(p.x - brush.x, p.z - brush.z);
            // The snap moves a point by at most 0.5 on each axis, 0.707 in all; 0.72 leaves room
            // for rounding.
            EXPECT_GE(d, inner * radius - 0.72f);
            EXPECT_LE(d, (inner + 0.2f) * radius + 0.72f);
        }
    }
}

TEST(NatureBrushes, SeededTreeGrowthStaysInItsBands)
{
    for (uint32_t seed : { 3u, 99u }) {
        srand(seed);
        CrtRand crt(seed);
        for (int32_t n = 0; n < 200; n++) {
            const TreeGrowthRoll g = RollTreeGrowth();
            const int32_t r = crt.Next() % 101;
            // Only the chosen branch of the conditional runs, so an age takes exactly two draws:
            // one for the band, one inside it. A band roll of 30, for example, gives 36 to 60.
            const int32_t age = r <= 3 ? 96 + crt.Next() % 13 : r <= 11 ? 1 + crt.Next() % 24
                              : r <= 49 ? 36 + crt.Next() % 25 : 60 + crt.Next() % 25;
            // The condition is evaluated before either branch, so the band is drawn first here
            // too: 156 to 180 for rolls below 20, otherwise 240 to 300.
            const int32_t old = crt.Next() % 101 < 20 ? 156 + crt.Next() % 25 : 240 + crt.Next() % 61;
            ASSERT_EQ(age, g.Age) << seed << " " << n;
            ASSERT_EQ(old, g.MaxAge) << seed << " " << n;
            EXPECT_TRUE((g.Age >= 1 && g.Age <= 108)) << g.Age;
            EXPECT_TRUE((g.MaxAge >= 156 && g.MaxAge <= 180) || (g.MaxAge >= 240 && g.MaxAge <= 300)) << g.MaxAge;
        }
    }
}

TEST(NatureBrushes, TheWheelScalesTheRadiusAndStepsTheDensity)
{
    // The lower radius limit is an argument: 0.5 * 0.9 = 0.45 returns to 0.5 with that minimum.
    // The last row starts outside both ranges and must stay there.
    struct Case { bool Left, Right, Down, Up; float Minimum, Radius, Density, RadiusAfter, DensityAfter; } cases[] = {
        { true, false, false, true, 2.0f, 100.0f, 1.0f, 128.0f, 1.0f },
        { true, false, true, false, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f },
        { true, false, true, false, 2.0f, 10.0f, 1.0f, 9.0f, 1.0f },
        { false, true, false, true, 0.5f, 10.0f, 0.5f, 10.0f, 0.55f },
        { false, true, true, false, 0.5f, 10.0f, 0.05f, 10.0f, 0.05f },
        { false, false, true, false, 0.5f, 200.0f, 2.0f, 200.0f, 2.0f },   // no Shift: nothing clamps
    };
    for (const Case& c : cases) {
        float radius = c.Radius, density = c.Density;
        AdjustNatureBrushByWheel(c.Left, c.Right, c.Down, c.Up, &radius, c.Minimum, &density);
        EXPECT_NEAR(c.RadiusAfter, radius, 1e-4f) << c.Radius;
        EXPECT_NEAR(c.DensityAfter, density, 1e-4f) << c.Density;
    }
}

} // namespace
