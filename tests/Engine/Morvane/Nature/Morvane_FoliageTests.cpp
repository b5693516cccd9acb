// Foliage: the chunk records of a level, the map's "FoliageData.fol" and the "Foliage" save
// block (round trips, mismatches, damaged counts), clearing under placed objects, the
// editor brush (paint, erase, optimise) and the draw's counters and switches.
#include "Morvane_Foliage.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks foliage through its data instead of its pixels: positions, transforms, buffers, counters,
// log lines and exact file bytes. The fixture gives each test a fresh level of 64 chunks with one
// set per sort; tests plant positions straight into the sets, and Build then derives transforms
// and buffers from them. File tests compare saved bytes or assemble damaged files from small byte
// builders and look at what the loader kept. The terrain and the object behind GetFoliage are
// shared, so tests that change them put the changed state back at their end.
const auto Environment = (AddTestDeviceEnvironment(L"Foliage test", false), 0);

// Little-endian builders of file bytes.
std::string I32(int32_t v)
{
    // Copies the bytes as they lie in memory, with an explicit length so that zero bytes are kept:
    // I32(2) gives 02 00 00 00.
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string F3(float x, float y, float z)
{
    const float v[3] = { x, y, z };
    return std::string(reinterpret_cast<const char*>(v), 12);
}

// Counts transforms and not positions, so it shows what was built and not merely what was read
// from a file.
int32_t CountInstances(const qeFoliage& foliage)
{
    int32_t n = 0;
    for (uint32_t c = 0; c < foliage.Chunks.ElementNum(); c++) {
        for (uint32_t s = 0; s < foliage.Chunks[c]->Sets.ElementNum(); s++) {
            n += (int32_t)foliage.Chunks[c]->Sets[s]->Transforms.ElementNum();
        }
    }
    return n;
}

// Each test owns its foliage object F, apart from the game's object that GetFoliage returns, but
// its chunks lie over the shared terrain grid.
class Foliage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so nothing below runs without a device to make
        // buffers on.
        ASSERT_TRUE(HasTestDevice());
        BuildChunkGrid(GetTerrain());
        MakeFolders(L"Foliage");
        Level(3);
    }
    void TearDown() override { F.ResetFoliage(); }

    // A level of n sorts and its 64 empty chunks.
    void Level(int n)
    {
        F.ResetFoliage();
        F.Total = 0;                           // a reset leaves the total to the next load
        // The index in this list becomes the sort id, so Level(3) gives Grass 0, Fern 1 and Reeds
        // 2. The list ends the range: n may be 0 to 4.
        const wchar_t* names[] = { L"Grass", L"Fern", L"Reeds", L"Heather" };
        for (int i = 0; i < n; i++) {
            F.AddLevelSort(names[i]);
        }
        F.CreateFoliageChunks();
    }

    // Takes the column first although the list is row-major: Chunk(5, 6) is entry 6 * 8 + 5 = 53.
    // Column and row both run from 0 to 7.
    FoliageChunk* Chunk(int32_t column, int32_t row) { return F.Chunks[(uint32_t)(row * 8 + column)]; }

    // Positions appended to a set, counted in the total, then the instances built.
    void Plant(int32_t column, int32_t row, int32_t sort, const std::vector<qeFloat3>& points)
    {
        // Only the positions and the total change here. Transforms and buffers do not exist for
        // the new points until Build runs, so a test that only saves can leave Build out.
        FoliageSortSet* set = Chunk(column, row)->Sets[(uint32_t)sort];
        const int32_t n = set->Positions.Size;
        set->Positions.SetSize(n + (int32_t)points.size());
        for (size_t i = 0; i < points.size(); i++) {
            set->Positions[n + (int32_t)i] = points[i];
        }
        F.Total += (int32_t)points.size();
    }
    void Build()
    {
        // Every set loses its old transforms and buffers first, so the rebuild starts from the
        // positions alone and Build may follow an earlier Build.
        for (uint32_t c = 0; c < F.Chunks.ElementNum(); c++) {
            for (uint32_t s = 0; s < F.Chunks[c]->Sets.ElementNum(); s++) {
                F.Chunks[c]->Sets[s]->Transforms.DeleteAllPointers();
                qeFoliage::ReleaseSetBuffers(F.Chunks[c]->Sets[s]);
            }
        }
        F.BuildFoliageInstances();
    }

    // Hands back the bytes read from disk, so that callers can check the exact length or compare
    // two saves.
    std::string SaveDefinition(const wchar_t* path)
    {
        EXPECT_TRUE(F.SaveFoliageToDefinitionFileBin(path));
        return ReadFileBytes(path);
    }
    // Opens and closes the file itself, because the save block is written into a file that is
    // already open. OpenFile returns 0 on success.
    std::string SaveBlock(const wchar_t* path)
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(F.SaveFoliageToSaveFileBin(&file));
        file.CloseFile();
        return ReadFileBytes(path);
    }
    // Puts the bytes on disk and loads them into the given object, which may be F or a fresh one.
    // The loader's verdict is returned unchecked, since the damage tests expect false; only the
    // file handling is expected to succeed here.
    bool LoadBlock(qeFoliage& into, const std::string& bytes)
    {
        EXPECT_TRUE(WriteFileBytes(L"Foliage\\Block.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Foliage\\Block.bin", L"rb"));
        const bool ok = into.LoadFoliageFromSaveFileBin(&file);
        file.CloseFile();
        return ok;
    }

    qeFoliage F;
};

