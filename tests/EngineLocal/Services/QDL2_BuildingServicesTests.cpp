// The buildings as the game wires them: a finished house asks the city to seat its homeless,
// the production value and the caravans price goods by the game's trading list, and the
// houses' coal follows the gameplay rules the game read.
#include <gtest/gtest.h>
#include "QDL2_BuildingServices.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_CityRecords.h"
#include "Morvane_Fences.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Quests.h"
#include "Morvane_TradingList.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cwchar>
#include <memory>
#include <vector>

namespace {

int32_t Kind(const wchar_t* name)
{
    return GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, name);
}

class InstalledBuildingServices : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        CMVPlayer& p = GameGlobal.Player;
        p.Rules = GameplayRules();
        p.RehouseRequested = 0;
        GameGlobal.GameCalendar.NewDay = 0;
        GameGlobal.GameCalendar.NewWeek = 0;
        GameGlobal.GameCalendar.NewMonth = 0;
        SavedStock = CityStockServicesTable;
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        p.Resources.InitCityResources();
        p.Resources.AddResourceHistoryYear();
        InstallBuildingServices();
        Lumber = Kind(L"Lumber");
        Tools = Kind(L"Tools");
        Firewood = Kind(L"Firewood");
        Coal = Kind(L"Coal");
        ASSERT_GE(Lumber, 1);
        ASSERT_GE(Tools, 1);
        ASSERT_GE(Firewood, 1);
        ASSERT_GE(Coal, 1);
    }
    void TearDown() override
    {
        for (CMVOrvaneProductionBuilding* b : Made) {
            b->Inmates.ClearPointers();
            b->Workers.ClearPointers();
            b->HumanBuilderAttached.ClearPointers();
            delete b;
        }
        Made.clear();
        People.clear();
        TradingList.Entries.DeleteAllPointers();
        BuildingTickServicesTable = BuildingTickServices();
        BuildingServicesTable = BuildingServices();
        CityStockServicesTable = SavedStock;
        GameGlobal.Player.RehouseRequested = 0;
        GameGlobal.Player.Rules = GameplayRules();
        FreshEngineRootTest::TearDown();
    }
    CMVOrvaneProductionBuilding* Make(int32_t type, CProductionBuildingTemplate* t, int32_t state)
    {
        CMVOrvaneProductionBuilding* b = new CMVOrvaneProductionBuilding;
        Made.push_back(b);
        b->BuildingType = type;
        b->IsHouse = (type >= 0 && type <= 4) ? 1 : 0;
        b->Template = t;
        b->BuildingState = state;
        return b;
    }
    CMVOrvaneHuman* Person()
    {
        People.push_back(std::make_unique<CMVOrvaneHuman>());
        People.back()->Age = 200;
        return People.back().get();
    }
    void Price(int32_t kind, float value)
    {
        TradingListEntry* e = TradingList.Entries.AddNew();
        e->Sort = kind;
        e->Value = value;
    }

    CityStockServices SavedStock;
    CProductionBuildingTemplate Staged;
    std::vector<CMVOrvaneProductionBuilding*> Made;
    std::vector<std::unique_ptr<CMVOrvaneHuman>> People;
    int32_t Lumber = -1, Tools = -1, Firewood = -1, Coal = -1;
};

// The last timed stage of a house raises the city's rehousing in the same update; any other
// finished building leaves it alone.
TEST_F(InstalledBuildingServices, AFinishedHouseAsksTheCityToSeatItsHomeless)
{
    Staged.BuildingStages.AddNew()->Stages.AddNew()->Duration = 1.0f;
    struct Case {
        int32_t Type;
        uint8_t Rehouse;
    };
    const Case cases[] = { { 1, 1 }, { 2, 1 }, { 18, 0 } };
    for (const Case& c : cases) {
        GameGlobal.Player.RehouseRequested = 0;
        CMVOrvaneProductionBuilding* site = Make(c.Type, &Staged, 7);
        site->StageTimer = 5.0f;
        QEngine->GameDelta = 10.0f;
        for (int tick = 0; tick < 10 && site->BuildingState != BUILDING_STATE_COMPLETE; tick++) {
            UpdateCityProductionBuilding(site, c.Type <= 4 ? 1 : 0);
        }
        ASSERT_EQ(BUILDING_STATE_COMPLETE, site->BuildingState) << c.Type;
        EXPECT_EQ(c.Rehouse, GameGlobal.Player.RehouseRequested) << c.Type;
    }
}

