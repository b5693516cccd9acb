#include "QE_Windows.h"
#include "Dunmarrow3GameInit.h"
#include "QE_StartUpSteps.h"
#include "QDL2_BuildingPlacement.h"
#include "QDL2_PenServices.h"
#include "QDL2_GameplayConfig.h"
#include "QE_ShockWave.h"
#include "QE_FreeModels.h"
#include "QE_Billboard3D.h"
#include "QE_Debris.h"
#include "QE_Thunderbolt.h"
#include "QE_Log.h"
#include "QE_CubeCapture.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_MaterialList.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_GUI_Panel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "QDL2_GameWorld.h"
#include "QE_FileIO.h"
#include "Morvane_VariableDefinitions.h"
#include "QE_GUI_Init.h"
#include "QE_Sound.h"
#include "Dunmarrow3Sound.h"
#include "QE_SSAO.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_ShaderList.h"
#include "QE_VertexList.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_SceneLights.h"
#include "QE_ScriptSystem.h"
#include "Dunmarrow3Threads.h"
#include "QDL2_PendingServices.h"
#include "QDL2_CarriageServices.h"
#include "QE_FlareStack.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_ScreenView.h"
#include "QDL2_ScriptTextTags.h"
#include "QDL2_ScriptServices.h"
#include "Dunmarrow3GamePanels.h"

// One step of the start-up's progress on the loading screen.
static void CoreProgress()
{
    StartLoadingScreen(LoadingProgress + 100.0f);
}

// The engine's fallback ambient: current until a map's level or the weather chooses one.
static void LoadNullAmbient()
{
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Ambients\\NullAmbient.amb", QEngine->DataFolder);
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    if (qeAmbient* ambient = mixer.CreateAmbient(path)) {
        mixer.SetAmbient(ambient, false, 0);
    }
}

/*
================
CoreGameInit

Everything a game needs once per run that does not depend on a map, in a fixed order
with a log mark after each group, so that a start-up log shows how far it came. No
failure stops it: what cannot be read is logged and left out.
================
*/
int CoreGameInit()
{
    LogMessage(L"CoreGameInit>>>");
    InstallFileDialogRequestAnswers();         // a run without a user answers the developer panels' file dialogs
    BeginStartUpStep(L"effects");
    CoreProgress();
    InitRenderPeripheryGame();                 // particles and beams
    InitFreeModelSystem();
    CoreProgress();
    CoreProgress();

    BeginStartUpStep(L"scripts");
    InstallScriptGameHooks();
    InstallScriptServiceHooks();
    GameGlobal.EmptyScript = LoadScriptSystemFromFile(L"Data\\Scripts\\Empty.sal");
    LogMessage(L"CoreGameInit0");
    InstallGameWorldServices();                // the root's World is the game's world from here on
    InstallGameWeatherServices();
    InstallScreenProjection(&GameGlobal.ScreenView);
    CoreProgress();
    CoreProgress();

    BeginStartUpStep(L"sounds and music");
    InitShockWaves();
    CoreProgress();
    LoadSoundTableSounds();                    // every row but music, progress on every 50th

    LogMessage(L"CoreGameInit1");
    LoadMusicList();
    ApplySoundVolumeOptions();
    CoreProgress();
    BeginStartUpStep(L"effects");
    InitBillboardSystem();
    CoreProgress();
    InitGrapplerEffect();
    CoreProgress();
    QEngine->CascadedShadows.Init(QEngine->CascadeLevels);
    InitFlareSystem();
    CoreProgress();

    InitDebrisSystem();
    LoadNullAmbient();
    const float aspect = (float)QEngine->BackBufferWidth / (float)(QEngine->BackBufferHeight > 0 ? QEngine->BackBufferHeight : 1);
    BuildSSAOFrustumCorners(GetSSAORecord(), aspect);
    BuildSSAOOffsets(GetSSAORecord());
    if (RenderDevice* device = GetRenderDevice()) {
        RefreshSceneLightDefaults(&device->Lights);
        InitCubemapCaptureShaders(device);     // one default light when neither list holds one
        if (device->CubemapCapture) {
            device->CubemapCapture->GeometryShader =
                CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderVertexGeometry.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
            device->CubemapCapture->SunShader =
                CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderSuns.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
        }
    }
    CoreProgress();
    LogMessage(L"CoreGameInit2");
    CoreProgress();

    BeginStartUpStep(L"models");
    LoadDomesticAnimalModels();
    LogMessage(L"CoreGameInit21");
    PreloadWildAnimalModels();
    LoadCarriageModel();
    LogMessage(L"CoreGameInit22");
    // The per-run records: weather states, start values, alignment colours, locked lists,
    // tile values, the template lists and their models.
    BeginStartUpStep(L"templates");
    GameGlobal.InitGameRunRecords();
    LogMessage(L"CoreGameInit23");
    LoadGameplayConfigFile();
    CoreProgress();
    wChar path[MAX_PATH];

    LogMessage(L"CoreGameInit3");
    BeginStartUpStep(L"panels");
    FormatString(path, L"%s\\Panels\\Panels.pan", QEngine->DataFolder);
    LoadPanelList(path);
    CoreProgress();

    InitGamePanels();
    GameGlobal.GameStatusText[0] = 0;
    CoreProgress();

    LogMessage(L"CoreGameInit4");
    if (IsPanelVisible(62)) {
        HidePanel(62);
    }
    BeginStartUpStep(L"models");
    InitHumanModels();
    InitPlayerMarkers(&GameGlobal.Player);
    LogMessage(L"CoreGameInit5");
    LogMessage(L"CoreGameInit<<<");
    return 0;
}
