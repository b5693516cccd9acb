#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "TerrainFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The chunk grid without models or GPU copies: the tile words alone.
class TerrainTiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildChunkGrid(&Terrain);
        TilePlacementRotation = 0;
    }
    void TearDown() override { TilePlacementRotation = 0; }

    TerrainChunk* Chunk(int32_t column, int32_t row) { return Terrain.GetTerrainChunk({ column, row }, 0); }

    // Every word of every chunk, for "nothing else changed" checks.
    std::string Snapshot()
    {
        std::string all;
        for (int32_t row = 0; row < 8; row++) {
            for (int32_t column = 0; column < 8; column++) {
                all.append(reinterpret_cast<const char*>(Chunk(column, row)->TileFlags), sizeof(int32_t) * TERRAIN_TILE_WORDS);
            }
        }
        return all;
    }
    // Words that differ between two snapshots.
    static int Differences(const std::string& a, const std::string& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            n += memcmp(&a[i], &b[i], 4) != 0 ? 1 : 0;
        }
        return n;
    }

    CMorvane_Terrain Terrain;
};

// A footprint without cells or a bit outside the word is a caller's mistake: said, and
// no word changes.
TEST_F(TerrainTiles, AnEmptyFootprintOrABitOutsideTheWordIsRefusedAndSaid)
{
    struct Case {
        int32_t W, H, Bit;
        const char* Line;
    };
    const Case cases[] = {
        { 0, 2, 0, "Error! SetTerrainTileFlags: footprint 0 x 2, bit 0" },
        { 2, -1, 0, "Error! SetTerrainTileFlags: footprint 2 x -1, bit 0" },
        { 2, 2, 32, "Error! SetTerrainTileFlags: footprint 2 x 2, bit 32" },
        { 2, 2, -1, "Error! SetTerrainTileFlags: footprint 2 x 2, bit -1" },
    };
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        LogCapture log;
        SetTerrainTileFlags(&Terrain, qeFloat3(-128.0f, 0, -128.0f), c.W, c.H, c.Bit, 1);
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
    EXPECT_EQ(0, Differences(before, Snapshot()));
    LogCapture log;
    EXPECT_FLOAT_EQ(0.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-128.0f, 0, -128.0f), 3, 0));
    EXPECT_TRUE(log.Contains("Error! CheckTerrainAreaTiles: footprint 3 x 0")) << log.Text();
}

// Chunk (3, 4) spans x -192..-64 and z -192..-64; its cell (lx, lz) is tile[lz + 1][lx + 1].

TEST_F(TerrainTiles, AFootprintInsideOneChunkSetsOnlyItsCells)
{
    const std::string before = Snapshot();
    // 4 x 2 cells with minimum corners x -150..-147, z -120..-119: local x 42..45, z 72..73.
    SetTerrainTileFlags(&Terrain, qeFloat3(-148.0f, 0, -119.0f), 4, 2, 0, 1);
    EXPECT_EQ(8, Differences(before, Snapshot()));
    for (int32_t lz = 72; lz <= 73; lz++) {
        for (int32_t lx = 42; lx <= 45; lx++) {
            EXPECT_EQ(TILE_BUILDING, Chunk(3, 4)->TileFlags[lz + 1][lx + 1]) << lx << "," << lz;
            // The grid point at the cell's far corner answers the same word.
            EXPECT_EQ(TILE_BUILDING, Terrain.GetTileFlagsAtGridPoint(-192 + lx + 1, -192 + lz + 1));
        }
    }
}

TEST_F(TerrainTiles, WritingABitKeepsTheOtherBitsOfTheWord)
{
    int32_t& word = Chunk(3, 4)->TileFlags[11][11];
    struct Case {
        int32_t Before, Bit, Value, After;
    } cases[] = {
        { 0x480, 1, 1, 0x482 },
        { 0x482, 1, 1, 0x482 },               // already set: unchanged
        { 0x4D7, 4, 0, 0x4C7 },
        { (int32_t)0x80000000, 31, 0, 0 },
        { 0, 31, 1, (int32_t)0x80000000 },
    };
    for (const Case& c : cases) {
        word = c.Before;
        SetTerrainTileFlags(&Terrain, qeFloat3(-181.5f, 0, -181.5f), 1, 1, c.Bit, c.Value);   // cell (10, 10)
        EXPECT_EQ(c.After, word) << std::hex << c.Before;
    }
}

