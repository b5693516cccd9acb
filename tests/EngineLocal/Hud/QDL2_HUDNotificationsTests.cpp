// The HUD notices over the data tree's notifications table: the uniqueness modes, bad rows,
// the first-day gate, the ageing by real seconds of unpaused frames, the campaign's held
// notice and the save block "Notice".
#include "QDL2_HUDNotifications.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class HUDNotices : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }

    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ReleaseHUDNotificationList();
        ReleaseAnnualLog();
        ReleaseQuestManager(&GameGlobal.Quests);
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.GameCalendar.DaysSinceStart = 3;
        GameGlobal.GameCalendar.Year = 2;
        GameGlobal.GameCalendar.Month = 4;
        GameGlobal.GameCalendar.DayTime = 7.6f;
    }
    void TearDown() override
    {
        ReleaseHUDNotificationList();
        ReleaseAnnualLog();
        ReleaseQuestManager(&GameGlobal.Quests);
        FreshEngineRootTest::TearDown();
    }

    static int32_t Row(const wchar_t* key)
    {
        const int32_t row = GetFieldId(TABLE_NOTIFICATIONS, key);
        EXPECT_LE(0, row) << Narrow(key);
        return row;
    }
    static float Duration(int32_t row) { return QueryFieldFloat(TABLE_NOTIFICATIONS, row, 8); }
    static CContainer<HUDNotification>& List() { return GameGlobal.Notifications.Notices; }

    // One frame of the game update's ageing: real seconds, and whether the game runs.
    static void Frame(float seconds, float gameSpeed = 1.0f)
    {
        QEngine->FrameDelta = seconds;
        QEngine->GameDelta = seconds * gameSpeed;
        UpdateHUDNotifications();
    }
    static void SetQuests(int count, int32_t stateOf54)
    {
        ReleaseQuestManager(&GameGlobal.Quests);
        for (int i = 0; i < count; i++) {
            GameGlobal.Quests.Quests.AddNew()->State = i == NOTICE_CAMPAIGN_QUEST ? stateOf54 : 0;
        }
    }
};

// Mode 1 keeps one notice per row, mode 2 one per row and value, any other mode lists
// every call; a repeat restarts the listed notice's full time and adds nothing to the log.
TEST_F(HUDNotices, TheRowsModeDecidesWhetherARepeatIsTheSameNotice)
{
    struct Case {
        const wchar_t* Key;
        int32_t        Mode;                   // what the data row says, checked first
        int32_t        FirstValue, SecondValue;
        uint32_t       Listed;
    };
    const Case cases[] = {
        { L"noInventorySpace", 1, 0, 0, 1 },
        { L"noInventorySpace", 1, 3, 8, 1 },        // mode 1 ignores the value
        { L"resourceOut", 2, 4, 4, 1 },
        { L"resourceOut", 2, 4, 6, 2 },
        { L"buildingDone", 0, 1, 1, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Key) + " " + std::to_string(c.FirstValue) + "/" + std::to_string(c.SecondValue));
        ReleaseHUDNotificationList();
        ReleaseAnnualLog();
        const int32_t row = Row(c.Key);
        ASSERT_EQ(c.Mode, QueryFieldInt(TABLE_NOTIFICATIONS, row, 10));
        AddHUDNotification(row, c.FirstValue, 9);
        Frame(4.0f);
        AddHUDNotification(row, c.SecondValue, 9);
        ASSERT_EQ(c.Listed, GetHUDNotificationCount());
        const HUDNotification* first = List()[0];
        EXPECT_EQ(row, first->Id);
        EXPECT_EQ(c.FirstValue, first->Value);
        EXPECT_EQ(9, first->Value2);
        EXPECT_EQ(0, first->Text[0]);
        EXPECT_FLOAT_EQ(4.0f, first->Elapsed);
        if (c.Listed == 1) {
            EXPECT_FLOAT_EQ(Duration(row), first->Remaining) << "the repeat restarted the full time";
        } else {
            EXPECT_FLOAT_EQ(Duration(row) - 4.0f, first->Remaining);
            EXPECT_EQ(c.SecondValue, List()[1]->Value);
            EXPECT_FLOAT_EQ(Duration(row), List()[1]->Remaining);
            EXPECT_FLOAT_EQ(0.0f, List()[1]->Elapsed);
        }
        // One annual-log line per notice listed: the date, sort 5, the row's key, the value.
        CContainer<AnnualLogEntry>& log = *GetAnnualLog();
        ASSERT_EQ(c.Listed, log.ElementNum());
        for (uint32_t i = 0; i < log.ElementNum(); i++) {
            EXPECT_EQ(2, log[i]->Year);
            EXPECT_EQ(4, log[i]->Month);
            EXPECT_EQ(7, log[i]->Day);
            EXPECT_EQ(ANNUAL_LOG_NOTICE, log[i]->Sort);
            EXPECT_EQ(std::wstring(c.Key), log[i]->Key);
            EXPECT_EQ(List()[i]->Value, log[i]->N1);
            EXPECT_EQ(0, log[i]->N2 + log[i]->N3);
        }
    }
}

