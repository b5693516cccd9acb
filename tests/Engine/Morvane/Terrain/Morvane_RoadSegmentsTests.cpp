#include "Morvane_RoadSegments.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "TerrainFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adding: a leg between two different tiles is kept with its ends and type and no parts;
// a leg from a tile to itself is not.
TEST(RoadSegmentList, LegsBetweenTwoTilesAreKeptAndSingleTilesAreNot)
{
    struct Case {
        const char* Name;
        qeInt2      From, To;
        int32_t     Type;
        bool        Kept;
    };
    const Case cases[] = {
        { "a dirt leg along x", { 3, 7 }, { 12, 7 }, 0, true },
        { "a stone leg along z, backwards", { -5, 40 }, { -5, -2 }, 1, true },
        { "one tile", { 9, 9 }, { 9, 9 }, 0, false },
        { "one tile below zero", { -64, -64 }, { -64, -64 }, 1, false },
        { "the same x, another z", { 9, 9 }, { 9, 10 }, 1, true },
    };
    CContainer<RoadSegment> roads;
    uint32_t expected = 0;
    for (const Case& c : cases) {
        AddRoadSegment(&roads, c.From, c.To, c.Type);
        expected += c.Kept ? 1 : 0;
        ASSERT_EQ(expected, roads.ElementNum()) << c.Name;
        if (!c.Kept) {
            continue;
        }
        const RoadSegment* last = roads[roads.ElementNum() - 1];
        EXPECT_EQ(c.From.x, last->Start.x) << c.Name;
        EXPECT_EQ(c.From.y, last->Start.y) << c.Name;
        EXPECT_EQ(c.To.x, last->End.x) << c.Name;
        EXPECT_EQ(c.To.y, last->End.y) << c.Name;
        EXPECT_EQ(c.Type, last->Kind) << c.Name;
        EXPECT_EQ(0u, last->Parts.ElementNum()) << c.Name;
        EXPECT_EQ(1u, last->Parts.Capacity) << c.Name;
        EXPECT_EQ(1u, last->Parts.GrowStep) << c.Name;
    }
    LogCapture log;
    AddRoadSegment(nullptr, { 1, 1 }, { 2, 1 }, 0);
    EXPECT_TRUE(log.Contains("Error! AddRoadSegment: no segment list")) << log.Text();
}

// Releasing empties the list, parts of parts included, and the list takes new legs after.
TEST(RoadSegmentList, ReleaseEmptiesTheListWithEveryLevelOfParts)
{
    CContainer<RoadSegment> roads;
    AddRoadSegment(&roads, { 0, 0 }, { 4, 0 }, 0);
    AddRoadSegment(&roads, { 4, 0 }, { 4, 9 }, 1);
    AddRoadSegment(&roads[0]->Parts, { 0, 0 }, { 2, 0 }, 0);
    AddRoadSegment(&roads[0]->Parts, { 2, 0 }, { 4, 0 }, 0);
    AddRoadSegment(&roads[0]->Parts[1]->Parts, { 2, 0 }, { 3, 0 }, 0);
    ASSERT_EQ(2u, roads[0]->Parts.ElementNum());
    ReleaseRoadSegments(&roads);
    EXPECT_EQ(0u, roads.ElementNum());
    ReleaseRoadSegments(&roads);               // an empty list stays empty
    EXPECT_EQ(0u, roads.ElementNum());
    AddRoadSegment(&roads, { 1, 1 }, { 1, 5 }, 1);
    EXPECT_EQ(1u, roads.ElementNum());
}

// The test terrain, read by the graph in place of the game's.
CMorvane_Terrain* ReadTerrain = nullptr;
int32_t FixtureTileFlags(int32_t x, int32_t z)
{
    return ReadTerrain ? ReadTerrain->GetTileFlagsAtGridPoint(x + 1, z + 1) : 0;
}

