#include "Morvane_Terrain.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Trees.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_VertexBufferIntersect.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Terrain test", true), 0);

// Look-ups on the bare chunk grid -----------------------------------------------------------

class TerrainGrid : public ::testing::Test {
protected:
    void SetUp() override { BuildChunkGrid(&Terrain); }
    CMorvane_Terrain Terrain;
};

TEST_F(TerrainGrid, ChunkBoundsFollowTheMapsLayout)
{
    struct Case {
        int32_t Column, Row;
        float   X0, Z0, X1, Z1;
    } cases[] = {
        { 0, 0, -576, 320, -448, 448 },
        { 7, 0, 320, 320, 448, 448 },
        { 0, 7, -576, -576, -448, -448 },
        { 3, 4, -192, -192, -64, -64 },
    };
    for (const Case& c : cases) {
        const TerrainChunk* chunk = Terrain.GetTerrainChunk({ c.Column, c.Row }, 0);
        ASSERT_NE(nullptr, chunk);
        EXPECT_EQ(c.X0, chunk->X0);
        EXPECT_EQ(c.Z0, chunk->Z0);
        EXPECT_EQ(c.X1, chunk->X1);
        EXPECT_EQ(c.Z1, chunk->Z1);
        EXPECT_EQ(chunk->Centre.y + 9.0f, chunk->ObjectBox.Centre.y);
        EXPECT_EQ(66.0f, chunk->GroundBox.HalfSize.x);
        EXPECT_EQ(9.0f, chunk->ObjectBox.HalfSize.y);
    }
}

