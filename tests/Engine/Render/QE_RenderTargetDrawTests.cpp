/*
 * Draws into render targets on a real Direct3D 11 device, copies the result back to the CPU and
 * compares single texels with values worked out by hand. Texels are 32-bit with red in the lowest
 * byte, so opaque red reads 0xff0000ff and opaque blue 0xffff0000. A render target's id is its
 * slot plus 100000, which is why the tests subtract that number to reach the record. The later
 * tests build chains of levels by hand and set the pipeline state themselves; their direct calls
 * on the shared context stand between RENDER_LOCK and RENDER_UNLOCK.
 */
#include "QE_RenderTargetDraw.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The comma expression exists for its side effect: the device environment is registered during
// static initialisation, before the tests run.
const auto Environment = (AddTestDeviceEnvironment(L"Render target drawing test", true), 0);

// As a factor of one in each channel it leaves the drawn texels as they are.
const float White[4] = { 1, 1, 1, 1 };

// The render target list is set up once for the whole suite, not per test. Targets are looked up
// by name and no test releases its own, so each test uses names of its own.
class TargetDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitRenderTargetTextures(); }
    static void TearDownTestSuite()
    {
        ReleaseRenderTargetTextures();
        ReleaseRenderTargetDrawing();
    }

    // A 64 x 32 texture whose every texel differs from its neighbours.
    static int32_t PatternTexture(std::vector<uint32_t>* texels)
    {
        // Fills texels with the CPU copy of the picture and returns the texture's id, which the
        // caller releases. Any earlier content of the vector is dropped.
        DdsFileDesc desc;
        desc.Width = 64;
        desc.Height = 32;
        texels->clear();
        for (uint32_t y = 0; y < 32; y++) {
            for (uint32_t x = 0; x < 64; x++) {
                // Red is x * 4, green y * 8 and blue a mix of both, kept to 8 bits. Texel (40, 8)
                // has red 160, green 64 and blue (280 + 104) & 255 = 128, so it is 0xff8040a0.
                texels->push_back(0xff000000u | (x * 4) | ((y * 8) << 8) | (((x * 7 + y * 13) & 255) << 16));
            }
        }
        WriteDataFile(L"TargetFixtures\\Pattern.dds", MakeDdsFile(desc, *texels));
        return LoadTexture(L"TargetFixtures\\Pattern.dds", TS_TEXTURE2D, 0);
    }

    static std::vector<uint32_t> Read(RenderTargetTexture* target)
    {
        // The size is dropped because the callers know it; they find texel (x, y) at y * width +
        // x.
        uint32_t width = 0, height = 0;
        return ReadTexels(target->Texture, &width, &height);
    }
};

}   // namespace

// With a white colour and blending off the copy reproduces the source texel for texel.
TEST_F(TargetDrawing, CopyReproducesTheSource)
{
    ASSERT_TRUE(HasTestDevice());
    std::vector<uint32_t> source;
    const int32_t texture = PatternTexture(&source);
    ASSERT_GE(texture, 0);
    const int32_t id = GetOrCreateRenderTargetTexture(64, 32, L"CopyTarget", RENDER_TARGET_DEFAULT_FORMAT);
    RenderTargetTexture* target = GetRenderTargetTextureSt(id - 100000);
    ASSERT_NE(nullptr, target);
    // The edges are given as left, right, top, bottom. Source and target have the same size, so
    // one texel falls on one pixel and an exact comparison is possible.
    const TargetRect whole = { 0, 64, 0, 32 };
    DrawIntoRenderTargetTexture(target, 1, -1, texture, whole, whole, 0, 0, 0, White);
    const std::vector<uint32_t> copied = Read(target);
    // The sizes have to match before the loop, which indexes both lists by the source's length.
    ASSERT_EQ(source.size(), copied.size());
    for (size_t i = 0; i < source.size(); i++) {
        ASSERT_EQ(source[i], copied[i]) << "texel " << i % 64 << ", " << i / 64;
    }

    // And a copy of that target into a second one, by its render target id.
    const int32_t second = GetOrCreateRenderTargetTexture(64, 32, L"CopyTarget2", RENDER_TARGET_DEFAULT_FORMAT);
    RenderTargetTexture* again = GetRenderTargetTextureSt(second - 100000);
    // The source is now a render target's id where the first draw took a loaded texture's; the
    // same parameter accepts both.
    DrawIntoRenderTargetTexture(again, 1, -1, id, whole, whole, 0, 0, 0, White);
    EXPECT_EQ(source, Read(again));
    ReleaseTexture(texture);
}

