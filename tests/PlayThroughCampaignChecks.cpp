/*
 * Drives a running campaign town through its introduction, tutorial pages and first quests with
 * scripted keys and clicks, then judges the outcome from state dumps, the log and, for the
 * tutorial option, the configuration file. Small readers turn lines of a dump into numbers, and
 * the checks wait until those numbers and the visible panels reach the expected state. The quest
 * checks build on one another in the order quarry, lodge, research, and they assert the quest
 * state they start from before they act. An ASSERT inside a helper returns from that helper alone,
 * so callers ask HasFatalFailure before they use its result.
 */
#include "PlayThroughCampaignChecks.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughBuildingsChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughTownHallChecks.h"
#include "PlayThrough.h"
#include "PlayThroughStockBook.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Panel numbers as the state dump and the click helpers take them.
const int PANEL_TOP_BAR = 3;
const int PANEL_TUTORIAL = 33;
const int PANEL_INTRODUCTION = 36;
const int PANEL_QUEST_INTRODUCTION = 37;
// Quest states as the "Quests:" line writes them. A quest that has not begun reads 0 there, which
// the checks compare with directly.
const int QUEST_SHOWN = 3;
const int QUEST_DONE = 4;

// The "Tutorial:" line: the current step, the option off, then each step's state.
std::vector<int> TutorialLine(const GameStateDump& dump)
{
    std::vector<int> values;
    // Field 0 is the line's own label, so the values start at field 1. A dump without the line
    // gives an empty vector, and callers test the size before they index.
    const std::vector<std::string> f = dump.Fields("Tutorial:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

// Steps count from 0 and their states follow two leading values, so step 1 is read at index 3 and
// needs a line of at least four values. A shorter line gives -1, which matches no state waited for
// here.
int StepState(const std::vector<int>& line, int step)
{
    return (size_t)step + 2 < line.size() ? line[(size_t)step + 2] : -1;
}

// Puts a space between the values but none at the ends: 1, 3, 0 becomes "1 3 0". It serves the
// failure messages and the printed progress.
std::string Joined(const std::vector<int>& values)
{
    std::string s;
    for (int v : values) {
        s += (s.empty() ? "" : " ") + std::to_string(v);
    }
    return s;
}

// The next page on screen with its step: the step's number, -1 when none came.
int WaitForAPage(PlayThrough& play, int after)
{
    GameStateDump dump;
    // The step has to be greater than the one given, because a visible panel alone could still be
    // the page of an earlier step. With after = 0 a page of step 0 is passed over and one of step
    // 1 ends the wait.
    const bool shown = play.WaitForState(
        [after](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            return d.IsPanelVisible(PANEL_TUTORIAL) && t.size() > 2 && t[0] > after;
        },
        Ceiling::PanelMs, &dump);
    if (!shown) {
        printf("[ tutorial ] no page after step %d; the last answer: panel 33 %s, Tutorial: %s\n", after,
               dump.IsPanelVisible(PANEL_TUTORIAL) ? "shown" : "hidden", Joined(TutorialLine(dump)).c_str());
        fflush(stdout);
    }
    // On success the dump is the one that met the condition, which asked for more than two values,
    // so index 0 exists. Callers compare the result with the lowest step they accept, and -1 fails
    // that.
    return shown ? TutorialLine(dump)[0] : -1;
}

// The "Quests:" line: the campaign's state, then each quest's state.
std::vector<int> QuestsLine(const GameStateDump& dump)
{
    std::vector<int> values;
    // The campaign's state lands at index 0, which puts quest n, counted from 0, at index n + 1.
    const std::vector<std::string> f = dump.Fields("Quests:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

}   // namespace

void CheckCampaignIntroduction(PlayThrough& play)
{
    // This dump is not taken here but read from LastIntroduction, so it must have been filled
    // while the introduction was on screen. If it was not, the first ASSERT ends the check.
    const GameStateDump& intro = LastIntroduction;
    ASSERT_TRUE(intro.IsPanelVisible(PANEL_INTRODUCTION));
    EXPECT_FALSE(intro.IsPanelVisible(PANEL_TOP_BAR)) << "the introduction hides the town's panels";
    EXPECT_NE(nullptr, intro.FindControl(PANEL_INTRODUCTION, "SPR_PORTRAIT")) << "a campaign shows the advisor";
    EXPECT_EQ(nullptr, intro.FindControl(PANEL_INTRODUCTION, "SPR_BANNER"));
    // A negative result means the line did not come within the time given; 0 or more is a find.
    EXPECT_GE(play.WaitForLogLine("Campaign introduction voice-over <Data\\Sound\\VO\\Quests\\Intro_Tut_Advisor.wav>",
                                  Ceiling::CommandMs),
              0)
        << "the tutorial's voice-over was not asked for";
    GameStateDump after;
    // The dump above had the top bar hidden, so its return is the sign that the introduction is
    // over. The later checks need the town's panels back.
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOP_BAR); },
                                  Ceiling::StepMs, &after))
        << "the top bar did not come back after the introduction: " << play.LastFailure();
}

