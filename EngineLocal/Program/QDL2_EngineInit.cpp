#include "QDL2_EngineInit.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Input.h"
#include "QE_ForceFeedback.h"
#include "QE_PadActions.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_StartUpSteps.h"
#include "QE_String.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_DataLoad.h"
#include "QE_BaseTable.h"
#include "QE_TextureList.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "QE_VertexBuffer.h"
#include "QE_Sound.h"
#include "QE_RenderOrder.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_SSAO.h"
#include "QE_DebugLines.h"
#include "QE_StaticMeshList.h"
#include "QE_MeshDraw.h"
#include "QE_GUI_Font.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_RenderTargetDraw.h"
#include "QE_GUI_Cursor.h"
#include "QE_CameraMath.h"
#include "QE_Options.h"
#include "QE_DynamicLightList.h"
#include "QE_ForwardPlus.h"

#include <string>
#include <vector>

bool EngineInitialised = false;
bool RenderOrderLoaded = false;

static const float ENGINE_FAR_PLANE = 2640.0f;

void EnginePreInit()
{
    LogMessage(L"EnginePreInit>>>");
    QEngine->WindowHandle = nullptr;
    DWORD length = GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    if (length == 0 || length >= 256) {
        QEngine->WorkingDirectory[0] = 0;
    }
    copywchar(L"Data", QEngine->DataFolder);
    // The start-up values that the configuration and the options may change later.
    QE_EngineGlobalClass* engine = QEngine;
    engine->UseModOverride = 0;
    engine->LastVersion = 0;                   // the five profile counters
    engine->RunGameCounter = 0;
    engine->RunLastUpdateCounter = 0;
    engine->PlayTime = 0.0f;
    engine->LongestRun = 0.0f;
    engine->CascadePartition[0] = 7;
    engine->CascadePartition[1] = 27;
    engine->CascadePartition[2] = 100;
    engine->Settings.FrameLimit = 120.0f;
    engine->Settings.NebulaDensity = 0.4f;
    const int switchedOn[] = { CHC_SWITCHTOBESTADAPTER, CHC_PAN_CAMERA_ON_EDGE, CHC_USE_LOD_DITHERING,
                               CHC_SPACEDUSTWIND, CHC_COLOR_CORRECTION, CHC_WORKSHOPSYNC, CHC_DRAWFOLIAGE };
    for (int flag : switchedOn) {
        engine->OptionFlags[flag] = 1;
    }
    engine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] = 0;
    engine->Settings.ColorBlindMode = 0;
    engine->Settings.EnvironmentParams[0] = 0;
    engine->Settings.EnvironmentParams[1] = 100;
    engine->TuningValues[0] = 0.1f;
    engine->TuningValues[1] = 0.04f;
    engine->TuningPair[0] = 3;
    engine->TuningPair[1] = 0xb000;
    engine->FrameRateIndex = 5;
    engine->MinFrameTime = 1.0f / 120.0f;
    LogMessage(L"EnginePreInit<<<");
}

/*
================
CompileShaderTable

The shaders of the shader table, in row order: the order fixes their numbers.
================
*/
static void CompileShaderTable()
{
    const int table = 25;
    for (int row = 0; row < GetBaseRowCount(table); row++) {
        const int32_t vertexType = GetVertexTypeFromName(QueryFieldString(table, row, 3));
        CreateShaderFromFile(QueryFieldString(table, row, 1), vertexType, 0, nullptr);
    }
}

/*
================
EngineInit

The field database, the device, the fallback textures, the error shader and the
shader table, the render order, the compile macros, the palette, the sound unit, the post
effects, the ambient-occlusion shaders, the debug lines and the text overlay's panels. The fonts
of the language follow the texture manager. Meshes and cursors join as their modules come.
================
*/
static int ChoiceValue(const wChar* keyName)
{
    const OptionChoice* choice = QEngine->Options.FindChoiceOption(keyName);
    return choice ? choice->m_selectedIndex : 0;
}

