// The town overview and the decrees window over the data tree's panels 31 and 32, its
// social issues, bonuses and decrees: the advisor's rule, the bonus value formats, the
// overview lines, the hall titles, the slots after choices, removals and a reset, the
// free influence, the decree buttons' availability and dimming, the yearly cost, the
// slider's range, the wheel and a press outside the decrees window.
#include "NewGameFixture.h"
#include "DecreesPanel.h"
#include "TownOverviewPanel.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_TextureList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the rules behind the town overview and the decrees window, first as plain functions fed
// with tables of cases, then through the two panels themselves. The fixture reads the decree
// catalogue, sets up the bonuses and unlocks four decrees; its helpers set a button's Clicked flag
// and run one Frame, which updates both windows and then clears the input. The adopted decrees,
// the influence maximum and the coins are global state shared by both windows, so a test can act
// in one window and read the result in the other. The last two tests draw a window into a square
// target and sample single texels.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Town overview test", true), true);
// Like the constant above, this exists for its initialiser, which registers an environment during
// static initialisation, before the tests run. The comma expression above drops the call's result
// and keeps true.
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// A city where every test holds: food, fuel and goods for ten, every issue at 80.
AdvisorFacts FineCity()
{
    // HasCoalBuilding is not set here and keeps the type's initial value; the case "coal without a
    // kind 28" needs that to be false.
    AdvisorFacts f;
    f.Population = 10.0f;
    for (float& s : f.Stock) {
        // With ten people, 100 of each stock is well clear of the food limit of 2 * 10 = 20, so a
        // case has to lower a stock itself to get advice about it.
        s = 100.0f;
    }
    for (int32_t& v : f.Issues) {
        v = 80;
    }
    f.Happiness = 80;
    // Past the opening days of a town: the cases below put that limit between day 89, which still
    // gives ADV_Start, and day 90, which does not.
    f.DaysFromStart = 400;
    return f;
}

// Pins both the limits and the order of the rules. Food at 19 is below 2 * 10 and gives advice,
// while 20 is not strictly below and falls through to ADV_Cheer. Housing gives advice at 55 but
// not at 60, although its key ends in 50. A city short of both food and housing gets the food
// advice, so the food rule has to stay ahead.
TEST(TownAdvisor, TheFirstRuleWhoseStrictTestHoldsGivesTheAdvice)
{
    struct Case {
        const char*  What;
        // A plain function pointer is enough because the lambdas capture nothing; one with a
        // capture would not convert to it.
        void (*Change)(AdvisorFacts&);
        const wChar* Key;
    };
    const Case cases[] = {
        { "all fine", [](AdvisorFacts&) {}, L"ADV_Cheer" },
        { "food below twice the people", [](AdvisorFacts& f) { f.Stock[7] = 19.0f; }, L"ADV_LowFood" },
        { "food at twice the people", [](AdvisorFacts& f) { f.Stock[7] = 20.0f; }, L"ADV_Cheer" },
        { "housing 55", [](AdvisorFacts& f) { f.Issues[9] = 55; }, L"ADV_Housing50" },
        { "housing 60", [](AdvisorFacts& f) { f.Issues[9] = 60; }, L"ADV_Cheer" },
        { "food before housing", [](AdvisorFacts& f) { f.Stock[7] = 0.0f; f.Issues[9] = 0; }, L"ADV_LowFood" },
        { "firewood", [](AdvisorFacts& f) { f.Stock[5] = 9.0f; }, L"ADV_LowFirewood" },
        { "happiness 49", [](AdvisorFacts& f) { f.Happiness = 49; }, L"ADV_Happiness50" },
        { "basic goods", [](AdvisorFacts& f) { f.Issues[6] = 49; }, L"ADV_BasicGoods50" },
        { "luxury goods", [](AdvisorFacts& f) { f.Issues[7] = 49; }, L"ADV_LuxuryGoodsRising" },
        { "health", [](AdvisorFacts& f) { f.Issues[0] = 49; }, L"ADV_Health50" },
        { "lumber", [](AdvisorFacts& f) { f.Stock[1] = 4.0f; }, L"ADV_LowLumber" },
        { "stone", [](AdvisorFacts& f) { f.Stock[2] = 3.0f; }, L"ADV_LowStone" },
        { "iron", [](AdvisorFacts& f) { f.Stock[3] = 2.0f; }, L"ADV_LowIron" },
        { "tools", [](AdvisorFacts& f) { f.Stock[4] = 2.0f; }, L"ADV_LowTools" },
        { "coal without a kind 28", [](AdvisorFacts& f) { f.Stock[6] = 0.0f; f.Issues[1] = 10; }, L"ADV_Safety50" },
        { "coal with a kind 28", [](AdvisorFacts& f) { f.Stock[6] = 0.0f; f.HasCoalBuilding = true; }, L"ADV_LowCoal" },
        { "immigration", [](AdvisorFacts& f) { f.Issues[2] = 0; }, L"ADV_Immigration50" },
        { "loyalty", [](AdvisorFacts& f) { f.Issues[3] = 0; }, L"ADV_Loyalty50" },
        { "religion", [](AdvisorFacts& f) { f.Issues[4] = 0; }, L"ADV_Religion50" },
        { "education", [](AdvisorFacts& f) { f.Issues[5] = 0; }, L"ADV_Education50" },
        { "taxes", [](AdvisorFacts& f) { f.Issues[8] = 0; }, L"ADV_Taxes50" },
        { "day 89", [](AdvisorFacts& f) { f.DaysFromStart = 89; }, L"ADV_Start" },
        { "day 90", [](AdvisorFacts& f) { f.DaysFromStart = 90; }, L"ADV_Cheer" },
        // Nobody lives in town: no stock test can hold, the issues decide.
        { "no residents", [](AdvisorFacts& f) { f.Population = 0.0f; for (float& s : f.Stock) s = 0.0f; f.Issues[5] = 3; },
          L"ADV_Education50" },
    };
    for (const Case& c : cases) {
        // A fresh city for each case, so that one case's change cannot reach the next.
        AdvisorFacts f = FineCity();
        c.Change(f);
        // Both sides are wrapped in std::wstring to compare the characters; EXPECT_EQ on two wide
        // pointers would compare addresses.
        EXPECT_EQ(std::wstring(c.Key), std::wstring(ChooseAdvisorKey(f))) << c.What;
    }
}

