// The mesh functions of an object statement against a model of two meshes: the getters,
// the timed changes set up in the mesh instance's transition slots, the index and type
// checks and their results.
#include "QE_ScriptSystem.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderHelpers.h"
#include "QE_StaticMeshList.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <cstring>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptMesh : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        Slot = AddMeshSlot();
        QE_Mesh* mesh = GetMeshById(Slot);
        mesh->InUse = 1;
        mesh->LoadState = MESH_LOADED;
        wcscpy(Model.FileName, L"Models\\Mill.asb");
        for (int i = 0; i < 2; i++) {
            QE_AssemblyMesh* element = Model.Meshes.Add(new QE_AssemblyMesh);
            element->MeshId = (int32_t)AddMeshInstance(Slot);
        }
        Instance(0)->State.WorldPosition[0] = 4.0f;
        Instance(0)->State.WorldPosition[1] = 5.0f;
        Instance(0)->State.WorldPosition[2] = 6.0f;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        Model.Meshes.DeleteAllPointers();
        ReleaseMeshAndAllInstance(MakeMeshId(0, (uint32_t)Slot));
    }
    MeshInstance* Instance(int i) { return GetMeshInstance((uint32_t)Model.Meshes[(uint32_t)i]->MeshId); }
    // The script run up to its "exit" (its declarations); the statements after it run on
    // the model, each by its line.
    CScriptSystem* Load(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Mesh.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Mesh.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    int32_t RunLine(CScriptSystem* s, int32_t line, QE_Assembly* model)
    {
        return s->UpdateScriptSystemEngine_Mesh(s->Commands[(uint32_t)line], line, model);
    }

    int32_t     Slot = -1;
    QE_Assembly Model;
};

// The declarations every case shares (lines 0 to 7, the last the exit); the mesh statement is line 8.
const std::string Declarations = "int m = 0 ;\nint k = 0 ;\nint one = 1 ;\nfloat3 p = 1 2 3 ;\nint out = 7 ;\nfloat3 got = 9 9 9 ;\n"
                                 "str s = x ;\nexit 0 ;\n";

// Each change in its slot: start from the value now, target, duration, the timer at minus
// the delay, active; ints are taken as numbers.
TEST_F(ScriptMesh, ChangesAreSetUpInTheirSlots)
{
    struct Case {
        const char* Statement;
        int         SlotIndex;
        float       Target[4];
        float       Duration;
        float       Timer;
    };
    const Case cases[] = {
        { "freeassembly GetMesh m k SetVisible 0.5 2 ;", 1, { 0.5f }, 0.0f, -2.0f },
        { "freeassembly GetMesh m k SetPosition p 2.0 0.5 ;", 2, { 1, 2, 3 }, 2.0f, -0.5f },
        { "freeassembly GetMesh m k SetRotation p 1 0 ;", 3, { 1, 2, 3 }, 1.0f, 0.0f },
        { "freeassembly GetMesh m k SetAngularVel p 0 -1 ;", 4, { 1, 2, 3 }, 0.0f, 1.0f },
        { "freeassembly GetMesh m k SetScale p 3.0 1.0 ;", 5, { 1, 2, 3 }, 3.0f, -1.0f },
        { "freeassembly GetMesh m k SetColor 1 0 0 0.5 2.0 0 ;", 0, { 1, 0, 0, 0.5f }, 2.0f, 0.0f },
        { "freeassembly GetMesh m k SetTransparent 0.5 1.0 0 ;", 0, { 1, 1, 1, 0.5f }, 1.0f, 0.0f },
        { "freeassembly GetMesh m k SetLight 2.5 1.0 0.25 ;", 6, { 2.5f }, 1.0f, -0.25f },
    };
    for (const Case& c : cases) {
        memset(Instance(0)->State.Blends, 0, sizeof(Instance(0)->State.Blends));
        Instance(0)->State.Tint[0] = 1.0f;
        Instance(0)->State.Tint[3] = 1.0f;
        Instance(0)->State.PositionOffset[1] = 8.0f;
        Instance(0)->Override.Enabled = 0;
        CScriptSystem* s = Load(Declarations + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_EQ(RunLine(s, 8, &Model), 8) << c.Statement;
        const MeshBlendSlot& slot = Instance(0)->State.Blends[c.SlotIndex];
        EXPECT_EQ(slot.Active, 1) << c.Statement;
        EXPECT_FLOAT_EQ(slot.Delay, c.Timer) << c.Statement;
        EXPECT_FLOAT_EQ(slot.Duration, c.Duration) << c.Statement;
        EXPECT_FLOAT_EQ(slot.Elapsed, 0.0f) << c.Statement;
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(slot.Target[i], c.Target[i]) << c.Statement << " " << i;
        }
        EXPECT_EQ(Instance(1)->State.Blends[c.SlotIndex].Active, 0) << "the other mesh";
        StopAndReleaseAllScript();
    }
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
    // The position change starts from the local position, and the light turns the
    // instance's own material on.
    CScriptSystem* s = Load(Declarations + "freeassembly GetMesh m k SetPosition p 2.0 0.5 ;\n");
    Instance(0)->State.PositionOffset[1] = 8.0f;
    RunLine(s, 8, &Model);
    EXPECT_FLOAT_EQ(Instance(0)->State.Blends[2].Start[1], 8.0f);
    s = Load(Declarations + "freeassembly GetMesh m k SetLight 2.5 1.0 0.25 ;\n");
    RunLine(s, 8, &Model);
    EXPECT_EQ(Instance(0)->Override.Enabled, 1);
}

