// Pad rumble: the effects file, ad-hoc and named effects, the average of the playing
// effects, expiry and the motors' range.
#include <gtest/gtest.h>
#include "QE_ForceFeedback.h"
#include "QE_String.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

namespace {

// The predefined and the playing effects are global lists, so they are released both before and
// after each test. Motor speeds are not sent to a real pad; the scripted backend keeps the last
// ones for checking.
class ForceFeedbackTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ReleaseForceFeedback();
        // The backend has to report a pad before a test updates the effects, as the motor speeds
        // are checked on it.
        devices.PadConnected[0] = true;
    }
    void TearDown() override
    {
        ReleaseForceFeedback();
        FreshEngineRootTest::TearDown();
    }
    ScratchFolder folder{ L"QE_ForceFeedbackTests" };
    ScriptedInputBackend devices;
};

TEST_F(ForceFeedbackTest, MotorsAverageThePlayingEffects)
{
    struct Step {
        float    Delta;
        uint16_t Left, Right;
    };
    PlayForceFeedback(30000, 0, 0.5f);
    PlayForceFeedback(10000, 20000, 0.5f);
    UpdateForceFeedback(0.1f);
    // Left is (30000 + 10000) / 2 = 20000, right is (0 + 20000) / 2 = 10000.
    EXPECT_EQ(devices.LastLeftMotor, 20000);
    EXPECT_EQ(devices.LastRightMotor, 10000);

    // The short one ends; the long one plays on alone.
    ReleaseForceFeedback();
    PlayForceFeedback(30000, 0, 0.1f);
    PlayForceFeedback(10000, 4000, 5.0f);
    // The first step of 0.2 s runs past the short effect's 0.1 s, but it still counts in that
    // update: left (30000 + 10000) / 2 = 20000, right (0 + 4000) / 2 = 2000. It is gone from the
    // next step on, and the long one's own values remain.
    const Step steps[] = { { 0.2f, 20000, 2000 }, { 0.2f, 10000, 4000 }, { 0.2f, 10000, 4000 } };
    for (const Step& step : steps) {
        UpdateForceFeedback(step.Delta);
        EXPECT_EQ(devices.LastLeftMotor, step.Left);
        EXPECT_EQ(devices.LastRightMotor, step.Right);
    }
    EXPECT_EQ(GetPlayingForceFeedback().ElementNum(), 1u);

    // Beyond the motor's range the speed is held at its end instead of wrapping.
    ReleaseForceFeedback();
    // Both values lie outside the 16-bit range of a motor speed. Cut to 16 bits, 70000 would
    // become 4464 and -5 would become 65531, a weak left motor and an almost full right one.
    PlayForceFeedback(70000, -5, 1.0f);
    UpdateForceFeedback(0.1f);
    EXPECT_EQ(devices.LastLeftMotor, 65535);
    EXPECT_EQ(devices.LastRightMotor, 0);

    // The last effect ends: both motors stop.
    ReleaseForceFeedback();
    PlayForceFeedback(30000, 10000, 0.05f);
    UpdateForceFeedback(0.1f);
    // Two updates are needed: the effect still plays in the one in which its time runs out, and
    // only the next one finds nothing left and sets the motors to 0.
    UpdateForceFeedback(0.1f);
    EXPECT_EQ(devices.LastLeftMotor, 0);
    EXPECT_EQ(GetPlayingForceFeedback().ElementNum(), 0u);
}

