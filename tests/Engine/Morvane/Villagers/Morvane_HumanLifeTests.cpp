// Death and leaving: the weekly quota, the five daily checks with what each removal
// writes, the homeless countdown, the family that follows, and the weekly health and
// safety arithmetic with the disease and unsafe departures.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The initialiser of a namespace-scope constant does the registering, so it happens during static
// initialisation and no test has to ask for it.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// One annual log call, without the three leading arguments that FakeAnnual ignores. Key is copied
// into a wstring, so it stays valid after the caller's text is gone.
struct AnnualRecord {
    int32_t      Sort;
    std::wstring Key;
    int32_t      NameIndex, Gender, AgeYears;
};

std::vector<CMVOrvaneHuman*> Removed;
std::vector<int32_t>         Notices;
std::vector<AnnualRecord>    Annual;
std::vector<int32_t>         Stats;
std::map<int32_t, float>     Stock;
int32_t                      WorkType = -1;

// Raises WeeklyRemovals itself, so a removal uses up quota for the checks that follow it. The
// villager is not deleted: the test's unique_ptr still owns it, and its fields can be read after
// the call.
void FakeRemove(CMVOrvaneHuman* villager)
{
    Removed.push_back(villager);
    villager->RemovalFlag = 1;
    HumanLife.WeeklyRemovals++;
}
void FakeNotify(int32_t row, int32_t, int32_t) { Notices.push_back(row); }
void FakeAnnual(int32_t, int32_t, int32_t, int32_t sort, const wChar* key, int32_t nameIndex, int32_t gender, int32_t age)
{
    Annual.push_back(AnnualRecord{ sort, key, nameIndex, gender, age });
}
void FakeStat(int32_t stat) { Stats.push_back(stat); }
// The count test keeps a mere query from inserting an empty row into the map; a row that was never
// stocked reads as 0.
float FakeStock(int32_t row) { return Stock.count(row) ? Stock[row] : 0.0f; }
// Nothing is clamped here, so taking more than there is leaves a negative stock. The exact
// leftovers expected in the treatment test would show that.
void FakeTake(int32_t row, float amount) { Stock[row] -= amount; }
float FakeArms(int32_t) { return 20.0f; }
int32_t OneGuard(const CMVOrvaneProductionBuilding*) { return 1; }
// Answers from WorkType and never looks at the actor, which is what lets a test pass a pointer
// that isn't a real building.
int32_t FakeWorkType(const QEActor*) { return WorkType; }

const int32_t ROW_DYING = 5, ROW_LEAVING = 6, ROW_MEDICINE = 40, ROW_HERBS = 41;

class Life : public ::testing::Test {
protected:
    // Tests that loop over cases call this again for each case, so it has to reset the recorders
    // as well as the globals. It replaces HumanCity and HumanLife whole, so a value meant for a
    // case must be written after the call.
    void SetUp() override
    {
        HumanCity = HumanCityValues{};
        HumanLife = HumanLifeValues{};
        HumanLife.DiedOrLeave = FakeRemove;
        HumanLife.AddNotification = FakeNotify;
        HumanLife.AddAnnualLog = FakeAnnual;
        HumanLife.IncrementStat = FakeStat;
        HumanLife.StockQuantity = FakeStock;
        HumanLife.DecResource = FakeTake;
        HumanLife.StockCategoryWholeSum = FakeArms;
        HumanLife.HouseGuardCount = OneGuard;
        HumanLife.BuildingType = FakeWorkType;
        HumanLife.VillagerCount = 40;          // quota 8
        HumanRows = HumanLifeRows{};
        // Marked as resolved so that the row numbers set below are used as they are. The last test
        // leaves this at zero and gets the rows from the tables instead.
        HumanRows.Resolved = 1;
        HumanRows.PeopleDying = ROW_DYING;
        HumanRows.PeopleLeaving = ROW_LEAVING;
        HumanRows.Medicine = ROW_MEDICINE;
        HumanRows.Herbs = ROW_HERBS;
        HumanRows.Jeweler = 20;
        HumanRows.Trader = 21;
        HumanRows.Perfumist = 22;
        Removed.clear();
        Notices.clear();
        Annual.clear();
        Stats.clear();
        Stock.clear();
        WorkType = -1;
    }
    // These are globals that outlive the fixture; without the reset, later tests in the same
    // process would still call the fakes above.
    void TearDown() override
    {
        HumanCity = HumanCityValues{};
        HumanLife = HumanLifeValues{};
        HumanRows = HumanLifeRows{};
    }

