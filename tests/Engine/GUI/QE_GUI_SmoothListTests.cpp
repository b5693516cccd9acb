// Smooth-scroll list boxes: loading and its bad input, selection with wrap and headers,
// the clamp that keeps the selection in view, easing and row fades over frames on a fake
// clock, wheel, drag offsets, clicks and hot spots, navigation with key repeat through
// scripted keys, the panel's share (load, show, move, release) and a list drawn under Wine.
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_Sprite.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_TextureList.h"
#include "QE_Input.h"
#include "QE_Options.h"
#include "QE_RenderDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDataFiles.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lists keep two scroll positions: a target in whole rows, set by wheel, drag, keys or
// selection, and a drawn offset in pixels that eases toward it with the frame time. Most tests
// build a list by hand, write the cursor record or scripted keys, run one update per frame and
// compare both positions and the flags raised. Others load fixture text to cover parsing, the
// scroll bar and the panel's handling, or draw into a small target and read pixels back. The
// engine record, the cursor and the mouse-free flag are global, so the fixture resets them before
// each test.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Smooth list test", true), true);

// Registered by initialising the constant, so no test has to call it.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

// n rows of one text cell each; the rows listed in headers are special, not selectable
// and without rollover.
void FillRows(CSmoothScrollListBox& list, int n, std::vector<int> headers = {})
{
    // Each row gets one cell before it is appended, so tests can address Cells[0] on every row
    // made here.
    for (int i = 0; i < n; i++) {
        ListRow* row = NewListRow();
        AddListCell(row);
        for (int h : headers) {
            if (h == i) {
                // Selection and rollover are refused through two separate flags; Special marks the
                // row for the special layout and is set along with them.
                row->Selectable = row->RolloverEnabled = false;
                row->Special = true;
            }
        }
        list.AppendRow(row);
    }
}

// A list at (100, 50) with 4 slots of 50 x 200 pixels and n rows.
void MakeList(CSmoothScrollListBox& list, int n)
{
    // There is no panel to add its own position, so the screen position is set equal to the
    // list's. Pointer coordinates in the tests are therefore offset by (100, 50).
    list.Position = list.ScreenPosition = qeFloat2(100.0f, 50.0f);
    // Four slots of 50 fill the height of 200 exactly. With n rows the furthest scroll offset is
    // (n - 4) * 50, which is 300 for the usual ten rows.
    list.VisibleRows = 4;
    list.RowPitch = 50;
    list.NormalLayout.Size = qeFloat2(200.0f, 50.0f);
    // Called once slots, pitch and cell size are known. A test that wants a scroll bar beside the
    // rows sets the bar's width before calling MakeList.
    list.SetSize(qeFloat2(200.0f, 200.0f));
    FillRows(list, n);
}

// Gives each test a mouse-driven list environment at 60 frames a second. Lists are made by the
// tests themselves, as locals or through a panel.
class SmoothListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        // 0 selects the mouse; the controller tests switch to 1, which makes the list ignore
        // clicks and rollover.
        QEngine->InputDeviceKind = 0;
        QEngine->FrameDelta = 1.0f / 60.0f;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
    }

    // One frame with the pointer at p and this frame's button bytes set by the caller.
    void Frame(CSmoothScrollListBox& list, const qeFloat2& p)
    {
        Input.Cursor.renderPos = p;
        // An update with the pointer over the list takes the mouse, so it has to be freed again
        // before each frame.
        GuiMouseFree = true;
        list.Update();
        // Wipes the button and wheel bytes, so a press lasts for one frame. A test that holds a
        // button down has to set leftDown again before each call.
        Input.Cursor = MouseCursor{};
    }
};

} // namespace

TEST_F(SmoothListTest, EasingReachesTheTargetFrameByFrame)
{
    // Offsets lists the drawn offset after each frame in turn, repeating the last value where the
    // list must come to rest.
    struct Case {
        float                FrameTime;
        int32_t              Start, TargetRow;
        std::vector<int32_t> Offsets;
    };
    // Each frame covers FrameTime * 15 of the remaining way, at most all of it, rounded up to a
    // whole pixel. At 1/60 s that is a quarter: 300 gives 75, the remaining 225 gives 56.25, so 57
    // and an offset of 132. The rounding lets the last pixel be reached, as a quarter of 1 would
    // otherwise be lost. At 1/15 s the target is reached at once, and at 0 s nothing moves.
    const Case cases[] = {
        { 1.0f / 60.0f, 0, 6, { 75, 132, 174, 206, 230, 248, 261, 271, 279, 285, 289, 292, 294, 296, 297, 298, 299, 300, 300 } },
        { 1.0f / 15.0f, 0, 6, { 300, 300 } },
        { 0.5f, 250, 1, { 50 } },
        { 1.0f / 60.0f, 100, 0, { 75, 56, 42, 31, 23, 17, 12, 9, 6, 4, 3, 2, 1, 0, 0 } },
        { 0.0f, 40, 0, { 40, 40 } },
    };
    for (const Case& c : cases) {
        CSmoothScrollListBox list;
        MakeList(list, 10);
        QEngine->FrameDelta = c.FrameTime;
        // The drawn offset and its target are set apart by hand; the updates then have to close
        // the gap.
        list.SmoothOffset = c.Start;
        list.RowScroll.Offset = (float)(c.TargetRow * list.RowPitch);
        for (size_t f = 0; f < c.Offsets.size(); f++) {
            // The pointer at (0, 0) lies outside the list, so neither rollover nor a drag can
            // affect the scrolling.
            Frame(list, qeFloat2(0.0f, 0.0f));
            ASSERT_EQ(c.Offsets[f], list.SmoothOffset) << "frame " << f << " from " << c.Start << " at " << c.FrameTime;
            EXPECT_EQ(list.SmoothOffset, list.ScrollBar.SliderPosition) << "the bar mirrors the drawn offset";
            // TopRow follows the drawn offset, not the target: at offset 132 it is 2 although the
            // target is row 6.
            EXPECT_EQ(list.SmoothOffset / 50, list.TopRow);
        }
        // The target row stays put however far the drawing has got.
        EXPECT_EQ(c.TargetRow, list.FirstVisibleRow);
        list.ReleaseSprites();
    }
}

