// The editor's cube map bake: the face cameras, the output path's check, and the three
// programs started in turn on faces in the cache, the result read back by the texture kit.
#include "ShadewrightCubemapBake.h"
#include "TextureKit.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <objbase.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

TEST(CubemapBake, FaceCamerasLookAlongTheAxesAtLeastTenAway)
{
    const struct {
        qeFloat3 P;
        int32_t  Face;
        qeFloat3 Target, Up;
    } cases[] = {
        { { 0, 0, 0 }, 0, { 10, 0, 0 }, { 0, 1, 0 } },       // at the origin: 10 along each axis
        { { 0, 0, 0 }, 1, { -10, 0, 0 }, { 0, 1, 0 } },
        { { 0, 0, 0 }, 2, { 0, 10, 0 }, { 0, 0, -1 } },
        { { 0, 0, 0 }, 3, { 0, -10, 0 }, { 0, 0, 1 } },
        { { 0, 0, 0 }, 4, { 0, 0, 10 }, { 0, 1, 0 } },
        { { 0, 0, 0 }, 5, { 0, 0, -10 }, { 0, 1, 0 } },
        { { 30, 40, 0 }, 0, { 80, 40, 0 }, { 0, 1, 0 } },    // 50 from the origin: 50 along
        { { 30, 40, 0 }, 3, { 30, -10, 0 }, { 0, 0, 1 } },
        { { 1, 2, 2 }, 5, { 1, 2, -8 }, { 0, 1, 0 } },       // 3 from the origin: still 10
    };
    for (const auto& c : cases) {
        qeFloat3 target, up;
        CubemapFaceView(c.P, c.Face, &target, &up);
        EXPECT_NEAR(DistanceFloat3(target, c.Target), 0.0f, 1e-4f) << c.Face << " " << c.P.x;
        EXPECT_EQ(up, c.Up) << c.Face;
    }
}

TEST(CubemapBake, OutputPathsTheShellWouldReadAreRefused)
{
    const struct {
        const wChar* Path;
        bool         Safe;
    } cases[] = {
        { L"EditorCache\\Cubemap.dds", true },
        { L"Data\\Probes\\Hall 2\\Probe_1.dds", true },
        { L"", false },
        { L"a\".dds", false },
        { L"a.dds & del *", false },
        { L"%PATH%.dds", false },
        { L"a|b.dds", false },
        { L"a>b.dds", false },
        { L"a^b.dds", false },
        { L"a!b.dds", false },
        { L"a\nb.dds", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CubemapPathIsSafe(c.Path), c.Safe) << Narrow(c.Path);
    }
    std::wstring longPath(300, L'a');
    EXPECT_FALSE(CubemapPathIsSafe(longPath.c_str()));
}

