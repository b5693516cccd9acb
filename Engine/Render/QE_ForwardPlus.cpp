/*
 * Sorts the visible lights into screen tiles with compute shaders and gives the result to the
 * pixel shaders. RunForwardPlusFrame is the path of a frame: it remakes the buffers on a size
 * change, stores the inverse projection, builds the tile frustums if needed, culls, and binds the
 * second index list and grid for drawing. The lights come from the list set by
 * SetVisibleDynamicLights, which must be filled before the frame runs, since UpdateLightBlock
 * uploads it just ahead of each dispatch. Resources written by a compute pass are unbound before
 * anything reads them.
 */
#include "QE_ForwardPlus.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The one manager that GetForwardPlusManager hands out. Its constructor sets the shader numbers to
// -1, which is how InitForwardPlus knows they were not created yet.
ForwardPlusManager Manager;
// The program's own copy of the lights, in the caller's order. UpdateLightBlock reads it without
// changing it.
std::vector<ForwardPlusLight> VisibleLights;
// Keeps the inert message to one line per run, because CanDispatch is asked again every frame.
bool InertLogged = false;

template <typename T>
void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// Fills the slots of the light block that hold no visible light, so the whole array has defined
// contents. Fields not named here stay zero from the initialiser.
ForwardPlusLight DefaultLight()
{
    ForwardPlusLight light = {};
    light.Color[0] = light.Color[1] = light.Color[2] = light.Color[3] = 1.0f;
    light.WorldPosition[3] = 1.0f;
    light.ViewPosition[3] = 1.0f;
    light.Vector[2] = 1.0f;
    light.Flags = 0;
    light.Radius = 1.0f;
    light.LastParameter = 0.5f;
    light.Trailing[0] = 1.23f;
    light.Trailing[1] = 4.56f;
    return light;
}

// For buffers the GPU writes, hence default usage without CPU access. With a null initial pointer
// the contents are undefined until a pass writes them. Returns null when creation fails.
ID3D11Buffer* MakeTypedBuffer(ID3D11Device* device, UINT elementBytes, UINT elements, UINT bind, const void* initial)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = elementBytes * elements;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = bind;
    D3D11_SUBRESOURCE_DATA data = { initial, 0, 0 };
    ID3D11Buffer* buffer = nullptr;
    device->CreateBuffer(&desc, initial ? &data : nullptr, &buffer);
    return buffer;
}

// Made holding zeros: a shader that reads the grid before the first culling (or on a
// device where the culling is inert) finds no light in any tile.
ID3D11Texture2D* MakeGrid(ID3D11Device* device, int32_t columns, int32_t rows)
{
    std::vector<uint32_t> zeros((size_t)columns * (size_t)rows * 2, 0u);
    // The row pitch is 8 bytes a texel, two 32-bit integers: 120 columns give 960 bytes a row.
    D3D11_SUBRESOURCE_DATA data = { zeros.data(), (UINT)columns * 8, 0 };
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = (UINT)columns;
    desc.Height = (UINT)rows;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R32G32_UINT;
    desc.SampleDesc.Count = 1;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_UNORDERED_ACCESS | D3D11_BIND_SHADER_RESOURCE;
    ID3D11Texture2D* texture = nullptr;
    device->CreateTexture2D(&desc, &data, &texture);
    return texture;
}