    // A content adult: every index at 50, fed, warm and far from its life's end.
    static std::unique_ptr<CMVOrvaneHuman> Adult(int32_t gender = 0)
    {
        auto v = std::make_unique<CMVOrvaneHuman>();
        // Ages and life spans are in months: 300 is 25 years and 780 is 65. The logged age is
        // rounded up to whole years.
        v->Age = 300;
        v->Gender = gender;
        v->LifetimeAge = 780;
        v->HealthFactor = 1.0f;
        v->NameIndex = 4;
        v->SetName(L"Aldo");
        for (float& index : v->SatisfactionIndex) {
            index = 50.0f;
        }
        return v;
    }
};

} // namespace

// A fifth is rounded up before the floor of 3 applies: 16 / 5 = 3.2 gives 4 and 41 / 5 = 8.2 gives
// 9, while 15 gives exactly 3 and 0 is lifted to 3.
TEST_F(Life, TheWeeklyQuotaIsAFifthOfTheVillagersButAtLeastThree)
{
    const struct { uint32_t Count; int32_t Quota; } cases[] = { { 0, 3 }, { 4, 3 }, { 15, 3 }, { 16, 4 }, { 40, 8 }, { 41, 9 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Quota, HumanRemovalQuota(c.Count)) << c.Count;
    }
}

