// Window panels: drags kept on the screen, minimise and restore, close, and the frame
// controls looked up by key name.
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "GuiFixtures.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a CGuiPanel's window frame with a simulated cursor and checks where the panel and its
// controls end up. A test writes a panel description to a fixture file and loads it, then calls
// Frame, which puts the cursor state into the global Input and runs one UpdateWindowFrame. A drag
// therefore takes several calls: a press, moves with neither flag set, and a release. Clicks take
// another path: the test sets Clicked on a button before the frame that acts on it.
const wchar_t* const Folder = L"WindowFrameFixtures";

// A 300 x 200 window dragged by its top strip, with the four frame controls and two
// controls of its own.
const char* const WINDOW =
    "Size: 300 200\n"
    "WindowDragStyle: 1\n"
    "DragRegion: 0 0 300 30\n"
    "Window: { Size: 300 200 BorderStyle: 4 }\n"
    "Label: { KeyName: LAB_WINCAPTION }\n"
    "Button: { KeyName: BTN_WINMINIMIZE }\n"
    "Button: { KeyName: BTN_WINEXIT }\n"
    "Sprite3x1Holder: { KeyName: S31_WINSTATUSBAR }\n"
    "Label: { KeyName: LAB_SHOWN }\n"
    "Label: { KeyName: LAB_HIDDEN }\n"
    "SpriteHolder: { KeyName: SPR_OWN }\n";

// gtest builds a new fixture object for each test, so panel starts fresh, while the GUI root and
// the mouse state are global and have to be put back in SetUp.
class WindowFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        GuiMouseFree = true;
        Input.Cursor.leftPressed = Input.Cursor.leftReleased = 0;
    }
    void TearDown() override { panel.ReleaseControls(); }
    void Load(const std::string& text) { panel.Load(WriteFixture(Folder, L"window.pan", text).c_str()); }
    // Both button flags are written on each call, so a press or a release lasts exactly one frame.
    // False for both means that the cursor moved without a new button event.
    void Frame(float x, float y, bool pressed, bool released)
    {
        Input.Cursor.renderPos = qeFloat2(x, y);
        Input.Cursor.leftPressed = pressed ? 1 : 0;
        Input.Cursor.leftReleased = released ? 1 : 0;
        panel.UpdateWindowFrame();
    }
    // Indices follow the order of the blocks in the text. In WINDOW, button 0 minimises and 1
    // exits; label 0 is the caption, 1 is LAB_SHOWN and 2 is LAB_HIDDEN.
    CButton* Button(int i) { return panel.Button[(uint32_t)i]; }
    CLabel*  Label(int i) { return panel.Label[(uint32_t)i]; }
    CGuiPanel panel;
};

} // namespace