void LogGraphicsSettings()
{
    QE_EngineGlobalClass* engine = QEngine;
    const bool shadows = engine->CascadeLevels > 0 && engine->OptionFlags[CHC_SHADOWS];
    LogMessage(shadows ? L"ShadowsOn: YES" : L"ShadowsOn: NO");
    LogMessage(L"\tCascadeLevels: %d\n\tShadowMapSize: %d\n---------------------------------------",
               engine->CascadeLevels, engine->ShadowMapSize);
    LogMessage(L"Multisampling:\n\tMultisamplingCount: %d\n\tMultisamplingQuality: %d",
               engine->MultisampleSampleSetting, engine->MultisampleQualitySetting);
    LogMessage(L"Additional:\n\tTextureQuality: %d\n\tEnviromentQuality: %d", ChoiceValue(L"CHO_TEXTURE_QUALITY"),
               ChoiceValue(L"CHO_ENVIROMENT_QUALITY"));
    LogMessage(L"---------------------------------------");
}

// The main camera looks through a quarter-circle field of view over the whole back buffer.
static void SetUpMainCamera()
{
    QE_EngineGlobalClass* engine = QEngine;
    engine->Camera.WorkVectorE = qeFloat3(0.0f, 0.0f, 0.0f);
    static const float viewDistances[6] = { 1800.0f, 2200.0f, 1120.0f, 1640.0f, 1440.0f, 1640.0f };
    for (int i = 0; i < 6; i++) {
        engine->ViewDistances[i] = viewDistances[i];
    }
    const float height = engine->BackBufferHeight > 0 ? (float)engine->BackBufferHeight : 1.0f;
    SetCameraProjection(&engine->Camera, 0.7853982f, (float)engine->BackBufferWidth / height,
                        engine->NearPlaneDistance, engine->FarPlaneDistance);
}

void ApplyVideoMemoryShadowDefaults(int32_t videoMemoryMB)
{
    struct Row {
        int32_t FromMB;
        float   Strength;
        int32_t Samples;
    };
    static const Row rows[] = { { 2704, 1.0f, 64 }, { 2048, 0.8f, 48 }, { 1352, 0.6f, 32 }, { INT32_MIN, 0.0f, 0 } };
    QE_Settings& settings = QEngine->Settings;
    for (const Row& row : rows) {
        if (videoMemoryMB >= row.FromMB) {
            settings.ShadowStrength = row.Strength;
            settings.VolumetricFogShadowSamples = row.Samples;
            break;
        }
    }
    settings.ShadowStrengthPollux = 0.47f;
    settings.ShadowStrengthCastor = 1.0f;
}

// A shader of the data folder's "Shaders" folder.
static int32_t CreateDataShader(const wChar* name, int32_t vertexType)
{
    wChar path[260];
    FormatString(path, L"%s\\Shaders\\%s", QEngine->DataFolder, name);
    return CreateShaderFromFile(path, vertexType, 0, GetGlobalShaderMacros());
}

// The sphere mesh of the editor's and the console's debug spheres, drawn in its own group.
static void RegisterNebulaSphere()
{
    const uint32_t id = CreateMesh(L"MorvaData\\Models\\Sphere\\NebulaSphere.mdl", false, false, 0, nullptr,
                                   nullptr, nullptr);
    QEngine->NebulaSphereMesh = GetMeshIdSlot(id);
    if (QE_Mesh* mesh = GetMeshById(QEngine->NebulaSphereMesh)) {
        mesh->RenderClass = MESH_CLASS_SPHERE;
    }
}

/*
================
PrecompileEarlyShaders / PrecompileDataShaders / PrecompileTableShaders

The shader files EngineInit creates, asked for ahead so that they compile on worker threads
while the window, the device, the sound unit and the textures are made. Each list must name the files
with the macro sets their creations use; a file whose macros differ by then just compiles
at its creation.
================
*/
static void PrecompileEarlyShaders(bool launcher)
{
    wChar paths[4][260];
    FormatString(paths[0], L"%s\\Shaders\\qdl_error_shader.fx", QEngine->DataFolder);
    const wChar* errorShader[1] = { paths[0] };
    PrecompileShaderFiles(errorShader, 1, GetGlobalShaderMacros(), false);
    if (launcher) {
        return;
    }
    FormatString(paths[1], L"%s\\Shaders\\qdl_simply_depth.fx", QEngine->DataFolder);
    FormatString(paths[2], L"%s\\Shaders\\qdl_collision_shader.fx", QEngine->DataFolder);
    FormatString(paths[3], L"%s\\Shaders\\qdl_shadow_skinn.fx", QEngine->DataFolder);
    const wChar* meshDraw[3] = { paths[1], paths[2], paths[3] };   // LoadMeshDrawShaders' files
    PrecompileShaderFiles(meshDraw, 3, nullptr, false);
}

