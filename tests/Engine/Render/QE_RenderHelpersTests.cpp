/*
 * Runs the render helpers on small hand-made data: picking on a triangle grid, appending quads to
 * a vertex list, and laying material overrides over shader constants. For picking, GridFixture
 * supplies lists in which nearly every triangle is degenerate, so a hit can come just from the
 * triangles a test places. Its tasks shoot one vertical segment, from y = 10 down to y = -10 at x
 * = z = 0, which makes the expected hit height the height of the placed triangle.
 */
#include "QE_RenderHelpers.h"
#include "QE_VertexBuffer.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"

#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

// The initialiser runs before main, so the environment is registered by the time the tests start.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// A grid stand-in: vertex 0 is a spare point (triangles made of it alone are degenerate
// and never hit), further vertices are added per triangle; every index entry starts at 0.
struct GridFixture {
    std::vector<VertexXYZNTUV> Vertices;
    std::vector<int32_t>       Indices;

    // indexCount has to cover the corners a step reads, not just where it starts: a step at index
    // 0 already reads entry 770.
    explicit GridFixture(int32_t indexCount) : Vertices(1), Indices((size_t)indexCount, 0)
    {
        Vertices[0] = {};
    }
    // The result is never 0, as the spare point holds that place, so a placed corner differs from
    // an unset index entry.
    int32_t AddVertex(const qeFloat3& p)
    {
        VertexXYZNTUV v = {};
        v.Position[0] = p.x;
        v.Position[1] = p.y;
        v.Position[2] = p.z;
        Vertices.push_back(v);
        return (int32_t)Vertices.size() - 1;
    }
    // A horizontal triangle at height y around (x, z), placed at the three index entries.
    void PlaceTriangle(int32_t e0, int32_t e1, int32_t e2, float x, float y, float z)
    {
        // (x, z) lies inside the three corners, so a vertical line through it meets the triangle
        // at height y.
        Indices[(size_t)e0] = AddVertex(qeFloat3(x - 1, y, z - 1));
        Indices[(size_t)e1] = AddVertex(qeFloat3(x + 1, y, z - 1));
        Indices[(size_t)e2] = AddVertex(qeFloat3(x, y, z + 1));
    }
    // The task points into the fixture's vectors: take it after the last PlaceTriangle, since a
    // growing vertex vector may move, and use it while the fixture lives.
    PickGridTask Task(int32_t start, int32_t end) const
    {
        return { qeFloat3(0, 10, 0), qeFloat3(0, -10, 0), Vertices.data(), end, Indices.data(), start };
    }
};

void ExpectPoint(const qeFloat3& expected, const qeFloat3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

} // namespace

TEST(QE_RenderHelpers, EmptyRangeTestsNoTriangle)
{
    // No lists at all: any read would fault.
    const PickGridTask task = { qeFloat3(0, 10, 0), qeFloat3(0, -10, 0), nullptr, 5, nullptr, 5 };
    ExpectPoint(PICK_GRID_NO_HIT, PickGridChunk(task));
    const PickGridTask backwards = { qeFloat3(0, 10, 0), qeFloat3(0, -10, 0), nullptr, 2, nullptr, 9 };
    ExpectPoint(PICK_GRID_NO_HIT, PickGridChunk(backwards));
}

TEST(QE_RenderHelpers, EvenAndOddStepsUseTheirCornerOffsets)
{
    GridFixture grid(2000);
    // Step 0 (even) at index 0: corners 770, 7, 0. Step 1 (odd) at index 3: 773, 778, 7.
    grid.PlaceTriangle(770, 7, 0, 0.0f, 4.0f, 0.0f);
    // The end bounds the index at which a step starts, not the entries it reads: end 1 admits step
    // 0 although that reads entry 770.
    ExpectPoint(qeFloat3(0, 4, 0), PickGridChunk(grid.Task(0, 1)));

    GridFixture odd(2000);
    // Relative to its start at 3, the odd step's offsets are 770, 775 and 4, against 770, 7 and 0
    // for an even one.
    odd.PlaceTriangle(773, 778, 7, 0.0f, -2.0f, 0.0f);
    ExpectPoint(PICK_GRID_NO_HIT, PickGridChunk(odd.Task(0, 3)));   // only step 0 runs
    ExpectPoint(qeFloat3(0, -2, 0), PickGridChunk(odd.Task(0, 4)));

    GridFixture missed(2000);
    missed.PlaceTriangle(770, 7, 0, 50.0f, 0.0f, 0.0f);             // off the segment
    ExpectPoint(PICK_GRID_NO_HIT, PickGridChunk(missed.Task(0, 1)));
}

