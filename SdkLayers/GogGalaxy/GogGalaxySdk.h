#pragma once
// GOG Galaxy platform layer: the instance, sign-in, listeners, per-frame processing and
// the user's statistics and achievements, as the game uses them.
//
// This stand-in behaves as an offline client: with no service, sign-in fails through the
// authentication listener; statistics and achievements set by the game are kept and
// written to a local file when stored or when the instance shuts down, and read back
// when the next instance initialises. Errors never throw: each call clears the error
// manager's last error first and leaves its failure there. Tests script the service's
// answers through GogGalaxyScript.h.

#include <cstdint>

namespace galaxy {

// A user's Galaxy id: the top 8 bits hold the id type, the low 56 bits the account.
typedef uint64_t GalaxyUserId;
const GalaxyUserId GALAXY_ID_TYPE_USER = 2ull << 56;
const GalaxyUserId GALAXY_ID_ACCOUNT_MASK = (1ull << 56) - 1;

enum ListenerType : int {
    LISTENER_AUTH                                  = 7,
    LISTENER_USER_STATS_AND_ACHIEVEMENTS_RETRIEVE  = 12,
    LISTENER_STATS_AND_ACHIEVEMENTS_STORE          = 13,
    LISTENER_ACHIEVEMENT_CHANGE                    = 14,
};

enum FailureReason : int {
    FAILURE_UNDEFINED           = 0,
    FAILURE_SERVICE_UNAVAILABLE = 1,   // no Galaxy client or service answers
    FAILURE_NOT_SIGNED_IN       = 2,
    FAILURE_CONNECTION          = 3,
};

// Base of every listener: owned by the game, deleted through this base.
class GalaxyListener {
public:
    virtual ~GalaxyListener() {}
};

class AuthListenerInterface : public GalaxyListener {
public:
    virtual void OnSignInSuccess() = 0;
    virtual void OnSignInFailure(FailureReason reason) = 0;
    virtual void OnAuthorisationLost() = 0;
};

class RetrieveListenerInterface : public GalaxyListener {
public:
    virtual void OnUserStatsAndAchievementsRetrieveSuccess(GalaxyUserId userId) = 0;
    virtual void OnUserStatsAndAchievementsRetrieveFailure(GalaxyUserId userId, FailureReason reason) = 0;
};

class StoreListenerInterface : public GalaxyListener {
public:
    virtual void OnUserStatsAndAchievementsStoreSuccess() = 0;
    virtual void OnUserStatsAndAchievementsStoreFailure(FailureReason reason) = 0;
};

class AchievementChangeListenerInterface : public GalaxyListener {
public:
    virtual void OnAchievementUnlocked(const char* name) = 0;
};

// The registry of listeners by type; callbacks reach them during ProcessData.
class ListenerRegistrar {
public:
    void Register(ListenerType type, GalaxyListener* listener);
    void Unregister(ListenerType type, GalaxyListener* listener);
};

ListenerRegistrar* GetListenerRegistrar();

// A listener that registers itself for its type when made and unregisters when destroyed.
template <class Interface, ListenerType Type>
class SelfRegisteringListener : public Interface {
public:
    SelfRegisteringListener() { GetListenerRegistrar()->Register(Type, this); }
    ~SelfRegisteringListener() override { GetListenerRegistrar()->Unregister(Type, this); }
};

// One error: its kind's name and its message (narrow text, owned by the layer).
class GalaxyError {
public:
    const char* GetName() const;
    const char* GetMsg() const;
};

class ErrorManager {
public:
    const GalaxyError* GetLastError() const;       // null when the last call succeeded
};

struct InitOptions {
    const char* ClientId;                          // the game's client identifier (decimal)
    const char* ClientSecret;                      // the game's client secret (hexadecimal)
};

class GalaxyUser {
public:
    void         SignInGalaxy(bool requireOnline); // answer reaches the authentication listeners
    bool         SignedIn() const;
    GalaxyUserId GetGalaxyID() const;              // 0 when no user is signed in
};

class GalaxyStats {
public:
    void  RequestUserStatsAndAchievements(GalaxyUserId userId = 0);   // 0: the signed-in user
    void  RequestStatsDefinitions();               // refreshes the definitions; nothing is reported
    int   GetStatInt(const char* name, GalaxyUserId userId = 0);
    float GetStatFloat(const char* name, GalaxyUserId userId = 0);
    void  GetAchievement(const char* name, bool& unlocked, uint32_t& unlockTime, GalaxyUserId userId = 0);
    const char* GetAchievementDisplayName(const char* name);
    const char* GetAchievementDescription(const char* name);
    bool  IsAchievementVisible(const char* name);
    void  SetStatInt(const char* name, int value);
    void  SetAchievement(const char* name);
    void  StoreStatsAndAchievements();             // answer reaches the store listeners
};

class GalaxyInstance {
public:
    void           Init(const InitOptions& options);
    void           Shutdown();
    GalaxyUser*    GetUser();
    GalaxyStats*   GetStats();
    void           ProcessData();                  // delivers pending callbacks
};

class GalaxyFactory {
public:
    static GalaxyInstance* CreateInstance();
    static GalaxyInstance* GetInstance();          // null before CreateInstance / after ResetInstance
    static void            ResetInstance();
    static ErrorManager*   GetErrorManager();
};

} // namespace galaxy
