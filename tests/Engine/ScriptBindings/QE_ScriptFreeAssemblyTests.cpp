// The "freeassembly" statement and the free models it makes: numbers, the kind table,
// the 64 models of a script, moves, groups, the start delay and the removal.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FreeModels.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Each test runs small scripts that create and steer free models, then reads the number written to
// the script, the script's own slots, the global model list and the log. Time moves only when a
// test calls UpdateFreeModelsBy, so delays, moves and removals can be checked step by step.
// Tables, models and scripts are set up anew for each test and released after it.
class ScriptFreeAssembly : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        InstallScriptCoreServices();           // world objects and free models reach the scripts as in the game
        ReleaseFreeModels();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        const wChar* lantern[] = { L"0", L"Lantern", L"Data\\Models\\NoSuchLantern.asb" };
        const wChar* banner[] = { L"1", L"Banner", L"" };
        // The first cell says 0, but the row lands behind those of the data tree, so the returned
        // row number is kept to compare with a model's Definition.
        LanternRow = AddBaseRow(FREE_MODEL_TABLE, lantern, 3);   // after the rows of the data tree
        AddBaseRow(FREE_MODEL_TABLE, banner, 3);
        // Both kinds are added before this call so that they are in the table when the system
        // starts.
        InitFreeModelSystem();
    }
    void TearDown() override
    {
        // Models go first, while the scripts whose slots point at them still exist; the tables
        // that their Definition numbers refer to go last. Releasing the tables also drops the two
        // added rows, so they do not pile up from test to test.
        ReleaseFreeModels();
        StopAndReleaseAllScript();
        ReleaseBase();
    }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Free.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Free.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    // The script must have declared the name: the index found is passed on without a check.
    static int32_t Int(CScriptSystem* s, const wchar_t* name) { return s->IntStack.Get_variable(s->IntStack.FindUsed(name)); }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
    static uint32_t Models() { return GetFreeModelSystem()->FreeModelList.ElementNum(); }
    int32_t LanternRow = -1;
    // Four declarations, commands 0 to 3, so a statement appended to them is command 4, the number
    // seen in the expected messages. n starts at 7 to tell a statement that wrote nothing from one
    // that wrote 0 or -1.
    const std::string Make = "int n = 7 ;\nfloat d = 2.0 ;\nfloat3 p = 1 2 3 ;\nfloat v = 10.0 ;\n";
};

}   // namespace

// A known kind: the model is made at the position after its delay, its number written.
// An unknown kind writes -1 and makes nothing; "CreateLocal" changes nothing at all and
// "CreateLocalEx" and a linked create without a parent are refused.
TEST_F(ScriptFreeAssembly, CreateFunctions)
{
    const struct {
        const char* Line;
        int32_t     Number;
        int32_t     Count;
        uint32_t    Models;
        const char* Message;
    } cases[] = {
        { "freeassembly CreateGlobal n d p Lantern v ;\n", 0, 1, 1, nullptr },
        { "freeassembly CreateGlobal n d p Torch v ;\n", -1, 0, 0,
          "Error! UpdateScriptSystem EQDL2B_FreeAssembly EQDL2B_FreeAssembly A (4) (Free.sal) <Torch>" },
        { "freeassembly CreateLocal n d p Lantern v ;\n", 7, 0, 0, nullptr },
        { "freeassembly CreateLocalEx n d p Lantern v ;\n", 7, 0, 0,
          "Error! ScriptError: ESC_FreeAssembly Create Function is wrong type (225)! <Free.sal> line:4" },
        { "freeassembly CreateLocalLinked n d p Lantern v ;\n", 7, 0, 0,
          "Error! ScriptError: ESC_FreeAssembly Create Function is wrong type (226)! <Free.sal> line:4" },
    };
    for (const auto& c : cases) {
        // Without this the model made by the first case would still be counted in the second,
        // which expects none.
        RemoveFreeModelsOfGroup(-1);
        CScriptSystem* s = Run(Make + c.Line);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(c.Number, Int(s, L"n")) << c.Line;
        EXPECT_EQ(c.Count, s->FreeModelNo) << c.Line;
        EXPECT_EQ(c.Models, Models()) << c.Line;
        if (c.Message) {
            EXPECT_TRUE(Logged(c.Message)) << c.Message;
        }
    }
    // The script keeps its models as untyped pointers, hence the cast. Slot 0 matches the number 0
    // that the create wrote to n.
    const CFreeModel* made = static_cast<CFreeModel*>(Run(Make + cases[0].Line)->CreatedFreeModel[0]);
    ASSERT_NE(nullptr, made);
    // Age starts at minus the delay, here -2, and reaches 0 when the wait is over.
    EXPECT_FLOAT_EQ(-2.0f, made->Age) << "minus the delay";
    EXPECT_FLOAT_EQ(3.0f, made->SpawnPosition.z);
    EXPECT_EQ(LanternRow, made->Definition);
    EXPECT_FLOAT_EQ(10.0f, made->Lifetime) << "the statement's value is the lifetime";
}

