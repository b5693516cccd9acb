#pragma once
// Statistics and achievements: the game's 46 statistic counters, the achievement
// threshold table, and the operations through which game code raises statistics and
// unlocks achievements. Values go through the GOG service object's caches to Galaxy;
// changes are stored at most once per game update, unlocks at once. Main thread only.

#include "Dunmarrow3StatTables.h"
#include <cstdint>

struct AchievementThreshold {
    uint8_t Unlocked;                          // known unlocked, or unlocked in this run
    int32_t StatIndex;                         // statistics row that unlocks it; -1 none
    int32_t Threshold;                         // unlocked at a value at or above this
};

extern int32_t              GameStats[STAT_COUNT];
extern AchievementThreshold AchievementThresholds[ACHIEVEMENT_COUNT];
extern uint8_t              StatsDirty;        // changed since the last store
bool     SetStat(int index, int32_t value);
bool     GetStat(int index, int32_t* value);
int32_t  GetStat(int index);                   // into GameStats[index], which it returns
bool     IsAchievementUnlocked(int index);
bool     UnlockAchievementPlatformDepend(int index);
bool     StoreStatsAndAchievements();
void     IncrementStat(int32_t* values, int index);
void     AddToStat(int32_t* values, int index, int32_t amount);
bool     UnlockAchievement(AchievementThreshold* table, int index);
void     UnlockAchievementIfNew(AchievementThreshold* table, int index);
bool     IsAchievementResolved(AchievementThreshold* table, int index);
bool     LoadAchievementThresholds(AchievementThreshold* table = AchievementThresholds);
int32_t  GetAchievementStatsForKeyName(const wChar* key);
bool     ReadAllStats(int32_t* values);
int32_t  GetStatValue(int32_t* values, int index);

int32_t*              GetGameStats();
AchievementThreshold* GetAchievementTable();
AchievementThreshold* GetAchievementRow(AchievementThreshold* table, int index);

// The Galaxy user whose caches the operations use: 0 while no user is signed in, or
// while the stored values of the user's caches have not arrived yet.
uint64_t GetStatsUserId();

// Called when the signed-in user's stored values have arrived: the game's statistics
// take them in (adding what was counted before they came) and the threshold rows take
// the stored unlock states.
void OnPlatformStatsReceived();

// Back to the program-start state (statistics 0, empty table, nothing dirty, error-once
// flags clear). For tests and for a restart of the service.
void ResetStatistics();
