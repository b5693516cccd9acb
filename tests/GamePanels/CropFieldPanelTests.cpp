// The crop-field window over a selected field: where its lines stand with and without a
// crop and a pest, the upkeep and yield rows by the field's size and yield factors, the
// efficiency and fertility lines, the rows an earlier field leaves behind, and a damaged
// efficiency that must not reach the shown numbers.
#include "NewGameFixture.h"
#include "CropFieldPanel.h"
#include "DropDownList.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_Player.h"
#include "Morvane_CityServices.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Crop field window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t COIN = 0, LUMBER = 1, TOOLS = 4, WHEAT = 8;

bool CentreInReach = false, WellInReach = false;

class CropFieldPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        for (uint32_t i = 0; i < GameGlobal.CropTemplates.ElementNum(); i++) {
            SavedTemplates.push_back(GameGlobal.CropTemplates[i]);
        }
        GameGlobal.CropTemplates.ClearPointers();
        SavedFarmServices = FarmServicesTable;
        FarmServicesTable.HasActiveBuilding = [](const wChar* key, const CMVOrvaneFarm*) {
            return wcscmp(key, L"FarmCenter") == 0 ? CentreInReach : wcscmp(key, L"IrrigationWell") == 0 && WellInReach;
        };
        CentreInReach = WellInReach = false;
        Crop = GameGlobal.CropTemplates.AddNew();
        AddItem(&Crop->UpkeepPerTile, TOOLS, 2);
        AddItem(&Crop->ProductionPerTile, WHEAT, 10);
        Field.SizeX = 4;
        Field.SizeZ = 5;
        Field.CropSort = 0;
        Field.WantedCropSort = -1;
        Field.Fertility = Field.FertilityShown = 80.0f;   // a new field's two are the same
        GameGlobal.Player.SelectedFarm = &Field;
    }
    void TearDown() override
    {
        HidePanel(CROP_FIELD_PANEL);
        GameGlobal.Player.SelectedFarm = nullptr;
        GameGlobal.CropTemplates.DeleteAllPointers();
        for (CropTemplate* t : SavedTemplates) {
            GameGlobal.CropTemplates.Add(t);
        }
        FarmServicesTable = SavedFarmServices;
        NewGameFixture::TearDown();
    }
    static void AddItem(CContainer<ResourceAmount>* list, int32_t resource, int32_t amount)
    {
        ResourceAmount* item = list->AddNew();
        item->ResourceId = resource;
        item->Amount = amount;
    }
    static CGuiPanel* Window() { return Panel(CROP_FIELD_PANEL); }
    static CLabel* Label(const wChar* key) { return Window()->GetLabel(key); }
    static std::wstring Row(const wChar* format, int32_t i)
    {
        wChar name[64];
        FormatString(name, 64, format, i);
        return name;
    }
    static std::wstring TextOf(const wChar* key) { return Label(key)->GetText(); }
    static void Open()
    {
        ShowPanel(CROP_FIELD_PANEL);
        RefreshCropFieldPanel();
    }
    std::wstring Line(const wChar* key, int32_t percent)
    {
        wChar text[160];
        FormatString(text, 160, L"<CFFFFD6FF>%s<C> %d%%", Text(key).c_str(), percent);
        return text;
    }

    std::vector<CropTemplate*> SavedTemplates;
    FarmServices SavedFarmServices;
    CropTemplate* Crop = nullptr;
    CMVOrvaneFarm Field;
};

