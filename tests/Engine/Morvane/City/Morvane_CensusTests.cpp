// The census: households, age groups and classes of the living villagers, this month's
// population history, the population achievements (never in creative mode); the yearly
// history rows; the church bell's timer.
#include <gtest/gtest.h>
#include "Morvane_Census.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <memory>
#include <set>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The service lambdas capture nothing, so what they read and record lives in these variables. They
// outlast a test and must be reset before use.
int32_t Mode = 0;
std::set<int32_t> Unlocked;
std::vector<int32_t> Stopped;

// Each test gets a new player whose two histories hold one year. The fixture swaps the global
// services for ones that report Mode and record unlocks, and puts the old ones back afterwards.
class Census : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is global, so it is copied before its entries are replaced; TearDown restores
        // the copy for the tests that follow.
        Saved = CityStockServicesTable;
        Mode = 0;
        Unlocked.clear();
        CityStockServicesTable.GameMode = [] { return Mode; };
        CityStockServicesTable.AchievementUnlocked = [](int32_t id) { return Unlocked.count(id) != 0; };
        CityStockServicesTable.UnlockAchievement = [](int32_t id) { Unlocked.insert(id); };
        Player = std::make_unique<CMVOrvanePlayer>();
        // One row in each history makes year 0 exist, which is where Count files when called
        // without arguments.
        AddPopulationStatsYear(Player.get());
        AddClassNeedStatsYear(Player.get());
    }
    void TearDown() override { CityStockServicesTable = Saved; }

    // The class numbers used here run from 2 to 5: peasants, laborers, merchants and gentry. The
    // villager belongs to the Villagers list; the caller may still change it through the pointer
    // before Count.
    CMVOrvaneHuman* Villager(int32_t age, int32_t socialClass = 2)
    {
        CMVOrvaneHuman* v = Villagers.AddNew();
        v->Age = age;
        v->SocialClass = socialClass;
        return v;
    }
    void Count(int32_t year = 0, int32_t month = 0)
    {
        CountCityPopulation(Player.get(), Villagers, year, month);
    }

    CityStockServices                 Saved;
    std::unique_ptr<CMVOrvanePlayer>  Player;
    CContainer<CMVOrvaneHuman>        Villagers{ 8, 8 };
    CContainer<CMVOrvaneProductionBuilding> Houses{ 4, 4 };
};

TEST_F(Census, HouseholdsAreFamiliesAndThoseLivingUnderOneRoofWithoutAnAdult)
{
    // A couple with two children in one house.
    CMVOrvaneProductionBuilding* home = Houses.AddNew();
    // Ages 300 and 280 are counted as adults, 100, 120 and 130 as young and 40 as a child.
    CMVOrvaneHuman* man = Villager(300);
    CMVOrvaneHuman* woman = Villager(280);
    man->Spouse = woman;
    woman->Spouse = man;
    CMVOrvaneHuman* girl = Villager(40);
    CMVOrvaneHuman* boy = Villager(100);
    woman->Children.Add(girl);
    woman->Children.Add(boy);
    // Home and Inmates are the two ends of one link, and both are set by hand here.
    for (CMVOrvaneHuman* v : { man, woman, girl, boy }) {
        v->Home = home;
        home->Inmates.Add(v);
    }
    // Two young villagers alone in another house, and a homeless young one.
    CMVOrvaneProductionBuilding* other = Houses.AddNew();
    for (int i = 0; i < 2; i++) {
        CMVOrvaneHuman* youth = Villager(130, 3);
        youth->Home = other;
        other->Inmates.Add(youth);
    }
    Villager(120);
    // One leaving the game counts nowhere.
    Villager(200, 5)->RemovalFlag = 1;
    Count();
    // The couple's house is one household and the two young villagers sharing the other house are
    // the second; the homeless one adds none but still counts by age and class. That makes 5
    // peasants, the family of four and the homeless one, and 2 laborers of class 3.
    EXPECT_EQ(2, Player->FamilyCount);
    EXPECT_EQ(2, Player->AdultCount);
    EXPECT_EQ(4, Player->YoungCount);
    EXPECT_EQ(1, Player->ChildCount);
    EXPECT_EQ(5, Player->PeasantCount);
    EXPECT_EQ(2, Player->LaborerCount);
    // The villager who is leaving is of class 5, so counting him would show here as 1.
    EXPECT_EQ(0, Player->GentryCount);
    // A second census starts from nothing: the marks and counts are its own.
    Count();
    EXPECT_EQ(2, Player->FamilyCount);
    EXPECT_EQ(2, Player->AdultCount);
}

