/*
 * Plays the orchard window in the running game: the tool is started from the build menu, an
 * orchard laid by a mouse drag, its site awaited, the orchard selected, the apple chosen and the
 * window closed. Input goes out through PlayThrough, and the state dump is then polled until it
 * shows the effect, so the next step starts from a state that was seen. OrchardsLine and
 * ReadOrchard turn dump lines into numbers for those conditions. The steps build on each other in
 * this order, so a failed ASSERT ends the check.
 */
#include "PlayThroughOrchardChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_ORCHARD       = 20;
const int STAGE_WAITS_FOR_KIND = 6;
const int APPLE_SORT          = 0;             // the apple's row of the orchard sorts

// "Orchards:" count, selected orchard, orchard tool on, its drag state.
std::vector<int> OrchardsLine(const GameStateDump& dump)
{
    // Field 0 is the key and is skipped: fields "Orchards:", "1", "0", "1", "0" give {1, 0, 1, 0}.
    // A line without values gives an empty vector, so callers test the size before they index.
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields("Orchards:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

// The first "Orchard:" line: stage, kind grown, next season's kind.
bool ReadOrchard(const GameStateDump& dump, int* stage, int* sort, int* next)
{
    const std::vector<std::string> v = dump.Fields("Orchard:");
    // A short line leaves the three outputs as they were, so a caller's starting -1 survives until
    // a full line is read.
    if (v.size() < 9) {
        return false;
    }
    *stage = atoi(v[1].c_str());
    *sort = atoi(v[2].c_str());
    *next = atoi(v[3].c_str());
    return true;
}

// An orchard laid along a drag: the press starts the rectangle, the release lays it.
bool DragOrchard(PlayThrough& play, float x0, float y0, float x1, float y1, std::string* why)
{
    GameStateDump dump;
    // The frames let the game see the pointer at the first corner before the button goes down
    // there.
    if (!play.MovePointerTo(x0, y0) || !play.WaitFrames(3)) {
        *why = play.LastFailure();
        return false;
    }
    if (!PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::PressMs)) {
        *why = "xdotool mousedown 1";
        return false;
    }
    // The drag state is 1 only between press and release, so it is polled with the button held. A
    // failure is remembered, not returned at once, because the button still has to come up.
    const bool dragging = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> o = OrchardsLine(d);
            return o.size() >= 4 && o[3] == 1;
        },
        Ceiling::ReactMs, &dump);
    const bool moved = play.MovePointerTo(x1, y1) && play.WaitFrames(3);
    // Released even when the drag did not start or the pointer did not move; an early return would
    // leave the button held for the next drag that is tried.
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::PressMs);
    if (!dragging || !moved || !released) {
        *why = !dragging ? "the press did not start an orchard: " + play.LastFailure()
                         : !moved ? play.LastFailure() : std::string("xdotool mouseup 1");
        return false;
    }
    // A count of exactly 1 means success because the caller asserts 0 beforehand and stops at the
    // first drag that lays one.
    const bool laid = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> o = OrchardsLine(d);
            return !o.empty() && o[0] == 1;
        },
        Ceiling::ReactMs, &dump);
    if (!laid) {
        *why = "the drag laid no orchard (blocked ground?)";
    }
    return laid;
}

}   // namespace