TEST_F(SmoothListTest, RowsFadeAtTheEdgesAndFollowTheOffset)
{
    struct Case {
        int32_t Offset;
        float   Top, Entering;
    };
    // With r the pixels scrolled into a row, the top row's visibility is 1 - 2r / 50 and the
    // entering row's is 2r / 50 - 1, neither below 0. For r = 20 the top row has 1 - 0.8 = 0.2;
    // for r = 40 the entering row has 1.6 - 1 = 0.6; at r = 25 both are gone. Offset 70 is r = 20
    // again, one row further down.
    const Case cases[] = { { 20, 0.2f, 0.0f }, { 40, 0.0f, 0.6f }, { 25, 0.0f, 0.0f }, { 0, 1.0f, 0.0f }, { 70, 0.2f, 0.0f } };
    for (const Case& c : cases) {
        CSmoothScrollListBox list;
        MakeList(list, 10);
        QEngine->FrameDelta = 0.0f;            // no easing: the offset stays where it is put
        list.SmoothOffset = c.Offset;
        // The target is the start of the row the offset falls in, so 70 gives 50, and it agrees
        // with the top row checked below.
        list.RowScroll.Offset = (float)((c.Offset / 50) * 50);
        Frame(list, qeFloat2(0.0f, 0.0f));
        const int32_t top = list.TopRow;
        EXPECT_EQ(c.Offset / 50, top);
        EXPECT_NEAR(c.Top, list.Rows[(uint32_t)top]->Visibility, 1e-5f) << c.Offset;
        // Four slots hold the rows top to top + 3, so top + 4 is the row coming in at the bottom.
        EXPECT_NEAR(c.Entering, list.Rows[(uint32_t)top + 4]->Visibility, 1e-5f) << c.Offset;
        EXPECT_FLOAT_EQ(1.0f, list.Rows[(uint32_t)top + 1]->Visibility);
        EXPECT_FLOAT_EQ(0.0f, list.Rows[(uint32_t)top + 5]->Visibility) << "below the entering row";
        const float rem = (float)(c.Offset % 50);
        // The list's y of 50 plus two rows of 50, less the pixels scrolled: for offset 20 that is
        // 130.
        EXPECT_FLOAT_EQ(50.0f + 100.0f - rem, list.Rows[(uint32_t)top + 2]->Position.y) << "relative to the panel";
        list.ReleaseSprites();
    }
}

TEST_F(SmoothListTest, SelectionWrapsAndSkipsHeaders)
{
    // Before matters as much as Index, because the way from one to the other decides in which
    // direction headers are skipped.
    struct Case {
        int              Rows;
        std::vector<int> Headers;
        int32_t          Before, Index, Expected;
    };
    // Going from 1 to header 0 is a move up, so the search goes on past the top to row 4. Going
    // from 0 to header 4 is a move down, which wraps to header 0 and ends on row 1. With Before
    // equal to Index the search goes down. Where each row is a header it has to stop and gives -1,
    // while an empty list gives 0.
    const Case cases[] = {
        { 0, {}, 3, 5, 0 },          // empty list
        { 5, {}, 0, -1, 4 },         // below 0: the last row
        { 5, {}, 4, 5, 0 },          // past the end: row 0
        { 5, {}, 0, 3, 3 },
        { 5, { 0 }, 1, 0, 4 },       // toward row 0, wrapping to the last row
        { 5, { 0 }, -1, 0, 1 },
        { 5, { 0 }, 0, 0, 1 },
        { 5, { 0, 4 }, 0, 4, 0 + 1 },   // past the last header on to row 1
        { 3, { 0, 1, 2 }, 1, 2, -1 },   // nothing selectable
    };
    for (const Case& c : cases) {
        CSmoothScrollListBox list;
        // Rows alone are enough here, as selecting does not need a size or a position.
        FillRows(list, c.Rows, c.Headers);
        list.SelectedIndex = c.Before;
        list.SetSelectedIndex(c.Index);
        EXPECT_EQ(c.Expected, list.SelectedIndex) << c.Rows << " rows, from " << c.Before << " to " << c.Index;
    }
}

TEST_F(SmoothListTest, SelectionIsKeptInViewAndRolloverSkipsRefusingRows)
{
    struct Case {
        int32_t Selected, First, Expected;
    };
    // Five rows are visible. Selection 12 needs 12 - 5 + 1 = 8 as the first row, selection 3 above
    // the view becomes the first row itself, and 9 is the last of 6..10, so nothing moves. No
    // selection, -1, goes to the top.
    const Case cases[] = { { 12, 0, 8 }, { 3, 8, 3 }, { -1, 4, 0 }, { 9, 6, 6 }, { 5, 4, 4 } };
    for (const Case& c : cases) {
        CSmoothScrollListBox list;
        list.VisibleRows = 5;
        list.RowPitch = 30;
        list.SelectedIndex = c.Selected;
        list.FirstVisibleRow = c.First;
        list.KeepSelectionVisible();
        EXPECT_EQ(c.Expected, list.FirstVisibleRow) << c.Selected << " from " << c.First;
        // The pixel target is moved along with the row, 8 * 30 = 240 in the first case; otherwise
        // the two would disagree about where the list stands.
        EXPECT_FLOAT_EQ((float)(c.Expected * 30), list.RowScroll.Offset);
    }

    CSmoothScrollListBox list;
    FillRows(list, 4, { 2 });
    // Set to 1 while the loop below ends on index 0, so the final check can tell a return to the
    // stored previous row from simply keeping the current one.
    list.PreviousRolloverIndex = 1;
    // Indices without a row, -1, 4 and 9, are taken as they are; a list of four rows must not look
    // up a flag for them.
    for (int32_t index : { -1, 4, 9, 0 }) {
        list.SetRolloverIndex(index);
        EXPECT_EQ(index, list.RolloverIndex);
    }
    list.SetRolloverIndex(2);
    EXPECT_EQ(1, list.RolloverIndex) << "a row without rollover keeps the previous one";
}

