// Scroll bars and sliders: drags inside the range, at its ends and with a step of 0,
// arrow clicks, releases over and off the thumb, and blocks with too few buttons.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests feed bars and sliders one pointer coordinate per ApplyInput call and compare the
// position, the thumb and the Changed flag with worked values. A drag takes at least two calls:
// one with the thumb's Pressed flag set, which fixes the starting point, and one or more with the
// flag cleared, which move from it. Most controls are built on the stack and released by their
// test, while those read from fixture text belong to the fixture's panel or to a local one. The
// cursor record is global and feeds the release logic, so each fixture test starts from a blank
// one. The draw test reads single pixels back from a render target to see which part lies on top.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Scroll bar test", true), true);

// An environment rather than part of the fixture, so that the GUI's release is not tied to each
// single test.
class ScrollBarGuiRelease : public ::testing::Environment {
public:
    void TearDown() override { ReleaseGui(); }
};
// Registration is a side effect of initialising this constant; no test has to ask for it.
const auto* const GuiRelease = AddFileTestEnvironment(new ScrollBarGuiRelease);

// Holds the panel for the tests that load fixture text and resets the globals that the bars read.
// Bars built by hand are not known to this panel, so each test releases its own.
class ScrollBarTest : public ::testing::Test {
protected:
    // A leftReleased byte left over from an earlier test would end a drag in this one, so the
    // whole cursor record is replaced and the mouse is marked as free.
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }
    void TearDown() override { Panel.ReleaseControls(); }
    // A horizontal bar at x 20: arrows of 16, a thumb of 10, a track of 110 (step 10 for 0..10).
    static void MakeBar(CScrollBar& bar, int32_t maximum, float track, float thumb)
    {
        // The index decides the role: 0 is the decrease arrow, 1 the increase arrow and 2 the
        // thumb. ButtonCount is raised by hand along with each added button.
        for (int i = 0; i < 3; i++) {
            CButton* button = bar.Buttons.Add(new CButton);
            button->Size = qeFloat2(i == 2 ? thumb : 16.0f, 16.0f);
            bar.ButtonCount++;
        }
        // No block is loaded here, so the flag is set directly; loading gives false for a bar with
        // three buttons and true for one with two.
        bar.MissingButtons = false;
        bar.Position = qeFloat2(20.0f, 40.0f);
        bar.SliderPositionMax = maximum;
        // Track, thumb and maximum together give the step: (110 - 10) / 10 = 10 pixels for each
        // position. Tests pass other widths to force a step of 0.
        bar.SliderGraphicWidth = track;
        bar.SliderWidth = thumb;
    }
    // Ends the press frame. With Pressed gone, the next ApplyInput has to continue the drag from
    // what the bar stored itself.
    static void ClearButtons(CScrollBar& bar)
    {
        for (uint32_t i = 0; i < bar.Buttons.ElementNum(); i++) bar.Buttons[i]->ClearStateFlags();
    }
    CGuiPanel Panel;
};

} // namespace