// Each case starts from the content adult and changes just what one check looks at, so a removal
// can be put down to that check. The limits are tested from both sides: hunger of 30 days stays
// and 31 dies, cold of 35 stays and 36 dies, and an age equal to the life span stays while one
// month more dies.
TEST_F(Life, EachDailyCheckRemovesWithItsOwnRecord)
{
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Setup)(CMVOrvaneHuman& v);
        int32_t Gender;
        bool    Removed;
        int32_t Stat;                          // -1 none
        int32_t Sort;                          // -1 no annual entry
        const wchar_t* Key;
        int32_t Notice;                        // -1 none
        // A part of the expected log line, not necessarily the whole of it; null skips the log
        // check.
        const char* Line;
    } cases[] = {
        { "homeless", [](CMVOrvaneHuman& v) { v.SatisfactionIndex[HOUSING] = 0.5f; v.HomelessWaitForLeave = 1; }, 0, true,
          7, 6, L"LOG_HomelessMoveAway", ROW_LEAVING, "HumanDiedOrLeave:Aldo Homeless Age:25 Male" },
        { "homeless woman", [](CMVOrvaneHuman& v) { v.SatisfactionIndex[HOUSING] = 0.0f; v.HomelessWaitForLeave = 1; }, 1,
          true, 7, 6, L"LOG_FemaleHomelessMoveAway", ROW_LEAVING, "Homeless Age:25 Male" },
        { "homeless child stays", [](CMVOrvaneHuman& v) { v.Age = 143; v.SatisfactionIndex[HOUSING] = 0.0f; v.HomelessWaitForLeave = 1; },
          0, false, -1, -1, L"", -1, nullptr },
        { "no luxury", [](CMVOrvaneHuman& v) { v.SatisfactionIndex[LUXURY_GOODS] = 0.9f; }, 0, true, 7, 6,
          L"LOG_NoLuxuryMoveAway", ROW_LEAVING, "HumanDiedOrLeave:Aldo LuxuryGoods Age:25 Male" },
        { "no luxury woman, a child", [](CMVOrvaneHuman& v) { v.Age = 30; v.SatisfactionIndex[LUXURY_GOODS] = 0.0f; }, 1, true, 7,
          6, L"LOG_FemaleNoLuxuryMoveAway", ROW_LEAVING, "LuxuryGoods Age:3 Male" },
        { "old", [](CMVOrvaneHuman& v) { v.LifetimeAge = 700; v.Age = 701; }, 0, true, -1, 7, L"LOG_DiedOld", -1,
          "HumanDiedOrLeave:Aldo LifetimeAge:59 Male" },
        { "old woman", [](CMVOrvaneHuman& v) { v.LifetimeAge = 700; v.Age = 701; }, 1, true, -1, 7, L"LOG_FemaleDiedOld", -1,
          "LTA:700" },
        { "at the life span", [](CMVOrvaneHuman& v) { v.LifetimeAge = 701; v.Age = 701; }, 0, false, -1, -1, L"", -1, nullptr },
        { "starving", [](CMVOrvaneHuman& v) { v.HungerDuration = 31; }, 0, true, 9, 7, L"LOG_DiedStarvation", ROW_DYING,
          "HumanDiedOrLeave:Aldo Hunger Age:25 Male" },
        { "hungry, not starving", [](CMVOrvaneHuman& v) { v.HungerDuration = 30; }, 0, false, -1, -1, L"", -1, nullptr },
        { "frozen", [](CMVOrvaneHuman& v) { v.ColdDuration = 36; }, 1, true, 10, 7, L"LOG_FemaleDiedFrozen", ROW_DYING,
          "HumanDiedOrLeave:Aldo Cold Age:25 Male" },
        { "cold, not frozen", [](CMVOrvaneHuman& v) { v.ColdDuration = 35; }, 0, false, -1, -1, L"", -1, nullptr },
    };
    HumanCity.Difficulty = 1;                  // tolerance 1.0: 14 + 780/48 = 30 days of hunger, 14 + 21 of cold
    for (const Case& c : cases) {
        // gtest runs SetUp once per test, not per case. Without this call the records and
        // WeeklyRemovals of earlier cases would carry over, and the size checks below would fail.
        SetUp();
        auto v = Adult(c.Gender);
        c.Setup(*v);
        LogCapture log;
        RunDailyRemovalChecks(v.get());
        EXPECT_EQ(c.Removed ? 1u : 0u, Removed.size()) << c.Name;
        EXPECT_EQ(c.Stat < 0 ? 0u : 1u, Stats.size()) << c.Name;
        // The EXPECT above doesn't stop the test on a mismatch, so the index needs its own guard
        // against an empty vector.
        if (c.Stat >= 0 && !Stats.empty()) {
            EXPECT_EQ(c.Stat, Stats[0]) << c.Name;
        }
        // An ASSERT, because Annual[0] is read below without a further size check.
        ASSERT_EQ(c.Sort < 0 ? 0u : 1u, Annual.size()) << c.Name;
        if (c.Sort >= 0) {
            EXPECT_EQ(c.Sort, Annual[0].Sort) << c.Name;
            EXPECT_EQ(std::wstring(c.Key), Annual[0].Key) << c.Name;
            EXPECT_EQ(4, Annual[0].NameIndex) << c.Name;
            EXPECT_EQ(c.Gender, Annual[0].Gender) << c.Name;
            // Months rounded up to years: 300 gives 311 / 12 = 25, 701 gives 712 / 12 = 59, and 30
            // gives 41 / 12 = 3.
            EXPECT_EQ((v->Age + 11) / 12, Annual[0].AgeYears) << c.Name;
        }
        EXPECT_EQ(c.Notice < 0 ? 0u : 1u, Notices.size()) << c.Name;
        if (c.Notice >= 0 && !Notices.empty()) {
            EXPECT_EQ(c.Notice, Notices[0]) << c.Name;
        }
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.Name;
        }
    }
}

