// The thunderbolt system and the curve trails: the grappler effect's files, the strips
// built, skipped, finished and released, the curve's points, the trail's fade-in and
// vertices, the vertex queue's limit and the quads it hands to the shared buffer.
#include "QE_Thunderbolt.h"
#include "QE_BaseTable.h"
#include "QE_BeamSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "BeamDrawing.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The comma expression makes the registration run while the program's static objects initialise;
// the 0 only gives the constant a value.
const auto Environment = (AddTestDeviceEnvironment(L"Thunderbolt test", true), 0);

// Tests share one base and beam system for the suite, while bolts, queued trail vertices and beam
// buffers are emptied around each test, so the quad counts belong to that test alone.
class Thunderbolts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitBeamSystem();
    }
    static void TearDownTestSuite()
    {
        ReleaseBeamSystem();
        ReleaseBase();
    }
    // The viewer's offset is set again for each test because the drawing test moves it. Strips
    // here run along x, so a viewer up the y axis turns their width into z.
    void SetUp() override
    {
        QEngine->WorldOriginOffset = qeFloat3(0, 50, 0);
        FlushTrailVertices();
        ResetBeamVertexBuffers();
    }
    void TearDown() override
    {
        // The container holds raw pointers, so each bolt is released and deleted by hand. Reset
        // comes last because the loop still reads the count and the pointers.
        CContainer<CThunderbolt>& bolts = GetThunderboltSystem()->Thunderbolt;
        for (uint32_t i = 0; i < bolts.ElementNum(); i++) {
            bolts[i]->Release();
            delete bolts[i];
        }
        bolts.Reset();
        FlushTrailVertices();
        ResetBeamVertexBuffers();
    }

    // Adds an active bolt from x 0 to x 10 with its timer and end time left as constructed, so a
    // test sets only what it is about. The returned pointer belongs to the container and TearDown
    // deletes it.
    static CThunderbolt* AddBolt(int32_t nodes, int32_t steps = 8)
    {
        CThunderbolt* bolt = GetThunderboltSystem()->Thunderbolt.Add(new CThunderbolt);
        bolt->Active = 1;
        bolt->Start = qeFloat3(0, 0, 0);
        bolt->End = qeFloat3(10, 0, 0);
        bolt->StripSteps = steps;
        bolt->Jitter = 1.0f;
        bolt->NodeSpeed = 2.0f;
        for (int32_t i = 0; i < nodes; i++) {
            bolt->ThunderboltNodes.AddNew();
        }
        // The node count is a field apart from the container's own, so it has to be set to the
        // number of nodes added.
        bolt->NodeCount = nodes;
        return bolt;
    }
    // Counts four vertices to a quad. A missing buffer gives -1, which a test can tell from a
    // buffer with 0 quads.
    static int32_t QuadBufferQuads()
    {
        CVertexBuffer* buffer = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
        return buffer ? buffer->VertexCount / 4 : -1;
    }
};

}   // namespace

TEST_F(Thunderbolts, StripsAreBuiltFromTheTimersEndAndAOneNodeBoltIsSkipped)
{
    // The waiting bolt still has 0.5 of its timer left after the 0.5 update, so it writes nothing
    // although it is active.
    CThunderbolt* waiting = AddBolt(4);
    waiting->Timer = 1.0f;
    CThunderbolt* lone = AddBolt(1);
    CThunderbolt* running = AddBolt(4, 8);
    UpdateThunderboltsBy(0.5f);
    EXPECT_EQ(0, waiting->VerticesWritten);
    EXPECT_NEAR(0.5f, waiting->Timer, 1e-6f);
    EXPECT_EQ(0, lone->VerticesWritten);
    EXPECT_EQ(18, running->VerticesWritten);   // two per sample, steps + 1 samples
    // Nine samples bound 8 quads. The count covers the whole shared buffer, so it also shows that
    // the waiting and the one-node bolt added none.
    EXPECT_EQ(8, QuadBufferQuads());
    // The inner nodes wander within the jitter, across the strip; the ends stay.
    UpdateThunderboltsBy(0.6f);                // phase past 1: a new target
    for (uint32_t i = 0; i < 4; i++) {
        const ThunderboltNode* node = running->ThunderboltNodes[i];
        const bool inner = i == 1 || i == 2;
        // Nodes 0 and 3 are the ends. The offset of an inner node is as long as Jitter, 1.0, and
        // has no x part because the strip runs along x.
        EXPECT_NEAR(inner ? 1.0f : 0.0f, LengthFloat3(node->TargetOffset), 1e-4f) << i;
        EXPECT_NEAR(0.0f, node->TargetOffset.x, 1e-4f) << i;
    }
}

