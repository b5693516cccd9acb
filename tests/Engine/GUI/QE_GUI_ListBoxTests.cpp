// List boxes: their blocks (layouts, pitch, literal and table rows), the scroll range,
// selection by the stick, the pointer and code, the empty list, and rows drawn with the
// select layout and the cells' overrides.
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_RenderDevice.h"
#include "QE_VertexList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives list boxes through text panels written to disk, loaded into a panel and inspected through
// public fields. In the fixture tests, Load builds the list, Frame feeds it one frame of pointer
// and button input, and the checks read the state that Update left behind. The ListBoxDraw tests
// have no fixture: they draw the whole panel and judge pixels or vertex counts. The tests share
// the globals QEngine, Input, GuiMouseFree and GuiKeyRepeatInterval, so a changed value lasts
// until something resets it. Registration runs during static initialisation; the comma expression
// only turns the call into an initialiser.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"List box test", true), true);

// Initialising a namespace-scope constant is what makes this registration call run ahead of the
// tests.
const auto* const GuiRelease = AddGuiReleaseEnvironment();

// The row must exist and own at least one cell, so callers check the row count first. Returning a
// std::wstring makes EXPECT_EQ compare characters and not pointers.
std::wstring Text(const CListBox* list, uint32_t row)
{
    return list->Rows[row]->Cells[0]->Text;
}

class ListBoxTest : public ::testing::Test {
protected:
    // Resets the shared globals before each fixture test. GuiKeyRepeatInterval is not among them,
    // so a test that changes it has to put it back itself.
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->InputDeviceKind = 0;
        // A fixed step of 1/60 second makes 60 calls of Frame count as exactly one second for the
        // timers.
        QEngine->FrameDelta = 1.0f / 60.0f;
        // Fresh cursor and pad states drop edges that an earlier test left set, such as the stick
        // release still raised at the end of the scrolling test.
        Input.Cursor = MouseCursor{};
        Input.pad = PadState{};
        GuiMouseFree = true;
    }
    // Also runs after tests that have already released their controls, so a second release on an
    // empty panel has to be harmless.
    void TearDown() override { Panel.ReleaseControls(); }

    // Loads one panel file and answers its first list box.
    CListBox* Load(const std::string& text)
    {
        // The path string is a temporary that lives until the end of this statement, long enough
        // for Load to read it.
        Panel.Load(WriteFixture(L"ListBoxFixtures", L"list.pan", text).c_str());
        // Index 0 is the new list only if the panel was empty before, which is why the loops below
        // release the controls after each case. Null means that the text produced no list box.
        return Panel.ListBox.ElementNum() > 0 ? Panel.ListBox[0] : nullptr;
    }

    // A list at (10, 20) of 200 x 80 with four slots of 20 (cells 100 x 10) and n rows.
    CListBox* LoadRows(int rows)
    {
        // Three rows give " R0 R1 R2". Zero rows leave the braces empty, which loads a list
        // without rows.
        std::string members;
        for (int i = 0; i < rows; i++) members += " R" + std::to_string(i);
        // The box covers x 10 to 210 and y 20 to 100, while the cells reach only to x 110. Pointer
        // positions in the tests below rely on these numbers.
        return Load("ListBox: { Position: 10 20 Size: 200 80 ListCellNo: 4 ListCellOffset: 20 "
                    "ListCell: { Size: 100 10 } List: { Sort: 0 Member: {" + members + " } } }\n");
    }

    // Updates the list directly, not through the panel. The two press flags last for this one
    // frame; stick edges, wheel, release and double click stay as the test set them until it
    // clears them.
    void Frame(const qeFloat2& pointer, bool left = false, bool right = false)
    {
        Input.Cursor.renderPos = pointer;
        Input.Cursor.leftPressed = left;
        Input.Cursor.rightPressed = right;
        // Update clears this flag when the list takes the pointer, so it must be raised again or
        // the next frame would start with the pointer already taken.
        GuiMouseFree = true;
        Panel.ListBox[0]->Update();
        Input.Cursor.leftPressed = Input.Cursor.rightPressed = 0;
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own panel.
    CGuiPanel Panel;
};

} // namespace

