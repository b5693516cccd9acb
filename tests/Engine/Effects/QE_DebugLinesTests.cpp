/*
 * Checks the debug line and point lists first as data and then as pixels. The list tests add
 * shapes, read them back through GetDebugLines and GetDebugPoints, and age them with
 * UpdateDebugLines. The drawing tests render through identity matrices into an off-screen target,
 * so the coordinates given are already clip coordinates, and then count texels of the expected
 * colours. The lists outlive a single test, so the fixture empties them on both sides of each one.
 * Drawing needs the test device, with InitDebugLineSystem before RenderDebugLines and
 * ReleaseDebugLineSystem after the last draw.
 */
#include <gtest/gtest.h>

#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The comma expression drops the call's result and leaves a plain 0 to store, so the registration
// runs during static initialisation, before the tests start.
const auto Environment = (AddTestDeviceEnvironment(L"Debug line test", true), 0);

class DebugLines : public ::testing::Test {
protected:
    // Clearing here as well as in TearDown keeps lines left by code outside this fixture out of
    // the exact counts below.
    void SetUp() override { ClearDebugLines(); }
    void TearDown() override { ClearDebugLines(); }
};

TEST_F(DebugLines, BoxHasTwelveEdgesBetweenItsCorners)
{
    // The second argument is the full extent, not the half: a size of 2 about the origin puts
    // every corner coordinate at -1 or 1.
    AddDebugBox(qeFloat3(0, 0, 0), qeFloat3(2, 2, 2), qeFloat4(1, 0, 0, 1), 3.0f);
    CContainer<DebugLine>* lines = GetDebugLines();
    ASSERT_EQ(lines->ElementNum(), 12u);
    // The key holds the start before the end, so an edge repeated in the same direction collapses
    // into one entry and the final size drops below 12.
    std::set<std::tuple<float, float, float, float, float, float>> edges;
    for (uint32_t i = 0; i < lines->ElementNum(); i++) {
        const DebugLine* line = (*lines)[i];
        for (float v : { line->Start.x, line->Start.y, line->Start.z, line->End.x, line->End.y, line->End.z }) {
            EXPECT_EQ(std::abs(v), 1.0f);
        }
        // An edge changes exactly one coordinate.
        const int changed = (line->Start.x != line->End.x) + (line->Start.y != line->End.y) + (line->Start.z != line->End.z);
        EXPECT_EQ(changed, 1);
        // The call passes no depth flag, so this pins the default: a box is an overlay.
        EXPECT_EQ(line->DepthTested, 0);
        EXPECT_FLOAT_EQ(line->Lifetime, 3.0f);
        edges.insert({ line->Start.x, line->Start.y, line->Start.z, line->End.x, line->End.y, line->End.z });
    }
    EXPECT_EQ(edges.size(), 12u);
}

