#include "QDL2_EngineInit.h"
#include "Engine/GUI/QE_GUI_TextOverlay.h"
#include "Engine/QE_Input.h"
#include "Engine/QE_ForceFeedback.h"
#include "Engine/QE_PadActions.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_String.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_RenderStates.h"
#include "Engine/QE_DataLoad.h"
#include "Engine/QE_BaseTable.h"
#include "Engine/QE_TextureList.h"
#include "Engine/QE_ShaderList.h"
#include "Engine/QE_VertexList.h"
#include "Engine/QE_VertexBuffer.h"
#include "Engine/QE_Sound.h"
#include "Engine/QE_RenderOrder.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_PostEffectShaders.h"
#include "Engine/QE_SSAO.h"
#include "Engine/QE_DebugLines.h"
#include "Engine/QE_StaticMeshList.h"
#include "Engine/QE_MeshDraw.h"
#include "Engine/GUI/QE_GUI_Font.h"
#include "EngineLocal/QDL2_RenderPeriphery.h"

bool EngineInitialised = false;
bool RenderOrderLoaded = false;

void EnginePreInit()
{
    LogMessage(L"EnginePreInit>>>");
    QEngine->WindowHandle = nullptr;
    DWORD length = GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    if (length == 0 || length >= 256) {
        QEngine->WorkingDirectory[0] = 0;
    }
    copywchar(L"Data", QEngine->DataFolder);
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
void EngineInit(HWND, bool)
{
    LogMessage(L"EngineInit>>>");
    LoadBaseData();
    InitRenderDevice();
    CreateDirectX(GetRenderDevice());
    QEngine->FarPlaneDistance = 2640.0f;
    CreateSoundUnit();

    InitTextureManager();
    LoadErrorShader();
    CreateFonts();
    ClearVertexBufferStates();
    LogMessage(L"InitTextureShaderVertexBuffer");
    const bool launcher = QEngine->ApplicationKind == 5;
    if (!launcher) {
        CompileShaderTable();
        LoadMeshDrawShaders();
    }
    LogMessage(L"InitShadersVertexBuffer");
    if (!RenderOrderLoaded) {
        RenderOrderLoaded = LoadRenderOrder();
    }
    FillGlobalShaderMacros(QEngine->FarPlaneDistance, (float)QEngine->BackBufferWidth,
                           (float)QEngine->BackBufferHeight);
    if (!launcher) {
        InitMipMapGeneration(GetRenderDevice());
        LoadRGBPalette(GetRGBPalette());
    }
    InitPostEffects();
    InitSSAOShaders();
    InitDebugLineSystem();
    InitRenderPeripheryEngine();
    InitAllOverlays();
    OverlayEnabled = true;
    InitDirectInput();
    LogMessage(L"InitDirectInput");
    GetWindowCenterOnScreen();                 // the software cursor starts in the window's centre
    LoadForceFeedback();
    wChar joystick[260];
    GetJoystickName(joystick);
    if (joystick[0]) {
        LogMessage(L"Joystick <%s>", joystick);
    } else {
        LogMessage(L"No Joystick");
    }
    EngineInitialised = true;
    LogMessage(L"EngineInit<<<");
}

void ReleaseEngineResources()
{
    if (!EngineInitialised) {
        return;
    }
    ReleaseDirectInput();
    ReleaseForceFeedback();
    DestroyRGBPalette();
    DeinitAllMesh();                           // meshes hold Direct3D buffers: before the device goes
    QEngine->EngineObjects.DeleteAllPointers();
    ReleasePostEffectResources();
    ClearDebugLines();
    ReleaseDebugLineSystem();
    ReleaseRenderPeripheryEngine();
    ReleaseAllShaders();
    ReleaseFonts();
    ReleaseAllTextures();
    if (RenderDevice* device = GetRenderDevice()) {
        ReleaseRenderStates(device);
        ReleaseDeviceAndSwapChain(device);
        DestroyRenderDevice();
    }
    EngineInitialised = false;
}
