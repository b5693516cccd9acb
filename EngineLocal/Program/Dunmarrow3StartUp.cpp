#include "Dunmarrow3Main.h"
#include "Dunmarrow3Threads.h"
#include "Dunmarrow3Discord.h"
#include "Dunmarrow3Gog.h"
#include "QE_EngineGlobal.h"
#include "QE_FilePackage.h"
#include "QE_Log.h"
#include "QE_StartUpSteps.h"
#include "QE_String.h"
#include "QE_Windows.h"
#include "QDL2_EngineInit.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_DataLoad.h"
#include "QDL2_EngineServices.h"
#include "Dunmarrow3DlcAndMods.h"
#include "Dunmarrow3Profile.h"
#include "QE_RenderDevice.h"
#include "QE_Sound.h"
#include "QDL2_GameWindow.h"

#include <windows.h>
#include <objbase.h>
#include <cstdlib>
#include <ctime>

static const wChar* SingleInstanceKey   = L"Tessary.exe";
static const wChar* LauncherWindowClass = L"ZQRLauncherClass";
static const wChar* LauncherWindowTitle = L"ZQR Launcher";

static void LogDesktopResolution()
{
    ReadDesktopResolution(QEngine);
    LogMessage(L"DesktopResolution: %d x %d", QEngine->DesktopWidth, QEngine->DesktopHeight);
}

static void CheckAdapterAndProfile()
{
    if (CheckGraphiscAdapter() != 0) {
        LogMessage(L"Error! CheckGraphiscAdapter fail!");
        return;
    }
    LogMessage(L"LoadProfile>>>");
    LoadGameProfile();
    LogMessage(L"SaveProfile>>>");
    SaveGameProfile();
}

static void SeedRandom()
{
    unsigned seed = (unsigned)_time64(nullptr);
    srand(seed);
    LogMessage(L"RandomSeed: %d", (int)seed);
}

// The launcher's own window ("ZRWLauncher", "Launcher") is closed as well as the one of
// the older key, which the launcher does not use.
static const wChar* RunegateWindowClass = L"ZRWLauncher";
static const wChar* RunegateWindowTitle = L"Launcher";

static void CloseOpenLauncher()
{
    HWND launcher = FindWindowW(LauncherWindowClass, LauncherWindowTitle);
    if (launcher) {
        SendMessageW(launcher, WM_DESTROY, 0, 0);
    }
    launcher = FindWindowW(RunegateWindowClass, RunegateWindowTitle);
    if (launcher) {
        SendMessageW(launcher, WM_DESTROY, 0, 0);
    }
}

/*
================
StartUpGame

One fixed order: COM, the single-instance guard, the DLC and mod lists, the log
header, the configuration, desktop and adapter, the profile, the random seed, the
packages, the window, the launcher, GOG Galaxy, Discord and the worker threads. The
device is made later, on the first pass of the main loop. The two early failures are
logged before the header, so they land in the log of the copy that already runs.
================
*/
int StartUpGame(HINSTANCE instance, int showCommand)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        LogMessage(L"Failed to initialize COM library.Error code = 0x");
        return 1;
    }
    if (IsProcessRunning(SingleInstanceKey)) {
        LogMessage(L"Error! Process already started!");
        return 1;
    }
    BeginStartUpStep(L"configuration");
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameState = GS_START;
    QEngine->MainThreadId = GetCurrentThreadId();
    InstallEngineServices();                   // the engine's lower layers reach the higher ones through these
    PrepareSoundEngine();                      // made on its own thread while start-up goes on

    EnginePreInit();
    DLCAndMoDInit::Load_DLCs(QEngine);
    VersionConfirm();
    LoadConfigFile(QEngine);
    LogDesktopResolution();
    CheckAdapterAndProfile();
    LogDlcList();
    SeedRandom();
    BeginStartUpStep(L"data tree");
    MountDataPackages();
    BeginStartUpStep(L"shaders");
    PrecompileStartUpShaders();                // compiled while the window and the threads are made
    BeginStartUpStep(L"window");
    if (WindowInit(instance, showCommand) < 0) {
        LogMessage(L"Error! WindowInit fail!");
        StopStartUpWork();
        return 1;
    }
    BeginStartUpStep(L"threads and platform");
    CloseOpenLauncher();
    InitGogGalaxy();
    StartDiscordPresence();
    if (!GlobalThreads.StartThreads()) {
        StopStartUpWork();
        return 1;   // the main loop would wait forever for a missing thread's work
    }
    return 0;
}