// Each row: where the panel starts, the press, the move, where it ends.
TEST_F(WindowFrame, DragsStayOnTheScreen)
{
    // The grab offset is press minus start, (50, 10) in the first row, so a move to (250, 310)
    // puts the corner at (200, 300). The upper limits are 1920 - 300 = 1620 and 1080 - 200 = 880,
    // which keep the whole window visible. A press at x 100 is 0 units into the region and one at
    // y 130 is 30 units down; both lie on its border and start no drag.
    const struct {
        const char* What;
        qeFloat2    Start, Press, Move, Expected;
        bool        Free;
    } rows[] = {
        { "plain move", qeFloat2(100, 100), qeFloat2(150, 110), qeFloat2(250, 310), qeFloat2(200, 300), true },
        { "far right", qeFloat2(100, 100), qeFloat2(150, 110), qeFloat2(5000, 110), qeFloat2(1620, 100), true },
        { "far up and left", qeFloat2(100, 100), qeFloat2(150, 110), qeFloat2(-400, -400), qeFloat2(0, 0), true },
        { "far down", qeFloat2(100, 100), qeFloat2(150, 110), qeFloat2(150, 5000), qeFloat2(100, 880), true },
        { "press on the left edge", qeFloat2(100, 100), qeFloat2(100, 110), qeFloat2(500, 500), qeFloat2(100, 100), true },
        { "press below the region", qeFloat2(100, 100), qeFloat2(150, 130), qeFloat2(500, 500), qeFloat2(100, 100), true },
        { "mouse taken by a panel above", qeFloat2(100, 100), qeFloat2(150, 110), qeFloat2(500, 500), qeFloat2(100, 100),
          false },
        // Partly off the screen at the start: pulled back onto it, then it follows.
        { "starts partly off the right edge", qeFloat2(1700, 100), qeFloat2(1750, 110), qeFloat2(1750, 110),
          qeFloat2(1620, 100), true },
        { "starts above the top", qeFloat2(100, -20), qeFloat2(150, 5), qeFloat2(150, 5), qeFloat2(100, 0), true },
    };
    for (const auto& row : rows) {
        Load(WINDOW);
        panel.UpdateControlPositions(row.Start);
        GuiMouseFree = row.Free;
        Frame(row.Press.x, row.Press.y, true, false);
        Frame(row.Move.x, row.Move.y, false, false);
        EXPECT_EQ(row.Expected.x, panel.Position.x) << row.What;
        EXPECT_EQ(row.Expected.y, panel.Position.y) << row.What;
        EXPECT_EQ(row.Expected.x, Label(0)->ScreenPosition.x) << row.What << ": the controls move with it";
        Frame(row.Move.x, row.Move.y, false, true);
        EXPECT_FALSE(panel.Dragging) << row.What;
        // A drag that outlived the release would carry the "plain move" panel on from 200 to 250.
        Frame(row.Move.x + 50, row.Move.y + 50, false, false);
        EXPECT_EQ(row.Expected.x, panel.Position.x) << row.What << ": released";
        // The next row loads into the same panel, so its controls go first. TearDown releases
        // again after the last row, so a repeated release has to be harmless.
        panel.ReleaseControls();
    }
}

TEST_F(WindowFrame, StartedOffTheScreenFollowsOnceBack)
{
    Load(WINDOW);
    panel.UpdateControlPositions(qeFloat2(-50, 100));
    Frame(10, 110, true, false);          // grabbed 60 units right of the corner
    Frame(10, 110, false, false);
    EXPECT_EQ(0.0f, panel.Position.x);
    // The offset of 60 is kept from the press and not measured again when the corner is pulled
    // from -50 to 0: 400 - 60 = 340. A new offset of 10 would give 390.
    Frame(400, 110, false, false);
    EXPECT_EQ(340.0f, panel.Position.x);
}

TEST_F(WindowFrame, WithoutDragStyleNothingHappens)
{
    // The appended line comes after the style in WINDOW, and the later value wins.
    Load(std::string(WINDOW) + "WindowDragStyle: 0\n");
    panel.UpdateControlPositions(qeFloat2(100, 100));
    panel.Visible = true;
    Button(0)->Clicked = true;
    Button(1)->Clicked = true;
    // This press lands 50 right and 10 down, inside the drag region, so only the style keeps the
    // drag from starting.
    Frame(150, 110, true, false);
    Frame(500, 500, false, false);
    EXPECT_FALSE(panel.Dragging);
    EXPECT_EQ(100.0f, panel.Position.x);
    EXPECT_FALSE(panel.Minimised);
    EXPECT_TRUE(panel.Visible);
}

