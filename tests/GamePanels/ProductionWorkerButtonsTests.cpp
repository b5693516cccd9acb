// The production building window's worker and profession buttons over a selected building:
// when each of the four is enabled, what a click changes in the building's worker target
// and the city's profession counts, which villager takes or leaves the profession, and the
// tutorial step that a second villager of profession 3 completes.
#include "ProductionWindowFixture.h"
#include "Dunmarrow3Tutorial.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_OrvaneHuman.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Production worker buttons test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t PROF = 4;                        // the building's profession in these tests
const int32_t OTHER_PROF = 2;

class ProductionWorkerButtonsTest : public ProductionWindowFixture {
protected:
    void SetUp() override
    {
        ProductionWindowFixture::SetUp();
        SavedAutomatic = GameGlobal.Saved.AutomaticJobs;
        GameGlobal.Saved.AutomaticJobs = 0;    // the player's own choice of trades
        SavedQuotaCount = GameGlobal.Player.ProfessionQuotaCount;
        GameGlobal.Player.ProfessionQuotaCount = PROFESSION_COUNT;
        for (int32_t p = 0; p < PROFESSION_COUNT; p++) {
            GameGlobal.Player.ProfessionQuota[p] = 0;
        }
        Building.WorkerProfession = PROF;
        Building.MaxWorkers = 2;
        Building.WantedWorkers = 1;
        GameGlobal.Player.WorkersChanged = false;
    }
    void TearDown() override
    {
        GameGlobal.Villagers.Humans.ClearPointers();
        GameGlobal.Saved.AutomaticJobs = SavedAutomatic;
        GameGlobal.Player.ProfessionQuotaCount = SavedQuotaCount;
        ProductionWindowFixture::TearDown();
    }

    // A villager of the city list, of the age in months and the profession.
    CMVOrvaneHuman* AddVillager(int32_t age, int32_t profession)
    {
        Villagers.push_back(std::make_unique<CMVOrvaneHuman>());
        CMVOrvaneHuman* v = Villagers.back().get();
        v->Age = age;
        v->Profession = profession;
        GameGlobal.Villagers.Humans.Add(v);
        return v;
    }
    static CButton* Button(const wChar* key) { return Window()->GetButton(key); }
    // One frame of the window with the button clicked.
    static void Click(const wChar* key)
    {
        Button(key)->Clicked = true;
        UpdateProductionBuildingPanel();
        Button(key)->Clicked = false;
    }
    static void SetCounts(int32_t free, int32_t target, int32_t places)
    {
        *ProfessionTarget(0) = free;
        *ProfessionTarget(PROF) = target;
        GameGlobal.Player.ProfessionQuota[PROF] = places;
    }

    std::vector<std::unique_ptr<CMVOrvaneHuman>> Villagers;
    uint8_t SavedAutomatic = 0;
    int32_t SavedQuotaCount = 0;
};

TEST_F(ProductionWorkerButtonsTest, EachButtonIsEnabledByTheTargetsTheJobPlacesAndTheAutomaticJobs)
{
    struct Case {
        const char* Name;
        bool    Automatic;
        int32_t Free, Target, Places, Wanted, Max;
        bool    WorkerMinus, WorkerPlus, LimitPlus, LimitMinus;   // enabled
    };
    const Case cases[] = {
        { "room everywhere", false, 3, 1, 2, 1, 2, true, true, true, true },
        { "automatic jobs on", true, 3, 1, 2, 1, 2, false, false, false, false },
        { "no free adult", false, 0, 1, 2, 1, 2, true, false, false, true },
        { "every job place held", false, 3, 2, 2, 1, 2, true, true, false, true },
        { "nobody of the trade", false, 3, 0, 2, 1, 2, true, true, true, false },
        { "worker target at its maximum", false, 3, 1, 2, 2, 2, true, false, true, true },
        { "worker target at nothing", false, 3, 1, 2, 0, 2, false, true, true, true },
    };
    OpenWindow();
    for (const Case& c : cases) {
        GameGlobal.Saved.AutomaticJobs = c.Automatic ? 1 : 0;
        SetCounts(c.Free, c.Target, c.Places);
        Building.WantedWorkers = c.Wanted;
        Building.MaxWorkers = c.Max;
        UpdateProductionBuildingPanel();
        EXPECT_EQ(!c.WorkerMinus, Button(L"BTN_WORKER_MINUS")->Disabled) << c.Name;
        EXPECT_EQ(!c.WorkerPlus, Button(L"BTN_WORKER_PLUS")->Disabled) << c.Name;
        EXPECT_EQ(!c.LimitPlus, Button(L"BTN_LIMIT_PLUS")->Disabled) << c.Name;
        EXPECT_EQ(!c.LimitMinus, Button(L"BTN_LIMIT_MINUS")->Disabled) << c.Name;
        EXPECT_EQ(c.Free, *ProfessionTarget(0)) << c.Name << ": a frame without a click changed the counts";
        EXPECT_EQ(c.Wanted, Building.WantedWorkers) << c.Name;
    }
}

