#include "Dunmarrow3Stats.h"
#include "Dunmarrow3Gog.h"
#include "QDL2_GameGlobal.h"
#include "QE_Log.h"

#include <cwchar>

int32_t              GameStats[STAT_COUNT];
AchievementThreshold AchievementThresholds[ACHIEVEMENT_COUNT];
uint8_t              StatsDirty = 0;

static uint8_t          ThresholdsLoaded = 0;   // the table has been built from the database
static uint8_t          GameStatsMerged  = 0;   // GameStats hold the stored values

// Each failure message is written for the first failure of its kind in a run only.
static uint8_t SetStatErrorLogged = 0;
static uint8_t GetStatErrorLogged = 0;
static uint8_t UnlockErrorLogged  = 0;
static uint8_t StoreErrorLogged   = 0;

// The GOG glue hands the arrival of the stored values on through the shared piece.
static const bool StatsReceivedHandlerEntered =
    (SetPlatformStatsReceivedHandler(OnPlatformStatsReceived), true);

static bool ValidStatIndex(int index)
{
    return index >= 0 && index < STAT_COUNT;
}

static bool ValidAchievementIndex(int index)
{
    return index >= 0 && index < ACHIEVEMENT_COUNT;
}

// The database name of a row and its API name (narrowed, at most 255 characters).
struct ApiName {
    const wChar* DatabaseName;                 // null when the row cannot be read
    char         Narrow[256];
};

static ApiName NameOfRow(int table, int row)
{
    ApiName name;
    name.DatabaseName = StatTableString(table, 1, row);
    NarrowApiName(name.DatabaseName, name.Narrow, 256);
    return name;
}

//
// Users
//

static uint64_t SignedInUserId()
{
    galaxy::GalaxyUser* user = GetGalaxyUser();
    return user ? user->GetGalaxyID() : 0;
}

/*
================
GetStatsUserId

A user counts only once the caches hold the user's stored values: fresh caches hold
zeros until the retrieve callback, and reading or sending those would overwrite the
stored statistics.
================
*/
uint64_t GetStatsUserId()
{
    uint64_t userId = SignedInUserId();
    if (userId == 0 || !GogGameService.StatsReceived) {
        return 0;
    }
    if (!GogGameService.FindUserStats(userId) || !GogGameService.FindUserAchievements(userId)) {
        return 0;
    }
    return userId;
}

static void WidenText(const char* text, wChar* buffer, int size)
{
    int i = 0;
    for (; text && text[i] && i < size - 1; i++) {
        buffer[i] = (wChar)(unsigned char)text[i];
    }
    buffer[i] = 0;
}

// Logs "Error! GOG. Function :<operation><name><error name><error message>" once per flag.
static void LogFunctionError(uint8_t* logged, const wChar* operation, const wChar* name, const galaxy::GalaxyError* error)
{
    if (*logged) {
        return;
    }
    *logged = 1;
    wChar errorName[256];
    wChar errorMessage[256];
    WidenText(error->GetName(), errorName, 256);
    WidenText(error->GetMsg(), errorMessage, 256);
    LogMessage(L"Error! GOG. Function :<%s><%s><%s><%s>", operation, name ? name : L"", errorName, errorMessage);
}

//
// Operations on Galaxy and the caches
//

/*
================
SetStat

While a user is signed in but the stored values have not arrived, nothing is sent: the
value would replace the stored one. With no user at all the value still goes to Galaxy
(an offline client keeps it) and the caches are left alone.
================
*/
bool SetStat(int index, int32_t value)
{
    if (!ValidStatIndex(index)) {
        LogMessage(L"Error! SetStat StatID:%d", index);
        return false;
    }
    ApiName name = NameOfRow(STATISTIC_TABLE, index);
    if (!name.DatabaseName) {
        return false;
    }
    uint64_t userId = GetStatsUserId();
    if (SignedInUserId() != 0 && userId == 0) {
        return false;
    }
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    if (stats) {
        stats->SetStatInt(name.Narrow, value);
        const galaxy::GalaxyError* error = GetGalaxyLastError();
        if (error) {
            LogFunctionError(&SetStatErrorLogged, L"SetStat", name.DatabaseName, error);
            return false;
        }
    }
    if (userId == 0) {
        return false;
    }
    GogStatEntry& entry = (*GogGameService.FindUserStats(userId))[name.Narrow];
    entry.IntValue = value;
    entry.Type = GOG_STAT_INT;
    StatsDirty = 1;
    return true;
}

