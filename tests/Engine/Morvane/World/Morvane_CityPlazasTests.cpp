#include "Morvane_CityPlazas.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plaza set of three types on the 8 x 8 chunk grid without models.
class CityPlazas : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildChunkGrid(&Terrain);
        Set.Terrain = &Terrain;
        InitCityPlazas(&Set, nullptr, 3);
    }
    void TearDown() override { ReleaseCityPlazas(&Set); }

    void Pave(int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t type = 0)
    {
        AddCityPlazaTiles(&Set, qeFloat2((float)x0, (float)z0), qeFloat2((float)x1, (float)z1), type);
    }
    const CityPlazaTile* Tile(int32_t x, int32_t z) const { return Set.At(x, z); }
    int32_t Word(int32_t x, int32_t z) const { return Terrain.GetTileFlagsAtGridPoint(x + 1, z + 1); }

    std::string SaveBlock(const wchar_t* path)
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(SaveCityPlazasToSaveFileBin(&Set, &file));
        file.CloseFile();
        return ReadFileBytes(path);
    }
    bool LoadBlock(const std::string& bytes, int32_t version, int64_t* left = nullptr)
    {
        EXPECT_TRUE(WriteFileBytes(L"Plazas_Read.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Plazas_Read.bin", L"rb"));
        const bool ok = LoadCityPlazasFromSaveFileBin(&Set, &file, version);
        if (left) {
            *left = (int64_t)bytes.size() - file.Tell();
        }
        file.CloseFile();
        return ok;
    }

    CMorvane_Terrain Terrain;
    CityPlazaSet     Set;
};

// The shape and flips of every tile of small fields, from the quadrant rules.
TEST_F(CityPlazas, ShapesAndFlipsFollowTheCompleteQuadrants)
{
    struct Expect {
        int32_t X, Z, Shape, FlipU, FlipV, Edge;
    };
    struct Case {
        const char*         Name;
        int32_t             X0, Z0, X1, Z1;
        std::vector<Expect> Tiles;
    };
    const std::vector<Case> cases = {
        { "one tile", 10, 10, 11, 11, { { 10, 10, 0, 0, 0, 0 } } },
        { "a line along x", 10, 10, 13, 11, { { 10, 10, 0, 0, 0, 0 }, { 11, 10, 0, 0, 0, 0 }, { 12, 10, 0, 0, 0, 0 } } },
        { "a 2 x 2 block: four outer corners", 0, 0, 2, 2,
          { { 0, 0, 3, 0, 1, 1 }, { 1, 0, 3, 1, 1, 1 }, { 0, 1, 3, 0, 0, 1 }, { 1, 1, 3, 1, 0, 1 } } },
        { "a 3 x 3 block: edges, corners and the interior", -5, -5, -2, -2,
          { { -4, -4, 4, 0, 0, 1 },                              // interior: pattern A
            { -4, -5, 1, 0, 1, 1 }, { -4, -3, 1, 1, 1, 1 },      // south and north edge rows
            { -5, -4, 1, 0, 0, 1 }, { -3, -4, 1, 1, 0, 1 },      // west and east edge columns
            { -5, -5, 3, 0, 1, 1 }, { -3, -3, 3, 1, 0, 1 } } },
        { "an L: the inner corner has three quadrants", 20, 20, 23, 22,
          { { 21, 20, 1, 0, 1, 1 } } },
    };
    for (const Case& c : cases) {
        ReleaseCityPlazas(&Set);
        InitCityPlazas(&Set, nullptr, 3);
        Pave(c.X0, c.Z0, c.X1, c.Z1);
        if (std::string(c.Name).find("an L") == 0) {
            Pave(20, 22, 22, 24);                  // the L's upright on the west: (21, 21) misses only its NE quadrant
            const CityPlazaTile* inner = Tile(21, 21);
            ASSERT_NE(nullptr, inner);
            EXPECT_EQ(2, inner->Shape) << c.Name;
            EXPECT_EQ(0, inner->FlipU) << c.Name;
            EXPECT_EQ(0, inner->FlipV) << c.Name;
        }
        for (const Expect& e : c.Tiles) {
            const CityPlazaTile* t = Tile(e.X, e.Z);
            ASSERT_NE(nullptr, t) << c.Name << " (" << e.X << ", " << e.Z << ")";
            EXPECT_EQ(e.Shape, t->Shape) << c.Name << " (" << e.X << ", " << e.Z << ")";
            EXPECT_EQ(e.FlipU, t->FlipU) << c.Name << " (" << e.X << ", " << e.Z << ")";
            EXPECT_EQ(e.FlipV, t->FlipV) << c.Name << " (" << e.X << ", " << e.Z << ")";
            EXPECT_EQ(e.Edge, t->Edge) << c.Name << " (" << e.X << ", " << e.Z << ")";
        }
    }
}