// A wire icosahedron: 30 edges of one length between 12 corners that lie the size away from
// the centre, five edges at each corner; the flag chooses the depth test.
TEST_F(DebugLines, IcosahedronHasThirtyEqualEdgesOnItsSphere)
{
    struct Case {
        qeFloat3 Centre;
        float    Size;
        int32_t  Flag;
    };
    // The second case moves the centre off the origin, scales by 4 and sets the flag, so an
    // ignored centre, size or flag cannot pass unnoticed.
    const Case cases[] = { { { 0, 0, 0 }, 1.0f, 0 }, { { 3, -2, 7 }, 4.0f, 1 } };
    for (const Case& c : cases) {
        // The fixture clears only between tests; without this the second case would find 60 lines.
        ClearDebugLines();
        AddDebugIcosahedron(c.Centre, c.Size, qeFloat4(1, 1, 1, 1), 0.0f, c.Flag);
        CContainer<DebugLine>* lines = GetDebugLines();
        ASSERT_EQ(lines->ElementNum(), 30u);
        // With t the golden ratio, an icosahedron with corners at the permutations of (0, ±1, ±t)
        // has edges of length 2 and a corner distance of sqrt(1 + t * t), about 1.902. Scaled to
        // the wanted size, the edge is about 1.051 for size 1 and 4.206 for size 4.
        const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
        const float edge = 2.0f * c.Size / std::sqrt(1.0f + t * t);
        std::vector<std::tuple<float, float, float>> corners;
        std::vector<int> degree;
        // Gives the index of a corner already met, or appends a new one. Corners match within 1e-4
        // on each axis, because the same corner may carry rounding differences from one edge to
        // the next. The two vectors grow together, so the index fits both.
        auto cornerOf = [&](const qeFloat3& p) {
            for (size_t k = 0; k < corners.size(); k++) {
                const auto& q = corners[k];
                if (std::fabs(std::get<0>(q) - p.x) < 1e-4f && std::fabs(std::get<1>(q) - p.y) < 1e-4f &&
                    std::fabs(std::get<2>(q) - p.z) < 1e-4f) {
                    return k;
                }
            }
            corners.emplace_back(p.x, p.y, p.z);
            degree.push_back(0);
            return corners.size() - 1;
        };
        for (uint32_t i = 0; i < lines->ElementNum(); i++) {
            const DebugLine* line = (*lines)[i];
            EXPECT_EQ(line->DepthTested, c.Flag != 0 ? 1 : 0);
            EXPECT_FLOAT_EQ(line->Lifetime, 0.0f);
            const qeFloat3 d = line->End - line->Start;
            EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), edge, 1e-4f);
            for (const qeFloat3& p : { line->Start, line->End }) {
                const qeFloat3 r = p - c.Centre;
                EXPECT_NEAR(std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z), c.Size, 1e-4f);
                // Each edge counts at both of its ends: 30 edges give 60 ends, which is 5 at each
                // of 12 corners.
                degree[cornerOf(p)]++;
            }
        }
        ASSERT_EQ(corners.size(), 12u);
        for (int n : degree) {
            EXPECT_EQ(n, 5);
        }
    }
}

TEST_F(DebugLines, LifetimeRunsDownUnlessFrozen)
{
    // The first line goes 1, 0.5, 0.5 (frozen), 0 and then -0.01, when it is dropped; the second
    // is dropped at -0.5 in the second frame. Steps of 0.5 are exact in binary, so the zero is
    // reached exactly.
    AddDebugLine(qeFloat3(0, 0, 0), qeFloat3(1, 0, 0), qeFloat4(1, 1, 1, 1), 1.0f, true);
    AddDebugLine(qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), qeFloat4(1, 1, 1, 1), 0.0f, true);
    struct Frame { float Dt; bool Frozen; uint32_t Left; };
    const Frame frames[] = {
        { 0.0f, false, 2 },    // lifetime 0 is not below 0: still drawn this frame
        { 0.5f, false, 1 },
        { 5.0f, true, 1 },     // frozen: nothing ages
        { 0.5f, false, 1 },    // exactly 0 left
        { 0.01f, false, 0 },
    };
    // The frames build on one another, so their order is part of the test.
    for (const Frame& f : frames) {
        UpdateDebugLines(f.Dt, f.Frozen);
        EXPECT_EQ(GetDebugLines()->ElementNum(), f.Left) << f.Dt;
    }
}

// A 256 x 128 colour target and a depth buffer of its size for the drawing tests.
void MakeColourAndDepthTargets(GpuResourceRecord* target, ID3D11Texture2D** depth, ID3D11DepthStencilView** depthView)
{
    RenderDevice* device = GetRenderDevice();
    CreateGpuResourceTarget(target, 256, 128, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target->RenderTargetView, nullptr);
    // Zeroed fields give default usage and no CPU access; the sample count has to be set, as 0 is
    // not a valid count.
    D3D11_TEXTURE2D_DESC depthDesc = {};
    depthDesc.Width = 256;
    depthDesc.Height = 128;
    depthDesc.MipLevels = 1;
    depthDesc.ArraySize = 1;
    depthDesc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    depthDesc.SampleDesc.Count = 1;
    depthDesc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    // The texture and its view go back through the out pointers, and the calling test releases
    // both.
    ASSERT_EQ(device->Device->CreateTexture2D(&depthDesc, nullptr, depth), S_OK);
    ASSERT_EQ(device->Device->CreateDepthStencilView(*depth, nullptr, depthView), S_OK);
}

