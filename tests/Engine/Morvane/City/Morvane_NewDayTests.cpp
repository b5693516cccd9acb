// The daily household step over a small fixed city: a house with its store, a few
// villagers, the city stock. Meals at home and from the stock, hunger over days without
// food, firewood by age, climate and temperature, the order of the fuels, the basic-goods
// and luxury indexes, the weekly deliveries, first-day mode, births and their limits.
#include <gtest/gtest.h>
#include "Morvane_NewDay.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Census.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_HouseholdSupply.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {
// Runs UpdateNewDay over a city small enough for every meal, fire and index move to be worked out
// by hand. SetUp builds the player, stock, calendar and one house with round-number rules, and
// ties them into the NewDayCity record that Day hands to the step. A test then adds villagers and
// goods, runs a day and compares what is left and how the counters moved. Tests with a table of
// cases call TearDown and SetUp for each row, so nothing carries over between rows. Villagers,
// house and template refer to each other by plain pointers, which TearDown has to undo in order.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Keeps four of the eight arguments of an annual log call. The key is copied into a string, so it
// stays readable after the call.
struct LogCall {
    int32_t Sort = 0;
    std::wstring Key;
    int32_t N1 = 0, N2 = 0;
};
// These two stand outside the fixture so that the callbacks, which capture nothing, can reach
// them; SetUp resets both for each test.
std::vector<LogCall> LoggedEntries;
int32_t ReconcileRuns = 0;

