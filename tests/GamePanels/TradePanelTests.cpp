// The trade window: its totals, clamps and steps as tables; the held buttons' repeat; the
// accept checks; then panel 28 of the data tree over a trading post: typed quantities and
// their totals, a trade that moves the coins and the stock (fee rounded up) and sends the
// purchases off with the ship, a click in the frame a check fails, the post leaving the
// world while its window is open, and the deals tab's rows, steps, modes and resource list.
#include "NewGameFixture.h"
#include "TradePanel.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_TradingList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "Dunmarrow3GameRelease.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_String.h"
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Trade window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t COIN = 0, LUMBER = 1, STONES = 2, IRON = 3;

void AddRow(CContainer<TradeRow>* rows, int32_t resource, float price, int32_t quantity)
{
    TradeRow* row = rows->AddNew();
    row->Resource = resource;
    row->Price = price;
    row->Quantity = quantity;
}

TEST(TradeRules, TheTotalsSumTheRowsWithTheFeeOnSalesRoundedUp)
{
    struct Case {
        const char* Name;
        std::vector<TradeRow> Rows;
        float   FeeRate;
        int32_t Total, Sales, Purchases, Fee, Net, Proceeds, Cost;
    };
    const Case cases[] = {
        { "nothing", {}, 0.1f, 0, 0, 0, 0, 0, 0, 0 },
        { "3 sold at 3.3, fee 0.1: 0.99 rounds up", { { STONES, 3.3f, -3 } }, 0.1f, 3, 9, 0, 1, 8, 8, 0 },
        { "a purchase takes no fee", { { LUMBER, 2.5f, 5 } }, 0.1f, 5, 0, 12, 0, -12, 0, 12 },
        { "both ways", { { LUMBER, 2.5f, 5 }, { IRON, 4.0f, -2 } }, 0.1f, 7, 8, 12, 1, -5, 7, 12 },
        { "no fee rate", { { STONES, 3.3f, -3 } }, 0.0f, 3, 9, 0, 0, 9, 9, 0 },
    };
    for (const Case& c : cases) {
        CContainer<TradeRow> rows;
        for (const TradeRow& r : c.Rows) {
            AddRow(&rows, r.Resource, r.Price, r.Quantity);
        }
        const float rate = c.FeeRate;
        const TradeTotals t = ComputeTradeTotals(rows, [rate](int32_t) { return rate; });
        EXPECT_EQ(c.Total, t.TotalQuantity) << c.Name;
        EXPECT_EQ(c.Sales, t.Sales) << c.Name;
        EXPECT_EQ(c.Purchases, t.Purchases) << c.Name;
        EXPECT_EQ(c.Fee, t.Fee) << c.Name;
        EXPECT_EQ(c.Net, t.NetTotal) << c.Name;
        EXPECT_EQ(c.Proceeds, t.SaleProceeds) << c.Name;
        EXPECT_EQ(c.Cost, t.BuyCost) << c.Name;
        rows.DeleteAllPointers();
    }
    EXPECT_FLOAT_EQ(0.0f, TradeFeeRate(0.1f, -0.3f)) << "a bonus below minus the fee counts as no fee";
    EXPECT_FLOAT_EQ(0.15f, TradeFeeRate(0.1f, 0.05f));
}

// Full rows (a typed number saturates at 100000000) and a dear good's full sale: every sum
// is held at the largest 32-bit figure instead of wrapping below zero, so that the accept is
// still refused over the capacity; the steps stop at the quantity limit.
TEST(TradeRules, HugeQuantitiesAreHeldWithinThirtyTwoBits)
{
    CContainer<TradeRow> full;
    for (int i = 0; i < 22; i++) {
        AddRow(&full, LUMBER, 1.0f, TRADE_QUANTITY_LIMIT);
    }
    const TradeTotals bought = ComputeTradeTotals(full, [](int32_t) { return 0.1f; });
    EXPECT_EQ(INT32_MAX, bought.TotalQuantity) << "22 full rows wrapped the total quantity";
    EXPECT_EQ(INT32_MAX, bought.Purchases);
    EXPECT_EQ(-INT32_MAX, bought.NetTotal);
    EXPECT_EQ(INT32_MAX, bought.BuyCost);
    EXPECT_STREQ(L"HINT_TooMuchResources", TradeRefusal(100, bought.TotalQuantity, 1000, bought.NetTotal, 0));
    full.DeleteAllPointers();

    CContainer<TradeRow> dear;
    AddRow(&dear, IRON, 50.0f, -TRADE_QUANTITY_LIMIT);   // 5000000000 coins of sales
    const TradeTotals sold = ComputeTradeTotals(dear, [](int32_t) { return 0.1f; });
    EXPECT_EQ(TRADE_QUANTITY_LIMIT, sold.TotalQuantity);
    EXPECT_EQ(INT32_MAX, sold.Sales) << "the sales' value wrapped";
    EXPECT_EQ(500000000, sold.Fee);
    EXPECT_EQ(INT32_MAX - 500000000, sold.NetTotal);
    EXPECT_EQ(INT32_MAX - 500000000, sold.SaleProceeds);
    dear.DeleteAllPointers();

    const struct { const char* Name; bool Plus, Shift, Ctrl; int32_t Quantity, Capacity, Total, Result; } steps[] = {
        { "plus with Ctrl at the limit", true, false, true, TRADE_QUANTITY_LIMIT - 5, 100, 0, TRADE_QUANTITY_LIMIT },
        { "plus past the largest number", true, false, false, INT32_MAX, 100, 0, TRADE_QUANTITY_LIMIT },
        { "minus with Ctrl at the limit", false, false, true, -TRADE_QUANTITY_LIMIT, 100, 0, -TRADE_QUANTITY_LIMIT },
        { "minus past the smallest number", false, false, false, INT32_MIN, 100, 0, -TRADE_QUANTITY_LIMIT },
        { "Shift with a huge capacity", true, true, false, -TRADE_QUANTITY_LIMIT, INT32_MAX, 0, TRADE_QUANTITY_LIMIT },
        { "Shift selling with a huge capacity", false, true, false, -TRADE_QUANTITY_LIMIT, INT32_MAX, 0, -TRADE_QUANTITY_LIMIT },
    };
    for (const auto& c : steps) {
        const int32_t result = c.Plus ? TradePlusClick(c.Quantity, c.Shift, c.Ctrl, c.Capacity, c.Total)
                                      : TradeMinusClick(c.Quantity, c.Shift, c.Ctrl, c.Capacity, c.Total);
        EXPECT_EQ(c.Result, result) << c.Name;
    }
}

