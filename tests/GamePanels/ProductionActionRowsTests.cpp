// The production building window's stop button and action rows over a selected building:
// the stop button's picture and tooltip (and the kinds that cannot stop), where the upgrade
// and change-into rows stand in the window's layouts, when a row is enabled, what a click
// buys, the flash bar that keeps a row from a second purchase for a second, the click
// that finds the stock fallen since the last refresh, the help button by building kind and
// the tutorial step that the window's opening completes.
#include "ProductionWindowFixture.h"
#include "Dunmarrow3Tutorial.h"
#include "TooltipComposer.h"
#include "Morvane_BuildingUpgrades.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_GUI_HintBox.h"
#include "QE_Input.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "QE_Sprite.h"
#include "QE_GUI_Text.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Production action rows test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t COIN = 0, LUMBER = 1, STONES = 2, WHEAT = 8;

class ProductionActionRowsTest : public ProductionWindowFixture {
protected:
    void SetUp() override
    {
        ProductionWindowFixture::SetUp();
        AddLine(WHEAT);
        AddOutput(WHEAT, 10);
        SetStock(COIN, 500.0f);
        SetStock(LUMBER, 100.0f);
        SetStock(STONES, 100.0f);
    }
    void AddUpgrade(const wChar* name, int32_t coins, int levels = 1)
    {
        TemplateUpgrade* up = Template.Upgrades.AddNew();
        for (int l = 0; l < levels; l++) {
            TemplateUpgradeLevel* level = up->Levels.AddNew();
            copywchar(name, 64, level->UpgradeName);
            ResourceAmount* cost = level->CostFlatFee.AddNew();
            cost->ResourceId = COIN;
            cost->Amount = coins;
            TemplateBonus* bonus = level->Bonuses.AddNew();
            copywchar(L"PRODUCTION", 64, bonus->Name);
            bonus->Value = 0.1f * (float)(l + 1);
        }
        Building.UpgradeLevels.AddValue(0);
    }
    static void SetStock(int32_t kind, float q) { GameGlobal.Player.Resources.GetStock(kind)->Quantity = q; }
    static float Stock(int32_t kind) { return GameGlobal.Player.Resources.GetResourceQuantity(kind); }
    static CButton* RowButton(int32_t r) { return Window()->GetButton(Row(L"BTN_UPGRADE_%d", r).c_str()); }
    static CSpriteHolder* Bar(int32_t r) { return Holder(Row(L"SPR_UPGRADE_%d", r).c_str()); }
    static void ClickRow(int32_t r)
    {
        RowButton(r)->Clicked = true;
        UpdateProductionBuildingPanel();
        RowButton(r)->Clicked = false;
    }
    static void ClickHolder(const wChar* key)
    {
        Holder(key)->Clicked = true;
        UpdateProductionBuildingPanel();
        Holder(key)->Clicked = false;
    }
    static std::wstring ButtonText(CButton* b)
    {
        for (uint32_t i = 0; i < b->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*b->SpriteIds[i]);
            if (sprite && sprite->Kind == SpriteKindText) {
                if (const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
                    return std::wstring(entry->Text);
                }
            }
        }
        return std::wstring();
    }
    static void ExpectRect(const qeFloat4& expected, const qeFloat4& rect, int32_t kind)
    {
        EXPECT_FLOAT_EQ(expected.x, rect.x) << kind;
        EXPECT_FLOAT_EQ(expected.y, rect.y) << kind;
        EXPECT_FLOAT_EQ(expected.z, rect.z) << kind;
        EXPECT_FLOAT_EQ(expected.w, rect.w) << kind;
    }
};

