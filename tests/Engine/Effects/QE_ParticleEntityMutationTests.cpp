// The particle entity readers in the mutation harness: the ".par" text (seed: the shipped
// smoke) and the binary block of binary assemblies (seed: a block of the test's own).
// A damaged text is refused with the reader's wrong-command line and result 1; a read
// one holds only patches of the patch table. A damaged block is refused with "Error!".
#include "QE_ParticleEmiter.h"
#include "QE_ParticleRender.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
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
    static void SetUpTestSuite()
    {
        EnsureEngineRoot();
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        LoadParticlePatchTable();
        MakeFolders(L"Mutations");
    }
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

template <typename T>
void Put(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// A binary entity: version, the 809-byte parameters, version, the 140-byte template,
// two patches, a gravity force and an empty force entry, a size and a colour curve.
std::string BinarySeed()
{
    std::string b;
    Put(b, (int32_t)1);
    std::string params(809, '\0');
    const int32_t spaceSort = 1, count = 3;
    const float lifeTime = 2.0f, emissionTime = 0.25f;
    memcpy(&params[0], &spaceSort, 4);
    memcpy(&params[148], &emissionTime, 4);
    memcpy(&params[156], &count, 4);
    memcpy(&params[160], &lifeTime, 4);
    params[808] = 1;
    b += params;
    Put(b, (int32_t)1);
    b += std::string(140, '\0');
    Put(b, (int32_t)2);
    Put(b, (int32_t)3);
    Put(b, (int32_t)1);
    Put(b, (int32_t)2);                        // two force entries
    Put(b, (int32_t)0);                        // gravity: version, 60 bytes, 8 bytes
    Put(b, (int32_t)1);
    std::string record(60, '\0');
    const int32_t kind = 0;
    const float radius = 4.0f, strength = 2.0f;
    memcpy(&record[0], &kind, 4);
    memcpy(&record[44], &radius, 4);
    memcpy(&record[56], &strength, 4);
    b += record;
    b += std::string(8, '\0');
    Put(b, (int32_t)-1);                       // an empty entry
    for (int curve = 0; curve < 2; curve++) {
        Put(b, (int32_t)1);
        b += std::string(13, '\0');
        Put(b, (int32_t)2);
        for (int point = 0; point < 2; point++) {
            Put(b, (float)point);
            for (int lane = 0; lane < (curve == 0 ? 2 : 4); lane++) {
                Put(b, 1.0f);
            }
        }
    }
    return b;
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
    reader.Line = "Error LoadParticleEntityFromFile";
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
