/*
 * Tests the rendering layer against a real Direct3D 11 device and checks both what the engine
 * records and what the GPU holds. One environment sets up the global QEngine record, opens a
 * window and creates the device before the tests; fixture tests then work on that shared device,
 * while the plain ones need only QEngine or a record of their own. Because QEngine and the device
 * outlive each test, a test that changes shared settings puts them back before it ends. GPU
 * content is checked by copying it to a staging resource and mapping that, since default,
 * immutable and dynamic resources cannot be mapped for reading. Most tests run a table of cases
 * through one engine call and compare the results with worked values.
 */
#include <gtest/gtest.h>

#include "QE_RenderDevice.h"
#include "QE_VertexBuffer.h"
#include "QE_EngineGlobal.h"
#include "LogCapture.h"
#include "FileTestEnvironment.h"

#include <d3dcompiler.h>
#include <cstring>
#include <cwchar>
#include <algorithm>
#include <vector>

namespace {

// Window, back buffer and display size are all taken from these two. Several tables hold values
// derived from 1280 x 720, such as the viewport sizes, the read-back points and the mip level
// count, so a change here means working those out again.
const int WINDOW_WIDTH = 1280;
const int WINDOW_HEIGHT = 720;

// Gives a visible window whose client area is the full 1280 x 720: a WS_POPUP window has no frame
// or caption to take pixels away. The caller owns the handle and must destroy it.
HWND MakeWindow(const wchar_t* title)
{
    // A window class name can be registered once per module, and more than one window is made in
    // the same process, so the flag skips registration on later calls.
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registered) {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = L"RenderDeviceTestWindow";
        RegisterClassW(&windowClass);
        registered = true;
    }
    HWND window = CreateWindowW(L"RenderDeviceTestWindow", title, WS_POPUP | WS_VISIBLE, 0, 0, WINDOW_WIDTH,
                                WINDOW_HEIGHT, nullptr, nullptr, instance, nullptr);
    return window;
}

// The root and one device made on a window, shared by every test of the program.
class DeviceRoot : public ::testing::Environment {
public:
    // The order matters. The sizes and the window handle are stored in QEngine before the device
    // record is initialised, and the log capture is opened before the adapter scan so that the
    // scan's lines are in it. No result of CreateDirectX is checked here; the fixture's SetUp
    // notices a missing device.
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass;
        QEngine->DisplayWidth = WINDOW_WIDTH;
        QEngine->DisplayHeight = WINDOW_HEIGHT;
        QEngine->BackBufferWidth = WINDOW_WIDTH;
        QEngine->BackBufferHeight = WINDOW_HEIGHT;
        QEngine->DesktopWidth = 1920;
        QEngine->DesktopHeight = 1080;
        // Half the back buffer on each side, 640 x 360. Viewports 2 and 5 are expected at the same
        // size.
        QEngine->AOTargetWidth = WINDOW_WIDTH / 2;
        QEngine->AOTargetHeight = WINDOW_HEIGHT / 2;
        QEngine->Windowed = 1;
        QEngine->WindowHandle = MakeWindow(L"Render device test");
        InitRenderDevice();
        CreationLog = new LogCapture;
        ScanResult = CheckGraphiscAdapter();
        CreateDirectX(GetRenderDevice());
    }
    // The device itself goes too, and nothing made on it outlives it: a device alive
    // while the process exits keeps the driver's threads running under the exit.
    void TearDown() override
    {
        // Render states go before the device so that the count returned by the next call can reach
        // 0. The window is destroyed only after the swap chain that presents to it, and QEngine is
        // deleted last because it holds the window handle.
        ReleaseRenderStates(GetRenderDevice());
        EXPECT_EQ(0u, ReleaseDeviceAndSwapChain(GetRenderDevice())) << "objects made on the device outlive it";
        DestroyRenderDevice();
        DestroyWindow(QEngine->WindowHandle);
        delete QEngine;
        QEngine = nullptr;
    }
    // Starts at -1 and is set by SetUp, so a test that reads 0 knows that the scan really ran and
    // succeeded.
    static int32_t     ScanResult;
    static LogCapture* CreationLog;            // everything logged from the scan on
};
int32_t     DeviceRoot::ScanResult = -1;
LogCapture* DeviceRoot::CreationLog = nullptr;
// Registration happens while globals are initialised, before main runs. The two static members
// above have constant initialisers, so they already hold their values by then.
const auto* const Root = AddFileTestEnvironment(new DeviceRoot);

class Device : public ::testing::Test {
protected:
    // Fetched anew for each test, because googletest constructs a fixture object per test, and
    // after the environment has set the device up.
    RenderDevice* D = GetRenderDevice();
    // A fatal failure in SetUp makes googletest skip the test body, so fixture tests can use the
    // device without checking it for null.
    void SetUp() override { ASSERT_NE(D->Device, nullptr) << "no Direct3D device under this display"; }
};

// Examines the log captured in the environment's SetUp instead of creating a device again. The
// check that "Error!" is absent covers all messages from the scan to the end of creation, so a new
// message with that text breaks this test even if creation succeeds.
TEST_F(Device, AdapterScanAndCreationAreLogged)
{
    EXPECT_EQ(DeviceRoot::ScanResult, 0);
    EXPECT_EQ(QEngine->AdapterIndex, 0);       // Wine offers one adapter
    const LogCapture& log = *DeviceRoot::CreationLog;
    EXPECT_TRUE(log.Contains("CheckGraphiscAdapterC"));
    EXPECT_TRUE(log.Contains("DeviceAdapter: 0 <"));
    EXPECT_TRUE(log.Contains("DXDevice OK!"));
    EXPECT_TRUE(log.Contains("\tDirectXVersion: DX11"));
    EXPECT_TRUE(log.Contains("CreateDirectX End!"));
    EXPECT_FALSE(log.Contains("Error!"));
    EXPECT_GE(QEngine->FeatureLevel, (int32_t)D3D_FEATURE_LEVEL_10_0);
    // One sample per pixel lets the back buffer be copied straight into a staging texture, as
    // ReadBackBuffer does; a multisampled one would need a resolve first.
    EXPECT_EQ(QEngine->MultisampleCount, 1);
    EXPECT_NE(D->SwapChain, nullptr);
    EXPECT_NE(D->BackBufferView, nullptr);
}