TEST_F(ProductionActionRowsTest, TheStopButtonStopsAndRestartsProductionExceptForKinds34And75)
{
    struct Case {
        int32_t Kind;
        bool    Stops;
    };
    for (const Case& c : { Case{ 16, true }, Case{ 32, true }, Case{ 34, false }, Case{ 75, false } }) {
        Building.BuildingType = c.Kind;
        Building.ProductionRunning = 1;
        OpenWindow();
        const CSprite* pause = GetSprite(Holder(L"SPR_PAUSE")->MainSprite);
        ExpectRect(qeFloat4(178.0f, 219.0f, 74.0f, 115.0f), pause->SourceRect, c.Kind);
        ClickHolder(L"SPR_ACTION");
        EXPECT_EQ(c.Stops ? 0 : 1, Building.ProductionRunning) << c.Kind;
        if (c.Stops) {
            ExpectRect(qeFloat4(245.0f, 286.0f, 4.0f, 45.0f), pause->SourceRect, c.Kind);
            EXPECT_EQ(1, Holder(L"SPR_PAUSE")->HintSort);
            EXPECT_EQ(std::wstring(L"HINT_PLAY_PRODUCTION"), Holder(L"SPR_PAUSE")->HintValKN);
            ClickHolder(L"SPR_ACTION");
            EXPECT_EQ(1, Building.ProductionRunning) << c.Kind << " restarts";
            EXPECT_EQ(std::wstring(L"HINT_PAUSE_PRODUCTION"), Holder(L"SPR_PAUSE")->HintValKN);
        } else {
            EXPECT_EQ(0, Holder(L"SPR_PAUSE")->HintSort) << c.Kind << " has a stop tooltip";
            EXPECT_EQ(0, Holder(L"SPR_PAUSE")->HintVal);
        }
    }
}

// The full layout gives the heading 42 pixels and the description layout (kind 25) 38;
// every row is 38 high; a template with four upgrades has no room for the change into the
// next kind.
TEST_F(ProductionActionRowsTest, TheRowsStandUnderTheirHeadingInBothLayoutsAndTheRestAreHidden)
{
    struct Case {
        const char*  Name;
        int32_t      Kind, Upgrades;
        const wChar* ChangeInto;
        float        HeadingToFirstRow;
        int32_t      Sorts[4];                 // hint sort of each row, 0: hidden
    };
    const Case cases[] = {
        { "nothing to offer", 16, 0, L"", 0.0f, { 0, 0, 0, 0 } },
        { "two upgrades and the change", 16, 2, L"Woodshed", 42.0f, { 8, 8, 9, 0 } },
        { "only the change", 16, 0, L"Woodshed", 42.0f, { 9, 0, 0, 0 } },
        { "four upgrades, no room", 16, 4, L"Woodshed", 42.0f, { 8, 8, 8, 8 } },
        { "description layout", 25, 1, L"Woodshed", 38.0f, { 8, 9, 0, 0 } },
    };
    for (const Case& c : cases) {
        Template.Upgrades.DeleteAllPointers();
        Building.UpgradeLevels.DeleteAllPointers();
        for (int32_t u = 0; u < c.Upgrades; u++) {
            AddUpgrade(L"BLD_QUARRY", 10);
        }
        copywchar(c.ChangeInto, 64, Template.ChangeIntoBuilding);
        Building.BuildingType = c.Kind;
        OpenWindow();
        const bool any = c.Sorts[0] != 0;
        EXPECT_EQ(any, LabelShown(L"LAB_CAP_UPGRADES")) << c.Name;
        EXPECT_EQ(any, HolderShown(L"SPR_UPGRADES_BACK")) << c.Name;
        const float heading = Holder(L"SPR_UPGRADES_BACK")->Position.y;
        for (int32_t r = 0; r < 4; r++) {
            CButton* b = RowButton(r);
            EXPECT_EQ(c.Sorts[r] != 0, b->Visible) << c.Name << " row " << r;
            if (c.Sorts[r] == 0) {
                continue;
            }
            EXPECT_EQ(c.Sorts[r], b->HintSort) << c.Name << " row " << r;
            EXPECT_FLOAT_EQ(63.0f, b->Position.x) << c.Name;
            EXPECT_FLOAT_EQ(heading + c.HeadingToFirstRow + 38.0f * (float)r, b->Position.y) << c.Name << " row " << r;
            EXPECT_FLOAT_EQ(b->Position.y + 3.0f, Bar(r)->Position.y) << c.Name << " row " << r;
            if (c.Sorts[r] == 8) {
                EXPECT_EQ(r, b->HintVal) << c.Name;
            } else {
                EXPECT_EQ(Text(L"BLD_WOODSHED"), ButtonText(b)) << c.Name;
            }
        }
    }
}

