/*
 * Checks the terrain paint brush in two stages: where a stamp lands in blend-map texels, and what
 * it does to the texel weights. The rectangle test is plain arithmetic and needs no device. The
 * painting tests draw on the test device into two 1024 x 1024 targets, which are handed over as
 * the paint target pair and then read back texel by texel. Both targets must be cleared to a known
 * ground before a stamp, because painting changes the weights already there.
 */
#include "QE_IngameEditorPaintBrush.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Terrain paint brush test", true), 0);

// The stamp's rectangle is centred within a texel of where the terrain shading reads the
// blend maps for the clicked point (x + 576, 448 - z), 2 x radius across.
TEST(TerrainPaint, TheStampCentresOnTheTexelTheShadingReads)
{
    // First case traced: x -566.3 + 576 = 9.7 and 448 - 330.3 = 117.7, so a radius of 10 gives a
    // 20 x 20 rectangle centred within one texel of (9.7, 117.7).
    struct Case { int32_t Column, Row; float X, Z, Radius; } cases[] = {
        { 0, 0, -566.3f, 330.3f, 10.0f }, { 3, 4, -150.6f, -128.2f, 4.0f }, { 7, 7, 440.1f, -570.9f, 20.0f },
        { 4, 2, 0.5f, 200.5f, 1.0f },
    };
    for (const Case& c : cases) {
        TerrainChunk chunk;
        chunk.Column = c.Column;
        chunk.Row = c.Row;
        chunk.X0 = -576.0f + 128.0f * (float)c.Column;
        // Rows count towards smaller z and Z0 is the chunk's low z edge: row 4 gives -192, and
        // that case's z of -128.2 lies between -192 and -64.
        chunk.Z0 = 320.0f - 128.0f * (float)c.Row;
        const TargetRect r = TerrainPaintRectangle(qeFloat3(c.X, 0.0f, c.Z), chunk, c.Radius);
        EXPECT_NEAR(c.X + 576.0f, 0.5f * (r.Left + r.Right), 1.0f) << c.X;
        EXPECT_NEAR(448.0f - c.Z, 0.5f * (r.Top + r.Bottom), 1.0f) << c.Z;
        EXPECT_FLOAT_EQ(2.0f * c.Radius, r.Right - r.Left);
        EXPECT_FLOAT_EQ(2.0f * c.Radius, r.Bottom - r.Top);
    }
    // At the map's corner the rectangle reaches past the edge.
    TerrainChunk corner;
    corner.X0 = -576.0f;
    corner.Z0 = 320.0f;
    // This point maps to texel (0, 0), so the radius of 10 puts the left and top edges near -10.
    // The rectangle must come back unclamped, or the stamp would shift or shrink at the border.
    const TargetRect r = TerrainPaintRectangle(qeFloat3(-576.0f, 0.0f, 448.0f), corner, 10.0f);
    EXPECT_LT(r.Left, 0.0f);
    EXPECT_LT(r.Top, 0.0f);
}

class PaintTargets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitRenderTargetTextures(); }
    static void TearDownTestSuite()
    {
        ReleaseRenderTargetTextures();
        ReleaseRenderTargetDrawing();
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        RenderDevice* device = GetRenderDevice();
        // The returned id is offset by 100000 from the index that the structure lookup takes.
        Blend0 = GetRenderTargetTextureSt(GetOrCreateRenderTargetTexture(1024, 1024, L"Blend_0", RENDER_TARGET_DEFAULT_FORMAT) - 100000);
        Blend1 = GetRenderTargetTextureSt(GetOrCreateRenderTargetTexture(1024, 1024, L"Blend_1", RENDER_TARGET_DEFAULT_FORMAT) - 100000);
        ASSERT_NE(nullptr, Blend0);
        ASSERT_NE(nullptr, Blend1);
        InitRenderTargetPair(GetTerrainPaintTargets(), Blend0, Blend1);
        // All grass.
        const float grass[4] = { 1.0f, 0.0f, 0.0f, 0.0f };
        // The six layer weights span both targets: layers 0 to 3 are Blend0's red, green, blue and
        // alpha, layers 4 and 5 are Blend1's red and green. Grass is layer 0, so a cleared texel
        // reads 0x000000ff in Blend0 and 0 in Blend1.
        const float none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(Blend0->RenderTargetView, grass);
        device->Context->ClearRenderTargetView(Blend1->RenderTargetView, none);
        RENDER_UNLOCK();
    }
    static uint32_t At(RenderTargetTexture* target, uint32_t x, uint32_t y)
    {
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> texels = ReadTexels(target->Texture, &width, &height);
        return texels[y * width + x];
    }
    RenderTargetTexture* Blend0 = nullptr;
    RenderTargetTexture* Blend1 = nullptr;
};

