// The weekly pass of the buildings over the houses around them, over a small fixed city of
// houses on a line: the impact by reach, type, bonus and state, wells that do not add up,
// watchtowers without guards, markets and their customers and income, school and
// University seats, the guilds' weekly share, and homes that keep a child out of school.
#include <gtest/gtest.h>
#include "Morvane_SocialImpact.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <cwchar>
#include <memory>
#include <vector>

namespace {
// Root is not read again in this file; its initializer is there for the call it makes during
// static initialization, ahead of the suite's setup.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Fixed rows of the building kind table. The guild kinds follow one another by class, so
// PEASANT_GUILD + 1 is the guild of class 1. OTHER stands for a kind with no special treatment in
// the pass.
const int32_t MARKET = 26, SCHOOL = 33, PEASANT_GUILD = 57, OTHER = 14;
// Rows known only once the table is loaded, so they stay -1 until SetUpTestSuite has filled them;
// a static initializer must not use them.
int32_t Watchtower = -1, Well = -1, WellStone = -1, University = -1;

struct Issue {
    int32_t Type;
    float   Value;
};

class SocialImpact : public ::testing::Test {
protected:
    // Runs once for the suite, and its order matters: the table is loaded, padded past the fixed
    // rows, and only then searched and extended by name. Rows added here stay in the table for the
    // later tests.
    static void SetUpTestSuite()
    {
        // Tables that are already loaded are kept and extended; loading happens only when there
        // are none, for instance after the Research suite has released its own.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // The kinds the pass finds by name, added where they fall on no fixed number.
        auto find = [](const wChar* key) {
            int32_t row = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key);
            if (row < 0) {
                // The key goes into field 1, the column searched above, so a later lookup of the
                // same name finds this row instead of adding another.
                const wChar* fields[2] = { L"0", key };
                row = AddBaseRow(BUILDING_KIND_TABLE, fields, 2);
            }
            return row;
        };
        // The fixed kinds first, so that the kinds found by name and added here never take
        // the market's or the school's row, however many rows the shipped table has.
        while (GetBaseRowCount(BUILDING_KIND_TABLE) <= SCHOOL) {
            const wChar* fields[2] = { L"0", L"Filler" };
            AddBaseRow(BUILDING_KIND_TABLE, fields, 2);
        }
        Watchtower = find(L"Watchtower");
        // Only the row's presence matters; its number is dropped because no test here places such
        // a building.
        find(L"Guardhouse");
        Well = find(L"Well");
        WellStone = find(L"WellStone");
        University = find(L"University");
        // A name found in the loaded table could still sit on a fixed row. A well on row 26, say,
        // would be handled as a market and spoil the expected values, so the suite stops here.
        ASSERT_NE(MARKET, Well);
        ASSERT_NE(MARKET, WellStone);
        ASSERT_NE(MARKET, University);
        ASSERT_NE(SCHOOL, University);
    }
    // Builds an empty city. Tests with several cases also call TearDown and SetUp by hand, so
    // whatever a case needs must be set after this call. Bonuses and Classes are not reset here
    // and carry over between the cases of one test.
    void SetUp() override
    {
        CityStockServicesTable = CityStockServices();
        // A capacity far above what the tests pay in, so the storage limit does not cut the coins
        // they compare.
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        Player = std::make_unique<CMVOrvanePlayer>();
        Player->Resources.InitCityResources();
        Player->Resources.AddResourceHistoryYear();
        // One coin a week per adult makes a market's tax equal to its number of customers as long
        // as no bonus or difficulty changes it.
        Player->Rules.MarketTaxesPerAdultWeekly = 1.0f;
        Player->Rules.EducationNotUseDays = 50;
        City = SocialImpactCity();
        City.Player = Player.get();
        City.Villagers = &Villagers;
        City.Bonuses = &Bonuses;
        City.ClassNeedsAverages = Classes;
        // Well below twice EducationNotUseDays (2 x 50 = 100), so no adult is marked for missed
        // schooling unless a test raises the day.
        City.DaysSinceStart = 10;
    }
    // Takes the city apart from the borrowed pointers to the owners. Inmates and Workers lists,
    // the player's two building lists and the Template pointers refer to objects owned by
    // Villagers, Workers, Buildings and Templates, so they are emptied before those owners free
    // anything.
    void TearDown() override
    {
        for (auto& b : Buildings) {
            b->Inmates.ClearPointers();
            b->Workers.ClearPointers();
            b->Template = nullptr;
        }
        for (uint32_t i = 0; i < Villagers.ElementNum(); i++) {
            Villagers[i]->Home = nullptr;
        }
        Villagers.DeleteAllPointers();
        Workers.clear();
        Player->ProductionBuilding.ClearPointers();
        Player->Houses.ClearPointers();
        Buildings.clear();
        Templates.clear();
        CityStockServicesTable = CityStockServices();
    }
    // Places a building on the x axis, complete and staffed by one worker unless told otherwise,
    // with a template of its own holding one entry per issue. The fixture owns the result. Its
    // vectors hold unique_ptr, so pointers returned earlier stay valid when the vectors grow.
    CMVOrvaneProductionBuilding* Building(int32_t type, float x, float radius, std::initializer_list<Issue> issues,
                                          int32_t workers = 1)
    {
        Templates.push_back(std::make_unique<CProductionBuildingTemplate>());
        for (const Issue& i : issues) {
            TemplateSocialIssue* entry = Templates.back()->SocialIssues.AddNew();
            entry->Type = i.Type;
            entry->PerWeek = i.Value;
            entry->OnBuild = 1000.0f;          // the building's arrival, never the week's
        }
        Buildings.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* b = Buildings.back().get();
        b->BuildingType = type;
        // State 8 is the completed building; the tests lower it to 7 or 5 to show that an
        // unfinished one has no effect.
        b->BuildingState = 8;
        b->Position = qeFloat3(x, 0.0f, 0.0f);
        b->Radius = radius;
        b->Template = Templates.back().get();
        for (int32_t w = 0; w < workers; w++) {
            Workers.push_back(std::make_unique<CMVOrvaneHuman>());
            b->Workers.Add(Workers.back().get());
        }
        Player->ProductionBuilding.Add(b);
        return b;
    }
    // A house passes through Building and so stands in both of the player's lists. With no reach,
    // issues or workers it has no effect of its own on its neighbours.
    CMVOrvaneProductionBuilding* House(float x)
    {
        CMVOrvaneProductionBuilding* h = Building(1, x, 0.0f, {}, 0);
        Player->Houses.Add(h);
        return h;
    }
    // Links villager and house both ways, as the pass and TearDown need both directions. All
    // indexes start at the same value, so a change in one stands out against the rest; 50 leaves
    // room before the limits of 0 and 100.
    CMVOrvaneHuman* Inmate(CMVOrvaneProductionBuilding* house, int32_t age, float index = 50.0f)
    {
        CMVOrvaneHuman* v = Villagers.AddNew();
        v->Age = age;
        for (float& si : v->SatisfactionIndex) {
            si = index;
        }
        v->Home = house;
        house->Inmates.Add(v);
        return v;
    }
    // Appends an entry and does not look for an existing one with the same key, so a test that
    // loops over bonus values has to empty TotalList before each case.
    void Bonus(const wChar* key, float value)
    {
        GlobalBonusEntry* e = Bonuses.TotalList.AddNew();
        wcsncpy(e->Key, key, GLOBAL_BONUS_KEY_UNITS - 1);
        e->Value = value;
    }
    float Coins() { return Player->Resources.GetResourceQuantity(0); }
    // With noPayment set to 1 the pass still moves the indexes and counts the market income, but
    // adds no coins.
    void Pass(int32_t noPayment = 0) { UpdateSocialImpact(&City, noPayment); }

