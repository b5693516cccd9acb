#include "FadeOverlay.h"
#include "QDL2_ScriptServices.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameState.h"

LoadingIndicatorState LoadingIndicator;

static const float INDICATOR_MARGIN = 40.0f;

float LoadingIndicatorAlpha(float fadeAlpha)
{
    return fadeAlpha > 0.4f ? (fadeAlpha - 0.4f) * 1.6666666f : 0.0f;
}

bool AdvanceLoadingIndicator(LoadingIndicatorState* state, float frameTime)
{
    state->FrameTime += frameTime;
    if (state->FrameTime <= INDICATOR_FRAME_SECONDS) {
        return false;
    }
    state->FrameTime = 0.0f;
    if (++state->Column >= INDICATOR_COLUMNS) {
        state->Column = 0;
        if (++state->Row >= INDICATOR_ROWS) {
            state->Row = 0;
        }
    }
    return true;
}

void ShowFadeOverlayPanel()
{
    ShowPanel(FADE_OVERLAY_PANEL);
    CGuiPanel* panel = FindPanelById(FADE_OVERLAY_PANEL);
    if (!panel) {
        return;                                // logged by ShowPanel
    }
    const qeFloat2 screen = GetGuiScreenSize();
    CSpriteHolder* indicator = panel->GetSpriteHolder(L"SPR_INDICATOR");
    indicator->SetPosition(qeFloat2(screen.x - indicator->Size.x - INDICATOR_MARGIN,
                                    screen.y - indicator->Size.y - INDICATOR_MARGIN));
    if (!LoadingIndicatorOn) {
        indicator->SetAlpha(0.0f);
    }
}

/*
================
UpdateFadeOverlayPanel

The panel follows the fade: hidden while the fade is all but clear, shown as soon as it
is not. Only the game draws the overlay's colour and the indicator.
================
*/
void UpdateFadeOverlayPanel()
{
    const float* fade = GetScreenFadeColour(&GameGlobal);
    const float alpha = fade[3];
    const bool listed = FindPanelById(FADE_OVERLAY_PANEL) != nullptr;
    if (alpha <= FADE_VISIBLE_ABOVE) {
        if (listed && IsPanelVisible(FADE_OVERLAY_PANEL)) {
            HidePanel(FADE_OVERLAY_PANEL);
        }
        return;
    }
    if (!listed || !IsPanelVisible(FADE_OVERLAY_PANEL)) {
        ShowFadeOverlayPanel();
    }
    CGuiPanel* panel = FindPanelById(FADE_OVERLAY_PANEL);
    if (!panel || !panel->Visible || QEngine->ApplicationKind != APPLICATION_GAME) {
        return;
    }
    CSpriteHolder* overlay = panel->GetSpriteHolder(L"SPR_OVERLAY");
    overlay->SetColorRGB(qeFloat3(fade[0], fade[1], fade[2]));
    overlay->SetAlpha(alpha);
    if (!LoadingIndicatorOn) {
        return;
    }
    CSpriteHolder* indicator = panel->GetSpriteHolder(L"SPR_INDICATOR");
    indicator->SetAlpha(LoadingIndicatorAlpha(alpha));
    // The wall-clock delta: the game's frame delta is held at 0 in the front end and
    // while paused, and the indicator turns there too.
    AdvanceLoadingIndicator(&LoadingIndicator, QEngine->RealFrameDelta);
    const float left = INDICATOR_CELL * (float)LoadingIndicator.Column;
    const float top = INDICATOR_CELL * (float)LoadingIndicator.Row;
    indicator->SetSourceRect(qeFloat4(left, left + INDICATOR_CELL, top, top + INDICATOR_CELL));
}