// VALUE writes a sign and drops a zero decimal unless OneDecimal asks for it: 2.0 gives +2, or
// +2.0 with the flag. PERCENT multiplies by 100, so 0.15 gives +15%. BOOL writes an empty text.
// The kind "-" gets two decimals and no sign; 0.125 lies exactly between 0.12 and 0.13, so that
// case also pins the tie going up.
TEST(TownBonusList, ValuesAreWrittenByTheKindOfTheirBonus)
{
    struct Case {
        const wChar* Kind;
        float        Value;
        int32_t      OneDecimal;
        const wChar* Text;
    };
    const Case cases[] = {
        { L"VALUE", 2.0f, 0, L"+2" },      { L"VALUE", 2.5f, 0, L"+2.5" },   { L"VALUE", 2.0f, 1, L"+2.0" },
        { L"VALUE", -3.0f, 0, L"-3" },     { L"VALUE", -0.5f, 0, L"-0.5" },  { L"PERCENT", 0.15f, 0, L"+15%" },
        { L"PERCENT", -0.2f, 0, L"-20%" }, { L"BOOL", 1.0f, 0, L"" },        { L"-", 0.125f, 0, L"0.13" },
    };
    for (const Case& c : cases) {
        wChar text[128];
        FormatBonusValue(c.Kind, c.Value, c.OneDecimal, text, 128);
        EXPECT_EQ(std::wstring(c.Text), std::wstring(text)) << std::wstring(c.Kind).c_str() << " " << c.Value;
    }
}

TEST(TownOverviewLines, TheOverallLineIsTheMeanOfTheTenIssuesAndCreativeReadsAHundred)
{
    const int32_t issues[10] = { 59, 60, 60, 60, 60, 60, 60, 60, 60, 60 };   // 599
    EXPECT_EQ(59, OverviewLineValue(0, issues, false));
    EXPECT_EQ(59, OverviewLineValue(1, issues, false)) << "line 1 is issue 0";
    EXPECT_EQ(60, OverviewLineValue(10, issues, false));
    for (int32_t line = 0; line <= 10; line++) {
        EXPECT_EQ(100, OverviewLineValue(line, issues, true)) << line;
    }
}

TEST(TownOverviewTitle, TheHallRankNamesTheTitle)
{
    // The royal hall stands twice because rank 5, one past the last title, still gets the title of
    // rank 4.
    const wChar* const keys[] = { L"BU_Townhouse", L"BU_GatheringHall", L"BU_Townhall", L"BU_CouncilHall", L"BU_RoyalHall",
                                  L"BU_RoyalHall" };
    for (int32_t rank = 0; rank < 6; rank++) {
        EXPECT_EQ(std::wstring(keys[rank]), std::wstring(TownTitleKey(rank))) << rank;
    }
}