void CheckTutorialPageClosesItsStep(PlayThrough& play)
{
    // Passing 0 skips the page of step 0, which belongs to the hall and is not the one to be
    // closed here.
    const int step = WaitForAPage(play, 0);
    ASSERT_GE(step, 1) << "no tutorial page after the hall's: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "BTN_CLOSE")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [step](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            // State 2 is a completed step. The order of the two tests matters: StepState gives -1
            // for a short or empty line, so t[0] is read only when the line is long enough. For
            // step 1, the values "2 0 2 2 1" pass: index 3 holds 2 and the current step has moved
            // on to 2.
            return StepState(t, step) == 2 && t[0] != step;
        },
        Ceiling::StepMs, &dump))
        << "closing the page of step " << step << " did not complete it: " << play.LastFailure();
    printf("[ step ] tutorial step %d closed and done\n", step);
}

void CheckTutorialSwitchedOff(PlayThrough& play)
{
    // Passing 1 asks for a page of step 2 or later, so the page that
    // CheckTutorialPageClosesItsStep closes when it gets step 1 cannot satisfy this wait.
    const int step = WaitForAPage(play, 1);
    ASSERT_GE(step, 2) << "no later tutorial page: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "CHB_TUTORIAL_ENABLED")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = TutorialLine(d);
            // The second value is the option switched off, so 1 here means that the tutorial no
            // longer runs.
            return t.size() > 1 && t[1] == 1;
        },
        Ceiling::StepMs, &dump))
        << "the check box did not switch the tutorial off: " << play.LastFailure();
    // The file is read only after both the dump and the log have shown the switch. Read earlier,
    // it could still hold the old value.
    ASSERT_GE(play.WaitForLogLine("Tutorial pages off", Ceiling::CommandMs), 0) << play.LastFailure();
    const std::string cfg = ReadFileBytes(L"GameConfiguration.cfg");
    const size_t at = cfg.find("CHC_SHOWTUTORIAL");
    ASSERT_NE(std::string::npos, at) << "the configuration file holds no tutorial option";
    // The key is 16 characters long, so the search starts just behind it and skips blanks and
    // tabs: in "CHC_SHOWTUTORIAL 0" it stops at the 0. A line break is not skipped, so a key with
    // no value fails the comparison below instead of borrowing a character from the next line.
    const size_t value = cfg.find_first_not_of(" \t", at + 16);
    ASSERT_NE(std::string::npos, value);
    EXPECT_EQ('0', cfg[value]) << "the option was not written off: " << cfg.substr(at, 24);
}

