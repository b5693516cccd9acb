#include "PlayThroughWindowsBarChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

const int PANEL_WINDOWS_BAR = 7;
const int PANEL_WINDOW_BUTTONS = 8;
const int PANEL_MINIMAP = 13;
const int PANEL_JOB_BOARD = 14;
const int PANEL_ANNUAL_LOG = 16;
const int PANEL_STOCK = 17;
const float PICTURE_LEFT = 22.0f, PICTURE_TOP = 43.0f;   // "SPR_MINIMAP" in the panel
const char* const OUTLINE[4] = { "Line1", "Line2", "Line3", "Line4" };

int GridMode(const GameStateDump& dump, int* overlay)
{
    const std::vector<std::string> f = dump.Fields("GridMode:");
    if (f.size() < 3) {
        return -1;
    }
    *overlay = atoi(f[2].c_str());
    return atoi(f[1].c_str());
}

// The panels shown over a control of the windows bar (a click there may go to them).
std::string PanelsOver(const GameStateDump& d, const std::string& name)
{
    const DumpedControl* control = d.FindControl(PANEL_WINDOWS_BAR, name);
    if (!control) {
        return "; the bar has no " + name;
    }
    std::string text = "; panels shown at its centre:";
    const float x = control->CentreX(), y = control->CentreY();
    for (const DumpedPanel& panel : d.Panels) {
        if (x >= panel.X && x <= panel.X + panel.Width && y >= panel.Y && y <= panel.Y + panel.Height) {
            text += " " + std::to_string(panel.Id);
        }
    }
    return text;
}

bool OutlineShown(const GameStateDump& d)
{
    for (const char* line : OUTLINE) {
        if (!d.FindControl(PANEL_MINIMAP, line)) {
            return false;
        }
    }
    return true;
}

// A click on a button and a wait for the panel to show or hide.
void ClickAndWaitForPanel(PlayThrough& play, int panel, const char* button, int window, bool shown)
{
    ASSERT_TRUE(play.ClickControl(panel, button)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return d.IsPanelVisible(window) == shown; },
                                  Ceiling::PanelMs))
        << button << " did not " << (shown ? "open" : "close") << " panel " << window << ": " << play.LastFailure();
}

