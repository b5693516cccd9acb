// Combo boxes: the loaded box shows its first entry closed, the button opens the list, a
// row closes it and is shown, the chosen entry set by code, the list's size, and the
// open list drawn over the panel's other controls and shutting them out of the pointer.
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The comma operator runs the call for its side effect while the globals of this file are
// initialised, so the environment is registered before a test body runs. The stored true has no
// other use.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Combo box test", true), true);

const auto* const GuiRelease = AddGuiReleaseEnvironment();

// A combo box at (10, 10): an opening button at (150, 0) of 20 x 20, a list of three
// slots of 20 below the field, and the entries given.
std::string ComboBlock(const std::string& members, const std::string& editBox = "")
{
    // With the box at (10, 10), the field covers x 10 to 160 and y 10 to 30, the button x 160 to
    // 180 on the same height, and the three slots start at y 30, 50 and 70. The last line closes
    // Member, List, ListBox and ComboBox, so a caller can append another control after the
    // returned text.
    return "ComboBox: { KeyName: COM_Wood Position: 10 10 Size: 200 60\n"
           "  Button: { Position: 150 0 Size: 20 20 }\n"
           "  EditBox: { Position: 0 0 Size: 150 20 " + editBox + " }\n"
           "  ListBox: { Position: 0 20 ListCellNo: 3 ListCellOffset: 20 ListCell: { Size: 180 20 }\n"
           "    List: { Sort: 0 Member: { " + members + " } } } }\n";
}

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine settings, the pointer and the mouse flag are globals shared by all tests, so
        // each test starts by putting them into a known state.
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->InputDeviceKind = 0;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
    void TearDown() override { Panel.ReleaseControls(); }

    CComboBox* Load(const std::string& text)
    {
        // The text takes the way of real data: it is written to a file and parsed by the panel.
        // Null means that no combo box came out of it. Tests fetch the pointer anew after
        // ReleaseControls.
        Panel.Load(WriteFixture(L"ComboBoxFixtures", L"combo.pan", text).c_str());
        return Panel.ComboBox.ElementNum() > 0 ? Panel.ComboBox[0] : nullptr;
    }

    // One frame with a left press at the pointer.
    void Press(CComboBox* combo, const qeFloat2& pointer)
    {
        Input.Cursor.renderPos = pointer;
        Input.Cursor.leftPressed = 1;
        // Update is called on the box directly, without the pass over all panels, so the flag is
        // set by hand for each simulated frame.
        GuiMouseFree = true;
        combo->Update();
        // Left set, the press would count again in the next Update and could toggle the list a
        // second time.
        Input.Cursor.leftPressed = 0;
    }

    CGuiPanel Panel;
};

} // namespace

TEST_F(ComboBoxTest, LoadedBoxShowsItsFirstEntryClosed)
{
    CComboBox* combo = Load(ComboBlock("Oak Ash Yew"));
    ASSERT_NE(nullptr, combo);
    EXPECT_FALSE(combo->Open);
    EXPECT_FALSE(combo->ListBox.Visible);
    EXPECT_EQ(0, combo->ListBox.SelectedIndex);
    EXPECT_EQ(3, combo->ListBox.RowCount);
    EXPECT_STREQ(L"Oak", combo->EditBox.EditText);
    // The cell is 180 wide, so 3 units are added for the bar. The height below is 3 slots of 20.
    EXPECT_FLOAT_EQ(183.0f, combo->ListBox.Size.x) << "the list leaves room for its scroll bar";
    EXPECT_FLOAT_EQ(60.0f, combo->ListBox.Size.y);
    EXPECT_FLOAT_EQ(30.0f, combo->ListBox.ScreenPosition.y) << "parts keep their offset from the box";
    EXPECT_FLOAT_EQ(160.0f, combo->Button.ScreenPosition.x);
    EXPECT_EQ(combo, Panel.GetComboBox(L"COM_Wood"));

    // Load hands back entry 0, so the first box is released for that entry to be the newly loaded
    // one.
    Panel.ReleaseControls();
    combo = Load(ComboBlock("", "Text: { Text: Pick }"));
    ASSERT_NE(nullptr, combo);
    EXPECT_STREQ(L"Pick", combo->EditBox.EditText) << "no entries: the field keeps its own text";
}

