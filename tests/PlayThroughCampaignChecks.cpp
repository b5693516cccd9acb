#include "PlayThroughCampaignChecks.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughBuildingsChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughTownHallChecks.h"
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
const int PANEL_QUEST_INTRODUCTION = 37;
const int QUEST_SHOWN = 3;
const int QUEST_DONE = 4;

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

// The "Quests:" line: the campaign's state, then each quest's state.
std::vector<int> QuestsLine(const GameStateDump& dump)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields("Quests:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

std::string Joined(const std::vector<int>& values)
{
    std::string s;
    for (int v : values) {
        s += (s.empty() ? "" : " ") + std::to_string(v);
    }
    return s;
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

// The quest's panel over the hidden town names the quest; its Continue gives the town back.
static void ContinueFromTheQuestPanel(PlayThrough& play, const GameStateDump& offered, const std::string& questTitle,
                                      GameStateDump* after)
{
    const DumpedControl* title = offered.FindControl(PANEL_QUEST_INTRODUCTION, "LAB_TITLE");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(questTitle, title->Text) << "the panel does not name the quest";
    EXPECT_FALSE(offered.IsPanelVisible(PANEL_TOP_BAR)) << "the quest's panel leaves the town's panels over it";
    ASSERT_TRUE(play.ClickControl(PANEL_QUEST_INTRODUCTION, "BTN_CONTINUE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_QUEST_INTRODUCTION) && d.IsPanelVisible(PANEL_TOP_BAR); },
        Ceiling::PanelMs, after))
        << "continuing did not give the town back: " << play.LastFailure();
}

void CheckAQuarryBringsTheFirstQuest(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<int> waiting = QuestsLine(before);
    ASSERT_GE(waiting.size(), 2u) << "the state dump has no quests";
    ASSERT_EQ(0, waiting[0]) << "the campaign began before the town had a quarry: " << Joined(waiting);
    GameStateDump list;
    PlaceAQuarryFromTheBuildingsList(play, &list);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();   // the villagers build it at the fourth speed
    GameStateDump offered;
    const bool shown = play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PANEL_QUEST_INTRODUCTION); }, Ceiling::LoadMs, &offered);
    ASSERT_TRUE(shown) << "the finished quarry brought no quest: " << play.LastFailure();
    const std::vector<int> quests = QuestsLine(offered);
    ASSERT_GE(quests.size(), 2u);
    EXPECT_EQ(1, quests[0]) << "the campaign did not begin: " << Joined(quests);
    EXPECT_EQ(QUEST_SHOWN, quests[1]) << "the first quest is not the shown one: " << Joined(quests);
    for (size_t i = 2; i < quests.size(); i++) {
        EXPECT_EQ(0, quests[i]) << "quest " << i - 1 << " came with the first: " << Joined(quests);
    }
    GameStateDump after;
    ContinueFromTheQuestPanel(play, offered, "Timber for the town", &after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(QUEST_SHOWN, QuestsLine(after).size() > 1 ? QuestsLine(after)[1] : -1)
        << "the first quest is no longer the current one: " << Joined(QuestsLine(after));
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    printf("[ quest ] the quarry brought quest 1 at frame %d (%.1f s played); quests %s\n", offered.Frame,
           (double)offered.PlayedSeconds, Joined(quests).c_str());
}

void CheckTheFirstQuestsBuildingCompletesIt(PlayThrough& play)
{
    const int lodge = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "WoodcuttersLodge");
    const int entry = SubmenuEntryOf("WoodcuttersLodge", PRODUCTION_MENU_CATEGORY);
    ASSERT_GE(lodge, 0) << "the building table has no woodcutter's lodge";
    ASSERT_GE(entry, 0) << "the production category lists no woodcutter's lodge";
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<int> current = QuestsLine(before);
    ASSERT_GE(current.size(), 3u) << "the state dump has fewer than two quests";
    ASSERT_EQ(QUEST_SHOWN, current[1]) << "the first quest is not the current one: " << Joined(current);

    ScreenSpot placed;
    GameStateDump built;
    PlaceAndBuild(play, [entry](PlayThrough& p) { return StartThroughBuildMenu(p, "BTN_BUILD_PRODUCTION", entry); }, lodge, &placed, &built);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump offered;
    const bool shown = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> q = QuestsLine(d);
            return d.IsPanelVisible(PANEL_QUEST_INTRODUCTION) && q.size() >= 3 && q[2] == QUEST_SHOWN;
        },
        Ceiling::StepMs, &offered);
    ASSERT_TRUE(shown) << "the finished lodge brought no second quest: " << Joined(QuestsLine(offered)) << " "
                       << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Quest 0 done: the building <WoodcuttersLodge> stands", Ceiling::CommandMs), 0)
        << "the lodge did not complete the first quest";
    const std::vector<int> quests = QuestsLine(offered);
    EXPECT_EQ(1, quests[0]) << "the campaign's state changed: " << Joined(quests);
    EXPECT_EQ(QUEST_DONE, quests[1]) << "the first quest is not done: " << Joined(quests);
    for (size_t i = 3; i < quests.size(); i++) {
        EXPECT_EQ(0, quests[i]) << "quest " << i - 1 << " came with the second: " << Joined(quests);
    }
    GameStateDump after;
    ContinueFromTheQuestPanel(play, offered, "A place to meet", &after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    printf("[ quest ] the lodge completed quest 1 and brought quest 2 at frame %d (%.1f s played); quests %s\n",
           offered.Frame, (double)offered.PlayedSeconds, Joined(quests).c_str());
}
