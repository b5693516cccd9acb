// The selection trails drawn: a selected villager queues its home and work ribbons each
// frame into the trail queue, and the queue, flushed as the game update does, is drawn by
// the beam pass along the curve from the villager to its home (read back from a target).
#include <gtest/gtest.h>
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_BeamSystem.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_Thunderbolt.h"
#include "QE_VertexBuffer.h"
#include "BeamDrawing.h"
#include "TestDevice.h"

#include <memory>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Selection trail test", true), 0);

class SelectionTrailDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitBeamSystem();
    }
    static void TearDownTestSuite()
    {
        ReleaseBeamSystem();
        ReleaseBase();
    }
    void SetUp() override
    {
        FlushTrailVertices();
        ResetBeamVertexBuffers();
    }
    void TearDown() override
    {
        FlushTrailVertices();
        ResetBeamVertexBuffers();
    }
};

// 21 samples and the end once more: 21 segments, the last of no length.
const int32_t TRAIL_QUAD_VERTICES = 20 * 4;

TEST_F(SelectionTrailDraw, ASelectedVillagerQueuesItsHomeAndWorkTrailsEachFrame)
{
    CMVOrvaneHuman villager;
    CMVOrvaneProductionBuilding home, work;
    home.Position = qeFloat3(30, 0, 0);
    work.Position = qeFloat3(0, 0, 40);
    villager.Position = qeFloat3(0, 0, 0);
    villager.ShowSelection();
    EXPECT_EQ(0, GetQueuedTrailVertexCount()) << "no home, no work: nothing drawn";
    villager.Home = &home;
    villager.ShowSelection();
    EXPECT_EQ(TRAIL_QUAD_VERTICES, GetQueuedTrailVertexCount());
    villager.WorkBuilding = &work;
    villager.ShowSelection();
    EXPECT_EQ(3 * TRAIL_QUAD_VERTICES, GetQueuedTrailVertexCount()) << "this frame's two beside the last frame's one";
    FlushTrailVertices();
    EXPECT_EQ(0, GetQueuedTrailVertexCount());
    CVertexBuffer* buffer = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
    EXPECT_EQ(3 * TRAIL_QUAD_VERTICES, buffer->VertexCount) << "flushed into the shared quad buffer";
    villager.ClearSelection(1);
    villager.Home = nullptr;
    villager.WorkBuilding = nullptr;
}

TEST_F(SelectionTrailDraw, TheHomeTrailIsDrawnAlongItsCurve)
{
    ASSERT_TRUE(HasTestDevice());
    const uint32_t W = 200, H = 100;
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, W, H, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);

    // Two pixels a unit: x -50..50, y -25..25 seen along +z; pixel (2 (x + 50), 2 (25 - y)).
    CCamera camera;
    MakeIdentityMatrix(camera.ShaderView);
    MatrixOrthographicLH(camera.Projection, 100.0f, 50.0f, 0.0f, 200.0f);
    SetEffectsCamera(&camera);
    ASSERT_NE(nullptr, QEngine);
    const qeFloat3 savedOrigin = QEngine->WorldOriginOffset;
    const float savedDelta = QEngine->FrameDelta;
    QEngine->WorldOriginOffset = qeFloat3(0, 0, -100);   // the viewer in front of the curve
    QEngine->FrameDelta = 1.0f;                // past the fade-in at once

    // From (-20, -20) to (20, -20): the middle rises to the least height, 20.
    CMVOrvaneHuman villager;
    CMVOrvaneProductionBuilding home;
    villager.Position = qeFloat3(-20, -20, 10);
    home.Position = qeFloat3(20, -20, 10);
    villager.Home = &home;
    villager.ShowSelection();
    ASSERT_EQ(TRAIL_QUAD_VERTICES, GetQueuedTrailVertexCount());
    FlushTrailVertices();

    const float black[4] = { 0, 0, 0, 1 };
    DrawBeamsInto(target, black);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(W, width);
    ASSERT_EQ(H, height);

    // Brightest blue within two pixels of (x, y) in world units.
    auto blueNear = [&](float x, float y) {
        int best = 0;
        for (int dy = -2; dy <= 2; dy++) {
            for (int dx = -2; dx <= 2; dx++) {
                const int px = (int)(2.0f * (x + 50.0f)) + dx, py = (int)(2.0f * (25.0f - y)) + dy;
                if (px >= 0 && py >= 0 && px < (int)W && py < (int)H) {
                    const int blue = (int)((texels[(size_t)py * W + (size_t)px] >> 16) & 0xff);
                    best = blue > best ? blue : best;
                }
            }
        }
        return best;
    };
    const struct {
        const char* Where;
        float X, Y;
        bool  Lit;
    } spots[] = {
        { "near the villager", -19.0f, -16.2f, true },   // the first segment's middle
        { "the top", 0.0f, 20.0f, true },
        { "near the home", 19.0f, -16.2f, true },
        { "the chord under the curve", 0.0f, -20.0f, false },
        { "above the top", 0.0f, 24.0f, false },
    };
    for (const auto& s : spots) {
        if (s.Lit) {
            EXPECT_GT(blueNear(s.X, s.Y), 10) << s.Where;
        } else {
            EXPECT_EQ(0, blueNear(s.X, s.Y)) << s.Where;
        }
    }

    villager.ClearSelection(1);
    villager.Home = nullptr;
    SetEffectsCamera(nullptr);
    QEngine->WorldOriginOffset = savedOrigin;
    QEngine->FrameDelta = savedDelta;
    ReleaseGpuObjects(&target);
}

} // namespace
