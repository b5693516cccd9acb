// The GOG Galaxy stand-in: an offline client with a local store, scriptable by tests.

#include "GogGalaxySdk.h"
#include "GogGalaxyScript.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace galaxy {

namespace {

struct StoredStat {
    bool  IsFloat    = false;
    int   IntValue   = 0;
    float FloatValue = 0.0f;
};

struct StoredAchievement {
    bool     Unlocked   = false;
    uint32_t UnlockTime = 0;
};

struct AchievementText {
    std::string DisplayName;
    std::string Description;
    bool        Visible = true;
};

struct ScriptedFailure {
    std::string ErrorName;
    std::string Message;
    int         Count = 0;                         // calls still to fail; -1 every call
};

struct OutsideUnlock {
    std::string Name;
    uint32_t    UnlockTime;
};

// What the tests decide; survives instances.
struct ScriptState {
    uint64_t                               OnlineAccount = 0;    // 0: no service answers
    std::map<std::string, ScriptedFailure> Failures;             // by operation name
    std::map<std::string, AchievementText> Definitions;          // by achievement name
    std::vector<OutsideUnlock>             OutsideUnlocks;       // delivered at ProcessData
    bool                                   AuthorisationLost = false;
    std::wstring                           StorePath = L"GalaxyLocalStore.txt";
    std::map<std::string, int>             CallCounts;
    std::string                            LastClientId;
    std::string                            LastClientSecret;
};

// What one instance holds.
struct ServiceState {
    bool                                     Exists      = false;   // made by CreateInstance
    bool                                     Initialised = false;
    bool                                     SignedIn    = false;
    GalaxyUserId                             UserId      = 0;
    std::map<std::string, StoredStat>        Stats;
    std::map<std::string, StoredAchievement> Achievements;
    bool                                     Unsaved     = false;   // changed since the file was written
    std::vector<std::function<void()>>       Pending;               // callbacks for ProcessData
};

struct ErrorState {
    bool        Set = false;
    std::string Name;
    std::string Message;
};

ScriptState  Script;
ServiceState Service;
ErrorState   LastError;

// Listeners by type. Never freed: a listener left alive until the process ends
// unregisters from its destructor, which may run after this unit's statics are gone.
std::map<int, std::vector<GalaxyListener*>>& ListenersOf = *new std::map<int, std::vector<GalaxyListener*>>();

GalaxyInstance    TheInstance;
GalaxyUser        TheUser;
GalaxyStats       TheStats;
GalaxyError       TheError;
ErrorManager      TheErrorManager;
ListenerRegistrar TheRegistrar;

void RaiseError(const char* name, const char* message)
{
    LastError.Set = true;
    LastError.Name = name;
    LastError.Message = message;
}

/*
================
BeginCall

Every operation starts here: the last error is cleared, the call counted, and a failure
scripted for the operation, or a missing instance, raises its error. False: do nothing.
================
*/
bool BeginCall(const char* operation, bool needsInstance = true)
{
    LastError.Set = false;
    Script.CallCounts[operation]++;
    auto failure = Script.Failures.find(operation);
    if (failure != Script.Failures.end() && failure->second.Count != 0) {
        RaiseError(failure->second.ErrorName.c_str(), failure->second.Message.c_str());
        if (failure->second.Count > 0) {
            failure->second.Count--;
        }
        return false;
    }
    if (needsInstance && !Service.Initialised) {
        RaiseError("InvalidStateError", "the Galaxy instance is not initialised");
        return false;
    }
    return true;
}

// Calls every listener of the type that is still registered when the callback runs.
template <class Interface>
void Notify(ListenerType type, const std::function<void(Interface*)>& call)
{
    std::vector<GalaxyListener*> listeners = ListenersOf[type];
    for (GalaxyListener* listener : listeners) {
        const std::vector<GalaxyListener*>& now = ListenersOf[type];
        bool stillRegistered = false;
        for (GalaxyListener* registered : now) {
            stillRegistered = stillRegistered || registered == listener;
        }
        Interface* typed = dynamic_cast<Interface*>(listener);
        if (stillRegistered && typed) {
            call(typed);
        }
    }
}

bool IsDecimal(const char* text)
{
    if (!text || !*text) {
        return false;
    }
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return true;
}

bool IsHexadecimal(const char* text)
{
    if (!text || !*text) {
        return false;
    }
    for (const char* c = text; *c; c++) {
        bool digit = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f') || (*c >= 'A' && *c <= 'F');
        if (!digit) {
            return false;
        }
    }
    return true;
}

/*
================
ReadLocalStore

One entry per line: "stat <name> int <value>", "stat <name> float <value>" or
"achievement <name> <0|1> <unlock time>". Unknown or broken lines are skipped. The file
is read as bytes (its CR LF ends are blanks to the scan): in the C runtime's text mode a
control-Z would end it, and the entries after it would be lost at the next store.
================
*/
void ReadLocalStore()
{
    FILE* file = _wfopen(Script.StorePath.c_str(), L"rb");
    if (!file) {
        return;
    }
    char line[640];
    while (fgets(line, sizeof(line), file)) {
        char kind[16];
        char name[256];
        char third[32];
        char fourth[32];
        if (sscanf(line, "%15s %255s %31s %31s", kind, name, third, fourth) != 4) {
            continue;
        }
        if (strcmp(kind, "stat") == 0) {
            StoredStat stat;
            stat.IsFloat = strcmp(third, "float") == 0;
            stat.IntValue = (int)strtol(fourth, nullptr, 10);
            stat.FloatValue = strtof(fourth, nullptr);
            Service.Stats[name] = stat;
        } else if (strcmp(kind, "achievement") == 0) {
            StoredAchievement achievement;
            achievement.Unlocked = strcmp(third, "1") == 0;
            achievement.UnlockTime = (uint32_t)strtoul(fourth, nullptr, 10);
            Service.Achievements[name] = achievement;
        }
    }
    fclose(file);
}

bool WriteLocalStore()
{
    FILE* file = _wfopen(Script.StorePath.c_str(), L"w");
    if (!file) {
        return false;
    }
    for (const auto& [name, stat] : Service.Stats) {
        if (stat.IsFloat) {
            fprintf(file, "stat %s float %.6g\n", name.c_str(), stat.FloatValue);
        } else {
            fprintf(file, "stat %s int %d\n", name.c_str(), stat.IntValue);
        }
    }
    for (const auto& [name, achievement] : Service.Achievements) {
        fprintf(file, "achievement %s %d %u\n", name.c_str(), achievement.Unlocked ? 1 : 0, achievement.UnlockTime);
    }
    bool written = ferror(file) == 0;
    fclose(file);
    if (written) {
        Service.Unsaved = false;
    }
    return written;
}

void SetSignedInUser(bool signedIn, GalaxyUserId userId)
{
    Service.SignedIn = signedIn;
    Service.UserId = userId;
}

const AchievementText& TextOf(const char* name)
{
    static AchievementText plain;
    auto found = Script.Definitions.find(name ? name : "");
    if (found != Script.Definitions.end()) {
        return found->second;
    }
    plain.DisplayName = name ? name : "";
    plain.Description.clear();
    plain.Visible = true;
    return plain;
}

void DeliverOutsideEvents()
{
    if (Script.AuthorisationLost) {
        Script.AuthorisationLost = false;
        SetSignedInUser(false, 0);
        Notify<AuthListenerInterface>(LISTENER_AUTH, [](AuthListenerInterface* l) { l->OnAuthorisationLost(); });
    }
    std::vector<OutsideUnlock> unlocks;
    unlocks.swap(Script.OutsideUnlocks);
    for (const OutsideUnlock& unlock : unlocks) {
        StoredAchievement& achievement = Service.Achievements[unlock.Name];
        achievement.Unlocked = true;
        achievement.UnlockTime = unlock.UnlockTime;
        std::string name = unlock.Name;
        Notify<AchievementChangeListenerInterface>(LISTENER_ACHIEVEMENT_CHANGE,
            [&name](AchievementChangeListenerInterface* l) { l->OnAchievementUnlocked(name.c_str()); });
    }
}

} // namespace

