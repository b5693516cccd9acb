#include "PlayThroughNatureChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// The "Stone:" lines of the dump: where each stone in view falls on the back buffer and
// half its size there.
struct StoneOnScreen {
    float X = 0.0f, Y = 0.0f, Radius = 0.0f;
};

std::vector<StoneOnScreen> StonesOnScreen(const GameStateDump& dump)
{
    std::vector<StoneOnScreen> stones;
    for (const std::string& line : dump.Lines) {
        StoneOnScreen s;
        if (sscanf(line.c_str(), "Stone:\t%f\t%f\t%f", &s.X, &s.Y, &s.Radius) == 3) {
            stones.push_back(s);
        }
    }
    return stones;
}

// How many of the stones in view stand out from the ground beside them: the share of
// their box unlike the colour of the ground beside is well above the ground's own. The
// dump's back buffer is the picture (the window fills the screen).
int StonesStandingOut(const ScreenImage& image, const std::vector<StoneOnScreen>& stones, int* sizable)
{
    int out = 0;
    *sizable = 0;
    for (const StoneOnScreen& s : stones) {
        const int half = (int)std::max(s.Radius, 6.0f);
        const int x = (int)s.X - half, y = (int)s.Y - half, w = 2 * half;
        if (s.Radius < 4.0f || y < 40 || x < 0 || x + w > image.Width || y + w > image.Height) {
            continue;
        }
        (*sizable)++;
        const int besideX = x + w * 2 + w <= image.Width ? x + w * 2 : x - w * 2;
        float ground[3];
        image.MeanColour(besideX, y, w, w, ground);
        const float stone = image.UnlikeShare(x, y, w, w, ground, 40);
        const float bare = image.UnlikeShare(besideX, y, w, w, ground, 40);
        out += stone > bare + 0.1f ? 1 : 0;
    }
    return out;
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
    GameStateDump withStumps;
    ASSERT_TRUE(play.Dump(&withStumps)) << play.LastFailure();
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
    // The stones on the hill, with no crown in front of them: most stand out from the
    // ground where the dump puts them.
    const std::vector<StoneOnScreen> stones = StonesOnScreen(withStumps);
    int sizable = 0;
    const int standing = StonesStandingOut(stumps, stones, &sizable);
    EXPECT_GE(sizable, 3) << "too few stones in view on the hill: " << stones.size() << " listed";
    EXPECT_GE(standing * 2, sizable) << "only " << standing << " of " << sizable
                                     << " stones in view stand out from the ground where they are";
    printf("[ stones ] %d of %d stones in view stand out from the ground\n", standing, sizable);
    printf("[ forest ] view changed by itself %.4f, by the trees' look %.4f, after the second press %.4f\n", still,
           crowns, restored);
}
