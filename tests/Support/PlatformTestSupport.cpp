/*
 * Fakes the statistics and achievements database in memory and puts the platform services back to
 * a known start between tests. One shared set of tables lies behind four reader functions, which
 * DefaultFakeStatTables hands to the statistics code. The readers look at those tables on each
 * call, so a row changed through CurrentFakeStatTables shows at the next read.
 * ResetPlatformServices installs the default tables again, which drops such changes, and
 * SignInOnline then brings an account online.
 */
#include "PlatformTestSupport.h"
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3PlatformSettings.h"
#include "Dunmarrow3Stats.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "GogGalaxyScript.h"

#include <windows.h>
#include <cstring>
#include <cwchar>

const wchar_t GALAXY_STORE_FILE[]     = L"GalaxyLocalStore.txt";
const char    TEST_GOG_CLIENT_ID[]     = "46290517384920173";
const char    TEST_GOG_CLIENT_SECRET[] = "c0fbf8814809002d648d81cc5ef23a852b733eb1d05a4ec2ab31e678a72cecf1";

static FakeStatTables Tables;

void ClearLog()
{
    // The result is ignored: with no log file there is nothing to delete, so clearing twice does
    // no harm.
    DeleteFileW(GetLogFileName());
}

//
// Stand-in field database readers over the fake tables, with the database's neutral
// values and log lines on a bad reference.
//

static const std::wstring* FindField(int table, int column, int row)
{
    // Holds texts made on the spot, such as row numbers. The next call that makes one overwrites
    // it, so a caller must use or copy the result before then.
    static std::wstring field;
    if (table == STATISTIC_TABLE && row >= 0 && row < (int)Tables.Statistics.size()) {
        if (column == 0) {
            field = std::to_wstring(row);
            return &field;
        }
        return column == 1 ? &Tables.Statistics[row] : nullptr;
    }
    if (table == ACHIEVEMENT_TABLE && row >= 0 && row < (int)Tables.Achievements.size()) {
        const FakeAchievementRow& entry = Tables.Achievements[row];
        switch (column) {
        case 0: field = std::to_wstring(row); return &field;
        case 1: return &entry.ApiName;
        case 9: return &entry.StatKey;
        case 10: return &entry.Threshold;
        // Columns without test data read as "-", which FakeGetFieldInt turns into 0. Column 5
        // gives "-", while column 11 is past the end and gives null.
        default: field = L"-"; return column < 11 ? &field : nullptr;
        }
    }
    return nullptr;
}

static const wchar_t* TableName(int table)
{
    return table == STATISTIC_TABLE ? L"Statistics" : table == ACHIEVEMENT_TABLE ? L"Achievements" : L"";
}

static const wchar_t* FakeGetFieldString(int table, int column, int row)
{
    const std::wstring* field = FindField(table, column, row);
    if (!field) {
        LogMessage(L"Error! GetFieldString: Field: %s %d %d", TableName(table), column, row);
        return nullptr;
    }
    return field->c_str();
}

static int FakeGetFieldInt(int table, int column, int row)
{
    const std::wstring* field = FindField(table, column, row);
    if (!field) {
        LogMessage(L"Error! GetFieldInt: Field: %s %d(%d) %d", TableName(table), column, 11, row);
        return 0;
    }
    return (int)wcstol(field->c_str(), nullptr, 10);
}

static int FakeGetBaseRowCount(int table)
{
    if (table == STATISTIC_TABLE) {
        return (int)Tables.Statistics.size();
    }
    return table == ACHIEVEMENT_TABLE ? (int)Tables.Achievements.size() : 0;
}

static int FakeGetFieldId(int table, const wchar_t* key)
{
    // Compares column 1, the name, row by row; with duplicate names the lowest row wins. "STAT_3"
    // in the default statistics gives 3.
    for (int row = 0; row < FakeGetBaseRowCount(table); row++) {
        const std::wstring* field = FindField(table, 1, row);
        if (field && *field == key) {
            return row;
        }
    }
    LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", TableName(table), 1, key);
    return -1;
}

FakeStatTables& CurrentFakeStatTables()
{
    return Tables;
}

FakeStatTables& DefaultFakeStatTables()
{
    // Assigns into the same object, so references to the tables stay good, but references to
    // single rows do not.
    Tables = FakeStatTables();
    for (int i = 0; i < STAT_COUNT; i++) {
        Tables.Statistics.push_back(L"STAT_" + std::to_wstring(i));
    }
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        Tables.Achievements.push_back({ L"ACH_" + std::to_wstring(i), L"0", L"0" });
    }
    StatTableReaders readers = { FakeGetFieldString, FakeGetFieldInt, FakeGetFieldId, FakeGetBaseRowCount };
    SetStatTableReaders(readers);
    return Tables;
}

//
// Platform services
//

void ResetPlatformServices()
{
    EnsureEngineRoot();
    GogGameService.Shutdown();
    GogGameService.StatsReceived = 0;
    GogGameService.AchievementCaches.clear();
    GogGameService.StatCaches.clear();
    GogGameService.SignedIn = 0;
    galaxy::script::ResetScript();
    DeleteFileW(GALAXY_STORE_FILE);
    ResetStatistics();
    DefaultFakeStatTables();
    PlatformSettings settings = {};
    strcpy(settings.GogClientId, TEST_GOG_CLIENT_ID);
    strcpy(settings.GogClientSecret, TEST_GOG_CLIENT_SECRET);
    settings.DiscordApplicationId = TEST_DISCORD_APPLICATION_ID;
    SetPlatformSettings(settings);
    // Comes last, so that lines logged by the steps above are gone too.
    ClearLog();
}

void SignInOnline(unsigned long long account)
{
    galaxy::script::SetOnlineUser(account);
    InitGogGalaxy(&GogGameService);
    // One pass for the sign-in, a second for the retrieve.
    ProcessGalaxyData();
    ProcessGalaxyData();
}
