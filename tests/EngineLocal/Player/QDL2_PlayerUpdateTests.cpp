// The player's per-frame update: the stock repair, the order in which the tools are tried,
// the calendar steps (the year's consumption growth, the month's autosave request, the
// week's influenza and taxes, the day's free-worker notice and riots).
#include "QDL2_PlayerUpdate.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_HUDNotifications.h"
#include "Morvane_Census.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_OptionFlags.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class PlayerUpdate : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void TearDown() override
    {
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.WeekTaxTotal = 0.0f;
        GameGlobal.LogWeekTaxes = 0;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        GameGlobal.SaveName[0] = 0;
        FreshEngineRootTest::TearDown();
    }
};

TEST_F(PlayerUpdate, BadStockQuantitiesGoBackToTheLastGoodValue)
{
    struct Case {
        const char* Name;
        float       Quantity;
        bool        Unlimited;
        float       After;
        bool        Logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        { "-100 is kept", -100.0f, false, -100.0f, false },
        { "-100.5 is replaced", -100.5f, false, 7.0f, true },
        { "unlimited mode refills", -100.5f, true, 100000.0f, true },
        { "not a number", nan, false, 7.0f, true },
        { "infinite", inf, false, 7.0f, true },
        { "a good value", 12.0f, false, 12.0f, false },
    };
    for (const Case& c : cases) {
        CMVOrvaneResources stock;
        stock.LastValidQuantity[3] = 7.0f;
        stock.Stock[3].Quantity = c.Quantity;
        stock.Stock[80].Quantity = -500.0f;    // kinds from 75 on are not looked at
        LogCapture log;
        EXPECT_EQ(c.Logged ? 1 : 0, RepairStockQuantities(&stock, c.Unlimited)) << c.Name;
        EXPECT_FLOAT_EQ(c.After, stock.Stock[3].Quantity) << c.Name;
        EXPECT_EQ(c.Logged, log.Contains("Error! UpdatePlayer ResFix: 3")) << c.Name << log.Text();
        EXPECT_FLOAT_EQ(-500.0f, stock.Stock[80].Quantity);
        if (!c.Logged) {
            EXPECT_FLOAT_EQ(c.Quantity, stock.LastValidQuantity[3]) << "a good value becomes the last good one";
        }
    }
}

TEST_F(PlayerUpdate, TheFirstToolWhoseFlagIsOnRuns)
{
    struct Case {
        const char*       Name;
        std::vector<int>  On;                  // tools switched on
        bool              Ghost, AreaMode;
        EPlayerToolChoice Runs;
    };
    const Case cases[] = {
        { "none", {}, false, false, PLAYER_TOOL_CLICK_SELECTION },
        { "building and farm", { TOOL_BUILDING, TOOL_FIELD }, true, false, PLAYER_TOOL_BUILDING },
        { "building without its ghost", { TOOL_BUILDING, TOOL_FIELD }, false, false, PLAYER_TOOL_FARM },
        { "area and road", { TOOL_CLEAR, TOOL_ROAD }, false, true, PLAYER_TOOL_AREA },
        { "area tool without a mode", { TOOL_CLEAR, TOOL_ROAD }, false, false, PLAYER_TOOL_ROAD },
        { "fence and plaza", { TOOL_FENCE, TOOL_PLAZA }, false, false, PLAYER_TOOL_FENCE },
        { "pen, bridge", { TOOL_ANIMAL_PEN, TOOL_BRIDGE }, false, false, PLAYER_TOOL_ANIMAL_PEN },
        { "orchard", { TOOL_ORCHARD }, false, false, PLAYER_TOOL_ORCHARD },
        { "plaza", { TOOL_PLAZA }, false, false, PLAYER_TOOL_PLAZA },
    };
    QE_Assembly ghost;
    CMVPlayer& player = GameGlobal.Player;
    for (const Case& c : cases) {
        for (PlacementTool& t : player.Tools) {
            t.Active = 0;
        }
        for (int t : c.On) {
            player.Tools[t].Active = 1;
        }
        player.PlacementGhost = c.Ghost ? &ghost : nullptr;
        player.AreaToolMode = c.AreaMode ? 1 : 0;
        EXPECT_EQ(c.Runs, ChoosePlayerTool(&player)) << c.Name;
    }
    for (PlacementTool& t : player.Tools) {
        t.Active = 0;
    }
    player.PlacementGhost = nullptr;
    player.AreaToolMode = 0;
}

