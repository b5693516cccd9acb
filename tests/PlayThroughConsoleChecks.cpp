#include "PlayThroughConsoleChecks.h"
#include "PlayThrough.h"
#include "PlayThroughStockBook.h"
#include "PlayThroughNatureChecks.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_MAIN_MENU = 41;
const int PANEL_OPTIONS = 45;
const int PANEL_CONSOLE = 56;
const int PANEL_ENVIRONMENT = 57;
const int PANEL_COLOUR_PICKER = 72;
const int GAME_STATE_FRONTEND = 7;
const int GAME_STATE_INGAME = 9;
const int FLOW_MAINMENU = 0;
const int FLOW_INGAME = 1;

bool ConsoleShown(const GameStateDump& d)
{
    return d.IsPanelVisible(PANEL_CONSOLE);
}

void ToggleConsole(PlayThrough& play, bool open, GameStateDump* last)
{
    ASSERT_TRUE(play.PressKey("grave")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ConsoleShown(d) == open; }, Ceiling::StepMs, last))
        << "the console key did not " << (open ? "open" : "close") << " the console: " << play.LastFailure();
}

// A tab's radio clicked, and the control that shows the tab is up (or, for a tab of no
// statistics, the first line is down).
struct TabMark {
    const char* Radio;
    const char* Shown;                         // a control only that tab shows
    const char* TextStart;                     // what the control's text begins with, or null
};
const TabMark Tabs[] = {
    { "RBT_GENERAL", "LAB_DESC14", "GameMode:" },
    { "RBT_GRAPHICS", "LAB_HINT_GRAPHICS", nullptr },
    { "RBT_SHIP", "LAB_DESC1", "CurrentWeather: " },
    { "RBT_PLAYER", "EDB_GAMA", nullptr },
    { "RBT_SOUND", "LAB_SCVOL_VOLUME", nullptr },
    { "RBT_HUMAN", "LAB_DESC9", "LCTRL + N = LogAllNavPoints" },
    { "RBT_TRIGGER", nullptr, nullptr },
    { "RBT_SCRIPTS", "LBX_SCRIPTVAR", nullptr },
    { "RBT_FOLIAGE", "LAB_DESC11", " " },   // "_": a label shows an underscore as a space
    { "RBT_MAP", "LAB_DESC1", "CurrentMapBaseKeyName: " },
    { "RBT_RESOURCES", nullptr, nullptr },
};

bool TabShows(const GameStateDump& d, const TabMark& tab)
{
    const DumpedControl* radio = d.FindControl(PANEL_CONSOLE, tab.Radio);
    if (!radio || radio->State != "checked") {
        return false;
    }
    if (!tab.Shown) {
        return d.FindControl(PANEL_CONSOLE, "LAB_DESC1") == nullptr &&
               d.FindControl(PANEL_CONSOLE, "BTN_VIEWMODES") != nullptr;
    }
    const DumpedControl* shown = d.FindControl(PANEL_CONSOLE, tab.Shown);
    return shown && (!tab.TextStart || shown->Text.rfind(tab.TextStart, 0) == 0);
}

struct Box {
    int X, Y, W, H;
};

// The rectangles in back-buffer pixels of the scenery objects in view on the screen.
std::vector<Box> SceneryOnScreen(const GameStateDump& d)
{
    std::vector<Box> boxes;
    const std::vector<std::string> back = d.Fields("BackBuffer:");
    if (back.size() < 3) {
        return boxes;
    }
    const int width = atoi(back[1].c_str()), height = atoi(back[2].c_str());
    for (const std::string& line : d.Lines) {
        if (line.rfind("Scenery:", 0) != 0) {
            continue;
        }
        std::vector<std::string> f;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        if (f.size() < 8 || f[2] != "1" || f[3] != "1") {
            continue;
        }
        const float sx = (float)atof(f[5].c_str()), sy = (float)atof(f[6].c_str()), r = (float)atof(f[7].c_str());
        if (r < 6.0f || sx - r < 0 || sy - r < 0 || sx + r >= width || sy + r >= height) {
            continue;
        }
        boxes.push_back({ (int)(sx - r * 0.5f), (int)(sy - r * 0.5f), (int)r, (int)r });
    }
    return boxes;
}

