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
#include <utility>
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

// Presses the button on the rows from the top, but the skipped ones, until the quantity on
// the trade reaches the wanted total; the row that took it, -1 none.
int PressRowUntil(PlayThrough& play, const std::string& name, const std::vector<int>& skipped, int total, GameStateDump* dump)
{
    for (int r = 0; r < LIST_ROWS; r++) {
        if (std::find(skipped.begin(), skipped.end(), r) != skipped.end()) {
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

// The "TradeCargo:" line of the first post: its entries' kinds and quantities.
std::vector<std::pair<int, int>> CargoOf(const GameStateDump& d)
{
    std::vector<std::pair<int, int>> cargo;
    const std::vector<float> n = d.Numbers("TradeCargo:");
    for (size_t i = 1; i + 1 < n.size(); i += 2) {
        cargo.emplace_back((int)n[i], (int)n[i + 1]);
    }
    return cargo;
}

// A kind's bought figure of the month ("StockBought:"), and the month's number; -1 without.
float BoughtOf(const GameStateDump& d, int kind)
{
    const std::vector<float> n = d.Numbers("StockBought:");
    return (size_t)kind + 1 < n.size() ? n[(size_t)kind + 1] : -1.0f;
}

int BoughtMonth(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("StockBought:");
    return n.empty() ? -1 : (int)n[0];
}

// The sale of one unit of the first row that has goods and the purchase of one unit of each
// of two other rows, accepted: the coins move by the window's total, the sold kind alone
// falls, and the ship leaves with one unit of each of the two kinds bought.
std::vector<std::pair<int, int>> SellOneAndBuyTwoKinds(PlayThrough& play, GameStateDump* dump)
{
    std::vector<std::pair<int, int>> none;
    EXPECT_EQ(0, QuantityOnTheTrade(*dump)) << "the window opens with a quantity on the trade";
    const GameStateDump before = *dump;
    const int sellRow = PressRowUntil(play, "BTN_LIMIT_MINUS_0", {}, 1, dump);
    EXPECT_GE(sellRow, 0) << "no row's minus button put a unit on the trade: " << play.LastFailure();
    const int buyRow = PressRowUntil(play, "BTN_LIMIT_PLUS_0", { sellRow }, 2, dump);
    EXPECT_GE(buyRow, 0) << "no other row's plus button put a unit on the trade: " << play.LastFailure();
    const int secondBuyRow = PressRowUntil(play, "BTN_LIMIT_PLUS_0", { sellRow, buyRow }, 3, dump);
    EXPECT_GE(secondBuyRow, 0) << "no third row's plus button put a unit on the trade: " << play.LastFailure();
    if (sellRow < 0 || buyRow < 0 || secondBuyRow < 0 || !play.WaitFrames(3, Ceiling::StepMs, dump)) {
        return none;
    }
    bool shown[4] = {};
    const int sales = LabelNumber(*dump, "LAB_TRADE_SELL_VAL", &shown[0]);
    const int purchases = LabelNumber(*dump, "LAB_TRADE_BUY_VAL", &shown[1]);   // shown with its minus
    const int fee = LabelNumber(*dump, "LAB_TRADE_FEE_VAL", &shown[2]);         // shown with its minus
    const int total = LabelNumber(*dump, "LAB_TRADE_TOTAL_VAL", &shown[3]);
    EXPECT_TRUE(shown[0] && shown[1] && shown[2] && shown[3]) << "the window shows not all its totals";
    EXPECT_EQ(sales + purchases + fee, total) << "the window's total is not its sales less its purchases and fee";
    EXPECT_LT(purchases, 0) << "the units bought cost nothing";
    const DumpedControl* accept = dump->FindControl(PANEL_TRADE, "BTN_ACCEPT");
    EXPECT_TRUE(accept && accept->State == "enabled") << "the town cannot pay two units: " << Described(*dump);
    printf("[ trade ] selling one of row %d, buying one of rows %d and %d: sales %d, purchases %d, fee %d, total %d\n", sellRow,
           buyRow, secondBuyRow, sales, purchases, fee, total);
    if (!accept || !play.ClickControl(PANEL_TRADE, "BTN_ACCEPT")) {
        ADD_FAILURE() << play.LastFailure();
        return none;
    }
    if (!play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TRADE); }, Ceiling::PanelMs, dump) ||
        !play.WaitFrames(3, Ceiling::StepMs, dump)) {
        ADD_FAILURE() << "the accepted trade left the window open";
        return none;
    }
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
    EXPECT_EQ(2, post.CargoKinds) << "the ship does not carry two kinds";
    EXPECT_EQ(2, post.CargoUnits) << "the ship does not carry the two units bought";
    const std::vector<std::pair<int, int>> cargo = CargoOf(*dump);
    EXPECT_EQ(2u, cargo.size());
    if (cargo.size() == 2) {
        EXPECT_NE(cargo[0].first, cargo[1].first) << "the two rows bought one kind";
    }
    return cargo;
}

