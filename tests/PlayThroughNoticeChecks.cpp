/*
 * Checks a running town through its state dumps: the marker over a new building site, a notice row
 * that opens the stock window, and the game over of a town without villagers. Small readers turn a
 * dump into sprite counts, notice kinds and screen rows, and the checks poll dumps until a
 * condition holds or the time runs out. Two checks overwrite the same test script, press F9 to run
 * it and put the old bytes back before they assert the outcome. The scripted loss ends by handing
 * its open game-over panel to the check that closes it.
 */
#include "PlayThroughNoticeChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Panel ids as the dump reports them and as ClickControl takes them.
const int   PANEL_WORLD_STATUS = 0;
const int   PANEL_NOTICE_ROWS  = 2;
const int   PANEL_STOCK        = 17;
const int   PANEL_GAME_OVER    = 35;
const int   PANEL_MAIN_MENU    = 41;
const int   PANEL_TOP_BAR      = 3;
// Notice kinds as they appear in the dump's "Notices:" line.
const int   NOTICE_CAMPAIGN    = 38;
const int   NOTICE_STORAGE_LOW = 4;        // "lowInventorySpace"
const DWORD WaitMs             = Ceiling::StepMs;
const wchar_t* const TestScript = L"Data\\Scripts\\testScript.sal";

// Counts the progress sprites on the world status panel. The position comes from the first match
// in the dump's order; with no match, left and top keep what the caller put there.
int VisibleProgressSprites(const GameStateDump& d, float* left, float* top)
{
    int count = 0;
    for (const DumpedControl& c : d.Controls) {
        const bool progress = c.Name == "SPR_BUILD_PROGRESS" || c.Name.rfind("SPR_BP_", 0) == 0;
        if (c.Panel == PANEL_WORLD_STATUS && progress) {
            if (count == 0) {
                *left = c.X;
                *top = c.Y;
            }
            count++;
        }
    }
    return count;
}

// The notices in list order (oldest first) from the dump's "Notices:" line.
std::vector<int> Notices(const GameStateDump& d)
{
    std::vector<int> rows;
    const std::vector<std::string> f = d.Fields("Notices:");
    // The kinds start at the third field, so a line with fewer than three fields gives an empty
    // list.
    for (size_t i = 2; i < f.size(); i++) {
        rows.push_back(std::stoi(f[i]));
    }
    return rows;
}

// The screen row of a notice: the newest campaign notice first, then the others newest
// first; -1 when it is not listed.
int ScreenRowOf(const std::vector<int>& notices, int kind)
{
    bool campaign = false;
    int at = -1;
    for (size_t i = 0; i < notices.size(); i++) {
        campaign = campaign || notices[i] == NOTICE_CAMPAIGN;
        // A later match replaces an earlier one, so of several notices of the same kind the newest
        // decides the row.
        at = notices[i] == kind ? (int)i : at;
    }
    if (at < 0) {
        return -1;
    }
    // Campaign notices take one row at the top however many are listed, so the loop below skips
    // them. With the list 4, 38, 7 and kind 4, the row starts at 1, the 38 adds nothing and the
    // newer 7 adds one: row 2.
    int row = campaign ? 1 : 0;
    for (size_t i = (size_t)at + 1; i < notices.size(); i++) {
        row += notices[i] != NOTICE_CAMPAIGN ? 1 : 0;
    }
    return row;
}

} // namespace

void CheckSiteShowsItsProgressMarker(PlayThrough& play)
{
    GameStateDump dump;
    float left = 0.0f, top = 0.0f;
    // The condition itself fills left and top, so after success they belong to the dump that
    // passed.
    const bool shown = play.WaitForState([&](const GameStateDump& d) { return VisibleProgressSprites(d, &left, &top) >= 4; },
                                         WaitMs, &dump);
    ASSERT_TRUE(shown) << "no construction marker over the new site: " << play.LastFailure();
    // Only the first sprite is held against the left and top edges; a slightly negative position
    // still passes.
    EXPECT_GE(left, -27.0f);
    EXPECT_GE(top, -27.0f);
    printf("[ status ] %d progress sprites over the town, the first at (%.0f, %.0f)\n",
           VisibleProgressSprites(dump, &left, &top), left, top);
}