// The quest's panel over the hidden town names the quest; its Continue gives the town back.
static void ContinueFromTheQuestPanel(PlayThrough& play, const GameStateDump& offered, const std::string& questTitle,
                                      GameStateDump* after)
{
    // The title is looked up in the dump the caller waited for, so that dump has to be one in
    // which the quest's panel was visible.
    const DumpedControl* title = offered.FindControl(PANEL_QUEST_INTRODUCTION, "LAB_TITLE");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(questTitle, title->Text) << "the panel does not name the quest";
    EXPECT_FALSE(offered.IsPanelVisible(PANEL_TOP_BAR)) << "the quest's panel leaves the town's panels over it";
    ASSERT_TRUE(play.ClickControl(PANEL_QUEST_INTRODUCTION, "BTN_CONTINUE")) << play.LastFailure();
    // Both conditions are needed: the quest's panel may be gone before the town's panels are back,
    // and the next key or click is meant for the town.
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_QUEST_INTRODUCTION) && d.IsPanelVisible(PANEL_TOP_BAR); },
        Ceiling::PanelMs, after))
        << "continuing did not give the town back: " << play.LastFailure();
}

void CheckAQuarryBringsTheFirstQuest(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    // At least two values are needed, the campaign's state and the first quest's. A campaign state
    // of 0 proves that the quarry placed below is what starts it, not something earlier.
    const std::vector<int> waiting = QuestsLine(before);
    ASSERT_GE(waiting.size(), 2u) << "the state dump has no quests";
    ASSERT_EQ(0, waiting[0]) << "the campaign began before the town had a quarry: " << Joined(waiting);
    GameStateDump list;
    // The list dump is filled because the helper asks for one; nothing here reads it.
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
    // Index 2 is the second quest. The message counts quests from 0, so it names that one quest 1,
    // while the printed line at the end counts from 1.
    for (size_t i = 2; i < quests.size(); i++) {
        EXPECT_EQ(0, quests[i]) << "quest " << i - 1 << " came with the first: " << Joined(quests);
    }
    GameStateDump after;
    ContinueFromTheQuestPanel(play, offered, "Timber for the town", &after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The line is read again from the dump taken after Continue, since closing the panel must not
    // move the campaign on. A missing line gives -1 and fails the comparison.
    EXPECT_EQ(QUEST_SHOWN, QuestsLine(after).size() > 1 ? QuestsLine(after)[1] : -1)
        << "the first quest is no longer the current one: " << Joined(QuestsLine(after));
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    printf("[ quest ] the quarry brought quest 1 at frame %d (%.1f s played); quests %s\n", offered.Frame,
           (double)offered.PlayedSeconds, Joined(quests).c_str());
}

void CheckTheFirstQuestsBuildingCompletesIt(PlayThrough& play)
{
    // The lodge has two numbers that must not be mixed up: its row in the building table, which
    // PlaceAndBuild takes, and its entry in the production submenu, which the click path takes.
    // Both are looked up by key, so a reordered table does not break the check.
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
    // The lambda tells PlaceAndBuild how to begin the placing, here through the build menu. It
    // copies entry, and the ASSERT above has made sure that this is not negative.
    PlaceAndBuild(play, [entry](PlayThrough& p) { return StartThroughBuildMenu(p, "BTN_BUILD_PRODUCTION", entry); }, lodge, &placed, &built);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump offered;
    const bool shown = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> q = QuestsLine(d);
            // The panel alone would not tell which quest it offers, so the second quest's state at
            // index 2 is tested with it. The size test comes first to keep that index inside the
            // vector.
            return d.IsPanelVisible(PANEL_QUEST_INTRODUCTION) && q.size() >= 3 && q[2] == QUEST_SHOWN;
        },
        Ceiling::StepMs, &offered);
    ASSERT_TRUE(shown) << "the finished lodge brought no second quest: " << Joined(QuestsLine(offered)) << " "
                       << play.LastFailure();
    // The log counts quests from 0, so its "Quest 0" is the first quest, at index 1 of the
    // "Quests:" line.
    EXPECT_GE(play.WaitForLogLine("Quest 0 done: the building <WoodcuttersLodge> stands", Ceiling::CommandMs), 0)
        << "the lodge did not complete the first quest";
    const std::vector<int> quests = QuestsLine(offered);
    EXPECT_EQ(1, quests[0]) << "the campaign's state changed: " << Joined(quests);
    EXPECT_EQ(QUEST_DONE, quests[1]) << "the first quest is not done: " << Joined(quests);
    // Starts behind the second quest, which has just been offered. The quests after it must still
    // read 0, or the campaign has moved more than one quest ahead.
    for (size_t i = 3; i < quests.size(); i++) {
        EXPECT_EQ(0, quests[i]) << "quest " << i - 1 << " came with the second: " << Joined(quests);
    }
    GameStateDump after;
    ContinueFromTheQuestPanel(play, offered, "A place to meet", &after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    printf("[ quest ] the lodge completed quest 1 and brought quest 2 at frame %d (%.1f s played); quests %s\n",
           offered.Frame, (double)offered.PlayedSeconds, Joined(quests).c_str());
}

