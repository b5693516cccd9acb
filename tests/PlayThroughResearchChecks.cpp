/*
 * Drives the research window with real key presses and clicks, and judges each step by the text
 * state dump the game writes, not by game objects. Small readers turn a dump into one answer:
 * whether a line holds a value, which box carries a caption, what a numbered field says. The first
 * check picks the research by its caption, follows it from queue to completion and then looks at
 * the build menu. The second only reads, so it needs a loaded town in which the first check's
 * research was already done.
 */
#include "PlayThroughResearchChecks.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_RESEARCH = 29;
const int PANEL_GAME_SPEED = 5;
const int PANEL_BUILD_SUBMENU = 10;
const char* const HUNTING_NAME = "Hunting";    // the English caption of the research
const char* const HUNTING_KEY = "Hunting";     // its key, as the dump names the done ones
const char* const HUNTERS_LODGE_ENTRY = "BTN_BUILDING_3";   // the fourth production entry

// Field 0 is the line's own label, so the search starts at field 1: {"PenAnimals:", "Goat"} is
// searched from "Goat". The empty case needs its own start, since begin() + 1 would lie past the
// end.
bool Has(const std::vector<std::string>& fields, const std::string& value)
{
    return std::find(fields.begin() + (fields.empty() ? 0 : 1), fields.end(), value) != fields.end();
}

// The research whose name label reads the caption, from the window's controls; -1 without.
int ResearchOfCaption(const GameStateDump& dump, const std::string& caption)
{
    // A number without a label is passed over and does not end the search, so gaps in the
    // numbering are harmless; numbers from 64 up are not looked at.
    for (int i = 0; i < 64; i++) {
        const DumpedControl* name = dump.FindControl(PANEL_RESEARCH, "LAB_RESEARCH_BOX_NAME_" + std::to_string(i));
        if (name && name->Text == caption) {
            return i;
        }
    }
    return -1;
}

// Field 1 is the active research and field 4 the queue's first slot, with -1 for none. A field
// that is missing gives -2 instead, so a dump without the line cannot pass as "nothing runs".
int ResearchField(const GameStateDump& dump, size_t field)
{
    const std::vector<std::string> f = dump.Fields("Research:");
    return f.size() > field ? atoi(f[field].c_str()) : -2;
}

std::string ControlState(const GameStateDump& dump, int panel, const std::string& name)
{
    const DumpedControl* c = dump.FindControl(panel, name);
    return c ? c->State : std::string("<not shown>");
}

// The state of the lodge's entry in the build menu's production category, opened for the
// look and closed again (a click on the open category closes it).
std::string LodgeEntryState(PlayThrough& play)
{
    if (!ClickBuildMenuBar(play, "BTN_BUILD_PRODUCTION")) {
        return "<no production category>";
    }
    GameStateDump dump;
    // The result is not asserted: if the entry never appears, the state read below becomes "<not
    // shown>", which fails the caller's comparison with a readable value.
    play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_BUILD_SUBMENU, HUNTERS_LODGE_ENTRY) != nullptr; },
                      Ceiling::StepMs, &dump);
    const std::string state = ControlState(dump, PANEL_BUILD_SUBMENU, HUNTERS_LODGE_ENTRY);
    if (ClickBuildMenuBar(play, "BTN_BUILD_PRODUCTION")) {
        play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_BUILD_SUBMENU); }, Ceiling::StepMs);
    }
    return state;
}

// The game's speed set with its number key ("1" to "4": 1, 2, 5, 10) and read back from the
// speed bar.
void SetSpeed(PlayThrough& play, const std::string& key, const std::string& shown)
{
    ASSERT_TRUE(play.PressKey(key)) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            // The whole text is compared, so "10" is not taken for "1".
            const DumpedControl* now = d.FindControl(PANEL_GAME_SPEED, "LAB_SPEED");
            return now && now->Text == shown;
        },
        Ceiling::StepMs, &dump))
        << "the speed bar does not read " << shown;
}

} // namespace

void CheckResearchFromTheWindowToItsUnlock(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    // Shows the requirement unmet beforehand; otherwise finding it met later would prove nothing
    // about the research.
    ASSERT_FALSE(Has(dump.Fields("Requirements:"), "REQ_HUNTING")) << "the lodge is built before its research";
    ASSERT_TRUE(play.PressKey("r")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ResearchOfCaption(d, HUNTING_NAME) >= 0; }, Ceiling::StepMs, &dump))
        << "the research window did not open on its tree: " << play.LastFailure();
    // The number in the label's name also names the box and the queue badge, and is what the dump
    // reports as the active research.
    const int hunting = ResearchOfCaption(dump, HUNTING_NAME);
    EXPECT_EQ(-1, ResearchField(dump, 1)) << "a research runs in a new town";
    ASSERT_TRUE(play.ClickControl(PANEL_RESEARCH, "SPR_RESEARCH_BOX_NOR_" + std::to_string(hunting))) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return ResearchField(d, 1) == hunting; }, Ceiling::StepMs, &dump))
        << "the click did not start research " << hunting << ": Research:" << ResearchField(dump, 1) << " queue "
        << ResearchField(dump, 4);
    EXPECT_EQ(hunting, ResearchField(dump, 4)) << "it stands in the queue's first slot";
    EXPECT_TRUE(dump.FindControl(PANEL_RESEARCH, "SPR_RESEARCH_STACK_" + std::to_string(hunting))) << "its queue badge";
    ASSERT_TRUE(play.ClickControl(PANEL_RESEARCH, "BTN_CLOSE")) << play.LastFailure();

    // The days run (a new town stands paused until its speed bar's resume button), at speed
    // 10 for the day of the research and back at 1 after it.
    const DumpedControl* speed = dump.FindControl(PANEL_GAME_SPEED, "LAB_SPEED");
    // The label points into the dump taken before the window closed, so it must be read before the
    // dump is filled again below.
    if (speed && speed->Text == "0") {
        ASSERT_TRUE(play.ClickControl(PANEL_GAME_SPEED, "BTN_PAUSE")) << play.LastFailure();
    }
    SetSpeed(play, "4", "10");
    // A failed ASSERT in SetSpeed returns only from SetSpeed; without this the long wait would
    // start at the wrong speed.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return Has(d.Fields("Research:"), HUNTING_KEY) && Has(d.Fields("Requirements:"), "REQ_HUNTING") &&
                   Has(d.Fields("PenAnimals:"), "Goat");
        },
        Ceiling::PlayMs, &dump))
        << "the research did not end with its unlocks: active " << ResearchField(dump, 1) << ", progress "
        << (dump.Fields("Research:").size() > 2 ? dump.Fields("Research:")[2] : "?");
    SetSpeed(play, "1", "1");
    // This is still the dump in which the research ended, as SetSpeed reads into its own.
    EXPECT_EQ(-1, ResearchField(dump, 1)) << "nothing runs after it";
    EXPECT_EQ(-1, ResearchField(dump, 4)) << "the queue moved on";
    EXPECT_EQ("enabled", LodgeEntryState(play)) << "the research unlocks the hunters' lodge";
}

void CheckResearchKeptByTheLoad(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return Has(d.Fields("Research:"), HUNTING_KEY) && Has(d.Fields("Requirements:"), "REQ_HUNTING");
        },
        Ceiling::StepMs, &dump))
        << "the loaded town lost its research or its unlock";
}
