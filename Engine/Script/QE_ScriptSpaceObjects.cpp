// Object statements of the space setting that the engine still carries: "sector" asks
// about the current sector (which nothing in the town fills, so its answers are empty and
// zero), "planet" finds no planet and answers only whether one exists; "encounter",
// "objective", "loot" and "station" are read in full and do nothing when run.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Turns the function names of object statements into numeric ids and runs the sector and planet
// statements by those ids. Each ProcessScriptObject function hands its own table to Lookup, which
// writes FunctionId into the command or logs an unknown name. This has to come first, because the
// UpdateScriptSystemEngine methods choose their action by FunctionId and never look at the name.
// Sector answers come from one shared record and go into the script's variable stacks. Both
// methods return the line they were given, so the run goes on with the next statement.
struct ClassFunction {
    const wChar* Name;
    uint16_t     Id;
};

// These are the functions that UpdateScriptSystemEngine_Sector answers. Ids written as bare
// numbers in the table below are found when the name is looked up, but reach that method's default
// case when run.
enum ESectorFunction : uint16_t {
    ESCSEC_GetKeyName = 10600, ESCSEC_GetTier = 10603, ESCSEC_GetIsInterior = 10614, ESCSEC_IsPointInExcludeArea = 10615,
    ESCSEC_IsPointInBossArea = 10617,
};
const ClassFunction SectorFunctions[] = {
    { L"GetKeyName", ESCSEC_GetKeyName }, { L"GetMajorFaction", 10601 }, { L"GetFactionWeight", 10602 },
    { L"GetTier", ESCSEC_GetTier }, { L"GetSystemKeyName", 10604 }, { L"GetTotalAnomalies", 10605 },
    { L"GetCollectedAnomalies", 10606 }, { L"GetRemainingAnomalies", 10607 }, { L"GetTotalDerelicts", 10608 },
    { L"GetCollectedDerelicts", 10609 }, { L"GetRemainingDerelicts", 10610 }, { L"GetTotalBlueprints", 10611 },
    { L"GetCollectedBlueprints", 10612 }, { L"GetRemainingBlueprints", 10613 }, { L"GetIsInterior", ESCSEC_GetIsInterior },
    { L"IsPointInExcludeArea", ESCSEC_IsPointInExcludeArea }, { L"IsSectorEnabled", 10616 },
    { L"IsPointInBossArea", ESCSEC_IsPointInBossArea },
};
const ClassFunction EncounterFunctions[] = {
    { L"GetObjectName", 1240 }, { L"SetObjectName", 1241 }, { L"GetObjectSort", 1242 }, { L"SetObjectSort", 1243 },
    { L"GetEncounterType", 1244 }, { L"SetEncounterType", 1245 }, { L"GetEncounterId", 1246 }, { L"SetEncounterId", 1247 },
    { L"Delete", 1248 }, { L"Exist", 1249 },
};
// UpdateScriptSystemEngine_Planet tests for this id, and the table entry uses the same constant so
// that lookup and run cannot drift apart.
const uint16_t ESFPL_Exist = 2713;
const ClassFunction PlanetFunctions[] = {
    { L"GetPosition", 2700 }, { L"GetRadius", 2701 }, { L"SetPosition", 2702 }, { L"GetHailed", 2703 },
    { L"SetHailed", 2704 }, { L"GetRotation", 2705 }, { L"SetRotation", 2706 }, { L"GetCondition", 2707 },
    { L"SetCondition", 2708 }, { L"GetEnabled", 2709 }, { L"SetEnabled", 2710 }, { L"GetFaction", 2711 },
    { L"Delete", 2712 }, { L"Exist", ESFPL_Exist }, { L"GetPlanetDangerDistance", 2714 }, { L"IsAsemblyLoaded", 2715 },
    { L"GetName", 2716 }, { L"SetFaction", 2717 }, { L"SetDockEnabled", 2718 }, { L"GetDockEnabled", 2719 },
};
const ClassFunction ObjectiveFunctions[] = {
    { L"DeleteObjective", 1130 }, { L"SetTextKeyName", 1131 }, { L"GetTextKeyName", 1132 }, { L"SetParentKeyName", 1133 },
    { L"GetParentKeyName", 1134 }, { L"SetEnabled", 1135 }, { L"GetEnabled", 1136 }, { L"SetTriggerKeyName", 1137 },
    { L"GetTriggerKeyName", 1138 }, { L"Exist", 1139 }, { L"SetObjectivesSort", 1140 },
};
const ClassFunction LootDropFunctions[] = {
    { L"AddLoot", 1900 }, { L"AddCredits", 1901 }, { L"CreateScript", 1902 },
};
// Shared actor names are asked before this table, so an id coming from FindSharedActorFunction
// would win over an entry of the same name, such as GetPosition.
const ClassFunction StationFunctions[] = {
    { L"GetObjectVar", 2290 }, { L"Delete", 2501 }, { L"GetName", 2502 }, { L"GetPosition", 2503 },
    { L"SetPosition", 2504 }, { L"GetHailed", 2505 }, { L"SetHailed", 2506 }, { L"GetDirection", 2507 },
    { L"GetRotation", 2508 }, { L"SetRotation", 2509 }, { L"GetRadius", 2510 }, { L"GetCondition", 2511 },
    { L"SetCondition", 2512 }, { L"GetEnabled", 2513 }, { L"SetEnabled", 2514 }, { L"GetFaction", 2515 },
    { L"SetFaction", 2516 }, { L"GetFriendFoe", 2517 }, { L"SetFriendFoe", 2518 }, { L"SetDockEnabled", 2519 },
    { L"GetDockEnabled", 2520 }, { L"SetEnterRadius", 2521 }, { L"GetEnterRadius", 2522 }, { L"SetExitRadius", 2523 },
    { L"GetExitRadius", 2524 }, { L"CreateScript", 2525 }, { L"ReleaseScript", 2526 }, { L"CallEvent", 2527 },
    { L"GetGlobalPositionFromLocalPosition", 2528 }, { L"GetLocalPositionFromGlobalPosition", 2529 }, { L"GetModel", 2530 },
    { L"Exist", 2531 }, { L"GetDockingPointNo", 2532 }, { L"GetDockingPointPosition", 2533 },
    { L"GetDockingPointRotation", 2534 }, { L"GetStationPathNo", 2535 }, { L"GetStationPathKeyName", 2536 },
    { L"GetStationSort", 2537 },
};

