#pragma once
// The front part of save-file headers, read for the save and load lists without loading
// the game: one SaveHeaderInfo per file in an owning list. A header of version 68 or
// lower, or one whose save needs a DLC that is not active here, is marked with version
// 68 or lower so that every list drops it.

#include "QE_Types.h"
#include "QE_Container.h"

#include <cstdint>

const int32_t SAVE_LOADABLE_VERSION_ABOVE = 68;

struct SaveHeaderInfo {
    int32_t Version = 0;                       // 68 after a failed DLC check, 0 when nothing was read
    wChar   PicturePath[260] = {};             // "Saves\%s.bmp"
    wChar   Name[100] = {};                    // file name without folder and last extension
    int32_t Minute = 0, Hour = 0, Day = 0, Month = 0, Year = 0;   // last write, local time
    int32_t MonthIndex = 0;                    // in-game month (months table row)
    int32_t YearIndex = 0;                     // in-game year from 0
    wChar   TownName[64] = {};
    int32_t Adults = 0, Young = 0, Children = 0;
};

class QE_SafeFileData {
public:
    CContainer<SaveHeaderInfo> saveGameData{ 150, 150 };

    QE_SafeFileData() = default;
    ~QE_SafeFileData();
    QE_SafeFileData(const QE_SafeFileData&) = delete;
    QE_SafeFileData& operator=(const QE_SafeFileData&) = delete;

    void ReadSaveHeader(const wChar* path);    // appends one entry for the file
    void ReleaseSaveGameData();                // deletes every entry
};

extern const wChar* const DefaultSaveTownName;
