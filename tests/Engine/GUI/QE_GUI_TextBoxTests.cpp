// Text boxes: loading, the row window and the scroll range, the wheel, the right stick
// with its shared repeat timer, boxes too small or without a text, look-up, release,
// and the box drawn with and without its scroll bar.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace {

// Exact float comparison is enough here: every expected point is a whole pixel number far below
// the range where a float loses integers.
bool SamePoint(const qeFloat2& a, const qeFloat2& b) { return a.x == b.x && a.y == b.y; }

// Initialisers at namespace scope run from top to bottom within a file, so this registration comes
// before that of Release further down. The comma expression only gives the call a value, so that
// it can run before main as an initialiser.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Text box test", true), true);

// The GUI and the fonts outlive the single tests: SetUp creates fonts only when there are none,
// and TearDown of a test releases no more than its panel. This environment gives the rest back
// once, at the end.
class TextBoxGuiRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The GUI goes first, since its controls' texts are laid out with the fonts released after
        // it.
        ReleaseGui();
        ReleaseFonts();
    }
};
const auto* const Release = AddFileTestEnvironment(new TextBoxGuiRelease);

// "1<\n>2<\n>...": rows numbered 1 to n.
std::string NumberedRows(int n)
{
    // The separator is four literal characters, a backslash and an n between angle brackets, and
    // not a newline. It stands only between rows: n = 3 gives 1<\n>2<\n>3, and n = 0 gives an
    // empty text.
    std::string text;
    for (int i = 1; i <= n; i++) text += (i > 1 ? "<\\n>" : "") + std::to_string(i);
    return text;
}

// A box at (10, 10) of 100 x height with a vertical bar of 16-pixel buttons, rows of
// 20 pixels in font 0.
std::string TextBoxBlock(const char* key, int rows, int height, const char* extra = "")
{
    // The height goes into both the box and its bar, so the two always end at the same pixel. The
    // extra properties are placed before the Text block, at the level of the box. The three
    // buttons are told apart by order alone: 0 is the up arrow, 1 the down arrow and 2 the thumb.
    return std::string("TextBox: { KeyName: ") + key + " Position: 10 10 Size: 100 " + std::to_string(height) + " " +
           extra + " Text: { Text: " + NumberedRows(rows) + " Font: 0 Width: 100 Spacing: 20 } " +
           "ScrollBar: { Horizontal: 0 SliderWidth: 16 Size: 16 " + std::to_string(height) +
           " Button: { Size: 16 16 } Button: { Size: 16 16 } Button: { Size: 16 16 } } }\n";
}

// Each test writes a small panel file, loads it and drives the box by hand: it sets the global
// input state, calls Update once per simulated frame and reads the slider position or the row
// window. Input, GuiMouseFree and the stick timer are globals shared by all boxes, so SetUp has to
// put each of them back to rest.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs, on a
        // panel that was never loaded.
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->InputDeviceKind = 0;
        // An eighth of a second is exact in binary, so the stick timer reaches its whole numbers
        // without rounding error and the expected frame is certain.
        QEngine->FrameDelta = 0.125f;
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        Input.Cursor = MouseCursor{};
        Input.pad = PadState{};
        GuiMouseFree = true;
        StickScrollTime = 0.0f;
        // -1 stands for no step taken yet. The first held frame computes step 0, which differs
        // from -1 and therefore scrolls; a start value of 0 would swallow that first step.
        StickScrollStep = -1;
    }
    void TearDown() override
    {
        // The pointers handed out by Load belong to the panel, so no test may use one after this
        // call.
        panel.ReleaseControls();
        QEngine->InputDeviceKind = 0;
        Input.pad = PadState{};
    }
    // Puts the panel at the origin, so that the positions in a box's text are also its screen
    // positions. Returns the first box, or null when the text made none; callers assert on that
    // before they go on.
    CTextBox* Load(const std::string& text)
    {
        panel.Load(WriteFixture(L"TextBoxFixtures", L"box.pan", "Position: 0 0 Size: 300 300\n" + text).c_str());
        return panel.TextBox.ElementNum() > 0 ? panel.TextBox[0] : nullptr;
    }
    // Reads the row window from the text table, which is what the box's Update changes. The last
    // row is exclusive: 0 and 10 mean rows 0 to 9. Meant for boxes that have a text, as one
    // without has the id -1.
    static void Row(const CTextBox* box, int32_t* first, int32_t* last)
    {
        // The entry is read under the table's mutex and its two numbers are copied out, so no
        // pointer into the table is used after unlocking. The mutex is not recursive: a caller
        // must not hold it already.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        const GuiTextEntry* entry = GetTextEntry(box->TextId());
        *first = entry->FirstVisibleRow;
        *last = entry->LastVisibleRow;
    }
    CGuiPanel panel;
};

} // namespace