TEST(TradeRules, ASaleIsHeldWithinTheStockAndATypedNumberReadsItsLeadingDigits)
{
    const struct { int32_t Quantity, Stock, Kept; } sales[] = {
        { -25, 17, -17 }, { -25, 0, 0 }, { -5, 17, -5 }, { -17, 17, -17 }, { 3, 0, 3 }, { 0, 0, 0 },
    };
    for (const auto& c : sales) {
        EXPECT_EQ(c.Kept, ClampTradeSale(c.Quantity, c.Stock)) << c.Quantity << " of " << c.Stock;
    }
    const struct { const wChar* Text; bool AsTyped; int32_t Value; } texts[] = {
        { L"-25", false, -25 }, { L"", true, 0 },       { L"-", true, 0 },  { L"-0", true, 0 },
        { L"12abc", false, 12 }, { L"abc", false, 0 },  { L"+7", false, 7 }, { L"99999999999", false, 100000000 },
    };
    for (const auto& c : texts) {
        int32_t value = -1;
        EXPECT_EQ(c.AsTyped, ParseTradeNumber(c.Text, &value)) << std::wstring(c.Text).c_str();
        EXPECT_EQ(c.Value, value) << std::wstring(c.Text).c_str();
    }
}

TEST(TradeRules, ShiftTakesTheCapacityLeftAndCtrlTwentyUnits)
{
    const struct { const char* Name; bool Plus, Shift, Ctrl; int32_t Quantity, Capacity, Total, Result; } cases[] = {
        { "plus with Shift fills the capacity", true, true, false, -10, 100, 30, 80 },
        { "plus with Ctrl", true, false, true, 5, 100, 5, 25 },
        { "plus", true, false, false, -3, 100, 3, -2 },
        { "minus with Shift sells what the capacity takes", false, true, false, 0, 100, 30, -70 },
        { "minus with Ctrl", false, false, true, 5, 100, 5, -15 },
        { "minus", false, false, false, 0, 100, 0, -1 },
        { "Shift over Ctrl", true, true, true, 0, 50, 10, 40 },
    };
    for (const auto& c : cases) {
        const int32_t result = c.Plus ? TradePlusClick(c.Quantity, c.Shift, c.Ctrl, c.Capacity, c.Total)
                                      : TradeMinusClick(c.Quantity, c.Shift, c.Ctrl, c.Capacity, c.Total);
        EXPECT_EQ(c.Result, result) << c.Name;
    }
    const struct { bool Banned; int32_t Stock, Quantity; bool Active; } minus[] = {
        { false, 10, 0, true }, { true, 10, 0, false }, { false, 0, 0, false }, { false, 0, 3, true },
        { false, 10, -10, false }, { false, 10, -9, true },
    };
    for (const auto& c : minus) {
        EXPECT_EQ(c.Active, TradeMinusActive(c.Banned, c.Stock, c.Quantity))
            << "banned " << c.Banned << " stock " << c.Stock << " quantity " << c.Quantity;
    }
}

TEST(TradeRules, TheAcceptIsRefusedOverTheCapacityBelowNoCoinsAndWhileTheShipIsAway)
{
    const struct { int32_t Capacity, Total, Coins, Net, Ship; const wchar_t* Refusal; } cases[] = {
        { 100, 100, 50, 0, 0, nullptr },        { 100, 101, 50, 0, 0, L"HINT_TooMuchResources" },
        { 100, 10, 50, -50, 0, nullptr },       { 100, 10, 50, -51, 0, L"HINT_NoMoney" },
        { 100, 10, 50, 20, 1, L"HINT_TRADE_WAITSHIP" },
    };
    for (const auto& c : cases) {
        const wChar* refusal = TradeRefusal(c.Capacity, c.Total, c.Coins, c.Net, c.Ship);
        EXPECT_EQ(std::wstring(c.Refusal ? c.Refusal : L""), std::wstring(refusal ? refusal : L""))
            << c.Capacity << "/" << c.Total << " coins " << c.Coins << " net " << c.Net;
    }
}