// The days run at the fourth speed until the ship is back: each kind of its cargo is in the
// stock by the quantity bought (and booked as bought), the other movement of that kind between
// the two dumps around the arrival being what the stock's book shows.
void TheShipBringsItsCargo(PlayThrough& play, const std::vector<std::pair<int, int>>& cargo, GameStateDump* dump)
{
    ASSERT_FALSE(cargo.empty());
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    GameStateDump away = *dump;
    const bool back = play.WaitForState(
        [&away](const GameStateDump& d) {
            if (TradePostLine(d).ShipUnderway == 1) {
                away = d;
                return false;
            }
            return true;
        },
        Ceiling::LoadMs, dump);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(back) << "the ship did not come back: " << Described(*dump);
    EXPECT_GE(play.WaitForLogLine("Trade ship arrived!", Ceiling::CommandMs), 0) << "the arrival was not logged";
    EXPECT_EQ(0, TradePostLine(*dump).CargoKinds) << "the ship kept its cargo";
    for (const std::pair<int, int>& entry : cargo) {
        const int kind = entry.first;
        const float amount = (float)entry.second;
        const float wasBought = BoughtMonth(away) == BoughtMonth(*dump) ? BoughtOf(away, kind) : 0.0f;
        EXPECT_NEAR(wasBought + amount, BoughtOf(*dump, kind), 0.01f) << "kind " << kind << " was not booked as bought";
        StockBookTally book(kind, away);
        const BookStep step = book.Note(*dump);
        const float other = step.In - amount - step.Out;   // what else came in or went out meanwhile
        EXPECT_GE(step.In, amount - 0.01f) << "kind " << kind << ": the book took in less than the cargo";
        EXPECT_NEAR(StockOf(away, kind) + amount + other, StockOf(*dump, kind), 0.01f)
            << "kind " << kind << " did not rise by the " << amount << " bought: " << Described(*dump);
        printf("[ trade ] kind %d: %.2f before the ship, %.2f after it (%.2f else moved)\n", kind, (double)StockOf(away, kind),
               (double)StockOf(*dump, kind), (double)other);
    }
}

// The post's worker slots ("Slots: Worker 2" of its template) take villagers of the town: by
// the ship's return, or soon after it, at least one works there and never more than two.
void TheTradingPostIsStaffed(PlayThrough& play, GameStateDump* dump)
{
    const bool staffed = play.WaitForState([](const GameStateDump& d) { return TradePostLine(d).Workers > 0; },
                                           Ceiling::StartUpMs, dump);
    ASSERT_TRUE(staffed) << "no villager came to work at the trading post: " << Described(*dump);
    EXPECT_LE(TradePostLine(*dump).Workers, 2) << "the post took more workers than its slots";
    printf("[ trade ] the post has %d worker(s)\n", TradePostLine(*dump).Workers);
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
    const std::vector<std::pair<int, int>> cargo = SellOneAndBuyTwoKinds(play, &dump);
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the time runs for the ship
    ASSERT_NO_FATAL_FAILURE(TheShipBringsItsCargo(play, cargo, &dump));
    ASSERT_NO_FATAL_FAILURE(TheTradingPostIsStaffed(play, &dump));
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // and stands again over the deals
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, &dump)) << play.LastFailure();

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
