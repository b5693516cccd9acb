/*
 * Plays the top bar, the stock window, the speed bar and the rename popup with clicks and keys,
 * and reads the outcome back from the state dump. The helpers turn the dump's tabbed lines into
 * stock rows, caps, calendar days and age groups, which the checks set against the texts of the
 * controls. Each action is followed by a wait for its effect, so the next click meets a window
 * that is ready for it. The dump from one wait often serves the following step, which reads rows
 * or positions from it.
 */
#include "PlayThroughStockChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_TOP_BAR = 3;
const int PANEL_GAME_SPEED = 5;
const int PANEL_STOCK = 17;
// Must equal the number of rows the list shows at once: the height of a row, and so the place of a
// click, is worked out from it.
const int STOCK_VISIBLE_ROWS = 11;             // the list's row slots ("ListCellNo:")

// Empty fields are kept, so positions do not shift: "a", two tabs and "b" give three fields with
// an empty one in the middle. A line without a tab comes back whole as a single field.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// One row of the stock list as the dump's "ListRow:" line gives it: the resource and its
// name (cell 2 of the row; the dump starts at cell 1).
struct StockRow {
    int         Resource = -1;
    std::string Name;
};

// Returns the rows in the order in which the dump gives them. The sorting checks and the choice of
// a row to click both depend on that order, so nothing is sorted here.
std::vector<StockRow> StockRows(const GameStateDump& dump)
{
    std::vector<StockRow> rows;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = SplitTabs(line);
        // Cell 1 is field 5, so the name in cell 2 is field 6; the resource number stands before
        // the cells in field 4. A line with fewer than nine fields is not taken for a stock row.
        if (f.size() >= 9 && f[0] == "ListRow:" && atoi(f[1].c_str()) == PANEL_STOCK && f[2] == "LSB_STOCK") {
            rows.push_back({ atoi(f[4].c_str()), f[6] });
        }
    }
    return rows;
}

std::vector<std::string> Names(const std::vector<StockRow>& rows)
{
    std::vector<std::string> names;
    for (const StockRow& r : rows) {
        names.push_back(r.Name);
    }
    return names;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : ", ") + n;
    }
    return out;
}

// The cap and usable flag of a kind from "StockCaps:"; false when the dump lacks it.
bool StockCap(const GameStateDump& dump, int kind, int* cap, int* usable)
{
    const std::vector<std::string> f = dump.Fields("StockCaps:");
    // Each kind takes two fields after the line's label: kind 0 has fields 1 and 2, kind 3 has 7
    // and 8.
    const size_t at = 1 + 2 * (size_t)kind;
    // The negative test must come first: for such a kind the unsigned index above has wrapped and
    // means nothing. On false the caller's cap and usable keep the values they had.
    if (kind < 0 || f.size() < at + 2) {
        return false;
    }
    *cap = atoi(f[at].c_str());
    *usable = atoi(f[at + 1].c_str());
    return true;
}

// The marker for a missing control keeps it apart from one whose text is empty, both in
// comparisons and in the failure messages.
std::string ControlText(const GameStateDump& dump, int panel, const std::string& name)
{
    const DumpedControl* c = dump.FindControl(panel, name);
    return c ? c->Text : std::string("<not shown>");
}

// Days of play on the calendar: month, day within it and year.
double CalendarDays(const GameStateDump& dump)
{
    // -1 marks a line that is missing or too short.
    const std::vector<std::string> f = dump.Fields("Calendar:");
    if (f.size() < 6) {
        return -1.0;
    }
    // Counts twelve months of thirty days to a year: year 1, month 2, day 3 make 360 + 60 + 3 =
    // 423. Reading with atof keeps a part of a day if the field has one, which matters over a span
    // of a few frames.
    return atof(f[4].c_str()) * 360.0 + atof(f[3].c_str()) * 30.0 + atof(f[5].c_str());
}

// Calendar days that pass a second of the game's own clock (the dump's "Played:", which
// the game's speed does not scale), over the given number of frames: a machine's load
// stretches its frames, not this rate.
double DaysPerPlayedSecond(PlayThrough& play, int frames)
{
    // Takes the calendar and the played clock from the same two dumps and divides their
    // differences: half a day over two played seconds is 0.25. Every failure gives -1, so a caller
    // that asks for a rate above zero catches those as well as a calendar that stands still.
    GameStateDump before, after;
    if (!play.Dump(&before) || !play.WaitFrames(frames, Ceiling::StepMs, &after)) {
        return -1.0;
    }
    const double played = (double)after.PlayedSeconds - (double)before.PlayedSeconds;
    // A clock that did not advance has no rate; the test also keeps the division from a zero.
    return played > 0.0 ? (CalendarDays(after) - CalendarDays(before)) / played : -1.0;
}