TEST_F(ForceFeedbackTest, NamedEffectsFromTheFile)
{
    // Two effects share a name but differ in length and strength, so the test can tell which one
    // is played. "Stray" stands outside any block, and the last block has no name, an incomplete
    // node and no closing brace.
    WriteDataFile(L"Data\\Base\\ForceFeedback.mvds",
                  "ForceFeedbackGraph:\r\n{\r\n\tName:\tThud\r\n\tNode:\t0\t1000\t2000\r\n\tNode:\t1\t1000\t2000\r\n}\r\n"
                  "ForceFeedbackGraph:\r\n{\r\n\tName:\tThud\r\n\tNode:\t0\t5000\t6000\r\n\tNode:\t2\t5000\t6000\r\n}\r\n"
                  "Stray\r\nForceFeedbackGraph:\r\n{\r\n\tNode:\t0\t1\r\n");
    LoadForceFeedback();
    // The stray word makes no effect, but the block that is cut short still does, hence 3.
    ASSERT_EQ(GetPredefinedForceFeedback().ElementNum(), 3u);
    // Names are compared with case: "thud" finds nothing and nothing starts.
    PlayPredefinedForceFeedback(L"thud");
    EXPECT_EQ(GetPlayingForceFeedback().ElementNum(), 0u);
    PlayPredefinedForceFeedback(L"Thud");
    ASSERT_EQ(GetPlayingForceFeedback().ElementNum(), 1u);
    // The playing time is the time of the last node, 2 for the second Thud; the first would have
    // given 1.
    EXPECT_FLOAT_EQ(GetPlayingForceFeedback()[0]->Remaining, 2.0f);   // the later of the two
    UpdateForceFeedback(0.1f);
    // Both nodes hold the same pair of speeds, so the result does not depend on how far into the
    // effect the update falls.
    EXPECT_EQ(devices.LastLeftMotor, 5000);
    EXPECT_EQ(devices.LastRightMotor, 6000);
}

// Variables of a script: integers 0 and 1, float 0, string 0.
class TestScript : public ForceFeedbackScript {
public:
    // Index 0 and index 1 give different values, so left and right cannot be swapped without the
    // test noticing.
    int32_t      IntVariable(int32_t index) const override { return index == 0 ? 30000 : 10000; }
    float        FloatVariable(int32_t) const override { return 0.5f; }
    const wchar_t* StringVariable(int32_t) const override { return L"Thud"; }
    const wchar_t* Name() const override { return L"Quake.sal"; }
};

TEST_F(ForceFeedbackTest, ScriptStatementsStartEffects)
{
    ForceFeedbackStatement play;
    LogCapture log;
    // An unknown function name is refused: the answer is false, the log names line and script, and
    // the statement's command stays at none.
    EXPECT_FALSE(ProcessScriptObjectForceFeedbackFunction(&play, L"Shake", 12, L"Quake.sal"));
    EXPECT_TRUE(log.Contains("Error! ScriptError: wrong ProcessScriptObjectForceFeedbackFunction <Shake> in line 12 in script <Quake.sal>!"));
    EXPECT_EQ(play.Command, ESFForceFeedback_None);
    ASSERT_TRUE(ProcessScriptObjectForceFeedbackFunction(&play, L"Play", 3, L"Quake.sal"));
    // The three arguments of Play are left speed, right speed and seconds. Each is a type with an
    // index into the script's variables of that type, so index 0 stands for an integer in the
    // first and a float in the third.
    play.VarType[0] = SCRIPT_VAR_INT;
    play.VarIndex[0] = 0;
    play.VarType[1] = SCRIPT_VAR_INT;
    play.VarIndex[1] = 1;
    play.VarType[2] = SCRIPT_VAR_FLOAT;
    play.VarIndex[2] = 0;
    TestScript script;
    ParseScriptObjectForceFeedback(script, play, 7);
    UpdateForceFeedback(0.1f);
    EXPECT_EQ(devices.LastLeftMotor, 30000);
    EXPECT_EQ(devices.LastRightMotor, 10000);

    // A wrong type plays with 0 in its place and is reported.
    play.VarType[1] = SCRIPT_VAR_FLOAT;
    // The effect started before lasts 0.5 s and would still play; its right speed of 10000 would
    // be averaged in and hide the 0.
    ReleaseForceFeedback();
    ParseScriptObjectForceFeedback(script, play, 8);
    EXPECT_TRUE(log.Contains("ESFForceFeedback_Play var1 is wrong type (8) (Quake.sal)"));
    UpdateForceFeedback(0.1f);
    EXPECT_EQ(devices.LastRightMotor, 0);
    // A command the parser does not know is logged with the number passed to it, here 9.
    play.Command = 5;
    ParseScriptObjectForceFeedback(script, play, 9);
    EXPECT_TRUE(log.Contains("wrong function (9) (Quake.sal)"));
}

} // namespace

namespace {

// The effect is created inside the global list of predefined effects and stays part of it; the
// fixture's release clears it away.
ForceFeedbackEffect* AddNamedEffect(const wchar_t* name)
{
    ForceFeedbackEffect* effect = GetPredefinedForceFeedback().AddNew();
    copywchar(name, FORCE_FEEDBACK_NAME_CAPACITY, effect->Name);
    return effect;
}

}   // namespace

