#include "QE_ShockWave.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "SceneDrawTarget.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Shock wave test", true), 0);

// The shipped holder: the distortion shader, the sphere, the ripple texture and the two
// shipped definitions ("Blast" and "Ripple").
class ShockWaves : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitShockWaves();
    }
    static void TearDownTestSuite()
    {
        ReleaseShockWaves();
        ReleaseBase();
    }
    void SetUp() override
    {
        QEngine->WorldOriginOffset = qeFloat3();
        // Every test starts without running waves.
        UpdateShockWavesBy(1000.0f);
        UpdateShockWavesBy(0.0f);
    }
};

}   // namespace

TEST_F(ShockWaves, TheDefinitionFile)
{
    const CContainer<CShockWave>* d = GetShockWaveDefinitions();
    ASSERT_EQ(2u, d->ElementNum());
    EXPECT_STREQ(L"Blast", (*d)[0]->Name);
    EXPECT_FLOAT_EQ(12.0f, (*d)[0]->EndRadius);
    EXPECT_FLOAT_EQ(1.2f, (*d)[0]->Lifetime);
    EXPECT_FLOAT_EQ(0.6f, (*d)[0]->YScale);
    EXPECT_EQ(-1, (*d)[0]->GraphIndex);
    EXPECT_FLOAT_EQ(0.2f, (*d)[1]->Delay);
    EXPECT_FLOAT_EQ(0.8f, (*d)[1]->Lifetime);          // the delay does not touch the lifetime
    // Tokens outside a definition are passed over; a definition cut short is dropped.
    ASSERT_TRUE(WriteUtf16File(L"ShockWaves\\Extra.mvds",
                               L"R_End: 5 Lifetime: 9\nShockwave:\n{\n Name: Early\n Pos: 1 2 3\n Bogus: 4\n}\n"
                               L"Shockwave:\n{\n Name: Cut\n"));
    ASSERT_TRUE(LoadShockWaveDefinitions(L"ShockWaves\\Extra.mvds"));
    ASSERT_EQ(3u, d->ElementNum());
    EXPECT_STREQ(L"Early", (*d)[2]->Name);
    EXPECT_FLOAT_EQ(0.0f, (*d)[2]->Lifetime);
    EXPECT_FLOAT_EQ(2.0f, (*d)[2]->Position.y);
    EXPECT_FALSE(LoadShockWaveDefinitions(L"ShockWaves\\Missing.mvds"));
    EXPECT_EQ(3u, d->ElementNum());
}

TEST_F(ShockWaves, CreatedByName)
{
    EXPECT_EQ(nullptr, CreateShockWaveByName(L"Blas", SHOCKWAVE_NO_DELAY, qeFloat3()));
    const qeFloat3 none(SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION, SHOCKWAVE_NO_POSITION);
    CShockWave* early = CreateShockWaveByName(L"Early", SHOCKWAVE_NO_DELAY, none);
    ASSERT_NE(nullptr, early);
    EXPECT_FLOAT_EQ(3.0f, early->Position.z);         // the definition's position
    CShockWave* ripple = CreateShockWaveByName(L"Ripple", SHOCKWAVE_NO_DELAY, qeFloat3(4, 5, 6));
    ASSERT_NE(nullptr, ripple);
    EXPECT_FLOAT_EQ(5.0f, ripple->Position.y);
    EXPECT_FLOAT_EQ(-0.2f, ripple->DelayTimer);       // the definition's delay
    EXPECT_EQ(0, ripple->ShaderIndex);
    CShockWave* blast = CreateShockWaveByName(L"Blast", 2.0f, qeFloat3());
    EXPECT_FLOAT_EQ(-2.0f, blast->DelayTimer);
    EXPECT_EQ(3u, GetShockWaveHolder()->Part.ElementNum());
}

