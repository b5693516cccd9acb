#pragma once
// The name tables of the object classes of the space setting that the engine still carries
// (sector, encounter, planet, objective, loot drop, station, anomaly, NPC drone, props), and what they share with the
// actor class. Each table sets the record's function id; an unknown name leaves 0xFFFF and
// logs the table's line with the statement's line and the script path.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"

// The one look-up of the classes' name tables: the actors' shared names first for the
// classes that take them (a name found there keeps its actor id), then the class's own
// table; an unknown name leaves 0xFFFF and logs the class's line (name, statement line,
// script path).
void LookupClassFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name, const KeywordCode* table, size_t count,
                         bool actorFirst, const wChar* wrong);
template <size_t N>
void LookupClassFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name, const KeywordCode (&table)[N],
                         bool actorFirst, const wChar* wrong)
{
    LookupClassFunction(script, command, name, table, N, actorFirst, wrong);
}

void ProcessScriptObjectSectorFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectEncounterFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectPlanetsFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectObjectiveFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectLootDropFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectStationFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectAnomalyFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectNPCDroneFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
void ProcessScriptObjectPropsFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
// The gas pockets' table (their section is read by the parser's own gas-pocket form).
void ProcessScriptObjectGasPocketFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
// The character statement's table (its executor is the script's).
void ProcessScriptObjectCharacterFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);
// The tutorial-hint statement's table (it does nothing when run).
void ProcessScriptObjectTutorialHintFunction(CScriptSystem* script, ScriptCommand* command, const wChar* name);

// The current sector the sector statement answers from: zero at start; nothing in the town
// writes it.
struct ScriptCurrentSector {
    wChar   KeyName[256] = {};
    int32_t Tier = 0;
    int32_t Interior = 0;
};
ScriptCurrentSector& GetScriptCurrentSector();
