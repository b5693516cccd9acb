/*
 * Passes start-up, frame and release calls on to the light culling, particle, beam and
 * render-target modules. Two steps do more than forward: the visible lights are repacked into a
 * flat array for the tile culling, and the scene targets are bound between the particle pass and
 * the refraction and beam passes.
 */
#include "QDL2_RenderPeriphery.h"
#include "QDL2_PendingServices.h"
#include "QE_BeamSystem.h"
#include "QE_DynamicLightList.h"
#include "QE_EngineGlobal.h"
#include "QE_ForwardPlus.h"
#include "QE_ParticleRender.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderDevice.h"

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
    // A null list or a negative count gives 0, and the hand-over below still runs with it; 130
    // visible lights are cut to the first 100.
    count = count < 0 ? 0 : count > FORWARD_PLUS_MAX_LIGHTS ? FORWARD_PLUS_MAX_LIGHTS : count;
    for (int32_t i = 0; i < count; i++) {
        const DynamicLight* light = list->GetOrdered(i);
        ForwardPlusLight& out = lights[i];
        // Cleared before the null test because the stack array starts uninitialised: a null light
        // keeps its slot as zeros, so later lights stay at their list index.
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
    // The switch gates this pass alone; refraction particles and beams are drawn either way.
    if (QEngine->DrawParticles) {
        DrawParticles();
    }
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        // Bound only now, since DrawParticles above relies on the target the caller left bound.
        device->Context->OMSetRenderTargets(3, sceneTargets, depth);
    }
    DrawRefractionParticles();
    DrawBeamVertexBuffer();
}
