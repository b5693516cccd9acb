// The "scriptobject" statement: read and stored (compiled scripts keep its function ids),
// and without effect when it runs. Only the name table lives here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

const KeywordCode ScriptObjectFunctions[] = {
    { L"GetObjectSort", 1290 },
    { L"SetObjectByKeyname", 1291 },
    { L"SetNearObject", 1292 },
    { L"Exist", 1293 },
};

// The group a name is compared in: the getters ("G"), the setters ("S") or the rest.
wChar GroupOf(const wChar* name) { return name[0] == L'G' || name[0] == L'S' ? name[0] : 0; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectScriptObjectFunction
================
*/
void CScriptSystem::ProcessScriptObjectScriptObjectFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    const wChar group = GroupOf(text);
    for (const KeywordCode& entry : ScriptObjectFunctions) {
        if (GroupOf(entry.Keyword) == group && wcscmp(entry.Keyword, text) == 0) {
            command->FunctionId = entry.Code;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectScriptObjectFunction <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1, ScriptPath);
}