// 600 steps ask for 601 samples, or 1202 vertices. The strip is cut at the limit rather than
// dropped, and n vertices in pairs leave n / 2 - 1 quads.
TEST_F(Thunderbolts, TooLongAStripStopsAtTheVertexLimit)
{
    CThunderbolt* bolt = AddBolt(3, 600);
    LogCapture log;
    UpdateThunderboltsBy(0.1f);
    EXPECT_EQ(THUNDERBOLT_MAX_VERTICES, bolt->VerticesWritten);
    EXPECT_TRUE(log.Contains("Error! Thunderbol part to big!")) << log.Text();
    EXPECT_EQ(THUNDERBOLT_MAX_VERTICES / 2 - 1, QuadBufferQuads());
}

// The ended bolt is read after its release, so the update may empty it but must not delete it.
// Finished is back at 0 by then, which makes Active the field that tells.
TEST_F(Thunderbolts, AFinishedBoltIsReleasedAndTheOthersGoOn)
{
    CThunderbolt* ending = AddBolt(3);
    ending->EndTime = 0.5f;
    ending->ParticleEntity.AddNew();
    CThunderbolt* other = AddBolt(3);
    UpdateThunderboltsBy(0.25f);
    EXPECT_EQ(1, ending->Active);
    UpdateThunderboltsBy(0.5f);                // 0.75 past its start: finished
    EXPECT_EQ(0, ending->Active);
    EXPECT_EQ(0, ending->Finished);
    EXPECT_EQ(0u, ending->ThunderboltNodes.ElementNum());
    EXPECT_EQ(0u, ending->ParticleEntity.ElementNum());
    EXPECT_GT(other->VerticesWritten, 0);
}

// Samples are taken at t = 0, Step, 2 * Step and on up to 1, then the end point is added. Step
// 0.25 gives 5 + 1 points, 0.3 gives 4 + 1 (t stops at 0.9), and a step of 0 or less gives the end
// point alone.
TEST(CurveTrails, TheCurvesPointsEndWithTheEndPointOnceMore)
{
    struct Case {
        float   Step;
        int32_t Points;
    };
    const qeFloat3 p0(0, 0, 0), p1(4, 8, 0), p2(8, 0, 0);
    for (const Case c : { Case{ 0.25f, 6 }, Case{ 0.3f, 5 }, Case{ 1.0f, 3 }, Case{ 0.0f, 1 }, Case{ -1.0f, 1 } }) {
        CurveTrail trail;
        // A value other than the expected 0.5 shows that the build writes Alpha itself.
        trail.Alpha = 0.9f;
        BuildCurveTrail(&trail, p0, p1, p2, c.Step);
        ASSERT_EQ((uint32_t)c.Points, trail.Points.ElementNum()) << c.Step;
        EXPECT_EQ(c.Points, trail.PointCount);
        EXPECT_EQ(c.Points, trail.FullCount);
        EXPECT_FLOAT_EQ(0.5f, trail.Alpha);
        // The last point is left out because it is the added end point, not a sample; with one
        // point the loop does not run.
        for (int32_t k = 0; k + 1 < c.Points; k++) {
            const float t = c.Step * (float)k;
            // The quadratic Bezier formula: at t = 0.5 it gives 0.25 * p0 + 0.5 * p1 + 0.25 * p2,
            // which is (4, 4, 0).
            const qeFloat3 expected = p0 * ((1 - t) * (1 - t)) + p1 * (2 * t * (1 - t)) + p2 * (t * t);
            EXPECT_NEAR(expected.x, trail.Points[(uint32_t)k]->x, 1e-5f) << c.Step << " " << k;
            EXPECT_NEAR(expected.y, trail.Points[(uint32_t)k]->y, 1e-5f) << c.Step << " " << k;
        }
        EXPECT_FLOAT_EQ(8.0f, trail.Points[(uint32_t)c.Points - 1]->x);
    }
    // The bare builder keeps the trail's values.
    CurveTrail kept;
    kept.Width = 2.0f;
    BuildCurveTrailPoints(&kept, p0, p1, p2, 0.5f);
    EXPECT_FLOAT_EQ(2.0f, kept.Width);
    EXPECT_EQ(4, kept.PointCount);
}