TEST_F(TerrainGrid, ChunkByIndexRefusesIndicesOffTheGridWithTheCallersCode)
{
    struct Case {
        int32_t     Column, Row;
        const char* Line;
    } cases[] = {
        { -1, 0, "Error! GetTerrainChunk -1 0 Err:77" },
        { 2, -3, "Error! GetTerrainChunk 2 -3 Err:77" },
        { 0, 8, "Error! GetTerrainChunk TerrainChunkArray 0 8 Err:77" },
        { 8, 0, "Error! GetTerrainChunk TerrainChunk 8 0 Err:77" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(nullptr, Terrain.GetTerrainChunk({ c.Column, c.Row }, 77)) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
}

TEST_F(TerrainGrid, ChunkAtPositionTakesTheFirstContainingChunkElseTheNearestCorner)
{
    struct Case {
        float       X, Z;
        int32_t     Column, Row;
        const char* What;
    } cases[] = {
        { -500, 400, 0, 0, "inside the first chunk" },
        { -64, -64, 3, 3, "the map's centre lies on four chunks: the first in row order" },
        { -448, 400, 0, 0, "on a column seam: the chunk of the smaller column" },
        { -500, 320, 0, 0, "on a row seam: the chunk of the earlier row" },
        { 448, 448, 7, 0, "the map's far corner" },
        { 600, 600, 7, 0, "beyond the far corner: nearest (x1, 0, z1)" },
        { -700, -700, 0, 7, "beyond the near corner" },
        { 200000, 0, -1, -1, "no corner within 100000" },
    };
    for (const Case& c : cases) {
        const TerrainChunkIndex index = Terrain.GetChunkAtPosition(qeFloat3(c.X, 0, c.Z));
        EXPECT_EQ(c.Column, index.Column) << c.What;
        EXPECT_EQ(c.Row, index.Row) << c.What;
    }
}

TEST_F(TerrainGrid, GridPointsOnSeamsBelongToTheChunkOfSmallerCoordinates)
{
    TerrainChunk* first = Terrain.GetTerrainChunk({ 0, 0 }, 0);
    TerrainChunk* second = Terrain.GetTerrainChunk({ 1, 0 }, 0);
    TerrainChunk* below = Terrain.GetTerrainChunk({ 0, 1 }, 0);
    first->TileFlags[100][128] = 0x11;
    second->TileFlags[100][0] = 0x22;
    below->TileFlags[128][5] = 0x33;
    first->TileFlags[0][5] = 0x44;
    // x = -448 is column 0's last grid column and column 1's first.
    EXPECT_EQ(0x11, Terrain.GetTileFlagsAtGridPoint(-448, 420));
    EXPECT_EQ(&first->TileFlags[100][128], Terrain.GetTileFlagsPointer(-448, 420));
    // z = 320 is row 0's first grid row and row 1's last: row 1 (smaller z) answers.
    EXPECT_EQ(0x33, Terrain.GetTileFlagsAtGridPoint(-571, 320));
    // Off the map: no chunk holds the point.
    EXPECT_EQ(0, Terrain.GetTileFlagsAtGridPoint(-576, 400));
    EXPECT_EQ(nullptr, Terrain.GetTileFlagsPointer(449, 0));
    EXPECT_EQ(0, Terrain.GetTileFlagsAtGridPoint(0, -576));
}

TEST_F(TerrainGrid, DataMapWordsOfVerticesClampAtTheMapsFarEdges)
{
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        Terrain.DataMap[i] = i;                // word = row x 1024 + column
    }
    struct Case {
        int32_t Column, Row, I, J;
        int32_t MapColumn, MapRow;
    } cases[] = {
        { 0, 0, 0, 0, 0, 127 },
        { 0, 0, 127, 5, 5, 0 },
        { 0, 0, 128, 5, 5, 0 },               // row 0's far line reads map row 0 again
        { 7, 3, 10, 128, 1023, 128 * 3 + 117 },   // column 7's far line reads map column 1023
        { 2, 5, 128, 128, 384, 128 * 5 - 1 }, // inside the map: the neighbour's first word
        { 7, 0, 128, 128, 1023, 0 },
    };
    for (const Case& c : cases) {
        const TerrainChunk* chunk = Terrain.GetTerrainChunk({ c.Column, c.Row }, 0);
        EXPECT_EQ(c.MapRow * 1024 + c.MapColumn, Terrain.GetDataMapWordAtVertex(chunk, c.I, c.J))
            << c.Column << "," << c.Row << " vertex " << c.I << "," << c.J;
    }
    EXPECT_EQ(&Terrain.DataMap[5 * 1024 + 7], Terrain.GetDataMapWord(7, 5));
}

TEST_F(TerrainGrid, ReleasingEmptiesTheObjectListsWithoutDeletingTheObjects)
{
    CMVOrvaneLair lair;
    CMVOrvaneForestPlant plant;
    TerrainChunk* chunk = Terrain.GetTerrainChunk({ 1, 1 }, 0);
    chunk->Lairs.Add(&lair);
    chunk->ForestPlants.Add(&plant);
    Terrain.ReleaseTerrain();
    EXPECT_EQ(0u, Terrain.Rows.ElementNum());
    EXPECT_EQ(nullptr, Terrain.TerrainModel);
    EXPECT_EQ(KIND_LAIR, lair.Kind);           // still alive: the lists only borrowed them
}

// A whole terrain built from a data map -----------------------------------------------------

const float K = 0.25f / TERRAIN_HEIGHT_DIVISOR;   // height of one step of the height code

// The fixture map: a tilted plane (code 1092 + column + 2 x row) with a few marked words.
uint32_t PlaneWord(int32_t column, int32_t row)
{
    return (uint32_t)(1092 + column + 2 * row);
}

const int32_t FERTILE_COLUMN = 300, FERTILE_ROW = 400;
const int32_t LAIR_COLUMN = 600, LAIR_ROW = 600;
const int32_t RAISED_LAIR_COLUMN = 610;
const int32_t LOW_COLUMN = 700, LOW_ROW = 101;
// Ground that is not a plane, for the normals: a single raised word, a ridge along a map
// row across the seam of chunk columns 6 and 7 (map column 896), and a ridge along a map
// column across the seam of chunk rows 1 and 2 (map row 255). Each is RAISE codes (about
// 10 units) above the plane.
const int32_t RAISE = 1149;
const int32_t BUMP_COLUMN = 660, BUMP_ROW = 700;
const int32_t ROW_RIDGE = 860, ROW_RIDGE_FIRST = 880, ROW_RIDGE_LAST = 911;
const int32_t COLUMN_RIDGE = 150, COLUMN_RIDGE_FIRST = 240, COLUMN_RIDGE_LAST = 271;

uint32_t FixtureWord(int32_t column, int32_t row)
{
    if ((column == BUMP_COLUMN && row == BUMP_ROW) ||
        (row == ROW_RIDGE && column >= ROW_RIDGE_FIRST && column <= ROW_RIDGE_LAST) ||
        (column == COLUMN_RIDGE && row >= COLUMN_RIDGE_FIRST && row <= COLUMN_RIDGE_LAST)) {
        return PlaneWord(column, row) + (uint32_t)RAISE;
    }
    if (column == FERTILE_COLUMN && row == FERTILE_ROW) {
        return PlaneWord(column, row) | (9u << 28) | (5u << 24);   // high fertility, middle level
    }
    if (column == FERTILE_COLUMN + 1 && row == FERTILE_ROW) {
        return PlaneWord(column, row) | (2u << 28) | (12u << 24);  // low fertility, high level
    }
    if (column == LAIR_COLUMN && row == LAIR_ROW) {
        return 1092u | (1u << 21) | (1u << 23);   // level ground: lairs of kinds 0 and 2
    }
    if (column == RAISED_LAIR_COLUMN && row == LAIR_ROW) {
        return PlaneWord(column, row) | (1u << 22);   // raised ground: no lair
    }
    if (column == LOW_COLUMN && row == LOW_ROW) {
        return 1000u;                          // below the level
    }
    return PlaneWord(column, row);
}

float PlaneHeight(float x, float z)
{
    return ((1092.0f + (x + 576.0f) + 2.0f * (447.0f - z)) / TERRAIN_HEIGHT_DIVISOR - 38.0f) * 0.25f;
}

bool PlaneBuilt = false;

class TerrainBuild : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasTestDevice()) {
            return;
        }
        InitRenderTargetTextures();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        MakeFolders(L"PlaneMap");
        WriteFileBytes(L"PlaneMap\\MapData.mpd", MakeDataMapBytes(FixtureWord));
        NatureLists.Lairs = &Lairs;
        WildAnimalRegistry = &Animals;
        UseFixtureMap(L"PlaneMap\\MapData.mpd");
        LogCapture log;
        GetTerrain()->CreateTerrain(8, 8);
        BuildLog = log.Text();
        PlaneBuilt = true;
    }
    static void TearDownTestSuite()
    {
        GetTerrain()->ReleaseTerrain();
        Lairs.DeleteAllPointers();
        Animals.Release();
        NatureLists = NatureListRegistry();
        WildAnimalRegistry = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(PlaneBuilt) << "no Direct3D device under this display"; }

    static VertexXYZNTUV* Vertices(QE_Assembly* model, int32_t column, int32_t row, int32_t count)
    {
        return GetChunkVertices(GetChunkMesh(model, row * 8 + column), count);
    }

    static CContainer<CMVOrvaneLair>       Lairs;
    static CWildAnimalList Animals;
    static std::string                     BuildLog;
};
CContainer<CMVOrvaneLair>       TerrainBuild::Lairs{ 8, 8 };
CWildAnimalList TerrainBuild::Animals;
std::string                     TerrainBuild::BuildLog;

