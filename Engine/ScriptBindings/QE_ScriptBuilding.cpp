// The "building" statement (a building's position and footprint, its cut scenes shown or
// hidden) and the "trading" statement (the traders' offer list reloaded from a list named
// in the trading-lists table).

#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "Morvane_CityCoins.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_TradingList.h"

#include <cwchar>

namespace {

enum EBuildingFunction : uint16_t {
    ESCRBU_GetPosition = 11800, ESCRBU_GetSizeX = 11801, ESCRBU_GetSizeY = 11802,
    ESCRBU_ShowBuildingCutScene = 11803, ESCRBU_HideBuildingCutScene = 11804,
};
const uint16_t ETRA_LoadTradingList = 11600;
const uint16_t ESO_GET_TOWN_HALL = 174, ESO_GET_PARENT = 175, ESO_CREATE = 177;

struct BuildingFunction {
    const wChar* Name;
    uint16_t     Id;
};
const BuildingFunction BuildingFunctions[] = {
    { L"GetPosition", ESCRBU_GetPosition }, { L"GetSizeX", ESCRBU_GetSizeX }, { L"GetSizeY", ESCRBU_GetSizeY },
    { L"ShowBuildingCutScene", ESCRBU_ShowBuildingCutScene }, { L"HideBuildingCutScene", ESCRBU_HideBuildingCutScene },
};

}   // namespace

/*
================
CScriptSystem::ProcessScriptBuildingFunction
================
*/
void CScriptSystem::ProcessScriptBuildingFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    for (const BuildingFunction& f : BuildingFunctions) {
        if (wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptBuildingFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::ProcessScriptTradeFunction
================
*/
void CScriptSystem::ProcessScriptTradeFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    if (wcscmp(name, L"LoadTradingList") == 0) {
        command->FunctionId = ETRA_LoadTradingList;
        return;
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptTradeFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Building

The building is the town hall (the first of the city's buildings) or the script's parent;
by id none is found, and "Create" does nothing. The function's operand is slot 1.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Building(ScriptCommand* c, int32_t line)
{
    if (c->SubCode == ESO_CREATE) {
        return line;
    }
    CMVOrvaneProductionBuilding* building = nullptr;
    if (c->SubCode == ESO_GET_TOWN_HALL) {
        const ScriptGameHooks& hooks = GetScriptGameHooks();
        building = hooks.Buildings ? GetFirstCityBuilding(*hooks.Buildings) : nullptr;
    } else if (c->SubCode == ESO_GET_PARENT) {
        QEActor* parent = static_cast<QEActor*>(ScriptParent);
        if (parent && parent->GetActorType() == KIND_PRODUCTION_BUILDING) {
            building = static_cast<CMVOrvaneProductionBuilding*>(parent);
        } else {
            LogMessage(L"Error! ScriptError: GetParent ParentObjectPath is wrong type (%s)", ScriptPath);
        }
    }   // by id ("GetById") no building is ever found
    if (!building) {
        LogMessage(L"Warning! ScriptError: ESC_Building point to NULL Line:%d (%s)", line, ScriptPath);
        return line;
    }
    auto wrong = [&](const wChar* function) {
        LogMessage(L"Error! ScriptError: ESC_Building %s var1 is wrong type (%d) (%s)", function, line, ScriptPath);
    };
    const uint16_t id = c->FunctionId;
    switch (id) {
    case ESCRBU_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], building->Position);
        else wrong(L"ESCRBU_GetPosition");
        break;
    case ESCRBU_GetSizeX:
    case ESCRBU_GetSizeY: {
        const int32_t size = id == ESCRBU_GetSizeX ? building->FootprintX : building->FootprintZ;
        if (c->OperandType[1] == ESVT_INT || c->OperandType[1] == ESVT_FLOAT) WriteInt(c, 1, size);
        else wrong(id == ESCRBU_GetSizeX ? L"ESCRBU_GetSizeX" : L"ESCRBU_GetSizeY");
        break;
    }
    case ESCRBU_ShowBuildingCutScene:
    case ESCRBU_HideBuildingCutScene: {
        const bool show = id == ESCRBU_ShowBuildingCutScene;
        if (c->OperandType[1] != ESVT_INT) {
            wrong(show ? L"ESCRBU_ShowBuildingCutScene" : L"ESCRBU_HideBuildingCutScene");
            break;
        }
        const int32_t index = IntStack.Get_variable(c->OperandIndex[1]);
        if (index < 0 || (uint32_t)index >= building->CutScenes.ElementNum()) {
            break;                               // -1 and an index past the list name no scene
        }
        CMVOrvaneBuildingCutScene* scene = building->CutScenes[(uint32_t)index];
        if (scene) {
            (show ? ShowBuildingCutScene : HideBuildingCutScene)(scene);
        }
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: ESC_Building function not exist %d (%s)", (int)id, ScriptPath);
        break;
    }
    return line;
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Trade

The key name in slot 0 picks a row of the trading-lists table; the game's list is emptied
and read again from that row's file (an unknown key leaves it empty).
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Trade(ScriptCommand* c, int32_t line)
{
    if (c->FunctionId != ETRA_LoadTradingList) {
        LogMessage(L"Error! ScriptError: ESC_Trade function not exist %d (%s)", (int)c->FunctionId, ScriptPath);
        return line;
    }
    const wChar* key = ReadString(c, 0);
    if (!key) {
        LogMessage(L"Error! ScriptError: ESC_Trade ETRA_LoadTradingList var0 is wrong type (%d) (%s)", line, ScriptPath);
        return line;
    }
    LoadTradingList(&TradingList, GetFieldId(TABLE_TRADING_LISTS, key));
    return line;
}
