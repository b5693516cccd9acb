#include "PlayThroughPlayerToolsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_CLEAR_TOOLS = 11;
const int AREA_DEMOLISH = 5;

// "PlayerTools:" selected building index, area mode, area drag, marked trees and stones.
bool PlayerToolsLine(const GameStateDump& dump, int values[4])
{
    const std::vector<std::string> f = dump.Fields("PlayerTools:");
    if (f.size() < 5) {
        return false;
    }
    for (int i = 0; i < 4; i++) {
        values[i] = atoi(f[(size_t)i + 1].c_str());
    }
    return true;
}

int BuildingCount(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Buildings:");
    return f.size() >= 2 ? atoi(f[1].c_str()) : -1;
}

}   // namespace

void CheckSelectAndDemolishBuilding(PlayThrough& play, float x, float y)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const int before = BuildingCount(dump);
    ASSERT_GE(before, 1) << "no building to select";

    ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            int t[4] = {};
            return PlayerToolsLine(d, t) && t[0] >= 0;
        },
        15000, &dump))
        << "the click selected no building: " << play.LastFailure();
    int tools[4] = {};
    ASSERT_TRUE(PlayerToolsLine(dump, tools));
    EXPECT_EQ(0, tools[1]) << "the area tool was on before it was chosen";

    ASSERT_TRUE(play.ClickControl(PANEL_CLEAR_TOOLS, "BTN_DEMOLISH")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            int t[4] = {};
            return PlayerToolsLine(d, t) && t[1] == AREA_DEMOLISH;
        },
        15000, &dump))
        << "the demolish tool did not start: " << play.LastFailure();

    ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([before](const GameStateDump& d) { return BuildingCount(d) == before - 1; }, 30000,
                                  &dump))
        << "the building was not demolished: " << play.LastFailure();
    ASSERT_TRUE(PlayerToolsLine(dump, tools));
    EXPECT_EQ(-1, tools[0]) << "the demolished building is still selected";
    EXPECT_EQ(AREA_DEMOLISH, tools[1]) << "the area tool stays on after a demolition";
    EXPECT_EQ(0, tools[2]) << "the drag did not end on release";
}
