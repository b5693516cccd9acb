#pragma once
// The post-effect initialisation and the shaders of the post chain and the sky: quality
// options become macros of named macro sets, so that one shader file yields the variant
// the options ask for. Each builder keeps its set, its shader number and the values of
// its previous call, and recompiles only when those change.

#include "QE_Types.h"

#include <cstdint>

struct ShaderMacroSet;

// Starts compiling the files InitPostEffects will create with macros known now; the
// global macros as they will stand are given.
void    PrecompilePostEffectShaders(ShaderMacroSet* globalMacros);
void    PrecompilePostEffectTableShaders(ShaderMacroSet* globalMacros);   // the effect table's files
int32_t InitPostEffects();                     // 0

// Builders: each answers its shader number.
int32_t BuildFinalColorShader(bool colorCorrection);
int32_t BuildDrawToBackBufferShader(int32_t colorblindMode);
int32_t BuildBlurMipmapShader();
int32_t BuildVolumetricFogShadowsShader(float strength, int32_t samples, float threshold);
int32_t BuildChromaticAberrationShader(int32_t lensBlur, int32_t chromaticAberration, int32_t fxaa);
int32_t BuildFxaaShader(int32_t fxaa);
int32_t BuildSkyShader(const char* randOffset, const char* divSize, const char* nebulaTransparency, bool nebula,
                       bool changed);
int32_t SetSkyShaderOptions(float starsDensity, float starsSize, float nebulaDensity, bool nebula);

// The macros each builder manages, written into a set (the builders' own edits, callable
// on any set).
void FillFinalColorMacros(ShaderMacroSet* set, bool colorCorrection);
void FillDrawToBackBufferMacros(ShaderMacroSet* set, int32_t colorblindMode);
void FillBlurMipmapMacros(ShaderMacroSet* set);
void FillVolumetricFogShadowsMacros(ShaderMacroSet* set, float strength, int32_t samples, float threshold);
void FillChromaticAberrationMacros(ShaderMacroSet* set, int32_t lensBlur, int32_t chromaticAberration, int32_t fxaa);
void FillFxaaMacros(ShaderMacroSet* set, int32_t fxaa);
void FillSkyMacros(ShaderMacroSet* set, const char* randOffset, const char* divSize, const char* nebulaTransparency,
                   bool nebula);
// The six blur sets: index 0..5 = HorizontalS, VerticalS, HorizontalN, VerticalN, HorizontalB, VerticalB.
void FillBlurMacros(ShaderMacroSet* set, int32_t index);
const wChar* BlurMacroSetName(int32_t index);

// Sky options as macro texts.
struct SkyShaderTexts {
    char  RandOffset[32];
    char  DivSize[32];
    char  NebulaTransparency[32];
    float Exponent;                            // f
};
float SkyExponent(float t, float a, float b);
SkyShaderTexts ComputeSkyShaderTexts(float starsDensity, float starsSize, float nebulaDensity);

// How many times each builder has compiled or recompiled its shader (for the checks of
// the recompile rule).
int32_t GetPostShaderBuildCount();

// Reads the post options from the option records into the post-effect system.
void ReadPostEffectOptions();
// After the options were applied: the fog-shadow shader again when its macros moved.
void RefreshFogShadowShader();
