// Debris: the definitions from the debris table, the delay, the flight, the fade, shrink
// and scale laws of the modes, the one emission stop, the facing and the deletion order.
#include "QE_Debris.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The comma expression calls the function for its effect during static initialisation and keeps
// only the 0.
const auto Environment = (AddTestDeviceEnvironment(L"Debris test", true), 0);

const wchar_t* const Signpost = L"Data\\Models\\Signpost\\Signpost.asb";

qeMatrix Identity()
{
    qeMatrix m;
    return MakeIdentityMatrix(m);
}

// One definition: the signpost, loaded at once, with one emitter that is not permanent.
class Debris : public ::testing::Test {
protected:
    // Leaves exactly one definition, at index 0, which Make refers to. Some tests call this again
    // after ReleaseDebrisSystem to start each case with a new system.
    void SetUp() override
    {
        EnsureEngineRoot();
        // The offset is global engine state; at zero, a piece's Position and the translation in
        // its world matrix can be compared with the same numbers.
        QEngine->WorldOriginOffset = qeFloat3();
        QE_Assembly* definition = GetDebrisSystem()->DebrisDef.Add(new QE_Assembly);
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(definition, Signpost, false, 0));
        ASSERT_GE(definition->Meshes.ElementNum(), 1u);
        // The emitter tests read ParticleEmitters[0] of the created piece, so the definition must
        // have an emitter before CreateDebris is called.
        definition->ParticleEmitters.AddNew();
        definition->ShowAssembly(false, 2);
    }
    // Empties the definitions as well as the pieces, so that the next SetUp adds its definition at
    // index 0 again.
    void TearDown() override { ReleaseDebrisSystem(); }

    // A piece of definition 0 at (1, 2, 3), flying at 4 units a second along +z with a spin of 0.5
    // in x. Mind the order: fadeTime comes before lifetime here, while CreateDebris takes
    // lifetime, emission stop and then fade time.
    static CDebris* Make(int32_t mode, float delay = 0.0f, float fadeTime = 2.0f, float lifetime = 3.0f, float startScale = 1.0f,
                         float endScale = 1.0f, float emissionStop = 1.0f)
    {
        return CreateDebris(delay, qeFloat3(1, 2, 3), 0, 1.0f, qeFloat3(0, 0, 4), startScale, endScale, lifetime, emissionStop, fadeTime,
                            qeFloat3(), qeFloat3(0.5f, 0, 0), mode);
    }
    static const MeshInstance* FirstInstance(const CDebris* d)
    {
        return GetMeshInstance((uint32_t)d->Assembly.Meshes[0]->MeshId);
    }
    static void Run(float seconds, float step = 0.25f)
    {
        // The small tolerance keeps rounding in the summed time from adding a step: 0.8 seconds in
        // steps of 0.2 must be four updates, not five. The default step of 0.25 is exact in
        // binary, so ages such as 1.0 are hit exactly.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            UpdateDebrisBy(Identity(), step);
        }
    }
};

}   // namespace

TEST_F(Debris, TheTableGivesOneHiddenDefinitionPerRowAndAMissingModelIsReported)
{
    // The fixture's own definition has to go first, since this test counts the definitions that
    // InitDebrisSystem builds from the table.
    ReleaseDebrisSystem();
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    const wChar* good[] = { L"0", L"Sign", Signpost };
    const wChar* bad[] = { L"1", L"Lost", L"Data\\Models\\Missing\\Nothing.asb" };
    // The table may already hold rows, so the expected count and indices are taken from the index
    // returned here.
    const int32_t first = AddBaseRow(DEBRIS_TABLE, good, 3);
    AddBaseRow(DEBRIS_TABLE, bad, 3);
    LogCapture log;
    EXPECT_TRUE(InitDebrisSystem());
    const CContainer<QE_Assembly>& defs = GetDebrisSystem()->DebrisDef;
    ASSERT_EQ((uint32_t)first + 2, defs.ElementNum());
    EXPECT_GE(defs[(uint32_t)first]->Meshes.ElementNum(), 1u);
    // A row whose model fails to load still keeps its slot, so definition indices stay equal to
    // row indices.
    EXPECT_EQ(0u, defs[(uint32_t)first + 1]->Meshes.ElementNum());
    for (uint32_t i = 0; i < defs.ElementNum(); i++) {
        EXPECT_EQ(0, defs[i]->IsShown()) << i;
    }
    EXPECT_TRUE(log.Contains("Error: InitDebrisSystem <" + std::to_string(first + 1) + "> LoadModelEntity NotExist")) << log.Text();
    // The base list is loaded afresh so that the two added rows do not reach later tests.
    ReleaseDebrisSystem();
    ReleaseBase();
    LoadBaseList(L"Data\\Base\\Base.mvdb");
}

