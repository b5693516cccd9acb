#include "PlayThroughHouseChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughEventChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughStockBook.h"
#include "PlayThroughWorkshopChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_HOUSE = 23;
const int PANEL_TOOLTIP = 75;
const int HOUSE_KIND = 1;                      // "House" in the building and build-menu tables

const DumpedControl* Control(const GameStateDump& d, const std::string& name)
{
    return d.FindControl(PANEL_HOUSE, name);
}

bool TooltipShows(const GameStateDump& d, const std::string& part)
{
    if (!d.IsPanelVisible(PANEL_TOOLTIP)) {
        return false;
    }
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_TOOLTIP && c.Kind == "Label" && c.Text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string WindowTexts(const GameStateDump& d)
{
    std::string texts;
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_HOUSE || c.Panel == PANEL_TOOLTIP) {
            texts += " [" + std::to_string(c.Panel) + " " + c.Name + " " + c.State + ": " + c.Text + "]";
        }
    }
    return texts;
}

// The house window's first improvement row pressed, and seen bought: the row shows done
// and takes no press.
bool BuyTheFirstImprovement(PlayThrough& play, GameStateDump* dump)
{
    return play.ClickControl(PANEL_HOUSE, "BTN_UPGRADE_0") &&
           play.WaitForState(
               [](const GameStateDump& d) {
                   const DumpedControl* r = d.FindControl(PANEL_HOUSE, "BTN_UPGRADE_0");
                   return r && r->State == "disabled";
               },
               Ceiling::WindowMs, dump);
}

}   // namespace

void CheckHouseWindow(PlayThrough& play)
{
    GameStateDump dump;
    ScreenSpot placed, clicked;
    PlaceAndBuild(play, [](PlayThrough& p) { return StartToolThroughBuildMenu(p, "house"); }, HOUSE_KIND, &placed, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Its window: a click on it, about where it was placed.
    OpenBuildingWindow(play, placed, PANEL_HOUSE, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &dump)) << play.LastFailure();
    const DumpedControl* residents = Control(dump, "LAB_RESIDENT");
    ASSERT_NE(nullptr, residents) << "the window has no residents line:" << WindowTexts(dump);
    EXPECT_NE(std::string::npos, residents->Text.find("/")) << "residents line: " << residents->Text;
    EXPECT_NE(nullptr, Control(dump, "LAB_INCOME")) << WindowTexts(dump);
    EXPECT_NE(nullptr, Control(dump, "LAB_CAP_SENTIMENT")) << WindowTexts(dump);
    for (int i = 0; i < 10; i++) {
        EXPECT_NE(nullptr, Control(dump, "LAB_SENTIMENT_" + std::to_string(i))) << "sentiment slot " << i << WindowTexts(dump);
    }
    const DumpedControl* row = Control(dump, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, row) << "the house shows no improvement row:" << WindowTexts(dump);
    EXPECT_EQ("enabled", row->State) << "a creative town's stock pays the improvement";
    printf("[ house ] window:%s\n", WindowTexts(dump).c_str());
    EXPECT_TRUE(play.Screenshot(L"HouseWindow.png")) << play.LastFailure();

    // The pointer over the improvement row: its tooltip shows the cost and what it gains.
    ASSERT_TRUE(play.MovePointerTo(row->CentreX(), row->CentreY())) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return TooltipShows(d, "Cost") && TooltipShows(d, "Gains"); },
                                  Ceiling::WindowMs, &dump))
        << "no improvement tooltip with its cost and gains over its row:" << WindowTexts(dump) << " " << play.LastFailure();

    // The improvement: bought once, then shown done and disabled.
    EXPECT_TRUE(BuyTheFirstImprovement(play, &dump))
        << "the bought improvement's row still takes a press:" << WindowTexts(dump) << " " << play.LastFailure();

    // The housing slot of the grid explains its social issue.
    const DumpedControl* slot = Control(dump, "SPR_SENTIMENT_9");
    ASSERT_NE(nullptr, slot) << WindowTexts(dump);
    ASSERT_TRUE(play.MovePointerTo(slot->CentreX(), slot->CentreY())) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return TooltipShows(d, "Housing"); }, Ceiling::WindowMs, &dump))
        << "no tooltip of the housing issue over its slot:" << WindowTexts(dump) << " " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"HouseSentimentTooltip.png")) << play.LastFailure();

    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> t = d.Numbers("PlayerTools:");
            return !d.IsPanelVisible(PANEL_HOUSE) && !t.empty() && (int)t[0] == -1;
        },
        Ceiling::WindowMs, &dump))
        << "the close button left the house's window open or the house selected: " << play.LastFailure();
}

