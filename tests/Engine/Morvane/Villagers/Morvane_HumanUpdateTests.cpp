// The villager's own update and the loop around it: visibility of the model, the weekly,
// daily and yearly rules, the loop's counts; the state bindings' warnings and release.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "Morvane_CityRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Checks one villager's update, the loop over a list of villagers, and the functions that bind,
// state and release them. The tests fill the global tables HumanLife, HumanCity and HumanRows,
// hook small fakes into HumanLife, run the real call and read back the villager, the log or the
// tables. Those tables outlive a test, so the fixture resets them before and after each one.
// Several tests call SetUp again for each row of their case table, and set the values of the row
// after it.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The fakes are free functions, so the answers they give live at file scope. SetUp puts InView,
// Selected and Bonus back, so a value left by one test does not reach the next.
bool InView = true;
bool FakeInView(const qeFloat3&, float) { return InView; }
CMVOrvaneHuman* Selected = nullptr;
CMVOrvaneHuman* FakeSelected() { return Selected; }
void FakeClearSelected() { Selected = nullptr; }
float Bonus = 0.0f;
GameplayRules Rules;                           // the city's rules the villagers read
float FakeBonus(const CMVOrvaneProductionBuilding*, int32_t) { return Bonus; }
// Flags and counts the villager but does not delete it, so a test can still read RemovalFlag after
// the update has returned.
void FakeRemove(CMVOrvaneHuman* villager)
{
    villager->RemovalFlag = 1;
    HumanLife.WeeklyRemovals++;
}

class Update : public ::testing::Test {
protected:
    // The tables are replaced whole before the hooks are set; in the other order the fresh
    // HumanLifeValues would wipe the hooks. It must stay repeatable, because tests also call it in
    // the middle of their loops.
    void SetUp() override
    {
        HumanCity = HumanCityValues{};
        HumanLife = HumanLifeValues{};
        HumanLife.IsInView = FakeInView;
        HumanLife.SelectedHuman = FakeSelected;
        HumanLife.ClearSelectedHuman = FakeClearSelected;
        HumanLife.HouseClassBonus = FakeBonus;
        HumanLife.DiedOrLeave = FakeRemove;
        HumanLife.AsyncList = &Async;
        Rules = GameplayRules{};
        HumanLife.Rules = &Rules;
        HumanRows = HumanLifeRows{};
        HumanRows.Resolved = 1;
        InView = true;
        Selected = nullptr;
        Bonus = 0.0f;
    }
    void TearDown() override
    {
        // Async borrows its villagers from the tests, which own them, so it is emptied and not
        // deleted. HumanLife is reset below because its AsyncList points at this fixture's member,
        // which goes with the fixture.
        Async.ClearPointers();
        HumanCity = HumanCityValues{};
        HumanLife = HumanLifeValues{};
        HumanRows = HumanLifeRows{};
    }

    // An adult well above the ages the loop counts as child (40) or young (100). The indexes start
    // at 50, where the housing loss still applies in full, so a test sees just the change it asks
    // for.
    static std::unique_ptr<CMVOrvaneHuman> Villager(int32_t socialClass = 2)
    {
        auto v = std::make_unique<CMVOrvaneHuman>();
        v->Age = 300;
        v->SocialClass = socialClass;
        v->HealthFactor = 1.0f;
        for (float& index : v->SatisfactionIndex) {
            index = 50.0f;
        }
        return v;
    }

    CContainer<CMVOrvaneHuman> Async{ 8, 8 };
};

} // namespace