bool GetStat(int index, int32_t* value)
{
    if (!ValidStatIndex(index)) {
        LogMessage(L"Error! GetStat StatID:%d", index);
        return false;
    }
    ApiName name = NameOfRow(STATISTIC_TABLE, index);
    uint64_t userId = GetStatsUserId();
    if (GetGalaxyUser() && GetGalaxyLastError()) {
        if (!GetStatErrorLogged) {
            GetStatErrorLogged = 1;
            LogMessage(L"Error! GOG. Function : %s   %s", L"GetStat", name.DatabaseName ? name.DatabaseName : L"");
        }
        return false;
    }
    if (userId == 0 || !name.DatabaseName) {
        return false;
    }
    GogStatEntry& entry = (*GogGameService.FindUserStats(userId))[name.Narrow];
    *value = entry.IntValue;
    return entry.Type == GOG_STAT_INT;
}

int32_t GetStat(int index)
{
    return GetStatValue(GameStats, index);
}

bool IsAchievementUnlocked(int index)
{
    if (!ValidAchievementIndex(index)) {
        LogMessage(L"Error! IsAchievementUnlocked AchID:%d", index);
        return true;
    }
    ApiName name = NameOfRow(ACHIEVEMENT_TABLE, index);
    uint64_t userId = GetStatsUserId();
    if (userId == 0 || !name.DatabaseName) {
        return true;
    }
    GogAchievementEntry& entry = (*GogGameService.FindUserAchievements(userId))[name.Narrow];
    return entry.Unlocked != 0;
}

bool UnlockAchievementPlatformDepend(int index)
{
    if (!ValidAchievementIndex(index)) {
        LogMessage(L"Error! UnlockAchievementPlatformDepend AchID:%d", index);
        return false;
    }
    ApiName name = NameOfRow(ACHIEVEMENT_TABLE, index);
    if (!name.DatabaseName) {
        return false;
    }
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    if (stats) {
        stats->SetAchievement(name.Narrow);
        const galaxy::GalaxyError* error = GetGalaxyLastError();
        if (error) {
            LogFunctionError(&UnlockErrorLogged, L"UnlockAchievementPlatformDepend", name.DatabaseName, error);
            return false;
        }
    }
    uint64_t userId = GetStatsUserId();
    if (userId == 0) {
        return false;
    }
    (*GogGameService.FindUserAchievements(userId))[name.Narrow].Unlocked = 1;
    StatsDirty = 1;
    StoreStatsAndAchievements();
    return true;
}

bool StoreStatsAndAchievements()
{
    if (!StatsDirty) {
        return true;
    }
    StatsDirty = 0;
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    if (!stats) {
        return true;
    }
    stats->StoreStatsAndAchievements();
    if (GetGalaxyLastError()) {
        if (!StoreErrorLogged) {
            StoreErrorLogged = 1;
            LogMessage(L"Error! GOG. Function : %s", L"StoreStatsAndAchievements");
        }
        return false;
    }
    return true;
}

//
// Game-side operations
//

/*
================
AddToStat

Every achievement row that watches this statistic and has reached its threshold is
unlocked, in row order, so one large step can unlock several at once.
================
*/
void AddToStat(int32_t* values, int index, int32_t amount)
{
    if (GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS) {
        return;
    }
    if (!ValidStatIndex(index)) {
        LogMessage(L"Error! AddToStat StatID:%d", index);
        return;
    }
    values[index] += amount;
    SetStat(index, values[index]);
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        AchievementThreshold& row = AchievementThresholds[i];
        if (row.StatIndex == index && !row.Unlocked && values[index] >= row.Threshold
            && GameGlobal.NewGameMode != GAME_MODE_NO_STATISTICS) {
            row.Unlocked = 1;
            UnlockAchievementPlatformDepend(i);
        }
    }
}

void IncrementStat(int32_t* values, int index)
{
    AddToStat(values, index, 1);
}

bool UnlockAchievement(AchievementThreshold* table, int index)
{
    if (!ValidAchievementIndex(index)) {
        LogMessage(L"Error! UnlockAchievement AchID:%d", index);
        return false;
    }
    if (GameGlobal.NewGameMode == GAME_MODE_NO_STATISTICS || table[index].Unlocked) {
        return false;
    }
    table[index].Unlocked = 1;
    return UnlockAchievementPlatformDepend(index);
}

