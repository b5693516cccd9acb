#include "PlayThroughHouseChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughSiteWorkChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_HOUSE = 23;
const int PANEL_TOOLTIP = 75;
const int HOUSE_KIND = 1;                      // "House" in the building and build-menu tables
const DWORD WindowMs = 20000;

std::vector<float> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<float> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back((float)atof(f[i].c_str()));
    }
    return values;
}

const DumpedControl* Control(const GameStateDump& d, const std::string& name)
{
    return d.FindControl(PANEL_HOUSE, name);
}

bool TooltipShows(const GameStateDump& d, const std::string& part)
{
    if (!d.IsPanelVisible(PANEL_TOOLTIP)) {
        return false;
    }
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_TOOLTIP && c.Kind == "Label" && c.Text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string WindowTexts(const GameStateDump& d)
{
    std::string texts;
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_HOUSE || c.Panel == PANEL_TOOLTIP) {
            texts += " [" + std::to_string(c.Panel) + " " + c.Name + " " + c.State + ": " + c.Text + "]";
        }
    }
    return texts;
}

const int PANEL_RESIDENT = 24;
const int CHILD_MONTHS = 72;                   // younger villagers show the child's layout
const int GROWN_MONTHS = 144;

// One "VillagerSpot:" line: the villager's index and age, whether it is selected, and where
// a click picks it, in the dump's cursor space.
struct VillagerSpot {
    int Index = -1, Age = 0, Selected = 0;
    float X = 0.0f, Y = 0.0f;
};

std::vector<VillagerSpot> VillagerSpots(const GameStateDump& d)
{
    const std::vector<float> gui = Numbers(d, "GuiSize:"), back = Numbers(d, "BackBuffer:");
    std::vector<VillagerSpot> spots;
    if (gui.size() < 2 || back.size() < 2 || back[0] <= 0.0f || back[1] <= 0.0f) {
        return spots;
    }
    for (const std::string& line : d.Lines) {
        if (line.rfind("VillagerSpot:\t", 0) != 0) {
            continue;
        }
        float x = 0.0f, y = 0.0f;
        VillagerSpot v;
        if (sscanf(line.c_str() + 14, "%d\t%d\t%d\t%f\t%f", &v.Index, &v.Age, &v.Selected, &x, &y) == 5) {
            v.X = x * gui[0] / back[0];
            v.Y = y * gui[1] / back[1];
            spots.push_back(v);
        }
    }
    return spots;
}

int SelectedVillager(const GameStateDump& d)
{
    for (const VillagerSpot& v : VillagerSpots(d)) {
        if (v.Selected) {
            return v.Index;
        }
    }
    return -1;
}

std::string ResidentTexts(const GameStateDump& d)
{
    std::string texts;
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_RESIDENT && c.Kind == "Label") {
            texts += " [" + c.Name + " " + std::to_string((int)c.Y) + ": " + c.Text + "]";
        }
    }
    return texts;
}

// A click on the first villager of the age range that the click selects and whose window
// opens; *opened the dump that showed it. False when no such villager could be picked.
bool OpenResidentWindow(PlayThrough& play, int fromAge, int toAge, GameStateDump* opened, std::string* tried)
{
    GameStateDump dump;
    if (!play.Dump(&dump)) {
        return false;
    }
    int clicks = 0;
    for (const VillagerSpot& v : VillagerSpots(dump)) {
        if (v.Age < fromAge || v.Age >= toAge || clicks >= 4) {
            continue;
        }
        clicks++;
        *tried += " " + std::to_string(v.Index) + "/" + std::to_string(v.Age) + "m@" + std::to_string((int)v.X) + "," +
                  std::to_string((int)v.Y);
        if (!play.MovePointerTo(v.X, v.Y) || !play.WaitFrames(3) || !play.Click(v.X, v.Y)) {
            return false;
        }
        if (play.WaitForState(
                [&](const GameStateDump& d) {
                    return d.IsPanelVisible(PANEL_RESIDENT) && SelectedVillager(d) == v.Index &&
                           d.FindControl(PANEL_RESIDENT, "LAB_AGE_GENDER");
                },
                Ceiling::SelectMs, opened)) {
            return play.WaitFrames(3, Ceiling::StepMs, opened);
        }
    }
    return false;
}

}   // namespace