// The dump's villagers by age group: adults, youngs, children (homeless and housed).
void PopulationGroups(const GameStateDump& dump, int* adults, int* youngs, int* children)
{
    // The three results are set to -1 before the length is tested, so they are defined on every
    // path.
    const std::vector<std::string> f = dump.Fields("Population:");
    *adults = *youngs = *children = -1;
    if (f.size() < 15) {
        return;
    }
    // The first five are the homeless and the last five the housed, each as children, young women,
    // young men, women, men. Children are therefore entries 0 and 5, and adults 3, 4, 8 and 9.
    int g[10];
    for (int i = 0; i < 10; i++) {
        g[i] = atoi(f[5 + (size_t)i].c_str());
    }
    *children = g[0] + g[5];
    *youngs = g[1] + g[2] + g[6] + g[7];
    *adults = g[3] + g[4] + g[8] + g[9];
}

bool IsLockable(int kind)
{
    // The data tree's foods (category 7) and health goods (category 6) are lockable.
    static const int kinds[] = { 7, 8, 9, 10, 13, 14, 15 };
    // Only the kinds in this fixed list are found; a further lockable kind must be added to it
    // before the stock check will choose it.
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Empties an edit box as a player does: a click at its right end puts the caret after the
// text, then back spaces until the dump shows it empty.
bool ClearEditBox(PlayThrough& play, int panel, const std::string& name)
{
    // Leaves the keyboard with the box, so that the caller can type the new text straight away.
    // False means that the box was not found, that an input failed or that text was still left.
    GameStateDump dump;
    if (!play.WaitForState([&](const GameStateDump& d) { return d.FindControl(panel, name) != nullptr; }, Ceiling::StepMs, &dump)) {
        return false;
    }
    // A copy, not a pointer: the dump is filled again in the loop below, while the box's place and
    // first text are still needed.
    const DumpedControl box = *dump.FindControl(panel, name);
    // Three units inside the right edge is still on the box but past a text that does not fill it.
    if (!play.Click(box.X + box.Width - 3.0f, box.CentreY())) {
        return false;
    }
    // The size counts bytes, which is never fewer than the characters, and two presses are added:
    // "250" gets five.
    for (size_t i = 0; i < box.Text.size() + 2; i++) {
        if (!play.PressKey("BackSpace")) {
            return false;
        }
    }
    // Deals with a caret that did not land at the end. Right steps over one character and the back
    // space removes it, so with the caret before "ab" the first round leaves "b" and the second
    // nothing. The limit of 32 rounds keeps a box that will not empty from holding the test up for
    // ever.
    for (int left = 32; left > 0; left--) {
        if (!play.Dump(&dump)) {
            return false;
        }
        const DumpedControl* now = dump.FindControl(panel, name);
        if (!now) {
            return false;
        }
        if (now->Text.empty()) {
            return true;
        }
        if (!play.PressKey("Right") || !play.PressKey("BackSpace")) {
            return false;
        }
    }
    return false;
}

} // namespace

// The date line the top bar should show for the dump's calendar and weather: the month's
// English name (month 0 of the calendar is the Frostmoon), the year counted from 1 and
// today's temperature in degrees Celsius, or in Fahrenheit cut toward zero; empty when the
// dump lacks either line.
static std::string ExpectedDateLine(const GameStateDump& d, bool fahrenheit)
{
    // Indexed by the calendar's month, which counts from 0.
    static const char* const MONTHS[12] = { "Frostmoon", "Thawmoon", "Seedmoon",    "Rainmoon", "Blossommoon", "Meadowmoon",
                                            "Haymoon",   "Grainmoon", "Harvestmoon", "Leafmoon", "Mistmoon",    "Hearthmoon" };
    const std::vector<std::string> c = d.Fields("Calendar:");
    const std::vector<std::string> w = d.Fields("Weather:");
    if (c.size() < 5 || w.size() < 2) {
        return std::string();
    }
    const int month = atoi(c[3].c_str());
    // A month outside the table is never used as an index. It gives a text that is not empty and
    // names the value, so the comparison fails and the message tells why.
    if (month < 0 || month >= 12) {
        return "<month " + c[3] + ">";
    }
    const int celsius = atoi(w[1].c_str());
    // 21 degrees Celsius are 69.8 Fahrenheit and shown as 69. The degree sign is written as its
    // two UTF-8 bytes, and the unit letter needs a string of its own: C and F are hex digits and
    // would be read as part of the escape before them.
    const std::string temperature = fahrenheit ? std::to_string((int)((float)celsius * 1.8f + 32.0f)) + "\xC2\xB0" + "F"
                                               : std::to_string(celsius) + "\xC2\xB0" + "C";
    return std::string(MONTHS[month]) + ", Year " + std::to_string(atoi(c[4].c_str()) + 1) + ", " + temperature;
}

