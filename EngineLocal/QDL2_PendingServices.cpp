#include "QDL2_PendingServices.h"
#include "Engine/QE_Log.h"
#include <windows.h>

int  CheckGraphiscAdapter() { return 0; }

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
bool IsTextureManagerBusy() { return false; }
void LoadGuiStartupPanels() {}
void PutRandomLoadingHint() {}
