#include "QE_Render.h"
#include "Engine/QE_MeshDraw.h"
#include "Engine/GUI/QE_GUI_Cursor.h"
#include "Engine/GUI/QE_GUI_TextOverlay.h"
#include "EngineLocal/QDL2_RenderPeriphery.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_DebugLines.h"
#include "EngineLocal/QDL2_SaveGame.h"
#include "Engine/GUI/QE_GUI_Draw.h"
#include "Engine/GUI/QE_GUI_Init.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Engine/QE_Input.h"
#include "EngineLocal/QDL2_PendingServices.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_RenderOrder.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_SSAO.h"
#include "Engine/QE_CameraMath.h"
#include "EngineLocal/QE_RenderBuckets.h"
#include "Engine/QE_FileIO.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_String.h"
#include "Engine/QE_TextureList.h"

#include <cstdlib>

const int PANEL_CONSOLE = 56;

static bool IsConsoleShown()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    return panels && panels->ElementNum() > PANEL_CONSOLE && IsPanelVisible(PANEL_CONSOLE);
}

void UpdateCursorVisibility(QE_EngineGlobalClass* root)
{
    switch (root->InputDeviceKind) {
    case 0:
        root->CursorShown = root->CursorWanted;
        break;
    case 1:
    case 2:
        root->CursorShown = root->CursorWanted && IsPadCursorShown();
        break;
    default:
        break;
    }
    if (IsConsoleShown()) {
        root->CursorShown = 1;
    }
}

// The GUI over the finished image: the panels' batches are built, then drawn in panel
// draw order while the GUI is shown; the software cursor goes over everything.
static void RenderGui(RenderDevice* device)
{
    device->Lock.Lock("EngineLocal\\QE_Render", __LINE__);
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    device->Context->RSSetViewports(1, &viewport);
    device->Context->OMSetRenderTargets(1, &device->BackBufferView, nullptr);
    BuildGuiPanels();
    if (QEngine->ShowGui) {
        DrawGuiPanels();
    }
    TextOverlayCommand(4);
    UpdateCursorVisibility(QEngine);
    // At night the world shows its own lit cursor; the console always has the arrow.
    const bool daylight = GetDayNightBlend().w <= 0.75f;
    if (!QEngine->HudHidden && QEngine->CursorShown && (IsConsoleShown() || daylight)) {
        CGuiPanel* cursor = GetCursorPanel();
        FillCursorVertexBuffer(&cursor->VertexBuffer);
        if (QEngine->ShowGui) {
            RenderGuiPanel(cursor);
        }
    }
    device->Lock.Unlock();
}

/*
================
TakeScreenShot

The swap chain's back buffer as a PNG in "Screenshots", named after the local time with
a random suffix so that the two shots of one minute do not overwrite each other.
================
*/
void TakeScreenShot()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wChar fileName[256];
    FormatString(fileName, L"Screenshots\\Dunmarrow2_%dx%dx%dx%dx%dx%d.png", now.wDay, now.wMonth, now.wYear,
                 now.wHour, now.wMinute, rand() % 10000);
    LogMessage(L"TakeScreenShot <%s>", fileName);
    RenderDevice* device = GetRenderDevice();
    ID3D11Texture2D* backBuffer = nullptr;
    if (device && device->SwapChain &&
        SUCCEEDED(device->SwapChain->GetBuffer(0, __uuidof(ID3D11Texture2D), (void**)&backBuffer))) {
        SaveTextureToPng(fileName, device->Context, backBuffer);
        backBuffer->Release();
    } else {
        LogMessage(L"Error! TakeScreenShot no back buffer");
    }
    LogMessage(L"TakeScreenShot <<<<<<<");
}

/*
================
TakeScreenShotPair

The finished frame first; then the scene once more without the late and transparent
kinds, through the post chain, for a clean picture of the world.
================
*/
static void TakeScreenShotPair(RenderDevice* device, CPostEffectSystem* post)
{
    if (!IsDirectory(L"Screenshots")) {
        CreateDirectoryPath(L"Screenshots\\");
    }
    DrawToBackBuffer(nullptr);
    LogMessage(L"SaveScreenShot>>>>>");
    TakeScreenShot();
    LogMessage(L"SaveScreenShot A");
    QEngine->ScreenshotRequest = 0;

    ID3D11DeviceContext* context = device->Context;
    context->ClearState();
    context->Flush();
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    context->RSSetViewports(1, &viewport);
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    ID3D11RenderTargetView* targets[2] = { post->Targets[1].RenderTargetView, post->Targets[2].RenderTargetView };
    context->OMSetRenderTargets(2, targets, device->g_pDepthStencilView);
    for (ID3D11RenderTargetView* target : targets) {
        if (target) {
            context->ClearRenderTargetView(target, black);
        }
    }
    if (device->g_pDepthStencilView) {
        context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH, 1.0f, 0);
    }
    // Scene hook: the reduced mesh pass (standard meshes, then the distance-sorted kind)
    // is drawn here by the mesh draw.
    RenderPostEffects();
    DrawToBackBuffer(nullptr);
    LogMessage(L"SaveScreenShot B");
    TakeScreenShot();
    LogMessage(L"SaveScreenShot<<<<<<");
}

