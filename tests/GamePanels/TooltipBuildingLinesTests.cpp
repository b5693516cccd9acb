// The tooltips of the house and building windows over a selected house made in the test:
// an upgrade level's cost and bonuses by their value types, the repair and rebuild costs
// that the presses charge, an inventory slot, the residents and income of a house, a
// social issue of the sentiment grid, and the city's stores with and without a town centre.
#include "NewGameFixture.h"
#include "TooltipComposer.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityStock.h"
#include "Morvane_CityServices.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_EventsManager.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_HintBox.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The comma expression calls the registration for its side effect while globals are initialised,
// before the test runner starts; the stored true has no use beyond giving the call a place at file
// scope.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Building tooltip lines test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// Holds one house, its template and its residents as members, and points the global player at
// them. The tests change the members directly and hover again; TearDown has to take the pointers
// out of the globals before the members are destroyed.
class TooltipBuildingLines : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        ResetTooltipState();
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        // Stocks are made when resource 0 has none yet, so a set that already exists is not
        // initialised a second time.
        if (!GameGlobal.Player.Resources.GetStock(0)) {
            GameGlobal.Player.Resources.InitCityResources();
        }
        // The cost tests lean on this amount: 1200 coins are more than the stock and show red,
        // while 60 and 30 are covered and stay plain.
        GameGlobal.Player.Resources.GetStock(0)->Quantity = 1000.0f;
        House.BuildingType = 2;
        House.BuildingState = BUILDING_STATE_COMPLETE;
        House.Template = &Template;
        GameGlobal.Player.SelectedBuilding = &House;
        // The stock test switches the mode to 2 and leaves it there, so the starting value is set
        // again before every test.
        GameGlobal.NewGameMode = 0;
    }
    void TearDown() override
    {
        HideTooltipPanel();
        QEngine->HintRequest = HintRequestRecord{};
        // The house borrows its residents and People owns them. The house's list is emptied first,
        // so it holds no pointer to a resident deleted in the loop below.
        House.Inmates.ClearPointers();
        for (CMVOrvaneHuman* v : People) {
            delete v;
        }
        // The selection points at a member of this fixture and would dangle once the test object
        // is gone.
        GameGlobal.Player.SelectedBuilding = nullptr;
        GameGlobal.Buildings.ClearPointers();
        ReleaseGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        NewGameFixture::TearDown();
    }
    // Runs one frame of the tooltip for a control of the given kind and id and returns the text
    // lines shown. The tests read an empty result as no tooltip, so a refused id can be checked
    // with empty().
    static std::vector<std::wstring> Hover(int32_t kind, int32_t id)
    {
        ResetTooltipState();                   // every hover builds its box afresh
        QEngine->HintRequest = HintRequestRecord{};
        SetHintWithId(QEngine, kind, id);
        UpdateTooltipPanel();
        return ShownTooltipLines();
    }
    // Compares whole lines, colour tags included. An expected " +2" is therefore not satisfied by
    // a line ending in " +2.5", and a missing or additional tag fails the check.
    static bool Has(const std::vector<std::wstring>& lines, const std::wstring& text)
    {
        for (const std::wstring& l : lines) {
            if (l == text) {
                return true;
            }
        }
        return false;
    }
    // The coin's glyph as a string of one character, taken from column 6 of row 0 in table 34;
    // cost and income lines carry it in front of the name or the amount.
    static std::wstring Coin() { return std::wstring(1, (wChar)QueryFieldInt(34, 0, 6)); }
    void AddCost(CContainer<ResourceAmount>& list, int32_t resource, int32_t amount)
    {
        ResourceAmount* cost = list.AddNew();
        cost->ResourceId = resource;
        cost->Amount = amount;
    }

    // Declared before House, which points at it: members are destroyed in reverse order, so the
    // template outlives the house.
    CProductionBuildingTemplate  Template;
    CMVOrvaneProductionBuilding  House;
    std::vector<CMVOrvaneHuman*> People;
};

