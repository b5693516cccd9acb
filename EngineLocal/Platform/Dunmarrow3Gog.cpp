/*
 * Ties the game to the Galaxy SDK through one service object that owns four listeners, each
 * handing its SDK callback to a method of that object. A successful sign-in builds default caches
 * from the two database tables and requests the stored values; the retrieve callback writes those
 * over the defaults and then sends the notice to the statistics side. SDK failures show only in
 * the last error, so a call that matters is followed by a check before the next one. Start-up
 * creates the instance before the listeners, and shutdown takes them down in reverse.
 */
#include "Dunmarrow3Gog.h"
#include "Dunmarrow3PlatformSettings.h"
#include "Dunmarrow3StatTables.h"
#include "QE_Log.h"

#include <cstdio>

GOG::GogGame GogGameService;

//
// Listeners: each forwards its callbacks to the service object it was made for.
//

class GOG::GogGame::AuthListener
    : public galaxy::SelfRegisteringListener<galaxy::AuthListenerInterface, galaxy::LISTENER_AUTH> {
public:
    explicit AuthListener(GogGame* game) : Game(game) {}
    void OnSignInSuccess() override { Game->OnSignInSucceeded(); }
    void OnSignInFailure(galaxy::FailureReason reason) override { Game->OnSignInFailed(reason); }
    void OnAuthorisationLost() override { Game->OnAuthorisationLost(); }
private:
    // Borrowed, not owned: the service object owns the listener through its Listeners container,
    // so it must outlive the listener.
    GogGame* Game;
};

class GOG::GogGame::UserStatsAndAchievementsRetrieveListener
    : public galaxy::SelfRegisteringListener<galaxy::RetrieveListenerInterface,
                                             galaxy::LISTENER_USER_STATS_AND_ACHIEVEMENTS_RETRIEVE> {
public:
    explicit UserStatsAndAchievementsRetrieveListener(GogGame* game) : Game(game) {}
    void OnUserStatsAndAchievementsRetrieveSuccess(galaxy::GalaxyUserId userId) override
    {
        Game->OnUserStatsAndAchievementsRetrieveSuccess(userId);
    }
    // A failed retrieve changes nothing: after a fresh sign-in StatsReceived stays 0 and the
    // caches keep their defaults.
    void OnUserStatsAndAchievementsRetrieveFailure(galaxy::GalaxyUserId, galaxy::FailureReason) override {}
private:
    GogGame* Game;
};

class GOG::GogGame::StatsAndAchievementsStoreListener
    : public galaxy::SelfRegisteringListener<galaxy::StoreListenerInterface,
                                             galaxy::LISTENER_STATS_AND_ACHIEVEMENTS_STORE> {
public:
    explicit StatsAndAchievementsStoreListener(GogGame* game) : Game(game) {}
    void OnUserStatsAndAchievementsStoreSuccess() override { Game->OnUserStatsAndAchievementsStoreSuccess(); }
    // After a failed store nothing is read back; the caches keep the values they had.
    void OnUserStatsAndAchievementsStoreFailure(galaxy::FailureReason) override {}
private:
    GogGame* Game;
};

class GOG::GogGame::AchievementChangeListener
    : public galaxy::SelfRegisteringListener<galaxy::AchievementChangeListenerInterface,
                                             galaxy::LISTENER_ACHIEVEMENT_CHANGE> {
public:
    explicit AchievementChangeListener(GogGame* game) : Game(game) {}
    void OnAchievementUnlocked(const char* name) override { Game->OnAchievementUnlocked(name); }
private:
    GogGame* Game;
};

//
// Small accessors
//

galaxy::GalaxyUser* GetGalaxyUser()
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::GetInstance();
    return instance ? instance->GetUser() : nullptr;
}

galaxy::GalaxyStats* GetGalaxyStats()
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::GetInstance();
    return instance ? instance->GetStats() : nullptr;
}

// The answer concerns the most recent SDK call, so look at it before making another one.
const galaxy::GalaxyError* GetGalaxyLastError()
{
    return galaxy::GalaxyFactory::GetErrorManager()->GetLastError();
}

// The instance is returned even if Init failed. Callers learn of a failure only through
// GetGalaxyLastError, which InitGogGalaxy asks before it makes any listener.
galaxy::GalaxyInstance* CreateGalaxyInstance(const char* clientId, const char* clientSecret)
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::CreateInstance();
    galaxy::InitOptions options = { clientId, clientSecret };
    instance->Init(options);
    return instance;
}