TEST_F(ComboBoxTest, ButtonOpensAndARowClosesWithItsText)
{
    CComboBox*     combo = Load(ComboBlock("Oak Ash Yew"));
    const qeFloat2 button(175.0f, 15.0f);
    // y 75 falls in the third slot, 70 to 90, which is index 2 and the entry Yew.
    const qeFloat2 row2(50.0f, 75.0f);   // slots at y 30, 50, 70

    Press(combo, button);
    EXPECT_TRUE(combo->Open);
    EXPECT_TRUE(combo->OpenedThisFrame);
    EXPECT_TRUE(combo->ListBox.Visible);
    EXPECT_FALSE(combo->SelectionChanged);

    Press(combo, row2);
    EXPECT_FALSE(combo->Open) << "a click on a row closes the list";
    EXPECT_FALSE(combo->ListBox.Visible);
    EXPECT_TRUE(combo->SelectionChanged);
    EXPECT_EQ(2, combo->ListBox.SelectedIndex);
    EXPECT_STREQ(L"Yew", combo->EditBox.EditText);
    EXPECT_FALSE(combo->ListBox.Clicked) << "the list's flags are handed on once";

    // (0, 0) lies outside every part and nothing is pressed, so this update has no new choice to
    // report and must reset the flag by itself.
    Input.Cursor.renderPos = qeFloat2(0.0f, 0.0f);
    combo->Update();
    EXPECT_FALSE(combo->SelectionChanged) << "for one frame only";

    Press(combo, button);
    EXPECT_TRUE(combo->Open);
    Press(combo, button);
    EXPECT_FALSE(combo->Open) << "the button closes an open list";
    EXPECT_FALSE(combo->SelectionChanged);
    EXPECT_STREQ(L"Yew", combo->EditBox.EditText);

    combo->Button.Disabled = true;
    Press(combo, button);
    EXPECT_FALSE(combo->Open) << "a blocked button opens nothing";
}

