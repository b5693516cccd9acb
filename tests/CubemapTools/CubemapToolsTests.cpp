// The cube map bake programs: their command lines, six faces into an RGBA cube, and the cube
// into BC1 with every mip level, each file read back by the texture kit's DDS reader.
#include "CubemapToolArgs.h"
#include "TextureKit.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Cuts a command line at each single space, with no quoting, so a path in these lines must not
// hold a space. Two spaces in a row would give an empty word; a space at the end gives none.
std::vector<std::wstring> Words(const std::wstring& line)
{
    std::vector<std::wstring> words;
    size_t i = 0;
    while (i < line.size()) {
        const size_t end = line.find(L' ', i);
        words.push_back(line.substr(i, end == std::wstring::npos ? std::wstring::npos : end - i));
        i = end == std::wstring::npos ? line.size() : end + 1;
    }
    return words;
}

// A file that cannot be opened comes back as an empty vector and not as an error, so a bake that
// wrote nothing shows up where the caller parses the bytes.
std::vector<uint8_t> ReadAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Indexed by face number. The six colours differ, so two faces swapped or written twice fail the
// pixel checks; face 2 must stay pure blue for the BC1 check at the end of the cube test.
const uint8_t FACE_COLOURS[6][3] = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 40, 40, 40 } };

// Six faces of 64 x 64 pixels, face i in colour i (alpha 255), as the capture writes them.
void WriteFaces()
{
    // The result is not looked at because the folder may already be there; if it could not be
    // made, writing the first PNG fails.
    CreateDirectoryW(L"EditorCache", nullptr);
    for (int f = 0; f < 6; f++) {
        RgbaImage face;
        face.Width = face.Height = 64;
        for (uint32_t p = 0; p < 64 * 64; p++) {
            face.Pixels.insert(face.Pixels.end(), { FACE_COLOURS[f][0], FACE_COLOURS[f][1], FACE_COLOURS[f][2], 255 });
        }
        const std::wstring path = L"EditorCache\\" + std::to_wstring(f) + L".png";
        // An ASSERT macro returns from the function it stands in, so this helper has to return
        // void.
        ASSERT_HRESULT_SUCCEEDED(WriteRgbaAsPng(path.c_str(), face)) << f;
    }
}

class CubemapToolFiles : public ::testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    void TearDown() override { CoUninitialize(); }
};

} // namespace

// The faces are written at 64 x 64 and asked for at 256 x 256, so the assembler has to enlarge
// them. Their order here is their order in the cube.
const wchar_t* const ASSEMBLE_LINE =
    L"cube -w 256 -h 256 -o EditorCache\\CubemapComposit.dds EditorCache\\0.png EditorCache\\1.png EditorCache\\2.png "
    L"EditorCache\\3.png EditorCache\\4.png EditorCache\\5.png";
const wchar_t* const CONVERT_LINE = L"-pow2 -if LINEAR -f BC1_UNORM EditorCache\\CubemapComposit.dds -y -sx _mipped -o EditorCache";

