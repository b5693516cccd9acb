// The "scenery" statement on a small world of two levels, and through it the functions
// every world object answers (animation graphs, offsets along its axes, its own values).
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Assembly.h"
#include "QE_GraphPlayer.h"
#include "QE_String.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptScenery : public ::testing::Test {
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
        Town = AddLevel(L"Town", qeFloat3(100.0f, 0.0f, 0.0f), true);
        Shut = AddLevel(L"Shut", qeFloat3(0.0f, 0.0f, 9000.0f), false);
        Rock = AddScenery(Town, L"Rock", qeFloat3(1.0f, 2.0f, 3.0f));
        Post = AddScenery(Town, L"Post", qeFloat3(10.0f, 0.0f, 0.0f));
        Hidden = AddScenery(Shut, L"Hidden", qeFloat3(0.0f, 0.0f, 0.0f));
        // A curve that rises from 0 to 8 over four seconds, and a graph "Spin" on the rock.
        ASSERT_TRUE(WriteFileBytes(L"Lift.gra", "Point:\n{\n0 0 0 0\n4 0 8 0\n}\n"));
        ASSERT_TRUE(WriteFileBytes(L"Flat.gra", "Point:\n{\n0 0\n4 8\n}\n"));
        Spin = Rock->GraphPlayer.LoadGraphForPlaylist(L"Lift.gra", L"Float3", L"Spin");
        ASSERT_NE(nullptr, Spin);
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        delete World;
        QEngine->World = Previous;
    }
    CMorvane_Level* AddLevel(const wchar_t* key, const qeFloat3& at, bool enabled)
    {
        CMorvane_Level* level = World->CreateLevel();
        copywchar(key, LEVEL_KEY_NAME, level->KeyName);
        level->Position = at;
        level->Enabled = enabled ? 1 : 0;
        return level;
    }
    static CMVScenery* AddScenery(CMorvane_Level* level, const wchar_t* key, const qeFloat3& at)
    {
        CMVScenery* s = new CMVScenery;
        s->SetKeyName(key);
        s->Position = at;
        level->AddScenery(s);
        return s;
    }
    CScriptSystem* Run(const std::string& text, void* parent = nullptr) { return RunScriptText(L"Scenery.sal", text, parent); }
    std::unique_ptr<CScriptSystem> Parse(const std::string& text) { return ParseScriptText(L"Scenery.sal", text); }
    static void ExpectNear(const qeFloat3& want, const qeFloat3& got, const char* what)
    {
        EXPECT_NEAR(want.x, got.x, 1e-4f) << what;
        EXPECT_NEAR(want.y, got.y, 1e-4f) << what;
        EXPECT_NEAR(want.z, got.z, 1e-4f) << what;
    }

    void*           Previous = nullptr;
    CMorvane_World* World = nullptr;
    CMorvane_Level* Town = nullptr;
    CMorvane_Level* Shut = nullptr;
    CMVScenery*     Rock = nullptr;
    CMVScenery*     Post = nullptr;
    CMVScenery*     Hidden = nullptr;
    SPlayableGraph* Spin = nullptr;
};

}   // namespace

// The name table asks the actor's names first; "GetKeyName" (capital N) is neither the
// actor's nor the scenery's; actor and scenery ids, and a line for a name neither has.
TEST_F(ScriptScenery, NamesComeFromTheActorTableFirst)
{
    struct Case {
        const char* Name;
        uint16_t    Id;
        bool        Reported;
    };
    const Case cases[] = {
        { "PlayAnimationGraph", 336, false }, { "FinishAllAnimationGraphs", 343, false }, { "LoadAnimationGraph", 345, false },
        { "SetObjectiveTask", 349, false },   { "GetOffsetPosition", 351, false },        { "GetKeyname", 10502, false },
        { "GetReleaseDistance", 10504, false }, { "GetPosition", 200, false },           { "Delete", 213, false },
        { "AttachTo", 347, false },           { "SetRotationFromParent", 10307, false },  { "GetLightEmitter", 10305, false },
        { "GetKeyName", 0xFFFF, true },       { "setposition", 0xFFFF, true },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        auto s = Parse(std::string("scenery GetByKeyName Rock ") + c.Name + " ;\n");
        ASSERT_GE(s->Commands.ElementNum(), 1u);
        EXPECT_EQ(c.Id, s->Commands[0]->FunctionId) << c.Name;
        EXPECT_EQ(31, s->Commands[0]->Code);
        const std::string line = std::string("Error! ScriptError: wrong Scenery Function <") + c.Name + "> in line 0 in script <Scenery.sal>!";
        EXPECT_EQ(c.Reported, LogHasLine(line)) << c.Name;
    }
}

