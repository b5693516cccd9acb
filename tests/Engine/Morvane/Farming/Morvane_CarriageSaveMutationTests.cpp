// The carriages' save block ("Carriag") in the mutation harness: every damaged copy of a
// sound block is refused with "Error!" and leaves the carriage list as it was, or is read
// as a block that, written and read once more, writes the same bytes.
#include "Morvane_Carriage.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

std::unique_ptr<CarriageManager> Manager;

void CarriagesEmpty()
{
    if (!Manager) {
        Manager = std::make_unique<CarriageManager>();
    }
    CarriageServicesTable = CarriageServices();
    Manager->ReleaseAllCarriages();
}

std::string CarriageBlockBytes()
{
    return FileBytesOf(L"Mutations\\CarriageBack.bin",
                       [](QE_FileIO* f) { return SaveCarriageToSaveFileBin(Manager.get(), f); });
}

bool ReadCarriageBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedCarriage.bin", bytes,
                         [](QE_FileIO* f) { return LoadCarriageFromSaveFileBin(Manager.get(), f); });
}

// Three carriages: one waiting loaded at its field, one driving to the stock, one idle.
std::string CarriageSeed()
{
    CarriagesEmpty();
    CMVOrvaneCarriage* a = Manager->AddCarriage(qeFloat3(10.0f, 0.5f, 12.0f), qeFloat3(0.0f, 0.7f, 0.0f));
    a->Status = ECRG_WaitAtField;
    a->CargoKind = 9;
    a->CargoAmount = 6.0f;
    a->Destination = qeFloat3(10.0f, 0.0f, 12.0f);
    a->CarriageShown = 1;
    CMVOrvaneCarriage* b = Manager->AddCarriage(qeFloat3(-4.0f, 0.0f, 3.0f), qeFloat3(0.0f, 0.0f, 0.0f));
    b->Status = ECRG_DriveToStock;
    b->StatusTimer = 12.5f;
    b->Wait = 3.1f;
    Manager->AddCarriage(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f));
    const std::string seed = CarriageBlockBytes();
    CarriagesEmpty();
    return seed;
}

std::string CarriageState() { return Manager ? Counts({ Manager->Carriages.ElementNum() }) : ""; }

::testing::AssertionResult CarriageBlockWritesBackTheSame(const std::string&)
{
    // What is read is a carriage the game can drive: a known status, a cargo of a resource
    // row in a finite amount not below zero, a finite place.
    const int32_t rows = GetBaseRowCount(34);
    for (uint32_t i = 0; i < Manager->Carriages.ElementNum(); i++) {
        const CMVOrvaneCarriage* c = Manager->Carriages[i];
        if (c->Status < ECRG_Idle || c->Status > ECRG_StartTrip || !std::isfinite(c->CargoAmount) ||
            c->CargoAmount < 0.0f || c->CargoKind < 0 || c->CargoKind >= rows || !std::isfinite(c->Position.x) ||
            !std::isfinite(c->Position.y) || !std::isfinite(c->Position.z)) {
            return ::testing::AssertionFailure() << "carriage " << i << " was read with status " << c->Status
                                                 << ", cargo " << c->CargoKind << " of " << c->CargoAmount;
        }
    }
    const std::string first = CarriageBlockBytes();
    CarriagesEmpty();
    if (first.empty() || !ReadCarriageBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, CarriageBlockBytes(), "the two writes");
}

void CarriageFinish()
{
    if (Manager) {
        CarriagesEmpty();
    }
    Manager.reset();
}

class CarriageMutations : public ::testing::Test {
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

TEST_F(CarriageMutations, CarriageSaveBlocks)
{
    RunMutationReader({ "carriage save block", CarriageSeed, CarriagesEmpty, ReadCarriageBlock, CarriageState, nullptr,
                        CarriageBlockWritesBackTheSame, CarriageFinish });
}
