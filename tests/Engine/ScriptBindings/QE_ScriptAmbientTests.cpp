// The "ambient" and "posteffect" statements against the engine root's ambient mixer and
// the post effects: depth-of-field values set on the current ambient and handed on, the
// current ambient read again from a file, effects started by name; the bad input reported.
#include "QE_ScriptSystem.h"
#include "QE_Ambient.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <cwchar>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptAmbient : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        ReleasePostProcessingEffects();
        Mixer = &QEngine->AmbientMixer;
        SavedCurrent = Mixer->Current;
        Ambient = std::make_unique<qeAmbient>();
        Mixer->Current = Ambient.get();
        // The post effects' depth of field as something no statement writes.
        SetDepthOfField(false, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f);
        Post()->DoFChanged[0] = Post()->DoFChanged[1] = 0;
        for (const wchar_t* name : { L"Flash", L"Vignette" }) {
            SPostProcessingEffect* effect = Post()->Predefinitions.AddNew();
            wcscpy(effect->Name, name);
            effect->Duration = 2.0f;
        }
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        ReleasePostProcessingEffects();
        Mixer->Current = SavedCurrent;
    }
    static CPostEffectSystem* Post() { return GetPostEffectSystem(); }
    CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Ambient.sal", text); }
    int RunningNamed(const wchar_t* name) const
    {
        int n = 0;
        for (uint32_t i = 0; i < Post()->Running.ElementNum(); i++) {
            n += wcscmp(Post()->Running[i]->Name, name) == 0 ? 1 : 0;
        }
        return n;
    }

    qeAmbientMixer*            Mixer = nullptr;
    qeAmbient*                 SavedCurrent = nullptr;
    std::unique_ptr<qeAmbient> Ambient;
};

// Each strength and distance lands in the current ambient, an int converted, and the
// ambient's seven values are handed to the post effects with both change flags.
TEST_F(ScriptAmbient, StrengthsAndDistancesSetTheAmbientAndThePostEffects)
{
    struct Case {
        const char* Statement;
        float*      Field;
        float       Value;
        float CPostEffectSystem::*Handed;
    };
    const Case cases[] = {
        { "ambient SetNearStrength 0.25 ;", &Ambient->DofNearStrength, 0.25f, &CPostEffectSystem::NearStrength },
        { "ambient SetFarStrength 2 ;", &Ambient->DofFarStrength, 2.0f, &CPostEffectSystem::FarStrength },
        { "ambient SetNearStart 5 ;", &Ambient->DofDistances[0], 5.0f, &CPostEffectSystem::NearStart },
        { "ambient SetNearEnd 12.5 ;", &Ambient->DofDistances[1], 12.5f, &CPostEffectSystem::NearEnd },
        { "ambient SetFarStart 40 ;", &Ambient->DofDistances[2], 40.0f, &CPostEffectSystem::FarStart },
        { "ambient SetFarEnd 300.0 ;", &Ambient->DofDistances[3], 300.0f, &CPostEffectSystem::FarEnd },
    };
    Ambient->DofEnabled = 1;
    for (const Case& c : cases) {
        Post()->DoFChanged[0] = Post()->DoFChanged[1] = 0;
        ASSERT_NE(Run(std::string(c.Statement) + "\n"), nullptr) << c.Statement;
        EXPECT_FLOAT_EQ(*c.Field, c.Value) << c.Statement;
        EXPECT_FLOAT_EQ(Post()->*c.Handed, c.Value) << c.Statement;
        EXPECT_EQ(Post()->UseDoF, 1) << c.Statement;
        EXPECT_EQ(Post()->DoFChanged[0], 1) << c.Statement;
        EXPECT_EQ(Post()->DoFChanged[1], 1) << c.Statement;
    }
    // Every value set before is handed on with the last statement.
    EXPECT_FLOAT_EQ(Post()->NearStrength, 0.25f);
    EXPECT_FLOAT_EQ(Post()->NearStart, 5.0f);
    EXPECT_FLOAT_EQ(Post()->FarEnd, 300.0f);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
}

