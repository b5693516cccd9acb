#pragma once
// Services that the game's start-up, main loop and shutdown call, whose own modules
// are still being written. Each entry here is the least the caller needs, with the
// real name; it goes away when its module lands.

#include <cstdint>

namespace DLCAndMoDInit {
void Load_DLCs();                              // DLC folders, then the mods
}
void LoadConfigFile();                         // configuration, texts, field database
void LoadGameProfile();
void SaveGameProfile();
void LogDlcList();                             // "DLCS:" and one line per DLC entry

void InitGogGalaxy();
int  CreateDiscordCore();                      // 0 on success, the Discord result otherwise
void RunDiscordCallbacks();
void LoadAchievementThresholds();
int  GetStat(int statistic);
void StoreStatsAndAchievements();
void DeleteGogListeners();
void ShutdownGogInstance();

void StartWorkerThreads();                     // the seven worker threads, in start order
bool RaiseProgressBarWork();                   // true when the flag was 0 and is now raised
void RaiseWorkerStopFlags();                   // every worker but the sound manager
void StopSoundThread();                        // raises the sound manager's stop flag, waits (bounded)
void StepFrame();                              // one front-end or in-game frame

bool IsMeshLoadQueueEmpty();
void LoadGuiStartupPanels();                   // GUI effect shaders, cursor, loading and movie panels
void PutRandomLoadingHint();
void ReleaseFieldDatabase();
void ClearTextTables();
