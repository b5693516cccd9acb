#include "QE_ParticleEmiter.h"
#include "QE_ParticleForces.h"
#include "QE_ParticleRender.h"
#include "QE_BaseTable.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "EffectRecordFixtures.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The shipped patch table (six patches) is what the readers check patch numbers against.
class ParticleEntity : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        LoadParticlePatchTable();
    }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        QEngine->TimeScale = 1.0f;
        QEngine->EffectsFrozen = 0;
        QEngine->WorldOriginOffset = qeFloat3();
        srand(7);
    }
    void TearDown() override { Emitter.Release(); }

    int32_t Load(const std::wstring& name, const std::wstring& text)
    {
        const std::wstring path = L"ParticleEntity\\" + name;
        EXPECT_TRUE(WriteUtf16File(path, text));
        return Emitter.LoadParticleEntityFromFile(path.c_str());
    }
    // As an assembly leaves a freshly read emitter: running, and running the update before.
    void Run()
    {
        Emitter.RunFlags[0] = Emitter.RunFlags[1] = 0;
        Emitter.RunFlags[2] = Emitter.RunFlags[3] = 1;
    }

    CParticleEmiter Emitter;
};

// A point emitter of three particles about every half second, thrown along +x, falling under
// gravity and blown along +z by a wind (a direct-to force).
const wchar_t* const Blown =
    L"SpaceSort: 1\nStartPositionOffsetSort: 0\nStartVelMin: 1 0 0\nStartVelMax: 1 0 0\n"
    L"Gravity: 0 -10 0\nEmissionTime: 0.45\nEmissionCount: 3\nLifeTime: 4\n"
    L"Size: 1 0 1 1\nColor: 1 0 1 1 1 1\nPatch: 1 2\n"
    L"Force:\n{\n\tType: DIRECT_TO\n\tPosition: 0 0 0\n\tRadius: 100\n\tStrength: 2\n\tDirection: 0 0 1\n}\n}\n";

}   // namespace

