/*
 * Checks the files a terrain writes and reads by looking at their bytes: the data map, a blend
 * target saved with it, the water mask and a plain bitmap. Each test works in a scratch folder and
 * starts from a fixture terrain with uniform map words. The data map tests save that terrain,
 * alter the bytes where a refusal is wanted, and read them into a second terrain, so words already
 * in memory cannot pass for loaded ones. The bitmap tests derive the row size from the bit count
 * found in the file and check its length against that.
 */
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

namespace {

// The comma expression makes the call while this unit's globals are initialised and then yields 0,
// so the constant exists just to trigger it.
const auto Environment = (AddTestDeviceEnvironment(L"Terrain data map test", true), 0);

// Copies the bytes instead of casting the pointer, because fields such as the bitmap's file size
// at offset 2 are not aligned to 4. Nothing is bounds-checked here, so a test must assert the
// length before it reads.
uint32_t U32(const std::string& b, size_t at)
{
    uint32_t v = 0;
    memcpy(&v, b.data() + at, 4);
    return v;
}

uint16_t U16(const std::string& b, size_t at)
{
    uint16_t v = 0;
    memcpy(&v, b.data() + at, 2);
    return v;
}

// A 24-bit bottom-up bitmap file of a size, grey.
std::string Template(int32_t width, int32_t height)
{
    // Bitmap rows are padded to whole 32-bit units: a width of 512 gives (12288 + 31) / 32 = 384
    // units, or 1536 bytes.
    const int32_t row = ((width * 24 + 31) / 32) * 4;
    std::string b = "BM";
    auto put32 = [&](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
    // The 14-byte file header and the 40-byte info header make up the 54 that is both added to the
    // size and given as the pixel offset.
    put32(54 + row * height);
    put32(0);
    put32(54);
    put32(40);
    put32((uint32_t)width);
    // A positive height means bottom-up rows, unlike the negative heights the tests expect from
    // the writer.
    put32((uint32_t)height);
    put16(1);
    put16(24);
    // Compression, image size, both resolutions and both colour counts stay zero, which completes
    // the 54 bytes.
    for (int i = 0; i < 6; i++) {
        put32(0);
    }
    b.append((size_t)(row * height), '\x40');
    return b;
}

class TerrainDataMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest builds a new fixture for each test, so changes to the map do not carry over.
        // The word 1092 counts as dry ground in the water mask, which lets those tests mark single
        // cells as water.
        for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
            Terrain.DataMap[i] = 1092;
        }
    }
    CMorvane_Terrain Terrain;
};

TEST_F(TerrainDataMap, TheDataMapFileIsAVersionWordAndEveryWord)
{
    ScratchFolder folder(L"DataMapFile");
    ASSERT_TRUE(SaveDataMapFile(&Terrain, L"MapData.mpd"));
    const std::string level = ReadFileBytes(L"MapData.mpd");
    // 4 bytes of header plus 1024 * 1024 words of 4 bytes: 4 + 4194304.
    ASSERT_EQ(4194308u, level.size());
    EXPECT_EQ(1u, U32(level, 0));
    EXPECT_EQ(1092u, U32(level, 4));
    // The last word starts at 4 + 1048575 * 4 = 4194304.
    EXPECT_EQ(1092u, U32(level, 4194304));
    // Words come back as they were written, the high bits included.
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        // The low part stays below 5000 and so fits in 13 bits, clear of the top byte. 0x9A there
        // makes every word negative as an int32_t, so a reader that masked or clamped words would
        // fail the comparison.
        Terrain.DataMap[i] = (int32_t)(0x9A000000u | (uint32_t)(i * 7 % 5000));
    }
    ASSERT_TRUE(SaveDataMapFile(&Terrain, L"Pattern.mpd"));
    CMorvane_Terrain back;
    ASSERT_TRUE(back.ReadDataMap(L"Pattern.mpd"));
    EXPECT_EQ(0, memcmp(back.DataMap, Terrain.DataMap, sizeof(int32_t) * TERRAIN_MAP_WORDS));
}