// The position in the list, the terrain chunk's column and row, and the sort id of each set must
// all agree, because the other tests find chunks and sets by index alone.
TEST_F(Foliage, ALevelGetsSixtyFourChunksRowMajorWithOneSetPerSort)
{
    ASSERT_EQ(64u, F.Chunks.ElementNum());
    ASSERT_EQ(3u, F.SortNames.ElementNum());
    EXPECT_STREQ(L"Fern", F.SortNames[1]->Name);
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            const FoliageChunk* chunk = Chunk(column, row);
            ASSERT_NE(nullptr, chunk->Terrain);
            EXPECT_EQ(column, chunk->Terrain->Column);
            EXPECT_EQ(row, chunk->Terrain->Row);
            EXPECT_EQ(0, chunk->Dirty);
            ASSERT_EQ(3u, chunk->Sets.ElementNum());
            for (int32_t s = 0; s < 3; s++) {
                EXPECT_EQ(s, chunk->Sets[(uint32_t)s]->SortId);
            }
        }
    }
}

TEST_F(Foliage, AnUnknownSortNameKeepsItsIdAndIsLogged)
{
    LogCapture log;
    F.ResetFoliage();
    F.AddLevelSort(L"Grass");
    F.AddLevelSort(L"NoSuchPlant");
    // Both lists grow even for the unknown name, with a null model in its slot. Were the slot left
    // out, the ids of all later sorts would shift and no longer match those stored in files.
    EXPECT_EQ(2u, F.SortNames.ElementNum());
    EXPECT_EQ(2u, F.LevelSortModels.ElementNum());
    EXPECT_EQ(nullptr, F.LevelSortModels[1]);
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<BASE_Foliage> 1 (NoSuchPlant)"));
}

TEST_F(Foliage, BuildingMakesOneTransformPerPositionAtItsPositionAndTheBuffers)
{
    Plant(4, 4, 1, { qeFloat3(-10, 0.5f, -70), qeFloat3(-20, 0.25f, -80) });
    Build();
    const FoliageSortSet* set = Chunk(4, 4)->Sets[1];
    ASSERT_EQ(2u, set->Transforms.ElementNum());
    for (int i = 0; i < 2; i++) {
        // Row 3 of the matrix holds the translation, as vectors are multiplied from the left. A
        // turn about y leaves m[1][1] at 1, so any other value would show a scale or a tilt.
        const qeMatrix& m = *set->Transforms[(uint32_t)i];
        EXPECT_FLOAT_EQ(set->Positions[i].x, m.m[3][0]);
        EXPECT_FLOAT_EQ(set->Positions[i].y, m.m[3][1]);
        EXPECT_FLOAT_EQ(set->Positions[i].z, m.m[3][2]);
        EXPECT_NEAR(1.0f, m.m[1][1], 1e-6f);   // a turn about y only, unscaled
    }
    EXPECT_NE(nullptr, set->InstanceBuffer);
    EXPECT_NE(nullptr, set->ShadowBuffer);
    EXPECT_NE(nullptr, set->ShadowView);
    EXPECT_EQ(2, set->InstanceCount);
    EXPECT_EQ(2, set->ShadowArray.Size);
    EXPECT_EQ(nullptr, Chunk(4, 4)->Sets[0]->InstanceBuffer);   // an empty set gets no buffers
}

// Every one of the 1,000 turns a transform draws, at positions of both signs and at zero:
// the same bytes as Scaling(1, 1, 1) x RotationY(draw / 1000 x a full turn) x Translation
// made one by one from the same draws, and one draw of the generator per transform.
TEST(FoliageTransform, EqualsTheScalingTurnAndTranslationMadeOneByOne)
{
    // The mix of signed zeros, very small and very large values matters because the matrices are
    // compared as bytes, where -0.0f and 0.0f differ although they are equal as numbers.
    const qeFloat3 positions[] = { qeFloat3(0, 0, 0), qeFloat3(-0.0f, 0, -0.0f), qeFloat3(-465.25f, 12.5f, -140.75f),
                                   qeFloat3(1023.9f, -3.0f, 0.001f), qeFloat3(1e-30f, 7.0f, -1e30f) };
    const int draws = 20000;                   // every draw of 0 to 999 comes up
    std::vector<qeMatrix> made((size_t)draws);
    srand(12345);
    for (int k = 0; k < draws; k++) {
        MakeFoliageTransform(made[(size_t)k], positions[k % 5]);
    }
    // Takes the generator's next value after all transforms. The second pass must arrive at the
    // same value, which it would not if a transform took more or fewer than one draw.
    const int next = rand();
    srand(12345);
    bool seen[1000] = {};
    for (int k = 0; k < draws; k++) {
        const int draw = rand() % 1000;
        seen[draw] = true;
        qeMatrix scaling, rotation, translation, scaled, old;
        MatrixScaling(scaling, 1.0f, 1.0f, 1.0f);
        // A draw of 250 gives 0.25 of 6.2831855, a quarter turn of about 1.5708. The order of the
        // operations counts too, since another rounding in the last bit fails the byte comparison.
        MatrixRotationY(rotation, (float)draw / 1000.0f * 6.2831855f);
        MatrixTranslationFromVector(translation, positions[k % 5]);
        MatrixMultiply(scaled, scaling, rotation);
        MatrixMultiply(old, scaled, translation);
        // Scaling, turn and translation are applied in that order; with the translation before the
        // turn, the position itself would be swung around the y axis.
        ASSERT_EQ(0, memcmp(&old, &made[(size_t)k], sizeof(qeMatrix))) << "draw " << draw << " at " << k;
    }
    EXPECT_EQ(next, rand());
    // Guards the test itself: if the seed left a draw out, that turn would have gone unchecked
    // without notice.
    for (int draw = 0; draw < 1000; draw++) {
        EXPECT_TRUE(seen[draw]) << draw;
    }
}