// The element count is in units of the format, not bytes. A null buffer gives a null view, so a
// failed creation carries through to the caller instead of crashing here.
ID3D11ShaderResourceView* BufferSRV(ID3D11Device* device, ID3D11Buffer* buffer, DXGI_FORMAT format, UINT elements)
{
    if (!buffer) {
        return nullptr;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC desc = {};
    desc.Format = format;
    desc.ViewDimension = D3D11_SRV_DIMENSION_BUFFER;
    desc.Buffer.FirstElement = 0;
    desc.Buffer.NumElements = elements;
    ID3D11ShaderResourceView* view = nullptr;
    device->CreateShaderResourceView(buffer, &desc, &view);
    return view;
}

ID3D11UnorderedAccessView* BufferUAV(ID3D11Device* device, ID3D11Buffer* buffer, DXGI_FORMAT format, UINT elements)
{
    if (!buffer) {
        return nullptr;
    }
    D3D11_UNORDERED_ACCESS_VIEW_DESC desc = {};
    desc.Format = format;
    desc.ViewDimension = D3D11_UAV_DIMENSION_BUFFER;
    desc.Buffer.FirstElement = 0;
    desc.Buffer.NumElements = elements;
    ID3D11UnorderedAccessView* view = nullptr;
    device->CreateUnorderedAccessView(buffer, &desc, &view);
    return view;
}

ID3D11ShaderResourceView* GridSRV(ID3D11Device* device, ID3D11Texture2D* grid)
{
    if (!grid) {
        return nullptr;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC desc = {};
    desc.Format = DXGI_FORMAT_R32G32_UINT;
    desc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
    desc.Texture2D.MostDetailedMip = 0;
    desc.Texture2D.MipLevels = 1;
    ID3D11ShaderResourceView* view = nullptr;
    device->CreateShaderResourceView(grid, &desc, &view);
    return view;
}

ID3D11UnorderedAccessView* GridUAV(ID3D11Device* device, ID3D11Texture2D* grid)
{
    if (!grid) {
        return nullptr;
    }
    D3D11_UNORDERED_ACCESS_VIEW_DESC desc = {};
    desc.Format = DXGI_FORMAT_R32G32_UINT;
    desc.ViewDimension = D3D11_UAV_DIMENSION_TEXTURE2D;
    desc.Texture2D.MipSlice = 0;
    ID3D11UnorderedAccessView* view = nullptr;
    device->CreateUnorderedAccessView(grid, &desc, &view);
    return view;
}

// Holds the light records as plain float4s, 16 bytes each. It is dynamic because UpdateLightBlock
// rewrites it from the CPU, and it starts as zeros so a read before the first upload is defined.
ID3D11Buffer* MakeDynamicRecords(ID3D11Device* device)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = (UINT)(sizeof(float) * 4 * FORWARD_PLUS_LIGHT_RECORD_VECTORS * FORWARD_PLUS_MAX_LIGHTS);
    desc.Usage = D3D11_USAGE_DYNAMIC;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
    std::vector<uint8_t> zeros(desc.ByteWidth, 0);
    D3D11_SUBRESOURCE_DATA data = { zeros.data(), 0, 0 };
    ID3D11Buffer* buffer = nullptr;
    device->CreateBuffer(&desc, &data, &buffer);
    return buffer;
}

// The size must be a multiple of 16, as D3D11 demands of constant buffers, and initial must point
// to at least that many bytes.
ID3D11Buffer* MakeDynamicConstants(ID3D11Device* device, UINT size, const void* initial)
{
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = size;
    desc.Usage = D3D11_USAGE_DYNAMIC;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
    D3D11_SUBRESOURCE_DATA data = { initial, 0, 0 };
    ID3D11Buffer* buffer = nullptr;
    device->CreateBuffer(&desc, &data, &buffer);
    return buffer;
}

// The gate before either dispatching function. A null TileFrustums means the buffers were not made
// or were released, which is refused silently; an inert device is refused with one log line.
bool CanDispatch(ForwardPlusManager* m)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !m->TileFrustums) {
        return false;
    }
    if (m->Inert) {
        if (!InertLogged) {
            LogMessage(L"Forward+ light culling is inert: the device cannot run its compute shaders");
            InertLogged = true;
        }
        return false;
    }
    return true;
}

// The pass's compute shader, or null when its file did not build (the pass is then not run).
ID3D11ComputeShader* ComputeShaderOf(int32_t number, const wChar* passName)
{
    const ShaderEntry* entry = GetShaderForDraw(number, passName, SHADER_DRAW_COMPUTE);
    return entry ? entry->ComputeShader : nullptr;
}

// Register b0 gets the dispatch parameters and b1 the light block, for all three compute shaders
// alike.
void BindBlocks(ForwardPlusManager* m, ID3D11DeviceContext* context)
{
    ID3D11Buffer* blocks[2] = { m->DispatchParameters, m->LightBlock };
    context->CSSetConstantBuffers(0, 2, blocks);
}

