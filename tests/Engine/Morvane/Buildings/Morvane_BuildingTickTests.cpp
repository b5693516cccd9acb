// The building tick: the production week against the city stock (inputs consumed, products
// made, cut or blocked at the stock's limit, shortage bits), construction from the site's
// states through the timed stages to completion, the passes, the daily worker check, the
// decay of houses, and the house's taxes and fuel.
#include <gtest/gtest.h>
#include "Morvane_Census.h"
#include "Morvane_ClassNeeds.h"
#include <tuple>
#include <vector>
#include "Morvane_LevelObjects.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_CityRecords.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Trees.h"
#include "Morvane_ForestPlants.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_NameTables.h"
#include "Morvane_Terrain.h"
#include "TerrainFixtures.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// The initialiser runs during static initialisation, so the environment is handed over before any
// test of this file starts. The pointer is kept only to give the call a variable to run from.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The values behind the service stubs. The stubs are lambdas that capture nothing, so they cannot
// reach a test's locals or the fixture's members; they read and write this one global instead.
// Plain members such as Step, Mode and Snow are inputs a test sets, while Removed, Notes,
// Achievements, Enabled and the counters record what the tick called.
struct TickWorld {
    DayCycle Calendar;
    float Step = 0.0f;
    int32_t Mode = 0;
    float Snow = 0.0f;
    std::map<std::wstring, float> Bonuses;
    float WeekTaxes = 0.0f;
    int Recounts = 0;
    std::vector<CMVOrvaneProductionBuilding*> Removed;
    std::vector<std::wstring> Notes;
    std::vector<int32_t> Achievements;
    std::vector<std::wstring> Enabled;
    int32_t StoneStat = 0;
} W;

// Looks a resource up by its key in column 1 and gives its row, which serves as the index into the
// city stock. Tests go through the key so that reordering the table does not break them. Coins are
// the exception: they are addressed as the literal index 0.
int32_t Kind(const wchar_t* name)
{
    return GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, name);
}

// Gives each test a city with an empty stock and replaces the three service tables that the tick
// calls through. Tests that walk a table of cases call SetUp and TearDown themselves for each row,
// inside the pair gtest already runs, so SetUp must cope with following another SetUp and TearDown
// with following another TearDown. Buildings, villagers and templates made by the helpers belong
// to the fixture, not to the test.
class BuildingTick : public ::testing::Test {
protected:
    // Runs once for a suite, and again for the suite derived from this one; the count check keeps
    // the tables from being loaded a second time. The path is relative, so the working directory
    // must be the data root when the tests start.
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        // Everything a former test or case recorded is dropped here. A case that needs a bonus, a
        // step or a snow cover must therefore set it after SetUp, not before.
        W = TickWorld();
        CityStockServicesTable = CityStockServices();
        // A capacity this large keeps storage room out of the results: what cuts production in
        // these tests is the limit set on the single resource.
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        City = std::make_unique<CMVOrvanePlayer>();
        Stock = &City->Resources;
        Stock->InitCityResources();
        Stock->AddResourceHistoryYear();
        BuildingServicesTable = BuildingServices();
        // With a day of 20 seconds, a construction stage of 1.5 days lasts 30 seconds, or three
        // frames of 10. The expected ticks of the construction tests rest on this value.
        BuildingServicesTable.DayLength = [] { return 20.0f; };
        BuildingServicesTable.EnableRequirementInList = [](const wChar* name) { W.Enabled.push_back(name); };
        BuildingTickServicesTable = BuildingTickServices();
        BuildingTickServices& s = BuildingTickServicesTable;
        s.Stock = Stock;
        s.Player = City.get();
        s.Calendar = &W.Calendar;
        s.Buildings = &Buildings;
        s.Villagers = &Villagers;
        // The stub reads W at the time of the call, so a test may change the step between two
        // updates without installing a new service.
        s.FrameStep = [] { return W.Step; };
        s.GameMode = [] { return W.Mode; };
        s.SnowCover = [] { return W.Snow; };
        // A bonus that no test has set counts as 0, so production, taxes and pauses run at their
        // plain values unless a case names the bonus.
        s.GlobalBonus = [](const wChar* name) {
            auto it = W.Bonuses.find(name);
            return it == W.Bonuses.end() ? 0.0f : it->second;
        };
        s.WeekTaxes = &W.WeekTaxes;
        s.RecountStorage = [] { W.Recounts++; };
        s.QueueRemoval = [](CMVOrvaneProductionBuilding* b) { W.Removed.push_back(b); };
        s.RaiseNotification = [](const wChar* name) { W.Notes.push_back(name); };
        s.UnlockAchievement = [](int32_t id) { W.Achievements.push_back(id); };
        // Only amounts booked on statistic 43 are summed. Other statistics add 0, so StoneStat
        // stays exact even when the same week books several of them.
        s.AddToStat = [](int32_t stat, int32_t amount) { W.StoneStat += stat == 43 ? amount : 0; };
        // The kinds are looked up again for each SetUp, but the rows do not move, so case tables
        // built before a manual SetUp may already use them.
        Lumber = Kind(L"Lumber");
        Stones = Kind(L"Stones");
        Tools = Kind(L"Tools");
        Firewood = Kind(L"Firewood");
        Coal = Kind(L"Coal");
        // Index 0 is the coins and a negative index means the key was not found, so a usable good
        // has to be at least 1. A failed assertion here stops SetUp at once.
        ASSERT_GE(Lumber, 1);
        ASSERT_GE(Stones, 1);
        ASSERT_GE(Tools, 1);
        ASSERT_GE(Firewood, 1);
        ASSERT_GE(Coal, 1);
        // One test overwrites this global to get a known lifetime, so the value found here is put
        // back in TearDown.
        SavedLifetime = HouseLifetimeMonths;
    }
    // Takes the world apart in the order of its pointers: first the lists inside the buildings,
    // then the buildings, then the villagers and the templates they pointed at, and last the
    // service tables, which still hold the addresses of the containers. With no buildings left it
    // does nothing harmful a second time, which the manual calls of the case loops rely on.
    void TearDown() override
    {
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = Buildings[i];
            // These lists only point at villagers, and Villagers deletes them further down.
            // Emptying the lists without deleting keeps a villager from being freed through a
            // building first. BuildingItems is different: the items were made by the site's own
            // list, so they are deleted with it.
            b->Workers.ClearPointers();
            b->Inmates.ClearPointers();
            b->HumanBuilderAttached.ClearPointers();
            b->PreBuildCarriers.ClearPointers();
            b->BuildingItems.DeleteAllPointers();
        }
        Buildings.DeleteAllPointers();
        Villagers.DeleteAllPointers();
        Templates.clear();
        // Default tables have none of the stubs installed, so no later test can reach the
        // containers of this one through them.
        BuildingTickServicesTable = BuildingTickServices();
        BuildingServicesTable = BuildingServices();
        CityStockServicesTable = CityStockServices();
        HouseLifetimeMonths = SavedLifetime;
    }

    CProductionBuildingTemplate* MakeTemplate()
    {
        // The templates are held by unique_ptr, so growing the vector moves only the smart
        // pointers. The raw pointer handed out, which a building keeps in Template, stays valid
        // until TearDown clears the vector.
        Templates.push_back(std::make_unique<CProductionBuildingTemplate>());
        return Templates.back().get();
    }
    // A template of one production line with at most one input and up to two products.
    CProductionBuildingTemplate* LineTemplate(int32_t input, int32_t inputAmount, std::vector<std::pair<int32_t, int32_t>> products)
    {
        CProductionBuildingTemplate* t = MakeTemplate();
        // Two places are enough for the tests that add one or two workers; a test that needs
        // another number overwrites Slots before it runs the setup.
        t->Slots = 2;
        // The line is added even when there is neither input nor product. The setup gives worker
        // slots only to a building with a production line, so an empty line is not the same as
        // none.
        TemplateProductionLine* line = t->ProductionLines.AddNew();
        // A negative input means no upkeep entry at all. Index 0 is a real input, the coins, so
        // the check must let it through.
        if (input >= 0) {
            ResourceAmount* a = line->UpkeepPerWorker.AddNew();
            a->ResourceId = input;
            a->Amount = inputAmount;
        }
        for (auto& p : products) {
            ResourceAmount* a = line->ProductionPerWorker.AddNew();
            a->ResourceId = p.first;
            a->Amount = p.second;
        }
        return t;
    }
    // A template of `stages` construction stages of 1.5 days each.
    CProductionBuildingTemplate* StagedTemplate(int stages)
    {
        CProductionBuildingTemplate* t = MakeTemplate();
        // The timed stages are the inner list of one outer entry. Adding an outer entry for each
        // stage instead would leave that inner list with a single stage.
        TemplateBuildingStage* first = t->BuildingStages.AddNew();
        for (int i = 0; i < stages; i++) {
            first->Stages.AddNew()->Duration = 1.5f;
        }
        // Completion reports this name through EnableRequirementInList, where W.Enabled records
        // it; a completion test can thus see both that the call came and how often.
        wcscpy(t->SettingRequirement, L"HasHouse");
        return t;
    }
    // Adds a building to the list that the tick service sees. It is complete unless a state is
    // given, so production tests skip construction. The house flag is derived from the type, 0 to
    // 4 or 84, and the second argument of the update has to match it: 1 for a house, 0 for the
    // rest.
    CMVOrvaneProductionBuilding* Make(int32_t type, CProductionBuildingTemplate* t, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = type;
        b->IsHouse = ((type >= 0 && type <= 4) || type == 84) ? 1 : 0;
        b->Template = t;
        b->BuildingState = state;
        return b;
    }
    // Adds a villager to the list the tick service sees, waiting and therefore free to be chosen
    // for a job. Age decides much in these tests: 200 passes as an adult, while 100 is too young
    // to carry or to wear a hat. Villagers owns the result.
    CMVOrvaneHuman* Villager(int32_t age, int32_t profession, const qeFloat3& at = qeFloat3(0, 0, 0))
    {
        CMVOrvaneHuman* v = Villagers.Add(new CMVOrvaneHuman);
        v->Age = age;
        v->Profession = profession;
        v->AIState = EHMN_AIS_Wait;
        v->Position = at;
        return v;
    }
    // Sets all three flags at once, so passing false clears what an earlier call left. The flags
    // then stay as they are: each further update with the same flags counts as another new day,
    // week or month, which the tests with month loops make use of.
    void Pulses(bool day, bool week, bool month)
    {
        W.Calendar.NewDay = day ? 1 : 0;
        W.Calendar.NewWeek = week ? 1 : 0;
        W.Calendar.NewMonth = month ? 1 : 0;
    }

    std::unique_ptr<CMVOrvanePlayer> City;
    // Points into City. SetUp makes a new City and must set this again in the same go, or it would
    // point into the one just destroyed.
    CMVOrvaneResources* Stock = nullptr;   // the city's stock
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    CContainer<CMVOrvaneHuman> Villagers{ 8, 8 };
    std::vector<std::unique_ptr<CProductionBuildingTemplate>> Templates;
    int32_t Lumber = -1, Stones = -1, Tools = -1, Firewood = -1, Coal = -1;
    float SavedLifetime = 0.0f;
};

const int32_t WORKSHOP = 18;                   // a type of the construction and essential goods groups

// Production ----------------------------------------------------------------------------------------

TEST_F(BuildingTick, TheProductionWeekConsumesItsInputsAndMakesItsProductsWithinTheStockLimit)
{
    // One row is one week of a single building. What is held and what is in the stock are separate
    // columns because the line consumes only delivered goods; the stock decides merely which
    // shortage is reported.
    struct Case {
        const char* What;
        int32_t WorkerDays;
        float   Efficiency;
        bool    HasInput;                      // 36 lumber per worker and year
        bool    HasProduct;                    // 72 stones per worker and year
        float   Held;                          // lumber delivered to the building
        float   LumberInStock;
        float   StonesInStock;
        int32_t StonesLimit;
        float   LumberLeft;
        float   StonesMade;
        int32_t Status;
    };
    // The base figures are a full year of worker-days, 360 of 360, which needs 36 lumber and makes
    // 72 stones. With 7.2 delivered the rate is 7.2 / 36 = 0.2, so 72 x 0.2 = 14.4 stones. With 64
    // of 100 in the stock there is room for 36, half of 72, so only 18 lumber is used. Status 2
    // appears when the stock has no lumber either, 4 when it has some that was not delivered; half
    // the inputs raise no status.
    const Case cases[] = {
        { "a year's worker-days and every input", 360, 100, true, true, 36, 0, 0, 100000, 0, 72, 0 },
        { "no worker-days: nothing is needed, nothing made", 0, 100, true, true, 36, 0, 0, 100000, 36, 0, 0 },
        { "half the inputs: half the rate", 360, 100, true, true, 18, 0, 0, 100000, 0, 36, 0 },
        { "a fifth of the inputs, none in the stock", 360, 100, true, true, 7.2f, 0, 0, 100000, 0, 14.4f, 2 },
        { "no input delivered, the stock has it", 360, 100, true, true, 0, 100, 0, 100000, 0, 0, 4 },
        { "no input anywhere", 360, 100, true, true, 0, 0, 0, 100000, 0, 0, 2 },
        { "the product already over its limit", 360, 100, true, true, 36, 0, 200, 100, 36, 0, 0 },
        { "room for half the product", 360, 100, true, true, 36, 0, 64, 100, 18, 36, 0 },
        { "no inputs: made at the full rate", 360, 100, false, true, 0, 0, 0, 100000, 0, 72, 0 },
        { "no products: the inputs are still used", 360, 100, true, false, 36, 0, 0, 100000, 0, 0, 0 },
        { "half the efficiency: half the need and half the product", 360, 50, true, true, 36, 0, 0, 100000, 0, 36, 0 },
    };
    for (const Case& c : cases) {
        // Each row gets a new city, or the goods, limits and worker-days of the row before would
        // add to its results. It pairs with the TearDown at the end of the loop body.
        SetUp();
        CProductionBuildingTemplate* t = LineTemplate(c.HasInput ? Lumber : -1, 36,
                                                      c.HasProduct ? std::vector<std::pair<int32_t, int32_t>>{ { Stones, 72 } }
                                                                   : std::vector<std::pair<int32_t, int32_t>>{});
        CMVOrvaneProductionBuilding* b = Make(WORKSHOP, t);
        SetupBuildingFromTemplate(b);
        // Efficiency and worker-days are written after the setup, so the values of the row are the
        // ones the week works with.
        b->Efficiency = c.Efficiency;
        b->WorkerDays = c.WorkerDays;
        if (c.Held > 0) {
            AddItemToInventory(&b->Inventory, Lumber, c.Held);
        }
        Stock->AddResourcePlain(Lumber, c.LumberInStock);
        Stock->AddResourcePlain(Stones, c.StonesInStock);
        Stock->GetStock(Stones)->Limit = c.StonesLimit;
        // Only the week is new. A new day as well would add the day's count of workers to
        // WorkerDays before production reads it.
        Pulses(false, true, false);
        UpdateCityProductionBuilding(b, 0);
        EXPECT_NEAR(c.LumberLeft, GetInventoryQuantity(&b->Inventory, Lumber), 0.01f) << c.What;
        EXPECT_NEAR(c.StonesMade, GetInventoryQuantity(&b->ExportInventory, Stones), 0.01f) << c.What;
        // Products go to the building's export goods. The city's stock must not change in the
        // production week, since the goods reach it only when someone carries them.
        EXPECT_NEAR(c.StonesInStock, Stock->GetResourceQuantity(Stones), 0.01f) << c.What << ": the products wait for carriers";
        EXPECT_EQ(c.Status, b->ProductionStatus) << c.What;
        EXPECT_EQ(c.StonesMade >= 1.0f ? 1 : 0, b->HasOutput) << c.What;
        EXPECT_EQ(0, b->WorkerDays) << c.What << ": the week starts a new count";
        TearDown();
    }
}

// Shows that the limit check is strict. At exactly 100 of 100 the line runs: the stones have no
// room and none are made, yet the 36 lumber is used and the 10 tools come out. At 101 the whole
// line stands still, so the lumber stays and the tools are not made either, although they are far
// from their own limit.
TEST_F(BuildingTick, TwoProductsTheFirstAtItsLimitStillMakeTheSecond)
{
    for (bool overLimit : { false, true }) {
        SetUp();
        CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(Lumber, 36, { { Stones, 72 }, { Tools, 10 } }));
        SetupBuildingFromTemplate(b);
        b->WorkerDays = 360;
        AddItemToInventory(&b->Inventory, Lumber, 36);
        Stock->GetStock(Stones)->Limit = 100;
        Stock->AddResourcePlain(Stones, overLimit ? 101.0f : 100.0f);
        Pulses(false, true, false);
        UpdateCityProductionBuilding(b, 0);
        if (!overLimit) {
            EXPECT_NEAR(0.0f, GetInventoryQuantity(&b->Inventory, Lumber), 0.01f) << "exactly at the limit";
            EXPECT_NEAR(0.0f, GetInventoryQuantity(&b->ExportInventory, Stones), 0.01f);
            EXPECT_NEAR(10.0f, GetInventoryQuantity(&b->ExportInventory, Tools), 0.01f);
        } else {
            EXPECT_NEAR(36.0f, GetInventoryQuantity(&b->Inventory, Lumber), 0.01f) << "over the limit: nothing used";
            EXPECT_EQ(0u, b->ExportInventory.ElementNum());
        }
        TearDown();
    }
}

