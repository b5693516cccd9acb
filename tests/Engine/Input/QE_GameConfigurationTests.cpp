// The configuration file: defaults and the player's file read in turn, the writer that
// keeps only what differs, and values out of range.
#include <gtest/gtest.h>
#include "QE_Options.h"
#include "QE_OptionFlags.h"
#include "QE_GameConfiguration.h"
#include "QE_KeyNames.h"
#include "QE_Input.h"
#include "QE_TokenReader.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <windows.h>
#include <string>

namespace {

// The position in KeyNames is the option's number: EASY 0, NORMAL 1, HARD 2, VERYHARD 3. The
// keyboard scheme has three names, so 0 to 2 are its valid numbers. The slider's MaxValue of 100
// limits the volume.
const char* Definitions =
    "lineChoice:\r\n{\r\n"
    "\tKeyName:\tCHO_DIFFICULTY\r\n\t{\r\n\t\tKeyNames:\t{ EASY NORMAL HARD VERYHARD }\r\n\t}\r\n"
    "\tKeyName:\tCHO_KEYBOARDSCHEME\r\n\t{\r\n\t\tKeyNames:\t{ OPT_KEYBOARD_QWERTY OPT_KEYBOARD_AZERTY OPT_KEYBOARD_QWERTZ }\r\n\t}\r\n"
    "}\r\n"
    "lineCheck:\r\n{\r\n\tKeyName:\tCHC_VSYNC\r\n\t{\r\n\t}\r\n}\r\n"
    "lineSlider:\r\n{\r\n\tKeyName:\tSLD_MUSICVOLUME\r\n\t{\r\n\t\tMaxValue:\t100\r\n\t}\r\n}\r\n"
    "lineKeyBind:\r\n{\r\n\tKeyName:\tKEY_QUICKSAVE\r\n\t{\r\n\t}\r\n\tKeyName:\tKEY_UI_BACK\r\n\t{\r\n\t}\r\n}\r\n";

// A choice may be given by name, as in "CHO_DIFFICULTY NORMAL", or by number, as in
// "CHO_KEYBOARDSCHEME 0". A key binding names all eight of its slots, with N/A for an empty one.
const char* Defaults =
    "Config:\t\r\n{\t\r\n\tShadows:\t\r\n\t{\t\r\n\t\tCascadePartition_2:\t20\r\n\t\tCascadePartition_1:\t6\r\n"
    "\t\tCascadeLevels:\t2\r\n\t\tShadowMapSize:\t2048\r\n\t}\t\r\n\tIntro:\tLogoA\r\n\tResolution: 1280 720\r\n"
    "\tUserUpdateIndex:\t-1\r\n\tContentUpdateIndex:\t3\r\n\tInputDevicesAmount:\t8\r\n}\t\r\n"
    "Options:\t\r\n{\t\r\n\tCHO_DIFFICULTY\tNORMAL\r\n\tCHO_KEYBOARDSCHEME\t0\r\n\tCHC_VSYNC\t1\r\n\tSLD_MUSICVOLUME\t70.000000\r\n"
    "\tKEY_QUICKSAVE\tF5\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n\tKEY_UI_BACK\tESCAPE\tJOYSTICKBUTTON2\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n}\t\r\n";

class ConfigurationTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        // Input is a global of its own and not part of the fresh engine, so a scheme or device
        // left by another test has to be cleared by hand.
        Input.keyboardScheme = 0;
        Input.hotas.devices.Clear();
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", Definitions);
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg", Defaults);
        // Each test starts without a player's file and writes the one it needs, so that only the
        // defaults apply until then.
        DeleteFileW(L"GameConfiguration.cfg");
    }
    void TearDown() override
    {
        Input.keyboardScheme = 0;
        FreshEngineRootTest::TearDown();
    }

    ScratchFolder folder{ L"QE_GameConfigurationTests" };
};

