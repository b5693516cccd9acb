#include "PlayThroughProductionChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughStockBook.h"
#include "PlayThroughWorkshopChecks.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int BUILDING_DONE = 8;
const int BUILDING_UNDER_WAY = 7;              // builders at work, the stages growing
const int PRODUCTION_CATEGORY = 2;             // the build-menu table's number of the production category
const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_PRODUCTION_BUILDING = 18;      // a complete work building's window
const DWORD PlaceMs = Ceiling::CommandMs;
const DWORD BuildMs = Ceiling::LoadMs;                  // carriers, builders and the stages at the fourth speed
const DWORD StaffMs = Ceiling::StartUpMs;                  // the distribution, then the walk of the workers
const DWORD ProduceMs = Ceiling::ProduceMs;                // production weeks and the worker's walk with them to the stock

// The rows of a table file of the data tree, each split at its tabs; the count line and
// the column names left out.
std::vector<std::vector<std::string>> TableRows(const std::wstring& file)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream text(ReadFileBytes(file));
    std::string line;
    for (int n = 0; std::getline(text, line); n++) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (n < 2 || line.empty()) {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream cellText(line);
        std::string cell;
        while (std::getline(cellText, cell, '\t')) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

// The row number of the key in a table file; -1 when it is not there.
int RowOfKey(const std::wstring& file, const std::string& key)
{
    for (const std::vector<std::string>& cells : TableRows(file)) {
        if (cells.size() >= 2 && cells[1] == key) {
            return atoi(cells[0].c_str());
        }
    }
    return -1;
}

// The newest building's "LastBuilding:" kind, state, stage and shown flag.
struct Newest {
    int Kind = -1, State = -1, Stage = -1, Shown = -1;
    explicit Newest(const GameStateDump& d)
    {
        const std::vector<float> last = d.Numbers("LastBuilding:");
        if (last.size() >= 6) {
            Kind = (int)last[0];
            State = (int)last[1];
            Stage = (int)last[2];
            Shown = (int)last[5];
        }
    }
};

// The newest building's "Workplace:" line: workers, worker target, allotted workers,
// profession, its headcount, adults without a trade, input and output held.
struct Workplace {
    int Workers = -1, Wanted = -1, Allotted = -1, Profession = -1, Headcount = -1, Free = -1;
    float Input = 0.0f, Output = 0.0f;
    explicit Workplace(const GameStateDump& d)
    {
        const std::vector<float> w = d.Numbers("Workplace:");
        if (w.size() >= 8) {
            Workers = (int)w[0];
            Wanted = (int)w[1];
            Allotted = (int)w[2];
            Profession = (int)w[3];
            Headcount = (int)w[4];
            Free = (int)w[5];
            Input = w[6];
            Output = w[7];
        }
    }
};

// The newest building's lines of a dump, for a failure's message.
std::string Described(const GameStateDump& d)
{
    std::string text;
    for (const char* key : { "LastBuilding:", "Site:", "Workplace:", "Jobs:" }) {
        for (const std::string& field : d.Fields(key)) {
            text += field + " ";
        }
        text += "| ";
    }
    return text;
}

// The lumber the site has been brought so far ("Site:" items: kind, delivered, required).
int SiteDelivered(const GameStateDump& d, int resourceKind)
{
    const std::vector<float> s = d.Numbers("Site:");
    for (size_t i = 4; i + 2 < s.size(); i += 3) {
        if ((int)s[i] == resourceKind) {
            return (int)s[i + 1];
        }
    }
    return 0;
}

// One press of the trade's plus or minus button in the woodshed's open window, waited for
// until the trade's headcount moved by one. The adult taken comes from those without a
// trade in the same step, so in the dumps either side of a plus press the two counts move
// together.
void PressTradeButton(PlayThrough& play, const char* button, int by, GameStateDump* dump)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const Workplace was(before);
    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, button, Ceiling::MoveMs))
        << "the trade's " << button << " stayed disabled: " << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Workplace(d).Headcount != was.Headcount; }, Ceiling::PanelMs,
                                  dump))
        << "a press of " << button << " did not move the trade's headcount: " << play.LastFailure();
    const Workplace now(*dump);
    EXPECT_EQ(was.Headcount + by, now.Headcount) << button;
    // Given back, the villager is free again in the same step; but the running town's other
    // trades may take a free adult in that step too, so the free count is held to the press
    // only when the trade takes one.
    if (by > 0) {
        EXPECT_EQ(was.Free - by, now.Free) << "the trade's villager did not come from the adults without one (" << button << ")";
    }
}