TEST_F(TextBoxTest, ThirtyRowsInATenRowBoxScrollTwentyRows)
{
    CTextBox* box = Load(TextBoxBlock("TXB_Story", 30, 200));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(GTC_TextBox, box->TypeCode);
    EXPECT_TRUE(box->ReadOnly) << "read-only after loading";
    // Eleven characters cover the first three rows with their separators, each still four literal
    // characters in the buffer.
    EXPECT_EQ(0, wcsncmp(L"1<\\n>2<\\n>3", box->TextBuffer, 11));
    // 200 pixels divided by 20 a row gives 10 visible rows; 30 rows less those 10 leave slider
    // positions 0 to 20.
    EXPECT_EQ(10, box->VisibleRows);
    EXPECT_EQ(0, box->ScrollBar.SliderPositionMin);
    EXPECT_EQ(20, box->ScrollBar.SliderPositionMax);
    int32_t first = -1, last = -1;
    Row(box, &first, &last);
    EXPECT_EQ(0, first);
    EXPECT_EQ(10, last);
    // The bar runs down the right edge: arrows at its ends, thumb below the up arrow.
    ASSERT_EQ(3u, box->ScrollBar.Buttons.ElementNum());
    // The bar starts at the box's right edge, x = 10 + 100. The down arrow ends with the box, at y
    // = 10 + 200 - 16 = 194, and the thumb's top position is 10 + 16 = 26, just under the up
    // arrow.
    EXPECT_TRUE(SamePoint(qeFloat2(110.0f, 10.0f), box->ScrollBar.Buttons[0]->Position));
    EXPECT_TRUE(SamePoint(qeFloat2(110.0f, 194.0f), box->ScrollBar.Buttons[1]->Position));
    EXPECT_TRUE(SamePoint(qeFloat2(110.0f, 26.0f), box->ScrollBar.Buttons[2]->Position));
    // Setting the slider does not move the text by itself; the next Update carries the position
    // over to the text entry and to FirstRow and LastRow. At the maximum of 20 the window ends
    // exactly at row 30.
    box->ScrollBar.SliderPosition = 20;
    box->Update();
    Row(box, &first, &last);
    EXPECT_EQ(20, first);
    EXPECT_EQ(30, last);
    EXPECT_EQ(20, box->FirstRow);
    EXPECT_EQ(30, box->LastRow);
}

