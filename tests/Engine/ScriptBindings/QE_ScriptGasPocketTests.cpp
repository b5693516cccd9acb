// The "gasPocket" statement on a world with one nebula holding two gas pockets: found by the
// two keys or as the parent, its values read and set, soft-disabled, given a task; what is not
// found, the functions without an action, the template form that makes nothing, bad input.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "Morvane_GasPocket.h"
#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptGasPocket : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        Previous = QEngine->World;
        QEngine->World = &World;
        Cloud.SetKeyName(L"Veil");
        World.Nebulae.Add(&Cloud);
        Wisp = Cloud.GasPockets.Add(new GasPocket);
        Wisp->SetKeyName(L"Wisp");
        Wisp->Initialise(0, qeFloat3(1.0f, 2.0f, 3.0f));
        Ember = Cloud.GasPockets.Add(new GasPocket);
        Ember->SetKeyName(L"Ember");
        Ember->Initialise(0, qeFloat3(-4.0f, 0.0f, 9.0f));
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        World.Nebulae.ClearPointers();
        QEngine->World = Previous;
    }
    CScriptSystem* Run(const std::string& text, void* parent = nullptr) { return RunScriptText(L"Gas.sal", text, parent); }

    CMorvane_World World;
    CMVNebula      Cloud;                      // its pockets are its own
    GasPocket*     Wisp = nullptr;
    GasPocket*     Ember = nullptr;
    void*          Previous = nullptr;
};

}   // namespace

// By the two keys: the position read and set (with its second copy), the flags into an int
// and a bool, existence, the template key name that a pocket has not.
TEST_F(ScriptGasPocket, ValuesByTheTwoKeys)
{
    Ember->Scanned = 1;
    Ember->CollectedByPlayer = 1;
    CScriptSystem* s = Run("float3 p = 0 0 0 ;\ngasPocket GetByKeyName Veil Ember GetPosition p ;\n"
                           "float3 q = 7 8 9 ;\ngasPocket GetByKeyName Veil Wisp SetPosition q ;\n"
                           "int sc = 7 ;\ngasPocket GetByKeyName Veil Ember GetScaned sc ;\n"
                           "bool co = true ;\ngasPocket GetByKeyName Veil Ember GetCollected co ;\n"
                           "int cp = 7 ;\ngasPocket GetByKeyName Veil Ember IsCollectedByPlayer cp ;\n"
                           "int ep = 7 ;\ngasPocket GetByKeyName Veil Ember IsExtractByPlayer ep ;\n"
                           "bool sp = true ;\ngasPocket GetByKeyName Veil Wisp IsScanedByPlayer sp ;\n"
                           "int e = 0 ;\ngasPocket GetByKeyName Veil Wisp Exist e ;\n"
                           "str t = Old ;\ngasPocket GetByKeyName Veil Wisp GetTempKeyName t ;\n");
    ASSERT_NE(s, nullptr);
    const qeFloat3 p = ScriptFloat3Of(s, L"p");
    EXPECT_FLOAT_EQ(p.x, -4.0f);
    EXPECT_FLOAT_EQ(p.z, 9.0f);
    EXPECT_FLOAT_EQ(Wisp->Position.y, 8.0f);
    EXPECT_FLOAT_EQ(Wisp->SpawnPosition.z, 9.0f);
    EXPECT_EQ(ScriptIntOf(s, L"sc"), 1);
    EXPECT_EQ(s->BoolStack.Entries[s->BoolStack.FindUsed(L"co")].Value, 0);
    EXPECT_EQ(ScriptIntOf(s, L"cp"), 1);
    EXPECT_EQ(ScriptIntOf(s, L"ep"), 0);
    EXPECT_EQ(s->BoolStack.Entries[s->BoolStack.FindUsed(L"sp")].Value, 0);
    EXPECT_EQ(ScriptIntOf(s, L"e"), 1);
    EXPECT_EQ(ScriptStrOf(s, L"t"), L"");
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
    EXPECT_FALSE(LogMentions("Warning")) << ReadLogText();
}

// Soft-disabling marks the pocket spent with its 3 s timer and hides its model; the task
// names are exact, an unknown one changes nothing, a long one is cut with its line.
TEST_F(ScriptGasPocket, SoftDisableAndTasks)
{
    ASSERT_NE(Run("gasPocket GetByKeyName Veil Wisp SoftDisable ;\n"), nullptr);
    EXPECT_EQ(Wisp->Spent, 1);
    EXPECT_FLOAT_EQ(Wisp->Timer, 3.0f);
    EXPECT_EQ(Ember->Spent, 0);
    struct Case {
        const char* Task;
        int         Code;
    };
    const Case cases[] = { { "Trade", 18 }, { "trade", 18 }, { "Evade", 15 }, { "None", 0 }, { "Hail", 4 } };
    for (const Case& c : cases) {
        ASSERT_NE(Run(std::string("str k = ") + c.Task + " ;\ngasPocket GetByKeyName Veil Ember SetTask k ;\n"), nullptr);
        EXPECT_EQ(Ember->Task, c.Code) << c.Task;
    }
    const std::string longTask(70, 'T');
    ASSERT_NE(Run("str k = " + longTask + " ;\ngasPocket GetByKeyName Veil Ember SetTask k ;\n"), nullptr);
    EXPECT_TRUE(LogMentions("Error, void copywchar(), Str1Source larger than destination<")) << ReadLogText();
    EXPECT_EQ(Ember->Task, 4);
}