// A button held three seconds at 100 frames a second: no step before 0.3 s, then steps at
// the hold time's intervals, a click under 0.3 s a click step, an inactive button none.
TEST(TradeRules, AHeldButtonRepeatsAtTheIntervalsOfItsHoldTime)
{
    CButton button;
    button.Armed = true;
    std::vector<float> repeats;
    for (int f = 1; f <= 300; f++) {
        button.HoldTime += 0.01f;
        button.RepeatTime += 0.01f;
        const int32_t step = TradeButtonStep(&button);
        EXPECT_NE(1, step) << "no click step while held";
        if (step == 2) {
            repeats.push_back(button.HoldTime);
        }
    }
    ASSERT_GE(repeats.size(), 4u);
    EXPECT_NEAR(0.3f, repeats[0], 0.011f);
    EXPECT_NEAR(0.6f, repeats[1], 0.025f);
    EXPECT_NEAR(0.9f, repeats[2], 0.035f);
    int every02 = 0;
    for (size_t i = 1; i < repeats.size(); i++) {
        every02 += repeats[i] > 2.62f ? 1 : 0;
    }
    EXPECT_GE(every02, 17);
    CButton click;
    click.Clicked = true;
    click.HoldTime = 0.2f;
    EXPECT_EQ(1, TradeButtonStep(&click));
    click.HoldTime = 0.5f;
    EXPECT_EQ(0, TradeButtonStep(&click)) << "a long press gives no step on release";
    click.HoldTime = 0.2f;
    click.Disabled = true;
    EXPECT_EQ(0, TradeButtonStep(&click));
}

TEST(TradeDealRules, TargetStepsModesAndTheDealVolume)
{
    const struct { bool Plus, Shift, Ctrl; float Target, Result; } steps[] = {
        { true, true, false, 1000.0f, 1100.0f }, { true, false, true, 1000.0f, 1020.0f }, { true, false, false, 0.0f, 1.0f },
        { false, true, false, 60.0f, 0.0f },     { false, false, true, 30.0f, 10.0f },    { false, false, false, 2.0f, 1.0f },
        { false, false, false, 1.0f, 0.0f },     { false, false, false, 0.0f, 0.0f },
    };
    for (const auto& c : steps) {
        EXPECT_FLOAT_EQ(c.Result, c.Plus ? DealPlusClick(c.Target, c.Shift, c.Ctrl) : DealMinusClick(c.Target, c.Shift, c.Ctrl))
            << (c.Plus ? "plus " : "minus ") << c.Target;
    }
    int32_t mode = 0;
    const wchar_t* hints[3] = { L"HINT_Import", L"HINT_Export", L"HINT_ImportExport" };
    for (int i = 0; i < 3; i++) {
        mode = NextDealMode(mode);
        EXPECT_EQ(std::wstring(hints[i]), std::wstring(DealModeHint(mode))) << "click " << i + 1;
    }
    EXPECT_EQ(0, mode) << "three clicks return to import and export";
    EXPECT_EQ(0, NextDealMode(7));
    EXPECT_EQ(nullptr, DealModeHint(7));
    float left[3] = {};
    EXPECT_FALSE(DealModeCells(7, left));
    ASSERT_TRUE(DealModeCells(1, left));
    EXPECT_FLOAT_EQ(266.0f, left[0]);
    EXPECT_FLOAT_EQ(294.0f, left[1]);
    EXPECT_FLOAT_EQ(266.0f, left[2]);
    EXPECT_EQ(125, DealVolume(100.0f, 0.25f));
    EXPECT_EQ(100, DealVolume(100.0f, 0.0f));
}

class TradeWindowTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        Stock().ReleaseResourceHistory();
        Stock().InitCityResources();
        for (int32_t r = 0; r < Stock().KindCount; r++) {
            Stock().Stock[r].Quantity = 0.0f;
            Stock().Stock[r].TradeFee = 0.1f;
            Stock().Stock[r].TradeBan = 0;
        }
        Stock().Stock[COIN].Quantity = 200.0f;
        Stock().Stock[IRON].Quantity = 17.8f;
        Stock().AddResourceHistoryYear();
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
        TradingList.Entries.DeleteAllPointers();
        for (const auto& e : { std::pair<int32_t, float>{ LUMBER, 2.5f }, { STONES, 3.3f }, { IRON, 4.0f } }) {
            TradingListEntry* entry = TradingList.Entries.AddNew();
            entry->Sort = e.first;
            entry->Value = e.second;
        }
        TradeListSort.SortOn = false;
        TradeListSort.Column = SORT_COLUMN_NAME;
        Post.TradeCargo = 100;
        for (int i = 0; i < 3; i++) {
            Post.TradeDeals.DealSlots.AddNew();
        }
        Post.TradeDeals.DealSlots[0]->Resource = LUMBER;
        Post.TradeDeals.DealSlots[0]->Target = 999.9996f;
        Post.TradeDeals.DealSlots[2]->Resource = IRON;
        Post.TradeDeals.DealSlots[2]->Target = 60.0f;
        Post.TradeDeals.DealQuantityBonus = 0.25f;
        ShowTradePanel(&Post);
        Stock().Changed = 0;
    }
    void TearDown() override
    {
        HideTradePanel();
        TradePanel.Building = nullptr;
        TradingList.Entries.DeleteAllPointers();
        Post.ShipCargo.DeleteAllPointers();
        Stock().ReleaseResourceHistory();
        NewGameFixture::TearDown();
    }
    static CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
    static CGuiPanel* Window() { return Panel(TRADE_PANEL); }
    static std::wstring LabelText(const wChar* key) { return Window()->GetLabel(key)->GetText(); }
    static CEditBox* Box(int32_t row) { return Window()->GetEditBoxByIndex(TradePanel.SellRows[row].Box); }
    static CEditBox* TargetBox(int32_t row) { return Window()->GetEditBoxByIndex(TradePanel.DealRows[row].Box); }
    // One frame of the game: the window's update, then the stock's changed flag cleared as
    // the panel pass does after all panels.
    static void Frame()
    {
        UpdateTradePanel();
        Stock().Changed = 0;
    }
    // The player types into a box: it has the focus while he does.
    static void Type(CEditBox* box, const wChar* text)
    {
        box->HasFocus = true;
        box->SetText(text, false);
        box->TextChanged = true;
        Frame();
        box->TextChanged = false;
        box->HasFocus = false;
        Frame();                               // the accept button's checks see the new totals
    }
    static void Click(CButton* button)
    {
        button->Clicked = true;
        button->HoldTime = 0.1f;
        Frame();
        button->Clicked = false;
    }
    static CButton* Accept() { return Window()->GetButton(L"BTN_ACCEPT"); }
    static void ShowDeals()
    {
        Window()->GetRadioButton(L"RBT_SELL_BUY")->Checked = false;
        CRadioButton* deals = Window()->GetRadioButton(L"RBT_TRADE_DEALS");
        deals->Checked = true;
        deals->Changed = true;
        Frame();
    }
    // A post of the town's own (in its buildings, a cargo of 100) with its window shown.
    static CMVOrvaneProductionBuilding* ShowATownPost()
    {
        CMVOrvaneProductionBuilding* post = new CMVOrvaneProductionBuilding();
        post->TradeCargo = 100;
        GameGlobal.Buildings.Add(post);
        ShowTradePanel(post);
        return post;
    }

    CMVOrvaneProductionBuilding Post;
};

TEST_F(TradeWindowTest, TypedQuantitiesAreClampedAndTheTotalsFollowThem)
{
    ASSERT_TRUE(IsPanelVisible(TRADE_PANEL));
    ASSERT_EQ(3u, TradePanel.Rows.ElementNum());
    Type(Box(2), L"-25");
    EXPECT_EQ(-17, TradePanel.Rows[2]->Quantity) << "17.8 iron in stock";
    EXPECT_EQ(std::wstring(L"-17"), std::wstring(Box(2)->EditText));
    Type(Box(1), L"-");
    EXPECT_EQ(0, TradePanel.Rows[1]->Quantity);
    EXPECT_EQ(std::wstring(L"-"), std::wstring(Box(1)->EditText)) << "left as typed";
    Type(Box(0), L"5");
    EXPECT_EQ(22, TradePanel.TotalQuantity);
    // 17 iron at 4.0 = 68, fee 6.8 -> 7; 5 lumber at 2.5 = 12.5 -> 12.
    EXPECT_EQ(std::wstring(L"68"), LabelText(L"LAB_TRADE_SELL_VAL"));
    EXPECT_EQ(std::wstring(L"-12"), LabelText(L"LAB_TRADE_BUY_VAL"));
    EXPECT_EQ(std::wstring(L"-7"), LabelText(L"LAB_TRADE_FEE_VAL"));
    EXPECT_EQ(std::wstring(L"49"), LabelText(L"LAB_TRADE_TOTAL_VAL"));
    EXPECT_FALSE(Accept()->Disabled);
    Type(Box(0), L"84");
    EXPECT_EQ(101, TradePanel.TotalQuantity);
    EXPECT_TRUE(Accept()->Disabled) << "one unit over the capacity";
    EXPECT_EQ(std::wstring(L"HINT_TooMuchResources"), std::wstring(Accept()->HintValKN));
    Type(Box(0), L"83");
    EXPECT_FALSE(Accept()->Disabled) << "a total equal to the capacity passes";
}

