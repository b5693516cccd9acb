// Discord presence against our discord_game_sdk.dll, in its no-client and recording modes.

#include "Dunmarrow3Discord.h"
#include "QE_EngineGlobal.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <ctime>

namespace {

class DiscordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformServices();
        ReleaseDiscordState();
        DiscordLayer_SetMode(DiscordLayerMode_NoClient);
        QEngine->OptionFlags[CHC_DISCORD] = 1;
        ClearLog();
    }
    void TearDown() override
    {
        ReleaseDiscordState();
        QEngine->OptionFlags[CHC_DISCORD] = 0;
    }
};

TEST_F(DiscordTest, OptionOffMakesNoCallAndWritesNoLine)
{
    QEngine->OptionFlags[CHC_DISCORD] = 0;
    DiscordLayer_SetMode(DiscordLayerMode_Record);
    StartDiscordPresence();
    RunDiscordCallbacks();
    RunDiscordCallbacks();
    EXPECT_EQ(DiscordLayer_CallCount(), 0);
    EXPECT_EQ(DiscordLayer_GetRecordedActivity(nullptr), 0);
    EXPECT_EQ(DiscordState.Core, nullptr);
    EXPECT_EQ(DiscordState.CreationResult, 0);
    EXPECT_EQ(CountOccurrences(ReadLogText(), "iscord"), 0u);
}

TEST_F(DiscordTest, NoClientLogsOneFailureAndTheLoopMakesNoCall)
{
    StartDiscordPresence();
    EXPECT_EQ(DiscordState.Core, nullptr);
    EXPECT_EQ(DiscordState.CreationResult, DiscordResult_NotRunning);
    EXPECT_EQ(DiscordLayer_CallCount(), 1);   // the creation only
    RunDiscordCallbacks();
    RunDiscordCallbacks();
    EXPECT_EQ(DiscordLayer_CallCount(), 1);
    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Error! Failed to instantiate discord core! err 5"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! Failed to instantiate discord core!"), 1u);
}

TEST_F(DiscordTest, RecordingModeGetsTheActivityWithLogoAndStartSeconds)
{
    DiscordLayer_SetMode(DiscordLayerMode_Record);
    int64_t before = (int64_t)time(nullptr);
    StartDiscordPresence();
    int64_t after = (int64_t)time(nullptr);
    ASSERT_NE(DiscordState.Core, nullptr);
    EXPECT_EQ(DiscordState.CreationResult, 0);

    DiscordActivity activity;
    ASSERT_EQ(DiscordLayer_GetRecordedActivity(&activity), 1);
    EXPECT_EQ(activity.type, DiscordActivityType_Playing);
    EXPECT_STREQ(activity.assets.large_image, "logo");
    EXPECT_GE(activity.timestamps.start, before);   // seconds, not milliseconds
    EXPECT_LE(activity.timestamps.start, after);
    EXPECT_EQ(activity.timestamps.end, 0);
    EXPECT_STREQ(activity.name, "");
    EXPECT_STREQ(activity.details, "");
    EXPECT_STREQ(activity.assets.small_image, "");
    EXPECT_FALSE(activity.instance);
    EXPECT_EQ(DiscordLayer_GetRecordedClientId(), TEST_DISCORD_APPLICATION_ID);
}

TEST_F(DiscordTest, ActivityResultIsLoggedAtTheFirstLoopPassNotDuringStartUp)
{
    DiscordLayer_SetMode(DiscordLayerMode_Record);
    StartDiscordPresence();
    EXPECT_EQ(CountOccurrences(ReadLogText(), "updating discord activity"), 0u);
    RunDiscordCallbacks();
    RunDiscordCallbacks();
    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Succeeded updating discord activity"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Failed updating discord activity"), 0u);
}

TEST_F(DiscordTest, SdkLogMessagesOfEveryLevelReachTheGameLog)
{
    DiscordLayer_SetMode(DiscordLayerMode_Record);
    StartDiscordPresence();
    DiscordLayer_QueueLog(DiscordLogLevel_Error, "pipe closed");
    DiscordLayer_QueueLog(DiscordLogLevel_Debug, "heartbeat 42");
    RunDiscordCallbacks();
    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Discord_Log(1): pipe closed"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Discord_Log(4): heartbeat 42"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Discord_Log(4): activity updated"), 1u);
}

TEST_F(DiscordTest, ReleasingTheStateDestroysTheCoreOnce)
{
    DiscordLayer_SetMode(DiscordLayerMode_Record);
    StartDiscordPresence();
    int calls = DiscordLayer_CallCount();
    ReleaseDiscordState();
    EXPECT_EQ(DiscordLayer_CallCount(), calls + 1);
    ReleaseDiscordState();
    RunDiscordCallbacks();
    EXPECT_EQ(DiscordLayer_CallCount(), calls + 1);
}

TEST(DiscordActivity, BuildsOnlyTypeImageAndStart)
{
    DiscordActivity activity = BuildDiscordActivity(1750000000);
    DiscordActivity expected;
    memset(&expected, 0, sizeof(expected));
    expected.type = DiscordActivityType_Playing;
    strcpy(expected.assets.large_image, "logo");
    expected.timestamps.start = 1750000000;
    EXPECT_EQ(memcmp(&activity, &expected, sizeof(activity)), 0);
}

} // namespace
