/*
 * Turns the player's graphics options into shader macros, compiles the post-effect shaders with
 * them and fills the shared post-effect system with the results. The work runs in three layers:
 * Fill functions edit a macro set, Build functions keep that set and the shader number in function
 * statics, and CompileOrReload decides between a first compile, a reload and doing nothing.
 * InitPostEffects reads the options before it calls the builders, because their arguments come
 * from those options. PrecompilePostEffectShaders runs some of the same Fill functions on
 * temporary sets, so a macro changed in one of them reaches both paths. Later option changes go
 * through RefreshFogShadowShader and SetSkyShaderOptions, which store the returned number again.
 */
#include "QE_PostEffectShaders.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ApplySettings.h"
#include "QE_Options.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>
#include <functional>

namespace {

// Counts the first compiles and reloads made through CompileOrReload. Shaders created by
// CompileDataShader or by a direct CreateShaderFromFile call are not included.
int32_t BuildCount = 0;

// "%s\Shaders\<name>" with the engine data folder.
void DataShaderPath(const wChar* name, wChar* path, int capacity)
{
    _snwprintf(path, (size_t)capacity - 1, L"%s\\Shaders\\%s", QEngine->DataFolder, name);
    // _snwprintf writes no terminator when the text fills the space it is given, so the last
    // element is set by hand. An overlong path is cut short.
    path[capacity - 1] = 0;
}

// Creates a shader on each call and remembers nothing, unlike CompileOrReload. A null set means
// the global macros.
int32_t CompileDataShader(const wChar* name, int32_t vertexType, ShaderMacroSet* set)
{
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(name, path, SHADER_PATH_CAPACITY);
    return CreateShaderFromFile(path, vertexType, 0, set ? set : GetGlobalShaderMacros());
}

// The common builder step: first call compiles, a changed input recompiles in place.
int32_t CompileOrReload(int32_t& number, bool changed, const wChar* path, int32_t vertexType, ShaderMacroSet* set)
{
    // The number belongs to the calling builder, whose static starts at -1, so the sign test must
    // come before GetShader. A shader that is no longer in use is created anew and may get another
    // number, which is why callers store the result each time. The changed flag does not matter
    // here, since the compile takes the set as it now stands.
    if (number < 0 || !GetShader(number)->InUse) {
        number = CreateShaderFromFile(path, vertexType, 0, set);
        BuildCount++;
    } else if (changed) {
        // ReloadShader receives only the number, so the edited macros have to be put into the
        // set's array before it runs. The path and vertex type are not used on this branch, and
        // the number stays the same.
        BuildShaderMacroArray(set);
        ReloadShader(number);
        BuildCount++;
    }
    return number;
}

// Removing first keeps one entry per name when a builder fills the same set again.
void SetMacro(ShaderMacroSet* set, const char* name, const char* definition)
{
    RemoveShaderMacro(set, name);
    AddShaderMacro(set, name, definition);
}

bool CheckOptionValue(const wChar* key, bool standard)
{
    const OptionCheck* check = QEngine->Options.FindCheckOption(key);
    return check ? check->GetValue() : standard;
}

// A negative index counts as no selection and gives the standard value, just as a missing option
// does.
int32_t ChoiceOptionValue(const wChar* key, int32_t standard)
{
    const OptionChoice* choice = QEngine->Options.FindChoiceOption(key);
    return choice && choice->m_selectedIndex >= 0 ? choice->m_selectedIndex : standard;
}

// The slider's value times scale (the brightness slider's 0..100 is 0..1 here).
float SliderOptionValue(const wChar* key, float scale, float standard)
{
    const OptionSlider* slider = QEngine->Options.FindSliderOption(key);
    // The standard value is returned unscaled, so it must already be in the caller's unit. A
    // missing brightness slider with a stored 0.5 therefore stays 0.5 however often the options
    // are read.
    return slider ? slider->m_value * scale : standard;
}

float ClampRange(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

} // namespace

int32_t GetPostShaderBuildCount()
{
    return BuildCount;
}

// ---------------------------------------------------------------------------------
// Macro edits

void FillFinalColorMacros(ShaderMacroSet* set, bool colorCorrection)
{
    // The macro works by being present or absent, so switching the option off removes it instead
    // of defining it as 0.
    if (!colorCorrection) {
        RemoveShaderMacro(set, "_useColorCorrection");
        return;
    }
    for (uint32_t i = 0; i < set->Macros.ElementNum(); i++) {
        if (strcmp(set->Macros[i]->Name, "_useColorCorrection") == 0) {
            // The set outlives the call, so a macro left by an earlier fill is kept as it is and
            // no duplicate is added.
            return;
        }
    }
    AddShaderMacro(set, "_useColorCorrection", "1");
}

void FillDrawToBackBufferMacros(ShaderMacroSet* set, int32_t colorblindMode)
{
    // Modes outside 0 to 3 become 0. This also keeps the value to one character, so mode 2 gives
    // the string "2".
    const int32_t mode = colorblindMode >= 0 && colorblindMode <= 3 ? colorblindMode : 0;
    const char digit[2] = { (char)('0' + mode), 0 };
    for (uint32_t i = 0; i < set->Macros.ElementNum(); i++) {
        if (strcmp(set->Macros[i]->Name, "_ColorblindMode") == 0) {
            // An existing entry is edited in place and the set is marked as changed by hand. Only
            // a set without the macro reaches the add below.
            SetShaderMacroDefinition(set->Macros[i], digit);
            set->Changed = 1;
            return;
        }
    }
    AddShaderMacro(set, "_ColorblindMode", digit);
}

void FillBlurMipmapMacros(ShaderMacroSet* set)
{
    // The other two quality names are cleared so that _BlurQuality3 is the only one of the three
    // defined. Its definition is empty, so what counts is that it exists.
    RemoveShaderMacro(set, "_BlurQuality1");
    RemoveShaderMacro(set, "_BlurQuality2");
    SetMacro(set, "_BlurQuality3", "");
}

// Writes the numbers as text with fixed decimals: a strength of 0.5 becomes "0.50", a threshold of
// 20 becomes "20.0000", and a negative sample count becomes "0".
void FillVolumetricFogShadowsMacros(ShaderMacroSet* set, float strength, int32_t samples, float threshold)
{
    char text[32];
    snprintf(text, sizeof(text), "%.2f", strength);
    SetMacro(set, "ShadowStrength", text);
    snprintf(text, sizeof(text), "%d", samples < 0 ? 0 : samples);
    SetMacro(set, "Nof_RAY_SAMPLES", text);
    snprintf(text, sizeof(text), "%.4f", threshold);
    SetMacro(set, "zDiffTreshold", text);
}

void FillChromaticAberrationMacros(ShaderMacroSet* set, int32_t lensBlur, int32_t chromaticAberration, int32_t fxaa)
{
    // All three names are removed first, so an effect that has been switched off leaves no macro
    // behind from the previous fill.
    RemoveShaderMacro(set, "_useFXAA");
    RemoveShaderMacro(set, "_useMipBlur");
    RemoveShaderMacro(set, "ChromAberr_Enabled");
    // FXAA is a level and any positive value enables it, while the two options below are compared
    // with exactly 1.
    if (fxaa > 0) {
        AddShaderMacro(set, "_useFXAA", "true");
    }
    if (lensBlur == 1) {
        AddShaderMacro(set, "_useMipBlur", "true");
    }
    if (chromaticAberration == 1) {
        AddShaderMacro(set, "ChromAberr_Enabled", "true");
    }
}

void FillFxaaMacros(ShaderMacroSet* set, int32_t fxaa)
{
    static const char* const managed[] = { "_useFXAA", "FXAA_PC", "FXAA_HLSL_5", "FXAA_GREEN_AS_LUMA",
                                           "FXAA_QUALITY__PRESET", "_FXAA_Quality_LOW", "_FXAA_Quality_MEDIUM",
                                           "_FXAA_Quality_HIGH", "_FXAA_Quality_ULTRA" };
    // The quality macro's name changes with the level, so every possible name is removed first.
    // Otherwise going from level 8 to level 4 would leave both the ULTRA and the HIGH macro
    // defined.
    for (const char* name : managed) {
        RemoveShaderMacro(set, name);
    }
    if (fxaa > 0) {
        AddShaderMacro(set, "_useFXAA", "true");
    }
    AddShaderMacro(set, "FXAA_PC", "1");
    AddShaderMacro(set, "FXAA_HLSL_5", "1");
    AddShaderMacro(set, "FXAA_GREEN_AS_LUMA", "0");
    // With FXAA off, a preset and a quality name are still defined, and only _useFXAA is left out.
    if (fxaa <= 0) {
        AddShaderMacro(set, "FXAA_QUALITY__PRESET", "12");
        AddShaderMacro(set, "_FXAA_Quality_LOW", "1");
        return;
    }
    struct Preset { int32_t Value; const char* Number; const char* Quality; };
    static const Preset presets[] = {
        { 1, "12", "_FXAA_Quality_MEDIUM" }, { 2, "15", "_FXAA_Quality_MEDIUM" }, { 4, "20", "_FXAA_Quality_HIGH" },
        { 8, "23", "_FXAA_Quality_ULTRA" },  { 16, "27", "_FXAA_Quality_ULTRA" }, { 32, "39", "_FXAA_Quality_ULTRA" },
    };
    // These stand for positive levels that are not in the table: level 3 keeps preset "12" with
    // the HIGH name. Level 8 matches a row and gives preset "23" with ULTRA.
    const char* number = "12";
    const char* quality = "_FXAA_Quality_HIGH";
    for (const Preset& preset : presets) {
        if (preset.Value == fxaa) {
            number = preset.Number;
            quality = preset.Quality;
        }
    }
    AddShaderMacro(set, "FXAA_QUALITY__PRESET", number);
    AddShaderMacro(set, quality, "1");
}

void FillSkyMacros(ShaderMacroSet* set, const char* randOffset, const char* divSize, const char* nebulaTransparency,
                   bool nebula)
{
    static const char* const managed[] = { "HIGH_QUALITY_STARS", "RENDER_NEBULA", "starTreshold",
                                           "nebulaTransparency", "divSize", "randOffset" };
    // RENDER_NEBULA is added only on request, so it has to be cleared here or it would survive
    // after nebulae are turned off. Removing the others prevents duplicates when the set is filled
    // again.
    for (const char* name : managed) {
        RemoveShaderMacro(set, name);
    }
    AddShaderMacro(set, "nebulaTransparency", nebulaTransparency);
    AddShaderMacro(set, "randOffset", randOffset);
    AddShaderMacro(set, "divSize", divSize);
    if (nebula) {
        AddShaderMacro(set, "RENDER_NEBULA", "1");
    }
    AddShaderMacro(set, "HIGH_QUALITY_STARS", "1");
}

// The order must match FillBlurMacros, where even indices are horizontal and odd ones vertical. An
// index outside 0 to 5 gives an empty name.
const wChar* BlurMacroSetName(int32_t index)
{
    static const wChar* const names[6] = { L"BlurHorizontalS", L"BlurVerticalS", L"BlurHorizontalN",
                                           L"BlurVerticalN", L"BlurHorizontalB", L"BlurVerticalB" };
    return index >= 0 && index < 6 ? names[index] : L"";
}

void FillBlurMacros(ShaderMacroSet* set, int32_t index)
{
    static const char* const samples[6] = { "5", "3", "7", "5", "9", "7" };
    // An index outside the table leaves the set untouched.
    if (index < 0 || index >= 6) {
        return;
    }
    // Index 2 gives HORIZONTAL_BLUR with 7 samples and index 3 gives VERTICAL_BLUR with 5. The
    // opposite direction is not removed, so a set should keep the same index for its whole life.
    SetMacro(set, (index % 2) == 0 ? "HORIZONTAL_BLUR" : "VERTICAL_BLUR", "");
    SetMacro(set, "NOF_SAMPLES", samples[index]);
}

// ---------------------------------------------------------------------------------
// Builders

int32_t BuildFinalColorShader(bool colorCorrection)
{
    // The set, the shader number and the last input live across calls. A null set marks the first
    // call, and the other option-driven builders below follow the same pattern.
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    static bool previous = false;
    const bool first = set == nullptr;
    if (first) {
        set = CreateShaderMacroSet(L"FinalColorMacros");
        // The set is also published through a global pointer, so code outside this function can
        // reach the same object.
        ColorCorrectionMacroSet = set;
    }
    FillFinalColorMacros(set, colorCorrection);
    // The first call never counts as a change, because CompileOrReload compiles then anyway while
    // the number is still -1.
    const bool changed = !first && previous != colorCorrection;
    previous = colorCorrection;
    return CompileOrReload(number, changed, L"Data\\Shaders\\FinalColor.fx", VD_XYZUV, set);
}

int32_t BuildDrawToBackBufferShader(int32_t colorblindMode)
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    static int32_t previous = 0;
    // The mode is limited before it is compared, so going from 0 to an invalid value such as 7 is
    // no change and causes no reload.
    const int32_t mode = colorblindMode >= 0 && colorblindMode <= 3 ? colorblindMode : 0;
    const bool first = set == nullptr;
    if (first) {
        set = CreateShaderMacroSet(L"DrawToBackBufferMacros");
        ColorblindMacroSet = set;
    }
    FillDrawToBackBufferMacros(set, mode);
    const bool changed = !first && previous != mode;
    previous = mode;
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"DrawToBackBuffer.fx", path, SHADER_PATH_CAPACITY);
    return CompileOrReload(number, changed, path, VD_XYZUV, set);
}

