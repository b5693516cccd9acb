// The buildings-by-type list (panel 9) of the data tree, opened from the build menu bar and
// driven through the clicked bytes the GUI update sets: which types can be built (coins,
// a missing coin entry, requirements), the types the building table lacks, a placement
// started from the list with its highlight frame, and a placement that ends when its type
// becomes unaffordable.
#include "NewGameFixture.h"
#include "BuildMenu.h"
#include "BuildingsListPanel.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_Player.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveState.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Buildings list test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

const int32_t QUARRY_LIST_ROW = 4;
const int32_t QUARRY_COINS = 20;

class BuildingsListTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        player = &GameGlobal.Player;
        for (PlacementTool& tool : player->Tools) {
            tool = PlacementTool{};
        }
        ResetBuildingsListTypeRows();
        ReleaseProductionBuildingTemplateList(&GameGlobal.ProductionBuildingTemplates.Templates);
        for (int32_t row = 0; row < GetBaseRowCount(BUILDING_KIND_TABLE); row++) {
            GameGlobal.ProductionBuildingTemplates.Templates.AddNew();
        }
        quarryRow = GetFieldId(BUILDING_KIND_TABLE, L"Quarry");
        ASSERT_GE(quarryRow, 0);
        AddCost(GameGlobal.ProductionBuildingTemplates.Templates[(uint32_t)quarryRow], 0, QUARRY_COINS);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        BuildingRequirementList = &GameGlobal.Saved.Requirements;
        SetCoins(1000);
        ShowBuildMenuPanel();
    }
    void TearDown() override
    {
        ReleaseProductionBuildingTemplateList(&GameGlobal.ProductionBuildingTemplates.Templates);
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        ResetBuildingsListTypeRows();
        HidePanel(BUILDINGS_LIST_PANEL);
        NewGameFixture::TearDown();
    }
    static void AddCost(CProductionBuildingTemplate* t, int32_t resource, int32_t amount)
    {
        ResourceAmount* cost = t->BuildCostFlatFee.AddNew();
        cost->ResourceId = resource;
        cost->Amount = amount;
    }
    void SetCoins(float coins) { player->Resources.GetStock(GetFieldId(STOCK_RESOURCE_TABLE, L"Coin"))->Quantity = coins; }
    void Fulfil(const wChar* name, int32_t enabled)
    {
        SaveRequirement* entry = GameGlobal.Saved.Requirements.AddNew();
        FormatString(entry->Name, SAVE_NAME_UNITS, L"%s", name);
        entry->Enabled = enabled;
    }
    static void Frame()
    {
        UpdateBuildMenuPanel();
        UpdateBuildingsListPanel();
        for (int32_t id : { BUILD_MENU_PANEL, BUILDINGS_LIST_PANEL }) {
            CGuiPanel* panel = Panel(id);
            for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
                panel->Button[i]->Clicked = false;
            }
        }
    }
    static CButton* ListButton(int32_t row) { return Panel(BUILDINGS_LIST_PANEL)->GetButton(BuildingsListRows[row].Button); }
    static const CSpriteHolder* Highlight() { return Panel(BUILDINGS_LIST_PANEL)->GetSpriteHolder(L"SPR_HIGHLIGHTS"); }

    CMVPlayer* player = nullptr;
    int32_t    quarryRow = -1;
};

// The coin cost is the last coin entry of the build cost (0 without one) against the coins;
// every requirement must name a fulfilled entry of the player's list.
TEST_F(BuildingsListTest, ATypeIsAvailableWithItsCoinsAndEveryRequirement)
{
    CProductionBuildingTemplate t;
    AddCost(&t, 1, 500);                       // lumber: not a coin cost
    EXPECT_TRUE(IsBuildingsListTypeAvailable(&t, 0)) << "no coin entry costs 0 coins";
    AddCost(&t, 0, 10);
    AddCost(&t, 0, 30);                        // the last coin entry counts
    struct Case {
        int32_t Coins;
        bool    Available;
    };
    for (const Case& c : { Case{ 29, false }, Case{ 30, true }, Case{ 31, true } }) {
        EXPECT_EQ(c.Available, IsBuildingsListTypeAvailable(&t, c.Coins)) << c.Coins;
    }
    FormatString(t.Requirements.AddNew()->Text, 64, L"REQ_QUARRY");
    EXPECT_FALSE(IsBuildingsListTypeAvailable(&t, 100)) << "no entry of that name";
    Fulfil(L"REQ_QUARRY", 0);
    EXPECT_FALSE(IsBuildingsListTypeAvailable(&t, 100)) << "its met flag is clear";
    GameGlobal.Saved.Requirements[0]->Enabled = 1;
    EXPECT_TRUE(IsBuildingsListTypeAvailable(&t, 100));
    EXPECT_FALSE(IsBuildingsListTypeAvailable(nullptr, 100)) << "a type without a template";
    t.BuildCostFlatFee.DeleteAllPointers();
    t.Requirements.DeleteAllPointers();
}

// The bar's list button opens the list; a type the building table lacks is logged once and
// its button stays disabled, so it never starts a placement of row -1.
TEST_F(BuildingsListTest, TheBarOpensTheListAndATypeTheTableLacksStaysDisabled)
{
    LogCapture log;
    Click(BUILD_MENU_PANEL, L"BTN_BUILD_LIST");
    Frame();
    ASSERT_TRUE(IsPanelVisible(BUILDINGS_LIST_PANEL));
    EXPECT_TRUE(Panel(BUILD_MENU_PANEL)->GetSpriteHolder(L"SPR_HIHHLIGHTS")->Visible);
    Frame();
    EXPECT_EQ(1, log.Count("Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Sawmill)")) << "looked up once";
    EXPECT_TRUE(ListButton(2)->Disabled);
    EXPECT_FALSE(ListButton(QUARRY_LIST_ROW)->Disabled);
    ListButton(2)->Clicked = true;
    Frame();
    EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
    Click(BUILD_MENU_PANEL, L"BTN_BUILD_LIST");
    Frame();
    EXPECT_FALSE(IsPanelVisible(BUILDINGS_LIST_PANEL)) << "a second click closes it";
}

// A click starts the quarry's placement with the frame over its button; when the coins fall
// below its cost the placement ends and the frame goes.
TEST_F(BuildingsListTest, AClickPlacesItsTypeAndAnUnaffordablePlacementEnds)
{
    ShowPanel(BUILDINGS_LIST_PANEL);
    ListButton(QUARRY_LIST_ROW)->Clicked = true;
    Frame();
    EXPECT_EQ(1, player->Tools[TOOL_BUILDING].Active);
    EXPECT_EQ(quarryRow, player->AddingTemplateIndex);
    ASSERT_TRUE(Highlight()->Visible);
    EXPECT_FLOAT_EQ(ListButton(QUARRY_LIST_ROW)->Position.x - 4.0f, Highlight()->Position.x);
    EXPECT_FLOAT_EQ(ListButton(QUARRY_LIST_ROW)->Position.y - 4.0f, Highlight()->Position.y);
    SetCoins((float)QUARRY_COINS);
    Frame();
    EXPECT_EQ(1, player->Tools[TOOL_BUILDING].Active) << "exactly its cost";
    SetCoins((float)QUARRY_COINS - 1.0f);
    Frame();
    EXPECT_TRUE(ListButton(QUARRY_LIST_ROW)->Disabled);
    EXPECT_EQ(0, player->Tools[TOOL_BUILDING].Active);
    EXPECT_FALSE(Highlight()->Visible);
}

} // namespace