void CheckCommonTownHousePaysItsImprovement(PlayThrough& play)
{
    // The improvement's cost as the data tree's house template gives it, by resource row.
    std::vector<std::pair<int, int>> costKinds;
    int coinCost = 0;
    for (const auto& cost : FirstUpgradeCosts(L"Data\\Buildings\\House.bld")) {
        const int row = TableRowOfKey(L"Data\\Base\\Resources.mvds", cost.first);
        ASSERT_GE(row, 0) << "the house's improvement costs an unknown " << cost.first;
        costKinds.emplace_back(row, cost.second);
        coinCost += row == 0 ? cost.second : 0;
    }
    ASSERT_GT(coinCost, 0) << "the house's improvement costs no coins";

    GameStateDump dump;
    ScreenSpot placed, clicked;
    PlaceAndBuild(play, [](PlayThrough& p) { return StartToolThroughBuildMenu(p, "house"); }, HOUSE_KIND, &placed, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    OpenBuildingWindow(play, placed, PANEL_HOUSE, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The town's time stands over the purchase: no carrier walks, so the stock with what the
    // villagers carry moves by the purchase alone (a carrier may still pick goods up).
    ASSERT_TRUE(PauseTheTownsTime(play)) << "the town's time did not stop: " << play.LastFailure();
    GameStateDump before;
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, &before)) << play.LastFailure();
    const DumpedControl* row = Control(before, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, row) << "the house shows no improvement row:" << WindowTexts(before);
    for (const auto& cost : costKinds) {
        ASSERT_GE(StockOf(before, cost.first), (float)cost.second)
            << "the town's stock cannot pay the improvement's " << cost.second << " of kind " << cost.first;
    }
    ASSERT_EQ("enabled", row->State) << "the stock pays the improvement, but its row is disabled:" << WindowTexts(before);

    ASSERT_TRUE(BuyTheFirstImprovement(play, &dump))
        << "the improvement row's press bought nothing:" << WindowTexts(dump) << " " << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &after)) << play.LastFailure();
    printf("[ house ] a common town's coins %.2f before the improvement, %.2f after (its cost %d)\n", StockOf(before, 0),
           StockOf(after, 0), coinCost);
    ASSERT_NO_FATAL_FAILURE(ExpectHeldFellByCosts(before, after, costKinds, "improvement"));
    EXPECT_TRUE(play.Screenshot(L"CommonHouseImproved.png")) << play.LastFailure();

    // The town's time runs again, then the back key closes the window (a common town's
    // tutorial hint may stand over its close button).
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();
    for (int press = 0; press < 2 && !::testing::Test::HasFatalFailure(); press++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        if (play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_HOUSE); }, Ceiling::WindowMs, &dump)) {
            return;
        }
    }
    FAIL() << "the back key left the house's window open: " << play.LastFailure();
}

namespace {

// The indices of the dump's burnt buildings.
std::vector<int> BurntBuildings(const GameStateDump& d)
{
    std::vector<int> burnt;
    for (const std::string& line : d.Lines) {
        if (line.rfind("BurntBuilding:\t", 0) == 0) {
            burnt.push_back(atoi(line.c_str() + 14));
        }
    }
    return burnt;
}

int BuildingLines(const GameStateDump& d)
{
    int n = 0;
    for (const std::string& line : d.Lines) {
        n += line.rfind("Building:\t", 0) == 0 ? 1 : 0;
    }
    return n;
}

}   // namespace