class NewDay : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tables are loaded only if no earlier suite has left them loaded.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // The luxury table of these tests: group 0 wants one unit a day for every class, the
        // other three groups nothing.
        BaseTable* luxury = GetBaseTable(LUXURY_GOODS_TABLE);
        ASSERT_NE(nullptr, luxury);
        luxury->Rows.DeleteAllPointers();
        const wChar* rows[4][9] = {
            { L"0", L"Clothing", L"-", L"1", L"1", L"1", L"1", L"1", L"1" },
            { L"1", L"Tools", L"-", L"0", L"0", L"0", L"0", L"0", L"0" },
            { L"2", L"Jewels", L"-", L"0", L"0", L"0", L"0", L"0", L"0" },
            { L"3", L"Wine", L"-", L"0", L"0", L"0", L"0", L"0", L"0" },
        };
        for (int row = 0; row < 4; row++) {
            // AddBaseRow returns the new row's index, so this also checks that the old rows are
            // gone and the count starts at 0.
            ASSERT_EQ(row, AddBaseRow(LUXURY_GOODS_TABLE, rows[row], 9));
        }
    }
    void SetUp() override
    {
        CityStockServicesTable = CityStockServices();
        // A million units of room keeps the capacity limit out of every amount used here.
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        LoggedEntries.clear();
        ReconcileRuns = 0;
        City = NewDayCity();
        Calendar = DayCycle();
        Births = 0;
        Sex = 0;
        Player = std::make_unique<CMVOrvanePlayer>();
        Player->Resources.InitCityResources();
        // Opens the first year of resource history and of class statistics; the first-day test
        // reads the latter back as year 0.
        Player->Resources.AddResourceHistoryYear();
        AddClassNeedStatsYear(Player.get());
        Bean = Kind(L"Bean");
        Wheat = Kind(L"Wheat");
        Coal = Kind(L"Coal");
        Firewood = Kind(L"Firewood");
        Clothes = Kind(L"Clothes");
        // Clothes are left as the only consumable, so the luxury need of group 0 can be met by
        // nothing else and each used unit can be counted.
        Player->Resources.Consumables.DeleteAllPointers();
        Player->Resources.Consumables.AddValue(ConsumableKind{ Clothes, 0 });
        Player->Resources.Stock[Clothes].ConsumptionGroup = 0;
        GameplayRules& rules = Player->Rules;
        const float base[3] = { 0.25f, 0.5f, 1.0f }, warm[3] = { 0.5f, 1.0f, 2.0f }, cold[3] = { 1.0f, 2.0f, 4.0f };
        for (int i = 0; i < 3; i++) {
            rules.FirewoodPerDay[i] = base[i];
            rules.Firewood8PerDay[i] = warm[i];
            rules.FirewoodM8PerDay[i] = cold[i];
        }
        // One unit of firewood is replaced by 0.8 of coal.
        rules.CoalAdvantage = 0.8f;
        // Goods come into use only after day 10. The calendar starts at day 100, well past that,
        // so most tests see their full effect.
        rules.LuxoryNotUseDays = 10;
        Calendar.DaysSinceStart = 100;
        Calendar.WeekDay = 0;
        TemplatePtr = std::make_unique<CProductionBuildingTemplate>();
        HomePtr = std::make_unique<CMVOrvaneProductionBuilding>();
        Home = HomePtr.get();
        TemplatePtr->HouseType = 1;
        Home->Template = TemplatePtr.get();
        Home->MaxInmates = 6;
        Home->Position = qeFloat3(10.0f, 0.0f, 20.0f);
        // The house now stands in two lists, but HomePtr owns it. The lists must therefore be
        // emptied without deleting what they point to.
        Player->ProductionBuilding.Add(Home);
        Player->Houses.Add(Home);

        // City keeps addresses of fixture members, so the step writes the birth counter and the
        // next sex straight into Births and Sex. The player is new after each SetUp, which is why
        // the record is filled afresh.
        City.Player = Player.get();
        City.Villagers = &Villagers;
        City.Calendar = &Calendar;
        // At 10 degrees only the base firewood amount applies, so an adult burns 1 a day unless a
        // test makes it colder.
        City.Temperature = 10;
        City.BirthsThisMonth = &Births;
        City.NextVillagerSex = &Sex;
        City.NeedsAverages = &Needs;
        City.ClassNeedsAverages = Classes;
        City.ReconcileProfessions = [] { ReconcileRuns++; };
        City.AddAnnualLog = [](int32_t, int32_t, int32_t, int32_t sort, const wChar* key, int32_t n1, int32_t n2,
                               int32_t) { LoggedEntries.push_back(LogCall{ sort, key, n1, n2 }); };
    }
    void TearDown() override
    {
        // The Villagers list owns the people, while spouses, parents and the house merely point at
        // them. These links are cut first, so that no release or delete follows a pointer to
        // someone already gone.
        for (uint32_t i = 0; i < Villagers.ElementNum(); i++) {
            CMVOrvaneHuman* v = Villagers[i];
            v->Spouse = nullptr;
            v->Children.ClearPointers();
            v->Home = nullptr;
            v->ReleaseHuman();
        }
        Villagers.DeleteAllPointers();
        // ClearPointers forgets the entries without deleting them: the inmates were deleted with
        // the Villagers list, and the house belongs to HomePtr.
        Home->Inmates.ClearPointers();
        Player->ProductionBuilding.ClearPointers();
        Player->Houses.ClearPointers();
        // The template belongs to TemplatePtr, so the house lets go of it before either is freed.
        Home->Template = nullptr;
        HomePtr.reset();
        TemplatePtr.reset();
        Home = nullptr;
        CityStockServicesTable = CityStockServices();
    }
    static int32_t Kind(const wChar* key)
    {
        const int32_t kind = GetFieldIdByColumn(STOCK_RESOURCE_TABLE, 1, key);
        // A key missing from the table fails here by name. EXPECT is used because the ASSERT
        // macros cannot stand in a function that returns a value.
        EXPECT_GE(kind, 1);
        return kind;
    }
    // A villager in the list, at home unless told otherwise; its delivery day is not today.
    CMVOrvaneHuman* Villager(int32_t age, int32_t gender, bool atHome = true)
    {
        CMVOrvaneHuman* v = Villagers.AddNew();
        v->Age = age;
        v->Gender = gender;
        // Ages are in months: class 0 below 72, class 1 from 72 and class 2 from 144. The usual
        // 300 is an adult of 25 years.
        v->SocialClass = age >= 144 ? 2 : (age >= 72 ? 1 : 0);
        v->WeekDay = 3;
        // Starting at 50 leaves room to move both ways without reaching 0 or 100.
        for (float& index : v->SatisfactionIndex) {
            index = 50.0f;
        }
        if (atHome) {
            v->Home = Home;
            Home->Inmates.Add(v);
        }
        return v;
    }
    void AtHome(int32_t kind, float amount)
    {
        // An amount of 0 adds no item, so a row of cases can say that the home has none of a good.
        if (amount > 0.0f) {
            AddItemToInventory(&Home->Inventory, kind, amount);
        }
    }
    void InStock(int32_t kind, float amount) { Player->Resources.AddResourcePlain(kind, amount); }
    float HomeHolds(int32_t kind) { return GetInventoryQuantity(&Home->Inventory, kind); }
    float StockHolds(int32_t kind) { return Player->Resources.GetResourceQuantity(kind); }
    // The calendar stays where the test put it, so repeated calls fall on the same weekday and day
    // count.
    void Day(int32_t firstDay = 0) { UpdateNewDay(&City, firstDay); }

    std::unique_ptr<CMVOrvanePlayer> Player;
    CContainer<CMVOrvaneHuman>       Villagers{ 8, 8 };
    DayCycle                Calendar;
    std::unique_ptr<CProductionBuildingTemplate> TemplatePtr;
    std::unique_ptr<CMVOrvaneProductionBuilding> HomePtr;
    CMVOrvaneProductionBuilding*     Home = nullptr;
    NewDayCity                       City;
    NeedsAverageRecord               Needs;
    ClassNeedsAverageRecord          Classes[4];
    int32_t Births = 0, Sex = 0;
    int32_t Bean = -1, Wheat = -1, Coal = -1, Firewood = -1, Clothes = -1;
};

