// The drop-down lists of the production building, crop-field and pen windows over the data
// tree's panels: what each filling lists and highlights, the frame's open and close rules
// by mouse, wheel and stick, and what a choice does to the building, the field and the pen.
#include "ProductionWindowFixture.h"
#include "PopupPanel.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneFarm.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The comma expression calls the registration for its side effect while the program's statics are
// initialised, before a test runs, and then yields true; the constant itself carries no
// information.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Drop-down list test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// Resource ids as the tests pass them to AddLine and the stocks. They also select the icon cell in
// ResourceCell, so changing one here moves the rectangle a test expects.
const int32_t LUMBER = 1, STONES = 2, IRON = 3, TOOLS = 4, FIREWOOD = 5, COAL = 6, BEAN = 7, WHEAT = 8, PORK = 9;

// Adds to the production window fixture the means to play single frames of input against a
// drop-down list and to read its rows back as plain vectors. The player, the popup state, the
// input and the GUI scale are globals, so SetUp and TearDown bring what these tests touch back to
// a known state.
class DropDownTest : public ProductionWindowFixture {
protected:
    void SetUp() override
    {
        ProductionWindowFixture::SetUp();
        // The unlocked seeds belong to the global player and would carry over from one test to the
        // next; the empty-list test relies on finding none.
        GameGlobal.Player.UnlockedSeeds.DeleteAllPointers();
        PopupKind = POPUP_KIND_NONE;
        PopupResult = POPUP_RESULT_OPEN;
    }
    void TearDown() override
    {
        // Some tests point SelectedFarm at a field that lives on their own stack, so the pointer
        // must not outlast the test.
        GameGlobal.Player.SelectedFarm = nullptr;
        GameGlobal.Player.SelectedAnimalPen = nullptr;
        GameGlobal.Player.UnlockedSeeds.DeleteAllPointers();
        HidePanel(CROP_FIELD_PANEL);
        HidePanel(ANIMAL_PEN_PANEL);
        HidePanel(POPUP_PANEL_ID);
        PopupKind = POPUP_KIND_NONE;
        PopupResult = POPUP_RESULT_OPEN;
        // The scale test ends its loop at 1.5, which would shift the pointer positions of later
        // tests.
        SetGuiScale(1.0f);
        ProductionWindowFixture::TearDown();
    }
    // The production and crop windows hold their list under the same key, so the panel number
    // alone tells them apart.
    static CListBox* ListOf(int32_t panel) { return Panel(panel)->GetListBox(L"LSB_DROPDOWN_LIST"); }
    // A row has the icon in cell 0 and the name in cell 1; the names come back in row order,
    // scrolled out of view or not.
    static std::vector<std::wstring> Names(const CListBox* list)
    {
        std::vector<std::wstring> names;
        for (int32_t r = 0; r < list->RowCount; r++) {
            names.push_back(list->Rows[(uint32_t)r]->Cells[1]->Text);
        }
        return names;
    }
    static std::vector<int32_t> Values(const CListBox* list)
    {
        std::vector<int32_t> values;
        for (int32_t r = 0; r < list->RowCount; r++) {
            values.push_back(list->Rows[(uint32_t)r]->UserValue);
        }
        return values;
    }
    static std::vector<float> Icon(const CListBox* list, int32_t r)
    {
        // SourceRect is ordered left, right, top, bottom, the order in which ResourceCell builds
        // its result, so the two vectors can be compared directly.
        const float* rect = list->Rows[(uint32_t)r]->Cells[0]->SourceRect;
        return { rect[0], rect[1], rect[2], rect[3] };
    }
    // Resources' icon cells: eight to a line, each 24 texels on a pitch of 32.
    static std::vector<float> ResourceCell(int32_t r)
    {
        // The division is an integer one and picks the line of cells: resource 8 gives x = 0 and y
        // = 32, hence { 0, 24, 32, 56 }, and resource 4 gives x = 128 and y = 0.
        const float x = (float)(r % 8 * 32), y = (float)(r / 8 * 32);
        return { x, x + 24.0f, y, y + 24.0f };
    }
    void FiveLinesOneAndThreeEnabled()
    {
        for (int32_t product : { LUMBER, STONES, WHEAT, PORK, TOOLS }) {
            AddLine(product, TOOLS);
        }
        Building.UnlockedProductionLines.DeleteAllPointers();
        for (int32_t l : { 3, 1 }) {
            *Building.UnlockedProductionLines.AddNew() = l;
        }
    }

