// The save blocks of the lairs ("Lair") and the wild animals ("WldAnim") in the mutation
// harness: every damaged copy of a sound block is refused with "Error!" and leaves the
// lists as they were, or is read as a block that writes back the same bytes.
#include "Morvane_Lairs.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "MutationHarness.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Wild-life mutations test", true), 0);
const int32_t CurrentSaveVersion = 149;

// Lairs ("Lair") and wild animals ("WldAnim"): lists of the test's own on the grid. The
// animals' target holds two lairs for their lair ids to name; a read block is valid when
// it writes back the same bytes.
struct WildLifeLists {
    CContainer<CMVOrvaneLair> Lairs{ 8, 8 };
    CWildAnimalList           Animals;
};
std::unique_ptr<WildLifeLists> WildLife;

void WildLifeEmpty()
{
    if (GetTerrain()->Rows.ElementNum() == 0) {
        BuildChunkGrid(GetTerrain());
    }
    if (!WildLife) {
        WildLife = std::make_unique<WildLifeLists>();
    }
    NatureLists.Lairs = &WildLife->Lairs;
    WildAnimalRegistry = &WildLife->Animals;
    ReleaseLairs();
    WildLife->Animals.Release();
}

// Two lairs (a herd of boars and foxes) with fixed ids, as the animals' block expects them.
void WildLifeLairs()
{
    WildLifeEmpty();
    CMVOrvaneLair* boars = CreateLair(0, qeFloat3(-200, 0, 150), qeFloat3(0, 0.3f, 0), nullptr, false);
    CMVOrvaneLair* foxes = CreateLair(2, qeFloat3(120, 0, -90), qeFloat3(0, 0, 0), nullptr, false);
    if (boars && foxes) {
        boars->ActorId = 7001;
        foxes->ActorId = 7002;
        boars->Waypoints.AddValue(RecordPoint{ qeFloat3(-180, 0, 150) });
        boars->Waypoints.AddValue(RecordPoint{ qeFloat3(-200, 0, 175) });
        foxes->Waypoints.AddValue(RecordPoint{ qeFloat3(140, 0, -90) });
        foxes->Disturbed = true;
    }
}

void WildLifeFill()
{
    WildLifeLairs();
    for (int i = 0; i < 4; i++) {
        CMVOrvaneLair* lair = WildLife->Lairs[(uint32_t)(i < 3 ? 0 : 1)];
        CMVOrvaneWildAnimal* a = CreateWildAnimal(lair->LairIndex, lair->Position + qeFloat3((float)i, 0, 0),
                                                  qeFloat3(0, 0, 0), 0);
        a->ActorId = 7100 + i;
        a->State = i % 5;
        a->Timer = 0.5f * (float)i;
        a->Target = lair->Position + qeFloat3(0, 0, 10.0f + (float)i);
        BindWildAnimalToLair(a, lair);
    }
    CMVOrvaneWildAnimal* doe = CreateWildAnimal(3, qeFloat3(10, 0, 10), qeFloat3(0, 1, 0), 1);
    doe->ActorId = 7200;
}

std::string LairBlockBytes()
{
    return FileBytesOf(L"Mutations\\LairsBack.bin", [](QE_FileIO* f) { return WriteLairsSaveBlock(f); });
}

std::string AnimalBlockBytes()
{
    return FileBytesOf(L"Mutations\\AnimalsBack.bin", [](QE_FileIO* f) { return WriteWildAnimalsSaveBlock(f); });
}

bool ReadLairBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedLairs.bin", bytes, [](QE_FileIO* f) { return LoadLairsFromSaveFileBin(f); });
}

bool ReadAnimalBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedAnimals.bin", bytes,
                         [](QE_FileIO* f) { return LoadWildAnimalsFromSaveFileBin(f, CurrentSaveVersion); });
}

std::string WildLifeState()
{
    return Counts({ WildLife->Lairs.ElementNum(), WildLife->Animals.ElementNum() });
}

::testing::AssertionResult LairBlockWritesBackTheSame(const std::string&)
{
    const std::string first = LairBlockBytes();
    WildLifeEmpty();
    if (first.empty() || !ReadLairBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, LairBlockBytes(), "the two writes");
}

::testing::AssertionResult AnimalBlockWritesBackTheSame(const std::string&)
{
    const std::string first = AnimalBlockBytes();
    WildLifeLairs();
    if (first.empty() || !ReadAnimalBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, AnimalBlockBytes(), "the two writes");
}

void WildLifeFinish()
{
    WildLifeEmpty();
    WildLife.reset();
    NatureLists = NatureListRegistry();
    WildAnimalRegistry = nullptr;
    GetTerrain()->ReleaseChunks();
}


class WildLifeMutations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(WildLifeMutations, LairSaveBlocks)
{
    RunMutationReader({ "lair save block",
                        [] {
                            WildLifeFill();
                            return LairBlockBytes();
                        },
                        WildLifeEmpty, ReadLairBlock, WildLifeState, nullptr, LairBlockWritesBackTheSame, WildLifeFinish });
}

TEST_F(WildLifeMutations, WildAnimalSaveBlocks)
{
    RunMutationReader({ "wild animal save block",
                        [] {
                            WildLifeFill();
                            return AnimalBlockBytes();
                        },
                        WildLifeLairs, ReadAnimalBlock, WildLifeState, nullptr, AnimalBlockWritesBackTheSame,
                        WildLifeFinish });
}