// The game's GUI units are 1920 x 1080 whatever the back buffer: the scale factors are the
// back buffer's size over that; the other programs keep theirs (1, 1).
TEST(GuiScaleOfTheBackBuffer, TheGameFitsItsGuiUnitsToTheBackBuffer)
{
    struct Case {
        int   Kind, Width, Height;
        float ScaleX, ScaleY;
    };
    const Case cases[] = {
        { APPLICATION_GAME, 1920, 1080, 1.0f, 1.0f },
        { APPLICATION_GAME, 1280, 720, 2.0f / 3.0f, 2.0f / 3.0f },
        { APPLICATION_GAME, 3840, 2160, 2.0f, 2.0f },
        { APPLICATION_GAME, 2560, 1080, 4.0f / 3.0f, 1.0f },
        { APPLICATION_GAME, 0, 0, 1.0f, 1.0f },         // no back buffer yet: left as they were
        { APPLICATION_LAUNCHER, 1280, 720, 1.0f, 1.0f },
        { APPLICATION_EDITOR, 3840, 2160, 1.0f, 1.0f },
    };
    // The cases overwrite fields of the shared QEngine, so the three originals are kept and
    // written back after the loop, with both scales at 1.
    const int kind = QEngine->ApplicationKind;
    const int width = QEngine->BackBufferWidth, height = QEngine->BackBufferHeight;
    for (const Case& c : cases) {
        QEngine->ApplicationKind = c.Kind;
        QEngine->BackBufferWidth = c.Width;
        QEngine->BackBufferHeight = c.Height;
        // Reset for each case so that a factor from the case before cannot pass for a result. The
        // 0 x 0 case follows 2560 x 1080, which leaves 4/3 in GuiScaleX; only because of this line
        // does "left as they were" mean 1.
        QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
        // Each axis is scaled by itself: 2560 x 1080 gives 2560 / 1920 = 4/3 across and 1080 /
        // 1080 = 1 down, so GUI units need not stay square.
        FitGuiScaleToBackBuffer(QEngine);
        EXPECT_FLOAT_EQ(c.ScaleX, QEngine->GuiScaleX) << c.Kind << " " << c.Width;
        EXPECT_FLOAT_EQ(c.ScaleY, QEngine->GuiScaleY) << c.Kind << " " << c.Width;
    }
    QEngine->ApplicationKind = kind;
    QEngine->BackBufferWidth = width;
    QEngine->BackBufferHeight = height;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
}

TEST_F(Device, EveryNamedStateAndTargetExists)
{
    const void* objects[] = {
        D->g_pSamplerLinear, D->g_pSamplerLinearBorder, D->g_pSamplerLinearMirror,
        D->g_pSamplerMinMagLinearMipPointClamp, D->g_pSamplerMinMagLinearMipPointWrap,
        D->g_pSamplerMinMagLinearMipPointBorder, D->g_pSamplerCube, D->g_pSamplerLinearClamp,
        D->g_pSamplerPointClamp, D->g_pSamplerPointWrap, D->m_pSamShadowPCF, D->g_pSamplerAnisotropic,
        D->g_pRasterizer, D->g_pRasterizerGUI, D->g_pRasterizerParticles, D->g_pRasterizerBeam,
        D->g_pRasterizerNebula, D->g_pRasterizerNoDepthMask, D->g_pRasterizerFrontSide, D->g_pRasterizerBothSide,
        D->g_pRasterizerSky, D->g_pRasterizerBackSide, D->g_pRasterizerBothSideWireframe,
        D->g_pDepthStencil, D->g_pDepthStencilView, D->g_pSampledDepth, D->g_pSampledDepthView,
        D->g_pSampledDepthShaderView, D->g_pSmallDepthStencil, D->g_pSmallDepthStencilView, D->g_pSmallDepthShaderView,
        D->g_pDepthStencilState_Mesh, D->g_pDepthStencilState_NoDepth, D->g_pDepthStencilState_GUI,
        D->g_pDepthStencilState_Particle, D->g_pDepthStencilState_OclusionSphereA,
        D->g_pDepthStencilState_OclusionSphereB, D->g_pDepthStencilState_NebulaDepth,
        D->g_pBlendState_AlphaBlend, D->g_pBlendStateGUI_AlphaBlend, D->g_pBlendStateHUDGUI_AlphaBlend,
        D->g_pBlendState_NoAlpha, D->g_pBlendState_AditivBlend, D->g_pBlendState_CopyRGBZeroAlpha,
        D->g_pBlendStateGUI_AditivBlend, D->g_pBlendState_ReplaceAlpha, D->g_pBlendState_PaintToAlpha,
        D->g_pBlendState_ReplaceAlpha_PreserveDestRGB, D->g_pBlendState_GlowBlend, D->g_pBlendState_Just_RGB,
        D->g_pBlendState_NoBlend, D->g_pBlendState_EraseAlpha,
        D->FrameDepthTarget.RenderTargetView, D->FrameDepthTarget.ShaderResourceView,
        D->normalDepthTex.RenderTargetView, D->AOTargetA.RenderTargetView, D->AOTargetB.ShaderResourceView,
        D->FrameMaskTarget.RenderTargetView, D->SceneColourTarget.RenderTargetView,
        D->LargeSceneTarget.ShaderResourceView, D->NoiseTextureView,
        D->QuadAVertexBuffer, D->QuadAIndexBuffer, D->QuadBVertexBuffer, D->QuadBIndexBuffer,
    };
    // Names the failing entry by its position in the list, counted from 0. The check is not fatal,
    // so one run reports every null entry.
    int index = 0;
    for (const void* object : objects) {
        EXPECT_NE(object, nullptr) << "object " << index;
        index++;
    }
    for (int i = 0; i < CONSTANT_BUFFER_COUNT; i++) {
        ASSERT_NE(D->ConstantBuffers[i], nullptr);
        D3D11_BUFFER_DESC desc;
        D->ConstantBuffers[i]->GetDesc(&desc);
        // Byte sizes in the order of the constant buffer indices; a buffer that is added, moved or
        // resized needs its entry changed here. Direct3D 11 requires a constant buffer's size to
        // be a multiple of 16, which each of these is.
        const UINT sizes[CONSTANT_BUFFER_COUNT] = { 272, 16, 384, 16, 256, 16 };
        EXPECT_EQ(desc.ByteWidth, sizes[i]);
    }
    // Only the views are kept of these.
    EXPECT_EQ(D->AOTargetA.Texture, nullptr);
    // A Direct3D view holds its own reference to its texture, so the texture stays alive through
    // the view even though the record's pointer is null.
    EXPECT_EQ(D->FrameMaskTarget.Texture, nullptr);
    EXPECT_EQ(D->g_pAODepthStencil, nullptr);  // ambient occlusion is off
}

TEST_F(Device, BlendAndRasterizerSettingsFollowTheirTables)
{
    D3D11_BLEND_DESC blend;
    D->g_pBlendState_AlphaBlend->GetDesc(&blend);
    EXPECT_TRUE(blend.IndependentBlendEnable);  // 11.0 device, switch on
    EXPECT_EQ(blend.RenderTarget[0].SrcBlend, D3D11_BLEND_SRC_ALPHA);
    EXPECT_EQ(blend.RenderTarget[0].DestBlend, D3D11_BLEND_INV_SRC_ALPHA);
    // With independent blending on, each render target has its own settings. Target 0 blends by
    // source alpha, while target 3 is expected to drop what was there, so the tables must not be
    // reduced to one entry copied to all targets.
    EXPECT_EQ(blend.RenderTarget[3].DestBlend, D3D11_BLEND_ZERO);
    D->g_pBlendState_EraseAlpha->GetDesc(&blend);
    // Reverse subtract computes destination minus source, so drawing with this state lowers the
    // alpha already in the target. Write mask 8 is the alpha bit alone, which leaves the colour as
    // it was.
    EXPECT_EQ(blend.RenderTarget[0].BlendOpAlpha, D3D11_BLEND_OP_REV_SUBTRACT);
    EXPECT_EQ(blend.RenderTarget[0].RenderTargetWriteMask, 8);
    D->g_pBlendState_Just_RGB->GetDesc(&blend);
    // Mask 7 is red 1 + green 2 + blue 4, without alpha. Index 7 is the last of the eight render
    // targets Direct3D 11 allows, so the mask has to be filled in for the whole array and not just
    // for target 0.
    EXPECT_EQ(blend.RenderTarget[7].RenderTargetWriteMask, 7);

    D3D11_RASTERIZER_DESC raster;
    D->g_pRasterizerGUI->GetDesc(&raster);
    EXPECT_TRUE(raster.ScissorEnable);
    EXPECT_EQ(raster.CullMode, D3D11_CULL_BACK);
    D->g_pRasterizerNoDepthMask->GetDesc(&raster);
    // Culling front faces draws the inner sides of closed shapes. With depth clipping off as well,
    // geometry beyond the near or far plane is not cut away.
    EXPECT_EQ(raster.CullMode, D3D11_CULL_FRONT);
    EXPECT_FALSE(raster.DepthClipEnable);
    D->g_pRasterizerBothSideWireframe->GetDesc(&raster);
    EXPECT_EQ(raster.FillMode, D3D11_FILL_WIREFRAME);

    D3D11_SAMPLER_DESC sampler;
    D->g_pSamplerLinear->GetDesc(&sampler);
    // The bias is added to the mip level the GPU computes: a level of 2.0 is sampled at 1.5, which
    // is half a level sharper.
    EXPECT_FLOAT_EQ(sampler.MipLODBias, -0.5f);
    D->m_pSamShadowPCF->GetDesc(&sampler);
    // A comparison sampler returns whether the reference depth is less than the stored one, and
    // not the depth itself. A MaxLOD of 0 holds it to the most detailed mip.
    EXPECT_EQ(sampler.ComparisonFunc, D3D11_COMPARISON_LESS);
    EXPECT_FLOAT_EQ(sampler.MaxLOD, 0.0f);
}