TEST(DecreeSlider, FiveButtonsInTheTallestColumnGiveNoRangeAndSixGive102)
{
    struct Case {
        int32_t Tallest;
        int32_t Maximum;
    };
    const Case cases[] = { { 0, 0 }, { 5, 0 }, { 6, 102 }, { 7, 205 } };
    for (const Case& c : cases) {
        // The tallest column is put second, so the function has to search all four bottoms.
        // Columns start at 101 and grow by 103 a button, and the results fit the lowest bottom
        // less 617, held at 0: six buttons end at 719 and give 102, seven end at 822 and give 205,
        // five end at 616 and give 0.
        const float bottoms[4] = { 101.0f + 103.0f, 101.0f + 103.0f * (float)c.Tallest, 101.0f, 101.0f };
        EXPECT_EQ(c.Maximum, DecreeSliderMaximum(bottoms)) << c.Tallest;
    }
}

// Everything the tests change here is global, so TearDown has to undo what SetUp and the tests
// leave behind, or the next test starts with foreign decrees, coins or input. The base SetUp runs
// first and the base TearDown last. The drawing tests at the end derive from this class and get
// the same start.
class TownOverviewTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        LoadSocialPoliciesFromFile(&GameGlobal.SocialPolicies);
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        Panel(DECREES_PANEL)->Reload();        // its buttons follow the catalogue just read
        // Comes after the catalogue is read and the panel reloaded, since the tests look up a
        // decree's button by its place in that catalogue.
        InitDecreesPanel();
        // A decree missing from this list has a disabled button, so a test that picks a decree
        // needs its key here. copywchar takes the source first and the destination second.
        for (const wChar* key : { L"POL_Tithe", L"POL_Scribes", L"POL_Levy", L"POL_Watch" }) {
            copywchar(key, GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
        }
        GameGlobal.Player.InfluencePointMax = 20.0f;
        GameGlobal.Player.TownHallLevel = 0;
        ResetTownOverviewCoinRow();
        ResetDecreesCoinRow();
        // Coins() returns a reference, so this writes straight into the town's stock. A thousand
        // covers a week of the decrees chosen here, which makes them active; the test about
        // missing coins lowers it to 3.
        Coins() = 1000.0f;
        Input.Cursor = MouseCursor{};
    }
    void TearDown() override
    {
        // The windows are hidden while the catalogue and the bonuses they show still exist; only
        // then are those released.
        HidePanel(DECREES_PANEL);
        HideTownOverviewPanel();
        ReleaseSocialPolicies(&GameGlobal.SocialPolicies);
        GameGlobal.Player.UnlockedPolicies.DeleteAllPointers();
        ReleaseGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        GameGlobal.Player.InfluencePointMax = 0.0f;
        GameGlobal.NewGameMode = 0;
        Input.Cursor = MouseCursor{};
        NewGameFixture::TearDown();
    }
    static float& Coins()
    {
        CMVOrvaneResources& stock = GameGlobal.Player.Resources;
        // The stock is set up on first use only. Without the check each call would initialise it
        // again, and before any set-up there is no entry 0, the coins, to refer to.
        if (stock.KindCount == 0) {
            stock.InitCityResources();
        }
        return stock.Stock[0].Quantity;
    }
    static CGuiPanel* Town() { return Panel(TOWN_OVERVIEW_PANEL); }
    static CGuiPanel* Decrees() { return Panel(DECREES_PANEL); }
    static int32_t CatalogueIndex(const wChar* key)
    {
        const CContainer<PolicyLevel>& offers = GameGlobal.SocialPolicies.OfferedLevels;
        // A linear search by exact, case-sensitive key. The -1 for an unknown key is not checked
        // by the callers, so a key used in these tests has to be in the catalogue.
        for (uint32_t i = 0; i < offers.ElementNum(); i++) {
            if (wcscmp(offers[i]->Keyname, key) == 0) {
                return (int32_t)i;
            }
        }
        return -1;
    }
    // Decree i of the catalogue has button i + 1 in the window, so the first decree is button 1,
    // not button 0.
    static CButton* DecreeButton(const wChar* key) { return Decrees()->GetButton(CatalogueIndex(key) + 1); }
    static std::wstring Name(const wChar* key) { return GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(key)]->Name; }
    // One frame of the two windows, in the order of the panel pass.
    static void Frame()
    {
        // The order matters. A decree picked in the decrees window is adopted before the overview
        // updates, so its slot and influence are right within the same frame, and a press used up
        // by the decrees window no longer reaches the overview. A click on a slot opens the
        // decrees window only after that window's own update, so picking a decree takes a second
        // Frame.
        UpdateDecreesPanel();
        UpdateTownOverviewPanel();
        // Clicks, presses and wheel steps last for one frame. They are cleared by hand here, or a
        // flag set by a test could act again in the next Frame.
        for (CGuiPanel* p : { Town(), Decrees() }) {
            for (uint32_t i = 0; i < p->Button.ElementNum(); i++) {
                p->Button[i]->Clicked = false;
            }
        }
        Input.Cursor.leftPressed = 0;
        Input.Cursor.wheelDown = Input.Cursor.wheelUp = 0;
    }
    static void ClickIn(CGuiPanel* p, const wChar* key)
    {
        p->GetButton(key)->Clicked = true;
        Frame();
    }
    // Opens the decrees window from a slot and picks a decree.
    static void ChooseInSlot(int32_t slot, const wChar* key)
    {
        wChar name[32];
        FormatString(name, 32, L"BTN_DECREE_%d", slot);
        ClickIn(Town(), name);
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers check HasFatalFailure right afterwards.
        ASSERT_TRUE(IsPanelVisible(DECREES_PANEL)) << "slot " << slot;
        DecreeButton(key)->Clicked = true;
        Frame();
    }
    static std::wstring SlotText(int32_t k)
    {
        wChar name[32];
        FormatString(name, 32, L"BTN_DECREE_%d", k);
        CButton* b = Town()->GetButton(name);
        // A button is made of several sprites; the first text sprite carries the caption. The two
        // bracketed results stand for a missing entry or a missing text sprite, so a failed
        // comparison names the cause.
        for (uint32_t i = 0; i < b->SpriteIds.ElementNum(); i++) {
            const CSprite* s = GetSprite(*b->SpriteIds[i]);
            if (s && s->Kind == SpriteKindText) {
                const GuiTextEntry* entry = GetTextEntry(s->TextEntry);
                return entry ? std::wstring(entry->Text) : L"<no entry>";
            }
        }
        return L"<no text>";
    }
    static bool MinusShown(int32_t k)
    {
        wChar name[32];
        FormatString(name, 32, L"BTN_DECREE_MINUS_%d", k);
        return Town()->GetButton(name)->Visible;
    }
    static std::wstring Slots()
    {
        // Lists the adopted keys in slot order, parted by one space, such as "POL_Tithe
        // POL_Watch". One comparison thus checks the number of decrees and their order together.
        std::wstring out;
        for (uint32_t i = 0; i < GameGlobal.SocialPolicies.AdoptedPolicies.ElementNum(); i++) {
            out += (out.empty() ? L"" : L" ") + std::wstring(GameGlobal.SocialPolicies.AdoptedPolicies[i]->Level->Keyname);
        }
        return out;
    }
};

