// The "panel" and "colorInterface" statements: the station-exit click flag set and
// cleared, every other function running without effect or line, the bad input reported.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Fixture that points the global StationExitClicked hook at its own byte, so a test can run a
// script text through Run and read what the statement wrote from Flag. What the script reports is
// read from the log file, and what the parser made of it from the returned system's Commands.
class ScriptPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // The log checks search the whole file, so a line left by an earlier test could satisfy or
        // spoil them.
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        Kept = GetScriptGameHooks().StationExitClicked;
        GetScriptGameHooks().StationExitClicked = &Flag;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        // Flag dies with the fixture; without this the global hook would keep pointing at freed
        // memory.
        GetScriptGameHooks().StationExitClicked = Kept;
    }
    static CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Panel.sal", text); }

    uint8_t  Flag = 0;
    uint8_t* Kept = nullptr;
};

TEST_F(ScriptPanel, TheStationExitFlagFollowsTheIntOperand)
{
    struct Case {
        const char* Script;
        uint8_t     Before;
        uint8_t     After;
    };
    // Any nonzero int is stored as 1, so both 5 and -1 give 1. The float operand runs from 1 and
    // from 0, which tells "left alone" from "written with a fixed value".
    const Case cases[] = {
        { "panel NoUseClickOnStationExit 5 ;\n", 0, 1 },
        { "panel NoUseClickOnStationExit 0 ;\n", 1, 0 },
        { "int n = -1 ;\npanel NoUseClickOnStationExit n ;\n", 0, 1 },
        { "panel NoUseClickOnStationExit 1.0 ;\n", 1, 1 },   // refused: unchanged
        { "panel NoUseClickOnStationExit 1.0 ;\n", 0, 0 },
        { "panel NoUseClickOnStationExit ;\n", 1, 1 },
    };
    for (const Case& c : cases) {
        Flag = c.Before;
        ASSERT_NE(Run(c.Script), nullptr) << c.Script;
        EXPECT_EQ(Flag, c.After) << c.Script;
    }
    // The log is not cleared between cases, so one matching line from any of them is enough. The
    // (0) is the zero-based script line.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_Panel ESP_NoUseClickOnStationExit var1 is wrong type (0) (Panel.sal)"))
        << ReadLogText();
    // Outside the game program there is no flag to set: nothing happens.
    GetScriptGameHooks().StationExitClicked = nullptr;
    EXPECT_NE(Run("panel NoUseClickOnStationExit 1 ;\n"), nullptr);
}

// Every other panel function and every colour-interface function runs without effect and
// without a line; operands go from slot 1 and the count is the next free slot.
TEST_F(ScriptPanel, TheOtherFunctionsDoNothing)
{
    CScriptSystem* s = Run("panel OpenStationPanel 1 ;\npanel ShowTitleCard Title 2.0 ;\npanel HideCreditsPanel ;\n"
                           "colorInterface SetSingleColor 1 2 3 ;\ncolorInterface SetColor ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Flag, 0);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
    EXPECT_FALSE(LogMentions("Warning")) << ReadLogText();
    // Slot 0 is not used for operands: "ShowTitleCard Title 2.0" fills slots 1 and 2 and counts 3,
    // while a function without operands counts 1.
    const struct { uint16_t Code, Function; int32_t Count; } expected[] = {
        { 87, 10100, 2 }, { 87, 10109, 3 }, { 87, 10125, 1 }, { 82, 3090, 4 }, { 82, 3093, 1 },
    };
    // Fatal on a mismatch, because the loop below indexes five commands.
    ASSERT_EQ(s->Commands.ElementNum(), 5u);
    for (uint32_t i = 0; i < 5; i++) {
        EXPECT_EQ(s->Commands[i]->Code, expected[i].Code) << i;
        EXPECT_EQ(s->Commands[i]->FunctionId, expected[i].Function) << i;
        EXPECT_EQ(s->Commands[i]->ValueCount, expected[i].Count) << i;
    }
    EXPECT_EQ(s->Commands[1]->OperandType[1], ESVT_STR);
    EXPECT_EQ(s->Commands[1]->OperandType[2], ESVT_FLOAT);
}

TEST_F(ScriptPanel, UnknownNamesAreReportedWhenRead)
{
    CScriptSystem* s = Run("panel OpenMap ;\ncolorInterface setColor 1 ;\npanel NoUseClickOnStationExit 1 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectPanelFunction <OpenMap> in line 0 in script <Panel.sal>!"));
    // Names are case-sensitive: SetColor is accepted in the test above, setColor is not.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectColorInterface <setColor> in line 1 in script <Panel.sal>!"));
    // An unknown name still yields a command, with 0xFFFF as its id, so later commands keep their
    // positions.
    EXPECT_EQ(s->Commands[0]->FunctionId, 0xFFFF);
    EXPECT_EQ(s->Commands[1]->FunctionId, 0xFFFF);
    EXPECT_EQ(Flag, 1) << "the statements after them run";
}

}   // namespace
