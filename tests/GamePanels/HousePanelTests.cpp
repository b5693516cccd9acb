// The house window (panel 23) of the data tree over one selected house made in the test,
// and the sentiment grid it shares with the resident window: the grid's colours and places,
// the residents, income and inventory lines, where the action rows stand and when they are
// enabled, a purchase that finds the stock fallen since the refresh, the flash bar, and the
// burned house's demolish (once) and rebuild.
#include "NewGameFixture.h"
#include "HousePanel.h"
#include "TooltipComposer.h"
#include "SentimentGrid.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_BuildingUpgrades.h"
#include "Morvane_CityStock.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QDL2_BuildingServices.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_HintBox.h"
#include "QE_Input.h"
#include "TestFiles.h"
#include "QE_ScriptSystem.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The comma expression runs the registration while the globals are initialised, which is before
// any test starts, and the constant then holds plain true. Both constants sit in an unnamed
// namespace, so other test files can use the same names in one program.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"House window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// Resource ids. The same number picks the stock entry, stands as ResourceId in a cost, and is the
// row of data table 34 from which the tooltip tests read the resource's icon and name.
const int32_t COIN = 0, LUMBER = 1;

// Holds one house and its template as plain members and lends their addresses to the game's
// globals. Whatever a test hooks into those globals has to be undone in TearDown, because the
// globals outlive the fixture. The helpers work on the real widgets of the window, found by name.
class HousePanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        // The player is a global and may still hold its resources from an earlier test, so they
        // are set up just when coins have no entry yet. The quantities are set further down in
        // either case.
        if (!GameGlobal.Player.Resources.GetStock(COIN)) {
            GameGlobal.Player.Resources.InitCityResources();
        }
        // Both service tables are copied whole before a member is replaced, so TearDown can put
        // back everything at once. Unlimited stock is answered with false because the tests depend
        // on costs being checked and really taken.
        SavedStockServices = CityStockServicesTable;
        CityStockServicesTable.StockUnlimited = [] { return false; };
        SavedTickServices = BuildingTickServicesTable;
        BuildingTickServicesTable.Stock = &GameGlobal.Player.Resources;   // the city the buildings pay from
        BuildingTickServicesTable.Player = &GameGlobal.Player;
        // Kind 2 is one that earns the GOLD_PER_HOUSE bonus, which the income figures below rely
        // on. The limit of 6 residents is the number behind the slash in the residents line.
        House.BuildingType = 2;
        House.BuildingState = BUILDING_STATE_COMPLETE;
        House.Template = &Template;
        House.MaxInmates = 6;
        House.IsHouse = 1;
        GameGlobal.Player.SelectedBuilding = &House;
        GameGlobal.Player.RehouseRequested = 0;
        SetStock(COIN, 500.0f);
        SetStock(LUMBER, 100.0f);
    }
    // The base fixture goes down last, after the window is hidden, the globals have let go of the
    // house and the service tables are back, since all of these rest on what it set up.
    void TearDown() override
    {
        HidePanel(HOUSE_PANEL);
        // AddResident puts every resident in two lists: People, which owns them, and the house's
        // own, which merely refers to them. The house's list is emptied first, so it holds no
        // pointer to a deleted resident when the house is destroyed.
        House.Inmates.ClearPointers();
        for (CMVOrvaneHuman* v : People) {
            delete v;
        }
        GameGlobal.Player.SelectedBuilding = nullptr;
        GameGlobal.World.RemoveObjectList.DeleteAllPointers();
        CityStockServicesTable = SavedStockServices;
        BuildingTickServicesTable = SavedTickServices;
        ReleaseGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        NewGameFixture::TearDown();
    }

    static CGuiPanel* Window() { return Panel(HOUSE_PANEL); }
    // Builds a control's name from its family and number, for example LAB_RESOURCE_%d and 17 give
    // LAB_RESOURCE_17. The result is a temporary string, so c_str() on it may be used within the
    // same expression but not kept.
    static std::wstring Named(const wChar* family, int32_t i)
    {
        wChar name[64];
        FormatString(name, 64, family, i);
        return name;
    }
    static CLabel* Label(const std::wstring& key) { return Window()->GetLabel(key.c_str()); }
    static CSpriteHolder* Holder(const std::wstring& key) { return Window()->GetSpriteHolder(key.c_str()); }
    static CButton* Row(int32_t r) { return Window()->GetButton(Named(L"BTN_UPGRADE_%d", r).c_str()); }
    static CSpriteHolder* Bar(int32_t r) { return Holder(Named(L"SPR_UPGRADE_%d", r)); }
    // A label's colour is kept in its text entry, so it is looked up through the text id. A
    // sprite's colour has three components and no alpha, which is why the grid test adds an alpha
    // of 1 before comparing.
    static qeFloat4 TextColor(CLabel* label) { return GetTextEntry(label->TextId())->Color; }
    static qeFloat3 HolderColor(CSpriteHolder* holder) { return GetSprite(holder->MainSprite)->Color; }
    static void SetStock(int32_t kind, float q) { GameGlobal.Player.Resources.GetStock(kind)->Quantity = q; }
    static float Stock(int32_t kind) { return GameGlobal.Player.Resources.GetResourceQuantity(kind); }
    static void SetBonus(const wChar* name, float value)
    {
        // An unknown name gives a negative index, and the check has to come before the cast: -1 as
        // uint32_t would be 4294967295. A failing ASSERT leaves this helper and not the test that
        // called it, which is also why the helper returns void.
        const int32_t index = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, name);
        ASSERT_GE(index, 0) << "no such bonus in the data tree";
        GameGlobal.Player.GlobalBonuses.TotalList[(uint32_t)index]->Value = value;
    }
    // Plays one frame with a click on an action row: the flag is raised, the panel updated once,
    // and the flag lowered so that the next update does not see the same click again. The update
    // also does a refresh that is due, so a single Press can both refresh the rows and act on one.
    static void Press(int32_t r)
    {
        Row(r)->Clicked = true;
        UpdateHousePanel();
        Row(r)->Clicked = false;
    }
    // The tooltip with the pointer over a row of the window.
    static std::vector<std::wstring> HoverOver(const CGuiBaseObject* control) { return HoverTooltip(Window(), control); }
    // Compares whole lines, not parts of them: a search for the coin line ending in 30 does not
    // match one ending in 300, nor one with colour tags in it.
    static bool Has(const std::vector<std::wstring>& lines, const std::wstring& text)
    {
        for (const std::wstring& l : lines) {
            if (l == text) {
                return true;
            }
        }
        return false;
    }
    // Makes the tooltip lines readable in a failure message. Characters from 128 up become
    // question marks, since the message is a narrow string, and each line is closed by a bar, so
    // an empty list gives an empty string.
    static std::string Joined(const std::vector<std::wstring>& lines)
    {
        std::string out;
        for (const std::wstring& l : lines) {
            for (wchar_t c : l) {
                out += c < 128 ? (char)c : '?';
            }
            out += " | ";
        }
        return out;
    }
    // Links resident and house both ways, Home on the one side and Inmates on the other, as the
    // change-into test checks both after the move. A leaving resident is one whose RemovalFlag is
    // set but who is still in the list. The pointer is returned for further settings; People keeps
    // the ownership.
    CMVOrvaneHuman* AddResident(float tax, bool leaving = false)
    {
        CMVOrvaneHuman* v = new CMVOrvaneHuman;
        People.push_back(v);
        v->TaxesPerDay = tax;
        v->RemovalFlag = leaving ? 1 : 0;
        v->Home = &House;
        House.Inmates.Add(v);
        return v;
    }
    // Adds one upgrade to the template, with the same coin price for every level and a firewood
    // bonus that grows by level: -0.2 for the first, -0.4 for the second. With the default of one
    // level, a single purchase completes it.
    void AddUpgrade(int32_t coins, int32_t levels = 1)
    {
        TemplateUpgrade* up = Template.Upgrades.AddNew();
        for (int32_t l = 0; l < levels; l++) {
            TemplateUpgradeLevel* level = up->Levels.AddNew();
            copywchar(L"UPG_HouseInsulation", 64, level->UpgradeName);
            ResourceAmount* cost = level->CostFlatFee.AddNew();
            cost->ResourceId = COIN;
            cost->Amount = coins;
            TemplateBonus* bonus = level->Bonuses.AddNew();
            copywchar(L"FIREWOOD_UPKEEP", 64, bonus->Name);
            bonus->Value = -0.2f * (float)(l + 1);
        }
        // The house keeps one level number for each upgrade of its template, at the same index, so
        // the two lists have to grow together. 0 means that nothing is bought yet.
        House.UpgradeLevels.AddValue(0);
    }
    // Appends a coin entry to the build cost and does not replace an earlier one, so a second call
    // in a test would leave two entries. A rebuild charges this cost in full, a repair half of its
    // coins.
    void SetBuildCost(int32_t coins)
    {
        ResourceAmount* cost = Template.BuildCostFlatFee.AddNew();
        cost->ResourceId = COIN;
        cost->Amount = coins;
    }

    // House points at Template and is declared after it. Members are destroyed in reverse order,
    // so the template is still there while the house is being destroyed; keep this order.
    CProductionBuildingTemplate  Template;
    CMVOrvaneProductionBuilding  House;
    std::vector<CMVOrvaneHuman*> People;
    CityStockServices            SavedStockServices;
    BuildingTickServices         SavedTickServices;
};

