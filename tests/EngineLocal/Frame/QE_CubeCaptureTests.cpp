/*
 * Checks the cube map capture on a Direct3D 11 device: its defaults, its recycled item list, the
 * creation of targets, the drawing into six faces and the refill done by the frame. Render draws
 * only when the capture is enabled and has a target; items are added first, and the item setters
 * then act on the one added last. Tests that draw share the render device's single capture object,
 * which the fixture prepares before and resets after each of them. Tests of plain state use a
 * local capture instead. Drawn faces are judged by copying their texels back to the CPU.
 */
#include "QE_CubeCapture.h"
#include "QE_EngineGlobal.h"
#include "QE_Render.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The comma operator drops the call's result and stores 0, so the environment is registered during
// static initialisation.
const auto Environment = (AddTestDeviceEnvironment(L"Cube capture test", true), 0);

// A side of 32 gives six mip levels (32, 16, 8, 4, 2, 1), so mip 5 is the single texel read
// further down.
const int32_t SIZE = 32;

// The texels of one face (0..5: +X, -X, +Y, -Y, +Z, -Z) at one mip level, 0xAABBGGRR.
std::vector<uint32_t> ReadFace(const CubeCaptureTarget* target, int32_t face, int32_t mip)
{
    RenderDevice* d = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc = {};
    target->Texture->GetDesc(&desc);
    // Each mip level halves the side: 32 >> 5 = 1.
    const UINT side = (UINT)target->Size >> mip;
    // The CPU can map a staging texture for reading, so one face at one mip level is copied into a
    // texture of just that size. The format is taken from the target because the copy needs
    // compatible formats.
    D3D11_TEXTURE2D_DESC staging = {};
    staging.Width = staging.Height = side;
    staging.MipLevels = 1;
    staging.ArraySize = 1;
    staging.Format = desc.Format;
    staging.SampleDesc.Count = 1;
    staging.Usage = D3D11_USAGE_STAGING;
    staging.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Texture2D* copy = nullptr;
    std::vector<uint32_t> texels;
    // An empty vector tells the caller that the face could not be read.
    if (FAILED(d->Device->CreateTexture2D(&staging, nullptr, &copy))) {
        return texels;
    }
    // The subresource number is mip + face * mip levels: the smallest mip of +Z in a 32 texel
    // target is 5 + 4 * 6 = 29.
    d->Context->CopySubresourceRegion(copy, 0, 0, 0, 0, target->Texture,
                                      D3D11CalcSubresource((UINT)mip, (UINT)face, desc.MipLevels), nullptr);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(d->Context->Map(copy, 0, D3D11_MAP_READ, 0, &mapped))) {
        for (UINT y = 0; y < side; y++) {
            // The driver may pad rows, so the step from row to row is RowPitch in bytes, not side
            // * 4.
            const uint32_t* row = (const uint32_t*)((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
            texels.insert(texels.end(), row, row + side);
        }
        d->Context->Unmap(copy, 0);
    }
    copy->Release();
    return texels;
}

// Counts texels with some colour. The mask drops the alpha byte, so opaque black, 0xFF000000, is
// not lit.
int LitTexels(const std::vector<uint32_t>& texels)
{
    int lit = 0;
    for (uint32_t t : texels) {
        lit += (t & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    return lit;
}

// Prepares the render device's shared capture for each test and puts it back to an idle state
// afterwards.
class CubeCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so without a device no
        // test goes on to draw.
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        Capture = GetRenderDevice()->CubemapCapture;
        ASSERT_EQ(Capture, GetCubeCapture()) << "the render core's capture is the one object";
        // The capture outlives the tests, so the shaders are created only while the number is
        // still negative and are then reused.
        if (Capture->GeometryShader < 0) {
            Capture->GeometryShader = CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderVertexGeometry.fx", VD_XYZNTUV,
                                                           0, GetGlobalShaderMacros());
            Capture->SunShader =
                CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderSuns.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
        }
        // Entries 0 and 1 are the first sun, its colour and its position; entries 2 and 3, the
        // second sun, are zeroed. They are set for every test because the frame's refill
        // overwrites them.
        Capture->Parameters[0] = qeFloat4(1.0f, 1.0f, 1.0f, 2.0f);
        Capture->Parameters[1] = qeFloat4(0.0f, 0.0f, 0.0f, 10.0f);
        Capture->Parameters[2] = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
        Capture->Parameters[3] = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }

    void TearDown() override
    {
        // Later tests would otherwise find a capture that still draws, with items whose meshes may
        // be gone. Tests do not release a target that they passed to SetTarget.
        Capture->Enabled = 0;
        Capture->ClearItems();
        Capture->SetTarget(nullptr);
        Capture->Centre = qeFloat3(0.0f, 0.0f, 0.0f);
    }

    uint32_t LoadCube()
    {
        const uint32_t id = CreateMesh(L"Data\\Shaders\\PBR\\Cube.mdl", true, false, 0, nullptr, nullptr, nullptr);
        // The mesh loads through a queue, so the id alone does not mean it can be drawn; the queue
        // is pumped until empty. EXPECT is used because the fatal ASSERT forms do not compile in a
        // function that returns a value.
        EXPECT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
        EXPECT_TRUE(IsMeshReady(id));
        return id;
    }

    // Borrowed from the render device, so the fixture never deletes it.
    CubeCapture* Capture = nullptr;
};

