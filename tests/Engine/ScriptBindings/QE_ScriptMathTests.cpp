// The named functions of the "math" statement: the maths library, random draws inside their
// bounds, the vector functions, the base-table query and their wrong operands.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <limits>
#include <windows.h>

namespace {

class ScriptMath : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void TearDown() override { StopAndReleaseAllScript(); }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Math.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Math.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

const char* const Declarations = "float f = -99.0 ;\nint i = -99 ;\nstr t = x ;\nfloat3 v = 0.0 0.0 0.0 ;\n"
                                 "float3 a = 1.0 0.0 0.0 ;\nfloat3 b = 0.0 2.0 0.0 ;\nfloat half = 0.5 ;\n";

}   // namespace

// Each function with its operands; the result read back from f (float), i (int), t (text)
// or v (float3).
TEST_F(ScriptMath, NamedFunctionsComputeTheirResults)
{
    struct Case {
        const char* Statement;
        char        Result;                    // 'f', 'i', 't' or 'v'
        float       Expected[3];
        const wchar_t* Text;
    };
    const Case cases[] = {
        { "math f = Abs -2.5 ;", 'f', { 2.5f }, nullptr },
        { "math i = Abs -7.9 ;", 'i', { 7.0f }, nullptr },          // cut toward zero
        { "math f = Pow 2 10 ;", 'f', { 1024.0f }, nullptr },
        { "math f = Sqrt 16 ;", 'f', { 4.0f }, nullptr },
        { "math f = Floor -1.5 ;", 'f', { -2.0f }, nullptr },
        { "math f = Ceil 1.2 ;", 'f', { 2.0f }, nullptr },
        { "math f = Cos 0 ;", 'f', { 1.0f }, nullptr },
        { "math f = Log10 1000 ;", 'f', { 3.0f }, nullptr },
        { "math f = Sqrt t ;", 'f', { 0.0f }, nullptr },            // a text reads as 0
        { "math f = Lerp 10 20 half ;", 'f', { 15.0f }, nullptr },
        { "math f = Distance a b ;", 'f', { std::sqrt(5.0f) }, nullptr },
        { "math f = Dot a b ;", 'f', { 0.0f }, nullptr },
        { "math v = Cross a b ;", 'v', { 0.0f, 0.0f, 2.0f }, nullptr },
        { "math v = Normalize b ;", 'v', { 0.0f, 1.0f, 0.0f }, nullptr },
        { "math v = Normalize v ;", 'v', { 1.0f, 0.0f, 0.0f }, nullptr },   // a zero vector becomes (1, 0, 0)
        { "math f = Float3GetY b ;", 'f', { 2.0f }, nullptr },
        { "math v = FloatToFloat3 1 2.5 3 ;", 'v', { 1.0f, 2.5f, 3.0f }, nullptr },
        { "math i = Rnd 4 4 ;", 'i', { 4.0f }, nullptr },
        { "math i = base Resources Lumber 0 ;", 'i', { 1.0f }, nullptr },     // column 0 is the row number
        { "math t = base Resources 2 1 ;", 't', {}, L"Stones" },
        { "math i = base Resources Gold 0 ;", 'i', { 1.0f }, nullptr },       // a broken link gives 1
        { "math i = base Resources 999 0 ;", 'i', { -99.0f }, nullptr },      // past the end: nothing written
        { "math i = base NoSuchTable 1 0 ;", 'i', { -99.0f }, nullptr },
    };
    for (const Case& c : cases) {
        CScriptSystem* s = Run(std::string(Declarations) + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        switch (c.Result) {
        case 'f': EXPECT_NEAR(s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"f")), c.Expected[0], 1e-5f) << c.Statement; break;
        case 'i': EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"i")), (int32_t)c.Expected[0]) << c.Statement; break;
        case 't': EXPECT_EQ(std::wstring(s->StringStack.Get_variable_wChar(s->StringStack.FindUsed(L"t"))), c.Text) << c.Statement; break;
        default: {
            const qeFloat3 v = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"v"));
            EXPECT_NEAR(v.x, c.Expected[0], 1e-5f) << c.Statement;
            EXPECT_NEAR(v.y, c.Expected[1], 1e-5f) << c.Statement;
            EXPECT_NEAR(v.z, c.Expected[2], 1e-5f) << c.Statement;
        }
        }
        StopAndReleaseAllScript();
    }
}

