#pragma once
// The options menu played on the front end: from the main menu into the options, a key
// binding rebound by clicking its line and pressing the new key, the brightness and the
// music volume moved with the arrow keys, Apply; then the state dump shows the post chain's
// brightness, the music category's volume and the binding changed and
// "GameConfiguration.cfg" holds exactly the changed lines. Default puts the key back and
// writes the file again, a change left by Cancel is neither applied nor written, and the
// brightness is finally put back to its default so that the rest of the play sees the
// usual picture. Header only: the test file that plays the game includes it.
#include <gtest/gtest.h>
#include "PlayThrough.h"
#include "TestFiles.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace OptionsChecks {

const int   PANEL_MAIN_MENU = 41;
const int   PANEL_OPTIONS   = 45;
const DWORD StepMs          = Ceiling::StepMs;
const int   SCAN_A          = 30;
const int   SCAN_J          = 36;

// The fields of the first dump line that starts with the key and whose second field is
// the name ("Slider:\tSLD_BRIGHTNES\t100.000"); empty when there is none.
inline std::vector<std::string> NamedLine(const GameStateDump& dump, const std::string& key, const std::string& name)
{
    for (const std::string& line : dump.Lines) {
        std::vector<std::string> fields;
        size_t at = 0;
        while (true) {
            const size_t tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) {
                break;
            }
            at = tab + 1;
        }
        if (fields.size() >= 3 && fields[0] == key && fields[1] == name) {
            return fields;
        }
    }
    return {};
}

inline float Number(const std::vector<std::string>& fields, size_t i, float missing = -1000.0f)
{
    return i < fields.size() ? (float)atof(fields[i].c_str()) : missing;
}

inline float Slider(const GameStateDump& dump, const std::string& name)
{
    return Number(NamedLine(dump, "Slider:", name), 2);
}

inline int Keybind(const GameStateDump& dump, const std::string& name)
{
    return (int)Number(NamedLine(dump, "Keybind:", name), 2);
}

// The options block of the configuration file, one entry a line, without the braces.
inline std::vector<std::string> OptionLines(const std::string& file)
{
    std::vector<std::string> lines;
    const size_t block = file.find("Options:");
    if (block == std::string::npos) {
        return lines;
    }
    size_t at = file.find('{', block);
    const size_t end = file.find('}', at == std::string::npos ? block : at);
    if (at == std::string::npos || end == std::string::npos) {
        return lines;
    }
    std::string text = file.substr(at + 1, end - at - 1);
    size_t start = 0;
    while (start < text.size()) {
        size_t stop = text.find('\n', start);
        std::string line = text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\t' || line.back() == ' ')) {
            line.pop_back();
        }
        while (!line.empty() && (line[0] == '\t' || line[0] == ' ')) {
            line.erase(0, 1);
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        if (stop == std::string::npos) {
            break;
        }
        start = stop + 1;
    }
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + " | ";
    }
    return text;
}

// A click on the list line that shows the option, once the menu lists it.
inline void ClickOptionLine(PlayThrough& play, const std::string& option)
{
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return !NamedLine(d, "OptionLine:", option).empty(); },
                                  StepMs, &dump))
        << "the options list shows no line of " << option << ": " << play.LastFailure();
    const std::vector<std::string> line = NamedLine(dump, "OptionLine:", option);
    // OptionLine: option x y width height value
    ASSERT_TRUE(play.Click(Number(line, 2) + 60.0f, Number(line, 3) + Number(line, 5) * 0.5f)) << play.LastFailure();
}

// The key held down for at least the given frames (the selected slider moves half a
// percent each of them).
inline void HoldKey(PlayThrough& play, const std::string& key, int frames)
{
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown " + key, Ceiling::ReactMs)) << key;
    const bool waited = play.WaitFrames(frames);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup " + key, Ceiling::ReactMs)) << key;
    ASSERT_TRUE(waited) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
}