TEST_F(ConfigurationTest, RoundTripKeepsTheValuesAndASecondSaveAddsNothing)
{
    WriteDataFile(L"GameConfiguration.cfg",
                  "Config:\r\n{\r\n\tShadows:\r\n\t{\r\n\t\tCascadeLevels:\t3\r\n\t}\r\n\tContentUpdateIndex:\t2\r\n"
                  "\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n\tCHO_DIFFICULTY\tHARD\r\n\tSLD_MUSICVOLUME\t30\r\n"
                  "\tKEY_QUICKSAVE\tF9\tJOYSTICKBUTTON4\tX52_A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n}\r\n");
    LoadOptions();
    OptionDataContainer& options = QEngine->Options;
    // HARD is the third of the names, so its index is 2; the default NORMAL would be 1.
    EXPECT_EQ(options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex, 2);
    EXPECT_FLOAT_EQ(options.FindSliderOption(L"SLD_MUSICVOLUME")->m_value, 30.0f);
    // The option runs from 0 to 100 and the engine's volume from 0 to 1: 30 / 100 = 0.3.
    EXPECT_FLOAT_EQ(QEngine->Settings.Volumes[VOLUME_MUSIC], 0.3f);
    EXPECT_EQ(QEngine->CascadeLevels, 2);      // shadows come from the defaults only
    EXPECT_EQ(QEngine->ContentUpdateIndex, 3); // the larger index stays
    EXPECT_EQ(options.FindCheckOption(L"CHC_VSYNC")->GetValue(), true);

    ASSERT_TRUE(options.SaveOptionConfig());
    const std::string first = ReadFileBytes(L"GameConfiguration.cfg");
    // The player's file had no Intro line. It comes from the defaults, and exactly once, although
    // two files were read.
    EXPECT_EQ(CountOccurrences(first, "Intro:"), 1u);
    EXPECT_NE(first.find("\tCHO_DIFFICULTY\tHARD\r\n"), std::string::npos);
    EXPECT_NE(first.find("\tSLD_MUSICVOLUME\t30.000000\r\n"), std::string::npos);
    // A binding that differs from the defaults is written with all its slots, the empty ones
    // included, so it reads back complete.
    EXPECT_NE(first.find("\tKEY_QUICKSAVE\tF9\tJOYSTICKBUTTON4\tX52_A\tN/A\tN/A\tN/A\tN/A\tN/A\t\r\n"), std::string::npos);
    EXPECT_EQ(first.find("KEY_UI_BACK"), std::string::npos);   // same as the defaults
    EXPECT_EQ(first.find("CHC_VSYNC"), std::string::npos);
    EXPECT_NE(first.find("\t\tCascadePartition_2:\t20\r\n"), std::string::npos);

    ASSERT_TRUE(options.SaveOptionConfig());
    // Saving what was just saved must give the same bytes; a line repeated or lost at each save
    // would show here.
    EXPECT_EQ(ReadFileBytes(L"GameConfiguration.cfg"), first);

    // Read back into a fresh container: the same values.
    OptionDataContainer again;
    // The order matters: the saved file holds only what differs, so the defaults have to be read
    // first to supply the rest, and the player's file then overrides them.
    again.LoadGameConfigurationDefault(true);
    again.LoadGameConfiguration();
    EXPECT_EQ(again.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex, 2);
    EXPECT_FLOAT_EQ(again.FindSliderOption(L"SLD_MUSICVOLUME")->m_value, 30.0f);
    const OptionKeyBind* saved = again.FindKeybind(L"KEY_QUICKSAVE");
    const OptionKeyBind* live = options.FindKeybind(L"KEY_QUICKSAVE");
    for (int slot = 0; slot < KEYBIND_SLOTS; slot++) {
        EXPECT_EQ(saved->m_keyBinding[slot], live->m_keyBinding[slot]) << slot;
    }
}

