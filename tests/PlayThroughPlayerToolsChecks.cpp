/*
 * Plays the building, road, demolish and selection tools with real mouse input and reads each
 * result from the state dump. The house and road check records the screen position where its house
 * was accepted, and the demolish check drags a rectangle about such a position. The selection
 * check can then use that spot as empty ground once the house is gone. Screen positions stay
 * meaningful only while the view does not move between the checks. Each check asserts that the
 * tool it could collide with is off before it starts, and puts its own tools away by the end.
 */
#include "PlayThroughPlayerToolsChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int BUILDING_DONE = 8;
const int TOWNHOUSE = 5;                       // the town centre's row of the building table
// A mask for the tile's bits, not a kind number; the dirt road's kind is 0.
const int ROAD_DIRT_BIT = 0x2;
const int PANEL_HALL_WINDOW = 31;             // the window a selected town hall opens
const int PANEL_CLEAR_TOOLS = 11;
// Values of the area tool, the second number of the "PlayerTools:" line, where 0 means that no
// area tool is on.
const int AREA_MARK_ALL = 1;
const int AREA_DEMOLISH = 5;

// The values behind the key as integers. Index 0 is the first value, one less than in Fields,
// where index 0 is the key itself. A line without values gives an empty vector, so the conditions
// test the size before they index; text that is no number reads as 0.
std::vector<int> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

// Every "Building:" line's kind, in the list's order (the dump writes the first 16).
std::vector<int> BuildingKinds(const GameStateDump& dump)
{
    std::vector<int> kinds;
    for (const std::string& line : dump.Lines) {
        // The colon straight after the word keeps the "Buildings:" summary line out. The prefix is
        // 10 characters long with its tab, so the number starts at offset 10, and atoi stops at
        // the next tab.
        if (line.rfind("Building:\t", 0) == 0) {
            kinds.push_back(atoi(line.c_str() + 10));
        }
    }
    return kinds;
}

// Kinds 0 to 4 and 84 count as houses. The town hall's 5 lies just outside the range, which lets
// the demolish check look for leftover houses without tripping over the hall.
bool IsHouseKind(int kind)
{
    return (kind >= 0 && kind <= 4) || kind == 84;
}

// A short right click where the cursor stands: the game update's cancel of the tool. The
// button is held over a few frames, so that a slow frame cannot miss it.
bool RightClick(PlayThrough& play)
{
    return play.HoldDown("mousedown 3", "mouseup 3");
}

// A press at one spot, held while the pointer moves to the other, and the release there.
// True when the game saw the drag start (the condition on the dump) and the release was made.
bool Drag(PlayThrough& play, float x0, float y0, float x1, float y1,
          const std::function<bool(const GameStateDump&)>& started, std::string* why)
{
    GameStateDump dump;
    // The pointer rests on the start for three frames so that the game has it there when the
    // button goes down.
    if (!play.MovePointerTo(x0, y0) || !play.WaitFrames(3)) {
        *why = play.LastFailure();
        return false;
    }
    if (!PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::PressMs)) {
        *why = "xdotool mousedown 1";
        return false;
    }
    // Polled with the button still held, since the caller's condition describes a drag in
    // progress. A failure is only noted here, so that the release below still happens.
    const bool dragging = play.WaitForState(started, Ceiling::ReactMs, &dump);
    const bool moved = play.MovePointerTo(x1, y1) && play.WaitFrames(3);
    // Done whatever went before, so that no path after the press returns with the button held.
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::PressMs);
    // The reason names the earliest step that failed: the start of the drag, then the move, then
    // the release.
    if (!dragging || !moved || !released) {
        *why = !dragging ? "the press did not start a drag: " + play.LastFailure()
                         : !moved ? play.LastFailure() : std::string("xdotool mouseup 1");
        return false;
    }
    // Says nothing of what the drag achieved; the callers wait for the road or the demolition
    // themselves.
    return true;
}

}   // namespace

