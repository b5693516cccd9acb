#include "QDL2_EngineInit.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_String.h"
#include "Engine/QE_DataLoad.h"

bool EngineInitialised = false;

void EnginePreInit()
{
    LogMessage(L"EnginePreInit>>>");
    QEngine->WindowHandle = nullptr;
    DWORD length = GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    if (length == 0 || length >= 256) {
        QEngine->WorkingDirectory[0] = 0;
    }
    copywchar(L"Data", 32, QEngine->DataFolder);
    LogMessage(L"EnginePreInit<<<");
}

/*
================
EngineInit

The device, sound unit, shaders, meshes, fonts and cursors come with their own
modules; until then the engine is only marked as initialised.
================
*/
void EngineInit(HWND, bool)
{
    LogMessage(L"EngineInit>>>");
    LoadBaseData();
    EngineInitialised = true;
    LogMessage(L"EngineInit<<<");
}

void ReleaseEngineResources()
{
    if (!EngineInitialised) {
        return;
    }
    QEngine->EngineObjects.DeleteAllPointers();
    EngineInitialised = false;
}
