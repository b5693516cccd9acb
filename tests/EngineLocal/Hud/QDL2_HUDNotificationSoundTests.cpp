// A new HUD notice plays "UI_Notification" on the real audio engine into the null sound
// device; a repeat of a listed notice and a notice of the first day play nothing.
#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "FileTestEnvironment.h"
#include "SoundTestEnvironment.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// The whole base list (the sound table is its table 0, the notifications its table 70)
// and a sound unit on the null device.
class NoticeSoundEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        CreateSoundUnitOn(false);
    }
    void TearDown() override
    {
        ReleaseSoundUnit();
        ReleaseBase();
        delete QEngine;
        QEngine = nullptr;
    }
};
const auto* const Unit = AddFileTestEnvironment(new NoticeSoundEnvironment);

TEST(HUDNoticeSound, ANewNoticePlaysTheNotificationSoundOnce)
{
    const int32_t slot = CreateSound(L"UI_Notification", false, -1);
    ASSERT_LE(0, slot);
    ReleaseHUDNotificationList();
    const int32_t row = GetFieldId(TABLE_NOTIFICATIONS, L"noInventorySpace");
    ASSERT_LE(0, row);

    GameGlobal.GameCalendar.DaysSinceStart = 0;
    AddHUDNotification(row, 0, 0);
    EXPECT_EQ(0, BusyVoices(slot)) << "nothing on the first day";

    GameGlobal.GameCalendar.DaysSinceStart = 2;
    AddHUDNotification(row, 0, 0);
    EXPECT_EQ(1u, GetHUDNotificationCount());
    EXPECT_EQ(1, BusyVoices(slot)) << "the new notice sounds";
    EXPECT_FLOAT_EQ(1.0f, GetSoundSlot(slot)->RequestedVolume);
    // The click is short: let it end before the repeat, so that a second play would show.
    for (int waited = 0; waited < 300 && BusyVoices(slot) > 0; waited++) {
        Sleep(10);
    }
    ASSERT_EQ(0, BusyVoices(slot));

    AddHUDNotification(row, 0, 0);
    EXPECT_EQ(1u, GetHUDNotificationCount());
    EXPECT_EQ(0, BusyVoices(slot)) << "a refreshed notice is silent";

    ReleaseHUDNotificationList();
    ReleaseAnnualLog();
    ReleaseSound(GetSoundSlot(slot));
}

}   // namespace
