/*
 * Opens the residents window with real clicks and compares what its four tabs show with the town's
 * own figures in the state dump. One dump runs through the whole check: each step clicks, waits
 * for a dump that shows the result, and hands that dump to the next comparison, so a control and
 * the count it is held against come from the same moment. The small helpers turn dump lines and
 * controls into age groups, list rows, texts and bar heights. The tabs are visited in a fixed
 * order, residents, growth, taxes, class and residents again, and each visit also looks that the
 * controls of the tab before are gone.
 */
#include "PlayThroughStatisticsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The panel numbers are the ones the dump gives with its controls and list rows; a lookup with
// another number finds nothing, even when the control's name is right.
const int   PANEL_WINDOWS_BAR = 7;
const int   PANEL_WINDOW_BUTTONS = 8;
const int   PANEL_STATISTICS = 15;
const float GRAPH_BACKGROUND_Y = 107.0f;       // where the window places its graph's background
const float BAR_FOOT_Y = 403.0f;               // and the foot of its month bars
// The height of a full bar, in the same units as the dumped positions: a bar this high tops the
// graph.
const float GRAPH_HEIGHT = 281.0f;

// The town's people by age group, from the "Population:" line (homeless, then housed:
// children, young women, young men, women, men).
struct AgeGroups {
    // -1 stands for a count that was not read. All() adds the three without looking, so unread
    // groups give -3, which no list size equals.
    int Adults = -1, Youngs = -1, Children = -1;
    int All() const { return Adults + Youngs + Children; }
};

// Fields 5 to 9 hold the homeless and 10 to 14 the housed, in the same order, so each group adds a
// field to the one five places on: children are 5 and 10. A line with fewer than 15 fields leaves
// every group at -1 rather than a plausible zero.
AgeGroups Groups(const GameStateDump& d)
{
    AgeGroups g;
    const std::vector<std::string> f = d.Fields("Population:");
    if (f.size() < 15) {
        return g;
    }
    const auto n = [&](size_t i) { return atoi(f[i].c_str()); };
    g.Children = n(5) + n(10);
    g.Youngs = n(6) + n(7) + n(11) + n(12);
    g.Adults = n(8) + n(9) + n(13) + n(14);
    return g;
}

// The resident list's rows: name and age in years.
struct ResidentRow {
    std::string Name;
    int         Years = 0;
};

// Picks the residents' rows out of the dump's raw lines, in the list's order, so that rows[0] is
// the first dumped row. Rows of other panels and other lists are passed over.
std::vector<ResidentRow> Residents(const GameStateDump& d)
{
    std::vector<ResidentRow> rows;
    for (const std::string& line : d.Lines) {
        if (line.compare(0, 9, "ListRow:\t") != 0) {
            continue;
        }
        std::vector<std::string> f;
        size_t start = 0;
        // Splits at each tab and keeps empty fields, since the cells are known by their position.
        // The text after the last tab is pushed before the loop ends.
        for (size_t tab = line.find('\t'); ; tab = line.find('\t', start)) {
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        // Field 1 is the panel, field 2 the list's name; the name and the age come from fields 5
        // and 6, so a row needs at least seven fields.
        if (f.size() >= 7 && atoi(f[1].c_str()) == PANEL_STATISTICS && f[2] == "LSB_RESIDENTS") {
            rows.push_back({ f[5], atoi(f[6].c_str()) });
        }
    }
    return rows;
}

// Twelve years is where a row starts to count as an adult: a row of 11 is left out, one of 12 is
// in. The checks hold this count against the dump's adults, so the limit must agree with the
// town's own grouping.
int AdultRows(const std::vector<ResidentRow>& rows)
{
    return (int)std::count_if(rows.begin(), rows.end(), [](const ResidentRow& r) { return r.Years >= 12; });
}

// False both for a button that is not checked and for one that is not in the dump, so !Checked()
// alone does not prove that the button is shown.
bool Checked(const GameStateDump& d, const std::string& radio)
{
    const DumpedControl* c = d.FindControl(PANEL_STATISTICS, radio);
    return c && c->State == "checked";
}

// A control that is not in the dump gives a marker text instead of an empty one. The marker fails
// the digits-only tests below and can be told from a blank label in the failure message.
std::string Text(const GameStateDump& d, const std::string& name)
{
    const DumpedControl* c = d.FindControl(PANEL_STATISTICS, name);
    return c ? c->Text : std::string("<not shown>");
}

// The twelve month bars' heights, first month first: the bars stand on a common foot
// below the graph's background; empty when the graph is not shown whole.
std::vector<float> BarHeights(const GameStateDump& d)
{
    const DumpedControl* background = d.FindControl(PANEL_STATISTICS, "SPR_GRAPH_BACKGROUND");
    std::vector<const DumpedControl*> bars;
    // All twelve bars carry the same name, so they are gathered by it and told apart by their
    // place.
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_STATISTICS && c.Name == "SPR_GRAPH_IN_BAR_0") {
            bars.push_back(&c);
        }
    }
    // Any other number of bars gives an empty result. Callers therefore use a size of 12 as the
    // sign that the graph is up, and must test it before they index by month.
    if (!background || bars.size() != 12) {
        return {};
    }
    // Left to right is first month to last; the order of the controls in the dump is not relied
    // on.
    std::sort(bars.begin(), bars.end(), [](const DumpedControl* a, const DumpedControl* b) { return a->X < b->X; });
    // The foot is worked out from where the background stands now, so the window may stand
    // anywhere on the screen. With the background at 207 the foot is 207 - 107 + 403 = 503, and a
    // bar whose top is at 222 is 281 high, a full one.
    const float foot = background->Y - GRAPH_BACKGROUND_Y + BAR_FOOT_Y;
    std::vector<float> heights;
    for (const DumpedControl* bar : bars) {
        heights.push_back(foot - bar->Y);
    }
    return heights;
}

