/*
 * Checks of building work in a running game: each one drives the game with keys and clicks, then
 * judges the result from the numbered fields of state dumps and, for the house, from screenshots
 * too. CheckVillagersBuildTheHouse follows a house that is already placed, gathers in SiteWork
 * what every dump of the long wait showed, and ends by selecting the finished house and closing
 * its window. PlaceAndBuild does the placing itself, for one kind of building, and hands back the
 * spot that worked, the form of spot OpenBuildingWindow starts its clicks from. Spots are in the
 * units of the dump's GuiSize line, so work on a picture has to scale them to its pixels first.
 */
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThrough.h"
#include "PlayThroughStockBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Both building states are values of the second field of the dump's LastBuilding line.
const int BUILDING_DONE = 8;
const int BUILDING_UNDER_WAY = 7;              // builders at work, the stages growing
const int CoinKind = 0;                        // rows of the resources table
const int LumberKind = 1;
const int PANEL_HOUSE = 23;                    // a complete house's window
const int PANEL_BUILD_SUBMENU = 10;
const DWORD BuildMs = Ceiling::LoadMs;                  // the whole build at the fourth speed, slow frames

bool IsHouseKind(int kind)
{
    return (kind >= 0 && kind <= 4) || kind == 84;
}

// -2 means the dump has no PlayerTools line, which keeps it apart from the -1 the house check
// waits for when nothing is selected.
int SelectedIndex(const GameStateDump& dump)
{
    const std::vector<float> t = dump.Numbers("PlayerTools:");
    return t.empty() ? -2 : (int)t[0];
}


// What the wait saw of the site's work, dump by dump.
struct SiteWork {
    // Highest counts seen in a single dump. Workers come and go between dumps, so the last dump
    // alone could show none even though the work was done.
    int MostCarriers = 0, MostBuilders = 0, MostOnJobs = 0;
    bool UnderWay = false;
    std::map<int, std::pair<int, int>> Items;  // kind: most delivered, required
    std::optional<StockBookTally> Lumber;      // the lumber's book from the first dump read
    // Has to be given every dump of the wait, in order: the lumber's book is carried on from dump
    // to dump, and the peaks are only as good as the dumps looked at.
    void Read(const GameStateDump& d)
    {
        if (Lumber) {
            Lumber->Note(d);
        } else {
            // A book needs a dump to start from, so the first one read opens it, unless the caller
            // has already opened it from an earlier dump; then this one is noted like the rest.
            Lumber.emplace(LumberKind, d);
        }
        const std::vector<float> site = d.Numbers("Site:");
        if (site.size() >= 4) {
            MostCarriers = std::max(MostCarriers, (int)site[1]);
            MostBuilders = std::max(MostBuilders, (int)site[2]);
            // After four leading fields the Site line holds triples of kind, delivered and
            // required. With 10 fields the loop takes those at 4 and 7; a triple cut short at the
            // end is left out.
            for (size_t i = 4; i + 2 < site.size(); i += 3) {
                std::pair<int, int>& item = Items[(int)site[i]];
                // The delivered amount keeps its peak, while the required amount is taken from the
                // latest dump that lists the kind.
                item.first = std::max(item.first, (int)site[i + 1]);
                item.second = (int)site[i + 2];
            }
        }
        const std::vector<float> last = d.Numbers("LastBuilding:");
        UnderWay = UnderWay || (last.size() >= 2 && (int)last[1] == BUILDING_UNDER_WAY);
        const std::vector<float> jobs = d.Numbers("Jobs:");
        if (jobs.size() >= 2) {
            MostOnJobs = std::max(MostOnJobs, (int)(jobs[0] + jobs[1]));
        }
    }
};

// The changed pixels of the box between two pictures: their share and their centre.
struct Change {
    // Share is a part of the box from 0 to 1. X and Y are pixels of the whole picture, not of the
    // box, and stay 0 when nothing changed, so test Share before using them.
    float Share = 0.0f;
    float X = 0.0f, Y = 0.0f;
};

Change ChangeIn(const ScreenImage& a, const ScreenImage& b, int x0, int y0, int w, int h)
{
    Change c;
    c.Share = a.ChangedShare(b, x0, y0, w, h, 40);
    double sx = 0.0, sy = 0.0, n = 0.0;
    // The box may reach past the picture's edge when a site lies near it; the loops are cut to the
    // picture's size.
    for (int y = std::max(y0, 0); y < std::min(y0 + h, a.Height); y++) {
        for (int x = std::max(x0, 0); x < std::min(x0 + w, a.Width); x++) {
            // For a box of one pixel the share is either 0 or 1, so the 0.5 simply asks whether
            // this pixel changed, by the same threshold of 40 as the share above.
            if (a.ChangedShare(b, x, y, 1, 1, 40) > 0.5f) {
                sx += x;
                sy += y;
                n += 1.0;
            }
        }
    }
    if (n > 0.0) {
        c.X = (float)(sx / n);
        c.Y = (float)(sy / n);
    }
    return c;
}

