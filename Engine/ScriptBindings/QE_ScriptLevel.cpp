// The "level" statement: a level of the world found by key name or as the global level;
// its key name and position read, the level switched on or off, its own ambient shown or
// hidden.

#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

// Matches a function name to an id when a script is loaded and applies that function to one level
// when the script runs. The run method first picks the level by sub-code, then handles the case of
// no level completely, and only then enters the switch, which relies on a level being there.
// Answers go into the script's variable stacks by the type of slot 1; a type that does not fit is
// logged and nothing is written. Changes to a level go through its own methods, not its fields.
enum ELevelFunction : uint16_t {
    ESCLEV_GetKeyName = 2790, ESCLEV_GetPosition = 2791, ESCLEV_SetEnabled = 2792, ESCLEV_GetEnabled = 2793,
    ESCLEV_SetAmbientEnabled = 2794, ESCLEV_GetPlayerShipInteriorPosition = 2796,
    ESCLEV_GetPlayerShipInteriorRotation = 2797, ESCLEV_ApplyDrydockCameraSettings = 2798,
};
// Sub-codes saying how the command picks its level. With a sub-code other than these the level
// stays null and the error line prints that sub-code.
const uint16_t ESO_GET_BY_KEY_NAME = 172, ESO_CREATE = 177, ESO_GET_GLOBAL = 182;

struct LevelFunction {
    const wChar* Name;
    uint16_t     Id;
};
// A name listed here loads without complaint even if the switch has no action for it: the two
// PlayerShipInterior names are reported only when the command runs.
const LevelFunction LevelFunctions[] = {
    { L"GetKeyName", ESCLEV_GetKeyName }, { L"GetPosition", ESCLEV_GetPosition }, { L"SetEnabled", ESCLEV_SetEnabled },
    { L"GetEnabled", ESCLEV_GetEnabled }, { L"SetAmbientEnabled", ESCLEV_SetAmbientEnabled },
    { L"GetPlayerShipInteriorPosition", ESCLEV_GetPlayerShipInteriorPosition },
    { L"GetPlayerShipInteriorRotation", ESCLEV_GetPlayerShipInteriorRotation },
    { L"ApplyDrydockCameraSettings", ESCLEV_ApplyDrydockCameraSettings },
};

// Null without an engine or without a world; the run method then treats the level as not found.
CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectLevelFunction
================
*/
void CScriptSystem::ProcessScriptObjectLevelFunction(ScriptCommand* command, const wChar* name)
{
    // Set before the search so that an unknown name leaves a marker matching no function. At run
    // time that marker falls to the default case of the switch.
    command->FunctionId = 0xFFFF;
    for (const LevelFunction& f : LevelFunctions) {
        if (wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    // The command being read is taken to be the last one in the list, hence the count less one as
    // its line number.
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectLevelFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Level

The level is the first of that key name (slot 0) or the first global one; "Create" does
nothing. The function's operand is slot 1.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Level(ScriptCommand* c, int32_t line)
{
    const CMorvane_World* world = World();
    const uint16_t id = c->FunctionId;
    CMorvane_Level* level = nullptr;
    // Kept outside the branch because the error line for a level that was not found prints the key
    // that was searched for.
    const wChar* key = L"";
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        key = c->OperandType[0] == ESVT_STR ? ReadString(c, 0) : L"";
        level = world ? world->GetLevelByKeyName(key) : nullptr;
    } else if (c->SubCode == ESO_GET_GLOBAL) {
        level = world ? world->GetGlobalLevel() : nullptr;
        // Asking for the name of a global level that does not exist has an answer, "None". The
        // level is still null afterwards, so the warning below is logged as well.
        if (!level && id == ESCLEV_GetKeyName) {
            if (c->OperandType[1] == ESVT_STR) {
                StringStack.Set_variable(c->OperandIndex[1], L"None");
            } else {
                LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Level ESO_GetGlobal ESCLEV_GetKeyName var1 is wrong type (%d) Func:%d (%s)",
                           line, (int)id, ScriptPath);
            }
        }
    }
    if (!level) {
        // Create ends here in silence, whatever function it carries, since there is no level to
        // act on.
        if (c->SubCode == ESO_CREATE) {
            return line;
        }
        // Having no global level is only a warning, while a key that finds nothing is an error.
        if (c->SubCode == ESO_GET_GLOBAL) {
            LogMessage(L"Warning! UpdateScriptSystemEngine_Level Level GetGlobal point to NULL! (%d) (%s)", line, ScriptPath);
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Level Level GetByKeyName point to NULL! (%s) (%d) (%s)", key,
                       line, ScriptPath);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Level Level point to NULL! (Obj:%d) (%d) (%s)",
                       (int)c->SubCode, line, ScriptPath);
        }
        return line;
    }
    // Shared by the functions below for an operand of the wrong type; it logs and leaves the level
    // and the variables unchanged.
    auto wrong = [&](const wChar* function) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Level %s var1 is wrong type (%d) Func:%d (%s)", function, line,
                   (int)id, ScriptPath);
    };
    uint8_t on = 0;
    switch (id) {
    case ESCLEV_GetKeyName:
        if (c->OperandType[1] == ESVT_STR) StringStack.Set_variable(c->OperandIndex[1], level->GetKeyName());
        else wrong(L"ESCLEV_GetKeyName");
        break;
    case ESCLEV_GetPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) Float3Stack.Set_variable(c->OperandIndex[1], level->Position);
        else wrong(L"ESCLEV_GetPosition");
        break;
    case ESCLEV_SetEnabled:
        // Applied even when unchanged, with the level's OnEnabled or OnDisabled script.
        if (ReadBool(c, 1, &on)) level->SetLevelEnabled(on != 0, true, false);
        else wrong(L"ESCLEV_SetEnabled A");
        break;
    case ESCLEV_GetEnabled:
        // The answer fits an int or a bool variable and is written as 1 or 0 to either.
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], level->Enabled ? 1 : 0);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], level->Enabled ? 1 : 0);
        else wrong(L"ESCLEV_GetEnabled A");
        break;
    case ESCLEV_SetAmbientEnabled:
        if (ReadBool(c, 1, &on)) level->SetAmbientEnabled(on != 0);
        else wrong(L"ESCLEV_SetAmbientEnabled A");
        break;
    case ESCLEV_ApplyDrydockCameraSettings:
        // Accepted without effect; without this case the command would be logged as unrecognized.
        break;
    default:
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Level function unrecognized (%s) %d", ScriptPath, (int)id);
        break;
    }
    return line;
}
