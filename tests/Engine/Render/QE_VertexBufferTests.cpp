#include <gtest/gtest.h>

#include "QE_VertexBuffer.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "FileTestEnvironment.h"

#include <cstring>
#include <thread>
#include <vector>

namespace {

class EngineRoot : public ::testing::Environment {
public:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass;
        QEngine->BackBufferWidth = 1920;
        QEngine->BackBufferHeight = 1080;
    }
    void TearDown() override
    {
        delete QEngine;
        QEngine = nullptr;
    }
};
const auto* const Root = AddFileTestEnvironment(new EngineRoot);

// A buffer of coloured quads, reset and ready to fill (no device needed to fill it).
class QuadBuffer : public ::testing::Test {
protected:
    CVertexBuffer Buffer;

    void SetUp() override
    {
        Buffer.VertexType = VD_XYZRGBAUV;
        Buffer.Stride = 36;
        Buffer.ListIndex = AddVertexListXYZRGBAUV();
        Buffer.Reset();
    }
    void TearDown() override { Buffer.Release(); }

    void AddQuads(int count)
    {
        for (int i = 0; i < count; i++) {
            VertexXYZRGBAUV quad[4] = {};
            for (int c = 0; c < 4; c++) {
                quad[c].Position[0] = (float)(i * 4 + c);
            }
            Buffer.AddQuadXYZRGBAUV(quad);
        }
    }
    const DrawRun& Run(int i) const { return *Buffer.Runs[i]; }
};

TEST_F(QuadBuffer, ResetLeavesOneOpenRunOverTheWholeTarget)
{
    ASSERT_EQ(Buffer.Runs.ElementNum(), 1u);
    const int32_t expected[4] = { 0, 0, 1920, 1080 };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Run(0).Scissor[i], expected[i]);
    }
    EXPECT_EQ(Run(0).StartVertex, 0);
    EXPECT_EQ(Run(0).EndVertex, RUN_OPEN);
    EXPECT_FLOAT_EQ(Run(0).Vector5[0], 1.0f);
    EXPECT_FLOAT_EQ(Run(0).Vector5[1], 1.0f);
}

TEST_F(QuadBuffer, QuadsAddTwoTrianglesSharingTheDiagonal)
{
    AddQuads(2);
    EXPECT_EQ(Buffer.VertexCount, 8);
    EXPECT_EQ(Buffer.IndexCount, 12);
    const uint32_t expected[12] = { 0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7 };
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(Buffer.Indices[i], expected[i]) << i;
    }
    CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(Buffer.ListIndex);
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->Vertices[7].Position[0], 7.0f);
}

TEST_F(QuadBuffer, RunRule)
{
    // Each step: quads added first, then one setter; expected run count and the last
    // run's start vertex and start index afterwards.
    struct Step {
        int         Quads;
        const char* Setter;
        int         Value;
        uint32_t    Runs;
        int32_t     LastStartVertex;
        int32_t     LastStartIndex;
    };
    const Step steps[] = {
        { 0, "texture", 5, 1, 0, 0 },   // no geometry yet: the run takes the value
        { 0, "blend", 2, 1, 0, 0 },
        { 1, "texture", 5, 1, 0, 0 },   // same value: nothing happens
        { 0, "texture", 6, 2, 4, 6 },   // four vertices: split at vertex 4, index 6
        { 0, "blend", 3, 2, 4, 6 },     // the new run has no vertex yet
        { 2, "int1", 9, 3, 12, 18 },
        { 0, "scissor", 100, 3, 12, 18 },
        { 1, "scissor", 200, 4, 16, 24 },
    };
    for (const Step& step : steps) {
        AddQuads(step.Quads);
        if (strcmp(step.Setter, "texture") == 0) {
            Buffer.SetTextureId(step.Value);
        } else if (strcmp(step.Setter, "blend") == 0) {
            Buffer.SetBlendMode(step.Value);
        } else if (strcmp(step.Setter, "int1") == 0) {
            Buffer.SetRunInt1(step.Value);
        } else {
            Buffer.SetScissorRect(0, 0, step.Value, step.Value);
        }
        ASSERT_EQ(Buffer.Runs.ElementNum(), step.Runs) << step.Setter << " " << step.Value;
        const DrawRun& last = Run(step.Runs - 1);
        EXPECT_EQ(last.StartVertex, step.LastStartVertex);
        EXPECT_EQ(last.StartIndex, step.LastStartIndex);
        EXPECT_EQ(last.EndVertex, RUN_OPEN);
    }
    // Closed runs end where the next begins.
    for (uint32_t i = 0; i + 1 < Buffer.Runs.ElementNum(); i++) {
        EXPECT_EQ(Run(i).EndVertex, Run(i + 1).StartVertex);
        EXPECT_EQ(Run(i).EndIndex, Run(i + 1).StartIndex);
    }
    // Copies carry the state on; a scissor run starts from the defaults but keeps
    // texture and blend.
    EXPECT_EQ(Run(0).TextureId, 5);
    EXPECT_EQ(Run(0).BlendMode, 2);
    EXPECT_EQ(Run(1).TextureId, 6);
    EXPECT_EQ(Run(1).BlendMode, 3);
    EXPECT_EQ(Run(2).Int1, 9);
    EXPECT_EQ(Run(2).Scissor[2], 100);
    EXPECT_EQ(Run(3).Int1, 0);
    EXPECT_EQ(Run(3).TextureId, 6);
    EXPECT_EQ(Run(3).BlendMode, 3);
    EXPECT_EQ(Run(3).Scissor[2], 200);
}

