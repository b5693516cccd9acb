// The kept background of the GUI pass: the leading opaque run over the whole target,
// with the runs of its panel drawn over it, is drawn once and copied while nothing they
// are drawn from changes.

#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_Ids.h"
#include "QE_ShaderList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// A pixel centre lies half a pixel inside the target's edge; an edge of the run this
// close to the target's edge or beyond it still covers every centre, whatever the
// rasterizer's sub-pixel rounding.
const float COVER_SLACK = 0.25f;

// Everything the leading run's pixels are made of: equal keys give equal pixels. Made
// with memset so that the padding compares equal too.
struct BackgroundKey {
    ID3D11Device*             Device;
    ID3D11ShaderResourceView* Texture;         // a reference held while kept
    ID3D11VertexShader*       VertexShader;    // a reference held while kept
    ID3D11PixelShader*        PixelShader;     // a reference held while kept
    ID3D11InputLayout*        InputLayout;     // a reference held while kept
    ID3D11SamplerState*       Sampler;
    ID3D11RasterizerState*    Rasterizer;
    D3D11_TEXTURE2D_DESC      Target;          // the bound target's size, format and samples
    D3D11_VIEWPORT            Viewport;
    int32_t                   Scissor[4];      // in target pixels
    float                     ScreenPixels[2]; // the GUI size of the panels' screen constants
    GuiDrawConstants          Constants;       // the run's record; Time zero, no GUI shader reads it
    VertexXYZRGBAUV           Corners[4];
};

// The panel's runs kept with the leading one, as bytes: what each run draws with (its
// record, texture view, shaders), its indices and the vertices they name.
struct LaterRuns {
    uint32_t               Count = 1;          // runs kept, the leading one included
    std::vector<uint8_t>   Bytes;
    std::vector<IUnknown*> Objects;            // the views and shaders named in Bytes
};

struct KeptBackground {
    BackgroundKey    Key;                      // what Pixels were drawn from, while Valid
    LaterRuns        Later;                    // and the runs drawn over it; Objects held
    bool             Valid = false;
    ID3D11Texture2D* Pixels = nullptr;         // the target's pixels after the kept runs
};

KeptBackground Kept;
LaterRuns      Candidate;                      // this frame's, its storage reused

