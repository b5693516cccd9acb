// The particle entity readers in the mutation harness: the ".par" text (seed: the shipped
// smoke) and the binary block of binary assemblies (seed: a block of the test's own).
// A damaged text is refused with the reader's wrong-command line and result 1; a read
// one holds only patches of the patch table. A damaged block is refused with "Error!".
#include "QE_ParticleEmiter.h"
#include "QE_ParticleRender.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "EffectRecordFixtures.h"
#include "MutationHarness.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class ParticleEntityMutations : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadEffectMutationTables(); }
    static void TearDownTestSuite() { ReleaseBase(); }
};

std::unique_ptr<CParticleEmiter> Target;

void Fresh()
{
    if (Target) {
        Target->Release();
    }
    Target = std::make_unique<CParticleEmiter>();
}

void Done()
{
    if (Target) {
        Target->Release();
        Target.reset();
    }
}

::testing::AssertionResult PatchesInTheTable()
{
    for (uint32_t i = 0; i < Target->Patches.ElementNum(); i++) {
        const int32_t p = *Target->Patches[i];
        if (p < 0 || p >= GetParticlePatchCount()) {
            return ::testing::AssertionFailure() << "patch " << p;
        }
    }
    return ::testing::AssertionSuccess();
}

// A binary entity: the shared record (parameters, template, patches, forces, curves).
std::string BinarySeed()
{
    return ParticleEntityRecordFixture();
}

bool ReadBinary(const std::string& bytes)
{
    if (!WriteDataFile(L"Mutations\\Entity.bin", bytes)) {
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(L"Mutations\\Entity.bin", L"rb") != 0) {
        return false;
    }
    const bool read = Target->LoadParticleEntityFromBinary(&file);
    file.CloseFile();
    return read;
}

}   // namespace

TEST_F(ParticleEntityMutations, TextEntities)
{
    MutationReader reader{ "particle entity (.par)", [] { return ReadFileBytes(L"Data\\Particles\\Smoke.par"); }, Fresh,
                           [](const std::string& b) {
                               return WriteDataFile(L"Mutations\\Entity.par", b) &&
                                      Target->LoadParticleEntityFromFile(L"Mutations\\Entity.par") == 0;
                           },
                           nullptr, nullptr,
                           [](const std::string&) {
                               if (Target->EmissionTimer != Target->EmissionTime) {
                                   return ::testing::AssertionFailure() << "the timer does not start at the emission time";
                               }
                               return PatchesInTheTable();
                           },
                           Done };
    // The reader's refusals: "Error LoadParticleEntityFromFile: ..." for a file it cannot read
    // or a word it does not know, "Error! LoadParticleEntityFromFile <...>" for an emission no
    // emitter can run.
    reader.Line = "LoadParticleEntityFromFile";
    RunMutationReader(reader);
}

TEST_F(ParticleEntityMutations, BinaryEntities)
{
    // The seed reads as the block it is.
    Fresh();
    ASSERT_TRUE(ReadBinary(BinarySeed()));
    EXPECT_EQ(3, Target->EmissionCount);
    EXPECT_FLOAT_EQ(0.25f, Target->EmissionTime);
    ASSERT_EQ(2u, Target->Patches.ElementNum());
    ASSERT_EQ(1u, Target->Forces.ElementNum());
    EXPECT_FLOAT_EQ(4.0f, Target->Forces[0]->Radius);
    EXPECT_EQ(2, Target->SizeCurve.GetPointNum());
    EXPECT_EQ(2, Target->ColorCurve.GetPointNum());
    RunMutationReader({ "particle entity (binary)", BinarySeed, Fresh, ReadBinary, nullptr, nullptr,
                        [](const std::string&) {
                            // Forces only of the four kinds, counts no larger than the seed's bytes allow.
                            for (uint32_t i = 0; i < Target->Forces.ElementNum(); i++) {
                                const int32_t k = Target->Forces[i]->Kind;
                                if (k < 0 || k > 3) {
                                    return ::testing::AssertionFailure() << "force kind " << k;
                                }
                            }
                            return ::testing::AssertionSuccess();
                        },
                        Done });
}