TEST_F(TerrainBuild, BuildsEightByEightChunksFromTheModelsInstances)
{
    CMorvane_Terrain* t = GetTerrain();
    EXPECT_EQ(8, t->ChunksPerRow);
    EXPECT_EQ(8, t->RowCount);
    ASSERT_EQ(8u, t->Rows.ElementNum());
    EXPECT_TRUE(BuildLog.find("Create terrain: <PlaneMap\\MapData.mpd>") != std::string::npos) << BuildLog;
    EXPECT_EQ(std::string::npos, BuildLog.find("Error")) << BuildLog;
    for (int32_t row = 0; row < 8; row++) {
        ASSERT_EQ(8u, t->Rows[(uint32_t)row]->ElementNum());
        for (int32_t column = 0; column < 8; column++) {
            const TerrainChunk* chunk = t->GetTerrainChunk({ column, row }, 0);
            EXPECT_EQ(column, chunk->Column);
            EXPECT_EQ(-576.0f + 128.0f * column, chunk->X0);
            EXPECT_EQ(320.0f - 128.0f * row, chunk->Z0);
            const int32_t k = row * 8 + column;
            EXPECT_EQ(column + 256 * row, GetChunkMesh(t->TerrainModel, k)->TerrainChunkTag);
            EXPECT_EQ(column + 256 * row, GetChunkMesh(t->MaskModel, k)->TerrainChunkTag);
            EXPECT_EQ(column + 256 * row, GetChunkMeshInstance(t->TerrainModel, k)->ShaderInt);
            EXPECT_EQ(column + 256 * row, GetChunkMeshInstance(t->MaskModel, k)->ShaderInt);
            EXPECT_NE(nullptr, chunk->TileFlagView);
        }
    }
    EXPECT_EQ(nullptr, t->WaterModel);         // the fixture names no water
    EXPECT_EQ(1, t->TerrainModel->Shown);
    EXPECT_EQ(0, t->MaskModel->Shown);
    EXPECT_EQ(0.05f, t->MaskModel->Position.y);
}

TEST_F(TerrainBuild, VertexHeightsComeFromTheDataMapWithTheFarEdgesClamped)
{
    CMorvane_Terrain* t = GetTerrain();
    struct Case {
        int32_t Column, Row, I, J;
        int32_t MapColumn, MapRow;
    } cases[] = {
        { 0, 0, 0, 0, 0, 127 },
        { 3, 2, 64, 17, 3 * 128 + 17, 2 * 128 + 63 },
        { 7, 5, 40, 128, 1023, 5 * 128 + 87 },     // x = 448: map column 1023
        { 4, 0, 128, 10, 4 * 128 + 10, 0 },        // z = 448: map row 0
        { 2, 2, 128, 0, 2 * 128, 2 * 128 - 1 },    // the first word of the chunk before
    };
    for (const Case& c : cases) {
        const VertexXYZNTUV* v = Vertices(t->TerrainModel, c.Column, c.Row, 129 * 129);
        ASSERT_NE(nullptr, v);
        const float expected = TerrainHeightOfWord((int32_t)FixtureWord(c.MapColumn, c.MapRow));
        EXPECT_FLOAT_EQ(expected, v[c.I * 129 + c.J].Position[1]) << c.Column << "," << c.Row << " " << c.I << "," << c.J;
    }
    // The mask takes the same height at every corner that meets the grid point.
    const VertexXYZNTUV* ground = Vertices(t->TerrainModel, 3, 2, 129 * 129);
    const VertexXYZNTUV* mask = Vertices(t->MaskModel, 3, 2, 65536);
    ASSERT_NE(nullptr, mask);
    const int32_t i = 40, j = 70;
    const float h = ground[i * 129 + j].Position[1];
    EXPECT_EQ(h, mask[(i - 1) * 512 + 256 + 2 * (j - 1) + 1].Position[1]);
    EXPECT_EQ(h, mask[(i - 1) * 512 + 256 + 2 * j].Position[1]);
    EXPECT_EQ(h, mask[i * 512 + 2 * (j - 1) + 1].Position[1]);
    EXPECT_EQ(h, mask[i * 512 + 2 * j].Position[1]);
}

// The plane's normal (-K, 1, 2K) everywhere inside, on the seams too; the map's outer
// edges keep the model's upward normal.
TEST_F(TerrainBuild, NormalsAreThePlanesInsideAndAcrossTheSeams)
{
    CMorvane_Terrain* t = GetTerrain();
    const qeFloat3 plane = NormalizeFloat3(qeFloat3(-K, 1.0f, 2.0f * K));
    const qeFloat3 tangent = NormalizeFloat3(qeFloat3(1.0f, K, 0.0f));
    struct Case {
        int32_t  Column, Row, I, J;
        qeFloat3 Normal;
        const char* What;
    } cases[] = {
        { 3, 3, 50, 60, plane, "inside" },
        { 3, 3, 90, 0, plane, "column seam, right chunk" },
        { 2, 3, 90, 128, plane, "column seam, left chunk" },
        { 5, 2, 0, 33, plane, "row seam, upper chunk" },
        { 5, 3, 128, 33, plane, "row seam, lower chunk" },
        { 0, 4, 60, 0, qeFloat3(0, 1, 0), "the map's west edge" },
        { 6, 0, 128, 70, qeFloat3(0, 1, 0), "the map's north edge" },
    };
    for (const Case& c : cases) {
        const VertexXYZNTUV& v = Vertices(t->TerrainModel, c.Column, c.Row, 129 * 129)[c.I * 129 + c.J];
        EXPECT_NEAR(c.Normal.x, v.Normal[0], 1e-5f) << c.What;
        EXPECT_NEAR(c.Normal.y, v.Normal[1], 1e-5f) << c.What;
        EXPECT_NEAR(c.Normal.z, v.Normal[2], 1e-5f) << c.What;
    }
    const VertexXYZNTUV& inside = Vertices(t->TerrainModel, 1, 6, 129 * 129)[20 * 129 + 20];
    EXPECT_NEAR(tangent.x, inside.Tangent[0], 1e-5f);
    EXPECT_NEAR(tangent.y, inside.Tangent[1], 1e-5f);
}

// The normal of a grid point worked out on the map's grid, away from the chunks' meshes
// and seams: grid points one unit apart, x growing with the map column and z falling with
// the map row. With the rises of the six neighbours over the point,
//   a at (x, z-1), b at (x+1, z-1), c at (x+1, z), d at (x, z+1), e at (x-1, z+1), f at (x-1, z),
// the three triangles' normals are, worked out by hand from their cross products,
//   na = -(P(x,z-1) - P) x (P(x+1,z-1) - P) = (a - b, 1, a),
//   nb = -(P(x+1,z) - P) x (P(x,z+1) - P)   = (-c, 1, -d),
//   nc = -(P(x-1,z+1) - P) x (P(x-1,z) - P) = (f, 1, f - e),
// each made unit long, and the vertex normal is 0.25 na + 0.25 nb + 0.5 nc made unit long.
float MapHeight(int32_t column, int32_t row)
{
    return TerrainHeightOfWord((int32_t)FixtureWord(column, row));
}

