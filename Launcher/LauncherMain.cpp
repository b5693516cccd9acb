#include "LauncherMain.h"
#include "LauncherMainPanel.h"
#include "LauncherLanguagePanel.h"
#include "LauncherListPanels.h"
#include "LauncherSettingsPanel.h"
#include "QE_DataLoad.h"
#include "QDL2_EngineServices.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Graph.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffect.h"
#include "QE_Input.h"
#include "QE_HotasInput.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_VertexBuffer.h"
#include "QE_Windows.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "Dunmarrow3DlcAndMods.h"
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Sound.h"
#include "QDL2_EngineInit.h"
#include "QE_RenderBuckets.h"

#include <windows.h>
#include <objbase.h>
#include <mmsystem.h>
#include <dxgi.h>

LauncherDragState LauncherDrag = {};

static uint32_t FrameClockStart = 0;           // first timer reading; 0 before the first frame
static float    LastClockReading = 0.0f;       // seconds from the start at the previous reading
static HCURSOR  ArrowCursor = nullptr;
static bool     ResizeEnabled = false;         // OnLauncherResize acts only during the engine start-up

// ---------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------

HRESULT LauncherInitWindow(HINSTANCE instance, int showCommand)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = LauncherWndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = LAUNCHER_WINDOW_CLASS;
    if (!RegisterClassExW(&windowClass)) {
        LogMessage(L"Error! RegisterClassEx fail!");
        return E_FAIL;
    }
    QEngine->InstanceHandle = instance;
    const int width = QEngine->ScreenWidth;
    const int height = QEngine->ScreenHeight;
    LogMessage(L"CreateWindow: %d x %d", width, height);
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2;
    HWND window = CreateWindowExW(WS_EX_ACCEPTFILES, LAUNCHER_WINDOW_CLASS, LAUNCHER_WINDOW_TITLE, WS_POPUP, x, y, width,
                                  height, nullptr, nullptr, instance, nullptr);
    QEngine->WindowHandle = window;
    if (!window) {
        LogMessage(L"Error! CreateWindow fail!");
        return E_FAIL;
    }
    Input.window = window;
    Input.instance = instance;
    LogMessage(L"CreateWindow<<<, CmdShow:%d", showCommand);
    ShowWindow(window, showCommand);
    LogMessage(L"ShowWindow<<<");
    return S_OK;
}

void OnLauncherResize()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device || !ResizeEnabled || !QEngine->WindowHandle) {
        return;
    }
    RECT client;
    if (GetClientRect(QEngine->WindowHandle, &client)) {
        QEngine->ScreenWidth = client.right - client.left;
        QEngine->ScreenHeight = client.bottom - client.top;
        UpdatePanelScreenConstants();
    }
}

/*
================
IsMouseOverNoControl

A press on a control never moves the window: the drag lasts only while the pointer is
over none of the visible launcher panels' controls.
================
*/
template <typename T> static bool AnyMouseOver(CContainer<T>& controls)
{
    for (uint32_t i = 0; i < controls.ElementNum(); i++) {
        if (controls[i] && controls[i]->Visible && controls[i]->IsMouseOver()) {
            return true;
        }
    }
    return false;
}

bool IsMouseOverNoControl()
{
    for (int id = 0; id < LAUNCHER_PANEL_COUNT; id++) {
        CGuiPanel* panel = GetPanelById(id);
        if (!panel || !panel->Visible) {
            continue;
        }
        if (AnyMouseOver(panel->Button) || AnyMouseOver(panel->RadioButton) || AnyMouseOver(panel->CheckBox) ||
            AnyMouseOver(panel->ScrollBar) || AnyMouseOver(panel->Slider) || AnyMouseOver(panel->SmoothScrollListBox)) {
            return false;
        }
    }
    return true;
}

bool DragLauncherWindow()
{
    POINT cursor;
    RECT frame;
    bool moved = false;
    if (GetCursorPos(&cursor)) {
        if (GetWindowRect(QEngine->WindowHandle, &frame)) {
            moved = MoveWindow(QEngine->WindowHandle, frame.left + cursor.x - LauncherDrag.DragAnchor.x,
                               frame.top + cursor.y - LauncherDrag.DragAnchor.y, frame.right - frame.left,
                               frame.bottom - frame.top, TRUE) != 0;
        }
        LauncherDrag.DragAnchor = cursor;
    }
    return moved;
}

