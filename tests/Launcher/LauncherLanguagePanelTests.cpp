#include "Launcher/LauncherLanguagePanel.h"
#include "Engine/QE_BaseTable.h"
#include "Engine/QE_DataLoad.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Options.h"
#include "Support/EngineRootEnvironment.h"
#include "Support/LogCapture.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <string>

namespace {

// The shipped language table and option definitions.
class LauncherLanguageTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QEngine->ApplicationKind = APPLICATION_LAUNCHER;
        DeleteFileW(L"GameConfiguration.cfg");
        LoadBaseData();
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
    }
    void TearDown() override
    {
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

TEST_F(LauncherLanguageTest, AChoiceIsAppliedAndWrittenAtOnce)
{
    struct Case {
        int         Row;
        bool        Result;
        const char* Written;                   // the configuration's language line; null: no file
        uint32_t    Language;
    };
    const Case cases[] = {
        { 3, true, "\tCHO_LANGUAGE\t3", 3 },   // LANG_FRENCH
        { 5, true, "\tCHO_LANGUAGE\t5", 5 },   // LANG_JAPANESE
        { 99, false, nullptr, 5 },             // no such row: nothing changes
    };
    ASSERT_GE(GetBaseRowCount(LANGUAGE_TABLE), 13);
    for (const Case& c : cases) {
        DeleteFileW(L"GameConfiguration.cfg");
        LogCapture log;
        EXPECT_EQ(ChooseLauncherLanguage(c.Row), c.Result) << c.Row;
        EXPECT_EQ(QEngine->gameLanguage, c.Language) << c.Row;
        const std::string file = ReadFileBytes(L"GameConfiguration.cfg");
        if (c.Written) {
            EXPECT_NE(file.find(c.Written), std::string::npos) << file;
        } else {
            EXPECT_EQ(file, "");
            EXPECT_TRUE(log.Contains("Error! GetFieldString: Field: Languages 2 99")) << log.Text();
        }
    }
}

}   // namespace