// Compares red, green and blue with a small tolerance and leaves alpha out. The checks do not stop
// the test, so one run reports all the slots that differ, and the text says which value was at
// fault.
void ExpectColor(const qeFloat4& expected, const qeFloat4& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4) << what;
}

TEST_F(HousePanelTest, TheSentimentGridColoursEachSlotByItsValueOrNeutral)
{
    // The cases stand on both sides of each limit: up to 33 is red, 34 to 66 orange, 67 and above
    // light. -5 shows that a value below the range takes the lowest colour.
    const qeFloat4 red(0.957f, 0.431f, 0.353f, 1.0f), orange(0.973f, 0.643f, 0.176f, 1.0f), light(1.0f, 1.0f, 0.84f, 1.0f);
    const struct { int32_t Value; qeFloat4 Colour; } cases[] = {
        { 0, red }, { 33, red }, { 34, orange }, { 66, orange }, { 67, light }, { 100, light }, { -5, red },
    };
    int32_t values[SENTIMENT_SLOTS] = {};
    for (int32_t i = 0; i < 7; i++) {
        values[i] = cases[i].Value;
    }
    // The neutral pass runs second on the same window, so it must overwrite the colours the first
    // pass left. The numbers stay the real ones in both passes; neutral changes the colour alone.
    for (const bool neutral : { false, true }) {
        FillSentimentGrid(Window(), values, neutral);
        for (int32_t i = 0; i < 7; i++) {
            const std::string what = "value " + std::to_string(cases[i].Value) + (neutral ? " neutral" : "");
            CLabel* label = Label(Named(L"LAB_SENTIMENT_%d", i));
            EXPECT_EQ(std::to_wstring(cases[i].Value), label->GetText()) << what;
            const qeFloat4 expected = neutral ? light : cases[i].Colour;
            ExpectColor(expected, TextColor(label), what);
            const qeFloat3 icon = HolderColor(Holder(Named(L"SPR_SENTIMENT_%d", i)));
            ExpectColor(expected, qeFloat4(icon.x, icon.y, icon.z, 1.0f), what + " icon");
        }
    }
}

