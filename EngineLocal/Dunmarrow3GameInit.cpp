#include "Dunmarrow3GameInit.h"
#include "QE_Log.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_MaterialList.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_GUI_Panel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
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
    // Every panel's one-time set-up, the developer console's time-log view among them.
    InitGamePanels();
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
