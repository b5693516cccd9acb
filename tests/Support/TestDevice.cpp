/*
 * Makes the window and Direct3D device that drawing tests share, and gives them image data, a
 * simple quad and pixel read-back. The drawing helpers fetch the device through GetRenderDevice at
 * each call, so they work only between the environment's SetUp and TearDown and only if the device
 * could be made. In a drawing test, a TestRenderTarget binds itself, the caller binds a texture,
 * DrawTexturedQuad draws, and Read brings the pixels back through a staging copy. Tear-down
 * releases the engine's lists before the device, so that the remaining reference count shows what
 * else still holds on to it.
 */
#include "TestDevice.h"

#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "QE_RenderTargetDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBuffer.h"
#include "QDL2_EngineServices.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"

#include <gtest/gtest.h>
#include <wincodec.h>
#include <cstdio>
#include <cstring>

namespace {

const int WINDOW_WIDTH = 1280;
const int WINDOW_HEIGHT = 720;

HWND MakeWindow(const wchar_t* title)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TestDeviceWindow";
    // The result is not checked: a second registration in the same process fails because the class
    // exists, and CreateWindowW then uses the existing one.
    RegisterClassW(&windowClass);
    // A WS_POPUP window has no frame, so its client area is the full 1280 x 720 that SetUp enters
    // as the back buffer size.
    return CreateWindowW(L"TestDeviceWindow", title, WS_POPUP | WS_VISIBLE, 0, 0, WINDOW_WIDTH, WINDOW_HEIGHT,
                         nullptr, nullptr, instance, nullptr);
}

// GoogleTest calls SetUp before the tests it serves and TearDown after them. The constructor only
// stores its arguments, so registering an environment makes no window or device yet.
class DeviceEnvironment : public ::testing::Environment {
public:
    DeviceEnvironment(const wchar_t* title, bool withTextures) : Title(title), WithTextures(withTextures) {}

    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->DisplayWidth = WINDOW_WIDTH;
        QEngine->DisplayHeight = WINDOW_HEIGHT;
        QEngine->BackBufferWidth = WINDOW_WIDTH;
        QEngine->BackBufferHeight = WINDOW_HEIGHT;
        // Half the window in each direction: 640 x 360.
        QEngine->AOTargetWidth = WINDOW_WIDTH / 2;
        QEngine->AOTargetHeight = WINDOW_HEIGHT / 2;
        QEngine->Windowed = 1;
        QEngine->ProcessorThreadCount = 4;
        // The sizes and the window handle are in QEngine before CreateDirectX is called below.
        QEngine->WindowHandle = MakeWindow(Title);
        InstallEngineServices();               // the device record is made as the game makes it
        InitRenderDevice();
        CheckGraphiscAdapter();
        CreateDirectX(GetRenderDevice());
        // Without a device the texture and shader steps are skipped; SetUp reports no failure
        // itself, and tests ask HasTestDevice instead.
        if (WithTextures && GetRenderDevice()->Device) {
            FillGlobalShaderMacros(2640.0f, (float)WINDOW_WIDTH, (float)WINDOW_HEIGHT);
            InitTextureManager();
            LoadErrorShader();
        }
    }

    // The device and its window go before the process ends. The driver keeps a device,
    // with its command thread and the GL context current on it, as long as one object
    // made on the device lives; a device alive while the process exits had the program
    // die after its tests had passed (the driver's threads torn down under the exit).
    // So every list of the render core lets go of its objects first, as the game's
    // release does. Some test files still keep objects of subsystems that the core's
    // lists do not hold (shadows, post effects, terrain, ...): the references that
    // remain are named on the output, for the file's own release to take them.
    void TearDown() override
    {
        ReleaseRenderCoreObjects();
        // The count is taken after the lists have let go, so it covers only objects that something
        // else still holds.
        const uint32_t remaining = ReleaseDeviceAndSwapChain(GetRenderDevice());
        if (remaining) {
            printf("[ warning  ] %u references to the test device remain after its tear-down: objects made on it "
                   "outlive it, and the driver's threads run into the process's exit\n",
                   remaining);
        }
        // The window goes after the swap chain that presents to it. The handle is cleared so that
        // nobody finds a destroyed window in QEngine.
        if (QEngine && QEngine->WindowHandle) {
            DestroyWindow(QEngine->WindowHandle);
            QEngine->WindowHandle = nullptr;
        }
        // The special ending is asked for only when references remain; otherwise the process exits
        // in the normal way.
        if (remaining) {
            EndTestProgramBeforeSystemTeardown();
        }
    }