TEST_F(ScrollBarTest, ThumbDragMovesByWholeStepsAndStopsAtTheEnds)
{
    // Pointer is an absolute coordinate, but its effect is counted from the press at 100 with the
    // bar at position 3.
    struct Case {
        float       Pointer;
        int32_t     Position;
        const char* What;
    };
    // Parts of a step are dropped toward the press: 125 is 25 pixels away, 25 / 10 = 2.5 gives 2,
    // so 3 + 2 = 5. To the left, -2.5 gives -2 and so 1; rounding down would have given 0.
    const Case cases[] = {
        { 125.0f, 5, "2.5 steps right of the press: 2 more" },
        { 75.0f, 1, "2.5 steps left: 2 fewer" },
        { 100.0f, 3, "back at the press" },
        { 1000.0f, 10, "far right: the maximum" },
        { -1000.0f, 0, "far left: the minimum" },
    };
    CScrollBar bar;
    MakeBar(bar, 10, 110.0f, 10.0f);
    bar.SliderPosition = 3;
    // The flag is set by hand, so the pointer need not lie on the thumb, which stands at 20 + 16 +
    // 3 * 10 = 66. The first ApplyInput only records 100 as the start of the drag.
    bar.Buttons[2]->Pressed = true;
    bar.ApplyInput(100.0f);
    ClearButtons(bar);
    // One drag runs through all the cases without a new press. Returning to 100 must give 3 again,
    // which shows that movement is measured from the press and not added up frame by frame.
    for (const Case& c : cases) {
        bar.ApplyInput(c.Pointer);
        EXPECT_EQ(c.Position, bar.SliderPosition) << c.What;
        // Bar x, plus the decrease arrow, plus ten pixels for each position: for position 5 that
        // is 20 + 16 + 50 = 86.
        EXPECT_FLOAT_EQ(20.0f + 16.0f + c.Position * 10.0f, bar.Buttons[2]->Position.x) << c.What;
        EXPECT_FLOAT_EQ(0.0f, bar.Buttons[2]->Position.y) << c.What << ": across the bar the thumb keeps its place";
    }
    EXPECT_TRUE(bar.Changed);
    // The buttons came from new in MakeBar and the panel does not hold this bar, so it is released
    // here.
    bar.Release();
}

TEST_F(ScrollBarTest, ArrowsClampAndReportTheirClicks)
{
    // Arrow is a button index, 0 to decrease and 1 to increase. Changed is expected separately
    // from Position because the two do not always go together.
    struct Case {
        int32_t     Maximum;
        int32_t     Start;
        int         Arrow;
        int32_t     Position;
        bool        Changed;
        const char* What;
    };
    // With a maximum of 10 a click is reported even where the position cannot move. With a maximum
    // of 0 Changed is expected just where the clamp itself moves the position, from 7 to 0.
    const Case cases[] = {
        { 10, 0, 0, 0, true, "decrease at the minimum: reported, the position stays" },
        { 10, 4, 1, 5, true, "increase" },
        { 10, 10, 1, 10, true, "increase at the maximum: clamped" },
        { 0, 0, 1, 0, false, "range 0: arrows do nothing" },
        { 0, 7, 0, 0, true, "range 0: clamped to 0" },
    };
    for (const Case& c : cases) {
        CScrollBar bar;
        MakeBar(bar, c.Maximum, 110.0f, 10.0f);
        bar.SliderPosition = c.Start;
        // Arrows answer to Clicked, not to Pressed, so a single ApplyInput is enough and the
        // pointer coordinate plays no part.
        bar.Buttons[(uint32_t)c.Arrow]->Clicked = true;
        bar.ApplyInput(0.0f);
        EXPECT_EQ(c.Position, bar.SliderPosition) << c.What;
        EXPECT_EQ(c.Changed, bar.Changed) << c.What;
        // A maximum of 0 leaves no range to divide the track by, so the thumb is expected at the
        // track's start, 20 + 16 = 36.
        if (c.Maximum == 0) {
            EXPECT_FLOAT_EQ(20.0f + 16.0f, bar.Buttons[2]->Position.x) << c.What << ": the thumb at the track start";
        }
        bar.Release();
    }
}

// The step is (10 - 10) / 10 = 0, so turning the 80 pixels of this drag into positions would mean
// dividing by zero. The position has to stay as it was.
TEST_F(ScrollBarTest, TrackNoLongerThanTheThumbDoesNotMove)
{
    CScrollBar bar;
    MakeBar(bar, 10, 10.0f, 10.0f);            // step 0
    bar.SliderPosition = 4;
    bar.Buttons[2]->Pressed = true;
    bar.ApplyInput(100.0f);
    ClearButtons(bar);
    bar.ApplyInput(180.0f);
    EXPECT_EQ(4, bar.SliderPosition);
    // A step of 0 blocks the movement but does not cancel the drag, which stays active until a
    // release.
    EXPECT_TRUE(bar.Dragging);
    bar.Release();
}

