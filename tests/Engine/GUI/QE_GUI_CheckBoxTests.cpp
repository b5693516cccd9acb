// Check boxes: the looks of each rule for checked, unchecked and hovered boxes, toggles
// over frames, a box without a button, the strip across the button, the pointer, and the
// box drawn checked and unchecked.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The comma expression is there to run the registration during static initialisation; the constant
// itself just holds true.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Check box test", true), true);

// Initialisers of one file run from top to bottom, so this follows the device's registration.
// googletest tears its environments down in reverse order, which lets the later one go first.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

// Makes a sprite with no texture, enough for tests of visibility and layout. The rectangle is
// left, right, top, bottom, so its width is the second value.
int32_t MakeSprite(float width)
{
    const int32_t id = CreateSprite();
    GetSprite(id)->Init();
    GetSprite(id)->SourceRect = qeFloat4(0.0f, width, 0.0f, 8.0f);
    return id;
}

// A box at (10, 10), 40 x 20, with own and button entries of 8 pixels.
void MakeBox(CCheckBox& box, int ownEntries, int buttonEntries)
{
    // The lists hold pointers to heap integers, and Add gives the new pointer back, so the sprite
    // id is written through it.
    for (int i = 0; i < ownEntries; i++) *box.Sprites.Add(new int32_t) = MakeSprite(8.0f);
    for (int i = 0; i < buttonEntries; i++) *box.Button.SpriteIds.Add(new int32_t) = MakeSprite(8.0f);
    box.SpriteCount = ownEntries;
    // Marks the box as having a button. No loader runs here, so without this the button entries
    // added above would not stand for a given button.
    box.ButtonSet = true;
    // Both positions are set because nothing here works out the screen position from the panel's.
    box.Position = box.ScreenPosition = qeFloat2(10.0f, 10.0f);
    box.Size = qeFloat2(40.0f, 20.0f);
}

// Writes the visible flags as one digit per entry in list order, so "1011" means that entry 1
// alone is hidden. A failed check then prints the whole look at once.
std::string Looks(const CContainer<int32_t>& list)
{
    std::string looks;
    for (uint32_t i = 0; i < list.ElementNum(); i++) looks += GetSprite(*list[i])->Visible ? '1' : '0';
    return looks;
}

// The box's own sprites and its button's are released separately. The button's ids have to be read
// before the lists are emptied, or the sprites behind them could no longer be found.
void ReleaseBox(CCheckBox& box)
{
    box.ReleaseSprites();
    for (uint32_t i = 0; i < box.Button.SpriteIds.ElementNum(); i++) ReleaseSprite(GetSprite(*box.Button.SpriteIds[i]));
    box.Button.EmptySpriteLists();
}

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
};

} // namespace

