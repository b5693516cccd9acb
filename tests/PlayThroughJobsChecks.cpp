#include "PlayThroughJobsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int EGPS_INGAME = 1;
const int DaysToRun = 3;
const int LumberKind = 1;                      // rows of the resources table
const int StonesKind = 2;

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

// The days played of the "Calendar:" line; -1 without one.
int DaysPlayed(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Calendar:");
    return f.size() == 9 ? std::stoi(f[6]) : -1;
}

// A kind's quantity of the "Stock:" line (kind count, storage, piles, then the kinds).
float StockOf(const GameStateDump& dump, int kind)
{
    const std::vector<std::string> f = dump.Fields("Stock:");
    return (size_t)(4 + kind) < f.size() ? std::stof(f[(size_t)(4 + kind)]) : -1.0f;
}

} // namespace

/*
================
CheckVillagersWorkAfterSomeDays

Called once a town centre stands (its site marks the trees and stones of its footprint
for clearing) and the villagers are out. The fourth speed key runs the town at its
fastest plain speed; the dumps taken while DaysToRun game days pass must show villagers
walking to or doing a job and a tree or stone with its worker, and at the end the stock
holds more lumber and stones together than at the start. The first speed key is pressed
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

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    int mostOnJobs = 0;
    int mostWorked = 0;                        // trees and stones with a worker at once
    GameStateDump last;
    const bool daysPassed = play.WaitForState(
        [&](const GameStateDump& d) {
            JobsLine j;
            if (ReadJobs(d, &j)) {
                mostOnJobs = std::max(mostOnJobs, j.Going + j.Working);
                mostWorked = std::max(mostWorked, j.Trees + j.Stones);
            }
            return DaysPlayed(d) >= startDay + DaysToRun;
        },
        180000, &last);
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(daysPassed) << "fewer than " << DaysToRun << " days passed: " << play.LastFailure();
    JobsLine end;
    ASSERT_TRUE(ReadJobs(last, &end)) << "no jobs line in the state dump";
    EXPECT_GT(mostOnJobs, 0) << "no villager was sent to a job in " << DaysToRun << " days";
    EXPECT_GT(mostWorked, 0) << "no tree or stone got a worker";
    const float wood = StockOf(last, LumberKind);
    const float stones = StockOf(last, StonesKind);
    EXPECT_GT(wood + stones, startWood + startStones)
        << "lumber " << startWood << " -> " << wood << ", stones " << startStones << " -> " << stones;
}
