// Applying options: the frame cap, choices that fall back, the occlusion map size, the
// difficulty range and the language's texts loaded once per change.
#include <gtest/gtest.h>
#include "QE_Options.h"
#include "QE_ApplySettings.h"
#include "QE_TextList.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>

namespace {

// Applies hand-built options to the engine root and checks the settings that come out. A test adds
// choices, sliders and checks to the fixture's own container, sets their values and calls
// ApplySettings, which writes to QEngine; refused values show up in the captured log. Several
// tables step through one engine state, so a row may depend on the one before it and the order of
// the rows matters. The services table, the resolution list and LastAppliedLanguage are globals
// outside the container, and the tests set them explicitly.
class ApplyTest : public FreshEngineRootTest {
protected:
    OptionChoice* Choice(const wchar_t* key, std::initializer_list<const wchar_t*> names, int index)
    {
        OptionChoice* choice = options.m_choiceOptions.AddNew();
        wcscpy(choice->m_keyName, key);
        for (const wchar_t* name : names) {
            wcscpy(choice->m_keyNames.AddNew()->Text, name);
        }
        choice->m_selectedIndex = index;
        return choice;
    }
    OptionDataContainer options;
};

// The counters are globals because the services table takes plain functions, which cannot carry
// state of their own. The test sets them to zero before it counts.
int PostReads = 0;
int FogRefreshes = 0;
void CountPostRead() { PostReads++; }
void CountFogRefresh() { FogRefreshes++; }

// The post chain takes the engine's own options when they are applied, through the table
// the program fills; another container's are not the post chain's, and empty entries are skipped.
TEST_F(ApplyTest, TheEnginesOwnOptionsReachThePostChainThroughTheTable)
{
    // The table is global, so the installed entries are saved here and put back at the end. The
    // checks are EXPECTs, which do not leave the test, so a failed one still reaches the restore.
    const ApplySettingsServices installed = ApplySettingsServicesTable;
    ApplySettingsServicesTable = ApplySettingsServices();
    QEngine->Options.ApplySettings(false);
    PostReads = 0;
    FogRefreshes = 0;
    ApplySettingsServicesTable.ReadPostEffectOptions = CountPostRead;
    ApplySettingsServicesTable.RefreshFogShadowShader = CountFogRefresh;
    // The fixture's container is not QEngine's, so neither function may be called.
    options.ApplySettings(false);
    EXPECT_EQ(PostReads, 0);
    QEngine->Options.ApplySettings(false);
    EXPECT_EQ(PostReads, 1);
    EXPECT_EQ(FogRefreshes, 1);
    QEngine->Options.ApplySettings(true);      // key bindings only
    EXPECT_EQ(PostReads, 1);
    ApplySettingsServicesTable = installed;
}

TEST_F(ApplyTest, FrameRateChoiceSetsTheFrameCap)
{
    // The rows build on each other: index 7 keeps rate 6 from the row before, and -1 keeps rate 5.
    // Entry 6, FPS_Unlimited, still has a shortest frame of 0.005 s, or 200 frames a second.
    struct Case {
        int   Index;                           // entry of the choice
        int   RateIndex;
        float FrameTime;
        bool  Logged;                          // the entry message
    };
    const Case cases[] = {
        { 0, 0, 1.0f / 30.0f, false }, { 3, 3, 1.0f / 60.0f, false }, { 6, 6, 0.005f, false },
        { 7, 6, 0.005f, true },        // no such entry: the previous cap is set again
        { 5, 5, 1.0f / 120.0f, false }, { -1, 5, 1.0f / 120.0f, true },
    };
    OptionChoice* rate = Choice(L"CHO_FRAMERATE", { L"FPS_30", L"FPS_40", L"FPS_50", L"FPS_60", L"FPS_90", L"FPS_120",
                                                   L"FPS_Unlimited", L"FPS_1000" }, 0);
    for (const Case& c : cases) {
        rate->m_selectedIndex = c.Index;
        LogCapture log;
        options.ApplySettings(false);
        EXPECT_EQ(QEngine->FrameRateIndex, c.RateIndex) << c.Index;
        EXPECT_FLOAT_EQ(QEngine->MinFrameTime, c.FrameTime) << c.Index;
        EXPECT_EQ(log.Contains("CHO_FRAMERATE, keyname <"), c.Logged) << c.Index;
        EXPECT_TRUE(log.Contains("FPS Limit: ")) << c.Index;
        // The index is recorded as applied even when it was refused; it is not corrected to the
        // cap in force.
        EXPECT_EQ(rate->m_oldSelectedIndex, c.Index);
    }
}

TEST_F(ApplyTest, ChoicesSlidersAndUnknownKeys)
{
    OptionChoice* difficulty = Choice(L"CHO_DIFFICULTY", { L"EASY", L"NORMAL", L"HARD", L"VERYHARD", L"ODD" }, 4);
    Choice(L"CHO_TEXTURE_QUALITY", { L"CAP_Low", L"CAP_Strange" }, 1);
    OptionSlider* scale = options.m_sliderOptions.AddNew();
    wcscpy(scale->m_keyName, L"SLD_SSAO_MAP_SCALE");
    OptionCheck* tutorial = options.m_checkOptions.AddNew();
    wcscpy(tutorial->m_keyName, L"CHC_SHOWTUTORIAL");
    tutorial->m_value = true;
    OptionCheck* unknown = options.m_checkOptions.AddNew();
    wcscpy(unknown->m_keyName, L"CHC_NOTHING");
    OptionCheck* shadows = options.m_checkOptions.AddNew();
    wcscpy(shadows->m_keyName, L"CHC_SHADOWS");
    QEngine->DisplayWidth = 1920;
    QEngine->DisplayHeight = 1080;
    // The display size and the configured resolution agree, so the expected map sizes hold
    // whichever of them is scaled.
    options.m_otherOptions.m_resolutionWidth = 1920;
    options.m_otherOptions.m_resolutionHeight = 1080;
    // The map is the resolution times the scale: 1920 * 0.5 = 960 and 1080 * 0.5 = 540. 0.7f lies
    // slightly below 0.7, yet the width must come out as 1344 and not 1343. At scale 0 the effect
    // is off, but the map keeps at least 1 x 1.
    struct Case {
        float Scale;
        int   Width, Height, Radius;
        bool  On;
    };
    const Case cases[] = { { 0.5f, 960, 540, 5, true }, { 0.7f, 1344, 756, 10, true }, { 0.0f, 1, 1, 10, false } };
    for (const Case& c : cases) {
        scale->m_value = c.Scale;
        shadows->m_value = c.On;               // the frame's shadows follow their option
        LogCapture log;
        options.ApplySettings(false);
        EXPECT_EQ(QEngine->AOTargetWidth, c.Width) << c.Scale;
        EXPECT_EQ(QEngine->AOTargetHeight, c.Height) << c.Scale;
        EXPECT_EQ(QEngine->AmbientOcclusionOn != 0, c.On) << c.Scale;
        EXPECT_EQ(QEngine->ShadowsEnabled != 0, c.On) << c.Scale;
        if (c.On) {
            EXPECT_EQ(QEngine->Settings.SsaoRadius, c.Radius) << c.Scale;
        }
        // Expected in all three passes: an unknown option is reported again at each apply.
        EXPECT_TRUE(log.Contains("Option with keyname <CHC_NOTHING> not implemented"));
        EXPECT_TRUE(log.Contains("CHO_TEXTURE_QUALITY, keyname <CAP_Strange> is not implemented"));
    }
    // Entry 4, ODD, is no known difficulty. Both the setting and the choice itself fall back to 1,
    // so the menu shows what is in force.
    EXPECT_EQ(QEngine->Settings.Difficulty, 1);
    EXPECT_EQ(difficulty->m_selectedIndex, 1);
    // The unknown quality name leads to 2.
    EXPECT_EQ(QEngine->Settings.TextureQuality, 2);
    // The check says show and the setting says off, so true becomes 0.
    EXPECT_EQ(QEngine->TutorialOff, 0);
}

TEST_F(ApplyTest, LanguageTextsLoadOncePerChange)
{
    OptionChoice* language = Choice(L"CHO_LANGUAGE", { L"LANG_ENGLISH", L"LANG_GERMAN" }, 0);
    struct Step {
        int  Index;
        bool Reload;
        bool EnglishExtra;                     // the English table is loaded beside the main one
    };
    const Step steps[] = { { 0, true, false }, { 0, false, false }, { 1, true, true }, { 0, true, false } };
    // 15 is neither of the two indices used here, so the first step counts as a change even though
    // it selects 0.
    LastAppliedLanguage = 15;
    for (const Step& step : steps) {
        language->m_selectedIndex = step.Index;
        LogCapture log;
        options.ApplySettings(false);
        EXPECT_EQ(log.Contains("Changelanguage"), step.Reload) << step.Index;
        EXPECT_EQ(QEngine->gameLanguage, (uint32_t)step.Index);
        EXPECT_EQ(EnglishTextListLoaded, step.EnglishExtra) << step.Index;
    }
    // The list is still filled after the switch back to English.
    EXPECT_TRUE(HasTextKey(L"MONTH_JANUARY"));
}

TEST_F(ApplyTest, ResolutionChoiceNamesOneOfTheLaunchersModes)
{
    static const int modes[2][2] = { { 1280, 720 }, { 1920, 1080 } };
    SetDisplayResolutionList(modes, 2);
    OptionChoice* resolution = Choice(L"CHO_RESOLUTION", { L"1280x720", L"1920x1080", L"2560x1440" }, 0);
    // Entry 2 has a name in the choice but no mode in the list of two, so it is logged and the
    // width stays at 800. -1 is passed over silently, while -7 is logged. In the game the choice
    // has no effect even with a valid index.
    struct Case {
        int  Application;
        int  Index;
        int  Width;                            // configured width afterwards
        bool Logged;
    };
    const Case cases[] = {
        { APPLICATION_LAUNCHER, 1, 1920, false }, { APPLICATION_LAUNCHER, 2, 800, true },
        { APPLICATION_LAUNCHER, -1, 800, false }, { APPLICATION_LAUNCHER, -7, 800, true },
        { APPLICATION_GAME, 1, 800, false },
    };
    for (const Case& c : cases) {
        QEngine->ApplicationKind = c.Application;
        // 800 is in neither mode, so a row that finds it afterwards knows that nothing was
        // written.
        QEngine->DisplayWidth = 800;
        resolution->m_selectedIndex = c.Index;
        LogCapture log;
        // Called directly, so only this one choice is handled.
        options.SettingLogic(L"CHO_RESOLUTION", resolution);
        EXPECT_EQ(QEngine->DisplayWidth, c.Width) << c.Index;
        EXPECT_EQ(log.Contains("Error! CHO_RESOLUTION index <"), c.Logged) << c.Index;
    }
    // The list is global and would otherwise stay filled for later tests.
    SetDisplayResolutionList(nullptr, 0);
}

} // namespace