// Expects the date line to start in Celsius and leaves it so.
void CheckTopBarShowsTheTown(PlayThrough& play)
{
    GameStateDump dump;
    std::string expectedCitizens, expectedDate;
    // The expected texts are made anew from every dump that is looked at, because the calendar,
    // the weather and the people may change during the wait. They live outside the lambda so that
    // the message can show what was last expected.
    const bool matched = play.WaitForState(
        [&](const GameStateDump& d) {
            if (!d.IsPanelVisible(PANEL_TOP_BAR)) {
                return false;
            }
            int adults, youngs, children;
            PopulationGroups(d, &adults, &youngs, &children);
            expectedCitizens = std::to_string(adults) + " / " + std::to_string(youngs) + " / " + std::to_string(children);
            expectedDate = ExpectedDateLine(d, false);
            // An empty date means that the dump lacks its calendar or weather line, so it must not
            // count as a match with an empty label.
            return !expectedDate.empty() && ControlText(d, PANEL_TOP_BAR, "LAB_DATE") == expectedDate &&
                   ControlText(d, PANEL_TOP_BAR, "LAB_CITIZEN") == expectedCitizens;
        },
        Ceiling::StepMs, &dump);
    ASSERT_TRUE(matched) << "the top bar shows date \"" << ControlText(dump, PANEL_TOP_BAR, "LAB_DATE")
                         << "\" and citizens \"" << ControlText(dump, PANEL_TOP_BAR, "LAB_CITIZEN") << "\", the dump \""
                         << expectedDate << "\" and " << expectedCitizens << " (" << play.LastFailure() << ")";

    // A click on the date shows the temperature in Fahrenheit; a second brings Celsius back.
    for (const bool fahrenheit : { true, false }) {
        ASSERT_TRUE(play.ClickControl(PANEL_TOP_BAR, "LAB_DATE")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(
            [&](const GameStateDump& d) {
                expectedDate = ExpectedDateLine(d, fahrenheit);
                return !expectedDate.empty() && ControlText(d, PANEL_TOP_BAR, "LAB_DATE") == expectedDate;
            },
            Ceiling::StepMs, &dump))
            << "the top bar shows date \"" << ControlText(dump, PANEL_TOP_BAR, "LAB_DATE") << "\", the dump \"" << expectedDate
            << "\" (" << play.LastFailure() << ")";
    }
    // The slots are numbered from 0, so the one numbered 15 is the sixteenth.
    EXPECT_NE(std::string("<not shown>"), ControlText(dump, PANEL_TOP_BAR, "LAB_RESOURCE_15")) << "sixteen slots";
}

