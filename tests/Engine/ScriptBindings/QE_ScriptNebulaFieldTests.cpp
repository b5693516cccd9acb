// The "nebula", "asteroids" and "radiationarea" statements on a world with one nebula and
// one asteroid field.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "Morvane_Nebula.h"
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Puts a world holding the nebula "Veil" and the asteroid field "Belt" in place of the engine's
// own, runs scripts against it and checks three things: the script's variables, the two objects
// and the log. Run passes the text on under the name Space.sal, which is the name the expected
// messages carry. The world's lists hold the addresses of fixture members, so TearDown has to
// detach them and restore the engine's world before the fixture is destroyed.
class ScriptNebulaField : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        // Kept for TearDown; without it the engine would go on pointing at a world that ends with
        // the fixture.
        Previous = QEngine->World;
        QEngine->World = &World;
        Cloud.SetKeyName(L"Veil");
        // No coordinate is shared between nebula and field, so a value read from the wrong object
        // or the wrong axis shows up in the checks.
        Cloud.Position = qeFloat3(1.0f, 2.0f, 3.0f);
        World.Nebulae.Add(&Cloud);
        Field.SetKeyName(L"Belt");
        Field.Position = qeFloat3(4.0f, 5.0f, 6.0f);
        Field.BoundingRadius = 750.0f;
        Field.FieldSort = 3;
        World.RegisterUniversalField(&Field);
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        // Cloud and Field are members, not heap objects, so the lists must let go of them without
        // deleting them. Members are destroyed in reverse order, World last, and by then its lists
        // must not name the other two.
        World.Nebulae.ClearPointers();
        World.UniversalFields.ClearPointers();
        QEngine->World = Previous;
    }
    CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Space.sal", text); }

    CMorvane_World     World;
    CMVNebula          Cloud;
    CZQRUniversalField Field;
    void*              Previous = nullptr;
};

}   // namespace

// A nebula by key: position read and set, existence, the ambient-instant switch.
TEST_F(ScriptNebulaField, NebulaValues)
{
    // The start values differ from the expected results, so each result has to be written by its
    // statement: n goes from 5 to 0, e from 0 to 1.
    CScriptSystem* s = Run("float3 p = 0 0 0 ;\nnebula GetByKeyName Veil GetPosition p ;\n"
                           "float3 q = 7 8 9 ;\nnebula GetByKeyName Veil SetPosition q ;\n"
                           "int e = 0 ;\nnebula GetByKeyName Veil Exist e ;\n"
                           "int n = 5 ;\nnebula GetByKeyName Fog Exist n ;\n"
                           "int a = 2 ;\nnebula GetByKeyName Veil SetAmbientInstant a ;\n");
    ASSERT_NE(nullptr, s);
    // Read after the whole script has run, when the nebula already stands at 7 8 9; p still has y
    // = 2, the value at the time of its own statement.
    const qeFloat3 p = ScriptFloat3Of(s, L"p");
    EXPECT_FLOAT_EQ(2.0f, p.y);
    EXPECT_FLOAT_EQ(9.0f, Cloud.Position.z);
    EXPECT_EQ(1, ScriptIntOf(s, L"e"));
    // For Exist an unknown key is a normal answer, 0 without an error line, while GetPosition on
    // the same key is reported.
    EXPECT_EQ(0, ScriptIntOf(s, L"n"));
    // The script passes 2 and the switch holds 1: a nonzero value is stored as 1.
    EXPECT_EQ(1, Cloud.AmbientInstant);
    EXPECT_FALSE(LogMentions("Error!")) << ReadLogText();
}