TEST_F(TextBoxTest, WheelScrollsOnlyStrictlyInsideWithTheMouseActive)
{
    struct Case {
        qeFloat2    Pointer;
        int32_t     Device;
        bool        Free;
        int32_t     Expected;                  // scroll position after one wheel-down frame from 5
        const char* What;
    };
    // The first case is the control: each other one changes a single condition and must leave the
    // position at 5. The box spans x from 10 to 110, so 10 is on its edge and 115 is in the
    // 16-pixel bar beside it.
    const Case cases[] = {
        { qeFloat2(50.0f, 50.0f), 0, true, 6, "inside" },
        { qeFloat2(10.0f, 50.0f), 0, true, 5, "on the left edge" },
        { qeFloat2(115.0f, 50.0f), 0, true, 5, "over the scroll bar" },
        { qeFloat2(50.0f, 50.0f), 1, true, 5, "the pad is the active device" },
        { qeFloat2(50.0f, 50.0f), 0, false, 5, "another control took the mouse" },
    };
    CTextBox* box = Load(TextBoxBlock("TXB_Story", 30, 200));
    ASSERT_NE(nullptr, box);
    for (const Case& c : cases) {
        // Every case starts from 5, away from both limits, so that neither clamping nor the case
        // before can hide a wrong step.
        box->ScrollBar.SliderPosition = 5;
        QEngine->InputDeviceKind = c.Device;
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = c.Pointer;
        Input.Cursor.wheelDown = 1;
        GuiMouseFree = c.Free;
        box->Update();
        EXPECT_EQ(c.Expected, box->ScrollBar.SliderPosition) << c.What;
        // Compared with the value set before the frame, so a box that took the mouse, or freed one
        // already taken, would fail.
        EXPECT_EQ(c.Free, GuiMouseFree) << c.What << ": the box never takes the mouse";
    }
    QEngine->InputDeviceKind = 0;
    Input.Cursor = MouseCursor{};
    // The pointer is inside the box for both limits; outside it the position would stay put anyway
    // and the checks would prove nothing.
    Input.Cursor.renderPos = qeFloat2(50.0f, 50.0f);
    box->ScrollBar.SliderPosition = 0;
    Input.Cursor.wheelUp = 1;
    GuiMouseFree = true;
    box->Update();
    EXPECT_EQ(0, box->ScrollBar.SliderPosition) << "not below 0";
    box->ScrollBar.SliderPosition = 20;
    // The up notch is cleared so that this frame asks for a step down alone.
    Input.Cursor.wheelUp = 0;
    Input.Cursor.wheelDown = 1;
    box->Update();
    EXPECT_EQ(20, box->ScrollBar.SliderPosition) << "not above the maximum";
}

TEST_F(TextBoxTest, RightStickStepsAtOnceThenAfterHalfASecond)
{
    CTextBox* box = Load(TextBoxBlock("TXB_Story", 30, 200));
    ASSERT_NE(nullptr, box);
    QEngine->InputDeviceKind = 1;
    // The frames form one sequence on one box: each expected position includes the steps of the
    // frames before it, so rows cannot be reordered or removed alone.
    struct Frame {
        float       Stick;
        int32_t     Position;                  // after the frame, from 0
        const char* What;
    };
    // 0.125 s a frame: the held time doubled reaches 1 (8 t^3 = 1) on the fourth frame.
    const Frame frames[] = {
        { 300.0f, 0, "exactly 0.3 is in the dead zone" },
        { 310.0f, 1, "the first frame out of it steps" },
        { 310.0f, 1, "0.25 s" },
        { 310.0f, 1, "0.375 s" },
        { 310.0f, 2, "0.5 s: the next row" },
        { 0.0f, 2, "back to the centre" },
        { 310.0f, 3, "a fresh press steps at once" },
        { -310.0f, 3, "up again, still held: no new step before the timer's next whole number" },
    };
    // The timer grows by twice the frame time and its cube, cut to a whole number, is the step.
    // Held frames give 0.25, 0.5, 0.75 and 1.0, with cubes of about 0.02, 0.13, 0.42 and 1: a row
    // moves when the whole number changes, on the first and fourth. Reversing the stick does not
    // restart this count, only the centre does.
    for (const Frame& f : frames) {
        Input.pad.stickRY = f.Stick;
        box->Update();
        EXPECT_EQ(f.Position, box->ScrollBar.SliderPosition) << f.What;
    }
    // Centring the stick resets both globals, so the next press counts as a first step again.
    Input.pad.stickRY = 0.0f;
    box->Update();
    EXPECT_EQ(0.0f, StickScrollTime);
    EXPECT_EQ(-1, StickScrollStep);
}

