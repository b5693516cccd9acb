// The game program as a user meets it: it starts, opens its window, refuses a second
// copy, and on closing its window walks the release states and ends with code 0; a
// start-up that the system refuses ends with code 1.
#include <gtest/gtest.h>
#include "ProcessTestSupport.h"
#include "TestFiles.h"
#include <windows.h>
#include <string>
#include <vector>

namespace {

using GameProcess = TestProcess;

// Copies the built program and the Discord library it loads at start into this test's
// own folder (so its log lands here), starts it and waits for its window.
static HWND StartCopyAndWaitForWindow(const std::wstring& exe, GameProcess& game)
{
    DeleteFileW(L"TessaryLog.txt");
    if (!CopyFileW((ProgramFolder() + L"\\" + exe).c_str(), exe.c_str(), FALSE)
        || !CopyFileW((ProgramFolder() + L"\\discord_game_sdk.dll").c_str(), L"discord_game_sdk.dll", FALSE)
        || !game.Start(exe)) {
        return nullptr;
    }
    return WaitForProcessWindow(game.Info.dwProcessId, L"Tessary", 120000);
}

TEST(GameProcess, RunsRefusesASecondCopyAndClosesCleanly)
{
    const std::wstring exe = L"Tessary.exe";
    GameProcess first;
    HWND window = StartCopyAndWaitForWindow(exe, first);
    ASSERT_NE(window, nullptr);

    // The second copy runs in a folder of its own, so that its log (which every start
    // writes anew) leaves the first copy's log whole.
    CreateDirectoryW(L"SecondCopy", nullptr);
    DeleteFileW(L"SecondCopy\\TessaryLog.txt");
    ASSERT_TRUE(CopyFileW(exe.c_str(), (L"SecondCopy\\" + exe).c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(L"discord_game_sdk.dll", L"SecondCopy\\discord_game_sdk.dll", FALSE));
    GameProcess second;
    ASSERT_TRUE(second.Start(L"SecondCopy\\" + exe, L"SecondCopy"));
    EXPECT_EQ(second.WaitExit(120000), 1) << "a refused start-up ends with a failing exit code";
    EXPECT_EQ(first.WaitExit(0), -1) << "the running copy must not be disturbed";
    EXPECT_GE(FindLine(ReadLogLines(L"SecondCopy\\TessaryLog.txt"), "Error! Process already started!"), 0);

    EXPECT_TRUE(WaitForLogLine("CoreGameInit<<<", 120000)) << "the start-up did not finish";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.WaitExit(120000), 0);

    std::vector<std::string> log = ReadLogLines();
    ASSERT_GE(log.size(), 25u);
    EXPECT_EQ(log[0], "---------------------------------------");
    EXPECT_EQ(log[1], "Tessary - Debug File");
    EXPECT_EQ(log[2], "Version: GOG 1.906.0 (MV)");
    EXPECT_EQ(log[5], "Morvane v3.000.0");
    EXPECT_EQ(log[7], "Windows");

    // Start-up, state machine and release, in this order.
    const char* inOrder[] = {
        "Release version", "VersionConfirm: GOG - 1.906.0", "GameSaveVersion: 149",
        "LoadConfigFile>>", "LoadOptions>>", "LoadOptions<<", "LoadProfile>>>", "SaveProfile>>>", "DLCS:",
        "CreateWindow<<<", "ShowWindow<<<",
        "EngineInit>>>", "LoadBaseData>>>", "CreateDirectX End!", "ShadowsOn: YES", "Multisampling:", "Additional:",
        "InitTextureShaderVertexBuffer",
        "InitShadersVertexBuffer", "InitMeshRenderList", "InitDirectInput", "No Joystick", "InitDebugLineSystem", "EngineInit<<<",
        "InGameDebug! DrawPreLoadScreen-1!",
        "InGameDebug! DrawPreLoadScreen-3!", "getSwapChain()->Present ok!", "CoreGameInit>>>", "CoreGameInit3", "CoreGameInit5",
        "CoreGameInit<<<",
        "ReleaseGame()", "DeInitGame>>>", "11-2", "11-8", "DeInitGame",
    };
    int at = 0;
    for (const char* line : inOrder) {
        int found = FindLine(log, line, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << line;
        if (found >= 0) {
            at = found + 1;
        }
    }
    // The data tree loads cleanly: the only error is the profile that a first run does
    // not have yet.
    for (const std::string& line : log) {
        if (line.find("Error") == std::string::npos) {
            continue;
        }
        const bool expected = line.rfind("Error!! OpenFile (GameProfile.txt) (r)", 0) == 0;
        EXPECT_TRUE(expected) << line;
    }
    bool seeded = false;
    for (const std::string& line : log) {
        seeded = seeded || line.rfind("RandomSeed: ", 0) == 0;
    }
    EXPECT_TRUE(seeded);
}

// A user deletes a shader file from the data tree: the game starts, runs its frames
// without what that shader draws, says so with one "Error!" line (not one a frame), and
// closes cleanly.
TEST(GameProcess, RunsOnWithoutAShaderFileAndTellsItOnce)
{
    struct Case {
        const wchar_t* Folder;
        const wchar_t* Removed;
        const char*    Line;
    };
    const Case cases[] = {
        { L"WithoutBackBufferShader", L"Data\\Shaders\\DrawToBackBuffer.fx",
          "Error! DrawFullScreen: shader <data\\shaders\\drawtobackbuffer.fx>" },
        { L"WithoutGuiShader", L"MorvaData\\Shaders\\GUI_effects.fx",
          "Error! RenderGuiPanel: shader <morvadata\\shaders\\gui_effects.fx>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Removed));
        const std::wstring folder = c.Folder;
        DeleteTree(folder);
        ASSERT_TRUE(CopyDataTreeWithout(folder, { c.Removed }));
        for (const wchar_t* file : { L"Tessary.exe", L"discord_game_sdk.dll" }) {
            ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\" + file).c_str(), (folder + L"\\" + file).c_str(), FALSE));
        }
        GameProcess game;
        ASSERT_TRUE(game.Start(folder + L"\\Tessary.exe", folder.c_str()));
        HWND window = WaitForProcessWindow(game.Info.dwProcessId, L"Tessary", 120000);
        ASSERT_NE(window, nullptr);
        const std::wstring log = folder + L"\\TessaryLog.txt";
        EXPECT_TRUE(WaitForLogLine("CoreGameInit<<<", 120000, log)) << "the start-up did not finish";
        // Front-end frames, each of which draws with the missing shader's path.
        Sleep(4000);
        EXPECT_EQ(game.WaitExit(0), -1) << "the game must still be running";
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(game.WaitExit(120000), 0);

        const std::vector<std::string> lines = ReadLogLines(log);
        int told = 0;
        std::string toldLine;
        for (const std::string& line : lines) {
            if (line.rfind(c.Line, 0) == 0) {
                told++;
                toldLine = line;
            }
        }
        EXPECT_EQ(told, 1) << c.Line;
        EXPECT_NE(toldLine.find("is not ready, not drawn"), std::string::npos) << toldLine;
        EXPECT_GE(FindLine(lines, "ReleaseGame()"), 0);
        EXPECT_GE(FindLine(lines, "DeInitGame"), 0);     // the last line of the game's release
    }
}

// The system refuses a step of the start-up (no DXGI factory, no device, no window). The
// game says so in its log, stops there and
// ends with exit code 1 instead of running on with nothing to draw into; a player's
// profile that the start-up did not read is left as it was.
TEST(GameProcess, EndsWithAFailingExitCodeWhenAStartUpStepFails)
{
    struct Case {
        const char* Environment;               // of the game's Unix process
        const char* Refused;                   // the failing step's line
        const char* Stop;                      // the line that ends the start-up
        bool        ProfileRead;
        bool        Released;                  // the release states ran
    };
    const Case cases[] = {
        { NO_DXGI_FACTORY_ENVIRONMENT, "Error! CreateDXGIFactory fail!", "Error! EngineInit: no Direct3D device and swap chain; the start-up stops",
          false, true },
        { NO_DEVICE_ENVIRONMENT, "Error! D3D11CreateDevice Fail! DX10.0 or DX10.1 or DX11.0  or DX11.1 not exist!",
          "Error! EngineInit: no Direct3D device and swap chain; the start-up stops", true, true },
        // Without a display Wine's Direct3D has no renderer either: the adapter check fails first.
        { NO_DISPLAY_ENVIRONMENT, "Error! CreateWindow fail!", "Error! WindowInit fail!", false, false },
    };
    const std::string profile = "LastVersion:\t1906\r\nRunGameCounter:\t7\r\nRunLastUpdateCounter:\t3\r\n"
                                "PlayTime:\t12.5000\r\nLongestRun:\t4.0000\r\n";
    for (const wchar_t* file : { L"Tessary.exe", L"discord_game_sdk.dll" }) {
        ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\" + file).c_str(), file, FALSE));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Environment);
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_TRUE(WriteFileBytes(L"GameProfile.txt", profile));
        std::string failure;
        EXPECT_EQ(RunProgramFromUnixShell(c.Environment, "Tessary.exe", &failure), 1) << failure;
        const std::vector<std::string> log = ReadLogLines();
        const int refused = FindLine(log, c.Refused);
        EXPECT_GE(refused, 0) << c.Refused;
        EXPECT_GT(FindLine(log, c.Stop, refused < 0 ? 0 : refused), refused) << c.Stop;
        EXPECT_EQ(FindLine(log, "CreateDirectX End!"), -1);
        EXPECT_EQ(FindLine(log, "InitTextureShaderVertexBuffer"), -1) << "the engine's set-up went on";
        EXPECT_EQ(FindLine(log, "CoreGameInit>>>"), -1);
        EXPECT_EQ(FindLine(log, "LoadProfile>>>") >= 0, c.ProfileRead);
        EXPECT_EQ(FindLine(log, "DeInitGame") >= 0, c.Released);
        const std::string kept = ReadFileBytes(L"GameProfile.txt");
        EXPECT_NE(kept.find("RunGameCounter:\t7"), std::string::npos) << kept;
        EXPECT_NE(kept.find("PlayTime:\t12.5000"), std::string::npos) << kept;
    }
    DeleteFileW(L"GameProfile.txt");
}

TEST(GameProcess, WindowsSevenConfigurationWritesItsOwnVersions)
{
    GameProcess game;
    HWND window = StartCopyAndWaitForWindow(L"Tessary_WIN7.exe", game);
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(120000), 0);

    std::vector<std::string> log = ReadLogLines();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[2], "Version: GOG 1.320.0 (W7)");
    EXPECT_GE(FindLine(log, "GameSaveVersion: 137"), 0);
}

}  // namespace
