#include "PlayThroughEventChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int   PANEL_TOP_BAR    = 3;
const int   PANEL_BUILD_MENU = 4;
const int   PANEL_EVENT      = 34;
const int   PANEL_TOOLTIP    = 75;
const float EVENT_DELAY      = 3.0f;           // game seconds before the event opens
const double OPENING_SECONDS = 1.3;           // beyond the panel's opening second of the frames' real time
const wchar_t* const TestScript = L"Data\\Scripts\\testScript.sal";

// The value of an int global script variable in the dump's "ScriptGlobals:" line; -1 when
// it is not there.
int Global(const GameStateDump& d, const std::string& name)
{
    for (const std::string& field : d.Fields("ScriptGlobals:")) {
        if (field.rfind(name + "=", 0) == 0) {
            return atoi(field.c_str() + name.size() + 1);
        }
    }
    return -1;
}

// The town's time of day (the "Calendar:" line's fields 4 and 5): it stands while the game
// is paused.
std::string TimeOfDay(const GameStateDump& d)
{
    const std::vector<std::string> f = d.Fields("Calendar:");
    return f.size() > 5 ? f[4] + " " + f[5] : std::string();
}

std::string EventTexts(const GameStateDump& d)
{
    std::string texts;
    for (const DumpedControl& c : d.Controls) {
        if (c.Panel == PANEL_EVENT || c.Panel == PANEL_TOOLTIP) {
            texts += " [" + std::to_string(c.Panel) + " " + c.Name + ": " + c.Text + "]";
        }
    }
    return texts;
}

}   // namespace

void RunTestScript(PlayThrough& play, const std::string& text, const std::string& marker)
{
    const std::string shipped = ReadFileBytes(TestScript);
    ASSERT_TRUE(WriteFileBytes(TestScript, text + "PrintMessage " + marker + " ;\n")) << "the test script could not be written";
    const int logFrom = (int)play.Log().size();
    const bool pressed = play.PressKey("F9");
    // The key is read by the window and the script runs in the next game update to its end,
    // which logs the marker.
    const bool ran = pressed && play.WaitForLogLine(marker, Ceiling::PanelMs, logFrom) >= 0;
    if (shipped.empty()) {
        DeleteFileW(TestScript);
    } else {
        EXPECT_TRUE(WriteFileBytes(TestScript, shipped)) << "the data tree's test script could not be put back";
    }
    ASSERT_TRUE(pressed) << play.LastFailure();
    ASSERT_TRUE(ran) << "the test script did not run to its end (no " << marker << " in the log): " << play.LastFailure();
}

void CheckScriptedEventIsAnswered(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    ASSERT_FALSE(before.IsPanelVisible(PANEL_EVENT)) << "an event was open before the script";
    ASSERT_TRUE(before.IsPanelVisible(PANEL_TOP_BAR) && before.IsPanelVisible(PANEL_BUILD_MENU));
    const int feasts = Global(before, "$HarvestFeasts");
    char script[160];
    snprintf(script, sizeof(script), "/* the play-through's event */\nint r = 0 ;\nevent Create 0 %.1f 0 r ;\n",
             (double)EVENT_DELAY);
    RunTestScript(play, script, "Event_test_script_ran");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    GameStateDump open;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_EVENT); }, Ceiling::StepMs, &open))
        << "the scripted event opened no question panel: " << play.LastFailure();
    // The dump's clock of real seconds in game, at the first speed no slower than the
    // town's: the event opened at least its delay after the script's start (and that came
    // after the dump before it).
    EXPECT_GE(open.PlayedSeconds, before.PlayedSeconds + EVENT_DELAY - 0.05f)
        << "the event opened before its delay was spent";
    EXPECT_FALSE(open.IsPanelVisible(PANEL_TOP_BAR)) << "the top bar stays over the event";
    EXPECT_FALSE(open.IsPanelVisible(PANEL_BUILD_MENU)) << "the build menu stays over the event";
    const DumpedControl* title = open.FindControl(PANEL_EVENT, "LAB_TITLE");
    ASSERT_NE(nullptr, title) << EventTexts(open);
    EXPECT_NE(std::string::npos, title->Text.find("arvest")) << "the harvest event's title: " << EventTexts(open);
    ASSERT_NE(nullptr, open.FindControl(PANEL_EVENT, "LAB_ANSWER_1")) << "no second answer:" << EventTexts(open);
    printf("[ event ] opened at %.1f s (script before %.1f s):%s\n", (double)open.PlayedSeconds,
           (double)before.PlayedSeconds, EventTexts(open).c_str());
    EXPECT_TRUE(play.Screenshot(L"EventPanel.png")) << play.LastFailure();

    GameStateDump paused;
    ASSERT_TRUE(play.WaitFrames(20, Ceiling::StepMs, &paused)) << play.LastFailure();
    ASSERT_FALSE(TimeOfDay(open).empty()) << "no calendar in the dump";
    EXPECT_EQ(TimeOfDay(open), TimeOfDay(paused)) << "the town's time runs under the question";

    // The second answer: its hint while the pointer rests on it, then a click once the
    // opening second is spent (the game counts it down by its frames' real time).
    ASSERT_TRUE(play.WaitForState(
                    [&](const GameStateDump& d) {
                        return d.RunSeconds >= open.RunSeconds + OPENING_SECONDS && d.FindControl(PANEL_EVENT, "LAB_ANSWER_1");
                    },
                    Ceiling::StepMs, &paused))
        << "the game's run time did not pass the panel's opening second: " << play.LastFailure();
    const DumpedControl second = *paused.FindControl(PANEL_EVENT, "LAB_ANSWER_1");
    ASSERT_TRUE(play.MovePointerTo(second.CentreX(), second.CentreY())) << play.LastFailure();
    GameStateDump hinted;
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOOLTIP); }, Ceiling::PanelMs,
                                  &hinted))
        << "no hint over the answer:" << EventTexts(hinted) << " " << play.LastFailure();
    const int logFrom = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_EVENT, "LAB_ANSWER_1")) << play.LastFailure();
    GameStateDump answered;
    EXPECT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_EVENT) && Global(d, "$HarvestFeasts") == feasts + 1; },
        Ceiling::StepMs, &answered))
        << "the answer left the panel open or did not run its script ($HarvestFeasts "
        << Global(answered, "$HarvestFeasts") << " from " << feasts << "): " << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Event 0 answered with answer 1", Ceiling::PanelMs, logFrom, true), 0) << play.LastFailure();
    EXPECT_TRUE(answered.IsPanelVisible(PANEL_TOP_BAR)) << "the top bar did not come back";
    EXPECT_TRUE(answered.IsPanelVisible(PANEL_BUILD_MENU)) << "the build menu did not come back";
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return TimeOfDay(d) != TimeOfDay(answered); },
                                  Ceiling::StepMs))
        << "the town's time stands after the answer: " << play.LastFailure();
}
