#include "PlayThroughHouseChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"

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
const int BUILDING_DONE = 8;
const DWORD PlaceMs = 30000;
const DWORD BuildMs = 240000;                  // carriers, builders and the stages at the fourth speed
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

int NewestState(const GameStateDump& d)
{
    const std::vector<float> last = Numbers(d, "LastBuilding:");
    return last.size() >= 2 && (int)last[0] == HOUSE_KIND ? (int)last[1] : -1;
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

}   // namespace

void CheckHouseWindow(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<float> buildings = Numbers(dump, "Buildings:");
    ASSERT_GE(buildings.size(), 2u) << "the state dump has no Buildings line";
    const int countBefore = (int)buildings[0];

    ASSERT_TRUE(StartToolThroughBuildMenu(play, "house")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> b = Numbers(d, "Buildings:");
            return b.size() >= 3 && (int)b[1] == 1 && (int)b[2] == HOUSE_KIND;
        },
        PlaceMs, &dump))
        << "the houses entry did not start the building tool: " << play.LastFailure();
    const float spots[][2] = { { 0.62f, 0.62f }, { 0.38f, 0.62f }, { 0.62f, 0.38f }, { 0.38f, 0.38f }, { 0.7f, 0.5f } };
    float atX = 0.0f, atY = 0.0f;
    bool placed = false;
    for (const auto& spot : spots) {
        atX = w * spot[0];
        atY = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(atX, atY)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(atX, atY)) << play.LastFailure();
        placed = play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> b = Numbers(d, "Buildings:");
                return !b.empty() && (int)b[0] == countBefore + 1;
            },
            10000, &dump);
        if (placed) {
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the house: " << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();   // the tool away

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    const bool built = play.WaitForState([](const GameStateDump& d) { return NewestState(d) == BUILDING_DONE; }, BuildMs, &dump);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(built) << "the house was not built: " << play.LastFailure();

    // Its window: a click on it, about where it was placed.
    const float clicks[][2] = { { 0.0f, -0.03f }, { 0.0f, 0.0f }, { 0.0f, -0.06f }, { 0.0f, 0.02f } };
    bool open = false;
    for (const auto& c : clicks) {
        const float x = atX + w * c[0], y = atY + h * c[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        open = play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_HOUSE); }, 8000, &dump);
        if (open) {
            break;
        }
    }
    ASSERT_TRUE(open) << "no click on the house opened its window: " << play.LastFailure();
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
