#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "Morvane_World.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        StopAndReleaseAllScript();
        QEngine->GameDelta = 0.0f;
        QEngine->RealFrameDelta = 0.0f;
    }
    void TearDown() override { StopAndReleaseAllScript(); }

    // Writes the script text to a file of its own and loads it into the pool.
    static CScriptSystem* Load(const std::string& text, const wchar_t* name = L"Test.sal")
    {
        EXPECT_TRUE(WriteFileBytes(name, text));
        const int32_t id = LoadScriptSystemFromFile(name);
        EXPECT_GE(id, 0);
        return id >= 0 ? GetScriptPool()[(uint32_t)id] : nullptr;
    }
    static CScriptSystem* Run(const std::string& text)
    {
        CScriptSystem* s = Load(text);
        if (s) {
            RunScriptSystem(s, 0, false);
        }
        return s;
    }
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static float Float(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->FloatStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no float variable";
        return i >= 0 ? s->FloatStack.Entries[i].Value : -999999.0f;
    }
    static std::wstring Str(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->StringStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no string variable";
        return i >= 0 ? s->StringStack.Entries[i].Value : L"?";
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

// Small scripts and what they leave in the int variable r: conditions with their if, &&
// and else forms and nesting, loops, arithmetic, and the conversions of the comparisons.
TEST_F(ScriptRuns, SmallScriptsLeaveTheirResult)
{
    struct Case {
        const char* What;
        const char* Text;
        int32_t     R;
    };
    const Case cases[] = {
        { "assignment", "int r = 0 ;\nr = 5 ;", 5 },
        { "if true", "int r = 0 ;\nif 3 > 2\n r = 1 ;\nendif", 1 },
        { "if false", "int r = 0 ;\nif 3 < 2\n r = 1 ;\nendif", 0 },
        { "float operand 1 truncated", "int r = 0 ;\nint a = 3 ;\nif a > 2.9\n r = 1 ;\nendif", 1 },
        { "if and, both true", "int r = 0 ;\nif 1 == 1\n&& 2 == 2\n r = 1 ;\nelse\n r = 2 ;\nendif", 1 },
        { "if and, second false", "int r = 0 ;\nif 1 == 1\n&& 2 == 3\n r = 1 ;\nelse\n r = 2 ;\nendif", 2 },
        { "if and, first false", "int r = 0 ;\nif 1 == 0\n&& 2 == 2\n r = 1 ;\nelse\n r = 2 ;\nendif", 2 },
        { "nested, inner passed over", "int r = 0 ;\nif 1 == 2\n if 1 == 1\n  r = 5 ;\n endif\n r = 6 ;\nelse\n r = 7 ;\nendif", 7 },
        { "nested both", "int r = 0 ;\nif 1 == 1\n if 2 >= 2\n  r = 5 ;\n else\n  r = 6 ;\n endif\nendif", 5 },
        { "not equal", "int r = 0 ;\nif 4 != 5\n r = 1 ;\nendif", 1 },
        { "less or equal", "int r = 0 ;\nif 5 <= 5\n r = 1 ;\nendif", 1 },
        { "for sums 0..4", "int r = 0 ;\nint i = 0 ;\nfor i = 0 < 5 step 1\n math r = r + i ;\nendfor", 10 },
        { "nested for", "int r = 0 ;\nint i = 0 ;\nint j = 0 ;\nfor i = 0 < 3 step 1\n for j = 0 < 4 step 1\n  math r ++ ;\n endfor\nendfor", 12 },
        { "for passed over", "int r = 0 ;\nint i = 0 ;\nfor i = 5 < 3 step 1\n r = 9 ;\nendfor", 0 },
        { "loops nested in a passed-over loop keep the levels",
          "int r = 0 ;\nint a = 0 ;\nint i = 0 ;\nint j = 0 ;\nfor a = 0 < 3 step 1\n for i = 0 < 0 step 1\n  for j = 0 < 2 step 1\n"
          "   math r = r + 100 ;\n  endfor\n endfor\n math r ++ ;\nendfor",
          3 },
        { "passed-over loop holding a loop",
          "int r = 0 ;\nint i = 0 ;\nint j = 0 ;\nfor i = 5 < 3 step 1\n for j = 0 < 2 step 1\n  r = 9 ;\n endfor\n r = 8 ;\nendfor\n"
          "math r ++ ;",
          1 },
        { "math", "int r = 0 ;\nint a = 7 ;\nmath r = a * 6 ;\nmath r = r - 2 ;\nmath r = r / 4 ;", 10 },
        { "modulo", "int r = 0 ;\nmath r = 17 mod 5 ;", 2 },
        // Ints are worked in single precision: past the int range the result is the limit.
        { "smallest int divided by -1 takes the limit",
          "int r = 0 ;\nint a = -2147483647 ;\nmath a = a - 1 ;\nint m = -1 ;\nmath r = a / m ;", INT32_MAX },
        { "smallest int div -1 takes the limit",
          "int r = 0 ;\nint a = -2147483647 ;\nmath a = a - 1 ;\nint m = -1 ;\nmath r = a div m ;", INT32_MAX },
        { "smallest int modulo -1", "int r = 5 ;\nint a = -2147483647 ;\nmath a = a - 1 ;\nint m = -1 ;\nmath r = a mod m ;", 0 },
        { "product past the int range takes the limit", "int r = 0 ;\nint a = 65537 ;\nmath r = a * a ;", INT32_MAX },
        { "sum in single precision", "int r = 0 ;\nint a = 16777217 ;\nmath r = a + 0 ;", 16777216 },
        { "bool", "int r = 0 ;\nbool b = true ;\nif b == 1\n r = 3 ;\nendif", 3 },
        { "string compare", "int r = 0 ;\nstr a = abc ;\nstr b = abc ;\nif a == b\n r = 1 ;\nendif", 1 },
        { "string length", "int r = 0 ;\nstr a = hello ;\nstring r length a ;", 5 },
        { "string contain", "int r = 0 ;\nstr a = hello ;\nstr b = ell ;\nstring r contain a b ;", 1 },
        { "exit ends the run", "int r = 1 ;\nexit 0 ;\nr = 2 ;", 1 },
        { "else then endif", "int r = 0 ;\nif 1 == 2\n r = 1 ;\nelse\n r = 2 ;\nendif\nr = r ;", 2 },
    };
    for (const Case& c : cases) {
        CScriptSystem* s = Run(c.Text);
        ASSERT_NE(nullptr, s) << c.What;
        EXPECT_EQ(c.R, Int(s, L"r")) << c.What;
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus) << c.What;
        EXPECT_EQ(0, s->RunState) << c.What;
        StopAndReleaseAllScript();
    }
}