// Input 0 is the coins, which nobody carries to the building: the week takes them straight from
// the city stock. Two workers over seven new days make 14 worker-days, and 52 x 14 / 360 is about
// 2.02 coins paid and as many stones made.
TEST_F(BuildingTick, CoinsAreTakenFromTheCityAndTheWorkerDaysCountEveryDay)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(0, 52, { { Stones, 52 } }));
    CMVOrvaneHuman* a = Villager(200, 0);
    CMVOrvaneHuman* c = Villager(200, 0);
    b->Workers.Add(a);
    b->Workers.Add(c);
    // The link has to point back at the building. The check on a new day drops workers whose
    // WorkBuilding is another one, and then no worker-days would be counted.
    a->WorkBuilding = c->WorkBuilding = b;
    SetupBuildingFromTemplate(b);
    Stock->AddResourcePlain(0, 100.0f);
    for (int day = 0; day < 7; day++) {
        // Days without a new week only collect worker-days. Production reads and clears the sum on
        // the week, which comes separately below, so that the seventh day is not counted twice.
        Pulses(true, false, false);
        UpdateCityProductionBuilding(b, 0);
    }
    EXPECT_EQ(14, b->WorkerDays);
    EXPECT_EQ(0, b->IdleDays);
    Pulses(false, true, false);
    UpdateCityProductionBuilding(b, 0);
    // 14 worker-days of 52 coins a worker-year: 52 x 14 / 360.
    EXPECT_NEAR(100.0f - 52.0f * 14.0f / 360.0f, Stock->GetResourceQuantity(0), 0.01f);
    EXPECT_NEAR(52.0f * 14.0f / 360.0f, GetInventoryQuantity(&b->ExportInventory, Stones), 0.01f);
}

// The switch stops the week before it reads the worker-days. They stay at 360 instead of being
// cleared, and no product appears although the line needs no input.
TEST_F(BuildingTick, ThePausedSwitchStopsProduction)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(-1, 0, { { Stones, 72 } }));
    SetupBuildingFromTemplate(b);
    b->WorkerDays = 360;
    b->ProductionRunning = 0;
    SoundEmitterSphere point;
    point.Enabled = 1;
    // The point lives on this test's stack. The building must let go of it before the test
    // returns, because TearDown handles the building after the point is gone.
    b->SoundPoint = &point;
    Pulses(true, true, false);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(0u, b->ExportInventory.ElementNum());
    EXPECT_EQ(360, b->WorkerDays);
    EXPECT_EQ(0, point.Enabled) << "a paused building falls silent";
    // Running again, its point sounds from the next day's work on.
    b->ProductionRunning = 1;
    Pulses(true, false, false);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(1, point.Enabled);
    b->SoundPoint = nullptr;
}

// The request depends on the workers present, so they are added before the setup, which works the
// entry out. Holding 60 against a request of 56 is then enough for the entry to count as satisfied
// after the next refresh.
TEST_F(BuildingTick, TheSupplyRequestAsksForTwoWeeksOfInput)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(Lumber, 360, { { Stones, 72 } }));
    for (int i = 0; i < 2; i++) {
        CMVOrvaneHuman* v = Villager(200, 0);
        v->WorkBuilding = b;
        b->Workers.Add(v);
    }
    Stock->AddResourcePlain(Lumber, 100.0f);
    SetupBuildingFromTemplate(b);
    ASSERT_EQ(1u, b->UpkeepEntries.ElementNum());
    // 720 a year for the two workers, times two workers, for 14 of 360 days: 56.
    EXPECT_EQ(720, b->UpkeepEntries[0]->YearlyCurrent);
    EXPECT_EQ(56, b->UpkeepEntries[0]->RequestQuantity);
    // One setup makes one refresh. A higher count would mean the setup works the production out
    // more than once.
    EXPECT_EQ(1, b->RefreshCount);
    EXPECT_EQ(1, b->ProductionRefreshed);
    AddItemToInventory(&b->Inventory, Lumber, 60.0f);
    RefreshCityProductionBuildingProduction(b);
    EXPECT_EQ(1, b->UpkeepEntries[0]->Satisfied);
}

// The caravan trades in passes until the stock is at the target or its budget is used up. From 10
// lumber it goes to 30 and then 50 in two purchases of 20, and from 90 to 70 and 50 in two sales.
// A stock already at 50 trades nothing, but the caravan still counts as sent.
TEST_F(BuildingTick, ACaravanKeepsAStockAtItsTargetBuyingBelowAndSellingAbove)
{
    BuildingTickServicesTable.ListPrice = [](int32_t) { return 2.0f; };
    struct Case {
        float Stock;
        float After;                           // share = 100 x 0.2 / 1 slot = 20 a pass
        float CoinsAfter;
    };
    // 1000 coins; buying 20 costs 40, selling 20 brings 20 x 2 x (1 - 0.1 fee) = 36.
    const Case cases[] = { { 10.0f, 50.0f, 1000.0f - 40.0f - 40.0f }, { 90.0f, 50.0f, 1000.0f + 36.0f + 36.0f },
                           { 50.0f, 50.0f, 1000.0f } };
    for (const Case& c : cases) {
        SetUp();
        // SetUp has just replaced the services table, so the price has to be installed after it,
        // for each row again.
        BuildingTickServicesTable.ListPrice = [](int32_t) { return 2.0f; };
        CMVOrvaneProductionBuilding* post = Make(10, LineTemplate(-1, 0, {}));
        CMVOrvaneHuman* trader = Villager(200, 0);
        trader->WorkBuilding = post;
        // A post without workers sends no caravan, so the trader is a condition of the trade, not
        // decoration.
        post->Workers.Add(trader);
        SetTradeDealSlotCount(&post->TradeDeals, 1);
        post->TradeDeals.DealSlots[0]->Resource = Lumber;
        post->TradeDeals.DealSlots[0]->Target = 50.0f;
        post->TradeDeals.DealInterval = 30;
        // The days already equal the interval, so the caravan is due on this very day. That
        // DealDays is 0 afterwards shows the interval starting again.
        post->TradeDeals.DealDays = 30;
        Stock->AddResourcePlain(0, 1000.0f);
        Stock->AddResourcePlain(Lumber, c.Stock);
        Pulses(true, false, false);
        UpdateCityProductionBuilding(post, 0);
        EXPECT_EQ(0, post->TradeDeals.DealDays) << c.Stock;
        EXPECT_NEAR(c.After, Stock->GetResourceQuantity(Lumber), 0.01f) << c.Stock;
        EXPECT_NEAR(c.CoinsAfter, Stock->GetResourceQuantity(0), 0.01f) << c.Stock;
        TearDown();
    }
}

// A caravan pays and earns its coins as the city's coins change everywhere else: booked in
// the coin's month, the no-coins notice raised or cleared, and held at 100000 in creative mode.
TEST_F(BuildingTick, ACaravansCoinsAreBookedNoticedAndHeldLikeEveryOtherPayment)
{
    // Static, because the two stubs that fill it capture nothing. It therefore outlives a row and
    // has to be cleared by hand before the update that is measured.
    static std::vector<std::pair<char, int32_t>> notices;   // 'r' raised, 'c' cleared
    struct Case {
        const char* What;
        int32_t     Mode;
        float       Coins, Lumber;
        float       CoinsAfter, In, Out;
        std::vector<std::pair<char, int32_t>> Notices;
    };
    // Selling 20 brings 36 a pass, buying 20 costs 40 (see the case above). Creative mode
    // keeps the goods as they are, so the caravan trades every pass of its budget of 100.
    const std::pair<char, int32_t> cleared{ 'c', STOCK_NOTE_NO_MONEY }, raised{ 'r', STOCK_NOTE_NO_MONEY };
    // The empty purse gets two sales of 36, which makes 72 coins and clears the notice twice. The
    // 80 coins pay for two purchases of 40; the first leaves 40 and raises nothing, the second
    // leaves 0 and raises the notice once. In creative mode the stock does not move towards the
    // target, so all five passes of 20 run: 5 x 36 = 180 in, or 5 x 40 = 200 out.
    const Case cases[] = {
        { "a sale with an empty purse", 0, 0.0f, 90.0f, 72.0f, 72.0f, 0.0f, { cleared, cleared } },
        { "a purchase that spends every coin", 0, 80.0f, 10.0f, 0.0f, 0.0f, 80.0f, { raised } },
        { "a sale in creative mode", 2, 1000.0f, 90.0f, 100000.0f, 180.0f, 0.0f,
          { cleared, cleared, cleared, cleared, cleared } },
        { "a purchase in creative mode", 2, 1000.0f, 10.0f, 100000.0f, 0.0f, 200.0f, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        // The stub can only read a static, and a static's initialiser runs just once, so the mode
        // is assigned separately for each row.
        static int32_t mode;
        mode = c.Mode;
        CityStockServicesTable.GameMode = [] { return mode; };
        CityStockServicesTable.RaiseNotification = [](int32_t row) { notices.push_back({ 'r', row }); };
        CityStockServicesTable.ClearNotification = [](int32_t row) { notices.push_back({ 'c', row }); };
        BuildingTickServicesTable.ListPrice = [](int32_t) { return 2.0f; };
        CMVOrvaneProductionBuilding* post = Make(10, LineTemplate(-1, 0, {}));
        CMVOrvaneHuman* trader = Villager(200, 0);
        trader->WorkBuilding = post;
        post->Workers.Add(trader);
        SetTradeDealSlotCount(&post->TradeDeals, 1);
        post->TradeDeals.DealSlots[0]->Resource = Lumber;
        post->TradeDeals.DealSlots[0]->Target = 50.0f;
        post->TradeDeals.DealInterval = 30;
        post->TradeDeals.DealDays = 30;
        // The quantities are written directly instead of being added through the stock. That way
        // the month's books contain the caravan's own payments and nothing from the preparation.
        Stock->GetStock(0)->Quantity = c.Coins;
        Stock->GetStock(Lumber)->Quantity = c.Lumber;
        notices.clear();
        Pulses(true, false, false);
        UpdateCityProductionBuilding(post, 0);
        EXPECT_NEAR(c.CoinsAfter, Stock->GetResourceQuantity(0), 0.01f);
        ResourceMonthStats* month = Stock->CurrentMonth(0);
        // Without a month record there is nowhere to book the coins, so the test stops here rather
        // than reading through a null pointer.
        ASSERT_NE(nullptr, month);
        EXPECT_NEAR(c.In, month->In, 0.01f);
        EXPECT_NEAR(c.Out, month->Out, 0.01f);
        EXPECT_NEAR(c.CoinsAfter, month->End, 0.01f);
        // Trading lumber may raise or clear notices of its own. Only those of the coins are
        // compared, in the order in which they came.
        std::vector<std::pair<char, int32_t>> coinNotices;
        for (const auto& n : notices) {
            if (n.second == STOCK_NOTE_NO_MONEY) {
                coinNotices.push_back(n);
            }
        }
        EXPECT_EQ(c.Notices, coinNotices);
        TearDown();
    }
}

// The bookings say 3 and 2, but only one villager is really on the way in each direction, and the
// new day corrects the counts to that. A villager counts by its next state as well as by its
// current one: the first has the job ahead of it, the last is already doing it. The child in the
// same state is not counted, or the outgoing number would be 2.
TEST_F(BuildingTick, BookedCarriersAreCountedDownToTheVillagersStillOnTheirWay)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(-1, 0, {}));
    b->OutgoingCarriers = 3;
    b->IncomingCarriers = 2;
    CMVOrvaneHuman* taking = Villager(200, 0);
    taking->AIActionObject = b;
    taking->AINextState = EHMN_AIS_TakeResourceFromWorkPlace;
    CMVOrvaneHuman* child = Villager(100, 0);
    child->AIActionObject = b;
    child->AIState = EHMN_AIS_TakeResourceFromWorkPlace;
    CMVOrvaneHuman* bringing = Villager(200, 0);
    bringing->AIActionObject = b;
    bringing->AIState = EHMN_AIS_TakeResourceFromStockForWorkPlace;
    Pulses(true, false, false);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(1, b->OutgoingCarriers);
    EXPECT_EQ(1, b->IncomingCarriers);
}

// Construction --------------------------------------------------------------------------------------

TEST_F(BuildingTick, StagesFollowTheDayLengthAndTheLastOneCompletesTheBuilding)
{
    // State 7 is the state of the timed stages, and type 1 makes this a house, so the updates
    // below pass 1. The site starts right in its stages and needs neither clearing nor deliveries.
    CMVOrvaneProductionBuilding* b = Make(1, StagedTemplate(3), 7);
    CMVOrvaneHuman* builder = Villager(200, 0);
    builder->AIActionObject = b;
    b->HumanBuilderAttached.Add(builder);
    b->StageTimer = 30.0f;                     // 1.5 days of 20 seconds, as creation sets it
    W.Step = 10.0f;
    LogCapture log;
    // Three ticks of 10 seconds bring the timer from 30 to 0, and the fourth moves on to stage 1
    // and winds the timer up again. Ticks 5 to 7 use up the second 30 seconds, and tick 8 reaches
    // stage 2. That is the last stage, and it completes the building on arrival; its own duration
    // is not waited for.
    const int32_t expectedStage[] = { 0, 0, 0, 1, 1, 1, 1, 2 };
    for (int tick = 0; tick < 8; tick++) {
        UpdateCityProductionBuilding(b, 1);
        EXPECT_EQ(expectedStage[tick], b->CurrentStage) << "tick " << tick + 1;
        EXPECT_EQ(tick < 7 ? 7 : BUILDING_STATE_COMPLETE, b->BuildingState) << "tick " << tick + 1;
    }
    EXPECT_FLOAT_EQ(1.0f, b->BuildProgress);
    // Completion lets the builder go from both sides: the site's list forgets it and its own
    // action object is cleared. It is then waiting and can be chosen for another job.
    EXPECT_EQ(0u, b->HumanBuilderAttached.ElementNum());
    EXPECT_EQ(nullptr, builder->AIActionObject);
    EXPECT_EQ(EHMN_AIS_Wait, builder->AIState);
    ASSERT_EQ(1u, W.Enabled.size());
    EXPECT_EQ(L"HasHouse", W.Enabled[0]);
    EXPECT_EQ(1, W.Recounts);
    EXPECT_EQ(std::vector<int32_t>{ 0 }, W.Achievements);   // the first house
    EXPECT_EQ(1, log.Count("BuildingFullCompleted:1 ID:"));
    // One more update of the finished building, to show that the completion step, with its unlocks
    // and its recount of the storage, does not run again.
    UpdateCityProductionBuilding(b, 1);
    EXPECT_EQ(1, log.Count("BuildingFullCompleted:1 ID:")) << "completion happens once";
}

// Each tick moves the site by at most one state. With no trees to clear and no items to deliver it
// passes through 3, 4 and 5 in single steps and then stays in 6, where it waits for a builder,
// which is why 6 stands twice in the list.
TEST_F(BuildingTick, ASiteGoesFromClearingThroughCarriersAndBuildersToItsStages)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, StagedTemplate(1), 2);
    const int32_t states[] = { 3, 4, 5, 6, 6 };
    for (int tick = 0; tick < 5; tick++) {
        UpdateCityProductionBuilding(b, 0);
        EXPECT_EQ(states[tick], b->BuildingState) << "tick " << tick + 1 << ": an empty site needs nothing carried";
    }
    CMVOrvaneHuman* builder = Villager(200, 0);
    builder->AIActionObject = b;
    // The builder is not merely assigned but already building. That is what lets the site leave
    // state 6.
    builder->AIState = EHMN_AIS_Builiding;
    b->HumanBuilderAttached.Add(builder);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(BUILDING_STATE_COMPLETE, b->BuildingState) << "one stage: complete when building starts";
}

// The rows with equal numbers are the states a pause holds: 4 and 9, where goods are requested,
// and 6, where builders are awaited. States 2, 3 and 5 still move on, so trees already being
// cleared and loads already on their way are not wasted. A builder at work is attached in each
// row, so nothing but the pause can hold state 6.
TEST_F(BuildingTick, WhilePausedRequestsAndBuildersWaitButClearingAndDeliveriesGoOn)
{
    struct Case {
        int32_t State, Expected;
    };
    const Case cases[] = { { 2, 3 }, { 3, 4 }, { 4, 4 }, { 5, 6 }, { 6, 6 }, { 9, 9 } };
    for (const Case& c : cases) {
        // The rows share one world here. The sites stand side by side until TearDown, which does
        // no harm because each update names its own building.
        CMVOrvaneProductionBuilding* b = Make(WORKSHOP, StagedTemplate(2), c.State);
        b->Paused = 1;
        CMVOrvaneHuman* builder = Villager(200, 0);
        builder->AIActionObject = b;
        builder->AIState = EHMN_AIS_Builiding;
        b->HumanBuilderAttached.Add(builder);
        UpdateCityProductionBuilding(b, 0);
        EXPECT_EQ(c.Expected, b->BuildingState) << "state " << c.State;
    }
}

