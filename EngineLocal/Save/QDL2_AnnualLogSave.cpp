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
    const wChar* name = L"LoadBinLogsList";
    CContainer<AnnualLogEntry>& log = GameGlobal.AnnualLog;
    SaveReader in(file);
    wChar tag[SAVE_TAG_UNITS + 1];
    if (!in.Tag(tag, SAVE_TAG_UNITS)) {
        LogMessage(L"Error! %s block cut short", name);
        return false;
    }
    LogMessage(L"%s <%s>", name, tag);
    int32_t count = 0;
    if (!in.Count(&count, sizeof(AnnualLogEntry), name)) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        AnnualLogEntry* entry = log.AddNew();
        if (!in.Bytes(entry, sizeof(AnnualLogEntry))) {
            log.DeleteElementOrder(log.ElementNum() - 1);
            LogMessage(L"Error! %s block cut short", name);
            return false;
        }
        entry->Key[SAVE_NAME_UNITS - 1] = 0;    // a stored key always ends
    }
    return true;
}
