// The option definitions and configuration files: what a file that ends inside a block
// keeps, the line that reports it, and comments between the tokens.
#include <gtest/gtest.h>
#include "QE_Options.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "LogCapture.h"

#include <string>

namespace {

// Runs the option loaders on small files written for each test and checks both the values that
// survive and the lines in the log. The definitions must be loaded for the options to exist; the
// defaults then give them values, and the player's file changes those it names. OptionsTest writes
// the first two files before each test, and the tests add or replace what they need.
const char* Definitions =
    "lineChoice:\r\n{\r\n"
    "\tKeyName:\tCHO_LANGUAGE\r\n\t{\r\n\t\tSelectedIndex:\t0\r\n\t\tKeyNames:\t{ LANG_ENGLISH LANG_GERMAN LANG_SPANISH }\r\n\t}\r\n"
    "}\r\n"
    "lineCheck:\r\n{\r\n\tKeyName:\tCHC_MAPEDITOR\r\n\t{\r\n\t\tVisibleOnPanel:\tGame\r\n\t}\r\n}\r\n";

// These defaults are 0, 0 and -1, so a language of 2, an enabled map editor or an update index of
// 4 in a test can only have come from the player's file.
const char* Defaults =
    "Config:\t\r\n{\t\r\n\tUserUpdateIndex:\t-1\r\n}\t\r\n"
    "Options:\t\r\n{\t\r\n\tCHO_LANGUAGE\t0\r\n\tCHC_MAPEDITOR\t0\r\n}\t\r\n";

const char* UnclosedLine = "Error! block not closed at the end of <GameConfiguration.cfg>";

class OptionsTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", Definitions);
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg", Defaults);
    }
    // As a member, the folder is constructed before SetUp() writes its files and destroyed after
    // the test has finished.
    ScratchFolder folder{ L"QE_OptionsTests" };
};

TEST_F(OptionsTest, PlayerConfigurationKeepsWhatItReadBeforeItsEnd)
{
    struct Case {
        const char* Label;
        const char* Text;
        int         Language;                  // selected entry of CHO_LANGUAGE afterwards
        bool        MapEditor;
        int         UserUpdateIndex;
        bool        Unclosed;                  // the file is reported as ending inside a block
    };
    // Each cut shows what is kept. After a key without its value, the language 2 read earlier
    // stays and the map editor keeps its default. The nested cut leaves both Config and Shadows
    // open, yet the index 4 read before it is kept. A file cut right after the opening brace
    // changes no value.
    const Case cases[] = {
        { "whole", "Options:\r\n{\r\n\tCHO_LANGUAGE\t2\r\n\tCHC_MAPEDITOR\t1\r\n}\r\n", 2, true, -1, false },
        { "cut after a key", "Options:\r\n{\r\n\tCHO_LANGUAGE\t2\r\n\tCHC_MAPEDITOR", 2, false, -1, true },
        { "cut inside a nested block", "Config:\r\n{\r\n\tUserUpdateIndex:\t4\r\n\tShadows:\r\n\t{\r\n\t\tCascadeLevels:", 0,
          false, 4, true },
        { "cut after the opening", "Options:\r\n{", 0, false, -1, true },
        { "comments between tokens", "/* saved by the menu */\r\nOptions:\r\n{\r\n\tCHO_LANGUAGE /* German */ 1\r\n}\r\n", 1,
          false, -1, false },
    };
    for (const Case& c : cases) {
        // The log is deleted so that a message from the previous case can't be found in this one.
        DeleteFileW(L"TessaryLog.txt");
        WriteDataFile(L"GameConfiguration.cfg", c.Text);
        OptionDataContainer options;
        // The defaults go in first; loaded after the player's file, they would overwrite its
        // values.
        options.LoadGameConfigurationDefault(true);
        options.LoadGameConfiguration();
        ASSERT_NE(options.FindChoiceOption(L"CHO_LANGUAGE"), nullptr) << c.Label;
        ASSERT_NE(options.FindCheckOption(L"CHC_MAPEDITOR"), nullptr) << c.Label;
        EXPECT_EQ(options.FindChoiceOption(L"CHO_LANGUAGE")->m_selectedIndex, c.Language) << c.Label;
        EXPECT_EQ(options.FindCheckOption(L"CHC_MAPEDITOR")->GetValue(), c.MapEditor) << c.Label;
        EXPECT_EQ(options.m_otherOptions.m_userUpdateIndex, c.UserUpdateIndex) << c.Label;
        std::vector<std::string> lines = ReadLogLines();
        const int first = FindLine(lines, UnclosedLine);
        EXPECT_EQ(first != -1, c.Unclosed) << c.Label;
        // The search goes on behind the first hit. Without a hit, first is -1 and the search
        // simply starts at 0 again, so the check holds for both kinds of case.
        EXPECT_EQ(FindLine(lines, UnclosedLine, first + 1), -1) << c.Label;   // one line per file, however deep
    }
}

