/*
 * Passes start-up, frame and release calls on to the particle, beam, Forward+ and render-target
 * modules, keeping no state of its own. For a frame, the visible lights are copied into Forward+
 * records, the effects camera is set before light culling runs, and the effects are drawn as
 * particles, then refraction particles, then beams.
 */
#include "EngineLocal/QDL2_RenderPeriphery.h"
#include "EngineLocal/QDL2_PendingServices.h"
#include "Engine/QE_BeamSystem.h"
#include "Engine/QE_DynamicLightList.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_ForwardPlus.h"
#include "Engine/QE_ParticleRender.h"
#include "Engine/QE_RenderTargetDraw.h"
#include "Engine/QE_RenderDevice.h"

#include <cstring>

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

void ResetEffectBuffers()
{
    ResetParticleBuffers();
    ResetBeamVertexBuffers();
}

void HandVisibleLightsToLightCulling(const CDynamicLightList* list)
{
    ForwardPlusLight lights[FORWARD_PLUS_MAX_LIGHTS];
    int32_t count = list ? list->GetVisibleCount() : 0;
    // Clamped to 0 through FORWARD_PLUS_MAX_LIGHTS, the array's size, so the loop cannot write
    // past its end; a null list gives 0.
    count = count < 0 ? 0 : count > FORWARD_PLUS_MAX_LIGHTS ? FORWARD_PLUS_MAX_LIGHTS : count;
    for (int32_t i = 0; i < count; i++) {
        const DynamicLight* light = list->GetOrdered(i);
        ForwardPlusLight& out = lights[i];
        // Clearing first leaves a null light as an all-zero record in its slot, so the lights
        // after it keep their indices.
        memset(&out, 0, sizeof(out));
        if (!light) {
            continue;
        }
        const qeFloat4 colour = light->Colour, position = light->Position, view = light->ViewPosition;
        const float c[4] = { colour.x, colour.y, colour.z, colour.w };
        const float p[4] = { position.x, position.y, position.z, position.w };
        const float v[4] = { view.x, view.y, view.z, view.w };
        memcpy(out.Color, c, sizeof(c));
        memcpy(out.WorldPosition, p, sizeof(p));
        memcpy(out.ViewPosition, v, sizeof(v));
        out.Vector[0] = light->Direction.x;
        out.Vector[1] = light->Direction.y;
        out.Vector[2] = light->Direction.z;
        out.Radius = light->Radius;
        out.LastParameter = light->Spread;
    }
    SetVisibleDynamicLights(lights, count);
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
    // Binds all three scene targets with the depth view after DrawParticles; without a device or
    // context only the binding is skipped, and both later draws still run.
    if (device && device->Context) {
        device->Context->OMSetRenderTargets(3, sceneTargets, depth);
    }
    DrawRefractionParticles();
    DrawBeamVertexBuffer();
}
