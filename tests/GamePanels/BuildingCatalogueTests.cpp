// The building catalogue (panel 27) of the data tree over a small fixed town: what each
// row shows of a building (warnings, workers or residents, products, stars), the list of
// a tab and a filter with its scrolling, the filter bar's pages and highlight, and a click
// on a row selecting the building; then the panel drawn and read back by pixels.
#include "NewGameFixture.h"
#include "BuildingCatalogue.h"
#include "BuildMenu.h"
#include "Dunmarrow3GameCamera.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Stones.h"
#include "Dunmarrow3GamePanels.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_GUI_Panel.h"
#include "QE_StaticMeshList.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_String.h"
#include "TestDevice.h"
#include "LogCapture.h"
#include "FileTestEnvironment.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_TextureList.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Building catalogue test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

int32_t KindRow(const wChar* key) { return GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, key); }
int32_t ResourceRow(const wChar* key) { return GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, key); }
wChar   Glyph(const wChar* resource) { return (wChar)QueryFieldInt(BUILDING_RESOURCE_TABLE, ResourceRow(resource), 6); }
std::vector<float> Values(const qeFloat4& v) { return { v.x, v.y, v.z, v.w }; }

class BuildingCatalogueTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        BuildingCatalogueState& state = BuildingCatalogue;
        state.CurrentTab = 0;
        state.LastAppliedTab = -1;
        state.FilterKind = state.PreviousFilterKind = -1;
        state.RememberedFilterButton = -1;
        state.RebuildRequest = 1;
        GameGlobal.Buildings.ClearPointers();
        GameGlobal.BuildingsChanged = 0;
        GameGlobal.Player.SelectedBuilding = nullptr;
        // A template of two upgrade lines, of 3 and 2 levels.
        for (int32_t levels : { 3, 2 }) {
            TemplateUpgrade* line = upgraded.Upgrades.AddNew();
            for (int32_t i = 0; i < levels; i++) {
                line->Levels.AddNew();
            }
        }
    }
    void TearDown() override
    {
        GameGlobal.Player.SelectedBuilding = nullptr;
        GameGlobal.Buildings.ClearPointers();
        for (uint32_t i = 0; i < owned.ElementNum(); i++) {
            owned[i]->Workers.ClearPointers();
            owned[i]->Inmates.ClearPointers();
        }
        owned.DeleteAllPointers();
        people.DeleteAllPointers();
        HidePanel(BUILDING_CATALOGUE_PANEL);
        NewGameFixture::TearDown();
    }

    // A building of the city's list as the placement leaves it: its kind, the build-menu
    // row and tab of its key, complete unless told otherwise.
    CMVOrvaneProductionBuilding* AddBuilding(const wChar* key, int32_t state = BUILDING_STATE_COMPLETE)
    {
        CMVOrvaneProductionBuilding* b = owned.AddNew();
        b->BuildingType = KindRow(key);
        b->CatalogueRow = GetFieldIdByColumn(BUILD_MENU_TABLE, 1, key);
        b->CatalogueCategory = QueryFieldInt(BUILD_MENU_TABLE, b->CatalogueRow, 3);
        b->BuildingState = state;
        b->Position = qeFloat3(10.0f * (float)owned.ElementNum(), 0.0f, 5.0f);
        GameGlobal.Buildings.Add(b);
        return b;
    }
    void GiveWorkers(CMVOrvaneProductionBuilding* b, int32_t count)
    {
        for (int32_t i = 0; i < count; i++) {
            b->Workers.Add(people.AddNew());
        }
        b->AssignedWorkers = count;            // the distribution's share, as the job assignment filled it
    }
    void GiveResidents(CMVOrvaneProductionBuilding* b, int32_t count)
    {
        for (int32_t i = 0; i < count; i++) {
            b->Inmates.Add(people.AddNew());
        }
    }
    static void Output(CMVOrvaneProductionBuilding* b, const wChar* resource)
    {
        b->ProductionEntries.AddNew()->Resource = ResourceRow(resource);
    }

    static CGuiPanel* Catalogue() { return Panel(BUILDING_CATALOGUE_PANEL); }
    static CSlider* ListBar() { return Catalogue()->GetSlider(L"SLD_BUILDINGS_BAR"); }
    static CButton* FilterButton(int32_t i)
    {
        wChar name[32];
        FormatString(name, 32, L"BTN_BUILDING_%d", i);
        return Catalogue()->GetButton(name);
    }
    static CLabel* RowLabel(const wChar* format, int32_t row)
    {
        wChar name[32];
        FormatString(name, 32, format, row);
        return Catalogue()->GetLabel(name);
    }
    static CSpriteHolder* RowHolder(const wChar* format, int32_t row)
    {
        wChar name[32];
        FormatString(name, 32, format, row);
        return Catalogue()->GetSpriteHolder(name);
    }
    static std::wstring RowName(int32_t row) { return RowLabel(L"LAB_LIST_NAME_%d", row)->GetText(); }
    static int32_t ShownRows()
    {
        int32_t n = 0;
        for (int32_t r = 0; r < CATALOGUE_ROWS; r++) {
            n += RowLabel(L"LAB_LIST_NAME_%d", r)->Visible ? 1 : 0;
        }
        return n;
    }
    // A point of the panel in screen pixels, as the input layer keeps the pointer.
    static qeFloat2 ScreenPoint(float x, float y)
    {
        const qeFloat2 origin = Catalogue()->Position;
        qeFloat2 p(origin.x + x, origin.y + y);
        if (QEngine->GuiScaling) {
            p = qeFloat2(p.x * QEngine->GuiScaleX, p.y * QEngine->GuiScaleY);
        }
        return p;
    }
    // The pointer over a point of the panel.
    static void PointAt(float x, float y) { Input.Cursor.renderPos = ScreenPoint(x, y); }
    // One frame of the catalogue after the input of the frame; the frame's flags then go.
    static void Frame()
    {
        UpdateBuildingCataloguePanel();
        EndFrame();
    }
    static void EndFrame()
    {
        CGuiPanel* panel = Catalogue();
        for (uint32_t i = 0; i < panel->Button.ElementNum(); i++) {
            panel->Button[i]->Clicked = false;
        }
        for (uint32_t i = 0; i < panel->RadioButton.ElementNum(); i++) {
            panel->RadioButton[i]->Changed = false;
        }
        for (uint32_t i = 0; i < panel->Slider.ElementNum(); i++) {
            panel->Slider[i]->Changed = false;
        }
        Input.Cursor.wheelDown = Input.Cursor.wheelUp = 0;
        Input.Cursor.leftPressed = Input.Cursor.leftDoubleClick = 0;
        GameGlobal.BuildingsChanged = 0;
    }
    // The catalogue opened by its hot key; the next frame's GUI update then clears the
    // radios' changed bytes that the set-up's tab choice left.
    static void Open()
    {
        ShowBuildingCataloguePanel();
        EndFrame();
    }
    static void ExpectFrameOver(int32_t button)
    {
        const CSpriteHolder* frame = Catalogue()->GetSpriteHolder(L"SPR_HIGHLIGHTS");
        ASSERT_TRUE(frame->Visible) << button;
        EXPECT_FLOAT_EQ(FilterButton(button)->Position.x - 4.0f, frame->Position.x) << button;
        EXPECT_FLOAT_EQ(FilterButton(button)->Position.y - 4.0f, frame->Position.y) << button;
    }

    CContainer<CMVOrvaneProductionBuilding> owned;
    CContainer<CMVOrvaneHuman> people;
    CProductionBuildingTemplate upgraded;
};