// Every keyword of the file lands in its field; what the file leaves out takes the reset
// values (one particle per emission, one second of life, the box shape).
TEST_F(ParticleEntity, ReadsItsKeywords)
{
    LogCapture log;
    ASSERT_EQ(0, Load(L"All.par",
                      L"SpaceSort: 2\nBlendSort: 1\nEmissionType: 2\nEmissionDistance: 3.5\nPermanent: 1\n"
                      L"StartPositionOffsetSort: 5\nStartPositionOffsetLocal: 4\nStartPositionOffsetMeshId: 1000\n"
                      L"StartPosOffset: 1 2 3\nStartPositionOffsetParamA: 1 2 3 4\nStartPositionOffsetParamB: 5 6 7 8\n"
                      L"StartPositionOffsetRotation: 0.1 0.2 0.3\nStartVelMin: -1 -2 -3\nStartVelMax: 1 2 3\n"
                      L"UpRotation: 0 0 1.5\nAngle: 0.5\nAngleOffset: 0.25\nAngleVel: 2\nAngleVelAlign: 1\n"
                      L"Gravity: 0 -9.8 0\nGravityRandom: 0.1\nEmiterGravity: -0.5\nEmissionTime: 0.2\n"
                      L"EmissionRand: 0.05\nEmissionCount: 4\nLifeTime: 3\nLifeTimeRandom: 0.5\n"
                      L"PatchSizeOffset: 0.2\nPatchSort: 1\nGlow: 0.75\nSoftness: 0.5\n"
                      L"Size: 2 1 2 3 0 0.5 0.5\nColor: 1 0 1 0.5 0.25 1\nPatch: 3 1 3 5\n}\nLifeTime: 99\n"));
    EXPECT_EQ(2, Emitter.SpaceType);
    EXPECT_EQ(1, Emitter.BlendMode);
    EXPECT_EQ(2, Emitter.EmissionType);
    EXPECT_FLOAT_EQ(3.5f, Emitter.EmissionDistance);
    EXPECT_EQ(1, Emitter.Permanent);
    EXPECT_EQ(5, Emitter.EmissionKind);
    EXPECT_EQ(4, Emitter.StartPositionOffsetLocal);
    EXPECT_EQ(1000, Emitter.SourceElement);
    EXPECT_FLOAT_EQ(3.0f, Emitter.StartPosOffset.z);
    EXPECT_FLOAT_EQ(4.0f, Emitter.StartPositionOffsetParamA.w);
    EXPECT_FLOAT_EQ(5.0f, Emitter.StartPositionOffsetParamB.x);
    EXPECT_FLOAT_EQ(0.3f, Emitter.StartPositionOffsetRotation.z);
    EXPECT_FLOAT_EQ(-2.0f, Emitter.StartVelMin.y);
    EXPECT_FLOAT_EQ(3.0f, Emitter.StartVelMax.z);
    EXPECT_FLOAT_EQ(1.5f, Emitter.UpRotation.z);
    EXPECT_FLOAT_EQ(0.5f, Emitter.Angle);
    EXPECT_FLOAT_EQ(0.25f, Emitter.AngleOffset);
    EXPECT_FLOAT_EQ(2.0f, Emitter.AngleVelocity);
    EXPECT_EQ(1, Emitter.AlignToVelocity);
    EXPECT_FLOAT_EQ(-9.8f, Emitter.Gravity.y);
    EXPECT_FLOAT_EQ(0.1f, Emitter.GravityRandom);
    EXPECT_FLOAT_EQ(-0.5f, Emitter.EmitterPull);
    EXPECT_FLOAT_EQ(0.2f, Emitter.EmissionTime);
    EXPECT_FLOAT_EQ(0.05f, Emitter.EmissionRand);
    EXPECT_EQ(4, Emitter.EmissionCount);
    EXPECT_FLOAT_EQ(3.0f, Emitter.LifeTime);                 // the "}" ended the file
    EXPECT_FLOAT_EQ(0.5f, Emitter.LifeTimeRandom);
    EXPECT_FLOAT_EQ(0.2f, Emitter.PatchSizeOffset);
    EXPECT_EQ(1, Emitter.PatchSort);
    EXPECT_FLOAT_EQ(0.75f, Emitter.Glow);
    EXPECT_FLOAT_EQ(0.5f, Emitter.Softness);
    ASSERT_EQ(2, Emitter.SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(0.5f, Emitter.SizeCurve.GetValue(0.0f).x);   // inserted in time order
    EXPECT_FLOAT_EQ(3.0f, Emitter.SizeCurve.GetValue(1.0f).y);
    ASSERT_EQ(1, Emitter.ColorCurve.GetPointNum());
    EXPECT_FLOAT_EQ(0.25f, Emitter.ColorCurve.GetValue(0.0f).z);
    ASSERT_EQ(3u, Emitter.Patches.ElementNum());
    EXPECT_EQ(5, *Emitter.Patches[2]);
    EXPECT_FLOAT_EQ(0.2f, Emitter.EmissionTimer);           // the timer starts at the emission time
    EXPECT_STREQ(L"ParticleEntity\\All.par", Emitter.ParticleName);
    EXPECT_FALSE(log.Contains("Error"));
}

TEST_F(ParticleEntity, AnEmptyFileLeavesTheResetEmitter)
{
    Emitter.Position = qeFloat3(4, 5, 6);
    Emitter.Patches.AddValue(3);
    Emitter.Gravity = qeFloat3(0, 1, 0);
    ASSERT_EQ(0, Load(L"Empty.par", L""));
    EXPECT_EQ(1, Emitter.EmissionCount);
    EXPECT_FLOAT_EQ(1.0f, Emitter.LifeTime);
    EXPECT_EQ(1, Emitter.EmissionKind);
    EXPECT_TRUE(Emitter.StartPosOffset.IsZero());
    EXPECT_TRUE(Emitter.Position.IsZero());
    EXPECT_TRUE(Emitter.Gravity.IsZero());
    EXPECT_EQ(0u, Emitter.Patches.ElementNum());
    // Without patches it never emits.
    Run();
    for (int i = 0; i < 5; i++) {
        Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    }
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
}

// A damaged or missing file answers 1 with its line; bad patch numbers become patch 0.
TEST_F(ParticleEntity, BadInput)
{
    struct Case {
        const wchar_t* Name;
        const wchar_t* Text;            // null: no file
        int32_t        Result;
        const char*    Line;
        int            Lines;
        int32_t        Patches[3];      // -1 ends
    };
    const Case cases[] = {
        { L"Missing.par", nullptr, 1, "Error LoadParticleEntityFromFile: could not read file with path", 1, { -1 } },
        { L"Unknown.par", L"Patch: 1 2\nSparkle: 3\nLifeTime: 2\n", 1,
          "Error LoadParticleEntityFromFile: wrong command <Sparkle:>", 1, { 2, -1 } },
        { L"TwoUnknown.par", L"Sparkle:\nGlitter:\nPatch: 1 1\n", 1, "wrong command", 2, { 1, -1 } },
        { L"NotANumber.par", L"EmissionCount: many\nPatch: 1 4\n", 1, "wrong command <EmissionCount:>", 1, { 4, -1 } },
        { L"CutShort.par", L"Patch: 1 4\nGravity: 0 1\n", 1, "wrong command <Gravity:>", 1, { 4, -1 } },
        { L"BadPatches.par", L"Patch: 2 5 999\n", 0, "Error! LoadParticleEntityFromFile: patch: 999 (6)", 1, { 5, 0, -1 } },
        { L"NegativePatch.par", L"Patch: 1 -1\n", 0, "Error! LoadParticleEntityFromFile: patch: -1 (6)", 1, { 0, -1 } },
        { L"NoSizes.par", L"Size: 0\nPatch: 1 3\n", 0, nullptr, 0, { 3, -1 } },
        // The rules the beam reader shares: a negative count and an endless value are damage.
        { L"NegativeCount.par", L"Size: -1\nPatch: 1 3\n", 1, "wrong command <Size:>", 1, { 3, -1 } },
        { L"EndlessSize.par", L"Size: 1 0 inf 1\nPatch: 1 3\n", 1, "wrong command <Size:>", 1, { 3, -1 } },
        { L"EndlessGravity.par", L"Gravity: 0 inf 0\nPatch: 1 3\n", 1, "wrong command <Gravity:>", 1, { 3, -1 } },
        // What no emitter can run: its warm-up would step for ever, or one emission fill every pool.
        { L"EndlessLife.par", L"LifeTime: 1e30\nPatch: 1 3\n", 1, "past what an emitter can run", 1, { 3, -1 } },
        { L"HugeEmission.par", L"EmissionCount: 2000000000\nPatch: 1 3\n", 1, "EmissionCount 2000000000 or", 1, { 3, -1 } },
        { L"MostEmission.par", L"EmissionCount: 1000\nLifeTime: 3600\nPatch: 1 3\n", 0, "past what an emitter can run", 0, { 3, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Name));
        LogCapture log;
        int32_t result;
        if (c.Text) {
            result = Load(c.Name, c.Text);
        } else {
            result = Emitter.LoadParticleEntityFromFile(L"ParticleEntity\\Missing.par");
        }
        EXPECT_EQ(c.Result, result);
        if (c.Line) {
            EXPECT_EQ(c.Lines, log.Count(c.Line)) << log.Text();
        }
        uint32_t n = 0;
        for (; c.Patches[n] != -1; n++) {
            ASSERT_LT(n, Emitter.Patches.ElementNum());
            EXPECT_EQ(c.Patches[n], *Emitter.Patches[n]);
        }
        EXPECT_EQ(n, Emitter.Patches.ElementNum());
        EXPECT_EQ(0, Emitter.SizeCurve.GetPointNum());
    }
}

// Force blocks: a key before the type is passed over, keys of another kind too, an
// unknown or classless type makes nothing, and keys after it go to the last force made.
TEST_F(ParticleEntity, ForceBlocks)
{
    LogCapture log;
    ASSERT_EQ(0, Load(L"Forces.par",
                      L"Force:\n{\n Strength: 3\n Type: GRAVITY\n Radius: 2\n Direction: 1 0 0\n EventHorizonRadius: 0.5\n}\n"
                      L"Force:\n{\n Type: DIRECT_TO\n Direction: 0 0 1\n Margin: 0.1 0.2 0.3\n Clock: 1 0.5\n}\n"
                      L"Force:\n{\n Type: ELECTROMAGNETIC\n UpDir: 1 0 0\n Frequency: 4\n Delay: 2\n Duration: 3\n}\n"
                      L"Force:\n{\n Type: CONSTANT_POINT\n Position: 1 2 3\n Strength: 5\n Type: MAGNETIC\n Strength: 6\n}\n"
                      L"Force:\n{\n Type: NONE\n Strength: 1\n Bogus: 7\n}\n"));
    EXPECT_FALSE(log.Contains("wrong command"));
    ASSERT_EQ(4u, Emitter.Forces.ElementNum());
    const auto* gravity = dynamic_cast<const CQDL2Gravity*>(Emitter.Forces[0]);
    ASSERT_NE(nullptr, gravity);
    EXPECT_FLOAT_EQ(0.0f, gravity->Strength);
    EXPECT_FLOAT_EQ(2.0f, gravity->Radius);
    EXPECT_FLOAT_EQ(4.0f, gravity->RadiusSquared);
    EXPECT_FLOAT_EQ(0.25f, gravity->EventHorizonRadiusSquared);
    const auto* direct = dynamic_cast<const CQDL2DirectTo*>(Emitter.Forces[1]);
    ASSERT_NE(nullptr, direct);
    EXPECT_FLOAT_EQ(1.0f, direct->Direction.z);
    EXPECT_FLOAT_EQ(0.3f, direct->Margin.z);
    EXPECT_EQ(1, direct->HasClock);
    EXPECT_FLOAT_EQ(0.5f, direct->ClockOffTime);
    const auto* em = dynamic_cast<const CQDL2Electromagnetic*>(Emitter.Forces[2]);
    ASSERT_NE(nullptr, em);
    EXPECT_FLOAT_EQ(1.0f, em->Axis.x);
    EXPECT_FLOAT_EQ(4.0f, em->Frequency);
    EXPECT_EQ(1, em->HasDelay);
    EXPECT_FLOAT_EQ(2.0f, em->DelayCountdown);
    EXPECT_FLOAT_EQ(3.0f, em->DurationCountdown);
    const auto* constant = dynamic_cast<const CQDL2ConstantForce*>(Emitter.Forces[3]);
    ASSERT_NE(nullptr, constant);
    EXPECT_FLOAT_EQ(2.0f, constant->Position.y);
    EXPECT_FLOAT_EQ(6.0f, constant->Strength);       // the classless type made nothing
}

// The read-back of emission: the file's count every half second, thrown along +x,
// falling under gravity and blown along +z by the wind.
TEST_F(ParticleEntity, EmitsWhatItsFileSaysUnderGravityAndWind)
{
    ASSERT_EQ(0, Load(L"Blown.par", Blown));
    Run();
    const float dt = 0.1f;
    const uint32_t expected[10] = { 3, 3, 3, 3, 3, 6, 6, 6, 6, 6 };
    Particle* first = nullptr;
    for (int i = 0; i < 10; i++) {
        Emitter.UpdateParticleSystem(dt, 0.0f, 1);
        EXPECT_EQ(expected[i], Emitter.Particles.ElementNum()) << "update " << i;
        if (!first) {
            ASSERT_GT(Emitter.Particles.ElementNum(), 0u);
            first = Emitter.Particles[0];
            EXPECT_TRUE(first->PatchIndex == 1 || first->PatchIndex == 2);
        }
    }
    // One second after it was thrown (ten steps of semi-implicit motion).
    EXPECT_NEAR(1.0f, first->Position.x, 1e-4f);
    EXPECT_NEAR(-5.5f, first->Position.y, 1e-3f);     // -g dt^2 (1 + 2 + ... + 10)
    EXPECT_GT(first->Position.z, 5.0f);               // the wind adds about 2 a step to the speed
    EXPECT_NEAR(-10.0f, first->Velocity.y, 1e-3f);
    EXPECT_NEAR(1.0f, first->Velocity.x, 1e-4f);
    // Without the force the particles fall straight.
    Emitter.Release();
    ASSERT_EQ(0, Load(L"Calm.par", L"StartPositionOffsetSort: 0\nStartVelMin: 1 0 0\nStartVelMax: 1 0 0\n"
                                   L"Gravity: 0 -10 0\nEmissionTime: 0.45\nEmissionCount: 3\nLifeTime: 4\nPatch: 1 2\n"
                                   L"Size: 1 0 1 1\nColor: 1 0 1 1 1 1\n"));
    Run();
    for (int i = 0; i < 10; i++) {
        Emitter.UpdateParticleSystem(dt, 0.0f, 1);
    }
    EXPECT_FLOAT_EQ(0.0f, Emitter.Particles[0]->Position.z);
    EXPECT_NEAR(-5.5f, Emitter.Particles[0]->Position.y, 1e-3f);
}

// An emitter of an assembly starts where the assembly's matrix puts it, and the forces
// act about that place.
TEST_F(ParticleEntity, TheOwnerMatrixPlacesTheParticles)
{
    ASSERT_EQ(0, Load(L"Owned.par", L"SpaceSort: 1\nStartPositionOffsetSort: 0\nEmissionCount: 2\nLifeTime: 4\nPatch: 1 1\n"));
    qeMatrix owner;
    MakeIdentityMatrix(owner);
    owner.m[3][0] = 10.0f;
    owner.m[3][2] = -4.0f;
    Emitter.Position = qeFloat3(0, 3, 0);
    Emitter.ParentMatrix = &owner;
    Run();
    Emitter.UpdateParticleSystem(0.05f, 0.0f, 1);
    ASSERT_EQ(2u, Emitter.Particles.ElementNum());
    EXPECT_FLOAT_EQ(10.0f, Emitter.Particles[0]->Position.x);
    EXPECT_FLOAT_EQ(3.0f, Emitter.Particles[0]->Position.y);
    EXPECT_FLOAT_EQ(-4.0f, Emitter.Particles[0]->Position.z);
    EXPECT_FLOAT_EQ(10.0f, Emitter.Origin.x);
    // World-relative space: the world origin offset is taken off.
    Emitter.Release();
    ASSERT_EQ(0, Load(L"Owned0.par", L"SpaceSort: 0\nStartPositionOffsetSort: 0\nEmissionCount: 1\nPatch: 1 1\n"));
    QEngine->WorldOriginOffset = qeFloat3(100, 0, 0);
    Emitter.ParentMatrix = &owner;
    Run();
    Emitter.UpdateParticleSystem(0.05f, 0.0f, 1);
    ASSERT_EQ(1u, Emitter.Particles.ElementNum());
    EXPECT_FLOAT_EQ(-90.0f, Emitter.Particles[0]->Position.x);
}

// The distance fade: full count up to 0.2, then 1.25 - 1.25 x fade of it (rounded up):
// 0.625 at 0.5, a quarter at 0.8, none from 1.
TEST_F(ParticleEntity, FarEmittersEmitLess)
{
    const struct {
        float    Fade;
        uint32_t Count;
    } cases[] = { { 0.0f, 8 }, { 0.2f, 8 }, { 0.5f, 5 }, { 0.79f, 3 }, { 0.8f, 2 }, { 1.0f, 0 }, { 2.0f, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fade);
        ASSERT_EQ(0, Load(L"Count.par", L"EmissionCount: 8\nLifeTime: 9\nPatch: 1 1\n"));
        Run();
        Emitter.UpdateParticleSystem(0.1f, c.Fade, 1);
        EXPECT_EQ(c.Count, Emitter.Particles.ElementNum());
        EXPECT_FLOAT_EQ(0.0f, Emitter.EmissionTimer);   // an emission resets the timer, even of none
        Emitter.Release();
    }
}

// The run flags: nothing is emitted in the first update after activation; a stop drops
// the particles at the next update; a restart emits again; a pause lets them run out.
TEST_F(ParticleEntity, RunFlagsDecideWhatAnUpdateDoes)
{
    ASSERT_EQ(0, Load(L"Flags.par", L"StartPositionOffsetSort: 0\nEmissionTime: 10\nEmissionCount: 2\nLifeTime: 0.35\n"
                                   L"Size: 1 0 1 1\nColor: 1 0 1 1 1 1\nPatch: 1 1\n"));
    Emitter.RunFlags[2] = 1;
    Emitter.RunFlags[3] = 0;
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(2u, Emitter.Particles.ElementNum());
    Emitter.StopEmiter(0);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
    Emitter.SetEmiterState(1);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(2u, Emitter.Particles.ElementNum());
    // Paused: no more emission, the living ones die at 0.35 s.
    Emitter.StopEmiter(1);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(2u, Emitter.Particles.ElementNum());
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
}

// A pre-warmed start of a stopped emitter fills it in the same update.
TEST_F(ParticleEntity, APrewarmedStart)
{
    ASSERT_EQ(0, Load(L"WarmStart.par", L"EmissionCount: 1\nLifeTime: 1\nPatch: 1 1\n"));
    Run();
    Emitter.StopEmiter(0);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());
    Emitter.SetEmiterState(2);
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_GT(Emitter.Particles.ElementNum(), 50u);
    EXPECT_EQ(0, Emitter.RunFlags[1]);
}

