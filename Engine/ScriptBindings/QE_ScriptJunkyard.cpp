// The "junkyard" statement: read and stored (compiled scripts keep its function ids), never
// run: this game has no junkyards, and the dispatcher reports each junkyard command it
// reaches as a command that does not exist. Only the name table lives here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

const KeywordCode JunkyardFunctions[] = {
    { L"GetPosition", 2040 },
    { L"SetPosition", 2041 },
    { L"GetCondition", 2042 },
    { L"SetCondition", 2043 },
    { L"GetEnabled", 2044 },
    { L"SetEnabled", 2045 },
    { L"AddChunk", 2046 },
    { L"AddSphere", 2047 },
    { L"AddExclusionSphere", 2048 },
    { L"GenerateField", 2049 },
    { L"CreateScript", 2050 },
    { L"ReleaseScript", 2051 },
    { L"AddCommodity", 2052 },
    { L"Delete", 2053 },
    { L"Exist", 2054 },
};

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectJunkyardFunction
================
*/
void CScriptSystem::ProcessScriptObjectJunkyardFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    command->FunctionId = Lookup(JunkyardFunctions, text);
    if (command->FunctionId != SCRIPT_UNKNOWN_NAME) {
        return;
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectJunkyardFunction <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1, ScriptPath);
}