// The developer switches have no control in the options menu: a line of the player's file
// sets them, and the game's own writing of the file keeps them.
TEST_F(ConfigurationTest, TheDeveloperSwitchesComeFromThePlayersFileAndStayInIt)
{
    struct Case {
        const char* Name;
        const char* Lines;                     // of the player's "Options:" block
        uint8_t     Cheats, MapEditor;
    } cases[] = {
        { "none", "", 0, 0 },
        { "the developer keys", "\tCHC_CHEATSENABLED\t1\r\n", 1, 0 },
        { "both", "\tCHC_MAPEDITOR\t1\r\n\tCHC_CHEATSENABLED\t1\r\n", 1, 1 },
        { "switched off", "\tCHC_CHEATSENABLED\t0\r\n", 0, 0 },
    };
    for (const Case& c : cases) {
        // The switches live in the engine and not in the container, so a new container does not
        // clear them. Without this, the first case, which has no switch line, would see whatever
        // was set before.
        QEngine->OptionFlags[CHC_CHEATSENABLED] = QEngine->OptionFlags[CHC_MAPEDITOR] = 0;
        // The switch lines stand between two ordinary options. If reading a switch took one word
        // too many or too few, the volume after it would come out wrong.
        WriteDataFile(L"GameConfiguration.cfg", std::string("Options:\r\n{\r\n\tCHO_DIFFICULTY\tHARD\r\n") + c.Lines +
                                                    "\tSLD_MUSICVOLUME\t30\r\n}\r\n");
        OptionDataContainer options;
        options.LoadGameConfigurationDefault(true);
        ASSERT_TRUE(options.LoadGameConfiguration()) << c.Name;
        EXPECT_EQ(c.Cheats, QEngine->OptionFlags[CHC_CHEATSENABLED]) << c.Name;
        EXPECT_EQ(c.MapEditor, QEngine->OptionFlags[CHC_MAPEDITOR]) << c.Name;
        // The lines around the switches are read as before.
        EXPECT_EQ(2, options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex) << c.Name;
        EXPECT_FLOAT_EQ(30.0f, options.FindSliderOption(L"SLD_MUSICVOLUME")->m_value) << c.Name;

        ASSERT_TRUE(options.SaveOptionConfig()) << c.Name;
        const std::string written = ReadFileBytes(L"GameConfiguration.cfg");
        // A line is expected only for a switch that is on. Off is what a missing line means, so
        // nothing is lost by leaving it out, as the reading back below confirms.
        EXPECT_EQ(c.Cheats ? 1u : 0u, CountOccurrences(written, "\tCHC_CHEATSENABLED\t1\r\n")) << c.Name;
        EXPECT_EQ(c.MapEditor ? 1u : 0u, CountOccurrences(written, "\tCHC_MAPEDITOR\t1\r\n")) << c.Name;
        EXPECT_EQ(0u, CountOccurrences(written, "CHC_CHEATSENABLED\t0")) << c.Name << ": an off switch is not written";
        // Cleared before reading back, so that a 1 found afterwards can only have come from the
        // written file.
        QEngine->OptionFlags[CHC_CHEATSENABLED] = QEngine->OptionFlags[CHC_MAPEDITOR] = 0;
        OptionDataContainer again;
        again.LoadGameConfigurationDefault(true);
        ASSERT_TRUE(again.LoadGameConfiguration()) << c.Name;
        EXPECT_EQ(c.Cheats, QEngine->OptionFlags[CHC_CHEATSENABLED]) << c.Name << ", read back";
        EXPECT_EQ(c.MapEditor, QEngine->OptionFlags[CHC_MAPEDITOR]) << c.Name << ", read back";
    }
    QEngine->OptionFlags[CHC_CHEATSENABLED] = QEngine->OptionFlags[CHC_MAPEDITOR] = 0;
}

