#include "Support/PlatformTestSupport.h"
#include "Dunmarrow3Stats.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"

#include <windows.h>
#include <cstdio>
#include <cwchar>

static FakeStatTables Tables;

static void RemoveFolderFiles(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

void EnterScratchFolder(const wchar_t* name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"TessaryTests";
    CreateDirectoryW(folder.c_str(), nullptr);
    folder += L"\\";
    folder += name;
    CreateDirectoryW(folder.c_str(), nullptr);
    RemoveFolderFiles(folder);
    SetCurrentDirectoryW(folder.c_str());
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
    }
}

const wchar_t* TestBinFolder()
{
    static wchar_t folder[MAX_PATH] = {};
    if (!folder[0]) {
        GetModuleFileNameW(nullptr, folder, MAX_PATH);
        wchar_t* slash = wcsrchr(folder, L'\\');
        if (slash) {
            *slash = 0;
        }
    }
    return folder;
}

std::string ReadFileText(const wchar_t* path)
{
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        return "";
    }
    std::string text;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, count);
    }
    fclose(file);
    return text;
}

void WriteFileText(const wchar_t* path, const std::string& text)
{
    FILE* file = _wfopen(path, L"wb");
    if (file) {
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
}

std::string ReadLogText()
{
    return ReadFileText(GetLogFileName());
}

void ClearLog()
{
    _wremove(GetLogFileName());
}

int CountOccurrences(const std::string& text, const std::string& fragment)
{
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
        count++;
    }
    return count;
}

//
// Stand-in field database readers over the fake tables, with the database's neutral
// values and log lines on a bad reference.
//

static const std::wstring* FindField(int table, int column, int row)
{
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

static int FakeGetFieldId(int table, const wchar_t* key)
{
    int rows = table == STATISTIC_TABLE ? (int)Tables.Statistics.size() : (int)Tables.Achievements.size();
    for (int row = 0; row < rows; row++) {
        const std::wstring* field = FindField(table, 1, row);
        if (field && *field == key) {
            return row;
        }
    }
    LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", TableName(table), 1, key);
    return -1;
}

static int FakeGetBaseRowCount(int table)
{
    if (table == STATISTIC_TABLE) {
        return (int)Tables.Statistics.size();
    }
    return table == ACHIEVEMENT_TABLE ? (int)Tables.Achievements.size() : 0;
}

void InstallFakeStatTables()
{
    StatTableReaders readers = { FakeGetFieldString, FakeGetFieldInt, FakeGetFieldId, FakeGetBaseRowCount };
    SetStatTableReaders(readers);
}

FakeStatTables& CurrentFakeStatTables()
{
    return Tables;
}

FakeStatTables& DefaultFakeStatTables()
{
    Tables = FakeStatTables();
    for (int i = 0; i < STAT_COUNT; i++) {
        Tables.Statistics.push_back(L"STAT_" + std::to_wstring(i));
    }
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        Tables.Achievements.push_back({ L"ACH_" + std::to_wstring(i), L"0", L"0" });
    }
    InstallFakeStatTables();
    return Tables;
}

//
// Platform services
//

#include "Dunmarrow3Gog.h"
#include "Dunmarrow3PlatformSettings.h"
#include "GogGalaxyScript.h"
#include <cstring>

const char TEST_GOG_CLIENT_ID[]     = "46290517384920173";
const char TEST_GOG_CLIENT_SECRET[] = "c0ffee5a170d0d9e7b6a5f4e3d2c1b0a99887766554433221100ffeeddccbbaa";

void ResetPlatformServices()
{
    GogGameService.Shutdown();
    GogGameService.StatsReceived = 0;
    GogGameService.AchievementCaches.clear();
    GogGameService.StatCaches.clear();
    GogGameService.SignedIn = 0;
    galaxy::script::ResetScript();
    ResetStatistics();
    DefaultFakeStatTables();
    PlatformSettings settings = {};
    strcpy(settings.GogClientId, TEST_GOG_CLIENT_ID);
    strcpy(settings.GogClientSecret, TEST_GOG_CLIENT_SECRET);
    settings.DiscordApplicationId = TEST_DISCORD_APPLICATION_ID;
    SetPlatformSettings(settings);
}

void SignInOnline(unsigned long long account)
{
    galaxy::script::SetOnlineUser(account);
    InitGogGalaxy(&GogGameService);
    ProcessGalaxyData();
    ProcessGalaxyData();
}
