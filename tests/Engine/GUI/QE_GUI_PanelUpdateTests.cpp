// The per-frame panel update: mouse ownership from the top panel down, the modal rule,
// radio groups, click-script release, edit focus and the visible-panel count.
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "GuiFixtures.h"

#include <gtest/gtest.h>

namespace {

// Each test here writes its panel texts to disk, loads them through a panel list and shows them.
// It then sets the cursor by hand and lets UpdateGuiPanels do the work of one frame. Results are
// read back from the controls in PanelTable and from globals such as GuiMouseFree, MouseWheelFree
// and FocusedEditBox. Since that state is global, the fixture prepares it before each test and
// releases it afterwards. Loading must come before showing, and the pointer must be set before the
// update that is to see it.
const wchar_t* const Folder = L"PanelUpdateFixtures";

// A panel with one active sprite holder covering (0, 0) to (200, 200).
const char* const HolderPanel =
    "SpriteHolder: { KeyName: SPR_Area Size: 200 200 Sprite: { SourceRect: 0 200 0 200 } }\n";

class PanelUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->FrameDelta = 0.016f;
        // The starting kind for the tests; the click-script test overrides it case by case.
        QEngine->ApplicationKind = APPLICATION_GAME;
        // A fresh cursor has no button flag set, so a press or release from an earlier test cannot
        // count as a click.
        Input.Cursor = MouseCursor{};
    }
    void TearDown() override
    {
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    // One panel per text, ids in order.
    void LoadPanels(const std::vector<std::string>& texts)
    {
        std::string list;
        for (size_t i = 0; i < texts.size(); i++) {
            // The position in texts becomes the panel id: the second text goes to panel1.pan and
            // is found at PanelTable[1].
            std::wstring name = L"panel" + std::to_wstring(i) + L".pan";
            // Copying the wide name character by character into a narrow string works because the
            // names hold plain ASCII letters and digits.
            list += "PanelUpdateFixtures\\" + std::string(name.begin(), name.end()) + "\n";
            WriteFixture(Folder, name, texts[i]);
        }
        // The list comes last because it names the panel files, which must be on disk when it is
        // loaded.
        LoadPanelList(WriteFixture(Folder, L"Panels.pan", list).c_str());
    }
    // Needs a loaded panel with at least one sprite holder; the tests give it panels built from
    // HolderPanel.
    CSpriteHolder* Holder(int32_t id) { return PanelTable[(uint32_t)id]->SpriteHolder[0]; }
};

} // namespace

TEST_F(PanelUpdateTest, UpperPanelTakesTheMouseFromTheOneBelow)
{
    // Both holders cover the same area, so only the order of the panels can decide who gets the
    // mouse.
    LoadPanels({ HolderPanel, HolderPanel });
    ShowPanel(0);
    ShowPanel(1);
    Input.Cursor.renderPos = qeFloat2(50, 50);
    // For a sprite holder a release over it is enough for Clicked; no press frame comes before it,
    // unlike the radio button test below.
    Input.Cursor.leftReleased = 1;
    UpdateGuiPanels();
    EXPECT_TRUE(Holder(1)->MouseOver);
    EXPECT_TRUE(Holder(1)->Clicked);
    EXPECT_FALSE(Holder(0)->MouseOver);
    EXPECT_FALSE(Holder(0)->Clicked);
    EXPECT_FALSE(GuiMouseFree);
    EXPECT_EQ(2, QEngine->VisiblePanelCount);

    Input.Cursor.renderPos = qeFloat2(500, 500);              // over nothing
    UpdateGuiPanels();
    EXPECT_TRUE(GuiMouseFree);
    EXPECT_FALSE(Holder(1)->MouseOver);
}

TEST_F(PanelUpdateTest, TranslucentControlLeavesTheMouseToThePanelBelow)
{
    // PanelTranslucent stands outside the holder's braces, so it is a key of the panel and not of
    // the control.
    LoadPanels({ HolderPanel, std::string(HolderPanel) + "PanelTranslucent: 1\n" });
    ShowPanel(0);
    ShowPanel(1);
    Input.Cursor.renderPos = qeFloat2(50, 50);
    UpdateGuiPanels();
    EXPECT_TRUE(Holder(1)->MouseOver);
    EXPECT_TRUE(Holder(0)->MouseOver);
    // Letting the mouse through to the panel below does not make it free for the world behind the
    // GUI.
    EXPECT_FALSE(GuiMouseFree);
}

