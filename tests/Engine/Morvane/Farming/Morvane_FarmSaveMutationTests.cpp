// The farm fields' save block ("FarmFi") in the mutation harness: every damaged copy of a
// sound block is refused with "Error!" and leaves the farm list as it was, or is read as a
// block that, written and read once more, writes the same bytes again.
#include "Morvane_OrvaneFarm.h"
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

// One crop template with two stages of two empty models each, and the base field.
struct FarmWorld {
    CContainer<CropTemplate>  Crops{ 2, 2 };
    CContainer<CMVOrvaneFarm> Farms{ 4, 4 };
    QE_Assembly               Base;
};
std::unique_ptr<FarmWorld> World;

void FarmEmpty()
{
    if (!World) {
        World = std::make_unique<FarmWorld>();
        CropTemplate* t = World->Crops.AddNew();
        for (int s = 0; s < 2; s++) {
            CropVisualStage* stage = t->VisualStages.AddNew();
            stage->Models.Add(new QE_Assembly);
            stage->Models.Add(new QE_Assembly);
        }
    }
    FarmServicesTable = FarmServices();
    FarmServicesTable.Crops = &World->Crops;
    FarmServicesTable.Farms = &World->Farms;
    FarmServicesTable.BaseField = &World->Base;
    ReleaseAllCityFarms(&World->Farms);
}

std::string FarmBlockBytes()
{
    return FileBytesOf(L"Mutations\\FarmBack.bin", [](QE_FileIO* f) { return SaveFarmsToSaveFileBin(&World->Farms, f); });
}

bool ReadFarmBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedFarm.bin", bytes, [](QE_FileIO* f) {
        return LoadFarmFromSaveFileBin(&World->Farms, f, CurrentSaveVersion);
    });
}

// Two fields: one growing its crops with a cost and ids of others, one bare.
std::string FarmSeed()
{
    FarmEmpty();
    CMVOrvaneFarm* f = AddCityFarm(&World->Farms, qeFloat3(20.0f, 1.0f, 30.0f), 4, 6, 1);
    f->ActorId = 31;
    f->CropSort = 0;
    f->Stage = EFSTG_PlantGrowthing;
    f->GrowthElapsed = 12.5f;
    f->OrnamentRow = 2;
    FarmBuildCost* cost = f->BuildCosts.AddNew();
    cost->ResourceKind = 1;
    cost->Needed = 24;
    for (int i = 0; i < 6; i++) {
        CMVOrvaneFarmCrop* c = f->Crops.AddNew();
        c->SetPosition(GetCropSlotPosition(f, i));
        c->VisualStage = i % 2;
        c->ModelVariant = i % 2;
        c->Scale = qeFloat3(0.2f * (float)i, 0.3f, 0.4f);
    }
    AddCityFarm(&World->Farms, qeFloat3(-8.0f, 0.0f, 4.0f), 3, 3, 1)->ActorId = 32;
    const std::string seed = FarmBlockBytes();
    FarmEmpty();
    return seed;
}

std::string FarmState()
{
    return World ? Counts({ World->Farms.ElementNum() }) : "";
}

::testing::AssertionResult FarmBlockWritesBackTheSame(const std::string&)
{
    const std::string first = FarmBlockBytes();
    FarmEmpty();
    if (first.empty() || !ReadFarmBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, FarmBlockBytes(), "the two writes");
}

void FarmFinish()
{
    if (World) {
        ReleaseAllCityFarms(&World->Farms);
        ReleaseCropTemplateModels(&World->Crops);
        World->Base.Release();
    }
    World.reset();
    FarmServicesTable = FarmServices();
}

class FarmMutations : public ::testing::Test {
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

TEST_F(FarmMutations, FarmSaveBlocks)
{
    RunMutationReader({ "farm save block", FarmSeed, FarmEmpty, ReadFarmBlock, FarmState, nullptr,
                        FarmBlockWritesBackTheSame, FarmFinish });
}