// Clearing leftReleased is how the bar takes the release for itself. Off the thumb the byte stays
// 1, so code that reads the cursor afterwards still sees the release.
TEST_F(ScrollBarTest, ReleaseOverTheThumbConsumesTheReleaseAndOffItDoesNot)
{
    for (bool overThumb : { true, false }) {
        CScrollBar bar;
        MakeBar(bar, 10, 110.0f, 10.0f);
        bar.Buttons[2]->Pressed = true;
        bar.ApplyInput(100.0f);
        ClearButtons(bar);
        // The release arrives together with a pointer 40 pixels from the press. Applied, that
        // would be four steps; the position is expected to stay 0.
        Input.Cursor.leftReleased = 1;
        bar.Buttons[2]->ReleasedOver = overThumb;
        bar.ApplyInput(140.0f);
        EXPECT_FALSE(bar.Dragging) << overThumb;
        EXPECT_EQ(overThumb ? 0 : 1, Input.Cursor.leftReleased) << overThumb;
        EXPECT_EQ(0, bar.SliderPosition) << "the release frame's movement is not applied";
        // In the case off the thumb the byte is still 1 at this point and must not outlive the
        // case.
        Input.Cursor.leftReleased = 0;
        bar.Release();
    }
}

// The thumb's offset is (position - minimum) * step, with step = (track - thumb) / (maximum -
// minimum). For 15 in 10..20 the step is 190 / 10 = 19 and the offset 5 * 19 = 95; counted from 0
// it would be 285.
TEST_F(ScrollBarTest, SliderStepCountsFromTheMinimum)
{
    struct Case {
        int32_t     Min, Max;
        float       Track, Thumb;
        int32_t     Position;
        float       ThumbX;
        const char* What;
    };
    const Case cases[] = {
        { 0, 255, 200, 10, 255, 190.0f, "the maximum: the track's end less the thumb" },
        { 10, 20, 200, 10, 10, 0.0f, "the minimum of 10..20 at the start" },
        { 10, 20, 200, 10, 15, 95.0f, "half of 10..20" },
        { 5, 5, 200, 10, 5, 0.0f, "empty range: step 0, at the start" },
    };
    for (const Case& c : cases) {
        CSlider slider;
        // A slider has no arrows: its one button is the thumb, at index 0.
        slider.Buttons.Add(new CButton);
        slider.SliderPositionMin = c.Min;
        slider.SliderPositionMax = c.Max;
        slider.SliderGraphicWidth = c.Track;
        slider.SliderWidth = c.Thumb;
        slider.SliderPosition = c.Position;
        // Without a press this call just places the thumb. The slider's own position is not set,
        // so the expected x is the bare offset.
        slider.ApplyInput(0);
        EXPECT_FLOAT_EQ(c.ThumbX, slider.Buttons[0]->Position.x) << c.What;
        slider.Release();
    }
}

TEST_F(ScrollBarTest, SliderDragReleaseAndEmptyRange)
{
    CSlider slider;
    CButton* thumb = slider.Buttons.Add(new CButton);
    slider.SliderPositionMax = 100;
    slider.SliderGraphicWidth = 210;
    // (210 - 10) / 100 = 2 pixels for each position, so the move from 100 to 130 below adds 15 to
    // the starting 40.
    slider.SliderWidth = 10;                   // step 2
    slider.SliderPosition = 40;
    slider.ApplyInput(0);
    thumb->Pressed = true;
    slider.ApplyInput(100);
    EXPECT_FALSE(slider.Changed) << "a press without moving changes nothing";
    thumb->Pressed = false;
    slider.ApplyInput(130);
    EXPECT_EQ(55, slider.SliderPosition);
    EXPECT_TRUE(slider.Changed);
    slider.ApplyInput(1000);
    EXPECT_EQ(100, slider.SliderPosition) << "clamped at the maximum";
    // Pointer 0 lies 100 pixels left of the press and would take the position from 40 down to the
    // minimum if it were applied. Unlike in the scroll bar test, no ReleasedOver flag is set on
    // the thumb.
    Input.Cursor.leftReleased = 1;
    slider.ApplyInput(0);
    Input.Cursor.leftReleased = 0;
    EXPECT_EQ(100, slider.SliderPosition) << "a release anywhere ends the drag without this frame's movement";
    EXPECT_FALSE(slider.Dragging);

    slider.SliderPositionMin = slider.SliderPositionMax = 30;   // step 0
    slider.SliderPosition = 30;
    // The earlier drag has ended, so the empty range needs a press of its own before its 80 pixel
    // move can test the step of 0.
    thumb->Pressed = true;
    slider.ApplyInput(10);
    thumb->Pressed = false;
    slider.ApplyInput(90);
    EXPECT_EQ(30, slider.SliderPosition) << "a drag with step 0 stays at the minimum";
    slider.Release();
}