TEST_F(PanelUpdateTest, ModalPanelTakesTheMouseFromEveryOtherPanel)
{
    // WindowStyle 1 makes panel 1 modal. It sits in the middle, so the test has one ordinary panel
    // below it and one above.
    LoadPanels({ HolderPanel, std::string("WindowStyle: 1\n") + HolderPanel, HolderPanel });
    ShowPanel(0);
    ShowPanel(1);
    ShowPanel(2);
    Input.Cursor.renderPos = qeFloat2(500, 500);              // over no control
    UpdateGuiPanels();
    EXPECT_FALSE(GuiMouseFree);                               // the lowest panel is not the modal one

    Input.Cursor.renderPos = qeFloat2(50, 50);
    UpdateGuiPanels();
    EXPECT_FALSE(Holder(2)->MouseOver);                       // above the modal panel, yet shut out
    EXPECT_TRUE(Holder(1)->MouseOver);
    EXPECT_FALSE(Holder(0)->MouseOver);

    // Panel 2 is still visible above the modal one, so the changed answer at the same empty point
    // comes from hiding the panel below.
    HidePanel(0);                                             // the modal panel is now the lowest
    Input.Cursor.renderPos = qeFloat2(500, 500);
    UpdateGuiPanels();
    EXPECT_TRUE(GuiMouseFree);
}

TEST_F(PanelUpdateTest, OpenComboBoxShutsOutTheControlsOfItsPanel)
{
    LoadPanels({ std::string(HolderPanel) + "ComboBox: { KeyName: COM_A }\n" });
    ShowPanel(0);
    // The list is opened by setting the flag directly, and the pointer at (50, 50) is inside the
    // holder, which would take it if the list were closed.
    PanelTable[0]->ComboBox[0]->Open = 1;
    Input.Cursor.renderPos = qeFloat2(50, 50);
    UpdateGuiPanels();
    EXPECT_FALSE(Holder(0)->MouseOver);
    EXPECT_FALSE(GuiMouseFree);
}

// The wheel is free for the camera only while nothing under the mouse takes it: a list
// (which scrolls with the wheel), an open combo list or any opaque control.
TEST_F(PanelUpdateTest, TheWheelIsFreeOnlyWhereNoControlTakesIt)
{
    // The list covers (10, 20) to (210, 100). The third case points at (50, 150), below the list
    // but inside the holder, so there the holder alone takes the wheel.
    LoadPanels({ "ListBox: { KeyName: LSB_A Position: 10 20 Size: 200 80 ListCellNo: 4 ListCellOffset: 20 }\n",
                 std::string(HolderPanel) + "ComboBox: { KeyName: COM_A }\n" });
    const struct {
        const char* What;
        bool        ComboShown, ComboOpen;
        float       X, Y;
        bool        WheelFree;
    } cases[] = {
        { "over the list", false, false, 60, 50, false },
        { "beside the list", false, false, 600, 500, true },
        { "over the holder", true, false, 50, 150, false },
        { "open combo list, pointer far away", true, true, 600, 500, false },
    };
    for (const auto& c : cases) {
        // The passes share the same two panels, so each one sets visibility and the combo state
        // anew and inherits nothing from the case before.
        ShowPanel(0);
        if (c.ComboShown) {
            ShowPanel(1);
        } else {
            HidePanel(1);
        }
        PanelTable[1]->ComboBox[0]->Open = c.ComboOpen ? 1 : 0;
        Input.Cursor.renderPos = qeFloat2(c.X, c.Y);
        // Seeded with the opposite of the expected answer, so the check fails if the update leaves
        // the flag untouched.
        MouseWheelFree = !c.WheelFree;
        UpdateGuiPanels();
        EXPECT_EQ(c.WheelFree, MouseWheelFree) << c.What;
        GuiMouseFree = true;                   // a later reset does not change the frame's answer
        EXPECT_EQ(c.WheelFree, MouseWheelFree) << c.What;
    }
}

