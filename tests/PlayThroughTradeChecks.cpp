#include "PlayThroughTradeChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughStockBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_TRADE = 28;
const int PANEL_BUILD_SUBMENU = 10;
const int TOWN_MENU_CATEGORY = 3;              // the build-menu table's number of the town category
const int CoinKind = 0;                        // the resources table's first row
const float ROW_PITCH = 28.0f;                 // the list rows' spacing, GUI units
const int LIST_ROWS = 12;                      // the rows of each tab

// The first "TradePost:" line: the post's workers, ship, cargo, icon spot and deal slots.
struct TradePostLine {
    bool  Found = false;
    int   Workers = 0, ShipUnderway = 0, Capacity = 0, CargoKinds = 0, CargoUnits = 0, Slots = 0;
    float IconX = -1.0f, IconY = -1.0f;
    std::vector<int>   DealResources;
    std::vector<float> DealTargets;
    explicit TradePostLine(const GameStateDump& d)
    {
        const std::vector<float> n = d.Numbers("TradePost:");
        if (n.size() < 9) {
            return;
        }
        Found = true;
        Workers = (int)n[1];
        ShipUnderway = (int)n[2];
        Capacity = (int)n[3];
        CargoKinds = (int)n[4];
        CargoUnits = (int)n[5];
        IconX = n[6];
        IconY = n[7];
        Slots = (int)n[8];
        for (size_t i = 9; i + 2 < n.size(); i += 3) {
            DealResources.push_back((int)n[i]);
            DealTargets.push_back(n[i + 1]);
        }
    }
    int FilledSlots() const
    {
        return (int)std::count_if(DealResources.begin(), DealResources.end(), [](int r) { return r >= 0; });
    }
};

std::string Described(const GameStateDump& d)
{
    std::string text;
    for (const char* key : { "TradePost:", "LastBuilding:", "Stock:" }) {
        for (const std::string& field : d.Fields(key)) {
            text += field + " ";
        }
        text += "| ";
    }
    return text;
}

int LabelNumber(const GameStateDump& d, const std::string& name, bool* found)
{
    const DumpedControl* c = d.FindControl(PANEL_TRADE, name);
    *found = c != nullptr && !c->Text.empty();
    return c ? atoi(c->Text.c_str()) : 0;
}

// The quantity line's total ("<caption> <total> / <capacity>"); -1 when not shown.
int QuantityOnTheTrade(const GameStateDump& d)
{
    const DumpedControl* line = d.FindControl(PANEL_TRADE, "LAB_TRADE_QUANTITY_TOTAL");
    const size_t slash = line ? line->Text.rfind(" / ") : std::string::npos;
    if (slash == std::string::npos) {
        return -1;
    }
    const size_t space = slash > 0 ? line->Text.rfind(' ', slash - 1) : std::string::npos;
    const size_t from = space == std::string::npos ? 0 : space + 1;
    return atoi(line->Text.substr(from, slash - from).c_str());
}

// A click on the post's trade icon, where the dump says it is, until the window shows.
void OpenTradeWindow(PlayThrough& play, GameStateDump* dump)
{
    for (int attempt = 0; attempt < 3; attempt++) {
        ASSERT_TRUE(play.Dump(dump)) << play.LastFailure();
        const TradePostLine post(*dump);
        ASSERT_TRUE(post.Found && post.IconX >= 0.0f) << "the trading post's icon is not on the screen: " << Described(*dump);
        ASSERT_TRUE(play.MovePointerTo(post.IconX, post.IconY)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(post.IconX, post.IconY)) << play.LastFailure();
        if (play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TRADE); }, Ceiling::PanelMs, dump)) {
            return;
        }
    }
    std::string about;
    const TradePostLine post(*dump);
    for (const DumpedControl& c : dump->Controls) {
        if (c.Panel == 0 && std::fabs(c.CentreX() - post.IconX) < 80.0f && std::fabs(c.CentreY() - post.IconY) < 80.0f) {
            about += " [" + c.Name + " " + std::to_string((int)c.X) + "," + std::to_string((int)c.Y) + " " +
                    std::to_string((int)c.Width) + "x" + std::to_string((int)c.Height) + "]";
        }
    }
    std::string shown;
    for (int id = 0; id < 100; id++) {
        if (dump->IsPanelVisible(id)) {
            shown += " " + std::to_string(id);
        }
    }
    EXPECT_TRUE(play.Screenshot(L"TradeIconClicked.png")) << play.LastFailure();
    FAIL() << "a click on the trading post's icon opened no trade window: " << Described(*dump) << "; panels shown" << shown
           << "; the status overlay about the icon:" << about << "; cursor " << dump->CursorX << " " << dump->CursorY;
}