qeFloat3 NormalOnTheMapGrid(int32_t column, int32_t row)
{
    const float h = MapHeight(column, row);
    const float a = MapHeight(column, row + 1) - h;
    const float b = MapHeight(column + 1, row + 1) - h;
    const float c = MapHeight(column + 1, row) - h;
    const float d = MapHeight(column, row - 1) - h;
    const float e = MapHeight(column - 1, row - 1) - h;
    const float f = MapHeight(column - 1, row) - h;
    const qeFloat3 na = NormalizeFloat3(qeFloat3(a - b, 1.0f, a));
    const qeFloat3 nb = NormalizeFloat3(qeFloat3(-c, 1.0f, -d));
    const qeFloat3 nc = NormalizeFloat3(qeFloat3(f, 1.0f, f - e));
    return NormalizeFloat3(na * 0.25f + nb * 0.25f + nc * 0.5f);
}

// Around a single raised point each neighbour sees the point in one triangle only, so a
// wrong weight or a wrong neighbour tilts its normal the wrong way; on the ridges the seam
// vertices take their neighbours from both chunks, and the vertices beside a seam take the
// ridge's rise from the other chunk.
TEST_F(TerrainBuild, NormalsOfABumpAndOfRidgesAcrossTheSeamsWeighTheirThreeTriangles)
{
    CMorvane_Terrain* t = GetTerrain();
    const int32_t bumpI = 128 * 5 + 127 - BUMP_ROW, bumpJ = BUMP_COLUMN - 128 * 5;   // chunk (5, 5)
    const int32_t ridgeI = 128 * 6 + 127 - ROW_RIDGE;                                // chunk row 6
    const int32_t ridgeJ = COLUMN_RIDGE - 128;                                       // chunk column 1
    struct Case {
        int32_t     Column, Row, I, J;
        bool        Leans;                     // away from the plane's normal
        const char* What;
    } cases[] = {
        { 5, 5, bumpI, bumpJ, true, "the top of the bump: all six neighbours lower" },
        { 5, 5, bumpI + 1, bumpJ, true, "the bump in its first triangle (a) only" },
        { 5, 5, bumpI, bumpJ - 1, true, "the bump in its second triangle (c) only" },
        { 5, 5, bumpI, bumpJ + 1, true, "the bump in its third triangle (f) only" },
        { 5, 5, bumpI - 1, bumpJ + 1, true, "the bump in its third triangle (e) only" },
        { 5, 5, bumpI + 1, bumpJ + 1, false, "beside the bump but in none of its triangles" },
        { 6, 6, ridgeI, 128, true, "on the ridge at the column seam, left chunk" },
        { 7, 6, ridgeI, 0, true, "on the ridge at the column seam, right chunk" },
        { 6, 6, ridgeI + 1, 128, true, "beside the ridge at the column seam, left chunk" },
        { 7, 6, ridgeI - 1, 0, true, "beside the ridge at the column seam: its rise from the left chunk" },
        { 7, 6, ridgeI + 1, 1, true, "beside the ridge, one column into the right chunk" },
        // The top of a ridge along z leans neither way, and only by the weights: its two
        // quarter triangles lean to +x as far as its half triangle leans to -x (b, the
        // fall on the other chunk's side, is one of them).
        { 1, 1, 0, ridgeJ, false, "on the ridge at the row seam, upper chunk" },
        { 1, 2, 128, ridgeJ, false, "on the ridge at the row seam, lower chunk" },
        { 1, 1, 0, ridgeJ + 1, true, "beside the ridge at the row seam, upper chunk" },
        { 1, 2, 128, ridgeJ - 1, true, "beside the ridge at the row seam, lower chunk" },
        { 1, 2, 127, ridgeJ + 1, true, "beside the ridge next to the row seam, lower chunk" },
        { 1, 1, 1, ridgeJ - 1, true, "beside the ridge next to the row seam, upper chunk" },
    };
    for (const Case& c : cases) {
        const int32_t column = 128 * c.Column + c.J, row = 128 * c.Row + 127 - c.I;
        const qeFloat3 expected = NormalOnTheMapGrid(column, row);
        const VertexXYZNTUV& v = Vertices(t->TerrainModel, c.Column, c.Row, 129 * 129)[c.I * 129 + c.J];
        EXPECT_NEAR(expected.x, v.Normal[0], 2e-5f) << c.What;
        EXPECT_NEAR(expected.y, v.Normal[1], 2e-5f) << c.What;
        EXPECT_NEAR(expected.z, v.Normal[2], 2e-5f) << c.What;
    }
    // The cases test something only where the ground is not a plane: those that lean do
    // so well away from the plane's normal, and the others are the plane's.
    const qeFloat3 plane = NormalizeFloat3(qeFloat3(-K, 1.0f, 2.0f * K));
    for (const Case& c : cases) {
        const qeFloat3 expected = NormalOnTheMapGrid(128 * c.Column + c.J, 128 * c.Row + 127 - c.I);
        const float off = LengthFloat3(expected - plane);
        if (c.Leans) {
            EXPECT_GT(off, 0.1f) << c.What;
        } else {
            EXPECT_LT(off, 0.02f) << c.What;
        }
    }
}

TEST_F(TerrainBuild, HeightUnderAPointFollowsTheGroundAndIsZeroOffItAndBelowTheLevel)
{
    CMorvane_Terrain* t = GetTerrain();
    struct Case {
        float       X, Z, Height;
        const char* What;
    } cases[] = {
        { -200, 100, PlaneHeight(-200, 100), "a cell corner" },
        { -200.5f, 100.25f, PlaneHeight(-200.5f, 100.25f), "inside a cell" },
        { -192, 63.5f, PlaneHeight(-192, 63.5f), "on a chunk seam" },
        // Beside the east edge: the last cells span x 447 to 448, whose vertices both read
        // map column 1023 (x 447), so the ground is level there.
        { 447.75f, 0, PlaneHeight(447, 0), "beside the map's east edge" },
        { 600, 600, 0.0f, "outside the map" },
        { 200000, 0, 0.0f, "far outside the map" },
        { LOW_COLUMN - 576.0f, 447.0f - LOW_ROW, 0.0f, "a point below the level" },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Height, t->GetTerrainHeight(c.X, c.Z), 5e-4f) << c.What;
    }
}