// A delayed wave stays at fade 0 until its delay has run, then grows from its start radius
// while its fade falls linearly; at its lifetime it goes back to the free list and is
// taken again by the next wave.
TEST_F(ShockWaves, DelayGrowthFadeAndRecycling)
{
    CShockWave* w = CreateShockWave(2.0f, 0, 0, 0, qeFloat3(1, 0, 0), 1.0f, 5.0f, 2.0f, 0.1f, qeFloat3(1, 1, 1), 0.0f,
                                    1.0f, -1);
    ASSERT_NE(nullptr, w);
    for (int i = 0; i < 19; i++) {
        UpdateShockWavesBy(0.1f);
    }
    EXPECT_FLOAT_EQ(0.0f, w->Fade);
    EXPECT_FLOAT_EQ(0.0f, w->Colour.w);
    UpdateShockWavesBy(0.15f);                        // the delay has run: the whole step counts
    EXPECT_NEAR(0.15f, w->Age, 1e-4f);
    EXPECT_NEAR(2.0f * (1.0f + 4.0f * 0.075f), w->Scale.x, 1e-3f);
    UpdateShockWavesBy(0.85f);                        // half the lifetime
    EXPECT_NEAR(1.0f, w->Age, 1e-4f);
    EXPECT_NEAR(6.0f, w->Scale.x, 1e-3f);             // radius 3
    EXPECT_NEAR(0.5f, w->Fade, 1e-4f);
    EXPECT_NEAR(0.5f, w->Colour.w, 1e-4f);
    EXPECT_NEAR(0.5f, w->NormalisedTime, 1e-4f);
    EXPECT_NEAR(6.0f, w->World.m[0][0], 1e-3f);
    EXPECT_NEAR(1.0f, w->World.m[3][0], 1e-4f);
    UpdateShockWavesBy(1.0f);
    EXPECT_EQ(1u, GetShockWaveHolder()->Part.ElementNum());
    UpdateShockWavesBy(0.0f);                         // finished: moved to the free list
    EXPECT_EQ(0u, GetShockWaveHolder()->Part.ElementNum());
    const uint32_t free = GetShockWaveHolder()->FreePart.ElementNum();
    ASSERT_GE(free, 1u);
    CShockWave* again = CreateShockWave(0.0f, 0, 0, 0, qeFloat3(), 1.0f, 1.0f, 0.0f, 0.0f, qeFloat3(), 0.0f, 1.0f, -1);
    EXPECT_EQ(free - 1, GetShockWaveHolder()->FreePart.ElementNum());   // a kept wave is taken again
    EXPECT_FLOAT_EQ(0.0f, again->Age);
    UpdateShockWavesBy(0.1f);                         // lifetime 0: gone at the first update
    EXPECT_EQ(0u, GetShockWaveHolder()->Part.ElementNum());
}