// Places one house, puts the tool away, then lays one dirt road. The starter is called with
// "house" only when the tool is not already on a house kind, and with "road" every time. The house
// output is written only once a click has raised the building count, so after an earlier failure
// it keeps the caller's values. A failed ASSERT returns from this function alone, so the caller
// has to look for it before using the spot.
void CheckHouseAndRoadPlacement(PlayThrough& play, const PlayerToolStarter& startTool, ScreenSpot* house)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    // The values are the number of buildings, whether the building tool is on, and the kind it
    // places; the fourth is only required to be there.
    const std::vector<int> buildingsBefore = Numbers(dump, "Buildings:");
    ASSERT_GE(buildingsBefore.size(), 4u) << "the state dump has no Buildings line";
    const int countBefore = buildingsBefore[0];

    // The house: the building tool on a house kind (started here unless the build menu's
    // check left it on one), then a click on free ground.
    if (!(buildingsBefore[1] == 1 && IsHouseKind(buildingsBefore[2]))) {
        ASSERT_TRUE(startTool(play, "house")) << play.LastFailure();
    }
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> b = Numbers(d, "Buildings:");
            return b.size() >= 4 && b[1] == 1 && IsHouseKind(b[2]);
        },
        Ceiling::CommandMs, &dump))
        << "the building tool did not start on a house: " << play.LastFailure();
    // Taken from the dump that met the condition, so the index is in range, and kept to compare
    // with the kind of the new site.
    const int houseKind = Numbers(dump, "Buildings:")[2];
    // Fractions of the screen, tried in turn. They keep away from the middle of the view, where
    // the hall stands.
    const float spots[][2] = { { 0.3f, 0.6f }, { 0.7f, 0.6f }, { 0.3f, 0.4f }, { 0.7f, 0.4f }, { 0.5f, 0.8f } };
    bool placed = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();   // the ghost follows the cursor first
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        // A spot the game refuses leaves the count alone, so the wait runs out and the next spot
        // is tried. With one building before, only a count of 2 passes.
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<int> b = Numbers(d, "Buildings:");
                return !b.empty() && b[0] == countBefore + 1;
            },
            Ceiling::ReactMs, &dump);
        if (placed) {
            // A position on the screen, not in the town: it leads back to the house only while the
            // view stays where it is.
            house->X = x;
            house->Y = y;
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the house: " << play.LastFailure();
    // Value 0 is the kind, 1 the state compared with BUILDING_DONE, 2 the stage within the
    // building work and 5 whether the model is shown.
    const std::vector<int> site = Numbers(dump, "LastBuilding:");
    ASSERT_GE(site.size(), 6u) << "the state dump has no LastBuilding line";
    EXPECT_EQ(houseKind, site[0]) << "the house is of the kind the tool placed";
    EXPECT_NE(BUILDING_DONE, site[1]) << "a house starts as a site, not complete";
    EXPECT_EQ(0, site[2]) << "a new site starts at stage 0";
    EXPECT_EQ(0, site[5]) << "a site at stage 0 keeps its model hidden until it is built up";
    EXPECT_EQ(1, Numbers(dump, "Buildings:")[1]) << "the tool stays on for the next house";
    ASSERT_TRUE(play.Screenshot(L"HousePlaced.png")) << play.LastFailure();
    // The tool stays on after a placement, so it has to be cancelled before the road tool is
    // started and before the demolish check, which asserts that it is off.
    ASSERT_TRUE(RightClick(play)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> b = Numbers(d, "Buildings:");
            return b.size() >= 2 && b[1] == 0;
        },
        Ceiling::ReactMs, &dump))
        << "a right click did not put the building tool away: " << play.LastFailure();
    EXPECT_EQ(countBefore + 1, Numbers(dump, "Buildings:")[0]) << "the cancel built nothing more";
    ASSERT_TRUE(play.Screenshot(L"HouseSite.png")) << play.LastFailure();

    // The road: the dirt road tool, then a drag across open ground away from the house.
    const std::vector<int> roadsBefore = Numbers(dump, "Roads:");
    ASSERT_GE(roadsBefore.size(), 4u) << "the state dump has no Roads line";
    // The loop below takes a count above 0 as its own road, which means something only when the
    // town starts without one.
    EXPECT_EQ(0, roadsBefore[0]) << "the town has no road before the check";
    ASSERT_TRUE(startTool(play, "road")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            // The values are the road count, tool on, road kind with 0 for dirt, and drag in
            // progress.
            const std::vector<int> r = Numbers(d, "Roads:");
            return r.size() >= 4 && r[1] == 1 && r[2] == 0;
        },
        Ceiling::CommandMs, &dump))
        << "the dirt road tool did not start: " << play.LastFailure();
    const float drags[][4] = { { 0.6f, 0.75f, 0.8f, 0.75f }, { 0.4f, 0.3f, 0.6f, 0.3f }, { 0.8f, 0.5f, 0.8f, 0.7f } };
    bool built = false;
    for (const auto& drag : drags) {
        std::string why;
        // A drag that never starts ends the check, since the tool itself is then at fault. One
        // that starts but lays nothing only moves on to the next line.
        const bool dragged = Drag(
            play, w * drag[0], h * drag[1], w * drag[2], h * drag[3],
            [](const GameStateDump& d) {
                const std::vector<int> r = Numbers(d, "Roads:");
                return r.size() >= 4 && r[3] == 1;
            },
            &why);
        ASSERT_TRUE(dragged) << why;
        // Both are needed: the drag must have ended with the release, and a road must be counted.
        built = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> r = Numbers(d, "Roads:");
                return r.size() >= 4 && r[3] == 0 && r[0] > 0;
            },
            Ceiling::ReactMs, &dump);
        if (built) {
            break;
        }
    }
    ASSERT_TRUE(built) << "no drag laid a road: " << play.LastFailure();
    // Values 0 and 1 are the start tile, 2 and 3 the end tile, 4 the kind and 5 the bits of the
    // start tile.
    const std::vector<int> road = Numbers(dump, "Road:");
    ASSERT_GE(road.size(), 6u) << "the state dump has no Road line";
    EXPECT_EQ(0, road[4]) << "a dirt road";
    // Other bits may be set beside it: 0x6 & 0x2 gives 2 and passes, 0x4 & 0x2 gives 0 and fails.
    EXPECT_NE(0, road[5] & ROAD_DIRT_BIT) << "the road's start tile carries the dirt road bit";
    // One differing coordinate is enough: 10, 4 to 14, 4 passes, while 10, 4 to 10, 4 does not.
    EXPECT_TRUE(road[0] != road[2] || road[1] != road[3]) << "a segment runs between two tiles";
    ASSERT_TRUE(play.Screenshot(L"RoadLaid.png")) << play.LastFailure();
    ASSERT_TRUE(RightClick(play)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> r = Numbers(d, "Roads:");
            return r.size() >= 2 && r[1] == 0;
        },
        Ceiling::ReactMs, &dump))
        << "a right click did not put the road tool away: " << play.LastFailure();
}

