/*
 * Opens the building catalogue by its key, switches to the houses tab and compares its rows with
 * the houses named in the state dump, then clicks the first row and reads back which building
 * became selected. The houses are collected before the catalogue opens, and that list sets the
 * expected row count, the first row's name and the selection. The dump names a limited number of
 * buildings, so the row count is compared exactly or as a minimum depending on the size of the
 * city.
 */
#include "PlayThroughCatalogueChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_CATALOGUE = 27;
// The state value of a finished building in a "Building:" line; in another state a clicked row
// must select nothing.
const int COMPLETE = 8;
const int LIST_ROWS = 7;
// The English names of the house kinds 0 to 4, as the texts of the data tree give them.
const char* const HOUSE_NAMES[] = { "Shelter", "House", "Wooden house", "Stone house", "Two-storey house" };

// Index is the place among all dumped buildings, not among the houses, because the selection is
// reported that way.
struct DumpedBuilding {
    int Index, Kind, State;
};

// The houses among the dump's "Building:" lines, in the city's order.
std::vector<DumpedBuilding> Houses(const GameStateDump& dump)
{
    std::vector<DumpedBuilding> houses;
    int index = 0;
    for (const std::string& line : dump.Lines) {
        if (line.rfind("Building:\t", 0) != 0) {
            continue;
        }
        // The prefix with its tab is 10 characters long, so the kind starts there and atoi stops
        // at the next tab. The state follows that tab, or is -1 without one.
        const int kind = atoi(line.c_str() + 10);
        const size_t tab = line.find('\t', 10);
        const int state = tab == std::string::npos ? -1 : atoi(line.c_str() + tab + 1);
        if (kind >= 0 && kind <= 4) {
            houses.push_back({ index, kind, state });
        }
        // Counts buildings that are not houses too: with kinds 12 and 3 in the first two lines,
        // the house gets index 1.
        index++;
    }
    return houses;
}

// The dump names the first 16 buildings only; past them more houses may stand.
bool AllBuildingsDumped(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Buildings:");
    return f.size() >= 2 && atoi(f[1].c_str()) <= 16;
}

// Counts the name labels found among the seven row slots, so the result cannot exceed 7 however
// many houses stand.
int ShownRows(const GameStateDump& dump)
{
    int rows = 0;
    for (int r = 0; r < LIST_ROWS; r++) {
        rows += dump.FindControl(PANEL_CATALOGUE, "LAB_LIST_NAME_" + std::to_string(r)) ? 1 : 0;
    }
    return rows;
}

// Gives -1 when the dump reports no selection and -2 when the line is missing, so a missing line
// cannot pass for an empty selection.
int SelectedBuilding(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("PlayerTools:");
    return f.size() >= 2 ? atoi(f[1].c_str()) : -2;
}

}   // namespace

void CheckCatalogueListsTheHouses(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    ASSERT_FALSE(dump.IsPanelVisible(PANEL_CATALOGUE)) << "the catalogue is already open";
    const std::vector<DumpedBuilding> houses = Houses(dump);
    ASSERT_FALSE(houses.empty()) << "no house stands to be listed";

    ASSERT_TRUE(play.PressKey("b")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_CATALOGUE); }, Ceiling::PanelMs, &dump))
        << "the catalogue's key did not open it: " << play.LastFailure();
    const DumpedControl* production = dump.FindControl(PANEL_CATALOGUE, "RBT_PRODUCTION_BUILDINGS");
    ASSERT_NE(nullptr, production);
    EXPECT_EQ("checked", production->State) << "the catalogue did not open on the production tab";

    ASSERT_TRUE(play.ClickControl(PANEL_CATALOGUE, "RBT_HOUSES")) << play.LastFailure();
    // Nine houses still give seven rows. With more than 16 buildings the dump may leave houses
    // out, so more rows than expected are then accepted.
    const int expectedRows = (int)houses.size() < LIST_ROWS ? (int)houses.size() : LIST_ROWS;
    const bool exact = AllBuildingsDumped(dump);
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return exact ? ShownRows(d) == expectedRows : ShownRows(d) >= expectedRows; }, Ceiling::PanelMs, &dump))
        << "the houses tab does not list the " << expectedRows << " houses: " << play.LastFailure();
    const DumpedControl* first = dump.FindControl(PANEL_CATALOGUE, "LAB_LIST_NAME_0");
    ASSERT_NE(nullptr, first);
    // Houses keeps kinds 0 to 4 only, which are exactly the indices of HOUSE_NAMES.
    EXPECT_EQ(HOUSE_NAMES[houses[0].Kind], first->Text) << "row 0 does not name the first house's kind";

    ASSERT_TRUE(play.ClickControl(PANEL_CATALOGUE, "LAB_LIST_NAME_0")) << play.LastFailure();
    const int expected = houses[0].State == COMPLETE ? houses[0].Index : -1;
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return SelectedBuilding(d) == expected; }, Ceiling::PanelMs, &dump))
        << "a click on row 0 left the selection at " << SelectedBuilding(dump) << ", not " << expected;

    ASSERT_TRUE(play.ClickControl(PANEL_CATALOGUE, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_CATALOGUE); }, Ceiling::PanelMs, &dump))
        << "the close button left the catalogue open";
}