// Whether every material the site lists has its whole amount delivered. Its coins are
// paid when it is placed, never carried: their line stays undelivered.
bool AllDelivered(const GameStateDump& dump)
{
    // Lumber at 4 of 4 with coins at 0 of 50 gives true; lumber at 3 of 4 gives false. A site that
    // lists nothing but coins, or nothing at all, also gives false, since no material was seen to
    // arrive.
    const std::vector<float> site = dump.Numbers("Site:");
    bool any = false;
    for (size_t i = 4; i + 2 < site.size(); i += 3) {
        if ((int)site[i] != CoinKind && (int)site[i + 2] > 0) {
            any = true;
            if ((int)site[i + 1] < (int)site[i + 2]) {
                return false;
            }
        }
    }
    return any;
}

}   // namespace

// Needs the house to be the newest building and the building tool to be off. beforePlacement may
// be null; then the stock is counted from the first dump here. *house is written only once a click
// has selected the house.
void CheckVillagersBuildTheHouse(PlayThrough& play, const ScreenSpot& placedAt, ScreenSpot* house,
                                 const GameStateDump* beforePlacement)
{
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    const std::vector<std::string> gui = first.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<float> buildings = first.Numbers("Buildings:");
    ASSERT_GE(buildings.size(), 2u) << "the state dump has no Buildings line";
    ASSERT_EQ(0, (int)buildings[1]) << "the building tool is still on";
    // The newest building is the last in the list, so its index is the count less one; the clicks
    // further down must select exactly this index.
    const int houseIndex = (int)buildings[0] - 1;
    const std::vector<float> site = first.Numbers("LastBuilding:");
    ASSERT_GE(site.size(), 6u) << "the state dump has no LastBuilding line";
    ASSERT_TRUE(IsHouseKind((int)site[0])) << "the newest building is of kind " << site[0] << ", not a house";
    ASSERT_NE(BUILDING_DONE, (int)site[1]) << "the house stands complete before anyone built it";
    const float startLumber = StockOf(beforePlacement ? *beforePlacement : first, LumberKind);
    ASSERT_GE(startLumber, 0.0f) << "no stock line in the state dump";
    // The carriers are seen only while materials are missing. Where the town's time stood
    // still during the placement they all are; where it ran they may be in already.
    const bool broughtBefore = AllDelivered(first);
    std::string siteCells;
    for (const std::string& cell : first.Fields("Site:")) {
        siteCells += " " + cell;
    }
    printf("[ house ] the site as the wait starts:%s\n", siteCells.c_str());
    // Materials already complete are accepted only with a dump from before the placement, because
    // only then can the lumber's book still show them leaving the stock.
    ASSERT_TRUE(!broughtBefore || beforePlacement)
        << "the site had all its materials before the town's time ran";
    if (broughtBefore) {
        printf("[ house ] the site's materials were brought while it was placed; lumber %.2f before, %.2f now\n",
               startLumber, StockOf(first, LumberKind));
    }

    // The site as placed, before the villagers come: the first picture of the pair.
    ScreenImage before;
    ASSERT_TRUE(play.ScreenshotImage(L"SiteBeforeWork.png", &before)) << play.LastFailure();
    // Picture pixels per GUI unit; the two sizes need not be the same.
    const float sx = (float)before.Width / w, sy = (float)before.Height / h;

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    SiteWork work;
    // This must come before the first Read, which would otherwise open the book at a dump where
    // lumber may already have left the stock.
    if (beforePlacement) {
        work.Lumber.emplace(LumberKind, *beforePlacement);   // the book from before the placement on
    }
    work.Read(first);
    GameStateDump built;
    const bool complete = play.WaitForState(
        [&](const GameStateDump& d) {
            // The condition also does the recording: each dump the wait tests is read into the
            // tally before it is judged, so the finishing dump is counted as well.
            work.Read(d);
            const std::vector<float> last = d.Numbers("LastBuilding:");
            return last.size() >= 6 && (int)last[1] == BUILDING_DONE && (int)last[5] == 1;
        },
        BuildMs, &built);
    // Pressed before the result is asserted, so the game's speed is set back even when the house
    // was not finished in time.
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    if (!broughtBefore) {
        EXPECT_GT(work.MostCarriers, 0) << "no carrier was sent with the site's materials";
    }
    EXPECT_GT(work.MostBuilders, 0) << "no builder came to the site";
    EXPECT_GT(work.MostOnJobs, 0) << "no villager was sent to the site's work";
    ASSERT_FALSE(work.Items.empty()) << "the site listed no materials";
    bool delivered = false;
    for (const auto& item : work.Items) {
        // One material with a real requirement met is enough here, because the coins' line never
        // fills up; lumber is held to its full amount separately.
        delivered = delivered || (item.second.second > 0 && item.second.first >= item.second.second);
        if (item.first == LumberKind) {
            EXPECT_GE(item.second.first, item.second.second) << "the site's lumber was not all delivered";
        }
    }
    EXPECT_TRUE(delivered) << "no material of the site was delivered in full";
    ASSERT_TRUE(complete) << "the house was not built: " << play.LastFailure();
    const std::vector<float> done = built.Numbers("Site:");
    ASSERT_GE(done.size(), 1u) << "the state dump has no Site line";
    EXPECT_FLOAT_EQ(1.0f, done[0]) << "a complete house has its whole build progress";
    EXPECT_EQ(houseIndex + 1, (int)built.Numbers("Buildings:")[0]) << "the build added or took buildings";
    const auto lumber = work.Items.find(LumberKind);
    if (lumber != work.Items.end()) {
        // The stock's book, not its level: what else the town takes in meanwhile (a pile
        // carried home) would hide the site's lumber in the level alone.
        const float required = (float)lumber->second.second;
        printf("[ house ] lumber %.2f before, %.2f built; the book: %.2f in, %.2f out\n", startLumber,
               StockOf(built, LumberKind), work.Lumber->In(), work.Lumber->Out());
        EXPECT_GE(work.Lumber->Out(), required - 0.01f) << "the house's lumber did not come out of the stock";
        // An upper limit, not an equality, as the town may spend lumber elsewhere too. From 20 at
        // the start, with 6 required and 3 taken in, at most 17 may be left, while the book must
        // show at least 6 going out.
        EXPECT_LE(StockOf(built, LumberKind), startLumber - required + work.Lumber->In() + 0.01f)
            << "the stock's lumber does not match its book";
    }

    // The pair: where the site was placed the house is drawn now, while the open grass far
    // from the town is as it was.
    ScreenImage after;
    ASSERT_TRUE(play.ScreenshotImage(L"HouseBuilt.png", &after)) << play.LastFailure();
    // The box is centred on the spot sideways but reaches further up than down, since a house
    // rises above its ground point. In a 1000 by 800 GUI at scale 1, a spot at (500, 400) gives a
    // box from about (440, 320), 120 wide and 112 high.
    const int bx = (int)((placedAt.X - w * 0.06f) * sx), by = (int)((placedAt.Y - h * 0.1f) * sy);
    const int bw = (int)(w * 0.12f * sx), bh = (int)(h * 0.14f * sy);
    const Change atSite = ChangeIn(before, after, bx, by, bw, bh);
    const float farGrass = before.ChangedShare(after, (int)(w * 0.05f * sx), (int)(h * 0.1f * sy), bw, bh, 40);
    printf("[ house ] changed about the site %.4f, on the far grass %.4f\n", atSite.Share, farGrass);
    EXPECT_GT(atSite.Share, 0.05f) << "the finished house is not seen where its site was placed";
    // Tells a new house from a change of the whole view, such as its light. A site share of 0.30
    // passes against 0.02 on the grass (limit 0.08) but fails against 0.10 (limit 0.40).
    EXPECT_GT(atSite.Share, 4.0f * farGrass) << "the whole view changed as much as the site (" << farGrass << ")";

    // A click on the house selects it and opens its window: first where the pictures
    // changed most, then about the spot that placed it.
    std::vector<ScreenSpot> spots;
    // The share check above lets the test go on when it fails, so nothing may have changed here;
    // the centre would then be (0, 0), a click in the picture's corner.
    if (atSite.Share > 0.0f) {
        spots.push_back({ atSite.X / sx, atSite.Y / sy });
    }
    spots.push_back({ placedAt.X, placedAt.Y - h * 0.03f });
    spots.push_back({ placedAt.X, placedAt.Y });
    spots.push_back({ placedAt.X, placedAt.Y - h * 0.06f });
    bool selected = false;
    GameStateDump dump;
    for (const ScreenSpot& spot : spots) {
        ASSERT_TRUE(play.MovePointerTo(spot.X, spot.Y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(spot.X, spot.Y)) << play.LastFailure();
        selected = play.WaitForState([&](const GameStateDump& d) { return SelectedIndex(d) == houseIndex; }, Ceiling::SelectMs, &dump);
        if (selected) {
            *house = spot;
            break;
        }
    }
    ASSERT_TRUE(selected) << "no click on the built house selected it; selected " << SelectedIndex(dump);
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_HOUSE); }, Ceiling::PanelMs, &dump))
        << "the selected house's window did not open";
    EXPECT_TRUE(play.Screenshot(L"HouseSelected.png")) << play.LastFailure();

    // The back key closes its window, as a player does, and lets the house go. The build
    // menu's house list may still be open from the placement: the key closes that first.
    for (int press = 0; press < 3 && dump.IsPanelVisible(PANEL_HOUSE); press++) {
        // Noted before the press, so the wait can tell a list this press closed from one that was
        // not open. With both open, the first press may close the list and the next the window.
        const bool submenu = dump.IsPanelVisible(PANEL_BUILD_SUBMENU);
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(
            [submenu](const GameStateDump& d) {
                return !d.IsPanelVisible(PANEL_HOUSE) || (submenu && !d.IsPanelVisible(PANEL_BUILD_SUBMENU));
            },
            Ceiling::PanelMs, &dump))
            << "the back key closed neither the house list nor the house's window: " << play.LastFailure();
    }
    EXPECT_FALSE(dump.IsPanelVisible(PANEL_HOUSE)) << "the back key did not close the house's window";
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return SelectedIndex(d) == -1; }, Ceiling::PanelMs, &dump))
        << "closing its window kept the house selected: " << SelectedIndex(dump);
}