int32_t BuildBlurMipmapShader()
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    if (!set) {
        set = CreateShaderMacroSet(L"BlurShaderMipmaps");
    }
    FillBlurMipmapMacros(set);
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"BlurShaderMipmap.fx", path, SHADER_PATH_CAPACITY);
    // The macros here are constant, so changed is always false. Later calls just return the number
    // unless the shader has gone out of use.
    return CompileOrReload(number, false, path, VD_XYZUV, set);
}

int32_t BuildVolumetricFogShadowsShader(float strength, int32_t samples, float threshold)
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    static float previousStrength = 0.0f;
    static int32_t previousSamples = 0;
    static float previousThreshold = 0.0f;
    const bool first = set == nullptr;
    if (first) {
        set = CreateShaderMacroSet(L"VolumetricFogShadows");
    }
    // The count is limited before the comparison, so different negative values all count as 0 and
    // cause no rebuild.
    const int32_t count = samples < 0 ? 0 : samples;
    // Small slider movements are ignored to avoid a compile for each one: strength must move by
    // more than 0.02 and the threshold by more than 0.002. Any change in the sample count
    // rebuilds.
    const bool changed = !first && (count != previousSamples || fabsf(strength - previousStrength) > 0.02f ||
                                    fabsf(threshold - previousThreshold) > 0.002f);
    // The remembered values move only together with a build, so small steps add up. Starting from
    // a strength of 0.50, a step to 0.51 is ignored, but the next one to 0.53 is 0.03 away from
    // the remembered 0.50 and triggers the reload.
    if (first || changed) {
        previousStrength = strength;
        previousSamples = count;
        previousThreshold = threshold;
    }
    // The remembered values are used here, not the arguments, so the macro set keeps describing
    // the shader that was last compiled even when a small movement was ignored.
    FillVolumetricFogShadowsMacros(set, previousStrength, previousSamples, previousThreshold);
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"PreFinalVFS.fx", path, SHADER_PATH_CAPACITY);
    return CompileOrReload(number, changed, path, VD_XYZUV, set);
}

