// The "panel" and "colorInterface" statements. The panel names are those of the script
// language's station, bar, dock, title-card, dialog, HUD-message, star-chart and credits
// panels; of them only the station-exit click flag acts in this game. The colour-interface
// functions are read in full and do nothing.

#include "QE_ScriptSystem.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

const uint16_t ESP_NoUseClickOnStationExit = 10123;

struct PanelFunction {
    const wChar* Name;
    uint16_t     Id;
};
const PanelFunction PanelFunctions[] = {
    { L"OpenStationPanel", 10100 },   { L"CloseStationPanel", 10101 },     { L"ShowStationPanel", 10102 },
    { L"HideStationPanel", 10103 },   { L"AddToStationPanel", 10104 },     { L"OpenBarPanel", 10105 },
    { L"HideBarPanel", 10106 },       { L"OpenDockPanel", 10107 },         { L"HideDockPanel", 10108 },
    { L"ShowTitleCard", 10109 },      { L"HideTitleCard", 10110 },         { L"OpenBranchDialog", 10111 },
    { L"CloseBranchDialog", 10112 },  { L"OpenQuestInfoPanel", 10113 },    { L"CloseQuestInfoPanel", 10114 },
    { L"AddHUDWarning", 10115 },      { L"AddHUDBossIntroMessage", 10116 }, { L"AddHUDBossOutroMessage", 10117 },
    { L"OpenPlayerDeathPanel", 10118 }, { L"HidePlayerDeathPanel", 10119 }, { L"StarchartPressJump", 10120 },
    { L"StarchartClickOnSector", 10121 }, { L"OpenHalveryTradePanel", 10122 },
    { L"NoUseClickOnStationExit", ESP_NoUseClickOnStationExit }, { L"OpenCreditsPanel", 10124 },
    { L"HideCreditsPanel", 10125 },
};
const PanelFunction ColorInterfaceFunctions[] = {
    { L"SetSingleColor", 3090 }, { L"SetRowColor", 3091 }, { L"SetColumnColor", 3092 }, { L"SetColor", 3093 },
};

template <size_t N>
uint16_t FindFunction(const PanelFunction (&table)[N], const wChar* name)
{
    for (const PanelFunction& f : table) {
        if (name && wcscmp(f.Name, name) == 0) {
            return f.Id;
        }
    }
    return 0xFFFF;
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectPanelFunction
================
*/
void CScriptSystem::ProcessScriptObjectPanelFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = FindFunction(PanelFunctions, name);
    if (command->FunctionId == 0xFFFF) {
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectPanelFunction <%s> in line %d in script <%s>!", name ? name : L"",
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::ProcessScriptObjectColorInterface
================
*/
void CScriptSystem::ProcessScriptObjectColorInterface(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = FindFunction(ColorInterfaceFunctions, name);
    if (command->FunctionId == 0xFFFF) {
        LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectColorInterface <%s> in line %d in script <%s>!", name ? name : L"",
                   (int32_t)Commands.ElementNum() - 1, ScriptPath);
    }
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Panel

Operands from slot 1. Only the station-exit click flag is set (slot 1 an int); every
other panel function runs without effect.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Panel(ScriptCommand* c, int32_t line, bool)
{
    if (c->FunctionId != ESP_NoUseClickOnStationExit) {
        return line;
    }
    if (c->OperandType[1] != ESVT_INT) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Panel ESP_NoUseClickOnStationExit var1 is wrong type (%d) (%s)", line,
                   ScriptPath);
        return line;
    }
    if (uint8_t* flag = GetScriptGameHooks().StationExitClicked) {
        *flag = IntStack.Get_variable(c->OperandIndex[1]) != 0 ? 1 : 0;
    }
    return line;
}