TEST_F(TerrainBuild, TileWordsCarryTheGroundOfTheirDataMapWords)
{
    CMorvane_Terrain* t = GetTerrain();
    struct Case {
        int32_t Column, Row;
        int32_t Flags;
    } cases[] = {
        { FERTILE_COLUMN, FERTILE_ROW, 0x400 | 0x1000 | 0x80 },
        { FERTILE_COLUMN + 1, FERTILE_ROW, 0x100 | 0x2000 | 0x80 },
        { LAIR_COLUMN, LAIR_ROW, 0 },                   // level ground: neither above nor below
        { LOW_COLUMN, LOW_ROW, 0x40 },
        { 10, 10, 0x80 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Flags, t->GetTileFlagsAtGridPoint(c.Column - 576, 447 - c.Row)) << c.Column << "," << c.Row;
    }
    // Row 129 and column 129 stay empty; row 0 and column 0 repeat the neighbours' edge.
    const TerrainChunk* chunk = t->GetTerrainChunk({ 2, 3 }, 0);
    const TerrainChunk* left = t->GetTerrainChunk({ 1, 3 }, 0);
    EXPECT_EQ(0, chunk->TileFlags[129][40]);
    EXPECT_EQ(0, chunk->TileFlags[40][129]);
    EXPECT_EQ(left->TileFlags[40][128], chunk->TileFlags[40][0]);
}

TEST_F(TerrainBuild, TileBuffersHoldTheTileWords)
{
    RenderDevice* d = GetRenderDevice();
    const TerrainChunk* chunk = GetTerrain()->GetTerrainChunk({ 2, 3 }, 0);
    D3D11_BUFFER_DESC desc = {};
    chunk->TileFlagBuffer->GetDesc(&desc);
    EXPECT_EQ(67600u, desc.ByteWidth);
    EXPECT_EQ(4u, desc.StructureByteStride);
    EXPECT_EQ((UINT)D3D11_RESOURCE_MISC_BUFFER_STRUCTURED, desc.MiscFlags);
    D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
    chunk->TileFlagView->GetDesc(&view);
    EXPECT_EQ(16900u, view.BufferEx.NumElements);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.MiscFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Buffer* staging = nullptr;
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateBuffer(&desc, nullptr, &staging));
    d->Context->CopyResource(staging, chunk->TileFlagBuffer);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    ASSERT_HRESULT_SUCCEEDED(d->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped));
    EXPECT_EQ(0, memcmp(mapped.pData, chunk->TileFlags, 67600));
    d->Context->Unmap(staging, 0);
    staging->Release();
}

// Both level seeds lie on the same grid point: the second lair (kind 2) stands inside the
// first one's spacing circle and is refused, and its animal starts without a lair.
TEST_F(TerrainBuild, LairSeedsOnLevelGroundMakeALairWithItsAnimalWhenTheMapHasNoLairFile)
{
    ASSERT_EQ(1u, Lairs.ElementNum());        // kind 0; kind 2 refused by spacing; the raised seed made none
    const qeFloat3 p(LAIR_COLUMN - 576.0f, TerrainHeightOfWord(1092), 447.0f - LAIR_ROW);
    const CMVOrvaneLair* lair = Lairs[0];
    EXPECT_EQ(0, lair->LairIndex);
    EXPECT_NEAR(p.x, lair->Position.x, 1e-4f);
    EXPECT_NEAR(p.z, lair->Position.z, 1e-4f);
    EXPECT_EQ(4, lair->ChunkCell[0]);
    EXPECT_EQ(4, lair->ChunkCell[1]);
    ASSERT_EQ(1u, lair->WildAnimals.ElementNum());
    EXPECT_EQ(0, lair->WildAnimals[0]->AnimalKind);
    EXPECT_EQ(lair, lair->WildAnimals[0]->Lair);
    ASSERT_EQ(2u, Animals.ElementNum());
    EXPECT_EQ(2, Animals[1]->AnimalKind);
    EXPECT_EQ(nullptr, Animals[1]->Lair);
    EXPECT_EQ(1u, GetTerrain()->GetTerrainChunk({ 4, 4 }, 0)->Lairs.ElementNum());
}

TEST_F(TerrainBuild, BlendTargetsHoldTheLookupTexturesAndGoToTheTerrainShading)
{
    RenderTargetTexture* blend = GetRenderTargetTextureStKN(L"Blend_0");
    ASSERT_NE(nullptr, blend);
    EXPECT_EQ(1024, blend->Width);
    EXPECT_EQ(blend->RenderTargetView, GetTerrainPaintTargets()->Views[0]);
    EXPECT_EQ(1024.0f, GetTerrainPaintTargets()->Size[0]);
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> texels = ReadTexels(blend->Texture, &w, &h);
    const std::string file = ReadFileBytes(L"Data\\Maps\\Thornmere\\LookupTexture0.dds");
    ASSERT_EQ(128u + 1024u * 1024u * 4u, file.size());
    for (const int32_t at : { 0, 512 * 1024 + 700, 300 * 1024 + 766, 1024 * 1024 - 1 }) {
        uint32_t expected = 0;
        memcpy(&expected, file.data() + 128 + (size_t)at * 4, 4);
        for (int channel = 0; channel < 4; channel++) {
            EXPECT_NEAR((int)((expected >> (8 * channel)) & 0xFF), (int)((texels[(size_t)at] >> (8 * channel)) & 0xFF), 2)
                << "texel " << at << " channel " << channel;
        }
    }
    EXPECT_EQ(6, GetTerrain()->TerrainTextureCount);
    EXPECT_EQ(1, GetTerrain()->TerrainTexturesLoaded);
}