TEST_F(ConfigurationTest, ABindingLineEndsAtTheNextOptionsKeyName)
{
    // The quick-save line names one key only: the next line is its own binding, not the
    // rest of this one.
    WriteDataFile(L"GameConfiguration.cfg",
                  "Options:\r\n{\r\n\tKEY_QUICKSAVE\tF9\r\n"
                  "\tKEY_UI_BACK\tBACK\tJOYSTICKBUTTON3\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n"
                  "\tCHC_VSYNC\t0\r\n}\r\n");
    // A second container with the defaults alone gives the values to compare against, for the
    // slots the short line does not name.
    OptionDataContainer defaults;
    defaults.LoadGameConfigurationDefault(false);
    LogCapture log;
    OptionDataContainer options;
    options.LoadGameConfigurationDefault(false);
    options.LoadGameConfiguration();
    const OptionKeyBind* quickSave = options.FindKeybind(L"KEY_QUICKSAVE");
    const OptionKeyBind* back = options.FindKeybind(L"KEY_UI_BACK");
    EXPECT_EQ(quickSave->m_keyBinding[0], GetKeyCodeFromName(L"F9", KEY_DEVICE_FIRST_CONNECTED));
    // The line names one key, so slot 0 is the player's F9 and the other slots keep what the
    // defaults gave them.
    for (int slot = 1; slot < KEYBIND_SLOTS; slot++) {
        EXPECT_EQ(quickSave->m_keyBinding[slot], defaults.FindKeybind(L"KEY_QUICKSAVE")->m_keyBinding[slot]) << slot;
    }
    EXPECT_EQ(back->m_keyBinding[0], GetKeyCodeFromName(L"BACK", KEY_DEVICE_FIRST_CONNECTED));
    EXPECT_EQ(back->m_keyBinding[1], GetKeyCodeFromName(L"JOYSTICKBUTTON3", KEY_DEVICE_FIRST_CONNECTED));
    EXPECT_FALSE(options.FindCheckOption(L"CHC_VSYNC")->GetValue());   // the lines after it still read
    EXPECT_TRUE(log.Contains("Error! OptionKeyBind::Load <KEY_QUICKSAVE>: the line ends after 1 key names"));
}