TEST_F(NewDay, AHouseholdWithTwoFoodsEatsHalfARationOfEachAndItsDietImproves)
{
    CMVOrvaneHuman* man = Villager(300, 0);
    AtHome(Bean, 10.0f);
    AtHome(Wheat, 10.0f);
    // The counters start above 0 so that their fall can be seen: a day with two foods takes one
    // off each.
    man->Malnutrition = 3;
    man->MonotonousDiet = 1;
    Day();
    // A man's ration is 0.6 on normal difficulty, eaten as two halves.
    EXPECT_NEAR(20.0f - 0.6f, HomeHolds(Bean) + HomeHolds(Wheat), 0.001f);
    EXPECT_EQ(2, man->Malnutrition);
    EXPECT_EQ(0, man->MonotonousDiet);
    EXPECT_EQ(2u, man->FoodChoices.ElementNum());
    // The professions are reconciled once for the day.
    EXPECT_EQ(1, ReconcileRuns);
}

TEST_F(NewDay, OneFoodAtHomeTakesTheStockMealAsWellWhileTheCityHasFood)
{
    struct Case {
        float CityBean, CityWheat;
        int32_t Monotony;                      // after the day, from 3
        float CityEaten;
    };
    // One villager: a quarter unit of food in the city is enough for the meal, which with two
    // kinds in stock takes 1.25 rations and improves the diet; below that the home's single
    // food makes the diet more monotonous.
    const Case cases[] = { { 10.0f, 10.0f, 2, 0.6f * 1.25f }, { 0.1f, 0.1f, 4, 0.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CityBean);
        // Each row gets a new city; otherwise the food eaten and the monotony of the first row
        // would count in the second.
        TearDown();
        SetUp();
        CMVOrvaneHuman* man = Villager(300, 0);
        AtHome(Bean, 10.0f);
        InStock(Bean, c.CityBean);
        InStock(Wheat, c.CityWheat);
        man->MonotonousDiet = 3;
        Day();
        // The home meal of 0.6 is eaten in both rows. In the first the stock meal of 0.75 comes on
        // top and leaves 19.25 in the city; in the second the 0.2 in stock is under the quarter
        // unit needed and stays untouched.
        EXPECT_NEAR(10.0f - 0.6f, HomeHolds(Bean), 0.001f);
        EXPECT_EQ(c.Monotony, man->MonotonousDiet);
        EXPECT_NEAR(c.CityBean + c.CityWheat - c.CityEaten, StockHolds(Bean) + StockHolds(Wheat), 0.001f);
    }
}

TEST_F(NewDay, DaysWithoutFoodRaiseMalnutritionAndTheHungerMark)
{
    CMVOrvaneHuman* man = Villager(300, 0);
    // Malnutrition 4 to 6 adds one to the mark, 7 adds two; it stops at 7.
    const int32_t malnutrition[] = { 1, 2, 3, 4, 5, 6, 7, 7 };
    // The mark uses malnutrition as it stands after the day's rise: on the fourth day it goes from
    // 3 to 4 and the mark gets its first 1. The last two days add two each, from 3 to 5 and then
    // 7.
    const int32_t hunger[] = { 0, 0, 0, 1, 2, 3, 5, 7 };
    for (int day = 0; day < 8; day++) {
        Day();
        EXPECT_EQ(malnutrition[day], man->Malnutrition) << day;
        EXPECT_EQ(hunger[day], man->HungerDuration) << day;
    }
}

TEST_F(NewDay, FirewoodFollowsAgeClimateAndTemperature)
{
    // Inside the range the amount slides from the "M8" value to the "8" value. At 0 degrees a
    // temperate climate is halfway, so an adult gets half of 4 plus half of 2, that is 3, on top
    // of the base 1. Below the range the cold value holds, as at -20 degrees; one degree above it
    // the extra is gone.
    struct Case {
        int32_t Climate, Temperature, Age;
        float Expected;
    };
    // Base 0.25 / 0.5 / 1 (child, young, adult); the "8" values twice the base, the "M8" values
    // four times. Temperate climates count from -8 to 8 degrees, dry ones from 0 to 16.
    const Case cases[] = {
        { 0, 10, 300, 1.0f },                          // warm: base only
        { 0, -8, 300, 1.0f + 4.0f },                   // full cold amount
        { 0, 0, 300, 1.0f + (4.0f - 4.0f * 0.5f + 2.0f * 0.5f) },
        { 1, 8, 100, 0.5f + 1.0f },                    // the top of the range gives the "8" value
        { 0, -20, 30, 0.25f + 1.0f },
        { 2, 0, 300, 1.0f + 4.0f },
        { 2, 16, 300, 1.0f + 2.0f },
        { 2, 17, 300, 1.0f },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Expected, DailyFirewoodNeed(Player.get(), 1, c.Climate, c.Temperature, c.Age, nullptr, nullptr),
                    0.0001f)
            << c.Climate << " " << c.Temperature << " " << c.Age;
    }
    // The day's step writes it per villager, with the house's extra share and the easy factor.
    Home->HeatingFactor = 0.5f;
    // Difficulty 0 scales the need by 0.3. At -8 degrees an adult needs 1 + 4 = 5, so the homeless
    // villager gets 1.5. The heating factor of 0.5 adds half as much again for the one in the
    // house, 2.25.
    City.Difficulty = 0;
    City.Temperature = -8;
    CMVOrvaneHuman* atHome = Villager(300, 1);
    CMVOrvaneHuman* homeless = Villager(300, 1, false);
    Day();
    EXPECT_NEAR(0.3f * 5.0f * 1.5f, atHome->FirewoodDaily, 0.0001f);
    EXPECT_NEAR(0.3f * 5.0f, homeless->FirewoodDaily, 0.0001f);
}

