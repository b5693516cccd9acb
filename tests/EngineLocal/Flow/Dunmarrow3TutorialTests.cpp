// The tutorial step scheduler, driven frame by frame with one-second frames. No
// tutorial panel exists yet: panel 33 is never on screen. The city has no buildings
// here, so the building conditions of steps 10 and 14 are never met.
#include <gtest/gtest.h>
#include "Dunmarrow3Tutorial.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "TestFiles.h"

namespace {

// Each test sets the tutorial globals by hand, runs the scheduler through Frames and reads back
// step states, the current step and the timers. A frame counts as one second, so frame counts here
// are seconds. In the states, 0 is a step not yet started, 1 the current one and 2 an ended one; a
// current step of -1 means none is running. GameGlobal outlives a test, so SetUp writes its
// tutorial values again each time.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine object is remade for each test, so a flag set on it, such as TutorialOff,
        // does not reach the next one.
        delete QEngine;
        QEngine = new QE_EngineGlobalClass();
        QEngine->FrameDelta = 1.0f;
        GameGlobal.NewGameMode = 0;
        GameGlobal.Player.TownCentrePlacement = 0;
        GameGlobal.TutorialSteps.DeleteAllPointers();
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.TutorialDoneRequest = -1;
        GameGlobal.TutorialNextStepDelay = 2.0f;
        GameGlobal.TutorialStartTimer = 0.0f;
        GameGlobal.TutorialCloseDelay = 0.0f;
    }
    void TearDown() override
    {
        GameGlobal.TutorialSteps.DeleteAllPointers();
        ReleaseBase();
        delete QEngine;
        QEngine = nullptr;
    }
    // Appends to the list, so two calls can build a mixed one: 18 ended steps followed by 3 fresh
    // ones gives indexes 0 to 20.
    void MakeSteps(int count, int state = 0)
    {
        for (int i = 0; i < count; i++) {
            GameGlobal.TutorialSteps.AddNew()->State = state;
        }
    }
    void Frames(int count, bool hold = false)
    {
        for (int i = 0; i < count; i++) {
            UpdateTutorialSteps(hold);
        }
    }
    int State(int step) { return GameGlobal.TutorialSteps[step]->State; }
    ScratchFolder folder{ L"Dunmarrow3TutorialTests" };
};

TEST_F(TutorialTest, ResetMakesOneFreshStepPerTableRow)
{
    LoadBaseList((ProgramFolder() + L"\\Data\\Base\\Base.mvdb").c_str());
    // Three ended steps stand before the reset; a count of 18 afterwards, not 21, shows that they
    // were replaced.
    MakeSteps(3, 2);
    GameGlobal.TutorialCurrentStep = 1;
    ResetTutorialSteps();
    ASSERT_EQ(GameGlobal.TutorialSteps.ElementNum(), 18u);
    for (int i = 0; i < 18; i++) {
        EXPECT_EQ(State(i), 0);
    }
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialNextStepDelay, 2.0f);
}

TEST_F(TutorialTest, TheFirstStepWaitsFiveSecondsAndTheNextStepDelay)
{
    MakeSteps(18);
    Frames(5);                                 // the timer reaches 5; the delay falls to 1
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_EQ(State(0), 0);
    // The sixth frame uses up the last second of the delay, and step 0 starts in that same frame.
    Frames(1);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, 0);
    EXPECT_EQ(State(0), 1);
    Frames(3);                                 // its page is not on screen: it stays current
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, 0);
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(State(1), 0);
}

TEST_F(TutorialTest, PlacingTheFirstHallStartsStepZeroAtOnceAndHoldsStepFive)
{
    MakeSteps(18);
    GameGlobal.Player.TownCentrePlacement = 1;
    GameGlobal.TutorialNextStepDelay = 0.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialStartTimer, 5.0f);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, 0);
    // With steps 0 to 4 ended and none current, step 5 is the next candidate.
    for (int i = 0; i < 5; i++) {
        GameGlobal.TutorialSteps[i]->State = 2;
    }
    GameGlobal.TutorialCurrentStep = -1;
    Frames(5);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    GameGlobal.Player.TownCentrePlacement = 0;
    // One frame is enough once the placement ends, so no delay was left and the placement alone
    // held the step.
    Frames(1);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, 5);
}

TEST_F(TutorialTest, WithTheTutorialOffStepsEndUnshownEveryTwoSecondsUntilAnUnmetCondition)
{
    MakeSteps(18);
    QEngine->TutorialOff = 1;
    GameGlobal.TutorialStartTimer = 5.0f;
    GameGlobal.TutorialNextStepDelay = 0.0f;
    Frames(1);
    EXPECT_EQ(State(0), 2);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialNextStepDelay, 2.0f);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialCloseDelay, 1.5f);
    Frames(1);
    EXPECT_EQ(State(1), 0);
    Frames(1);
    EXPECT_EQ(State(1), 2);
    // An ended step sets the delay to 2, so step n ends in frame 2n + 1: step 9 in frame 19, well
    // within the 63 run here.
    Frames(60);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(State(i), 2) << i;
    }
    for (int i = 10; i < 18; i++) {
        EXPECT_EQ(State(i), 0) << i;           // step 10 needs a finished gatherers' shelter
    }
    // Waiting on an unmet condition leaves 1 here, not the 2 that an ended step sets.
    EXPECT_FLOAT_EQ(GameGlobal.TutorialNextStepDelay, 1.0f);
}

TEST_F(TutorialTest, StepsBeyondSeventeenNeverStart)
{
    MakeSteps(18, 2);
    MakeSteps(3);
    GameGlobal.TutorialStartTimer = 5.0f;
    // Ten frames outlast the two-second delay from SetUp, so the wait cannot be what keeps step 18
    // from starting.
    Frames(10);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_EQ(State(18), 0);
}

TEST_F(TutorialTest, OnlyADoneRequestForTheCurrentStepCounts)
{
    MakeSteps(18);
    GameGlobal.TutorialSteps[3]->State = 1;
    GameGlobal.TutorialCurrentStep = 3;
    GameGlobal.TutorialDoneRequest = 4;
    Frames(1);
    EXPECT_EQ(State(3), 1);
    EXPECT_EQ(State(4), 0);
    // A request for another step is used up too, so it cannot end step 4 later.
    EXPECT_EQ(GameGlobal.TutorialDoneRequest, -1);
    GameGlobal.TutorialDoneRequest = 3;
    Frames(1);
    EXPECT_EQ(State(3), 2);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialCloseDelay, 1.5f);
}

TEST_F(TutorialTest, HoldNewGameModeTwoAndAnEmptyListStartNothing)
{
    MakeSteps(18);
    GameGlobal.TutorialStartTimer = 5.0f;
    GameGlobal.TutorialNextStepDelay = 0.0f;
    Frames(3, true);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialStartTimer, 8.0f);   // the clock runs on while held
    GameGlobal.NewGameMode = 2;
    Frames(3);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
    EXPECT_FLOAT_EQ(GameGlobal.TutorialStartTimer, 8.0f);   // and stands still in mode 2
    GameGlobal.NewGameMode = 0;
    GameGlobal.TutorialSteps.DeleteAllPointers();
    // The timer is past 5 and the mode is 0 again, so only the empty list prevents a start.
    Frames(10);
    EXPECT_EQ(GameGlobal.TutorialCurrentStep, -1);
}

} // namespace