// Patches in turn go 1, 2, 0, 1, ...; a permanent emitter emits once and its particles
// loop their lifetime.
TEST_F(ParticleEntity, PatchOrderAndPermanentEmitters)
{
    ASSERT_EQ(0, Load(L"Turns.par", L"EmissionCount: 7\nLifeTime: 9\nPatch: 3 3 4 5\n"));
    Run();
    Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    ASSERT_EQ(7u, Emitter.Particles.ElementNum());
    const int32_t order[7] = { 4, 5, 3, 4, 5, 3, 4 };
    for (uint32_t i = 0; i < 7; i++) {
        EXPECT_EQ(order[i], Emitter.Particles[i]->PatchIndex) << i;
    }
    Emitter.Release();
    ASSERT_EQ(0, Load(L"Permanent.par", L"Permanent: 1\nEmissionCount: 3\nLifeTime: 0.5\nPatch: 1 1\n"));
    Run();
    for (int i = 0; i < 20; i++) {
        Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    }
    ASSERT_EQ(3u, Emitter.Particles.ElementNum());
    EXPECT_LT(Emitter.Particles[0]->Age, 0.5f);
    // Its start and stop in mode 1 change nothing.
    Emitter.StopEmiter(1);
    EXPECT_EQ(0, Emitter.RunFlags[0]);
}