// What a row shows of one building, case by case: the first warning that holds, the
// workers as allotted/target with the maximum when they differ, a house's residents, the
// products' icon characters and their tooltip.
TEST_F(BuildingCatalogueTest, ARowShowsTheFirstWarningThatHoldsTheWorkersAndTheProducts)
{
    struct Case {
        const char*  What;
        const wChar* Key;
        int32_t      State, Running, Upkeep, Workers, Target, Maximum, Residents, Capacity;
        int32_t      Cell, HintSort, HintVal;
        const wChar* HintKey;
        const wChar* WorkerText;                   // null: the label is hidden
        bool         Stars;
    };
    const int32_t none = -1;
    const Case cases[] = {
        { "a site", L"Quarry", 5, 1, 0, 0, 3, 3, 0, 0, CATALOGUE_WARNING_CONSTRUCTION, 5, 5 + 4, L"", nullptr, false },
        { "a house site", L"House", 2, 1, 0, 0, 0, 0, 0, 6, CATALOGUE_WARNING_CONSTRUCTION, 5, 2 + 4, L"", nullptr, false },
        { "a house", L"House", 8, 0, 1, 0, 0, 0, 2, 6, none, 0, 0, L"", L"2/6", true },
        { "stopped and unpaid", L"Quarry", 8, 0, 1, 0, 3, 3, 0, 0, CATALOGUE_WARNING_PAUSED, 1, 0, L"HINT_PRODUCTION_PAUSED", L"0/3", true },
        { "unpaid", L"Quarry", 8, 1, 2, 1, 3, 3, 0, 0, CATALOGUE_WARNING_UPKEEP, 35, 2, L"", L"1/3", true },
        { "no worker", L"Quarry", 8, 1, 0, 0, 2, 2, 0, 0, CATALOGUE_WARNING_NO_WORKER, 27, 7, L"", L"0/2", true },
        { "at its target", L"Quarry", 8, 1, 0, 3, 5, 5, 0, 0, none, 0, 0, L"", L"3/5", true },
        { "below its maximum", L"Quarry", 8, 1, 0, 3, 4, 5, 0, 0, none, 0, 0, L"", L"3/4(5)", true },
        { "no worker places", L"Quarry", 8, 1, 0, 0, 0, 0, 0, 0, none, 0, 0, L"", nullptr, true },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* b = AddBuilding(c.Key, c.State);
        b->ProductionRunning = (uint8_t)c.Running;
        b->ProductionStatus = c.Upkeep;
        b->WantedWorkers = c.Target;
        b->MaxWorkers = c.Maximum;
        b->MaxInmates = c.Capacity;
        b->WorkerProfession = 7;
        GiveWorkers(b, c.Workers);
        GiveResidents(b, c.Residents);
        CatalogueRowContent row;
        DescribeCatalogueRow(b, 4, &row);
        EXPECT_EQ(c.Cell, row.WarningCell) << c.What;
        if (c.Cell != none) {
            EXPECT_EQ(c.HintSort, row.WarningHintSort) << c.What;
            EXPECT_EQ(std::wstring(c.HintKey), row.WarningHintKey) << c.What;
            if (!c.HintKey[0]) {
                EXPECT_EQ(c.HintVal, row.WarningHintVal) << c.What;
            }
        }
        EXPECT_EQ(c.WorkerText != nullptr, row.ShowWorkers) << c.What;
        if (c.WorkerText) {
            EXPECT_EQ(std::wstring(c.WorkerText), row.Workers) << c.What;
        }
        EXPECT_EQ(c.Stars, row.HasStars) << c.What;
        EXPECT_FALSE(row.ShowProducts) << c.What;
    }
    EXPECT_EQ(Values(qeFloat4(73.0f, 103.0f, 33.0f, 63.0f)), Values(CatalogueWarningRect(CATALOGUE_WARNING_CONSTRUCTION)));
    EXPECT_EQ(Values(qeFloat4(73.0f, 103.0f, 2.0f, 32.0f)), Values(CatalogueWarningRect(CATALOGUE_WARNING_PAUSED)));
    EXPECT_EQ(Values(qeFloat4(106.0f, 136.0f, 2.0f, 32.0f)), Values(CatalogueWarningRect(CATALOGUE_WARNING_UPKEEP)));
    EXPECT_EQ(Values(qeFloat4(202.0f, 232.0f, 2.0f, 32.0f)), Values(CatalogueWarningRect(CATALOGUE_WARNING_NO_WORKER)));

    // Products: the icon characters of the outputs and their names; the kind of row 14
    // shows the lumber icon whatever it lists.
    const std::wstring production = Text(L"production");
    CMVOrvaneProductionBuilding* quarry = AddBuilding(L"Quarry");
    Output(quarry, L"Stones");
    Output(quarry, L"Iron");
    CatalogueRowContent row;
    DescribeCatalogueRow(quarry, 0, &row);
    ASSERT_TRUE(row.ShowProducts);
    EXPECT_EQ(std::wstring() + Glyph(L"Stones") + Glyph(L"Iron"), row.Products);
    EXPECT_EQ(L"<CFFFFA3FF>" + production + L":<C> " + Text(L"RES_STONES") + L", " + Text(L"RES_IRON"), row.ProductsHint);
    CMVOrvaneProductionBuilding* forester = AddBuilding(L"Quarry");
    forester->BuildingType = 14;
    Output(forester, L"Stones");
    Output(forester, L"Iron");
    DescribeCatalogueRow(forester, 0, &row);
    ASSERT_TRUE(row.ShowProducts);
    EXPECT_EQ(std::wstring(1, Glyph(L"Lumber")), row.Products);
    EXPECT_EQ(L"<CFFFFA3FF>" + production + L":<C> " + Text(L"Lumber"), row.ProductsHint);
    EXPECT_NE(0, Glyph(L"Lumber")) << "the resources' icon characters come with the data tree";
}