TEST_F(ProductionActionRowsTest, AnUpgradeRowIsEnabledByTheStockAndCheckedWhenComplete)
{
    AddUpgrade(L"BLD_QUARRY", 100, 2);
    struct Step {
        float Coins;
        bool  Disabled, Checked;
        int32_t Level;
    };
    const Step steps[] = { { 99.0f, true, false, 0 }, { 100.0f, false, false, 0 }, { 500.0f, false, false, 1 },
                           { 500.0f, true, true, 2 } };
    for (const Step& s : steps) {
        SetStock(COIN, s.Coins);
        *Building.UpgradeLevels[0] = s.Level;
        OpenWindow();
        EXPECT_EQ(s.Disabled, RowButton(0)->Disabled) << s.Coins << " level " << s.Level;
        EXPECT_EQ(s.Checked, RowButton(0)->Selected) << s.Coins << " level " << s.Level;
        EXPECT_EQ(Text(L"BLD_QUARRY"), ButtonText(RowButton(0)));
    }
}

// A purchase takes the coins once; a second click while the row's bar runs is ignored; the
// bar widens over a second of real frame time and then hides.
TEST_F(ProductionActionRowsTest, ABoughtRowFlashesForASecondAndTakesNoSecondPurchaseMeanwhile)
{
    AddUpgrade(L"BLD_QUARRY", 100, 3);
    OpenWindow();
    const float savedDelta = QEngine->RealFrameDelta;
    QEngine->RealFrameDelta = 0.25f;
    ClickRow(0);
    EXPECT_FLOAT_EQ(400.0f, Stock(COIN));
    EXPECT_EQ(1, *Building.UpgradeLevels[0]);
    EXPECT_FLOAT_EQ(0.1f, Building.ProductionBonus);
    ClickRow(0);                               // the bar's first quarter
    EXPECT_FLOAT_EQ(400.0f, Stock(COIN)) << "a second click within the second bought again";
    EXPECT_TRUE(HolderShown(Row(L"SPR_UPGRADE_%d", 0).c_str()));
    EXPECT_FLOAT_EQ(166.0f + 248.0f * 0.25f, GetSprite(Bar(0)->MainSprite)->SourceRect.y);
    for (int i = 0; i < 3; i++) {
        UpdateProductionBuildingPanel();
    }
    UpdateProductionBuildingPanel();           // progress reached 1: the bar hides
    EXPECT_FALSE(HolderShown(Row(L"SPR_UPGRADE_%d", 0).c_str()));
    ClickRow(0);
    EXPECT_FLOAT_EQ(300.0f, Stock(COIN));
    EXPECT_EQ(2, *Building.UpgradeLevels[0]);
    EXPECT_FLOAT_EQ(0.2f, Building.ProductionBonus);
    QEngine->RealFrameDelta = savedDelta;
}

// A level bought for a market or the university counts the households in its reach afresh,
// so that the window's figures are the new ones at once; the week's income is not paid by
// it (the coins fall by the level's cost alone). Another kind's purchase counts nothing.
TEST_F(ProductionActionRowsTest, AMarketsOrTheUniversitysPurchaseCountsItsHouseholdsAfreshWithoutPaying)
{
    struct Case {
        const char* Name;
        int32_t     Kind;
        bool        Counted;
    };
    const Case cases[] = { { "the market", 26, true }, { "the university", UNIVERSITY_KIND, true }, { "a workshop", 16, false } };
    TemplateSocialIssue* issue = Template.SocialIssues.AddNew();
    issue->Type = 6;
    issue->PerWeek = 1.0f;
    CMVPlayer& player = GameGlobal.Player;
    const int32_t savedDifficulty = GameGlobal.StartSettings.Difficulty;
    const float savedTaxes = player.Rules.MarketTaxesPerAdultWeekly;
    GameGlobal.StartSettings.Difficulty = 1;
    player.Rules.MarketTaxesPerAdultWeekly = 1.0f;
    CMVOrvaneHuman worker;
    Building.Workers.Add(&worker);
    Building.BaseIncomePerHouse = 3.0f;
    CMVOrvaneProductionBuilding house;
    house.BuildingType = 1;
    house.BuildingState = BUILDING_STATE_COMPLETE;
    for (int k = 0; k < 2; k++) {
        CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.AddNew();
        v->Age = 300;
        v->SocialClass = 2;
        v->Home = &house;
        house.Inmates.Add(v);
    }
    player.ProductionBuilding.Add(&Building);
    player.ProductionBuilding.Add(&house);
    player.Houses.Add(&house);
    for (const Case& c : cases) {
        AddUpgrade(L"BLD_QUARRY", 40);
    }
    for (uint32_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        const Case& c = cases[i];
        Building.BuildingType = c.Kind;
        Building.AdultsServed = -5;            // what no count leaves
        Building.HousesServed = -5;
        Building.BaseIncome = Building.TaxIncome = -1.0f;
        SetStock(COIN, 500.0f);
        OpenWindow();
        ASSERT_FALSE(RowButton((int32_t)i)->Disabled) << c.Name;
        ClickRow((int32_t)i);
        ASSERT_EQ(1, *Building.UpgradeLevels[i]) << c.Name << ": the level was not bought";
        EXPECT_FLOAT_EQ(460.0f, Stock(COIN)) << c.Name << ": the coins fell by more or less than the level's cost";
        if (c.Counted) {
            EXPECT_EQ(2, Building.AdultsServed) << c.Name << ": the two adults of the house in reach";
        } else {
            EXPECT_EQ(-5, Building.AdultsServed) << c.Name << ": counted though not a market or the university";
        }
        if (c.Kind == 26) {
            EXPECT_EQ(1, Building.HousesServed) << c.Name;
            EXPECT_FLOAT_EQ(3.0f, Building.BaseIncome) << c.Name;
            EXPECT_FLOAT_EQ(2.0f, Building.TaxIncome) << c.Name << ": two adults at one coin a week";
        }
        HidePanel(PRODUCTION_BUILDING_PANEL);
    }
    player.ProductionBuilding.ClearPointers();
    player.Houses.ClearPointers();
    house.Inmates.ClearPointers();
    Building.Workers.ClearPointers();
    GameGlobal.Villagers.Humans.DeleteAllPointers();
    GameGlobal.StartSettings.Difficulty = savedDifficulty;
    player.Rules.MarketTaxesPerAdultWeekly = savedTaxes;
}