TEST_F(Device, ViewportsAndResolutionList)
{
    struct Case {
        int   Index;
        float Width;
        float Height;
    };
    // Index, width and height. Viewports 0 and 1 cover the back buffer, 2 and 5 half of each side,
    // 3 a third and 4 a quarter. 1280 / 3 is not a whole number, and the expected width of about
    // 426.67 shows that it is kept as a fraction.
    const Case cases[] = {
        { 0, 1280, 720 }, { 1, 1280, 720 }, { 2, 640, 360 }, { 3, 1280.0f / 3, 240 }, { 4, 320, 180 }, { 5, 640, 360 },
    };
    for (const Case& c : cases) {
        const D3D11_VIEWPORT& v = D->Viewports[c.Index];
        EXPECT_FLOAT_EQ(v.Width, c.Width) << c.Index;
        EXPECT_FLOAT_EQ(v.Height, c.Height) << c.Index;
        EXPECT_FLOAT_EQ(v.MaxDepth, 1.0f);
    }
    // Xvfb offers only its own size; the requested window size is added after it.
    EXPECT_TRUE(HasResolution(D, 1920, 1080));
    EXPECT_TRUE(HasResolution(D, WINDOW_WIDTH, WINDOW_HEIGHT));
    for (int i = 0; i < D->ResolutionCount; i++) {
        EXPECT_GE(D->Resolutions[i].Width, 1024);
        EXPECT_GE(D->Resolutions[i].Height, 720);
        // Starting at i + 1 compares each pair once and never an entry with itself. Width and
        // height must both match for a repeat, so 1920 x 1080 and 1920 x 1200 may stand side by
        // side.
        for (int j = i + 1; j < D->ResolutionCount; j++) {
            EXPECT_FALSE(D->Resolutions[i].Width == D->Resolutions[j].Width &&
                         D->Resolutions[i].Height == D->Resolutions[j].Height);
        }
    }
}

// Offers 129 different sizes, 1024 to 1152 wide. The last one kept is index 127 with width 1024 +
// 127 = 1151; width 1152 finds the list full and is dropped without displacing an earlier entry.
TEST(ResolutionList, KeepsAtMost128Entries)
{
    RenderDevice* device = new RenderDevice;
    for (int i = 0; i < 129; i++) {
        AddResolution(device, 1024 + i, 768);
    }
    EXPECT_EQ(device->ResolutionCount, 128);
    EXPECT_STREQ(device->ResolutionTexts[127], L"1151 x 768");
    EXPECT_FALSE(HasResolution(device, 1152, 768));
    delete device;
}

// Counts calls of the hook below. Both stand at namespace scope because the service table is given
// a plain function, which has no object in which to keep a count.
int MeshDrawForgets = 0;
void CountMeshDrawForget() { MeshDrawForgets++; }

TEST(RenderDeviceServices, EmptyEntriesLeaveTheRecordToItsOwnParts)
{
    // The table is global and the shared device uses it too, so it is saved here and put back at
    // the end.
    const RenderDeviceServices installed = RenderDeviceServicesTable;
    // A default-constructed table has none of the installed entries. Making a record and resetting
    // its caches must both work in this state, so code that goes through the table has to allow
    // for empty entries.
    RenderDeviceServicesTable = RenderDeviceServices();
    RenderDevice* device = new RenderDevice;
    EXPECT_EQ(device->MeshList, nullptr);
    EXPECT_EQ(device->CubemapCapture, nullptr);
    device->LastStride = 12;
    ResetDeviceStateCache(device);             // no context: the record's caches only
    // The largest UINT can be no real vertex stride, so after a reset the cached value matches no
    // stride that a later draw could ask for.
    EXPECT_EQ(device->LastStride, (UINT)-1);
    MeshDrawForgets = 0;
    RenderDeviceServicesTable.ForgetMeshDrawBindings = CountMeshDrawForget;
    ResetDeviceStateCache(device);
    EXPECT_EQ(MeshDrawForgets, 1);
    delete device;
    RenderDeviceServicesTable = installed;
}

// Compiles one entry of a data-tree shader.
ID3DBlob* CompileShader(const wchar_t* path, const char* entry, const char* target, const D3D_SHADER_MACRO* macros)
{
    // Both stay null unless the compiler fills them, so a failed compile returns null. The failure
    // is recorded without ending the test, and callers therefore check the result themselves. A
    // returned blob belongs to the caller, who must release it.
    ID3DBlob* code = nullptr;
    ID3DBlob* errors = nullptr;
    HRESULT result = D3DCompileFromFile(path, macros, D3D_COMPILE_STANDARD_FILE_INCLUDE, entry, target, 0x8800, 0,
                                        &code, &errors);
    if (FAILED(result)) {
        ADD_FAILURE() << "compiling " << entry << ": "
                      << (errors ? (const char*)errors->GetBufferPointer() : "no message");
    }
    // Reached after success as well as failure, because the compiler can hand back a message blob
    // with warnings beside valid code.
    if (errors) {
        errors->Release();
    }
    return code;
}

TEST(DataShaders, EveryShaderCompilesWithItsMacroSets)
{
    // The compiler reads macros until it meets an entry of two null pointers, so even an empty set
    // needs that terminator.
    const D3D_SHADER_MACRO none[] = { { nullptr, nullptr } };
    const D3D_SHADER_MACRO xyzuv[] = { { "VD_XYZUV", "" }, { nullptr, nullptr } };
    struct Case {
        const wchar_t*          Path;
        const D3D_SHADER_MACRO* Macros;
    };
    const Case cases[] = {
        { L"Data/Shaders/VertexColor.fx", none },
        { L"Data/Shaders/GenerateMipMaps.fx", xyzuv },
        { L"Data/Shaders/GenerateMipMaps.fx", none },
    };
    // The path is relative, so the tests have to run from the directory that contains Data. Null
    // results are reported and then skipped, which lets the remaining cases still be compiled.
    for (const Case& c : cases) {
        ID3DBlob* vs = CompileShader(c.Path, "VS", "vs_5_0", c.Macros);
        ID3DBlob* ps = CompileShader(c.Path, "PS", "ps_5_0", c.Macros);
        EXPECT_NE(vs, nullptr);
        EXPECT_NE(ps, nullptr);
        if (vs) vs->Release();
        if (ps) ps->Release();
    }
}