TEST(QE_RenderHelpers, TheHitNearestTheSecondPointWins)
{
    // Step 0 at index 0 (corners 770, 7, 0) and step 2 at index 12 (corners 782, 19, 12).
    const float heights[2][2] = { { 5.0f, -5.0f }, { -5.0f, 5.0f } };
    // Both orders are tried, so neither keeping the first hit nor keeping the last one would pass.
    for (const auto& h : heights) {
        GridFixture grid(2000);
        grid.PlaceTriangle(770, 7, 0, 0.0f, h[0], 0.0f);
        grid.PlaceTriangle(782, 19, 12, 0.0f, h[1], 0.0f);
        ExpectPoint(qeFloat3(0, -5, 0), PickGridChunk(grid.Task(0, 13)));   // 5 from the second point, not 15
    }
}

TEST(QE_RenderHelpers, RowEndsSkipToTheNextRow)
{
    // Two steps advance 12 entries; after step 127 another 768: step 128 starts at
    // 64 x 12 + 768 = 1536.
    GridFixture grid(1536 + 800);
    // The highest entry placed is 1536 + 770 = 2306, inside the 2336 the fixture holds.
    grid.PlaceTriangle(1536 + 770, 1536 + 7, 1536, 0.0f, 1.0f, 0.0f);
    ExpectPoint(qeFloat3(0, 1, 0), PickGridChunk(grid.Task(0, 1537)));
    ExpectPoint(PICK_GRID_NO_HIT, PickGridChunk(grid.Task(0, 1536)));
}

TEST(QE_RenderHelpers, QuadsAppendTheirVerticesAndTwoTrianglesEach)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.Stride = 36;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    buffer.Reset();
    for (int q = 0; q < 2; q++) {
        VertexXYZRGBAUV quad[4] = {};
        for (int c = 0; c < 4; c++) {
            quad[c].Position[0] = (float)(10 * q + c);
        }
        AddQuadToVertexList(quad, &buffer);
    }
    ASSERT_EQ(buffer.VertexCount, 8);
    ASSERT_EQ(buffer.IndexCount, 12);
    // The second quad repeats the first one's pattern with 4 added, the number of vertices already
    // in the list.
    const uint32_t expected[12] = { 0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7 };
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(buffer.Indices[i], expected[i]) << "index " << i;
    }
    CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(buffer.ListIndex);
    ASSERT_NE(list, nullptr);
    // Vertex 5 is corner 1 of quad 1: 10 x 1 + 1 = 11.
    EXPECT_EQ(list->Vertices[5].Position[0], 11.0f);
    buffer.Release();
}

TEST(QE_RenderHelpers, OnlyFlaggedOverridesReplaceMaterialValues)
{
    MeshMaterialOverride record;
    ResetMeshMaterialOverride(&record);
    EXPECT_EQ(record.ShaderId, -1);
    EXPECT_EQ(record.Values[MOV_AlphaTestTreshold], 0.2f);
    EXPECT_EQ(record.Values[MOV_pbrGlossMapOffset], 0.0f);

    // Nothing flagged: the defaults of the constants stay.
    CBMaterialPBR constants;
    // The record holds 0.2 for the alpha test and the constants 0.0004, so a value copied without
    // its flag would show below.
    ApplyDrawOverrides(&record, &constants);
    EXPECT_EQ(constants.pbrSpecularLevel, 0.5f);
    EXPECT_EQ(constants.AlphaTestTreshold, 0.0004f);
    EXPECT_EQ(constants.LMMultiplier, 0.0f);

    // Each value lands in its own field.
    const struct { MaterialOverrideValue Value; size_t Offset; } cases[] = {
        { MOV_AlphaTestTreshold, 32 }, { MOV_pbrGlossMapOffset, 16 }, { MOV_pbrGlossMapPower, 12 },
        { MOV_pbrGlossiness, 8 },      { MOV_pbrDiffuseReflect, 20 }, { MOV_pbrSpecularLevel, 4 },
        { MOV_pbrNormalScale, 24 },    { MOV_LMMultiplier, 36 },
    };
    for (const auto& c : cases) {
        MeshMaterialOverride one;
        ResetMeshMaterialOverride(&one);
        one.Values[c.Value] = 7.5f;
        one.Flags[c.Value] = 1;
        CBMaterialPBR target;
        const CBMaterialPBR before = target;
        ApplyDrawOverrides(&one, &target);
        const char* bytes = reinterpret_cast<const char*>(&target);
        const char* old = reinterpret_cast<const char*>(&before);
        // The struct is walked in 4-byte fields. Offsets 0 and 28 belong to no override here and
        // have to stay unchanged in every case.
        for (size_t at = 0; at < sizeof(CBMaterialPBR); at += 4) {
            float now;
            memcpy(&now, bytes + at, 4);
            if (at == c.Offset) {
                EXPECT_EQ(now, 7.5f) << "value " << c.Value;
            } else {
                EXPECT_EQ(memcmp(bytes + at, old + at, 4), 0) << "value " << c.Value << " touched offset " << at;
            }
        }
    }
}