int32_t BuildChromaticAberrationShader(int32_t lensBlur, int32_t chromaticAberration, int32_t fxaa)
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    static int32_t previous[3] = { 0, 0, 0 };
    const bool first = set == nullptr;
    if (first) {
        set = CreateShaderMacroSet(L"8BitNoiseChromaticAberration");
    }
    FillChromaticAberrationMacros(set, lensBlur, chromaticAberration, fxaa);
    // A change in any of the three inputs reloads the shader, since each one controls a macro of
    // its own.
    const bool changed = !first && (previous[0] != lensBlur || previous[1] != chromaticAberration || previous[2] != fxaa);
    previous[0] = lensBlur;
    previous[1] = chromaticAberration;
    previous[2] = fxaa;
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"8BitNoiseChromaticAberration.fx", path, SHADER_PATH_CAPACITY);
    return CompileOrReload(number, changed, path, VD_XYZUV, set);
}

int32_t BuildFxaaShader(int32_t fxaa)
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    static int32_t previous = 0;
    const bool first = set == nullptr;
    if (first) {
        set = CreateShaderMacroSet(L"FXAAMacros");
    }
    FillFxaaMacros(set, fxaa);
    const bool changed = !first && previous != fxaa;
    previous = fxaa;
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"AntiAliasing\\fxaa.fx", path, SHADER_PATH_CAPACITY);
    return CompileOrReload(number, changed, path, VD_XYZUV, set);
}

