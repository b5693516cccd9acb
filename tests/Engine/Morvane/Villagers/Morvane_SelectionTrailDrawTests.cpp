// The selection trails drawn: a trail's lines in the frame's line pass, read back from a
// target (the curve lit, the chord under it dark, the brightness running from one shape
// value to the other with the pulse at its place), and the trails a selected villager
// queues each frame.
#include <gtest/gtest.h>
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "TestDevice.h"

#include <memory>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Selection trail test", true), 0);

class SelectionTrailDraw : public ::testing::Test {
protected:
    void SetUp() override { ClearDebugLines(); }
    void TearDown() override { ClearDebugLines(); }
};

TEST_F(SelectionTrailDraw, ThePulseRunsFromStartToEndAtTheTrailsRate)
{
    const struct {
        float Timer, Rate, Place;
    } cases[] = {
        { 0.0f, 0.02f, 0.0f }, { 25.0f, 0.02f, 0.5f }, { 75.0f, 0.02f, 0.5f },   // once every 50 s
        { 1.5f, 0.33f, 0.495f }, { 0.0f, 0.0f, 0.0f },                           // no rate: at the start
    };
    for (const auto& c : cases) {
        CurveTrail trail;
        trail.Timer = c.Timer;
        trail.Rate = c.Rate;
        EXPECT_NEAR(c.Place, CurveTrailPulsePlace(trail), 1e-4f) << c.Timer << " s at " << c.Rate;
    }
}

TEST_F(SelectionTrailDraw, ATrailQueuesOneLineBetweenEachTwoPointsAndAdvancesItsTimer)
{
    std::unique_ptr<CurveTrail> trail(MakeSelectionTrail(qeFloat3(0, 0, 0), qeFloat3(10, 0, 0), 0.25f, 0.95f, 0.02f, 1.0f));
    EXPECT_EQ(20, UpdateCurveTrail(trail.get(), 0.5f));
    EXPECT_EQ(1.5f, trail->Timer);
    EXPECT_EQ(20u, GetDebugLines()->ElementNum());
    EXPECT_EQ(0, UpdateCurveTrail(nullptr, 0.5f));
    CurveTrail single;
    single.CurvePoints.AddNew();
    EXPECT_EQ(0, UpdateCurveTrail(&single, 0.5f)) << "one point makes no line";
    // Lines of one frame: gone after the next frame's update.
    UpdateDebugLines(1.0f / 60.0f, false);
    EXPECT_EQ(0u, GetDebugLines()->ElementNum());
}

TEST_F(SelectionTrailDraw, ASelectedVillagerQueuesItsHomeAndWorkTrailsEachFrame)
{
    CMVOrvaneHuman villager;
    CMVOrvaneProductionBuilding home, work;
    home.Position = qeFloat3(30, 0, 0);
    work.Position = qeFloat3(0, 0, 40);
    villager.Position = qeFloat3(0, 0, 0);
    villager.ShowSelection();
    EXPECT_EQ(0u, GetDebugLines()->ElementNum()) << "no home, no work: nothing drawn";
    villager.Home = &home;
    villager.ShowSelection();
    EXPECT_EQ(20u, GetDebugLines()->ElementNum());
    villager.WorkBuilding = &work;
    villager.ShowSelection();
    EXPECT_EQ(60u, GetDebugLines()->ElementNum()) << "this frame's 40 beside the last frame's 20";
    villager.ClearSelection(1);
    villager.Home = nullptr;
    villager.WorkBuilding = nullptr;
}

// Brightest red value within two pixels of (x, y).
int BrightestNear(const std::vector<uint32_t>& texels, uint32_t width, uint32_t height, int x, int y)
{
    int best = 0;
    for (int dy = -2; dy <= 2; dy++) {
        for (int dx = -2; dx <= 2; dx++) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < (int)width && py < (int)height) {
                const int red = (int)(texels[(size_t)py * width + (size_t)px] & 0xff);
                best = red > best ? red : best;
            }
        }
    }
    return best;
}

TEST_F(SelectionTrailDraw, TheCurveIsDrawnWithItsBrightnessAndPulse)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    const uint32_t W = 200, H = 100;
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, W, H, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);
    D3D11_TEXTURE2D_DESC depthDesc = {};
    depthDesc.Width = W;
    depthDesc.Height = H;
    depthDesc.MipLevels = 1;
    depthDesc.ArraySize = 1;
    depthDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    depthDesc.SampleDesc.Count = 1;
    depthDesc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    ID3D11Texture2D* depth = nullptr;
    ID3D11DepthStencilView* depthView = nullptr;
    ASSERT_EQ(device->Device->CreateTexture2D(&depthDesc, nullptr, &depth), S_OK);
    ASSERT_EQ(device->Device->CreateDepthStencilView(depth, nullptr, &depthView), S_OK);
    InitDebugLineSystem();

    // One unit a pixel: x -100..100, y -50..50 seen along +z; pixel (x + 100, 50 - y).
    qeMatrix view, projection;
    MakeIdentityMatrix(view);
    MatrixOrthographicLH(projection, (float)W, (float)H, 0.0f, 100.0f);
    // From (-30, -40) to (30, -40): the middle rises to half the distance, 30. The pulse
    // stands at 0.95 of the way (47.5 s at 0.02).
    std::unique_ptr<CurveTrail> trail(
        MakeSelectionTrail(qeFloat3(-30, -40, 10), qeFloat3(30, -40, 10), 0.25f, 0.95f, 0.02f, 47.5f));
    ASSERT_EQ(20, UpdateCurveTrail(trail.get(), 0.0f));

    const float black[4] = { 0, 0, 0, 1 };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(target.RenderTargetView, black);
    device->Context->ClearDepthStencilView(depthView, D3D11_CLEAR_DEPTH, 1.0f, 0);
    device->Context->OMSetRenderTargets(1, &target.RenderTargetView, depthView);
    device->Context->RSSetViewports(1, &target.Viewport);
    EXPECT_EQ(1, RenderDebugLines(view, projection));
    RENDER_UNLOCK();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(W, width);
    ASSERT_EQ(H, height);

    const struct {
        const char* Where;
        float X, Y;
        int   Least, Most;                     // red value
    } spots[] = {
        { "the start, at the first shape value", -29.0f, -36.0f, 45, 100 },
        { "the top, halfway between the shape values", 0.0f, 30.0f, 130, 180 },
        { "the pulse near the end", 29.0f, -36.0f, 250, 255 },
        { "the chord under the curve", 0.0f, -40.0f, 0, 0 },
        { "above the top", 0.0f, 45.0f, 0, 0 },
    };
    for (const auto& s : spots) {
        const int red = BrightestNear(texels, width, height, (int)(s.X + 100.0f), (int)(50.0f - s.Y));
        EXPECT_GE(red, s.Least) << s.Where;
        EXPECT_LE(red, s.Most) << s.Where;
    }

    ClearDebugLines();
    RENDER_LOCK();
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    ReleaseDebugLineSystem();
    depthView->Release();
    depth->Release();
    ReleaseGpuObjects(&target);
}

} // namespace
