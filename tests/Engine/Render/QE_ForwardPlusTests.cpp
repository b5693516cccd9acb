/*
 * Runs forward+ light culling on a Direct3D 11 test device and compares the tile grid, light block
 * and index lists with hand-worked results. The manager and the set of visible lights are shared
 * by the tests, so each test initialises the manager for its own size and releases it, and those
 * that set lights empty the set again. For culling, the inverse projection and the lights are set
 * first, then the tile frustums are generated, then the lights are culled. ReadBack brings the GPU
 * results to the CPU.
 */
#include "QE_ForwardPlus.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The comma expression calls the function for its effect during static initialisation and gives
// the constant the value 0, whatever the function returns.
const auto Environment = (AddTestDeviceEnvironment(L"Forward plus test", true), 0);

// The bytes of a GPU resource, through a staging copy.
std::vector<uint8_t> ReadBack(ID3D11Resource* resource, bool texture, UINT* rowPitch = nullptr)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11Resource* staging = nullptr;
    UINT bytes = 0;
    if (texture) {
        D3D11_TEXTURE2D_DESC desc;
        static_cast<ID3D11Texture2D*>(resource)->GetDesc(&desc);
        // The CPU can read a staging resource through Map, but creating one with bind flags fails,
        // so they are cleared along with the change of usage.
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        ID3D11Texture2D* copy = nullptr;
        device->Device->CreateTexture2D(&desc, nullptr, &copy);
        staging = copy;
    } else {
        D3D11_BUFFER_DESC desc;
        static_cast<ID3D11Buffer*>(resource)->GetDesc(&desc);
        bytes = desc.ByteWidth;
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        desc.MiscFlags = 0;
        ID3D11Buffer* copy = nullptr;
        device->Device->CreateBuffer(&desc, nullptr, &copy);
        staging = copy;
    }
    std::vector<uint8_t> result;
    // A failed creation gives an empty result, which the callers catch by asserting on its size.
    if (!staging) {
        return result;
    }
    // The immediate context is not thread-safe, so copy, map and unmap stay under one lock.
    RENDER_LOCK();
    device->Context->CopyResource(staging, resource);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    // Without the do-not-wait flag Map blocks until the GPU has finished the copy.
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        if (texture) {
            D3D11_TEXTURE2D_DESC desc;
            static_cast<ID3D11Texture2D*>(staging)->GetDesc(&desc);
            // Rows may be padded, so the size is RowPitch x Height, and a caller needs rowPitch to
            // find the start of a row.
            bytes = mapped.RowPitch * desc.Height;
            if (rowPitch) {
                *rowPitch = mapped.RowPitch;
            }
        }
        // The bytes are copied out before Unmap, after which pData is no longer valid.
        result.assign((const uint8_t*)mapped.pData, (const uint8_t*)mapped.pData + bytes);
        device->Context->Unmap(staging, 0);
    }
    RENDER_UNLOCK();
    staging->Release();
    return result;
}

ForwardPlusLight Light(float x, float y, float z, float radius)
{
    ForwardPlusLight light = {};
    light.Color[0] = light.Color[1] = light.Color[2] = light.Color[3] = 1.0f;
    light.ViewPosition[0] = x;
    light.ViewPosition[1] = y;
    light.ViewPosition[2] = z;
    light.ViewPosition[3] = 1.0f;
    light.Radius = radius;
    light.Flags = 3;                           // the type bits are cleared when written
    return light;
}

}   // namespace

// The tile grid of a render-target size.
TEST(ForwardPlus, TilesFollowTheSize)
{
    ASSERT_TRUE(HasTestDevice());
    struct Case {
        int32_t Width, Height, Columns, Rows, GroupsX, GroupsY;
    };
    // Tiles are 16 pixels wide and high, rounded up: 1080 / 16 = 67.5 gives 68 rows. Frustum
    // groups cover 16 x 16 tiles, also rounded up: 120 / 16 = 7.5 gives 8 and 68 / 16 = 4.25 gives
    // 5.
    const Case cases[] = { { 1920, 1080, 120, 68, 8, 5 }, { 64, 32, 4, 2, 1, 1 }, { 100, 50, 7, 4, 1, 1 } };
    ForwardPlusManager* m = GetForwardPlusManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        // The manager may still hold the resources of the previous size, so they are released
        // before the next Init.
        ReleaseForwardPlus(m);
        InitForwardPlus(m, c.Width, c.Height);
        EXPECT_EQ(c.Columns, m->TileColumns);
        EXPECT_EQ(c.Rows, m->TileRows);
        EXPECT_EQ(c.Columns * c.Rows, m->TileCount);
        // Each tile has room for 10 light indices: 120 x 68 tiles make 81600 entries.
        EXPECT_EQ(c.Columns * c.Rows * 10, m->IndexListLength);
        EXPECT_EQ(c.GroupsX, m->FrustumGroupsX);
        EXPECT_EQ(c.GroupsY, m->FrustumGroupsY);
        EXPECT_NE(nullptr, m->GridBSRV);
        EXPECT_NE(nullptr, m->IndexListBSRV);
        EXPECT_NE(nullptr, m->LightBlock);
    }
    ReleaseForwardPlus(m);
    EXPECT_EQ(nullptr, m->TileFrustums);
    EXPECT_EQ(nullptr, m->LightBlock);
    EXPECT_EQ(nullptr, m->DispatchParameters);
}