TEST_F(NewDay, CoalAtHomeComesBeforeFirewoodAndTheCityStocksFirewoodBeforeItsCoal)
{
    // A fuel is used only when there is more of it than the day needs. Home coal of exactly 0.8 is
    // passed over for home firewood, and home firewood of exactly 1 for the city's. In the fourth
    // row the city's 0.5 firewood is too little, so its coal falls from 5 to 4.2.
    struct Case {
        float HomeCoal, HomeFirewood, CityFirewood, CityCoal;
        float LeftHomeCoal, LeftHomeFirewood, LeftCityFirewood, LeftCityCoal;
        int32_t Shortfall;                     // from 2
    };
    // An adult at 10 degrees burns 1 firewood, or 0.8 coal.
    const Case cases[] = {
        { 5, 5, 5, 5, 4.2f, 5, 5, 5, 1 },
        { 0.8f, 5, 5, 5, 0.8f, 4, 5, 5, 1 },           // "more than" the coal needed
        { 0, 1, 5, 5, 0, 1, 4, 5, 1 },
        { 0, 0, 0.5f, 5, 0, 0, 0.5f, 4.2f, 1 },
        { 0, 0, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 3 },     // nothing to burn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.HomeCoal + 10 * c.HomeFirewood + 100 * c.CityFirewood);
        TearDown();
        SetUp();
        CMVOrvaneHuman* v = Villager(300, 0);
        // From 2 the counter can go either way: any fire lowers it to 1, a day without one raises
        // it to 3.
        v->HeatingDeficit = 2;
        AtHome(Coal, c.HomeCoal);
        AtHome(Firewood, c.HomeFirewood);
        InStock(Firewood, c.CityFirewood);
        InStock(Coal, c.CityCoal);
        Day();
        EXPECT_NEAR(c.LeftHomeCoal, HomeHolds(Coal), 0.001f);
        EXPECT_NEAR(c.LeftHomeFirewood, HomeHolds(Firewood), 0.001f);
        EXPECT_NEAR(c.LeftCityFirewood, StockHolds(Firewood), 0.001f);
        EXPECT_NEAR(c.LeftCityCoal, StockHolds(Coal), 0.001f);
        EXPECT_EQ(c.Shortfall, v->HeatingDeficit);
    }
}

TEST_F(NewDay, AnUnheatedDayBelowFourDegreesCountsAsCold)
{
    // Neither villager has fuel, so only the temperature differs. At 3 degrees the count goes from
    // 2 to 3; at 4 it is not merely held but set back to 0.
    const int32_t temperatures[] = { 3, 4 };
    const int32_t cold[] = { 3, 0 };
    for (int i = 0; i < 2; i++) {
        TearDown();
        SetUp();
        City.Temperature = temperatures[i];
        CMVOrvaneHuman* v = Villager(300, 0);
        v->ColdDuration = 2;
        Day();
        EXPECT_EQ(cold[i], v->ColdDuration) << temperatures[i];
    }
}

TEST_F(NewDay, AHomelessVillagerIsHeatedAndFedFromTheStockAndCountsTheDay)
{
    CMVOrvaneHuman* v = Villager(300, 0, false);
    v->HomelessDuration = 4;
    InStock(Firewood, 10.0f);
    InStock(Bean, 10.0f);
    InStock(Wheat, 10.0f);
    Day();
    EXPECT_EQ(5, v->HomelessDuration);
    EXPECT_NEAR(9.0f, StockHolds(Firewood), 0.001f);
    EXPECT_NEAR(20.0f - 0.6f * 1.25f, StockHolds(Bean) + StockHolds(Wheat), 0.001f);
    // The home returns: the count starts again.
    v->Home = Home;
    // Home and Inmates are the two sides of one link and are set together, as Villager does for
    // someone housed from the start.
    Home->Inmates.Add(v);
    Day();
    EXPECT_EQ(0, v->HomelessDuration);
}