TEST_F(ScrollBarTest, BlocksWithTooFewButtonsAreReportedAndHarmless)
{
    // The capture has to exist before Load, since the warnings checked below are written while the
    // blocks are read.
    LogCapture log;
    Panel.Load(WriteFixture(L"ScrollBarFixtures", L"bars.pan",
                            "ScrollBar: SCR_Full { KeyName: SCR_Full Position: 10 20 Size: 200 16 SliderPositionMax: 10 "
                            "SliderWidth: 20 Button: { Size: 16 16 } Button: { Size: 16 16 } Button: { Size: 20 16 } "
                            "Sprite3x3Holder: { Sprite: { } } }\n"
                            "ScrollBar: SCR_Two { KeyName: SCR_Two Button: { Size: 16 16 } Button: { Size: 16 16 } }\n"
                            "Slider: SLD_None { KeyName: SLD_None Size: 100 10 SliderPositionMax: 10 SliderPosition: 20 }\n"
                            "SpriteHolder: { KeyName: SPR_After }\n")
                   .c_str());
    // An ASSERT leaves the test on failure, which keeps the indexing below from reaching controls
    // that were not loaded.
    ASSERT_EQ(2u, Panel.ScrollBar.ElementNum());
    CScrollBar* full = Panel.ScrollBar[0];
    EXPECT_FALSE(full->MissingButtons);
    EXPECT_TRUE(full->FrameSet);
    EXPECT_FLOAT_EQ(168.0f, full->SliderGraphicWidth) << "the bar less its two arrows";
    EXPECT_FLOAT_EQ(10.0f + 200.0f - 16.0f, full->Buttons[1]->Position.x) << "the increase arrow at the far end";
    CScrollBar* two = Panel.ScrollBar[1];
    EXPECT_TRUE(two->MissingButtons);
    EXPECT_TRUE(log.Contains("Warning! CScrollBar <SCR_Two> has 2 buttons, needs 3"));
    // With two buttons there is no thumb at index 2. Update has to cope with that and is expected
    // to disable the buttons that are there.
    two->Update();
    EXPECT_TRUE(two->Buttons[0]->Disabled);
    ASSERT_EQ(1u, Panel.Slider.ElementNum());
    CSlider* none = Panel.Slider[0];
    EXPECT_TRUE(log.Contains("Warning! CSlider <SLD_None> has no button"));
    // The loaded position 20 lies above the maximum of 10, and the clamp has to work without a
    // thumb to place.
    none->Update();
    EXPECT_EQ(10, none->SliderPosition) << "still clamped";
    EXPECT_FLOAT_EQ(100.0f, none->SliderGraphicWidth) << "the track defaults to the slider's length";
    // The holder stands after the incomplete blocks in the text, so finding it shows that reading
    // went on correctly past them.
    ASSERT_EQ(1u, Panel.SpriteHolder.ElementNum());
}

