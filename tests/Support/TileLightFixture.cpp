/*
 * Runs the Forward+ light culling for a square test target and reads the light count of each tile
 * back to the CPU, so that a change between two pictures can be held against the tiles that list a
 * light. CullOnePointLight fills one light and leaves the rest to CullHandedOverLights, which also
 * binds the lists for drawing. Both work on the manager from GetForwardPlusManager, which
 * ReleaseTileLights lets go. A small ambient map can be bound as well, independent of the grid.
 */
#include "TileLightFixture.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_ForwardPlus.h"
#include "QE_RenderDevice.h"
#include "QE_SSAO.h"

#include <cstring>

TileLightGrid CullOnePointLight(const CCamera* camera, int side, const qeFloat3& position, float radius,
                                const qeFloat3& colour)
{
    TileLightGrid result;
    ForwardPlusManager* m = GetForwardPlusManager();
    RenderDevice* device = GetRenderDevice();
    // Without a device the result keeps its defaults: no tiles, no counts, Culled false.
    if (!device || !device->Context) {
        return result;
    }
    ReleaseForwardPlus(m);
    InitForwardPlus(m, side, side);
    ForwardPlusLight light = {};
    light.Color[0] = colour.x;
    light.Color[1] = colour.y;
    light.Color[2] = colour.z;
    light.Color[3] = 1.0f;
    light.WorldPosition[0] = position.x;
    light.WorldPosition[1] = position.y;
    light.WorldPosition[2] = position.z;
    light.WorldPosition[3] = 1.0f;
    // The light carries its position in render space and in the camera's view space, so it belongs
    // to this one camera.
    const qeFloat4 view = Vector4Transform(qeFloat4(position.x, position.y, position.z, 1.0f), camera->ShaderView);
    light.ViewPosition[0] = view.x;
    light.ViewPosition[1] = view.y;
    light.ViewPosition[2] = view.z;
    light.ViewPosition[3] = 1.0f;
    light.Radius = radius;
    SetVisibleDynamicLights(&light, radius > 0.0f ? 1 : 0);
    // The grid was just cut above, so no new one is asked for; the local light is still alive
    // while this call culls it.
    return CullHandedOverLights(camera, side, false);
}

TileLightGrid CullHandedOverLights(const CCamera* camera, int side, bool newGrid)
{
    TileLightGrid result;
    ForwardPlusManager* m = GetForwardPlusManager();
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context) {
        return result;
    }
    if (newGrid) {
        ReleaseForwardPlus(m);
        InitForwardPlus(m, side, side);
    }
    qeMatrix inverse;
    InvertMatrix(inverse, camera->Projection);
    SetForwardPlusInverseProjection(m, inverse);
    SetForwardPlusView(m, camera->ShaderView);
    RENDER_LOCK();
    GenerateTileFrustums(m);
    CullLights(m);
    BindForwardPlusViews(m, device->Context);
    RENDER_UNLOCK();
    result.Columns = m->TileColumns;
    result.Rows = m->TileRows;
    result.Culled = !m->Inert;
    // The grid's cells through a staging copy.
    D3D11_TEXTURE2D_DESC desc;
    // The staging texture takes its size and format from GridB, as CopyResource needs, and may
    // have no bind flags.
    m->GridB->GetDesc(&desc);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Texture2D* staging = nullptr;
    if (FAILED(device->Device->CreateTexture2D(&desc, nullptr, &staging))) {
        result.Culled = false;
        return result;
    }
    RENDER_LOCK();
    device->Context->CopyResource(staging, m->GridB);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        for (int32_t y = 0; y < result.Rows; y++) {
            // Mapped rows lie RowPitch bytes apart, which can be more than the columns fill.
            const uint32_t* row = reinterpret_cast<const uint32_t*>((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
            for (int32_t x = 0; x < result.Columns; x++) {
                // A cell is two 32-bit values, the second being the count: tile x = 3 reads
                // row[7].
                result.Counts.push_back(row[x * 2 + 1]);
            }
        }
        device->Context->Unmap(staging, 0);
    } else {
        result.Culled = false;
    }
    RENDER_UNLOCK();
    staging->Release();
    return result;
}

void ReleaseTileLights()
{
    ForwardPlusManager* m = GetForwardPlusManager();
    SetVisibleDynamicLights(nullptr, 0);
    // The light block is updated after the empty hand-over and before the release, as it still
    // works on the manager.
    UpdateLightBlock(m);
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        UnbindForwardPlusViews(device->Context);
    }
    ReleaseForwardPlus(m);
}

void ProjectToPixel(const CCamera* camera, int side, const qeFloat3& point, int* x, int* y)
{
    const qeFloat4 view = Vector4Transform(qeFloat4(point.x, point.y, point.z, 1.0f), camera->ShaderView);
    const qeFloat4 clip = Vector4Transform(view, camera->Projection);
    // With side 200, x / w = 0.5 gives column (0.25 + 0.5) * 200 = 150 and y / w = 0.5 gives row
    // (0.5 - 0.25) * 200 = 50, since rows count downwards. A w of 0 becomes 1, so nothing is
    // divided by zero.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    *x = (int)((clip.x / w * 0.5f + 0.5f) * (float)side);
    *y = (int)((0.5f - clip.y / w * 0.5f) * (float)side);
}

PictureChange CompareByTiles(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after,
                             const TileLightGrid& grid, int side)
{
    PictureChange change;
    if (before.size() != after.size() || before.size() < (size_t)side * (size_t)side || grid.Counts.empty()) {
        // -1 in both fields marks pictures that cannot be compared; 0 means that they are equal.
        change.Changed = change.ChangedInUnlitTiles = -1;
        return change;
    }
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            const size_t i = (size_t)y * (size_t)side + (size_t)x;
            if (before[i] != after[i]) {
                change.Changed++;
                // Tiles are 16 pixels wide and high: pixel (20, 5) is looked up in column 1 of row
                // 0.
                change.ChangedInUnlitTiles += grid.CountAtPixel(x, y) == 0 ? 1 : 0;
            }
        }
    }
    return change;
}

namespace {
ID3D11ShaderResourceView* TestAmbientMap = nullptr;
}

void BindTestAmbientMap(int side, float left, float right)
{
    UnbindTestAmbientMap();
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;
    }
    const int size = 16;
    std::vector<float> texels((size_t)size * size);
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            texels[(size_t)y * size + (size_t)x] = x < size / 2 ? left : right;
        }
    }
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = desc.Height = (UINT)size;
    desc.MipLevels = desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R32_FLOAT;
    desc.SampleDesc.Count = 1;
    desc.Usage = D3D11_USAGE_IMMUTABLE;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    D3D11_SUBRESOURCE_DATA data = { texels.data(), (UINT)(size * sizeof(float)), 0 };
    ID3D11Texture2D* texture = nullptr;
    if (FAILED(device->Device->CreateTexture2D(&desc, &data, &texture))) {
        return;
    }
    device->Device->CreateShaderResourceView(texture, nullptr, &TestAmbientMap);
    // The view holds its own reference to the texture, so this one can go at once.
    texture->Release();
    BindAmbientMapForReceivers(device->Context, TestAmbientMap, (float)side, (float)side);
}

void UnbindTestAmbientMap()
{
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        // The map is taken off the pixel stage before its view is released.
        BindAmbientMapForReceivers(device->Context, nullptr, 0.0f, 0.0f);
    }
    if (TestAmbientMap) {
        TestAmbientMap->Release();
        TestAmbientMap = nullptr;
    }
}