TEST_F(HousePanelTest, TheSentimentGridStandsInTwoRowsOfFiveAtItsBaseLine)
{
    PlaceSentimentGrid(Window(), 181.0f);
    // Columns are 63 pixels apart and rows 29. Slot 7 is the third column of the second row: 36 +
    // 2 x 63 = 162 and 181 + 29 = 210. The icon sits 2 pixels inside its background, the number 25
    // to the right and 1 up.
    const struct { int32_t Slot; float X, Y; } cases[] = { { 0, 36, 181 }, { 4, 288, 181 }, { 5, 36, 210 }, { 7, 162, 210 } };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.X, Holder(Named(L"SPR_SENTIMENT_BCKG_%d", c.Slot))->Position.x) << c.Slot;
        EXPECT_FLOAT_EQ(c.Y, Holder(Named(L"SPR_SENTIMENT_BCKG_%d", c.Slot))->Position.y) << c.Slot;
        EXPECT_FLOAT_EQ(c.X + 2.0f, Holder(Named(L"SPR_SENTIMENT_%d", c.Slot))->Position.x) << c.Slot;
        EXPECT_FLOAT_EQ(c.Y + 2.0f, Holder(Named(L"SPR_SENTIMENT_%d", c.Slot))->Position.y) << c.Slot;
        EXPECT_FLOAT_EQ(c.X + 25.0f, Label(Named(L"LAB_SENTIMENT_%d", c.Slot))->Position.x) << c.Slot;
        EXPECT_FLOAT_EQ(c.Y - 1.0f, Label(Named(L"LAB_SENTIMENT_%d", c.Slot))->Position.y) << c.Slot;
    }
}

// Income: every resident's daily tax x 360 (a resident leaving included) plus the kind's
// bonus; the residents line counts only those staying.
TEST_F(HousePanelTest, TheIncomeIsTheTaxesOfAYearAndTheBonusOfTheKind)
{
    // The three bonuses differ, so the total tells which one was added. The taxes give (0.5 +
    // 0.25) x 360 = 270. Kinds 0 and 1 add nothing, kind 2 adds 10, kind 3 adds 20, and kinds 4
    // and 84 add 40.
    SetBonus(L"GOLD_PER_HOUSE", 10.0f);
    SetBonus(L"GOLD_PER_STONE_HOUSE", 20.0f);
    SetBonus(L"GOLD_PER_TWO_STOREY", 40.0f);
    AddResident(0.5f);
    AddResident(0.25f, true);
    const struct { int32_t Kind; float Income; } cases[] = {
        { 0, 270.0f }, { 1, 270.0f }, { 2, 280.0f }, { 3, 290.0f }, { 4, 310.0f }, { 84, 310.0f },
    };
    for (const auto& c : cases) {
        House.BuildingType = c.Kind;
        EXPECT_FLOAT_EQ(c.Income, HouseYearlyIncome(&House)) << "kind " << c.Kind;
    }
    House.BuildingType = 2;
    ShowHousePanel();
    const std::wstring income = Label(L"LAB_INCOME")->GetText();
    EXPECT_NE(std::wstring::npos, income.find(Text(L"CAP_HouseIncome"))) << std::string(income.begin(), income.end());
    EXPECT_NE(std::wstring::npos, income.find(L"280 " + Text(L"perYear")));
    EXPECT_EQ(Text(L"CAP_HouseResident") + L" 1/6", Label(L"LAB_RESIDENT")->GetText()) << "the leaving resident is not counted";
}

TEST_F(HousePanelTest, AnEmptyHouseShowsNoResidentsAndANeutralGrid)
{
    // 10 would be red by its value, so the neutral colour can come only from the house being
    // empty. The same value turns red once a resident is added and the window refreshed.
    House.InmateSentiments[0] = 10;
    ShowHousePanel();
    EXPECT_EQ(Text(L"CAP_HouseResident") + L" 0/6", Label(L"LAB_RESIDENT")->GetText());
    ExpectColor(NeutralSentimentColor(), TextColor(Label(L"LAB_SENTIMENT_0")), "a value of 10 with nobody living there");
    AddResident(0.1f);
    House.PanelDirty = 1;
    UpdateHousePanel();
    ExpectColor(SentimentColor(10), TextColor(Label(L"LAB_SENTIMENT_0")), "with a resident");
    EXPECT_EQ(0, House.PanelDirty) << "the refresh clears the flag";
}