// Works through the window in one sitting: sorting, a cap, a lock, the graph and the close. The
// changes stay in the town afterwards: one resource keeps the cap of 250 and another stays locked.
void CheckStockWindow(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_TOP_BAR, "SPR_OPENSTOCK")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_STOCK) && !StockRows(d).empty(); },
                                  Ceiling::StepMs, &dump))
        << "the stock window did not open: " << play.LastFailure();
    // The names are taken once and sorted here by their bytes, and the window has to arrive at the
    // same order. A resource that joined the list during the two sorting waits would fail them.
    std::vector<std::string> ascending = Names(StockRows(dump));
    std::sort(ascending.begin(), ascending.end());
    const std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
    ASSERT_TRUE(play.ClickControl(PANEL_STOCK, "LAB_ITEM_LIST_NAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Names(StockRows(d)) == ascending; }, Ceiling::StepMs, &dump))
        << "not sorted by name ascending: " << Joined(Names(StockRows(dump)));
    // The same heading is clicked again, which turns the order round.
    ASSERT_TRUE(play.ClickControl(PANEL_STOCK, "LAB_ITEM_LIST_NAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Names(StockRows(d)) == descending; }, Ceiling::StepMs, &dump))
        << "not sorted by name descending: " << Joined(Names(StockRows(dump)));

    // A cap typed into the box is the first row's cap (the window opened on its first row).
    const std::vector<StockRow> rows = StockRows(dump);
    // There is a front row: the window was waited for until it had rows, and the list has just
    // matched the same names.
    const int first = rows.front().Resource;
    // Typing adds to what the box holds, so an old cap left in it would become part of the new
    // number.
    ASSERT_TRUE(ClearEditBox(play, PANEL_STOCK, "EDB_LIMIT")) << "the cap box could not be emptied: " << play.LastFailure();
    ASSERT_TRUE(play.TypeText("250")) << play.LastFailure();
    int cap = -1, usable = -1;
    // The cap is read from the town's "StockCaps:" line and not from the box, so the typed number
    // must have reached the stock itself.
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return StockCap(d, first, &cap, &usable) && cap == 250; },
                                  Ceiling::StepMs, &dump))
        << "resource " << first << " has the cap " << cap << ", its box reads " << ControlText(dump, PANEL_STOCK, "EDB_LIMIT");

    // A lockable row within the first page, chosen with the pointer, then locked.
    int row = -1;
    // Rows past the eleventh would need scrolling before a click could reach them, so the search
    // ends with the page.
    for (int r = 0; r < (int)rows.size() && r < STOCK_VISIBLE_ROWS; r++) {
        if (IsLockable(rows[(size_t)r].Resource)) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0) << "no food on the first page: " << Joined(Names(rows));
    // Kept by its number, since the caps line is looked up by resource and not by the row's place.
    const int food = rows[(size_t)row].Resource;
    const DumpedControl* list = dump.FindControl(PANEL_STOCK, "LSB_STOCK");
    ASSERT_NE(nullptr, list) << "the list is not in the dump";
    // The list's height shared among its slots. A list 330 high gives 30 a row, and row 4 is then
    // clicked at 30 * 4.5 = 135 below the top, the middle of that row.
    const float pitch = list->Height / (float)STOCK_VISIBLE_ROWS;
    ASSERT_TRUE(play.Click(list->X + list->Width * 0.3f, list->Y + pitch * ((float)row + 0.5f))) << play.LastFailure();
    // The wait for the name comes before the lock is clicked, so that the box belongs to the
    // chosen row and not to the one shown before it.
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return ControlText(d, PANEL_STOCK, "LAB_ITEM_NAME") == rows[(size_t)row].Name &&
                                             d.FindControl(PANEL_STOCK, "CHB_RESOURCE_LOOCK"); },
        Ceiling::StepMs, &dump))
        << "the detail shows \"" << ControlText(dump, PANEL_STOCK, "LAB_ITEM_NAME") << "\", not " << rows[(size_t)row].Name;
    ASSERT_TRUE(play.ClickControl(PANEL_STOCK, "CHB_RESOURCE_LOOCK")) << play.LastFailure();
    // Locked reads as a usable flag of 0 in the same line that holds the cap.
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return StockCap(d, food, &cap, &usable) && usable == 0; },
                                  Ceiling::StepMs, &dump))
        << "resource " << food << " is still usable";

    // The in/out graph shows its second total line.
    ASSERT_TRUE(play.ClickControl(PANEL_STOCK, "RBT_GRAPH_SORT_B")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* radio = d.FindControl(PANEL_STOCK, "RBT_GRAPH_SORT_B");
            // Both are asked for: the button shows that the click was taken, and the second label
            // that the graph really changed.
            return radio && radio->State == "checked" && d.FindControl(PANEL_STOCK, "LAB_STATS_B");
        },
        Ceiling::StepMs, &dump))
        << "the in/out graph did not show; LAB_STATS_A reads " << ControlText(dump, PANEL_STOCK, "LAB_STATS_A");
    // Closed again and waited for, so that the window does not cover what the next check clicks.
    ASSERT_TRUE(play.ClickControl(PANEL_STOCK, "BTN_CLOSE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_STOCK); }, Ceiling::StepMs))
        << play.LastFailure();
}

// Compares the calendar's pace at two speeds instead of trusting the number on the bar. It starts
// from a paused town or one at speed 1 and ends at speed 1.
void CheckGameSpeedSteps(PlayThrough& play)
{
    GameStateDump dump;
    // A new town stands paused from its centre's question until the player starts its time:
    // the bar reads 0 and shows its resume button, whose click runs the first level.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::string speed = ControlText(d, PANEL_GAME_SPEED, "LAB_SPEED");
            return speed == "0" || speed == "1";
        },
        Ceiling::StepMs, &dump))
        << "the speed bar reads " << ControlText(dump, PANEL_GAME_SPEED, "LAB_SPEED");
    // Clicked only when the bar reads 0; a town that already runs goes straight on to the
    // measurement.
    if (ControlText(dump, PANEL_GAME_SPEED, "LAB_SPEED") == "0") {
        ASSERT_TRUE(play.ClickControl(PANEL_GAME_SPEED, "BTN_PAUSE")) << play.LastFailure();
    }
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ControlText(d, PANEL_GAME_SPEED, "LAB_SPEED") == "1"; },
                                  Ceiling::StepMs, &dump))
        << "the speed bar reads " << ControlText(dump, PANEL_GAME_SPEED, "LAB_SPEED") << " after its resume button";
    // The pace at speed 1 is measured first, as the yardstick for the fast one.
    const double normal = DaysPerPlayedSecond(play, 20);
    ASSERT_GT(normal, 0.0) << "the calendar stands still at speed 1";
    // Two clicks lead to the fast speed, and the bar goes from 2 straight to 5. Each number is
    // waited for before the next click, so no step is missed.
    for (const char* shown : { "2", "5" }) {
        ASSERT_TRUE(play.ClickControl(PANEL_GAME_SPEED, "BTN_FASTFORWARD_INC")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ControlText(d, PANEL_GAME_SPEED, "LAB_SPEED") == shown; },
                                      Ceiling::StepMs, &dump))
            << "the speed bar reads " << ControlText(dump, PANEL_GAME_SPEED, "LAB_SPEED") << ", not " << shown;
    }
    const double fast = DaysPerPlayedSecond(play, 20);
    // Half of a fivefold pace is enough, which leaves room for the short span of twenty frames: at
    // 0.2 days a second for speed 1, speed 5 must pass 0.5. A failed measurement gives -1 and does
    // not pass either.
    EXPECT_GT(fast, normal * 2.5) << "speed 5 ran " << fast << " days a played second where speed 1 ran " << normal;
    // The same steps back down, which also returns the town to the speed at which it was measured
    // first.
    for (const char* shown : { "2", "1" }) {
        ASSERT_TRUE(play.ClickControl(PANEL_GAME_SPEED, "BTN_FASTFORWARD_DEC")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ControlText(d, PANEL_GAME_SPEED, "LAB_SPEED") == shown; },
                                      Ceiling::StepMs, &dump))
            << "the speed bar reads " << ControlText(dump, PANEL_GAME_SPEED, "LAB_SPEED") << ", not " << shown;
    }
}