TEST_F(OptionsTest, DefinitionsCutInsideAChoiceKeepTheNamesRead)
{
    // Replaces the definitions from SetUp(). The check option comes first and is closed, so it
    // must survive the cut that follows, and the last name touches the end of the file with no
    // space or brace behind it.
    WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt",
                  "lineCheck:\r\n{\r\n\tKeyName:\tCHC_MAPEDITOR\r\n\t{\r\n\t}\r\n}\r\n"
                  "lineChoice:\r\n{\r\n\tKeyName:\tCHO_LANGUAGE\r\n\t{\r\n\t\tKeyNames:\t{ LANG_ENGLISH LANG_GERMAN");
    OptionDataContainer options;
    options.LoadOptionConfig();
    ASSERT_NE(options.FindCheckOption(L"CHC_MAPEDITOR"), nullptr);
    OptionChoice* language = options.FindChoiceOption(L"CHO_LANGUAGE");
    ASSERT_NE(language, nullptr);
    // An assertion, since the next line reads entry 1 and needs both names to be there.
    ASSERT_EQ(language->m_keyNames.ElementNum(), 2u);
    EXPECT_STREQ(language->m_keyNames[1]->Text, L"LANG_GERMAN");
    EXPECT_NE(FindLine(ReadLogLines(), "Error! block not closed at the end of <Data\\DefaultConfig\\OptionsConfig.txt>"), -1);
}

// Selecting a choice entry by its name: the last of equal names wins, the option is
// marked changed; an unknown name changes nothing and is reported.
TEST(OptionChoiceSelect, SelectsTheLastEntryOfThatNameOrReportsTheName)
{
    // This test has no fixture, so it asks for the engine root itself.
    EnsureEngineRoot();
    OptionChoice choice;
    wcscpy(choice.m_keyName, L"CHO_SIDE");
    for (const wchar_t* name : { L"SIDE_A", L"SIDE_B", L"SIDE_A", L"SIDE_C" }) {
        wcscpy(choice.m_keyNames.Add(new OptionName{})->Text, name);
    }
    // Starting at 3, the SIDE_C entry, makes the first successful selection a visible change.
    choice.m_selectedIndex = 3;
    // The index carries over from case to case. SIDE_A stands at 0 and 2 and gives 2; the two
    // names that fail then have to leave that 2 in place. An empty name counts as unknown.
    const struct {
        const wchar_t* Name;
        bool           Found;
        int            Index;
    } cases[] = { { L"SIDE_B", true, 1 }, { L"SIDE_A", true, 2 }, { L"SIDE_D", false, 2 }, { L"", false, 2 } };
    for (const auto& c : cases) {
        // Cleared for each case, or the mark from an earlier success would hide whether a failed
        // selection sets it.
        choice.m_changed = false;
        LogCapture log;
        EXPECT_EQ(c.Found, choice.SelectOption(c.Name));
        EXPECT_EQ(c.Index, choice.m_selectedIndex);
        EXPECT_EQ(c.Found, choice.m_changed);
        EXPECT_EQ(!c.Found, log.Contains("could not find array element with name <" + Narrow(c.Name) + "> in option <CHO_SIDE>"))
            << log.Text();
    }
}

} // namespace
