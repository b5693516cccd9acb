#pragma once
// The post-processing chain: the off-screen targets every frame is drawn into, the
// full-screen quad and constant buffers, and the passes that turn the scene into the
// final image (pre-final fog shadows and sun glow, glow bloom, composite, timed screen
// effects, depth of field and lens blur, noise and chromatic aberration, FXAA) and copy
// it to the back buffer. One global CPostEffectSystem holds all of it; the frame
// renderer decides when each pass runs.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Graph.h"
#include "QE_Math.h"
#include "QE_RenderStates.h"

#include <d3d11.h>
#include <cstdint>

const int32_t POST_TARGET_COUNT       = 17;   // index 14 is not used
const int32_t POST_TARGET_MAX_MIPS    = 11;
const int32_t POST_EFFECT_NAME_LENGTH = 64;   // wide characters with the terminator
const int32_t POST_MAIN_BUFFER_SIZE   = 256;
const int32_t POST_EFFECT_BUFFER_SIZE = 144;

// Base tables of the effect names, by their position in the base-table list.
const int32_t POST_EFFECT_SHADER_TABLE  = 18;
const int32_t POST_EFFECT_TEXTURE_TABLE = 19;
const int32_t POST_EFFECT_GRAPH_TABLE   = 20;

// One timed screen effect: a predefinition read from the effect file, or a running copy.
struct SPostProcessingEffect {
    uint8_t  Permanent;
    int32_t  Active;                           // 1 while running, 0 once finished
    int32_t  ShaderIndex;                      // row of the effect shader list
    float    Param1, Param2, Param3, Param4, Param5, Param6;
    float    Color[4];                         // colour curve at Elapsed
    float    Elapsed;                          // seconds since start or last restart
    float    Duration;
    CGraph4  ColorCurve;
    int32_t  Texture1;                         // effect texture row + 1; 0 none; -1 keyword absent
    int32_t  Texture2;
    int32_t  SubEffectId;
    wChar    Name[POST_EFFECT_NAME_LENGTH];

    SPostProcessingEffect();
};

// Four level triples and a gamma triple of colour correction: neutral until a file is
// read (input and output ranges 0..1, gamma 1), and named after the default file.
struct ColorCorrectionLevels {
    float InMin[3] = { 0.0f, 0.0f, 0.0f };
    float InMax[3] = { 1.0f, 1.0f, 1.0f };
    float OutMin[3] = { 0.0f, 0.0f, 0.0f };
    float OutMax[3] = { 1.0f, 1.0f, 1.0f };
    float Gamma[3] = { 1.0f, 1.0f, 1.0f };
    wChar Path[260];

    ColorCorrectionLevels();
};

// The options the post effects read at initialisation.
struct PostEffectOptions {
    uint8_t ColorCorrection;                   // CHC_COLOR_CORRECTION
    int32_t ColorblindMode;                    // CHC_COLORBLIND_MODE
    uint8_t LensBlur;                          // CHC_LENSBLUR
    uint8_t ChromaticAberration;               // CHC_CHROMATIC_ABERRATION
    int32_t Fxaa;                              // CHO_FXAA
    uint8_t DepthOfField;                      // CHC_DEPTH_OF_FIELD
    uint8_t AtmosphericEffects;                // CHC_ATMOSPHERIC_EFFECTS
    uint8_t Fog;                               // CHC_FOG
    uint8_t Ssao;                              // CHC_SSAO
    uint8_t SkyNebulae;                        // CHC_SKYBOYNEBULAE_RENDER
    int32_t FogShadowSamples;                  // CHO_VOLUMETRIC_FOG_SHADOW_SAMP
    float   Brightness;                        // SLD_BRIGHTNES
    float   ShadowStrength;                    // SLD_SHADOW_STRENGTH
    float   ShadowStrengthPollux;              // SLD_SHADOW_STRENGTH_POLLUX
    float   ShadowStrengthCastor;              // SLD_SHADOW_STRENGTH_CASTOR
    float   SunBrightness;                     // SLD_SUN_BRIGHTNESS
    float   StarsDensity;                      // SLD_STARS_DENSITY
    float   StarsSize;                         // SLD_STARS_SIZE
    float   NebulaDensity;                     // SLD_NEBULA_DENSITY
    float   SsaoMapScale;                      // SLD_SSAO_MAP_SCALE
    float   SsaoDepthFarPlane;                 // SLD_SSAO_DEPTH_FAR_PLANE

    PostEffectOptions();
};