// Drawn with identity matrices into a cleared target: the overlay line always shows, the
// depth-tested one only in front of the depth buffer.
TEST_F(DebugLines, DrawnAcrossAClearedTarget)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    GpuResourceRecord target = {};
    ID3D11Texture2D* depth = nullptr;
    ID3D11DepthStencilView* depthView = nullptr;
    MakeColourAndDepthTargets(&target, &depth, &depthView);
    // A failed ASSERT in the helper returns only from the helper, so the test has to stop itself
    // before it uses null views.
    ASSERT_FALSE(HasFatalFailure());

    InitDebugLineSystem();
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    // The last argument asks for the depth test: the green line in the upper half is tested, the
    // red one in the lower half is an overlay.
    AddDebugLine(qeFloat3(-1, 0.5f, 0.5f), qeFloat3(1, 0.5f, 0.5f), qeFloat4(0, 1, 0, 1), 1.0f, true);
    AddDebugLine(qeFloat3(-1, -0.5f, 0.5f), qeFloat3(1, -0.5f, 0.5f), qeFloat4(1, 0, 0, 1), 1.0f, false);

    struct Case { float Depth; bool TestedShows; };
    // Both lines lie at depth 0.5. A buffer cleared to 1 is behind them and one cleared to 0 is in
    // front, so only the first case shows the green line.
    for (const Case& c : { Case{ 1.0f, true }, Case{ 0.0f, false } }) {
        SCOPED_TRACE(c.Depth);
        const float black[4] = { 0, 0, 0, 1 };
        RENDER_LOCK();
        // Both cases draw into one target; without this clear the green pixels of the first would
        // still be there in the second.
        device->Context->ClearRenderTargetView(target.RenderTargetView, black);
        device->Context->ClearDepthStencilView(depthView, D3D11_CLEAR_DEPTH, c.Depth, 0);
        device->Context->OMSetRenderTargets(1, &target.RenderTargetView, depthView);
        device->Context->RSSetViewports(1, &target.Viewport);
        // The result counts the lines drawn, not those that show, so it is 2 even when the depth
        // buffer hides the green one. EXPECT is used because a fatal return here would skip
        // RENDER_UNLOCK.
        EXPECT_EQ(RenderDebugLines(identity, identity), 2);
        RENDER_UNLOCK();

        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
        ASSERT_EQ(width, 256u);
        // Rows a quarter from the top (y = 0.5) and from the bottom (y = -0.5).
        auto rowHas = [&](int row, uint32_t colour) {
            // y = 0.5 maps to (1 - 0.5) / 2 * 128 = 32, the boundary between rows 31 and 32, so
            // the line may land on either; three rows are counted together.
            int count = 0;
            for (int r = row - 1; r <= row + 1; r++) {
                for (uint32_t x = 0; x < width; x++) {
                    count += texels[(size_t)r * width + x] == colour;
                }
            }
            return count;
        };
        // Red is the lowest byte of an R8G8B8A8 texel, so opaque red reads as 0xff0000ff. Asking
        // for 250 of 256 columns leaves room at the line's ends.
        EXPECT_GE(rowHas(96, 0xff0000ff), 250);                                  // red overlay across
        EXPECT_EQ(rowHas(32, 0xff00ff00) >= 250, c.TestedShows);                   // green behind depth
        EXPECT_EQ(texels[(size_t)64 * width + 128], 0xff000000u);                 // between them: clear
    }
    ClearDebugLines();
    RENDER_LOCK();
    EXPECT_EQ(RenderDebugLines(identity, identity), 0);   // no lines: no draw
    // The context holds references to bound views, so the target is unbound before the views are
    // released.
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    ReleaseDebugLineSystem();
    depthView->Release();
    depth->Release();
    ReleaseGpuObjects(&target);
}

