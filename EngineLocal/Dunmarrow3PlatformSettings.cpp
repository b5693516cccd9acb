#include "EngineLocal/Dunmarrow3PlatformSettings.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_String.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static PlatformSettings CurrentSettings = {};

// Copies a value word into a fixed field; a value that does not fit is refused whole,
// so a cut credential is never passed on.
static bool StoreWord(const char* word, char* field, size_t size)
{
    if (strlen(word) >= size) {
        return false;
    }
    strcpy(field, word);
    return true;
}

/*
================
ReadPlatformSettings

The file is 8-bit text of "Key: value" words. Each key read is noted, so that a missing
one can be reported by its key; values are never logged.
================
*/
bool ReadPlatformSettings(const wchar_t* path, PlatformSettings* settings)
{
    *settings = PlatformSettings();
    FILE* file = _wfopen(path, L"r");
    if (!file) {
        LogMessage(L"Error! PlatformSettings: cannot open <%s>", path);
        return false;
    }
    bool haveId = false;
    bool haveSecret = false;
    bool haveDiscord = false;
    char key[64];
    char value[128];
    while (fscanf(file, "%63s %127s", key, value) == 2) {
        if (strcmp(key, "GogClientId:") == 0) {
            haveId = StoreWord(value, settings->GogClientId, sizeof(settings->GogClientId));
        } else if (strcmp(key, "GogClientSecret:") == 0) {
            haveSecret = StoreWord(value, settings->GogClientSecret, sizeof(settings->GogClientSecret));
        } else if (strcmp(key, "DiscordApplicationId:") == 0) {
            settings->DiscordApplicationId = strtoll(value, nullptr, 10);
            haveDiscord = true;
        }
    }
    fclose(file);
    if (!haveId) {
        LogMessage(L"Error! PlatformSettings: no valid GogClientId in <%s>", path);
    }
    if (!haveSecret) {
        LogMessage(L"Error! PlatformSettings: no valid GogClientSecret in <%s>", path);
    }
    if (!haveDiscord) {
        LogMessage(L"Error! PlatformSettings: no DiscordApplicationId in <%s>", path);
    }
    settings->Loaded = 1;
    return true;
}

const PlatformSettings& GetPlatformSettings()
{
    if (!CurrentSettings.Loaded) {
        wChar path[512];
        FormatString(path, L"%s\\DefaultConfig\\PlatformSettings.cfg", QEngine ? QEngine->DataFolder : L"Data");
        ReadPlatformSettings(path, &CurrentSettings);
        CurrentSettings.Loaded = 1;
    }
    return CurrentSettings;
}

void SetPlatformSettings(const PlatformSettings& settings)
{
    CurrentSettings = settings;
    CurrentSettings.Loaded = 1;
}