// Random draws stay inside their bounds: integers both ways round, floats below the upper
// bound, points in their shell; RndSign gives only -1 and 1.
TEST_F(ScriptMath, RandomDrawsStayInsideTheirBounds)
{
    std::srand(7);
    CScriptSystem* s = Run("int n = 0 ;\nfloat g = 0.0 ;\nfloat3 p = 0.0 0.0 0.0 ;\nfloat3 c = 10.0 0.0 0.0 ;\nint sign = 0 ;\n"
                           "int k = 0 ;\nint lo = 0 ;\nint hi = 0 ;\nint minus = 0 ;\n"
                           "for k = 0 < 300 step 1\n"
                           "    math n = Rnd 6 2 ;\n    if n < 2\n        math lo ++ ;\n    endif\n    if n > 6\n        math hi ++ ;\n    endif\n"
                           "    math g = Rnd 1.0 2.0 ;\n    if g >= 2.0\n        math hi ++ ;\n    endif\n    if g < 1.0\n        math lo ++ ;\n    endif\n"
                           "    math sign = RndSign ;\n    if sign == -1\n        math minus ++ ;\n    endif\n"
                           "endfor\n"
                           "math p = RndPos c 3.0 4.0 ;\nfloat d = 0.0 ;\nmath d = Distance p c ;\n");
    ASSERT_NE(s, nullptr);
    auto value = [&](const wchar_t* name) { return s->IntStack.Get_variable(s->IntStack.FindUsed(name)); };
    EXPECT_EQ(value(L"lo"), 0);
    EXPECT_EQ(value(L"hi"), 0);
    EXPECT_GT(value(L"minus"), 50);                    // about a third of 300
    EXPECT_LT(value(L"minus"), 150);
    const float d = s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"d"));
    EXPECT_GE(d, 3.0f - 1e-4f);
    EXPECT_LE(d, 4.0f);
}

// Wrong operands are logged with the function, the slot and the line; a ray meets a sphere
// twice, once or not at all.
TEST_F(ScriptMath, WrongOperandsAndTheRayThroughTheSphere)
{
    CScriptSystem* s = Run(std::string(Declarations) +
                           "math f = Distance a 3 ;\n"                    // 7
                           "math t = Float3GetX a ;\n"                    // 8: a text result
                           "math f = Lerp 1 2 3 ;\n"                      // 9: t must be a float
                           "int hits = -1 ;\nfloat3 at = 0.0 0.0 0.0 ;\nfloat3 from = -10.0 0.0 0.0 ;\nfloat3 dir = 2.0 0.0 0.0 ;\n"
                           "float3 centre = 0.0 0.0 0.0 ;\n"
                           "math hits = IntersectLineSphere from dir centre 2.0 at ;\n"
                           "int touch = -1 ;\nfloat3 above = -10.0 2.0 0.0 ;\nmath touch = IntersectLineSphere above dir centre 2.0 at ;\n"
                           "int miss = -1 ;\nfloat3 far = -10.0 5.0 0.0 ;\nmath miss = IntersectLineSphere far dir centre 2.0 at ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Distance var2 is wrong type (or variable not defined) (7) (Math.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Float3GetX var0 is wrong type (or variable not defined) (8) (Math.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: Lerp variable 3 must be float! <Math.sal> line:9"));
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"hits")), 2);
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"touch")), 1);
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"miss")), 0);
    EXPECT_EQ(std::wstring(s->StringStack.Get_variable_wChar(s->StringStack.FindUsed(L"t"))), L"x");
}