// Values of the current ambient that the composite reads.
struct PostAmbientValues {
    float Saturation;
    float Contrast[3];
    float Brightness[3];
    float CameraDirtStrength;
    float CameraDirtPower;
    int32_t CameraDirtTexture;                 // row of the effect texture list; -1 none
    float LevelGamma[4];
    float LevelInMin[4];
    float LevelInMax[4];
    float LevelOutMin[4];
    float LevelOutMax[4];
};
PostAmbientValues DefaultPostAmbientValues();

// What the passes need of one sun of the world (filled from the world's sun objects).
struct PostSun {
    qeFloat3 Position;                         // world position
    float    Size;
    float    GlowColour[3];
    uint8_t  Visible;
};

// The frame camera as the passes see it (set by the frame renderer).
struct PostCamera {
    qeFloat3 Position;
    qeFloat3 Direction;                        // unit view direction
    qeMatrix ViewProjection;
    float    NearPlane;
    float    FarPlane;

    PostCamera();
};

// The four global screen values of the chain's last colour pass (the grain and aberration
// pass), edited live by the editor: FS refraction (0..5) bends the picture along the noise
// texture, FS noise (-1..1) adds that much of the grain, brightness (-1..1) is added to the
// colour and screen power (0..2) multiplies it. The defaults leave the picture as it is.
struct PostEffectScreenValues {
    float FsRefraction = 0.0f;
    float FsNoise = 0.0f;
    float Brightness = 0.0f;
    float ScreenPower = 1.0f;
};

// Fog of the current ambient (blended by the ambient mixer); all 0 without an ambient.
struct PostFog {
    float Colour[3];
    float Density;
    float Power;
    float StartDistance;
    float EndDistance;
};

class CPostEffectSystem {
public:
    CPostEffectSystem();

    GpuResourceRecord Targets[POST_TARGET_COUNT];
    ID3D11Buffer*     QuadVertexBuffer;        // four XYZUV corners, triangle strip
    ID3D11Buffer*     GlowConstants;           // 16 bytes
    ID3D11Buffer*     MainConstants;           // 256 bytes
    ID3D11Buffer*     EffectConstants;         // 144 bytes
    ID3D11Buffer*     BackBufferConstants;     // 16 bytes
    RenderTargetChain GlowChain;               // halving R8G8B8A8 levels from W/2 x H/2
    RenderTargetChain SunGlowChain;            // the pre-final pass's levels from W x H (drawn beside target 0)
    RenderTargetChain ColorBlurChain;          // depth of field: colour
    RenderTargetChain DepthBlurChain;          // depth of field: scene depth

    // Depth of field.
    uint8_t UseDoF;
    float   NearStrength;
    float   NearStart, NearEnd, FarStart, FarEnd;
    float   FarStrength;
    uint8_t DoFChanged[2];

    float   EditorTint[4];
    float   RunFactor;                         // 1; the game-speed panel sets 0
    PostEffectScreenValues ScreenValues;
    float   GammaCorrection;                   // 0..1; the picture is raised to 1 / gamma; 1 leaves it
    uint8_t AmbientOcclusionOn;
    ColorCorrectionLevels* ColorCorrection;
    PostEffectOptions Options;
    PostAmbientValues Ambient;
    uint8_t           HasAmbient;              // the ambient mixer has a current ambient
    PostFog           Fog;
    CContainer<PostSun> Suns;                  // the world's suns, in the engine's sun order
    PostCamera        Camera;

    // Shader numbers (-1 until built).
    int32_t FinalColorShader;
    int32_t FinalColorDepthOnlyShader;
    int32_t GuiFinalColorShader;
    int32_t GuiBlurredBackgroundShader;
    int32_t PauseShader;
    int32_t VolumetricFogShadowsShader;
    int32_t PreFinalSunGlowShader;
    int32_t BlurShaders[6];
    int32_t BlurMipmapShader;
    int32_t GlowMipShader;
    int32_t DrawToBackBufferShader;
    int32_t OverdrawShader;
    int32_t LightGridShader;
    int32_t LensCorrectionShader;
    int32_t ChromaticAberrationShader;
    int32_t FxaaShader;
    int32_t SkyShader;
    int32_t ApplySunGlowShader;                // made on first use
    int32_t NoiseTexture;                      // "noise512"
    int32_t NoiseLargeTexture;                 // "noisep1024"

    // Timed effects.
    CContainer<SPostProcessingEffect> Predefinitions;
    CContainer<SPostProcessingEffect> Running;
    float                  EffectClock;
    CContainer<int32_t>    EffectShaders;      // per row of the effect shader list
    CContainer<int32_t>    EffectTextures;     // per row of the effect texture list
    CContainer<CGraph>     EffectGraphs;
    SPostProcessingEffect* GameOverEffect;     // held by the game-over sequence; not owned