void CheckOrchardWindow(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    // Positions below are fractions of this size, so they follow the screen: 0.64 of a width of
    // 1280 is 819.2.
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<int> before = OrchardsLine(dump);
    ASSERT_GE(before.size(), 4u) << "the state dump has no Orchards line";
    ASSERT_EQ(0, before[0]) << "an orchard was there before one was laid";

    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_FARM")) << play.LastFailure();
    // The entry's button has to be in the dump as well as the panel, since the next step clicks
    // it.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_1");
        },
        Ceiling::PanelMs, &dump))
        << "the farming sub-menu did not open: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> o = OrchardsLine(d);
            return o.size() >= 4 && o[2] == 1;
        },
        Ceiling::PanelMs, &dump))
        << "the orchard entry did not start the orchard tool: " << play.LastFailure();

    // A small orchard on open ground beside the hall.
    const float drags[][4] = { { 0.64f, 0.62f, 0.70f, 0.70f }, { 0.12f, 0.63f, 0.18f, 0.71f },
                               { 0.44f, 0.27f, 0.50f, 0.35f }, { 0.64f, 0.30f, 0.70f, 0.38f } };
    // Points at the row of drags that worked and stays null when none did. The row is needed again
    // to find where to click on the orchard.
    const float* laidBy = nullptr;
    std::string why;
    for (const auto& drag : drags) {
        if (DragOrchard(play, w * drag[0], h * drag[1], w * drag[2], h * drag[3], &why)) {
            laidBy = drag;
            break;
        }
        printf("[ orchard ] no orchard along %.2f %.2f - %.2f %.2f: %s\n", drag[0], drag[1], drag[2], drag[3], why.c_str());
    }
    ASSERT_NE(laidBy, nullptr) << "no drag laid an orchard: " << why;
    // The tool has to be off before the orchard is clicked: with it on, a press starts another
    // rectangle.
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> o = OrchardsLine(d);
            return o.size() >= 4 && o[2] == 0;
        },
        Ceiling::ReactMs, &dump))
        << "a right click did not put the orchard tool away: " << play.LastFailure();
    // Escape is pressed only while the sub-menu is still shown, at most three times, with a fresh
    // dump after each press deciding on the next.
    for (int press = 0; press < 3 && dump.IsPanelVisible(PANEL_BUILD_SUBMENU); press++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    }
    int stage = -1, sort = -1, next = -1;
    // The lambda writes the outer variables on each poll, so the failure text can name the last
    // stage read, and next belongs to the same dump as the stage that passed.
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return ReadOrchard(d, &stage, &sort, &next) && stage >= STAGE_WAITS_FOR_KIND; },
        Ceiling::PlayMs, &dump))
        << "the orchard's site did not get ready (stage " << stage << "): " << play.LastFailure();
    EXPECT_EQ(-1, next) << "a new orchard has no kind";

    // A click on it opens its window, which has no kind yet.
    const float midX = w * (laidBy[0] + laidBy[2]) * 0.5f, midY = h * (laidBy[1] + laidBy[3]) * 0.5f;
    // Offsets from the middle of the rectangle. The first drag has its middle at 0.67, 0.66, so
    // the second spot is 0.69, 0.68, still inside the corner at 0.70, 0.70.
    const float spots[][2] = { { 0.0f, 0.0f }, { 0.02f, 0.02f }, { -0.02f, -0.02f }, { 0.02f, -0.02f } };
    bool selected = false;
    for (const auto& spot : spots) {
        const float x = midX + w * spot[0], y = midY + h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        selected = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> o = OrchardsLine(d);
                // Selection 0 is the first orchard, the only one here. Asking for the label too
                // means the lookup after the loop finds it in this same dump.
                return o.size() >= 2 && o[1] == 0 && d.IsPanelVisible(PANEL_ORCHARD) &&
                       d.FindControl(PANEL_ORCHARD, "LAB_CROP_TYPE_RESOURCE");
            },
            Ceiling::ReactMs, &dump);
        if (selected) {
            break;
        }
    }
    ASSERT_TRUE(selected) << "no click on the orchard selected it and opened its window: " << play.LastFailure();
    // Copied as a string because later waits fill dump again; it is compared with the label after
    // the choice.
    const std::string noKind = dump.FindControl(PANEL_ORCHARD, "LAB_CROP_TYPE_RESOURCE")->Text;
    EXPECT_FALSE(noKind.empty());
    EXPECT_FALSE(dump.FindControl(PANEL_ORCHARD, "SPR_CROP_TYPE_RESOURCE")) << "no fruit icon without a kind";

    // The drop-down lists the apple; its row applies at once to the fresh orchard.
    ASSERT_TRUE(play.ClickControl(PANEL_ORCHARD, "BTN_DROPDOWN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_ORCHARD, "LSB_DROPDOWN_LIST"); },
                                  Ceiling::PanelMs, &dump))
        << "the orchard's drop-down list did not open: " << play.LastFailure();
    // Also a copy, for the same reason. The click lands an eighth of the height below the top:
    // with four equal rows that is the middle of the first, and with fewer it is still inside it.
    const DumpedControl list = *dump.FindControl(PANEL_ORCHARD, "LSB_DROPDOWN_LIST");
    ASSERT_TRUE(play.Click(list.CentreX(), list.Y + list.Height / 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return ReadOrchard(d, &stage, &sort, &next) && next == APPLE_SORT; },
        Ceiling::PanelMs, &dump))
        << "the drop-down's first row did not choose the apple (next " << next << "): " << play.LastFailure();
    EXPECT_FALSE(dump.FindControl(PANEL_ORCHARD, "LSB_DROPDOWN_LIST")) << "the list stayed open after the choice";
    // Gives the window a few frames to follow the new kind, and refreshes dump before the text and
    // icon are read.
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &dump)) << play.LastFailure();
    const DumpedControl* crop = dump.FindControl(PANEL_ORCHARD, "LAB_CROP_TYPE_RESOURCE");
    ASSERT_NE(crop, nullptr);
    EXPECT_NE(noKind, crop->Text) << "the crop line still shows no kind";
    EXPECT_TRUE(dump.FindControl(PANEL_ORCHARD, "SPR_CROP_TYPE_RESOURCE")) << "the apple's icon is shown";
    ASSERT_TRUE(play.CloseWithBackKey(PANEL_ORCHARD, &dump)) << "the orchard's window did not close: " << play.LastFailure();
    const std::vector<int> after = OrchardsLine(dump);
    ASSERT_GE(after.size(), 2u);
    // -1 stands for no selection, where 0 was this orchard.
    EXPECT_EQ(-1, after[1]) << "the back key left the orchard selected";
}