namespace {

// A range bar at screen x 100, 200 wide, end buttons 10 wide, selection 16..116.
void MakeRangeBar(CDynamicRangeScrollBar& bar)
{
    // The order differs in meaning from a scroll bar's: 0 is the left end, 1 the right end and 2
    // the middle between them.
    for (int i = 0; i < 3; i++) {
        bar.Buttons.Add(new CButton)->Size = qeFloat2(10.0f, 12.0f);
        bar.ButtonCount++;
    }
    // Position and ScreenPosition are kept equal, so pointer coordinates and button positions can
    // be compared on one scale. The selection then covers screen x 116 to 216.
    bar.Position = bar.ScreenPosition = qeFloat2(100.0f, 0.0f);
    bar.Size = qeFloat2(200.0f, 12.0f);
    bar.SliderStart = 16.0f;
    bar.SliderWidth = 100.0f;
}

} // namespace

TEST_F(ScrollBarTest, RangeBarDragsKeepTheSelectionInsideAndWideEnough)
{
    struct Case {
        int         Button;                    // 0 left end, 1 right end, 2 middle
        float       PressAt, DragTo;
        float       Start, Width;
        const char* What;
    };
    // The edges follow from a selection of 16..116 in a bar of 200. The middle can start at 200 -
    // 100 = 100 at most. The left end stops at 116 - 21 = 95, where the width of 21 leaves one
    // pixel between the two end buttons. The right end can widen to 200 - 16 = 184.
    const Case cases[] = {
        { 2, 150, 170, 36, 100, "middle moved right" },
        { 2, 150, 20, 0, 100, "middle stops at the left end" },
        { 2, 150, 400, 100, 100, "middle stops at the right end" },
        { 0, 118, 108, 6, 110, "left end moved left, right edge fixed" },
        { 0, 118, 300, 95, 21, "left end past the right end: kept at the least width" },
        { 1, 210, 230, 16, 120, "right end moved right" },
        { 1, 210, 500, 16, 184, "right end stops at the bar's end" },
    };
    for (const Case& c : cases) {
        CDynamicRangeScrollBar bar;
        MakeRangeBar(bar);
        // The first call fixes the start of the drag at PressAt; the second, with Pressed cleared,
        // moves by DragTo - PressAt.
        bar.Buttons[(uint32_t)c.Button]->Pressed = true;
        bar.ApplyInput(c.PressAt);
        bar.Buttons[(uint32_t)c.Button]->Pressed = false;
        bar.ApplyInput(c.DragTo);
        EXPECT_FLOAT_EQ(c.Start, bar.SliderStart) << c.What;
        EXPECT_FLOAT_EQ(c.Width, bar.SliderWidth) << c.What;
        // Both values are relative to the bar's length: a start of 36 gives 36 / 200 = 0.18 and a
        // width of 100 gives a zoom of 2.
        EXPECT_FLOAT_EQ(c.Start / 200.0f, bar.StartFraction) << c.What;
        EXPECT_FLOAT_EQ(200.0f / c.Width, bar.Zoom) << c.What;
        EXPECT_TRUE(bar.Changed) << c.What;
        EXPECT_FLOAT_EQ(100.0f + c.Start, bar.Buttons[0]->Position.x) << c.What;
        EXPECT_FLOAT_EQ(c.Width - 20.0f, bar.Buttons[2]->Size.x) << c.What << ": the middle spans the rest";
        bar.Release();
    }
}

