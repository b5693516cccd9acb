// A week of food into a home and a day's ration from the stock: the portions by age and
// the number of food kinds, what the home already holds, locked kinds, and the hunger
// counters of ten days without food.
#include <gtest/gtest.h>
#include "Morvane_HouseholdSupply.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <memory>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class HouseholdSupply : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        Stock->AddResourceHistoryYear();
        Bean = GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, L"Bean");
        Wheat = GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, L"Wheat");
        ASSERT_GE(Bean, 1);
        ASSERT_GE(Wheat, 1);
        Villager.Home = &Home;
    }
    void TearDown() override
    {
        Villager.Home = nullptr;
        CityStockServicesTable = CityStockServices();
    }
    void Food(std::initializer_list<std::pair<int32_t, float>> kinds)
    {
        for (auto& k : kinds) {
            Stock->AddResourcePlain(k.first, k.second);
        }
        Stock->RebuildFoodList();
    }
    std::unique_ptr<CMVOrvaneResources> Stock;
    CMVOrvaneProductionBuilding Home;
    CMVOrvaneHuman Villager;
    HouseholdSupplyRules Rules;
    int32_t Bean = -1, Wheat = -1;
};

TEST_F(HouseholdSupply, AChildWithTwoFoodKindsFetchesTwoPortionsOfOne)
{
    Food({ { Bean, 50 }, { Wheat, 50 } });
    ASSERT_EQ(2u, Stock->Food.ElementNum());
    EXPECT_TRUE(SupplyHouseholdFood(Stock.get(), Rules, 0, 40, &Villager));
    // ceil(0.2 x 0.5 x 7) = 1 each, both of one kind when the draws meet.
    EXPECT_NEAR(2.0f, GetInventoryQuantity(&Home.Inventory, Bean) + GetInventoryQuantity(&Home.Inventory, Wheat), 0.001f);
    EXPECT_NEAR(98.0f, Stock->GetResourceQuantity(Bean) + Stock->GetResourceQuantity(Wheat), 0.001f);
}

TEST_F(HouseholdSupply, AnAdultWithOneKindTopsUpToTheWeeksNeed)
{
    struct Case {
        float Held, Fetched;
    };
    // A man's week: ceil(0.6 x 7) = 5.
    const Case cases[] = { { 0.0f, 5.0f }, { 4.5f, 1.0f }, { 6.0f, 0.0f } };
    Food({ { Bean, 100 } });
    for (const Case& c : cases) {
        Home.Inventory.DeleteAllPointers();
        if (c.Held > 0) {
            AddItemToInventory(&Home.Inventory, Bean, c.Held);
        }
        SupplyHouseholdFood(Stock.get(), Rules, 0, 300, &Villager);
        EXPECT_NEAR(c.Held + c.Fetched, GetInventoryQuantity(&Home.Inventory, Bean), 0.001f) << c.Held;
    }
}

TEST_F(HouseholdSupply, LockedFoodIsStillFetchedAndAVillagerWithoutAHomeFetchesNothing)
{
    Food({ { Bean, 50 }, { Wheat, 50 } });
    Stock->GetStock(Bean)->Usable = 0;
    Stock->GetStock(Wheat)->Usable = 0;
    SupplyHouseholdFood(Stock.get(), Rules, 1, 300, &Villager);
    // A woman's portion: ceil(0.7 x 0.5 x 7) = 3, the list's last kind first, its first second.
    EXPECT_NEAR(3.0f, GetInventoryQuantity(&Home.Inventory, Bean), 0.001f);
    EXPECT_NEAR(3.0f, GetInventoryQuantity(&Home.Inventory, Wheat), 0.001f);
    CMVOrvaneHuman homeless;
    EXPECT_FALSE(SupplyHouseholdFood(Stock.get(), Rules, 0, 300, &homeless));
}

TEST_F(HouseholdSupply, TenDaysWithoutFoodStarveAVillager)
{
    Stock->RebuildFoodList();
    ASSERT_EQ(0u, Stock->Food.ElementNum());
    const int32_t malnutrition[] = { 0, 0, 0, 1, 2, 3, 5, 7, 9, 11 };
    for (int day = 0; day < 10; day++) {
        EatFromStock(Stock.get(), Rules, 0, 300, &Villager);
        EXPECT_EQ(malnutrition[day], Villager.Malnutrition) << "day " << day + 1;
    }
    EXPECT_EQ(7, Villager.HungerDuration);
    Food({ { Bean, 10 }, { Wheat, 10 } });
    EatFromStock(Stock.get(), Rules, 0, 300, &Villager);
    EXPECT_EQ(6, Villager.HungerDuration);
    EXPECT_NEAR(20.0f - 0.6f * 1.25f, Stock->GetResourceQuantity(Bean) + Stock->GetResourceQuantity(Wheat), 0.001f);
}

} // namespace
