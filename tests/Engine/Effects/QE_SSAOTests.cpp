#include <gtest/gtest.h>

#include "QE_SSAO.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"

#include <vector>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Ambient occlusion test", true), 0);

TEST(SSAO, KernelDirectionsAndLengths)
{
    const float directions[SSAO_OFFSET_COUNT][3] = {
        { 1, 1, 1 },  { -1, -1, -1 }, { -1, 1, 1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, -1, 1 }, { -1, 1, -1 },
        { 1, -1, 1 }, { -1, 0, 0 },   { 1, 0, 0 },  { 0, -1, 0 },  { 0, 1, 0 },  { 0, 0, -1 },  { 0, 0, 1 },
    };
    // The lengths follow the program's random sequence: replay it for the expectation.
    srand(77);
    float expected[SSAO_OFFSET_COUNT];
    for (float& length : expected) {
        length = (float)(rand() % 1000) / 1000.0f * 0.75f + 0.25f;
    }
    srand(77);
    SSAORecord record = {};
    BuildSSAOOffsets(&record);
    for (int i = 0; i < SSAO_OFFSET_COUNT; i++) {
        SCOPED_TRACE(i);
        const qeFloat4& v = record.Offsets[i];
        const float length = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
        EXPECT_NEAR(length, expected[i], 1e-5f);
        EXPECT_GE(length, 0.25f);
        EXPECT_LT(length, 1.0f);
        EXPECT_EQ(v.w, 0.0f);
        const float norm = sqrtf(directions[i][0] * directions[i][0] + directions[i][1] * directions[i][1] +
                                 directions[i][2] * directions[i][2]);
        EXPECT_NEAR(v.x / length, directions[i][0] / norm, 1e-5f);
        EXPECT_NEAR(v.y / length, directions[i][1] / norm, 1e-5f);
        EXPECT_NEAR(v.z / length, directions[i][2] / norm, 1e-5f);
    }
    EXPECT_FLOAT_EQ(record.Tuning[0], 0.03f);
    EXPECT_FLOAT_EQ(record.Tuning[1], 2.0f);
}

TEST(SSAO, FarPlaneCorners)
{
    SSAORecord record = {};
    BuildSSAOFrustumCorners(&record, 16.0f / 9.0f);
    const float a = 248.52814f;   // tan(pi / 8) x 600
    const float b = a * 16.0f / 9.0f;
    const float expected[4][2] = { { -b, -a }, { -b, a }, { b, a }, { b, -a } };
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(record.FrustumCorners[i].x, expected[i][0], 1e-2f) << i;
        EXPECT_NEAR(record.FrustumCorners[i].y, expected[i][1], 1e-2f) << i;
        EXPECT_FLOAT_EQ(record.FrustumCorners[i].z, 600.0f);
        EXPECT_FLOAT_EQ(record.FrustumCorners[i].w, 0.0f);
    }
}

TEST(SSAO, ConstantPacking)
{
    SSAORecord record = {};
    for (int i = 0; i < SSAO_OFFSET_COUNT; i++) {
        record.Offsets[i] = qeFloat4((float)i, (float)-i, 0.5f, 0.0f);
    }
    for (int i = 0; i < 4; i++) {
        record.FrustumCorners[i] = qeFloat4(100.0f + i, 200.0f + i, 600.0f, 0.0f);
    }
    record.Tuning[0] = 0.03f;
    record.Tuning[1] = 2.0f;
    // A projection that scales x by 2 and y by 3: times the texture matrix.
    qeMatrix projection(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0);
    float slots[96];
    FillSSAOConstants(slots, &record, projection, 640.0f, 360.0f);
    struct Slot { int Offset; float Value; };
    const Slot expected[] = {
        { 0x000, 1.0f }, { 0x014, -1.5f }, { 0x020, 0.5f }, { 0x024, 0.5f }, { 0x028, 1.0f }, { 0x02c, 1.0f },
        { 0x040, 0.0f }, { 0x050, 1.0f }, { 0x054, -1.0f }, { 0x058, 0.5f }, { 0x110, 13.0f },
        { 0x120, 100.0f }, { 0x124, 200.0f }, { 0x150, 103.0f }, { 0x158, 600.0f },
        { 0x160, 0.5f }, { 0x164, 0.2f }, { 0x168, 2.0f }, { 0x16c, 0.05f },
        { 0x170, 640.0f }, { 0x174, 360.0f }, { 0x178, 0.03f }, { 0x17c, 2.0f },
    };
    for (const Slot& s : expected) {
        EXPECT_FLOAT_EQ(slots[s.Offset / 4], s.Value) << std::hex << s.Offset;
    }
}