namespace {

const int PANEL_RESEARCH = 29;
const int PANEL_CAMPAIGN_MAP = 30;
const int PANEL_CAMPAIGN_QUEST = 38;
const char* const GATHERING_HALL_NAME = "Gathering hall";   // the English caption of the research

// The research whose name label reads the caption, from the window's controls; -1 without.
int ResearchBoxOf(const GameStateDump& dump, const std::string& caption)
{
    // Tries 64 box numbers and passes over the ones without a label, so a gap does not end the
    // search. The first match wins. The number found also names the box's sprite and identifies
    // the research in the "Research:" line.
    for (int i = 0; i < 64; i++) {
        const DumpedControl* name = dump.FindControl(PANEL_RESEARCH, "LAB_RESEARCH_BOX_NAME_" + std::to_string(i));
        if (name && name->Text == caption) {
            return i;
        }
    }
    return -1;
}

// Counts the label as field 0, so field 1 is the active research and field 4 the queued one. A
// line too short gives -2, which no box number equals.
int ResearchFieldOf(const GameStateDump& dump, size_t field)
{
    const std::vector<std::string> f = dump.Fields("Research:");
    return f.size() > field ? atoi(f[field].c_str()) : -2;
}

// Takes quests counted from 0: quest 2, the delivery, is read at index 3. A missing entry gives
// -1, so callers can compare without testing the size.
int QuestState(const GameStateDump& dump, int quest)
{
    const std::vector<int> q = QuestsLine(dump);
    return (size_t)quest + 1 < q.size() ? q[(size_t)quest + 1] : -1;
}


}   // namespace