TEST_F(TerrainTiles, EdgeCellsAlsoWriteTheBordersOfTheirChunkAndOfTheNeighbours)
{
    // One column of cells at local x 127 (x -65), local z 0..1: the +x edge and the low-z edge.
    SetTerrainTileFlags(&Terrain, qeFloat3(-64.5f, 0, -191.0f), 1, 2, 1, 1);
    TerrainChunk* home = Chunk(3, 4);
    EXPECT_EQ(TILE_ROAD_FIRST, home->TileFlags[1][128]);
    EXPECT_EQ(TILE_ROAD_FIRST, home->TileFlags[1][129]);     // own +x border
    EXPECT_EQ(TILE_ROAD_FIRST, home->TileFlags[0][128]);     // own low-z border
    EXPECT_EQ(TILE_ROAD_FIRST, Chunk(4, 4)->TileFlags[1][0]);   // +x neighbour's column 0
    EXPECT_EQ(TILE_ROAD_FIRST, Chunk(4, 4)->TileFlags[2][0]);
    EXPECT_EQ(TILE_ROAD_FIRST, Chunk(3, 5)->TileFlags[129][128]);   // -z neighbour's row 129
    // A cell at local x 0 writes its own column 0 and nothing towards -x.
    const std::string before = Snapshot();
    SetTerrainTileFlags(&Terrain, qeFloat3(-575.5f, 0, 400.5f), 1, 1, 2, 1);
    EXPECT_EQ(TILE_ROAD_SECOND, Chunk(0, 0)->TileFlags[81][1]);
    EXPECT_EQ(TILE_ROAD_SECOND, Chunk(0, 0)->TileFlags[81][0]);
    EXPECT_EQ(2, Differences(before, Snapshot()));
    // On a column seam the footprint's home is the chunk of the smaller column: its cell
    // lies at that chunk's local x 128, so the chunk keeps it in its column 129.
    SetTerrainTileFlags(&Terrain, qeFloat3(-191.5f, 0, -150.5f), 1, 1, 3, 1);
    EXPECT_EQ(0x8, Chunk(2, 4)->TileFlags[42][129]);
    EXPECT_EQ(0x8, home->TileFlags[42][1]);
}

TEST_F(TerrainTiles, FootprintsReachingIntoTheNextChunksWriteThemAtTheirOwnPlaces)
{
    // 4 x 4 cells from x -66, z -66: two cells in chunk (3, 3), two beyond each of its far edges.
    SetTerrainTileFlags(&Terrain, qeFloat3(-64.0f, 0, -64.0f), 4, 4, 4, 1);
    TerrainChunk* home = Chunk(3, 4);
    TerrainChunk* plusX = Chunk(4, 4);
    TerrainChunk* plusZ = Chunk(3, 3);
    TerrainChunk* diagonal = Chunk(4, 3);
    EXPECT_EQ(TILE_FIELD, home->TileFlags[127][127]);         // cell (126, 126)
    EXPECT_EQ(TILE_FIELD, home->TileFlags[128][128]);         // cell (127, 127)
    EXPECT_EQ(TILE_FIELD, home->TileFlags[127][129]);         // +x border of cell (127, 126)
    EXPECT_EQ(TILE_FIELD, plusX->TileFlags[127][1]);          // cell (0, 126) of the +x chunk
    EXPECT_EQ(TILE_FIELD, plusX->TileFlags[127][2]);
    EXPECT_EQ(TILE_FIELD, plusZ->TileFlags[1][127]);          // cell (126, 0) of the +z chunk
    EXPECT_EQ(TILE_FIELD, plusZ->TileFlags[0][127]);          // its row 0 copies the home chunk's edge
    EXPECT_EQ(TILE_FIELD, diagonal->TileFlags[1][1]);         // cell (0, 0) of the diagonal chunk
    EXPECT_EQ(TILE_FIELD, diagonal->TileFlags[0][1]);         // and its row 0
    EXPECT_EQ(TILE_FIELD, diagonal->TileFlags[2][2]);
    // The grid point of each cell answers the bit.
    for (int32_t x = -65; x <= -62; x++) {
        for (int32_t z = -65; z <= -62; z++) {
            EXPECT_EQ(TILE_FIELD, Terrain.GetTileFlagsAtGridPoint(x, z) & TILE_FIELD) << x << "," << z;
        }
    }
    // Clearing the same footprint takes every copy away again.
    SetTerrainTileFlags(&Terrain, qeFloat3(-64.0f, 0, -64.0f), 4, 4, 4, 0);
    EXPECT_EQ(0, Differences(std::string(64 * 67600, '\0'), Snapshot()));
}