TEST(SSAO, RunsOnlyWhenOnAndNotZoomedOut)
{
    struct Case { bool On; float Zoom; bool Runs; };
    const Case cases[] = { { true, 0.0f, true }, { true, 0.6499f, true }, { true, 0.65f, false }, { true, 2.0f, false },
                           { false, 0.0f, false } };
    for (const Case& c : cases) {
        EXPECT_EQ(SSAORuns(c.On, c.Zoom), c.Runs) << c.On << " " << c.Zoom;
    }
}

// The occlusion map's floats, read through a staging copy of the view's texture.
std::vector<float> ReadOcclusionMap()
{
    ID3D11Resource* resource = nullptr;
    GetRenderDevice()->AOTargetA.ShaderResourceView->GetResource(&resource);
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<float> values = ReadTexelsAs<float>((ID3D11Texture2D*)resource, &width, &height);
    resource->Release();
    return values;
}

// The frame step: off or zoomed out, the map is white; on, the passes run and with no
// caster in the normal-depth image nothing is occluded.
TEST(SSAODraw, MapAfterTheFrameStep)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    ASSERT_NE(device->AOTargetA.RenderTargetView, nullptr);
    LogCapture log;
    InitSSAOShaders();
    BuildSSAOFrustumCorners(GetSSAORecord(), 16.0f / 9.0f);
    BuildSSAOOffsets(GetSSAORecord());
    GetPostEffectSystem()->Options.SsaoMapScale = 0.5f;
    struct Case { bool On; float Zoom; };
    for (const Case& c : { Case{ false, 0.0f }, Case{ true, 0.65f }, Case{ true, 0.0f } }) {
        SCOPED_TRACE(c.Zoom);
        const float grey[4] = { 0.3f, 0.3f, 0.3f, 0.3f };
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(device->AOTargetA.RenderTargetView, grey);
        QEngine->AmbientOcclusionOn = c.On;
        SSAOFrame frame;
        frame.ZoomFactor = c.Zoom;
        MakeIdentityMatrix(frame.Projection);
        RenderAmbientOcclusion(frame);
        device->Context->OMSetRenderTargets(0, nullptr, nullptr);
        RENDER_UNLOCK();
        const std::vector<float> map = ReadOcclusionMap();
        ASSERT_EQ(map.size(), (size_t)QEngine->AOTargetWidth * QEngine->AOTargetHeight);
        for (size_t i : { (size_t)0, map.size() / 2 + 17, map.size() - 1 }) {
            EXPECT_NEAR(map[i], 1.0f, 1e-3f) << i;
        }
    }
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();   // every pass drew with its own shader
}