TEST_F(TownOverviewTest, WithNoDecreeTheSlotsOfferToAddOneAndTheDetailsShowNoBonus)
{
    ShowTownOverviewPanel();
    // Read before the first Frame, so opening the window has to fill the slots by itself.
    for (int32_t k = 0; k < TOWN_OVERVIEW_SLOTS; k++) {
        EXPECT_EQ(L"+", SlotText(k)) << k;
        EXPECT_FALSE(MinusShown(k)) << k;
    }
    Frame();
    // Nothing has changed since the window opened, so there is nothing to take back.
    EXPECT_TRUE(Town()->GetButton(L"BTN_RESET")->Disabled);
    EXPECT_EQ(1, Town()->GetButton(L"BTN_DECREE_0")->HintSort);
    EXPECT_EQ(std::wstring(L"HINT_AddDecree"), std::wstring(Town()->GetButton(L"BTN_DECREE_0")->HintValKN));
    EXPECT_EQ(L"20/20", LabelText(TOWN_OVERVIEW_PANEL, L"LAB_CAP_INFLUENCE_VAL"));
    EXPECT_EQ(Text(L"BU_Townhouse"), LabelText(TOWN_OVERVIEW_PANEL, L"LAB_TITLE"));
    EXPECT_EQ(Text(L"SI_NAME_OVERALL"), LabelText(TOWN_OVERVIEW_PANEL, L"LAB_OVERVIEW_NAME_0"));
    EXPECT_EQ(Text(L"SI_NAME_HEALTH"), LabelText(TOWN_OVERVIEW_PANEL, L"LAB_OVERVIEW_NAME_1"));
    EXPECT_TRUE(Town()->GetLabel(L"LAB_OVERVIEW_VAL_10")->Visible);
    // The button swaps the overview lines for the bonus view. Without bonuses that view shows a
    // label in place of the list.
    ClickIn(Town(), L"BTN_OVERVIEW");
    EXPECT_EQ(1, OverviewShowsBonuses);
    EXPECT_TRUE(Town()->GetLabel(L"LAB_NO_BONUS")->Visible);
    EXPECT_FALSE(Town()->GetListBox(L"LSB_BONUSES")->Visible);
    EXPECT_FALSE(Town()->GetLabel(L"LAB_OVERVIEW_NAME_0")->Visible);
}