    // Back-buffer pixels to a GUI unit; the GUI's own pass sees the pointer in GUI units, the
    // windows' updates see it in pixels.
    static void SetGuiScale(float scale)
    {
        QEngine->GuiScaling = 1;
        // Both axes share one factor, which is why Frame can scale the whole pointer position by
        // GuiScaleX.
        QEngine->GuiScaleX = QEngine->GuiScaleY = scale;
    }
    // What the player does in one frame, and the frame as the game runs it: the GUI's list
    // update under the pointer, then the window's update.
    enum Act { NOTHING, PRESS_BUTTON, PRESS_OUTPUT_HEADING, PRESS_AT, WHEEL_DOWN, STICK_DOWN };
    // Plays one act and leaves the input neutral again, so that frames can be chained. The point
    // is given relative to the panel in GUI units and counts for the acts that do not place the
    // pointer themselves. The list is updated before the window, so rows filled by the window in
    // this frame are first seen by the list's own update in the next one.
    void Frame(int32_t panel, Act act, qeFloat2 at = qeFloat2(0.0f, 0.0f))
    {
        CGuiPanel* p = Panel(panel);
        GuiMouseFree = true;                   // as every GUI frame begins
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = p->Position + at;
        CButton* button = p->GetButton(L"BTN_DROPDOWN");
        if (act == PRESS_BUTTON) {
            // The pointer has to stand on the button as well as the button being marked pressed:
            // with the list open, the same press must also count as one outside the background,
            // and that closes it.
            Input.Cursor.renderPos = button->ScreenPosition + button->Size * 0.5f;
            Input.Cursor.leftPressed = 1;
        }
        if (act == PRESS_AT) {
            Input.Cursor.leftPressed = 1;
        }
        if (act == WHEEL_DOWN) {
            Input.Cursor.wheelDown = 1;
        }
        if (act == STICK_DOWN) {
            // The step is reported as the release edge of the stick's downward direction, not as a
            // held direction.
            Input.pad.direction[PAD_LY_NEG].releasedEdge = 1;
        }
        ListOf(panel)->Update();
        // From here on the pointer is in pixels. At scale 2 a GUI point (300, 200) becomes (600,
        // 400); scaling before the list's update would make the list look for its rows in the
        // wrong place.
        Input.Cursor.renderPos = Input.Cursor.renderPos * QEngine->GuiScaleX;
        // The flags of the button and the heading are set by hand, because of the GUI's own pass
        // only the list's update is run here.
        button->Pressed = act == PRESS_BUTTON;
        // The two windows open their list from differently named sprites, so PRESS_OUTPUT_HEADING
        // means the crop box when the panel is the crop field.
        CSpriteHolder* heading = p->GetSpriteHolder(panel == PRODUCTION_BUILDING_PANEL ? L"SPR_OUTPUT_BACK" : L"SPR_CROP_TYPE_BACK");
        heading->Pressed = act == PRESS_OUTPUT_HEADING;
        if (panel == PRODUCTION_BUILDING_PANEL) {
            UpdateProductionBuildingPanel();
        } else {
            UpdateCropDropDown();
        }
        // An edge or a pressed flag left standing would act again in the next frame.
        Input.pad.direction[PAD_LY_NEG].releasedEdge = 0;
        Input.Cursor = MouseCursor{};
        button->Pressed = false;
        heading->Pressed = false;
    }
    // The middle of a row slot of the list, in panel coordinates.
    static qeFloat2 RowPoint(int32_t panel, int32_t slot)
    {
        const CListBox* list = ListOf(panel);
        // A slot is counted from the top of the visible list, so after scrolling it is not the
        // row's index. It may also lie past the last row: slot 3 of a two-row list is an empty
        // place inside the background.
        return list->Position + qeFloat2(60.0f, (float)(slot * list->RowPitch) + 12.0f);
    }
};