// What counts is the missing part, 12 - 5 = 7. With 6.9 in the stock no one is sent at all, not
// even for a partial load; at 7.0 a single carrier is booked for exactly the 7. The second half
// shows the way back when that booking is lost.
TEST_F(BuildingTick, AnItemIsRequestedOnlyWhenTheStockCoversWhatIsMissing)
{
    // The carrier needs a place to fetch the goods from. Without a complete store in the list
    // there would be no target building for its way.
    CMVOrvaneProductionBuilding* store = Make(11, nullptr);
    store->Position = qeFloat3(40, 0, 40);
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, StagedTemplate(2), 4);
    BuildingItem* item = b->BuildingItems.AddNew();
    item->ResourceKind = Lumber;
    item->Required = 12;
    item->Delivered = 5;
    CMVOrvaneHuman* carrier = Villager(200, 1, qeFloat3(41, 0, 40));
    Stock->AddResourcePlain(Lumber, 6.9f);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(4, b->BuildingState) << "6.9 planks do not cover 7";
    EXPECT_EQ(nullptr, item->Carrier);
    Stock->AddResourcePlain(Lumber, 0.1f);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(5, b->BuildingState);
    EXPECT_EQ(carrier, item->Carrier);
    EXPECT_EQ(7, carrier->CarryQuantity);
    EXPECT_EQ(Lumber, carrier->CarrySort);
    EXPECT_EQ(EHMN_AIS_GoToWork, carrier->AIState);
    EXPECT_EQ(b, carrier->AIActionObject);
    // The booking gives the carrier two places: the store as the target to walk to first, and the
    // site as its action object, which ties it to this job. The next state tells it what to do on
    // arrival.
    EXPECT_EQ(store, carrier->TargetBuilding);
    EXPECT_EQ(EHMN_AIS_TakeResourceFromStock, carrier->AINextState);
    ASSERT_EQ(1u, b->PreBuildCarriers.ElementNum());
    EXPECT_STREQ(L"Walk1", carrier->AnimationName);   // it sets off at once

    // The carrier is taken off the job elsewhere: the site asks again.
    carrier->AIActionObject = nullptr;
    LogCapture log;
    UpdateCityProductionBuilding(b, 0);
    // State 9 is the request made again after a failure. The site drops the lost carrier here and
    // books no new one in the same update.
    EXPECT_EQ(9, b->BuildingState);
    EXPECT_EQ(0u, b->PreBuildCarriers.ElementNum());
    EXPECT_TRUE(log.Contains("Warning! UpdateCityProductionBuildingPredBuilding PreBuildCarrier error"));
    // The villager must be waiting again to be eligible. The next update then books the same one,
    // and the site returns to state 5, from where it goes on as usual.
    carrier->AIState = EHMN_AIS_Wait;
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(5, b->BuildingState);
    EXPECT_EQ(carrier, item->Carrier);
}

// The tick and the houses -----------------------------------------------------------------------------

TEST_F(BuildingTick, EachPassRunsOnlyItsOwnBuildings)
{
    // A complete house and a complete workshop without templates: their updates have little to do,
    // but each update adds the frame step to LifeTime, and that shows which pass reached which
    // building.
    CMVOrvaneProductionBuilding* house = Make(1, nullptr);
    CMVOrvaneProductionBuilding* workshop = Make(WORKSHOP, nullptr);
    W.Step = 2.0f;
    // The starting values are read instead of being taken as 0, so the test says nothing about the
    // age a new building begins with.
    const float houseStart = house->LifeTime, workshopStart = workshop->LifeTime;
    UpdateCityBuildings(&Buildings, 0);
    EXPECT_FLOAT_EQ(houseStart, house->LifeTime);
    EXPECT_FLOAT_EQ(workshopStart + 2.0f, workshop->LifeTime);
    UpdateCityBuildings(&Buildings, 1);
    EXPECT_FLOAT_EQ(houseStart + 2.0f, house->LifeTime);
    EXPECT_FLOAT_EQ(workshopStart + 2.0f, workshop->LifeTime);
}

// The pass's order: the flagged buildings first in list order, then the others from a
// drawn start, forwards (r = 0) or backwards (r = 1), wrapping round. The visit order is
// read from the frame step each update asks for, which counts up.
TEST_F(BuildingTick, ThePassUpdatesTheFlaggedBuildingsFirstThenARotationFromADrawnStart)
{
    // Counts the requests for the frame step. Static, as the stub installed below captures
    // nothing.
    static float Calls;
    // In the second row building 2 is flagged and goes first. The others run backwards from 3: 3,
    // then 2, which is skipped because it has had its turn, then 1, 0 and, wrapping round, 4. A
    // flagged index of -1 means that no building is flagged.
    struct Case { int32_t Count; int32_t Flagged; int32_t R; int32_t Start; std::vector<int32_t> Order; } cases[] = {
        { 5, 2, 0, 3, { 2, 3, 4, 0, 1 } },
        { 5, 2, 1, 3, { 2, 3, 1, 0, 4 } },
        { 5, -1, 0, 0, { 0, 1, 2, 3, 4 } },
        { 5, -1, 1, 0, { 0, 4, 3, 2, 1 } },
        { 5, 4, 1, 4, { 4, 3, 2, 1, 0 } },     // the start is the flagged one: it is not run twice
        { 1, -1, 1, 0, { 0 } },
        { 1, 0, 0, 0, { 0 } },                 // a lone flagged building: once, in the first step
    };
    for (const Case& c : cases) {
        SetUp();
        Calls = 0.0f;
        for (int32_t i = 0; i < c.Count; i++) {
            Make(WORKSHOP, nullptr)->Priority = i == c.Flagged ? 1 : 0;
        }
        // A seed whose first two draws give the case's direction and start.
        uint32_t seed = 1;
        // The sequence of rand differs between C libraries, so no seed is written into the table;
        // the loop looks for one that suits. The pass makes the same two draws in the same order,
        // first the direction modulo 2, then the start modulo the number of buildings.
        for (;; seed++) {
            srand(seed);
            const int32_t r = rand() % 2;
            if (r == c.R && rand() % c.Count == c.Start) {
                break;
            }
        }
        // Once each: with a step of 1 every building has lived 1 more.
        W.Step = 1.0f;
        std::vector<float> lived;
        for (int32_t i = 0; i < c.Count; i++) {
            lived.push_back(Buildings[i]->LifeTime);
        }
        // Seeding again rewinds the generator to the two draws just checked. Without it the pass
        // would go on with the numbers after them and take another order.
        srand(seed);
        UpdateCityBuildings(&Buildings, 0);
        for (int32_t i = 0; i < c.Count; i++) {
            EXPECT_FLOAT_EQ(lived[i] + 1.0f, Buildings[i]->LifeTime) << "building " << i << " of " << c.Count;
        }
        // The order: the same draws, with a step that counts up.
        BuildingTickServicesTable.FrameStep = [] { return Calls += 1.0f; };
        srand(seed);
        UpdateCityBuildings(&Buildings, 0);
        std::vector<std::pair<float, int32_t>> visits;
        for (int32_t i = 0; i < c.Count; i++) {
            visits.push_back({ Buildings[i]->LifeTime, i });
        }
        std::sort(visits.begin(), visits.end());
        std::vector<int32_t> order;
        for (auto& v : visits) {
            order.push_back(v.second);
        }
        EXPECT_EQ(c.Order, order) << c.Count << " buildings, r " << c.R << ", start " << c.Start;
        TearDown();
    }
}

// Every building takes its template's values again, in list order; one without a
// template keeps what it has.
TEST_F(BuildingTick, RefreshingFromTheTemplatesGivesEveryBuildingItsTemplatesSlots)
{
    CProductionBuildingTemplate* t = LineTemplate(-1, 0, {});
    t->Slots = 3;
    CMVOrvaneProductionBuilding* a = Make(WORKSHOP, t);
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, t);
    CMVOrvaneProductionBuilding* none = Make(WORKSHOP, nullptr);
    // The bonus belongs to the building and survives the refresh: this one gets 4 + 2 = 6 places
    // where its twin gets 4.
    b->WorkerSlotsBonus = 2;
    for (CMVOrvaneProductionBuilding* x : { a, b, none }) {
        // A number that no template gives. Any building still at 9 after the refresh was left
        // alone, which must be true only of the one without a template.
        x->MaxWorkers = 9;
    }
    t->Slots = 4;                              // the template changed while the town stands
    RefreshAllBuildingsFromTemplates(&Buildings);
    EXPECT_EQ(4, a->MaxWorkers);
    EXPECT_EQ(6, b->MaxWorkers);
    EXPECT_EQ(9, none->MaxWorkers);
    RefreshAllBuildingsFromTemplates(nullptr);  // no list: nothing to do
}

// Two rules of the daily check. A worker whose profession is not the building's is removed and
// loses its workplace; one who meanwhile works elsewhere is only struck off this list. The first
// update, without a new day, shows that the check is not made on every tick.
TEST_F(BuildingTick, OnANewDayWorkersOfAnotherProfessionOrBuildingLeave)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(-1, 0, {}));
    CMVOrvaneProductionBuilding* other = Make(WORKSHOP, nullptr);
    b->WorkerProfession = 3;
    CMVOrvaneHuman* stays = Villager(200, 3);
    CMVOrvaneHuman* wrongTrade = Villager(200, 4);
    CMVOrvaneHuman* elsewhere = Villager(200, 3);
    stays->WorkBuilding = b;
    wrongTrade->WorkBuilding = b;
    elsewhere->WorkBuilding = other;
    for (CMVOrvaneHuman* v : { stays, wrongTrade, elsewhere }) {
        b->Workers.Add(v);
    }
    Pulses(false, false, false);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_EQ(3u, b->Workers.ElementNum()) << "only on a new day";
    Pulses(true, false, false);
    UpdateCityProductionBuilding(b, 0);
    ASSERT_EQ(1u, b->Workers.ElementNum());
    EXPECT_EQ(stays, b->Workers[0]);
    EXPECT_EQ(nullptr, wrongTrade->WorkBuilding);
}

// The months are counted by the new-month flag, which stays set, so each update is one month. Age
// 9 becomes 10 and reaches the collapse age, which starts a collapse of three months; the removal
// comes with the third month after that. A burnt house takes six months and loses its goods at
// once.
TEST_F(BuildingTick, ACollapsingHouseGoesAtTheThirdMonthAndABurntOneAtTheSixth)
{
    CMVOrvaneProductionBuilding* ageing = Make(2, nullptr);
    ageing->Ageing = 1;
    ageing->AgeMonths = 9;
    ageing->CollapseAfterMonths = 10;
    // Set by hand because the collapse age is worked out again from this value. TearDown puts the
    // former one back.
    HouseLifetimeMonths = 432.0f;
    Pulses(false, false, true);
    UpdateCityProductionBuilding(ageing, 1);
    EXPECT_EQ(1, ageing->Collapsing);
    EXPECT_EQ(3, ageing->CollapseLength);
    EXPECT_EQ(432, ageing->CollapseAfterMonths) << "432.25 floored";
    for (int month = 1; month <= 3; month++) {
        EXPECT_TRUE(W.Removed.empty()) << "month " << month;
        UpdateCityProductionBuilding(ageing, 1);
    }
    ASSERT_EQ(1u, W.Removed.size());
    EXPECT_EQ(ageing, W.Removed[0]);
    ASSERT_EQ(1u, W.Notes.size());
    EXPECT_EQ(L"houseCollapse", W.Notes[0]);

    // The stub only records a removal, so the first house is still in the list of buildings.
    // Clearing the record lets the second half start from nothing.
    W.Removed.clear();
    CMVOrvaneProductionBuilding* burnt = Make(3, nullptr);
    burnt->Ageing = 1;
    AddItemToInventory(&burnt->Inventory, Firewood, 5.0f);
    SetHouseBurnt(burnt);
    EXPECT_EQ(0u, burnt->Inventory.ElementNum());
    for (int month = 1; month <= 5; month++) {
        UpdateCityProductionBuilding(burnt, 1);
        EXPECT_TRUE(W.Removed.empty()) << "month " << month;
    }
    UpdateCityProductionBuilding(burnt, 1);
    ASSERT_EQ(1u, W.Removed.size());
    EXPECT_EQ(burnt, W.Removed[0]);
}

// The day's taxes of a house's inmates are also the month's taxes of their classes.
TEST_F(BuildingTick, AHousesDailyTaxesAreFiledInTheMonthOfEachInmatesClass)
{
    // The bonus raises the taxes of a citizen by a fifth, so a daily tax of 0.5 yields 0.6.
    W.Bonuses[L"GOLD_PER_CITIZEN_1"] = 0.2f;
    // The taxes are filed in the records of a year, and a new city has none. The test adds one and
    // releases it again at its end.
    AddClassNeedStatsYear(City.get());
    W.Calendar.Month = 5;
    CMVOrvaneProductionBuilding* h = Make(1, nullptr);
    const int32_t classes[] = { 2, 2, 3, 0 };   // a child (class 0) pays into no class's month
    for (int32_t c : classes) {
        CMVOrvaneHuman* v = Villager(200, 0);
        v->SocialClass = c;
        v->TaxesPerDay = 0.5f;
        h->Inmates.Add(v);
    }
    Pulses(true, false, false);
    UpdateCityProductionBuilding(h, 1);
    Pulses(false, false, false);
    UpdateCityProductionBuilding(h, 1);        // no new day: nothing more
    Pulses(true, false, false);
    UpdateCityProductionBuilding(h, 1);
    // Indexed by list, then year, then month. The list is the class less 2, so class 2 is list 0
    // and class 3 is list 1; index 0 in the middle is the only year, added above.
    const auto taxes = [&](int list, int month) {
        return ClassMonthTaxIncome(*(*City->ClassMonthlyNeedStats[list][0])[(uint32_t)month]);
    };
    // Two days times two villagers times 0.6 gives 2.4 for class 2, and the single villager of
    // class 3 gives 1.2. The update between the two days adds nothing, and month 4 stays empty
    // because the filing follows the calendar's month.
    EXPECT_NEAR(2 * 2 * 1.2f * 0.5f, taxes(0, 5), 0.001f);
    EXPECT_NEAR(2 * 1.2f * 0.5f, taxes(1, 5), 0.001f);
    EXPECT_FLOAT_EQ(0.0f, taxes(0, 4));
    ReleaseClassNeedStats(City.get());
}

