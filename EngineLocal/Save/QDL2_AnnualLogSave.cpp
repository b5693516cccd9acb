// The save block "Annual" of the game's annual log.

#include "QDL2_AnnualLogSave.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_Log.h"

bool WriteAnnualLogBlock(QE_FileIO* file)
{
    CContainer<AnnualLogEntry>& log = GameGlobal.AnnualLog;
    SaveWriter out(file);
    out.Tag(L"Annual");
    out.Int((int32_t)log.ElementNum());
    for (uint32_t i = 0; i < log.ElementNum(); i++) {
        out.Bytes(log[i], sizeof(AnnualLogEntry));
    }
    return out.Ok;
}

bool LoadBinLogsList(QE_FileIO* file)
{
    return ReadRecordBlock(file, L"LoadBinLogsList", GameGlobal.AnnualLog, [](AnnualLogEntry& entry) {
        entry.Key[SAVE_NAME_UNITS - 1] = 0;     // a stored key always ends
    });
}
