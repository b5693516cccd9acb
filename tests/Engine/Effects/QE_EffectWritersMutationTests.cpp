// The particle and beam texts the editor writes, in the mutation harness: the engine's
// readers get the writers' files and their damaged copies. A damaged particle text is
// refused with the reader's wrong-command line; a beam text is always read (a damaged
// value keeps its reset value, logged), and what is read holds an emission count the
// emitter can run.
#include "QE_EffectWriters.h"
#include "QE_BaseTable.h"
#include "QE_BeamEmiter.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleForces.h"
#include "QE_ParticleRender.h"
#include "EffectRecordFixtures.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the text files written by SaveParticle and SaveBeam, whole and damaged, through the
// engine's loaders. Both tests hand RunMutationReader a set of callbacks: make the seed text, put
// a fresh object in place, write the given bytes and load them, check what was loaded, and drop
// the object. The callbacks capture nothing, so they share the object under test through the
// file-level pointers Emitter and Beam. The fresh object has to exist before the load callback
// runs, because that one dereferences the pointer unchecked.
class EffectWriterMutations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadEffectMutationTables(); }
    static void TearDownTestSuite() { ReleaseBase(); }
};

// Null until a reader's fresh-object callback fills it, and null again after its last callback.
// Code that runs in between may rely on it being set.
std::unique_ptr<CParticleEmiter> Emitter;
std::unique_ptr<CBeamEntity> Beam;

std::string ParticleSeed()
{
    // One force with a clock, one plain force, a point in each curve and a patch: the seed has
    // content in every list, so damage can land inside list entries as well as in the settings.
    CParticleEmiter e;
    e.EmissionCount = 4;
    e.LifeTime = 2.0f;
    e.UpRotation = qeFloat3(0.0f, 0.5f, 0.0f);
    CQDL2Gravity* g = new CQDL2Gravity();
    g->Radius = 3.0f;
    g->HasClock = 1;
    g->ClockOnTime = 0.5f;
    e.Forces.Add(g);
    CQDL2DirectTo* d = new CQDL2DirectTo();
    d->Direction = qeFloat3(0, 1, 0);
    e.Forces.Add(d);
    e.SizeCurve.AddPoint(0.0f, qeFloat2(1, 1));
    e.ColorCurve.AddPoint(0.5f, qeFloat4(1, 1, 1, 1));
    e.Patches.AddValue(1);
    SaveParticle(&e, L"Mutations\\WrittenSeed.par");
    // The lists are emptied here because the destructor writes an "Error!" line for curve points
    // it still finds.
    e.Release();
    return ReadFileBytes(L"Mutations\\WrittenSeed.par");
}

std::string BeamSeed()
{
    CBeamEntity b;
    b.Size.AddPoint(0.0f, 1.0f);
    b.StartColor.AddPoint(0.0f, qeFloat4(1, 0, 0, 1));
    b.EndColor.AddPoint(1.0f, qeFloat4(0, 0, 1, 1));
    b.Patch.AddValue(0);
    b.EmissionCount = 2;
    SetBeamEndPoints(&b, qeFloat3(1, 0, 0), qeFloat3(1, 5, 0));
    SaveBeam(&b, L"Mutations\\WrittenSeed.beam");
    b.ReleaseBeamEntity();
    return ReadFileBytes(L"Mutations\\WrittenSeed.beam");
}

}   // namespace

TEST_F(EffectWriterMutations, ParticleTextsWrittenByTheEditor)
{
    MutationReader reader{ "particle entity written by the editor (.par)", ParticleSeed,
                           [] {
                               // An emitter left from the previous run is released first. Without
                               // this, the assignment below would destroy it with its lists filled
                               // and put destructor lines in the log.
                               if (Emitter) {
                                   Emitter->Release();
                               }
                               Emitter = std::make_unique<CParticleEmiter>();
                           },
                           [](const std::string& b) {
                               // The loader returns 0 on success, so the comparison turns its code
                               // into accepted or refused. A failed write counts as refused and
                               // skips the load.
                               return WriteDataFile(L"Mutations\\Written.par", b) &&
                                      Emitter->LoadParticleEntityFromFile(L"Mutations\\Written.par") == 0;
                           },
                           nullptr, nullptr,
                           [](const std::string&) {
                               // A loaded patch is an index into the particle patch table, so it
                               // must lie from 0 to the count less one. The seed's patch 1 passes
                               // with a table of two and fails with a table of one.
                               for (uint32_t i = 0; i < Emitter->Patches.ElementNum(); i++) {
                                   const int32_t p = *Emitter->Patches[i];
                                   if (p < 0 || p >= GetParticlePatchCount()) {
                                       return ::testing::AssertionFailure() << "patch " << p;
                                   }
                               }
                               return ::testing::AssertionSuccess();
                           },
                           [] {
                               Emitter->Release();
                               Emitter.reset();
                           } };
    // The reader's refusals: "Error LoadParticleEntityFromFile: ..." for a file it cannot read
    // or a word it does not know, "Error! LoadParticleEntityFromFile <...>" for an emission no
    // emitter can run.
    reader.Line = "LoadParticleEntityFromFile";
    RunMutationReader(reader);
}

TEST_F(EffectWriterMutations, BeamTextsWrittenByTheEditor)
{
    // Unlike the particle reader, this one is passed without a Line, since damaged beam text is
    // still expected to load.
    RunMutationReader({ "beam written by the editor (.beam)", BeamSeed,
                        [] {
                            if (Beam) {
                                Beam->ReleaseBeamEntity();
                            }
                            Beam = std::make_unique<CBeamEntity>();
                        },
                        [](const std::string& b) {
                            return WriteDataFile(L"Mutations\\Written.beam", b) &&
                                   Beam->LoadBeamFromFile(L"Mutations\\Written.beam") == 0;
                        },
                        nullptr, nullptr,
                        [](const std::string&) {
                            // Both ends are allowed: 0 and BEAM_MAX_EMISSION_COUNT pass, while -1
                            // or one above the maximum fails. The seed itself holds 2.
                            if (Beam->EmissionCount < 0 || Beam->EmissionCount > BEAM_MAX_EMISSION_COUNT) {
                                return ::testing::AssertionFailure() << "emission count " << Beam->EmissionCount;
                            }
                            return ::testing::AssertionSuccess();
                        },
                        [] {
                            Beam->ReleaseBeamEntity();
                            Beam.reset();
                        } });
}
