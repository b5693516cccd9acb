// The alignment colours of the variable definitions: keys anywhere among other words,
// the later of two settings, and a key without its four numbers.
#include <gtest/gtest.h>
#include "Morvane_VariableDefinitions.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

namespace {

// The folder is made after the base class is constructed and goes before it is destroyed; gtest
// builds a new fixture for each test.
class AlignmentColourTest : public FreshEngineRootTest {
protected:
    ScratchFolder folder{ L"Morvane_VariableDefinitionsTests" };
};

}   // namespace

TEST_F(AlignmentColourTest, KeysTakeTheirFourNumbersAndTheLastSettingWins)
{
    // The second ALIGNCOLORALLY stands in mid-line after a remark, so a key need not begin a line.
    WriteDataFile(L"Defs.txt",
                  "GOLD_PER_HOUSE 12\r\n"
                  "ALIGNCOLORALLY 0.1 0.2 0.3 0.4\r\n"
                  "ALIGNCOLORENEMY 1 0.5 0 1 /* a remark */ ALIGNCOLORALLY 0.5 0.6 0.7 0.8\r\n"
                  "ALIGNCOLORPLAYER 0.9 0.9\r\n"
                  "ALIGNCOLORNEUTRAL\r\n");
    VariableDefinitions colours;
    // Never loaded into, so it shows what a colour holds when its key is refused.
    const VariableDefinitions defaults;
    LogCapture log;
    LoadVariableDefinitions(&colours, L"Defs.txt");

    const float ally[4] = { 0.5f, 0.6f, 0.7f, 0.8f };
    const float enemy[4] = { 1.0f, 0.5f, 0.0f, 1.0f };
    // The entries point into colours, so they compare what the load left there.
    struct Case { const float* Read; const float* Expected; } cases[] = {
        { colours.AlignColourAlly, ally },
        { colours.AlignColourEnemy, enemy },
        { colours.AlignColourPlayer, defaults.AlignColourPlayer },    // two numbers and a key: kept
        { colours.AlignColourNeutral, defaults.AlignColourNeutral },  // the file ends: kept
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(c.Expected[i], c.Read[i]) << i;
        }
    }
    // The word that ends the player's numbers early is itself a key, and it must still be read as
    // one: the next line expects its own error.
    EXPECT_TRUE(log.Contains("Error! LoadAlignmentColours <Defs.txt> four numbers expected after <ALIGNCOLORPLAYER>"));
    EXPECT_TRUE(log.Contains("Error! LoadAlignmentColours <Defs.txt> four numbers expected after <ALIGNCOLORNEUTRAL>"));
}

TEST_F(AlignmentColourTest, AFileThatDoesNotOpenLeavesTheColours)
{
    VariableDefinitions colours;
    const VariableDefinitions defaults;
    LoadVariableDefinitions(&colours, L"NoSuchDefs.txt");
    // Compared exactly, since a file that does not open must leave the values untouched.
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(defaults.AlignColourEnemy[i], colours.AlignColourEnemy[i]);
    }
}
