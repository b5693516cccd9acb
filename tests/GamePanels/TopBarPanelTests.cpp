// The top bar over the data tree's panel 3: the Fahrenheit cut, the month bar, the date
// line and its unit switch, the free influence that never goes below 0, the sixteen
// category slots, creative mode, the stock sprite and the rename through the popup.
#include "NewGameFixture.h"
#include "TopBarPanel.h"
#include "PopupPanel.h"
#include "StockPanel.h"
#include "Morvane_CityStock.h"
#include "Morvane_SocialPolicies.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// The comma expression runs the registration for its side effect and yields true, so the constant
// exists only to have the call made during static initialisation, before any test runs.
// Initialisers in one source file run top to bottom, so the device is registered before the
// release object on the next line.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Top bar test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

TEST(TopBarValues, FahrenheitIsCutTowardZero)
{
    struct Case {
        int32_t Celsius, Fahrenheit;
    };
    // 37 gives 98.6 and is cut to 98, where rounding would give 99. -18 gives -0.4 and is cut to
    // 0, where rounding down would give -1. The other rows convert exactly.
    const Case cases[] = { { 0, 32 }, { 37, 98 }, { -40, -40 }, { -20, -4 }, { -18, 0 }, { 100, 212 } };
    for (const Case& c : cases) {
        // The Celsius value is streamed into the failure message because the expectation sits in a
        // loop and would not otherwise tell which row failed.
        EXPECT_EQ(c.Fahrenheit, ShownTemperature(c.Celsius, true)) << c.Celsius;
        EXPECT_EQ(c.Celsius, ShownTemperature(c.Celsius, false)) << c.Celsius;
    }
}

TEST(TopBarValues, TheMonthBarGrowsLinearlyToItsFullLength)
{
    // Both ends and the middle are checked: 406 over 30 days makes day 15 exactly half, 203. A
    // curve that only met the two ends would fail on the middle value.
    EXPECT_FLOAT_EQ(0.0f, MonthProgressScale(0.0f));
    EXPECT_FLOAT_EQ(203.0f, MonthProgressScale(15.0f));
    EXPECT_FLOAT_EQ(406.0f, MonthProgressScale(30.0f));
}

TEST(TopBarValues, FreeInfluenceIsTheTotalLessEveryAdoptedLevelAndNeverNegative)
{
    // A manager of its own keeps this test away from the game's policies, and the total is passed
    // in as an argument.
    SocialPolicyManager manager;
    PolicyLevel cheap, dear;
    cheap.InfluenceCost = 3.0f;
    dear.InfluenceCost = 10.0f;
    EXPECT_FLOAT_EQ(12.5f, FreeInfluencePoints(&manager, 12.5f));
    // 12.5 less 3 leaves 9.5.
    AdoptPolicyLevel(&manager, &cheap, 1);
    EXPECT_FLOAT_EQ(9.5f, FreeInfluencePoints(&manager, 12.5f));
    // The costs now add up to 13 against a total of 12.5, so the difference of -0.5 has to come
    // back as 0.
    AdoptPolicyLevel(&manager, &dear, 0);      // an inactive decree costs too
    EXPECT_FLOAT_EQ(0.0f, FreeInfluencePoints(&manager, 12.5f));
    // The levels were adopted by address and are locals declared after the manager, so they are
    // destroyed before it. The adoptions are cleared while both still exist.
    ClearAdoptedPolicies(&manager);
}