TEST_F(Life, AFullQuotaHoldsEveryRemovalButOldAge)
{
    HumanLife.VillagerCount = 4;               // quota 3
    HumanLife.WeeklyRemovals = 3;
    auto v = Adult();
    // Luxury, hunger and cold are all bad enough to remove him, so the full quota is what keeps
    // him here.
    v->SatisfactionIndex[LUXURY_GOODS] = 0.0f;
    v->HungerDuration = 100;
    v->ColdDuration = 100;
    RunDailyRemovalChecks(v.get());
    EXPECT_TRUE(Removed.empty());
    EXPECT_TRUE(Annual.empty());

    // He is 300 months old, so a span of 200 puts him past his life's end. WeeklyRemovals is still
    // 3, and this second call therefore runs against the same full quota.
    v->LifetimeAge = 200;                      // old age ignores the quota
    RunDailyRemovalChecks(v.get());
    ASSERT_EQ(1u, Removed.size());
    EXPECT_EQ(L"LOG_DiedOld", Annual[0].Key);
}

// Hunger and cold are exclusive: once hunger is past its limit the cold check is not reached,
// whether or not the quota lets the starvation removal through. Both durations are 50 here, so the
// cold would count on its own.
TEST_F(Life, StarvationBeyondTheLimitSkipsTheColdCheckEvenWhenTheQuotaHoldsIt)
{
    HumanLife.VillagerCount = 4;
    HumanLife.WeeklyRemovals = 3;
    auto v = Adult();
    v->HungerDuration = 50;
    v->ColdDuration = 50;
    LogCapture log;
    RunDailyRemovalChecks(v.get());
    EXPECT_TRUE(Removed.empty());
    EXPECT_FALSE(log.Contains("HumanDiedOrLeave:Aldo Cold"));
}

// The countdown moves only on days when the quota has room. With odd days open, a count of 5 runs
// down on days 1, 3, 5, 7 and 9; if it also ran on full days, he would be gone on day 5.
TEST_F(Life, AHomelessAdultLeavesOnTheFifthOpenDay)
{
    auto v = Adult();
    v->SatisfactionIndex[HOUSING] = 0.0f;
    v->HomelessWaitForLeave = 5;
    HumanLife.VillagerCount = 4;               // quota 3
    int32_t day = 0;
    int32_t openDays = 0;
    // The bound of 20 days ends the loop with a failed expectation, not a hang, if he never
    // leaves.
    while (Removed.empty() && day < 20) {
        day++;
        // Written afresh each day, before the check, so the count is exactly 0 or 3 whatever the
        // day before left in it.
        HumanLife.WeeklyRemovals = day % 2 == 0 ? 3 : 0;   // every second day the quota is full
        openDays += HumanLife.WeeklyRemovals < 3 ? 1 : 0;
        RunDailyRemovalChecks(v.get());
    }
    EXPECT_EQ(5, openDays);
    EXPECT_EQ(9, day);
}

