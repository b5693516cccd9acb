#include "EngineLocal/Dunmarrow3GameInit.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_String.h"
#include "Engine/QE_MaterialList.h"
#include "Engine/GUI/QE_GUI_Profiler.h"
#include "Engine/GUI/QE_GUI_TextOverlay.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "EngineLocal/QDL2_GameWeather.h"
#include "EngineLocal/QDL2_GameWorld.h"
#include "Engine/QE_FileIO.h"
#include "Engine/Morvane/Morvane_VariableDefinitions.h"
#include "Engine/GUI/QE_GUI_Init.h"
#include "Engine/QE_Sound.h"
#include "EngineLocal/Dunmarrow3Sound.h"
#include "Engine/QE_SSAO.h"
#include "EngineLocal/QDL2_RenderPeriphery.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_RenderStates.h"
#include "Engine/QE_ShaderList.h"
#include "Engine/QE_VertexList.h"

/*
================
CoreGameInit

The sounds of the sound table with the option volumes, the ambient-occlusion kernel and
the panel set of the GUI. Other effect systems, models and templates come with their own
modules; the marks show in the log how far the start-up came.
================
*/
int CoreGameInit()
{
    LogMessage(L"CoreGameInit>>>");
    LogMessage(L"CoreGameInit0");
    LoadSoundTableSounds();
    const float aspect = (float)QEngine->BackBufferWidth / (float)(QEngine->BackBufferHeight > 0 ? QEngine->BackBufferHeight : 1);
    BuildSSAOFrustumCorners(GetSSAORecord(), aspect);
    BuildSSAOOffsets(GetSSAORecord());
    LogMessage(L"CoreGameInit1");
    ApplySoundVolumeOptions();
    // The frame light set gets its default sun, and the environment capture its shaders.
    if (RenderDevice* device = GetRenderDevice()) {
        InitCubemapCaptureShaders(device);
        if (device->CubemapCapture) {
            device->CubemapCapture->GeometryShader =
                CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderVertexGeometry.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
            device->CubemapCapture->SunShader =
                CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderSuns.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
        }
    }
    LogMessage(L"CoreGameInit2");
    LogMessage(L"CoreGameInit3");
    wChar panelList[MAX_PATH];
    FormatString(panelList, L"%s\\Panels\\Panels.pan", QEngine->DataFolder);
    LoadPanelList(panelList);
    // The timeline's pool of bars, for the developer console's time-log view.
    InitProfilerPanel();
    InstallGameWeatherServices();
    InstallGameWorldServices();
    // The game state: weather states, start values, alignment colours, locked lists, tile values.
    GameGlobal.InitGameState();
    InitRenderPeripheryGame();
    LogMessage(L"CoreGameInit4");
    LogMessage(L"CoreGameInit5");
    LogMessage(L"CoreGameInit<<<");
    return 0;
}