// Each height is rounded and has a space before it, as in " 0 140 281", so the text can follow a
// colon in a message directly.
std::string Heights(const std::vector<float>& heights)
{
    std::string text;
    for (float h : heights) {
        text += " " + std::to_string((int)std::lround(h));
    }
    return text;
}

// -1 when the line is missing or too short. Callers test the month for this before they use it as
// an index.
int CalendarField(const GameStateDump& d, size_t field)
{
    const std::vector<std::string> f = d.Fields("Calendar:");
    return f.size() > field ? atoi(f[field].c_str()) : -1;
}

// A click on a control of the window and the wait for what it shows; false (with the
// failure told) when either does not come.
bool ClickAndWait(PlayThrough& play, const std::string& control, const std::function<bool(const GameStateDump&)>& shown,
                  GameStateDump* dump, const char* what)
{
    // Failures are added here without ending the test, because a function that returns bool cannot
    // use the ASSERT macros. The caller's ASSERT_TRUE around the call is what stops its check. On
    // success the dump is the one in which the condition held, so what follows can be read from it
    // without another wait.
    if (!play.ClickControl(PANEL_STATISTICS, control)) {
        ADD_FAILURE() << "no click on " << control << ": " << play.LastFailure();
        return false;
    }
    if (!play.WaitForState(shown, Ceiling::PanelMs, dump)) {
        ADD_FAILURE() << what << ": " << play.LastFailure();
        return false;
    }
    return true;
}

// Needs the residents tab open with every age group let in, and leaves it that way. The filter is
// judged by the number of rows and by their ages, not by the state of its box alone.
void CheckResidentsTab(PlayThrough& play, GameStateDump& dump)
{
    const AgeGroups groups = Groups(dump);
    // The test for a missing line comes before the comparisons, which would otherwise set -1 and
    // -3 against the list.
    ASSERT_GE(groups.Adults, 1) << "no Population line, or a town without adults";
    std::vector<ResidentRow> rows = Residents(dump);
    EXPECT_EQ(groups.All(), (int)rows.size()) << "the list does not hold every resident";
    EXPECT_EQ(groups.Adults, AdultRows(rows)) << "the list's ages do not give the town's adults";
    ASSERT_FALSE(rows.empty());
    // Searched for within the label, so the label may hold more than the name.
    EXPECT_NE(Text(dump, "LAB_NAME").find(rows[0].Name), std::string::npos)
        << "the details are not the first row's: " << Text(dump, "LAB_NAME") << " for " << rows[0].Name;

    // The adults' box out: the youngs and children stay; back in: all again.
    ASSERT_TRUE(ClickAndWait(
        play, "CHB_PEOPLE_SORT_A",
        [](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(PANEL_STATISTICS, "CHB_PEOPLE_SORT_A");
            return box && box->State == "unchecked";
        },
        &dump, "the adults' box did not clear"));
    // The town lives on while the window is open (a birth, a youth grown up): each list is
    // compared with the population of its own dump.
    rows = Residents(dump);
    // Youngs and children are added by hand here, because All() would count the adults who have
    // just been filtered out.
    const AgeGroups withoutAdults = Groups(dump);
    EXPECT_EQ(withoutAdults.Youngs + withoutAdults.Children, (int)rows.size()) << "the list without adults";
    EXPECT_EQ(0, AdultRows(rows)) << "an adult stayed in the list";
    // A town of adults alone leaves no rows, which is a valid outcome; the details of the selected
    // resident must then be gone too.
    if (rows.empty()) {
        EXPECT_EQ(nullptr, dump.FindControl(PANEL_STATISTICS, "LAB_NAME")) << "an empty list keeps its details";
    }
    ASSERT_TRUE(ClickAndWait(
        play, "CHB_PEOPLE_SORT_A",
        [](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(PANEL_STATISTICS, "CHB_PEOPLE_SORT_A");
            return box && box->State == "checked";
        },
        &dump, "the adults' box did not come back"));
    EXPECT_EQ(Groups(dump).All(), (int)Residents(dump).size()) << "the adults did not come back to the list";
}