void CheckBurnedHouseIsRebuilt(PlayThrough& play)
{
    GameStateDump dump;
    ScreenSpot placed, clicked;
    PlaceAndBuild(play, [](PlayThrough& p) { return StartToolThroughBuildMenu(p, "house"); }, HOUSE_KIND, &placed, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int house = BuildingLines(dump) - 1;
    ASSERT_GE(house, 1) << "no house beside the hall";
    ASSERT_TRUE(BurntBuildings(dump).empty()) << "a building stood burnt before the fire";
    OpenBuildingWindow(play, placed, PANEL_HOUSE, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_NE(nullptr, Control(dump, "LAB_INCOME")) << "the open house shows no income line:" << WindowTexts(dump);

    // A fire over the whole map, and the burning house burnt down: the open window takes the
    // burned layout.
    RunTestScript(play, "/* the play-through's fire */\nfloat3 c = 0.0 0.0 0.0 ;\n"
                        "game StartFireOnHousesInRadius c 100000.0 ;\ngame BurnHouseInRadius c 100000.0 1 ;\n",
                  "Fire_test_script_ran");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* caption = d.FindControl(PANEL_HOUSE, "LAB_RESIDENT");
            return BurntBuildings(d) == std::vector<int>{ house } && caption &&
                   caption->Text.find("burned down") != std::string::npos;
        },
        Ceiling::WindowMs, &dump))
        << "the house did not burn down or its window shows no rebuild:" << WindowTexts(dump) << " " << play.LastFailure();
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(nullptr, Control(dump, "LAB_INCOME")) << "a burned house shows its income:" << WindowTexts(dump);
    EXPECT_EQ(nullptr, Control(dump, "LAB_SENTIMENT_0")) << "a burned house shows its sentiments:" << WindowTexts(dump);
    EXPECT_EQ(nullptr, Control(dump, "LAB_INVENTORY")) << "a burned house shows its stock:" << WindowTexts(dump);
    const DumpedControl* actions = Control(dump, "LAB_CAP_UPGRADES");
    ASSERT_NE(nullptr, actions) << WindowTexts(dump);
    EXPECT_NE(std::string::npos, actions->Text.find("What to do")) << "the actions' caption: " << actions->Text;
    // Two rows, demolish and rebuild; a creative town's stock pays the rebuild.
    const DumpedControl* demolish = Control(dump, "BTN_UPGRADE_0");
    const DumpedControl* rebuild = Control(dump, "BTN_UPGRADE_1");
    ASSERT_TRUE(demolish && rebuild) << WindowTexts(dump);
    EXPECT_EQ("enabled", demolish->State);
    EXPECT_EQ("enabled", rebuild->State) << "a creative town's stock pays the rebuild";
    EXPECT_LT(demolish->Y, rebuild->Y) << "the rebuild row stands above the demolish row";
    EXPECT_EQ(nullptr, Control(dump, "BTN_UPGRADE_2")) << "a burned house shows a third row:" << WindowTexts(dump);
    printf("[ house ] burned:%s\n", WindowTexts(dump).c_str());
    EXPECT_TRUE(play.Screenshot(L"BurnedHouseWindow.png")) << play.LastFailure();

    // The pointer over the rebuild row: its tooltip names the rebuild and what it costs; over
    // the demolish row no tooltip shows.
    ASSERT_TRUE(play.MovePointerTo(rebuild->CentreX(), rebuild->CentreY())) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return TooltipShows(d, "Build it again") && TooltipShows(d, "Cost"); }, Ceiling::WindowMs,
        &dump))
        << "no rebuild tooltip with its cost over the rebuild row:" << WindowTexts(dump) << " " << play.LastFailure();
    demolish = Control(dump, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, demolish) << WindowTexts(dump);
    ASSERT_TRUE(play.MovePointerTo(demolish->CentreX(), demolish->CentreY())) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TOOLTIP); }, Ceiling::WindowMs, &dump))
        << "a tooltip over the demolish row:" << WindowTexts(dump) << " " << play.LastFailure();

    // Rebuilt: the ruin goes, the window shows the ordinary house again.
    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_UPGRADE_1")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return BurntBuildings(d).empty() && d.FindControl(PANEL_HOUSE, "LAB_INCOME") &&
                   d.FindControl(PANEL_HOUSE, "LAB_SENTIMENT_0");
        },
        Ceiling::WindowMs, &dump))
        << "the rebuild left the house burnt or its window in the burned layout:" << WindowTexts(dump) << " "
        << play.LastFailure();
    EXPECT_EQ(BuildingLines(dump), house + 1) << "the rebuild changed the town's buildings";
    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_HOUSE); }, Ceiling::WindowMs))
        << "the close button left the house's window open: " << play.LastFailure();

    // Burned again under its open window, and demolished from it: the house leaves the
    // town, and its window closes with the selection.
    OpenBuildingWindow(play, clicked, PANEL_HOUSE, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    RunTestScript(play, "/* the play-through's second fire */\nfloat3 c = 0.0 0.0 0.0 ;\n"
                        "game StartFireOnHousesInRadius c 100000.0 ;\ngame BurnHouseInRadius c 100000.0 1 ;\n",
                  "Second_fire_test_script_ran");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* demolishRow = d.FindControl(PANEL_HOUSE, "BTN_UPGRADE_0");
            return BurntBuildings(d) == std::vector<int>{ house } && demolishRow && demolishRow->State == "enabled";
        },
        Ceiling::WindowMs, &dump))
        << "the house did not burn down again under its window:" << WindowTexts(dump) << " " << play.LastFailure();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_UPGRADE_0")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<float> t = d.Numbers("PlayerTools:");
            return !d.IsPanelVisible(PANEL_HOUSE) && BuildingLines(d) == house && BurntBuildings(d).empty() &&
                   !t.empty() && (int)t[0] == -1;
        },
        Ceiling::WindowMs, &dump))
        << "the demolish left the burned house in the town, its window open or it selected: " << BuildingLines(dump)
        << " buildings, burnt " << BurntBuildings(dump).size() << WindowTexts(dump) << " " << play.LastFailure();
}