// An unknown key, a made nebula (nothing is made), the radiation questions that no nebula
// answers, and wrong operand types.
TEST_F(ScriptNebulaField, NebulaErrors)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    const Case cases[] = {
        { "float3 p = 0 0 0 ;\nnebula GetByKeyName Fog GetPosition p ;", "Error! ScriptError: Nebula point to NULL! (Fog)(Space.sal)" },
        { "float3 p = 0 0 0 ;\nnebula Create GetPosition p ;", "Error! UpdateScriptSystemEngine_ESC_Nebula Nebula point to NULL!" },
        { "int r = 0 ;\nnebula GetByKeyName Veil IsRadioactive r ;",
          "Error!UpdateScriptSystemEngine_ESC_Nebula wrong function (1) Func:10800 (Space.sal)" },
        { "int p = 0 ;\nnebula GetByKeyName Veil GetPosition p ;",
          "Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_GetPosition A var1 is wrong type (1) (Space.sal)" },
        { "float a = 1.0 ;\nnebula GetByKeyName Veil SetAmbientInstant a ;",
          "Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESNEB_SetAmbientInstant A var1 is wrong type (1) (Space.sal)" },
        { "float x = 1.0 ;\nnebula GetByKeyName Fog Exist x ;",
          "Error! UpdateScriptSystemEngine_ESC_Nebula ESC_Nebula ESF_Exist B var1 is wrong type (1) (Space.sal)" },
        { "nebula GetByKeyName Veil Glow ;", "Error! ScriptError: wrong ProcessScriptObjectNebulaFunction <Glow> in line 0 in script <Space.sal>!" },
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a matching line can only come from the script just run.
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Statement) + "\n");
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    // The radiation questions parse without a line.
    DeleteFileW(L"TessaryLog.txt");
    Run("int r = 0 ;\nnebula GetByKeyName Veil GetRadiationPerSecond r ;\n");
    // Only the load-time message is ruled out here; IsRadioactive in the table above shows that
    // such a question can still be refused when it runs.
    EXPECT_FALSE(LogMentions("wrong ProcessScriptObjectNebulaFunction"));
}

