/*
 * Closes the modal windows when a town is lost, then waits each frame for the player to dismiss
 * the game-over panel and undoes the freeze, using the lock and the saved panel visibility kept in
 * GameGlobal.
 */
#include "GameOverPanel.h"
#include "Dunmarrow3GameFlow.h"
#include "Dunmarrow3GameUpdate.h"
#include "EventPanel.h"
#include "MainMenu.h"
#include "PopupPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_MusicList.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_InputActions.h"
#include "QE_PostEffectTable.h"

namespace {

const int32_t PANEL_RESEARCH       = 29;
const int32_t PANEL_TOWN_OVERVIEW  = 31;
const int32_t PANEL_DECREES        = 32;
const int32_t PANEL_POPUP          = 51;

void HideIfVisible(int32_t id)
{
    if (IsPanelVisible(id)) {
        HidePanel(id);
    }
}

bool CloseAskedFor(CGuiPanel* panel)
{
    return panel->GetButton(L"BTN_CLOSE")->Clicked || GetActionState(KEY_UI_BACK, 1, nullptr);
}

} // namespace

void CloseWindowsForGameOver()
{
    HideIfVisible(PANEL_POPUP);
    HideIfVisible(PANEL_RESEARCH);
    DismissEventForGameOver();
    HideIfVisible(PANEL_DECREES);
    // The building selection is dropped only together with a visible overview; otherwise it is
    // left as it stands.
    if (IsPanelVisible(PANEL_TOWN_OVERVIEW)) {
        HidePanel(PANEL_TOWN_OVERVIEW);
        GameGlobal.Player.SelectBuilding(nullptr);
    }
}

void UpdateGameOverPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // Panel 35 needs a list of at least 36 entries, so a missing or shorter list ends the step
    // before any lookup.
    if (!panels || panels->ElementNum() < (uint32_t)(GAME_OVER_PANEL + 1) || !IsPanelVisible(GAME_OVER_PANEL)) {
        return;
    }
    if (!CloseAskedFor(GetPanelById(GAME_OVER_PANEL))) {
        return;
    }
    if (GameGlobal.GameOverShown) {
        for (int32_t id = 0; id < GAME_OVER_SAVED_PANELS; id++) {
            // Ids without a panel are skipped, and panels saved as hidden are left as they are.
            CGuiPanel* panel = FindPanelById(id);
            if (panel && GameGlobal.GameOverSavedVisibility[id]) {
                panel->SetVisible(true);
            }
        }
    }
    HidePanel(GAME_OVER_PANEL);
    StopGameOverEffect();
    QEngine->TimeScale = 1.0f;
    AfterGameOver = 1;
    TownLoaded = 0;                            // the lost town is not offered again
    ReleaseEventMusic();
    ShowMainMenuPanel(false);                  // after a game over: the front end, the town stopped
    GameGlobal.GameOverLock = 0;
    // The hot keys run after this pass and no longer stop at the lock, so an uncleared back press
    // could be handled a second time this frame.
    SetActionState(KEY_UI_BACK, 1, 0.0f);
}