// The operator function by operator and result type: vectors add, subtract, scale and
// cross, mod and div work on the operands cut toward zero, and a wrong result or operand
// type is named with the operator. Each row's result variable starts at -99 (v at 0).
TEST_F(ScriptMath, OperatorsByOperatorAndResultType)
{
    struct Case {
        const char* Statement;
        char        Result;                    // 'f', 'i' or 'v'
        float       Expected[3];
        const char* Line;                      // logged by the statement (line 7), or null
    };
    const Case cases[] = {
        { "math v = a + b ;", 'v', { 1.0f, 2.0f, 0.0f }, nullptr },
        { "math v = a - b ;", 'v', { 1.0f, -2.0f, 0.0f }, nullptr },
        { "math v = b * half ;", 'v', { 0.0f, 1.0f, 0.0f }, nullptr },
        { "math v = half * b ;", 'v', { 0.0f, 1.0f, 0.0f }, nullptr },
        { "math v = a * b ;", 'v', { 0.0f, 0.0f, 0.0f }, nullptr },        // component by component
        { "math v = a x b ;", 'v', { 0.0f, 0.0f, 2.0f }, nullptr },
        { "math v = b x a ;", 'v', { 0.0f, 0.0f, -2.0f }, nullptr },
        { "math v = a + 2.0 ;", 'v', { 1.0f, 0.0f, 0.0f }, nullptr },      // a number counts as (0, 0, 0)
        { "math f = a + 2.0 ;", 'f', { 2.0f }, nullptr },                  // a vector counts as 0
        { "math v = b * 2 ;", 'v', { 0.0f, 0.0f, 0.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand * var1 var2 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math f = 6 x 2 ;", 'f', { -99.0f }, nullptr },                  // x on numbers does nothing
        { "math f = a x b ;", 'f', { -99.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand x var0 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math v = a / b ;", 'v', { 0.0f, 0.0f, 0.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand / var0 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math f = -7.0 div 2 ;", 'f', { -3.0f }, nullptr },
        { "math i = -7 div 2 ;", 'i', { -3.0f }, nullptr },
        { "math f = 7.5 mod 2 ;", 'f', { 1.0f }, nullptr },
        { "math f = -7.5 mod 2 ;", 'f', { -1.0f }, nullptr },
        { "math i = 7 mod -2 ;", 'i', { 1.0f }, nullptr },
        { "math i = 7.9 mod 2.5 ;", 'i', { 1.0f }, nullptr },
        { "math f = 7 / 2 ;", 'f', { 3.5f }, nullptr },
        { "math i = 7 / 2 ;", 'i', { 3.0f }, nullptr },
        { "math i = 7.0 / -2 ;", 'i', { -3.0f }, nullptr },
        { "math f = 2.5 * 2 ;", 'f', { 5.0f }, nullptr },
        { "math i = 2.5 + 2 ;", 'i', { 4.0f }, nullptr },
        { "math t = 2.5 + 2 ;", 'f', { -99.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ==ESF_Operand + var0 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math t = 2.5 mod 2 ;", 'f', { -99.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand mod var0 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math v ++ ;", 'v', { 0.0f, 0.0f, 0.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math ESF_Operand ++ var0 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math f = t - 1.0 ;", 'f', { -1.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math (-) ESF_Operand A var1 is wrong type (or variable not defined) (7) (Math.sal)" },
        { "math f = 1.0 * t ;", 'f', { 0.0f },
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math (*) ESF_Operand A var2 is wrong type (or variable not defined) (7) (Math.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string(Declarations) + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        switch (c.Result) {
        case 'f': EXPECT_NEAR(s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"f")), c.Expected[0], 1e-5f) << c.Statement; break;
        case 'i': EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"i")), (int32_t)c.Expected[0]) << c.Statement; break;
        default: {
            const qeFloat3 v = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"v"));
            EXPECT_NEAR(v.x, c.Expected[0], 1e-5f) << c.Statement;
            EXPECT_NEAR(v.y, c.Expected[1], 1e-5f) << c.Statement;
            EXPECT_NEAR(v.z, c.Expected[2], 1e-5f) << c.Statement;
        }
        }
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Statement;
        }
        StopAndReleaseAllScript();
    }
}

// Scalars are worked in single precision, ints among them: "/" by 0 gives the float's
// infinity or NaN into a float (an int takes the limit, or 0 for NaN), with a line; "mod"
// and "div" by 0 give 0 and the line; an int past what a float holds exactly is rounded.
TEST_F(ScriptMath, ScalarsAreWorkedInSinglePrecision)
{
    const char* const byZero = "Error! ScriptError: UpdateScriptSystemEngine_ESC_Math division by 0 (7) (Math.sal)";
    struct Case {
        const char* Statement;
        char        Result;                    // 'f' or 'i'
        double      Expected;                  // exact for an int; as a float, compared as it stands
        bool        LogsByZero;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        { "math f = 1 / 0 ;", 'f', inf, true },
        { "math f = -1.5 / 0 ;", 'f', -inf, true },
        { "math f = 0 / 0 ;", 'f', nan, true },
        { "math i = 3 / 0 ;", 'i', 2147483647.0, true },
        { "math i = -3 / 0 ;", 'i', -2147483648.0, true },
        { "math i = 0 / 0 ;", 'i', 0.0f, true },
        { "math i = 7 mod 0 ;", 'i', 0.0f, true },
        { "math f = 7 div 0.5 ;", 'f', 0.0f, true },
        { "math i = 16777217 - 1 ;", 'i', 16777215.0f, false },
        { "math i = 16777215 + 2 ;", 'i', 16777216.0f, false },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string(Declarations) + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        if (c.Result == 'f') {
            const float got = s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"f"));
            if (std::isnan(c.Expected)) {
                EXPECT_TRUE(std::isnan(got)) << c.Statement << ": " << got;
            } else {
                EXPECT_EQ((float)c.Expected, got) << c.Statement;
            }
        } else {
            EXPECT_EQ((int64_t)c.Expected, (int64_t)s->IntStack.Get_variable(s->IntStack.FindUsed(L"i"))) << c.Statement;
        }
        EXPECT_EQ(c.LogsByZero, Logged(byZero)) << c.Statement;
        StopAndReleaseAllScript();
    }
    // ++ on an int is worked as a float too.
    CScriptSystem* s = Run(std::string(Declarations) + "int big = 16777216 ;\nmath big ++ ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(16777216, s->IntStack.Get_variable(s->IntStack.FindUsed(L"big")));
    StopAndReleaseAllScript();
}