// The catalogue opens on the production tab with "All" framed; the filter bar holds "All"
// and the tab's kinds of the build-menu table; the rows list the tab's buildings in the
// city's order with their names, and the stars stand right-aligned by upgrade line.
TEST_F(BuildingCatalogueTest, OpeningListsTheTabsBuildingsWithTheirFilterBarAndStars)
{
    AddBuilding(L"House");
    CMVOrvaneProductionBuilding* quarry = AddBuilding(L"Quarry");
    AddBuilding(L"Storehouse");
    CMVOrvaneProductionBuilding* workshop = AddBuilding(L"Workshop", 4);
    quarry->Template = &upgraded;
    for (int32_t level : { 1, 2 }) {
        *quarry->UpgradeLevels.AddNew() = level;
    }
    Open();
    ASSERT_TRUE(IsPanelVisible(BUILDING_CATALOGUE_PANEL));
    EXPECT_EQ(BUILD_CATEGORY_PRODUCTION, BuildingCatalogue.CurrentTab);
    int32_t productionEntries = 0;
    for (int32_t row = 0; row < GetBaseRowCount(BUILD_MENU_TABLE); row++) {
        productionEntries += QueryFieldInt(BUILD_MENU_TABLE, row, 3) == BUILD_CATEGORY_PRODUCTION ? 1 : 0;
    }
    ASSERT_GT(productionEntries, 1);
    for (int32_t i = 0; i < CATALOGUE_FILTER_BUTTONS; i++) {
        EXPECT_EQ(i <= productionEntries, FilterButton(i)->Visible) << i;
    }
    EXPECT_EQ(1, FilterButton(0)->HintSort);
    EXPECT_EQ(std::wstring(L"CAP_AllResidents"), FilterButton(0)->HintValKN);
    EXPECT_EQ(52, FilterButton(1)->HintSort);
    EXPECT_EQ(std::wstring(L"GatherersHut"), FilterButton(1)->HintValKN);
    EXPECT_FLOAT_EQ(25.0f + 54.0f, FilterButton(1)->Position.x);
    EXPECT_FLOAT_EQ(75.0f, FilterButton(1)->Position.y);
    ExpectFrameOver(0);

    ASSERT_EQ(2, CatalogueListedCount());
    EXPECT_EQ(quarry, CatalogueListedBuilding(0));
    EXPECT_EQ(workshop, CatalogueListedBuilding(1));
    EXPECT_EQ(2, ShownRows());
    EXPECT_EQ(Text(L"BLD_QUARRY"), RowName(0));
    EXPECT_EQ(Text(L"BLD_WORKSHOP"), RowName(1));
    EXPECT_FALSE(RowHolder(L"SPR_LIST_ICON_%d", 2)->Visible);
    EXPECT_EQ(0, ListBar()->SliderPositionMax);
    // The workshop is a site: its construction cell, no workers, no stars.
    EXPECT_TRUE(RowHolder(L"SPR_LIST_WARNING_%d", 1)->Visible);
    EXPECT_FALSE(RowLabel(L"LAB_LIST_WORKER_%d", 1)->Visible);

    // Line 1 (2 levels, both reached) at 665 and 688, line 0 (3 levels, 1 reached) at 576,
    // 599 and 622; all on row 0's line.
    ASSERT_EQ(5, BuildingCatalogue.UsedStars);
    struct Star {
        float X;
        bool  Lit;
        int32_t Line;
    };
    const Star stars[] = { { 665, true, 1 }, { 688, true, 1 }, { 576, true, 0 }, { 599, false, 0 }, { 622, false, 0 } };
    for (int32_t k = 0; k < 5; k++) {
        const CSpriteHolder* star = Catalogue()->GetSpriteHolderByIndex(BuildingCatalogue.StarHolders[k]);
        EXPECT_TRUE(star->Visible) << k;
        EXPECT_FLOAT_EQ(stars[k].X, star->Position.x) << k;
        EXPECT_FLOAT_EQ(207.0f, star->Position.y) << k;
        EXPECT_EQ(8, star->HintSort) << k;
        EXPECT_EQ(stars[k].Line, star->HintVal) << k;
        const CSprite* sprite = GetSprite(star->MainSprite);
        ASSERT_NE(nullptr, sprite);
        EXPECT_FLOAT_EQ(stars[k].Lit ? 1.0f : 0.1f, sprite->Color.x) << k;
    }
    EXPECT_FALSE(Catalogue()->GetSpriteHolderByIndex(BuildingCatalogue.StarHolders[5])->Visible);
}