TEST_F(TerrainBuild, UpdateShowsTheChunksInTheCameraFrustumOnly)
{
    CMorvane_Terrain* t = GetTerrain();
    // Above chunk (2, 5), looking straight down with a narrow view.
    const TerrainChunk* target = t->GetTerrainChunk({ 2, 5 }, 0);
    qeMatrix view, projection, both;
    MatrixLookAtLH(view, target->Centre + qeFloat3(0, 300, 0), target->Centre, qeFloat3(0, 0, 1));
    MatrixPerspectiveFovLH(projection, 0.3f, 1.0f, 1.0f, 1000.0f);
    MatrixMultiply(both, view, projection);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, both);
    AssemblyFrame.CameraFrustum = &frustum;
    t->UpdateTerrain();
    AssemblyFrame.CameraFrustum = nullptr;
    EXPECT_EQ(1, GetChunkMeshInstance(t->TerrainModel, 5 * 8 + 2)->State.Visible);
    EXPECT_EQ(1, t->GetTerrainChunk({ 2, 5 }, 0)->Visible);
    EXPECT_EQ(0, GetChunkMeshInstance(t->TerrainModel, 0)->State.Visible);
    EXPECT_EQ(0, t->GetTerrainChunk({ 7, 7 }, 0)->Visible);
    // The hidden mask stays hidden.
    EXPECT_EQ(0, GetChunkMeshInstance(t->MaskModel, 5 * 8 + 2)->State.Visible);
    // Without a camera frustum every chunk counts as seen.
    t->UpdateTerrain();
    EXPECT_EQ(1, GetChunkMeshInstance(t->TerrainModel, 0)->State.Visible);
}

// A saved game being loaded ----------------------------------------------------------------

bool LoadingSaved() { return true; }

TEST(TerrainSavedGameBuild, BuildsOnlyTheGroundAndLeavesTheTileWordsToTheSave)
{
    ASSERT_TRUE(HasTestDevice());
    CContainer<CMVOrvaneLair> lairs(4, 4);
    NatureLists.Lairs = &lairs;
    MakeFolders(L"PlaneMap");
    WriteFileBytes(L"PlaneMap\\MapData.mpd", MakeDataMapBytes(FixtureWord));
    UseFixtureMap(L"PlaneMap\\MapData.mpd", false);
    TerrainServicesTable.LoadingSavedGame = LoadingSaved;
    CMorvane_Terrain* t = GetTerrain();
    t->CreateTerrain(8, 8);
    TerrainServicesTable.LoadingSavedGame = nullptr;
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            const TerrainChunk* chunk = t->GetTerrainChunk({ column, row }, 0);
            for (int32_t i = 0; i < TERRAIN_TILE_SIDE; i++) {
                for (int32_t j = 0; j < TERRAIN_TILE_SIDE; j++) {
                    ASSERT_EQ(0, chunk->TileFlags[i][j]) << column << "," << row;
                }
            }
        }
    }
    EXPECT_EQ(0u, lairs.ElementNum());
    // The ground itself is built.
    EXPECT_NEAR(PlaneHeight(-100, -100), t->GetTerrainHeight(-100, -100), 2e-3f);
    t->ReleaseTerrain();
    NatureLists = NatureListRegistry();
    EXPECT_EQ(nullptr, t->TerrainModel);
    EXPECT_EQ(0u, t->Rows.ElementNum());
    EXPECT_EQ(1, t->TerrainTexturesLoaded);    // the texture ids outlive the terrain
}

// Sloped ground: every word differs from its neighbours (a jagged field of ramps up to
// about 2.5 units, none below the level).
uint32_t RampWord(int32_t column, int32_t row)
{
    return (uint32_t)(1092 + 29 * ((column * 7 + row * 13) % 11));
}

// The height of the data map's word at a grid point, with the far edges as the chunks read
// them: x 448 reads map column 1023 and z 448 map row 0.
float RampGridHeight(int32_t x, int32_t z)
{
    const int32_t column = (std::min)(x + 576, 1023), row = (std::max)(447 - z, 0);
    return TerrainHeightOfWord((int32_t)RampWord(column, row));
}

// Inside a unit cell the ground is the chunk mesh's triangle over the point: the cell's
// two triangles meet on the diagonal from its (x + 1, z) corner to its (x, z + 1) corner.
float RampHeight(float x, float z)
{
    const int32_t x0 = (int32_t)std::floor(x) == 448 ? 447 : (int32_t)std::floor(x);
    const int32_t z0 = (int32_t)std::floor(z) == 448 ? 447 : (int32_t)std::floor(z);
    const float fx = x - (float)x0, fz = z - (float)z0;
    const float a = RampGridHeight(x0, z0), b = RampGridHeight(x0 + 1, z0), c = RampGridHeight(x0, z0 + 1),
                d = RampGridHeight(x0 + 1, z0 + 1);
    if (fx + fz <= 1.0f) {
        return a + fx * (b - a) + fz * (c - a);
    }
    return d + (1.0f - fx) * (c - d) + (1.0f - fz) * (b - d);
}

// The height query on sloped ground answers the data map's words at the grid points, the
// mesh's triangles between them, and the far edges as the chunks read them, across the
// seams of chunk rows and columns alike.
TEST(TerrainSlopes, HeightsFollowTheDataMapWordsOnSlopes)
{
    ASSERT_TRUE(HasTestDevice());
    CContainer<CMVOrvaneLair> lairs(4, 4);
    NatureLists.Lairs = &lairs;
    MakeFolders(L"RampMap");
    ASSERT_TRUE(WriteFileBytes(L"RampMap\\MapData.mpd", MakeDataMapBytes(RampWord)));
    UseFixtureMap(L"RampMap\\MapData.mpd", false);
    TerrainServicesTable.LoadingSavedGame = LoadingSaved;
    CMorvane_Terrain* t = GetTerrain();
    t->CreateTerrain(8, 8);
    TerrainServicesTable.LoadingSavedGame = nullptr;
    int misses = 0;
    const auto check = [&](float x, float z, float expected, const char* what) {
        const float got = t->GetTerrainHeight(x, z);
        if (std::fabs(got - expected) > 1e-3f && misses++ < 12) {
            ADD_FAILURE() << what << " at (" << x << ", " << z << "): " << got << " where the map gives " << expected;
        }
    };
    std::vector<int32_t> lines;
    for (int32_t v = -576; v <= 448; v += 73) {
        lines.push_back(v);
    }
    for (int32_t seam : { -448, -320, -192, -64, 64, 192, 320, 447, 448 }) {
        lines.push_back(seam);
    }
    for (int32_t x : lines) {
        for (int32_t z : lines) {
            check((float)x, (float)z, RampGridHeight(x, z), "a grid point");
            if (x < 448 && z < 448) {
                check(x + 0.25f, z + 0.5f, RampHeight(x + 0.25f, z + 0.5f), "inside a cell, first triangle");
                check(x + 0.75f, z + 0.625f, RampHeight(x + 0.75f, z + 0.625f), "inside a cell, second triangle");
            }
        }
    }
    EXPECT_EQ(0, misses) << "points off the data map's ground";
    t->ReleaseTerrain();
    NatureLists = NatureListRegistry();
}