// The row was enabled by the last refresh; the coins are spent before the click. The click
// checks again and buys nothing (before, it took what there was and raised the level).
TEST_F(ProductionActionRowsTest, AClickAfterTheStockFellBuysNothing)
{
    AddUpgrade(L"BLD_QUARRY", 100);
    OpenWindow();
    ASSERT_FALSE(RowButton(0)->Disabled);
    SetStock(COIN, 60.0f);
    LogCapture log;
    ClickRow(0);
    EXPECT_FLOAT_EQ(60.0f, Stock(COIN));
    EXPECT_EQ(0, *Building.UpgradeLevels[0]);
    EXPECT_FLOAT_EQ(0.0f, Building.ProductionBonus);
    EXPECT_TRUE(RowButton(0)->Disabled) << "the refresh after the click follows the stock";
}

// The window's opening names the building's profession in its worker buttons' tooltips
// and in the two hints of the city's target.
TEST_F(ProductionActionRowsTest, TheWorkerButtonsTooltipsNameTheBuildingsProfession)
{
    Building.WorkerProfession = 4;
    OpenWindow();
    const std::wstring name = Text(QueryFieldString(31, 4, 2));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name, std::wstring(Window()->GetButton(L"BTN_WORKER_PLUS")->HintValKN));
    EXPECT_EQ(name, std::wstring(Window()->GetButton(L"BTN_WORKER_MINUS")->HintValKN));
    for (const wChar* key : { L"BTN_LIMIT_PLUS", L"BTN_LIMIT_MINUS" }) {
        const std::wstring hint = Window()->GetButton(key)->HintValKN;
        EXPECT_NE(std::wstring::npos, hint.find(name)) << hint.c_str();
        EXPECT_EQ(std::wstring::npos, hint.find(L"[PROFESSION]")) << hint.c_str();
    }
}

