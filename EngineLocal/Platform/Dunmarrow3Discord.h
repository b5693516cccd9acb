#pragma once
// Discord presence: when CHC_DISCORD is on, one rich-presence activity for the whole run
// (the image "logo" and the moment the game started), the SDK's log messages in the game
// log, and the SDK's callbacks run once per pass of the main loop.

#include "DiscordGameSdk.h"
#include <cstdint>
#include <memory>

// The SDK's core: created by StartDiscordPresence, destroyed with DiscordState.
class DiscordCore {
public:
    ~DiscordCore();                            // calls the SDK's destroy on the core
    IDiscordActivityManager* GetActivityManager();   // fetched on first use, then kept

    IDiscordCore*            Internal = nullptr;        // the SDK's interface, null until created
    IDiscordActivityManager* ActivityManager = nullptr;
};

struct DiscordStateRecord {
    int32_t                      CreationResult = 0;    // the SDK's result of the creation; 0 until tried
    std::unique_ptr<DiscordCore> Core;                  // only when the creation succeeded
};

extern DiscordStateRecord DiscordState;

const char DISCORD_LARGE_IMAGE[] = "logo";     // key of the image registered with the application

// Start-up: creates the core, installs the log hook and publishes the activity. Does
// nothing while CHC_DISCORD is off.
void StartDiscordPresence();

// The steps of the start-up without its log line: creates the core, installs the log
// hook and publishes the activity. Returns the SDK's creation result (0 success); a core
// exists afterwards only on success.
int32_t CreateDiscordCore();

// Main loop, first thing in every pass: runs the SDK's callbacks while a core exists.
void RunDiscordCallbacks();

// Destroys the core (the SDK's destroy) and clears the state; the process-wide record
// does this by itself at exit.
void ReleaseDiscordState();

// The activity published at start-up: playing, image "logo", started at 'startTime'
// (whole seconds since 1970-01-01 UTC); everything else empty.
DiscordActivity BuildDiscordActivity(int64_t startTime);

// SDK callbacks.
void OnDiscordLog(void* hookData, EDiscordLogLevel level, const char* message);
void OnDiscordActivityUpdated(void* callbackData, EDiscordResult result);