bool SceneryBox(const GameStateDump& d, const char* state)
{
    const DumpedControl* c = d.FindControl(PANEL_CONSOLE, "CHB_REND_SCENERY");
    return c && c->State == state;
}

std::string TabSummary(const GameStateDump& d, const TabMark& tab)
{
    const DumpedControl* radio = d.FindControl(PANEL_CONSOLE, tab.Radio);
    const DumpedControl* shown = tab.Shown ? d.FindControl(PANEL_CONSOLE, tab.Shown) : nullptr;
    return std::string("(frame ") + std::to_string(d.Frame) + ", radio " + (radio ? radio->State : "not shown") +
           ", " + (tab.Shown ? tab.Shown : "-") + " " + (shown ? "<" + shown->Text + ">" : "not shown") + ")";
}

} // namespace

void PrepareDeveloperKeysStart()
{
    for (const wchar_t* file : { L"GameProfile.txt", L"GameConfiguration.cfg", L"GalaxyLocalStore.txt" }) {
        DeleteFileW(file);
    }
    const std::string config = ReadFileBytes(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg");
    ASSERT_FALSE(config.empty()) << "no default configuration in the data tree";
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", config));
    ASSERT_TRUE(WritePlayResolution()) << "the configuration of TESSARY_PLAY_RESOLUTION could not be written";
    EnableDeveloperKeysForTheNextStart();
}

void PrepareCubemapAnswer()
{
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request", "Open Reflect Cube Map\tData\\Textures\\Cubemaps\\SkyDusk.dds\n"));
}

void CheckConsoleOverTheOptionsMenu(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_OPTIONS")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_OPTIONS); },
                                  Ceiling::StepMs, &dump))
        << play.LastFailure();
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(dump.IsPanelVisible(PANEL_OPTIONS));
    ToggleConsole(play, false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::StepMs, &dump)) << play.LastFailure();
    EXPECT_TRUE(dump.IsPanelVisible(PANEL_OPTIONS)) << "closing the console left the options menu";
    EXPECT_EQ(GAME_STATE_FRONTEND, dump.GameState) << "closing the console over the options entered a town";
    EXPECT_EQ(FLOW_MAINMENU, dump.GameFlowState);
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_CANCEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); },
                                  Ceiling::StepMs, &dump))
        << play.LastFailure();
}

