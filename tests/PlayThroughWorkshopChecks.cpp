#include "PlayThroughWorkshopChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughStockBook.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int PANEL_PRODUCTION_BUILDING = 18;
const int PANEL_BUILD_SUBMENU = 10;
const int BUILDING_DONE = 8;
const int CoinKind = 0;                        // the resources table's first row

// The newest building's kind, state, workers and stocks ("LastBuilding:", "Workplace:").
struct Newest {
    int Kind = -1, State = -1, Workers = -1;
    float Input = -1.0f, Output = -1.0f;
    explicit Newest(const GameStateDump& d)
    {
        const std::vector<float> last = d.Numbers("LastBuilding:"), w = d.Numbers("Workplace:");
        if (last.size() >= 2) {
            Kind = (int)last[0];
            State = (int)last[1];
        }
        if (w.size() >= 8) {
            Workers = (int)w[0];
            Input = w[6];
            Output = w[7];
        }
    }
};

std::string Described(const GameStateDump& d)
{
    std::string text;
    for (const char* key : { "LastBuilding:", "Workplace:", "Production:", "Stock:" }) {
        for (const std::string& field : d.Fields(key)) {
            text += field + " ";
        }
        text += "| ";
    }
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_PRODUCTION_BUILDING && c.Name.rfind("BTN_UPGRADE_", 0) == 0) {
            text += "[" + c.Name + " " + c.State + ": " + c.Text + "] ";
        }
    }
    return text;
}

// The production menu's workshop entry placed and built by the villagers, its window
// opened by a click where it stands, then the town's time stopped while the window is used.
void BuildAWorkshopAndOpenItsWindow(PlayThrough& play, int entry, int workshop, ScreenSpot* placed, ScreenSpot* clicked,
                                    GameStateDump* dump)
{
    PlaceAndBuild(play, [&](PlayThrough& p) { return StartThroughBuildMenu(p, "BTN_BUILD_PRODUCTION", entry); }, workshop, placed, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    OpenBuildingWindow(play, *placed, PANEL_PRODUCTION_BUILDING, clicked, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(PauseTheTownsTime(play)) << "the town's time did not stop: " << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, dump)) << play.LastFailure();
}

}   // namespace

void ClickProductionStopButton(PlayThrough& play, int producing, GameStateDump* dump)
{
    ASSERT_TRUE(play.Dump(dump)) << play.LastFailure();
    const DumpedControl* action = dump->FindControl(PANEL_PRODUCTION_BUILDING, "SPR_ACTION");
    ASSERT_NE(nullptr, action) << "the window has no stop button: " << Described(*dump);
    const DumpedControl button = *action;
    const float spots[][2] = { { button.X + button.Width * 0.05f, button.CentreY() }, { button.CentreX(), button.CentreY() } };
    for (const auto& spot : spots) {
        ASSERT_TRUE(play.MovePointerTo(spot[0], spot[1])) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(spot[0], spot[1])) << play.LastFailure();
        if (play.WaitForState([&](const GameStateDump& d) { return d.NewestProducing == producing; }, Ceiling::ReactMs, dump)) {
            return;
        }
    }
    FAIL() << "the stop button did not set the production to " << producing << ": " << Described(*dump);
}