// The window's close button, which lets the building go as well.
void CloseTheWindow(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_PRODUCTION_BUILDING, "BTN_CLOSE")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> t = d.Numbers("PlayerTools:");
            return !d.IsPanelVisible(PANEL_PRODUCTION_BUILDING) && !t.empty() && (int)t[0] == -1;
        },
        Ceiling::PanelMs, &dump))
        << "the close button left the woodshed's window open or the woodshed selected: " << play.LastFailure();
}

// The site box about a screen spot, in picture pixels.
struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
};

}   // namespace

int TableRowOfKey(const std::wstring& file, const std::string& key)
{
    return RowOfKey(file, key);
}

int SubmenuEntryOf(const std::string& key, int category)
{
    int entry = 0;
    for (const std::vector<std::string>& cells : TableRows(L"Data\\Base\\BuildMenu.mvds")) {
        if (cells.size() < 4 || atoi(cells[3].c_str()) != category) {
            continue;
        }
        if (cells[1] == key) {
            return entry;
        }
        entry++;
    }
    return -1;
}

void CheckWoodshedBuiltAndProducing(PlayThrough& play, const ScreenSpot& keepFree, ScreenSpot* windowAt)
{
    const int kind = RowOfKey(L"Data\\Base\\Buildings.mvds", "Woodshed");
    const int entry = SubmenuEntryOf("Woodshed", PRODUCTION_CATEGORY);
    const int lumberKind = RowOfKey(L"Data\\Base\\Resources.mvds", "Lumber");
    const int firewoodKind = RowOfKey(L"Data\\Base\\Resources.mvds", "Firewood");
    ASSERT_GE(kind, 0) << "the building table has no woodshed";
    ASSERT_GE(entry, 0) << "the production category lists no woodshed";
    ASSERT_GE(lumberKind, 0);
    ASSERT_GE(firewoodKind, 0);

    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<float> buildings = dump.Numbers("Buildings:");
    ASSERT_GE(buildings.size(), 2u) << "the state dump has no Buildings line";
    ASSERT_EQ(0, (int)buildings[1]) << "the building tool is still on";
    const int countBefore = (int)buildings[0];
    const float cameraX = dump.TargetX, cameraZ = dump.TargetZ;
    // The town's woodcutters bring lumber in while the site's carriers take its own, so the
    // stock's quantity may never fall: the stock's book, which counts both, shows the lumber
    // going out. The most the site had delivered is seen on the way.
    StockBookTally siteBook(lumberKind, dump);
    int siteLumber = 0;
    const auto noteLumber = [&](const GameStateDump& d) {
        siteBook.Note(d);
        siteLumber = std::max(siteLumber, SiteDelivered(d, lumberKind));
    };

    // The production category's woodshed entry starts the building tool on its row.
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_PRODUCTION")) << play.LastFailure();
    const std::string button = "BTN_BUILDING_" + std::to_string(entry);
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, button); },
        Ceiling::PanelMs, &dump))
        << "the production sub-menu did not open with " << button << ": " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, button)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<float> b = d.Numbers("Buildings:");
            return b.size() >= 3 && (int)b[1] == 1 && (int)b[2] == kind;
        },
        PlaceMs, &dump))
        << "the woodshed's entry did not start the building tool on row " << kind << ": " << play.LastFailure();

    // A click on free ground, away from the spot kept free and from the hall in the middle.
    const float spots[][2] = { { 0.7f, 0.6f }, { 0.7f, 0.4f }, { 0.3f, 0.4f }, { 0.3f, 0.6f }, { 0.6f, 0.75f }, { 0.4f, 0.25f } };
    ScreenSpot at;
    bool placed = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        if (fabsf(x - keepFree.X) < w * 0.15f && fabsf(y - keepFree.Y) < h * 0.2f) {
            continue;
        }
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> b = d.Numbers("Buildings:");
                return !b.empty() && (int)b[0] == countBefore + 1;
            },
            Ceiling::ReactMs, &dump);
        if (placed) {
            at = { x, y };
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the woodshed: " << play.LastFailure();
    const Newest site(dump);
    ASSERT_EQ(kind, site.Kind) << "the newest building is not the woodshed";
    ASSERT_NE(BUILDING_DONE, site.State) << "the woodshed stands complete before anyone built it";
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> b = d.Numbers("Buildings:");
            return b.size() >= 2 && (int)b[1] == 0;
        },
        Ceiling::ReactMs, &dump))
        << "a right click did not put the building tool away: " << play.LastFailure();
    const float lumberAtPlacing = StockOf(dump, lumberKind);
    ASSERT_GE(lumberAtPlacing, 0.0f) << "no stock line in the state dump";
    noteLumber(dump);

    // The pictures' box about the site and a box of grass far from the town.
    ScreenImage before;
    ASSERT_TRUE(play.ScreenshotImage(L"WoodshedSite.png", &before)) << play.LastFailure();
    const float sx = (float)before.Width / w, sy = (float)before.Height / h;
    const Box siteBox = { (int)((at.X - w * 0.06f) * sx), (int)((at.Y - h * 0.1f) * sy), (int)(w * 0.12f * sx),
                          (int)(h * 0.14f * sy) };
    const Box grassBox = { (int)(w * 0.05f * sx), (int)(h * 0.1f * sy), siteBox.W, siteBox.H };
    const auto changes = [&](const ScreenImage& a, const ScreenImage& b, float* grass) {
        *grass = a.ChangedShare(b, grassBox.X, grassBox.Y, grassBox.W, grassBox.H, 40);
        return a.ChangedShare(b, siteBox.X, siteBox.Y, siteBox.W, siteBox.H, 40);
    };

    // The fourth speed until the builders are sent, then the first while they walk to the
    // site and build: its first stage lasts a game day, which at the third speed is over
    // before the picture is taken.
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    // Carriers are seen in a dump only while they walk; at this speed they may come and go
    // between two dumps, so what they brought (the site's delivered materials) counts too.
    int mostCarriers = 0, mostDelivered = 0;
    const bool builders = play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<float> s = d.Numbers("Site:");
            if (s.size() >= 3) {
                mostCarriers = std::max(mostCarriers, (int)s[1]);
            }
            int delivered = 0;
            for (size_t i = 5; i < s.size(); i += 3) {
                delivered += (int)s[i];
            }
            mostDelivered = std::max(mostDelivered, delivered);
            noteLumber(d);
            return Newest(d).State >= BUILDING_UNDER_WAY || (s.size() >= 3 && (int)s[2] > 0);
        },
        BuildMs, &dump);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(builders) << "no builder came to the woodshed's site: " << play.LastFailure() << "; " << Described(dump);
    EXPECT_TRUE(mostCarriers > 0 || mostDelivered > 0)
        << "no carrier brought the site's materials (none seen, none delivered)";
    GameStateDump middle;
    const bool staged = play.WaitForState(
        [&](const GameStateDump& d) {
            noteLumber(d);
            const Newest n(d);
            return n.State != BUILDING_UNDER_WAY ? n.State == BUILDING_DONE : n.Shown == 1;
        },
        BuildMs, &middle);
    // The pause key holds the stage while it is pictured: on slow frames a stage's day can
    // pass during the picture.
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();
    ASSERT_TRUE(staged) << "the woodshed's first stage was not shown: " << play.LastFailure() << "; " << Described(middle);
    ASSERT_TRUE(WaitForTheTownsTimeToStand(play, &middle)) << "the pause key did not stop the town's time: " << play.LastFailure();
    const Newest stageBefore(middle);
    ASSERT_EQ(BUILDING_UNDER_WAY, stageBefore.State) << "the woodshed was complete before a stage of it was seen";
    ScreenImage underWay;
    ASSERT_TRUE(play.ScreenshotImage(L"WoodshedUnderWay.png", &underWay)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&middle)) << play.LastFailure();
    const Newest stageAfter(middle);
    EXPECT_EQ(BUILDING_UNDER_WAY, stageAfter.State) << "the picture under way may show the finished woodshed";
    EXPECT_EQ(stageBefore.Stage, stageAfter.Stage) << "the stage changed while it was pictured";
    EXPECT_EQ(1, stageAfter.Shown) << "the stage's model is not shown";
    const std::vector<float> progress = middle.Numbers("Site:");
    ASSERT_GE(progress.size(), 1u);
    EXPECT_LT(progress[0], 1.0f) << "a site under way has not its whole build progress";

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    GameStateDump built;
    const bool complete = play.WaitForState(
        [&](const GameStateDump& d) {
            noteLumber(d);
            const Newest n(d);
            return n.State == BUILDING_DONE && n.Shown == 1;
        },
        BuildMs, &built);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(complete) << "the woodshed was not built: " << play.LastFailure() << "; " << Described(built);
    ScreenImage after;
    ASSERT_TRUE(play.ScreenshotImage(L"WoodshedBuilt.png", &after)) << play.LastFailure();
    printf("[ woodshed ] lumber %.2f when placed, %.2f when built; the book's lumber out meanwhile %.2f, in %.2f; "
           "the site was brought %d\n",
           lumberAtPlacing, StockOf(built, lumberKind), siteBook.Out(), siteBook.In(), siteLumber);
    EXPECT_GT(siteLumber, 0) << "no lumber was brought to the woodshed's site";
    EXPECT_GE(siteBook.Out(), (float)siteLumber) << "the site's lumber did not come out of the stock";

    // Three pictures, two steps: the stage's model rose on the bare site, then the
    // finished woodshed took its place.
    float grassToStage = 0.0f, grassToBuilt = 0.0f;
    const float toStage = changes(before, underWay, &grassToStage);
    const float toBuilt = changes(underWay, after, &grassToBuilt);
    printf("[ woodshed ] stage %d: changed about the site %.4f (far grass %.4f), then to the finished one %.4f (%.4f)\n",
           stageBefore.Stage, toStage, grassToStage, toBuilt, grassToBuilt);
    EXPECT_GT(toStage, 0.05f) << "no stage model is seen where the woodshed's site was placed";
    EXPECT_GT(toStage, 4.0f * grassToStage) << "the whole view changed as much as the site";
    EXPECT_GT(toBuilt, 0.05f) << "the finished woodshed looks as its stage did";
    EXPECT_GT(toBuilt, 4.0f * grassToBuilt) << "the whole view changed as much as the site";

    // Its window: a click on it, about where it was placed.
    const int index = (int)built.Numbers("Buildings:")[0] - 1;
    const ScreenSpot clicks[] = { { at.X, at.Y - h * 0.03f }, { at.X, at.Y }, { at.X, at.Y - h * 0.06f }, { at.X, at.Y + h * 0.02f } };
    bool selected = false;
    ScreenSpot selectedAt;
    for (const ScreenSpot& spot : clicks) {
        ASSERT_TRUE(play.MovePointerTo(spot.X, spot.Y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(spot.X, spot.Y)) << play.LastFailure();
        selected = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> t = d.Numbers("PlayerTools:");
                return !t.empty() && (int)t[0] == index && d.IsPanelVisible(PANEL_PRODUCTION_BUILDING);
            },
            Ceiling::SelectMs, &dump);
        if (selected) {
            selectedAt = spot;
            break;
        }
    }
    ASSERT_TRUE(selected) << "no click on the woodshed opened its window: " << play.LastFailure();
    if (windowAt) {
        *windowAt = selectedAt;
    }
    const Workplace unstaffed(dump);
    ASSERT_GE(unstaffed.Profession, 1) << "the woodshed names no trade";
    ASSERT_GT(unstaffed.Free, 0) << "no adult without a trade to give the woodshed's";
    EXPECT_EQ(0, unstaffed.Workers) << "workers came before anyone took the trade";

    // The trade's plus button, pressed while it is enabled: one adult each time, up to the
    // job places the woodshed opened.
    int presses = 0;
    for (; presses < 4; presses++) {
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
        const DumpedControl* plus = dump.FindControl(PANEL_PRODUCTION_BUILDING, "BTN_LIMIT_PLUS");
        ASSERT_NE(plus, nullptr) << "the woodshed's window has no trade button";
        if (plus->State == "disabled" && presses > 0) {
            break;
        }
        ASSERT_NO_FATAL_FAILURE(PressTradeButton(play, "BTN_LIMIT_PLUS", 1, &dump));
    }
    const Workplace trade(dump);
    EXPECT_EQ(unstaffed.Headcount + presses, trade.Headcount);
    EXPECT_TRUE(play.Screenshot(L"WoodshedWindow.png")) << play.LastFailure();
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow(play));

    // The town runs: the workers come, lumber is fetched in, firewood carried out. The
    // houses burn firewood meanwhile, so the stock's growth is a rise between two dumps: the
    // worker's load arriving.
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    // The woodshed's lumber is fetched from the stock by its workers from the time it stands
    // (the window's presses let the town run): its book from then on.
    StockBookTally workBook(lumberKind, built);
    GameStateDump start;
    ASSERT_TRUE(play.Dump(&start)) << play.LastFailure();
    workBook.Note(start);
    const float firewoodStart = StockOf(start, firewoodKind), lumberStart = StockOf(start, lumberKind);
    int mostWorkers = 0;
    float mostInput = 0.0f, mostOutput = 0.0f, firewoodLeast = firewoodStart, lumberLeast = lumberStart;
    float biggestRise = 0.0f, lastFirewood = firewoodStart;
    GameStateDump now;
    const bool produced = play.WaitForState(
        [&](const GameStateDump& d) {
            const Workplace wp(d);
            mostWorkers = std::max(mostWorkers, wp.Workers);
            mostInput = std::max(mostInput, wp.Input);
            mostOutput = std::max(mostOutput, wp.Output);
            const float firewood = StockOf(d, firewoodKind), lumber = StockOf(d, lumberKind);
            firewoodLeast = std::min(firewoodLeast, firewood);
            lumberLeast = std::min(lumberLeast, lumber);
            biggestRise = std::max(biggestRise, firewood - lastFirewood);
            lastFirewood = firewood;
            workBook.Note(d);
            return mostOutput > 0.0f && biggestRise >= 1.0f;
        },
        ProduceMs, &now);
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    printf("[ woodshed ] workers %d, input held up to %.2f, output up to %.2f; stock firewood %.2f -> %.2f (least %.2f, "
           "biggest rise %.2f), lumber %.2f when built, %.2f -> %.2f (least %.2f; the book's out since built %.2f; "
           "input %.2f when built)\n",
           mostWorkers, mostInput, mostOutput, firewoodStart, StockOf(now, firewoodKind), firewoodLeast, biggestRise,
           StockOf(built, lumberKind), lumberStart, StockOf(now, lumberKind), lumberLeast, workBook.Out(),
           Workplace(built).Input);
    EXPECT_GE(mostWorkers, 1) << "no worker came to the woodshed";
    EXPECT_GT(mostInput, 0.0f) << "no lumber was brought into the woodshed";
    // What the woodshed's input gained over what it held when it stood (the site's leftover)
    // was fetched out of the stock: since it stands, or before, for its site beyond what the
    // site was brought (its leftover, which may reach the input after the dump that saw it
    // stand: runs saw 9 out, 8 brought, and the input 1 when built or 1 above the book since).
    const float inputWhenBuilt = Workplace(built).Input;
    const float siteErrandsLeft = std::max(0.0f, siteBook.Out() - (float)siteLumber);
    EXPECT_GT(workBook.Out(), 0.0f) << "the woodshed's lumber did not come out of the stock";
    EXPECT_GE(workBook.Out() + siteErrandsLeft + 0.01f, mostInput - inputWhenBuilt)
        << "the woodshed's input gained more lumber than went out of the stock (it held " << inputWhenBuilt
        << " when built; out since it stands " << workBook.Out() << ", fetched for the site but not brought " << siteErrandsLeft << ")";
    EXPECT_GT(mostOutput, 0.0f) << "the woodshed made no firewood";
    ASSERT_TRUE(produced) << "the woodshed's firewood never reached the stock: " << play.LastFailure() << "; " << Described(now);
    EXPECT_GT(StockOf(now, firewoodKind), firewoodLeast) << "the stock's firewood did not grow";
    EXPECT_TRUE(play.Screenshot(L"WoodshedWorking.png")) << play.LastFailure();

    // The trade given back in its window: the minus button until the headcount is the one
    // before, and the workers leave, so that the woodshed uses no more of the town's lumber.
    ASSERT_TRUE(play.MovePointerTo(selectedAt.X, selectedAt.Y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(play.Click(selectedAt.X, selectedAt.Y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_PRODUCTION_BUILDING); }, Ceiling::PanelMs, &dump))
        << "the woodshed's window did not open again: " << play.LastFailure();
    const Workplace staffed(dump);
    const int given = staffed.Headcount - unstaffed.Headcount;
    for (int left = given; left > 0; left--) {
        ASSERT_NO_FATAL_FAILURE(PressTradeButton(play, "BTN_LIMIT_MINUS", -1, &dump));
    }
    EXPECT_EQ(unstaffed.Headcount, Workplace(dump).Headcount) << "the trade was not given back whole";
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow(play));
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    const bool left = play.WaitForState([](const GameStateDump& d) { return Workplace(d).Workers == 0; }, StaffMs, &dump);
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    EXPECT_TRUE(left) << "the workers stayed at the woodshed without their trade: " << play.LastFailure() << "; " << Described(dump);
    // The checks after this one look from where the camera was.
    EXPECT_NEAR(cameraX, dump.TargetX, 0.5f) << "the woodshed's check moved the camera";
    EXPECT_NEAR(cameraZ, dump.TargetZ, 0.5f) << "the woodshed's check moved the camera";
}