    std::unique_ptr<CMVOrvanePlayer> Player;
    CContainer<CMVOrvaneHuman> Villagers{ 8, 8 };
    std::vector<std::unique_ptr<CMVOrvaneHuman>> Workers;
    std::vector<std::unique_ptr<CProductionBuildingTemplate>> Templates;
    std::vector<std::unique_ptr<CMVOrvaneProductionBuilding>> Buildings;
    // City holds pointers to Bonuses, Classes and Villagers, so a test may change them after SetUp
    // and the next pass sees the change.
    GlobalBonusManager Bonuses;
    ClassNeedsAverageRecord Classes[4];
    SocialImpactCity City;
};

// The change is the value times one plus the bonus: 2 x (1 + 0.5) = 3 takes 50 to 53. The sum is
// then held within 0 to 100, so 1 - 3 ends at 0 and 99.5 + 2 at 100.
TEST_F(SocialImpact, ABuildingMovesTheIndexesOfTheHousesInItsReach)
{
    struct Case {
        int32_t Type;                          // of the impact entry
        float Value, Bonus, Start, Distance;
        int32_t State;
        float Expected;                        // index 1 (safety) after the pass
        float ExpectedOther;                   // index 4 (religion)
    };
    const Case cases[] = {
        { 1, 2.0f, 0.0f, 50, 5, 8, 52.0f, 50.0f },
        { 1, 2.0f, 0.5f, 50, 5, 8, 53.0f, 50.0f },              // its own bonus for the index
        { 1, 2.0f, 0.0f, 50, 10, 8, 52.0f, 50.0f },             // at the edge of its reach
        { 1, 2.0f, 0.0f, 50, 10.5f, 8, 50.0f, 50.0f },
        { 1, 2.0f, 0.0f, 50, 5, 7, 50.0f, 50.0f },              // not complete
        { 1, -3.0f, 0.0f, 1, 5, 8, 0.0f, 1.0f },                // clamped at 0
        { 1, 2.0f, 0.0f, 99.5f, 5, 8, 100.0f, 99.5f },          // and at 100
        { SOCIAL_IMPACT_ALL, 2.0f, 0.5f, 50, 5, 8, 53.0f, 53.0f },   // all ten, with the "all" bonus
        { 11, 2.0f, 0.0f, 50, 5, 8, 50.0f, 50.0f },             // no such index
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type * 1000 + c.Distance * 10 + c.State);
        // The framework has already called SetUp once, so the first round clears an empty city.
        // Later rounds remove the previous case's building, which would otherwise add its impact
        // to the new house.
        TearDown();
        SetUp();
        CMVOrvaneProductionBuilding* b = Building(OTHER, 0.0f, 10.0f, { { c.Type, c.Value } });
        b->BuildingState = c.State;
        // Slots 0 to 9 belong to the single indexes and slot 10 to the impact on all of them. Type
        // 11 is directed to slot 10 too, which keeps the write within the slots used here.
        b->ImpactBonus[c.Type < 10 ? c.Type : 10] = c.Bonus;
        CMVOrvaneHuman* v = Inmate(House(c.Distance), 300, c.Start);
        Pass();
        EXPECT_NEAR(c.Expected, v->SatisfactionIndex[1], 0.0001f);
        EXPECT_NEAR(c.ExpectedOther, v->SatisfactionIndex[4], 0.0001f);
    }
}