void CheckConsoleOverTheTown(PlayThrough& play)
{
    GameStateDump dump;
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(GAME_STATE_INGAME, dump.GameState) << "the console stopped the town without the freeze switch";
    EXPECT_EQ(FLOW_INGAME, dump.GameFlowState);

    // The tabs, left to right, then Ctrl+Right from the last one back to the first.
    for (const TabMark& tab : Tabs) {
        const ULONGLONG started = GetTickCount64();
        ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, tab.Radio)) << play.LastFailure();
        EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return TabShows(d, tab); }, Ceiling::StepMs, &dump))
            << tab.Radio << " did not show its tab " << TabSummary(dump, tab) << ": " << play.LastFailure();
        printf("[ console ] %s shown by frame %d after %.1f s\n", tab.Radio, dump.Frame,
               (double)(GetTickCount64() - started) / 1000.0);
    }
    // The stock cheat on the player tab: resource 0's quantity typed and entered.
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "RBT_PLAYER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TabShows(d, Tabs[3]); }, Ceiling::StepMs, &dump))
        << play.LastFailure();
    const float before = StockOf(dump, 0);
    ASSERT_GE(before, 0.0f) << "the state dump has no stock";
    const int wanted = (int)before + 250;
    const DumpedControl box = *dump.FindControl(PANEL_CONSOLE, "EDB_GAMA");
    ASSERT_TRUE(play.Click(box.X + box.Width - 3.0f, box.CentreY())) << play.LastFailure();
    for (size_t i = 0; i < box.Text.size() + 2; i++) {
        ASSERT_TRUE(play.PressKey("BackSpace")) << play.LastFailure();
    }
    ASSERT_TRUE(play.TypeText(std::to_string(wanted))) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("Return")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return (int)(StockOf(d, 0) + 0.5f) == wanted; },
                                  Ceiling::StepMs, &dump))
        << "the stock cheat did not set resource 0 to " << wanted << " (it holds " << StockOf(dump, 0)
        << "): " << play.LastFailure();

    // The scenery switch: switched off, the scenery is gone from the screen (a picture with
    // the console closed), switched on again it is back (a second picture).
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "RBT_GENERAL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    const std::vector<Box> boxes = SceneryOnScreen(dump);
    EXPECT_FALSE(boxes.empty()) << "no scenery in view on the screen";
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "CHB_REND_SCENERY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return SceneryBox(d, "unchecked"); }, Ceiling::StepMs,
                                  &dump))
        << play.LastFailure();
    ToggleConsole(play, false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ScreenImage hidden, shown;
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"ConsoleSceneryHidden.png", &hidden)) << play.LastFailure();
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "CHB_REND_SCENERY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return SceneryBox(d, "checked"); }, Ceiling::StepMs,
                                  &dump))
        << play.LastFailure();
    // Closing goes back to the running town, its scenery drawn again.
    ToggleConsole(play, false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(GAME_STATE_INGAME, dump.GameState);
    EXPECT_EQ(FLOW_INGAME, dump.GameFlowState);
    EXPECT_TRUE(play.WaitFrames(20, Ceiling::StepMs, &dump)) << "the town did not run on: " << play.LastFailure();
    if (!boxes.empty()) {
        ASSERT_TRUE(play.ScreenshotImage(L"ConsoleSceneryShown.png", &shown)) << play.LastFailure();
        // The scenery objects' boxes between the pictures: the one that changed most (the town
        // moves on between them, so a single box may hold a model the switch leaves alone).
        // The dump's boxes are in back-buffer pixels, the pictures in the screen's.
        const std::vector<std::string> back = dump.Fields("BackBuffer:");
        const float sx = back.size() > 2 ? (float)shown.Width / (float)atof(back[1].c_str()) : 1.0f;
        const float sy = back.size() > 2 ? (float)shown.Height / (float)atof(back[2].c_str()) : 1.0f;
        float most = 0.0f;
        for (const Box& box : boxes) {
            const Box b = { (int)(box.X * sx), (int)(box.Y * sy), (int)(box.W * sx), (int)(box.H * sy) };
            const float changed = shown.ChangedShare(hidden, b.X, b.Y, b.W, b.H);
            printf("[ console ] scenery box %d,%d %dx%d: %.2f of its pixels differ between off and on\n", b.X, b.Y, b.W,
                   b.H, changed);
            most = changed > most ? changed : most;
        }
        EXPECT_GT(most, 0.2f) << "the scenery switch took no scenery off the screen";
    }
}