// Entries of 0.5 or less are skipped, quantities are rounded up, the slots after 18 are
// dropped, and each hover area names its entry's index in the list.
TEST_F(HousePanelTest, TheInventoryShowsEntriesAboveHalfAUnitInEighteenSlots)
{
    // The two small entries lie between and behind the others, so slot and list index part ways:
    // slot 0 shows entry 0 as 3 (2.2 rounded up), slot 1 shows entry 2 as 7. Exactly 0.5 is not
    // enough to be shown.
    const float quantities[] = { 2.2f, 0.5f, 7.0f, 0.3f };
    for (int32_t i = 0; i < 4; i++) {
        InventoryItem* item = House.Inventory.AddNew();
        item->Resource = i;
        item->Quantity = quantities[i];
    }
    ShowHousePanel();
    EXPECT_EQ(std::wstring(L"3"), Label(Named(L"LAB_RESOURCE_%d", 0))->GetText());
    EXPECT_EQ(std::wstring(L"7"), Label(Named(L"LAB_RESOURCE_%d", 1))->GetText());
    EXPECT_EQ(2, Holder(Named(L"SPR_INVENTORY_HINT_%d", 1))->HintVal) << "the entry's index in the inventory";
    EXPECT_EQ(25, Holder(Named(L"SPR_INVENTORY_HINT_%d", 1))->HintSort);
    EXPECT_TRUE(Holder(Named(L"SPR_RESOURCE_%d", 1))->Visible);
    EXPECT_FALSE(Holder(Named(L"SPR_RESOURCE_%d", 2))->Visible);
    EXPECT_FLOAT_EQ(74.0f + 100.0f, Label(Named(L"LAB_RESOURCE_%d", 1))->Position.x);
    // Twenty more entries join the two that were shown, which makes 22 for 18 slots. The remainder
    // by 10 keeps the resource ids between 0 and 9.
    for (int32_t i = 4; i < 24; i++) {
        InventoryItem* item = House.Inventory.AddNew();
        item->Resource = i % 10;
        item->Quantity = 1.0f;
    }
    RefreshHousePanel(&House);
    int32_t shown = 0;
    for (int32_t i = 0; i < HOUSE_INVENTORY_SLOTS; i++) {
        shown += Holder(Named(L"SPR_RESOURCE_%d", i))->Visible ? 1 : 0;
    }
    EXPECT_EQ(HOUSE_INVENTORY_SLOTS, shown) << "22 entries to show, 18 slots";
    // Slot 17 is the last one. With three slots to a row it stands in row 17 / 3 = 5, counted from
    // 0, so its line is 279 + 5 x 35 = 454.
    EXPECT_FLOAT_EQ(279.0f + 35.0f * 5.0f, Label(Named(L"LAB_RESOURCE_%d", 17))->Position.y);
}

// The rows' places and states: an empty inventory puts the caption at 290 and the first row
// at 332; a complete upgrade keeps its row, checked and disabled; the repair row follows
// the upgrades only on a damaged house that decays, and asks for half the coins of the build.
TEST_F(HousePanelTest, TheActionRowsStandBelowTheInventoryAndFollowTheStock)
{
    // The first upgrade is within the 500 coins of SetUp and the second is not, so one refresh
    // shows both states. They take rows 0 and 1, which are 38 pixels apart, and leave row 2 for
    // the repair.
    AddUpgrade(30);
    AddUpgrade(1000);
    SetBuildCost(60);
    ShowHousePanel();
    EXPECT_FLOAT_EQ(290.0f, Holder(L"SPR_UPGRADES_BACK")->Position.y);
    EXPECT_FLOAT_EQ(292.0f, Label(L"LAB_CAP_UPGRADES")->Position.y);
    EXPECT_FLOAT_EQ(332.0f, Row(0)->Position.y);
    EXPECT_FLOAT_EQ(370.0f, Row(1)->Position.y);
    EXPECT_FALSE(Row(0)->Disabled) << "500 coins pay 30";
    EXPECT_TRUE(Row(1)->Disabled) << "500 coins do not pay 1000";
    EXPECT_EQ(8, Row(1)->HintSort);
    EXPECT_EQ(1, Row(1)->HintVal);
    EXPECT_FALSE(Row(2)->Visible) << "no repair row on a house that does not decay";
    *House.UpgradeLevels[0] = 1;
    // The repair row needs both flags: Ageing for a house that decays and Collapsing for the
    // damage. The repair costs half of 60, so 29 coins are one short and 30 are just enough.
    House.Ageing = 1;
    House.Collapsing = 1;
    SetStock(COIN, 29.0f);
    RefreshHousePanel(&House);
    EXPECT_TRUE(Row(0)->Selected) << "a complete upgrade has the done look";
    EXPECT_TRUE(Row(0)->Disabled);
    ASSERT_TRUE(Row(2)->Visible) << "the repair row of a damaged house";
    EXPECT_EQ(54, Row(2)->HintSort);
    EXPECT_TRUE(Row(2)->Disabled) << "29 coins do not pay the repair of 30";
    SetStock(COIN, 30.0f);
    // No refresh is asked for here: PanelDirty is not set by the test, and the repair row still
    // has to notice the new stock in an ordinary update.
    UpdateHousePanel();
    EXPECT_FALSE(Row(2)->Disabled) << "the repair row follows the stock every frame";
    Press(2);
    EXPECT_FLOAT_EQ(0.0f, Stock(COIN)) << "the repair takes half the build cost in coins";
    EXPECT_EQ(0, House.Collapsing);
}

// Repair is no reason by itself to open the action section. Without an upgrade or a next kind the
// caption stays hidden, no row is shown and HouseRepairRow answers -1, even though the house meets
// both conditions for a repair.
TEST_F(HousePanelTest, AHouseWithoutUpgradeOrNextKindShowsNoRowsEvenDamaged)
{
    House.Ageing = 1;
    House.Collapsing = 1;
    ShowHousePanel();
    for (int32_t r = 0; r < HOUSE_ACTION_ROWS; r++) {
        EXPECT_FALSE(Row(r)->Visible) << r;
    }
    EXPECT_FALSE(Label(L"LAB_CAP_UPGRADES")->Visible);
    EXPECT_EQ(-1, HouseRepairRow(&House));
}

