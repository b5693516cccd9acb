// Object statements as the parser reads them: the access word and its key, the function
// name through the shared table or the class's, and the mesh, particle and event forms
// with their closing ";"; the shared function and sub-function names.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <memory>
#include <string>
#include <vector>

#include "ScriptTestRun.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

const uint16_t Unknown = 0xFFFF;

class ScriptObjectStatement : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
    }
    void TearDown() override { StopAndReleaseAllScript(); }

    // The script parsed (not run); the first record is the statement under test.
    std::unique_ptr<CScriptSystem> Parse(const std::string& text) { return ParseScriptText(L"Object.sal", text); }
    static std::wstring Str(const CScriptSystem& s, const ScriptCommand& c, int slot)
    {
        if (c.OperandType[slot] != ESVT_STR) {
            return L"<not a string>";
        }
        const wChar* v = s.StringStack.Get_variable_wChar(c.OperandIndex[slot]);
        return v ? v : L"";
    }
};

// Access words, keys, the function's table and the first operand's slot, by keyword.
TEST_F(ScriptObjectStatement, AccessWordKeyAndFunctionFillTheRecord)
{
    struct Case {
        const char*    What;
        const char*    Text;
        uint16_t       Code;
        uint16_t       Access;
        const wchar_t* Key;                    // slot 0's text, or null: slot 0 not a key
        uint16_t       Function;               // the id, or Unknown for a class table not built
        int            FirstOperand;           // the slot of the operand "7", or -1: none written
        int            ValueCount;
    };
    const Case cases[] = {
        { "ship by key", "ship GetByKeyName Cog SetSpeed 7 ;", 19, 172, L"Cog", 1486, 1, 2 },
        { "ship from a template: no function", "ship CreateFromTemp Cog 7 ;", 19, 176, L"Cog", 0, 1, 2 },
        { "ship template: no function", "ship GetTemplate 7 ;", 19, 184, nullptr, 0, 1, 2 },
        { "structure created from operands", "structure Create 7 ;", 21, 177, nullptr, 0, 0, 1 },
        { "globalobject: shared function, one operand", "globalobject GetByKeyName Mill SetValue 7 ;", 33, 172, L"Mill", 212, 1, 2 },
        { "junk: shared function", "junk GetParent Delete 7 ;", 34, 175, nullptr, 213, 1, 2 },
        { "playerWaypoint: shared, from slot 0", "playerWaypoint SetPosition 7 ;", 27, 0, nullptr, 201, 0, 1 },
        { "waypoint created", "waypoint Create 7 ;", 26, 177, nullptr, 0, 0, 1 },
        { "waypoint by key", "waypoint GetByKeyName Ford GetPosition 7 ;", 26, 172, L"Ford", 200, 1, 2 },
        { "minefield created: a text, no function", "minefield Create Field1 7 ;", 78, 177, L"Field1", 0, 1, 2 },
        { "minefield by key", "minefield GetByKeyName Field1 Arm 7 ;", 78, 172, L"Field1", Unknown, 1, 2 },
        { "nebula created reads a function", "nebula Create Grow 7 ;", 25, 177, nullptr, Unknown, 1, 2 },
        { "trigger by id: the trigger's own table", "trigger GetById GetPosition 7 ;", 29, 171, nullptr, 2440, 1, 2 },
        { "quest by key: from slot 1", "quest GetByKeyName Q1 SetState 7 ;", 86, 172, L"Q1", Unknown, 1, 2 },
        { "quest created: from slot 0, no function", "quest Create 7 ;", 86, 177, nullptr, 0, 0, 1 },
        { "objective CreateEx", "objective CreateEx 7 ;", 85, 185, nullptr, 0, 0, 1 },
        { "randomQuest: two keys, from slot 2", "randomQuest GetByKeyName A B Start 7 ;", 88, 172, L"A", Unknown, 2, 3 },
        { "freelanceMissions: shared", "freelanceMissions Update 7 ;", 68, 0, nullptr, 305, 0, 1 },
        { "screen: shared", "screen Shake 7 ;", 57, 0, nullptr, 231, 0, 1 },
        { "lower-case access word: the next token is the function", "props getbykeyname Open 7 ;", 70, 0, nullptr, Unknown, 1, 2 },
        { "planet with an unknown function: from slot 1", "planet GetParent Spin 7 ;", 22, 175, nullptr, Unknown, 1, 2 },
        { "forceFeedback: its own table, from slot 0", "forceFeedback Play 7 ;", 83, 0, nullptr, 0, 0, 1 },
        { "forceFeedback, a name its table lacks", "forceFeedback Rumble 7 ;", 83, 0, nullptr, Unknown, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto s = Parse(std::string(c.Text) + "\n");
        ASSERT_GE(s->Commands.ElementNum(), 1u);
        const ScriptCommand& r = *s->Commands[0];
        EXPECT_EQ(c.Code, r.Code);
        EXPECT_EQ(c.Access, r.SubCode);
        if (c.Key) {
            EXPECT_EQ(std::wstring(c.Key), Str(*s, r, 0));
        }
        EXPECT_EQ(c.Function, r.FunctionId);
        EXPECT_EQ(c.ValueCount, r.ValueCount);
        if (c.FirstOperand >= 0) {
            EXPECT_EQ(ESVT_INT, r.OperandType[c.FirstOperand]) << "the operand 7 is not in slot " << c.FirstOperand;
            if (c.FirstOperand > 0 && !c.Key && c.Code != 88) {
                EXPECT_EQ(0xFF, r.OperandType[0]) << "slot 0 was filled without a key";
            }
        }
    }
    const std::vector<std::string> log = ReadLogLines();
    EXPECT_GE(FindLine(log, "Error! ScriptError: props wrong Object <getbykeyname> in line 0!"), 0);
    EXPECT_GE(FindLine(log, "Error! ScriptError: wrong ProcessScriptObjectForceFeedbackFunction <Rumble> in line 0 in script <Object.sal>!"), 0)
        << "the force feedback's unknown name is reported when the script is read";
    EXPECT_LT(FindLine(log, "ship wrong Object"), 0);
}

// The mesh form (index, part function, operands), the particle form (three values to set
// the visibility, one otherwise, then ";") and the event form (event name, ";").
TEST_F(ScriptObjectStatement, MeshParticleAndEventForms)
{
    struct Case {
        const char* What;
        const char* Text;
        int16_t     SubFunction;
        int         ValueCount;
        int         LastSlot;                  // the last slot holding a value
        const char* Line;                      // logged, or null: no error
    };
    const Case cases[] = {
        { "structure light emitter by key", "structure GetByKeyName Mill GetLightEmitter 2 SetColor 1.0 0.5 0.0 ;", 808, 5, 4, nullptr },
        { "scenery particle in the mesh form", "scenery GetByKeyName Mill GetParticle 1 SetVisible 1 ;", 801, 3, 2, nullptr },
        { "ship mesh without a key", "ship GetParent GetMesh 3 SetScale 2.0 ;", 810, 2, 1, nullptr },
        { "props particle, visibility: three values", "props GetByKeyName Fire GetParticle 0 SetVisible 1 2 3 ;", 801, 5, 4, nullptr },
        { "props particle, colour: one value", "props GetByKeyName Fire GetParticle 0 SetColor 1 ;", 808, 3, 2, nullptr },
        { "props particle, colour with a second value", "props GetByKeyName Fire GetParticle 0 SetColor 1 2 ;", 808, 3, 2,
          "Error! ScriptError: props gp Missing ; in line 0!" },
        { "anomaly event", "anomaly GetParent CallEvent OnScan ;", 816, 0, -1, nullptr },
        { "ship event with more after it", "ship GetParent CallEvent OnHail now ;", 825, 0, -1,
          "Error! ScriptError <Object.sal> ship Missing ; in line 0!" },
        { "station event with more after it", "station GetParent CallEvent OnDock now ;", 830, 0, -1,
          "Error! ScriptError: <Object.sal> station CallEvent Missing ; in line 0!" },
        { "unknown event", "props GetParent CallEvent onscan ;", 0, 0, -1,
          "Error! ScriptError: wrong SubFunction <onscan> in line 0! <Object.sal>" },
        { "free model particle, visibility", "freeassembly GetParticle 0 1 SetVisible 1 2 3 ;", 801, 5, 4, nullptr },
        { "free model particle with more after it", "freeassembly GetParticle 0 1 SetColor 1 2 ;", 808, 3, 2,
          "Error! ScriptError: assemblyex (GetParticle) Missing ; in line 0!" },
        { "free model mesh", "freeassembly GetMesh 0 1 SetTransparent 0.5 ;", 809, 3, 2, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        auto s = Parse(std::string(c.Text) + "\n");
        ASSERT_GE(s->Commands.ElementNum(), 1u);
        const ScriptCommand& r = *s->Commands[0];
        EXPECT_EQ(c.SubFunction, r.Clause);
        if (c.LastSlot >= 0) {
            EXPECT_EQ(c.ValueCount, r.ValueCount);
            EXPECT_NE(0xFF, r.OperandType[c.LastSlot]) << "slot " << c.LastSlot << " holds no value";
            EXPECT_EQ(0xFF, r.OperandType[c.LastSlot + 1]) << "slot " << c.LastSlot + 1 << " was filled";
        }
        const std::vector<std::string> log = ReadLogLines();
        if (c.Line) {
            EXPECT_GE(FindLine(log, c.Line), 0) << c.Line;
        } else {
            EXPECT_LT(FindLine(log, "Error"), 0);
        }
    }
}

// A reported line is the statement's record number: comments, blank lines and a lone ";"
// make no record, whatever text lines they take.
TEST_F(ScriptObjectStatement, ParseErrorsNameTheStatementsRecord)
{
    struct Case {
        const char* What;
        const char* Text;
        const char* Line;
    };
    const Case cases[] = {
        { "after a comment and blank lines", "/* a note\n   over two lines */\n\n\nint a = 1 ;\nprops getbykeyname Open 7 ;\n",
          "Error! ScriptError: props wrong Object <getbykeyname> in line 1!" },
        { "a lone semicolon after a statement", "int a = 1 ;\n;\nint b = 2 ;\n",
          "Error! ScriptError <Object.sal> only ; in line 0! (or previous line should not end in semicolon ; )" },
        { "a lone semicolon first", ";\nint a = 1 ;\n",
          "Error! ScriptError <Object.sal> only ; in line -1! (or previous line should not end in semicolon ; )" },
        { "a comment between two statements", "int a = 1 ;\n/* between */\nint b = 2 ;\nship CallEvent ;\n",
          "Error! ScriptError <Object.sal> ship wrong Object <CallEvent> in line 2!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        auto s = Parse(c.Text);
        EXPECT_GE(FindLine(ReadLogLines(), c.Line), 0) << c.Line;
    }
}

// A force feedback statement runs with the command and operands the parser put: slot 0 is
// its first operand (a float there is the wrong type for a motor), and an unknown command
// is reported when it runs too.
TEST_F(ScriptObjectStatement, AForceFeedbackStatementRunsFromSlotZero)
{
    struct Case {
        const char* What;
        const char* Text;
        const char* Line;
    };
    const Case cases[] = {
        { "a float for the first motor", "float f = 1.5 ;\nforceFeedback Play f 2 0.5 ;\n",
          "Error! ScriptError: ParseScriptObjectForceFeedback ESFForceFeedback_Play var0 is wrong type (1) (Object.sal)" },
        { "an int for the duration", "int d = 3 ;\nforceFeedback Play 1 2 d ;\n",
          "Error! ScriptError: ParseScriptObjectForceFeedback ESFForceFeedback_Play var2 is wrong type (1) (Object.sal)" },
        { "an unknown command", "int a = 1 ;\nforceFeedback Rumble 1 2 0.5 ;\n",
          "Error! ScriptError: ParseScriptObjectForceFeedback wrong function (1) (Object.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_TRUE(WriteFileBytes(L"Object.sal", c.Text));
        const int32_t id = LoadScriptSystemFromFile(L"Object.sal");
        ASSERT_GE(id, 0);
        RunScriptSystem(GetScriptPool()[(uint32_t)id], 0, false);
        EXPECT_GE(FindLine(ReadLogLines(), c.Line), 0) << c.Line;
        StopAndReleaseAllScript();
    }
}

// The shared table: exact names, filed by initial; the others unknown with a line. The
// sub-function names likewise, an unknown one leaving the field as it was.
TEST_F(ScriptObjectStatement, SharedAndSubFunctionNames)
{
    struct Case {
        const wchar_t* Name;
        uint16_t       Id;
    };
    const Case shared[] = {
        { L"ShowText", 891 }, { L"ShowLine", 890 }, { L"GetSpeed", 219 }, { L"SetSpeed", 220 }, { L"Shake", 231 },
        { L"SoftDisable", 246 }, { L"SetPermanent", 268 }, { L"SetCanRepair", 237 }, { L"GetFromMine", 229 },
        { L"SetAnimationGraphLooping", 344 }, { L"Add", 10005 }, { L"RemoveVal", 10017 }, { L"Exist", 214 },
        { L"LoadAnimationGraph", 345 }, { L"CallEvent", 236 }, { L"getposition", Unknown }, { L"", Unknown },
        { L"Show", Unknown },
    };
    CScriptSystem s;
    for (const Case& c : shared) {
        ScriptCommand command;
        s.ProcessScriptObjectFunction(&command, c.Name);
        EXPECT_EQ(c.Id, command.FunctionId) << std::string(c.Name, c.Name + wcslen(c.Name));
    }
    // Outside a parse the script has no path and no record yet.
    const std::vector<std::string> log = ReadLogLines();
    EXPECT_GE(FindLine(log, "Error! ScriptError: wrong Function <getposition> in line -1 in script <>!"), 0);
    EXPECT_GE(FindLine(log, "Error! ScriptError: wrong Function <> in line -1 in script <>!"), 0);

    const Case sub[] = { { L"GetVisible", 800 }, { L"SetLight", 811 }, { L"OnActivate", 813 }, { L"OnPulse", 826 },
                         { L"OnDock", 830 }, { L"OnSpawnDefence", 833 }, { L"OnRepair", 836 } };
    for (const Case& c : sub) {
        ScriptCommand command;
        s.ProcessScriptObjectSubFunction(&command, c.Name);
        EXPECT_EQ((int16_t)c.Id, command.Clause);
    }
    ScriptCommand kept;
    kept.Clause = 809;
    s.ProcessScriptObjectSubFunction(&kept, L"onscan");
    EXPECT_EQ(809, kept.Clause) << "an unknown name changed the field";
    EXPECT_GE(FindLine(ReadLogLines(), "Error! ScriptError: wrong SubFunction <onscan> in line -1! <>"), 0);
}

}   // namespace

// The control statements' records carry the operand counts the parser gives each form:
// two for a condition, none for else, endif and endfor, four for a loop and a math line.
TEST_F(ScriptObjectStatement, ControlRecordsCarryTheirOperandCounts)
{
    std::unique_ptr<CScriptSystem> s = Parse("int i = 0 ;\nif i >= 10\nelse\nendif\nfor i = 0 < 3 step 1\nendfor\nmath i ++ ;\n");
    ASSERT_EQ(s->Commands.ElementNum(), 7u);
    const struct {
        uint16_t Code;
        uint8_t  Count;
    } expected[] = { { 0, 5 }, { 5, 2 }, { 8, 0 }, { 9, 0 }, { 10, 4 }, { 11, 0 }, { 12, 4 } };
    for (uint32_t i = 0; i < 7; i++) {
        EXPECT_EQ(s->Commands[i]->Code, expected[i].Code) << "record " << i;
        EXPECT_EQ((int)s->Commands[i]->OperandCount, (int)expected[i].Count) << "record " << i;
    }
}
