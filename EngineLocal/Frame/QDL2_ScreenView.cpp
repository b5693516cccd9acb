#include "QDL2_ScreenView.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Graph.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"

void GameScreenView::SetMarkerSprites(CSprite* const* sprites, int32_t count)
{
    MarkerPool.ClearPointers();
    for (int32_t i = 0; i < count; i++) {
        MarkerPool.Add(sprites[i]);
    }
    MarkerPoolSize = (int32_t)MarkerPool.ElementNum();
    MarkersUsed = 0;
}

/*
================
AddScreenMarker

Markers left of or above the screen, or beyond the 1920 x 1080 interface, get none.
The icon sheet holds the tree icon at 0..36 and the stone icon at 37..73 pixels.
================
*/
int32_t GameScreenView::AddScreenMarker(int32_t kind, const qeFloat3& position)
{
    qeFloat2 pixel;
    if (!Projection || !Projection(position, &pixel)) {
        return -1;
    }
    float scaleX = QEngine ? QEngine->GuiScaleX : 1.0f;
    float scaleY = QEngine ? QEngine->GuiScaleY : 1.0f;
    if (pixel.x < 0.0f || pixel.y < 0.0f || pixel.x / scaleX > 1920.0f || pixel.y / scaleY > 1080.0f ||
        MarkersUsed >= MarkerPoolSize || MarkersUsed >= (int32_t)MarkerPool.ElementNum()) {
        return -1;
    }
    float x = (float)(int32_t)pixel.x;
    float y = (float)(int32_t)pixel.y;
    if (QEngine && QEngine->GuiScaling) {
        x /= scaleX;
        y /= scaleY;
    }
    CSprite* sprite = MarkerPool[(uint32_t)MarkersUsed];
    if (!sprite) {
        return -1;
    }
    if (kind == SCREEN_MARKER_TREE) {
        sprite->SourceRect = qeFloat4(0.0f, 36.0f, 0.0f, 36.0f);
    } else {
        sprite->SourceRect = qeFloat4(37.0f, 73.0f, 0.0f, 36.0f);
    }
    sprite->Trans = qeFloat2(x, y);
    sprite->Visible = true;
    return MarkersUsed++;
}

// The fade ends at once: the next update shows the colour opaque, or nothing when the
// alpha given was below 0.01.
void GameScreenView::SetScreenFadeColour(float r, float g, float b, float a)
{
    Fade.Reverse = a < 0.01f ? 1 : 0;
    Fade.Duration = 1.0f;
    Fade.Elapsed = 1.0f;
    Fade.FadeColour[0] = r;
    Fade.FadeColour[1] = g;
    Fade.FadeColour[2] = b;
    Fade.CurrentColour[0] = r;
    Fade.CurrentColour[1] = g;
    Fade.CurrentColour[2] = b;
    Fade.CurrentColour[3] = a;
}

/*
================
UpdateScreenFade

A screen that a script leaves black clears itself after six seconds of ordinary
frames; long frames (a load, a stall) do not count towards it.
================
*/
void GameScreenView::UpdateScreenFade(float frameTime)
{
    if (ScriptColourOverride) {
        for (int i = 0; i < 4; i++) {
            Fade.CurrentColour[i] = ScriptOverrideColour[i];
        }
    } else {
        float t = Fade.Duration > 0.0f ? Fade.Elapsed / Fade.Duration : 0.0f;
        if (Fade.Reverse) {
            t = 1.0f - t;
        }
        Fade.CurrentColour[0] = Fade.FadeColour[0];
        Fade.CurrentColour[1] = Fade.FadeColour[1];
        Fade.CurrentColour[2] = Fade.FadeColour[2];
        Fade.CurrentColour[3] = t;
    }

    const float* c = Fade.CurrentColour;
    if (c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] > 0.9f) {
        if (frameTime < 0.1f) {
            Fade.BlackTimer += frameTime;
        }
        if (Fade.BlackTimer > SCREEN_BLACK_RELEASE) {
            SetScreenFadeColour(0.0f, 0.0f, 0.0f, 0.0f);
            Fade.BlackTimer = 0.0f;
        }
    } else {
        Fade.BlackTimer = 0.0f;
    }

    if (Fade.Elapsed < Fade.Duration) {
        Fade.Elapsed += frameTime;
        if (Fade.Elapsed > Fade.Duration) {
            Fade.Elapsed = Fade.Duration;
        }
    }

    ViewValueTransition& view = Fade.ViewTransition;
    if (view.Active) {
        if (view.Elapsed < view.Duration) {
            view.Elapsed += frameTime;
        }
        if (view.Elapsed >= view.Duration) {
            view.Elapsed = view.Duration;
            view.Active = 0;                   // this frame is its last
        }
        float u = view.Duration > 0.0f ? view.Elapsed / view.Duration : 1.0f;
        if (view.Easing == 1) {
            if (ViewValueCurve) {
                u = ViewValueCurve->GetValue(u);
            }
        } else if (view.Easing != 0) {
            return;
        }
        CameraViewValue = view.Start + (view.End - view.Start) * u;
    }
}

/*
================
ShowAllPanels

Hiding remembers the panels that are open and not fading out, so that showing again
reopens exactly those.
================
*/
void GameScreenView::ShowAllPanels(int show)
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    int32_t count = panels ? (int32_t)panels->ElementNum() : 0;
    if (show) {
        PanelsHidden = 0;
        for (int32_t i = 0; i < count && i < RememberedPanels.Size; i++) {
            if (RememberedPanels[i]) {
                ShowPanel(i);
            }
        }
        return;
    }
    PanelsHidden = 1;
    RememberedPanels.SetSize(count);
    for (int32_t i = 0; i < count && i < RememberedPanels.Size; i++) {
        CGuiPanel* panel = (*panels)[(uint32_t)i];
        RememberedPanels[i] = (panel && panel->Visible && panel->TransitionState != 2 && panel->TransitionState != 4) ? 1 : 0;
        HidePanel(i);
    }
}

int32_t GetGameStatus()
{
    return GameGlobal.GameStatus;
}

void SetGameStatus(int32_t status)
{
    GameGlobal.GameStatus = status;
    GameGlobal.ScreenView.PlayerInputLock = status == 1 ? 1 : 0;
}

bool ProjectWithGameCamera(const qeFloat3& point, qeFloat2* pixel)
{
    if (!QEngine || !pixel) {
        return false;
    }
    const CCamera& camera = QEngine->Camera;
    // Points behind the eye would come out mirrored onto the screen.
    const qeFloat4 eye = Vector4Transform(qeFloat4(point, 1.0f), camera.View);
    if (!(eye.z > 0.0f)) {
        return false;
    }
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    *pixel = ProjectPointToScreen(point, viewport, camera.Projection, camera.View, identity);
    return true;
}

void InstallScreenProjection(GameScreenView* view)
{
    view->Projection = ProjectWithGameCamera;
}
