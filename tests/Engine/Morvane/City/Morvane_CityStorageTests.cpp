// The city's storage capacity: complete buildings that are not queued for removal hold
// their template's storage plus their own bonus; sites and removed buildings hold
// nothing; a building without a template holds its bonus only.
#include <gtest/gtest.h>
#include "Morvane_CityStorage.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <memory>
#include <vector>

namespace {
// Feeds hand-made building lists to CountCityStorageCapacity and compares the sum it returns. One
// test turns each row of a table into templates and buildings; the other passes a null list and a
// list with a null slot. The buildings are allocated with new and released through
// DeleteAllPointers, while the templates are owned outside the list and must live until the count
// is done.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

struct Building {
    int32_t State;
    uint8_t Removed;
    int     Template;                          // index into the case's templates, -1 none
    float   Bonus;
};

// A building's Template is a position in Spaces, so it has to be negative or below the size of
// Spaces.
struct Case {
    const char*           What;
    std::vector<int32_t>  Spaces;              // InventorySpace of each template
    std::vector<Building> Buildings;
    float                 Expected;
};

TEST(CityStorage, OnlyCompleteBuildingsThatStayCountTheirStorageAndBonus)
{
    // State 8 is the only one expected to count. In the last row 200 + (1500 + 500) + 80 gives
    // 2280; the building in state 6 and the removed one add nothing.
    const Case cases[] = {
        { "no building", {}, {}, 0.0f },
        { "one complete store", { 200 }, { { 8, 0, 0, 0.0f } }, 200.0f },
        { "its upgrade bonus is added", { 200 }, { { 8, 0, 0, 50.5f } }, 250.5f },
        { "sites in every earlier state hold nothing", { 300 },
          { { 0, 0, 0, 0 }, { 1, 0, 0, 0 }, { 5, 0, 0, 0 }, { 6, 0, 0, 9 }, { 7, 0, 0, 0 }, { 9, 0, 0, 0 } }, 0.0f },
        { "a building queued for removal holds nothing", { 300 }, { { 8, 1, 0, 10 }, { 8, 0, 0, 0 } }, 300.0f },
        { "no template: the bonus alone", { 100 }, { { 8, 0, -1, 40 } }, 40.0f },
        { "kinds without storage add nothing", { 0, 120 }, { { 8, 0, 0, 0 }, { 8, 0, 1, 0 }, { 8, 0, 1, 0 } }, 240.0f },
        { "the whole list is summed", { 200, 1500, 80 },
          { { 8, 0, 0, 0 }, { 8, 0, 1, 500 }, { 6, 0, 1, 0 }, { 8, 0, 2, 0 }, { 8, 1, 1, 0 } }, 2280.0f },
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CProductionBuildingTemplate>> templates;
        for (int32_t space : c.Spaces) {
            // Each template has its own allocation, so pointers to it stay valid when the vector
            // grows.
            templates.push_back(std::make_unique<CProductionBuildingTemplate>());
            templates.back()->InventorySpace = space;
        }
        CContainer<CMVOrvaneProductionBuilding> list(4, 4);
        for (const Building& b : c.Buildings) {
            CMVOrvaneProductionBuilding* made = list.Add(new CMVOrvaneProductionBuilding);
            made->BuildingState = b.State;
            made->RemovalFlag = b.Removed;
            made->Template = b.Template >= 0 ? templates[(size_t)b.Template].get() : nullptr;
            made->InventorySpaceBonus = b.Bonus;
        }
        // A failed EXPECT doesn't leave the loop, so the buildings are still released and the
        // later rows still run.
        EXPECT_FLOAT_EQ(c.Expected, CountCityStorageCapacity(&list)) << c.What;
        list.DeleteAllPointers();
    }
}

TEST(CityStorage, ANullListAndEmptySlotsHoldNothing)
{
    EXPECT_EQ(0.0f, CountCityStorageCapacity(nullptr));
    CProductionBuildingTemplate store;
    store.InventorySpace = 70;
    CContainer<CMVOrvaneProductionBuilding> list(4, 4);
    // The null slot comes first, so the count has to step over it to reach the store.
    list.Add(nullptr);
    CMVOrvaneProductionBuilding* b = list.Add(new CMVOrvaneProductionBuilding);
    b->BuildingState = BUILDING_STATE_COMPLETE;
    b->Template = &store;
    // Bonus and removal flag are not set here, so 70 also relies on a new building starting with
    // both at zero.
    EXPECT_EQ(70.0f, CountCityStorageCapacity(&list));
    list.DeleteAllPointers();
}

}   // namespace