// The month's step asks for the autosave only with the option on; the year's adds the
// consumption growth (below 2.0 only) and, every tenth year, both ten-year steps.
TEST_F(PlayerUpdate, TheCalendarStepsOfAFrameFollowItsFlags)
{
    struct Case {
        const char* Name;
        bool        NewMonth, NewYear, Autosave;
        int32_t     Year;
        float       FoodBefore;
        bool        SaveAsked;
        float       FoodAfter, LuxuryAfter;
    };
    const Case cases[] = {
        { "no flag", false, false, true, 3, 1.0f, false, 1.0f, 0.0f },
        { "month, option off", true, false, false, 3, 1.0f, false, 1.0f, 0.0f },
        { "month, option on", true, false, true, 3, 1.0f, true, 1.0f, 0.0f },
        { "year 3", false, true, false, 3, 1.0f, false, 1.02f, 0.0f },
        { "year 3 at the limit", false, true, false, 3, 2.0f, false, 2.0f, 0.0f },
        { "year 20 above the limit", false, true, false, 20, 2.5f, false, 2.55f, 0.05f },
        { "year 0", false, true, false, 0, 1.0f, false, 1.07f, 0.05f },
    };
    CMVPlayer& player = GameGlobal.Player;
    CreateDirectoryW(L"Saves", nullptr);
    WriteFileBytes(L"Saves\\Autosave.zrs", "last month");
    for (const Case& c : cases) {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SaveName[0] = 0;
        QEngine->OptionFlags[CHC_AUTOSAVE] = c.Autosave ? 1 : 0;
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.GameCalendar.NewMonth = c.NewMonth;
        GameGlobal.GameCalendar.NewYear = c.NewYear;
        GameGlobal.GameCalendar.Year = c.Year;
        GameGlobal.BirthsThisMonth = 4;
        player.FoodConsumptionGrowth = c.FoodBefore;
        player.LuxuryConsumptionGrowth = 0.0f;
        UpdatePlayer(&player);
        EXPECT_EQ(c.SaveAsked ? 1 : 0, GameGlobal.SaveRequest) << c.Name;
        EXPECT_STREQ(c.SaveAsked ? L"Autosave" : L"", GameGlobal.SaveName) << c.Name;
        EXPECT_EQ(c.NewMonth ? 0 : 4, GameGlobal.BirthsThisMonth) << c.Name;
        EXPECT_NEAR(c.FoodAfter, player.FoodConsumptionGrowth, 1e-5) << c.Name;
        EXPECT_NEAR(c.LuxuryAfter, player.LuxuryConsumptionGrowth, 1e-5) << c.Name;
    }
    EXPECT_EQ("last month", ReadFileBytes(L"Saves\\Autosave1.zrs")) << "the previous autosave is kept";
    player.FoodConsumptionGrowth = 0.0f;
    player.LuxuryConsumptionGrowth = 0.0f;
}

// A week-start frame clears what was owed before and pays what its own building passes
// add (none here); the pay step alone pays the sum into the coins and logs it on request.
TEST_F(PlayerUpdate, TheWeekPaysOnlyTheTaxesOfItsOwnFrame)
{
    CMVPlayer& player = GameGlobal.Player;
    const int32_t coin = GetFieldId(34, L"Coin");
    ASSERT_GE(coin, 0);
    player.Resources.Stock[coin].Quantity = 100.0f;
    player.Resources.LastValidQuantity[coin] = 100.0f;
    GameGlobal.WeekTaxTotal = 50.0f;
    GameGlobal.GameCalendar.NewWeek = 1;
    HumanLife.WeeklyRemovals = 3;
    UpdatePlayer(&player);
    EXPECT_FLOAT_EQ(100.0f, player.Resources.GetResourceQuantity(coin));
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.WeekTaxTotal);
    EXPECT_EQ(0, HumanLife.WeeklyRemovals) << "the week's departures start again";

    GameGlobal.WeekTaxTotal = 12.5f;
    GameGlobal.LogWeekTaxes = 1;
    LogCapture log;
    PlayerNewWeekSecondHalf(&player);
    EXPECT_FLOAT_EQ(112.5f, player.Resources.GetResourceQuantity(coin));
    EXPECT_TRUE(log.Contains("CollectTaxes(OnWeek):12.5")) << log.Text();
    player.Resources.Stock[coin].Quantity = 0.0f;
}

std::vector<int32_t> Rolls;
size_t               NextRoll = 0;
int32_t ScriptedRoll()
{
    return NextRoll < Rolls.size() ? Rolls[NextRoll++] : 100;
}