// The on switch, from an int or a bool, changes only the ambient's flag.
TEST_F(ScriptAmbient, SetDofChangesOnlyTheAmbientsSwitch)
{
    struct Case {
        const char* Script;
        uint8_t     On;
    };
    const Case cases[] = {
        { "ambient SetDof true ;\n", 1 },
        { "ambient SetDof 0 ;\n", 0 },
        { "int on = 7 ;\nambient SetDof on ;\n", 1 },
        { "bool off = false ;\nambient SetDof off ;\n", 0 },
    };
    for (const Case& c : cases) {
        Ambient->DofEnabled = c.On ? 0 : 1;
        ASSERT_NE(Run(c.Script), nullptr) << c.Script;
        EXPECT_EQ(Ambient->DofEnabled, c.On) << c.Script;
        EXPECT_EQ(Post()->UseDoF, 0) << c.Script;
        EXPECT_EQ(Post()->DoFChanged[0], 0) << c.Script;
        EXPECT_FLOAT_EQ(Post()->NearStart, -1.0f) << c.Script;
    }
}

// Without a current ambient the mixer's own one is changed.
TEST_F(ScriptAmbient, WithoutACurrentAmbientTheMixersOwnIsChanged)
{
    Mixer->Current = nullptr;
    const float saved = Mixer->OwnAmbient.DofDistances[2];
    ASSERT_NE(Run("ambient SetFarStart 33 ;\n"), nullptr);
    EXPECT_FLOAT_EQ(Mixer->OwnAmbient.DofDistances[2], 33.0f);
    EXPECT_FLOAT_EQ(Post()->FarStart, 33.0f);
    Mixer->OwnAmbient.DofDistances[2] = saved;
}

// A wrong operand is reported with line and script, and the neutral value is still applied.
TEST_F(ScriptAmbient, WrongOperandsAreReportedAndGiveTheNeutralValue)
{
    struct Case {
        const char* Script;
        const char* Line;
        float*      Field;                     // null for the on switch
    };
    const Case cases[] = {
        { "str s = x ;\nambient SetNearStrength s ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetNearStrength var0 is wrong type (1) (Ambient.sal)",
          &Ambient->DofNearStrength },
        { "float3 p = 1 2 3 ;\nambient SetFarStrength p ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetFarStrength var0 is wrong type (1) (Ambient.sal)",
          &Ambient->DofFarStrength },
        { "ambient SetNearStart ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetNearStart var0 is wrong type (0) (Ambient.sal)",
          &Ambient->DofDistances[0] },
        { "str s = x ;\nambient SetNearEnd s ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetNearEnd var0 is wrong type (1) (Ambient.sal)",
          &Ambient->DofDistances[1] },
        { "str s = x ;\nambient SetFarStart s ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetFarStart var0 is wrong type (1) (Ambient.sal)",
          &Ambient->DofDistances[2] },
        { "str s = x ;\nambient SetFarEnd s ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetFarEnd var0 is wrong type (1) (Ambient.sal)",
          &Ambient->DofDistances[3] },
        { "float f = 1.0 ;\nambient SetDof f ;\n",
          "Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_SetDof var0 is wrong type (1) (Ambient.sal)", nullptr },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        if (c.Field) {
            *c.Field = 9.0f;
        } else {
            Ambient->DofEnabled = 1;
        }
        ASSERT_NE(Run(c.Script), nullptr) << c.Script;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Script << "\n" << ReadLogText();
        if (c.Field) {
            EXPECT_FLOAT_EQ(*c.Field, 0.0f) << c.Script;
        } else {
            EXPECT_EQ(Ambient->DofEnabled, 0) << c.Script;
        }
    }
}

