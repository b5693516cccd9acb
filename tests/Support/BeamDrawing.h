#pragma once
// The beam pass drawn alone into a small target, for the tests that read its pixels back.

#include "QE_BeamSystem.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"

// Clears the target to the colour given and draws the beam system's quad buffer into it,
// under the render lock, leaving no target bound.
inline void DrawBeamsInto(const GpuResourceRecord& target, const float clear[4])
{
    RenderDevice* device = GetRenderDevice();
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(target.RenderTargetView, clear);
    device->Context->OMSetRenderTargets(1, &target.RenderTargetView, nullptr);
    device->Context->RSSetViewports(1, &target.Viewport);
    DrawBeamVertexBuffer();
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    RENDER_UNLOCK();
}
