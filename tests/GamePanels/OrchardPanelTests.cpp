// The orchard window over a selected orchard and panel 20 of the data tree: where its lines
// stand and how tall it is without a tree kind, with one and with pests; the production by
// the field's size, pests, bees and a farm centre; the pest cost; a template with more
// entries than the window's slots; the tree choice, at once for a fresh orchard and through
// the popup's question for a second one, and only for the next season once planted.
#include "NewGameFixture.h"
#include "OrchardPanel.h"
#include "PopupPanel.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrchardTemplates.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_Player.h"
#include "Morvane_CityServices.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The comma expression drops whatever the call returns and yields true, so a constant at namespace
// scope can run the registration. Initialisers in one file run in the order written, which
// registers the device ahead of the release below.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Orchard window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t COIN = 0, LUMBER = 1, STONES = 2, TOOLS = 4, APPLE = 15;

// One orchard and one template of known amounts let the expected numbers be worked out by hand.
// SetUp swaps the game's templates and services for the test's own; TearDown puts them back.
class OrchardPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        // The loop copies the pointers, not the templates. The container must therefore be emptied
        // with ClearPointers: the same objects are added back in TearDown, and deleting them here
        // would leave the saved list dangling.
        for (uint32_t i = 0; i < GameGlobal.OrchardPlantTemplates.ElementNum(); i++) {
            SavedTemplates.push_back(GameGlobal.OrchardPlantTemplates[i]);
        }
        GameGlobal.OrchardPlantTemplates.ClearPointers();
        Template = GameGlobal.OrchardPlantTemplates.AddNew();   // row 0 of the orchard sorts: Apple
        // Amounts are per tile: 2 tools over the 4 x 5 field give the upkeep of 40, and 10 apples
        // give 200, which the soil's 80 % brings down to 160.
        AddItem(&Template->Upkeep, TOOLS, 2);
        AddItem(&Template->Production, APPLE, 10);
        SavedServices = OrchardServicesTable;
        // The lambda captures nothing, so it reads its answer from the static CentreInReach; a
        // test changes that flag and opens the window again to switch the farm centre on or off.
        OrchardServicesTable.FarmCentreReaches = [](const CMVOrvaneOrchard*) { return CentreInReach; };
        OrchardServicesTable.Templates = &GameGlobal.OrchardPlantTemplates;
        OrchardServicesTable.ResourcePrice = nullptr;
        CentreInReach = false;
        GameGlobal.Player.Resources.InitCityResources();
        GameGlobal.Player.Resources.Stock[COIN].Quantity = 1000.0f;
        Orchard.SizeX = 4;
        Orchard.SizeZ = 5;
        Orchard.OrchardSort = 0;
        Orchard.NextOrchardSort = 0;
        Orchard.Stage = 9;
        Orchard.SoilQuality = 80.0f;
        Orchard.PlacementSoilQuality = 80.0f;
        GameGlobal.Player.SelectedOrchard = &Orchard;
        GameGlobal.Player.UnlockedSeedlings.DeleteAllPointers();
        *GameGlobal.Player.UnlockedSeedlings.AddNew() = APPLE;
        // These globals outlive a test, so a choice or an answer left over from an earlier one
        // could be taken for this test's own by UpdateOrchardPanel.
        PendingOrchardSort = -1;
        PopupKind = PopupResult = 0;
    }
    void TearDown() override
    {
        HideOrchardPanel();
        HidePanel(POPUP_PANEL_ID);
        PopupKind = PopupResult = 0;
        // Orchard is a member of the fixture and dies with it, so the global selection must not
        // keep its address.
        GameGlobal.Player.SelectedOrchard = nullptr;
        GameGlobal.Player.UnlockedSeedlings.DeleteAllPointers();
        // Here the entries are deleted, since SetUp made them for this test alone, and Template
        // dangles from now on. The saved pointers may return only after this, or they would be
        // deleted too.
        GameGlobal.OrchardPlantTemplates.DeleteAllPointers();
        for (OrchardPlantTemplate* t : SavedTemplates) {
            GameGlobal.OrchardPlantTemplates.Add(t);
        }
        OrchardServicesTable = SavedServices;
        NewGameFixture::TearDown();
    }
    static void AddItem(CContainer<ResourceAmount>* list, int32_t resource, int32_t amount)
    {
        ResourceAmount* item = list->AddNew();
        item->ResourceId = resource;
        item->Amount = amount;
    }
    static CGuiPanel* Window() { return Panel(ORCHARD_PANEL); }
    static CLabel* Label(const wChar* key) { return Window()->GetLabel(key); }
    static std::wstring TextOf(const wChar* key) { return Label(key)->GetText(); }
    static void Open()
    {
        ShowPanel(ORCHARD_PANEL);
        FillOrchardPanel();
    }
    // Plays a pick from the drop-down: the list is opened first, then the row and the change flag
    // are set as a click would leave them, and one update handles them. The flag is cleared by
    // hand afterwards, so that the next UpdateOrchardPanel does not take the same row for a new
    // choice.
    void Choose(int32_t row)
    {
        CListBox* list = Window()->GetListBox(L"LSB_DROPDOWN_LIST");
        OpenOrchardDropDown();
        list->SelectedIndex = row;
        list->SelectionChanged = true;
        UpdateOrchardPanel();
        list->SelectionChanged = false;
    }

    static bool CentreInReach;
    std::vector<OrchardPlantTemplate*> SavedTemplates;
    OrchardServices SavedServices;
    OrchardPlantTemplate* Template = nullptr;
    CMVOrvaneOrchard Orchard;
};
bool OrchardPanelTest::CentreInReach = false;