// The global macros as FillGlobalShaderMacros will make them in EngineInit, from the
// configured resolution and the engine's far plane.
static void PredictGlobalShaderMacros(ShaderMacroSet* predicted)
{
    AppendGlobalMacros(predicted);
    FillScreenShaderMacros(predicted, ENGINE_FAR_PLANE, (float)QEngine->DisplayWidth, (float)QEngine->DisplayHeight);
}

// The files the field database names: the shader table's and the post-effect table's.
static void PrecompileTableShaders(bool launcher)
{
    if (launcher) {
        return;
    }
    std::vector<const wChar*> table;
    for (int row = 0; row < GetBaseRowCount(25); row++) {
        table.push_back(QueryFieldString(25, row, 1));
    }
    PrecompileShaderFiles(table.data(), (int32_t)table.size(), nullptr, false);
    ShaderMacroSet predicted;
    PredictGlobalShaderMacros(&predicted);
    PrecompilePostEffectTableShaders(&predicted);
}

static void PrecompileDataShaders(bool launcher, ShaderMacroSet* globalMacros)
{
    if (!launcher) {
        PrecompileForwardPlusShaders(globalMacros);
    }
    PrecompilePostEffectShaders(globalMacros);
    // The files of EngineInit in their order (the ambient occlusion's after the collision
    // shader), then those of the debug lines, the GUI, the environment capture, the particle
    // and beam systems, the billboards and the flares that the game makes next, and the
    // instanced shader of the template lists' materials.
    enum Makers { ALL_PROGRAMS, NOT_LAUNCHER, GAME_ONLY };
    struct File {
        const wChar* Name;
        Makers       MadeBy;
    };
    static const File files[] = {
        { L"%s\\Shaders\\qdl_collision_shader.fx", NOT_LAUNCHER },
        { L"%s\\Shaders\\SSAONormalDepth.fx", NOT_LAUNCHER },
        { L"%s\\Shaders\\SSAONormalDepthSkinn.fx", NOT_LAUNCHER },
        { L"%s\\Shaders\\SSAOBlur.fx", NOT_LAUNCHER },
        { L"%s\\Shaders\\SSAO.fx", NOT_LAUNCHER },
        { L"%s\\Shaders\\LookupCopy.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\LookupStamp.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\qdl_white.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\morva3_difuse_shader.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\morva3_grey_shader.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\morva3_overdraw_shader.fx", ALL_PROGRAMS },
        { L"%s\\Shaders\\GenerateMipMaps.fx", NOT_LAUNCHER },
        { L"Data\\Shaders\\morvane_line.fx", ALL_PROGRAMS },
        { L"MorvaData\\Shaders\\GUI_effects.fx", GAME_ONLY },
        { L"MorvaData\\Shaders\\GUIBrightnes_effects.fx", GAME_ONLY },
        { L"MorvaData\\Shaders\\GUI_blurMask.fx", GAME_ONLY },
        { L"Data\\Shaders\\Cubemap\\RenderVertexGeometry.fx", GAME_ONLY },
        { L"Data\\Shaders\\Cubemap\\RenderSuns.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_particles.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_particlesRefraction.fx", GAME_ONLY },
        { L"Data\\Shaders\\qdl_particles_overdraw.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_beamAditiv.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_beamRefract.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_shockwave.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_billboard.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_flare.fx", GAME_ONLY },
        { L"%s\\Shaders\\qdl_simply_vs.fx", GAME_ONLY },
        { L"Data\\Shaders\\qdl_foliage.fx", GAME_ONLY },   // the instanced shader the stones' and plants' materials name
    };
    const bool game = QEngine->ApplicationKind == APPLICATION_GAME;
    std::vector<std::wstring> paths;
    for (const File& file : files) {
        if ((file.MadeBy == NOT_LAUNCHER && launcher) || (file.MadeBy == GAME_ONLY && !game)) {
            continue;                          // files this program does not make
        }
        wChar path[260];
        FormatString(path, file.Name, QEngine->DataFolder);
        paths.push_back(path);
    }
    std::vector<const wChar*> list;
    for (const std::wstring& path : paths) {
        list.push_back(path.c_str());
    }
    PrecompileShaderFiles(list.data(), (int32_t)list.size(), globalMacros, false);
    if (game) {
        // The cascaded shadows' casters, made without macros after the effects above.
        wChar casters[4][260];
        const wChar* names[4] = { L"RenderCascadeShadow.fx", L"RenderCascadeShadowSkinn.fx",
                                  L"RenderCascadeShadowSkinnBlendShapes.fx", L"RenderCascadeShadowLeaf.fx" };
        const wChar* casterList[4];
        for (int i = 0; i < 4; i++) {
            FormatString(casters[i], L"%s\\Shaders\\%s", QEngine->DataFolder, names[i]);
            casterList[i] = casters[i];
        }
        PrecompileShaderFiles(casterList, 4, nullptr, false);
    }
}