private:
    static void ReleaseRenderCoreObjects()
    {
        RenderDevice* device = GetRenderDevice();
        // When SetUp could not make a device, no release is tried.
        if (!device->Device) {
            return;
        }
        if (QEngine) {
            DeinitAllMesh();
        }
        ReleaseRenderTargetDrawing();
        ReleaseRenderTargetTextures();
        ReleaseAllShaders();
        ReleaseAllVertexBuffers();
        // An environment registered without textures does not call InitTextureManager, so the
        // manager may be null here.
        if (QEngine && QEngine->TextureManager) {
            ReleaseAllTextures();
        }
        ReleaseRenderStates(device);
    }

    // Only the pointer is kept, so the title must live until SetUp runs; a string literal does.
    const wchar_t* Title;
    bool           WithTextures;
};

}  // namespace

void AddTestDeviceEnvironment(const wchar_t* title, bool withTextures, const char* file)
{
    // The header's default for file is __builtin_FILE(), which is evaluated at the call, so it
    // names the caller's source and not this one.
    AddFileTestEnvironment(new DeviceEnvironment(title, withTextures), file);
}

bool HasTestDevice()
{
    return GetRenderDevice()->Device != nullptr;
}

std::string MakeDdsFile(const DdsFileDesc& desc, const std::vector<uint32_t>& texels)
{
    // These 31 words are the 124-byte DDS header without the four magic bytes, which are added
    // further down. Word 3, the width, therefore stands at file byte 4 + 3 * 4 = 16, and the data
    // after a plain header starts at byte 128.
    uint32_t header[31] = {};
    header[0] = 124;
    header[1] = desc.Flags;
    header[2] = desc.Height;
    header[3] = desc.Width;
    header[4] = desc.Pitch;
    header[6] = desc.MipCount;
    header[18] = 32;                            // pixel format size
    if (desc.FourCC) {
        header[19] = 0x4;
        header[20] = desc.FourCC;
    } else {
        header[19] = 0x40 | 0x1;                // RGB with alpha
        header[21] = 32;
        // Red is in the lowest byte, so a texel reads 0xAABBGGRR as a number and lies as R, G, B,
        // A in memory.
        header[22] = 0x000000ff;
        header[23] = 0x0000ff00;
        header[24] = 0x00ff0000;
        header[25] = 0xff000000;
    }
    header[26] = 0x1000;                        // caps: texture
    header[27] = desc.Caps2;
    std::string bytes("DDS ", 4);
    bytes.append(reinterpret_cast<const char*>(header), sizeof(header));
    if (desc.FourCC == 0x30315844) {            // "DX10"
        // The extra 20 bytes move the texel data from byte 128 to byte 148. The 3 marks a
        // two-dimensional texture.
        const uint32_t dx10[5] = { desc.Dx10Format, 3, desc.Dx10Misc, desc.Dx10ArraySize, 0 };
        bytes.append(reinterpret_cast<const char*>(dx10), sizeof(dx10));
    }
    // The texels are appended as given, with no check against the width, height or mip count. For
    // formats other than 32-bit ones the caller packs the data into 32-bit words.
    bytes.append(reinterpret_cast<const char*>(texels.data()), texels.size() * 4);
    return bytes;
}

std::string SolidDds(uint32_t side, uint32_t rgba)
{
    DdsFileDesc desc;
    desc.Width = side;
    desc.Height = side;
    // A side of 4 gives 16 texels, so the file has 128 + 64 = 192 bytes.
    return MakeDdsFile(desc, std::vector<uint32_t>(side * side, rgba));
}