TEST_F(CheckBoxTest, EntriesFollowTheRuleOfTheBox)
{
    struct Case {
        int32_t     Type, ButtonType, TextCount;
        bool        Checked, Hovered, Disabled;
        const char* Own;
        const char* OfButton;
        const char* What;
    };
    // A type 1 box splits the four states over both controls: checked, it shows its own entry 0,
    // or 1 when hovered, and hides the button's pair; unchecked, it hides its own pair and the
    // button shows its entry 0 or 1. With two captions, entries 2 and 3 swap along in the same
    // way.
    const Case cases[] = {
        { 0, 0, 0, true, false, false, "1111", "11", "type 0 checked: entry 0 shown" },
        { 0, 0, 0, false, false, false, "0111", "11", "type 0 unchecked: entry 0 hidden" },
        { 1, 0, 0, true, false, false, "1011", "00", "type 1 checked" },
        { 1, 0, 0, true, true, false, "0111", "00", "type 1 checked, hovered" },
        { 1, 0, 0, false, false, false, "0011", "10", "type 1 unchecked" },
        { 1, 0, 0, false, true, false, "0011", "01", "type 1 unchecked, hovered" },
        { 1, 0, 2, true, true, false, "0101", "00", "type 1 with two captions swaps both pairs" },
        { 0, 2, 0, false, false, false, "0001", "11", "strip button: the three strip parts hidden" },
        { 0, 8, 0, true, false, true, "0011", "11", "type-8 button disabled: hidden although checked" },
        { 0, 8, 0, true, false, false, "1111", "11", "type-8 button: entries 0 and 1 shown" },
        { 5, 0, 0, false, false, false, "1111", "11", "another type leaves the entries" },
    };
    for (const Case& c : cases) {
        CCheckBox box;
        // A box with two captions gets a button with two as well, so its list holds four entries:
        // two sprites and two captions.
        MakeBox(box, 4, c.TextCount == 2 ? 4 : 2);
        box.Type = c.Type;
        box.TextCount = c.TextCount;
        box.Button.ButtonType = c.ButtonType;
        box.Checked = c.Checked;
        box.Button.Hovered = c.Hovered;
        box.Button.Disabled = c.Disabled;
        // Checked, Hovered and Disabled are set by hand and no button update runs before this
        // call, so the looks follow from the row alone.
        box.ApplyButtonState(false);
        EXPECT_EQ(c.Own, Looks(box.Sprites)) << c.What;
        // Just the first two button entries are compared, since the rows with two captions have
        // four.
        EXPECT_EQ(c.OfButton, Looks(box.Button.SpriteIds).substr(0, 2)) << c.What;
        ReleaseBox(box);
    }
}

TEST_F(CheckBoxTest, ClicksToggleOncePerFrame)
{
    CCheckBox box;
    MakeBox(box, 1, 0);
    // The second click undoes the first. In the third frame Toggled falls back to false while
    // Checked keeps its value, so Toggled lasts for one frame.
    const bool clicks[] = { true, true, false };
    const bool checked[] = { true, false, false };
    for (int frame = 0; frame < 3; frame++) {
        box.Button.Clicked = clicks[frame];
        box.ApplyButtonState(false);
        EXPECT_EQ(clicks[frame], box.Toggled) << "frame " << frame;
        EXPECT_EQ(checked[frame], box.Checked) << "frame " << frame;
    }
    ReleaseBox(box);
}

TEST_F(CheckBoxTest, PointerOverTheBoxEdgesIncluded)
{
    struct Case {
        qeFloat2    Pointer;
        bool        Free, Opaque;
        bool        PressedInside, FreeAfter;
        const char* What;
    };
    // The box spans 10 to 50 across and 10 to 30 down, and both ends count as inside, unlike the
    // strict hover test of the base object. The row at x 51 is therefore the first whole pixel
    // outside.
    const Case cases[] = {
        { qeFloat2(10, 10), true, false, true, false, "on the corner" },
        { qeFloat2(50, 30), true, false, true, false, "on the far corner" },
        { qeFloat2(51, 30), true, false, false, true, "just outside" },
        { qeFloat2(30, 20), false, false, false, false, "the pointer was taken above" },
        { qeFloat2(30, 20), true, true, true, true, "mouse-opaque leaves the pointer free" },
    };
    for (const Case& c : cases) {
        CCheckBox box;
        MakeBox(box, 1, 0);
        box.MouseOpaque = c.Opaque;
        Input.Cursor.renderPos = c.Pointer;
        Input.Cursor.leftPressed = 1;
        // The global and the argument get the same value: the argument tells the box whether it
        // may see the pointer, and the global is what it clears when it takes the pointer for
        // itself.
        GuiMouseFree = c.Free;
        box.ApplyButtonState(c.Free);
        EXPECT_EQ(c.PressedInside, box.PressedInside) << c.What;
        EXPECT_EQ(c.FreeAfter, GuiMouseFree) << c.What;
        ReleaseBox(box);
    }
}

