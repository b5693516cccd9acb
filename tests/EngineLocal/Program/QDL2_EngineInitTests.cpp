/*
 * Checks the engine's start-up values on a fresh engine root: shadow defaults by video memory, the
 * logged graphics settings, resource ids, the pre-init values and a few small helpers. The tests
 * write into the global QEngine, call one function and read the result back from QEngine or from
 * the captured log. Where a default could already be in place, the field is first given another
 * value, so that the check proves the function wrote it.
 */
#include "QDL2_EngineInit.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

using EngineInitDefaults = FreshEngineRootTest;

TEST_F(EngineInitDefaults, VideoMemoryChoosesTheFogShadowStrengthAndSamples)
{
    struct Case {
        int32_t MB;
        float   Strength;
        int32_t Samples;
    };
    // The rows stand on both sides of each step: 1351 MB still gives strength 0 and 1352 gives
    // 0.6, then the steps follow at 2048 and 2704. A limit moved by a single megabyte fails a row.
    const Case cases[] = {
        { 0, 0.0f, 0 },    { 1351, 0.0f, 0 },  { 1352, 0.6f, 32 }, { 2047, 0.6f, 32 },
        { 2048, 0.8f, 48 }, { 2703, 0.8f, 48 }, { 2704, 1.0f, 64 }, { 16384, 1.0f, 64 },
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the 0.47 below must come from this very call, also when the
        // memory is too small for fog shadows.
        QEngine->Settings.ShadowStrengthPollux = 0.0f;
        ApplyVideoMemoryShadowDefaults(c.MB);
        EXPECT_FLOAT_EQ(QEngine->Settings.ShadowStrength, c.Strength) << c.MB;
        EXPECT_EQ(QEngine->Settings.VolumetricFogShadowSamples, c.Samples) << c.MB;
        EXPECT_FLOAT_EQ(QEngine->Settings.ShadowStrengthPollux, 0.47f);
        EXPECT_FLOAT_EQ(QEngine->Settings.ShadowStrengthCastor, 1.0f);
    }
}

// Shadows count as on only with cascades and the option both; the other lines carry the
// cascade, shadow-map and multisampling values in effect.
TEST_F(EngineInitDefaults, GraphicsSettingsLinesFollowTheCascadesAndTheShadowOption)
{
    struct Case {
        int32_t     Cascades;
        uint8_t     ShadowOption;
        const char* Shadows;
    };
    const Case cases[] = {
        { 0, 1, "ShadowsOn: NO" }, { 3, 1, "ShadowsOn: YES" }, { 3, 0, "ShadowsOn: NO" }, { 0, 0, "ShadowsOn: NO" },
    };
    for (const Case& c : cases) {
        QEngine->CascadeLevels = c.Cascades;
        QEngine->ShadowMapSize = 2048;
        QEngine->OptionFlags[CHC_SHADOWS] = c.ShadowOption;
        QEngine->MultisampleSampleSetting = 4;
        QEngine->MultisampleQualitySetting = 1;
        // A new capture for each row, so that the YES of one row is not found while the next one
        // is checked.
        LogCapture log;
        LogGraphicsSettings();
        std::string text = log.Text();         // the log file ends its lines with CR LF
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        auto has = [&](const std::string& part) { return text.find(part) != std::string::npos; };
        EXPECT_TRUE(log.Contains(c.Shadows)) << log.Text();
        // Index 11 is the first letter after "ShadowsOn: ", so Y or N. The comparison also fails
        // when a row that expects NO logs a YES somewhere else.
        EXPECT_EQ(log.Contains("ShadowsOn: YES"), c.Shadows[11] == 'Y') << log.Text();
        // The dashes at the end pin the order: the shadow map size must be the last line of its
        // block.
        const std::string cascades = "\tCascadeLevels: " + std::to_string(c.Cascades) + "\n\tShadowMapSize: 2048\n---";
        EXPECT_TRUE(has(cascades)) << log.Text();
        EXPECT_TRUE(has("Multisampling:\n\tMultisamplingCount: 4\n\tMultisamplingQuality: 1")) << log.Text();
        EXPECT_TRUE(has("Additional:\n\tTextureQuality: ")) << log.Text();
    }
}

