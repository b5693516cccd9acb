#include "QE_ParticleUpdate.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An emitter drawing into a buffer of its own, with colour and size curves over two
// seconds, in front of a camera at the origin looking along +z.
class ParticleUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        QEngine->TimeScale = 1.0f;
        QEngine->EffectsFrozen = 0;
        QEngine->WorldOriginOffset = qeFloat3();
        Buffer.Init();
        Buffer.VertexType = VD_XYZRGBAUVSG;
        Buffer.Stride = sizeof(VertexXYZRGBAUVSG);
        Buffer.ListIndex = AddVertexListXYZRGBAUVSG();
        Buffer.Reset();
        Emitter.VertexBuffer = &Buffer;
        Emitter.Patches.AddValue(0);
        Emitter.ColorCurve.AddPoint(0.0f, qeFloat4(1, 0, 0, 1));
        Emitter.ColorCurve.AddPoint(2.0f, qeFloat4(0, 0, 1, 0.5f));
        Emitter.SizeCurve.AddPoint(0.0f, qeFloat2(1, 1));
        Emitter.SizeCurve.AddPoint(2.0f, qeFloat2(3, 5));
        SetCameraLookAt(&Camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 10), qeFloat3(0, 1, 0));
        SetEffectsCamera(&Camera);
    }
    void TearDown() override
    {
        SetEffectsCamera(nullptr);
        Buffer.Release();
    }

    static Particle Template(float life, const qeFloat4& color)
    {
        Particle p = {};
        p.Position = qeFloat3(0, 0, 10);
        p.Life = life;
        p.Color = color;
        return p;
    }

    int32_t Quads() const { return Buffer.VertexCount / 4; }

    CVertexBuffer   Buffer;
    CParticleEmiter Emitter;
    CCamera         Camera;
};

void ExpectColor(const qeFloat4& expected, const qeFloat4& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
    EXPECT_NEAR(expected.w, actual.w, 1e-5f);
}

}   // namespace

// Colour by colour mode and blend mode, and size from the size curve, half a second in:
// the curves there give (0.75, 0, 0.25, 0.875) and (1.5, 2).
TEST_F(ParticleUpdate, ColourAndSizeOverLife)
{
    struct Case {
        int32_t  ColorMode;
        int32_t  BlendMode;
        float    SizeFactor;
        qeFloat4 Color;
        qeFloat2 Size;
    };
    const qeFloat4 k(0.75f, 0.0f, 0.25f, 0.875f);
    const float a = 0.6f;                      // the template's alpha
    const Case cases[] = {
        { 0, 0, 1.0f, k, qeFloat2(1.5f, 2.0f) },
        { 1, 0, 1.0f, qeFloat4(k.x, k.y, k.z, a), qeFloat2(1.5f, 2.0f) },
        { 2, 0, 2.0f, qeFloat4(k.x, k.y, k.z, a * k.w), qeFloat2(3.0f, 4.0f) },
        { 2, 1, 1.0f, k * a, qeFloat2(1.5f, 2.0f) },
        { 7, 0, 1.0f, qeFloat4(0.1f, 0.2f, 0.3f, a), qeFloat2(1.5f, 2.0f) },   // other modes keep the colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ColorMode * 10 + c.BlendMode);
        Emitter.ColorMode = c.ColorMode;
        Emitter.BlendMode = c.BlendMode;
        Emitter.SizeFactor = c.SizeFactor;
        Particle* p = Emitter.SpawnParticle(Template(2.0f, qeFloat4(0.1f, 0.2f, 0.3f, a)));
        Emitter.UpdateParticles(0.5f);
        ExpectColor(c.Color, p->Color);
        EXPECT_FLOAT_EQ(c.Size.x, p->Size.x);
        EXPECT_FLOAT_EQ(c.Size.y, p->Size.y);
        EXPECT_FLOAT_EQ(0.5f, p->Age);
        Emitter.Particles.DeleteAllPointers();
    }
}