void CheckJobBoardStaffsTheNewestWorkplace(PlayThrough& play)
{
    const int PANEL_JOB_BOARD = 14;
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const Workplace before(dump);
    ASSERT_GE(before.Profession, 1) << "the newest building names no trade: " << Described(dump);
    ASSERT_GT(before.Free, 0) << "no adult without a trade for the board to give: " << Described(dump);
    ASSERT_EQ(0, before.Workers) << "the workplace is staffed already: " << Described(dump);

    // The board's key opens it; its row of the workplace's trade shows the trade's target.
    ASSERT_TRUE(play.PressKey("j")) << play.LastFailure();
    const std::string target = "EDB_WORKER_QUANT_" + std::to_string(before.Profession);
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return d.IsPanelVisible(PANEL_JOB_BOARD) && d.FindControl(PANEL_JOB_BOARD, target); },
                                  Ceiling::PanelMs, &dump))
        << "the job board's key did not open it with the row " << target << ": " << play.LastFailure();
    EXPECT_EQ(std::to_string(before.Headcount), dump.FindControl(PANEL_JOB_BOARD, target)->Text)
        << "the board's target of the trade is not the town's";

    // Its plus button moves one adult from those without a trade to the trade's target.
    const std::string plus = "BTN_PROFESSION_INC_" + std::to_string(before.Profession);
    ASSERT_TRUE(play.ClickControl(PANEL_JOB_BOARD, plus, Ceiling::MoveMs)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return Workplace(d).Headcount == before.Headcount + 1; },
                                  Ceiling::PanelMs, &dump))
        << "the board's " << plus << " did not raise the trade's target: " << play.LastFailure() << "; " << Described(dump);
    EXPECT_EQ(before.Free - 1, Workplace(dump).Free) << "the trade's adult did not come from those without one";
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* shown = d.FindControl(PANEL_JOB_BOARD, target);
            return shown && shown->Text == std::to_string(before.Headcount + 1);
        },
        Ceiling::PanelMs, &dump))
        << "the board does not show the raised target: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_JOB_BOARD, "BTN_CLOSE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_JOB_BOARD); }, Ceiling::PanelMs, &dump))
        << "the board's close button left it open: " << play.LastFailure();

    // The town runs: a villager takes the job and comes to the workplace.
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    const bool staffed = play.WaitForState([](const GameStateDump& d) { return Workplace(d).Workers >= 1; }, StaffMs, &dump);
    EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
    EXPECT_TRUE(staffed) << "no villager took the job the board gave: " << play.LastFailure() << "; " << Described(dump);
}

