// Combo boxes: the loaded box shows its first entry closed, the button opens the list, a
// row closes it and is shown, the chosen entry set by code, the list's size, and the
// open list drawn over the panel's other controls and shutting them out of the pointer.
#include "Engine/GUI/QE_GUI_ComboBox.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Input.h"
#include "Support/GuiFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A combo box at (10, 10): an opening button at (150, 0) of 20 x 20, a list of three
// slots of 20 below the field, and the entries given.
std::string ComboBlock(const std::string& members, const std::string& editBox = "")
{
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
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->InputDeviceKind = 0;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
    void TearDown() override { Panel.ReleaseControls(); }

    CComboBox* Load(const std::string& text)
    {
        Panel.Load(WriteFixture(L"ComboBoxFixtures", L"combo.pan", text).c_str());
        return Panel.ComboBox.ElementNum() > 0 ? Panel.ComboBox[0] : nullptr;
    }

    // One frame with a left press at the pointer.
    void Press(CComboBox* combo, const qeFloat2& pointer)
    {
        Input.Cursor.renderPos = pointer;
        Input.Cursor.leftPressed = 1;
        GuiMouseFree = true;
        combo->Update();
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
    EXPECT_FLOAT_EQ(183.0f, combo->ListBox.Size.x) << "the list leaves room for its scroll bar";
    EXPECT_FLOAT_EQ(60.0f, combo->ListBox.Size.y);
    EXPECT_FLOAT_EQ(30.0f, combo->ListBox.ScreenPosition.y) << "parts keep their offset from the box";
    EXPECT_FLOAT_EQ(160.0f, combo->Button.ScreenPosition.x);
    EXPECT_EQ(combo, Panel.GetComboBox(L"COM_Wood"));

    Panel.ReleaseControls();
    combo = Load(ComboBlock("", "Text: { Text: Pick }"));
    ASSERT_NE(nullptr, combo);
    EXPECT_STREQ(L"Pick", combo->EditBox.EditText) << "no entries: the field keeps its own text";
}

TEST_F(ComboBoxTest, ButtonOpensAndARowClosesWithItsText)
{
    CComboBox*     combo = Load(ComboBlock("Oak Ash Yew"));
    const qeFloat2 button(175.0f, 15.0f);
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

TEST_F(ComboBoxTest, ChosenEntryByCode)
{
    CComboBox* combo = Load(ComboBlock("Oak Ash Yew"));
    struct Case {
        int32_t      Index, Selected;
        const wchar_t* Shown;
    };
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
    Panel.PanelId = (int32_t)PanelTable.ElementNum();
    PanelTable.Add(&Panel);
    PanelDrawOrder.Add(new int32_t(Panel.PanelId));
    Panel.Visible = true;
    combo->Open = true;
    combo->ListBox.Visible = true;
    combo->OpenLastFrame = true;

    Input.Cursor.renderPos = qeFloat2(50.0f, 55.0f);
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    Input.Cursor.leftPressed = 0;
    EXPECT_FALSE(Panel.GetButton(L"BTN_Under")->Hovered) << "the open list covers the button";
    EXPECT_EQ(1, combo->ListBox.SelectedIndex) << "the list took the click";
    EXPECT_STREQ(L"Ash", combo->EditBox.EditText);
    EXPECT_FALSE(combo->Open);

    PanelDrawOrder.DeleteAllPointers();
    PanelTable.ClearPointers();
}