TEST_F(CheckBoxTest, BoxWithoutButtonNeverTogglesAndStripSpansTheButton)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"CheckBoxFixtures", L"boxes.pan",
                            "CheckBox: CHB_NoButton { KeyName: CHB_NoButton Position: 10 10 Size: 40 20 "
                            "Sprite: { SourceRect: 0 8 0 8 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.CheckBox.ElementNum());
    CCheckBox* lone = panel.CheckBox[0];
    // The block has no Button, so callers get null here and have to be ready for it.
    EXPECT_EQ(nullptr, lone->GetButton());
    Input.Cursor.renderPos = qeFloat2(20.0f, 15.0f);
    // Press and release in one frame over the box would be a complete click if there were a button
    // to take it.
    Input.Cursor.leftPressed = Input.Cursor.leftReleased = 1;
    lone->Update();
    EXPECT_FALSE(lone->Toggled);
    EXPECT_FALSE(lone->Checked);
    EXPECT_TRUE(lone->PressedInside) << "the box itself still sees the pointer";
    panel.ReleaseControls();

    CCheckBox strip;
    MakeBox(strip, 0, 0);
    *strip.Sprites.Add(new int32_t) = MakeSprite(6.0f);
    *strip.Sprites.Add(new int32_t) = MakeSprite(4.0f);
    *strip.Sprites.Add(new int32_t) = MakeSprite(10.0f);
    // Type and size have to be set before SetPosition, because placing the box is what lays the
    // strip out over the button's width.
    strip.Button.ButtonType = 2;
    strip.Button.Size = qeFloat2(100.0f, 20.0f);
    strip.SetPosition(qeFloat2(30.0f, 5.0f));
    // The parts are 6, 4 and 10 wide under a button of 100 placed at x 30. The middle starts at 30
    // + 6 = 36 and covers 100 - 6 - 10 = 84, a scale of 21, and the right part starts at 30 + 100
    // - 10 = 120.
    EXPECT_FLOAT_EQ(30.0f, GetSprite(*strip.Sprites[0])->Trans.x);
    EXPECT_FLOAT_EQ(36.0f, GetSprite(*strip.Sprites[1])->Trans.x);
    EXPECT_FLOAT_EQ(84.0f / 4.0f, GetSprite(*strip.Sprites[1])->Scale.x);
    EXPECT_FLOAT_EQ(120.0f, GetSprite(*strip.Sprites[2])->Trans.x);
    // The strip has entries 0 to 2, and asking with (3, 3) is answered with the first entry's id.
    // A box without entries answers 0.
    EXPECT_EQ(*strip.Sprites[0], strip.GetSpriteIndex(3, 3));
    EXPECT_EQ(0, CCheckBox().GetSpriteIndex(0, 0));
    ReleaseBox(strip);
}