// A row button of the sell and buy list: row 0's (the prototype, in the dump) moved down by
// the rows' pitch. The rows' copies share the prototype's name.
DumpedControl RowButton(const GameStateDump& d, const std::string& name, int row)
{
    const DumpedControl* first = d.FindControl(PANEL_TRADE, name);
    DumpedControl c = first ? *first : DumpedControl();
    c.Y += ROW_PITCH * (float)row;
    return c;
}

// Presses the button on the rows from the top, but the skipped one, until the quantity on
// the trade reaches the wanted total; the row that took it, -1 none.
int PressRowUntil(PlayThrough& play, const std::string& name, int skipped, int total, GameStateDump* dump)
{
    for (int r = 0; r < LIST_ROWS; r++) {
        if (r == skipped) {
            continue;
        }
        const DumpedControl button = RowButton(*dump, name, r);
        if (button.Width <= 0.0f || !play.Click(button.CentreX(), button.CentreY()) || !play.WaitFrames(5, Ceiling::StepMs, dump)) {
            return -1;
        }
        if (QuantityOnTheTrade(*dump) == total) {
            return r;
        }
    }
    return -1;
}

// The sale of one unit of the first row that has goods and the purchase of one unit of
// another row, accepted: the coins move by the window's total, the sold kind alone falls.
void SellOneAndBuyOne(PlayThrough& play, GameStateDump* dump)
{
    ASSERT_EQ(0, QuantityOnTheTrade(*dump)) << "the window opens with a quantity on the trade";
    const GameStateDump before = *dump;
    const int sellRow = PressRowUntil(play, "BTN_LIMIT_MINUS_0", -1, 1, dump);
    ASSERT_GE(sellRow, 0) << "no row's minus button put a unit on the trade: " << play.LastFailure();
    const int buyRow = PressRowUntil(play, "BTN_LIMIT_PLUS_0", sellRow, 2, dump);
    ASSERT_GE(buyRow, 0) << "no other row's plus button put a unit on the trade: " << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, dump)) << play.LastFailure();
    bool shown[4] = {};
    const int sales = LabelNumber(*dump, "LAB_TRADE_SELL_VAL", &shown[0]);
    const int purchases = LabelNumber(*dump, "LAB_TRADE_BUY_VAL", &shown[1]);   // shown with its minus
    const int fee = LabelNumber(*dump, "LAB_TRADE_FEE_VAL", &shown[2]);         // shown with its minus
    const int total = LabelNumber(*dump, "LAB_TRADE_TOTAL_VAL", &shown[3]);
    ASSERT_TRUE(shown[0] && shown[1] && shown[2] && shown[3]) << "the window shows not all its totals";
    EXPECT_EQ(sales + purchases + fee, total) << "the window's total is not its sales less its purchases and fee";
    EXPECT_LT(purchases, 0) << "the unit bought costs nothing";
    const DumpedControl* accept = dump->FindControl(PANEL_TRADE, "BTN_ACCEPT");
    ASSERT_NE(nullptr, accept);
    ASSERT_EQ("enabled", accept->State) << "the town cannot pay one unit: " << Described(*dump);
    printf("[ trade ] selling one of row %d, buying one of row %d: sales %d, purchases %d, fee %d, total %d\n", sellRow, buyRow,
           sales, purchases, fee, total);
    ASSERT_TRUE(play.ClickControl(PANEL_TRADE, "BTN_ACCEPT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TRADE); }, Ceiling::PanelMs, dump))
        << "the accepted trade left the window open";
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, dump)) << play.LastFailure();
    EXPECT_NEAR(StockOf(before, CoinKind) + (float)total, StockOf(*dump, CoinKind), 0.01f)
        << "the coins did not move by the window's total " << total;
    const int kinds = (int)dump->Numbers("Stock:")[0];
    int fell = 0;
    for (int k = 1; k < kinds && k < 32; k++) {
        const float was = StockOf(before, k), now = StockOf(*dump, k);
        if (std::fabs(was - 1.0f - now) < 0.01f) {
            fell++;
        } else {
            EXPECT_NEAR(was, now, 0.01f) << "the stock of kind " << k << " moved with the trade";
        }
    }
    EXPECT_EQ(1, fell) << "not one kind's stock fell by the unit sold: " << Described(*dump);
    const TradePostLine post(*dump);
    EXPECT_EQ(1, post.ShipUnderway) << "the ship did not leave with the purchase";
    EXPECT_EQ(1, post.CargoKinds);
    EXPECT_EQ(1, post.CargoUnits) << "the ship does not carry the one unit bought";
}