//
// Listener registrar
//

void ListenerRegistrar::Register(ListenerType type, GalaxyListener* listener)
{
    if (listener) {
        ListenersOf[type].push_back(listener);
    }
}

void ListenerRegistrar::Unregister(ListenerType type, GalaxyListener* listener)
{
    std::vector<GalaxyListener*>& list = ListenersOf[type];
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i] == listener) {
            list.erase(list.begin() + (ptrdiff_t)i);
            return;
        }
    }
}

ListenerRegistrar* GetListenerRegistrar()
{
    return &TheRegistrar;
}

//
// Errors
//

const char* GalaxyError::GetName() const { return LastError.Name.c_str(); }
const char* GalaxyError::GetMsg() const { return LastError.Message.c_str(); }

const GalaxyError* ErrorManager::GetLastError() const
{
    return LastError.Set ? &TheError : nullptr;
}

//
// User
//

void GalaxyUser::SignInGalaxy(bool)
{
    if (!BeginCall("SignInGalaxy")) {
        return;
    }
    uint64_t account = Script.OnlineAccount;
    if (account == 0) {
        Service.Pending.push_back([] {
            Notify<AuthListenerInterface>(LISTENER_AUTH,
                [](AuthListenerInterface* l) { l->OnSignInFailure(FAILURE_SERVICE_UNAVAILABLE); });
        });
        return;
    }
    Service.Pending.push_back([account] {
        SetSignedInUser(true, GALAXY_ID_TYPE_USER | (account & GALAXY_ID_ACCOUNT_MASK));
        Notify<AuthListenerInterface>(LISTENER_AUTH, [](AuthListenerInterface* l) { l->OnSignInSuccess(); });
    });
}

