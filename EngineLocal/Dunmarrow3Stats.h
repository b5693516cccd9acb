#pragma once
// Statistics and achievements: the game's 46 statistic counters, the achievement
// threshold table, and the operations through which game code raises statistics and
// unlocks achievements. Values go through the GOG service object's caches to Galaxy;
// changes are stored at most once per game update, unlocks at once. Main thread only.

#include "Engine/QE_Types.h"
#include "Engine/QE_Ids.h"
#include <cstdint>

const int ACHIEVEMENT_COUNT = 85;              // rows of the achievements table

// Field database tables: achievements (1 API name, 9 statistic key or "0", 10 threshold)
// and statistics (1 API name, also the key the achievements refer to).
const int ACHIEVEMENT_TABLE = 10;
const int STATISTIC_TABLE   = 28;

struct AchievementThreshold {
    uint8_t Unlocked;                          // known unlocked, or unlocked in this run
    int32_t StatIndex;                         // statistics row that unlocks it; -1 none
    int32_t Threshold;                         // unlocked at a value at or above this
};

extern int32_t              GameStats[STAT_COUNT];
extern AchievementThreshold AchievementThresholds[ACHIEVEMENT_COUNT];
extern uint8_t              StatsDirty;        // changed since the last store
extern int32_t              GameMode;          // kind of game from the new-game flow; 2 leaves statistics alone

const int32_t GAME_MODE_NO_STATISTICS = 2;

// The field database readers that statistics and achievements read their two tables
// through. Each logs its own failures and answers the database's neutral value.
struct StatTableReaders {
    const wChar* (*GetFieldString)(int table, int column, int row);   // null on a bad reference
    int          (*GetFieldInt)(int table, int column, int row);      // 0 on a bad reference
    int          (*GetFieldId)(int table, const wChar* key);          // -1 when no row has the key
    int          (*GetBaseRowCount)(int table);
};
void SetStatTableReaders(const StatTableReaders& readers);
const wChar* StatTableString(int table, int column, int row);
int          StatTableInt(int table, int column, int row);
int          StatTableRowCount(int table);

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