void UnlockAchievementIfNew(AchievementThreshold* table, int index)
{
    if (!ValidAchievementIndex(index)) {
        LogMessage(L"Error! UnlockAchievementIfNew AchID:%d", index);
        return;
    }
    if (table[index].Unlocked) {
        return;
    }
    table[index].Unlocked = 1;
    if (!IsAchievementUnlocked(index)) {
        UnlockAchievementPlatformDepend(index);
    }
}

bool IsAchievementResolved(AchievementThreshold* table, int index)
{
    if (!ValidAchievementIndex(index)) {
        LogMessage(L"Error! IsAchievementResolved AchID:%d", index);
        return false;
    }
    table[index].Unlocked = IsAchievementUnlocked(index) ? 1 : 0;
    return table[index].Unlocked != 0;
}

/*
================
GetAchievementStatsForKeyName

A key that names no statistic gives -1: such an achievement is unlocked by no statistic
(statistic 0 would otherwise drive it by accident).
================
*/
int32_t GetAchievementStatsForKeyName(const wChar* key)
{
    int32_t row = StatTableFieldId(STATISTIC_TABLE, key ? key : L"");
    if (row < 0) {
        LogMessage(L"Error! GetAchievementStatsForKeyName <%s>", key ? key : L"");
        return -1;
    }
    return row;
}

bool LoadAchievementThresholds(AchievementThreshold* table)
{
    bool haveTables = StatTablesReady();
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        AchievementThreshold& row = table[i];
        row.Unlocked = IsAchievementUnlocked(i) ? 1 : 0;
        if (!haveTables) {
            // Without the database (already logged once) no statistic unlocks anything.
            row.StatIndex = -1;
            row.Threshold = 0;
            continue;
        }
        const wChar* key = StatTableString(ACHIEVEMENT_TABLE, 9, i);
        if (key && wcscmp(key, L"0") == 0) {
            row.StatIndex = -1;
            row.Threshold = 0;
            continue;
        }
        row.StatIndex = GetAchievementStatsForKeyName(key ? key : L"");
        row.Threshold = StatTableInt(ACHIEVEMENT_TABLE, 10, i);
    }
    if (table == AchievementThresholds) {
        ThresholdsLoaded = 1;
    }
    return true;
}

bool ReadAllStats(int32_t* values)
{
    for (int i = 0; i < STAT_COUNT; i++) {
        GetStat(i, &values[i]);
    }
    return true;
}

int32_t GetStatValue(int32_t* values, int index)
{
    if (!ValidStatIndex(index)) {
        LogMessage(L"Error! GetStatValue StatID:%d", index);
        return 0;
    }
    GetStat(index, &values[index]);
    return values[index];
}

int32_t* GetGameStats()
{
    return GameStats;
}

AchievementThreshold* GetAchievementTable()
{
    return AchievementThresholds;
}

AchievementThreshold* GetAchievementRow(AchievementThreshold* table, int index)
{
    return ValidAchievementIndex(index) ? &table[index] : nullptr;
}

/*
================
OnPlatformStatsReceived

The first arrival in a run: what the game counted before it came is added to the stored
values and sent, so nothing is lost either way. Later arrivals (after a new sign-in)
leave the game's counters alone: they are already ahead of the stored values. The
threshold rows take the stored unlock states once the table exists.
================
*/
void OnPlatformStatsReceived()
{
    if (!GameStatsMerged) {
        GameStatsMerged = 1;
        for (int i = 0; i < STAT_COUNT; i++) {
            int32_t stored = 0;
            if (!GetStat(i, &stored)) {
                continue;
            }
            int32_t counted = GameStats[i];
            GameStats[i] = stored + counted;
            if (counted != 0) {
                SetStat(i, GameStats[i]);
            }
        }
    }
    if (ThresholdsLoaded) {
        for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
            AchievementThresholds[i].Unlocked = IsAchievementUnlocked(i) ? 1 : 0;
        }
    }
}

void ResetStatistics()
{
    for (int i = 0; i < STAT_COUNT; i++) {
        GameStats[i] = 0;
    }
    for (int i = 0; i < ACHIEVEMENT_COUNT; i++) {
        AchievementThresholds[i] = AchievementThreshold{ 0, 0, 0 };
    }
    StatsDirty = 0;
    ThresholdsLoaded = 0;
    GameStatsMerged = 0;
    SetStatErrorLogged = 0;
    GetStatErrorLogged = 0;
    UnlockErrorLogged = 0;
    StoreErrorLogged = 0;
    ResetStatTableErrors();
}
