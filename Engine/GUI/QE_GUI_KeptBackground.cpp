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

// The whole pass kept: the leading panel kept whole (every run of it in Kept) and the
// panels drawn after it, unchanged over two frames in a row, give the same pixels again;
// their pixels after the last panel are then copied instead of the panels being drawn.
// Valid only while Kept is: a change of the kept runs forgets it.
struct KeptPass {
    LaterRuns        Rest;                     // the later panels, Objects held, while Valid
    bool             Valid = false;
    ID3D11Texture2D* Pixels = nullptr;         // the target's pixels after the last panel
};

KeptPass  Pass;
LaterRuns PassCandidate;                       // this frame's later panels
LaterRuns PanelRuns;                           // one later panel's runs, storage reused
// The later panels of the frame before. Its objects are not held: an address used again
// may compare equal, which only lets the pass be kept a frame early, from pixels drawn in
// that frame by the objects then held with it.
std::vector<uint8_t> PreviousRest;
bool      PreviousRestValid = false;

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

void ForgetPass()
{
    if (Pass.Valid) {
        for (IUnknown*& object : Pass.Rest.Objects) {
            ReleaseHeld(object);
        }
    }
    Pass.Rest.Objects.clear();
    Pass.Valid = false;
}

void ForgetKey()
{
    ForgetPass();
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
DescribeRuns

The panel's runs from firstRun on, as bytes: each run's fields up to its flag (the
padding after it is not compared), its view, the brightness shader's objects, the
back-buffer size the clip rectangles are scaled by, the indices and the vertices they
name. They are kept when each draws a loaded texture: their pixels then follow from
what lies under them and their own inputs alone. A run of a render target or of the
movie (whose texels change under the same view), or runs that name what the panel's
lists do not hold, give false, with Count at firstRun and no bytes; otherwise Count is
the panel's run count.
=================
*/
bool DescribeRuns(const CGuiPanel* panel, RenderDevice* device, uint32_t firstRun, LaterRuns* later)
{
    const CVertexBuffer* buffer = &panel->VertexBuffer;
    const CVertexListXYZRGBAUV* list = GetVertexListXYZRGBAUV(buffer->ListIndex);
    const uint32_t count = buffer->Runs.ElementNum();
    later->Count = firstRun;
    later->Bytes.clear();
    later->Objects.clear();
    if (count <= firstRun) {
        later->Count = count;
        return true;
    }
    const int32_t firstIndex = buffer->Runs[firstRun]->StartIndex;
    if (!list || firstIndex < 0 || firstIndex > buffer->IndexCount || buffer->IndexCount > buffer->Indices.Size) {
        return false;
    }
    uint32_t lowest = UINT32_MAX, highest = 0;
    for (int32_t i = firstIndex; i < buffer->IndexCount; i++) {
        lowest = std::min(lowest, buffer->Indices[i]);
        highest = std::max(highest, buffer->Indices[i]);
    }
    if (firstIndex < buffer->IndexCount && highest >= (uint32_t)list->Vertices.Size) {
        return false;
    }
    bool brightness = false;
    for (uint32_t i = firstRun; i < count; i++) {
        const DrawRun& run = *buffer->Runs[i];
        if (run.TextureId == MovieTextureId || run.TextureId >= RenderTargetIdBase) {
            later->Bytes.clear();
            later->Objects.clear();
            return false;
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
    const int32_t indices = buffer->IndexCount - firstIndex;
    AppendBytes(later->Bytes, &indices, sizeof(indices));
    AppendBytes(later->Bytes, &buffer->Indices[firstIndex], (size_t)indices * sizeof(uint32_t));
    if (firstIndex < buffer->IndexCount) {
        AppendBytes(later->Bytes, &lowest, sizeof(lowest));
        AppendBytes(later->Bytes, &highest, sizeof(highest));
        AppendBytes(later->Bytes, &list->Vertices[lowest], (size_t)(highest - lowest + 1) * sizeof(VertexXYZRGBAUV));
    }
    later->Count = count;
    return true;
}

// The runs after the leading one, kept with it when DescribeRuns can describe them;
// otherwise the leading run is kept alone (Count 1).
void DescribeLaterRuns(const CGuiPanel* panel, RenderDevice* device, LaterRuns* later)
{
    if (!DescribeRuns(panel, device, 1, later)) {
        later->Count = 1;
    }
}

/*
=================
DescribeRestOfPass

The panels drawn after the leading one, in order, as bytes: for each whether it draws
at all (RenderGuiPanelRuns passes over a panel without geometry or buffers), its
constant record (but its time, which no GUI shader reads) and all its runs. False when
a panel has runs that cannot be kept (DescribeRuns) or vertices of another layout.
=================
*/
bool DescribeRestOfPass(CGuiPanel* const* panels, size_t count, RenderDevice* device, LaterRuns* rest)
{
    rest->Count = 0;
    rest->Bytes.clear();
    rest->Objects.clear();
    for (size_t i = 1; i < count; i++) {
        const CVertexBuffer* buffer = &panels[i]->VertexBuffer;
        const uint8_t drawn = GuiBatchCanDraw(buffer);
        AppendBytes(rest->Bytes, &drawn, sizeof(drawn));
        if (!drawn) {
            continue;
        }
        if (buffer->VertexType != VD_XYZRGBAUV || !DescribeRuns(panels[i], device, 0, &PanelRuns)) {
            return false;
        }
        GuiDrawConstants constants;
        FillGuiDrawConstants(panels[i], &constants);
        constants.Time = 0.0f;
        AppendBytes(rest->Bytes, &constants, sizeof(constants));
        AppendBytes(rest->Bytes, &PanelRuns.Count, sizeof(PanelRuns.Count));
        rest->Bytes.insert(rest->Bytes.end(), PanelRuns.Bytes.begin(), PanelRuns.Bytes.end());
        rest->Objects.insert(rest->Objects.end(), PanelRuns.Objects.begin(), PanelRuns.Objects.end());
        rest->Count++;
    }
    return true;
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
    if (!device || !device->Context || !GuiBatchCanDraw(buffer) || buffer->Runs.ElementNum() == 0 ||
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

// A texture of the target's description for kept pixels, made again when that changes;
// false (logged) when it cannot be made.
bool MakeTargetCopy(ID3D11Texture2D** pixels, const BackgroundKey& key, const wchar_t* what)
{
    if (*pixels) {
        D3D11_TEXTURE2D_DESC have;
        (*pixels)->GetDesc(&have);
        ID3D11Device* device = nullptr;
        (*pixels)->GetDevice(&device);
        const bool same = device == key.Device && have.Width == key.Target.Width && have.Height == key.Target.Height &&
                          have.Format == key.Target.Format && have.SampleDesc.Count == key.Target.SampleDesc.Count &&
                          have.SampleDesc.Quality == key.Target.SampleDesc.Quality;
        ReleaseHeld(device);
        if (same) {
            return true;
        }
    }
    ReleaseHeld(*pixels);
    D3D11_TEXTURE2D_DESC desc = key.Target;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    desc.CPUAccessFlags = 0;
    desc.MiscFlags = 0;
    const HRESULT hr = key.Device->CreateTexture2D(&desc, nullptr, pixels);
    if (FAILED(hr)) {
        LogMessage(L"Error! GUI: no texture of %u x %u for the kept %s (0x%08x); it is drawn every frame", desc.Width,
                   desc.Height, what, (unsigned)hr);
        *pixels = nullptr;
        return false;
    }
    return true;
}

void CopyTexture(ID3D11Texture2D* to, ID3D11Texture2D* from)
{
    GlobalRenderLock.Lock(__FILE__, __LINE__);
    GetRenderDevice()->Context->CopyResource(to, from);
    GlobalRenderLock.Unlock();
}

// The kept runs' pixels in the target kept, with the key and runs they were drawn from.
void KeepPixels(const BackgroundKey& key, const LaterRuns& later, ID3D11Texture2D* target)
{
    const bool made = MakeTargetCopy(&Kept.Pixels, key, L"background");
    ForgetKey();
    if (!made) {
        return;
    }
    CopyTexture(Kept.Pixels, target);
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

// The target's pixels after the last panel kept with the later panels they were drawn
// from (Kept holds the leading panel's).
void KeepPass(const BackgroundKey& key, ID3D11Texture2D* target)
{
    ForgetPass();
    if (!MakeTargetCopy(&Pass.Pixels, key, L"GUI pass")) {
        return;
    }
    CopyTexture(Pass.Pixels, target);
    Pass.Rest.Bytes = PassCandidate.Bytes;
    Pass.Rest.Objects = PassCandidate.Objects;
    for (IUnknown* object : Pass.Rest.Objects) {
        object->AddRef();
    }
    Pass.Valid = true;
}

} // namespace

void ForgetKeptGuiBackground()
{
    ForgetKey();
    ReleaseHeld(Kept.Pixels);
    ReleaseHeld(Pass.Pixels);
    PreviousRest.clear();
    PreviousRestValid = false;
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
RenderGuiPass

The pass's panels in draw order, the leading one first. The leading panel kept whole
and the later panels as in the frame before the pass was kept: the kept pass's pixels
(a pass whose later panels draw nothing has the kept background's alone).
Otherwise the leading panel as the kept background has it (unchanged: its kept pixels,
then its runs not kept; changed: its kept runs drawn and their pixels kept, then the
rest), then the later panels; their pixels are kept when the leading panel was copied
whole and the later panels came out as in the frame before. No leading run over the
whole target: every panel as RenderGuiPanel draws it.
=================
*/
void RenderGuiPass(CGuiPanel* const* panels, size_t count)
{
    BackgroundKey key;
    ID3D11Texture2D* target = nullptr;
    if (count == 0 || !DescribeLeadingRun(panels[0], &key, &target)) {
        ForgetKeptGuiBackground();
        for (size_t i = 0; i < count; i++) {
            RenderGuiPanel(panels[i]);
        }
        return;
    }
    RenderDevice* device = GetRenderDevice();
    DescribeLaterRuns(panels[0], device, &Candidate);
    const bool leadingSame = SameAsKept(key, Candidate);
    const bool wholePanel = Candidate.Count == panels[0]->VertexBuffer.Runs.ElementNum();
    const bool restKnown = wholePanel && DescribeRestOfPass(panels, count, device, &PassCandidate);
    if (leadingSame && restKnown && Pass.Valid && Pass.Pixels && Pass.Rest.Bytes == PassCandidate.Bytes) {
        CopyTexture(target, Pass.Pixels);
        target->Release();
        return;
    }
    if (leadingSame) {
        CopyTexture(target, Kept.Pixels);
    } else {
        RenderGuiPanelRuns(panels[0], 0, Candidate.Count);
        KeepPixels(key, Candidate, target);
    }
    RenderGuiPanelRuns(panels[0], Candidate.Count, UINT32_MAX);
    for (size_t i = 1; i < count; i++) {
        RenderGuiPanel(panels[i]);
    }
    if (leadingSame && restKnown && PassCandidate.Count > 0 && PreviousRestValid && PreviousRest == PassCandidate.Bytes) {
        KeepPass(key, target);
    } else {
        ForgetPass();
    }
    PreviousRestValid = restKnown;
    PreviousRest.swap(PassCandidate.Bytes);
    target->Release();
}
