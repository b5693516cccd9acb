// The "quest" statement: read and stored (compiled scripts keep its function ids), and
// without effect when it runs: its quests are the mission log of another setting, not the
// city's. Only the name table lives here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

const KeywordCode QuestFunctions[] = {
    { L"GetSort", 1040 },
    { L"GetStatus", 1041 },
    { L"SetSort", 1042 },
    { L"SetStatus", 1043 },
    { L"DeleteQuest", 1044 },
    { L"Exist", 1045 },
    { L"SetLogInfo", 1046 },
    { L"SetLogProgressionKeyName", 1047 },
    { L"AddObjectiveToLog", 1048 },
    { L"RemoveObjectiveFromLog", 1049 },
};

// The group a name is compared in: the getters ("G"), the setters ("S") or the rest.
wChar GroupOf(const wChar* name) { return name[0] == L'G' || name[0] == L'S' ? name[0] : 0; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectQuestFunction
================
*/
void CScriptSystem::ProcessScriptObjectQuestFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    const wChar group = GroupOf(text);
    for (const KeywordCode& entry : QuestFunctions) {
        if (GroupOf(entry.Keyword) == group && wcscmp(entry.Keyword, text) == 0) {
            command->FunctionId = entry.Code;
            return;
        }
    }
    LogMessage(L"Error! ScriptError:ProcessScriptObjectQuestFunction  wrong Function <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1, ScriptPath);
}