// The height query's vertical segment is tested against the cell under it only: on sloped
// ground its answer is, bit for bit, the walk over every triangle of the chunk (the nearer
// of the two halves' crossings), at grid points, on cell edges and diagonals, at the chunk's
// rims and off the chunk; a mesh whose vertex has left its grid place is walked whole.
TEST(TerrainSlopes, TheCellUnderAVerticalSegmentAnswersAsTheWholeWalk)
{
    ASSERT_TRUE(HasTestDevice());
    CContainer<CMVOrvaneLair> lairs(4, 4);
    NatureLists.Lairs = &lairs;
    MakeFolders(L"RampMap");
    ASSERT_TRUE(WriteFileBytes(L"RampMap\\MapData.mpd", MakeDataMapBytes(RampWord)));
    UseFixtureMap(L"RampMap\\MapData.mpd", false);
    TerrainServicesTable.LoadingSavedGame = LoadingSaved;
    CMorvane_Terrain* t = GetTerrain();
    t->CreateTerrain(8, 8);
    TerrainServicesTable.LoadingSavedGame = nullptr;
    QE_Mesh* mesh = GetChunkMesh(t->TerrainModel, 8 * 3 + 5);
    ASSERT_NE(nullptr, mesh);
    CVertexBuffer* buffer = &mesh->MeshVertexBuffer;
    CVertexListXYZNTUV* list = GetVertexListXYZNTUV(buffer->ListIndex);
    ASSERT_NE(nullptr, list);
    const int32_t n = (std::min)(buffer->IndexCount, buffer->Indices.Size);
    const int32_t h = n / 2 - (n / 2) % 3;
    const float* positions = reinterpret_cast<const float*>(list->Vertices.Data);
    const int32_t stride = (int32_t)(sizeof(VertexXYZNTUV) / sizeof(float));
    const auto whole = [&](const qeFloat3& a, const qeFloat3& b, qeFloat3* point) {
        const qeFloat3 p = TerrainSegmentWalk(0, buffer->Indices.Data, buffer->Indices.Size, h, positions, stride,
                                              list->Vertices.Size, a, b);
        const qeFloat3 q = TerrainSegmentWalk(h, buffer->Indices.Data, buffer->Indices.Size, n, positions, stride,
                                              list->Vertices.Size, a, b);
        if (p.y < 0.0f && q.y < 0.0f) {
            return false;
        }
        *point = p.y >= 0.0f && (q.y < 0.0f || DistanceFloat3(a, p) <= DistanceFloat3(a, q)) ? p : q;
        return true;
    };
    const float offsets[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1e-5f, 0.99999f };
    const float places[] = { -64.0f, -63.0f, -17.0f, 0.0f, 31.0f, 63.0f, 64.0f };
    int compared = 0;
    const auto compare = [&](float x, float z) {
        const qeFloat3 a(x, 500.0f, z), b(x, -500.0f, z);
        qeFloat3 fast(7, 7, 7), slow(7, 7, 7);
        const bool hasFast = GetIntersectPoint_ThoroughFast(buffer, a, b, &fast);
        const bool hasSlow = whole(a, b, &slow);
        EXPECT_EQ(hasSlow, hasFast) << x << ", " << z;
        if (hasSlow && hasFast) {
            EXPECT_EQ(0, std::memcmp(&slow, &fast, sizeof(qeFloat3)))
                << x << ", " << z << ": " << fast.y << " where the whole walk gives " << slow.y;
        }
        compared++;
    };
    for (float x : places) {
        for (float z : places) {
            for (float u : offsets) {
                compare(x + u, z + offsets[(compared + 2) % 6]);
                compare(x + u, z + 1.0f - u);                    // on the cell's diagonal
            }
        }
    }
    compare(-64.5f, 3.0f);                                       // off the chunk
    compare(200.0f, 200.0f);
    // A vertex moved off its grid place: the query walks every triangle and still agrees.
    VertexXYZNTUV& moved = list->Vertices.Data[10 * 129 + 10];
    moved.Position[0] += 0.5f;
    for (float u : offsets) {
        compare(-54.0f + u, -54.0f + u * 0.5f);
    }
    EXPECT_GT(compared, 100);
    t->ReleaseTerrain();
    NatureLists = NatureListRegistry();
}

// A data map that cannot be read whole leaves level ground at height 0 (about 0 by the
// height rule: 1092 / 28.736841 - 38 = 0.0000), never a map drowned at code 0.
TEST(TerrainSavedGameBuild, ADamagedDataMapLeavesAFlatMapAndSaysSo)
{
    CMorvane_Terrain terrain;
    MakeFolders(L"BadMaps");
    struct Case {
        const wchar_t* Path;
        std::string    Bytes;
    } cases[] = {
        { L"BadMaps\\Short.mpd", std::string(4 + 1000, '\x7') },
        { L"BadMaps\\Long.mpd", std::string(4 + (size_t)TERRAIN_MAP_WORDS * 4 + 4, '\x7') },
        { L"BadMaps\\Missing.mpd", std::string() },
    };
    for (const Case& c : cases) {
        if (!c.Bytes.empty()) {
            WriteFileBytes(c.Path, c.Bytes);
        }
        terrain.DataMap[5] = 1234;
        LogCapture log;
        EXPECT_FALSE(terrain.ReadDataMap(c.Path));
        EXPECT_TRUE(log.Contains("Error! Data map <")) << log.Text();
        EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, terrain.DataMap[5]);
        EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, terrain.DataMap[TERRAIN_MAP_WORDS - 1]);
    }
    WriteFileBytes(L"BadMaps\\Good.mpd", MakeDataMapBytes(PlaneWord));
    EXPECT_TRUE(terrain.ReadDataMap(L"BadMaps\\Good.mpd"));
    EXPECT_EQ((int32_t)PlaneWord(5, 0), terrain.DataMap[5]);
}

