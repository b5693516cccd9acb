// The game profile: creation, the round trip of its five values, the version rule,
// tolerant reading, the corrupted-file limit, and its independence of mod folders.
#include <gtest/gtest.h>
#include "Dunmarrow3Profile.h"
#include "Dunmarrow3Main.h"
#include "QE_EngineGlobal.h"
#include "QE_ModList.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "EngineRootEnvironment.h"

#include <windows.h>
#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own scratch folder
// and no profile passes from one test to the next through this member.
class ProfileTest : public FreshEngineRootTest {
protected:
    ScratchFolder folder{ L"Dunmarrow3ProfileTests" };
};

TEST_F(ProfileTest, MissingProfileIsCreatedAndWrittenWithTheCurrentVersion)
{
    LoadGameProfile();
    // Loading alone puts no text in the file; the version and the counters appear only with the
    // save below.
    EXPECT_EQ(ReadFileBytes(L"GameProfile.txt"), "");
    EXPECT_EQ(QEngine->RunLastUpdateCounter, 0);
    SaveGameProfile();
    // The exact bytes pin the format: fixed key order, a tab after each colon, CRLF line ends and
    // four decimals for the times.
    EXPECT_EQ(ReadFileBytes(L"GameProfile.txt"),
              "LastVersion:\t1906\r\nRunGameCounter:\t0\r\nRunLastUpdateCounter:\t0\r\nPlayTime:\t0.0000\r\nLongestRun:\t0.0000\r\n");
}

TEST_F(ProfileTest, CountersSurviveARoundTrip)
{
    QEngine->RunGameCounter = 7;
    QEngine->RunLastUpdateCounter = 3;
    // Five decimals on purpose: the file keeps four, so 12.34567 is written as 12.3457, and that
    // rounded value is what the reload must give.
    QEngine->PlayTime = 12.34567f;
    QEngine->LongestRun = 99.5f;
    SaveGameProfile();
    EXPECT_EQ(ReadFileBytes(L"GameProfile.txt"),
              "LastVersion:\t1906\r\nRunGameCounter:\t7\r\nRunLastUpdateCounter:\t3\r\nPlayTime:\t12.3457\r\nLongestRun:\t99.5000\r\n");
    // A new root drops the values set above, so the checks after the load can pass only on what
    // came from the file.
    delete QEngine;
    QEngine = new QE_EngineGlobalClass();
    LoadGameProfile();
    EXPECT_EQ(QEngine->LastVersion, 1906);
    EXPECT_EQ(QEngine->RunGameCounter, 7);
    EXPECT_EQ(QEngine->RunLastUpdateCounter, 3);
    EXPECT_FLOAT_EQ(QEngine->PlayTime, 12.3457f);
    EXPECT_FLOAT_EQ(QEngine->LongestRun, 99.5f);
}

TEST_F(ProfileTest, AnOlderVersionRestartsTheUpdateCounter)
{
    // 1905 is one below the version the game writes. The load keeps the 40 but drops the 9 to 0.
    WriteDataFile(L"GameProfile.txt", "LastVersion:\t1905\r\nRunGameCounter:\t40\r\nRunLastUpdateCounter:\t9\r\n");
    LoadGameProfile();
    EXPECT_EQ(QEngine->LastVersion, 1905);
    EXPECT_EQ(QEngine->RunGameCounter, 40);
    EXPECT_EQ(QEngine->RunLastUpdateCounter, 0);
    SaveGameProfile();
    // LastVersion still holds 1905 in memory here, yet the save writes 1906. The first line is 19
    // bytes long: 12 for the key, a tab, 4 digits and CRLF.
    EXPECT_EQ(ReadFileBytes(L"GameProfile.txt").substr(0, 19), "LastVersion:\t1906\r\n");
}

TEST_F(ProfileTest, KeysInAnyOrderAndSeparatedByBlanksAreRead)
{
    // Neither "unknown" nor its 3 may disturb the keys after them. The version is the current one,
    // so the update counter keeps its 4.
    WriteDataFile(L"GameProfile.txt", "PlayTime: 5.5 unknown 3 RunGameCounter:   2\nLastVersion: 1906 LongestRun:\t1.25 RunLastUpdateCounter: 4");
    LoadGameProfile();
    EXPECT_FLOAT_EQ(QEngine->PlayTime, 5.5f);
    EXPECT_EQ(QEngine->RunGameCounter, 2);
    EXPECT_FLOAT_EQ(QEngine->LongestRun, 1.25f);
    EXPECT_EQ(QEngine->RunLastUpdateCounter, 4);
}