// A purchase is checked against the stock at the press: before the mend the row's enabled
// state of the last refresh let the costs be taken from a stock that no longer held them.
TEST_F(HousePanelTest, APurchaseFindsTheStockOfThePressAndFlashesItsRow)
{
    // Two levels, so that the row still has something to sell after the first purchase.
    AddUpgrade(30, 2);
    ShowHousePanel();
    ASSERT_FALSE(Row(0)->Disabled);
    // The stock drops behind the window's back: the row still looks enabled from the last refresh,
    // and the press itself has to find that 10 coins do not pay 30.
    SetStock(COIN, 10.0f);
    Press(0);
    EXPECT_FLOAT_EQ(10.0f, Stock(COIN)) << "nothing is taken";
    EXPECT_EQ(0, *House.UpgradeLevels[0]) << "no level is bought";

    SetStock(COIN, 100.0f);
    House.PanelDirty = 1;
    UpdateHousePanel();
    Press(0);
    EXPECT_FLOAT_EQ(70.0f, Stock(COIN));
    EXPECT_EQ(1, *House.UpgradeLevels[0]);
    EXPECT_FLOAT_EQ(-0.2f, House.InsulationUpkeepBonusFactor) << "the firewood upkeep factor of the level";
    EXPECT_EQ(1, House.PanelDirty) << "the next frame refreshes the window";
    QEngine->RealFrameDelta = 0.25f;
    UpdateHousePanel();
    EXPECT_TRUE(Bar(0)->Visible);
    EXPECT_FLOAT_EQ(166.0f + 248.0f * 0.25f, GetSprite(Bar(0)->MainSprite)->SourceRect.y);
    QEngine->RealFrameDelta = 1.0f;
    UpdateHousePanel();
    UpdateHousePanel();
    EXPECT_FALSE(Bar(0)->Visible) << "the bar hides after a second";
}

