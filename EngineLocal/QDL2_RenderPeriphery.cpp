#include "EngineLocal/QDL2_RenderPeriphery.h"
#include "EngineLocal/QDL2_PendingServices.h"
#include "Engine/QE_BeamSystem.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_ForwardPlus.h"
#include "Engine/QE_ParticleRender.h"
#include "Engine/QE_RenderTargetDraw.h"
#include "Engine/QE_RenderDevice.h"

void InitRenderPeripheryEngine()
{
    InitRenderTargetTextures();
    InitForwardPlus(GetForwardPlusManager(), QEngine->BackBufferWidth, QEngine->BackBufferHeight);
}

void ReleaseRenderPeripheryEngine()
{
    ReleaseForwardPlus(GetForwardPlusManager());
    ReleaseRenderTargetDrawing();
}

void InitRenderPeripheryGame()
{
    InitParticleSystem();
    InitBeamSystem();
}

void ReleaseRenderPeripheryGame()
{
    ReleaseParticleSystem();
    ReleaseBeamSystem();
    ReleaseRenderTargetTextures();
}

void ResetEffectBuffers()
{
    ResetParticleBuffers();
    ResetBeamVertexBuffers();
}

void RunLightCulling(const qeMatrix& projection, const qeMatrix& view)
{
    SetEffectsCamera(&QEngine->Camera);
    RunForwardPlusFrame(GetForwardPlusManager(), projection, view);
}

void DrawEffectPasses(ID3D11RenderTargetView* const sceneTargets[3], ID3D11DepthStencilView* depth)
{
    DrawParticles();
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        device->Context->OMSetRenderTargets(3, sceneTargets, depth);
    }
    DrawRefractionParticles();
    DrawBeamVertexBuffer();
}