// The minimap from the view kind of the bar: the picture and the outline drawn on screen,
// then a press that moves the camera.
void CheckMinimap(PlayThrough& play)
{
    ClickAndWaitForPanel(play, PANEL_WINDOW_BUTTONS, "BTN_VIEW", PANEL_WINDOWS_BAR, true);
    ClickAndWaitForPanel(play, PANEL_WINDOWS_BAR, "BTN_MINIMAP", PANEL_MINIMAP, true);
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.PanelAlpha(PANEL_MINIMAP) >= 0.99f && OutlineShown(d); }, Ceiling::PanelMs,
        &dump))
        << "the minimap shows no outline of the view: " << play.LastFailure();
    const DumpedControl* picture = dump.FindControl(PANEL_MINIMAP, "SPR_MINIMAP");
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ("data\\maps\\thornmere\\minimap.dds", picture->Text) << "the sample map's picture";

    // Drawn: the picture is no flat fill, and the outline's near side (Line3, from P3 to P4)
    // shows its colour halfway along.
    // The picture of the whole screen holds the game's window: GUI units go to the window's
    // client area, which the window's frame may move off the screen's corner.
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    RECT client = {};
    POINT origin = { 0, 0 };
    ASSERT_TRUE(GetClientRect(play.Window(), &client) && ClientToScreen(play.Window(), &origin));
    ScreenImage screen;
    ASSERT_TRUE(play.ScreenshotImage(L"Minimap.png", &screen)) << play.LastFailure();
    const float sx = (float)(client.right - client.left) / (float)atof(gui[1].c_str());
    const float sy = (float)(client.bottom - client.top) / (float)atof(gui[2].c_str());
    const auto onScreenX = [&](float x) { return origin.x + (int)(x * sx); };
    const auto onScreenY = [&](float y) { return origin.y + (int)(y * sy); };
    EXPECT_GT(screen.DistinctColours(onScreenX(picture->X), onScreenY(picture->Y), (int)(picture->Width * sx),
                                     (int)(picture->Height * sy)),
              20)
        << "the map's picture is not drawn";
    const DumpedControl* p3 = dump.FindControl(PANEL_MINIMAP, "Line3");
    const DumpedControl* p4 = dump.FindControl(PANEL_MINIMAP, "Line4");
    const int mx = onScreenX((p3->X + p4->X) * 0.5f), my = onScreenY((p3->Y + p4->Y) * 0.5f);
    const float outline[3] = { 255.0f, 229.0f, 89.0f };
    EXPECT_LT(screen.UnlikeShare(mx - 3, my - 3, 7, 7, outline, 60), 0.97f)
        << "no outline colour about (" << mx << ", " << my << ") on the screen";

    // A press 40 pixels right of and 30 below the press centre (166, 171): the ground
    // point (160, -184), give or take the map pixel the pointer lands in (4 units).
    const float beforeX = p3->X, beforeY = p3->Y;
    ASSERT_TRUE(play.Click(picture->X + (206.0f - PICTURE_LEFT), picture->Y + (201.0f - PICTURE_TOP)))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return std::fabs(d.TargetX - 160.0f) <= 6.0f && std::fabs(d.TargetZ + 184.0f) <= 6.0f; },
        Ceiling::ReactMs, &dump))
        << "the press did not move the camera's focus to (160, -184): it is at (" << dump.TargetX << ", " << dump.TargetZ
        << ")";
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* line = d.FindControl(PANEL_MINIMAP, "Line3");
            return line && (std::fabs(line->X - beforeX) > 2.0f || std::fabs(line->Y - beforeY) > 2.0f);
        },
        Ceiling::MoveMs, &dump))
        << "the outline did not follow the camera";
}

// The share of the world's part of the screen (below the top bar, above the bottom
// panels) that differs between two pictures.
float WorldChange(const ScreenImage& a, const ScreenImage& b)
{
    return a.ChangedShare(b, a.Width / 10, a.Height / 5, a.Width * 8 / 10, a.Height * 11 / 20, 10);
}