// The object by its key: transform, enabled flag, existence, radius; an unknown key.
TEST_F(ScriptScenery, TransformEnabledAndExistence)
{
    CScriptSystem* s = Run("float3 p = 0 0 0 ;\nscenery GetByKeyName Rock GetPosition p ;\n"
                           "float3 q = 5 6 7 ;\nscenery GetByKeyName Post SetPosition q ;\n"
                           "float3 r = 0.5 0 0 ;\nscenery GetByKeyName Post SetRotation r ;\n"
                           "float3 g = 0 0 0 ;\nscenery GetByKeyName Post GetRotation g ;\n"
                           "int e = 9 ;\nscenery GetByKeyName Rock GetEnabled e ;\n"
                           "int x = 9 ;\nscenery GetByKeyName Rock Exist x ;\n"
                           "bool y = true ;\nscenery GetByKeyName Nobody Exist y ;\n"
                           "float f = 3.0 ;\nscenery GetByKeyName Nobody Exist f ;\n"
                           "int rad = 0 ;\nscenery GetByKeyName Rock GetRadius rad ;\n");
    ASSERT_NE(nullptr, s);
    ExpectNear(qeFloat3(1.0f, 2.0f, 3.0f), ScriptFloat3Of(s, L"p"), "GetPosition");
    ExpectNear(qeFloat3(5.0f, 6.0f, 7.0f), Post->Position, "SetPosition");
    ExpectNear(qeFloat3(0.5f, 0.0f, 0.0f), ScriptFloat3Of(s, L"g"), "SetRotation then GetRotation");
    EXPECT_EQ(1, ScriptIntOf(s, L"e"));
    EXPECT_EQ(1, ScriptIntOf(s, L"x"));
    EXPECT_EQ(0, s->BoolStack.Get_variable(s->BoolStack.FindUsed(L"y")));
    EXPECT_FLOAT_EQ(3.0f, ScriptFloatOf(s, L"f"));   // a float answer is left alone
    EXPECT_EQ(1, ScriptIntOf(s, L"rad"));            // no model yet: radius 1
    // Nothing of it was an error: an unknown key's Exist is silent.
    EXPECT_FALSE(LogMentions("Scenery point to NULL")) << ReadLogText();

    DeleteFileW(L"TessaryLog.txt");
    Run("float3 p = 0 0 0 ;\nscenery GetByKeyName Nobody GetPosition p ;\n");
    EXPECT_TRUE(LogHasLine("Warning! ScriptError: Scenery point to NULL! (Nobody)(Scenery.sal)")) << ReadLogText();
}

// SetEnabled: the same value changes nothing (OnEnable is not asked for again); 0 then 1
// asks for it; a float operand keeps the flag as it is.
TEST_F(ScriptScenery, SetEnabledAsksForOnEnableOnlyOnAChange)
{
    Rock->OnEnablePending = 0;
    Run("int one = 1 ;\nscenery GetByKeyName Rock SetEnabled one ;\n");
    EXPECT_EQ(0, Rock->OnEnablePending);
    EXPECT_EQ(1, Rock->Visible);
    Run("int zero = 0 ;\nscenery GetByKeyName Rock SetEnabled zero ;\n");
    EXPECT_EQ(0, Rock->Visible);
    Run("float f = 1.0 ;\nscenery GetByKeyName Rock SetEnabled f ;\n");
    EXPECT_EQ(0, Rock->Visible);
    Run("int one = 1 ;\nscenery GetByKeyName Rock SetEnabled one ;\n");
    EXPECT_EQ(1, Rock->Visible);
    EXPECT_EQ(1, Rock->OnEnablePending);
}

