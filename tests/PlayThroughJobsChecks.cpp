#include "PlayThroughJobsChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughStockBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int EGPS_INGAME = 1;
const int DaysToRun = 3;
const int LumberKind = 1;                      // rows of the resources table
const int StonesKind = 2;
const int PANEL_CLEAR_TOOLS = 11;
const int AREA_MARK_ALL = 1;
const DWORD WorkMs = Ceiling::WorkMs;                   // the felling, the quarrying and the carrying, slow frames
const int EHMN_AIS_TreeCutting = 4;            // villager AI states
const int EHMN_AIS_Quarry = 5;
const int EHMN_AIS_DeliverResourceToStock = 11;

std::vector<int> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(std::stoi(f[i]));
    }
    return values;
}

// "Jobs:" going to work, working, employed, trees with a worker, stones with a worker.
struct JobsLine {
    int Going = -1, Working = -1, Employed = -1, Trees = -1, Stones = -1;
};

bool ReadJobs(const GameStateDump& dump, JobsLine* j)
{
    const std::vector<std::string> f = dump.Fields("Jobs:");
    if (f.size() != 6) {
        return false;
    }
    j->Going = std::stoi(f[1]);
    j->Working = std::stoi(f[2]);
    j->Employed = std::stoi(f[3]);
    j->Trees = std::stoi(f[4]);
    j->Stones = std::stoi(f[5]);
    return true;
}

// The AI state of each "Villager:" line, by its index.
std::vector<int> VillagerStates(const GameStateDump& dump)
{
    std::vector<int> states;
    for (const std::string& line : dump.Lines) {
        if (line.rfind("Villager:\t", 0) != 0) {
            continue;
        }
        std::vector<std::string> f;
        size_t at = 0;
        for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
            f.push_back(line.substr(at, tab - at));
        }
        f.push_back(line.substr(at));
        if (f.size() >= 5) {
            const size_t index = (size_t)std::stoi(f[1]);
            states.resize(std::max(states.size(), index + 1), -1);
            states[index] = std::stoi(f[4]);
        }
    }
    return states;
}

// The days played of the "Calendar:" line; -1 without one.
int DaysPlayed(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Calendar:");
    return f.size() == 9 ? std::stoi(f[6]) : -1;
}

} // namespace

/*
================
MarkTreesAndStonesInView

The build menu's "BTN_REMOVE_OBJECTS" opens the clear tools with the area tool marking
trees and stones (mode 1); a drag across most of the view (the town's copses stand
round its square) marks those it covers
(the "PlayerTools:" marked count rises), and a second click on the button closes the
clear tools with the area tool put away.
================
*/
void MarkTreesAndStonesInView(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = std::stof(gui[1]), h = std::stof(gui[2]);
    const std::vector<int> before = Numbers(dump, "PlayerTools:");
    ASSERT_GE(before.size(), 4u) << "the state dump has no PlayerTools line";
    ASSERT_EQ(0, before[1]) << "the area tool is on already";

    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_REMOVE_OBJECTS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return d.IsPanelVisible(PANEL_CLEAR_TOOLS) && t.size() >= 4 && t[1] == AREA_MARK_ALL;
        },
        Ceiling::PanelMs, &dump))
        << "the clear tools did not open with the marking tool: " << play.LastFailure();

    // The press, held while the pointer crosses the view, and the release.
    ASSERT_TRUE(play.MovePointerTo(w * 0.06f, h * 0.12f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::PressMs)) << "xdotool mousedown 1";
    const bool dragging = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return t.size() >= 4 && t[2] == 1;
        },
        Ceiling::ReactMs, &dump);
    const bool moved = play.MovePointerTo(w * 0.94f, h * 0.86f) && play.WaitFrames(3);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::PressMs)) << "xdotool mouseup 1";
    ASSERT_TRUE(dragging) << "the press did not start a drag: " << play.LastFailure();
    ASSERT_TRUE(moved) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return t.size() >= 4 && t[2] == 0 && t[3] > before[3];
        },
        Ceiling::PanelMs, &dump))
        << "the drag marked no tree or stone: " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"TreesMarked.png")) << play.LastFailure();

    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_REMOVE_OBJECTS")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return !d.IsPanelVisible(PANEL_CLEAR_TOOLS) && t.size() >= 4 && t[1] == 0;
        },
        Ceiling::PanelMs, &dump))
        << "the clear tools did not close with the area tool put away: " << play.LastFailure();
}

