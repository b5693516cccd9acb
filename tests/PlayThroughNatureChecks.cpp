#include "PlayThroughNatureChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The numbers of the dump line that starts with the key, or false when there is none.
bool DumpNumbers(const GameStateDump& dump, const std::string& key, int* values, int count)
{
    for (const std::string& line : dump.Lines) {
        if (line.rfind(key + "\t", 0) != 0) {
            continue;
        }
        const char* at = line.c_str() + key.size();
        for (int i = 0; i < count; i++) {
            int used = 0;
            if (sscanf(at, "%d%n", &values[i], &used) != 1) {
                return false;
            }
            at += used;
        }
        return true;
    }
    return false;
}

}   // namespace

void CheckNatureInGame(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    int foliage[3] = {};                       // instances, sorts drawn, instances drawn
    ASSERT_TRUE(DumpNumbers(dump, "Foliage:", foliage, 3)) << "the state dump has no Foliage line";
    // The sample map's file holds some 13,000 instances of six sorts.
    EXPECT_GT(foliage[0], 10000) << "the map's FoliageData.fol was not read";
    EXPECT_GE(foliage[1], 1) << "no foliage sort was drawn in view of the town";
    EXPECT_GT(foliage[2], 0) << "no foliage instance was drawn";

    int nature[5] = {};                        // trees, their ages, stones, forest plants, empty spots
    ASSERT_TRUE(DumpNumbers(dump, "Nature:", nature, 5)) << "the state dump has no Nature line";
    EXPECT_GT(nature[0], 100) << "the data map seeded no forest";
    EXPECT_GT(nature[1], 0) << "the trees have no age";
    EXPECT_GT(nature[2], 0) << "the data map seeded no stones";
    EXPECT_GT(nature[3], 0) << "the map's forest plant file gave no plants";

    int fields[3] = {};                        // universal fields, their sectors, their object records
    ASSERT_TRUE(DumpNumbers(dump, "Fields:", fields, 3)) << "the state dump has no Fields line";
    EXPECT_EQ(1, fields[0]) << "the map's boulder field was not made from its level block";
    EXPECT_EQ(3, fields[1]) << "the boulder field's data file gave no sectors";
    EXPECT_EQ(60, fields[2]) << "the boulder field's data file gave no rocks";
}
