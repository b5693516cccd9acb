// The "globalVar" statement: declarations of the five kinds, values that name other globals
// or the script's own variables, assignment of an existing global, the checks, deletion,
// the copy into a local, and the parser's and executor's error lines.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptGlobalVar : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ClearGlobalScriptVariables();
    }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Globals.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Globals.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static ScriptGlobalVars& G() { return GetScriptRegistry().GlobalVars; }
    static int32_t GlobalInt(const wchar_t* name)
    {
        const int32_t i = G().Int.FindUsed(name);
        return i >= 0 ? G().Int.Entries[i].Value : -999999;
    }
    static float GlobalFloat(const wchar_t* name)
    {
        const int32_t i = G().Float.FindUsed(name);
        return i >= 0 ? G().Float.Entries[i].Value : -999999.0f;
    }
    static std::wstring GlobalStr(const wchar_t* name)
    {
        const int32_t i = G().String.FindUsed(name);
        return i >= 0 ? G().String.Entries[i].Value : L"<none>";
    }
    static int32_t LocalInt(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
};

}   // namespace

// Declarations: literals, locals, other globals by their bare name, defaults, and the
// float3 from three numbers or one float3 local.
TEST_F(ScriptGlobalVar, DeclarationsTakeTheirValues)
{
    CScriptSystem* s = Run("int local = 41 ;\nfloat3 spot = 1.0 2.0 3.0 ;\nstr word = Harvest ;\n"
                           "globalVar int Seed = 7 ;\n"
                           "globalVar int FromLocal = local ;\n"
                           "globalVar int FromGlobal = Seed ;\n"          // no "$" needed here
                           "globalVar int Empty ;\n"
                           "globalVar float Rate = 3 ;\n"
                           "globalVar float Half = 0.5 ;\n"
                           "globalVar bool On = 5 ;\n"
                           "globalVar bool Off ;\n"
                           "globalVar float3 At = 4 5.5 local ;\n"
                           "globalVar float3 Spot = spot ;\n"
                           "globalVar str Text = word ;\n"
                           "globalVar str Plain = Autumn ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GlobalInt(L"Seed"), 7);
    EXPECT_EQ(GlobalInt(L"FromLocal"), 41);
    EXPECT_EQ(GlobalInt(L"FromGlobal"), 7);
    EXPECT_EQ(GlobalInt(L"Empty"), 0);
    EXPECT_FLOAT_EQ(GlobalFloat(L"Rate"), 3.0f);
    EXPECT_FLOAT_EQ(GlobalFloat(L"Half"), 0.5f);
    EXPECT_EQ(G().Bool.Entries[G().Bool.FindUsed(L"On")].Value, 1);
    EXPECT_EQ(G().Bool.Entries[G().Bool.FindUsed(L"Off")].Value, 0);
    const qeFloat3 at = G().Float3.Entries[G().Float3.FindUsed(L"At")].Value;
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_FLOAT_EQ(at.y, 5.5f);
    EXPECT_FLOAT_EQ(at.z, 41.0f);
    const qeFloat3 spot = G().Float3.Entries[G().Float3.FindUsed(L"Spot")].Value;
    EXPECT_FLOAT_EQ(spot.z, 3.0f);
    EXPECT_EQ(GlobalStr(L"Text"), L"Harvest");
    EXPECT_EQ(GlobalStr(L"Plain"), L"Autumn");
}

// Assignment of an existing global: "$" names another global, a bare token is the script's
// own; int before float when a name is both; a string from a number is refused.
TEST_F(ScriptGlobalVar, AssignmentFindsTheFirstStoreThatHasTheName)
{
    CScriptSystem* s = Run("int other = 3 ;\nint Both = 9 ;\n"
                           "globalVar int Both = 1 ;\nglobalVar float Both = 1.5 ;\nglobalVar int other = 100 ;\n"
                           "globalVar int $Source = 55 ;\nglobalVar int Target = 0 ;\nglobalVar str Name = a ;\n"
                           "globalVar Target = $Source ;\n"
                           "globalVar Both = other ;\n"              // the local 3, not the global 100
                           "globalVar Name = 12 ;\n"
                           "globalVar Missing = 1 ;\n"
                           "int copyI = -1 ;\nfloat copyF = -1.0 ;\n"
                           "globalVar CopyToLocal Both copyI ;\n"
                           "globalVar CopyToLocal Both copyF ;\n"    // an int global into a float: unchanged, silent
                           "globalVar CopyToLocal Nothing copyI ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GlobalInt(L"Target"), 55);
    EXPECT_EQ(GlobalInt(L"Both"), 3);
    EXPECT_FLOAT_EQ(GlobalFloat(L"Both"), 1.5f);
    EXPECT_EQ(GlobalStr(L"Name"), L"NONE");
    EXPECT_EQ(LocalInt(s, L"copyI"), 3);
    EXPECT_FLOAT_EQ(s->FloatStack.Entries[s->FloatStack.FindUsed(L"copyF")].Value, -1.0f);
    EXPECT_TRUE(Logged("Error! ESC_GlobalVar SetVar varname <Name> not exist in <Globals.sal> in line 10!"));
    EXPECT_TRUE(Logged("Error! ESC_GlobalVar SetVar varname <Missing> not exist in <Globals.sal> in line 11!"));
    EXPECT_TRUE(Logged("Error! ESFGV_CopyToLocal var not find (Nothing) (16) (Globals.sal)"));
}

// The checks, the indirect name of a string local, deletion of one variable per statement
// and a new declaration taking the freed entry.
TEST_F(ScriptGlobalVar, ChecksAndDeletion)
{
    CScriptSystem* s = Run("globalVar int Twice = 1 ;\nglobalVar float Twice = 2.0 ;\nstr pointer = Twice ;\n"
                           "int a = -1 ;\nbool b = false ;\nint c = -1 ;\nint d = -1 ;\nint e = -1 ;\n"
                           "globalVar CheckExist pointer a ;\n"       // 8: the global that the local names
                           "globalVar CheckExistEx float Twice b ;\n"
                           "globalVar DeleteGlobalVar Twice ;\n"      // 10: the int goes first
                           "globalVar CheckExistEx int Twice c ;\n"
                           "globalVar CheckExistEx float Twice d ;\n"
                           "globalVar CheckExistEx number Twice e ;\n"
                           "globalVar DeleteGlobalVar Twice ;\nglobalVar DeleteGlobalVar Twice ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(LocalInt(s, L"a"), 1);
    EXPECT_EQ(s->BoolStack.Entries[s->BoolStack.FindUsed(L"b")].Value, 1);
    EXPECT_EQ(LocalInt(s, L"c"), 0);
    EXPECT_EQ(LocalInt(s, L"d"), 1);
    EXPECT_EQ(LocalInt(s, L"e"), 0);
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_CheckExistEx var0 is wrong (13) (Globals.sal) (number)"));
    EXPECT_TRUE(Logged("Error! ESC_GlobalVar Delete varname <Twice> not exist in <Globals.sal> in line 15!"));
    StopAndReleaseAllScript();

    Run("globalVar int First = 1 ;\nglobalVar int Second = 2 ;\nglobalVar DeleteGlobalVar First ;\nglobalVar int Third = 3 ;\n");
    EXPECT_EQ(G().Int.FindUsed(L"Third"), 0);          // the freed first entry
}

// The parser's lines name the global and the statement's line; a long name is cut to 31.
TEST_F(ScriptGlobalVar, ParseErrorsAndLongNames)
{
    const std::string longName(40, 'N');
    // A statement cut short leaves its ";" as a statement of its own ("only ;"), which takes
    // no line of the command list.
    Run("globalVar float3 Short = 1 2 ;\nglobalVar int " + longName + " = 8 ;\nglobalVar str Again = x ;\n"
        "globalVar str Again = y ;\nglobalVar int Broken 5 ;\nglobalVar Nothing 4 ;\n");
    EXPECT_TRUE(Logged("Error!! ScriptSystemParser globalVar ESFGV_InitFloat3 wrong variable Number: 2 line: 0 <Globals.sal>"));
    EXPECT_TRUE(Logged("Error! ScriptError globalVar int <Broken> Missing ; in line 4!"));
    EXPECT_TRUE(Logged("Error! ScriptError <Globals.sal> ESC_GlobalVar not = in line 5!"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_InitInt var0 wrong type or not init (4) (Globals.sal)"));
    EXPECT_EQ(GlobalInt(std::wstring(31, L'N').c_str()), 8);
    EXPECT_TRUE(Logged("Warning! UpdateScriptSystemEngine_ESC_GlobalVar ESFGV_InitString init alredy initialized str var <Again>"));
    EXPECT_EQ(GlobalStr(L"Again"), L"y");
    const qeFloat3 shortOne = G().Float3.Entries[G().Float3.FindUsed(L"Short")].Value;
    EXPECT_FLOAT_EQ(shortOne.y, 2.0f);
    EXPECT_FLOAT_EQ(shortOne.z, 0.0f);
}