std::vector<uint8_t> ReadTexelBytes(ID3D11Texture2D* texture, uint32_t texelSize, uint32_t* width, uint32_t* height)
{
    RenderDevice* device = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    // Starting from the source's description keeps size and format equal, as the copy needs. A
    // staging texture may have no bind flags, so these are cleared, and one mip and one slice are
    // enough for the top level. The source must be single-sampled, because this copy cannot
    // resolve samples.
    D3D11_TEXTURE2D_DESC staging = desc;
    staging.MipLevels = 1;
    staging.ArraySize = 1;
    staging.SampleDesc.Count = 1;
    staging.SampleDesc.Quality = 0;
    staging.BindFlags = 0;
    staging.MiscFlags = 0;
    staging.Usage = D3D11_USAGE_STAGING;
    staging.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Texture2D* copy = nullptr;
    std::vector<uint8_t> bytes;
    *width = desc.Width;
    *height = desc.Height;
    // On failure the result is empty although width and height are already set, so callers should
    // test the bytes.
    if (FAILED(device->Device->CreateTexture2D(&staging, nullptr, &copy))) {
        return bytes;
    }
    // Unlike the device, the immediate context is not free-threaded. The copy, map and unmap stay
    // inside the lock, and no path may return before the unlock.
    RENDER_LOCK();
    device->Context->CopySubresourceRegion(copy, 0, 0, 0, 0, texture, 0, nullptr);
    D3D11_MAPPED_SUBRESOURCE mapped;
    // Mapping for reading waits until the GPU has finished the copy, and with it the drawing
    // queued before it.
    if (SUCCEEDED(device->Context->Map(copy, 0, D3D11_MAP_READ, 0, &mapped))) {
        const size_t rowBytes = (size_t)desc.Width * texelSize;
        bytes.resize(rowBytes * desc.Height);
        for (uint32_t y = 0; y < desc.Height; y++) {
            // The driver may pad its rows, so source and target advance by different steps. With 3
            // RGBA texels a row, row 2 is written at byte 24 but read from 2 * RowPitch.
            memcpy(&bytes[y * rowBytes], static_cast<const uint8_t*>(mapped.pData) + (size_t)y * mapped.RowPitch, rowBytes);
        }
        device->Context->Unmap(copy, 0);
    }
    RENDER_UNLOCK();
    copy->Release();
    return bytes;
}

TestRenderTarget::TestRenderTarget(uint32_t side)
{
    RenderDevice* device = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = desc.Height = side;
    desc.MipLevels = desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    Side = side;
    if (SUCCEEDED(device->Device->CreateTexture2D(&desc, nullptr, &Texture))) {
        device->Device->CreateRenderTargetView(Texture, nullptr, &View);
    }
    // Clear also binds the target and its viewport, so drawing can start right after construction.
    // It returns at once if the view could not be made.
    Clear();
}

TestRenderTarget::~TestRenderTarget()
{
    // The context holds a reference to a bound view. Unbinding first lets the releases below free
    // the objects, which would otherwise count as remaining in the environment's tear-down. The
    // object must therefore end before the device does.
    GetRenderDevice()->Context->OMSetRenderTargets(0, nullptr, nullptr);
    if (View) View->Release();
    if (Texture) Texture->Release();
}

void TestRenderTarget::Clear()
{
    if (!View) {
        return;
    }
    RenderDevice* device = GetRenderDevice();
    // Alpha is 1, so an untouched texel reads back as 0xFF000000 and not as 0.
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    device->Context->ClearRenderTargetView(View, black);
    device->Context->OMSetRenderTargets(1, &View, nullptr);
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)Side, (float)Side, 0.0f, 1.0f };
    device->Context->RSSetViewports(1, &viewport);
}

std::vector<uint32_t> TestRenderTarget::Read()
{
    if (!Texture) {
        return {};
    }
    uint32_t width = 0, height = 0;
    // The size is dropped because it is Side both ways: with a Side of 64, texel (3, 2) is element
    // 2 * 64 + 3 = 131.
    return ReadTexels(Texture, &width, &height);
}