TEST_F(Update, AVillagerOutsideIsDrawnOnlyWhenNearAndInView)
{
    struct Case {
        const char* Name;
        float Zoom;
        bool  InView;
        bool  Shown;
    } cases[] = {
        { "near, in view", 0.5f, true, true },
        { "zoomed out", 0.91f, true, false },
        { "out of the frustum", 0.2f, false, false },
    };
    for (const Case& c : cases) {
        // Also starts DrawnCount again from 0; without this the counts would add up over the cases
        // and the expected 1 or 0 would not hold.
        SetUp();
        auto v = Villager();
        v->Assembly = new QE_Assembly;
        v->HumanHat = new QE_Assembly;
        v->Position = qeFloat3(3.5f, 0.0f, 4.5f);
        // Set after SetUp, which resets both the zoom and InView.
        HumanLife.CameraZoom = c.Zoom;
        InView = c.InView;
        v->UpdateHuman(false);
        EXPECT_EQ(c.Shown, v->Assembly->IsShown() != 0) << c.Name;
        EXPECT_EQ(c.Shown, v->HumanHat->IsShown() != 0) << c.Name;
        EXPECT_EQ(c.Shown ? 1u : 0u, Async.ElementNum()) << c.Name;
        EXPECT_EQ(c.Shown ? 1 : 0, HumanLife.DrawnCount) << c.Name;
        if (c.Shown) {
            EXPECT_EQ(3.5f, v->Assembly->Position.x);
        }
        // The draw list lets go of the villager before it is released, so it keeps no pointer to
        // it.
        Async.ClearPointers();
        v->ReleaseHuman();
        EXPECT_EQ(nullptr, v->Assembly);
        EXPECT_EQ(nullptr, v->HumanHat);
    }
}

TEST_F(Update, AVillagerGoingInsidePutsItsToolAwayAndIsHidden)
{
    auto v = Villager();
    v->Assembly = new QE_Assembly;
    v->UpdateHuman(false);                     // outside: shown
    ASSERT_TRUE(v->Assembly->IsShown());
    v->WorkerTool = new QE_Assembly;
    v->WorkerToolId = -1;                      // a tool model without an id is reported
    // Selecting the villager shows that hiding it also clears the selection, through the
    // ClearSelectedHuman hook.
    Selected = v.get();
    v->InsideBuilding = 1;
    LogCapture log;
    v->UpdateHuman(false);
    EXPECT_FALSE(v->Assembly->IsShown());
    EXPECT_EQ(nullptr, v->WorkerTool);
    EXPECT_EQ(-1, v->WorkerToolId);
    EXPECT_EQ(nullptr, Selected);
    EXPECT_TRUE(log.Contains("Error! AddWorkerTool id = -1 but WorkerTool Exist"));
    v->ReleaseHuman();
}

// Zoom and view stay the same through the three steps, so CutsceneShown alone decides.
// CutsceneShownApplied follows the value last put on the model.
TEST_F(Update, ACutsceneVillagerOfAHiddenStageStaysHidden)
{
    auto v = Villager();
    v->Assembly = new QE_Assembly;
    v->CutsceneVillager = 1;
    v->CutsceneShown = 0;
    v->UpdateHuman(true);
    EXPECT_FALSE(v->Assembly->IsShown());
    EXPECT_EQ(0, v->CutsceneShownApplied);
    v->CutsceneShown = 1;
    v->UpdateHuman(true);
    EXPECT_TRUE(v->Assembly->IsShown());
    EXPECT_EQ(1, v->CutsceneShownApplied);
    v->CutsceneShown = 0;
    v->UpdateHuman(true);
    EXPECT_FALSE(v->Assembly->IsShown());
    v->ReleaseHuman();
}

// The loss applies while more than 6 months of life are left: age 693 of 700 leaves 7 and loses,
// 694 leaves 6 and does not. Class 3 loses nothing even with 100 left.
TEST_F(Update, APeasantLosesTwoOrThreeMonthsOfLifeEachNewYear)
{
    struct Case {
        int32_t Class, Age, Lifetime;
        bool    Loses;
    } cases[] = { { 2, 600, 700, true }, { 2, 693, 700, true }, { 2, 694, 700, false }, { 2, 695, 700, false }, { 3, 600, 700, false } };
    HumanLife.NewYear = 1;
    for (const Case& c : cases) {
        auto v = Villager(c.Class);
        v->Age = c.Age;
        v->LifetimeAge = c.Lifetime;
        v->UpdateHuman(false);
        if (c.Loses) {
            // The loss is 2 or 3 months, so 700 may become 698 or 697 and both pass.
            EXPECT_GE(v->LifetimeAge, 697) << c.Age;
            EXPECT_LE(v->LifetimeAge, 698) << c.Age;
        } else {
            EXPECT_EQ(700, v->LifetimeAge) << c.Age;
        }
    }
}