// The filter: a kind's button narrows the list and takes the frame; another tab puts the
// filter back to "All" with its frame and lists that tab; closing keeps the tab.
// The pointer over a site's construction cell in the catalogue, in the frame's order (the
// hint request moves on, the panels and the catalogue update, the composer fills the
// tooltip): the site's tooltip names it, lists its materials (one short in red) and what it
// waits for.
TEST_F(BuildingCatalogueTest, ThePointerOverASitesCellShowsItsConstructionTooltip)
{
    CMVOrvaneProductionBuilding* site = AddBuilding(L"Workshop", 4);
    BuildingItem* item = site->BuildingItems.AddNew();
    item->ResourceKind = 1;
    item->Required = 10;
    item->Delivered = 9;
    Open();
    ASSERT_EQ(1, ShownRows());
    const CSpriteHolder* cell = RowHolder(L"SPR_LIST_WARNING_%d", 0);
    ASSERT_TRUE(cell->Visible) << "the site's construction cell";
    const std::vector<std::wstring> lines =
        HoverTooltipAt(ScreenPoint(cell->Position.x + cell->Size.x * 0.5f, cell->Position.y + cell->Size.y * 0.5f), Frame);
    EXPECT_EQ(site, BuildingCatalogue.HoveredBuilding);
    const std::wstring lumber = std::wstring(1, (wChar)QueryFieldInt(34, 1, 6)) + L"<CFF1919FF>" +
                                Text(QueryFieldString(34, 1, 2)) + L" 9/10<C>";
    EXPECT_EQ((std::vector<std::wstring>{ Text(QueryFieldString(32, site->BuildingType, 2)), Text(L"CAP_ResourcesNeeded"), lumber,
                                          Text(L"CAP_WaitForResources") }),
              lines);
}