TEST_F(TextBoxTest, TheStickTimerIsSharedByEveryBoxOfTheFrame)
{
    panel.Load(WriteFixture(L"TextBoxFixtures", L"two.pan",
                            "Size: 300 300\n" + TextBoxBlock("TXB_A", 30, 200) + TextBoxBlock("TXB_B", 30, 200))
                   .c_str());
    ASSERT_EQ(2u, panel.TextBox.ElementNum());
    QEngine->InputDeviceKind = 1;
    Input.pad.stickRY = 500.0f;
    // The order of the two calls decides the outcome. The first box brings the timer to 0.25 and
    // claims step 0; the second brings it to 0.5, whose cube of 0.125 is still step 0, so it stays
    // where it is.
    panel.TextBox[0]->Update();
    panel.TextBox[1]->Update();
    EXPECT_EQ(1, panel.TextBox[0]->ScrollBar.SliderPosition) << "the first box steps";
    EXPECT_EQ(0, panel.TextBox[1]->ScrollBar.SliderPosition) << "the second sees the step already taken";
    EXPECT_FLOAT_EQ(0.5f, StickScrollTime) << "the timer advanced once for each box";
}

TEST_F(TextBoxTest, ScrollBarOnlyWhenNeededStaysIdleWithNothingToScroll)
{
    CTextBox* box = Load(TextBoxBlock("TXB_Short", 3, 200, "ScrollBarShowOnlyIfNeeded: 1"));
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->ScrollBarShowOnlyIfNeeded);
    // Three rows in a box for ten would give 3 - 10 = -7; the range stops at 0 instead, and that
    // also hides the bar.
    EXPECT_EQ(0, box->ScrollBar.SliderPositionMax);
    EXPECT_FALSE(box->ScrollBarShown());
    // The point lies four pixels inside the down arrow, where a running bar would mark the button
    // as hovered.
    Input.Cursor.renderPos = box->ScrollBar.Buttons[1]->ScreenPosition + qeFloat2(4.0f, 4.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    box->Update();
    EXPECT_FALSE(box->ScrollBar.Buttons[1]->Hovered) << "the bar is not updated";
    Input.Cursor = MouseCursor{};
    Input.Cursor.renderPos = qeFloat2(50.0f, 50.0f);
    Input.Cursor.wheelDown = 1;
    box->Update();
    EXPECT_EQ(0, box->ScrollBar.SliderPosition) << "the wheel has nothing to scroll";
}

TEST_F(TextBoxTest, SmallBoxesReadOnlyLinesAndBoxesWithoutAText)
{
    CTextBox* tiny = Load(TextBoxBlock("TXB_Tiny", 5, 15, "ReadOnly: 0"));
    ASSERT_NE(nullptr, tiny);
    EXPECT_FALSE(tiny->ReadOnly);
    EXPECT_EQ(0, tiny->VisibleRows) << "15 pixels hold no row of 20";
    // With no visible row nothing is subtracted, so all five rows remain as scroll range. The
    // window then becomes empty, from 2 to 2, and does not turn negative.
    EXPECT_EQ(5, tiny->ScrollBar.SliderPositionMax);
    tiny->ScrollBar.SliderPosition = 2;
    tiny->Update();
    int32_t first = -1, last = -1;
    Row(tiny, &first, &last);
    EXPECT_EQ(2, first);
    EXPECT_EQ(2, last);
    // This ends the life of the first box; its pointer is not used below, and the next Load
    // returns the bare box as element 0.
    panel.ReleaseControls();

    CTextBox* bare = Load("TextBox: { KeyName: TXB_Bare Position: 10 10 Size: 50 50 "
                          "Sprite3x3Holder: { Sprite: { SourceRect: 0 8 0 8 } } }\n");
    ASSERT_NE(nullptr, bare);
    EXPECT_EQ(-1, bare->TextId());
    EXPECT_TRUE(bare->HasFrame);
    // The frame is given no size of its own in the text and takes that of the box.
    EXPECT_TRUE(SamePoint(qeFloat2(50.0f, 50.0f), bare->Frame.Size));
    EXPECT_TRUE(bare->ScrollBar.MissingButtons);
    bare->Update();                            // no text, no bar: nothing to move, nothing to index
    EXPECT_EQ(0, bare->FirstRow);
}