// Chunk (3, 4) spans x -192..-64 and z -192..-64; the chunks (4, 4) along +x, (3, 3)
// along +z and (4, 3) diagonally meet it at the grid point (-64, -64). The area cleared in
// these tests, 4 x 4 at (-64, -64), holds the cells x -66..-63 and z -66..-63: two of
// each in every one of the four chunks.
class RoadClearing : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildChunkGrid(&Terrain);
        ReadTerrain = &Terrain;
        SavedReader = NavMeshGraph::TileFlagsAt;
        NavMeshGraph::TileFlagsAt = FixtureTileFlags;
    }
    void TearDown() override
    {
        NavMeshGraph::TileFlagsAt = SavedReader;
        ReadTerrain = nullptr;
    }

    int32_t Word(int32_t x, int32_t z) const { return Terrain.GetTileFlagsAtGridPoint(x + 1, z + 1); }
    TerrainChunk* Chunk(int32_t column, int32_t row) { return Terrain.GetTerrainChunk({ column, row }, 0); }
    void Point(int32_t x, int32_t z)
    {
        qeNavPoint* point = Graph.Points.AddNew();
        point->X = x;
        point->Z = z;
    }
    // A dirt road along x on row -65 from x -80 to -60 and a stone road along z on column
    // -66 from z -68 to -60, both through the area and over the chunk borders; fertility
    // under all of it that the clearing must keep.
    void LayRoads()
    {
        SetTerrainTileFlags(&Terrain, qeFloat3(-69.5f, 0, -64.5f), 21, 1, 1, 1);
        SetTerrainTileFlags(&Terrain, qeFloat3(-65.5f, 0, -64.0f), 1, 9, 2, 1);
        SetTerrainTileFlags(&Terrain, qeFloat3(-64.0f, 0, -64.0f), 40, 40, 9, 1);
    }

    CMorvane_Terrain Terrain;
    NavMeshGraph     Graph;
    int32_t (*SavedReader)(int32_t, int32_t) = nullptr;
};

TEST_F(RoadClearing, BothRoadBitsLeaveTheAreaInEveryChunkItCoversAndNothingElseChanges)
{
    LayRoads();
    ASSERT_EQ(TILE_ROAD_FIRST | TILE_ROAD_SECOND | TILE_FERTILITY_MID, Word(-66, -65));
    ClearRoadsInArea(&Terrain, &Graph, qeFloat3(-64.0f, 0, -64.0f), 4, 4);
    struct Case {
        int32_t X, Z, Word;
    };
    const Case cases[] = {
        { -66, -65, TILE_FERTILITY_MID },                        // the crossing, chunk (3, 4)
        { -65, -65, TILE_FERTILITY_MID },
        { -64, -65, TILE_FERTILITY_MID },                        // chunk (4, 4)
        { -63, -65, TILE_FERTILITY_MID },
        { -66, -66, TILE_FERTILITY_MID },
        { -66, -64, TILE_FERTILITY_MID },                        // chunk (3, 3)
        { -66, -63, TILE_FERTILITY_MID },
        { -67, -65, TILE_ROAD_FIRST | TILE_FERTILITY_MID },      // just before the area along x
        { -62, -65, TILE_ROAD_FIRST | TILE_FERTILITY_MID },      // just past it
        { -80, -65, TILE_ROAD_FIRST | TILE_FERTILITY_MID },
        { -66, -67, TILE_ROAD_SECOND | TILE_FERTILITY_MID },     // just before the area along z
        { -66, -62, TILE_ROAD_SECOND | TILE_FERTILITY_MID },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Word, Word(c.X, c.Z)) << c.X << "," << c.Z;
    }
    // The words of the four chunks themselves, border copies included.
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(3, 4)->TileFlags[128][127]);   // cell (126, 127): x -66, z -65
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(3, 4)->TileFlags[128][129]);   // +x border copy of x -64
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(4, 4)->TileFlags[128][1]);     // cell (0, 127): x -64, z -65
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(3, 3)->TileFlags[1][127]);     // cell (126, 0): x -66, z -64
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(3, 3)->TileFlags[0][127]);     // its row 0 copies z -65
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());                    // no nav points, nothing asked
}