// After the resize the selection fills the whole 150 pixels. Its old start of 60 would put its end
// at 210, so 0 is the one start that fits.
TEST_F(ScrollBarTest, RangeBarResizeKeepsTheSelectionInsideAndNarrowSelectionsTakeNoDrags)
{
    CDynamicRangeScrollBar bar;
    MakeRangeBar(bar);
    bar.SliderStart = 60.0f;
    bar.SetSize(qeFloat2(150.0f, 12.0f));
    EXPECT_FLOAT_EQ(150.0f, bar.SliderWidth);
    EXPECT_FLOAT_EQ(0.0f, bar.SliderStart) << "the widened selection is moved back inside the bar";
    bar.ApplyInput(0.0f);
    EXPECT_FLOAT_EQ(1.0f, bar.Zoom);

    // The drag would be 40 pixels long, but the press on so narrow a selection must not start one.
    bar.SliderWidth = 3.0f;
    bar.Buttons[2]->Pressed = true;
    bar.ApplyInput(120.0f);
    bar.Buttons[2]->Pressed = false;
    bar.ApplyInput(160.0f);
    EXPECT_FALSE(bar.DraggingMiddle) << "a selection of 3 pixels takes no drag";
    EXPECT_FLOAT_EQ(0.0f, bar.SliderStart);
    bar.Release();

    CDynamicRangeScrollBar two;
    two.Buttons.Add(new CButton);
    two.Buttons.Add(new CButton);
    // Made visible so that being hidden cannot be the reason why Update changes nothing.
    two.Visible = true;
    two.Update();                              // fewer than three buttons: nothing happens
    EXPECT_FALSE(two.Changed);
    two.Release();
}

// Both kinds of bar hand their colour to every image sprite that has none of its own: the
// entries, the buttons' sprites and the frame; and both answer entries, buttons and frame
// by index with the first one as the fallback.
TEST_F(ScrollBarTest, BarsHandTheirColourDownAndAnswerTheirParts)
{
    // The text carries the closing brace of its block, so each use below supplies just the opening
    // brace. Both a colourless sprite and one with its own colour are present among the entries
    // and the buttons.
    const std::string parts = "Color: 0 1 0 Sprite: { SourceRect: 0 4 0 4 } Sprite: { SourceRect: 0 4 0 4 Color: 1 0 0 } "
                              "Button: { Size: 16 16 Sprite: { SourceRect: 0 4 0 4 } } Button: { Size: 16 16 } "
                              "Button: { Size: 20 16 Sprite: { SourceRect: 0 4 0 4 Color: 0 0 1 } } "
                              "Sprite3x3Holder: { Sprite: { SourceRect: 0 4 0 4 } } }\n";
    Panel.Load(WriteFixture(L"ScrollBarFixtures", L"colours.pan",
                            "ScrollBar: { Position: 10 20 Size: 200 16 SliderPositionMax: 10 " + parts +
                                "DynamicRangeScrollBar: { Position: 10 60 Size: 200 16 " + parts +
                                "DynamicRangeScrollBar: { Position: 10 90 Size: 200 16 Button: { Size: 16 16 } }\n")
                   .c_str());
    ASSERT_EQ(1u, Panel.ScrollBar.ElementNum());
    ASSERT_EQ(2u, Panel.DynamicRangeScrollBar.ElementNum());
    struct Part {
        const char* What;
        int32_t     Sprite;
        float       Red, Green, Blue;
    };
    // A generic lambda, since the two bar types are used through the same member names. Entries
    // and button sprites are stored as pointers to sprite numbers, the frame's sprites as plain
    // numbers.
    auto partsOf = [](auto* bar) {
        return std::vector<Part>{
            { "entry without colour", *bar->Sprites[0], 0, 1, 0 },
            { "entry with its own colour", *bar->Sprites[1], 1, 0, 0 },
            { "button sprite without colour", *bar->Buttons[0]->SpriteIds[0], 0, 1, 0 },
            { "button sprite with its own colour", *bar->Buttons[2]->SpriteIds[0], 0, 0, 1 },
            { "frame sprite", bar->Frame.Sprites[0], 0, 1, 0 },
        };
    };
    // A failed ASSERT in here leaves this lambda and not the test, so the other kind of bar is
    // still checked.
    auto check = [&](auto* bar, const char* kind) {
        for (const Part& p : partsOf(bar)) {
            const CSprite* sprite = GetSprite(p.Sprite);
            ASSERT_NE(nullptr, sprite) << kind << ": " << p.What;
            EXPECT_FLOAT_EQ(p.Red, sprite->Color.x) << kind << ": " << p.What;
            EXPECT_FLOAT_EQ(p.Green, sprite->Color.y) << kind << ": " << p.What;
            EXPECT_FLOAT_EQ(p.Blue, sprite->Color.z) << kind << ": " << p.What;
        }
        // The second argument is the count: an index below it gives that entry and one past it
        // falls back to the first. With a count of 0 there is no first one, and the answer is 0
        // for sprites and null for buttons.
        EXPECT_EQ(*bar->Sprites[1], bar->GetSpriteIndex(1, 2)) << kind;
        EXPECT_EQ(*bar->Sprites[0], bar->GetSpriteIndex(5, 2)) << kind << ": past the count gives entry 0";
        EXPECT_EQ(0, bar->GetSpriteIndex(0, 0)) << kind;
        EXPECT_EQ(bar->Buttons[2], bar->GetButton(2, 3)) << kind;
        EXPECT_EQ(bar->Buttons[0], bar->GetButton(7, 3)) << kind << ": past the count gives button 0";
        EXPECT_EQ(nullptr, bar->GetButton(0, 0)) << kind;
        EXPECT_EQ(&bar->Frame, bar->GetSprite3x3Holder()) << kind;
    };
    check(Panel.ScrollBar[0], "scroll bar");
    check(Panel.DynamicRangeScrollBar[0], "range bar");
    EXPECT_EQ(nullptr, Panel.DynamicRangeScrollBar[1]->GetSprite3x3Holder()) << "a bar without a frame block";
    EXPECT_EQ(0, Panel.DynamicRangeScrollBar[1]->GetSpriteIndex(0, 1)) << "a bar without entries";
}

