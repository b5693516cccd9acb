// The production building window's information lines over a building of fixed fields:
// where the upkeep pushes the output rows, what the upkeep, output, kind and stock lines
// read, the window's size, and its lines drawn where they are laid out.
#include "ProductionWindowFixture.h"
#include "QDL2_WorkerDistribution.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both registrations run while the program's static objects are built, before a test starts. The
// comma operator throws away the call's result and yields true, so the constant exists just to
// make the call happen.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Production building window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// Resource ids, used both for the building's entries and as row numbers into the resources table
// that GlyphOf reads.
const int32_t COIN = 0, LUMBER = 1, STONES = 2, TOOLS = 4, WHEAT = 8, PORK = 9, LEATHER = 11, HERBS = 13;

// The text glyph the resources table (34) gives a resource.
std::wstring GlyphOf(int32_t resource) { return std::wstring(1, (wChar)QueryFieldInt(34, resource, 6)); }

// The fixture adds no state of its own; the building, its template and the window come from the
// base class. Most tests here walk one building through a table of cases, so a case has to reset
// whatever an earlier one left in the lists, the factors or the bonuses.
class ProductionInfoLinesTest : public ProductionWindowFixture {
protected:
    // The expected start of a line with a coloured caption. The colour markup stays open here, and
    // the expectations add the closing <C> themselves, usually after a colon, before the value.
    std::wstring Caption(const wChar* key) { return L"<CFFFFD6FF>" + Text(key); }
};

// Upkeep entries stand three to a line. The first line pushes the output heading down by 90 (146
// to 236) and a further line by 35 (271, then 306); the first output row stays 45 below its
// heading.
TEST_F(ProductionInfoLinesTest, TheUpkeepRowsMoveTheOutputHeadingAndRowsDown)
{
    struct Case {
        int32_t Upkeep;
        float   OutputHeading, FirstOutputRow;
        float   LastIconX, LastIconY;
    };
    // Seven entries still move the heading as three lines would, to 306, although the last visible
    // icon is the sixth, at the end of the second line: x 242, y 191 + 35 = 226.
    const Case cases[] = {
        { 0, 146.0f, 191.0f, 0.0f, 0.0f },     { 1, 236.0f, 281.0f, 42.0f, 191.0f },
        { 3, 236.0f, 281.0f, 242.0f, 191.0f }, { 4, 271.0f, 316.0f, 42.0f, 226.0f },
        { 7, 306.0f, 351.0f, 242.0f, 226.0f },
    };
    for (const Case& c : cases) {
        // The same building serves all the cases, so entries left from the case before would add
        // to this one's count.
        Building.UpkeepEntries.DeleteAllPointers();
        Building.ProductionEntries.DeleteAllPointers();
        for (int32_t i = 0; i < c.Upkeep; i++) {
            // The amounts rise by one from 10, so a row's label tells which entry it shows and a
            // swapped or repeated row is noticed.
            AddUpkeep(TOOLS, 10 + i);
        }
        // An output has to exist for the first output row to have a place that can be checked.
        AddOutput(WHEAT, 100);
        OpenWindow();
        EXPECT_FLOAT_EQ(c.OutputHeading, Holder(L"SPR_OUTPUT_BACK")->Position.y) << c.Upkeep;
        EXPECT_FLOAT_EQ(c.FirstOutputRow, Holder(L"SPR_OUT_RESOURCE_0")->Position.y) << c.Upkeep;
        EXPECT_EQ(c.Upkeep > 0, HolderShown(L"SPR_INPUT_BACK")) << c.Upkeep;
        EXPECT_EQ(c.Upkeep > 0, LabelShown(L"LAB_INPUT")) << c.Upkeep;
        // The loop covers the whole set of rows, so it also proves that the rows past the upkeep
        // count are hidden.
        for (int32_t i = 0; i < PRODUCTION_ROW_COUNT; i++) {
            EXPECT_EQ(i < c.Upkeep, HolderShown(Row(L"SPR_IN_RESOURCE_%d", i).c_str())) << c.Upkeep << " row " << i;
        }
        if (c.Upkeep > 0) {
            // The index is clamped to the rows the window has: with seven entries the last row is
            // 5 and reads 15, while the entry with amount 16 has no row.
            const int32_t last = (c.Upkeep < PRODUCTION_ROW_COUNT ? c.Upkeep : PRODUCTION_ROW_COUNT) - 1;
            const CSpriteHolder* icon = Holder(Row(L"SPR_IN_RESOURCE_%d", last).c_str());
            EXPECT_FLOAT_EQ(c.LastIconX, icon->Position.x) << c.Upkeep;
            EXPECT_FLOAT_EQ(c.LastIconY, icon->Position.y) << c.Upkeep;
            EXPECT_EQ(std::to_wstring(10 + last), LabelOf(L"LAB_IN_RESOURCE_%d", last)) << c.Upkeep;
            // The hint carries a sort and a row number, not a text, so the number must match the
            // row for the tooltip to concern the right entry.
            EXPECT_EQ(29, icon->HintSort);
            EXPECT_EQ(last, icon->HintVal);
        }
    }
}

