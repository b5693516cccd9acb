// Foliage drawn by drawing: the data tree's foliage sorts loaded as the game loads them,
// instances planted on a visible chunk, the frame read back from a small target.
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Foliage draw test", true), 0);

const int   SIDE = 128;
const float SKY[4] = { 1.0f, 0.0f, 1.0f, 1.0f };   // magenta: no foliage is magenta

bool IsSky(uint32_t texel)
{
    return (texel & 0xFFFFFF) == 0xFF00FF;
}

class FoliageDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasTestDevice()) {
            return;
        }
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        InitRenderTargetTextures();
        LoadMeshDrawShaders();
        EnsureEngineRoot();
        LogCapture log;
        F = new qeFoliage;
        F->CreateFoliageAssemblies();
        for (int i = 0; i < 5000 && IsAnyTexturesWaitingForReleaseOrUnloaded(); i++) {
            UpdateTextureManager();
            Sleep(1);
        }
        LoadLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        if (F) {
            F->ReleaseFoliage();
            delete F;
            F = nullptr;
        }
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, F) << "no Direct3D device under this display";
        BuildChunkGrid(GetTerrain());
        F->ResetFoliage();
        F->AddLevelSort(L"Grass");
        F->AddLevelSort(L"Fern");
        F->CreateFoliageChunks();
        QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
        RenderDevice* d = GetRenderDevice();
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = SIDE;
        desc.Height = SIDE;
        desc.MipLevels = 1;
        desc.ArraySize = 1;
        desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
        desc.SampleDesc.Count = 1;
        desc.BindFlags = D3D11_BIND_RENDER_TARGET;
        ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &Target));
        ASSERT_HRESULT_SUCCEEDED(d->Device->CreateRenderTargetView(Target, nullptr, &TargetView));
        desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
        desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
        ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &Depth));
        ASSERT_HRESULT_SUCCEEDED(d->Device->CreateDepthStencilView(Depth, nullptr, &DepthView));
    }
    void TearDown() override
    {
        F->ResetFoliage();
        GetTerrain()->ReleaseChunks();
        if (DepthView) DepthView->Release();
        if (Depth) Depth->Release();
        if (TargetView) TargetView->Release();
        if (Target) Target->Release();
    }

    // A patch of instances of the sort around (x, z) on the chunk (4, 4), made visible.
    void PlantPatch(int32_t sort, float x, float z, int side, float step)
    {
        FoliageChunk* chunk = F->Chunks[4 * 8 + 4];
        chunk->Terrain->Visible = 1;
        FoliageSortSet* set = chunk->Sets[(uint32_t)sort];
        set->Positions.SetSize(side * side);
        for (int i = 0; i < side; i++) {
            for (int k = 0; k < side; k++) {
                set->Positions[i * side + k] = qeFloat3(x + step * (float)(i - side / 2), 0, z + step * (float)(k - side / 2));
            }
        }
        F->Total += side * side;
        F->BuildFoliageInstances();
    }

    std::vector<uint32_t> DrawFrom(const qeFloat3& eye, const qeFloat3& at)
    {
        CCamera* camera = GetMainCamera();
        camera->Position = eye;
        MatrixLookAtLH(camera->ShaderView, eye, at, qeFloat3(0, 1, 0));
        SetCameraProjection(camera, 3.14159265f / 3.0f, 1.0f, 0.1f, 1000.0f);
        RenderDevice* d = GetRenderDevice();
        d->Context->ClearRenderTargetView(TargetView, SKY);
        d->Context->ClearDepthStencilView(DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
        d->Context->OMSetRenderTargets(1, &TargetView, DepthView);
        D3D11_VIEWPORT viewport = { 0, 0, (float)SIDE, (float)SIDE, 0, 1 };
        d->Context->RSSetViewports(1, &viewport);
        F->DrawFoliage();
        uint32_t w = 0, h = 0;
        return ReadTexels(Target, &w, &h);
    }

    static int Covered(const std::vector<uint32_t>& texels)
    {
        int n = 0;
        for (uint32_t t : texels) {
            n += IsSky(t) ? 0 : 1;
        }
        return n;
    }

    static qeFoliage*   F;
    static std::string  LoadLog;
    ID3D11Texture2D*        Target = nullptr;
    ID3D11RenderTargetView* TargetView = nullptr;
    ID3D11Texture2D*        Depth = nullptr;
    ID3D11DepthStencilView* DepthView = nullptr;
};
qeFoliage*  FoliageDraw::F = nullptr;
std::string FoliageDraw::LoadLog;

TEST_F(FoliageDraw, TheSortModelsOfTheDataTreeLoadWithoutErrors)
{
    EXPECT_EQ(std::string::npos, LoadLog.find("Error")) << LoadLog;
    ASSERT_EQ((uint32_t)GetBaseRowCount(FOLIAGE_SORT_TABLE), F->SortModels.ElementNum());
    ASSERT_GE(F->SortModels.ElementNum(), 6u);
    EXPECT_EQ(F->SortModels[2], F->LevelSortModels[1]);   // "Fern" is row 2
}

TEST_F(FoliageDraw, APatchOfGrassCoversTheGroundItStandsOnAndOnlyWhenSwitchedOn)
{
    PlantPatch(0, 0, -128, 9, 0.5f);
    const qeFloat3 eye(0, 1.5f, -134), at(0, 0.2f, -128);
    const std::vector<uint32_t> drawn = DrawFrom(eye, at);
    EXPECT_EQ(1, F->SortsDrawn);
    EXPECT_EQ(81, F->InstancesDrawn);
    EXPECT_GT(Covered(drawn), SIDE * SIDE / 10) << "the patch left the frame nearly empty";

    // Its colour is the material's green tint over the grass texture, not a fallback.
    uint32_t sample = 0;
    for (size_t i = drawn.size() / 2; i < drawn.size() && !sample; i++) {
        sample = IsSky(drawn[i]) ? 0 : drawn[i];
    }
    ASSERT_NE(0u, sample);
    EXPECT_GT((int)((sample >> 8) & 0xFF), (int)(sample & 0xFF)) << std::hex << sample;   // more green than red

    QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 0;
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->InstancesDrawn);
}

TEST_F(FoliageDraw, AChunkOutOfViewAndACleanedSetAreNotDrawn)
{
    PlantPatch(1, 0, -128, 5, 0.6f);
    const qeFloat3 eye(0, 1.5f, -134), at(0, 0.2f, -128);
    EXPECT_GT(Covered(DrawFrom(eye, at)), 0);
    F->Chunks[4 * 8 + 4]->Terrain->Visible = 0;
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->SortsDrawn);
    F->Chunks[4 * 8 + 4]->Terrain->Visible = 1;
    F->ClearFoliageUnderObject(-10, 10, -140, -110);
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->InstancesDrawn);
}

}   // namespace