template <typename T> void ReleaseHeld(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

void HoldKeyReferences(BackgroundKey& key, LaterRuns& later)
{
    key.Texture->AddRef();
    key.VertexShader->AddRef();
    key.PixelShader->AddRef();
    key.InputLayout->AddRef();
    for (IUnknown* object : later.Objects) {
        object->AddRef();
    }
}

void ForgetKey()
{
    if (Kept.Valid) {
        ReleaseHeld(Kept.Key.Texture);
        ReleaseHeld(Kept.Key.VertexShader);
        ReleaseHeld(Kept.Key.PixelShader);
        ReleaseHeld(Kept.Key.InputLayout);
        for (IUnknown*& object : Kept.Later.Objects) {
            ReleaseHeld(object);
        }
    }
    Kept.Later.Objects.clear();
    Kept.Valid = false;
}

template <typename T> void AppendBytes(std::vector<uint8_t>& bytes, const T* data, size_t size)
{
    const uint8_t* from = reinterpret_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
}

// A view or shader named by the later runs: its address in the bytes, the object held.
void AppendObject(LaterRuns* later, IUnknown* object)
{
    AppendBytes(later->Bytes, &object, sizeof(object));
    if (object) {
        later->Objects.push_back(object);
    }
}

/*
=================
DescribeLaterRuns

The runs after the leading one are kept with it when each draws a loaded texture: their
pixels then follow from the kept run's and their own inputs alone. A run of a render
target or of the movie (whose texels change under the same view) keeps the leading run
alone. The bytes hold each run's fields up to its flag (the padding after it is not
compared), its view, the brightness shader's objects, the back-buffer size the clip
rectangles are scaled by, the indices and the vertices they name.
=================
*/
void DescribeLaterRuns(const CGuiPanel* panel, RenderDevice* device, LaterRuns* later)
{
    const CVertexBuffer* buffer = &panel->VertexBuffer;
    const CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(buffer->ListIndex);
    const uint32_t count = buffer->Runs.ElementNum();
    later->Count = 1;
    later->Bytes.clear();
    later->Objects.clear();
    const int32_t firstIndex = count > 1 ? buffer->Runs[1]->StartIndex : buffer->IndexCount;
    if (!list || count < 2 || firstIndex < 0 || firstIndex > buffer->IndexCount || buffer->IndexCount > buffer->Indices.Size) {
        return;
    }
    uint32_t lowest = UINT32_MAX, highest = 0;
    for (int32_t i = firstIndex; i < buffer->IndexCount; i++) {
        lowest = std::min(lowest, buffer->Indices[i]);
        highest = std::max(highest, buffer->Indices[i]);
    }
    if (firstIndex < buffer->IndexCount && highest >= (uint32_t)list->Vertices.Size) {
        return;
    }
    bool brightness = false;
    for (uint32_t i = 1; i < count; i++) {
        const DrawRun& run = *buffer->Runs[i];
        if (run.TextureId == MovieTextureId || run.TextureId >= RenderTargetIdBase) {
            later->Bytes.clear();
            later->Objects.clear();
            return;
        }
        AppendBytes(later->Bytes, &run, offsetof(DrawRun, Flag) + 1);
        AppendObject(later, GetGuiRunTextureView(device, run.TextureId));
        brightness = brightness || run.BlendMode == 2;
    }
    const ShaderEntry* shader = brightness ? GetShaderForDraw(GuiBrightnessShader, L"RenderGuiPanel") : nullptr;
    AppendObject(later, shader ? shader->VertexShader : nullptr);
    AppendObject(later, shader ? shader->PixelShader : nullptr);
    AppendObject(later, shader ? shader->InputLayout : nullptr);
    const int32_t backBuffer[2] = { QEngine->BackBufferWidth, QEngine->BackBufferHeight };
    AppendBytes(later->Bytes, backBuffer, sizeof(backBuffer));
    AppendBytes(later->Bytes, &buffer->Indices[firstIndex], (size_t)(buffer->IndexCount - firstIndex) * sizeof(uint32_t));
    if (firstIndex < buffer->IndexCount) {
        AppendBytes(later->Bytes, &lowest, sizeof(lowest));
        AppendBytes(later->Bytes, &list->Vertices[lowest], (size_t)(highest - lowest + 1) * sizeof(VertexXYZRGBAUV));
    }
    later->Count = count;
}

/*
=================
CornersCoverTarget

The run is one quad (AddQuadIndices: triangles 0-1-2 and 2-1-3, sharing the diagonal
1-2) whose corners, placed by the panel's world matrix and mapped as the GUI vertex
shader and the viewport map them, are the corners of one axis-aligned rectangle over
every pixel of the target.
=================
*/
bool CornersCoverTarget(const BackgroundKey& key, const qeMatrix& world)
{
    float x[4], y[4];
    const float sizeX = std::max(key.ScreenPixels[0], 1.0f), sizeY = std::max(key.ScreenPixels[1], 1.0f);
    for (int i = 0; i < 4; i++) {
        const float* p = key.Corners[i].Position;
        const float placedX = p[0] * world[0][0] + p[1] * world[1][0] + p[2] * world[2][0] + world[3][0];
        const float placedY = p[0] * world[0][1] + p[1] * world[1][1] + p[2] * world[2][1] + world[3][1];
        x[i] = key.Viewport.TopLeftX + placedX / sizeX * key.Viewport.Width;
        y[i] = key.Viewport.TopLeftY + placedY / sizeY * key.Viewport.Height;
    }
    const float left = *std::min_element(x, x + 4), right = *std::max_element(x, x + 4);
    const float top = *std::min_element(y, y + 4), bottom = *std::max_element(y, y + 4);
    for (int i = 0; i < 4; i++) {
        if ((x[i] != left && x[i] != right) || (y[i] != top && y[i] != bottom)) {
            return false;                      // not an axis-aligned rectangle
        }
    }
    // Each pair that the triangles do not share an edge along lies on a diagonal.
    if (x[1] == x[2] || y[1] == y[2] || x[0] == x[3] || y[0] == y[3] || (x[0] == x[1] && y[0] == y[1])) {
        return false;
    }
    const float width = (float)key.Target.Width, height = (float)key.Target.Height;
    return left <= COVER_SLACK && top <= COVER_SLACK && right >= width - COVER_SLACK && bottom >= height - COVER_SLACK;
}

// The viewport and the clip rectangle leave every pixel of the target in.
bool WindowsCoverTarget(const BackgroundKey& key)
{
    const D3D11_VIEWPORT& v = key.Viewport;
    const float width = (float)key.Target.Width, height = (float)key.Target.Height;
    return v.TopLeftX <= 0.0f && v.TopLeftY <= 0.0f && v.TopLeftX + v.Width >= width && v.TopLeftY + v.Height >= height &&
           key.Scissor[0] <= 0 && key.Scissor[1] <= 0 && key.Scissor[2] >= (int32_t)key.Target.Width &&
           key.Scissor[3] >= (int32_t)key.Target.Height;
}

// The bound colour target as one texture of one subresource with no depth target beside
// it; its resource with a reference, or null.
ID3D11Texture2D* BoundSingleTarget(ID3D11DeviceContext* context, D3D11_TEXTURE2D_DESC* desc)
{
    ID3D11RenderTargetView* view = nullptr;
    ID3D11DepthStencilView* depth = nullptr;
    context->OMGetRenderTargets(1, &view, &depth);
    const bool withDepth = depth != nullptr;
    ReleaseHeld(depth);
    if (!view || withDepth) {
        ReleaseHeld(view);
        return nullptr;
    }
    ID3D11Resource* resource = nullptr;
    view->GetResource(&resource);
    view->Release();
    ID3D11Texture2D* texture = nullptr;
    if (resource) {
        resource->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture);
        resource->Release();
    }
    if (!texture) {
        return nullptr;
    }
    texture->GetDesc(desc);
    if (desc->MipLevels != 1 || desc->ArraySize != 1) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

/*
=================
DescribeLeadingRun

The key of the panel's first run when it is drawn without blending over every pixel of
the bound target; the target with a reference. False (and no target) otherwise.
=================
*/
bool DescribeLeadingRun(CGuiPanel* panel, BackgroundKey* key, ID3D11Texture2D** target)
{
    const CVertexBuffer* buffer = &panel->VertexBuffer;
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || buffer->VertexCount == 0 || buffer->IndexCount == 0 || !buffer->VertexBuffer ||
        !buffer->IndexBuffer || !buffer->SecondConstantBuffer || buffer->Runs.ElementNum() == 0 ||
        buffer->VertexType != VD_XYZRGBAUV) {
        return false;
    }
    const DrawRun& run = *buffer->Runs[0];
    const int32_t endIndex = run.EndIndex == RUN_OPEN ? buffer->IndexCount : run.EndIndex;
    const int32_t endVertex = run.EndVertex == RUN_OPEN ? buffer->VertexCount : run.EndVertex;
    const uint32_t v = (uint32_t)run.StartVertex;
    const uint32_t quad[6] = { v, v + 1, v + 2, v + 2, v + 1, v + 3 };
    const CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(buffer->ListIndex);
    if (run.StartIndex < 0 || endIndex - run.StartIndex != 6 || endIndex > buffer->Indices.Size ||
        run.StartVertex < 0 || endVertex - run.StartVertex != 4 || !list || endVertex > list->Vertices.Size ||
        memcmp(&buffer->Indices[run.StartIndex], quad, sizeof(quad)) != 0) {
        return false;
    }
    memset(key, 0, sizeof(*key));
    FillGuiDrawConstants(panel, &key->Constants);
    FollowGuiRunConstants(run, &key->Constants);
    if (!IsGuiRunOpaque(buffer, run, key->Constants)) {
        return false;
    }
    key->Constants.Time = 0.0f;
    const ShaderEntry* shader = GetShaderForDraw(GuiEffectsShader, L"RenderGuiPanel");
    key->Texture = GetGuiRunTextureView(device, run.TextureId);
    if (!shader || !shader->VertexShader || !shader->PixelShader || !shader->InputLayout || !key->Texture) {
        return false;
    }
    key->Device = device->Device;
    key->VertexShader = shader->VertexShader;
    key->PixelShader = shader->PixelShader;
    key->InputLayout = shader->InputLayout;
    key->Sampler = device->g_pSamplerLinear;
    key->Rasterizer = device->g_pRasterizerGUI;
    const qeFloat2 screen = GetGuiScreenPixels();
    key->ScreenPixels[0] = screen.x;
    key->ScreenPixels[1] = screen.y;
    GetGuiScissorPixels(run.Scissor, key->Scissor);
    memcpy(key->Corners, &list->Vertices[run.StartVertex], sizeof(key->Corners));
    UINT viewports = 1;
    device->Context->RSGetViewports(&viewports, &key->Viewport);
    *target = viewports == 1 ? BoundSingleTarget(device->Context, &key->Target) : nullptr;
    if (!*target) {
        return false;
    }
    if (!WindowsCoverTarget(*key) || !CornersCoverTarget(*key, GetGuiPanelWorld(panel))) {
        ReleaseHeld(*target);
        return false;
    }
    return true;
}