TEST_F(BuildingTick, HousesCollectTheirInmatesTaxesDailyAndTheirOwnWeekly)
{
    W.Bonuses[L"GOLD_PER_CITIZEN_1"] = 0.2f;
    W.Bonuses[L"GOLD_PER_STONE_HOUSE"] = 18.0f;
    struct Case {
        int32_t Type;
        float   DayTaxes;                      // after one day
        float   WeekTotal;                     // the week's total after the week
        float   HouseTaxesLeft;
    };
    // Three inmates at 0.5 x 1.2 make 1.8 a day. The house's own tax of 18 is a yearly figure: 360
    // days of 7-day weeks are 51.42857 weeks, so a week brings 0.35.
    const Case cases[] = {
        { 3, 1.8f, 1.8f + 18.0f / 51.42857f, 18.0f / 51.42857f },
        { 1, 1.8f, 1.8f, 0.0f },               // types 0 and 1 pay no house tax
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp has replaced W, and the bonuses went with it, so they are set again for each row.
        W.Bonuses[L"GOLD_PER_CITIZEN_1"] = 0.2f;
        W.Bonuses[L"GOLD_PER_STONE_HOUSE"] = 18.0f;
        CMVOrvaneProductionBuilding* h = Make(c.Type, nullptr);
        for (int i = 0; i < 3; i++) {
            CMVOrvaneHuman* v = Villager(200, 0);
            v->SocialClass = 2;
            v->TaxesPerDay = 0.5f;
            h->Inmates.Add(v);
        }
        Villager(200, 0)->TaxesPerDay = 9.0f;  // not an inmate
        Pulses(true, false, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_NEAR(c.DayTaxes, h->InmateTaxes, 0.001f) << c.Type;
        // A new week without a new day, so the inmates' taxes are not collected a second time
        // before the week settles them.
        Pulses(false, true, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_NEAR(c.WeekTotal, W.WeekTaxes, 0.001f) << c.Type;
        EXPECT_NEAR(0.8f, h->InmateTaxes, 0.001f) << c.Type << ": the fraction carries over";
        EXPECT_NEAR(c.HouseTaxesLeft, h->HouseTaxes, 0.001f) << c.Type;
        TearDown();
    }
}

TEST_F(BuildingTick, ANewMonthGivesTheInmatesTheHatsOfTheirClassNearAClothesShop)
{
    // The update compares a building's type with the row of this key, so the test needs the row to
    // exist. If the table has none, one is added, and the number returned becomes the type of the
    // shop made below.
    int32_t shopType = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"ClothesShop");
    if (shopType < 0) {                        // the data tree has no clothes shop yet
        const wChar* const shopRow[] = { L"900", L"ClothesShop" };
        shopType = AddBaseRow(BUILDING_KIND_TABLE, shopRow, 2);
    }
    ASSERT_GE(shopType, 0);
    int32_t peasantHat = -1;                   // a Peasant man's hat, worn by a Laborer
    // Column 10 holds the group a hat belongs to. The first hat of group 0 is taken; it is the
    // wrong group for the class used below, so a change of hat can be told from keeping it.
    for (int32_t row = 0; row < GetBaseRowCount(TABLE_HATS) && peasantHat < 0; row++) {
        peasantHat = QueryFieldInt(TABLE_HATS, row, 10) == 0 ? row : -1;
    }
    ASSERT_GE(peasantHat, 0);
    struct Case {
        const char* What;
        float   ShopDistance, ShopRange;
        uint8_t ModelFlag;
        int32_t Age;
        bool    Month;
        bool    Changes;
    };
    // The shop reaches 100 further than its own radius. At a distance of 130, a radius of 40 gives
    // a reach of 140 and the hat changes, while 20 gives 120 and it does not. The remaining rows
    // each break one other condition: the model, the age or the new month.
    const Case cases[] = {
        { "shop near", 50, 0, 1, 300, true, true },
        { "within the range and 100", 130, 40, 1, 300, true, true },
        { "beyond the range and 100", 130, 20, 1, 300, true, false },
        { "a model without hats", 50, 0, 0, 300, true, false },
        { "a child", 50, 0, 1, 100, true, false },
        { "not a new month", 50, 0, 1, 300, false, false },
    };
    for (const Case& c : cases) {
        SetUp();
        CMVOrvaneProductionBuilding* house = Make(2, nullptr);
        CMVOrvaneProductionBuilding* shop = Make(shopType, nullptr);
        shop->Position = qeFloat3(c.ShopDistance, 0.0f, 0.0f);
        shop->Radius = c.ShopRange;
        CMVOrvaneHuman* v = Villager(c.Age, 0);
        v->SocialClass = 3;
        v->ModelFlag = c.ModelFlag;
        v->HatId = peasantHat;
        // The hat is a model of its own, attached to the villager's. Without an assembly there
        // would be nothing to put it on, and HumanHat could not be checked.
        v->Assembly = new QE_Assembly;
        house->Inmates.Add(v);
        Pulses(false, false, c.Month);
        UpdateCityProductionBuilding(house, 1);
        EXPECT_EQ(c.Changes, v->HatId != peasantHat) << c.What;
        if (c.Changes) {
            // The new hat must come from group 2, the one of class 3. It is not enough that the
            // number differs from the old one.
            EXPECT_EQ(2, QueryFieldInt(TABLE_HATS, v->HatId, 10)) << c.What;
            EXPECT_NE(nullptr, v->HumanHat) << c.What;
        }
        v->ReleaseHuman();
        TearDown();
    }
}

// Shows which fuel a house picks. Usable coal in plenty is taken before firewood. Locked coal is
// left alone while the firewood covers the week, but is burnt when it does not. Fuel is bought for
// the whole week at once and comes off the city stock in the same update.
TEST_F(BuildingTick, AHouseBuysAWeekOfFirewoodOrCoal)
{
    struct Case {
        const char* What;
        float Held;                            // firewood already in the house
        float FirewoodStock, CoalStock;
        bool  CoalLocked;
        float FirewoodBought, CoalBought;
    };
    // Daily need 2.5: 18 firewood a week, or 15 coal at the coal advantage 0.8.
    const Case cases[] = {
        { "firewood only", 0, 100, 0, false, 18, 0 },
        { "it holds 10 already", 10, 100, 0, false, 8, 0 },
        { "plenty of coal", 0, 100, 100, false, 0, 15 },
        { "coal locked, firewood enough", 0, 100, 100, true, 18, 0 },
        { "coal locked, firewood short", 0, 10, 100, true, 0, 15 },
        { "both short: the whole firewood stock", 0, 10, 15, false, 10, 0 },
    };
    for (const Case& c : cases) {
        SetUp();
        CMVOrvaneProductionBuilding* h = Make(2, nullptr);
        for (float need : { 1.0f, 1.5f }) {
            CMVOrvaneHuman* v = Villager(200, 0);
            v->FirewoodDaily = need;
            h->Inmates.Add(v);
        }
        if (c.Held > 0) {
            AddItemToInventory(&h->Inventory, Firewood, c.Held);
        }
        Stock->AddResourcePlain(Firewood, c.FirewoodStock);
        Stock->AddResourcePlain(Coal, c.CoalStock);
        // Written after the coal is added, so the row alone decides whether the coal may be used.
        Stock->GetStock(Coal)->Usable = c.CoalLocked ? 0 : 1;
        Pulses(false, true, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_NEAR(c.Held + c.FirewoodBought, GetInventoryQuantity(&h->Inventory, Firewood), 0.01f) << c.What;
        EXPECT_NEAR(c.CoalBought, GetInventoryQuantity(&h->Inventory, Coal), 0.01f) << c.What;
        EXPECT_NEAR(c.FirewoodStock - c.FirewoodBought, Stock->GetResourceQuantity(Firewood), 0.01f) << c.What;
        EXPECT_NEAR(c.CoalStock - c.CoalBought, Stock->GetResourceQuantity(Coal), 0.01f) << c.What;
        TearDown();
    }
}

// The week's fuel follows the game's difficulty: the need of each inmate's day times the
// consumption factor of the difficulty (0.3, 1.0, 1.0, 1.1), a normal game when none is set.
TEST_F(BuildingTick, AHousesWeekOfFirewoodFollowsTheDifficulty)
{
    // The stub returns this static. The member of the case has the same name, but only inside the
    // struct.
    static int32_t Difficulty;
    struct Case { int32_t Difficulty; bool Installed; float FirewoodBought; } cases[] = {
        { 0, true, 6 },                        // ceil(2.5 x 0.3 x 7) = ceil(5.25)
        { 1, true, 18 },                       // ceil(17.5)
        { 2, true, 18 },
        { 3, true, 20 },                       // ceil(19.25)
        { 0, false, 18 },                      // no difficulty known: as a normal game
    };
    for (const Case& c : cases) {
        SetUp();
        Difficulty = c.Difficulty;
        // When the service is not installed the table holds nothing in its place after SetUp, and
        // the tick has to work without it. The last row would show 6 instead of 18 if the
        // difficulty value 0 were used as the default.
        if (c.Installed) {
            BuildingTickServicesTable.Difficulty = [] { return Difficulty; };
        }
        CMVOrvaneProductionBuilding* h = Make(2, nullptr);
        for (float need : { 1.0f, 1.5f }) {
            CMVOrvaneHuman* v = Villager(200, 0);
            v->FirewoodDaily = need;
            h->Inmates.Add(v);
        }
        Stock->AddResourcePlain(Firewood, 100);
        Pulses(false, true, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_NEAR(c.FirewoodBought, GetInventoryQuantity(&h->Inventory, Firewood), 0.01f) << c.Difficulty << " " << c.Installed;
        TearDown();
    }
}

// A tax this high cannot come from one house, so the week reports it with one decimal and drops
// it. None of it reaches the week's total, and the house starts again from 0, which keeps the
// error from being reported anew each week.
TEST_F(BuildingTick, AnImpossibleHouseTaxIsReportedAndReset)
{
    CMVOrvaneProductionBuilding* h = Make(2, nullptr);
    h->HouseTaxes = 200000.0f;
    LogCapture log;
    Pulses(false, true, false);
    UpdateCityProductionBuilding(h, 1);
    EXPECT_TRUE(log.Contains("Error! HouseTaxes: 200000.0"));
    EXPECT_FLOAT_EQ(0.0f, W.WeekTaxes);
    EXPECT_FLOAT_EQ(0.0f, h->HouseTaxes);
}

// Removal -------------------------------------------------------------------------------------------------

TEST_F(BuildingTick, ARemovedSiteGivesBackItsCarriersLoadAndLetsEveryoneGoOnce)
{
    CMVOrvaneProductionBuilding* site = Make(WORKSHOP, StagedTemplate(2), 5);
    // The list of forgotten buildings is a local, and the stub captures nothing, so it is reached
    // through a static pointer set anew for this run.
    std::vector<CMVOrvaneProductionBuilding*> forgotten;
    static std::vector<CMVOrvaneProductionBuilding*>* Forgotten;
    Forgotten = &forgotten;
    BuildingTickServicesTable.ForgetBuilding = [](CMVOrvaneProductionBuilding* b) { Forgotten->push_back(b); };
    BuildingItem* item = site->BuildingItems.AddNew();
    item->ResourceKind = Lumber;
    item->Required = 12;
    CMVOrvaneHuman* carrier = Villager(200, 1);
    // The load exists in the world's list and hangs on the carrier. The removal has to return its
    // amount, take it out of the list and clear the carrier's link, or the carrier would keep a
    // pointer to something deleted.
    CMVOrvaneResourceInWorld* load = Stock->ResourcesInWorld.Add(new CMVOrvaneResourceInWorld);
    load->ResourceKind = Lumber;
    load->Amount = 5;
    carrier->AIAttachedObject = load;
    carrier->AIActionObject = site;
    // The carrier is known to the site twice, through the item and through the list of carriers.
    // The expected 5 shows that its load is still returned just once, not as 10.
    item->Carrier = carrier;
    site->PreBuildCarriers.Add(carrier);
    CMVOrvaneHuman* builder = Villager(200, 0);
    builder->AIActionObject = site;
    site->HumanBuilderAttached.Add(builder);
    // No container owns this tree, so the test deletes it itself at the end. The removal must only
    // cut the link between tree and site.
    CMVOrvaneTree* tree = new CMVOrvaneTree;
    tree->Destination = site;
    tree->Run.MarkedForCutting = 1;
    site->TreesNeadToCutBeforeBuild.Add(tree);
    CMVOrvaneHuman* lodger = Villager(200, 0);
    // The lodger is not in the site's own list of inmates. Its link can therefore be cleared only
    // by looking through the villagers for those whose home is the removed building.
    lodger->Home = site;

    // The release empties the building but does not delete it. It remains in the fixture's list,
    // so its lists can be read in the checks below.
    ReleaseCityProductionBuilding(site);
    EXPECT_NEAR(5.0f, Stock->GetResourceQuantity(Lumber), 0.01f) << "the carried planks go back to the stock";
    EXPECT_EQ(0u, Stock->ResourcesInWorld.ElementNum());
    EXPECT_EQ(nullptr, carrier->AIAttachedObject);
    for (CMVOrvaneHuman* v : { carrier, builder }) {
        EXPECT_EQ(nullptr, v->AIActionObject);
        EXPECT_EQ(EHMN_AIS_Wait, v->AIState);
    }
    EXPECT_EQ(nullptr, lodger->Home);
    EXPECT_EQ(nullptr, tree->Destination);
    EXPECT_EQ(1, tree->Run.MarkedForCutting) << "the tree stays marked for felling";
    EXPECT_EQ(0u, site->PreBuildCarriers.ElementNum());
    EXPECT_EQ(0u, site->HumanBuilderAttached.ElementNum());
    EXPECT_EQ(0u, site->TreesNeadToCutBeforeBuild.ElementNum());
    EXPECT_EQ(0u, site->BuildingItems.ElementNum());
    EXPECT_EQ(std::vector<CMVOrvaneProductionBuilding*>{ site }, forgotten) << "the city's lists forget it once";
    delete tree;
}

// The release undoes what the building had given to others. Each of the three workers takes one
// off the wanted number, 5 - 3 = 2, and one off the city's places of the trade. The neighbour
// loses the bonuses of its links to this building, but keeps its link to another.
TEST_F(BuildingTick, ARemovedWorkshopFreesItsWorkersAndTakesBackItsNeighboursBonus)
{
    CProductionBuildingTemplate* t = LineTemplate(-1, 0, {});
    t->Slots = 5;
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, t);
    b->WorkerProfession = 7;
    SetupBuildingFromTemplate(b);              // five places, of profession 7
    static int32_t Places[16];
    // The array is static and keeps its contents between runs, so it is cleared first. The stubs
    // are installed after the setup, and so the setup's own counting of places does not touch it.
    for (int32_t& p : Places) {
        p = 0;
    }
    Places[7] = 5;
    BuildingServicesTable.ProfessionJobPlaces = [](int32_t profession) { return Places[profession]; };
    BuildingServicesTable.LowerProfessionJobPlaces = [](int32_t profession) { Places[profession]--; };
    CMVOrvaneProductionBuilding* neighbour = Make(20, nullptr);
    CContainer<int32_t> recompute(4, 4);
    BuildingTickServicesTable.BonusRecompute = &recompute;
    // Two links to the same building with the same kind of bonus. Both values have to be
    // subtracted and both links removed, while the neighbour's type is noted for recomputing only
    // once.
    for (float value : { 0.25f, 0.5f }) {
        BuildingLink* link = neighbour->NeighbourLinks.AddNew();
        link->Other = b;
        link->BonusKind = 30;
        link->Value = value;
    }
    BuildingLink* kept = neighbour->NeighbourLinks.AddNew();
    kept->Other = neighbour;
    kept->BonusKind = 3;
    kept->Value = 1.0f;
    // Less than the 0.75 of the two links together, so a plain subtraction would end at -0.15. The
    // check for 0 depends on this.
    neighbour->NeighbourBonus30 = 0.6f;
    b->WantedWorkers = 5;
    std::vector<CMVOrvaneHuman*> workers;
    for (int i = 0; i < 3; i++) {
        CMVOrvaneHuman* v = Villager(200, 0);
        v->WorkBuilding = b;
        b->Workers.Add(v);
        workers.push_back(v);
    }
    ReleaseCityProductionBuilding(b);
    EXPECT_EQ(2, b->WantedWorkers);
    EXPECT_EQ(2, Places[7]) << "the city's places of the trade lose one per worker";
    EXPECT_EQ(0u, b->Workers.ElementNum());
    for (CMVOrvaneHuman* v : workers) {
        EXPECT_EQ(nullptr, v->WorkBuilding);
        EXPECT_TRUE(IsHumanFreeForWork(v));
    }
    EXPECT_FLOAT_EQ(0.0f, neighbour->NeighbourBonus30) << "0.6 - 0.5 - 0.25, never below 0";
    ASSERT_EQ(1u, neighbour->NeighbourLinks.ElementNum());
    EXPECT_EQ(kept, neighbour->NeighbourLinks[0]);
    ASSERT_EQ(1u, recompute.ElementNum()) << "the neighbour's type once";
    EXPECT_EQ(20, *recompute[0]);
    recompute.DeleteAllPointers();
}

TEST_F(BuildingTick, ARemovedBuildingTakesBackTheYieldLinksOfFarmFieldsOrchardsAndPens)
{
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, LineTemplate(-1, 0, {}));
    CContainer<int32_t> recompute(4, 4);
    BuildingTickServicesTable.BonusRecompute = &recompute;
    CContainer<CMVOrvaneFarm> farms(2, 2);
    CContainer<CMVOrvaneOrchard> orchards(2, 2);
    CContainer<CMVOrvaneAnimalPen> pens(2, 2);
    CMVOrvaneFarm* farm = farms.Add(new CMVOrvaneFarm);
    CMVOrvaneOrchard* orchard = orchards.Add(new CMVOrvaneOrchard);
    CMVOrvaneAnimalPen* pen = pens.Add(new CMVOrvaneAnimalPen);
    FarmServicesTable.Farms = &farms;
    OrchardServicesTable.Orchards = &orchards;
    AnimalPenServicesTable.Pens = &pens;
    const auto link = [&](CContainer<FieldEffectLink>& links, QEActor* other, int32_t kind, float value) {
        FieldEffectLink* l = links.AddNew();
        l->Other = other;
        l->EffectKind = kind;
        l->Value = value;
        return l;
    };
    link(farm->BuildingLinks, b, 3, 0.5f);                  // more than the bonus: it stops at 0
    farm->EffectBonus = 0.3f;
    link(pen->BuildingLinks, b, 3, 0.2f);
    link(pen->BuildingLinks, b, 1, 0.4f);                   // another kind: no bonus taken back
    // This link points at the farm, not at the removed building. It must survive with its address
    // unchanged, although two others are taken out of the same list in front of it.
    FieldEffectLink* kept = link(pen->BuildingLinks, farm, 3, 0.1f);
    pen->YieldBonus = 0.35f;
    link(orchard->EffectLinks, b, 3, 0.25f);
    orchard->YieldBonus = 0.25f;
    ReleaseCityProductionBuilding(b);
    EXPECT_FLOAT_EQ(0.0f, orchard->YieldBonus);
    EXPECT_EQ(0u, orchard->EffectLinks.ElementNum());
    EXPECT_FLOAT_EQ(0.0f, farm->EffectBonus);
    EXPECT_EQ(0u, farm->BuildingLinks.ElementNum());
    EXPECT_FLOAT_EQ(0.15f, pen->YieldBonus);
    ASSERT_EQ(1u, pen->BuildingLinks.ElementNum());
    EXPECT_EQ(kept, pen->BuildingLinks[0]);
    std::vector<int32_t> noted;
    for (uint32_t i = 0; i < recompute.ElementNum(); i++) {
        noted.push_back(*recompute[i]);
    }
    // One marker for each of the three sorts of field. The pen lost two links but is noted once.
    EXPECT_EQ((std::vector<int32_t>{ 1000, 1001, 1002 }), noted) << "each marker once";
    // TearDown does not reset these three tables, and the containers end with this test, so the
    // pointers have to be taken out here.
    FarmServicesTable.Farms = nullptr;
    OrchardServicesTable.Orchards = nullptr;
    AnimalPenServicesTable.Pens = nullptr;
    recompute.DeleteAllPointers();
}

// What the building brought on when it was built is taken back when it goes: 8 of the OnBuild
// value of 10, so 50 becomes 42 and 5 stops at 0. The house at 10 lies within the radius of 20,
// the one at 30 does not. Only the index named by the issue's type changes.
TEST_F(BuildingTick, ABuildingWithSocialIssuesTakesThemBackFromTheHousesInItsRadius)
{
    CProductionBuildingTemplate* t = LineTemplate(-1, 0, {});
    TemplateSocialIssue* issue = t->SocialIssues.AddNew();
    issue->Type = 2;
    issue->OnBuild = 10.0f;
    CMVOrvaneProductionBuilding* b = Make(WORKSHOP, t);
    b->Radius = 20.0f;
    CMVOrvaneProductionBuilding* close = Make(2, nullptr);
    close->Position = qeFloat3(10, 0, 0);
    CMVOrvaneProductionBuilding* distant = Make(2, nullptr);
    distant->Position = qeFloat3(30, 0, 0);
    CMVOrvaneHuman* a = Villager(200, 0);
    CMVOrvaneHuman* low = Villager(200, 0);
    CMVOrvaneHuman* away = Villager(200, 0);
    a->SatisfactionIndex[2] = 50.0f;
    low->SatisfactionIndex[2] = 5.0f;
    away->SatisfactionIndex[2] = 50.0f;
    close->Inmates.Add(a);
    close->Inmates.Add(low);
    distant->Inmates.Add(away);
    ReleaseCityProductionBuilding(close);       // a house without social issues changes nothing
    // The release has let the inmates of the house go, so they move in again before the real
    // check. Otherwise the next removal would find the house empty and change nothing.
    close->Inmates.Add(a);
    close->Inmates.Add(low);
    EXPECT_FLOAT_EQ(50.0f, a->SatisfactionIndex[2]);
    ReleaseCityProductionBuilding(b);
    EXPECT_FLOAT_EQ(42.0f, a->SatisfactionIndex[2]);
    EXPECT_FLOAT_EQ(0.0f, low->SatisfactionIndex[2]) << "clamped at 0";
    EXPECT_FLOAT_EQ(50.0f, away->SatisfactionIndex[2]) << "outside the radius";
    EXPECT_FLOAT_EQ(0.0f, a->SatisfactionIndex[3]);
}

// Woodcutter and forester ---------------------------------------------------------------------------------

class ForesterControl : public BuildingTick {
protected:
    void SetUp() override
    {
        BuildingTick::SetUp();
        SavedTrees = CityTrees.Trees;
        CityTrees.Trees = &Trees;
        Forester = Make(14, LineTemplate(-1, 0, {}));
        Forester->Radius = 30.0f;
        Worker = Villager(200, 0);
        // Being inside and rested are the two conditions for being chosen. Both hold here, so a
        // test gets a job on the first update unless it changes one of them.
        Worker->InsideBuilding = 1;
        Worker->TimeInside = 10.0f;            // rested longer than the pause of 3 s
        Worker->WorkBuilding = Forester;
        Forester->Workers.Add(Worker);
    }
    void TearDown() override
    {
        CityTrees.Trees = SavedTrees;
        Trees.DeleteAllPointers();
        BuildingTick::TearDown();
    }
    // Puts a tree on the x axis. As the woodcutter stands at the origin, x is also the distance
    // that is compared with the radius. The lumber is what the tree yields when it is felled.
    CMVOrvaneTree* Tree(float x, float age, int32_t lumber)
    {
        CMVOrvaneTree* t = Trees.Add(new CMVOrvaneTree);
        t->Position = qeFloat3(x, 0, 0);
        t->Age = age;
        t->Run.Lumber = lumber;
        return t;
    }
    CContainer<CMVOrvaneTree>* SavedTrees = nullptr;
    CContainer<CMVOrvaneTree> Trees{ 4, 4 };
    CMVOrvaneProductionBuilding* Forester = nullptr;
    CMVOrvaneHuman* Worker = nullptr;
};

// Age goes before distance: the tree of age 70 at 20 is taken, not the one of age 50 at 5. The
// oldest of all stands at 40, outside the radius of 30, and is not considered.
TEST_F(ForesterControl, AGrownTreeIsFelledBeforeAYoungerOneAndOnlyWithinTheRadius)
{
    Forester->ForesterMode = 1;
    Tree(40.0f, 100.0f, 9);                    // beyond the radius
    CMVOrvaneTree* young = Tree(5.0f, 50.0f, 4);
    CMVOrvaneTree* grown = Tree(20.0f, 70.0f, 8);
    UpdateCityProductionBuildingForester(Forester);
    EXPECT_EQ(grown, Worker->AIActionObject);
    // Tree and worker point at each other. The link on the tree's side marks it as taken.
    EXPECT_EQ(Worker, grown->Worker);
    EXPECT_EQ(EHMN_AIS_GoToWork, Worker->AIState);
    EXPECT_EQ(EHMN_AIS_ForesterTreeCutting, Worker->AINextState);
    EXPECT_EQ(0, Worker->InsideBuilding);
    EXPECT_EQ(1, Worker->OnErrand);
    // The month's count grows by the lumber of the tree, 8, and not by one for each tree.
    EXPECT_EQ(8, Forester->TreesCutThisMonth);
    (void)young;
}

// Without a tree to fell the worker's rest time is left as it is, so the worker is eligible again
// on the very next tick. This differs from a failed search for a place to plant, which sends the
// worker back to rest.
TEST_F(ForesterControl, FellingOnlyWithNoTreeLeavesTheWorkerInsideToBeChosenAgain)
{
    Forester->ForesterMode = 1;
    Tree(5.0f, 20.0f, 2);                      // too young even for the second search
    for (int tick = 0; tick < 2; tick++) {
        UpdateCityProductionBuildingForester(Forester);
        EXPECT_EQ(1, Worker->InsideBuilding) << "tick " << tick;
        EXPECT_EQ(nullptr, Worker->AIActionObject);
        EXPECT_FLOAT_EQ(10.0f, Worker->TimeInside);
    }
}

// A failed search sets the rest time to something from 0.5 to under 1 second. That is below the
// pause, so the search is not repeated at once. The grown tree nearby stays untouched, because
// mode 2 does not fell.
TEST_F(ForesterControl, PlantingOnlySendsTheWorkerToAFreePlaceOrRestsItWhenThereIsNone)
{
    Forester->ForesterMode = 2;
    CMVOrvaneTree* grown = Tree(5.0f, 100.0f, 8);
    UpdateCityProductionBuildingForester(Forester);
    EXPECT_EQ(1, Worker->InsideBuilding) << "no place to plant";
    EXPECT_GE(Worker->TimeInside, 0.5f);
    EXPECT_LT(Worker->TimeInside, 1.0f);
    EXPECT_EQ(nullptr, grown->Worker);

    BuildingTickServicesTable.PlantingPlaceSort = [](const qeFloat3&) { return 3; };
    // The failed search above has cut the rest time, so the worker has to be made rested again or
    // it would not be chosen here.
    Worker->TimeInside = 10.0f;
    UpdateCityProductionBuildingForester(Forester);
    EXPECT_EQ(0, Worker->InsideBuilding);
    EXPECT_EQ(EHMN_AIS_PlantTree, Worker->AINextState);
    EXPECT_EQ(3, Worker->PlantSort);
    EXPECT_LE(DistanceFloat3(Worker->AIDestination, Forester->Position), 12.0f) << "the first try reaches 12";
}

// The two bonuses are added and taken off the pause: 0.5 + 0.6 = 1.1 leaves nothing of the 3
// seconds. Were they applied one after the other, 3 x 0.5 x 0.4 = 0.6 seconds would remain and
// 0.001 would be too short a rest.
TEST_F(ForesterControl, AWorkerIsChosenOnlyInsideAndRestedLongerThanThePause)
{
    Forester->ForesterMode = 1;
    Tree(5.0f, 100.0f, 8);
    Worker->TimeInside = 2.0f;
    UpdateCityProductionBuildingForester(Forester);
    EXPECT_EQ(1, Worker->InsideBuilding) << "2 s of a 3 s pause";
    W.Bonuses[L"CONSTRUCTION_GOODS"] = 0.5f;
    W.Bonuses[L"ESSENTIAL_PRODUCTION"] = 0.6f;
    Worker->TimeInside = 0.001f;
    UpdateCityProductionBuildingForester(Forester);
    EXPECT_EQ(0, Worker->InsideBuilding) << "the bonuses leave no pause";
}

// Building services -----------------------------------------------------------------------------------------

TEST_F(ForesterControl, TheWorkEfficiencyFollowsTheTreesAndIsCapped)
{
    struct Case {
        int32_t Type;
        int     Trees;
        float   Expected;
    };
    // Type 24 starts at 75 and gains 0.5 a tree, is rounded and stops at 120: 71 trees give 110.5,
    // hence 111, and 300 trees reach the cap. Type 17 gives 40 + 10 x 0.52 = 45.2 and type 14
    // gives 60 + 20 x 0.35 = 67.
    const Case cases[] = { { 24, 300, 120.0f }, { 24, 71, 111.0f }, { 24, 70, 110.0f }, { 17, 10, 45.2f }, { 14, 20, 67.0f } };
    // The last row is of the woodcutter's own type. Two of that type close together share their
    // site and lose efficiency, so the fixture's own is moved out of the way.
    Forester->Position = qeFloat3(1000, 0, 0);   // far from every site of the table
    for (const Case& c : cases) {
        Trees.DeleteAllPointers();
        for (int i = 0; i < c.Trees; i++) {
            Tree(1.0f, 100.0f, 1);
        }
        Tree(100.0f, 100.0f, 1);               // beyond the radius
        CMVOrvaneProductionBuilding* b = Make(c.Type, nullptr);
        b->Radius = 30.0f;
        RefreshWorkEfficiency(b);
        EXPECT_NEAR(c.Expected, b->Efficiency, 0.001f) << c.Type << " with " << c.Trees;
    }
}

// A hunter's lodge (kind 16) counts the game within its radius: 10, 15 and 5 for each animal
// of kinds 0, 1 and 2, one right at the radius too; an animal beyond it adds nothing.
TEST_F(ForesterControl, TheHuntersEfficiencyCountsTheGameInItsRadius)
{
    Trees.DeleteAllPointers();
    CWildAnimalList animals;
    CWildAnimalList* saved = WildAnimalRegistry;
    // The registry is a global that the fixtures do not restore. The list is a local of this test,
    // so the former pointer has to come back before the test ends.
    WildAnimalRegistry = &animals;
    Forester->Position = qeFloat3(1000, 0, 0);
    const struct { int32_t Kind; float X; } placed[] = { { 0, 5 }, { 1, 10 }, { 2, 20 }, { 0, 30 }, { 1, 40 } };
    for (const auto& p : placed) {
        CMVOrvaneWildAnimal* a = animals.AddNew();
        a->AnimalKind = p.Kind;
        a->Position = qeFloat3(p.X, 0, 0);
    }
    CMVOrvaneProductionBuilding* b = Make(16, nullptr);
    b->Radius = 30.0f;
    RefreshWorkEfficiency(b);
    // The terms are the base of 50 and the four animals within 30, in the order in which they are
    // placed. The one at exactly 30 adds its 10; the one at 40 adds nothing.
    EXPECT_NEAR(50.0f + 10.0f + 15.0f + 5.0f + 10.0f, b->Efficiency, 0.001f);
    WildAnimalRegistry = saved;
}

// With no trees the base is 60. The other woodcutter stands at 45, which is less than the 60 of
// two radii, and the factor at that distance is 0.925, so 55.5 is left.
TEST_F(ForesterControl, TwoWoodcuttersCloserThanTwiceTheirRadiusShareTheirSite)
{
    CMVOrvaneProductionBuilding* other = Make(14, nullptr);
    other->Radius = 30.0f;
    other->Position = qeFloat3(45.0f, 0, 0);  // 1.5 R
    RefreshWorkEfficiency(Forester);
    EXPECT_NEAR(60.0f * 0.925f, Forester->Efficiency, 0.001f);
}

// The estimate for a building not yet placed: the same formulas, but every city building of
// the type spaces it (the woodcutter at the origin stands 1.5 R from the spot), every plant
// counts, gathered or not, and the gathering list is left alone.
TEST_F(ForesterControl, TheEstimateOfASiteNotYetPlacedCountsEveryBuildingAndPlantAround)
{
    const qeFloat3 spot(45.0f, 0.0f, 0.0f);
    for (int i = 0; i < 10; i++) {
        // The distance to the spot at 45 is 5 and to the woodcutter 50. The trees would not count
        // if the estimate looked around the existing building instead of the spot.
        Tree(50.0f, 100.0f, 1);                // within 30 of the spot, beyond 30 of the woodcutter
    }
    CContainer<CMVOrvaneForestPlant> plants{ 4, 4 };
    CContainer<CMVOrvaneForestPlant>* saved = CityForestPlants.Plants;
    CityForestPlants.Plants = &plants;
    for (const int32_t gathered : { 0, 1 }) {
        CMVOrvaneForestPlant* p = plants.Add(new CMVOrvaneForestPlant);
        p->Position = qeFloat3(40.0f, 0, 0);
        p->ResourceSort = Lumber;
        p->NotGatherable = gathered;
    }
    // Game for a hunter's lodge: one animal right at the radius from the spot, one beyond it.
    CWildAnimalList animals;
    CWildAnimalList* savedAnimals = WildAnimalRegistry;
    WildAnimalRegistry = &animals;
    const struct { int32_t Kind; float X; } game[] = { { 1, 75.0f }, { 0, 76.0f } };
    for (const auto& g : game) {
        CMVOrvaneWildAnimal* a = animals.AddNew();
        a->AnimalKind = g.Kind;
        a->Position = qeFloat3(g.X, 0, 0);
    }
    bool mediterranean = false;
    static bool* Climate = nullptr;
    // The stub reads the climate through a static pointer, as it can capture no local. The pointer
    // is cleared at the end, when the local it points at goes out of use.
    Climate = &mediterranean;
    BuildingServicesExtraTable.Mediterranean = [] { return *Climate; };
    struct Case {
        int32_t Type;
        bool    Mediterranean;
        float   Expected;
    };
    // The second number of each sum comes from the ten trees, for example 10 x 0.35 = 3.5 for type
    // 14 and 10 x 0.25 = 2.5 for type 16. The two plants give 2 x 0.44 = 0.88. The Mediterranean
    // climate multiplies the whole sum for types 13 and 16 by 1.3, and gives type 15 a factor of
    // 1.2. A type without a formula stays at 100.
    const Case cases[] = {
        { 14, false, (60.0f + 3.5f) * 0.925f },                    // spaced by the woodcutter at the origin
        { 17, false, 40.0f + 5.2f },
        { 24, false, 75.0f + 5.0f },
        { 13, false, 30.0f + 3.96f + 0.88f },                      // both plants
        { 13, true, (30.0f + 3.96f + 0.88f) * 1.3f },
        { 16, false, 50.0f + 2.5f + 15.0f },                       // the animal at the radius counts
        { 16, true, (50.0f + 2.5f + 15.0f) * 1.3f },
        { 15, false, 100.0f },
        { 15, true, 120.0f },
        { 38, false, 100.0f },                                     // the woodshed: no formula
        { 18, false, 100.0f },                                     // a quarry, but nothing is being placed
    };
    for (const Case& c : cases) {
        mediterranean = c.Mediterranean;
        EXPECT_NEAR(c.Expected, EstimateWorkEfficiency(c.Type, spot, 30.0f), 0.001f) << c.Type << " " << c.Mediterranean;
    }
    CMVOrvaneProductionBuilding* gatherer = Make(13, nullptr);
    gatherer->ExportResourceSortList.SetSize(1);
    // One entry that the plants around could not produce. If the estimate rebuilt the list as the
    // real refresh does, this entry would be gone.
    gatherer->ExportResourceSortList.Data[0] = Tools;
    EstimateWorkEfficiency(13, gatherer->Position, 30.0f);
    ASSERT_EQ(1, gatherer->ExportResourceSortList.Size) << "the estimate changed a gatherer's list";
    EXPECT_EQ(Tools, gatherer->ExportResourceSortList.Data[0]);
    CityForestPlants.Plants = saved;
    plants.DeleteAllPointers();
    WildAnimalRegistry = savedAnimals;
    // The extra services are not among the tables that TearDown resets, so the test puts the
    // default back itself.
    BuildingServicesExtraTable = BuildingServicesExtra();
    Climate = nullptr;
}

// A quarry's estimate reads the ground under the placing tool's marker with the footprint of
// the kind being placed, its sides swapped at one and three quarter turns.
TEST_F(BuildingTick, AQuarrysEstimateReadsTheGroundUnderTheMarkerTurnedWithTheTool)
{
    static int32_t Placed = -1, Quarters = 0;
    static const qeFloat3 Marker(40.5f, 0.0f, 40.5f);
    // Columns 5 and 6 hold the footprint, here 3 by 1, so that a quarter turn makes a difference.
    // The loop below fills the remaining columns with zeros to give the row its full 24 fields.
    const wChar* row[24] = { L"0", L"TestLongQuarry", L"0", L"0", L"0", L"3", L"1" };
    for (int32_t c = 7; c < 24; c++) {
        row[c] = L"0";
    }
    Placed = AddBaseRow(BUILDING_KIND_TABLE, row, 24);
    ASSERT_GE(Placed, 0);
    BuildChunkGrid(GetTerrain());
    for (int32_t x = 39; x <= 42; x++) {
        *GetTerrain()->GetTileFlagsPointer(x, 41) = 0x2000;   // a high row along x
    }
    BuildingServicesExtraTable.PlacingMarker = [](qeFloat3* at, int32_t* type, int32_t* quarters) {
        *at = Marker;
        *type = Placed;
        *quarters = Quarters;
        return true;
    };
    // Unturned or half turned, the footprint lies along the high row, and its three tiles are all
    // high: 100. At one or three quarter turns it lies across the row with one high tile of three,
    // 100 / 3 = 33.3, rounded up to 34.
    const struct { int32_t Quarters; float Expected; } cases[] = { { 0, 100.0f }, { 1, 34.0f }, { 2, 100.0f }, { 3, 34.0f } };
    for (const auto& c : cases) {
        Quarters = c.Quarters;
        for (const int32_t type : { 18, 19, 70, 72 }) {
            // The position passed in is the origin, far from the marked tiles. The result can only
            // come from the marker that the placing tool reports.
            EXPECT_FLOAT_EQ(c.Expected, EstimateWorkEfficiency(type, qeFloat3(0, 0, 0), 20.0f))
                << "type " << type << ", " << c.Quarters << " quarter turns";
        }
    }
    BuildingServicesExtraTable.PlacingMarker = [](qeFloat3*, int32_t*, int32_t*) { return false; };
    // Now the position passed in is the marker's own, and the answer is still the plain 100:
    // without a tool at work the ground is not read at all.
    EXPECT_FLOAT_EQ(100.0f, EstimateWorkEfficiency(18, Marker, 20.0f)) << "nothing being placed";
    BuildingServicesExtraTable = BuildingServicesExtra();
    GetTerrain()->ReleaseChunks();
}

// A house's lines to its inmates' workplaces: one per workplace, none to a workplace closer
// than 2 to one already served, none for a child without one or a villager who has gone; the
// curve rises to half the way (at least 20) halfway, and the house tick runs the lines on.
TEST_F(BuildingTick, AHouseHasOneCommuteLinePerWorkplaceAndItsTickRunsThem)
{
    CMVOrvaneProductionBuilding* house = Make(1, nullptr);
    house->Position = qeFloat3(0, 0, 0);
    CMVOrvaneProductionBuilding* distant = Make(20, nullptr);
    distant->Position = qeFloat3(100, 0, 0);
    CMVOrvaneProductionBuilding* beside = Make(20, nullptr);
    beside->Position = qeFloat3(101, 0, 1);    // 1.4 from the distant one
    CMVOrvaneProductionBuilding* closeBy = Make(20, nullptr);
    closeBy->Position = qeFloat3(0, 0, 10);
    // Of these six only the first and the last give a line. The second works too near the first
    // workplace, the third shares it, the fourth has none, and the fifth has gone. The fifth and
    // the sixth share a workplace, so the one who has gone must not use up its line.
    const struct { CMVOrvaneProductionBuilding* Work; bool Gone; } inmates[] = {
        { distant, false }, { beside, false }, { distant, false }, { nullptr, false }, { closeBy, true }, { closeBy, false } };
    for (const auto& in : inmates) {
        CMVOrvaneHuman* v = Villager(300, 0);
        v->WorkBuilding = in.Work;
        v->RemovalFlag = in.Gone ? 1 : 0;
        house->Inmates.Add(v);
    }
    house->CommuteLines.Add(new CurveTrail);   // last time's line goes
    BuildCommuteLines(house);
    ASSERT_EQ(2u, house->CommuteLines.ElementNum());
    struct Expected {
        qeFloat3 End;
        // The control point stands at half the way's length but at no less than 20. For the way of
        // 100 it is 50 high, and the curve's middle 25. For the way of 10 the half would be 5, so
        // 20 applies and the middle is at 10.
        float    MiddleHeight;                  // the curve's point at t = 0.5: half the control's height
    } expected[] = { { distant->Position, 25.0f }, { closeBy->Position, 10.0f } };
    for (uint32_t i = 0; i < 2; i++) {
        const CContainer<qeFloat3>& points = house->CommuteLines[i]->Points;
        ASSERT_EQ(22u, points.ElementNum()) << i;   // t = 0, 0.05 .. 1, then the end once more
        EXPECT_FLOAT_EQ(0.0f, points[0]->x) << i;
        EXPECT_FLOAT_EQ(expected[i].End.x, points[20]->x) << i;
        EXPECT_FLOAT_EQ(expected[i].End.z, points[20]->z) << i;
        EXPECT_NEAR(expected[i].MiddleHeight, points[10]->y, 0.001f) << i;
        EXPECT_NEAR(0.5f * expected[i].End.x, points[10]->x, 0.001f) << i;
        EXPECT_FLOAT_EQ(0.4f, house->CommuteLines[i]->Width) << "the builder's look";
    }
    // The frame step and the engine's delta are given different values on purpose. The lines must
    // age by 0.25, the engine's, and not by the 0.5 of the building tick.
    W.Step = 0.5f;
    Pulses(false, false, false);
    ASSERT_NE(nullptr, QEngine);
    const float savedDelta = QEngine->FrameDelta;
    QEngine->FrameDelta = 0.25f;
    // Empties the queue before the tick, so that the count read below comes from these two lines
    // alone.
    FlushTrailVertices();
    UpdateCityProductionBuildingHouse(house);
    for (uint32_t i = 0; i < 2; i++) {
        EXPECT_FLOAT_EQ(0.25f, house->CommuteLines[i]->Age) << "the tick did not run line " << i;
    }
    EXPECT_EQ(2 * 20 * 4, GetQueuedTrailVertexCount()) << "each line's 20 segments queued as quads";
    FlushTrailVertices();
    QEngine->FrameDelta = savedDelta;
    house->Inmates.ClearPointers();
    BuildCommuteLines(house);
    EXPECT_EQ(0u, house->CommuteLines.ElementNum()) << "an empty house keeps no line";
}

// Two pairs of the same kinds of building, both researched and both in range. The mill takes the
// value of the first, 0.2, and the search for a bonus ends there, while the links of both are
// recorded. The second bakery at 50 lies outside the range of 20 and adds neither.
TEST_F(BuildingTick, OnlyTheFirstResearchedPairBonusIsTakenThoughBothAreLinked)
{
    ProductionBuildingTemplateList list;
    ProductionBuildingTemplateList* saved = BuildingTemplateList;
    BuildingTemplateList = &list;
    for (int32_t kind : { 3, 30 }) {
        BuildingPairBonus* p = list.PairBonuses.AddNew();
        wcscpy(p->Name, kind == 3 ? L"Mills" : L"Ovens");
        p->BuildingA = 16;
        p->BuildingB = 17;
        p->Range = 20.0f;
        p->BonusA = kind;
        p->BonusValueA = 0.2f;
        // A bonus of -1 means that this side of the pair gets nothing, which is why the bakery
        // ends up without links.
        p->BonusB = -1;
    }
    BuildingServicesExtraTable.Researched = [](const wChar*) { return true; };
    CMVOrvaneProductionBuilding* mill = Make(16, nullptr);
    CMVOrvaneProductionBuilding* bakery = Make(17, nullptr);
    bakery->Position = qeFloat3(10, 0, 0);
    CMVOrvaneProductionBuilding* distant = Make(17, nullptr);
    distant->Position = qeFloat3(50, 0, 0);
    RefreshNeighbourBonuses(mill);
    EXPECT_FLOAT_EQ(0.2f, mill->NeighbourBonus);
    EXPECT_FLOAT_EQ(0.0f, mill->NeighbourBonus30) << "one bonus a refresh";
    ASSERT_EQ(2u, mill->NeighbourLinks.ElementNum());
    EXPECT_EQ(bakery, mill->NeighbourLinks[0]->Other);
    EXPECT_EQ(0u, bakery->NeighbourLinks.ElementNum()) << "bonus -1 links nothing";
    ReleaseCityProductionBuilding(bakery);     // the removal takes the bonus back
    EXPECT_FLOAT_EQ(0.0f, mill->NeighbourBonus);
    EXPECT_EQ(0u, mill->NeighbourLinks.ElementNum());
    BuildingServicesExtraTable = BuildingServicesExtra();
    BuildingTemplateList = saved;
}

// A building that wanted all its places, 3 of 3, goes on wanting all of them when there are 5. One
// that had been turned down to 2 of 3 keeps its 2. When the places shrink to 1 the wanted number
// is cut to fit.
TEST_F(BuildingTick, WantedWorkersFollowTheSlotsWhenTheyWereFull)
{
    struct Case {
        int32_t Wanted, OldMax, NewSlots, Expected;
    };
    const Case cases[] = { { 3, 3, 5, 5 }, { 2, 3, 5, 2 }, { 3, 3, 1, 1 } };
    for (const Case& c : cases) {
        CProductionBuildingTemplate* t = LineTemplate(-1, 0, {});
        t->Slots = c.NewSlots;
        CMVOrvaneProductionBuilding* b = Make(WORKSHOP, t);
        b->WantedWorkers = c.Wanted;
        b->MaxWorkers = c.OldMax;
        SetupBuildingFromTemplate(b);
        EXPECT_EQ(c.Expected, b->WantedWorkers) << c.Wanted << " of " << c.OldMax << " to " << c.NewSlots;
    }
}

// The mean of 30.7 and 40.2 is 35.45, and the fraction is dropped. If the child with its 100 were
// counted the mean would be about 57, so a wrong filter is easy to see.
TEST_F(BuildingTick, InmateSentimentsAreTheWholeMeansOfTheAdults)
{
    CMVOrvaneProductionBuilding* h = Make(2, nullptr);
    for (float housing : { 30.7f, 40.2f }) {
        CMVOrvaneHuman* v = Villager(200, 0);
        v->SatisfactionIndex[9] = housing;
        v->HAPPINESS = 61;
        AddHouseInmate(h, v, 0);
    }
    Villager(60, 0)->SatisfactionIndex[9] = 100.0f;
    // The child was the third villager made, hence index 2. It is added to the list directly,
    // while the adults go through AddHouseInmate.
    h->Inmates.Add(Villagers[2]);              // a child does not count
    UpdateInmateSentiments(h);
    EXPECT_EQ(35, h->InmateSentiments[9]);
    EXPECT_EQ(61, h->InmateHappiness);
}

// The number of slots is made to fit in both directions. New slots carry the resource -1, which
// stands for no order, as 0 would already mean coins. A negative count is treated as 0 and not
// converted to a huge unsigned number.
TEST_F(BuildingTick, TradeDealSlotsGrowEmptyAndANegativeCountEmptiesThem)
{
    TradeDeal deal;
    SetTradeDealSlotCount(&deal, 3);
    ASSERT_EQ(3u, deal.DealSlots.ElementNum());
    EXPECT_EQ(-1, deal.DealSlots[2]->Resource);
    SetTradeDealSlotCount(&deal, 1);
    EXPECT_EQ(1u, deal.DealSlots.ElementNum());
    SetTradeDealSlotCount(&deal, -2);
    EXPECT_EQ(0u, deal.DealSlots.ElementNum());
}

// The data tree's production kinds -----------------------------------------------------------------------------

TEST_F(BuildingTick, TheDataTreesWorkshopsReadWithoutErrorsAndProduceInTheirWeek)
{
    // The capture is started before the templates are loaded, so the reader's error messages fall
    // into it.
    LogCapture log;
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    EXPECT_FALSE(log.Contains("Error! CreateCityProductionBuildingTemplate")) << log.Text();
    const int32_t quarry = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Quarry");
    const int32_t workshop = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Workshop");
    const int32_t woodcutter = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"WoodcuttersLodge");
    const int32_t storehouse = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Storehouse");
    // These three rows are fixed numbers, because the building code picks its formulas and its
    // stores by type number. If rows move in the table, this fails before the behaviour changes
    // without notice.
    ASSERT_EQ(18, quarry);
    ASSERT_EQ(14, woodcutter);
    ASSERT_EQ(11, storehouse);
    ASSERT_GE(workshop, 0);
    EXPECT_EQ(500, list.TemplateAt(storehouse)->InventorySpace);
    EXPECT_EQ(GetFieldIdByColumn(BUILDING_PROFESSION_TABLE, 1, L"Woodcutter"), list.TemplateAt(woodcutter)->SlotProfession);
    for (int32_t type : { quarry, workshop, woodcutter, storehouse }) {
        const CProductionBuildingTemplate* t = list.TemplateAt(type);
        ASSERT_NE(nullptr, t);
        ASSERT_EQ(1u, t->BuildingStages.ElementNum()) << type;
        EXPECT_EQ(2u, t->BuildingStages[0]->Stages.ElementNum()) << type << ": a site and the finished building";
    }
    for (const wchar_t* key : { L"TradingPost", L"Storehouse", L"Market", L"GatherersHut", L"WoodcuttersLodge",
                                L"FishingHut", L"HuntersLodge", L"HerbalistsHut", L"Quarry", L"Workshop" }) {
        const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key);
        CProductionBuildingTemplate* t = list.TemplateAt(type);
        ASSERT_NE(nullptr, t) << type;
        LoadModelForProductionBuildingTemplate(t);
        ASSERT_EQ(1u, t->BuildingStages.ElementNum()) << type;
        for (uint32_t k = 0; k < t->BuildingStages[0]->Stages.ElementNum(); k++) {
            // Exactly one model for each stage: none would leave a stage invisible, and two would
            // mean that the model was loaded twice.
            EXPECT_EQ(1u, t->BuildingStages[0]->Stages[k]->Models.ElementNum()) << type << " stage " << k;
        }
    }
    EXPECT_FALSE(log.Contains("Error! LoadModelForProductionBuildingTemplate")) << log.Text();
    // A quarry's year of one worker: 2 tools in, 120 stones out.
    CMVOrvaneProductionBuilding* b = Make(quarry, list.TemplateAt(quarry));
    SetupBuildingFromTemplate(b);
    b->WorkerDays = 360;
    AddItemToInventory(&b->Inventory, Tools, 2.0f);
    Pulses(false, true, false);
    UpdateCityProductionBuilding(b, 0);
    EXPECT_NEAR(120.0f, GetInventoryQuantity(&b->ExportInventory, Stones), 0.01f);
    // An input used up completely also loses its entry. The list is empty and does not hold an
    // entry of 0.
    EXPECT_EQ(0u, b->Inventory.ElementNum());
    EXPECT_EQ(120, W.StoneStat) << "the stones statistic grows with the product";
    // This template belongs to the local list, not to the fixture. The building lets go of it
    // before the list is released, since the building itself lives on until TearDown.
    b->Template = nullptr;
    list.ReleaseProductionBuildingTemplates();
}