TEST_F(CubeCaptureTest, StartsDisabledWithoutATargetAndItsCamera)
{
    // A local object is used because the shared one has been changed by the fixture.
    CubeCapture fresh;
    EXPECT_EQ(0, fresh.Enabled);
    EXPECT_EQ(nullptr, fresh.Target);
    // This is 90 degrees in radians; six square views of that angle meet at their edges and cover
    // every direction.
    EXPECT_FLOAT_EQ(1.5707964f, fresh.FieldOfView);
    EXPECT_FLOAT_EQ(0.2f, fresh.NearPlane);
    EXPECT_FLOAT_EQ(1000.0f, fresh.FarPlane);
    EXPECT_EQ(-1, fresh.CurrentItem);
    EXPECT_EQ(0, fresh.UsedCount);
    EXPECT_FALSE(fresh.Render()) << "disabled";
    fresh.Enabled = 1;
    EXPECT_FALSE(fresh.Render()) << "no target";
}

// Items are recycled: a cleared list hands out its records again, reset to the defaults.
TEST_F(CubeCaptureTest, ItemsAreRecycledAndResetToTheirDefaults)
{
    CubeCapture capture;
    // These addresses are not real meshes. They serve only to be stored and compared, and must not
    // be dereferenced.
    QE_Mesh* a = (QE_Mesh*)0x10;
    QE_Mesh* b = (QE_Mesh*)0x20;
    capture.SetItemFlags(7);                   // no item yet: nothing to change
    capture.AddItem(a);
    // The setters apply to the item added last, so a gets rasterizer 0 and one id, while the flags
    // and the ids 5 and 6 go to b.
    capture.SetItemRasterizer(0);
    capture.AddItemIndex(0x00030002u);
    capture.AddItem(b);
    capture.SetItemFlags(CUBE_ITEM_CLEAR_DEPTH | CUBE_ITEM_CLEAR_COLOUR);
    capture.AddItemIndex(5u);
    capture.AddItemIndex(6u);
    ASSERT_EQ(2, capture.UsedCount);
    EXPECT_EQ(1, capture.CurrentItem);
    struct Expect {
        QE_Mesh* Mesh;
        int32_t  Rasterizer, Flags, Ids, FirstId;
    } expected[] = { { a, 0, 0, 1, 0x00030002 }, { b, 1, 3, 2, 5 } };
    // What was not set shows the defaults: rasterizer 1 for b, flags 0 for a, blend 8 for both.
    // The two clear flags together make 3.
    for (int i = 0; i < 2; i++) {
        const CubeCaptureItem* item = capture.Items[(uint32_t)i];
        EXPECT_EQ(expected[i].Mesh, item->Mesh) << i;
        EXPECT_EQ(expected[i].Rasterizer, item->Rasterizer) << i;
        EXPECT_EQ(expected[i].Flags, item->Flags) << i;
        EXPECT_EQ(8, item->Blend) << i;
        ASSERT_EQ(expected[i].Ids, item->InstanceIds.Size) << i;
        EXPECT_EQ((uint32_t)expected[i].FirstId, item->InstanceIds.Data[0]) << i;
    }
    // The pointer is kept to prove that the same record returns. Clearing resets only the
    // counters: the list still holds two records afterwards while just one is in use, and the
    // reused one must have lost its old ids and rasterizer.
    CubeCaptureItem* first = capture.Items[0];
    capture.ClearItems();
    EXPECT_EQ(0, capture.UsedCount);
    EXPECT_EQ(-1, capture.CurrentItem);
    EXPECT_EQ(first, capture.AddItem(b)) << "the first record again";
    EXPECT_EQ(2u, capture.Items.ElementNum()) << "no record allocated while one is free";
    EXPECT_EQ(1, first->Rasterizer);
    EXPECT_EQ(0, first->Flags);
    EXPECT_EQ(0, first->InstanceIds.Size);
    EXPECT_EQ(1, capture.UsedCount);
}