// Both wells reach the house, so adding them up would give 58 rather than 55. Both building orders
// are tried: a stronger well found second must replace the weaker one's effect, and a weaker one
// found second must add nothing. The second pass reaches 60 because the best effect of the last
// pass does not hold back the new one.
TEST_F(SocialImpact, OnlyTheStrongestWellCountsAndEveryPassAddsItAgain)
{
    const int32_t orders[2][2] = { { Well, WellStone }, { WellStone, Well } };
    const float values[2][2] = { { 3.0f, 5.0f }, { 5.0f, 3.0f } };
    for (int o = 0; o < 2; o++) {
        TearDown();
        SetUp();
        Building(orders[o][0], 0.0f, 10.0f, { { 0, values[o][0] } });
        Building(orders[o][1], 1.0f, 10.0f, { { 0, values[o][1] } });
        CMVOrvaneHuman* v = Inmate(House(3.0f), 300);
        Pass();
        EXPECT_NEAR(55.0f, v->SatisfactionIndex[0], 0.0001f) << o;
        EXPECT_FLOAT_EQ(5.0f, v->BestWellEffect);
        Pass(1);
        EXPECT_NEAR(60.0f, v->SatisfactionIndex[0], 0.0001f) << o;
    }
}

// The worker count is the only difference between the two rounds: one guard lets the full 4 points
// through, none leaves the index at 50.
TEST_F(SocialImpact, AWatchtowerWithoutGuardsDoesNothing)
{
    const int32_t guards[] = { 0, 1 };
    const float expected[] = { 50.0f, 54.0f };
    for (int i = 0; i < 2; i++) {
        TearDown();
        SetUp();
        Building(Watchtower, 0.0f, 10.0f, { { 1, 4.0f } }, guards[i]);
        CMVOrvaneHuman* v = Inmate(House(2.0f), 300);
        Pass();
        EXPECT_FLOAT_EQ(expected[i], v->SatisfactionIndex[1]) << guards[i];
    }
}