TEST_F(PanelUpdateTest, ClickedRadioButtonUnchecksItsGroupOnly)
{
    LoadPanels({ "RadioButton: { KeyName: RBT_A Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
                 "RadioButton: { KeyName: RBT_B Position: 30 0 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
                 "RadioButton: { KeyName: RBT_C Position: 60 0 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n"
                 "RadioButton: { KeyName: RBT_D Position: 90 0 Size: 20 20 Button: { Position: 0 0 Size: 20 20 } }\n" });
    ShowPanel(0);
    CContainer<CRadioButton>& radio = PanelTable[0]->RadioButton;
    // RBT_C and RBT_D move to group 1, while RBT_A and RBT_B stay together in the group they were
    // loaded with.
    radio[2]->GroopIndex = radio[3]->GroopIndex = 1;
    // All four start checked, two in each group, so an uncheck in the clicked group and a wrong
    // one in the other group would both show.
    for (uint32_t i = 0; i < 4; i++) {
        radio[i]->Checked = true;
    }
    Input.Cursor.renderPos = qeFloat2(40, 10);                // clicking RBT_B, already checked: press ...
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    EXPECT_FALSE(radio[1]->Clicked) << "a press alone is no click";
    // The press flag is cleared by hand, as nothing here plays the input system; the button has to
    // remember from the last update that it was pressed.
    Input.Cursor.leftPressed = 0;
    Input.Cursor.leftReleased = 1;                            // ... and release on it
    UpdateGuiPanels();
    Input.Cursor.leftReleased = 0;
    EXPECT_TRUE(radio[1]->Clicked);
    EXPECT_FALSE(radio[1]->Changed) << "it was checked already";
    EXPECT_FALSE(radio[0]->Checked) << "the rest of its group";
    EXPECT_FALSE(radio[0]->Changed) << "unchecking by the group sets no Changed";
    EXPECT_TRUE(radio[1]->Checked);
    EXPECT_TRUE(radio[2]->Checked) << "another group";
    EXPECT_TRUE(radio[3]->Checked);
    // No button flag is set any more, so this frame has to take Clicked back.
    UpdateGuiPanels();
    EXPECT_FALSE(radio[1]->Clicked) << "one frame only";
}

TEST_F(PanelUpdateTest, EditFocusGoesToThePanelWithTheHigherId)
{
    LoadPanels({ "EditBox: { KeyName: EDB_A }\n", "EditBox: { KeyName: EDB_B }\nEditBox: { KeyName: EDB_C }\n" });
    ShowPanel(0);
    ShowPanel(1);
    CEditBox* a = PanelTable[0]->EditBox[0];
    CEditBox* b = PanelTable[1]->EditBox[0];
    CEditBox* c = PanelTable[1]->EditBox[1];
    // Both a and b claim the focus in the same frame, while c has only HasFocus without TookFocus.
    // One box may keep it: b wins by its panel id, and the update clears the flag in a and c.
    a->TookFocus = a->HasFocus = true;
    b->TookFocus = b->HasFocus = true;
    c->HasFocus = true;
    UpdateGuiPanels();
    EXPECT_EQ(1, FocusedEditBox.PanelId);
    EXPECT_EQ(0, FocusedEditBox.Index);
    EXPECT_FALSE(a->HasFocus);
    EXPECT_TRUE(b->HasFocus);
    EXPECT_FALSE(c->HasFocus);
    int32_t panelId = -1;
    EXPECT_TRUE(IsEditBoxFocused(&panelId));
    EXPECT_EQ(1, panelId);

    a->TookFocus = b->TookFocus = false;                      // one-frame flags of the boxes' own update
    // b still had HasFocus after the first update, so that flag alone does not keep the focus once
    // its panel is hidden.
    HidePanel(1);
    UpdateGuiPanels();
    EXPECT_EQ(-1, FocusedEditBox.PanelId);
    EXPECT_FALSE(IsEditBoxFocused(nullptr));
}

