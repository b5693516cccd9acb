/*
 * Checks ambient occlusion from its input numbers up to the finished map. The first tests compare
 * the sample offsets, far-plane corners, packed constants and the run condition with values worked
 * out here, without asking for a device. The draw tests need the test device: they set up the
 * shaders, run the whole frame step or the blur alone, and read the map back as floats. They share
 * the engine's global record, options and render targets and leave them changed, so a draw test
 * has to set the state it depends on before it draws.
 */
#include <gtest/gtest.h>

#include "QE_SSAO.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MeshDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <algorithm>
#include <string>
#include <vector>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Ambient occlusion test", true), 0);

TEST(SSAO, KernelDirectionsAndLengths)
{
    // Eight cube corners, then the six axis directions, in pairs that point opposite ways. The
    // order is part of the check, since offset i is compared with row i.
    const float directions[SSAO_OFFSET_COUNT][3] = {
        { 1, 1, 1 },  { -1, -1, -1 }, { -1, 1, 1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, -1, 1 }, { -1, 1, -1 },
        { 1, -1, 1 }, { -1, 0, 0 },   { 1, 0, 0 },  { 0, -1, 0 },  { 0, 1, 0 },  { 0, 0, -1 },  { 0, 0, 1 },
    };
    // The lengths follow the program's random sequence: replay it for the expectation.
    srand(77);
    float expected[SSAO_OFFSET_COUNT];
    for (float& length : expected) {
        // One rand() call per offset, in index order. A remainder of 0 gives 0.25 and 999 gives
        // 0.99925, hence the range from 0.25 up to but not including 1 checked below.
        length = (float)(rand() % 1000) / 1000.0f * 0.75f + 0.25f;
    }
    // Seeding again makes BuildSSAOOffsets draw the same sequence. An additional rand() call in
    // it, or a call placed between these lines, would shift every length after it.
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
        // The table rows are not unit vectors, so both sides are normalised: a corner has norm
        // 1.732 and each of its parts becomes about 0.577 in size.
        const float norm = sqrtf(directions[i][0] * directions[i][0] + directions[i][1] * directions[i][1] +
                                 directions[i][2] * directions[i][2]);
        EXPECT_NEAR(v.x / length, directions[i][0] / norm, 1e-5f);
        EXPECT_NEAR(v.y / length, directions[i][1] / norm, 1e-5f);
        EXPECT_NEAR(v.z / length, directions[i][2] / norm, 1e-5f);
    }
    // The record started zeroed, so these two values show that building the offsets also fills in
    // the tuning.
    EXPECT_FLOAT_EQ(record.Tuning[0], 0.03f);
    EXPECT_FLOAT_EQ(record.Tuning[1], 2.0f);
}

TEST(SSAO, FarPlaneCorners)
{
    SSAORecord record = {};
    BuildSSAOFrustumCorners(&record, 16.0f / 9.0f);
    // Half of a 45 degree vertical view is pi / 8, and its tangent 0.41421 times 600 gives
    // 248.528; at 16:9 the half width b is about 441.83.
    const float a = 248.52814f;   // tan(pi / 8) x 600
    const float b = a * 16.0f / 9.0f;
    // Bottom left, top left, top right, bottom right: the corners go round the rectangle in this
    // order, and FillSSAOConstants packs them by index.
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
    // Values that differ by index show in the packed block which entry a slot was filled from.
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
    // 96 floats are 0x180 bytes, so 0x17c is the last slot. The array is not cleared, so a listed
    // slot that is left unwritten holds an undefined value.
    float slots[96];
    FillSSAOConstants(slots, &record, projection, 640.0f, 360.0f);
    struct Slot { int Offset; float Value; };
    // The first six slots are the matrix product: x scale 2 times 0.5 gives 1, y scale 3 times
    // -0.5 gives -1.5, and the third row picks up the 0.5 shifts through its w of 1. Offsets start
    // at 0x040 with 16 bytes each, so number 13 lies at 0x110; the corners follow from 0x120. The
    // four values from 0x160 are not among those this test passes in.
    const Slot expected[] = {
        { 0x000, 1.0f }, { 0x014, -1.5f }, { 0x020, 0.5f }, { 0x024, 0.5f }, { 0x028, 1.0f }, { 0x02c, 1.0f },
        { 0x040, 0.0f }, { 0x050, 1.0f }, { 0x054, -1.0f }, { 0x058, 0.5f }, { 0x110, 13.0f },
        { 0x120, 100.0f }, { 0x124, 200.0f }, { 0x150, 103.0f }, { 0x158, 600.0f },
        { 0x160, 0.5f }, { 0x164, 0.2f }, { 0x168, 2.0f }, { 0x16c, 0.05f },
        { 0x170, 640.0f }, { 0x174, 360.0f }, { 0x178, 0.03f }, { 0x17c, 2.0f },
    };
    for (const Slot& s : expected) {
        // The table gives byte offsets and the array is indexed by float: 0x110 is element 68.
        EXPECT_FLOAT_EQ(slots[s.Offset / 4], s.Value) << std::hex << s.Offset;
    }
}