VertexXYZRGBAUV Corner(float x, float y, float r, float g, float b)
{
    // Zeroes the fields that are not set below. A depth of 0.5 lies in the middle of Direct3D's 0
    // to 1 range, away from both clip planes.
    VertexXYZRGBAUV v = {};
    v.Position[0] = x;
    v.Position[1] = y;
    v.Position[2] = 0.5f;
    v.Color[0] = r;
    v.Color[1] = g;
    v.Color[2] = b;
    v.Color[3] = 1.0f;
    return v;
}

// A quad as the adders expect its corners: top-left, top-right, bottom-left, bottom-right.
void AddColouredQuad(CVertexBuffer& buffer, float left, float right, float bottom, float top, float r, float g,
                     float b)
{
    // The parameters run left, right, bottom, top, while the array goes along the top edge first.
    // All are plain floats, so a swapped pair compiles and merely mirrors the quad. With
    // normalised device coordinates y grows upwards, hence top is the larger value.
    VertexXYZRGBAUV quad[4] = {
        Corner(left, top, r, g, b), Corner(right, top, r, g, b),
        Corner(left, bottom, r, g, b), Corner(right, bottom, r, g, b),
    };
    buffer.AddQuadXYZRGBAUV(quad);
}

// Filled by copying four raw bytes from the mapped texture, so it must remain four bytes long with
// the members in the order of the back buffer's channels.
struct Pixel {
    uint8_t R, G, B, A;
};

// Copies the back buffer into a staging texture and reads the pixel at (x, y).
std::vector<Pixel> ReadBackBuffer(RenderDevice* device, const int (*points)[2], int count)
{
    // Stays empty if the back buffer, the staging texture or the mapping cannot be had. Callers
    // compare the size with the number of points they asked for before they index it.
    std::vector<Pixel> pixels;
    ID3D11Texture2D* backBuffer = nullptr;
    device->SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), (void**)&backBuffer);
    if (!backBuffer) {
        return pixels;
    }
    // Starting from the back buffer's own description keeps size, format and sample count equal,
    // as CopyResource requires. Only what a staging texture may not have, or needs for reading, is
    // changed.
    D3D11_TEXTURE2D_DESC desc;
    backBuffer->GetDesc(&desc);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D11Texture2D* staging = nullptr;
    device->Device->CreateTexture2D(&desc, nullptr, &staging);
    if (staging) {
        device->Context->CopyResource(staging, backBuffer);
        D3D11_MAPPED_SUBRESOURCE mapped;
        // Mapping for read without the do-not-wait flag blocks until the GPU has finished the
        // draws and the copy, so no separate flush or wait is needed.
        if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
            for (int i = 0; i < count; i++) {
                // Rows are RowPitch bytes apart, which can be more than width x 4 because the
                // driver may pad them. Each point is { x, y } and must lie inside the back buffer,
                // as nothing here checks its range.
                const uint8_t* row = (const uint8_t*)mapped.pData + mapped.RowPitch * points[i][1];
                Pixel p;
                memcpy(&p, row + points[i][0] * 4, 4);
                pixels.push_back(p);
            }
            device->Context->Unmap(staging, 0);
        }
        staging->Release();
    }
    // GetBuffer added a reference. Kept, it would hold the back buffer alive past this call and
    // spoil the count of objects that TearDown expects to be 0.
    backBuffer->Release();
    return pixels;
}

TEST_F(Device, TwoColouredQuadsAreDrawnWithTheEngineStates)
{
    CVertexBuffer quads;
    // Type, stride and vertex list are set before the first Reset and before any quad is added,
    // and the other buffer tests do the same. The stride must belong to the vertex type, as both
    // describe the same memory.
    quads.VertexType = VD_XYZRGBAUV;
    quads.Stride = GetVertexStride(VD_XYZRGBAUV);
    quads.ListIndex = AddVertexListXYZRGBAUV();
    quads.Reset();
    // The texture id is set before the quad it applies to. Two ids give two runs, which is what
    // the check on Runs relies on; the pixel shader test itself expects only the vertex colours.
    quads.SetTextureId(1);
    AddColouredQuad(quads, -0.8f, -0.2f, -0.3f, 0.3f, 1.0f, 0.0f, 0.0f);
    quads.SetTextureId(2);
    AddColouredQuad(quads, 0.2f, 0.8f, -0.3f, 0.3f, 0.0f, 1.0f, 0.0f);
    ASSERT_EQ(quads.FinishVertexBuffer(), 0);
    ASSERT_EQ(quads.Runs.ElementNum(), 2u);
    ASSERT_NE(quads.VertexBuffer, nullptr);
    ASSERT_NE(quads.IndexBuffer, nullptr);

    const D3D_SHADER_MACRO none[] = { { nullptr, nullptr } };
    ID3DBlob* vsCode = CompileShader(L"Data/Shaders/VertexColor.fx", "VS", "vs_5_0", none);
    ID3DBlob* psCode = CompileShader(L"Data/Shaders/VertexColor.fx", "PS", "ps_5_0", none);
    ASSERT_TRUE(vsCode && psCode);
    ID3D11VertexShader* vs = nullptr;
    ID3D11PixelShader* ps = nullptr;
    ID3D11InputLayout* layout = nullptr;
    D->Device->CreateVertexShader(vsCode->GetBufferPointer(), vsCode->GetBufferSize(), nullptr, &vs);
    D->Device->CreatePixelShader(psCode->GetBufferPointer(), psCode->GetBufferSize(), nullptr, &ps);
    D3D11_INPUT_ELEMENT_DESC elements[8];
    int32_t elementCount = GetVertexInputLayout(VD_XYZRGBAUV, elements);
    // The layout is validated against the input signature in the vertex shader's bytecode, so
    // vsCode has to be alive here even though the shader object already exists.
    D->Device->CreateInputLayout(elements, elementCount, vsCode->GetBufferPointer(), vsCode->GetBufferSize(), &layout);
    ASSERT_TRUE(vs && ps && layout);

    // The immediate context is not thread-safe. The lock is held from the clear to the read-back
    // so that no other holder of it can change the state or the back buffer in between.
    RENDER_LOCK();
    ID3D11DeviceContext* context = D->Context;
    const float blue[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
    context->ClearRenderTargetView(D->BackBufferView, blue);
    context->OMSetRenderTargets(1, &D->BackBufferView, nullptr);
    SetViewport(&D->Viewports[0]);
    context->RSSetState(D->g_pRasterizer);
    // Without blending the quads' colours replace the clear colour outright, and without a depth
    // test no depth buffer needs binding. That makes the expected pixels exact.
    context->OMSetBlendState(D->g_pBlendState_NoBlend, nullptr, 0xffffffff);
    context->OMSetDepthStencilState(D->g_pDepthStencilState_NoDepth, 0);
    context->IASetInputLayout(layout);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    UINT stride = (UINT)quads.Stride;
    UINT offset = 0;
    context->IASetVertexBuffers(0, 1, &quads.VertexBuffer, &stride, &offset);
    // The index format must match the 32-bit indices the vertex buffer class collects.
    context->IASetIndexBuffer(quads.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    context->VSSetShader(vs, nullptr, 0);
    context->PSSetShader(ps, nullptr, 0);
    for (uint32_t i = 0; i < quads.Runs.ElementNum(); i++) {
        const DrawRun& run = *quads.Runs[i];
        // EndIndex is one past the run's last index, so the difference is the count. The base
        // vertex is 0, which means that indices count from the start of the whole buffer and not
        // from the run.
        context->DrawIndexed((UINT)(run.EndIndex - run.StartIndex), (UINT)run.StartIndex, 0);
    }
    // x from -0.8 to -0.2 covers pixels (x + 1) / 2 x 1280 = 128 to 512, and 0.2 to 0.8 covers 768
    // to 1152; y from -0.3 to 0.3 covers rows 252 to 468. The points are thus the centre of the
    // red quad, the centre of the green one, and the gap where the blue clear colour remains.
    const int points[3][2] = { { 320, 360 }, { 960, 360 }, { 640, 360 } };
    std::vector<Pixel> pixels = ReadBackBuffer(D, points, 3);
    RENDER_UNLOCK();

    ASSERT_EQ(pixels.size(), 3u);
    const Pixel expected[3] = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 } };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(pixels[i].R, expected[i].R) << "point " << i;
        EXPECT_EQ(pixels[i].G, expected[i].G) << "point " << i;
        EXPECT_EQ(pixels[i].B, expected[i].B) << "point " << i;
    }
    EXPECT_EQ(PresentFrame(), S_OK);

    layout->Release();
    ps->Release();
    vs->Release();
    psCode->Release();
    vsCode->Release();
    quads.Release();
}

