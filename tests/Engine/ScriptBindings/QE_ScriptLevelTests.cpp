// The "level" and "pathSpline" statements against a small world: levels found by key name
// or as the global one, switched on and off with their scripts, their ambient shown; paths
// found, their start point read, paths made in a level; the bad input reported.
#include "QE_ScriptSystem.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        InstallScriptCoreServices();           // world objects and free models reach the scripts as in the game
        Previous = QEngine->World;
        World = new CMorvane_World;
        QEngine->World = World;
        Town = AddLevel(L"Town", qeFloat3(100.0f, 0.0f, 0.0f));
        Hills = AddLevel(L"Hills", qeFloat3(0.0f, 5.0f, 5000.0f));
        Twin = AddLevel(L"Town", qeFloat3(7.0f, 7.0f, 7.0f));
        Road = new CMVPath;
        Road->SetKeyName(L"Road");
        Road->SetPosition(qeFloat3(10.0f, 0.0f, 20.0f));
        Road->Spline.ControlPoints.AddNew()->position = qeFloat3(1.0f, 2.0f, 3.0f);
        Road->Spline.ControlPoints.AddNew()->position = qeFloat3(9.0f, 9.0f, 9.0f);
        Hills->AddPath(Road);
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        delete World;
        QEngine->World = Previous;
    }
    CMorvane_Level* AddLevel(const wchar_t* key, const qeFloat3& at)
    {
        CMorvane_Level* level = World->CreateLevel();
        copywchar(key, LEVEL_KEY_NAME, level->KeyName);
        level->Position = at;
        return level;
    }
    CScriptSystem* Run(const std::string& text, void* parent = nullptr) { return RunScriptText(L"Level.sal", text, parent); }
    static int32_t Int(CScriptSystem* s, const wchar_t* name) { return ScriptIntOf(s, name); }
    static qeFloat3 Float3(CScriptSystem* s, const wchar_t* name) { return ScriptFloat3Of(s, name); }
    static std::wstring Str(CScriptSystem* s, const wchar_t* name) { return ScriptStrOf(s, name); }
    static bool Logged(const std::string& line) { return LogHasLine(line); }
    static bool Mentions(const std::string& part) { return LogMentions(part); }

    void*           Previous = nullptr;
    CMorvane_World* World = nullptr;
    CMorvane_Level* Town = nullptr;
    CMorvane_Level* Hills = nullptr;
    CMorvane_Level* Twin = nullptr;
    CMVPath*        Road = nullptr;
};

}   // namespace