// The actor's animation graphs by name: play, pause, stop at 0, finish at the end, time,
// looping; the start flag where a graph starts again.
TEST_F(ScriptScenery, AnimationGraphsArePlayedStoppedAndTimed)
{
    EXPECT_FLOAT_EQ(4.0f, Spin->duration);
    Spin->startPending = 0;
    Run("scenery GetByKeyName Rock PlayAnimationGraph Spin ;\n");
    EXPECT_EQ(1, Spin->state);
    Run("scenery GetByKeyName Rock PauseAnimationGraph Spin ;\n");
    EXPECT_EQ(0, Spin->state);
    Run("scenery GetByKeyName Rock FinishAnimationGraph Spin ;\n");
    EXPECT_FLOAT_EQ(4.0f, Spin->time);
    EXPECT_EQ(0, Spin->startPending);       // a graph that lasts sets no start flag at its end
    Run("scenery GetByKeyName Rock StopAnimationGraph Spin ;\n");
    EXPECT_FLOAT_EQ(0.0f, Spin->time);
    EXPECT_EQ(1, Spin->startPending);
    Spin->startPending = 0;
    Run("float t = 2.5 ;\nscenery GetByKeyName Rock SetAnimationGraphTime Spin t ;\n");
    EXPECT_FLOAT_EQ(2.5f, Spin->time);
    EXPECT_EQ(0, Spin->startPending);
    EXPECT_EQ(0, Spin->state);              // timing does not start it
    Run("int t = 0 ;\nscenery GetByKeyName Rock SetAnimationGraphTime Spin t ;\n");
    EXPECT_EQ(1, Spin->startPending);
    Run("int l = 1 ;\nscenery GetByKeyName Rock SetAnimationGraphLooping Spin l ;\n");
    EXPECT_EQ(1, Spin->loop);
    // A wrong loop operand is reported and the loop switched off all the same.
    Run("float l = 1.0 ;\nscenery GetByKeyName Rock SetAnimationGraphLooping Spin l ;\n");
    EXPECT_EQ(0, Spin->loop);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: ESC_ACTOR ESF_SetAnimationGraphLooping var2 wrong type or not init (1) (Scenery.sal)"));
    Run("scenery GetByKeyName Rock PlayAllAnimationGraphs ;\n");
    EXPECT_EQ(1, Spin->state);
    Run("scenery GetByKeyName Rock FinishAllAnimationGraphs ;\n");
    EXPECT_EQ(0, Spin->state);
    EXPECT_FLOAT_EQ(4.0f, Spin->time);
    // A graph of no length sets the start flag when it is finished; stopping all rewinds
    // every graph to 0.
    ASSERT_TRUE(WriteFileBytes(L"Zero.gra", "Point:\n{\n0 0 0 0\n}\n"));
    SPlayableGraph* zero = Rock->GraphPlayer.LoadGraphForPlaylist(L"Zero.gra", L"Float3", L"Blink");
    ASSERT_NE(nullptr, zero);
    EXPECT_FLOAT_EQ(0.0f, zero->duration);
    zero->startPending = 0;
    Run("scenery GetByKeyName Rock FinishAnimationGraph Blink ;\n");
    EXPECT_EQ(1, zero->startPending);
    Run("scenery GetByKeyName Rock StopAllAnimationGraphs ;\n");
    EXPECT_FLOAT_EQ(0.0f, Spin->time);
    EXPECT_EQ(1, Spin->startPending);

    // An unknown graph name changes nothing and says nothing.
    DeleteFileW(L"TessaryLog.txt");
    Run("scenery GetByKeyName Rock PlayAnimationGraph Whirl ;\n");
    EXPECT_EQ(0, Spin->state);
    EXPECT_FALSE(LogMentions("Error!")) << ReadLogText();
}

