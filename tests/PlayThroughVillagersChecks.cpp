#include "PlayThroughVillagersChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <sstream>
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
    bool created = false;
    for (const std::string& line : log) {
        created = created || line.rfind("CreateStartingVillagers: 10 villagers at ", 0) == 0;
    }
    EXPECT_TRUE(created) << "the new game did not create its starting villagers";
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
    EXPECT_EQ(10, count) << "no villagers in the state dump";
    EXPECT_EQ(10, listed);
    EXPECT_EQ(10, bodies) << "the starting villagers have no models";
    EXPECT_EQ(0, shown) << "villagers inside a building are drawn";
}