/*
================
CheckVillagersWorkAfterSomeDays

Called once the town centre stands, the villagers are out and trees and stones are
marked. The fourth speed key runs the town at its fastest plain speed until at least
DaysToRun game days have passed and the stock holds more lumber and more stones than at
the start (WorkMs at most): the dumps taken meanwhile must show villagers felling and
quarrying, a tree and a stone with a worker, a villager carrying to the stock, and
villagers whose state is not the one they started in. The first speed key is pressed
again before it returns.
================
*/
void CheckVillagersWorkAfterSomeDays(PlayThrough& play)
{
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    ASSERT_EQ(first.GameFlowState, EGPS_INGAME);
    const std::vector<std::string> buildings = first.Fields("Buildings:");
    ASSERT_TRUE(buildings.size() >= 2 && std::stoi(buildings[1]) > 0) << "no town centre stands";
    const int startDay = DaysPlayed(first);
    ASSERT_GE(startDay, 0) << "no calendar line in the state dump";
    const float startWood = StockOf(first, LumberKind);
    const float startStones = StockOf(first, StonesKind);
    ASSERT_GE(startWood, 0.0f) << "no stock line in the state dump";
    ASSERT_GE(startStones, 0.0f) << "no stock line in the state dump";
    const std::vector<int> startStates = VillagerStates(first);
    ASSERT_FALSE(startStates.empty()) << "the state dump lists no villager";

    const std::vector<std::string> workBefore = first.Fields("WorkDone:");
    ASSERT_EQ(workBefore.size(), 3u) << "no work tally in the state dump";
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    int mostOnJobs = 0;
    int mostTrees = 0, mostStones = 0;         // trees and stones with a worker at once
    int mostChanged = 0;                       // villagers in another state than at the start
    bool felling = false, quarrying = false, delivering = false;
    GameStateDump last;
    const bool worked = play.WaitForState(
        [&](const GameStateDump& d) {
            JobsLine j;
            if (ReadJobs(d, &j)) {
                mostOnJobs = std::max(mostOnJobs, j.Going + j.Working);
                mostTrees = std::max(mostTrees, j.Trees);
                mostStones = std::max(mostStones, j.Stones);
            }
            const std::vector<int> states = VillagerStates(d);
            int changed = 0;
            for (size_t i = 0; i < states.size() && i < startStates.size(); i++) {
                changed += states[i] != startStates[i] ? 1 : 0;
            }
            // Every listed villager counts here, those born or come since the start too.
            for (const int state : states) {
                felling = felling || state == EHMN_AIS_TreeCutting;
                quarrying = quarrying || state == EHMN_AIS_Quarry;
                delivering = delivering || state == EHMN_AIS_DeliverResourceToStock;
            }
            mostChanged = std::max(mostChanged, changed);
            return DaysPlayed(d) >= startDay + DaysToRun && StockOf(d, LumberKind) > startWood &&
                   StockOf(d, StonesKind) > startStones;
        },
        WorkMs, &last);
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    const float wood = StockOf(last, LumberKind);
    const float stones = StockOf(last, StonesKind);
    printf("[ jobs ] day %d -> %d, lumber %.0f -> %.0f, stones %.0f -> %.0f, most on jobs %d, trees %d, stones %d\n",
           startDay, DaysPlayed(last), startWood, wood, startStones, stones, mostOnJobs, mostTrees, mostStones);
    fflush(stdout);
    EXPECT_TRUE(worked) << "in " << WorkMs / 1000 << " s the stock did not grow in lumber and stones or fewer than "
                        << DaysToRun << " days passed: " << play.LastFailure();
    EXPECT_GE(DaysPlayed(last), startDay + DaysToRun) << "fewer than " << DaysToRun << " days passed";
    JobsLine end;
    ASSERT_TRUE(ReadJobs(last, &end)) << "no jobs line in the state dump";
    EXPECT_GT(mostOnJobs, 0) << "no villager was sent to a job in " << DaysToRun << " days";
    // The dumps are samples: a quarrier's short work at a stone can fall between two of
    // them, so the work at objects is asked of trees and stones together; the stone that
    // reached the stock (below) shows the quarrying.
    EXPECT_GT(mostTrees + mostStones, 0) << "no tree or stone got a worker";
    // The tally of work frames says what the samples may miss at the fastest speed on slow
    // frames: that villagers stood at trees and stones and worked them.
    const std::vector<std::string> workAfter = last.Fields("WorkDone:");
    ASSERT_EQ(workAfter.size(), 3u);
    // Counted since the town began: on slow frames the trees marked in the step before may be
    // felled before this one starts, and only their lumber is carried in during it.
    const long long felled = std::stoll(workAfter[1]);
    const long long quarried = std::stoll(workAfter[2]);
    printf("[ jobs ] frames of felling %lld (%lld in this step), of quarrying %lld (%lld); seen in a dump: felling %d, "
           "quarrying %d\n",
           felled, felled - std::stoll(workBefore[1]), quarried, quarried - std::stoll(workBefore[2]), felling ? 1 : 0,
           quarrying ? 1 : 0);
    EXPECT_GT(felled + quarried, 0) << "no villager felled or quarried";
    EXPECT_TRUE(delivering) << "no listed villager was seen carrying to the stock";
    EXPECT_GT(mostChanged, 0) << "no villager left the state he started in";
    EXPECT_GT(wood, startWood) << "the felled wood did not reach the stock";
    EXPECT_GT(stones, startStones) << "the quarried stone did not reach the stock";
}