void UnbindBlocks(ID3D11DeviceContext* context)
{
    ID3D11Buffer* none[2] = { nullptr, nullptr };
    context->CSSetConstantBuffers(0, 2, none);
}

}   // namespace

// The memset is valid only while the type has no virtual functions and no members that own memory.
// The shader numbers are set after it, since zero would pass for a created shader in
// InitForwardPlus.
ForwardPlusManager::ForwardPlusManager()
{
    memset(static_cast<void*>(this), 0, sizeof(*this));
    GenerateSubfrustumsShader = -1;
    LightCullingShader = -1;
    ClearBuffersShader = -1;
}

ForwardPlusManager* GetForwardPlusManager()
{
    return &Manager;
}

// Replaces the whole list with a copy, so the caller's array may go away afterwards. A count of
// zero or less makes both ends equal and empties the list.
void SetVisibleDynamicLights(const ForwardPlusLight* lights, int32_t count)
{
    VisibleLights.assign(lights, lights + (count > 0 ? count : 0));
}

int32_t GetVisibleDynamicLightCount()
{
    return (int32_t)VisibleLights.size();
}

// The pointer stays valid until the next SetVisibleDynamicLights, which may move the storage. The
// negative test comes first because the cast would turn -1 into a huge index.
const ForwardPlusLight* GetVisibleDynamicLight(int32_t index)
{
    return index >= 0 && (size_t)index < VisibleLights.size() ? &VisibleLights[(size_t)index] : nullptr;
}

// The compute shaders: tile frustums, light culling, clearing.
static const wChar* const ForwardPlusShaderFiles[3] = {
    L"Data\\Shaders\\ComputeShaders\\ForwardPlus_GenerateSubfrustums.fx",
    L"Data\\Shaders\\ComputeShaders\\ForwardPlus_LightCulling.fx",
    L"Data\\Shaders\\ComputeShaders\\ForwardPlus_ClearBuffers.fx",
};

// Takes the same file table as InitForwardPlus, so the two cannot drift apart.
void PrecompileForwardPlusShaders(ShaderMacroSet* globalMacros)
{
    PrecompileShaderFiles(ForwardPlusShaderFiles, 3, globalMacros, true);
}