void CheckWorkshopStopsUpgradesAndChangesInto(PlayThrough& play)
{
    const int workshop = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "Workshop");
    const int toolsmithy = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "Toolsmithy");
    const int entry = SubmenuEntryOf("Workshop", PRODUCTION_MENU_CATEGORY);
    ASSERT_GE(workshop, 0) << "the building table has no workshop";
    ASSERT_GE(toolsmithy, 0) << "the building table has no toolsmithy";
    ASSERT_GE(entry, 0) << "the production category lists no workshop";

    GameStateDump dump;
    ScreenSpot placed, clicked;
    BuildAWorkshopAndOpenItsWindow(play, entry, workshop, &placed, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(1, dump.NewestProducing) << "the new workshop does not produce: " << Described(dump);
    ASSERT_EQ(std::vector<int>({ 0, 0 }), dump.NewestUpgradeLevels) << "the workshop's window offers not its two upgrades: "
                                                                      << Described(dump);
    printf("[ workshop ] window: %s\n", Described(dump).c_str());

    // The stop button stops it, a second press restarts it.
    ASSERT_NO_FATAL_FAILURE(ClickProductionStopButton(play, 0, &dump));
    EXPECT_TRUE(play.Screenshot(L"WorkshopStopped.png")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, &dump)) << play.LastFailure();
    EXPECT_EQ(0, dump.NewestProducing) << "the stopped workshop started again by itself";
    ASSERT_NO_FATAL_FAILURE(ClickProductionStopButton(play, 1, &dump));

    // The first upgrade row buys the first level; the coins fall by its cost.
    const DumpedControl* row = dump.FindControl(PANEL_PRODUCTION_BUILDING, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, row) << "the window shows no upgrade row: " << Described(dump);
    EXPECT_EQ("enabled", row->State) << "a creative town's stock pays the upgrade";
    const float coinsBefore = StockOf(dump, CoinKind);
    const Newest before(dump);
    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, "BTN_UPGRADE_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return !d.NewestUpgradeLevels.empty() && d.NewestUpgradeLevels[0] == 1; },
        Ceiling::PanelMs, &dump))
        << "the upgrade row's press bought no level: " << Described(dump);
    // A creative town's stock holds its coins whatever is taken (the stock's rule of the
    // mode); a town of another mode pays the cost (the purchase's unit tests).
    EXPECT_NEAR(coinsBefore, StockOf(dump, CoinKind), 0.01f) << "a creative town's coins changed with a purchase";
    EXPECT_EQ(std::vector<int>({ 1, 0 }), dump.NewestUpgradeLevels) << "the press bought another upgrade too";
    // The first level is the second workbench: a creative town's jobs fill its place.
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Newest(d).Workers == before.Workers + 1; },
                                  Ceiling::MoveMs, &dump))
        << "no worker came to the bought workbench: " << Described(dump);
    EXPECT_TRUE(play.Screenshot(L"WorkshopUpgraded.png")) << play.LastFailure();

    // The row after the upgrades changes it into the toolsmithy, which keeps what it had.
    const Newest was(dump);
    const float coinsBeforeChange = StockOf(dump, CoinKind);
    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, "BTN_UPGRADE_2")) << play.LastFailure() << "; " << Described(dump);
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Newest(d).Kind == toolsmithy; }, Ceiling::PanelMs, &dump))
        << "the change-into row did not change the workshop into the toolsmithy: " << Described(dump);
    // The new building starts at its last construction stage (state 7) and the building's
    // tick completes it: the check waits for that tick.
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return Newest(d).Kind == toolsmithy && Newest(d).State == BUILDING_DONE; },
        Ceiling::PanelMs, &dump))
        << "the toolsmithy did not come to stand complete: " << Described(dump);
    const Newest now(dump);
    printf("[ workshop ] changed: %s\n", Described(dump).c_str());
    EXPECT_EQ(BUILDING_DONE, now.State) << "the toolsmithy does not stand complete";
    // Every worker comes along; a creative town's jobs may fill the toolsmithy's further
    // places (its own and the bought workbench's) in the same step.
    EXPECT_GE(now.Workers, was.Workers) << "the workers were not carried over";
    EXPECT_GT(was.Workers, 0) << "the workshop had no workers to carry over";
    EXPECT_NEAR(was.Input, now.Input, 0.01f) << "the input stock was not carried over";
    EXPECT_NEAR(was.Output, now.Output, 0.01f) << "the output stock was not carried over";
    EXPECT_NEAR(coinsBeforeChange, StockOf(dump, CoinKind), 0.01f) << "a creative town's coins changed with the change-into";
    EXPECT_TRUE(dump.IsPanelVisible(PANEL_PRODUCTION_BUILDING)) << "the window did not stay open on the toolsmithy";
    EXPECT_TRUE(play.Screenshot(L"WorkshopChanged.png")) << play.LastFailure();

    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_PRODUCTION_BUILDING); },
                                  Ceiling::PanelMs, &dump))
        << "the close button left the window open: " << play.LastFailure();
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the town's time runs again
}

std::vector<std::pair<std::string, int>> FirstUpgradeCosts(const std::wstring& file)
{
    std::vector<std::pair<std::string, int>> costs;
    // The build writes the template in UTF-16 (little-endian, a byte-order mark first); its
    // words are ASCII.
    const std::string bytes = ReadFileBytes(file);
    std::string narrow;
    const bool wide = bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE;
    for (size_t i = wide ? 2 : 0; i < bytes.size(); i += wide ? 2 : 1) {
        narrow += bytes[i];
    }
    std::istringstream text(narrow);
    std::string word;
    bool inUpgrades = false, inCost = false;
    int depth = 0, costDepth = -1;
    while (text >> word) {
        if (word == "Upgrades:") {
            inUpgrades = true;
        } else if (word == "{") {
            depth++;
        } else if (word == "}") {
            if (inCost && depth == costDepth + 1) {
                break;                         // the first cost block is read
            }
            depth--;
        } else if (inUpgrades && word == "Cost:") {
            inCost = true;
            costDepth = depth;
        } else if (inCost && word == "Item:") {
            std::string key;
            int amount = 0;
            text >> key >> amount;
            costs.emplace_back(key, amount);
        }
    }
    return costs;
}