TEST_F(CropFieldPanelTest, TheLinesStandByTheCropAndThePestAndTheWindowFollowsThem)
{
    struct Case {
        const char* Name;
        int32_t     Crop;
        bool        Pest;
        bool        Efficiency;
        float       FertilityY, Height;
    };
    const Case cases[] = {
        { "no crop", -1, false, false, 407.0f, 407.0f + 38.0f },
        { "a crop", 0, false, true, 441.0f, 441.0f + 38.0f },
        { "a crop and the pest", 0, true, true, 441.0f, 441.0f + 91.0f + 38.0f },
    };
    for (const Case& c : cases) {
        Field.CropSort = c.Crop;
        Field.PestAttack = c.Pest ? 1 : 0;
        Open();
        EXPECT_EQ(c.Efficiency, Label(L"LAB_EFFICIENCY")->Visible) << c.Name;
        if (c.Efficiency) {
            EXPECT_FLOAT_EQ(407.0f, Label(L"LAB_EFFICIENCY")->Position.y) << c.Name;
        }
        EXPECT_FLOAT_EQ(c.FertilityY, Label(L"LAB_FERTILITY")->Position.y) << c.Name;
        EXPECT_EQ(Line(L"HINT_Fertility", 80), TextOf(L"LAB_FERTILITY")) << c.Name;
        EXPECT_EQ(c.Pest, Label(L"LAB_CAP_PEST")->Visible) << c.Name;
        EXPECT_EQ(c.Pest, Window()->GetButton(L"BTN_PEST")->Visible) << c.Name;
        EXPECT_FLOAT_EQ(c.Height, Window()->Size.y) << c.Name;
        if (c.Crop < 0) {
            EXPECT_EQ(Text(L"PlantNotSelected"), TextOf(L"LAB_IN_RESOURCE_0")) << c.Name;
            EXPECT_EQ(Text(L"PlantNotSelected"), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
        } else {
            EXPECT_EQ(std::wstring(L"40"), TextOf(L"LAB_IN_RESOURCE_0")) << c.Name << ": 4 x 5 tiles of 2";
        }
    }
}

// The fertility line shows the percent measured when the field was laid; the one the
// harvest is reckoned with (which the seasons move) goes into the yield rows alone.
TEST_F(CropFieldPanelTest, TheFertilityLineShowsTheFertilityMeasuredWhenTheFieldWasLaid)
{
    struct Case {
        const char* Name;
        float       Fertility, Shown;
        int32_t     Line;
    };
    const Case cases[] = {
        { "worn below what was measured", 35.0f, 72.6f, 72 },
        { "risen above what was measured", 90.0f, 41.0f, 41 },
        { "a damaged measure", 80.0f, NAN, 0 },
    };
    for (const Case& c : cases) {
        Field.Fertility = c.Fertility;
        Field.FertilityShown = c.Shown;
        Open();
        EXPECT_EQ(Line(L"HINT_Fertility", c.Line), TextOf(L"LAB_FERTILITY")) << c.Name;
        // The yield row still follows the fertility the harvest uses: 4 x 5 tiles of 10.
        const int32_t yield = (int32_t)(20.0f * 10.0f * (c.Fertility * 0.01f * FarmYieldFactor(&Field)));
        EXPECT_EQ(std::to_wstring(yield), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
    }
}

// The cure's enabled look is the last refresh's: a click after the coins fell below its
// cost takes nothing and leaves the pest; with the coins there it pays and cures.
TEST_F(CropFieldPanelTest, ThePestCureAsksTheCoinsAgainAtTheClick)
{
    Field.PestAttack = 1;
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    stock.GetStock(COIN)->Quantity = 100000.0f;
    Open();
    CButton* cure = Window()->GetButton(L"BTN_PEST");
    ASSERT_FALSE(cure->Disabled);
    const int32_t cost = GetPestControlCost(&Field);
    ASSERT_GT(cost, 0);
    stock.GetStock(COIN)->Quantity = (float)cost - 1.0f;   // spent elsewhere since the refresh
    cure->Clicked = true;
    UpdateCropFieldPanel();
    EXPECT_EQ(1, Field.PestAttack);
    EXPECT_FLOAT_EQ((float)cost - 1.0f, stock.GetResourceQuantity(COIN));

    stock.GetStock(COIN)->Quantity = (float)cost;
    Open();
    cure = Window()->GetButton(L"BTN_PEST");
    cure->Clicked = true;
    UpdateCropFieldPanel();
    EXPECT_EQ(0, Field.PestAttack);
    EXPECT_FLOAT_EQ(0.0f, stock.GetResourceQuantity(COIN));
}

// The yield rows and the efficiency line multiply the field's percent by the factors of
// its farm centre and well (1.15 each), its animals' and locusts' damage and the pest.
TEST_F(CropFieldPanelTest, TheYieldAndTheEfficiencyFollowTheFieldsYieldFactors)
{
    struct Case {
        const char* Name;
        bool        Centre, Well, Pest;
        uint8_t     Animals;
        float       AnimalFactor;
        uint8_t     Locusts;
        float       LocustDamage;
        float       Y;
    };
    const Case cases[] = {
        { "nothing applies", false, false, false, 0, 0.0f, 0, 0.0f, 1.0f },
        { "the pest halves", false, false, true, 0, 0.0f, 0, 0.0f, 0.5f },
        { "farm centre and well", true, true, false, 0, 0.0f, 0, 0.0f, 1.15f * 1.15f },
        { "animals", false, false, false, 1, 0.8f, 0, 0.0f, 0.8f },
        { "locusts", false, false, false, 0, 0.0f, 1, -0.25f, 0.75f },
        { "locusts past everything", false, false, false, 0, 0.0f, 1, -1.5f, 0.0f },
        { "a flag without its value", false, false, false, 0, 0.3f, 0, -0.3f, 1.0f },
    };
    for (const Case& c : cases) {
        CentreInReach = c.Centre;
        WellInReach = c.Well;
        Field.PestAttack = c.Pest ? 1 : 0;
        Field.AnimalAttack = c.Animals;
        Field.AnimalAttackFactor = c.AnimalFactor;
        Field.LocustAttack = c.Locusts;
        Field.LocustDamage = c.LocustDamage;
        Open();
        EXPECT_NEAR(c.Y, FarmYieldFactor(&Field), 1e-5f) << c.Name;
        const float Y = FarmYieldFactor(&Field);
        EXPECT_EQ(std::to_wstring((int32_t)(20.0f * 10.0f * (80.0f * 0.01f * Y))), TextOf(L"LAB_OUT_RESOURCE_0")) << c.Name;
        EXPECT_EQ(Line(L"residentEfficiency", (int32_t)(Y * 80.0f)), TextOf(L"LAB_EFFICIENCY")) << c.Name;
    }
    CentreInReach = WellInReach = true;
    Field.PestAttack = 0;
    Field.AnimalAttack = Field.LocustAttack = 0;
    Open();
    EXPECT_EQ(Line(L"residentEfficiency", (int32_t)(1.3225f * 80.0f)), TextOf(L"LAB_EFFICIENCY"));
}

// The pointer over the field window's yield line and its pest button: the yield tooltip
// shows the year's yield the line shows (the farming's estimate with the pest's half), the
// pest button the cure's cost the farming asks, red while the coins fall short.
TEST_F(CropFieldPanelTest, TheTooltipsOverTheYieldAndThePestButtonShowTheFarmingsFigures)
{
    Field.PestAttack = 1;
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    stock.GetStock(COIN)->Quantity = 100000.0f;
    Open();
    const std::wstring wheat = std::wstring(1, (wChar)QueryFieldInt(34, WHEAT, 6)) + L" " + Text(QueryFieldString(34, WHEAT, 2));
    std::vector<std::wstring> lines = HoverTooltip(Window(), Label(L"LAB_OUT_RESOURCE_0"));
    ASSERT_EQ(1u, lines.size()) << "no yield tooltip over the yield line";
    EXPECT_EQ(wheat + L" " + TextOf(L"LAB_OUT_RESOURCE_0") + L" " + Text(L"perYear"), lines[0]) << "the tooltip and the line agree";
    EXPECT_EQ(std::to_wstring(FarmYieldEstimate(&Field, 10, Field.Fertility, FarmYieldFactor(&Field))), TextOf(L"LAB_OUT_RESOURCE_0"));

    const std::wstring coin = std::wstring(1, (wChar)QueryFieldInt(34, COIN, 6)) + Text(QueryFieldString(34, COIN, 2));
    const int32_t cost = GetPestControlCost(&Field);
    const struct { float Coins; std::wstring Line; } cases[] = {
        { 100000.0f, coin + L" " + std::to_wstring(cost) },
        { (float)cost - 1.0f, coin + L" <CFF3333FF>" + std::to_wstring(cost) + L"<C>" },
    };
    for (const auto& c : cases) {
        stock.GetStock(COIN)->Quantity = c.Coins;
        Open();
        lines = HoverTooltip(Window(), Window()->GetButton(L"BTN_PEST"));
        ASSERT_FALSE(lines.empty()) << "no tooltip over the pest button";
        EXPECT_EQ(Text(L"CAP_PestExtermination"), lines[0]);
        EXPECT_EQ(c.Line, lines.back()) << c.Coins << " coins";
    }
    HideTooltipPanel();
}

// Rows 3 to 5 of a field with six upkeep entries stayed shown under the next field's rows
// when only rows 0 to 2 were hidden.
TEST_F(CropFieldPanelTest, AFieldWithFewerRowsLeavesNoneOfTheEarlierFieldsRowsShown)
{
    CropTemplate* wide = GameGlobal.CropTemplates.AddNew();
    for (int32_t i = 0; i < CROP_FIELD_ROWS; i++) {
        AddItem(&wide->UpkeepPerTile, TOOLS, 1 + i);
        AddItem(&wide->ProductionPerTile, WHEAT, 1 + i);
    }
    Field.CropSort = 1;
    Open();
    for (int32_t i = 0; i < CROP_FIELD_ROWS; i++) {
        ASSERT_TRUE(Label(Row(L"LAB_IN_RESOURCE_%d", i).c_str())->Visible) << i;
    }
    Field.CropSort = 0;
    RefreshCropFieldPanel();
    for (int32_t i = 1; i < CROP_FIELD_ROWS; i++) {
        for (const wChar* format : { L"LAB_IN_RESOURCE_%d", L"LAB_OUT_RESOURCE_%d" }) {
            EXPECT_FALSE(Label(Row(format, i).c_str())->Visible) << Row(format, i).c_str() << " was left shown";
        }
        for (const wChar* format : { L"SPR_IN_RESOURCE_%d", L"SPR_OUT_RESOURCE_%d" }) {
            EXPECT_FALSE(Window()->GetSpriteHolder(Row(format, i).c_str())->Visible) << i;
        }
    }
}

// An efficiency that is no number (a damaged value) made the estimate inf or NaN and then
// an int; the rows show 0 and the estimate says why (each value on a field of its own:
// a field says it once).
TEST_F(CropFieldPanelTest, ADamagedEfficiencyShowsNothingGrownAndIsLogged)
{
    for (float bad : { INFINITY, NAN, 3.0e38f }) {
        CMVOrvaneFarm damaged;
        damaged.SizeX = Field.SizeX;
        damaged.SizeZ = Field.SizeZ;
        damaged.CropSort = 0;
        damaged.WantedCropSort = -1;
        damaged.Fertility = bad;
        GameGlobal.Player.SelectedFarm = &damaged;
        LogCapture log;
        Open();
        EXPECT_EQ(std::wstring(L"0"), TextOf(L"LAB_OUT_RESOURCE_0")) << bad;
        EXPECT_TRUE(log.Contains("Error! FarmYieldEstimate")) << bad;
        HidePanel(CROP_FIELD_PANEL);
        GameGlobal.Player.SelectedFarm = &Field;
    }
}

// The window refreshes a damaged field every frame: its estimate says what is wrong the
// first time only and shows 0 every time; another damaged field says it once of its own,
// and a sound field beside them shows its yield and says nothing.
TEST_F(CropFieldPanelTest, ADamagedFieldsEstimateIsLoggedOnceOverManyFrames)
{
    CMVOrvaneFarm second;
    second.SizeX = 3;
    second.SizeZ = 3;
    second.CropSort = 0;
    second.WantedCropSort = -1;
    second.Fertility = NAN;
    Field.Fertility = INFINITY;
    Crop->ProductionPerTile[0]->Amount = 4711;   // names this test's lines in the shared log
    const std::string said = "Error! FarmYieldEstimate: a yield of 4711 per tile";
    LogCapture log;
    for (CMVOrvaneFarm* damaged : { &Field, &second }) {
        GameGlobal.Player.SelectedFarm = damaged;
        Open();
        for (int frame = 0; frame < 5; frame++) {
            UpdateCropFieldPanel();
            RefreshCropFieldPanel();
            EXPECT_EQ(std::wstring(L"0"), TextOf(L"LAB_OUT_RESOURCE_0")) << frame;
        }
    }
    EXPECT_EQ(2, log.Count(said)) << log.Text();
    // A value that is a number again shows its yield; the field's word was said already.
    Field.Fertility = 50.0f;
    GameGlobal.Player.SelectedFarm = &Field;
    RefreshCropFieldPanel();
    EXPECT_EQ(std::to_wstring((int32_t)(20.0f * 4711.0f * (50.0f * 0.01f * FarmYieldFactor(&Field)))), TextOf(L"LAB_OUT_RESOURCE_0"));
    EXPECT_EQ(2, log.Count(said)) << log.Text();
    HidePanel(CROP_FIELD_PANEL);
    GameGlobal.Player.SelectedFarm = &Field;
}

TEST_F(CropFieldPanelTest, TheCloseButtonClosesTheWindowAndClearsTheSelection)
{
    Open();
    CButton* close = Window()->GetButton(L"BTN_CLOSE");
    close->Clicked = true;
    UpdateCropFieldPanel();
    close->Clicked = false;
    EXPECT_FALSE(IsPanelVisible(CROP_FIELD_PANEL));
    EXPECT_EQ(nullptr, GameGlobal.Player.SelectedFarm);
}

// The Farmer minus of a field without workers of its own takes a farmer from elsewhere as the
// pen's and the orchard's windows do: he leaves the field he works at, not only his trade.
TEST_F(CropFieldPanelTest, TheFarmerMinusWithoutOwnWorkersTakesAFarmerOffHisOtherField)
{
    const CityServices savedCity = CityServicesTable;
    CityServicesTable.Player = &GameGlobal.Player;
    FarmServicesTable.WorkerLeftField = nullptr;
    const int32_t farmer = GetFieldIdByColumn(31, 1, L"Farmer");
    ASSERT_GE(farmer, 0);
    GameGlobal.Saved.AutomaticJobs = 0;
    int32_t* counts = GameGlobal.Player.ProfessionCounts;
    counts[farmer] = 1;
    counts[0] = 0;
    CMVOrvaneFarm other;
    CMVOrvaneHuman worker;
    worker.Profession = farmer;
    worker.Age = 300;
    worker.WorkBuilding = &other;
    other.Workers.Add(&worker);
    other.AssignedWorkers = 1;
    GameGlobal.Villagers.Humans.Add(&worker);
    Open();
    CButton* minus = Window()->GetButton(L"BTN_LIMIT_MINUS");
    UpdateCropFieldPanel();
    ASSERT_FALSE(minus->Disabled);
    minus->Clicked = true;
    UpdateCropFieldPanel();
    minus->Clicked = false;
    EXPECT_EQ(0, counts[farmer]);
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(0u, other.Workers.ElementNum()) << "the farmer taken stays on his other field's workers";
    GameGlobal.Villagers.Humans.FindAndDeleteElement(&worker);
    other.Workers.ClearPointers();
    CityServicesTable = savedCity;
    counts[farmer] = counts[0] = 0;
}

// The Farmer minus with a worker of the field's own lowers the Farmer count once for one
// click, as the orchard's window does, though the worker's release lowers it as well.
TEST_F(CropFieldPanelTest, TheFarmerMinusWithTheFieldsOwnWorkerLowersTheCountOnce)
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
    worker.WorkBuilding = &Field;
    Field.Workers.Add(&worker);
    Field.AssignedWorkers = 1;
    FarmServicesTable.WorkerLeftField = [](CMVOrvaneHuman* v) {
        GameGlobal.Player.ProfessionCounts[v->Profession]--;   // no places left for the farmers counted
        v->Profession = 0;
    };
    Open();
    CButton* minus = Window()->GetButton(L"BTN_LIMIT_MINUS");
    UpdateCropFieldPanel();
    ASSERT_FALSE(minus->Disabled);
    minus->Clicked = true;
    UpdateCropFieldPanel();
    minus->Clicked = false;
    EXPECT_EQ(2, counts[farmer]) << "one farmer fewer for one click";
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(0u, Field.Workers.ElementNum());
    Field.Workers.ClearPointers();
    CityServicesTable = savedCity;
    counts[farmer] = counts[0] = 0;
}

}   // namespace