TEST_F(Foliage, TheDefinitionFileRoundTripsPositionsInOrder)
{
    Plant(0, 0, 0, { qeFloat3(-570, 0, 440), qeFloat3(-560, 1, 430) });
    Plant(7, 7, 2, { qeFloat3(440, 0, -570) });
    const std::string bytes = SaveDefinition(L"Foliage\\Saved.fol");
    // The file is a chunk count of 4 bytes, then per chunk 12 bytes for column, row and set count,
    // 8 bytes per set for id and count, and 12 bytes per position. Here that makes 4 + 2304 + 36 =
    // 2344.
    EXPECT_EQ(4u + 64u * (12u + 8u * 3u) + 3u * 12u, bytes.size());

    // A fresh, empty level, so the positions checked below can only come from the file.
    Level(3);
    ASSERT_TRUE(F.LoadFoliageFromDefinitionFile(L"Foliage\\Saved.fol"));
    EXPECT_EQ(3, F.Total);
    ASSERT_EQ(2, Chunk(0, 0)->Sets[0]->Positions.Size);
    EXPECT_EQ(-560.0f, Chunk(0, 0)->Sets[0]->Positions[1].x);
    EXPECT_EQ(1.0f, Chunk(0, 0)->Sets[0]->Positions[1].y);
    EXPECT_EQ(440.0f, Chunk(7, 7)->Sets[2]->Positions[0].x);
    // Saving once more and comparing bytes covers the order and every position that is not checked
    // singly above.
    EXPECT_EQ(bytes, SaveDefinition(L"Foliage\\Again.fol"));
}

TEST_F(Foliage, AnEmptyMapFileHasItsFixedLength)
{
    // Empty sets are written too, each with its id and a zero count. The lengths are therefore 772
    // bytes with no sorts, 1284 with one and 2820 with four.
    for (int sorts : { 0, 1, 4 }) {
        Level(sorts);
        EXPECT_EQ((size_t)(4 + 64 * (12 + 8 * sorts)), SaveDefinition(L"Foliage\\Empty.fol").size()) << sorts;
    }
}

// Files that do not fit the level: the message, and how much of the file was kept: a
// wrong chunk count refuses the whole file, a later bad entry keeps the entries before it.
TEST_F(Foliage, ADefinitionFileThatDoesNotFitStopsWithItsMessageAndKeepsWhatCameBefore)
{
    // Builds one chunk entry from pairs of sort id and position count. The set count written is
    // the number of pairs, so an entry can list more or fewer sets than the level has.
    auto entry = [](int32_t column, int32_t row, std::vector<std::pair<int32_t, int32_t>> sets) {
        std::string e = I32(column) + I32(row) + I32((int32_t)sets.size());
        for (auto [sort, n] : sets) {
            e += I32(sort) + I32(n);
            for (int32_t i = 0; i < n; i++) {
                e += F3(-570.0f + (float)i, 0, 440.0f);
            }
        }
        return e;
    };
    // Writes the chunk count and as many entries, so 63 or 65 gives a file that is consistent in
    // itself and wrong only for the level.
    auto file = [&](int32_t chunks, const std::function<std::string(int32_t c)>& at) {
        std::string bytes = I32(chunks);
        for (int32_t c = 0; c < chunks; c++) {
            bytes += at(c);
        }
        return bytes;
    };
    // The undamaged entry: chunk 0 has two positions in its first set and all other sets are
    // empty. Cases that break at a later chunk therefore keep exactly 2.
    auto plain = [&](int32_t c) { return entry(c % 8, c / 8, { { 0, c == 0 ? 2 : 0 }, { 1, 0 }, { 2, 0 } }); };
    struct Case {
        const char*  Name;
        std::string  Bytes;
        const char*  Message;          // null: accepted
        int32_t      KeptInFirstChunk;
        int32_t      Total;            // positions kept in the whole map
    };
    // In the accepted case chunk 1 lists only sort 0 with one position, which makes 2 + 1 = 3 in
    // total. In the last case a set claims 1,000,000 positions, or 12,000,000 bytes, with none
    // behind it; the two positions of chunk 0 read before it stay.
    const Case cases[] = {
        { "63 chunks", file(63, plain), "FoliageOnTerrainChunk not equal", 0, 0 },
        { "65 chunks", file(65, plain), "FoliageOnTerrainChunk not equal", 0, 0 },
        { "chunk 5 names another chunk",
          file(64, [&](int32_t c) { return c == 5 ? entry(6, 0, { { 0, 0 } }) : plain(c); }), "TerrainChunkXY not equal", 2, 2 },
        { "sort ids out of order",
          file(64, [&](int32_t c) { return c == 3 ? entry(3, 0, { { 1, 0 } }) : plain(c); }), "FoliageSort not equal", 2, 2 },
        { "more sets than sorts",
          file(64, [&](int32_t c) { return c == 2 ? entry(2, 0, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } }) : plain(c); }),
          "lists more sets than the level has sorts", 2, 2 },
        { "fewer sets than sorts", file(64, [&](int32_t c) { return c == 1 ? entry(1, 0, { { 0, 1 } }) : plain(c); }),
          nullptr, 2, 3 },
        { "a count beyond the file", I32(64) + entry(0, 0, { { 0, 2 } }) + I32(1) + I32(0) + I32(3) + I32(0) + I32(1000000),
          "the file ends in chunk entry", 2, 2 },
    };
    for (const Case& c : cases) {
        // Each case starts from an empty level, otherwise the positions kept by the case before
        // would be counted again.
        Level(3);
        ASSERT_TRUE(WriteFileBytes(L"Foliage\\Case.fol", c.Bytes));
        LogCapture log;
        EXPECT_EQ(c.Message == nullptr, F.LoadFoliageFromDefinitionFile(L"Foliage\\Case.fol")) << c.Name;
        if (c.Message) {
            EXPECT_TRUE(log.Contains("Error! LoadFoliageFromDefinitionFileBin ")) << c.Name;
            EXPECT_TRUE(log.Contains(c.Message)) << c.Name;
        }
        EXPECT_EQ(c.KeptInFirstChunk, Chunk(0, 0)->Sets[0]->Positions.Size) << c.Name;
        EXPECT_EQ(c.Total, F.Total) << c.Name;
    }
    LogCapture log;
    EXPECT_FALSE(F.LoadFoliageFromDefinitionFile(L"Foliage\\Missing.fol"));
    EXPECT_TRUE(log.Contains("Error! LoadFoliageFromDefinitionFileBin File not exist <Foliage\\Missing.fol>"));
}