// Kind 16 follows the first bonus: 40 x (1 - 0.5) = 20, and 40 x (1 - 2) = -40 is held at 0. Kind
// 21 follows the second alone: 40 x 1.5 = 60 although the first is -0.5. Kind 13 with both set
// still reads 40.
TEST_F(ProductionInfoLinesTest, TheUpkeepFollowsTheGoldUpkeepBonusesAndNeverGoesBelowNothing)
{
    struct Case {
        int32_t     Kind;
        float       Tier1, Tier2;
        const wChar* Shown;
    };
    const Case cases[] = {
        { 16, -0.5f, 0.0f, L"20" }, { 16, -2.0f, 0.0f, L"0" }, { 16, 0.25f, 0.0f, L"50" },
        { 21, -0.5f, 0.5f, L"60" }, { 21, 0.0f, -3.0f, L"0" }, { 13, -0.5f, 0.5f, L"40" },
    };
    // The upkeep is added once for all cases, so a factor written back into the entry would show
    // up: after the case that reads 0, the next one must read 50 again, counted from the full 40.
    AddUpkeep(COIN, 40);
    AddOutput(WHEAT, 10);
    for (const Case& c : cases) {
        // Kind and both bonuses are set before the window opens, and both are set in every case,
        // zeros included, because a bonus would otherwise last into the next case.
        Building.BuildingType = c.Kind;
        SetBonus(L"T1_GOLD_UPKEEP", c.Tier1);
        SetBonus(L"T2_GOLD_UPKEEP", c.Tier2);
        OpenWindow();
        EXPECT_EQ(std::wstring(c.Shown), LabelOf(L"LAB_IN_RESOURCE_%d", 0)) << c.Kind << " " << c.Tier1 << " " << c.Tier2;
    }
}

