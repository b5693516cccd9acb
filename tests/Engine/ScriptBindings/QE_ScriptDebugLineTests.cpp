// The "debugLine" statement against the engine's debug-line list: lines added in both
// colour layouts with their alpha, lifetime and depth flag, all lines taken away; wrong
// operands reported by slot with their defaults used.
#include "QE_ScriptSystem.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// The debug-line list, the script pool and the log file outlive a single test, so the fixture
// resets them. The log is deleted up front because the checks search its whole text: an old error
// would fail a test that expects none, or satisfy one that expects it.
class ScriptDebugLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        ClearDebugLines();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ClearDebugLines();
    }
    static CScriptSystem* Run(const std::string& text)
    {
        return RunScriptText(L"Lines.sal", "float3 a = 1 2 3 ;\nfloat3 b = 4 5 6 ;\nfloat3 red = 1 0 0 ;\n" + text);
    }
    // Gives the engine's own list, not a copy, so a later run, clear or frame update shows through
    // the same reference.
    static CContainer<DebugLine>& Lines() { return *GetDebugLines(); }
};

// Both layouts, each value where it belongs.
TEST_F(ScriptDebugLine, LinesAreAddedInBothLayouts)
{
    struct Case {
        const char* Statement;
        qeFloat4    Colour;
        float       Lifetime;
        uint8_t     Depth;
    };
    // With a colour vector, alpha, lifetime and depth follow in slots 4 to 6; with three separate
    // components they move to 6 to 8. In the second case 0.5 is the alpha and 1.5 the lifetime; in
    // the last, 0 1 0 is the colour, the next 1 the alpha and 0.5 the lifetime. Colour and alpha
    // accept whole numbers, and the depth flag is given both as a number and as true or false.
    const Case cases[] = {
        { "debugLine AddLine a b red 1 2.0 1 ;", qeFloat4(1, 0, 0, 1), 2.0f, 1 },
        { "debugLine AddLine a b red 0.5 1.5 false ;", qeFloat4(1, 0, 0, 0.5f), 1.5f, 0 },
        { "debugLine AddLine a b 0.25 0.5 1 0.75 3.0 true ;", qeFloat4(0.25f, 0.5f, 1, 0.75f), 3.0f, 1 },
        { "debugLine AddLine a b 0 1 0 1 0.5 0 ;", qeFloat4(0, 1, 0, 1), 0.5f, 0 },
    };
    for (const Case& c : cases) {
        ClearDebugLines();
        ASSERT_NE(Run(std::string(c.Statement) + "\n"), nullptr) << c.Statement;
        // This must stop the test on failure, because the next step takes element 0.
        ASSERT_EQ(Lines().ElementNum(), 1u) << c.Statement;
        const DebugLine* line = Lines()[0];
        // The six coordinates of a and b all differ, so swapped ends or mixed axes would show up
        // here.
        EXPECT_FLOAT_EQ(line->Start.x, 1.0f);
        EXPECT_FLOAT_EQ(line->Start.z, 3.0f);
        EXPECT_FLOAT_EQ(line->End.y, 5.0f);
        EXPECT_FLOAT_EQ(line->Color.x, c.Colour.x) << c.Statement;
        EXPECT_FLOAT_EQ(line->Color.y, c.Colour.y) << c.Statement;
        EXPECT_FLOAT_EQ(line->Color.z, c.Colour.z) << c.Statement;
        EXPECT_FLOAT_EQ(line->Color.w, c.Colour.w) << c.Statement;
        EXPECT_FLOAT_EQ(line->Lifetime, c.Lifetime) << c.Statement;
        EXPECT_EQ(line->DepthTested, c.Depth) << c.Statement;
    }
    // The loop does not delete the log, so this one check covers all four statements.
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
}