// A departure for want of housing takes the spouse and the spouse's children, three people in all;
// one for want of luxury takes the spouse but leaves the child behind. Statistics are counted per
// person, while the family shares one notification and one annual entry.
TEST_F(Life, TheHomelessTakeTheSpousesChildrenAndTheUnsatisfiedDoNot)
{
    for (const bool homeless : { true, false }) {
        SetUp();
        auto leaver = Adult();
        auto spouse = Adult(1);
        auto child = Adult();
        // 60 months is logged as 71 / 12 = 5 years.
        child->Age = 60;
        spouse->SetName(L"Berta");
        child->SetName(L"Cato");
        leaver->Spouse = spouse.get();
        spouse->Spouse = leaver.get();
        spouse->Children.Add(child.get());    // the spouse's child, not the leaver's
        if (homeless) {
            leaver->SatisfactionIndex[HOUSING] = 0.0f;
            leaver->HomelessWaitForLeave = 1;
        } else {
            leaver->SatisfactionIndex[LUXURY_GOODS] = 0.0f;
        }
        LogCapture log;
        RunDailyRemovalChecks(leaver.get());
        EXPECT_EQ(homeless ? 3u : 2u, Removed.size());
        EXPECT_EQ(homeless ? 3u : 2u, Stats.size());
        EXPECT_EQ(1u, Notices.size());
        ASSERT_EQ(1u, Annual.size());
        // The family entry differs from a single person's: it has its own sort number, 8 or 11, an
        // empty key and an age of 0.
        EXPECT_EQ(homeless ? 8 : 11, Annual[0].Sort);
        EXPECT_EQ(L"", Annual[0].Key);
        EXPECT_EQ(0, Annual[0].AgeYears);
        EXPECT_TRUE(log.Contains(homeless ? "HumanDiedOrLeave:Berta Homeless Age:25 Spouse" : "HumanDiedOrLeave:Berta LuxuryGoods Age:25 Spouse"));
        EXPECT_EQ(homeless, log.Contains("HumanDiedOrLeave:Cato Homeless Age:5 Child (Spouse)"));
        EXPECT_EQ(homeless, child->RemovalFlag != 0);
        // Locals are destroyed in reverse order, so the child goes before the spouse. The list is
        // emptied first, or the spouse would be destroyed while still holding a pointer to a
        // deleted child.
        spouse->Children.ClearPointers();
    }
}

// With both flags up, one UpdateHuman call covers the weekly and the daily step. He also qualifies
// for old age, which ignores the quota, so only the removal in the weekly step can keep a second
// one from following.
TEST_F(Life, AVillagerWhoDiesInTheWeeklyStepIsNotCheckedAgainThatDay)
{
    HumanCity.DaysSinceStart = 1000;
    HumanLife.NewWeek = 1;
    HumanLife.NewDay = 1;
    auto v = Adult();
    v->SatisfactionIndex[HEALTH] = 0.5f;
    v->SatisfactionIndex[SAFETY] = 90.0f;
    v->LifetimeAge = 100;                      // old too
    v->HungerDuration = 100;
    LogCapture log;
    v->UpdateHuman(false);
    ASSERT_EQ(1u, Removed.size());
    ASSERT_EQ(1u, Annual.size());
    EXPECT_EQ(L"LOG_DiedDiseas", Annual[0].Key);
    EXPECT_EQ(std::vector<int32_t>{ HUMAN_STAT_DISEASE }, Stats);
    EXPECT_TRUE(log.Contains("HumanDiedOrLeave:Aldo Health Age:25 Male"));
    EXPECT_FALSE(log.Contains("HumanDiedOrLeave:Aldo LifetimeAge"));
}