bool GalaxyUser::SignedIn() const
{
    if (!BeginCall("SignedIn")) {
        return false;
    }
    return Service.SignedIn;
}

GalaxyUserId GalaxyUser::GetGalaxyID() const
{
    if (!BeginCall("GetGalaxyID")) {
        return 0;
    }
    return Service.SignedIn ? Service.UserId : 0;
}

//
// Statistics and achievements
//

void GalaxyStats::RequestUserStatsAndAchievements(GalaxyUserId userId)
{
    if (!BeginCall("RequestUserStatsAndAchievements")) {
        return;
    }
    if (!Service.SignedIn) {
        Service.Pending.push_back([userId] {
            Notify<RetrieveListenerInterface>(LISTENER_USER_STATS_AND_ACHIEVEMENTS_RETRIEVE,
                [userId](RetrieveListenerInterface* l) { l->OnUserStatsAndAchievementsRetrieveFailure(userId, FAILURE_NOT_SIGNED_IN); });
        });
        return;
    }
    GalaxyUserId answered = userId ? userId : Service.UserId;
    Service.Pending.push_back([answered] {
        Notify<RetrieveListenerInterface>(LISTENER_USER_STATS_AND_ACHIEVEMENTS_RETRIEVE,
            [answered](RetrieveListenerInterface* l) { l->OnUserStatsAndAchievementsRetrieveSuccess(answered); });
    });
}

void GalaxyStats::RequestStatsDefinitions()
{
    BeginCall("RequestStatsDefinitions");
}

int GalaxyStats::GetStatInt(const char* name, GalaxyUserId)
{
    if (!BeginCall("GetStatInt")) {
        return 0;
    }
    auto found = Service.Stats.find(name ? name : "");
    return found == Service.Stats.end() ? 0 : found->second.IntValue;
}

float GalaxyStats::GetStatFloat(const char* name, GalaxyUserId)
{
    if (!BeginCall("GetStatFloat")) {
        return 0.0f;
    }
    auto found = Service.Stats.find(name ? name : "");
    return found == Service.Stats.end() ? 0.0f : found->second.FloatValue;
}

void GalaxyStats::GetAchievement(const char* name, bool& unlocked, uint32_t& unlockTime, GalaxyUserId)
{
    unlocked = false;
    unlockTime = 0;
    if (!BeginCall("GetAchievement")) {
        return;
    }
    auto found = Service.Achievements.find(name ? name : "");
    if (found != Service.Achievements.end()) {
        unlocked = found->second.Unlocked;
        unlockTime = found->second.UnlockTime;
    }
}

const char* GalaxyStats::GetAchievementDisplayName(const char* name)
{
    if (!BeginCall("GetAchievementDisplayName")) {
        return "";
    }
    return TextOf(name).DisplayName.c_str();
}

const char* GalaxyStats::GetAchievementDescription(const char* name)
{
    if (!BeginCall("GetAchievementDescription")) {
        return "";
    }
    return TextOf(name).Description.c_str();
}

bool GalaxyStats::IsAchievementVisible(const char* name)
{
    if (!BeginCall("IsAchievementVisible")) {
        return false;
    }
    return TextOf(name).Visible;
}

void GalaxyStats::SetStatInt(const char* name, int value)
{
    if (!BeginCall("SetStatInt")) {
        return;
    }
    StoredStat& stat = Service.Stats[name ? name : ""];
    stat.IsFloat = false;
    stat.IntValue = value;
    stat.FloatValue = (float)value;
    Service.Unsaved = true;
}

void GalaxyStats::SetAchievement(const char* name)
{
    if (!BeginCall("SetAchievement")) {
        return;
    }
    StoredAchievement& achievement = Service.Achievements[name ? name : ""];
    if (!achievement.Unlocked) {
        achievement.Unlocked = true;
        achievement.UnlockTime = (uint32_t)time(nullptr);
        Service.Unsaved = true;
    }
}

