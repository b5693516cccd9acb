// The platform settings file: credentials and the Discord application id come from it,
// and a missing or broken value is reported by its key, never by its value.

#include "Dunmarrow3PlatformSettings.h"
#include "PlatformTestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

class PlatformSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        ClearLog();
    }
};

TEST_F(PlatformSettingsTest, ReadsTheThreeSettings)
{
    WriteFileBytes(L"Settings.cfg",
                  "GogClientId: 12345678901234567\r\n"
                  "GogClientSecret: 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\r\n"
                  "DiscordApplicationId: 1234567890123456789\r\n");
    PlatformSettings settings;
    ASSERT_TRUE(ReadPlatformSettings(L"Settings.cfg", &settings));
    EXPECT_STREQ(settings.GogClientId, "12345678901234567");
    EXPECT_STREQ(settings.GogClientSecret, "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
    EXPECT_EQ(settings.DiscordApplicationId, 1234567890123456789LL);
    EXPECT_EQ(settings.Loaded, 1);
    EXPECT_EQ(CountOccurrences(ReadLogText(), "Error!"), 0u);
}

TEST_F(PlatformSettingsTest, MissingAndOverlongValuesAreReportedByKeyOnly)
{
    std::string overlong(100, 'a');
    WriteFileBytes(L"Settings.cfg", "GogClientSecret: " + overlong + "\nGogClientId: 98765432109876543\n");
    PlatformSettings settings;
    ASSERT_TRUE(ReadPlatformSettings(L"Settings.cfg", &settings));
    EXPECT_STREQ(settings.GogClientSecret, "");   // refused whole, never cut
    EXPECT_STREQ(settings.GogClientId, "98765432109876543");
    EXPECT_EQ(settings.DiscordApplicationId, 0);

    std::string log = ReadLogText();
    EXPECT_EQ(CountOccurrences(log, "Error! PlatformSettings: no valid GogClientSecret in <Settings.cfg>"), 1u);
    EXPECT_EQ(CountOccurrences(log, "Error! PlatformSettings: no DiscordApplicationId in <Settings.cfg>"), 1u);
    EXPECT_EQ(CountOccurrences(log, "GogClientId"), 0u);
    EXPECT_EQ(log.find("98765432109876543"), std::string::npos);
    EXPECT_EQ(log.find("aaaaaaaa"), std::string::npos);
}

TEST_F(PlatformSettingsTest, MissingFileIsAnError)
{
    PlatformSettings settings;
    EXPECT_FALSE(ReadPlatformSettings(L"NoSuchSettings.cfg", &settings));
    EXPECT_EQ(CountOccurrences(ReadLogText(), "Error! PlatformSettings: cannot open <NoSuchSettings.cfg>"), 1u);
}

TEST_F(PlatformSettingsTest, TheShippedFileIsReadFromTheDataFolderOnFirstUse)
{
    const PlatformSettings& settings = GetPlatformSettings();
    EXPECT_EQ(settings.Loaded, 1);
    EXPECT_EQ(strlen(settings.GogClientId), 17u);      // a 17-digit decimal identifier
    EXPECT_EQ(strlen(settings.GogClientSecret), 64u);  // a 64-digit hexadecimal secret
    EXPECT_EQ(strspn(settings.GogClientId, "0123456789"), 17u);
    EXPECT_EQ(strspn(settings.GogClientSecret, "0123456789abcdef"), 64u);
    EXPECT_EQ(CountOccurrences(ReadLogText(), "Error!"), 0u);
}

} // namespace
