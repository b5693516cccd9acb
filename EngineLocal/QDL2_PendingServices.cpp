#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include <windows.h>

namespace DLCAndMoDInit {
void Load_DLCs()
{
    LogMessage(L"DLCAndMoDInit::Load_DLCs>>>");
    LogMessage(L"DLCAndMoDInit::Load_mods>>>");
    LogMessage(L"DLCAndMoDInit::Load_mods<<<");
    LogMessage(L"DLCAndMoDInit::Load_DLCs<<<");
}
}

void LoadConfigFile()
{
    LogMessage(L"LoadConfigFile>>>");
    LogMessage(L"LoadConfigFile<<<");
}

void LoadGameProfile() {}
void SaveGameProfile() {}
void LogDlcList() { LogMessage(L"DLCS:"); }

void InitGogGalaxy() {}
int  CreateDiscordCore() { return 1; }
void RunDiscordCallbacks() {}
void LoadAchievementThresholds() {}
int  GetStat(int) { return 0; }
void StoreStatsAndAchievements() {}
void DeleteGogListeners() {}
void ShutdownGogInstance() {}

void StartWorkerThreads() {}
bool RaiseProgressBarWork() { return false; }
void RaiseWorkerStopFlags() {}
void StopSoundThread() {}
void StepFrame() { Sleep(1); }

bool IsMeshLoadQueueEmpty() { return true; }
void LoadGuiStartupPanels() {}
void PutRandomLoadingHint() {}
void ReleaseFieldDatabase() {}
void ClearTextTables() {}