// A quarter turn about the target's centre moves the top half onto the right half; a
// tint scales the texels; the clear flag empties what lies outside the quad.
TEST_F(TargetDrawing, RotationTintAndClear)
{
    ASSERT_TRUE(HasTestDevice());
    std::vector<uint32_t> source;
    const int32_t texture = PatternTexture(&source);
    // The target is twice as high as the pattern, so half of it stays outside the quad and can
    // show the clear.
    const int32_t id = GetOrCreateRenderTargetTexture(64, 64, L"TurnTarget", RENDER_TARGET_DEFAULT_FORMAT);
    RenderTargetTexture* target = GetRenderTargetTextureSt(id - 100000);
    ASSERT_NE(nullptr, target);
    const TargetRect sourceRect = { 0, 64, 0, 32 };
    const TargetRect topHalf = { 0, 64, 0, 32 };
    struct Case {
        float    Angle;
        uint32_t X, Y;                         // a texel the quad covers
        uint32_t EmptyX, EmptyY;               // one it leaves cleared
    };
    // The second angle is a quarter turn about (32, 32). The point (32, 8) lies 24 above that
    // centre and moves to 24 right of it, (56, 32); the left half, with (8, 32), is then
    // uncovered.
    const Case cases[] = { { 0.0f, 32, 8, 32, 56 }, { 1.5707964f, 56, 32, 8, 32 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        DrawIntoRenderTargetTexture(target, 1, -1, texture, sourceRect, topHalf, 32, 32, c.Angle, White);
        const std::vector<uint32_t> texels = Read(target);
        // The pattern is opaque everywhere, so alpha alone tells a covered texel from a cleared
        // one, whichever source texel landed there.
        EXPECT_EQ(0xff000000u, texels[c.Y * 64 + c.X] & 0xff000000u);
        EXPECT_EQ(0u, texels[c.EmptyY * 64 + c.EmptyX]);
    }
    const float half[4] = { 0.5f, 0.5f, 0.5f, 1.0f };
    DrawIntoRenderTargetTexture(target, 1, -1, texture, sourceRect, topHalf, 0, 0, 0, half);
    const std::vector<uint32_t> tinted = Read(target);
    // Source and target are both 64 wide and the quad is not turned, so the same index names the
    // same texel in both lists.
    const uint32_t original = source[8 * 64 + 40];
    const uint32_t shaded = tinted[8 * 64 + 40];
    for (int shift : { 0, 8, 16 }) {
        const int expected = (int)((original >> shift) & 255) / 2;
        // Texel (40, 8) should go from 160, 64, 128 to 80, 32, 64. One step of tolerance allows
        // for the integer division cutting off where the device rounds.
        EXPECT_NEAR(expected, (int)((shaded >> shift) & 255), 1) << shift;
    }
    ReleaseTexture(texture);
}

// Source ids give their view's size: the scene colour uses the source rectangle's own
// far edges, the reserved view and offset slots count as 128 x 128.
TEST_F(TargetDrawing, SourceRectangles)
{
    std::vector<uint32_t> source;
    const int32_t texture = PatternTexture(&source);
    // Source is a rectangle in texels, Texture the same rectangle as fractions of the view's size.
    struct Case {
        int32_t    Id;
        TargetRect Source;
        TargetRect Texture;
    };
    // The last case divides by the pattern's 64 x 32: 32 / 64 = 0.5 and 32 / 32 = 1. The case
    // before it divides by 128: 64 / 128 = 0.5 and 32 / 128 = 0.25.
    const Case cases[] = {
        { -1, { 0, 640, 0, 360 }, { 0, 1, 0, 1 } },
        { 99999, { 0, 128, 0, 128 }, { 0, 1, 0, 1 } },
        { 200000 + texture, { 0, 64, 32, 128 }, { 0, 0.5f, 0.25f, 1 } },
        { texture, { 0, 32, 0, 32 }, { 0, 0.5f, 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        // Starting from zeros, a lookup that wrote nothing would fail on the right and bottom
        // edges, which are nonzero in each case.
        TargetRect t = {};
        LookupSourceRect(c.Id, c.Source, &t);
        EXPECT_FLOAT_EQ(c.Texture.Left, t.Left);
        EXPECT_FLOAT_EQ(c.Texture.Right, t.Right);
        EXPECT_FLOAT_EQ(c.Texture.Top, t.Top);
        EXPECT_FLOAT_EQ(c.Texture.Bottom, t.Bottom);
    }
    ReleaseTexture(texture);
}

// The brush writes both blend targets inside its rectangle from the copies of their old
// weights and leaves them unchanged elsewhere; the masks are made on the first stroke.
TEST_F(TargetDrawing, TerrainStampPaintsBothBlendTargets)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    const int32_t b0 = GetOrCreateRenderTargetTexture(1024, 1024, L"Blend_0", RENDER_TARGET_DEFAULT_FORMAT);
    const int32_t b1 = GetOrCreateRenderTargetTexture(1024, 1024, L"Blend_1", RENDER_TARGET_DEFAULT_FORMAT);
    RenderTargetTexture* blend0 = GetRenderTargetTextureSt(b0 - 100000);
    RenderTargetTexture* blend1 = GetRenderTargetTextureSt(b1 - 100000);
    // The stroke names no target of its own; it paints the pair set here, so this has to come
    // before StampTerrainMask.
    InitRenderTargetPair(GetTerrainPaintTargets(), blend0, blend1);
    // Blue and alpha at one read back as 0xffff0000, the value expected wherever the brush does
    // not reach.
    const float start[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(blend0->RenderTargetView, start);
    device->Context->ClearRenderTargetView(blend1->RenderTargetView, start);
    RENDER_UNLOCK();
    // This holds just until the first stroke, so it has to be checked before the stamp.
    EXPECT_EQ(-1, GetTerrainMaskId(0));
    const int32_t brush = LoadTexture(L"MorvaData\\Textures\\White.dds", TS_TEXTURE2D, 0);
    const float red[4] = { 1, 0, 0, 1 };
    StampTerrainMask(brush, { 0, 4, 0, 4 }, { 256, 512, 256, 512 }, red, 1.0f, 0.0f);
    EXPECT_GE(GetTerrainMaskId(0), 100000);
    EXPECT_GE(GetTerrainMaskId(1), 100000);
    const std::vector<uint32_t> painted0 = Read(blend0);
    const std::vector<uint32_t> painted1 = Read(blend1);
    struct Case {
        uint32_t X, Y, Blend0, Blend1;
    };
    // (384, 384) is the middle of the painted square: the first target takes the red weight and
    // the second is emptied. (100, 100) is outside on both axes, (600, 384) on x alone, which
    // catches a stroke that runs on along its rows.
    const Case cases[] = { { 384, 384, 0xff0000ffu, 0u }, { 100, 100, 0xffff0000u, 0xffff0000u },
                           { 600, 384, 0xffff0000u, 0xffff0000u } };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Blend0, painted0[c.Y * 1024 + c.X]) << c.X << ", " << c.Y;
        EXPECT_EQ(c.Blend1, painted1[c.Y * 1024 + c.X]) << c.X << ", " << c.Y;
    }
    ReleaseTexture(brush);
}

// A pass chain started at its level count draws nothing.
TEST_F(TargetDrawing, PassChainFromItsEndDrawsNothing)
{
    // The chain has no levels, so a first level of 0 is already its end, and the missing shader,
    // constants and callback are not needed.
    RenderTargetChain chain = {};
    // The counter runs on across tests, so only its change is compared.
    const int32_t before = QEngine->DrawCallCounter;
    RenderFullScreenPasses(&chain, 0, -1, nullptr, nullptr, nullptr);
    EXPECT_EQ(before, QEngine->DrawCallCounter);
    EXPECT_EQ(0, ResolveRenderTargetTo(&chain, nullptr, 28));
}

namespace {

// A pass shader for the chains: the level's colour from the constants, plus half of the
// level before it (slot 2). Vertex type XYZUV.
const char PassShader[] =
    "cbuffer Pass : register(b0) { float4 g_Colour; };\n"
    "Texture2D g_Previous : register(t2);\n"
    "struct VS_INPUT { float3 Position : POSITION; float2 TexCoord : TEXCOORD0; };\n"
    "float4 VS(VS_INPUT input) : SV_POSITION { return float4(input.Position, 1.0); }\n"
    "float4 PS(float4 position : SV_POSITION) : SV_Target\n"
    "{ return g_Colour + 0.5 * g_Previous.Load(int3(0, 0, 0)); }\n";

struct PassCall {
    int32_t Width, Height, Level;
};
// The callback is a plain function that can't carry a list along, so its calls are recorded here.
// Each case clears the list before it draws.
std::vector<PassCall> PassCalls;

// data is the four-float block the test hands to RenderFullScreenPasses; its 16 bytes fill the
// shader's g_Colour. Level 0 becomes opaque red and later levels opaque green.
void ColourOfLevel(int32_t width, int32_t height, int32_t level, void* data)
{
    PassCalls.push_back({ width, height, level });
    float* colour = static_cast<float*>(data);
    colour[0] = level == 0 ? 1.0f : 0.0f;
    colour[1] = level == 0 ? 0.0f : 1.0f;
    colour[2] = 0.0f;
    colour[3] = 1.0f;
}

}   // namespace

// A chain of two levels: the callback gives each level its colour before it is drawn,
// each level reads the one before it, and a chain without the enabled flag draws with
// the plain four-vertex call. Started at level 1 only that level is drawn.
TEST_F(TargetDrawing, PassChainDrawsEachLevel)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    WriteFileBytes(L"ChainPass.fx", PassShader);
    const int32_t shader = CreateShaderFromFile(L"ChainPass.fx", VD_XYZUV, 0, GetGlobalShaderMacros());
    ASSERT_NE(nullptr, GetShader(shader)->PixelShader);
    D3D11_BUFFER_DESC desc = {};
    // One float4. Direct3D 11 wants constant buffer sizes in multiples of 16 bytes.
    desc.ByteWidth = 16;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    ID3D11Buffer* constants = nullptr;
    ASSERT_EQ(S_OK, device->Device->CreateBuffer(&desc, nullptr, &constants));

    struct Case {
        uint8_t  Enabled;
        int32_t  First;
        uint32_t Level0, Level1;               // texels after the passes
        size_t   Calls;
    };
    // Half of red is 0.5 x 255 = 127.5, which is stored as 0x80, the lowest byte of 0xff00ff80.
    // With nothing bound to slot 2 a load gives zero, so the first level drawn shows its plain
    // colour.
    const Case cases[] = {
        { 0, 0, 0xff0000ffu, 0xff00ff80u, 2 },   // level 1: green plus half of red (alpha 1 + 0.5 saturates)
        { 1, 0, 0xff0000ffu, 0xff00ff80u, 2 },
        { 0, 1, 0xff000000u, 0xff00ff00u, 1 },   // level 0 untouched (cleared black), level 1 reads nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Enabled * 10 + c.First);
        RenderTargetChain chain = {};
        chain.Enabled = c.Enabled;
        // Each level has half the side of the one before: level 0 is 32 x 32 and level 1 is 16 x
        // 16.
        for (int32_t side : { 32, 16 }) {
            GpuResourceRecord* level = new GpuResourceRecord();
            CreateGpuResourceTarget(level, side, side, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
            chain.Levels.Add(level);
        }
        const float black[4] = { 0, 0, 0, 1 };
        float colour[4] = {};
        PassCalls.clear();
        const int32_t draws = QEngine->DrawCallCounter;
        RENDER_LOCK();
        ID3D11DeviceContext* context = device->Context;
        for (uint32_t i = 0; i < 2; i++) {
            context->ClearRenderTargetView(chain.Levels[i]->RenderTargetView, black);
        }
        ID3D11ShaderResourceView* none = nullptr;
        // Slot 2 is the shader's g_Previous. It is emptied so that the first pass drawn reads zero
        // and not a texture left bound earlier.
        context->PSSetShaderResources(2, 1, &none);
        // 20 bytes are three position floats and two texture coordinates, matching VS_INPUT.
        const UINT stride = 20, offset = 0;
        context->IASetVertexBuffers(0, 1, &device->QuadBVertexBuffer, &stride, &offset);
        context->IASetIndexBuffer(device->QuadBIndexBuffer, DXGI_FORMAT_R32_UINT, 0);
        // The topology has to fit the draw call the chain will make: indexed triangles when it is
        // enabled, a strip over the four vertices when not.
        context->IASetPrimitiveTopology(c.Enabled ? D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST
                                                  : D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
        // Without blending the shader's output replaces the cleared colour; otherwise the exact
        // texel values below would not hold.
        context->OMSetBlendState(nullptr, nullptr, 0xffffffff);
        context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
        context->RSSetState(device->g_pRasterizerBothSide);
        context->PSSetConstantBuffers(0, 1, &constants);
        chain.ClearColor[3] = 1.0f;
        RenderFullScreenPasses(&chain, c.First, shader, constants, colour, ColourOfLevel);
        // The levels are unbound as target and as shader input before they are read back and
        // released.
        context->OMSetRenderTargets(0, nullptr, nullptr);
        context->PSSetShaderResources(2, 1, &none);
        RENDER_UNLOCK();
        // Each pass counts as one draw, so a chain started at level 1 raises the counter by 1 and
        // a whole one by 2.
        EXPECT_EQ(draws + (int32_t)c.Calls, QEngine->DrawCallCounter);
        ASSERT_EQ(c.Calls, PassCalls.size());
        // Whatever the first level, the last pass is level 1 with its side of 16.
        EXPECT_EQ(16, PassCalls.back().Width);
        EXPECT_EQ(1, PassCalls.back().Level);
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> level0 = ReadTexels(chain.Levels[0]->Texture, &width, &height);
        // The index is the middle texel, row 16 and column 16 of a 32-wide level; level 1 uses row
        // 8 and column 8 of 16.
        EXPECT_EQ(c.Level0, level0[16 * 32 + 16]);
        const std::vector<uint32_t> level1 = ReadTexels(chain.Levels[1]->Texture, &width, &height);
        EXPECT_EQ(c.Level1, level1[8 * 16 + 8]);
        for (uint32_t i = 0; i < 2; i++) {
            ReleaseGpuObjects(chain.Levels[i]);
        }
    }
    constants->Release();
    KillShader(shader);
}

namespace {

// One mip of a texture through a staging copy, 8-bit RGBA texels row after row.
std::vector<uint32_t> ReadMip(ID3D11Texture2D* texture, uint32_t mip, uint32_t* side)
{
    RenderDevice* device = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    // A mip halves each side and stops at 1, so a 32-wide texture gives 8 for mip 2.
    const uint32_t width = std::max(1u, desc.Width >> mip), height = std::max(1u, desc.Height >> mip);
    desc.Width = width;
    desc.Height = height;
    desc.MipLevels = 1;
    // A staging texture is the kind the CPU can map for reading; it may have no bind flags, so
    // those taken over from the source's description are cleared.
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    desc.SampleDesc.Count = 1;
    desc.SampleDesc.Quality = 0;
    std::vector<uint32_t> texels;
    ID3D11Texture2D* staging = nullptr;
    if (FAILED(device->Device->CreateTexture2D(&desc, nullptr, &staging))) {
        return texels;
    }
    RENDER_LOCK();
    // In a texture that is no array the subresource number is the mip number; the copy has one
    // mip, its subresource 0.
    device->Context->CopySubresourceRegion(staging, 0, 0, 0, 0, texture, mip, nullptr);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    // Map waits until the device has finished the copy, so the texels read are the final ones.
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        for (uint32_t y = 0; y < height; y++) {
            // The device may pad its rows, so each row is found through RowPitch and not through
            // width * 4.
            const uint32_t* row = reinterpret_cast<const uint32_t*>((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
            texels.insert(texels.end(), row, row + width);
        }
        device->Context->Unmap(staging, 0);
    }
    RENDER_UNLOCK();
    staging->Release();
    *side = width;
    return texels;
}

}   // namespace

// The pass chains' levels are single-sample: each is copied into its mip of the whole
// texture (a resolve of them is refused by the device and left the mips as they were).
TEST_F(TargetDrawing, SingleSampleChainLevelsReachTheirMips)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    RenderTargetChain chain = {};
    // The last argument gives the whole texture three mips, of 32, 16 and 8, one for each level
    // made below.
    CreateGpuResourceTarget(&chain.Whole, 32, 32, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 3);
    ASSERT_NE(nullptr, chain.Whole.Texture);
    const float colours[3][4] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 } };
    const uint32_t expected[3] = { 0xff0000ffu, 0xff00ff00u, 0xffff0000u };
    const float grey[4] = { 0.5f, 0.5f, 0.5f, 1.0f };
    RENDER_LOCK();
    // Grey is none of the expected colours, so a top mip that was not filled would be noticed.
    device->Context->ClearRenderTargetView(chain.Whole.RenderTargetView, grey);
    RENDER_UNLOCK();
    int32_t side = 32;
    // side halves along with i, which keeps level i the size of mip i: 32, 16, 8.
    for (int i = 0; i < 3; i++, side /= 2) {
        GpuResourceRecord* level = new GpuResourceRecord();
        CreateGpuResourceTarget(level, side, side, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
        ASSERT_NE(nullptr, level->Texture);
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(level->RenderTargetView, colours[i]);
        RENDER_UNLOCK();
        chain.Levels.Add(level);
    }
    ResolveRenderTargets(&chain);
    for (uint32_t mip = 0; mip < 3; mip++) {
        uint32_t width = 0;
        const std::vector<uint32_t> texels = ReadMip(chain.Whole.Texture, mip, &width);
        ASSERT_EQ((size_t)width * width, texels.size()) << "mip " << mip;
        EXPECT_EQ(32u >> mip, width);
        // The middle index begins the middle row (512 is row 16 of a 32-wide mip), and front() is
        // the top left corner.
        EXPECT_EQ(expected[mip], texels[texels.size() / 2]) << "mip " << mip;
        EXPECT_EQ(expected[mip], texels.front()) << "mip " << mip;
    }
    // The loop still reads the records, so it has to run before the list deletes them.
    for (uint32_t i = 0; i < chain.Levels.ElementNum(); i++) {
        ReleaseGpuObjects(chain.Levels[i]);
    }
    chain.Levels.DeleteAllPointers();
    ReleaseGpuObjects(&chain.Whole);
}
