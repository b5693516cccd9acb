// The city's coins: paid and taken with their month's income and expense, the no-coins
// notice raised and cleared at one coin, creative mode holding 100000, negative amounts
// booked with their sign; the small city queries beside them.
#include <gtest/gtest.h>
#include "Morvane_CityCoins.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Shared with the service lambdas, which capture nothing; SetUp resets all three.
int32_t Mode = 0;
std::vector<int32_t> Raised, Cleared;

class CityCoins : public ::testing::Test {
protected:
    // The first test also calls this by hand for each case, so it has to rebuild everything a case
    // can change: the mode, the recorded notices, the services and the player.
    void SetUp() override
    {
        // The tables must be loaded before GetFieldId can look up the Coin row by name further
        // down.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Mode = 0;
        Raised.clear();
        Cleared.clear();
        // The services go back to their defaults first; the three entries set next would be lost
        // if this came later.
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.GameMode = [] { return Mode; };
        CityStockServicesTable.RaiseNotification = [](int32_t row) { Raised.push_back(row); };
        CityStockServicesTable.ClearNotification = [](int32_t row) { Cleared.push_back(row); };
        Player = std::make_unique<CMVOrvanePlayer>();
        // The stock has to exist before Coins is used, and the history year gives CurrentMonth a
        // record to return.
        Player->Resources.InitCityResources();
        Player->Resources.AddResourceHistoryYear();
        Coin = GetFieldId(STOCK_RESOURCE_TABLE, L"Coin");
        // Coins and Month dereference what they get for this row, so a name that was not found
        // must stop here.
        ASSERT_GE(Coin, 0);
    }
    void TearDown() override { CityStockServicesTable = CityStockServices(); }

    ResourceStockEntry& Coins() { return *Player->Resources.GetStock(Coin); }
    ResourceMonthStats& Month() { return *Player->Resources.CurrentMonth(Coin); }

    std::unique_ptr<CMVOrvanePlayer> Player;
    int32_t Coin = -1;
};

} // namespace

TEST_F(CityCoins, PayingAndTakingBookTheMonthAndTheNotice)
{
    struct Case {
        const char* What;
        int32_t     Mode;
        float       Start;
        int32_t     Take;                      // DecCoinNo of it when above 0, else IncCoinNo of -Take
        float       After;
        float       In, Out;
        bool        Raised, Cleared;
        const char* Line;
    };
    // Taking 500 from 300 gives -200, which is logged and held at 0, while the full 500 is booked
    // as expense. Creative mode books 700 or 30 as usual and then holds 100000 whatever the start
    // was. The notice goes away from 1 coin upwards: 0.5 keeps it, 1.0 clears it.
    const Case cases[] = {
        { "taking more than there is leaves 0", 0, 300.0f, 500, 0.0f, 0.0f, 500.0f, true, false,
          "Error! SetResourceQuantity val < 0 (-200)" },
        { "taking some leaves the rest", 0, 300.0f, 120, 180.0f, 0.0f, 120.0f, false, false, nullptr },
        { "creative mode holds 100000 and books the expense", 2, 50.0f, 700, 100000.0f, 0.0f, 700.0f, false, false,
          nullptr },
        { "a payment that leaves 0.5 keeps the notice", 0, 0.5f, 0, 0.5f, 0.0f, 0.0f, false, false, nullptr },
        { "a payment up to 1 clears it", 0, 0.0f, -1, 1.0f, 1.0f, 0.0f, false, true, nullptr },
        { "paid in creative mode: still 100000", 2, 10.0f, -30, 100000.0f, 30.0f, 0.0f, false, true, nullptr },
    };
    for (const Case& c : cases) {
        SetUp();
        // The mode must be set after SetUp, which puts it back to 0.
        Mode = c.Mode;
        Coins().Quantity = c.Start;
        LogCapture log;
        // The case with Take 0 goes to the else branch and is a payment of 0 coins.
        if (c.Take > 0) {
            EXPECT_FLOAT_EQ(c.After, DecCoinNo(Player.get(), c.Take)) << c.What;
        } else {
            IncCoinNo(Player.get(), -c.Take);
        }
        EXPECT_FLOAT_EQ(c.After, Coins().Quantity) << c.What;
        EXPECT_FLOAT_EQ(c.In, Month().In) << c.What;
        EXPECT_FLOAT_EQ(c.Out, Month().Out) << c.What;
        // The month's closing figure follows the stock, including the values held at 0 and at
        // 100000.
        EXPECT_FLOAT_EQ(c.After, Month().End) << c.What;
        // The test for an empty list comes first because back() on an empty vector is undefined.
        EXPECT_EQ(c.Raised, !Raised.empty() && Raised.back() == STOCK_NOTE_NO_MONEY) << c.What;
        EXPECT_EQ(c.Cleared, !Cleared.empty() && Cleared.back() == STOCK_NOTE_NO_MONEY) << c.What;
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.What << ": " << log.Text();
        }
        EXPECT_NE(0, Player->Resources.Changed) << c.What;
    }
}

TEST_F(CityCoins, ANegativePaymentIsLoggedAndBookedWithItsSign)
{
    Coins().Quantity = 20.0f;
    LogCapture log;
    // The error line does not stop the booking: 20 - 5 leaves 15, and the month's income becomes
    // -5 rather than an expense of 5.
    IncCoinNo(Player.get(), -5);
    EXPECT_TRUE(log.Contains("Error! IncCoinNo < 0 (-5)")) << log.Text();
    EXPECT_FLOAT_EQ(15.0f, Coins().Quantity);
    EXPECT_FLOAT_EQ(-5.0f, Month().In);
    // GetCoinNo drops the fraction and does not round: 12.9 gives 12.
    Coins().Quantity = 12.9f;
    EXPECT_EQ(12, GetCoinNo(Player.get()));
}

TEST_F(CityCoins, SmallQueriesOfTheCity)
{
    CContainer<CMVOrvaneHuman> villagers{ 4, 4 };
    const int32_t classes[] = { 2, 3, 2, 2 };
    for (int32_t c : classes) {
        villagers.AddNew()->SocialClass = c;
    }
    villagers[2]->RemovalFlag = 1;             // leaving: not counted
    EXPECT_EQ(2, CountVillagersOfClassIn(villagers, 2));
    EXPECT_EQ(1, CountVillagersOfClassIn(villagers, 3));
    EXPECT_EQ(0, CountVillagersOfClassIn(villagers, 5));

    // The buildings added below are locals, so the list must not delete what it points at; hence
    // the CRefContainer.
    CRefContainer<CMVOrvaneProductionBuilding> buildings;
    EXPECT_EQ(nullptr, GetFirstCityBuilding(buildings));
    CMVOrvaneProductionBuilding first, second;
    buildings.Add(&first);
    buildings.Add(&second);
    EXPECT_EQ(&first, GetFirstCityBuilding(buildings));

    // Unlocking 7 twice stores it once, so 9 lands at index 1. Seedlings have a list of their own:
    // 7 is added there although it is already known as a seed.
    UnlockSeed(Player.get(), 7);
    UnlockSeed(Player.get(), 7);
    UnlockSeed(Player.get(), 9);
    UnlockSeedling(Player.get(), 7);
    ASSERT_EQ(2u, Player->UnlockedSeeds.ElementNum());
    EXPECT_EQ(9, *Player->UnlockedSeeds[1]);
    EXPECT_EQ(1u, Player->UnlockedSeedlings.ElementNum());
}
