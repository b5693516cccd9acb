#include "QDL2_DrawLoadingScreen.h"
#include "Dunmarrow3Threads.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_PostEffect.h"
#include "QE_String.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"

#include <cmath>
#include <cstring>
#include <dxgi.h>

static const char* const LockSource = "EngineLocal\\QDL2_DrawLoadingScreen";

// Spinner cell of the 8 x 4 sheet; continues where the previous load stopped.
static int SpinnerColumn = 0;
static int SpinnerRow = 0;

// A control of the loading panel by key name; a missing one is logged and the panel's
// first control of that kind stands in for it.
static CSpriteHolder* FindSpriteHolder(CGuiPanel* panel, const wChar* name)
{
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        if (CompareWchar(panel->SpriteHolder[i]->KeyName, name)) {
            return panel->SpriteHolder[i];
        }
    }
    LogMessage(L"Error!! GetSpriteHolder:<%s> in panel <%s>", name, panel->PanelFileName);
    return panel->SpriteHolder.ElementNum() > 0 ? panel->SpriteHolder[0] : nullptr;
}

static CLabel* FindLabel(CGuiPanel* panel, const wChar* name)
{
    for (uint32_t i = 0; i < panel->Label.ElementNum(); i++) {
        if (CompareWchar(panel->Label[i]->KeyName, name)) {
            return panel->Label[i];
        }
    }
    LogMessage(L"Error!!! GetLabelId <%s> <%s>", name, panel->PanelFileName);
    return panel->Label.ElementNum() > 0 ? panel->Label[0] : nullptr;
}

void PlaceLoadingBackground(CGuiPanel* panel)
{
    if (QEngine->GuiScaling) {
        return;
    }
    CSpriteHolder* background = FindSpriteHolder(panel, L"SPR_LoadingBackground");
    if (!background) {
        return;
    }
    const float sx = QEngine->GuiScaleX;
    const float sy = QEngine->GuiScaleY;
    if (sx > sy) {
        const float lift = ceilf(fabsf((float)QEngine->BackBufferHeight - 1080.0f * sx) * 0.3f);
        background->SetScale(qeFloat2(sx, sx * 1.0546875f));
        background->SetPosition(qeFloat2(0.0f, -lift));
    } else {
        background->SetScale(qeFloat2(sx, sy * 1.0546875f));
    }
}

void PlaceLoadingSpinnerAndHint(CGuiPanel* panel)
{
    const qeFloat2 size = GetGuiScreenSize();
    if (CSpriteHolder* spinner = FindSpriteHolder(panel, L"SPR_LOADBCGR")) {
        spinner->SetPosition(qeFloat2(size.x - spinner->Size.x - 40.0f, size.y - spinner->Size.y - 40.0f));
    }
    if (CLabel* hint = FindLabel(panel, L"LAB_LOADING_SCREEN_MESSAGE")) {
        hint->SetPosition(qeFloat2(floorf((size.x - 1520.0f) * 0.5f), size.y - 120.0f));
    }
}

void AdvanceLoadingSpinner(CGuiPanel* panel)
{
    if (++SpinnerColumn > 7) {
        SpinnerColumn = 0;
        if (++SpinnerRow > 3) {
            SpinnerRow = 0;
        }
    }
    if (CSpriteHolder* spinner = FindSpriteHolder(panel, L"SPR_LOADBCGR")) {
        const float left = 128.0f * (float)SpinnerColumn;
        const float top = 128.0f * (float)SpinnerRow;
        spinner->SetSourceRect(qeFloat4(left, left + 128.0f, top, top + 128.0f));
    }
}

// Common steps 1 to 3: a clean pipeline, the full-screen viewport, and the frame target
// cleared and bound alone, without depth. Without a frame target the panel goes straight
// to the back buffer: the final colour pass would only copy an empty target over it.
static bool PrepareTarget(RenderDevice* device)
{
    EmptyBindCaches(device);
    device->Context->ClearState();
    device->Context->Flush();
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    device->Context->RSSetViewports(1, &viewport);
    ID3D11RenderTargetView* frame = device->SceneColourTarget.RenderTargetView;
    if (!frame) {
        device->Context->OMSetRenderTargets(1, &device->BackBufferView, nullptr);
        return false;
    }
    const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    device->Context->ClearRenderTargetView(frame, clear);
    device->Context->OMSetRenderTargets(1, &frame, nullptr);
    return true;
}

// Common steps 5 and 6: the targets unbound, then the frame target drawn onto the back buffer.
static void FinishTarget(RenderDevice* device, bool throughFrameTarget)
{
    device->Context->OMSetRenderTargets(0, nullptr, nullptr);
    if (throughFrameTarget) {
        DrawToBackBuffer(nullptr);
    }
}