TEST_F(PlayerUpdate, InfluenzaFadesByTheYearsAndStartsInItsMonths)
{
    struct Case {
        float                Level;
        int32_t              Year, Month;
        std::vector<int32_t> Rolls;
        float                After;
        size_t               RollsTaken;
    };
    const Case cases[] = {
        { 0.1f, 35, 1, {}, -0.15f, 0 },
        { 1.0f, 10, 8, {}, 0.7f, 0 },          // still running: no new wave
        { 0.0f, 60, 4, {}, -0.2f, 0 },
        { 0.0f, 80, 5, {}, -0.15f, 0 },
        { 0.1f, 10, 8, { 19, 29 }, 1.2f, 2 },
        { 0.1f, 10, 8, { 19, 30 }, 0.8f, 2 },
        { 0.1f, 10, 9, { 20 }, -0.2f, 1 },
        { 0.1f, 45, 2, { 5 }, 2.4f, 1 },       // 5 < 45 / 10 + 2
        { 0.1f, 45, 2, { 6 }, -0.15f, 1 },
        { 0.1f, 40, 2, {}, -0.15f, 0 },        // not before year 41
    };
    for (const Case& c : cases) {
        Rolls = c.Rolls;
        NextRoll = 0;
        EXPECT_NEAR(c.After, NextInfluenzaLevel(c.Level, c.Year, c.Month, ScriptedRoll), 1e-5)
            << c.Level << " " << c.Year << " " << c.Month;
        EXPECT_EQ(c.RollsTaken, NextRoll);
    }
}

TEST_F(PlayerUpdate, TheFreeWorkersNoticeUsesAShareGrowingWithTheCity)
{
    struct Case {
        int32_t Adults, Free, Carriers;
        bool    Shown;
    };
    const Case cases[] = {
        { 3000, 500, 500, true },              // 1000 < ceil(0.34 x 3000) = 1020
        { 3000, 520, 500, false },
        { 100, 30, 0, false },
        { 100, 20, 50, true },                 // 20 < ceil(0.5 x 50)
        { 5000, 1900, 0, false },              // share 0.38
        { 5000, 1899, 0, true },
        { 3999, 1520, 0, false },              // ceil((0.3 + 0.08 x 1999 / 2000) x 3999) = ceil(1519.46) = 1520
        { 3999, 1519, 0, true },
        { 2001, 601, 0, false },               // ceil(2001 x 7501 / 25000) = ceil(600.38) = 601
        { 2001, 600, 0, true },
        { 2500, 800, 0, false },               // share 0.32 exactly: 800, not 801
        { 100, 29, 0, true },                  // 0.3 x 100 = 30 exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Shown, TooFewFreeWorkers(c.Adults, c.Free, c.Carriers)) << c.Adults << " " << c.Free;
    }
}

// Days of riots: a class of exactly 4 never riots; a riot counts 1 on its first day, lasts
// at least to its fifth, and the next waits the rules' days.
TEST_F(PlayerUpdate, RiotsStartEndAndWaitByTheirDays)
{
    ClassNeedsView classes[4];
    classes[1].Villagers = 4;
    classes[1].Average[3] = 10;
    for (int32_t i = 0; i < 10; i++) {
        classes[2].Average[i] = 80;
    }
    classes[2].Villagers = 9;
    RiotState riot;
    riot.WaitDuration = 10;
    riot.WaitDays = 10;
    EXPECT_EQ(RIOT_NOTHING, RiotDayStep(&riot, classes, 800, 720, 50)) << "4 villagers never riot";
    EXPECT_EQ(0, riot.Active);
    EXPECT_EQ(11, riot.WaitDays);
    EXPECT_EQ(RIOT_NOTHING, RiotDayStep(&riot, classes, 700, 720, 50)) << "too early in the game";
    EXPECT_EQ(12, riot.WaitDays) << "the waiting days count all the same";

    classes[2].Average[6] = 25;
    EXPECT_EQ(RIOT_STARTED, RiotDayStep(&riot, classes, 800, 720, 50));
    EXPECT_EQ(1, riot.Active);
    EXPECT_EQ(2, riot.Class);
    EXPECT_EQ(6, riot.Need);
    EXPECT_EQ(1, riot.Days);
    classes[2].Average[6] = 90;                // satisfied at once: the riot still runs its days
    for (int day = 2; day <= 4; day++) {
        EXPECT_EQ(RIOT_NOTHING, RiotDayStep(&riot, classes, 800, 720, 50)) << day;
    }
    EXPECT_EQ(RIOT_ENDED, RiotDayStep(&riot, classes, 800, 720, 50));
    EXPECT_EQ(0, riot.Active);
    EXPECT_EQ(0, riot.WaitDays);

    classes[2].Average[6] = 25;
    int day = 1;
    while (RiotDayStep(&riot, classes, 800, 720, 50) != RIOT_STARTED && day < 30) {
        day++;
    }
    EXPECT_EQ(11, day) << "the next riot starts on the eleventh day after";
    classes[2].Villagers = 4;                  // the class shrinks: the riot ends on its fifth day
    for (int d = 2; d <= 4; d++) {
        RiotDayStep(&riot, classes, 800, 720, 50);
    }
    EXPECT_EQ(RIOT_ENDED, RiotDayStep(&riot, classes, 800, 720, 50));
}

