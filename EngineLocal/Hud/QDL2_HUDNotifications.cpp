// The HUD notices: adding with the notifications table's uniqueness rules, the per-frame
// ageing and the save block "Notice".

#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QDL2_SaveGame.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Sound.h"

static HUDNotificationList& Notices()
{
    return GameGlobal.Notifications;
}

// The listed notice that a new one of this row and value would repeat, by the row's mode.
static HUDNotification* FindSameNotice(int32_t mode, int32_t id, int32_t value)
{
    if (mode != NOTICE_UNIQUE_BY_ID && mode != NOTICE_UNIQUE_BY_VALUE) {
        return nullptr;
    }
    CContainer<HUDNotification>& list = Notices().Notices;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        HUDNotification* notice = list[i];
        if (notice->Id == id && (mode == NOTICE_UNIQUE_BY_ID || notice->Value == value)) {
            return notice;
        }
    }
    return nullptr;
}

static void PlayNotificationSound()
{
    // Looked up once per run; a table without the sound leaves every notice silent.
    static int32_t sound = -2;
    if (sound == -2) {
        sound = GetSoundByKeyName(L"UI_Notification", false);
    }
    if (sound >= 0) {
        PlayMusic(L"UI_Notification", sound, 1.0f, 0.0f);
    }
}

/*
================
AddHUDNotification

A row outside the table reads as mode 1 with a duration of 1 second (the table's look-ups
log it); a row without column 10 reads as mode 0, so every call lists a notice.
================
*/
void AddHUDNotification(int32_t id, int32_t value, int32_t value2)
{
    const DayCycle& date = GameGlobal.GameCalendar;
    if (date.DaysSinceStart < 1) {
        return;                                // the first day of a game shows nothing
    }
    HUDNotificationList& notices = Notices();
    EngineMutexGuard locked(notices.Lock);
    const int32_t mode = QueryFieldInt(TABLE_NOTIFICATIONS, id, 10);
    if (HUDNotification* same = FindSameNotice(mode, id, value)) {
        same->Remaining = QueryFieldFloat(TABLE_NOTIFICATIONS, id, 8);
        return;
    }
    HUDNotification* notice = notices.Notices.AddNew();
    notice->Id = id;
    notice->Value = value;
    notice->Value2 = value2;
    notice->Remaining = QueryFieldFloat(TABLE_NOTIFICATIONS, id, 8);
    notice->Elapsed = 0.0f;
    PlayNotificationSound();
    AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, ANNUAL_LOG_NOTICE,
                 QueryFieldString(TABLE_NOTIFICATIONS, id, 1), value, 0, 0);
}

void ClearHUDNotification(int32_t id)
{
    HUDNotificationList& notices = Notices();
    EngineMutexGuard locked(notices.Lock);
    for (uint32_t i = 0; i < notices.Notices.ElementNum(); i++) {
        if (notices.Notices[i]->Id == id) {
            notices.Notices[i]->Remaining = 0.0f;
        }
    }
}

// The campaign's held notice may age once quest 54 is past waiting and ready.
static bool CampaignHoldReleased()
{
    return GetQuestState(&GameGlobal.Quests, NOTICE_CAMPAIGN_QUEST) > 1;
}

void UpdateHUDNotifications()
{
    const bool holdReleased = CampaignHoldReleased();
    // Real seconds, so that a faster game does not shorten a notice; none while paused.
    const float step = QEngine && QEngine->GameDelta != 0.0f ? QEngine->FrameDelta : 0.0f;
    CContainer<HUDNotification>& list = Notices().Notices;
    for (int32_t i = (int32_t)list.ElementNum() - 1; i >= 0; i--) {
        HUDNotification* notice = list[(uint32_t)i];
        if (notice->Id == NOTICE_CAMPAIGN_HOLD && !holdReleased) {
            continue;
        }
        notice->Remaining -= step;
        notice->Elapsed += step;
        if (notice->Remaining < 0.0f) {
            list.DeleteElementOrder((uint32_t)i);
        }
    }
}

uint32_t GetHUDNotificationCount()
{
    return Notices().Notices.ElementNum();
}

const HUDNotification* GetHUDNotification(uint32_t index)
{
    const CContainer<HUDNotification>& list = Notices().Notices;
    return index < list.ElementNum() ? list[index] : nullptr;
}

void InitHUDNotificationList()
{
    HUDNotificationList& notices = Notices();
    notices.Notices.DeleteAllPointers();
    notices.Lock.Locked = false;
}

HoveredNotificationObjects HoveredNotification;

void ReleaseHUDNotificationList()
{
    HoveredNotification = HoveredNotificationObjects{};
    HUDNotificationList& notices = Notices();
    EngineMutexGuard locked(notices.Lock);
    notices.Notices.DeleteAllPointers();
}

bool WriteHUDNotificationBlock(QE_FileIO* file)
{
    HUDNotificationList& notices = Notices();
    EngineMutexGuard locked(notices.Lock);
    SaveWriter out(file);
    out.Tag(L"Notice");
    out.Int((int32_t)notices.Notices.ElementNum());
    for (uint32_t i = 0; i < notices.Notices.ElementNum(); i++) {
        out.Bytes(notices.Notices[i], sizeof(HUDNotification));
    }
    return out.Ok;
}

bool LoadBinHUDNotificationList(QE_FileIO* file)
{
    HUDNotificationList& notices = Notices();
    EngineMutexGuard locked(notices.Lock);
    return ReadRecordBlock(file, L"LoadBinHUDNotificationList", notices.Notices, [](HUDNotification& notice) {
        notice.Text[SAVE_NAME_UNITS - 1] = 0;   // a stored text always ends
    });
}
