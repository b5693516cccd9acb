/*
 * Checks the post-effect shaders from macro texts up to compiled variants, then the options that
 * feed them. The macro tests fill named macro sets and compare names, texts and counts without
 * compiling. The builder test runs an ordered list of calls and measures compilations through the
 * global build counter. The last test fills the engine's option container, reads it into the
 * shared post-effect system, and checks that applying changed options rebuilds the fog-shadow
 * shader. Options and system are shared by the whole process, so that test puts back what it
 * changed.
 */
#include <gtest/gtest.h>

#include "QE_PostEffectShaders.h"
#include "QE_PostEffect.h"
#include "QE_EngineGlobal.h"
#include "QE_ShaderList.h"
#include "QE_Options.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <cstring>
#include <map>
#include <string>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Post shader test", true), 0);

// The set's macros by name (later entries win, as for the compiler's last definition).
std::map<std::string, std::string> MacrosOf(const ShaderMacroSet* set)
{
    std::map<std::string, std::string> macros;
    for (uint32_t i = 0; i < set->Macros.ElementNum(); i++) {
        // A null definition becomes an empty text, because a std::string must not be assigned from
        // a null pointer.
        macros[set->Macros[i]->Name] = set->Macros[i]->Definition ? set->Macros[i]->Definition : "";
    }
    return macros;
}

// Counts the entries of one name, which MacrosOf cannot show: its map merges duplicates and hides
// a macro that was added twice.
int CountNamed(const ShaderMacroSet* set, const char* name)
{
    int count = 0;
    for (uint32_t i = 0; i < set->Macros.ElementNum(); i++) {
        // The comparison yields 0 or 1 and is added directly; strcmp is needed because == would
        // compare the pointers.
        count += strcmp(set->Macros[i]->Name, name) == 0;
    }
    return count;
}

// The four names exclude one another: the FXAA test expects one of them in the set and counts the
// other three as absent.
const char* const FXAA_QUALITY_NAMES[] = { "_FXAA_Quality_LOW", "_FXAA_Quality_MEDIUM", "_FXAA_Quality_HIGH",
                                           "_FXAA_Quality_ULTRA" };

TEST(PostShaderMacros, FxaaPresetAndQualityByValue)
{
    struct Case { int Value; const char* Preset; const char* Quality; bool UseFxaa; };
    // Values of 0 and below give preset 12 and low quality without _useFXAA. 64 is above the
    // largest listed value and does not continue the series: it falls back to preset 12 with high
    // quality, the same pair as value 3.
    const Case cases[] = {
        { -3, "12", "_FXAA_Quality_LOW", false }, { 0, "12", "_FXAA_Quality_LOW", false },
        { 1, "12", "_FXAA_Quality_MEDIUM", true }, { 2, "15", "_FXAA_Quality_MEDIUM", true },
        { 3, "12", "_FXAA_Quality_HIGH", true },   { 4, "20", "_FXAA_Quality_HIGH", true },
        { 8, "23", "_FXAA_Quality_ULTRA", true },  { 16, "27", "_FXAA_Quality_ULTRA", true },
        { 32, "39", "_FXAA_Quality_ULTRA", true }, { 64, "12", "_FXAA_Quality_HIGH", true },
    };
    // One set serves all rows, so a macro left over from the row before would show up in the
    // counts below.
    ShaderMacroSet* set = CreateShaderMacroSet(L"FxaaCases");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        FillFxaaMacros(set, c.Value);   // refilled each time: earlier values must leave nothing behind
        auto macros = MacrosOf(set);
        // Reading a missing name through operator[] inserts an empty text, so an absent macro
        // fails the comparison instead of crashing.
        EXPECT_EQ(macros["FXAA_QUALITY__PRESET"], c.Preset);
        EXPECT_EQ(macros["FXAA_PC"], "1");
        EXPECT_EQ(macros["FXAA_HLSL_5"], "1");
        EXPECT_EQ(macros["FXAA_GREEN_AS_LUMA"], "0");
        // With FXAA off the macro must be absent altogether, not defined as false, hence the
        // count.
        EXPECT_EQ(CountNamed(set, "_useFXAA"), c.UseFxaa ? 1 : 0);
        if (c.UseFxaa) {
            EXPECT_EQ(macros["_useFXAA"], "true");
        }
        for (const char* name : FXAA_QUALITY_NAMES) {
            EXPECT_EQ(CountNamed(set, name), strcmp(name, c.Quality) == 0 ? 1 : 0) << name;
        }
        EXPECT_EQ(CountNamed(set, "FXAA_QUALITY__PRESET"), 1);
    }
}