// A row outside the table is a mode-1 notice of one second; a row without the uniqueness
// column lists every call. Both are logged and neither stops the game.
TEST_F(HUDNotices, BadRowsAreLoggedAndGetTheFallbackValues)
{
    const int32_t outside = GetBaseRowCount(TABLE_NOTIFICATIONS) + 40;
    LogCapture log;
    AddHUDNotification(outside, 1, 0);
    AddHUDNotification(outside, 2, 0);
    ASSERT_EQ(1u, GetHUDNotificationCount());
    EXPECT_FLOAT_EQ(1.0f, List()[0]->Remaining);
    EXPECT_TRUE(log.Contains("Error! QueryFieldInt(Wrong Base Link):Notifications-" + std::to_string(outside) + "-10"));
    EXPECT_TRUE(log.Contains("QueryFieldFloat(Wrong Base Link)"));
    ASSERT_EQ(1u, GetAnnualLog()->ElementNum());
    EXPECT_EQ(std::wstring(L"Wrong Base Link\n"), (*GetAnnualLog())[0]->Key);

    const wChar* shortRow[] = { L"0", L"shortNotice", L"-" };
    const int32_t row = AddBaseRow(TABLE_NOTIFICATIONS, shortRow, 3);
    ASSERT_LE(0, row);
    AddHUDNotification(row, 0, 0);
    AddHUDNotification(row, 0, 0);
    EXPECT_EQ(3u, GetHUDNotificationCount()) << "mode 0: every call listed";
    EXPECT_TRUE(log.Contains("Error! GetFieldInt"));
}

// Nothing is shown or logged on the first day of a game.
TEST_F(HUDNotices, TheFirstDayAddsNothing)
{
    GameGlobal.GameCalendar.DaysSinceStart = 0;
    for (const wchar_t* key : { L"noInventorySpace", L"resourceOut", L"buildingDone" }) {
        AddHUDNotification(Row(key), 1, 0);
    }
    EXPECT_EQ(0u, GetHUDNotificationCount());
    EXPECT_EQ(0u, GetAnnualLog()->ElementNum());
    GameGlobal.GameCalendar.DaysSinceStart = 1;
    AddHUDNotification(Row(L"noInventorySpace"), 1, 0);
    EXPECT_EQ(1u, GetHUDNotificationCount());
}

// Notices age by real seconds while the game's time runs: a pause freezes them, a faster
// game does not shorten them; an expired notice leaves and the others keep their order.
TEST_F(HUDNotices, NoticesAgeByRealSecondsOfUnpausedFrames)
{
    const int32_t full = Row(L"noInventorySpace"), building = Row(L"buildingDone"), low = Row(L"lowInventorySpace");
    const float duration = Duration(building);
    ASSERT_LT(duration, Duration(full));
    ASSERT_LT(duration, Duration(low));
    AddHUDNotification(full, 0, 0);
    AddHUDNotification(building, 0, 0);
    AddHUDNotification(low, 0, 0);

    for (int i = 0; i < 100; i++) {
        Frame(0.5f, 0.0f);                     // paused
    }
    ASSERT_EQ(3u, GetHUDNotificationCount());
    EXPECT_FLOAT_EQ(duration, List()[1]->Remaining);
    EXPECT_FLOAT_EQ(0.0f, List()[1]->Elapsed);

    const struct {
        float    Speed;
        float    Seconds;
        uint32_t Listed;
    } steps[] = {
        { 2.0f, duration - 0.5f, 3 },          // double speed: still there after almost its time
        { 2.0f, 1.0f, 2 },                     // and gone half a second after it
    };
    for (const auto& s : steps) {
        Frame(s.Seconds, s.Speed);
        EXPECT_EQ(s.Listed, GetHUDNotificationCount()) << s.Seconds;
    }
    EXPECT_EQ(full, List()[0]->Id);
    EXPECT_EQ(low, List()[1]->Id);
    EXPECT_FLOAT_EQ(duration + 0.5f, List()[0]->Elapsed);
}

// The campaign's notice 38 stays until the quest list has a quest 54 past state 1.
TEST_F(HUDNotices, TheCampaignNoticeWaitsForQuest54)
{
    const struct {
        int      Quests;
        int32_t  State54;
        bool     Ages;
    } cases[] = {
        { 0, 0, false }, { 54, 0, false }, { 55, 0, false }, { 55, 1, false }, { 55, 2, true }, { 60, 4, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Quests) + " quests, state " + std::to_string(c.State54));
        ReleaseHUDNotificationList();
        SetQuests(c.Quests, c.State54);
        AddHUDNotification(NOTICE_CAMPAIGN_HOLD, 0, 0);
        AddHUDNotification(Row(L"noInventorySpace"), 0, 0);
        const float held = List()[0]->Remaining;
        Frame(Duration(Row(L"noInventorySpace")) + 1.0f);
        EXPECT_EQ(NOTICE_CAMPAIGN_HOLD, List()[0]->Id);
        EXPECT_EQ(1u, GetHUDNotificationCount()) << "other notices age as ever";
        if (c.Ages) {
            EXPECT_LT(List()[0]->Remaining, held);
        } else {
            EXPECT_FLOAT_EQ(held, List()[0]->Remaining);
            EXPECT_FLOAT_EQ(0.0f, List()[0]->Elapsed);
        }
    }
}