// Checks first what the tab opens with, then switches to the adults and reads the bars. It relies
// on a town whose adults have not become fewer this year, as the current month is expected to be
// the tallest bar.
void CheckGrowthTab(PlayThrough& play, GameStateDump& dump)
{
    ASSERT_TRUE(ClickAndWait(
        play, "RBT_DEMOGRAPHY_GROWTH",
        [](const GameStateDump& d) { return Checked(d, "RBT_DEMOGRAPHY_GROWTH") && BarHeights(d).size() == 12; }, &dump,
        "the growth tab did not open with its twelve bars"));
    EXPECT_TRUE(Checked(dump, "RBT_CLASS_0")) << "the tab opens on the first class";
    EXPECT_EQ(nullptr, dump.FindControl(PANEL_STATISTICS, "LSB_RESIDENTS")) << "the resident list stays over the graph";
    EXPECT_NE(nullptr, dump.FindControl(PANEL_STATISTICS, "RBT_POPULATION_0")) << "the growth tab shows no age groups";
    const int year = CalendarField(dump, 2);
    const int month = CalendarField(dump, 3);
    ASSERT_GE(month, 0) << "no calendar";
    const std::string yearText = Text(dump, "LAB_GRAPH_YEAR");
    // The leading space is part of the comparison: in year 1 the ending is " 1", which a line
    // ending in "11" does not match.
    const std::string ending = " " + std::to_string(year + 1);
    // The length is tested first, since the subtraction below it is unsigned and would wrap on a
    // shorter text.
    EXPECT_TRUE(yearText.size() > ending.size() && yearText.compare(yearText.size() - ending.size(), ending.size(), ending) == 0)
        << "the graph's year line: " << yearText << ", the town's year " << year + 1;
    // The first year has no year before or after it to step to; a later one only the earlier.
    const DumpedControl* minus = dump.FindControl(PANEL_STATISTICS, "BTN_GRAPH_YEAR_MINUS");
    const DumpedControl* plus = dump.FindControl(PANEL_STATISTICS, "BTN_GRAPH_YEAR_PLUS");
    ASSERT_TRUE(minus && plus) << "the year buttons are not shown";
    EXPECT_EQ(year == 0 ? "disabled" : "enabled", minus->State) << "the earlier year's button in year " << year + 1;
    EXPECT_EQ("disabled", plus->State) << "the later year's button on the current year";

    // The adults of the year: this month's count is there and tops the graph (the town
    // does not lose adults in its first months), the months to come are empty.
    ASSERT_TRUE(ClickAndWait(
        play, "RBT_POPULATION_1",
        [](const GameStateDump& d) { return Checked(d, "RBT_POPULATION_1") && !Checked(d, "RBT_CLASS_0"); }, &dump,
        "the adults' button was not taken"));
    const std::vector<float> bars = BarHeights(dump);
    ASSERT_EQ(12u, bars.size());
    // The tolerance lets a bar fall one whole unit short: 280 passes against 281, 279 does not.
    EXPECT_NEAR(GRAPH_HEIGHT, bars[(size_t)month], 1.01f) << "this month's adults do not top the graph:" << Heights(bars);
    // With month 2 the loop looks at indexes 3 to 11; in the last month, 11, there is nothing left
    // to look at.
    for (size_t m = (size_t)month + 1; m < 12; m++) {
        EXPECT_NEAR(0.0f, bars[m], 0.5f) << "month " << m + 1 << " is still to come:" << Heights(bars);
    }
    const float tallest = *std::max_element(bars.begin(), bars.end());
    EXPECT_LE(tallest, GRAPH_HEIGHT + 0.5f) << "a bar stands above the graph:" << Heights(bars);
}