// A pre-warm of one second of life runs 61 steps and makes at most 61 x count particles
// of all ages; a permanent emitter's runs one step.
TEST_F(ParticleEntity, PrewarmFillsOneLifetime)
{
    ASSERT_EQ(0, Load(L"Warm.par", L"EmissionCount: 2\nLifeTime: 1\nGravity: 0 -1 0\nPatch: 1 1\n"));
    Emitter.PrewarmEmiter();
    // The oldest ones (age 60/61 + the ageing step) have died.
    EXPECT_GT(Emitter.Particles.ElementNum(), 100u);
    EXPECT_LE(Emitter.Particles.ElementNum(), 122u);
    float oldest = 0.0f;
    for (uint32_t i = 0; i < Emitter.Particles.ElementNum(); i++) {
        oldest = std::max(oldest, Emitter.Particles[i]->Age);
        EXPECT_LT(Emitter.Particles[i]->Age, 1.0f);
    }
    EXPECT_GT(oldest, 0.9f);
    Emitter.Release();
    ASSERT_EQ(0, Load(L"WarmPermanent.par", L"Permanent: 1\nEmissionCount: 2\nLifeTime: 1\nPatch: 1 1\n"));
    Emitter.PrewarmEmiter();
    EXPECT_EQ(2u, Emitter.Particles.ElementNum());
}