TEST_F(Device, DynamicBuffersAreMadeAgainOnlyWhenTheyGrow)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.Stride = 36;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    // The counters belong to the whole program and other buffers may already have raised them, so
    // the steps are checked as differences from these starting values.
    int32_t liveBefore = QEngine->LiveVertexBuffers;
    int32_t recreationsBefore = QEngine->VertexBufferRecreations;

    struct Step {
        int  Quads;
        int  CreatedVertices;
        int  Recreations;
        bool SameBuffer;
    };
    // Four vertices per quad: 25 make 100, 20 make 80 and 30 make 120. The created count follows
    // growth only, so it still reads 100 after the step with 80. The first creation does not count
    // as a recreation.
    const Step steps[] = {
        { 25, 100, 0, false },   // first finish makes it at 100 vertices
        { 20, 100, 0, true },    // 80 fit: rewritten in place
        { 30, 120, 1, false },   // 120 do not: made again
    };
    ID3D11Buffer* previous = nullptr;
    for (const Step& step : steps) {
        buffer.Reset();
        for (int i = 0; i < step.Quads; i++) {
            AddColouredQuad(buffer, 0, 1, 0, 1, 1, 1, 1);
        }
        EXPECT_EQ(buffer.FinishVertexBuffer(), 0);
        EXPECT_EQ(buffer.CreatedVertexCount, step.CreatedVertices);
        EXPECT_EQ(QEngine->VertexBufferRecreations - recreationsBefore, step.Recreations);
        // Still one after the buffer has grown, so the old buffer must be given up when the larger
        // one is made.
        EXPECT_EQ(QEngine->LiveVertexBuffers - liveBefore, 1);
        // Only sameness is checked. After a recreation the new object may get the old one's
        // address, so unequal pointers could not be demanded.
        if (step.SameBuffer) {
            EXPECT_EQ(buffer.VertexBuffer, previous);
        }
        previous = buffer.VertexBuffer;
    }
    buffer.Release();
    EXPECT_EQ(QEngine->LiveVertexBuffers, liveBefore);
    EXPECT_EQ(buffer.VertexBuffer, nullptr);
}

// The bytes a buffer holds on the device, through a staging copy.
std::vector<uint32_t> ReadBufferWords(RenderDevice* device, ID3D11Buffer* buffer)
{
    // Empty when the staging buffer cannot be made or mapped. The words are raw 32-bit values,
    // compared bit for bit, and bytes beyond the last full four would be left out.
    std::vector<uint32_t> words;
    D3D11_BUFFER_DESC desc = {};
    buffer->GetDesc(&desc);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D11Buffer* staging = nullptr;
    if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &staging))) {
        return words;
    }
    device->Context->CopyResource(staging, buffer);
    D3D11_MAPPED_SUBRESOURCE mapped;
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        words.assign((const uint32_t*)mapped.pData, (const uint32_t*)mapped.pData + desc.ByteWidth / 4);
        device->Context->Unmap(staging, 0);
    }
    staging->Release();
    return words;
}

// Finishes of the same geometry leave the index buffer as it is; changed indices of the
// same count, and more of them, reach the device.
TEST_F(Device, IndexBufferHoldsTheLastFinishedIndices)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.Stride = 36;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    // Builds, finishes and returns the CPU-side indices as they were at that finish. The copy is
    // needed because the next step resets and refills the same array.
    auto finish = [&](int quads, bool reversed) {
        buffer.Reset();
        for (int i = 0; i < quads; i++) {
            AddColouredQuad(buffer, 0, 1, 0, 1, 1, 1, 1);
        }
        if (reversed) {
            // Reversing the order changes the content but not the count. A finish that looked only
            // at the count would leave the old indices on the device, and this is how the test
            // would show it.
            std::reverse(buffer.Indices.Data, buffer.Indices.Data + buffer.Indices.Size);
        }
        EXPECT_EQ(buffer.FinishVertexBuffer(), 0);
        return std::vector<uint32_t>(buffer.Indices.Data, buffer.Indices.Data + buffer.Indices.Size);
    };
    struct Step {
        int  Quads;
        bool Reversed;
    };
    // In order: creation, an identical finish, the same count with other indices, a repeat of
    // that, a change back, growth to five quads, and a shrink to two.
    const Step steps[] = { { 3, false }, { 3, false }, { 3, true }, { 3, true }, { 3, false }, { 5, true }, { 2, false } };
    for (const Step& step : steps) {
        const std::vector<uint32_t> expected = finish(step.Quads, step.Reversed);
        ASSERT_NE(buffer.IndexBuffer, nullptr);
        std::vector<uint32_t> held = ReadBufferWords(GetRenderDevice(), buffer.IndexBuffer);
        // A buffer that shrank may keep its larger size on the device, as after the step from five
        // quads to two. Only the front part, as long as the current indices, has to match.
        ASSERT_GE(held.size(), expected.size());
        held.resize(expected.size());
        EXPECT_EQ(held, expected) << step.Quads << " quads" << (step.Reversed ? ", reversed" : "");
    }
    buffer.Release();
}

