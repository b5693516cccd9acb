/*
 * Plays two town tasks through clicks and keys, placing a quarry from the buildings list and
 * choosing a decree in the town overview, and reads the results back from the state dump. Each
 * step waits for the dump to show its effect before the next one starts, since the next click
 * relies on the window or mode the last one opened. The dump's lines are read in two ways: Numbers
 * starts at the first value, while Fields has the line's label at index 0, so the same value sits
 * one index higher there.
 */
#include "PlayThroughTownHallChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_BUILD_MENU = 4;
const int PANEL_BUILDINGS_LIST = 9;
const int PANEL_TOWN_OVERVIEW = 31;
const int PANEL_DECREES = 32;
const int QUARRY_KIND = 18;                    // "Quarry" of the building table

// The substitute text keeps a control that is absent apart from one that is shown with an empty
// text, and it reads plainly in a failed comparison.
std::string ControlText(const GameStateDump& dump, int panel, const std::string& name)
{
    const DumpedControl* c = dump.FindControl(panel, name);
    return c ? c->Text : std::string("<not shown>");
}

// Joins the line's fields with single spaces for failure messages; no fields give an empty string.
std::string DecreeLine(const GameStateDump& dump)
{
    std::string line;
    for (const std::string& f : dump.Fields("Decrees:")) {
        line += (line.empty() ? "" : " ") + f;
    }
    return line;
}

// The "DecreeBonus:" line of a bonus key: its decree part; -1 when the line is missing.
float DecreeBonus(const GameStateDump& dump, const std::string& key)
{
    for (const std::string& line : dump.Lines) {
        // The tab after the key makes the match exact: "MARKET_INCOME" does not match a longer key
        // that begins with it. The number is then parsed from right behind this head, and atof
        // stops at the first character that cannot belong to it, so later columns are ignored.
        const std::string head = "DecreeBonus:\t" + key + "\t";
        if (line.compare(0, head.size(), head) == 0) {
            return (float)atof(line.c_str() + head.size());
        }
    }
    return -1.0f;
}

}   // namespace

// Expects the list to be closed at the start, because the same menu button opens and closes it.
// openedList receives the dump of the open list before anything is chosen from it. The fatal
// assertions return from this function only, so a caller has to ask whether one failed before it
// uses openedList.
void PlaceAQuarryFromTheBuildingsList(PlayThrough& play, GameStateDump* openedList)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<float> before = dump.Numbers("Buildings:");
    ASSERT_FALSE(before.empty()) << "the state dump has no Buildings line";
    // The number of buildings before the placement; success is measured against it, not against a
    // fixed count.
    const int countBefore = (int)before[0];

    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_MENU, "BTN_BUILD_LIST")) << play.LastFailure();
    // Visible is not enough: the quarry's button must also be enabled, or the click below would
    // start nothing.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* quarry = d.FindControl(PANEL_BUILDINGS_LIST, "BTN_QUARRY");
            return d.IsPanelVisible(PANEL_BUILDINGS_LIST) && quarry && quarry->State == "enabled";
        },
        Ceiling::WindowMs, openedList))
        << "the list did not open with the quarry to build: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILDINGS_LIST, "BTN_QUARRY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> b = d.Numbers("Buildings:");
            // The values are the building count, a flag that is 1 during a placement, and the kind
            // being placed. The size is checked first, so a short line means "not yet" and not a
            // read past the end.
            return b.size() >= 3 && (int)b[1] == 1 && (int)b[2] == QUARRY_KIND && d.FindControl(PANEL_BUILDINGS_LIST, "SPR_HIGHLIGHTS");
        },
        Ceiling::WindowMs, &dump))
        << "the quarry button did not start the quarry's placement with its frame: " << play.LastFailure();
    // Fractions of the GUI's size, tried in order until one takes the quarry. On a 1920 x 1080 GUI
    // the first is about (1190, 410).
    const float spots[][2] = { { 0.62f, 0.38f }, { 0.38f, 0.38f }, { 0.7f, 0.45f }, { 0.3f, 0.45f }, { 0.5f, 0.3f } };
    bool placed = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        // Gives the game a few frames with the pointer at the new spot before the click comes.
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> b = d.Numbers("Buildings:");
                const std::vector<float> last = d.Numbers("LastBuilding:");
                // Exactly one building more, and the newest one a quarry. A spot that refuses the
                // building just runs out this wait, and the loop goes on to the next.
                return !b.empty() && (int)b[0] == countBefore + 1 && !last.empty() && (int)last[0] == QUARRY_KIND;
            },
            Ceiling::ReactMs, &dump);
        if (placed) {
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the quarry: " << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();   // the tool away
    // Both the placement flag and the button's frame must be gone before the list is closed.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> b = d.Numbers("Buildings:");
            return b.size() >= 2 && (int)b[1] == 0 && !d.FindControl(PANEL_BUILDINGS_LIST, "SPR_HIGHLIGHTS");
        },
        Ceiling::WindowMs, &dump))
        << "the right click left the placement or the list's frame: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_MENU, "BTN_BUILD_LIST")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_BUILDINGS_LIST); }, Ceiling::WindowMs))
        << "a second click left the list open: " << play.LastFailure();
}