TEST_F(BuildingCatalogueTest, AFilterNarrowsTheListAndAnotherTabStartsFromAll)
{
    AddBuilding(L"Quarry");
    CMVOrvaneProductionBuilding* workshop = AddBuilding(L"Workshop");
    AddBuilding(L"Quarry");
    CMVOrvaneProductionBuilding* house = AddBuilding(L"House");
    Open();
    ASSERT_EQ(3, CatalogueListedCount());
    int32_t workshopButton = -1;
    for (int32_t i = 1; i < CATALOGUE_FILTER_BUTTONS && FilterButton(i)->Visible; i++) {
        if (std::wstring(FilterButton(i)->HintValKN) == L"Workshop") {
            workshopButton = i;
        }
    }
    ASSERT_GT(workshopButton, 0);
    FilterButton(workshopButton)->Clicked = true;
    Frame();
    EXPECT_EQ(KindRow(L"Workshop"), BuildingCatalogue.FilterKind);
    ASSERT_EQ(1, CatalogueListedCount());
    EXPECT_EQ(workshop, CatalogueListedBuilding(0));
    ExpectFrameOver(workshopButton);

    Catalogue()->SelectRadioButton(L"RBT_HOUSES");   // as a click on the tab leaves it
    Frame();
    EXPECT_EQ(BUILD_CATEGORY_HOUSES, BuildingCatalogue.CurrentTab);
    EXPECT_EQ(-1, BuildingCatalogue.FilterKind);
    ExpectFrameOver(0);
    ASSERT_EQ(1, CatalogueListedCount());
    EXPECT_EQ(house, CatalogueListedBuilding(0));

    Catalogue()->GetButton(L"BTN_CLOSE")->Clicked = true;
    Frame();
    EXPECT_FALSE(IsPanelVisible(BUILDING_CATALOGUE_PANEL));
    Open();
    EXPECT_EQ(BUILD_CATEGORY_HOUSES, BuildingCatalogue.CurrentTab) << "the tab outlasts closing";
}