TEST_F(TerrainTiles, FertilityIsTheAverageOfTheCellsWithTheirBorderSamples)
{
    auto fill = [&](TerrainChunk* chunk, int32_t word) {
        for (auto& row : chunk->TileFlags) {
            for (int32_t& w : row) {
                w = word;
            }
        }
    };
    fill(Chunk(3, 4), TILE_FERTILITY_HIGH);
    EXPECT_FLOAT_EQ(1.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-128, 0, -128), 6, 6));   // interior
    EXPECT_FLOAT_EQ(1.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-66, 0, -128), 4, 4));    // +x edge, capped at 1
    fill(Chunk(3, 4), TILE_FERTILITY_MID);
    EXPECT_NEAR(0.6666f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-128, 0, -128), 2, 2), 1e-5f);
    fill(Chunk(3, 4), TILE_FERTILITY_LOW | TILE_FERTILITY_MID);
    EXPECT_NEAR(0.9999f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-128, 0, -128), 2, 2), 1e-5f);
    fill(Chunk(3, 4), TILE_ABOVE_LEVEL);
    EXPECT_EQ(0.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-128, 0, -128), 3, 3));
    // A cell on the low-z edge: its word (high) and its border word (low, one bit) count.
    fill(Chunk(3, 4), 0);
    Chunk(3, 4)->TileFlags[1][21] = TILE_FERTILITY_HIGH;
    Chunk(3, 4)->TileFlags[0][21] = TILE_FERTILITY_LOW;
    EXPECT_NEAR((1.0f + 0.3333f) / 2.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-171.5f, 0, -191.5f), 1, 1), 1e-5f);
}

TEST_F(TerrainTiles, FertilityReadsTheCellsOfTheNeighbourChunksThatHoldThem)
{
    // Cells x -65..-64, z -65..-64: (127, 127) of chunk (3, 4), then one cell each in its
    // +x, +z and diagonal neighbours. Only the diagonal chunk (4, 3) is fertile: its cell
    // counts once and, sitting on that chunk's first column and row, both its border
    // words count as extra samples.
    for (auto& row : Chunk(4, 3)->TileFlags) {
        for (int32_t& w : row) {
            w = TILE_FERTILITY_HIGH;
        }
    }
    EXPECT_FLOAT_EQ(3.0f / 6.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(-64, 0, -64), 2, 2));
}