void CheckBuildingFromTheBuildingsList(PlayThrough& play)
{
    GameStateDump list;
    PlaceAQuarryFromTheBuildingsList(play, &list);
    // Without this a failure inside the helper would not stop this function, and the list below
    // might never have been filled.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Looked up in the dump kept from the opening, as the list on screen is closed again by now.
    const DumpedControl* sawmill = list.FindControl(PANEL_BUILDINGS_LIST, "BTN_SAWMILL");
    ASSERT_NE(nullptr, sawmill);
    EXPECT_EQ("disabled", sawmill->State) << "the building table has no sawmill";
}

// Needs a town with no decree chosen yet and at least 2 influence free. The free influence is read
// before and after the choice and compared with the label, so the window and the dump are checked
// against each other.
void CheckADecreeChosenInTheTownOverview(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.PressKey("t")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOWN_OVERVIEW); }, Ceiling::WindowMs, &dump))
        << "the town hall key did not open the town overview: " << play.LastFailure();
    const std::vector<float> decrees = dump.Numbers("Decrees:");
    ASSERT_GE(decrees.size(), 3u) << "no Decrees line";
    ASSERT_EQ(0, (int)decrees[0]) << "a new town has no decree: " << DecreeLine(dump);
    // With 5 free of 7 the label must read "5/7" now and "3/7" once the tithe is chosen.
    const int freeBefore = (int)decrees[1];
    const int total = (int)decrees[2];
    EXPECT_EQ(std::to_string(freeBefore) + "/" + std::to_string(total), ControlText(dump, PANEL_TOWN_OVERVIEW, "LAB_CAP_INFLUENCE_VAL"));
    // Asks only that the hint is shown; an empty hint would pass too.
    EXPECT_NE("<not shown>", ControlText(dump, PANEL_TOWN_OVERVIEW, "LAB_ADVISOR_HINT"));

    // The same control name stands in two panels: here it is the overview's first slot, below it
    // is the first decree of the decrees window. The panel number tells them apart.
    ASSERT_TRUE(play.ClickControl(PANEL_TOWN_OVERVIEW, "BTN_DECREE_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_DECREES); }, Ceiling::WindowMs, &dump))
        << "the empty slot did not open the decrees window: " << play.LastFailure();
    // The tithe, first of the catalogue, is unlocked by the creative town's research.
    const DumpedControl* tithe = dump.FindControl(PANEL_DECREES, "BTN_DECREE_0");
    ASSERT_NE(nullptr, tithe) << "the decrees window shows no decree";
    ASSERT_EQ("enabled", tithe->State) << "the tithe cannot be chosen";
    ASSERT_TRUE(play.ClickControl(PANEL_DECREES, "BTN_DECREE_0")) << play.LastFailure();
    // The window closing is not proof by itself, so the count of chosen decrees must also have
    // reached 1.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> n = d.Numbers("Decrees:");
            return !d.IsPanelVisible(PANEL_DECREES) && !n.empty() && (int)n[0] == 1;
        },
        Ceiling::WindowMs, &dump))
        << "the chosen decree is not in its slot: " << DecreeLine(dump) << " " << play.LastFailure();
    const std::vector<std::string> line = dump.Fields("Decrees:");
    ASSERT_GE(line.size(), 6u);
    EXPECT_EQ("POL_Tithe", line[4]);
    EXPECT_EQ("1", line[5]) << "the creative town's coins pay a week of it";
    // Field 2 here is the value that was decrees[1] above, because of the label at index 0.
    const int freeAfter = atoi(line[2].c_str());
    EXPECT_EQ(freeBefore - 2, freeAfter) << "the tithe costs 2 influence";
    EXPECT_EQ(std::to_string(freeAfter) + "/" + std::to_string(total), ControlText(dump, PANEL_TOWN_OVERVIEW, "LAB_CAP_INFLUENCE_VAL"));
    // A missing bonus line gives -1, which lies far outside the tolerance and so fails here as
    // well.
    EXPECT_NEAR(0.1f, DecreeBonus(dump, "MARKET_INCOME"), 0.0005f) << "the great tithe's market income";
    EXPECT_TRUE(play.Screenshot(L"TownOverviewDecree.png")) << play.LastFailure();

    ASSERT_TRUE(play.ClickControl(PANEL_TOWN_OVERVIEW, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TOWN_OVERVIEW); }, Ceiling::WindowMs))
        << play.LastFailure();
}