TEST(CheckBoxDraw, CheckedBoxShowsItsMark)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiDraw(side);
    CreateDirectoryW(L"CheckBoxFixtures", nullptr);
    // Red is the lowest byte of these pixel values and alpha the highest, so yellow, which is red
    // and green, has its two low colour bytes full.
    const uint32_t black = 0xFF000000u, yellow = 0xFF00FFFFu;
    // The texture has to be on disk before the panel is loaded, as the block below names it by
    // this path.
    WriteFileBytes(L"CheckBoxFixtures\\Yellow.dds", SolidDds(8, yellow));
    CGuiPanel panel;
    panel.Load(WriteFixture(L"CheckBoxFixtures", L"draw.pan",
                            "Size: 64 64\n"
                            "CheckBox: { Position: 8 8 Size: 16 16 Sprite: { Texture: CheckBoxFixtures\\Yellow.dds "
                            "SourceRect: 0 8 0 8 Scale: 2 2 } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.CheckBox.ElementNum());
    CCheckBox* box = panel.CheckBox[0];

    TestRenderTarget target(side);
    ASSERT_NE(nullptr, target.Texture);
    for (bool checked : { true, false }) {
        box->Checked = checked;
        // Setting Checked alone leaves the sprites as they were; this call turns the state into
        // visible flags before the panel is drawn.
        box->ApplyButtonState(false);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        // The 8 pixel sprite at scale 2 covers 8 to 24 on both axes, so pixel (15, 15) is well
        // inside and (30, 30) is clear of it. A pixel's index is its row times 64 plus its column.
        EXPECT_EQ(checked ? yellow : black, pixels[15 * side + 15]) << "inside the box, checked " << checked;
        EXPECT_EQ(black, pixels[30 * side + 30]) << "outside the box, checked " << checked;
    }
    panel.ReleaseControls();
}

TEST_F(CheckBoxTest, RadioButtonLooksFollowTheirRule)
{
    struct Case {
        int32_t     Type, ButtonType;
        bool        Checked, Hovered;
        const char* Own;
        const char* What;
    };
    // The five entries are three sprites, the caption and one more caption for the hovered state.
    // Type 2 swaps entries 3 and 4 on hover, while type 3 keeps entry 4 shown and adds entry 3 on
    // hover. Entry 0 follows Checked in types 0, 2 and 3.
    const Case cases[] = {
        { 0, 0, true, false, "11111", "type 0 checked: entry 0" },
        { 0, 0, false, false, "01111", "type 0 unchecked" },
        { 1, 0, false, false, "10111", "type 1: entry 0 always, entry 1 by state" },
        { 1, 0, true, false, "11111", "type 1 checked" },
        { 0, 2, false, false, "00001", "strip button: three parts and the caption" },
        { 2, 0, false, false, "01110", "type 2 idle: entry 3 shown, 4 hidden" },
        { 2, 0, false, true, "01101", "type 2 hovered: entry 4 shown" },
        { 3, 0, false, true, "01111", "type 3 hovered" },
        { 3, 0, false, false, "01101", "type 3 idle" },
    };
    for (const Case& c : cases) {
        CRadioButton radio;
        for (int i = 0; i < 5; i++) *radio.Sprites.Add(new int32_t) = MakeSprite(8.0f);
        radio.Type = c.Type;
        radio.Button.ButtonType = c.ButtonType;
        radio.Checked = c.Checked;
        radio.Button.Hovered = c.Hovered;
        radio.UpdateVisuals();
        EXPECT_EQ(c.Own, Looks(radio.Sprites)) << c.What;
        // The radio's button was given no sprites, so releasing its own list is enough here.
        radio.ReleaseSprites();
    }
}

// The radio hint asks for its tooltip only while keyboard and mouse are the input in use.
TEST_F(CheckBoxTest, RadioHintOnlyWithKeyboardAndMouse)
{
    struct Case {
        int32_t     Device;
        bool        Requested;
        const char* What;
    };
    const Case cases[] = {
        { 0, true, "keyboard and mouse" },
        { 1, false, "a pad" },
        { 2, false, "a flight stick" },
    };
    for (const Case& c : cases) {
        CRadioButton radio;
        for (int i = 0; i < 2; i++) *radio.Sprites.Add(new int32_t) = MakeSprite(8.0f);
        radio.Position = radio.ScreenPosition = qeFloat2(10.0f, 10.0f);
        radio.Size = qeFloat2(40.0f, 20.0f);
        radio.HintSort = 5;
        radio.HintVal = 3;
        QEngine->InputDeviceKind = c.Device;
        // Emptied for each row, or the request made for keyboard and mouse would still be there
        // when the pad's row is checked.
        QEngine->HintRequest = {};
        // The pointer is inside the box of 10 to 50 by 10 to 30 in every row, so the input device
        // alone decides whether the hint is asked for.
        Input.Cursor.renderPos = qeFloat2(20.0f, 20.0f);
        GuiMouseFree = true;
        radio.UpdateVisuals();
        EXPECT_EQ(c.Requested, QEngine->HintRequest.Requested != 0) << c.What;
        // HintSort arrives as the Kind of the request, here 5; without a request the cleared 0 has
        // to remain.
        EXPECT_EQ(c.Requested ? 5 : 0, QEngine->HintRequest.Kind) << c.What;
        radio.ReleaseSprites();
    }
    // The engine object is shared with other tests, which expect keyboard and mouse.
    QEngine->InputDeviceKind = 0;
}

TEST_F(CheckBoxTest, RadioButtonSelectResetAndHide)
{
    CRadioButton radio;
    radio.Select();
    EXPECT_TRUE(radio.Checked);
    EXPECT_TRUE(radio.Changed);
    EXPECT_TRUE(radio.Clicked);
    // The second call finds the button checked, so Changed has to drop again; otherwise a panel
    // would react to a choice that is not new.
    radio.Select();
    EXPECT_FALSE(radio.Changed) << "selecting a checked button changes nothing";
    radio.Reset();
    EXPECT_FALSE(radio.Checked);
    EXPECT_FALSE(radio.Clicked);
    radio.Checked = true;
    // Hiding drops the choice at once, so showing the button again does not bring it back.
    radio.SetVisible(false);
    EXPECT_FALSE(radio.Checked) << "a hidden radio button is unchecked";
    GuiMouseFree = true;
    radio.SetVisible(true);
    radio.Button.Clicked = false;
    // Plays a button that has just taken the pointer. The argument below says it was free before
    // that, and as no click came of it the old freedom is restored for the controls underneath.
    GuiMouseFree = false;
    radio.ApplyButtonState(true);
    EXPECT_TRUE(GuiMouseFree) << "without a click the pointer is given back";
}

// A strip radio button of type 2 or 3 gives its caption (entry 3) the button's width when
// it is placed; type 9 and plain buttons leave the caption's own width.
TEST_F(CheckBoxTest, StripRadioCaptionTakesTheButtonWidth)
{
    struct Case {
        int32_t     ButtonType;
        float       Width;
        const char* What;
    };
    // The button is 120 wide and the caption's block asks for 50, so the width found afterwards
    // tells which of the two was used.
    const Case cases[] = {
        { 2, 120.0f, "type 2: the caption spans the button" },
        { 3, 120.0f, "type 3 the same" },
        { 9, 50.0f, "type 9 keeps the caption's width" },
        { 1, 50.0f, "a plain button keeps it" },
    };
    for (const Case& c : cases) {
        CGuiPanel panel;
        panel.Load(WriteFixture(L"CheckBoxFixtures", L"caption.pan",
                                "RadioButton: { Position: 10 10 Size: 120 20 Button: { Type: " +
                                    std::to_string(c.ButtonType) +
                                    " Size: 120 20 } Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 4 0 8 } "
                                    "Sprite: { SourceRect: 0 8 0 8 } Text: { Text: Caption Width: 50 } }\n")
                       .c_str());
        ASSERT_EQ(1u, panel.RadioButton.ElementNum()) << c.What;
        CRadioButton* radio = panel.RadioButton[0];
        // Three sprites come first and the caption follows them, so it has index 3. The checks on
        // count and kind guard the text look-up below.
        ASSERT_EQ(4u, radio->Sprites.ElementNum()) << c.What;
        const CSprite* caption = GetSprite(*radio->Sprites[3]);
        ASSERT_EQ(SpriteKindText, caption->Kind) << c.What;
        ASSERT_NE(nullptr, GetTextEntry(caption->TextEntry)) << c.What;
        EXPECT_FLOAT_EQ(c.Width, GetTextEntry(caption->TextEntry)->Width) << c.What;
        panel.ReleaseControls();
    }
}

// The box's button is drawn first and the box's own entries over it: a check mark that
// covers the button's sprite shows when checked, the button's sprite when not.
TEST(CheckBoxDraw, MarkDrawsOverItsButton)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiDraw(side);
    CreateDirectoryW(L"CheckBoxFixtures", nullptr);
    const uint32_t red = 0xFF0000FFu, yellow = 0xFF00FFFFu;
    WriteFileBytes(L"CheckBoxFixtures\\Yellow.dds", SolidDds(8, yellow));
    WriteFileBytes(L"CheckBoxFixtures\\Red.dds", SolidDds(8, red));
    struct Case {
        const char* Block;
        const char* What;
    };
    // The button's red sprite and the yellow mark have the same place and the same 16 x 16 size,
    // so one pixel tells which was drawn last. With the order reversed, red would cover the mark
    // and checked would look like unchecked.
    const Case cases[] = {
        { "CheckBox: { Position: 8 8 Size: 16 16 Button: { Position: 0 0 Size: 16 16 Sprite: { Texture: "
          "CheckBoxFixtures\\Red.dds SourceRect: 0 8 0 8 Scale: 2 2 } } Sprite: { Texture: CheckBoxFixtures\\Yellow.dds "
          "SourceRect: 0 8 0 8 Scale: 2 2 } }\n",
          "check box" },
        { "RadioButton: { Position: 8 8 Size: 16 16 Button: { Position: 0 0 Size: 16 16 Sprite: { Texture: "
          "CheckBoxFixtures\\Red.dds SourceRect: 0 8 0 8 Scale: 2 2 } } Sprite: { Texture: "
          "CheckBoxFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 2 2 } }\n",
          "radio button" },
    };
    for (const Case& c : cases) {
        CGuiPanel panel;
        panel.Load(WriteFixture(L"CheckBoxFixtures", L"order.pan", std::string("Size: 64 64\n") + c.Block).c_str());
        for (bool checked : { true, false }) {
            // Each block makes one control of one kind, so the list that is filled tells which
            // kind this row is about.
            if (panel.CheckBox.ElementNum() > 0) {
                panel.CheckBox[0]->Checked = checked;
                panel.CheckBox[0]->ApplyButtonState(false);
            } else {
                ASSERT_EQ(1u, panel.RadioButton.ElementNum()) << c.What;
                panel.RadioButton[0]->Checked = checked;
                // A radio button turns its state into visible flags through UpdateVisuals, where
                // the check box uses ApplyButtonState.
                panel.RadioButton[0]->UpdateVisuals();
            }
            // A new target for each pass keeps the picture of the checked pass from lying under
            // the unchecked one.
            TestRenderTarget target(side);
            const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
            ASSERT_EQ(pixels.size(), (size_t)(side * side)) << c.What;
            EXPECT_EQ(checked ? yellow : red, pixels[15 * side + 15]) << c.What << ", checked " << checked;
        }
        panel.ReleaseControls();
    }
}