// A texture for the kept pixels of the target's description, made again when that
// changes; false (logged) when it cannot be made.
bool MakeKeptPixels(const BackgroundKey& key)
{
    if (Kept.Pixels && Kept.Valid && Kept.Key.Device == key.Device &&
        memcmp(&Kept.Key.Target, &key.Target, sizeof(key.Target)) == 0) {
        return true;
    }
    ReleaseHeld(Kept.Pixels);
    D3D11_TEXTURE2D_DESC desc = key.Target;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    desc.CPUAccessFlags = 0;
    desc.MiscFlags = 0;
    const HRESULT hr = key.Device->CreateTexture2D(&desc, nullptr, &Kept.Pixels);
    if (FAILED(hr)) {
        LogMessage(L"Error! GUI: no texture of %u x %u for the kept background (0x%08x); it is drawn every frame",
                   desc.Width, desc.Height, (unsigned)hr);
        Kept.Pixels = nullptr;
        return false;
    }
    return true;
}

// The kept runs' pixels in the target kept, with the key and runs they were drawn from.
void KeepPixels(const BackgroundKey& key, const LaterRuns& later, ID3D11Texture2D* target)
{
    const bool made = MakeKeptPixels(key);
    ForgetKey();
    if (!made) {
        return;
    }
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    GetRenderDevice()->Context->CopyResource(Kept.Pixels, target);
    GlobalRenderLock.Unlock();
    memcpy(&Kept.Key, &key, sizeof(key));      // the padding too: keys are compared whole
    Kept.Later.Count = later.Count;
    Kept.Later.Bytes = later.Bytes;
    Kept.Later.Objects = later.Objects;
    HoldKeyReferences(Kept.Key, Kept.Later);
    Kept.Valid = true;
}