// With 0.8 as the daily loss, 12 days at housing 50 give 50 - 1.6 = 48.4. At housing 20 the loss
// is halved, 20 - 0.8 = 19.2, and at 5 it is a fifth, 5 - 0.32 = 4.68.
TEST_F(Update, TheDailyHomelessLossDoublesPastTheActionDaysAndShrinksWhenHousingIsLow)
{
    struct Case {
        int32_t Duration;
        float   Housing, Want;
    } cases[] = {
        // The city's rule of 11 days (not the default 21): past 11 twice the loss, past 5 once.
        { 12, 50.0f, 50.0f - 2.0f * 0.8f }, { 11, 50.0f, 50.0f - 0.8f }, { 6, 50.0f, 50.0f - 0.8f },
        { 5, 50.0f, 50.0f },                 { 12, 20.0f, 20.0f - 2.0f * 0.5f * 0.8f }, { 12, 5.0f, 5.0f - 2.0f * 0.2f * 0.8f },
    };
    HumanLife.NewDay = 1;
    // Under the default of 21 the cases of 12 days would lose the single amount, so they prove
    // that the villager reads the city's rule.
    Rules.HomelessDurationAction = 11;
    for (const Case& c : cases) {
        auto v = Villager();
        v->HomelessDuration = c.Duration;
        v->SatisfactionIndex[HOUSING] = c.Housing;
        v->UpdateHuman(false);
        EXPECT_NEAR(c.Want, v->SatisfactionIndex[HOUSING], 1e-4f) << c.Duration << " " << c.Housing;
        EXPECT_EQ(0, v->RemovalFlag);
    }
}

// For class 2 the decline is 3 x 0.8 x 7 / 360 = 0.047, so 50 becomes 50.153; for class 5 it is
// 0.187 against a gain of 1.2, giving 51.013. The house bonus of 2 is added on top. Class 1 and
// mode 2 stay at exactly 50.
TEST_F(Update, TheWeeklyStepAddsTheHouseBonusMovesImmigrationAndSetsHappiness)
{
    int32_t house = 0;
    struct Case {
        int32_t Mode, Class;
        float   Bonus;
        float   Immigration;
    } cases[] = {
        // ImmigrationYearDown -3 x 0.8 x 7 / 360 for Peasants, then +0.2 for too few workers.
        { 0, 2, 0.0f, 50.0f - 3.0f * 0.8f * 7.0f / 360.0f + 0.2f },
        { 0, 5, 0.0f, 50.0f - 12.0f * 0.8f * 7.0f / 360.0f + 1.2f },
        { 0, 1, 0.0f, 50.0f },
        { 2, 2, 0.0f, 50.0f },                 // mode 2: no decline
        { 0, 2, 2.0f, 52.0f - 3.0f * 0.8f * 7.0f / 360.0f + 0.2f },
    };
    for (const Case& c : cases) {
        SetUp();
        HumanLife.NewWeek = 1;
        HumanLife.AdultCount = 10;             // 3 workers wanted, none there
        HumanCity.DaysSinceStart = 50;         // the weekly needs rules wait; immigration does not
        Rules.ImmigrationNotUseDays = 10;
        Rules.HealthNotUseDays = 100;
        Rules.SecurityNotUseDays = 100;
        HumanCity.GameMode = c.Mode;
        Bonus = c.Bonus;
        auto v = Villager(c.Class);
        // Home just has to be non-null here, since FakeBonus ignores the building it is given. It
        // is set back to null before the villager is destroyed.
        v->Home = reinterpret_cast<CMVOrvaneProductionBuilding*>(&house);
        v->SatisfactionIndex[HEALTH] = 95.0f;  // untreated
        v->UpdateHuman(false);
        EXPECT_NEAR(c.Immigration, v->SatisfactionIndex[IMMIGRATION], 1e-4f) << c.Class << " mode " << c.Mode;
        int32_t sum = 0;
        for (float index : v->SatisfactionIndex) {
            // Each index is cut to a whole number before it is added, so an immigration of 50.153
            // counts as 50; happiness is the whole-number tenth of the sum.
            sum += (int32_t)index;
        }
        EXPECT_EQ(sum / 10, v->HAPPINESS);
        v->Home = nullptr;
    }
}

