// The "array" statement: declarations kept on a second run, the search order of a name
// declared twice, reads in and past the bounds, adding with conversion, inserting,
// removing by index and by value, exchanging, counting and searching.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptArrays : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
    }
    void TearDown() override { StopAndReleaseAllScript(); }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Arrays.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Arrays.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static std::vector<int32_t> Ints(CScriptSystem* s, const wchar_t* name)
    {
        std::vector<int32_t> out;
        for (uint32_t i = 0; i < s->IntArrays.ElementNum(); i++) {
            if (std::wstring(s->IntArrays[i]->Name) == name) {
                for (int32_t k = 0; k < s->IntArrays[i]->Elements.Size; k++) {
                    out.push_back(s->IntArrays[i]->Elements[k]);
                }
            }
        }
        return out;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

// One int array through every operation, each case the array after its statements.
TEST_F(ScriptArrays, AnIntArrayThroughItsOperations)
{
    struct Case {
        const char*          Statements;
        std::vector<int32_t> After;
    };
    const Case cases[] = {
        { "array Add a 1 2 1 3 ;", { 1, 2, 1, 3 } },
        { "array Add a 1 2 ;\narray int a ;\narray Add a 3 ;", { 1, 2, 3 } },          // declared again: kept
        { "float f = 2.9 ;\nfloat g = -2.9 ;\narray Add a f g ;", { 2, -2 } },          // cut toward zero
        { "array Add a 1 2 1 3 ;\narray RemoveVal a 1 ;", { 2, 3 } },
        { "array Add a 4 5 6 ;\narray RemoveLast a ;", { 4, 5 } },
        { "array Add a 4 5 6 ;\narray RemoveFirst a ;", { 5, 6 } },
        { "array RemoveLast a ;\narray RemoveFirst a ;", {} },
        { "array Add a 4 5 6 ;\narray Remove a 1 ;", { 4, 6 } },
        { "array Add a 4 5 ;\narray Insert a 9 2 ;", { 4, 5, 9 } },                     // at the count: appended
        { "array Add a 4 5 ;\narray Insert a 9 0 ;", { 9, 4, 5 } },
        { "array Add a 4 5 ;\narray Insert a 9 3 ;", { 4, 5 } },                        // past the count: nothing
        { "array Add a 4 5 6 ;\narray Exchange a 0 2 ;", { 6, 5, 4 } },
        { "array Add a 4 5 6 ;\narray Exchange a 0 3 ;", { 4, 5, 6 } },
        { "array Add a 3 1 2 ;\narray Sort a ;", { 3, 1, 2 } },
        { "array Add a 4 5 6 ;\narray RemoveAll a ;", {} },
    };
    for (const Case& c : cases) {
        CScriptSystem* s = Run(std::string("array int a ;\n") + c.Statements + "\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Ints(s, L"a"), c.After) << c.Statements;
        StopAndReleaseAllScript();
    }
    EXPECT_TRUE(Logged("Error!!! CContainer DeleteElementOrder element:-1, MaxElement:0, type: <int>"));
}

// Reads: in the bounds, past them (0 or "ERROR49" with the index line), a name declared
// as int and float (the int one answers), counts, searches and strings.
TEST_F(ScriptArrays, ReadsCountsAndSearches)
{
    CScriptSystem* s = Run("array int both ;\narray float both ;\narray Add both 7 ;\n"
                           "array str words ;\narray Add words Oak Elm ;\narray float3 spots ;\nfloat3 p = 1.0 2.0 3.0 ;\narray Add spots p ;\n"
                           "int r = -1 ;\nint past = -1 ;\nint n = -1 ;\nint m = -5 ;\nint has = -1 ;\nbool hasNot = true ;\n"
                           "str w = x ;\nstr none = x ;\nfloat3 q = 0.0 0.0 0.0 ;\n"
                           "array Get both r 0 ;\narray Get both past 1 ;\narray GetElementNum words n ;\narray GetElementNum nothing m ;\n"
                           "array IsInArray words Elm has ;\narray IsInArray words Ash hasNot ;\n"
                           "array Get words w 1 ;\narray Get words none 2 ;\narray Get spots q 0 ;\n"
                           "array Add missing 1 ;\n");
    ASSERT_NE(s, nullptr);
    auto integer = [&](const wchar_t* name) { return s->IntStack.Get_variable(s->IntStack.FindUsed(name)); };
    auto text = [&](const wchar_t* name) { return std::wstring(s->StringStack.Get_variable_wChar(s->StringStack.FindUsed(name))); };
    EXPECT_EQ(integer(L"r"), 7);
    EXPECT_EQ(integer(L"past"), 0);
    EXPECT_EQ(integer(L"n"), 2);
    EXPECT_EQ(integer(L"m"), -5);                      // no such array: unchanged, silent
    EXPECT_EQ(integer(L"has"), 1);
    EXPECT_EQ(s->BoolStack.Get_variable(s->BoolStack.FindUsed(L"hasNot")), 0);
    EXPECT_EQ(text(L"w"), L"Elm");
    EXPECT_EQ(text(L"none"), L"ERROR49");
    EXPECT_FLOAT_EQ(s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"q")).z, 3.0f);
    EXPECT_EQ(s->FloatArrays[0]->Elements.Size, 0);    // the float "both" was not touched
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Array ArrayInt ESARR_Get: Index:1 (1) <both> (18) <Arrays.sal>"));
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Array ArrayString ESARR_Get: 2(2) <words> <Arrays.sal> Line:24"));
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Array ESARR_Add: Array not exist (missing) (26) (Arrays.sal)"));
}
