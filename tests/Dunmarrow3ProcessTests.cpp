// The game program as a user meets it: it starts, opens its window, refuses a second
// copy, and on closing its window walks the release states and ends with code 0.
#include <gtest/gtest.h>
#include "ProcessTestSupport.h"
#include "TestFiles.h"
#include <windows.h>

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