// The market listed first takes both adults, 2 x 1 in tax, and the second finds none left. The
// base income goes by houses and is not shared, so the one house pays 0.5 to the first and 0.25 to
// the second, 2.75 coins in all.
TEST_F(SocialImpact, OverlappingMarketsShareTheirCustomersButEachEarnsItsBaseIncome)
{
    CMVOrvaneProductionBuilding* first = Building(MARKET, 0.0f, 10.0f, { { 6, 1.0f } });
    CMVOrvaneProductionBuilding* second = Building(MARKET, 2.0f, 10.0f, { { 6, 1.0f } });
    first->BaseIncomePerHouse = 0.5f;
    second->BaseIncomePerHouse = 0.25f;
    CMVOrvaneProductionBuilding* house = House(5.0f);
    CMVOrvaneHuman* adult = Inmate(house, 300);
    Inmate(house, 200);
    Inmate(house, 100);                        // young and child are no customers
    Inmate(house, 20);
    House(30.0f);                              // out of reach
    Pass();
    EXPECT_EQ(2, first->AdultsServed);
    EXPECT_EQ(1, first->HousesServed);
    EXPECT_NEAR(2.0f * 1.0f, first->TaxIncome, 0.0001f);
    EXPECT_NEAR(0.5f, first->BaseIncome, 0.0001f);
    EXPECT_EQ(0, second->AdultsServed);
    EXPECT_EQ(1, second->HousesServed);
    EXPECT_NEAR(0.0f, second->TaxIncome, 0.0001f);
    EXPECT_NEAR(0.25f, second->BaseIncome, 0.0001f);
    EXPECT_EQ(1, adult->VisitFlag);
    EXPECT_NEAR(2.0f + 0.5f + 0.25f, Coins(), 0.0001f);
    EXPECT_NEAR(52.0f, adult->SatisfactionIndex[6], 0.0001f) << "both markets' impact applies";
}

TEST_F(SocialImpact, MarketIncomeFollowsDifficultyBonusAndPayment)
{
    struct Case {
        int32_t Difficulty;
        float IncomeBonus;
        int32_t NoPayment;
        float Tax;                             // for three adults at 1 a week
    };
    // Difficulty 0 multiplies the tax by 1.25, while 1 and 2 leave it alone; the bonus multiplies
    // by one plus its value. Three adults thus bring 3.75 in the second case and 3.6 in the third.
    const Case cases[] = {
        { 1, 0.0f, 0, 3.0f },
        { 0, 0.0f, 0, 3.0f * 1.25f },
        { 2, 0.2f, 0, 3.0f * 1.2f },
        { 1, 0.0f, 1, 3.0f },                  // counted, not paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Difficulty * 10 + c.NoPayment);
        TearDown();
        SetUp();
        City.Difficulty = c.Difficulty;
        // SetUp leaves the bonuses of the previous case in place, so they are removed here before
        // the new one is added.
        Bonuses.TotalList.DeleteAllPointers();
        Bonus(L"MARKET_INCOME", c.IncomeBonus);
        CMVOrvaneProductionBuilding* market = Building(MARKET, 0.0f, 10.0f, { { 6, 1.0f } });
        CMVOrvaneProductionBuilding* house = House(1.0f);
        for (int i = 0; i < 3; i++) {
            Inmate(house, 300);
        }
        Pass(c.NoPayment);
        EXPECT_NEAR(c.Tax, market->TaxIncome, 0.0001f);
        EXPECT_NEAR(c.NoPayment ? 0.0f : c.Tax, Coins(), 0.0001f);
    }
}

// Without workers the adult is counted but not marked as a visitor, and the house is not counted
// as served, so neither tax nor base income arises. The index still rises from 50 to 51.
TEST_F(SocialImpact, AMarketWithoutWorkersEarnsNothingButStillServesItsImpact)
{
    CMVOrvaneProductionBuilding* market = Building(MARKET, 0.0f, 10.0f, { { 6, 1.0f } }, 0);
    market->BaseIncomePerHouse = 0.5f;
    CMVOrvaneHuman* adult = Inmate(House(1.0f), 300);
    Pass();
    EXPECT_EQ(1, market->AdultsServed);
    EXPECT_EQ(0, market->HousesServed);
    EXPECT_NEAR(0.0f, market->TaxIncome + market->BaseIncome, 0.0001f);
    EXPECT_EQ(0, adult->VisitFlag);
    EXPECT_NEAR(0.0f, Coins(), 0.0001f);
    EXPECT_NEAR(51.0f, adult->SatisfactionIndex[6], 0.0001f);
}