static bool StartUpShadersAsked = false;

void PrecompileStartUpShaders()
{
    const bool launcher = QEngine->ApplicationKind == APPLICATION_LAUNCHER;
    PrecompileEarlyShaders(launcher);
    ShaderMacroSet predicted;
    PredictGlobalShaderMacros(&predicted);
    PrecompileDataShaders(launcher, &predicted);
    StartUpShadersAsked = true;
}

void StopStartUpWork()
{
    DiscardShaderPrecompiles();
    DropPreparedSoundEngine();
}

int32_t EngineInit(HWND, bool)
{
    LogMessage(L"EngineInit>>>");
    BeginStartUpStep(L"curves and base tables");
    QE_EngineGlobalClass* engine = QEngine;
    engine->CameraShakeCurve.Load(L"Data\\Graphs\\CameraShake0.gra");
    engine->IsometryCameraGraph.Load(L"Data\\Graphs\\IsometryCameraGraph.gra");
    wChar path[260];
    FormatString(path, L"%s\\Graphs\\HudHintTransp.gra", engine->DataFolder);
    engine->HudHintTranspCurve.Load(path);
    engine->HudWarningCurve.Load(L"Data\\Graphs\\HUDWarning.gra");
    LoadBaseData();
    const bool launcher = QEngine->ApplicationKind == 5;
    BeginStartUpStep(L"shaders");
    if (!StartUpShadersAsked) {
        PrecompileStartUpShaders();
    }
    PrecompileTableShaders(launcher);
    engine->HudHidden = 0;
    engine->TestScriptRequest = 0;
    BeginStartUpStep(L"device and sound");
    InitRenderDevice();
    if (!CreateDirectX(GetRenderDevice())) {
        // Nothing can be drawn: the start-up ends here, and what the device step made (the
        // adapter factory, a device without its swap chain) goes with it; the release
        // state takes the rest.
        LogMessage(L"Error! EngineInit: no Direct3D device and swap chain; the start-up stops");
        ReleaseDeviceAndSwapChain(GetRenderDevice());
        StopStartUpWork();
        return E_FAIL;
    }
    engine->NearPlaneDistance = 2.0f;
    engine->FarPlaneDistance = ENGINE_FAR_PLANE;
    SetUpMainCamera();
    LogGraphicsSettings();
    CreateSoundUnit();

    BeginStartUpStep(L"textures");
    InitTextureManager();
    BeginStartUpStep(L"shaders");
    LoadErrorShader();                         // empties the shader table first
    ClearVertexBufferStates();
    LogMessage(L"InitTextureShaderVertexBuffer");
    if (!launcher) {
        CompileShaderTable();
        LoadMeshDrawShaders();
    }
    LogMessage(L"InitShadersVertexBuffer");
    BeginStartUpStep(L"render order and input");
    if (!RenderOrderLoaded) {
        RenderOrderLoaded = LoadRenderOrder();
    }
    LogMessage(L"InitMeshRenderList");
    InitMeshRenderList();
    LogMessage(L"InitDirectInput");
    InitDirectInput();
    GetWindowCenterOnScreen();                 // the software cursor starts in the window's centre
    LoadForceFeedback();
    wChar joystick[260];
    GetJoystickName(joystick);
    if (joystick[0]) {
        LogMessage(L"Joystick <%s>", joystick);
    } else {
        LogMessage(L"No Joystick");
    }
    BeginStartUpStep(L"fonts");
    if (CreateFonts() != 0) {
        // The program goes on: every text still has font 0 to draw with.
        LogMessage(L"Error! EngineInit: no font of the language's fonts table loaded; texts show font 0");
    }
    LoadCursorTable();
    BeginStartUpStep(L"effects and post chain");
    FillGlobalShaderMacros(QEngine->FarPlaneDistance, (float)QEngine->BackBufferWidth,
                           (float)QEngine->BackBufferHeight);
    if (!launcher) {
        engine->CollisionShader = CreateDataShader(L"qdl_collision_shader.fx", VD_XYZ);
        // The ambient-occlusion shaders only when the option asks for occlusion at all; the
        // pass draws nothing while its scale is 0.
        if (engine->Settings.SsaoMapScale > 0.0f) {
            InitSSAOShaders();
        }
        InitForwardPlus(GetForwardPlusManager(), engine->BackBufferWidth, engine->BackBufferHeight);
        GetDynamicLightList()->Init();         // after the light culling exists
    }
    engine->LookupCopyShader = CreateDataShader(L"LookupCopy.fx", VD_XYZRGBAUV);
    engine->LookupStampShader = CreateDataShader(L"LookupStamp.fx", VD_XYZRGBAUV);
    InitRenderTargetTextures();                // the lookup passes' quad and constant buffers
    ApplyVideoMemoryShadowDefaults(engine->VideoMemoryMB);
    InitPostEffects();
    engine->WhiteShader = CreateDataShader(L"qdl_white.fx", VD_XYZNTUV);
    engine->DiffuseShader = CreateDataShader(L"morva3_difuse_shader.fx", VD_XYZNTUV);
    engine->GreyShader = CreateDataShader(L"morva3_grey_shader.fx", VD_XYZNTUV);
    engine->OverdrawShader = CreateDataShader(L"morva3_overdraw_shader.fx", VD_XYZNTUV);
    BeginStartUpStep(L"textures");
    if (!launcher) {
        InitMipMapGeneration(GetRenderDevice());
        GetRenderDevice()->MipGenShader = CreateDataShader(L"GenerateMipMaps.fx", VD_XYZUV);
        LoadRGBPalette(GetRGBPalette());
    }
    BeginStartUpStep(L"debug lines and overlays");
    RegisterNebulaSphere();
    InitDebugLineSystem();
    engine->MipMapTestTexture = LoadTextureAsync(L"Data\\Textures\\MipMapTest.dds", 0);
    InitAllOverlays();
    OverlayEnabled = true;
    EngineInitialised = true;
    LogMessage(L"EngineInit<<<");
    return 0;
}