// A burned house: the caption and two rows; rebuild asks the stock at the press, and a
// second demolish before the removal neither queues the house again nor runs its removal
// script twice (before the mend it did both).
TEST_F(HousePanelTest, ABurnedHouseIsDemolishedOnceOrRebuilt)
{
    // The layout of a burned house has fixed rows: 0 demolishes and has no tooltip (-1), 1
    // rebuilds. The rebuild asks for the full 60 coins, so 50 leave the row disabled, and the
    // later drop to 59 is refused at the press.
    SetBuildCost(60);
    House.Burnt = 1;
    SetStock(COIN, 50.0f);
    ShowHousePanel();
    EXPECT_EQ(Text(L"CAP_BurnedHouse"), Label(L"LAB_RESIDENT")->GetText());
    EXPECT_FALSE(Label(L"LAB_INCOME")->Visible);
    EXPECT_EQ(-1, Row(0)->HintSort);
    EXPECT_EQ(58, Row(1)->HintSort);
    EXPECT_TRUE(Row(1)->Disabled) << "50 coins do not pay a build of 60";
    EXPECT_FALSE(Row(2)->Visible);
    SetStock(COIN, 60.0f);
    RefreshHousePanel(&House);
    ASSERT_FALSE(Row(1)->Disabled);
    SetStock(COIN, 59.0f);
    {
        LogCapture log;
        Press(1);
        EXPECT_EQ(1, House.Burnt) << "a stock fallen since the refresh rebuilds nothing";
        EXPECT_FLOAT_EQ(59.0f, Stock(COIN));
    }
    SetStock(COIN, 60.0f);
    House.PanelDirty = 1;                      // the stock changed: the next frame's refresh enables the row
    // Refresh and click meet in one update, and the refresh has to come first: row 1 was last
    // drawn for a stock that did not pay, so a click handled before it would be lost.
    Press(1);
    EXPECT_EQ(0, House.Burnt);
    EXPECT_FLOAT_EQ(0.0f, Stock(COIN));
    EXPECT_EQ(1, GameGlobal.Player.RehouseRequested) << "the next player update rehouses";
    EXPECT_TRUE(Label(L"LAB_INCOME")->Visible) << "the ordinary layout again";

    // The removal script counts its own runs in a script global. The second script sets that
    // global to 0 and is run first, so the count starts from a known value: one demolish leaves 1,
    // two runs would leave 2.
    ASSERT_TRUE(WriteFileBytes(L"HouseDemolished.sal", "int n = $HouseDemolished ;\nmath n ++ ;\nint $HouseDemolished = n ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"HouseDemolishedCount.sal", "int $HouseDemolished = 0 ;\n"));
    CScriptPointer counter;
    ASSERT_TRUE(counter.CreateScriptAct(L"HouseDemolishedCount.sal", nullptr));
    counter.RunScript();
    counter.ReleaseScriptAct();
    ASSERT_TRUE(Template.OnDestroy.CreateScriptAct(L"HouseDemolished.sal", nullptr));
    // The house was rebuilt above, so it is burned again to bring the demolish row back. The two
    // presses follow each other with nothing removed in between, and the flag and the single queue
    // entry show that the second changed nothing.
    House.Burnt = 1;
    ShowHousePanel();
    Press(0);
    Press(0);
    EXPECT_EQ(1, House.RemovalFlag);
    EXPECT_EQ(1u, GameGlobal.World.RemoveObjectList.ElementNum());
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    const int32_t slot = globals.Int.FindUsed(L"$HouseDemolished");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(1, globals.Int.Entries[slot].Value) << "the removal script runs once";
    Template.OnDestroy.ReleaseScriptAct();
}

// A press that the stock refuses takes nothing and runs no flash bar over its row: before
// the mend the row flashed as if it had been bought.
TEST_F(HousePanelTest, ARefusedPurchaseDoesNotFlashItsRow)
{
    // One upgrade and a next kind give two purchase rows, the upgrade in row 0 and the change-into
    // in row 1. Both prices, 30 and 40, are covered by 500 coins and not by 10.
    AddUpgrade(30);
    copywchar(L"Townhouse", 64, Template.ChangeIntoBuilding);
    ResourceAmount* cost = Template.ChangeIntoCost.AddNew();
    cost->ResourceId = COIN;
    cost->Amount = 40;
    const struct { const char* Name; int32_t Row; } cases[] = { { "the upgrade row", 0 }, { "the change-into row", 1 } };
    for (const auto& c : cases) {
        SetStock(COIN, 500.0f);
        ShowHousePanel();
        ASSERT_TRUE(Row(c.Row)->Visible) << c.Name;
        ASSERT_FALSE(Row(c.Row)->Disabled) << c.Name << ": enabled at the refresh";
        SetStock(COIN, 10.0f);
        Press(c.Row);
        EXPECT_FLOAT_EQ(10.0f, Stock(COIN)) << c.Name << ": nothing is taken";
        EXPECT_EQ(&House, GameGlobal.Player.SelectedBuilding) << c.Name;
        // A progress of 1 means that no flash is running, so a refused press has to leave it
        // there. The update that follows must then show no bar and must disable the row, without
        // the test asking for a refresh.
        EXPECT_FLOAT_EQ(1.0f, HousePanel.FlashProgress[c.Row]) << c.Name << ": the row stays idle";
        QEngine->RealFrameDelta = 0.25f;
        UpdateHousePanel();
        EXPECT_FALSE(Bar(c.Row)->Visible) << c.Name << ": no flash bar";
        EXPECT_TRUE(Row(c.Row)->Disabled) << c.Name << ": the next refresh shows the stock of now";
    }
}

// The change-into row from the window: the house becomes its next kind where it stood, its
// residents (housing 45 higher, at most 100), firewood factor and stock go with it, the
// window shows the new house at once, and a house whose fire shows burns on as the new kind
// (before the mend the fire stayed with the removed house); a fire put out, or none, is
// not carried.
TEST_F(HousePanelTest, TheChangeIntoRowMakesTheNextKindAndABurningHouseBurnsOn)
{
    // The next kind is built from the templates of the data tree, so a loaded list takes the place
    // of the global one for this test. The list is a local, so the global pointer is put back
    // before its templates are released.
    ProductionBuildingTemplateList list;
    list.LoadProductionBuildingTemplates();
    ProductionBuildingTemplateList* const savedList = BuildingTemplateList;
    BuildingTemplateList = &list;
    copywchar(L"House", 64, Template.ChangeIntoBuilding);
    ResourceAmount* cost = Template.ChangeIntoCost.AddNew();
    cost->ResourceId = COIN;
    cost->Amount = 40;
    const int32_t next = GetFieldIdByColumn(32, 1, L"House");
    ASSERT_GE(next, 0);
    House.Position = qeFloat3(40.5f, 0.0f, 60.5f);
    // Fire says whether the old house has a fire assembly, Shown whether it is visible, and Burns
    // what is expected of the new house. The middle case is the telling one: an assembly that
    // exists but is hidden counts as a fire put out.
    const struct { const char* Name; bool Fire, Shown, Burns; } cases[] = {
        { "a burning house", true, true, true },
        { "a fire put out", true, false, false },
        { "no fire", false, false, false },
    };
    for (const auto& c : cases) {
        // The same house goes through every case, so the marks of the previous change are wiped
        // first: the removal flag, the residents and the stock that was handed over.
        House.RemovalFlag = 0;
        House.Inmates.ClearPointers();
        House.Inventory.DeleteAllPointers();
        AddItemToInventory(&House.Inventory, LUMBER, 3.0f);
        House.InsulationUpkeepBonusFactor = -0.4f;
        if (c.Fire) {
            House.FireAssembly = new QE_Assembly;
            House.FireAssembly->ShowAssembly(c.Shown, 2);
        }
        CMVOrvaneHuman* a = AddResident(0.1f);
        CMVOrvaneHuman* b = AddResident(0.1f);
        // Housing rises by 45 and stops at 100: 30 becomes 75, while 80 would be 125 and is cut to
        // 100.
        a->SatisfactionIndex[9] = 30.0f;
        b->SatisfactionIndex[9] = 80.0f;
        GameGlobal.Player.SelectedBuilding = &House;
        SetStock(COIN, 100.0f);
        ShowHousePanel();
        ASSERT_TRUE(Row(0)->Visible) << c.Name;
        ASSERT_FALSE(Row(0)->Disabled) << c.Name;
        EXPECT_EQ(9, Row(0)->HintSort) << c.Name;
        Press(0);
        CMVOrvaneProductionBuilding* created = GameGlobal.Player.SelectedBuilding;
        ASSERT_NE(nullptr, created) << c.Name;
        ASSERT_NE(&House, created) << c.Name << ": the new house is the selected one";
        EXPECT_EQ(next, created->BuildingType) << c.Name;
        EXPECT_FLOAT_EQ(60.0f, Stock(COIN)) << c.Name << ": the change-into cost once";
        EXPECT_EQ(0u, House.Inmates.ElementNum()) << c.Name;
        ASSERT_EQ(2u, created->Inmates.ElementNum()) << c.Name;
        EXPECT_EQ(created, a->Home) << c.Name;
        EXPECT_FLOAT_EQ(75.0f, a->SatisfactionIndex[9]) << c.Name;
        EXPECT_FLOAT_EQ(100.0f, b->SatisfactionIndex[9]) << c.Name;
        EXPECT_FLOAT_EQ(-0.4f, created->InsulationUpkeepBonusFactor) << c.Name;
        ASSERT_NE(nullptr, FindInventoryItem(&created->Inventory, LUMBER)) << c.Name;
        EXPECT_FLOAT_EQ(3.0f, FindInventoryItem(&created->Inventory, LUMBER)->Quantity) << c.Name;
        EXPECT_EQ(1, House.RemovalFlag) << c.Name << ": the old house is queued for removal";
        EXPECT_EQ(Text(QueryFieldString(32, next, 2)), Label(L"LAB_TITLE")->GetText()) << c.Name;
        EXPECT_EQ(Text(L"CAP_HouseResident") + L" 2/" + std::to_wstring(created->MaxInmates),
                  Label(L"LAB_RESIDENT")->GetText()) << c.Name;
        // No assembly and a hidden one are treated alike here, since either means that the new
        // house does not burn.
        const bool burns = created->FireAssembly && created->FireAssembly->IsShown();
        EXPECT_EQ(c.Burns, burns) << c.Name;
        if (burns) {
            EXPECT_FLOAT_EQ(House.Position.x, created->FireAssembly->Position.x) << c.Name << ": at the house";
        }

        // The window is hidden before the new house it shows is deleted. The residents are taken
        // out of the buildings first because People owns them and TearDown deletes them. The
        // player's list names the same buildings, so it is just cleared once the main list has
        // deleted them.
        HidePanel(HOUSE_PANEL);
        created->Inmates.ClearPointers();
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->Inmates.ClearPointers();
            GameGlobal.Buildings[i]->ReleaseAssembly();
        }
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.Player.ProductionBuilding.ClearPointers();
        GameGlobal.World.RemoveObjectList.DeleteAllPointers();
        // The old house is a member of the fixture and is not deleted with the others, so a fire
        // assembly still attached to it has to be released and deleted by hand before the next
        // case makes its own.
        if (House.FireAssembly) {
            House.FireAssembly->ReleaseAssemblyElements();
            delete House.FireAssembly;
            House.FireAssembly = nullptr;
        }
    }
    BuildingTemplateList = savedList;
    list.ReleaseProductionBuildingTemplates();
}

// The pointer over the real window's rows, in the frame's order (the hint request moves on,
// the panels update, the composer fills the tooltip): each row's tooltip shows what its
// press charges. The repair row shows half the coins of the build (and the press takes
// them), an improvement its level and cost, the rebuild of a burned house the kind's build
// costs; the demolish row asks for no tooltip.
TEST_F(HousePanelTest, TheTooltipOverEachRowShowsWhatItsPressCharges)
{
    // The build cost has two resources so that the three prices can be told apart: the upgrade
    // takes 30 coins, the repair half of 60 coins, and the rebuild 60 coins and 12 lumber.
    AddUpgrade(30);
    SetBuildCost(60);
    ResourceAmount* lumber = Template.BuildCostFlatFee.AddNew();
    lumber->ResourceId = LUMBER;
    lumber->Amount = 12;
    House.Ageing = 1;
    House.Collapsing = 1;
    ShowHousePanel();
    ASSERT_TRUE(Row(1)->Visible) << "the repair row after the improvement";
    // A cost line starts with the resource's icon, a single character whose code is in column 6 of
    // table 34, followed by the name whose text key is in column 2. The amount comes after a
    // space.
    const std::wstring coin = std::wstring(1, (wChar)QueryFieldInt(34, COIN, 6)) + Text(QueryFieldString(34, COIN, 2));
    const std::wstring wood = std::wstring(1, (wChar)QueryFieldInt(34, LUMBER, 6)) + Text(QueryFieldString(34, LUMBER, 2));

    std::vector<std::wstring> lines = HoverOver(Row(1));
    ASSERT_FALSE(lines.empty()) << "no tooltip over the repair row";
    EXPECT_EQ(Text(L"HINT_RepairBuilding"), lines[0]);
    EXPECT_TRUE(Has(lines, coin + L" 30")) << Joined(lines);
    EXPECT_FALSE(Has(lines, coin + L" 60")) << "the build cost is not what the repair takes: " << Joined(lines);
    Press(1);
    EXPECT_FLOAT_EQ(470.0f, Stock(COIN)) << "the press takes what the tooltip showed";
    EXPECT_EQ(0, House.Collapsing);

    lines = HoverOver(Row(0));
    ASSERT_FALSE(lines.empty()) << "no tooltip over the improvement row";
    EXPECT_EQ(Text(L"UPG_HouseInsulation"), lines[0]);
    EXPECT_TRUE(Has(lines, coin + L" 30")) << Joined(lines);

    // The repair left 470 coins, enough for the 60 of the rebuild, so that line stays plain. 5
    // lumber do not cover 12, so that line is coloured: the tag opens after the icon character and
    // closes after the amount.
    House.Burnt = 1;
    SetStock(LUMBER, 5.0f);
    RefreshHousePanel(&House);
    lines = HoverOver(Row(1));
    ASSERT_FALSE(lines.empty()) << "no tooltip over the rebuild row";
    EXPECT_EQ(Text(L"CAP_BurnedBuildingRebuild"), lines[0]);
    EXPECT_TRUE(Has(lines, coin + L" 60")) << Joined(lines);
    EXPECT_TRUE(Has(lines, std::wstring(1, wood[0]) + L" <CFF3333FF>" + wood.substr(1) + L" 12<C>"))
        << "the lumber the stock lacks, in red: " << Joined(lines);
    EXPECT_TRUE(HoverOver(Row(0)).empty()) << "the demolish row shows a tooltip";
    EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL));
}