// A wrong operand is reported by its slot and replaced by its default; the line is added
// all the same. An int lifetime is refused: the line goes with the next frame.
TEST_F(ScriptDebugLine, WrongOperandsAreReportedAndDefaulted)
{
    struct Case {
        const char* Statement;
        const char* Line;
        qeFloat4    Colour;
        float       Lifetime;
    };
    // Each statement has one bad operand, and the expected colour shows what replaces it: 1 for a
    // colour component or the alpha, white for an unknown colour name, 0 for the lifetime. For a
    // bad end point or a missing depth flag, the evidence is the message and the line still being
    // added. The texts are literal, including the double space before "is" that the var1 message
    // lacks.
    const Case cases[] = {
        { "debugLine AddLine a b red 1 2 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var5  is wrong type (3) (Lines.sal)",
          qeFloat4(1, 0, 0, 1), 0.0f },
        { "debugLine AddLine a b Crimson 0.5 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var3  is wrong type (3) (Lines.sal)",
          qeFloat4(1, 1, 1, 0.5f), 2.0f },
        { "debugLine AddLine a b 0.5 red 0 1 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine ColY var4  is wrong type (3) (Lines.sal)",
          qeFloat4(0.5f, 1, 0, 1), 2.0f },
        { "debugLine AddLine a b 0.5 0 red 1 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine ColZ var5  is wrong type (3) (Lines.sal)",
          qeFloat4(0.5f, 0, 1, 1), 2.0f },
        { "debugLine AddLine red b red x 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var4  is wrong type (3) (Lines.sal)",
          qeFloat4(1, 0, 0, 1), 2.0f },
        { "debugLine AddLine 7 b red 1 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var1 is wrong type (3) (Lines.sal)",
          qeFloat4(1, 0, 0, 1), 2.0f },
        { "debugLine AddLine a 7 red 1 2.0 1 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var2  is wrong type (3) (Lines.sal)",
          qeFloat4(1, 0, 0, 1), 2.0f },
        { "debugLine AddLine a b red 1 2.0 ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine ESFDEBUGLINE_AddLine var6  is wrong type (3) (Lines.sal)",
          qeFloat4(1, 0, 0, 1), 2.0f },
    };
    for (const Case& c : cases) {
        ClearDebugLines();
        // Without a fresh log per case, a message left by an earlier statement could satisfy the
        // check.
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_NE(Run(std::string(c.Statement) + "\n"), nullptr) << c.Statement;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
        ASSERT_EQ(Lines().ElementNum(), 1u) << c.Statement;
        EXPECT_FLOAT_EQ(Lines()[0]->Color.x, c.Colour.x) << c.Statement;
        EXPECT_FLOAT_EQ(Lines()[0]->Color.y, c.Colour.y) << c.Statement;
        EXPECT_FLOAT_EQ(Lines()[0]->Color.z, c.Colour.z) << c.Statement;
        EXPECT_FLOAT_EQ(Lines()[0]->Color.w, c.Colour.w) << c.Statement;
        EXPECT_FLOAT_EQ(Lines()[0]->Lifetime, c.Lifetime) << c.Statement;
    }
    // The refused lifetime's line is gone after one frame; a two-second line is not.
    ClearDebugLines();
    ASSERT_NE(Run("debugLine AddLine a b red 1 2 1 ;\ndebugLine AddLine a b red 1 2.0 1 ;\n"), nullptr);
    // One step of 0.02 seconds removes the line with lifetime 0 and leaves the other with 2.0 -
    // 0.02 = 1.98.
    UpdateDebugLines(0.02f, false);
    ASSERT_EQ(Lines().ElementNum(), 1u);
    EXPECT_FLOAT_EQ(Lines()[0]->Lifetime, 1.98f);
}

// ClearAll takes away lines with time left; an unknown name is reported when read and the
// statement reports its unknown function when it runs.
TEST_F(ScriptDebugLine, ClearAllAndUnknownNames)
{
    ASSERT_NE(Run("debugLine AddLine a b red 1 9.0 1 ;\ndebugLine AddLine a b red 1 9.0 0 ;\n"), nullptr);
    ASSERT_EQ(Lines().ElementNum(), 2u);
    // The list is not cleared between the two runs, so this script has to remove lines that
    // another one added, one of them depth-tested and one not.
    ASSERT_NE(Run("debugLine ClearAll ;\n"), nullptr);
    EXPECT_EQ(Lines().ElementNum(), 0u);
    CScriptSystem* s = Run("debugLine AddBox a b ;\n");
    ASSERT_NE(s, nullptr);
    // The bad name is reported at two stages: when the text is read, with its name and script
    // line, and when the command runs, with 65535 as the function number.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectDebugLine <AddBox> in line 3 in script <Lines.sal>!"))
        << ReadLogText();
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_ESC_DebugLine function unrecognized (Lines.sal) 65535"));
    // An unknown function name does not drop the statement. The command is still built with its
    // code and its operands, which is why it can report itself at run time.
    EXPECT_EQ(s->Commands[3]->Code, 81);
    EXPECT_EQ(s->Commands[3]->OperandType[1], ESVT_FLOAT3) << "operands from slot 1";
    EXPECT_EQ(Lines().ElementNum(), 0u);
}

}   // namespace