// Visible is 3 for the child, the young one and the homeless one; the villager inside and the
// removed one do not count. The removed one keeps its 80 frames and stays out of LongHomeless, yet
// VillagerCount is still 5, the length of the list.
TEST_F(Update, TheLoopCountsSkipsTheRemovedAndTurnsItsFrameCounter)
{
    CContainer<CMVOrvaneHuman> list(8, 8);
    auto* child = list.Add(Villager().release());
    child->Age = 40;
    auto* young = list.Add(Villager().release());
    young->Age = 100;
    auto* inside = list.Add(Villager().release());
    inside->InsideBuilding = 1;
    auto* homeless = list.Add(Villager().release());
    homeless->FramesWithoutHome = 60;
    auto* removed = list.Add(Villager().release());
    removed->RemovalFlag = 1;
    removed->FramesWithoutHome = 80;
    HumanListCounts counts;
    // At 70 the counter turns over to 0 in the first call; the second call brings it to 1.
    counts.FrameCounter = 70;
    HumanPopulationChanged = 1;
    EXPECT_TRUE(UpdateHumanList(list, counts, 0.02f));
    EXPECT_EQ(3, counts.Visible);
    EXPECT_EQ(1, counts.Children);
    EXPECT_EQ(1, counts.Young);
    EXPECT_EQ(1, counts.LongHomeless);
    EXPECT_EQ(0, counts.FrameCounter);
    EXPECT_EQ(80, removed->FramesWithoutHome);
    EXPECT_EQ(5u, HumanLife.VillagerCount);
    EXPECT_FALSE(UpdateHumanList(list, counts, 0.02f));
    EXPECT_EQ(1, HumanLife.LongHomelessCount);   // the safety rule reads the loop before
    EXPECT_EQ(1, counts.FrameCounter);
}

// The return value tells whether the binding fits the new state; the state and the caller code are
// stored either way, so a false result does not mean the change was refused.
TEST_F(Update, SetAIStateAlwaysSetsTheStateAndWarnsAboutBindingsThatDoNotFit)
{
    CMVOrvaneTree tree;
    CMVOrvaneProductionBuilding building;
    CContainer<CMVOrvaneProductionBuilding> buildings(2, 2);
    buildings.Add(&building);
    HumanPathServices.Buildings = &buildings;
    auto v = Villager();
    v->AILastState = 5;
    v->AINextState = 6;

    EXPECT_TRUE(SetAIState(v.get(), EHMN_AIS_Wait, 12, false));
    EXPECT_EQ(EHMN_AIS_Wait, v->AIState);
    EXPECT_EQ(12, v->LastStateCallerCode);

    SetAIActionObject(v.get(), &tree, 3);
    LogCapture bound;
    EXPECT_FALSE(SetAIState(v.get(), EHMN_AIS_GoAround, 13, false));
    EXPECT_TRUE(bound.Contains("Warning! SetAIStateA 9, NWGA AIActionObject:21"));
    EXPECT_EQ(EHMN_AIS_GoAround, v->AIState);

    // Now the villager is also listed as a worker of a building in HumanPathServices.Buildings,
    // which brings the second warning. Its numbers are the new state 3, the last state 5, the next
    // state 6 and the caller code 14.
    building.Workers.Add(v.get());
    LogCapture work;
    EXPECT_FALSE(SetAIState(v.get(), EHMN_AIS_GoToWork, 14, false));
    EXPECT_TRUE(work.Contains("Warning! SetAIStateB 3, AIActionObject:21"));
    EXPECT_TRUE(work.Contains("Warning! SetAIState Building: 3 5 6 Error:14"));
    // A capture holds the lines logged after it was made, so the SetAIStateB line from the call
    // before does not count here. The last argument, true, silences that warning.
    LogCapture silent;
    SetAIState(v.get(), EHMN_AIS_GoToWork, 15, true);
    EXPECT_FALSE(silent.Contains("SetAIStateB"));
    EXPECT_EQ(15, v->LastStateCallerCode);

    // A field worker bound to its own farm, orchard or pen is not warned about.
    int32_t work2 = 0;
    v->WorkBuilding = reinterpret_cast<QEActor*>(&work2);
    // State and binding are the same in both calls, so the tree's Kind decides: 31 fits the
    // worker, 30 does not.
    tree.Kind = 31;
    EXPECT_TRUE(SetAIState(v.get(), EHMN_AIS_Wait, 16, false));
    tree.Kind = 30;
    EXPECT_FALSE(SetAIState(v.get(), EHMN_AIS_Wait, 17, false));
    // Cleared by hand, because work2 is declared after the villager and goes out of scope before
    // it.
    v->WorkBuilding = nullptr;

    building.Workers.ClearPointers();
    buildings.ClearPointers();
    // TearDown does not reset HumanPathServices, so without this line it would go on pointing at a
    // local list.
    HumanPathServices.Buildings = nullptr;
}