// The 65th create of a script makes nothing.
TEST_F(ScriptFreeAssembly, SixtyFourModelsAScript)
{
    CScriptSystem* s = Run(Make + "freeassembly CreateGlobal n d p Banner v ;\n");
    ASSERT_NE(nullptr, s);
    // The count is set by hand instead of creating 64 models, then the create statement, command
    // 4, is executed once more. The one model of the first run stays the only one.
    s->FreeModelNo = 64;
    s->UpdateScriptSystemEngine(s->Commands[4], 4, false);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_FreeAssembly FreeModelNo = 64 (Free.sal) line:4"));
    EXPECT_EQ(1u, Models());
    EXPECT_EQ(64, s->FreeModelNo);
}

// Numbers outside the table and empty entries.
TEST_F(ScriptFreeAssembly, WrongNumbersAreReported)
{
    // Slots run from 0 to 63: 64, 99 and -1 lie outside, while 3 is a valid slot that is empty
    // because the script created nothing.
    const struct {
        const char* Line;
        const char* Message;
    } cases[] = {
        { "int m = 64 ;\nint k = 0 ;\nfreeassembly GetMesh m k ;\n",
          "Error! ScriptError: ESC_FreeAssembly GetMesh function wrong fmId (64) (max:0) " },
        { "int m = 3 ;\nint k = 0 ;\nfreeassembly GetMesh m k ;\n",
          "Error! ScriptError: ESC_FreeAssembly GetMesh function CreatedFreeModel[fmId=3] == NULL (max:0) <Free.sal> line:2" },
        { "int m = -1 ;\nfloat3 t = 1 1 1 ;\nfloat w = 1.0 ;\nfreeassembly MoveTo m t w ;\n",
          "Error! ScriptError: ESC_FreeAssembly ESF_MoveTo function wrong fmId (-1)(0) parameter! <Free.sal> line:3" },
        { "int m = 99 ;\nint g = 2 ;\nfreeassembly SetGroup m g ;\n", "Error! criptError: ESC_FreeAssembly id<99> is not valid" },
        { "int m = 0 ;\nfreeassembly Wobble m ;\n", "Error! ScriptError: ESC_FreeAssembly Function not exist! (1) (Free.sal) Func:65535" },
    };
    for (const auto& c : cases) {
        Run(c.Line);
        const std::string log = ReadLogText();
        // The whole log is searched as text because some messages are only the start of their
        // line.
        EXPECT_NE(std::string::npos, log.find(c.Message)) << c.Message;
    }
}

// A model waits hidden for its delay, moves to a point over the time given, takes a group,
// and on "Delete" is released by the next update with the script letting go of it.
TEST_F(ScriptFreeAssembly, ModelsMoveTakeAGroupAndGo)
{
    CScriptSystem* s = Run(Make + "freeassembly CreateGlobal n d p Banner v ;\n"
                                  "float3 t = 1 2 13 ;\nfloat w = 2.0 ;\nfreeassembly MoveTo n t w ;\n"
                                  "int g = 5 ;\nfreeassembly SetGroup n g ;\nfloat f = 1.0 ;\nfreeassembly SetGroup n f ;\n");
    ASSERT_NE(nullptr, s);
    CFreeModel* model = static_cast<CFreeModel*>(s->CreatedFreeModel[0]);
    ASSERT_NE(nullptr, model);
    // The group had been set to 5 just before, so 0 shows that the refused operand still
    // overwrites it.
    EXPECT_EQ(0, model->Group) << "the wrong-typed group counts as 0";
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_FreeAssembly  ESF_SetGroup var1 is wrong type (11) (Free.sal)"));
    EXPECT_EQ(0, model->Assembly.Shown);
    // Age goes from -2 to -1, so the model is still waiting.
    UpdateFreeModelsBy(1.0f);
    EXPECT_EQ(0, model->Assembly.Shown) << "one second of the two-second delay";
    UpdateFreeModelsBy(1.5f);
    EXPECT_EQ(1, model->Assembly.Shown);
    // 2.5 s have passed in all, but the second spent waiting does not count for the move. The
    // update that ends the delay counts in full: 3 + 10 * 1.5 / 2 = 10.5.
    EXPECT_FLOAT_EQ(3.0f + 10.0f * 0.75f, model->SpawnPosition.z) << "1.5 s of a 2 s move";
    UpdateFreeModelsBy(1.0f);
    // The move has now had 2.5 s of its 2 s and stops at the target instead of running on to 15.5.
    EXPECT_FLOAT_EQ(13.0f, model->SpawnPosition.z);

    RemoveFreeModelsOfGroup(-1);
    s = Run(Make + "freeassembly CreateGlobal n d p Banner v ;\nfreeassembly Delete n ;\n");
    model = static_cast<CFreeModel*>(s->CreatedFreeModel[0]);
    ASSERT_NE(nullptr, model);
    EXPECT_GT(model->Age, model->Lifetime) << "its life is cut short";
    EXPECT_EQ(0, model->Started);
    EXPECT_EQ(model, s->CreatedFreeModel[0]) << "the entry stays until the model goes";
    UpdateFreeModelsBy(0.1f);
    EXPECT_EQ(1u, Models()) << "its particles get two seconds to die out";
    EXPECT_EQ(0, model->Assembly.Shown);
    // 2.1 s after the delete the model is gone, and the pointer kept in model no longer leads
    // anywhere; only the list and the script's slot are read from here on.
    UpdateFreeModelsBy(2.0f);
    EXPECT_EQ(0u, Models());
    // The slot is emptied with the removal, otherwise a later statement on n would reach a
    // released model.
    EXPECT_EQ(nullptr, s->CreatedFreeModel[0]);
}
