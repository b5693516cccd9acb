#pragma once
// Support for the platform-service tests (GOG Galaxy, statistics, Discord): the root
// object, the log text, a clean Galaxy layer, and small stand-in tables for statistics
// and achievements. Each test program runs in a folder of its own, so the log and the
// layer's local store file there belong to it.

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Removes the log file, so that a test reads only its own lines.
void ClearLog();

// The Galaxy layer's local store file in the test's folder.
extern const wchar_t GALAXY_STORE_FILE[];

// Stand-in tables: statistics "STAT_0".."STAT_45"; achievements "ACH_0".."ACH_84",
// each watching no statistic ("0") unless the test changes it.
struct FakeAchievementRow {
    std::wstring ApiName;
    std::wstring StatKey;                      // column 9
    std::wstring Threshold;                    // column 10
};
struct FakeStatTables {
    std::vector<std::wstring>       Statistics;
    std::vector<FakeAchievementRow> Achievements;
};

FakeStatTables& DefaultFakeStatTables();       // fresh default tables, installed
FakeStatTables& CurrentFakeStatTables();       // the installed tables, to change rows

// Client credentials of the tests: distinctive, so that the log can be searched for them.
extern const char TEST_GOG_CLIENT_ID[];
extern const char TEST_GOG_CLIENT_SECRET[];
const long long   TEST_DISCORD_APPLICATION_ID = 918273645546372819LL;

// Back to a program that has not talked to Galaxy yet: the service object emptied, the
// instance gone, the layer offline with no local store file, statistics at their start,
// the default fake tables and the test credentials installed, the log cleared.
void ResetPlatformServices();

// A test that starts and ends with ResetPlatformServices.
class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformServices(); }
    void TearDown() override { ResetPlatformServices(); }
};

// Starts Galaxy online as the account and lets the sign-in and the retrieve arrive.
void SignInOnline(unsigned long long account);