TEST_F(DropDownTest, TheProductionListHoldsTheEnabledLinesInTemplateOrder)
{
    struct Case {
        std::vector<int32_t>      Enabled;
        int32_t                   Current;
        std::vector<int32_t>      Values;
        std::vector<std::wstring> Names;
        int32_t                   Selected;
        const char*               What;
    };
    const Case cases[] = {
        { { 3, 1 }, 3, { 1, 3 }, { L"Stone", L"Pork" }, 1, "lines 1 and 3 of five, on line 3" },
        { { 3, 1 }, 1, { 1, 3 }, { L"Stone", L"Pork" }, 0, "on line 1" },
        { { 3, 1 }, 2, { 1, 3 }, { L"Stone", L"Pork" }, -1, "on a line not listed" },
        { { 4, 0, 4 }, 4, { 0, 4 }, { L"Lumber", L"Tools" }, 1, "a line named twice is listed once" },
        { {}, 0, {}, {}, -1, "no line enabled" },
    };
    // This order fixes the line indices used in the cases: 0 lumber, 1 stones, 2 wheat, 3 pork, 4
    // tools.
    for (int32_t product : { LUMBER, STONES, WHEAT, PORK, TOOLS }) {
        AddLine(product);
    }
    OpenWindow();
    for (const Case& c : cases) {
        Building.UnlockedProductionLines.DeleteAllPointers();
        for (int32_t l : c.Enabled) {
            *Building.UnlockedProductionLines.AddNew() = l;
        }
        // The current line is set before the list is shown, because the filling works out the
        // highlight from it. The list is not hidden between cases, so each later showing must also
        // replace the rows of the case before.
        Building.ProductionLine = c.Current;
        ShowProductionDropDown();
        const CListBox* list = ListOf(PRODUCTION_BUILDING_PANEL);
        EXPECT_TRUE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << c.What;
        EXPECT_EQ(c.Values, Values(list)) << c.What;
        EXPECT_EQ(c.Names, Names(list)) << c.What;
        EXPECT_EQ(c.Selected, list->SelectedIndex) << c.What;
        // With no line enabled there is no row 0 to look at.
        if (!c.Values.empty()) {
            EXPECT_EQ(ResourceCell(Template.ProductionLines[(uint32_t)c.Values[0]]->ProductionPerWorker[0]->ResourceId),
                      Icon(list, 0))
                << c.What;
            EXPECT_STREQ(L"", list->Rows[0]->Cells[2]->Text) << c.What;
        }
    }
}

TEST_F(DropDownTest, AForestersHutListsItsThreeModesWithoutIcons)
{
    // The building type alone switches the list from production lines to modes; the test adds no
    // lines and unlocks none. Mode and row index coincide, so the mode can be compared with
    // SelectedIndex.
    Building.BuildingType = FORESTER_KIND;
    for (int32_t mode : { 0, 1, 2 }) {
        Building.ForesterMode = mode;
        ShowProductionDropDown();
        const CListBox* list = ListOf(PRODUCTION_BUILDING_PANEL);
        EXPECT_EQ((std::vector<int32_t>{ 0, 1, 2 }), Values(list));
        EXPECT_EQ((std::vector<std::wstring>{ Text(L"CAP_WoodcutterPlantCutt"), Text(L"CAP_WoodcutterCutt"),
                                              Text(L"CAP_WoodcutterPlant") }),
                  Names(list));
        for (int32_t r = 0; r < 3; r++) {
            // An all-zero source rectangle is how a row without an icon shows itself.
            EXPECT_EQ((std::vector<float>{ 0, 0, 0, 0 }), Icon(list, r));
        }
        EXPECT_EQ(mode, list->SelectedIndex);
    }
}

TEST_F(DropDownTest, WithoutASelectedBuildingItOpensWithTheRowsItHad)
{
    AddLine(LUMBER);
    AddLine(WHEAT);
    *Building.UnlockedProductionLines.AddNew() = 0;
    *Building.UnlockedProductionLines.AddNew() = 1;
    // This first showing, with a building selected, puts in the two rows that the second showing
    // must leave alone.
    ShowProductionDropDown();
    HideProductionDropDown();
    EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));
    EXPECT_EQ(2, ListOf(PRODUCTION_BUILDING_PANEL)->RowCount) << "hiding keeps the rows";
    // Without a building there is nothing to fill from, yet the frame still opens; the two old
    // rows prove that the filling was skipped and not run to an empty result.
    GameGlobal.Player.SelectedBuilding = nullptr;
    ShowProductionDropDown();
    EXPECT_TRUE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));
    EXPECT_EQ(2, ListOf(PRODUCTION_BUILDING_PANEL)->RowCount);
}

