// The city's daily and weekly household steps as the game runs them: over the game's own
// villager list, city stock, calendar, weather and difficulty.
#include "QDL2_CityDaySteps.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs a new day and a weekly social pass on the global game state and checks firewood, coins and
// villager values afterwards. SetUp fills that state with known rules, weather and stock, and the
// tests then add adults and buildings. Because the state outlives each test, TearDown detaches and
// resets what was added. Buildings belong to Owned, while the game's lists hold only raw pointers
// to them.
class CityDaySteps : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        CMVPlayer& p = GameGlobal.Player;
        p.Rules = GameplayRules();
        // Index 2 matches the SocialClass that Adult() sets. The three rates differ so that the
        // total shows which were added: 1 + 4 gives the 5 expected at -8 degrees, while including
        // the 2 would change it.
        p.Rules.FirewoodPerDay[2] = 1.0f;
        p.Rules.Firewood8PerDay[2] = 2.0f;
        p.Rules.FirewoodM8PerDay[2] = 4.0f;
        p.Resources.InitCityResources();
        p.Resources.AddResourceHistoryYear();
        p.Weather.Climate = 0;
        // Every day gets the same temperature, so the result doesn't depend on which day the
        // calendar points to.
        for (int32_t& t : p.Weather.DayTemperature) {
            t = -8;
        }
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.NewGameMode = 0;
        // The row is looked up by name, which needs the tables loaded above.
        Firewood = GetFieldId(STOCK_RESOURCE_TABLE, L"Firewood");
        ASSERT_GE(Firewood, 0);
    }
    void TearDown() override
    {
        QDL2_GameGlobalClass& g = GameGlobal;
        // The raw lists must let go of the buildings before Owned.clear() destroys them. Links
        // between buildings and villagers are cut on both sides first, so neither is left pointing
        // at the other.
        g.Player.ProductionBuilding.ClearPointers();
        g.Player.Houses.ClearPointers();
        for (auto& b : Owned) {
            b->Inmates.ClearPointers();
            b->Workers.ClearPointers();
            b->Template = nullptr;
        }
        for (uint32_t i = 0; i < g.Villagers.Humans.ElementNum(); i++) {
            g.Villagers.Humans[i]->Home = nullptr;
        }
        g.Villagers.Humans.DeleteAllPointers();
        Owned.clear();
        g.NeedsAverages = NeedsAverageRecord();
        for (ClassNeedsAverageRecord& record : g.ClassNeedsAverages) {
            record = ClassNeedsAverageRecord();
        }
        g.StartSettings.Difficulty = 1;
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    CMVOrvaneHuman* Adult()
    {
        CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.AddNew();
        v->Age = 300;
        v->SocialClass = 2;
        return v;
    }
    float CityFirewood() { return GameGlobal.Player.Resources.GetResourceQuantity(Firewood); }

    int32_t Firewood = -1;
    CProductionBuildingTemplate Template;
    std::vector<std::unique_ptr<CMVOrvaneProductionBuilding>> Owned;
};

TEST_F(CityDaySteps, TheDailyStepBurnsTheGamesFirewoodByItsDifficultyAndWeather)
{
    struct Case {
        int32_t Difficulty, FirstDay;
        float Burnt;                           // at -8 degrees: base 1 + cold 4, times the difficulty's factor
    };
    const Case cases[] = { { 0, 0, 0.3f * 5.0f }, { 3, 0, 1.1f * 5.0f }, { 1, 1, 0.0f } };
    for (const Case& c : cases) {
        // Traces read 0, 30 and 11 for the three cases.
        SCOPED_TRACE(c.Difficulty * 10 + c.FirstDay);
        // Leaves one villager per case, so the average checked below is simply that villager's 64.
        GameGlobal.Villagers.Humans.DeleteAllPointers();
        GameGlobal.StartSettings.Difficulty = c.Difficulty;
        GameGlobal.Player.Resources.GetStock(Firewood)->Quantity = 10.0f;
        CMVOrvaneHuman* v = Adult();
        v->SatisfactionIndex[0] = 64.0f;
        UpdateNewDay(&GameGlobal.Player, c.FirstDay);
        // Leaves 8.5, 4.5 and 10 units: the first day burns nothing.
        EXPECT_NEAR(10.0f - c.Burnt, CityFirewood(), 0.001f);
        // The villager has no Home, so a normal day counts as one homeless day, but the first day
        // doesn't.
        EXPECT_EQ(c.FirstDay ? 0 : 1, v->HomelessDuration);
        // Still 1 in the later cases, so the averages are rebuilt on each run rather than
        // accumulated, on the first day too.
        EXPECT_EQ(1, GameGlobal.ClassNeedsAverages[0].Count);
        EXPECT_EQ(64, GameGlobal.NeedsAverages.Values[0]);
    }
}

TEST_F(CityDaySteps, TheWeeklyPassPaysTheMarketsIncomeIntoTheGamesCoins)
{
    const int32_t difficulties[] = { 0, 1 };
    const float taxes[] = { 2.0f * 1.25f, 2.0f };   // two adults, a quarter more on easy
    TemplateSocialIssue* issue = Template.SocialIssues.AddNew();
    issue->Type = 6;
    issue->PerWeek = 1.0f;
    CMVOrvaneHuman worker;
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(difficulties[i]);
        // Restarts the fixture so that Humans[0] and the coins belong to this pass. It also resets
        // the difficulty and rules, so both must be set afterwards. Template is untouched, which
        // keeps the single issue added before the loop.
        TearDown();
        SetUp();
        GameGlobal.StartSettings.Difficulty = difficulties[i];
        GameGlobal.Player.Rules.MarketTaxesPerAdultWeekly = 1.0f;
        Owned.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* market = Owned.back().get();
        market->BuildingType = 26;
        market->BuildingState = 8;
        market->Radius = 10.0f;
        market->Template = &Template;
        market->Workers.Add(&worker);
        // Growing Owned may move its unique_ptrs but not the buildings, so market stays valid.
        Owned.push_back(std::make_unique<CMVOrvaneProductionBuilding>());
        CMVOrvaneProductionBuilding* house = Owned.back().get();
        house->BuildingType = 1;
        house->BuildingState = 8;
        house->Position = qeFloat3(3.0f, 0.0f, 0.0f);
        GameGlobal.Player.ProductionBuilding.Add(market);
        GameGlobal.Player.ProductionBuilding.Add(house);
        GameGlobal.Player.Houses.Add(house);
        for (int k = 0; k < 2; k++) {
            CMVOrvaneHuman* v = Adult();
            // Residence is recorded on both sides, in the villager's Home and the house's Inmates.
            v->Home = house;
            house->Inmates.Add(v);
        }
        // Only the gain is compared, so any coins from the initial stock don't matter.
        const float before = GameGlobal.Player.Resources.GetResourceQuantity(0);
        UpdateSocialImpact(&GameGlobal.Player, 0);
        EXPECT_NEAR(before + taxes[i], GameGlobal.Player.Resources.GetResourceQuantity(0), 0.0001f);
        EXPECT_NEAR(1.0f, GameGlobal.Villagers.Humans[0]->SatisfactionIndex[6], 0.0001f)
            << "the market's weekly impact on a villager starting at 0";
    }
}

} // namespace