// Removes the house site with the demolish tool and checks that the hall stays. It needs the hall
// as the first building, at least one more building, the building tool off, and a house position
// that still fits the current view.
void CheckDemolishSite(PlayThrough& play, const ScreenSpot& house)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<int> buildings = Numbers(dump, "Buildings:");
    ASSERT_GE(buildings.size(), 2u) << "the state dump has no Buildings line";
    const int before = buildings[0];
    ASSERT_GE(before, 2) << "no town hall and house site to work on";
    ASSERT_EQ(0, buildings[1]) << "the building tool is still on";
    const std::vector<int> kinds = BuildingKinds(dump);
    ASSERT_FALSE(kinds.empty());
    ASSERT_EQ(TOWNHOUSE, kinds[0]) << "the first building is not the town hall";

    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_REMOVE_OBJECTS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            // The values are the selected building, the area tool and whether its drag is running.
            // Opening the panel turns the marking tool on by itself, so that state is awaited
            // before demolition is chosen.
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return d.IsPanelVisible(PANEL_CLEAR_TOOLS) && t.size() >= 4 && t[1] == AREA_MARK_ALL;
        },
        Ceiling::PanelMs, &dump))
        << "the clear tools did not open with the marking tool: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_CLEAR_TOOLS, "BTN_CLEAR_BUILDINGS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return t.size() >= 4 && t[1] == AREA_DEMOLISH;
        },
        Ceiling::PanelMs, &dump))
        << "the demolish tool did not start: " << play.LastFailure();

    // A small rectangle about the spot that placed the house: the site's centre lies within
    // a tile of the ground there, and the hall stands far off in the middle of the view.
    const float dx = w * 0.035f, dy = h * 0.045f;
    std::string why;
    // The spot is the middle of the rectangle. On a screen of 1280 by 720, dx is 44.8 and dy 32.4,
    // so the drag covers about 90 by 65 pixels.
    ASSERT_TRUE(Drag(
        play, house.X - dx, house.Y - dy, house.X + dx, house.Y + dy,
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return t.size() >= 4 && t[2] == 1;
        },
        &why))
        << why;
    // Exactly one building fewer: if the hall went in the same drag, the count would drop by two
    // and the wait would fail.
    ASSERT_TRUE(play.WaitForState(
        [before](const GameStateDump& d) {
            const std::vector<int> b = Numbers(d, "Buildings:");
            return !b.empty() && b[0] == before - 1;
        },
        Ceiling::CommandMs, &dump))
        << "the house site was not demolished: " << play.LastFailure();
    const std::vector<int> left = BuildingKinds(dump);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(TOWNHOUSE, left[0]) << "the town hall went with the site";
    // Holds only if the site was the town's one house; another house standing elsewhere would fail
    // here too.
    for (const int kind : left) {
        EXPECT_FALSE(IsHouseKind(kind)) << "a house of kind " << kind << " still stands";
    }
    const std::vector<int> tools = Numbers(dump, "PlayerTools:");
    ASSERT_GE(tools.size(), 4u);
    EXPECT_EQ(AREA_DEMOLISH, tools[1]) << "the area tool stays on after a demolition";
    EXPECT_EQ(0, tools[2]) << "the drag did not end on release";
    ASSERT_TRUE(play.Screenshot(L"SiteDemolished.png")) << play.LastFailure();

    // The same button closes the panel it opened and puts away the area tool, which a demolition
    // leaves on. The selection check asserts that this tool is off.
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_REMOVE_OBJECTS")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return !d.IsPanelVisible(PANEL_CLEAR_TOOLS) && t.size() >= 4 && t[1] == 0;
        },
        Ceiling::PanelMs, &dump))
        << "the clear tools did not close with the area tool put away: " << play.LastFailure();
}

