/*
 * Runs the launcher's window procedure, drag step and device start against a real window and the
 * shared engine root. Messages go straight to LauncherWndProc instead of through a queue, so their
 * effect on the global LauncherDrag can be checked on the next line. The window outlives a single
 * test, so the fixture resets the drag state and puts the engine's window handle back.
 */
#include "LauncherMain.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"
#include "QE_GUI_TextOverlay.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The launcher's window in this process, with no panels loaded: off the main panel only
// the strip of 55 pixels at the top starts a drag.
class LauncherWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // Taken before anything can fail: a failed ASSERT in SetUp skips the test body, but
        // TearDown still runs and writes this handle back.
        Saved = QEngine->WindowHandle;
        QEngine->ScreenWidth = LAUNCHER_WIDTH;
        QEngine->ScreenHeight = LAUNCHER_HEIGHT;
        // An earlier test in the same process may have made the window already; it is then found
        // by its class and not created again.
        Window = FindWindowW(LAUNCHER_WINDOW_CLASS, nullptr);
        if (!Window) {
            ASSERT_EQ(LauncherInitWindow(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE), S_OK);
            Window = QEngine->WindowHandle;
        }
        // Needed for a window that was found, because the previous TearDown replaced the handle in
        // the root.
        QEngine->WindowHandle = Window;
        LauncherDrag = LauncherDragState{};
    }
    void TearDown() override { QEngine->WindowHandle = Saved; }
    // The position in lParam stays 0, so a test places the real cursor before it sends a button
    // press.
    void Send(UINT message, WPARAM wParam = 0) { LauncherWndProc(Window, message, wParam, 0); }
    POINT ClientCorner()
    {
        POINT corner = { 0, 0 };
        ClientToScreen(Window, &corner);
        return corner;
    }
    HWND Saved = nullptr;
    HWND Window = nullptr;
};

TEST_F(LauncherWindowTest, IsACentredBorderlessPopupOfItsOwnClass)
{
    RECT rect;
    ASSERT_TRUE(GetWindowRect(Window, &rect));
    EXPECT_EQ(rect.right - rect.left, LAUNCHER_WIDTH);
    EXPECT_EQ(rect.bottom - rect.top, LAUNCHER_HEIGHT);
    EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 - LAUNCHER_WIDTH / 2);
    EXPECT_EQ(rect.top, GetSystemMetrics(SM_CYSCREEN) / 2 - LAUNCHER_HEIGHT / 2);
    EXPECT_NE(GetWindowLongW(Window, GWL_STYLE) & WS_POPUP, 0);
    // WS_CAPTION includes the WS_BORDER bit, so a zero result rules out a border as well as a
    // title bar.
    EXPECT_EQ(GetWindowLongW(Window, GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_NE(GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

TEST_F(LauncherWindowTest, TheDragStartsInTheTopStripAndEndsOnEscapeReleaseOrFocusLoss)
{
    struct Case {
        int  X, Y;                             // cursor, from the client area's corner
        UINT Ending;                           // message that ends the drag
        WPARAM EndingParameter;
        bool Starts;
    };
    const Case cases[] = {
        { 10, 10, WM_LBUTTONUP, 0, true },
        { 400, 54, WM_KEYDOWN, VK_ESCAPE, true },
        { 10, 30, WM_KILLFOCUS, 0, true },
        { 10, 55, WM_LBUTTONUP, 0, false },    // strictly inside the strip only
        { 0, 10, WM_LBUTTONUP, 0, false },
        { 10, 300, WM_LBUTTONUP, 0, false },
    };
    for (const Case& c : cases) {
        const POINT corner = ClientCorner();
        ASSERT_TRUE(SetCursorPos(corner.x + c.X, corner.y + c.Y));
        // Sent for each case because the row ending in WM_KILLFOCUS leaves the window inactive for
        // the next one.
        Send(WM_SETFOCUS);
        EXPECT_TRUE(LauncherDrag.WindowActive);
        Send(WM_LBUTTONDOWN);
        EXPECT_EQ(LauncherDrag.DragActive, c.Starts) << c.X << "," << c.Y;
        // A key other than Escape must neither end a running drag nor start one.
        Send(WM_KEYDOWN, 'A');
        EXPECT_EQ(LauncherDrag.DragActive, c.Starts);
        Send(c.Ending, c.EndingParameter);
        EXPECT_FALSE(LauncherDrag.DragActive) << c.Ending;
    }
    Send(WM_KILLFOCUS);
    EXPECT_FALSE(LauncherDrag.WindowActive);
}

TEST_F(LauncherWindowTest, ADragStepMovesTheWindowByTheCursorsMovement)
{
    RECT before;
    GetWindowRect(Window, &before);
    const POINT corner = ClientCorner();
    ASSERT_TRUE(SetCursorPos(corner.x + 20, corner.y + 20));
    Send(WM_LBUTTONDOWN);
    ASSERT_TRUE(LauncherDrag.DragActive);
    ASSERT_TRUE(SetCursorPos(corner.x + 50, corner.y + 10));
    EXPECT_TRUE(DragLauncherWindow());
    RECT after;
    GetWindowRect(Window, &after);
    // The cursor went from (20, 20) to (50, 10), which is 30 right and 10 up.
    EXPECT_EQ(after.left - before.left, 30);
    EXPECT_EQ(after.top - before.top, -10);
    EXPECT_EQ(after.right - after.left, LAUNCHER_WIDTH);
    // The anchor follows the cursor, so a further step would count only new movement and not these
    // 30 pixels again.
    EXPECT_EQ(LauncherDrag.DragAnchor.x, corner.x + 50);
    // Back where it was.
    MoveWindow(Window, before.left, before.top, LAUNCHER_WIDTH, LAUNCHER_HEIGHT, TRUE);
    Send(WM_LBUTTONUP);
}

// The device start writes the root's seven fixed ranges, hides the main panel and leaves
// the text overlays made.
TEST(LauncherDeviceStart, SetsTheRangesAndMakesTheTextOverlays)
{
    EnsureEngineRoot();
    // Cleared first, so the values checked below can only come from this device start.
    for (float& range : QEngine->LauncherRanges) {
        range = 0.0f;
    }
    EXPECT_EQ(0, LauncherInitDevice());
    const float expected[7] = { 9000.0f, 11000.0f, 13200.0f, 5600.0f, 8200.0f, 7200.0f, 8200.0f };
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(expected[i], QEngine->LauncherRanges[i]) << i;
    }
    EXPECT_TRUE(OverlayInitialised);
    EXPECT_NE(nullptr, GetOverlay(0)->TextWindow);
    TextOverlayCommand(1);
    EXPECT_FALSE(OverlayInitialised);
}

}   // namespace