void ShutdownGalaxy()
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::GetInstance();
    if (instance) {
        instance->Shutdown();
        // With the instance reset, GetInstance gives null, so a second shutdown or a late
        // ProcessGalaxyData does nothing.
        galaxy::GalaxyFactory::ResetInstance();
    }
}

void ProcessGalaxyData()
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::GetInstance();
    if (instance) {
        instance->ProcessData();
    }
}

// Each character keeps only its low byte, so plain ASCII names come through unchanged. Longer text
// is cut: a size of 512 holds 511 characters and the terminator. Null text gives an empty string,
// and size must be at least 1 because the terminator is written in every case.
void NarrowApiName(const wchar_t* text, char* buffer, int size)
{
    int i = 0;
    for (; text && text[i] && i < size - 1; i++) {
        buffer[i] = (char)text[i];
    }
    buffer[i] = 0;
}

// Widens an SDK text character by character, at most 255 characters.
static void WidenSdkText(const char* text, wchar_t* buffer)
{
    int i = 0;
    for (; text && text[i] && i < 255; i++) {
        // Going through unsigned char keeps high bytes positive: 0xE9 becomes 0x00E9, where a
        // signed char would be sign-extended to 0xFFE9 in a 16-bit wchar_t.
        buffer[i] = (wchar_t)(unsigned char)text[i];
    }
    buffer[i] = 0;
}

static void LogInitError(const galaxy::GalaxyError* error)
{
    // 256 elements match WidenSdkText's limit of 255 characters plus the terminator.
    wchar_t name[256];
    wchar_t message[256];
    WidenSdkText(error->GetName(), name);
    WidenSdkText(error->GetMsg(), message);
    LogMessage(L"Error! GOG. InitGalaxy :<%s><%s>", name, message);
}

/*
================
InitGogGalaxy

The layer reports errors through its error manager rather than by throwing, so each step
that talks to the SDK is followed by a look at the last error; the first error ends the
initialisation as the error would have. The credentials come from the platform settings
and are passed on, never logged.
================
*/
bool InitGogGalaxy(GOG::GogGame* game)
{
    const PlatformSettings& settings = GetPlatformSettings();
    CreateGalaxyInstance(settings.GogClientId, settings.GogClientSecret);
    const galaxy::GalaxyError* error = GetGalaxyLastError();
    if (!error) {
        // The listeners are made once the instance exists and before the sign-in starts, so that
        // its outcome finds them in place.
        game->Listeners.Add(new GOG::GogGame::AuthListener(game));
        game->Listeners.Add(new GOG::GogGame::UserStatsAndAchievementsRetrieveListener(game));
        game->Listeners.Add(new GOG::GogGame::AchievementChangeListener(game));
        game->Listeners.Add(new GOG::GogGame::StatsAndAchievementsStoreListener(game));
        // This only starts the sign-in; the outcome arrives later through AuthListener. The check
        // below catches a failure of the call itself.
        GetGalaxyUser()->SignInGalaxy(false);
        error = GetGalaxyLastError();
    }
    if (error) {
        LogInitError(error);
        // The instance and any listeners already made stay in place after a failure, so the
        // shutdown steps are still needed.
        return false;
    }
    galaxy::GalaxyUser* user = GetGalaxyUser();
    // Not being signed in yet is no error here, as the sign-in may still be under way; both
    // branches return true.
    if (user->SignedIn()) {
        // The mask keeps the account part of the id for the log line only. The caches are keyed by
        // the full id.
        uint64_t account = user->GetGalaxyID() & galaxy::GALAXY_ID_ACCOUNT_MASK;
        LogMessage(L"InitGogGalaxy: UserId:<%I64u>", account);
    } else {
        LogMessage(L"InitGogGalaxy: user not loged!");
    }
    return true;
}

bool InitGogGalaxy()
{
    return InitGogGalaxy(&GogGameService);
}

void DeleteGogListeners()
{
    GogGameService.Listeners.DeleteAllPointers();
}

void ShutdownGogInstance()
{
    ShutdownGalaxy();
}

//
// Caches
//