TEST_F(Update, BindingAnotherObjectWarnsAndBindingTheSameOrNullDoesNot)
{
    CMVOrvaneTree a, b;
    auto v = Villager();
    LogCapture log;
    SetAIActionObject(v.get(), &a, 1);
    SetAIActionObject(v.get(), &a, 2);
    SetAIActionObject(v.get(), nullptr, 3);
    EXPECT_EQ(0, log.Count("Warning! SetAIActionObject"));
    EXPECT_EQ(-1, v->AIActionObjectId);
    // Binding null in between frees the villager, so taking the first object again is silent. The
    // next call replaces one live object by another and warns, but still binds the new one.
    SetAIActionObject(v.get(), &a, 4);
    SetAIActionObject(v.get(), &b, 5);
    EXPECT_EQ(1, log.Count("Warning! SetAIActionObject Type:21"));
    EXPECT_EQ(b.ActorId, v->AIActionObjectId);
}

TEST_F(Update, GatherersOnTheirWayAreReleasedAndTheGatheringAreLeftAlone)
{
    CMVOrvaneForestPlant plant;
    CContainer<CMVOrvaneHuman> list(4, 4);
    auto* walking = list.Add(Villager().release());
    walking->AIState = EHMN_AIS_GoToWork;
    walking->AINextState = EHMN_AIS_Gathering;
    walking->AIActionObject = &plant;
    auto* gathering = list.Add(Villager().release());
    gathering->AIState = EHMN_AIS_Gathering;
    gathering->AIActionObject = &plant;
    plant.ReservedBy = walking;
    // The result is not the number released: one villager is let go here and the call returns 2.
    EXPECT_EQ(2, ReleaseGatherersFromObject(list, &plant));
    EXPECT_EQ(nullptr, walking->AIActionObject);
    EXPECT_EQ(nullptr, plant.ReservedBy);
    EXPECT_EQ(&plant, gathering->AIActionObject);
    // The same pair in the other order: with the walker first the call gave 2, with the gatherer
    // first it gives 1. A plant that nobody is bound to gives 0.
    list.ExchangeElements(0, 1);
    walking->AIState = EHMN_AIS_GoToWork;      // idle after its release: on its way again
    walking->AINextState = EHMN_AIS_Gathering;
    walking->AIActionObject = &plant;
    EXPECT_EQ(1, ReleaseGatherersFromObject(list, &plant));
    CMVOrvaneForestPlant other;
    EXPECT_EQ(0, ReleaseGatherersFromObject(list, &other));
}