TEST_F(ProfileTest, AKeyWithoutAValueAtTheEndLeavesItsCounter)
{
    // 11 differs from a fresh root's 0, so a counter reset by the load would show.
    QEngine->RunGameCounter = 11;
    WriteDataFile(L"GameProfile.txt", "LastVersion: 1906 RunGameCounter:");
    LoadGameProfile();
    EXPECT_EQ(QEngine->RunGameCounter, 11);
}

TEST_F(ProfileTest, MoreThan8192TokensIsCorruptedAndEarlierValuesStay)
{
    std::string text = "LastVersion: 1906 RunGameCounter: 5\r\n";
    // The first line holds 4 tokens and the loop adds 9000, which makes "PlayTime:" token 9005,
    // past the limit of 8192. Its 3.0 is therefore not taken, while the 5 read before the limit
    // stays.
    for (int i = 0; i < 9000; i++) {
        text += "x ";
    }
    text += "PlayTime: 3.0\r\n";
    WriteDataFile(L"GameProfile.txt", text);
    LoadGameProfile();
    EXPECT_EQ(QEngine->RunGameCounter, 5);
    EXPECT_FLOAT_EQ(QEngine->PlayTime, 0.0f);
    EXPECT_NE(FindLine(ReadLogLines(), "Error!!! GameProfile.txt is corrupted!"), -1);
}

TEST_F(ProfileTest, AnActiveModNeverSuppliesOrReceivesTheProfile)
{
    WriteDataFile(L"GameProfile.txt", "LastVersion: 1906 RunGameCounter: 1\r\n");
    // The two counts differ, so the value loaded tells which file was read: 1 for the player's, 50
    // for the mod's.
    WriteDataFile(L"Mod\\GameProfile.txt", "LastVersion: 1906 RunGameCounter: 50\r\n");
    QEngine->ActiveModList = new ModInfo[1]();
    QEngine->ActiveModCount = 1;
    wcscpy(QEngine->ActiveModList[0].Folder, (folder.Path() + L"\\Mod").c_str());
    QEngine->UseModOverride = 1;
    LoadGameProfile();
    EXPECT_EQ(QEngine->RunGameCounter, 1);
    // Both the load and the save must leave the override switched on for the files read after
    // them.
    EXPECT_EQ(QEngine->UseModOverride, 1);
    QEngine->RunGameCounter = 2;
    SaveGameProfile();
    EXPECT_EQ(QEngine->UseModOverride, 1);
    EXPECT_NE(ReadFileBytes(L"GameProfile.txt").find("RunGameCounter:\t2"), std::string::npos);
    // A save puts a tab after the colon, so finding the blank here shows that the mod's file was
    // not rewritten.
    EXPECT_NE(ReadFileBytes(L"Mod\\GameProfile.txt").find("RunGameCounter: 50"), std::string::npos);
}

// The exit writes the profile back only when this run's start-up took it (read it or made
// it afresh) and did not fail: a run whose adapter check failed, or ran with the option
// that runs it off, never read the player's counters and would write zeros over them.
TEST_F(ProfileTest, TheExitWritesTheProfileOnlyWhenTheStartUpTookIt)
{
    const std::string player =
        "LastVersion:\t1906\r\nRunGameCounter:\t41\r\nRunLastUpdateCounter:\t5\r\nPlayTime:\t3600.0000\r\nLongestRun:\t900.0000\r\n";
    struct Case {
        const char* name;
        bool        loaded;
        int         exitCode;
        bool        written;
    };
    const Case cases[] = {
        { "taken, a normal exit", true, 0, true },
        { "never taken (the adapter check failed)", false, 0, false },
        { "taken, the start-up failed", true, EXIT_CODE_START_UP_FAILED, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case needs a profile not yet taken, although the first case loaded one.
        ForgetGameProfileTaken();
        delete QEngine;
        QEngine = new QE_EngineGlobalClass();
        // Written again for each case, because a case that saves leaves 42 in the file.
        ASSERT_TRUE(WriteFileBytes(L"GameProfile.txt", player));
        if (c.loaded) {
            LoadGameProfile();
            ASSERT_EQ(41, QEngine->RunGameCounter);
        }
        // 41 becomes 42 after a load, but 0 becomes 1 without one, so a wrong write in the second
        // case would change the file.
        QEngine->RunGameCounter += 1;          // the run's own count
        SaveGameProfileAtExit(c.exitCode);
        const std::string after = ReadFileBytes(L"GameProfile.txt");
        if (c.written) {
            EXPECT_NE(std::string::npos, after.find("RunGameCounter:\t42")) << after;
        } else {
            // The whole file is compared, so a change to any of the five values fails the case.
            EXPECT_EQ(player, after);
        }
    }
    // The last case loaded the profile; this keeps that from carrying over into later tests in the
    // same process.
    ForgetGameProfileTaken();
}

} // namespace
