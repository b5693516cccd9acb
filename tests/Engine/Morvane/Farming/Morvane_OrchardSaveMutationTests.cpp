// The orchards' save block ("Orch") in the mutation harness: every damaged copy of a sound
// block is refused with "Error!" and leaves the orchard list as it was, or is read as a block
// that, written and read once more, writes the same bytes.
#include "Morvane_OrvaneOrchard.h"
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

// One plant template with a model in its first tree stage, and the base field.
struct OrchardWorld {
    CContainer<OrchardPlantTemplate> Templates{ 2, 2 };
    CContainer<CMVOrvaneOrchard>     Orchards{ 4, 4 };
    QE_Assembly                      Base;
};
std::unique_ptr<OrchardWorld> World;

void OrchardEmpty()
{
    if (!World) {
        World = std::make_unique<OrchardWorld>();
        World->Templates.AddNew()->VisualStages.AddNew()->Models.Add(new QE_Assembly);
    }
    OrchardServicesTable = OrchardServices();
    OrchardServicesTable.Orchards = &World->Orchards;
    OrchardServicesTable.Templates = &World->Templates;
    OrchardServicesTable.BaseField = &World->Base;
    OrchardServicesTable.WorldReleased = [] { return true; };
    ReleaseAllOrchards(&World->Orchards);
}

std::string OrchardBlockBytes()
{
    return FileBytesOf(L"Mutations\\OrchardBack.bin",
                       [](QE_FileIO* f) { return SaveOrchardsToSaveFileBin(&World->Orchards, f); });
}

bool ReadOrchardBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedOrchard.bin", bytes, [](QE_FileIO* f) {
        return LoadOrchardFromSaveFileBin(&World->Orchards, f, CurrentSaveVersion);
    });
}

// Two orchards: one ripening with two trees, a cost, ids of others and a link; one bare.
std::string OrchardSeed()
{
    OrchardEmpty();
    CMVOrvaneOrchard* o = AddNewCityOrchard(&World->Orchards, qeFloat3(20.0f, 1.0f, 30.0f), 6, 4, true);
    o->ActorId = 51;
    o->OrchardSort = o->NextOrchardSort = 0;
    o->Stage = EOSTG_Ripening;
    o->TreeCount = 2;
    o->PestActive = 1;
    o->PestMonthsLeft = 2.0f;
    OrchardBuildCost* cost = o->BuildCosts.AddNew();
    cost->ResourceKind = 1;
    cost->Needed = 12;
    o->TreeIds.AddValue(5);
    o->WorkerIds.AddValue(77);
    for (int i = 0; i < 2; i++) {
        CMVOrvaneOrchardSeedling* s = o->Seedlings.AddNew();
        s->SetPosition(qeFloat3(18.0f + 3.0f * (float)i, 0.0f, 29.0f));
        s->TreeStageIndex = i;
    }
    FieldEffectLink* link = o->EffectLinks.AddNew();
    link->OtherId = 8;
    link->EffectKind = 3;
    link->Value = 0.2f;
    o->HarvestIndex = 1;
    AddNewCityOrchard(&World->Orchards, qeFloat3(-8.0f, 0.0f, 4.0f), 4, 4, true)->ActorId = 52;
    const std::string seed = OrchardBlockBytes();
    OrchardEmpty();
    return seed;
}

std::string OrchardState()
{
    return World ? Counts({ World->Orchards.ElementNum() }) : "";
}

::testing::AssertionResult OrchardBlockWritesBackTheSame(const std::string&)
{
    const std::string first = OrchardBlockBytes();
    OrchardEmpty();
    if (first.empty() || !ReadOrchardBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, OrchardBlockBytes(), "the two writes");
}

void OrchardFinish()
{
    if (World) {
        OrchardEmpty();
        ReleaseOrchardPlantTemplateModels(&World->Templates);
        World->Templates.DeleteAllPointers();
        World->Base.Release();
    }
    World.reset();
    OrchardServicesTable = OrchardServices();
}

class OrchardMutations : public ::testing::Test {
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

TEST_F(OrchardMutations, OrchardSaveBlocks)
{
    RunMutationReader({ "orchard save block", OrchardSeed, OrchardEmpty, ReadOrchardBlock, OrchardState, nullptr,
                        OrchardBlockWritesBackTheSame, OrchardFinish });
}
