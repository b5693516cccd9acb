#include "PlayThroughPlayerToolsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int BUILDING_DONE = 8;
const int ROAD_DIRT_BIT = 0x2;

std::vector<int> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

bool IsHouseKind(int kind)
{
    return (kind >= 0 && kind <= 4) || kind == 84;
}

// A short right click where the cursor stands: the game update's cancel of the tool. The
// button is held over a few frames, so that a slow frame cannot miss it.
bool RightClick(PlayThrough& play)
{
    return play.HoldDown("mousedown 3", "mouseup 3");
}

}   // namespace

void CheckHouseAndRoadPlacement(PlayThrough& play, const PlayerToolStarter& startTool)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<int> buildingsBefore = Numbers(dump, "Buildings:");
    ASSERT_GE(buildingsBefore.size(), 4u) << "the state dump has no Buildings line";
    const int countBefore = buildingsBefore[0];

    // The house: the building tool on a house kind, then a click on free ground.
    ASSERT_TRUE(startTool(play, "house")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> b = Numbers(d, "Buildings:");
            return b.size() >= 4 && b[1] == 1 && IsHouseKind(b[2]);
        },
        30000, &dump))
        << "the building tool did not start on a house: " << play.LastFailure();
    const int houseKind = Numbers(dump, "Buildings:")[2];
    const float spots[][2] = { { 0.3f, 0.6f }, { 0.7f, 0.6f }, { 0.3f, 0.4f }, { 0.7f, 0.4f }, { 0.5f, 0.8f } };
    bool placed = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();   // the ghost follows the cursor first
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<int> b = Numbers(d, "Buildings:");
                return !b.empty() && b[0] == countBefore + 1;
            },
            10000, &dump);
        if (placed) {
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the house: " << play.LastFailure();
    const std::vector<int> house = Numbers(dump, "LastBuilding:");
    ASSERT_GE(house.size(), 6u) << "the state dump has no LastBuilding line";
    EXPECT_EQ(houseKind, house[0]) << "the house is of the kind the tool placed";
    EXPECT_NE(BUILDING_DONE, house[1]) << "a house starts as a site, not complete";
    EXPECT_EQ(0, house[5]) << "a site at stage 0 keeps its model hidden until it is built up";
    EXPECT_EQ(1, Numbers(dump, "Buildings:")[1]) << "the tool stays on for the next house";
    ASSERT_TRUE(play.Screenshot(L"HousePlaced.png")) << play.LastFailure();
    ASSERT_TRUE(RightClick(play)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> b = Numbers(d, "Buildings:");
            return b.size() >= 2 && b[1] == 0;
        },
        10000, &dump))
        << "a right click did not put the building tool away: " << play.LastFailure();
    EXPECT_EQ(countBefore + 1, Numbers(dump, "Buildings:")[0]) << "the cancel built nothing more";

    // The road: the dirt road tool, then a drag across the view.
    const std::vector<int> roadsBefore = Numbers(dump, "Roads:");
    ASSERT_GE(roadsBefore.size(), 4u) << "the state dump has no Roads line";
    EXPECT_EQ(0, roadsBefore[0]) << "the town has no road before the check";
    ASSERT_TRUE(startTool(play, "road")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> r = Numbers(d, "Roads:");
            return r.size() >= 4 && r[1] == 1 && r[2] == 0;
        },
        30000, &dump))
        << "the dirt road tool did not start: " << play.LastFailure();
    const float drags[][4] = { { 0.35f, 0.75f, 0.55f, 0.75f }, { 0.4f, 0.3f, 0.6f, 0.3f }, { 0.2f, 0.5f, 0.2f, 0.7f } };
    bool built = false;
    for (const auto& drag : drags) {
        ASSERT_TRUE(play.MovePointerTo(w * drag[0], h * drag[1])) << play.LastFailure();
        ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousedown 1", 5000));
        const bool dragging = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> r = Numbers(d, "Roads:");
                return r.size() >= 4 && r[3] == 1;
            },
            10000, &dump);
        const bool moved = play.MovePointerTo(w * drag[2], h * drag[3]) && play.WaitFrames(5);
        ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mouseup 1", 5000));
        ASSERT_TRUE(dragging) << "the press did not start a road drag: " << play.LastFailure();
        ASSERT_TRUE(moved) << play.LastFailure();
        built = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> r = Numbers(d, "Roads:");
                return r.size() >= 4 && r[3] == 0 && r[0] > 0;
            },
            10000, &dump);
        if (built) {
            break;
        }
    }
    ASSERT_TRUE(built) << "no drag laid a road: " << play.LastFailure();
    const std::vector<int> road = Numbers(dump, "Road:");
    ASSERT_GE(road.size(), 6u) << "the state dump has no Road line";
    EXPECT_EQ(0, road[4]) << "a dirt road";
    EXPECT_NE(0, road[5] & ROAD_DIRT_BIT) << "the road's start tile carries the dirt road bit";
    EXPECT_TRUE(road[0] != road[2] || road[1] != road[3]) << "a segment runs between two tiles";
    ASSERT_TRUE(play.Screenshot(L"RoadLaid.png")) << play.LastFailure();
    ASSERT_TRUE(RightClick(play)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> r = Numbers(d, "Roads:");
            return r.size() >= 2 && r[1] == 0;
        },
        10000, &dump))
        << "a right click did not put the road tool away: " << play.LastFailure();
}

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
