#include "QE_Render.h"
#include "Engine/QE_RenderDevice.h"

/*
================
Render

The scene, effect and GUI passes join as their modules come; until then a frame is
the cleared back buffer, held under the render lock like every frame.
================
*/
void Render()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    device->Lock.Lock("EngineLocal\\QE_Render", __LINE__);
    ResetMeshListCounters(device);
    const float background[4] = { 0.18f, 0.22f, 0.16f, 1.0f };
    device->Context->ClearRenderTargetView(device->BackBufferView, background);
    device->Lock.Unlock();
}
