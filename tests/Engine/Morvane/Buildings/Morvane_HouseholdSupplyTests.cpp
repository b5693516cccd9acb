// A week of food into a home and a day's ration from the stock: the portions by age and
// the number of food kinds, what the home already holds, locked kinds, and the hunger
// counters of ten days without food; a week of goods by consumption group, the locked
// fallback, the home's limit and the variety shortage of old towns.
#include <gtest/gtest.h>
#include "Morvane_HouseholdSupply.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <memory>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class HouseholdSupply : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // The luxury table of these tests: group 0 wants one unit a day for every class; the
        // other groups nothing; a fifth row has no group of the stock behind it.
        BaseTable* luxury = GetBaseTable(LUXURY_GOODS_TABLE);
        ASSERT_NE(nullptr, luxury);
        luxury->Rows.DeleteAllPointers();
        const wChar* rows[5][9] = {
            { L"0", L"Clothes", L"-", L"1", L"1", L"1", L"1", L"1", L"1" },
            { L"1", L"Tools", L"-", L"0", L"0", L"0", L"0", L"0", L"0" },
            { L"2", L"Jewels", L"-", L"0", L"0", L"0", L"0", L"0", L"0" },
            { L"3", L"Wine", L"-", L"-1", L"-1", L"-1", L"-1", L"-1", L"-1" },
            { L"4", L"Beyond", L"-", L"1", L"1", L"1", L"1", L"1", L"1" },
        };
        for (int row = 0; row < 5; row++) {
            ASSERT_EQ(row, AddBaseRow(LUXURY_GOODS_TABLE, rows[row], 9));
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

// The goods of group 0: three kinds of the stock put into that group.
class HouseholdLuxuries : public HouseholdSupply {
protected:
    void SetUp() override
    {
        HouseholdSupply::SetUp();
        Lumber = GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, L"Lumber");
        ASSERT_GE(Lumber, 1);
        Kinds = { Bean, Wheat, Lumber };
        for (int32_t kind : Kinds) {
            Stock->GetStock(kind)->ConsumptionGroup = 0;
        }
        Villager.Age = 300;
        Villager.SocialClass = 2;
    }
    float Fetched() const
    {
        float sum = 0.0f;
        for (int32_t kind : Kinds) {
            sum += GetInventoryQuantity(&Home.Inventory, kind);
        }
        return sum;
    }
    int32_t Lumber = -1;
    std::vector<int32_t> Kinds;
};

// One unit a day of group 0: a week is 7, shared by at most two kinds that have more than one
// unit in stock; a stock below the portion gives nothing of that kind.
TEST_F(HouseholdLuxuries, AWeekOfGoodsIsSharedByAtMostTwoKinds)
{
    struct Case {
        float Bean, Wheat, Lumber;             // in stock
        float Expected;                        // fetched in all
    };
    const Case cases[] = {
        { 50, 0, 0, 7.0f },                    // one kind: the whole week from it
        { 50, 50, 50, 7.0f },                  // two portions of 3.5
        { 50, 50, 0, 7.0f },                   // two kinds, two portions
        { 3, 0, 0, 0.0f },                     // less than the portion: nothing taken
    };
    for (const Case& c : cases) {
        for (int32_t kind : Kinds) {
            Stock->GetStock(kind)->Quantity = 0.0f;
        }
        Stock->GetStock(Bean)->Quantity = c.Bean;
        Stock->GetStock(Wheat)->Quantity = c.Wheat;
        Stock->GetStock(Lumber)->Quantity = c.Lumber;
        Home.Inventory.DeleteAllPointers();
        const float before = c.Bean + c.Wheat + c.Lumber;
        EXPECT_TRUE(SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager));
        EXPECT_NEAR(c.Expected, Fetched(), 0.001f) << c.Bean << " " << c.Wheat << " " << c.Lumber;
        float after = 0.0f;
        for (int32_t kind : Kinds) {
            after += Stock->GetResourceQuantity(kind);
        }
        EXPECT_NEAR(before - c.Expected, after, 0.001f) << "what the home got left the stock";
    }
}

