// Statistics and achievements: thresholds, game mode 2, stores, error-once messages and
// the local store of the Galaxy layer.

#include "Dunmarrow3Gog.h"
#include "Dunmarrow3Stats.h"
#include "QDL2_GameGlobal.h"
#include "GogGalaxyScript.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Drives the game's statistic and achievement functions against a scripted Galaxy service and fake
// achievement tables. Each test sets up table rows or a store file first, signs in, changes
// statistics, and then compares up to four places: the game's own arrays, the per-user caches in
// GogGameService, the recorded Galaxy calls, and the log or store file. The order matters, because
// thresholds and stored values are taken in while StartOnline runs. The arrays and the game mode
// are globals shared by the tests.
const uint64_t ACCOUNT = 777000111ull;
// The caches are looked up by the full id with its type bits, while sign-in takes the bare account
// number.
const uint64_t USER_ID = galaxy::GALAXY_ID_TYPE_USER | ACCOUNT;

class StatsTest : public PlatformServicesTest {
protected:
    // Makes achievement 'row' watch statistic key 'key' with 'threshold'.
    static void Watch(int row, const wchar_t* key, const wchar_t* threshold)
    {
        // Call this before StartOnline, which turns the rows into AchievementThresholds.
        FakeStatTables& tables = CurrentFakeStatTables();
        tables.Achievements[row].StatKey = key;
        tables.Achievements[row].Threshold = threshold;
    }

    static bool CachedUnlocked(const char* name)
    {
        // at() throws for a name that is not cached, so a misspelt name fails the test instead of
        // reading as locked.
        return GogGameService.FindUserAchievements(USER_ID)->at(name).Unlocked != 0;
    }

    // Signs in, lets the stored values arrive and runs the main loop's first pass.
    static void StartOnline()
    {
        // Signing in comes first so that the caches already hold the stored values when
        // ReadAllStats copies them into GameStats.
        SignInOnline(ACCOUNT);
        LoadAchievementThresholds(AchievementThresholds);
        ReadAllStats(GameStats);
    }
};

