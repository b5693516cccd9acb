// discord_game_sdk.dll: our own Discord layer. Without a client every creation fails
// with DiscordResult_NotRunning; in the recording mode one core answers as a running
// client and keeps the last published activity for tests.

#define DISCORD_LAYER_BUILD
#include "DiscordGameSdk.h"

#include <windows.h>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct QueuedLog {
    EDiscordLogLevel Level;
    std::string      Message;
};

struct QueuedResult {
    void*                 Data;
    DiscordResultCallback Callback;
    EDiscordResult        Result;
};

struct LayerCore;

// The interface tables handed out, each with the core it belongs to.
struct CoreHandle {
    IDiscordCore Core;                         // first: the interface pointer is the handle
    LayerCore*   Owner;
};

struct ActivityHandle {
    IDiscordActivityManager Manager;           // first: the interface pointer is the handle
    LayerCore*              Owner;
};

struct LayerCore {
    CoreHandle              Core;
    ActivityHandle          ActivityManager;
    EDiscordLogLevel        MinLevel = DiscordLogLevel_Error;
    void*                   HookData = nullptr;
    DiscordLogHook          Hook     = nullptr;
    std::vector<QueuedLog>    Logs;            // delivered at run_callbacks
    std::vector<QueuedResult> Results;
};

std::recursive_mutex LayerLock;
EDiscordLayerMode    Mode          = DiscordLayerMode_NoClient;
bool                 ModeFromUser  = false;    // set by DiscordLayer_SetMode: the environment is not read
int                  CallCount     = 0;
int                  ActivityCount = 0;
DiscordActivity      RecordedActivity;
int64_t              RecordedClientId = 0;
LayerCore*           LiveCore      = nullptr;  // the one core of the recording mode
std::vector<QueuedLog> EarlyLogs;              // queued before a core exists

LayerCore* CoreOf(IDiscordCore* core)
{
    return reinterpret_cast<CoreHandle*>(core)->Owner;
}

LayerCore* CoreOfManager(IDiscordActivityManager* manager)
{
    return reinterpret_cast<ActivityHandle*>(manager)->Owner;
}

EDiscordLayerMode CurrentMode()
{
    if (!ModeFromUser) {
        char value[16] = {};
        DWORD length = GetEnvironmentVariableA("TESSARY_DISCORD_LAYER", value, sizeof(value));
        if (length > 0 && length < sizeof(value) && strcmp(value, "record") == 0) {
            return DiscordLayerMode_Record;
        }
    }
    return Mode;
}

void QueueLog(LayerCore* core, EDiscordLogLevel level, const char* message)
{
    core->Logs.push_back({ level, message ? message : "" });
}

void CoreDestroy(IDiscordCore* core)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    CallCount++;
    LayerCore* layer = CoreOf(core);
    if (layer == LiveCore) {
        LiveCore = nullptr;
    }
    delete layer;
}

/*
================
CoreRunCallbacks

Delivers the queued log messages that pass the hook's minimum level, then the queued
results, on the calling thread. The lock is not held while a callback runs.
================
*/
EDiscordResult CoreRunCallbacks(IDiscordCore* core)
{
    std::vector<QueuedLog>    logs;
    std::vector<QueuedResult> results;
    LayerCore* layer = CoreOf(core);
    {
        std::lock_guard<std::recursive_mutex> guard(LayerLock);
        CallCount++;
        logs.swap(layer->Logs);
        results.swap(layer->Results);
    }
    for (const QueuedLog& log : logs) {
        if (layer->Hook && log.Level <= layer->MinLevel) {
            layer->Hook(layer->HookData, log.Level, log.Message.c_str());
        }
    }
    for (const QueuedResult& result : results) {
        if (result.Callback) {
            result.Callback(result.Data, result.Result);
        }
    }
    return DiscordResult_Ok;
}

void CoreSetLogHook(IDiscordCore* core, EDiscordLogLevel minLevel, void* hookData, DiscordLogHook hook)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    CallCount++;
    LayerCore* layer = CoreOf(core);
    layer->MinLevel = minLevel;
    layer->HookData = hookData;
    layer->Hook = hook;
}

IDiscordActivityManager* CoreGetActivityManager(IDiscordCore* core)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    CallCount++;
    return &CoreOf(core)->ActivityManager.Manager;
}

void ActivityUpdate(IDiscordActivityManager* manager, DiscordActivity* activity, void* callbackData,
                    DiscordResultCallback callback)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    CallCount++;
    LayerCore* layer = CoreOfManager(manager);
    if (!activity) {
        layer->Results.push_back({ callbackData, callback, DiscordResult_InvalidPayload });
        return;
    }
    RecordedActivity = *activity;
    ActivityCount++;
    QueueLog(layer, DiscordLogLevel_Debug, "activity updated");
    layer->Results.push_back({ callbackData, callback, DiscordResult_Ok });
}

LayerCore* MakeCore()
{
    LayerCore* layer = new LayerCore();
    layer->Core.Core.destroy = CoreDestroy;
    layer->Core.Core.run_callbacks = CoreRunCallbacks;
    layer->Core.Core.set_log_hook = CoreSetLogHook;
    layer->Core.Core.get_activity_manager = CoreGetActivityManager;
    layer->Core.Owner = layer;
    layer->ActivityManager.Manager.update_activity = ActivityUpdate;
    layer->ActivityManager.Owner = layer;
    return layer;
}

} // namespace

extern "C" {

EDiscordResult DiscordCreate(uint32_t version, DiscordCreateParams* params, IDiscordCore** result)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    CallCount++;
    if (result) {
        *result = nullptr;
    }
    if (!params || !result) {
        return DiscordResult_InvalidPayload;
    }
    if (version != DISCORD_VERSION) {
        return DiscordResult_InvalidVersion;
    }
    if (CurrentMode() != DiscordLayerMode_Record) {
        // Without NoRequireDiscord the real service would end the program here; a layer
        // answers with the result in both cases.
        return DiscordResult_NotRunning;
    }
    LayerCore* layer = MakeCore();
    RecordedClientId = params->client_id;
    for (const QueuedLog& log : EarlyLogs) {
        layer->Logs.push_back(log);
    }
    EarlyLogs.clear();
    LiveCore = layer;
    *result = &layer->Core.Core;
    return DiscordResult_Ok;
}

void DiscordLayer_SetMode(EDiscordLayerMode mode)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    Mode = mode;
    ModeFromUser = true;
    CallCount = 0;
    ActivityCount = 0;
    RecordedActivity = DiscordActivity();
    RecordedClientId = 0;
    EarlyLogs.clear();
}

int DiscordLayer_CallCount(void)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    return CallCount;
}

int DiscordLayer_GetRecordedActivity(DiscordActivity* activity)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    if (activity) {
        *activity = RecordedActivity;
    }
    return ActivityCount;
}

int64_t DiscordLayer_GetRecordedClientId(void)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    return RecordedClientId;
}

void DiscordLayer_QueueLog(EDiscordLogLevel level, const char* message)
{
    std::lock_guard<std::recursive_mutex> guard(LayerLock);
    if (LiveCore) {
        QueueLog(LiveCore, level, message);
    } else {
        EarlyLogs.push_back({ level, message ? message : "" });
    }
}

} // extern "C"
