// Toolbars: where their children are placed, surplus children, radio groups kept apart
// from the panel's, and a hidden toolbar whose children do not answer the pointer.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests load a panel holding a toolbar and call the toolbar's own Update, so only its children
// react and the panel's other controls stay passive. No render device is needed: places, checked
// states and log lines are all that is read.
class ToolBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
    void TearDown() override { Panel.ReleaseControls(); }
    // Releasing first lets a test load again without keeping controls of the earlier text.
    // Pointers taken from the panel before the call are no longer valid.
    void Load(const std::string& text)
    {
        Panel.ReleaseControls();
        Panel.Load(WriteFixture(L"ToolBarFixtures", L"bar.pan", text).c_str());
    }
    // One press and one release at the point, each a frame of the toolbar.
    void Click(CToolBar* bar, const qeFloat2& at)
    {
        Input.Cursor.renderPos = at;
        Input.Cursor.leftPressed = 1;
        // A control that answers may take the mouse, so it is freed before each of the two frames;
        // otherwise the release could find it taken. A test that reads GuiMouseFree after a click
        // therefore sees the result of the release frame alone.
        GuiMouseFree = true;
        bar->Update();
        Input.Cursor.leftPressed = 0;
        Input.Cursor.leftReleased = 1;
        GuiMouseFree = true;
        bar->Update();
        // Both button flags are down again at the end, so a second Click starts from a clean
        // press.
        Input.Cursor.leftReleased = 0;
    }
    CGuiPanel Panel;
};

// The toolbar stands at 100, 50, away from the origin, so that a child placed relative to it can
// be told from one placed relative to the panel. No radio button names a group, so all three, the
// panel's included, share group 0.
const char* const Bar =
    "ToolBar: TLB_A { KeyName: TLB_A Position: 100 50 Size: 200 30\n"
    "  Button: { Position: 10 0 Size: 20 20 }\n"
    "  RadioButton: { KeyName: RBT_1 Position: 10 100 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
    "  RadioButton: { KeyName: RBT_2 Position: 40 100 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
    "  CheckBox: { KeyName: CHB_1 Position: 10 0 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
    "}\n"
    "RadioButton: { KeyName: RBT_Panel Position: 300 300 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n";

} // namespace

TEST_F(ToolBarTest, ButtonsFollowTheToolbarAndTheOtherChildrenThePanel)
{
    Load(Bar);
    ASSERT_EQ(1u, Panel.ToolBar.ElementNum());
    CToolBar* bar = Panel.ToolBar[0];
    EXPECT_EQ(1, bar->ToolButtonCount);
    EXPECT_EQ(2, bar->ToolRadioCount);
    EXPECT_EQ(1, bar->ToolCheckBoxCount);
    // The button's 10, 0 is added to the toolbar's 100, 50, which gives 110, 50. The check box,
    // written with the same 10, 0, stays at x = 10.
    EXPECT_FLOAT_EQ(110.0f, bar->ToolButtons[0].Position.x) << "a button is placed in the toolbar";
    EXPECT_FLOAT_EQ(50.0f, bar->ToolButtons[0].Position.y);
    EXPECT_FLOAT_EQ(10.0f, bar->ToolCheckBoxes[0].Position.x) << "a check box keeps its place in the panel";
    EXPECT_FLOAT_EQ(10.0f, bar->ToolCheckBoxes[0].ScreenPosition.x) << "and gets a screen place";
    EXPECT_FLOAT_EQ(40.0f, bar->ToolRadioButtons[1].Button.ScreenPosition.x) << "so do the radio buttons' buttons";
    EXPECT_EQ(0u, Panel.CheckBox.ElementNum()) << "children are not in the panel's lists";
}

TEST_F(ToolBarTest, RadioGroupsStayInsideTheToolbar)
{
    Load(Bar);
    CToolBar*     bar = Panel.ToolBar[0];
    CRadioButton* panelRadio = Panel.RadioButton[0];
    // One button of each list is checked by hand, so the click has something to uncheck in the
    // toolbar and something to leave alone in the panel.
    panelRadio->Checked = true;
    bar->ToolRadioButtons[0].Checked = true;
    // The second radio button covers 40 to 60 by 100 to 120 in panel coordinates, and the point is
    // its centre.
    Click(bar, qeFloat2(50.0f, 110.0f));
    EXPECT_TRUE(bar->ToolRadioButtons[1].Checked);
    EXPECT_FALSE(bar->ToolRadioButtons[0].Checked) << "same group inside the toolbar";
    EXPECT_TRUE(panelRadio->Checked) << "the panel's radio button of group 0 is not touched";
    // The centre of the check box at 10, 0. With the toolbar's offset added it would lie at 120,
    // 60 and this click would miss.
    Click(bar, qeFloat2(20.0f, 10.0f));
    EXPECT_TRUE(bar->ToolCheckBoxes[0].Checked) << "the check box answers where it is drawn";
}