// A file whose header word is not the writers' 1 is refused whole: an error line, a failure
// and the flat map of bare ground, whatever its words hold.
TEST_F(TerrainDataMap, AHeaderOtherThanOneIsRefused)
{
    ScratchFolder folder(L"DataMapHeader");
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        // Word 0 becomes 2000 and the last word 2075, so the ends probed after a refusal show
        // whether file words were kept.
        Terrain.DataMap[i] = 2000 + (i % 300);
    }
    ASSERT_TRUE(SaveDataMapFile(&Terrain, L"Good.mpd"));
    const std::string good = ReadFileBytes(L"Good.mpd");
    ASSERT_EQ(4194308u, good.size());
    struct Case {
        uint32_t Header;
        bool     Read;
        // Null for the accepted header, whose branch never reads it.
        const char* Line;
    };
    // 0xFFFFFFFF is expected as -1 because the log line prints the header signed. 16777216 is the
    // value 1 with its bytes in reverse order.
    const Case cases[] = {
        { 1u, true, nullptr },
        { 0u, false, "Error! Data map <Header.mpd> has the header 0, not 1" },
        { 2u, false, "Error! Data map <Header.mpd> has the header 2, not 1" },
        { 0xFFFFFFFFu, false, "Error! Data map <Header.mpd> has the header -1, not 1" },
        { 0x01000000u, false, "Error! Data map <Header.mpd> has the header 16777216, not 1" },
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        // Only the first four bytes change. The length stays right, so the header alone can cause
        // the refusal.
        memcpy(&bytes[0], &c.Header, 4);
        ASSERT_TRUE(WriteFileBytes(L"Header.mpd", bytes));
        CMorvane_Terrain back;
        LogCapture log;
        EXPECT_EQ(c.Read, back.ReadDataMap(L"Header.mpd")) << c.Header;
        if (c.Read) {
            EXPECT_EQ(0, memcmp(back.DataMap, Terrain.DataMap, sizeof(int32_t) * TERRAIN_MAP_WORDS)) << c.Header;
            EXPECT_FALSE(log.Contains("Error!")) << log.Text();
        } else {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
            EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, back.DataMap[0]) << c.Header;
            EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, back.DataMap[TERRAIN_MAP_WORDS - 1]) << c.Header;
        }
    }
}

// A file of the writers' header but another length is refused whole, a longer one as well as
// a cut one: an error line naming both lengths, a failure and the flat map of bare ground.
TEST_F(TerrainDataMap, AFileOfAnotherLengthIsRefusedWhole)
{
    ScratchFolder folder(L"DataMapLength");
    for (int32_t i = 0; i < TERRAIN_MAP_WORDS; i++) {
        Terrain.DataMap[i] = 2000 + (i % 300);
    }
    ASSERT_TRUE(SaveDataMapFile(&Terrain, L"Good.mpd"));
    const std::string good = ReadFileBytes(L"Good.mpd");
    ASSERT_EQ(4194308u, good.size());
    struct Case {
        std::string Bytes;
        const char* Line;
    };
    // One word too many and one too few, each under a valid header, so the length alone can cause
    // the refusal.
    const Case cases[] = {
        { good + std::string(4, '\0'), "Error! Data map <Length.mpd> holds 4194312 bytes, not 4194308" },
        { good.substr(0, good.size() - 4), "Error! Data map <Length.mpd> holds 4194304 bytes, not 4194308" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(L"Length.mpd", c.Bytes));
        CMorvane_Terrain back;
        LogCapture log;
        EXPECT_FALSE(back.ReadDataMap(L"Length.mpd")) << c.Bytes.size();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, back.DataMap[0]) << c.Bytes.size();
        EXPECT_EQ(TERRAIN_FLAT_GROUND_WORD, back.DataMap[TERRAIN_MAP_WORDS - 1]) << c.Bytes.size();
    }
}

TEST_F(TerrainDataMap, TheBlendTargetsAreSavedBesideTheDataMap)
{
    ASSERT_TRUE(HasTestDevice());
    ScratchFolder folder(L"BlendTargets");
    const int32_t id = GetOrCreateRenderTargetTexture(64, 64, L"Blend_0", RENDER_TARGET_DEFAULT_FORMAT);
    // Render target ids start at 100000; the offset is taken off again below to get the index for
    // the release.
    ASSERT_GE(id, 100000);
    wcscpy(TerrainNames.LookupTexture0, L"Lookup0.dds");
    ASSERT_TRUE(SaveDataMapFile(&Terrain, L"MapData.mpd"));
    const std::string dds = ReadFileBytes(L"Lookup0.dds");
    // A DDS file opens with a 4-byte magic and a 124-byte header, so more than 128 bytes means
    // pixel data follows.
    ASSERT_GT(dds.size(), 128u);
    EXPECT_EQ("DDS ", dds.substr(0, 4));
    EXPECT_EQ(64u, U32(dds, 12));              // height
    ReleaseRenderTargetTexture(GetRenderTargetTextureSt(id - 100000));
    // TerrainNames outlives the fixture. A name left in it would still be set when the next test
    // saves a data map.
    TerrainNames.Clear();
}