// The shipped workshop makes its tools on the flat ground of the town, where the ground
// grade gives a quarry nothing: its kind takes no efficiency from the tiles under it.
TEST_F(BuildingTick, TheDataTreesWorkshopMakesToolsOnFlatGroundWhereAQuarryFindsNoStone)
{
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    const int32_t iron = Kind(L"Iron");
    ASSERT_GE(iron, 0);
    struct Case {
        const wchar_t* Building;
        std::vector<std::pair<int32_t, float>> Inputs;   // a worker's year
        int32_t Product;
        float   Efficiency, Made;
    };
    // Both rows do a full year of work with all their inputs. The workshop keeps its efficiency of
    // 100 and makes 36 tools. The quarry finds no graded tile under it, its efficiency falls to 0,
    // and so nothing is made.
    const Case cases[] = { { L"Workshop", { { iron, 24.0f }, { Lumber, 12.0f } }, Tools, 100.0f, 36.0f },
                           { L"Quarry", { { Tools, 2.0f } }, Stones, 0.0f, 0.0f } };
    for (const Case& c : cases) {
        SetUp();
        BuildChunkGrid(GetTerrain());          // bare tiles: no second ground level anywhere
        const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, c.Building);
        ASSERT_GE(type, 0) << "a shipped kind";
        CMVOrvaneProductionBuilding* b = Make(type, list.TemplateAt(type));
        SetupBuildingFromTemplate(b);
        b->Position = qeFloat3(40.0f, 0.0f, 40.0f);
        b->FootprintX = QueryFieldInt(BUILDING_KIND_TABLE, type, 5);
        b->FootprintZ = QueryFieldInt(BUILDING_KIND_TABLE, type, 6);
        QE_Assembly model;                     // a placed building shows its model
        // A quarry works its ground out only once it has a model, so one is lent from the stack.
        // It is taken back at once, because the building outlives this loop body.
        b->Assembly = &model;
        RefreshWorkEfficiency(b);
        b->Assembly = nullptr;
        EXPECT_FLOAT_EQ(c.Efficiency, b->Efficiency) << c.Building;
        b->WorkerDays = 360;
        for (const auto& [kind, amount] : c.Inputs) {
            AddItemToInventory(&b->Inventory, kind, amount);
        }
        Pulses(false, true, false);
        UpdateCityProductionBuilding(b, 0);
        EXPECT_NEAR(c.Made, GetInventoryQuantity(&b->ExportInventory, c.Product), 0.01f) << c.Building;
        b->Template = nullptr;
        // The chunk grid is global and not part of the fixture, so each row that builds it also
        // releases it.
        GetTerrain()->ReleaseChunks();
        TearDown();
    }
    list.ReleaseProductionBuildingTemplates();
}

} // namespace

