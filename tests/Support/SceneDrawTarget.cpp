/*
 * Gives drawing tests an offscreen picture: a suite starts the engine's data and shaders, aims the
 * camera, waits for loading, then draws between Begin and Read. The loading moves on only while
 * the manager updates are called, so both waiting functions call them in their loops. Create must
 * have succeeded before Begin, which uses both views.
 */
#include "SceneDrawTarget.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "TestDevice.h"

#include <windows.h>

SceneDrawTarget::~SceneDrawTarget()
{
    // A pointer is null when Create stopped before reaching it, so a half-made target is released
    // correctly too.
    if (DepthView) DepthView->Release();
    if (Depth) Depth->Release();
    if (TargetView) TargetView->Release();
    if (Target) Target->Release();
}

HRESULT SceneDrawTarget::Create(uint32_t side)
{
    RenderDevice* d = GetRenderDevice();
    Side = side;
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = side;
    desc.Height = side;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    HRESULT hr = d->Device->CreateTexture2D(&desc, nullptr, &Target);
    if (SUCCEEDED(hr)) {
        hr = d->Device->CreateRenderTargetView(Target, nullptr, &TargetView);
    }
    // The rest of the description is kept, so the depth buffer has the colour target's size and
    // sample count, as Direct3D requires of views bound together.
    desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    if (SUCCEEDED(hr)) {
        hr = d->Device->CreateTexture2D(&desc, nullptr, &Depth);
    }
    if (SUCCEEDED(hr)) {
        hr = d->Device->CreateDepthStencilView(Depth, nullptr, &DepthView);
    }
    return hr;
}

void SceneDrawTarget::Begin(const float clear[4])
{
    RenderDevice* d = GetRenderDevice();
    d->Context->ClearRenderTargetView(TargetView, clear);
    d->Context->ClearDepthStencilView(DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    d->Context->OMSetRenderTargets(1, &TargetView, DepthView);
    D3D11_VIEWPORT viewport = { 0, 0, (float)Side, (float)Side, 0, 1 };
    d->Context->RSSetViewports(1, &viewport);
}

std::vector<uint32_t> SceneDrawTarget::Read(uint32_t* width, uint32_t* height)
{
    uint32_t w = 0, h = 0;
    std::vector<uint32_t> texels = ReadTexels(Target, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
    return texels;
}

int LitTexels(const std::vector<uint32_t>& picture)
{
    int n = 0;
    for (uint32_t t : picture) {
        // The mask drops the alpha byte: 0xFF000000 counts as black, 0xFF000001 as lit.
        n += (t & 0xFFFFFF) != 0 ? 1 : 0;
    }
    return n;
}

bool PumpUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 10000; i++) {
        if (done()) {
            return true;
        }
        UpdateMeshManager();
        UpdateTextureManager();
        Sleep(1);
    }
    // Asked once more, so that work finished by the last pass still counts.
    return done();
}

CCamera* AimMainCamera(const qeFloat3& eye, const qeFloat3& at, float fieldOfView, float nearPlane, float farPlane)
{
    CCamera* camera = GetMainCamera();
    camera->Position = eye;
    MatrixLookAtLH(camera->ShaderView, eye, at, qeFloat3(0, 1, 0));
    // The aspect ratio is 1 because the target is square; another ratio would stretch the picture.
    SetCameraProjection(camera, fieldOfView, 1.0f, nearPlane, farPlane);
    return camera;
}

bool StartSceneDrawSuite(SceneDrawStart start)
{
    if (!HasTestDevice()) {
        return false;
    }
    // Several suites can share one program, so a filled table is not loaded again.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    if (start == SceneDrawStart::WithRenderTargetTextures) {
        InitRenderTargetTextures();
    }
    LoadMeshDrawShaders();
    return true;
}

void WaitForTextures()
{
    // Running out of passes is not reported; the caller simply goes on with what has loaded.
    for (int i = 0; i < 5000 && IsAnyTexturesWaitingForReleaseOrUnloaded(); i++) {
        UpdateTextureManager();
        Sleep(1);
    }
}
