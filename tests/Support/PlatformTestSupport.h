#pragma once
// Support for the platform-service tests: a scratch working folder of the test program's
// own (so its log file and local store are not shared with other test programs), the log
// text, and small stand-in tables for statistics and achievements.

#include <string>
#include <vector>

// Makes a fresh folder under the temporary folder, makes it the current folder and makes
// the engine root object when there is none (the log writes nothing without it).
void EnterScratchFolder(const wchar_t* name);

// The folder of the test program (build/bin, beside the Data folder).
const wchar_t* TestBinFolder();

// The log file's text ("" when there is none), and removing it.
std::string ReadLogText();
void        ClearLog();
int         CountOccurrences(const std::string& text, const std::string& fragment);

// A whole file's bytes as text ("" when missing).
std::string ReadFileText(const wchar_t* path);
void        WriteFileText(const wchar_t* path, const std::string& text);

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
void            InstallFakeStatTables();       // points the statistics at the current fake tables

// Client credentials of the tests: distinctive, so that the log can be searched for them.
extern const char TEST_GOG_CLIENT_ID[];
extern const char TEST_GOG_CLIENT_SECRET[];
const long long   TEST_DISCORD_APPLICATION_ID = 918273645546372819LL;

// Back to a program that has not talked to Galaxy yet: the service object emptied, the
// instance gone, the layer offline with a local store in the scratch folder, statistics
// at their start, the default fake tables and the test credentials installed.
void ResetPlatformServices();

// Starts Galaxy online as the account and lets the sign-in and the retrieve arrive.
void SignInOnline(unsigned long long account);