// A chosen decree is the game's at once: its slot names it, its influence is taken, its
// bonuses are the city's and the window shows them; it cannot be chosen a second time.
TEST_F(TownOverviewTest, AChosenDecreeTakesItsInfluenceAndShowsItsBonuses)
{
    ShowTownOverviewPanel();
    ChooseInSlot(0, L"POL_Tithe");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(IsPanelVisible(DECREES_PANEL));
    EXPECT_EQ(L"POL_Tithe", Slots());
    EXPECT_EQ(Name(L"POL_Tithe"), SlotText(0));
    EXPECT_TRUE(MinusShown(0));
    // The tithe costs 2, so 20 - 2 = 18 points are left.
    EXPECT_EQ(L"18/20", LabelText(TOWN_OVERVIEW_PANEL, L"LAB_CAP_INFLUENCE_VAL"));
    // The raw value 0.1 is the one the list's second row writes as +10%.
    EXPECT_FLOAT_EQ(0.1f, GetGlobalBonusValue(&GameGlobal.Player.GlobalBonuses,
                                              GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"MARKET_INCOME")));
    CListBox* list = Town()->GetListBox(L"LSB_BONUSES");
    ASSERT_TRUE(list->Visible);
    ASSERT_EQ(2, list->RowCount) << "the great tithe's two bonuses";
    EXPECT_EQ(Text(L"BONUS_RESEARCH_DRAFTING"), std::wstring(list->Rows[0]->Cells[0]->Text)) << "table order";
    EXPECT_EQ(L"+5%", std::wstring(list->Rows[0]->Cells[1]->Text));
    EXPECT_EQ(L"+10%", std::wstring(list->Rows[1]->Cells[1]->Text));
    EXPECT_EQ(0, Town()->GetButton(L"BTN_DECREE_0")->HintSort);
    // Opens the window for the empty second slot, where a decree held by another slot must not be
    // on offer.
    ClickIn(Town(), L"BTN_DECREE_1");
    EXPECT_TRUE(DecreeButton(L"POL_Tithe")->Disabled) << "a decree already in a slot";
    EXPECT_FALSE(DecreeButton(L"POL_Levy")->Disabled);
}

// The pointer over a decree of the decrees window shows its tooltip: the decree's name and
// the influence it costs.
TEST_F(TownOverviewTest, ThePointerOverADecreeShowsItsNameAndInfluence)
{
    ShowTownOverviewPanel();
    ClickIn(Town(), L"BTN_DECREE_0");
    ASSERT_TRUE(IsPanelVisible(DECREES_PANEL));
    const PolicyLevel* tithe = GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(L"POL_Tithe")];
    const std::vector<std::wstring> lines = HoverTooltip(Decrees(), DecreeButton(L"POL_Tithe"));
    ASSERT_FALSE(lines.empty()) << "no tooltip over the decree";
    EXPECT_EQ(Name(L"POL_Tithe"), lines[0]);
    // The line is the word, a space, one wide character given by its code, a space and the cost
    // cut to a whole number.
    const std::wstring influence =
        Text(L"influence") + L" " + std::wstring(1, (wChar)2418) + L" " + std::to_wstring((int32_t)tithe->InfluenceCost);
    bool shown = false;
    for (const std::wstring& l : lines) {
        shown = shown || l == influence;
    }
    EXPECT_TRUE(shown) << "no influence line of the decree's cost";
}