void CheckStorageNoticeRowOpensTheStockWindow(PlayThrough& play)
{
    // The data tree's own test script (the editor's F9 runs it too) is put back afterwards;
    // ctest keeps the suites that run it apart (RESOURCE_LOCK data_test_script).
    const std::string shipped = ReadFileBytes(TestScript);
    ASSERT_TRUE(WriteFileBytes(TestScript, "/* the play-through's notice */\ngame AddNotification lowInventorySpace ;\n"))
        << "the test script could not be written";
    // From here to the restore, results are kept in flags: a failing ASSERT returns from the
    // function at once and would leave the test's script in the data tree.
    const bool pressed = play.PressKey("F9");
    GameStateDump listed;
    const bool raised = pressed && play.WaitForState(
                                       [](const GameStateDump& d) {
                                           const int row = ScreenRowOf(Notices(d), NOTICE_STORAGE_LOW);
                                           // The list alone is not enough: the row must be one of
                                           // 0 to 7 and its icon control must be in the same dump.
                                           return row >= 0 && row < 8 &&
                                                  d.FindControl(PANEL_NOTICE_ROWS, "SPR_NOTICE_ICON_" + std::to_string(row));
                                       },
                                       WaitMs, &listed);
    // An empty read counts as no script having been there, so the written one is deleted instead
    // of being replaced by an empty file.
    if (shipped.empty()) {
        DeleteFileW(TestScript);
    } else {
        EXPECT_TRUE(WriteFileBytes(TestScript, shipped)) << "the data tree's test script could not be put back";
    }
    ASSERT_TRUE(pressed) << play.LastFailure();
    ASSERT_TRUE(raised) << "the storage notice has no row on the play screen: " << play.LastFailure();
    EXPECT_FALSE(listed.IsPanelVisible(PANEL_STOCK)) << "the stock window was open before the click";
    // The row is read and clicked with the town's time stopped: a notice that comes in
    // between (a month's end) would move the rows under the click.
    const bool running = TheTownsTimeRuns(play);
    ASSERT_TRUE(PauseTheTownsTime(play)) << "the town's time did not stop: " << play.LastFailure();
    // The row is worked out again from a dump taken after the stop, since notices may have come in
    // since the icon was first seen.
    ASSERT_TRUE(play.Dump(&listed)) << play.LastFailure();
    const int row = ScreenRowOf(Notices(listed), NOTICE_STORAGE_LOW);
    ASSERT_GE(row, 0) << "the storage notice left the list";
    ASSERT_TRUE(play.ClickControl(PANEL_NOTICE_ROWS, "SPR_NOTICE_ICON_" + std::to_string(row))) << play.LastFailure();
    GameStateDump after;
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_STOCK); }, WaitMs, &after))
        << "the notice's row did not open the stock window: " << play.LastFailure() << "; at the last dump "
        << after.Situation();
    ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
    // The space key is pressed only if time ran before the check; a town that was already stopped
    // stays stopped.
    if (running) {
        ASSERT_TRUE(play.PressKey("space") && TheTownsTimeRuns(play))
            << "the town's time did not run again: " << play.LastFailure();
    }
}

