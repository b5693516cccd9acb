#include "Thornvale/QDL2_GameWindow.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Input.h"
#include "Support/EngineRootEnvironment.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <string>

namespace {

// A game window of 320 x 200 made the way start-up makes it, fed messages directly.
class GameWindowTest : public FreshEngineRootTest {
protected:
    void MakeWindow(int type)
    {
        QEngine->ScreenWidth = 320;
        QEngine->ScreenHeight = 200;
        QEngine->WindowPosition[0] = 40.0f;
        QEngine->WindowPosition[1] = 30.0f;
        QEngine->WindowType = type;
        ASSERT_EQ(WindowInit(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE), 0);
        Window = QEngine->WindowHandle;
        ASSERT_NE(Window, nullptr);
    }
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        WindowHasFocus = 1;
    }
    void TearDown() override
    {
        if (Window) {
            DestroyWindow(Window);
        }
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
        FreshEngineRootTest::TearDown();
    }
    HWND Window = nullptr;
};

TEST_F(GameWindowTest, SizeMessageKeepsTheConfiguredClientAreaAtTheCorner)
{
    struct Case {
        int  Type;
        bool ClientIsConfigured;               // else the whole window is
    };
    const Case cases[] = { { 0, false }, { 1, false }, { 2, true } };
    for (const Case& c : cases) {
        MakeWindow(c.Type);
        SetWindowPos(Window, HWND_TOP, 100, 80, 500, 400, SWP_NOACTIVATE);   // sends WM_SIZE
        GameWindowProc(Window, WM_SIZE, 0, MAKELPARAM(500, 400));
        RECT outer, client;
        GetWindowRect(Window, &outer);
        GetClientRect(Window, &client);
        EXPECT_EQ(outer.left, 0) << c.Type;
        EXPECT_EQ(outer.top, 0) << c.Type;
        if (c.ClientIsConfigured) {
            EXPECT_EQ(client.right - client.left, 320) << c.Type;
            EXPECT_EQ(client.bottom - client.top, 200) << c.Type;
        } else {
            EXPECT_EQ(outer.right - outer.left, 320) << c.Type;
            EXPECT_EQ(outer.bottom - outer.top, 200) << c.Type;
        }
        DestroyWindow(Window);
        Window = nullptr;
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
    }
}

TEST_F(GameWindowTest, FocusLossAndReturnFollowTheFocusAndMinimiseOnlyAfterTheMainMenu)
{
    struct Case {
        int     Type;
        uint8_t MainMenuShown;
        bool    Minimised;
    };
    const Case cases[] = {
        { 0, 0, false },                       // before the main menu nothing of the display changes
        { 0, 1, true },                        // a full-screen game gives the desktop back
        { 2, 1, false },                       // a window stays where it is
    };
    for (const Case& c : cases) {
        MakeWindow(c.Type);
        QEngine->MainMenuShown = c.MainMenuShown;
        LogCapture log;
        EXPECT_EQ(GameWindowProc(Window, WM_KILLFOCUS, 0, 0), 0);
        EXPECT_EQ(QEngine->WindowFocused, 0);
        EXPECT_EQ(WindowHasFocus, 0);
        EXPECT_TRUE(log.Contains("SetWindowsFocus: 1 0"));
        EXPECT_EQ(IsIconic(Window) != 0, c.Minimised) << c.Type << " " << (int)c.MainMenuShown;

        Input.keyStates[0x1E].down = 1;        // a key held when the focus went away
        Input.mouseButtons[0].down = 1;
        EXPECT_EQ(GameWindowProc(Window, WM_SETFOCUS, 0, 0), 0);
        EXPECT_EQ(QEngine->WindowFocused, 1);
        EXPECT_EQ(WindowHasFocus, 1);
        EXPECT_TRUE(log.Contains("SetWindowsFocus: 0 1"));
        EXPECT_EQ(Input.keyStates[0x1E].down, 0);
        EXPECT_EQ(Input.mouseButtons[0].down, 0);
        DestroyWindow(Window);
        Window = nullptr;
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
    }
}

// A drop handle as the shell makes it: the file names follow the header, each ended by
// a zero, the list by another.
HDROP MakeDrop(const std::wstring names[], int count)
{
    std::wstring list;
    for (int i = 0; i < count; i++) {
        list += names[i];
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    memcpy((char*)header + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return (HDROP)memory;
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

TEST_F(GameWindowTest, DroppedFilesAreLookedUpByTheirNameInTheDataTreeOnlyWithCheats)
{
    MakeWindow(2);
    const std::wstring root = QEngine->WorkingDirectory;
    const std::wstring names[] = {
        root + L"\\Data\\Textures\\Dropped.dds",
        L"C:\\Elsewhere\\Other.dds",
        root + L"\\Data\\Shaders\\Dropped.fx",
    };
    struct Case {
        uint8_t     Cheats;
        std::string Lines[3];                  // empty: no line expected
    };
    const Case cases[] = {
        { 1, { "Texture Drop <" + Narrow(names[0]) + "> <Data\\Textures\\Dropped.dds> -1",
               "Texture Drop <C:\\Elsewhere\\Other.dds> <> -1",
               "Texture Drop <" + Narrow(names[2]) + "> <Data\\Shaders\\Dropped.fx> -1" } },
        { 0, { "", "", "" } },
    };
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        LogCapture log;
        EXPECT_EQ(GameWindowProc(Window, WM_DROPFILES, (WPARAM)MakeDrop(names, 3), 0), 0);
        for (const std::string& line : c.Lines) {
            if (!line.empty()) {
                EXPECT_TRUE(log.Contains(line)) << line;
            }
        }
        if (!c.Cheats) {
            EXPECT_FALSE(log.Contains("Texture Drop"));
        }
    }
}

TEST_F(GameWindowTest, DeveloperKeysActOnlyWithCheatsAndF9OnlyInAGame)
{
    struct Case {
        uint8_t Cheats;
        int32_t FlowState;
        uint8_t Request;
    };
    const Case cases[] = {
        { 1, EGPS_INGAME, 1 },
        { 1, EGPS_MAINMENU, 0 },
        { 0, EGPS_INGAME, 0 },
    };
    MakeWindow(2);
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        QEngine->TestScriptRequest = 0;
        GameGlobal.GameFlowState = c.FlowState;
        EXPECT_EQ(GameWindowProc(Window, WM_KEYDOWN, VK_F9, 0), 0);
        EXPECT_EQ(QEngine->TestScriptRequest, c.Request) << (int)c.Cheats << " " << c.FlowState;
    }
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    // Alt and F10 reach the window as the system menu key: it is swallowed.
    EXPECT_EQ(GameWindowProc(Window, WM_SYSCOMMAND, SC_KEYMENU, 0), 0);
}

}  // namespace