TEST_F(Thunderbolts, ATrailFadesInAndQueuesOneQuadPerSegmentAcrossItsDirection)
{
    CurveTrail trail;
    // With the middle point halfway, the samples are evenly spaced at x 0, 2.5, 5, 7.5 and 10, and
    // the end point follows once more.
    BuildCurveTrail(&trail, qeFloat3(0, 0, 0), qeFloat3(5, 0, 0), qeFloat3(10, 0, 0), 0.25f);
    trail.Points.AddValue(qeFloat3(10, 0, 0));  // a segment of no length is skipped
    // PointCount is kept apart from the container, so a point added by hand must be counted by
    // hand.
    trail.PointCount++;
    struct Step {
        float Dt;
        float Alpha;
    };
    // The current alpha follows the age until it reaches the trail's Alpha: ages 0.25, 0.5 and 1.5
    // give 0.25, 0.5 and 0.5.
    for (const Step s : { Step{ 0.25f, 0.25f }, Step{ 0.25f, 0.5f }, Step{ 1.0f, 0.5f } }) {
        FlushTrailVertices();
        EXPECT_EQ(16, UpdateCurveTrailBy(&trail, s.Dt));   // four segments of length
        EXPECT_NEAR(s.Alpha, trail.CurrentAlpha, 1e-5f) << trail.Age;
    }
    ASSERT_EQ(16, GetQueuedTrailVertexCount());
    // Viewed from (0, 50, 0) the ribbon along x lies across z at the trail's width; each
    // segment's quad runs from its point to the next.
    const VertexXYZRGBAUVSG* a = GetQueuedTrailVertex(0);
    const VertexXYZRGBAUVSG* b = GetQueuedTrailVertex(1);
    EXPECT_NEAR(0.8f, fabsf(a->Position[2] - b->Position[2]), 1e-5f);
    EXPECT_NEAR(0.0f, a->Position[1], 1e-5f);
    EXPECT_NEAR(0.5f, a->Color[3], 1e-5f);
    EXPECT_NEAR(0.57f, a->Color[1], 1e-5f);
    // In each group of four, the first two vertices are the ribbon's edges at the segment's start
    // and the last two those at its end.
    const float ends[][2] = { { 0.0f, 2.5f }, { 2.5f, 5.0f }, { 5.0f, 7.5f }, { 7.5f, 10.0f } };
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_NEAR(ends[k][0], GetQueuedTrailVertex(4 * k)->Position[0], 1e-5f) << k;
        EXPECT_NEAR(ends[k][0], GetQueuedTrailVertex(4 * k + 1)->Position[0], 1e-5f) << k;
        EXPECT_NEAR(ends[k][1], GetQueuedTrailVertex(4 * k + 2)->Position[0], 1e-5f) << k;
        EXPECT_NEAR(ends[k][1], GetQueuedTrailVertex(4 * k + 3)->Position[0], 1e-5f) << k;
    }
    EXPECT_EQ(nullptr, GetQueuedTrailVertex(16));
    // A limit below 0 empties the visible points.
    trail.Limit = -1.0f;
    FlushTrailVertices();
    EXPECT_EQ(0, UpdateCurveTrailBy(&trail, 0.1f));
    EXPECT_EQ(0, trail.PointCount);
    EXPECT_FLOAT_EQ(0.0f, trail.Limit);
}