// A sequence of frames over an open window: after each, whether the list is open and which
// line the building runs.
TEST_F(DropDownTest, PressesOpenCloseAndChooseAndTheWindowOpensClosed)
{
    FiveLinesOneAndThreeEnabled();
    Building.ProductionLine = 1;
    OpenWindow();
    ASSERT_TRUE(Panel(PRODUCTION_BUILDING_PANEL)->GetButton(L"BTN_DROPDOWN")->Visible) << "five lines: the button shows";
    EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << "the window opens with the list closed";
    const CSpriteHolder* background = Holder(L"SPR_DROPDOWN_BACKGROUND");
    // 30 units below the background's lower edge, so outside it in height though within its width.
    const qeFloat2 outside = background->Position + qeFloat2(20.0f, background->Size.y + 30.0f);
    // Two rows are listed, so slot 3 is empty but still covered by the background.
    const qeFloat2 insideBelowRows = RowPoint(PRODUCTION_BUILDING_PANEL, 3);
    // Open and Line are the state expected after the step. At matters for PRESS_AT; the button's
    // press places the pointer itself.
    struct Step {
        Act         Do;
        qeFloat2    At;
        bool        Open;
        int32_t     Line;
        const char* What;
    };
    const Step steps[] = {
        { PRESS_BUTTON, {}, true, 1, "the button opens it" },
        { PRESS_BUTTON, {}, false, 1, "the button outside the background closes it again" },
        { PRESS_OUTPUT_HEADING, {}, true, 1, "the output heading opens it" },
        { PRESS_AT, insideBelowRows, true, 1, "a press inside the background but on no row keeps it" },
        { PRESS_AT, RowPoint(PRODUCTION_BUILDING_PANEL, 0), false, 1, "the highlighted row closes it, nothing else" },
        { PRESS_BUTTON, {}, true, 1, "open again" },
        { PRESS_AT, outside, false, 1, "a press outside closes it without a change" },
        { NOTHING, {}, false, 1, "it stays closed" },
        { PRESS_BUTTON, {}, true, 1, "open again" },
        { PRESS_AT, RowPoint(PRODUCTION_BUILDING_PANEL, 1), false, 3, "the other row chooses line 3 and closes" },
    };
    for (const Step& s : steps) {
        Frame(PRODUCTION_BUILDING_PANEL, s.Do, s.At);
        EXPECT_EQ(s.Open, IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << s.What;
        EXPECT_EQ(s.Line, Building.ProductionLine) << s.What;
    }
    ASSERT_EQ(1u, Building.ProductionEntries.ElementNum()) << "the building is set up for its new line";
    EXPECT_EQ(PORK, Building.ProductionEntries[0]->Resource);
    ShowProductionBuildingPanel();
    EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << "showing the window again closes the list";
}

// At any GUI scale a press on a row is a press inside the list, and one beside it is outside.
TEST_F(DropDownTest, ThePressRulesHoldAtAnyGuiScale)
{
    FiveLinesOneAndThreeEnabled();
    // The last factor is 1.5. Scales below and above 1 put the pixel position on either side of
    // the GUI position, so comparing a pixel pointer with unscaled list bounds would show up in
    // one direction or the other.
    for (const float scale : { 0.5f, 2.0f, 1920.0f / 1280.0f }) {
        SCOPED_TRACE(scale);
        SetGuiScale(scale);
        Building.ProductionLine = 1;
        OpenWindow();
        const CSpriteHolder* background = Holder(L"SPR_DROPDOWN_BACKGROUND");
        // 20 units right of the background's edge but level with it, so only the horizontal bound
        // decides.
        const qeFloat2 beside = background->Position + qeFloat2(background->Size.x + 20.0f, 10.0f);
        Frame(PRODUCTION_BUILDING_PANEL, PRESS_BUTTON);
        ASSERT_TRUE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));
        Frame(PRODUCTION_BUILDING_PANEL, PRESS_AT, RowPoint(PRODUCTION_BUILDING_PANEL, 1));
        EXPECT_EQ(3, Building.ProductionLine) << "the row's press chooses its line";
        EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));
        Frame(PRODUCTION_BUILDING_PANEL, PRESS_BUTTON);
        ASSERT_TRUE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));
        Frame(PRODUCTION_BUILDING_PANEL, PRESS_AT, beside);
        EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << "a press beside the list closes it";
        EXPECT_EQ(3, Building.ProductionLine);
    }
}