// Makes every buffer and view for one render-target size and decides whether the culling can run
// at all. The pointers are overwritten without a release, so earlier buffers must be released
// first, as RunForwardPlusFrame does. A missing device or an empty size is logged and leaves the
// manager as it was.
void InitForwardPlus(ForwardPlusManager* m, int32_t width, int32_t height)
{
    RenderDevice* device = GetRenderDevice();
    if (!m || !device || !device->Device || width <= 0 || height <= 0) {
        LogMessage(L"Error! InitForwardPlus: no device or no render-target size (%d x %d)", width, height);
        return;
    }
    ID3D11Device* d = device->Device;
    m->Width = width;
    m->Height = height;
    m->TileSize = FORWARD_PLUS_TILE_SIZE;
    // 0.0625 is 1/16, rounded up so a partial tile at the edge still counts: 1920 x 1080 gives 120
    // columns and 67.5, so 68, rows.
    m->TileColumns = (int32_t)std::ceil((float)width * 0.0625f);
    m->TileRows = (int32_t)std::ceil((float)height * 0.0625f);
    // The same step again, one thread group for each 16 x 16 block of tiles: 120 x 68 tiles make 8
    // x 5 groups.
    m->FrustumGroupsX = (int32_t)std::ceil((float)m->TileColumns * 0.0625f);
    m->FrustumGroupsY = (int32_t)std::ceil((float)m->TileRows * 0.0625f);
    m->LightsPerTile = FORWARD_PLUS_LIGHTS_PER_TILE;
    m->TileCount = m->TileColumns * m->TileRows;
    // Room for every tile to hold its full number of lights, so 8160 tiles take 8160 times
    // LightsPerTile entries in each list.
    m->IndexListLength = m->TileCount * m->LightsPerTile;
    const UINT both = D3D11_BIND_UNORDERED_ACCESS | D3D11_BIND_SHADER_RESOURCE;
    const uint32_t zero = 0;
    // Four float4s a tile, 32640 elements for 8160 tiles. No initial contents are given, as
    // GenerateTileFrustums writes them before the first culling.
    m->TileFrustums = MakeTypedBuffer(d, 16, (UINT)m->TileCount * 4, both, nullptr);
    m->IndexListA = MakeTypedBuffer(d, 4, (UINT)m->IndexListLength, both, nullptr);
    m->IndexListB = MakeTypedBuffer(d, 4, (UINT)m->IndexListLength, both, nullptr);
    // The counters need a known start, so they are created holding zero. They get no
    // shader-resource binding because they are used only through unordered access views.
    m->CounterA = MakeTypedBuffer(d, 4, 1, D3D11_BIND_UNORDERED_ACCESS, &zero);
    m->CounterB = MakeTypedBuffer(d, 4, 1, D3D11_BIND_UNORDERED_ACCESS, &zero);
    m->GridA = MakeGrid(d, m->TileColumns, m->TileRows);
    m->GridB = MakeGrid(d, m->TileColumns, m->TileRows);
    m->TileFrustumsSRV = BufferSRV(d, m->TileFrustums, DXGI_FORMAT_R32G32B32A32_FLOAT, (UINT)m->TileCount * 4);
    m->IndexListASRV = BufferSRV(d, m->IndexListA, DXGI_FORMAT_R32_UINT, (UINT)m->IndexListLength);
    m->IndexListBSRV = BufferSRV(d, m->IndexListB, DXGI_FORMAT_R32_UINT, (UINT)m->IndexListLength);
    m->GridASRV = GridSRV(d, m->GridA);
    m->GridBSRV = GridSRV(d, m->GridB);
    m->TileFrustumsUAV = BufferUAV(d, m->TileFrustums, DXGI_FORMAT_R32G32B32A32_FLOAT, (UINT)m->TileCount * 4);
    m->CounterAUAV = BufferUAV(d, m->CounterA, DXGI_FORMAT_R32_UINT, 1);
    m->CounterBUAV = BufferUAV(d, m->CounterB, DXGI_FORMAT_R32_UINT, 1);
    m->IndexListAUAV = BufferUAV(d, m->IndexListA, DXGI_FORMAT_R32_UINT, (UINT)m->IndexListLength);
    m->IndexListBUAV = BufferUAV(d, m->IndexListB, DXGI_FORMAT_R32_UINT, (UINT)m->IndexListLength);
    m->GridAUAV = GridUAV(d, m->GridA);
    m->GridBUAV = GridUAV(d, m->GridB);
    // The shaders do not depend on the size, and ReleaseForwardPlus keeps their numbers, so a
    // resize does not create them again. The first number stands for all three.
    if (m->GenerateSubfrustumsShader < 0) {
        m->GenerateSubfrustumsShader = CreateComputeShaderFromFile(ForwardPlusShaderFiles[0]);
        m->LightCullingShader = CreateComputeShaderFromFile(ForwardPlusShaderFiles[1]);
        m->ClearBuffersShader = CreateComputeShaderFromFile(ForwardPlusShaderFiles[2]);
    }
    // Decided afresh at each init. A missing shader stops both dispatching functions, while the
    // zeroed grids can still be bound for drawing.
    m->Inert = !ComputeShaderOf(m->GenerateSubfrustumsShader, L"InitForwardPlus") ||
               !ComputeShaderOf(m->LightCullingShader, L"InitForwardPlus") ||
               !ComputeShaderOf(m->ClearBuffersShader, L"InitForwardPlus") || !m->TileFrustumsUAV || !m->GridBUAV;
    // Four floats and four 32-bit integers, 32 bytes; the padding fills the second 16-byte row. A
    // field added here must be matched in the shaders and in the constant checked below.
    struct {
        float    Width, Height, AOWidth, AOHeight;
        uint32_t Columns, Rows, Padding[2];
    } parameters = { (float)width, (float)height, (float)(QEngine ? QEngine->AOTargetWidth : 0),
                     (float)(QEngine ? QEngine->AOTargetHeight : 0), (uint32_t)m->TileColumns, (uint32_t)m->TileRows,
                     { 0, 0 } };
    static_assert(sizeof(parameters) == FORWARD_PLUS_DISPATCH_BLOCK, "the dispatch parameters' layout");
    m->DispatchParameters = MakeDynamicConstants(d, FORWARD_PLUS_DISPATCH_BLOCK, &parameters);
    // On the heap because the block carries the full array of lights, which is large for the
    // stack.
    ForwardPlusLightBlock* block = new ForwardPlusLightBlock();
    // May still be the matrix of an earlier frame, or zero the first time. UpdateLightBlock
    // uploads the current one before any dispatch.
    block->InverseProjection = m->InverseProjection;
    for (ForwardPlusLight& light : block->Lights) {
        light = DefaultLight();
    }
    block->Count = 0;
    block->Tail[0] = block->Tail[1] = block->Tail[2] = 0.0f;
    m->LightBlock = MakeDynamicConstants(d, FORWARD_PLUS_LIGHT_BLOCK, block);
    delete block;
    m->LightRecords = MakeDynamicRecords(d);
    m->LightRecordsSRV = BufferSRV(d, m->LightRecords, DXGI_FORMAT_R32G32B32A32_FLOAT,
                                   (UINT)(FORWARD_PLUS_LIGHT_RECORD_VECTORS * FORWARD_PLUS_MAX_LIGHTS));
    // New frustum buffers hold nothing yet, so the frustum pass has to run again.
    m->FrustumsBuilt = 0;
    LogMessage(L"InitForwardPlus %d x %d tiles", m->TileColumns, m->TileRows);
}

