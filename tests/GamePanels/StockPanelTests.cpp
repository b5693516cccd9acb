// The stock window over the data tree's resources table and panel 17: the typed cap and
// the cap buttons' auto-repeat, the graph's bars, a year the history does not reach, the
// food graph, the list sorted by name both ways, the lock box and its marker, the coin and
// food lines, the selection that follows its resource when the stock changes, the year
// buttons at their limits and creative mode.
#include "NewGameFixture.h"
#include "StockPanel.h"
#include "GamePanelPasses.h"
#include "Morvane_CityStock.h"
#include "Morvane_TradingList.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "DamagedBaseRow.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "QE_TextureList.h"
#include "QE_GUI_Draw.h"
#include "GuiFixtures.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Stock window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

TEST(StockCap, ATypedCapIsSaturatedAndHeldWithinItsRange)
{
    struct Case {
        const wChar* Text;
        int32_t      Cap;
    };
    const Case cases[] = {
        { L"250", 250 },      { L"  42abc", 42 },   { L"+7", 7 },        { L"abc", 0 },
        { L"", 0 },           { L"-5", 0 },         { L"100000", 100000 }, { L"100001", 100000 },
        { L"99999999999999999999", 100000 },        { L"-99999999999999999999", 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Cap, ParseStockCap(c.Text)) << std::wstring(c.Text).c_str();
    }
}

// A button held three seconds at 100 frames a second: the gaps between steps follow the
// hold time's intervals, one step at most per frame, none on release.
TEST(StockCap, AHeldButtonStepsFasterTheLongerItIsHeld)
{
    CButton button;
    button.Armed = true;
    std::vector<float> stepTimes;
    const float frame = 0.01f;
    for (int f = 1; f <= 300; f++) {
        button.HoldTime += frame;
        button.RepeatTime += frame;
        if (ButtonStepsThisFrame(&button)) {
            stepTimes.push_back(button.HoldTime);
        }
    }
    ASSERT_GT(stepTimes.size(), 10u);
    EXPECT_NEAR(0.3f, stepTimes[0], 0.011f);
    // A step comes once the timer reached the interval of the hold time it is taken at, so a
    // gap lies between that interval and the interval of the frame before plus one frame.
    const auto interval = [](float hold) { return hold < 1.0f ? 0.3f : hold < 1.8f ? 0.1f : hold < 2.6f ? 0.05f : 0.02f; };
    int fastest = 0;
    for (size_t i = 1; i < stepTimes.size(); i++) {
        const float at = stepTimes[i];
        const float gap = at - stepTimes[i - 1];
        EXPECT_GE(gap, interval(at) - 0.001f) << "step " << i << " at " << at;
        EXPECT_LE(gap, interval(at - frame) + frame + 0.001f) << "step " << i << " at " << at;
        fastest += at >= 2.62f ? 1 : 0;
    }
    EXPECT_NEAR(0.6f, stepTimes[1], 0.025f);
    EXPECT_GE(fastest, 17) << "every 0.02 s after 2.6 s: about 19 steps up to 3 s";
    button.Armed = false;
    button.Clicked = true;                     // released after the long hold
    EXPECT_FALSE(ButtonStepsThisFrame(&button)) << "a long press gives no extra step on release";
    button.HoldTime = 0.1f;
    EXPECT_TRUE(ButtonStepsThisFrame(&button)) << "a short click steps once";
    button.Disabled = true;
    EXPECT_FALSE(ButtonStepsThisFrame(&button));
}

TEST(StockGraph, BarsAre146HighAtMostAnd25Or13Wide)
{
    struct Case {
        int32_t       Mode, Month;
        float         First, Second;
        StockBarPlace A, B;
    };
    const Case cases[] = {
        { 0, 0, 1.0f, 0.7f, { 487, 267, 25, 146 }, { 500, 413, 0, 0 } },
        { 0, 3, 0.5f, 0.0f, { 577, 340, 25, 73 }, { 590, 413, 0, 0 } },
        { 1, 11, 0.5f, 1.0f, { 817, 340, 13, 73 }, { 830, 267, 13, 146 } },
        { 2, 5, 0.0f, 0.25f, { 637, 413, 13, 0 }, { 650, 377, 13, 36 } },
    };
    for (const Case& c : cases) {
        StockBarPlace a, b;
        StockGraphBars(c.Mode, c.Month, c.First, c.Second, &a, &b);
        EXPECT_FLOAT_EQ(c.A.X, a.X) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.A.Y, a.Y) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.A.Width, a.Width) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.A.Height, a.Height) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.B.X, b.X) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.B.Y, b.Y) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.B.Width, b.Width) << c.Mode << "/" << c.Month;
        EXPECT_FLOAT_EQ(c.B.Height, b.Height) << c.Mode << "/" << c.Month;
    }
}

class StockTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        StockListSort.SortOn = StockListSort.Descending = false;
        StockListSort.Column = SORT_COLUMN_NAME;
        StockPanel.GraphMode = 0;
        ResetStockCoinRow();
        Stock().ReleaseResourceHistory();
        Stock().InitCityResources();
        for (int32_t r = 0; r < Stock().KindCount; r++) {
            Stock().Stock[r].Quantity = (float)(r * 10);
            Stock().Stock[r].Usable = 1;
            Stock().Stock[r].Limit = 100000;
        }
        Stock().AddResourceHistoryYear();
        GameGlobal.GameCalendar.HistoryYear = 0;
        Stock().Changed = 0;
        ShowStockPanel();
    }
    void TearDown() override
    {
        HideStockPanel();
        Stock().ReleaseResourceHistory();
        GameGlobal.NewGameMode = 0;
        TradingList.Entries.DeleteAllPointers();
        NewGameFixture::TearDown();
    }
    static CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
    static CGuiPanel* Window() { return Panel(STOCK_PANEL); }
    static CListBox* List() { return Window()->GetListBox(L"LSB_STOCK"); }
    static std::wstring Cell(int32_t row, int32_t cell) { return List()->Rows[(uint32_t)row]->Cells[(uint32_t)cell]->Text; }
    static std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (int32_t r = 0; r < List()->RowCount; r++) {
            names.push_back(Cell(r, 2));
        }
        return names;
    }
    static int32_t RowOf(int32_t resource)
    {
        for (int32_t r = 0; r < List()->RowCount; r++) {
            if (List()->Rows[(uint32_t)r]->UserValue == resource) {
                return r;
            }
        }
        return -1;
    }
    static void Frame() { UpdateStockPanel(); }
    // A whole frame of the panel pass for the stock window: its update, then the pass's end.
    static void PassFrame()
    {
        UpdateStockPanel();
        EndGamePanelPass();
    }
    static void ClickHeader(const wChar* key)
    {
        Window()->GetLabel(key)->Pressed = true;
        Frame();
        Window()->GetLabel(key)->Pressed = false;
    }
    static void Select(int32_t row)
    {
        List()->SelectedIndex = row;
        List()->SelectionChanged = true;
        Frame();
        List()->SelectionChanged = false;
    }
    static int32_t FoodKind() { return GetFieldId(STOCK_RESOURCE_TABLE, L"Bean"); }
    static int32_t FuelKind() { return GetFieldId(STOCK_RESOURCE_TABLE, L"Coal"); }
};