TEST_F(TerrainDataMap, TheWaterMaskIsWhiteWhereTheGroundLiesBelowHalfATenth)
{
    ScratchFolder folder(L"WaterMask");
    Terrain.DataMap[5] = 1086;                 // map row 0: about -0.052, water
    Terrain.DataMap[6] = 1091;                 // about -0.0087: dry
    // Index 1023 * 1024 + 1023 is the last cell, so a mask that lost its final row or column would
    // miss it.
    Terrain.DataMap[1023 * 1024 + 1023] = 0;   // the deepest ground, at the last row
    ASSERT_TRUE(SaveWaterMaskBitmap(&Terrain, L"WaterMask.bmp"));
    const std::string b = ReadFileBytes(L"WaterMask.bmp");
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(0x4D42, U16(b, 0));
    const uint16_t bits = U16(b, 28);
    // At 24 bits a row takes (24576 + 31) / 32 * 4 = 3072 bytes, which makes the file 54 + 3072 *
    // 1024 = 3145782 bytes.
    const uint32_t rowSize = ((1024u * bits + 31) / 32) * 4;
    EXPECT_EQ(54u + rowSize * 1024u, U32(b, 2));
    EXPECT_EQ(b.size(), (size_t)U32(b, 2));
    EXPECT_EQ(54u, U32(b, 10));
    EXPECT_EQ(40u, U32(b, 14));
    EXPECT_EQ(1024u, U32(b, 18));
    EXPECT_EQ((uint32_t)-1024, U32(b, 22));    // top-down rows
    EXPECT_EQ(1, U16(b, 26));
    EXPECT_EQ(0u, U32(b, 30));
    EXPECT_EQ(0u, U32(b, 34));
    // The colour count is 256 although the pixels start at 54, so no colour table lies between the
    // header and the pixels.
    EXPECT_EQ(256u, U32(b, 46));
    ASSERT_EQ(24, bits);                       // the virtual screen's depth
    auto pixel = [&](int x, int y) {
        // Pixel (1023, 1023) starts at 54 + 1023 * 3072 + 3069 = 3145779, so its three bytes are
        // the last in the file.
        const size_t at = 54 + (size_t)y * rowSize + (size_t)x * 3;
        return (uint32_t)(uint8_t)b[at] | ((uint32_t)(uint8_t)b[at + 1] << 8) | ((uint32_t)(uint8_t)b[at + 2] << 16);
    };
    EXPECT_EQ(0xFFFFFFu, pixel(5, 0));         // the top row is map row 0
    EXPECT_EQ(0u, pixel(6, 0));
    EXPECT_EQ(0u, pixel(4, 0));
    EXPECT_EQ(0xFFFFFFu, pixel(1023, 1023));
    size_t white = 0;
    for (int y = 0; y < 1024; y++) {
        for (int x = 0; x < 1024; x++) {
            white += pixel(x, y) != 0 ? 1 : 0;
        }
    }
    // The two cells set to 1086 and 0 are the whole count; the 1091 cell and the 1092 ground must
    // stay black.
    EXPECT_EQ(2u, white);
}

// No template file is read: a missing, small or damaged "HeightMap.bmp" in the working
// folder gives the same full 1024 x 1024 mask.
TEST_F(TerrainDataMap, TheWaterMaskNeedsNoTemplateFile)
{
    ScratchFolder folder(L"WaterMaskTemplates");
    // Column 1000 lies beyond the 512-wide template, so a mask that took its size from that file
    // could not hold this cell.
    Terrain.DataMap[3 * 1024 + 1000] = 1086;
    std::string damaged = Template(1024, 1024);
    damaged.resize(2000);
    // The empty string stands for the missing file. The damaged one claims 1024 x 1024 in its
    // header but ends after 2000 bytes.
    const std::string templates[] = { std::string(), Template(512, 64), damaged };
    std::string first;
    for (const std::string& t : templates) {
        DeleteFileW(L"HeightMap.bmp");
        // Without this, a mask left by the previous round could pass for a new one.
        DeleteFileW(L"WaterMask.bmp");
        if (!t.empty()) {
            WriteFileBytes(L"HeightMap.bmp", t);
        }
        ASSERT_TRUE(SaveWaterMaskBitmap(&Terrain, L"WaterMask.bmp")) << t.size();
        const std::string b = ReadFileBytes(L"WaterMask.bmp");
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(1024u, U32(b, 18));
        EXPECT_EQ((uint32_t)-1024, U32(b, 22));
        const uint32_t rowSize = ((1024u * U16(b, 28) + 31) / 32) * 4;
        ASSERT_EQ(54u + rowSize * 1024u, b.size());
        EXPECT_EQ((char)0xFF, b[54 + 3 * rowSize + 1000 * 3]);
        if (first.empty()) {
            first = b;
        }
        EXPECT_EQ(first, b);
    }
    LogCapture log;
    EXPECT_FALSE(SaveWaterMaskBitmap(nullptr, L"None.bmp"));
    EXPECT_TRUE(log.Contains("Error! SaveWaterMaskBitmap <None.bmp>: no terrain")) << log.Text();
}

TEST_F(TerrainDataMap, ABitmapOfAnyPictureIsWrittenWithTheStatedHeaders)
{
    ScratchFolder folder(L"AnyBitmap");
    HDC screen = GetDC(nullptr);
    // Made from the screen's context because a new memory context holds a monochrome bitmap, and a
    // bitmap compatible with that would have one bit per pixel.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 7, 3);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_TRUE(SaveBitmapToFile(bitmap, L"Small.bmp"));
    DeleteObject(bitmap);
    const std::string b = ReadFileBytes(L"Small.bmp");
    ASSERT_GE(b.size(), 54u);
    // Seven pixels need padding at 24 bits: 21 bytes of colour become a row of 24, and the file 54
    // + 72 = 126 bytes.
    const uint32_t rowSize = ((7u * U16(b, 28) + 31) / 32) * 4;
    EXPECT_EQ(54u + rowSize * 3u, b.size());
    EXPECT_EQ(7u, U32(b, 18));
    EXPECT_EQ((uint32_t)-3, U32(b, 22));
    EXPECT_FALSE(SaveBitmapToFile(nullptr, L"None.bmp"));
}

} // namespace