// An adult's loss is 0.8 times a factor for each cause. Malnutrition above 5 counts 2.0 and hides
// the monotonous diet, which counts 1.0 on its own. Age multiplies the loss: 600 months is 50
// years, so rain costs 0.8 x 1.05 x 0.5 = 0.42. At 721 months he is in his 61st year and the
// multiplier rises from 1.1 to 1.15.
TEST_F(Life, HealthLossesFollowWeatherColdFoodAgeAndWorkplace)
{
    struct Case {
        const char* Name;
        int32_t Weather, Temperature, Malnutrition, Monotonous, Age, WorkType;
        float   Delta;
    } cases[] = {
        { "cloudy", 1, 10, 0, 0, 300, -1, 0.0f },
        { "sunny", 0, 10, 0, 0, 300, -1, 0.8f * 0.2f },
        { "rain", 2, 10, 0, 0, 300, -1, -0.8f * 0.5f },
        { "storm", 3, 10, 0, 0, 300, -1, -0.8f * 1.0f },
        { "snow", 5, 10, 0, 0, 300, -1, -0.8f * 0.8f },
        { "snowstorm", 6, 10, 0, 0, 300, -1, -0.8f * 1.2f },
        { "minus 9", 1, -9, 0, 0, 300, -1, -0.8f * 0.8f },
        { "minus 3", 1, -3, 0, 0, 300, -1, -0.8f * 0.4f },
        { "minus 2", 1, -2, 0, 0, 300, -1, 0.0f },
        { "malnourished", 1, 10, 6, 9, 300, -1, -0.8f * 2.0f },
        { "monotonous", 1, 10, 5, 6, 300, -1, -0.8f * 1.0f },
        { "rain at 50", 2, 10, 0, 0, 600, -1, -0.8f * 1.05f * 0.5f },
        { "rain at 60", 2, 10, 0, 0, 720, -1, -0.8f * 1.1f * 0.5f },
        { "rain at 61", 2, 10, 0, 0, 721, -1, -0.8f * 1.15f * 0.5f },
        { "brickworks", 1, 10, 0, 0, 300, 70, -0.8f * 0.25f },
        { "other workplace", 1, 10, 0, 0, 300, 12, 0.0f },
    };
    int32_t work = 0;                          // the workplace is only compared with null
    for (const Case& c : cases) {
        SetUp();
        HumanCity.DaysSinceStart = 1000;       // past twice HealthNotUseDays: ramp 1
        HumanLife.WeatherKind = c.Weather;
        HumanLife.Temperature = c.Temperature;
        WorkType = c.WorkType;
        auto v = Adult();
        v->Age = c.Age;
        v->Malnutrition = c.Malnutrition;
        v->MonotonousDiet = c.Monotonous;
        // The address of a plain int serves as a workplace that is not null; it must never be
        // dereferenced.
        v->WorkBuilding = c.WorkType >= 0 ? reinterpret_cast<QEActor*>(&work) : nullptr;
        v->SatisfactionIndex[HEALTH] = 95.0f;  // above 90: never treated
        UpdateHealth(v.get());
        EXPECT_NEAR(95.0f + c.Delta, v->SatisfactionIndex[HEALTH], 1e-4f) << c.Name;
        // Cleared before the villager is destroyed, since the pointer doesn't lead to a real
        // building.
        v->WorkBuilding = nullptr;
    }
}

TEST_F(Life, InfluenzaGrowsWithTheYearsPlayed)
{
    const struct { int32_t Years; float Factor; } cases[] = { { 10, 1.0f }, { 31, 1.2f }, { 46, 1.4f }, { 61, 2.24f } };
    for (const auto& c : cases) {
        SetUp();
        HumanCity.DaysSinceStart = 1000;
        HumanLife.InfluenzaStrength = 1.0f;
        HumanLife.YearsPlayed = c.Years;
        auto v = Adult();
        v->SatisfactionIndex[HEALTH] = 95.0f;
        // The first draw is looked at in advance, then the seed is set again so that UpdateHealth
        // gets the same number. This works as long as the influenza draw is the first rand() call
        // in there. Out of 0 to 100, only 100 spares him.
        srand(3);
        const bool struck = rand() % 101 < 100;
        srand(3);
        UpdateHealth(v.get());
        // At 61 years played the loss is 0.8 x 2.24 = 1.792, which leaves 93.208.
        const float want = struck ? 95.0f - 0.8f * 1.0f * c.Factor : 95.0f;
        EXPECT_NEAR(want, v->SatisfactionIndex[HEALTH], 1e-4f) << c.Years;
    }
}