static void LogPresentResult(HRESULT result)
{
    struct Named {
        HRESULT      Code;
        const wChar* Line;
    };
    static const Named names[] = {
        { DXGI_ERROR_INVALID_CALL, L"Error! Present! DXGI_ERROR_INVALID_CALL" },
        { DXGI_ERROR_NOT_FOUND, L"Error! Present! DXGI_ERROR_NOT_FOUND" },
        { DXGI_ERROR_MORE_DATA, L"Error! Present! DXGI_ERROR_MORE_DATA" },
        { DXGI_ERROR_DEVICE_REMOVED, L"Error! Present! DXGI_ERROR_DEVICE_REMOVED" },
        { DXGI_ERROR_DEVICE_HUNG, L"Error! Present! DXGI_ERROR_DEVICE_HUNG" },
        { DXGI_ERROR_DEVICE_RESET, L"Error! Present! DXGI_ERROR_DEVICE_RESET" },
        { DXGI_ERROR_FRAME_STATISTICS_DISJOINT, L"Error! Present! DXGI_ERROR_FRAME_STATISTICS_DISJOINT" },
        { DXGI_ERROR_GRAPHICS_VIDPN_SOURCE_IN_USE, L"Error! Present! DXGI_ERROR_GRAPHICS_VIDPN_SOURCE_IN_USE" },
        { DXGI_ERROR_DRIVER_INTERNAL_ERROR, L"Error! Present! DXGI_ERROR_DRIVER_INTERNAL_ERROR" },
        { DXGI_ERROR_NONEXCLUSIVE, L"Error! Present! DXGI_ERROR_NONEXCLUSIVE" },
        { DXGI_ERROR_NOT_CURRENTLY_AVAILABLE, L"Error! Present! DXGI_ERROR_NOT_CURRENTLY_AVAILABLE" },
    };
    if (result == S_OK) {
        LogMessage(L"getSwapChain()->Present ok!");
        return;
    }
    for (const Named& name : names) {
        if (name.Code == result) {
            LogMessage(name.Line);
            return;
        }
    }
    LogMessage(L"Error! Present! %ld", (long)result);
}

/*
================
DrawPreLoadScreen

The loading panel, drawn once on the main thread right after the engine and the GUI
start; every phase is logged so that a start-up hang shows where it happened.
================
*/
void DrawPreLoadScreen()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    GlobalRenderLock.Lock(LockSource, 299);
    const bool throughFrameTarget = PrepareTarget(device);
    CGuiPanel* panel = GetLoadingPanel();
    PlaceLoadingSpinnerAndHint(panel);
    PlaceLoadingBackground(panel);
    LogMessage(L"InGameDebug! DrawPreLoadScreen-1!");
    GuiPanelDraw(panel);
    LogMessage(L"InGameDebug! DrawPreLoadScreen-2!");
    RenderGuiPanel(panel);
    LogMessage(L"InGameDebug! DrawPreLoadScreen-3!");
    FinishTarget(device, throughFrameTarget);
    LogMessage(L"InGameDebug! DrawPreLoadScreen-4!");
    LogPresentResult(PresentFrame());
    GlobalRenderLock.Unlock();
}

/*
================
DrawLoadingScreen

One animation frame of the loading panel: the spinner moves on by one cell of its
8 x 4 sheet of 128-pixel cells. The work flag is looked at again under the render lock:
the release lowers it and then takes the lock once (StopLoadingScreenDrawing), so no
frame is drawn with a device or panel that is being released.
================
*/
void DrawLoadingScreen()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    GlobalRenderLock.Lock(LockSource, 418);
    if (GlobalThreads.ProgressBar.Work != 1) {
        GlobalRenderLock.Unlock();
        return;
    }
    CGuiPanel* panel = GetLoadingPanel();
    if (CLabel* percent = FindLabel(panel, L"LAB_LOADPERCENT")) {
        percent->Visible = false;
        ResetTextLayout(&percent->TextScroll);
    }
    AdvanceLoadingSpinner(panel);
    PlaceLoadingBackground(panel);
    const bool throughFrameTarget = PrepareTarget(device);
    GuiPanelDraw(panel);
    RenderGuiPanel(panel);
    FinishTarget(device, throughFrameTarget);
    PresentFrame();
    GlobalRenderLock.Unlock();
}

void StopLoadingScreenDrawing()
{
    GlobalThreads.ProgressBar.Work = 0;
    GlobalRenderLock.Lock(LockSource, __LINE__);
    GlobalRenderLock.Unlock();
}

// The frame step's end of a load: no loading frame is drawn after the lowering, and the
// controls are shown again under the render lock, so that the loading screen's thread is
// not in the middle of drawing the panel while it is edited.
void LowerLoadingScreen()
{
    GlobalRenderLock.Lock(LockSource, __LINE__);
    GlobalThreads.ProgressBar.Work = 0;
    ShowLoadingScreenControls();
    GlobalRenderLock.Unlock();
}

/*
================
ShowLoadingScreenControls

The background and the hint of the loading panel, shown whenever a load raises or ends
the loading screen; the hint is laid out again for its next text.
================
*/
void ShowLoadingScreenControls()
{
    CGuiPanel* panel = GetLoadingPanel();
    if (!panel) {
        return;
    }
    if (CSpriteHolder* background = FindSpriteHolder(panel, L"SPR_LoadingBackground")) {
        background->Visible = true;
    }
    if (CLabel* hint = FindLabel(panel, L"LAB_LOADING_SCREEN_MESSAGE")) {
        hint->Visible = true;
        ResetTextLayout(&hint->TextScroll);
    }
}
