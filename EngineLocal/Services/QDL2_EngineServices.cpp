/*
 * Joins the data load, the render device and the settings code to functions of higher layers by
 * writing function pointers into their three service tables, then runs five installers. Nothing
 * reached through the tables runs during the assignments, so their order among themselves is free.
 */
#include "QDL2_EngineServices.h"
#include "QE_DataLoad.h"
#include "QE_ApplySettings.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_MeshDraw.h"
#include "QE_CubeCapture.h"
#include "QE_PostEffectShaders.h"
#include "QE_PostEffect.h"
#include "Morvane_VariableDefinitions.h"
#include "QE_ScriptSystem.h"
#include "Morvane_Terrain.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Sun.h"

// The device lets go of the cube capture's items and target when it is destroyed.
static void ReleaseDeviceCubeCapture(CubeCapture* capture)
{
    // The item list is emptied while the capture still has its target, and only then is the target
    // dropped.
    capture->ClearItems();
    capture->SetTarget(nullptr);
}

void InstallEngineServices()
{
    DataLoadServicesTable.AddFolderData = AddFolderVariableDefinitions;
    RenderDeviceServicesTable.MeshList = GetStaticMeshList;
    RenderDeviceServicesTable.ResetMeshCounters = ResetStaticMeshCounters;
    RenderDeviceServicesTable.Capture = GetCubeCapture;
    // The device hands its capture to this adapter, so it needs no knowledge of items or targets.
    RenderDeviceServicesTable.ReleaseCapture = ReleaseDeviceCubeCapture;
    RenderDeviceServicesTable.ForgetMeshDrawBindings = ForgetMeshDrawBindings;
    ApplySettingsServicesTable.ReadPostEffectOptions = ReadPostEffectOptions;
    ApplySettingsServicesTable.RefreshFogShadowShader = RefreshFogShadowShader;
    InstallScriptCoreServices();
    InstallMeshDrawViewMode();
    InstallTerrainMeshDrawPass();
    InstallCityPlazaDrawPass();
    InstallAmbientSunServices();
}