TEST_F(StockTest, OpeningSelectsTheFirstRowAndMarksTheCurrentHeader)
{
    ASSERT_EQ(Stock().KindCount - 1, List()->RowCount) << "every kind but the coins";
    EXPECT_EQ(0, List()->SelectedIndex);
    EXPECT_EQ(1, List()->Rows[0]->UserValue) << "sorting off: resource order";
    EXPECT_EQ(Text(L"RES_LUMBER"), Cell(0, 2));
    EXPECT_EQ(L"10", Cell(0, 3));
    EXPECT_EQ(L"??", Cell(0, 4)) << "no trading-list entry";
    EXPECT_EQ(Text(L"RES_LUMBER"), LabelText(STOCK_PANEL, L"LAB_ITEM_NAME"));
    EXPECT_EQ(Text(L"CAP_Quantity") + L": 10", LabelText(STOCK_PANEL, L"LAB_ITEM_QUANTITY"));
    EXPECT_EQ(Text(L"CAP_Year") + L" 1", LabelText(STOCK_PANEL, L"LAB_GRAPH_OYEAR"));
    EXPECT_EQ(Text(L"CAP_Resources") + L" \u099C", LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_NAME"));
    EXPECT_EQ(L"100000", std::wstring(Window()->GetEditBox(L"EDB_LIMIT")->EditText));
    EXPECT_EQ(Text(L"Coin") + L" 0", LabelText(STOCK_PANEL, L"LAB_COIN_NAME"));
    EXPECT_TRUE(Window()->GetRadioButton(L"RBT_GRAPH_SORT_A")->Checked);
    EXPECT_FALSE(Window()->GetRadioButton(L"RBT_GRAPH_SORT_D")->Visible);
}

// A row under the pointer asks for its hint, column 12's text key; the tables' "-" (no hint)
// asks for none, so that the tooltip looks up no key that names no text.
TEST_F(StockTest, ARowWithoutAHintAsksForNoTooltip)
{
    const int32_t resource = List()->Rows[0]->UserValue;
    ASSERT_EQ(std::wstring(L"-"), std::wstring(QueryFieldString(STOCK_RESOURCE_TABLE, resource, 12)));
    QEngine->HintRequest = HintRequestRecord{};
    List()->RolloverIndex = 0;
    Frame();
    List()->RolloverIndex = -1;
    EXPECT_NE(std::wstring(L"-"), std::wstring(QEngine->HintRequest.Text)) << "the row asked for the key \"-\"";
}

TEST_F(StockTest, TheNameHeaderSortsAscendingThenDescendingThenOff)
{
    const std::vector<std::wstring> natural = Names();
    std::vector<std::wstring> ascending = natural;
    std::sort(ascending.begin(), ascending.end());
    std::vector<std::wstring> descending(ascending.rbegin(), ascending.rend());
    ClickHeader(L"LAB_ITEM_LIST_NAME");
    EXPECT_EQ(ascending, Names());
    EXPECT_EQ(Text(L"CAP_Resources") + L" \u099D", LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_NAME"));
    ClickHeader(L"LAB_ITEM_LIST_NAME");
    EXPECT_EQ(descending, Names());
    EXPECT_EQ(Text(L"CAP_Resources") + L" \u099E", LabelText(STOCK_PANEL, L"LAB_ITEM_LIST_NAME"));
    ClickHeader(L"LAB_ITEM_LIST_NAME");
    EXPECT_EQ(natural, Names());
}

TEST_F(StockTest, WhenTheStockChangesTheSortedListFollowsAndTheSelectionStaysOnItsResource)
{
    ClickHeader(L"LAB_ITEM_LIST_QUANTITY");
    const int32_t kind = FoodKind();
    Select(RowOf(kind));
    Frame();
    Stock().Stock[kind].Quantity = 1000.0f;
    Stock().Changed = 1;
    Frame();
    Stock().Changed = 0;
    EXPECT_EQ(Stock().KindCount - 2, RowOf(kind)) << "the largest quantity sorts last";
    EXPECT_EQ(RowOf(kind), List()->SelectedIndex);
    EXPECT_EQ(Text(L"CAP_Quantity") + L": 1000", LabelText(STOCK_PANEL, L"LAB_ITEM_QUANTITY"));
}

// The list is refilled in the frame of a stock change and not in the frames after it: the
// pass's end clears the stock's changed flag once the windows have run.
TEST_F(StockTest, TheListIsRefilledOnlyInTheFrameOfAStockChange)
{
    const int32_t kind = FoodKind();
    const int32_t row = RowOf(kind);
    ASSERT_GE(row, 0);
    const uint32_t quantityCell = 3;
    Stock().AddResource(kind, 5.0f, 0);
    ASSERT_EQ(1, Stock().Changed);
    PassFrame();
    EXPECT_EQ(0, Stock().Changed) << "the pass's end kept the stock's changed flag";
    const std::wstring shown = Cell(RowOf(kind), quantityCell);
    Stock().Stock[kind].Quantity += 40.0f;     // written without the flag: no change to show yet
    PassFrame();
    EXPECT_EQ(shown, Cell(RowOf(kind), quantityCell)) << "a frame without a stock change refilled the list";
    Stock().AddResource(kind, 1.0f, 0);
    PassFrame();
    EXPECT_NE(shown, Cell(RowOf(kind), quantityCell)) << "the change was not shown";
}

TEST_F(StockTest, TheLockBoxLocksAFoodAndRedrawsItsMarkerAndFuelHasNoLock)
{
    const int32_t food = FoodKind();
    Select(RowOf(food));
    CCheckBox* lock = Window()->GetCheckBox(L"CHB_RESOURCE_LOOCK");
    ASSERT_TRUE(lock->Visible);
    EXPECT_FALSE(lock->Checked);
    Frame();
    EXPECT_EQ(std::wstring(L"HINT_LockResource"), lock->HintValKN);
    lock->Checked = true;
    lock->Toggled = true;
    Frame();
    lock->Toggled = false;
    EXPECT_EQ(0, Stock().Stock[food].Usable);
    const ListCell* marker = List()->Rows[(uint32_t)RowOf(food)]->Cells[1];
    EXPECT_FLOAT_EQ(385.0f, marker->SourceRect[0]);
    EXPECT_FLOAT_EQ(410.0f, marker->SourceRect[3]);
    Frame();
    EXPECT_EQ(std::wstring(L"HINT_UnlockResource"), lock->HintValKN);
    // A click in a frame in which the stock also changed: the refill rewrites the box from
    // the flag before the click is read, and the click still unlocks (before, it was lost).
    lock->Checked = false;                     // the box as the click left it
    lock->Toggled = true;
    Stock().Changed = 1;
    Frame();
    Stock().Changed = 0;
    lock->Toggled = false;
    EXPECT_EQ(1, Stock().Stock[food].Usable);
    EXPECT_FALSE(lock->Checked);
    lock->Checked = true;
    lock->Toggled = true;
    Stock().Changed = 1;
    Frame();
    Stock().Changed = 0;
    lock->Toggled = false;
    EXPECT_EQ(0, Stock().Stock[food].Usable) << "a lock clicked while the stock changed";
    Select(RowOf(FuelKind()));
    EXPECT_FALSE(lock->Visible) << "fuel is not a lockable category";
}

TEST_F(StockTest, ATypedCapIsStoredWithinItsRangeAndTheButtonsRewriteTheBox)
{
    const int32_t kind = *StockPanel.RowResources[0];
    CEditBox* box = Window()->GetEditBox(L"EDB_LIMIT");
    struct Case {
        const wChar* Typed;
        int32_t      Cap;
    };
    const Case cases[] = { { L"250", 250 }, { L"-5", 0 }, { L"123456789012", 100000 } };
    for (const Case& c : cases) {
        copywchar(c.Typed, EDIT_TEXT_CAPACITY, box->EditText);
        box->TextChanged = true;
        Frame();
        box->TextChanged = false;
        EXPECT_EQ(c.Cap, Stock().Stock[kind].Limit) << std::wstring(c.Typed).c_str();
    }
    CButton* minus = Window()->GetButton(L"BTN_LIMIT_MINUS");
    minus->Clicked = true;
    Frame();
    minus->Clicked = false;
    EXPECT_EQ(99999, Stock().Stock[kind].Limit);
    EXPECT_EQ(L"99999", std::wstring(box->EditText));
}

TEST_F(StockTest, TheCoinAndFoodLinesShowTheirDetailWithoutCapControls)
{
    LogCapture log;
    Stock().Stock[0].Quantity = 345.0f;
    Window()->GetLabel(L"LAB_COIN_NAME")->Pressed = true;
    Frame();
    Window()->GetLabel(L"LAB_COIN_NAME")->Pressed = false;
    EXPECT_EQ(-1, List()->SelectedIndex);
    EXPECT_EQ(STOCK_SUBJECT_COINS, StockPanel.DetailSubject);
    EXPECT_EQ(Text(L"CAP_Quantity") + L": 345", LabelText(STOCK_PANEL, L"LAB_ITEM_QUANTITY"));
    EXPECT_FALSE(Window()->GetEditBox(L"EDB_LIMIT")->Visible);
    EXPECT_FALSE(Window()->GetCheckBox(L"CHB_RESOURCE_LOOCK")->Visible);
    Window()->GetLabel(L"LAB_FOOD")->Pressed = true;
    Frame();
    Window()->GetLabel(L"LAB_FOOD")->Pressed = false;
    float food = 0.0f;
    for (int32_t r = 1; r < Stock().KindCount; r++) {
        food += Stock().Stock[r].Category == STOCK_FOOD_CATEGORY ? Stock().Stock[r].Quantity : 0.0f;
    }
    EXPECT_EQ(Text(L"HINT_Food"), LabelText(STOCK_PANEL, L"LAB_ITEM_NAME"));
    EXPECT_EQ(Text(L"CAP_Quantity") + L": " + std::to_wstring((int)food), LabelText(STOCK_PANEL, L"LAB_ITEM_QUANTITY"));
    Frame();                                   // a frame on the food line: no stock record asked for
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    Select(2);
    EXPECT_TRUE(Window()->GetEditBox(L"EDB_LIMIT")->Visible) << "a list row shows its cap again";
}

// A history shorter than the year asked for reads as a year of zeros (before, the year
// list was indexed past its end).
TEST_F(StockTest, AYearTheHistoryDoesNotReachReadsAsZeros)
{
    const int32_t kind = FoodKind();
    (*Stock().Stock[kind].History[0])[4]->End = 80.0f;
    float a[12], b[12], as[12], bs[12];
    StockGraphSeries(&Stock(), kind, 0, 0, a, b, as, bs);
    EXPECT_FLOAT_EQ(80.0f, a[4]);
    EXPECT_FLOAT_EQ(1.0f, as[4]);
    EXPECT_EQ(nullptr, StockYearRecord(&Stock().Stock[kind], 3));
    // A calendar year far past the history (a save whose calendar ran on past its stock's
    // book): the year list's storage ends long before it.
    const int32_t farYear = 0x10000000;
    for (int32_t year : { 3, farYear }) {
        StockGraphSeries(&Stock(), kind, 1, year, a, b, as, bs);
        for (int m = 0; m < 12; m++) {
            EXPECT_FLOAT_EQ(0.0f, a[m]) << year << "/" << m;
            EXPECT_FLOAT_EQ(0.0f, bs[m]) << year << "/" << m;
        }
    }
    StockGraphSeries(&Stock(), STOCK_SUBJECT_FOOD, 0, farYear, a, b, as, bs);
    EXPECT_FLOAT_EQ(0.0f, a[4]);
    StockPanel.GraphYear = farYear;
    ShowStockDetail(0);                        // the panel's own path through the short history
    EXPECT_EQ(Text(L"CAP_Year") + L" " + std::to_wstring(farYear + 1), LabelText(STOCK_PANEL, L"LAB_GRAPH_OYEAR"));
    StockPanel.GraphYear = 0;
}

TEST_F(StockTest, TheFoodGraphAddsEveryFoodAndScalesBothSeriesTogether)
{
    const int32_t bean = FoodKind();
    const int32_t wheat = GetFieldId(STOCK_RESOURCE_TABLE, L"Wheat");
    const int32_t coal = FuelKind();
    (*Stock().Stock[bean].History[0])[1]->In = 30.0f;
    (*Stock().Stock[wheat].History[0])[1]->In = 10.0f;
    (*Stock().Stock[wheat].History[0])[2]->Out = 80.0f;
    (*Stock().Stock[coal].History[0])[1]->In = 500.0f;   // not a food
    Stock().Stock[wheat].Quantity = 0.0f;
    float a[12], b[12], as[12], bs[12];
    StockGraphSeries(&Stock(), STOCK_SUBJECT_FOOD, 1, 0, a, b, as, bs);
    EXPECT_FLOAT_EQ(40.0f, a[1]);
    EXPECT_FLOAT_EQ(80.0f, b[2]);
    EXPECT_FLOAT_EQ(0.5f, as[1]);
    EXPECT_FLOAT_EQ(1.0f, bs[2]);
}

TEST_F(StockTest, TheYearButtonsStopAtTheFirstAndTheCurrentYear)
{
    Frame();
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_MINUS")->Disabled);
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_PLUS")->Disabled);
    Stock().AddResourceHistoryYear();
    GameGlobal.GameCalendar.HistoryYear = 1;
    ShowStockPanel();
    EXPECT_EQ(1, StockPanel.GraphYear);
    CButton* minus = Window()->GetButton(L"BTN_GRAPH_YEAR_MINUS");
    minus->Clicked = true;
    Frame();
    minus->Clicked = false;
    EXPECT_EQ(0, StockPanel.GraphYear);
    EXPECT_EQ(Text(L"CAP_Year") + L" 1", LabelText(STOCK_PANEL, L"LAB_GRAPH_OYEAR"));
    Frame();
    EXPECT_TRUE(minus->Disabled);
    EXPECT_FALSE(Window()->GetButton(L"BTN_GRAPH_YEAR_PLUS")->Disabled);
    GameGlobal.GameCalendar.HistoryYear = 0;
}

TEST_F(StockTest, AGraphModeRadioDrawsPairedBarsAndTheTotals)
{
    const int32_t kind = *StockPanel.RowResources[0];
    (*Stock().Stock[kind].History[0])[0]->In = 20.0f;
    (*Stock().Stock[kind].History[0])[0]->Out = 40.0f;
    Window()->SelectRadioButton(L"RBT_GRAPH_SORT_B");
    Frame();
    EXPECT_EQ(1, StockPanel.GraphMode);
    const CSpriteHolder* in = Window()->GetSpriteHolderByIndex(StockPanel.InBarIds[0]);
    const CSpriteHolder* out = Window()->GetSpriteHolderByIndex(StockPanel.OutBarIds[0]);
    EXPECT_FLOAT_EQ(73.0f, GetSprite(in->MainSprite)->Scale.y);
    EXPECT_FLOAT_EQ(13.0f, GetSprite(in->MainSprite)->Scale.x);
    EXPECT_FLOAT_EQ(146.0f, GetSprite(out->MainSprite)->Scale.y);
    EXPECT_FLOAT_EQ(413.0f - 146.0f, out->Position.y);
    EXPECT_TRUE(out->Visible);
    EXPECT_EQ(Text(L"CAP_Graph_In") + L": 20", LabelText(STOCK_PANEL, L"LAB_STATS_A"));
    EXPECT_EQ(Text(L"CAP_Graph_Out") + L": 40", LabelText(STOCK_PANEL, L"LAB_STATS_B"));
}

// The paired graph drawn: the month's in bar stands to its full height where the out bar
// beside it, at half the height, leaves the graph's background; lower down both are drawn.
TEST_F(StockTest, TheGraphIsDrawnWithBarsOfTheirHeights)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int32_t kind = *StockPanel.RowResources[0];
    (*Stock().Stock[kind].History[0])[1]->In = 80.0f;
    (*Stock().Stock[kind].History[0])[1]->Out = 40.0f;
    Window()->SelectRadioButton(L"RBT_GRAPH_SORT_B");
    Frame();
    ASSERT_EQ(1, StockPanel.GraphMode);
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Window(), SIDE, 0.0f, 0.0f);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    StockBarPlace in, out;
    StockGraphBars(1, 1, 1.0f, 0.5f, &in, &out);
    ASSERT_FLOAT_EQ(146.0f, in.Height);
    ASSERT_FLOAT_EQ(73.0f, out.Height);
    auto at = [&](float x, float y) { return pixels[(size_t)y * SIDE + (size_t)x] & 0xFFFFFF; };
    auto apart = [](uint32_t a, uint32_t b) {
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            most = std::max(most, std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)));
        }
        return most;
    };
    const float inX = in.X + in.Width / 2.0f, outX = out.X + out.Width / 2.0f;
    const float high = in.Y + in.Height * 0.25f;   // above the out bar's top
    const float low = out.Y + out.Height * 0.5f;   // inside both
    const uint32_t background = at(outX, high);
    EXPECT_GT(apart(at(inX, high), background), 40) << "the in bar is not drawn to its full height";
    EXPECT_GT(apart(at(outX, low), background), 40) << "the out bar is not drawn";
    EXPECT_GT(apart(at(inX, low), background), 40);
    const float empty = 487.0f + 30.0f * 5.0f + 6.0f;   // a month without a record: no bar
    EXPECT_LE(apart(at(empty, low), background), 12) << "a bar was drawn for a month without goods";
}

