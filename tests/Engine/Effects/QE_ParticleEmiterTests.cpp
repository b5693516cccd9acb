#include "QE_ParticleEmiter.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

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
        Emitter.Release();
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

// A particle the pool has to make is all zeros but for its glow of 1 and the two force
// values, as their bit patterns show.
TEST_F(ParticleUpdate, ANewPooledParticleIsZeroButItsGlowAndForceValues)
{
    Particle* fresh = new Particle();
    uint32_t bits[3];
    memcpy(&bits[0], &fresh->ForceParameter, 4);
    memcpy(&bits[1], &fresh->ForceValues[0], 4);
    memcpy(&bits[2], &fresh->ForceValues[1], 4);
    EXPECT_EQ(0xA03CE508u, bits[0]);
    EXPECT_EQ(0x0D93CD4Eu, bits[1]);
    EXPECT_EQ(0u, bits[2]);
    EXPECT_FLOAT_EQ(1.0f, fresh->Glow);
    EXPECT_EQ(0.0f, fresh->Life);
    EXPECT_EQ(0.0f, fresh->Age);
    EXPECT_EQ(0, fresh->State);
    EXPECT_EQ(0, fresh->PatchIndex);
    EXPECT_TRUE(fresh->Position.IsZero());
    delete fresh;
    // The pool is empty: the spawn makes a particle of its own with the same values.
    ParticleSystemData* system = GetParticleSystemData();
    system->Pool.DeleteAllPointers();
    Particle* p = Emitter.SpawnParticle(Template(1.0f, qeFloat4(1, 1, 1, 1)));
    EXPECT_FLOAT_EQ(1.0f, p->Glow);
    EXPECT_FLOAT_EQ(-1.6e-19f, p->ForceParameter);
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

// An emitter deleted while it still holds patches, particles or curve points reports each
// of them, in that order and without counts; the size curve adds its own line. After
// Release it reports nothing and its particles are back in the pool.
TEST(ParticleEmiterTeardown, ReportsWhatItStillHoldsUnlessReleased)
{
    EnsureEngineRoot();
    const char* const lines[] = {
        "Error! DestrCParticleEmiter Release Patch.ElementNum() > 0",
        "Error! DestrCParticleEmiter Release Particles.ElementNum() > 0",
        "Error! DestrCParticleEmiter Release color.GetPointNum() > 0",
        "Error! DestrCParticleEmiter Release size.GetPointNum() > 0",
    };
    struct Case {
        bool Held[4];                          // patch, particle, colour point, size point
        bool Released;
    };
    const Case cases[] = {
        { { true, true, true, true }, false },
        { { false, true, false, false }, false },
        { { true, false, true, false }, false },
        { { false, false, false, true }, false },
        { { true, true, true, true }, true },
    };
    ParticleSystemData* system = GetParticleSystemData();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Held[0] << c.Held[1] << c.Held[2] << c.Held[3] << c.Released);
        CParticleEmiter* emitter = new CParticleEmiter();
        if (c.Held[0]) {
            emitter->Patches.AddValue(3);
        }
        if (c.Held[1]) {
            Particle templ = {};
            templ.Life = 1.0f;
            emitter->SpawnParticle(templ);
            emitter->SpawnParticle(templ);
        }
        if (c.Held[2]) {
            emitter->ColorCurve.AddPoint(0.0f, qeFloat4(1, 1, 1, 1));
        }
        if (c.Held[3]) {
            emitter->SizeCurve.AddPoint(0.0f, qeFloat2(1, 1));
        }
        const uint32_t pooled = system->Pool.ElementNum();
        LogCapture log;
        if (c.Released) {
            emitter->Release();
            EXPECT_EQ(emitter->Patches.ElementNum() + emitter->Particles.ElementNum(), 0u);
        }
        delete emitter;
        const std::string text = log.Text();
        size_t at = 0;
        for (int i = 0; i < 4; i++) {
            const bool expected = c.Held[i] && !c.Released;
            const size_t found = text.find(lines[i], at);
            EXPECT_EQ(expected, found != std::string::npos) << lines[i] << "\n" << text;
            if (found != std::string::npos) {
                at = found + 1;
            }
        }
        EXPECT_EQ(c.Held[3] && !c.Released, log.Contains("Error! CGraph2 Release Nodes.ElementNum() 1 > 0"));
        EXPECT_EQ(system->Pool.ElementNum(), pooled + (c.Held[1] ? 2u : 0u));
    }
}