// The season, goods and output factors make each output's yield factor; the rows show the
// total amount times it, cut toward zero.
TEST_F(ProductionInfoLinesTest, TheOutputRowsShowTheYearlyAmountTimesTheYieldFactor)
{
    // The inputs of one yield factor with the factor expected from them. Efficiency is in percent,
    // with 100 leaving the yield as it is; the other inputs are fractions, with 0 leaving it as it
    // is.
    struct Case {
        int32_t     Kind;
        float       Winter, Leather, Herbs, Neighbours, Efficiency, Ice, Food, Essential;
        int32_t     Output;
        float       Expected;                  // the yield factor
        const char* What;
    };
    const float season = 1.0f + 0.4166667f;
    // The cases fix how the inputs combine. Food and essential goods are added, 1 + 0.1 + 0.2 =
    // 1.3, where a product would give 1.32. Herbs and neighbours multiply, 1.4 x 1.25 = 1.75,
    // where a sum would give 1.65. Ice fishing goes through the same weight as the winter bonus: 1
    // + 1.2 x 0.4166667 = 1.5. The leather bonus leaves wheat alone.
    const Case cases[] = {
        { 19, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, WHEAT, 1.0f, "plain" },
        { 19, 0.0f, 0.0f, 0.0f, 0.0f, 80.0f, 0.0f, 0.0f, 0.0f, WHEAT, 0.8f, "efficiency" },
        { 15, 1.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, WHEAT, season, "fishing in winter" },
        { 15, 1.0f, 0.0f, 0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, PORK, season, "the same season, second output" },
        { 15, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 1.2f, 0.0f, 0.0f, WHEAT, 1.5f, "ice fishing" },
        { 16, 0.0f, 0.5f, 0.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f, LEATHER, 1.5f, "leather bonus" },
        { 16, 0.0f, 0.5f, 0.0f, 0.0f, 100.0f, 0.0f, 0.1f, 0.2f, WHEAT, 1.3f, "food and essential goods" },
        { 19, 0.0f, 0.0f, 0.4f, 0.25f, 100.0f, 0.0f, 0.0f, 0.0f, HERBS, 1.75f, "herbs and neighbours" },
    };
    for (const Case& c : cases) {
        Building.ProductionEntries.DeleteAllPointers();
        // All the inputs are written again for each case, zeros too, since the building and the
        // bonuses outlive the case and one left over would enter the next factor.
        Building.BuildingType = c.Kind;
        Building.WinterProductionBonus = c.Winter;
        Building.LeatherProductionBonus = c.Leather;
        Building.HerbsGatheringBonus = c.Herbs;
        Building.NeighbourBonus = c.Neighbours;
        Building.Efficiency = c.Efficiency;
        SetBonus(L"ICE_FISHING", c.Ice);
        SetBonus(L"FOOD_PRODUCTION", c.Food);
        SetBonus(L"ESSENTIAL_PRODUCTION", c.Essential);
        // Wheat is always the first output, so another resource under test stands second, at index
        // 1. Its small amount makes the cut visible: 7 x 0.8 = 5.6 has to read 5, not 6.
        AddOutput(WHEAT, 7);
        if (c.Output != WHEAT) {
            AddOutput(c.Output, 120);
        }
        OpenWindow();
        const uint32_t o = c.Output == WHEAT ? 0 : 1;
        // The entry is read after the window has opened, when the factor for this case's inputs is
        // in place.
        const ProductionEntry* e = Building.ProductionEntries[o];
        EXPECT_NEAR(c.Expected, e->YieldFactor, 1e-4f) << c.What;
        // The expected label is computed from the entry's own amount and factor, so it checks that
        // the line agrees with the model; the comparison before it is what pins the factor itself.
        EXPECT_EQ(std::to_wstring((int32_t)((float)e->YearlyCurrent * e->YieldFactor)), LabelOf(L"LAB_OUT_RESOURCE_%d", o))
            << c.What;
        EXPECT_EQ(30, Label(Row(L"LAB_OUT_RESOURCE_%d", o).c_str())->HintSort) << c.What;
        // This holds for the case with pork as second output. A season added up from output to
        // output would give the second one a larger factor than the first.
        if (c.Kind == 15 && c.Winter > 0.0f && Building.ProductionEntries.ElementNum() == 2) {
            EXPECT_FLOAT_EQ(Building.ProductionEntries[0]->YieldFactor, Building.ProductionEntries[1]->YieldFactor)
                << "one season for every output";
        }
    }
}

// The pointer over an output line of the window: its tooltip shows the year's yield the line
// shows, and one worker's share, both with the factor the simulation gave the line.
TEST_F(ProductionInfoLinesTest, TheTooltipOverAnOutputLineShowsItsYearAndAWorkersShare)
{
    Building.BuildingType = 19;
    // An efficiency other than 100 makes the factor differ from 1, so a tooltip that left the
    // factor out would show other numbers than the line.
    Building.Efficiency = 80.0f;
    AddOutput(WHEAT, 100);
    OpenWindow();
    const ProductionEntry* e = Building.ProductionEntries[0];
    CLabel* line = Label(Row(L"LAB_OUT_RESOURCE_%d", 0).c_str());
    const std::vector<std::wstring> lines = HoverTooltip(Window(), line);
    // The size is asserted, not just expected, because the lines are indexed right after it.
    ASSERT_EQ(2u, lines.size()) << "no tooltip of two lines over the output line";
    const std::wstring head = GlyphOf(WHEAT) + L" " + Text(QueryFieldString(34, WHEAT, 2)) + L" ";
    // The first tooltip line is built from the label's own text, so the two cannot drift apart
    // unnoticed, whatever the amount is.
    EXPECT_EQ(head + line->GetText() + L" " + Text(L"perYear"), lines[0]) << "the tooltip and the line agree";
    // The worker's share is multiplied by the factor first and cut to a whole number after, in the
    // same order as the year's yield.
    EXPECT_EQ(head + std::to_wstring((int32_t)((float)e->YearlyPerWorker * e->YieldFactor)) + L" " + Text(L"perWorker") +
                  L" " + Text(L"perYear"),
              lines[1]);
}