// A 5 x 5 field: its 3 x 3 interior alternates pattern A along the scan, and the middle
// tile, whose four diagonals are all pattern A, becomes pattern B.
TEST_F(CityPlazas, AFieldsInteriorAlternatesAndItsMiddleBecomesPatternB)
{
    Pave(0, 0, 5, 5);
    const int32_t expected[3][3] = { { 4, 0, 4 }, { 0, 5, 0 }, { 4, 0, 4 } };   // [x - 1][z - 1]
    for (int32_t x = 1; x <= 3; x++) {
        for (int32_t z = 1; z <= 3; z++) {
            ASSERT_NE(nullptr, Tile(x, z));
            EXPECT_EQ(expected[x - 1][z - 1], Tile(x, z)->Shape) << x << ", " << z;
        }
    }
    // One quad of four vertices and six indices per tile, all in the type's mesh.
    EXPECT_EQ(25 * 4, Set.Meshes[0]->Buffer.VertexCount);
    EXPECT_EQ(25 * 6, Set.Meshes[0]->Buffer.IndexCount);
    EXPECT_EQ(0, Set.Meshes[1]->Buffer.VertexCount);
}

TEST(CityPlazaTexture, EachShapeTakesItsCellAndTheFlipsExchangeItsEdges)
{
    struct Case {
        int32_t Shape;
        uint8_t FlipU, FlipV;
        float   U0, V0;                        // the cell's origin in pixels before the flips
        bool    SwapU, SwapV;
    };
    const Case cases[] = {
        { 0, 0, 0, 256, 512, false, false }, { 1, 0, 0, 0, 512, false, false },
        { 1, 0, 1, 256, 768, false, true },    // flipV set: another cell, flipV becomes NOT flipU (1)
        { 1, 1, 1, 256, 768, true, false },    // NOT flipU is 0
        { 2, 1, 0, 256, 256, true, false },    { 3, 1, 1, 0, 768, true, true },
        { 4, 0, 0, 512, 512, false, false },   { 5, 0, 0, 512, 256, false, false },
        { 6, 1, 0, 0, 0, true, false },        { 9, 0, 0, 0, 0, false, false },
    };
    for (const Case& c : cases) {
        const qeFloat4 r = PlazaTextureRect(c.Shape, c.FlipU, c.FlipV);
        const float u0 = c.U0 / 1024.0f, u1 = (c.U0 + 255.0f) / 1024.0f;
        const float v0 = c.V0 / 1024.0f, v1 = (c.V0 + 255.0f) / 1024.0f;
        EXPECT_FLOAT_EQ(c.SwapU ? u1 : u0, r.x) << c.Shape << " " << (int)c.FlipU << (int)c.FlipV;
        EXPECT_FLOAT_EQ(c.SwapV ? v1 : v0, r.y) << c.Shape << " " << (int)c.FlipU << (int)c.FlipV;
        EXPECT_FLOAT_EQ(c.SwapU ? u0 : u1, r.z) << c.Shape << " " << (int)c.FlipU << (int)c.FlipV;
        EXPECT_FLOAT_EQ(c.SwapV ? v0 : v1, r.w) << c.Shape << " " << (int)c.FlipU << (int)c.FlipV;
    }
}