// A binding is one line of the file: whatever stands on the next line (a key the options
// do not know, another binding, the block's end) is never read as its names, and the
// lines after it still read.
TEST_F(ConfigurationTest, ABindingEndsAtItsLine)
{
    // The first two cases put unknown words on the next line, with either kind of line end; the
    // third goes on with another binding. In the fourth the short line is the last of the block,
    // and that is not reported. The fifth names all eight slots, so nothing is missing.
    const struct {
        const char*    Lines;                  // the player's "Options:" block
        const wchar_t* First;                  // KEY_QUICKSAVE's two keyboard slots (null: the default)
        const wchar_t* Second;
        const char*    Error;                  // the line it logs, or null for none
    } cases[] = {
        { "\tKEY_QUICKSAVE\tF9\r\n\tKEY_NOT_AN_OPTION\tA\tD\r\n\tCHC_VSYNC\t0\r\n", L"F9", nullptr,
          "Error! OptionKeyBind::Load <KEY_QUICKSAVE>: the line ends after 1 key names" },
        { "\tKEY_QUICKSAVE\tF9\n\tD\tA\n\tCHC_VSYNC\t0\n", L"F9", nullptr,
          "Error! OptionKeyBind::Load <KEY_QUICKSAVE>: the line ends after 1 key names" },
        { "\tKEY_QUICKSAVE\tF9\tJOYSTICKBUTTON1\r\n\tKEY_UI_BACK\tBACK\r\n\tCHC_VSYNC\t0\r\n", L"F9",
          L"JOYSTICKBUTTON1", "Error! OptionKeyBind::Load <KEY_QUICKSAVE>: the line ends after 2 key names" },
        { "\tCHC_VSYNC\t0\r\n\tKEY_QUICKSAVE\tF9\r\n", L"F9", nullptr, nullptr },
        { "\tKEY_QUICKSAVE\tF9\tJOYSTICKBUTTON1\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n\tCHC_VSYNC\t0\r\n", L"F9",
          L"JOYSTICKBUTTON1", nullptr },
    };
    OptionDataContainer defaults;
    defaults.LoadGameConfigurationDefault(false);
    const OptionKeyBind* standard = defaults.FindKeybind(L"KEY_QUICKSAVE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        WriteDataFile(L"GameConfiguration.cfg", std::string("Options:\r\n{\r\n") + c.Lines + "}\r\n");
        // Created afresh for each case, because a complete line is checked by finding no "Error!"
        // in the log, and one from the case before would spoil that.
        LogCapture log;
        OptionDataContainer options;
        options.LoadGameConfigurationDefault(false);
        options.LoadGameConfiguration();
        const OptionKeyBind* quickSave = options.FindKeybind(L"KEY_QUICKSAVE");
        EXPECT_EQ(quickSave->m_keyBinding[0], GetKeyCodeFromName(c.First, KEY_DEVICE_FIRST_CONNECTED));
        // A null Second means the line named one key only, so slot 1 must still hold the default.
        EXPECT_EQ(quickSave->m_keyBinding[1],
                  c.Second ? GetKeyCodeFromName(c.Second, KEY_DEVICE_FIRST_CONNECTED) : standard->m_keyBinding[1]);
        for (int slot = 2; slot < KEYBIND_SLOTS; slot++) {
            EXPECT_EQ(quickSave->m_keyBinding[slot], standard->m_keyBinding[slot]) << slot;
        }
        // The defaults switch this on and each case switches it off, so false proves that the
        // lines around the binding were still read.
        EXPECT_FALSE(options.FindCheckOption(L"CHC_VSYNC")->GetValue());
        if (c.Error) {
            EXPECT_TRUE(log.Contains(c.Error)) << log.Text();
        } else {
            EXPECT_FALSE(log.Contains("Error!")) << log.Text();
        }
        // The next line's binding reads as its own.
        const OptionKeyBind* back = options.FindKeybind(L"KEY_UI_BACK");
        // Only the case that mentions KEY_UI_BACK may change it. In the others it must keep its
        // default key, so no name from the quick-save line has slipped into it.
        const bool backNamed = strstr(c.Lines, "KEY_UI_BACK") != nullptr;
        EXPECT_EQ(back->m_keyBinding[0], backNamed ? GetKeyCodeFromName(L"BACK", KEY_DEVICE_FIRST_CONNECTED)
                                                   : defaults.FindKeybind(L"KEY_UI_BACK")->m_keyBinding[0]);
    }
}

// Every token knows its line: line ends of either kind count, blank lines and comments too.
TEST_F(ConfigurationTest, TheTokenReaderGivesEachTokensLine)
{
    WriteDataFile(L"Lines.txt", "a b\r\n\r\nc /* x\n y */ d\n\n\te\n");
    QE_TokenReader reader;
    ASSERT_TRUE(reader.Open(L"Lines.txt", L"r"));
    const struct {
        const wchar_t* Token;
        int64_t        Line;
    } tokens[] = { { L"a", 1 }, { L"b", 1 }, { L"c", 3 }, { L"d", 4 }, { L"e", 6 } };
    for (const auto& t : tokens) {
        ASSERT_TRUE(reader.Next());
        EXPECT_STREQ(t.Token, reader.Token());
        EXPECT_EQ(t.Line, reader.TokenLine()) << reader.Token();
    }
    reader.Unread();                           // a token put back keeps its line
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(6, reader.TokenLine());
    EXPECT_FALSE(reader.Next());
}