// The pointer over a market's profit line: its tooltip gives the houses' and the residents'
// yearly taxes, each a week's income times 360 / 7 cut to whole coins, with their counts,
// and their total as the sum of the two lines. (The window's line cuts the sum of the two
// weekly incomes once: 1 and 0.75 a week show 90 there and 51 + 38 = 89 here.)
TEST_F(ProductionInfoLinesTest, ThePointerOverAMarketsProfitShowsItsTwoTaxesAndTheirTotal)
{
    Building.BuildingType = 26;
    // The two incomes are chosen so that cutting them apart and cutting their sum give different
    // totals.
    Building.HouseTaxes = 1.0f;
    Building.InmateTaxes = 0.75f;
    Building.HousesServed = 3;
    Building.AdultsServed = 7;
    OpenWindow();
    CLabel* line = Label(L"LAB_EFFICIENCY");
    ASSERT_NE(nullptr, line);
    const std::wstring coin = L" " + GlyphOf(0) + L" ", perYear = L" " + Text(L"perYear");
    // The whole list is compared at once, so the order and the number of lines count as well as
    // their text. The total line carries no count in brackets, unlike the two above it.
    const std::vector<std::wstring> expected = {
        Text(L"CAP_Profit"),
        L"<CFFFFC1FF>" + Text(L"HINT_HousesNo") + L":<C> (3)" + coin + L"51" + perYear,
        L"<CFFFFC1FF>" + Text(L"CAP_HouseResident") + L"<C> (7)" + coin + L"38" + perYear,
        L"<CFFFFC1FF>" + Text(L"total") + L"<C>" + coin + L"89" + perYear,
    };
    EXPECT_EQ(expected, HoverTooltip(Window(), line));
    HideTooltipPanel();
}

// The pointer over the window's help button: a workplace's explains the building window,
// a trading post's the docks and harbour.
TEST_F(ProductionInfoLinesTest, ThePointerOverTheHelpButtonShowsTheTutorialsText)
{
    // The trade kind has no workers, which shows that its help does not depend on them, while the
    // workplace row needs its two.
    const struct {
        int32_t Kind, MaxWorkers;
        const wChar* Key;
    } rows[] = { { 19, 2, L"HINT_TutBuildingWindow" }, { 10, 0, L"HINT_TutDocksAndHarbor" } };
    for (const auto& row : rows) {
        Building.BuildingType = row.Kind;
        Building.MaxWorkers = row.MaxWorkers;
        OpenWindow();
        CButton* help = Window()->GetButton(L"BTN_HELP");
        ASSERT_NE(nullptr, help);
        ASSERT_TRUE(help->Visible) << "kind " << row.Kind;
        EXPECT_EQ(std::vector<std::wstring>{ Text(row.Key) }, HoverTooltip(Window(), help)) << "kind " << row.Kind;
        // The window is closed so that the next row goes through a full opening, which is when the
        // help button is set for the kind.
        HideProductionBuildingPanel();
    }
    HideTooltipPanel();
}