TEST_F(ListBoxTest, BlockGivesLayoutsPitchAndMemberRows)
{
    CListBox* list = Load("ListBox: { KeyName: LSB_Goods Position: 10 20 Size: 200 80 ListCellNo: 3\n"
                          "  ListCell: { Size: 100 5.9 StaticSprite: { SourceRect: 0 8 0 8 Trans: 1 2 }\n"
                          "              Text: { Text: cell Trans: 4 0 LineNo: 1 }\n"
                          "              Sort: SELECT Sprite: { SourceRect: 0 8 0 8 } }\n"
                          "  List: { Sort: 0 Member: { { Wood Stone } } ReadOnly: 0 }\n");
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(5, list->RowPitch) << "no ListCellOffset: the normal cell height, truncated";
    EXPECT_EQ(3, list->VisibleRows);
    // An ASSERT, because the next lines index the rows and would read past the end if the count
    // were wrong.
    ASSERT_EQ(2, list->RowCount);
    EXPECT_EQ(L"Wood", Text(list, 0));
    EXPECT_EQ(L"Stone", Text(list, 1)) << "a brace inside the member list is no row";
    EXPECT_EQ(0, list->SourceKind);
    EXPECT_FALSE(list->ReadOnly);
    // Sprites and texts share one list in file order: the static picture first, then the text as a
    // sprite of the text kind. What follows "Sort: SELECT" goes to the select layout, so the
    // normal one stays at two.
    ASSERT_EQ(2u, list->NormalLayout.Sprites.ElementNum());
    EXPECT_EQ(1, list->NormalLayout.Sprites[0]->Static);
    EXPECT_EQ(0, list->NormalLayout.Sprites[1]->Static);
    EXPECT_EQ(SpriteKindText, GetSprite(list->NormalLayout.Sprites[1]->SpriteIndex)->Kind);
    EXPECT_EQ(1u, list->SelectLayout.Sprites.ElementNum());
    EXPECT_EQ(0u, list->RolloverLayout.Sprites.ElementNum());
    const CSprite* background = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex);
    // The list's x of 10 plus the sprite's own 1 gives 11; in the same way 20 plus 2 gives 22 for
    // y.
    EXPECT_FLOAT_EQ(11.0f, background->Offset.x) << "layout sprites sit at the list's place plus their own";
    EXPECT_FLOAT_EQ(22.0f, background->Offset.y);
    EXPECT_EQ(list, Panel.GetListBox(L"LSB_Goods"));
}

TEST_F(ListBoxTest, TableColumnFillsTheRowsOnce)
{
    // Drops the tables of earlier tests, so that the table loaded next is the last one and its id
    // is the count less one.
    ReleaseBase();
    LoadBase(L"ListBoxFixtures\\NoSuchTable.mvds");   // an empty table that keeps its id
    const int table = GetBaseTableCount() - 1;
    for (const wchar_t* name : { L"Oak", L"Ash", L"Yew" }) {
        // Column 2 counts from zero, so it picks the name and skips the number and the key.
        const wChar* fields[] = { L"0", L"KEY", name };
        AddBaseRow(table, fields, 3);
    }
    const std::string t = std::to_string(table);
    struct Case {
        std::string List;
        int         Rows;
        const char* What;
    };
    // The order of tokens matters: the source kind must be known before "Base:" is read. With the
    // two swapped the list stays empty although the table and its column are valid.
    const Case cases[] = {
        { "Sort: 1 Base: " + t + " Column: 2", 3, "the three rows" },
        { "Sort: 1 Base: " + t + " Column: 2 More Tokens Here", 3, "further tokens append nothing more" },
        { "Base: " + t + " Sort: 1 Column: 2", 0, "Base: before Sort: 1 is not recognised" },
        { "Sort: 1 Base: 999 Column: 2", 0, "a table that is not loaded fills nothing" },
    };
    for (const Case& c : cases) {
        CListBox* list = Load("ListBox: { List: { " + c.List + " } }\n");
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(c.Rows, list->RowCount) << c.What;
        // RowCount and the size of Rows are kept separately, so both are checked; they can differ
        // when rows are added to the array directly.
        EXPECT_EQ((uint32_t)c.Rows, list->Rows.ElementNum()) << c.What;
        if (c.Rows == 3) {
            // The last name added sits in the last row, so the fill keeps the order of the table.
            EXPECT_EQ(L"Yew", Text(list, 2)) << c.What;
        }
        Panel.ReleaseControls();
    }
    // The tables are global, and TearDown releases only the panel's controls.
    ReleaseBase();
}

TEST_F(ListBoxTest, ScrollRangeFollowsRowsAndSlots)
{
    struct Case {
        int         Rows;
        bool        OnlyIfNeeded;
        int32_t     Maximum;
        bool        Shown;
        const char* What;
    };
    // The maximum is rows less slots, never below zero: 10 - 4 = 6, while 3 - 4 = -1 becomes 0.
    // The bar is hidden only when the range is zero and the flag asks for it.
    const Case cases[] = {
        { 10, false, 6, true, "10 rows in 4 slots" },
        { 3, false, 0, true, "fewer rows than slots" },
        { 3, true, 0, false, "hidden when not needed" },
        { 10, true, 6, true, "shown when needed" },
    };
    for (const Case& c : cases) {
        CListBox* list = LoadRows(c.Rows);
        list->ScrollBarShowOnlyIfNeeded = c.OnlyIfNeeded;
        // The pointer at (0, 0) lies outside the box, so this frame brings no hover or click into
        // the result.
        Frame(qeFloat2(0.0f, 0.0f));
        EXPECT_EQ(c.Maximum, list->ScrollBar.SliderPositionMax) << c.What;
        EXPECT_EQ(c.Shown, list->ScrollBarShown()) << c.What;
        Panel.ReleaseControls();
    }
}