TEST(CubemapToolLines, TheBakesLinesAreTakenAndOthersRefused)
{
    AssembleRequest a;
    std::wstring why;
    ASSERT_TRUE(ParseAssembleArgs(Words(ASSEMBLE_LINE), &a, &why)) << Narrow(why);
    EXPECT_EQ(a.Width, 256u);
    EXPECT_EQ(a.Output, L"EditorCache\\CubemapComposit.dds");
    // Must stop the test on a wrong count, as the next line indexes face 5.
    ASSERT_EQ(a.Faces.size(), 6u);
    EXPECT_EQ(a.Faces[5], L"EditorCache\\5.png");
    ConvertRequest c;
    ASSERT_TRUE(ParseConvertArgs(Words(CONVERT_LINE), &c, &why)) << Narrow(why);
    EXPECT_TRUE(c.Pow2);
    // The output path is put together from the -o folder, the input's name without its extension,
    // the -sx suffix and .dds.
    EXPECT_EQ(c.OutputPath(), L"EditorCache\\CubemapComposit_mipped.dds");

    const wchar_t* const badAssemble[] = {
        L"array -w 256 -h 256 -o out.dds a b c d e f",       // not a cube
        L"cube -w 256 -h 256 -o out.dds a b c d e",          // five faces
        L"cube -w 256 -h 128 -o out.dds a b c d e f",        // not square
        L"cube -w 0 -h 0 -o out.dds a b c d e f",
        L"cube -w 99999 -h 99999 -o out.dds a b c d e f",
        L"cube -w 2x6 -h 256 -o out.dds a b c d e f",
        L"cube -w 256 -h 256 a b c d e f",                   // no output
        L"cube -w 256 -h 256 -q 1 -o out.dds a b c d e f",   // unknown option
        L"cube -w",
    };
    for (const wchar_t* line : badAssemble) {
        EXPECT_FALSE(ParseAssembleArgs(Words(line), &a, &why)) << Narrow(line);
    }
    const wchar_t* const badConvert[] = {
        L"-pow2 -if POINT -f BC1_UNORM in.dds -y -sx _m -o out",
        L"-pow2 -if LINEAR -f BC3_UNORM in.dds -y -sx _m -o out",
        L"-pow2 -if LINEAR -f BC1_UNORM -y -sx _m -o out",        // no input
        L"-pow2 -if LINEAR -f BC1_UNORM a.dds b.dds -y -o out",   // two inputs
        L"-pow2 -if LINEAR -f BC1_UNORM in.dds -sx _m -o out",    // no -y
        L"-pow2 -if LINEAR -f BC1_UNORM in.dds -y -sx",
        L"-pow2 -if LINEAR -f BC1_UNORM in.dds -y -z",
    };
    for (const wchar_t* line : badConvert) {
        EXPECT_FALSE(ParseConvertArgs(Words(line), &c, &why)) << Narrow(line);
    }
    // A refused command line ends with 1; the cube test expects 2 when the line is good but its
    // files are not.
    EXPECT_EQ(RunAssemble(Words(L"cube -w 256")), 1);
    EXPECT_EQ(RunConvert(Words(L"-f BC1_UNORM")), 1);
}

TEST(CubemapToolBlocks, SolidBlocksKeepTheirColour)
{
    const uint8_t colours[][3] = { { 0, 0, 0 }, { 255, 255, 255 }, { 255, 0, 0 }, { 17, 120, 200 } };
    for (const auto& colour : colours) {
        uint8_t texels[64];
        for (int i = 0; i < 16; i++) {
            texels[i * 4] = colour[0];
            texels[i * 4 + 1] = colour[1];
            texels[i * 4 + 2] = colour[2];
            texels[i * 4 + 3] = 255;
        }
        uint8_t block[8];
        CompressBc1Block(texels, block);
        const uint16_t c0 = (uint16_t)(block[0] | block[1] << 8), c1 = (uint16_t)(block[2] | block[3] << 8);
        // BC1 decodes a block as four opaque colours only when c0 > c1. A solid block tempts an
        // encoder to store equal ends, so one must be moved: for white only c1 can go down, for
        // black only c0 can go up, which leaves the true colour in c1.
        EXPECT_GT(c0, c1) << "four-colour mode";
        // The first texel's index is the low two bits of byte 4. 0 and 1 pick the stored ends, 2
        // and 3 the mixes between them.
        const uint32_t index = block[4] & 3;
        const uint16_t v = index == 0 ? c0 : c1;
        EXPECT_TRUE(index == 0 || index == 1);
        // The tolerances are just over one step of each field: 255 / 31 is about 8.2 and 255 / 63
        // about 4. Green 120, for example, is nearest to field 30, which reads back as 121.
        EXPECT_NEAR(((v >> 11) & 31) * 255 / 31, colour[0], 9);
        EXPECT_NEAR(((v >> 5) & 63) * 255 / 63, colour[1], 5);
        EXPECT_NEAR((v & 31) * 255 / 31, colour[2], 9);
    }
}