// Puts the bar into a known state for each test: Celsius, a default calendar, 37 degrees, a known
// town name and an empty stock. The expected texts and sums in the tests below rest on these
// values.
class TopBarTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        ShowFahrenheit = 0;
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.Player.Weather.DayTemperature[0] = 37;
        copywchar(L"Ashcombe", SAVE_NAME_UNITS, GameGlobal.Saved.TownName);
        Stock().ReleaseResourceHistory();
        Stock().InitCityResources();
        // Every kind is set to zero after the initialisation, so a category's sum holds only what
        // the test itself puts in.
        for (int32_t r = 0; r < Stock().KindCount; r++) {
            Stock().Stock[r].Quantity = 0.0f;
        }
        // Shown last, once the name, date and stock are in place. The rename test reads the title
        // straight after this, with no update in between.
        ShowTopBarPanel();
    }
    // The mode, the temperature unit and the popup state are globals that outlive the fixture
    // object, so they are reset here for the next test. The panels are hidden before the base
    // class tears down what it set up.
    void TearDown() override
    {
        HidePanel(TOP_BAR_PANEL);
        HideStockPanel();
        GameGlobal.NewGameMode = 0;
        ShowFahrenheit = 0;
        PopupKind = PopupResult = 0;
        NewGameFixture::TearDown();
    }
    static CMVOrvaneResources& Stock() { return GameGlobal.Player.Resources; }
    static CGuiPanel* Bar() { return Panel(TOP_BAR_PANEL); }
    // Returns the text shown in slot i, counted from 0. The longest key, LAB_RESOURCE_15, takes 16
    // units with its terminator and fits the buffer.
    static std::wstring Slot(int32_t i)
    {
        wChar key[32];
        FormatString(key, 32, L"LAB_RESOURCE_%d", i);
        return LabelText(TOP_BAR_PANEL, key);
    }
};

TEST_F(TopBarTest, TheDateShowsTheMonthTheFirstYearAndTheTemperatureAndSwitchesItsUnitNextFrame)
{
    UpdateTopBarPanel();
    const std::wstring celsius = Text(L"MONTH_JANUARY") + L", " + Text(L"CAP_Year") + L" 1, 37\u00B0C";
    EXPECT_EQ(celsius, LabelText(TOP_BAR_PANEL, L"LAB_DATE"));
    // The hint names the unit a click would switch to, not the one on show.
    EXPECT_EQ(std::wstring(L"HINT_SwitchToFahrenheit"), Bar()->GetLabel(L"LAB_DATE")->HintValKN);
    // The press is simulated by setting the flag by hand and clearing it after one update, so a
    // single frame sees the click.
    Bar()->GetLabel(L"LAB_DATE")->Pressed = true;
    UpdateTopBarPanel();
    Bar()->GetLabel(L"LAB_DATE")->Pressed = false;
    EXPECT_EQ(celsius, LabelText(TOP_BAR_PANEL, L"LAB_DATE")) << "the click's own frame keeps its text";
    UpdateTopBarPanel();
    EXPECT_EQ(Text(L"MONTH_JANUARY") + L", " + Text(L"CAP_Year") + L" 1, 98\u00B0F", LabelText(TOP_BAR_PANEL, L"LAB_DATE"));
    EXPECT_EQ(std::wstring(L"HINT_SwitchToCelsius"), Bar()->GetLabel(L"LAB_DATE")->HintValKN);
    GameGlobal.GameCalendar.DayTime = 15.0f;
    UpdateTopBarPanel();
    const CSpriteHolder* progress = Bar()->GetSpriteHolder(L"SPR_DAY_PROGRESS");
    // Day 15 of 30 gives half of the full 406, and the bar's length is carried by the sprite's
    // horizontal scale.
    EXPECT_FLOAT_EQ(203.0f, GetSprite(progress->MainSprite)->Scale.x);
}