// Showing and hiding in each mode, from each run state, locked or not.
TEST(ParticleEmiterRunState, StartAndStopFollowTheModeAndTheLock)
{
    enum Call { Start, Stop };
    struct Case {
        Call    What;
        int32_t Mode;
        uint8_t Locked;
        uint8_t FlagsBefore[2];
        // after
        int32_t State;
        int32_t StopMode;
        uint8_t Flags[2];
        float   Timer;
    };
    // Every emitter starts with state 7, stop mode 5, remembered flag 1 and its timer at 3
    // (start value 0.5).
    const Case cases[] = {
        { Start, 1, 0, { 1, 0 }, 1, 5, { 0, 0 }, 0.5f },   // a stopped emitter restarts its timer
        { Start, 1, 0, { 0, 1 }, 1, 5, { 0, 0 }, 0.5f },   // so does a paused one
        { Start, 1, 0, { 0, 0 }, 1, 5, { 0, 0 }, 3.0f },   // a running one keeps its time
        { Start, 1, 1, { 1, 0 }, 7, 5, { 1, 0 }, 3.0f },   // locked: no change
        { Start, 3, 1, { 1, 0 }, 3, 5, { 1, 0 }, 3.0f },   // other modes become the state, lock or not
        { Stop, 1, 0, { 0, 1 }, 7, 1, { 1, 1 }, 3.0f },
        { Stop, 1, 1, { 0, 1 }, 7, 5, { 0, 1 }, 3.0f },    // locked: no change
        { Stop, 2, 1, { 1, 0 }, 0, 2, { 0, 1 }, 3.0f },    // pause, lock or not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.What == Start ? "start " : "stop ") << c.Mode << " locked "
                                        << (int)c.Locked << " flags " << (int)c.FlagsBefore[0]
                                        << (int)c.FlagsBefore[1]);
        CParticleEmiter e;
        e.EmissionState = 7;
        e.StopMode = 5;
        e.RememberedRunFlag2 = 1;
        e.EmissionTimer = 3.0f;
        e.EmissionTimerStart = 0.5f;
        e.Locked = c.Locked;
        e.RunFlags[0] = c.FlagsBefore[0];
        e.RunFlags[1] = c.FlagsBefore[1];
        e.RunFlags[2] = e.RunFlags[3] = 1;
        if (c.What == Start) {
            e.StartEmiter(c.Mode);
        } else {
            e.SetEmiterEnabled(c.Mode);
        }
        EXPECT_EQ(c.State, e.EmissionState);
        EXPECT_EQ(c.StopMode, e.StopMode);
        EXPECT_EQ(c.Flags[0], e.RunFlags[0]);
        EXPECT_EQ(c.Flags[1], e.RunFlags[1]);
        EXPECT_EQ(1, e.RunFlags[2]);
        EXPECT_EQ(1, e.RunFlags[3]);
        EXPECT_FLOAT_EQ(c.Timer, e.EmissionTimer);
        const bool changed = c.What == Stop && !(c.Mode == 1 && c.Locked);
        EXPECT_EQ(changed ? 0 : 1, e.RememberedRunFlag2);
    }
}