static void StartWindowDrag(HWND window)
{
    POINT corner = { 0, 0 };
    ClientToScreen(window, &corner);
    GetCursorPos(&LauncherDrag.DragAnchor);
    if (IsPanelVisible(LAUNCHER_PANEL_MAIN)) {
        LauncherDrag.DragActive = true;
        return;
    }
    const float x = (float)LauncherDrag.DragAnchor.x;
    const float y = (float)LauncherDrag.DragAnchor.y;
    LauncherDrag.DragActive = (float)corner.x < x && x < (float)(corner.x + LAUNCHER_WIDTH) && (float)corner.y < y &&
                              y < (float)(corner.y + LAUNCHER_DRAG_STRIP);
}

LRESULT CALLBACK LauncherWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        OnLauncherResize();
        return 0;
    case WM_SETFOCUS:
        LauncherDrag.WindowActive = true;
        return 0;
    case WM_KILLFOCUS:
        LauncherDrag.WindowActive = false;
        LauncherDrag.DragActive = false;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_INPUT:
        ProcessRawInput(&Input.hotas, (HRAWINPUT)lParam);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            LauncherDrag.DragActive = false;
        }
        return 0;
    case WM_LBUTTONDOWN:
        StartWindowDrag(window);
        return 0;
    case WM_LBUTTONUP:
        LauncherDrag.DragActive = false;
        return 0;
    case WM_DEVICECHANGE:
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------

int CoreLauncherInit()
{
    LogMessage(L"CoreLauncherInit >>>>");
    // The base tables came with the engine start (LoadBaseData); the texts follow the
    // configured language.
    InitTextTables();
    static const wChar* sounds[7] = { L"main_menu_rollover", L"main_menu_click", L"scrollbar", L"Quick_rollover2",
                                      L"ingame_ok", L"main_menu_smallclick", L"TabSwitch" };
    for (const wChar* sound : sounds) {
        CreateSound(sound, false, -1);
    }
    LogMessage(L"CoreLauncherInit D");
    ApplySoundVolumeOptions();
    LogMessage(L"Panels loading started.");
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    if (CGuiPanel* main = GetPanelById(LAUNCHER_PANEL_MAIN)) {
        main->UpdateAlignment();
    }
    LogMessage(L"CoreLauncherInit <<<<");
    return 0;
}

int LauncherInitDevice()
{
    LogMessage(L"InGameDebug! InitDevice Start!");
    if (CCamera* camera = GetMainCamera()) {
        SetCameraProjection(camera, 0.7853982f, (float)QEngine->BackBufferWidth / (float)QEngine->BackBufferHeight, 0.05f,
                            3000.0f);
    }
    // Ranges of the root that the game's systems read; the launcher itself reads none.
    static const float ranges[7] = { 9000.0f, 11000.0f, 13200.0f, 5600.0f, 8200.0f, 7200.0f, 8200.0f };
    for (int i = 0; i < 7; i++) {
        QEngine->LauncherRanges[i] = ranges[i];
    }
    HidePanel(LAUNCHER_PANEL_MAIN);
    TextOverlayCommand(0);                     // made once: a second call keeps what the engine start made
    return 0;
}

/*
================
LauncherRelease

Panels first, then the GUI, the engine's scene and render objects with the device, and
the sound, input and overlay services. Everything that holds an object of the device
(vertex lists, the overlays' text buffers, shaders, fonts, textures, render states) is
given back before the device itself goes; the engine's release keeps that order for its
own objects.
================
*/
void LauncherRelease()
{
    MainPanelButtonList.Clear();
    ReleaseLanguagePanel();
    ReleaseGuiStyles();
    ReleaseGui();
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        EmptyBindCaches(device);
        device->Context->ClearState();
    }
    TextOverlayCommand(1);
    ReleaseAllVertexBuffers();
    ReleaseEngineResources();                  // scene, post effects, shaders, fonts, textures, render states, device
    ReleaseSoundUnit();                        // the engine's release already gave back the input devices
}

