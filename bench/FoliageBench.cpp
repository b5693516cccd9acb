// The foliage benchmark (not a test): a frame of the sample map seen over its whole extent,
// every chunk visible, drawn with the map's foliage against the same frame with the
// draw-foliage switch off. Each frame waits for the GPU to finish. Prints each round and
// the medians with the ratio foliage / none.
//
// Usage (from the programs' folder, under Wine): FoliageBench.exe [ROUNDS [FRAMES]]
// (defaults 5 and 30). Run it with tools/foliage-bench.sh.

#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetDraw.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "BenchSupport.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int WIDTH = 640;
const int HEIGHT = 480;

bool MakeDevice()
{
    if (!MakeBenchDevice(L"FoliageBench", L"Foliage benchmark", WIDTH, HEIGHT)) {
        return false;
    }
    LoadMeshDrawShaders();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    return true;
}

// The sample map as its level file names it, with the level's six foliage sorts.
void UseSampleMap()
{
    UseSampleMapNames();
    for (const wChar* sort : { L"Grass", L"TallGrass", L"Fern", L"Wildflowers", L"Reeds", L"Heather" }) {
        GetFoliage()->AddLevelSort(sort);
    }
}

struct Target {
    ID3D11Texture2D*        Colour = nullptr;
    ID3D11RenderTargetView* ColourView = nullptr;
    ID3D11Texture2D*        Depth = nullptr;
    ID3D11DepthStencilView* DepthView = nullptr;
    ID3D11Query*            Done = nullptr;
};

bool MakeTarget(Target* t)
{
    ID3D11Device* device = GetRenderDevice()->Device;
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = WIDTH;
    desc.Height = HEIGHT;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    if (FAILED(device->CreateTexture2D(&desc, nullptr, &t->Colour)) ||
        FAILED(device->CreateRenderTargetView(t->Colour, nullptr, &t->ColourView))) {
        return false;
    }
    desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    if (FAILED(device->CreateTexture2D(&desc, nullptr, &t->Depth)) ||
        FAILED(device->CreateDepthStencilView(t->Depth, nullptr, &t->DepthView))) {
        return false;
    }
    D3D11_QUERY_DESC query = { D3D11_QUERY_EVENT, 0 };
    return SUCCEEDED(device->CreateQuery(&query, &t->Done));
}

// One frame: the ground's chunk meshes, then the foliage when the switch is on; waits
// until the GPU has drawn it.
double DrawFrame(Target* t)
{
    RenderDevice* d = GetRenderDevice();
    const auto start = std::chrono::steady_clock::now();
    const float sky[4] = { 0.4f, 0.6f, 0.9f, 1.0f };
    d->Context->ClearRenderTargetView(t->ColourView, sky);
    d->Context->ClearDepthStencilView(t->DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    d->Context->OMSetRenderTargets(1, &t->ColourView, t->DepthView);
    D3D11_VIEWPORT viewport = { 0, 0, (float)WIDTH, (float)HEIGHT, 0, 1 };
    d->Context->RSSetViewports(1, &viewport);
    DrawSceneMeshes();
    GetFoliage()->DrawFoliage();
    d->Context->End(t->Done);
    while (d->Context->GetData(t->Done, nullptr, 0, 0) == S_FALSE) {
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int frames = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    if (!MakeDevice()) {
        printf("foliage bench: no Direct3D device\n");
        return 1;
    }
    GetFoliage()->CreateFoliageAssemblies();
    UseSampleMap();
    CMorvane_Terrain* terrain = GetTerrain();
    terrain->CreateTerrain(8, 8);
    for (int i = 0; i < 5000 && IsAnyTexturesWaitingForReleaseOrUnloaded(); i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    // The whole map in view, from high above its south edge.
    CCamera* camera = GetMainCamera();
    camera->Position = qeFloat3(-64, 420, -760);
    MatrixLookAtLH(camera->ShaderView, camera->Position, qeFloat3(-64, 0, -40), qeFloat3(0, 1, 0));
    SetCameraProjection(camera, 3.14159265f / 3.0f, (float)WIDTH / HEIGHT, 1.0f, 5000.0f);
    for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
        for (uint32_t c = 0; c < terrain->Rows[r]->ElementNum(); c++) {
            (*terrain->Rows[r])[c]->Visible = 1;
        }
    }
    Target target;
    if (!MakeTarget(&target)) {
        printf("foliage bench: no render target\n");
        return 1;
    }
    printf("foliage instances: %d of %u sorts\n", GetFoliage()->Total, GetFoliage()->SortNames.ElementNum());
    std::vector<double> with, without;
    for (int round = 0; round < rounds; round++) {
        std::vector<double> a, b;
        for (int f = 0; f < frames; f++) {
            QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
            a.push_back(DrawFrame(&target));
            QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 0;
            b.push_back(DrawFrame(&target));
        }
        with.push_back(Median(a));
        without.push_back(Median(b));
        QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
        DrawFrame(&target);
        printf("round %d: with foliage %.3f ms (%d instances in %d draws of sorts), without %.3f ms\n", round + 1,
               with.back() * 1e3, GetFoliage()->InstancesDrawn, GetFoliage()->SortsDrawn, without.back() * 1e3);
        fflush(stdout);
    }
    const double w = Median(with), n = Median(without);
    printf("median frame with foliage %8.3f ms   without %8.3f ms   ratio %6.2f\n", w * 1e3, n * 1e3,
           n > 0 ? w / n : 0.0);
    terrain->ReleaseTerrain();
    GetFoliage()->ReleaseFoliage();
    ReleaseDeviceAndSwapChain(GetRenderDevice());
    return 0;
}
