#ifndef DISCORD_GAME_SDK_LAYER_H
#define DISCORD_GAME_SDK_LAYER_H
/*
 * Discord rich-presence layer: the part of the Discord Game SDK's C interface that the
 * game calls (core creation, callbacks, log hook, activity update), served by our own
 * discord_game_sdk.dll. With no Discord client the creation answers
 * DiscordResult_NotRunning. A test mode makes it behave as a running client that records
 * the published activity (DiscordLayer_SetMode, or TESSARY_DISCORD_LAYER=record in the
 * environment).
 */

#include <stdbool.h>
#include <stdint.h>

#ifdef DISCORD_LAYER_BUILD
#define DISCORD_EXPORT __declspec(dllexport)
#else
#define DISCORD_EXPORT __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define DISCORD_VERSION 2
#define DISCORD_MANAGER_COUNT 12
#define DISCORD_TEXT_SIZE 128

enum EDiscordResult {
    DiscordResult_Ok                 = 0,
    DiscordResult_ServiceUnavailable = 1,
    DiscordResult_InvalidVersion     = 2,
    DiscordResult_InvalidPayload     = 3,
    DiscordResult_InternalError      = 4,
    DiscordResult_NotRunning         = 5,
};

enum EDiscordCreateFlags {
    DiscordCreateFlags_Default          = 0,   /* the SDK ends the program without a client */
    DiscordCreateFlags_NoRequireDiscord = 1,   /* the creation fails with a result instead */
};

enum EDiscordLogLevel {
    DiscordLogLevel_Error = 1,
    DiscordLogLevel_Warn  = 2,
    DiscordLogLevel_Info  = 3,
    DiscordLogLevel_Debug = 4,
};

enum EDiscordActivityType {
    DiscordActivityType_Playing   = 0,
    DiscordActivityType_Streaming = 1,
    DiscordActivityType_Listening = 2,
    DiscordActivityType_Watching  = 3,
};

/* The managers, in the order of the version table of the creation record. */
enum EDiscordManager {
    DiscordManager_Application  = 0,
    DiscordManager_User         = 1,
    DiscordManager_Image        = 2,
    DiscordManager_Activity     = 3,
    DiscordManager_Relationship = 4,
    DiscordManager_Lobby        = 5,
    DiscordManager_Network      = 6,
    DiscordManager_Overlay      = 7,
    DiscordManager_Storage      = 8,
    DiscordManager_Store        = 9,
    DiscordManager_Voice        = 10,
    DiscordManager_Achievement  = 11,
};

struct DiscordActivityTimestamps {
    int64_t start;                             /* seconds since 1970-01-01 UTC, 0 none */
    int64_t end;
};

struct DiscordActivityAssets {
    char large_image[DISCORD_TEXT_SIZE];       /* key of an image registered with the application */
    char large_text[DISCORD_TEXT_SIZE];
    char small_image[DISCORD_TEXT_SIZE];
    char small_text[DISCORD_TEXT_SIZE];
};

struct DiscordActivityParty {
    char    id[DISCORD_TEXT_SIZE];
    int32_t current_size;
    int32_t max_size;
};

struct DiscordActivitySecrets {
    char match[DISCORD_TEXT_SIZE];
    char join[DISCORD_TEXT_SIZE];
    char spectate[DISCORD_TEXT_SIZE];
};

struct DiscordActivity {
    enum EDiscordActivityType        type;
    char                             name[DISCORD_TEXT_SIZE];
    char                             state[DISCORD_TEXT_SIZE];
    char                             details[DISCORD_TEXT_SIZE];
    struct DiscordActivityTimestamps timestamps;
    struct DiscordActivityAssets     assets;
    struct DiscordActivityParty      party;
    struct DiscordActivitySecrets    secrets;
    bool                             instance;
};

/* Handlers of one manager's events, called with the creation record's event data. */
struct DiscordEventTable {
    void (*handlers[8])(void* event_data);
};

typedef void (*DiscordLogHook)(void* hook_data, enum EDiscordLogLevel level, const char* message);
typedef void (*DiscordResultCallback)(void* callback_data, enum EDiscordResult result);

struct IDiscordActivityManager {
    void (*update_activity)(struct IDiscordActivityManager* manager, struct DiscordActivity* activity,
                            void* callback_data, DiscordResultCallback callback);
};

struct IDiscordCore {
    void (*destroy)(struct IDiscordCore* core);
    enum EDiscordResult (*run_callbacks)(struct IDiscordCore* core);
    void (*set_log_hook)(struct IDiscordCore* core, enum EDiscordLogLevel min_level, void* hook_data,
                         DiscordLogHook hook);
    struct IDiscordActivityManager* (*get_activity_manager)(struct IDiscordCore* core);
};

struct DiscordCreateParams {
    int64_t                   client_id;       /* the application id */
    uint64_t                  flags;           /* EDiscordCreateFlags */
    void*                     event_data;
    uint32_t                  manager_versions[DISCORD_MANAGER_COUNT];
    struct DiscordEventTable* user_events;
    struct DiscordEventTable* activity_events;
    struct DiscordEventTable* relationship_events;
    struct DiscordEventTable* lobby_events;
    struct DiscordEventTable* network_events;
    struct DiscordEventTable* overlay_events;
    struct DiscordEventTable* store_events;
    struct DiscordEventTable* voice_events;
    struct DiscordEventTable* achievement_events;
};

/* Creates the core; on success DiscordResult_Ok and *result set, otherwise *result null. */
DISCORD_EXPORT enum EDiscordResult DiscordCreate(uint32_t version, struct DiscordCreateParams* params,
                                                 struct IDiscordCore** result);

/* Test controls of this layer. */
enum EDiscordLayerMode {
    DiscordLayerMode_NoClient = 0,             /* as when no Discord client runs */
    DiscordLayerMode_Record   = 1,             /* a running client that records the activity */
};
DISCORD_EXPORT void DiscordLayer_SetMode(enum EDiscordLayerMode mode);
DISCORD_EXPORT int  DiscordLayer_CallCount(void);   /* calls into the SDK since the last SetMode */
DISCORD_EXPORT int  DiscordLayer_GetRecordedActivity(struct DiscordActivity* activity);   /* updates recorded */
DISCORD_EXPORT int64_t DiscordLayer_GetRecordedClientId(void);
DISCORD_EXPORT void DiscordLayer_QueueLog(enum EDiscordLogLevel level, const char* message);   /* sent at run_callbacks */

#ifdef __cplusplus
}
#endif

#endif