TEST_F(SmoothListTest, WheelAndDragOffsetsMoveWholeRows)
{
    CSmoothScrollListBox list;
    MakeList(list, 10);
    // The range is worked out in Update, not when rows are appended, so it is still 0 before the
    // first frame.
    EXPECT_EQ(0, list.ScrollBar.SliderPositionMax);
    Frame(list, qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(300, list.ScrollBar.SliderPositionMax) << "(10 rows - 4 slots) x 50";
    // Seven notches against six possible steps, so the last one has to meet the limit.
    for (int i = 0; i < 7; i++) {
        Input.Cursor.wheelDown = 1;
        Frame(list, qeFloat2(150.0f, 100.0f));
        EXPECT_TRUE(list.MouseOver);
    }
    EXPECT_EQ(6, list.FirstVisibleRow) << "the wheel stops at the last full page";
    Input.Cursor.wheelUp = 1;
    // x 50 lies left of the list, which starts at 100.
    Frame(list, qeFloat2(50.0f, 100.0f));
    EXPECT_EQ(6, list.FirstVisibleRow) << "the wheel outside the list does nothing";

    struct Case {
        float   Offset;
        int32_t Row;
    };
    // The offset goes to the nearest row, with exactly half staying at the lower one: 125 / 50 =
    // 2.5 gives 2, 126 gives 3, and 280 / 50 = 5.6 gives 6.
    for (const Case& c : { Case{ 125.0f, 2 }, Case{ 126.0f, 3 }, Case{ 24.0f, 0 }, Case{ 280.0f, 6 } }) {
        list.RowScroll.Offset = c.Offset;
        Frame(list, qeFloat2(0.0f, 0.0f));
        EXPECT_EQ(c.Row, list.FirstVisibleRow) << c.Offset;
    }
    list.RowScroll.Offset = 900.0f;
    Frame(list, qeFloat2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(300.0f, list.RowScroll.Offset) << "never past the end";

    // After Clear the scroll position is back at the top at once; the drawing eases there.
    const int32_t before = list.SmoothOffset;
    // Without a drawn offset above 0 the easing after Clear could not be seen.
    ASSERT_GT(before, 0);
    list.Clear();
    EXPECT_EQ(0, list.FirstVisibleRow);
    EXPECT_EQ(0, list.RowCount());
    // One frame at 1/60 s covers part of the way, so the drawn offset must lie strictly between
    // its old value and 0.
    Frame(list, qeFloat2(0.0f, 0.0f));
    EXPECT_GT(list.SmoothOffset, 0);
    EXPECT_LT(list.SmoothOffset, before);
    list.ReleaseSprites();
}

TEST_F(SmoothListTest, ClicksSelectRowsAndHitHotSpots)
{
    CSmoothScrollListBox list;
    MakeList(list, 6);
    // The spot's position is relative to its row. Row 1 starts at screen (100, 100), so the spot
    // covers x 250..280 and y 110..140, and the click at (270, 125) falls inside it.
    ListHotSpot spot = { qeFloat2(150.0f, 10.0f), qeFloat2(30.0f, 30.0f), false };
    ASSERT_TRUE(SUCCEEDED(list.Rows[1]->HotSpots.SetSize(1)));
    list.Rows[1]->HotSpots[0] = spot;
    // The selected row: a click, no selection change.
    Input.Cursor.leftPressed = 1;
    // y 60 is 10 pixels into row 0, which is selected from the start.
    Frame(list, qeFloat2(120.0f, 60.0f));
    EXPECT_TRUE(list.Clicked);
    EXPECT_FALSE(list.SelectionChanged);
    EXPECT_FALSE(GuiMouseFree) << "the list takes the mouse";
    // Row 1, on its hot spot.
    Input.Cursor.leftPressed = 1;
    Frame(list, qeFloat2(270.0f, 125.0f));
    EXPECT_TRUE(list.Clicked);
    EXPECT_TRUE(list.SelectionChanged);
    EXPECT_EQ(1, list.SelectedIndex);
    EXPECT_TRUE(list.Rows[1]->HotSpots[0].Hit);
    // The same pointer without a press: Hit and Clicked have to be cleared by the next update,
    // whereas the rollover row depends on the pointer alone.
    Frame(list, qeFloat2(270.0f, 125.0f));
    EXPECT_FALSE(list.Rows[1]->HotSpots[0].Hit) << "for one frame only";
    EXPECT_FALSE(list.Clicked);
    EXPECT_EQ(1, list.RolloverIndex) << "the row under the pointer";
    // The right button on the scroll bar's strip, beside the rows.
    Input.Cursor.rightPressed = 1;
    // The rows end at x 300. While the bar has no width, 305 is outside the list altogether and
    // the press belongs to nobody here.
    Frame(list, qeFloat2(305.0f, 100.0f));
    EXPECT_FALSE(list.RightClicked);
    // Not inside the widened list unless the bar has a width.
    EXPECT_FALSE(list.RightClickedOutsideRows);
    // With 16 pixels of bar the list reaches to 316, so the same point now counts as on the list
    // but beside the rows.
    list.ScrollBar.Size.x = 16.0f;
    Input.Cursor.rightPressed = 1;
    Frame(list, qeFloat2(305.0f, 100.0f));
    EXPECT_TRUE(list.RightClickedOutsideRows);
    list.ReleaseSprites();
}

TEST_F(SmoothListTest, ControllerInputLeavesThePointerAlone)
{
    CSmoothScrollListBox list;
    MakeList(list, 10);
    QEngine->InputDeviceKind = 1;
    Input.Cursor.leftPressed = 1;
    // y 160 lies 110 pixels into the list, so with the mouse as input device this press would have
    // selected row 2.
    Frame(list, qeFloat2(150.0f, 160.0f));
    EXPECT_FALSE(list.Clicked);
    EXPECT_EQ(0, list.SelectedIndex);
    EXPECT_EQ(-1, list.RolloverIndex);
    Input.Cursor.renderPos = qeFloat2(150.0f, 160.0f);
    Input.Cursor.wheelDown = 1;
    GuiMouseFree = true;
    list.Update();
    // The pointer is over the rows and the wheel byte is used, yet the mouse stays free for other
    // controls.
    EXPECT_TRUE(GuiMouseFree) << "a controller list never takes the mouse";
    EXPECT_EQ(1, list.FirstVisibleRow) << "the wheel still scrolls";
    Input.Cursor = MouseCursor{};
    list.ReleaseSprites();
}

namespace {

// Key bindings for the four UI navigation actions: arrow keys and the pad's stick.
class SmoothListKeysTest : public SmoothListTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first, because it prepares the GUI root and engine settings that
        // the key setup builds on.
        SmoothListTest::SetUp();
        // Key states are global; a key recorded as down by an earlier test would hide the first
        // press of this one.
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        std::string bindings, lines;
        // The four actions are written twice: here as definitions for the options file, and below
        // as lines naming the key bound to each.
        for (const char* action : { "KEY_UI_UP", "KEY_UI_DOWN", "KEY_UI_AXIS_UP", "KEY_UI_AXIS_DOWN" }) {
            bindings += std::string("\tKeyName:\t") + action + "\r\n\t{\r\n\t\tVisibleOnPanel:\tAll\r\n\t}\r\n";
        }
        // Each action has one key, and the remaining columns are filled with N/A so that no second
        // binding can trigger it.
        lines = "\tKEY_UI_UP\tUP\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n"
                "\tKEY_UI_DOWN\tDOWN\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n"
                "\tKEY_UI_AXIS_UP\tPRIOR\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n"
                "\tKEY_UI_AXIS_DOWN\tNEXT\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n";
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", "lineKeyBind:\r\n{\r\n" + bindings + "}\r\n");
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                      "Config:\r\n{\r\n\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n" + lines + "}\r\n");
        // Loading reads the two files written above and ApplySettings puts the result into effect,
        // so the order of these steps has to stay.
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(true);
    }

    // No key stays down for the tests that follow.
    void TearDown() override
    {
        // The first update reads the keys as up. After the second they are up in both the previous
        // and the current state, so no change is left for a later test to see.
        devices.ClearAll();
        UpdateInput();
        UpdateInput();
    }

    // One frame with these keys down (DirectInput codes).
    void KeyFrame(CSmoothScrollListBox& list, std::initializer_list<int> keys)
    {
        // Keys are replaced, not added, so a key missing from the list counts as released in this
        // frame.
        devices.ClearAll();
        for (int key : keys) devices.Press(key);
        // Input has to be read before the list updates, or the list would react to the previous
        // frame's keys.
        UpdateInput();
        Input.Cursor.renderPos = qeFloat2(0.0f, 0.0f);
        GuiMouseFree = true;
        list.Update();
    }

    // As members both exist before SetUp writes its files, and they last until TearDown has run
    // its input updates.
    ScratchFolder        folder{ L"QE_GUI_SmoothListTests" };
    ScriptedInputBackend devices;
};