void CheckCommonTownWorkshopPaysItsUpgrade(PlayThrough& play)
{
    const int workshop = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "Workshop");
    const int entry = SubmenuEntryOf("Workshop", PRODUCTION_MENU_CATEGORY);
    ASSERT_GE(workshop, 0) << "the building table has no workshop";
    ASSERT_GE(entry, 0) << "the production category lists no workshop";
    const std::vector<std::pair<std::string, int>> costs = FirstUpgradeCosts(L"Data\\Buildings\\Workshop.bld");
    int coinCost = 0;
    std::vector<std::pair<int, int>> costKinds;   // resource row, amount
    for (const auto& cost : costs) {
        const int row = TableRowOfKey(L"Data\\Base\\Resources.mvds", cost.first);
        ASSERT_GE(row, 0) << "the workshop's upgrade costs an unknown " << cost.first;
        costKinds.emplace_back(row, cost.second);
        if (row == CoinKind) {
            coinCost = cost.second;
        }
    }
    ASSERT_GT(coinCost, 0) << "the workshop's first upgrade costs no coins";

    GameStateDump dump;
    ScreenSpot placed, clicked;
    // The town's time stands over the purchase: no carrier walks, so the stock with what the
    // villagers carry moves by the purchase alone (a carrier may still pick goods up).
    BuildAWorkshopAndOpenItsWindow(play, entry, workshop, &placed, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_EQ(std::vector<int>({ 0, 0 }), dump.NewestUpgradeLevels) << "the workshop's window offers not its two upgrades: "
                                                                      << Described(dump);
    const DumpedControl* row = dump.FindControl(PANEL_PRODUCTION_BUILDING, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, row) << "the window shows no upgrade row: " << Described(dump);
    for (const auto& cost : costKinds) {
        ASSERT_GE(StockOf(dump, cost.first), (float)cost.second)
            << "the town's stock cannot pay the upgrade's " << cost.second << " of kind " << cost.first << ": " << Described(dump);
    }
    ASSERT_EQ("enabled", row->State) << "the stock pays the upgrade, but its row is disabled: " << Described(dump);
    GameStateDump before;
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &before)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, "BTN_UPGRADE_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return !d.NewestUpgradeLevels.empty() && d.NewestUpgradeLevels[0] == 1; },
        Ceiling::PanelMs, &dump))
        << "the upgrade row's press bought no level: " << Described(dump);
    GameStateDump after;
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &after)) << play.LastFailure();
    printf("[ workshop ] a common town's coins %.2f before the upgrade, %.2f after (its cost %d)\n", StockOf(before, CoinKind),
           StockOf(after, CoinKind), coinCost);
    ASSERT_NO_FATAL_FAILURE(ExpectHeldFellByCosts(before, after, costKinds, "upgrade"));
    EXPECT_EQ(std::vector<int>({ 1, 0 }), after.NewestUpgradeLevels) << "the press bought another upgrade too";
    EXPECT_TRUE(play.Screenshot(L"CommonWorkshopUpgraded.png")) << play.LastFailure();

    // The town's time runs again (the back key is not answered while it stands), then the
    // back key closes the window.
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();
    ASSERT_NO_FATAL_FAILURE(CloseProductionWindowWithTheBackKey(play));
}

void CloseProductionWindowWithTheBackKey(PlayThrough& play)
{
    const auto closed = [](const GameStateDump& d) {
        const std::vector<float> t = d.Numbers("PlayerTools:");
        return !d.IsPanelVisible(PANEL_PRODUCTION_BUILDING) && !t.empty() && (int)t[0] == -1;
    };
    GameStateDump dump;
    // A town window shown above it takes the first press: a second one then.
    for (int press = 0; press < 2; press++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        if (play.WaitForState(closed, Ceiling::PanelMs, &dump)) {
            return;
        }
        std::string shown;
        for (int id = 0; id < 100; id++) {
            if (dump.IsPanelVisible(id)) {
                shown += " " + std::to_string(id);
            }
        }
        printf("[ window ] after back key press %d the visible panels are%s\n", press + 1, shown.c_str());
    }
    FAIL() << "the back key left the building's window open or the building selected: " << play.LastFailure();
}