TEST_F(TownOverviewTest, RemovingTheSecondOfThreeMovesTheThirdUpAndResetBringsThemBack)
{
    // Slot -1 adds a new entry at the end, so the three calls fill slots 0, 1 and 2. The last
    // argument is the coins at hand for the weekly cost.
    ChooseDecree(&GameGlobal.SocialPolicies, -1, GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(L"POL_Tithe")], 1000.0f);
    ChooseDecree(&GameGlobal.SocialPolicies, -1, GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(L"POL_Levy")], 1000.0f);
    ChooseDecree(&GameGlobal.SocialPolicies, -1, GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(L"POL_Watch")], 1000.0f);
    // The decrees were adopted without the window, so the bonuses have to be brought up to date by
    // hand.
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    // Opened after the three choices: the set held at this moment is what the reset button brings
    // back.
    ShowTownOverviewPanel();
    Frame();
    EXPECT_TRUE(Town()->GetButton(L"BTN_RESET")->Disabled);
    ClickIn(Town(), L"BTN_DECREE_MINUS_1");
    EXPECT_EQ(L"POL_Tithe POL_Watch", Slots());
    EXPECT_EQ(Name(L"POL_Watch"), SlotText(1));
    EXPECT_EQ(L"+", SlotText(2));
    EXPECT_FALSE(MinusShown(2));
    EXPECT_TRUE(Town()->GetListBox(L"LSB_BONUSES")->Visible) << "a removal shows the bonus list";
    // The removal left two decrees, so slot 2 is the first free one and the new decree goes to the
    // end.
    ChooseInSlot(2, L"POL_Scribes");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(L"POL_Tithe POL_Watch POL_Scribes", Slots());
    Frame();
    ASSERT_FALSE(Town()->GetButton(L"BTN_RESET")->Disabled);
    ClickIn(Town(), L"BTN_RESET");
    // The reset restores the order as well as the members: the levy returns between the other two
    // and the scribes, added after the opening, are gone.
    EXPECT_EQ(L"POL_Tithe POL_Levy POL_Watch", Slots());
    EXPECT_EQ(Name(L"POL_Levy"), SlotText(1));
    Frame();
    EXPECT_TRUE(Town()->GetButton(L"BTN_RESET")->Disabled);
}

