// Object statements of the space setting that the engine still carries: "sector" asks
// about the current sector (which nothing in the town fills, so its answers are empty and
// zero), "planet" finds no planet and answers only whether one exists; "encounter",
// "objective", "loot", "station", "anomaly", "drone" and "props" are read in full and do
// nothing when run.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Only the functions that UpdateScriptSystemEngine_Sector carries out have a constant. The
// remaining sector ids stand as bare numbers in the table, since no code here branches on them. A
// function that gets a case in that switch needs its constant used in the table row too, so that
// both sides agree.
enum ESectorFunction : uint16_t {
    ESCSEC_GetKeyName = 10600, ESCSEC_GetTier = 10603, ESCSEC_GetIsInterior = 10614, ESCSEC_IsPointInExcludeArea = 10615,
    ESCSEC_IsPointInBossArea = 10617,
};
// Being listed here means that a name can be read, not that it does something. "GetMajorFaction"
// resolves to 10601 without a message, but when run it reaches the default case of the sector
// switch and is logged as unrecognized.
const KeywordCode SectorFunctions[] = {
    { L"GetKeyName", ESCSEC_GetKeyName }, { L"GetMajorFaction", 10601 }, { L"GetFactionWeight", 10602 },
    { L"GetTier", ESCSEC_GetTier }, { L"GetSystemKeyName", 10604 }, { L"GetTotalAnomalies", 10605 },
    { L"GetCollectedAnomalies", 10606 }, { L"GetRemainingAnomalies", 10607 }, { L"GetTotalDerelicts", 10608 },
    { L"GetCollectedDerelicts", 10609 }, { L"GetRemainingDerelicts", 10610 }, { L"GetTotalBlueprints", 10611 },
    { L"GetCollectedBlueprints", 10612 }, { L"GetRemainingBlueprints", 10613 }, { L"GetIsInterior", ESCSEC_GetIsInterior },
    { L"IsPointInExcludeArea", ESCSEC_IsPointInExcludeArea }, { L"IsSectorEnabled", 10616 },
    { L"IsPointInBossArea", ESCSEC_IsPointInBossArea },
};
// Ids belong to a class, not to a name: "GetObjectSort" is 1242 here and 1290 in the table for
// script objects. A name must therefore be looked up in the table of its own class.
const KeywordCode EncounterFunctions[] = {
    { L"GetObjectName", 1240 }, { L"SetObjectName", 1241 }, { L"GetObjectSort", 1242 }, { L"SetObjectSort", 1243 },
    { L"GetEncounterType", 1244 }, { L"SetEncounterType", 1245 }, { L"GetEncounterId", 1246 }, { L"SetEncounterId", 1247 },
    { L"Delete", 1248 }, { L"Exist", 1249 },
};
// The one planet id with a constant, because UpdateScriptSystemEngine_Planets tells it apart from
// the rest; the table row below uses the same constant.
const uint16_t ESFPL_Exist = 2713;
// These rows are consulted only after the actor names have failed, so a name found there gets the
// actor id instead of the one written here.
const KeywordCode PlanetFunctions[] = {
    { L"GetPosition", 2700 }, { L"GetRadius", 2701 }, { L"SetPosition", 2702 }, { L"GetHailed", 2703 },
    { L"SetHailed", 2704 }, { L"GetRotation", 2705 }, { L"SetRotation", 2706 }, { L"GetCondition", 2707 },
    { L"SetCondition", 2708 }, { L"GetEnabled", 2709 }, { L"SetEnabled", 2710 }, { L"GetFaction", 2711 },
    { L"Delete", 2712 }, { L"Exist", ESFPL_Exist }, { L"GetPlanetDangerDistance", 2714 }, { L"IsAsemblyLoaded", 2715 },
    { L"GetName", 2716 }, { L"SetFaction", 2717 }, { L"SetDockEnabled", 2718 }, { L"GetDockEnabled", 2719 },
};
// Deleting is spelled "DeleteObjective" in this class. A plain "Delete", which several other
// tables accept, has no row here and is reported as wrong.
const KeywordCode ObjectiveFunctions[] = {
    { L"DeleteObjective", 1130 }, { L"SetTextKeyName", 1131 }, { L"GetTextKeyName", 1132 }, { L"SetParentKeyName", 1133 },
    { L"GetParentKeyName", 1134 }, { L"SetEnabled", 1135 }, { L"GetEnabled", 1136 }, { L"SetTriggerKeyName", 1137 },
    { L"GetTriggerKeyName", 1138 }, { L"Exist", 1139 }, { L"SetObjectivesSort", 1140 },
};
const KeywordCode LootDropFunctions[] = {
    { L"AddLoot", 1900 }, { L"AddCredits", 1901 }, { L"CreateScript", 1902 },
};
// The ids cannot be worked out from a row's position: the first row is 2290, and the others run
// from 2501 to 2537.
const KeywordCode StationFunctions[] = {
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

// 1729 has no name: the ids go from 1728 straight to 1730. Keep the gap when adding rows, since
// closing it would change the id of "SetPulseTimeMax".
const KeywordCode AnomalyFunctions[] = {
    { L"GetPosition", 1700 }, { L"SetPosition", 1701 }, { L"GetRotation", 1702 }, { L"SetRotation", 1703 },
    { L"GetCondition", 1704 }, { L"SetCondition", 1705 }, { L"GetEnabled", 1706 }, { L"SetEnabled", 1707 },
    { L"SoftDisable", 1708 }, { L"SetEnabledEx", 1709 }, { L"GetRadius", 1710 }, { L"SetRadius", 1711 },
    { L"GetParticle", 1712 }, { L"GetMesh", 1713 }, { L"CreatePreScript", 1714 }, { L"ReleasePreScript", 1715 },
    { L"GetPermanent", 1716 }, { L"SetPermanent", 1717 }, { L"GetScaned", 1718 }, { L"SetScaned", 1719 },
    { L"Exist", 1720 }, { L"CallEvent", 1721 }, { L"CreateScript", 1722 }, { L"ReleaseScript", 1723 },
    { L"Delete", 1724 }, { L"SetMissionTask", 1725 }, { L"GetSort", 1726 }, { L"GetKeyName", 1727 },
    { L"WasScannedByPlayer", 1728 }, { L"SetPulseTimeMax", 1730 },
};
// "GetAssembly" has the id 357 here and in PropsFunctions, outside the run of 11140 to 11203 that
// the other rows use. Code that handles 357 cannot tell from the id alone which of the two classes
// it came from.
const KeywordCode NPCDroneFunctions[] = {
    { L"GetAssembly", 357 }, { L"GetAngularVel", 11140 }, { L"GetDirection", 11141 }, { L"GetEnabled", 11142 },
    { L"GetIsDestroyedByPlayer", 11143 }, { L"GetGlobalPosFromLocal", 11144 }, { L"GetLocalPosFromGlobal", 11145 },
    { L"GetMesh", 11146 }, { L"GetName", 11147 }, { L"GetPosition", 11148 }, { L"GetRadius", 11149 },
    { L"GetRightDirection", 11150 }, { L"GetRotation", 11151 }, { L"GetUpDirection", 11152 },
    { L"GetVisible", 11153 }, { L"SetAngularVel", 11154 }, { L"SetEnabled", 11155 }, { L"SetName", 11156 },
    { L"SetPosition", 11157 }, { L"SetRotation", 11158 }, { L"SetVisible", 11159 }, { L"CallEvent", 11160 },
    { L"Delete", 11161 }, { L"Destroy", 11162 }, { L"Exist", 11163 }, { L"RotateToPoint", 11164 },
    { L"GetModel", 11165 }, { L"SetModel", 11166 }, { L"CreateScript", 11167 }, { L"ReleaseScript", 11168 },
    { L"GetCanShot", 11169 }, { L"SetCanShot", 11170 }, { L"GetDroneMode", 11171 }, { L"SetDroneMode", 11172 },
    { L"GetDroneSubMode", 11173 }, { L"SetDroneSubMode", 11174 }, { L"GetDroneLookSort", 11175 },
    { L"SetDroneLookSort", 11176 }, { L"SetPatrolPath", 11177 }, { L"GetMarkerEnabled", 11178 },
    { L"SetMarkerEnabled", 11179 }, { L"SetFriendFoe", 11180 }, { L"SetAIQuestShip", 11181 },
    { L"GetFriendFoe", 11182 }, { L"GetAIQuestShip", 11183 }, { L"SetFaction", 11184 }, { L"SetCombatRadius", 11185 },
    { L"SetCombatDuration", 11186 }, { L"SetCombatDurationRandom", 11187 }, { L"AddDynamicCombatPoint", 11188 },
    { L"GetOriginPosition", 11189 }, { L"SetDronePathSpeed", 11190 }, { L"GetHPMax", 11191 }, { L"GetHP", 11192 },
    { L"GetDestructible", 11193 }, { L"SetHP", 11194 }, { L"SetDestructible", 11195 }, { L"SetViewRadius", 11196 },
    { L"GetViewRadius", 11197 }, { L"SetViewFrontOffset", 11198 }, { L"SetPlayerIsSpotted", 11199 },
    { L"SetNearShootDistance", 11200 }, { L"SetShootingPauseTime", 11201 }, { L"SetShootingDistance", 11202 },
    { L"GetRelativDistanceToPlayer", 11203 },
};
// Many names repeat those of NPCDroneFunctions under other ids: "SetEnabled" is 1196 here and
// 11155 there. Rows copied between the two tables need new ids, except for the shared 357.
const KeywordCode PropsFunctions[] = {
    { L"GetAssembly", 357 }, { L"GetAngularVel", 1180 }, { L"GetDirection", 1181 }, { L"GetEnabled", 1182 },
    { L"GetIsDestroyedByPlayer", 1183 }, { L"GetGlobalPosFromLocal", 1184 }, { L"GetLocalPosFromGlobal", 1185 },
    { L"GetMesh", 1186 }, { L"GetName", 1187 }, { L"GetPosition", 1188 }, { L"GetRadius", 1189 },
    { L"GetRightDirection", 1190 }, { L"GetRotation", 1191 }, { L"GetSort", 1192 }, { L"GetUpDirection", 1193 },
    { L"GetVisible", 1194 }, { L"SetAngularVel", 1195 }, { L"SetEnabled", 1196 }, { L"SetName", 1197 },
    { L"SetPosition", 1198 }, { L"SetRotation", 1199 }, { L"SetSort", 1200 }, { L"SetVisible", 1201 },
    { L"CallEvent", 1202 }, { L"Delete", 1203 }, { L"Destroy", 1204 }, { L"Exist", 1205 }, { L"RotateToPoint", 1206 },
    { L"GetModel", 1207 }, { L"SetModel", 1208 }, { L"CreateScript", 1209 }, { L"SetFaction", 1210 },
    { L"GetFaction", 1211 }, { L"GetRndPosition", 1212 }, { L"GetRndPositionLocal", 1213 },
    { L"GetHittPointsNo", 1214 }, { L"GetHittPoint", 1215 }, { L"GetHittPointLocal", 1216 }, { L"GetKeyName", 1217 },
    { L"SetRotationFromParent", 1218 },
};

}   // namespace