void GalaxyStats::StoreStatsAndAchievements()
{
    if (!BeginCall("StoreStatsAndAchievements")) {
        return;
    }
    if (!WriteLocalStore()) {
        RaiseError("IOFailureError", "the local store file cannot be written");
        Service.Pending.push_back([] {
            Notify<StoreListenerInterface>(LISTENER_STATS_AND_ACHIEVEMENTS_STORE,
                [](StoreListenerInterface* l) { l->OnUserStatsAndAchievementsStoreFailure(FAILURE_UNDEFINED); });
        });
        return;
    }
    bool online = Service.SignedIn;
    Service.Pending.push_back([online] {
        Notify<StoreListenerInterface>(LISTENER_STATS_AND_ACHIEVEMENTS_STORE, [online](StoreListenerInterface* l) {
            if (online) {
                l->OnUserStatsAndAchievementsStoreSuccess();
            } else {
                l->OnUserStatsAndAchievementsStoreFailure(FAILURE_NOT_SIGNED_IN);
            }
        });
    });
}

//
// Instance
//

void GalaxyInstance::Init(const InitOptions& options)
{
    if (!BeginCall("Init", false)) {
        return;
    }
    Script.LastClientId = options.ClientId ? options.ClientId : "";
    Script.LastClientSecret = options.ClientSecret ? options.ClientSecret : "";
    if (!IsDecimal(options.ClientId) || !IsHexadecimal(options.ClientSecret)) {
        RaiseError("InvalidArgumentError", "the client credentials are malformed");
        return;
    }
    Service.Initialised = true;
    Service.Stats.clear();
    Service.Achievements.clear();
    ReadLocalStore();
}

void GalaxyInstance::Shutdown()
{
    if (!BeginCall("Shutdown", false)) {
        return;
    }
    if (Service.Initialised && Service.Unsaved) {
        WriteLocalStore();
    }
    Service.Initialised = false;
    Service.Pending.clear();
    SetSignedInUser(false, 0);
}

GalaxyUser* GalaxyInstance::GetUser()
{
    return &TheUser;
}

GalaxyStats* GalaxyInstance::GetStats()
{
    return &TheStats;
}

/*
================
GalaxyInstance::ProcessData

Callbacks queued by earlier calls run here, in the order of the calls, then the events
of the outside world. Callbacks queued while these run wait for the next call.
================
*/
void GalaxyInstance::ProcessData()
{
    if (!BeginCall("ProcessData")) {
        return;
    }
    std::vector<std::function<void()>> pending;
    pending.swap(Service.Pending);
    for (const auto& callback : pending) {
        callback();
    }
    DeliverOutsideEvents();
}

//
// Factory
//

GalaxyInstance* GalaxyFactory::CreateInstance()
{
    if (!Service.Exists) {
        Service = ServiceState();
        Service.Exists = true;
    }
    return &TheInstance;
}

GalaxyInstance* GalaxyFactory::GetInstance()
{
    return Service.Exists ? &TheInstance : nullptr;
}

void GalaxyFactory::ResetInstance()
{
    Service = ServiceState();
}

ErrorManager* GalaxyFactory::GetErrorManager()
{
    return &TheErrorManager;
}

//
// Script
//

namespace script {

void ResetScript()
{
    Script = ScriptState();
    LastError = ErrorState();
}

void SetOnlineUser(uint64_t account)
{
    Script.OnlineAccount = account & GALAXY_ID_ACCOUNT_MASK;
}

void FailCalls(const char* operation, const char* errorName, const char* message, int count)
{
    ScriptedFailure& failure = Script.Failures[operation];
    failure.ErrorName = errorName;
    failure.Message = message;
    failure.Count = count;
}

void UnlockFromOutside(const char* name, uint32_t unlockTime)
{
    Script.OutsideUnlocks.push_back({ name, unlockTime });
}

void LoseAuthorisation()
{
    Script.AuthorisationLost = true;
}

void DefineAchievement(const char* name, const char* displayName, const char* description, bool visible)
{
    AchievementText& text = Script.Definitions[name];
    text.DisplayName = displayName;
    text.Description = description;
    text.Visible = visible;
}

void SetLocalStorePath(const wchar_t* path)
{
    Script.StorePath = path;
}

int CallCount(const char* operation)
{
    auto found = Script.CallCounts.find(operation);
    return found == Script.CallCounts.end() ? 0 : found->second;
}

const char* LastClientId()
{
    return Script.LastClientId.c_str();
}

const char* LastClientSecret()
{
    return Script.LastClientSecret.c_str();
}

} // namespace script

} // namespace galaxy
