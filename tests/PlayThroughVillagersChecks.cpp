#include "PlayThroughVillagersChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

} // namespace

/*
================
CheckVillagersInNewGame

A new town starts with its villagers: the log names them at the start position, and the
state dump lists every one with a name-table life (a position on the map, an AI state
and a path status). They wait inside until the town centre stands. Each has a body from
the villager model table, which its own update keeps hidden while it is inside.
================
*/
void CheckVillagersInNewGame(PlayThrough& play)
{
    const std::vector<std::string> log = play.Log();
    // The settlers follow the new game's starting population; the first month may bring
    // the founding couples on top.
    int settlers = -1;
    const std::string created = "CreateStartingVillagers: ";
    for (const std::string& line : log) {
        if (line.rfind(created, 0) == 0 && line.find(" villagers at ") != std::string::npos) {
            settlers = std::stoi(line.substr(created.size()));
        }
    }
    EXPECT_GE(settlers, 6) << "the new game did not create its starting villagers";
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    int count = -1;
    int listed = 0;
    int bodies = -1;
    int shown = -1;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 4 && f[0] == "Villagers:") {
            count = std::stoi(f[1]);
        } else if (f.size() >= 4 && f[0] == "VillagerBodies:") {
            bodies = std::stoi(f[1]);
            shown = std::stoi(f[2]);
        } else if (f.size() >= 7 && f[0] == "Villager:") {
            listed++;
            const float x = std::stof(f[2]);
            const float z = std::stof(f[3]);
            EXPECT_TRUE(x > -576.0f && x < 448.0f && z > -576.0f && z < 448.0f) << line;
            EXPECT_LE(std::stoi(f[5]), 4) << line;        // a path status
            EXPECT_EQ("1", f[6]) << "starting villagers wait inside: " << line;
        }
    }
    EXPECT_GE(count, settlers) << "no villagers in the state dump";
    EXPECT_EQ(std::min(count, 64), listed);   // the dump lists the first 64
    EXPECT_EQ(count, bodies) << "the starting villagers have no models";
    EXPECT_EQ(0, shown) << "villagers inside a building are drawn";
}

namespace {

struct DumpedVillager {
    float       X = 0.0f, Z = 0.0f;
    int         Inside = 1;
    int         ClipMissing = 1;
    std::string Clip;
};

std::vector<DumpedVillager> VillagerLines(const GameStateDump& dump)
{
    std::vector<DumpedVillager> villagers;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 7 && f[0] == "Villager:") {
            DumpedVillager v;
            v.X = std::stof(f[2]);
            v.Z = std::stof(f[3]);
            v.Inside = std::stoi(f[6]);
            if (f.size() >= 9) {
                v.ClipMissing = std::stoi(f[7]);
                v.Clip = f[8];
            }
            villagers.push_back(v);
        }
    }
    return villagers;
}

// A count of the dump's "VillagerPaths:" line by its name ("graph", "cache", "around",
// ...); -1 without the line.
int PathSourceCount(const GameStateDump& dump, const std::string& name)
{
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.empty() || f[0] != "VillagerPaths:") {
            continue;
        }
        for (size_t i = 1; i < f.size(); i++) {
            if (f[i].rfind(name + "=", 0) == 0) {
                return std::stoi(f[i].substr(name.size() + 1));
            }
        }
    }
    return -1;
}

std::string PathCountsLine(const GameStateDump& dump)
{
    for (const std::string& line : dump.Lines) {
        if (line.rfind("VillagerPaths:", 0) == 0) {
            return line;
        }
    }
    return "(no VillagerPaths line)";
}

// Villagers whose last path came from the graph or its cache.
int OnGraph(const GameStateDump& dump)
{
    int count = 0;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 11 && f[0] == "Villager:" && (f[9] == "graph" || f[9] == "cache")) {
            count++;
        }
    }
    return count;
}

// The villagers of the later dump that stand outside more than a step from where the
// earlier dump saw them.
int MovedOutside(const std::vector<DumpedVillager>& before, const std::vector<DumpedVillager>& after)
{
    int moved = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); i++) {
        const float dx = after[i].X - before[i].X, dz = after[i].Z - before[i].Z;
        moved += after[i].Inside == 0 && dx * dx + dz * dz > 0.25f ? 1 : 0;
    }
    return moved;
}

// The villagers of the dump that stand outside and play the walk clip of their model.
int WalkingOutside(const std::vector<DumpedVillager>& villagers)
{
    int walking = 0;
    for (const DumpedVillager& v : villagers) {
        walking += v.Inside == 0 && v.ClipMissing == 0 && v.Clip == "Walk1" ? 1 : 0;
    }
    return walking;
}

} // namespace

/*
================
CheckVillagersWalkAfterTownCentre

Once the town centre stands the villagers come out and choose where to go; each asks the
humans-paths thread for a path over the map's navigation points. A new town waits with
its time stopped until the player starts it: the first speed key (x1) does. Two dumps a
few seconds apart then show villagers outside at new places, a dump shows a villager
outside on its model's walk clip, and the thread's log line shows requests of this town
served with a path found.
================
*/
void CheckVillagersWalkAfterTownCentre(PlayThrough& play)
{
    int from = 0;
    const std::vector<std::string> earlier = play.Log();
    for (size_t i = 0; i < earlier.size(); i++) {
        from = earlier[i].rfind("CreateStartingVillagers: ", 0) == 0 ? (int)i : from;
    }
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    const std::vector<DumpedVillager> before = VillagerLines(first);
    ASSERT_FALSE(before.empty()) << "no villager lines in the state dump";
    GameStateDump later;
    const bool walked = play.WaitForState(
        [&](const GameStateDump& d) { return MovedOutside(before, VillagerLines(d)) > 0; }, Ceiling::MoveMs, &later);
    EXPECT_TRUE(walked) << "no villager walked after the town centre was placed: " << play.LastFailure();
    // While they go, their models play the walk clip (a clip the model lacked would leave
    // its name with the missing flag set).
    GameStateDump stepping;
    const bool clip = play.WaitForState([&](const GameStateDump& d) { return WalkingOutside(VillagerLines(d)) > 0; },
                                        Ceiling::ReactMs, &stepping);
    EXPECT_TRUE(clip) << "no villager outside plays its model's walk clip: " << play.LastFailure();

    const int served = play.WaitForLogLine("HumanPaths: ", Ceiling::ReactMs, from, true);
    ASSERT_GE(served, 0) << "the humans-paths thread served no path request";
    int withPath = 0;
    const std::vector<std::string> log = play.Log();
    for (size_t i = (size_t)served; i < log.size(); i++) {
        int count = 0, noLink = 0;
        if (sscanf(log[i].c_str(), "HumanPaths: %d path requests served, %d without a link", &count, &noLink) == 2) {
            withPath += count - noLink;
        }
    }
    EXPECT_GT(withPath, 0) << "every path request was served without a link";

    // Their walks between the hall, the copses and the sites follow the town's graph: the
    // dump counts searches the graph (or its cache) answered, and a villager shows one.
    GameStateDump onGraph;
    const bool graph = play.WaitForState(
        [](const GameStateDump& d) { return PathSourceCount(d, "graph") + PathSourceCount(d, "cache") > 0 && OnGraph(d) > 0; },
        Ceiling::MoveMs, &onGraph);
    EXPECT_TRUE(graph) << "no villager walks a path of the navigation graph: " << PathCountsLine(onGraph) << " "
                       << play.LastFailure();
}