// A name of 16 characters or more is cut by the looping function (and then finds no
// graph), while the other functions find it whole.
TEST_F(ScriptScenery, ALongGraphNameIsCutOnlyByLooping)
{
    SPlayableGraph* g = Rock->GraphPlayer.LoadGraphForPlaylist(L"Lift.gra", L"Float3", L"SixteenLettersAB");
    ASSERT_NE(nullptr, g);
    Run("scenery GetByKeyName Rock PlayAnimationGraph SixteenLettersAB ;\n");
    EXPECT_EQ(1, g->state);
    Run("int l = 1 ;\nscenery GetByKeyName Rock SetAnimationGraphLooping SixteenLettersAB l ;\n");
    EXPECT_EQ(0, g->loop);
    EXPECT_TRUE(LogMentions("Error, void copywchar(), Str1Source larger than destination<SixteenLetters")) << ReadLogText();
}

// LoadAnimationGraph appends a stopped graph, replaces one of the same name, binds a
// three-component curve and leaves any other curve unbound; a missing file is a line.
TEST_F(ScriptScenery, LoadAnimationGraphAppendsReplacesAndBinds)
{
    Run("scenery GetByKeyName Rock LoadAnimationGraph Lift.gra Float3 Position Rise ;\n");
    ASSERT_EQ(2u, Rock->GraphPlayer.GraphPlaylist.ElementNum());
    SPlayableGraph* rise = Rock->GraphPlayer.GraphPlaylist[1];
    EXPECT_STREQ(L"Rise", rise->name);
    EXPECT_EQ(0, rise->state);
    EXPECT_NE(nullptr, rise->set3);
    // Played to two seconds, it moves the rock half way up.
    rise->state = 1;
    rise->Update(2.0f);
    ExpectNear(qeFloat3(0.0f, 4.0f, 0.0f), Rock->Position, "bound to the position");

    // The same name again: the first goes, the new one sits at the end.
    Run("scenery GetByKeyName Rock LoadAnimationGraph Flat.gra Float Position Spin ;\n");
    ASSERT_EQ(2u, Rock->GraphPlayer.GraphPlaylist.ElementNum());
    SPlayableGraph* flat = Rock->GraphPlayer.GraphPlaylist[1];
    EXPECT_STREQ(L"Spin", flat->name);
    EXPECT_STREQ(L"Rise", Rock->GraphPlayer.GraphPlaylist[0]->name);
    EXPECT_EQ(nullptr, flat->set1);          // a one-value curve drives nothing

    DeleteFileW(L"TessaryLog.txt");
    Run("scenery GetByKeyName Rock LoadAnimationGraph Missing.gra Float3 Position Gone ;\n");
    EXPECT_TRUE(LogHasLine("Error! ScriptError: ESC_ACTOR ESF_LoadAnimationGraph could not load playable graph (0) (Scenery.sal)"));
    Run("scenery GetByKeyName Rock LoadAnimationGraph Lift.gra Float3 Colour Tint ;\n");
    EXPECT_TRUE(LogHasLine("Error! SetGraphToFunctionBinding Binding is NULL"));
    EXPECT_EQ(3u, Rock->GraphPlayer.GraphPlaylist.ElementNum());   // kept, unbound
}