TEST_F(TopBarTest, SixteenSlotsShowTheirCategoriesSums)
{
    const int32_t bean = GetFieldId(STOCK_RESOURCE_TABLE, L"Bean");
    const int32_t wheat = GetFieldId(STOCK_RESOURCE_TABLE, L"Wheat");
    // Two kinds of the same category, so the slot has to add them: 12.7 + 30 = 42.7, shown as 42.
    Stock().Stock[bean].Quantity = 12.7f;
    Stock().Stock[wheat].Quantity = 30.0f;
    Stock().Stock[0].Quantity = 250.0f;
    UpdateTopBarPanel();
    EXPECT_EQ(L"250", Slot(0)) << "slot 0 is the money";
    EXPECT_EQ(L"42", Slot(4)) << "slot 4 is the food, its sum cut toward zero";
    EXPECT_EQ(L"0", Slot(15));
    for (int32_t i = 0; i < TOP_BAR_SLOTS; i++) {
        wChar key[32];
        FormatString(key, 32, L"SPR_RESOURCE_%d", i);
        const CSpriteHolder* icon = Bar()->GetSpriteHolder(key);
        // The slots fill four columns, 102 apart, row by row, 30 apart. Slot 6 is column 2 of row
        // 1, so its icon stands at x = 43 + 204 = 247 and y = 90 + 30 = 120.
        EXPECT_FLOAT_EQ(43.0f + 102.0f * (float)(i % 4), icon->Position.x) << i;
        EXPECT_FLOAT_EQ(90.0f + 30.0f * (float)(i / 4), icon->Position.y) << i;
        EXPECT_EQ(40, icon->HintSort) << i;
        EXPECT_EQ(TopBarResourceIds[i], icon->HintVal) << i;
        // Field 3 of the category's row is the left edge of its pictogram in the icon texture, so
        // a slot showing another category's icon fails here.
        const float left = QueryFieldFloat(STOCK_CATEGORY_TABLE, TopBarResourceIds[i], 3);
        EXPECT_FLOAT_EQ(left, GetSprite(icon->MainSprite)->SourceRect.x) << i;
    }
}

// The pointer over the food slot's amount, in the game's frame order: the resource group's
// tooltip names the group with its stock (the glyph in creative mode, as the slot shows it)
// and last month's produced and used totals.
TEST_F(TopBarTest, ThePointerOverASlotShowsItsResourceGroupsTooltip)
{
    const int32_t bean = GetFieldId(STOCK_RESOURCE_TABLE, L"Bean");
    const int32_t wheat = GetFieldId(STOCK_RESOURCE_TABLE, L"Wheat");
    Stock().Stock[bean].Quantity = 12.7f;
    Stock().Stock[wheat].Quantity = 30.0f;
    const int32_t group = TopBarResourceIds[4];
    const wChar glyph = (wChar)QueryFieldInt(35, group, 5);
    // Builds the start of the tooltip's first line: the group's glyph, or a space when the table
    // holds 0, then a space, the name and two spaces. The stock text of each row is appended to
    // it.
    const std::wstring name = std::wstring(1, glyph ? glyph : L' ') + L" " + Text(QueryFieldString(35, group, 2)) + L"  ";
    const struct {
        int32_t Mode;
        std::wstring Stock;
    } rows[] = { { 0, L"42" }, { GAME_MODE_NO_STATISTICS, std::wstring(1, (wChar)TOP_BAR_CREATIVE_GLYPH) } };
    for (const auto& row : rows) {
        GameGlobal.NewGameMode = row.Mode;
        UpdateTopBarPanel();
        const std::vector<std::wstring> lines = HoverTooltip(Bar(), Bar()->GetLabel(L"LAB_RESOURCE_4"));
        // Has to stop the test, because the checks below index from the end: with fewer than three
        // lines, size() - 3 would wrap round to a huge unsigned index.
        ASSERT_GE(lines.size(), 4u) << "no resource group tooltip over the slot, mode " << row.Mode;
        EXPECT_EQ(name + row.Stock, lines[0]) << "mode " << row.Mode;
        EXPECT_EQ(Text(L"HINT_LastMonth"), lines[lines.size() - 3]);
        // The stock was set directly and nothing was produced or used, so both monthly totals stay
        // 0 although the group holds 42.
        EXPECT_EQ(Text(L"HINT_MonthlyProduced") + L": <CFFFFEAFF>0<C>", lines[lines.size() - 2]);
        EXPECT_EQ(Text(L"HINT_MonthlyUsed") + L": <CFFFFEAFF>0<C>", lines.back());
    }
    HideTooltipPanel();
}