// Constants of a dynamic buffer (a mesh's, changed for every object drawn) and of a
// default one both reach the device whole.
TEST_F(Device, ConstantsReachDynamicAndDefaultBuffers)
{
    for (const D3D11_USAGE usage : { D3D11_USAGE_DYNAMIC, D3D11_USAGE_DEFAULT }) {
        CVertexBuffer buffer;
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = 64;
        desc.Usage = usage;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        // The two kinds are written differently in Direct3D: a dynamic buffer is mapped by the CPU
        // and needs write access, while a default one is updated through the context and may not
        // have it. UpdateConstants has to serve both.
        desc.CPUAccessFlags = usage == D3D11_USAGE_DYNAMIC ? D3D11_CPU_ACCESS_WRITE : 0;
        ASSERT_HRESULT_SUCCEEDED(GetRenderDevice()->Device->CreateBuffer(&desc, nullptr, &buffer.ConstantBuffer));
        for (uint32_t round = 1; round <= 3; round++) {
            uint32_t words[16];
            for (uint32_t i = 0; i < 16; i++) {
                // Every round uses its own range, 100 to 115, then 200 to 215, then 300 to 315. A
                // word left over from an earlier round therefore cannot equal the expected one.
                words[i] = round * 100 + i;
            }
            buffer.UpdateConstants(words);
            EXPECT_EQ(ReadBufferWords(GetRenderDevice(), buffer.ConstantBuffer), std::vector<uint32_t>(words, words + 16))
                << (usage == D3D11_USAGE_DYNAMIC ? "dynamic" : "default") << " round " << round;
        }
        buffer.Release();
    }
}

TEST_F(Device, ImmutableBufferGetsItsContentFromCreation)
{
    CVertexBuffer buffer;
    buffer.VertexType = VD_XYZRGBAUV;
    buffer.Stride = 36;
    // Must be set before the finish that creates the buffer. Direct3D takes an immutable buffer's
    // content at creation and allows no later write, so the vertices have to be passed in with the
    // creation call.
    buffer.Usage = D3D11_USAGE_IMMUTABLE;
    buffer.ListIndex = AddVertexListXYZRGBAUV();
    buffer.Reset();
    AddColouredQuad(buffer, 0, 1, 0, 1, 1, 1, 1);
    EXPECT_EQ(buffer.FinishVertexBuffer(), 0);
    ASSERT_NE(buffer.VertexBuffer, nullptr);
    D3D11_BUFFER_DESC desc;
    buffer.VertexBuffer->GetDesc(&desc);
    EXPECT_EQ(desc.Usage, D3D11_USAGE_IMMUTABLE);
    EXPECT_EQ(desc.ByteWidth, 4u * 36u);
    EXPECT_EQ(desc.CPUAccessFlags, 0u);
    // A second finish with unchanged counts neither makes nor maps anything.
    ID3D11Buffer* made = buffer.VertexBuffer;
    EXPECT_EQ(buffer.FinishVertexBuffer(), 0);
    EXPECT_EQ(buffer.VertexBuffer, made);
    buffer.Release();
}

TEST_F(Device, GpuResourceTargetsChooseSamplesByMipCount)
{
    struct Case {
        int32_t Samples;
        int32_t Mips;
        int32_t StoredSamples;
        bool    GeneratesMips;
    };
    // A multisampled texture cannot have a mip chain in Direct3D 11. Asking for 4 samples and 5
    // mips therefore gives up the samples and keeps the mips, while 4 samples with 1 mip stay as
    // asked.
    const Case cases[] = { { 4, 1, 4, false }, { 4, 5, 1, true }, { 1, 1, 1, false } };
    for (const Case& c : cases) {
        GpuResourceRecord record = {};
        CreateGpuResourceTarget(&record, 256, 128, DXGI_FORMAT_R8G8B8A8_UNORM, c.Samples, 0, c.Mips);
        EXPECT_EQ(record.SampleCount, c.StoredSamples);
        EXPECT_EQ(record.MipLevels, c.Mips);
        EXPECT_FLOAT_EQ(record.Viewport.Width, 256.0f);
        EXPECT_FLOAT_EQ(record.Viewport.Height, 128.0f);
        if (!record.Texture) {
            // A sample count the device cannot do leaves the record without a texture.
            EXPECT_NE(c.Samples, 1);
            continue;
        }
        D3D11_TEXTURE2D_DESC desc;
        record.Texture->GetDesc(&desc);
        EXPECT_EQ((int32_t)desc.SampleDesc.Count, c.StoredSamples);
        EXPECT_EQ((int32_t)desc.MipLevels, c.Mips);
        EXPECT_EQ((desc.MiscFlags & D3D11_RESOURCE_MISC_GENERATE_MIPS) != 0, c.GeneratesMips);
        D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc;
        ASSERT_NE(record.ShaderResourceView, nullptr);
        record.ShaderResourceView->GetDesc(&viewDesc);
        // The view's dimension must match the texture: a multisampled texture can only be viewed
        // as TEXTURE2DMS, and a shader has to declare it accordingly.
        EXPECT_EQ(viewDesc.ViewDimension,
                  c.StoredSamples != 1 ? D3D11_SRV_DIMENSION_TEXTURE2DMS : D3D11_SRV_DIMENSION_TEXTURE2D);
        ReleaseGpuObjects(&record);
        EXPECT_EQ(record.Texture, nullptr);
        EXPECT_EQ(record.Width, 0);
    }
}

TEST_F(Device, MipChainHalvesUntilASideReachesOne)
{
    RenderTargetChain chain;
    // Each chain is initialised before it is first filled, as its list of levels is used by the
    // creating call.
    InitGpuObjectList(&chain);
    CreateRenderTargetChain(&chain, 1920, 1080, DXGI_FORMAT_R8G8B8A8_UNORM);
    // Sides are halved with the remainder dropped: 135 becomes 67, then 33. After 3 x 2 the next
    // level would be 1 x 1, and a level with a side of 1 is not made, so the chain ends at ten
    // levels.
    const int32_t expected[][2] = { { 1920, 1080 }, { 960, 540 }, { 480, 270 }, { 240, 135 }, { 120, 67 },
                                    { 60, 33 },     { 30, 16 },   { 15, 8 },    { 7, 4 },     { 3, 2 } };
    ASSERT_EQ(chain.Levels.ElementNum(), 10u);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(chain.Levels[i]->Width, expected[i][0]);
        EXPECT_EQ(chain.Levels[i]->Height, expected[i][1]);
        EXPECT_EQ(chain.Levels[i]->SampleCount, 1);
        ReleaseGpuObjects(chain.Levels[i]);
    }
    RenderTargetChain thin;
    InitGpuObjectList(&thin);
    CreateRenderTargetChain(&thin, 1, 512, DXGI_FORMAT_R32_FLOAT);
    // A side that is 1 from the start gives an empty chain, whichever side it is. Code that uses a
    // chain must not take for granted that level 0 exists.
    EXPECT_EQ(thin.Levels.ElementNum(), 0u);
    CreateRenderTargetChain(&thin, 512, 1, DXGI_FORMAT_R32_FLOAT);
    EXPECT_EQ(thin.Levels.ElementNum(), 0u);
    RenderTargetChain small;
    InitGpuObjectList(&small);
    CreateRenderTargetChain(&small, 4, 4, DXGI_FORMAT_R32_FLOAT);
    // 4 x 4 and 2 x 2; the next would be 1 x 1 and is left out.
    ASSERT_EQ(small.Levels.ElementNum(), 2u);
    EXPECT_EQ(small.Levels[0]->Width, 4);
    EXPECT_EQ(small.Levels[1]->Width, 2);
    EXPECT_EQ(small.Levels[1]->Height, 2);
    for (uint32_t i = 0; i < small.Levels.ElementNum(); i++) {
        ReleaseGpuObjects(small.Levels[i]);
    }
}