TEST_F(DropDownTest, TheButtonShowsForSeveralLinesOrAForesterOnly)
{
    struct Case {
        int32_t Kind, Lines;
        bool    Shown;
    };
    // The first and last cases both have one line and differ in the building type alone; the first
    // and second differ in the number of lines alone.
    for (const Case& c : { Case{ 16, 1, false }, Case{ 16, 2, true }, Case{ FORESTER_KIND, 1, true } }) {
        Template.ProductionLines.DeleteAllPointers();
        for (int32_t l = 0; l < c.Lines; l++) {
            AddLine(WHEAT);
        }
        // Type and lines are set before the window opens, since the button's visibility is read
        // straight after opening.
        Building.BuildingType = c.Kind;
        OpenWindow();
        EXPECT_EQ(c.Shown, Panel(PRODUCTION_BUILDING_PANEL)->GetButton(L"BTN_DROPDOWN")->Visible) << c.Kind << " " << c.Lines;
    }
}

TEST_F(DropDownTest, TheWheelScrollsALongListAndTheStickChoosesTheNextLine)
{
    for (int32_t product : { LUMBER, STONES, IRON, TOOLS, WHEAT, PORK }) {
        AddLine(product);
        *Building.UnlockedProductionLines.AddNew() = (int32_t)Template.ProductionLines.ElementNum() - 1;
    }
    Building.ProductionLine = 0;
    OpenWindow();
    Frame(PRODUCTION_BUILDING_PANEL, PRESS_BUTTON);
    Frame(PRODUCTION_BUILDING_PANEL, NOTHING);   // the list's own update counts the new rows
    CListBox* list = ListOf(PRODUCTION_BUILDING_PANEL);
    ASSERT_EQ(6, list->RowCount);
    EXPECT_TRUE(list->ScrollBarShown()) << "six rows in four slots";
    // The pointer is put over the list for the wheel. One notch moves the view by one row and
    // leaves the choice alone.
    Frame(PRODUCTION_BUILDING_PANEL, WHEEL_DOWN, RowPoint(PRODUCTION_BUILDING_PANEL, 1));
    EXPECT_EQ(1, list->FirstVisibleRow);
    EXPECT_TRUE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL)) << "the wheel is no press";
    Frame(PRODUCTION_BUILDING_PANEL, STICK_DOWN);
    EXPECT_EQ(1, Building.ProductionLine) << "the next row is chosen";
    EXPECT_FALSE(IsDropDownOpen(PRODUCTION_BUILDING_PANEL));

    // Two lines fit: no bar.
    Template.ProductionLines.DeleteAllPointers();
    // The window stays open while its lines are exchanged; the next press of the button fills the
    // list afresh from the template and the unlocked lines.
    Building.UnlockedProductionLines.DeleteAllPointers();
    for (int32_t l = 0; l < 2; l++) {
        AddLine(WHEAT);
        *Building.UnlockedProductionLines.AddNew() = l;
    }
    Frame(PRODUCTION_BUILDING_PANEL, PRESS_BUTTON);
    // The scroll bar is settled by the list's own update, which ran before the filling in the
    // pressing frame, so one more frame is needed before it can be checked.
    Frame(PRODUCTION_BUILDING_PANEL, NOTHING);
    EXPECT_FALSE(ListOf(PRODUCTION_BUILDING_PANEL)->ScrollBarShown());
}

