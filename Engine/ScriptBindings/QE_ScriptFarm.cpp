// The "farm" statement: a script grants the city new crops for its fields, new seedlings
// for its orchards and new animal kinds for its pens, and asks whether one is granted. The
// crops and seedlings are the city's own lists (the research tree fills the same ones);
// the pens' animals belong to the game program and are reached through the game hooks.

#include "QE_ScriptSystem.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityRecords.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

const int32_t FARM_RESOURCE_TABLE = 34;

struct FarmFunction {
    const wChar* Name;
    uint16_t     Id;
};

const FarmFunction FarmFunctions[] = {
    { L"AddFieldSeed", EFAF_AddFieldSeed },         { L"AddOrchardSeedling", EFAF_AddOrchardSeedling },
    { L"AddRanchAnimal", EFAF_AddRanchAnimal },     { L"IsAddedFieldSeed", EFAF_IsAddedFieldSeed },
    { L"IsAddedOrchardSeedling", EFAF_IsAddedOrchardSeedling }, { L"IsAddedRanchAnimal", EFAF_IsAddedRanchAnimal },
};

const wChar* FarmFunctionName(uint16_t id)
{
    for (const FarmFunction& f : FarmFunctions) {
        if (f.Id == id) {
            return f.Name;
        }
    }
    return nullptr;
}

bool Holds(const CContainer<int32_t>& list, int32_t row)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (*list[i] == row) {
            return true;
        }
    }
    return false;
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptFarmFunction

The farm statement's function name to its id; an unknown name keeps 0xFFFF, which the
executor reports when the statement runs.
================
*/
void CScriptSystem::ProcessScriptFarmFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    for (const FarmFunction& f : FarmFunctions) {
        if (wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptFarmFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Farm

Operands run from slot 0: the resource's key name (or the animal's name), then, for the
questions, the int that takes the answer. Outside a city the lists do not exist: a grant
does nothing and a question answers 0.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Farm(ScriptCommand* c, int32_t line)
{
    const uint16_t id = c->FunctionId;
    ScriptGameHooks& hooks = GetScriptGameHooks();
    CMVOrvanePlayer* player = hooks.CityPlayer;
    auto wrong = [&](int slot) {
        LogMessage(L"Error! ScriptError: ESC_Farm EFAF_%s var%d is wrong type (%d) (%s)", FarmFunctionName(id), slot, line,
                   ScriptPath);
    };
    const wChar* name = c->OperandType[0] == ESVT_STR ? ReadString(c, 0) : nullptr;
    if (FarmFunctionName(id) == nullptr) {
        LogMessage(L"Error! ScriptError: ESC_Farm function not exist %d (%s)", (int32_t)id, ScriptPath);
        return line;
    }
    if (!name) {
        wrong(0);
        return line;
    }
    switch (id) {
    case EFAF_AddFieldSeed:
    case EFAF_AddOrchardSeedling: {
        const int32_t row = GetFieldId(FARM_RESOURCE_TABLE, name);   // a miss is logged by the look-up
        if (row >= 0 && player) {
            (id == EFAF_AddFieldSeed ? UnlockSeed : UnlockSeedling)(player, row);
        }
        break;
    }
    case EFAF_AddRanchAnimal:
        if (hooks.AddRanchAnimal) {
            hooks.AddRanchAnimal(name);
        }
        break;
    case EFAF_IsAddedFieldSeed:
    case EFAF_IsAddedOrchardSeedling:
    case EFAF_IsAddedRanchAnimal: {
        int32_t added = 0;
        if (id == EFAF_IsAddedRanchAnimal) {
            added = hooks.HasRanchAnimal && hooks.HasRanchAnimal(name) ? 1 : 0;
        } else {
            const int32_t row = GetFieldId(FARM_RESOURCE_TABLE, name);
            if (row >= 0 && player) {
                added = Holds(id == EFAF_IsAddedFieldSeed ? player->UnlockedSeeds : player->UnlockedSeedlings, row) ? 1 : 0;
            }
        }
        if (c->OperandType[1] != ESVT_INT) {
            wrong(1);
            break;
        }
        WriteInt(c, 1, added);
        break;
    }
    default:
        break;
    }
    return line;
}