// Drops everything that depends on the size but keeps the shader numbers, sizes and matrices.
// Nulling TileFrustums is what makes CanDispatch refuse and RunForwardPlusFrame build again.
// Calling it twice is harmless.
void ReleaseForwardPlus(ForwardPlusManager* m)
{
    if (!m) {
        return;
    }
    ReleaseAndNull(m->TileFrustumsUAV);
    ReleaseAndNull(m->TileFrustumsSRV);
    ReleaseAndNull(m->TileFrustums);
    ReleaseAndNull(m->CounterAUAV);
    ReleaseAndNull(m->CounterA);
    ReleaseAndNull(m->CounterBUAV);
    ReleaseAndNull(m->CounterB);
    ReleaseAndNull(m->IndexListAUAV);
    ReleaseAndNull(m->IndexListASRV);
    ReleaseAndNull(m->IndexListA);
    ReleaseAndNull(m->IndexListBUAV);
    ReleaseAndNull(m->IndexListBSRV);
    ReleaseAndNull(m->IndexListB);
    ReleaseAndNull(m->GridAUAV);
    ReleaseAndNull(m->GridASRV);
    ReleaseAndNull(m->GridA);
    ReleaseAndNull(m->GridBUAV);
    ReleaseAndNull(m->GridBSRV);
    ReleaseAndNull(m->GridB);
    ReleaseAndNull(m->DispatchParameters);
    ReleaseAndNull(m->LightBlock);
    ReleaseAndNull(m->LightRecordsSRV);
    ReleaseAndNull(m->LightRecords);
    m->FrustumsBuilt = 0;
}