/*
================
LookupClassFunction

The id of the name in a class's own table, after the actors' shared names for the classes
that take those first; else 0xFFFF and the class's line.
================
*/
void LookupClassFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name, const KeywordCode* table, size_t count,
                         bool actorFirst, const wChar* wrong)
{
    // Classes that do not take actor names start from the unknown value, so the test below falls
    // through to their own table in the same way as after a failed actor lookup.
    command->FunctionId = actorFirst ? script->ProcessScriptObjectActorFunction(command, name) : SCRIPT_UNKNOWN_NAME;
    if (command->FunctionId != SCRIPT_UNKNOWN_NAME) {
        return;
    }
    // A null name never reaches Lookup; it counts as unknown and goes on to the message below.
    command->FunctionId = name ? Lookup(table, count, name) : SCRIPT_UNKNOWN_NAME;
    if (command->FunctionId == SCRIPT_UNKNOWN_NAME) {
        // The message passed in is the format string itself. It must hold a string, an integer and
        // a string placeholder in that order, for the name, the line and the script path; a new
        // caller whose text differs in this would make the log read its arguments wrongly.
        LogMessage(wrong, name ? name : L"", (int32_t)script->Commands.ElementNum() - 1, script->ScriptPath);
    }
}

// All callers share one record. It is returned by reference and not as const, so whoever fills it
// changes what the sector statements answer from then on.
ScriptCurrentSector& GetScriptCurrentSector()
{
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which global objects of different source files are set up.
    static ScriptCurrentSector sector;
    return sector;
}

void ProcessScriptObjectSectorFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    // With actorFirst false, a name missing from the sector's own table is an error even if actors
    // know it: "GetPosition" has no row there, so it ends as unknown and is logged.
    LookupClassFunction(script, command, name, SectorFunctions, false, L"Error! ScriptError: wrong ProcessScriptObjectSectorFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectEncounterFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, EncounterFunctions, false,
           L"Error! ScriptError: wrong ProcessScriptObjectEncounterFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectPlanetsFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    // Passing true lets the shared actor names win over the planet rows. Switching the flag would
    // change the ids given to names that both sides have.
    LookupClassFunction(script, command, name, PlanetFunctions, true, L"Error! ScriptError: wrong ProcessScriptObjectPlanetsFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectObjectiveFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    // The wording differs from that of the other classes, but the three placeholders keep the same
    // order, which is what LookupClassFunction relies on.
    LookupClassFunction(script, command, name, ObjectiveFunctions, false,
           L"Error! ScriptError:ProcessScriptObjectObjectiveFunction  wrong Function <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectLootDropFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, LootDropFunctions, false,
           L"Error! ScriptError: wrong ProcessScriptObjectLootDropFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectStationFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, StationFunctions, true, L"Error! ScriptError: wrong ProcessScriptObjectStationFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectAnomalyFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    // Anomalies do not take the actor names, so their own rows for common words are the ones used:
    // "GetPosition" is 1700.
    LookupClassFunction(script, command, name, AnomalyFunctions, false,
           L"Error! ScriptError: wrong ProcessScriptObjectAnomalyFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectNPCDroneFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, NPCDroneFunctions, true,
           L"Error! ScriptError: wrong ProcessScriptObjectNPCDroneFunction <%s> in line %d in script <%s>!");
}

void ProcessScriptObjectPropsFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(script, command, name, PropsFunctions, true, L"Error! ScriptError: wrong ProcessScriptObjectPropsFunction <%s> in line %d in script <%s>!");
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
    // Shared report for an operand of the wrong type. The number in brackets after "wrong type" is
    // the script line, not the type that was found; the slot is printed after "var".
    auto wrong = [&](const wChar* function, int slot) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector %s var%d is wrong type (%d) Func:%d (%s)", function, slot, line,
                   id, ScriptPath);
    };
    switch (c->FunctionId) {
    case ESCSEC_GetKeyName:
        // The answer is written only into a variable of the expected type. With another type the
        // variable keeps its old value and the mismatch is logged, because the index in the
        // operand refers to the stack of its own type.
        if (c->OperandType[1] == ESVT_STR) StringStack.Set_variable(c->OperandIndex[1], sector.KeyName);
        else wrong(L"ESCSEC_GetKeyName", 1);
        break;
    case ESCSEC_GetTier:
    case ESCSEC_GetIsInterior:
        if (c->OperandType[1] == ESVT_INT) {
            // Both functions share the operand check and differ only in the field they read, so a
            // function added to this pair of cases would be answered with Interior unless the
            // choice is extended.
            IntStack.Set_variable(c->OperandIndex[1], c->FunctionId == ESCSEC_GetTier ? sector.Tier : sector.Interior);
        } else {
            wrong(c->FunctionId == ESCSEC_GetTier ? L"ESCSEC_GetTier" : L"ESCSEC_GetIsInterior", 1);
        }
        break;
    case ESCSEC_IsPointInExcludeArea:
    case ESCSEC_IsPointInBossArea: {
        const wChar* function = c->FunctionId == ESCSEC_IsPointInExcludeArea ? L"ESCSEC_IsPointInExcludeArea" : L"ESCSEC_IsPointInBossArea";
        qeFloat3 point;
        // The point is read only to report a bad operand; its value plays no part in the answer. A
        // failed read does not end the case, so the result in slot 2 is still written.
        if (!ReadFloat3(c, 1, &point)) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector %s var1 wrong type or not init (%d) (%s)", function, line,
                       ScriptPath);
        }
        // The answer is 0 for every point. Only an integer variable is accepted here, unlike the
        // planets' "Exist", which also takes a boolean one.
        if (c->OperandType[2] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[2], 0);
        else wrong(function, 2);
        break;
    }
    default:
        // Reached by sector ids that have a name but no case, 10601 for example. No operand is
        // touched, so the script's result variable keeps its earlier value.
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Sector function unrecognized (%s) %d", ScriptPath, id);
        break;
    }
    // The line is handed back unchanged on all paths, errors included: a failed sector function
    // does not move the script to another line.
    return line;
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Planets