TEST(PostShaderMacros, ColorblindFogAndAberrationTexts)
{
    ShaderMacroSet* set = CreateShaderMacroSet(L"TextCases");
    // Modes 1 to 3 are written as they are. Anything else, such as 4, 5 or -1, becomes 0.
    const std::pair<int, const char*> modes[] = { { 0, "0" }, { 1, "1" }, { 3, "3" }, { 4, "0" }, { 5, "0" }, { -1, "0" } };
    for (const auto& [mode, digit] : modes) {
        FillDrawToBackBufferMacros(set, mode);
        EXPECT_EQ(MacrosOf(set)["_ColorblindMode"], digit) << mode;
        // The set already holds the previous mode's macro here; a count of 1 shows that it was
        // replaced, not joined by a second one.
        EXPECT_EQ(CountNamed(set, "_ColorblindMode"), 1);
    }

    struct Fog { float Strength; int Samples; float Threshold; const char* S; const char* N; const char* T; };
    // Strength is written with two decimals and the threshold with four, both rounded: 0.123 gives
    // 0.12 and 0.00016 gives 0.0002. A negative sample count is raised to 0.
    const Fog fogs[] = { { 0.5f, 16, 20.0f, "0.50", "16", "20.0000" }, { 0.123f, 0, 0.00016f, "0.12", "0", "0.0002" },
                         { 1.0f, -4, 2.5f, "1.00", "0", "2.5000" } };
    for (const Fog& fog : fogs) {
        FillVolumetricFogShadowsMacros(set, fog.Strength, fog.Samples, fog.Threshold);
        auto macros = MacrosOf(set);
        EXPECT_EQ(macros["ShadowStrength"], fog.S);
        EXPECT_EQ(macros["Nof_RAY_SAMPLES"], fog.N);
        EXPECT_EQ(macros["zDiffTreshold"], fog.T);
    }

    // The three low bits of the counter run through all eight on/off combinations. For example,
    // bits = 5 means lens blur on, aberration off and FXAA value 8.
    for (int bits = 0; bits < 8; bits++) {
        const int lens = bits & 1, chromatic = (bits >> 1) & 1, fxaa = (bits & 4) ? 8 : 0;
        FillChromaticAberrationMacros(set, lens, chromatic, fxaa);
        EXPECT_EQ(CountNamed(set, "_useMipBlur"), lens) << bits;
        EXPECT_EQ(CountNamed(set, "ChromAberr_Enabled"), chromatic) << bits;
        EXPECT_EQ(CountNamed(set, "_useFXAA"), fxaa > 0 ? 1 : 0) << bits;
    }
    // Lens blur and aberration count only at exactly 1.
    FillChromaticAberrationMacros(set, 2, 2, 0);
    // Counts cannot be negative, so a sum of 0 means that both macros are absent.
    EXPECT_EQ(CountNamed(set, "_useMipBlur") + CountNamed(set, "ChromAberr_Enabled"), 0);

    // Filled twice on purpose: the count of 1 shows that a repeated fill does not append a second
    // macro, and the later false must take it away again.
    FillFinalColorMacros(set, true);
    FillFinalColorMacros(set, true);
    EXPECT_EQ(CountNamed(set, "_useColorCorrection"), 1);
    FillFinalColorMacros(set, false);
    EXPECT_EQ(CountNamed(set, "_useColorCorrection"), 0);
}

