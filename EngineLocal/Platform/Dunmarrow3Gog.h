#pragma once
// GOG Galaxy glue: sign-in at start-up, the four listeners, the local caches of the
// signed-in user's achievements and statistics, per-frame processing and shutdown.
// Everything here runs on the main thread; the caches are not locked.

#include "GogGalaxySdk.h"
#include "QE_Container.h"

#include <cstdint>
#include <map>
#include <string>

struct GogAchievementEntry {
    uint8_t     Unlocked   = 0;
    uint32_t    UnlockTime = 0;
    std::string DisplayName;
    std::string Description;
    uint8_t     Visible    = 1;
};

// Statistic types of the cache: 1 integer, 2 and 3 float.
const int32_t GOG_STAT_INT    = 1;
const int32_t GOG_STAT_FLOAT  = 2;
const int32_t GOG_STAT_AVERAGE_RATE = 3;

struct GogStatEntry {
    union {
        int32_t IntValue;                      // type 1
        float   FloatValue;                    // types 2 and 3
    };
    int32_t Type = 0;
    GogStatEntry() : IntValue(0) {}
};

namespace GOG {

class GogGame {
public:
    typedef std::map<std::string, GogAchievementEntry> AchievementCache;   // by API name
    typedef std::map<std::string, GogStatEntry>        StatCache;          // by API name

    class AuthListener;
    class UserStatsAndAchievementsRetrieveListener;
    class StatsAndAchievementsStoreListener;
    class AchievementChangeListener;

    uint8_t                               StatsReceived = 0;   // a retrieve has completed for the current caches
    std::map<uint64_t, AchievementCache>  AchievementCaches;   // by Galaxy user id
    std::map<uint64_t, StatCache>         StatCaches;          // by Galaxy user id
    CContainer<galaxy::GalaxyListener>    Listeners{ 4, 4 };   // the four listeners, owned
    uint8_t                               SignedIn = 0;

    void              Shutdown();          // deletes the listeners, shuts the instance down and resets it
    void              SetUserAchievements(uint64_t userId, const AchievementCache& cache);
    void              SetUserStats(uint64_t userId, const StatCache& cache);
    AchievementCache* FindUserAchievements(uint64_t userId);   // null when none was built
    StatCache*        FindUserStats(uint64_t userId);

    // Listener callbacks.
    void OnSignInSucceeded();
    void OnSignInFailed(galaxy::FailureReason reason);
    void OnAuthorisationLost();
    void OnUserStatsAndAchievementsRetrieveSuccess(uint64_t userId);
    void OnUserStatsAndAchievementsStoreSuccess();
    void OnAchievementUnlocked(const char* name);

private:
    bool RefreshAchievementEntry(const std::string& name, GogAchievementEntry& entry, uint64_t userId, const char* callback);
    bool RefreshAchievements(uint64_t userId, const char* callback);
    bool RefreshStats(uint64_t userId, const char* callback);
};

} // namespace GOG

// The program's one GOG service object, empty until InitGogGalaxy.
extern GOG::GogGame GogGameService;

// Creates and initialises the instance, makes the listeners and starts the sign-in.
// False when the SDK reported an error on the way (logged); the game goes on.
bool InitGogGalaxy(GOG::GogGame* game);
bool InitGogGalaxy();                          // on the program's service object

// The shutdown's two Galaxy steps, after the last store: the service object's listeners
// are deleted (they unregister themselves), then the instance is shut down and reset.
void DeleteGogListeners();
void ShutdownGogInstance();

// Lets the instance deliver pending callbacks; once per frame.
void ProcessGalaxyData();

GOG::GogGame::AchievementCache BuildAchievementCache();
GOG::GogGame::StatCache        BuildStatCache();

galaxy::GalaxyUser*        GetGalaxyUser();       // null without an instance
galaxy::GalaxyStats*       GetGalaxyStats();      // null without an instance
const galaxy::GalaxyError* GetGalaxyLastError();  // null when the last call succeeded
galaxy::GalaxyInstance*    CreateGalaxyInstance(const char* clientId, const char* clientSecret);
void                       ShutdownGalaxy();      // shuts down and resets when an instance exists

// Narrows database text character by character into a buffer of 'size' bytes.
void NarrowApiName(const wchar_t* text, char* buffer, int size);