// The bonus lines by their value type in the bonus-kind table: PERCENT in whole percent,
// GOLD_PER_HOUSE a week's value over a year rounded up, other VALUE bonuses with one
// decimal only when they have a fraction.
TEST_F(TooltipBuildingLines, AnUpgradeLevelShowsItsCostAndItsBonusesByValueType)
{
    TemplateUpgrade* up = Template.Upgrades.AddNew();
    TemplateUpgradeLevel* level = up->Levels.AddNew();
    copywchar(L"UPG_HouseInsulation", 64, level->UpgradeName);
    AddCost(level->CostFlatFee, 0, 1200);
    // The income test turns 0.5 a day into 180 a year, which is 360 days. By the same year 0.5 a
    // week makes 0.5 * 360 / 7 = 25.7, shown as 26, and -0.5 makes -25.7, shown as -25, because
    // rounding up moves a negative value towards zero.
    const struct { const wChar* Key; float Value; const wChar* Shown; } bonuses[] = {
        { L"FIREWOOD_UPKEEP", -0.2f, L" -20%" }, { L"FOOD_PER_FIELD", 0.25f, L" +25%" },
        { L"GOLD_PER_HOUSE", 0.5f, L" <\n>+26 " }, { L"GOLD_PER_HOUSE", -0.5f, L" <\n>-25 " },
        { L"GOLD_PER_STONE_HOUSE", 2.0f, L" +2" }, { L"GOLD_PER_STONE_HOUSE", 2.5f, L" +2.5" },
        { L"GOLD_PER_STONE_HOUSE", -1.0f, L" -1" },
    };
    for (const auto& b : bonuses) {
        TemplateBonus* bonus = level->Bonuses.AddNew();
        copywchar(b.Key, 64, bonus->Name);
        bonus->Value = b.Value;
    }
    // The level the house has reached in upgrade 0. At 0 the tooltip offers the template's single
    // level with its cost; the 1 written further down equals the number of levels, which makes the
    // upgrade complete.
    House.UpgradeLevels.AddValue(0);
    std::vector<std::wstring> lines = Hover(8, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Text(L"UPG_HouseInsulation"), lines[0]);
    EXPECT_TRUE(Has(lines, Text(L"CAP_Cost")));
    // In this list the red tag surrounds the amount alone, with the name left outside it. The
    // rebuild tooltip further down colours name and amount together.
    EXPECT_TRUE(Has(lines, Coin() + Text(L"RES_COIN") + L" <CFF3333FF>1200<C>")) << "1000 coins do not pay 1200";
    for (const auto& b : bonuses) {
        // The shown name of a bonus comes from column 2 of its row in table 50, found by key, so
        // the test follows the table instead of repeating its texts.
        const std::wstring name = Text(QueryFieldStringByKeyname(50, b.Key, 2));
        std::wstring expected = name + b.Shown;
        if (wcscmp(b.Key, L"GOLD_PER_HOUSE") == 0) {
            expected += Text(L"perYear");
        }
        EXPECT_TRUE(Has(lines, expected)) << std::string(expected.begin(), expected.end());
    }
    *House.UpgradeLevels[0] = 1;
    lines = Hover(8, 0);
    EXPECT_TRUE(Has(lines, Text(L"HINT_FullyUpgraded")));
    EXPECT_FALSE(Has(lines, Text(L"CAP_Cost"))) << "a complete upgrade shows no cost";
    // A finished upgrade drops its cost and keeps its bonuses, so the player can still see what it
    // gives.
    EXPECT_TRUE(Has(lines, Text(L"BONUS_FIREWOOD_UPKEEP") + L" -20%"));
    Hover(8, 1);
    EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL)) << "an upgrade line the template lacks hides the tooltip";
}

// The repair shows what the press charges, half the coins of the build (before the mend it
// showed the whole build cost); the rebuild every build cost.
TEST_F(TooltipBuildingLines, TheRepairAndRebuildShowWhatThePressCharges)
{
    // Half of these 60 coins is the 30 expected for the repair. The check that no line says 60
    // catches a tooltip that shows the whole build cost.
    AddCost(Template.BuildCostFlatFee, 0, 60);
    AddCost(Template.BuildCostFlatFee, 1, 10);
    std::vector<std::wstring> lines = Hover(54, 0);
    EXPECT_TRUE(Has(lines, Coin() + Text(L"RES_COIN") + L" 30"));
    EXPECT_FALSE(Has(lines, Coin() + Text(L"RES_COIN") + L" 60"));
    // With resource 1 at zero the 10 asked for the rebuild fall short, while the 60 coins are
    // covered by 1000. One tooltip thus shows a plain and a red line.
    GameGlobal.Player.Resources.GetStock(1)->Quantity = 0.0f;
    lines = Hover(58, 0);
    EXPECT_EQ(Text(L"CAP_BurnedBuildingRebuild"), lines[0]);
    EXPECT_TRUE(Has(lines, Coin() + Text(L"RES_COIN") + L" 60"));
    const std::wstring lumber = std::wstring(1, (wChar)QueryFieldInt(34, 1, 6)) + L" <CFF3333FF>" +
                                Text(QueryFieldString(34, 1, 2)) + L" 10<C>";
    EXPECT_TRUE(Has(lines, lumber)) << "a cost the stock lacks";
}

