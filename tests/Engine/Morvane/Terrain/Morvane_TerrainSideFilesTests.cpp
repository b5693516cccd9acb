/*
 * Checks how the plant and lair files beside a map are read and written back. The fixture builds
 * only the chunk grid and points the global nature lists at its own containers, which the loaders
 * fill. A test writes a file byte by byte, loads it, then looks at the containers and at the
 * chunks the records were filed under. Two tests also save again and compare the bytes, and the
 * last feeds in malformed files and expects empty lists. The map path must be set before a load,
 * since the loaders are given no file name.
 */
#include "Morvane_Terrain.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Little-endian records as the side files hold them.
class Bytes {
public:
    Bytes& Int(int32_t v) { return Put(&v, 4); }
    Bytes& Float(float v) { return Put(&v, 4); }
    Bytes& Vector(float x, float y, float z) { return Float(x).Float(y).Float(z); }
    std::string Text;

private:
    // Appends the value's bytes as they lie in memory, so the order is the machine's own and no
    // padding comes between fields. Returning the object lets a whole record be chained in one
    // expression, also on a temporary.
    Bytes& Put(const void* p, size_t n)
    {
        Text.append(static_cast<const char*>(p), n);
        return *this;
    }
};

class TerrainSideFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The base table stays loaded after a test, so only the first fixture to find it empty
        // loads it.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        BuildChunkGrid(GetTerrain());
        MakeFolders(L"SideMap");
        // Files left by an earlier test or run would otherwise be read; the missing-file test
        // depends on this.
        DeleteFileW(L"SideMap\\ForestPlantData.fpt");
        DeleteFileW(L"SideMap\\LairsData.ldt");
        UseFixtureMap(L"SideMap\\MapData.mpd");
        // These globals hold plain pointers to members of this fixture, so TearDown has to reset
        // them before the members are destroyed.
        NatureLists.Lairs = &Lairs;
        NatureLists.ForestPlants = &Plants;
        NatureLists.ForestPlantSpots = &Spots;
        WildAnimalRegistry = &Animals;
    }
    void TearDown() override
    {
        // The chunks' lists point at the lairs, so the chunks go before the lairs are deleted.
        GetTerrain()->ReleaseChunks();
        Lairs.DeleteAllPointers();
        Animals.Release();
        NatureLists = NatureListRegistry();
        WildAnimalRegistry = nullptr;
    }

    CContainer<CMVOrvaneLair>        Lairs{ 4, 4 };
    CContainer<CMVOrvaneForestPlant> Plants{ 4, 4 };
    CContainer<ForestPlantSpot>      Spots{ 4, 4 };
    CWildAnimalList                  Animals;
};

TEST_F(TerrainSideFiles, AMissingPlantFileIsNotReadAndAnEmptyOneIs)
{
    EXPECT_FALSE(LoadForestPlantData(GetTerrain()));
    // Leading number, plant count and spot count, all zero. The result tells whether a file was
    // read, not whether it held records.
    WriteFileBytes(L"SideMap\\ForestPlantData.fpt", Bytes().Int(0).Int(0).Int(0).Text);
    EXPECT_TRUE(LoadForestPlantData(GetTerrain()));
    EXPECT_EQ(0u, Plants.ElementNum());
    EXPECT_EQ(0u, Spots.ElementNum());
}