/*
================
BuildAchievementCache

One entry per row of the achievements table, keyed by its API name, not unlocked and
visible; a row whose name cannot be read (logged by the database) is left out.
================
*/
GOG::GogGame::AchievementCache BuildAchievementCache()
{
    GOG::GogGame::AchievementCache cache;
    int rows = StatTableRowCount(ACHIEVEMENT_TABLE);
    for (int row = 0; row < rows; row++) {
        const wchar_t* name = StatTableString(ACHIEVEMENT_TABLE, 1, row);
        if (!name) {
            continue;
        }
        char apiName[512];
        NarrowApiName(name, apiName, 512);
        // Keyed assignment means a repeated name resets its one entry, so the cache can hold fewer
        // entries than the table has rows. With no readers set the row count is 0 and the cache
        // comes out empty.
        cache[apiName] = GogAchievementEntry();
    }
    return cache;
}

GOG::GogGame::StatCache BuildStatCache()
{
    GOG::GogGame::StatCache cache;
    int rows = StatTableRowCount(STATISTIC_TABLE);
    for (int row = 0; row < rows; row++) {
        const wchar_t* name = StatTableString(STATISTIC_TABLE, 1, row);
        if (!name) {
            continue;
        }
        char apiName[512];
        NarrowApiName(name, apiName, 512);
        GogStatEntry entry;
        // The type has to be set: with the default 0, RefreshStats would match neither of its
        // branches and the entry would never take a stored value.
        entry.Type = GOG_STAT_INT;
        cache[apiName] = entry;
    }
    return cache;
}

// Copies the cache in and replaces whatever the user had before. Id 0 means no user and is
// ignored.
void GOG::GogGame::SetUserAchievements(uint64_t userId, const AchievementCache& cache)
{
    if (userId != 0) {
        AchievementCaches[userId] = cache;
    }
}

void GOG::GogGame::SetUserStats(uint64_t userId, const StatCache& cache)
{
    if (userId != 0) {
        StatCaches[userId] = cache;
    }
}

// Uses find rather than the index operator, which would create an empty cache for an unknown user.
// The pointer stays valid when other users are added, since map nodes do not move.
GOG::GogGame::AchievementCache* GOG::GogGame::FindUserAchievements(uint64_t userId)
{
    auto found = AchievementCaches.find(userId);
    return found == AchievementCaches.end() ? nullptr : &found->second;
}

GOG::GogGame::StatCache* GOG::GogGame::FindUserStats(uint64_t userId)
{
    auto found = StatCaches.find(userId);
    return found == StatCaches.end() ? nullptr : &found->second;
}

/*
================
GOG::GogGame::Shutdown

Listeners unregister themselves in their destructors, so they go before the instance.
================
*/
void GOG::GogGame::Shutdown()
{
    Listeners.DeleteAllPointers();
    ShutdownGalaxy();
}

//
// Callbacks
//

/*
================
GOG::GogGame::OnSignInSucceeded

Fresh caches hold defaults until the stored values arrive with the retrieve callback;
the received flag is cleared with them so that nobody reads those defaults as the
user's values (they would be sent back over the stored ones).
================
*/
void GOG::GogGame::OnSignInSucceeded()
{
    uint64_t userId = GetGalaxyUser()->GetGalaxyID();
    StatsReceived = 0;
    SetUserAchievements(userId, BuildAchievementCache());
    SetUserStats(userId, BuildStatCache());
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    // The caches must be in place before this request is answered, because the refresh only
    // updates entries that already exist and adds none.
    stats->RequestUserStatsAndAchievements(0);
    stats->RequestStatsDefinitions();
    SignedIn = 1;
}

void GOG::GogGame::OnSignInFailed(galaxy::FailureReason reason)
{
    SignedIn = 0;
    LogMessage(L"Warning! GOG. Sign-in failed (reason %d); statistics and achievements stay local", (int)reason);
}

// Only the flag changes. The caches and StatsReceived stay as they are until the next successful
// sign-in rebuilds them.
void GOG::GogGame::OnAuthorisationLost()
{
    SignedIn = 0;
}

// Prints an SDK error met inside a callback to the standard error stream; true if one was met.
static bool ReportCallbackError(const char* callback)
{
    const galaxy::GalaxyError* error = GetGalaxyLastError();
    if (!error) {
        return false;
    }
    fprintf(stderr, "Error occurred during %s execution, error=%s\n", callback, error->GetMsg());
    return true;
}

// Reads into locals first, so an SDK error leaves the entry untouched. The callback name serves
// only the error text.
bool GOG::GogGame::RefreshAchievementEntry(const std::string& name, GogAchievementEntry& entry, uint64_t userId,
                                           const char* callback)
{
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    bool unlocked = false;
    uint32_t unlockTime = 0;
    stats->GetAchievement(name.c_str(), unlocked, unlockTime, userId);
    if (ReportCallbackError(callback)) {
        return false;
    }
    entry.Unlocked = unlocked ? 1 : 0;
    entry.UnlockTime = unlockTime;
    return true;
}