TEST_F(TooltipBuildingLines, AnInventorySlotAndTheHouseResidentsAndIncome)
{
    InventoryItem* item = House.Inventory.AddNew();
    item->Resource = 1;
    // The slot shows 3 for 2.2: a started unit counts as a whole one.
    item->Quantity = 2.2f;
    std::vector<std::wstring> lines = Hover(25, 0);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(L"<CFFFFFFFF>" + std::wstring(1, (wChar)QueryFieldInt(34, 1, 6)) + L"<C>" + Text(QueryFieldString(34, 1, 2)) + L" 3",
              lines[0]);
    EXPECT_TRUE(Hover(25, 1).empty()) << "no such entry";

    const int32_t bonus = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"GOLD_PER_HOUSE");
    // The index is cast to unsigned two lines on, where a -1 for an unknown key would become a
    // huge index, so the test stops here instead.
    ASSERT_GE(bonus, 0);
    GameGlobal.Player.GlobalBonuses.TotalList[(uint32_t)bonus]->Value = 12.0f;
    // The first resident is 300 months old and pays 0.5 a day, the second is 11 months old and
    // pays nothing. The pair covers a tax line that must appear, one that must not, and an age
    // below one year.
    for (int i = 0; i < 2; i++) {
        CMVOrvaneHuman* v = new CMVOrvaneHuman;
        People.push_back(v);
        v->NameIndex = i;
        v->Age = i == 0 ? 300 : 11;
        v->Profession = 2;
        v->TaxesPerDay = i == 0 ? 0.5f : 0.0f;
        House.Inmates.Add(v);
    }
    // Id 1 is the income side of this tooltip and id 0, used below, the list of residents. The
    // total is 0.5 * 360 = 180 from taxes plus the bonus of 12, so 192.
    lines = Hover(39, 1);
    EXPECT_TRUE(Has(lines, Text(L"HINT_TotalIncome") + L" <CFFFFEAFF>" + Coin() + L"192 " + Text(L"perYear") + L"<C>"))
        << "180 of taxes and 12 of the kind's bonus";
    EXPECT_TRUE(Has(lines, Text(QueryFieldString(37, 0, 2)) + L" " + Coin() + L"180 " + Text(L"perYear")));
    EXPECT_FALSE(Has(lines, Text(QueryFieldString(37, 1, 2)) + L" " + Coin() + L"0 " + Text(L"perYear"))) << "no tax, no line";
    lines = Hover(39, 0);
    EXPECT_TRUE(Has(lines, Text(QueryFieldString(37, 1, 2))));
    // The test gives the second resident no gender, so Male is what a newly made resident has.
    // Label and value are told apart by the colour tag around the label.
    const std::wstring babyAge = L"<CFFFFC1FF>" + Text(L"residentGender") + L"<C> " + Text(L"Male") + L"   <CFFFFC1FF>" +
                                 Text(L"residentAge") + L"<C> 1";
    EXPECT_TRUE(Has(lines, babyAge)) << "eleven months show age 1";
}

TEST_F(TooltipBuildingLines, ASentimentSlotShowsItsSocialIssueWhileAWindowIsOpen)
{
    std::vector<std::wstring> lines = Hover(6, 9);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Text(L"SI_NAME_HOUSING"), lines[0]);
    EXPECT_EQ(Text(L"SI_DESC_HOUSING"), lines[1]);
    // The same hover showed two lines a moment ago, so the empty result comes from the cleared
    // selection alone.
    GameGlobal.Player.SelectedBuilding = nullptr;
    EXPECT_TRUE(Hover(6, 9).empty()) << "no window open, no villager selected";
}