TEST_F(Debris, ADefinitionOutsideTheListIsRefused)
{
    // With one definition loaded, 0 is the only valid index; 1 is the first past the end and -1
    // tests the lower bound.
    for (int32_t bad : { -1, 1, 40 }) {
        LogCapture log;
        EXPECT_EQ(nullptr, CreateDebris(0, qeFloat3(), bad, 1, qeFloat3(1, 0, 0), 1, 1, 1, 1, 1, qeFloat3(), qeFloat3(), 0));
        EXPECT_TRUE(log.Contains("Error! CreateDebris <" + std::to_string(bad) + "> <1>")) << log.Text();
    }
    EXPECT_EQ(0u, GetDebrisSystem()->DebrisList.ElementNum());
}

TEST_F(Debris, ADelayedPieceStaysHiddenAndStillThenFliesAlongItsVelocity)
{
    CDebris* d = Make(0, 0.5f, 1.0f, 10.0f);
    // Two steps of 0.2 make 0.4, still short of the delay of 0.5.
    for (int i = 0; i < 2; i++) {
        UpdateDebrisBy(Identity(), 0.2f);
        EXPECT_EQ(0, d->Started) << i;
        EXPECT_EQ(0, d->Assembly.IsShown()) << i;
        EXPECT_FLOAT_EQ(0.0f, d->Age) << i;
        EXPECT_FLOAT_EQ(3.0f, d->Position.z) << i;
    }
    // The delay ends within this step, at 0.6. The whole 0.2 counts as flight, so four more steps
    // give an age of 1.0 and z = 3 + 4 * 1 = 7; counting only the time past the delay would give
    // 0.9 and 6.6.
    UpdateDebrisBy(Identity(), 0.2f);          // its delay has run: it flies the whole frame
    Run(0.8f, 0.2f);
    EXPECT_EQ(1, d->Started);
    EXPECT_EQ(1, d->Assembly.IsShown());
    EXPECT_NEAR(1.0f, d->Age, 1e-5f);
    EXPECT_NEAR(3.0f + 4.0f, d->Position.z, 1e-4f);
    EXPECT_NEAR(7.0f, d->Assembly.WorldMatrix.m[3][2], 1e-4f);
    // It faces along its velocity: the model's forward axis is world +z.
    EXPECT_NEAR(1.0f, d->Assembly.RotationMatrix.m[2][2], 1e-5f);
}

TEST_F(Debris, TheModesFadeShrinkAndScaleByTheirLaws)
{
    struct Case {
        int32_t Mode;
        float   Age;
        float   StartScale, EndScale;
        float   Alpha;                         // of the mesh instance
        float   InstanceScale;
        float   AssemblyScale;
    };
    // With h as age over fade time, alpha in mode 1 and the instance scale in modes 4 and 5 are 1
    // - h. The assembly scale is start + (end - start) * h: mode 2 at h = 0.5 gives 2 + 2 * 0.5 =
    // 3, and mode 0 at h = 2 gives 1 + 1 * 2 = 3.
    const Case cases[] = {
        { 1, 1.0f, 1, 1, 0.5f, 1.0f, 1.0f },
        { 1, 2.5f, 1, 1, 0.0f, 1.0f, 1.0f },   // 0 from the fade time on
        { 4, 1.0f, 1, 1, 1.0f, 0.5f, 1.0f },
        { 5, 2.0f, 1, 3, 1.0f, 0.0f, 3.0f },   // h capped at 1
        { 0, 2.0f, 1, 2, 1.0f, 1.0f, 3.0f },   // uncapped: scale runs on past the fade time
        { 2, 1.0f, 2, 4, 1.0f, 1.0f, 3.0f },
    };
    for (const Case& c : cases) {
        ReleaseDebrisSystem();
        SetUp();
        // Mode 0 gets the shorter fade so that an age of 2 is twice the fade time and a capped
        // scale would show as 2 instead of 3.
        const float fade = c.Mode == 0 ? 1.0f : 2.0f;
        CDebris* d = Make(c.Mode, 0.0f, fade, 10.0f, c.StartScale, c.EndScale);
        Run(c.Age);
        const MeshInstance* in = FirstInstance(d);
        ASSERT_NE(nullptr, in);
        EXPECT_NEAR(c.Alpha, in->State.Color[3], 1e-4f) << "mode " << c.Mode << " at " << c.Age;
        EXPECT_NEAR(c.InstanceScale, in->State.Scale[0], 1e-4f) << "mode " << c.Mode;
        EXPECT_NEAR(c.AssemblyScale, d->Assembly.Scale.x, 1e-4f) << "mode " << c.Mode;
    }
}