TEST_F(ComboBoxTest, FieldClickOpensAndThePartsFollowTheBox)
{
    CComboBox* combo = Load(ComboBlock("Oak Ash Yew", "Sprite: { SourceRect: 0 8 0 8 } Text: { } Sprite: { SourceRect: 0 8 0 8 }"));
    ASSERT_NE(nullptr, combo);
    const qeFloat2 field(50.0f, 15.0f);
    Press(combo, field);
    EXPECT_TRUE(combo->Open) << "a click on the field opens the list";
    Press(combo, field);
    EXPECT_FALSE(combo->Open) << "and closes it again";

    // Position is relative to the panel, so the button lands at 20 + 150 = 170. Moving the panel
    // by 100 then changes only the screen positions: 170 + 100 = 270 for the button, 20 + 100 =
    // 120 for the field and the list.
    combo->SetPosition(qeFloat2(20.0f, 10.0f));
    EXPECT_FLOAT_EQ(170.0f, combo->Button.Position.x);
    EXPECT_FLOAT_EQ(20.0f, combo->EditBox.Position.x);
    EXPECT_FLOAT_EQ(20.0f, combo->ListBox.Position.x);
    Panel.UpdateControlPositions(qeFloat2(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(270.0f, combo->Button.ScreenPosition.x) << "every part follows the panel";
    EXPECT_FLOAT_EQ(120.0f, combo->EditBox.ScreenPosition.x);
    EXPECT_FLOAT_EQ(120.0f, combo->ListBox.ScreenPosition.x);
    EXPECT_FLOAT_EQ(120.0f, combo->ScreenPosition.x);
}

TEST_F(ComboBoxTest, ChosenEntryByCode)
{
    CComboBox* combo = Load(ComboBlock("Oak Ash Yew"));
    struct Case {
        int32_t      Index, Selected;
        const wchar_t* Shown;
    };
    // An index past the last entry or below zero ends as -1 with an empty field. The last case
    // shows that a valid index works again after that.
    for (const Case& c : { Case{ 1, 1, L"Ash" }, Case{ 5, -1, L"" }, Case{ -1, -1, L"" }, Case{ 0, 0, L"Oak" } }) {
        combo->SetSelectedIndex(c.Index);
        EXPECT_EQ(c.Selected, combo->ListBox.SelectedIndex) << c.Index;
        EXPECT_STREQ(c.Shown, combo->EditBox.EditText) << c.Index;
        EXPECT_FALSE(combo->SelectionChanged) << c.Index;
    }
    combo->Clear();
    combo->AddRow(L"Elm");
    combo->SetSelectedIndex(0);
    EXPECT_STREQ(L"Elm", combo->EditBox.EditText);
}

TEST_F(ComboBoxTest, OpenListIsUpdatedFirstAndShutsOutItsPanel)
{
    // A button that lies under the open list (at the list's second slot).
    Panel.Load(WriteFixture(L"ComboBoxFixtures", L"panel.pan",
                            ComboBlock("Oak Ash Yew") + "Button: { KeyName: BTN_Under Position: 10 50 Size: 100 20 }\n")
                   .c_str());
    ASSERT_EQ(1u, Panel.ComboBox.ElementNum());
    CComboBox* combo = Panel.ComboBox[0];
    // The id is the index the panel is about to get, so it has to be read before the panel is
    // added to the table.
    Panel.PanelId = (int32_t)PanelTable.ElementNum();
    PanelTable.Add(&Panel);
    PanelDrawOrder.Add(new int32_t(Panel.PanelId));
    Panel.Visible = true;
    // The state of a list opened in an earlier frame is set by hand, so that the click below is
    // the first one the panel pass sees.
    combo->Open = true;
    combo->ListBox.Visible = true;
    combo->OpenLastFrame = true;

    // The point lies in the second slot, y 50 to 70, and also in the button, x 10 to 110 and y 50
    // to 70. Either control could take it, so the result shows which one comes first.
    Input.Cursor.renderPos = qeFloat2(50.0f, 55.0f);
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    Input.Cursor.leftPressed = 0;
    EXPECT_FALSE(Panel.GetButton(L"BTN_Under")->Hovered) << "the open list covers the button";
    EXPECT_EQ(1, combo->ListBox.SelectedIndex) << "the list took the click";
    EXPECT_STREQ(L"Ash", combo->EditBox.EditText);
    EXPECT_FALSE(combo->Open);

    // The draw order holds ids made with new, which are deleted here. The panel is a member of the
    // fixture, so the table must only drop its pointer and not delete it.
    PanelDrawOrder.DeleteAllPointers();
    PanelTable.ClearPointers();
}

// At a GUI scale other than 1 the open list sees the pointer in GUI units as the other
// controls do: a click on the screen where its second row is drawn chooses that row.
TEST_F(ComboBoxTest, AtAnotherGuiScaleTheOpenListTakesTheClickOnItsRow)
{
    Panel.Load(WriteFixture(L"ComboBoxFixtures", L"scaled.pan", ComboBlock("Oak Ash Yew")).c_str());
    ASSERT_EQ(1u, Panel.ComboBox.ElementNum());
    CComboBox* combo = Panel.ComboBox[0];
    Panel.PanelId = (int32_t)PanelTable.ElementNum();
    PanelTable.Add(&Panel);
    PanelDrawOrder.Add(new int32_t(Panel.PanelId));
    Panel.Visible = true;
    struct Case {
        float   Scale;
        int32_t Row;
    };
    // At 1.5 the screen point is (75, 82.5); read without unscaling, its y would fall in the third
    // slot, 70 to 90. At 0.5 it is (25, 27.5), which would be above the list, in the field. Only a
    // pointer divided by the scale gives row 1 each time.
    for (const Case& c : { Case{ 1.0f, 1 }, Case{ 0.5f, 1 }, Case{ 1.5f, 1 } }) {
        QEngine->GuiScaling = c.Scale != 1.0f;
        QEngine->GuiScaleX = QEngine->GuiScaleY = c.Scale;
        // Without this reset, the row chosen in the round before would satisfy the check even if
        // the click were missed.
        combo->ListBox.SelectedIndex = -1;
        combo->Open = true;
        combo->ListBox.Visible = true;
        combo->OpenLastFrame = true;
        // The second row lies at GUI (50, 55); the screen has it at that times the scale.
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = qeFloat2(50.0f * c.Scale, 55.0f * c.Scale);
        Input.Cursor.leftPressed = 1;
        UpdateGuiPanels();
        Input.Cursor.leftPressed = 0;
        EXPECT_EQ(c.Row, combo->ListBox.SelectedIndex) << "scale " << c.Scale;
        EXPECT_FLOAT_EQ(55.0f * c.Scale, Input.Cursor.renderPos.y) << "the pointer is given back unscaled";
    }
    // These settings outlive the test, so the scale is put back for the tests that follow.
    QEngine->GuiScaling = false;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    PanelDrawOrder.DeleteAllPointers();
    PanelTable.ClearPointers();
}

TEST(ComboBoxDraw, OpenListLiesOverLaterControls)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    CreateDirectoryW(L"ComboBoxFixtures", nullptr);
    // The bytes are alpha, blue, green and red from the highest to the lowest.
    const uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u, black = 0xFF000000u;
    WriteFileBytes(L"ComboBoxFixtures\\Red.dds", SolidDds(8, red));
    WriteFileBytes(L"ComboBoxFixtures\\Blue.dds", SolidDds(8, blue));
    // The list's rows are red squares at (8, 24) and (8, 40); a blue holder made after the
    // combo box covers the same place: it draws later, yet an open list comes last.
    CGuiPanel panel;
    // The red 8 x 8 texture at scale 2 fills 16 x 16 for each row, at y 24 to 40 and 40 to 56. The
    // blue one at scale 2 by 4 fills 16 x 32 from (8, 24), which hides both rows exactly when it
    // is drawn last.
    panel.Load(WriteFixture(L"ComboBoxFixtures", L"draw.pan",
                            "Size: 64 64\n"
                            "ComboBox: { Position: 8 8 Size: 49 32\n"
                            "  ListBox: { Position: 0 16 ListCellNo: 2 ListCellOffset: 16 ListCell: { Size: 32 16\n"
                            "    StaticSprite: { Texture: ComboBoxFixtures\\Red.dds SourceRect: 0 8 0 8 Scale: 2 2 } }\n"
                            "    List: { Sort: 0 Member: { Oak Ash } } } }\n"
                            "SpriteHolder: { Position: 8 24 Sprite: { Texture: ComboBoxFixtures\\Blue.dds "
                            "SourceRect: 0 8 0 8 Scale: 2 4 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.ComboBox.ElementNum());
    CComboBox* combo = panel.ComboBox[0];

    TestRenderTarget target(side);
    ASSERT_NE(nullptr, target.Texture);
    for (bool open : { false, true }) {
        combo->Open = open;
        combo->ListBox.Visible = open;
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        // A pixel is found at y * side + x: (15, 30) is in the first row, (15, 46) in the second,
        // and (60, 60) is outside both sprites.
        EXPECT_EQ(open ? red : blue, pixels[30 * side + 15]) << "first row, open " << open;
        EXPECT_EQ(open ? red : blue, pixels[46 * side + 15]) << "second row, open " << open;
        EXPECT_EQ(black, pixels[60 * side + 60]) << "outside, open " << open;
    }
    // This test has no fixture to release the controls for it.
    panel.ReleaseControls();
}

TEST_F(ComboBoxTest, ActiveWhileThePointerIsOverTheButtonOrTheOpenList)
{
    CComboBox* combo = Load(ComboBlock("Oak Ash Yew"));
    ASSERT_NE(nullptr, combo);
    struct Case {
        const char* What;
        bool        Open;
        qeFloat2    Pointer;
        bool        Active;
    };
    const Case cases[] = {
        { "over the button, closed", false, qeFloat2(175.0f, 15.0f), true },
        { "over the button, open", true, qeFloat2(175.0f, 15.0f), true },
        { "over a row of the open list", true, qeFloat2(50.0f, 55.0f), true },
        { "where the list would be, closed", false, qeFloat2(50.0f, 55.0f), false },
        { "beside the box", true, qeFloat2(400.0f, 300.0f), false },
        { "over the field only", false, qeFloat2(50.0f, 15.0f), false },
    };
    for (const Case& c : cases) {
        // A press on the button toggles the list, so it is sent only when the state left by the
        // previous case differs from the wanted one. The order of the cases therefore matters only
        // for how many presses are made.
        if (combo->Open != c.Open) {
            Press(combo, qeFloat2(175.0f, 15.0f));
        }
        ASSERT_EQ(c.Open, combo->Open) << c.What;
        Input.Cursor.renderPos = c.Pointer;
        GuiMouseFree = true;
        combo->Update();
        EXPECT_EQ(c.Open, combo->Open) << c.What << ": hovering changes nothing";
        EXPECT_EQ(c.Active, combo->IsActive()) << c.What;
    }
}

// A selection the list reports while it is closed (game code moved it) is copied into the
// field on the next update; on the frame the list opens the field shows the first entry.
TEST_F(ComboBoxTest, ASelectionReportedByTheClosedListReachesTheField)
{
    struct Case {
        const char* What;
        bool        OpenIt;
        const wChar* Shown;
    };
    const Case cases[] = {
        { "the list stays closed", false, L"Yew" },
        { "the list opens in the same frame", true, L"Oak" },
    };
    for (const Case& c : cases) {
        CComboBox* combo = Load(ComboBlock("Oak Ash Yew"));
        ASSERT_NE(nullptr, combo);
        // This moves the list to index 2 without going through the combo box, so the field still
        // shows Oak until the next Update.
        combo->ListBox.SelectLastRow();
        ASSERT_TRUE(combo->ListBox.SelectionChanged);
        if (c.OpenIt) {
            Press(combo, qeFloat2(175.0f, 15.0f));
        } else {
            // The pointer is far from the box, so the text can change only through the selection
            // the list has reported.
            Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
            combo->Update();
        }
        EXPECT_EQ(c.OpenIt, combo->OpenedThisFrame) << c.What;
        EXPECT_TRUE(combo->SelectionChanged) << c.What;
        EXPECT_STREQ(c.Shown, combo->EditBox.EditText) << c.What;
        EXPECT_FALSE(combo->ListBox.SelectionChanged) << c.What << ": handed on once";
        Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
        combo->Update();
        EXPECT_FALSE(combo->SelectionChanged) << c.What << ": for one frame";
        // Each case needs a freshly loaded box, with the first entry selected and the list closed.
        Panel.ReleaseControls();
    }
}
