#include "NewGamePanels.h"
#include "MainMenu.h"
#include "QDL2_PendingServices.h"
#include "QE_InputActions.h"
#include "QE_String.h"
#include "QE_GUI_Panel.h"

// Hint kind of the three mode buttons: the hint shows the text of the button's key.
static const int32_t MODE_HINT_SORT = 20;

struct GameModeButton {
    const wChar* Key;
    const wChar* HintKey;
    float        Y;
};

// In the panel's order, top to bottom.
static const GameModeButton ModeButtons[] = {
    { L"RBT_MODE_CAMPAIGN", L"BTN_NEWGAMESORT_DESC_B", 127.0f },
    { L"RBT_MODE_SANDBOX",  L"BTN_NEWGAMESORT_DESC_A", 372.0f },
    { L"RBT_MODE_CREATIVE", L"BTN_NEWGAMESORT_DESC_C", 617.0f },
};

/*
================
ShowGameModePanel

Opens the first step of a new game with the sandbox mode checked and the chosen mode
back at 0 until Continue. A second call while the panel is open changes nothing, so a
double click on the main menu does not reset a choice already made.
================
*/
void ShowGameModePanel()
{
    if (IsPanelVisible(PANEL_GAME_MODE)) {
        return;
    }
    ShowPanel(PANEL_GAME_MODE);
    NewGame.GameMode = GAME_MODE_CAMPAIGN;
    CGuiPanel* panel = GetPanelById(PANEL_GAME_MODE);
    if (!panel) {
        return;
    }
    for (const GameModeButton& mode : ModeButtons) {
        CRadioButton* radio = panel->GetRadioButton(mode.Key);
        radio->HintSort = MODE_HINT_SORT;
        radio->HintVal = 0;
        copywchar(mode.HintKey, GUI_HINTVALKN_CAPACITY, radio->HintValKN);
    }

    CSpriteHolder* background = panel->GetSpriteHolder(L"SPR_MENU_BACKGROUND");
    background->SetSourceRect(qeFloat4(0.0f, 478.0f, 0.0f, 845.0f));
    background->SetSize(qeFloat2(478.0f, 845.0f));
    panel->GetSpriteHolder(L"SPR_MENU_DOWN")->SetPosition(qeFloat2(0.0f, 883.0f));
    panel->GetButton(L"BTN_BACK")->SetPosition(qeFloat2(31.0f, 831.0f));
    panel->GetButton(L"BTN_CONTINUE")->SetPosition(qeFloat2(262.0f, 831.0f));
    for (const GameModeButton& mode : ModeButtons) {
        CRadioButton* radio = panel->GetRadioButton(mode.Key);
        radio->SetPosition(qeFloat2(78.0f, mode.Y));
        radio->SetVisible(true);
    }

    // Unchecks the whole group (each marked changed) and checks the sandbox.
    panel->SelectRadioButton(L"RBT_MODE_SANDBOX");
    PlacePanelInsideScreen(panel, qeFloat2(508.0f, 895.0f));
    panel->UpdateAlignment();
}

/*
================
UpdateGameModePanel

Back returns to the main menu. Continue opens the town name and only then records the
mode: campaign or creative when their buttons are checked, else sandbox.
================
*/
void UpdateGameModePanel()
{
    if (!IsPanelVisible(PANEL_GAME_MODE)) {
        return;
    }
    CGuiPanel* panel = GetPanelById(PANEL_GAME_MODE);
    const CButton* back = panel->GetButton(L"BTN_BACK");
    if ((!back->Disabled && back->Clicked) || GetActionState(KEY_UI_BACK, 1, nullptr)) {
        SetActionState(KEY_UI_BACK, 1, 0.0f);
        HidePanel(PANEL_GAME_MODE);
        ShowMainMenuPanel(false);
        return;
    }
    if (panel->GetButton(L"BTN_CONTINUE")->Clicked) {
        HidePanel(PANEL_GAME_MODE);
        ShowTownNamePanel();
        if (panel->GetRadioButton(L"RBT_MODE_CAMPAIGN")->Checked) {
            NewGame.GameMode = GAME_MODE_CAMPAIGN;
        } else if (panel->GetRadioButton(L"RBT_MODE_CREATIVE")->Checked) {
            NewGame.GameMode = GAME_MODE_CREATIVE;
        } else {
            NewGame.GameMode = GAME_MODE_SANDBOX;
        }
    }
}
