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
            const std::vector<float> t = d.Numbers("PlayerTools:");
            return !d.IsPanelVisible(PANEL_HOUSE) && !t.empty() && (int)t[0] == -1;
        },
        WindowMs, &dump))
        << "the close button left the house's window open or the house selected: " << play.LastFailure();
}