// Unlike the other builders, this one does not compare its inputs. The caller passes changed,
// which SetSkyShaderOptions works out from the previous texts. It also uses the vertex type
// VD_XYZNTUV instead of VD_XYZUV.
int32_t BuildSkyShader(const char* randOffset, const char* divSize, const char* nebulaTransparency, bool nebula,
                       bool changed)
{
    static ShaderMacroSet* set = nullptr;
    static int32_t number = -1;
    if (!set) {
        set = CreateShaderMacroSet(L"SkyShader");
    }
    FillSkyMacros(set, randOffset, divSize, nebulaTransparency, nebula);
    wChar path[SHADER_PATH_CAPACITY];
    DataShaderPath(L"qdl_sky.fx", path, SHADER_PATH_CAPACITY);
    return CompileOrReload(number, changed, path, VD_XYZNTUV, set);
}

// Interpolates the exponent, not the result, so equal steps of t multiply the value by equal
// factors. With a = -3 and b = 2, t = 0 gives 0.125, t = 0.6 gives 1 and t = 1 gives 4.
float SkyExponent(float t, float a, float b)
{
    return powf(2.0f, (1.0f - t) * a + t * b);
}

// Converts the three sky sliders into the strings that FillSkyMacros puts into the shader. Inputs
// outside 0 to 1 are limited first.
SkyShaderTexts ComputeSkyShaderTexts(float starsDensity, float starsSize, float nebulaDensity)
{
    SkyShaderTexts texts = {};
    const float a = ClampRange(starsDensity, 0.0f, 1.0f);
    const float b = ClampRange(starsSize, 0.0f, 1.0f);
    // The nebula density is inverted, so a denser setting gives a smaller e and with it a smaller
    // transparency value.
    const float e = ClampRange(1.0f - nebulaDensity, 0.0f, 1.0f);
    const float f = SkyExponent(e, -3.0f, 2.0f);
    const float g = logf(f) / 0.30102998f;
    // Rounds to the nearest whole number with halves going away from zero. The negative branch
    // mirrors the positive one, so -1.5 becomes -2 just as 1.5 becomes 2.
    const float p = g < 0.0f ? -floorf(-g + 0.5f) : floorf(g + 0.5f);
    // The whole exponent makes h a power of two, and the limits, 1/16 and 8, are powers of two as
    // well.
    const float h = ClampRange(powf(2.0f, p), 0.0625f, 8.0f);
    const float randOffset = (1.0f - a) * 0.493f + a * 0.52f;
    // The scale runs downwards: a star size of 0 gives 1000, 0.5 gives 750 and 1 gives 500. The
    // offset above runs upwards, from 0.493 to 0.52.
    const float divSize = (1.0f - b) * 1000.0f + b * 500.0f;
    snprintf(texts.RandOffset, sizeof(texts.RandOffset), "%.4f", randOffset);
    snprintf(texts.DivSize, sizeof(texts.DivSize), "%.4f", divSize);
    if (h >= 1.0f) {
        snprintf(texts.NebulaTransparency, sizeof(texts.NebulaTransparency), "%.4f", h);
    } else {
        // Values below 1 are written as a fraction in shader source form. Because h is a power of
        // two, 1/h is whole: 0.25 becomes "(1.0f / 4.0f)". The added 0.5 keeps the integer cast
        // from dropping to the number below.
        snprintf(texts.NebulaTransparency, sizeof(texts.NebulaTransparency), "(1.0f / %d.0f)", (int)(1.0f / h + 0.5f));
    }
    // Keeps the value from before rounding, which SetSkyShaderOptions compares to notice a change
    // in nebula density.
    texts.Exponent = f;
    return texts;
}

