#include "QE_BeamSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "BeamDrawing.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Beam test", true), 0);

class Beams : public ::testing::Test {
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
};

}   // namespace

// The shipped beam types in atlas coordinates.
TEST_F(Beams, TypesFromTheTable)
{
    struct Case {
        int32_t Index;
        float   Left, Top, Right, Bottom;
    };
    const Case cases[] = { { 0, 0, 0, 1, 1 }, { 1, 0, 0, 0.5f, 1 }, { 2, 0.5f, 0, 1, 1 } };
    ASSERT_EQ(3, GetBeamTypeCount());
    for (const Case& c : cases) {
        const BeamType* type = GetBeamType(c.Index);
        ASSERT_NE(nullptr, type);
        EXPECT_FLOAT_EQ(c.Left, type->Left);
        EXPECT_FLOAT_EQ(c.Top, type->Top);
        EXPECT_FLOAT_EQ(c.Right, type->Right);
        EXPECT_FLOAT_EQ(c.Bottom, type->Bottom);
    }
    LogCapture log;
    EXPECT_EQ(nullptr, GetBeamType(3));
    EXPECT_TRUE(log.Contains("Error! GetBeamType: 3"));
}

// A beam strip added to the additive buffer is drawn additively over the target, where
// it lies and nowhere else; an empty buffer draws nothing. Resetting leaves the records
// that were never set up alone.
TEST_F(Beams, BeamIsDrawn)
{
    ASSERT_TRUE(HasTestDevice());
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, 64, 64, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);
    SetEffectsCamera(nullptr);                 // identity matrices: the strip is given in clip space

    CVertexBuffer* unprepared = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 1);
    ResetBeamVertexBuffers();
    EXPECT_EQ(0u, unprepared->Runs.ElementNum());

    CVertexBuffer* beams = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
    const BeamType* white = GetBeamType(2);
    // A horizontal strip across the middle of the target, from x -0.5 to 0.5.
    const VertexXYZRGBAUVSG strip[4] = {
        { { -0.5f, 0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Left, white->Top }, { 0, 0 } },
        { { 0.5f, 0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Right, white->Top }, { 0, 0 } },
        { { -0.5f, -0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Left, white->Bottom }, { 0, 0 } },
        { { 0.5f, -0.25f, 0.5f }, { 0, 0, 1, 1 }, { white->Right, white->Bottom }, { 0, 0 } },
    };
    beams->AddQuadLocked(strip);
    const float grey[4] = { 0.25f, 0.25f, 0.25f, 1 };
    const int32_t draws = QEngine->DrawCallCounter;
    DrawBeamsInto(target, grey);
    EXPECT_EQ(draws + 1, QEngine->DrawCallCounter);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(64u, width);
    const uint32_t lit = texels[32 * 64 + 32];
    EXPECT_EQ(0x40u, lit & 0xff);              // red and green stay the background's
    EXPECT_EQ(0x40u, (lit >> 8) & 0xff);
    EXPECT_EQ(0xffu, (lit >> 16) & 0xff);      // blue added to full
    EXPECT_EQ(0xff404040u, texels[32 * 64 + 4]);   // left of the strip
    EXPECT_EQ(0xff404040u, texels[4 * 64 + 32]);   // above it

    ResetBeamVertexBuffers();
    RENDER_LOCK();
    DrawBeamVertexBuffer();
    RENDER_UNLOCK();
    EXPECT_EQ(draws + 1, QEngine->DrawCallCounter);
    ReleaseGpuObjects(&target);
}