// The influence label of the bar itself: the city's influence total less every adopted
// decree level's cost, cut toward zero, and 0 (never a negative number) once the costs
// exceed the total.
TEST_F(TopBarTest, TheInfluenceLabelShowsTheFreePointsAndNeverANegativeNumber)
{
    SocialPolicyManager& policies = GameGlobal.SocialPolicies;
    // This test works on the game's own manager and total, so the total is kept here and put back
    // at the end.
    const float keptTotal = GameGlobal.Player.InfluencePointMax;
    ClearAdoptedPolicies(&policies);
    PolicyLevel cheap, dear;
    cheap.InfluenceCost = 3.0f;
    dear.InfluenceCost = 10.0f;
    // 12.7 is shown as 12, and after a cost of 3 the remaining 9.7 is shown as 9. Rounding would
    // give 13 and 10.
    GameGlobal.Player.InfluencePointMax = 12.7f;
    UpdateTopBarPanel();
    EXPECT_EQ(L"12", LabelText(TOP_BAR_PANEL, L"LAB_INFLUENCE_POINT")) << "the whole total, cut toward zero";
    AdoptPolicyLevel(&policies, &cheap, 1);
    UpdateTopBarPanel();
    EXPECT_EQ(L"9", LabelText(TOP_BAR_PANEL, L"LAB_INFLUENCE_POINT")) << "the total less the adopted level";
    AdoptPolicyLevel(&policies, &dear, 0);     // an inactive decree costs too
    UpdateTopBarPanel();
    EXPECT_EQ(L"0", LabelText(TOP_BAR_PANEL, L"LAB_INFLUENCE_POINT")) << "costs above the total";
    // The game's manager outlives the local levels it was given by address, so they are cleared
    // before the test returns.
    ClearAdoptedPolicies(&policies);
    GameGlobal.Player.InfluencePointMax = keptTotal;
}

TEST_F(TopBarTest, InCreativeModeTheSlotsAndTheHappinessShowTheGlyph)
{
    GameGlobal.NewGameMode = GAME_MODE_NO_STATISTICS;
    UpdateTopBarPanel();
    // The slot's text has a space before the glyph, while the happiness label shows the glyph
    // alone.
    EXPECT_EQ(L" \u09A9", Slot(3));
    EXPECT_EQ(L"\u09A9", LabelText(TOP_BAR_PANEL, L"LAB_HAPPINESS"));
}

TEST_F(TopBarTest, TheStockSpriteOpensTheStockWindow)
{
    Bar()->GetSpriteHolder(L"SPR_OPENSTOCK")->Clicked = true;
    UpdateTopBarPanel();
    Bar()->GetSpriteHolder(L"SPR_OPENSTOCK")->Clicked = false;
    EXPECT_TRUE(IsPanelVisible(STOCK_PANEL));
}

TEST_F(TopBarTest, ARenameIsTakenWhenAcceptedAndACancelKeepsTheName)
{
    // No update has run yet, so this is the title as filled in when the bar was shown.
    EXPECT_EQ(L"Ashcombe", LabelText(TOP_BAR_PANEL, L"LAB_TITLE"));
    EXPECT_GE(Bar()->GetLabel(L"LAB_TITLE")->Size.x, 64.0f);
    Bar()->GetLabel(L"LAB_TITLE")->Pressed = true;
    UpdateTopBarPanel();
    Bar()->GetLabel(L"LAB_TITLE")->Pressed = false;
    EXPECT_EQ(POPUP_RENAME_TOWN, PopupKind);
    // The test plays the popup's part by writing the result itself. The next update of the bar
    // picks it up and resets the kind to 0.
    PopupResult = POPUP_RESULT_CANCELLED;
    UpdateTopBarPanel();
    EXPECT_EQ(0, PopupKind);
    EXPECT_EQ(std::wstring(L"Ashcombe"), GameGlobal.Saved.TownName);
    PopupKind = POPUP_RENAME_TOWN;
    // Text is already typed but the popup is still open, so the update must leave the town's name
    // alone until the result turns to accepted.
    PopupResult = POPUP_RESULT_OPEN;
    copywchar(L"Fy", POPUP_TEXT_UNITS, PopupText);
    UpdateTopBarPanel();
    EXPECT_EQ(std::wstring(L"Ashcombe"), GameGlobal.Saved.TownName) << "still open";
    PopupResult = POPUP_RESULT_ACCEPTED;
    UpdateTopBarPanel();
    EXPECT_EQ(std::wstring(L"Fy"), GameGlobal.Saved.TownName);
    EXPECT_EQ(L"Fy", LabelText(TOP_BAR_PANEL, L"LAB_TITLE"));
    EXPECT_FLOAT_EQ(64.0f, Bar()->GetLabel(L"LAB_TITLE")->Size.x) << "a short name keeps the least width";
    // The result is used up along with the name, so a later update does not take the same answer
    // again.
    EXPECT_EQ(0, PopupResult);
}