// A track shorter than the thumb (a bar or slider sized smaller than its parts, or not
// sized at all) has no length to travel: the step is 0, the thumb stays at the track's
// start and a drag leaves the position alone instead of running backwards.
TEST_F(ScrollBarTest, TrackShorterThanTheThumbHasNoStep)
{
    struct Case {
        float       Track, Thumb;
        const char* What;
    };
    // Without a lower limit the step would be (4 - 10) / 10 = -0.6 or (-32 - 10) / 10 = -4.2, and
    // a drag to the right would lower the position.
    const Case cases[] = {
        { 10.0f, 10.0f, "track as long as the thumb" },
        { 4.0f, 10.0f, "track shorter than the thumb" },
        { -32.0f, 10.0f, "a bar of size 0 less its two arrows" },
    };
    for (const Case& c : cases) {
        CScrollBar bar;
        MakeBar(bar, 10, c.Track, c.Thumb);
        bar.SliderPosition = 4;
        bar.Buttons[2]->Pressed = true;
        bar.ApplyInput(100.0f);
        ClearButtons(bar);
        bar.ApplyInput(180.0f);
        EXPECT_EQ(4, bar.SliderPosition) << "scroll bar, " << c.What;
        EXPECT_FLOAT_EQ(20.0f + bar.SliderGraphicStart, bar.Buttons[2]->Position.x) << "scroll bar, " << c.What;
        bar.Release();

        CSlider slider;
        slider.Buttons.Add(new CButton)->Size = qeFloat2(c.Thumb, 16.0f);
        slider.Position = qeFloat2(20.0f, 40.0f);
        slider.SliderPositionMax = 10;
        slider.SliderGraphicWidth = c.Track;
        slider.SliderWidth = c.Thumb;
        EXPECT_FLOAT_EQ(0.0f, slider.GetStep()) << "slider, " << c.What;
        slider.SliderPosition = 4;
        // No press precedes this call; it places the thumb, which a negative step would put left
        // of the slider.
        slider.ApplyInput(100);
        EXPECT_FLOAT_EQ(20.0f, slider.Buttons[0]->Position.x) << "slider, " << c.What << ": the thumb at the start";
        slider.Release();
    }
}