TEST_F(PanelUpdateTest, ClickScriptsAreDroppedOnVisibilityChangesOutsideTheGame)
{
    // Only the first panel has a KeyName; that is the whole difference between the NamedAfter and
    // UnnamedAfter columns.
    LoadPanels({ "KeyName: PNL_Named\nButton: { KeyName: BTN_A }\n", "Button: { KeyName: BTN_B }\n" });
    const struct { int Application; int32_t NamedAfter; int32_t UnnamedAfter; } cases[] = {
        { APPLICATION_GAME, 7, 7 },
        { APPLICATION_EDITOR, -1, 7 },
        { APPLICATION_LAUNCHER, -1, 7 },
    };
    for (const auto& c : cases) {
        QEngine->ApplicationKind = c.Application;
        // Set again on each pass, because a case before may have dropped the script and left -1.
        PanelTable[0]->Button[0]->OnButtonClickScriptId = 7;
        PanelTable[1]->Button[0]->OnButtonClickScriptId = 7;
        // Flipping against PreviousVisible makes each pass a visibility change, whether the panel
        // appears or disappears. The update then brings PreviousVisible level, so the next flip is
        // a change again.
        PanelTable[0]->Visible = !PanelTable[0]->PreviousVisible;
        PanelTable[1]->Visible = !PanelTable[1]->PreviousVisible;
        UpdateGuiPanels();
        EXPECT_EQ(c.NamedAfter, PanelTable[0]->Button[0]->OnButtonClickScriptId) << c.Application;
        EXPECT_EQ(c.UnnamedAfter, PanelTable[1]->Button[0]->OnButtonClickScriptId) << c.Application;
        EXPECT_EQ(PanelTable[0]->Visible, PanelTable[0]->PreviousVisible);
    }
}

TEST_F(PanelUpdateTest, ControlsSeeThePointerInGuiUnitsAndItIsPutBackAfterwards)
{
    QEngine->BackBufferWidth = 3840;
    QEngine->BackBufferHeight = 2160;
    QEngine->GuiScaling = 1;
    // With a scale of 2 a pointer at 380 pixels is at 190 GUI units, inside the 200-unit holder;
    // compared unscaled it would miss.
    QEngine->GuiScaleX = QEngine->GuiScaleY = 2.0f;
    LoadPanels({ HolderPanel });
    ShowPanel(0);
    Input.Cursor.renderPos = qeFloat2(380, 380);              // (190, 190) in GUI units: inside
    UpdateGuiPanels();
    EXPECT_TRUE(Holder(0)->MouseOver);
    // The update works on a converted pointer, and the caller must find the pixel value again;
    // otherwise a second update would divide it once more.
    EXPECT_EQ(380.0f, Input.Cursor.renderPos.x);
    Input.Cursor.renderPos = qeFloat2(420, 100);              // (210, 50): outside
    UpdateGuiPanels();
    EXPECT_FALSE(Holder(0)->MouseOver);
}

TEST_F(PanelUpdateTest, HolderEdgesAndHintZones)
{
    LoadPanels({ HolderPanel });
    ShowPanel(0);
    // The edges belong to the outside on all four sides: 0 and 200 miss, while half a unit further
    // in, at (0.5, 199.5), the pointer hits.
    const struct { float X, Y; bool Over; } cases[] = {
        { 0, 50, false }, { 50, 0, false }, { 200, 50, false }, { 50, 200, false }, { 0.5f, 199.5f, true },
    };
    for (const auto& c : cases) {
        Input.Cursor.renderPos = qeFloat2(c.X, c.Y);
        UpdateGuiPanels();
        EXPECT_EQ(c.Over, Holder(0)->MouseOver) << c.X << "," << c.Y;
    }
    // The point (50, 50) is well inside, so only the sprite's Transparent value of 0 can explain
    // the miss below.
    GetSprite(Holder(0)->MainSprite)->Transparent = 0.0f;     // a hint zone never takes the pointer
    Input.Cursor.renderPos = qeFloat2(50, 50);
    UpdateGuiPanels();
    EXPECT_FALSE(Holder(0)->MouseOver);
    EXPECT_TRUE(GuiMouseFree);
}
