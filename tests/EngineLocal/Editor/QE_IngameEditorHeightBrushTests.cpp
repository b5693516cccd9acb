/*
 * Tests the terrain height brush on a plain array of map words, without a terrain object. A test
 * sets a few cells, fills a TerrainDab with one mode (raise or lower, level, smooth, or none),
 * applies it at a cell and reads heights or raw codes back. Raw codes are compared where a cell
 * must stay exactly as it was, heights with a tolerance where a step was taken. The weight
 * function and the wheel adjustment are tested on their own.
 */
#include "QE_IngameEditorHeightBrush.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The code of height 0, which fills the map before each test.
const int32_t Flat = 1092;

// The cells lie row by row, 1024 to a row, so (x, y) is at y * 1024 + x. The low 16 bits of a word
// are the height code and higher bits can hold markers; SetH() replaces the whole word, so a test
// that needs markers writes the cell directly.
class HeightBrush : public ::testing::Test {
protected:
    HeightBrush() : Cells((size_t)TERRAIN_MAP_WORDS, Flat) {}
    float H(int32_t x, int32_t y) const { return TerrainHeightOfWord(Cells[(size_t)y * 1024 + x]); }
    void SetH(int32_t x, int32_t y, float h) { Cells[(size_t)y * 1024 + x] = TerrainCodeOfHeight(h); }
    std::vector<int32_t> Cells;
};

// The weight is 1 - distance / radius, never below 0: 5 of 10 gives 0.5, and 14 of 10 gives 0, not
// -0.4.
TEST_F(HeightBrush, TheWeightFallsLinearlyToTheRadius)
{
    struct Case { float Distance, Radius, Weight; } cases[] = {
        { 0.0f, 10.0f, 1.0f }, { 5.0f, 10.0f, 0.5f }, { 10.0f, 10.0f, 0.0f }, { 14.0f, 10.0f, 0.0f }, { 1.0f, 2.0f, 0.5f },
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Weight, TerrainDabWeight(c.Distance, c.Radius)) << c.Distance << " " << c.Radius;
    }
}

TEST_F(HeightBrush, RaisingLiftsTheCentreByTheStrengthAndTheDiscLess)
{
    TerrainDab dab;
    dab.HeightMode = 1;
    EXPECT_GT(ApplyTerrainHeightBrush(Cells.data(), 500, 500, dab), 0);
    // The dab's defaults act as radius 10 and strength 1. (3, 4) is 5 away and rises by half; (8,
    // 8) lies inside the square around the disc but 11.3 away, so it does not rise.
    struct Case { int32_t Dx, Dy; float Rise; } cases[] = {
        { 0, 0, 1.0f }, { 5, 0, 0.5f }, { 0, -5, 0.5f }, { 3, 4, 0.5f }, { 10, 0, 0.0f }, { 8, 8, 0.0f }, { 11, 0, 0.0f },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Rise, H(500 + c.Dx, 500 + c.Dy), 0.01f) << c.Dx << " " << c.Dy;
    }
    // Cells outside the disc keep their codes exactly.
    EXPECT_EQ(Flat, Cells[(size_t)490 * 1024 + 490]);
    EXPECT_EQ(Flat, Cells[(size_t)500 * 1024 + 510]);
}

TEST_F(HeightBrush, LoweringClampsAtTheBottomAndRaisingAtTheTop)
{
    TerrainDab dab;
    dab.HeightMode = 1;
    dab.Lower = true;
    SetH(100, 100, -9.0f);
    ApplyTerrainHeightBrush(Cells.data(), 100, 100, dab);
    EXPECT_EQ(0, Cells[(size_t)100 * 1024 + 100] & 0xFFFF);
    dab.Lower = false;
    // Already at the highest code with marker bits above it: adding a step to the word without a
    // clamp would carry into bit 16.
    Cells[(size_t)200 * 1024 + 200] = 65535 | (int32_t)0x30000000;
    ApplyTerrainHeightBrush(Cells.data(), 200, 200, dab);
    EXPECT_EQ(65535 | 0x30000000, Cells[(size_t)200 * 1024 + 200]);   // no wrap to the bottom, markers kept
    EXPECT_EQ(65535, TerrainCodeOfHeight(1000.0f));
    EXPECT_EQ(0, TerrainCodeOfHeight(-50.0f));
    // Converting a NaN to an integer is undefined in C++, so the encoder has to give it a fixed
    // code.
    EXPECT_EQ(0, TerrainCodeOfHeight(std::nanf("")));
}

TEST_F(HeightBrush, LevellingNeverCrossesZero)
{
    TerrainDab dab;
    dab.LevelMode = 1;
    dab.Radius = 3.0f;
    // With a step of 1 at the centre, 0.4 would land on -0.6 and must stop at 0, while 3 has room
    // and goes to 2. The negative cases mirror this.
    struct Case { float Before, After; } cases[] = { { 0.4f, 0.0f }, { -0.4f, 0.0f }, { 3.0f, 2.0f }, { -3.0f, -2.0f } };
    for (const Case& c : cases) {
        SetH(300, 300, c.Before);
        ApplyTerrainHeightBrush(Cells.data(), 300, 300, dab);
        EXPECT_NEAR(c.After, H(300, 300), 0.02f) << c.Before;
    }
    EXPECT_EQ(Flat, Cells[(size_t)300 * 1024 + 301]);   // height 0 stays 0
}