TEST_F(Census, TheMonthsAgeGroupsAreFiledUnderItsYearAndMonth)
{
    // SetUp made year 0; this second row is year 1.
    AddPopulationStatsYear(Player.get());
    Villager(200);
    Villager(200);
    Villager(80);
    Count(1, 7);
    for (int32_t list = 0; list < 3; list++) {
        ASSERT_EQ(2u, Player->MonthlyPopulationStats[list].ElementNum());
        ASSERT_EQ(12u, Player->MonthlyPopulationStats[list][1]->ElementNum());
    }
    // List 0 holds the adults (the two of 200), list 1 the young (the one of 80) and list 2 the
    // children.
    EXPECT_EQ(2, *(*Player->MonthlyPopulationStats[0][1])[7]);
    EXPECT_EQ(1, *(*Player->MonthlyPopulationStats[1][1])[7]);
    EXPECT_EQ(0, *(*Player->MonthlyPopulationStats[2][1])[7]);
    EXPECT_EQ(0, *(*Player->MonthlyPopulationStats[0][0])[7]) << "another year's month is left alone";
    // A year the history does not hold yet is counted but filed nowhere.
    Villager(200);
    // The history has two rows, so year 5 is past its end: AdultCount goes up to 3 while the month
    // filed before keeps its 2.
    Count(5, 3);
    EXPECT_EQ(3, Player->AdultCount);
    EXPECT_EQ(2, *(*Player->MonthlyPopulationStats[0][1])[7]);
}

TEST_F(Census, ThePopulationAchievementsNeedFiftyOfEachClassInTurn)
{
    struct Case {
        int32_t Peasants, Laborers, Merchants, Gentry;
        int32_t GameMode;
        std::set<int32_t> Unlocks;
    };
    // Each step needs the ones before it. With 49 laborers nothing unlocks although merchants and
    // gentry have 50; 39 needs peasants and laborers, 40 merchants as well, and 41 gentry on top.
    const Case cases[] = {
        { 50, 49, 50, 50, 0, {} },
        { 50, 50, 0, 0, 0, { 39 } },
        { 50, 50, 50, 49, 0, { 39, 40 } },
        { 50, 50, 50, 50, 0, { 39, 40, 41 } },
        { 50, 50, 50, 50, STOCK_GAME_MODE_CREATIVE, {} },
    };
    for (const Case& c : cases) {
        // The villagers and the unlocks of the case before are removed, so that the numbers do not
        // add up from case to case.
        Villagers.DeleteAllPointers();
        Unlocked.clear();
        Mode = c.GameMode;
        const int32_t counts[4] = { c.Peasants, c.Laborers, c.Merchants, c.Gentry };
        for (int32_t k = 0; k < 4; k++) {
            for (int32_t i = 0; i < counts[k]; i++) {
                Villager(200, 2 + k);
            }
        }
        Count();
        EXPECT_EQ(c.Unlocks, Unlocked) << c.Peasants << " " << c.Laborers << " " << c.Merchants << " " << c.Gentry
                                       << " mode " << c.GameMode;
        EXPECT_EQ(c.Laborers, Player->LaborerCount) << "creative mode still counts";
    }
}