TEST_F(QuadBuffer, ParameterSettersNormaliseBeforeComparing)
{
    struct Case {
        float W;
        float Stored;
    };
    const Case flags[] = { { 0.7f, 1.0f }, { 1.49f, 1.0f }, { 1.5f, 0.0f }, { 0.2f, 0.0f }, { -3.0f, 0.0f } };
    for (const Case& c : flags) {
        Buffer.SetRunVector2(1, 2, 3, c.W);
        EXPECT_FLOAT_EQ(Run(0).Vector2[3], c.Stored) << c.W;
    }
    AddQuads(1);
    Buffer.SetRunVector2(1, 2, 3, 0.0f);   // 0.2 and 0.0 store the same flag
    EXPECT_EQ(Buffer.Runs.ElementNum(), 1u);
    Buffer.SetRunScalars(0.0005f, 4.0f);
    ASSERT_EQ(Buffer.Runs.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(Run(1).Scalars[0], 0.0f);
    AddQuads(1);
    Buffer.SetRunScalars(0.0f, 4.0f);
    EXPECT_EQ(Buffer.Runs.ElementNum(), 2u);
}

TEST(VertexBuffer, FinishWithoutRunsFails)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    buffer.VertexCount = 4;
    LogCapture log;
    EXPECT_EQ(buffer.FinishVertexBuffer(), 1);
    EXPECT_EQ(buffer.Finished, 1);
    EXPECT_EQ(log.Count("Error!!! FinishVertexBuffer!"), 1);
    buffer.Release();
}

TEST(VertexBuffer, FinishOfEmptyGeometrySucceeds)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZ;
    buffer.ListIndex = AddVertexListXYZ();
    buffer.Reset();
    EXPECT_EQ(buffer.FinishVertexBuffer(), 0);
    EXPECT_EQ(buffer.Finished, 1);
    EXPECT_EQ(buffer.VertexBuffer, nullptr);
    buffer.Release();
}

TEST(VertexBuffer, ReserveGrowsStorageAndSizesEveryFrameLists)
{
    CVertexBuffer lines;
    lines.VertexType = VD_XYZRGBALINE;
    lines.ListIndex = AddVertexListXYZRGBALINE();
    lines.Reset();
    lines.Reserve();
    CVertexListXYZRGBALINE* list = GetVertexListXYZRGBALINE(lines.ListIndex);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->Vertices.Capacity, RESERVED_VERTEX_COUNT);
    EXPECT_EQ(list->Vertices.Size, RESERVED_VERTEX_COUNT);
    EXPECT_GE(lines.Indices.Capacity, RESERVED_INDEX_COUNT);

    // Lines are written at the buffer's count, not at the end of the sized list.
    VertexXYZRGBALINE a = { { 1, 2, 3 }, { 1, 1, 1, 1 } };
    VertexXYZRGBALINE b = { { 4, 5, 6 }, { 1, 1, 1, 1 } };
    lines.AddLine(a, b);
    EXPECT_EQ(lines.VertexCount, 2);
    EXPECT_EQ(lines.IndexCount, 0);
    EXPECT_FLOAT_EQ(list->Vertices[1].Position[2], 6.0f);
    lines.Release();
    EXPECT_EQ(list->InUse, 0);
}