// A box of side 2 standing on a plane, seen from above at an angle through a 45 degree
// lens (the one the far-plane corners are built for), with ambient occlusion on.
class SSAOScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        RenderDevice* d = GetRenderDevice();
        ASSERT_TRUE(WriteBoxOnPlaneScene(L"OcclusionScene"));
        if (GroundId == 0 && BoxId == 0) {
            GroundId = CreateMesh(L"OcclusionScene\\Ground.mdl", false, true, 0, L"OcclusionScene\\Ground.mtr", nullptr,
                                  nullptr);
            BoxId = CreateMesh(L"OcclusionScene\\Box.mdl", false, true, 0, L"OcclusionScene\\Box.mtr", nullptr, nullptr);
            ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        }
        ASSERT_TRUE(IsMeshReady(GroundId));
        ASSERT_TRUE(IsMeshReady(BoxId));
        GetMeshInstance(GroundId)->State.InView = 1;
        GetMeshInstance(BoxId)->State.InView = 1;
        // The test device was made with occlusion off, without the map's depth buffer.
        if (!d->g_pAODepthStencilView) {
            D3D11_TEXTURE2D_DESC desc = {};
            desc.Width = (UINT)QEngine->AOTargetWidth;
            desc.Height = (UINT)QEngine->AOTargetHeight;
            desc.MipLevels = 1;
            desc.ArraySize = 1;
            desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
            desc.SampleDesc.Count = 1;
            desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
            ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &d->g_pAODepthStencil));
            ASSERT_HRESULT_SUCCEEDED(d->Device->CreateDepthStencilView(d->g_pAODepthStencil, nullptr,
                                                                       &d->g_pAODepthStencilView));
        }
        InitSSAOShaders();
        Aspect = (float)QEngine->AOTargetWidth / (float)QEngine->AOTargetHeight;
        BuildSSAOFrustumCorners(GetSSAORecord(), Aspect);
        BuildSSAOOffsets(GetSSAORecord());
        CPostEffectSystem* post = GetPostEffectSystem();
        post->Options.SsaoMapScale = 0.5f;
        post->Options.SsaoDepthFarPlane = 400.0f;
        post->Options.Ssao = 1;
        QEngine->AmbientOcclusionOn = 1;
        QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
        LookFrom(qeFloat3(0, 7, -6));
    }

    void LookFrom(const qeFloat3& position)
    {
        CCamera* camera = GetMainCamera();
        camera->Position = position;
        camera->Zoom = 0.0f;
        MatrixLookAtLH(camera->ShaderView, position, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
        SetCameraProjection(camera, 3.14159265f / 4.0f, Aspect, 0.1f, GetPostEffectSystem()->Options.SsaoDepthFarPlane);
    }

    // The frame's occlusion step; the map read back.
    std::vector<float> Occlusion()
    {
        RenderDevice* d = GetRenderDevice();
        SSAOFrame frame;
        frame.ZoomFactor = GetMainCamera()->Zoom;
        frame.Projection = GetMainCamera()->Projection;
        RENDER_LOCK();
        RenderAmbientOcclusion(frame);
        d->Context->OMSetRenderTargets(0, nullptr, nullptr);
        RENDER_UNLOCK();
        return ReadOcclusionMap();
    }

    // The map's value where a world point lands.
    float At(const std::vector<float>& map, const qeFloat3& point)
    {
        const CCamera* camera = GetMainCamera();
        qeMatrix viewProjection;
        MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
        const qeFloat4 clip = Vector4Transform(qeFloat4(point, 1.0f), viewProjection);
        const int w = QEngine->AOTargetWidth, h = QEngine->AOTargetHeight;
        const int x = (int)((clip.x / clip.w + 1.0f) * 0.5f * (float)w);
        const int y = (int)((1.0f - clip.y / clip.w) * 0.5f * (float)h);
        EXPECT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << point.x << " " << point.z;
        return map[(size_t)y * (size_t)w + (size_t)x];
    }

    static uint32_t GroundId, BoxId;
    float Aspect = 1.0f;
};

uint32_t SSAOScene::GroundId = 0;
uint32_t SSAOScene::BoxId = 0;

// The ground in the corner at the box's foot is darker than open ground, which stays
// unoccluded; without the normal-depth image (the "CHC_SSAO" option off) nothing is.
TEST_F(SSAOScene, TheCornerAtTheBoxFootIsDarkerThanOpenGround)
{
    LogCapture log;
    const qeFloat3 corner(0.0f, 0.0f, -1.1f), open(-5.0f, 0.0f, 3.0f);
    std::vector<float> map = Occlusion();
    const float cornerValue = At(map, corner), openValue = At(map, open);
    EXPECT_GT(openValue, 0.9f);
    EXPECT_LT(cornerValue + 0.1f, openValue) << "corner " << cornerValue << ", open ground " << openValue;
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();

    GetPostEffectSystem()->Options.Ssao = 0;
    map = Occlusion();
    EXPECT_NEAR(At(map, corner), 1.0f, 1e-3f);
    EXPECT_NEAR(At(map, open), 1.0f, 1e-3f);
}

// Only instances nearer than 150 units are drawn into the normal-depth image; a subset
// whose material does not cast occlusion is never drawn.
TEST_F(SSAOScene, CastersAreTheNearInstancesOfCastingMaterials)
{
    RenderDevice* d = GetRenderDevice();
    struct Case { qeFloat3 Eye; uint8_t BoxCasts; int32_t Draws; };
    // (0, 90, -120) lies exactly 150 units from the two models' origin.
    const Case cases[] = { { qeFloat3(0, 7, -6), 1, 2 }, { qeFloat3(0, 89.9f, -119.9f), 1, 2 },
                           { qeFloat3(0, 90, -120), 1, 0 }, { qeFloat3(0, 7, -6), 0, 1 } };
    CMaterial* box = GetMaterial(*GetMeshById(GetMeshIdSlot(BoxId))->MeshMaterials[0]);
    ASSERT_NE(box, nullptr);
    for (const Case& c : cases) {
        box->SSAOCast = c.BoxCasts;
        LookFrom(c.Eye);
        RENDER_LOCK();
        d->Context->OMSetRenderTargets(1, &d->normalDepthTex.RenderTargetView, d->g_pAODepthStencilView);
        EXPECT_EQ(RenderSSAONormalDepth(), c.Draws) << c.Eye.y << " casts " << (int)c.BoxCasts;
        d->Context->OMSetRenderTargets(0, nullptr, nullptr);
        RENDER_UNLOCK();
    }
    box->SSAOCast = 1;
}

} // namespace
