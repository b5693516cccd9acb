// The launcher as a player meets it: it opens its 800 x 600 window and draws its main
// panel, the game's start-up closes it, and "play" starts the game through the shell
// and closes the launcher once the game runs.
#include "LauncherMainPanel.h"
#include "QE_EngineGlobal.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include "ProcessTestSupport.h"
#include <windows.h>
#include <string>
#include <vector>

namespace {

using Process = TestProcess;

HWND WaitForWindow(const wchar_t* className, DWORD milliseconds)
{
    for (DWORD waited = 0; waited < milliseconds; waited += 100) {
        if (HWND window = FindWindowW(className, nullptr)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

bool CopyProgram(const std::wstring& exe)
{
    return CopyFileW((ProgramFolder() + L"\\" + exe).c_str(), exe.c_str(), FALSE) &&
           CopyFileW((ProgramFolder() + L"\\discord_game_sdk.dll").c_str(), L"discord_game_sdk.dll", FALSE);
}

// Pixels of the window's area on the screen that are not the clear colour (black).
int DrawnPixels(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    HDC screen = GetDC(nullptr);
    int drawn = 0;
    for (int y = rect.top + 5; y < rect.bottom; y += 25) {
        for (int x = rect.left + 5; x < rect.right; x += 25) {
            COLORREF colour = GetPixel(screen, x, y);
            if (colour != CLR_INVALID && (colour & 0xFFFFFF) != 0) {
                drawn++;
            }
        }
    }
    ReleaseDC(nullptr, screen);
    return drawn;
}

TEST(RunegateProcess, DrawsItsMainPanelAndTheGameClosesIt)
{
    DeleteFileW(L"TessaryLauncherLog.txt");
    ASSERT_TRUE(CopyProgram(L"Runegate.exe"));
    ASSERT_TRUE(CopyProgram(L"Tessary.exe"));
    Process launcher;
    ASSERT_TRUE(launcher.Start(L"Runegate.exe"));
    HWND window = WaitForWindow(L"ZRWLauncher", 120000);
    ASSERT_NE(window, nullptr);
    wchar_t title[32] = {};
    GetWindowTextW(window, title, 32);
    EXPECT_STREQ(title, L"Launcher");
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 600);
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);

    int drawn = 0;
    for (int attempt = 0; attempt < 50 && drawn == 0; attempt++) {
        Sleep(200);
        drawn = DrawnPixels(window);
    }
    EXPECT_GT(drawn, 0) << "the main panel was not drawn";

    // The game's start-up closes a running launcher.
    Process game;
    ASSERT_TRUE(game.Start(L"Tessary.exe"));
    EXPECT_EQ(launcher.WaitExit(120000), 0);
    HWND gameWindow = WaitForWindow(L"Tessary", 120000);
    ASSERT_NE(gameWindow, nullptr);
    EXPECT_TRUE(WaitForLogLine("CoreGameInit<<<", 120000)) << "the game's start-up did not finish";
    PostMessageW(gameWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(120000), 0);

    const std::vector<std::string> log = ReadLogLines(L"TessaryLauncherLog.txt");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "Tessary Launcher - Debug File");
    EXPECT_EQ(log[2], "Version: GOG v1.71L.0 (W7)");
    const char* inOrder[] = { "CreateWindow: 800 x 600", "ShowWindow<<<", "EngineInit>>>>", "CoreLauncherInit >>>>",
                              "CoreLauncherInit D", "Panels loading started.", "CoreLauncherInit <<<<",
                              "InGameDebug! InitDevice Start!" };
    int at = 0;
    for (const char* line : inOrder) {
        const int found = FindLine(log, line, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << line;
        at = found >= 0 ? found + 1 : at;
    }
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("Error!!! Get"), std::string::npos) << "a control the launcher uses is missing: " << line;
        // Every sound a launcher button names is one of the seven the launcher loads.
        EXPECT_EQ(line.find("EQDL2B_Sound"), std::string::npos) << line;
    }
}

// The system refuses a step of the launcher's start-up (no DXGI factory, no device, no
// window): the launcher says so in its log and ends with exit code 1 at once, without
// opening its panels.
TEST(RunegateProcess, EndsWithExitCodeOneWhenAStartUpStepFails)
{
    struct Case {
        const char* Environment;
        const char* Refused;                   // the failing step's line
        const char* Stop;                      // the line that ends the start-up
    };
    const Case cases[] = {
        { NO_DXGI_FACTORY_ENVIRONMENT, "Error! CreateDXGIFactory fail!",
          "Error! EngineInit: no Direct3D device and swap chain; the start-up stops" },
        { NO_DEVICE_ENVIRONMENT, "Error! D3D11CreateDevice Fail! DX10.0 or DX10.1 or DX11.0  or DX11.1 not exist!",
          "Error! EngineInit: no Direct3D device and swap chain; the start-up stops" },
        { NO_DISPLAY_ENVIRONMENT, "Error! CreateWindow fail!", "Error! InitWindow fail!" },
    };
    ASSERT_TRUE(CopyProgram(L"Runegate.exe"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Environment);
        DeleteFileW(L"TessaryLauncherLog.txt");
        std::string failure;
        EXPECT_EQ(RunProgramFromUnixShell(c.Environment, "Runegate.exe", &failure), 1) << failure;
        const std::vector<std::string> log = ReadLogLines(L"TessaryLauncherLog.txt");
        const int refused = FindLine(log, c.Refused);
        EXPECT_GE(refused, 0) << c.Refused;
        EXPECT_GT(FindLine(log, c.Stop, refused < 0 ? 0 : refused), refused) << c.Stop;
        EXPECT_EQ(FindLine(log, "CoreLauncherInit >>>>"), -1) << "the start-up went on";
        for (const std::string& line : log) {
            EXPECT_EQ(line.find("Error! CGraph"), std::string::npos) << "a curve was left loaded: " << line;
        }
    }
}

TEST(RunegateGameStart, PlayStartsTheBuiltGameThroughTheShellAndClosesTheLauncher)
{
    EnsureEngineRoot();
    ASSERT_TRUE(CopyProgram(L"Tessary.exe"));
    HWND window = CreateWindowExW(0, L"STATIC", L"launcher", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    HWND before = QEngine->WindowHandle;
    QEngine->WindowHandle = window;

    // How long the launcher waits for the game's window is the timing table's case
    // (LauncherGameStart); a loaded machine makes a clock reading here meaningless.
    StartGameFromLauncher();
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, window, WM_CLOSE, WM_CLOSE, PM_REMOVE));

    HWND gameWindow = WaitForWindow(L"Tessary", 120000);
    ASSERT_NE(gameWindow, nullptr) << "the game did not start";
    DWORD gameId = 0;
    GetWindowThreadProcessId(gameWindow, &gameId);
    HANDLE game = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, gameId);
    EXPECT_TRUE(WaitForLogLine("CoreGameInit<<<", 120000)) << "the game's start-up did not finish";
    PostMessageW(gameWindow, WM_CLOSE, 0, 0);
    if (game) {
        if (WaitForSingleObject(game, 120000) != WAIT_OBJECT_0) {
            TerminateProcess(game, 99);
            ADD_FAILURE() << "the game did not end";
        }
        CloseHandle(game);
    }
    QEngine->WindowHandle = before;
    DestroyWindow(window);
}

}   // namespace