inline void CheckOptionsMenu(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_OPTIONS")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_OPTIONS); }, StepMs, &dump))
        << "no options menu: " << play.LastFailure();
    const float defaultBrightness = Slider(dump, "SLD_BRIGHTNES");
    const float defaultMusic = Slider(dump, "SLD_MUSICVOLUME");
    ASSERT_FLOAT_EQ(defaultBrightness, 100.0f);
    ASSERT_EQ(Keybind(dump, "KEY_MOVEMENT_LEFT"), SCAN_A);
    EXPECT_TRUE(play.Screenshot(L"OptionsMenu.png")) << play.LastFailure();
    const std::string opened = ReadFileBytes(L"GameConfiguration.cfg");

    // The controls tab opens first: rebind moving left to J.
    ClickOptionLine(play, "KEY_MOVEMENT_LEFT");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<std::string> line = NamedLine(d, "OptionLine:", "KEY_MOVEMENT_LEFT");
            return line.size() > 6 && line[6].find("...") != std::string::npos;
        },
        StepMs))
        << "the line does not wait for a key: " << play.LastFailure();
    ASSERT_TRUE(play.PressKey("j")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return Keybind(d, "KEY_MOVEMENT_LEFT") == SCAN_J; }, StepMs,
                                  &dump))
        << "the key was not taken: " << play.LastFailure();
    EXPECT_EQ(NamedLine(dump, "OptionLine:", "KEY_MOVEMENT_LEFT").back(), "J");

    // The brightness, on the video tab, down by holding the left arrow.
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "RBT_VIDEO")) << play.LastFailure();
    ClickOptionLine(play, "SLD_BRIGHTNES");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HoldKey(play, "Left", 20);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The music volume, on the audio tab.
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "RBT_AUDIO")) << play.LastFailure();
    ClickOptionLine(play, "SLD_MUSICVOLUME");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HoldKey(play, "Left", 20);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const float brightness = Slider(dump, "SLD_BRIGHTNES");
    const float music = Slider(dump, "SLD_MUSICVOLUME");
    ASSERT_LT(brightness, 98.0f);
    ASSERT_LT(music, defaultMusic - 2.0f);
    // Pending only: the post chain and the sound still have the old values, nothing is written.
    EXPECT_NEAR(Number(dump.Fields("PostBrightness:"), 1), defaultBrightness * 0.01f, 0.001f);
    EXPECT_NEAR(Number(dump.Fields("Volumes:"), 1), defaultMusic * 0.01f, 0.001f);
    EXPECT_NEAR(Number(dump.Fields("SoundVolumes:"), 1), defaultMusic * 0.01f, 0.001f) << "the sound unit's music level";
    EXPECT_EQ(ReadFileBytes(L"GameConfiguration.cfg"), opened);

    const float noticesBefore = Number(dump.Fields("OptionsNotices:"), 1);
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_APPLY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return std::fabs(Number(d.Fields("PostBrightness:"), 1) - brightness * 0.01f) < 0.001f; },
        StepMs, &dump))
        << "the post chain did not take the brightness: " << play.LastFailure();
    EXPECT_NEAR(Number(dump.Fields("Volumes:"), 1), music * 0.01f, 0.001f);
    EXPECT_NEAR(Number(dump.Fields("SoundVolumes:"), 1), music * 0.01f, 0.001f) << "the sound unit's music level";
    EXPECT_EQ(Keybind(dump, "KEY_MOVEMENT_LEFT"), SCAN_J);
    const std::vector<std::string> applied = OptionLines(ReadFileBytes(L"GameConfiguration.cfg"));
    ASSERT_EQ(applied.size(), 3u) << Joined(applied);
    EXPECT_EQ(applied[0].rfind("SLD_BRIGHTNES\t", 0), 0u) << Joined(applied);
    EXPECT_NEAR(atof(applied[0].substr(applied[0].find('\t') + 1).c_str()), brightness, 0.001f);
    EXPECT_EQ(applied[1].rfind("SLD_MUSICVOLUME\t", 0), 0u) << Joined(applied);
    EXPECT_EQ(applied[2].rfind("KEY_MOVEMENT_LEFT\tJ\t", 0), 0u) << Joined(applied);
    EXPECT_GT(Number(dump.Fields("OptionsNotices:"), 1), noticesBefore) << "no notice after Apply";

    // Default: the key goes back to A and the file keeps the two sliders only.
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_DEFAULT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return Keybind(d, "KEY_MOVEMENT_LEFT") == SCAN_A; }, StepMs))
        << "Default did not restore the key: " << play.LastFailure();
    const std::vector<std::string> restored = OptionLines(ReadFileBytes(L"GameConfiguration.cfg"));
    ASSERT_EQ(restored.size(), 2u) << Joined(restored);
    EXPECT_EQ(restored[0].rfind("SLD_BRIGHTNES\t", 0), 0u) << Joined(restored);
    EXPECT_EQ(restored[1].rfind("SLD_MUSICVOLUME\t", 0), 0u) << Joined(restored);

    // Cancel with a further change: back to the main menu, nothing applied or written.
    const std::string before = ReadFileBytes(L"GameConfiguration.cfg");
    ClickOptionLine(play, "SLD_MUSICVOLUME");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HoldKey(play, "Left", 12);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_CANCEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU) && !d.IsPanelVisible(PANEL_OPTIONS); },
        StepMs, &dump))
        << "Cancel did not return to the main menu: " << play.LastFailure();
    EXPECT_NEAR(Number(dump.Fields("Volumes:"), 1), music * 0.01f, 0.001f);
    EXPECT_NEAR(Number(dump.Fields("SoundVolumes:"), 1), music * 0.01f, 0.001f) << "the sound unit's music level";
    EXPECT_LT(Slider(dump, "SLD_MUSICVOLUME"), music);   // still pending
    EXPECT_EQ(ReadFileBytes(L"GameConfiguration.cfg"), before);

    // The brightness back to its default, applied, for the rest of the play.
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_OPTIONS")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "RBT_VIDEO")) << play.LastFailure();
    ClickOptionLine(play, "SLD_BRIGHTNES");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    // Held until the slider reaches its top (the last half percent snaps to it).
    for (int hold = 0; hold < 20 && Slider(dump, "SLD_BRIGHTNES") < defaultBrightness; hold++) {
        HoldKey(play, "Right", 30);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    }
    ASSERT_FLOAT_EQ(Slider(dump, "SLD_BRIGHTNES"), defaultBrightness);
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_APPLY")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return std::fabs(Number(d.Fields("PostBrightness:"), 1) - defaultBrightness * 0.01f) < 0.001f; },
        StepMs))
        << "the brightness did not go back: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_OPTIONS, "BTN_CANCEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, StepMs))
        << play.LastFailure();
}

}   // namespace OptionsChecks
