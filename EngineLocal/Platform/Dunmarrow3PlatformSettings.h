#pragma once
// Settings of the game's registrations with the online platforms: the GOG Galaxy client
// credentials and the Discord application id. They come from the settings file
// "<data folder>\DefaultConfig\PlatformSettings.cfg", never from the program, and are
// never written to the log.

#include <cstdint>

struct PlatformSettings {
    char     GogClientId[32];                  // decimal client identifier
    char     GogClientSecret[80];              // hexadecimal client secret
    int64_t  DiscordApplicationId;             // the id the game is registered under with Discord
    uint8_t  Loaded;                           // 1 once read (or set by a caller)
};

// The settings, read from the settings file on first use. A missing file or key leaves
// that value empty (0) after one "Error!" line naming the file or key, not the value.
const PlatformSettings& GetPlatformSettings();

// Replaces the settings (tests, or a caller that has its own source).
void SetPlatformSettings(const PlatformSettings& settings);

// Reads a settings file: lines "GogClientId: <id>", "GogClientSecret: <secret>",
// "DiscordApplicationId: <id>". False when the file cannot be opened.
bool ReadPlatformSettings(const wchar_t* path, PlatformSettings* settings);