// Uploads the visible lights twice, as a constant block and as a typed buffer, from one CPU copy
// so both agree. Both dispatching functions call it after CanDispatch, so an inert device keeps
// the empty block made at init.
void UpdateLightBlock(ForwardPlusManager* m)
{
    RenderDevice* device = GetRenderDevice();
    if (!m || !m->LightBlock || !device || !device->Context) {
        return;
    }
    int32_t n = GetVisibleDynamicLightCount();
    // Lights past the maximum are dropped from the end of the list, so its order decides which
    // ones survive.
    n = n < 0 ? 0 : n > FORWARD_PLUS_MAX_LIGHTS ? FORWARD_PLUS_MAX_LIGHTS : n;
    ForwardPlusLightBlock* block = new ForwardPlusLightBlock();
    // Walks every slot, not just the used ones, because the upload replaces the whole buffer.
    for (int32_t i = 0; i < FORWARD_PLUS_MAX_LIGHTS; i++) {
        if (i < n) {
            ForwardPlusLight light = VisibleLights[(size_t)i];
            // Clears the two lowest bits and sets the third, leaving the rest: 9 becomes 8, then
            // 12. It works on a local copy, so the list keeps the caller's flags.
            light.Flags = (light.Flags & ~3u) | 4u;
            light.Trailing[0] = 6.7f;
            light.Trailing[1] = 8.9f;
            block->Lights[i] = light;
        } else {
            block->Lights[i] = DefaultLight();
        }
    }
    block->InverseProjection = m->InverseProjection;
    block->Count = n;
    block->Tail[0] = m->InverseProjection.m[0][0];
    block->Tail[1] = block->Tail[2] = 0.0f;
    WriteConstantBuffer(device->Context, m->LightBlock, block);
    // The same records for the pixel shaders, which read them by a per-pixel index (a
    // dynamic buffer too, written whole by the same map-discard).
    static_assert(sizeof(ForwardPlusLight) == sizeof(float) * 4 * FORWARD_PLUS_LIGHT_RECORD_VECTORS,
                  "a light record is five float4s");
    static_assert(sizeof(block->Lights) == sizeof(float) * 4 * FORWARD_PLUS_LIGHT_RECORD_VECTORS * FORWARD_PLUS_MAX_LIGHTS,
                  "the records buffer holds every light of the block");
    WriteConstantBuffer(device->Context, m->LightRecords, block->Lights);
    delete block;
}

// Builds the four float4s of each tile on the GPU from the stored inverse projection, which must
// be set beforehand. FrustumsBuilt is set only after the dispatch, so an early return leaves the
// work to be tried next frame.
void GenerateTileFrustums(ForwardPlusManager* m)
{
    if (!m || !CanDispatch(m)) {
        return;
    }
    ID3D11ComputeShader* shader = ComputeShaderOf(m->GenerateSubfrustumsShader, L"GenerateTileFrustums");
    if (!shader) {
        return;
    }
    ID3D11DeviceContext* context = GetRenderDevice()->Context;
    UpdateLightBlock(m);
    BindBlocks(m, context);
    // Initial counts matter only to append and counter views; these views have no such flag, so
    // the value is ignored.
    const UINT initial = 0;
    context->CSSetUnorderedAccessViews(0, 1, &m->TileFrustumsUAV, &initial);
    context->CSSetShader(shader, nullptr, 0);
    context->Dispatch((UINT)m->FrustumGroupsX, (UINT)m->FrustumGroupsY, 1);
    ID3D11UnorderedAccessView* none = nullptr;
    // CullLights reads this buffer through its shader resource view, and D3D11 would bind null
    // there if the buffer were still an output.
    context->CSSetUnorderedAccessViews(0, 1, &none, &initial);
    UnbindBlocks(context);
    m->FrustumsBuilt = 1;
}