TEST_F(TerrainSideFiles, PlantRecordsMakeDecorativePlantsAndSpotsOnTheirChunks)
{
    // Row 0 (fern) is decorative, row 1 (bilberry) gatherable: its sort is chosen at the
    // start of a game by the seasonal spawning, which has no template to choose yet.
    Bytes file;
    // Four plant records of 28 bytes and one spot record of 20 give two plants and two spots: row
    // -1 becomes a spot, and the gatherable row 1 makes neither.
    file.Int(0).Int(4);
    file.Int(0).Vector(-500.5f, 1.0f, 400.5f).Int(0).Int(0).Int(1);
    file.Int(-1).Vector(-100.5f, 0.0f, -100.5f).Int(3).Int(4).Int(0);
    file.Int(1).Vector(10.5f, 0.0f, 10.5f).Int(4).Int(3).Int(0);
    file.Int(0).Vector(200.5f, 2.0f, 200.5f).Int(-1).Int(-1).Int(1);
    file.Int(1);
    file.Vector(-300.5f, 0.0f, -300.5f).Int(2).Int(6);
    WriteFileBytes(L"SideMap\\ForestPlantData.fpt", file.Text);
    LogCapture log;
    ASSERT_TRUE(LoadForestPlantData(GetTerrain()));
    ASSERT_EQ(2u, Plants.ElementNum());
    EXPECT_EQ(0, Plants[0]->TemplateRow);
    EXPECT_EQ(1, Plants[0]->NotGatherable);
    EXPECT_EQ(-500.5f, Plants[0]->Position.x);
    EXPECT_EQ(1, Plants[0]->Age);
    EXPECT_EQ(GetTerrain()->GetTerrainChunk({ 0, 0 }, 0), Plants[0]->Chunk);
    EXPECT_EQ(1u, GetTerrain()->GetTerrainChunk({ 0, 0 }, 0)->ForestPlants.ElementNum());
    // Chunk (-1, -1) names none: the plant stands on the chunk of its position, and the
    // spot it leaves behind has no chunk.
    EXPECT_EQ(nullptr, Plants[1]->SpotChunk);
    // x 200.5 and z 200.5 fall in column 6 (192 to 320) and row 1 (192 to 320).
    EXPECT_EQ(GetTerrain()->GetTerrainChunk(GetTerrain()->GetChunkAtPosition(Plants[1]->Position), 0), Plants[1]->Chunk);
    // The failed look-up is logged, but it does not make the load fail.
    EXPECT_TRUE(log.Contains("Error! GetTerrainChunk -1 -1 Err:199")) << log.Text();
    ASSERT_EQ(2u, Spots.ElementNum());
    EXPECT_EQ(-100.5f, Spots[0]->Position.z);
    EXPECT_EQ(GetTerrain()->GetTerrainChunk({ 3, 4 }, 0), Spots[0]->Chunk);
    // A spot keeps the chunk its record names: z -300.5 lies in row 5 (-320 to -192), yet the
    // recorded row 6 stands.
    EXPECT_EQ(GetTerrain()->GetTerrainChunk({ 2, 6 }, 0), Spots[1]->Chunk);
}

TEST_F(TerrainSideFiles, SavingAfterLoadingWritesTheSamePlantFile)
{
    Bytes file;
    // Only decorative plants and ready-made spots are used, because a load drops gatherable rows
    // and the bytes could not match.
    file.Int(0).Int(2);
    file.Int(0).Vector(-500.5f, 1.0f, 400.5f).Int(0).Int(0).Int(1);
    file.Int(0).Vector(300.5f, 4.0f, -100.5f).Int(6).Int(4).Int(1);
    file.Int(2);
    file.Vector(-300.5f, 0.0f, -300.5f).Int(2).Int(6);
    file.Vector(-290.5f, 0.0f, -310.5f).Int(2).Int(6);
    WriteFileBytes(L"SideMap\\ForestPlantData.fpt", file.Text);
    ASSERT_TRUE(LoadForestPlantData(GetTerrain()));
    // With the input gone, the comparison can only see what the save wrote.
    DeleteFileW(L"SideMap\\ForestPlantData.fpt");
    ASSERT_TRUE(SaveForestPlantData());
    EXPECT_EQ(file.Text, ReadFileBytes(L"SideMap\\ForestPlantData.fpt"));
}

TEST_F(TerrainSideFiles, LairRecordsMakeTheirLairsWithTheirAnimalsInRings)
{
    Bytes file;
    file.Int(0).Int(3);
    file.Int(1).Vector(-100.0f, 0.0f, -100.0f).Int(3).Int(4).Int(7);
    file.Int(2).Vector(200.0f, 3.0f, 200.0f).Int(6).Int(1).Int(0);
    file.Int(3).Vector(0.0f, 0.0f, 0.0f).Int(4).Int(3).Int(3);
    WriteFileBytes(L"SideMap\\LairsData.ldt", file.Text);
    LoadLairsData();
    ASSERT_EQ(3u, Lairs.ElementNum());
    const CMVOrvaneLair* lair = Lairs[0];
    EXPECT_EQ(1, lair->LairIndex);
    EXPECT_EQ(7, lair->SideFileAnimalCount);
    EXPECT_EQ(3, lair->ChunkCell[0]);
    EXPECT_EQ(4, lair->ChunkCell[1]);
    EXPECT_EQ(1u, GetTerrain()->GetTerrainChunk({ 3, 4 }, 0)->Lairs.ElementNum());
    ASSERT_EQ(7u, lair->WildAnimals.ElementNum());
    // Five on the first ring (2.5 away), two on the second (7.5 away, turned 0.19373156).
    const float angles[7] = { 0.0f, 1.2566371f, 2.5132742f, 3.7699112f, 5.0265484f, 0.19373156f, 1.4503687f };
    // Both rings step by a fifth of a turn, 1.2566371, so the last animal stands at 0.19373156 +
    // 1.2566371 = 1.4503687.
    for (uint32_t j = 0; j < 7; j++) {
        const CMVOrvaneWildAnimal* animal = lair->WildAnimals[j];
        const float distance = j < 5 ? 2.5f : 7.5f;
        EXPECT_NEAR(-100.0f + distance * cosf(angles[j]), animal->Position.x, 1e-4f) << j;
        EXPECT_NEAR(-100.0f + distance * sinf(angles[j]), animal->Position.z, 1e-4f) << j;
        EXPECT_EQ(1, animal->AnimalKind);
        EXPECT_EQ(lair, animal->Lair);
        // Home is the lair's own position, not the animal's place on the ring: animal 0 stands at
        // x -97.5.
        EXPECT_EQ(-100.0f, animal->HomePosition.x);
        EXPECT_EQ(0, animal->Variant);
    }
    // A count of 0 still makes the lair, just without animals.
    EXPECT_EQ(0u, Lairs[1]->WildAnimals.ElementNum());
    // Kind 3: the even animals are the kind's variant.
    ASSERT_EQ(3u, Lairs[2]->WildAnimals.ElementNum());
    EXPECT_EQ(1, Lairs[2]->WildAnimals[0]->Variant);
    EXPECT_EQ(0, Lairs[2]->WildAnimals[1]->Variant);
    EXPECT_EQ(1, Lairs[2]->WildAnimals[2]->Variant);
    EXPECT_EQ(10u, Animals.ElementNum());      // every animal is in the game's list too
    // Saving right after loading writes the same records, animal counts included.
    DeleteFileW(L"SideMap\\LairsData.ldt");
    ASSERT_TRUE(SaveLairsData());
    EXPECT_EQ(file.Text, ReadFileBytes(L"SideMap\\LairsData.ldt"));
}