// Herbs are touched only when there is no medicine: with 2 medicine and 9 herbs, health gains 8
// and the herbs stay at 9. The warning needs both stocks empty and health below 80, so 79 warns
// and 80 doesn't.
TEST_F(Life, TreatmentTakesMedicineThenHerbsAndWarnsWhenThereIsNone)
{
    struct Case {
        float Health, Medicine, Herbs;
        float Want, MedicineLeft, HerbsLeft;
        bool  Notice;
    } cases[] = {
        { 79.0f, 0.0f, 0.0f, 79.0f, 0.0f, 0.0f, true },
        { 80.0f, 0.0f, 0.0f, 80.0f, 0.0f, 0.0f, false },
        { 70.0f, 2.0f, 9.0f, 78.0f, 0.0f, 9.0f, false },     // 2 medicine x 4
        { 70.0f, 7.0f, 9.0f, 82.0f, 4.0f, 9.0f, false },     // at most 3 a week
        { 70.0f, 0.0f, 9.0f, 75.0f, 0.0f, 4.0f, false },     // at most 5 herbs x 1
        { 99.0f, 7.0f, 9.0f, 99.0f, 7.0f, 9.0f, false },     // healthy: untreated
    };
    for (const Case& c : cases) {
        SetUp();
        HumanCity.DaysSinceStart = 10;         // before HealthNotUseDays: no losses, no chance treatment
        // Stocked after SetUp, which empties the map.
        Stock[ROW_MEDICINE] = c.Medicine;
        Stock[ROW_HERBS] = c.Herbs;
        auto v = Adult();
        v->SatisfactionIndex[HEALTH] = c.Health;
        UpdateHealth(v.get());
        EXPECT_NEAR(c.Want, v->SatisfactionIndex[HEALTH], 1e-4f) << c.Health << " " << c.Medicine;
        EXPECT_NEAR(c.MedicineLeft, Stock[ROW_MEDICINE], 1e-4f);
        EXPECT_NEAR(c.HerbsLeft, Stock[ROW_HERBS], 1e-4f);
        // The vector is compared whole, so a case that expects the warning needs exactly one
        // notice and no other beside it.
        EXPECT_EQ(c.Notice, Notices == std::vector<int32_t>{ HUMAN_NOTICE_NO_MEDICINE }) << c.Health;
    }
}

// Both indexes are low enough to cost the villager his place in another mode, and a storm is on.
// The comparison is exact because neither function may write to the value at all.
TEST_F(Life, NothingHappensToHealthOrSafetyInGameModeTwo)
{
    HumanCity.GameMode = 2;
    HumanCity.DaysSinceStart = 1000;
    HumanLife.WeatherKind = HUMAN_WEATHER_STORM;
    auto v = Adult();
    v->SatisfactionIndex[HEALTH] = 0.5f;
    v->SatisfactionIndex[SAFETY] = 0.5f;
    UpdateHealth(v.get());
    UpdateSafety(v.get());
    EXPECT_EQ(0.5f, v->SatisfactionIndex[HEALTH]);
    EXPECT_EQ(0.5f, v->SatisfactionIndex[SAFETY]);
    EXPECT_TRUE(Removed.empty());
}

// The wealth steps don't add up: 50001 costs 0.3, not 0.1 + 0.2 + 0.3. A child's base is a tenth
// of an adult's, so the storm costs 0.08 x 0.6 = 0.048 in place of 0.48. One weapon short of 20
// already costs the full 0.8.
TEST_F(Life, SafetyFallsWithWeatherArmsWealthAndHomelessNeighbours)
{
    struct Case {
        const char* Name;
        int32_t Weather, Age, LongHomeless;
        float   Wealth;
        float   (*Arms)(int32_t);
        float   Delta;
    } cases[] = {
        { "calm", 1, 300, 0, 0.0f, FakeArms, 0.0f },
        { "rain", 2, 300, 0, 0.0f, FakeArms, -0.8f * 0.3f },
        { "storm", 3, 300, 0, 0.0f, FakeArms, -0.8f * 0.6f },
        { "storm, a child", 3, 100, 0, 0.0f, FakeArms, -0.08f * 0.6f },
        { "few arms", 1, 300, 0, 0.0f, [](int32_t) { return 19.0f; }, -0.8f },
        { "long homeless", 1, 300, 1, 0.0f, FakeArms, -0.64f * 0.2f },
        { "rich", 1, 300, 0, 50001.0f, FakeArms, -0.8f * 0.3f },
        { "wealthy", 1, 300, 0, 30001.0f, FakeArms, -0.8f * 0.2f },
        { "well off", 1, 300, 0, 10001.0f, FakeArms, -0.8f * 0.1f },
    };
    int32_t house = 0;                         // only compared with null
    for (const Case& c : cases) {
        SetUp();
        HumanCity.DaysSinceStart = 1000;
        HumanLife.WeatherKind = c.Weather;
        HumanLife.LongHomelessCount = c.LongHomeless;
        HumanLife.StockCategoryWholeSum = c.Arms;
        // Wealth is read as the stock of row 0, which the medicine and herb rows leave free.
        Stock[0] = c.Wealth;
        auto v = Adult();
        v->Age = c.Age;
        v->Home = reinterpret_cast<CMVOrvaneProductionBuilding*>(&house);   // one guard: no chance loss
        UpdateSafety(v.get());
        EXPECT_NEAR(50.0f + c.Delta, v->SatisfactionIndex[SAFETY], 1e-4f) << c.Name;
        v->Home = nullptr;
    }
}

