#include "QE_Render.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_DebugLines.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_RenderOrder.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_SSAO.h"

/*
================
Render

Ambient occlusion, the scene targets, the pre-final pass, the debug lines among the
scene's draws, the post chain into the final image and the copy to the back buffer.
The scene's draw buckets, shadows, transparent objects and the GUI join as their
modules come; until then the scene is its cleared background.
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

    const float background[4] = { 0.18f, 0.22f, 0.16f, 1.0f };
    const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    if (post->Targets[0].RenderTargetView) {
        context->ClearRenderTargetView(post->Targets[0].RenderTargetView, background);
        context->ClearRenderTargetView(post->Targets[1].RenderTargetView, clear);
        context->ClearRenderTargetView(post->Targets[2].RenderTargetView, clear);
        context->ClearRenderTargetView(post->Targets[11].RenderTargetView, clear);
        if (device->g_pDepthStencilView) {
            context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH, 1.0f, 0);
        }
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
        RenderDebugLines(identity, identity);
        ResolvePostTarget(1, 16);
        RenderPostEffects();
    } else if (device->SceneColourTarget.RenderTargetView) {
        context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, background);
    }
    device->Lock.Unlock();
    DrawToBackBuffer(nullptr);
}