// Each option drives one text. Stars moves the offset from 0.4930 to 0.5200, so 0.5 gives 0.4930 +
// 0.5 * 0.0270 = 0.5065. Size moves the divisor from 1000 down to 500, so 0.5 gives 750. Nebula
// chooses the transparency, written as a fraction once it falls below 1. In the clamped row, stars
// 2 counts as 1, while size -1 and nebula -3 count as 0.
TEST(PostShaderMacros, SkyOptionMaths)
{
    struct Case { float Stars; float Size; float Nebula; const char* Transparency; const char* Rand; const char* Div; };
    const Case cases[] = {
        { 0.0f, 0.0f, 0.0f, "8.0000", "0.4930", "1000.0000" },
        { 1.0f, 1.0f, 1.0f, "(1.0f / 16.0f)", "0.5200", "500.0000" },
        { 0.5f, 0.5f, 0.5f, "(1.0f / 2.0f)", "0.5065", "750.0000" },
        { 2.0f, -1.0f, -3.0f, "8.0000", "0.5200", "1000.0000" },   // clamped
        { 0.0f, 0.0f, 0.65f, "(1.0f / 8.0f)", "0.4930", "1000.0000" },
        { 0.0f, 0.0f, 0.8f, "(1.0f / 16.0f)", "0.4930", "1000.0000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nebula);
        const SkyShaderTexts texts = ComputeSkyShaderTexts(c.Stars, c.Size, c.Nebula);
        EXPECT_STREQ(texts.NebulaTransparency, c.Transparency);
        EXPECT_STREQ(texts.RandOffset, c.Rand);
        EXPECT_STREQ(texts.DivSize, c.Div);
    }
    // The first argument moves the exponent of 2 between the other two: at 1 the result is 2 to
    // the power of 2 = 4, at 0 it is 2 to the power of -3 = 0.125.
    EXPECT_NEAR(SkyExponent(1.0f, -3.0f, 2.0f), 4.0f, 1e-5f);
    EXPECT_NEAR(SkyExponent(0.0f, -3.0f, 2.0f), 0.125f, 1e-6f);

    ShaderMacroSet* set = CreateShaderMacroSet(L"SkyCase");
    // This first fill exists to be overwritten. The next one passes other texts and turns the
    // switch on, so the checks see whether anything of the first survives.
    FillSkyMacros(set, "0.5", "750", "(1.0f / 2.0f)", false);
    FillSkyMacros(set, "0.4930", "1000.0000", "8.0000", true);
    auto macros = MacrosOf(set);
    EXPECT_EQ(macros["nebulaTransparency"], "8.0000");
    EXPECT_EQ(macros["RENDER_NEBULA"], "1");
    EXPECT_EQ(macros["HIGH_QUALITY_STARS"], "1");
    EXPECT_EQ(CountNamed(set, "randOffset"), 1);
    FillSkyMacros(set, "0.5", "750", "1.0000", false);
    // Switching the nebula off has to remove the macro that the second fill added.
    EXPECT_EQ(CountNamed(set, "RENDER_NEBULA"), 0);
}

TEST(PostShaderMacros, BlurSetsByIndex)
{
    // Sample counts by blur index. Even indices are horizontal and odd ones vertical, so index 4
    // is a horizontal blur with 9 samples and index 5 a vertical one with 7.
    const char* samples[6] = { "5", "3", "7", "5", "9", "7" };
    for (int index = 0; index < 6; index++) {
        ShaderMacroSet* set = CreateShaderMacroSet(BlurMacroSetName(index));
        FillBlurMacros(set, index);
        auto macros = MacrosOf(set);
        const bool horizontal = index % 2 == 0;
        // Uses count and not operator[], because a direction is switched on by its macro being
        // present, whatever its text.
        EXPECT_EQ(macros.count("HORIZONTAL_BLUR"), horizontal ? 1u : 0u) << index;
        EXPECT_EQ(macros.count("VERTICAL_BLUR"), horizontal ? 0u : 1u) << index;
        EXPECT_EQ(macros["NOF_SAMPLES"], samples[index]) << index;
    }
    EXPECT_STREQ(BlurMacroSetName(5), L"BlurVerticalB");
}

// Each builder compiles on its first call and recompiles only when its inputs change
// (the fog shader only beyond its tolerances); every call answers the same number.
TEST(PostShaderBuilders, RecompileOnlyOnAChange)
{
    ASSERT_TRUE(HasTestDevice());
    // Builds is the number of compilations this one call may add. The lambdas capture nothing,
    // which lets them convert to the plain function pointer in Call.
    struct Step { const char* What; int (*Call)(); int Builds; };
    // The order matters, as each row is judged against the inputs the row before left behind. Back
    // buffer mode 5 compiles because the last build used 1, and 0 then compiles nothing because 5
    // already counted as 0. The rows marked "first" need builders that have not been called with
    // those inputs earlier in the process.
    const Step steps[] = {
        { "fxaa first", [] { return BuildFxaaShader(8); }, 1 },
        { "fxaa same", [] { return BuildFxaaShader(8); }, 0 },
        { "fxaa changed", [] { return BuildFxaaShader(2); }, 1 },
        { "back buffer first", [] { return BuildDrawToBackBufferShader(1); }, 1 },
        { "back buffer same after clamp", [] { return BuildDrawToBackBufferShader(1); }, 0 },
        { "back buffer 5 counts as 0", [] { return BuildDrawToBackBufferShader(5); }, 1 },
        { "back buffer 0 equals 5", [] { return BuildDrawToBackBufferShader(0); }, 0 },
        { "fog first", [] { return BuildVolumetricFogShadowsShader(0.5f, 16, 20.0f); }, 1 },
        { "fog within tolerance", [] { return BuildVolumetricFogShadowsShader(0.51f, 16, 20.001f); }, 0 },
        { "fog strength beyond", [] { return BuildVolumetricFogShadowsShader(0.6f, 16, 20.0f); }, 1 },
        { "fog samples", [] { return BuildVolumetricFogShadowsShader(0.6f, 0, 20.0f); }, 1 },
        { "blur mipmap first", [] { return BuildBlurMipmapShader(); }, 1 },
        { "blur mipmap never again", [] { return BuildBlurMipmapShader(); }, 0 },
        { "aberration first", [] { return BuildChromaticAberrationShader(0, 0, 8); }, 1 },
        { "aberration same", [] { return BuildChromaticAberrationShader(0, 0, 8); }, 0 },
        { "aberration lens", [] { return BuildChromaticAberrationShader(1, 0, 8); }, 1 },
        { "final colour first", [] { return BuildFinalColorShader(true); }, 1 },
        { "final colour same", [] { return BuildFinalColorShader(true); }, 0 },
        { "final colour off", [] { return BuildFinalColorShader(false); }, 1 },
        { "sky first", [] { return SetSkyShaderOptions(0.5f, 0.5f, 0.5f, true); }, 1 },
        { "sky same", [] { return SetSkyShaderOptions(0.5f, 0.5f, 0.5f, true); }, 0 },
        { "sky nebula switch", [] { return SetSkyShaderOptions(0.5f, 0.5f, 0.5f, false); }, 1 },
    };
    std::map<std::string, int> numbers;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        // The counter runs on across all builders, so the difference around the call is what
        // counts.
        const int before = GetPostShaderBuildCount();
        const int number = step.Call();
        EXPECT_EQ(GetPostShaderBuildCount() - before, step.Builds);
        EXPECT_GT(number, 0);
        // The first word of the label names the builder: "fog first" and "fog samples" both belong
        // to "fog". A new row must begin with the word its builder already uses, and different
        // builders need different first words.
        const std::string family = std::string(step.What).substr(0, std::string(step.What).find(' '));
        if (numbers.count(family)) {
            // A recompiled shader keeps its number, so code that stored the number earlier goes on
            // drawing with the new variant.
            EXPECT_EQ(numbers[family], number);
        }
        numbers[family] = number;
        EXPECT_TRUE(GetShader(number)->ShaderCreatedAndReadyForUse);
    }
    // The sky setter also stores its shader number in the system; the value it returns must be the
    // same one.
    EXPECT_EQ(GetPostEffectSystem()->SkyShader, numbers["sky"]);
}

} // namespace