TEST_F(StatsTest, ThresholdTableIsBuiltFromTheAchievementRows)
{
    Watch(2, L"STAT_4", L"10");
    // Statistic 45 is the last valid index, since STAT_COUNT is 46.
    Watch(3, L"STAT_45", L"250");
    Watch(4, L"NO_SUCH_STAT", L"7");
    StartOnline();

    struct Case { int row; int statIndex; int threshold; };
    const Case cases[] = {
        { 0, -1, 0 },      // "0": no statistic
        { 2, 4, 10 },
        { 3, 45, 250 },
        { 4, -1, 7 },      // unknown key: no statistic, not statistic 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AchievementThresholds[c.row].StatIndex, c.statIndex) << "row " << c.row;
        EXPECT_EQ(AchievementThresholds[c.row].Threshold, c.threshold) << "row " << c.row;
        EXPECT_EQ(AchievementThresholds[c.row].Unlocked, 0) << "row " << c.row;
    }
    std::string log = ReadLogText();
    // One bad key gives two messages, one from the field lookup and one from the function that
    // asked for it.
    EXPECT_EQ(CountOccurrences(log, "Error! GetFieldId(Wrong Base Link):<Statistics> 1 (NO_SUCH_STAT)"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! GetAchievementStatsForKeyName <NO_SUCH_STAT>"), 1u);
}

TEST_F(StatsTest, UnknownKeyDoesNotLetStatisticZeroUnlockTheAchievement)
{
    Watch(4, L"NO_SUCH_STAT", L"1");
    StartOnline();
    // With a threshold of 1, this single step would unlock row 4 if the failed lookup had fallen
    // back to index 0.
    IncrementStat(GameStats, 0);
    EXPECT_FALSE(CachedUnlocked("ACH_4"));
    EXPECT_EQ(galaxy::script::CallCount("SetAchievement"), 0);
}

TEST_F(StatsTest, OneLargeStepUnlocksEveryPassedThresholdInRowOrder)
{
    Watch(7, L"STAT_3", L"10");
    Watch(9, L"STAT_3", L"50");
    Watch(11, L"STAT_3", L"100");
    StartOnline();
    // 9 is one short of the lowest threshold, so nothing may unlock yet.
    AddToStat(GameStats, 3, 9);
    EXPECT_EQ(galaxy::script::CallCount("SetAchievement"), 0);

    AddToStat(GameStats, 3, 51);   // 9 -> 60

    EXPECT_EQ(GameStats[3], 60);
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_3").IntValue, 60);
    // 60 passes 10 and 50 but not 100, so one call has to go through all rows watching the
    // statistic and not stop at the first match.
    EXPECT_EQ(galaxy::script::CallCount("SetAchievement"), 2);
    EXPECT_TRUE(CachedUnlocked("ACH_7"));
    EXPECT_TRUE(CachedUnlocked("ACH_9"));
    EXPECT_FALSE(CachedUnlocked("ACH_11"));
    EXPECT_EQ(AchievementThresholds[7].Unlocked, 1);
    EXPECT_EQ(AchievementThresholds[9].Unlocked, 1);
    EXPECT_EQ(AchievementThresholds[11].Unlocked, 0);
}

TEST_F(StatsTest, AnUnlockedRowIsNeverUnlockedAgain)
{
    Watch(5, L"STAT_1", L"2");
    StartOnline();
    IncrementStat(GameStats, 1);
    IncrementStat(GameStats, 1);
    // The first step gives 1, the second gives 2 and unlocks: reaching the threshold exactly is
    // enough.
    ASSERT_EQ(galaxy::script::CallCount("SetAchievement"), 1);
    IncrementStat(GameStats, 1);
    AddToStat(GameStats, 1, 100);
    // A direct unlock of a row already marked returns false and sends nothing.
    EXPECT_FALSE(UnlockAchievement(AchievementThresholds, 5));
    EXPECT_EQ(galaxy::script::CallCount("SetAchievement"), 1);
}

TEST_F(StatsTest, AchievementAlreadyUnlockedOnGalaxyCountsAsUnlocked)
{
    Watch(6, L"STAT_2", L"1");
    // The file has to exist before sign-in, because the stored values are fetched during
    // StartOnline.
    WriteFileBytes(GALAXY_STORE_FILE, "achievement ACH_6 1 1690000000\n");
    StartOnline();
    EXPECT_EQ(AchievementThresholds[6].Unlocked, 1);
    // This step reaches the threshold of 1; only the row's Unlocked flag, set from the stored
    // value, holds the call back.
    IncrementStat(GameStats, 2);
    EXPECT_EQ(galaxy::script::CallCount("SetAchievement"), 0);
}

// Statistics follow the game-global new-game mode, the same value the tutorial reads.
TEST_F(StatsTest, AGameModeWithoutStatisticsSetsNone)
{
    Watch(8, L"STAT_5", L"1");
    StartOnline();
    struct Case { int32_t Mode; bool Counts; };
    const Case cases[] = {
        { 0, true },
        { 1, true },
        { GAME_MODE_NO_STATISTICS, false },
    };
    for (const Case& c : cases) {
        // The cases share one session, so each starts from a zero statistic and locked rows.
        // Clearing the row's flag is enough to let it unlock again, although the Galaxy cache
        // still holds the unlock from the case before.
        GameStats[5] = 0;
        AchievementThresholds[8].Unlocked = 0;
        AchievementThresholds[20].Unlocked = 0;
        // The call counters keep running across the cases, so each case compares with its own
        // starting count.
        const int setStats = galaxy::script::CallCount("SetStatInt");
        const int setAchievements = galaxy::script::CallCount("SetAchievement");
        GameGlobal.NewGameMode = c.Mode;
        IncrementStat(GameStats, 5);
        AddToStat(GameStats, 5, 10);
        EXPECT_EQ(c.Counts, UnlockAchievement(AchievementThresholds, 20)) << c.Mode;
        // One increment and a step of 10 make 11 where the mode counts; otherwise the value stays
        // 0.
        EXPECT_EQ(c.Counts ? 11 : 0, GameStats[5]) << c.Mode;
        EXPECT_EQ(c.Counts ? 1 : 0, (int)AchievementThresholds[8].Unlocked) << c.Mode;   // reached its threshold
        EXPECT_EQ(c.Counts, galaxy::script::CallCount("SetStatInt") > setStats) << c.Mode;
        EXPECT_EQ(c.Counts, galaxy::script::CallCount("SetAchievement") > setAchievements) << c.Mode;
    }
    // UnlockAchievementIfNew does not look at the game mode.
    const int before = galaxy::script::CallCount("SetAchievement");
    // The last case left GAME_MODE_NO_STATISTICS in place, so this unlock goes through in the very
    // mode that refused row 20.
    UnlockAchievementIfNew(AchievementThresholds, 21);
    EXPECT_EQ(before + 1, galaxy::script::CallCount("SetAchievement"));
    // GameGlobal outlives this test, and a leftover mode would stop later tests from counting.
    GameGlobal.NewGameMode = 0;
}

TEST_F(StatsTest, ChangesAreStoredOnceAndAnUnlockStoresAtOnce)
{
    StartOnline();
    IncrementStat(GameStats, 0);
    IncrementStat(GameStats, 1);
    AddToStat(GameStats, 2, 5);
    EXPECT_EQ(galaxy::script::CallCount("StoreStatsAndAchievements"), 0);
    EXPECT_TRUE(StoreStatsAndAchievements());
    // With nothing changed since the first store, the call still reports success but does not
    // reach Galaxy, so the count stays at 1.
    EXPECT_TRUE(StoreStatsAndAchievements());
    EXPECT_EQ(galaxy::script::CallCount("StoreStatsAndAchievements"), 1);

    EXPECT_TRUE(UnlockAchievement(AchievementThresholds, 30));
    EXPECT_EQ(galaxy::script::CallCount("StoreStatsAndAchievements"), 2);
}

TEST_F(StatsTest, StoreWritesTheLocalFileAndANewInstanceReadsItBack)
{
    StartOnline();
    AddToStat(GameStats, 12, 34);
    UnlockAchievement(AchievementThresholds, 44);
    StoreStatsAndAchievements();
    std::string stored = ReadFileBytes(GALAXY_STORE_FILE);
    EXPECT_NE(stored.find("stat STAT_12 int 34"), std::string::npos);
    EXPECT_NE(stored.find("achievement ACH_44 1 "), std::string::npos);

    // A later run starts with the file this one left; the values arrive with the retrieve.
    GogGameService.Shutdown();
    // The bytes are read after shutdown and written back after the reset, so the second start
    // finds them whatever the reset does to the file.
    std::string kept = ReadFileBytes(GALAXY_STORE_FILE);
    ResetPlatformServices();
    WriteFileBytes(GALAXY_STORE_FILE, kept);
    StartOnline();
    EXPECT_EQ(GameStats[12], 34);
    EXPECT_TRUE(IsAchievementUnlocked(44));
    // A locked neighbour shows that the answers come from the stored values and not from the
    // offline rule that everything counts as unlocked.
    EXPECT_FALSE(IsAchievementUnlocked(43));
    int32_t value = 0;
    EXPECT_TRUE(GetStat(12, &value));
    EXPECT_EQ(value, 34);
}

TEST_F(StatsTest, OfflineRunKeepsItsValuesInTheLocalFileAtShutdown)
{
    // No online user is scripted here, so the whole run goes on without a signed-in user.
    InitGogGalaxy(&GogGameService);
    ProcessGalaxyData();
    LoadAchievementThresholds(AchievementThresholds);
    ReadAllStats(GameStats);
    AddToStat(GameStats, 9, 3);
    UnlockAchievementPlatformDepend(15);
    EXPECT_TRUE(IsAchievementUnlocked(15));   // no user: everything counts as unlocked
    int32_t value = -5;
    EXPECT_FALSE(GetStat(9, &value));
    // The odd starting value shows that a failed GetStat leaves its output untouched.
    EXPECT_EQ(value, -5);

    StoreStatsAndAchievements();
    GogGameService.Shutdown();
    std::string stored = ReadFileBytes(GALAXY_STORE_FILE);
    EXPECT_NE(stored.find("stat STAT_9 int 3"), std::string::npos);
    EXPECT_NE(stored.find("achievement ACH_15 1 "), std::string::npos);
}

TEST_F(StatsTest, StoredValuesAreNotOverwrittenBeforeTheyArrive)
{
    WriteFileBytes(GALAXY_STORE_FILE, "stat STAT_3 int 57\n");
    // The start is done step by step because StartOnline would already let the stored values
    // arrive.
    galaxy::script::SetOnlineUser(ACCOUNT);
    InitGogGalaxy(&GogGameService);
    ProcessGalaxyData();                              // signed in, caches at zero
    LoadAchievementThresholds(AchievementThresholds);
    ReadAllStats(GameStats);                          // nothing to read yet
    EXPECT_EQ(GameStats[3], 0);

    IncrementStat(GameStats, 3);
    // Sending the local 1 now would replace the stored 57, so the step is held back.
    EXPECT_EQ(galaxy::script::CallCount("SetStatInt"), 0);

    ProcessGalaxyData();                              // the stored values arrive
    // The held step is added to what arrives, 57 + 1 = 58, and GameStats is updated without
    // another ReadAllStats.
    EXPECT_EQ(GameStats[3], 58);
    StoreStatsAndAchievements();
    EXPECT_NE(ReadFileBytes(GALAXY_STORE_FILE).find("stat STAT_3 int 58"), std::string::npos);
}

TEST_F(StatsTest, EachKindOfFailureIsLoggedOnce)
{
    StartOnline();
    // The failures are scripted after StartOnline so that sign-in itself runs undisturbed.
    galaxy::script::FailCalls("SetStatInt", "RuntimeError", "set refused", -1);
    galaxy::script::FailCalls("SetAchievement", "RuntimeError", "unlock refused", -1);
    galaxy::script::FailCalls("StoreStatsAndAchievements", "RuntimeError", "store refused", -1);
    IncrementStat(GameStats, 4);
    IncrementStat(GameStats, 4);
    EXPECT_FALSE(UnlockAchievement(AchievementThresholds, 1));
    EXPECT_FALSE(UnlockAchievement(AchievementThresholds, 2));
    // Set by hand so that both calls really try to store; without pending changes the function
    // returns true and skips Galaxy.
    StatsDirty = 1;
    EXPECT_FALSE(StoreStatsAndAchievements());
    StatsDirty = 1;
    EXPECT_FALSE(StoreStatsAndAchievements());

    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Error! GOG. Function :<SetStat><STAT_4><RuntimeError><set refused>"), 1u);
    // The shorter text is counted too, to show that no second line with other details was written.
    // For unlocks this means ACH_2 stays silent after ACH_1: the limit is per kind of failure, not
    // per name.
    EXPECT_EQ(CountOccurrences(log, "Error! GOG. Function :<SetStat>"), 1u);
    EXPECT_EQ(CountOccurrences(log,
        "Error! GOG. Function :<UnlockAchievementPlatformDepend><ACH_1><RuntimeError><unlock refused>"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! GOG. Function :<UnlockAchievementPlatformDepend>"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! GOG. Function : StoreStatsAndAchievements"), 1u);
    // The caches stay as they were.
    EXPECT_EQ(GogGameService.FindUserStats(USER_ID)->at("STAT_4").IntValue, 0);
    EXPECT_FALSE(CachedUnlocked("ACH_1"));
}

TEST_F(StatsTest, IndexesOutsideTheTablesAreRefused)
{
    StartOnline();
    // STAT_COUNT is the first index past the end. IncrementStat reports it under AddToStat's name,
    // as the 46 in the log below shows.
    IncrementStat(GameStats, STAT_COUNT);
    AddToStat(GameStats, -1, 4);
    EXPECT_FALSE(UnlockAchievement(AchievementThresholds, ACHIEVEMENT_COUNT));
    EXPECT_FALSE(IsAchievementResolved(AchievementThresholds, 85));
    EXPECT_EQ(galaxy::script::CallCount("SetStatInt"), 0);
    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Error! IsAchievementResolved AchID:85"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! AddToStat StatID:46"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! AddToStat StatID:-1"), 1u);
}

TEST_F(StatsTest, IsAchievementResolvedRefreshesTheRowFromTheCache)
{
    StartOnline();
    // The row claims an unlock the cache does not have, so the refresh must also be able to clear
    // the flag.
    AchievementThresholds[3].Unlocked = 1;
    EXPECT_FALSE(IsAchievementResolved(AchievementThresholds, 3));
    EXPECT_EQ(AchievementThresholds[3].Unlocked, 0);
    galaxy::script::UnlockFromOutside("ACH_3", 1700000001);
    // An unlock made outside the game reaches the cache only when the Galaxy data is processed, so
    // this must run before the row is asked again.
    ProcessGalaxyData();
    EXPECT_TRUE(IsAchievementResolved(AchievementThresholds, 3));
    EXPECT_EQ(AchievementThresholds[3].Unlocked, 1);
}

} // namespace