TEST_F(CubeCaptureTest, ATargetNeedsAPowerOfTwoSize)
{
    LogCapture log;
    // 0, 3 and 48 are not powers of two. 8192 is one and is still refused, so the size has an
    // upper limit too.
    for (int32_t size : { 0, 3, 48, 8192 }) {
        EXPECT_EQ(nullptr, CreateCubeCaptureTarget(size)) << size;
    }
    EXPECT_TRUE(log.Contains("Error! CreateCubeCaptureTarget size 48")) << log.Text();
    CubeCaptureTarget* target = CreateCubeCaptureTarget(SIZE);
    ASSERT_NE(nullptr, target);
    D3D11_TEXTURE2D_DESC desc = {};
    target->Texture->GetDesc(&desc);
    EXPECT_EQ(6u, desc.ArraySize);
    EXPECT_EQ(6u, desc.MipLevels);             // 32 down to 1
    // This target was never given to a capture, so the test releases it itself.
    ReleaseCubeCaptureTarget(target);
}

// A cube placed in front of the centre along +Z (in world units far from the origin, so
// the centre's offset matters) lights only the +Z face; the mipmaps carry it down; the
// render targets bound before come back.
TEST_F(CubeCaptureTest, AMeshInFrontOfTheCentreFillsOnlyItsFaceAndItsMipmaps)
{
    LogCapture log;
    const uint32_t id = LoadCube();
    MeshInstance* instance = GetMeshInstance(id);
    ASSERT_NE(nullptr, instance);
    instance->World.m[3][0] = 500.0f;
    instance->World.m[3][1] = 20.0f;
    // The cube's half side is 0.5, so its near side is at 300.7. That is beyond the near plane of
    // 0.2; a cube moved much closer would be clipped.
    instance->World.m[3][2] = 301.2f;   // its near side 0.7 from the centre
    // Set by hand, since no frame runs here to decide which instances are in view.
    instance->State.Visible = 1;
    instance->State.InView = 1;
    Capture->Centre = qeFloat3(500.0f, 20.0f, 300.0f);
    // The side of the cube that the capture sees faces -Z, so the sun has to stand on that side of
    // it to light it.
    Capture->Parameters[1] = qeFloat4(0.0f, 0.0f, -1000.0f, 10.0f);   // a sun behind the centre
    Capture->SetTarget(CreateCubeCaptureTarget(SIZE));
    ASSERT_NE(nullptr, Capture->Target);
    Capture->ClearItems();
    Capture->AddItem(GetMesh(id));
    Capture->SetItemRasterizer(2);
    Capture->AddItemIndex(id);
    Capture->Enabled = 1;

    // Gives the capture another bound target to restore once it has drawn its faces.
    SceneDrawTarget scene;
    ASSERT_HRESULT_SUCCEEDED(scene.Create(16));
    const float clear[4] = { 0.0f, 1.0f, 0.0f, 1.0f };
    scene.Begin(clear);
    ASSERT_TRUE(Capture->Render());
    ID3D11RenderTargetView* bound = nullptr;
    GetRenderDevice()->Context->OMGetRenderTargets(1, &bound, nullptr);
    EXPECT_EQ(scene.TargetView, bound) << "the earlier target is bound again";
    // OMGetRenderTargets adds a reference to the view it returns, which must be released.
    if (bound) {
        bound->Release();
    }
    for (int32_t face = 0; face < 6; face++) {
        const std::vector<uint32_t> texels = ReadFace(Capture->Target, face, 0);
        ASSERT_EQ((size_t)SIZE * SIZE, texels.size()) << face;
        const int lit = LitTexels(texels);
        // At distance 0.7 a 90 degree view is 0.7 wide to each side, and the near side of the cube
        // reaches 0.5. It covers about (0.5 / 0.7)², roughly half of the face, well above the
        // quarter asked for, and does not reach into the neighbouring faces.
        if (face == 4) {
            EXPECT_GT(lit, SIZE * SIZE / 4) << "the +Z face sees the cube";
            // Row 16, column 16, index 528; the lowest byte is the red channel.
            const uint32_t middle = texels[(size_t)(SIZE / 2) * SIZE + SIZE / 2];
            EXPECT_GT((int)(middle & 0xFF), 30) << "lit by the sun behind the centre: " << std::hex << middle;
        } else {
            EXPECT_EQ(0, lit) << "face " << face;
        }
    }
    // The single texel at mip 5 blends the whole face, so it is lit only if every level was built
    // from the one above.
    EXPECT_NE(0u, ReadFace(Capture->Target, 4, 5)[0] & 0xFFFFFFu) << "the smallest mip of the +Z face";
    EXPECT_EQ(0u, ReadFace(Capture->Target, 5, 5)[0] & 0xFFFFFFu) << "the smallest mip of the -Z face";
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ReleaseMesh(id);
}