// GetByKeyName takes the first level of the name (exact case); GetGlobal the first global
// one, "None" for the key name when there is none.
TEST_F(ScriptLevel, LevelsAreFoundAndRead)
{
    struct Case {
        const char*    Form;
        bool           HillsGlobal;
        const wchar_t* Key;
        float          PositionZ;
        const char*    Line;
    } cases[] = {
        { "GetByKeyName Town", false, L"Town", 0.0f, nullptr },
        { "GetByKeyName Hills", false, L"Hills", 5000.0f, nullptr },
        { "GetGlobal", true, L"Hills", 5000.0f, nullptr },
        { "GetGlobal", false, L"None", -3.0f, "Warning! UpdateScriptSystemEngine_Level Level GetGlobal point to NULL! (3) (Level.sal)" },
        { "GetByKeyName town", false, L"x", -3.0f,
          "Error! ScriptError: UpdateScriptSystemEngine_Level Level GetByKeyName point to NULL! (town) (3) (Level.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Form);
        TearDown();
        SetUp();
        Hills->SetGlobal(c.HillsGlobal);
        const std::string form = c.Form;
        CScriptSystem* s = Run("str k = x ;\nfloat3 p = -3.0 -3.0 -3.0 ;\nint on = 5 ;\nlevel " + form + " GetKeyName k ;\n"
                               "level " + form + " GetPosition p ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(c.Key, Str(s, L"k"));
        EXPECT_FLOAT_EQ(c.PositionZ, Float3(s, L"p").z);
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        } else {
            EXPECT_FALSE(Mentions("Error!"));
        }
    }
}

// SetEnabled switches the level's objects and runs its OnEnabled or OnDisabled script even
// when the state does not change; GetEnabled answers into an int or a bool.
TEST_F(ScriptLevel, SetEnabledRunsTheFullSwitch)
{
    ASSERT_TRUE(WriteFileBytes(L"OnEnabled.sal", "int ran = 1 ;\n"));
    SetActorScript(Town->Events[LEVEL_ON_ENABLED], L"OnEnabled.sal", Town);
    CScriptSystem* on = HeldScript(Town->Events[LEVEL_ON_ENABLED]);
    ASSERT_NE(on, nullptr);
    CMVTrigger* gate = new CMVTrigger;
    gate->SetKeyName(L"Gate");
    gate->Visible = 0;
    Town->AddTrigger(gate);
    Town->Enabled = 1;                       // already on: the switch runs all the same
    CScriptSystem* s = Run("int a = 9 ;\nbool b = true ;\nlevel GetByKeyName Town SetEnabled 1 ;\n"
                           "level GetByKeyName Hills SetEnabled true ;\nlevel GetByKeyName Hills SetEnabled false ;\n"
                           "level GetByKeyName Hills GetEnabled a ;\nlevel GetByKeyName Town GetEnabled b ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(1, Int(on, L"ran")) << "the OnEnabled script ran";
    EXPECT_EQ(1, gate->Visible) << "the level's objects were switched";
    EXPECT_EQ(0, Hills->Enabled);
    EXPECT_EQ(0, Int(s, L"a"));
    const int32_t b = s->BoolStack.FindUsed(L"b");
    ASSERT_GE(b, 0);
    EXPECT_EQ(1, s->BoolStack.Entries[b].Value);
}

// The level's own ambient is shown and made current at once; hidden, it is only hidden; a
// level without one is left alone.
TEST_F(ScriptLevel, AmbientIsShownAndHidden)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* savedCurrent = mixer.Current;
    auto ambient = std::make_unique<qeAmbient>();
    ambient->Shown = 0;
    Town->Ambient = ambient.get();
    ASSERT_NE(Run("level GetByKeyName Town SetAmbientEnabled 1 ;\nlevel GetByKeyName Hills SetAmbientEnabled 1 ;\n"), nullptr);
    EXPECT_EQ(1, ambient->Shown);
    EXPECT_EQ(ambient.get(), mixer.Current);
    ASSERT_NE(Run("level GetByKeyName Town SetAmbientEnabled false ;\n"), nullptr);
    EXPECT_EQ(0, ambient->Shown);
    // (The mixer reports this ambient for having no sky; the level statement reports nothing.)
    EXPECT_FALSE(Mentions("UpdateScriptSystemEngine_Level")) << ReadLogText();
    mixer.Current = savedCurrent;
    Town->Ambient = nullptr;
}

// Wrong operands, the functions without behaviour, an unknown name and a wrong form.
TEST_F(ScriptLevel, LevelErrorsAreReported)
{
    struct Case {
        const char* Statement;
        const char* Line;
    } cases[] = {
        { "level GetByKeyName Town GetKeyName i ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESCLEV_GetKeyName var1 is wrong type (1) Func:2790 (Level.sal)" },
        { "level GetByKeyName Town GetPosition i ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESCLEV_GetPosition var1 is wrong type (1) Func:2791 (Level.sal)" },
        { "level GetByKeyName Town SetEnabled 0.0 ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESCLEV_SetEnabled A var1 is wrong type (1) Func:2792 (Level.sal)" },
        { "level GetByKeyName Town GetEnabled 1.5 ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESCLEV_GetEnabled A var1 is wrong type (1) Func:2793 (Level.sal)" },
        { "level GetByKeyName Town SetAmbientEnabled w ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESCLEV_SetAmbientEnabled A var1 is wrong type (1) Func:2794 (Level.sal)" },
        { "level GetByKeyName Town GetPlayerShipInteriorPosition ;", "Error! ScriptError: UpdateScriptSystemEngine_Level function unrecognized (Level.sal) 2796" },
        { "level GetByKeyName Town Flip ;", "Error! ScriptError: wrong ProcessScriptObjectLevelFunction <Flip> in line 1 in script <Level.sal>!" },
        { "level GetByKeyName Town Flip ;", "Error! ScriptError: UpdateScriptSystemEngine_Level function unrecognized (Level.sal) 65535" },
        { "level GetGlobal GetPosition i ;", "Warning! UpdateScriptSystemEngine_Level Level GetGlobal point to NULL! (1) (Level.sal)" },
        { "level GetGlobal GetKeyName i ;", "Error! ScriptError: UpdateScriptSystemEngine_Level ESO_GetGlobal ESCLEV_GetKeyName var1 is wrong type (1) Func:2790 (Level.sal)" },
        { "level Find SetEnabled 0 ;", "Error! ScriptError: level wrong Object <Find> in line 1!" },
        { "level Find SetEnabled 0 ;", "Error! ScriptError: UpdateScriptSystemEngine_Level Level point to NULL! (Obj:0) (1) (Level.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        TearDown();
        SetUp();
        Town->Enabled = 1;
        CScriptSystem* s = Run(std::string("int i = 4 ;\n") + c.Statement + "\n");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        EXPECT_EQ(4, Int(s, L"i"));
        EXPECT_EQ(1, Town->Enabled);
    }
    // Create and the drydock camera do nothing and say nothing.
    DeleteFileW(L"TessaryLog.txt");
    ASSERT_NE(Run("level Create GetKeyName x ;\nlevel GetByKeyName Town ApplyDrydockCameraSettings ;\n"), nullptr);
    EXPECT_FALSE(Mentions("UpdateScriptSystemEngine_Level"));
}

// A path by key name or as the parent: its first point in world space, and Exist.
TEST_F(ScriptLevel, PathsAreFoundAndRead)
{
    CScriptSystem* s = Run("float3 p = 0.0 0.0 0.0 ;\nint e = 7 ;\nbool eb = false ;\nint none = 7 ;\nbool noneb = true ;\n"
                           "pathSpline GetByKeyName Road GetStartPointPosition p ;\npathSpline GetByKeyName Road Exist e ;\n"
                           "pathSpline GetByKeyName Road Exist eb ;\npathSpline GetByKeyName Lane Exist none ;\n"
                           "pathSpline GetByKeyName Lane Exist noneb ;\n");
    ASSERT_NE(s, nullptr);
    const qeFloat3 p = Float3(s, L"p");
    EXPECT_FLOAT_EQ(11.0f, p.x);
    EXPECT_FLOAT_EQ(2.0f, p.y);
    EXPECT_FLOAT_EQ(23.0f, p.z);
    EXPECT_EQ(1, Int(s, L"e"));
    EXPECT_EQ(1, s->BoolStack.Entries[s->BoolStack.FindUsed(L"eb")].Value);
    EXPECT_EQ(0, Int(s, L"none"));
    EXPECT_EQ(0, s->BoolStack.Entries[s->BoolStack.FindUsed(L"noneb")].Value);
    EXPECT_FALSE(Mentions("Error!")) << "Exist asks without a message";

    s = Run("float3 q = 0.0 0.0 0.0 ;\npathSpline GetParent GetStartPointPosition q ;\n", Road);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(23.0f, Float3(s, L"q").z);
}

// Not found, a parent that is no path, wrong operands and the functions without behaviour.
TEST_F(ScriptLevel, PathErrorsAreReported)
{
    CMVTrigger notAPath;
    struct Case {
        const char* Statement;
        void*       Parent;
        const char* Line;
    } cases[] = {
        { "pathSpline GetByKeyName Lane GetStartPointPosition p ;", nullptr, "Error! ScriptError: ESC_Path point to NULL! (Lane)(2)(Level.sal)" },
        { "pathSpline GetParent GetStartPointPosition p ;", &notAPath, "Error! ScriptError: GetParent ParentObjectPath is wrong type (Level.sal)" },
        { "pathSpline GetParent GetStartPointPosition p ;", &notAPath, "Error! ScriptError: Path point to NULL! (Obj:175) (2) (Level.sal)" },
        { "pathSpline GetByKeyName Road GetStartPointPosition i ;", nullptr, "Error! ScriptError: ESC_Path ESFPTH_GetStartPointPosition var1 is wrong type (2) (Level.sal)" },
        { "pathSpline GetByKeyName Lane Exist p ;", nullptr, "Error! ScriptError: UpdateScriptSystemEngine_ESC_Path ESFPTH_Exist B var1 is wrong type (2) (Level.sal)" },
        { "pathSpline GetByKeyName Road GetPointNo i ;", nullptr, "Error! ScriptError: Path function unrecognized (Level.sal) 11253" },
        { "pathSpline GetByKeyName Road Bend i ;", nullptr, "Error! ScriptError: wrong ProcessScriptObjectPathFunction <Bend> in line 2 in script <Level.sal>!" },
        { "pathSpline Find Exist i ;", nullptr, "Error! ScriptError: Path wrong Object <Find> in line 2!" },
        // An actor function keeps its actor id (no load-time line); a path does not run it.
        { "pathSpline GetByKeyName Road GetKeyname i ;", nullptr, "Error! ScriptError: Path function unrecognized (Level.sal) 10502" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        DeleteFileW(L"TessaryLog.txt");
        CScriptSystem* s = Run(std::string("float3 p = 4.0 4.0 4.0 ;\nint i = 4 ;\n") + c.Statement + "\n", c.Parent);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        EXPECT_FALSE(Logged("Error! ScriptError: wrong ProcessScriptObjectPathFunction <GetKeyname> in line 2 in script <Level.sal>!"));
        EXPECT_FLOAT_EQ(4.0f, Float3(s, L"p").x);
        StopAndReleaseAllScript();
    }
}

// Create makes a path of that key at the position in the chosen level; an unknown level or
// a level selector that is no string makes none.
TEST_F(ScriptLevel, CreateMakesAPathInALevel)
{
    ASSERT_NE(Run("float3 at = 3.0 4.0 5.0 ;\nfloat3 to = 0.0 0.0 0.0 ;\npathSpline Create Lane Town at to ;\n"
                  "pathSpline Create Alley Moon at to ;\npathSpline Create Close 5 at to ;\npathSpline Create Mews Town 1 to ;\n"),
              nullptr);
    CMVPath* lane = World->GetPathByKeyName(L"Lane");
    ASSERT_NE(lane, nullptr);
    ASSERT_EQ(2u, Town->GetPathCount()) << "Lane and Mews";
    EXPECT_EQ(lane, Town->GetPathAt(0));
    EXPECT_FLOAT_EQ(4.0f, lane->Position.y);
    EXPECT_EQ(nullptr, World->GetPathByKeyName(L"Alley"));
    EXPECT_EQ(nullptr, World->GetPathByKeyName(L"Close"));
    CMVPath* mews = World->GetPathByKeyName(L"Mews");
    ASSERT_NE(mews, nullptr) << "a wrong position makes the path at the origin";
    EXPECT_FLOAT_EQ(0.0f, mews->Position.x);
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_NPCDrone Create level <Moon> not exist (3) (Level.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC_NPCDrone ESO_Create var2 is wrong type (5) (Level.sal)"));
}