TEST_F(NewDay, HeatingAndFoodMoveTheBasicGoodsIndex)
{
    // The penalty goes by the counter after the day's step. A shortfall of 9 becomes 10 and costs
    // 0.8 x 1.4 = 1.12, which with the 0.15 for food gives 49.03. A shortfall of 1 becomes 2 and
    // costs nothing yet. Malnutrition of 7 still costs 2.5 steps after falling to 6, and the day's
    // food rise is then not given.
    struct Case {
        float Start;
        int32_t Shortfall, Malnutrition, Monotony;   // before the day
        bool Fuel;
        float Expected;
    };
    // Two foods at home lower both diet counters by one; u = k x 0.8 x 1 with k 1 from 30 up,
    // 0.5 from 10 to 30. Heated days lower the shortfall, unheated days raise it.
    const Case cases[] = {
        { 50, -2, 0, 0, true, 50 + 0.1f + 0.15f },
        { 50, 9, 0, 0, false, 50 - 0.8f * 1.4f + 0.15f },
        { 50, 6, 0, 0, false, 50 - 0.8f * 0.9f + 0.15f },
        { 50, 3, 0, 0, false, 50 - 0.8f * 0.5f + 0.15f },
        { 50, 1, 0, 0, false, 50 + 0.15f },
        { 50, 1, 7, 0, true, 50 + 0.1f - 0.8f * 2.5f },
        { 50, 1, 5, 0, true, 50 + 0.1f - 0.8f * 2.0f },
        { 50, 1, 0, 7, true, 50 + 0.1f - 0.8f },
        { 50, 1, 0, 4, true, 50 + 0.1f - 0.8f * 0.8f },
        { 20, 9, 0, 0, false, 20 - 0.5f * 0.8f * 1.4f + 0.15f },
        { 0.05f, 20, 0, 0, false, 0.15f },             // stops at 0 before the food's rise
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start * 1000 + c.Shortfall * 100 + c.Malnutrition * 10 + c.Monotony);
        TearDown();
        SetUp();
        CMVOrvaneHuman* v = Villager(300, 0);
        AtHome(Bean, 10.0f);
        AtHome(Wheat, 10.0f);
        if (c.Fuel) {
            AtHome(Firewood, 10.0f);
        }
        v->SatisfactionIndex[BASIC_GOODS] = c.Start;
        v->HeatingDeficit = c.Shortfall;
        v->Malnutrition = c.Malnutrition;
        v->MonotonousDiet = c.Monotony;
        Day();
        EXPECT_NEAR(c.Expected, v->SatisfactionIndex[BASIC_GOODS], 0.0005f);
        // Two rows start outside the range, at -2 and 20; one day brings both back within 0 to 12.
        EXPECT_GE(v->HeatingDeficit, 0);
        EXPECT_LE(v->HeatingDeficit, 12);
    }
}

TEST_F(NewDay, LuxuryGoodsMoveTheBalanceAndTheBalanceMovesTheLuxuryIndex)
{
    // The balance moves first and the index follows its new value. It is held within -5 and 3: 2.6
    // + 0.5 stops at 3 and lifts the index by 0.6, and -4.5 - 1 stops at -5. A balance of 0.7
    // moves nothing. On day 15 the ramp is 0.5 and an index of 35 has the factor 0.7, so the fall
    // is only 0.042.
    struct Case {
        float HomeClothes, CityClothes, Balance;
        int32_t Days;                          // days since the start; goods count after 10
        float Start;
        float ExpectedBalance, ExpectedIndex;
    };
    // One group wants 1 a day (weight 1): used goods add 0.5, none take 1. Falls are
    // 0.8 x {0.04, 0.08, 0.15} x ramp x level factor.
    const Case cases[] = {
        { 5, 0, 2.6f, 100, 60, 3.0f, 60.6f },
        { 0, 5, 0.6f, 100, 60, 1.1f, 60.3f },
        { 5, 0, 0.2f, 100, 60, 0.7f, 60.0f },
        { 0, 0, 0.0f, 100, 60, -1.0f, 60 - 0.8f * 0.04f },
        { 0, 0, -2.0f, 100, 60, -3.0f, 60 - 0.8f * 0.08f },
        { 0, 0, -4.5f, 100, 60, -5.0f, 60 - 0.8f * 0.15f },
        { 0, 0, -4.5f, 15, 35, -5.0f, 35 - 0.8f * 0.15f * 0.5f * 0.7f },   // young city, low index
        { 0, 0, -4.5f, 10, 60, -4.5f, 60.0f },                             // goods not in use yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Balance * 10 + c.Days);
        TearDown();
        SetUp();
        Calendar.DaysSinceStart = c.Days;
        CMVOrvaneHuman* v = Villager(300, 0);
        AtHome(Clothes, c.HomeClothes);
        InStock(Clothes, c.CityClothes);
        v->LuxuryBalance = c.Balance;
        v->SatisfactionIndex[LUXURY_GOODS] = c.Start;
        Day();
        EXPECT_NEAR(c.ExpectedBalance, v->LuxuryBalance, 0.0001f);
        EXPECT_NEAR(c.ExpectedIndex, v->SatisfactionIndex[LUXURY_GOODS], 0.0001f);
        // One unit goes, from the home or from the city, and only once goods are in use. On day 10
        // neither balance nor index moves, even with a balance as low as -4.5.
        const float used = c.Days > 10 && (c.HomeClothes >= 1 || c.CityClothes >= 1) ? 1.0f : 0.0f;
        EXPECT_NEAR(c.HomeClothes + c.CityClothes - used, HomeHolds(Clothes) + StockHolds(Clothes), 0.001f);
    }
    // An adult whose household misses variety loses penalty x 0.8 on top.
    TearDown();
    SetUp();
    CMVOrvaneHuman* v = Villager(300, 0);
    AtHome(Clothes, 5);
    // The balance ends at 0.7, which by itself leaves the index alone, so the fall of 0.48 comes
    // from the variety penalty only.
    v->LuxuryBalance = 0.2f;
    v->SatisfactionIndex[LUXURY_GOODS] = 60;
    Home->LuxuryVarietyPenalty = 0.6f;
    Day();
    EXPECT_NEAR(60 - 0.6f * 0.8f, v->SatisfactionIndex[LUXURY_GOODS], 0.0001f);
}