// An asteroid field by key: position, radius, enabled flag (written as it stands: the
// field's objects are not touched), sort and existence; other accesses find nothing.
TEST_F(ScriptNebulaField, AsteroidFieldValues)
{
    // SetEnabled comes before GetEnabled, so e must fall from 9 to the 0 just written. The last
    // two statements cover Exist without a usable target or variable: GetParent turns y from 7 to
    // 0, and the float z keeps its 7.0.
    CScriptSystem* s = Run("float3 p = 0 0 0 ;\nasteroids GetByKeyName Belt GetPosition p ;\n"
                           "float r = 0.0 ;\nasteroids GetByKeyName Belt GetRadius r ;\n"
                           "bool off = false ;\nasteroids GetByKeyName Belt SetEnabled off ;\n"
                           "int e = 9 ;\nasteroids GetByKeyName Belt GetEnabled e ;\n"
                           "int k = 0 ;\nasteroids GetByKeyName Belt GetFieldSort k ;\n"
                           "int x = 0 ;\nasteroids GetByKeyName Belt Exist x ;\n"
                           "int y = 7 ;\nasteroids GetParent Exist y ;\n"
                           "float z = 7.0 ;\nasteroids GetByKeyName Belt Exist z ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_FLOAT_EQ(5.0f, ScriptFloat3Of(s, L"p").y);
    EXPECT_FLOAT_EQ(750.0f, ScriptFloatOf(s, L"r"));
    EXPECT_EQ(0, Field.Visible);
    EXPECT_EQ(0, ScriptIntOf(s, L"e"));
    EXPECT_EQ(3, ScriptIntOf(s, L"k"));
    EXPECT_EQ(1, ScriptIntOf(s, L"x"));
    EXPECT_EQ(0, ScriptIntOf(s, L"y"));
    EXPECT_FLOAT_EQ(7.0f, ScriptFloatOf(s, L"z"));
    // Covers the float given to Exist as well: for a field that mismatch is silent, whereas the
    // nebula statement logs it.
    EXPECT_FALSE(LogMentions("Error!")) << ReadLogText();

    // The first script left the field disabled, so this one has to turn it on again; the 4 is
    // stored as 1.
    Run("int on = 4 ;\nasteroids GetByKeyName Belt SetEnabled on ;\nfloat3 q = 1 1 1 ;\nasteroids GetByKeyName Belt SetPosition q ;\n");
    EXPECT_EQ(1, Field.Visible);
    EXPECT_FLOAT_EQ(1.0f, Field.Position.x);
}

// The dispatcher hands an asteroid-field statement to the field executor, which answers by
// itself as well: the field's sort read again after the field changed, and the line returned.
TEST_F(ScriptNebulaField, TheFieldExecutorAnswersOnItsOwn)
{
    auto s = ParseScriptText(L"Space.sal", "int k = 0 ;\nasteroids GetByKeyName Belt GetFieldSort k ;\n");
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(2u, s->Commands.ElementNum());
    // Changed after parsing, so the 8 read below proves that the sort is fetched when the command
    // executes, not when the script is loaded.
    Field.FieldSort = 8;
    EXPECT_EQ(1, s->UpdateScriptSystemEngine_Asteroids(s->Commands[1], 1));
    EXPECT_EQ(8, ScriptIntOf(s.get(), L"k"));
    // A new value again, because k already holds 8 and an unchanged sort could not show that the
    // dispatcher's call did anything.
    Field.FieldSort = 2;
    EXPECT_EQ(1, s->UpdateScriptSystemEngine(s->Commands[1], 1, false));
    EXPECT_EQ(2, ScriptIntOf(s.get(), L"k"));
}

TEST_F(ScriptNebulaField, AsteroidFieldErrors)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    // The last two rows run the same statement for two messages: the unknown name is reported at
    // load, yet the command stays in the script and is reported again when it runs, with function
    // number 65535.
    const Case cases[] = {
        { "float3 p = 0 0 0 ;\nasteroids GetByKeyName Ring GetPosition p ;", "Error! ScriptError: Asteroids point to NULL!" },
        { "float e = 1.0 ;\nasteroids GetByKeyName Belt GetEnabled e ;",
          "Error! ScriptError: ESC_Asteroids ESF_GetEnabled var1 is wrong type (1) (Space.sal)" },
        { "float e = 1.0 ;\nasteroids GetByKeyName Belt SetEnabled e ;",
          "Error! ScriptError: ESC_Asteroids ESF_SetEnabled var1 is wrong type (1) (Space.sal)" },
        { "int r = 0 ;\nasteroids GetByKeyName Belt GetRadius r ;", "Error! ScriptError: ESC_Asteroids ESF_GetRadius var1 is wrong type (1) (Space.sal)" },
        { "float k = 0.0 ;\nasteroids GetByKeyName Belt GetFieldSort k ;",
          "Error! ScriptError: ESC_Asteroids ESFAST_FieldSort var1 is wrong type (1) (Space.sal)" },
        { "asteroids GetByKeyName Belt Explode ;", "Error! ScriptError: wrong ProcessScriptObjectAsteroidsFunction <Explode> in line 0 in script <Space.sal>!" },
        { "asteroids GetByKeyName Belt Explode ;", "Error! ScriptError: Asteroids function unrecognized (Space.sal) 65535" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Statement) + "\n");
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
}

// Radiation areas: every name of the table parses and runs without a line or an effect;
// an unknown name is reported at load time.
TEST_F(ScriptNebulaField, RadiationAreasParseAndDoNothing)
{
    // The world has no object called Zone, and still nothing is reported. The variables start at 5
    // and 2.0 so that an answer written by Exist or GetRadiationPerSecond would be noticed.
    CScriptSystem* s = Run("int x = 5 ;\nradiationarea GetByKeyName Zone Exist x ;\nfloat r = 2.0 ;\nradiationarea GetByKeyName Zone SetRadiusInner r ;\n"
                           "radiationarea GetByKeyName Zone GetRadiationPerSecond r ;\nradiationarea GetByKeyName Zone Delete ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(5, ScriptIntOf(s, L"x"));
    EXPECT_FLOAT_EQ(2.0f, ScriptFloatOf(s, L"r"));
    EXPECT_FALSE(LogMentions("Error!")) << ReadLogText();
    EXPECT_FALSE(LogMentions("Warning!")) << ReadLogText();
    // Declarations count as commands too: x is 0, Exist 1, r 2, so index 3 is SetRadiusInner. Its
    // name was resolved to a function number although running it has no effect.
    EXPECT_EQ(10401, s->Commands[3]->FunctionId);

    Run("radiationarea GetByKeyName Zone Glow ;\n");
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong RadiationArea Function <Glow> in line 0 in script <Space.sal>!"));
}
