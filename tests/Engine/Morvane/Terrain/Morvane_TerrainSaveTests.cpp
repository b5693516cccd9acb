/*
 * Checks the terrain block of a save file: its exact layout, a round trip through a second terrain
 * down to the GPU buffers, and the refusal of damaged blocks. The fixture holds two terrains with
 * chunk grids, one filled with a pattern and written, the other read into. WriteBlock and
 * ReadBlock wrap the save and load calls with opening and closing the file, so the tests can
 * compare and patch plain bytes. The refusal test depends on the second terrain's words still
 * being zero, so nothing may be loaded into it beforehand.
 */
#include "Morvane_Terrain.h"
#include "QE_FileIO.h"
#include "QE_RenderDevice.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Terrain save test", false), 0);

// 16 bytes of tag and three counts make 28; eight rows then add a 4-byte count each, and 64 chunks
// add 130 * 130 * 4 = 67600 bytes each: 28 + 32 + 4326400.
const size_t BLOCK_BYTES = 4326460;

// Gives every tile word a value that depends on seed, row, chunk and position, so a chunk or word
// stored in the wrong place shows up in a comparison. The unsigned arithmetic wraps by definition,
// and the mask keeps values from 0 to 32767.
void FillPattern(CMorvane_Terrain* terrain, uint32_t seed)
{
    for (uint32_t c = 0; c < terrain->Rows.ElementNum(); c++) {
        for (uint32_t e = 0; e < terrain->Rows[c]->ElementNum(); e++) {
            // The chunk's two-dimensional array is walked as one run of words from its first
            // element, border cells included.
            int32_t* word = &(*terrain->Rows[c])[e]->TileFlags[0][0];
            for (int32_t n = 0; n < TERRAIN_TILE_WORDS; n++) {
                word[n] = (int32_t)((seed + c * 131u + e * 17u + (uint32_t)n * 2654435761u) & 0x7FFFu);
            }
        }
    }
}

std::string WriteBlock(CMorvane_Terrain* terrain, const wchar_t* path)
{
    QE_FileIO file;
    EXPECT_EQ(0, file.OpenFile(path, L"wb"));
    EXPECT_TRUE(SaveTerrainDataToSaveFileBin(terrain, &file));
    // Closed before the bytes are read back, since buffered data may not have reached the file
    // until then.
    file.CloseFile();
    return ReadFileBytes(path);
}

// Returns false both when the file cannot be opened and when the block is refused. A test that
// expects a refusal must therefore check the log line as well.
bool ReadBlock(CMorvane_Terrain* terrain, const wchar_t* path)
{
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    const bool ok = LoadTerrainDataFromSaveFileBin(terrain, &file);
    file.CloseFile();
    return ok;
}

class TerrainSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildChunkGrid(&Saved);
        BuildChunkGrid(&Loaded);
        MakeFolders(L"Blocks");
    }
    CMorvane_Terrain Saved;
    CMorvane_Terrain Loaded;
};

TEST_F(TerrainSave, TheBlockOfAnEightByEightTerrainHoldsEveryTileWord)
{
    FillPattern(&Saved, 5);
    const std::string block = WriteBlock(&Saved, L"Blocks\\Terrain.bin");
    ASSERT_EQ(BLOCK_BYTES, block.size());
    EXPECT_EQ((int64_t)BLOCK_BYTES, TerrainSaveBlockSize(&Saved));
    // "Terrain" as UTF-16 with its terminating null: eight characters of two bytes.
    const char tag[16] = { 'T', 0, 'e', 0, 'r', 0, 'r', 0, 'a', 0, 'i', 0, 'n', 0, 0, 0 };
    EXPECT_EQ(0, memcmp(block.data(), tag, 16));
    int32_t header[4];
    // The fourth value read here, at offset 28, already belongs to row 0: each row starts with its
    // own chunk count.
    memcpy(header, block.data() + 16, 16);
    EXPECT_EQ(8, header[0]);                   // chunks per row
    EXPECT_EQ(8, header[1]);                   // rows
    EXPECT_EQ(8, header[2]);                   // rows that follow
    EXPECT_EQ(8, header[3]);                   // chunks of row 0
    // Row 1's count follows row 0's eight chunks; chunk (2, 1)'s word [3][4] sits in its place.
    int32_t value = 0;
    // Row 1 starts at 28 + 4 + 540800 = 540832.
    memcpy(&value, block.data() + 28 + 4 + 8 * 67600, 4);
    EXPECT_EQ(8, value);
    const TerrainChunk* chunk = Saved.GetTerrainChunk({ 2, 1 }, 0);
    // Two row counts and ten chunks come first, eight of row 0 and two of row 1. Word [3][4] is
    // number 3 * 130 + 4 = 394 in its chunk, which puts it at byte 677612.
    memcpy(&value, block.data() + 28 + 2 * 4 + (8 + 2) * 67600 + (3 * 130 + 4) * 4, 4);
    EXPECT_EQ(chunk->TileFlags[3][4], value);
}