TEST_F(TradeWindowTest, ShiftAndCtrlStepTheRowsButtons)
{
    CButton* plus = Window()->GetButton(TradePanel.SellRows[0].Plus);
    CButton* minus = Window()->GetButton(TradePanel.SellRows[2].Minus);
    Input.keyStates[0x1D].down = 1;            // Left Ctrl
    Click(plus);
    Input.keyStates[0x1D].down = 0;
    EXPECT_EQ(20, TradePanel.Rows[0]->Quantity);
    EXPECT_EQ(std::wstring(L"20"), std::wstring(Box(0)->EditText));
    Input.keyStates[0x2A].down = 1;            // Left Shift: sell what the capacity takes, held to the stock
    Click(minus);
    Input.keyStates[0x2A].down = 0;
    EXPECT_EQ(-17, TradePanel.Rows[2]->Quantity);
    EXPECT_TRUE(minus->Disabled) << "the whole stock is sold";
    EXPECT_EQ(std::wstring(L"HINT_TRADE_INC_SELL"), std::wstring(minus->HintValKN));
}

// The pointer over a row's amount buttons, in the game's frame order: each names what its
// press does to the row (buy more, sell more, buy or sell less) and the shift and ctrl steps.
TEST_F(TradeWindowTest, ThePointerOverTheAmountButtonsShowsWhatTheyDo)
{
    const std::vector<std::wstring> up = { Text(L"HINT_TradeCountShortInc20"), Text(L"HINT_TradeCountShortIncMax") };
    const std::vector<std::wstring> down = { Text(L"HINT_TradeCountShortDec20"), Text(L"HINT_TradeCountShortDecMax") };
    const struct {
        const wChar* Typed;                    // into the iron row (17.8 in stock)
        bool Plus;
        const wChar* Key;
    } rows[] = {
        { L"0", true, L"HINT_TRADE_INC_BUY" },  { L"0", false, L"HINT_TRADE_INC_SELL" },
        { L"-5", true, L"HINT_TRADE_DEC_SELL" }, { L"-5", false, L"HINT_TRADE_INC_SELL" },
        { L"5", true, L"HINT_TRADE_INC_BUY" },  { L"5", false, L"HINT_TRADE_DEC_BUY" },
    };
    for (const auto& row : rows) {
        Type(Box(2), row.Typed);
        CButton* button = Window()->GetButton(row.Plus ? TradePanel.SellRows[2].Plus : TradePanel.SellRows[2].Minus);
        ASSERT_NE(nullptr, button);
        std::vector<std::wstring> expected = { Text(row.Key) };
        expected.insert(expected.end(), (row.Plus ? up : down).begin(), (row.Plus ? up : down).end());
        EXPECT_EQ(expected, HoverTooltip(Window(), button)) << Narrow(row.Typed) << (row.Plus ? " plus" : " minus");
    }
    HideTooltipPanel();
}

// Two goods bought and one sold: the coins move by the net total with its fee rounded up,
// the sale leaves the stock at once, the purchases wait for the ship that is now away.
TEST_F(TradeWindowTest, AnAcceptedTradeSettlesTheCoinsAndSendsThePurchasesOff)
{
    Type(Box(0), L"4");                        // 4 lumber at 2.5 = 10
    Type(Box(1), L"3");                        // 3 stones at 3.3 = 9.9 -> 9
    Type(Box(2), L"-3");                       // 3 iron at 4.0 = 12, fee 1.2 -> 2
    ASSERT_FALSE(Accept()->Disabled);
    const float before = Stock().GetResourceQuantity(COIN);
    Click(Accept());
    EXPECT_FLOAT_EQ(before + (12.0f - 10.0f - 9.0f - 2.0f), Stock().GetResourceQuantity(COIN));
    EXPECT_NEAR(14.8f, Stock().GetResourceQuantity(IRON), 0.001f);
    EXPECT_FLOAT_EQ(0.0f, Stock().GetResourceQuantity(LUMBER)) << "bought goods come with the ship";
    ASSERT_EQ(2u, Post.ShipCargo.ElementNum());
    EXPECT_EQ(LUMBER, Post.ShipCargo[0]->Resource);
    EXPECT_EQ(4, Post.ShipCargo[0]->Amount);
    EXPECT_EQ(STONES, Post.ShipCargo[1]->Resource);
    EXPECT_EQ(3, Post.ShipCargo[1]->Amount);
    EXPECT_EQ(1, Post.ShipUnderway);
    EXPECT_EQ(3, Stock().Stock[IRON].SoldTotal);
    EXPECT_FALSE(IsPanelVisible(TRADE_PANEL)) << "the window closes after the trade";
}

// The button's look is the last update's: a click that arrives while the ship is away or
// with too little coins is refused inside the trade, and the cargo already paid stays.
TEST_F(TradeWindowTest, AClickInTheFrameACheckFailsTradesNothing)
{
    Type(Box(0), L"4");
    ASSERT_FALSE(Accept()->Disabled);
    ShipCargoEntry* paid = Post.ShipCargo.AddNew();
    paid->Resource = IRON;
    paid->Amount = 9;
    Post.ShipUnderway = 1;                     // the ship left in this frame, after the button's check
    const float coins = Stock().GetResourceQuantity(COIN);
    LogCapture log;
    EXPECT_FALSE(ExecuteTrade());
    EXPECT_TRUE(log.Contains("Error! ExecuteTrade refused (HINT_TRADE_WAITSHIP)"));
    ASSERT_EQ(1u, Post.ShipCargo.ElementNum()) << "the paid cargo is kept";
    EXPECT_EQ(9, Post.ShipCargo[0]->Amount);
    EXPECT_FLOAT_EQ(coins, Stock().GetResourceQuantity(COIN));
    Post.ShipUnderway = 0;
    Stock().Stock[COIN].Quantity = 5.0f;       // the coins fell below the purchase
    EXPECT_FALSE(ExecuteTrade());
    EXPECT_FLOAT_EQ(5.0f, Stock().GetResourceQuantity(COIN));
}