void CheckHouseWindow(PlayThrough& play)
{
    GameStateDump dump;
    ScreenSpot placed, clicked;
    PlaceAndBuild(play, [](PlayThrough& p) { return StartToolThroughBuildMenu(p, "house"); }, HOUSE_KIND, &placed, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Its window: a click on it, about where it was placed.
    OpenBuildingWindow(play, placed, PANEL_HOUSE, &clicked, &dump);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.WaitFrames(3, 60000, &dump)) << play.LastFailure();
    const DumpedControl* residents = Control(dump, "LAB_RESIDENT");
    ASSERT_NE(nullptr, residents) << "the window has no residents line:" << WindowTexts(dump);
    EXPECT_NE(std::string::npos, residents->Text.find("/")) << "residents line: " << residents->Text;
    EXPECT_NE(nullptr, Control(dump, "LAB_INCOME")) << WindowTexts(dump);
    EXPECT_NE(nullptr, Control(dump, "LAB_CAP_SENTIMENT")) << WindowTexts(dump);
    for (int i = 0; i < 10; i++) {
        EXPECT_NE(nullptr, Control(dump, "LAB_SENTIMENT_" + std::to_string(i))) << "sentiment slot " << i << WindowTexts(dump);
    }
    const DumpedControl* row = Control(dump, "BTN_UPGRADE_0");
    ASSERT_NE(nullptr, row) << "the house shows no improvement row:" << WindowTexts(dump);
    EXPECT_EQ("enabled", row->State) << "a creative town's stock pays the improvement";
    printf("[ house ] window:%s\n", WindowTexts(dump).c_str());
    EXPECT_TRUE(play.Screenshot(L"HouseWindow.png")) << play.LastFailure();

    // The improvement: bought once, then shown done and disabled.
    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_UPGRADE_0")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* r = d.FindControl(PANEL_HOUSE, "BTN_UPGRADE_0");
            return r && r->State == "disabled";
        },
        WindowMs, &dump))
        << "the bought improvement's row still takes a press:" << WindowTexts(dump) << " " << play.LastFailure();

    // The housing slot of the grid explains its social issue.
    const DumpedControl* slot = Control(dump, "SPR_SENTIMENT_9");
    ASSERT_NE(nullptr, slot) << WindowTexts(dump);
    ASSERT_TRUE(play.MovePointerTo(slot->CentreX(), slot->CentreY())) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return TooltipShows(d, "Housing"); }, WindowMs, &dump))
        << "no tooltip of the housing issue over its slot:" << WindowTexts(dump) << " " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"HouseSentimentTooltip.png")) << play.LastFailure();

    ASSERT_TRUE(play.ClickControl(PANEL_HOUSE, "BTN_CLOSE")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> t = Numbers(d, "PlayerTools:");
            return !d.IsPanelVisible(PANEL_HOUSE) && !t.empty() && (int)t[0] == -1;
        },
        WindowMs, &dump))
        << "the close button left the house's window open or the house selected: " << play.LastFailure();
}

void CheckResidentWindows(PlayThrough& play)
{
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the villagers stand while they are clicked
    GameStateDump child, grown;
    std::string tried;
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();
    const bool childOpened = OpenResidentWindow(play, 0, CHILD_MONTHS, &child, &tried);
    EXPECT_TRUE(childOpened) << "no click on a child opened its window; tried" << tried << " " << play.LastFailure();
    if (childOpened) {
        printf("[ resident ] child:%s\n", ResidentTexts(child).c_str());
        EXPECT_TRUE(play.Screenshot(L"ResidentChild.png")) << play.LastFailure();
        EXPECT_EQ(nullptr, child.FindControl(PANEL_RESIDENT, "LAB_PROFESSION")) << "a child shows a profession:"
                                                                                   << ResidentTexts(child);
    }
    tried.clear();
    const bool grownOpened = OpenResidentWindow(play, GROWN_MONTHS, 1 << 30, &grown, &tried);
    EXPECT_TRUE(grownOpened) << "no click on a grown villager opened its window; tried" << tried << " " << play.LastFailure();
    if (grownOpened) {
        printf("[ resident ] grown:%s\n", ResidentTexts(grown).c_str());
        EXPECT_TRUE(play.Screenshot(L"ResidentGrown.png")) << play.LastFailure();
        const DumpedControl* profession = grown.FindControl(PANEL_RESIDENT, "LAB_PROFESSION");
        ASSERT_NE(nullptr, profession) << "a grown villager shows no profession:" << ResidentTexts(grown);
        EXPECT_FALSE(profession->Text.empty());
    }
    if (childOpened && grownOpened) {
        // The lower block stands higher under the title in the child's layout.
        const DumpedControl* childTitle = child.FindControl(PANEL_RESIDENT, "LAB_TITLE");
        const DumpedControl* grownTitle = grown.FindControl(PANEL_RESIDENT, "LAB_TITLE");
        const DumpedControl* childBlock = child.FindControl(PANEL_RESIDENT, "LAB_CAP_SENTIMENT");
        const DumpedControl* grownBlock = grown.FindControl(PANEL_RESIDENT, "LAB_CAP_SENTIMENT");
        ASSERT_TRUE(childTitle && grownTitle && childBlock && grownBlock) << ResidentTexts(child) << " |" << ResidentTexts(grown);
        EXPECT_LT(childBlock->Y - childTitle->Y + 10.0f, grownBlock->Y - grownTitle->Y)
            << "the child's lower block does not stand higher:" << ResidentTexts(child) << " |" << ResidentTexts(grown);
    }
    if (childOpened || grownOpened) {
        ASSERT_TRUE(play.ClickControl(PANEL_RESIDENT, "BTN_CLOSE")) << play.LastFailure();
        EXPECT_TRUE(play.WaitForState(
            [](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_RESIDENT) && SelectedVillager(d) == -1; },
            WindowMs))
            << "the close button left the resident window open or the villager selected: " << play.LastFailure();
    }
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();   // the town's time runs again
}
