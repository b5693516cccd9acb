// The "trigger" statement against a small world of two levels: the getters and setters read
// back from the triggers, the event scripts replaced, triggers made and deleted, and the
// bad input reported without a change.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"

#include <cwchar>
#include <memory>
#include "TestFiles.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptTrigger : public ::testing::Test {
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
        Town = World->CreateLevel();
        copywchar(L"Town", LEVEL_KEY_NAME, Town->KeyName);
        Town->Position = qeFloat3(100.0f, 0.0f, 0.0f);
        Hills = World->CreateLevel();
        copywchar(L"Hills", LEVEL_KEY_NAME, Hills->KeyName);
        Hills->Position = qeFloat3(0.0f, 0.0f, 5000.0f);
        Gate = AddTrigger(Town, L"Gate");
        Well = AddTrigger(Hills, L"Well");
        ASSERT_TRUE(WriteFileBytes(L"Pulse.sal", "int pulsed = 1 ;\n"));
        ASSERT_TRUE(WriteFileBytes(L"Enter.sal", "int entered = 1 ;\n"));
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        delete World;
        QEngine->World = Previous;
    }
    static CMVTrigger* AddTrigger(CMorvane_Level* level, const wchar_t* key)
    {
        CMVTrigger* t = new CMVTrigger;
        t->SetKeyName(key);
        t->Radius = 3.0f;
        t->ExitRadius = 8.0f;
        t->PulseTime = 10.0f;
        t->PulseTimeCurrent = 4.0f;
        t->Enabled = 1;
        level->AddTrigger(t);
        return t;
    }
    CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Trigger.sal", text); }
    static int32_t Int(CScriptSystem* s, const wchar_t* name) { return ScriptIntOf(s, name); }
    static float Float(CScriptSystem* s, const wchar_t* name) { return ScriptFloatOf(s, name); }
    static std::wstring Str(CScriptSystem* s, const wchar_t* name) { return ScriptStrOf(s, name); }
    static bool Logged(const std::string& line) { return LogHasLine(line); }
    static bool Mentions(const std::string& part) { return LogMentions(part); }

    void*           Previous = nullptr;
    CMorvane_World* World = nullptr;
    CMorvane_Level* Town = nullptr;
    CMorvane_Level* Hills = nullptr;
    CMVTrigger*     Gate = nullptr;
    CMVTrigger*     Well = nullptr;
};

}   // namespace