// The writer rewrites the whole list as the single-byte text the reader opens; every
// curve, not only an edited one, reads back.
TEST_F(ForceFeedbackTest, SavedCurvesAreWrittenExactlyAndReadBack)
{
    ForceFeedbackEffect* rumble = AddNamedEffect(L"Rumble");
    rumble->AddPoint(0.0f, qeFloat2(1.0f, 0.5f));
    rumble->AddPoint(0.25f, qeFloat2(0.0f, 0.0f));
    ForceFeedbackEffect* knock = AddNamedEffect(L"Knock");
    knock->AddPoint(0.5f, qeFloat2(30000.0f, 12000.0f));
    MakeFolders(L"Data\\Base");
    ASSERT_TRUE(SaveForceFeedbackGraphs());   // "<data folder>\\Base\\ForceFeedback.mvds"
    // Compared byte for byte: tabs, line ends and six decimals per number are all part of the
    // format, so 0.25 is written as 0.250000.
    EXPECT_EQ(ReadFileBytes(L"Data\\Base\\ForceFeedback.mvds"),
              "ForceFeedbackGraph:\r\n{\r\n\tName:\tRumble\r\n\tNode:\t0.000000\t1.000000\t0.500000\r\n"
              "\tNode:\t0.250000\t0.000000\t0.000000\r\n}\r\n"
              "ForceFeedbackGraph:\r\n{\r\n\tName:\tKnock\r\n\tNode:\t0.500000\t30000.000000\t12000.000000\r\n}\r\n");
    // Without the release the effects made above would still be in memory, and the checks could
    // pass without the file being read properly.
    ReleaseForceFeedback();
    LoadForceFeedback();
    const CContainer<ForceFeedbackEffect>& back = GetPredefinedForceFeedback();
    ASSERT_EQ(back.ElementNum(), 2u);
    EXPECT_EQ(Narrow(back[0]->Name), "Rumble");
    ASSERT_EQ(back[0]->GetPointNum(), 2);
    EXPECT_FLOAT_EQ(back[0]->GetPointPtWithId(1)->time, 0.25f);
    EXPECT_FLOAT_EQ(back[0]->GetPointPtWithId(0)->value.y, 0.5f);
    EXPECT_EQ(Narrow(back[1]->Name), "Knock");
    EXPECT_FLOAT_EQ(back[1]->GetPointPtWithId(0)->value.x, 30000.0f);
}

// A name with blanks is joined into one word (logged) and an empty one is left out, so
// that neither shifts the reader; an empty list writes an empty file.
TEST_F(ForceFeedbackTest, NamesWithBlanksOrNoNameDoNotShiftTheReader)
{
    ASSERT_TRUE(SaveForceFeedbackGraphs(L"Empty.mvds"));
    EXPECT_EQ(ReadFileBytes(L"Empty.mvds"), "");
    // The times 0, 1 and 2 equal the effects' positions, so the loop at the end can tell each
    // effect by its node even when the name is empty.
    AddNamedEffect(L"Soft Hum")->AddPoint(0.0f, qeFloat2(1.0f, 2.0f));
    AddNamedEffect(L"")->AddPoint(1.0f, qeFloat2(3.0f, 4.0f));
    AddNamedEffect(L"Tail")->AddPoint(2.0f, qeFloat2(5.0f, 6.0f));
    LogCapture log;
    ASSERT_TRUE(SaveForceFeedbackGraphs(L"Odd.mvds"));
    // Written as it stands, "Soft Hum" would be two words, and the reader, which takes one word as
    // the name, would meet "Hum" where it expects a node.
    EXPECT_TRUE(log.Contains("Error! SaveForceFeedbackGraphs name <Soft Hum> holds blanks, written as <Soft_Hum>"));
    ReleaseForceFeedback();
    LoadForceFeedback(L"Odd.mvds");
    const CContainer<ForceFeedbackEffect>& back = GetPredefinedForceFeedback();
    // The effect without a name is kept with its node; only its name is missing from the file.
    ASSERT_EQ(back.ElementNum(), 3u);
    const char* names[] = { "Soft_Hum", "", "Tail" };
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(Narrow(back[i]->Name), names[i]) << i;
        ASSERT_EQ(back[i]->GetPointNum(), 1) << i;
        EXPECT_FLOAT_EQ(back[i]->GetPointPtWithId(0)->time, (float)i) << i;
    }
}