TEST_F(NewDay, TheHouseholdFetchesItsWeekOnItsDeliveryDayOnly)
{
    InStock(Bean, 100.0f);
    InStock(Clothes, 100.0f);
    CMVOrvaneHuman* man = Villager(300, 0);
    Day();
    // The man still eats that day, but straight from the city stock; nothing is carried home.
    EXPECT_NEAR(0.0f, HomeHolds(Bean), 0.001f) << "not its day";
    // The delivery comes before the meal, so the food fetched on this day is already eaten from at
    // home.
    man->WeekDay = Calendar.WeekDay;
    Day();
    // A week of one food for a man is ceil(0.6 x 7) = 5; the day's meal eats 0.6 of it.
    EXPECT_NEAR(5.0f - 0.6f, HomeHolds(Bean), 0.001f);
    // A week of goods, 7 x 1, of which the day uses 1.
    EXPECT_NEAR(7.0f - 1.0f, HomeHolds(Clothes), 0.001f);
    // Before the goods are in use only food comes.
    Home->Inventory.DeleteAllPointers();
    // Day 10 is not yet past LuxoryNotUseDays. Over 90 clothes are still in stock, so an empty
    // home here is due to the date and not to a shortage.
    Calendar.DaysSinceStart = 10;
    Day();
    EXPECT_NEAR(0.0f, HomeHolds(Clothes), 0.001f);
    EXPECT_GT(HomeHolds(Bean), 0.0f);
}

TEST_F(NewDay, TheFirstDayOnlyFilesTheStatistics)
{
    CMVOrvaneHuman* man = Villager(300, 0);
    CMVOrvaneHuman* woman = Villager(300, 1);
    woman->SocialClass = 3;
    woman->SatisfactionIndex[0] = 71.9f;
    man->SatisfactionIndex[0] = 40.0f;
    // It is his delivery day, and food, fuel and clothes are at hand, so an ordinary day would
    // change every amount checked below.
    man->WeekDay = Calendar.WeekDay;
    AtHome(Bean, 10.0f);
    InStock(Bean, 100.0f);
    InStock(Firewood, 100.0f);
    AtHome(Clothes, 5.0f);
    Day(NEW_DAY_FIRST_DAY);
    EXPECT_NEAR(10.0f, HomeHolds(Bean), 0.0001f);
    EXPECT_NEAR(5.0f, HomeHolds(Clothes), 0.0001f);
    EXPECT_NEAR(100.0f, StockHolds(Bean), 0.0001f);
    EXPECT_NEAR(100.0f, StockHolds(Firewood), 0.0001f);
    for (const CMVOrvaneHuman* v : { man, woman }) {
        EXPECT_EQ(0, v->Malnutrition);
        EXPECT_EQ(0, v->HeatingDeficit);
        EXPECT_FLOAT_EQ(50.0f, v->SatisfactionIndex[BASIC_GOODS]);
        EXPECT_FLOAT_EQ(50.0f, v->SatisfactionIndex[LUXURY_GOODS]);
    }
    // Class 2 is filed at index 0 and class 3 at index 1. Values are cut to whole numbers, 71.9 to
    // 71, and the average over both villagers is 55.
    EXPECT_EQ(1, Classes[0].Count);
    EXPECT_EQ(40, Classes[0].Values[0]);
    EXPECT_EQ(1, Classes[1].Count);
    EXPECT_EQ(71, Classes[1].Values[0]);
    EXPECT_EQ((40 + 71) / 2, Needs.Values[0]);
    // The monthly record is reached by class, year and month. Its first value is the number of
    // villagers and the next the value of the first need.
    const int32_t* filed = (*Player->ClassMonthlyNeedStats[1][0])[(uint32_t)Calendar.Month]->Values;
    EXPECT_EQ(1, filed[0]);
    EXPECT_EQ(71, filed[1]);
}

