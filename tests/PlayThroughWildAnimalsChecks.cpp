/*
 * Reads tab-separated lines out of the running game's state dumps and tests them with gtest. The
 * animal check turns two dumps into maps keyed by actor id, so an animal is compared with itself
 * whatever the order of the lines; the sun check needs one dump and keeps no state. A failed
 * ASSERT leaves only the function it stands in, so a caller that must stop has to ask gtest for
 * the fatal failure.
 */
#include "PlayThroughWildAnimalsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An empty line gives an empty vector, so callers test the size before reading f[0]. Empty fields
// between two tabs are kept, which holds the later indexes in place.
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

struct DumpedAnimal {
    float X = 0.0f, Z = 0.0f;
    int   State = -1;
};

struct DumpedWildLife {
    // -1 stays when the dump has no "WildAnimals:" line, so the checks for more than 0 fail on a
    // missing line as well as on a zero.
    int Count = -1, Lairs = -1;
    std::map<int, DumpedAnimal> Animals;       // by actor id
};

DumpedWildLife WildLifeOf(const GameStateDump& dump)
{
    DumpedWildLife life;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 4 && f[0] == "WildAnimals:") {
            life.Count = std::stoi(f[1]);
            life.Lairs = std::stoi(f[2]);
        } else if (f.size() >= 7 && f[0] == "WildAnimal:") {
            DumpedAnimal a;
            a.X = std::stof(f[3]);
            a.Z = std::stof(f[4]);
            a.State = std::stoi(f[5]);
            // A repeated id overwrites the earlier entry.
            life.Animals[std::stoi(f[1])] = a;
        }
    }
    return life;
}

} // namespace

/*
================
CheckWildAnimalsMoveInGame

An animal rests 5 to 6 seconds between two walks, so over eight seconds of play at
least one of the map's animals walks: the dumps are watched until one has (eight seconds
by the game's clock at most); the frames between the dumps show the game ran.
================
*/
void CheckWildAnimalsMoveInGame(PlayThrough& play)
{
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    const DumpedWildLife before = WildLifeOf(first);
    ASSERT_GT(before.Lairs, 0) << "the map has no lairs";
    ASSERT_GT(before.Count, 0) << "the map's lairs have no animals";
    ASSERT_FALSE(before.Animals.empty());
    const auto anyWalked = [&](const GameStateDump& d) {
        for (const auto& [id, a] : WildLifeOf(d).Animals) {
            const auto it = before.Animals.find(id);
            // Only ids known from the first dump count, so a newcomer is no walk. The distance is
            // straight-line: 0.4 along both axes gives about 0.57 and counts, 0.3 along both gives
            // about 0.42 and does not.
            if (it != before.Animals.end() && std::hypot(a.X - it->second.X, a.Z - it->second.Z) > 0.5f) {
                return true;
            }
        }
        return false;
    };
    GameStateDump second;
    // The wait also succeeds when the eight seconds pass without a walk, so the moved count below
    // has to decide.
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return d.PlayedSeconds >= first.PlayedSeconds + 8.0f || anyWalked(d); },
        Ceiling::StartUpMs, &second))
        << play.LastFailure();
    printf("[ wild animals ] %.1f s of play, %d frames\n", (double)(second.PlayedSeconds - first.PlayedSeconds),
           second.Frame - first.Frame);
    EXPECT_GT(second.Frame, first.Frame) << "no frame ran between the two dumps";
    const DumpedWildLife after = WildLifeOf(second);
    int matched = 0, moved = 0;
    float farthest = 0.0f;
    for (const auto& [id, a] : before.Animals) {
        const auto it = after.Animals.find(id);
        if (it == after.Animals.end()) {
            // An animal gone from the second dump is skipped, not failed; the matched count
            // catches the case where all are gone.
            continue;
        }
        matched++;
        const float d = std::hypot(it->second.X - a.X, it->second.Z - a.Z);
        farthest = d > farthest ? d : farthest;
        moved += d > 0.5f ? 1 : 0;
        EXPECT_TRUE(it->second.X > -576.0f && it->second.X < 448.0f && it->second.Z > -576.0f && it->second.Z < 448.0f)
            << "animal " << id << " left the map";
    }
    EXPECT_GT(matched, 0) << "none of the animals of the first dump is in the second";
    EXPECT_GT(moved, 0) << "no wild animal moved in eight seconds (farthest " << farthest << ")";
}

void CheckSunsShownInGame(PlayThrough& play, bool requireShown)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    // -1 tells a missing "Suns:" line from one that reports zero suns.
    int shown = -1, drawn = -1, firing = -1;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 4 && f[0] == "Suns:") {
            shown = std::stoi(f[1]);
            drawn = std::stoi(f[2]);
            firing = std::stoi(f[3]);
        }
    }
    ASSERT_GE(shown, 0) << "the state dump has no Suns: line";
    EXPECT_EQ(shown, drawn) << "a sun the ambient shows has no model drawn";
    // One shown sun allows up to two firing flares; with none shown, none may fire.
    EXPECT_LE(firing, 2 * shown) << "more flares fire than the shown suns have";
    // Without requireShown, a line of three zeros passes.
    if (requireShown) {
        EXPECT_GT(shown, 0) << "the map's clear-sky ambient shows no sun";
    }
}
