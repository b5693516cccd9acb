// The animal pens' save block ("AnimPen") in the mutation harness: every damaged copy of a
// sound block is refused with "Error!" and leaves the pen list and the animals as they
// were, or is read as a block that, written and read once more, writes the same bytes.
#include "Morvane_OrvaneAnimalPen.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);
const int32_t CurrentSaveVersion = 149;

// One pen animal template per row of the animal table, and the base field.
struct PenWorld {
    CContainer<FieldBuildingTemplate> Animals{ 8, 8 };
    CContainer<CMVOrvaneAnimalPen>    Pens{ 4, 4 };
    DomesticAnimalManager             Manager;
    QE_Assembly                       Base;
};
std::unique_ptr<PenWorld> World;

void PenEmpty()
{
    if (!World) {
        World = std::make_unique<PenWorld>();
        for (int32_t r = 0; r < GetBaseRowCount(DOMESTIC_ANIMAL_TABLE); r++) {
            World->Animals.AddNew()->PenProductionLines.AddNew();
        }
    }
    AnimalPenServicesTable = AnimalPenServices();
    AnimalPenServicesTable.Pens = &World->Pens;
    AnimalPenServicesTable.PenAnimals = &World->Animals;
    AnimalPenServicesTable.Animals = &World->Manager;
    AnimalPenServicesTable.BaseField = &World->Base;
    AnimalPenServicesTable.WorldReleased = [] { return true; };
    ReleaseAllCityAnimalPens(&World->Pens);
    ReleaseAllDomesticAnimals(&World->Manager);
}

std::string PenBlockBytes()
{
    return FileBytesOf(L"Mutations\\PenBack.bin", [](QE_FileIO* f) { return SaveAnimalPensToSaveFileBin(&World->Pens, f); });
}

bool ReadPenBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedPen.bin", bytes, [](QE_FileIO* f) {
        return LoadAnimalPensFromSaveFileBin(&World->Pens, f, CurrentSaveVersion);
    });
}

// Two pens: one keeping sheep with a cost, ids of others and a link, one bare.
std::string PenSeed()
{
    PenEmpty();
    CMVOrvaneAnimalPen* p = AddAnimalPen(&World->Pens, qeFloat3(20.0f, 1.0f, 30.0f), 5, 6, 1);
    p->ActorId = 31;
    p->AnimalSort = p->WantedAnimalSort = 4;
    p->AnimalTemplate = World->Animals[4];
    p->Stage = EAPSTG_Running;
    p->Capacity = 9;
    p->PestAttack = 1;
    p->PestMonths = 2.0f;
    PenBuildCost* cost = p->BuildCosts.AddNew();
    cost->ResourceKind = 1;
    cost->Needed = 12;
    *p->TreeIds.Add(new int32_t) = 5;
    FieldEffectLink* link = p->FarmLinks.AddNew();
    link->OtherId = 8;
    link->EffectKind = 3;
    link->Value = 0.2f;
    for (int i = 0; i < 3; i++) {
        CMVOrvaneDomesticAnimal* a = AddDomesticAnimal(&World->Manager, 4, p->Position + qeFloat3((float)i, 0, 0),
                                                       qeFloat3(0, 0, 0), 3.0f * (float)i, i % 2, p);
        a->HungerCount = i;
    }
    AddAnimalPen(&World->Pens, qeFloat3(-8.0f, 0.0f, 4.0f), 3, 3, 1)->ActorId = 32;
    const std::string seed = PenBlockBytes();
    PenEmpty();
    return seed;
}

std::string PenState()
{
    return World ? Counts({ World->Pens.ElementNum(), World->Manager.Animals.ElementNum() }) : "";
}

::testing::AssertionResult PenBlockWritesBackTheSame(const std::string&)
{
    const std::string first = PenBlockBytes();
    PenEmpty();
    if (first.empty() || !ReadPenBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, PenBlockBytes(), "the two writes");
}

void PenFinish()
{
    if (World) {
        PenEmpty();
        World->Animals.DeleteAllPointers();
        World->Base.Release();
    }
    World.reset();
    AnimalPenServicesTable = AnimalPenServices();
}

class PenMutations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override { MakeFolders(L"Mutations"); }
};

}   // namespace

TEST_F(PenMutations, AnimalPenSaveBlocks)
{
    RunMutationReader({ "animal pen save block", PenSeed, PenEmpty, ReadPenBlock, PenState, nullptr,
                        PenBlockWritesBackTheSame, PenFinish });
}