// Points along the actor's axes: with no rotation front is +z, up +y and left -x.
TEST_F(ScriptScenery, OffsetPositionsAlongTheAxes)
{
    struct Case {
        const char* What;
        const char* Operands;                  // after the direction word
        qeFloat3    Want;
    };
    const Case cases[] = {
        { "Front", "d o", qeFloat3(1.0f, 2.0f, 5.5f) },
        { "Up", "d o", qeFloat3(1.0f, 4.5f, 3.0f) },
        { "Left", "n o", qeFloat3(-1.0f, 2.0f, 3.0f) },
        { "FrontUp", "d n o", qeFloat3(1.0f, 4.0f, 5.5f) },
        { "FrontLeft", "d n o", qeFloat3(-1.0f, 2.0f, 5.5f) },
        { "UpLeft", "d n o", qeFloat3(-1.0f, 4.5f, 3.0f) },
        { "FrontUpLeft", "d n n o", qeFloat3(-1.0f, 4.0f, 5.5f) },
        { "FrontPlane", "d o", qeFloat3(1.0f, 2.0f, 5.5f) },
    };
    for (const Case& c : cases) {
        CScriptSystem* s = Run(std::string("float d = 2.5 ;\nint n = 2 ;\nfloat3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition ") +
                               c.What + " " + c.Operands + " ;\n");
        ASSERT_NE(nullptr, s);
        ExpectNear(c.Want, ScriptFloat3Of(s, L"o"), c.What);
    }
    // Turned to look straight up, the front has no horizontal part: FrontPlane answers the
    // actor's own position.
    Rock->Rotation = qeFloat3(-1.5707964f, 0.0f, 0.0f);
    CScriptSystem* s = Run("float d = 2.5 ;\nfloat3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition FrontPlane d o ;\n"
                           "float3 f = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition Front d f ;\n");
    ExpectNear(qeFloat3(1.0f, 2.0f, 3.0f), ScriptFloat3Of(s, L"o"), "FrontPlane straight up");
    ExpectNear(qeFloat3(1.0f, 4.5f, 3.0f), ScriptFloat3Of(s, L"f"), "Front straight up");
}

// The offset's wrong operands: each a line with the line number, the id and the path.
TEST_F(ScriptScenery, OffsetPositionErrors)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "int o = 0 ;\nscenery GetByKeyName Rock GetOffsetPosition Front 2 o ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition Front var3 is wrong type (1) Func:351 (Scenery.sal)" },
        { "float3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition FrontUpLeft 1 2 o o ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition FrontUpLeft var4 is wrong type (1) Func:351 (Scenery.sal)" },
        { "float3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition UpLeft o o ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition Front var2 is wrong type (1) Func:351 (Scenery.sal)" },
        { "float3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition Back 1 o ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition var1 is wrong <Back> (1) Func:351 (Scenery.sal)" },
        { "float3 o = 0 0 0 ;\nscenery GetByKeyName Rock GetOffsetPosition o 1 o ;",
          "Error! ScriptError: ESC_ACTOR ESF_GetOffsetPosition var1 wrong type or not init (1) (Scenery.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Statement) + "\n");
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
}