TEST_F(Device, CameraPlanesReachTheirConstantBuffer)
{
    CCamera* camera = new CCamera;
    camera->NearPlane = 3.0f;
    camera->FarPlane = 2640.0f;
    UploadCameraPlanes(D, camera);
    // Deleted before anything is checked, so the planes must have been copied out of the camera
    // and no pointer to it is needed afterwards.
    delete camera;
    EXPECT_FLOAT_EQ(D->CameraPlanes.NearPlane, 3.0f);
    EXPECT_FLOAT_EQ(D->CameraPlanes.FarPlane, 2640.0f);

    D3D11_BUFFER_DESC desc = {};
    // CopyResource demands equal sizes, so this has to match the 16 bytes of the camera plane
    // buffer: near plane, far plane, and padding up to the 16-byte unit of constant buffers.
    desc.ByteWidth = 16;
    desc.Usage = D3D11_USAGE_STAGING;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Buffer* staging = nullptr;
    D->Device->CreateBuffer(&desc, nullptr, &staging);
    ASSERT_NE(staging, nullptr);
    RENDER_LOCK();
    D->Context->CopyResource(staging, D->ConstantBuffers[CAMERA_PLANES_BUFFER]);
    D3D11_MAPPED_SUBRESOURCE mapped;
    ASSERT_EQ(D->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped), S_OK);
    float values[4];
    memcpy(values, mapped.pData, 16);
    D->Context->Unmap(staging, 0);
    RENDER_UNLOCK();
    staging->Release();
    EXPECT_FLOAT_EQ(values[0], 3.0f);
    EXPECT_FLOAT_EQ(values[1], 2640.0f);
    EXPECT_FLOAT_EQ(values[2], 0.0f);
}

TEST_F(Device, SecondCreationPathMakesDeviceAndSwapChainTogether)
{
    LogCapture log;
    HWND window = MakeWindow(L"Second path");
    // A record separate from the shared device's. Its three objects are released by hand below,
    // and the swap chain goes before the window it was made for.
    RenderDevice* second = new RenderDevice;
    DXSwapChain(second, WINDOW_WIDTH, WINDOW_HEIGHT, false, window, false);
    EXPECT_NE(second->Device, nullptr);
    EXPECT_NE(second->SwapChain, nullptr);
    EXPECT_TRUE(log.Contains("Multisampling test Ok!"));
    // Read from QEngine, not from the second record: this creation path also writes to the shared
    // engine state.
    EXPECT_EQ(QEngine->VSyncState, 0);
    if (second->SwapChain) second->SwapChain->Release();
    if (second->Context) second->Context->Release();
    if (second->Device) second->Device->Release();
    delete second;
    DestroyWindow(window);
}

// The transparent pass reads the small depth back through slot 9: a shader view of the
// depth bits of the same texture the depth view writes.
TEST_F(Device, TheSmallDepthHasAShaderViewOfItsDepth)
{
    ASSERT_NE(D->g_pSmallDepthShaderView, nullptr);
    D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
    D->g_pSmallDepthShaderView->GetDesc(&view);
    // This format reads the 24 depth bits as a 0 to 1 value and hides the 8 stencil bits. A shader
    // view of a combined depth-stencil texture needs it, because the depth-stencil format itself
    // cannot be sampled.
    EXPECT_EQ(view.Format, DXGI_FORMAT_R24_UNORM_X8_TYPELESS);
    ID3D11Resource* viewed = nullptr;
    ID3D11Resource* written = nullptr;
    D->g_pSmallDepthShaderView->GetResource(&viewed);
    D->g_pSmallDepthStencilView->GetResource(&written);
    EXPECT_EQ(viewed, written);
    EXPECT_EQ(viewed, (ID3D11Resource*)D->g_pSmallDepthStencil);
    // GetResource adds a reference on each call, so both pointers are released although they are
    // the same object.
    viewed->Release();
    written->Release();
}

TEST_F(Device, MipGenerationChainsAndCubemapSun)
{
    InitMipMapGeneration(D);
    EXPECT_EQ(D->MipChainA.Enabled, 1);
    // Halving goes 1280 x 720, 640 x 360, 320 x 180, 160 x 90, 80 x 45, 40 x 22, 20 x 11, 10 x 5,
    // 5 x 2. The next would be 2 x 1, whose side of 1 ends the chain as in the test above.
    EXPECT_EQ(D->MipChainA.Levels.ElementNum(), 9u);    // 1280 x 720 down to 5 x 2
    EXPECT_EQ(D->MipChainA.Whole.MipLevels, 9);
    EXPECT_EQ(D->MipChainB.Whole.Format, DXGI_FORMAT_R32_FLOAT);
    EXPECT_NE(D->MipGenConstantBuffer, nullptr);
    InitCubemapCaptureShaders(D);
    // The second call is deliberate: the list of suns must still hold one entry, so repeated
    // initialisation may not add another.
    InitCubemapCaptureShaders(D);
    EXPECT_EQ(D->Lights.Suns.ElementNum(), 1u);
}

} // namespace