// The getters; the position is the base position as loaded, whatever the local one is.
TEST_F(ScriptMesh, GettersReadTheInstance)
{
    Instance(1)->State.Visible = 1;
    Instance(0)->State.Rotation[2] = 0.5f;
    Instance(0)->State.PositionOffset[0] = 100.0f;
    CScriptSystem* s = Load(Declarations + "freeassembly GetMesh m one GetVisible out ;\nfreeassembly GetMesh m k GetPosition got ;\n"
                                           "freeassembly GetMesh m k GetRotation got ;\n");
    ASSERT_NE(s, nullptr);
    RunLine(s, 8, &Model);
    EXPECT_EQ(ScriptIntOf(s, L"out"), 1);
    RunLine(s, 9, &Model);
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"got").x, 4.0f);
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"got").z, 6.0f);
    RunLine(s, 10, &Model);
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"got").z, 0.5f);
}

// The index, the model and the function: their results and lines; a wrong input reads 0
// and the change is still made; a wrong output writes nothing.
TEST_F(ScriptMesh, BadInputIsReported)
{
    struct Case {
        const char*   Statement;
        QE_Assembly*  Model;
        int32_t       Result;
        const char*   Line;
    };
    const Case cases[] = {
        { "freeassembly GetMesh m s GetVisible out ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh var1 is wrong type (8) (Mesh.sal)" },
        { "freeassembly GetMesh m k GetVisible out ;", nullptr, 8, "UpdateScriptSystemEngine_Mesh Assembly == NULL 8 <Mesh.sal>" },
        { "freeassembly GetMesh m 2 GetVisible out ;", &Model, -1,
          "Error! ScriptError <Mesh.sal> Line:8 Mesh:<Models\\Mill.asb> GetMesh function wrong parameter! 2 2" },
        { "freeassembly GetMesh m k OnEnter ;", &Model, -2, "Error! ScriptError <Mesh.sal> Line:8 Mesh:<Models\\Mill.asb> GetMesh function not recognized!" },
        { "freeassembly GetMesh m k GetVisible got ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_GetVisible var2 is wrong type (8) (Mesh.sal)" },
        { "freeassembly GetMesh m k GetAngularVel out ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_GetAngularVel var2 is wrong type (8) (Mesh.sal)" },
        { "freeassembly GetMesh m k SetScale s 1.0 0 ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_SetScale var2 is wrong type (8) (Mesh.sal)" },
        { "freeassembly GetMesh m k SetColor 1 0 0 1 s 0 ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_SetColor var6 is wrong type (8) (Mesh.sal)" },
        { "freeassembly GetMesh m k SetLight 1 1 p ;", &Model, 8, "Error! ScriptError: UpdateScriptSystemEngine_Mesh ESSF_SetLight var4 is wrong type (8) (Mesh.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Load(Declarations + c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_EQ(RunLine(s, 8, c.Model), c.Result) << c.Statement;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
        StopAndReleaseAllScript();
    }
    // A wrong scale target is (0, 0, 0), still set; a wrong output leaves the variable.
    EXPECT_EQ(Instance(0)->State.Blends[5].Active, 1);
    EXPECT_FLOAT_EQ(Instance(0)->State.Blends[5].Target[0], 0.0f);
    CScriptSystem* s = Load(Declarations + "freeassembly GetMesh m k GetPosition out ;\n");
    RunLine(s, 8, &Model);
    EXPECT_EQ(ScriptIntOf(s, L"out"), 7);
    // Function 812 is accepted and changes nothing.
    ScriptCommand* c = s->Commands[8];
    c->Clause = 812;
    EXPECT_EQ(RunLine(s, 8, &Model), 8);
}

// Out of range is logged on the first, the twenty-first ... time.
TEST_F(ScriptMesh, TheIndexMessageComesEveryTwentiethTime)
{
    CScriptSystem* s = Load(Declarations + "freeassembly GetMesh m 5 GetVisible out ;\n");
    ASSERT_NE(s, nullptr);
    // Line up with the counter: run until the message comes.
    for (int i = 0; i < 20 && !LogMentions("wrong parameter"); i++) {
        EXPECT_EQ(RunLine(s, 8, &Model), -1);
    }
    ASSERT_TRUE(LogMentions("wrong parameter"));
    DeleteFileW(L"TessaryLog.txt");
    for (int i = 0; i < 19; i++) {
        EXPECT_EQ(RunLine(s, 8, &Model), -1);
    }
    EXPECT_FALSE(LogMentions("wrong parameter"));
    EXPECT_EQ(RunLine(s, 8, &Model), -1);
    EXPECT_TRUE(LogMentions("wrong parameter"));
}

}   // namespace
