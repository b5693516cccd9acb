#include "QE_Render.h"
#include "Engine/QE_RenderDevice.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "EngineLocal/QDL2_SaveGame.h"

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
    float background[4] = { 0.18f, 0.22f, 0.16f, 1.0f };
    // The screen fade lies over the whole frame.
    const float* fade = GameGlobal.ScreenView.GetScreenFadeColour();
    float alpha = fade[3] < 0.0f ? 0.0f : fade[3] > 1.0f ? 1.0f : fade[3];
    for (int i = 0; i < 3; i++) {
        background[i] += (fade[i] - background[i]) * alpha;
    }
    device->Context->ClearRenderTargetView(device->BackBufferView, background);
    RenderSavePicture(background);             // a requested save's picture is this frame
    device->Lock.Unlock();
}