TEST_F(EngineInitDefaults, EngineResourceIdsStartAtNone)
{
    const int32_t ids[] = { QEngine->CollisionShader, QEngine->WhiteShader, QEngine->DiffuseShader,
                            QEngine->GreyShader, QEngine->OverdrawShader, QEngine->LookupCopyShader,
                            QEngine->LookupStampShader, QEngine->NebulaSphereMesh, QEngine->MipMapTestTexture };
    // -1 marks a resource that is not loaded. A 0 would not do, because it could be taken for a
    // real index.
    for (int32_t id : ids) {
        EXPECT_EQ(id, -1);
    }
}

TEST_F(EngineInitDefaults, PreInitSetsTheStartUpValues)
{
    // These fields get values that differ from the start-up ones, so EnginePreInit has to
    // overwrite them: the second cascade partition goes from 3 to 27, for example, and the second
    // environment parameter from 25 to 100.
    QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] = 1;
    QEngine->CascadePartition[1] = 3;
    QEngine->RunGameCounter = 4;
    QEngine->PlayTime = 9.0f;
    QEngine->Settings.EnvironmentParams[1] = 25;
    EnginePreInit();
    const int on[] = { CHC_SWITCHTOBESTADAPTER, CHC_PAN_CAMERA_ON_EDGE, CHC_USE_LOD_DITHERING,
                       CHC_SPACEDUSTWIND, CHC_COLOR_CORRECTION, CHC_WORKSHOPSYNC, CHC_DRAWFOLIAGE };
    for (int flag : on) {
        EXPECT_EQ(QEngine->OptionFlags[flag], 1) << flag;
    }
    EXPECT_EQ(QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED], 0);
    EXPECT_EQ(QEngine->CascadePartition[0], 7);
    EXPECT_EQ(QEngine->CascadePartition[1], 27);
    EXPECT_EQ(QEngine->CascadePartition[2], 100);
    EXPECT_FLOAT_EQ(QEngine->Settings.FrameLimit, 120.0f);
    EXPECT_FLOAT_EQ(QEngine->Settings.NebulaDensity, 0.4f);
    EXPECT_EQ(QEngine->FrameRateIndex, 5);
    // The shortest frame time must agree with the frame limit of 120 above.
    EXPECT_FLOAT_EQ(QEngine->MinFrameTime, 1.0f / 120.0f);
    EXPECT_STREQ(QEngine->DataFolder, L"Data");
    // The folder differs from one machine to the next, so the test only asks that it is not empty.
    EXPECT_NE(QEngine->WorkingDirectory[0], 0);
    EXPECT_EQ(QEngine->RunGameCounter, 0);
    EXPECT_EQ(QEngine->PlayTime, 0.0f);
    EXPECT_EQ(QEngine->Settings.EnvironmentParams[0], 0);
    EXPECT_EQ(QEngine->Settings.EnvironmentParams[1], 100);
    EXPECT_FLOAT_EQ(QEngine->TuningValues[0], 0.1f);
    EXPECT_FLOAT_EQ(QEngine->TuningValues[1], 0.04f);
    EXPECT_EQ(QEngine->TuningPair[0], 3);
    EXPECT_EQ(QEngine->TuningPair[1], 0xb000);
}

TEST_F(EngineInitDefaults, RootHelpersAnswerTheOptionsTheClockAndTruth)
{
    EXPECT_EQ(GetOptionContainer(QEngine), &QEngine->Options);
    QEngine->ConsoleClockFlag = 1;
    QEngine->ClockSeconds = 12.5;
    // The call does two things: it copies the clock's seconds to the camera clock and lowers the
    // flag that was raised above.
    CopyClockToCameraTime(QEngine);
    EXPECT_EQ(QEngine->ConsoleClockFlag, 0);
    EXPECT_EQ(QEngine->CameraClock, 12.5);
    // Any value but 0 counts as true, negative ones too.
    EXPECT_TRUE(ToBool(-1));
    EXPECT_TRUE(ToBool(2));
    EXPECT_FALSE(ToBool(0));
}

}  // namespace
