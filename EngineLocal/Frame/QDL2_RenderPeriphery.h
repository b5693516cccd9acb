#pragma once
// Where the game hands its start-up, frame and release to the render core's periphery:
// drawing into render targets, Forward+ light culling, particles and beams.

#include "QE_Math.h"

class CDynamicLightList;

void ReleaseRenderPeripheryEngine();           // engine release
void InitRenderPeripheryGame();                // core game initialisation: particles, beams
void ResetEffectBuffers();                     // frame step, before the particle update
// The first visible lights of the list's order (at most the light block's 100) become the
// lights the tile culling reads.
void HandVisibleLightsToLightCulling(const CDynamicLightList* list);
void RunLightCulling(const qeMatrix& projection, const qeMatrix& view);   // frame render, before the scene draws
// Frame render: the particles into the bound target, then with the scene's two colour
// targets and linear depth (the first three views) the refraction particles and beams.
#include <d3d11.h>
void DrawEffectPasses(ID3D11RenderTargetView* const sceneTargets[3], ID3D11DepthStencilView* depth);