namespace {

const int PANEL_RESIDENT = 24;
const int CHILD_MONTHS = 72;                   // younger villagers show the child's layout
const int GROWN_MONTHS = 144;

// One "VillagerSpot:" line: the villager's index and age, whether it is selected, and where
// a click picks it, in the dump's cursor space; then the pick's circle (its middle and
// radius) on the back buffer, with the spot there too.
struct VillagerSpot {
    int Index = -1, Age = 0, Selected = 0;
    float X = 0.0f, Y = 0.0f;
    float BufferX = 0.0f, BufferY = 0.0f, MiddleX = 0.0f, MiddleY = 0.0f, Radius = 0.0f;
    int Taken = 0;                             // a building or a field takes a click on the spot first
};

std::vector<VillagerSpot> VillagerSpots(const GameStateDump& d)
{
    const std::vector<float> gui = d.Numbers("GuiSize:"), back = d.Numbers("BackBuffer:");
    std::vector<VillagerSpot> spots;
    if (gui.size() < 2 || back.size() < 2 || back[0] <= 0.0f || back[1] <= 0.0f) {
        return spots;
    }
    for (const std::string& line : d.Lines) {
        if (line.rfind("VillagerSpot:\t", 0) != 0) {
            continue;
        }
        VillagerSpot v;
        if (sscanf(line.c_str() + 14, "%d\t%d\t%d\t%f\t%f\t%f\t%f\t%f\t%d", &v.Index, &v.Age, &v.Selected, &v.BufferX,
                   &v.BufferY, &v.MiddleX, &v.MiddleY, &v.Radius, &v.Taken) == 9) {
            v.X = v.BufferX * gui[0] / back[0];
            v.Y = v.BufferY * gui[1] / back[1];
            spots.push_back(v);
        }
    }
    return spots;
}

// Where a click on `v` picks it and no villager before it in the list: the pick takes the
// first villager in list order whose sphere the pointer's ray meets. The spot itself when
// it is clear, else the clear point of the villager's circle nearest to it; `clearance`
// the back-buffer pixels the point keeps from the nearest circle of an earlier villager
// (negative inside one, large with none near). In the dump's cursor space.
struct ClickPoint {
    float X = 0.0f, Y = 0.0f, Clearance = -1.0e9f;
};

ClickPoint ClearPointOf(const VillagerSpot& v, const std::vector<VillagerSpot>& spots, const GameStateDump& d)
{
    const std::vector<float> gui = d.Numbers("GuiSize:"), back = d.Numbers("BackBuffer:");
    const auto clearance = [&](float x, float y) {
        float least = 1.0e9f;
        for (const VillagerSpot& o : spots) {
            if (o.Index < v.Index) {
                // The circle a little widened: the sphere's outline off the view's middle,
                // and the pointer's whole pixel in cursor space.
                least = std::min(least, std::hypot(x - o.MiddleX, y - o.MiddleY) - (1.2f * o.Radius + 1.5f));
            }
        }
        return least;
    };
    // The spot, then points of the circle's upper half, where the villager's body stands
    // (a model that asks for the exact test must be hit on its mesh as well).
    std::vector<std::pair<float, float>> candidates = { { v.BufferX, v.BufferY } };
    for (float f : { 0.2f, 0.4f, 0.6f }) {
        for (int a = 6; a <= 12; a++) {
            const float angle = (float)a * 3.14159265f / 6.0f;
            candidates.emplace_back(v.MiddleX + f * v.Radius * std::cos(angle), v.MiddleY + f * v.Radius * std::sin(angle));
        }
    }
    ClickPoint best;
    float bestDistance = 1.0e9f;
    for (const auto& [x, y] : candidates) {
        const float c = clearance(x, y), distance = std::hypot(x - v.BufferX, y - v.BufferY);
        const bool clear = c > 0.0f, bestClear = best.Clearance > 0.0f;
        if ((clear && (!bestClear || distance < bestDistance)) || (!clear && !bestClear && c > best.Clearance)) {
            best.X = x;
            best.Y = y;
            best.Clearance = c;
            bestDistance = distance;
        }
    }
    if (gui.size() >= 2 && back.size() >= 2 && back[0] > 0.0f && back[1] > 0.0f) {
        best.X *= gui[0] / back[0];
        best.Y *= gui[1] / back[1];
    }
    return best;
}

int SelectedVillager(const GameStateDump& d)
{
    for (const VillagerSpot& v : VillagerSpots(d)) {
        if (v.Selected) {
            return v.Index;
        }
    }
    return -1;
}

std::string ResidentTexts(const GameStateDump& d)
{
    std::string texts;
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_RESIDENT && c.Kind == "Label") {
            texts += " [" + c.Name + " " + std::to_string((int)c.Y) + ": " + c.Text + "]";
        }
    }
    return texts;
}