// Each setter changes its field of the named trigger only; the radius setter pulls the exit
// radius along, the pulse setter restarts the pulse.
TEST_F(ScriptTrigger, SettersChangeTheNamedTrigger)
{
    struct Case {
        const char* Script;
        std::function<void(const CMVTrigger&)> Check;
    } cases[] = {
        { "trigger GetByKeyName Gate SetRadius 5 ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(5.0f, t.Radius); EXPECT_FLOAT_EQ(5.0f, t.ExitRadius); } },
        { "trigger GetByKeyName Gate SetRadius 5 ;\ntrigger GetByKeyName Gate SetExitRadius 8 ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(5.0f, t.Radius); EXPECT_FLOAT_EQ(8.0f, t.ExitRadius); } },
        { "trigger GetByKeyName Gate SetExitRadius 6.5 ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(3.0f, t.Radius); EXPECT_FLOAT_EQ(6.5f, t.ExitRadius); } },
        { "trigger GetByKeyName Gate SetPulseTime 2.5 ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(2.5f, t.PulseTime); EXPECT_FLOAT_EQ(0.0f, t.PulseTimeCurrent); } },
        { "trigger GetByKeyName Gate ResetPulseTime ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(10.0f, t.PulseTime); EXPECT_FLOAT_EQ(0.0f, t.PulseTimeCurrent); } },
        { "trigger GetByKeyName Gate SetCondition 4 ;", [](const CMVTrigger& t) { EXPECT_EQ(4, t.Condition); } },
        { "trigger GetByKeyName Gate SetEnabled 0 ;", [](const CMVTrigger& t) { EXPECT_EQ(0, t.Enabled); } },
        { "trigger GetByKeyName Gate SetEnabled false ;\n", [](const CMVTrigger& t) { EXPECT_EQ(0, t.Enabled); } },
        { "trigger GetByKeyName Gate SetExitOnRelease 7 ;", [](const CMVTrigger& t) { EXPECT_EQ(1, t.ExitOnRelease); } },
        { "float3 p = 1.0 2.0 3.0 ;\ntrigger GetByKeyName Gate SetPosition p ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(2.0f, t.Position.y); EXPECT_FLOAT_EQ(3.0f, t.Position.z); } },
        { "float3 r = 0.0 90.0 0.0 ;\ntrigger GetByKeyName Gate SetRotation r ;",
          [](const CMVTrigger& t) { EXPECT_FLOAT_EQ(90.0f, t.Rotation.y); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        TearDown();
        SetUp();
        ASSERT_NE(Run(c.Script), nullptr);
        c.Check(*Gate);
        EXPECT_FLOAT_EQ(3.0f, Well->Radius) << "the other trigger is untouched";
        EXPECT_EQ(1, Well->Enabled);
    }
}

// The getters write the trigger's values; the pulse getter gives the time since the last
// pulse, truncated into an int.
TEST_F(ScriptTrigger, GettersReadTheTrigger)
{
    Gate->Condition = 9;
    Gate->SetPosition(qeFloat3(4.0f, 5.0f, 6.0f));
    Gate->PulseTimeCurrent = 4.75f;
    CScriptSystem* s = Run("float r = 0.0 ;\nfloat e = 0.0 ;\nint c = 0 ;\nint on = 0 ;\nint pi = 0 ;\nfloat pf = 0.0 ;\n"
                           "float3 p = 0.0 0.0 0.0 ;\nstr k = x ;\nstr lv = x ;\nint ex = 0 ;\n"
                           "trigger GetByKeyName Gate GetRadius r ;\ntrigger GetByKeyName Gate GetExitRadius e ;\n"
                           "trigger GetByKeyName Gate GetCondition c ;\ntrigger GetByKeyName Gate GetEnabled on ;\n"
                           "trigger GetByKeyName Gate GetPulseTime pi ;\ntrigger GetByKeyName Gate GetPulseTime pf ;\n"
                           "trigger GetByKeyName Gate GetPosition p ;\ntrigger GetByKeyName Gate GetKeyname k ;\n"
                           "trigger GetByKeyName Well GetLevel lv ;\ntrigger GetByKeyName Well Exist ex ;\n"
                           "float after = 0.0 ;\ntrigger GetByKeyName Gate SetPulseTime 3 ;\n"
                           "trigger GetByKeyName Gate GetPulseTime after ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(3.0f, Float(s, L"r"));
    EXPECT_FLOAT_EQ(8.0f, Float(s, L"e"));
    EXPECT_EQ(9, Int(s, L"c"));
    EXPECT_EQ(1, Int(s, L"on"));
    EXPECT_EQ(4, Int(s, L"pi"));
    EXPECT_FLOAT_EQ(4.75f, Float(s, L"pf"));
    EXPECT_FLOAT_EQ(0.0f, Float(s, L"after")) << "the current pulse time, not the period";
    const int32_t p = s->Float3Stack.FindUsed(L"p");
    ASSERT_GE(p, 0);
    EXPECT_FLOAT_EQ(5.0f, s->Float3Stack.Entries[p].Value.y);
    EXPECT_EQ(L"Gate", Str(s, L"k"));
    EXPECT_EQ(L"Hills", Str(s, L"lv"));
    EXPECT_EQ(1, Int(s, L"ex"));
}

// The level search: the global level first, then every level in order; with a trigger of
// the same name in both, the global one answers.
TEST_F(ScriptTrigger, GetLevelPrefersTheGlobalLevel)
{
    struct Case {
        bool        HillsGlobal;
        bool        TwinInHills;
        const wchar_t* Expected;
    } cases[] = {
        { false, false, L"Town" }, { true, false, L"Town" }, { true, true, L"Hills" }, { false, true, L"Town" },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Hills->SetGlobal(c.HillsGlobal);
        if (c.TwinInHills) {
            AddTrigger(Hills, L"Gate");
        }
        CScriptSystem* s = Run("str lv = x ;\ntrigger GetByKeyName Gate GetLevel lv ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(c.Expected, Str(s, L"lv")) << c.HillsGlobal << c.TwinInHills;
    }
}

// A trigger that is not found: Exist answers 0 silently (by id never anything is found),
// other functions warn and change nothing.
TEST_F(ScriptTrigger, MissingTriggersAnswerExistAndWarn)
{
    CScriptSystem* s = Run("int a = 5 ;\nbool b = true ;\nint c = 5 ;\n"
                           "trigger GetByKeyName Nowhere Exist a ;\ntrigger GetByKeyName Nowhere Exist b ;\n"
                           "trigger GetById Exist c ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(0, Int(s, L"a"));
    const int32_t b = s->BoolStack.FindUsed(L"b");
    ASSERT_GE(b, 0);
    EXPECT_EQ(0, s->BoolStack.Entries[b].Value);
    EXPECT_EQ(0, Int(s, L"c"));
    EXPECT_FALSE(Mentions("point to NULL")) << "Exist asks without a warning";

    ASSERT_NE(Run("trigger GetById SetRadius 50 ;\ntrigger GetByKeyName Nowhere SetRadius 50 ;\n"
                  "trigger GetParent SetRadius 50 ;\n"),
              nullptr);
    EXPECT_TRUE(Logged("Warning! ScriptError: Trigger point to NULL! (Nowhere)(Trigger.sal)"));
    EXPECT_TRUE(Logged("Warning! ScriptError: Trigger point to NULL (Trigger.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: GetParent ParentObjectTrigger is wrong type (not trigger) <Trigger.sal>!"));
    EXPECT_FLOAT_EQ(3.0f, Gate->Radius);
    EXPECT_FLOAT_EQ(3.0f, Well->Radius);
}

// Wrong operand types are reported by function and leave the trigger as it was, except the
// radius (exit radius pulled to it) and pulse (restarted) setters; the functions without
// action and unknown names are reported as unrecognized.
TEST_F(ScriptTrigger, WrongOperandsAreReported)
{
    struct Case {
        const char* Statement;
        const char* Line;
    } cases[] = {
        { "trigger GetByKeyName Gate SetRadius word ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_SetRadius var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate SetPulseTime word ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_SetPulseTime var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate GetRadius i ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_GetRadius var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate SetCondition 2.5 ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_SetCondition var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate SetEnabled 1.0 ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_SetEnabled var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate SetPosition i ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_SetPosition var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate GetKeyname i ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_GetKeyname var1 is wrong type (1) Func:2462 (Trigger.sal)" },
        { "trigger GetByKeyName Gate GetLevel i ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_GetLevel var1 is wrong type (1) Func:2464 (Trigger.sal)" },
        { "trigger GetByKeyName Gate Exist 2.0 ;", "Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESTRF_Exist A var1 is wrong type (1) (Trigger.sal)" },
        { "trigger GetByKeyName Gate GetMark i ;", "Error! ScriptError: Trigger function unrecognized (Trigger.sal) 2450" },
        { "trigger GetByKeyName Gate Jump i ;", "Error! ScriptError: Trigger function unrecognized (Trigger.sal) 65535" },
        { "trigger GetByKeyName Gate Jump i ;",
          "Error! ScriptError: wrong ProcessScriptObjectTriggerFunction <Jump> in line 1 in script <Trigger.sal>!" },
        { "trigger getbykeyname Gate SetRadius 1 ;", "Error! ScriptError: trigger wrong Object <getbykeyname> in line 1!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        TearDown();
        SetUp();
        const bool pulse = std::string(c.Statement).find("SetPulseTime") != std::string::npos;
        const bool radius = std::string(c.Statement).find("SetRadius word") != std::string::npos;
        ASSERT_NE(Run(std::string("int i = 0 ;\n") + c.Statement + "\n"), nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        EXPECT_FLOAT_EQ(3.0f, Gate->Radius);
        EXPECT_FLOAT_EQ(radius ? 3.0f : 8.0f, Gate->ExitRadius);
        EXPECT_FLOAT_EQ(10.0f, Gate->PulseTime);
        EXPECT_FLOAT_EQ(pulse ? 0.0f : 4.0f, Gate->PulseTimeCurrent);
        EXPECT_EQ(0, Gate->Condition);
        EXPECT_EQ(1, Gate->Enabled);
    }
}

// "Create": the key, the level (by name, the global one or the nearest), the position made
// world-relative, sort, radius and pulse period; a duplicate key or a missing level makes
// nothing.
TEST_F(ScriptTrigger, CreateAddsATriggerToALevel)
{
    struct Case {
        const char*     Key;
        const char*     Level;
        const char*     Position;
        CMorvane_Level* Into;
        qeFloat3        Expected;
    };
    Hills->SetGlobal(true);
    const Case cases[] = {
        { "TowerA", "Town", "1.0 2.0 3.0", Town, qeFloat3(101.0f, 2.0f, 3.0f) },
        { "TowerB", "GlobalLevel", "1.0 2.0 3.0", Hills, qeFloat3(1.0f, 2.0f, 5003.0f) },
        { "TowerC", "NearLevel", "0.0 0.0 4000.0", Hills, qeFloat3(0.0f, 0.0f, 9000.0f) },
        { "TowerD", "NearLevel", "90.0 0.0 0.0", Town, qeFloat3(190.0f, 0.0f, 0.0f) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const uint32_t before = c.Into->GetTriggerCount();
        CScriptSystem* s = Run(std::string("float3 p = ") + c.Position + " ;\ntrigger Create " + c.Key + " " + c.Level +
                               " p 7 2.5 30 ;\n");
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(before + 1, c.Into->GetTriggerCount());
        CMVTrigger* t = c.Into->GetTriggerAt(before);
        EXPECT_EQ(std::wstring(c.Key, c.Key + strlen(c.Key)), std::wstring(t->GetKeyName()));
        EXPECT_FLOAT_EQ(c.Expected.x, t->Position.x);
        EXPECT_FLOAT_EQ(c.Expected.y, t->Position.y);
        EXPECT_FLOAT_EQ(c.Expected.z, t->Position.z);
        EXPECT_EQ(7, t->TriggerSort);
        EXPECT_FLOAT_EQ(2.5f, t->Radius);
        EXPECT_FLOAT_EQ(2.5f, t->ExitRadius);
        EXPECT_FLOAT_EQ(30.0f, t->PulseTime);
        EXPECT_FLOAT_EQ(0.0f, t->PulseTimeCurrent);
        EXPECT_EQ(1, t->Enabled);
        EXPECT_EQ(1, t->CreatedByScript);
    }
    // A duplicate and a missing level leave the world as it was.
    const uint32_t town = Town->GetTriggerCount(), hills = Hills->GetTriggerCount();
    ASSERT_NE(Run("float3 p = 0.0 0.0 0.0 ;\ntrigger Create Well Town p 1 1 1 ;\ntrigger Create Tower Moon p 1 1 1 ;\n"),
              nullptr);
    EXPECT_EQ(town, Town->GetTriggerCount());
    EXPECT_EQ(hills, Hills->GetTriggerCount());
    EXPECT_EQ(nullptr, Town->GetTriggerByKeyName(L"Tower"));
    EXPECT_TRUE(Logged("Warning! CreateTrigger Rejected - duplicate: <Well>"));
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Trigger level <Moon> not exist (2) (Trigger.sal)"));
}

// Wrong create operands: the position stays at the level's origin, sort 0, radius 1 and
// pulse 100 (the trigger's defaults), each reported.
TEST_F(ScriptTrigger, CreateWithWrongOperandsKeepsDefaults)
{
    ASSERT_NE(Run("trigger Create Tower Town nowhere 1.5 big slow ;\n"), nullptr);
    CMVTrigger* t = Town->GetTriggerByKeyName(L"Tower");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(100.0f, t->Position.x);
    EXPECT_EQ(0, t->TriggerSort);
    EXPECT_FLOAT_EQ(1.0f, t->Radius);
    EXPECT_FLOAT_EQ(1.0f, t->ExitRadius);
    EXPECT_FLOAT_EQ(100.0f, t->PulseTime);
    for (const char* slot : { "var2", "var3", "var4", "var5" }) {
        EXPECT_TRUE(Logged(std::string("Error! ScriptError: UpdateScriptSystemEngine_ESC_Trigger ESO_Create ") + slot + " is wrong type (0) (Trigger.sal)")) << slot;
    }
}

// Event scripts: CreateScript replaces only the named holder, and the new script's parent is
// the trigger; an empty path or "N/A" leaves the holder empty; ReleaseScript empties it.
TEST_F(ScriptTrigger, EventScriptsAreReplacedAndReleased)
{
    SetActorScript(Gate->OnEnter, L"Enter.sal", Gate);
    ASSERT_NE(HeldScript(Gate->OnEnter), nullptr);
    ASSERT_NE(Run("trigger GetByKeyName Gate CreateScript OnPulse Pulse.sal ;\n"), nullptr);
    CScriptSystem* pulse = HeldScript(Gate->Hooks[ACTOR_ON_PULSE]);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(std::wstring(L"Pulse.sal"), pulse->ScriptPath);
    EXPECT_EQ(static_cast<void*>(Gate), pulse->ScriptParent);
    ASSERT_NE(Gate->Hooks[ACTOR_ON_PULSE].Pointer, nullptr);
    EXPECT_TRUE(Gate->Hooks[ACTOR_ON_PULSE].Pointer->Flag);
    EXPECT_NE(HeldScript(Gate->OnEnter), nullptr) << "the enter script is kept";

    // The pulse script reaches its trigger through GetParent.
    ASSERT_TRUE(WriteFileBytes(L"Pulse2.sal", "trigger GetParent SetCondition 12 ;\n"));
    ASSERT_NE(Run("trigger GetByKeyName Gate CreateScript OnPulse Pulse2.sal ;\n"), nullptr);
    ASSERT_NE(HeldScript(Gate->Hooks[ACTOR_ON_PULSE]), nullptr);
    RunActorScript(Gate->Hooks[ACTOR_ON_PULSE]);
    EXPECT_EQ(12, Gate->Condition);

    ASSERT_NE(Run("trigger GetByKeyName Gate CreateScript OnEnter N/A ;\n"), nullptr);
    EXPECT_EQ(HeldScript(Gate->OnEnter), nullptr);
    ASSERT_NE(Run("trigger GetByKeyName Gate ReleaseScript OnPulse ;\ntrigger GetByKeyName Gate ReleaseScript OnLeave ;\n"
                  "trigger GetByKeyName Gate CreateScript OnLeave Pulse.sal ;\ntrigger GetByKeyName Gate CreateScript 3 Pulse.sal ;\n"
                  "trigger GetByKeyName Gate CreateScript OnExit 3 ;\n"),
              nullptr);
    EXPECT_EQ(HeldScript(Gate->Hooks[ACTOR_ON_PULSE]), nullptr);
    EXPECT_EQ(HeldScript(Gate->OnExit), nullptr);
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Trigger ESTRF_ReleaseScript wrong function <OnLeave> (Trigger.sal)"));
    EXPECT_TRUE(Logged("Error! UpdateScriptSystemEngine_ESC_Trigger ESTRF_CreateScript wrong function <OnLeave> (Trigger.sal)"));
    EXPECT_TRUE(Logged("Error! ESF_CreateScript trigger var1 wrong type (3) Func:2452 (Trigger.sal)"));
    EXPECT_TRUE(Logged("Error! ESF_CreateScript trigger ESTRF_CreateScript var2 wrong type (4) Func:2452 (Trigger.sal)"));
}

// A script that replaces its own holder is refused (it would be deleted while it runs); the
// holder keeps it and the statement after it still runs.
TEST_F(ScriptTrigger, AScriptCannotReplaceItself)
{
    ASSERT_TRUE(WriteFileBytes(L"Self.sal", "trigger GetParent CreateScript OnEnter Enter.sal ;\nint after = 3 ;\n"));
    SetActorScript(Gate->OnEnter, L"Self.sal", Gate);
    CScriptSystem* self = HeldScript(Gate->OnEnter);
    ASSERT_NE(self, nullptr);
    RunActorScript(Gate->OnEnter);
    EXPECT_EQ(self, HeldScript(Gate->OnEnter));
    EXPECT_EQ(3, Int(self, L"after"));
    EXPECT_TRUE(Logged("Error! Fatal Error! AutoReplace in script (0) Func:2452 (Self.sal)"));
}

namespace {

// A script whose destruction records what its run left in it.
struct WatchedScript : CScriptSystem {
    static int     Deleted;
    static int32_t RunStateAtDelete, RunDepthAtDelete, StatusAtDelete;
    ~WatchedScript() override
    {
        Deleted++;
        RunStateAtDelete = RunState;
        RunDepthAtDelete = RunDepth;
        StatusAtDelete = ScriptStatus;
    }
};
int     WatchedScript::Deleted = 0;
int32_t WatchedScript::RunStateAtDelete = -1, WatchedScript::RunDepthAtDelete = -1, WatchedScript::StatusAtDelete = -1;

}   // namespace

// An enter script that releases its own event ends its run at that statement and is
// deleted only after the runner has finished with it: it is gone with its run over, the
// statement after the release never ran, and the holder is empty.
TEST_F(ScriptTrigger, AScriptReleasingItsOwnEventEndsItsRunFirst)
{
    ASSERT_TRUE(WriteFileBytes(L"Release.sal", "scriptCanRelease ;\ntrigger GetParent ReleaseScript OnEnter ;\nglobalVar int $AfterRelease = 1 ;\n"));
    SetActorScript(Gate->OnEnter, L"Enter.sal", Gate);
    CScriptPointer* holder = Gate->OnEnter.Pointer;
    ASSERT_NE(holder, nullptr);
    holder->ReleaseScriptAct();
    WatchedScript* watched = new WatchedScript;
    ASSERT_EQ(watched->LoadScriptFromFile(L"Release.sal"), 0);
    watched->Created = true;
    watched->ScriptParent = Gate;
    watched->HeldByPointer = true;
    holder->Script = watched;
    WatchedScript::Deleted = 0;
    RunActorScript(Gate->OnEnter);
    EXPECT_EQ(HeldScript(Gate->OnEnter), nullptr);
    ASSERT_EQ(WatchedScript::Deleted, 1);
    EXPECT_EQ(WatchedScript::RunStateAtDelete, 0) << "deleted inside its run";
    EXPECT_EQ(WatchedScript::RunDepthAtDelete, 0) << "deleted inside its run";
    EXPECT_EQ(WatchedScript::StatusAtDelete, SCRIPT_STATUS_FINISHED) << "deleted before its run ended";
    EXPECT_LT(GetScriptRegistry().GlobalVars.Int.FindUsed(L"$AfterRelease"), 0);
    EXPECT_FALSE(Mentions("Release script still executing"));
}

// An event name that is a string operand without an entry (a compiled record's -1) is no
// name: the statement is reported and nothing is released or replaced.
TEST_F(ScriptTrigger, AnEventNameWithoutItsStringIsReported)
{
    SetActorScript(Gate->OnEnter, L"Enter.sal", Gate);
    const char* const statements[] = { "trigger GetByKeyName Gate ReleaseScript OnEnter ;\n",
                                       "trigger GetByKeyName Gate CreateScript OnEnter Pulse.sal ;\n" };
    for (const char* statement : statements) {
        std::unique_ptr<CScriptSystem> s = ParseScriptText(L"Trigger.sal", statement);
        ASSERT_EQ(s->Commands.ElementNum(), 1u);
        ScriptCommand* c = s->Commands[0];
        int slot = -1;
        for (int k = 0; k < SCRIPT_OPERANDS && slot < 0; k++) {
            const wChar* text = c->OperandType[k] == ESVT_STR ? s->StringStack.Get_variable_wChar(c->OperandIndex[k]) : nullptr;
            if (text && wcscmp(text, L"OnEnter") == 0) {
                slot = k;
            }
        }
        ASSERT_GE(slot, 0) << statement;
        c->OperandIndex[slot] = -1;
        DeleteFileW(L"TessaryLog.txt");
        RunScriptSystem(s.get(), 0, true);
        EXPECT_TRUE(Mentions("wrong function <>")) << statement;
        ASSERT_NE(HeldScript(Gate->OnEnter), nullptr) << statement;
        EXPECT_EQ(std::wstring(HeldScript(Gate->OnEnter)->ScriptPath), L"Enter.sal") << statement;
    }
}

// Delete queues the trigger for removal with no delay; the world's update takes it out.
TEST_F(ScriptTrigger, DeleteQueuesTheTrigger)
{
    ASSERT_NE(Run("trigger GetByKeyName Well Delete ;\n"), nullptr);
    ASSERT_EQ(1u, World->RemoveObjectList.ElementNum());
    EXPECT_EQ(static_cast<QEActor*>(Well), World->RemoveObjectList[0]->Object);
    EXPECT_FLOAT_EQ(0.0f, World->RemoveObjectList[0]->Delay);
}