TEST_F(TerrainTiles, FertilityLooksUpTheNeighboursOfTileEditsAndLogsThoseBeyondTheMap)
{
    struct Case {
        float       X, Z;
        const char* Lines[3];
        const char* What;
    } cases[] = {
        { 448.0f, -575.0f,
          { "Error! GetTerrainChunk TerrainChunk 8 7 Err:37", "Error! GetTerrainChunk TerrainChunkArray 7 8 Err:38",
            "Error! GetTerrainChunk TerrainChunk 8 7 Err:39" },
          "over the +x and low-z edges of chunk (7, 7)" },
        { -448.0f, 448.0f,
          { "Error! GetTerrainChunk 0 -1 Err:40", "Error! GetTerrainChunk 0 -1 Err:41",
            "Error! GetTerrainChunk 1 -1 Err:42" },
          "over the high-z edge of chunk (0, 0) and its +x neighbour" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(0.0f, CheckTerrainAreaTiles(&Terrain, qeFloat3(c.X, 0, c.Z), 2, 2)) << c.What;
        for (const char* line : c.Lines) {
            EXPECT_TRUE(log.Contains(line)) << c.What << ": " << line << "\n" << log.Text();
        }
    }
    // SetTerrainTileFlags follows the same rule: a neighbour beyond the map is logged and skipped.
    LogCapture log;
    SetTerrainTileFlags(&Terrain, qeFloat3(-448.0f, 0, 448.0f), 2, 2, 0, 1);
    EXPECT_TRUE(log.Contains("Error! GetTerrainChunk 0 -1 Err:31")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! GetTerrainChunk 1 -1 Err:33")) << log.Text();
    EXPECT_EQ(TILE_BUILDING, Chunk(1, 0)->TileFlags[128][1]);   // the +x neighbour that exists took its cell
}

TEST_F(TerrainTiles, PlacementRefusesOccupiedAndOutOfMapFootprintsAndChecksTheRectangles)
{
    TerrainChunk* home = Chunk(3, 4);
    home->TileFlags[51][51] = TILE_BELOW_LEVEL;   // cell (50, 50): x -142, z -142
    const TileRect none;
    const TileRect landAll = { 0, 0, 4, 4 };
    const TileRect waterAll = { 0, 0, 4, 4 };
    const TileRect waterCorner = { 2, 2, 3, 3 };  // footprint cell (2, 2) = cell (50, 50) below
    struct Case {
        float       X, Z;
        int32_t     W, H;
        TileRect    Land, Water;
        bool        Placeable;
        const char* What;
    } cases[] = {
        { -120, -120, 4, 4, none, none, true, "empty level ground" },
        { -142, -142, 4, 4, none, none, true, "ground below the level outside both rectangles" },
        { -142, -142, 4, 4, landAll, none, false, "land rectangle over ground below the level" },
        { -142, -142, 4, 4, none, waterCorner, true, "water rectangle over ground below the level" },
        { -120, -120, 4, 4, none, waterAll, false, "water rectangle over dry ground" },
        { -575, 0, 4, 4, none, none, false, "a corner at -577" },
        { 447, 0, 4, 4, none, none, false, "a corner at 449" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Placeable, CanPlaceFootprint(&Terrain, qeFloat3(c.X, 0, c.Z), c.W, c.H, c.Land, c.Water)) << c.What;
    }
    const int32_t blocking[] = { TILE_BUILDING, TILE_ROAD_FIRST, TILE_ROAD_SECOND, TILE_FIELD, TILE_ABOVE_LEVEL };
    for (int32_t flag : blocking) {
        home->TileFlags[21][21] = flag;      // cell (20, 20): x -172, z -172
        EXPECT_FALSE(CanPlaceFootprint(&Terrain, qeFloat3(-171, 0, -171), 2, 2, none, none)) << flag;
        EXPECT_FALSE(IsFootprintFree(&Terrain, qeFloat3(-171, 0, -171), 2, 2)) << flag;
    }
    home->TileFlags[21][21] = TILE_PLAZA | TILE_FERTILITY_HIGH | TILE_BUILDING_AREA;   // not refusing bits
    EXPECT_TRUE(CanPlaceFootprint(&Terrain, qeFloat3(-171, 0, -171), 2, 2, none, none));
    EXPECT_TRUE(IsFootprintFree(&Terrain, qeFloat3(-171, 0, -171), 2, 2));
    home->TileFlags[21][21] = TILE_BELOW_LEVEL;
    EXPECT_FALSE(IsFootprintFree(&Terrain, qeFloat3(-171, 0, -171), 2, 2));
    // A footprint over a chunk seam sees the neighbour's cells.
    Chunk(4, 4)->TileFlags[5][2] = TILE_BUILDING;   // cell (1, 4) of chunk (4, 4): x -63, z -188
    EXPECT_FALSE(CanPlaceFootprint(&Terrain, qeFloat3(-64, 0, -186), 4, 4, none, none));
    EXPECT_FALSE(IsFootprintFree(&Terrain, qeFloat3(-64, 0, -186), 4, 4));
    EXPECT_TRUE(CanPlaceFootprint(&Terrain, qeFloat3(-80, 0, -186), 4, 4, none, none));
}

TEST_F(TerrainTiles, TheRectanglesTurnWithThePlacementRotation)
{
    const TileRect r = { 1, 0, 3, 2 };          // x 1..2, z 0..1 of a 4 x 5 footprint
    struct Case {
        int32_t  Rotation;
        TileRect Turned;
    } cases[] = {
        { 0, { 1, 0, 3, 2 } },
        { 1, { 0, 1, 2, 3 } },
        { 2, { 1, 3, 3, 5 } },
        { 3, { 2, 1, 4, 3 } },
    };
    for (const Case& c : cases) {
        const TileRect t = RotateTileRect(r, c.Rotation, 4, 5);
        EXPECT_EQ(c.Turned.MinX, t.MinX) << c.Rotation;
        EXPECT_EQ(c.Turned.MinZ, t.MinZ) << c.Rotation;
        EXPECT_EQ(c.Turned.EndX, t.EndX) << c.Rotation;
        EXPECT_EQ(c.Turned.EndZ, t.EndZ) << c.Rotation;
    }
    // Turned half a turn, a land rectangle over the far row meets the ground below there.
    Chunk(3, 4)->TileFlags[1 + 21][1 + 20] = TILE_BELOW_LEVEL;   // cell (20, 21)
    const TileRect nearRow = { 0, 0, 2, 1 };    // footprint cells (0..1, 0)
    EXPECT_TRUE(CanPlaceFootprint(&Terrain, qeFloat3(-171, 0, -171), 2, 2, nearRow, TileRect()));
    TilePlacementRotation = 2;                  // now cells (0..1, 1)
    EXPECT_FALSE(CanPlaceFootprint(&Terrain, qeFloat3(-171, 0, -171), 2, 2, nearRow, TileRect()));
}

TEST_F(TerrainTiles, LinesOverUnevenGroundAreFoundBetweenTheirEnds)
{
    Terrain.GetTileFlagsPointer(-100, -100)[0] = TILE_ABOVE_LEVEL;
    Terrain.GetTileFlagsPointer(-90, -90)[0] = TILE_BELOW_LEVEL;
    struct Case {
        qeInt2      A, B;
        bool        Uneven;
        const char* What;
    } cases[] = {
        { qeInt2(-105, -100), qeInt2(-95, -100), true, "over raised ground" },
        { qeInt2(-95, -90), qeInt2(-85, -90), true, "over ground below the level" },
        { qeInt2(-100, -100), qeInt2(-100, -110), false, "the ends are not tested" },
        { qeInt2(-101, -100), qeInt2(-100, -100), false, "neighbouring grid points" },
        { qeInt2(-101, -100), qeInt2(-99, -100), true, "distance 2: the middle point is tested" },
        { qeInt2(-50, -50), qeInt2(-50, -50), false, "one point" },
        { qeInt2(-150, -120), qeInt2(-120, -150), false, "level ground" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Uneven, IsLineOverUnevenGround(&Terrain, c.A, c.B)) << c.What;
    }
}

TEST_F(TerrainTiles, ClearingRoadsTakesBothRoadBitsFromEveryWordBordersIncluded)
{
    Chunk(0, 0)->TileFlags[0][0] = TILE_ROAD_FIRST | TILE_BUILDING;
    Chunk(7, 7)->TileFlags[129][129] = TILE_ROAD_SECOND | TILE_FERTILITY_MID;
    Chunk(4, 3)->TileFlags[60][60] = TILE_ROAD_FIRST | TILE_ROAD_SECOND;
    ClearAllRoadTiles(&Terrain);
    EXPECT_EQ(TILE_BUILDING, Chunk(0, 0)->TileFlags[0][0]);
    EXPECT_EQ(TILE_FERTILITY_MID, Chunk(7, 7)->TileFlags[129][129]);
    EXPECT_EQ(0, Chunk(4, 3)->TileFlags[60][60]);
}

} // namespace