// Page Up serves for the pad's stick: the bindings tie KEY_UI_AXIS_UP to PRIOR, so pressing 201
// triggers the axis action.
const int KeyUp = 200, KeyDown = 208, KeyPageUp = 201;

} // namespace

TEST_F(SmoothListKeysTest, NavigationWrapsAndRepeatsWhileHeld)
{
    CSmoothScrollListBox list;
    MakeList(list, 10);
    // Frames without keys separate the presses. Without them a key still down from the frame
    // before would count as held and not as a new press.
    KeyFrame(list, {});
    KeyFrame(list, { KeyUp });
    EXPECT_EQ(9, list.SelectedIndex) << "up from row 0 wraps to the last row";
    EXPECT_TRUE(list.SelectionChanged);
    // Row 9 in four slots needs 9 - 4 + 1 = 6 as the first visible row.
    EXPECT_EQ(6, list.FirstVisibleRow) << "and scrolls it into view";
    KeyFrame(list, {});
    KeyFrame(list, { KeyDown });
    EXPECT_EQ(0, list.SelectedIndex) << "down from the last row wraps to row 0";
    EXPECT_EQ(0, list.FirstVisibleRow);
    KeyFrame(list, {});
    KeyFrame(list, { KeyPageUp });
    EXPECT_EQ(9, list.SelectedIndex) << "the axis action steps as well";
    KeyFrame(list, {});

    // Held down with a frame time of 0.25 s: a step at the press, then whenever more than
    // the 0.3 s interval has been held since the last step.
    QEngine->FrameDelta = 0.25f;
    // After the press the key has been held 0.25 s, which is not more than 0.3, and then 0.5 s,
    // which is. The count starts again with each step, so every second frame steps.
    const bool steps[] = { true, false, true, false, true, false };
    int32_t    expected = 0;
    list.SelectedIndex = 0;
    for (size_t f = 0; f < sizeof(steps) / sizeof(steps[0]); f++) {
        KeyFrame(list, { KeyDown });
        expected += steps[f] ? 1 : 0;
        EXPECT_EQ(expected, list.SelectedIndex) << "frame " << f;
        EXPECT_EQ(steps[f], list.SelectionChanged) << "frame " << f;
    }

    // The interval is the GUI's key-repeat interval: a longer one steps less often.
    GuiKeyRepeatInterval = 0.6f;
    // Releases the key, so that the next frame counts as a fresh press under the new interval.
    KeyFrame(list, {});
    // At 0.25 s a frame, 0.25 and 0.5 are not above 0.6 but 0.75 is, so a step comes every third
    // frame after the press.
    const bool slower[] = { true, false, false, true, false, false, true };
    expected = list.SelectedIndex = 0;
    for (size_t f = 0; f < sizeof(slower) / sizeof(slower[0]); f++) {
        KeyFrame(list, { KeyDown });
        expected += slower[f] ? 1 : 0;
        EXPECT_EQ(expected, list.SelectedIndex) << "0.6 s interval, frame " << f;
    }
    // The interval is a global, so the value the other checks count on is put back.
    GuiKeyRepeatInterval = 0.3f;

    // Without navigation, or with one row, nothing steps.
    KeyFrame(list, {});
    // expected still holds the row reached by the last loop; the key press must leave the
    // selection there.
    list.NavigationEnabled = false;
    KeyFrame(list, { KeyUp });
    EXPECT_EQ(expected, list.SelectedIndex);
    // Resetting the input state also turns navigation back on, and the one-row check below relies
    // on that: otherwise it would pass because navigation was off.
    list.ResetInputState();
    EXPECT_TRUE(list.NavigationEnabled);
    list.Clear();
    FillRows(list, 1);
    KeyFrame(list, {});
    KeyFrame(list, { KeyUp });
    EXPECT_EQ(0, list.SelectedIndex);
    list.ReleaseSprites();
}