// Selects the hall by clicking the middle of the view, then clicks ground that no window covers
// and expects the selection to go. The caller's empty ground is only the first candidate, because
// the hall's own window may lie over it.
void CheckClickSelectsTheTownHall(PlayThrough& play, const ScreenSpot& emptyGround)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<int> kinds = BuildingKinds(dump);
    ASSERT_FALSE(kinds.empty());
    ASSERT_EQ(TOWNHOUSE, kinds[0]) << "the first building is not the town hall";
    const std::vector<int> before = Numbers(dump, "PlayerTools:");
    ASSERT_GE(before.size(), 4u);
    ASSERT_EQ(0, before[1]) << "the area tool is still on";

    // The hall stands about the middle of the view: the first of a few spots there that
    // meets its walls or roof selects it.
    const float spots[][2] = { { 0.5f, 0.5f }, { 0.5f, 0.45f }, { 0.5f, 0.55f }, { 0.47f, 0.5f }, { 0.53f, 0.5f } };
    bool selected = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        // Selection 0 is the first building, asserted above to be the hall; -1 would be none.
        selected = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> t = Numbers(d, "PlayerTools:");
                return t.size() >= 4 && t[0] == 0;
            },
            Ceiling::SelectMs, &dump);
        if (selected) {
            break;
        }
    }
    ASSERT_TRUE(selected) << "no click in the middle of the view selected the town hall: " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"HallSelected.png")) << play.LastFailure();

    // The hall's window (the town overview, wide in the middle of the screen) opens with its
    // selection and may cover where the house stood: the click goes to the first of the
    // spots (the house's first, then spots away from the hall) that no window covers. A panel as large as the screen (the
    // pools of the status icons) is no window.
    const auto covered = [&](const GameStateDump& d, float x, float y, std::string* by) {
        // Tells whether a window lies over the point, its edges included, and appends the id of
        // each such panel to the text, so the loop does not stop at the first. At 1280 by 720 the
        // limit is 829440: a full-screen panel of 921600 is passed over, one of 900 by 600 counts
        // with 540000.
        bool any = false;
        for (const DumpedPanel& panel : d.Panels) {
            const bool over = x >= panel.X && x <= panel.X + panel.Width && y >= panel.Y && y <= panel.Y + panel.Height;
            if (over && panel.Width * panel.Height < 0.9f * w * h) {
                *by += " " + std::to_string(panel.Id);
                any = true;
            }
        }
        return any;
    };
    // Waits until the window is almost fully faded in, so that the panels tested below include it.
    // A failure is recorded, but the deselection is still tried.
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.PanelAlpha(PANEL_HALL_WINDOW) >= 0.99f; },
                                  Ceiling::PanelMs, &dump))
        << "the selected hall's window did not open: " << play.LastFailure();
    const float grounds[][2] = { { emptyGround.X, emptyGround.Y }, { w * 0.3f, h * 0.35f }, { w * 0.7f, h * 0.35f },
                                 { w * 0.08f, h * 0.45f }, { w * 0.08f, h * 0.6f },  { w * 0.5f, h * 0.15f },
                                 { w * 0.3f, h * 0.8f },   { w * 0.92f, h * 0.45f } };
    std::string shown;
    // Points into grounds, which outlives the loop, and stays null when every candidate is
    // covered.
    const float* ground = nullptr;
    for (const auto& spot : grounds) {
        std::string by;
        if (!covered(dump, spot[0], spot[1], &by)) {
            ground = spot;
            break;
        }
        // Collects the rejected spots and the panels over them, so that a failure shows why each
        // was passed over.
        shown += "\n  " + std::to_string((int)spot[0]) + ", " + std::to_string((int)spot[1]) + " under panels" + by;
    }
    ASSERT_NE(ground, nullptr) << "every spot of empty ground is under a window:" << shown;
    ASSERT_TRUE(play.MovePointerTo(ground[0], ground[1])) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(play.Click(ground[0], ground[1])) << play.LastFailure();
    // Kept in a variable so that the failure text can be completed before the expectation at the
    // end reports it.
    const bool deselected = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> t = Numbers(d, "PlayerTools:");
            return t.size() >= 4 && t[0] == -1;
        },
        Ceiling::SelectMs, &dump);
    if (!deselected) {
        std::string by;
        // Tests the clicked spot again with the newer dump, since a window may have moved over it
        // after the spot was chosen.
        covered(dump, ground[0], ground[1], &by);
        shown += "\n  clicked at " + std::to_string((int)ground[0]) + ", " + std::to_string((int)ground[1]) +
                 ", panels there now:" + (by.empty() ? std::string(" none") : by);
    }
    EXPECT_TRUE(deselected) << "a click on empty ground kept the hall selected:" << shown;
}