TEST_F(Foliage, TheMapsFileIsBuiltAlsoWhenItStopsPartWay)
{
    // Lists all three sets, as the level has three sorts, and puts positions only into the first.
    // The x values from -570 and the z of 440 lie inside chunk (0, 0).
    auto entry = [](int32_t column, int32_t row, int32_t firstSetCount) {
        std::string e = I32(column) + I32(row) + I32(3) + I32(0) + I32(firstSetCount);
        for (int32_t i = 0; i < firstSetCount; i++) {
            e += F3(-570.0f + (float)i, 0, 440.0f);
        }
        return e + I32(1) + I32(0) + I32(2) + I32(0);
    };
    std::string whole = I32(64);
    for (int32_t c = 0; c < 64; c++) {
        whole += entry(c % 8, c / 8, c == 0 ? 2 : 0);
    }
    // The count still says 64 although only two entries follow. The loader stops at the second,
    // whose column 6 does not match chunk 1, and the two positions of the first are still built
    // into instances.
    const std::string damaged = I32(64) + entry(0, 0, 2) + entry(6, 0, 0);   // chunk 1 names chunk 6
    struct Case {
        const char* Name;
        std::string Bytes;             // empty: the map has no file
        bool        Whole;
        int32_t     Instances;
        const char* Message;           // null: nothing logged
    };
    const Case cases[] = {
        { "whole file", whole, true, 2, nullptr },
        { "damaged after the first chunk", damaged, false, 2, "TerrainChunkXY not equal" },
        { "no file", "", false, 0, nullptr },
    };
    wChar savedTerrain[TERRAIN_NAME];
    wcscpy(savedTerrain, TerrainNames.Terrain);
    // The map's foliage file is looked for in the folder of the terrain file, so this path leads
    // the load to Foliage\Map\FoliageData.fol. The old name is copied back at the end, because
    // TerrainNames is global.
    wcscpy(TerrainNames.Terrain, L"Foliage\\Map\\Terrain.asb");
    MakeFolders(L"Foliage\\Map");
    qeFoliage* game = GetFoliage();
    for (const Case& c : cases) {
        game->ResetFoliage();
        for (const wchar_t* name : { L"Grass", L"Fern", L"Reeds" }) {
            game->AddLevelSort(name);
        }
        game->CreateFoliageChunks();
        // Removes the file of the case before, so that the case without a file really finds none.
        _wremove(L"Foliage\\Map\\FoliageData.fol");
        if (!c.Bytes.empty()) {
            ASSERT_TRUE(WriteFileBytes(L"Foliage\\Map\\FoliageData.fol", c.Bytes)) << c.Name;
        }
        LogCapture log;
        EXPECT_EQ(c.Whole, LoadAndBuildMapFoliage()) << c.Name;
        EXPECT_EQ(c.Instances, CountInstances(*game)) << c.Name;
        // A map without a file returns false like a damaged one but logs no error, so the return
        // value alone does not tell the two apart.
        EXPECT_EQ(c.Message != nullptr, log.Contains("Error!")) << c.Name;
        if (c.Message) {
            EXPECT_TRUE(log.Contains(c.Message)) << c.Name;
        }
    }
    game->ResetFoliage();
    wcscpy(TerrainNames.Terrain, savedTerrain);
}