// Before the town centre stands the city has no first building: the stock tooltip read its
// template through a null pointer; it now shows a capacity of 0. Depots and warehouses
// count complete buildings that are not being removed.
TEST_F(TooltipBuildingLines, TheStockShowsTheStoresWithOrWithoutATownCentre)
{
    // The fixture's house is selected but not part of GameGlobal.Buildings, so it adds nothing to
    // the counts or capacities here.
    std::vector<std::wstring> lines = Hover(50, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_TownCenterCapacity") + L":<C> 0"));
    CProductionBuildingTemplate centre, depot;
    centre.InventorySpace = 300;
    depot.InventorySpace = 150;
    // These buildings live on the test's stack and the global list gets their addresses, so the
    // list has to be emptied before the test returns.
    CMVOrvaneProductionBuilding hall, a, b, gone;
    hall.BuildingType = 9;
    hall.Template = &centre;
    for (CMVOrvaneProductionBuilding* d : { &a, &b, &gone }) {
        d->BuildingType = 11;
        d->Template = &depot;
        d->BuildingState = BUILDING_STATE_COMPLETE;
    }
    // The two depots that count hold 150 and 150 + 50.5, together 350.5, and the tooltip drops the
    // fraction to show 350. Counting the one being removed would give 3 depots and 500.
    b.InventorySpaceBonus = 50.5f;
    gone.RemovalFlag = 1;
    hall.BuildingState = BUILDING_STATE_COMPLETE;
    // The hall goes in first because the tooltip takes the town centre's capacity from the city's
    // first building.
    for (CMVOrvaneProductionBuilding* x : { &hall, &a, &b, &gone }) {
        GameGlobal.Buildings.Add(x);
    }
    lines = Hover(50, 1);
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_TownCenterCapacity") + L":<C> 300"));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_DepotNumber") + L":<C> 2"));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_DepotCapacity") + L":<C> 350"));
    EXPECT_FALSE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_WarehouseCapacity") + L":<C> 0")) << "no warehouse, no capacity line";
    // In this mode the capacity's number gives way to a single character, 2473, while the count of
    // depots stays readable.
    GameGlobal.NewGameMode = 2;
    lines = Hover(50, 2);
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_DepotNumber") + L":<C> 2")) << "counts stay numbers";
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + Text(L"HINT_DepotCapacity") + L":<C> " + std::wstring(1, (wChar)2473)));
    GameGlobal.Buildings.ClearPointers();
}

// An answer's summary lists each resource and issue once; a class without people shows
// "--". The social-issue codes come from scripts: before the mend a code of an unknown issue
// or group indexed the class records unchecked; it is now skipped with an "Error!" line.
TEST_F(TooltipBuildingLines, AnAnswersSummaryListsItsResourcesAndIssuesOnce)
{
    // The table is about to point at records on this stack. It is put back right after the hover
    // and before the checks, so no later code reads records that are gone.
    CityServices saved = CityServicesTable;
    NeedsAverageRecord city;
    ClassNeedsAverageRecord classes[4];
    city.Values[9] = 61;
    city.Overall = 70;
    classes[1].Count = 5;
    classes[1].Values[9] = 33;
    classes[1].Overall = 44;
    CityServicesTable.NeedsAverages = &city;
    CityServicesTable.ClassNeedsAverages = classes;
    EventPanelData& data = GetEventPanelData();
    data.ClearHints();
    EXPECT_TRUE(Hover(51, 10000).empty()) << "no entry: no tooltip";
    // The first index is the slot in the list and the second the answer. A hover id of 10000 reads
    // answer 0 and 20000 reads answer 1, so these entries show up for the second answer only.
    data.ResourceHints[0][1] = 8;
    data.ResourceHints[3][1] = 8;
    // A code packs the issue in the low byte and the group above it: 9 + 1 * 256 = 265 is issue 9
    // for group 1. Group 5 leads to the class record at index 1.
    data.SocialIssueHints[0][1] = 9 + 1 * 256;       // housing, city-wide
    data.SocialIssueHints[1][1] = 9 + 5 * 256;       // housing of the labourers (class 1)
    data.SocialIssueHints[2][1] = 10 + 5 * 256;      // their overall happiness
    data.SocialIssueHints[3][1] = 9 + 4 * 256;       // the peasants: nobody
    data.SocialIssueHints[4][1] = 9 + 1 * 256;       // again
    data.SocialIssueHints[5][1] = 11 + 1 * 256;      // no such issue
    data.SocialIssueHints[6][1] = 9 + 9 * 256;       // no such group
    LogCapture log;
    const std::vector<std::wstring> lines = Hover(51, 20000);
    CityServicesTable = saved;
    int wheat = 0;
    const std::wstring wheatName = Text(QueryFieldString(34, 8, 2));
    for (const std::wstring& l : lines) {
        wheat += l.find(wheatName) != std::wstring::npos ? 1 : 0;
    }
    EXPECT_EQ(1, wheat) << "a resource listed twice is shown once";
    const std::wstring housing = Text(L"SI_NAME_HOUSING"), happy = Text(L"SI_NAME_OVERALL");
    const std::wstring icon(1, (wChar)QueryFieldInt(49, 9, 4)), overallIcon(1, (wChar)QueryFieldInt(49, 10, 4));
    const std::wstring labourers = Text(QueryFieldString(53, 3, 2)), peasants = Text(QueryFieldString(53, 2, 2));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + icon + L"<C> " + housing + L" <CFFFFD1FF>61<C>"));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + icon + L"<C> " + housing + L" (" + labourers + L") <CFFFFD1FF>33<C>"));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + overallIcon + L"<C> " + happy + L" (" + labourers + L") <CFFFFD1FF>44<C>"));
    EXPECT_TRUE(Has(lines, L"<CFFFFD1FF>" + icon + L"<C> " + housing + L" (" + peasants + L") <CFFFFD1FF>--<C>"));
    EXPECT_EQ(2, log.Count("Error! Tooltip: social-issue code")) << "the unknown issue and the unknown group";
    EXPECT_TRUE(Hover(51, 10000).empty()) << "the first answer's lists are empty";
    // The panel data is shared by the whole program, so the hints are cleared to keep them out of
    // the next test.
    data.ClearHints();
}