TEST_F(ListBoxTest, SelectionByCodeStaysInsideTheRows)
{
    struct Case {
        int         Rows;
        int32_t     Index, Expected;
        const char* What;
    };
    const Case cases[] = {
        { 3, -5, 0, "below the first row" },
        { 3, 99, 2, "past the last row" },
        { 0, 99, 0, "an empty list" },
        { 3, 1, 1, "inside" },
    };
    for (const Case& c : cases) {
        // A list built without a panel or file is enough here, as adding and selecting rows by
        // code needs neither.
        CListBox list;
        for (int i = 0; i < c.Rows; i++) list.AddRow(L"row");
        list.SetSelectedIndex(c.Index);
        EXPECT_EQ(c.Expected, list.SelectedIndex) << c.What;
        // SelectionChanged reports what the user did. A selection made by code leaves it false,
        // even when the index really moves, as from 0 to 2.
        EXPECT_FALSE(list.SelectionChanged) << c.What;
    }
    CListBox empty;
    empty.SelectLastRow();
    // Differs from SetSelectedIndex, which gives 0 for an empty list. Code that indexes Rows with
    // SelectedIndex has to allow for both values.
    EXPECT_EQ(-1, empty.SelectedIndex) << "the last row of an empty list";
}

TEST_F(ListBoxTest, StickStepsScrollTheSelectionIntoView)
{
    CListBox* list = LoadRows(10);
    // Nine steps lead from row 0 to row 9, the last one, so each step really moves and must report
    // a change.
    for (int i = 0; i < 9; i++) {
        Input.pad.direction[PAD_LY_NEG].releasedEdge = 1;
        Frame(qeFloat2(0.0f, 0.0f));
        EXPECT_TRUE(list->SelectionChanged);
    }
    Input.pad.direction[PAD_LY_NEG].releasedEdge = 0;
    EXPECT_EQ(9, list->SelectedIndex);
    // Four slots with row 9 in the lowest one put the first visible row at 9 - 3 = 6.
    EXPECT_EQ(6, list->FirstVisibleRow) << "rows 6..9 show";
    // Twelve steps up from row 9 are three more than needed; the surplus ones must stop at row 0
    // and not wrap round.
    for (int i = 0; i < 12; i++) {
        Input.pad.direction[PAD_LY_POS].releasedEdge = 1;
        Frame(qeFloat2(0.0f, 0.0f));
    }
    Input.pad.direction[PAD_LY_POS].releasedEdge = 0;
    EXPECT_EQ(0, list->SelectedIndex) << "never above the first row";
    EXPECT_EQ(0, list->FirstVisibleRow);

    list->NavigationEnabled = false;
    Input.pad.direction[PAD_LY_NEG].releasedEdge = 1;
    Frame(qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(0, list->SelectedIndex) << "navigation off: nothing moves";
    EXPECT_FALSE(list->SelectionChanged);
}

TEST_F(ListBoxTest, HeldStickRepeatsAfterTheInterval)
{
    struct Case {
        float       Interval;
        int32_t     Steps;                     // repeated steps in one second held at 60 frames
        const char* What;
    };
    // Repeats fall at multiples of the interval: 0.3 gives 0.3, 0.6 and 0.9; 0.45 gives 0.45 and
    // 0.9; 0.21 gives four up to 0.84, as the fifth would come at 1.05. None lands near the full
    // second, so rounding to whole frames can't change a count.
    const Case cases[] = {
        { 0.3f, 3, "the default interval" },
        { 0.45f, 2, "a longer interval" },
        { 0.21f, 4, "a shorter interval" },
    };
    for (const Case& c : cases) {
        GuiKeyRepeatInterval = c.Interval;
        // Ten rows leave room for the most steps taken here, four repeats and one release, so the
        // end of the list never cuts the count.
        CListBox* list = LoadRows(10);
        Input.pad.direction[PAD_LY_NEG].beyond = 1;
        for (int frame = 0; frame < 60; frame++) {
            Frame(qeFloat2(0.0f, 0.0f));
        }
        EXPECT_EQ(c.Steps, list->SelectedIndex) << c.What << ": one second held";
        // Letting go is modelled as both changes together: the stick is no longer beyond its
        // threshold and the release edge is up for one frame.
        Input.pad.direction[PAD_LY_NEG].beyond = 0;
        Input.pad.direction[PAD_LY_NEG].releasedEdge = 1;
        Frame(qeFloat2(0.0f, 0.0f));
        EXPECT_EQ(c.Steps + 1, list->SelectedIndex) << c.What << ": the release steps once more";
        Input.pad.direction[PAD_LY_NEG].releasedEdge = 0;
        Panel.ReleaseControls();
    }
    // SetUp does not restore this global, so later tests would otherwise run with the last
    // interval of the table.
    GuiKeyRepeatInterval = 0.3f;
}

TEST_F(ListBoxTest, PointerHitsRowsInsideTheNormalCellOnly)
{
    struct Case {
        qeFloat2    Pointer;
        bool        Right;
        int32_t     Selected;
        bool        Clicked, RightClicked, Outside;
        const char* What;
    };
    // Slots start at y 20, 40, 60, 80; a cell is 10 high, the gap below it hits nothing.
    const Case cases[] = {
        { qeFloat2(50.0f, 45.0f), false, 1, true, false, false, "inside slot 1" },
        { qeFloat2(50.0f, 55.0f), false, 0, false, false, false, "in the gap under slot 1's cell" },
        { qeFloat2(150.0f, 25.0f), false, 0, false, false, false, "right of the cell width" },
        { qeFloat2(50.0f, 65.0f), true, 2, true, true, false, "right button on slot 2" },
        { qeFloat2(50.0f, 55.0f), true, 0, false, false, true, "right button on an empty part" },
        { qeFloat2(50.0f, 85.0f), false, 0, false, false, false, "slot 3 holds no row (3 rows)" },
    };
    for (const Case& c : cases) {
        CListBox* list = LoadRows(3);
        Frame(c.Pointer, !c.Right, c.Right);
        EXPECT_EQ(c.Selected, list->SelectedIndex) << c.What;
        EXPECT_EQ(c.Clicked, list->Clicked) << c.What;
        EXPECT_EQ(c.RightClicked, list->RightClicked) << c.What;
        EXPECT_EQ(c.Outside, list->RightClickedOutsideRows) << c.What;
        // The selection starts at row 0, so in this table a selected row other than 0 is the same
        // as a change. A case that clicks row 0 would need its own expectation.
        EXPECT_EQ(c.Selected != 0, list->SelectionChanged) << c.What;
        // Holds for misses too: each pointer in the table lies inside the box, and the list keeps
        // it from controls behind even where no row is hit.
        EXPECT_FALSE(GuiMouseFree) << c.What << ": the list takes the pointer";
        Panel.ReleaseControls();
    }
}

TEST_F(ListBoxTest, EmptyListSelectsNothing)
{
    CListBox* list = LoadRows(0);
    Frame(qeFloat2(50.0f, 25.0f), true);
    EXPECT_FALSE(list->Clicked) << "slot 0 of an empty list is no row";
    EXPECT_FALSE(list->SelectionChanged);
    Input.pad.direction[PAD_LY_NEG].releasedEdge = 1;
    Frame(qeFloat2(0.0f, 0.0f));
    EXPECT_FALSE(list->SelectionChanged) << "a stick step has no row to go to";
    EXPECT_EQ(0, list->SelectedIndex);

    // Rows the game appended without counting them are drawn but never selected.
    list->Rows.Add(NewListRow());
    // The row now has a cell like a loaded one, and Rows holds one element while RowCount is still
    // 0. Selection has to go by RowCount, or the click on slot 0 below would hit.
    AddListCell(list->Rows[0]);
    // Frame does not clear stick edges. With this one still up, the last check would mix a stick
    // step with the click.
    Input.pad.direction[PAD_LY_NEG].releasedEdge = 0;
    Frame(qeFloat2(50.0f, 25.0f), true);
    EXPECT_FALSE(list->Clicked);
}

TEST_F(ListBoxTest, WheelScrollsInsideTheRange)
{
    CListBox* list = LoadRows(6);
    const qeFloat2 over(50.0f, 30.0f);
    // Stays set through the loop, so four calls of Frame are four wheel steps; the third and
    // fourth must stop at the end of the range, 6 - 4 = 2.
    Input.Cursor.wheelDown = 1;
    for (int i = 0; i < 4; i++) Frame(over);
    EXPECT_EQ(2, list->FirstVisibleRow) << "6 rows in 4 slots: at most 2";
    Input.Cursor.wheelDown = 0;
    Input.Cursor.wheelUp = 1;
    for (int i = 0; i < 4; i++) Frame(over);
    EXPECT_EQ(0, list->FirstVisibleRow);
    Input.Cursor.wheelUp = 0;
    EXPECT_TRUE(list->MouseOver);
}

TEST_F(ListBoxTest, ClearEmptiesAndOverlongRowsAreCut)
{
    LogCapture log;
    CListBox list;
    const std::wstring longText(600, L'x');
    list.AddRow(longText.c_str());
    // The two ways of setting text cut at different lengths: 600 characters become 511 through
    // AddRow but 127 through SetRowText. Replacing a long row's text can therefore shorten it.
    EXPECT_EQ(511u, wcslen(list.Rows[0]->Cells[0]->Text));
    EXPECT_EQ(0, list.Rows[0]->Cells[0]->TextFlag);
    list.SetRowText(0, longText.c_str());
    EXPECT_EQ(127u, wcslen(list.Rows[0]->Cells[0]->Text));
    list.SetRowText(5, L"none");   // no such row: ignored
    list.SetSelectedIndex(0);
    // Emptying the list also resets the selection and the scroll position, which would otherwise
    // point at rows that are gone.
    list.Clear();
    EXPECT_EQ(0, list.RowCount);
    EXPECT_EQ(0u, list.Rows.ElementNum());
    EXPECT_EQ(0, list.SelectedIndex);
    EXPECT_EQ(0, list.FirstVisibleRow);
}

TEST_F(ListBoxTest, ScrollBarSitsBesideTheRowsAndStepsThem)
{
    LogCapture log;
    CListBox* list = Load("ListBox: { Position: 10 20 Size: 200 80 ListCellNo: 4 ListCellOffset: 20 ScrollBarOffset: 2 0\n"
                          "  ListCell: { Size: 100 10 } List: { Sort: 0 Member: { A B C D E F } }\n"
                          "  ScrollBar: { Size: 16 0 Button: { Size: 16 16 } Button: { Size: 16 16 } Button: { Size: 16 8 } } }\n");
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(3u, list->ScrollBar.Buttons.ElementNum());
    EXPECT_FALSE(list->ScrollBar.Horizontal) << "a list's bar runs down its rows";
    // The file gives the bar a height of 0, and the list supplies its own 80 instead.
    EXPECT_FLOAT_EQ(80.0f, list->ScrollBar.Size.y) << "as high as the list";
    struct Place {
        uint32_t Button;
        float    X, Y;
    };
    // The x is the list's right edge, 10 + 200, plus the bar offset of 2. The first arrow sits at
    // the top, the second ends at the bottom, 20 + 80 - 16 = 84, and the slider starts below the
    // first arrow, 20 + 16 = 36.
    for (const Place& p : { Place{ 0, 212.0f, 20.0f }, Place{ 1, 212.0f, 84.0f }, Place{ 2, 212.0f, 36.0f } }) {
        EXPECT_FLOAT_EQ(p.X, list->ScrollBar.Buttons[p.Button]->ScreenPosition.x) << "button " << p.Button;
        EXPECT_FLOAT_EQ(p.Y, list->ScrollBar.Buttons[p.Button]->ScreenPosition.y) << "button " << p.Button;
    }
    // The down arrow: pressed and released over it.
    const qeFloat2 down(220.0f, 90.0f);
    // An arrow needs two frames, one with the press and one with the release, both over the
    // button. The point (220, 90) lies inside its square from (212, 84) to (228, 100).
    Frame(down, true);
    Input.Cursor.leftReleased = 1;
    Frame(down);
    Input.Cursor.leftReleased = 0;
    EXPECT_EQ(1, list->FirstVisibleRow) << "one row further";
    EXPECT_EQ(0, list->SelectedIndex) << "scrolling leaves the selection";

    Panel.ReleaseControls();
    // The capture was opened before the load, so it covers the release as well. The list pointer
    // is dead by now and only the log may be read.
    EXPECT_FALSE(log.Contains("Error! CScrollBar")) << "the release empties the bar";
    EXPECT_FALSE(log.Contains("Error! CButton"));
}

TEST_F(ListBoxTest, HintFollowsTheInputDevice)
{
    struct Case {
        int         Device;
        qeFloat2    Pointer;
        bool        Requested;
        int32_t     Rollover;
        const char* What;
    };
    const Case cases[] = {
        { 0, qeFloat2(50.0f, 45.0f), true, 1, "mouse over the list: its hint, rollover under the pointer" },
        { 0, qeFloat2(500.0f, 500.0f), false, -1, "mouse elsewhere: no hint, no rollover" },
        { 1, qeFloat2(500.0f, 500.0f), true, 2, "pad: the hint every frame, rollover on the selection" },
    };
    for (const Case& c : cases) {
        CListBox* list = Load("ListBox: { Position: 10 20 Size: 200 80 ListCellNo: 4 ListCellOffset: 20 HintSort: 5 HintVal: 7 "
                              "ListCell: { Size: 100 10 } List: { Sort: 0 Member: { A B C } } }\n");
        QEngine->InputDeviceKind = c.Device;
        // Row 2 differs from row 1 under the pointer, so the rollover shows which of the two it
        // followed.
        list->SelectedIndex = 2;
        // Cleared before each case, so that a request seen afterwards comes from this frame and
        // not from the case before.
        QEngine->HintRequest.Requested = 0;
        QEngine->HintRequest.Item = 0;
        Frame(c.Pointer);
        EXPECT_EQ(c.Requested, QEngine->HintRequest.Requested != 0) << c.What;
        // Kind is not cleared between cases and may still hold the 5 of an earlier one, so it is
        // checked only when a hint was requested.
        if (c.Requested) {
            EXPECT_EQ(5, QEngine->HintRequest.Kind) << c.What;
            EXPECT_EQ(7, QEngine->HintRequest.Item) << c.What;
        }
        EXPECT_EQ(c.Rollover, list->RolloverIndex) << c.What;
        Panel.ReleaseControls();
    }
    // The ListBoxDraw tests don't run SetUp and would inherit the pad setting.
    QEngine->InputDeviceKind = 0;
}

TEST_F(ListBoxTest, BadBlocksLoadAWorkingList)
{
    LogCapture log;
    // Three faults in one block: a negative slot count, a scroll bar with a single button, and a
    // number where the cell block belongs. The label behind it shows that the reader still finds
    // the end of the block.
    CListBox* list = Load("ListBox: { Position: 10 20 Size: 200 80 ListCellNo: -2\n"
                          "  ScrollBar: { Button: { Size: 16 16 } } List: { Sort: 0 Member: { A B } } ListCell: 7 }\n"
                          "Label: { KeyName: LAB_After }\n");
    ASSERT_NE(nullptr, list);
    EXPECT_TRUE(log.Contains("Warning! CListBox <> ListCellNo: -2")) << "negative slots are reported";
    EXPECT_EQ(0, list->VisibleRows);
    EXPECT_EQ(0, list->RowPitch) << "no cell height to space the slots by";
    EXPECT_EQ(2, list->RowCount);
    EXPECT_EQ(1u, Panel.Label.ElementNum()) << "the rest of the file keeps its meaning";
    // The click and the draw below run with no slots and a pitch of 0, so a change that divides by
    // the pitch without checking it would fail here.
    Frame(qeFloat2(50.0f, 25.0f), true);
    EXPECT_FALSE(list->Clicked) << "no slots: no row to hit";
    GuiPanelDraw(&Panel);
    EXPECT_EQ(0, list->FirstVisibleRow);
}

TEST_F(ListBoxTest, OwnTextWrapsInsideTheBoxAndMovesWithIt)
{
    CListBox* list = Load("ListBox: { Position: 10 20 Size: 200 80 Text: { Text: Hello Trans: 5 5 Spacing: 20 } }\n");
    ASSERT_NE(nullptr, list);
    ASSERT_GE(list->TextSprite, 0);
    EXPECT_STREQ(L"Hello", list->TextBuffer);
    // The entry is fetched once and read again after the list moves and changes size, so both
    // calls must update this same entry and not replace it.
    const GuiTextEntry* entry = GetTextEntry(GetSprite(list->TextSprite)->TextEntry);
    ASSERT_NE(nullptr, entry);
    EXPECT_FLOAT_EQ(190.0f, entry->Width) << "the box less the text's margin on both sides";
    EXPECT_EQ(0, entry->FirstVisibleRow);
    // The height less both margins is 70, and 70 / 20 gives 3 whole rows. After the resize to a
    // height of 5 the same sum is -5, which must end as 0.
    EXPECT_EQ(3, entry->LastVisibleRow) << "(80 - 2 x 5) / 20 rows fit";
    EXPECT_FLOAT_EQ(15.0f, entry->Position.x);
    list->SetPosition(qeFloat2(30.0f, 20.0f));
    EXPECT_FLOAT_EQ(35.0f, entry->Position.x);
    EXPECT_FLOAT_EQ(30.0f, list->ScreenPosition.x);
    list->SetSize(qeFloat2(100.0f, 5.0f));
    EXPECT_EQ(0, entry->LastVisibleRow) << "no room for a row: none, never a negative count";
}

TEST_F(ListBoxTest, ShowingThePanelClearsThePointerState)
{
    CListBox* list = LoadRows(3);
    // Puts the list into the state of a panel hidden in the middle of a click, a drag and a held
    // stick, so that the checks after SetVisible can tell a reset from an untouched default.
    list->Clicked = list->SelectionChanged = list->ScrollBar.Dragging = true;
    list->NavigationEnabled = false;
    list->RolloverIndex = 2;
    list->RepeatTimer = 0.2f;
    Panel.SetVisible(true);
    EXPECT_FALSE(list->Clicked);
    EXPECT_FALSE(list->SelectionChanged);
    EXPECT_FALSE(list->ScrollBar.Dragging);
    EXPECT_TRUE(list->NavigationEnabled);
    EXPECT_EQ(-1, list->RolloverIndex);
    EXPECT_FLOAT_EQ(0.0f, list->RepeatTimer);

    // The panel's new place is added to the list's own position: 100 + 10 and 50 + 20.
    Panel.UpdateControlPositions(qeFloat2(100.0f, 50.0f));
    EXPECT_FLOAT_EQ(110.0f, list->ScreenPosition.x) << "the list follows its panel";
    EXPECT_FLOAT_EQ(70.0f, list->ScreenPosition.y);
}

TEST(ListBoxDraw, SelectedRowShowsTheSelectLayout)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 64;
    PrepareGuiRoot();
    PrepareGuiDraw(side);
    CreateDirectoryW(L"ListBoxFixtures", nullptr);
    // The lowest byte is red, then green, blue and alpha, which is also the order in which the
    // tints are unpacked below.
    const uint32_t black = 0xFF000000u, white = 0xFFFFFFFFu, red = 0xFF0000FFu, green = 0xFF00FF00u,
                   blue = 0xFFFF0000u;
    WriteFileBytes(L"ListBoxFixtures\\White.dds", SolidDds(8, white));
    WriteFileBytes(L"ListBoxFixtures\\Red.dds", SolidDds(8, red));
    // Two slots of 16 at (8, 8); the normal layout tints a white square by the cell's colour,
    // the select layout shows a red square as loaded.
    CGuiPanel panel;
    panel.Load(WriteFixture(L"ListBoxFixtures", L"draw.pan",
                            "Size: 64 64\n"
                            "ListBox: { Position: 8 8 Size: 32 32 ListCellNo: 2 ListCellOffset: 16\n"
                            "  ListCell: { Size: 32 16 Sprite: { Texture: ListBoxFixtures\\White.dds SourceRect: 0 8 0 8 }\n"
                            "    Sort: SELECT StaticSprite: { Texture: ListBoxFixtures\\Red.dds SourceRect: 0 8 0 8 "
                            "Scale: 2 2 } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.ListBox.ElementNum());
    CListBox* list = panel.ListBox[0];
    for (uint32_t tint : { green, blue }) {
        ListRow*  row = NewListRow();
        ListCell* cell = AddListCell(row);
        // The cell's values replace those of the layout sprite, so the cell needs the source
        // rectangle as well. Eight texels at scale 2 fill the 16 pixel slot.
        cell->SourceRect[1] = cell->SourceRect[3] = 8.0f;
        cell->Scale[0] = cell->Scale[1] = 2.0f;
        // For green, 0xFF00FF00, the three bytes are 0, 255 and 0, which gives the colour (0, 1,
        // 0).
        cell->Color[0] = (float)(tint & 0xFF) / 255.0f;
        cell->Color[1] = (float)((tint >> 8) & 0xFF) / 255.0f;
        cell->Color[2] = (float)((tint >> 16) & 0xFF) / 255.0f;
        list->AppendRow(row);
    }
    // Drawing writes each cell's look into the one layout sprite, so its texture is noted now to
    // prove afterwards that it was put back.
    const int32_t white0 = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex)->TextureId;

    TestRenderTarget target(side);
    ASSERT_NE(nullptr, target.Texture);
    struct Case {
        int32_t  Selected;
        uint32_t Slot0, Slot1;
    };
    // Row 0 is tinted green and row 1 blue. The selected row shows red instead, because the select
    // layout takes the place of the normal one.
    for (const Case& c : { Case{ 1, green, red }, Case{ 0, red, blue } }) {
        list->SelectedIndex = c.Selected;
        const std::vector<uint32_t> pixels = DrawPanelInto(&panel, target);
        ASSERT_EQ(pixels.size(), (size_t)(side * side));
        // Pixels are indexed as y * side + x. Slot 0 covers y 8 to 24 and slot 1 covers y 24 to
        // 40, so y 15 and y 31 lie well inside them, and (50, 50) is outside the box.
        EXPECT_EQ(c.Slot0, pixels[15 * side + 15]) << "slot 0, row " << c.Selected << " selected";
        EXPECT_EQ(c.Slot1, pixels[31 * side + 15]) << "slot 1, row " << c.Selected << " selected";
        EXPECT_EQ(black, pixels[50 * side + 50]) << "outside the list";
    }
    const CSprite* normal = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex);
    EXPECT_EQ(white0, normal->TextureId) << "the layout sprite gets its own look back after the rows";
    EXPECT_FLOAT_EQ(1.0f, normal->Color.x);
    EXPECT_FLOAT_EQ(1.0f, normal->Scale.x);
    panel.ReleaseControls();
}

