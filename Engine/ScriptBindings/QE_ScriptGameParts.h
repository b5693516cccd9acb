#pragma once
// The Game object's function groups, each a switch of its own that the Game executor asks
// in turn: true when the function id is one of the group's (it has then been carried out,
// or refused with its "Error!" line).

#include "QE_ScriptSystem.h"

bool RunScriptGameCityFunction(CScriptSystem* script, ScriptCommand* command, int32_t line);   // villagers, buildings, stock, trade, base tables
bool RunScriptGameFlowFunction(CScriptSystem* script, ScriptCommand* command, int32_t line);   // interface switches, notifications, game flow, calendar

// The named functions of the "math" statement (maths, random numbers, vectors, base-table
// fields); false for an id that is none of them.
bool RunScriptMathFunction(CScriptSystem* script, ScriptCommand* command, int32_t line);

// "Error! ScriptError: ESC_Game ESFG_<name> var<slot> wrong type or not init (line) (path)"
void LogScriptGameTypeError(const CScriptSystem* script, const wChar* function, int32_t slot, int32_t line);
// The shorter " var<slot> is wrong type" wording of the query functions.
void LogScriptGameWrongType(const CScriptSystem* script, const wChar* function, int32_t slot, int32_t line);