// A copy is an equal emitter with forces of its own.
TEST_F(ParticleEntity, ACopyHasItsOwnForces)
{
    ASSERT_EQ(0, Load(L"Copied.par", Blown));
    CParticleEmiter copy;
    copy.CopyEmiter(Emitter);
    ASSERT_EQ(1u, copy.Forces.ElementNum());
    EXPECT_NE(Emitter.Forces[0], copy.Forces[0]);
    const auto* direct = dynamic_cast<const CQDL2DirectTo*>(copy.Forces[0]);
    ASSERT_NE(nullptr, direct);
    EXPECT_FLOAT_EQ(2.0f, direct->Strength);
    EXPECT_EQ(3, copy.EmissionCount);
    EXPECT_FLOAT_EQ(-10.0f, copy.Gravity.y);
    copy.Release();
}

// The assembly's element step drives its emitters while it is in view.
TEST_F(ParticleEntity, AnAssemblyInViewStepsItsEmitters)
{
    QE_Assembly a;
    a.InView = 1;
    a.AutoFrustumTest = 0;
    a.DistanceToEye = 10.0f;
    MakeIdentityMatrix(a.WorldMatrix);
    a.WorldMatrix.m[3][1] = 20.0f;
    CParticleEmiter* e = a.ParticleEmitters.AddNew();
    const std::wstring path = L"ParticleEntity\\Chimney.par";
    ASSERT_TRUE(WriteUtf16File(path, L"SpaceSort: 1\nStartPositionOffsetSort: 0\nEmissionCount: 2\nLifeTime: 3\nPatch: 1 3\n"));
    ASSERT_EQ(0, e->LoadParticleEntityFromFile(path.c_str()));
    e->ParentMatrix = &a.WorldMatrix;
    e->DrawDistance = 100.0f;
    e->RunFlags[2] = e->RunFlags[3] = 1;
    QE_Assembly::UpdateAssemblyElement(&a, 0.1f);
    ASSERT_EQ(2u, e->Particles.ElementNum());
    EXPECT_FLOAT_EQ(20.0f, e->Particles[0]->Position.y);
    // Out of view, or beyond the draw distance, it is not stepped.
    a.InView = 0;
    QE_Assembly::UpdateAssemblyElement(&a, 0.1f);
    EXPECT_EQ(2u, e->Particles.ElementNum());
    a.InView = 1;
    a.DistanceToEye = 150.0f;
    QE_Assembly::UpdateAssemblyElement(&a, 0.1f);
    EXPECT_EQ(2u, e->Particles.ElementNum());
    e->Release();
}

