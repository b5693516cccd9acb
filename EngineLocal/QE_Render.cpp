#include "QE_Render.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_RenderDevice.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/GUI/QE_GUI_Draw.h"

/*
================
Render

The scene and effect passes join as their modules come; until then a frame is the
cleared back buffer with the GUI over it: the panels' batches are built, then drawn in
panel draw order while the GUI is shown. Held under the render lock like every frame.
================
*/
void Render()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    device->Lock.Lock("EngineLocal\\QE_Render", __LINE__);
    // The drawing statistics count this frame only.
    QEngine->SpriteDrawCounter = 0;
    QEngine->DrawCallCounter = 0;
    QEngine->DrawDiffCounter = 0;
    QEngine->GuiDrawCounter = 0;
    QEngine->GuiTriangleCount = 0;
    ResetMeshListCounters(device);
    float background[4] = { 0.18f, 0.22f, 0.16f, 1.0f };
    // The screen fade lies over the whole frame.
    const float* fade = GameGlobal.ScreenView.GetScreenFadeColour();
    float alpha = fade[3] < 0.0f ? 0.0f : fade[3] > 1.0f ? 1.0f : fade[3];
    for (int i = 0; i < 3; i++) {
        background[i] += (fade[i] - background[i]) * alpha;
    }
    device->Context->ClearRenderTargetView(device->BackBufferView, background);
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    device->Context->RSSetViewports(1, &viewport);
    device->Context->OMSetRenderTargets(1, &device->BackBufferView, nullptr);
    BuildGuiPanels();
    if (QEngine->ShowGui) {
        DrawGuiPanels();
    }
    device->Lock.Unlock();
}