// The post chain draws with the values of the option container: the brightness slider
// (0..100) as 0..1, the ambient-occlusion far plane, the sun, shadow and star strengths
// as they stand, and the fog-shadow choice as the sample count its entry names (not the
// entry's index). An option the container lacks keeps the chain's standard value.
TEST(PostEffectOptionsFromContainer, SlidersAndFogSamplesComeFromTheOptions)
{
    OptionDataContainer& options = QEngine->Options;
    // Adds a slider to the engine's shared container. The options stay there for the rest of the
    // test, until ReleaseOptions at its end.
    auto slider = [&](const wchar_t* key, float value) {
        OptionSlider* option = new OptionSlider;
        wcscpy(option->m_keyName, key);
        option->m_minValue = 0.0f;
        option->m_maxValue = 1000.0f;
        option->m_value = value;
        options.m_sliderOptions.Add(option);
    };
    // A reference into the live system: the writes below change the chain's own options, so a full
    // copy is kept for restoring them.
    PostEffectOptions& post = GetPostEffectSystem()->Options;
    const PostEffectOptions saved = post;
    // Marker values, chosen so that a read which overwrites options missing from the container
    // would be noticed.
    post.Brightness = 0.5f;
    post.StarsSize = 0.25f;
    post.FogShadowSamples = 16;
    ReadPostEffectOptions();
    EXPECT_FLOAT_EQ(post.Brightness, 0.5f);    // no options yet: the standards stay
    EXPECT_EQ(post.FogShadowSamples, 16);

    slider(L"SLD_BRIGHTNES", 80.0f);
    slider(L"SLD_SSAO_DEPTH_FAR_PLANE", 320.0f);
    slider(L"SLD_SSAO_MAP_SCALE", 0.7f);
    slider(L"SLD_SUN_BRIGHTNESS", 0.7f);
    slider(L"SLD_SHADOW_STRENGTH", 0.3f);
    slider(L"SLD_SHADOW_STRENGTH_POLLUX", 0.4f);
    slider(L"SLD_SHADOW_STRENGTH_CASTOR", 0.45f);
    slider(L"SLD_STARS_DENSITY", 0.9f);
    slider(L"SLD_NEBULA_DENSITY", 0.6f);
    OptionChoice* samples = new OptionChoice;
    wcscpy(samples->m_keyName, L"CHO_VOLUMETRIC_FOG_SHADOW_SAMP");
    // The position in this list is the index selected later, so index 1 names 32 samples and index
    // 3 names 64.
    for (const wchar_t* entry : { L"OPT_V_FOG_SHADOW_SAMPLE0", L"OPT_V_FOG_SHADOW_SAMPLE32", L"OPT_V_FOG_SHADOW_SAMPLE48",
                                  L"OPT_V_FOG_SHADOW_SAMPLE64" }) {
        OptionName* name = new OptionName;
        wcscpy(name->Text, entry);
        samples->m_keyNames.Add(name);
    }
    options.m_choiceOptions.Add(samples);

    const struct {
        int Index;
        int Samples;
    } choices[] = { { 0, 0 }, { 1, 32 }, { 2, 48 }, { 3, 64 } };
    // The index differs from the count in all rows but the first, which tells a count parsed from
    // the entry's name apart from the bare index.
    for (const auto& c : choices) {
        samples->m_selectedIndex = c.Index;
        ReadPostEffectOptions();
        EXPECT_EQ(post.FogShadowSamples, c.Samples) << c.Index;
    }
    // 80 / 100 = 0.8, although this slider's maximum is 1000: the scale is fixed and not taken
    // from the slider's range.
    EXPECT_FLOAT_EQ(post.Brightness, 0.8f);
    EXPECT_FLOAT_EQ(post.SsaoDepthFarPlane, 320.0f);
    EXPECT_FLOAT_EQ(post.SsaoMapScale, 0.7f);
    EXPECT_FLOAT_EQ(post.SunBrightness, 0.7f);
    EXPECT_FLOAT_EQ(post.ShadowStrength, 0.3f);
    EXPECT_FLOAT_EQ(post.ShadowStrengthPollux, 0.4f);
    EXPECT_FLOAT_EQ(post.ShadowStrengthCastor, 0.45f);
    EXPECT_FLOAT_EQ(post.StarsDensity, 0.9f);
    EXPECT_FLOAT_EQ(post.NebulaDensity, 0.6f);
    EXPECT_FLOAT_EQ(post.StarsSize, 0.25f);     // not among the options: kept

    // Applying the options hands the new values to the chain at once.
    options.FindSliderOption(L"SLD_BRIGHTNES")->m_value = 35.0f;
    // Nothing here calls ReadPostEffectOptions, so the new brightness can reach the chain only
    // through ApplySettings.
    options.ApplySettings(false);
    EXPECT_FLOAT_EQ(post.Brightness, 0.35f);

    // The fog-shadow shader compiles its strength and sample count in: an application
    // that moves either compiles it again with the new values, one that moves neither
    // compiles nothing.
    ASSERT_TRUE(HasTestDevice());
    const int fogKept = GetPostEffectSystem()->VolumetricFogShadowsShader;
    // Gives the loop a known start: a shader built with strength 0.3 and the 64 samples of the
    // last choice. The first row then differs in strength alone and must cost one build.
    GetPostEffectSystem()->VolumetricFogShadowsShader = BuildVolumetricFogShadowsShader(post.ShadowStrength,
                                                                                        post.FogShadowSamples, 20.0f);
    // The pointer is fetched once and read after each application, so a rebuild has to refill this
    // same set for the checks to see the new texts.
    const ShaderMacroSet* fogSet = FindShaderMacroSet(L"VolumetricFogShadows");
    ASSERT_NE(nullptr, fogSet);
    // One row changes the strength, one nothing, one the samples. The fourth changes both at once,
    // from 0.9 and 48 to 0.2 and 0, and still costs a single build.
    const struct {
        float       Strength;
        int         Index;
        int         Builds;
        const char* StrengthMacro;
        const char* SamplesMacro;
    } applies[] = {
        { 0.9f, 3, 1, "0.90", "64" },
        { 0.9f, 3, 0, "0.90", "64" },
        { 0.9f, 2, 1, "0.90", "48" },
        { 0.2f, 0, 1, "0.20", "0" },
        { 0.2f, 3, 1, "0.20", "64" },
    };
    for (const auto& a : applies) {
        options.FindSliderOption(L"SLD_SHADOW_STRENGTH")->m_value = a.Strength;
        samples->m_selectedIndex = a.Index;
        const int before = GetPostShaderBuildCount();
        options.ApplySettings(false);
        EXPECT_EQ(a.Builds, GetPostShaderBuildCount() - before) << a.Strength << " " << a.Index;
        // One side is a std::string, so this compares the texts and not the pointers.
        EXPECT_EQ(a.StrengthMacro, MacrosOf(fogSet)["ShadowStrength"]);
        EXPECT_EQ(a.SamplesMacro, MacrosOf(fogSet)["Nof_RAY_SAMPLES"]);
    }
    GetPostEffectSystem()->VolumetricFogShadowsShader = fogKept;

    // An entry that names no sample count is reported and keeps the count the chain had.
    wcscpy(samples->m_keyNames[3]->Text, L"OPT_V_FOG_SHADOW_SAMPLE99");
    samples->m_selectedIndex = 3;
    {
        // The inner block ends the capture's life right after this one read.
        LogCapture log;
        ReadPostEffectOptions();
        EXPECT_TRUE(log.Contains("OPT_V_FOG_SHADOW_SAMPLE99")) << log.Text();
    }
    // 64 is the count from the last applied row, which selected this same entry before it was
    // renamed.
    EXPECT_EQ(post.FogShadowSamples, 64);

    options.ReleaseOptions();
    // Writes the saved copy back through the reference, so later tests find the system's options
    // as they were.
    post = saved;
}