// A shift-click on villagers of the age range, one after another, until one's window opens;
// *opened the dump that showed it. Each click is chosen from a fresh dump: of the villagers
// of the range whose spot no building or field takes first (the click selection takes them
// before villagers), the one whose click point keeps farthest from the circles of the
// villagers before it (the pick takes the first in list order). When every one of the range
// stands behind a building or on a field, the town's time runs a little and they are looked
// at again. What each click gave is added to *tried.
bool OpenResidentWindow(PlayThrough& play, int fromAge, int toAge, GameStateDump* opened, std::string* tried)
{
    std::vector<int> clicked;
    int walks = 0;
    for (int clicks = 0; clicks < 6;) {
        GameStateDump dump;
        if (!play.Dump(&dump)) {
            return false;
        }
        const std::vector<VillagerSpot> spots = VillagerSpots(dump);
        const VillagerSpot* chosen = nullptr;
        ClickPoint point;
        for (const VillagerSpot& v : spots) {
            if (v.Age < fromAge || v.Age >= toAge || std::find(clicked.begin(), clicked.end(), v.Index) != clicked.end()) {
                continue;
            }
            const ClickPoint p = ClearPointOf(v, spots, dump);
            if (!chosen || v.Taken < chosen->Taken || (v.Taken == chosen->Taken && p.Clearance > point.Clearance)) {
                chosen = &v;
                point = p;
            }
        }
        if (!chosen) {
            *tried += clicks == 0 ? " no villager of the range in view" : "";
            return false;
        }
        if (clicks == 0) {
            int inRange = 0, taken = 0;
            for (const VillagerSpot& v : spots) {
                if (v.Age >= fromAge && v.Age < toAge) {
                    inRange++;
                    taken += v.Taken;
                }
            }
            *tried += " [" + std::to_string(taken) + " of " + std::to_string(inRange) + " taken first by a building or field]";
        }
        if (chosen->Taken && walks < 4) {
            // The villagers walk on a little, then stand again for the clicks.
            walks++;
            *tried += " (all behind a building or on a field: the time runs)";
            if (!play.PressKey("space") || !play.WaitFrames(40) || !play.PressKey("space") ||
                !WaitForTheTownsTimeToStand(play)) {
                return false;
            }
            clicked.clear();
            continue;
        }
        clicks++;
        const VillagerSpot v = *chosen;
        clicked.push_back(v.Index);
        *tried += " " + std::to_string(v.Index) + "/" + std::to_string(v.Age) + "m@" + std::to_string((int)point.X) + "," +
                  std::to_string((int)point.Y) + (point.Clearance > 0.0f ? "" : "(no clear point)");
        // The pick key (the shift key, as the player's bindings have it) held with the click:
        // without it a click picks buildings and fields only.
        if (!play.MovePointerTo(point.X, point.Y) || !play.WaitFrames(3) || !play.ClickHolding("Shift_L", 1)) {
            return false;
        }
        // A neighbour of the age range, should the circles' outline be a little off, will do.
        if (play.WaitForState(
                [&](const GameStateDump& d) {
                    if (!d.IsPanelVisible(PANEL_RESIDENT) || !d.FindControl(PANEL_RESIDENT, "LAB_AGE_GENDER")) {
                        return false;
                    }
                    for (const VillagerSpot& s : VillagerSpots(d)) {
                        if (s.Selected) {
                            return s.Age >= fromAge && s.Age < toAge;
                        }
                    }
                    return false;
                },
                Ceiling::SelectMs, opened)) {
            return play.WaitFrames(3, Ceiling::StepMs, opened);
        }
        // What the click did instead: the villager selected, a building, the panels shown.
        GameStateDump after = *opened;
        const std::vector<float> tools = after.Numbers("PlayerTools:");
        *tried += "(villager " + std::to_string(SelectedVillager(after)) + ", building " +
                  std::to_string(tools.empty() ? -9 : (int)tools[0]) + ", panels";
        for (const DumpedPanel& p : after.Panels) {
            *tried += " " + std::to_string(p.Id);
        }
        *tried += ")";
        if (!tools.empty() && (int)tools[0] != -1) {
            play.PressKey("Escape");       // a building's window took the click: close it
            play.WaitFrames(5);
        }
    }
    return false;
}

}   // namespace

