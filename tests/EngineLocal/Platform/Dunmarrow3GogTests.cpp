// GOG Galaxy sign-in, listeners and caches against the scripted Galaxy layer.

#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Stats.h"
#include "GogGalaxyScript.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace {

const uint64_t ACCOUNT = 48151623420ull;
const uint64_t USER_ID = galaxy::GALAXY_ID_TYPE_USER | ACCOUNT;

using GogGalaxyTest = PlatformServicesTest;

TEST_F(GogGalaxyTest, OfflineSignInFailsThroughTheFailureListenerAndIsLogged)
{
    EXPECT_TRUE(InitGogGalaxy(&GogGameService));
    EXPECT_EQ(CountOccurrences(ReadLogText(), "InitGogGalaxy: user not loged!"), 1u);
    EXPECT_EQ(GogGameService.Listeners.ElementNum(), 4u);

    GogGameService.SignedIn = 1;   // the failure callback must clear it
    ProcessGalaxyData();

    EXPECT_EQ(GogGameService.SignedIn, 0);
    EXPECT_EQ(CountOccurrences(ReadLogText(), "Warning! GOG. Sign-in failed"), 1u);
    EXPECT_TRUE(GogGameService.AchievementCaches.empty());
    EXPECT_TRUE(GogGameService.StatCaches.empty());
    EXPECT_EQ(galaxy::script::CallCount("RequestUserStatsAndAchievements"), 0);
}

TEST_F(GogGalaxyTest, ScriptedSignInBuildsCachesAndRequestsTheStoredValues)
{
    galaxy::script::SetOnlineUser(ACCOUNT);
    EXPECT_TRUE(InitGogGalaxy(&GogGameService));
    // The sign-in completes during a later frame's processing, not inside the start-up.
    EXPECT_EQ(CountOccurrences(ReadLogText(), "InitGogGalaxy: user not loged!"), 1u);
    EXPECT_EQ(GogGameService.SignedIn, 0);

    ProcessGalaxyData();
    EXPECT_EQ(GogGameService.SignedIn, 1);
    ASSERT_NE(GogGameService.FindUserAchievements(USER_ID), nullptr);
    ASSERT_NE(GogGameService.FindUserStats(USER_ID), nullptr);
    EXPECT_EQ(GogGameService.FindUserAchievements(USER_ID)->size(), 85u);
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->size(), 46u);
    const GogStatEntry& stat = GogGameService.FindUserStats(USER_ID)->at("STAT_7");
    EXPECT_EQ(stat.Type, GOG_STAT_INT);
    EXPECT_EQ(stat.IntValue, 0);
    const GogAchievementEntry& achievement = GogGameService.FindUserAchievements(USER_ID)->at("ACH_12");
    EXPECT_EQ(achievement.Unlocked, 0);
    EXPECT_EQ(achievement.Visible, 1);
    EXPECT_EQ(galaxy::script::CallCount("RequestUserStatsAndAchievements"), 1);
    EXPECT_EQ(galaxy::script::CallCount("RequestStatsDefinitions"), 1);
    EXPECT_EQ(GogGameService.StatsReceived, 0);
}

TEST_F(GogGalaxyTest, SignedInUserIsLoggedWithoutTheIdTypeBits)
{
    galaxy::script::SetOnlineUser(ACCOUNT);
    InitGogGalaxy(&GogGameService);
    ProcessGalaxyData();
    ClearLog();
    // A second start while signed in: the id is written as the bare account number.
    ASSERT_TRUE(InitGogGalaxy(&GogGameService));
    EXPECT_EQ(CountOccurrences(ReadLogText(), "InitGogGalaxy: UserId:<48151623420>"), 1u);
}

TEST_F(GogGalaxyTest, RetrieveFillsTheCachesFromTheStoredValues)
{
    WriteFileBytes(GALAXY_STORE_FILE,
                  "stat STAT_3 int 57\nachievement ACH_5 1 1700000000\n");
    galaxy::script::DefineAchievement("ACH_5", "Stonemason", "Build a quarry", false);

    SignInOnline(ACCOUNT);

    EXPECT_EQ(GogGameService.StatsReceived, 1);
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_3").IntValue, 57);
    const GogAchievementEntry& entry = GogGameService.FindUserAchievements(USER_ID)->at("ACH_5");
    EXPECT_EQ(entry.Unlocked, 1);
    EXPECT_EQ(entry.UnlockTime, 1700000000u);
    EXPECT_EQ(entry.DisplayName, "Stonemason");
    EXPECT_EQ(entry.Description, "Build a quarry");
    EXPECT_EQ(entry.Visible, 0);
}

TEST_F(GogGalaxyTest, AnSdkErrorDuringInitialisationIsLoggedAndTheGameGoesOn)
{
    galaxy::script::FailCalls("SignInGalaxy", "RuntimeError", "sign-in refused", 1);
    EXPECT_FALSE(InitGogGalaxy(&GogGameService));
    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Error! GOG. InitGalaxy :<RuntimeError><sign-in refused>"), 1u);
    EXPECT_EQ(CountOccurrences(log, "InitGogGalaxy:"), 0u);
    // The instance still exists: processing and shutdown work.
    ASSERT_NE(galaxy::GalaxyFactory::GetInstance(), nullptr);
    ProcessGalaxyData();
    GogGameService.Shutdown();
    EXPECT_EQ(galaxy::GalaxyFactory::GetInstance(), nullptr);
}