TEST_F(StockTest, InCreativeModeEveryNumberIsTheGlyph)
{
    GameGlobal.NewGameMode = GAME_MODE_NO_STATISTICS;
    ShowStockPanel();
    EXPECT_EQ(L"\u09A9", Cell(0, 3));
    EXPECT_EQ(Text(L"Coin") + L" \u09A9", LabelText(STOCK_PANEL, L"LAB_COIN_NAME"));
    EXPECT_EQ(Text(L"CAP_StockCapacity") + L" \u09A9/\u09A9", LabelText(STOCK_PANEL, L"LAB_CAPTION_CAPACITY"));
    EXPECT_EQ(std::wstring(L"\u0981 ") + Text(L"HINT_Food") + L" \u09A9", LabelText(STOCK_PANEL, L"LAB_FOOD"));
}

TEST_F(StockTest, TheCloseButtonHidesTheWindow)
{
    Click(STOCK_PANEL, L"BTN_CLOSE");
    Frame();
    EXPECT_FALSE(IsPanelVisible(STOCK_PANEL));
}

} // namespace

namespace {

// A resources table without a "Coin" row: one error line for the run and no read of the
// stock at index -1 (before, the coin line and the coin detail read kind -1).
TEST_F(StockTest, WithoutACoinRowTheCoinLineLogsOnceAndReadsNothing)
{
    const std::wstring coinLine = LabelText(STOCK_PANEL, L"LAB_COIN_NAME");
    DamagedBaseRow renamed(STOCK_RESOURCE_TABLE, 0,
                           { L"0", L"Gold", L"RES_COIN", L"Money", L"0", L"-", L"36", L"0", L"0", L"1", L"0", L"0", L"-",
                             L"-", L"-", L"-", L"-", L"0" });
    ResetStockCoinRow();
    LogCapture log;
    UpdateStockSummaryLines();
    UpdateStockSummaryLines();
    ShowStockDetail(STOCK_SUBJECT_COINS);
    EXPECT_EQ(1, log.Count("Error! GetFieldId(Wrong Base Link)")) << log.Text();
    EXPECT_EQ(0, log.Count("Error! CMVOrvaneResources resource kind -1")) << log.Text();
    EXPECT_EQ(0, log.Count("Error! QueryField")) << "no table read at row -1: " << log.Text();
    EXPECT_EQ(coinLine, LabelText(STOCK_PANEL, L"LAB_COIN_NAME"));
    EXPECT_FALSE(Window()->GetEditBox(L"EDB_LIMIT")->Visible);
    ResetStockCoinRow();
}

// The list drawn as the game draws it: the chosen row and a plain one each show their
// resource's icon over their own background (the stones' grey, the iron's blue-grey), not
// a row background drawn over the cells.
TEST_F(StockTest, TheChosenRowAndThePlainOnesAreDrawnWithTheirIcons)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    const int32_t stones = RowOf(GetFieldId(STOCK_RESOURCE_TABLE, L"Stones"));
    const int32_t iron = RowOf(GetFieldId(STOCK_RESOURCE_TABLE, L"Iron"));
    ASSERT_GE(stones, 0);
    ASSERT_GE(iron, 0);
    ASSERT_LT(stones, 10);
    ASSERT_LT(iron, 10);
    List()->SelectedIndex = stones;
    ShowStockDetail(stones);
    UpdateGuiPanels();
    const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Window(), SIDE, 10.0f, 10.0f);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    // The icon cell stands 4, 2 inside its row; 6 texels right of its centre lies the token.
    auto icon = [&](int32_t row) {
        return pixels[(size_t)(10.0f + List()->Position.y + 30.0f * (float)row + 2.0f + 11.0f) * SIDE
                      + (size_t)(10.0f + List()->Position.x + 4.0f + 17.0f)];
    };
    auto blue = [](uint32_t texel) { return (int)((texel >> 16) & 0xFF); };
    EXPECT_GT(blue(icon(stones)), 120) << "the chosen row shows no icon";
    EXPECT_GT(blue(icon(iron)), 90) << "a plain row shows no icon";
    // The detail's big icon: the stones' grey token at half its 128 texels, its clear corner
    // over the window's background.
    const CSpriteHolder* big = Window()->GetSpriteHolder(L"SPR_BIG_ICON");
    auto bigAt = [&](float x, float y) {
        return pixels[(size_t)(10.0f + big->Position.y + y) * SIDE + (size_t)(10.0f + big->Position.x + x)];
    };
    const uint32_t token = bigAt(32.0f + 15.0f, 32.0f);
    EXPECT_GT(blue(token), 120) << "no stones token as the big icon";
    EXPECT_LT((int)(token & 0xFF), 200) << "the big icon is a white square";
    EXPECT_LT(blue(bigAt(1.0f, 1.0f)), 60) << "the big icon's corner is not clear";
    EXPECT_LT(blue(bigAt(66.0f, 32.0f)), 60) << "the big icon is drawn wider than its 64 texels";
}

