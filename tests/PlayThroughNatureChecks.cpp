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

const int PANEL_POPUP = 51;
const DWORD StepMs = 60000;

// The share of the view (below the window's title bar) that differs between two pictures.
float ViewChange(const ScreenImage& a, const ScreenImage& b)
{
    return a.ChangedShare(b, 0, 40, 1920, 1040);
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

void CheckForestDrawnInGame(PlayThrough& play)
{
    // The town-centre question holds the keys; the back key closes it, as a player does.
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    if (dump.IsPanelVisible(PANEL_POPUP)) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_POPUP); }, StepMs))
            << play.LastFailure();
    }
    // The pointer rests in the middle, away from the scrolling edges.
    ASSERT_TRUE(play.MovePointerTo(960.0f, 540.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();

    ScreenImage full, fullAgain, stumps, back;
    ASSERT_TRUE(play.ScreenshotImage(L"Forest1.png", &full)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest2.png", &fullAgain)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("F2")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest3.png", &stumps)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("F2")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest4.png", &back)) << play.LastFailure();

    const float still = ViewChange(full, fullAgain);
    const float crowns = ViewChange(full, stumps);
    const float restored = ViewChange(full, back);
    EXPECT_GT(crowns, 0.02f) << "the trees' look key changed little of the view: no forest is drawn on the hill";
    EXPECT_GT(crowns, 4.0f * still) << "the view changes as much by itself (" << still << ") as by the key ("
                                    << crowns << ")";
    EXPECT_LT(restored, crowns * 0.5f) << "the second press did not bring the trees back: " << restored << " of "
                                       << crowns;
    printf("[ forest ] view changed by itself %.4f, by the trees' look %.4f, after the second press %.4f\n", still,
           crowns, restored);
}