// A point marker ages like a line (a life of 0 lasts its frame, frozen effects keep it).
TEST_F(DebugLines, PointMarkersAgeLikeLines)
{
    // The arguments are position, scale and lifetime. The first marker goes 8, 7.5, 7.5 (frozen),
    // 0 and then below 0; the second is gone after the first step of 0.5.
    AddDebugPoint(qeFloat3(1, 2, 3), 1.0f, 8.0f);
    AddDebugPoint(qeFloat3(0, 0, 0), 2.0f, 0.0f);
    ASSERT_EQ(GetDebugPoints()->ElementNum(), 2u);
    EXPECT_FLOAT_EQ((*GetDebugPoints())[0]->Position.z, 3.0f);
    EXPECT_FLOAT_EQ((*GetDebugPoints())[1]->Scale, 2.0f);
    struct Frame { float Dt; bool Frozen; uint32_t Left; };
    for (const Frame& f : { Frame{ 0.0f, false, 2 }, Frame{ 0.5f, false, 1 }, Frame{ 20.0f, true, 1 },
                            Frame{ 7.5f, false, 1 }, Frame{ 0.01f, false, 0 } }) {
        // The call that ages lines ages the markers too; they have no update of their own.
        UpdateDebugLines(f.Dt, f.Frozen);
        EXPECT_EQ(GetDebugPoints()->ElementNum(), f.Left) << f.Dt;
    }
    AddDebugPoint(qeFloat3(0, 0, 0), 1.0f, 1.0f);
    // The marker still has its full life of 1 here, so only the clear can have removed it: one
    // call empties both lists.
    ClearDebugLines();
    EXPECT_EQ(GetDebugPoints()->ElementNum(), 0u);
}

// A point marker is drawn as a white cross over everything: with identity matrices its
// horizontal and vertical arms cross at the point, each half the scale from it.
TEST_F(DebugLines, PointMarkerDrawnAsACrossOverTheDepth)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    GpuResourceRecord target = {};
    ID3D11Texture2D* depth = nullptr;
    ID3D11DepthStencilView* depthView = nullptr;
    MakeColourAndDepthTargets(&target, &depth, &depthView);
    ASSERT_FALSE(HasFatalFailure());
    InitDebugLineSystem();
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    AddDebugPoint(qeFloat3(0.0f, 0.0f, 0.5f), 1.0f, 8.0f);   // arms from -0.5 to 0.5
    const float black[4] = { 0, 0, 0, 1 };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(target.RenderTargetView, black);
    device->Context->ClearDepthStencilView(depthView, D3D11_CLEAR_DEPTH, 0.0f, 0);   // everything in front
    device->Context->OMSetRenderTargets(1, &target.RenderTargetView, depthView);
    device->Context->RSSetViewports(1, &target.Viewport);
    // A marker counts as one, however many arms it is drawn with.
    EXPECT_EQ(RenderDebugLines(identity, identity), 1);
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
    ASSERT_EQ(width, 256u);
    // Counts pure white texels in a rectangle whose bounds are all inclusive.
    auto whiteIn = [&](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                count += texels[(size_t)y * width + (size_t)x] == 0xffffffffu;
            }
        }
        return count;
    };
    // The horizontal arm spans x 64..192 about row 64; the vertical one rows 32..96 about column 128.
    EXPECT_GE(whiteIn(70, 186, 63, 65), 110) << "horizontal arm";
    // The window starts and ends 4 rows inside the arm and holds 57 rows, of which 50 must be
    // white. It is three columns wide because x = 0 falls on the boundary between columns 127 and
    // 128.
    EXPECT_GE(whiteIn(127, 129, 36, 92), 50) << "vertical arm";
    // The window stops at column 50, short of the arm's start at 64, so a pixel more or less at
    // the end does not matter, but an arm of twice the length would fail.
    EXPECT_EQ(whiteIn(0, 50, 0, 127), 0) << "nothing beyond the arm's end";
    EXPECT_EQ(whiteIn(200, 255, 0, 127), 0) << "nothing beyond the other end";
    ClearDebugLines();
    ReleaseDebugLineSystem();
    depthView->Release();
    depth->Release();
    ReleaseGpuObjects(&target);
}

} // namespace
