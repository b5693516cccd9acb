// The effect statements: what "shockwave", "debris", "RocketDebris" and "3dbillboard"
// hand to their creators, their defaults and messages, the random launch directions of
// debris, and the operand checks of "explosion".
#include "QE_ScriptEffects.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
    }
    void TearDown() override { StopAndReleaseAllScript(); }
    // Runs the script, then gives its last statement.
    static ScriptCommand* LastStatement(const std::string& text, CScriptSystem** script)
    {
        EXPECT_TRUE(WriteFileBytes(L"Effects.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Effects.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        *script = s;
        return s->Commands[s->Commands.ElementNum() - 1];
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
    static void ExpectNear(const qeFloat3& expected, const qeFloat3& actual, const char* what)
    {
        EXPECT_NEAR(expected.x, actual.x, 1e-5f) << what;
        EXPECT_NEAR(expected.y, actual.y, 1e-5f) << what;
        EXPECT_NEAR(expected.z, actual.z, 1e-5f) << what;
    }
};

}   // namespace

// The named form: a value alone keeps the table entry's own position, a value and a
// position give one; any other count is refused.
TEST_F(ScriptEffects, NamedShockwaveForms)
{
    const qeFloat3 none(-123.0f, -123.0f, -123.0f);
    const struct {
        const char* Script;
        float       Value;
        qeFloat3    Position;
        const char* Message;
    } cases[] = {
        { "float v = 2.5 ;\nshockwave Blast v ;\n", 2.5f, none, nullptr },
        { "int v = 3 ;\nshockwave Blast v ;\n", 3.0f, none, nullptr },
        { "float v = 2.5 ;\nfloat3 p = 1 2 3 ;\nshockwave Blast v p ;\n", 2.5f, qeFloat3(1, 2, 3), nullptr },
        { "float v = 2.5 ;\nint p = 1 ;\nshockwave Blast v p ;\n", 2.5f, qeFloat3(),
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Shockwave var2 is wrong type (2) (Effects.sal)" },
        { "shockwave Blast ;\n", -123.0f, none,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Shockwave Too many args provided (0) (Effects.sal)" },
    };
    for (const auto& c : cases) {
        CScriptSystem* s = nullptr;
        ScriptCommand* command = LastStatement(c.Script, &s);
        ASSERT_NE(nullptr, command);
        ShockwaveArguments a;
        ReadShockwaveArguments(s, command, (int32_t)s->Commands.ElementNum() - 1, &a);
        EXPECT_TRUE(a.Named);
        EXPECT_STREQ(L"Blast", a.Name);
        EXPECT_FLOAT_EQ(c.Value, a.Value) << c.Script;
        ExpectNear(c.Position, a.Position, c.Script);
        if (c.Message) {
            EXPECT_TRUE(Logged(c.Message)) << c.Message;
        }
    }
}

// The explicit form with only a size and a position: every other operand takes its
// default and is reported.
TEST_F(ScriptEffects, ExplicitShockwaveDefaults)
{
    CScriptSystem* s = nullptr;
    ScriptCommand* c = LastStatement("float z = 6.0 ;\nfloat3 p = 4 5 6 ;\nshockwave z p ;\n", &s);
    ASSERT_NE(nullptr, c);
    ShockwaveArguments a;
    ReadShockwaveArguments(s, c, 2, &a);
    EXPECT_FALSE(a.Named);
    EXPECT_FLOAT_EQ(6.0f, a.Size);
    ExpectNear(qeFloat3(4, 5, 6), a.Position, "position");
    ExpectNear(qeFloat3(1, 1, 1), a.Vector, "operand 2");
    const float floats[4] = { 0.0f, 0.0f, 1.0f, 0.0f };
    for (int k = 0; k < 4; k++) {
        EXPECT_FLOAT_EQ(floats[k], a.Floats[k]) << "operand " << 6 + k;
    }
    EXPECT_FLOAT_EQ(0.0f, a.Tail[0]);
    EXPECT_FLOAT_EQ(1.0f, a.Tail[1]);
    EXPECT_EQ(0, a.Ints[0]);
    EXPECT_EQ(0, a.Last);
    for (int k : { 2, 3, 8, 12 }) {
        EXPECT_TRUE(Logged("Error! ScriptError_UpdateScriptSystemEngine ESC_Shockwave var" + std::to_string(k) +
                           " is wrong type (2) (Effects.sal)"))
            << k;
    }
}

// The spread: none throws exactly along the normalised direction; a spread of pi or more
// leaves the direction no share (a random unit vector); a negative one counts as none; a
// zero direction is random whatever the spread.
TEST_F(ScriptEffects, DebrisLaunchDirectionBySpread)
{
    const qeFloat3 along(3.0f, 0.0f, 4.0f);
    for (float spread : { 0.0f, -1.0f }) {
        srand(7);
        ExpectNear(qeFloat3(0.6f, 0.0f, 0.8f), DebrisLaunchDirection(along, spread), "no spread");
    }
    srand(11);
    const qeFloat3 full = DebrisLaunchDirection(along, 3.14159265f);
    srand(11);
    const qeFloat3 beyond = DebrisLaunchDirection(along, 10.0f);
    ExpectNear(full, beyond, "above pi counts as pi");
    EXPECT_NEAR(1.0f, LengthFloat3(full), 1e-5f);
    srand(11);
    const qeFloat3 half = DebrisLaunchDirection(along, 3.14159265f / 2.0f);
    EXPECT_GT(LengthFloat3(half - full), 1e-3f) << "half the spread keeps half the direction";
    for (float spread : { 0.0f, 1.0f }) {
        srand(5);
        const qeFloat3 random = DebrisLaunchDirection(qeFloat3(0, 0, 0), spread);
        srand(5);
        const float x = (float)(rand() % 1000) / 1000.0f * 2.0f - 1.0f;
        EXPECT_FLOAT_EQ(x, random.x) << "three random components, the first from the first draw";
        EXPECT_LE(std::fabs(random.y), 1.0f);
    }
}

// "debris" hands its values in creation order, with the defaults of the operands left out;
// a text kind names a row of the debris table, an unknown one gives -1 and a message.
TEST_F(ScriptEffects, DebrisValuesAndKinds)
{
    CScriptSystem* s = nullptr;
    ScriptCommand* c = LastStatement("float a = 1.5 ;\nint k = 2 ;\nfloat3 p = 7 8 9 ;\nfloat3 d = 0 0 2 ;\nfloat w = 0.0 ;\n"
                                     "float v = 12.0 ;\ndebris a k p d w v ;\n",
                                     &s);
    ASSERT_NE(nullptr, c);
    DebrisArguments a;
    ReadDebrisArguments(s, c, 6, &a);
    EXPECT_FLOAT_EQ(1.5f, a.Value);
    EXPECT_EQ(2, a.Kind);
    ExpectNear(qeFloat3(7, 8, 9), a.Position, "position");
    EXPECT_FLOAT_EQ(12.0f, a.Speed);
    ExpectNear(qeFloat3(0, 0, 1), a.Direction, "spread 0: the normalised direction");
    const float values[5] = { 0.0f, 0.0f, 1.0f, 1.0f, 1.0f };
    for (int k = 0; k < 5; k++) {
        EXPECT_FLOAT_EQ(values[k], a.Values[k]) << "operand " << 7 + k;
    }
    ExpectNear(qeFloat3(), a.VectorA, "the zero vector");
    ExpectNear(qeFloat3(), a.VectorB, "operand 6");
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Debris var6 wrong type or not init (6) (Effects.sal)"));

    c = LastStatement("float a = 1.5 ;\ndebris a NoSuchShard ;\n", &s);
    ReadDebrisArguments(s, c, 1, &a);
    EXPECT_EQ(-1, a.Kind);
    EXPECT_TRUE(Logged("Error! UpdateScriptSystem EQDL2B_Debris debriid (1) (Effects.sal) <NoSuchShard>"));
    ExpectNear(qeFloat3(1, 0, 0), a.Direction, "the default direction, no spread");
}

// "RocketDebris" throws from the script's launch point; with every float slot 0 the base
// direction is random with components of 0 to 1, and the launch point is the origin.
TEST_F(ScriptEffects, RocketDebrisFromTheLaunchPoint)
{
    CScriptSystem* s = nullptr;
    ScriptCommand* c = LastStatement("float a = 1.0 ;\nint k = 3 ;\nfloat o = 0.0 ;\nfloat i = 0.0 ;\nfloat v = 5.0 ;\n"
                                     "RocketDebris a k o i v ;\n",
                                     &s);
    ASSERT_NE(nullptr, c);
    for (int seed : { 1, 2, 3 }) {
        srand((unsigned)seed);
        DebrisArguments a;
        ReadRocketDebrisArguments(s, c, 5, &a);
        ExpectNear(qeFloat3(), a.Position, "origin");
        EXPECT_EQ(3, a.Kind);
        EXPECT_FLOAT_EQ(5.0f, a.Speed);
        EXPECT_GE(a.Direction.x, 0.0f);
        EXPECT_GE(a.Direction.y, 0.0f);
        EXPECT_GE(a.Direction.z, 0.0f);
        ExpectNear(a.Direction * 5.0f, a.VectorA, "the direction times the speed");
    }
    // Slots 0 to 2 hold the direction reversed, 3 to 5 the launch position; no angles, no turn.
    const float slots[6] = { 0.0f, 0.0f, -1.0f, 10.0f, 20.0f, 30.0f };
    for (int k = 0; k < 6; k++) {
        s->ScriptVarFloat[k] = slots[k];
    }
    DebrisArguments a;
    ReadRocketDebrisArguments(s, c, 5, &a);
    ExpectNear(qeFloat3(10, 20, 30), a.Position, "launch position");
    ExpectNear(qeFloat3(0, 0, 1), a.Direction, "reversed slots");
}

// "3dbillboard" defaults for the operands left out, each reported.
TEST_F(ScriptEffects, BillboardDefaults)
{
    CScriptSystem* s = nullptr;
    ScriptCommand* c = LastStatement("float3 p = 1 2 3 ;\n3dbillboard p ;\n", &s);
    ASSERT_NE(nullptr, c);
    BillboardArguments a;
    ReadBillboardArguments(s, c, 1, &a);
    ExpectNear(qeFloat3(1, 2, 3), a.Position, "position");
    EXPECT_EQ(4, a.ValueA);
    EXPECT_EQ(0, a.Kind);
    ExpectNear(qeFloat3(1, 1, 1), a.Vectors[1], "operand 4");
    EXPECT_FLOAT_EQ(1.0f, a.Colour.w);
    EXPECT_TRUE(a.On);
    EXPECT_EQ(4, a.ValueB);
    EXPECT_FALSE(a.LinkToParent);
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_3dBillboard var1 is wrong type (1) (Effects.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_3dBillboard var10 is wrong type (1) (Effects.sal)"));
}

// "explosion" only checks: its messages count from 1 and share one for operands 10 and 11.
TEST_F(ScriptEffects, ExplosionOperandChecks)
{
    CScriptSystem* s = nullptr;
    ScriptCommand* c = LastStatement("float a = 1.0 ;\nexplosion a ;\n", &s);
    ASSERT_NE(nullptr, c);
    s->UpdateScriptSystemEngine(c, 1, false);
    EXPECT_FALSE(Logged("Error! ScriptError: ESC_Explossion var1 is wrong type (1) (Effects.sal)"));
    for (const char* line : { "Error! ScriptError: ESC_Explossion var2 is wrong type (1) (Effects.sal)",
                              "Error! ScriptError: ESC_Explossion var10 is wrong type (1) (Effects.sal)",
                              "Error! ScriptError: ESC_Explossion var11 and var12 is wrong type (1) (Effects.sal)",
                              "Error! ScriptError: ESC_Explossion var13 is wrong type (1) (Effects.sal)" }) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}