// A map's tree file replaces the tree seeds of its data map: without "TreesData.trd" the
// seeds make trees; with it exactly its records stand (none for a file of count 0), each
// aged in whole months with the record's lumber and filed under the chunk of its
// position, also when the record names another chunk.
const int32_t SEED_STEP = 64;
uint32_t TreeSeedWord(int32_t column, int32_t row)
{
    const bool seed = column % SEED_STEP == 5 && row % SEED_STEP == 9 && column < 1000 && row < 1000;
    return PlaneWord(column, row) | (seed ? 1u << 18 : 0u);   // conifer seeds on a 64-cell grid
}

std::string TreeFileBytes(const std::vector<std::vector<float>>& records)
{
    std::string bytes(8, '\0');
    const int32_t header[2] = { 1, (int32_t)records.size() };
    memcpy(&bytes[0], header, 8);
    for (const std::vector<float>& r : records) {
        // position, rotation, sort, age, chunk column and row, reserved, lumber
        const float floats[6] = { r[0], r[1], r[2], 0.0f, r[3], 0.0f };
        const int32_t sort = (int32_t)r[4];
        const int32_t rest[4] = { (int32_t)r[6], (int32_t)r[7], 0, (int32_t)r[8] };
        bytes.append((const char*)floats, 24);
        bytes.append((const char*)&sort, 4);
        bytes.append((const char*)&r[5], 4);
        bytes.append((const char*)rest, 16);
    }
    return bytes;
}

TEST(TerrainTreeFile, ATreeFileReplacesTheTreeSeedsOfTheDataMap)
{
    ASSERT_TRUE(HasTestDevice());
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    CContainer<TreeTemplate> templates(8, 8);
    CreateTreeTemplateList(&templates);
    CContainer<CMVOrvaneTree> trees(64, 64);
    CityTrees.Trees = &trees;
    CityTrees.Templates = &templates;
    MakeFolders(L"TreeMap");
    ASSERT_TRUE(WriteFileBytes(L"TreeMap\\MapData.mpd", MakeDataMapBytes(TreeSeedWord)));
    UseFixtureMap(L"TreeMap\\MapData.mpd", false);
    CMorvane_Terrain* t = GetTerrain();

    // x y z, yaw, sort, age, chunk column and row as recorded, lumber. The second names
    // chunk (0, 0) but stands in chunk (6, 5).
    const std::vector<std::vector<float>> two = { { -100.5f, 3.0f, 200.5f, 1.5f, 1, 30.7f, 3, 1, 9 },
                                                  { 250.5f, 1.0f, -300.5f, 0.0f, 2, 12.0f, 0, 0, 4 } };
    struct Case {
        const char* What;
        bool        File;
        std::vector<std::vector<float>> Records;
    } cases[] = {
        { "no tree file", false, {} },
        { "a tree file of no trees", true, {} },
        { "a tree file of two trees", true, two },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TreeMap\\TreesData.trd");
        if (c.File) {
            ASSERT_TRUE(WriteFileBytes(L"TreeMap\\TreesData.trd", TreeFileBytes(c.Records)));
        }
        LogCapture log;
        t->CreateTerrain(8, 8);
        // A missing tree file is named in one warning; a present one gives none.
        EXPECT_EQ(c.File ? 0 : 1, log.Count("Warning! CreateTerrain: no tree file <TreeMap\\TreesData.trd>")) << c.What;
        if (!c.File) {
            EXPECT_GT(trees.ElementNum(), 100u) << c.What << ": the seeds made no forest";
            for (uint32_t i = 0; i < trees.ElementNum(); i++) {
                const int32_t column = (int32_t)std::floor(trees[i]->Position.x) + 576;
                const int32_t row = 447 - (int32_t)std::floor(trees[i]->Position.z);
                EXPECT_TRUE(TreeSeedWord(column, row) & (1u << 18)) << c.What << ": a tree off the seeds";
            }
        } else {
            ASSERT_EQ(c.Records.size(), trees.ElementNum()) << c.What;
        }
        for (uint32_t i = 0; c.File && i < trees.ElementNum(); i++) {
            const std::vector<float>& r = c.Records[i];
            const CMVOrvaneTree* tree = trees[i];
            EXPECT_EQ(r[0], tree->Position.x) << c.What;
            EXPECT_EQ(r[1], tree->Position.y) << c.What;
            EXPECT_EQ(r[2], tree->Position.z) << c.What;
            EXPECT_EQ(r[3], tree->Rotation.y) << c.What;
            EXPECT_EQ((int32_t)r[4], tree->Sort) << c.What;
            EXPECT_EQ(std::floor(r[5]), tree->Age) << c.What << ": the age in whole months";
            EXPECT_EQ((int32_t)r[8], tree->Run.Lumber) << c.What << ": the record's lumber";
            const TerrainChunkIndex at = t->GetChunkAtPosition(tree->Position);
            EXPECT_EQ(at.Column, tree->ChunkIndex[0]) << c.What;
            EXPECT_EQ(at.Row, tree->ChunkIndex[1]) << c.What;
            const TerrainChunk* chunk = t->GetTerrainChunk(at, 0);
            ASSERT_NE(nullptr, chunk);
            bool filed = false;
            for (uint32_t k = 0; k < chunk->Trees.ElementNum(); k++) {
                filed = filed || chunk->Trees[k] == tree;
            }
            EXPECT_TRUE(filed) << c.What << ": tree " << i << " is not in the chunk of its position";
        }
        ReleaseCityTrees(&CityTrees);
        t->ReleaseTerrain();
    }
    DeleteFileW(L"TreeMap\\TreesData.trd");
    CityTrees.Trees = nullptr;
    CityTrees.Templates = nullptr;
    ReleaseTreeTemplateList(&templates);
}

} // namespace