void CheckTheResearchQuestOpensTheMapForADelivery(PlayThrough& play)
{
    // StockOf takes rows of the resource table, so both goods are looked up by key before anything
    // is clicked.
    const int stones = TableRowOfKey(L"Data\\Base\\Resources.mvds", "Stones");
    const int iron = TableRowOfKey(L"Data\\Base\\Resources.mvds", "Iron");
    ASSERT_GE(stones, 0);
    ASSERT_GE(iron, 0);
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    ASSERT_EQ(QUEST_SHOWN, QuestState(dump, 1)) << "the research quest is not the current one: " << Joined(QuestsLine(dump));

    // The gathering hall's research, chosen in the research window, runs on the days.
    ASSERT_TRUE(play.PressKey("r")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ResearchBoxOf(d, GATHERING_HALL_NAME) >= 0; },
                                  Ceiling::PanelMs, &dump))
        << "the research window did not open on its tree: " << play.LastFailure();
    const int hall = ResearchBoxOf(dump, GATHERING_HALL_NAME);
    ASSERT_TRUE(play.ClickControl(PANEL_RESEARCH, "SPR_RESEARCH_BOX_NOR_" + std::to_string(hall))) << play.LastFailure();
    // Either field counts, because the research may already have gone from queued to active by the
    // time the dump is taken.
    ASSERT_TRUE(play.WaitForState([hall](const GameStateDump& d) { return ResearchFieldOf(d, 4) == hall || ResearchFieldOf(d, 1) == hall; },
                                  Ceiling::PanelMs, &dump))
        << "the click did not queue research " << hall << ": " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_RESEARCH, "BTN_CLOSE")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    GameStateDump offered;
    const bool next = play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PANEL_QUEST_INTRODUCTION) && QuestState(d, 2) == QUEST_SHOWN; },
        Ceiling::LoadMs, &offered);
    // The speed goes back to the first before the wait's result is asserted, so a research that
    // did not finish does not leave the town at the fourth speed.
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(next) << "the research did not end the quest and bring the next: quests " << Joined(QuestsLine(offered))
                      << ", research active " << ResearchFieldOf(offered, 1) << " queued " << ResearchFieldOf(offered, 4);
    EXPECT_EQ(QUEST_DONE, QuestState(offered, 1)) << "the research quest is not done: " << Joined(QuestsLine(offered));
    GameStateDump after;
    ContinueFromTheQuestPanel(play, offered, "The town's guard", &after);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The map opens now that the research quest is done, with the delivery's panel beside it.
    ASSERT_TRUE(play.PressKey("n")) << play.LastFailure();
    GameStateDump map;
    // Both panels are waited for, because the accept button read below sits on the quest panel and
    // not on the map.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PANEL_CAMPAIGN_MAP) && d.IsPanelVisible(PANEL_CAMPAIGN_QUEST); },
        Ceiling::PanelMs, &map))
        << "the map key opened no campaign map with its quest panel: " << play.LastFailure();
    EXPECT_FALSE(map.IsPanelVisible(PANEL_TOP_BAR)) << "the map leaves the town's panels over it";
    EXPECT_TRUE(play.Screenshot(L"CampaignMap.png")) << play.LastFailure();
    const DumpedControl* accept = map.FindControl(PANEL_CAMPAIGN_QUEST, "BTN_ACCEPT");
    ASSERT_NE(nullptr, accept) << "the delivery's panel has no accept button";
    // A button that is shown but not enabled would take the click without a delivery, so this
    // stops first and prints the stock of both goods.
    ASSERT_EQ("enabled", accept->State) << "the town has not the goods the quest asks for: stones "
                                        << StockOf(map, stones) << ", iron " << StockOf(map, iron);
    ASSERT_TRUE(play.ClickControl(PANEL_CAMPAIGN_QUEST, "BTN_ACCEPT")) << play.LastFailure();
    GameStateDump delivered;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return QuestState(d, 2) == QUEST_DONE; }, Ceiling::PanelMs,
                                  &delivered))
        << "accepting did not complete the delivery: " << Joined(QuestsLine(delivered));
    // The map holds the town's time: the goods that left are the quest's alone.
    EXPECT_NEAR(StockOf(map, stones) - 10.0f, StockOf(delivered, stones), 0.01f) << "the quest's 10 stones did not leave";
    // Both stocks are compared with the map's dump from just before the click: 40 iron there must
    // read 35 afterwards, give or take 0.01 for the decimals.
    EXPECT_NEAR(StockOf(map, iron) - 5.0f, StockOf(delivered, iron), 0.01f) << "the quest's 5 iron did not leave";
    printf("[ quest ] the delivery took stones %.1f -> %.1f and iron %.1f -> %.1f\n", (double)StockOf(map, stones),
           (double)StockOf(delivered, stones), (double)StockOf(map, iron), (double)StockOf(delivered, iron));
    // This wait overwrites the delivered dump, so the stock comparisons have to stand above it.
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_CAMPAIGN_QUEST); },
                                  Ceiling::PanelMs, &delivered))
        << "the quest panel did not fade out after the delivery";
    ASSERT_TRUE(play.ClickControl(PANEL_CAMPAIGN_MAP, "BTN_CLOSE")) << play.LastFailure();
    // The closed map gives the town back, where the quest after the delivery is offered at
    // once (its panel hides the town's panels again until it is continued).
    GameStateDump last;
    // The map must be gone and the next quest's panel up. The top bar cannot be waited for here,
    // as that panel keeps it hidden.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_CAMPAIGN_MAP) && d.IsPanelVisible(PANEL_QUEST_INTRODUCTION); },
        Ceiling::PanelMs, &last))
        << "closing the map did not lead to the quest after the delivery: " << Joined(QuestsLine(last)) << " "
        << play.LastFailure();
    EXPECT_EQ(QUEST_SHOWN, QuestState(last, 3)) << Joined(QuestsLine(last));
    GameStateDump closed;
    // Nothing follows this call, so a fatal failure inside it needs no test here.
    ContinueFromTheQuestPanel(play, last, "Houses of stone", &closed);
}
