#include <gtest/gtest.h>

#include "QE_SSAO.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "LogCapture.h"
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

} // namespace
