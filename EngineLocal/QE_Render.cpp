#include "QE_Render.h"
#include "Engine/QE_MeshDraw.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_DebugLines.h"
#include "Engine/GUI/QE_GUI_Cursor.h"
#include "Engine/GUI/QE_GUI_Draw.h"
#include "Engine/GUI/QE_GUI_Init.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Engine/GUI/QE_GUI_TextOverlay.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_RenderOrder.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_SSAO.h"
#include "EngineLocal/QDL2_RenderPeriphery.h"

// The GUI over the finished image: the panels' batches are built, then drawn in panel
// draw order while the GUI is shown.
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
    // The mouse cursor over everything else.
    CGuiPanel* cursorPanel = GetCursorPanel();
    FillCursorVertexBuffer(&cursorPanel->VertexBuffer);
    if (QEngine->ShowGui) {
        RenderGuiPanel(cursorPanel);
    }
    device->Lock.Unlock();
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
    ClearRenderOrderLists();

    // No camera controller yet: the frame looks from the origin with an identity view
    // and projection, not zoomed out.
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    SSAOFrame occlusion;
    occlusion.ZoomFactor = 0.0f;
    occlusion.Projection = identity;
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
        RunLightCulling(identity, identity);
        RenderDebugLines(identity, identity);
        DrawEffectPasses();
        ResolvePostTarget(1, 16);
        RenderPostEffects();
    } else if (device->SceneColourTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, background);
        RenderFrameMeshes(device->SceneColourTarget.RenderTargetView, device->g_pDepthStencilView, &device->Viewports[1]);
    }
    device->Lock.Unlock();
    DrawToBackBuffer(nullptr);
    RenderGui(device);
}