// Refused ground stays unpaved, new tiles carry the plaza bit, a second drag re-types,
// removal clears the bit, and a removal that finds nothing rebuilds nothing.
TEST_F(CityPlazas, PavingRetypingAndRemovingKeepTheTileWordsInStep)
{
    SetTerrainTileFlags(&Terrain, qeFloat3(30.5f, 0, 30.5f), 1, 1, 0, 1);   // bit 0 refuses (30, 30)
    SetTerrainTileFlags(&Terrain, qeFloat3(31.5f, 0, 30.5f), 1, 1, 5, 1);   // bit 5 (0x20) does not refuse (31, 30)
    Pave(30, 30, 33, 31, 1);
    EXPECT_EQ(nullptr, Tile(30, 30));
    ASSERT_NE(nullptr, Tile(31, 30));
    ASSERT_NE(nullptr, Tile(32, 30));
    EXPECT_EQ(2u, Set.Tiles.ElementNum());
    EXPECT_NE(0, Word(31, 30) & TILE_PLAZA);
    EXPECT_NE(0, Word(32, 30) & TILE_PLAZA);
    EXPECT_EQ(0, Word(30, 30) & TILE_PLAZA);
    EXPECT_FALSE(CanPlacePlazaTile(&Terrain, 31, 31));   // the grid point of cell (30, 30)

    Pave(31, 30, 32, 31, 2);                   // dragged again in another type
    EXPECT_EQ(2, Tile(31, 30)->PlazaType);
    EXPECT_EQ(Set.Meshes[2], Tile(31, 30)->Mesh);
    EXPECT_EQ(4, Set.Meshes[2]->Buffer.VertexCount);
    EXPECT_EQ(4, Set.Meshes[1]->Buffer.VertexCount);

    Set.Tiles[0]->Shape = 6;                   // a mark a rebuild would undo
    RemoveCityPlazaTiles(&Set, qeFloat2(100, 100), qeFloat2(102, 102));
    EXPECT_EQ(6, Set.Tiles[0]->Shape);
    RemoveCityPlazaTiles(&Set, qeFloat2(31, 30), qeFloat2(32, 31));
    EXPECT_EQ(nullptr, Tile(31, 30));
    EXPECT_EQ(0, Word(31, 30) & TILE_PLAZA);
    EXPECT_EQ(1u, Set.Tiles.ElementNum());
    EXPECT_EQ(0, Set.Tiles[0]->Shape);         // rebuilt

    LogCapture log;
    Pave(0, 0, 1, 1, 7);
    EXPECT_TRUE(log.Contains("Error! AddCityPlazaTiles: plaza type 7 of 3")) << log.Text();
    EXPECT_EQ(1u, Set.Tiles.ElementNum());
    ReleaseCityPlazas(&Set);
    EXPECT_EQ(0, Word(32, 30) & TILE_PLAZA);   // the release clears the bits too
    InitCityPlazas(&Set, nullptr, 3);
}

// A block read back is the same tiles, shapes untouched, and writes the same bytes.
TEST_F(CityPlazas, TheSaveBlockReadsBackByteForByteWithItsShapesUnchanged)
{
    Pave(0, 0, 4, 3, 0);
    Pave(-40, 12, -38, 13, 2);
    Set.Tiles[1]->Shape = 6;                   // stored shapes are used as they stand
    const std::string first = SaveBlock(L"Plazas_First.bin");
    ASSERT_EQ(20u + 4u + Set.Tiles.ElementNum() * 23u, first.size());
    EXPECT_EQ(std::string((const char*)L"CityPlaza", 20), first.substr(0, 20));
    ReleaseCityPlazas(&Set);
    InitCityPlazas(&Set, nullptr, 3);
    LogCapture log;
    ASSERT_TRUE(LoadBlock(first, 150));
    EXPECT_TRUE(log.Contains("LoadCityPlazasFromSaveFileBin <CityPlaza>")) << log.Text();
    EXPECT_EQ(14u, Set.Tiles.ElementNum());
    EXPECT_EQ(6, Set.Tiles[1]->Shape);
    EXPECT_NE(0, Word(-40, 12) & TILE_PLAZA);
    EXPECT_EQ(14 * 4, Set.Meshes[0]->Buffer.VertexCount + Set.Meshes[2]->Buffer.VertexCount);
    EXPECT_EQ(first, SaveBlock(L"Plazas_Second.bin"));
}

