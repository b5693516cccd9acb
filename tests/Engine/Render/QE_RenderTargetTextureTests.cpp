/*
 * Checks the render target registry, the DXGI format name table and the saving of targets to image
 * files. Targets are made by key or by size, looked up again through their id, and released until
 * their reference count runs out; what the engine logs is captured and compared as text. The
 * drawing test goes the whole way round: clear, draw, save, then read the pixels back from disk.
 * Tests of the RenderTargets fixture need a Direct3D device, while the format name test calls just
 * the two name functions. The registry is shared by the tests, so each one uses its own key and
 * gives its targets back.
 */
#include <gtest/gtest.h>

#include "QE_RenderTargetTexture.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

namespace {

// The comma expression runs the registration while statics are initialised, before any test
// starts, and leaves a plain 0 in the constant.
const auto Environment = (AddTestDeviceEnvironment(L"Render target test", true), 0);

class RenderTargets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display"; }

    // Public ids start at TEXTURE_ID_RENDER_TARGET, whereas the registry look-up takes an index
    // from zero, so the base is subtracted first.
    static RenderTargetTexture* Record(int32_t id) { return GetRenderTargetTextureSt(id - TEXTURE_ID_RENDER_TARGET); }
};

TEST_F(RenderTargets, SameKeySharesOneTargetAndCountsReferences)
{
    // Starts as 7, which is neither answer, so the 0 checked below must have been written by the
    // call.
    uint8_t existed = 7;
    const int32_t first = GetOrCreateRenderTargetTexture(64, 32, L"Blend_0", 0, &existed);
    EXPECT_EQ(existed, 0);
    EXPECT_GE(first, TEXTURE_ID_RENDER_TARGET);
    // Format 0 was asked for and 28, R8G8B8A8_UNORM in the name table below, is what the record
    // gets.
    EXPECT_EQ(Record(first)->Format, 28);
    EXPECT_EQ(Record(first)->Id, first);
    LogCapture log;
    // Size and format both differ here, yet the key alone decides: the same id comes back, the
    // count rises to 2 and the format difference (87 against 28) is just logged.
    const int32_t second = GetOrCreateRenderTargetTexture(16, 16, L"Blend_0", 87, &existed);
    EXPECT_EQ(second, first);
    EXPECT_EQ(existed, 1);
    EXPECT_EQ(Record(first)->ReferenceCount, 2);
    EXPECT_TRUE(log.Contains(
        "RTT Warning!! format mismatch! RTT format == <R8G8B8A8_UNORM>, input format == <B8G8R8A8_UNORM>"));
    EXPECT_EQ(GetTextureSize(first).x, 64.0f);   // the size of the first creation stays
    EXPECT_EQ(GetTextureSize(first).y, 32.0f);
    EXPECT_EQ(GetRenderTargetTextureStKN(L"Blend_0"), Record(first));
    EXPECT_EQ(GetRenderTargetTextureStKN(L"blend_0"), nullptr);

    RenderTargetTexture* record = Record(first);
    // Two creations need two releases. The texture survives the first; the second drops texture,
    // view and key name, but the record itself can still be read.
    ReleaseRenderTargetTexture(record);
    EXPECT_NE(record->Texture, nullptr);
    ReleaseRenderTargetTexture(record);
    EXPECT_EQ(record->Texture, nullptr);
    EXPECT_EQ(record->ShaderResourceView, nullptr);
    EXPECT_STREQ(record->KeyName, L"");
    // One release too many leaves the count at 0 instead of taking it below.
    ReleaseRenderTargetTexture(record);
    EXPECT_EQ(record->ReferenceCount, 0);
    LogCapture saveLog;
    SaveRenderTargetTextureToFile(record, L"Released.png", RTT_FILE_PNG);
    EXPECT_TRUE(saveLog.Contains("Error! SaveRenderTargetTextureToFile <> <Released.png>"));
    EXPECT_EQ(ReadFileBytes(L"Released.png"), "");

    // The last release cleared the key name, so the same key now makes a new record with a new id,
    // and the old id no longer finds anything.
    const int32_t renewed = GetOrCreateRenderTargetTexture(64, 32, L"Blend_0", 0);
    EXPECT_NE(renewed, first);
    LogCapture stale;
    GetRenderTargetTextureSt(first - TEXTURE_ID_RENDER_TARGET);
    EXPECT_TRUE(stale.Contains("Error! GetRenderTargetTextureSt ById " + std::to_string(first - TEXTURE_ID_RENDER_TARGET) + " <>"));
    ReleaseRenderTargetTexture(Record(renewed));
}

// A material released after the game's release emptied the registry names a target that
// is gone: the look-up answers none instead of reading past the registry.
TEST_F(RenderTargets, AnIdPastTheEmptiedRegistryNamesNoRecord)
{
    const int32_t id = GetOrCreateRenderTargetTexture(16, 16, L"Gone", 0);
    ASSERT_NE(nullptr, Record(id));
    ReleaseRenderTargetTextures();
    EXPECT_EQ(nullptr, Record(id));
    EXPECT_EQ(nullptr, GetRenderTargetTextureSt(-1));
}