// Scrolling: eight listed buildings give a maximum of 1; the wheel over the list moves by
// one and stops at the ends without a change; a list that shrinks at its end lowers the
// value; a building queued for removal leaves the list in the frame it was queued.
TEST_F(BuildingCatalogueTest, TheListScrollsByOneAndFollowsRemovals)
{
    std::vector<CMVOrvaneProductionBuilding*> quarries;
    for (int32_t i = 0; i < 8; i++) {
        quarries.push_back(AddBuilding(L"Quarry"));
    }
    Open();
    EXPECT_EQ(1, ListBar()->SliderPositionMax);
    PointAt(400.0f, 300.0f);
    struct Step {
        int  Wheel;                            // 1 down, -1 up
        int  Value;
        bool Changed;
    };
    const Step steps[] = { { 1, 1, true }, { 1, 1, false }, { -1, 0, true }, { -1, 0, false } };
    for (const Step& s : steps) {
        Input.Cursor.wheelDown = s.Wheel > 0;
        Input.Cursor.wheelUp = s.Wheel < 0;
        UpdateBuildingCataloguePanel();
        EXPECT_EQ(s.Value, ListBar()->SliderPosition) << s.Wheel;
        EXPECT_EQ(s.Changed, ListBar()->Changed) << s.Wheel;
        EndFrame();
    }
    Input.Cursor.wheelDown = 1;
    Frame();
    ASSERT_EQ(1, ListBar()->SliderPosition);
    Frame();
    EXPECT_EQ(1, BuildingCatalogue.ShownScroll);
    EXPECT_EQ(7, ShownRows());

    quarries[0]->RemovalFlag = 1;
    GameGlobal.BuildingsChanged = 1;
    Frame();
    EXPECT_EQ(7, CatalogueListedCount());
    EXPECT_EQ(0, ListBar()->SliderPositionMax);
    EXPECT_EQ(0, ListBar()->SliderPosition);
    EXPECT_EQ(7, ShownRows());
    EXPECT_EQ(quarries[1], CatalogueListedBuilding(0));

    // A building the city let go without the flag is never touched: the list is made anew.
    GameGlobal.Buildings.ClearPointers();
    Frame();
    EXPECT_EQ(0, CatalogueListedCount());
    EXPECT_EQ(0, ShownRows());
}

// The filter bar's pages: 33 entries make a maximum of 1; page 1 shows entries 16 to 31
// on its first line and entry 32 alone on the second, the entries before it hidden.
TEST_F(BuildingCatalogueTest, TheFilterBarPagesByOneLineOfSixteen)
{
    const struct {
        int32_t Entries, Maximum;
    } maxima[] = { { 8, 0 }, { 32, 0 }, { 33, 1 }, { 48, 1 }, { 49, 2 }, { 64, 2 }, { 65, 3 } };
    for (const auto& m : maxima) {
        EXPECT_EQ(m.Maximum, CatalogueFilterBarMaximum(m.Entries)) << m.Entries;
    }
    int32_t entries = 1;
    for (int32_t row = 0; row < GetBaseRowCount(BUILD_MENU_TABLE); row++) {
        entries += QueryFieldInt(BUILD_MENU_TABLE, row, 3) == BUILD_CATEGORY_PRODUCTION ? 1 : 0;
    }
    const wChar* fields[] = { L"", L"Quarry", L"Building", L"2", L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56", L"57",
                              L"0", L"228", L"0", L"285", L"0", L"342" };
    for (; entries < 33; entries++) {
        ASSERT_GE(AddBaseRow(BUILD_MENU_TABLE, fields, 13), 0);
    }
    Open();
    CSlider* bar = Catalogue()->GetSlider(L"SLD_FILTER_BAR");
    EXPECT_EQ(1, bar->SliderPositionMax);
    bar->SliderPosition = 1;
    bar->Changed = true;                       // as the slider's own update reports a move
    UpdateBuildingCataloguePanel();
    for (int32_t i = 0; i < 16; i++) {
        EXPECT_FALSE(FilterButton(i)->Visible) << i;
    }
    for (int32_t i = 16; i < 32; i++) {
        ASSERT_TRUE(FilterButton(i)->Visible) << i;
        EXPECT_FLOAT_EQ(25.0f + 54.0f * (float)(i - 16), FilterButton(i)->Position.x) << i;
        EXPECT_FLOAT_EQ(75.0f, FilterButton(i)->Position.y) << i;
    }
    EXPECT_FLOAT_EQ(25.0f, FilterButton(16)->Position.x);
    ASSERT_TRUE(FilterButton(32)->Visible);
    EXPECT_FLOAT_EQ(25.0f, FilterButton(32)->Position.x);
    EXPECT_FLOAT_EQ(131.0f, FilterButton(32)->Position.y);
    EXPECT_FALSE(FilterButton(33)->Visible);
    // "All" is off this page, so its frame is hidden.
    EXPECT_FALSE(Catalogue()->GetSpriteHolder(L"SPR_HIGHLIGHTS")->Visible);
}

// A build-menu key that no building kind has is logged and filters on nothing.
TEST_F(BuildingCatalogueTest, AKeyWithoutABuildingKindIsLogged)
{
    const wChar* fields[] = { L"", L"Nowhere", L"Building", L"2", L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56", L"57",
                              L"0", L"0", L"0", L"0", L"0", L"0" };
    ASSERT_GE(AddBaseRow(BUILD_MENU_TABLE, fields, 13), 0);
    LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Nowhere)")) << log.Text();
    EXPECT_FALSE(log.Contains("(Wrong Base Link):<BuildMenu> 1 (Nowhere)"));
}