TEST(ListBoxDraw, CellTextsReplaceTheLayoutTextRowByRow)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    PrepareGuiRoot();
    QEngine->ApplicationKind = APPLICATION_GAME;
    // A negative index means that the shader is not loaded yet. The check lets the tests run alone
    // or in any order without a second set-up; the fonts below are handled alike.
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    if (GetFontCount() == 0) {
        CreateFonts();                         // the data tree's English table
    }
    CGuiPanel panel;
    panel.Load(WriteFixture(L"ListBoxFixtures", L"text.pan",
                            "ListBox: { Size: 200 60 ListCellNo: 3 ListCellOffset: 20\n"
                            "  ListCell: { Size: 200 20 Text: { Text: x Width: 200 Color: 1 1 1 1 } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.ListBox.ElementNum());
    CListBox*     list = panel.ListBox[0];
    const int32_t textId = GetSprite(list->NormalLayout.Sprites[0]->SpriteIndex)->TextEntry;
    auto drawnVertices = [&]() {
        GuiPanelDraw(&panel);
        return panel.VertexBuffer.VertexCount;
    };
    EXPECT_EQ(0, drawnVertices()) << "no rows, nothing drawn";
    list->AddRow(L"Oak");
    const int32_t oak = drawnVertices();
    ASSERT_GT(oak, 0);
    ASSERT_EQ(0, oak % 3);
    // "Oak" has three letters, so a third of its vertices is the share of one glyph. Counting in
    // glyphs keeps the test free of how many vertices a glyph takes.
    const int32_t glyph = oak / 3;
    list->AddRow(L"Elms");
    // Three letters of "Oak" and four of "Elms" make 7; the row without a cell then adds the
    // single x of the layout for 8.
    EXPECT_EQ(7 * glyph, drawnVertices()) << "each row draws its own cell's text";
    list->AppendRow(NewListRow());
    EXPECT_EQ(8 * glyph, drawnVertices()) << "a row without a cell shows the layout's own text";
    EXPECT_STREQ(L"x", GetTextEntry(textId)->Text) << "the layout's text is back after the rows";

    // In the game a cell's colour tints its text; elsewhere the selection colours decide.
    list->Rows[0]->Cells[0]->Color[0] = 0.0f;
    list->SelectedIndex = 1;
    struct Case {
        int         Application;
        qeFloat4    Row0;
        const char* What;
    };
    for (const Case& c : { Case{ APPLICATION_GAME, qeFloat4(0.0f, 1.0f, 1.0f, 1.0f), "game: the cell's colour" },
                           Case{ APPLICATION_EDITOR, qeFloat4(0.0f, 0.0f, 0.0f, 1.0f), "editor: NormalColor" } }) {
        QEngine->ApplicationKind = c.Application;
        // The colours are written into the vertices while drawing, so a change of program shows
        // only after another draw.
        drawnVertices();
        const CVertexListXYZRGBAUV* vertices = GetVertexListXYZRGBAUV(panel.VertexBuffer.ListIndex);
        ASSERT_NE(nullptr, vertices);
        const float* first = vertices->Vertices.Data[0].Color;
        EXPECT_FLOAT_EQ(c.Row0.x, first[0]) << c.What;
        EXPECT_FLOAT_EQ(c.Row0.y, first[1]) << c.What;
        EXPECT_FLOAT_EQ(c.Row0.z, first[2]) << c.What;
        if (c.Application != APPLICATION_GAME) {
            // Row 0 fills the first three glyphs, so this is the first vertex of "Elms", the
            // selected row.
            const float* selected = vertices->Vertices.Data[3 * glyph].Color;
            EXPECT_FLOAT_EQ(1.0f, selected[0]) << "the selected row takes SelectColor";
            EXPECT_FLOAT_EQ(0.0f, selected[1]);
        }
    }
    // The test that draws the select layout does not set the program kind itself, so the editor's
    // value must not stay behind.
    QEngine->ApplicationKind = APPLICATION_GAME;
    EXPECT_FLOAT_EQ(1.0f, GetTextEntry(textId)->Color.x) << "the layout's colour is back";
    panel.ReleaseControls();
}

TEST_F(ListBoxTest, ADoubleClickOnARowIsReportedForOneFrame)
{
    struct Case {
        const char* What;
        qeFloat2    Pointer;
        bool        Double;
        bool        Clicked, DoubleClicked;
    };
    // Slots start at y 20, 40, 60, 80; a cell is 10 high.
    const Case cases[] = {
        { "double click on slot 1", qeFloat2(50.0f, 45.0f), true, true, true },
        { "single click on slot 1", qeFloat2(50.0f, 45.0f), false, true, false },
        { "double click in the gap under a cell", qeFloat2(50.0f, 55.0f), true, false, false },
    };
    for (const Case& c : cases) {
        CListBox* list = LoadRows(3);
        // Comes on top of the press, not in place of it: the same frame carries both, and a double
        // click on a row therefore sets Clicked as well.
        Input.Cursor.leftDoubleClick = c.Double;
        Frame(c.Pointer, true);
        EXPECT_EQ(c.Clicked, list->Clicked) << c.What;
        EXPECT_EQ(c.DoubleClicked, list->DoubleClicked) << c.What;
        // Frame leaves this flag alone, so without the reset the second frame would still see a
        // double click.
        Input.Cursor.leftDoubleClick = 0;
        Frame(c.Pointer);
        EXPECT_FALSE(list->Clicked) << c.What << ": the next frame starts clean";
        EXPECT_FALSE(list->DoubleClicked) << c.What << ": the next frame starts clean";
        Panel.ReleaseControls();
    }
}

// In the game a static sprite is drawn as loaded and takes no cell; in the other programs
// every sprite of the layout takes the next cell, so the cell's text goes to the static
// picture and the layout's text is left without a cell, shown as loaded.
TEST(ListBoxDraw, OutsideTheGameStaticSpritesTakeCellsToo)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    PrepareGuiRoot();
    QEngine->ApplicationKind = APPLICATION_GAME;
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    if (GetFontCount() == 0) {
        CreateFonts();
    }
    CreateDirectoryW(L"ListBoxFixtures", nullptr);
    WriteFileBytes(L"ListBoxFixtures\\White.dds", SolidDds(8, 0xFFFFFFFFu));
    CGuiPanel panel;
    panel.Load(WriteFixture(L"ListBoxFixtures", L"static.pan",
                            "ListBox: { Size: 200 20 ListCellNo: 1 ListCellOffset: 20\n"
                            "  ListCell: { Size: 200 20 StaticSprite: { Texture: ListBoxFixtures\\White.dds "
                            "SourceRect: 0 8 0 8 }\n"
                            "    Text: { Text: x Width: 200 Color: 1 1 1 1 } } }\n")
                   .c_str());
    ASSERT_EQ(1u, panel.ListBox.ElementNum());
    CListBox* list = panel.ListBox[0];
    list->AddRow(L"");
    ListCell* cell = list->Rows[0]->Cells[0];
    // Matches the layout's own rectangle, so the picture keeps a real area when it takes the
    // cell's values outside the game.
    cell->SourceRect[1] = cell->SourceRect[3] = 8.0f;
    auto drawnVertices = [&]() {
        GuiPanelDraw(&panel);
        return panel.VertexBuffer.VertexCount;
    };
    // With an empty cell text this count is the picture's share alone, and subtracting it below
    // leaves the vertices of the three letters.
    const int32_t picture = drawnVertices();   // the game: an empty cell text, the picture alone
    CListBox::CopyCellText(cell->Text, L"Oak");
    const int32_t oak = drawnVertices() - picture;
    ASSERT_GT(oak, 0);
    ASSERT_EQ(0, oak % 3) << "three glyphs";
    const int32_t glyph = oak / 3;
    for (int application : { APPLICATION_EDITOR, APPLICATION_LAUNCHER }) {
        QEngine->ApplicationKind = application;
        // The picture uses up the only cell, so "Oak" is not drawn and the text adds one glyph for
        // its x instead of three.
        EXPECT_EQ(picture + glyph, drawnVertices())
            << "application " << application << ": the picture takes the cell, the text shows its own x";
    }
    QEngine->ApplicationKind = APPLICATION_GAME;
    EXPECT_EQ(picture + oak, drawnVertices()) << "back in the game the text takes the cell again";
    panel.ReleaseControls();
}