// The new line is set up, what it no longer uses leaves the stocks: whole units of inputs
// go back to the city, smaller remainders and products below a unit are dropped.
TEST_F(DropDownTest, ChoosingALineCleansTheStocksOfWhatItNoLongerUses)
{
    AddLine(WHEAT, TOOLS);
    AddLine(PORK, IRON);
    for (int32_t l : { 0, 1 }) {
        *Building.UnlockedProductionLines.AddNew() = l;
    }
    Building.ProductionLine = 0;
    struct Item {
        bool    Output;
        int32_t Resource;
        float   Quantity;
        float   Kept;                          // in the building afterwards
        float   Returned;                      // to the city stock
    };
    const Item items[] = {
        { false, TOOLS, 3.0f, 0.0f, 3.0f }, { false, COAL, 2.5f, 0.0f, 2.5f }, { false, FIREWOOD, 0.4f, 0.0f, 0.0f },
        { false, IRON, 1.5f, 1.5f, 0.0f },  { true, WHEAT, 0.6f, 0.0f, 0.0f }, { true, LUMBER, 5.0f, 5.0f, 0.0f },
    };
    // Indexed by resource id, which runs to 9 here. The city's stock is compared with its level
    // before the change, so the test does not depend on what the city starts with.
    float before[16];
    for (const Item& i : items) {
        AddItemToInventory(i.Output ? &Building.ExportInventory : &Building.Inventory, i.Resource, i.Quantity);
        before[i.Resource] = GameGlobal.Player.Resources.GetResourceQuantity(i.Resource);
    }
    OpenWindow();
    ShowProductionDropDown();
    CListBox* list = ListOf(PRODUCTION_BUILDING_PANEL);
    // The choice is reported as the list would report it, without a pointer. It must come after
    // the showing, because the filling sets the highlight itself.
    list->SelectedIndex = 1;
    list->SelectionChanged = true;
    UpdateProductionBuildingPanel();
    EXPECT_EQ(1, Building.ProductionLine);
    // A report left standing would be taken for a new choice at the next update.
    EXPECT_FALSE(list->SelectionChanged) << "the report is taken";
    ASSERT_EQ(1u, Building.UpkeepEntries.ElementNum());
    EXPECT_EQ(IRON, Building.UpkeepEntries[0]->Resource);
    for (const Item& i : items) {
        const Inventory* stock = i.Output ? &Building.ExportInventory : &Building.Inventory;
        EXPECT_FLOAT_EQ(i.Kept, GetInventoryQuantity(stock, i.Resource)) << i.Resource;
        EXPECT_FLOAT_EQ(before[i.Resource] + i.Returned, GameGlobal.Player.Resources.GetResourceQuantity(i.Resource))
            << i.Resource;
    }
}

TEST_F(DropDownTest, TheCropListHighlightsTheFieldsChosenCropAndAChoiceActsByTheFieldsStage)
{
    *GameGlobal.Player.UnlockedSeeds.AddNew() = BEAN;
    *GameGlobal.Player.UnlockedSeeds.AddNew() = WHEAT;
    const int32_t wheatCrop = GetFieldIdByColumn(DROPDOWN_CROP_TABLE, 1, L"Wheat");
    // Without this check a failed look-up would give -1, the value that stands for no crop in the
    // cases below.
    ASSERT_GE(wheatCrop, 0);
    CMVOrvaneFarm field;
    GameGlobal.Player.SelectedFarm = &field;
    ShowPanel(CROP_FIELD_PANEL);
    HideCropDropDown();                        // as the window's show does
    CListBox* list = ListOf(CROP_FIELD_PANEL);
    struct Open {
        int32_t Chosen, Highlighted;
    };
    // The seeds are unlocked as bean, then wheat, so the wheat crop is highlighted in row 1; a
    // field with no chosen crop highlights nothing.
    for (const Open& o : { Open{ wheatCrop, 1 }, Open{ -1, -1 } }) {
        field.WantedCropSort = o.Chosen;
        ShowCropDropDown();
        EXPECT_EQ((std::vector<std::wstring>{ Text(L"RES_BEAN"), Text(L"RES_WHEAT") }), Names(list));
        EXPECT_EQ(ResourceCell(WHEAT), Icon(list, 1));
        EXPECT_EQ(o.Highlighted, list->SelectedIndex) << o.Chosen;
    }
    // Stage and Row go in; Wanted and Current are the field's WantedCropSort and CropSort expected
    // afterwards.
    struct Choice {
        int32_t     Stage, Row;
        int32_t     Wanted, Current;
        const char* What;
    };
    // Both sorts start at 7. Wheat at stage 5 replaces both, at stage 8 only the wanted one, so
    // the current sort still reads 7. The bean in row 0 has no crop in the table, and the failed
    // look-up's -1 is stored in both.
    const Choice choices[] = {
        { 5, 1, wheatCrop, wheatCrop, "before growing: at once" },
        { 8, 1, wheatCrop, 7, "growing: the next season only" },
        { 3, 0, -1, -1, "a seed without a crop" },
    };
    for (const Choice& c : choices) {
        field.Stage = c.Stage;
        field.CropSort = 7;
        field.WantedCropSort = 7;
        ShowCropDropDown();
        // The capture starts after the list is filled, so the message checked below can only come
        // from the choice.
        LogCapture log;
        list->SelectedIndex = c.Row;
        list->SelectionChanged = true;
        UpdateCropDropDown();
        EXPECT_EQ(c.Wanted, field.WantedCropSort) << c.What;
        EXPECT_EQ(c.Current, field.CropSort) << c.What;
        EXPECT_FALSE(IsDropDownOpen(CROP_FIELD_PANEL)) << c.What;
        // Compares two truths: the look-up error must be logged for the bean and must not be
        // logged for the two wheat choices.
        EXPECT_EQ(c.Wanted < 0, log.Contains("Error! GetFieldId(Wrong Base Link):<Crops> 1 (Bean)")) << c.What;
    }
    // The crop box opens the list too.
    Frame(CROP_FIELD_PANEL, PRESS_OUTPUT_HEADING);
    EXPECT_TRUE(IsDropDownOpen(CROP_FIELD_PANEL));
}