// The deals tab: an empty slot's list button, the list's first resource, then the slot's
// plus button raising its target by one.
void SetAStandingDeal(PlayThrough& play, GameStateDump* dump)
{
    ASSERT_TRUE(play.ClickControl(PANEL_TRADE, "RBT_TRADE_DEALS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_TRADE, "BTN_AUTOTRADE_DROPDOWN_0"); },
                                  Ceiling::PanelMs, dump))
        << "the deals tab shows no empty slot's list button: " << Described(*dump);
    const TradePostLine before(*dump);
    ASSERT_GT(before.Slots, 0) << "the post has no deal slots";
    ASSERT_EQ(0, before.FilledSlots()) << "the new post has a deal already";
    const DumpedControl listButton = RowButton(*dump, "BTN_AUTOTRADE_DROPDOWN_0", 0);   // the first slot's
    bool chosen = false;
    // The list's first row may be the empty choice: the rows below it are tried in turn.
    for (int k = 1; k < 12 && !chosen; k += 2) {
        if (!dump->FindControl(PANEL_TRADE, "LSB_DROPDOWN_LIST")) {
            ASSERT_TRUE(play.Click(listButton.CentreX(), listButton.CentreY())) << play.LastFailure();
            ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_TRADE, "LSB_DROPDOWN_LIST"); },
                                          Ceiling::PanelMs, dump))
                << "the slot's list button opened no resource list";
        }
        const DumpedControl list = *dump->FindControl(PANEL_TRADE, "LSB_DROPDOWN_LIST");
        ASSERT_TRUE(play.Click(list.CentreX(), list.Y + list.Height * (float)k / 16.0f)) << play.LastFailure();
        chosen = play.WaitForState([](const GameStateDump& d) { return TradePostLine(d).FilledSlots() == 1; }, Ceiling::ReactMs,
                                   dump);
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, dump)) << play.LastFailure();
    }
    if (!chosen) {
        std::string shown;
        for (const DumpedControl& c : dump->Controls) {
            if (c.Panel == PANEL_TRADE && c.Name.find("DROPDOWN") != std::string::npos) {
                shown += " [" + c.Name + " " + std::to_string((int)c.X) + "," + std::to_string((int)c.Y) + " " +
                         std::to_string((int)c.Width) + "x" + std::to_string((int)c.Height) + "]";
            }
        }
        for (const std::string& line : dump->Lines) {
            if (line.rfind("ListRow:", 0) == 0) {
                shown += " {" + line + "}";
            }
        }
        EXPECT_TRUE(play.Screenshot(L"TradeDealList.png")) << play.LastFailure();
        FAIL() << "no row of the resource list filled the slot: " << Described(*dump) << "; the list:" << shown;
    }
    const TradePostLine dealt(*dump);
    int slot = -1;
    for (size_t s = 0; s < dealt.DealResources.size(); s++) {
        if (dealt.DealResources[s] >= 0) {
            slot = (int)s;
        }
    }
    ASSERT_GE(slot, 0);
    printf("[ trade ] deal slot %d: resource %d, target %.1f\n", slot, dealt.DealResources[(size_t)slot],
           dealt.DealTargets[(size_t)slot]);
    // The slot's plus button: the deal rows' plus buttons in row order.
    const DumpedControl plus = RowButton(*dump, "BTN_AUTOTRADE_LIMIT_PLUS_0", slot);
    ASSERT_GT(plus.Width, 0.0f) << "the filled slot shows no plus button";
    ASSERT_TRUE(play.Click(plus.CentreX(), plus.CentreY())) << play.LastFailure();
    const float target = dealt.DealTargets[(size_t)slot];
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const TradePostLine p(d);
            return (size_t)slot < p.DealTargets.size() && std::fabs(p.DealTargets[(size_t)slot] - (target + 1.0f)) < 0.01f;
        },
        Ceiling::PanelMs, dump))
        << "the slot's plus button did not raise its target by one: " << Described(*dump);
}

}   // namespace