TEST_F(TerrainSideFiles, DamagedFilesMakeNothingAndSaySo)
{
    // A whole record is 28 bytes; cut to 20 it ends right after the chunk column.
    const std::string lair = Bytes().Int(0).Vector(1, 0, 1).Int(4).Int(3).Int(2).Text;
    // The cases cover counts larger than the data, negative counts, a position that is not a
    // number, a record cut short and bytes left over after the last record. A file has to match
    // its counts exactly.
    struct Case {
        const wchar_t* File;
        // Inside Case this name hides the Bytes class; the initialisers stand outside the struct
        // and still use the class.
        std::string    Bytes;
        const char*    Line;
    } cases[] = {
        { L"SideMap\\LairsData.ldt", Bytes().Int(0).Int(2).Text + lair, "Error! LoadLairsData" },
        { L"SideMap\\LairsData.ldt", Bytes().Int(0).Int(1).Text + lair.substr(0, 20), "Error! LoadLairsData" },
        { L"SideMap\\LairsData.ldt", Bytes().Int(0).Int(1).Int(0).Vector(1, 0, 1).Int(4).Int(3).Int(-5).Text,
          "Error! LoadLairsData" },
        { L"SideMap\\LairsData.ldt", Bytes().Int(0).Int(1).Int(0).Vector(1, NAN, 1).Int(4).Int(3).Int(1).Text,
          "Error! LoadLairsData" },
        { L"SideMap\\LairsData.ldt", Bytes().Int(0).Int(-1).Text, "Error! LoadLairsData" },
        { L"SideMap\\ForestPlantData.fpt", Bytes().Int(0).Int(0x10000000).Text, "Error! LoadForestPlantData" },
        { L"SideMap\\ForestPlantData.fpt", Bytes().Int(0).Int(0).Int(1).Vector(1, 0, 1).Text,
          "Error! LoadForestPlantData" },
        { L"SideMap\\ForestPlantData.fpt", Bytes().Int(0).Int(0).Int(0).Int(7).Text, "Error! LoadForestPlantData" },
    };
    for (const Case& c : cases) {
        // Both files are removed each round, so only the case's own file exists. In the lair cases
        // the plant load therefore returns false because its file is missing.
        DeleteFileW(L"SideMap\\LairsData.ldt");
        DeleteFileW(L"SideMap\\ForestPlantData.fpt");
        WriteFileBytes(c.File, c.Bytes);
        LogCapture log;
        LoadLairsData();
        const bool plantsRead = LoadForestPlantData(GetTerrain());
        EXPECT_FALSE(plantsRead) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Line << "\n" << log.Text();
        // The first case holds one sound record before the data runs out, and even that one must
        // not be kept. The lists are not cleared between rounds, so a leftover would fail the
        // later rounds too.
        EXPECT_EQ(0u, Lairs.ElementNum());
        EXPECT_EQ(0u, Plants.ElementNum());
        EXPECT_EQ(0u, Animals.ElementNum());
    }
}

} // namespace