// Drawn, a wave writes screen offsets into the third target around its rim, none at its
// centre (the surface faces the eye there) and none outside it; the first two targets
// stay as they were.
TEST_F(ShockWaves, AWaveOffsetsThePixelsItPasses)
{
    ASSERT_TRUE(HasTestDevice());
    const uint32_t sphere = *GetShockWaveHolder()->Models[0];
    ASSERT_TRUE(PumpUntil([&] { return IsMeshReady(sphere); }));
    RenderDevice* device = GetRenderDevice();
    GpuResourceRecord targets[3] = {};
    for (GpuResourceRecord& t : targets) {
        CreateGpuResourceTarget(&t, 64, 64, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
        ASSERT_NE(nullptr, t.RenderTargetView);
    }
    CCamera camera;
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    SetCameraProjection(&camera, 1.5707964f, 1.0f, 1.0f, 100.0f);
    SetEffectsCamera(&camera);
    CShockWave* w = CreateShockWave(0.0f, 0, 0, 0, qeFloat3(), 5.0f, 5.0f, 10.0f, 0.2f, qeFloat3(), 0.0f, 1.0f, -1);
    ASSERT_NE(nullptr, w);
    UpdateShockWavesBy(0.1f);
    const float grey[4] = { 0.5f, 0.5f, 0.5f, 1.0f };
    const float clear[4] = { 0, 0, 0, 0 };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(targets[0].RenderTargetView, grey);
    device->Context->ClearRenderTargetView(targets[1].RenderTargetView, grey);
    device->Context->ClearRenderTargetView(targets[2].RenderTargetView, clear);
    ID3D11RenderTargetView* views[3] = { targets[0].RenderTargetView, targets[1].RenderTargetView,
                                         targets[2].RenderTargetView };
    device->Context->OMSetRenderTargets(3, views, nullptr);
    device->Context->RSSetViewports(1, &targets[0].Viewport);
    RenderShockWaves();
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
    SetEffectsCamera(nullptr);

    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> offsets = ReadTexels(targets[2].Texture, &width, &height);
    const std::vector<uint32_t> scene = ReadTexels(targets[0].Texture, &width, &height);
    ASSERT_EQ(64u, width);
    // A sphere of radius 5 at distance 10 under a 90-degree view: its rim at about 18 texels
    // from the centre. Right of the centre the offset points right (red), left of it left
    // (green), above up (blue in texture terms: v falls), below down.
    const auto at = [&](uint32_t x, uint32_t y) { return offsets[y * width + x]; };
    const auto channel = [](uint32_t texel, int c) { return (texel >> (8 * c)) & 0xFF; };
    EXPECT_GT(channel(at(32 + 17, 32), 0), 8u) << std::hex << at(32 + 17, 32);
    EXPECT_EQ(0u, channel(at(32 + 17, 32), 1));
    EXPECT_GT(channel(at(32 - 17, 32), 1), 8u) << std::hex << at(32 - 17, 32);
    EXPECT_LT(channel(at(32, 32), 0) + channel(at(32, 32), 1) + channel(at(32, 32), 2), 4u);   // facing the eye
    EXPECT_EQ(0u, at(2, 2));                                   // outside the wave
    EXPECT_EQ(0u, at(61, 61));
    EXPECT_EQ(scene[2 * width + 2], scene[32 * width + 32 + 17]);   // the scene itself is untouched
    for (GpuResourceRecord& t : targets) {
        ReleaseGpuObjects(&t);
    }
    UpdateShockWavesBy(100.0f);
}

// The definition file in the mutation harness (seed: the shipped file). Every damaged copy
// is read: a definition holds a terminated name, table rows that exist (or the defaults)
// and finite values; a value that is not finite is logged and left at its default.
TEST_F(ShockWaves, DamagedDefinitionFiles)
{
    CContainer<CShockWave>* d = GetShockWaveDefinitions();
    const auto inTable = [](int32_t row, int table, bool none) {
        return (none && row == -1) || (row >= 0 && row < GetBaseRowCount(table));
    };
    MutationReader reader{
        "shock-wave definitions (Shockwave.mvds)",
        [] { return ReadFileBytes(L"Data\\Base\\Shockwave.mvds"); },
        [d] { d->DeleteAllPointers(); },
        [](const std::string& b) {
            return WriteDataFile(L"ShockWaves\\Mutated.mvds", b) && LoadShockWaveDefinitions(L"ShockWaves\\Mutated.mvds");
        },
        nullptr,
        nullptr,
        [d, inTable](const std::string&) -> ::testing::AssertionResult {
            for (uint32_t i = 0; i < d->ElementNum(); i++) {
                const CShockWave* w = (*d)[i];
                if (wcsnlen(w->Name, 64) >= 64) {
                    return ::testing::AssertionFailure() << "definition " << i << ": a name without its end";
                }
                if (!inTable(w->ModelIndex, SHOCKWAVE_MODEL_TABLE, false) ||
                    !inTable(w->TextureIndex, SHOCKWAVE_TEXTURE_TABLE, false) ||
                    !inTable(w->GraphIndex, SHOCKWAVE_GRAPH_TABLE, true)) {
                    return ::testing::AssertionFailure() << "definition " << i << ": a row outside its table";
                }
                const float values[] = { w->Position.x, w->Position.y, w->Position.z, w->StartRadius, w->EndRadius,
                                         w->Lifetime, w->Delay, w->Distortion, w->Refraction, w->YScale };
                for (float v : values) {
                    if (!std::isfinite(v)) {
                        return ::testing::AssertionFailure() << "definition " << i << ": a value that is not finite";
                    }
                }
            }
            return ::testing::AssertionSuccess();
        },
        [d] {
            d->DeleteAllPointers();
            LoadShockWaveDefinitions(L"Data\\Base\\Shockwave.mvds");   // the shipped two again
        },
    };
    RunMutationReader(reader);
    ASSERT_EQ(2u, d->ElementNum());

    // A value that overflows or is not a number keeps the default, with its line.
    ASSERT_TRUE(WriteUtf16File(L"ShockWaves\\Endless.mvds",
                               L"Shockwave:\n{\n Name: Endless\n Lifetime: 1e99\n R_End: nan\n Y_Scale: 3\n}\n"));
    LogCapture log;
    ASSERT_TRUE(LoadShockWaveDefinitions(L"ShockWaves\\Endless.mvds"));
    ASSERT_EQ(3u, d->ElementNum());
    const CShockWave fresh;
    EXPECT_EQ(fresh.Lifetime, (*d)[2]->Lifetime);
    EXPECT_EQ(fresh.EndRadius, (*d)[2]->EndRadius);
    EXPECT_FLOAT_EQ(3.0f, (*d)[2]->YScale);
    EXPECT_TRUE(log.Contains("Error! LoadShockWaveDefinitions: a value that is not a number")) << log.Text();
    delete (*d)[2];
    d->DeleteElement(2);
}