// Replacing a filled slot gives its decree's cost back for the test; the slot's own decree
// stays inactive. With 10 free points a decree of 10 may be taken, one of 11 not.
TEST_F(TownOverviewTest, TheDecreeButtonsFollowTheFreeInfluenceTheSlotsAndTheUnlocks)
{
    // The levy costs 3, so 13 - 3 = 10 points are free when a new slot is filled. Editing slot 0
    // gives the 3 back and makes it 13.
    GameGlobal.Player.InfluencePointMax = 13.0f;
    ChooseDecree(&GameGlobal.SocialPolicies, -1, GameGlobal.SocialPolicies.OfferedLevels[(uint32_t)CatalogueIndex(L"POL_Levy")], 1000.0f);
    ShowDecreesPanel(-1);
    EXPECT_FLOAT_EQ(10.0f, AvailableInfluence);
    EXPECT_TRUE(DecreeButton(L"POL_Levy")->Disabled);
    EXPECT_FALSE(DecreeButton(L"POL_Watch")->Disabled) << "4 of 10";
    ShowDecreesPanel(0);
    EXPECT_FLOAT_EQ(13.0f, AvailableInfluence) << "the edited slot's cost is given back";
    EXPECT_TRUE(DecreeButton(L"POL_Levy")->Disabled) << "the slot's own decree";
    // Leaves the levy as the only unlocked decree. The free influence is still 10 and the watch
    // costs 4, so its missing unlock is all that can disable it now.
    GameGlobal.Player.UnlockedPolicies.DeleteAllPointers();
    copywchar(L"POL_Levy", GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
    ShowDecreesPanel(-1);
    const int32_t locked = CatalogueIndex(L"POL_Watch");
    ASSERT_TRUE(DecreeButton(L"POL_Watch")->Disabled) << "research has not unlocked it";
    wChar name[32];
    // The price label and the influence sprite are numbered by the catalogue index itself, without
    // the + 1 of the buttons.
    FormatString(name, 32, L"LAB_COINS_PRICE_%d", locked);
    const GuiTextEntry* coins = GetTextEntry(GetSprite(Decrees()->GetLabel(name)->TextSprite)->TextEntry);
    ASSERT_NE(nullptr, coins);
    // A decree that cannot be chosen is dimmed in two places: the alpha of the price text drops to
    // 0.6 and the influence sprite's transparency is 0.4.
    EXPECT_FLOAT_EQ(0.6f, coins->Color.w);
    FormatString(name, 32, L"SPR_INFLUENCE_%d", locked);
    EXPECT_FLOAT_EQ(0.4f, GetSprite(Decrees()->GetSpriteHolder(name)->MainSprite)->Transparent);
    // The buffer held the sprite's name in between, so the label's name is written again.
    FormatString(name, 32, L"LAB_COINS_PRICE_%d", locked);
    EXPECT_EQ(L"$ 130 " + Text(L"perYear"), LabelText(DECREES_PANEL, name)) << "2.5 coins a week";
}

// The weekly cost decides only whether the new entry counts; its influence is taken either way.
TEST_F(TownOverviewTest, ADecreeChosenWithoutTheCoinsOfAWeekIsInactiveButCostsItsInfluence)
{
    // Three coins are less than the levy costs for one week.
    Coins() = 3.0f;
    ShowTownOverviewPanel();
    ChooseInSlot(0, L"POL_Levy");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(1u, GameGlobal.SocialPolicies.AdoptedPolicies.ElementNum());
    EXPECT_EQ(0, GameGlobal.SocialPolicies.AdoptedPolicies[0]->Active);
    EXPECT_EQ(L"17/20", LabelText(TOWN_OVERVIEW_PANEL, L"LAB_CAP_INFLUENCE_VAL"));
    EXPECT_TRUE(Town()->GetLabel(L"LAB_NO_BONUS")->Visible) << "an inactive decree grants nothing";
    // The maximum falls below what is already spent: 2 - 3 = -1, and the label has to show the
    // minus.
    GameGlobal.Player.InfluencePointMax = 2.0f;
    Frame();
    EXPECT_EQ(L"-1/2", LabelText(TOWN_OVERVIEW_PANEL, L"LAB_CAP_INFLUENCE_VAL")) << "not held at 0";
}

TEST_F(TownOverviewTest, APressOutsideTheDecreesWindowClosesOnlyIt)
{
    ShowTownOverviewPanel();
    ClickIn(Town(), L"BTN_DECREE_0");
    ASSERT_TRUE(IsPanelVisible(DECREES_PANEL));
    const CGuiPanel* d = Decrees();
    const CGuiPanel* t = Town();
    // A point inside the town overview and outside the decrees window.
    Input.Cursor.renderPos = qeFloat2(t->Position.x + 5.0f, t->Position.y + 5.0f);
    // A point that is not both right of and below the decrees window's top left corner lies
    // outside it whatever its size, so the size need not be checked.
    ASSERT_FALSE(Input.Cursor.renderPos.x > d->Position.x && Input.Cursor.renderPos.y > d->Position.y);
    Input.Cursor.leftPressed = 1;
    Frame();
    EXPECT_FALSE(IsPanelVisible(DECREES_PANEL));
    EXPECT_TRUE(IsPanelVisible(TOWN_OVERVIEW_PANEL)) << "the press was consumed";
}

TEST_F(TownOverviewTest, TheCreativeModeReadsAHundredOnEveryLineAndTheRoyalHallNamesTheTitle)
{
    // The mode and the hall level are set before the opening because the labels are read without a
    // Frame in between. Level 4 is the rank of the royal hall.
    GameGlobal.NewGameMode = GAME_MODE_NO_STATISTICS;
    GameGlobal.Player.TownHallLevel = 4;
    ShowTownOverviewPanel();
    for (int32_t j = 0; j <= 10; j++) {
        wChar name[32];
        FormatString(name, 32, L"LAB_OVERVIEW_VAL_%d", j);
        EXPECT_EQ(L"100", LabelText(TOWN_OVERVIEW_PANEL, name)) << j;
    }
    EXPECT_EQ(Text(L"BU_RoyalHall"), LabelText(TOWN_OVERVIEW_PANEL, L"LAB_TITLE"));
}

// The wheel steps the list by 35 within the slider's range; at the top of a list without
// range it stays at 0 and the buttons are laid out again.
TEST_F(TownOverviewTest, TheWheelScrollsTheDecreesWithinTheSlidersRange)
{
    ShowDecreesPanel(-1);
    CSlider* slider = Decrees()->GetSlider(L"SLD_DECREE_BAR");
    EXPECT_EQ(0, slider->SliderPositionMax) << "one or two decrees a column";
    // The shipped columns are too short to scroll, so the test sets the range of a six-button
    // column itself.
    slider->SliderPositionMax = 102;
    Input.Cursor.wheelDown = 1;
    Frame();
    EXPECT_EQ(35, DecreeScrollOffset);
    const float y = DecreeButton(L"POL_Levy")->Position.y;
    // A button in the first row rests at 101, and scrolling down moves it up by the offset, here
    // to 66.
    EXPECT_FLOAT_EQ(101.0f - 35.0f, y);
    // Four more steps would reach 35 + 4 * 35 = 175, so the offset has to stop at 102. One step
    // back then gives 102 - 35 = 67.
    for (int i = 0; i < 4; i++) {
        Input.Cursor.wheelDown = 1;
        Frame();
    }
    EXPECT_EQ(102, DecreeScrollOffset) << "held at the maximum";
    Input.Cursor.wheelUp = 1;
    Frame();
    EXPECT_EQ(67, DecreeScrollOffset);
}

} // namespace

