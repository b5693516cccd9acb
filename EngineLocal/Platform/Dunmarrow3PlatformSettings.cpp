#include "Dunmarrow3PlatformSettings.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"
#include "QE_String.h"

#include <cstdlib>
#include <cwchar>

static PlatformSettings CurrentSettings = {};

// Copies a value word into a fixed 8-bit field; a value that does not fit, or that is
// not plain ASCII, is refused whole, so a cut or mangled credential is never passed on.
static bool StoreWord(const wChar* word, char* field, size_t size)
{
    size_t length = wcslen(word);
    if (length >= size) {
        return false;
    }
    for (size_t i = 0; i < length; i++) {
        if (word[i] < 0x21 || word[i] > 0x7E) {
            return false;
        }
    }
    for (size_t i = 0; i <= length; i++) {
        field[i] = (char)word[i];
    }
    return true;
}

/*
================
ReadPlatformSettings

The file is 8-bit text of "Key: value" words. Each key read is noted, so that a missing
one can be reported by its key; values are never logged. The file belongs to the
installation: no mod, DLC or package stands in for it.
================
*/
bool ReadPlatformSettings(const wchar_t* path, PlatformSettings* settings)
{
    *settings = PlatformSettings();
    FileLookupScope installedFileOnly(false, false);
    QE_TokenReader reader;
    if (!reader.Open(path, L"r")) {
        LogMessage(L"Error! PlatformSettings: cannot open <%s>", path);
        return false;
    }
    bool haveId = false;
    bool haveSecret = false;
    bool haveDiscord = false;
    while (reader.Next()) {
        const int key = reader.Is(L"GogClientId:") ? 0
                      : reader.Is(L"GogClientSecret:") ? 1
                      : reader.Is(L"DiscordApplicationId:") ? 2
                      : -1;
        if (!reader.Next()) {   // every key comes with one value word
            break;
        }
        if (key == 0) {
            haveId = StoreWord(reader.Token(), settings->GogClientId, sizeof(settings->GogClientId));
        } else if (key == 1) {
            haveSecret = StoreWord(reader.Token(), settings->GogClientSecret, sizeof(settings->GogClientSecret));
        } else if (key == 2) {
            settings->DiscordApplicationId = wcstoll(reader.Token(), nullptr, 10);
            haveDiscord = true;
        }
    }
    reader.Close();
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