int32_t SetSkyShaderOptions(float starsDensity, float starsSize, float nebulaDensity, bool nebula)
{
    static bool called = false;
    static SkyShaderTexts previous = {};
    static bool previousNebula = false;
    const SkyShaderTexts texts = ComputeSkyShaderTexts(starsDensity, starsSize, nebulaDensity);
    // The offset and size are compared as text, so a slider movement that disappears in the four
    // decimals causes no reload. Nebula density is compared through the unrounded exponent, so it
    // counts as changed even when its rounded text stays the same.
    const bool changed = called && (strcmp(texts.RandOffset, previous.RandOffset) != 0 ||
                                    strcmp(texts.DivSize, previous.DivSize) != 0 ||
                                    texts.Exponent != previous.Exponent || nebula != previousNebula);
    called = true;
    previous = texts;
    previousNebula = nebula;
    const int32_t number = BuildSkyShader(texts.RandOffset, texts.DivSize, texts.NebulaTransparency, nebula, changed);
    // The number is stored here as well as returned, so callers such as InitPostEffects can ignore
    // the result.
    GetPostEffectSystem()->SkyShader = number;
    return number;
}

// ---------------------------------------------------------------------------------
// Initialisation

void ReadPostEffectOptions()
{
    // Each read passes the current value as its standard, so an option that is not found leaves
    // the field as it was. The function can therefore be called again to pick up new settings.
    PostEffectOptions& options = GetPostEffectSystem()->Options;
    options.ColorCorrection = CheckOptionValue(L"CHC_COLOR_CORRECTION", options.ColorCorrection != 0);
    options.ColorblindMode = ChoiceOptionValue(L"CHC_COLORBLIND_MODE", options.ColorblindMode);
    options.LensBlur = CheckOptionValue(L"CHC_LENSBLUR", options.LensBlur != 0);
    options.ChromaticAberration = CheckOptionValue(L"CHC_CHROMATIC_ABERRATION", options.ChromaticAberration != 0);
    options.DepthOfField = CheckOptionValue(L"CHC_DEPTH_OF_FIELD", options.DepthOfField != 0);
    options.AtmosphericEffects = CheckOptionValue(L"CHC_ATMOSPHERIC_EFFECTS", options.AtmosphericEffects != 0);
    options.Fog = CheckOptionValue(L"CHC_FOG", options.Fog != 0);
    options.Ssao = CheckOptionValue(L"CHC_SSAO", options.Ssao != 0);
    options.SkyNebulae = CheckOptionValue(L"CHC_SKYBOYNEBULAE_RENDER", options.SkyNebulae != 0);
    options.FogShadowSamples = VolumetricFogShadowSampleCount(
        QEngine->Options.FindChoiceOption(L"CHO_VOLUMETRIC_FOG_SHADOW_SAMP"), options.FogShadowSamples);
    // The sliders the options hold; one the options lack keeps its standard value.
    options.Brightness = SliderOptionValue(L"SLD_BRIGHTNES", 0.01f, options.Brightness);
    options.SsaoMapScale = SliderOptionValue(L"SLD_SSAO_MAP_SCALE", 1.0f, options.SsaoMapScale);
    options.SsaoDepthFarPlane = SliderOptionValue(L"SLD_SSAO_DEPTH_FAR_PLANE", 1.0f, options.SsaoDepthFarPlane);
    options.SunBrightness = SliderOptionValue(L"SLD_SUN_BRIGHTNESS", 1.0f, options.SunBrightness);
    options.ShadowStrength = SliderOptionValue(L"SLD_SHADOW_STRENGTH", 1.0f, options.ShadowStrength);
    options.ShadowStrengthPollux = SliderOptionValue(L"SLD_SHADOW_STRENGTH_POLLUX", 1.0f, options.ShadowStrengthPollux);
    options.ShadowStrengthCastor = SliderOptionValue(L"SLD_SHADOW_STRENGTH_CASTOR", 1.0f, options.ShadowStrengthCastor);
    options.StarsDensity = SliderOptionValue(L"SLD_STARS_DENSITY", 1.0f, options.StarsDensity);
    options.StarsSize = SliderOptionValue(L"SLD_STARS_SIZE", 1.0f, options.StarsSize);
    options.NebulaDensity = SliderOptionValue(L"SLD_NEBULA_DENSITY", 1.0f, options.NebulaDensity);
    // The option system always sets FXAA to 8.
    options.Fxaa = 8;
}