std::vector<uint32_t> ReadImageFile(const std::wstring& path, uint32_t* width, uint32_t* height)
{
    std::vector<uint32_t> texels;
    // This fails if the thread already runs COM in another mode. COM is still usable then, but the
    // call must not be balanced, hence the check before CoUninitialize.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // Each step runs only if the one before succeeded. Pointers of steps not reached stay null,
    // which the release block relies on.
    HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    if (SUCCEEDED(result)) result = factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                                       WICDecodeMetadataCacheOnDemand, &decoder);
    if (SUCCEEDED(result)) result = decoder->GetFrame(0, &frame);
    if (SUCCEEDED(result)) result = factory->CreateFormatConverter(&converter);
    if (SUCCEEDED(result)) result = converter->Initialize(frame, GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone,
                                                          nullptr, 0.0, WICBitmapPaletteTypeCustom);
    UINT w = 0, h = 0;
    if (SUCCEEDED(result)) result = converter->GetSize(&w, &h);
    if (SUCCEEDED(result)) {
        texels.resize(w * h);
        // The stride is w * 4 bytes with no padding: a 2 x 2 image has a stride of 8 and a buffer
        // of 16 bytes.
        result = converter->CopyPixels(nullptr, w * 4, w * h * 4, reinterpret_cast<BYTE*>(texels.data()));
        if (FAILED(result)) {
            texels.clear();
        }
    }
    // The interfaces must be released before CoUninitialize, which may unload the library behind
    // them.
    if (converter) converter->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    if (factory) factory->Release();
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    *width = w;
    *height = h;
    return texels;
}

std::wstring WriteTexturedQuadShader()
{
    // The vertex shader passes positions through with w = 1, so the quad's corners are already in
    // clip space. The input struct must match the 20-byte vertices of DrawTexturedQuad.
    const std::string source =
        "Texture2D Picture : register(t0);\n"
        "SamplerState PointClamp : register(s0);\n"
        "struct VS_INPUT { float3 Position : POSITION; float2 TexCoord : TEXCOORD0; };\n"
        "struct PS_INPUT { float4 Position : SV_POSITION; float2 TexCoord : TEXCOORD0; };\n"
        "PS_INPUT VS(VS_INPUT input)\n"
        "{\n"
        "    PS_INPUT output;\n"
        "    output.Position = float4(input.Position, 1.0);\n"
        "    output.TexCoord = input.TexCoord;\n"
        "    return output;\n"
        "}\n"
        "float4 PS(PS_INPUT input) : SV_Target { return Picture.Sample(PointClamp, input.TexCoord); }\n";
    // The path is relative, so the shader has to be loaded while the same current folder is set.
    const std::wstring path = L"TexturedQuad.fx";
    WriteFileBytes(path, source);
    return path;
}

void DrawTexturedQuad(int32_t shaderNumber)
{
    RenderDevice* device = GetRenderDevice();
    // Strip order: top left, top right, bottom left, bottom right. Clip-space y points up and
    // texture v points down, so y = 1 is paired with v = 0 and the picture appears upright.
    const float corners[4][5] = {
        { -1.0f, 1.0f, 0.5f, 0.0f, 0.0f },
        { 1.0f, 1.0f, 0.5f, 1.0f, 0.0f },
        { -1.0f, -1.0f, 0.5f, 0.0f, 1.0f },
        { 1.0f, -1.0f, 0.5f, 1.0f, 1.0f },
    };
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = sizeof(corners);
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_VERTEX_BUFFER;
    D3D11_SUBRESOURCE_DATA initial = { corners, 0, 0 };
    ID3D11Buffer* buffer = nullptr;
    device->Device->CreateBuffer(&desc, &initial, &buffer);
    // The number must belong to a loaded shader, since its entry is used without a check.
    const ShaderEntry* shader = GetShader(shaderNumber);
    ID3D11DeviceContext* context = device->Context;
    // Three position floats and two texture floats make 5 * 4 = 20 bytes.
    const UINT stride = 20, offset = 0;
    context->IASetVertexBuffers(0, 1, &buffer, &stride, &offset);
    context->IASetInputLayout(shader->InputLayout);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    context->PSSetSamplers(0, 1, &device->g_pSamplerPointClamp);
    context->RSSetState(device->g_pRasterizerBothSide);
    // Null states mean the Direct3D defaults: blending is off, and the default depth test has no
    // effect with a TestRenderTarget, which binds no depth view.
    context->OMSetBlendState(nullptr, nullptr, 0xffffffff);
    context->OMSetDepthStencilState(nullptr, 0);
    context->Draw(4, 0);
    // The context keeps its own reference while the buffer is bound, so this gives up only the one
    // held here.
    buffer->Release();
}
