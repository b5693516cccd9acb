// The class needs statistics: each adult class's averages of the ten satisfaction indices
// (cut toward zero), their overall index rounded up, the city's averages over all adults,
// the month's record of each class's history.
#include <gtest/gtest.h>
#include "Morvane_ClassNeeds.h"
#include "Morvane_Census.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"

#include <cmath>
#include <memory>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class ClassNeeds : public ::testing::Test {
protected:
    void SetUp() override
    {
        Player = std::make_unique<CMVOrvanePlayer>();
        AddClassNeedStatsYear(Player.get());
        AddClassNeedStatsYear(Player.get());
    }
    CMVOrvaneHuman* Villager(int32_t socialClass, float value)
    {
        CMVOrvaneHuman* v = Villagers.AddNew();
        v->SocialClass = socialClass;
        for (float& index : v->SatisfactionIndex) {
            index = value;
        }
        return v;
    }
    void Update(int32_t year = 1, int32_t month = 4)
    {
        UpdateClassNeedsStatistics(Player.get(), Villagers, year, month, &City, Classes);
    }
    const int32_t* MonthRecord(int32_t list, int32_t year = 1, int32_t month = 4)
    {
        return (*Player->ClassMonthlyNeedStats[list][(uint32_t)year])[(uint32_t)month]->Values;
    }

    std::unique_ptr<CMVOrvanePlayer> Player;
    CContainer<CMVOrvaneHuman>       Villagers{ 8, 8 };
    NeedsAverageRecord               City;
    ClassNeedsAverageRecord          Classes[4];
};

TEST_F(ClassNeeds, AClassAveragesItsVillagersIndicesCutTowardZero)
{
    Villager(2, 55.0f)->SatisfactionIndex[0] = 50.9f;
    Villager(2, 55.0f)->SatisfactionIndex[0] = 60.2f;
    Update();
    EXPECT_EQ(2, Classes[0].Count);
    EXPECT_EQ(55, Classes[0].Values[0]);       // (50 + 60) / 2
    EXPECT_EQ(55, Classes[0].Overall);
    const int32_t* month = MonthRecord(0);
    EXPECT_EQ(2, month[0]);
    EXPECT_EQ(55, month[1]);
    EXPECT_EQ(55, month[10]);
    EXPECT_EQ(55, month[11]);
    EXPECT_EQ(0, MonthRecord(0, 1, 3)[0]) << "only the current month is filed";
}

TEST_F(ClassNeeds, TheOverallIndexIsTheMeanOfTheTenAveragesRoundedUp)
{
    CMVOrvaneHuman* v = Villager(3, 54.0f);
    v->SatisfactionIndex[9] = 55.0f;           // the ten sum to 541
    Update();
    EXPECT_EQ(55, Classes[1].Overall);
    EXPECT_EQ(55, City.Overall);
    // Nine of 54 and one of 50 sum to 536: 53.6 rounds up to 54.
    v->SatisfactionIndex[9] = 50.0f;
    Update();
    EXPECT_EQ(54, Classes[1].Overall);
}

TEST_F(ClassNeeds, OnlyAdultsNotLeavingCountAndAnEmptyClassRecordsZeros)
{
    Villager(0, 90.0f);                        // a child
    Villager(1, 90.0f);                        // a young villager
    Villager(5, 20.0f)->RemovalFlag = 1;
    Villager(4, 40.0f);
    Villager(2, 80.0f);
    // A record of last month's count that this one overwrites.
    Player->ClassMonthlyNeedStats[3][1]->operator[](4)->Values[0] = 7;
    Update();
    EXPECT_EQ(0, Classes[3].Count);
    EXPECT_EQ(0, Classes[3].Overall);
    EXPECT_EQ(0, MonthRecord(3)[0]);
    EXPECT_EQ(1, Classes[2].Count);
    EXPECT_EQ(40, Classes[2].Values[5]);
    EXPECT_EQ(60, City.Values[5]);             // (40 + 80) / 2 adults
    EXPECT_EQ(60, City.Overall);
}

TEST_F(ClassNeeds, ACityOfChildrenAndAMissingYearLeaveTheAveragesZero)
{
    Villager(0, 70.0f);
    Villager(1, 70.0f);
    Update(5, 0);                              // no such year: counted, filed nowhere
    EXPECT_EQ(0, City.Overall);
    for (const ClassNeedsAverageRecord& record : Classes) {
        EXPECT_EQ(0, record.Count);
    }
    Villagers.DeleteAllPointers();
    Update();
    EXPECT_EQ(0, City.Values[0]);
}

// A class's taxes add up in its month's record; a tax that is not a sane amount adds 0;
// children's and young villagers' classes and months the history lacks take nothing; the
// needs filed for the month keep the taxes.
TEST(ClassTaxes, TaxesAddUpInTheClasssMonthAndNowhereElse)
{
    auto city = std::make_unique<CMVOrvanePlayer>();
    AddClassNeedStatsYear(city.get());
    const struct {
        int32_t Class, Year, Month;
        float Tax;
    } payments[] = {
        { 2, 0, 3, 1.5f }, { 2, 0, 3, 0.25f }, { 5, 0, 11, 7.0f },
        { 2, 0, 3, -4.0f }, { 2, 0, 3, 200000.0f }, { 2, 0, 3, NAN }, { 2, 0, 3, INFINITY },   // add 0
        { 1, 0, 3, 9.0f }, { 6, 0, 3, 9.0f }, { 2, 1, 3, 9.0f }, { 2, -1, 3, 9.0f }, { 2, 0, 12, 9.0f },   // nowhere
    };
    for (const auto& p : payments) {
        AddClassTaxStatistic(city.get(), p.Class, p.Year, p.Month, p.Tax);
    }
    const auto taxes = [&](int list, int month) {
        return ClassMonthTaxIncome(*(*city->ClassMonthlyNeedStats[list][0])[(uint32_t)month]);
    };
    EXPECT_FLOAT_EQ(1.75f, taxes(0, 3));
    EXPECT_FLOAT_EQ(7.0f, taxes(3, 11));
    for (int list = 0; list < 4; list++) {
        for (int month = 0; month < 12; month++) {
            if ((list == 0 && month == 3) || (list == 3 && month == 11)) {
                continue;
            }
            EXPECT_FLOAT_EQ(0.0f, taxes(list, month)) << list << "/" << month;
        }
    }
    ClassNeedsAverageRecord needs;
    needs.Count = 4;
    FileClassNeedsMonth(city.get(), 0, 0, 3, needs);
    EXPECT_EQ(4, (*city->ClassMonthlyNeedStats[0][0])[3]->Values[0]);
    EXPECT_FLOAT_EQ(1.75f, taxes(0, 3));
    ReleaseClassNeedStats(city.get());
}

}   // namespace