TEST_F(TextBoxTest, ABarWithoutItsButtonsIsReported)
{
    // The capture has to exist before Load, because the message is written while the panel is
    // read.
    LogCapture log;
    CTextBox* box = Load("TextBox: { KeyName: TXB_Few Size: 50 50 ScrollBar: { Button: { Size: 16 16 } } }\n");
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->ScrollBar.MissingButtons);
    EXPECT_TRUE(log.Contains("has 1 buttons, needs 3"));
    box->Update();
    EXPECT_TRUE(box->ScrollBar.Buttons[0]->Disabled);
}

TEST_F(TextBoxTest, ConsolePrintBoxIsFoundByItsKeyAndReleasedWithItsPanel)
{
    // The wanted box comes second, so a look-up that simply returned the first element would fail.
    Load("TextBox: { KeyName: TXB_OTHER Size: 10 10 }\n" + TextBoxBlock("TXB_PRINTBOX", 30, 200));
    ASSERT_EQ(2u, panel.TextBox.ElementNum());
    EXPECT_EQ(panel.TextBox[1], panel.GetTextBox(L"TXB_PRINTBOX"));
    LogCapture log;
    // A key that is not found is logged and still yields a box, with Visible off, so callers can
    // use the result without a null check.
    const CTextBox* missed = panel.GetTextBox(L"TXB_NONE");
    EXPECT_TRUE(log.Contains("Error!!! GetTextBox <TXB_NONE>"));
    EXPECT_FALSE(missed->Visible);
    // The sprite index is copied out first, as the box that holds it is gone after the release.
    const int32_t textSprite = panel.TextBox[1]->TextSprite;
    panel.ReleaseControls();
    EXPECT_FALSE(GetSprite(textSprite)->InUse) << "the text sprite is given back";
    EXPECT_FALSE(log.Contains("Error! CScrollBar Buttons.ElementNum()")) << "the bar's buttons went with the controls";
}

TEST_F(TextBoxTest, PanelMoveTakesTheBarsArrowsAlong)
{
    CTextBox* box = Load(TextBoxBlock("TXB_Story", 30, 200));
    ASSERT_NE(nullptr, box);
    // The offset is added to the box and to the bar's buttons alike: the box goes from 10, 10 to
    // 110, 60 and the up arrow from 110, 10 to 210, 60.
    panel.UpdateControlPositions(qeFloat2(100.0f, 50.0f));
    EXPECT_TRUE(SamePoint(qeFloat2(110.0f, 60.0f), box->ScreenPosition));
    EXPECT_TRUE(SamePoint(qeFloat2(210.0f, 60.0f), box->ScrollBar.Buttons[0]->ScreenPosition));
}