    int32_t DebugViewMode;                     // 3 overdraw, 13 light grid
    uint8_t ShowSunGlow;                       // developer switch, on by default
    uint8_t VolumetricFogOn;                   // set with the configuration
    int32_t GameFlowState;                     // the game's flow state, set by the frame renderer
};

CPostEffectSystem* GetPostEffectSystem();
// The chain's global screen values and gamma correction, as the passes read them.
PostEffectScreenValues& GetPostEffectScreenValues();
float&                  GammaCorrectionValue();
// Slots 0x60-0x6c (refraction, noise, brightness, power) and 0x70 (gamma) of the main
// buffer as the grain and aberration pass reads them.
void FillScreenValueConstants(float slots[64], const CPostEffectSystem* system);
// Fills the mesh draw's view mode (QE_MeshDraw.h) with the post chain's developer view
// mode, the render core's one switch. Once, at start-up.
void InstallMeshDrawViewMode();

// Mip levels a post target of that size may have: the full chain, at most 11.
int32_t PostTargetMipCount(int32_t width, int32_t height);
// Creates targets 0 to 13, 15 and 16; false (and logged) when any of them fails.
bool CreatePostEffectRenderTargets();
void ReleasePostEffectResources();

// Scene target sets for the frame renderer (render-target views in order).
int32_t GetSceneTargets2(ID3D11RenderTargetView* views[2]);
int32_t GetSceneTargets3(ID3D11RenderTargetView* views[3]);
int32_t GetSceneTargetsMask(ID3D11RenderTargetView* views[3]);
int32_t GetSceneTargetsDepth(ID3D11RenderTargetView* views[3]);
int32_t GetSceneTargetsDepthMask(ID3D11RenderTargetView* views[4]);
ID3D11RenderTargetView** GetSceneTarget0View();
ID3D11RenderTargetView** GetSceneTarget1View();
ID3D11RenderTargetView** GetSceneTarget2View();
ID3D11ShaderResourceView* GetSceneColorView();

// Passes.
void RenderPreFinal(ID3D11ShaderResourceView* sceneView, ID3D11RenderTargetView* target);
// What of the pre-final pass changes the picture this frame: the glow of sun 0 (a visible
// sun of some strength and colour) and the fog (a density above 0). Without either the
// pass draws only the fog shadows (or clears them) and reads no scene copy.
struct PreFinalWork {
    bool Glow = false;
    bool Fog = false;
};
PreFinalWork GetPreFinalWork(const CPostEffectSystem* system);
void RenderGlowPrepass();
void RenderPostEffects();
void DrawToBackBuffer(ID3D11ShaderResourceView* view);
// Whether that copy changes nothing of the frame target: the game's (the editor tints it),
// no colour-blind filter, no debug view that replaces it (the overdraw, the light grid).
bool BackBufferCopyIsPlain();
void ResolvePostTarget(int32_t source, int32_t destination);   // single-sample copy (with mips regenerated)
// The same copy without the mip chain, for a target whose reader takes its first level only.
void ResolvePostTargetLevel0(int32_t source, int32_t destination);

// Depth of field.
void SetDepthOfField(bool useDoF, float nearStrength, float nearStart, float nearEnd, float farStart, float farEnd,
                     float farStrength);
void SetDepthOfFieldFromPanel(bool useDoF, float nearStrength, float nearStart, float nearEnd, float farStart,
                              float farEnd, float farStrength);
bool GetDepthOfField(float* nearStrength, float* farStrength, float* nearStart, float* nearEnd, float* farStart,
                     float* farEnd);
bool IsDepthOfFieldOn();

float BrightnessFactor(float brightness);
// Sun 0 and 1 strength of the sun-glow draws and of the fog-shadow draw.
float SunGlowStrength(float cameraDistance, float size, float sunBrightness);
float FogShadowSunStrength(float shadowStrength, float fogDensity);
// Screen position of a sun (by index; beyond the list (0, 0, 0, -1)), with a given
// view-projection or the camera's; ComputeSunScreenPositions fills one per sun.
qeFloat4 GetSunScreenPosition(int32_t index, const qeMatrix* viewProjection = nullptr);
int32_t  ComputeSunScreenPositions(CContainer<qeFloat4>* positions);
// The main post constant buffer of the pre-final pass (fog-shadow draw or sun-glow draws).
void FillPreFinalConstants(float slots[64], const CPostEffectSystem* system, bool fogShadowDraw);
// Screen position of a world point as the post shaders read it: ((x/w+1)/2, (1-y/w)/2, z/|w|, w).
qeFloat4 ProjectToPostScreen(const qeFloat3& cameraRelative, const qeMatrix& viewProjection);

// The main post constant buffer of the composite, 64 slots.
void FillCompositeConstants(float slots[64], const CPostEffectSystem* system, float aspect, float nearPlane,
                            float farPlane);
