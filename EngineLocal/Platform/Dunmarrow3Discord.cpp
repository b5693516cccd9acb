/*
 * Keeps one Discord core in DiscordState and publishes a single activity through it.
 * StartDiscordPresence checks the option and has CreateDiscordCore build the core, store it,
 * install the log hook and send the activity. RunDiscordCallbacks must then be called regularly,
 * as the activity's result is delivered through it. Failure leaves the state without a core, which
 * turns the later calls into no-ops.
 */
#include "Dunmarrow3Discord.h"
#include "Dunmarrow3PlatformSettings.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cstring>
#include <ctime>

DiscordStateRecord DiscordState;

// The SDK's event tables of the managers the creation record names; the game handles
// no event, so every handler stays empty.
static DiscordEventTable UserEvents;
static DiscordEventTable ActivityEvents;
static DiscordEventTable RelationshipEvents;
static DiscordEventTable LobbyEvents;
static DiscordEventTable NetworkEvents;
static DiscordEventTable OverlayEvents;
static DiscordEventTable StoreEvents;
static DiscordEventTable VoiceEvents;
static DiscordEventTable AchievementEvents;

static bool DiscordOptionOn()
{
    // Read anew on each call: switching the option off stops the callbacks but leaves the core in
    // place. A missing engine counts as off.
    return QEngine && QEngine->OptionFlags[CHC_DISCORD];
}

DiscordCore::~DiscordCore()
{
    // Internal is null after a failed creation, and then there is nothing to destroy.
    if (Internal) {
        Internal->destroy(Internal);
        Internal = nullptr;
    }
}

IDiscordActivityManager* DiscordCore::GetActivityManager()
{
    if (!ActivityManager && Internal) {
        ActivityManager = Internal->get_activity_manager(Internal);
    }
    return ActivityManager;
}

static DiscordCreateParams BuildCreateParams(DiscordCore* core)
{
    DiscordCreateParams params;
    memset(&params, 0, sizeof(params));
    params.client_id = GetPlatformSettings().DiscordApplicationId;
    // With this flag a Discord client that is not running makes the creation fail with a result,
    // instead of the SDK closing the game to start it through Discord.
    params.flags = DiscordCreateFlags_NoRequireDiscord;
    params.event_data = core;
    for (int i = 0; i < DISCORD_MANAGER_COUNT; i++) {
        params.manager_versions[i] = 1;
    }
    // The tables are static, so their addresses stay valid after this function returns.
    params.user_events = &UserEvents;
    params.activity_events = &ActivityEvents;
    params.relationship_events = &RelationshipEvents;
    params.lobby_events = &LobbyEvents;
    params.network_events = &NetworkEvents;
    params.overlay_events = &OverlayEvents;
    params.store_events = &StoreEvents;
    params.voice_events = &VoiceEvents;
    params.achievement_events = &AchievementEvents;
    return params;
}

DiscordActivity BuildDiscordActivity(int64_t startTime)
{
    DiscordActivity activity;
    memset(&activity, 0, sizeof(activity));
    activity.type = DiscordActivityType_Playing;
    // Copying at most size - 1 bytes into the zeroed record keeps the closing zero.
    strncpy(activity.assets.large_image, DISCORD_LARGE_IMAGE, sizeof(activity.assets.large_image) - 1);
    activity.timestamps.start = startTime;
    return activity;
}

/*
================
CreateDiscordCore

The activity is sent without waiting: its result arrives during a later pass of the
main loop, through run_callbacks.
================
*/
int32_t CreateDiscordCore()
{
    std::unique_ptr<DiscordCore> core(new DiscordCore());
    DiscordCreateParams params = BuildCreateParams(core.get());
    int32_t result = DiscordCreate(DISCORD_VERSION, &params, &core->Internal);
    // A success code without an interface also counts as failure. Internal is cleared first so
    // that the destructor does not call destroy on it.
    if (result != DiscordResult_Ok || !core->Internal) {
        core->Internal = nullptr;
        core.reset();
    }
    DiscordState.CreationResult = result;
    // Moving the pointer leaves the object at its address, so the event_data given to the SDK
    // still holds. A core from an earlier call is destroyed here.
    DiscordState.Core = std::move(core);
    if (!DiscordState.Core) {
        return result;
    }
    IDiscordCore* internal = DiscordState.Core->Internal;
    internal->set_log_hook(internal, DiscordLogLevel_Debug, nullptr, OnDiscordLog);
    DiscordActivity activity = BuildDiscordActivity((int64_t)_time64(nullptr));
    IDiscordActivityManager* manager = DiscordState.Core->GetActivityManager();
    if (manager) {
        manager->update_activity(manager, &activity, nullptr, OnDiscordActivityUpdated);
    }
    return result;
}

void StartDiscordPresence()
{
    if (!DiscordOptionOn()) {
        return;
    }
    int32_t result = CreateDiscordCore();
    // The core is tested, not the result, so a success code without an interface is logged too,
    // with err 0.
    if (!DiscordState.Core) {
        LogMessage(L"Error! Failed to instantiate discord core! err %d", result);
    }
}

void RunDiscordCallbacks()
{
    // CreationResult is 0 both before a try and after success; only the core tells the two apart.
    if (!DiscordOptionOn() || DiscordState.CreationResult != 0 || !DiscordState.Core) {
        return;
    }
    IDiscordCore* internal = DiscordState.Core->Internal;
    internal->run_callbacks(internal);
}

void ReleaseDiscordState()
{
    DiscordState.Core.reset();
    DiscordState.CreationResult = 0;
}

void OnDiscordLog(void*, EDiscordLogLevel level, const char* message)
{
    static const int capacity = 4096;
    wchar_t wide[capacity];
    int i = 0;
    for (; message && message[i] && i < capacity - 1; i++) {
        // Going through unsigned char keeps byte 0xE9 as 0x00E9 instead of sign-extending it to
        // 0xFFE9. Each byte becomes one character, and text past 4095 bytes is cut.
        wide[i] = (wchar_t)(unsigned char)message[i];
    }
    wide[i] = 0;
    LogMessage(L"Discord_Log(%d): %s", (int)level, wide);
}

void OnDiscordActivityUpdated(void*, EDiscordResult result)
{
    LogMessage(L"%s updating discord activity", result == DiscordResult_Ok ? L"Succeeded" : L"Failed");
}