TEST_F(Debris, EmittersStopOnceAfterTheStopTimeInTheStoppingModesOnly)
{
    for (int32_t mode : { 0, 2, 4 }) {
        ReleaseDebrisSystem();
        SetUp();
        CDebris* d = Make(mode, 0.0f, 2.0f, 10.0f);
        CParticleEmiter* emitter = d->Assembly.ParticleEmitters[0];
        // Age is now exactly the stop time of 1.0 and the emitter still runs; the next step, to
        // 1.25, stops it in mode 4. RunFlags[0] is 1 for a stopped emitter.
        Run(1.0f);
        EXPECT_EQ(0, emitter->RunFlags[0]) << mode;
        EXPECT_EQ(0, d->EmissionStopped) << mode;
        Run(0.25f);
        const bool stops = mode == 4;
        EXPECT_EQ(stops ? 1 : 0, emitter->RunFlags[0]) << mode;
        EXPECT_EQ(stops ? 1 : 0, d->EmissionStopped) << mode;
        // EmissionStopped stays set after the first stop, which is why later updates leave the
        // flag alone.
        emitter->RunFlags[0] = 0;              // a restart by its owner is not undone
        Run(1.0f);
        EXPECT_EQ(0, emitter->RunFlags[0]) << mode;
    }
}

TEST_F(Debris, APermanentEmitterIsNotStopped)
{
    CDebris* d = Make(4, 0.0f, 2.0f, 10.0f);
    // Set on the piece's own emitter after creation. The piece still records its one stop, but
    // this emitter is passed over.
    d->Assembly.ParticleEmitters[0]->Permanent = 1;
    Run(2.0f);
    EXPECT_EQ(1, d->EmissionStopped);
    EXPECT_EQ(0, d->Assembly.ParticleEmitters[0]->RunFlags[0]);
}

TEST_F(Debris, APieceIsDeletedWhenItsAgeReachesItsLifetimeAndTheLastTakesItsSlot)
{
    CDebris* first = Make(1, 0.0f, 2.0f, 1.0f);
    Make(1, 0.0f, 2.0f, 5.0f);
    CDebris* third = Make(1, 0.0f, 2.0f, 5.0f);
    // The first piece reaches its lifetime of 1.0 in the last step and is still listed: the age is
    // tested before a frame advances it, so removal comes with the next update, even one of zero
    // length.
    Run(1.0f);
    ASSERT_EQ(3u, GetDebrisSystem()->DebrisList.ElementNum());
    EXPECT_EQ(first, GetDebrisSystem()->DebrisList[0]);
    UpdateDebrisBy(Identity(), 0.0f);
    ASSERT_EQ(2u, GetDebrisSystem()->DebrisList.ElementNum());
    // The last piece moves into the freed slot, so list order is not kept and an index does not
    // identify a piece across updates.
    EXPECT_EQ(third, GetDebrisSystem()->DebrisList[0]);
}

TEST_F(Debris, SpinningPiecesTurnByTheirSpinAndAStillPieceKeepsItsRotation)
{
    CDebris* spinning = Make(2, 0.0f, 1.0f, 10.0f);
    // A step of zero starts the piece and sets its facing without turning it, which gives a clean
    // starting rotation.
    UpdateDebrisBy(Identity(), 0.0f);
    const qeMatrix before = spinning->Assembly.RotationMatrix;
    UpdateDebrisBy(Identity(), 1.0f);
    qeMatrix turn, expected;
    // The x of the spin is the roll angle per second, in radians, and is passed as the third
    // argument; one second turns the piece by 0.5, applied after its present rotation.
    MatrixRotationRollPitchYaw(turn, 0.0f, 0.0f, 0.5f);
    MatrixMultiply(expected, before, turn);
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < 3; c++) {
            EXPECT_NEAR(expected.m[r][c], spinning->Assembly.RotationMatrix.m[r][c], 1e-4f) << r << c;
        }
    }
    LogCapture log;
    // Zero velocity gives no direction to face, so the rotation stays at identity and the update
    // logs the fact.
    CDebris* still = CreateDebris(0, qeFloat3(), 0, 1, qeFloat3(), 1, 1, 5, 1, 1, qeFloat3(), qeFloat3(), 0);
    UpdateDebrisBy(Identity(), 0.1f);
    EXPECT_TRUE(log.Contains("Error, Debris MatrixLookToLH passed direction of 0 magnitude, ignoring rotation")) << log.Text();
    EXPECT_FLOAT_EQ(1.0f, still->Assembly.RotationMatrix.m[0][0]);
    // A piece thrown along +x faces along +x, its up kept upright.
    CDebris* sideways = CreateDebris(0, qeFloat3(), 0, 1, qeFloat3(3, 0, 0), 1, 1, 5, 1, 1, qeFloat3(), qeFloat3(), 0);
    UpdateDebrisBy(Identity(), 0.1f);
    const qeMatrix& r = sideways->Assembly.RotationMatrix;
    // Row 2 of the rotation is the forward axis and row 1 the up axis. Position moves by 3 * 0.1 =
    // 0.3.
    EXPECT_NEAR(1.0f, r.m[2][0], 1e-5f);
    EXPECT_NEAR(1.0f, r.m[1][1], 1e-5f);
    EXPECT_NEAR(0.3f, sideways->Position.x, 1e-5f);
}
