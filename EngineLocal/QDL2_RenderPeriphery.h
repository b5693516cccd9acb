#pragma once
// Where the game hands its start-up, frame and release to the render core's periphery:
// drawing into render targets, Forward+ light culling, particles and beams.

#include "Engine/QE_Math.h"

void InitRenderPeripheryEngine();              // engine initialisation: lookup resources, Forward+
void ReleaseRenderPeripheryEngine();           // engine release
void InitRenderPeripheryGame();                // core game initialisation: particles, beams
void ReleaseRenderPeripheryGame();             // game release: particles, beams, render targets
void ResetEffectBuffers();                     // frame step, before the particle update
void RunLightCulling(const qeMatrix& projection, const qeMatrix& view);   // frame render, before the scene draws
void DrawEffectPasses();                       // frame render, transparent pass