// The old name must be the one the town bears now, as the box is expected to open with it.
void CheckTownRename(PlayThrough& play, const std::string& oldName, const std::string& newName)
{
    // A const int set from a constant can be read in a lambda without being captured, which the
    // first wait below relies on.
    const int panelPopup = 51;
    ASSERT_TRUE(play.ClickControl(PANEL_TOP_BAR, "LAB_TITLE")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(panelPopup, "EDB_TEXTBOX") != nullptr; },
                                  Ceiling::StepMs, &dump))
        << "the rename popup did not open: " << play.LastFailure();
    EXPECT_EQ(oldName, ControlText(dump, panelPopup, "EDB_TEXTBOX")) << "the box starts with the town's name";
    // The new name is typed only into an emptied box; otherwise it would be joined to the old one.
    ASSERT_TRUE(ClearEditBox(play, panelPopup, "EDB_TEXTBOX")) << "the name box could not be emptied: " << play.LastFailure();
    ASSERT_TRUE(play.TypeText(newName)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(panelPopup, "BTN_ACCEPT")) << play.LastFailure();
    // Both are needed: a popup that has closed does not yet show that the name was taken, so the
    // title must carry it as well.
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return !d.IsPanelVisible(panelPopup) && ControlText(d, PANEL_TOP_BAR, "LAB_TITLE") == newName; },
        Ceiling::StepMs, &dump))
        << "the top bar's title reads \"" << ControlText(dump, PANEL_TOP_BAR, "LAB_TITLE") << "\"";
}

// Asks the dump's "Town:" line and not the top bar's title, so it tells what the town itself
// holds.
void CheckTownNameKept(PlayThrough& play, const std::string& name)
{
    GameStateDump dump;
    // A missing line gives an empty name, so the name asked for must not be empty itself, or the
    // two would match.
    const auto town = [](const GameStateDump& d) {
        const std::vector<std::string> f = d.Fields("Town:");
        return f.size() > 1 ? f[1] : std::string();
    };
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return town(d) == name; }, Ceiling::StepMs, &dump))
        << "the loaded town is named \"" << town(dump) << "\", not " << name;
}