// The light block: at most 100 lights, each enabled with its trailing values; the rest
// default records with the enable bit cleared.
TEST(ForwardPlus, LightBlockHoldsTheVisibleLights)
{
    ASSERT_TRUE(HasTestDevice());
    ForwardPlusManager* m = GetForwardPlusManager();
    InitForwardPlus(m, 64, 32);
    // A dynamic constant buffer cannot be read back; a copy of its bytes can.
    D3D11_BUFFER_DESC desc;
    m->LightBlock->GetDesc(&desc);
    struct Case {
        int32_t Visible, Count;
    };
    // 150 lights are cut to 100. The empty case follows directly, so records left from the full
    // block would show up there.
    for (const Case& c : { Case{ 150, 100 }, Case{ 0, 0 }, Case{ 3, 3 } }) {
        SCOPED_TRACE(c.Visible);
        std::vector<ForwardPlusLight> lights;
        for (int32_t i = 0; i < c.Visible; i++) {
            lights.push_back(Light((float)i, 0, 10, 2));
        }
        SetVisibleDynamicLights(lights.data(), c.Visible);
        UpdateLightBlock(m);
        const std::vector<uint8_t> bytes = ReadBack(m->LightBlock, false);
        ASSERT_EQ((size_t)FORWARD_PLUS_LIGHT_BLOCK, bytes.size());
        ForwardPlusLightBlock block;
        // This reads sizeof(block) bytes, so the struct must not outgrow the
        // FORWARD_PLUS_LIGHT_BLOCK size asserted above.
        memcpy(static_cast<void*>(&block), bytes.data(), sizeof(block));
        EXPECT_EQ(c.Count, block.Count);
        for (int32_t i = 0; i < FORWARD_PLUS_MAX_LIGHTS; i++) {
            const ForwardPlusLight& light = block.Lights[i];
            if (i < c.Count) {
                // The lights go in with flags 3; bits 1 and 2 are cleared and the enable bit 4 is
                // set.
                ASSERT_EQ(4u, light.Flags) << i;
                ASSERT_FLOAT_EQ((float)i, light.ViewPosition[0]) << i;
                ASSERT_FLOAT_EQ(6.7f, light.Trailing[0]) << i;
            } else {
                ASSERT_EQ(0u, light.Flags) << i;
                ASSERT_FLOAT_EQ(1.0f, light.Radius) << i;
                ASSERT_FLOAT_EQ(0.5f, light.LastParameter) << i;
                ASSERT_FLOAT_EQ(1.23f, light.Trailing[0]) << i;
            }
        }
    }
    // The visible set outlives the test, so it is emptied for the tests that follow.
    SetVisibleDynamicLights(nullptr, 0);
    ReleaseForwardPlus(m);
}

// Under the test device the passes either run, and each tile lists exactly the lights
// that reach into it, or stay inert and say so once.
TEST(ForwardPlus, LightsAreCulledIntoTiles)
{
    ASSERT_TRUE(HasTestDevice());
    ForwardPlusManager* m = GetForwardPlusManager();
    InitForwardPlus(m, 64, 32);
    qeMatrix projection;
    MatrixPerspectiveFovLH(projection, 1.5707964f, 2.0f, 1.0f, 100.0f);
    qeMatrix inverse;
    InvertMatrix(inverse, projection);
    // Culling works in view space, so the inverse has to be in place before the tile frustums are
    // generated.
    SetForwardPlusInverseProjection(m, inverse);
    // In view space at z = 10 the view spans x -20..20 and y -10..10; tile (0, 0) is
    // x -20..-10, y 0..10 and tile (3, 1) is x 10..20, y -10..0.
    const ForwardPlusLight lights[3] = { Light(-15, 5, 10, 1), Light(15, -5, 10, 1), Light(0, 0, -10, 1) };
    SetVisibleDynamicLights(lights, 3);
    LogCapture log;
    RENDER_LOCK();
    GenerateTileFrustums(m);
    CullLights(m);
    // The second pass must neither add to the lists of the first nor log the inert message again.
    CullLights(m);
    RENDER_UNLOCK();
    if (m->Inert) {
        EXPECT_EQ(1, log.Count("Forward+ light culling is inert"));
    } else {
        UINT pitch = 0;
        const std::vector<uint8_t> grid = ReadBack(m->GridB, true, &pitch);
        const std::vector<uint8_t> indexBytes = ReadBack(m->IndexListB, false);
        ASSERT_FALSE(grid.empty());
        ASSERT_EQ((size_t)m->IndexListLength * 4, indexBytes.size());
        const uint32_t* indices = reinterpret_cast<const uint32_t*>(indexBytes.data());
        auto cell = [&](int x, int y) {
            // Steps by the mapped pitch in bytes, not by the tile count; each texel then holds two
            // values, the list offset and the light count.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(grid.data() + (size_t)y * pitch);
            return std::make_pair(row[x * 2], row[x * 2 + 1]);
        };
        struct Case {
            int      X, Y;
            uint32_t Count;
            uint32_t Light;
        };
        const Case cases[] = { { 0, 0, 1, 0 }, { 3, 1, 1, 1 }, { 1, 0, 0, 0 }, { 2, 1, 0, 0 }, { 0, 1, 0, 0 } };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.X + 10 * c.Y);
            const auto value = cell(c.X, c.Y);
            // A tile's offset is fixed by its place and not by how many lights came before: tile
            // (3, 1) is number 7 and starts at 70, and empty tiles keep theirs.
            EXPECT_EQ((uint32_t)((c.Y * 4 + c.X) * 10), value.first);
            EXPECT_EQ(c.Count, value.second);
            // An empty tile's slots are not checked, so the Light column means nothing where Count
            // is 0.
            if (c.Count) {
                EXPECT_EQ(c.Light, indices[value.first]);
            }
        }
        EXPECT_FALSE(log.Contains("Forward+ light culling is inert"));
    }
    SetVisibleDynamicLights(nullptr, 0);
    ReleaseForwardPlus(m);
}