TEST_F(ConfigurationTest, ValuesOutOfRangeAreReportedAndReplaced)
{
    struct Case {
        const char* Label;
        const char* Text;
        const char* Logged;
        int         Scheme;
        bool        DesktopSize;               // the resolution came from the desktop
    };
    // Each text has one bad value, apart from scheme 2, which is the highest valid number and must
    // be accepted without being replaced by 0.
    const Case cases[] = {
        { "scheme 7", "Options:\r\n{\r\n\tCHO_KEYBOARDSCHEME\t7\r\n}\r\n", "Error! keyboard scheme <7>", 0, false },
        { "scheme 2", "Options:\r\n{\r\n\tCHO_KEYBOARDSCHEME\t2\r\n}\r\n", nullptr, 2, false },
        { "negative size", "Config:\r\n{\r\n\tResolution: -5 720\r\n}\r\n", "Error! Resolution <-5> x <720>", 0, true },
        { "huge size", "Config:\r\n{\r\n\tResolution: 99999 720\r\n}\r\n", "Error! Resolution <99999> x <720>", 0, true },
        { "unknown item", "Config:\r\n{\r\n\tSpeed:\t3\r\n}\r\n", "Error! LoadOtherOptions from config file <Speed:>", 0,
          false },
        { "ends inside a binding line", "Options:\r\n{\r\n\tKEY_QUICKSAVE\tF9", "Error! block not closed", 0, false },
    };
    for (const Case& c : cases) {
        // Scheme 2 is stored in the global Input and would otherwise still be there when the
        // following cases expect 0.
        Input.keyboardScheme = 0;
        WriteDataFile(L"GameConfiguration.cfg", c.Text);
        LogCapture log;
        OptionDataContainer options;
        options.LoadGameConfigurationDefault(false);
        options.LoadGameConfiguration();
        if (c.Logged) {
            EXPECT_TRUE(log.Contains(c.Logged)) << c.Label;
        }
        EXPECT_EQ(Input.keyboardScheme, c.Scheme) << c.Label;
        // The number in the options and the one the input uses must agree, also after a bad value
        // was replaced.
        EXPECT_EQ(options.FindChoiceOption(L"CHO_KEYBOARDSCHEME")->m_selectedIndex, c.Scheme) << c.Label;
        const int width = GetSystemMetrics(SM_CXSCREEN);
        // A refused resolution is replaced by the desktop's width, but by no more than 1920: a
        // 2560 wide desktop gives 1920, a 1366 wide one 1366. In the other cases the 1280 of the
        // defaults stays.
        const int expected = c.DesktopSize ? (width > 1920 ? 1920 : width) : 1280;
        EXPECT_EQ(options.m_otherOptions.m_resolutionWidth, expected) << c.Label;
    }
}

} // namespace

// A full disk at any point of the writing: the previous file stays byte for byte, no new
// file is left beside it, the failure is reported; with room again the save goes through.
TEST_F(ConfigurationTest, AFailedWriteKeepsThePreviousOptionsFile)
{
    LoadOptions();
    OptionDataContainer& options = QEngine->Options;
    // Makes the first file differ from the defaults, so that it holds a HARD line by which it can
    // be recognised after the failed saves.
    options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex = 2;
    ASSERT_TRUE(options.SaveOptionConfig());
    const std::string before = ReadFileBytes(L"GameConfiguration.cfg");
    ASSERT_NE(before.find("\tCHO_DIFFICULTY\tHARD"), std::string::npos) << before;
    // Both options change, so a save that did get through would drop the HARD line and add a
    // volume line; the old file could not be mistaken for the new one.
    options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex = 1;   // back to the shipped NORMAL
    options.FindSliderOption(L"SLD_MUSICVOLUME")->m_value = 12.0f;
    // The writing stops before the first byte, early on, and close to the end. The last limit
    // still falls inside the new text, because the 22-byte HARD line gives way to a volume line of
    // 28 bytes.
    for (int64_t limit : { (int64_t)0, (int64_t)40, (int64_t)before.size() - 10 }) {
        FileWriteFaultAfterBytes = limit;
        LogCapture log;
        EXPECT_FALSE(options.SaveOptionConfig()) << limit;
        // Switches the fault off again right after the save, so nothing later in the test is held
        // to the limit.
        FileWriteFaultAfterBytes = -1;
        EXPECT_TRUE(log.Contains("Error! SaveOptionConfig <GameConfiguration.cfg> write failed; the previous file is kept"))
            << limit << ": " << log.Text();
        EXPECT_EQ(before, ReadFileBytes(L"GameConfiguration.cfg")) << limit;
        // The new text goes into a file of this name beside the old one; after a failure it must
        // have been removed.
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"GameConfiguration.cfg.new")) << limit;
    }
    EXPECT_TRUE(options.SaveOptionConfig());
    const std::string after = ReadFileBytes(L"GameConfiguration.cfg");
    // NORMAL equals the default, so the option has no line at all now, while the volume of 12
    // differs from 70 and is written.
    EXPECT_EQ(after.find("CHO_DIFFICULTY"), std::string::npos) << after;
    EXPECT_NE(after.find("\tSLD_MUSICVOLUME\t12.000000"), std::string::npos) << after;
}