TEST_F(Foliage, TheSaveBlockRoundTripsByteForByteAndTheTotalIsTheSumOfItsCounts)
{
    Plant(1, 2, 0, { qeFloat3(-440, 0, 190), qeFloat3(-441, 0, 191) });
    Plant(5, 6, 2, { qeFloat3(100, 2, -350) });
    Plant(5, 6, 1, { qeFloat3(101, 2, -351), qeFloat3(102, 2, -352), qeFloat3(103, 2, -353) });
    const std::string saved = SaveBlock(L"Foliage\\Saved.bin");
    ASSERT_GE(saved.size(), 20u);
    // The tag is seven two-byte characters and a two-byte zero, 16 bytes in all.
    EXPECT_EQ(0, memcmp(saved.data(), "F\0o\0l\0i\0a\0g\0e\0\0\0", 16));
    // Unlike the map's file, the block carries the sort names, 128 bytes each, between the tag and
    // the chunks. The sum is 16 + 4 + 384 + 4 + 2304 + 72 = 2784 bytes.
    EXPECT_EQ(16u + 4u + 3u * 128u + 4u + 64u * (12u + 3u * 8u) + 6u * 12u, saved.size());

    // No level is set up in this object: its names and chunks both come from the block.
    qeFoliage loaded;
    ASSERT_TRUE(LoadBlock(loaded, saved));
    EXPECT_EQ(6, loaded.Total);
    ASSERT_EQ(64u, loaded.Chunks.ElementNum());
    // Entry 46 is chunk (6, 5), where nothing was planted. Loaded chunks start dirty even when
    // empty, whereas those made by CreateFoliageChunks start clean.
    EXPECT_EQ(1, loaded.Chunks[46]->Dirty);
    // The block stores column and row, and the loader turns them back into a pointer to the same
    // terrain chunk; entry 53 is chunk (5, 6).
    EXPECT_EQ(Chunk(5, 6)->Terrain, loaded.Chunks[53]->Terrain);
    EXPECT_STREQ(L"Reeds", loaded.SortNames[2]->Name);
    loaded.BuildFoliageInstances();
    EXPECT_EQ(6, CountInstances(loaded));

    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"Foliage\\Again.bin", L"wb"));
    EXPECT_TRUE(loaded.SaveFoliageToSaveFileBin(&file));
    file.CloseFile();
    EXPECT_EQ(saved, ReadFileBytes(L"Foliage\\Again.bin"));
    loaded.ResetFoliage();
}

// A saved game's load reads the level first: the block's names meet the names the level
// gave and the list does not grow, however often the game is saved and loaded again.
TEST_F(Foliage, LoadingTheSaveBlockAfterTheLevelKeepsOneNamePerSort)
{
    Plant(2, 3, 1, { qeFloat3(-310, 0, 60) });
    const std::string saved = SaveBlock(L"Foliage\\Cycle.bin");
    // Three rounds, because a name list that grew by the block's names would go from 3 to 6 in the
    // first and swell further with each save.
    for (int cycle = 0; cycle < 3; cycle++) {
        SCOPED_TRACE(cycle);
        Level(3);
        F.ClearFoliageChunks();                // the load makes the chunks from the block
        ASSERT_TRUE(LoadBlock(F, saved));
        ASSERT_EQ(3u, F.SortNames.ElementNum());
        EXPECT_EQ(3u, F.LevelSortModels.ElementNum());
        EXPECT_STREQ(L"Fern", F.SortNames[1]->Name);
        EXPECT_EQ(1, F.Total);
        EXPECT_EQ(saved, SaveBlock(L"Foliage\\Again.bin"));
    }

    // A block that names other sorts than the level takes their ids over; ids it does not
    // name keep the level's.
    auto name = [](const wchar_t* text) {
        // Fills the fixed field of 128 bytes, two per character with the low byte first, and
        // leaves zeros behind the text. This holds for plain ASCII names, whose high byte is 0.
        std::string bytes(128, '\0');
        for (size_t i = 0; text[i]; i++) {
            bytes[i * 2] = (char)text[i];
        }
        return bytes;
    };
    const std::string tag("F\0o\0l\0i\0a\0g\0e\0\0\0", 16);
    Level(3);
    F.ClearFoliageChunks();
    // Two names and no chunks: id 1 changes from Fern to Heather, while id 2 is not named by the
    // block and stays Reeds.
    ASSERT_TRUE(LoadBlock(F, tag + I32(2) + name(L"Grass") + name(L"Heather") + I32(0)));
    ASSERT_EQ(3u, F.SortNames.ElementNum());
    EXPECT_EQ(3u, F.LevelSortModels.ElementNum());
    EXPECT_STREQ(L"Grass", F.SortNames[0]->Name);
    EXPECT_STREQ(L"Heather", F.SortNames[1]->Name);
    EXPECT_STREQ(L"Reeds", F.SortNames[2]->Name);

    // A damaged block gives the level its names back.
    Level(3);
    F.ClearFoliageChunks();
    LogCapture log;
    // The name alone would be valid and would replace Grass at id 0. The 5,000,000 chunks that
    // follow have no bytes behind them, so the load fails and must undo the rename as well.
    EXPECT_FALSE(LoadBlock(F, tag + I32(1) + name(L"Heather") + I32(5000000)));
    ASSERT_EQ(3u, F.SortNames.ElementNum());
    EXPECT_STREQ(L"Grass", F.SortNames[0]->Name);
    EXPECT_EQ(3u, F.LevelSortModels.ElementNum());
}

TEST_F(Foliage, ABlockWithNoChunksLeavesTheGameWithoutFoliage)
{
    // A fresh object with no level, so the empty chunk list after the load is what the block asked
    // for.
    qeFoliage loaded;
    const std::string bytes = std::string("F\0o\0l\0i\0a\0g\0e\0\0\0", 16) + I32(0) + I32(0);
    ASSERT_TRUE(LoadBlock(loaded, bytes));
    EXPECT_EQ(0u, loaded.Chunks.ElementNum());
    loaded.ClearFoliageUnderObject(-100, 100, -100, 100);   // finds nothing to clear
    EXPECT_EQ(0, loaded.Total);
}