// Showing a panel starts its radio buttons unchecked with fresh buttons: each button is
// reset and run once, and a visible radio button runs it once more, so a click under way
// checks it when the first run left the pointer free (a pointer-transparent button);
// without a click the pointer's freedom is left as that first run made it.
TEST_F(CheckBoxTest, ShowingThePanelResetsItsRadioButtons)
{
    struct Case {
        bool        Visible, WasChecked, ClickOver;
        const char* ButtonKeys;
        bool        Checked, Changed, MouseFree;
        const char* What;
    };
    // In the second and third rows the same click is under way and just MouseOpaque differs. With
    // it, the reset's run leaves the pointer free and the second run sees the click. Without it,
    // the first run takes the pointer and the radio button stays unchecked.
    const Case cases[] = {
        { true, true, false, "", false, false, true, "a checked button starts unchecked; the pointer stays free" },
        { true, false, true, "MouseOpaque: 1", true, true, true, "a click under a transparent button checks it at once" },
        { true, false, true, "", false, false, false, "the reset's own run takes the pointer first" },
        { false, true, true, "MouseOpaque: 1", false, false, true, "a hidden radio button is reset and takes no click" },
    };
    for (const Case& c : cases) {
        CGuiPanel panel;
        panel.Load(WriteFixture(L"CheckBoxFixtures", L"show.pan",
                                std::string("RadioButton: { Position: 10 10 Size: 20 20 Button: { Position: 0 0 "
                                            "Size: 20 20 ") +
                                    c.ButtonKeys + " } Sprite: { SourceRect: 0 8 0 8 } }\n")
                       .c_str());
        ASSERT_EQ(1u, panel.RadioButton.ElementNum()) << c.What;
        CRadioButton* radio = panel.RadioButton[0];
        radio->Visible = c.Visible;
        radio->Checked = c.WasChecked;
        // The button covers 10 to 30 on both axes, so (15, 15) is over it and (200, 200) far away.
        Input.Cursor.renderPos = c.ClickOver ? qeFloat2(15.0f, 15.0f) : qeFloat2(200.0f, 200.0f);
        // Press and release come in the same frame, so a single run of a freshly reset button can
        // complete the click.
        Input.Cursor.leftPressed = Input.Cursor.leftReleased = c.ClickOver ? 1 : 0;
        GuiMouseFree = true;
        // No update is called in this test, so what is checked below comes from showing the panel
        // alone.
        panel.SetVisible(true);
        EXPECT_EQ(c.Checked, radio->Checked) << c.What;
        EXPECT_EQ(c.Checked, radio->Clicked) << c.What;
        EXPECT_EQ(c.Changed, radio->Changed) << c.What;
        EXPECT_EQ(c.Checked, GetSprite(*radio->Sprites[0])->Visible) << c.What << ": the looks follow";
        EXPECT_EQ(c.MouseFree, GuiMouseFree) << c.What;
        panel.ReleaseControls();
    }
    // The cursor is global, and the last row leaves both button flags set.
    Input.Cursor = MouseCursor{};
}