// The pointer over the income line, the residents line and a stock slot of the real window
// shows their tooltips: the income's total is the one the line shows, the residents are
// named, a slot shows its entry's amount rounded up.
TEST_F(HousePanelTest, TheTooltipsOverTheIncomeResidentsAndStockAgreeWithTheWindow)
{
    SetBonus(L"GOLD_PER_HOUSE", 10.0f);
    // 0.75 x 360 = 270 from the taxes and 10 from the bonus make the 280 that both the line in the
    // window and the first line of the tooltip must show.
    AddResident(0.75f)->Age = 300;             // 270 a year
    InventoryItem* item = House.Inventory.AddNew();
    item->Resource = LUMBER;
    item->Quantity = 2.2f;
    ShowHousePanel();
    const std::wstring coin(1, (wChar)QueryFieldInt(34, COIN, 6));
    ASSERT_NE(std::wstring::npos, std::wstring(Label(L"LAB_INCOME")->GetText()).find(coin + L"280 " + Text(L"perYear")));
    std::vector<std::wstring> lines = HoverOver(Label(L"LAB_INCOME"));
    ASSERT_FALSE(lines.empty()) << "no tooltip over the income line";
    EXPECT_EQ(Text(L"HINT_TotalIncome") + L" <CFFFFEAFF>" + coin + L"280 " + Text(L"perYear") + L"<C>", lines[0]);
    EXPECT_TRUE(Has(lines, coin + L"10 " + Text(L"perYear"))) << "the kind's bonus: " << Joined(lines);

    lines = HoverOver(Label(L"LAB_RESIDENT"));
    // The heading alone is not enough: at least one more line has to follow it for the resident
    // living there.
    ASSERT_GE(lines.size(), 2u) << "no tooltip over the residents line";
    EXPECT_EQ(Text(L"HINT_Residents"), lines[0]);

    lines = HoverOver(Holder(Named(L"SPR_INVENTORY_HINT_%d", 0)));
    ASSERT_EQ(1u, lines.size()) << "no tooltip over the stock slot";
    EXPECT_EQ(L"<CFFFFFFFF>" + std::wstring(1, (wChar)QueryFieldInt(34, LUMBER, 6)) + L"<C>" +
                  Text(QueryFieldString(34, LUMBER, 2)) + L" 3",
              lines[0]);
    // The tooltip is a panel of its own, so hiding the house window in TearDown is not relied on
    // to take it away, and the next test starts without it.
    HideTooltipPanel();
}