// A click refused inside the trade (each check failing after the button's look was set)
// keeps the window open with what the player typed, and its accept button names the refusal.
TEST_F(TradeWindowTest, ARefusedClickKeepsTheWindowWithItsQuantitiesAndShowsWhy)
{
    const struct {
        const char*    Name;
        float          Coins;
        int32_t        Capacity, Ship;
        const wchar_t* Hint;
    } cases[] = {
        { "too few coins", 5.0f, 100, 0, L"HINT_NoMoney" },
        { "over the capacity", 200.0f, 4, 0, L"HINT_TooMuchResources" },
        { "the ship away", 200.0f, 100, 1, L"HINT_TRADE_WAITSHIP" },
    };
    for (const auto& c : cases) {
        ShowTradePanel(&Post);
        Type(Box(0), L"4");                    // 4 lumber at 2.5 = 10
        Type(Box(2), L"-1");                   // 1 iron at 4.0 less its fee 0.4 -> 1: the net total is -7
        ASSERT_FALSE(Accept()->Disabled) << c.Name;
        Stock().Stock[COIN].Quantity = c.Coins;   // the check fails after the button's look was set
        Post.TradeCargo = c.Capacity;
        Post.ShipUnderway = c.Ship;
        LogCapture log;
        Click(Accept());
        EXPECT_TRUE(log.Contains("Error! ExecuteTrade refused")) << c.Name;
        EXPECT_TRUE(IsPanelVisible(TRADE_PANEL)) << c.Name << ": the refused trade closed the window";
        EXPECT_EQ(std::wstring(L"4"), std::wstring(Box(0)->EditText)) << c.Name;
        EXPECT_EQ(std::wstring(L"-1"), std::wstring(Box(2)->EditText)) << c.Name;
        EXPECT_EQ(4, TradePanel.Rows[0]->Quantity) << c.Name;
        EXPECT_EQ(-1, TradePanel.Rows[2]->Quantity) << c.Name;
        EXPECT_TRUE(Accept()->Disabled) << c.Name;
        EXPECT_EQ(std::wstring(c.Hint), std::wstring(Accept()->HintValKN)) << c.Name;
        EXPECT_NEAR(17.8f, Stock().GetResourceQuantity(IRON), 0.001f) << c.Name << ": nothing was sold";
        EXPECT_EQ(0u, Post.ShipCargo.ElementNum()) << c.Name;
        EXPECT_FLOAT_EQ(c.Coins, Stock().GetResourceQuantity(COIN)) << c.Name;
        Stock().Stock[COIN].Quantity = 200.0f;
        Post.TradeCargo = 100;
        Post.ShipUnderway = 0;
    }
}

TEST_F(TradeWindowTest, APostLeavingTheWorldClosesItsWindowAndIsForgotten)
{
    CMVOrvaneProductionBuilding other;
    ForgetTradeBuilding(&other);
    EXPECT_TRUE(IsPanelVisible(TRADE_PANEL)) << "another building leaves: nothing";
    ForgetTradeBuilding(&Post);
    EXPECT_FALSE(IsPanelVisible(TRADE_PANEL));
    EXPECT_EQ(nullptr, TradePanel.Building);
    EXPECT_FALSE(ExecuteTrade()) << "no post to trade with";
}

// The same through the world: a post whose removal is carried out while its window is open
// closes the window before it is freed, so nothing is traded with or written through it.
TEST_F(TradeWindowTest, APostTheWorldRemovesClosesItsWindowFirst)
{
    CMVOrvaneProductionBuilding* post = ShowATownPost();
    ASSERT_TRUE(IsPanelVisible(TRADE_PANEL));
    ASSERT_EQ(post, TradePanel.Building);
    EXPECT_EQ(0, RemoveGameObject(post, true));
    EXPECT_FALSE(IsPanelVisible(TRADE_PANEL)) << "the removed post's window stayed open";
    EXPECT_EQ(nullptr, TradePanel.Building) << "the window still points at the freed post";
    Frame();
    EXPECT_FALSE(ExecuteTrade()) << "no post to trade with";
}

// The game's release (a save loaded or a new game begun from the menu, which leave the
// trade window open) deletes the town's buildings with the window's post among them: the
// window must not stay open over the freed post, or its next frame reads and writes it.
TEST_F(TradeWindowTest, AGameReleasedUnderAnOpenWindowLeavesItNoPost)
{
    CMVOrvaneProductionBuilding* post = ShowATownPost();
    ASSERT_TRUE(IsPanelVisible(TRADE_PANEL));
    ReleaseGameObjects();
    ASSERT_EQ(0u, GameGlobal.Buildings.ElementNum()) << "the release took the town's buildings";
    EXPECT_FALSE(IsPanelVisible(TRADE_PANEL)) << "the released post's window stayed open";
    EXPECT_NE(post, TradePanel.Building) << "the window still points at the released post";
}

