#include "QE_SafeFileData.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <windows.h>
#include <cwchar>

const wChar* const DefaultSaveTownName = L"Newstead";

QE_SafeFileData::~QE_SafeFileData()
{
    if (saveGameData.ElementNum() > 0) {
        LogMessage(L"Error,QE_SafeFileData::~QE_SafeFileData() saveGameData is not released,element num: <%d>",
                   (int)saveGameData.ElementNum());
        saveGameData.DeleteAllPointers();
    }
}

void QE_SafeFileData::ReleaseSaveGameData()
{
    saveGameData.DeleteAllPointers();
}

static void ReadFileTime(const wChar* path, SaveHeaderInfo* info)
{
    HANDLE handle = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    FILETIME written;
    SYSTEMTIME utc;
    SYSTEMTIME local;
    if (GetFileTime(handle, nullptr, nullptr, &written) && FileTimeToSystemTime(&written, &utc) &&
        SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        info->Minute = local.wMinute;
        info->Hour = local.wHour;
        info->Day = local.wDay;
        info->Month = local.wMonth;
        info->Year = local.wYear;
    }
    CloseHandle(handle);
}

/*
================
QE_SafeFileData::ReadSaveHeader

Reads the header items up to the population counts. Saves come from the disk only,
never from a mod, DLC or package copy. A field that cannot be read keeps its start
value; a DLC or mod count larger than the bytes left stops the reading there, and a DLC
list that cannot be read whole, or a header cut short anywhere, marks the save as not
loadable. Fixed texts always end in a terminator.
================
*/
void QE_SafeFileData::ReadSaveHeader(const wChar* path)
{
    SaveHeaderInfo* info = new SaveHeaderInfo;
    const wChar* name = wcsrchr(path, L'\\');
    copywchar(name ? name + 1 : path, info->Name);
    wChar* dot = wcsrchr(info->Name, L'.');
    if (dot) {
        *dot = 0;
    }
    FormatString(info->PicturePath, 256, L"Saves\\%s.bmp", info->Name);
    ReadFileTime(path, info);
    copywchar(DefaultSaveTownName, info->TownName);

    FileLookupScope diskOnly(false, false);
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") == 0) {
        int32_t version = 0;
        int32_t skip[3];
        wChar mapKey[64];
        bool ok = file.ReadInt32(&version);
        if (ok) {
            info->Version = version;
        }
        ok = ok && file.ReadWCharArray(mapKey, 64) && file.ReadInt32Array(skip, 3);
        ok = ok && file.ReadInt32(&info->MonthIndex) && file.ReadInt32(&info->YearIndex);
        ok = ok && file.ReadInt32Array(skip, 3);
        if (ok && version >= 84) {
            int32_t count = 0;
            ok = file.ReadInt32(&count) && count >= 0 && (int64_t)count * 4 <= file.BytesLeft();
            int32_t remaining = count;
            for (int32_t i = 0; ok && i < count; i++) {
                int32_t id = 0;
                ok = file.ReadInt32(&id);
                if (!ok) {
                    break;
                }
                if (id == 2) {
                    remaining--;
                    continue;
                }
                for (uint32_t j = 0; QEngine && j < QEngine->DlcList.ElementNum(); j++) {
                    const DlcInfo* dlc = QEngine->DlcList[j];
                    if (dlc->Active && dlc->ID == id) {
                        remaining--;
                    }
                }
            }
            // A list that cannot be read whole (a count beyond the file, a negative count,
            // a cut id) proves nothing about the DLCs: such a save is not loadable either.
            if (!ok || remaining > 0) {
                info->Version = SAVE_LOADABLE_VERSION_ABOVE;
            }
        }
        if (ok && version >= 93) {
            int32_t count = 0;
            ok = file.ReadInt32(&count) && count >= 0 && (int64_t)count * 520 <= file.BytesLeft() &&
                 file.Seek((int64_t)count * 520, 1) == 0;
        }
        if (ok && version >= 46) {
            ok = file.ReadInt32Array(skip, 1);
        }
        if (ok && version >= 76) {
            ok = file.BytesLeft() >= 128 && file.Seek(128, 1) == 0;
        }
        if (ok && version >= 91) {
            ok = file.BytesLeft() >= 8 && file.Seek(8, 1) == 0;
        }
        if (ok && version >= 77) {
            ok = file.BytesLeft() >= 4 && file.Seek(4, 1) == 0;
        }
        if (ok && version >= 31) {
            wChar town[64];
            ok = file.ReadWCharArray(town, 64);
            if (ok) {
                town[63] = 0;
                copywchar(town, info->TownName);
                int32_t population[3];
                ok = file.ReadInt32Array(population, 3);
                if (ok) {
                    info->Adults = population[0];
                    info->Young = population[1];
                    info->Children = population[2];
                }
            }
        }
        // A header cut short is a damaged save: it is listed nowhere, so nobody loads it.
        if (!ok && info->Version > SAVE_LOADABLE_VERSION_ABOVE) {
            info->Version = SAVE_LOADABLE_VERSION_ABOVE;
        }
        file.CloseFile();
    }
    saveGameData.Add(info);
}