// SetUp gives 40 villagers and so a quota of 8: with 0 removals he goes, with 8 he stays despite
// the same safety. Leaving as unsafe writes an annual entry and a notification but raises no
// statistic.
TEST_F(Life, AnUnsafeVillagerLeavesWhileTheQuotaIsOpen)
{
    HumanCity.DaysSinceStart = 1000;
    int32_t house = 0;
    for (const int32_t removals : { 0, 8 }) {
        SetUp();
        HumanCity.DaysSinceStart = 1000;
        HumanLife.WeeklyRemovals = removals;
        auto v = Adult();
        v->Home = reinterpret_cast<CMVOrvaneProductionBuilding*>(&house);
        v->SatisfactionIndex[SAFETY] = 0.5f;
        LogCapture log;
        UpdateSafety(v.get());
        if (removals == 0) {
            ASSERT_EQ(1u, Removed.size());
            ASSERT_EQ(1u, Annual.size());
            EXPECT_EQ(7, Annual[0].Sort);
            EXPECT_EQ(L"LOG_UnsafeMoveAway", Annual[0].Key);
            EXPECT_EQ(std::vector<int32_t>{ ROW_LEAVING }, Notices);
            EXPECT_TRUE(Stats.empty());
            EXPECT_TRUE(log.Contains("HumanDiedOrLeave:Aldo Safety (0.5 > 0.5)Age:25 Male"));
        } else {
            EXPECT_TRUE(Removed.empty());
        }
        v->Home = nullptr;
    }
}

TEST_F(Life, TheNamedRowsAreFoundInTheirTables)
{
    // The tables are shared by the whole process, so they are loaded only if nothing has done so
    // yet.
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // The data tree's own rows; rows of the test's own where the table lacks them.
    const auto row = [](const wChar* key) {
        // The key is searched for in column 1, which is why an added row carries it as its second
        // field.
        const int32_t found = GetFieldIdByColumn(TABLE_NOTIFICATIONS, 1, key);
        const wChar* fields[] = { L"0", key };
        return found >= 0 ? found : AddBaseRow(TABLE_NOTIFICATIONS, fields, 2);
    };
    const int32_t dyingRow = row(L"peopleDying");
    const int32_t leavingRow = row(L"peopleLeaving");
    ASSERT_GE(dyingRow, 0);
    ASSERT_GE(leavingRow, 0);
    // Sets Resolved back to zero, so the check below has to look the rows up and can't use the
    // numbers from SetUp.
    HumanRows = HumanLifeRows{};
    auto v = Adult();
    v->HungerDuration = 100;
    RunDailyRemovalChecks(v.get());
    EXPECT_EQ(std::vector<int32_t>{ dyingRow }, Notices);
    // Nobody moved away here, yet the leaving row is filled in too: one lookup resolves both rows,
    // not just the one needed.
    EXPECT_EQ(leavingRow, HumanRows.PeopleLeaving);
    EXPECT_EQ(1, HumanRows.Resolved);
}