// The shipped entities read without complaint and emit.
TEST_F(ParticleEntity, TheShippedEntities)
{
    for (const wchar_t* name : { L"Smoke", L"Fire", L"Dust", L"Sparks" }) {
        SCOPED_TRACE(Narrow(name));
        LogCapture log;
        const std::wstring path = std::wstring(L"Data\\Particles\\") + name + L".par";
        EXPECT_EQ(0, Emitter.LoadParticleEntityFromFile(path.c_str()));
        EXPECT_FALSE(log.Contains("Error")) << log.Text();
        EXPECT_GT(Emitter.Patches.ElementNum(), 0u);
        EXPECT_GT(Emitter.ColorCurve.GetPointNum(), 0);
        Run();
        for (int i = 0; i < 30; i++) {
            Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
        }
        EXPECT_GT(Emitter.Particles.ElementNum(), 0u);
        Emitter.Release();
        Emitter.Forces.DeleteAllPointers();
    }
}

// An entity refused for its emission (50,000 particles at once) leaves its emitter off, with
// its emission count and life as they were: updates spawn nothing, whether the text or the
// binary form was refused. A binary patch number outside the renderer's table is patch 0,
// as in the text form.
TEST_F(ParticleEntity, ARefusedEntityLeavesItsEmitterOff)
{
    LogCapture log;
    Emitter.EmissionCount = 7;
    Emitter.LifeTime = 2.5f;
    Emitter.Glow = 0.25f;
    Emitter.Gravity = qeFloat3(1.0f, -2.0f, 3.0f);
    Emitter.EmissionTime = 0.75f;
    Emitter.SizeCurve.AddPoint(0.5f, qeFloat2(3.0f, 4.0f));
    Emitter.Patches.AddValue(3);
    wcscpy(Emitter.ParticleName, L"Before.par");
    EXPECT_EQ(1, Load(L"Flood.par", L"EmissionTime: 0\nEmissionCount: 50000\nLifeTime: 4\nPatch: 1 2\nSize: 1 0 1 1\n"
                                    L"Color: 1 0 1 1 1 1\nGlow: 0.9\nGravity: 0 -9 0\n"));
    EXPECT_EQ(1, log.Count("EmissionCount 50000 or LifeTime"));
    EXPECT_EQ(0, Emitter.Enabled);
    EXPECT_EQ(7, Emitter.EmissionCount);
    EXPECT_FLOAT_EQ(2.5f, Emitter.LifeTime);
    // Every other field the file named, and those the read resets, as before the read.
    EXPECT_FLOAT_EQ(0.25f, Emitter.Glow);
    EXPECT_FLOAT_EQ(-2.0f, Emitter.Gravity.y);
    EXPECT_FLOAT_EQ(0.75f, Emitter.EmissionTime);
    ASSERT_EQ(1, Emitter.SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(3.0f, Emitter.SizeCurve.GetPointPtWithId(0)->value.x);
    EXPECT_EQ(0, Emitter.ColorCurve.GetPointNum());
    ASSERT_EQ(1u, Emitter.Patches.ElementNum());
    EXPECT_EQ(3, *Emitter.Patches[0]);
    EXPECT_STREQ(L"Before.par", Emitter.ParticleName);
    Run();
    for (int i = 0; i < 3; i++) {
        Emitter.UpdateParticleSystem(0.1f, 0.0f, 1);
    }
    EXPECT_EQ(0u, Emitter.Particles.ElementNum());

    const auto put = [](std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); };
    const size_t parameters = 4, firstPatch = 4 + 809 + 4 + 140 + 4;
    const auto loadBinary = [](CParticleEmiter& e, const std::string& bytes) {
        EXPECT_TRUE(WriteDataFile(L"ParticleEntity\\Entity.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"ParticleEntity\\Entity.bin", L"rb"));
        const bool read = e.LoadParticleEntityFromBinary(&file);
        file.CloseFile();
        return read;
    };
    std::string flood = ParticleEntityRecordFixture();
    put(flood, parameters + 156, 50000);
    CParticleEmiter binary;
    binary.EmissionCount = 7;
    EXPECT_FALSE(loadBinary(binary, flood));
    EXPECT_EQ(0, binary.Enabled);
    EXPECT_EQ(7, binary.EmissionCount);
    EXPECT_EQ(0u, binary.Patches.ElementNum());
    binary.RunFlags[2] = binary.RunFlags[3] = 1;
    binary.UpdateParticleSystem(0.1f, 0.0f, 1);
    EXPECT_EQ(0u, binary.Particles.ElementNum());
    binary.Release();

    std::string patches = ParticleEntityRecordFixture();
    put(patches, firstPatch, 999);
    put(patches, firstPatch + 4, -2);
    CParticleEmiter patched;
    EXPECT_TRUE(loadBinary(patched, patches));
    ASSERT_EQ(2u, patched.Patches.ElementNum());
    EXPECT_EQ(0, *patched.Patches[0]);
    EXPECT_EQ(0, *patched.Patches[1]);
    EXPECT_EQ(1, log.Count("Error! LoadParticleEntityFromBinary: patch: 999 (6)"));
    EXPECT_EQ(1, log.Count("Error! LoadParticleEntityFromBinary: patch: -2 (6)"));
    patched.Release();
}
