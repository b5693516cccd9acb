#include "Morvane_EventsManager.h"

#include "Morvane_CityStock.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

EventsManagerServices EventsManagerServicesTable;

void EventPanelData::ClearHints()
{
    for (auto& row : ResourceHints) {
        row[0] = row[1] = -1;
    }
    for (auto& row : SocialIssueHints) {
        row[0] = row[1] = -1;
    }
}

EventPanelData& GetEventPanelData()
{
    static EventPanelData data;
    return data;
}

const wChar* const EVENT_TIMER_SCRIPT = L"Data\\Scripts\\Events\\EventsManager\\OnEventTimer.sal";

GameEventsManager::~GameEventsManager()
{
    ReleaseEvents(this);
}

static void ReleaseEventScripts(GameEvent* event)
{
    for (CScriptPointer& script : event->Scripts) {
        script.ReleaseScriptAct();
    }
}

GameEvent* FindEvent(GameEventsManager* manager, int32_t sort)
{
    for (uint32_t i = 0; i < manager->Events.ElementNum(); i++) {
        GameEvent* event = manager->Events[i];
        if (event && event->Sort == sort) {
            return event;
        }
    }
    return nullptr;
}

GameEvent* CreateNewEvent(GameEventsManager* manager, int32_t sort, float startDelay, int32_t subSort)
{
    if (FindEvent(manager, sort)) {
        return nullptr;
    }
    GameEvent* event = manager->Events.AddNew();
    event->Sort = sort;
    event->StartDelay = startDelay;
    event->SubSort = subSort;
    LogMessage(L"CreateNewEvent Sort:%d SubSort:%d", sort, subSort);
    manager->EventCounter++;
    return event;
}

void RemoveEvent(GameEventsManager* manager, GameEvent* event)
{
    int32_t slot = -1;
    for (uint32_t i = 0; i < manager->Events.ElementNum() && slot < 0; i++) {
        slot = manager->Events[i] == event ? (int32_t)i : -1;
    }
    if (slot < 0) {
        return;
    }
    if (manager->CurrentEvent == event) {
        manager->CurrentEvent = nullptr;
    }
    ReleaseEventScripts(event);
    manager->Events.DeletePointer(slot);
}

void ReleaseEvents(GameEventsManager* manager)
{
    for (uint32_t i = 0; i < manager->Events.ElementNum(); i++) {
        if (GameEvent* event = manager->Events[i]) {
            ReleaseEventScripts(event);
        }
    }
    manager->Events.DeleteAllPointers();
    manager->CurrentEvent = nullptr;
}

static bool InCreativeMode()
{
    return CityStockServicesTable.GameMode && CityStockServicesTable.GameMode() == STOCK_GAME_MODE_CREATIVE;
}

// Until the script sets the counter again it runs on every new day.
static void RunEventTimerScript()
{
    CScriptPointer script;
    if (script.CreateScriptAct(EVENT_TIMER_SCRIPT, nullptr)) {
        script.RunScript();
    }
    script.ReleaseScriptAct();
}

static void OpenEvent(GameEventsManager* manager, GameEvent* event)
{
    // A row outside the table reads as "Wrong Base Link\n" with its error line: the
    // holder then reports the script it cannot load.
    const wChar* path = QueryFieldString(TABLE_EVENTS, event->Sort, 3);
    if (event->Scripts[0].CreateScriptAct(path, nullptr)) {
        event->Scripts[0].RunScript();
    }
    if (EventsManagerServicesTable.ShowEventPanel) {
        EventsManagerServicesTable.ShowEventPanel();
    }
    event->EventState = GAME_EVENT_OPEN;
    manager->CurrentEvent = event;
}

/*
================
UpdateEventsManager

The events are walked from the last, so that a removal moves only events already handled.
Each state runs on into the next in the same frame once its delay is spent. An event due to
open while another is current waits in its opening state, script not run, until that one
is removed: two events due together open one after the other, neither overwriting the
other's panel.
================
*/
void UpdateEventsManager(GameEventsManager* manager, bool newDay, float gameStep)
{
    if (newDay && manager->EventTimer) {
        (*manager->EventTimer)--;
        if (*manager->EventTimer <= 0 && !InCreativeMode()) {
            RunEventTimerScript();
        }
    }
    for (int32_t i = (int32_t)manager->Events.ElementNum() - 1; i >= 0; i--) {
        if ((uint32_t)i >= manager->Events.ElementNum()) {
            continue;                          // a script removed events meanwhile
        }
        GameEvent* event = manager->Events[(uint32_t)i];
        if (!event || event->EventState == GAME_EVENT_OPEN) {
            continue;
        }
        if (event->StartDelay > 0.0f) {
            event->StartDelay -= gameStep;
        }
        if (event->StartDelay <= 0.0f && event->EventState == GAME_EVENT_WAITING) {
            event->EventState = GAME_EVENT_OPEN_DELAY;
        }
        if (event->EventState == GAME_EVENT_OPEN_DELAY) {
            if (event->OpenDelay > 0.0f) {
                event->OpenDelay -= gameStep;
            }
            if (event->OpenDelay <= 0.0f) {
                event->EventState = GAME_EVENT_OPENING;
            }
        }
        if (event->EventState == GAME_EVENT_OPENING) {
            if (manager->CurrentEvent && manager->CurrentEvent != event) {
                continue;                      // one question at a time: it opens once the current one is gone
            }
            if (EventsManagerServicesTable.EventMustWait && EventsManagerServicesTable.EventMustWait()) {
                continue;                      // opens once the modal panel has closed
            }
            OpenEvent(manager, event);
            continue;
        }
        if (event->EventState == GAME_EVENT_CLOSING) {
            if (event->CloseDelay > 0.0f) {
                event->CloseDelay -= gameStep;
            }
            if (event->CloseDelay <= 0.0f) {
                manager->CurrentEvent = nullptr;
                RemoveEvent(manager, event);
            }
        }
    }
}
