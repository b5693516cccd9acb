#include <gtest/gtest.h>

#include "TextureKit.h"
#include "TestDevice.h"

#include <string>
#include <vector>

namespace {

const uint32_t DX10 = MakeFourCC('D', 'X', '1', '0');

struct LayoutCase {
    const char*  Name;
    DdsFileDesc  Desc;
    uint32_t     DataBytes;                    // texel bytes the file holds
    DXGI_FORMAT  Format;
    uint32_t     ArraySize;
    bool         Cube;
    size_t       DataSize;                     // worked out by hand from the format's pitch
};

DdsFileDesc Desc(uint32_t width, uint32_t height, uint32_t mips, uint32_t fourCC, uint32_t dx10Format = 0,
                 uint32_t dx10Misc = 0, uint32_t arraySize = 1, uint32_t caps2 = 0)
{
    DdsFileDesc desc;
    desc.Width = width;
    desc.Height = height;
    desc.MipCount = mips;
    desc.FourCC = fourCC;
    desc.Dx10Format = dx10Format;
    desc.Dx10Misc = dx10Misc;
    desc.Dx10ArraySize = arraySize;
    desc.Caps2 = caps2;
    return desc;
}

// What ParseDdsData finds in a file the caller holds (the pointers point into it).
struct ParsedDds {
    const DdsHeader* Header = nullptr;
    const uint8_t*   Pixels = nullptr;
    size_t           PixelSize = 0;
    DdsLayout        Layout;
};

HRESULT Parse(const std::string& file, ParsedDds* parsed)
{
    return ParseDdsData(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &parsed->Header, &parsed->Pixels,
                        &parsed->PixelSize, &parsed->Layout);
}

TEST(TextureKit, LayoutsOfPlainAndDx10Files)
{
    const LayoutCase cases[] = {
        // 8x8: 2x2 blocks of 8 bytes; 4x4, 2x2 and 1x1 are one block each.
        { "BC1 with four levels", Desc(8, 8, 4, MakeFourCC('D', 'X', 'T', '1')), 56, DXGI_FORMAT_BC1_UNORM, 1, false,
          32 + 8 + 8 + 8 },
        // 5x3 rounds up to 2x1 blocks of 16 bytes.
        { "BC3 of odd size", Desc(5, 3, 1, MakeFourCC('D', 'X', 'T', '5')), 32, DXGI_FORMAT_BC3_UNORM, 1, false, 32 },
        // Six faces of 4x4 texels of 4 bytes.
        { "DX10 cube", Desc(4, 4, 1, DX10, 28, 0x4, 1), 384, DXGI_FORMAT_R8G8B8A8_UNORM, 6, true, 6 * 64 },
        // Two elements, each 2x2 and 1x1 texels of 8 bytes.
        { "DX10 array with levels", Desc(2, 2, 2, DX10, 10, 0, 2), 80, DXGI_FORMAT_R16G16B16A16_FLOAT, 2, false,
          2 * (32 + 8) },
        // Plain 4-byte texels: 3x2 gives rows of 12 bytes.
        { "plain RGBA", Desc(3, 2, 1, 0), 24, DXGI_FORMAT_R8G8B8A8_UNORM, 1, false, 24 },
        // A plain-header cube with all six face bits.
        { "plain cube", Desc(2, 2, 1, 0, 0, 0, 1, 0x200 | 0xFC00), 96, DXGI_FORMAT_R8G8B8A8_UNORM, 6, true, 96 },
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = MakeDdsFile(c.Desc, std::vector<uint32_t>(c.DataBytes / 4, 0));
        ParsedDds parsed;
        ASSERT_EQ(Parse(file, &parsed), S_OK);
        EXPECT_EQ(parsed.Layout.Format, c.Format);
        EXPECT_EQ(parsed.Layout.ArraySize, c.ArraySize);
        EXPECT_EQ(parsed.Layout.IsCube, c.Cube);
        EXPECT_EQ(parsed.Layout.DataSize, c.DataSize);

        // One byte less than the levels need is refused.
        const std::string shorter = file.substr(0, file.size() - 1);
        EXPECT_EQ(Parse(shorter, &parsed), HRESULT_FROM_WIN32(ERROR_HANDLE_EOF));
    }
}

TEST(TextureKit, SurfacePitches)
{
    struct Case {
        DXGI_FORMAT Format;
        uint32_t    Width, Height;
        size_t      RowPitch, Rows;
    };
    const Case cases[] = {
        { DXGI_FORMAT_BC1_UNORM, 1, 1, 8, 1 },
        { DXGI_FORMAT_BC7_UNORM, 9, 4, 48, 1 },
        { DXGI_FORMAT_R8G8B8A8_UNORM, 7, 3, 28, 3 },
        { DXGI_FORMAT_R32G32B32A32_FLOAT, 2, 2, 32, 2 },
        { DXGI_FORMAT_B5G6R5_UNORM, 3, 1, 6, 1 },
        { DXGI_FORMAT_R8_UNORM, 5, 5, 5, 5 },
    };
    for (const Case& c : cases) {
        size_t rowPitch = 0, rows = 0, levelSize = 0;
        ASSERT_TRUE(GetSurfacePitch(c.Format, c.Width, c.Height, &rowPitch, &rows, &levelSize)) << c.Format;
        EXPECT_EQ(rowPitch, c.RowPitch) << c.Format;
        EXPECT_EQ(rows, c.Rows) << c.Format;
        EXPECT_EQ(levelSize, c.RowPitch * c.Rows) << c.Format;
    }
    size_t a, b, d;
    EXPECT_FALSE(GetSurfacePitch(DXGI_FORMAT_NV12, 4, 4, &a, &b, &d));
}

TEST(TextureKit, RefusedHeaders)
{
    const std::vector<uint32_t> texels(512, 0);   // more than any case needs: only the header is at fault
    struct Case {
        const char* Name;
        DdsFileDesc Desc;
    };
    const Case cases[] = {
        { "zero width", Desc(0, 4, 1, 0) },
        { "more levels than the size allows", Desc(4, 4, 4, 0) },
        { "unknown four-character code", Desc(4, 4, 1, MakeFourCC('A', 'B', 'C', 'D')) },
        { "DX10 array of zero", Desc(2, 2, 1, DX10, 28, 0, 0) },
        { "DX10 video format", Desc(2, 2, 1, DX10, 103) },
        { "cube that is not square", Desc(4, 2, 1, 0, 0, 0, 1, 0x200 | 0xFC00) },
    };
    for (const Case& c : cases) {
        ParsedDds parsed;
        EXPECT_TRUE(FAILED(Parse(MakeDdsFile(c.Desc, texels), &parsed))) << c.Name;
    }
}

// Full alpha is told from the texels of the formats with an 8-bit alpha, taken as such for
// BGRX, and never claimed for others; one texel short of full alpha anywhere (the last
// level included) is enough to refuse.
TEST(TextureKit, OpaquePixelsOfAFile)
{
    struct OpaqueCase {
        const char*           Name;
        DdsFileDesc           Desc;
        std::vector<uint32_t> Texels;
        bool                  Opaque;
    };
    const uint32_t full = 0xFF102030u, nearly = 0xFE102030u;
    const OpaqueCase cases[] = {
        { "plain RGBA, every alpha 255", Desc(2, 2, 1, 0), { full, full, full, full }, true },
        { "plain RGBA, one alpha 254", Desc(2, 2, 1, 0), { full, full, nearly, full }, false },
        { "RGBA with levels, the last level not full", Desc(2, 2, 2, 0), { full, full, full, full, nearly }, false },
        { "DX10 BGRA, every alpha 255", Desc(2, 1, 1, DX10, 87), { full, full }, true },
        { "DX10 BGRA, alpha 0", Desc(2, 1, 1, DX10, 87), { full, 0x00102030u }, false },
        { "DX10 BGRX, no alpha", Desc(2, 1, 1, DX10, 88), { 0u, 0u }, true },
        { "DX10 R32 float", Desc(2, 1, 1, DX10, 41), { 0xFFFFFFFFu, 0xFFFFFFFFu }, false },
        { "BC1", Desc(4, 4, 1, MakeFourCC('D', 'X', 'T', '1')), { 0xFFFFFFFFu, 0xFFFFFFFFu }, false },
    };
    for (const OpaqueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = MakeDdsFile(c.Desc, c.Texels);
        ParsedDds parsed;
        ASSERT_EQ(Parse(file, &parsed), S_OK);
        EXPECT_EQ(AreDdsPixelsOpaque(parsed.Header, parsed.Layout, parsed.Pixels, parsed.PixelSize), c.Opaque);
    }
}

}  // namespace