// A particle of life 2 s: recycled to the pool by the update in which its age reaches
// 2 s, restarted at age 0 on a permanent emitter; a paused engine ages nothing.
TEST_F(ParticleUpdate, AgeingAndRecycling)
{
    struct Case {
        uint8_t Permanent;
        float   TimeScale;
        int     Updates;
        bool    Alive;
        float   Age;
    };
    const Case cases[] = {
        { 0, 1.0f, 3, true, 1.5f },
        { 0, 1.0f, 4, false, 2.0f },
        { 1, 1.0f, 4, true, 0.0f },
        { 1, 1.0f, 5, true, 0.5f },
        { 0, 0.0f, 6, true, 0.0f },
        { 0, -1.0f, 6, true, 0.0f },           // running, but frozen by the developer
    };
    ParticleSystemData* system = GetParticleSystemData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Updates + 10 * c.Permanent);
        Emitter.Permanent = c.Permanent;
        QEngine->TimeScale = c.TimeScale < 0.0f ? 1.0f : c.TimeScale;
        QEngine->EffectsFrozen = c.TimeScale < 0.0f ? 1 : 0;
        const uint32_t pooled = system->Pool.ElementNum();
        Particle* p = Emitter.SpawnParticle(Template(2.0f, qeFloat4(1, 1, 1, 1)));
        for (int i = 0; i < c.Updates; i++) {
            Emitter.UpdateParticles(0.5f);
        }
        EXPECT_EQ(c.Alive ? 1u : 0u, Emitter.Particles.ElementNum());
        EXPECT_FLOAT_EQ(c.Age, p->Age);
        if (!c.Alive) {
            // The dead record went to the pool, and the next spawn takes it from there.
            EXPECT_EQ(PARTICLE_STATE_DEAD, p->State);
            ASSERT_EQ(pooled + 1, system->Pool.ElementNum());
            EXPECT_EQ(p, system->Pool[pooled]);
        }
        Emitter.Particles.DeleteAllPointers();
    }
    QEngine->TimeScale = 1.0f;
    QEngine->EffectsFrozen = 0;
}

// A spawn takes the first pooled record and sets what the template does not give.
TEST_F(ParticleUpdate, SpawnReusesThePool)
{
    ParticleSystemData* system = GetParticleSystemData();
    Particle* pooled = new Particle();
    pooled->SpawnInt = 99;
    pooled->SpawnVector = qeFloat3(1, 2, 3);
    system->Pool.InsertElement(pooled, 0);
    Particle templ = Template(3.0f, qeFloat4(0.5f, 0.5f, 0.5f, 1));
    templ.PatchIndex = 4;
    templ.Softness = 0.25f;
    Particle* p = Emitter.SpawnParticle(templ);
    EXPECT_EQ(pooled, p);
    EXPECT_EQ(4, p->PatchIndex);
    EXPECT_FLOAT_EQ(0.25f, p->Softness);
    EXPECT_FLOAT_EQ(3.0f, p->Life);
    EXPECT_EQ(0, p->SpawnInt);
    EXPECT_TRUE(p->SpawnVector.IsZero());
    EXPECT_FLOAT_EQ(-1.6e-19f, p->ForceParameter);
    EXPECT_FLOAT_EQ(9.109e-31f, p->ForceValues[0]);
}

// Fading by half each update hides an opaque particle from the ninth update on
// (alpha 0.00195), while it stays alive; a zero size draws nothing either.
TEST_F(ParticleUpdate, FadedOrFlatParticlesAreNotDrawn)
{
    Emitter.ColorMode = 1;                     // alpha is the particle's own
    Emitter.FadeFactor = 0.5f;
    Emitter.SpawnParticle(Template(100.0f, qeFloat4(1, 1, 1, 1)));
    for (int update = 1; update <= 9; update++) {
        Buffer.Reset();
        Emitter.UpdateParticles(0.01f);
        EXPECT_EQ(update < 9 ? 1 : 0, Quads()) << update;
    }
    EXPECT_EQ(1u, Emitter.Particles.ElementNum());

    CParticleEmiter flat;
    flat.VertexBuffer = &Buffer;
    flat.Patches.AddValue(0);
    flat.ColorCurve.AddPoint(0.0f, qeFloat4(1, 1, 1, 1));
    flat.SizeCurve.AddPoint(0.0f, qeFloat2(1, 0));
    flat.SpawnParticle(Template(100.0f, qeFloat4(1, 1, 1, 1)));
    Buffer.Reset();
    flat.UpdateParticles(0.1f);
    EXPECT_EQ(0, Quads());
}