// The object's own values: map marker, permanent flag, key name, release distance; and
// their wrong operands.
TEST_F(ScriptScenery, PerObjectValues)
{
    CScriptSystem* s = Run("int m = 4 ;\nscenery GetByKeyName Rock SetMapMarkerState m ;\n"
                           "int gm = 0 ;\nscenery GetByKeyName Rock GetMapMarkerState gm ;\n"
                           "int p = 3 ;\nscenery GetByKeyName Rock SetPermanentActor p ;\n"
                           "int gp = 0 ;\nscenery GetByKeyName Rock GetPermanentActor gp ;\n"
                           "str k = none ;\nscenery GetByKeyName Rock GetKeyname k ;\n"
                           "int gd = 0 ;\nscenery GetByKeyName Post GetReleaseDistance gd ;\n"
                           "int d = 250 ;\nscenery GetByKeyName Rock SetReleaseDistance d ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(4, Rock->MapMarkerState);
    EXPECT_EQ(4, ScriptIntOf(s, L"gm"));
    EXPECT_EQ(1, Rock->LoadedFromLevel);
    EXPECT_EQ(1, ScriptIntOf(s, L"gp"));
    EXPECT_EQ(L"Rock", ScriptStrOf(s, L"k"));
    EXPECT_EQ(10000, ScriptIntOf(s, L"gd"));   // a scenery object's own release distance
    EXPECT_FLOAT_EQ(250.0f, Rock->RemovalDistance);

    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "float m = 1.0 ;\nscenery GetByKeyName Rock SetMapMarkerState m ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_SetMapMarkerState is wrong type (1) (Scenery.sal)" },
        { "float m = 1.0 ;\nscenery GetByKeyName Rock SetPermanentActor m ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_SetPermanentActor is wrong type (1) (Scenery.sal)" },
        { "int k = 0 ;\nscenery GetByKeyName Rock GetKeyname k ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_GetKeyName is wrong type (1) (Scenery.sal)" },
        { "str d = far ;\nscenery GetByKeyName Rock SetReleaseDistance d ;",
          "Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_SetReleaseDistance var1 is wrong type (1) Func:10503 (Scenery.sal)" },
        { "int i = 0 ;\nscenery GetByKeyName Rock SetObjectiveTask i ;",
          "Error! ScriptError: ESC_ACTOR wrong function (1) Func:349 (Scenery.sal)" },
        { "int i = 0 ;\nscenery GetByKeyName Rock PlayAnimationGraph i ;",
          "Error! ScriptError: ESC_ACTOR ESF_PlayAnimationGraph var1 wrong type or not init (1) (Scenery.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Statement) + "\n");
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    EXPECT_FLOAT_EQ(250.0f, Rock->RemovalDistance);
}

// Create: in a level by key, placed relative to its origin; a far "NearLevel" or an
// unknown level makes nothing; an unknown base row still leaves the object in the lists.
TEST_F(ScriptScenery, CreateMakesTheObjectInItsLevel)
{
    const uint32_t before = Town->Scenery.ElementNum();
    Run("float3 p = 1 2 3 ;\nfloat3 r = 0 0 0 ;\nscenery Create Stone Town NoSuchRow p r ;\n");
    ASSERT_EQ(before + 1, Town->Scenery.ElementNum());
    CMVScenery* made = Town->Scenery[before];
    EXPECT_STREQ(L"Stone", made->GetKeyName());
    ExpectNear(qeFloat3(101.0f, 2.0f, 3.0f), made->Position, "relative to the level");
    EXPECT_EQ(made, World->GetSceneryByKeyName(L"Stone"));
    EXPECT_TRUE(LogHasLine("Error! ESC_Scenery ESO_Create <NoSuchRow> 2 (Scenery.sal)")) << ReadLogText();
    EXPECT_EQ(0, made->LoadedFromLevel);     // made by a script: not permanent

    DeleteFileW(L"TessaryLog.txt");
    Run("float3 p = 5000000 0 0 ;\nfloat3 r = 0 0 0 ;\nscenery Create Stone NearLevel Row p r ;\n"
        "scenery Create Stone Nowhere Row p r ;\nint i = 1 ;\nscenery Create Stone i Row p r ;\n");
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery Create NearLevel not exist (2) (Scenery.sal)"));
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery Create level <Nowhere> not exist (3) (Scenery.sal)"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: ESC_Scenery ESO_Create var1 wrong type or not init (5) (Scenery.sal)"));
    EXPECT_EQ(before + 1, Town->Scenery.ElementNum());
}