TEST(VertexBuffer, LockedQuadsFromSeveralThreadsAllArrive)
{
    CVertexBuffer shared;
    shared.VertexType = VD_XYZRGBAUVSG;
    shared.ListIndex = AddVertexListXYZRGBAUVSG();
    shared.Reset();
    const int threadCount = 4;
    const int quadsEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; t++) {
        threads.emplace_back([&shared] {
            VertexXYZRGBAUVSG quad[4] = {};
            for (int i = 0; i < quadsEach; i++) {
                shared.AddQuadLocked(quad);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(shared.VertexCount, threadCount * quadsEach * 4);
    EXPECT_EQ(shared.IndexCount, threadCount * quadsEach * 6);
    // Every quad's indices point at its own four vertices.
    for (int q = 0; q < threadCount * quadsEach; q++) {
        ASSERT_EQ(shared.Indices[q * 6], (uint32_t)(q * 4));
        ASSERT_EQ(shared.Indices[q * 6 + 5], shared.Indices[q * 6] + 3);
    }
    shared.Release();
}

} // namespace

namespace {

TEST(VertexBuffer, FinishWithoutADeviceFailsSoftlyAndRetries)
{
    // This program makes no Direct3D device.
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.Stride = 36;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    buffer.Reset();
    VertexXYZRGBAUV quad[4] = {};
    buffer.AddQuadXYZRGBAUV(quad);
    LogCapture log;
    const int32_t recreations = QEngine->VertexBufferRecreations;
    EXPECT_EQ(buffer.FinishVertexBuffer(), 1);
    EXPECT_EQ(buffer.Finished, 1);
    EXPECT_EQ(buffer.VertexBuffer, nullptr);
    EXPECT_EQ(log.Count("Error! CreateBuffer g_pVertexBuffer Error"), 1);
    EXPECT_EQ(log.Count("Error! FinishVertexBuffer g_pVertexBuffer and g_pIndexBuffer = NULL 4 4"), 1);
    EXPECT_EQ(QEngine->VertexBufferRecreations, recreations);
    EXPECT_EQ(buffer.FinishVertexBuffer(), 1);                       // tried again
    EXPECT_EQ(log.Count("Error! CreateBuffer g_pVertexBuffer Error"), 2);
    buffer.Release();
}

} // namespace

// A buffer that was never given a list (an effect released before the game started)
// empties and releases quietly: no look-up of list -1 is logged. A released buffer
// forgets its list, so a second release frees nothing another buffer took since.
TEST(VertexBuffer, BuffersWithoutAListResetAndReleaseQuietly)
{
    LogCapture log;
    CVertexBuffer never;
    never.Reset();
    EXPECT_EQ(1u, never.Runs.ElementNum());
    never.Release();
    EXPECT_EQ(0, log.Count("Error! GetVertexList"));

    CVertexBuffer first;
    first.VertexType = VD_XYZRGBAUV;
    first.ListIndex = AddVertexListXYZRGBAUV();
    first.Release();
    EXPECT_EQ(-1, first.ListIndex);
    CVertexBuffer second;
    second.VertexType = VD_XYZRGBAUV;
    second.ListIndex = AddVertexListXYZRGBAUV();   // may take the slot the first gave back
    first.Release();
    EXPECT_NE(nullptr, GetVertexListXYZRGBAUV(second.ListIndex));
    second.Release();
    EXPECT_EQ(0, log.Count("Error! GetVertexList"));
}

// A new buffer is a coloured, textured quad buffer (XYZRGBAUV) with its constant updates
// and drawing switches on: given a list of that type and nothing else, it reserves that
// list and releases it back to its pool.
TEST(VertexBuffer, ANewBufferIsAQuadBufferWithItsSwitchesOn)
{
    CVertexBuffer buffer;
    EXPECT_EQ(VD_XYZRGBAUV, buffer.VertexType);
    EXPECT_EQ(-1, buffer.ListIndex);
    const uint8_t flags[6] = { buffer.ConstantUpdatesOn, buffer.BonesDirty, buffer.Switches[0],
                               buffer.Switches[1], buffer.Switches[2], buffer.Switches[3] };
    const uint8_t expected[6] = { 1, 0, 1, 1, 1, 1 };
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(expected[i], flags[i]) << i;
    }
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    buffer.Reset();
    buffer.Reserve();
    CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(buffer.ListIndex);
    ASSERT_NE(nullptr, list);
    EXPECT_GE(list->Vertices.Capacity, RESERVED_VERTEX_COUNT);
    buffer.Release();
    EXPECT_EQ(0, list->InUse);
}