// A copy takes the settings, the curves and the patches of its source but neither its
// particles nor its place.
TEST(ParticleEmiterCopy, TakesTheSettingsButNotTheParticles)
{
    EnsureEngineRoot();
    CParticleEmiter source;
    wcscpy(source.ParticleName, L"Data\\Particles\\Smoke.par");
    source.Position = qeFloat3(1, 2, 3);
    source.DrawDistance = 250.0f;
    source.EmiterSort = 4;
    source.SpaceType = 2;
    source.EmissionKind = 6;
    source.SourceElement = 1000;
    source.BlendMode = 1;
    source.Permanent = 1;
    source.Glow = 0.5f;
    source.AttractorSpeed = 2.0f;
    source.AttractorPoint = qeFloat3(0, 5, 0);
    source.ColorMode = 2;
    source.SizeFactor = 3.0f;
    source.SizeCurve.AddPoint(0.0f, qeFloat2(1, 2));
    source.SizeCurve.AddPoint(1.0f, qeFloat2(3, 4));
    source.ColorCurve.AddPoint(0.5f, qeFloat4(1, 0, 0, 1));
    source.Patches.AddValue(7);
    Particle templ = {};
    templ.Life = 1.0f;
    source.SpawnParticle(templ);
    qeMatrix m;
    MakeIdentityMatrix(m);
    source.ParentMatrix = &m;

    CParticleEmiter copy;
    copy.SizeCurve.AddPoint(5.0f, qeFloat2(9, 9));   // replaced, not added to
    copy.CopyEmiter(source);
    EXPECT_STREQ(L"Data\\Particles\\Smoke.par", copy.ParticleName);
    EXPECT_FLOAT_EQ(2.0f, copy.Position.y);
    EXPECT_FLOAT_EQ(250.0f, copy.DrawDistance);
    EXPECT_EQ(4, copy.EmiterSort);
    EXPECT_EQ(2, copy.SpaceType);
    EXPECT_EQ(6, copy.EmissionKind);
    EXPECT_EQ(1000, copy.SourceElement);
    EXPECT_EQ(1, copy.BlendMode);
    EXPECT_EQ(1, copy.Permanent);
    EXPECT_FLOAT_EQ(0.5f, copy.Glow);
    EXPECT_FLOAT_EQ(5.0f, copy.AttractorPoint.y);
    EXPECT_EQ(2, copy.ColorMode);
    EXPECT_FLOAT_EQ(3.0f, copy.SizeFactor);
    ASSERT_EQ(2, copy.SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(4.0f, copy.SizeCurve.GetValue(1.0f).y);
    ASSERT_EQ(1, copy.ColorCurve.GetPointNum());
    ASSERT_EQ(1u, copy.Patches.ElementNum());
    EXPECT_EQ(7, *copy.Patches[0]);
    EXPECT_EQ(0u, copy.Particles.ElementNum());
    EXPECT_EQ(nullptr, copy.ParentMatrix);
    // The copy owns its points: releasing the source leaves them.
    source.Release();
    EXPECT_EQ(2, copy.SizeCurve.GetPointNum());
    copy.Release();
}

// A new emitter's values before any file, and what a release forgets: the owner's matrices
// and the cached particle bucket, which may go before the emitter does.
TEST(ParticleEmiterLifecycle, ANewEmitterStartsAtItsDefaultsAndAReleaseForgetsItsOwner)
{
    EnsureEngineRoot();
    LogCapture log;
    CParticleEmiter emitter;
    EXPECT_FALSE(log.Contains("Error! CParticleEmiter Constructor")) << log.Text();
    const struct {
        const char* What;
        float       Value, Expected;
    } defaults[] = {
        { "space sort", (float)emitter.SpaceType, 0.0f },
        { "visible distance", emitter.DrawDistance, 1000.0f },
        { "frame step", emitter.FrameStep, 1.0f / 60.0f },
        { "emission distance", emitter.EmissionDistance, 1.0f },
        { "glow", emitter.Glow, 1.0f },
        { "softness", emitter.Softness, 1.0f },
        { "emission factor", emitter.EmissionFactor, 1.0f },
        { "mesh id", (float)emitter.SourceMeshId, -1.0f },
        { "enabled", (float)emitter.Enabled, 1.0f },
    };
    for (const auto& d : defaults) {
        EXPECT_FLOAT_EQ(d.Expected, d.Value) << d.What;
    }
    EXPECT_EQ(nullptr, emitter.GetWorldMatrix());

    qeMatrix owner, bone;
    MakeIdentityMatrix(owner);
    MakeIdentityMatrix(bone);
    CVertexBuffer bucket;
    emitter.SetWorldMatrix(&owner);
    EXPECT_EQ(&owner, emitter.GetWorldMatrix());
    emitter.AttachedMatrix = &bone;
    emitter.VertexBuffer = &bucket;
    emitter.Patches.AddValue(1);
    emitter.Release();
    EXPECT_EQ(nullptr, emitter.GetWorldMatrix());
    EXPECT_EQ(nullptr, emitter.AttachedMatrix);
    EXPECT_EQ(nullptr, emitter.VertexBuffer);
    EXPECT_EQ(0u, emitter.Patches.ElementNum());
}

// The assembly copy's free function: an equal emitter without the owner's matrix, its own
// mesh id kept; null on either side does nothing.
TEST(ParticleEmiterCopy, TheFreeCopyClearsTheOwnerMatrixAndKeepsTheMeshId)
{
    EnsureEngineRoot();
    CParticleEmiter source, target;
    qeMatrix m;
    MakeIdentityMatrix(m);
    source.SetWorldMatrix(&m);
    source.LifeTime = 2.5f;
    source.Patches.AddValue(3);
    target.SetWorldMatrix(&m);
    target.SourceMeshId = 42;
    CopyParticleEmiter(&source, &target);
    EXPECT_FLOAT_EQ(2.5f, target.LifeTime);
    ASSERT_EQ(1u, target.Patches.ElementNum());
    EXPECT_EQ(3, *target.Patches[0]);
    EXPECT_EQ(nullptr, target.GetWorldMatrix());
    EXPECT_EQ(42, target.SourceMeshId);
    CopyParticleEmiter(nullptr, &target);
    CopyParticleEmiter(&source, nullptr);
    EXPECT_FLOAT_EQ(2.5f, target.LifeTime);
    source.Release();
    target.Release();
}

// The pool's busy flag stands while its lock is held, for each record given back.
TEST(ParticlePool, TheBusyFlagStandsWhileTheLockIsHeld)
{
    EnsureEngineRoot();
    ParticleSystemData* system = GetParticleSystemData();
    EXPECT_EQ(0, system->Busy);
    {
        ParticlePoolLock hold(system);
        EXPECT_EQ(1, system->Busy);
    }
    EXPECT_EQ(0, system->Busy);
    CParticleEmiter emitter;
    emitter.Patches.AddValue(0);
    Particle templ = {};
    templ.Life = 1.0f;
    emitter.SpawnParticle(templ);
    emitter.SpawnParticle(templ);
    const uint32_t pooled = system->Pool.ElementNum();
    emitter.Release();
    EXPECT_EQ(pooled + 2, system->Pool.ElementNum());
    EXPECT_EQ(0, system->Busy);
}