TEST_F(Census, EveryClassContentThisMonthUnlocksItsAchievement)
{
    // One villager of each class, so that no class is missing from the city.
    for (int32_t k = 0; k < 4; k++) {
        Villager(200, 2 + k);
    }
    // Writes a class's record for year 0, month 3, the month that Count(0, 3) looks at. Values[0]
    // takes the heads and Values[11] the overall figure that has to be above 95.
    auto setMonth = [this](int32_t list, int32_t heads, int32_t overall) {
        ClassNeedMonth* month = (*Player->ClassMonthlyNeedStats[list][0])[3];
        month->Values[0] = heads;
        month->Values[11] = overall;
    };
    for (int32_t k = 0; k < 4; k++) {
        setMonth(k, 1, 96);
    }
    // One class at 95 is enough to withhold the achievement, though the other three have 96.
    setMonth(2, 1, 95);                        // not above 95
    Count(0, 3);
    EXPECT_EQ(0u, Unlocked.count(ACHIEVEMENT_EVERY_CLASS_CONTENT));
    setMonth(2, 1, 96);
    Count(0, 2);                               // another month's records are empty
    EXPECT_EQ(0u, Unlocked.count(ACHIEVEMENT_EVERY_CLASS_CONTENT));
    Count(0, 3);
    EXPECT_EQ(1u, Unlocked.count(ACHIEVEMENT_EVERY_CLASS_CONTENT));
}

TEST_F(Census, YearRowsHoldTwelveZeroedMonthsUntilReleased)
{
    // Adds a second row, so that index 1 below is a year made by this call and not by SetUp.
    AddClassNeedStatsYear(Player.get());
    for (const CContainer<ClassNeedYear>& list : Player->ClassMonthlyNeedStats) {
        ASSERT_EQ(2u, list.ElementNum());
        ASSERT_EQ(12u, list[1]->ElementNum());
        EXPECT_EQ(0, (*list[1])[11]->Values[13]);
    }
    // Both releases must leave the lists empty, so no pointer to a freed year stays behind in the
    // player.
    ReleasePopulationStats(Player.get());
    ReleaseClassNeedStats(Player.get());
    for (const CContainer<PopulationYear>& list : Player->MonthlyPopulationStats) {
        EXPECT_EQ(0u, list.ElementNum());
    }
    for (const CContainer<ClassNeedYear>& list : Player->ClassMonthlyNeedStats) {
        EXPECT_EQ(0u, list.ElementNum());
    }
}

TEST_F(Census, TheChurchBellStopsOnceWhenItsTimerRunsOut)
{
    struct Case {
        float   Timer, Step;
        int32_t SoundId;
        float   TimerAfter;
        bool    Stopped;
    };
    // A running timer loses the step: 0.5 - 0.2 leaves 0.3. At 0 or below it is set to 0 and the
    // bell is stopped, so 0.1 - 0.2 ends at 0. Without a sound id that end is skipped and the
    // timer is left at -0.1.
    const Case cases[] = {
        { 0.5f, 0.2f, 42, 0.3f, false },
        { 0.1f, 0.2f, 42, 0.0f, true },
        { 0.2f, 0.2f, 42, 0.0f, true },        // exactly run out
        { 0.0f, 0.2f, 42, 0.0f, false },       // no bell
        { 0.1f, 0.2f, -1, -0.1f, false },      // a bell never looked up has nothing to stop
    };
    // SetUp saves the stock services but not this table, so the test saves the one entry it
    // replaces and puts it back at the end.
    void (*saved)(int32_t) = CensusServicesTable.StopChurchBell;
    CensusServicesTable.StopChurchBell = [](int32_t id) { Stopped.push_back(id); };
    for (const Case& c : cases) {
        Stopped.clear();
        Player->ChurchBellTimer = c.Timer;
        Player->ChurchBellSoundId = c.SoundId;
        UpdateChurchBellTimer(Player.get(), c.Step);
        // The step is subtracted in float, so 0.5 - 0.2 need not equal 0.3 to the last bit.
        EXPECT_NEAR(c.TimerAfter, Player->ChurchBellTimer, 1e-6f) << c.Timer << " " << c.SoundId;
        // Comparing the whole list also checks the number of calls: one stop with id 42, or none.
        EXPECT_EQ(c.Stopped ? std::vector<int32_t>{ 42 } : std::vector<int32_t>{}, Stopped) << c.Timer;
    }
    CensusServicesTable.StopChurchBell = saved;
}

}   // namespace