// Event scripts: replaced, released, an empty file only releases; a script that would
// replace the holder it runs from is refused.
TEST_F(ScriptScenery, EventScriptsAreReplacedAndReleased)
{
    ASSERT_TRUE(WriteFileBytes(L"Pulse.sal", "int beat = 1 ;\n"));
    Run("scenery GetByKeyName Rock CreateScript OnPulse Pulse.sal ;\n");
    ASSERT_NE(nullptr, HeldScript(Rock->Hooks[ACTOR_ON_PULSE]));
    EXPECT_EQ(Rock, HeldScript(Rock->Hooks[ACTOR_ON_PULSE])->ScriptParent);
    EXPECT_STREQ(L"Pulse.sal", Rock->Hooks[ACTOR_ON_PULSE].FileName());

    // A script cannot write an empty text: the file operand is emptied after loading.
    ASSERT_TRUE(WriteFileBytes(L"Scenery.sal", "scenery GetByKeyName Rock CreateScript OnPulse placeholder ;\n"));
    const int32_t id = LoadScriptSystemFromFile(L"Scenery.sal");
    ASSERT_GE(id, 0);
    CScriptSystem* s = GetScriptPool()[(uint32_t)id];
    s->StringStack.Set_variable(s->Commands[0]->OperandIndex[2], L"");
    RunScriptSystem(s, 0, false);
    EXPECT_EQ(nullptr, HeldScript(Rock->Hooks[ACTOR_ON_PULSE]));
    EXPECT_TRUE(LogMentions("ESF_CreateScript <OnPulse>  var2 string empty (0) Func:255 (Scenery.sal)")) << ReadLogText();

    Run("scenery GetByKeyName Rock CreateScript OnScan Pulse.sal ;\n");
    ASSERT_NE(nullptr, HeldScript(Rock->OnScan));
    Run("scenery GetByKeyName Rock ReleaseScript OnScan ;\n");
    EXPECT_EQ(nullptr, HeldScript(Rock->OnScan));

    DeleteFileW(L"TessaryLog.txt");
    Run("scenery GetByKeyName Rock ReleaseScript OnLunch ;\nscenery GetByKeyName Rock CreateScript OnLunch Pulse.sal ;\n");
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESF_ReleaseScript wrong function <OnLunch> (Scenery.sal)"));
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript (Function: OnLunch) (Scenery.sal)"));
    Run("int ev = 3 ;\nscenery GetByKeyName Rock CreateScript ev Pulse.sal ;\n");
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery <ev> ship var1 wrong type (1) Func:255 (Scenery.sal)")) << ReadLogText();

    // The rock's OnCreate script replaces its own holder: refused, and it runs on.
    ASSERT_TRUE(WriteFileBytes(L"Self.sal", "scenery GetByKeyName Rock CreateScript OnCreate Pulse.sal ;\nint after = 7 ;\n"));
    ASSERT_TRUE(ActorScriptHolder(Rock->Hooks[ACTOR_ON_CREATE])->CreateScriptAct(L"Self.sal", Rock));
    CScriptSystem* self = HeldScript(Rock->Hooks[ACTOR_ON_CREATE]);
    RunActorScript(Rock->Hooks[ACTOR_ON_CREATE]);
    EXPECT_EQ(self, HeldScript(Rock->Hooks[ACTOR_ON_CREATE]));
    EXPECT_EQ(7, ScriptIntOf(self, L"after"));
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESF_CreateScript Fatal Error! AutoReplace in script (0) Func:255 (Self.sal)"));
}

// AttachTo: the first enabled level that holds the key gives the parent; a key only in a
// disabled level attaches nothing, silently; a wrong transform operand ends it.
TEST_F(ScriptScenery, AttachToFindsTheParentInEnabledLevels)
{
    Run("scenery GetByKeyName Rock AttachTo Post ;\n");
    EXPECT_EQ(1, Rock->attachmentData.Attached);
    EXPECT_EQ(Post, Rock->attachmentData.Target.Get());
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            EXPECT_FLOAT_EQ(identity[r][c], Rock->attachmentData.Offset[r][c]) << r << c;
        }
    }
    Run("scenery GetByKeyName Rock DetachFrom ;\n");
    EXPECT_EQ(0, Rock->attachmentData.Attached);

    // Scale 2, a quarter turn about y, then an offset of 5 along x: the local x axis goes to
    // -z doubled, and the offset is not scaled or turned.
    Run("int b = 0 ;\nfloat3 s = 2 2 2 ;\nfloat3 r = 0 1.5707964 0 ;\nfloat3 t = 5 0 0 ;\nscenery GetByKeyName Rock AttachTo Post b s r t ;\n");
    EXPECT_NEAR(0.0f, Rock->attachmentData.Offset[0][0], 1e-5f);
    EXPECT_NEAR(-2.0f, Rock->attachmentData.Offset[0][2], 1e-5f);
    EXPECT_FLOAT_EQ(5.0f, Rock->attachmentData.Offset[3][0]);

    Rock->Detach();
    DeleteFileW(L"TessaryLog.txt");
    Run("scenery GetByKeyName Rock AttachTo Hidden ;\n");
    EXPECT_EQ(0, Rock->attachmentData.Attached);
    EXPECT_FALSE(LogMentions("Error!")) << ReadLogText();
    Run("int b = 0 ;\nint s = 2 ;\nscenery GetByKeyName Rock AttachTo Post b s ;\n");
    EXPECT_EQ(0, Rock->attachmentData.Attached);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: ESC_Scenery ESF_AttachTo var3 wrong type or not init (2) (Scenery.sal)"));
}