namespace {

// One "Trigger:" line of the dump: its key name, whether the spheres are drawn, and its
// middle and sphere radius in the dump's cursor space (x -1 behind the eye).
struct TriggerSpot {
    std::string Name;
    int         Drawn = 0;
    float       X = -1.0f, Y = -1.0f, Radius = 0.0f;
    float       WorldX = 0.0f, WorldZ = 0.0f;
};

std::vector<TriggerSpot> TriggerSpots(const GameStateDump& d)
{
    std::vector<TriggerSpot> spots;
    const std::vector<float> gui = d.Numbers("GuiSize:"), back = d.Numbers("BackBuffer:");
    if (gui.size() < 2 || back.size() < 2 || back[0] <= 0.0f || back[1] <= 0.0f) {
        return spots;
    }
    for (const std::string& line : d.Lines) {
        if (line.rfind("Trigger:\t", 0) != 0) {
            continue;
        }
        char name[128] = {};
        TriggerSpot t;
        float x = 0.0f, y = 0.0f, r = 0.0f, height = 0.0f;
        if (sscanf(line.c_str() + 9, "%127[^\t]\t%d\t%f\t%f\t%f\t%f\t%f\t%f", name, &t.Drawn, &x, &y, &r, &t.WorldX, &height,
                   &t.WorldZ) == 8) {
            t.Name = name;
            const bool behind = x == -1.0f && y == -1.0f && r == 0.0f;   // the dump's mark of a middle behind the eye
            t.X = behind ? -1.0f : x * gui[0] / back[0];
            t.Y = behind ? -1.0f : y * gui[1] / back[1];
            t.Radius = behind ? 0.0f : r * gui[1] / back[1];
            spots.push_back(t);
        }
    }
    return spots;
}

// Over the console's window or a control the game shows (where the GUI takes the pointer).
bool OverAPanel(const GameStateDump& d, float x, float y)
{
    auto inside = [&](float left, float top, float width, float height) {
        return x >= left - 4.0f && x <= left + width + 4.0f && y >= top - 4.0f && y <= top + height + 4.0f;
    };
    for (const DumpedPanel& p : d.Panels) {
        if (p.Id == PANEL_CONSOLE && inside(p.X, p.Y, p.Width, p.Height)) {
            return true;
        }
    }
    for (const DumpedControl& c : d.Controls) {
        if (inside(c.X, c.Y, c.Width, c.Height)) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

// Spots of the triggers' spheres on the screen, away from its edges and from the console and
// the controls the game shows: the middle and rings of points out to 0.85 of each sphere's
// radius there, those nearest the screen's middle first (the spots near an edge may lie
// under a bar's background).
struct PickSpot {
    TriggerSpot Trigger;
    float       X = 0.0f, Y = 0.0f;
};

std::vector<PickSpot> TriggerPickSpots(const GameStateDump& d)
{
    std::vector<PickSpot> spots;
    const std::vector<float> gui = d.Numbers("GuiSize:");
    if (gui.size() < 2) {
        return spots;
    }
    for (const TriggerSpot& t : TriggerSpots(d)) {
        if (t.Radius <= 0.0f) {
            continue;
        }
        for (int ring = 0; ring <= 6; ring++) {
            for (int step = 0; step < (ring == 0 ? 1 : 16); step++) {
                const float angle = (float)step * 0.3926991f;
                const float reach = t.Radius * 0.85f * (float)ring / 6.0f;
                const float px = t.X + cosf(angle) * reach, py = t.Y + sinf(angle) * reach;
                if (px > gui[0] * 0.05f && py > gui[1] * 0.12f && px < gui[0] * 0.95f && py < gui[1] * 0.9f &&
                    !OverAPanel(d, px, py)) {
                    spots.push_back({ t, px, py });
                }
            }
        }
    }
    const float midX = gui[0] * 0.5f, midY = gui[1] * 0.5f;
    std::stable_sort(spots.begin(), spots.end(), [&](const PickSpot& a, const PickSpot& b) {
        return (a.X - midX) * (a.X - midX) + (a.Y - midY) * (a.Y - midY) <
               (b.X - midX) * (b.X - midX) + (b.Y - midY) * (b.Y - midY);
    });
    return spots;
}

bool TriggerInMidScreen(const GameStateDump& d)
{
    return !TriggerPickSpots(d).empty();
}

// An angle in -pi .. pi.
float WrappedAngle(float turn)
{
    while (turn > 3.14159265f) {
        turn -= 6.2831853f;
    }
    while (turn < -3.14159265f) {
        turn += 6.2831853f;
    }
    return turn;
}

// The angle from the look direction (eye to target, seen from above) to the way from the
// eye to the first trigger, in -pi .. pi.
float TurnToTheTrigger(const GameStateDump& d)
{
    const std::vector<TriggerSpot> spots = TriggerSpots(d);
    if (spots.empty()) {
        return 0.0f;
    }
    const float look = atan2f(d.TargetZ - d.EyeZ, d.TargetX - d.EyeX);
    const float want = atan2f(spots[0].WorldZ - d.EyeZ, spots[0].WorldX - d.EyeX);
    return WrappedAngle(want - look);
}

// The camera turned with its roll keys until a trigger of the town stands in the middle of
// the screen (the saved town's camera may look away from it): each press is held for the
// time the turn still wants at the rate the last press turned the look (what it turned,
// also past the trigger, over how long it was held), the other key when the turn that key
// gives leads away from the trigger.
void TurnTheCameraToATrigger(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    ASSERT_FALSE(TriggerSpots(dump).empty()) << "the town has no trigger in the state dump";
    std::string key = "q";
    float rate = 0.0f;                          // radians a second of the held key, toward the trigger
    int presses = 0;
    for (; presses < 16 && !(fabsf(TurnToTheTrigger(dump)) < 0.3f && TriggerInMidScreen(dump)); presses++) {
        const float before = TurnToTheTrigger(dump);
        float seconds = rate > 0.05f ? fabsf(before) / rate : 0.5f;
        seconds = seconds < 0.1f ? 0.1f : (seconds > 4.0f ? 4.0f : seconds);
        char up[64];
        snprintf(up, sizeof(up), "sleep %.2f keyup %s", seconds, key.c_str());
        ASSERT_TRUE(play.HoldDown("keydown " + key, up)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &dump)) << play.LastFailure();
        const float after = TurnToTheTrigger(dump);
        const float moved = WrappedAngle(after - before);   // what the held key turned, past the trigger too
        printf("[ console ] camera %s held %.2f s: the trigger %.2f then %.2f rad off the look\n", key.c_str(), seconds,
               before, after);
        if (fabsf(moved) > 0.02f) {
            rate = fabsf(moved) / seconds;
            // The key moves the angle the way it just did; the trigger wants it moved by -after.
            if ((moved > 0.0f) != (after < 0.0f) && fabsf(after) > 0.2f) {
                key = key == "q" ? "e" : "q";
            }
        }
    }
    const std::vector<TriggerSpot> spots = TriggerSpots(dump);
    ASSERT_TRUE(TriggerInMidScreen(dump)) << "the roll keys did not turn the camera onto a trigger of the town (its middle "
                                         << spots[0].X << "," << spots[0].Y << " r " << spots[0].Radius << "; "
                                         << dump.Situation() << ")";
}

// The console's general tab shown (the console open), in the dump given back.
void ShowConsoleGeneralTab(PlayThrough& play, GameStateDump* dump)
{
    if (!TabShows(*dump, Tabs[0])) {
        ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "RBT_GENERAL")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TabShows(d, Tabs[0]); }, Ceiling::StepMs, dump))
            << play.LastFailure();
    }
}