TEST_F(GogGalaxyTest, CredentialsReachTheSdkButNeverTheLog)
{
    galaxy::script::SetOnlineUser(ACCOUNT);
    InitGogGalaxy(&GogGameService);
    ProcessGalaxyData();
    EXPECT_STREQ(galaxy::script::LastClientId(), TEST_GOG_CLIENT_ID);
    EXPECT_STREQ(galaxy::script::LastClientSecret(), TEST_GOG_CLIENT_SECRET);
    GogGameService.Shutdown();

    // Malformed credentials: the SDK's complaint is logged, the credentials are not.
    galaxy::script::FailCalls("Init", "InvalidArgumentError", "the client credentials are malformed", 1);
    EXPECT_FALSE(InitGogGalaxy(&GogGameService));

    std::string log = ReadLogText();
    EXPECT_NE(log.find("InvalidArgumentError"), std::string::npos);
    EXPECT_EQ(log.find(TEST_GOG_CLIENT_ID), std::string::npos);
    EXPECT_EQ(log.find(TEST_GOG_CLIENT_SECRET), std::string::npos);
    EXPECT_EQ(log.find("c0ffee"), std::string::npos);
}

TEST_F(GogGalaxyTest, OutsideUnlockUpdatesOnlyThatEntryAndUnknownNamesChangeNothing)
{
    SignInOnline(ACCOUNT);
    GOG::GogGame::AchievementCache before = *GogGameService.FindUserAchievements(USER_ID);

    galaxy::script::UnlockFromOutside("ACH_40", 1712345678);
    galaxy::script::UnlockFromOutside("NOT_AN_ACHIEVEMENT", 1712345679);
    ProcessGalaxyData();

    const GOG::GogGame::AchievementCache& after = *GogGameService.FindUserAchievements(USER_ID);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, entry] : after) {
        if (name == "ACH_40") {
            EXPECT_EQ(entry.Unlocked, 1);
            EXPECT_EQ(entry.UnlockTime, 1712345678u);
        } else {
            EXPECT_EQ(entry.Unlocked, before.at(name).Unlocked) << name;
        }
    }
    EXPECT_EQ(after.count("NOT_AN_ACHIEVEMENT"), 0u);
}

TEST_F(GogGalaxyTest, LostAuthorisationClearsSignedInAndASecondSignInRebuildsTheCaches)
{
    WriteFileBytes(GALAXY_STORE_FILE, "stat STAT_1 int 9\n");
    SignInOnline(ACCOUNT);
    ASSERT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_1").IntValue, 9);

    galaxy::script::LoseAuthorisation();
    ProcessGalaxyData();
    EXPECT_EQ(GogGameService.SignedIn, 0);

    GetGalaxyUser()->SignInGalaxy(false);
    ProcessGalaxyData();
    EXPECT_EQ(GogGameService.SignedIn, 1);
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_1").IntValue, 0);
    EXPECT_EQ(GogGameService.StatsReceived, 0);
    ProcessGalaxyData();
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_1").IntValue, 9);
}

TEST_F(GogGalaxyTest, AnErrorInsideTheRetrieveCallbackEndsIt)
{
    WriteFileBytes(GALAXY_STORE_FILE, "stat STAT_2 int 4\n");
    galaxy::script::FailCalls("GetStatInt", "RuntimeError", "stats unavailable", -1);
    SignInOnline(ACCOUNT);
    // Achievements came first and were refreshed; statistics were not, and the caches
    // do not count as received.
    EXPECT_EQ(galaxy::script::CallCount("GetStatInt"), 1);
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_2").IntValue, 0);
    EXPECT_EQ(GogGameService.StatsReceived, 0);
    EXPECT_EQ(CountOccurrences(ReadLogText(), "stats unavailable"), 0u);
}

TEST_F(GogGalaxyTest, ShutdownDeletesTheListenersAndResetsTheInstance)
{
    SignInOnline(ACCOUNT);
    GogGameService.Shutdown();
    EXPECT_EQ(GogGameService.Listeners.ElementNum(), 0u);
    EXPECT_EQ(galaxy::GalaxyFactory::GetInstance(), nullptr);
    EXPECT_EQ(GetGalaxyUser(), nullptr);
    EXPECT_EQ(GetGalaxyStats(), nullptr);
    // Processing without an instance does nothing.
    ProcessGalaxyData();
    EXPECT_EQ(galaxy::script::CallCount("ProcessData"), 2);
}

TEST_F(GogGalaxyTest, CachesAreKeptPerUserAndNothingIsStoredForUserZero)
{
    GOG::GogGame::StatCache stats;
    stats["A"].IntValue = 3;
    GogGameService.SetUserStats(0, stats);
    EXPECT_EQ(GogGameService.FindUserStats(0), nullptr);

    GogGameService.SetUserStats(11, stats);
    stats["A"].IntValue = 5;
    GogGameService.SetUserStats(12, stats);
    GogGameService.SetUserStats(11, GOG::GogGame::StatCache());
    EXPECT_TRUE(GogGameService.FindUserStats(11)->empty());
    EXPECT_EQ(GogGameService.FindUserStats(12)->at("A").IntValue, 5);
}

} // namespace
