#include "EngineLocal/QE_Render.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_BaseTable.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_PostEffectShaders.h"
#include "Engine/QE_RenderDevice.h"
#include "Support/LogCapture.h"
#include "Support/TestDevice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Frame render test", true), 0);

std::vector<std::wstring> ScreenshotFiles()
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Screenshots\\Dunmarrow2_*.png", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        files.push_back(std::wstring(L"Screenshots\\") + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

void RemoveScreenshots()
{
    for (const std::wstring& file : ScreenshotFiles()) {
        DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(L"Screenshots");
}

class FrameRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasTestDevice() || Initialised) {
            return;
        }
        QEngine->ApplicationKind = APPLICATION_GAME;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        InitPostEffects();
        Initialised = true;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        ASSERT_TRUE(Initialised);
        RemoveScreenshots();
    }
    void TearDown() override
    {
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        QEngine->ScreenshotRequest = 0;
        RemoveScreenshots();
    }
    static bool Initialised;
};
bool FrameRender::Initialised = false;

TEST_F(FrameRender, ScreenshotRequestWritesTwoPngsOfTheWindowSizeInAGameOnly)
{
    struct Case {
        int32_t FlowState;
        size_t  Files;
        int32_t RequestAfter;
    };
    const Case cases[] = {
        { EGPS_INGAME, 2, 0 },
        { EGPS_MAINMENU, 0, 1 },               // the front end has no world to show
    };
    for (const Case& c : cases) {
        RemoveScreenshots();
        GameGlobal.GameFlowState = c.FlowState;
        QEngine->ScreenshotRequest = 1;
        LogCapture log;
        Render();
        EXPECT_EQ(QEngine->ScreenshotRequest, c.RequestAfter) << c.FlowState;
        const std::vector<std::wstring> files = ScreenshotFiles();
        ASSERT_EQ(files.size(), c.Files) << c.FlowState;
        for (const std::wstring& file : files) {
            uint32_t width = 0, height = 0;
            const std::vector<uint32_t> texels = ReadImageFile(file, &width, &height);
            EXPECT_FALSE(texels.empty());
            EXPECT_EQ((int)width, QEngine->BackBufferWidth);
            EXPECT_EQ((int)height, QEngine->BackBufferHeight);
        }
        if (c.Files) {
            for (const char* line : { "SaveScreenShot>>>>>", "SaveScreenShot A", "SaveScreenShot B", "SaveScreenShot<<<<<<",
                                      "TakeScreenShot <Screenshots\\Dunmarrow2_", "TakeScreenShot <<<<<<<" }) {
                EXPECT_TRUE(log.Contains(line)) << line;
            }
        }
    }
}

}  // namespace