// The id of the name in the table, the shared actor names first where the class has them;
// else 0xFFFF and the table's line.
template <size_t N>
void Lookup(CScriptSystem* script, ScriptCommand* command, const wChar* name, const ClassFunction (&table)[N], bool actorFirst,
            const wChar* wrong)
{
    // 0xFFFF marks a name that was not found, so no table may use it as an id. A class without
    // shared names gets the mark directly and goes on to its table.
    command->FunctionId = actorFirst ? FindSharedActorFunction(name) : 0xFFFF;
    if (command->FunctionId != 0xFFFF) {
        return;
    }
    for (const ClassFunction& f : table) {
        // The match is exact and case-sensitive: getname does not find GetName. wcscmp must not be
        // given null, so a null name matches nothing and ends in the message below as an empty
        // text.
        if (name && wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    // The line is the index of the last command in the list, counted from 0: with five commands it
    // is 4. The cast comes before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number. The text in wrong must take a string, a number and a string, in this order.
    LogMessage(wrong, name ? name : L"", (int32_t)script->Commands.ElementNum() - 1, script->ScriptPath);
}

}   // namespace

// Answers "not found" for every name, so classes that ask here first go on to their own table.
uint16_t FindSharedActorFunction(const wChar*) { return 0xFFFF; }

ScriptCurrentSector& GetScriptCurrentSector()
{
    // Created on the first call and shared from then on. Callers get a reference to the one
    // record, so a change made through it shows in later sector answers.
    static ScriptCurrentSector sector;
    return sector;
}

void ProcessScriptObjectSectorFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, SectorFunctions, false, L"Error! ScriptError: wrong ProcessScriptObjectSectorFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectEncounterFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, EncounterFunctions, false,
           L"Error! ScriptError: wrong ProcessScriptObjectEncounterFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectPlanetsFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, PlanetFunctions, true, L"Error! ScriptError: wrong ProcessScriptObjectPlanetsFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectObjectiveFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, ObjectiveFunctions, false,
           L"Error! ScriptError:ProcessScriptObjectObjectiveFunction  wrong Function <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectLootDropFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, LootDropFunctions, false,
           L"Error! ScriptError: wrong ProcessScriptObjectLootDropFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectStationFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    Lookup(script, command, name, StationFunctions, true, L"Error! ScriptError: wrong ProcessScriptObjectStationFunction <%s> in line %d in script <%s>!");
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Sector

Operands from slot 1; the answers come from the current-sector record.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Sector(ScriptCommand* c, int32_t line)
{
    const ScriptCurrentSector& sector = GetScriptCurrentSector();
    const int id = (int)c->FunctionId;
    auto wrong = [&](const wChar* function, int slot) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector %s var%d is wrong type (%d) Func:%d (%s)", function, slot, line,
                   id, ScriptPath);
    };
    switch (c->FunctionId) {
    case ESCSEC_GetKeyName:
        // OperandIndex is a position in the stack of the operand's own type, so the type is
        // checked before the write; the same index in another stack would be a different variable.
        // On a mismatch nothing is written and the run goes on.
        if (c->OperandType[1] == ESVT_STR) StringStack.Set_variable(c->OperandIndex[1], sector.KeyName);
        else wrong(L"ESCSEC_GetKeyName", 1);
        break;
    case ESCSEC_GetTier:
    case ESCSEC_GetIsInterior:
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], c->FunctionId == ESCSEC_GetTier ? sector.Tier : sector.Interior);
        } else {
            wrong(c->FunctionId == ESCSEC_GetTier ? L"ESCSEC_GetTier" : L"ESCSEC_GetIsInterior", 1);
        }
        break;
    case ESCSEC_IsPointInExcludeArea:
    case ESCSEC_IsPointInBossArea: {
        const wChar* function = c->FunctionId == ESCSEC_IsPointInExcludeArea ? L"ESCSEC_IsPointInExcludeArea" : L"ESCSEC_IsPointInBossArea";
        qeFloat3 point;
        // The point is read only to report a bad operand. Its value does not enter the answer,
        // which is 0 for both areas and is written even when this read failed.
        if (!ReadFloat3(c, 1, &point)) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector %s var1 wrong type or not init (%d) (%s)", function, line,
                       ScriptPath);
        }
        if (c->OperandType[2] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[2], 0);
        else wrong(function, 2);
        break;
    }
    default:
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector function unrecognized (%s) %d", ScriptPath, id);
        break;
    }
    return line;
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Planet

There are no planets: "Exist" answers no, every other function reports the missing planet.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Planet(ScriptCommand* c, int32_t line)
{
    const uint16_t ESO_GET_BY_KEY_NAME = 172;
    // Operand 0 is read as a key only in the by-key form; otherwise key stays null and the message
    // without key and function is used.
    const wChar* key = c->SubCode == ESO_GET_BY_KEY_NAME ? ReadString(c, 0) : nullptr;
    // Handled before the messages, so a script can ask whether a planet exists without an error
    // being logged. The answer goes to the int or bool stack, whichever fits the operand; another
    // type gets no answer.
    if (c->FunctionId == ESFPL_Exist) {
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], 0);
        } else if (c->OperandType[1] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[1], 0);
        }
        return line;
    }
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        // A null key is replaced by an empty text, because the %s in the format needs a valid
        // string.
        LogMessage(L"Error! ScriptError: ESO_GetByKeyName Planets point to NULL! (%s)(%s) (Func:%d)", key ? key : L"", ScriptPath,
                   (int)c->FunctionId);
    } else {
        LogMessage(L"Error! ScriptError: Planets point to NULL!");
    }
    return line;
}