bool SameAsKept(const BackgroundKey& key, const LaterRuns& later)
{
    return Kept.Valid && Kept.Pixels && memcmp(&Kept.Key, &key, sizeof(key)) == 0 && Kept.Later.Count == later.Count &&
           Kept.Later.Bytes == later.Bytes;
}

void CopyKeptPixels(ID3D11Texture2D* target)
{
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    GetRenderDevice()->Context->CopyResource(target, Kept.Pixels);
    GlobalRenderLock.Unlock();
}

} // namespace

void ForgetKeptGuiBackground()
{
    ForgetKey();
    ReleaseHeld(Kept.Pixels);
}

bool WillGuiPassCopyKeptBackground()
{
    CGuiPanel* panel = GetLeadingGuiPanel();
    BackgroundKey key;
    ID3D11Texture2D* target = nullptr;
    if (!panel || !Kept.Valid || !DescribeLeadingRun(panel, &key, &target)) {
        return false;
    }
    target->Release();
    DescribeLaterRuns(panel, GetRenderDevice(), &Candidate);
    return SameAsKept(key, Candidate);
}

/*
=================
RenderLeadingGuiPanel

Unchanged: the kept pixels, then the runs not kept with them. Changed: the kept runs
drawn and their pixels kept, then the rest. No leading run over the whole target: the
panel as RenderGuiPanel draws it.
=================
*/
void RenderLeadingGuiPanel(CGuiPanel* panel)
{
    BackgroundKey key;
    ID3D11Texture2D* target = nullptr;
    if (!DescribeLeadingRun(panel, &key, &target)) {
        ForgetKeptGuiBackground();
        RenderGuiPanel(panel);
        return;
    }
    DescribeLaterRuns(panel, GetRenderDevice(), &Candidate);
    if (SameAsKept(key, Candidate)) {
        CopyKeptPixels(target);
    } else {
        RenderGuiPanelRuns(panel, 0, Candidate.Count);
        KeepPixels(key, Candidate, target);
    }
    target->Release();
    RenderGuiPanelRuns(panel, Candidate.Count, UINT32_MAX);
}