// The help button: the trade kinds (10, 73 and the caravan trade found by its key) carry
// the docks' help, any other kind with workers the building window's help, a kind without
// workers none. Each opening sets it afresh, so a shown button hides for the next kind and
// comes back after. Resting the pointer on it raises its help as the tooltip.
TEST_F(ProductionActionRowsTest, TheHelpButtonCarriesTheTradeOrTheWorkplaceHelpByKind)
{
    struct Case {
        int32_t      Kind, MaxWorkers;
        const wChar* Help;                     // null: the button is hidden
        int32_t      HintVal;
    };
    const Case cases[] = {
        { 10, 0, L"HINT_TutDocksAndHarbor", 6 },  { 16, 0, nullptr, 0 },
        { 73, 0, L"HINT_TutDocksAndHarbor", 6 },  { 75, 0, nullptr, 0 },
        { CARAVAN_KIND, 0, L"HINT_TutDocksAndHarbor", 6 },
        { 16, 2, L"HINT_TutBuildingWindow", 8 },  { UNIVERSITY_KIND, 0, nullptr, 0 },
        { 10, 3, L"HINT_TutDocksAndHarbor", 6 },  { 34, 1, L"HINT_TutBuildingWindow", 8 },
    };
    for (const Case& c : cases) {
        Building.BuildingType = c.Kind;
        Building.MaxWorkers = c.MaxWorkers;
        HidePanel(PRODUCTION_BUILDING_PANEL);
        OpenWindow();
        CButton* help = Window()->GetButton(L"BTN_HELP");
        ASSERT_NE(nullptr, help);
        EXPECT_EQ(c.Help != nullptr, help->Visible) << c.Kind << " with " << c.MaxWorkers << " workers";
        // The pointer rests on the button for one frame of the GUI and the tooltip.
        ResetTooltipState();
        QEngine->HintRequest = HintRequestRecord{};
        GuiMouseFree = true;
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = help->ScreenPosition + help->Size * 0.5f;
        ASSERT_TRUE(help->IsMouseOver()) << c.Kind;
        help->UpdateButton(true);
        UpdateTooltipPanel();
        Input.Cursor = MouseCursor{};
        if (!c.Help) {
            EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL)) << c.Kind << ": a hidden help button raised a tooltip";
            continue;
        }
        EXPECT_EQ(c.HintVal, help->HintVal) << c.Kind;
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Kind << ": no tooltip over the help button";
        CHintBox* box = TooltipBox();
        ASSERT_EQ(1, box->TextLinesUsed) << c.Kind;
        EXPECT_EQ(Text(c.Help), Panel(TOOLTIP_PANEL)->Label[(uint32_t)*box->TextLines[0]]->GetText()) << c.Kind;
    }
    HideTooltipPanel();
    QEngine->HintRequest = HintRequestRecord{};
}

// Opening the window completes tutorial step 5 while it is the current step and not done:
// its state becomes 2 and the close delay 1.5 seconds. Any other current step, a step 5
// already done, an opening without a selected building and the frames of a window already
// open leave the tutorial as it was.
TEST_F(ProductionActionRowsTest, OpeningTheWindowCompletesTutorialStepFiveAndNothingElse)
{
    struct Case {
        const char* Name;
        int32_t     Current, StateBefore;
        bool        Selected, Opens;
        int32_t     StateAfter;
    };
    const Case cases[] = {
        { "step 5 on screen", 5, 1, true, true, 2 },
        { "step 5 already done", 5, 2, true, true, 2 },
        { "step 4 on screen", 4, 1, true, true, 1 },
        { "no step on screen", -1, 0, true, true, 0 },
        { "no selected building", 5, 1, false, true, 1 },
        { "a frame of the open window", 5, 1, true, false, 1 },
    };
    for (const Case& c : cases) {
        ResetTutorialSteps();
        ASSERT_GT(GameGlobal.TutorialSteps.ElementNum(), 10u) << "the tutorial table of the data tree";
        HidePanel(PRODUCTION_BUILDING_PANEL);
        if (!c.Opens) {
            OpenWindow();                      // opened before the step came up
        }
        GameGlobal.TutorialCurrentStep = c.Current;
        const int32_t watched = c.Current >= 0 ? c.Current : 5;
        GameGlobal.TutorialSteps[(uint32_t)watched]->State = c.StateBefore;
        GameGlobal.TutorialCloseDelay = 0.25f;
        GameGlobal.Player.SelectedBuilding = c.Selected ? &Building : nullptr;
        if (c.Opens) {
            OpenWindow();
        } else {
            UpdateProductionBuildingPanel();
        }
        GameGlobal.Player.SelectedBuilding = &Building;
        EXPECT_EQ(c.StateAfter, GameGlobal.TutorialSteps[(uint32_t)watched]->State) << c.Name;
        const bool completed = c.StateBefore != 2 && c.StateAfter == 2;
        EXPECT_FLOAT_EQ(completed ? 1.5f : 0.25f, GameGlobal.TutorialCloseDelay) << c.Name;
        EXPECT_EQ(c.Current, GameGlobal.TutorialCurrentStep) << c.Name << ": the window moved the tutorial on";
        for (uint32_t s = 0; s < GameGlobal.TutorialSteps.ElementNum(); s++) {
            if (s != (uint32_t)watched) {
                EXPECT_EQ(0, GameGlobal.TutorialSteps[s]->State) << c.Name << ": step " << s;
            }
        }
    }
    ResetTutorialSteps();
}

}   // namespace