// The DXGI factory of the device must not switch the launcher to full screen on Alt+Enter.
static void DisableAltEnter()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return;
    }
    IDXGIDevice* dxgiDevice = nullptr;
    if (FAILED(device->Device->QueryInterface(__uuidof(IDXGIDevice), reinterpret_cast<void**>(&dxgiDevice)))) {
        return;
    }
    IDXGIAdapter* adapter = nullptr;
    if (SUCCEEDED(dxgiDevice->GetAdapter(&adapter))) {
        IDXGIFactory* factory = nullptr;
        if (SUCCEEDED(adapter->GetParent(__uuidof(IDXGIFactory), reinterpret_cast<void**>(&factory)))) {
            factory->MakeWindowAssociation(QEngine->WindowHandle, DXGI_MWA_NO_ALT_ENTER);
            factory->Release();
        }
        adapter->Release();
    }
    dxgiDevice->Release();
}

// ---------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------

float WaitLauncherFrame()
{
    float waited = 0.0f;
    do {
        if (waited + 0.001f < LAUNCHER_FRAME_SECONDS) {
            Sleep(1);
        }
        const uint32_t reading = timeGetTime();
        if (FrameClockStart == 0) {
            FrameClockStart = reading;
        }
        const float now = (float)(reading - FrameClockStart) / 1000.0f;
        waited += now - LastClockReading;
        LastClockReading = now;
    } while (waited < LAUNCHER_FRAME_SECONDS);
    if (waited > 1.0f) {
        waited = LAUNCHER_FRAME_SECONDS;
    }
    return waited;
}

/*
================
LauncherRenderFrame

The panels are drawn into the frame target and the final pass puts it on the back
buffer, as the game's frame does. Without a frame target or the final pass's shader
the panels go straight onto the back buffer, so the launcher never shows an empty
frame.
================
*/
void LauncherRenderFrame()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    CPostEffectSystem*   post = GetPostEffectSystem();
    device->Lock.Lock("Launcher\\LauncherMain", __LINE__);
    EmptyBindCaches(device);
    context->ClearState();
    context->Flush();
    // No scene objects: the buckets stay empty, but the frame keeps the game's order.
    BuildRenderOrderLists(GetRenderOrderBuckets(), GetMeshList(device));
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    ID3D11RenderTargetView* scene = device->SceneColourTarget.RenderTargetView;
    if (scene) {
        context->ClearRenderTargetView(scene, black);
        context->OMSetRenderTargets(1, &scene, nullptr);
    }
    for (int t = 0; t < 3; t++) {
        if (post->Targets[t].RenderTargetView) {
            context->ClearRenderTargetView(post->Targets[t].RenderTargetView, black);
        }
    }
    if (device->FrameDepthTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, white);
    }
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
    }
    EmptyBindCaches(device);
    context->ClearState();
    context->Flush();
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    context->RSSetViewports(1, &viewport);
    const bool throughScene = scene && post->DrawToBackBufferShader >= 0;
    if (throughScene) {
        context->OMSetRenderTargets(1, &scene, nullptr);
    } else {
        context->ClearRenderTargetView(device->BackBufferView, black);
        context->OMSetRenderTargets(1, &device->BackBufferView, nullptr);
    }
    BuildGuiPanels();
    DrawGuiPanels();
    TextOverlayCommand(4);                     // collect, sprites, texts, age
    if (throughScene) {
        context->OMSetRenderTargets(0, nullptr, nullptr);
        DrawToBackBuffer(nullptr);
    }
    device->Lock.Unlock();
    QEngine->VSyncState = QEngine->OptionVSync ? 1 : 0;
    PresentFrame();
}

static void FollowInputMethodCursor()
{
    if (QEngine->InputDeviceKind == 0) {
        SetCursor(ArrowCursor);
        for (int i = 0; i < 1000 && ShowCursor(TRUE) <= 0; i++) {
        }
    } else if (QEngine->InputDeviceKind == 1) {
        SetCursor(nullptr);
        for (int i = 0; i < 1000 && ShowCursor(FALSE) >= 0; i++) {
        }
    }
}

static void UpdateLauncherPanels()
{
    UpdateLauncherSettingsPanel();
    UpdateLAUNCHERModsPanel();
    UpdateLanguagePanel();
    UpdateLauncherListPanel();
    UpdateLauncherMainPanel();
}

