#include "PlayThroughBuildingsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_POPUP   = 51;
const int PANEL_INTRODUCTION = 36;
const int TOWNHOUSE     = 5;                   // the town centre's row of the building table
const int BUILDING_DONE = 8;
const int PANEL_TOP_BAR = 3;
const int PANEL_BUILD_MENU = 4;
const int HallViewFrames = 30;                 // the most the picture of the standing hall waits

// The "Buildings:" line: count, building tool on, its kind, town-centre placement.
bool BuildingsLine(const GameStateDump& dump, int values[4])
{
    const std::vector<std::string> f = dump.Fields("Buildings:");
    if (f.size() < 5) {
        return false;
    }
    for (int i = 0; i < 4; i++) {
        values[i] = atoi(f[(size_t)i + 1].c_str());
    }
    return true;
}

}   // namespace

GameStateDump LastIntroduction;
bool KeepTutorialPages = false;

void PutTheTutorialAway(PlayThrough& play)
{
    const int PANEL_TUTORIAL = 33;
    const auto tutorialOff = [](const GameStateDump& d) {
        const std::vector<std::string> t = d.Fields("Tutorial:");
        return t.size() >= 3 && t[2] == "1";
    };
    // A page may close by itself (its step done) as the switch is clicked: the tutorial is
    // put away once the dump says it is off, from the next page if need be.
    GameStateDump dump;
    for (int page = 0; page < 3; page++) {
        if (!play.WaitForState([&](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TUTORIAL) || tutorialOff(d); },
                               Ceiling::ReactMs, &dump)) {
            return;                            // no page came
        }
        if (tutorialOff(dump)) {
            return;
        }
        ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "CHB_TUTORIAL_ENABLED")) << play.LastFailure();
        if (!play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TUTORIAL); }, Ceiling::ReactMs, &dump)) {
            ASSERT_TRUE(play.ClickControl(PANEL_TUTORIAL, "BTN_CLOSE")) << play.LastFailure();
            ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TUTORIAL); },
                                          Ceiling::PanelMs, &dump))
                << "the tutorial page did not close: " << play.LastFailure();
        }
        if (tutorialOff(dump)) {
            return;
        }
    }
    FAIL() << "the tutorial's switch did not put it away";
}

void CloseTheIntroduction(PlayThrough& play)
{
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_INTRODUCTION); },
                                  Ceiling::StepMs, &LastIntroduction))
        << "the town's introduction did not open with its hall: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_INTRODUCTION, "BTN_CONTINUE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_INTRODUCTION); },
                                  Ceiling::StepMs))
        << "the introduction did not close: " << play.LastFailure();
}

void CheckTownCentrePlacement(PlayThrough& play, int hallKind)
{
    ASSERT_TRUE(play.ClickControl(PANEL_POPUP, "BTN_ACCEPT")) << "no town-centre question: " << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [hallKind](const GameStateDump& d) {
            int b[4] = {};
            return BuildingsLine(d, b) && b[1] == 1 && b[2] == hallKind && b[3] == 1;
        },
        Ceiling::StepMs, &dump))
        << "the building tool did not start with the town hall: " << play.LastFailure();
    int before[4] = {};
    ASSERT_TRUE(BuildingsLine(dump, before));
    EXPECT_EQ(0, before[0]) << "a building stood before the town centre";

    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    ScreenImage empty;
    ASSERT_TRUE(play.ScreenshotImage(L"TownCentreGhost.png", &empty)) << play.LastFailure();

    // Spots in the view, the middle first: the first where the footprint is free takes the hall.
    const float spots[][2] = { { 0.5f, 0.55f }, { 0.4f, 0.6f }, { 0.6f, 0.6f }, { 0.5f, 0.7f }, { 0.35f, 0.5f } };
    bool placed = false;
    for (const auto& spot : spots) {
        const float x = w * spot[0], y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        placed = play.WaitForState(
            [](const GameStateDump& d) {
                int b[4] = {};
                return BuildingsLine(d, b) && b[0] >= 1 && b[3] == 0;
            },
            Ceiling::PanelMs, &dump);
        if (placed) {
            break;
        }
    }
    ASSERT_TRUE(placed) << "no click placed the town hall: " << play.LastFailure();
    CloseTheIntroduction(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::vector<std::string> hall = dump.Fields("Building:");
    ASSERT_GE(hall.size(), 7u) << "the state dump has no Building line";
    EXPECT_EQ(hallKind, atoi(hall[1].c_str()));
    EXPECT_EQ(BUILDING_DONE, atoi(hall[2].c_str())) << "the town centre is placed complete";
    EXPECT_EQ(3, atoi(hall[3].c_str())) << "the town centre starts at level 3";
    EXPECT_EQ(1, atoi(hall[6].c_str())) << "the town hall's model is not shown";

    // The town's panels open and the camera turns to the hall; its model is drawn there:
    // the picture waits for the top bar and the build menu faded in and the camera's eye at
    // rest from one frame to the next, or for HallViewFrames frames, whichever comes first.
    GameStateDump placedAt, previous;
    ASSERT_TRUE(play.Dump(&placedAt)) << play.LastFailure();
    previous = placedAt;
    GameStateDump settled;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const bool barsIn = d.PanelAlpha(PANEL_TOP_BAR) >= 0.99f && d.PanelAlpha(PANEL_BUILD_MENU) >= 0.99f;
            const bool atRest = d.Frame > previous.Frame && std::fabs(d.EyeX - previous.EyeX) < 0.01f &&
                                std::fabs(d.EyeY - previous.EyeY) < 0.01f && std::fabs(d.EyeZ - previous.EyeZ) < 0.01f;
            if (d.Frame > previous.Frame) {
                previous = d;
            }
            return (barsIn && atRest) || d.Frame >= placedAt.Frame + HallViewFrames;
        },
        Ceiling::StepMs, &settled))
        << play.LastFailure();
    printf("[ town hall ] the view at rest %d frames after the hall stood\n", settled.Frame - placedAt.Frame);
    fflush(stdout);
    ScreenImage standing;
    ASSERT_TRUE(play.ScreenshotImage(L"TownCentre.png", &standing)) << play.LastFailure();
    EXPECT_GT(standing.ChangedShare(empty, standing.Width / 4, standing.Height / 4, standing.Width / 2,
                                      standing.Height / 2, 24),
              0.02f)
        << "the view did not change where the town hall was placed";
    const std::vector<std::string> villagers = dump.Fields("Villagers:");
    ASSERT_GE(villagers.size(), 2u);
    EXPECT_GT(atoi(villagers[1].c_str()), 0) << "the town has no villagers to come out";
    // A town of the default mode shows the tutorial's pages at the top left once its hall
    // stands; a suite that does not watch the tutorial switches it off as a player may.
    if (hallKind == 5 && !KeepTutorialPages) {
        PutTheTutorialAway(play);
    }
}

