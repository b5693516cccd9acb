#include "QE_GUI_Cursor.h"
#include "Dunmarrow3Main.h"
#include "Dunmarrow3Discord.h"
#include "Dunmarrow3Stats.h"
#include "Dunmarrow3GameInit.h"
#include "Dunmarrow3FrameStep.h"
#include "Dunmarrow3GameRelease.h"
#include "Dunmarrow3Threads.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_StartUpSteps.h"
#include "QE_StaticMeshList.h"
#include "QDL2_DrawLoadingScreen.h"
#include "QDL2_EngineInit.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_GUI_Init.h"
#include "QE_HeapCheck.h"
#include "QE_BaseTable.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"

#include <windows.h>

volatile uint8_t ExitRequest = 0;

static bool LoopEnded = false;                 // set by the wait-for-loaders state

const int CURSOR_CALLS_AT_MOST   = 10000;

/*
================
FollowCursorOption

Runs on every pass without a message, so the cursor follows the option at once. The
display count may never reach the wanted sign (another owner of the cursor), so the
calls are bounded.
================
*/
static void FollowCursorOption()
{
    if (QEngine->OptionFlags[CHC_HARDVERS_CURSOR]) {
        for (int i = 0; i < CURSOR_CALLS_AT_MOST && ShowCursor(TRUE) < 0; i++) {
        }
    } else {
        for (int i = 0; i < CURSOR_CALLS_AT_MOST && ShowCursor(FALSE) >= 0; i++) {
        }
    }
}

/*
================
StepStart

Without a device the start-up stops: the quit message carries the failure's exit code,
and the release states that it leads to take down what was made. No state step runs
before it is taken (a step runs only on an empty queue).
================
*/
static void StepStart()
{
    GameGlobal.GameState = GS_COREGAMEINIT;
    if (EngineInit(QEngine->WindowHandle, true) < 0) {
        PostQuitMessage(EXIT_CODE_START_UP_FAILED);
        return;
    }
    BeginStartUpStep(L"statistics");
    LoadAchievementThresholds();
    for (int statistic = 0; statistic < STAT_COUNT; statistic++) {
        GetStat(statistic);
    }
    BeginStartUpStep(L"GUI");
    InitGui();
    BeginStartUpStep(L"loading screen");
    DrawPreLoadScreen();
    StartLoadingScreen(LoadingProgress + LoadingProgressStep, false);
}

/*
================
StepRelease

Releases in a fixed order after WM_QUIT: the game, the engine's own resources, the
game core, the field database and the texts. A window closed while the game still
loads stops the loading screen first: it draws with the device and the loading panel.
The texture-and-mesh thread is held for the whole release: the release runs the mesh
and texture managers itself after each step (SettleReleaseStep), so that no manager pass
frees a mesh's materials while a later step takes the shaders, textures or device down.
================
*/
static void StepRelease()
{
    StopLoadingScreenDrawing();
    GlobalThreads.HoldTextureAndMeshThread();
    ReleaseGame();
    SettleReleaseStep(L"ReleaseGame");
    ReleaseEngineResources();
    SettleReleaseStep(L"ReleaseEngineResources");
    DeInitGame();
    ReleaseBase();
    ClearTextTable(&MainTextList);
    if (EnglishTextListLoaded) {
        ClearTextTable(&EnglishTextList);
    }
    GameGlobal.GameState = GS_WAITFORLOADERS;
}

// The threads are stopped only once the loaders have nothing left in work.
static void StepWaitForLoaders()
{
    if (!IsMeshLoadQueueEmpty() || IsAnyTexturesWaitingForReleaseOrUnloaded()) {
        return;
    }
    GlobalThreads.RaiseStopFlags();
    LoopEnded = true;
}

void RunGameStateStep()
{
    switch (GameGlobal.GameState) {
    case GS_START:
        StepStart();
        break;
    case GS_COREGAMEINIT:
        CoreGameInit();
        BeginStartUpStep(L"settling frames");
        GameGlobal.GameState = GS_SETTLE1;
        break;
    case GS_SETTLE1:
        GameGlobal.GameState = GS_SETTLE2;
        break;
    case GS_SETTLE2:
        GameGlobal.GameState = GS_ENTERFRONTEND;
        break;
    case GS_ENTERFRONTEND:
        EndStartUpSteps();                     // the next pass draws the first front-end frame
        Input.Mode = 0;
        GameGlobal.GameState = GS_FRONTEND;
        break;
    case GS_LOADING:
        break;
    case GS_RELEASE:
        StepRelease();
        break;
    case GS_WAITFORLOADERS:
        StepWaitForLoaders();
        break;
    default:   // the front end, the running game and any other value
        StepFrame();
        break;
    }
}

/*
================
CheckHeapsAfterEachPass

With TESSARY_HEAP_CHECK_EACH_PASS set, the heaps are checked after every pass of the loop
and the first damage is logged with the pass and the engine's frame, so that a write into
freed or foreign memory shows near where it happens rather than at the shut-down. Off by
default: the check walks every block of every heap.
================
*/
static void CheckHeapsAfterEachPass()
{
    static int asked = -1;
    static bool reported = false;
    static uint32_t pass = 0;
    if (asked < 0) {
        asked = GetEnvironmentVariableW(L"TESSARY_HEAP_CHECK_EACH_PASS", nullptr, 0) > 0 ? 1 : 0;
    }
    pass++;
    if (asked == 0 || reported) {
        return;
    }
    wChar when[96];
    _snwprintf(when, 95, L"pass %u (frame %u, game state %d)", pass, QEngine ? (uint32_t)QEngine->FrameCounter : 0u,
               (int)GameGlobal.GameState);
    when[95] = 0;
    reported = !LogDamagedHeaps(when);
}

bool RunMainLoopPass(MSG& message)
{
    RunDiscordCallbacks();                     // only while the option is on and the core exists
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (message.message == WM_QUIT) {
            GameGlobal.GameState = GS_RELEASE;
        }
        return true;
    }
    FollowCursorOption();
    RunGameStateStep();
    CheckHeapsAfterEachPass();
    Input.WheelUp = 0;
    Input.WheelDown = 0;
    if (ExitRequest) {
        ExitRequest = 0;
        PostQuitMessage(0);
    }
    const bool more = !LoopEnded;
    LoopEnded = false;
    return more;
}

// The quit message is kept: messages still arrive while the release runs (the window's
// own close command among them), and the last of those must not become the exit code.
MSG RunMainLoop()
{
    MSG message = {};
    MSG quit = {};
    bool more = true;
    while (more) {
        more = RunMainLoopPass(message);
        if (message.message == WM_QUIT) {
            quit = message;
        }
    }
    return quit;
}