// The emitters of a model that is not made yet, the rotation of a parent without a model,
// the drone values, and a function the scenery does not run.
TEST_F(ScriptScenery, EmittersParentsAndDroneValues)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "int i = 0 ;\nscenery GetByKeyName Rock GetParticle i SetVisible 1 1 0 ;",
          "Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetParticle particle id wrong parameter! Assembly == 0 in structure <Rock> <Scenery.sal> line:1" },
        { "int i = 0 ;\nscenery GetByKeyName Rock GetLightEmitter i SetVisible 1 0 ;",
          "Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetLightEmiter particle id wrong parameter! Assembly == 0 in structure <Rock> <Scenery.sal> line:1" },
        { "int i = 0 ;\nscenery GetByKeyName Rock SetRotationFromParent ;",
          "Error! UpdateScriptSystemEngine_ESC_Scenery ESS_SetRotationFromParent no parent! <Rock> <Scenery.sal> line:1" },
        { "str r = far ;\nscenery GetByKeyName Rock SetDroneExitInteractionRadius r ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Scenery ESS_SetDroneExitInteractionRadius var1 is wrong type (1) (Scenery.sal)" },
        { "str r = far ;\nscenery GetByKeyName Rock GetRadius r ;",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Scenery ESF_GetRadius var1 is wrong type (1) (Scenery.sal)" },
        { "int i = 0 ;\nscenery GetByKeyName Rock Spin i ;", "Error! ScriptError: ESC_Scenery wrong function (1) Func:65535 (Scenery.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Statement) + "\n");
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    // With a model that has no emitters, index 0 is already past the last one.
    Rock->Assembly = new QE_Assembly;
    DeleteFileW(L"TessaryLog.txt");
    Run("int i = 0 ;\nscenery GetByKeyName Rock GetParticle i SetVisible 1 1 0 ;\nscenery GetByKeyName Rock GetLightEmitter i SetVisible 1 0 ;\n");
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetParticle particle id wrong (P:0 0) parameter! <Scenery.sal> line:1"))
        << ReadLogText();
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESSCENF_GetLightEmiter particle id wrong (P:0 0) parameter! <Scenery.sal> line:2"));
    Rock->ReleaseAssembly();

    // The parent's angles are copied even when it has no model (a line says so).
    Post->Rotation = qeFloat3(0.1f, 0.2f, 0.3f);
    DeleteFileW(L"TessaryLog.txt");
    Run("scenery GetByKeyName Rock SetRotationFromParent ;\n", Post);
    ExpectNear(qeFloat3(0.1f, 0.2f, 0.3f), Rock->Rotation, "copied angles");
    EXPECT_TRUE(LogHasLine("Error! UpdateScriptSystemEngine_ESC_Scenery ESS_SetRotationFromParent no assembly:0 0! <Rock> <Scenery.sal> line:0"));

    CScriptSystem* s = Run("float r = 42.5 ;\nscenery GetByKeyName Rock SetDroneInteractionRadius r ;\n"
                           "int e = 800 ;\nscenery GetByKeyName Rock SetDroneExitInteractionRadius e ;\n"
                           "int a = 5 ;\nscenery GetByKeyName Rock GetDroneAlreadyInteracted a ;\n");
    EXPECT_FLOAT_EQ(42.5f, Rock->InteractionRadius);
    EXPECT_FLOAT_EQ(800.0f, Rock->ExitInteractionRadius);
    EXPECT_EQ(0, ScriptIntOf(s, L"a"));
}

// Delete queues the object for removal at once.
TEST_F(ScriptScenery, DeleteQueuesTheObject)
{
    Run("scenery GetByKeyName Post Delete ;\n");
    EXPECT_EQ(1, Post->RemovalFlag);
    ASSERT_EQ(1u, World->RemoveObjectList.ElementNum());
    EXPECT_FLOAT_EQ(0.0f, World->RemoveObjectList[0]->Delay);
}