TEST_F(SmoothListTest, PanelBlocksLoadAndBadValuesAreReported)
{
    // Started before Load so that the errors written while reading the blocks are captured.
    LogCapture log;
    CGuiPanel  panel;
    panel.Position = qeFloat2(10.0f, 20.0f);
    panel.Load(WriteFixture(L"SmoothListFixtures", L"lists.pan",
                            "Position: 10 20\n"
                            "SmoothScrollListBox: { KeyName: SSL_Goods Position: 30 40 Size: 200 120 ListCellOffset: 30\n"
                            "  ScrollBarSecretMargin: 4 ListVerticalOffset: 2\n"
                            "  ScrollBar: { Horizontal: 0 Size: 16 10 Button: { Size: 16 16 } Button: { Size: 16 16 } "
                            "Button: { Size: 16 20 } }\n"
                            "  ListCell: { Size: 200 25.9 Sprite: { } Text: { Text: Name } Sort: SPECIAL Size: 200 20 "
                            "Sound: { Rollover: NO_SUCH_SOUND } }\n"
                            "  List: { Sort: 0 Member: { Wood { Stone Iron } }\n"
                            "}\n"
                            "SmoothScrollListBox: { KeyName: SSL_Flat ScrollBarOnLeftSide: 1 Position: 30 200 Size: 100 50 "
                            "ListCellNo: 0 ListCell: { Size: 100 0.5 } }\n")
                   .c_str());
    ASSERT_EQ(2u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* goods = panel.GetSmoothScrollListBox(L"SSL_Goods");
    ASSERT_EQ(goods, panel.SmoothScrollListBox[0]);
    // The count does not come from the size: 120 pixels at a pitch of 30 would give four slots.
    EXPECT_EQ(6, goods->VisibleRows) << "six slots by default";
    EXPECT_EQ(30, goods->RowPitch);
    EXPECT_FLOAT_EQ(2.0f, goods->ListVerticalOffset);
    // The Sprite block and the Text block ahead of the Sort key each add one entry to the normal
    // layout.
    EXPECT_EQ(2u, goods->NormalLayout.Sprites.ElementNum());
    // Keys after Sort: SPECIAL go to that layout, so the second Size in the same cell block ends
    // up here and not in the normal one.
    EXPECT_FLOAT_EQ(20.0f, goods->SpecialLayout.Size.y);
    ASSERT_EQ(3, goods->RowCount()) << "members between braces, the braces skipped";
    EXPECT_STREQ(L"Stone", goods->Rows[1]->Cells[0]->Text);
    EXPECT_EQ(-1, goods->SfxRollOver);
    EXPECT_TRUE(log.Contains("Error! HRESULT CSmoothScrollListBox::Load(QE_FileIO* IOFile, wChar *CBuffer, qeFloat2 vPos) "
                             "SfxRollOver <Rollover:>"));
    EXPECT_FLOAT_EQ(10.0f + 30.0f, goods->ScreenPosition.x);
    EXPECT_FLOAT_EQ(30.0f + 200.0f, goods->ScrollBar.Position.x) << "the bar at the right edge";
    EXPECT_FLOAT_EQ(40.0f - 4.0f, goods->ScrollBar.Position.y) << "raised by the margin";
    // 120 + 2 * 4: the bar starts one margin above the list and ends one margin below it.
    EXPECT_FLOAT_EQ(128.0f, goods->ScrollBar.Size.y) << "the list's height and twice the margin";
    // Panel x 10, plus list x 30, plus the list's width of 200. Position leaves out the panel's
    // share, ScreenPosition includes it.
    EXPECT_FLOAT_EQ(10.0f + 230.0f, goods->ScrollBar.ScreenPosition.x);
    EXPECT_FLOAT_EQ(200.0f, goods->RowScroll.DragArea[1]);

    CSmoothScrollListBox* flat = panel.SmoothScrollListBox[1];
    // Offsets are turned into rows by dividing by the pitch, so it must not stay at 0. The cell
    // height of 0.5 becomes 0 as a whole number and is raised to 1.
    EXPECT_EQ(1, flat->RowPitch) << "no pitch and a normal cell under a pixel: one pixel";
    EXPECT_EQ(1, flat->VisibleRows);
    EXPECT_TRUE(log.Contains("Error! CSmoothScrollListBox <SSL_Flat> row pitch 0"));
    EXPECT_TRUE(log.Contains("Error! CSmoothScrollListBox <SSL_Flat> ListCellNo: 0"));
    EXPECT_FLOAT_EQ(30.0f, flat->ScrollBar.Position.x) << "no bar width: the left edge itself";
    // Updating with no rows and the corrected pitch must work before the selection is tried.
    flat->Update();
    flat->SetSelectedIndex(3);
    EXPECT_EQ(0, flat->SelectedIndex) << "an empty list still answers";

    // The panel moves it, shows it with a fresh input state and releases its sprites.
    const int32_t layoutSprite = goods->NormalLayout.Sprites[0]->SpriteIndex;
    // The argument takes the place of the panel's (10, 20), so list x becomes 100 + 30. The move
    // has to pass through the list to its bar and on to the bar's buttons.
    panel.UpdateControlPositions(qeFloat2(100.0f, 100.0f));
    EXPECT_FLOAT_EQ(130.0f, goods->ScreenPosition.x);
    EXPECT_FLOAT_EQ(100.0f + 230.0f, goods->ScrollBar.ScreenPosition.x);
    EXPECT_FLOAT_EQ(100.0f + 230.0f, goods->ScrollBar.Buttons[0]->ScreenPosition.x);
    // Both values are set to the opposite of a fresh state, so that showing the panel has
    // something to reset.
    goods->Clicked = true;
    goods->NavigationEnabled = false;
    panel.SetVisible(true);
    EXPECT_FALSE(goods->Clicked);
    EXPECT_TRUE(goods->NavigationEnabled);
    // Checked before the release too; otherwise a sprite that was never in use would pass the
    // check afterwards.
    ASSERT_TRUE(GetSprite(layoutSprite)->InUse);
    panel.ReleaseControls();
    EXPECT_FALSE(GetSprite(layoutSprite)->InUse);
    EXPECT_EQ(0u, panel.SmoothScrollListBox.ElementNum());
}

TEST_F(SmoothListTest, ThumbDragSnapsToRowsAndArrowsDoNot)
{
    CGuiPanel panel;
    panel.Load(WriteFixture(L"SmoothListFixtures", L"bar.pan",
                            "SmoothScrollListBox: { Position: 0 0 Size: 200 200 ListCellNo: 4 ListCellOffset: 50\n"
                            "  ScrollBar: { Horizontal: 0 Size: 16 200 SliderWidth: 20 Button: { Size: 16 16 } "
                            "Button: { Size: 16 16 } Button: { Size: 16 20 } }\n"
                            "  List: { Sort: 0 Member: { A B C D E F G H I J } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = panel.SmoothScrollListBox[0];
    ASSERT_FALSE(list->ScrollBar.MissingButtons);
    // A frame time of one second lets the easing finish within a single frame, so the drawn offset
    // can be checked right away.
    QEngine->FrameDelta = 1.0f;
    Frame(*list, qeFloat2(0.0f, 0.0f));
    ASSERT_EQ(300, list->ScrollBar.SliderPositionMax);
    // A click on the down arrow steps the bar, which the list overwrites.
    list->ScrollBar.Buttons[1]->Clicked = true;
    // The bar handles the click by itself first. The list's next update then writes its own offset
    // into the bar, so the arrow's step is gone.
    list->ScrollBar.ApplyInput(0.0f);
    Frame(*list, qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(0, list->FirstVisibleRow);
    EXPECT_EQ(0, list->ScrollBar.SliderPosition);
    // A drag of the thumb (started at 130 pixels, the pointer not moved since) snaps to the
    // nearest row.
    list->ScrollBar.Dragging = true;
    // The start cursor of 0 equals the pointer that Frame passes below, so the drag adds nothing
    // and the bar reports 130. 130 / 50 = 2.6, and the nearest row is 3, at 150 pixels.
    list->ScrollBar.DragStartPosition = 130;
    list->ScrollBar.DragStartCursor = 0;
    Frame(*list, qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(3, list->FirstVisibleRow) << "130 pixels is nearer row 3 than row 2";
    EXPECT_FLOAT_EQ(150.0f, list->RowScroll.Offset);
    EXPECT_EQ(150, list->SmoothOffset);
    panel.ReleaseControls();
}

TEST(SmoothListDraw, RowsShowTheirLayoutsInsideTheClip)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    // This test does not use the fixture, so it prepares the GUI root, the drawing and the input
    // device itself.
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    QEngine->InputDeviceKind = 0;
    CreateDirectoryW(L"SmoothListFixtures", nullptr);
    const uint32_t black = 0xFF000000u, red = 0xFF0000FFu, green = 0xFF00FF00u, blue = 0xFFFF0000u;
    WriteFileBytes(L"SmoothListFixtures\\Red.dds", SolidDds(8, red));
    WriteFileBytes(L"SmoothListFixtures\\Green.dds", SolidDds(8, green));
    WriteFileBytes(L"SmoothListFixtures\\Blue.dds", SolidDds(8, blue));
    CGuiPanel panel;
    // Eight texels at scale 4 by 2 give 32 x 16, so a picture fills its slot. The colour of a
    // pixel then tells which layout a row used: red for normal, green for selected, blue for
    // special.
    panel.Load(WriteFixture(L"SmoothListFixtures", L"draw.pan",
                            "Size: 64 64\n"
                            "SmoothScrollListBox: { Position: 8 8 Size: 32 32 ListCellNo: 2 ListCellOffset: 16\n"
                            "  ListCell: { Size: 32 16 StaticSprite: { Texture: SmoothListFixtures\\Red.dds "
                            "SourceRect: 0 8 0 8 Scale: 4 2 }\n"
                            "    Sort: SELECT StaticSprite: { Texture: SmoothListFixtures\\Green.dds "
                            "SourceRect: 0 8 0 8 Scale: 4 2 }\n"
                            "    Sort: SPECIAL StaticSprite: { Texture: SmoothListFixtures\\Blue.dds "
                            "SourceRect: 0 8 0 8 Scale: 4 2 } }\n"
                            "  List: { Sort: 0 Member: { A B C D } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = panel.SmoothScrollListBox[0];
    // Set on the row after loading, so row 1 uses the special layout while row 0 is the selected
    // one.
    list->Rows[1]->Special = true;
    // With a frame time of 0 the update prepares the list without moving its offset.
    QEngine->FrameDelta = 0.0f;
    Input.Cursor = MouseCursor{};
    list->Update();

    struct Case {
        int32_t  Offset;       // SmoothOffset before drawing
        uint32_t Row0, Row1;   // colours at y = 12 and y = 28 (slot 0 and 1)
    };
    // At offset 0 the slots show row 0, selected, and row 1, special. One row further down they
    // show row 1 and the plain row 2.
    const Case cases[] = { { 0, green, blue }, { 16, blue, red } };
    for (const Case& c : cases) {
        // No update runs between the draws, so the drawn offset, the bar's position and the top
        // row have to be set together to describe the same place.
        list->SmoothOffset = c.Offset;
        list->ScrollBar.SliderPosition = c.Offset;
        list->TopRow = c.Offset / 16;
        TestRenderTarget target(side);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        // The list covers y 8..40 with slots of 16, so 12 and 28 lie in the two slots, 44 is below
        // the list and 4 above it. x 20 is inside the rows.
        EXPECT_EQ(c.Row0, pixels[12 * side + 20]) << "slot 0 at offset " << c.Offset;
        EXPECT_EQ(c.Row1, pixels[28 * side + 20]) << "slot 1 at offset " << c.Offset;
        EXPECT_EQ(black, pixels[44 * side + 20]) << "the row entering below is cut by the clip";
        EXPECT_EQ(black, pixels[4 * side + 20]) << "above the list";
    }
    // Halfway between rows: the top row fades out, the entering row is cut.
    list->SmoothOffset = 8;
    // Row 0 now spans y 0..16 and row 1 spans 16..32. Being 8 of 16 pixels scrolled, row 0 has a
    // visibility of 1 - 2 * 8 / 16 = 0, so y 10 stays black.
    list->ScrollBar.SliderPosition = 8;
    list->TopRow = 0;
    TestRenderTarget target(side);
    const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
    EXPECT_EQ(black, pixels[10 * side + 20]) << "row 0 is half scrolled away: faded out";
    EXPECT_EQ(blue, pixels[20 * side + 20]) << "row 1, moved up by 8";
    panel.ReleaseControls();
}

TEST_F(SmoothListTest, PanelUpdateRunsTheListAboveThePanelBelow)
{
    // The holder is large enough to lie under the whole list, so its MouseOver shows whether the
    // list above kept the pointer to itself.
    const std::string holder = "SpriteHolder: { Size: 400 400 Sprite: { SourceRect: 0 400 0 400 } }\n";
    const std::string lists = "SmoothScrollListBox: { Position: 20 20 Size: 200 100 ListCellNo: 2 ListCellOffset: 50\n"
                              "  ListCell: { Size: 200 50 } List: { Sort: 0 Member: { A B C } } }\n";
    WriteFixture(L"SmoothListFixtures", L"below.pan", holder);
    WriteFixture(L"SmoothListFixtures", L"above.pan", lists);
    LoadPanelList(WriteFixture(L"SmoothListFixtures", L"Panels.pan",
                               "SmoothListFixtures\\below.pan\nSmoothListFixtures\\above.pan\n")
                      .c_str());
    ASSERT_EQ(2u, PanelTable.ElementNum());
    // The panel with the list is shown second and is expected above the first, so it gets the
    // pointer before the holder does.
    ShowPanel(0);
    ShowPanel(1);
    ASSERT_EQ(1u, PanelTable[1]->SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = PanelTable[1]->SmoothScrollListBox[0];
    // The list starts at y 20, so 90 is 70 pixels down and falls in the second slot of 50.
    Input.Cursor.renderPos = qeFloat2(60.0f, 90.0f);
    Input.Cursor.leftPressed = 1;
    UpdateGuiPanels();
    EXPECT_TRUE(list->Clicked);
    EXPECT_EQ(1, list->SelectedIndex) << "the second slot";
    EXPECT_FALSE(PanelTable[0]->SpriteHolder[0]->MouseOver) << "the list took the mouse";
    Input.Cursor = MouseCursor{};
    // The list ends at (220, 120) and the holder reaches 400, so this point belongs to the panel
    // below alone.
    Input.Cursor.renderPos = qeFloat2(300.0f, 300.0f);
    UpdateGuiPanels();
    EXPECT_FALSE(list->Clicked);
    EXPECT_TRUE(PanelTable[0]->SpriteHolder[0]->MouseOver);
    Input.Cursor = MouseCursor{};
    HidePanel(1);
    // Update clears Clicked when there is no press, as seen above. A flag set by hand that
    // survives therefore shows that the update did not happen.
    list->Clicked = true;
    UpdateGuiPanels();
    EXPECT_TRUE(list->Clicked) << "a hidden panel's list is not updated";
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}

TEST_F(SmoothListTest, DraggedRowsFollowThePointerAndAFlingStopsAtTheEnd)
{
    CSmoothScrollListBox list;
    MakeList(list, 10);
    // PointerY is a screen coordinate, while the list starts at y 50. Each step is one frame, and
    // the rows follow the pointer, so moving up scrolls down.
    struct Step {
        float   PointerY;
        bool    Press, Down, Release;
        int32_t Row;           // FirstVisibleRow after the frame
    };
    const Step steps[] = {
        { 240.0f, true, true, false, 0 },    // pressed on the rows (relative y 190)
        { 190.0f, false, true, false, 1 },   // moved up 50 pixels: one row
        { 140.0f, false, true, false, 2 },
    };
    // Frame wipes the cursor after each update, so the held button has to be written again for
    // each step.
    for (const Step& s : steps) {
        Input.Cursor.leftPressed = s.Press;
        Input.Cursor.leftDown = s.Down;
        Input.Cursor.leftReleased = s.Release;
        Frame(list, qeFloat2(150.0f, s.PointerY));
        EXPECT_EQ(s.Row, list.FirstVisibleRow) << "pointer at " << s.PointerY;
    }
    EXPECT_FLOAT_EQ(100.0f, list.RowScroll.Offset);
    Input.Cursor.leftReleased = 1;
    // The pointer stays at 140 in this frame, so the movement beyond 100 comes from the speed of
    // the drag and not from the pointer.
    Frame(list, qeFloat2(150.0f, 140.0f));
    EXPECT_GT(list.RowScroll.Offset, 100.0f) << "the fling carries on after the release";
    // Forty frames are about two thirds of a second, enough for the fling to reach the last page
    // at 300 and for the drawn offset to catch up.
    for (int f = 0; f < 40; f++) {
        Frame(list, qeFloat2(150.0f, 150.0f));
        ASSERT_LE(list.RowScroll.Offset, 300.0f) << "never past the last page, frame " << f;
    }
    EXPECT_EQ(6, list.FirstVisibleRow);
    EXPECT_EQ(300, list.SmoothOffset) << "the drawn offset has eased to the last page";

    // A list whose rows all fit does not drag.
    CSmoothScrollListBox fits;
    // Three rows in four slots leave nothing to scroll, so the drag of 100 pixels upward must have
    // no effect.
    MakeList(fits, 3);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    Frame(fits, qeFloat2(150.0f, 150.0f));
    Input.Cursor.leftDown = 1;
    Frame(fits, qeFloat2(150.0f, 50.0f));
    EXPECT_FLOAT_EQ(0.0f, fits.RowScroll.Offset);
    EXPECT_EQ(0, fits.FirstVisibleRow);
    list.ReleaseSprites();
    fits.ReleaseSprites();
}

TEST_F(SmoothListTest, BaseTableRowsAreAppendedOnce)
{
    // The tables are global and may have been loaded by an earlier test; loading again would add
    // to what is there.
    if (GetBaseTableCount() == 0) {
        LoadBase(L"Data\\Base\\Sounds.mvds");
    }
    const int rows = GetBaseRowCount(0);
    ASSERT_GT(rows, 0);
    LogCapture log;
    CGuiPanel  panel;
    // Four lists differ in one thing each: a valid source with extra tokens, the keys in another
    // order, a column that does not exist and a table that does not exist.
    panel.Load(WriteFixture(L"SmoothListFixtures", L"base.pan",
                            "SmoothScrollListBox: { ListCellOffset: 20 List: { Sort: 1 Base: 0 Column: 1 More Tokens } }\n"
                            "SmoothScrollListBox: { ListCellOffset: 20 List: { Base: 0 Sort: 1 Column: 1 } }\n"
                            "SmoothScrollListBox: { ListCellOffset: 20 List: { Sort: 1 Base: 0 Column: 99 } }\n"
                            "SmoothScrollListBox: { ListCellOffset: 20 List: { Sort: 1 Base: 77 Column: 1 } }\n")
                   .c_str());
    ASSERT_EQ(4u, panel.SmoothScrollListBox.ElementNum());
    const CSmoothScrollListBox* filled = panel.SmoothScrollListBox[0];
    EXPECT_EQ(1, filled->SourceKind);
    EXPECT_EQ(rows, filled->RowCount()) << "the table once, however many tokens follow";
    // The last row is compared, so both the number of rows and their order have to match the
    // table.
    EXPECT_STREQ(QueryFieldString(0, rows - 1, 1), filled->Rows[(uint32_t)rows - 1]->Cells[0]->Text);
    EXPECT_EQ(0, panel.SmoothScrollListBox[1]->RowCount()) << "\"Base:\" before \"Sort: 1\" is not recognised";
    const CSmoothScrollListBox* wrong = panel.SmoothScrollListBox[2];
    // A wrong column still gives one row for each table row, filled with the error text, whereas a
    // wrong table gives no rows.
    ASSERT_EQ(rows, wrong->RowCount());
    EXPECT_STREQ(L"Wrong Base Link\n", wrong->Rows[0]->Cells[0]->Text);
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link)"));
    EXPECT_EQ(0, panel.SmoothScrollListBox[3]->RowCount()) << "no such table: no rows";
    panel.ReleaseControls();
}

TEST(SmoothListDraw, CellsOverrideTheLayoutSpritesForTheirRowOnly)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    QEngine->InputDeviceKind = 0;
    CreateDirectoryW(L"SmoothListFixtures", nullptr);
    const uint32_t black = 0xFF000000u, red = 0xFF0000FFu, green = 0xFF00FF00u;
    WriteFileBytes(L"SmoothListFixtures\\Red.dds", SolidDds(8, red));
    WriteFileBytes(L"SmoothListFixtures\\Green.dds", SolidDds(8, green));
    CGuiPanel panel;
    panel.Load(WriteFixture(L"SmoothListFixtures", L"cells.pan",
                            "Size: 64 64\n"
                            "SmoothScrollListBox: { Position: 8 8 Size: 32 32 ListCellNo: 2 ListCellOffset: 16\n"
                            "  ListCell: { Size: 32 16 Sprite: { Texture: SmoothListFixtures\\Red.dds "
                            "SourceRect: 0 8 0 8 Scale: 4 2 } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = panel.SmoothScrollListBox[0];
    ASSERT_EQ(1u, list->NormalLayout.Sprites.ElementNum());
    // One layout sprite serves every row. Drawing changes it for a row's cell and has to put it
    // back, so its texture number is noted before the first draw.
    CSprite*      sprite = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex);
    const int32_t redTexture = sprite->TextureId;
    // Row 0: the green texture; row 1: half as wide; row 2: no cell, drawn as loaded.
    ListRow*  row = NewListRow();
    ListCell* cell = AddListCell(row);
    cell->TextureId = LoadTexture(L"SmoothListFixtures\\Green.dds", 0, 0);
    // Elements 1 and 3 are the far edges, in the order of SourceRect: 0 8 0 8, so the cell shows
    // the whole 8 x 8 texture.
    cell->SourceRect[1] = cell->SourceRect[3] = 8.0f;
    list->AppendRow(row);
    row = NewListRow();
    cell = AddListCell(row);
    cell->SourceRect[1] = cell->SourceRect[3] = 8.0f;
    // Multiplied with the layout's scale of 4 this gives 2, so the picture is 16 pixels wide and
    // covers x 8..24. The sample at x 12 hits it, the one at 34 does not.
    cell->Scale[0] = 0.5f;
    list->AppendRow(row);
    list->AppendRow(NewListRow());
    // No row is selected, so each one uses the normal layout.
    list->SelectedIndex = -1;

    struct Case {
        int32_t  TopRow;
        uint32_t Slot0Left, Slot1Left, Slot1Right;   // x = 12 and x = 34
    };
    // With top row 1 the narrow row moves to the first slot and the row without a cell fills the
    // second. Its red at x 34 shows that neither the texture nor the scale of the rows before it
    // remained.
    const Case cases[] = { { 0, green, red, black }, { 1, red, red, red } };
    for (const Case& c : cases) {
        list->SmoothOffset = list->ScrollBar.SliderPosition = c.TopRow * 16;
        list->TopRow = c.TopRow;
        TestRenderTarget target(side);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        EXPECT_EQ(c.Slot0Left, pixels[12 * side + 12]) << "top row " << c.TopRow;
        EXPECT_EQ(c.Slot1Left, pixels[28 * side + 12]) << "top row " << c.TopRow;
        EXPECT_EQ(c.Slot1Right, pixels[28 * side + 34]) << "top row " << c.TopRow;
        // Checked after each draw, as a sprite left changed would spoil the next one.
        EXPECT_EQ(redTexture, sprite->TextureId) << "the layout sprite gets its texture back";
        EXPECT_FLOAT_EQ(4.0f, sprite->Scale.x) << "and its scale";
    }
    panel.ReleaseControls();
}

// A layout picture without a texture of its own takes each row's cell texture; drawing
// must give it back "no texture", not another texture's id, and log nothing.
TEST(SmoothListDraw, ALayoutPictureWithoutTextureKeepsHavingNone)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    CreateDirectoryW(L"SmoothListFixtures", nullptr);
    const uint32_t green = 0xFF00FF00u;
    WriteFileBytes(L"SmoothListFixtures\\Green.dds", SolidDds(8, green));
    LogCapture log;
    CGuiPanel  panel;
    panel.Load(WriteFixture(L"SmoothListFixtures", L"untextured.pan",
                            "Size: 64 64\n"
                            "SmoothScrollListBox: { Position: 8 8 Size: 32 32 ListCellNo: 2 ListCellOffset: 16\n"
                            "  ListCell: { Size: 32 16 Sprite: { SourceRect: 0 8 0 8 Scale: 4 2 } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = panel.SmoothScrollListBox[0];
    ASSERT_EQ(1u, list->NormalLayout.Sprites.ElementNum());
    CSprite* sprite = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex);
    // -1 means no texture; this is the value that has to come back after drawing.
    ASSERT_EQ(-1, sprite->TextureId);
    ListRow*  row = NewListRow();
    ListCell* cell = AddListCell(row);
    cell->TextureId = LoadTexture(L"SmoothListFixtures\\Green.dds", 0, 0);
    cell->SourceRect[1] = cell->SourceRect[3] = 8.0f;
    list->AppendRow(row);
    list->SelectedIndex = -1;
    // Two frames, because the second one starts from whatever the first left in the sprite.
    for (int frame = 0; frame < 2; frame++) {
        TestRenderTarget target(side);
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        EXPECT_EQ(green, pixels[12 * side + 12]) << "frame " << frame;
        EXPECT_EQ(-1, sprite->TextureId) << "frame " << frame;
    }
    // The capture began before Load, so this covers reading the block as well as both draws.
    EXPECT_FALSE(log.Contains("Error!"));
    panel.ReleaseControls();
}

TEST_F(SmoothListTest, HintsFollowThePointerOrTheController)
{
    CSmoothScrollListBox list;
    MakeList(list, 3);
    // The two values are passed on as Kind and Item of the engine's hint request.
    list.HintSort = 5;
    list.HintVal = 3;
    struct Case {
        int   InputDevice;
        float PointerX;
        bool  Requested;
    };
    // The mouse asks for the hint over the list only; a controller asks every frame.
    const Case cases[] = { { 0, 150.0f, true }, { 0, 20.0f, false }, { 1, 20.0f, true } };
    for (const Case& c : cases) {
        QEngine->InputDeviceKind = c.InputDevice;
        // The request is global and is cleared for each case, so a request from the case before
        // cannot count for this one.
        QEngine->HintRequest = HintRequestRecord{};
        Frame(list, qeFloat2(c.PointerX, 100.0f));
        EXPECT_EQ(c.Requested, QEngine->HintRequest.Requested != 0) << c.InputDevice << " at " << c.PointerX;
        if (c.Requested) {
            EXPECT_EQ(5, QEngine->HintRequest.Kind);
            EXPECT_EQ(3, QEngine->HintRequest.Item);
        }
    }
    QEngine->InputDeviceKind = 1;
    // The same pointer and device as in the last case above, which did ask for a hint; navigation
    // is the one thing that differs.
    list.NavigationEnabled = false;
    QEngine->HintRequest = HintRequestRecord{};
    Frame(list, qeFloat2(20.0f, 100.0f));
    EXPECT_EQ(0, QEngine->HintRequest.Requested) << "without navigation the controller hint is off";
    list.ReleaseSprites();
}

TEST_F(SmoothListTest, AListWithABrokenScrollBarStillScrollsAndSelects)
{
    LogCapture log;
    CGuiPanel  panel;
    panel.Load(WriteFixture(L"SmoothListFixtures", L"broken.pan",
                            "SmoothScrollListBox: { KeyName: SSL_Broken Position: 0 0 Size: 200 100 ListCellNo: 2 "
                            "ListCellOffset: 50\n"
                            "  ScrollBar: { Horizontal: 0 Button: { Size: 16 16 } }\n"
                            "  ListCell: { Size: 200 50 } List: { Sort: 0 Member: { A B C D } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.SmoothScrollListBox.ElementNum());
    CSmoothScrollListBox* list = panel.SmoothScrollListBox[0];
    EXPECT_TRUE(log.Contains("Warning! CScrollBar"));
    EXPECT_TRUE(list->ScrollBar.MissingButtons);
    // One second per frame lets the drawn offset arrive at once, so slot and row can be compared
    // after a single notch.
    QEngine->FrameDelta = 1.0f;
    Input.Cursor.wheelDown = 1;
    Frame(*list, qeFloat2(100.0f, 50.0f));
    EXPECT_EQ(1, list->FirstVisibleRow);
    EXPECT_EQ(50, list->SmoothOffset);
    // The bar has too few buttons to be operated, but its position still has to follow the list.
    EXPECT_EQ(50, list->ScrollBar.SliderPosition);
    Input.Cursor.leftPressed = 1;
    // y 75 falls in slot 1, and with row 1 as the first visible row that slot holds row 2.
    Frame(*list, qeFloat2(100.0f, 75.0f));
    EXPECT_EQ(2, list->SelectedIndex) << "slot 1 holds row 2 once scrolled by a row";
    panel.ReleaseControls();
}

TEST_F(SmoothListTest, TheScrollBarSideWidensTheListOnThatSideOnly)
{
    struct Case {
        const char* What;
        bool        LeftSide;
        qeFloat2    Pointer;
        bool        Outside;                       // right press beside the rows, over the list
    };
    // Rows from x 100 to 300; the bar is 16 wide on its side.
    const Case cases[] = {
        { "left bar, over the bar", true, qeFloat2(92.0f, 60.0f), true },
        { "left bar, right of the rows", true, qeFloat2(305.0f, 60.0f), false },
        { "right bar, left of the rows", false, qeFloat2(92.0f, 60.0f), false },
        { "right bar, over the bar", false, qeFloat2(305.0f, 60.0f), true },
    };
    for (const Case& c : cases) {
        CSmoothScrollListBox list;
        list.ScrollBarOnLeftSide = c.LeftSide;
        // The width is set before MakeList, which has to place the bar from it: 100 - 16 = 84 on
        // the left, or 300 at the right edge of the rows.
        list.ScrollBar.Size = qeFloat2(16.0f, 200.0f);
        MakeList(list, 3);
        EXPECT_FLOAT_EQ(c.LeftSide ? 84.0f : 300.0f, list.ScrollBar.Position.x) << c.What;
        Input.Cursor.rightPressed = 1;
        Input.Cursor.renderPos = c.Pointer;
        GuiMouseFree = true;
        list.Update();
        Input.Cursor = MouseCursor{};
        EXPECT_FALSE(list.RightClicked) << c.What << ": no row is under the pointer";
        EXPECT_EQ(c.Outside, list.RightClickedOutsideRows) << c.What;
        // Over the rows or the bar the mouse is taken. On the side without a bar the point is
        // outside the list, so the mouse stays free.
        EXPECT_EQ(!c.Outside, GuiMouseFree) << c.What << ": the list takes the pointer over itself and its bar";
    }
}
