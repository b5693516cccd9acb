#include "SceneDrawTarget.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "TestDataFiles.h"
#include "TestDevice.h"

#include <windows.h>

SceneDrawTarget::~SceneDrawTarget()
{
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
    return done();
}

std::wstring QuadMeshText(const std::vector<std::vector<float>>& quads)
{
    std::wstring vertices, indices;
    int n = 0;
    for (const std::vector<float>& q : quads) {
        for (int c = 0; c < 4; c++) {
            vertices += std::to_wstring(n + c) + L" " + std::to_wstring(q[(size_t)c * 3]) + L" "
                        + std::to_wstring(q[(size_t)c * 3 + 1]) + L" " + std::to_wstring(q[(size_t)c * 3 + 2]) + L" "
                        + std::to_wstring(q[12]) + L" " + std::to_wstring(q[13]) + L" " + std::to_wstring(q[14])
                        + L" 1 0 0 " + (c == 1 || c == 2 ? L"1" : L"0") + L" " + (c >= 2 ? L"1" : L"0") + L"\n";
        }
        for (int k : { 0, 1, 2, 0, 2, 3 }) {
            indices += std::to_wstring(n + k) + L" ";
        }
        n += 4;
    }
    const int count = (int)quads.size() * 6;
    return L"txt Mesh: { Vertices: { XYZNTUV " + std::to_wstring(n) + L"\n" + vertices + L"} Indices: { "
           + std::to_wstring(count) + L" " + indices + L"} Subsets: { 1 0 0 " + std::to_wstring(count) + L" } }";
}

std::string SceneMaterialText(const char* name, const char* shader, int castsShadow, const std::string& extraLines)
{
    return std::string("txt\nMaterial:\n{\n\tName:\t") + name + "\n\tShader:\tXYZNTUV\t" + shader
           + "\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n\tDepthMode:\t0\n\tShadowCast:\t" + std::to_string(castsShadow)
           + "\n\tShadowAccept:\t1\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n" + extraLines
           + "\tTexture:\n\t{\n\t\tName:\tWhite.dds\n\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
}

bool WriteBoxOnPlaneScene(const std::wstring& folder, const char* shader, const std::string& extraMaterialLines)
{
    return WriteDataFile(folder + L"\\White.dds", SolidDds(4, 0xFFFFFFFFu))
           && WriteDataFile(folder + L"\\Ground.mtr", SceneMaterialText("Ground", shader, 0, extraMaterialLines))
           && WriteDataFile(folder + L"\\Box.mtr", SceneMaterialText("Box", shader, 1, extraMaterialLines))
           && WriteUtf16File(folder + L"\\Ground.mdl",
                             QuadMeshText({ { -10, 0, -10, -10, 0, 10, 10, 0, 10, 10, 0, -10, 0, 1, 0 } }))
           && WriteUtf16File(folder + L"\\Box.mdl",
                             QuadMeshText({ { -1, 2, -1, -1, 2, 1, 1, 2, 1, 1, 2, -1, 0, 1, 0 },      // top
                                            { -1, 0, -1, -1, 2, -1, 1, 2, -1, 1, 0, -1, 0, 0, -1 },   // front
                                            { 1, 0, 1, 1, 2, 1, -1, 2, 1, -1, 0, 1, 0, 0, 1 },        // back
                                            { -1, 0, 1, -1, 2, 1, -1, 2, -1, -1, 0, -1, -1, 0, 0 },   // left
                                            { 1, 0, -1, 1, 2, -1, 1, 2, 1, 1, 0, 1, 1, 0, 0 } }));   // right
}