TEST_F(HouseholdLuxuries, ALockedGroupStillSuppliesItsFirstKindAndAFullHomeTakesNothing)
{
    Stock->GetStock(Bean)->Quantity = 50.0f;
    Stock->GetStock(Wheat)->Quantity = 50.0f;
    Stock->GetStock(Bean)->Usable = 0;
    Stock->GetStock(Wheat)->Usable = 0;
    ASSERT_LT(Bean, Wheat);
    SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager);
    EXPECT_NEAR(7.0f, GetInventoryQuantity(&Home.Inventory, Bean), 0.001f) << "the first locked kind in kind order";
    EXPECT_NEAR(0.0f, GetInventoryQuantity(&Home.Inventory, Wheat), 0.001f);
    // Above 16 at home the week is passed over.
    Home.Inventory.DeleteAllPointers();
    AddItemToInventory(&Home.Inventory, Bean, 16.5f);
    SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager);
    EXPECT_NEAR(16.5f, GetInventoryQuantity(&Home.Inventory, Bean), 0.001f);
    EXPECT_NEAR(43.0f, Stock->GetResourceQuantity(Bean), 0.001f) << "only the first week left the stock";
    CMVOrvaneHuman homeless;
    EXPECT_FALSE(SupplyHouseholdLuxuries(Stock.get(), Rules, &homeless));
}

// Difficulties 2 and 3 raise the week by the city's luxury increase (x 1.5, x 2), and the
// difficulty factor multiplies it.
TEST_F(HouseholdLuxuries, TheDifficultyRaisesTheWeek)
{
    struct Case {
        int32_t Difficulty;
        float   Factor, Expected;
    };
    const Case cases[] = { { 1, 1.0f, 7.0f }, { 2, 1.0f, 7.0f * 1.3f }, { 3, 1.0f, 7.0f * 1.4f }, { 1, 1.5f, 10.5f } };
    for (const Case& c : cases) {
        Stock->GetStock(Bean)->Quantity = 100.0f;
        Home.Inventory.DeleteAllPointers();
        Rules.Difficulty = c.Difficulty;
        Rules.DifficultyFactor = c.Factor;
        Rules.LuxuryIncrease = 0.2f;
        SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager);
        EXPECT_NEAR(c.Expected, GetInventoryQuantity(&Home.Inventory, Bean), 0.001f) << c.Difficulty << " " << c.Factor;
    }
}

// An adult sets the home's shortage from how few kinds the group offers in an old town; a
// child leaves it as it is.
TEST_F(HouseholdLuxuries, OldTownsWantAVarietyOfGoods)
{
    struct Case {
        int32_t Year, KindsInStock;
        float   Penalty;
    };
    const Case cases[] = { { 30, 1, 1.0f }, { 30, 2, 0.6f }, { 30, 3, 0.0f }, { 20, 1, 0.4f },
                           { 20, 2, 0.0f }, { 15, 1, 0.0f }, { 26, 2, 0.6f } };
    for (const Case& c : cases) {
        for (int32_t i = 0; i < 3; i++) {
            Stock->GetStock(Kinds[(size_t)i])->Quantity = i < c.KindsInStock ? 100.0f : 0.0f;
        }
        Home.LuxuryVarietyPenalty = 0.9f;
        Rules.YearIndex = c.Year;
        SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager);
        EXPECT_NEAR(c.Penalty, Home.LuxuryVarietyPenalty, 0.001f) << "year " << c.Year << ", " << c.KindsInStock << " kinds";
    }
    Villager.Age = 100;
    Home.LuxuryVarietyPenalty = 0.9f;
    SupplyHouseholdLuxuries(Stock.get(), Rules, &Villager);
    EXPECT_NEAR(0.9f, Home.LuxuryVarietyPenalty, 0.001f);
}

} // namespace