// One vertex too many is queued, each carrying its index as x. The last kept one must read 2047,
// so the extra one was dropped and did not overwrite it.
TEST_F(Thunderbolts, TheQueueKeepsTheFirst2048VerticesAndFlushesThemAsQuads)
{
    VertexXYZRGBAUVSG v = {};
    for (int32_t i = 0; i < TRAIL_VERTEX_CAPACITY + 1; i++) {
        v.Position[0] = (float)i;
        QueueTrailVertex(v);
    }
    ASSERT_EQ(TRAIL_VERTEX_CAPACITY, GetQueuedTrailVertexCount());
    EXPECT_FLOAT_EQ((float)(TRAIL_VERTEX_CAPACITY - 1), GetQueuedTrailVertex(TRAIL_VERTEX_CAPACITY - 1)->Position[0]);
    FlushTrailVertices();
    EXPECT_EQ(0, GetQueuedTrailVertexCount());
    ASSERT_EQ(TRAIL_VERTEX_CAPACITY / 4, QuadBufferQuads());
    // The buffer holds them in queue order.
    CVertexBuffer* buffer = GetBeamVertexBuffer(BEAM_GROUP_ADDITIVE, 0);
    CVertexListXYZRGBAUVSG* list = GetVertexListXYZRGBAUVSG(buffer->ListIndex);
    ASSERT_NE(nullptr, list);
    for (int32_t i : { 0, 5, TRAIL_VERTEX_CAPACITY - 1 }) {
        EXPECT_FLOAT_EQ((float)i, list->Vertices[i].Position[0]) << i;
    }
}

// A trail queued and flushed into the shared quad buffer is drawn by the beam pass along its
// whole length, every segment lit and nothing above or below the ribbon.
TEST_F(Thunderbolts, AQueuedAndFlushedTrailIsDrawnAlongEverySegment)
{
    ASSERT_TRUE(HasTestDevice());
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, 64, 64, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);
    SetEffectsCamera(nullptr);                 // identity matrices: the trail is given in clip space
    QEngine->WorldOriginOffset = qeFloat3(0, 0, -10);   // the viewer in front of the ribbon

    // Four segments from x -0.8 to 0.8 across the middle, 0.1 to either side.
    CurveTrail trail;
    // On 64 pixels the ends fall at x 6.4 and 57.6 and the segments' middles near 13, 26, 38 and
    // 51. A half height of 0.1 is 3.2 pixels about row 32, so rows 20 and 44 lie well clear.
    BuildCurveTrail(&trail, qeFloat3(-0.8f, 0, 0.5f), qeFloat3(0, 0, 0.5f), qeFloat3(0.8f, 0, 0.5f), 0.25f);
    // The width is set after the build, since the full builder writes trail values of its own.
    trail.Width = 0.1f;
    ASSERT_EQ(16, UpdateCurveTrailBy(&trail, 1.0f));   // past the fade-in
    FlushTrailVertices();
    const float black[4] = { 0, 0, 0, 1 };
    DrawBeamsInto(target, black);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(64u, width);
    ASSERT_EQ(64u, height);
    // In an R8G8B8A8 texel read as a little-endian number, red is the lowest byte and blue starts
    // at bit 16.
    auto blue = [&](int x, int y) { return (int)((texels[(size_t)y * 64 + (size_t)x] >> 16) & 0xff); };
    for (int x : { 13, 26, 38, 51 }) {         // the middle of each segment
        EXPECT_GT(blue(x, 32), 20) << x;
        EXPECT_EQ(0, blue(x, 20)) << "above the ribbon at " << x;
        EXPECT_EQ(0, blue(x, 44)) << "below the ribbon at " << x;
    }
    EXPECT_EQ(0, blue(3, 32)) << "before the trail's start";
    EXPECT_EQ(0, blue(60, 32)) << "after its end";
    ResetBeamVertexBuffers();
    ReleaseGpuObjects(&target);
}

// This test runs without the fixture, so it loads the base before the particle system and the
// grappler effect, and releases them in the opposite order.
TEST(GrapplerEffect, TheBeamAndTheHeatEmitterComeFromTheDataFolder)
{
    EnsureEngineRoot();
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    InitParticleSystem();
    InitGrapplerEffect();
    CThunderboltSystem* system = GetThunderboltSystem();
    EXPECT_GT(system->GrapplerBeam.Patch.ElementNum(), 0u);
    // A permanent emitter must start with its first run flag at 0, any other with it at 1.
    EXPECT_EQ(system->GrapplerHeat.Permanent ? 0 : 1, system->GrapplerHeat.RunFlags[0]);
    ReleaseThunderboltSystem();
    // The system pointer is read after the release, which must therefore empty the system and
    // leave the object itself in place.
    EXPECT_EQ(0u, system->GrapplerBeam.Patch.ElementNum());
    ReleaseParticleSystem();
    ReleaseBase();
}
