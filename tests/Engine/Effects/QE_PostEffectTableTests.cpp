/*
 * Checks the effect table's life from text file to shader constants. A test writes a small effect
 * file, loads it into the system's Predefinitions, starts instances by name into Running, and
 * advances them with UpdatePostProcessingEffects. The update moves time and colour on and is also
 * where finished or stopped instances leave the list. Both lists and the clock belong to one
 * shared system, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include "QE_PostEffectTable.h"
#include "QE_PostEffect.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Initialising this constant registers the environment before the tests run.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The shipped effect tables (shaders: Plain, ColorFade, Vignette; textures: CameraDirt,
// VignetteMask, Scratches), loaded once; each case then reads its own effect file.
class EffectTable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base tables are shared by the process, so they are loaded only when nobody has done
        // so yet.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        // The expected shader and texture indices below are row numbers of these tables, so
        // another row count stops the test before they mislead.
        ASSERT_EQ(GetBaseRowCount(POST_EFFECT_SHADER_TABLE), 3);
        ASSERT_EQ(GetBaseRowCount(POST_EFFECT_TEXTURE_TABLE), 3);
        ReleasePostProcessingEffects();
        GetPostEffectSystem()->EffectClock = 0.0f;
    }
    void TearDown() override { ReleasePostProcessingEffects(); }

    static bool Load(const std::wstring& text)
    {
        // Each call overwrites the same scratch file, so the table can be loaded repeatedly with
        // different texts within one test.
        WriteUtf16File(L"Scratch\\Effects.mvds", text);
        return LoadPostProcessingEffectsPredefinition(L"Scratch\\Effects.mvds");
    }
    static CContainer<SPostProcessingEffect>& Table() { return GetPostEffectSystem()->Predefinitions; }
    static CContainer<SPostProcessingEffect>& Running() { return GetPostEffectSystem()->Running; }
};

TEST_F(EffectTable, RecordsFieldsAndLookUps)
{
    LogCapture log;
    // Besides two records, the text holds an unknown field inside a record and a stray word
    // outside one. Both must be logged and skipped without losing what follows. A colour key is a
    // time followed by four channel values, so the second key lies at time 2.
    ASSERT_TRUE(Load(L"Postprocessing:\n{\n Name: Fade Shader: Vignette Duration: 2.5 Permanent: 3 SubEffectId: 7\n"
                     L" Param1: 1 Param2: 2 Param3: 3 Param4: 4 Param5: 5 Param6: 6\n"
                     L" Texture1: Scratches Texture2: Nowhere Bogus: 4\n"
                     L" Color: { K 0 1 0 0 1 K 2 0 0 1 0.5 }\n}\n"
                     L"Stray\n"
                     L"Postprocessing:\n{\n Name: Bare Shader: Unknown\n}\n"));
    ASSERT_EQ(Table().ElementNum(), 2u);
    const SPostProcessingEffect* fade = Table()[0];
    EXPECT_STREQ(fade->Name, L"Fade");
    EXPECT_EQ(fade->ShaderIndex, 2);
    EXPECT_FLOAT_EQ(fade->Duration, 2.5f);
    // The 3 in the text is stored as 1: the field is a flag.
    EXPECT_EQ(fade->Permanent, 1);
    EXPECT_EQ(fade->SubEffectId, 7);
    const float params[6] = { fade->Param1, fade->Param2, fade->Param3, fade->Param4, fade->Param5, fade->Param6 };
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(params[i], (float)(i + 1));
    }
    EXPECT_EQ(fade->Texture1, 3);   // row 2 + 1
    EXPECT_EQ(fade->Texture2, 0);   // named, but no such row
    EXPECT_EQ(((SPostProcessingEffect*)fade)->ColorCurve.GetPointNum(), 2);
    EXPECT_TRUE(log.Contains("Error! LoadPostProcessingEffectsPredefinition Wrong Command <Bogus:>"));
    EXPECT_TRUE(log.Contains("Error! LoadPostProcessingEffectsPredefinition Wrong Command2 <Stray>"));

    const SPostProcessingEffect* bare = Table()[1];
    // An unknown shader name gives index 0, which is also a valid row. A texture tells the cases
    // apart: -1 when not named, 0 when named but not found, otherwise row + 1.
    EXPECT_EQ(bare->ShaderIndex, 0);
    EXPECT_EQ(bare->Texture1, -1);
    EXPECT_EQ(bare->Texture2, -1);
    EXPECT_FLOAT_EQ(bare->Duration, 0.0f);
}

TEST_F(EffectTable, ClosingBraceEndsTheFile)
{
    struct Case { const wchar_t* Text; uint32_t Records; };
    // A record uses up its own closing brace; one more outside a record ends the reading. In the
    // second text A is kept and B is never reached, which leaves 1 record.
    const Case cases[] = {
        { L"}\nPostprocessing:\n{\n Name: A\n}\n", 0 },
        { L"Postprocessing:\n{\n Name: A\n}\n}\nPostprocessing:\n{\n Name: B\n}\n", 1 },
        { L"Postprocessing:\n{\n Name: A\n", 1 },   // cut short: kept with what it has
        { L"", 0 },
    };
    for (const Case& c : cases) {
        // Empties the table first, so the count belongs to this text alone.
        ReleasePostProcessingEffects();
        ASSERT_TRUE(Load(c.Text));
        EXPECT_EQ(Table().ElementNum(), c.Records) << Narrow(c.Text);
    }
    ReleasePostProcessingEffects();
    EXPECT_FALSE(LoadPostProcessingEffectsPredefinition(L"Scratch\\Missing.mvds"));
    EXPECT_EQ(Table().ElementNum(), 0u);
}

// A name longer than the field is cut to its 63 characters; nothing beyond the field is written.
TEST_F(EffectTable, LongNameStaysInsideItsField)
{
    const std::wstring name(200, L'N');
    ASSERT_TRUE(Load(L"Postprocessing:\n{\n Name: " + name + L" SubEffectId: 9\n}\n"));
    ASSERT_EQ(Table().ElementNum(), 1u);
    EXPECT_EQ(std::wstring(Table()[0]->Name), std::wstring(POST_EFFECT_NAME_LENGTH - 1, L'N'));
    // The field after the long name is still read, so the parser consumed the whole name and not
    // just the part it stored.
    EXPECT_EQ(Table()[0]->SubEffectId, 9);
    // The full 200 characters do not match the 63 that were stored, so a cut name cannot be
    // started by its long form.
    EXPECT_EQ(StartPostProcessingEffect(name.c_str()), nullptr);
}

TEST_F(EffectTable, StartByExactNameFirstWins)
{
    EXPECT_EQ(StartPostProcessingEffect(L"A"), nullptr);   // empty table
    // Two records share a name and differ in Param1, which shows which one was started. The third
    // has no name, and the empty name in the cases must not find it.
    ASSERT_TRUE(Load(L"Postprocessing:\n{\n Name: A Param1: 1\n}\nPostprocessing:\n{\n Name: A Param1: 2\n}\n"
                     L"Postprocessing:\n{\n Param1: 3\n}\n"));
    const struct { const wchar_t* Name; bool Starts; float Param1; } cases[] = {
        { L"A", true, 1.0f }, { L"a", false, 0 }, { L"", false, 0 }, { L"AB", false, 0 }, { nullptr, false, 0 },
    };
    for (const auto& c : cases) {
        SPostProcessingEffect* effect = StartPostProcessingEffect(c.Name);
        EXPECT_EQ(effect != nullptr, c.Starts) << (c.Name ? Narrow(c.Name) : "null");
        if (effect) {
            EXPECT_FLOAT_EQ(effect->Param1, c.Param1);
            EXPECT_EQ(effect->Active, 1);
            EXPECT_FLOAT_EQ(effect->Elapsed, 0.0f);
        }
    }
    // Every start is its own instance.
    SPostProcessingEffect* again = StartPostProcessingEffect(L"A");
    // One instance comes from the loop, where a single case starts, and one from the call above.
    EXPECT_EQ(Running().ElementNum(), 2u);
    EXPECT_NE(Running()[0], again);
}

// Elapsed, activity, colour and the clock over a run of frames.
TEST_F(EffectTable, TimingOverFrames)
{
    ASSERT_TRUE(Load(L"Postprocessing:\n{\n Name: Loop Duration: 2 Permanent: 1\n Color: { K 0 0 0 0 0 K 2 1 1 1 1 }\n}\n"
                     L"Postprocessing:\n{\n Name: Once Duration: 1\n Color: { K 0 0 0 0 0 K 1 1 0 0 1 }\n}\n"
                     L"Postprocessing:\n{\n Name: Instant\n}\n"));
    SPostProcessingEffect* loop = StartPostProcessingEffect(L"Loop");
    SPostProcessingEffect* once = StartPostProcessingEffect(L"Once");
    SPostProcessingEffect* instant = StartPostProcessingEffect(L"Instant");
    ASSERT_TRUE(loop && once && instant);
    // Duration 0: progress is whole, never a division by zero.
    EXPECT_FLOAT_EQ(PostEffectProgress(instant), 1.0f);

    // State expected after the update by Dt. A negative OnceElapsed means that the instance has
    // left the list.
    struct Frame { float Dt; uint32_t Running; float LoopElapsed; float LoopRed; float OnceElapsed; float Clock; };
    // An instance ends when its elapsed time is greater than its duration, not when it is equal.
    // Once stands at 1.0 of 1 and stays, then goes at 1.25. Loop restarts at 0, not at the surplus
    // 0.25, while the clock runs on to 2.25. Red follows elapsed / 2, so 1.25 gives 0.625.
    const Frame frames[] = {
        { 0.0f, 3, 0.0f, 0.0f, 0.0f, 0.0f },     // paused: nothing moves, the instant effect stays
        { 0.5f, 2, 0.5f, 0.25f, 0.5f, 0.5f },    // the instant effect passes its 0 and goes
        { 0.0f, 2, 0.5f, 0.25f, 0.5f, 0.5f },
        { 0.5f, 2, 1.0f, 0.5f, 1.0f, 1.0f },     // exactly at its duration: still running
        { 0.25f, 1, 1.25f, 0.625f, -1.0f, 1.25f },
        { 1.0f, 1, 0.0f, 0.0f, -1.0f, 2.25f },   // 2.25 > 2: the permanent one restarts
        { 1.5f, 1, 1.5f, 0.75f, -1.0f, 3.75f },
    };
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); i++) {
        const Frame& f = frames[i];
        SCOPED_TRACE(i);
        UpdatePostProcessingEffects(f.Dt);
        ASSERT_EQ(Running().ElementNum(), f.Running);
        EXPECT_FLOAT_EQ(GetPostEffectSystem()->EffectClock, f.Clock);
        EXPECT_FLOAT_EQ(loop->Elapsed, f.LoopElapsed);
        EXPECT_NEAR(loop->Color[0], f.LoopRed, 1e-5f);
        // After its removal the pointer must no longer be read, so the negative marker skips these
        // checks.
        if (f.OnceElapsed >= 0.0f) {
            EXPECT_FLOAT_EQ(once->Elapsed, f.OnceElapsed);
            EXPECT_NEAR(once->Color[0], f.OnceElapsed, 1e-5f);
        }
    }
}

// Removal moves the last instance into the freed slot.
TEST_F(EffectTable, ExpiredInstanceIsSwappedWithTheLast)
{
    ASSERT_TRUE(Load(L"Postprocessing:\n{\n Name: Short Duration: 1\n}\nPostprocessing:\n{\n Name: Long Duration: 5\n}\n"));
    SPostProcessingEffect* first = StartPostProcessingEffect(L"Short");
    SPostProcessingEffect* second = StartPostProcessingEffect(L"Long");
    SPostProcessingEffect* third = StartPostProcessingEffect(L"Long");
    ASSERT_TRUE(first && second && third);
    // 1.5 is past Short's duration of 1 but not past Long's 5, so slot 0 alone is freed. The third
    // instance fills it and the second keeps its place: the order of starting is not preserved.
    UpdatePostProcessingEffects(1.5f);
    ASSERT_EQ(Running().ElementNum(), 2u);
    EXPECT_EQ(Running()[0], third);
    EXPECT_EQ(Running()[1], second);
}

TEST_F(EffectTable, GameOverStartsAndStops)
{
    ASSERT_TRUE(LoadPostProcessingEffectsPredefinition());   // the shipped file
    SPostProcessingEffect* gameOver = StartGameOverEffect();
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(GetPostEffectSystem()->GameOverEffect, gameOver);
    EXPECT_EQ(gameOver->ShaderIndex, 1);   // ColorFade
    StartPostProcessingEffect(L"Flash");
    UpdatePostProcessingEffects(0.1f);
    EXPECT_EQ(Running().ElementNum(), 2u);
    StopGameOverEffect();
    // Stopping only clears the flag, so the instance can still be read here. The next update
    // removes it, even with a time step of 0, and clears the system's GameOverEffect pointer.
    EXPECT_EQ(gameOver->Active, 0);
    UpdatePostProcessingEffects(0.0f);
    ASSERT_EQ(Running().ElementNum(), 1u);
    EXPECT_STREQ(Running()[0]->Name, L"Flash");
    EXPECT_EQ(GetPostEffectSystem()->GameOverEffect, nullptr);
    StopGameOverEffect();   // nothing held: nothing happens
    // Flash must still be active: a second stop may not touch another effect.
    EXPECT_EQ(Running()[0]->Active, 1);
}

TEST_F(EffectTable, ConstantSlots)
{
    SPostProcessingEffect effect;
    effect.Elapsed = 1.0f;
    effect.Duration = 4.0f;
    effect.Param1 = 11; effect.Param2 = 12; effect.Param3 = 13; effect.Param4 = 14; effect.Param5 = 15; effect.Param6 = 16;
    const float colour[4] = { 0.1f, 0.2f, 0.3f, 0.4f };
    memcpy(effect.Color, colour, sizeof(colour));
    effect.SubEffectId = 5;
    // Left uninitialised on purpose, so the zeros expected in the unused slots must have been
    // written by the call.
    float slots[36];
    FillEffectConstants(slots, &effect, 9.5f);
    // Slot 0 is the progress, 1 / 4 = 0.25, and slot 1 the clock. Param5 and Param6 come next,
    // ahead of the colour, and Param1 to Param4 follow it.
    const float expected[14] = { 0.25f, 9.5f, 15, 16, 0.1f, 0.2f, 0.3f, 0.4f, 11, 12, 13, 14, 0, 0 };
    for (int i = 0; i < 14; i++) {
        EXPECT_FLOAT_EQ(slots[i], expected[i]) << i;
    }
    int32_t sub = 0;
    // Slot 14 carries the bits of an integer, not a float value, so it is copied out without
    // conversion.
    memcpy(&sub, &slots[14], sizeof(sub));
    EXPECT_EQ(sub, 5);
    for (int i = 15; i < 36; i++) {
        EXPECT_EQ(slots[i], 0.0f) << i;
    }
    // With a duration of 0 the progress must not become a division by zero, which would send
    // infinity or NaN to the shader.
    effect.Duration = 0.0f;
    FillEffectConstants(slots, &effect, 0.0f);
    EXPECT_TRUE(std::isfinite(slots[0]));
}

TEST(EffectPass, RunsByProgramAndFlowState)
{
    struct Case { int Kind; int Flow; bool Runs; };
    // Kind 0 runs in both flow states tried. Kind 2 runs in 1 and 4 but not in 0 or 2, and kind 5
    // runs in 4 but not in 1.
    const Case cases[] = { { 2, 0, false }, { 2, 1, true }, { 2, 4, true }, { 2, 2, false },
                           { 0, 0, true },  { 0, 3, true }, { 5, 1, false }, { 5, 4, true } };
    for (const Case& c : cases) {
        EXPECT_EQ(PostEffectPassRuns(c.Kind, c.Flow), c.Runs) << c.Kind << " " << c.Flow;
    }
}

} // namespace