TEST_F(RoadClearing, OnlyNavPointsOnRoadTilesInsideTheAreaAreQueuedInListOrder)
{
    LayRoads();
    struct Case {
        int32_t X, Z;
        bool    Queued;
    };
    const Case cases[] = {
        { -63, -65, true },                    // dirt road, chunk (4, 4)
        { -67, -65, false },                   // tx = x0: just outside
        { -64, -64, false },                   // inside, no road
        { -66, -65, true },                    // the crossing
        { -66, -67, false },                   // tz = z0: just outside
        { -62, -65, false },                   // tx = x1 + 1
        { -66, -63, true },                    // stone road, chunk (3, 3)
        { -66, -62, false },                   // tz = z1 + 1
    };
    std::vector<qeInt2> expected;
    for (const Case& c : cases) {
        Point(c.X, c.Z);
        if (c.Queued) {
            expected.push_back({ c.X, c.Z });
        }
    }
    ClearRoadsInArea(&Terrain, &Graph, qeFloat3(-64.0f, 0, -64.0f), 4, 4);
    ASSERT_EQ(expected.size(), Graph.AreaRequests.ElementNum());
    for (size_t i = 0; i < expected.size(); i++) {
        const NavAreaRequest* r = Graph.AreaRequests[(uint32_t)i];
        EXPECT_FLOAT_EQ((float)expected[i].x, r->Centre.x) << i;
        EXPECT_FLOAT_EQ(0.0f, r->Centre.y) << i;
        EXPECT_FLOAT_EQ((float)expected[i].y, r->Centre.z) << i;
        EXPECT_EQ(1, r->Size[0]) << i;
        EXPECT_EQ(1, r->Size[1]) << i;
        EXPECT_EQ(0, r->SkipRemoval) << i;
        EXPECT_EQ(1, r->BridgeHandling) << i;
        EXPECT_EQ(0, r->KeepWeights) << i;
        EXPECT_EQ(0, r->Shrink) << i;
    }
}

// Without a road in it, clearing asks nothing of the graph and changes no word.
TEST_F(RoadClearing, AnAreaWithoutRoadsQueuesNothingAndKeepsTheWords)
{
    LayRoads();
    Point(-70, -70);
    Point(-49, -50);                           // inside the area, on no road
    Point(-80, -65);                           // on a road, outside the area
    const int32_t before[3] = { Word(-53, -53), Word(-48, -50), Word(-80, -65) };
    ClearRoadsInArea(&Terrain, &Graph, qeFloat3(-50.0f, 0, -50.0f), 6, 6);   // cells -53..-48
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());
    EXPECT_EQ(before[0], Word(-53, -53));
    EXPECT_EQ(before[1], Word(-48, -50));
    EXPECT_EQ(before[2], Word(-80, -65));
    EXPECT_EQ(TILE_FERTILITY_MID, Word(-53, -53));
}

// The requests go in before the bits go: when the graph applies them the tiles are no
// road any more, so the points on them leave the graph, while the road points away from
// the area keep their link.
TEST_F(RoadClearing, WhenTheGraphAppliesTheRequestsThePointsOnClearedTilesAreGone)
{
    LayRoads();
    const int32_t tiles[][2] = { { -80, -65 }, { -75, -65 }, { -65, -65 }, { -63, -65 } };
    for (const auto& t : tiles) {
        Graph.QueueNavPoint(t[0], t[1], 0.6f);
    }
    Graph.ProcessQueues();
    ASSERT_EQ(4u, Graph.Points.ElementNum());
    ClearRoadsInArea(&Terrain, &Graph, qeFloat3(-64.0f, 0, -64.0f), 4, 4);
    ASSERT_EQ(2u, Graph.AreaRequests.ElementNum());
    Graph.ProcessQueues();
    EXPECT_EQ(-1, Graph.FindPointAt(-65, -65));
    EXPECT_EQ(-1, Graph.FindPointAt(-63, -65));
    const int32_t far0 = Graph.FindPointAt(-80, -65);
    const int32_t far1 = Graph.FindPointAt(-75, -65);
    ASSERT_NE(-1, far0);
    ASSERT_NE(-1, far1);
    EXPECT_NE(nullptr, Graph.Points[(uint32_t)far0]->FindLinkTo(Graph.Points[(uint32_t)far1]));
}

// An area of no tiles is a caller's mistake: said, nothing queued, no word changed.
TEST_F(RoadClearing, AnEmptyAreaIsRefusedAndSaid)
{
    LayRoads();
    Point(-65, -65);
    LogCapture log;
    ClearRoadsInArea(&Terrain, &Graph, qeFloat3(-64.0f, 0, -64.0f), 0, 4);
    EXPECT_TRUE(log.Contains("Error! ClearRoadsInArea: area 0 x 4")) << log.Text();
    EXPECT_EQ(0u, Graph.AreaRequests.ElementNum());
    EXPECT_EQ(TILE_ROAD_FIRST | TILE_ROAD_SECOND | TILE_FERTILITY_MID, Word(-66, -65));
}

} // namespace
