#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_ParticleEmiter.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Particle renderer test", true), 0);

class ParticleRenderer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitParticleSystem();
    }
    static void TearDownTestSuite()
    {
        ReleaseParticleSystem();
        ReleaseBase();
    }
};

uint32_t Texel(const std::vector<uint32_t>& texels, uint32_t width, uint32_t x, uint32_t y)
{
    return texels[(size_t)y * width + x];
}

}   // namespace

// The shipped patch table in atlas coordinates; a bad index logs and answers patch 0.
TEST_F(ParticleRenderer, PatchTable)
{
    struct Case {
        int32_t Index;
        float   Left, Top, Right, Bottom;
        bool    Logged;
    };
    const Case cases[] = {
        { 0, 0, 0, 1, 1, false },
        { 4, 0.5f, 0.25f, 1, 0.5f, false },
        { 5, 0, 0.5f, 1, 1, false },
        { -1, 0, 0, 1, 1, true },
        { 6, 0, 0, 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        LogCapture log;
        const ParticlePatch* patch = GetParticlePatchParam(c.Index);
        EXPECT_FLOAT_EQ(c.Left, patch->Left);
        EXPECT_FLOAT_EQ(c.Top, patch->Top);
        EXPECT_FLOAT_EQ(c.Right, patch->Right);
        EXPECT_FLOAT_EQ(c.Bottom, patch->Bottom);
        EXPECT_EQ(c.Logged, log.Contains("Error! GetParticlePatchParam: " + std::to_string(c.Index)));
    }
}

// A burst from two emitters, one alpha-blended and one additive, updated and drawn in front
// of a camera: each shows its colour where its quad lies, nothing elsewhere; a particle
// whose life has run out is not drawn. The overdraw view draws the same quads with its
// own shader.
TEST_F(ParticleRenderer, BurstIsUpdatedAndDrawn)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    GpuResourceRecord target = {};
    CreateGpuResourceTarget(&target, 128, 128, DXGI_FORMAT_R8G8B8A8_UNORM, 1, 0, 1);
    ASSERT_NE(target.RenderTargetView, nullptr);
    CCamera camera;
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    SetCameraProjection(&camera, 1.5707964f, 1.0f, 1.0f, 100.0f);
    SetEffectsCamera(&camera);

    CParticleEmiter blended;
    CParticleEmiter additive;
    additive.BlendMode = 1;
    for (CParticleEmiter* e : { &blended, &additive }) {
        e->Patches.AddValue(4);
        e->ColorMode = 3;                      // the particles keep their own colours
        e->SizeCurve.AddPoint(0.0f, qeFloat2(2, 2));
    }
    Particle p = {};
    p.Life = 5.0f;
    p.PatchIndex = 4;                          // the white square
    p.Color = qeFloat4(1, 0, 0, 1);
    p.Position = qeFloat3(-5, 0, 0);
    blended.SpawnParticle(p);
    p.Color = qeFloat4(0, 1, 0, 1);
    p.Position = qeFloat3(5, 0, 0);
    additive.SpawnParticle(p);
    p.Life = 0.01f;                            // gone on the first update
    p.Position = qeFloat3(0, 5, 0);
    blended.SpawnParticle(p);

    struct Case {
        int32_t  ViewMode;
        uint32_t Left, Right;                  // texels at the two quads' centres
    };
    const Case cases[] = { { 0, 0xff0000ffu, 0xff00ff00u }, { 3, 0xff000020u, 0xff000020u } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ViewMode);
        GetPostEffectSystem()->DebugViewMode = c.ViewMode;
        ClearParticleVertexCounter();
        ResetParticleBuffers();
        blended.UpdateParticles(0.1f);
        additive.UpdateParticles(0.1f);
        EXPECT_EQ(1u, blended.Particles.ElementNum());
        const float black[4] = { 0, 0, 0, 1 };
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(target.RenderTargetView, black);
        device->Context->OMSetRenderTargets(1, &target.RenderTargetView, nullptr);
        device->Context->RSSetViewports(1, &target.Viewport);
        DrawParticles();
        DrawRefractionParticles();
        device->Context->OMSetRenderTargets(0, nullptr, nullptr);
        RENDER_UNLOCK();
        EXPECT_EQ(2, GetParticleQuadCount());

        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> texels = ReadTexels(target.Texture, &width, &height);
        ASSERT_EQ(128u, width);
        // x = -5 and +5 at distance 10 with a 90-degree view: a quarter from each side.
        EXPECT_EQ(c.Left, Texel(texels, width, 32, 64));
        EXPECT_EQ(c.Right, Texel(texels, width, 96, 64));
        EXPECT_EQ(0xff000000u, Texel(texels, width, 64, 64));   // between the quads
        EXPECT_EQ(0xff000000u, Texel(texels, width, 64, 32));   // where the dead particle was
        EXPECT_EQ(0xff000000u, Texel(texels, width, 32, 8));    // above the left quad
    }
    GetPostEffectSystem()->DebugViewMode = 0;

    // A frame without particles draws nothing and adds nothing.
    ClearParticleVertexCounter();
    ResetParticleBuffers();
    RENDER_LOCK();
    DrawParticles();
    RENDER_UNLOCK();
    EXPECT_EQ(0, GetParticleQuadCount());
    SetEffectsCamera(nullptr);
    ReleaseGpuObjects(&target);
}

// An emitter file's particle record: a leading value and the record's bytes, or false.
TEST_F(ParticleRenderer, ParticleRecordRead)
{
    ScratchFolder scratch(L"ParticleRecord");
    std::string whole(4 + PARTICLE_RECORD_BYTES, '\0');
    for (size_t i = 0; i < whole.size(); i++) {
        whole[i] = (char)(i + 1);
    }
    struct Case {
        const wchar_t* Name;
        size_t         Bytes;
        bool           Answer;
    };
    const Case cases[] = { { L"whole.bin", whole.size(), true }, { L"short.bin", whole.size() - 1, false } };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(c.Name, whole.substr(0, c.Bytes)));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(c.Name, L"rb"));
        uint8_t record[PARTICLE_RECORD_BYTES] = {};
        EXPECT_EQ(c.Answer, ReadParticleRecord(record, &file)) << Narrow(c.Name);
        if (c.Answer) {
            EXPECT_EQ(5, record[0]);
            EXPECT_EQ((uint8_t)(4 + PARTICLE_RECORD_BYTES), record[PARTICLE_RECORD_BYTES - 1]);
        }
        file.CloseFile();
    }
    QE_FileIO closed;
    uint8_t record[PARTICLE_RECORD_BYTES];
    EXPECT_FALSE(ReadParticleRecord(record, &closed));
}
