// A new town's starting stock: every kind's trade fee and limit, then the amounts of the
// starting-resources level for the settlers' head count, or everything in plenty in the
// unlimited mode.
#include "QDL2_StockServices.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class StartingStock : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallStockServices();                // the stock's room is the game's city's
    }
    // The kinds the case names, by their keys, and every other kind's quantity 0.
    void Expect(const CMVOrvaneResources& stock, const std::map<std::wstring, float>& amounts, const char* what)
    {
        for (int32_t kind = 0; kind < stock.KindCount; kind++) {
            const std::wstring key = QueryFieldString(STOCK_RESOURCE_TABLE, kind, 1);
            const auto found = amounts.find(key);
            const float expected = found == amounts.end() ? 0.0f : found->second;
            EXPECT_FLOAT_EQ(expected, stock.Stock[kind].Quantity) << what << ": " << std::string(key.begin(), key.end());
            EXPECT_FLOAT_EQ(0.1f, stock.Stock[kind].TradeFee) << what;
            // Coins (kind 0) are capped at 99000000 as in a loaded town, the rest at 100000.
            EXPECT_EQ(kind == 0 ? 99000000 : 100000, stock.Stock[kind].Limit) << what;
        }
    }
};

TEST_F(StartingStock, EachLevelGivesItsAmountsForTheHeadCount)
{
    struct Case {
        const char* What;
        int32_t     Level, People;
        std::map<std::wstring, float> Amounts;
    } cases[] = {
        { "level 0, twelve settlers", 0, 12,
          { { L"Coin", 200 }, { L"Lumber", 20 }, { L"Stones", 20 }, { L"Iron", 20 }, { L"Tools", 20 }, { L"Firewood", 10 },
            { L"Bean", 36 }, { L"Wheat", 36 }, { L"Pork", 36 }, { L"Leather", 10 }, { L"Clothes", 12 } } },
        { "level 2, nineteen settlers", 2, 19,
          { { L"Coin", 450 }, { L"Lumber", 50 }, { L"Stones", 50 }, { L"Iron", 50 }, { L"Tools", 50 }, { L"Firewood", 50 },
            { L"Coal", 30 }, { L"Bean", 190 }, { L"Wheat", 152 }, { L"Pork", 133 }, { L"Leather", 15 }, { L"Clothes", 19 } } },
        { "level 3, twenty-three settlers", 3, 23,
          { { L"Coin", 950 }, { L"Lumber", 60 }, { L"Stones", 60 }, { L"Iron", 120 }, { L"Tools", 100 },
            { L"Firewood", 138 }, { L"Coal", 40 }, { L"Bean", 230 }, { L"Wheat", 230 }, { L"Pork", 230 },
            { L"Cabbage", 230 }, { L"Leather", 15 }, { L"Clothes", 69 } } },
        { "a level outside 0 to 3 gives nothing", 4, 12, {} },
    };
    for (const Case& c : cases) {
        CMVPlayer& player = GameGlobal.Player;
        player.Resources.InitCityResources();
        player.Resources.AddResourceHistoryYear();
        player.Resources.Stock[1].Quantity = 7.0f;   // what a game before left
        FillStartingStock(&player, c.Level, c.People, 0);
        Expect(player.Resources, c.Amounts, c.What);
        EXPECT_FLOAT_EQ(0.0f, player.StorageCapacity) << c.What << ": the storage is recounted later";
    }
}

// A new town's only store is its hall: the starting stock of every level, for as many
// settlers as the presets bring, fits in the hall's room with a felled oak's logs to spare,
// or the first wood and stone the villagers carry in would be thrown away as surplus.
TEST_F(StartingStock, TheTownHallHoldsTheStartingStockWithRoomForTheFirstWood)
{
    CProductionBuildingTemplate hall;
    CreateCityProductionBuildingTemplate(&hall, L"Data\\Buildings\\Townhouse.bld", 5);
    const float oak = 100.0f;                  // the lumber of a grown oak
    const float margin = 20.0f;                // the stock's full mark lies this far below the room
    for (int32_t level = 0; level <= 3; level++) {
        for (int32_t people : { 12, 19, 23 }) {
            CMVPlayer& player = GameGlobal.Player;
            player.Resources.InitCityResources();
            player.Resources.AddResourceHistoryYear();
            FillStartingStock(&player, level, people, 0);
            player.Resources.RecalculateStockTotal();
            EXPECT_GE((float)hall.InventorySpace - margin, player.Resources.StockTotal + oak)
                << "level " << level << ", " << people << " settlers";
        }
    }
}

TEST_F(StartingStock, TheUnlimitedModeFillsEveryKindWhateverTheLevel)
{
    for (int32_t level : { 0, 3 }) {
        CMVPlayer& player = GameGlobal.Player;
        player.Resources.InitCityResources();
        player.Resources.AddResourceHistoryYear();
        FillStartingStock(&player, level, 12, GAME_MODE_NO_STATISTICS);
        for (int32_t kind = 0; kind < player.Resources.KindCount; kind++) {
            EXPECT_FLOAT_EQ(100000.0f, player.Resources.Stock[kind].Quantity) << level << " " << kind;
        }
    }
}

} // namespace