// The pointer over the field window's chosen crop, in the game's frame order: its tooltip
// lists the crop's seed-time months and the yield per 100 squares as the farming counts it
// for this field (its fertility and its farm centre's and well's factor), and it follows the
// field when a farm centre comes into reach.
TEST_F(CropFieldPanelTest, ThePointerOverTheChosenCropShowsItsSeedTimeAndYield)
{
    FarmServicesTable.Crops = &GameGlobal.CropTemplates;
    for (int32_t m : { 2, 3 }) {
        *Crop->SeedtimeMonths.AddNew() = m;
    }
    Field.WantedCropSort = 0;
    const std::wstring months = Text(QueryFieldString(33, 2, 2)) + L", " + Text(QueryFieldString(33, 3, 2));
    const std::wstring seedTime = L"<CFFFFD6FF>" + Text(L"HINT_CropSeedtime") + L": <C>" + months;
    for (const bool centre : { false, true }) {
        CentreInReach = centre;
        Open();
        const int32_t yield = (int32_t)(FarmYieldFactor(&Field) * Field.Fertility * 10.0f);
        const std::vector<std::wstring> lines = HoverTooltip(Window(), Label(L"LAB_CROP_TYPE_RESOURCE"));
        const std::vector<std::wstring> expected = {
            seedTime, L"<CFFFFD6FF>" + Text(L"HINT_CropYield") + L":<C> " + std::to_wstring(yield) + L" " + Text(L"HINT_Per100Square")
        };
        EXPECT_EQ(expected, lines) << "farm centre in reach: " << centre;
    }
    CentreInReach = false;
    Open();
    const int32_t plain = (int32_t)(FarmYieldFactor(&Field) * Field.Fertility * 10.0f);
    CentreInReach = true;
    EXPECT_GT((int32_t)(FarmYieldFactor(&Field) * Field.Fertility * 10.0f), plain) << "the farm centre raises nothing";
    HideTooltipPanel();
}