// Six faces in the cache, then the bake as the capture runs it.
TEST(CubemapBake, TheThreeProgramsPutABc1CubeWithMipsAtTheOutputPath)
{
    ScratchFolder folder(L"CubemapBake");
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CreateDirectoryW(L"EditorCache", nullptr);
    CreateDirectoryW(L"Probes", nullptr);
    for (int f = 0; f < 6; f++) {
        RgbaImage face;
        face.Width = face.Height = 32;
        face.Pixels.assign(32 * 32 * 4, (uint8_t)(40 * f + 20));
        const std::wstring path = L"EditorCache\\" + std::to_wstring(f) + L".png";
        ASSERT_HRESULT_SUCCEEDED(WriteRgbaAsPng(path.c_str(), face));
    }
    CubemapCapture capture;
    wcscpy(capture.OutputPath, L"Probes\\Hall Probe.dds");
    ASSERT_TRUE(BakeCubemapWithTools(&capture));
    std::ifstream in(L"Probes\\Hall Probe.dds", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DdsHeader* header = nullptr;
    const uint8_t*   pixels = nullptr;
    size_t           size = 0;
    DdsLayout        layout = {};
    ASSERT_HRESULT_SUCCEEDED(ParseDdsData(bytes.data(), bytes.size(), &header, &pixels, &size, &layout));
    ASSERT_EQ(header->PixelFormat.FourCC, MakeFourCC('D', 'X', '1', '0'));
    pixels += DDS_DX10_HEADER_SIZE;            // the reader's pixels start at the extended header
    size -= DDS_DX10_HEADER_SIZE;
    EXPECT_TRUE(layout.IsCube);
    EXPECT_EQ(layout.Format, DXGI_FORMAT_BC1_UNORM);
    EXPECT_EQ(layout.Width, 256u);
    EXPECT_EQ(layout.MipCount, 9u);
    // The script cleared the cache.
    EXPECT_EQ(GetFileAttributesW(L"EditorCache\\0.png"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW(L"EditorCache\\CubemapComposit_mipped.dds"), INVALID_FILE_ATTRIBUTES);

    // Without faces the first program fails and the later ones do not run: the old result stays.
    ASSERT_TRUE(CopyFileW(L"Probes\\Hall Probe.dds", L"Probes\\Kept.dds", FALSE));
    std::ofstream(L"EditorCache\\CubemapComposit_mipped.dds") << "stale";
    wcscpy(capture.OutputPath, L"Probes\\Kept.dds");
    EXPECT_FALSE(BakeCubemapWithTools(&capture));
    EXPECT_EQ(GetFileAttributesW(L"EditorCache\\CubemapComposit_mipped.dds") != INVALID_FILE_ATTRIBUTES, true)
        << "the script did not run to clear the cache";
    // A path the shell would read is refused before anything starts.
    wcscpy(capture.OutputPath, L"Probes\\x.dds & echo");
    EXPECT_FALSE(BakeCubemapWithTools(&capture));
    uint32_t code = 0;
    EXPECT_FALSE(RunBakeProgram(L"NoSuchBakeProgram.exe", L"", 5000, &code));
    CoUninitialize();
}

namespace {
int         FacesRendered = 0;
qeFloat3    FaceTargets[6];
float       FaceFieldOfView = 0.0f;
int32_t     FaceWidth = 0;
void CountFace()
{
    const CCamera& camera = QEngine->Camera;
    if (FacesRendered < 6) {
        FaceTargets[FacesRendered] = camera.TargetPoint;
    }
    FaceFieldOfView = camera.FieldOfView;
    FaceWidth = QEngine->BackBufferWidth;
    FacesRendered++;
}
} // namespace

// The capture turns the camera to the six faces at the face size, makes the cache folder and
// puts the render size back; without a device no face is saved, so nothing is baked.
TEST(CubemapBake, TheCaptureRendersSixFacesAtTheFaceSizeAndPutsTheSizeBack)
{
    ScratchFolder folder(L"CubemapCapture");
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 1.0f, 1.5f, 1.0f, 5000.0f);
    SetCameraLookAt(&camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    CubemapCapture capture;
    capture.RenderCallback = CountFace;
    capture.CapturePosition[0] = 0.0f;
    capture.CapturePosition[1] = 0.0f;
    capture.CapturePosition[2] = 0.0f;
    capture.TargetCamera = nullptr;
    FacesRendered = 0;
    CaptureCubemap(&capture);
    EXPECT_EQ(FacesRendered, 0) << "no camera: nothing is rendered";
    capture.TargetCamera = &camera;
    CaptureCubemap(&capture);
    ASSERT_EQ(FacesRendered, 6);
    EXPECT_NEAR(DistanceFloat3(FaceTargets[0], qeFloat3(10, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(DistanceFloat3(FaceTargets[3], qeFloat3(0, -10, 0)), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(FaceFieldOfView, 1.5707964f);
    EXPECT_EQ(FaceWidth, 512);
    EXPECT_EQ(QEngine->BackBufferWidth, 800) << "the render size is put back";
    EXPECT_EQ(QEngine->BackBufferHeight, 600);
    EXPECT_NE(GetFileAttributesW(L"EditorCache"), INVALID_FILE_ATTRIBUTES) << "the cache folder is made";
    EXPECT_EQ(capture.Capturing, 0);
}