// In the campaign a building's last timed stage completes the first quest that asks for its
// kind, by the kind's key; in another mode, or for a kind no quest asks for, the quests stay.
TEST_F(InstalledBuildingServices, InTheCampaignAFinishedBuildingCompletesTheQuestOfItsKind)
{
    Staged.BuildingStages.AddNew()->Stages.AddNew()->Duration = 1.0f;
    const int32_t lodge = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"WoodcuttersLodge");
    const int32_t quarry = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Quarry");
    ASSERT_GE(lodge, 0);
    ASSERT_GE(quarry, 0);
    struct Case {
        int32_t Mode, Type;
        int32_t Second;                        // the shown quest's state once the building stands
    };
    const Case cases[] = { { 1, lodge, QUEST_DONE }, { 0, lodge, QUEST_SHOWN }, { 2, lodge, QUEST_SHOWN },
                           { 1, quarry, QUEST_SHOWN } };
    QuestManager& quests = GameGlobal.Quests;
    const int32_t savedMode = GameGlobal.NewGameMode;
    for (const Case& c : cases) {
        ReleaseQuestManager(&quests);
        const wchar_t* asked[] = { L"Hedge", L"WoodcuttersLodge", L"WoodcuttersLodge" };
        const int32_t before[] = { QUEST_DONE, QUEST_SHOWN, QUEST_WAITING };
        for (int i = 0; i < 3; i++) {
            QuestRecord* q = quests.Quests.AddNew();
            copywchar(asked[i], QUEST_KEY_UNITS, q->BuildKey);
            q->State = before[i];
        }
        GameGlobal.NewGameMode = c.Mode;
        CMVOrvaneProductionBuilding* site = Make(c.Type, &Staged, 7);
        site->StageTimer = 5.0f;
        QEngine->GameDelta = 10.0f;
        for (int tick = 0; tick < 10 && site->BuildingState != BUILDING_STATE_COMPLETE; tick++) {
            UpdateCityProductionBuilding(site, 0);
        }
        ASSERT_EQ(BUILDING_STATE_COMPLETE, site->BuildingState) << c.Type;
        const int32_t after[] = { QUEST_DONE, c.Second, QUEST_WAITING };   // the second asking for it stays
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(after[i], quests.Quests[(uint32_t)i]->State) << "mode " << c.Mode << ", kind " << c.Type << ", quest " << i;
        }
    }
    GameGlobal.NewGameMode = savedMode;
    ReleaseQuestManager(&quests);
}

// A wall leaving the world leaves the wall list, found there by its actor id; a wall the list
// does not hold is reported and nothing else is taken out.
TEST_F(InstalledBuildingServices, ALeavingWallIsTakenOutOfTheWallListByItsId)
{
    ASSERT_NE(nullptr, BuildingTickServicesTable.ForgetBuilding);
    CMVOrvaneFence fence;
    CMVOrvaneProductionBuilding* wall = Make(41, nullptr, BUILDING_STATE_COMPLETE);
    CMVOrvaneProductionBuilding* other = Make(41, nullptr, BUILDING_STATE_COMPLETE);
    wall->ActorId = 501;
    other->ActorId = 502;
    wall->Fence = &fence;
    other->Fence = &fence;
    CContainer<FencedBuilding>& walls = GameGlobal.Player.FencedBuildings;
    walls.AddNew()->Building = other;
    walls.AddNew()->Building = wall;
    LogCapture log;
    BuildingTickServicesTable.ForgetBuilding(wall);
    ASSERT_EQ(1u, walls.ElementNum());
    EXPECT_EQ(other, walls[0]->Building);
    EXPECT_EQ(0, log.Count("CContainer DeleteElement"));
    BuildingTickServicesTable.ForgetBuilding(wall);   // gone already
    EXPECT_EQ(1, log.Count("Error!!! CContainer DeleteElement element:-1, MaxElement:1, type: <FencedBuilding>"));
    EXPECT_EQ(1u, walls.ElementNum());
    walls.DeleteAllPointers();
    wall->Fence = nullptr;
    other->Fence = nullptr;
}