// The plus button gives the trade to the first adult without one (a child and an adult of
// another trade are passed over); the minus button takes it from the first adult of the trade.
TEST_F(ProductionWorkerButtonsTest, TheProfessionButtonsMoveOneAdultIntoAndOutOfTheTrade)
{
    CMVOrvaneHuman* child = AddVillager(100, 0);
    CMVOrvaneHuman* smith = AddVillager(300, OTHER_PROF);
    CMVOrvaneHuman* first = AddVillager(200, 0);
    CMVOrvaneHuman* second = AddVillager(400, 0);
    OpenWindow();                              // the window's opening distributes the workers afresh
    SetCounts(2, 0, 2);

    Click(L"BTN_LIMIT_PLUS");
    EXPECT_EQ(1, *ProfessionTarget(PROF));
    EXPECT_EQ(1, *ProfessionTarget(0));
    EXPECT_EQ(PROF, first->Profession);
    EXPECT_EQ(0, second->Profession);
    EXPECT_EQ(0, child->Profession) << "a child took a trade";
    EXPECT_EQ(OTHER_PROF, smith->Profession);
    EXPECT_TRUE(GameGlobal.Player.WorkersChanged);

    Click(L"BTN_LIMIT_PLUS");
    EXPECT_EQ(2, *ProfessionTarget(PROF));
    EXPECT_EQ(0, *ProfessionTarget(0));
    EXPECT_EQ(PROF, second->Profession);
    UpdateProductionBuildingPanel();
    EXPECT_TRUE(Button(L"BTN_LIMIT_PLUS")->Disabled) << "no free adult and every job place held";

    GameGlobal.Player.WorkersChanged = false;
    Click(L"BTN_LIMIT_MINUS");
    EXPECT_EQ(1, *ProfessionTarget(PROF));
    EXPECT_EQ(1, *ProfessionTarget(0));
    EXPECT_EQ(0, first->Profession) << "the first adult of the trade leaves it";
    EXPECT_EQ(PROF, second->Profession);
    EXPECT_TRUE(GameGlobal.Player.WorkersChanged);
}

// A click changes the counts even when no villager matches; the player update puts the
// villagers right later.
TEST_F(ProductionWorkerButtonsTest, AClickWithoutAMatchingVillagerChangesOnlyTheCounts)
{
    CMVOrvaneHuman* child = AddVillager(20, 0);
    OpenWindow();
    SetCounts(1, 0, 1);
    Click(L"BTN_LIMIT_PLUS");
    EXPECT_EQ(1, *ProfessionTarget(PROF));
    EXPECT_EQ(0, *ProfessionTarget(0));
    EXPECT_EQ(0, child->Profession);
    Click(L"BTN_LIMIT_MINUS");
    EXPECT_EQ(0, *ProfessionTarget(PROF));
    EXPECT_EQ(1, *ProfessionTarget(0));
}

// The worker target moves by one per click within 0 and the building's maximum; with the
// automatic jobs on a click changes nothing.
TEST_F(ProductionWorkerButtonsTest, TheWorkerButtonsMoveTheTargetWithinItsBounds)
{
    OpenWindow();
    SetCounts(3, 1, 2);
    struct Step {
        const wChar* Button;
        bool    Automatic;
        int32_t Wanted;                        // after the click
    };
    const Step steps[] = {
        { L"BTN_WORKER_PLUS", false, 2 },  { L"BTN_WORKER_PLUS", false, 2 },  { L"BTN_WORKER_MINUS", true, 2 },
        { L"BTN_WORKER_MINUS", false, 1 }, { L"BTN_WORKER_MINUS", false, 0 }, { L"BTN_WORKER_MINUS", false, 0 },
        { L"BTN_WORKER_PLUS", true, 0 },   { L"BTN_WORKER_PLUS", false, 1 },
    };
    for (const Step& s : steps) {
        GameGlobal.Saved.AutomaticJobs = s.Automatic ? 1 : 0;
        UpdateProductionBuildingPanel();       // the enabled states of this frame's values
        Click(s.Button);
        EXPECT_EQ(s.Wanted, Building.WantedWorkers) << (s.Automatic ? "automatic" : "manual");
    }
    EXPECT_EQ(1, *ProfessionTarget(PROF)) << "the worker buttons changed the trade's count";
}