// The hatter's effect reaches every house at once: an adult inmate whose model may wear a
// hat gets one of its class's group even when it wore none; children, the removed, models
// without hats and the lodgers of a building that is no house are passed over.
TEST_F(BuildingTick, TheHatterGivesEveryAdultInmateOfEveryHouseAHatOfItsClass)
{
    struct Case {
        const char* What;
        int32_t HouseType;
        int32_t Age;
        uint8_t ModelFlag, Removed;
        bool    GetsHat;
    };
    // Each negative row differs from the first in a single condition, so a failure points to the
    // check that is wrong. Type 0 in the second row shows that the pass is not tied to one type of
    // house.
    const Case cases[] = {
        { "an adult with none", 2, 300, 1, 0, true },
        { "in another house type", 0, 200, 1, 0, true },
        { "a child", 2, 100, 1, 0, false },
        { "a model without hats", 2, 300, 0, 0, false },
        { "removed", 2, 300, 1, 1, false },
        { "not a house", 20, 300, 1, 0, false },
    };
    for (const Case& c : cases) {
        SetUp();
        Make(2, nullptr);                      // a house nobody lives in is passed over
        CMVOrvaneProductionBuilding* home = Make(c.HouseType, nullptr);
        CMVOrvaneHuman* v = Villager(c.Age, 0);
        v->SocialClass = 3;                    // a Laborer man: felt caps, group 2
        v->ModelFlag = c.ModelFlag;
        v->RemovalFlag = c.Removed;
        v->Assembly = new QE_Assembly;
        home->Inmates.Add(v);
        // Takes no arguments: it finds the houses through the tick's service table, which SetUp
        // has pointed at this fixture's list. No month has to begin and no shop has to be near.
        RefreshInmateHats();
        EXPECT_EQ(c.GetsHat, v->HatId != -1) << c.What;
        if (c.GetsHat) {
            EXPECT_EQ(2, QueryFieldInt(TABLE_HATS, v->HatId, 10)) << c.What;
            EXPECT_NE(nullptr, v->HumanHat) << c.What;
        }
        v->ReleaseHuman();
        TearDown();
    }
}