TEST_F(NewDay, CreativeModeHoldsBothGoodsIndexesAtTheTop)
{
    City.GameMode = STOCK_GAME_MODE_CREATIVE;
    // Homeless, unheated and with both counters above 0, this villager would lose on an ordinary
    // day; creative mode sets the index to 100 and the counters to 0.
    CMVOrvaneHuman* v = Villager(300, 0, false);
    v->HeatingDeficit = 9;
    v->HomelessDuration = 3;
    Day();
    EXPECT_FLOAT_EQ(100.0f, v->SatisfactionIndex[BASIC_GOODS]);
    EXPECT_EQ(0, v->HeatingDeficit);
    EXPECT_EQ(0, v->HomelessDuration);
    // There are no clothes in the home or the city, so the luxury index of 100 cannot come from
    // goods used.
    CMVOrvaneHuman* atHome = Villager(300, 0);
    Day();
    EXPECT_FLOAT_EQ(100.0f, atHome->SatisfactionIndex[LUXURY_GOODS]);
}

TEST_F(NewDay, AWomanWhoseTimeHasComeBearsAChildIntoTheHome)
{
    CMVOrvaneHuman* man = Villager(300, 0);
    CMVOrvaneHuman* woman = Villager(200, 1);
    woman->Spouse = man;
    man->Spouse = woman;
    // The day takes the countdown from 1 to 0, and reaching 0 brings the birth.
    woman->BirthCountdown = 1;
    // The mother's delivery day differs from the father's 3, so the check on the child below shows
    // which of them it follows.
    woman->WeekDay = 5;
    // A 1 here makes the next child a girl. The step then flips the value to 0, so the sexes
    // alternate.
    Sex = 1;
    Births = 2;
    Day();
    ASSERT_EQ(3u, Villagers.ElementNum());
    // New villagers go to the end of the list. It holds pointers, so man and woman stay valid
    // although it grew during the day.
    CMVOrvaneHuman* child = Villagers[2];
    EXPECT_EQ(0, child->Age);
    EXPECT_EQ(1, child->Gender);
    EXPECT_EQ(0, Sex);
    EXPECT_EQ(3, Births);
    EXPECT_EQ(Home, child->Home);
    EXPECT_EQ(3u, Home->Inmates.ElementNum());
    EXPECT_EQ(child, Home->Inmates[2]);
    ASSERT_EQ(1u, man->Children.ElementNum());
    EXPECT_EQ(child, man->Children[0]);
    EXPECT_EQ(5, child->WeekDay);
    EXPECT_EQ(1, Home->InmatesChanged);
    // The child is placed half a unit from the house's position on both ground axes.
    EXPECT_FLOAT_EQ(10.5f, child->Position.x);
    EXPECT_FLOAT_EQ(20.5f, child->Position.z);
    ASSERT_EQ(1u, LoggedEntries.size());
    EXPECT_EQ(NEW_DAY_BIRTH_LOG_SORT, LoggedEntries[0].Sort);
    EXPECT_EQ(L"NOTE_BabyBorn", LoggedEntries[0].Key);
    EXPECT_EQ(child->NameIndex, LoggedEntries[0].N1);
    EXPECT_EQ(1, LoggedEntries[0].N2);
    EXPECT_EQ(0, woman->BirthCountdown);
}

TEST_F(NewDay, ABirthNeedsASpouseARealHouseRoomAndAMonthUnderItsCap)
{
    // The cap is compared with the births so far, before the new one is counted: in year 35 the
    // cap is 10, so 9 lets a child through and 10 does not. MaxInmates of 2 is already filled by
    // the two parents.
    struct Case {
        int32_t Countdown;
        bool Spouse;
        int32_t HouseType, MaxInmates, Year, BirthsSoFar;
        bool Born;
    };
    const Case cases[] = {
        { 1, true, 1, 6, 0, 50, true },                // no cap in the first twenty years
        { 2, true, 1, 6, 0, 0, false },                // not yet
        { 1, false, 1, 6, 0, 0, false },
        { 1, true, 4, 6, 0, 0, false },                // a shelter
        { 1, true, 1, 2, 0, 0, false },                // no room beside the parents
        { 1, true, 1, 6, 35, 9, true },                // the tenth of a month in years 31 to 40
        { 1, true, 1, 6, 35, 10, false },              // the eleventh
        { 1, true, 1, 6, 25, 13, true },
        { 1, true, 1, 6, 25, 14, false },
        { 1, true, 1, 6, 45, 12, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Countdown * 100000 + c.HouseType * 10000 + c.Year * 100 + c.BirthsSoFar);
        TearDown();
        SetUp();
        TemplatePtr->HouseType = c.HouseType;
        Home->MaxInmates = c.MaxInmates;
        Calendar.HistoryYear = c.Year;
        AddClassNeedStatsYear(Player.get());
        Births = c.BirthsSoFar;
        CMVOrvaneHuman* man = Villager(300, 0);
        CMVOrvaneHuman* woman = Villager(200, 1);
        if (c.Spouse) {
            woman->Spouse = man;
            man->Spouse = woman;
        }
        woman->BirthCountdown = c.Countdown;
        Day();
        EXPECT_EQ(c.Born ? 3u : 2u, Villagers.ElementNum());
        EXPECT_EQ(c.BirthsSoFar + (c.Born ? 1 : 0), Births);
        // The countdown falls whether or not a child is born, so a birth refused on its day is not
        // held back for the next one.
        EXPECT_EQ(c.Countdown - 1, woman->BirthCountdown);
    }
}