/*
================
Render

Ambient occlusion, the scene targets, the pre-final pass, the debug lines among the
scene's draws, the post chain into the final image, the copy to the back buffer, and
the GUI over it. The scene's draw buckets, shadows and transparent objects join as
their modules come; until then the scene is its cleared background under the screen
fade.
================
*/
void Render()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    CPostEffectSystem* post = GetPostEffectSystem();
    device->Lock.Lock("EngineLocal\\QE_Render", __LINE__);
    ID3D11DeviceContext* context = device->Context;
    // The drawing statistics count this frame only.
    QEngine->SpriteDrawCounter = 0;
    QEngine->DrawCallCounter = 0;
    QEngine->DrawDiffCounter = 0;
    QEngine->GuiDrawCounter = 0;
    QEngine->GuiTriangleCount = 0;
    ResetMeshListCounters(device);
    post->GameFlowState = GameGlobal.GameFlowState;
    CCamera& camera = QEngine->Camera;
    // Only a running game or the editor has a world; the front end draws its GUI alone.
    const bool worldDrawn = QEngine->ApplicationKind == APPLICATION_EDITOR || GameGlobal.GameFlowState != EGPS_MAINMENU;
    if (worldDrawn) {
        StartProfileTimer(63);
        BuildRenderOrderLists(GetRenderOrderBuckets(), GetMeshList(device));
        StopProfileTimer(63);
        CollectSortedInstances(GetRenderOrderBuckets(), camera.Position + QEngine->WorldOriginOffset, camera.FarPlane);
    } else {
        ClearRenderOrderLists();
    }

    SSAOFrame occlusion;
    occlusion.ZoomFactor = camera.Zoom;
    occlusion.Projection = camera.Projection;
    RenderAmbientOcclusion(occlusion);

    float background[4] = { 0.18f, 0.22f, 0.16f, 1.0f };
    // The screen fade lies over the whole scene.
    const float* fade = GameGlobal.ScreenView.GetScreenFadeColour();
    float alpha = fade[3] < 0.0f ? 0.0f : fade[3] > 1.0f ? 1.0f : fade[3];
    for (int i = 0; i < 3; i++) {
        background[i] += (fade[i] - background[i]) * alpha;
    }
    const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    if (post->Targets[0].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[0].RenderTargetView, background);
        context->ClearRenderTargetView(post->Targets[1].RenderTargetView, clear);
        context->ClearRenderTargetView(post->Targets[2].RenderTargetView, clear);
        context->ClearRenderTargetView(post->Targets[11].RenderTargetView, clear);
        if (device->g_pDepthStencilView) {
            context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH, 1.0f, 0);
        }
        // The scene's meshes, into the scene colour with the main depth buffer.
        RenderFrameMeshes(post->Targets[0].RenderTargetView, device->g_pDepthStencilView, &device->Viewports[1]);
        if (post->ShowSunGlow && post->DebugViewMode == 0) {
            ResolvePostTarget(0, 15);
            RenderPreFinal(post->Targets[15].ShaderResourceView, post->Targets[0].RenderTargetView);
        }
        ID3D11RenderTargetView* scene[3];
        GetSceneTargets3(scene);
        context->OMSetRenderTargets(3, scene, device->g_pDepthStencilView);
        D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                    0.0f, 1.0f };
        context->RSSetViewports(1, &viewport);
        // Still to join here, in pass order: the foliage, the PBR-transparent bucket with its
        // depth pre-pass, the late kinds (0x20, 0x800) and the shock waves.
        RunLightCulling(camera.Projection, camera.ShaderView);
        RenderDebugLines(camera.ShaderView, camera.Projection);
        DrawEffectPasses();
        ResolvePostTarget(1, 16);
        RenderPostEffects();
        if (QEngine->ScreenshotRequest == 1 && worldDrawn) {
            TakeScreenShotPair(device, post);
        }
    } else if (device->SceneColourTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, background);
        RenderFrameMeshes(device->SceneColourTarget.RenderTargetView, device->g_pDepthStencilView, &device->Viewports[1]);
    }
    RenderSavePicture(background);             // a requested save's picture is this frame
    device->Lock.Unlock();
    DrawToBackBuffer(nullptr);
    RenderGui(device);
}