// The fog-shadow shader has its strength and sample count as macros: new options need a
// new compile (the builder compiles only when they moved). Before the chain made it,
// there is nothing to rebuild.
void RefreshFogShadowShader()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    if (system->VolumetricFogShadowsShader < 0) {
        return;
    }
    // The threshold must be the same 20.0f that InitPostEffects passes, because a different one
    // would count as a change and force a reload. The result is stored again since a shader no
    // longer in use gets created anew.
    system->VolumetricFogShadowsShader =
        BuildVolumetricFogShadowsShader(system->Options.ShadowStrength, system->Options.FogShadowSamples, 20.0f);
}

ColorCorrectionLevels::ColorCorrectionLevels()
{
    memset(Path, 0, sizeof(Path));
    copywchar(L"Data\\Ambients\\ColorCorrection\\Default.alv", 260, Path);
}

static void CreateColorCorrectionRecord(CPostEffectSystem* system)
{
    // The system owns this record. Deleting the old one first lets the function run again without
    // a leak, and on the first run a null pointer makes the delete do nothing.
    delete system->ColorCorrection;
    ColorCorrectionLevels* levels = new ColorCorrectionLevels;
    system->ColorCorrection = levels;
    LogMessage(L"CC Gamma: %f %f %f", levels->Gamma[0], levels->Gamma[1], levels->Gamma[2]);
}

void CreatePostQuadAndBuffers();
void CreatePostChains();

/*
================
PrecompilePostEffectShaders

The files InitPostEffects creates with the global macros (as they will stand: given), or
with a set that holds the global macros and fills known now, asked for ahead. The builders whose
macros follow the options compile at their creation. The effect table's files follow once
the field database is loaded.
================
*/
void PrecompilePostEffectTableShaders(ShaderMacroSet* globalMacros)
{
    std::vector<const wChar*> list;
    for (int32_t row = 0; row < GetBaseRowCount(POST_EFFECT_SHADER_TABLE); row++) {
        // Field 2 holds the shader file, the same field InitPostEffects reads when it creates the
        // effect shaders.
        list.push_back(QueryFieldString(POST_EFFECT_SHADER_TABLE, row, 2));
    }
    PrecompileShaderFiles(list.data(), (int32_t)list.size(), globalMacros, false);
}