TEST_F(ScriptRuns, VariablesOnEachStack)
{
    CScriptSystem* s = Run("int i = -4 ;\nfloat f = 2.5 ;\nfloat3 v = 1 2 3 ;\nstr t = word ;\nbool b = false ;\n"
                           "float g = 0.0 ;\nfor g = 0.0 < 1.0 step 0.25\nendfor\n"
                           "str j ;\nstring j append 7 ;\nstring j append 1.5 ;\nstr k = abcdef ;\n"
                           "str m ;\nstring m right k 3 ;\nstr n ;\nstring n middle k 2 3 ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(-4, Int(s, L"i"));
    EXPECT_FLOAT_EQ(2.5f, Float(s, L"f"));
    const int32_t v = s->Float3Stack.FindUsed(L"v");
    ASSERT_GE(v, 0);
    EXPECT_FLOAT_EQ(2.0f, s->Float3Stack.Entries[v].Value.y);
    EXPECT_EQ(L"word", Str(s, L"t"));
    EXPECT_EQ(0, s->BoolStack.Entries[s->BoolStack.FindUsed(L"b")].Value);
    EXPECT_FLOAT_EQ(1.0f, Float(s, L"g"));
    EXPECT_EQ(L"NONE71.50", Str(s, L"j"));   // a str declared without a value holds NONE
    EXPECT_EQ(L"def", Str(s, L"m"));
    EXPECT_EQ(L"cde", Str(s, L"n"));
}

// String functions and what they leave in the str variable x.
TEST_F(ScriptRuns, StringFunctionsLeaveTheirText)
{
    struct Case {
        const char*    What;
        const char*    Text;
        const wchar_t* X;
    };
    const Case cases[] = {
        { "left", "str k = abcdef ;\nint n = 2 ;\nstr x ;\nstring x left k n ;", L"ab" },
        { "left of nothing", "str k = abcdef ;\nint n = 0 ;\nstr x ;\nstring x left k n ;", L"" },
        { "add an int", "str k = abc ;\nint n = 12 ;\nstr x ;\nstring x add k n ;", L"abc12" },
        { "add a text", "str k = abc ;\nstr t = def ;\nstr x ;\nstring x add k t ;", L"abcdef" },
        { "declared from an empty text", "str k = abc ;\nint n = 0 ;\nstring k left k n ;\nstr x = k ;", L"EMPTY" },
        { "parent sort without a parent", "str x = old ;\nparent GetSort x ;", L"NONE" },
    };
    for (const Case& c : cases) {
        CScriptSystem* s = Run(c.Text);
        ASSERT_NE(nullptr, s) << c.What;
        EXPECT_EQ(std::wstring(c.X), Str(s, L"x")) << c.What;
        StopAndReleaseAllScript();
    }
}

// "globalStack" reads and writes the game's two global number tables, only in the game
// application; an index outside the tables is reported and changes nothing.
TEST_F(ScriptRuns, GlobalStackReachesTheGameTables)
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    int32_t* const previousInts = hooks.GlobalStackInts;
    float* const   previousFloats = hooks.GlobalStackFloats;
    const int      previousKind = QEngine->ApplicationKind;
    int32_t ints[SCRIPT_GLOBAL_STACK_SIZE] = {};
    float   floats[SCRIPT_GLOBAL_STACK_SIZE] = {};
    hooks.GlobalStackInts = ints;
    hooks.GlobalStackFloats = floats;

    QEngine->ApplicationKind = 2;
    CScriptSystem* s = Run("int i = 3 ;\nint v = 5 ;\nglobalStack SetInt i v ;\nint w = 0 ;\nglobalStack GetInt i w ;\n"
                           "float f = 2.5 ;\nglobalStack SetFloat i f ;\nfloat g = 0.0 ;\nglobalStack GetFloat i g ;\n"
                           "int bad = 200 ;\nglobalStack SetInt bad v ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(5, ints[3]);
    EXPECT_EQ(5, Int(s, L"w"));
    EXPECT_FLOAT_EQ(2.5f, floats[3]);
    EXPECT_FLOAT_EQ(2.5f, Float(s, L"g"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_GlobalStack index 200 outside 0..199 (10) (Test.sal)"));
    StopAndReleaseAllScript();

    QEngine->ApplicationKind = 0;
    Run("int i = 3 ;\nint v = 9 ;\nglobalStack SetInt i v ;\n");
    EXPECT_EQ(5, ints[3]);

    StopAndReleaseAllScript();
    QEngine->ApplicationKind = previousKind;
    hooks.GlobalStackInts = previousInts;
    hooks.GlobalStackFloats = previousFloats;
}

// "$" declarations go to the global variables that every script and the text tags share.
TEST_F(ScriptRuns, GlobalVariablesAreShared)
{
    Run("int $Gold = 250 ;\nfloat $Rate = 2.5 ;\n");
    CScriptSystem* reader = Load("int g = $Gold ;\nfloat h = $Rate ;\nint k = $Nothing ;\n", L"Reader.sal");
    RunScriptSystem(reader, 0, false);
    EXPECT_EQ(250, Int(reader, L"g"));
    EXPECT_FLOAT_EQ(2.5f, Float(reader, L"h"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_InitVar ESVT_INT var4 wrong type or not init (2) (Reader.sal) <$Nothing>"));
}

TEST_F(ScriptRuns, ScriptSlotsGoToSubScripts)
{
    ASSERT_TRUE(WriteFileBytes(L"Child.sal", "int v = 0 ;\nscriptvar GetValue int 3 v ;\nmath v = v * 2 ;\n"
                                             "scriptvar SetValue int 4 v ;\n"));
    CScriptSystem* s = Run("int x = 21 ;\nscriptvar SetValue int 3 x ;\nscript Child.sal ;\nint y = 0 ;\nscriptvar SetValue int 128 x ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(21, s->ScriptVarInt[3]);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_ScriptVar set int Slot:128"));
    // The child ran with the parent's slots, finished and gave its pool slot back.
    ASSERT_EQ(2u, GetScriptPool().ElementNum());
    EXPECT_EQ(1, FindFreeScriptSlot());
    EXPECT_EQ(42, GetScriptPool()[1]->ScriptVarInt[4]);
}

// A pause suspends the run; the per-frame tick counts game time (or, while the game time
// stands, the real frame time) and goes on from the next statement.
TEST_F(ScriptRuns, PauseResumesOnTheTick)
{
    CScriptSystem* s = Run("int r = 1 ;\npause 1 ;\nr = 2 ;\npause 0.5 ;\nr = 3 ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(SCRIPT_STATUS_PAUSED, s->ScriptStatus);
    EXPECT_EQ(2, s->ResumeLine);
    EXPECT_EQ(1, Int(s, L"r"));
    QEngine->GameDelta = 0.25f;
    for (int tick = 1; tick <= 3; tick++) {
        UpdateWaitingScripts();
        EXPECT_EQ(1, Int(s, L"r")) << tick;
    }
    UpdateWaitingScripts();                    // the fourth quarter second
    EXPECT_EQ(2, Int(s, L"r"));
    QEngine->GameDelta = 0.0f;
    QEngine->RealFrameDelta = 0.5f;            // paused game: real time counts
    UpdateWaitingScripts();
    EXPECT_EQ(3, Int(s, L"r"));
    EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus);

    CScriptSystem* again = Run("int r = 1 ;\npause 1 ;\nr = 2 ;\n");
    RunScriptSystem(again, 0, false);          // a paused script is not started again
    EXPECT_TRUE(Logged("Warning! RunScriptSystem <Test.sal> ScriptStatus <2> Paused script start again! Line:0"));
}

// The tick counts down every taken pool slot marked running or paused, whatever its run
// state, and resumes it from its resume line once the pause time is 0 or less; slots in any
// other status keep their pause time and are not resumed.
TEST_F(ScriptRuns, TickCountsDownRunningAndPausedSlots)
{
    struct Case {
        int32_t Status;
        int32_t RunState;
        float   Pause;
        float   Dt;
        bool    Resumed;
    };
    const Case cases[] = {
        { SCRIPT_STATUS_PAUSED, 2, 0.5f, 0.5f, true },      // reaches exactly 0
        { SCRIPT_STATUS_PAUSED, 2, 0.75f, 0.5f, false },
        { SCRIPT_STATUS_PAUSED, 0, 0.25f, 0.5f, true },
        { SCRIPT_STATUS_RUNNING, 0, 0.5f, 0.5f, true },
        { SCRIPT_STATUS_RUNNING, 0, -1.0f, 0.25f, true },   // already used up
        { SCRIPT_STATUS_RUNNING, 0, 1.0f, 0.25f, false },
        { SCRIPT_STATUS_RUNNING, 2, 0.25f, 0.25f, true },
        { SCRIPT_STATUS_IDLE, 0, 0.25f, 0.5f, false },
        { SCRIPT_STATUS_FINISHED, 0, 0.25f, 0.5f, false },
        { SCRIPT_STATUS_WAITING, 2, 0.25f, 0.5f, false },   // no resume request
    };
    for (const Case& c : cases) {
        StopAndReleaseAllScript();
        CScriptSystem* s = Run("int r = 1 ;\npause 9 ;\nr = 2 ;\n");
        ASSERT_NE(nullptr, s);
        ASSERT_EQ(2, s->ResumeLine);
        s->ScriptStatus = c.Status;
        s->RunState = c.RunState;
        s->PauseTime = c.Pause;
        QEngine->GameDelta = c.Dt;
        UpdateWaitingScripts();
        const std::string row = "status " + std::to_string(c.Status) + " run state " + std::to_string(c.RunState) +
                                " pause " + std::to_string(c.Pause) + " dt " + std::to_string(c.Dt);
        EXPECT_EQ(c.Resumed ? 2 : 1, Int(s, L"r")) << row;
        if (c.Resumed) {
            EXPECT_EQ(SCRIPT_STATUS_FINISHED, s->ScriptStatus) << row;
            EXPECT_EQ(0, s->RunState) << row;
        } else {
            const bool counted = c.Status == SCRIPT_STATUS_RUNNING || c.Status == SCRIPT_STATUS_PAUSED;
            EXPECT_FLOAT_EQ(counted ? c.Pause - c.Dt : c.Pause, s->PauseTime) << row;
            EXPECT_EQ(c.Status, s->ScriptStatus) << row;
        }
    }
    // A freed slot is never resumed, however its fields stand.
    StopAndReleaseAllScript();
    CScriptSystem* freed = Run("int r = 1 ;\npause 9 ;\nr = 2 ;\n");
    ASSERT_NE(nullptr, freed);
    freed->Created = false;
    freed->PauseTime = 0.0f;
    QEngine->GameDelta = 1.0f;
    UpdateWaitingScripts();
    EXPECT_EQ(1, Int(freed, L"r"));
    EXPECT_EQ(SCRIPT_STATUS_PAUSED, freed->ScriptStatus);
}

TEST_F(ScriptRuns, HeldScriptsPauseInTheListAndResume)
{
    ASSERT_TRUE(WriteFileBytes(L"Held.sal", "int r = 1 ;\npause 0.5 ;\nr = 2 ;\n"));
    CScriptPointer holder;
    ASSERT_TRUE(holder.CreateScriptAct(L"Held.sal", nullptr));
    EXPECT_TRUE(holder.Script->HeldByPointer);
    holder.RunScript();
    ASSERT_EQ(1u, GetScriptRegistry().ScriptSystemsList.ElementNum());
    QEngine->GameDelta = 0.5f;
    UpdateWaitingScripts();
    EXPECT_EQ(0u, GetScriptRegistry().ScriptSystemsList.ElementNum());
    EXPECT_EQ(2, Int(holder.Script, L"r"));

    CScriptPointer none;
    EXPECT_FALSE(none.CreateScriptAct(L"N/A", nullptr));
    EXPECT_FALSE(none.CreateScriptAct(L"", nullptr));
    EXPECT_FALSE(none.CreateScriptAct(L"Missing.sal", nullptr));
    EXPECT_EQ(nullptr, none.Script);
    EXPECT_TRUE(Logged("Error!!! LoadScriptSystemFromFile NNN <Missing.sal>"));
}

TEST_F(ScriptRuns, PoolSlotsAreReused)
{
    ASSERT_TRUE(WriteFileBytes(L"A.sal", "int a = 1 ;\n"));
    EXPECT_EQ(0, LoadScriptSystemFromFile(L"A.sal"));
    EXPECT_EQ(1, LoadScriptSystemFromFile(L"A.sal"));
    EXPECT_EQ(2, LoadScriptSystemFromFile(L"A.sal"));
    EXPECT_EQ(0, ReleaseScriptSystem(1));
    EXPECT_EQ(1, LoadScriptSystemFromFile(L"A.sal"));
    EXPECT_EQ(-1, LoadScriptSystemFromFile(L"Missing.sal"));
    EXPECT_EQ(3, LoadScriptSystemFromFile(L"A.sal"));   // the failed load left its slot free
    EXPECT_EQ(1, ReleaseScriptSystem(4));
    EXPECT_TRUE(Logged("Error! ReleaseScriptSystem ScriptId 4 (4)"));
    EXPECT_EQ(0, ReleaseScriptSystem(3));
    EXPECT_EQ(1, ReleaseScriptSystem(3));
    EXPECT_TRUE(Logged("Error!! ReleaseScriptSystem, Script: 3 <A.sal> not created"));
    // An exit with a value frees the pool slot at the end of its run.
    CScriptSystem* s = Run("int r = 1 ;\nexit 1 ;\n");
    EXPECT_FALSE(s->Created);
}

// Bad input: a logged "Error!" line with the script and the line, the script stopped or
// the statement skipped, and the caller going on.
TEST_F(ScriptRuns, BadScriptsAreReportedAndStopped)
{
    Run("int r = 0 ;\nfrobnicate 3 ;\nr = 1 ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: Get_variable_index (frobnicate) <Test.sal>"));
    EXPECT_TRUE(Logged("Error! (2) ScriptError:<Test.sal> varijable set str Missing = in line 1 <3>!"));

    CScriptSystem* unclosed = Run("int r = 0 ;\nif r == 0\n r = 1 ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: ifCounter <Test.sal> 1!"));
    EXPECT_TRUE(Logged("Error! ScriptError <Test.sal> if in line 1 has no endif!"));
    EXPECT_EQ(1, Int(unclosed, L"r"));
    // Of nested blocks, each one left open is named by its line; a closed one is not.
    DeleteFileW(L"TessaryLog.txt");
    Run("int r = 0 ;\nif r == 0\n if r == 0\n endif\n if r == 0\n  r = 1 ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: ifCounter <Test.sal> 2!"));
    EXPECT_TRUE(Logged("Error! ScriptError <Test.sal> if in line 1 has no endif!"));
    EXPECT_TRUE(Logged("Error! ScriptError <Test.sal> if in line 4 has no endif!"));
    EXPECT_FALSE(Logged("Error! ScriptError <Test.sal> if in line 2 has no endif!"));

    CScriptSystem* runaway = Run("int r = 0 ;\nint i = 0 ;\nfor i = 0 != 1 step 0\n math r ++ ;\nendfor\nr = -1 ;\n");
    EXPECT_EQ(SCRIPT_STATUS_FINISHED, runaway->ScriptStatus);
    EXPECT_NE(-1, Int(runaway, L"r"));
    EXPECT_TRUE(Logged("Error! RunScriptSystem <Test.sal> Line:2 runaway: more than 10000000 statements in one run, script stopped") ||
                Logged("Error! RunScriptSystem <Test.sal> Line:3 runaway: more than 10000000 statements in one run, script stopped"));

    ASSERT_TRUE(WriteFileBytes(L"Self.sal", "script Self.sal ;\n"));
    const int32_t self = LoadScriptSystemFromFile(L"Self.sal");
    ASSERT_GE(self, 0);
    RunScriptSystem(GetScriptSystem(self), 0, false);
    EXPECT_TRUE(Logged("Error! ESC_Script <Self.sal> L:0 sub-scripts nested deeper than 32, <Self.sal> not started"));

    Run("int r = 0 ;\nmodingvar GetValue r ;\nr = 1 ;\n");
    EXPECT_TRUE(Logged("Error! Comand (61) not exist! 1 <Test.sal>!"));
    Run("int r = 0 ;\nif r > abc\nendif\n");
    EXPECT_TRUE(Logged("Error! ScriptError: IfBigg Wrong type 1 in script ESVT_INT! (Line:1) (Test.sal)"));
}

// Each kind of bad input as the game meets it: the "Error!" line names the script and
// where it went wrong, the run is over (finished, out of its run, no sub-script left in
// the pool) and the next script runs as usual.
TEST_F(ScriptRuns, BadInputEndsTheRunAndTheNextScriptRuns)
{
    ASSERT_TRUE(WriteFileBytes(L"Self.sal", "script Self.sal ;\n"));
    const struct {
        const char*              Kind;
        std::string              Text;                 // run as Test.sal, or "" for Self.sal
        std::vector<std::string> Errors;               // any one of them
    } cases[] = {
        { "unknown command", "int r = 0 ;\nmodingvar GetValue r ;\nr = 1 ;\n", { "Error! Comand (61) not exist! 1 <Test.sal>!" } },
        { "unclosed block", "int r = 0 ;\nif r == 0\n r = 1 ;\n", { "Error! ScriptError: ifCounter <Test.sal> 1!" } },
        { "runaway loop", "int r = 0 ;\nint i = 0 ;\nfor i = 0 != 1 step 0\n math r ++ ;\nendfor\n",
          { "Error! RunScriptSystem <Test.sal> Line:2 runaway: more than 10000000 statements in one run, script stopped",
            "Error! RunScriptSystem <Test.sal> Line:3 runaway: more than 10000000 statements in one run, script stopped" } },
        { "deep recursion", "", { "Error! ESC_Script <Self.sal> L:0 sub-scripts nested deeper than 32, <Self.sal> not started" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        StopAndReleaseAllScript();
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* bad = nullptr;
        if (c.Text.empty()) {
            const int32_t id = LoadScriptSystemFromFile(L"Self.sal");
            ASSERT_GE(id, 0);
            bad = GetScriptSystem(id);
            RunScriptSystem(bad, 0, false);
        } else {
            bad = Run(c.Text);
        }
        ASSERT_NE(nullptr, bad);
        bool logged = false;
        for (const std::string& e : c.Errors) {
            logged = logged || Logged(e);
        }
        EXPECT_TRUE(logged);
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, bad->ScriptStatus);
        EXPECT_EQ(0, bad->RunState);
        int taken = 0;
        for (uint32_t k = 0; k < GetScriptPool().ElementNum(); k++) {
            taken += GetScriptPool()[k]->Created ? 1 : 0;
        }
        EXPECT_EQ(1, taken) << "only the bad script holds a slot";

        UpdateWaitingScripts();
        ASSERT_TRUE(WriteFileBytes(L"Next.sal", "int r = 2 ;\nmath r = r * 3 ;\n"));
        const int32_t next = LoadScriptSystemFromFile(L"Next.sal");
        ASSERT_GE(next, 0);
        RunScriptSystem(GetScriptSystem(next), 0, false);
        EXPECT_EQ(6, Int(GetScriptSystem(next), L"r"));
    }
}

// "exit 1" frees a pool script's slot; a held script has none, so there it only ends the
// run, and the holder's next run goes to the end again.
TEST_F(ScriptRuns, ExitOneEndsAHeldScriptsRunOnly)
{
    ASSERT_TRUE(WriteFileBytes(L"Held.sal", "int r = 0 ;\nmath r ++ ;\nexit 1 ;\nmath r ++ ;\n"));
    CScriptPointer holder;
    ASSERT_TRUE(holder.CreateScriptAct(L"Held.sal", nullptr));
    for (int run = 0; run < 2; run++) {
        holder.RunScript();
        ASSERT_NE(nullptr, holder.Script);
        EXPECT_EQ(1, Int(holder.Script, L"r")) << "run " << run;
        EXPECT_FALSE(holder.Script->ReleaseAfterRun) << "run " << run;
        EXPECT_EQ(SCRIPT_STATUS_FINISHED, holder.Script->ScriptStatus);
    }
    const int32_t id = LoadScriptSystemFromFile(L"Held.sal");
    ASSERT_GE(id, 0);
    RunScriptSystem(GetScriptSystem(id), 0, false);
    EXPECT_FALSE(GetScriptPool()[(uint32_t)id]->Created) << "the pool slot is free again";
}

TEST_F(ScriptRuns, EightNestedLevelsAreReported)
{
    std::string text = "int r = 0 ;\n";
    for (int i = 0; i < 8; i++) {
        text += "if 1 == 1\n";
    }
    text += "r = 1 ;\n";
    for (int i = 0; i < 8; i++) {
        text += "endif\n";
    }
    Run(text);
    EXPECT_TRUE(Logged("Error! RunScriptSysteme A IfDepth: 8  <Test.sal>"));
}

TEST_F(ScriptRuns, PrintCommandsWriteTheLog)
{
    QEngine->ScriptDebugMessages = 0;
    Run("PrintMessage Hello_from_a_script ;\nPrintDebug Switch_probe ;\nint n = 12 ;\nPrintMessageVar Count x n ;\n"
        "int $Shown = 3 ;\nPrintMessageGlobalVar Global $Shown ;\n");
    EXPECT_TRUE(Logged("Hello_from_a_script"));
    EXPECT_FALSE(Logged("Debug_Switch_probe"));
    EXPECT_TRUE(Logged("Count<12>"));
    EXPECT_TRUE(Logged("Global<3>"));
    StopAndReleaseAllScript();

    // With the debug switch on the same statement writes its text, marked as a debug line.
    QEngine->ScriptDebugMessages = 1;
    Run("PrintDebug Switch_probe ;\n");
    QEngine->ScriptDebugMessages = 0;
    EXPECT_TRUE(Logged("Debug_Switch_probe"));
}

// Statements of the object classes reach their class's executor: a record that addresses
// no object is theirs to report, and the run stays on its own line.
TEST_F(ScriptRuns, ObjectClassStatementsReachTheirExecutors)
{
    CScriptSystem* s = Load("int r = 0 ;\n");
    ASSERT_NE(nullptr, s);
    // Trigger, level, path, events, trading, building, post effect, ambient, debug line,
    // panel, player, sector, planet, character, asteroid field, nebula, scenery and gas pocket.
    const uint16_t built[] = { 29, 80, 96, 102, 103, 105, 56, 90, 81, 87, 45, 92, 22, 84, 24, 25, 31, 35 };
    for (uint16_t code : built) {
        ScriptCommand c;
        c.Code = code;
        wcscpy(c.Text, L"Probe");
        EXPECT_EQ(7, s->UpdateScriptSystemEngine(&c, 7, false)) << code;
        EXPECT_FALSE(Logged("Warning! Script command " + std::to_string(code) + " (Probe) has no executor yet (7) (Test.sal)")) << code;
        EXPECT_FALSE(Logged("Error! Comand (" + std::to_string(code) + ") not exist! 7 <Test.sal>!")) << code;
    }
    EXPECT_TRUE(Logged("Warning! ScriptError: Trigger point to NULL (Test.sal)"));
    EXPECT_TRUE(Logged("Warning! ScriptError: GasPocket point to NULL (Test.sal)"));
    EXPECT_TRUE(Logged("Warning! ScriptError: ESC_Events point to NULL Line:7 (Test.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Trade function not exist 0 (Test.sal)"));
    EXPECT_TRUE(Logged("Warning! ScriptError: ESC_Building point to NULL Line:7 (Test.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_Level Level point to NULL! (Obj:0) (7) (Test.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: Path point to NULL! (Obj:0) (7) (Test.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: Asteroids point to NULL!"));
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Nebula Nebula point to NULL!"));
    EXPECT_TRUE(Logged("Warning! ScriptError: Scenery point to NULL (Test.sal)"));
}

// The loop tables hold four levels: a fifth loop is refused and its body, up to its own
// endfor, passed over, while the four loops around it run on.
TEST_F(ScriptRuns, AFifthNestedLoopIsPassedOver)
{
    CScriptSystem* s = Run("int r = 0 ;\nint x = 0 ;\nint a = 0 ;\nint b = 0 ;\nint c = 0 ;\nint d = 0 ;\nint e = 0 ;\n"
                           "for a = 0 < 2 step 1\n for b = 0 < 1 step 1\n  for c = 0 < 1 step 1\n   for d = 0 < 1 step 1\n"
                           "    for e = 0 < 5 step 1\n     math x ++ ;\n    endfor\n    math r ++ ;\n   endfor\n  endfor\n"
                           " endfor\nendfor\nmath r = r + 10 ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(0, Int(s, L"x"));
    EXPECT_EQ(12, Int(s, L"r"));
    EXPECT_EQ(-1, s->ForDepth);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_For loops nested deeper than 4 (11) (Test.sal)"));
    EXPECT_FALSE(Logged("Error! ScriptError: ESC_EndFor without a loop (18) (Test.sal)"));
}

// Timers count down on the world's update and run their end script once; cancelling runs
// the cancel script; deleting runs none.
TEST_F(ScriptRuns, TimersFireOnGameTime)
{
    CMorvane_World world;
    void* previous = QEngine->World;
    QEngine->World = &world;
    ASSERT_TRUE(WriteFileBytes(L"End.sal", "int $Ended = 0 ;\nint e = $Ended ;\nmath e ++ ;\nint $Ended = e ;\n"));
    ASSERT_TRUE(WriteFileBytes(L"Cancel.sal", "int $Cancelled = 1 ;\n"));
    Run("game AddTimer T1 End.sal N/A 3.0 ;\ngame AddTimer T2 N/A Cancel.sal 9 ;\ngame AddTimer T1 End.sal N/A 1.0 ;\n");
    EXPECT_TRUE(Logged("Error! AddTimer Already created: <T1> <End.sal> <N/A> 1.00 EN:2"));
    EXPECT_EQ(2u, world.ScriptTimers.ElementNum());
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    // The world's update counts game time: a paused game's timers stand.
    QEngine->GameDelta = 0.0f;
    world.UpdateWorld(5.0f);
    EXPECT_FLOAT_EQ(3.0f, world.GetTimerTime(L"T1"));
    QEngine->GameDelta = 0.5f;
    world.UpdateWorld(0.5f);
    EXPECT_FLOAT_EQ(2.5f, world.GetTimerTime(L"T1"));
    for (int frame = 0; frame < 4; frame++) {
        world.TickScriptTimers(0.5f);
    }
    EXPECT_LT(g.Int.FindUsed(L"$Ended"), 0);
    world.TickScriptTimers(0.5f);              // three seconds
    ASSERT_GE(g.Int.FindUsed(L"$Ended"), 0);
    EXPECT_EQ(1, g.Int.Entries[g.Int.FindUsed(L"$Ended")].Value);
    EXPECT_FALSE(world.GetTimerExist(L"T1"));
    EXPECT_TRUE(world.GetTimerExist(L"T2"));
    world.TickScriptTimers(0.5f);
    EXPECT_FLOAT_EQ(5.5f, world.GetTimerTime(L"T2"));
    EXPECT_FLOAT_EQ(5.5f, world.ShownTimerTime);
    Run("game CancelTimer T2 0 ;\n");
    EXPECT_GE(g.Int.FindUsed(L"$Cancelled"), 0);
    EXPECT_EQ(0.0f, world.ShownTimerTime);
    world.TickScriptTimers(0.5f);
    EXPECT_EQ(0u, world.ScriptTimers.ElementNum());
    world.GetTimerTime(L"T2");
    EXPECT_TRUE(Logged("Error! GetTimerTime TimerNotExist <T2>"));

    Run("float3 p = 1 2 3 ;\ngame LoadLevel Hills p Extra.sal ;\ngame ReleaseLevel Hills ;\n");
    ASSERT_EQ(2u, world.LevelRequests.ElementNum());
    EXPECT_STREQ(L"Hills", world.LevelRequests[0]->LevelName);
    EXPECT_STREQ(L"Extra.sal", world.LevelRequests[0]->Extra);
    EXPECT_EQ(0, world.LevelRequests[0]->Kind);
    EXPECT_FLOAT_EQ(3.0f, world.LevelRequests[0]->Position.z);
    EXPECT_EQ(1, world.LevelRequests[1]->Kind);
    world.LevelRequests.DeleteAllPointers();
    QEngine->World = previous;
}
