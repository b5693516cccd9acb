#include "PlayThroughEditorChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int   PANEL_TOOLBAR = 59;
const int   PANEL_TERRAIN_BRUSH = 67;
const int   PANEL_FOLIAGE_BRUSH = 68;
const DWORD SWITCH_MS = Ceiling::StepMs;

void SetOption(std::string& cfg, const std::string& key)
{
    const std::string line = "\t" + key + "\t1\r\n";
    const size_t at = cfg.find(key);
    if (at != std::string::npos) {
        const size_t end = cfg.find('\n', at);
        cfg.replace(at - 1, (end == std::string::npos ? cfg.size() : end + 1) - (at - 1), line);
        return;
    }
    const size_t options = cfg.find("Options:");
    const size_t open = options == std::string::npos ? std::string::npos : cfg.find('\n', cfg.find('{', options));
    if (open == std::string::npos) {
        cfg += "Options:\t\r\n{\t\r\n" + line + "}\t\r\n";
    } else {
        cfg.insert(open + 1, line);
    }
}

} // namespace

void EnableMapEditorForTheNextStart()
{
    std::string cfg = ReadFileBytes(L"GameConfiguration.cfg");
    SetOption(cfg, "CHC_CHEATSENABLED");
    SetOption(cfg, "CHC_MAPEDITOR");
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", cfg)) << "the player's configuration could not be written";
}

void CheckToolbarSwitchesItsToolPanels(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TERRAIN_BRUSH); }, SWITCH_MS))
        << "the terrain button did not open the terrain brush: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    GameStateDump foliage;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_FOLIAGE_BRUSH); }, SWITCH_MS,
                                  &foliage))
        << "the foliage button did not open the foliage brush: " << play.LastFailure();
    EXPECT_FALSE(foliage.IsPanelVisible(PANEL_TERRAIN_BRUSH)) << "the terrain brush stayed open beside the foliage brush";
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_FOLIAGE_BRUSH); }, SWITCH_MS))
        << "a second click did not close the foliage brush: " << play.LastFailure();
}

void CheckEditorModeSwitchesTheHud(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    ASSERT_FALSE(before.IsPanelVisible(PANEL_TOOLBAR));
    std::vector<int> hud;
    for (int id : { 3, 5, 8 }) {
        if (before.IsPanelVisible(id)) {
            hud.push_back(id);
        }
    }
    EXPECT_FALSE(hud.empty()) << "no HUD panel on the screen before the editor";

    ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
    GameStateDump editor;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOOLBAR); }, SWITCH_MS,
                                  &editor))
        << "F4 did not open the editor: " << play.LastFailure();
    EXPECT_TRUE(editor.IsPanelVisible(1));
    for (int id : { 3, 4, 5, 8 }) {
        EXPECT_FALSE(editor.IsPanelVisible(id)) << "HUD panel " << id << " stayed in the editor";
    }

    CheckToolbarSwitchesItsToolPanels(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TOOLBAR); }, SWITCH_MS,
                                  &after))
        << "a second F4 did not leave the editor: " << play.LastFailure();
    EXPECT_FALSE(after.IsPanelVisible(1));
    for (int id : hud) {
        EXPECT_TRUE(after.IsPanelVisible(id)) << "HUD panel " << id << " did not come back";
    }
}
