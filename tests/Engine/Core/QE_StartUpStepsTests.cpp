// The start-up's time split by step: each step closed writes its line, a step begun again
// adds to its time and keeps its first place, and after the end nothing more is timed.
#include "QE_StartUpSteps.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

class StartUpSteps : public ::testing::Test {
protected:
    void SetUp() override { ResetStartUpSteps(); }
    void TearDown() override { ResetStartUpSteps(); }
};

TEST_F(StartUpSteps, EachStepIsLoggedWhenTheNextBeginsAndTheEndLogsTheTotal)
{
    LogCapture log;
    BeginStartUpStep(L"data tree");
    EXPECT_EQ(0, log.Count("StartUp step "));   // a running step is not logged yet
    BeginStartUpStep(L"shaders");
    EXPECT_EQ(1, log.Count("StartUp step data tree: "));
    BeginStartUpStep(L"textures");
    BeginStartUpStep(L"shaders");              // begun again: added to its first entry
    EndStartUpSteps();
    EXPECT_TRUE(StartUpStepsEnded());
    EXPECT_EQ(2, log.Count("StartUp step shaders: "));
    EXPECT_EQ(1, log.Count("StartUp step textures: "));
    EXPECT_EQ(1, log.Count("StartUp steps total: "));

    const wChar* const order[] = { L"data tree", L"shaders", L"textures" };
    ASSERT_EQ(3, GetStartUpStepCount());
    double sum = 0.0;
    for (int32_t i = 0; i < 3; i++) {
        ASSERT_NE(nullptr, GetStartUpStep(i));
        EXPECT_STREQ(order[i], GetStartUpStep(i)->Name);
        EXPECT_GE(GetStartUpStep(i)->Ms, 0.0);
        sum += GetStartUpStep(i)->Ms;
    }
    EXPECT_DOUBLE_EQ(sum, GetStartUpStepsTotalMs());
    EXPECT_EQ(nullptr, GetStartUpStep(3));
    EXPECT_EQ(nullptr, GetStartUpStep(-1));

    // A later start of the engine in the same run is not the start-up.
    BeginStartUpStep(L"fonts");
    EndStartUpSteps();
    EXPECT_EQ(3, GetStartUpStepCount());
    EXPECT_EQ(0, log.Count("StartUp step fonts"));
    EXPECT_EQ(1, log.Count("StartUp steps total: "));
}

TEST_F(StartUpSteps, ALongNameIsCutAndAFullTableTimesNoNewStep)
{
    wChar longName[STARTUP_STEP_NAME_CAPACITY * 2];
    wmemset(longName, L'x', STARTUP_STEP_NAME_CAPACITY * 2 - 1);
    longName[STARTUP_STEP_NAME_CAPACITY * 2 - 1] = 0;
    BeginStartUpStep(longName);
    ASSERT_EQ(1, GetStartUpStepCount());
    EXPECT_EQ((size_t)STARTUP_STEP_NAME_CAPACITY - 1, wcslen(GetStartUpStep(0)->Name));
    for (int32_t i = 1; i < STARTUP_STEP_CAPACITY + 5; i++) {
        wChar name[16];
        swprintf(name, 16, L"step %d", (int)i);
        BeginStartUpStep(name);
    }
    EXPECT_EQ(STARTUP_STEP_CAPACITY, GetStartUpStepCount());
    BeginStartUpStep(nullptr);                 // no name: nothing happens
    EXPECT_EQ(STARTUP_STEP_CAPACITY, GetStartUpStepCount());
    EndStartUpSteps();
}

} // namespace