// Needs a town that is already lost or loses its last villagers within the wait; it does nothing
// itself to bring the end about.
void CheckTheLostTownEndsInGameOver(PlayThrough& play)
{
    GameStateDump over;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_GAME_OVER); }, WaitMs, &over))
        << "the town without villagers shows no game-over panel: " << play.LastFailure();
    std::string shown;
    // The open panels are gathered only to name them in the failure message.
    for (const DumpedPanel& p : over.Panels) {
        shown += " " + std::to_string(p.Id) + " " + p.Name;
    }
    EXPECT_EQ(1u, over.Panels.size()) << "other windows stay over the lost town:" << shown;
    ASSERT_TRUE(play.ClickControl(PANEL_GAME_OVER, "BTN_CLOSE")) << play.LastFailure();
    GameStateDump menu;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, WaitMs, &menu))
        << "the game-over panel's close did not lead to the main menu: " << play.LastFailure();
    EXPECT_FALSE(menu.IsPanelVisible(PANEL_GAME_OVER));
    EXPECT_EQ(0, menu.GameFlowState) << "the lost town still runs";
    EXPECT_EQ(0, menu.InGame);
    ASSERT_TRUE(play.WaitFrames(30)) << play.LastFailure();
    GameStateDump later;
    ASSERT_TRUE(play.Dump(&later)) << play.LastFailure();
    // Frames must have gone on, or the unchanged played seconds below would prove nothing.
    EXPECT_GE(later.Frame, menu.Frame + 30);
    EXPECT_FLOAT_EQ(menu.PlayedSeconds, later.PlayedSeconds) << "the lost town's time went on after the close";
    // A missing Continue button is only mentioned in the printed line; it does not fail the check.
    const DumpedControl* resume = later.FindControl(PANEL_MAIN_MENU, "BTN_CONTINUE");
    printf("[ game over ] closed at frame %d; %d frames later the town's played seconds stand at %.1f%s\n", menu.Frame,
           later.Frame - menu.Frame, (double)later.PlayedSeconds, resume ? "" : " (no Continue shown)");
}

void CheckAScriptedLossEndsInGameOver(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<float> people = before.Numbers("Villagers:");
    ASSERT_FALSE(people.empty()) << "the state dump has no Villagers line";
    ASSERT_GT((int)people[0], 0) << "the town had no villagers before the script";
    // A panel already open would satisfy the first wait below without the script having done
    // anything.
    ASSERT_FALSE(before.IsPanelVisible(PANEL_GAME_OVER));
    // Each run sends away every villager who is free to go (one at work stays until his
    // work ends): as many lines as the town has people, the key pressed until none is left.
    std::string script = "/* the play-through's loss */\n";
    // With five villagers the script gets five lines; if two are at work during the first run,
    // three leave and a later press sends the others.
    for (int i = 0; i < (int)people[0]; i++) {
        script += "game PssAwayHuman 4 0 200 ;\n";
    }
    const std::string shipped = ReadFileBytes(TestScript);
    ASSERT_TRUE(WriteFileBytes(TestScript, script)) << "the test script could not be written";
    GameStateDump over;
    bool ended = false;
    int presses = 0;
    const PlayDeadline deadline(Ceiling::StepMs);
    // Each press gets the shorter SelectMs wait before the next one. The deadline is looked at
    // only between presses, so the last wait may run past it.
    while (!ended && !deadline.Passed()) {
        if (!play.PressKey("F9")) {
            break;
        }
        presses++;
        ended = play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_GAME_OVER); },
                                  Ceiling::SelectMs, &over);
    }
    if (shipped.empty()) {
        DeleteFileW(TestScript);
    } else {
        EXPECT_TRUE(WriteFileBytes(TestScript, shipped)) << "the data tree's test script could not be put back";
    }
    ASSERT_TRUE(ended) << "the script that sent the villagers away brought no game over after " << presses
                       << " runs: " << play.LastFailure();
    const std::vector<float> left = over.Numbers("Villagers:");
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(0, (int)left[0]) << "game over came with villagers in the town";
    EXPECT_FALSE(over.IsPanelVisible(PANEL_TOP_BAR)) << "the town's panels stay over the game-over panel";
    printf("[ game over ] %d villagers sent away by %d runs of the script\n", (int)people[0], presses);
    // The panel is still open here, so that check's first wait is met at once and it goes on to
    // the close button.
    CheckTheLostTownEndsInGameOver(play);
}
