#pragma once
// The HUD notices: short-lived messages to the player (a resource ran out, a fire broke
// out, a research finished), one game-global list that game code anywhere adds to by a
// row of the notifications table (70). The row gives the notice's text key (column 1),
// how many seconds it stays (column 8), the text key of its annual-log line (column 9)
// and whether it may be listed more than once (column 10). Every new notice plays
// "UI_Notification" and is written into the annual log; the game update ages the list
// once per frame and the HUD's warning rows read it.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QDL2_SaveState.h"

#include <cstdint>

class QE_FileIO;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;

// One notice; also its record in the save file (148 bytes, fields in this order).
struct HUDNotification {
    int32_t Id = 0;                            // row of the notifications table
    int32_t Value = 0;                         // first argument (a resource, a research); mode 2's key
    int32_t Value2 = 0;                        // second argument
    wChar   Text[SAVE_NAME_UNITS] = {};        // empty when the notice is added
    float   Remaining = 0.0f;                  // seconds left; the notice goes below 0
    float   Elapsed = 0.0f;                    // seconds shown so far
};
static_assert(sizeof(HUDNotification) == 148, "notices are stored as 148 bytes");

// The list owns its notices, newest last. The lock (its Locked flag set while it is held)
// guards adding, clearing, saving and loading; the per-frame ageing and the HUD rows run on
// the main thread beside those.
struct HUDNotificationList {
    EngineMutex                 Lock;
    CContainer<HUDNotification> Notices{ 150, 150 };
};

// Uniqueness modes of column 10: one notice per row, one per row and value; any other
// value lists every call.
const int32_t NOTICE_UNIQUE_BY_ID = 1;
const int32_t NOTICE_UNIQUE_BY_VALUE = 2;
// The campaign's notice that stays on the HUD until quest 54 has gone past state 1.
const int32_t NOTICE_CAMPAIGN_HOLD = 38;
const int32_t NOTICE_CAMPAIGN_QUEST = 54;

// Adds a notice of the row, or restarts the time of the listed one that the row's mode
// makes it the same as. Nothing happens on the first day of a game.
void AddHUDNotification(int32_t id, int32_t value, int32_t value2);
// Every notice of the row gets no time left; the next frame that runs the game's time takes
// them off.
void ClearHUDNotification(int32_t id);
// Once per frame of play: the notices age by the frame's real seconds while the game's time
// runs (so a pause freezes them and a faster speed does not shorten them); a notice whose
// time has run out leaves the list, the others keep their order.
void UpdateHUDNotifications();
uint32_t GetHUDNotificationCount();
// The notice at the index of the list (oldest first); null outside it.
const HUDNotification* GetHUDNotification(uint32_t index);
// The empty list and a lock nobody holds; with the game globals, at program start.
void InitHUDNotificationList();
// Deletes every notice, under the lock: before a game is loaded or started.
void ReleaseHUDNotificationList();
// The save block "Notice": the tag, the count and each notice's 148 bytes, written and read
// under the lock. Reading appends to the list (emptied before a load); false, with an
// "Error!" line, for a damaged block.
bool WriteHUDNotificationBlock(QE_FileIO* file);
bool LoadBinHUDNotificationList(QE_FileIO* file);

// The notification whose icon the cursor rests on: the notification icons set its entry and
// at most one of its objects while they request its tooltip, and clear them when the cursor
// leaves; the tooltips of construction sites, farms, pests, house problems and trade read
// them. Emptied with the notification list.
struct HoveredNotificationObjects {
    int32_t                      Entry = -1;   // index in the notification list, -1 none
    CMVOrvaneProductionBuilding* Building = nullptr;
    CMVOrvaneFarm*               Field = nullptr;
    CMVOrvaneOrchard*            Orchard = nullptr;
    CMVOrvaneAnimalPen*          Pen = nullptr;
};
extern HoveredNotificationObjects HoveredNotification;
