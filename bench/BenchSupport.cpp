/*
 * Sets up what a benchmark needs before it measures, and reduces its timings to one figure.
 * MakeBenchDevice fills the global QEngine first, then makes the window and the device, and last
 * loads the shared resources. UseSampleMapNames only fills the global TerrainNames, so it is
 * called before the terrain is created.
 */
#include "QDL2_EngineServices.h"
#include "BenchSupport.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetDraw.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <windows.h>

#include <algorithm>

// The steady clock never runs backwards, so a change of the system time cannot spoil a
// measurement.
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's values keep their order. For 4, 1, 3, 2 the middle pair
// after sorting is 2 and 3, which gives 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]));
}

bool MakeBenchDevice(const wchar_t* className, const wchar_t* title, int width, int height)
{
    QEngine = new QE_EngineGlobalClass();
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->DisplayWidth = QEngine->BackBufferWidth = width;
    QEngine->DisplayHeight = QEngine->BackBufferHeight = height;
    // Integer halves: 640 x 480 gives 320 x 240, and an odd size is rounded down.
    QEngine->AOTargetWidth = width / 2;
    QEngine->AOTargetHeight = height / 2;
    QEngine->Windowed = 1;
    QEngine->ProcessorThreadCount = 4;
    InstallEngineServices();                   // the lower layers reach the higher ones as in the game
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // CreateWindowW finds the class by its name, so the class is registered first.
    RegisterClassW(&windowClass);
    QEngine->WindowHandle = CreateWindowW(className, title, WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                          nullptr, windowClass.hInstance, nullptr);
    InitRenderDevice();
    CheckGraphiscAdapter();
    CreateDirectX(GetRenderDevice());
    // Success is judged by the device pointer, and the loading below is not reached without it.
    if (!GetRenderDevice()->Device) {
        return false;
    }
    FillGlobalShaderMacros(2640.0f, (float)width, (float)height);
    InitTextureManager();
    LoadErrorShader();
    InitRenderTargetTextures();
    return true;
}

void UseSampleMapNames()
{
    TerrainNames.Clear();
    // The paths are relative, so the program has to run from the folder that holds Data.
    FormatString(TerrainNames.Terrain, TERRAIN_NAME, L"Data\\Maps\\Thornmere\\Terrain.asb");
    FormatString(TerrainNames.TerrainMask, TERRAIN_NAME, L"Data\\Maps\\Thornmere\\TerrainMask.asb");
    FormatString(TerrainNames.DataMap, TERRAIN_NAME, L"Data\\Maps\\Thornmere\\MapData.mpd");
    FormatString(TerrainNames.LookupTexture0, TERRAIN_NAME, L"Data\\Maps\\Thornmere\\LookupTexture0.dds");
    FormatString(TerrainNames.LookupTexture1, TERRAIN_NAME, L"Data\\Maps\\Thornmere\\LookupTexture1.dds");
}
