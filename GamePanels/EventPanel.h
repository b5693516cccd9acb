#pragma once
// The question and event panel (panel 34): the modal window of the town's events with the
// texts, picture and one or two answers the event's script gave it. It pauses the game and
// hides every other panel while open; an answer runs the answer's script of the events
// table and marks the event answered.
#include <cstdint>

const int32_t EVENT_PANEL = 34;
const int32_t EVENT_SAVED_PANELS = 77;

struct EventPanelState {
    int32_t AnswerCount = 0;                   // 1 or 2 once an answer was applied; never reset
    float   OpeningDelay = 0.0f;               // real seconds; a click counts once it is spent
    uint8_t PressGuard = 0;                    // a press begun during the delay never answers
    uint8_t SavedPanels[EVENT_SAVED_PANELS] = {};
    int32_t PopUpSound = -2;                   // the sound slot of "UI_EventPopUp"; -2 not looked up yet
    // A show request that came while a modal story panel was up: the event stays current
    // and open (its script ran once), and the panel opens by itself once that panel closes.
    uint8_t ShowPending = 0;
};
extern EventPanelState EventPanel;

void ShowEventPanel();
void UpdateEventPanel();
void LayoutEventPanelAnswers();
void CloseEventPanel();
// The modal story panels an event waits for: the game over (35) and the campaign quest (37).
bool EventBlockedByModalPanel();
// The game over's close of the event panel: as for an answer, without an answer's script.
// The open event is answered, so the events manager removes it and its sort can come again.
void DismissEventForGameOver();
