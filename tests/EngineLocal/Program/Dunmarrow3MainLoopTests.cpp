// The main loop's game-state machine, run pass by pass on this thread with the
// services that are not yet built answering as idle.
#include <gtest/gtest.h>
#include "Dunmarrow3Main.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QDL2_EngineInit.h"
#include "Dunmarrow3GameRelease.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_GameGlobal.h"
#include "QE_StaticMeshList.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"
#include "TestGameWindow.h"

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        Window = GiveEngineATestWindow();
        ASSERT_NE(Window, nullptr);
        DeleteFileW(L"TessaryLog.txt");
        GameGlobal.GameState = GS_START;
        ExitRequest = 0;
        MSG drained;
        while (PeekMessageW(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override
    {
        // The weather's ambients belong to this root's mixer: a test that ends with the
        // game still initialised gives them back before the root goes, as the release does.
        GameGlobal.Player.Weather.ReleaseWeatherVisualStates();
        ReleaseEngineResources();
        DeInitGame();
        delete QEngine;
        QEngine = nullptr;
        DestroyTestGameWindow(Window);
    }
    MSG message = {};
    HWND Window = nullptr;
};

TEST_F(MainLoopTest, FirstPassesWithoutMessagesWalkFromStartToFrontEnd)
{
    Input.Mode = 2;
    const int expected[] = { GS_COREGAMEINIT, GS_SETTLE1, GS_SETTLE2, GS_ENTERFRONTEND, GS_FRONTEND, GS_FRONTEND };
    for (int state : expected) {
        ASSERT_TRUE(RunMainLoopPass(message));
        EXPECT_EQ(GameGlobal.GameState, state);
    }
    EXPECT_EQ(Input.Mode, 0);
    EXPECT_TRUE(EngineInitialised);
}

TEST_F(MainLoopTest, ExitRequestBecomesQuitThenReleaseThenEnd)
{
    GameGlobal.GameState = GS_FRONTEND;
    ExitRequest = 1;
    ASSERT_TRUE(RunMainLoopPass(message));                     // the frame that raised it
    EXPECT_EQ(ExitRequest, 0);
    EXPECT_EQ(GameGlobal.GameState, GS_FRONTEND);

    ASSERT_TRUE(RunMainLoopPass(message));                     // takes WM_QUIT
    EXPECT_EQ(message.message, (UINT)WM_QUIT);
    EXPECT_EQ(GameGlobal.GameState, GS_RELEASE);

    ASSERT_TRUE(RunMainLoopPass(message));                     // runs the release
    EXPECT_EQ(GameGlobal.GameState, GS_WAITFORLOADERS);

    EXPECT_FALSE(RunMainLoopPass(message));                    // loaders idle: the loop ends

    std::vector<std::string> log = ReadLogLines();
    int release = FindLine(log, "ReleaseGame()");
    int deinit = FindLine(log, "DeInitGame>>>");
    int device = FindLine(log, "11-8");
    int last = FindLine(log, "DeInitGame");
    ASSERT_GE(release, 0);
    EXPECT_GT(deinit, release);
    EXPECT_GT(device, deinit);
    EXPECT_GT(last, device);
}

// Without a window there is no swap chain: the first pass stops the start-up, and the loop
// walks the release states and answers the start-up failure's exit code.
TEST_F(MainLoopTest, AFirstPassWithoutASwapChainEndsTheLoopWithTheStartUpFailure)
{
    QEngine->WindowHandle = nullptr;
    MSG quit = {};
    bool more = true;
    for (int pass = 0; more && pass < 20; pass++) {
        more = RunMainLoopPass(message);
        EXPECT_NE(GameGlobal.GameState, GS_SETTLE1) << "the start-up went on to the game's initialisation";
        if (message.message == WM_QUIT) {
            quit = message;
        }
    }
    EXPECT_FALSE(more) << "the loop did not end";
    EXPECT_EQ(quit.message, (UINT)WM_QUIT);
    EXPECT_EQ(quit.wParam, (WPARAM)EXIT_CODE_START_UP_FAILED);
    EXPECT_FALSE(EngineInitialised);
    const std::vector<std::string> log = ReadLogLines();
    const int stop = FindLine(log, "Error! EngineInit: no Direct3D device and swap chain; the start-up stops");
    EXPECT_GT(stop, FindLine(log, "Error! DXDevice Fail! SwapChain = NULL"));
    EXPECT_GT(FindLine(log, "DeInitGame", stop), stop);
    EXPECT_EQ(FindLine(log, "CoreGameInit>>>"), -1);
}

TEST_F(MainLoopTest, QuitBeforeTheEngineExistsReleasesWithoutIt)
{
    PostQuitMessage(3);
    ASSERT_TRUE(RunMainLoopPass(message));
    EXPECT_EQ(GameGlobal.GameState, GS_RELEASE);
    EXPECT_EQ(message.wParam, (WPARAM)3);
    ASSERT_TRUE(RunMainLoopPass(message));
    EXPECT_FALSE(EngineInitialised);
    EXPECT_EQ(GameGlobal.GameState, GS_WAITFORLOADERS);
    EXPECT_FALSE(RunMainLoopPass(message));
}

// The engine keeps one mesh of its own for the whole run (the debug sphere); the release
// gives it back before the mesh manager's last step, and that step leaves no mesh behind.
TEST_F(MainLoopTest, TheReleaseAfterAStartedEngineLeavesNoMesh)
{
    Input.Mode = 2;
    while (GameGlobal.GameState != GS_FRONTEND) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    ASSERT_TRUE(EngineInitialised);
    const int32_t sphere = QEngine->NebulaSphereMesh;
    ASSERT_GE(sphere, 0);
    ASSERT_NE(nullptr, GetMeshById(sphere));
    EXPECT_TRUE(GetMeshById(sphere)->InUse);
    PostQuitMessage(0);
    ASSERT_TRUE(RunMainLoopPass(message));
    EXPECT_EQ(GameGlobal.GameState, GS_RELEASE);
    ASSERT_TRUE(RunMainLoopPass(message));
    EXPECT_EQ(GameGlobal.GameState, GS_WAITFORLOADERS);
    EXPECT_EQ(-1, QEngine->NebulaSphereMesh);
    EXPECT_EQ(0u, GetStaticMeshList()->Slots.ElementNum()) << "meshes left after the release";
    EXPECT_TRUE(IsMeshLoadQueueEmpty());
    // The sphere was freed by the release's own settling after the engine's resources, not
    // left in the queue for the mesh manager's last wait (which lists what it still finds),
    // and no release step found a damaged heap.
    const std::vector<std::string> log = ReadLogLines();
    for (const std::string& line : log) {
        EXPECT_NE(0u, line.rfind("DeinitAllMesh:", 0)) << line;
        EXPECT_EQ(std::string::npos, line.find("Error! Heap damaged")) << line;
        EXPECT_EQ(std::string::npos, line.find("Error! KillShader")) << line;
    }
}

// The texture-and-mesh thread runs beside the game until the quit; the release holds it, so
// that no pass of it frees a mesh's materials while the release takes the shaders, the
// textures and the device down, and runs the mesh manager itself: what the steps gave back
// (the engine's sphere among it) is freed before the mesh manager's last wait, which then
// finds nothing to list, and no shader is killed once too often.
TEST_F(MainLoopTest, TheReleaseHoldsTheTextureAndMeshThreadAndFreesWhatEachStepGaveBack)
{
    Input.Mode = 2;
    while (GameGlobal.GameState != GS_FRONTEND) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    ThreadControlBlock& block = GlobalThreads.TextureAndMesh;
    block.Stop = 0;
    block.Stopped = 0;
    ASSERT_GE(GlobalThreads.CreateUpdateTextureAndMeshManagerThread(), 0);
    block.Work = 1;
    const uint32_t before = block.Passes.load();
    while (block.Passes.load() == before) {    // the thread works beside the front end
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    PostQuitMessage(0);
    ASSERT_TRUE(RunMainLoopPass(message));
    ASSERT_EQ(GameGlobal.GameState, GS_RELEASE);
    ASSERT_TRUE(RunMainLoopPass(message));
    EXPECT_EQ(GameGlobal.GameState, GS_WAITFORLOADERS);
    EXPECT_EQ(0, (int)block.Work) << "the texture-and-mesh thread was left working through the release";
    EXPECT_EQ(0, (int)block.Busy);
    EXPECT_EQ(0u, GetStaticMeshList()->Slots.ElementNum());
    const std::vector<std::string> log = ReadLogLines();
    ASSERT_GE(FindLine(log, "DeInitGame"), 0);
    for (const std::string& line : log) {
        EXPECT_NE(0u, line.rfind("DeinitAllMesh:", 0)) << line;
        EXPECT_EQ(std::string::npos, line.find("Error! KillShader")) << line;
        EXPECT_EQ(std::string::npos, line.find("Error! Heap damaged")) << line;
    }
    block.Stop = 1;
    while (block.Stopped != 1) {
        Sleep(1);
    }
    block.Stop = 0;
    block.Stopped = 0;
}

// A message that comes after the quit (a timer here; the window's close command in the
// game) leaves the exit code the quit's. The timer stops itself after its one message.
void CALLBACK StopTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
}

TEST_F(MainLoopTest, TheLoopAnswersTheQuitMessageNotALaterOne)
{
    PostQuitMessage(7);
    ASSERT_NE(SetTimer(nullptr, 0, 10, StopTimer), (UINT_PTR)0);
    Sleep(50);
    const MSG last = RunMainLoop();
    EXPECT_EQ(last.message, (UINT)WM_QUIT);
    EXPECT_EQ(last.wParam, (WPARAM)7);
}

TEST_F(MainLoopTest, WheelFlagsLastOnlyUntilThePassWithoutMessage)
{
    GameGlobal.GameState = GS_FRONTEND;
    Input.WheelUp = 1;
    Input.WheelDown = 1;
    PostMessageW(nullptr, WM_USER, 0, 0);
    RunMainLoopPass(message);                                  // a message pass leaves them
    EXPECT_EQ(Input.WheelUp, 1);
    RunMainLoopPass(message);
    EXPECT_EQ(Input.WheelUp, 0);
    EXPECT_EQ(Input.WheelDown, 0);
}

TEST(EngineRootObject, DefaultsBeforeStartUp)
{
    QE_EngineGlobalClass root;
    EXPECT_EQ(root.MainThreadId, (uint32_t)-1);
    EXPECT_EQ(root.ApplicationKind, 0);
    EXPECT_EQ(root.ProcessorThreadCount, 1);
    EXPECT_EQ(root.WorkerThreadCount, 1);
    EXPECT_FLOAT_EQ(root.TimeScale, 1.0f);
    EXPECT_EQ(root.GameSpeed, 0);
    const float scales[] = { 1.0f, 2.0f, 5.0f, 10.0f, 50.0f };
    for (int level = 0; level < 5; level++) {
        EXPECT_FLOAT_EQ(root.GameSpeedScales[level], scales[level]);
    }
    EXPECT_FLOAT_EQ(root.MinFrameTime, 1.0f / 120.0f);
    EXPECT_EQ(root.FrameRateIndex, 5);
    EXPECT_STREQ(root.DataFolder, L"Data");
    EXPECT_STREQ(root.WorldFolderCopy, L"World\\");
    EXPECT_EQ(root.WindowFocused, 1);
}

}  // namespace