// Goes through the four classes one click at a time, because the window shows the head count and
// tax of the chosen class only. The sum is then held against the adults of the last dump.
void CheckTaxesTab(PlayThrough& play, GameStateDump& dump)
{
    ASSERT_TRUE(ClickAndWait(
        play, "RBT_DEMOGRAPHY_TAXES",
        [](const GameStateDump& d) { return Checked(d, "RBT_DEMOGRAPHY_TAXES") && d.FindControl(PANEL_STATISTICS, "LAB_TAX"); },
        &dump, "the taxes tab did not open with its tax line"));
    EXPECT_EQ(nullptr, dump.FindControl(PANEL_STATISTICS, "RBT_POPULATION_0")) << "the taxes tab shows the age groups";
    // Every adult belongs to one of the four classes: their head counts add up to the adults.
    // The counts are read over four frames while the town's time runs: a pass in which the
    // adults' number changed (a child came of age, a villager died) is read again.
    int people = 0, adultsBefore = -1;
    std::vector<std::string> captions;
    // A pass counts when the adults in its last dump equal those before its first click. With 10
    // before and 11 after, a second pass starts from 11 with the sum and captions cleared; if 11
    // still stands at its end, the loop stops there. Three passes are the limit.
    for (int pass = 0; pass < 3 && (pass == 0 || adultsBefore != Groups(dump).Adults); pass++) {
        adultsBefore = Groups(dump).Adults;
        people = 0;
        captions.clear();
        for (int k = 0; k < 4; k++) {
            const std::string radio = "RBT_CLASS_" + std::to_string(k);
            ASSERT_TRUE(ClickAndWait(
                play, radio, [&](const GameStateDump& d) { return Checked(d, radio); }, &dump, "a class button was not taken"));
            const std::string count = Text(dump, "LAB_PEOPLE_NO");
            // atoi would turn a blank or a word into 0 and hide it in the sum, so the text must be
            // digits throughout.
            ASSERT_FALSE(count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
                << "class " << k << "'s head count: " << count;
            people += atoi(count.c_str());
            captions.push_back(Text(dump, "LAB_PEOPLE_NO_CAP"));
            const std::string tax = Text(dump, "LAB_TAX");
            // The rate stands somewhere within a worded line, so reading starts at the first
            // digit, where atoi stops by itself at the first character after the number.
            const size_t digit = tax.find_first_of("0123456789");
            ASSERT_NE(std::string::npos, digit) << "class " << k << "'s tax line has no rate: " << tax;
            EXPECT_GT(atoi(tax.c_str() + digit), 0) << "class " << k << " pays nothing: " << tax;
        }
    }
    EXPECT_EQ(adultsBefore, Groups(dump).Adults) << "the adults' number changed in each of three passes";
    EXPECT_EQ(Groups(dump).Adults, people) << "the classes' head counts are not the town's adults";
    // Each caption must differ from the first, which shows that the label follows the chosen
    // class.
    for (int k = 1; k < 4; k++) {
        EXPECT_NE(captions[0], captions[(size_t)k]) << "class " << k << " is captioned as the first";
    }
}

// The window writes "--" for an issue without a value; it counts as 0, which gives a bar of no
// height.
int IssueValue(const std::string& text) { return text == "--" ? 0 : atoi(text.c_str()); }

void CheckClassTab(PlayThrough& play, GameStateDump& dump)
{
    ASSERT_TRUE(ClickAndWait(
        play, "RBT_DEMOGRAPHY_CLASS",
        [](const GameStateDump& d) {
            return Checked(d, "RBT_DEMOGRAPHY_CLASS") && d.FindControl(PANEL_STATISTICS, "SPR_SENTIMENT_SELECT") &&
                   BarHeights(d).size() == 12;
        },
        &dump, "the class tab did not open with its issues and bars"));
    EXPECT_EQ(nullptr, dump.FindControl(PANEL_STATISTICS, "LAB_TAX")) << "the class tab shows the tax line";
    for (int i = 0; i < 10; i++) {
        const std::string value = Text(dump, "LAB_SENTIMENT_" + std::to_string(i));
        EXPECT_TRUE(value == "--" || (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos))
            << "issue " << i << " shows " << value;
    }
    // The fourth issue chosen: the frame goes round it, and this month's bar is its value.
    const std::string row = "SPR_SENTIMENT_BCKG_3";
    const DumpedControl* target = dump.FindControl(PANEL_STATISTICS, row);
    ASSERT_NE(nullptr, target);
    // The position is copied out because target comes from dump, and the wait below fills dump
    // again.
    const float x = target->X, y = target->Y;
    // Kept from before the click, so that the caption can be seen to change with the issue.
    const std::string before = Text(dump, "LAB_STATS_B");
    ASSERT_TRUE(ClickAndWait(
        play, row,
        [&](const GameStateDump& d) {
            const DumpedControl* frame = d.FindControl(PANEL_STATISTICS, "SPR_SENTIMENT_SELECT");
            // The frame stands one unit above the row it surrounds and level with its left side.
            return frame && std::fabs(frame->X - x) < 0.5f && std::fabs(frame->Y - (y - 1.0f)) < 0.5f;
        },
        &dump, "the frame did not go round the chosen issue"));
    EXPECT_NE(before, Text(dump, "LAB_STATS_B")) << "the graph's caption kept the first issue";
    const int month = CalendarField(dump, 3);
    const std::vector<float> bars = BarHeights(dump);
    ASSERT_EQ(12u, bars.size());
    ASSERT_GE(month, 0);
    const int value = IssueValue(Text(dump, "LAB_SENTIMENT_3"));
    // A value of 100 fills the graph's 281 units, so each point is worth 2.81, cut to a whole
    // unit: 50 gives 140.5 and a bar of 140.
    EXPECT_NEAR(std::floor((float)value * 2.81f), bars[(size_t)month], 0.5f)
        << "this month's bar is not the issue's value " << value << ":" << Heights(bars);
}

}   // namespace