// One of the root's shader ids: killed when made, then none.
static void KillEngineShader(int32_t& shader)
{
    if (shader != -1) {
        KillShader(shader);
        shader = -1;
    }
}

/*
================
ReleaseEngineResources

What EngineInit made for the engine itself, before the game's release takes the device
down (DeInitGame): the text overlay, the debug lines, the root's shaders, the palette,
the root's kept objects, the input devices and the fonts, and the sphere mesh of the
debug spheres with all its instances. The other meshes, textures, shaders and the device
itself go in DeInitGame.
================
*/
void ReleaseEngineResources()
{
    StartUpShadersAsked = false;               // the shader release drops what was not taken
    if (!EngineInitialised) {
        return;
    }
    TextOverlayCommand(1);
    ClearDebugLines();
    ReleaseDebugLineSystem();
    const int32_t sphere = QEngine->NebulaSphereMesh;   // the one mesh the engine keeps for the whole run
    if (sphere >= 0 && (uint32_t)sphere < GetStaticMeshList()->Slots.ElementNum()) {
        ReleaseMeshAndAllInstance(MakeMeshId(0, (uint32_t)sphere));
    }
    QEngine->NebulaSphereMesh = -1;
    KillEngineShader(QEngine->CollisionShader);
    KillEngineShader(QEngine->WhiteShader);
    KillEngineShader(QEngine->DiffuseShader);
    KillEngineShader(QEngine->GreyShader);
    KillEngineShader(QEngine->OverdrawShader);
    KillEngineShader(QEngine->LookupCopyShader);
    KillEngineShader(QEngine->LookupStampShader);
    DestroyRGBPalette();
    QEngine->MipMapTestTexture = -1;
    QEngine->EngineObjects.DeleteAllPointers();
    QEngine->VertexList.Clear();
    ReleaseDirectInput();
    ReleaseForceFeedback();
    ReleaseFonts();
}

OptionDataContainer* GetOptionContainer(QE_EngineGlobalClass* root)
{
    return &root->Options;
}

// The main menu starts the camera's and the cut scenes' clock from the engine clock.
void CopyClockToCameraTime(QE_EngineGlobalClass* root)
{
    root->ConsoleClockFlag = 0;
    root->CameraClock = root->ClockSeconds;
}

bool ToBool(int value)
{
    return value != 0;
}
