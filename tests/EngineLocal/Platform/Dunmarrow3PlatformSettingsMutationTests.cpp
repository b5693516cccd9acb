// The platform settings file in the mutation harness, on a fixture of made-up values:
// every input it can open is read (a missing or damaged value is reported by its key);
// a read value is whole: an identifier and a secret of printable ASCII within their
// fields, ended inside them.
#include "Dunmarrow3PlatformSettings.h"
#include "MutationHarness.h"
#include "PlatformTestSupport.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

PlatformSettings Settings;

std::string SettingsState()
{
    return std::string(Settings.GogClientId, strnlen(Settings.GogClientId, sizeof(Settings.GogClientId))) + "|" +
           std::string(Settings.GogClientSecret, strnlen(Settings.GogClientSecret, sizeof(Settings.GogClientSecret))) +
           "|" + std::to_string(Settings.DiscordApplicationId);
}

::testing::AssertionResult ValuesAreWhole(const std::string&)
{
    const std::pair<const char*, size_t> fields[] = { { Settings.GogClientId, sizeof(Settings.GogClientId) },
                                                      { Settings.GogClientSecret, sizeof(Settings.GogClientSecret) } };
    for (const auto& field : fields) {
        const size_t length = strnlen(field.first, field.second);
        if (length >= field.second) {
            return ::testing::AssertionFailure() << "a value fills its whole field";
        }
        for (size_t i = 0; i < length; i++) {
            if (field.first[i] < 0x21 || field.first[i] > 0x7e) {
                return ::testing::AssertionFailure() << "a value holds byte " << (int)(unsigned char)field.first[i];
            }
        }
    }
    return Settings.Loaded == 1 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "not marked read";
}

}   // namespace

TEST(PlatformSettingsMutations, PlatformSettingsFiles)
{
    EnsureEngineRoot();
    MakeFolders(L"Mutations");
    RunMutationReader({ "platform settings (PlatformSettings.cfg)",
                        [] {
                            return std::string("GogClientId: 12345678901234567\r\n"
                                               "GogClientSecret: 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n"
                                               "DiscordApplicationId: 1234567890123456789\r\n");
                        },
                        [] { Settings = PlatformSettings(); },
                        [](const std::string& b) {
                            return WriteFileBytes(L"Mutations\\PlatformSettings.cfg", b) &&
                                   ReadPlatformSettings(L"Mutations\\PlatformSettings.cfg", &Settings);
                        },
                        SettingsState, nullptr, ValuesAreWhole, nullptr });
}