// The running script's parent: a pocket is reached, another object is reported.
TEST_F(ScriptGasPocket, TheParentMustBeAGasPocket)
{
    CScriptSystem* s = Run("float3 p = 0 0 0 ;\ngasPocket GetParent GetPosition p ;\n", Wisp);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"p").y, 2.0f);
    QEActor other;
    ASSERT_NE(Run("float3 p = 0 0 0 ;\ngasPocket GetParent GetPosition p ;\n", &other), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: GetParent ParentObjectGasPocket is wrong type! (Gas.sal)")) << ReadLogText();
    EXPECT_TRUE(LogHasLine("Warning! ScriptError: GasPocket point to NULL (Gas.sal)")) << ReadLogText();
}

// Exist answers 0 for a pocket the nebula has not, silently; an unknown nebula is warned of
// first. Other functions on what is not found say so and do nothing.
TEST_F(ScriptGasPocket, WhatIsNotFound)
{
    CScriptSystem* s = Run("int e = 7 ;\ngasPocket GetByKeyName Veil Smoke Exist e ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptIntOf(s, L"e"), 0);
    EXPECT_FALSE(LogMentions("Warning")) << ReadLogText();
    s = Run("int e = 7 ;\ngasPocket GetByKeyName Fog Wisp Exist e ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptIntOf(s, L"e"), 0);
    EXPECT_TRUE(LogHasLine("Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName nebula not exist (1) (Gas.sal)"))
        << ReadLogText();
    DeleteFileW(L"TessaryLog.txt");
    s = Run("float3 p = 5 5 5 ;\ngasPocket GetByKeyName Veil Smoke GetPosition p ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"p").x, 5.0f);
    EXPECT_TRUE(LogHasLine("Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_GetByKeyName gas pocket not exist (1) (Gas.sal)"))
        << ReadLogText();
    EXPECT_TRUE(LogHasLine("Warning! ScriptError: GasPocket point to NULL (Gas.sal)")) << ReadLogText();
}

// Delete leaves the pocket silently; ExtractToColectable leaves it with its line.
TEST_F(ScriptGasPocket, DeleteAndExtractLeaveThePocket)
{
    ASSERT_NE(Run("gasPocket GetByKeyName Veil Wisp Delete ;\n"), nullptr);
    EXPECT_FALSE(LogMentions("GasPocket")) << ReadLogText();
    ASSERT_NE(Run("gasPocket GetByKeyName Veil Wisp ExtractToColectable ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: GasPocket function not exist 1992 (Gas.sal)")) << ReadLogText();
    ASSERT_EQ(Cloud.GasPockets.ElementNum(), 2u);
    EXPECT_EQ(Cloud.GasPockets[0], Wisp);
}

// The template form never makes a pocket: a known nebula has no template model, an unknown
// one is warned of; operands of the wrong type are reported each.
TEST_F(ScriptGasPocket, CreateFromTemplateMakesNothing)
{
    ASSERT_NE(Run("float3 at = 1 2 3 ;\ngasPocket CreateFromTemp Veil PocketA at Note ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_GasPocket GasPocketTemplate->Keyname <PocketA> AssemblyFileName not exist"))
        << ReadLogText();
    ASSERT_NE(Run("float3 at = 1 2 3 ;\ngasPocket CreateFromTemp Fog PocketA at Note ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Warning! UpdateScriptSystemEngine_ESC_GasPocket ESO_CreateFromTemplate nebula not exist (1) (Gas.sal)"))
        << ReadLogText();
    ASSERT_NE(Run("int n = 1 ;\ngasPocket CreateFromTemp Veil PocketA n Note ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ESO_CreateFromTemplate wrong var2 (1) (Gas.sal)"))
        << ReadLogText();
    EXPECT_EQ(Cloud.GasPockets.ElementNum(), 2u);
}

// Bad input: the operand types of the getters and setters, a task that is no text, an
// unknown function name and an unknown access word while reading.
TEST_F(ScriptGasPocket, BadInputIsReported)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "gasPocket GetByKeyName Veil Wisp GetPosition n ;", "Error! ScriptError: GasPocket ENGPSF_GetPosition var1 is wrong type (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp SetPosition n ;", "Error! ScriptError: GasPocket ENGPSF_SetPosition var1 is wrong type (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp GetScaned f ;", "Error! ScriptError: GasPocket ENGPSF_GetScaned var1 is wrong type (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp IsScanedByPlayer f ;", "Error! ScriptError: GasPocket ENGPSF_IsScanedByPlayer var1 is wrong type (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp GetTempKeyName n ;", "Error! ScriptError: GasPocket ENGPSF_GetTempKeyName var1 is wrong type (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp SetTask n ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_GasPocket ENGPSF_SetTask wrong var1 (2) (Gas.sal)" },
        { "gasPocket GetByKeyName Veil Wisp Vent n ;", "Error! ScriptError: wrong ProcessScriptObjectGasPocketFunction <Vent> in line 2 in script <Gas.sal>!" },
        { "gasPocket GetById Exist n ;", "Error! ScriptError <Gas.sal> gasPocket wrong Object <GetById> in line 2!" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("int n = 7 ;\nfloat f = 7.0 ;\n") + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
        EXPECT_EQ(ScriptIntOf(s, L"n"), 7) << c.Statement;
    }
    EXPECT_FLOAT_EQ(Wisp->Position.x, 1.0f);
    EXPECT_EQ(Wisp->Task, 0);
}