// A road tool put away (by a right click or the back key) in the middle of a drag builds
// nothing and leaves no leg marker shown.
TEST_F(PlayerUpdate, ARoadToolPutAwayMidDragHidesItsLegs)
{
    CMVPlayer& player = GameGlobal.Player;
    for (int i = 0; i < 2; i++) {
        player.RoadMarkers.Add(new QE_Assembly)->ShowAssembly(true, 2);
    }
    player.RoadDragState = 1;
    player.Tools[TOOL_ROAD].Active = 0;
    player.Tools[TOOL_ROAD].Placing = 1;
    UpdatePlayer(&player);
    EXPECT_EQ(0, player.RoadDragState);
    EXPECT_EQ(0, player.Tools[TOOL_ROAD].Placing);
    EXPECT_EQ(0, player.RoadMarkers[0]->IsShown());
    EXPECT_EQ(0, player.RoadMarkers[1]->IsShown());
    EXPECT_EQ(0u, player.Roads.ElementNum());
    player.RoadMarkers.DeleteAllPointers();
}

// A request for the class statistics is served once, from the city's villagers, and the
// riots' view reads what it counted.
TEST_F(PlayerUpdate, TheClassStatisticsAreCountedOnRequestAndReadByTheClassView)
{
    CMVPlayer& player = GameGlobal.Player;
    AddClassNeedStatsYear(&player);
    CMVOrvaneHuman* laborer = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
    laborer->SocialClass = 3;
    for (float& index : laborer->SatisfactionIndex) {
        index = 30.0f;
    }
    player.ClassStatsRequested = 1;
    UpdatePlayer(&player);
    EXPECT_EQ(0, player.ClassStatsRequested);
    ClassNeedsView view;
    GetClassNeedsView(1, &view);
    EXPECT_EQ(1, view.Villagers);
    EXPECT_EQ(30, view.Average[9]);
    EXPECT_EQ(30, GameGlobal.NeedsAverages.Overall);
    laborer->SatisfactionIndex[9] = 90.0f;
    UpdatePlayer(&player);                     // no request: the averages stand
    GetClassNeedsView(1, &view);
    EXPECT_EQ(30, view.Average[9]);
    GetClassNeedsView(4, &view);
    EXPECT_EQ(0, view.Villagers);
    GameGlobal.Villagers.Humans.DeleteAllPointers();
    ReleaseClassNeedStats(&player);
}

// A tenth of a day shows the notice of each need a class lacks (its average below 40),
// found by the key the satisfaction table gives the need, and takes it away once the need
// is met again (above 45); between the two it stays. No look-up fails on the way.
TEST_F(PlayerUpdate, ATenthOfADayShowsAndClearsTheNoticesOfUnmetNeeds)
{
    InitHUDNotificationList();
    GameGlobal.GameCalendar.DaysSinceStart = 3;    // the first day shows no notice
    const int32_t health = GetFieldId(70, L"socHealth");
    const int32_t housing = GetFieldId(70, L"socHousing");
    ASSERT_GE(health, 0);
    ASSERT_GE(housing, 0);
    ClassNeedsAverageRecord& workers = GameGlobal.ClassNeedsAverages[1];
    workers.Count = 6;
    for (int32_t i = 0; i < 10; i++) {
        workers.Values[i] = 60;
    }
    workers.Values[0] = 20;                    // health
    workers.Values[9] = 39;                    // housing
    auto listed = [](int32_t id) {
        for (uint32_t k = 0; k < GetHUDNotificationCount(); k++) {
            const HUDNotification* n = GetHUDNotification(k);
            if (n->Id == id && n->Remaining > 0.0f) {
                return n->Value;
            }
        }
        return -1;
    };
    LogCapture log;
    PlayerTenthDay(&GameGlobal.Player);
    EXPECT_EQ(1, listed(health));
    EXPECT_EQ(1, listed(housing));
    EXPECT_EQ(2u, GetHUDNotificationCount());
    workers.Values[0] = 44;                    // better, not yet met: the notice stays
    workers.Values[9] = 46;
    PlayerTenthDay(&GameGlobal.Player);
    EXPECT_EQ(1, listed(health));
    EXPECT_EQ(-1, listed(housing));
    EXPECT_EQ(0, log.Count("Error! GetFieldId")) << log.Text();
    workers = ClassNeedsAverageRecord();
    ReleaseHUDNotificationList();
}