// While snow lies the villagers of a building's cut-scenes wear Christmas hats of the winter
// group, except one holding an additional tool; the hats come off when the snow has gone.
TEST_F(BuildingTick, CutsceneVillagersWearChristmasHatsWhileSnowLies)
{
    CMVOrvaneProductionBuilding* b = Make(20, nullptr);
    CMVOrvaneBuildingCutScene* scene = b->CutScenes.Add(new CMVOrvaneBuildingCutScene);
    CMVOrvaneHuman* plain = Villager(240, 0);
    CMVOrvaneHuman* holding = Villager(240, 0);
    for (CMVOrvaneHuman* v : { plain, holding }) {
        v->Assembly = new QE_Assembly;
        scene->Humans.Add(v);
    }
    // Tool 0 is a real tool, so this villager has something in its hand. It gets neither the hat's
    // number nor a model.
    holding->AdditionalToolId = 0;
    W.Snow = 0.3f;
    UpdateCityProductionBuildingProduction(b);
    ASSERT_NE(-1, plain->ChristmasHatId);
    EXPECT_EQ(CHRISTMAS_HAT_GROUP, QueryFieldInt(TABLE_HATS, plain->ChristmasHatId, 10));
    EXPECT_NE(nullptr, plain->ChristmasHat);
    EXPECT_EQ(-1, holding->ChristmasHatId);
    EXPECT_EQ(nullptr, holding->ChristmasHat);
    // The same call with no snow must undo the hat completely, both the number and the model, or
    // the next snow would find a stale one.
    W.Snow = 0.0f;
    UpdateCityProductionBuildingProduction(b);
    EXPECT_EQ(-1, plain->ChristmasHatId);
    EXPECT_EQ(nullptr, plain->ChristmasHat);
    // The scene only points at the villagers. Its list is emptied before the scene is deleted,
    // because the villagers are still needed below and belong to the fixture.
    scene->Humans.ClearPointers();
    b->CutScenes.DeleteAllPointers();
    plain->ReleaseHuman();
    holding->ReleaseHuman();
}

// The nearest complete store or trade yard: the earlier of two equally near wins, and one
// 1,000,000 or more away counts as none.
TEST(NearestStockBuilding, TheNearestCompleteStoreWithinAMillionUnits)
{
    struct Case {
        const char* What;
        // State 8 is the complete one, and types 11, 12 and 85 count as stock buildings. In the
        // third row the nearest candidate is not a store and the next is unfinished, so the search
        // ends at the third.
        std::vector<std::tuple<int32_t, int32_t, float>> Buildings;   // type, state, x
        int32_t Found;                                                 // index, -1 none
    } cases[] = {
        { "the nearer of two", { { 11, 8, 50.0f }, { 12, 8, 20.0f } }, 1 },
        { "equally near: the first", { { 85, 8, -30.0f }, { 11, 8, 30.0f } }, 0 },
        { "not complete, not a store", { { 11, 6, 5.0f }, { 20, 8, 1.0f }, { 12, 8, 9.0f } }, 2 },
        { "a million away is none", { { 11, 8, 1000000.0f } }, -1 },
        { "just within", { { 11, 8, 999000.0f } }, 0 },
        { "no building", {}, -1 },
    };
    for (const Case& c : cases) {
        // A local list and no fixture: the search takes its buildings as an argument and needs
        // none of the services.
        CContainer<CMVOrvaneProductionBuilding> list(4, 4);
        for (const auto& [type, state, x] : c.Buildings) {
            CMVOrvaneProductionBuilding* b = list.Add(new CMVOrvaneProductionBuilding);
            b->BuildingType = type;
            b->BuildingState = state;
            b->Position = qeFloat3(x, 0.0f, 0.0f);
        }
        const CMVOrvaneProductionBuilding* found = GetNearestStockBuilding(&list, qeFloat3(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(c.Found < 0 ? nullptr : list[(uint32_t)c.Found], found) << c.What;
        list.DeleteAllPointers();
    }
}

// The house pass recounts the needs summary only of a house whose inmates changed.
TEST_F(BuildingTick, TheHousePassRecountsTheSentimentsOfAHouseWhoseInmatesChanged)
{
    for (const bool changed : { true, false }) {
        SetUp();
        CMVOrvaneProductionBuilding* h = Make(2, nullptr);
        for (float housing : { 20.0f, 50.0f }) {
            CMVOrvaneHuman* v = Villager(200, 0);
            v->SatisfactionIndex[9] = housing;
            v->HAPPINESS = 40;
            AddHouseInmate(h, v, 0);
        }
        // Values that do not fit the inmates. The true ones are 35, the mean of 20 and 50, and 40,
        // so a 7 left over afterwards proves that no recount took place.
        h->InmateSentiments[9] = 7;            // the summary of the inmates before the change
        h->InmateHappiness = 7;
        // Written after the inmates have moved in, so that the row decides the flag and not the
        // moving in.
        h->InmatesChanged = changed ? 1 : 0;
        Pulses(false, false, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_EQ(changed ? 35 : 7, h->InmateSentiments[9]) << changed;
        EXPECT_EQ(changed ? 40 : 7, h->InmateHappiness) << changed;
        // The flag is down after the pass in both rows. A recount that left it up would be
        // repeated on each tick.
        EXPECT_EQ(0, h->InmatesChanged) << changed;
        TearDown();
    }
}

// Coal is held back for the city's coal-burning trades: ten units per worker place of
// professions 9, 23, 24 and 30; a house then burns firewood.
TEST_F(BuildingTick, AHouseLeavesTheCoalReserveOfTheCoalTradesAndBurnsFirewood)
{
    static int32_t Places[64];
    struct Case {
        const char* What;
        int32_t Smiths;                        // places of profession 23; 24 and 30 have one each, 9 none
        float CoalStock;
        float CoalBought, FirewoodBought;
    };
    // 18 firewood or 15 coal a week (see the fuel test); the reserve is 10 x (smiths + 2).
    const Case cases[] = {
        { "no coal trades at all", -2, 40, 15, 0 },
        { "stock above the reserve of 30", 1, 40, 15, 0 },
        { "stock at the reserve of 40", 2, 40, 15, 0 },
        { "stock below the reserve of 50", 3, 40, 0, 18 },
    };
    for (const Case& c : cases) {
        SetUp();
        for (int32_t& p : Places) {
            p = 0;
        }
        Places[23] = c.Smiths < 0 ? 0 : c.Smiths;
        Places[24] = c.Smiths < 0 ? 0 : 1;
        Places[30] = c.Smiths < 0 ? 0 : 1;
        // If all trades were counted, these 50 places would make a reserve of over 500 and no row
        // would buy coal.
        Places[11] = 50;                       // a trade that burns no coal
        BuildingServicesTable.ProfessionJobPlaces = [](int32_t profession) { return Places[profession]; };
        CMVOrvaneProductionBuilding* h = Make(2, nullptr);
        for (float need : { 1.0f, 1.5f }) {
            CMVOrvaneHuman* v = Villager(200, 0);
            v->FirewoodDaily = need;
            h->Inmates.Add(v);
        }
        Stock->AddResourcePlain(Firewood, 100.0f);
        Stock->AddResourcePlain(Coal, c.CoalStock);
        Pulses(false, true, false);
        UpdateCityProductionBuilding(h, 1);
        EXPECT_NEAR(c.CoalBought, GetInventoryQuantity(&h->Inventory, Coal), 0.01f) << c.What;
        EXPECT_NEAR(c.FirewoodBought, GetInventoryQuantity(&h->Inventory, Firewood), 0.01f) << c.What;
        TearDown();
    }
}

// The developer switch logs each house's share of the week's taxes; off, nothing is logged.
TEST_F(BuildingTick, TheTaxSwitchLogsEachHousesWeekTaxes)
{
    static bool Switch = false;
    for (const bool on : { true, false }) {
        SetUp();
        Switch = on;
        BuildingTickServicesTable.LogWeekTaxes = [] { return Switch; };
        CMVOrvaneProductionBuilding* h = Make(1, nullptr);
        h->InmateTaxes = 2.5f;
        h->HouseTaxes = 1.5f;
        W.WeekTaxes = 10.0f;
        Pulses(false, true, false);
        // A new capture for each row, made after the preparation, so the count is that of this one
        // update.
        LogCapture log;
        UpdateCityProductionBuilding(h, 1);
        // The first number is the city's running total after this house was added, 10 + 2.5 + 1.5
        // = 14. The other two are the house's own parts.
        EXPECT_EQ(on ? 1 : 0, log.Count("WeekTaxes(OnWeek): 14.0 Inmates:2.5 House:1.5")) << on << log.Text();
        TearDown();
    }
}

// The terrain's chunk grid with every tile of the square from -span to span carrying the flags.
void FlagTerrainSquare(int32_t span, int32_t flags)
{
    BuildChunkGrid(GetTerrain());
    for (int32_t x = -span; x <= span; x++) {
        for (int32_t z = -span; z <= span; z++) {
            int32_t* word = GetTerrain()->GetTileFlagsPointer(x, z);
            // A fatal assertion leaves only this helper and not the test that called it, so the
            // caller goes on even if a tile is outside the grid. It needs the helper to return
            // void.
            ASSERT_NE(nullptr, word) << x << " " << z;
            *word = flags;
        }
    }
}

// A sapling is planted only where the four tiles around its point carry none of the
// occupation bits 0x40FF; the grades of the second ground level do not count.
TEST_F(ForesterControl, NoSaplingIsPlantedOnAnOccupiedTile)
{
    struct Case {
        const char* What;
        int32_t Flags;
        bool Plants;
    };
    // The mask 0x40FF covers the bits 0 to 7 and bit 14. The first four rows each set one bit
    // inside it. 0x2000 is bit 13 and lies outside, so the sapling is planted as on a bare tile.
    const Case cases[] = {
        { "a building", 0x1, false }, { "a field", 0x10, false }, { "further occupation", 0x80, false },
        { "bit 14", 0x4000, false }, { "the high ground grade", 0x2000, true }, { "nothing", 0, true },
    };
    for (const Case& c : cases) {
        SetUp();
        // The square reaches past the radius of 30 on each side. The place is drawn at random, and
        // whichever comes up, its four tiles carry the flags of the row.
        FlagTerrainSquare(34, c.Flags);
        Forester->ForesterMode = 2;
        BuildingTickServicesTable.PlantingPlaceSort = [](const qeFloat3&) { return 3; };
        UpdateCityProductionBuildingForester(Forester);
        EXPECT_EQ(c.Plants ? 0 : 1, Worker->InsideBuilding) << c.What;
        EXPECT_EQ(c.Plants, Worker->AINextState == EHMN_AIS_PlantTree) << c.What;
        GetTerrain()->ReleaseChunks();
        TearDown();
    }
}

// A quarry's efficiency is the mean grade under its footprint, rounded up: 33 for the low,
// 66 for the middle and 100 for the high second ground level, the lowest grade of a tile
// counting; a quarry without its model keeps its value.
TEST_F(BuildingTick, AQuarrysEfficiencyIsTheGroundGradeUnderItsFootprint)
{
    struct Case {
        const char* What;
        int32_t Tiles[4];                      // (40, 40), (40, 41), (41, 40), (41, 41)
        bool Model;
        float Efficiency;
    };
    // The grades are 33 for 0x800, 66 for 0x1000 and 100 for 0x2000, and a bare tile counts as 0
    // in the mean. 199 / 4 = 49.75 becomes 50. 0x2800 carries both the low and the high bit and
    // counts as 33, and 33 / 4 = 8.25 becomes 9.
    const Case cases[] = {
        { "all high", { 0x2000, 0x2000, 0x2000, 0x2000 }, true, 100.0f },
        { "one of each and a bare tile", { 0x800, 0x1000, 0x2000, 0 }, true, 50.0f },   // 199 / 4
        { "low wins over high", { 0x2800, 0, 0, 0 }, true, 9.0f },                      // 33 / 4
        { "bare ground", { 0, 0, 0, 0 }, true, 0.0f },
        { "no model yet", { 0, 0, 0, 0 }, false, 87.0f },
    };
    for (const Case& c : cases) {
        SetUp();
        BuildChunkGrid(GetTerrain());
        // Runs through x outside and z inside, which is the order in which the case lists its four
        // tiles.
        int k = 0;
        for (int32_t x = 40; x <= 41; x++) {
            for (int32_t z = 40; z <= 41; z++) {
                *GetTerrain()->GetTileFlagsPointer(x, z) = c.Tiles[k++];
            }
        }
        for (const int32_t type : { 18, 19, 70, 72 }) {
            CMVOrvaneProductionBuilding* quarry = Make(type, nullptr);
            quarry->Position = qeFloat3(40.0f, 0.0f, 40.0f);
            quarry->FootprintX = 2;
            quarry->FootprintZ = 2;
            // A value that none of the grounds gives. Without a model it must still be there after
            // the refresh, and with one it must be replaced.
            quarry->Efficiency = 87.0f;
            QE_Assembly model;
            quarry->Assembly = c.Model ? &model : nullptr;
            RefreshWorkEfficiency(quarry);
            quarry->Assembly = nullptr;
            EXPECT_FLOAT_EQ(c.Efficiency, quarry->Efficiency) << c.What << " type " << type;
        }
        GetTerrain()->ReleaseChunks();
        TearDown();
    }
}

// The footprint's tiles are those whose grid points lie inside it: a 3 x 1 footprint and its
// quarter turn read different tiles.
TEST_F(BuildingTick, AFootprintReadsTheTilesItCovers)
{
    BuildChunkGrid(GetTerrain());
    for (int32_t x = 39; x <= 42; x++) {
        *GetTerrain()->GetTileFlagsPointer(x, 41) = 0x2000;   // a high row along x
    }
    // From 40.5 a side of 3 reaches from 39 to 42 and a side of 1 from 40 to 41. The lower edge is
    // left out and the upper one belongs to the footprint, which leaves three tiles and one. With
    // both edges taken, the second check would average more than three tiles.
    const qeFloat3 at(40.5f, 0.0f, 40.5f);
    EXPECT_FLOAT_EQ(100.0f, FootprintGroundEfficiency(at, 3, 1, -1.0f)) << "along the row: (40..42, 41)";
    EXPECT_FLOAT_EQ(34.0f, FootprintGroundEfficiency(at, 1, 3, -1.0f)) << "across it: (41, 40..42), one high tile of three";
    // The last argument is the answer for a footprint that covers no tile, and it spares the
    // function a division by zero.
    EXPECT_FLOAT_EQ(-1.0f, FootprintGroundEfficiency(at, 0, 0, -1.0f)) << "no tile";
    GetTerrain()->ReleaseChunks();
}

// The gatherer's list: the fruit of the month first, then the kind of every gatherable plant
// within the radius, each kind once; the count is of those plants.
TEST_F(BuildingTick, AGatherersListHoldsTheSeasonsFruitAndThePlantsOfItsRadius)
{
    const int32_t apple = Kind(L"Apple"), herbs = Kind(L"Herbs"), cabbage = Kind(L"Cabbage");
    ASSERT_GE(apple, 1);
    ASSERT_GE(herbs, 1);
    ASSERT_GE(cabbage, 1);
    CContainer<CMVOrvaneForestPlant> plants{ 8, 8 };
    CContainer<CMVOrvaneForestPlant>* saved = CityForestPlants.Plants;
    CityForestPlants.Plants = &plants;
    // Places a plant at a distance of x from the origin, around which all the searches here are
    // made.
    auto plant = [&plants](float x, int32_t kind, int32_t notGatherable) {
        CMVOrvaneForestPlant* p = plants.Add(new CMVOrvaneForestPlant);
        p->Position = qeFloat3(x, 0, 0);
        p->ResourceSort = kind;
        p->NotGatherable = notGatherable;
    };
    plant(5.0f, herbs, 0);
    plant(10.0f, cabbage, 0);
    plant(15.0f, herbs, 0);
    plant(8.0f, Lumber, 1);                    // a fern: not gatherable
    plant(40.0f, Stones, 0);                   // beyond the radius
    // The efficiency counts 0.44 for each of those plants (the only gatherer: no spacing).
    CMVOrvaneProductionBuilding* only = Make(13, nullptr);
    only->Radius = 30.0f;
    RefreshWorkEfficiency(only);
    // Three plants count, both herbs among them, although herbs appear only once in the list. This
    // is checked before other gatherers exist, because they would bring the spacing into the
    // number.
    EXPECT_NEAR(30.0f + 0.44f * 3.0f, only->Efficiency, 0.001f);
    struct Case {
        int32_t Month;
        std::vector<int32_t> List;
    };
    const Case cases[] = { { 3, { herbs, cabbage } }, { 8, { apple, herbs, cabbage } }, { 9, { apple, herbs, cabbage } },
                           { 10, { herbs, cabbage } } };   // the nuts have no kind in the data tree
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* g = Make(13, nullptr);
        // The gatherer stands far from the plants, and the search still finds them: it goes by the
        // point and the radius passed in, not by the building's own position.
        g->Position = qeFloat3(500.0f, 0, 0);
        g->ExportResourceSortList.SetSize(1);
        g->ExportResourceSortList.Data[0] = Tools;   // last month's list goes
        W.Calendar.Month = c.Month;
        EXPECT_EQ(3, GetForestPlantNoInRadiusAndRefreshList(g, qeFloat3(0, 0, 0), 30.0f)) << c.Month;
        std::vector<int32_t> list(g->ExportResourceSortList.Data, g->ExportResourceSortList.Data + g->ExportResourceSortList.Size);
        EXPECT_EQ(c.List, list) << c.Month;
    }
    CMVOrvaneProductionBuilding* g = Make(13, nullptr);
    // A plant of a kind outside the stock is reported and still listed.
    plant(2.0f, 0, 0);
    LogCapture log;
    EXPECT_EQ(4, GetForestPlantNoInRadiusAndRefreshList(g, qeFloat3(0, 0, 0), 30.0f));
    EXPECT_TRUE(log.Contains("Error! GetForestPlantNoInRadiusAndRefreshList: 0"));
    CityForestPlants.Plants = saved;
    plants.DeleteAllPointers();
}

// A gatherer's week makes N = round(shelter product x efficiency x the week's rate) units of
// the kinds of its list; its goods hold two kinds at most, so a unit that would be a third is lost.
TEST_F(BuildingTick, AGatherersWeekSharesItsUnitsAmongTheKindsOfItsList)
{
    const int32_t apple = Kind(L"Apple"), herbs = Kind(L"Herbs"), cabbage = Kind(L"Cabbage");
    struct Case {
        const char* What;
        std::vector<int32_t> List;
        std::vector<std::pair<int32_t, float>> Held;   // goods already waiting
        float Made;                            // units added to the goods
        float OfFirst;                         // of them, units of the list's first kind (-1: any)
    };
    // Shelter product 20 a worker-year, a year of worker days, efficiency 50: N = 10.
    const Case cases[] = {
        { "one kind gets all", { apple }, {}, 10, 10 },
        { "two kinds share", { apple, herbs }, {}, 10, -1 },
        { "two other kinds held: every unit is lost", { apple }, { { herbs, 5 }, { cabbage, 5 } }, 0, 0 },
        { "a spent kind out of season makes way", { apple }, { { herbs, 0.5f }, { cabbage, 5 } }, 10, 10 },
        { "an empty list makes nothing", {}, {}, 0, 0 },
    };
    for (const Case& c : cases) {
        SetUp();
        // Only the one value is given. For any other name the caller's own fallback is returned,
        // so the remaining rules run with their defaults.
        BuildingTickServicesTable.GameplayValue = [](const wChar* name, float fallback) {
            return wcscmp(name, L"GatherersShelterProduct") == 0 ? 20.0f : fallback;
        };
        CMVOrvaneProductionBuilding* g = Make(13, LineTemplate(-1, 0, {}));
        SetupBuildingFromTemplate(g);
        g->ProductionRunning = 1;
        g->Efficiency = 50.0f;
        g->WorkerDays = 360;
        g->ExportResourceSortList.SetSize((int32_t)c.List.size());
        for (size_t i = 0; i < c.List.size(); i++) {
            g->ExportResourceSortList.Data[i] = c.List[i];
        }
        float before = 0.0f;
        for (const auto& h : c.Held) {
            AddItemToInventory(&g->ExportInventory, h.first, h.second);
            before += h.second;
        }
        // Goods of less than one unit are expected to be thrown away. They are taken out of the
        // sum before, or the units made would come out too low by that much.
        float spent = 0.0f;
        for (const auto& h : c.Held) {
            spent += h.second < 1.0f ? h.second : 0.0f;
        }
        Pulses(false, true, false);
        UpdateCityProductionBuilding(g, 0);
        float after = 0.0f;
        for (uint32_t i = 0; i < g->ExportInventory.ElementNum(); i++) {
            after += g->ExportInventory[i]->Quantity;
        }
        EXPECT_NEAR(c.Made, after - (before - spent), 0.01f) << c.What;
        // How two kinds share the units is drawn at random, so for that row only the total can be
        // checked.
        if (c.OfFirst >= 0.0f) {
            EXPECT_NEAR(c.OfFirst, GetInventoryQuantity(&g->ExportInventory, c.List.empty() ? apple : c.List[0]), 0.01f)
                << c.What;
        }
        EXPECT_LE(g->ExportInventory.ElementNum(), 2u) << c.What;
        TearDown();
    }
}

// The data tree's food and fuel: a hunter's lodge brings in pork without inputs, a woodshed
// splits lumber into firewood; each reads and loads its models without errors.
TEST_F(BuildingTick, TheDataTreesHuntersLodgeAndWoodshedMakeFoodAndFirewood)
{
    LogCapture log;
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    const int32_t pork = Kind(L"Pork");
    ASSERT_GE(pork, 1);
    struct Case {
        const wchar_t* Building;
        const wchar_t* Profession;
        int32_t Input;
        float   InputAmount;                   // a worker's year
        int32_t Product;
        float   Made;
    };
    // A worker's year in both rows. The lodge makes its 60 from nothing, and the shed turns 16
    // lumber into 64 firewood, four for each, and uses the lumber up.
    const Case cases[] = { { L"HuntersLodge", L"Hunter", -1, 0.0f, pork, 60.0f },
                           { L"Woodshed", L"Woodcutter", Lumber, 16.0f, Firewood, 64.0f } };
    for (const Case& c : cases) {
        const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, c.Building);
        ASSERT_GE(type, 0);
        CProductionBuildingTemplate* t = list.TemplateAt(type);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(GetFieldIdByColumn(BUILDING_PROFESSION_TABLE, 1, c.Profession), t->SlotProfession);
        LoadModelForProductionBuildingTemplate(t);
        CMVOrvaneProductionBuilding* b = Make(type, t);
        SetupBuildingFromTemplate(b);
        b->WorkerDays = 360;
        if (c.Input >= 0) {
            AddItemToInventory(&b->Inventory, c.Input, c.InputAmount);
        }
        Pulses(false, true, false);
        UpdateCityProductionBuilding(b, 0);
        EXPECT_NEAR(c.Made, GetInventoryQuantity(&b->ExportInventory, c.Product), 0.01f);
        if (c.Input >= 0) {
            EXPECT_NEAR(0.0f, GetInventoryQuantity(&b->Inventory, c.Input), 0.01f);
        }
        b->Template = nullptr;
    }
    EXPECT_FALSE(log.Contains("Error! CreateCityProductionBuildingTemplate")) << log.Text();
    EXPECT_FALSE(log.Contains("Error! LoadModelForProductionBuildingTemplate")) << log.Text();
    list.ReleaseProductionBuildingTemplates();
}

// The shipped trading post has worker slots ("Slots: Worker 2"), which the setup gives only
// to a building with a production line: its line has neither upkeep nor products. A manned
// post's caravan then trades its standing order when the interval has passed; an unmanned
// one waits.
TEST_F(BuildingTick, TheDataTreesTradingPostTakesTwoWorkersAndOnlyAMannedOneSendsItsCaravan)
{
    LogCapture log;
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"TradingPost");
    ASSERT_GE(type, 0);
    CProductionBuildingTemplate* t = list.TemplateAt(type);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(GetFieldIdByColumn(BUILDING_PROFESSION_TABLE, 1, L"Worker"), t->SlotProfession);
    ASSERT_EQ(1u, t->ProductionLines.ElementNum()) << "the post has no production line";
    EXPECT_EQ(0u, t->ProductionLines[0]->UpkeepPerWorker.ElementNum());
    EXPECT_EQ(0u, t->ProductionLines[0]->ProductionPerWorker.ElementNum());
    BuildingTickServicesTable.ListPrice = [](int32_t) { return 2.0f; };
    struct Case {
        int   Workers;
        float LumberAfter;                     // 10 in stock, the order's target 50
    };
    // share = 100 x 0.2 / 3 slots = 6.67 a pass: six passes buy the 40 up to the target.
    const Case cases[] = { { 0, 10.0f }, { 1, 50.0f }, { 2, 50.0f } };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* post = Make(type, t);
        SetupBuildingFromTemplate(post);
        EXPECT_EQ(2, post->MaxWorkers) << c.Workers;
        post->WantedWorkers = post->MaxWorkers;
        for (int w = 0; w < c.Workers; w++) {
            CMVOrvaneHuman* trader = Villager(200, 0);
            trader->WorkBuilding = post;
            post->Workers.Add(trader);
        }
        SetTradeDealSlotCount(&post->TradeDeals, t->TradeDealSlots);
        ASSERT_EQ(3u, post->TradeDeals.DealSlots.ElementNum());
        post->TradeDeals.DealQuantity = (float)t->TradeDealQuantity;
        post->TradeDeals.DealSlots[0]->Mode = 1;
        post->TradeDeals.DealSlots[0]->Resource = Lumber;
        post->TradeDeals.DealSlots[0]->Target = 50.0f;
        post->TradeDeals.DealInterval = 30;
        post->TradeDeals.DealDays = 30;
        // The rows share one city here, so coins and lumber are set back to the same start for
        // each post. Adding to them would carry over the trade of the row before.
        Stock->Stock[0].Quantity = 1000.0f;
        Stock->Stock[Lumber].Quantity = 10.0f;
        Pulses(true, false, false);
        UpdateCityProductionBuilding(post, 0);
        EXPECT_NEAR(c.LumberAfter, Stock->GetResourceQuantity(Lumber), 0.01f) << c.Workers << " workers";
        // An unmanned post does not lose its turn: the days stay at 30, and the caravan can go as
        // soon as someone works there. The day is counted as idle instead.
        EXPECT_EQ(c.Workers > 0 ? 0 : 30, post->TradeDeals.DealDays) << c.Workers << " workers";
        EXPECT_EQ(c.Workers > 0 ? 0 : 1, post->IdleDays) << c.Workers << " workers";
        post->Template = nullptr;
    }
    EXPECT_FALSE(log.Contains("Error! CreateCityProductionBuildingTemplate")) << log.Text();
    EXPECT_FALSE(log.Contains("Error! UpdateCityProductionBuildingProduction")) << log.Text();
    list.ReleaseProductionBuildingTemplates();
}

