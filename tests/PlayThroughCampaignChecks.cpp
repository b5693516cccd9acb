#include "PlayThroughCampaignChecks.h"
#include "PlayThroughBuildingsChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_TOP_BAR = 3;
const int PANEL_TUTORIAL = 33;
const int PANEL_INTRODUCTION = 36;

// The "Tutorial:" line: the current step, the option off, then each step's state.
std::vector<int> TutorialLine(const GameStateDump& dump)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields("Tutorial:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

int StepState(const std::vector<int>& line, int step)
{
    return (size_t)step + 2 < line.size() ? line[(size_t)step + 2] : -1;
}

// The next page on screen with its step: the step's number, -1 when none came.
int WaitForAPage(PlayThrough& play, int after)
{
    GameStateDump dump;
    const bool shown = play.WaitForState(
        [after](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            return d.IsPanelVisible(PANEL_TUTORIAL) && t.size() > 2 && t[0] > after;
        },
        Ceiling::PanelMs, &dump);
    return shown ? TutorialLine(dump)[0] : -1;
}

}   // namespace

void CheckCampaignIntroduction(PlayThrough& play)
{
    const GameStateDump& intro = LastIntroduction;
    ASSERT_TRUE(intro.IsPanelVisible(PANEL_INTRODUCTION));
    EXPECT_FALSE(intro.IsPanelVisible(PANEL_TOP_BAR)) << "the introduction hides the town's panels";
    EXPECT_NE(nullptr, intro.FindControl(PANEL_INTRODUCTION, "SPR_PORTRAIT")) << "a campaign shows the advisor";
    EXPECT_EQ(nullptr, intro.FindControl(PANEL_INTRODUCTION, "SPR_BANNER"));
    EXPECT_GE(play.WaitForLogLine("Campaign introduction voice-over <Data\\Sound\\VO\\Quests\\Intro_Tut_Advisor.wav>",
                                  Ceiling::CommandMs),
              0)
        << "the tutorial's voice-over was not asked for";
    GameStateDump after;
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOP_BAR); },
                                  Ceiling::StepMs, &after))
        << "the top bar did not come back after the introduction: " << play.LastFailure();
}

void CheckTutorialPageClosesItsStep(PlayThrough& play)
{
    const int step = WaitForAPage(play, 0);
    ASSERT_GE(step, 1) << "no tutorial page after the hall's: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "BTN_CLOSE")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [step](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            return StepState(t, step) == 2 && t[0] != step;
        },
        Ceiling::StepMs, &dump))
        << "closing the page of step " << step << " did not complete it: " << play.LastFailure();
    printf("[ step ] tutorial step %d closed and done\n", step);
}

void CheckTutorialSwitchedOff(PlayThrough& play)
{
    const int step = WaitForAPage(play, 1);
    ASSERT_GE(step, 2) << "no later tutorial page: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "CHB_TUTORIAL_ENABLED")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            return t.size() > 1 && t[1] == 1;
        },
        Ceiling::StepMs, &dump))
        << "the check box did not switch the tutorial off: " << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Tutorial pages off", Ceiling::CommandMs), 0) << play.LastFailure();
    const std::string cfg = ReadFileBytes(L"GameConfiguration.cfg");
    const size_t at = cfg.find("CHC_SHOWTUTORIAL");
    ASSERT_NE(std::string::npos, at) << "the configuration file holds no tutorial option";
    const size_t value = cfg.find_first_not_of(" \t", at + 16);
    ASSERT_NE(std::string::npos, value);
    EXPECT_EQ('0', cfg[value]) << "the option was not written off: " << cfg.substr(at, 24);
}
