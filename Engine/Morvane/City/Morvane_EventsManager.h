#pragma once
// The city's random events: a day counter until the events script runs (it decides what
// happens and sets the counter again), and the events the scripts create, each passing
// through its delays in game time, opening with its own script and the event panel, and
// removed after its closing delay. Main thread only.

#include "QE_Container.h"
#include "QE_ScriptSystem.h"

#include <cstdint>

const int32_t TABLE_EVENTS = 73;               // column 3: the script an event runs when it opens
const int32_t PANEL_EVENT  = 34;

enum EGameEventState {
    GAME_EVENT_WAITING = 0,
    GAME_EVENT_OPEN_DELAY = 1,
    GAME_EVENT_OPENING = 2,
    GAME_EVENT_OPEN = 3,
    GAME_EVENT_CLOSING = 4,
};

struct GameEvent {
    int32_t        Sort = 0;                   // a row of the events table; one event per sort
    float          StartDelay = 0.0f;          // game seconds until it leaves state 0
    int32_t        EventState = GAME_EVENT_WAITING;
    float          OpenDelay = 0.0f;           // game seconds in state 1
    float          CloseDelay = 0.0f;          // game seconds in state 4 before removal
    CScriptPointer Scripts[3];                 // the first runs when the event opens
    int32_t        SubSort = 0;                // a variant of the sort, read back by scripts
};

struct GameEventsManager {
    CContainer<GameEvent> Events{ 8, 8 };      // owned
    // Days left until the events script runs. The very field of the gameplay rule
    // "EventTimerCounter" (the game points it there); the scripts set it, saves keep it.
    int32_t*              EventTimer = nullptr;
    int32_t               EventCounter = 0;    // events created so far
    GameEvent*            CurrentEvent = nullptr;   // the event whose panel is open
    // Whether the scripts may start an event now (they ask "CanRunEvent"); nothing in the
    // manager itself clears it.
    uint8_t               MayRunEvent = 1;

    ~GameEventsManager();
};

// What the event panel shows of the open event, written by the events' scripts: each text
// entry's shown flag tells the panel to take the entry (the panel clears it then). The
// tokens are the words the panel's texts draw on; the hints are rows of 2 columns, -1 empty.
const int32_t EVENT_PANEL_KEY          = 32;
const int32_t EVENT_PANEL_PICTURE      = 256;
const int32_t EVENT_TOKEN_NAME         = 32;
const int32_t EVENT_TOKEN_VALUE        = 64;
const int32_t EVENT_RESOURCE_TOKENS    = 6;
const int32_t EVENT_NUMBER_TOKENS      = 12;
const int32_t EVENT_SOCIAL_TOKENS      = 12;
const int32_t EVENT_RESOURCE_HINT_ROWS = 24;
const int32_t EVENT_SOCIAL_HINT_ROWS   = 12;

struct EventPanelText {
    wChar   Key[EVENT_PANEL_KEY] = {};        // a text-table key
    uint8_t Shown = 0;
};
struct EventPanelToken {
    wChar Name[EVENT_TOKEN_NAME] = {};
    wChar Value[EVENT_TOKEN_VALUE] = {};
};
struct EventPanelData {
    EventPanelText  Caption;
    EventPanelText  Description;
    EventPanelText  Answers[2];
    wChar           Picture[EVENT_PANEL_PICTURE] = {};
    float           PictureX = 0.0f, PictureY = 0.0f;
    uint8_t         PictureShown = 0;
    EventPanelToken ResourceTokens[EVENT_RESOURCE_TOKENS];
    EventPanelToken NumberTokens[EVENT_NUMBER_TOKENS];
    EventPanelToken SocialTokens[EVENT_SOCIAL_TOKENS];
    int32_t         ResourceHints[EVENT_RESOURCE_HINT_ROWS][2];
    int32_t         SocialIssueHints[EVENT_SOCIAL_HINT_ROWS][2];

    EventPanelData() { ClearHints(); }
    void ClearHints();
};
EventPanelData& GetEventPanelData();           // the game's one set

// What the manager needs of the game around it; the game installs it, tests may.
struct EventsManagerServices {
    void (*ShowEventPanel)() = nullptr;        // queues the event panel's show request
    // True while an event may not open (a modal story panel is up): the event keeps its
    // turn and opens, script and panel, once the answer is false.
    bool (*EventMustWait)() = nullptr;
};
extern EventsManagerServices EventsManagerServicesTable;

extern const wChar* const EVENT_TIMER_SCRIPT;   // "Data\Scripts\Events\EventsManager\OnEventTimer.sal"

// None when an event of the sort exists already (nothing changes then).
GameEvent* CreateNewEvent(GameEventsManager* manager, int32_t sort, float startDelay, int32_t subSort);
GameEvent* FindEvent(GameEventsManager* manager, int32_t sort);
// Releases the event's scripts and deletes it; the last event takes its slot.
void RemoveEvent(GameEventsManager* manager, GameEvent* event);
// Every event gone, with its scripts, and no open event (a new game or a load).
void ReleaseEvents(GameEventsManager* manager);
// Once per frame: newDay is the calendar's day flag of the frame, gameStep its game-time
// step (0 while paused).
void UpdateEventsManager(GameEventsManager* manager, bool newDay, float gameStep);