TEST_F(WindowFrame, MinimiseAndRestoreKeepHiddenControlsHidden)
{
    Load(WINDOW);
    Label(2)->Visible = false;             // LAB_HIDDEN, hidden by the game
    Button(0)->Clicked = true;
    Frame(0, 0, false, false);
    EXPECT_TRUE(panel.Minimised);
    EXPECT_EQ(300.0f, panel.Size.x);
    EXPECT_EQ(27.0f, panel.Size.y);
    EXPECT_EQ(27.0f, panel.WindowFrame.FrameSize.y);
    // Holders 0 to 3 are nested layers stretched from 32 units, each 2 units smaller than the one
    // around it: widths 300, 298, 296, 294 and heights 27, 25, 23, 21. Holder 4 stretches only in
    // width, from 16 units.
    const struct {
        int   Holder;
        float ScaleX, ScaleY;
    } folded[] = {
        { 0, 300.0f / 32, 27.0f / 32 }, { 1, 298.0f / 32, 25.0f / 32 }, { 2, 296.0f / 32, 23.0f / 32 },
        { 3, 294.0f / 32, 21.0f / 32 }, { 4, 294.0f / 16, 1.0f },
    };
    for (const auto& row : folded) {
        const CSprite* sprite = GetSprite(panel.SpriteHolder[(uint32_t)row.Holder]->MainSprite);
        EXPECT_FLOAT_EQ(row.ScaleX, sprite->Scale.x) << row.Holder;
        EXPECT_FLOAT_EQ(row.ScaleY, sprite->Scale.y) << row.Holder;
        EXPECT_TRUE(panel.SpriteHolder[(uint32_t)row.Holder]->Visible) << row.Holder;
    }
    EXPECT_TRUE(Label(0)->Visible) << "caption";
    EXPECT_TRUE(Button(0)->Visible) << "minimise";
    EXPECT_TRUE(Button(1)->Visible) << "exit";
    EXPECT_TRUE(panel.Sprite3x1Holder[0]->Visible) << "status bar";
    EXPECT_FALSE(Label(1)->Visible);
    EXPECT_FALSE(Label(2)->Visible);
    // The "Window:" block takes holders 0 to 4, so the panel's own SPR_OWN is number 5.
    EXPECT_FALSE(panel.SpriteHolder[5]->Visible);

    Button(0)->Clicked = true;             // showing the button cleared its state: a second click restores
    Frame(0, 0, false, false);
    EXPECT_FALSE(panel.Minimised);
    EXPECT_EQ(200.0f, panel.Size.y);
    EXPECT_FLOAT_EQ(200.0f / 32, GetSprite(panel.SpriteHolder[0]->MainSprite)->Scale.y);
    EXPECT_TRUE(Label(1)->Visible);
    EXPECT_FALSE(Label(2)->Visible) << "hidden before folding, hidden after";
    EXPECT_TRUE(panel.SpriteHolder[5]->Visible);
}

TEST_F(WindowFrame, ExitHidesAtOnceAndKeepsTheRest)
{
    Load(WINDOW);
    panel.UpdateControlPositions(qeFloat2(40, 50));
    panel.Minimised = true;
    // Alpha and TransitionState start at nonzero values, so the checks below prove that closing
    // clears both in the same frame.
    panel.Alpha = 1.0f;
    panel.TransitionState = 1;
    Button(1)->Clicked = true;
    Frame(0, 0, false, false);
    EXPECT_FALSE(panel.Visible);
    EXPECT_EQ(0.0f, panel.Alpha);
    EXPECT_EQ(0, panel.TransitionState);
    EXPECT_FALSE(Button(1)->Clicked);
    EXPECT_TRUE(panel.Minimised);
    EXPECT_EQ(40.0f, panel.Position.x);
}

// A window without its frame buttons logs each missing one once, not every frame, and
// works on the first button in its place.
TEST_F(WindowFrame, MissingFrameControlIsLoggedOnce)
{
    Load("WindowDragStyle: 1\nWindow: { Size: 300 200 BorderStyle: 4 }\nButton: { KeyName: BTN_OTHER }\n");
    // Capturing starts after Load, so the messages counted here come from the frames.
    LogCapture log;
    for (int i = 0; i < 3; i++) {
        Frame(0, 0, false, false);
    }
    EXPECT_EQ(1, log.Count("GetButton S <BTN_WINMINIMIZE>"));
    EXPECT_EQ(1, log.Count("GetButton S <BTN_WINEXIT>"));
    Button(0)->Clicked = true;
    Frame(0, 0, false, false);
    EXPECT_TRUE(panel.Minimised) << "button 0 stands in for the minimise button";
    EXPECT_EQ(1, log.Count("GetLabelId <LAB_WINCAPTION>"));
}

// Resizing a panel without a "Window:" block leaves its first holders as its file made them.
TEST_F(WindowFrame, FrameResizeNeedsAWindowBlock)
{
    Load("SpriteHolder: { Sprite: { Scale: 3 4 } }\n");
    panel.SetWindowSize(qeFloat2(500, 400));
    // With a window block, holder 0 would have been scaled to the new width over 32.
    EXPECT_EQ(3.0f, GetSprite(panel.SpriteHolder[0]->MainSprite)->Scale.x);
    panel.SetMinimised(true);
    EXPECT_EQ(4.0f, GetSprite(panel.SpriteHolder[0]->MainSprite)->Scale.y);
}
