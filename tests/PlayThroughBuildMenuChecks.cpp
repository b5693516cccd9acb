/*
 * Drives the build menus by scripted clicks and judges the outcome from the text lines and panel
 * flags of a state dump. Bar clicks go through ClickBuildMenuBar, which centres the pointer first;
 * sub-menu entries are clicked directly. One function asserts each step with gtest, while the
 * starters return false so that their caller decides what a failure means. The functions share no
 * state beyond the PlayThrough passed in, so the result depends on which category is open when
 * they are called.
 */
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_BUILD_MENU = 4;
const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_CLEAR_TOOLS = 11;
const int HOUSE_KIND = 1;                      // "House" in the building and build-menu tables

// "Buildings:" count, building tool on, its building kind, the town centre's placement.
bool BuildingToolLine(const GameStateDump& dump, int values[3])
{
    // The values are read from f[1] on, so three of them need at least four fields.
    const std::vector<std::string> f = dump.Fields("Buildings:");
    if (f.size() < 4) {
        return false;
    }
    for (int i = 0; i < 3; i++) {
        values[i] = atoi(f[(size_t)i + 1].c_str());
    }
    return true;
}

int ClearingMode(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("PlayerTools:");
    // A short or absent line gives -1, which keeps a caller comparing with 0 from taking it for
    // "clearing off".
    return f.size() >= 3 ? atoi(f[2].c_str()) : -1;
}

}   // namespace

// A failed ASSERT leaves only this function, so a caller that goes on to place the house has to
// check for a fatal failure itself.
void CheckBuildMenuChoosesAHouse(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    ASSERT_TRUE(dump.IsPanelVisible(PANEL_BUILD_MENU)) << "the build menu bar is not shown";

    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_HOUSE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            // The entry is awaited along with the panel because the next step clicks it.
            return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_1");
        },
        Ceiling::PanelMs, &dump))
        << "the houses sub-menu did not open: " << play.LastFailure();
    EXPECT_FALSE(dump.IsPanelVisible(PANEL_CLEAR_TOOLS)) << "the clear tools stayed open beside the sub-menu";

    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            int t[3] = {};
            return BuildingToolLine(d, t) && t[1] == 1 && t[2] == HOUSE_KIND;
        },
        Ceiling::PanelMs, &dump))
        << "choosing the house did not start the building tool: " << play.LastFailure();
    EXPECT_EQ(0, ClearingMode(dump)) << "the clearing tool is on while a house is placed";
    EXPECT_TRUE(dump.IsPanelVisible(PANEL_BUILD_SUBMENU)) << "the sub-menu closed on the choice";
}

bool StartToolThroughBuildMenu(PlayThrough& play, const std::string& tool)
{
    const char* category = tool == "house" ? "BTN_BUILD_HOUSE" : tool == "road" ? "BTN_BUILD_ROADS" : nullptr;
    const char* entry = tool == "house" ? "BTN_BUILDING_1" : "BTN_BUILDING_0";
    // An unknown tool ends here, before any click; the entry chosen for it above is never used.
    if (!category) {
        return false;
    }
    // A click on the open category closes it: then one more opens it again.
    if (!ClickBuildMenuBar(play, category) || !play.WaitFrames(3)) {
        return false;
    }
    GameStateDump dump;
    if (!play.Dump(&dump)) {
        return false;
    }
    // Hidden here means the category was already open and the first click shut it. With the houses
    // open, "house" clicks once to close and once more to reopen; from a closed menu the first
    // click is enough.
    if (!dump.IsPanelVisible(PANEL_BUILD_SUBMENU) && !ClickBuildMenuBar(play, category)) {
        return false;
    }
    return play.ClickControl(PANEL_BUILD_SUBMENU, entry);
}

bool ClickBuildMenuBar(PlayThrough& play, const std::string& button)
{
    // The frames between the move and the click let the game's cursor catch up with the pointer.
    return PlayThrough::RunUnixCommand("xdotool mousemove 960 540", Ceiling::PressMs) && play.WaitFrames(3) &&
           play.ClickControl(PANEL_BUILD_MENU, button);
}

bool StartThroughBuildMenu(PlayThrough& play, const std::string& category, int entry)
{
    // Clicked just once, so the category must not be open already: the click would close it and
    // the wait below would run out and return false.
    if (!ClickBuildMenuBar(play, category)) {
        return false;
    }
    // Entry 3 gives "BTN_BUILDING_3"; the same name serves the wait and the click.
    const std::string button = "BTN_BUILDING_" + std::to_string(entry);
    return play.WaitForState(
               [&](const GameStateDump& d) {
                   return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, button);
               },
               Ceiling::PanelMs) &&
           play.ClickControl(PANEL_BUILD_SUBMENU, button);
}