// Four clicks of the bar's grid button step the modes 1, 2, 3 and 0; the overlay shows for
// the first three: the grid is drawn over the ground in mode 1 (against mode 0's picture),
// tinted by the soil's fertility in mode 2 and by the ores in mode 3.
void CheckGridModes(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    int overlay = -1;
    ASSERT_EQ(0, GridMode(dump, &overlay)) << "a town starts with the grid off";
    ASSERT_GE(overlay, 0) << "the game has made no grid overlay";
    // The pictures of the four modes; the camera, which the minimap's clicks before may
    // still move, stands still over the cycle, and a second picture without the grid at its
    // end tells how much the world's picture changes by itself.
    ScreenImage shown[4], offAgain;
    for (int mode : { 1, 2, 3, 0 }) {
        ASSERT_TRUE(play.ClickControl(PANEL_WINDOWS_BAR, "BTN_GRID")) << play.LastFailure();
        bool stepped = play.WaitForState([&](const GameStateDump& d) { return GridMode(d, &overlay) == mode; },
                                         Ceiling::ReactMs, &dump);
        if (!stepped && GridMode(dump, &overlay) == (mode + 3) % 4) {
            // Now and then, after the minimap's press, the bar's first click is not taken (not
            // traced): the mode stood still, so a second click must step it, and only once.
            printf("[ grid ] a click on the grid button was not taken (mode %d%s); clicked again\n",
                   GridMode(dump, &overlay), PanelsOver(dump, "BTN_GRID").c_str());
            ASSERT_TRUE(play.ClickControl(PANEL_WINDOWS_BAR, "BTN_GRID")) << play.LastFailure();
            stepped = play.WaitForState([&](const GameStateDump& d) { return GridMode(d, &overlay) == mode; },
                                        Ceiling::ReactMs, &dump);
        }
        ASSERT_TRUE(stepped)
            << "the grid button did not step to mode " << mode << ": " << GridMode(dump, &overlay) << PanelsOver(dump, "BTN_GRID");
        EXPECT_EQ(mode != 0 ? 1 : 0, overlay) << "the overlay in mode " << mode;
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::ReactMs, &dump)) << play.LastFailure();
        const std::wstring name = L"Grid" + std::to_wstring(mode) + L".png";
        ASSERT_TRUE(play.ScreenshotImage(name.c_str(), &shown[mode])) << play.LastFailure();
    }
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::ReactMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"GridOffAgain.png", &offAgain)) << play.LastFailure();
    const float grid = WorldChange(shown[0], shown[1]), fertility = WorldChange(shown[1], shown[2]),
                ores = WorldChange(shown[1], shown[3]), still = WorldChange(shown[0], offAgain);
    printf("[ grid ] the world's picture changed by %.3f with the grid, %.3f from it to fertility, %.3f to ores, "
           "%.3f between two pictures without it\n", grid, fertility, ores, still);
    EXPECT_GT(grid, 0.05f) << "the grid mode drew no grid over the ground";
    EXPECT_GT(grid, still * 3.0f + 0.02f) << "the pictures differ as much without the grid";
    EXPECT_GT(fertility, 0.05f) << "the fertility mode looks like the plain grid";
    EXPECT_GT(ores, 0.04f) << "the ore mode looks like the plain grid";
}

} // namespace

void CheckWindowsBarAndMinimap(PlayThrough& play)
{
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.PanelAlpha(PANEL_WINDOW_BUTTONS) >= 0.99f; },
                                  Ceiling::PanelMs))
        << "the window buttons are not shown: " << play.LastFailure();
    CheckMinimap(play);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    CheckGridModes(play);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    ClickAndWaitForPanel(play, PANEL_MINIMAP, "BTN_CLOSE", PANEL_MINIMAP, false);
    // The lists kind: the annual log and the stock open and close from the bar.
    ClickAndWaitForPanel(play, PANEL_WINDOW_BUTTONS, "BTN_OPTIONS", PANEL_WINDOWS_BAR, true);
    for (const auto& w : { std::make_pair("BTN_ANNUAL", PANEL_ANNUAL_LOG), std::make_pair("BTN_JOB_STOCK", PANEL_STOCK) }) {
        ClickAndWaitForPanel(play, PANEL_WINDOWS_BAR, w.first, w.second, true);
        ClickAndWaitForPanel(play, PANEL_WINDOWS_BAR, w.first, w.second, false);
    }
    // The job board from its own button; the bar switches to the game menu without closing.
    ClickAndWaitForPanel(play, PANEL_WINDOW_BUTTONS, "BTN_JOB_BOARD", PANEL_JOB_BOARD, true);
    ClickAndWaitForPanel(play, PANEL_WINDOW_BUTTONS, "BTN_JOB_BOARD", PANEL_JOB_BOARD, false);
    ASSERT_TRUE(play.ClickControl(PANEL_WINDOW_BUTTONS, "BTN_EXIT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_WINDOWS_BAR, "BTN_QUICKSAVE"); },
                                  Ceiling::PanelMs))
        << "the bar did not switch to its game menu: " << play.LastFailure();
    const int from = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_WINDOWS_BAR, "BTN_QUICKSAVE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("SaveGame <QuickSave>", Ceiling::StepMs, from), 0)
        << "the bar's quick save saved nothing: " << play.LastFailure();
    ClickAndWaitForPanel(play, PANEL_WINDOW_BUTTONS, "BTN_EXIT", PANEL_WINDOWS_BAR, false);
}