namespace {

// The windows drawn as the game draws them: the decrees window with its cloned buttons
// clipped to the list area, the town overview with its bonus rows.
class TownOverviewDrawTest : public TownOverviewTest {
protected:
    std::vector<uint32_t> Draw(CGuiPanel* panel, int side)
    {
        UpdateGuiPanels();
        // Textures load over several updates, so this waits until all are ready before drawing.
        // The wait ends after 2000 rounds of at least about a millisecond, so a texture that never
        // gets ready cannot hang the test.
        for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
            UpdateTextureManager();
            Sleep(1);
        }
        TestRenderTarget target(side);
        return DrawPanelInto(panel, target);
    }
    // Each channel has 8 bits, with red at shift 0 and blue at shift 16. The result is signed, so
    // two channels can be subtracted without wrapping.
    static int Channel(uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); }
};

TEST_F(TownOverviewDrawTest, TheDecreeButtonsAreDrawnInsideTheListAreaOnly)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 2048;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ShowDecreesPanel(-1);
    CGuiPanel* panel = Decrees();
    panel->UpdateControlPositions(qeFloat2(10.0f, 10.0f));
    // The watch's button scrolled up so that its top half lies above the list area.
    DecreeScrollOffset = 60;
    // The offset is written directly, without a wheel step, so the buttons have to be laid out by
    // hand to move.
    LayoutDecreeButtons();
    const CButton* watch = DecreeButton(L"POL_Watch");
    ASSERT_FLOAT_EQ(101.0f - 60.0f, watch->Position.y);
    const std::vector<uint32_t> pixels = Draw(panel, SIDE);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    // Turns a point in the panel's coordinates into an index of the row-by-row texels. The 10 is
    // the position given to UpdateControlPositions above, and the two have to change together.
    auto at = [&](float x, float y) { return pixels[(size_t)(10.0f + y) * SIDE + (size_t)(10.0f + x)]; };
    const float x = watch->Position.x + 5.0f;
    // The button's face (0.42, 0.3, 0.15 or its hover look) below the list's top edge...
    const uint32_t inside = at(x, 100.0f);
    // The plain face has about 107 red and 38 blue out of 255, a gap of 69, well over the 40 asked
    // for.
    EXPECT_GT(Channel(inside, 0), Channel(inside, 16) + 40) << "no button face inside the list area";
    // ...and the window's background above it, where the scissor cuts the button off.
    const uint32_t above = at(x, 90.0f);
    EXPECT_LT(Channel(above, 0), 60) << "the button is drawn above the list area";
}

TEST_F(TownOverviewDrawTest, TheBonusListIsDrawnWithItsRows)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 2048;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ShowTownOverviewPanel();
    ChooseInSlot(0, L"POL_Tithe");
    ASSERT_FALSE(HasFatalFailure());
    CGuiPanel* panel = Town();
    panel->UpdateControlPositions(qeFloat2(10.0f, 10.0f));
    CListBox* list = panel->GetListBox(L"LSB_BONUSES");
    ASSERT_TRUE(list->Visible);
    const std::vector<uint32_t> pixels = Draw(panel, SIDE);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto at = [&](float x, float y) { return pixels[(size_t)(10.0f + y) * SIDE + (size_t)(10.0f + x)]; };
    // The two rows' cells in one of the list's row looks (red 46 and more), the fourth
    // slot the window's background (red 36).
    for (int slot = 0; slot < 2; slot++) {
        // Rows are 30 high, so the samples lie 2 below the top edge of each row, at 2 and 32 from
        // the list's top.
        const uint32_t row = at(list->Position.x + 200.0f, list->Position.y + 30.0f * (float)slot + 2.0f);
        EXPECT_GE(Channel(row, 0), 44) << "no cell of row " << slot;
    }
    const uint32_t empty = at(list->Position.x + 200.0f, list->Position.y + 3.0f * 30.0f + 2.0f);
    // The tithe fills two rows, so the fourth place has to stay empty. The allowed red ends at 40,
    // below the 44 asked of a drawn row, so no value can pass for both.
    EXPECT_NEAR(36, Channel(empty, 0), 4) << "a fourth row is drawn";
}

} // namespace