// Each tab shows its own controls and hides the other's, whichever was shown before; the
// deal rows' list buttons stay hidden and their steps get the target hints.
TEST_F(TradeWindowTest, EachTabShowsItsControlsAndHidesTheOthers)
{
    struct Case {
        int32_t      Tab;
        bool         SellBuy;                  // the totals, slider, accept and the sell rows show
        const wChar* Caption;
        const wChar* PlusHint;                 // a deal row's plus button's hint afterwards
    } cases[] = {
        { TRADE_TAB_DEALS, false, L"CAP_Target", L"HINT_TARGET_INC" },
        { TRADE_TAB_SELL_BUY, true, L"buySell", L"" },
        { TRADE_TAB_DEALS, false, L"CAP_Target", L"HINT_TARGET_INC" },
    };
    CGuiPanel* w = Window();
    for (const Case& c : cases) {
        const std::string name = c.SellBuy ? "sell/buy" : "deals";
        for (int32_t r = 0; r < TRADE_SCREEN_ROWS; r++) {
            w->GetButton(TradePanel.DealRows[r].List)->ShowButton(true);   // as the refresh leaves an empty slot
            w->GetButton(TradePanel.DealRows[r].Plus)->HintValKN[0] = 0;
        }
        ShowTradeTab(w, c.Tab);
        for (const wChar* key : { L"LAB_TRADE_BUY_VAL", L"LAB_TRADE_TOTAL_VAL", L"LAB_TRADE_FEE" }) {
            EXPECT_EQ(c.SellBuy, w->GetLabel(key)->Visible) << name;
        }
        EXPECT_EQ(c.SellBuy, w->GetSpriteHolder(L"SPR_TRADE_TOTAL_BCKG")->Visible) << name;
        EXPECT_EQ(c.SellBuy, w->GetSlider(L"SLD_ITEM_BAR")->Visible) << name;
        EXPECT_EQ(c.SellBuy, Accept()->Visible) << name;
        EXPECT_EQ(c.SellBuy, w->GetButton(L"BTN_CANCEL")->Visible) << name;
        EXPECT_EQ(!c.SellBuy, w->GetLabel(L"LAB_TRADE_DEAL_NO")->Visible) << name;
        EXPECT_EQ(!c.SellBuy, w->GetLabel(L"LAB_TRADE_DEAL_PERIOD")->Visible) << name;
        EXPECT_EQ(Text(c.Caption), LabelText(L"LAB_ITEM_BUY_SELL")) << name;
        for (int32_t r : { 0, TRADE_SCREEN_ROWS - 1 }) {
            const TradeRowControls& s = TradePanel.SellRows[r];
            const TradeRowControls& d = TradePanel.DealRows[r];
            EXPECT_EQ(c.SellBuy, Box(r)->Visible) << name << " row " << r;
            EXPECT_EQ(c.SellBuy, w->GetButton(s.Minus)->Visible) << name << " row " << r;
            EXPECT_EQ(c.SellBuy, w->GetLabelByIndex(s.Price)->Visible) << name << " row " << r;
            EXPECT_EQ(!c.SellBuy, TargetBox(r)->Visible) << name << " row " << r;
            EXPECT_EQ(!c.SellBuy, w->GetButton(d.Mode)->Visible) << name << " row " << r;
            EXPECT_EQ(!c.SellBuy, w->GetLabelByIndex(d.Name)->Visible) << name << " row " << r;
            EXPECT_FALSE(w->GetButton(d.List)->Visible) << name << " row " << r;
            EXPECT_EQ(std::wstring(c.PlusHint), std::wstring(w->GetButton(d.Plus)->HintValKN)) << name << " row " << r;
        }
    }
}

TEST_F(TradeWindowTest, TheDealsTabShowsTheSlotsItsVolumeAndAnEmptySlotsList)
{
    ShowDeals();
    const TradeRowControls& empty = TradePanel.DealRows[1];
    EXPECT_TRUE(Window()->GetButton(empty.List)->Visible) << "the empty slot shows its list button only";
    EXPECT_FALSE(Window()->GetEditBoxByIndex(empty.Box)->Visible);
    EXPECT_EQ(std::wstring(L"HINT_OpenResourceList"), std::wstring(Window()->GetButton(empty.List)->HintValKN));
    EXPECT_TRUE(Window()->GetEditBoxByIndex(TradePanel.DealRows[0].Box)->Visible);
    EXPECT_FALSE(Window()->GetEditBoxByIndex(TradePanel.DealRows[3].Box)->Visible) << "rows past the slots are hidden";
    EXPECT_EQ(std::wstring(L"1000"), std::wstring(TargetBox(0)->EditText)) << "999.9996 shows 1000";
    EXPECT_EQ(Text(L"CAP_TradeDeal") + L" 2 / 3", LabelText(L"LAB_TRADE_DEAL_NO"));
    EXPECT_EQ(Text(L"BO_TradeVolume") + L": 125", LabelText(L"LAB_TRADE_DEAL_CAP"));
    EXPECT_NE(std::wstring::npos, std::wstring(Window()->GetLabel(L"LAB_TRADE_DEAL_CAP")->HintValKN).find(L"125"))
        << "the hint's token shows the volume";
    Window()->GetButton(empty.List)->Pressed = true;
    UpdateTradePanel();
    Window()->GetButton(empty.List)->Pressed = false;
    CListBox* list = Window()->GetListBox(L"LSB_DROPDOWN_LIST");
    ASSERT_TRUE(list->Visible);
    ASSERT_EQ(2u, list->Rows.ElementNum()) << "none, then stones: lumber and iron are dealt in";
    EXPECT_EQ(-1, list->Rows[0]->UserValue);
    EXPECT_EQ(STONES, list->Rows[1]->UserValue);
    list->SelectedIndex = 1;
    list->SelectionChanged = true;
    UpdateTradePanel();
    EXPECT_FALSE(list->Visible);
    EXPECT_EQ(STONES, Post.TradeDeals.DealSlots[1]->Resource);
    EXPECT_FLOAT_EQ(1000.0f, Post.TradeDeals.DealSlots[1]->Target);
    EXPECT_EQ(0, Post.TradeDeals.DealSlots[1]->Mode);
    EXPECT_EQ(std::wstring(L"1000"), std::wstring(TargetBox(1)->EditText));
}