TEST_F(HeightBrush, SmoothingStopsAtTheNeighbourMean)
{
    TerrainDab dab;
    dab.SmoothMode = 1;
    dab.Radius = 1.0f;                         // only the centre has weight
    SetH(400, 400, 0.4f);
    ApplyTerrainHeightBrush(Cells.data(), 400, 400, dab);
    EXPECT_NEAR(0.0f, H(400, 400), 0.01f);
    SetH(400, 400, 5.0f);
    // The flat neighbours have mean 0, so 0.4 with a full step stopped there; now 5 moves by only
    // 0.5 towards it, to 4.5.
    dab.Strength = 0.5f;
    ApplyTerrainHeightBrush(Cells.data(), 400, 400, dab);
    EXPECT_NEAR(4.5f, H(400, 400), 0.02f);
}

// Flattening ignores the weight: the corner (2, 2) is 2.83 from the centre, beyond the radius of
// 2, and still goes to height 0.
TEST_F(HeightBrush, NoModeFlattensTheSquare)
{
    TerrainDab dab;
    dab.Radius = 2.0f;
    SetH(600, 600, 4.0f);
    SetH(602, 602, 4.0f);                      // the square's corner, outside the disc
    ApplyTerrainHeightBrush(Cells.data(), 600, 600, dab);
    EXPECT_EQ(Flat, Cells[(size_t)600 * 1024 + 600]);
    EXPECT_EQ(Flat, Cells[(size_t)602 * 1024 + 602]);
}

// Every code survives a dab that does not change it (a decode and encode would lose one
// for some codes).
TEST_F(HeightBrush, UntouchedCellsKeepEveryCode)
{
    TerrainDab dab;
    dab.HeightMode = 1;
    dab.Radius = 2.0f;
    for (int32_t code = 0; code < 65536; code += 7) {
        Cells[(size_t)700 * 1024 + 702] = code;     // distance 2: weight 0
        ApplyTerrainHeightBrush(Cells.data(), 700, 700, dab);
        // ASSERT stops at the first code that is lost instead of reporting thousands of them.
        ASSERT_EQ(code, Cells[(size_t)700 * 1024 + 702]) << code;
    }
}

TEST_F(HeightBrush, AtTheEdgeTheClampedCellsRepeat)
{
    TerrainDab dab;
    dab.HeightMode = 1;
    dab.Radius = 2.0f;
    dab.Strength = 0.1f;
    ApplyTerrainHeightBrush(Cells.data(), 0, 500, dab);
    // Cell (0, 500) receives its own step and those of offsets -1 and -2 of its row.
    EXPECT_GT(H(0, 500), H(1, 500));
    // Offset 0 adds 0.1 * 1, offset -1 is clamped onto the same cell and adds 0.1 * 0.5, and
    // offset -2 has weight 0.
    EXPECT_NEAR(0.1f + 0.05f, H(0, 500), 0.02f);
}

TEST_F(HeightBrush, ARadiusOfZeroOrLessMakesNoDab)
{
    TerrainDab dab;
    dab.HeightMode = 1;
    // NaN is tried too because a plain test for radius <= 0 is false for it and would let it
    // through.
    for (float r : { 0.0f, -3.0f, std::nanf("") }) {
        dab.Radius = r;
        LogCapture log;
        EXPECT_EQ(-1, ApplyTerrainHeightBrush(Cells.data(), 10, 10, dab)) << r;
        EXPECT_TRUE(log.Contains("Error! ApplyTerrainHeightBrush: radius")) << log.Text();
    }
    EXPECT_EQ(Flat, Cells[(size_t)10 * 1024 + 10]);
}

TEST_F(HeightBrush, TheWheelScalesTheRadiusAndStepsTheStrength)
{
    // 100 * 2.1 = 210 is cut to 128, and strength 0.5 - 0.05 gives 0.45. Without Shift a radius of
    // 0.5 stays, although it is below the minimum of 2.
    struct Case { bool Left, Right, Down, Up; float Radius, Strength, RadiusAfter, StrengthAfter; } cases[] = {
        { true, false, false, true, 10.0f, 1.0f, 21.0f, 1.0f },
        { true, false, true, false, 10.0f, 1.0f, 9.0f, 1.0f },
        { true, false, false, true, 100.0f, 1.0f, 128.0f, 1.0f },
        { true, false, false, false, 0.5f, 1.0f, 2.0f, 1.0f },     // the clamp runs without a step
        { false, false, false, true, 0.5f, 1.0f, 0.5f, 1.0f },
        { false, true, true, false, 10.0f, 0.5f, 10.0f, 0.45f },
        { false, true, false, true, 10.0f, 1.0f, 10.0f, 1.0f },
        { false, true, true, false, 10.0f, 0.05f, 10.0f, 0.05f },
    };
    for (const Case& c : cases) {
        float radius = c.Radius, strength = c.Strength;
        AdjustBrushByWheel(c.Left, c.Right, c.Down, c.Up, &radius, &strength);
        EXPECT_NEAR(c.RadiusAfter, radius, 1e-4f) << c.Radius;
        EXPECT_NEAR(c.StrengthAfter, strength, 1e-4f) << c.Strength;
    }
}

} // namespace