// Needs a running town with the windows bar away, since the first click is meant to bring the bar
// up. Ends with both the bar and the residents window closed.
void CheckStatisticsWindowTabs(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.ClickControl(PANEL_WINDOW_BUTTONS, "BTN_OPTIONS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_WINDOWS_BAR, "BTN_RESIDENTS"); },
                                  Ceiling::PanelMs))
        << "the windows bar shows no residents button: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_WINDOWS_BAR, "BTN_RESIDENTS")) << play.LastFailure();
    // Waiting for the rows as well as the button keeps the first tab check from reading a list
    // that is not filled yet.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return Checked(d, "RBT_RESIDENTS") && !Residents(d).empty(); }, Ceiling::PanelMs, &dump))
        << "the residents button did not open the residents list: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_WINDOW_BUTTONS, "BTN_OPTIONS")) << play.LastFailure();   // the bar away
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_WINDOWS_BAR); }, Ceiling::PanelMs,
                                  &dump))
        << play.LastFailure();
    ASSERT_TRUE(dump.IsPanelVisible(PANEL_STATISTICS)) << "putting the bar away closed the residents window";

    CheckResidentsTab(play, dump);
    // An ASSERT in a helper only returns from that helper. Without this test the next tab would be
    // clicked from a state that the failed one left behind.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckGrowthTab(play, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckTaxesTab(play, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckClassTab(play, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(play.Screenshot(L"StatisticsClass.png")) << play.LastFailure();

    // The way back is checked too: the list must hold every resident again and the graph must be
    // gone from under it.
    ASSERT_TRUE(ClickAndWait(
        play, "RBT_RESIDENTS",
        [](const GameStateDump& d) { return Checked(d, "RBT_RESIDENTS") && !Residents(d).empty(); }, &dump,
        "the residents tab did not come back with its list"));
    EXPECT_EQ(nullptr, dump.FindControl(PANEL_STATISTICS, "SPR_GRAPH_BACKGROUND")) << "the graph stays over the list";
    EXPECT_EQ(Groups(dump).All(), (int)Residents(dump).size());
    ASSERT_TRUE(play.ClickControl(PANEL_STATISTICS, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_STATISTICS); }, Ceiling::PanelMs))
        << "the close button left the residents window open: " << play.LastFailure();
}