// The bar drawn as the game draws it: each category slot shows its own pictogram from the
// category icons (the money's gold coin, the food's red apple, the fuel's flame), the
// happiness its smiling face and the stock opener a crate, where plain tokens and white
// squares stood before.
TEST_F(TopBarTest, TheSlotsAndTheHappinessAreDrawnWithTheirPictograms)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 512;
    // The order matters: the draw state and screen constants come first, then the bar's contents,
    // then the panels' own update, and only then the drawing that is read back.
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    UpdateTopBarPanel();
    UpdateGuiPanels();
    const std::vector<uint32_t> pixels = DrawPanelWithItsTextures(Bar(), SIDE, 10.0f, 10.0f);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    // The checks below read shift 0 as red, 8 as green and 16 as blue.
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    // Turns a point inside a sprite into an index into the square image, adding the 10, 10 at
    // which the panel is drawn. For slot 4 at 43, 120 the point 14, 15 is pixel 67, 145, so index
    // 145 * 512 + 67 = 74307.
    auto at = [&](const wChar* key, float x, float y) {
        const CSpriteHolder* h = Bar()->GetSpriteHolder(key);
        return pixels[(size_t)(10.0f + h->Position.y + y) * SIDE + (size_t)(10.0f + h->Position.x + x)];
    };
    // The sample points below are tied to particular pictograms, so the test stops here if a slot
    // has been given another category.
    ASSERT_EQ(0, TopBarResourceIds[0]);
    ASSERT_EQ(7, TopBarResourceIds[4]);
    ASSERT_EQ(3, TopBarResourceIds[3]);
    const uint32_t coin = at(L"SPR_RESOURCE_0", 6.0f, 11.0f);
    EXPECT_GT(channel(coin, 8), channel(coin, 16) + 100) << "no gold coin in the money slot";
    // Same height as the coin sample but five pixels further right, on the stamp, which has to be
    // clearly darker than the gold beside it.
    const uint32_t mark = at(L"SPR_RESOURCE_0", 11.0f, 11.0f);
    EXPECT_LT(channel(mark, 8), channel(coin, 8) - 40) << "no stamp on the coin";
    const uint32_t apple = at(L"SPR_RESOURCE_4", 14.0f, 15.0f);
    EXPECT_GT(channel(apple, 0), channel(apple, 8) + 100) << "no red apple in the food slot";
    const uint32_t leaf = at(L"SPR_RESOURCE_4", 15.0f, 4.0f);
    EXPECT_GT(channel(leaf, 8), channel(leaf, 0) + 40) << "no green leaf on the apple";
    const uint32_t flame = at(L"SPR_RESOURCE_3", 11.0f, 16.0f);
    EXPECT_GT(channel(flame, 0), channel(flame, 16) + 100) << "no flame in the fuel slot";
    const uint32_t corner = at(L"SPR_RESOURCE_3", 1.0f, 1.0f);
    EXPECT_LT(channel(corner, 0), 90) << "the fuel icon's clear corner hides the bar's background";
    const uint32_t face = at(L"SPR_HAPPINESS", 3.0f, 10.0f);
    EXPECT_GT(channel(face, 0), channel(face, 16) + 100) << "no yellow face as the happiness";
    const uint32_t eye = at(L"SPR_HAPPINESS", 6.0f, 7.0f);
    EXPECT_LT(channel(eye, 0), 100) << "the face has no eye";
    const uint32_t plank = at(L"SPR_OPENSTOCK", 8.0f, 14.0f);
    // Taken at the plank's height, six pixels to the right. The limits of 150 and 130 leave a gap,
    // so one flat colour cannot pass both checks.
    const uint32_t brace = at(L"SPR_OPENSTOCK", 14.0f, 14.0f);
    EXPECT_GT(channel(plank, 0), 150) << "no crate's plank on the stock opener";
    EXPECT_LT(channel(brace, 0), 130) << "no dark brace across the stock opener's crate";
}

} // namespace