TEST_F(Foliage, ADamagedSaveBlockIsRefusedWithAnErrorAndTakesOutWhatItRead)
{
    // The explicit length is needed here, as a string made from the bare literal would end at its
    // first zero byte, after the F.
    const std::string tag("F\0o\0l\0i\0a\0g\0e\0\0\0", 16);
    const std::string name = std::string("G\0r\0a\0s\0s\0", 10) + std::string(118, '\0');
    struct Case {
        const char* Name;
        std::string Bytes;
        uint32_t    ChunksKept;        // what the read made before the damage: taken out again
    };
    // Each count is set far above what the remaining bytes could hold. In the case of the sets,
    // chunk (0, 0) is whole and chunk (1, 0) then claims 900,000 sets; in that of the positions,
    // 70,000,000 are claimed and one follows.
    const Case cases[] = {
        { "cut inside the tag", tag.substr(0, 9), 0 },
        { "names beyond the bytes left", tag + I32(1000000), 0 },
        { "chunks beyond the bytes left", tag + I32(1) + name + I32(5000000), 0 },
        { "sets beyond the bytes left", tag + I32(0) + I32(2) + I32(0) + I32(0) + I32(1) + I32(0) + I32(0) + I32(1) +
                                            I32(0) + I32(900000), 2 },
        { "positions beyond the bytes left", tag + I32(0) + I32(1) + I32(3) + I32(3) + I32(1) + I32(0) + I32(70000000) +
                                                 F3(1, 2, 3), 1 },
        { "a negative count", tag + I32(-4), 0 },
    };
    for (const Case& c : cases) {
        qeFoliage loaded;
        LogCapture log;
        EXPECT_FALSE(LoadBlock(loaded, c.Bytes)) << c.Name;
        EXPECT_TRUE(log.Contains("Error! LoadFoliageFromSaveFileBin")) << c.Name;
        // Unlike the map's file, a damaged block keeps nothing: chunks read before the damage are
        // taken out again, and names and total are back at zero.
        EXPECT_EQ(0u, loaded.Chunks.ElementNum()) << c.Name << " made " << c.ChunksKept;
        EXPECT_EQ(0u, loaded.SortNames.ElementNum()) << c.Name;
        EXPECT_EQ(0, loaded.Total) << c.Name;
        loaded.ResetFoliage();
    }
}

TEST_F(Foliage, AFootprintClearsInsideItsBordersAlsoOnTheNeighbouringChunk)
{
    // Chunk (4, 4) covers x -64..64 and z -192..-64; chunk (3, 4) lies west of it.
    Plant(4, 4, 0, { qeFloat3(-60, 0, -100), qeFloat3(-50, 0, -100), qeFloat3(-40, 0, -100), qeFloat3(10, 0, -100) });
    // The footprint below reaches from x -75 to -50, over the border at -64. It takes -70 from
    // this set and leaves -80.
    Plant(3, 4, 1, { qeFloat3(-70, 0, -100), qeFloat3(-80, 0, -100) });
    // An instance filed under a chunk it does not lie in (as the brush leaves them).
    Plant(2, 4, 2, { qeFloat3(-66, 0, -101) });
    Build();
    const int32_t before = F.Total;
    // Four of the seven go: -60 and -50 in chunk (4, 4), -70 in chunk (3, 4) and -66 in chunk (2,
    // 4). The last is found only because the search goes beyond the chunks the footprint itself
    // touches.
    F.ClearFoliageUnderObject(-75, -50, -110, -90);   // -50 on the border: removed too
    EXPECT_EQ(before - 4, F.Total);
    EXPECT_EQ(2, Chunk(4, 4)->Sets[0]->Positions.Size);
    EXPECT_EQ(2u, Chunk(4, 4)->Sets[0]->Transforms.ElementNum());
    EXPECT_EQ(1, Chunk(3, 4)->Sets[1]->Positions.Size);
    EXPECT_EQ(-80.0f, Chunk(3, 4)->Sets[1]->Positions[0].x);
    EXPECT_EQ(0, Chunk(2, 4)->Sets[2]->Positions.Size);
    EXPECT_EQ(2, Chunk(4, 4)->Sets[0]->InstanceCount);   // refilled in place

    // A footprint off the grid must neither reach a chunk outside the list nor remove anything.
    F.ClearFoliageUnderObject(5000, 5010, 5000, 5010);    // far outside the map
    EXPECT_EQ(before - 4, F.Total);
}

TEST_F(Foliage, ClearingEverySetInstanceReleasesItsBuffersAndLeavesItsCount)
{
    Plant(4, 4, 0, { qeFloat3(-10, 0, -100), qeFloat3(-12, 0, -102) });
    Build();
    FoliageSortSet* set = Chunk(4, 4)->Sets[0];
    ASSERT_NE(nullptr, set->InstanceBuffer);
    F.ClearAreaOnChunk(Chunk(4, 4)->Terrain, -20, 0, -110, -90);
    EXPECT_EQ(nullptr, set->InstanceBuffer);
    EXPECT_EQ(nullptr, set->ShadowBuffer);
    EXPECT_EQ(nullptr, set->ShadowView);
    // The count keeps its old value when the last instance goes, so a null InstanceBuffer, and not
    // InstanceCount, tells that the set is empty.
    EXPECT_EQ(2, set->InstanceCount);
    EXPECT_EQ(0, F.Total);
}