// Each layer raises its own channel inside the brush's disc and lowers the others; the
// disc's outside and the rest of the map keep their weights.
TEST_F(PaintTargets, EachLayerPaintsItsOwnChannelInsideTheBrush)
{
    const int32_t brush = LoadTexture(L"Data\\Textures\\Brushes\\BrushRound.dds", TS_TEXTURE2D, 0);
    ASSERT_GE(brush, 0);
    // Texels in RGBA byte order read back as 0xAABBGGRR.
    struct Case { int32_t Layer; uint32_t Blend0, Blend1; } cases[] = {
        { 1, 0x0000ff00u, 0x00000000u }, { 3, 0xff000000u, 0x00000000u },
        { 4, 0x00000000u, 0x000000ffu }, { 5, 0x00000000u, 0x0000ff00u },
    };
    for (const Case& c : cases) {
        // Clears both maps back to grass, since each case expects to start from there and not from
        // the previous layer's paint.
        SetUp();
        const TargetRect source = { 0, 128, 0, 128 };
        // The order is left, right, top, bottom: a 64 x 64 stamp centred on (332, 532). Texel
        // (301, 501) is about 44 from that centre, beyond the disc's radius of 32.
        const TargetRect destination = { 300, 364, 500, 564 };
        ASSERT_TRUE(PaintTerrainBlendMaps(brush, source, destination, qeFloat2(0, 0), 0.0f, qeFloat4(1, 1, 1, 1), 1.0f,
                                          c.Layer));
        EXPECT_EQ(c.Blend0, At(Blend0, 332, 532)) << c.Layer;
        EXPECT_EQ(c.Blend1, At(Blend1, 332, 532)) << c.Layer;
        // The corner of the stamp lies outside the round brush, and far away nothing moves.
        EXPECT_EQ(0x000000ffu, At(Blend0, 301, 501)) << c.Layer;
        EXPECT_EQ(0x000000ffu, At(Blend0, 100, 100)) << c.Layer;
        EXPECT_EQ(0x00000000u, At(Blend1, 301, 501)) << c.Layer;
    }
    ReleaseTexture(brush);
}

TEST_F(PaintTargets, ALayerOutsideTheGroundTexturesPaintsNothing)
{
    const int32_t brush = LoadTexture(L"Data\\Textures\\Brushes\\BrushSquare.dds", TS_TEXTURE2D, 0);
    // -1 and 6 are the nearest values on either side of the valid layers 0 to 5.
    for (int32_t layer : { -1, 6, 40 }) {
        // A new capture per layer, so an earlier layer's error line cannot satisfy this one's
        // check.
        LogCapture log;
        EXPECT_FALSE(PaintTerrainBlendMaps(brush, { 0, 128, 0, 128 }, { 0, 64, 0, 64 }, qeFloat2(0, 0), 0.0f,
                                           qeFloat4(1, 1, 1, 1), 1.0f, layer));
        EXPECT_TRUE(log.Contains("Error! PaintTerrainBlendMaps: layer")) << log.Text();
    }
    EXPECT_EQ(0x000000ffu, At(Blend0, 32, 32));
    ReleaseTexture(brush);
}

} // namespace