// The shipped market is a market: with its own template and reach it serves the houses
// around it, earns the adults' weekly tax into the city's coins and raises their basic goods.
TEST_F(SocialImpact, TheDataTreesMarketServesItsNeighboursAndEarnsTheirTax)
{
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    // The kind is looked up by name instead of through MARKET, so the counts below show that the
    // shipped row itself gets the market's treatment.
    const int32_t kind = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"Market");
    ASSERT_GE(kind, 0);
    CProductionBuildingTemplate* shipped = list.TemplateAt(kind);
    ASSERT_NE(nullptr, shipped);
    ASSERT_EQ(1u, shipped->SocialIssues.ElementNum());
    const int32_t goods = GetFieldIdByColumn(BUILDING_SOCIAL_ISSUE_TABLE, 1, L"BasicGoods");
    EXPECT_EQ(goods, shipped->SocialIssues[0]->Type);
    const float reach = QueryFieldFloat(BUILDING_KIND_TABLE, kind, 4);
    // The houses stand one unit inside and one unit outside the reach, so it has to be large
    // enough for the inner one to lie at a clear distance from the market.
    ASSERT_GT(reach, 2.0f);
    CMVOrvaneProductionBuilding* market = Building(kind, 0.0f, reach, {});
    market->Template = shipped;
    CMVOrvaneProductionBuilding* inReach = House(reach - 1.0f);
    CMVOrvaneHuman* adult = Inmate(inReach, 300);
    Inmate(inReach, 200);
    Inmate(inReach, 20);                          // a child buys nothing
    CMVOrvaneHuman* outside = Inmate(House(reach + 1.0f), 300);
    Pass();
    EXPECT_EQ(2, market->AdultsServed);
    EXPECT_EQ(1, market->HousesServed);
    EXPECT_NEAR(2.0f * Player->Rules.MarketTaxesPerAdultWeekly, market->TaxIncome, 0.0001f);
    EXPECT_NEAR(market->TaxIncome + market->BaseIncome, Coins(), 0.0001f);
    EXPECT_EQ(1, adult->VisitFlag);
    EXPECT_NEAR(50.0f + shipped->SocialIssues[0]->PerWeek, adult->SatisfactionIndex[goods], 0.0001f);
    EXPECT_NEAR(50.0f, outside->SatisfactionIndex[goods], 0.0001f) << "out of reach";
    // The list owns the shipped template and frees it before TearDown runs, so no building may
    // still point to it by then.
    for (auto& b : Buildings) {
        b->Template = nullptr;
    }
    list.ReleaseProductionBuildingTemplates();
}

// A school's seats are the base times one plus the efficiency, plus the bonus, rounded up. The
// University rounds base plus bonus up first and then multiplies by its workers: 6 + 0.5 becomes
// 7, times 3 gives 21. Rounding after the multiplication would give 20.
TEST_F(SocialImpact, SchoolsAndTheUniversityEnrolUpToTheirSeats)
{
    struct Case {
        int32_t Type, Workers, Base;
        float Bonus, Efficiency;
        int32_t Seats;
    };
    const Case cases[] = {
        { SCHOOL, 1, 2, 0.5f, 0.0f, 3 },               // ceil(2 + 0.5)
        { SCHOOL, 1, 2, 0.5f, 0.5f, 4 },               // ceil(2 x 1.5 + 0.5)
        { -1, 2, 1, 0.5f, 0.0f, 4 },                   // the University: ceil(1.5) x 2 workers
        { -1, 3, 6, 0.5f, 0.0f, 21 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type * 100 + c.Workers * 10 + c.Base);
        TearDown();
        SetUp();
        Bonuses.TotalList.DeleteAllPointers();
        Bonus(L"SCHOOL_EFFICIENCY", c.Efficiency);
        const bool school = c.Type == SCHOOL;
        // A Type of -1 in the table stands for the University, whose row is taken from the
        // variable found by name.
        CMVOrvaneProductionBuilding* b = Building(school ? SCHOOL : University, 0.0f, 10.0f, { { 5, 1.0f } }, c.Workers);
        b->EffectBase = c.Base;
        b->EffectBonus = c.Bonus;
        CMVOrvaneProductionBuilding* house = House(1.0f);
        // More pupils of the right age than seats, and some of the wrong age.
        std::vector<CMVOrvaneHuman*> pupils;
        for (int i = 0; i < c.Seats + 3; i++) {
            pupils.push_back(Inmate(house, school ? 100 : 200));
        }
        CMVOrvaneHuman* wrongAge = Inmate(house, school ? 200 : 100);
        // At 241 a villager is too old for the school and for the University alike, so the same
        // check serves both kinds.
        CMVOrvaneHuman* tooOld = Inmate(house, 241);
        Pass();
        EXPECT_EQ(c.Seats, b->Pupils);
        int32_t enrolled = 0;
        for (CMVOrvaneHuman* p : pupils) {
            enrolled += p->EducationCount;
        }
        EXPECT_EQ(c.Seats, enrolled);
        // Seats are filled in the order of the house's inmates: the first pupil gets one, and the
        // last of the three surplus pupils does not.
        EXPECT_EQ(1, pupils[0]->EducatedThisPass);
        EXPECT_EQ(0, pupils.back()->EducatedThisPass);
        EXPECT_EQ(0, wrongAge->EducationCount);
        EXPECT_EQ(0, tooOld->EducationCount);
    }
}