TEST(SSAO, RunsOnlyWhenOnAndNotZoomedOut)
{
    struct Case { bool On; float Zoom; bool Runs; };
    // The limit itself is excluded: 0.6499 still runs and 0.65 does not. The switch being off wins
    // even at zoom 0.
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
    // GetResource adds a reference to the texture, which the Release below gives back; without it
    // each read would leak one.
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
    // Zoom 0.65 with the switch on is the exact limit from the test above, here taken through the
    // whole frame step.
    for (const Case& c : { Case{ false, 0.0f }, Case{ true, 0.65f }, Case{ true, 0.0f } }) {
        SCOPED_TRACE(c.Zoom);
        // The map starts at 0.3, so a step that writes nothing fails the check for white, even in
        // the cases where the passes are skipped.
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
        // First texel, one a little past the middle and the last one, so that a pass covering only
        // part of the map shows up. The size check above keeps these indices inside the vector.
        for (size_t i : { (size_t)0, map.size() / 2 + 17, map.size() - 1 }) {
            EXPECT_NEAR(map[i], 1.0f, 1e-3f) << i;
        }
    }
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();   // every pass drew with its own shader
}


// A half float of a value a half holds exactly (small integers, plus or minus one, zero).
uint16_t ExactHalf(float value)
{
    uint32_t bits = 0;
    memcpy(&bits, &value, sizeof(bits));
    // Zero of either sign needs its own answer: its stored exponent is 0, which the rebias below
    // would turn into -112.
    if ((bits & 0x7fffffffu) == 0) {
        return 0;
    }
    const uint32_t sign = (bits >> 16) & 0x8000u;
    // Moves the exponent from the float's bias of 127 to the half's 15. There is no range check,
    // so the value must fit a normal half.
    const int32_t exponent = (int32_t)((bits >> 23) & 0xff) - 127 + 15;
    // Keeps the top 10 of 23 mantissa bits, which is exact only when the lower 13 are zero. For
    // 2.0 the exponent is 16 and the result 0x4000; for -1.0 it is 15 with the sign bit, 0xBC00.
    return (uint16_t)(sign | ((uint32_t)exponent << 10) | ((bits >> 13) & 0x3ffu));
}