TEST_F(Update, AReleasedVillagerLeavesNoPointerBehindInItsFamily)
{
    CContainer<CMVOrvaneHuman> list(4, 4);
    auto* father = list.Add(Villager().release());
    auto* mother = list.Add(Villager().release());
    auto* child = list.Add(Villager().release());
    // The parents point at the child, but nothing here links the child to them, so its release is
    // handed the list to find them by.
    father->Spouse = mother;
    mother->Spouse = father;
    father->Children.Add(child);
    mother->Children.Add(child);
    child->ReleaseHuman(&list);
    EXPECT_EQ(0u, father->Children.ElementNum());
    EXPECT_EQ(0u, mother->Children.ElementNum());
    father->ReleaseHuman(&list);
    EXPECT_EQ(nullptr, mother->Spouse);
    CContainer<CMVOrvaneHuman> none(1, 1);
    ReleaseAllHumans(list, none);
    EXPECT_EQ(0u, list.ElementNum());
}

// A villager walks to a goal off to its side, frame after frame of the game's loop: the walk
// step, then its own update (and, when drawn, the model update the animation thread runs).
// Its body is set up as the game builds it: facing +z, not refreshed unless marked in view.
// Drawn or not, it turns to face the goal and gets there at close to its speed.
TEST_F(Update, AWalkerTurnsToItsGoalAndArrivesWhetherItsModelIsDrawnOrNot)
{
    struct Case {
        const char* Name;
        float Zoom;
        bool  InView;
    } cases[] = {
        { "drawn", 0.5f, true },
        { "out of the frustum", 0.5f, false },
        { "zoomed out", 0.95f, true },
    };
    // The engine object is shared with other tests, so its clock is saved and put back at the end.
    // The checks in the loop are EXPECT and not ASSERT, which would return before the restore.
    const float savedScale = QEngine->TimeScale;
    const float savedDelta = QEngine->GameDelta;
    QEngine->TimeScale = 1.0f;
    QEngine->GameDelta = 1.0f / 30.0f;
    const float speed = 1.4f;
    const qeFloat3 goal(20.0f, 0.0f, 0.0f);   // 20 units along x; the villager faces +z
    for (const Case& c : cases) {
        SetUp();
        HumanLife.CameraZoom = c.Zoom;
        InView = c.InView;
        auto v = Villager();
        v->Assembly = new QE_Assembly;
        v->Assembly->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
        v->Assembly->SetFlagTree(0);
        QE_Assembly::UpdateAssembly(v->Assembly, 0.0f, true, nullptr);
        int frames = 0;
        bool arrived = false;
        // The cap of 1800 frames is 60 s of game time and ends the loop for a walker that never
        // arrives.
        while (!arrived && frames < 30 * 60) {
            arrived = v->MoveTowards(goal, 0.5f, speed);
            v->UpdateHuman(false);
            // An undrawn villager is not put in Async, so in the last two cases this loop does
            // nothing and the walker must turn without the model update.
            for (uint32_t i = 0; i < Async.ElementNum(); i++) {
                Async[i]->UpdateHumanAsinc();
            }
            Async.ClearPointers();
            frames++;
            // After 3 s the walker must face the goal to within about 8 degrees, which is a dot
            // product of 0.99.
            if (frames == 30 * 3) {
                EXPECT_GT(DotFloat3(v->ForwardVector, qeFloat3(1.0f, 0.0f, 0.0f)), 0.99f) << c.Name;
            }
        }
        EXPECT_TRUE(arrived) << c.Name;
        const float seconds = (float)frames / 30.0f;
        // MoveTowards reports arrival within 0.5 of the goal, so the straight walk is 19.5 / 1.4 =
        // 13.9 s. The limit of 1.2 times that, 16.7 s, leaves 2.8 s for the turn.
        const float straight = (20.0f - 0.5f) / speed;
        EXPECT_LT(seconds, straight * 1.2f) << c.Name << ": " << seconds << " s for " << straight << " s of walk";
        v->ReleaseHuman();
    }
    QEngine->TimeScale = savedScale;
    QEngine->GameDelta = savedDelta;
}