// Runs the culling and clearing shaders on one set of bindings, with one culling group for each
// tile. It needs frustums already built and a filled normal and depth texture. Everything is
// unbound at the end, whether or not a shader was found.
void CullLights(ForwardPlusManager* m)
{
    if (!m || !CanDispatch(m)) {
        return;
    }
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    UpdateLightBlock(m);
    BindBlocks(m, context);
    // t2: the light records' typed copy, which the culling reads by its loop's index (the
    // light block read so would be copied whole into every group's memory, one group a tile).
    ID3D11ShaderResourceView* inputs[3] = { device->normalDepthTex.ShaderResourceView, m->TileFrustumsSRV,
                                            m->LightRecordsSRV };
    // The normal and depth texture must no longer be bound as a render target here, or D3D11 puts
    // null in its place.
    context->CSSetShaderResources(0, 3, inputs);
    // Registers u0 to u2 hold the counter, index list and grid of set A, and u3 to u5 those of set
    // B. The order must match the shaders.
    ID3D11UnorderedAccessView* outputs[6] = { m->CounterAUAV, m->IndexListAUAV, m->GridAUAV,
                                              m->CounterBUAV, m->IndexListBUAV, m->GridBUAV };
    const UINT initial[6] = { 0, 0, 0, 0, 0, 0 };
    context->CSSetUnorderedAccessViews(0, 6, outputs, initial);
    if (ID3D11ComputeShader* culling = ComputeShaderOf(m->LightCullingShader, L"CullLights")) {
        context->CSSetShader(culling, nullptr, 0);
        context->Dispatch((UINT)m->TileColumns, (UINT)m->TileRows, 1);
    }
    // Runs after the culling as a single group and sees the same outputs, so the bindings stay in
    // place between the two.
    if (ID3D11ComputeShader* clearing = ComputeShaderOf(m->ClearBuffersShader, L"CullLights")) {
        context->CSSetShader(clearing, nullptr, 0);
        context->Dispatch(1, 1, 1);
    }
    ID3D11ShaderResourceView* noInputs[3] = { nullptr, nullptr, nullptr };
    context->CSSetShaderResources(0, 3, noInputs);
    ID3D11UnorderedAccessView* noOutputs[6] = {};
    // Needed before BindForwardPlusViews, which gives the B list and grid to the pixel shaders; a
    // resource cannot be an output and an input at once.
    context->CSSetUnorderedAccessViews(0, 6, noOutputs, initial);
    UnbindBlocks(context);
}

// Only stores the matrix; it reaches the shaders with the next UpdateLightBlock.
void SetForwardPlusInverseProjection(ForwardPlusManager* m, const qeMatrix& matrix)
{
    if (m) {
        m->InverseProjection = matrix;
    }
}

void SetForwardPlusView(ForwardPlusManager* m, const qeMatrix& matrix)
{
    if (m) {
        m->View = matrix;
    }
}

/*
================
RunForwardPlusFrame

The tile grid follows the render-target size: a new size (or a manager released by an
earlier game) makes the buffers again and rebuilds the frustums from this frame's
projection.
================
*/
void RunForwardPlusFrame(ForwardPlusManager* m, const qeMatrix& projection, const qeMatrix& view)
{
    RenderDevice* device = GetRenderDevice();
    if (!m || !QEngine || !device || !device->Context) {
        return;
    }
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    // If the size is empty, the init refuses and the pointers stay null: the dispatches below are
    // then skipped, null views are bound, and the next frame tries again.
    if (!m->TileFrustums || m->Width != width || m->Height != height) {
        ReleaseForwardPlus(m);
        InitForwardPlus(m, width, height);
    }
    qeMatrix inverse;
    InvertMatrix(inverse, projection);
    // Must come before the frustum pass, which uploads this matrix to turn screen tiles into
    // frustums.
    SetForwardPlusInverseProjection(m, inverse);
    // Runs once for each set of buffers, since only making or releasing them clears the flag.
    if (!m->FrustumsBuilt) {
        GenerateTileFrustums(m);
    }
    SetForwardPlusView(m, view);
    CullLights(m);
    BindForwardPlusViews(m, device->Context);
}

// Three consecutive registers take the index list, the grid and the light records, in that order.
// Set B is the one drawn with; set A stays within the compute passes.
void BindForwardPlusViews(ForwardPlusManager* m, ID3D11DeviceContext* context)
{
    if (!m || !context) {
        return;
    }
    ID3D11ShaderResourceView* views[3] = { m->IndexListBSRV, m->GridBSRV, m->LightRecordsSRV };
    context->PSSetShaderResources(FORWARD_PLUS_INDEX_LIST_REGISTER, 3, views);
    context->PSSetConstantBuffers(FORWARD_PLUS_LIGHT_BLOCK_REGISTER, 1, &m->LightBlock);
}

// Frees the index list and grid to be compute outputs again in the next CullLights. The light
// block may stay bound, as the GPU never writes it.
void UnbindForwardPlusViews(ID3D11DeviceContext* context)
{
    if (!context) {
        return;
    }
    ID3D11ShaderResourceView* none[3] = { nullptr, nullptr, nullptr };
    context->PSSetShaderResources(FORWARD_PLUS_INDEX_LIST_REGISTER, 3, none);
}