// A box of the console's general tab (shown) brought to the state asked, clicked only when
// it stands otherwise.
void PutConsoleBox(PlayThrough& play, const char* box, bool on, GameStateDump* dump)
{
    const char* const wanted = on ? "checked" : "unchecked";
    auto stands = [&](const GameStateDump& d) {
        const DumpedControl* c = d.FindControl(PANEL_CONSOLE, box);
        return c && c->State == wanted;
    };
    if (!stands(*dump)) {
        ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, box)) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(stands, Ceiling::StepMs, dump))
            << "the console's " << box << " did not come " << wanted << ": " << play.LastFailure();
    }
}

} // namespace

void SetConsoleGeneralBox(PlayThrough& play, const char* box, bool on)
{
    GameStateDump dump;
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ShowConsoleGeneralTab(play, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PutConsoleBox(play, box, on, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ToggleConsole(play, false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(GAME_STATE_INGAME, dump.GameState);
}

void CheckConsolePicksATrigger(PlayThrough& play)
{
    TurnTheCameraToATrigger(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump dump;
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The trigger spheres switched on (the general tab's box), then the Trigger tab.
    ShowConsoleGeneralTab(play, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PutConsoleBox(play, "CHB_TRIGGER", true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "RBT_TRIGGER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TabShows(d, Tabs[6]); }, Ceiling::StepMs, &dump))
        << "the Trigger tab shows lines before a pick " << TabSummary(dump, Tabs[6]) << ": " << play.LastFailure();

    // A spot of a drawn trigger's sphere that no panel covers.
    const std::vector<TriggerSpot> triggers = TriggerSpots(dump);
    ASSERT_FALSE(triggers.empty()) << "the town has no trigger in the state dump";
    for (const TriggerSpot& t : triggers) {
        EXPECT_EQ(1, t.Drawn) << t.Name << ": the trigger box did not switch the spheres on";
    }
    const std::vector<PickSpot> spots = TriggerPickSpots(dump);
    if (spots.empty()) {
        std::string seen;
        for (const TriggerSpot& t : triggers) {
            seen += " " + t.Name + " at " + std::to_string(t.X) + "," + std::to_string(t.Y) + " r " + std::to_string(t.Radius);
        }
        FAIL() << "no trigger's sphere lies on the screen beside the panels:" << seen << " (" << dump.Situation() << ")";
    }
    // Its lines on the Trigger tab, which writes them into its statistics labels while the
    // tab keeps those hidden (the dump's "ConsoleLines:" reads them either way). A spot the
    // click did not pick from (a bar's background over it) leaves them empty: the next spot
    // is tried, up to four spots apart from each other.
    auto consoleLines = [](const GameStateDump& d) { return d.Fields("ConsoleLines:"); };
    std::vector<const PickSpot*> tried;
    bool described = false;
    std::string name;
    for (const PickSpot& spot : spots) {
        if (tried.size() == 4 || described) {
            break;
        }
        bool nearTried = false;
        for (const PickSpot* t : tried) {
            nearTried = nearTried || fabsf(t->X - spot.X) + fabsf(t->Y - spot.Y) < 60.0f;
        }
        if (nearTried) {
            continue;
        }
        tried.push_back(&spot);
        name = spot.Trigger.Name;
        printf("[ console ] trigger %s picked at %.0f,%.0f (its middle %.0f,%.0f, radius %.0f)\n", name.c_str(), spot.X,
               spot.Y, spot.Trigger.X, spot.Trigger.Y, spot.Trigger.Radius);
        // The pointer first rests there for a few frames: the GUI's update, which runs once a
        // frame, has to see it off the console's controls before the button goes down.
        ASSERT_TRUE(play.MovePointerTo(spot.X, spot.Y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(4, Ceiling::StepMs, &dump)) << play.LastFailure();
        ASSERT_TRUE(play.Click(spot.X, spot.Y)) << play.LastFailure();
        std::string shownName = name;          // a label shows an underscore as a space
        for (char& c : shownName) {
            c = c == '_' ? ' ' : c;
        }
        const std::string wanted = "KeyName:" + shownName + ", Enabled:";
        described = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<std::string> f = consoleLines(d);
                return f.size() >= 3 && f[1].rfind(wanted, 0) == 0 && f[2].rfind("Condition:", 0) == 0;
            },
            Ceiling::ReactMs, &dump);
        if (!described) {
            printf("[ console ] the click at %.0f,%.0f described no trigger (%s)\n", spot.X, spot.Y, play.LastFailure().c_str());
        }
    }
    EXPECT_TRUE(described) << "the Trigger tab does not describe the clicked trigger " << name << " after " << tried.size()
                           << " spots (its lines <"
                           << (consoleLines(dump).size() >= 3 ? consoleLines(dump)[1] + "> <" + consoleLines(dump)[2]
                                                              : std::string("none"))
                           << ">)";
    // The spheres off again, the console closed back to the town.
    ShowConsoleGeneralTab(play, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PutConsoleBox(play, "CHB_TRIGGER", false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ToggleConsole(play, false, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(GAME_STATE_INGAME, dump.GameState);
}

namespace {

// The fog line of the dump: on, red, green, blue, alpha; empty without one.
std::vector<float> FogOf(const GameStateDump& d)
{
    std::vector<float> fog;
    for (const std::string& f : d.Fields("Fog:")) {
        if (f != "Fog:") {
            fog.push_back((float)atof(f.c_str()));
        }
    }
    return fog;
}

bool FogIs(const GameStateDump& d, float r, float g, float b)
{
    const std::vector<float> fog = FogOf(d);
    return fog.size() == 5 && fabsf(fog[1] - r) < 0.002f && fabsf(fog[2] - g) < 0.002f && fabsf(fog[3] - b) < 0.002f;
}

std::string FogText(const GameStateDump& d)
{
    std::string text;
    for (const float v : FogOf(d)) {
        text += std::to_string(v) + " ";
    }
    return text.empty() ? "no fog line" : text;
}

// Right Ctrl held while Backspace goes down and up (the graphics tab acts on Backspace's
// release and reads right Ctrl's state then), released once the game has seen that release.
bool EnvironmentKeys(PlayThrough& play)
{
    return play.PressHolding("Control_R", "keydown BackSpace", "keyup BackSpace");
}

// A click in the picker's colour square, 3 units from its left edge and at the share of its
// height given; waits until the red box shows another value, and gives the three boxes' values
// / 255.
void PickInTheSquare(PlayThrough& play, GameStateDump& dump, float down, float rgb[3])
{
    const DumpedControl* square = dump.FindControl(PANEL_COLOUR_PICKER, "COLOR_SPRITE");
    ASSERT_NE(nullptr, square) << "the picker shows no colour square";
    const DumpedControl* red = dump.FindControl(PANEL_COLOUR_PICKER, "EDB_REDCOLOR");
    ASSERT_NE(nullptr, red);
    const std::string before = red->Text;
    ASSERT_TRUE(play.Click(square->X + 3.0f, square->Y + square->Height * down)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* r = d.FindControl(PANEL_COLOUR_PICKER, "EDB_REDCOLOR");
            return r && r->Text != before;
        },
        Ceiling::StepMs, &dump))
        << "the pick did not change the red box from " << before << ": " << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &dump)) << play.LastFailure();
    const char* names[3] = { "EDB_REDCOLOR", "EDB_GREENCOLOR", "EDB_BLUECOLOR" };
    for (int i = 0; i < 3; i++) {
        const DumpedControl* box = dump.FindControl(PANEL_COLOUR_PICKER, names[i]);
        ASSERT_NE(nullptr, box) << names[i];
        rgb[i] = (float)atoi(box->Text.c_str()) / 255.0f;
    }
}

void OpenThePicker(PlayThrough& play, GameStateDump& dump)
{
    ASSERT_TRUE(play.ClickControl(PANEL_ENVIRONMENT, "BTN_FOG_COLOR")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_COLOUR_PICKER); },
                                  Ceiling::StepMs, &dump))
        << "the fog swatch did not open the colour picker: " << play.LastFailure();
}

} // namespace

void CheckFogColourPicker(PlayThrough& play)
{
    GameStateDump dump;
    ToggleConsole(play, true, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The graphics tab's keys open and close the environment panel.
    ASSERT_TRUE(play.ClickControl(PANEL_CONSOLE, "RBT_GRAPHICS")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TabShows(d, Tabs[1]); }, Ceiling::StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(EnvironmentKeys(play)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_ENVIRONMENT); },
                                  Ceiling::StepMs, &dump))
        << "right Ctrl and Backspace did not open the environment panel: " << play.LastFailure();
    const DumpedControl* fogBox = dump.FindControl(PANEL_ENVIRONMENT, "CHB_USE_FOG");
    ASSERT_NE(nullptr, fogBox) << "the environment panel shows no fog box";
    if (fogBox->State != "checked") {
        ASSERT_TRUE(play.ClickControl(PANEL_ENVIRONMENT, "CHB_USE_FOG")) << play.LastFailure();
    }
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return FogOf(d).size() == 5 && FogOf(d)[0] == 1.0f; },
                                  Ceiling::StepMs, &dump))
        << "fog did not go on: " << FogText(dump) << " " << play.LastFailure();

    // A pick in the colour square near its left edge, half way down: a grey of about 128,
    // read back into the three boxes; OK makes the fog colour the boxes' values / 255.
    OpenThePicker(play, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    float picked[3] = {};
    PickInTheSquare(play, dump, 0.5f, picked);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_COLOUR_PICKER, "BTN_OK")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            return !d.IsPanelVisible(PANEL_COLOUR_PICKER) && FogIs(d, picked[0], picked[1], picked[2]);
        },
        Ceiling::StepMs, &dump))
        << "OK did not make the fog colour the picked " << picked[0] * 255.0f << ", " << picked[1] * 255.0f << ", "
        << picked[2] * 255.0f << " / 255: " << FogText(dump) << " " << play.LastFailure();

    // A second pick lower down, then Cancel: the fog colour stays.
    OpenThePicker(play, dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    float other[3] = {};
    PickInTheSquare(play, dump, 0.8f, other);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_COLOUR_PICKER, "BTN_CANCEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_COLOUR_PICKER); },
                                  Ceiling::StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    EXPECT_TRUE(FogIs(dump, picked[0], picked[1], picked[2])) << "Cancel changed the fog colour: " << FogText(dump);

    // The reflection cube map's button: its file dialog answered with a sky cube map of the
    // data tree (FileDialogAnswers.request, written by PrepareCubemapAnswer), which the
    // ambient takes; its box names the loaded texture.
    ASSERT_TRUE(play.ClickControl(PANEL_ENVIRONMENT, "BTN_REFLECTCUBEMAP")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("File dialog <Open Reflect Cube Map> answered <Data\\Textures\\Cubemaps\\SkyDusk.dds>",
                                  Ceiling::StepMs),
              0)
        << play.LastFailure();
    auto boxNamesTheSky = [](const GameStateDump& d) {
        const DumpedControl* box = d.FindControl(PANEL_ENVIRONMENT, "EDB_REFLECTCUBEMAP");
        if (!box) {
            return false;
        }
        std::string text = box->Text;
        for (char& c : text) {
            c = (char)tolower((unsigned char)c);
        }
        return text == "skydusk.dds";
    };
    EXPECT_TRUE(play.WaitForState(boxNamesTheSky, Ceiling::StepMs, &dump))
        << "the reflection cube map's box does not name the chosen SkyDusk.dds: <"
        << (dump.FindControl(PANEL_ENVIRONMENT, "EDB_REFLECTCUBEMAP") ? dump.FindControl(PANEL_ENVIRONMENT, "EDB_REFLECTCUBEMAP")->Text
                                                                      : std::string("not shown"))
        << "> " << play.LastFailure();
    EXPECT_LT(play.WaitForLogLine("Error! Cube map <", 0, 0, true), 0) << "the chosen cube map was not loaded";

    ASSERT_TRUE(EnvironmentKeys(play)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_ENVIRONMENT); },
                                  Ceiling::StepMs, &dump))
        << "right Ctrl and Backspace did not close the environment panel: " << play.LastFailure();
    ToggleConsole(play, false, &dump);
}