TEST_F(DropDownTest, AnEmptySeedListOpensAnEmptyListThatChoosesNothing)
{
    CMVOrvaneFarm field;
    // Just a value to recognise again: it must still be there after the press.
    field.WantedCropSort = 3;
    GameGlobal.Player.SelectedFarm = &field;
    ShowPanel(CROP_FIELD_PANEL);
    HideCropDropDown();
    Frame(CROP_FIELD_PANEL, PRESS_BUTTON);
    EXPECT_TRUE(IsDropDownOpen(CROP_FIELD_PANEL));
    EXPECT_EQ(0, ListOf(CROP_FIELD_PANEL)->RowCount);
    // Slot 0 lies inside the background but holds no row, so the press neither chooses nor counts
    // as outside.
    Frame(CROP_FIELD_PANEL, PRESS_AT, RowPoint(CROP_FIELD_PANEL, 0));
    EXPECT_EQ(3, field.WantedCropSort);
    EXPECT_TRUE(IsDropDownOpen(CROP_FIELD_PANEL)) << "a press on an empty slot inside keeps it open";
}

// The open list is drawn over the window: the highlighted row in the select colour, the
// others in the row colour, each with its resource's icon.
TEST_F(DropDownTest, TheOpenListIsDrawnWithItsHighlightedRow)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 512;
    PrepareDrawing(side);
    FiveLinesOneAndThreeEnabled();
    Building.ProductionLine = 3;
    OpenWindow();
    ShowProductionDropDown();
    TestRenderTarget target((uint32_t)side);
    const std::vector<uint32_t> pixels = DrawWindow(target);
    ASSERT_EQ((size_t)(side * side), pixels.size());
    // The pixels lie line by line, with red in the lowest byte. Panel coordinates serve directly
    // as pixel positions, so the window has to be drawn unscaled from the target's corner.
    auto red = [&](qeFloat2 p) { return (int)(pixels[(size_t)((int)p.y * side + (int)p.x)] & 0xff); };
    const CListBox* list = List();
    // A point of each row's plate right of its text.
    const qeFloat2 first = list->Position + qeFloat2(250.0f, 4.0f);
    const qeFloat2 second = first + qeFloat2(0.0f, (float)list->RowPitch);
    EXPECT_NEAR(46, red(first), 8) << "row 0, normal";
    // The two reds, 46 and 140, are much further apart than the tolerance of 8, so swapped colours
    // cannot pass.
    EXPECT_NEAR(140, red(second), 8) << "row 1, highlighted";
    // The icon of row 0: stone's token (150, 150, 150) beside the name.
    const qeFloat2 icon = list->Position + qeFloat2(4.0f + 12.0f, 3.0f + 6.0f);
    EXPECT_NEAR(150, red(icon), 12);
    HideProductionDropDown();
    const std::vector<uint32_t> closed = DrawWindow(target);
    // The same point is read again after hiding; a difference of more than 40 from the highlight
    // shows that the row's plate is gone, whatever the window draws there instead.
    EXPECT_GT(std::abs(140 - (int)(closed[(size_t)((int)second.y * side + (int)second.x)] & 0xff)), 40)
        << "a closed list is not drawn";
}

} // namespace
