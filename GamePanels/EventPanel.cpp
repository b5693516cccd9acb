#include "EventPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_StockServices.h"
#include "QDL2_TextTokens.h"
#include "Morvane_EventsManager.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

EventPanelState EventPanel;

namespace {

const int32_t ANSWER_HINT_KIND = 51;
const int32_t TEXT_SIZE = 512;

CGuiPanel* WindowPanel()
{
    return FindPanelById(EVENT_PANEL);
}

bool Exists(int32_t id)
{
    return PanelTable.ElementNum() > (uint32_t)id && FindPanelById(id);
}

bool Visible(int32_t id)
{
    return Exists(id) && IsPanelVisible(id);
}

// The text of a key of the global table into a 512-character buffer; an empty key is
// logged and looked up not at all.
void KeyText(const wChar* key, wChar* out)
{
    out[0] = 0;
    if (!key[0]) {
        LogMessage(L"Error! GetTextFromTextListByKeyName base:%d KN <%s>", 0, key);
        return;
    }
    if (GetTextByKeyname(&MainTextList, out, TEXT_SIZE, key) != 0) {
        LogMessage(L"Error! GetTextFromTextListByKeyName GetTextByKeyname base:%d KN <%s>", 0, key);
    }
}

int32_t Rows(CLabel* label)
{
    const int32_t rows = label ? label->GetTextRows() : 1;
    return rows > 0 ? rows : 1;
}

bool Hovered(CLabel* answer, const qeFloat2& mouse)
{
    if (!answer) {
        return false;
    }
    const qeFloat2 p = answer->ScreenPosition;
    return mouse.x > p.x - 20.0f && mouse.y > p.y - 15.0f && mouse.x < p.x + 950.0f &&
           mouse.y < p.y + 28.0f * (float)Rows(answer) + 15.0f;
}

void FrameAnswer(CGuiPanel* panel, CSpriteHolder* frame, CLabel* answer)
{
    if (!frame) {
        return;
    }
    const qeFloat2 p = answer->ScreenPosition;
    frame->SetAlpha(0.2f);
    frame->SetPosition(qeFloat2(p.x - 20.0f - panel->Position.x, p.y - 15.0f - panel->Position.y));
    frame->SetScale(qeFloat2(970.0f, 28.0f * (float)Rows(answer) + 30.0f));
}

GameEvent* CurrentEvent()
{
    return GameGlobal.GameEvents.CurrentEvent;
}

// The answer's script of the events table (column 5 for the first, 6 for the second) runs
// once; the event is answered, and the events manager removes it after its closing delay.
void ChooseAnswer(int32_t k)
{
    CloseEventPanel();
    GameEvent* event = CurrentEvent();
    if (!event) {
        return;
    }
    const wChar* file = QueryFieldString(TABLE_EVENTS, event->Sort, k == 0 ? 5 : 6);
    LogMessage(L"Event %d answered with answer %d: <%s>", event->Sort, k, file);
    if (event->Scripts[1].CreateScriptAct(file, nullptr)) {
        event->Scripts[1].RunScript();
    }
    event->EventState = GAME_EVENT_CLOSING;
}

void PlayPopUpSound()
{
    if (EventPanel.PopUpSound == -2) {
        EventPanel.PopUpSound = GetSoundByKeyName(L"UI_EventPopUp", true);
        if (EventPanel.PopUpSound < 0) {
            LogMessage(L"Error!!! GetSoundByKeyName() Sound not found! <%s>", L"UI_EventPopUp");
            EventPanel.PopUpSound = -1;
        }
    }
    PlayMusic(L"UI_EventPopUp", EventPanel.PopUpSound, 1.0f, 0.0f);
}

// The pending texts of the event's script, whether the panel is open or not.
void ApplyPendingTexts(CGuiPanel* panel)
{
    EventPanelData& data = GetEventPanelData();
    wChar text[TEXT_SIZE];
    bool layout = false;
    if (data.Caption.Shown) {
        KeyText(data.Caption.Key, text);
        if (CLabel* label = panel->GetLabel(L"LAB_TITLE")) {
            label->SetText(text);
        }
        data.Caption.Shown = 0;
    }
    if (data.Description.Shown) {
        KeyText(data.Description.Key, text);
        if (CLabel* label = panel->GetLabel(L"LAB_DESC")) {
            label->SetText(text);
        }
        data.Description.Shown = 0;
    }
    for (int32_t k = 0; k < 2; k++) {
        EventPanelText& answer = data.Answers[k];
        if (!answer.Shown) {
            continue;
        }
        KeyText(answer.Key, text);
        ExpandTextTokens(text, TEXT_SIZE);
        if (CLabel* label = panel->GetLabel(k == 0 ? L"LAB_ANSWER_0" : L"LAB_ANSWER_1")) {
            label->SetText(text);
        }
        answer.Shown = 0;
        EventPanel.AnswerCount = k + 1;
        layout = true;
    }
    if (data.PictureShown) {
        data.PictureShown = 0;
        // The file name comes from a script: a name leaving the data tree never reaches
        // the texture loader.
        if (!IsSafeDataPath(data.Picture)) {
            LogMessage(L"Error! PanelSetPicture <%s>: not a path inside the data tree; the picture is kept", data.Picture);
        } else if (CSpriteHolder* picture = panel->GetSpriteHolder(L"SPR_WATERMARK")) {
            if (CSprite* sprite = GetSprite(picture->MainSprite)) {
                sprite->SetTexture(data.Picture, 0, false);
                picture->SetSourceRect(qeFloat4(data.PictureX, data.PictureX + 512.0f, data.PictureY, data.PictureY + 512.0f));
            }
        }
    }
    if (layout) {
        LayoutEventPanelAnswers();
    }
}

} // namespace

