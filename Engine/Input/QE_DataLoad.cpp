#include "QE_DataLoad.h"
#include "QE_ViewDistances.h"
#include "QE_GameConfiguration.h"
#include "QE_BaseTable.h"
#include "QE_TextList.h"
#include "QE_Options.h"
#include "QE_FileIO.h"
#include "QE_ModList.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>
#include <vector>

static const int MAP_TABLE = 47;              // the map list of the field database

static void ShowMessageBoxNotice(const wChar* text)
{
    MessageBoxW(nullptr, text, nullptr, MB_OK);
}

ConfigMissingNotice ShowConfigMissingNotice = ShowMessageBoxNotice;
DataLoadServices DataLoadServicesTable;

// ---------------------------------------------------------------------------------
// LoadBaseData
// ---------------------------------------------------------------------------------

// Merges the folder's copies of the table files, then the game reads its own files there.
static void AddFolderData(const wChar* folder)
{
    wChar path[MAX_PATH * 2];
    for (int table = 0; table < GetBaseTableCount(); table++) {
        BaseTable* base = GetBaseTable(table);
        FormatString(path, MAX_PATH * 2, L"%s\\%s", folder, base->Path);
        if (FileExists(path)) {
            AddToBase(base, path);
        }
    }
    if (DataLoadServicesTable.AddFolderData) {
        DataLoadServicesTable.AddFolderData(folder);
    }
}

/*
================
AddMapFolderRow

A map folder without a row in the map list gets one, with its name as a generated text.
================
*/
static void AddMapFolderRow(const wChar* name)
{
    wChar path[MAX_PATH];
    FormatString(path, MAX_PATH, L"Data\\Maps\\%s", name);
    if (GetFieldIdByColumn(MAP_TABLE, 2, path) >= 0) {
        return;
    }
    wChar key[BASE_FIELD_CAPACITY];
    FormatString(key, L"NAME_%s", name);
    AddTextToList(&MainTextList, key, name);
    LogMessage(L"MapFolder <%s><%s>", name, path);
    wChar index[16];
    FormatString(index, L"%d", GetBaseRowCount(MAP_TABLE));
    const wChar* fields[] = { index, index, path, L"8x8", key, key, L"Low", L"High", L"Cold", L"1" };
    AddBaseRow(MAP_TABLE, fields, 10);
}

static void AddNewMapFolders()
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Data\\Maps\\*.*", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!wcschr(found.cFileName, L'.')) {
            AddMapFolderRow(found.cFileName);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

static bool MapEditorOn()
{
    return QEngine->OptionFlags[CHC_MAPEDITOR] != 0;
}

/*
================
LoadBaseData

DLC additions come first and only in the game, then the mods; within each group the
list order, so a later folder's rows win where they replace.
================
*/
void LoadBaseData()
{
    LogMessage(L"LoadBaseData>>>");
    wChar listPath[MAX_PATH];
    FormatString(listPath, L"%s\\Base\\Base.mvdb", QEngine->DataFolder);
    LoadBaseList(listPath);
    bool game = QEngine->ApplicationKind == APPLICATION_GAME;
    std::vector<const wChar*> folders;
    CollectAddOnFolders(folders, game);
    for (const wChar* folder : folders) {
        AddFolderData(folder);
    }
    if (game && MapEditorOn()) {
        AddNewMapFolders();
    }
    LogMessage(L"LoadBaseData<<< tables: %d", GetBaseTableCount());
}

// ---------------------------------------------------------------------------------
// LoadConfigFile
// ---------------------------------------------------------------------------------

/*
================
ResetSettings

The built-in values of the settings the configuration files may change.
================
*/
static void ResetSettings(QE_EngineGlobalClass* root)
{
    root->WindowWidth = 1024;
    root->WindowHeight = 768;
    root->EnvironmentQuality = 2;
    root->MultisampleCount = 1;
    root->MultisampleQuality = 0;
    root->MultisampleSampleSetting = 1;
    root->MultisampleQualitySetting = 0;
    root->CascadeLevels = 1;
    root->CascadePartition[0] = 7;
    root->CascadePartition[1] = 27;
    root->CascadePartition[2] = 100;
    root->ShadowMapSize = 1024;
    for (int i = 0; i < SETTING_PAIR_COUNT; i++) {
        root->SettingPairs[i][0] = 0;
        root->SettingPairs[i][1] = -1;
    }
}

// The player's configuration when there is one, else the default copy.
static const wChar* ChooseConfigFile()
{
    if (FileExists(L"GameConfiguration.cfg")) {
        return L"GameConfiguration.cfg";
    }
    LogMessage(L"GameConfiguratin not exist, create default!");
    return L"Data\\DefaultConfig\\GameConfigurationDefault.cfg";
}

// In the game the interface is laid out for at least 1920 x 1080 and scaled from there.
static void SetScreenSize(QE_EngineGlobalClass* root)
{
    root->ScreenWidth = root->WindowWidth;
    root->ScreenHeight = root->WindowHeight;
    root->GuiScale[0] = 1.0f;
    root->GuiScale[1] = 1.0f;
    if (root->ApplicationKind != APPLICATION_GAME) {
        return;
    }
    root->ScreenWidth = root->ScreenWidth < 1920 ? 1920 : root->ScreenWidth;
    root->ScreenHeight = root->ScreenHeight < 1080 ? 1080 : root->ScreenHeight;
    root->GuiScale[0] = (float)root->ScreenWidth / 1920.0f;
    root->GuiScale[1] = (float)root->ScreenHeight / 1080.0f;
}

void LoadConfigFile(QE_EngineGlobalClass* root)
{
    LogMessage(L"LoadConfigFile>>");
    ResetSettings(root);
    QE_FileIO file;
    {
        FileLookupScope playerFileOnly(false, true);
        if (file.OpenFile(ChooseConfigFile(), L"r") != 0) {
            ShowConfigMissingNotice(L"No configuration file found! Check log.");
        }
    }
    LoadOptions();
    file.CloseFile();
    for (int i = 0; i < SETTING_PAIR_COUNT; i++) {
        root->SettingPairs[i][0] = root->PendingSettingPairs[i][0];
        root->SettingPairs[i][1] = root->PendingSettingPairs[i][1];
    }
    SetScreenSize(root);
    root->MultisampleCount = 1;
    root->MultisampleQuality = 0;
    root->MultisampleSampleSetting = 1;
    root->MultisampleQualitySetting = 0;
    ApplyDistanceLevel(root->EnvironmentQuality);
    LogMessage(L"LoadConfigFile<<");
}