TEST_F(NewDay, InALargeOldCityOnlyOlderWomenGiveBirth)
{
    // The woman counts too: 999 others make exactly 1000 villagers, which keeps the limit of 168,
    // and 1000 others make 1001. The limit itself is old enough: in year 41 an age of 180 counts
    // and 170 does not, and in year 61 an age of 191 misses by a month.
    struct Case {
        int32_t Others, Year, Age;
        bool Counted;                          // the countdown runs at this age
    };
    // Up to 1000 villagers the limit is 168 months; above it 180 after year 40, 192 after 60,
    // 204 after 75.
    const Case cases[] = {
        { 999, 41, 170, true }, { 1000, 41, 170, false }, { 1000, 41, 180, true },
        { 1000, 61, 191, false }, { 1000, 76, 204, true }, { 1000, 30, 168, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Others * 1000 + c.Age);
        TearDown();
        SetUp();
        Calendar.HistoryYear = c.Year;
        for (int i = 0; i < c.Others; i++) {
            // The others are small children of 30 months, there only to make up the number.
            Villagers.AddNew()->Age = 30;
        }
        CMVOrvaneHuman* woman = Villager(c.Age, 1, false);
        // From 5 the countdown cannot reach a birth in one day; a change to 4 shows that her age
        // was accepted, a 5 that she was passed over.
        woman->BirthCountdown = 5;
        Day();
        EXPECT_EQ(c.Counted ? 4 : 5, woman->BirthCountdown);
    }
    EXPECT_EQ(168, BirthAgeLimit(1000, 90));
    // The value -1 stands for no cap, which still holds in year 20.
    EXPECT_EQ(-1, MonthlyBirthCap(20));
}

TEST_F(NewDay, OverLargeFuelAmountsAreLoggedAndStillUsed)
{
    Player->Rules.FirewoodPerDay[2] = 150.0f;
    Player->Rules.CoalAdvantage = 0.8f;
    struct Case {
        float CityFirewood, CityCoal;
        const char* Line;
        float LeftFirewood, LeftCoal;
    };
    // 150 firewood a day, or 120 coal.
    const Case cases[] = {
        { 1000, 0, "Error! UpdateNewDay To big Firewood package: 150.0 150.0", 850, 0 },
        { 0, 1000, "Error! UpdateNewDay To big Coal package: 120.0 150.0", 0, 880 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        // Only the villagers are replaced between rows: a new SetUp would put back the normal
        // firewood rule. They are homeless, so no inmate list is left pointing at them, and their
        // fuel can come only from the city.
        Villagers.DeleteAllPointers();
        Player->Resources.GetStock(Firewood)->Quantity = c.CityFirewood;
        Player->Resources.GetStock(Coal)->Quantity = c.CityCoal;
        Villager(300, 0, false);
        LogCapture log;
        Day();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_NEAR(c.LeftFirewood, StockHolds(Firewood), 0.01f);
        EXPECT_NEAR(c.LeftCoal, StockHolds(Coal), 0.01f);
    }
    // At 250 the need itself is reported, before any fuel is looked for, and it is still stored
    // uncut.
    Player->Rules.FirewoodPerDay[2] = 250.0f;
    Villagers.DeleteAllPointers();
    CMVOrvaneHuman* v = Villager(300, 0, false);
    LogCapture log;
    Day();
    EXPECT_TRUE(log.Contains("Error! HumanFirewoodDaily: 250.0 ( 250.0, 0.0, 1.0)")) << log.Text();
    EXPECT_FLOAT_EQ(250.0f, v->FirewoodDaily);
}

TEST_F(NewDay, AChildOfACityWithoutBuildingsIsBornAtItsHome)
{
    // This empties the building list without deleting the house, which stays the parents' home.
    // The child must therefore get its place from the home, at 30.5 and 40.5.
    Player->ProductionBuilding.ClearPointers();
    Home->Position = qeFloat3(30.0f, 0.0f, 40.0f);
    CMVOrvaneHuman* man = Villager(300, 0);
    CMVOrvaneHuman* woman = Villager(200, 1);
    woman->Spouse = man;
    woman->BirthCountdown = 1;
    Day();
    ASSERT_EQ(3u, Villagers.ElementNum());
    EXPECT_FLOAT_EQ(30.5f, Villagers[2]->Position.x);
    EXPECT_FLOAT_EQ(40.5f, Villagers[2]->Position.z);
}

TEST_F(NewDay, VillagersLeavingTheGameAreSkipped)
{
    CMVOrvaneHuman* v = Villager(300, 0, false);
    v->RemovalFlag = 1;
    v->HomelessDuration = 2;
    Day();
    // A day without a home would have made this 3.
    EXPECT_EQ(2, v->HomelessDuration);
    EXPECT_EQ(0, Classes[0].Count);
    // With nobody left to count, the average is 0.
    EXPECT_EQ(0, Needs.Values[0]);
}

} // namespace