void CheckResidentWindows(PlayThrough& play)
{
    // The villagers stand while they are clicked: the town's time is seen to stop.
    const bool ran = TheTownsTimeRuns(play);
    if (ran) {
        ASSERT_TRUE(play.PressKey("space") && WaitForTheTownsTimeToStand(play))
            << "the town's time did not stop: " << play.LastFailure();
    }
    GameStateDump child, grown;
    std::string tried;
    const bool childOpened = OpenResidentWindow(play, 0, CHILD_MONTHS, &child, &tried);
    EXPECT_TRUE(childOpened) << "no click on a child opened its window; tried" << tried << " " << play.LastFailure();
    if (childOpened) {
        printf("[ resident ] child after the clicks%s:%s\n", tried.c_str(), ResidentTexts(child).c_str());
        EXPECT_TRUE(play.Screenshot(L"ResidentChild.png")) << play.LastFailure();
        EXPECT_EQ(nullptr, child.FindControl(PANEL_RESIDENT, "LAB_PROFESSION")) << "a child shows a profession:"
                                                                                   << ResidentTexts(child);
    }
    tried.clear();
    const bool grownOpened = OpenResidentWindow(play, GROWN_MONTHS, 1 << 30, &grown, &tried);
    EXPECT_TRUE(grownOpened) << "no click on a grown villager opened its window; tried" << tried << " " << play.LastFailure();
    if (grownOpened) {
        printf("[ resident ] grown after the clicks%s:%s\n", tried.c_str(), ResidentTexts(grown).c_str());
        EXPECT_TRUE(play.Screenshot(L"ResidentGrown.png")) << play.LastFailure();
        const DumpedControl* profession = grown.FindControl(PANEL_RESIDENT, "LAB_PROFESSION");
        ASSERT_NE(nullptr, profession) << "a grown villager shows no profession:" << ResidentTexts(grown);
        EXPECT_FALSE(profession->Text.empty());
    }
    if (childOpened && grownOpened) {
        // The lower block stands higher under the title in the child's layout.
        const DumpedControl* childTitle = child.FindControl(PANEL_RESIDENT, "LAB_TITLE");
        const DumpedControl* grownTitle = grown.FindControl(PANEL_RESIDENT, "LAB_TITLE");
        const DumpedControl* childBlock = child.FindControl(PANEL_RESIDENT, "LAB_CAP_SENTIMENT");
        const DumpedControl* grownBlock = grown.FindControl(PANEL_RESIDENT, "LAB_CAP_SENTIMENT");
        ASSERT_TRUE(childTitle && grownTitle && childBlock && grownBlock) << ResidentTexts(child) << " |" << ResidentTexts(grown);
        EXPECT_NEAR(29.0f, (grownBlock->Y - grownTitle->Y) - (childBlock->Y - childTitle->Y), 1.0f)
            << "the child's lower block does not stand 29 pixels higher:" << ResidentTexts(child) << " |" << ResidentTexts(grown);
    }
    // The window is closed by its button: the grown villager's, or the child's when the clicks
    // on grown villagers left it open.
    GameStateDump now;
    ASSERT_TRUE(play.Dump(&now)) << play.LastFailure();
    if (grownOpened || (childOpened && now.IsPanelVisible(PANEL_RESIDENT))) {
        ASSERT_TRUE(play.ClickControl(PANEL_RESIDENT, "BTN_CLOSE")) << play.LastFailure();
        EXPECT_TRUE(play.WaitForState(
            [](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_RESIDENT) && SelectedVillager(d) == -1; },
            Ceiling::WindowMs))
            << "the close button left the resident window open or the villager selected: " << play.LastFailure();
    }
    if (ran) {
        ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the town's time runs again
    }
}