namespace {

// The calendar's days since the start; -1 without the line.
int DaysOf(const GameStateDump& d)
{
    const std::vector<float> c = d.Numbers("Calendar:");
    return c.size() > 5 ? (int)c[5] : -1;
}

// What the woodshed made since a dump: its output's growth plus the firewood its carriers
// took into the stock (the stock's book: the houses burn firewood meanwhile).
struct MadeSince {
    float Output = 0.0f;
    StockBookTally Book;
    MadeSince(int firewoodKind, const GameStateDump& from) : Output(Workplace(from).Output), Book(firewoodKind, from) {}
    float Note(const GameStateDump& d)
    {
        Book.Note(d);
        return Workplace(d).Output - Output + Book.In();
    }
};

}   // namespace

void CheckWoodshedStopsAndResumes(PlayThrough& play, const ScreenSpot& woodshedAt)
{
    const int kind = RowOfKey(L"Data\\Base\\Buildings.mvds", "Woodshed");
    const int firewoodKind = RowOfKey(L"Data\\Base\\Resources.mvds", "Firewood");
    ASSERT_GE(kind, 0) << "the building table has no woodshed";
    ASSERT_GE(firewoodKind, 0);
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    ASSERT_EQ(kind, Newest(dump).Kind) << "the newest building is not the woodshed: " << Described(dump);
    ASSERT_EQ(1, dump.NewestProducing) << "the woodshed does not produce: " << Described(dump);

    // The town runs until the woodshed is seen making firewood: a worker at it, its output
    // grown or its firewood carried into the stock.
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    {
        MadeSince made(firewoodKind, dump);
        const bool producing = play.WaitForState(
            [&](const GameStateDump& d) { return Workplace(d).Workers >= 1 && made.Note(d) >= 1.0f; }, ProduceMs, &dump);
        ASSERT_TRUE(producing) << "the staffed woodshed made no firewood: " << play.LastFailure() << "; " << Described(dump);
        printf("[ woodshed stop ] made %.2f before the stop (output %.2f, into the stock %.2f), day %d\n", made.Note(dump),
               Workplace(dump).Output, made.Book.In(), DaysOf(dump));
    }

    // Its window, opened with a click where TownWork's click opened it; its stop button.
    // A villager walking past may take the first click: then a few heights about the spot.
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(play.MovePointerTo(woodshedAt.X, woodshedAt.Y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(play.Click(woodshedAt.X, woodshedAt.Y)) << play.LastFailure();
    const std::vector<float> buildings = dump.Numbers("Buildings:");
    ASSERT_FALSE(buildings.empty()) << "the state dump has no Buildings line";
    const int index = (int)buildings[0] - 1;
    const auto woodshedShown = [&](const GameStateDump& d) {
        const std::vector<float> t = d.Numbers("PlayerTools:");
        return !t.empty() && (int)t[0] == index && d.IsPanelVisible(PANEL_PRODUCTION_BUILDING);
    };
    if (!play.WaitForState(woodshedShown, Ceiling::SelectMs, &dump)) {
        ScreenSpot clicked;
        OpenBuildingWindow(play, woodshedAt, PANEL_PRODUCTION_BUILDING, &clicked, &dump);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "no click where the woodshed stands opened its window";
        ASSERT_TRUE(woodshedShown(dump)) << "the window opened is not the woodshed's: " << Described(dump);
    }
    ASSERT_NO_FATAL_FAILURE(ClickProductionStopButton(play, 0, &dump));
    EXPECT_TRUE(play.Screenshot(L"WoodshedStopped.png")) << play.LastFailure();

    // Stopped, with the town's time running at the fourth speed over two production weeks:
    // its output never grows; after three days (what a carrier held when it stopped is in
    // the stock by then), what it still holds bounds what comes into the stock from it.
    const float stoppedOutput = Workplace(dump).Output;
    const int stoppedDay = DaysOf(dump);
    ASSERT_GE(stoppedDay, 0) << "the state dump has no calendar";
    float mostOutput = stoppedOutput;
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            mostOutput = std::max(mostOutput, Workplace(d).Output);
            return DaysOf(d) >= stoppedDay + 3;
        },
        ProduceMs, &dump))
        << "the town's time did not run: " << play.LastFailure();
    const float settledOutput = Workplace(dump).Output;
    // Firewood a carrier took before the stop may still be on its way to the stock (a walk
    // waits for its path on a busy machine while the days run on).
    const float carriedWhenSettled = CarriedOf(dump, firewoodKind);
    ASSERT_GE(carriedWhenSettled, 0.0f) << "the state dump has no Carried line";
    const int settledDay = DaysOf(dump);
    StockBookTally stoppedBook(firewoodKind, dump);
    GameStateDump stoppedEnd;
    int stillStopped = 1;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            mostOutput = std::max(mostOutput, Workplace(d).Output);
            stoppedBook.Note(d);
            stillStopped = std::min(stillStopped, d.NewestProducing);
            return DaysOf(d) >= settledDay + 14;
        },
        ProduceMs, &stoppedEnd))
        << "the town's time did not run two weeks: " << play.LastFailure();
    printf("[ woodshed stop ] stopped on day %d with output %.2f, %.2f on day %d (%.2f carried), most %.2f; days %d to %d: "
           "%.2f into the stock, output %.2f at the end\n",
           stoppedDay, stoppedOutput, settledOutput, settledDay, carriedWhenSettled, mostOutput, settledDay, DaysOf(stoppedEnd),
           stoppedBook.In(), Workplace(stoppedEnd).Output);
    EXPECT_GE(Workplace(stoppedEnd).Workers, 1) << "the stopped woodshed lost its worker: " << Described(stoppedEnd);
    EXPECT_EQ(0, stillStopped) << "the woodshed started again by itself";
    EXPECT_LE(mostOutput, stoppedOutput + 0.01f) << "the stopped woodshed's output grew";
    EXPECT_LE(stoppedBook.In(), settledOutput + carriedWhenSettled + 0.01f)
        << "more firewood came into the stock over two stopped weeks than the woodshed held and its carriers bore";
    EXPECT_LE(Workplace(stoppedEnd).Output, settledOutput + 0.01f) << "the stopped woodshed's output grew";

    // Restarted: it makes firewood again.
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_NO_FATAL_FAILURE(ClickProductionStopButton(play, 1, &dump));
    const int restartDay = DaysOf(dump);
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    {
        MadeSince made(firewoodKind, dump);
        const bool resumed = play.WaitForState([&](const GameStateDump& d) { return made.Note(d) >= 1.0f; }, ProduceMs, &dump);
        EXPECT_TRUE(play.PressKey("1")) << play.LastFailure();
        ASSERT_TRUE(resumed) << "the restarted woodshed made no firewood: " << play.LastFailure() << "; " << Described(dump);
        printf("[ woodshed stop ] restarted on day %d: made %.2f by day %d\n", restartDay, made.Note(dump), DaysOf(dump));
        EXPECT_EQ(1, dump.NewestProducing);
    }
    // The loaded town's tutorial hint lies over the window's close button: the back key.
    ASSERT_NO_FATAL_FAILURE(CloseProductionWindowWithTheBackKey(play));
}