// A crop of the field window: its seed-time months and its yield per 100 squares, raised
// 1.15 times by a working well and again by a farm centre in reach, halved by a pest.
TEST_F(TooltipBuildingLines, ACropShowsItsSeedtimeAndTheFieldsYield)
{
    FarmServices saved = FarmServicesTable;
    CContainer<CropTemplate> crops{ 2, 2 };
    CropTemplate* wheat = crops.AddNew();
    ResourceAmount* harvest = wheat->ProductionPerTile.AddNew();
    harvest->ResourceId = 8;
    harvest->Amount = 10;
    // Months are counted from 0, so 2 and 3 come out as March and April.
    wheat->SeedtimeMonths.AddValue(2);
    wheat->SeedtimeMonths.AddValue(3);
    FarmServicesTable.Crops = &crops;
    CMVOrvaneFarm field;
    field.Fertility = 100.0f;
    GameGlobal.Player.SelectedFarm = &field;
    // The lambda below captures nothing and can still read these because they are static; each
    // case sets them before its hover.
    static bool well = false, centre = false;
    FarmServicesTable.HasActiveBuilding = [](const wChar* key, const CMVOrvaneFarm*) {
        return wcscmp(key, L"IrrigationWell") == 0 ? well : wcscmp(key, L"FarmCenter") == 0 ? centre : false;
    };
    // 10 a tile over 100 squares at full fertility is 1000. The well makes 1150, the centre on top
    // 1150 * 1.15 = 1322.5, shown as 1322, and a pest halves the bare 1000 to 500.
    const struct { bool Well, Centre; uint8_t Pest; int32_t Yield; } cases[] = {
        { false, false, 0, 1000 }, { true, false, 0, 1150 }, { true, true, 0, 1322 }, { false, false, 1, 500 },
    };
    for (const auto& c : cases) {
        well = c.Well;
        centre = c.Centre;
        field.PestAttack = c.Pest;
        const std::vector<std::wstring> lines = Hover(15, 0);
        ASSERT_EQ(2u, lines.size());
        EXPECT_EQ(L"<CFFFFD6FF>" + Text(L"HINT_CropSeedtime") + L": <C>" + Text(L"MONTH_MARCH") + L", " + Text(L"MONTH_APRIL"),
                  lines[0]);
        EXPECT_EQ(L"<CFFFFD6FF>" + Text(L"HINT_CropYield") + L":<C> " + std::to_wstring(c.Yield) + L" " + Text(L"HINT_Per100Square"),
                  lines[1]) << "well " << c.Well << " centre " << c.Centre << " pest " << (int)c.Pest;
    }
    EXPECT_TRUE(Hover(15, 1).empty()) << "no such crop";
    // Field and crop list are local to this test, so the global pointers to them are undone before
    // they go out of scope.
    GameGlobal.Player.SelectedFarm = nullptr;
    FarmServicesTable = saved;
}

} // namespace