// The base of 5 would offer seats, so it is the empty issue list that keeps the pupil out. The old
// count of 7 must still be cleared, although the school reaches no house.
TEST_F(SocialImpact, ABuildingWithoutImpactReachesNoHouse)
{
    CMVOrvaneProductionBuilding* school = Building(SCHOOL, 0.0f, 10.0f, {});
    school->EffectBase = 5;
    school->Pupils = 7;                        // last week's count
    CMVOrvaneHuman* pupil = Inmate(House(1.0f), 100);
    Pass();
    EXPECT_EQ(0, school->Pupils);
    EXPECT_EQ(0, pupil->EducationCount);
}

// The 36 members at 3 a year pay 108 divided by the weeks of a year, once, although five guilds of
// the class stand. No house is near them, so the income depends on the class count and not on
// reach.
TEST_F(SocialImpact, TheFirstGuildOfAClassPaysItsWeeklyShareOnce)
{
    Player->Rules.GuildIncomePerYear[0] = 3.0f;
    Classes[0].Count = 36;
    for (int i = 0; i < 5; i++) {
        Building(PEASANT_GUILD, 100.0f, 1.0f, {});
    }
    CMVOrvaneProductionBuilding* site = Building(PEASANT_GUILD + 1, 100.0f, 1.0f, {});
    site->BuildingState = 5;                   // a Laborers' guild still being built pays nothing
    Classes[1].Count = 50;
    Pass();
    EXPECT_NEAR(36.0f * 3.0f / WEEKS_PER_YEAR, Coins(), 0.0001f);
    Pass(1);
    EXPECT_NEAR(36.0f * 3.0f / WEEKS_PER_YEAR, Coins(), 0.0001f) << "no payment without payments";
}

TEST_F(SocialImpact, AdultsOfAHomeKeepingAYoungVillagerOutOfSchoolAreMarked)
{
    struct Case {
        int32_t Days;
        bool Seat;
        uint8_t Marked;
    };
    // The marks come once the city is twice the education grace (50 days) old.
    const Case cases[] = { { 99, false, 0 }, { 100, false, 1 }, { 100, true, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Days * 10 + c.Seat);
        TearDown();
        SetUp();
        City.DaysSinceStart = c.Days;
        CMVOrvaneProductionBuilding* school = Building(SCHOOL, 0.0f, 10.0f, { { 5, 1.0f } });
        // With no bonus or efficiency set, a base of 1 gives exactly one seat, enough for the only
        // child, and a base of 0 gives none.
        school->EffectBase = c.Seat ? 1 : 0;
        CMVOrvaneProductionBuilding* house = House(1.0f);
        CMVOrvaneHuman* mother = Inmate(house, 300);
        Inmate(house, 100);
        // An adult whose home has no child of school age stays unmarked in every case, which shows
        // that the mark goes by home and not to the whole city.
        CMVOrvaneHuman* neighbour = Inmate(House(40.0f), 300);
        Pass();
        EXPECT_EQ(c.Marked, mother->EducationFlag);
        EXPECT_EQ(0, neighbour->EducationFlag);
    }
}

} // namespace