void QuickSaveTheTown(PlayThrough& play, int* logFrom, GameStateDump* town, GameStateDump* beforeSave)
{
    if (beforeSave) {
        ASSERT_TRUE(play.Dump(beforeSave)) << play.LastFailure();
    }
    ASSERT_TRUE(play.PressKey("F5")) << play.LastFailure();
    const int saved = play.WaitForLogLine("SaveGame <QuickSave>", Ceiling::StepMs, *logFrom);
    ASSERT_GE(saved, 0) << "the quick-save key saved nothing: " << play.LastFailure();
    *logFrom = saved + 1;
    ASSERT_TRUE(play.Dump(town)) << play.LastFailure();
    const std::vector<std::string> hall = town->Fields("Building:");
    ASSERT_GE(hall.size(), 7u) << "no hall stood when the town was saved";
}

void CheckSavedTownCameBack(PlayThrough& play, const GameStateDump& town, const GameStateDump* beforeSave)
{
    GameStateDump loaded;
    ASSERT_TRUE(play.Dump(&loaded)) << play.LastFailure();
    int savedCount[4] = {}, loadedCount[4] = {};
    ASSERT_TRUE(BuildingsLine(town, savedCount));
    ASSERT_TRUE(BuildingsLine(loaded, loadedCount)) << "no buildings in the loaded town's state dump";
    EXPECT_EQ(savedCount[0], loadedCount[0]) << "the loaded town has another number of buildings";
    const std::vector<std::string> before = town.Fields("Building:");
    const std::vector<std::string> after = loaded.Fields("Building:");
    ASSERT_GE(after.size(), 7u) << "the saved hall did not come back";
    EXPECT_EQ(TOWNHOUSE, atoi(after[1].c_str())) << "the loaded building is no town hall";
    for (size_t f = 1; f <= 5; f++) {          // kind, state, stage, x, z
        EXPECT_EQ(before[f], after[f]) << "building field " << f << " is not the saved one";
    }
    EXPECT_EQ(1, atoi(after[6].c_str())) << "the loaded hall's model is not shown";
    // Money as saved (the villagers may have eaten since), lumber and stones at least as
    // saved (they may have felled and quarried since).
    const std::vector<std::string> stockBefore = town.Fields("Stock:");
    const std::vector<std::string> stockAfter = loaded.Fields("Stock:");
    ASSERT_GE(stockBefore.size(), 7u) << "no stock in the saved town's state dump";
    ASSERT_EQ(stockBefore.size(), stockAfter.size());
    EXPECT_EQ(stockBefore[1], stockAfter[1]) << "the kind count";
    const std::vector<std::string> stockEarlier = beforeSave ? beforeSave->Fields("Stock:") : stockBefore;
    ASSERT_EQ(stockEarlier.size(), stockAfter.size());
    EXPECT_TRUE(stockAfter[4] == stockBefore[4] || stockAfter[4] == stockEarlier[4])
        << "the money is not the saved one: " << stockAfter[4] << " loaded, " << stockEarlier[4] << " before the save, "
        << stockBefore[4] << " after it";
    for (size_t f = 5; f <= 6; f++) {
        const float saved = std::fmin(std::stof(stockBefore[f]), std::stof(stockEarlier[f]));
        EXPECT_GE(std::stof(stockAfter[f]), saved) << "stock field " << f << " lost some of the saved";
    }
}