namespace {

// A later adapter is taken only if its memory is strictly larger than that of each other one, so
// ties fall back to adapter 0. Even then it is refused when its description contains both "Intel"
// and "HD".
TEST(AdapterScan, ChoosesTheLargestOfTwoOrThreeButNeverAnIntelHD)
{
    struct Case {
        int32_t      Count;
        int32_t      Memory[4];
        const wChar* Chosen;                   // description of the chosen adapter's slot
        int32_t      Expected;
    };
    const Case cases[] = {
        { 1, { 4096 }, L"", 0 },
        { 2, { 2048, 4096 }, L"Radeon", 1 },
        { 2, { 4096, 4096 }, L"Radeon", 0 },          // not strictly larger
        { 3, { 1024, 4096, 4096 }, L"Radeon", 0 },    // none strictly largest
        { 3, { 1024, 4096, 2048 }, L"Radeon", 1 },
        { 3, { 1024, 2048, 4096 }, L"Radeon", 2 },
        { 4, { 1, 2, 3, 4096 }, L"Radeon", 0 },       // four and more keep the first
        { 2, { 512, 2048 }, L"Intel(R) HD Graphics 620", 0 },
        { 2, { 512, 2048 }, L"Intel(R) UHD Graphics", 0 },   // "UHD" holds "HD"
        { 2, { 512, 2048 }, L"Intel hd", 1 },                 // the tests are case-sensitive
        { 2, { 512, 2048 }, L"Intel Iris", 1 },
    };
    for (const Case& c : cases) {
        wChar descriptions[4][128] = {};
        for (int i = 0; i < 4; i++) {
            // All four slots get the same text, so the outcome does not depend on which slot's
            // description is read. What differs between the cases is the memory, the count and the
            // wording.
            wcscpy(descriptions[i], c.Chosen);
        }
        EXPECT_EQ(ChooseBestAdapter(c.Count, c.Memory, descriptions), c.Expected)
            << c.Count << " " << c.Memory[0] << " " << c.Memory[1];
    }
}

// Modes differ here only in size and refresh rate. The rate is a fraction because display rates
// need not be whole: 60000 / 1001 is about 59.94 Hz.
DXGI_MODE_DESC Mode(UINT width, UINT height, UINT numerator, UINT denominator)
{
    DXGI_MODE_DESC mode = {};
    mode.Width = width;
    mode.Height = height;
    mode.RefreshRate.Numerator = numerator;
    mode.RefreshRate.Denominator = denominator;
    mode.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    return mode;
}

TEST(DisplayModes, RefreshRateOfTheRequestedSize)
{
    const DXGI_MODE_DESC modes[] = {
        Mode(800, 600, 60, 1), Mode(1920, 1080, 60000, 1001), Mode(1280, 720, 60, 1), Mode(1920, 1080, 60, 1),
    };
    // Two entries match 1920 x 1080. With the switch at 0 the search runs on and the last match
    // stays; with 1 it keeps the first. It is set back to 0 afterwards for the rest of the
    // program.
    QEngine->FirstMatchingRefresh = 0;
    DXGI_RATIONAL rate = ChooseRefreshRate(modes, 4, 1920, 1080);
    EXPECT_EQ(rate.Numerator, 60u);                 // the later entry wins
    EXPECT_EQ(rate.Denominator, 1u);
    QEngine->FirstMatchingRefresh = 1;
    rate = ChooseRefreshRate(modes, 4, 1920, 1080);
    EXPECT_EQ(rate.Numerator, 60000u);              // the first one
    EXPECT_EQ(rate.Denominator, 1001u);
    QEngine->FirstMatchingRefresh = 0;
    rate = ChooseRefreshRate(modes, 4, 1600, 900);
    EXPECT_EQ(rate.Numerator, 60u);                 // no match: 60/1
    EXPECT_EQ(rate.Denominator, 1u);
}

TEST(DisplayModes, ResolutionListSkipsSmallAndRepeatedSizes)
{
    // Of these six, 800 x 600 fails both minimums of 1024 and 720, 1024 x 700 is too low and 1000
    // x 800 too narrow. 1024 x 768 at 75 Hz repeats a size already held, since the refresh rate
    // plays no part in the comparison.
    const DXGI_MODE_DESC modes[] = {
        Mode(800, 600, 60, 1),   Mode(1024, 700, 60, 1), Mode(1024, 768, 60, 1),
        Mode(1024, 768, 75, 1),  Mode(1920, 1080, 60, 1), Mode(1000, 800, 60, 1),
    };
    RenderDevice* device = new RenderDevice;
    FillResolutionList(device, modes, 6, 1600, 900);
    ASSERT_EQ(device->ResolutionCount, 3);
    const int32_t expected[3][2] = { { 1024, 768 }, { 1920, 1080 }, { 1600, 900 } };   // requested size last
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(device->Resolutions[i].Width, expected[i][0]);
        EXPECT_EQ(device->Resolutions[i].Height, expected[i][1]);
    }
    EXPECT_STREQ(device->ResolutionTexts[2], L"1600 x 900");
    // Filling the same record again does not empty it: the modes alone yield two sizes, so a count
    // of 3 means that 1600 x 900 is still there from the first call. Sizes already held are not
    // added twice.
    FillResolutionList(device, modes, 6, 800, 600);    // too small to be added
    EXPECT_EQ(device->ResolutionCount, 3);
    delete device;
}

TEST(AdapterScan, FullScreenStartFallsBackToTheDesktopSize)
{
    LogCapture log;
    const int32_t width = QEngine->DisplayWidth, height = QEngine->DisplayHeight;
    // The scan itself may rewrite the display size in QEngine, so callers must read the size after
    // it and not before. Windowed is set back to 1 further down, which is the setting the
    // environment started with.
    QEngine->Windowed = 0;
    QEngine->DisplayWidth = 1280;                // Xvfb lists only its own 1920 x 1080
    QEngine->DisplayHeight = 720;
    EXPECT_EQ(CheckGraphiscAdapter(), 0);
    EXPECT_EQ(QEngine->DisplayWidth, 1920);
    EXPECT_EQ(QEngine->DisplayHeight, 1080);
    EXPECT_EQ(log.Count("SwitchToDesktopResolution: 1920 x 1080"), 1);
    // Windowed starts never switch.
    QEngine->Windowed = 1;
    QEngine->DisplayWidth = 1280;
    QEngine->DisplayHeight = 720;
    EXPECT_EQ(CheckGraphiscAdapter(), 0);
    EXPECT_EQ(QEngine->DisplayWidth, 1280);
    // The capture spans the whole test, so the total staying at 1 shows that the windowed scan
    // added no such line.
    EXPECT_EQ(log.Count("SwitchToDesktopResolution"), 1);
    // Without the scan option nothing is enumerated and the result is 1.
    QEngine->OptionFlags[CHC_SWITCHTOBESTADAPTER] = 0;
    EXPECT_EQ(CheckGraphiscAdapter(), 1);
    QEngine->OptionFlags[CHC_SWITCHTOBESTADAPTER] = 1;
    QEngine->DisplayWidth = width;
    QEngine->DisplayHeight = height;
}

} // namespace

namespace {

// Copies a buffer into a staging buffer and reads its first floats.
std::vector<float> ReadBuffer(RenderDevice* device, ID3D11Buffer* buffer, int count)
{
    // Empty if the staging buffer cannot be made or mapped. The count is in floats and is not
    // compared with the buffer's size, so the caller must not ask for more than the buffer holds.
    std::vector<float> values;
    D3D11_BUFFER_DESC desc = {};
    buffer->GetDesc(&desc);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    ID3D11Buffer* staging = nullptr;
    device->Device->CreateBuffer(&desc, nullptr, &staging);
    if (!staging) {
        return values;
    }
    device->Context->CopyResource(staging, buffer);
    D3D11_MAPPED_SUBRESOURCE mapped;
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        values.assign((const float*)mapped.pData, (const float*)mapped.pData + count);
        device->Context->Unmap(staging, 0);
    }
    staging->Release();
    return values;
}

TEST_F(Device, BoneMatricesAreWrittenOnlyWhenDirty)
{
    CVertexBuffer buffer;
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = BONE_BUFFER_BYTES;
    desc.Usage = D3D11_USAGE_DYNAMIC;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
    ASSERT_EQ(D->Device->CreateBuffer(&desc, nullptr, &buffer.BoneBuffer), S_OK);
    float bones[512];
    for (int i = 0; i < 512; i++) {
        // Each float holds its own index, so a shifted or cut-off copy shows at once: element 17
        // must read 17 and the last one 511.
        bones[i] = (float)i;
    }
    RENDER_LOCK();
    // The caller raises the flag and UpdateBoneMatrices clears it after writing. Code that changes
    // bones without raising it again leaves the old matrices on the device.
    buffer.BonesDirty = 1;
    buffer.UpdateBoneMatrices(bones);
    EXPECT_EQ(buffer.BonesDirty, 0);
    std::vector<float> first = ReadBuffer(D, buffer.BoneBuffer, 512);
    // Changes the CPU copy without raising the flag. The second read must still give 511 for this
    // element; a value of -1 would mean that the flag was ignored.
    bones[511] = -1.0f;
    buffer.UpdateBoneMatrices(bones);                 // not dirty: nothing written
    std::vector<float> second = ReadBuffer(D, buffer.BoneBuffer, 512);
    RENDER_UNLOCK();
    ASSERT_EQ(first.size(), 512u);
    ASSERT_EQ(second.size(), 512u);
    EXPECT_FLOAT_EQ(first[17], 17.0f);
    EXPECT_FLOAT_EQ(first[511], 511.0f);
    EXPECT_FLOAT_EQ(second[511], 511.0f);
    buffer.Release();
    EXPECT_EQ(buffer.BoneBuffer, nullptr);
}

} // namespace