// Two rules meet here. An entry of 0.05 gets no row at all, and a shown amount is cut to whole
// units, 2.7 to 2, except that half a unit reads 1 so that a stock on show does not read as
// nothing.
TEST_F(ProductionInfoLinesTest, StockRowsShowOutputsFirstEntriesFromATenthAndWholeUnits)
{
    // Output chooses the list the item goes into: the export stock when true, the building's own
    // inventory when false.
    struct Item {
        bool    Output;
        int32_t Resource;
        float   Quantity;
    };
    struct Case {
        std::vector<Item>         Items;
        std::vector<std::wstring> Shown;         // the labels of the shown rows, in order
        const char*               What;
    };
    const Case cases[] = {
        { { { true, WHEAT, 0.05f } }, {}, "a twentieth is not shown" },
        { { { true, WHEAT, 0.05f }, { false, TOOLS, 2.0f } }, { L"2" }, "a twentieth beside a shown entry is left out" },
        { { { true, WHEAT, 0.5f }, { false, TOOLS, 2.7f } }, { L"1", L"2" }, "half a unit shows 1, 2.7 shows 2" },
        { { { false, TOOLS, 9.0f }, { true, WHEAT, 3.0f } }, { L"3", L"9" }, "the output stock first" },
        { { { true, 1, 1.0f }, { true, 2, 2.0f }, { true, 3, 3.0f }, { false, 4, 4.0f }, { false, 5, 5.0f },
            { false, 6, 6.0f }, { false, 7, 7.0f } },
          { L"1", L"2", L"3", L"4", L"5", L"6" }, "seven entries show the first six" },
    };
    // With a tool upkeep and an output the stock block is there in all the cases, so an empty
    // stock shows its own line and does not make the block disappear.
    AddUpkeep(TOOLS, 10);
    AddOutput(WHEAT, 10);
    for (const Case& c : cases) {
        Building.Inventory.DeleteAllPointers();
        Building.ExportInventory.DeleteAllPointers();
        for (const Item& item : c.Items) {
            // The items are added in the case's order, but they go into two lists. This is why
            // tools added before wheat still come out second: the window lists the export stock
            // first.
            AddItemToInventory(item.Output ? &Building.ExportInventory : &Building.Inventory, item.Resource, item.Quantity);
        }
        OpenWindow();
        EXPECT_TRUE(LabelShown(L"LAB_INVENTORY")) << c.What;
        // The line for an empty stock and the stock rows exclude each other. A lone entry below
        // the threshold counts as empty, although the list holds an item.
        EXPECT_EQ(c.Shown.empty(), LabelShown(L"LAB_INVENTORY_EMPTY")) << c.What;
        for (int32_t j = 0; j < PRODUCTION_ROW_COUNT; j++) {
            const bool shown = j < (int32_t)c.Shown.size();
            EXPECT_EQ(shown, LabelShown(Row(L"LAB_INVENTORY_%d", j).c_str())) << c.What << " row " << j;
            EXPECT_EQ(shown, HolderShown(Row(L"SPR_INVENTORY_%d", j).c_str())) << c.What << " row " << j;
            if (shown) {
                EXPECT_EQ(c.Shown[(size_t)j], LabelOf(L"LAB_INVENTORY_%d", j)) << c.What << " row " << j;
                EXPECT_EQ(28, Label(Row(L"LAB_INVENTORY_%d", j).c_str())->HintSort);
            }
        }
    }
    EXPECT_EQ(Text(L"HINT_EmptyInventory"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_INVENTORY_EMPTY"));
    // The third row's tooltip names its resource with the glyph and the amount.
    Building.Inventory.DeleteAllPointers();
    Building.ExportInventory.DeleteAllPointers();
    AddItemToInventory(&Building.ExportInventory, WHEAT, 4.4f);
    OpenWindow();
    // The hint value is the finished text here, not a key, and its amount is cut like the row's:
    // 4.4 reads 4.
    EXPECT_EQ(GlyphOf(WHEAT) + L" " + Text(L"RES_WHEAT") + L" 4", std::wstring(Label(L"LAB_INVENTORY_0")->HintValKN));
}

// Coins are not kept in the building, so an upkeep of coins alone gives no reason for a stock
// block; a tool upkeep or an output does. Kind 13 keeps the block even with a coin upkeep alone.
TEST_F(ProductionInfoLinesTest, TheStockBlockIsLeftOutWithOnlyACoinUpkeepAndNoOutputs)
{
    struct Case {
        int32_t     Kind;
        bool        CoinUpkeep, ToolUpkeep, Output;
        bool        Shown;
        const char* What;
    };
    const Case cases[] = {
        { 19, true, false, false, false, "a coin upkeep only" },
        { 19, false, false, false, false, "nothing at all" },
        { 19, true, true, false, true, "coins and tools" },
        { 19, false, false, true, true, "an output" },
        { 13, true, false, false, true, "a gatherer always" },
    };
    for (const Case& c : cases) {
        // Both lists are emptied because the answer depends on which entries exist, and one left
        // from the last case would bring the block back.
        Building.UpkeepEntries.DeleteAllPointers();
        Building.ProductionEntries.DeleteAllPointers();
        Building.BuildingType = c.Kind;
        if (c.CoinUpkeep) AddUpkeep(COIN, 10);
        if (c.ToolUpkeep) AddUpkeep(TOOLS, 10);
        if (c.Output) AddOutput(WHEAT, 10);
        OpenWindow();
        EXPECT_EQ(c.Shown, LabelShown(L"LAB_INVENTORY")) << c.What;
        EXPECT_EQ(c.Shown, HolderShown(L"SPR_INVENTORY_BACK")) << c.What;
    }
}

// One building passes through the kinds in turn and keeps what it was given: the upkeep and output
// of the first part, and the two workers added for the school, which the gatherer's quantity
// counts again. Moving a part changes the figures of those after it.
TEST_F(ProductionInfoLinesTest, KindLinesOfTradeBarracksForesterSchoolMarketAndGatherer)
{
    // Trade: capacity and arrival, no output rows, no stock.
    Building.BuildingType = 10;
    Building.TradeCargo = 75;
    Building.ShipTravelDays = 12.9f;
    // The entries are there on purpose: the output row and the stock stay hidden because of the
    // kind, not for want of anything to show.
    AddUpkeep(TOOLS, 5);
    AddOutput(WHEAT, 10);
    OpenWindow();
    EXPECT_EQ(Caption(L"CAP_TradeCapacity") + L":<C> 75", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_BUILDING_PARAM_0"));
    std::wstring arrival = Text(L"CAP_ArrivalTime");
    // The marker is ten characters long, and the days are cut, 12.9 to 12. If the text had no
    // marker, replace would throw on the position find returns, and the test would fail.
    arrival.replace(arrival.find(L"[HINT_VAL]"), 10, L"12");
    EXPECT_EQ(arrival, LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_BUILDING_PARAM_1"));
    EXPECT_TRUE(LabelShown(L"LAB_BUILDING_PARAM_1"));
    EXPECT_FALSE(HolderShown(L"SPR_OUT_RESOURCE_0"));
    EXPECT_FALSE(LabelShown(L"LAB_INVENTORY"));
    Building.BuildingType = CARAVAN_KIND;
    OpenWindow();
    EXPECT_TRUE(LabelShown(L"LAB_BUILDING_PARAM_0")) << "the caravan kind is found by its key";

    // Barracks: 100 plus the production bonus in percent, halves rounding down.
    Building.BuildingType = BARRACKS_KIND;
    Building.SoldierCount = 7;
    Building.SoldierMax = 20;
    struct Percent {
        float        Bonus;
        const wChar* Shown;
    };
    // 0.125 is exact in binary, so 112.5 is a true half and reads 112; 0.126 gives 112.6 and reads
    // 113.
    for (const Percent& p : { Percent{ 0.125f, L" 112" }, Percent{ 0.126f, L" 113" }, Percent{ 0.0f, L" 100" } }) {
        Building.ProductionBonus = p.Bonus;
        OpenWindow();
        EXPECT_EQ(Caption(L"residentEfficiency") + L"<C>" + p.Shown, LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_EFFICIENCY"))
            << p.Bonus;
    }
    EXPECT_EQ(Caption(L"HINT_Soldiers") + L":<C> 7 / 20", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_QUANTITY"));
    EXPECT_STREQ(L"HINT_SoldiersRecruit", Label(L"LAB_QUANTITY")->HintValKN);
    // The bonus is put back to zero so that it cannot enter the figures of the kinds that follow.
    Building.ProductionBonus = 0.0f;

    // Forester: its mode and the prediction, unknown while none is made.
    Building.BuildingType = FORESTER_KIND;
    Building.ForesterMode = 1;
    Building.TreesCutLastMonth = 0;
    OpenWindow();
    EXPECT_EQ(Text(L"CAP_WoodcutterCutt"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_OUT_RESOURCE_0"));
    EXPECT_EQ(Text(L"CAP_Priority"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_OUTPUT"));
    EXPECT_EQ(Caption(L"HINT_Prediction") + L":<C> " + Text(L"HINT_Unknown"),
              LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_QUANTITY"));
    // The prediction takes last month's cut as twelve equal months: 3 x 12 = 36 a year. With 0
    // there is nothing to project, and the line above read unknown instead.
    Building.TreesCutLastMonth = 3;
    Building.ForesterMode = 7;
    OpenWindow();
    EXPECT_EQ(Caption(L"HINT_Prediction") + L":<C> " + GlyphOf(LUMBER) + L" 36 " + Text(L"perYear"),
              LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_QUANTITY"));
    EXPECT_EQ(Text(L"CAP_WoodcutterPlantCutt"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_OUT_RESOURCE_0"));

    // School: ceil(seats per worker x (1 + efficiency) + bonus seats) per worker.
    Building.BuildingType = 33;
    // For one worker, 10 x 1.25 + 0.5 = 13 seats, and two workers give 26. Were the bonus seats
    // multiplied too, 10.5 x 1.25 = 13.125 would round up to 14 and the line would end in 28.
    Building.SeatsPerWorker = 10;
    Building.SchoolSeatsBonus = 0.5f;
    Building.Pupils = 9;
    SetBonus(L"SCHOOL_EFFICIENCY", 0.25f);
    // These are local objects whose addresses go into the building's list, so the list has to be
    // emptied before the test returns.
    CMVOrvaneHuman teachers[2];
    Building.Workers.Add(&teachers[0]);
    Building.Workers.Add(&teachers[1]);
    OpenWindow();
    EXPECT_EQ(Caption(L"BO_SchoolSeats") + L":<C> 9 / 26", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_EFFICIENCY"));
    EXPECT_EQ(32, Label(L"LAB_EFFICIENCY")->HintSort);

    // Market: the weekly incomes as a year's profit in coins.
    Building.BuildingType = 26;
    // The sum is converted once: 1.75 x 360 / 7 = 90. Cutting the two incomes apart would give 77
    // + 12 = 89.
    Building.HouseTaxes = 1.5f;
    Building.InmateTaxes = 0.25f;
    OpenWindow();
    EXPECT_EQ(Caption(L"CAP_Profit") + L":<C>  $ 90 " + Text(L"perYear"),
              LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_EFFICIENCY"));
    EXPECT_EQ(42, Label(L"LAB_EFFICIENCY")->HintSort);

    // Gatherer: food bonus x workers x shelter product, rounded half away from zero.
    Building.BuildingType = 13;
    Building.Efficiency = 50.0f;
    // The two workers from the school part are still in the list at this point, and the 130
    // depends on them.
    SetBonus(L"FOOD_PRODUCTION", 0.0f);
    OpenWindow();
    EXPECT_EQ(Caption(L"CAP_Quantity") + L":<C> 130 " + Text(L"perYear"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_QUANTITY"));
    EXPECT_EQ(Caption(L"residentEfficiency") + L"<C> 50%", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_EFFICIENCY"));
    // The pointers are dropped without deleting, as the workers live on the stack.
    Building.Workers.ClearPointers();
}

TEST_F(ProductionInfoLinesTest, TheDescriptionLayoutsShowTheKindsTextAndSizeTheWindowToIt)
{
    struct Case {
        int32_t     Kind;
        // The two layouts come to the same size when there is no row to offer, 47 and 51. The
        // change-into case ends at 89 + 38 + 38 + 14 = 179, and the background and frame are 42
        // and 38 less.
        float       BackgroundHeight, FrameHeight;
        bool        WorkerLine;
        bool        ChangeInto;
        const char* What;
    };
    // One text row: the action-row layout ends at 25 + 64 = 89, the plain one at 25. A
    // change-into kind adds its heading (38), its one row (38) and 14 below it.
    const Case cases[] = {
        { 25, 89.0f - 42.0f, 89.0f - 38.0f, false, false, "description with action rows" },
        { 25, 179.0f - 42.0f, 179.0f - 38.0f, false, true, "action rows of a change-into kind: its row" },
        { PLAIN_DESCRIPTION_KIND, 25.0f + 22.0f, 25.0f + 26.0f, false, false, "plain description" },
    };
    // Upkeep and output exist in all the cases, so the missing icons and upkeep labels below come
    // from the layout and not from empty lists.
    AddUpkeep(TOOLS, 5);
    AddOutput(WHEAT, 10);
    for (const Case& c : cases) {
        Building.BuildingType = c.Kind;
        // A first character other than zero is enough to bring up the change-into heading; writing
        // zero again takes the change away from the next case.
        Template.ChangeIntoBuilding[0] = c.ChangeInto ? L'X' : 0;
        OpenWindow();
        EXPECT_EQ(c.ChangeInto, LabelShown(L"LAB_CAP_UPGRADES")) << c.What;
        // The description is shown in the label of the first output row, which is why that label
        // is visible while the icon beside it is not.
        EXPECT_EQ(Text(L"CAP_Inventory"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_OUT_RESOURCE_0")) << c.What;
        EXPECT_TRUE(LabelShown(L"LAB_OUT_RESOURCE_0")) << c.What;
        EXPECT_FLOAT_EQ(51.0f, Label(L"LAB_OUT_RESOURCE_0")->Position.y) << c.What;
        EXPECT_FALSE(HolderShown(L"SPR_OUT_RESOURCE_0")) << c.What;
        EXPECT_EQ(c.WorkerLine, LabelShown(L"LAB_WORKER_AMOUNT")) << c.What;
        EXPECT_FALSE(HolderShown(L"SPR_INPUT_BACK")) << c.What;
        EXPECT_FALSE(LabelShown(L"LAB_IN_RESOURCE_0")) << c.What;
        EXPECT_FLOAT_EQ(c.BackgroundHeight, Holder(L"SPR_BACKGROUND")->Size.y) << c.What;
        EXPECT_FLOAT_EQ(c.FrameHeight, Window()->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.y) << c.What;
    }
}

TEST_F(ProductionInfoLinesTest, TheWorkerLinesAndTheWindowsSizeInTheFullLayout)
{
    // The numbers are all different, so a label shows where its value comes from: 4 wanted, 5
    // places, 3 allotted and one worker present.
    Building.WantedWorkers = 4;
    Building.WorkerProfession = 2;
    Building.MaxWorkers = 5;
    *ProfessionTarget(2) = 3;
    // The distribution works on the player's buildings, so the building has to be in the list
    // before it runs, and it has to run before the window reads the result.
    GameGlobal.Player.ProductionBuilding.Add(&Building);
    DistributeWorkers(&GameGlobal.Player);          // the job places of the profession: its 5 slots
    CMVOrvaneHuman worker;
    Building.Workers.Add(&worker);
    AddUpkeep(TOOLS, 5);
    AddOutput(WHEAT, 10);
    OpenWindow();
    // Allotted by the distribution: all three of the profession's headcount, of 4 wanted.
    EXPECT_EQ(L"(3/4)", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_WORKER_AMOUNT"));
    EXPECT_EQ(L"3 / 5", LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_LIMIT_AMOUNT"));
    EXPECT_EQ(Text(L"BO_Production"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_OUTPUT"));
    EXPECT_EQ(Text(L"BLD_HUNTERSLODGE"), LabelText(PRODUCTION_BUILDING_PANEL, L"LAB_TITLE"));
    // Kind 16 draws an efficiency line: one upkeep line, one output, a stock of nothing.
    // B = 282; output rows end at 35 + 282 - 6 = 311; the efficiency line takes 36; the
    // empty stock 93: y = 440.
    EXPECT_FLOAT_EQ(311.0f, Label(L"LAB_EFFICIENCY")->Position.y);
    // Background and frame end at the same y, 440, but start at different heights, 42 and 38; the
    // window itself reaches 6 further, to 446.
    EXPECT_FLOAT_EQ(440.0f - 42.0f, Holder(L"SPR_BACKGROUND")->Size.y);
    EXPECT_FLOAT_EQ(440.0f - 38.0f, Window()->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.y);
    EXPECT_FLOAT_EQ(446.0f, Window()->Size.y);
    // The player is global and outlives the test, so the building must leave its list.
    // ClearPointers forgets the entries without deleting them, which matters for the worker too, a
    // local object.
    GameGlobal.Player.ProductionBuilding.ClearPointers();
    Building.Workers.ClearPointers();
}

// The lines are drawn where the layout put them: the first output row's icon in the colour
// of its resource's cell, and the window's background over the height it was sized to.
TEST_F(ProductionInfoLinesTest, TheIconAndBackgroundAreDrawnWhereTheyAreLaidOut)
{
    // Without a device there are no pixels to read, so the test stops here with a clear message.
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 512;
    // Drawing is prepared for the target's side before the window opens, and the same side is used
    // for the target and for finding pixels.
    PrepareDrawing(side);
    AddOutput(WHEAT, 10);
    OpenWindow();
    TestRenderTarget target((uint32_t)side);
    const std::vector<uint32_t> pixels = DrawWindow(target);
    ASSERT_EQ((size_t)(side * side), pixels.size());
    // Pixels lie row after row, so a place is y x side + x, with the fractions of the layout's
    // coordinates cut off.
    auto at = [&](float x, float y) { return pixels[(size_t)((int)y * side + (int)x)]; };
    // Channel 0 is the lowest byte, compared with the red value below; 1 and 2 are green and blue.
    auto channel = [](uint32_t p, int c) { return (int)((p >> (8 * c)) & 0xff); };
    const CSpriteHolder* icon = Holder(L"SPR_OUT_RESOURCE_0");
    // Wheat's cell (column 0, line 1) shows its ear of (226, 194, 88) kernels.
    const uint32_t token = at(icon->Position.x + 12.0f, icon->Position.y + 6.0f);
    // The tolerance of 12 leaves room for filtering and blending when the icon is scaled, yet
    // still tells this colour from the brown background.
    EXPECT_NEAR(226, channel(token, 0), 12) << std::hex << token;
    EXPECT_NEAR(194, channel(token, 1), 12) << std::hex << token;
    EXPECT_NEAR(88, channel(token, 2), 12) << std::hex << token;
    // The background: dark brown inside its height, nothing below it.
    const float bottom = Holder(L"SPR_BACKGROUND")->Position.y + Holder(L"SPR_BACKGROUND")->Size.y;
    // The sample below the window is taken 12 under its bottom edge. This bound keeps it inside
    // the target, where a larger y would index past the end of the pixels.
    ASSERT_LT(bottom + 20.0f, (float)side);
    const uint32_t inside = at(340.0f, bottom - 4.0f), below = at(340.0f, bottom + 12.0f);
    EXPECT_NEAR(36, channel(inside, 0), 8) << std::hex << inside;
    // The three colours are summed so that one comparison proves them all zero; alpha is left out.
    EXPECT_EQ(0, channel(below, 0) + channel(below, 1) + channel(below, 2)) << std::hex << below;
}

} // namespace