TEST_F(Foliage, PaintingFillsTheDiscOfTheCentresChunkOnAcceptedGround)
{
    // The fixture's ground has no models: every height is 0 (base level).
    struct Case {
        int32_t Placement;
        bool    Adds;
    };
    // At height 0 the placements 0, 3 and 9 accept the ground, while 1 and 2 refuse it.
    for (const Case& c : { Case{ 0, true }, Case{ 1, false }, Case{ 2, false }, Case{ 3, true }, Case{ 9, true } }) {
        Level(2);
        // The same seed for each case, so the brush draws from the same random sequence and only
        // the placement differs.
        srand(7);
        const qeFloat3 centre(60, 0, -100);    // near the east edge of chunk (4, 4)
        F.PaintFoliageWithBrush(centre, 10.0f, 2.0f, c.Placement, 1);
        const FoliageSortSet* set = Chunk(4, 4)->Sets[1];
        // The number follows from density 2, radius 10 and the factor 0.25: 2 * 3.1415927 * 100 *
        // 0.25 is 157.08, cut to 157.
        EXPECT_EQ(c.Adds, set->Positions.Size == (int32_t)(2.0f * 3.1415927f * 100.0f * 0.25f)) << c.Placement;
        EXPECT_EQ(F.Total, set->Positions.Size);
        EXPECT_EQ(0, Chunk(4, 4)->Sets[0]->Positions.Size);
        // The disc reaches x 70 while the chunk ends at 64. What falls beyond the edge is still
        // filed under the centre's chunk, which is how instances come to lie outside their chunk.
        EXPECT_EQ(0, Chunk(5, 4)->Sets[1]->Positions.Size);   // all into the chunk of the centre
        for (int32_t i = 0; i < set->Positions.Size; i++) {
            const float dx = set->Positions[i].x - centre.x;
            const float dz = set->Positions[i].z - centre.z;
            // The small margin allows for rounding in points on the rim of the disc.
            EXPECT_LE(dx * dx + dz * dz, 100.0f + 1e-3f);
        }
        EXPECT_EQ(c.Adds, set->InstanceBuffer != nullptr);
        EXPECT_EQ(set->Positions.Size, set->ShadowArray.Size);
    }
}

TEST_F(Foliage, PaintingWithTooLittleDensityAddsNothingButRemakesTheChunksBuffers)
{
    Plant(4, 4, 0, { qeFloat3(-10, 0, -100) });
    Build();
    // The same formula gives 0.5 * 3.1415927 * 1 * 0.25, about 0.39, which is cut to 0. Sort 0 was
    // not painted, yet its buffer must still be there with its one instance afterwards.
    F.PaintFoliageWithBrush(qeFloat3(0, 0, -100), 1.0f, 0.5f, 3, 1);
    EXPECT_EQ(1, F.Total);
    EXPECT_NE(nullptr, Chunk(4, 4)->Sets[0]->InstanceBuffer);
    EXPECT_EQ(1, Chunk(4, 4)->Sets[0]->InstanceCount);
}

TEST_F(Foliage, ErasingRemovesInsideTheRadiusAcrossChunkBordersByStrength)
{
    Plant(4, 4, 0, { qeFloat3(60, 0, -100), qeFloat3(62, 0, -100), qeFloat3(55, 0, -100) });
    Plant(5, 4, 1, { qeFloat3(66, 0, -100), qeFloat3(70, 0, -100) });
    Build();
    F.EraseFoliageWithBrush(qeFloat3(62, 0, -100), 7.0f, -1.0f);   // a negative strength removes none
    EXPECT_EQ(5, F.Total);
    // Removed are the points at distances 2 and 0 in chunk (4, 4) and 4 in chunk (5, 4), which
    // takes the total from 5 to 2. The comparison with the radius is strict.
    F.EraseFoliageWithBrush(qeFloat3(62, 0, -100), 7.0f, 1.0f);
    // (55, -100) lies exactly 7 away and stays, (70, -100) beyond the disc; the rest of the
    // disc goes, on both chunks.
    EXPECT_EQ(2, F.Total);
    ASSERT_EQ(1, Chunk(4, 4)->Sets[0]->Positions.Size);
    EXPECT_EQ(55.0f, Chunk(4, 4)->Sets[0]->Positions[0].x);
    ASSERT_EQ(1, Chunk(5, 4)->Sets[1]->Positions.Size);
    EXPECT_EQ(70.0f, Chunk(5, 4)->Sets[1]->Positions[0].x);
}

TEST_F(Foliage, OptimisingDropsInstancesOutsideTheirChunkAndThinsCrowdedCells)
{
    // Five instances in one 1 x 1 cell, one outside the chunk, two in other cells.
    Plant(4, 4, 0, { qeFloat3(10.1f, 0, -100.1f), qeFloat3(10.2f, 0, -100.2f), qeFloat3(10.3f, 0, -100.3f),
                     qeFloat3(70, 0, -100), qeFloat3(20, 0, -100) });
    Plant(4, 4, 1, { qeFloat3(10.4f, 0, -100.4f), qeFloat3(10.5f, 0, -100.5f), qeFloat3(30, 0, -100) });
    Build();
    // The cell limit counts all sorts together: three of Grass and two of Fern share the cell, and
    // three of the five remain. With the one at x 70, past the border at 64, three of the eight
    // instances go.
    F.OptimizeFoliage();
    int32_t inCell = 0;
    for (uint32_t s = 0; s < 2; s++) {
        const FoliageSortSet* set = Chunk(4, 4)->Sets[s];
        EXPECT_EQ((int32_t)set->Transforms.ElementNum(), set->Positions.Size);
        for (int32_t i = 0; i < set->Positions.Size; i++) {
            EXPECT_NE(70.0f, set->Positions[i].x);
            // Cutting to a whole number picks out the crowded cell, since its x values of 10.1 to
            // 10.5 all become 10 and no other planted x does. Which three survive is left open.
            inCell += (int32_t)set->Positions[i].x == 10 ? 1 : 0;
        }
    }
    EXPECT_EQ(3, inCell);
    EXPECT_EQ(5, F.Total);                     // 3 in the cell and the two others
}