TEST_F(CubemapToolFiles, SixFacesBecomeACubeAndTheCubeABc1CubeWithEveryLevel)
{
    ScratchFolder folder(L"CubemapTools");
    WriteFaces();
    ASSERT_EQ(RunAssemble(Words(ASSEMBLE_LINE)), 0);
    std::vector<uint8_t> bytes = ReadAll(L"EditorCache\\CubemapComposit.dds");
    const DdsHeader* header = nullptr;
    const uint8_t*   pixels = nullptr;
    size_t           size = 0;
    DdsLayout        layout = {};
    ASSERT_HRESULT_SUCCEEDED(ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &size, &layout));
    // The skip below is right only with the DX10 extension present; without it, pixel bytes would
    // be skipped.
    ASSERT_EQ(header->PixelFormat.FourCC, MakeFourCC('D', 'X', '1', '0'));
    pixels += DDS_DX10_HEADER_SIZE;            // the reader's pixels start at the extended header
    size -= DDS_DX10_HEADER_SIZE;
    EXPECT_TRUE(layout.IsCube);
    EXPECT_EQ(layout.Width, 256u);
    EXPECT_EQ(layout.Format, DXGI_FORMAT_R8G8B8A8_UNORM);
    for (int f = 0; f < 6; f++) {
        const uint8_t* centre = pixels + (size_t)f * 256 * 256 * 4 + (128 * 256 + 128) * 4;
        EXPECT_EQ(centre[0], FACE_COLOURS[f][0]) << f;
        EXPECT_EQ(centre[1], FACE_COLOURS[f][1]) << f;
        EXPECT_EQ(centre[2], FACE_COLOURS[f][2]) << f;
        const uint8_t* last = pixels + (size_t)(f + 1) * 256 * 256 * 4 - 4;   // a face's last pixel is its own
        EXPECT_EQ(last[0], FACE_COLOURS[f][0]) << f;
        EXPECT_EQ(last[1], FACE_COLOURS[f][1]) << f;
        EXPECT_EQ(last[2], FACE_COLOURS[f][2]) << f;
    }

    ASSERT_EQ(RunConvert(Words(CONVERT_LINE)), 0);
    // The header and pixel pointers refer to the old contents, so nothing of the first cube may be
    // read from here until the next parse sets them again.
    bytes = ReadAll(L"EditorCache\\CubemapComposit_mipped.dds");
    ASSERT_HRESULT_SUCCEEDED(ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &size, &layout));
    ASSERT_EQ(header->PixelFormat.FourCC, MakeFourCC('D', 'X', '1', '0'));
    pixels += DDS_DX10_HEADER_SIZE;            // the reader's pixels start at the extended header
    size -= DDS_DX10_HEADER_SIZE;
    EXPECT_TRUE(layout.IsCube);
    EXPECT_EQ(layout.Format, DXGI_FORMAT_BC1_UNORM);
    EXPECT_EQ(layout.Width, 256u);
    EXPECT_EQ(layout.MipCount, 9u) << "256 down to 1";
    // Face 2's first block is blue: colour 0's blue field full, red and green empty.
    size_t faceBytes = 0;
    for (uint32_t m = 0; m < 9; m++) {
        // Levels of 2 and 1 pixels still take a whole 4 x 4 block, hence the floor of 1. A face
        // has 4096 + 1024 + 256 + 64 + 16 + 4 + 1 + 1 + 1 = 5463 blocks, 43704 bytes.
        const uint32_t blocks = std::max(1u, (256u >> m) / 4);
        faceBytes += (size_t)blocks * blocks * 8;
    }
    ASSERT_EQ(size, faceBytes * 6);
    // A DDS cube holds one face with all its levels before the next face, so face 2 starts two
    // whole mip chains in, at byte 87408.
    const uint8_t* blue = pixels + 2 * faceBytes;
    const uint16_t c0 = (uint16_t)(blue[0] | blue[1] << 8);
    EXPECT_EQ(c0 & 31, 31);
    EXPECT_EQ(c0 >> 5, 0);

    // A damaged input is refused with 2 and writes nothing.
    std::ofstream(L"EditorCache\\Broken.dds", std::ios::binary) << "DDS nothing";
    // The text starts with the right four-byte DDS mark but is far shorter than a header, so the
    // mark alone must not get it accepted.
    EXPECT_EQ(RunConvert(Words(L"-pow2 -if LINEAR -f BC1_UNORM EditorCache\\Broken.dds -y -sx _mipped -o EditorCache")), 2);
    EXPECT_EQ(GetFileAttributesW(L"EditorCache\\Broken_mipped.dds"), INVALID_FILE_ATTRIBUTES);
    // This line parses; it is the missing face files that give 2.
    EXPECT_EQ(RunAssemble(Words(L"cube -w 8 -h 8 -o EditorCache\\X.dds a.png b.png c.png d.png e.png f.png")), 2);
}