// Stops at the first SDK error without undoing anything: if the third name fails, the first two
// entries are already new and the rest still old. A user without a cache counts as success, as
// there is nothing to refresh.
bool GOG::GogGame::RefreshAchievements(uint64_t userId, const char* callback)
{
    AchievementCache* cache = FindUserAchievements(userId);
    if (!cache) {
        return true;
    }
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    for (auto& [name, entry] : *cache) {
        if (!RefreshAchievementEntry(name, entry, userId, callback)) {
            return false;
        }
        const char* displayName = stats->GetAchievementDisplayName(name.c_str());
        if (ReportCallbackError(callback)) {
            return false;
        }
        // The error check comes before the copy because a std::string must not be assigned a null
        // pointer. The copy also frees the entry from the SDK's own buffer.
        entry.DisplayName = displayName;
        const char* description = stats->GetAchievementDescription(name.c_str());
        if (ReportCallbackError(callback)) {
            return false;
        }
        entry.Description = description;
        bool visible = stats->IsAchievementVisible(name.c_str());
        if (ReportCallbackError(callback)) {
            return false;
        }
        entry.Visible = visible ? 1 : 0;
    }
    return true;
}

// The entry's type decides both the SDK getter and the union member. They must agree: a 1.0 stored
// as a float would read as 1065353216 through IntValue. As above, the first error ends the pass
// and earlier entries keep their new values.
bool GOG::GogGame::RefreshStats(uint64_t userId, const char* callback)
{
    StatCache* cache = FindUserStats(userId);
    if (!cache) {
        return true;
    }
    galaxy::GalaxyStats* stats = GetGalaxyStats();
    for (auto& [name, entry] : *cache) {
        if (entry.Type == GOG_STAT_INT) {
            int value = stats->GetStatInt(name.c_str(), userId);
            if (ReportCallbackError(callback)) {
                return false;
            }
            entry.IntValue = value;
        } else if (entry.Type == GOG_STAT_FLOAT || entry.Type == GOG_STAT_AVERAGE_RATE) {
            float value = stats->GetStatFloat(name.c_str(), userId);
            if (ReportCallbackError(callback)) {
                return false;
            }
            entry.FloatValue = value;
        }
    }
    return true;
}

/*
================
GOG::GogGame::OnUserStatsAndAchievementsRetrieveSuccess

The stored values replace the defaults of the caches; only then do the caches count as
received, and the game's statistics take the stored values in.
================
*/
void GOG::GogGame::OnUserStatsAndAchievementsRetrieveSuccess(uint64_t userId)
{
    const char* callback = "OnUserStatsAndAchievementsRetrieveSuccess";
    if (userId == 0) {
        return;
    }
    // Achievements go first, and a failure there skips the statistics. Either failure leaves
    // before the flag is set and the notice sent.
    if (!RefreshAchievements(userId, callback) || !RefreshStats(userId, callback)) {
        return;
    }
    // Set before the notice, so that a handler looking at the flag finds the values marked as
    // received.
    StatsReceived = 1;
    // The notice goes out only for the signed-in user; another user's values must not flow into
    // the game's statistics.
    if (GetGalaxyUser() && userId == GetGalaxyUser()->GetGalaxyID()) {
        NotifyPlatformStatsReceived();
    }
}

// Reads the values back after a store so that the caches match what the SDK now holds. It sends no
// notice and leaves StatsReceived alone.
void GOG::GogGame::OnUserStatsAndAchievementsStoreSuccess()
{
    const char* callback = "OnUserStatsAndAchievementsStoreSuccess";
    uint64_t userId = GetGalaxyUser()->GetGalaxyID();
    if (userId == 0) {
        return;
    }
    if (!RefreshStats(userId, callback)) {
        return;
    }
    RefreshAchievements(userId, callback);
}

void GOG::GogGame::OnAchievementUnlocked(const char* name)
{
    uint64_t userId = GetGalaxyUser()->GetGalaxyID();
    if (userId == 0 || !name) {
        return;
    }
    AchievementCache* cache = FindUserAchievements(userId);
    if (!cache) {
        return;
    }
    auto found = cache->find(name);
    // A name the achievements table did not supply is passed over. For a known one only the unlock
    // state and time are read again; texts and visibility stay.
    if (found != cache->end()) {
        RefreshAchievementEntry(found->first, found->second, userId, "OnAchievementUnlocked");
    }
}