// The frame, the text and the bar in one panel: the up arrow shows only while the box
// has rows to scroll when it shows its bar only when needed.
TEST(TextBoxDraw, BarIsDrawnOnlyWhenNeeded)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 96;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    if (GetFontCount() == 0) {
        CreateFonts();
    }
    // Red sits in the lowest byte of a pixel and alpha in the highest.
    const uint32_t black = 0xFF000000u, red = 0xFF0000FFu, green = 0xFF00FF00u;
    CreateDirectoryW(L"TextBoxFixtures", nullptr);
    // Both textures must be on disk before the panel is loaded, since its text names them.
    WriteFileBytes(L"TextBoxFixtures\\Red.dds", SolidDds(8, red));
    WriteFileBytes(L"TextBoxFixtures\\Green.dds", SolidDds(8, green));
    // The 64-pixel box holds three whole rows of 20, so one row needs no bar and thirty do.
    for (int rows : { 1, 30 }) {
        CGuiPanel panel;
        panel.Load(WriteFixture(L"TextBoxFixtures", L"draw.pan",
                                "Size: 96 96\n"
                                "TextBox: { KeyName: TXB_Draw Position: 8 8 Size: 32 64 ScrollBarShowOnlyIfNeeded: 1 "
                                "Sprite3x3Holder: { Sprite: { Texture: TextBoxFixtures\\Red.dds SourceRect: 0 8 0 8 } } "
                                "Text: { Text: " + NumberedRows(rows) + " Font: 0 Width: 32 Spacing: 20 Trans: 0 20 } "
                                "ScrollBar: { Horizontal: 0 SliderWidth: 16 Size: 16 64 "
                                "Button: { Size: 16 16 Sprite: { Texture: TextBoxFixtures\\Green.dds SourceRect: 0 8 0 8 "
                                "Scale: 2 2 } } Button: { Size: 16 16 } Button: { Size: 16 16 } } }\n")
                       .c_str());
        ASSERT_EQ(1u, panel.TextBox.ElementNum());
        TestRenderTarget target(side);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        // Checked before the pixels are indexed: a failed read-back then ends the test instead of
        // reading past the vector.
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        EXPECT_EQ(red, pixels[10 * side + 10]) << "the frame's corner, rows " << rows;
        // The bar begins at x = 8 + 32 = 40 and its up arrow covers 40 to 56 by 8 to 24, so this
        // pixel is the arrow's centre. The 8-pixel picture fills it through the scale of 2.
        EXPECT_EQ(rows > 1 ? green : black, pixels[16 * side + 48]) << "the up arrow, rows " << rows;
        panel.ReleaseControls();
    }
}

// A hidden box is left alone: the wheel over it does not scroll it, and a press on its
// scroll bar's place leaves the pointer to the controls below.
TEST_F(TextBoxTest, AHiddenBoxNeitherScrollsNorTakesThePointer)
{
    CTextBox* box = Load(TextBoxBlock("TXB_Story", 30, 200));
    ASSERT_NE(nullptr, box);
    struct Case {
        qeFloat2    Pointer;
        bool        Visible;
        int32_t     Expected;                  // scroll position after the frame from 5
        const char* What;
    };
    const Case cases[] = {
        { qeFloat2(50.0f, 50.0f), true, 6, "shown, wheel inside" },
        { qeFloat2(50.0f, 50.0f), false, 5, "hidden, wheel inside" },
        { qeFloat2(115.0f, 50.0f), false, 5, "hidden, pressed over the scroll bar" },
    };
    // The shown box proves that the wheel input works; the hidden ones get the same wheel notch
    // and must stay at 5.
    for (const Case& c : cases) {
        box->Visible = c.Visible;
        box->ScrollBar.SliderPosition = 5;
        QEngine->InputDeviceKind = 0;
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = c.Pointer;
        Input.Cursor.wheelDown = 1;
        // Only the case at x = 115, over the bar, also presses the button. A press inside the text
        // area would add nothing to the wheel cases.
        Input.Cursor.leftPressed = c.Pointer.x > 100.0f ? 1 : 0;
        GuiMouseFree = true;
        box->Update();
        EXPECT_EQ(c.Expected, box->ScrollBar.SliderPosition) << c.What;
        // Checked for the hidden cases alone, the ones in which the pointer has to remain for
        // other controls.
        if (!c.Visible) {
            EXPECT_TRUE(GuiMouseFree) << c.What;
        }
    }
    Input.Cursor = MouseCursor{};
}