There are no planets: "Exist" answers no, every other function reports the missing planet.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Planets(ScriptCommand* c, int32_t line)
{
    const uint16_t ESO_GET_BY_KEY_NAME = 172;
    // Slot 0 is read as a key only when the planet is addressed by key name. For the other ways
    // the key stays null, and it serves the error message alone.
    const wChar* key = c->SubCode == ESO_GET_BY_KEY_NAME ? ReadString(c, 0) : nullptr;
    // Has to come before the reports below, so that asking whether a planet exists is answered and
    // not logged as an error. The key is not consulted: the answer is the same for all of them.
    if (c->FunctionId == ESFPL_Exist) {
        // Scripts may take the answer in an integer or a boolean variable, each with its own
        // stack. For an operand of another type nothing is written and nothing is logged.
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], 0);
        } else if (c->OperandType[1] == ESVT_BOOL) {
            BoolStack.Set_variable(c->OperandIndex[1], 0);
        }
        return line;
    }
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        // The key may be null even in this branch, so it is replaced by an empty string before it
        // goes to the %s placeholder.
        LogMessage(L"Error! ScriptError: ESO_GetByKeyName Planets point to NULL! (%s)(%s) (Func:%d)", key ? key : L"", ScriptPath,
                   (int)c->FunctionId);
    } else {
        LogMessage(L"Error! ScriptError: Planets point to NULL!");
    }
    // As with sectors, the unchanged line goes back after an error too, so a call on a missing
    // planet is logged and does not redirect the script.
    return line;
}