TEST_F(OrchardPanelTest, TheLinesStandByTheTreeKindAndThePestsAndTheWindowFollowsThem)
{
    // A tree kind moves the lines down by 34: fertility from 407 to 441 and the height from 445 to
    // 479. Pests leave fertility where it is and add 91 to the height, which gives 570.
    const struct { const char* Name; int32_t Sort; bool Pest; float FertilityY, Height; } cases[] = {
        { "no tree kind", -1, false, 407.0f, 445.0f },
        { "a tree kind", 0, false, 441.0f, 479.0f },
        { "a tree kind and pests", 0, true, 441.0f, 570.0f },
    };
    for (const auto& c : cases) {
        Orchard.OrchardSort = c.Sort;
        Orchard.NextOrchardSort = c.Sort;
        Orchard.PestActive = c.Pest ? 1 : 0;
        Open();
        EXPECT_FLOAT_EQ(c.FertilityY, Label(L"LAB_FERTILITY")->Position.y) << c.Name;
        EXPECT_FLOAT_EQ(c.Height, Window()->Size.y) << c.Name;
        EXPECT_EQ(c.Sort >= 0, Label(L"LAB_EFFICIENCY")->Visible) << c.Name;
        EXPECT_EQ(c.Pest, Window()->GetButton(L"BTN_PEST")->Visible) << c.Name;
        if (c.Pest) {
            EXPECT_FLOAT_EQ(481.0f, Label(L"LAB_CAP_PEST")->Position.y) << c.Name;
            EXPECT_FLOAT_EQ(518.0f, Window()->GetButton(L"BTN_PEST")->Position.y) << c.Name;
        }
        if (c.Sort < 0) {
            EXPECT_EQ(Text(L"PlantNotSelected"), TextOf(L"LAB_CROP_TYPE_RESOURCE")) << c.Name;
            EXPECT_EQ(Text(L"PlantNotSelected"), TextOf(L"LAB_IN_RESOURCE_0")) << c.Name;
            EXPECT_EQ(Text(L"PlantNotSelected"), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
        } else {
            EXPECT_EQ(std::wstring(L"40"), TextOf(L"LAB_IN_RESOURCE_0")) << c.Name << ": 4 x 5 tiles of 2";
            EXPECT_EQ(Text(L"RES_APPLE"), TextOf(L"LAB_CROP_TYPE_RESOURCE")) << c.Name;
        }
    }
}

TEST_F(OrchardPanelTest, TheProductionFollowsTheFieldThePestsTheBeesAndAFarmCentre)
{
    // The factors multiply the base of 160: pests at 0.5 give 80, bees at 1.5 give 240, the farm
    // centre at 1.15 gives 184. The efficiency carries the same factors on 80 %, hence 92 for the
    // centre and 120, above a hundred, for the bees.
    const struct { const char* Name; bool Pest, Bees, Centre; const wchar_t* Production; int32_t Efficiency; } cases[] = {
        { "plain: 10 x 4 x 5 x 80 %", false, false, false, L"160", 80 },
        { "pests halve it", true, false, false, L"80", 40 },
        { "bees at 1.5", false, true, false, L"240", 120 },
        { "a staffed farm centre: 15 % more", false, false, true, L"184", 92 },
    };
    for (const auto& c : cases) {
        Orchard.PestActive = c.Pest ? 1 : 0;
        Orchard.BeesActive = c.Bees ? 1 : 0;
        Orchard.BeesYieldFactor = 1.5f;
        CentreInReach = c.Centre;
        Open();
        EXPECT_EQ(std::wstring(c.Production), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
        wChar line[160];
        FormatString(line, 160, L"<CFFFFD6FF>%s<C> %d%%", Text(L"residentEfficiency").c_str(), c.Efficiency);
        EXPECT_EQ(std::wstring(line), TextOf(L"LAB_EFFICIENCY")) << c.Name;
    }
}

// The pointer over the window's production line shows the yearly amount the line shows, with
// a staffed farm centre, a yield bonus, the bees and the pests: before the mend the tooltip
// left the farm centre and the bonus out and counted in another order: 159 under a line of 184.
TEST_F(OrchardPanelTest, TheTooltipOverTheProductionLineShowsTheLinesAmount)
{
    const std::wstring apple = std::wstring(1, (wChar)QueryFieldInt(34, APPLE, 6)) + L" " + Text(QueryFieldString(34, APPLE, 2));
    // From the base of 160, the centre's 1.15 gives 184, a bonus of 0.25 gives 160 x 1.25 = 200,
    // and pests with bees give 160 x 0.5 x 1.5 = 120.
    const struct { const char* Name; bool Centre, Pest, Bees; float Bonus; const wchar_t* Shown; } cases[] = {
        { "a staffed farm centre", true, false, false, 0.0f, L"184" },
        { "a yield bonus of a quarter", false, false, false, 0.25f, L"200" },
        { "pests and bees", false, true, true, 0.0f, L"120" },
    };
    for (const auto& c : cases) {
        CentreInReach = c.Centre;
        Orchard.PestActive = c.Pest ? 1 : 0;
        Orchard.BeesActive = c.Bees ? 1 : 0;
        Orchard.BeesYieldFactor = 1.5f;
        Orchard.YieldBonus = c.Bonus;
        Open();
        ASSERT_EQ(std::wstring(c.Shown), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
        const std::vector<std::wstring> lines = HoverTooltip(Window(), Label(L"LAB_OUT_RESOURCE_0"));
        // ASSERT rather than EXPECT, because lines[0] below must not be read from an empty result.
        ASSERT_EQ(1u, lines.size()) << c.Name << ": no yield tooltip over the line";
        EXPECT_EQ(apple + L" " + c.Shown + L" " + Text(L"perYear"), lines[0]) << c.Name;
    }
    Orchard.YieldBonus = 0.0f;
    HideTooltipPanel();
}

TEST_F(OrchardPanelTest, ThePestCostIsSevenTenthsOfTheFirstProductAtLeastAHundred)
{
    const int32_t price = QueryFieldInt(34, APPLE, 9);
    Orchard.SizeX = 10;
    Orchard.SizeZ = 10;
    Template->Production[0]->Amount = 30;
    // The cost is tiles x amount x price x 0.7, cut to a whole number before the minimum of 100
    // applies. With 100 tiles and 30 apples on each, that is 2100 times the price.
    EXPECT_EQ(std::max(100, (int32_t)(0.7f * (float)(100 * 30 * price))), CMVOrvaneOrchard::GetPestExterminationCost(&Orchard));
    // One apple a tile makes 70 times the price, so the minimum shows here as long as column 9
    // holds 1 for apples; a price of 2 would give 140 and fail the check.
    Template->Production[0]->Amount = 1;
    EXPECT_EQ(100, CMVOrvaneOrchard::GetPestExterminationCost(&Orchard)) << "at least 100";
    Orchard.OrchardSort = -1;
    EXPECT_EQ(100, CMVOrvaneOrchard::GetPestExterminationCost(&Orchard)) << "no tree kind";
    Orchard.OrchardSort = 0;
    Template->Production.DeleteAllPointers();
    EXPECT_EQ(100, CMVOrvaneOrchard::GetPestExterminationCost(&Orchard)) << "no product";
    AddItem(&Template->Production, APPLE, 30);
    Orchard.PestActive = 1;
    GameGlobal.Player.Resources.Stock[COIN].Quantity = 50.0f;
    Open();
    EXPECT_TRUE(Window()->GetButton(L"BTN_PEST")->Disabled) << "the coins are below the cost";
}

// The window has three slots of each block: a fourth entry is not shown, and the first
// slot stays where it belongs (a look-up of a missing fourth slot would move it).
TEST_F(OrchardPanelTest, AFourthTemplateEntryLeavesTheThreeSlotsInPlace)
{
    AddItem(&Template->Upkeep, LUMBER, 1);
    AddItem(&Template->Upkeep, STONES, 1);
    AddItem(&Template->Upkeep, COIN, 1);
    LogCapture log;
    Open();
    EXPECT_EQ(0, log.Count("RESOURCE_3")) << "no fourth slot is looked up: " << log.Text();
    for (int32_t i = 0; i < 3; i++) {
        wChar key[32];
        FormatString(key, 32, L"SPR_IN_RESOURCE_%d", i);
        EXPECT_FLOAT_EQ(42.0f + 100.0f * (float)i, Window()->GetSpriteHolder(key)->Position.x) << i;
        EXPECT_TRUE(Window()->GetSpriteHolder(key)->Visible) << i;
    }
}

TEST_F(OrchardPanelTest, AFreshOrchardsTreeAppliesAtOnceAndASecondChoiceAsksFirst)
{
    Orchard.OrchardSort = Orchard.NextOrchardSort = -1;
    Orchard.Stage = 6;
    Open();
    Choose(0);
    EXPECT_EQ(0, Orchard.OrchardSort);
    EXPECT_EQ(0, Orchard.NextOrchardSort);
    EXPECT_EQ(0, PopupKind) << "no question for a fresh orchard";
    EXPECT_EQ(Text(L"RES_APPLE"), TextOf(L"LAB_CROP_TYPE_RESOURCE"));
    // A planted orchard with a kind: the choice waits for the answer.
    Orchard.Stage = 9;
    // Sort 3 has no template in this test; it is merely a value that differs from the chosen 0, so
    // that a change would be visible in either field.
    Orchard.OrchardSort = Orchard.NextOrchardSort = 3;
    Choose(0);
    EXPECT_EQ(POPUP_ORCHARD_REPLACE_TREE, PopupKind) << "a second choice asks first";
    EXPECT_EQ(0, PendingOrchardSort);
    EXPECT_EQ(3, Orchard.NextOrchardSort) << "unchanged until the answer";
    PopupResult = POPUP_RESULT_CANCELLED;
    // The cancel leaves both PopupKind and the pending choice standing, which is why the
    // acceptance further down can still apply row 0 without another Choose.
    UpdateOrchardPanel();
    EXPECT_EQ(3, Orchard.NextOrchardSort) << "a cancel changes nothing";
    EXPECT_EQ(POPUP_ORCHARD_REPLACE_TREE, PopupKind) << "and is left to the popup";
    PopupResult = POPUP_RESULT_ACCEPTED;
    UpdateOrchardPanel();
    EXPECT_EQ(0, Orchard.NextOrchardSort);
    EXPECT_EQ(3, Orchard.OrchardSort) << "from stage 8 a choice is the next season's";
    EXPECT_EQ(0, PopupKind);
    EXPECT_EQ(0, PopupResult);
}

TEST_F(OrchardPanelTest, ATreeChoiceReplacesTheGrownKindOnlyBeforePlanting)
{
    // The orchard starts at sort 1 and is given 3. At stages 6 and 7 both fields become 3; from
    // stage 8 the grown kind stays 1 and the 3 waits in NextOrchardSort. The rows for 7 and 8 hold
    // the boundary.
    const struct { int32_t Stage, Grown, Next; } cases[] = { { 6, 3, 3 }, { 7, 3, 3 }, { 8, 1, 3 }, { 12, 1, 3 } };
    for (const auto& c : cases) {
        Orchard.Stage = c.Stage;
        Orchard.OrchardSort = 1;
        Orchard.NextOrchardSort = 1;
        ApplyOrchardTreeChoice(&Orchard, 3);
        EXPECT_EQ(c.Grown, Orchard.OrchardSort) << "stage " << c.Stage;
        EXPECT_EQ(c.Next, Orchard.NextOrchardSort) << "stage " << c.Stage;
    }
}

// The Farmer minus with a worker of the orchard's own: the button lowers the count, and the
// worker's release lowers it once more when the places fall below it (the game's rule);
// the city loses one farmer for one click, not two.
TEST_F(OrchardPanelTest, TheFarmerMinusWithTheOrchardsOwnWorkerLowersTheCountOnce)
{
    const CityServices savedCity = CityServicesTable;
    CityServicesTable.Player = &GameGlobal.Player;
    const int32_t farmer = GetFieldIdByColumn(31, 1, L"Farmer");
    ASSERT_GE(farmer, 0);
    GameGlobal.Saved.AutomaticJobs = 0;
    int32_t* counts = GameGlobal.Player.ProfessionCounts;
    counts[farmer] = 3;
    counts[0] = 0;
    CMVOrvaneHuman worker;
    worker.Profession = farmer;
    worker.Age = 300;
    // The list holds the address of a local variable. It has to be emptied with ClearPointers
    // before the test ends, as nothing may delete the worker or keep pointing at it.
    Orchard.Workers.Add(&worker);
    Orchard.WorkersAllotted = 1;
    // This service lowers the farmer count itself but leaves counts[0] alone. The count must still
    // end at 2 from 3, although the button and this release each lower it, so the code under test
    // has to balance the two; the 1 in counts[0] comes from there as well.
    OrchardServicesTable.WorkerLeftField = [](CMVOrvaneHuman* v) {
        GameGlobal.Player.ProfessionCounts[v->Profession]--;   // no places left for the farmers counted
        v->Profession = 0;
    };
    Open();
    CButton* minus = Window()->GetButton(L"BTN_LIMIT_MINUS");
    UpdateOrchardPanel();
    ASSERT_FALSE(minus->Disabled);
    minus->Clicked = true;
    UpdateOrchardPanel();
    minus->Clicked = false;
    EXPECT_EQ(2, counts[farmer]) << "one farmer fewer for one click";
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(0u, Orchard.Workers.ElementNum());
    EXPECT_EQ(0, worker.Profession) << "the orchard's worker is the one who left the profession";
    Orchard.Workers.ClearPointers();
    CityServicesTable = savedCity;
    counts[farmer] = counts[0] = 0;
}

TEST_F(OrchardPanelTest, TheCloseButtonClosesTheWindowAndClearsTheSelection)
{
    Open();
    Window()->GetButton(L"BTN_CLOSE")->Clicked = true;
    UpdateOrchardPanel();
    // Clicked was set by hand, so it is taken back by hand; left standing, it could count as
    // another click at a later update.
    Window()->GetButton(L"BTN_CLOSE")->Clicked = false;
    EXPECT_FALSE(IsPanelVisible(ORCHARD_PANEL));
    EXPECT_EQ(nullptr, GameGlobal.Player.SelectedOrchard);
}

} // namespace