// What a page cannot hold is left out, never written past: seven rows of 30 stars each
// get the pool's 140 in row order, and a tab with more kinds than filter buttons logs the
// kinds past the last button and lists the rest.
TEST_F(BuildingCatalogueTest, ThePoolsBoundWhatAPageShows)
{
    CProductionBuildingTemplate many;
    for (int32_t line = 0; line < 3; line++) {
        TemplateUpgrade* upgrade = many.Upgrades.AddNew();
        for (int32_t level = 0; level < 10; level++) {
            upgrade->Levels.AddNew();
        }
    }
    for (int32_t i = 0; i < CATALOGUE_ROWS; i++) {
        AddBuilding(L"Quarry")->Template = &many;
    }
    int32_t entries = 1;
    for (int32_t row = 0; row < GetBaseRowCount(BUILD_MENU_TABLE); row++) {
        entries += QueryFieldInt(BUILD_MENU_TABLE, row, 3) == BUILD_CATEGORY_PRODUCTION ? 1 : 0;
    }
    const wChar* fields[] = { L"", L"Workshop", L"Building", L"2", L"Data\\Textures\\GUI\\InGameMenuIcon.dds", L"56", L"57",
                              L"0", L"0", L"0", L"0", L"0", L"0" };
    for (; entries <= CATALOGUE_FILTER_BUTTONS; entries++) {
        ASSERT_GE(AddBaseRow(BUILD_MENU_TABLE, fields, 13), 0);
    }
    LogCapture log;
    Open();
    EXPECT_EQ(CATALOGUE_STARS, BuildingCatalogue.UsedStars);
    // Row 4 holds stars 120 to 139: its first 20 from the right; row 5 gets none.
    const CSpriteHolder* last = Catalogue()->GetSpriteHolderByIndex(BuildingCatalogue.StarHolders[CATALOGUE_STARS - 1]);
    EXPECT_FLOAT_EQ(207.0f + 4.0f * 61.0f, last->Position.y);
    EXPECT_EQ(CATALOGUE_FILTER_BUTTONS, (int32_t)BuildingCatalogue.FilterEntries.ElementNum());
    EXPECT_EQ(1, log.Count("Error! ApplyBuildingCatalogueTab <Workshop> has no filter button")) << log.Text();
    EXPECT_EQ(2, Catalogue()->GetSlider(L"SLD_FILTER_BAR")->SliderPositionMax) << "60 entries";
}

// A click on a row: everything selected is let go and a complete building selected; a
// double click also brings the camera to it; an unfinished building is only deselected;
// below the last row nothing happens.
TEST_F(BuildingCatalogueTest, AClickOnARowSelectsItsBuilding)
{
    CMVOrvaneProductionBuilding* quarry = AddBuilding(L"Quarry");
    CMVOrvaneProductionBuilding* site = AddBuilding(L"Workshop", 3);
    site->Position = qeFloat3(42.0f, 0.0f, 17.0f);
    Open();
    CMVPlayer& player = GameGlobal.Player;

    PointAt(400.0f, 192.0f + 30.0f);           // row 0
    Input.Cursor.leftPressed = 1;
    Frame();
    EXPECT_EQ(quarry, player.SelectedBuilding);

    PointAt(400.0f, 192.0f + 61.0f + 30.0f);   // row 1, the site
    UpdateBuildingCataloguePanel();
    EXPECT_EQ(site, BuildingCatalogue.HoveredBuilding);
    Input.Cursor.leftPressed = 1;
    Input.Cursor.leftDoubleClick = 1;
    Frame();
    EXPECT_EQ(nullptr, player.SelectedBuilding);
    EXPECT_FLOAT_EQ(42.0f, GetCameraTargetX(&QEngine->Camera));
    EXPECT_FLOAT_EQ(17.0f, GetCameraTargetZ(&QEngine->Camera));

    player.SelectBuilding(quarry);
    PointAt(400.0f, 192.0f + 2.0f * 61.0f + 30.0f);   // row 2: no building
    Input.Cursor.leftPressed = 1;
    Frame();
    EXPECT_EQ(quarry, player.SelectedBuilding);
    EXPECT_EQ(nullptr, BuildingCatalogue.HoveredBuilding);
}