// A workshop's value is its products less its inputs at the trading list's prices; a kind
// the list does not name is worth nothing.
TEST_F(InstalledBuildingServices, TheProductionValueIsPricedByTheTradingList)
{
    Price(Tools, 5.0f);
    Price(Lumber, 3.0f);
    CProductionBuildingTemplate line;
    line.ProductionLines.AddNew();
    CMVOrvaneProductionBuilding* b = Make(18, &line, BUILDING_STATE_COMPLETE);
    b->ProductionRunning = 1;
    b->ProductionEntries.AddNew()->Resource = Tools;
    b->ProductionEntries[0]->YearlyPerWorker = 10;
    b->ProductionEntries.AddNew()->Resource = Coal;   // unpriced
    b->ProductionEntries[1]->YearlyPerWorker = 7;
    b->UpkeepEntries.AddNew()->Resource = Lumber;
    b->UpkeepEntries[0]->YearlyPerWorker = 4;
    UpdateCityProductionBuilding(b, 0);
    EXPECT_FLOAT_EQ(10.0f * 5.0f - 4.0f * 3.0f, b->ProductionValue);
}

// A trading post buys up to its standing order's target at the list price.
TEST_F(InstalledBuildingServices, ATradingPostBuysAtTheListPrice)
{
    Price(Lumber, 2.0f);
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    stock.AddResourcePlain(0, 1000.0f);
    stock.AddResourcePlain(Lumber, 10.0f);
    CProductionBuildingTemplate line;
    line.ProductionLines.AddNew();
    CMVOrvaneProductionBuilding* post = Make(10, &line, BUILDING_STATE_COMPLETE);
    CMVOrvaneHuman* trader = Person();
    trader->WorkBuilding = post;
    post->Workers.Add(trader);
    SetTradeDealSlotCount(&post->TradeDeals, 1);
    post->TradeDeals.DealSlots[0]->Resource = Lumber;
    post->TradeDeals.DealSlots[0]->Target = 50.0f;
    post->TradeDeals.DealInterval = 30;
    post->TradeDeals.DealDays = 30;
    GameGlobal.GameCalendar.NewDay = 1;
    UpdateCityProductionBuilding(post, 0);
    GameGlobal.GameCalendar.NewDay = 0;
    // Two passes of 20 (100 x 0.2 a slot), 40 coins each at the price of 2.
    EXPECT_NEAR(50.0f, stock.GetResourceQuantity(Lumber), 0.01f);
    EXPECT_NEAR(1000.0f - 80.0f, stock.GetResourceQuantity(0), 0.01f);
}

// The weekly coal of a house is its weekly firewood times the rules' coal advantage (in a
// normal game, whose consumption factor is 1).
TEST_F(InstalledBuildingServices, AHousesCoalFollowsTheRulesCoalAdvantage)
{
    const int32_t difficulty = GameGlobal.StartSettings.Difficulty;
    GameGlobal.StartSettings.Difficulty = 1;
    struct Case {
        float Advantage;
        float Coal;                            // ceil(18 x advantage)
    };
    const Case cases[] = { { 0.8f, 15.0f }, { 0.5f, 9.0f }, { 1.0f, 18.0f } };
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    for (const Case& c : cases) {
        GameGlobal.Player.Rules.CoalAdvantage = c.Advantage;
        stock.AddResourcePlain(Coal, 100.0f - stock.GetResourceQuantity(Coal));
        CMVOrvaneProductionBuilding* h = Make(2, nullptr, BUILDING_STATE_COMPLETE);
        for (float need : { 1.0f, 1.5f }) {
            CMVOrvaneHuman* v = Person();
            v->FirewoodDaily = need;
            h->Inmates.Add(v);
        }
        GameGlobal.GameCalendar.NewWeek = 1;
        UpdateCityProductionBuilding(h, 1);
        GameGlobal.GameCalendar.NewWeek = 0;
        EXPECT_NEAR(c.Coal, GetInventoryQuantity(&h->Inventory, Coal), 0.01f) << c.Advantage;
    }
    // An easy game heats with less: ceil(ceil(17.5 x 0.3) x 0.8) = ceil(6 x 0.8).
    GameGlobal.StartSettings.Difficulty = 0;
    GameGlobal.Player.Rules.CoalAdvantage = 0.8f;
    stock.AddResourcePlain(Coal, 100.0f - stock.GetResourceQuantity(Coal));
    CMVOrvaneProductionBuilding* easy = Make(2, nullptr, BUILDING_STATE_COMPLETE);
    for (float need : { 1.0f, 1.5f }) {
        CMVOrvaneHuman* v = Person();
        v->FirewoodDaily = need;
        easy->Inmates.Add(v);
    }
    GameGlobal.GameCalendar.NewWeek = 1;
    UpdateCityProductionBuilding(easy, 1);
    GameGlobal.GameCalendar.NewWeek = 0;
    EXPECT_NEAR(5.0f, GetInventoryQuantity(&easy->Inventory, Coal), 0.01f) << "an easy game";
    GameGlobal.StartSettings.Difficulty = difficulty;
}

} // namespace