static int RunLauncherLoop()
{
    MSG message = {};
    while (message.message != WM_QUIT) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        const float delta = WaitLauncherFrame();
        QEngine->FrameDelta = delta;
        QEngine->RealFrameDelta = delta;
        QEngine->RunTime += delta;
        if (LauncherDrag.WindowActive) {
            LauncherDrag.DragActive = LauncherDrag.DragActive && IsMouseOverNoControl();
            if (LauncherDrag.DragActive) {
                DragLauncherWindow();
            }
            UpdateInput();
            UpdateGuiPanels();
            UpdateLauncherPanels();
        }
        ProcessGalaxyData();
        LauncherRenderFrame();
        FollowInputMethodCursor();
    }
    return (int)message.wParam;
}

// ---------------------------------------------------------------------------------
// Entry
// ---------------------------------------------------------------------------------

/*
================
LauncherWinMain

The launcher opens its 800 x 600 window whatever resolution the game is configured
for: the configured size is put back after the device start, so the settings panel
shows and writes the game's own resolution. A start-up step that fails ends the program
with LAUNCHER_EXIT_START_UP_FAILED, so that whoever started it sees the failure.
================
*/
int LauncherWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    QEngine = new QE_EngineGlobalClass();
    ReadWindowsVersion(QEngine);
    QEngine->ApplicationKind = APPLICATION_LAUNCHER;
    InstallEngineServices();                   // the engine's lower layers reach the higher ones through these
    EnginePreInit();
    QEngine->MainThreadId = GetCurrentThreadId();
    LoadConfigFile(QEngine);

    const int configuredWidth = QEngine->ScreenWidth;
    const int configuredHeight = QEngine->ScreenHeight;
    const int configuredDisplayWidth = QEngine->DisplayWidth;
    const int configuredDisplayHeight = QEngine->DisplayHeight;
    QEngine->ScreenWidth = LAUNCHER_WIDTH;
    QEngine->ScreenHeight = LAUNCHER_HEIGHT;
    QEngine->DisplayWidth = LAUNCHER_WIDTH;    // the device's back buffer is the window's size
    QEngine->DisplayHeight = LAUNCHER_HEIGHT;
    QEngine->BackBufferWidth = LAUNCHER_WIDTH;
    QEngine->BackBufferHeight = LAUNCHER_HEIGHT;

    VersionConfirm();
    if (FAILED(LauncherInitWindow(instance, showCommand))) {
        LogMessage(L"Error! InitWindow fail!");
        return LAUNCHER_EXIT_START_UP_FAILED;
    }
    // Every shader compiled from now on knows it serves the launcher.
    ShaderMacroSet* macros = GetGlobalShaderMacros();
    AddShaderMacro(macros, "EAS_LAUNCHER", "1");
    macros->Changed = 1;

    const bool resizeBefore = ResizeEnabled;
    ResizeEnabled = true;
    LogMessage(L"EngineInit>>>>");
    DLCAndMoDInit::Load_DLCs(QEngine);
    const int32_t engine = EngineInit(QEngine->WindowHandle, true);
    ResizeEnabled = resizeBefore;
    if (engine < 0) {                          // no device: logged; nothing to draw into
        ReleaseAllGraphs();                    // the engine's curves, as at the end of a run
        LauncherRelease();
        delete QEngine;
        QEngine = nullptr;
        CoUninitialize();
        return LAUNCHER_EXIT_START_UP_FAILED;
    }
    DisableAltEnter();
    InitGui();

    if (CoreLauncherInit() < 0) {
        LogMessage(L"Error! CoreLauncherInit fail!");
        return LAUNCHER_EXIT_START_UP_FAILED;
    }
    if (LauncherInitDevice() < 0) {
        LogMessage(L"Error! InitDevice fail!");
        LauncherRelease();
        return LAUNCHER_EXIT_START_UP_FAILED;
    }
    FrameClockStart = 0;
    QEngine->ScreenWidth = configuredWidth;
    QEngine->ScreenHeight = configuredHeight;
    QEngine->DisplayWidth = configuredDisplayWidth;
    QEngine->DisplayHeight = configuredDisplayHeight;

    InitLanguagePanel();
    InitLauncherMainPanel();
    InitLAUNCHERSettingsPanel();
    ShowLauncherMainPanel();
    ArrowCursor = LoadCursorW(nullptr, IDC_ARROW);
    InitGogGalaxy();

    const int exitCode = RunLauncherLoop();

    ReleaseLauncherSettingsRows();
    ReleaseAllGraphs();
    LauncherRelease();
    DeleteGogListeners();
    ShutdownGogInstance();
    delete QEngine;
    QEngine = nullptr;
    CoUninitialize();
    return exitCode;
}