bool EventBlockedByModalPanel()
{
    return EventWaitsForModalPanel();          // the events manager's own rule
}

void ShowEventPanel()
{
    if (!Exists(EVENT_PANEL) || Visible(EVENT_PANEL)) {
        return;
    }
    if (EventBlockedByModalPanel()) {
        // The event waits for the game over or quest panel, current and open with the texts
        // its script gave: the panel opens once that closes, and the script does not run again.
        EventPanel.ShowPending = CurrentEvent() ? 1 : 0;
        return;
    }
    EventPanel.ShowPending = 0;
    // The camera stops where it stands: a pan or turn held into the opening frame goes no
    // further under the paused game.
    QEngine->Camera.PanInput = qeFloat2(0.0f, 0.0f);
    QEngine->Camera.RotationSpeed = 0.0f;
    EventPanel.OpeningDelay = 1.0f;
    EventPanel.PressGuard = 0;
    ShowPanel(EVENT_PANEL);
    QEngine->TimeScale = 0.0f;
    PlayPopUpSound();
    QEngine->PostEffectWeight = 1.0f;
    for (int32_t id = 0; id < EVENT_SAVED_PANELS; id++) {
        const bool exists = Exists(id);
        EventPanel.SavedPanels[id] = exists && IsPanelVisible(id) ? 1 : 0;
        if (exists && id != EVENT_PANEL && IsPanelVisible(id)) {
            HidePanel(id);
        }
    }
}

void DismissEventForGameOver()
{
    CloseEventPanel();
    EventPanel.ShowPending = 0;
    GameEvent* event = CurrentEvent();
    if (event && event->EventState == GAME_EVENT_OPEN) {
        event->EventState = GAME_EVENT_CLOSING;
    }
}

void CloseEventPanel()
{
    if (!Visible(EVENT_PANEL)) {
        return;
    }
    HidePanel(EVENT_PANEL);
    QEngine->TimeScale = QEngine->GameSpeedScales[QEngine->GameSpeed];
    QEngine->PostEffectWeight = 0.0f;
    for (int32_t id = 0; id < EVENT_SAVED_PANELS; id++) {
        if (id != EVENT_PANEL && EventPanel.SavedPanels[id] && Exists(id)) {
            ShowPanel(id);
        }
    }
    GetEventPanelData().ClearHints();
}

void LayoutEventPanelAnswers()
{
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    const int32_t rd = Rows(panel->GetLabel(L"LAB_DESC"));
    CLabel* first = panel->GetLabel(L"LAB_ANSWER_0");
    CLabel* second = panel->GetLabel(L"LAB_ANSWER_1");
    if (first) {
        first->SetPosition(qeFloat2(112.0f, 386.0f + 27.0f * (float)rd));
    }
    if (!second) {
        return;
    }
    if (EventPanel.AnswerCount != 2) {
        second->SetText(L"");
        return;
    }
    second->SetPosition(qeFloat2(112.0f, 412.0f + 27.0f * (float)(rd + Rows(first))));
}

/*
================
UpdateEventPanel

A show held back by a modal story panel is served once that panel has closed; then the
answers while the panel is open (a click counts once the opening second is spent and only
for a press begun after it), then the texts the event's script left pending.
================
*/
void UpdateEventPanel()
{
    CGuiPanel* panel = WindowPanel();
    if (!panel) {
        return;
    }
    if (EventPanel.ShowPending) {
        const GameEvent* event = CurrentEvent();
        if (!event || event->EventState != GAME_EVENT_OPEN) {
            EventPanel.ShowPending = 0;        // the event went meanwhile (a load, a new game)
        } else if (!EventBlockedByModalPanel()) {
            ShowEventPanel();
        }
    }
    if (Visible(EVENT_PANEL)) {
        if (EventPanel.OpeningDelay > 0.0f && Input.Cursor.leftDown) {
            EventPanel.PressGuard = 1;
        }
        EventPanel.OpeningDelay -= QEngine->RealFrameDelta;
        qeFloat2 mouse = Input.Cursor.renderPos;
        if (QEngine->GuiScaling) {
            mouse.x /= QEngine->GuiScaleX;
            mouse.y /= QEngine->GuiScaleY;
        }
        CSpriteHolder* frame = panel->GetSpriteHolder(L"SPR_HIGHLIGHT");
        if (frame) {
            frame->SetAlpha(0.0f);
        }
        const bool click = Input.Cursor.leftReleased && EventPanel.OpeningDelay <= 0.0f && !EventPanel.PressGuard;
        CLabel* answers[2] = { panel->GetLabel(L"LAB_ANSWER_0"), panel->GetLabel(L"LAB_ANSWER_1") };
        for (int32_t k = 0; k < 2; k++) {
            if (k == 1 && EventPanel.AnswerCount != 2) {
                break;
            }
            if (!Hovered(answers[k], mouse)) {
                continue;
            }
            FrameAnswer(panel, frame, answers[k]);
            if (click) {
                ChooseAnswer(k);
            }
            if (GameEvent* event = CurrentEvent()) {
                SetHintWithId(QEngine, ANSWER_HINT_KIND, event->Sort + (k == 0 ? 10000 : 20000));
            }
            break;
        }
        if (Input.Cursor.leftReleased && EventPanel.PressGuard) {
            EventPanel.PressGuard = 0;
        }
    }
    ApplyPendingTexts(panel);
}
