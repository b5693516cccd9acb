#include "GameSpeedPanel.h"
#include "QDL2_GameGlobal.h"
#include "Dunmarrow3Tutorial.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>

int32_t SpeedWarningKind = SPEED_WARNING_NONE;
float   SpeedWarningTime = 0.0f;

static const int32_t WARNING_TEXT_UNITS = 128;
static const int32_t DOTTED_TEXT_UNITS  = 64;
static const int32_t SPEED_TEXT_UNITS   = 32;

static bool WarningRanThisFrame = false;   // the warning's step ran a warning since the grid notice's last step

static CGuiPanel* SpeedPanel() { return FindPanelById(GAME_SPEED_PANEL); }

static const wChar* WarningKey(int32_t kind)
{
    return kind == SPEED_WARNING_SAVING ? L"HINT_Saving" : L"HINT_ResMarkLimit";
}

void InitGameSpeedPanel()
{
    CGuiPanel* panel = SpeedPanel();
    if (!panel) {
        return;
    }
    panel->GetButton(L"BTN_FASTFORWARD_DEC")->SetPosition(qeFloat2(46.0f, 5.0f));
    panel->GetButton(L"BTN_PAUSE")->SetPosition(qeFloat2(100.0f, 5.0f));
    panel->GetButton(L"BTN_PLAY")->SetPosition(qeFloat2(100.0f, 5.0f));
    panel->GetButton(L"BTN_FASTFORWARD_INC")->SetPosition(qeFloat2(154.0f, 5.0f));
    panel->GetButton(L"BTN_PAUSE")->ShowButton(false);
    panel->GetLabel(L"LAB_WARNING")->Show(false);
    panel->GetLabel(L"LAB_GRID_NOTIFICATION")->Show(false);
}

int32_t SteppedSpeedLevel(int32_t level, int32_t step, bool debugSpeed)
{
    const int32_t highest = debugSpeed ? GAME_SPEED_LEVELS - 1 : GAME_SPEED_LEVELS - 2;
    const int32_t next = level + step;
    return next < 0 ? 0 : (next > highest ? highest : next);
}

const wChar* GridNoticeKey(int32_t gridMode)
{
    switch (gridMode) {
    case 1: return L"HINT_GridBuild";
    case 2: return L"HINT_GridFertility";
    case 3: return L"HINT_GridOre";
    default: return nullptr;
    }
}

static void ShowSpeedNumber(CGuiPanel* panel)
{
    const int speed = (int)QEngine->TimeScale;
    wChar text[SPEED_TEXT_UNITS];
    FormatString(text, SPEED_TEXT_UNITS, L"%d", speed);
    panel->GetLabel(L"LAB_SPEED")->SetText(text);
    panel->GetButton(L"BTN_PAUSE")->ShowButton(speed == 0);
    panel->GetButton(L"BTN_PLAY")->ShowButton(speed != 0);
}

void ShowGameSpeedPanel()
{
    ShowPanel(GAME_SPEED_PANEL);
    CGuiPanel* panel = SpeedPanel();
    if (!panel) {
        return;
    }
    ShowSpeedNumber(panel);
    panel->GetLabel(L"LAB_WARNING")->Show(false);   // a running warning counts down unseen
    panel->GetLabel(L"LAB_GRID_NOTIFICATION")->Show(false);
}

void SetSpeedPanelWarning(int32_t kind)
{
    SpeedWarningKind = kind;
    if (kind != SPEED_WARNING_SAVING && kind != SPEED_WARNING_MARKING) {
        return;
    }
    CGuiPanel* panel = SpeedPanel();
    if (!panel) {
        return;
    }
    wChar text[WARNING_TEXT_UNITS];
    GetTextByKeyname(&MainTextList, text, WARNING_TEXT_UNITS, WarningKey(kind));
    CLabel* line = panel->GetLabel(L"LAB_WARNING");
    line->SetText(text);
    const float width = (float)line->GetTextWidth();
    line->SetPosition(qeFloat2(std::floor((SPEED_WARNING_LINE - width) * 0.5f) - 90.0f, -27.0f));
    SpeedWarningTime = SPEED_WARNING_SECONDS;
    line->Show(true);
    line->SetAlpha(0.0f);
}

