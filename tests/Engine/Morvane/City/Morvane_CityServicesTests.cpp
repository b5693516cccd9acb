// The city rules before the game has installed its lists: every entry answers idle and
// changes nothing, the records it was handed included.
#include "Morvane_CityServices.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_CityDaySteps.h"
#include "QDL2_CityPopulation.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_PlayerDaySteps.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_Requirements.h"
#include "QDL2_ResearchEffects.h"
#include "QDL2_WorkerDistribution.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Swaps the global service table for a default one around each test and puts the former one back,
// so tests elsewhere in the same process keep the services they had.
class CityServicesUnfilled : public ::testing::Test {
protected:
    CityServices Saved;
    std::unique_ptr<CMVPlayer> Player;

    void SetUp() override
    {
        Saved = CityServicesTable;
        CityServicesTable = CityServices();
        // The player is built after the table has been emptied, so its constructor also runs
        // without installed services.
        Player = std::make_unique<CMVPlayer>();
    }
    void TearDown() override
    {
        // The player goes while the table is still empty, in the reverse order of SetUp. Only then
        // do the saved services return.
        Player.reset();
        CityServicesTable = Saved;
    }
};

TEST_F(CityServicesUnfilled, TheAnnualLogStaysEmpty)
{
    EXPECT_EQ(nullptr, AddAnnualLog(1, 2, 3, 2, L"LOG_TownFounded", 0, 0, 0));
    ASSERT_NE(nullptr, GetAnnualLog());
    // The log object exists even though the entry above was refused, so a caller can ask for its
    // count and gets 0.
    EXPECT_EQ(0u, GetAnnualLog()->ElementNum());
    wChar text[ANNUAL_LOG_TEXT_CAPACITY] = L"kept";
    EXPECT_EQ(0, GetAnnualLogText(0, text));
    EXPECT_EQ(std::wstring(L"kept"), text) << "an index without an entry leaves the output alone";
    ReleaseAnnualLog();
}

TEST_F(CityServicesUnfilled, NoRequirementIsOn)
{
    EXPECT_FALSE(IsRequirementEnabled(L"REQ_Any"));
    EXPECT_FALSE(EnableRequirementInList(L"REQ_Any"));
}

TEST_F(CityServicesUnfilled, TheMonthlyAndWeeklyStepsLeaveThePlayerAlone)
{
    // Both counters start at values other than 0, because a step that did run and cleared them
    // could not be noticed on a fresh player.
    Player->LeftHomeThisMonth = 5;             // the month's step clears it first of all
    Player->Kind33Count = 7;
    UpdateMonthlyPopulation(Player.get());
    EXPECT_EQ(5, Player->LeftHomeThisMonth);
    EXPECT_EQ(7, Player->Kind33Count);
    UpdateWeeklyVillagers(Player.get());
    HouseHomelessVillagers(Player.get());
    MoveFamiliesIntoHouses(Player.get());
    TakeInChildrenLeftAlone(Player.get());
    UpdateNewDay(Player.get(), 0);
    UpdateSocialImpact(Player.get(), 1);
    EXPECT_EQ(5, Player->LeftHomeThisMonth);
    CMVOrvaneHuman villager;
    EXPECT_EQ(HOUSE_SEARCH_NONE, SearchHouseForFamily(&villager, HouseSearchCaller()));
}

TEST_F(CityServicesUnfilled, TheStatisticsAnswerNone)
{
    const CityNeedsAverages needs = GetCityNeedsAverages();
    EXPECT_EQ(0.0f, needs.Immigration);
    EXPECT_EQ(0.0f, needs.Overall);
    ClassNeedsView view;
    // Here the output is overwritten: the 9 must become 0. This differs from the annual log's
    // text, which stays as it was when there is no entry.
    view.Villagers = 9;
    GetClassNeedsView(1, &view);
    EXPECT_EQ(0, view.Villagers);
    UpdateClassNeedsStatistics(Player.get());
    CountCityPopulation(Player.get());
    EXPECT_EQ(0, Player->AdultCount);
}

TEST_F(CityServicesUnfilled, NoProfessionIsCountedOrBalanced)
{
    EXPECT_EQ(nullptr, ProfessionTarget(1));
    EXPECT_EQ(0, ProfessionJobPlaces(1));
    EXPECT_EQ(0, GetCityProfessionOps()->QuotaCount()) << "the balancing ends at once";
    // With a quota count of 0 the balancing has no profession to go through and must simply
    // return.
    BalanceProfessions(GetCityProfessionOps());
    DistributeWorkers(Player.get());
    ReconcileProfessions(Player.get());
    CMVOrvaneHuman adult;
    adult.Age = 300;
    // A profession other than 0 is needed here, so that the call, had it taken the villager out of
    // it, would leave a visible change.
    adult.Profession = 3;
    CountVillagerOutOfProfession(&adult, true);
    EXPECT_EQ(3, adult.Profession) << "no city count to leave";
    EXPECT_EQ(0, CountWaitingMarks());
    RotUnclaimedPiles(Player.get());
}

TEST_F(CityServicesUnfilled, NoResearchIsDone)
{
    EXPECT_FALSE(IsResearchDone(L"Any"));
    EXPECT_FALSE(IsFastResearchSwitchOn());
    float radius = 0.0f, value = 0.0f;
    int32_t effect = 0;
    EXPECT_FALSE(GetDoneResearchRule(0, nullptr, &radius, &value, &effect));
    // No expectations follow these calls. They pass by returning, with no research list or town
    // hall installed.
    ApplyResearchNeighbourEffects(3);
    ApplyResearchNeighbourRulesOf(L"Any");
    RebuildTownHallOneLevelUp();
    AddResearchProductionBonus(3, 1);
    CMVOrvaneFarm farm;
    ApplyFarmResearchBonuses(&farm);
    TakeBackFarmResearchLinks(&farm);
}

} // namespace