TEST_F(CityPlazas, DamagedOrOldBlocksSayErrorAndLeaveNoTile)
{
    Pave(0, 0, 3, 3, 1);
    const std::string good = SaveBlock(L"Plazas_Good.bin");
    std::string inflated = good;
    inflated[20] = (char)0x40;                 // a count the bytes cannot hold
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Line;
    };
    const Case cases[] = {
        { "cut in a tile", good.substr(0, good.size() - 5), "Error! LoadCityPlazasFromSaveFileBin: 9 tiles for 202 bytes left" },
        { "cut in the tag", good.substr(0, 12), "Error! LoadCityPlazasFromSaveFileBin: the block is cut short" },
        { "inflated count", inflated, "Error! LoadCityPlazasFromSaveFileBin: 64 tiles" },
    };
    for (const Case& c : cases) {
        ReleaseCityPlazas(&Set);
        InitCityPlazas(&Set, nullptr, 3);
        LogCapture log;
        EXPECT_FALSE(LoadBlock(c.Bytes, 136)) << c.Name;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Name << "\n" << log.Text();
        EXPECT_EQ(0u, Set.Tiles.ElementNum()) << c.Name;
        EXPECT_EQ(0, Word(1, 1) & TILE_PLAZA) << c.Name;
    }
    // A save older than the plazas has no block: nothing is read.
    int64_t left = 0;
    EXPECT_TRUE(LoadBlock(good, 135, &left));
    EXPECT_EQ((int64_t)good.size(), left);
    EXPECT_EQ(0u, Set.Tiles.ElementNum());
    // A tile of a type without a template is dropped, the others are kept.
    ReleaseCityPlazas(&Set);
    InitCityPlazas(&Set, nullptr, 1);
    LogCapture log;
    EXPECT_TRUE(LoadBlock(good, 136));
    EXPECT_TRUE(log.Contains("Error! LoadCityPlazasFromSaveFileBin: tile 0 of plaza type 1")) << log.Text();
    EXPECT_EQ(0u, Set.Tiles.ElementNum());
    ReleaseCityPlazas(&Set);
    InitCityPlazas(&Set, nullptr, 3);
}

} // namespace

namespace {

// The plaza template file: its material and its two cost lists; a key the resources table
// lacks and an unknown word are named with the file.
TEST(PlazaTemplateFile, TheMaterialAndTheCostsAreReadAndStrayWordsAreNamed)
{
    PlazaTemplate shipped;
    LogCapture clean;
    ReadPlazaTemplateFile(&shipped, L"Data\\Plazas\\PlazaBrick.plz");
    EXPECT_STREQ(L"Plazas\\PlazaBrick.mtr", shipped.Material);
    EXPECT_EQ(0u, shipped.FlatFee.ElementNum());
    EXPECT_FALSE(clean.Contains("Error")) << clean.Text();

    ASSERT_TRUE(WriteFileBytes(L"Plazas_Stray.plz", "Colour:\nMaterial:\tPlazas\\Odd.mtr\nBuildCost:\n{\n\tFlatFee:\n\t{\n"
                                                    "\t\tItem:\tNoSuchResource\t4\n\t\tCoins\n\t}\n\tUpkeep:\n}\n"));
    PlazaTemplate stray;
    LogCapture log;
    ReadPlazaTemplateFile(&stray, L"Plazas_Stray.plz");
    EXPECT_STREQ(L"Plazas\\Odd.mtr", stray.Material);
    EXPECT_EQ(0u, stray.FlatFee.ElementNum());
    EXPECT_TRUE(log.Contains("Error! InitPlazaTemplateList wrong command in <Plazas_Stray.plz>")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitPlazaTemplateList BuildCost FlatFee Item <NoSuchResource> not exist in base in file <Plazas_Stray.plz>"))
        << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitPlazaTemplateList BuildCost FlatFee wrong command <Coins> in file <Plazas_Stray.plz>"))
        << log.Text();
    EXPECT_TRUE(log.Contains("Error! InitPlazaTemplateList BuildCost wrong command <Upkeep:> in file <Plazas_Stray.plz>"))
        << log.Text();

    // A file that is not there leaves the template empty and says which.
    PlazaTemplate missing;
    LogCapture gone;
    ReadPlazaTemplateFile(&missing, L"Plazas_Gone.plz");
    EXPECT_TRUE(gone.Contains("Error! InitPlazaTemplateList Can't open file <Plazas_Gone.plz>")) << gone.Text();
    EXPECT_EQ(0, missing.Material[0]);
    EXPECT_EQ(0u, missing.PerTile.ElementNum());
}

} // namespace