// The frame's share: with the capture enabled, the frame draws it around the world origin
// offset and leaves the next capture's items (the capture cube twice) and the two suns.
TEST_F(CubeCaptureTest, TheFrameRefillsTheItemsWithTheCaptureCubeAndTheTwoSuns)
{
    RenderDevice* device = GetRenderDevice();
    // The capture is still disabled here, so this call must not add items.
    RenderCubemapCapture(device);
    EXPECT_EQ(0, Capture->UsedCount) << "disabled: the frame leaves the capture alone";
    Capture->Enabled = 1;
    Capture->SetTarget(CreateCubeCaptureTarget(SIZE));
    // The offset belongs to the global engine object. It is put back before the next ASSERT, which
    // could leave the test early.
    const qeFloat3 offset = QEngine->WorldOriginOffset;
    QEngine->WorldOriginOffset = qeFloat3(12.0f, 3.0f, -40.0f);
    RenderCubemapCapture(device);
    EXPECT_FLOAT_EQ(12.0f, Capture->Centre.x);
    EXPECT_FLOAT_EQ(-40.0f, Capture->Centre.z);
    QEngine->WorldOriginOffset = offset;
    ASSERT_EQ(2, Capture->UsedCount);
    const CubeCaptureItem* first = Capture->Items[0];
    const CubeCaptureItem* second = Capture->Items[1];
    ASSERT_NE(nullptr, first->Mesh);
    EXPECT_EQ(first->Mesh, second->Mesh);
    EXPECT_EQ(0, first->Rasterizer);
    EXPECT_EQ(0, first->Flags);
    EXPECT_EQ(1, second->Rasterizer);
    EXPECT_EQ(CUBE_ITEM_CLEAR_DEPTH, second->Flags);
    ASSERT_EQ(1, first->InstanceIds.Size);
    EXPECT_NE(nullptr, wcsstr(first->Mesh->FileName, L"Cube.mdl"));
    // The rows alternate between the colour and the position of a sun, two rows for each of the
    // two suns.
    const float suns[4][4] = { { 1, 1, 1, 2 }, { -1000, 1000, 1000, 10 }, { 1, 0.7f, 0.4f, 1 }, { -100, 10, 100, 7 } };
    for (int i = 0; i < 4; i++) {
        const qeFloat4& p = Capture->Parameters[i];
        EXPECT_FLOAT_EQ(suns[i][0], p.x) << i;
        EXPECT_FLOAT_EQ(suns[i][1], p.y) << i;
        EXPECT_FLOAT_EQ(suns[i][2], p.z) << i;
        EXPECT_FLOAT_EQ(suns[i][3], p.w) << i;
    }
}

} // namespace
