/*
 * Builds the rules file's path from the engine's data folder, or from the relative folder "Data"
 * while QEngine is null, and has ReadGameplayRulesFile fill the game globals from it.
 */
#include "QDL2_GameplayConfig.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_GameplayRules.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

#include <windows.h>

void LoadGameplayConfigFile()
{
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\DefaultConfig\\Gameplay.cfg", QEngine ? QEngine->DataFolder : L"Data");
    ReadGameplayRulesFile(path, &GameGlobal.Player.Rules, &GameGlobal.GameplayValues, &GameGlobal.GameCalendar.DayLength);
}
