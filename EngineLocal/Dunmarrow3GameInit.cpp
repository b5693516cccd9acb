#include "EngineLocal/Dunmarrow3GameInit.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_String.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Engine/QE_SSAO.h"

/*
================
CoreGameInit

The ambient-occlusion kernel and the panel set of the GUI. Other effect systems, sounds, models and templates come with
their own modules; the marks show in the log how far the start-up came.
================
*/
int CoreGameInit()
{
    LogMessage(L"CoreGameInit>>>");
    LogMessage(L"CoreGameInit0");
    const float aspect = (float)QEngine->BackBufferWidth / (float)(QEngine->BackBufferHeight > 0 ? QEngine->BackBufferHeight : 1);
    BuildSSAOFrustumCorners(GetSSAORecord(), aspect);
    BuildSSAOOffsets(GetSSAORecord());
    LogMessage(L"CoreGameInit1");
    LogMessage(L"CoreGameInit2");
    LogMessage(L"CoreGameInit3");
    wChar panelList[MAX_PATH];
    FormatString(panelList, MAX_PATH, L"%s\\Panels\\Panels.pan", QEngine->DataFolder);
    LoadPanelList(panelList);
    LogMessage(L"CoreGameInit4");
    LogMessage(L"CoreGameInit5");
    LogMessage(L"CoreGameInit<<<");
    return 0;
}

void ReleaseGame()
{
    LogMessage(L"ReleaseGame>>>");
    LogMessage(L"ReleaseGame<<<");
}

void DeInitGame()
{
    LogMessage(L"DeInitGame>>>");
    ReleaseGuiStyles();
    LogMessage(L"DeInitGame<<<");
}