// The resource list answers the player's press through the GUI's own pass: it lies above
// its frame and the rows, so a press on its second row chooses stones for the empty slot.
TEST_F(TradeWindowTest, APressOnTheResourceListsRowChoosesItsResource)
{
    ShowDeals();
    CButton* open = Window()->GetButton(TradePanel.DealRows[1].List);
    open->Pressed = true;
    UpdateTradePanel();
    open->Pressed = false;
    CListBox* list = Window()->GetListBox(L"LSB_DROPDOWN_LIST");
    ASSERT_TRUE(list->Visible);
    ASSERT_EQ(2u, list->Rows.ElementNum());
    Input.Cursor.renderPos = qeFloat2(-10.0f, -10.0f);
    UpdateGuiPanels();                         // the list's place on the screen this frame
    const qeFloat2 row1 = list->ScreenPosition + qeFloat2(20.0f, 32.0f * 1.5f);
    if (QEngine->GuiScaling) {
        Input.Cursor.renderPos = qeFloat2(row1.x * QEngine->GuiScaleX, row1.y * QEngine->GuiScaleY);
    } else {
        Input.Cursor.renderPos = row1;
    }
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    Input.Cursor.leftPressed = 0;
    EXPECT_EQ(1, list->SelectedIndex) << "the press did not reach the list's second row";
    Frame();
    EXPECT_EQ(STONES, Post.TradeDeals.DealSlots[1]->Resource);
    EXPECT_FALSE(list->Visible) << "the choice closes the list";
    Input.Cursor = MouseCursor{};
}

TEST_F(TradeWindowTest, TheDealRowsStepTheirTargetsAndCycleTheirModes)
{
    ShowDeals();
    CButton* minus = Window()->GetButton(TradePanel.DealRows[2].Minus);
    Input.keyStates[0x2A].down = 1;
    Click(minus);
    Input.keyStates[0x2A].down = 0;
    EXPECT_FLOAT_EQ(0.0f, Post.TradeDeals.DealSlots[2]->Target) << "60 - 100 stops at 0";
    EXPECT_EQ(std::wstring(L"0"), std::wstring(TargetBox(2)->EditText));
    Click(Window()->GetButton(TradePanel.DealRows[2].Plus));
    EXPECT_FLOAT_EQ(1.0f, Post.TradeDeals.DealSlots[2]->Target);
    TargetBox(2)->SetText(L"-5", false);
    TargetBox(2)->TextChanged = true;
    UpdateTradePanel();
    TargetBox(2)->TextChanged = false;
    EXPECT_FLOAT_EQ(0.0f, Post.TradeDeals.DealSlots[2]->Target);
    EXPECT_EQ(std::wstring(L"0"), std::wstring(TargetBox(2)->EditText));
    CButton* mode = Window()->GetButton(TradePanel.DealRows[2].Mode);
    Click(mode);
    EXPECT_EQ(1, Post.TradeDeals.DealSlots[2]->Mode);
    EXPECT_EQ(std::wstring(L"HINT_Import"), std::wstring(mode->HintValKN));
}

// A post with more deal slots than the window's twelve rows: the rows and the per-frame
// steps stop at the twelfth.
TEST_F(TradeWindowTest, APostWithMoreSlotsThanRowsShowsTwelve)
{
    for (int i = 0; i < 11; i++) {
        Post.TradeDeals.DealSlots.AddNew()->Resource = STONES;
    }
    ASSERT_EQ(14u, Post.TradeDeals.DealSlots.ElementNum());
    ShowDeals();
    UpdateTradePanel();
    EXPECT_TRUE(Window()->GetEditBoxByIndex(TradePanel.DealRows[11].Box)->Visible);
    EXPECT_EQ(Text(L"CAP_TradeDeal") + L" 13 / 14", LabelText(L"LAB_TRADE_DEAL_NO"));
}

} // namespace