void CheckCommonTownTradesAtItsTradingPost(PlayThrough& play)
{
    const int post = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "TradingPost");
    const int entry = SubmenuEntryOf("TradingPost", TOWN_MENU_CATEGORY);
    ASSERT_GE(post, 0) << "the building table has no trading post";
    ASSERT_GE(entry, 0) << "the town category lists no trading post";

    GameStateDump dump;
    ScreenSpot placed;
    PlaceAndBuild(play, [&](PlayThrough& p) { return StartThroughBuildMenu(p, "BTN_BUILD_TOWN", entry); }, post, &placed, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(TradePostLine(dump).Found) << "the built trading post has no trade line: " << Described(dump);
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the town's time stands over the trade
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, &dump)) << play.LastFailure();
    const TradePostLine standing(dump);
    ASSERT_EQ(0, standing.ShipUnderway) << "the new post's ship is away";
    ASSERT_GT(standing.Capacity, 1) << "the post carries less than the trade";

    ASSERT_NO_FATAL_FAILURE(OpenTradeWindow(play, &dump));
    EXPECT_TRUE(play.Screenshot(L"TradeWindow.png")) << play.LastFailure();
    ASSERT_NO_FATAL_FAILURE(SellOneAndBuyOne(play, &dump));

    ASSERT_NO_FATAL_FAILURE(OpenTradeWindow(play, &dump));
    ASSERT_NO_FATAL_FAILURE(SetAStandingDeal(play, &dump));
    EXPECT_TRUE(play.Screenshot(L"TradeDeal.png")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TRADE, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TRADE); }, Ceiling::PanelMs, &dump))
        << "the close button left the trade window open";
    const TradePostLine closed(dump);
    EXPECT_EQ(1, closed.FilledSlots()) << "the closed window took the deal with it: " << Described(dump);
    // The town's time runs again, and the post keeps its deal.
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();
    ASSERT_TRUE(play.WaitPlayedSeconds(3.0f, Ceiling::PlayMs, &dump)) << play.LastFailure();
    const TradePostLine kept(dump);
    EXPECT_EQ(closed.DealResources, kept.DealResources) << "the running town dropped the deal: " << Described(dump);
    EXPECT_EQ(closed.DealTargets, kept.DealTargets) << "the running town changed the deal's target: " << Described(dump);
}