TEST_F(Foliage, TheDrawCountsNothingWithTheSwitchOffAndLeavesDirtyChunksDirty)
{
    Plant(4, 4, 0, { qeFloat3(-10, 0, -100) });
    Build();
    Chunk(4, 4)->Dirty = 1;
    Chunk(4, 4)->Terrain->Visible = 1;
    // Stale values, so that the zeros below prove the draw resets its counters before it looks at
    // the switch.
    F.InstancesDrawn = 5;
    F.SortsDrawn = 5;
    EnsureEngineRoot();
    QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 0;
    F.DrawFoliage();
    EXPECT_EQ(0, F.InstancesDrawn);
    EXPECT_EQ(0, F.SortsDrawn);
    EXPECT_EQ(1, Chunk(4, 4)->Dirty);

    // Switched on: the visible dirty chunk is refreshed; sort 1 has nothing visible.
    QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
    Chunk(3, 3)->Dirty = 1;                    // not visible: stays dirty
    F.DrawFoliage();
    EXPECT_EQ(0, Chunk(4, 4)->Dirty);
    EXPECT_EQ(1, Chunk(3, 3)->Dirty);
    EXPECT_EQ(1, F.SortsDrawn);
    // The terrain is shared with the other tests, so the chunk does not stay visible.
    Chunk(4, 4)->Terrain->Visible = 0;
}

// The shadow matrices follow the light view the frame hands over: each transform times
// that view, refreshed when the sun has moved, on the chunks in view only.
TEST_F(Foliage, TheShadowMatricesFollowTheSunAndAMovedSunRefreshesEveryChunkInView)
{
    Plant(4, 4, 0, { qeFloat3(-10, 0, -100), qeFloat3(-12, 1, -101) });
    Plant(3, 3, 1, { qeFloat3(-150, 0, -20) });
    Build();
    FoliageSortSet* seen = Chunk(4, 4)->Sets[0];
    FoliageSortSet* unseen = Chunk(3, 3)->Sets[1];
    ASSERT_EQ(2, seen->ShadowArray.Size);
    Chunk(4, 4)->Terrain->Visible = 1;
    EnsureEngineRoot();
    QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
    // A turn and an offset make this view clearly different from an identity matrix, so matrices
    // made without it cannot match by chance.
    qeMatrix light;
    MatrixRotationRollPitchYaw(light, 0.7f, 0.3f, 0.0f);
    light.m[3][0] = 5.0f;
    light.m[3][2] = -40.0f;
    // Compares bytes, so the product must be made in the same order, transform first and light
    // second. An empty array counts as not following, otherwise a set without matrices would pass
    // unnoticed.
    auto follows = [&](const FoliageSortSet* set) {
        for (int32_t i = 0; i < set->ShadowArray.Size; i++) {
            qeMatrix expected;
            MatrixMultiply(expected, *set->Transforms[(uint32_t)i], light);
            if (memcmp(&expected, &set->ShadowArray[i], sizeof(qeMatrix)) != 0) {
                return false;
            }
        }
        return set->ShadowArray.Size > 0;
    };

    F.FollowShadowLightView(light, false);     // the same sun: nothing to refresh
    F.DrawFoliage();
    EXPECT_FALSE(follows(seen));
    // With the flag set the new view is taken over and the chunks become dirty. The matrices
    // change only in the next draw, and only on visible chunks.
    F.FollowShadowLightView(light, true);
    F.DrawFoliage();
    EXPECT_TRUE(follows(seen));
    EXPECT_FALSE(follows(unseen));
    EXPECT_EQ(0, Chunk(4, 4)->Dirty);
    EXPECT_EQ(1, Chunk(3, 3)->Dirty) << "out of view: refreshed when it is seen";
    // The chunk kept its dirty mark while out of view, so the first draw that sees it catches up
    // without another call to FollowShadowLightView.
    Chunk(3, 3)->Terrain->Visible = 1;
    F.DrawFoliage();
    EXPECT_TRUE(follows(unseen));
    EXPECT_EQ(0, Chunk(3, 3)->Dirty);
    Chunk(3, 3)->Terrain->Visible = 0;
    Chunk(4, 4)->Terrain->Visible = 0;
}

TEST_F(Foliage, TheStatisticsLineShowsTheCounters)
{
    qeFoliage* game = GetFoliage();
    game->Total = 12;
    game->SortsDrawn = 2;
    game->InstancesDrawn = 7;
    wChar line[128];
    // The three arguments fill the tree fields, and the foliage fields come from the game's
    // object, so this test sets that object and not F.
    FormatFoliageStatistics(line, 128, 3, 4, 5);
    EXPECT_STREQ(L"Tree: 3 UpdateList: 4 Updated: 5 Foliage: 12 DrawMaster: 2 Instance:7", line);
    game->Total = game->SortsDrawn = game->InstancesDrawn = 0;
}

}   // namespace
