#pragma once
// The game's own main loop in a test program: a new game requested as the front end asks
// for it, the worker threads running for the whole program as in the game, and the game
// globals a test leaves behind put back. A file that uses the fixture registers the
// threads' environment itself (AddFileTestEnvironment), so that it starts only with that
// file's tests.
#include <gtest/gtest.h>
#include "Dunmarrow3GameFlow.h"
#include "Dunmarrow3Main.h"
#include "Dunmarrow3Threads.h"
#include "GamePanelRegistration.h"
#include "QDL2_EngineInit.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "PopupPanel.h"
#include "TestGameWindow.h"

#include <windows.h>

// A new game on the map, as the front end's start requests it.
inline void RequestNewGame(const wchar_t* mapKey)
{
    GameStartSettings& request = GameGlobal.StartSettings;
    request = GameStartSettings();
    copywchar(L"FlowTown", START_PATH_UNITS, request.LoadGamePath);
    copywchar(mapKey, START_MAP_KEY_UNITS, request.LoadMapKey);
    GameGlobal.GameFlowState = EGPS_LOADNEWGAME;
}

// The game globals a test leaves behind, back as a fresh run has them.
inline void ResetGameGlobalsAfterTest()
{
    ReleaseGameWorld();
    GameGlobal.Player.Weather.ReleaseWeatherVisualStates();
    GameGlobal.Player.Weather.Timeline.DeleteAllPointers();
    GameGlobal.TutorialSteps.DeleteAllPointers();
    for (CGraph3& curve : GameGlobal.TreeFallingCurves) {
        curve.ReleasePoints();
    }
    GameGlobal.StartSettings = GameStartSettings();
    GameGlobal.LoadSecondName[0] = 0;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    GameGlobal.GameState = GS_START;
    GameGlobal.NewGameStarted = 0;
    GameGlobal.LoadingFlag = 0;
    GameGlobal.Flow = GameFlowValues();
    PopupKind = 0;
    LoadStep = -1;
}

// The worker threads run for the whole program, as in the game: the in-game frames hand
// them work and wait for it, and the load waits for the mesh and texture loader.
class FlowThreadsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        ASSERT_TRUE(GlobalThreads.StartThreads());
        GlobalThreads.SoundManager.Work = 0;   // it reads the root object, which the test remakes
        GlobalThreads.HoldTextureAndMeshThread();
        delete QEngine;
        QEngine = nullptr;
    }
    void TearDown() override
    {
        GlobalThreads.RaiseStopFlags();
        GlobalThreads.StopSoundManagerThread();
        GlobalThreads.Dispatcher.WaitForThreads();
    }
};

class GameFlowMainLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        QEngine = new QE_EngineGlobalClass();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->WindowFocused = 1;
        Window = GiveEngineATestWindow();      // the start-up stops without a swap chain
        ASSERT_NE(Window, nullptr);
        DeleteFileW(L"TessaryLog.txt");
        RegisterGamePanels();                  // as the game's entry does before the start-up
        GameGlobal.GameState = GS_START;
        ExitRequest = 0;
        MSG drained;
        while (PeekMessageW(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // The game's own release at the end of a run: the game, the engine's resources and
    // the device go. Without it the next test's start made a second device beside the
    // first, and the objects kept from this test went on using the first one's buffers
    // with the second one's context; under load that crashed the driver's command thread.
    void TearDown() override
    {
        GlobalThreads.HoldTextureAndMeshThread();
        WaitUntilWorkDone(GlobalThreads.Assembly);
        WaitUntilWorkDone(GlobalThreads.AnimalPaths);
        WaitUntilWorkDone(GlobalThreads.AmbientSky);
        GameGlobal.GameState = GS_RELEASE;
        MSG message = {};
        for (int i = 0; i < 50 && GameGlobal.GameState == GS_RELEASE; i++) {
            RunMainLoopPass(message);
        }
        EXPECT_EQ(GS_WAITFORLOADERS, GameGlobal.GameState) << "the release did not run";
        EXPECT_FALSE(EngineInitialised);
        ResetGameGlobalsAfterTest();
        delete QEngine;
        QEngine = nullptr;
        DestroyTestGameWindow(Window);
        Window = nullptr;
    }
    HWND Window = nullptr;
    // Passes until the game state is reached or the passes run out.
    bool PassUntil(int32_t state, int passes)
    {
        MSG message = {};
        for (int i = 0; i < passes && GameGlobal.GameState != state; i++) {
            if (!RunMainLoopPass(message)) {
                return false;
            }
        }
        return GameGlobal.GameState == state;
    }
};