// The current ambient read again: its lights go, the depth of field is reset and then
// read from the file; the post effects are not told. A missing file leaves it without
// lights and with the reset values; a name that is no string loads nothing.
TEST_F(ScriptAmbient, LoadCurrentAmbientReadsTheFileAgain)
{
    ASSERT_TRUE(WriteFileBytes(L"FordTest.amb", "DoF_Enabled: 1\nDoF_NearStrength: 0.6\nDoF_NearStart: 3\nDoF_FarEnd: 400\n"));
    Ambient->Lights.AddNew();
    Ambient->Lights.AddNew();
    Ambient->DofFarStrength = 5.0f;
    ASSERT_NE(Run("ambient LoadCurrentAmbient FordTest.amb ;\n"), nullptr);
    EXPECT_EQ(Ambient->Lights.ElementNum(), 0u);
    EXPECT_EQ(Ambient->DofEnabled, 1);
    EXPECT_FLOAT_EQ(Ambient->DofNearStrength, 0.6f);
    EXPECT_FLOAT_EQ(Ambient->DofFarStrength, 0.0f) << "the reset value";
    EXPECT_FLOAT_EQ(Ambient->DofDistances[0], 3.0f);
    EXPECT_FLOAT_EQ(Ambient->DofDistances[1], 10.0f) << "the reset value";
    EXPECT_FLOAT_EQ(Ambient->DofDistances[3], 400.0f);
    EXPECT_EQ(Post()->DoFChanged[0], 0);
    EXPECT_FLOAT_EQ(Post()->NearStart, -1.0f);

    Ambient->Lights.AddNew();
    Ambient->DofDistances[2] = 77.0f;
    ASSERT_NE(Run("ambient LoadCurrentAmbient NoSuchAmbient.amb ;\n"), nullptr);
    EXPECT_EQ(Ambient->Lights.ElementNum(), 0u);
    EXPECT_EQ(Ambient->DofEnabled, 0);
    EXPECT_FLOAT_EQ(Ambient->DofDistances[2], 20.0f);

    Ambient->Lights.AddNew();
    ASSERT_NE(Run("int n = 1 ;\nambient LoadCurrentAmbient n ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_ESC_Ambient ESFAMB_LoadCurrentAmbient var0 is wrong type "
                           "(or variable not defined) (1) (Ambient.sal)"))
        << ReadLogText();
    EXPECT_EQ(Ambient->Lights.ElementNum(), 1u) << "nothing was loaded";
}

// Each start is a new running copy; an unknown name starts nothing and says nothing; the
// functions without behaviour parse and do nothing; a name that is no string is reported.
TEST_F(ScriptAmbient, PostEffectsStartByName)
{
    ASSERT_NE(Run("posteffect AddPosteffect Vignette ;\nposteffect AddPosteffect Vignette ;\nstr f = Flash ;\n"
                  "posteffect AddPosteffect f ;\nposteffect AddPosteffect Nothing ;\nposteffect AddPosteffect vignette ;\n"
                  "posteffect ClearAll ;\nposteffect AddPosteffectEx Flash ;\n"),
              nullptr);
    EXPECT_EQ(RunningNamed(L"Vignette"), 2);
    EXPECT_EQ(RunningNamed(L"Flash"), 1);
    EXPECT_EQ(Post()->Running.ElementNum(), 3u);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();

    ASSERT_NE(Run("int n = 3 ;\nposteffect AddPosteffect n ;\nposteffect AddPosteffect ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine ESC_PostEffect ESFPE_AddPosteffect var1 is wrong type (1) (Ambient.sal)"))
        << ReadLogText();
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine ESC_PostEffect ESFPE_AddPosteffect var1 is wrong type (2) (Ambient.sal)"))
        << ReadLogText();
    EXPECT_EQ(Post()->Running.ElementNum(), 3u);
}

// Unknown function names are reported once, when the script is read; the statement stays
// and does nothing when it runs.
TEST_F(ScriptAmbient, UnknownNamesAreReportedWhenRead)
{
    CScriptSystem* s = Run("ambient SetFog 1 ;\nposteffect Start Vignette ;\nambient setdof 1 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectAmbient <SetFog> in line 0 in script <Ambient.sal>!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectPostEffect <Start> in line 1 in script <Ambient.sal>!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectAmbient <setdof> in line 2 in script <Ambient.sal>!"));
    ASSERT_EQ(s->Commands.ElementNum(), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(s->Commands[i]->FunctionId, 0xFFFF) << i;
    }
    EXPECT_EQ(s->Commands[0]->Code, 90);
    EXPECT_EQ(s->Commands[1]->Code, 56);
    EXPECT_EQ(Post()->Running.ElementNum(), 0u);
    EXPECT_FALSE(LogMentions("has no executor")) << ReadLogText();
}

// Operand slots: the ambient's from 0, the post effect's from 1.
TEST_F(ScriptAmbient, OperandSlots)
{
    CScriptSystem* s = Run("ambient SetNearEnd 4 ;\nposteffect AddPosteffect Flash ;\n");
    ASSERT_NE(s, nullptr);
    const ScriptCommand* ambient = s->Commands[0];
    EXPECT_EQ(ambient->FunctionId, 3004);
    EXPECT_EQ(ambient->OperandType[0], ESVT_INT);
    EXPECT_EQ(ambient->ValueCount, 1);
    const ScriptCommand* post = s->Commands[1];
    EXPECT_EQ(post->FunctionId, 2991);
    EXPECT_EQ(post->OperandType[1], ESVT_STR);
    EXPECT_EQ(post->ValueCount, 2);
}

}   // namespace