// startTool must leave the building tool on the given kind. *placedAt is set once a click has
// placed the building, and *built is the dump passed to the wait for its completion.
void PlaceAndBuild(PlayThrough& play, const std::function<bool(PlayThrough&)>& startTool, int kind,
                   ScreenSpot* placedAt, GameStateDump* built)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<float> buildings = dump.Numbers("Buildings:");
    ASSERT_GE(buildings.size(), 2u) << "the state dump has no Buildings line";
    const int countBefore = (int)buildings[0];

    ASSERT_TRUE(startTool(play)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<float> b = d.Numbers("Buildings:");
            return b.size() >= 3 && (int)b[1] == 1 && (int)b[2] == kind;
        },
        Ceiling::CommandMs, &dump))
        << "the build menu did not start the building tool on kind " << kind << ": " << play.LastFailure();
    // Shares of the GUI's size, tried in turn because the ground at one spot may refuse the
    // building. In a 1000 by 800 GUI the first is (620, 496).
    const float spots[][2] = { { 0.62f, 0.62f }, { 0.38f, 0.62f }, { 0.62f, 0.38f }, { 0.38f, 0.38f }, { 0.7f, 0.5f } };
    bool placed = false;
    for (const auto& spot : spots) {
        const ScreenSpot at = { w * spot[0], h * spot[1] };
        ASSERT_TRUE(play.MovePointerTo(at.X, at.Y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(at.X, at.Y)) << play.LastFailure();
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> b = d.Numbers("Buildings:");
                // One more building than before is the proof of a placement; the loop stops there,
                // so no second one is placed.
                return !b.empty() && (int)b[0] == countBefore + 1;
            },
            Ceiling::ReactMs, &dump);
        if (placed) {
            *placedAt = at;
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the building of kind " << kind << ": " << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();   // the tool away

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    const bool done = play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<float> last = d.Numbers("LastBuilding:");
            // Looks at the newest building only, so nothing else may be placed while this wait
            // runs.
            return last.size() >= 2 && (int)last[0] == kind && (int)last[1] == BUILDING_DONE;
        },
        BuildMs, built);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(done) << "the building of kind " << kind << " was not built: " << play.LastFailure();
}

// Returns at the first click that shows the panel, with *clickedAt set to that spot. Otherwise it
// ends in a fatal failure, which only leaves this function: a caller has to check for it before
// using the spot.
void OpenBuildingWindow(PlayThrough& play, const ScreenSpot& placedAt, int panel, ScreenSpot* clickedAt,
                        GameStateDump* shown)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float h = (float)atof(gui[2].c_str());
    // Shares of the GUI's height, negative being up the screen: at a height of 800 the clicks fall
    // 24 above the spot, on it, 48 above and 16 below.
    for (const float up : { -0.03f, 0.0f, -0.06f, 0.02f }) {
        const ScreenSpot at = { placedAt.X, placedAt.Y + h * up };
        ASSERT_TRUE(play.MovePointerTo(at.X, at.Y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(at.X, at.Y)) << play.LastFailure();
        if (play.WaitForState([&](const GameStateDump& d) { return d.IsPanelVisible(panel); }, Ceiling::SelectMs, shown)) {
            *clickedAt = at;
            return;
        }
    }
    FAIL() << "no click on the building opened its window (panel " << panel << "): " << play.LastFailure();
}