// The blur against the same blur worked out here: four times horizontally then vertically,
// eleven taps clamped to the map, a tap counted only where its normal is within
// dot 0.8 of the centre's and its depth within a fifth of the far plane. The normal-depth
// image has a wall (another normal) in its right third and a far band (a depth jump) in its
// top quarter, the occlusion a pattern of stripes that the blur smooths up to those edges.
TEST(SSAODraw, TheBlurSmoothsUpToNormalAndDepthEdges)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    InitSSAOShaders();
    const int w = QEngine->AOTargetWidth;
    const int h = QEngine->AOTargetHeight;
    ASSERT_GT(w, 64);
    ASSERT_GT(h, 64);
    const float farPlane = GetPostEffectSystem()->Options.SsaoDepthFarPlane;
    const float nearDepth = 2.0f;
    // The jump is half the far plane, well over the fifth at which a tap is refused. With a far
    // plane of 600 the depths would be 2 and 302, against a limit of 120. Rounding up keeps the
    // depth a whole number.
    const float farDepth = nearDepth + std::ceil(farPlane * 0.5f);
    ASSERT_LT(farDepth, 2048.0f);                 // whole numbers a half holds exactly
    struct NormalDepth { float x, y, z, w; };
    std::vector<NormalDepth> normals((size_t)w * h);
    std::vector<uint16_t> halves((size_t)w * h * 4);
    std::vector<float> occlusion((size_t)w * h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const size_t i = (size_t)y * w + x;
            // The wall stays at the near depth over its full height. Below the band its edge
            // differs by normal only (dot 0), and the band's edge left of the wall differs by
            // depth only, so each of the two tests is exercised by itself.
            normals[i] = x >= w * 2 / 3 ? NormalDepth{ 1, 0, 0, nearDepth }
                                        : NormalDepth{ 0, 0, -1, y < h / 4 ? farDepth : nearDepth };
            // Reads the four members as an array, so the struct must stay four floats in this
            // order: normal first, depth in the fourth channel.
            const float* n = &normals[i].x;
            for (int c = 0; c < 4; c++) {
                halves[i * 4 + c] = ExactHalf(n[c]);
            }
            // Integer division gives steps 3 texels wide and 5 high with the values 0 to 0.75, so
            // both directions have something to smooth. At x 7, y 5 the sum is 2 + 1 and the value
            // 0.75.
            occlusion[i] = (float)((x / 3 + y / 5) % 4) * 0.25f;
        }
    }
    std::vector<float> expected = occlusion;
    std::vector<float> pass((size_t)w * h);
    // The weights add up to 1, with 0.2 for the centre tap.
    const float weights[11] = { 0.05f, 0.05f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f, 0.1f, 0.1f, 0.05f, 0.05f };
    // Eight single passes make four horizontal and vertical pairs, matching BlurSSAO(4) below.
    for (int round = 0; round < 8; round++) {
        const bool horizontal = round % 2 == 0;
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                const NormalDepth& c = normals[(size_t)y * w + x];
                double sum = 0.0, total = 0.0;
                for (int k = -5; k <= 5; k++) {
                    // A tap beyond the border reads the border texel again and keeps its weight:
                    // at x 0 the taps -5 to 0 all read column 0 and together weigh 0.6.
                    const int tx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                    const int ty = horizontal ? y : std::clamp(y + k, 0, h - 1);
                    const NormalDepth& n = normals[(size_t)ty * w + tx];
                    // The centre tap counts without a test, so the total is at least about 0.2 and
                    // the division below never meets zero.
                    if (k == 0 || (n.x * c.x + n.y * c.y + n.z * c.z >= 0.8f && std::fabs(n.w - c.w) <= 0.2f * farPlane)) {
                        sum += weights[k + 5] * expected[(size_t)ty * w + tx];
                        total += weights[k + 5];
                    }
                }
                pass[(size_t)y * w + x] = (float)(sum / total);
            }
        }
        // A pass reads only the finished result of the one before. Writing into the same array
        // would mix blurred and unblurred taps.
        expected.swap(pass);
    }

    ID3D11Resource* map = nullptr;
    device->AOTargetA.ShaderResourceView->GetResource(&map);
    RENDER_LOCK();
    // The row pitch is 8 bytes per texel for four halves; the occlusion upload below has one
    // float, 4 bytes, per texel.
    device->Context->UpdateSubresource(device->normalDepthTex.Texture, 0, nullptr, halves.data(), (UINT)w * 8, 0);
    device->Context->UpdateSubresource(map, 0, nullptr, occlusion.data(), (UINT)w * 4, 0);
    BlurSSAO(4);
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    map->Release();
    const std::vector<float> blurred = ReadOcclusionMap();
    ASSERT_EQ(blurred.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < blurred.size(); i++) {
        // The counter moves only for a texel that is off by more than the tolerance; all of those
        // are counted, but only the first five are printed.
        if (std::fabs(blurred[i] - expected[i]) > 1e-4f && wrong++ < 5) {
            ADD_FAILURE() << "texel " << i % w << ", " << i / w << ": " << blurred[i] << " against " << expected[i];
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A text mesh of quads: four corners x y z, then the normal, counter-clockwise from outside.
std::wstring QuadMesh(const std::vector<std::vector<float>>& quads)
{
    std::wstring vertices, indices;
    int n = 0;
    for (const std::vector<float>& q : quads) {
        for (int c = 0; c < 4; c++) {
            // One vertex per line: running number, position, normal, a fixed tangent and the
            // texture coordinate. Entries 12 to 14 of a quad are its normal, shared by the four
            // corners, whose coordinates run (0,0), (1,0), (1,1), (0,1).
            vertices += std::to_wstring(n + c) + L" " + std::to_wstring(q[(size_t)c * 3]) + L" "
                        + std::to_wstring(q[(size_t)c * 3 + 1]) + L" " + std::to_wstring(q[(size_t)c * 3 + 2]) + L" "
                        + std::to_wstring(q[12]) + L" " + std::to_wstring(q[13]) + L" " + std::to_wstring(q[14])
                        + L" 1 0 0 " + (c == 1 || c == 2 ? L"1" : L"0") + L" " + (c >= 2 ? L"1" : L"0") + L"\n";
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad starts at n
        // = 4 and gives 4 5 6 4 6 7.
        for (int k : { 0, 1, 2, 0, 2, 3 }) {
            indices += std::to_wstring(n + k) + L" ";
        }
        n += 4;
    }
    // Six indices per quad: the five-sided box below has 20 vertices and 30 indices. The same
    // count goes into the index list and the subset entry.
    const int count = (int)quads.size() * 6;
    return L"txt Mesh: { Vertices: { XYZNTUV " + std::to_wstring(n) + L"\n" + vertices + L"} Indices: { "
           + std::to_wstring(count) + L" " + indices + L"} Subsets: { 1 0 0 " + std::to_wstring(count) + L" } }";
}

std::string CasterMaterial(const char* name, int castsOcclusion)
{
    // Apart from the name, only the SSAOCast value varies, so a difference between the box cases
    // cannot come from another material setting.
    return std::string("txt\nMaterial:\n{\n\tName:\t") + name
           + "\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n"
             "\tDepthMode:\t0\n\tSSAOCast:\t"
           + std::to_string(castsOcclusion)
           + "\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n\t\tName:\tWhite.dds\n"
             "\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
}

// A box of side 2 on a plane of side 20, seen from above at an angle: the normal-depth pass
// draws both into the image the occlusion pass reads, so the ground in the corner at the
// box's foot is darker in the map than open ground. A box whose material casts no
// occlusion leaves the corner as open as the rest.
TEST(SSAODraw, TheCornerAtABoxsFootIsDarkerThanOpenGround)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    ASSERT_TRUE(WriteDataFile(L"OcclusionScene\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
    ASSERT_TRUE(WriteDataFile(L"OcclusionScene\\Ground.mtr", CasterMaterial("Ground", 1)));
    ASSERT_TRUE(WriteUtf16File(L"OcclusionScene\\Ground.mdl",
                               QuadMesh({ { -10, 0, -10, -10, 0, 10, 10, 0, 10, 10, 0, -10, 0, 1, 0 } })));
    // Top and four sides; the underside rests on the ground and is left out.
    const std::wstring box = QuadMesh({ { -1, 2, -1, -1, 2, 1, 1, 2, 1, 1, 2, -1, 0, 1, 0 },
                                        { -1, 0, -1, -1, 2, -1, 1, 2, -1, 1, 0, -1, 0, 0, -1 },
                                        { 1, 0, 1, 1, 2, 1, -1, 2, 1, -1, 0, 1, 0, 0, 1 },
                                        { -1, 0, 1, -1, 2, 1, -1, 2, -1, -1, 0, -1, -1, 0, 0 },
                                        { 1, 0, -1, 1, 2, -1, 1, 2, 1, 1, 0, 1, 1, 0, 0 } });
    InitSSAOShaders();
    // The corners and the camera projection below must use the same aspect, because positions are
    // rebuilt along these corners from an image drawn with that projection.
    BuildSSAOFrustumCorners(GetSSAORecord(), (float)QEngine->AOTargetWidth / (float)QEngine->AOTargetHeight);
    BuildSSAOOffsets(GetSSAORecord());
    CPostEffectSystem* post = GetPostEffectSystem();
    post->Options.SsaoMapScale = 0.5f;
    post->Options.Ssao = 1;
    QEngine->AmbientOcclusionOn = 1;
    const uint32_t ground = CreateMesh(L"OcclusionScene\\Ground.mdl", false, true, 0, L"OcclusionScene\\Ground.mtr",
                                       nullptr, nullptr);

    CCamera* camera = GetMainCamera();
    // From here the camera sees the box's face at z -1 and the ground in front of it, where both
    // sample points lie.
    const qeFloat3 eye(0.0f, 6.0f, -8.0f);
    camera->Position = eye;
    MatrixLookAtLH(camera->ShaderView, eye, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    const float aspect = (float)QEngine->AOTargetWidth / (float)QEngine->AOTargetHeight;
    // The occlusion pass rebuilds positions along the far-plane corners of a 45 degree view.
    SetCameraProjection(camera, 3.14159265f / 4.0f, aspect, 0.1f, post->Options.SsaoDepthFarPlane);
    // The map's texel under a ground point.
    auto texelAt = [&](const std::vector<float>& map, const qeFloat3& p) {
        const qeFloat4 view = Vector4Transform(qeFloat4(p.x, p.y, p.z, 1.0f), camera->ShaderView);
        const qeFloat4 clip = Vector4Transform(view, camera->Projection);
        // Clip x from -1 to 1 becomes 0 to the map's width; y is turned over because texture rows
        // run downwards. The index is not checked, so the point must lie inside the view.
        const int x = (int)((clip.x / clip.w * 0.5f + 0.5f) * (float)QEngine->AOTargetWidth);
        const int y = (int)((0.5f - clip.y / clip.w * 0.5f) * (float)QEngine->AOTargetHeight);
        return map[(size_t)y * (size_t)QEngine->AOTargetWidth + (size_t)x];
    };
    // Leaves (the instance's sort category) cast no occlusion either.
    struct Case {
        int     Casts;
        int32_t Category;
        bool    CornerDarker;
    } cases[] = { { 1, ASC_DEFAULT, true }, { 0, ASC_DEFAULT, false }, { 1, ASC_LEAVES, false },
                  { 1, ASC_LEAVES_NO_FALL, false }, { 1, ASC_ROOF_DECAL, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Casts * 100 + c.Category);
        // The case number goes into the file names, so each round loads a mesh and a material of
        // its own.
        const std::wstring name = L"OcclusionScene\\Box" + std::to_wstring(c.Casts * 100 + c.Category);
        ASSERT_TRUE(WriteDataFile(name + L".mtr", CasterMaterial("Box", c.Casts)));
        ASSERT_TRUE(WriteUtf16File(name + L".mdl", box));
        const uint32_t boxId = CreateMesh((name + L".mdl").c_str(), false, true, 0, (name + L".mtr").c_str(), nullptr,
                                          nullptr);
        // Loading finishes while the test pumps, so nothing is drawn until the mesh queue is empty
        // and the textures have settled.
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        ASSERT_TRUE(IsMeshReady(ground));
        ASSERT_TRUE(IsMeshReady(boxId));
        // The test runs no visibility step of its own before drawing, so it marks both instances
        // as in view by hand.
        GetMeshInstance(ground)->State.InView = 1;
        GetMeshInstance(boxId)->State.InView = 1;
        GetMeshInstance(boxId)->SortCategory = c.Category;
        // Starts after loading, so only messages from the drawing count against this case.
        LogCapture log;
        RENDER_LOCK();
        SSAOFrame frame;
        frame.ZoomFactor = 0.0f;
        frame.Projection = camera->Projection;
        RenderAmbientOcclusion(frame);
        device->Context->OMSetRenderTargets(0, nullptr, nullptr);
        RENDER_UNLOCK();
        const std::vector<float> map = ReadOcclusionMap();
        ASSERT_EQ(map.size(), (size_t)QEngine->AOTargetWidth * QEngine->AOTargetHeight);
        // The corner point lies 0.15 in front of the box's face; the open point is about 4.6 away
        // from the box's nearest edge.
        const float corner = texelAt(map, qeFloat3(0.0f, 0.0f, -1.15f));
        const float open = texelAt(map, qeFloat3(4.5f, 0.0f, -4.0f));
        EXPECT_GT(open, 0.9f) << "open ground";
        if (c.CornerDarker) {
            // Darker means by more than 0.1, while equal allows 0.05, so a result between the two
            // satisfies neither kind of case.
            EXPECT_LT(corner, open - 0.1f) << "corner " << corner << ", open " << open;
        } else {
            EXPECT_NEAR(corner, open, 0.05f) << "corner " << corner << ", open " << open;
        }
        EXPECT_FALSE(log.Contains("Error!")) << log.Text();
        // The box goes before the next round creates its own at the same place; left there, a
        // casting box would darken the corner for a case that expects it open.
        ReleaseMesh(boxId);
        PumpUntil([] { return IsMeshLoadQueueEmpty(); });
    }
    ReleaseMesh(ground);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

} // namespace