void PrecompilePostEffectShaders(ShaderMacroSet* globalMacros)
{
    const bool launcher = QEngine->ApplicationKind == APPLICATION_LAUNCHER;
    std::vector<std::wstring> paths;
    auto dataPath = [&paths](const wChar* name) {
        wChar path[SHADER_PATH_CAPACITY];
        DataShaderPath(name, path, SHADER_PATH_CAPACITY);
        // The vector stores a copy as a string of its own, because the path buffer ends with each
        // call of the lambda.
        paths.push_back(path);
    };
    paths.push_back(L"Data\\Shaders\\FinalColorDepthOnly.fx");
    dataPath(L"GUIFinalColor.fx");
    dataPath(L"GUIBlurredBackground.fx");
    dataPath(L"qdl_pause_shader.fx");
    // InitPostEffects creates the sun-glow shader only outside the launcher, so the request is
    // left out under the same condition.
    if (!launcher) {
        dataPath(L"PreFinalSunGlow.fx");       // its set adds nothing to the global macros
    }
    dataPath(L"GenerateMipMapsForGlow.fx");    // nor does this one's
    dataPath(L"DrawToBackBuffer_Overdraw.fx");
    dataPath(L"DrawToBackBuffer_LightGrid.fx");
    dataPath(L"FinalColorOculusRiftLensCorrection.fx");
    std::vector<const wChar*> list;
    // The pointers are taken only after the last path has been added. A growing vector moves its
    // strings, which would leave earlier c_str pointers dangling.
    for (const std::wstring& path : paths) {
        list.push_back(path.c_str());
    }
    PrecompileShaderFiles(list.data(), (int32_t)list.size(), globalMacros, false);
    // The launcher still builds the final colour, blur mip-map and back-buffer shaders in
    // InitPostEffects, but they are compiled there instead of being requested ahead.
    if (launcher) {
        return;
    }
    // The final colour, the blur mip-map and the back-buffer copy with the sets their
    // builders make from the options as InitPostEffects will read them.
    const PostEffectOptions& options = GetPostEffectSystem()->Options;
    // Copies the global macros into a temporary set and lets the fill edit it, so the caller's
    // global set stays unchanged. One file is requested per call because each has different
    // macros.
    const auto precompileWith = [globalMacros](const wChar* path, const std::function<void(ShaderMacroSet*)>& fill) {
        ShaderMacroSet set;
        for (uint32_t m = 0; m < globalMacros->Macros.ElementNum(); m++) {
            AddShaderMacro(&set, globalMacros->Macros[m]->Name, globalMacros->Macros[m]->Definition);
        }
        fill(&set);
        const wChar* one[1] = { path };
        PrecompileShaderFiles(one, 1, &set, false);
    };
    // Read with the same key and fallback as in ReadPostEffectOptions, so the macros requested
    // here agree with those InitPostEffects will build, provided the options do not change in
    // between.
    const bool colorCorrection = CheckOptionValue(L"CHC_COLOR_CORRECTION", options.ColorCorrection != 0);
    precompileWith(L"Data\\Shaders\\FinalColor.fx",
                   [colorCorrection](ShaderMacroSet* set) { FillFinalColorMacros(set, colorCorrection); });
    wChar mipmapPath[SHADER_PATH_CAPACITY];
    DataShaderPath(L"BlurShaderMipmap.fx", mipmapPath, SHADER_PATH_CAPACITY);
    precompileWith(mipmapPath, [](ShaderMacroSet* set) { FillBlurMipmapMacros(set); });
    const int32_t colorblindMode = ChoiceOptionValue(L"CHC_COLORBLIND_MODE", options.ColorblindMode);
    wChar backBufferPath[SHADER_PATH_CAPACITY];
    DataShaderPath(L"DrawToBackBuffer.fx", backBufferPath, SHADER_PATH_CAPACITY);
    precompileWith(backBufferPath,
                   [colorblindMode](ShaderMacroSet* set) { FillDrawToBackBufferMacros(set, colorblindMode); });
    // The six blur files: sets built as InitPostEffects builds its named ones.
    wChar blurPath[SHADER_PATH_CAPACITY];
    DataShaderPath(L"BlurShader.fx", blurPath, SHADER_PATH_CAPACITY);
    const wChar* blurList[1] = { blurPath };
    // All six requests name the same file and differ only in direction and sample count, so each
    // needs a set of its own.
    for (int32_t i = 0; i < 6; i++) {
        ShaderMacroSet set;
        for (uint32_t m = 0; m < globalMacros->Macros.ElementNum(); m++) {
            AddShaderMacro(&set, globalMacros->Macros[m]->Name, globalMacros->Macros[m]->Definition);
        }
        FillBlurMacros(&set, i);
        PrecompileShaderFiles(blurList, 1, &set, false);
    }
}

