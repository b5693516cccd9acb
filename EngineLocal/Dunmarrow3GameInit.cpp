#include "EngineLocal/Dunmarrow3GameInit.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_String.h"
#include "Engine/QE_MaterialList.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "EngineLocal/QDL2_GameGlobal.h"
#include "EngineLocal/QDL2_GameWeather.h"
#include "Engine/QE_FileIO.h"
#include "Engine/Morvane/Morvane_VariableDefinitions.h"

/*
================
CoreGameInit

The panel set of the GUI. Effect systems, sounds, models and templates come with
their own modules; the marks show in the log how far the start-up came.
================
*/
int CoreGameInit()
{
    LogMessage(L"CoreGameInit>>>");
    LogMessage(L"CoreGameInit0");
    LogMessage(L"CoreGameInit1");
    LogMessage(L"CoreGameInit2");
    LogMessage(L"CoreGameInit3");
    wChar panelList[MAX_PATH];
    FormatString(panelList, L"%s\\Panels\\Panels.pan", QEngine->DataFolder);
    LoadPanelList(panelList);
    InstallGameWeatherServices();
    GameGlobal.InitGameState();
    LogMessage(L"CoreGameInit4");
    LogMessage(L"CoreGameInit5");
    LogMessage(L"CoreGameInit<<<");
    return 0;
}

void ReleaseGame()
{
    LogMessage(L"ReleaseGame>>>");
    ClearAnimatedTextures();                   // the entries belong to materials released with their meshes
    LogMessage(L"ReleaseGame<<<");
}

void DeInitGame()
{
    LogMessage(L"DeInitGame>>>");
    GameGlobal.ReleaseGameState();
    ReleaseGuiStyles();
    LogMessage(L"DeInitGame<<<");
}