// The player update's own notices, over the shipped notifications table: the notice each
// condition raises is the table's row of that meaning (homeless villagers, no food, no fuel,
// too few free workers, a riot), and each condition raises that one alone.
TEST_F(PlayerUpdate, EachConditionRaisesTheShippedNoticeOfItsMeaning)
{
    CMVPlayer& player = GameGlobal.Player;
    CMVOrvaneResources& stock = player.Resources;
    const int32_t keptKinds = stock.KindCount;
    stock.KindCount = 2;
    stock.Stock[0].Category = 7;               // food
    stock.Stock[1].Category = 5;               // fuel
    struct Case {
        const char*    Key;
        float          Food, Fuel;
        int32_t        LongHomeless;
        int32_t        Free;                   // adults without a profession, of 50
        int32_t        RiotingClass;           // -1: every class content
        bool           NewDay;                 // the day's step, else the tenth day's second half
    } cases[] = {
        { "homeless", 50.0f, 50.0f, 1, 50, -1, false },
        { "noFood", 0.0f, 50.0f, 0, 50, -1, false },
        { "noFuel", 50.0f, 1.0f, 0, 50, -1, false },
        { "lowWorkers", 50.0f, 50.0f, 0, 10, -1, true },
        { "riot", 50.0f, 50.0f, 0, 50, 2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        InitHUDNotificationList();
        GameGlobal.GameCalendar.DaysSinceStart = 800;   // past the first day and the riots' quiet days
        stock.Stock[0].Quantity = c.Food;
        stock.Stock[1].Quantity = c.Fuel;
        HumanLife.LongHomelessCount = c.LongHomeless;
        player.AdultCount = 50;
        HumanLife.WorkerCount[0] = c.Free;
        HumanLife.WorkerCount[1] = 0;
        GameGlobal.Saved.RiotActive = 0;
        GameGlobal.Saved.RiotWaitDuration = 0;
        GameGlobal.Saved.DaysSinceRiot = 0;
        // Six adults of each class, their needs met but the rioting class's fifth; the day's
        // step counts the classes from them.
        for (int32_t k = 0; k < 4; k++) {
            for (int32_t n = 0; n < 6; n++) {
                CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
                v->Age = 300;
                v->SocialClass = 2 + k;
                for (int32_t i = 0; i < 10; i++) {
                    v->SatisfactionIndex[i] = k == c.RiotingClass && i == 4 ? 20.0f : 60.0f;
                }
            }
        }
        if (c.NewDay) {
            PlayerNewDay(&player);
        } else {
            PlayerTenthDaySecondHalf(&player);
        }
        std::vector<std::wstring> keys;
        const HUDNotification* raised = nullptr;
        for (uint32_t k = 0; k < GetHUDNotificationCount(); k++) {
            const HUDNotification* n = GetHUDNotification(k);
            if (n->Remaining > 0.0f) {
                keys.push_back(QueryFieldString(70, n->Id, 1));
                raised = n;
            }
        }
        const std::string key = c.Key;
        EXPECT_EQ(std::vector<std::wstring>{ std::wstring(key.begin(), key.end()) }, keys);
        if (c.RiotingClass >= 0 && keys.size() == 1) {
            EXPECT_EQ(c.RiotingClass, raised->Value);   // the class and the need it lacks
            EXPECT_EQ(4, raised->Value2);
        }
        ReleaseHUDNotificationList();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
    }
    for (ClassNeedsAverageRecord& record : GameGlobal.ClassNeedsAverages) {
        record = ClassNeedsAverageRecord();
    }
    GameGlobal.Saved.RiotActive = 0;
    HumanLife.LongHomelessCount = 0;
    HumanLife.WorkerCount[0] = 0;
    player.AdultCount = 0;
    for (int32_t k = 0; k < 2; k++) {
        stock.Stock[k].Category = 0;
        stock.Stock[k].Quantity = 0.0f;
    }
    stock.KindCount = keptKinds;
}

} // namespace