/*
================
InitPostEffects

Every shader, target, buffer and texture of the post chain and the effect table. The
launcher makes no blur, sun-glow or effect resources and reads no effect file.
================
*/
int32_t InitPostEffects()
{
    CPostEffectSystem* system = GetPostEffectSystem();
    const bool launcher = QEngine->ApplicationKind == APPLICATION_LAUNCHER;
    LogMessage(L"InitPostEffects");
    // This has to come before the builders, which take their arguments from the options filled
    // here.
    ReadPostEffectOptions();
    const PostEffectOptions& options = system->Options;
    SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
    for (float& tint : system->EditorTint) {
        tint = 0.0f;
    }
    system->RunFactor = 1.0f;

    system->FinalColorShader = BuildFinalColorShader(options.ColorCorrection != 0);
    system->FinalColorDepthOnlyShader = CreateShaderFromFile(L"Data\\Shaders\\FinalColorDepthOnly.fx", VD_XYZUV, 0,
                                                             GetGlobalShaderMacros());
    system->GuiFinalColorShader = CompileDataShader(L"GUIFinalColor.fx", VD_XYZUV, nullptr);
    system->GuiBlurredBackgroundShader = CompileDataShader(L"GUIBlurredBackground.fx", VD_XYZUV, nullptr);
    system->PauseShader = CompileDataShader(L"qdl_pause_shader.fx", VD_XYZUV, nullptr);
    system->VolumetricFogShadowsShader = BuildVolumetricFogShadowsShader(options.ShadowStrength,
                                                                         options.FogShadowSamples, 20.0f);
    if (!launcher) {
        static ShaderMacroSet* sunGlowSet = nullptr;
        // The set is static and created only once, so another initialisation reuses it instead of
        // creating a second set under the same name. The blur and glow sets below work the same
        // way.
        if (!sunGlowSet) {
            sunGlowSet = CreateShaderMacroSet(L"PreFinalSunGlow");
        }
        system->PreFinalSunGlowShader = CompileDataShader(L"PreFinalSunGlow.fx", VD_XYZUV, sunGlowSet);
        static ShaderMacroSet* blurSets[6] = {};
        for (int32_t i = 0; i < 6; i++) {
            if (!blurSets[i]) {
                blurSets[i] = CreateShaderMacroSet(BlurMacroSetName(i));
                // The fill belongs to the creation of the set: the index never changes for a given
                // slot, so the macros stay valid on later runs.
                FillBlurMacros(blurSets[i], i);
            }
            system->BlurShaders[i] = CompileDataShader(L"BlurShader.fx", VD_XYZUV, blurSets[i]);
        }
    }
    system->BlurMipmapShader = BuildBlurMipmapShader();
    CreatePostChains();
    static ShaderMacroSet* glowSet = nullptr;
    if (!glowSet) {
        glowSet = CreateShaderMacroSet(L"GenerateMipMapsForGlow");
    }
    system->GlowMipShader = CompileDataShader(L"GenerateMipMapsForGlow.fx", VD_XYZUV, glowSet);
    system->DrawToBackBufferShader = BuildDrawToBackBufferShader(options.ColorblindMode);
    system->OverdrawShader = CompileDataShader(L"DrawToBackBuffer_Overdraw.fx", VD_XYZUV, nullptr);
    system->LightGridShader = CompileDataShader(L"DrawToBackBuffer_LightGrid.fx", VD_XYZUV, nullptr);
    system->LensCorrectionShader = CompileDataShader(L"FinalColorOculusRiftLensCorrection.fx", VD_XYZUV, nullptr);

    for (int32_t row = 0; row < GetBaseRowCount(POST_EFFECT_SHADER_TABLE); row++) {
        const int32_t number = CreateShaderFromFile(QueryFieldString(POST_EFFECT_SHADER_TABLE, row, 2), VD_XYZUV, 0,
                                                    GetGlobalShaderMacros());
        // One number is appended per row in table order, so in a list that started empty the
        // position of a shader equals its table row.
        system->EffectShaders.AddValue(number);
    }

    system->ChromaticAberrationShader = BuildChromaticAberrationShader(options.LensBlur, options.ChromaticAberration,
                                                                       options.Fxaa);
    system->FxaaShader = BuildFxaaShader(options.Fxaa);
    SetSkyShaderOptions(options.StarsDensity, options.StarsSize, options.NebulaDensity, options.SkyNebulae != 0);

    CreatePostEffectRenderTargets();
    CreatePostQuadAndBuffers();
    system->AmbientOcclusionOn = QEngine->AmbientOcclusionOn;
    CreateColorCorrectionRecord(system);

    wChar path[260];
    _snwprintf(path, 259, L"%s\\Textures\\Effects\\noise512.dds", QEngine->DataFolder);
    path[259] = 0;
    system->NoiseTexture = LoadTextureAsync(path, 0);
    // No second terminator is needed. At most 259 characters are written, at positions 0 to 258,
    // so the zero set at position 259 above is still there.
    _snwprintf(path, 259, L"%s\\Textures\\Effects\\noisep1024.dds", QEngine->DataFolder);
    system->NoiseLargeTexture = LoadTextureAsync(path, 0);
    system->EffectClock = 0.0f;

    if (!launcher) {
        for (int32_t row = 0; row < GetBaseRowCount(POST_EFFECT_TEXTURE_TABLE); row++) {
            // Textures are appended in row order like the shaders, and the graphs below follow the
            // same rule. In the launcher nothing is added to either list here.
            system->EffectTextures.AddValue(LoadTextureAsync(QueryFieldString(POST_EFFECT_TEXTURE_TABLE, row, 2), 0));
        }
        for (int32_t row = 0; row < GetBaseRowCount(POST_EFFECT_GRAPH_TABLE); row++) {
            CGraph* graph = system->EffectGraphs.AddNew();
            graph->Load(QueryFieldString(POST_EFFECT_GRAPH_TABLE, row, 2));
        }
        LoadPostProcessingEffectsPredefinition();
    }
    // The result is 0 on every path, so it tells the caller nothing about whether a shader or
    // texture could be created.
    return 0;
}
