/*
 * Rests the real pointer on controls and waits until the state dump shows the tooltip panel with
 * the expected words. The one public check opens a build-menu category, hovers over an entry,
 * starts and cancels a placement, then goes along the top bar. The helpers only read a dump they
 * are given, while the check refills a single dump as it goes, so a control found in it has to be
 * used before the next refill.
 */
#include "PlayThroughTooltipChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughProductionChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_TOP_BAR = 3;
const int PANEL_TOOLTIP = 75;
const unsigned long TOOLTIP_MS = Ceiling::StepMs;

// Takes the first control whose panel and exact name both match. The pointer leads into the dump's
// own list, so it lasts only as long as that dump is neither refilled nor destroyed. Null means
// not found, which lets the lambdas below return it directly as a yes or no.
const DumpedControl* FindControl(const GameStateDump& dump, int panel, const std::string& name)
{
    for (const DumpedControl& c : dump.Controls) {
        if (c.Panel == panel && c.Name == name) {
            return &c;
        }
    }
    return nullptr;
}

// A visible label of the tooltip panel whose text holds the given part.
bool TooltipShows(const GameStateDump& dump, const std::string& part)
{
    // A hidden panel counts as showing nothing, whatever labels the dump lists for it.
    if (!dump.IsPanelVisible(PANEL_TOOLTIP)) {
        return false;
    }
    for (const DumpedControl& c : dump.Controls) {
        if (c.Panel == PANEL_TOOLTIP && c.Kind == "Label" && c.Text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// For failure messages: unlike TooltipShows it takes controls of every kind and does not ask
// whether the panel is visible, so a failed wait can print what was there instead.
std::string TooltipTexts(const GameStateDump& dump)
{
    std::string texts;
    for (const DumpedControl& c : dump.Controls) {
        if (c.Panel == PANEL_TOOLTIP) {
            texts += " [" + c.Name + ": " + c.Text + "]";
        }
    }
    return texts;
}

} // namespace

void CheckBuildMenuAndPlacementTooltips(PlayThrough& play)
{
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_HOUSE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    // Only a submenu that is not up after three frames gets a second click; one already open is
    // left alone.
    if (!dump.IsPanelVisible(PANEL_BUILD_SUBMENU)) {
        ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_HOUSE")) << play.LastFailure();
    }
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return FindControl(d, PANEL_BUILD_SUBMENU, "BTN_BUILDING_1"); },
                                  TOOLTIP_MS, &dump))
        << "the houses category shows no house entry: " << play.LastFailure();
    const DumpedControl* entry = FindControl(dump, PANEL_BUILD_SUBMENU, "BTN_BUILDING_1");
    ASSERT_TRUE(play.MovePointerTo(entry->CentreX(), entry->CentreY())) << play.LastFailure();
    // Both parts must appear in the same dump, though they may stand in different labels. The
    // spaces in " x " count: "4 x 4" matches, "4x4" does not.
    const bool shown = play.WaitForState(
        [](const GameStateDump& d) { return TooltipShows(d, "House") && TooltipShows(d, " x "); }, TOOLTIP_MS, &dump);
    ASSERT_TRUE(shown) << "no tooltip with the house's name and size over its build-menu entry:" << TooltipTexts(dump)
                       << " " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"BuildMenuTooltip.png")) << play.LastFailure();

    // The woodcutter's lodge: its site decides its work, so its placement tooltip stays
    // (a house's goes after four seconds of real time, a few frames under Wine).
    const int entryOfLodge = SubmenuEntryOf("WoodcuttersLodge", PRODUCTION_MENU_CATEGORY);
    ASSERT_GE(entryOfLodge, 0) << "the production category lists no woodcutter's lodge";
    // The entry's index becomes part of the button's name, so entry 3 is "BTN_BUILDING_3"; the
    // check above keeps a negative index out of it.
    const std::string lodge = "BTN_BUILDING_" + std::to_string(entryOfLodge);
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_PRODUCTION")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return FindControl(d, PANEL_BUILD_SUBMENU, lodge); },
                                  TOOLTIP_MS))
        << "the production category shows no " << lodge << ": " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, lodge)) << play.LastFailure();
    // The pointer has to leave the menu for the ground, where the ghost follows it.
    ASSERT_TRUE(play.MovePointerTo(700.0f, 420.0f)) << play.LastFailure();
    const bool placing = play.WaitForState([](const GameStateDump& d) { return TooltipShows(d, "%"); }, TOOLTIP_MS, &dump);
    // Not fatal, so that a missing tooltip still lets the right button below put the tool away.
    EXPECT_TRUE(placing) << "no placement tooltip with the work efficiency while the lodge's ghost follows the pointer:"
                         << TooltipTexts(dump) << " " << play.LastFailure();
    EXPECT_TRUE(play.Screenshot(L"PlacementTooltip.png")) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();   // the tool's cancel
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TOOLTIP); }, TOOLTIP_MS))
        << "the tooltip stayed after the tool was put away: " << play.LastFailure();

    // The top bar: the happiness icon explains the town's happiness by issue and class, the
    // population line its people and dwellings, the stock icon the stores of the town.
    const struct {
        const char* Control;
        const char* Shown;
    } topBar[] = { { "SPR_HAPPINESS", "Happiness" }, { "LAB_CITIZEN", "Adults" }, { "SPR_OPENSTOCK", "Stores of the town" } };
    for (const auto& t : topBar) {
        // A fresh dump for each row, because the control's position is read from it and the wait
        // below overwrites it.
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
        const DumpedControl* control = FindControl(dump, PANEL_TOP_BAR, t.Control);
        ASSERT_NE(nullptr, control) << "the top bar has no " << t.Control;
        ASSERT_TRUE(play.MovePointerTo(control->CentreX(), control->CentreY())) << play.LastFailure();
        const std::string shown = t.Shown;
        EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return TooltipShows(d, shown); }, TOOLTIP_MS, &dump))
            << "no tooltip reading \"" << shown << "\" over the top bar's " << t.Control << ":" << TooltipTexts(dump) << " "
            << play.LastFailure();
    }
}