// A check box or radio button that neither its block nor a style sheet gave a button is
// reported once at load and still loads; one whose button comes from a style is not.
TEST_F(CheckBoxTest, ControlsWithoutAButtonAreReported)
{
    // The sheet gives the class Boxed a button. The panels below name the sheet by its path, so it
    // has to be written before the first of them is loaded.
    WriteFixture(L"CheckBoxFixtures", L"sheet.pan", "CheckBox: { Class: Boxed Button: { Size: 16 16 } }\n");
    struct Case {
        const char* Block;
        const char* Line;                      // expected warning, or null for none
        const char* What;
    };
    const Case cases[] = {
        { "CheckBox: { KeyName: CHB_Bare Sprite: { } }", "Warning! CCheckBox <CHB_Bare> has no Button", "bare check box" },
        { "RadioButton: { KeyName: RBT_Bare Sprite: { } }", "Warning! CRadioButton <RBT_Bare> has no Button",
          "bare radio button" },
        { "CheckBox: { KeyName: CHB_Own Button: { Size: 16 16 } }", nullptr, "a button of its own" },
        { "CheckBox: { KeyName: CHB_Styled UseClasses: { Boxed } }", nullptr, "a button from its style" },
        { "ToolBar: { CheckBox: { KeyName: CHB_Tool } }", "Warning! CCheckBox <CHB_Tool> has no Button",
          "a toolbar's check box" },
    };
    for (const Case& c : cases) {
        // A capture of its own for each row, opened before the load, so a warning from an earlier
        // row cannot satisfy or spoil this one.
        LogCapture log;
        CGuiPanel  panel;
        panel.Load(WriteFixture(L"CheckBoxFixtures", L"bare.pan",
                                std::string("PanelStyleSheet: CheckBoxFixtures\\sheet.pan\n") + c.Block + "\n")
                       .c_str());
        // Each block makes one control at panel level, so the three counts add up to 1. The
        // toolbar's check box belongs to the toolbar and is not counted in the panel's own list.
        EXPECT_EQ(1u, panel.CheckBox.ElementNum() + panel.RadioButton.ElementNum() + panel.ToolBar.ElementNum())
            << c.What << ": the control still loads";
        if (c.Line) {
            EXPECT_TRUE(log.Contains(c.Line)) << c.What;
        } else {
            EXPECT_FALSE(log.Contains("has no Button")) << c.What;
        }
        panel.ReleaseControls();
    }
    // Loading the sheet left its class with the GUI's styles, outside the panels, so it is
    // released here and does not reach later tests.
    ReleaseGuiStyles();
}