// A player's file that ends inside a block (cut short) is refused, with the token reader's
// line: the answer says so, and what was read before the cut stays (each value whole). A
// whole file with one value it cannot take is read, that value passed over.
TEST_F(ConfigurationTest, AFileEndingInsideABlockIsRefusedAndKeepsWhatWasReadBefore)
{
    // The "Options:" block is left open on purpose: each case adds its own ending, with or without
    // the closing brace.
    const std::string lines =
        "Config:\r\n{\r\n\tUserUpdateIndex:\t7\r\n\tInputDevicesAmount:\t8\r\n}\r\n"
        "Options:\r\n{\r\n\tCHO_DIFFICULTY\tHARD\r\n\tKEY_QUICKSAVE\tF9\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\r\n";
    const struct {
        const char* What;
        std::string Text;
        bool        Read;
        float       Music;                     // SLD_MUSICVOLUME afterwards
        int         UserIndex;
    } cases[] = {
        { "whole", lines + "\tSLD_MUSICVOLUME\t30\r\n}\r\n", true, 30.0f, 7 },
        { "a value it cannot take", lines + "\tSLD_MUSICVOLUME\t500\r\n}\r\n", true, 70.0f, 7 },
        { "cut inside the options", lines + "\tSLD_MUSICVOLUME", false, 70.0f, 7 },
        { "cut inside the config block", "Config:\r\n{\r\n\tUserUpdateIndex:\t7\r\n\tShadows:\r\n\t{", false, 70.0f, 7 },
    };
    for (const auto& c : cases) {
        Input.keyboardScheme = 0;
        OptionDataContainer options;
        options.LoadGameConfigurationDefault(true);
        WriteDataFile(L"GameConfiguration.cfg", c.Text.c_str());
        LogCapture log;
        EXPECT_EQ(c.Read, options.LoadGameConfiguration()) << c.What;
        // The message and the answer must go together: it is logged exactly when the load returns
        // false.
        EXPECT_EQ(!c.Read, log.Contains("Error! block not closed at the end of <GameConfiguration.cfg>"))
            << c.What << ": " << log.Text();
        // Tells whether the text got as far as the options. If it did, HARD (2) and F9 are
        // expected even when the file is cut later; if not, the defaults NORMAL (1) and F5.
        const bool options_read = c.Text.find("Options:") != std::string::npos;
        EXPECT_EQ(options_read ? 2 : 1, options.FindChoiceOption(L"CHO_DIFFICULTY")->m_selectedIndex) << c.What;
        EXPECT_EQ(GetKeyCodeFromName(options_read ? L"F9" : L"F5", KEY_DEVICE_FIRST_CONNECTED),
                  options.FindKeybind(L"KEY_QUICKSAVE")->m_keyBinding[0])
            << c.What;
        EXPECT_FLOAT_EQ(c.Music, options.FindSliderOption(L"SLD_MUSICVOLUME")->m_value) << c.What;
        // The index 7 stands before every cut, so it must be taken in each case; the defaults have
        // -1.
        EXPECT_EQ(c.UserIndex, options.m_otherOptions.m_userUpdateIndex) << c.What;
    }
}