TEST(DxgiFormatNames, NamesAndCodesMatch)
{
    struct Case {
        uint32_t       Code;
        const wchar_t* Name;
    };
    // Includes both ends of the named range, the first code after it (116) and the one high value
    // that has a name of its own.
    const Case cases[] = {
        { 0, L"None" }, { 1, L"R32G32B32A32_TYPELESS" }, { 28, L"R8G8B8A8_UNORM" }, { 99, L"BC7_UNORM_SRGB" },
        { 106, L"420_OPAQUE" }, { 115, L"B4G4R4A4_UNORM" }, { 116, L"None" }, { 130, L"None" },
        { 0xFFFFFFFF, L"FORCE_UINT" },
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetDxgiFormatName(c.Code), c.Name) << c.Code;
    }
    // Round trip over 1 to 115: a name shared by two codes, or a misspelt one, would return a
    // different code here.
    for (uint32_t code = 1; code <= 115; code++) {
        EXPECT_EQ(GetDxgiFormatFromName(GetDxgiFormatName(code)), code);
    }
    EXPECT_EQ(GetDxgiFormatFromName(L"FORCE_UINT"), 0xFFFFFFFFu);
    // Names are matched with their case, and whatever is not found, empty or null gives 0.
    EXPECT_EQ(GetDxgiFormatFromName(L"r8g8b8a8_unorm"), 0u);
    EXPECT_EQ(GetDxgiFormatFromName(L""), 0u);
    EXPECT_EQ(GetDxgiFormatFromName(nullptr), 0u);
}

// The target is cleared to green, a red texture is drawn over its left half, and the
// PNG, BMP and DDS files written from it are read back.
TEST_F(RenderTargets, DrawnTargetIsSavedAndReadBack)
{
    // Texels are read as 32-bit words with red in the lowest byte and alpha in the highest, so
    // 0xff0000ff is opaque red.
    const uint32_t red = 0xff0000ff;
    const uint32_t green = 0xff00ff00;
    ASSERT_TRUE(WriteFileBytes(L"Red.dds", SolidDds(4, red)));
    const int32_t texture = LoadTexture(L"Red.dds", TS_TEXTURE2D, 0);
    const int32_t shader = CreateShaderFromFile(WriteTexturedQuadShader().c_str(), 1, 0, GetGlobalShaderMacros());
    ASSERT_EQ(GetShader(shader)->ShaderCreatedAndReadyForUse, 1);
    const int32_t id = CreateRenderTargetTexture(16, 8);
    RenderTargetTexture* record = Record(id);
    ASSERT_NE(record->RenderTargetView, nullptr);
    EXPECT_STREQ(record->KeyName, L"");

    const float clear[4] = { 0.0f, 1.0f, 0.0f, 1.0f };
    RENDER_LOCK();
    BeginRenderToTargetTexture(record, clear);
    // The target is 16 wide and the viewport 8, so the quad covers columns 0 to 7 and the clear
    // colour remains in columns 8 to 15.
    const D3D11_VIEWPORT leftHalf = { 0.0f, 0.0f, 8.0f, 8.0f, 0.0f, 1.0f };
    GetRenderDevice()->Context->RSSetViewports(1, &leftHalf);
    GetRenderDevice()->Context->PSSetShaderResources(0, 1, GetTextureView(texture));
    DrawTexturedQuad(shader);
    RENDER_UNLOCK();

    SaveRenderTargetTextureToFile(record, L"Target.png", RTT_FILE_PNG);
    SaveRenderTargetTextureToFile(record, L"Target.bmp", RTT_FILE_BMP);
    SaveRenderTargetTextureToFile(record, L"Target.dds", RTT_FILE_DDS);
    for (const wchar_t* file : { L"Target.png", L"Target.bmp" }) {
        SCOPED_TRACE(Narrow(file));
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> texels = ReadImageFile(file, &width, &height);
        ASSERT_EQ(width, 16u);
        ASSERT_EQ(height, 8u);
        EXPECT_EQ(texels[0], red);
        // A texel's index is row * 16 + column: 7 * 16 + 7 = 119 is the last red one in the bottom
        // row, 8 the first green one in the top row, and 127 the bottom right corner.
        EXPECT_EQ(texels[7 * 16 + 7], red);
        EXPECT_EQ(texels[8], green);
        EXPECT_EQ(texels[7 * 16 + 15], green);
    }
    const int32_t saved = LoadTexture(L"Target.dds", TS_TEXTURE2D, 0);
    EXPECT_EQ(GetTextureSize(saved).x, 16.0f);
    // Compared with the view of texture 0, to show that the saved DDS file was given a view of its
    // own.
    EXPECT_NE(*GetTextureView(saved), *GetTextureView(0));
    ReleaseTexture(saved);
    ReleaseTexture(texture);
    ReleaseRenderTargetTexture(record);
}

}  // namespace