// The saving line grows a dot every half second after its first half second; the
// marking-limit line stays plain.
static void WarningText(int32_t kind, float timeLeft, wChar* text)
{
    wChar hint[DOTTED_TEXT_UNITS];
    GetTextByKeyname(&MainTextList, hint, DOTTED_TEXT_UNITS, WarningKey(kind));
    if (kind != SPEED_WARNING_SAVING) {
        copywchar(hint, DOTTED_TEXT_UNITS, text);
        return;
    }
    const wChar* pattern = timeLeft >= 1.3f ? L"%s." : timeLeft >= 0.8f ? L"%s. ." : timeLeft >= 0.3f ? L"%s. . ." : L"%s. . . .";
    FormatString(text, DOTTED_TEXT_UNITS, pattern, hint);
}

/*
================
UpdateSpeedPanelWarning

The warning's time is real time: a save at x50 shows as long as one at x1, and a paused
game still sees its save confirmed. The time runs only while the bar is visible.
================
*/
void UpdateSpeedPanelWarning()
{
    if (PanelTable.ElementNum() < 6 || !IsPanelVisible(GAME_SPEED_PANEL)) {
        return;
    }
    CMVPlayer& player = GameGlobal.Player;
    if (player.ResMarkLimitReached) {
        player.ResMarkLimitReached = 0;
        SetSpeedPanelWarning(SPEED_WARNING_MARKING);
    }
    if (SpeedWarningKind == SPEED_WARNING_NONE) {
        return;
    }
    WarningRanThisFrame = true;
    CLabel* line = SpeedPanel()->GetLabel(L"LAB_WARNING");
    const float t = SpeedWarningTime;
    line->SetAlpha(QEngine->HudWarningCurve.GetValue(SPEED_WARNING_SECONDS - t));
    if (t < 1.8f) {
        wChar text[DOTTED_TEXT_UNITS];
        WarningText(SpeedWarningKind, t, text);
        line->SetText(text);
    }
    SpeedWarningTime = t - QEngine->RealFrameDelta;
    if (SpeedWarningTime < 0.0f) {
        line->SetAlpha(0.0f);
        line->Show(false);
        SpeedWarningKind = SPEED_WARNING_NONE;
    }
}

// While a warning runs the grid notice stays hidden, in the warning's last frame too (the
// warning's step of this frame may just have ended it): the notice returns the frame after.
// Otherwise it names the grid shown, and a grid mode of the map editor leaves it as it is.
static void UpdateGridNotice(CGuiPanel* panel)
{
    CLabel* notice = panel->GetLabel(L"LAB_GRID_NOTIFICATION");
    const bool warned = WarningRanThisFrame;
    WarningRanThisFrame = false;
    if (warned || SpeedWarningKind != SPEED_WARNING_NONE) {
        notice->Show(false);
        return;
    }
    const int32_t mode = QEngine->GridOverlayMode;
    if (mode == 0) {
        notice->Show(false);
        return;
    }
    if (const wChar* key = GridNoticeKey(mode)) {
        wChar text[64];
        GetTextByKeyname(&MainTextList, text, 64, key);
        notice->SetText(text);
        notice->Show(true);
    }
}

static void SetSpeedLevel(int32_t level)
{
    QEngine->GameSpeed = level;
    QEngine->TimeScale = QEngine->GameSpeedScales[level];
}

/*
================
UpdateGameSpeedControls

The grid notice, then the four speed buttons in the order down, up, resume, pause: each
click applies, even after another in the same frame. A pause keeps the level, so a
resume plays at the level chosen before.
================
*/
void UpdateGameSpeedControls()
{
    if (PanelTable.ElementNum() < 6 || !IsPanelVisible(GAME_SPEED_PANEL)) {
        return;
    }
    CGuiPanel* panel = SpeedPanel();
    UpdateGridNotice(panel);
    bool clicked = false;
    if (panel->GetButton(L"BTN_FASTFORWARD_DEC")->Clicked) {
        SetSpeedLevel(SteppedSpeedLevel(QEngine->GameSpeed, -1, QEngine->DebugSpeed != 0));
        clicked = true;
    }
    if (panel->GetButton(L"BTN_FASTFORWARD_INC")->Clicked) {
        SetSpeedLevel(SteppedSpeedLevel(QEngine->GameSpeed, 1, QEngine->DebugSpeed != 0));
        clicked = true;
    }
    if (panel->GetButton(L"BTN_PAUSE")->Clicked) {
        QEngine->TimeScale = QEngine->GameSpeedScales[QEngine->GameSpeed];
        clicked = true;
    }
    if (panel->GetButton(L"BTN_PLAY")->Clicked) {
        QEngine->TimeScale = 0.0f;
        clicked = true;
    }
    if (clicked) {
        CompleteTutorialStepIfCurrent(SPEED_TUTORIAL_STEP);
        ShowSpeedNumber(panel);
    }
}