// A cleared notice stays through a paused frame and leaves with the first running one;
// notices of other rows keep their time.
TEST_F(HUDNotices, AClearedNoticeLeavesWithTheNextRunningFrame)
{
    const int32_t full = Row(L"noInventorySpace"), money = Row(L"noMoney");
    AddHUDNotification(full, 0, 0);
    AddHUDNotification(money, 0, 0);
    ClearHUDNotification(full);
    EXPECT_FALSE(GameGlobal.Notifications.Lock.Locked);
    Frame(0.1f, 0.0f);
    ASSERT_EQ(2u, GetHUDNotificationCount());
    EXPECT_FLOAT_EQ(0.0f, List()[0]->Remaining);
    Frame(0.1f);
    ASSERT_EQ(1u, GetHUDNotificationCount());
    EXPECT_EQ(money, List()[0]->Id);
    EXPECT_FLOAT_EQ(Duration(money) - 0.1f, List()[0]->Remaining);
}

// The block is the tag "Notice", the count and each notice's 148 bytes; reading it back and
// writing again gives the same bytes, and a read appends to what is listed.
TEST_F(HUDNotices, TheSaveBlockRoundTripsByteForByte)
{
    AddHUDNotification(Row(L"noInventorySpace"), 5, 6);
    AddHUDNotification(Row(L"resourceOut"), 7, 8);
    Frame(1.25f);
    copywchar(L"shown", List()[1]->Text);
    const auto write = [](const wchar_t* path) {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(WriteHUDNotificationBlock(&file));
        file.CloseFile();
        return ReadFileBytes(path);
    };
    const std::string first = write(L"notices1.bin");
    ASSERT_EQ(16u + 4u + 2u * 148u, first.size());
    EXPECT_EQ(0, memcmp(first.data(), L"Notice\0\0", 16));
    int32_t count = 0, id = 0, value2 = 0;
    float remaining = 0.0f, elapsed = 0.0f;
    memcpy(&count, first.data() + 16, 4);
    memcpy(&id, first.data() + 20 + 148, 4);
    memcpy(&value2, first.data() + 20 + 148 + 8, 4);
    memcpy(&remaining, first.data() + 20 + 148 + 140, 4);
    memcpy(&elapsed, first.data() + 20 + 148 + 144, 4);
    EXPECT_EQ(2, count);
    EXPECT_EQ(Row(L"resourceOut"), id);
    EXPECT_EQ(8, value2);
    EXPECT_FLOAT_EQ(Duration(Row(L"resourceOut")) - 1.25f, remaining);
    EXPECT_FLOAT_EQ(1.25f, elapsed);

    ReleaseHUDNotificationList();
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"notices1.bin", L"rb"));
        LogCapture log;
        EXPECT_TRUE(LoadBinHUDNotificationList(&file));
        EXPECT_TRUE(log.Contains("LoadBinHUDNotificationList <Notice>"));
    }
    EXPECT_FALSE(GameGlobal.Notifications.Lock.Locked);
    ASSERT_EQ(2u, GetHUDNotificationCount());
    EXPECT_EQ(first, write(L"notices2.bin"));
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"notices1.bin", L"rb"));
        EXPECT_TRUE(LoadBinHUDNotificationList(&file));
    }
    EXPECT_EQ(4u, GetHUDNotificationCount()) << "a read appends";
}

// A block cut inside a notice or claiming more notices than the file holds is refused with
// an error line; what was listed before stays.
TEST_F(HUDNotices, ADamagedBlockIsRefused)
{
    AddHUDNotification(Row(L"noInventorySpace"), 0, 0);
    QE_FileIO out;
    ASSERT_EQ(0, out.OpenFile(L"notices.bin", L"wb"));
    ASSERT_TRUE(WriteHUDNotificationBlock(&out));
    out.CloseFile();
    const std::string whole = ReadFileBytes(L"notices.bin");
    std::string claims = whole;
    const int32_t many = 1000;
    memcpy(&claims[16], &many, 4);
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Line;
    } cases[] = {
        { "cut in the tag", whole.substr(0, 10), "Error! LoadBinHUDNotificationList block cut short" },
        { "count too large", claims, "Error! LoadBinHUDNotificationList count 1000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteFileBytes(L"damaged.bin", c.Bytes));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"damaged.bin", L"rb"));
        LogCapture log;
        EXPECT_FALSE(LoadBinHUDNotificationList(&file));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_EQ(1u, GetHUDNotificationCount());
        EXPECT_FALSE(GameGlobal.Notifications.Lock.Locked);
    }
}

}   // namespace