// The shipped mine is the building that begins a campaign outside the tutorial: its
// completion marks "REQ_MINE" met, as the quarry's marks "REQ_QUARRY".
TEST_F(BuildingTick, TheDataTreesMineMarksTheCampaignsRequirementWhenItIsComplete)
{
    LogCapture log;
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    const struct {
        const wchar_t* Building;
        const wchar_t* Requirement;
    } cases[] = { { L"Mine", L"REQ_MINE" }, { L"Quarry", L"REQ_QUARRY" } };
    for (const auto& c : cases) {
        // No new SetUp is made between the two rows, so the names recorded for the first building
        // are cleared by hand.
        W.Enabled.clear();
        const int32_t type = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, c.Building);
        ASSERT_GE(type, 0) << "the building table lacks a row of the case";
        CProductionBuildingTemplate* t = list.TemplateAt(type);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(std::wstring(c.Requirement), t->SettingRequirement);
        EXPECT_GE(GetFieldIdByColumn(BUILDING_REQUIREMENT_TABLE, 1, c.Requirement), 0) << "no row of the requirements";
        LoadModelForProductionBuildingTemplate(t);
        CMVOrvaneProductionBuilding* site = Make(type, t, 7);
        CMVOrvaneHuman* builder = Villager(200, 0);
        builder->AIActionObject = site;
        site->HumanBuilderAttached.Add(builder);
        site->StageTimer = 20.0f;              // the first stage's day of 20 seconds
        W.Step = 10.0f;
        // The limit of 20 ticks makes a site that never finishes fail the check below instead of
        // hanging the test.
        for (int tick = 0; tick < 20 && site->BuildingState != BUILDING_STATE_COMPLETE; tick++) {
            UpdateCityProductionBuilding(site, 0);
        }
        EXPECT_EQ(BUILDING_STATE_COMPLETE, site->BuildingState) << "the site was not finished";
        EXPECT_EQ(std::vector<std::wstring>{ c.Requirement }, W.Enabled);
        site->Template = nullptr;
    }
    EXPECT_FALSE(log.Contains("Error! CreateCityProductionBuildingTemplate")) << log.Text();
    EXPECT_FALSE(log.Contains("Error! LoadModelForProductionBuildingTemplate")) << log.Text();
    list.ReleaseProductionBuildingTemplates();
}

// A manned barracks recruits once its interval has passed: a youth first, who leaves the city
// with an entry in the annual log, else an idling adult without one; with nobody free it
// keeps counting the days.
TEST_F(BuildingTick, ABarracksRecruitsAYouthFirstThenAnIdleAdult)
{
    int32_t barracks = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Barracks");
    // The recruiting goes by the type of this key, so the test adds the row where the table has
    // none. The lookup is then repeated, which also proves that the new row can be found by its
    // key.
    if (barracks < 0) {                        // the data tree has no barracks yet
        const wChar* const row[] = { L"901", L"Barracks" };
        AddBaseRow(BUILDING_KIND_TABLE, row, 2);
        barracks = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Barracks");
    }
    ASSERT_GE(barracks, 0);
    static std::vector<CMVOrvaneHuman*> Left;
    static std::vector<std::wstring> Logged;
    struct Case {
        const char* What;
        int32_t YouthAge, AdultAge;            // 0: no such villager
        int32_t AdultState;
        int32_t LeavesIndex;                   // -1: nobody leaves
        bool    Logs;
    };
    // The worker is the first villager made, so whoever comes next has index 1. In the first row
    // that is the youth, with the adult at index 2. An adult walking about is idle enough to go,
    // one on its way to work is not, and at age 60 a child is not yet a youth.
    const Case cases[] = {
        { "a youth goes first", 100, 300, EHMN_AIS_Wait, 1, true },
        { "an idle adult", 0, 300, EHMN_AIS_GoAround, 1, false },
        { "a busy adult stays", 0, 300, EHMN_AIS_GoToWork, -1, false },
        { "a child is too young", 60, 0, EHMN_AIS_Wait, -1, false },
    };
    for (const Case& c : cases) {
        SetUp();
        Left.clear();
        Logged.clear();
        // These functions are global and no part of what TearDown resets, so they are saved and
        // put back for each row.
        HumanLifeValues savedLife = HumanLife;
        // Leaving is only recorded. The villager stays in the fixture's list, and the pointer can
        // still be compared after the update.
        HumanLife.DiedOrLeave = [](CMVOrvaneHuman* v) { Left.push_back(v); };
        HumanLife.AddAnnualLog = [](int32_t, int32_t, int32_t, int32_t sort, const wChar* key, int32_t, int32_t,
                                    int32_t) { Logged.push_back(std::to_wstring(sort) + L" " + key); };
        CMVOrvaneProductionBuilding* b = Make(barracks, LineTemplate(-1, 0, {}));
        b->ProductionRunning = 1;
        CMVOrvaneHuman* worker = Villager(400, 0);
        worker->AIState = EHMN_AIS_WaitInside;
        worker->OnErrand = 1;                  // at work: never recruited
        worker->WorkBuilding = b;
        b->Workers.Add(worker);
        b->SoldierInterval = 3;
        // This day is the third, which reaches the interval. After a recruitment the count is 0
        // again. With nobody free it stays at 3, so the barracks is due again the next day.
        b->DaysSinceSoldier = 2;
        CMVOrvaneHuman* youth = c.YouthAge ? Villager(c.YouthAge, 0) : nullptr;
        CMVOrvaneHuman* adult = c.AdultAge ? Villager(c.AdultAge, 0) : nullptr;
        if (adult) {
            adult->AIState = c.AdultState;
        }
        Pulses(true, false, false);
        UpdateCityProductionBuilding(b, 0);
        const bool recruited = c.LeavesIndex >= 0;
        ASSERT_EQ(recruited ? 1u : 0u, Left.size()) << c.What;
        if (recruited) {
            EXPECT_EQ(Villagers[(uint32_t)c.LeavesIndex], Left[0]) << c.What;
        }
        EXPECT_EQ(recruited ? 1 : 0, b->SoldierCount) << c.What;
        EXPECT_EQ(recruited ? 0 : 3, b->DaysSinceSoldier) << c.What;
        EXPECT_EQ(c.Logs ? std::vector<std::wstring>{ L"12 LOG_BecameSoldier" } : std::vector<std::wstring>{}, Logged) << c.What;
        (void)youth;
        HumanLife = savedLife;
        TearDown();
    }
}