TEST_F(TerrainSave, ALoadedBlockGivesBackEveryWordAndItsGpuCopy)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    FillPattern(&Saved, 9);
    const std::string first = WriteBlock(&Saved, L"Blocks\\First.bin");
    LogCapture log;
    ASSERT_TRUE(ReadBlock(&Loaded, L"Blocks\\First.bin"));
    EXPECT_TRUE(log.Contains("LoadTerrainDataFromSaveFileBin <Terrain>")) << log.Text();
    EXPECT_EQ(first, WriteBlock(&Loaded, L"Blocks\\Second.bin"));   // byte for byte, borders included
    // The chunk's GPU copy was made from the loaded words.
    const TerrainChunk* chunk = Loaded.GetTerrainChunk({ 6, 3 }, 0);
    ASSERT_NE(nullptr, chunk->TileFlagBuffer);
    RenderDevice* d = GetRenderDevice();
    D3D11_BUFFER_DESC desc = {};
    chunk->TileFlagBuffer->GetDesc(&desc);
    // The CPU cannot map the chunk's own buffer for reading, so its contents go through a staging
    // copy. Staging buffers allow no bind flags, hence the cleared fields; the unchanged byte
    // width is what CopyResource needs.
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

    // A terrain that has its GPU copies gets the next block's words into the same copies,
    // held as a game's load holds them until its end.
    FillPattern(&Saved, 4);
    WriteBlock(&Saved, L"Blocks\Third.bin");
    // The pointer is kept to show that the second load refills the existing buffer instead of
    // replacing it.
    ID3D11Buffer* const before = chunk->TileFlagBuffer;
    Loaded.HoldTileFlagUploads();
    ASSERT_TRUE(ReadBlock(&Loaded, L"Blocks\Third.bin"));
    // The release has to come before the copy below, because held uploads do not reach the buffer
    // until then.
    Loaded.ReleaseTileFlagUploads();
    EXPECT_EQ(before, chunk->TileFlagBuffer);
    EXPECT_EQ(Saved.GetTerrainChunk({ 6, 3 }, 0)->TileFlags[3][4], chunk->TileFlags[3][4]);
    d->Context->CopyResource(staging, chunk->TileFlagBuffer);
    ASSERT_HRESULT_SUCCEEDED(d->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped));
    EXPECT_EQ(0, memcmp(mapped.pData, chunk->TileFlags, 67600));
    d->Context->Unmap(staging, 0);
    staging->Release();
}

TEST_F(TerrainSave, ACutOrForeignBlockIsRefusedAndChangesNoWord)
{
    FillPattern(&Saved, 3);
    const std::string good = WriteBlock(&Saved, L"Blocks\\Good.bin");
    std::string otherGrid = good;
    const int32_t seven = 7;
    // Offset 16 is the chunks-per-row count, right after the tag.
    memcpy(&otherGrid[16], &seven, 4);
    std::string shortRow = good;
    memcpy(&shortRow[28 + 4 + 8 * 67600], &seven, 4);   // row 1 holds 7 chunks
    CMorvane_Terrain empty;
    // A terrain without a grid writes just the tag and three zero counts, 28 bytes.
    const std::string none = WriteBlock(&empty, L"Blocks\\None.bin");
    EXPECT_EQ(28u, none.size());
    // Each case spoils one thing. The block without chunks is padded with a full block's worth of
    // zeros, so it cannot be refused for being too short.
    struct Case {
        const char* What;
        std::string Bytes;
        const char* Line;
    } cases[] = {
        { "cut in the tag", good.substr(0, 10), "Error! LoadTerrainDataFromSaveFileBin: the block is cut short" },
        { "cut in the last chunk", good.substr(0, BLOCK_BYTES - 100), "bytes left for a block of" },
        { "another grid", otherGrid, "Error! LoadTerrainDataFromSaveFileBin grid 7 x 8" },
        { "a row of another length", shortRow, "Error! LoadTerrainDataFromSaveFileBin row 1 holds 7 chunks of 8" },
        { "a block without chunks", none + std::string(BLOCK_BYTES, '\0'), "Error! LoadTerrainDataFromSaveFileBin grid 0 x 0" },
    };
    for (const Case& c : cases) {
        WriteFileBytes(L"Blocks\\Bad.bin", c.Bytes);
        LogCapture log;
        EXPECT_FALSE(ReadBlock(&Loaded, L"Blocks\\Bad.bin")) << c.What;
        EXPECT_TRUE(log.Contains(c.Line)) << c.What << "\n" << log.Text();
        for (int32_t row = 0; row < 8; row++) {
            for (int32_t column = 0; column < 8; column++) {
                const TerrainChunk* chunk = Loaded.GetTerrainChunk({ column, row }, 0);
                // With seed 3 the pattern is nonzero at [5][5] and [129][129] in every chunk;
                // chunk 0 holds 23522 and 3862 there. A zero therefore means that nothing of the
                // bad block was copied to these places, even where the damage lies in the last
                // chunk.
                ASSERT_EQ(0, chunk->TileFlags[5][5]) << c.What;
                ASSERT_EQ(0, chunk->TileFlags[129][129]) << c.What;
            }
        }
    }
}

} // namespace