TEST_F(ToolBarTest, HiddenToolbarDoesNotAnswerThePointer)
{
    Load(Bar);
    CToolBar* bar = Panel.ToolBar[0];
    bar->SetVisible(false);
    // The same point checks the box while the toolbar is shown, so hiding it is the only
    // difference.
    Click(bar, qeFloat2(20.0f, 10.0f));
    EXPECT_FALSE(bar->ToolCheckBoxes[0].Checked);
    EXPECT_TRUE(GuiMouseFree);
}

TEST_F(ToolBarTest, ChildrenPastTheirSlotsAreReportedAndDropped)
{
    std::string text = "ToolBar: { KeyName: TLB_Full\n";
    // Two children too many of each kind: 18 buttons and 18 check boxes for 16 slots, then 10
    // radio buttons for 8.
    for (int i = 0; i < 18; i++) text += "  Button: { Size: 4 4 } CheckBox: { Size: 4 4 }\n";
    for (int i = 0; i < 10; i++) text += "  RadioButton: { Size: 4 4 }\n";
    // A surplus child has to be read to its closing brace. If the reader stopped earlier, the
    // braces would no longer match and this holder would not end up in the panel's own list.
    text += "}\nSpriteHolder: { KeyName: SPR_After }\n";
    LogCapture log;
    Load(text);
    ASSERT_EQ(1u, Panel.ToolBar.ElementNum());
    const CToolBar* bar = Panel.ToolBar[0];
    EXPECT_EQ(16, bar->ToolButtonCount);
    EXPECT_EQ(16, bar->ToolCheckBoxCount);
    EXPECT_EQ(8, bar->ToolRadioCount);
    EXPECT_TRUE(log.Contains("Warning! CToolBar <TLB_Full> more than 16 buttons, Button: skipped"));
    EXPECT_TRUE(log.Contains("Warning! CToolBar <TLB_Full> more than 8 radio buttons, RadioButton: skipped"));
    EXPECT_TRUE(log.Contains("Warning! CToolBar <TLB_Full> more than 16 check boxes, CheckBox: skipped"));
    ASSERT_EQ(1u, Panel.SpriteHolder.ElementNum()) << "the control after the toolbar is read as its own";
}

// A dropped child holds no sprite: after the panel is released, the sprites in use are
// those of before, whatever the surplus children made (pictures and a text each).
TEST_F(ToolBarTest, DroppedChildrenGiveTheirSpritesBack)
{
    // Counts the entries in use, not the length of the table, as a released sprite may leave its
    // slot behind.
    auto inUse = [] {
        uint32_t n = 0;
        for (uint32_t i = 0; i < SpriteTable.ElementNum(); i++) {
            n += SpriteTable[i]->InUse ? 1 : 0;
        }
        return n;
    };
    const std::string child = "Sprite: { } Sprite: { } Text: { Text: x }";
    std::string text = "ToolBar: { KeyName: TLB_Full\n";
    // Twenty of each kind leave 4 buttons, 4 check boxes and 12 radio buttons over.
    for (int i = 0; i < 20; i++) {
        text += "  Button: { Size: 4 4 " + child + " } CheckBox: { Size: 4 4 Button: { " + child + " } }\n";
        // In check boxes and radio buttons the pictures and the text belong to the inner button,
        // so dropping one has to release a nested control too.
        text += "  RadioButton: { Size: 4 4 Button: { " + child + " } }\n";
    }
    text += "}\n";
    Panel.ReleaseControls();
    // The baseline is taken with the panel empty, so both counts see the same state apart from the
    // toolbar's load and release.
    const uint32_t before = inUse();
    LogCapture log;
    Load(text);
    // Makes sure that the slots did fill up; without surplus children the comparison below would
    // pass for the wrong reason.
    ASSERT_EQ(16, Panel.ToolBar[0]->ToolButtonCount);
    Panel.ReleaseControls();
    EXPECT_EQ(before, inUse()) << "sprites of dropped children are still held";
}