// The pointer over the change-into row shows the next kind's name and the cost the press
// takes, red while the stock falls short of it.
TEST_F(HousePanelTest, TheTooltipOverTheChangeIntoRowShowsTheNextKindAndItsCost)
{
    copywchar(L"House", 64, Template.ChangeIntoBuilding);
    ResourceAmount* cost = Template.ChangeIntoCost.AddNew();
    cost->ResourceId = COIN;
    cost->Amount = 40;
    const std::wstring coin = std::wstring(1, (wChar)QueryFieldInt(34, COIN, 6)) + Text(QueryFieldString(34, COIN, 2));
    // 100 coins cover the cost of 40 and 30 do not. In this tooltip the red tag encloses the
    // amount alone, while the rebuild tooltip colours the name as well.
    const struct { float Coins; std::wstring Line; } cases[] = {
        { 100.0f, coin + L" 40" },
        { 30.0f, coin + L" <CFF3333FF>40<C>" },
    };
    for (const auto& c : cases) {
        SetStock(COIN, c.Coins);
        // The window is shown anew after each change of stock, so the row is laid out for the
        // present case before the pointer is put over it.
        ShowHousePanel();
        ASSERT_TRUE(Row(0)->Visible) << "the change-into row";
        const std::vector<std::wstring> lines = HoverOver(Row(0));
        ASSERT_FALSE(lines.empty()) << c.Coins << " coins: no tooltip over the change-into row";
        EXPECT_EQ(Text(QueryFieldStringByKeyname(32, L"House", 2)), lines[0]) << c.Coins;
        EXPECT_TRUE(Has(lines, Text(L"CAP_Cost"))) << Joined(lines);
        EXPECT_TRUE(Has(lines, c.Line)) << c.Coins << " coins: " << Joined(lines);
    }
    HideTooltipPanel();
}

TEST_F(HousePanelTest, TheCloseButtonHidesTheWindowAndClearsTheSelection)
{
    ShowHousePanel();
    ASSERT_TRUE(IsPanelVisible(HOUSE_PANEL));
    // Press serves the action rows alone, so the click on the close button is made by hand. The
    // update must also clear the selection, not just hide the window.
    Window()->GetButton(L"BTN_CLOSE")->Clicked = true;
    UpdateHousePanel();
    EXPECT_FALSE(IsPanelVisible(HOUSE_PANEL));
    EXPECT_EQ(nullptr, GameGlobal.Player.SelectedBuilding);
}

} // namespace