// Tutorial step 10 is completed by the profession plus button of a building of profession
// 3 once that profession's target reaches 2 or more, while step 10 is on screen and not
// done: state 2 and a close delay of 1.5 seconds. A target still below 2, another
// profession, another step on screen, the minus button, a plus button that is disabled
// (no job place left, automatic jobs) and a step already done change nothing.
TEST_F(ProductionWorkerButtonsTest, TheSecondVillagerOfProfessionThreeCompletesTutorialStepTen)
{
    const int32_t STEP_PROF = 3;
    struct Case {
        const char*  Name;
        int32_t      Prof, Target, Places, Current, StateBefore;
        bool         Automatic;
        const wChar* Button;
        int32_t      TargetAfter, StateAfter;
    };
    const Case cases[] = {
        { "the second of the trade", STEP_PROF, 1, 3, 10, 1, false, L"BTN_LIMIT_PLUS", 2, 2 },
        { "the third of the trade", STEP_PROF, 2, 3, 10, 1, false, L"BTN_LIMIT_PLUS", 3, 2 },
        { "the first of the trade", STEP_PROF, 0, 3, 10, 1, false, L"BTN_LIMIT_PLUS", 1, 1 },
        { "another trade", PROF, 1, 3, 10, 1, false, L"BTN_LIMIT_PLUS", 2, 1 },
        { "another step on screen", STEP_PROF, 1, 3, 9, 1, false, L"BTN_LIMIT_PLUS", 2, 1 },
        { "no step on screen", STEP_PROF, 1, 3, -1, 0, false, L"BTN_LIMIT_PLUS", 2, 0 },
        { "down to two", STEP_PROF, 3, 3, 10, 1, false, L"BTN_LIMIT_MINUS", 2, 1 },
        { "no job place left", STEP_PROF, 1, 1, 10, 1, false, L"BTN_LIMIT_PLUS", 1, 1 },
        { "automatic jobs", STEP_PROF, 1, 3, 10, 1, true, L"BTN_LIMIT_PLUS", 1, 1 },
        { "step 10 already done", STEP_PROF, 1, 3, 10, 2, false, L"BTN_LIMIT_PLUS", 2, 2 },
    };
    for (const Case& c : cases) {
        ResetTutorialSteps();
        ASSERT_GT(GameGlobal.TutorialSteps.ElementNum(), 10u) << "the tutorial table of the data tree";
        GameGlobal.Saved.AutomaticJobs = c.Automatic ? 1 : 0;
        Building.WorkerProfession = c.Prof;
        OpenWindow();
        for (int32_t p = 0; p < PROFESSION_COUNT; p++) {
            *ProfessionTarget(p) = 0;
            GameGlobal.Player.ProfessionQuota[p] = 0;
        }
        *ProfessionTarget(0) = 4;
        *ProfessionTarget(c.Prof) = c.Target;
        GameGlobal.Player.ProfessionQuota[c.Prof] = c.Places;
        GameGlobal.TutorialCurrentStep = c.Current;
        const int32_t watched = c.Current >= 0 ? c.Current : 10;
        GameGlobal.TutorialSteps[(uint32_t)watched]->State = c.StateBefore;
        GameGlobal.TutorialCloseDelay = 0.25f;
        UpdateProductionBuildingPanel();       // the enabled states of these counts
        Click(c.Button);
        EXPECT_EQ(c.TargetAfter, *ProfessionTarget(c.Prof)) << c.Name;
        EXPECT_EQ(c.StateAfter, GameGlobal.TutorialSteps[(uint32_t)watched]->State) << c.Name;
        const bool completed = c.StateBefore != 2 && c.StateAfter == 2;
        EXPECT_FLOAT_EQ(completed ? 1.5f : 0.25f, GameGlobal.TutorialCloseDelay) << c.Name;
        for (uint32_t s = 0; s < GameGlobal.TutorialSteps.ElementNum(); s++) {
            if (s != (uint32_t)watched) {
                EXPECT_EQ(0, GameGlobal.TutorialSteps[s]->State) << c.Name << ": step " << s;
            }
        }
    }
    ResetTutorialSteps();
}

}   // namespace