// Which texels of a drawn icon of side x side at (left, top) stand out from the ground under
// its clear top-left corner: the icon's outline.
std::vector<bool> IconShape(const std::vector<uint32_t>& pixels, int sheet, float left, float top, int side)
{
    auto at = [&](int x, int y) { return pixels[(size_t)(top + (float)y) * (size_t)sheet + (size_t)(left + (float)x)]; };
    const uint32_t ground = at(0, 0);
    std::vector<bool> shape;
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            int most = 0;
            for (int shift : { 0, 8, 16 }) {
                most = std::max(most, std::abs((int)((at(x, y) >> shift) & 0xFF) - (int)((ground >> shift) & 0xFF)));
            }
            shape.push_back(most > 40);
        }
    }
    return shape;
}

int ShapesApart(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int apart = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        apart += a[i] != b[i] ? 1 : 0;
    }
    return apart;
}

// Each resource is drawn with its own pictogram, in the list and as the detail's big icon:
// the lumber's logs, the tools' hammer, the wheat's ear and the cabbage's head differ
// in their outlines, where every resource showed the same round token before.
TEST_F(StockTest, EveryResourceIsDrawnWithItsOwnPictogram)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    const wChar* const names[] = { L"Lumber", L"Tools", L"Wheat", L"Cabbage" };
    std::vector<int32_t> rows;
    for (const wChar* name : names) {
        rows.push_back(RowOf(GetFieldId(STOCK_RESOURCE_TABLE, name)));
    }
    // Scrolled so that the first of them is the list's top row; all four on its page.
    const int32_t top = *std::min_element(rows.begin(), rows.end());
    ASSERT_GE(top, 0);
    ASSERT_LT(*std::max_element(rows.begin(), rows.end()) - top, 11) << "the four rows do not fit on one page";
    List()->FirstVisibleRow = top;
    std::vector<std::vector<bool>> small, big;
    for (size_t i = 0; i < rows.size(); i++) {
        ShowStockDetail(rows[i]);
        List()->FirstVisibleRow = top;
        UpdateGuiPanels();
        const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Window(), SIDE, 10.0f, 10.0f);
        ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
        if (i == 0) {
            for (int32_t row : rows) {
                small.push_back(IconShape(pixels, SIDE, 10.0f + List()->Position.x + 4.0f,
                                          10.0f + List()->Position.y + 30.0f * (float)(row - top) + 2.0f, 24));
            }
        }
        const CSpriteHolder* holder = Window()->GetSpriteHolder(L"SPR_BIG_ICON");
        big.push_back(IconShape(pixels, SIDE, 10.0f + holder->Position.x, 10.0f + holder->Position.y, 64));
    }
    for (size_t a = 0; a < rows.size(); a++) {
        EXPECT_GT(std::count(small[a].begin(), small[a].end(), true), 40) << "no icon drawn in the row of " << names[a];
        EXPECT_GT(std::count(big[a].begin(), big[a].end(), true), 400) << "no big icon drawn for " << names[a];
        for (size_t b = a + 1; b < rows.size(); b++) {
            EXPECT_GT(ShapesApart(small[a], small[b]), 30) << names[a] << " and " << names[b] << " share one icon in the list";
            EXPECT_GT(ShapesApart(big[a], big[b]), 300) << names[a] << " and " << names[b] << " share one big icon";
        }
    }
}

// The last resource of the table has its icon too: the apple's red token as the big icon.
TEST_F(StockTest, TheLastResourcesBigIconIsDrawn)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    const int32_t apple = RowOf(GetFieldId(STOCK_RESOURCE_TABLE, L"Apple"));
    ASSERT_GE(apple, 0);
    ASSERT_EQ(GetBaseRowCount(STOCK_RESOURCE_TABLE) - 1, List()->Rows[(uint32_t)apple]->UserValue);
    ShowStockDetail(apple);
    UpdateGuiPanels();
    const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Window(), SIDE, 10.0f, 10.0f);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    const CSpriteHolder* big = Window()->GetSpriteHolder(L"SPR_BIG_ICON");
    const uint32_t token = pixels[(size_t)(10.0f + big->Position.y + 32.0f) * SIDE + (size_t)(10.0f + big->Position.x + 47.0f)];
    EXPECT_GT((int)(token & 0xFF), 150) << "no red token as the apple's big icon";
    EXPECT_LT((int)((token >> 8) & 0xFF), 100) << "no red token as the apple's big icon";
}

} // namespace