// A scroll bar draws its arrows under its own sprites and its thumb last; a slider draws
// only its thumb (button 0), not the buttons after it; a toolbar draws its strip frame over
// its own sprites.
TEST(ScrollBarDraw, PartsDrawInTheirOrder)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 128;
    PrepareGuiDraw(side);
    // The result is ignored because the directory may already be there from another test.
    CreateDirectoryW(L"ScrollBarFixtures", nullptr);
    // Red sits in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red.
    const uint32_t black = 0xFF000000u, red = 0xFF0000FFu, yellow = 0xFF00FFFFu, blue = 0xFFFF0000u;
    WriteFileBytes(L"ScrollBarFixtures\\Red.dds", SolidDds(8, red));
    WriteFileBytes(L"ScrollBarFixtures\\Yellow.dds", SolidDds(8, yellow));
    WriteFileBytes(L"ScrollBarFixtures\\Blue.dds", SolidDds(8, blue));
    // Eight texels at scale 2 cover 16 pixels, just the size of a button.
    const std::string red16 = "Sprite: { Texture: ScrollBarFixtures\\Red.dds SourceRect: 0 8 0 8 Scale: 2 2 }";
    struct Case {
        std::string Block;
        int         X, Y;
        uint32_t    Colour;
        const char* What;
    };
    // The sample points follow from the block at (8, 8). The decrease arrow covers x 8..24, the
    // thumb at position 0 covers 24..40, and the slider's second button would cover 68..84. Each
    // point lies where the parts compared would overlap or where the undrawn button would be.
    const Case cases[] = {
        { "ScrollBar: { Position: 8 8 Size: 112 16 SliderPositionMax: 10 SliderWidth: 16 "
          "Sprite: { Texture: ScrollBarFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 2 2 } "
          "Button: { Size: 16 16 " + red16 + " } Button: { Size: 16 16 } Button: { Size: 16 16 } }",
          12, 12, yellow, "the bar's own sprite over its decrease arrow" },
        { "ScrollBar: { Position: 8 8 Size: 112 16 SliderPositionMax: 10 SliderWidth: 16 "
          "Sprite: { Texture: ScrollBarFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 2 2 Trans: 16 0 } "
          "Button: { Size: 16 16 } Button: { Size: 16 16 } "
          "Button: { Size: 16 16 Sprite: { Texture: ScrollBarFixtures\\Blue.dds SourceRect: 0 8 0 8 Scale: 2 2 } } }",
          28, 12, blue, "the thumb over the bar's own sprite" },
        { "Slider: { Position: 8 8 Size: 112 16 SliderPositionMax: 10 SliderWidth: 16 "
          "Button: { Size: 16 16 } Button: { Position: 60 0 Size: 16 16 " + red16 + " } }",
          72, 12, black, "a slider's second button is not drawn" },
        { "ToolBar: { Position: 8 8 Size: 64 16 "
          "Sprite: { Texture: ScrollBarFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 2 2 } "
          "Sprite3x1Holder: { Sprite: { Texture: ScrollBarFixtures\\Red.dds SourceRect: 0 8 0 8 } "
          "Sprite: { SourceRect: 0 8 0 8 } Sprite: { SourceRect: 0 8 0 8 } } }",
          12, 12, red, "a toolbar's strip frame over its own sprites" },
    };
    for (const Case& c : cases) {
        CGuiPanel panel;
        panel.Load(WriteFixture(L"ScrollBarFixtures", L"draw.pan", "Size: 128 128\n" + c.Block + "\n").c_str());
        // A new target for each case, so no pixels of the previous block can answer for this one.
        TestRenderTarget target(side);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        // The size is checked first because the next line indexes by y * side + x, for example 12
        // * 128 + 28 = 1564.
        ASSERT_EQ(pixels.size(), (size_t)(side * side)) << c.What;
        EXPECT_EQ(c.Colour, pixels[(size_t)(c.Y * side + c.X)]) << c.What;
        panel.ReleaseControls();
    }
}