// A click on a row lets the clicked tree and rock go as well: their highlights go off,
// their lists hold them no more and their windows (22 and 25) close.
TEST_F(BuildingCatalogueTest, AClickOnARowLetsTheClickedTreeAndRockGo)
{
    CMVOrvaneProductionBuilding* quarry = AddBuilding(L"Quarry");
    Open();
    std::unique_ptr<CMVOrvaneTree> tree(new CMVOrvaneTree());
    std::unique_ptr<CMVOrvaneStone> rock(new CMVOrvaneStone());
    uint32_t meshes[2] = {};
    QEActor* objects[2] = { tree.get(), rock.get() };
    for (int i = 0; i < 2; i++) {
        objects[i]->Assembly = new QE_Assembly();
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(objects[i]->Assembly, L"Data\\Models\\Signpost\\Signpost.asb", false, 0));
        ASSERT_GT(objects[i]->Assembly->Meshes.ElementNum(), 0u);
        meshes[i] = (uint32_t)objects[i]->Assembly->Meshes[0]->MeshId;
        objects[i]->Assembly->SetHighlight(1);
    }
    CityTrees.SelectedTree = tree.get();
    CityStones.SelectedStone = rock.get();
    auto* savedRequest = NatureServicesTable.QueuePanelRequest;
    NatureServicesTable.QueuePanelRequest = QueuePanelRequest;   // the game's show/hide queue
    ShowPanel(22);
    ShowPanel(25);
    UpdatePanelVisibility();

    PointAt(400.0f, 192.0f + 30.0f);           // row 0
    Input.Cursor.leftPressed = 1;
    Frame();
    UpdatePanelVisibility();                   // the queued hides of this frame
    EXPECT_EQ(quarry, GameGlobal.Player.SelectedBuilding);
    EXPECT_EQ(nullptr, CityTrees.SelectedTree);
    EXPECT_EQ(nullptr, CityStones.SelectedStone);
    EXPECT_EQ(0, GetMeshInstance(meshes[0])->Highlight) << "the tree is still highlighted";
    EXPECT_EQ(0, GetMeshInstance(meshes[1])->Highlight) << "the rock is still highlighted";
    EXPECT_FALSE(IsPanelVisible(22));
    EXPECT_FALSE(IsPanelVisible(25));
    NatureServicesTable.QueuePanelRequest = savedRequest;
    CityTrees.SelectedTree = nullptr;
    CityStones.SelectedStone = nullptr;
    tree->ReleaseAssembly();
    rock->ReleaseAssembly();
}

// The catalogue drawn: the row bands on even rows, the no-worker cell of the data tree's
// icon texture, a reached star white and the others dark.
TEST_F(BuildingCatalogueTest, TheCatalogueIsDrawnWithItsRowsWarningsAndStars)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    PlacePanelInsideScreen(Catalogue(), qeFloat2(915.0f, 632.0f));   // on the smaller screen
    CMVOrvaneProductionBuilding* quarry = AddBuilding(L"Quarry");
    quarry->MaxWorkers = 2;
    quarry->WantedWorkers = 2;
    quarry->Template = &upgraded;
    for (int32_t level : { 1, 0 }) {
        *quarry->UpgradeLevels.AddNew() = level;
    }
    Open();
    Frame();
    UpdateGuiPanels();
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(0, CountTexturesNotReady());
    CGuiPanel* panel = Catalogue();
    const qeFloat2 origin = panel->Position;
    ASSERT_GE(origin.x, 0.0f);
    ASSERT_LE(origin.x + 915.0f, (float)SIDE);
    ASSERT_LE(origin.y + 632.0f, (float)SIDE);
    TestRenderTarget target(SIDE);
    const std::vector<uint32_t> pixels = DrawPanelInto(panel, target);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto channel = [](uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); };
    auto expectNear = [&](float x, float y, int r, int g, int b, const char* what) {
        const uint32_t texel = pixels[(size_t)(origin.y + y) * SIDE + (size_t)(origin.x + x)];
        EXPECT_NEAR(r, channel(texel, 0), 10) << what;
        EXPECT_NEAR(g, channel(texel, 8), 10) << what;
        EXPECT_NEAR(b, channel(texel, 16), 10) << what;
    };
    expectNear(300.0f, 192.0f + 50.0f, 56, 43, 31, "row 0's band");
    expectNear(300.0f, 192.0f + 61.0f + 50.0f, 36, 28, 20, "no band under row 1");
    expectNear(853.0f + 14.0f, 207.0f + 27.0f, 110, 110, 120, "the no-worker cell");
    // Line 0 (3 levels, 1 reached) then line 1 (2 levels, none reached), right-aligned.
    expectNear(576.0f + 10.0f, 207.0f + 11.0f, 255, 255, 255, "the reached star");
    expectNear(599.0f + 10.0f, 207.0f + 11.0f, 25, 25, 25, "a star still to reach");
    expectNear(688.0f + 10.0f, 207.0f + 11.0f, 25, 25, 25, "the last star of line 1");
}

}   // namespace