// Motion: velocity, acceleration, the attractor (its speed caps the pull per second) and
// the emitter pull, one step of 0.1 s.
TEST_F(ParticleUpdate, MotionAndPulls)
{
    struct Case {
        const char* Name;
        qeFloat3    Velocity, Acceleration;
        float       AttractorSpeed;
        qeFloat3    AttractorPoint;
        float       Pull;
        qeFloat3    Position;                  // after the step, from (0, 0, 10)
    };
    const Case cases[] = {
        { "velocity", qeFloat3(1, 2, 0), qeFloat3(), 0, qeFloat3(), 0, qeFloat3(0.1f, 0.2f, 10) },
        { "acceleration", qeFloat3(), qeFloat3(10, 0, 0), 0, qeFloat3(), 0, qeFloat3(0.1f, 0, 10) },
        { "attractor near", qeFloat3(), qeFloat3(), 2, qeFloat3(0, 0.5f, 10), 0, qeFloat3(0, 0.05f, 10) },
        { "attractor far", qeFloat3(), qeFloat3(), 2, qeFloat3(0, 0, 20), 0, qeFloat3(0, 0, 10.2f) },
        { "pull in", qeFloat3(), qeFloat3(), 0, qeFloat3(), 5, qeFloat3(0, 0, 9.5f) },
        { "push out", qeFloat3(), qeFloat3(), 0, qeFloat3(), -5, qeFloat3(0, 0, 10.5f) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Emitter.AttractorSpeed = c.AttractorSpeed;
        Emitter.AttractorPoint = c.AttractorPoint;
        Emitter.EmitterPull = c.Pull;
        Particle templ = Template(10.0f, qeFloat4(1, 1, 1, 1));
        templ.Velocity = c.Velocity;
        templ.Acceleration = c.Acceleration;
        Particle* p = Emitter.SpawnParticle(templ);
        Emitter.UpdateParticles(0.1f);
        EXPECT_NEAR(c.Position.x, p->Position.x, 1e-4f);
        EXPECT_NEAR(c.Position.y, p->Position.y, 1e-4f);
        EXPECT_NEAR(c.Position.z, p->Position.z, 1e-4f);
        Emitter.Particles.DeleteAllPointers();
    }
}

// The quad faces the camera: its four corners lie about the particle at half width and
// half height, across the view direction, with the patch's corners; aligned to a zero
// velocity it keeps the camera's up.
TEST_F(ParticleUpdate, BillboardFacesTheCamera)
{
    for (int align = 0; align < 2; align++) {
        SCOPED_TRACE(align);
        Emitter.AlignToVelocity = align;
        Emitter.SizeCurve.AddPoint(0.0f, qeFloat2(2, 3));
        Emitter.SizeCurve.AddPoint(2.0f, qeFloat2(2, 3));
        Buffer.Reset();
        Emitter.SpawnParticle(Template(10.0f, qeFloat4(1, 1, 1, 1)));
        Emitter.UpdateParticles(0.0f);
        ASSERT_EQ(1, Quads());
        const VertexXYZRGBAUVSG* v = GetVertexListXYZRGBAUVSG(Buffer.ListIndex)->Vertices.Data;
        const ParticlePatch* patch = GetParticlePatchParam(0);
        const float expectedU[4] = { patch->Left, patch->Right, patch->Left, patch->Right };
        const float expectedV[4] = { patch->Top, patch->Top, patch->Bottom, patch->Bottom };
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(10.0f, v[i].Position[2]) << i;
            EXPECT_FLOAT_EQ(2.0f, std::fabs(v[i].Position[0])) << i;
            EXPECT_FLOAT_EQ(3.0f, std::fabs(v[i].Position[1])) << i;
            EXPECT_FLOAT_EQ(expectedU[i], v[i].TexCoord0[0]) << i;
            EXPECT_FLOAT_EQ(expectedV[i], v[i].TexCoord0[1]) << i;
        }
        // Corners 0 and 1 share the top edge, 0 and 2 the left one.
        EXPECT_FLOAT_EQ(v[0].Position[1], v[1].Position[1]);
        EXPECT_FLOAT_EQ(v[0].Position[0], v[2].Position[0]);
        EXPECT_FLOAT_EQ(-v[0].Position[0], v[1].Position[0]);
        Emitter.Particles.DeleteAllPointers();
    }
}
